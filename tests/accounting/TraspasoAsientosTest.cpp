// Another company of the installation as the origin of a piece of work,
// and the transfer of entries between two companies, on a fresh
// installation on the local engine and Firebird: EMP0 is open and DEMO is
// another company (EMP2, made where a test needs a third, is then open).

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>

#include "accounting/Asientos.h"
#include "accounting/BasesDatosEmpresa.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/TraspasoAsientos.h"
#include "app/Aplicacion.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

// Each test gets its own copy of the installation with EMP0 open. The helpers write and read
// entries of any company by its code, whether or not it is the open one, so the tests can set up
// an origin, run the transfer and compare the destination as lists of strings.
class TraspasoAsientosTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      // The engine has to be chosen before AbrirAplicacion, since the installation file is in
      // place for the application to read when it starts.
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    // At this point DEMO is still the open company, so its name goes to plain file 12. Creating
    // EMP0 afterwards makes DEMO the other company.
    TValoresAsiento().Texto("NOMEMP", QStringLiteral("DEMOSTRACION")).GrabarConClave(12, {QStringLiteral("1")});
    ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP0")));
  }
  // Makes company Codigo and leaves it open, with a chart of 10 digits.
  void Crear(const QString& Codigo) {
    TDatosRegistroEmpresa r;
    r.Codigo = Codigo;
    r.Nombre = QStringLiteral("EMPRESA ") + r.Codigo;
    r.Nueva = true;
    bool creada = false;
    // A failed ASSERT in a helper returns only from the helper. That is why callers wrap Crear in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(CrearBaseDatosEmpresa(*a, r, {{QStringLiteral("NOMEMP"), r.Nombre}, {QStringLiteral("TIPEMP"), 1}},
                                      EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
    // The new company must be the open one from here on, because EnEmpresa decides between plain
    // and attached files by comparing with BDatos.
    ASSERT_EQ(a->BDatos, Codigo);
    // Anything still open in the 8000 range is closed and its flag cleared, so the tests that list
    // the range start from nothing.
    for (int f : AbiertosRango()) a->CerrarFichero(f);
    a->ExisteAplicacion[8] = false;
    // This is the current number of digits, the one used for an origin that has no parameter
    // record 1.
    ParametrosActual().DigitosPlan = 10;
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }

  // Lists the open files numbered 8001 to 8999, which belong to an attached company. They come in
  // table order, not sorted by number, so a test that compares several must sort them first.
  QList<int> AbiertosRango() const {
    QList<int> l;
    for (int i = 1; i <= a->TablaFic && i <= a->IndiceFic.Ultimo(); ++i)
      if (a->IndiceFic[i] > 8000 && a->IndiceFic[i] < 9000) l << a->IndiceFic[i];
    return l;
  }
  // Runs Trabajo on company Codigo's files (n for the open one, 8000 + n
  // for another).
  void EnEmpresa(const QString& Codigo, const std::function<void(int)>& Trabajo) {
    // The open company is reached through its normal file numbers, so the offset is 0 and nothing
    // is attached.
    if (Codigo == a->BDatos) {
      Trabajo(0);
      return;
    }
    // The attachment lasts as long as this object. Trabajo must do all its reading and writing
    // inside the call, using numbers such as 8000 + 6 = 8006.
    TEmpresaAdjunta otra(*a, Codigo, {6, 7, 12});
    ASSERT_TRUE(otra.Abierta()) << Codigo.toStdString();
    Trabajo(8000);
  }
  void Digitos(const QString& Codigo, int Digitos) {
    EnEmpresa(Codigo, [Digitos](int b) {
      // Record 1 of file 12 holds the digits of a company's chart, and this is where the transfer
      // learns the length of the origin's subaccounts.
      TValoresAsiento().Entero("DIG", Digitos).GrabarConClave(b + 12, {QStringLiteral("1")});
    });
  }
  // An entry header and its lines "CTA/CONTRA/DEB".
  void Asiento(const QString& Codigo, const QString& ser, int cod, int fec, const QString& clipro,
               const QStringList& lineas, const QString& des = QStringLiteral("ORIGEN")) {
    // The year is always 2015 and lines are numbered from 1 in list order. The same text goes into
    // the header and its lines.
    EnEmpresa(Codigo, [&](int b) {
      TValoresAsiento()
          .Entero("FEC", fec)
          .Texto("DES", des)
          .Texto("CLIPRO", clipro)
          .GrabarConClave(b + 6, {QStringLiteral("2015"), ser, QString::number(cod)});
      for (int l = 0; l < lineas.size(); ++l) {
        // For "43000015/70000001/121" the parts are the account, the counterpart and a debit of
        // 121.00. "40000001//1" leaves the counterpart empty, and value() gives an empty string
        // for a part that is not there.
        const QStringList p = lineas[l].split('/');
        TValoresAsiento()
            .Entero("FEC", fec)
            .Texto("CTA", p[0])
            .Texto("CONTRA", p.value(1))
            .Importe("DEB", p.value(2).toDouble())
            .Texto("DES", des)
            .GrabarConClave(b + 7, {QStringLiteral("2015"), ser, QString::number(cod), QString::number(l + 1)});
      }
    });
  }
  // "SER/COD DES CLIPRO" of the headers and "SER/COD/LIN CTA CONTRA DEB" of
  // the lines of a company, in key order.
  QStringList Contenido(const QString& Codigo) {
    QStringList r;
    EnEmpresa(Codigo, [&](int b) {
      {
        // The inner block ends the header query before the one on the lines is opened.
        const TConsultaAbierta c(AbrirConsulta(b + 6, "EJE,SER,COD", "SER,COD,DES,CLIPRO", 0));
        for (c->First(); !c->Eof(); c->Next())
          r << QStringLiteral("%1/%2 %3 %4")
                   .arg(c->FieldByName("SER")->AsString().trimmed())
                   .arg(c->FieldByName("COD")->AsInteger())
                   .arg(c->FieldByName("DES")->AsString().trimmed(), c->FieldByName("CLIPRO")->AsString().trimmed());
      }
      // Debits are rounded to whole cents, so 121.00 reads 12100 and no floating point text is
      // compared. An empty counterpart leaves two spaces in a row.
      const TConsultaAbierta c(AbrirConsulta(b + 7, "EJE,SER,COD,LIN", "SER,COD,LIN,CTA,CONTRA,DEB", 0));
      for (c->First(); !c->Eof(); c->Next())
        r << QStringLiteral("%1/%2/%3 %4 %5 %6")
                 .arg(c->FieldByName("SER")->AsString().trimmed())
                 .arg(c->FieldByName("COD")->AsInteger())
                 .arg(c->FieldByName("LIN")->AsInteger())
                 .arg(c->FieldByName("CTA")->AsString().trimmed(), c->FieldByName("CONTRA")->AsString().trimmed())
                 .arg(std::llround(c->FieldByName("DEB")->AsFloat() * 100));
    });
    return r;
  }
  // By default the request covers every series and the whole of 2015.
  TResultadoTraspaso Traspasar(const QString& origen, const QString& destino, const QString& serie = QString(),
                               int desde = 20150101, int hasta = 20151231) {
    return TraspasarAsientos(*a, TPeticionTraspaso{origen, destino, QStringLiteral("2015"), serie, desde, hasta});
  }
};

