// The postings that differ between the open company (EMP1) and another
// company of the installation (EMP2) attached as files 8000 + n, on the
// local engine and Firebird; and the matching rule on its own over random
// journals, against the plain definition: a posting is listed when no
// posting of the other side has its date, subaccount, debit and credit.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <functional>

#include "accounting/Asientos.h"
#include "accounting/BasesDatosEmpresa.h"
#include "accounting/DiferenciasContabilidades.h"
#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"

namespace {

QString Fila(const TDiferenciaApunte& f) {
  return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
      .arg(f.BD)
      .arg(f.Linea)
      .arg(f.Asiento)
      .arg(f.Fecha)
      .arg(f.Subcuenta, f.Nombre)
      .arg(f.Debe, 0, 'f', 2)
      .arg(f.Haber, 0, 'f', 2);
}

class DiferenciasTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP2")));
    ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP1")));
    for (const QString c : {"EMP1", "EMP2"})
      EnEmpresa(c, [](int b) {
        for (int n : {6, 7, 415}) {
          TAccesoFichero acceso;
          ASSERT_TRUE(AccesoFichero(b + n, acceso)) << n;
          acceso.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + acceso.NombreSQL());
        }
      });
    Subcuenta(QStringLiteral("EMP1"), QStringLiteral("43000001"), QStringLiteral("CLIENTE UNO"));
    Subcuenta(QStringLiteral("EMP2"), QStringLiteral("43000001"), QStringLiteral("CLIENTE EN EMP2"));
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }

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
  void EnEmpresa(const QString& Codigo, const std::function<void(int)>& Trabajo) {
    if (Codigo == a->BDatos) {
      Trabajo(0);
      return;
    }
    TEmpresaAdjunta otra(*a, Codigo, {6, 7, 415});
    ASSERT_TRUE(otra.Abierta()) << Codigo.toStdString();
    Trabajo(8000);
  }
  void Subcuenta(const QString& Empresa, const QString& Codigo, const QString& Nombre) {
    EnEmpresa(Empresa, [&](int b) { TValoresAsiento().Texto("NOM", Nombre).GrabarConClave(b + 415, {Codigo}); });
  }
  // One posting "date subaccount debit credit" as line Lin of entry
  // Ser/Cod of period Eje.
  void Apunte(const QString& Empresa, const QString& Eje, const QString& Ser, int Cod, int Lin, int Fec,
              const QString& Cta, double Deb, double Hab) {
    EnEmpresa(Empresa, [&](int b) {
      TValoresAsiento()
          .Entero("FEC", Fec)
          .Texto("CTA", Cta)
          .Importe("DEB", Deb)
          .Importe("HAB", Hab)
          .GrabarConClave(b + 7, {Eje, Ser, QString::number(Cod), QString::number(Lin)});
    });
  }
  // Runs the search with EMP2 attached as the comparison does.
  bool Buscar(const TSeleccionDiferencias& s, QList<TDiferenciaApunte>& Filas) {
    TEmpresaAdjunta otra(*a, QStringLiteral("EMP2"), {7, 415});
    EXPECT_TRUE(otra.Abierta());
    return BuscarDiferencias(QStringLiteral("EMP1"), QStringLiteral("EMP2"), s, Filas);
  }
  static TSeleccionDiferencias Seleccion2015() {
    TSeleccionDiferencias s;
    s.Periodo = QStringLiteral("2015");
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    return s;
  }
  QStringList Filas(const TSeleccionDiferencias& s) {
    QList<TDiferenciaApunte> filas;
    EXPECT_TRUE(Buscar(s, filas));
    QStringList r;
    for (const TDiferenciaApunte& f : filas) r << Fila(f);
    return r;
  }
  // The postings of the cases every comparison must hold.
  void EscribirCasos() {
    // Equal date, subaccount and amounts in entries 5 and 9: equal.
    Apunte("EMP1", "2015", "A", 5, 1, 20150331, "57200000", 100, 0);
    Apunte("EMP2", "2015", "B", 9, 3, 20150331, "57200000", 100, 0);
    // One cent apart: both listed, each with its own database's name.
    Apunte("EMP1", "2015", "A", 6, 1, 20150401, "43000001", 10.00, 0);
    Apunte("EMP2", "2015", "A", 6, 1, 20150401, "43000001", 10.01, 0);
    // Three equal postings against one: all matched.
    for (int l = 1; l <= 3; ++l) Apunte("EMP1", "2015", "A", 7, l, 20150402, "60000000", 0, 5);
    Apunte("EMP2", "2015", "A", 7, 1, 20150402, "60000000", 0, 5);
    // No counterpart, on either side.
    Apunte("EMP1", "2015", "A", 8, 1, 20150403, "62900000", 7, 0);
    Apunte("EMP2", "2015", "C", 2, 1, 20150404, "70000000", 0, 8);
    // Another period is never read.
    Apunte("EMP1", "2014", "A", 1, 1, 20150403, "62900001", 1, 0);
  }
};

