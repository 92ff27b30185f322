// Subaccounts, entries and fixed-asset cards brought from another company,
// on the local engine and Firebird: EMP1 is the origin, EMP0 the open
// company that receives them.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "accounting/Asientos.h"
#include "accounting/BasesDatosEmpresa.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/ImportacionAsientos.h"
#include "accounting/ImportacionInmovilizado.h"
#include "accounting/ImportacionSubcuentas.h"
#include "app/Aplicacion.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "support/CommitQueFalla.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// A list as one readable text, for the comparisons of whole record sets.
std::string Texto(const QStringList& Lista) { return Lista.join(QStringLiteral(" | ")).toStdString(); }

const QList<int> kFicheros{1, 2, 3, 4, 5, 6, 7, 12, 20, 25, 27, 39, 55, 56, 57, 59, 76, 157, 411, 412, 413, 415, 449};

class ImportacionEmpresas : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP1")));
    ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP0")));
    for (const char* c : {"EMP1", "EMP0"})
      EnEmpresa(QString::fromLatin1(c), [](int b) {
        for (int n : kFicheros)
          if (n != 12) Vaciar(b + n);
      });
    Mensajes().Limpiar();
  }
  void TearDown() override {
    origen.reset();
    CerrarAplicacion();
  }

  void Crear(const QString& Codigo) {
    TDatosRegistroEmpresa r;
    r.Codigo = Codigo;
    r.Nombre = QStringLiteral("EMPRESA ") + r.Codigo;
    r.Nueva = true;
    bool creada = false;
    ASSERT_TRUE(CrearBaseDatosEmpresa(*a, r, {{QStringLiteral("NOMEMP"), r.Nombre}, {QStringLiteral("TIPEMP"), 1}},
                                      EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
    ASSERT_EQ(a->BDatos, Codigo);
    a->ExisteAplicacion[8] = false;
  }
  static void Vaciar(int n) {
    TAccesoFichero acceso;
    ASSERT_TRUE(AccesoFichero(n, acceso)) << n;
    acceso.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + acceso.NombreSQL());
  }
  // Runs Trabajo on company Codigo's files (n for the open one, 8000 + n
  // for the other).
  void EnEmpresa(const QString& Codigo, const std::function<void(int)>& Trabajo) {
    if (Codigo == a->BDatos) {
      Trabajo(0);
      return;
    }
    TEmpresaAdjunta otra(*a, Codigo, kFicheros);
    ASSERT_TRUE(otra.Abierta()) << Codigo.toStdString();
    Trabajo(8000);
  }
  // Records "COD NOM" of a file of a company.
  void Registros(const QString& Codigo, int n, const QStringList& Lista) {
    EnEmpresa(Codigo, [&](int b) {
      for (const QString& r : Lista)
        TValoresAsiento().Texto("NOM", r.section(' ', 1)).GrabarConClave(b + n, {r.section(' ', 0, 0)});
    });
  }
  // A period of a company.
  void Periodo(const QString& Codigo, const QString& Eje, int Inicio, const QString& Cerrado = QString()) {
    EnEmpresa(Codigo, [&](int b) {
      TValoresAsiento()
          .Entero("INI", Inicio)
          .Entero("FIN", Inicio + 1130)
          .Texto("NOM", Eje)
          .Texto("CER", Cerrado)
          .GrabarConClave(b + 20, {Eje});
    });
  }
  // The origin attached, as a screen holds it.
  TEmpresaOrigen& Origen(const QList<int>& Ficheros, const QString& Codigo = QStringLiteral("EMP1")) {
    origen = std::make_unique<TEmpresaOrigen>(*a, Ficheros);
    origen->Elegir(Codigo);
    return *origen;
  }
  void Soltar() { origen.reset(); }

  // "c1 c2 ..." of the rows of file n of the open company, in key order.
  static QStringList Filas(int n, const char* Columnas) {
    QStringList r;
    const QString cols = QString::fromLatin1(Columnas);
    TAccesoFichero acceso;
    if (!AccesoFichero(n, acceso)) return {QStringLiteral("sin fichero")};
    QStringList citadas;
    for (const QString& c : cols.split(',')) citadas << c;
    const TResultadoSQL res = acceso.ConexionSentencias()->Ejecutar(QStringLiteral("SELECT ") + citadas.join(',') +
                                                                    QStringLiteral(" FROM ") + acceso.NombreSQL() +
                                                                    QStringLiteral(" ORDER BY ") + citadas.join(','));
    for (const QVariantList& f : res.Filas) {
      QStringList t;
      for (const QVariant& v : f) {
        if (v.typeId() == QMetaType::Double)
          t << QString::number(std::llround(v.toDouble() * 100));
        else
          t << v.toString().trimmed();
      }
      r << t.join(' ');
    }
    return r;
  }

  std::unique_ptr<TEmpresaOrigen> origen;
};