TEST_P(TraspasoAsientosTest, ElegirOtroOrigenCierraLosFicherosDelPrimero) {
  // With EMP2 open, both DEMO and EMP0 are other companies and must share the same 8000 numbers in
  // turn.
  ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP2")));
  TEmpresaOrigen origen(*a, {6});
  ASSERT_TRUE(origen.Elegir(QStringLiteral("DEMO")));
  // File 12 was not in the list {6}, yet it is open as 8012: the origin adds it by itself to read
  // the company's parameters.
  ASSERT_TRUE(LocalizarRegistro(8012, 1));
  EXPECT_EQ(LeerTextoCampo(8012, "NOMEMP").trimmed(), "DEMOSTRACION");
  ASSERT_TRUE(origen.Elegir(QStringLiteral("EMP0")));
  // Every later read reaches the company chosen now.
  ASSERT_TRUE(LocalizarRegistro(8012, 1));
  EXPECT_EQ(LeerTextoCampo(8012, "NOMEMP").trimmed(), "EMPRESA EMP0");
  QList<int> abiertos = AbiertosRango();
  std::sort(abiertos.begin(), abiertos.end());
  // Exactly one set of files is open after the second choice, so those of DEMO were closed and not
  // left beside the new ones.
  EXPECT_EQ(abiertos, (QList<int>{8006, 8012}));
  origen.Soltar();
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
}