TEST_P(DiferenciasTest, ListaCadaApunteSinParejaBajoSuBaseDeDatos) {
  EscribirCasos();
  EXPECT_EQ(Filas(Seleccion2015()).join('\n'),
            "EMP1 1 A.6 20150401 43000001 CLIENTE UNO 10.00 0.00\n"
            "EMP1 2 A.8 20150403 62900000  7.00 0.00\n"
            "EMP2 1 A.6 20150401 43000001 CLIENTE EN EMP2 10.01 0.00\n"
            "EMP2 2 C.2 20150404 70000000  0.00 8.00");
  // One progress window per pass, named after its database, with its
  // cancel button and one line per posting read.
  ASSERT_EQ(Mensajes().procesos.size(), 2);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Procesando Datos BD: EMP1");
  EXPECT_EQ(Mensajes().procesos[1].texto, "Procesando Datos BD: EMP2");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_TRUE(Mensajes().procesos[1].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.value(0), "Asiento: A.5 de fecha: 31/03/2015");
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.size(), 6);
  EXPECT_EQ(Mensajes().procesos[1].actualizaciones.value(0), "Asiento: B.9 de fecha: 31/03/2015");
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(DiferenciasTest, LasFechasYSubcuentasAcotanSoloCuandoSeDan) {
  EscribirCasos();
  struct Caso {
    const char* nombre;
    int desde, hasta;
    const char* inicial;
    const char* final_;
    QStringList filas;  // "BD CTA" of the rows
  };
  const Caso casos[] = {
      {"sin límites", 0, 0, "", "", {"EMP1 43000001", "EMP1 62900000", "EMP2 43000001", "EMP2 70000000"}},
      {"desde una fecha", 20150403, 0, "", "", {"EMP1 62900000", "EMP2 70000000"}},
      {"hasta una fecha", 0, 20150402, "", "", {"EMP1 43000001", "EMP2 43000001"}},
      {"un día", 20150404, 20150404, "", "", {"EMP2 70000000"}},
      {"desde una subcuenta", 0, 0, "60000000", "", {"EMP1 62900000", "EMP2 70000000"}},
      {"hasta una subcuenta", 0, 0, "", "62900000", {"EMP1 43000001", "EMP1 62900000", "EMP2 43000001"}},
      {"una subcuenta", 0, 0, "43000001", "43000001", {"EMP1 43000001", "EMP2 43000001"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TSeleccionDiferencias s = Seleccion2015();
    s.FechaInicial = c.desde;
    s.FechaFinal = c.hasta;
    s.SubcuentaInicial = QString::fromLatin1(c.inicial);
    s.SubcuentaFinal = QString::fromLatin1(c.final_);
    QStringList r;
    for (const QString& f : Filas(s)) r << f.section(' ', 0, 0) + ' ' + f.section(' ', 4, 4);
    EXPECT_EQ(r, c.filas);
  }
}

TEST_P(DiferenciasTest, UnaCancelacionEnCualquierPasadaNoDaNingunaFila) {
  // One posting of the open company, three of the other: the first pass
  // updates its window once, the second three times.
  Apunte("EMP1", "2015", "A", 1, 1, 20150301, "57200000", 1, 0);
  for (int n = 1; n <= 3; ++n) Apunte("EMP2", "2015", "A", n, 1, 20150301, "57200000", 1 + n, 0);
  const struct {
    int cancelarEn;  // update of its window that presses cancel
    int ventanas;
  } casos[] = {{1, 1}, {2, 2}, {3, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cancelarEn);
    Mensajes().Limpiar();
    Mensajes().PulsarCancelarEn(c.cancelarEn);
    QList<TDiferenciaApunte> filas;
    EXPECT_FALSE(Buscar(Seleccion2015(), filas));
    EXPECT_TRUE(filas.isEmpty());
    EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
    EXPECT_EQ(Mensajes().procesos.size(), c.ventanas);
  }
  // Not cancelled: the four postings are listed.
  Mensajes().Limpiar();
  EXPECT_EQ(Filas(Seleccion2015()).size(), 4);
}

TEST_P(DiferenciasTest, LasSentenciasNoCrecenConLosApuntes) {
  TAccesoFichero propio;
  ASSERT_TRUE(AccesoFichero(7, propio));
  auto sentencias = [&](int Apuntes) {
    for (int n = 1; n <= Apuntes; ++n) {
      Apunte("EMP1", "2015", "A", 100 + n, 1, 20150500 + n % 28 + 1, "57200000", n, 0);
      Apunte("EMP2", "2015", "A", 100 + n, 1, 20150500 + n % 28 + 1, "57200000", n + (n % 3 == 0), 0);
    }
    TEmpresaAdjunta otra(*a, QStringLiteral("EMP2"), {7, 415});
    TAccesoFichero ajeno;
    EXPECT_TRUE(AccesoFichero(8007, ajeno));
    const int antes = propio.ConexionSentencias()->SentenciasEjecutadas + ajeno.ConexionSentencias()->SentenciasEjecutadas;
    QList<TDiferenciaApunte> filas;
    EXPECT_TRUE(BuscarDiferencias(QStringLiteral("EMP1"), QStringLiteral("EMP2"), Seleccion2015(), filas));
    EXPECT_EQ(filas.size(), 2 * (Apuntes / 3));
    return propio.ConexionSentencias()->SentenciasEjecutadas + ajeno.ConexionSentencias()->SentenciasEjecutadas -
           antes;
  };
  const int pocos = sentencias(3);
  EXPECT_EQ(sentencias(30), pocos);
}

// A posting of the other database with no date, and one with no debit:
// both are listed as unreadable (the one with no date though dates are
// asked), and the one with no debit is nobody's counterpart, so the open
// company's posting of the same day, subaccount and credit is listed too.
TEST_P(DiferenciasTest, UnaFechaOUnDebeNulosSeListanComoIlegibles) {
  Apunte("EMP1", "2015", "A", 2, 1, 20150302, "43000001", 0, 6);
  Apunte("EMP1", "2015", "A", 3, 1, 20150303, "43000001", 4, 0);
  Apunte("EMP2", "2015", "D", 1, 1, 20150301, "43000001", 5, 0);
  Apunte("EMP2", "2015", "D", 2, 1, 20150302, "43000001", 0, 6);
  Apunte("EMP2", "2015", "D", 3, 1, 20150303, "43000001", 4, 0);
  EnEmpresa(QStringLiteral("EMP2"), [](int b) {
    TAccesoFichero acceso;
    ASSERT_TRUE(AccesoFichero(b + 7, acceso));
    acceso.ConexionSentencias()->Ejecutar(QStringLiteral("UPDATE ") + acceso.NombreSQL() +
                                          QStringLiteral(" SET FEC = NULL WHERE COD = 1"));
    acceso.ConexionSentencias()->Ejecutar(QStringLiteral("UPDATE ") + acceso.NombreSQL() +
                                          QStringLiteral(" SET DEB = NULL WHERE COD = 2"));
  });
  QList<TDiferenciaApunte> filas;
  ASSERT_TRUE(Buscar(Seleccion2015(), filas));
  // Where the engines put a null date in the order differs: the rows are
  // compared without their running number.
  QStringList r;
  for (const TDiferenciaApunte& f : filas)
    r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
             .arg(f.BD, f.Asiento, f.FechaIlegible ? QStringLiteral("-") : QString::number(f.Fecha), f.Subcuenta,
                  DescripcionDiferencia(f),
                  f.DebeIlegible ? QStringLiteral("-") : QString::number(f.Debe, 'f', 2),
                  f.HaberIlegible ? QStringLiteral("-") : QString::number(f.Haber, 'f', 2));
  r.sort();
  EXPECT_EQ(r.join('\n'),
            "EMP1 A.2 20150302 43000001 CLIENTE UNO 0.00 6.00\n"
            "EMP2 D.1 - 43000001 Fecha ilegible - CLIENTE EN EMP2 5.00 0.00\n"
            "EMP2 D.2 20150302 43000001 Debe ilegible - CLIENTE EN EMP2 - 6.00");
  // Numbered from 1 under each database.
  QList<int> lineas;
  for (const TDiferenciaApunte& f : filas) lineas << f.Linea;
  EXPECT_EQ(lineas, (QList<int>{1, 1, 2}));

  // A day's dates still read the posting with no date, and only it beside
  // that day's.
  TSeleccionDiferencias dia = Seleccion2015();
  dia.FechaInicial = dia.FechaFinal = 20150303;
  ASSERT_TRUE(Buscar(dia, filas));
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas[0].Asiento, "D.1");
  EXPECT_TRUE(filas[0].FechaIlegible);
}

// Another program's database that holds a text in an amount (the local
// engine keeps what it is given): the posting is listed as unreadable,
// with the text, and its figure of 0 is nobody's counterpart, so the open
// company's posting of 0 on the same day and subaccount is listed too.
class DiferenciasIlegibles : public DiferenciasTest {};

TEST_P(DiferenciasIlegibles, UnTextoEnUnImporteSeListaComoIlegible) {
  struct Caso {
    const char* columna;
    const char* texto;
    const char* descripcion;
  };
  const Caso casos[] = {{"DEB", "abc", "Debe ilegible: «abc» - CLIENTE EN EMP2"},
                        {"HAB", "12,50", "Haber ilegible: «12,50» - CLIENTE EN EMP2"},
                        {"DEB", "", "Debe ilegible: «» - CLIENTE EN EMP2"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EnEmpresa(QStringLiteral("EMP2"), [](int b) {
      TAccesoFichero acceso;
      ASSERT_TRUE(AccesoFichero(b + 7, acceso));
      acceso.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + acceso.NombreSQL());
    });
    Apunte("EMP1", "2015", "A", 1, 1, 20150301, "43000001", 0, 0);
    Apunte("EMP2", "2015", "A", 1, 1, 20150301, "43000001", 0, 0);
    EnEmpresa(QStringLiteral("EMP2"), [&](int b) {
      TAccesoFichero acceso;
      ASSERT_TRUE(AccesoFichero(b + 7, acceso));
      acceso.ConexionSentencias()->Ejecutar(
          QStringLiteral("UPDATE %1 SET %2 = ?").arg(acceso.NombreSQL(), QString::fromLatin1(c.columna)),
          {QString::fromUtf8(c.texto)});
    });
    QList<TDiferenciaApunte> filas;
    ASSERT_TRUE(Buscar(Seleccion2015(), filas));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].BD, "EMP1");
    EXPECT_TRUE(filas[0].TextoIlegible.isEmpty());
    EXPECT_EQ(filas[1].BD, "EMP2");
    EXPECT_EQ(filas[1].DebeIlegible, QLatin1String(c.columna) == QLatin1String("DEB"));
    EXPECT_EQ(filas[1].HaberIlegible, QLatin1String(c.columna) == QLatin1String("HAB"));
    EXPECT_EQ(DescripcionDiferencia(filas[1]), QString::fromUtf8(c.descripcion));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DiferenciasIlegibles, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Local"); });

INSTANTIATE_TEST_SUITE_P(Motores, DiferenciasTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// ---- The matching rule on its own ----

TApunteComparado Ap(int Fecha, const char* Cta, double Debe, double Haber, qlonglong Numero = 1) {
  TApunteComparado a;
  a.Serie = QStringLiteral("A");
  a.Numero = Numero;
  a.Fecha = Fecha;
  a.Subcuenta = QString::fromLatin1(Cta);
  a.Debe = Debe;
  a.Haber = Haber;
  return a;
}

QStringList Claves(const QList<TApunteComparado>& l) {
  QStringList r;
  for (const TApunteComparado& a : l)
    r << QStringLiteral("%1/%2/%3/%4/%5").arg(a.Numero).arg(a.Fecha).arg(a.Subcuenta).arg(a.Debe).arg(a.Haber);
  return r;
}

// The plain definition: every posting of A for which no posting of B has
// the same date, subaccount and amounts to the cent, in A's order.
QList<TApunteComparado> SinParejaDefinicion(const QList<TApunteComparado>& A, const QList<TApunteComparado>& B) {
  QList<TApunteComparado> r;
  for (const TApunteComparado& x : A) {
    bool hallado = false;
    for (const TApunteComparado& y : B)
      hallado = hallado || (x.Fecha == y.Fecha && x.Subcuenta == y.Subcuenta &&
                            std::llround(x.Debe * 100) == std::llround(y.Debe * 100) &&
                            std::llround(x.Haber * 100) == std::llround(y.Haber * 100));
    if (!hallado) r << x;
  }
  return r;
}

TEST(DiferenciasRegla, DiariosAlAzarDanLoQueDiceLaDefinicion) {
  QRandomGenerator azar(20150331);
  const char* cuentas[] = {"10000000", "43000001", "57200000", "60000000", "70000000"};
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    auto diario = [&](int n) {
      QList<TApunteComparado> l;
      for (int i = 0; i < n; ++i) {
        // Few dates, subaccounts and amounts, so that keys repeat.
        const double importe = azar.bounded(4) * 25.0 + azar.bounded(2) * 0.01;
        const bool debe = azar.bounded(2) == 0;
        l << Ap(20150101 + azar.bounded(3), cuentas[azar.bounded(5)], debe ? importe : 0, debe ? 0 : importe,
                i + 1);
      }
      std::sort(l.begin(), l.end(), [](const TApunteComparado& x, const TApunteComparado& y) {
        return std::tie(x.Fecha, x.Subcuenta, x.Numero) < std::tie(y.Fecha, y.Subcuenta, y.Numero);
      });
      return l;
    };
    const QList<TApunteComparado> A = diario(azar.bounded(40)), B = diario(azar.bounded(40));
    bool cancelado = true;
    ASSERT_EQ(Claves(ApuntesSinPareja(A, B, {}, cancelado)), Claves(SinParejaDefinicion(A, B))) << vuelta;
    EXPECT_FALSE(cancelado);
    ASSERT_EQ(Claves(ApuntesSinPareja(B, A, {}, cancelado)), Claves(SinParejaDefinicion(B, A))) << vuelta;
  }
}

// A merge that keeps its place in the other side after passing a posting
// of the same date and subaccount with other amounts would miss this
// counterpart and list a false difference.
TEST(DiferenciasRegla, UnaParejaTrasOtroImporteDelMismoDiaSeHalla) {
  const QList<TApunteComparado> A{Ap(20150331, "57200000", 5, 0), Ap(20150331, "57200000", 7, 0)};
  const QList<TApunteComparado> B{Ap(20150331, "57200000", 7, 0), Ap(20150401, "10000000", 1, 0)};
  bool cancelado = false;
  EXPECT_EQ(Claves(ApuntesSinPareja(A, B, {}, cancelado)), QStringList{"1/20150331/57200000/5/0"});
  EXPECT_EQ(Claves(ApuntesSinPareja(B, A, {}, cancelado)), QStringList{"1/20150401/10000000/1/0"});
}

TEST(DiferenciasRegla, LaCancelacionSeLeeAntesDeCadaApunte) {
  const QList<TApunteComparado> A{Ap(20150101, "1", 1, 0, 1), Ap(20150102, "1", 1, 0, 2), Ap(20150103, "1", 1, 0, 3)};
  QStringList vistos;
  bool cancelado = false;
  const auto r = ApuntesSinPareja(A, {}, [&](const TApunteComparado& a) {
    vistos << TextoAvanceDiferencias(a);
    return vistos.size() == 2;
  }, cancelado);
  EXPECT_TRUE(cancelado);
  EXPECT_TRUE(r.isEmpty());
  EXPECT_EQ(vistos, (QStringList{"Asiento: A.1 de fecha: 01/01/2015", "Asiento: A.2 de fecha: 02/01/2015"}));
}

}  // namespace