// ---- Subaccounts ----

class ImportacionSubcuentasTest : public ImportacionEmpresas {
 protected:
  // The origin with 10-digit codes, the open company with 8.
  void Planes() {
    EnEmpresa("EMP1", [](int b) { TValoresAsiento().Entero("DIG", 10).Grabar(b + 12, {"1"}); });
    Registros("EMP1", 411, {"4 ACREEDORES ORIGEN", "5 FINANCIERAS ORIGEN"});
    Registros("EMP1", 412, {"43 CLIENTES ORIGEN", "57 TESORERIA ORIGEN"});
    Registros("EMP1", 413, {"430 CLIENTES EUROS ORIGEN"});  // no 572: that level is not made
    Registros("EMP1", 415, {"4300000001 NOMBRE ORIGEN", "4300000017 CLIENTE DIECISIETE", "5720000003 BANCO TRES"});
    Registros("EMP0", 415, {"43000001 NOMBRE PROPIO", "44000001 DEUDOR PROPIO"});
    Registros("EMP0", 411, {"4 GRUPO PROPIO"});
    Registros("EMP0", 412, {"43 SUBGRUPO PROPIO", "44 OTRO SUBGRUPO"});
    Registros("EMP0", 413, {"430 CUENTA PROPIA", "440 OTRA CUENTA"});
  }
  TResultadoSubcuentas Importar(int Opcion, const QString& Inicial = {}, const QString& Final = {}, int Plan = 1) {
    TPeticionSubcuentas p;
    p.Opcion = Opcion;
    p.Plan = Plan;
    p.SubcuentaInicial = Inicial;
    p.SubcuentaFinal = Final;
    const TResultadoSubcuentas r = ImportarSubcuentas(Origen(FicherosOrigenSubcuentas()), p, 8, 0);
    Soltar();
    return r;
  }
};

// Option 1 with open bounds: only the missing codes, converted from 10
// digits to 8 (4300000017 is 43000017), the levels above them made from
// the origin where the open company lacks them, the rest untouched.
TEST_P(ImportacionSubcuentasTest, SoloLasQueFaltanConLosDigitosDelDestino) {
  Planes();
  const TResultadoSubcuentas r = Importar(1);
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(r.Copiadas, 2);
  EXPECT_EQ(Filas(415, "COD,NOM"), (QStringList{"43000001 NOMBRE PROPIO", "43000017 CLIENTE DIECISIETE",
                                               "44000001 DEUDOR PROPIO", "57200003 BANCO TRES"}));
  EXPECT_EQ(Filas(411, "COD,NOM"), (QStringList{"4 GRUPO PROPIO", "5 FINANCIERAS ORIGEN"}));
  EXPECT_EQ(Filas(412, "COD,NOM"), (QStringList{"43 SUBGRUPO PROPIO", "44 OTRO SUBGRUPO", "57 TESORERIA ORIGEN"}));
  // Account 572 is not in the origin: the subaccount comes without it.
  EXPECT_EQ(Filas(413, "COD,NOM"), (QStringList{"430 CUENTA PROPIA", "440 OTRA CUENTA"}));
  EXPECT_EQ(Filas(5, "COD"), QStringList{});
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Traspasando Subcuentas entre Base de Datos");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones,
            (QStringList{"Traspasando Subcuenta: 4300000001", "Traspasando Subcuenta: 4300000017",
                         "Traspasando Subcuenta: 5720000003"}));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Option 2 over 4300000000 to 4309999999: groups 4, subgroups 43 and