TEST_P(TraspasoAsientosTest, DigitosDelOrigenYSinRegistroUnoLosActuales) {
  Digitos(QStringLiteral("DEMO"), 8);
  TEmpresaOrigen origen(*a, {});
  ASSERT_TRUE(origen.Elegir(QStringLiteral("DEMO")));
  EXPECT_EQ(origen.DigitosOrigen(), 8);
  // Without record 1 the origin has no digits of its own. Choosing DEMO again must drop the 8 read
  // before and fall back to the current 10.
  BorrarRegistro(8012, 1);
  ASSERT_TRUE(origen.Elegir(QStringLiteral("DEMO")));
  EXPECT_EQ(origen.DigitosOrigen(), 10);
}

TEST_P(TraspasoAsientosTest, UnOrigenQueNoSeEncuentraSeNombraYNoQuedaNadaAbierto) {
  TEmpresaOrigen origen(*a, {6, 7});
  ASSERT_TRUE(origen.Elegir(QStringLiteral("DEMO")));
  // A failed choice also gives up the earlier one: DEMO's files are closed, so later work cannot
  // go on reading the previous company by mistake.
  EXPECT_FALSE(origen.Elegir(QStringLiteral("NOHAY")));
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(origen.ComprobarAbierta());
  // The list holds a single message, so ComprobarAbierta reports the closed origin through its
  // result and adds no text.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha encontrado la base de datos de la empresa NOHAY|"});
}

// The hosted form hands the user and the password to the hosted login as
// two values, and the company code as the database.
TEST_P(TraspasoAsientosTest, LaFormaAlojadaPasaUsuarioYClaveAparte) {
  QStringList recibido;
  // The handler stands in for the hosted login. It records the four values it receives and returns
  // an empty access, which makes Elegir answer false.
  a->AccesoSaaS = [&recibido](const QString& Programa, const QString& Usuario, const QString& Clave,
                              const QString& BD) {
    recibido = {Programa, Usuario, Clave, BD};
    return TAplicacion::TAccesoSaaS{};
  };
  TEmpresaOrigen origen(*a, {6});
  // The semicolon and the accented letter would show any joining, splitting or change of encoding
  // on the way to the login.
  const QString clave = QStringLiteral("cl\u00FFave;x");
  EXPECT_FALSE(origen.Elegir(QStringLiteral("DEMO"), TCredencialesSaaS{QStringLiteral("usuario1"), clave}));
  EXPECT_EQ(recibido, (QStringList{"DUVURO", "usuario1", clave, "DEMO"}));
  EXPECT_FALSE(origen.ComprobarAbierta());
  // The password must not appear in any message shown after the login fails.
  for (const QString& t : Mensajes().Textos()) EXPECT_FALSE(t.contains(clave));
}

TEST(CompletarSubcuenta, AlosDigitosDeLaEmpresaDelCampo) {
  struct Caso {
    const char* texto;
    int digitos;
    const char* esperado;
  };
  // Zeros go in after the first three digits: "4301" at 9 digits is 430, five zeros and 1. A dot
  // marks the place itself, so "430.12" at 8 becomes 430, three zeros and 12. Empty text, a
  // full-length subaccount and text that is not a number come back unchanged.
  for (const Caso& c : {Caso{"4301", 9, "430000001"}, Caso{"4301", 10, "4300000001"}, Caso{"430.12", 8, "43000012"},
                        Caso{"", 9, ""}, Caso{"430000001", 9, "430000001"}, Caso{"abc1", 9, "abc1"}}) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(CompletarSubcuenta(QString::fromLatin1(c.texto), c.digitos), QString::fromLatin1(c.esperado));
  }
}

// Only this program's companies (the registry holds the payroll's and the
// others' too), never the open one, the values bound.
TEST(FiltroEmpresasOrigen, SoloEmpresasDelProgramaSinLaAbiertaYLigadas) {
  // The quote in the code must reach the condition as part of the value, which shows that it is
  // bound and not written into SQL text.
  const TCadenaFiltro f = FiltroEmpresasOrigen(QStringLiteral("EMP0'"));
  ASSERT_EQ(f.Condiciones().size(), 2);
  EXPECT_EQ(f.Condiciones()[0].Columna(), "PRG");
  EXPECT_EQ(f.Condiciones()[0].Operador(), opIgual);
  EXPECT_EQ(f.Condiciones()[0].Valor().toInt(), 8);
  EXPECT_EQ(f.Condiciones()[1].Columna(), "DAT");
  EXPECT_EQ(f.Condiciones()[1].Operador(), opDistinto);
  EXPECT_EQ(f.Condiciones()[1].Valor().toString(), "EMP0'");
}

TEST(SubcuentaEnDigitos, AlargaAcortaYRehusaLaQueNoCabe) {
  struct Caso {
    const char* cuenta;
    int origen;
    int digitos;
    const char* esperado;
  };
  // Digits are added or taken as zeros right after the third one. From 10 to 8, "4300012345" loses
  // two zeros and gives "43012345". "4300123456" has only one zero there, so shortening it would
  // lose a real digit, and the result is empty.
  for (const Caso& c :
       {Caso{"43000015", 8, 10, "4300000015"}, Caso{"4300000015", 10, 8, "43000015"}, Caso{"4301234567", 10, 8, ""},
        Caso{"43000015", 8, 8, "43000015"}, Caso{"4300012345", 10, 8, "43012345"}, Caso{"4300123456", 10, 8, ""}}) {
    SCOPED_TRACE(c.cuenta);
    EXPECT_EQ(SubcuentaEnDigitos(QString::fromLatin1(c.cuenta), c.origen, c.digitos), QString::fromLatin1(c.esperado));
  }
}

// An origin of 8 digits into a current chart of 10: the lines' subaccounts
// grow, the counterparts and the header's subaccount travel as they are.
TEST_P(TraspasoAsientosTest, DeOchoADiezSoloCrecenLasSubcuentasDeLasLineas) {
  Digitos(QStringLiteral("DEMO"), 8);
  // The second line has the two accounts swapped, so each one is seen both as an account that
  // grows and as a counterpart that does not.
  Asiento(QStringLiteral("DEMO"), "A", 1, 20150310, "43000015", {"43000015/70000001/121", "70000001/43000015/0"});
  const TResultadoTraspaso r = Traspasar(QStringLiteral("DEMO"), QStringLiteral("EMP0"));
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(r.Traspasados, 1);
  EXPECT_EQ(Contenido(QStringLiteral("EMP0")),
            (QStringList{"A/1 ORIGEN 43000015", "A/1/1 4300000015 70000001 12100", "A/1/2 7000000001 43000015 0"}));
  // One progress process covers the whole transfer and is updated once per entry, with the series
  // and number joined by a dot.
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Traspasando Asientos entre Base de Datos");
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones, QStringList{"Traspasando documento: A.1"});
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// A destination entry 25 with more lines: its header and lines 1 to n are
// the origin's, its own lines beyond n stay. Both companies are other than
// the open one, and an origin without parameter record 1 counts as having
// the current digits.
TEST_P(TraspasoAsientosTest, EntreDosOtrasEmpresasSobrescribeYGuardaLasLineasDeMas) {
  ASSERT_NO_FATAL_FAILURE(Crear(QStringLiteral("EMP2")));
  // With record 1 gone the origin counts as having 10 digits, the same as the current chart. The
  // 8-digit subaccounts below therefore travel unchanged.
  EnEmpresa(QStringLiteral("DEMO"), [](int b) { BorrarRegistro(b + 12, 1); });
  Asiento(QStringLiteral("DEMO"), "B", 25, 20150401, "40000001", {"40000001//1", "60000001//2"});
  Asiento(QStringLiteral("EMP0"), "B", 25, 20150402, "41000009", {"1//9", "2//9", "3//9"}, "DESTINO");
  const TResultadoTraspaso r = Traspasar(QStringLiteral("DEMO"), QStringLiteral("EMP0"));
  ASSERT_TRUE(r.Hecho) << r.TextoError.toStdString();
  EXPECT_EQ(Contenido(QStringLiteral("EMP0")),
            (QStringList{"B/25 ORIGEN 40000001", "B/25/1 40000001  100", "B/25/2 60000001  200", "B/25/3 3  900"}));
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  // EMP2 is open but is neither origin nor destination, so no entry may land in it.
  EXPECT_TRUE(Contenido(QStringLiteral("EMP2")).isEmpty());
}