// accounts 430 go with the subaccounts of the range, and come back from
// the origin; 44 and 440 stay, and so does what lies outside the range.
TEST_P(ImportacionSubcuentasTest, BorrarElRangoRehaceSusNivelesDesdeElOrigen) {
  Planes();
  Mensajes().Responder(true);
  const TResultadoSubcuentas r = Importar(2, "4300000000", "4309999999");
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea eliminar las subcuentas|de la Base de Datos actual"});
  EXPECT_FALSE(Mensajes().Confirmaciones().value(0).botonSi);
  EXPECT_EQ(Filas(415, "COD,NOM"),
            (QStringList{"43000001 NOMBRE ORIGEN", "43000017 CLIENTE DIECISIETE", "44000001 DEUDOR PROPIO"}));
  EXPECT_EQ(Filas(411, "COD,NOM"), QStringList{"4 ACREEDORES ORIGEN"});
  EXPECT_EQ(Filas(412, "COD,NOM"), (QStringList{"43 CLIENTES ORIGEN", "44 OTRO SUBGRUPO"}));
  EXPECT_EQ(Filas(413, "COD,NOM"), (QStringList{"430 CLIENTES EUROS ORIGEN", "440 OTRA CUENTA"}));
}

// Answered No, option 2 changes nothing; an origin that is the open
// company is refused before anything is asked.
TEST_P(ImportacionSubcuentasTest, SinConfirmarOConElMismoOrigenNoCambiaNada) {
  Planes();
  const QStringList antes = Filas(415, "COD,NOM") + Filas(411, "COD,NOM");
  Mensajes().Responder(false);
  EXPECT_FALSE(Importar(2).Hecho);
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  Mensajes().Limpiar();
  TPeticionSubcuentas p;
  p.Opcion = 2;
  EXPECT_FALSE(ImportarSubcuentas(Origen(FicherosOrigenSubcuentas(), "EMP0"), p, 8, 0).Hecho);
  Soltar();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La base de datos origen y destino no pueden ser la misma|"});
  EXPECT_EQ(Filas(415, "COD,NOM") + Filas(411, "COD,NOM"), antes);
}