// The selection: the series when given (every series when empty) and the
// dates, both ends included.
TEST_P(TraspasoAsientosTest, SerieYFechas) {
  // Here the open company is the origin, so its entries are read from plain files and only the
  // destination is attached.
  Digitos(QStringLiteral("EMP0"), 10);
  // Entries 1 and 2 fall exactly on the first and last dates asked for, and entry 3 one day later.
  // C/1 is inside the dates, so only the series can leave it out.
  Asiento(QStringLiteral("EMP0"), "A", 1, 20150101, "", {"4300000001//1"});
  Asiento(QStringLiteral("EMP0"), "A", 2, 20150630, "", {"4300000001//1"});
  Asiento(QStringLiteral("EMP0"), "A", 3, 20150701, "", {"4300000001//1"});
  Asiento(QStringLiteral("EMP0"), "C", 1, 20150301, "", {"4300000001//1"});
  ASSERT_TRUE(Traspasar(QStringLiteral("EMP0"), QStringLiteral("DEMO"), "A", 20150101, 20150630).Hecho);
  QStringList cabeceras;
  // Header strings have one slash and line strings two, so counting slashes picks the headers. The
  // section up to the first space is then "SER/COD".
  for (const QString& l : Contenido(QStringLiteral("DEMO")))
    if (l.count('/') == 1) cabeceras << l.section(' ', 0, 0);
  EXPECT_EQ(cabeceras, (QStringList{"A/1", "A/2"}));
  // A/1 and A/2 are already in the destination. Transferring them again writes over the same keys,
  // so C/1 is the only new header.
  ASSERT_TRUE(Traspasar(QStringLiteral("EMP0"), QStringLiteral("DEMO"), QString(), 20150101, 20150630).Hecho);
  cabeceras.clear();
  for (const QString& l : Contenido(QStringLiteral("DEMO")))
    if (l.count('/') == 1) cabeceras << l.section(' ', 0, 0);
  EXPECT_EQ(cabeceras, (QStringList{"A/1", "A/2", "C/1"}));
}

// An origin chart longer than the current one: an entry with a line
// subaccount that would lose digits stays out whole and is listed; the
// others travel shortened.
TEST_P(TraspasoAsientosTest, UnaSubcuentaQueNoCabeDejaFueraSuAsientoYSeAvisa) {
  // The current chart is made shorter than the origin's, so subaccounts must lose two zeros to
  // travel.
  ParametrosActual().DigitosPlan = 8;
  Digitos(QStringLiteral("DEMO"), 10);
  Asiento(QStringLiteral("DEMO"), "A", 1, 20150310, "", {"4300000015//1"});
  // 5700000001 would fit as 57000001, but 4301234567 has no zeros to give up. Since one line
  // cannot travel, neither the header nor the line that fits is written.
  Asiento(QStringLiteral("DEMO"), "A", 2, 20150311, "", {"5700000001//1", "4301234567//1"});
  const TResultadoTraspaso r = Traspasar(QStringLiteral("DEMO"), QStringLiteral("EMP0"));
  // Leaving an entry out does not make the transfer fail: Hecho stays true, and Rechazados and the
  // message carry the list.
  ASSERT_TRUE(r.Hecho);
  EXPECT_EQ(r.Traspasados, 1);
  EXPECT_EQ(r.Rechazados, QStringList{"A/2"});
  EXPECT_EQ(Contenido(QStringLiteral("EMP0")), (QStringList{"A/1 ORIGEN ", "A/1/1 43000015  100"}));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Asientos no traspasados: sus subcuentas no caben en los dígitos de la contabilidad|A/2"});
}

TEST_P(TraspasoAsientosTest, FaltanDatosOUnaEmpresaQueNoEstaNoEscribenNada) {
  Asiento(QStringLiteral("DEMO"), "A", 1, 20150310, "", {"43000015//1"});
  // An empty destination is refused before the work starts, so there is a message but no progress
  // process.
  EXPECT_FALSE(Traspasar(QStringLiteral("DEMO"), QString()).Hecho);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para comenzar proceso|"});
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  // Clearing between attempts lets each comparison expect exactly one message.
  Mensajes().Limpiar();
  EXPECT_FALSE(Traspasar(QStringLiteral("DEMO"), QStringLiteral("NOHAY")).Hecho);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha encontrado la base de datos de la empresa NOHAY|"});
  Mensajes().Limpiar();
  // A code with a path in it is answered like an unknown company, here on the origin's side.
  EXPECT_FALSE(Traspasar(QStringLiteral("../DEMO"), QStringLiteral("EMP0")).Hecho);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha encontrado la base de datos de la empresa ../DEMO|"});
  // After the three refused attempts the open company has no entries and no file of another
  // company is left open.
  EXPECT_TRUE(Contenido(QStringLiteral("EMP0")).isEmpty());
  EXPECT_EQ(AbiertosRango(), QList<int>{});
}

INSTANTIATE_TEST_SUITE_P(Motores, TraspasoAsientosTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