// A code whose number does not fit the open company's digits is left out
// and named; the 1990 chart goes to its own files; a cancel keeps what was
// copied before it.
TEST_P(ImportacionSubcuentasTest, CodigoQueNoCabePlan1990YCancelar) {
  EnEmpresa("EMP1", [](int b) { TValoresAsiento().Entero("DIG", 10).Grabar(b + 12, {"1"}); });
  Registros("EMP1", 5, {"4300000001 ANTIGUA UNO", "4301234567 NO CABE", "5700000002 ANTIGUA DOS"});
  Registros("EMP1", 1, {"4 GRUPO ANTIGUO"});
  const TResultadoSubcuentas r = Importar(1, {}, {}, 2);
  ASSERT_TRUE(r.Hecho);
  EXPECT_EQ(r.NoCaben, QStringList{"4301234567"});
  EXPECT_EQ(Filas(5, "COD,NOM"), (QStringList{"43000001 ANTIGUA UNO", "57000002 ANTIGUA DOS"}));
  EXPECT_EQ(Filas(1, "COD,NOM"), QStringList{"4 GRUPO ANTIGUO"});
  EXPECT_EQ(Filas(415, "COD"), QStringList{});
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Subcuentas no traspasadas: no caben en los dígitos del plan de cuentas|4301234567"});
  Vaciar(5);
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(2);
  const TResultadoSubcuentas c = Importar(1, {}, {}, 2);
  EXPECT_TRUE(c.Cancelado);
  EXPECT_EQ(Filas(5, "COD,NOM"), QStringList{"43000001 ANTIGUA UNO"});
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacionSubcuentasTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

// ---- Entries ----

class ImportacionAsientosTest : public ImportacionEmpresas {
 protected:
  // An entry of company Codigo with its lines "CTA/DEB" and, by number,
  // one row of each hanging file.
  void Asiento(const QString& Codigo, const QString& Ser, int Cod, int Fec, const QString& Des,
               const QStringList& Lineas, int FechaVencimiento = 0) {
    EnEmpresa(Codigo, [&](int b) {
      const QString doc = QString::number(Cod);
      TValoresAsiento().Entero("FEC", Fec).Texto("DES", Des).GrabarConClave(b + 6, {"2015", Ser, doc});
      for (int l = 0; l < Lineas.size(); ++l)
        TValoresAsiento()
            .Entero("FEC", Fec)
            .Texto("CTA", Lineas[l].section('/', 0, 0))
            .Importe("DEB", Lineas[l].section('/', 1).toDouble())
            .GrabarConClave(b + 7, {"2015", Ser, doc, QString::number(l + 1)});
      TValoresAsiento().Entero("FEC", Fec).Texto("CTA", Des).GrabarConClave(b + 59, {"2015", Ser, doc, "1"});
      TValoresAsiento().Texto("CTAPAG", Des).GrabarConClave(b + 76, {"2015", Ser, doc, "1"});
      TValoresAsiento().Texto("DES", Des).GrabarConClave(b + 25, {"2015", Ser, doc, "1"});
      TValoresAsiento()
          .Entero("FEC", FechaVencimiento ? FechaVencimiento : Fec)
          .Texto("CON", Des)
          .GrabarConClave(b + 27, {"2015", Ser, doc, "1"});
    });
  }
  TResultadoAsientos Importar(int Opcion, bool Analitica = false, bool Vencimientos = false,
                              int Inicial = 20150101, int Final = 20150331, const QString& Serie = "A") {
    TPeticionAsientos p;
    p.Opcion = Opcion;
    p.Periodo = "2015";
    p.Serie = Serie;
    p.FechaInicial = Inicial;
    p.FechaFinal = Final;
    p.Analitica = Analitica;
    p.Vencimientos = Vencimientos;
    const TResultadoAsientos r = ImportarAsientos(Origen(FicherosOrigenAsientos()), p);
    Soltar();
    return r;
  }
  static QStringList Todo() {
    return Filas(6, "EJE,SER,COD,DES") + Filas(7, "SER,COD,LIN,CTA,DEB") + Filas(59, "SER,DOC,CTA") +
           Filas(76, "SER,DOC,CTAPAG") + Filas(25, "SER,COD,DES") + Filas(27, "SER,DOC,CON");
  }
};

// Option 1: the entries of the series and dates with their lines, 59 and
// 76, numbers kept; analytic lines and due dates only when asked; run
// again, nothing more.
TEST_P(ImportacionAsientosTest, Opcion1CopiaLoQueFaltaUnaVez) {
  Asiento("EMP1", "A", 15, 20150301, "ORIGEN", {"4300000001/10", "7000000001/-10"});
  Asiento("EMP1", "A", 16, 20150601, "FUERA DE FECHAS", {"4300000001/1"});
  Asiento("EMP1", "B", 15, 20150301, "OTRA SERIE", {"4300000001/2"});
  TResultadoAsientos r = Importar(1);
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(r.Copiados, 1);
  EXPECT_EQ(Todo(), (QStringList{"2015 A 15 ORIGEN", "A 15 1 4300000001 1000", "A 15 2 7000000001 -1000",
                                 "A 15 ORIGEN", "A 15 ORIGEN"}));
  EXPECT_EQ(Mensajes().procesos.value(0).texto, "Traspasando asientos entre Base de Datos");
  EXPECT_EQ(Mensajes().procesos.value(0).actualizaciones, QStringList{"Traspasando documento: 01/03/2015. A.15"});
  r = Importar(1, true, true);
  EXPECT_EQ(r.Copiados, 0);
  EXPECT_EQ(r.Existentes, 1);
  EXPECT_EQ(Filas(25, "COD"), QStringList{});
  Vaciar(6);
  Vaciar(7);
  r = Importar(1, true, true);
  EXPECT_EQ(r.Copiados, 1);
  EXPECT_EQ(Filas(25, "SER,COD,DES"), QStringList{"A 15 ORIGEN"});
  EXPECT_EQ(Filas(27, "SER,DOC,CON"), QStringList{"A 15 ORIGEN"});
  EXPECT_EQ(Filas(59, "SER,DOC,CTA"), QStringList{"A 15 ORIGEN"});
}

// Option 2: the destination's entry under the same key is replaced whole,
// and one of the selection that the origin lacks is deleted too.
TEST_P(ImportacionAsientosTest, Opcion2SustituyeYBorraAunqueElOrigenNoTengaNada) {
  Asiento("EMP1", "A", 15, 20150301, "ORIGEN", {"4300000001/10"});
  Asiento("EMP0", "A", 15, 20150302, "PROPIO", {"5700000001/3", "5700000001/4", "5700000001/5"});
  Asiento("EMP0", "A", 20, 20150310, "PROPIO SIN ORIGEN", {"5700000001/6"});
  Mensajes().Responder(true);
  TResultadoAsientos r = Importar(2);
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(r.Borrados, 2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme que desea eliminar los asientos|de la Base de Datos actual"});
  EXPECT_EQ(Todo(), (QStringList{"2015 A 15 ORIGEN", "A 15 1 4300000001 1000", "A 15 ORIGEN", "A 15 ORIGEN"}));
  EXPECT_EQ(Mensajes().procesos.value(0).actualizaciones,
            (QStringList{"Borrando asientos de la B.D. destino", "Borrando cobros/pagos: 02/03/2015",
                         "Borrando cobros/pagos: 10/03/2015", "Traspasando documento: 01/03/2015. A.15"}));
  // An origin with nothing in the dates still empties the destination's.
  Asiento("EMP0", "A", 21, 20150201, "OTRO PROPIO", {"5700000001/7"});
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  r = Importar(2, false, false, 20150201, 20150228);
  EXPECT_EQ(r.Borrados, 1);
  EXPECT_EQ(r.Copiados, 0);
  EXPECT_EQ(Filas(6, "COD"), QStringList{"15"});
}

// The deletion goes by the selected entries' keys: a due date dated inside
// the range but hanging on an entry outside it stays, and the due date of
// an entry inside the range goes, whatever its own date.
TEST_P(ImportacionAsientosTest, Opcion2BorraPorClaveDeAsientoNoPorFecha) {
  Asiento("EMP0", "A", 4, 20150310, "DENTRO", {"5700000001/1"}, 20150901);
  Asiento("EMP0", "A", 5, 20150701, "FUERA", {"5700000001/2"}, 20150315);
  Mensajes().Responder(true);
  ASSERT_TRUE(Importar(2).Hecho);
  EXPECT_EQ(Todo(), (QStringList{"2015 A 5 FUERA", "A 5 1 5700000001 200", "A 5 FUERA", "A 5 FUERA", "A 5 FUERA",
                                 "A 5 FUERA"}));
}

// Each entry is one unit: a cancel keeps those finished.
TEST_P(ImportacionAsientosTest, CancelarConservaLosAsientosTerminados) {
  for (int n : {1, 2, 3}) Asiento("EMP1", "A", n, 20150300 + n, "ORIGEN", {"4300000001/1"});
  Mensajes().PulsarCancelarEn(3);
  const TResultadoAsientos r = Importar(1);
  EXPECT_TRUE(r.Cancelado);
  EXPECT_EQ(Filas(6, "COD"), (QStringList{"1", "2"}));
  EXPECT_EQ(Filas(7, "COD,LIN"), (QStringList{"1 1", "2 1"}));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

// Missing input stops before anything is asked or changed.
TEST_P(ImportacionAsientosTest, FaltanDatosOSerie) {
  Asiento("EMP1", "A", 1, 20150301, "ORIGEN", {"4300000001/1"});
  struct Caso {
    int inicial, final_;
    const char* serie;
    const char* texto;
  };
  for (const Caso& c : {Caso{0, 20150331, "A", "Faltan datos para comenzar proceso|"},
                        Caso{20150101, 0, "A", "Faltan datos para comenzar proceso|"},
                        Caso{20150101, 20150331, "", "La serie es obligatoria para comenzar el proceso|"}}) {
    SCOPED_TRACE(c.texto);
    Mensajes().Limpiar();
    EXPECT_FALSE(Importar(2, false, false, c.inicial, c.final_, QString::fromLatin1(c.serie)).Hecho);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(c.texto)});
    EXPECT_TRUE(Mensajes().procesos.isEmpty());
  }
  EXPECT_EQ(Filas(6, "COD"), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacionAsientosTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

// ---- Fixed-asset cards ----

class ImportacionInmovilizadoTest : public ImportacionEmpresas {
 protected:
  // A card with one record of each depreciation file.
  void Ficha(const QString& Codigo, int Cod, const QString& Nom, double Amortizada) {
    EnEmpresa(Codigo, [&](int b) {
      const QString c = QString::number(Cod);
      TValoresAsiento()
          .Texto("NOM", Nom)
          .Entero("FECCOM", 20100115)
          .Importe("PRE", 5000)
          .Importe("AMOACU", Amortizada)
          .Texto("CUEIN2", "2130000001")
          .Texto("CUEAM2", "2813000001")
          .GrabarConClave(b + 55, {c});
      for (const char* cla : {"2013", "2014"})
        TValoresAsiento().Importe("IMP", 100).GrabarConClave(b + 56, {c, QString::fromLatin1(cla)});
      TValoresAsiento().Importe("IMP", 50).GrabarConClave(b + 57, {c, "2014"});
      TValoresAsiento().Importe("IMP", 75).Texto("JUS", Nom).GrabarConClave(b + 157, {c, "2015"});
    });
  }
  // An entry already there, so that the next number shows.
  void Documento(const QString& Codigo, const QString& Ser, int Cod) {
    EnEmpresa(Codigo, [&](int b) {
      TValoresAsiento().Entero("FEC", 20140101).GrabarConClave(b + 6, {"2014", Ser, QString::number(Cod)});
    });
  }
  TPeticionTraspasoFicha Peticion() {
    TPeticionTraspasoFicha p;
    p.CodigoOrigen = 3;
    p.Fecha = 20140630;
    p.Ejercicio = "2014";
    p.SerieOrigen = "A";
    p.SubcuentaDestino = "5550000001";
    p.SerieDestino = "B";
    p.SubcuentaOrigen = "5550000002";
    p.Amortizacion = "2813000009";
    p.Dotacion = "6813000009";
    p.Inmovilizado = "2130000009";
    p.CodigoDestino = 5;
    return p;
  }
  TResultadoTraspasoFicha Traspasar(const TPeticionTraspasoFicha& p) {
    const TResultadoTraspasoFicha r = TraspasarFichaInmovilizado(Origen(FicherosOrigenTraspasoFicha()), p);
    Soltar();
    return r;
  }
  // Every record of the four files of a company, and its entries.
  QStringList FichasDe(const QString& Codigo) {
    QStringList r;
    EnEmpresa(Codigo, [&](int b) {
      r = Filas(b + 55, "COD,NOM,AMOACU,CUEIN2,CUEAM2,CUEDO2,FACVEN,NOAMO") + Filas(b + 56, "COD,CLA,IMP") +
          Filas(b + 57, "COD,EJE,IMP") + Filas(b + 157, "COD,ANO,IMP,JUS");
    });
    return r;
  }
  QStringList AsientosDe(const QString& Codigo) {
    QStringList r;
    EnEmpresa(Codigo, [&](int b) {
      r = Filas(b + 6, "EJE,SER,COD,FEC,DES") + Filas(b + 7, "SER,COD,LIN,CTA,CONTRA,DEB,HAB,DES");
    });
    return r;
  }
  void Preparar() {
    Periodo("EMP1", "2014", 20140101);
    Periodo("EMP0", "2014", 20140101);
    Ficha("EMP1", 3, "FURGONETA", 1234.56);
    Ficha("EMP0", 5, "PROPIA CINCO", 10);
    Documento("EMP1", "A", 16);
    Documento("EMP0", "B", 8);
  }
};

// The card comes under the next free number with the open company's
// subaccounts; the origin's card is marked disposed; the disposal is
// posted in the origin (lines 1 and 2) and the addition here (lines 2 and
// 3), and the final message names both documents.
TEST_P(ImportacionInmovilizadoTest, TraspasoDeUnaFichaConSusDosAsientos) {
  Preparar();
  Mensajes().Responder(true);
  const TResultadoTraspasoFicha r = Traspasar(Peticion());
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(r.CodigoDestino, 6);
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Confirme que desea traspasar la ficha de inmovilizado|",
                         "Se han generado los documentos siguientes|Origen: 2014.A.17  Destino 2014.B.9"}));
  EXPECT_EQ(Texto(FichasDe("EMP0")),
            Texto({"5 PROPIA CINCO 1000 2130000001 2813000001   ", "6 FURGONETA 123456 2130000009 2813000009 6813000009  ",
                   "5 2013 10000", "5 2014 10000", "6 2013 10000", "6 2014 10000", "5 2014 5000", "6 2014 5000",
                   "5 2015 7500 PROPIA", "6 2015 7500 FURGON"}));
  EXPECT_EQ(Texto({FichasDe("EMP1").value(0)}), "3 FURGONETA 123456 2130000001 2813000001  TRASPASO *");
  QStringList baja;
  EnEmpresa("EMP1", [&](int b) { baja = Filas(b + 55, "COD,FECVEN"); });
  EXPECT_EQ(Texto(baja), "3 20140630");
  const QString concepto = "Traspaso de elemento de inmovilizado";
  EXPECT_EQ(Texto(AsientosDe("EMP1")), Texto({"2014 A 16 20140101 ", "2014 A 17 20140630 " + concepto,
                                             "A 17 1 2813000001 2130000001 123456 0 " + concepto,
                                             "A 17 2 5550000001 2130000001 -123456 0 " + concepto}));
  EXPECT_EQ(Texto(AsientosDe("EMP0")), Texto({"2014 B 8 20140101 ", "2014 B 9 20140630 " + concepto,
                                             "B 9 2 2813000009 2130000009 0 123456 " + concepto,
                                             "B 9 3 5550000002 2130000009 0 -123456 " + concepto}));
}

// Refusals: nothing of the transfer is written on either side.
TEST_P(ImportacionInmovilizadoTest, UnaNegativaNoDejaNadaAMedias) {
  Preparar();
  Periodo("EMP1", "2015", 20150101);
  Periodo("EMP1", "2013", 20130101, "*");
  Periodo("EMP0", "2013", 20130101);
  const QStringList origenAntes = FichasDe("EMP1") + AsientosDe("EMP1");
  const QStringList destinoAntes = FichasDe("EMP0") + AsientosDe("EMP0");
  struct Caso {
    const char* nombre;
    std::function<void(TPeticionTraspasoFicha&)> cambio;
    bool pregunta;
    QString texto;
  };
  const QList<Caso> casos{
      {"sin numero de destino", [](TPeticionTraspasoFicha& p) { p.CodigoDestino = 0; }, false,
       "Faltan datos para comenzar traspaso|"},
      {"sin serie", [](TPeticionTraspasoFicha& p) { p.SerieDestino.clear(); }, false,
       "Faltan datos para comenzar traspaso|"},
      {"periodo que el destino no tiene",
       [](TPeticionTraspasoFicha& p) {
         p.Ejercicio = "2015";
         p.Fecha = 20150630;
       },
       true, QString::fromUtf8(kSinPeriodo) + '|'},
      {"periodo del origen cerrado",
       [](TPeticionTraspasoFicha& p) {
         p.Ejercicio = "2013";
         p.Fecha = 20130630;
       },
       true, QString::fromUtf8(kPeriodoCerrado) + '|'},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    TPeticionTraspasoFicha p = Peticion();
    c.cambio(p);
    EXPECT_FALSE(Traspasar(p).Hecho);
    QStringList esperados;
    if (c.pregunta) esperados << "Confirme que desea traspasar la ficha de inmovilizado|";
    esperados << c.texto;
    EXPECT_EQ(Mensajes().Textos(), esperados);
    EXPECT_EQ(FichasDe("EMP1") + AsientosDe("EMP1"), origenAntes);
    EXPECT_EQ(FichasDe("EMP0") + AsientosDe("EMP0"), destinoAntes);
  }
  Mensajes().Limpiar();
  const TResultadoTraspasoFicha r = TraspasarFichaInmovilizado(Origen(FicherosOrigenTraspasoFicha(), "EMP0"), Peticion());
  Soltar();
  EXPECT_FALSE(r.Hecho);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"La base de datos origen y destino no pueden ser la misma|"});
}

// A commit refused on either side, in turn: the card stays in exactly one
// company, the origin, with both companies' records and entries as before.
TEST_P(ImportacionInmovilizadoTest, UnCommitRechazadoDejaLaFichaEnUnaSolaEmpresa) {
  Preparar();
  const QStringList origenAntes = FichasDe("EMP1") + AsientosDe("EMP1");
  const QStringList destinoAntes = FichasDe("EMP0") + AsientosDe("EMP0");
  for (const int fichero : {55, 8055}) {
    SCOPED_TRACE(fichero);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    TEmpresaOrigen& o = Origen(FicherosOrigenTraspasoFicha());
    TAccesoFichero acceso;
    ASSERT_TRUE(AccesoFichero(fichero, acceso));
    ASSERT_TRUE(acceso.Tabla);
    TResultadoTraspasoFicha r;
    {
      TCommitQueFalla falla(acceso.Tabla->Conexion(), acceso.Tabla->TableName());
      r = TraspasarFichaInmovilizado(o, Peticion());
    }
    Soltar();
    EXPECT_FALSE(r.Hecho);
    EXPECT_FALSE(r.TextoError.isEmpty());
    EXPECT_EQ(FichasDe("EMP1") + AsientosDe("EMP1"), origenAntes);
    EXPECT_EQ(FichasDe("EMP0") + AsientosDe("EMP0"), destinoAntes);
  }
}

// All the cards: the open company ends with exactly the origin's records.
TEST_P(ImportacionInmovilizadoTest, TodasLasFichasQuedanComoEnElOrigen) {
  Ficha("EMP1", 1, "UNO ORIGEN", 1);
  Ficha("EMP1", 2, "DOS ORIGEN", 2);
  Ficha("EMP0", 1, "UNO PROPIO", 3);
  Ficha("EMP0", 9, "NUEVE PROPIO", 4);
  Mensajes().Responder(true);
  const TResultadoFichas r = TraspasarFichasInmovilizado(Origen(FicherosOrigenFichas()));
  Soltar();
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(FichasDe("EMP0"), FichasDe("EMP1"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Confirme que desea eliminar todos los datos de inmovilizado|de la Base de Datos actual"});
  EXPECT_EQ(Mensajes().procesos.value(0).actualizaciones, (QStringList{"1.UNO ORIGEN", "2.DOS ORIGEN"}));
  // A cancel at the second card keeps the first.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Mensajes().PulsarCancelarEn(2);
  EXPECT_TRUE(TraspasarFichasInmovilizado(Origen(FicherosOrigenFichas())).Cancelado);
  Soltar();
  EXPECT_EQ(Filas(55, "COD"), QStringList{"1"});
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacionInmovilizadoTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

TEST(ImportacionInmovilizado, TextoDeLosDocumentosGenerados) {
  EXPECT_EQ(TextoDocumentosTraspasoFicha("2014", "A", 17, "B", 9), "Origen: 2014.A.17  Destino 2014.B.9");
}

}  // namespace
