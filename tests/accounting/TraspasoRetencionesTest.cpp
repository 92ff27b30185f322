// The withholdings of the ledger's invoice entries passed to the payroll
// program's database: the pure rules as tables, then whole runs on a fresh
// installation with a fixture payroll database beside it, on the local
// engine and Firebird: the amounts by month, quarter and year, the payee
// code and key rules, the clearing of an earlier run, the refusals, and a
// failure half-way that leaves the payroll amounts as they were.

#include "accounting/TraspasoRetenciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <ostream>
#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/EmpresaAdjunta.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/Firebird.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/EscrituraRechazada.h"

// Texts shown as texts when a comparison fails.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QChar Y(0x00FF);

qint64 Centimos(const QVariant& v) { return std::llround(v.toDouble() * 100.0); }

// ---- The pure rules ----

TEST(TraspasoRetencionesReglas, TrimestreDeCadaMes) {
  const int esperado[13] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(TrimestreMes(m), esperado[m]) << m;
}

struct TCasoMeses {
  int inicial, final_;
  bool admitido;
  QList<int> primero, segundo;
};

class MesesTraspasoTabla : public ::testing::TestWithParam<TCasoMeses> {};

TEST_P(MesesTraspasoTabla, MesesDelRango) {
  const TCasoMeses& c = GetParam();
  TMesesTraspaso m;
  ASSERT_EQ(MesesTraspaso(c.inicial, c.final_, m), c.admitido);
  if (!c.admitido) return;
  EXPECT_EQ(m.Meses(c.inicial / 100), c.primero);
  EXPECT_EQ(m.Meses(c.final_ / 100), c.segundo);
  EXPECT_TRUE(m.Meses(c.inicial / 100 - 1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rangos, MesesTraspasoTabla,
    ::testing::Values(TCasoMeses{201411, 201602, false, {}, {}}, TCasoMeses{201411, 201512, true, {11, 12},
                                                                             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                      TCasoMeses{201503, 201503, true, {3}, {3}}, TCasoMeses{201503, 201506, true, {3, 4, 5, 6},
                                                                             {3, 4, 5, 6}},
                      // The final month before the initial one: no month.
                      TCasoMeses{201506, 201503, true, {}, {}},
                      // The final year before the initial one.
                      TCasoMeses{201501, 201412, false, {}, {}}));

TEST(TraspasoRetencionesReglas, CodigoDelPerceptor) {
  const struct {
    qint64 cuenta;
    int digitos;
    int existente;
    int codigo;
  } casos[] = {
      {4100000023LL, 10, 41023, 41023}, {4100000023LL, 10, 0, 410023}, {410023, 6, 0, 410023},
      {410023, 6, 41023, 41023},        {400000001, 9, 40001, 40001},  {400000001, 9, 40002, 400001},
      {4300012345LL, 10, 0, 442345},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CodigoPerceptor(c.cuenta, c.digitos, [&](int x) { return x == c.existente; }), c.codigo)
        << c.cuenta << " " << c.digitos;
}

TEST(TraspasoRetencionesReglas, ClaveYSubclave) {
  const struct {
    int asitip, tipret, subcla;
    bool encontrado;
    const char* claveTipo;
    TClaveRetencion esperada;
  } casos[] = {
      {2, 1, 7, false, "", {"G", 7}}, {2, 4, 7, false, "", {"H", 7}}, {2, 5, 7, false, "", {"H", 4}},
      {2, 1, 7, true, "L", {"G", 7}}, {11, 1, 7, true, "L", {"L", 7}}, {11, 5, 7, false, "", {"", 0}},
      {11, 4, 3, true, " F ", {"F", 3}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ClaveRetencion(c.asitip, c.tipret, c.subcla, c.encontrado, QString::fromLatin1(c.claveTipo)),
              c.esperada)
        << c.asitip << "/" << c.tipret;
}

// ---- Runs over a fixture payroll database ----

QList<TFieldDef> Campos(std::initializer_list<const char*> Enteros, std::initializer_list<const char*> Textos,
                        const QStringList& Reales = {}) {
  QList<TFieldDef> c;
  for (const char* n : Enteros) c << Definicion(QString::fromLatin1(n), ftInteger);
  for (const char* n : Textos) c << Definicion(QString::fromLatin1(n), ftString, 60);
  for (const QString& n : Reales) c << Definicion(n, ftFloat);
  return c;
}

QStringList Importes1028() {
  QStringList r;
  for (int m = 1; m <= 12; ++m) r << QStringLiteral("RETR%1").arg(m) << QStringLiteral("RETE%1").arg(m);
  for (int t = 1; t <= 4; ++t) r << QStringLiteral("RETRT%1").arg(t) << QStringLiteral("RETET%1").arg(t);
  return r << QStringLiteral("RETRTO") << QStringLiteral("RETETO");
}

class TraspasoRetenciones : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (Firebird()) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(CrearNominas());
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    nom->Ejecutar(QStringLiteral("INSERT INTO NOM1009 (EMP, NOM) VALUES (3, 'EMPRESA NOMINAS')"));
    // The withholding type 9 of key "L"; type 8 is not there.
    TValoresAsiento().Texto("NOM", QStringLiteral("Arrendamientos")).Texto("CLA", QStringLiteral("L"))
        .GrabarConClave(428, {QStringLiteral("2"), QStringLiteral("9")});
    Subcuenta("4100000023", "GESTORIA PEREZ SL", 7);
    Subcuenta("4100000024", "ASESORES LOPEZ SL", 2);
    Subcuenta("4100000025", "ARRIENDOS SA", 5);
    Subcuenta("4100000026", "TALLERES SA", 1);
    adjunta = std::make_unique<TEmpresaAdjunta>(*a, a->TipoBD, QStringLiteral("DUVUVU"), QString(),
                                                QStringLiteral("NOM1"), QList<int>{9, 27, 28});
    ASSERT_TRUE(adjunta->Abierta());
    Mensajes().Limpiar();
  }
  void TearDown() override {
    adjunta.reset();
    nomIB.reset();
    CerrarAplicacion();
  }
  bool Firebird() const { return GetParam() == mbFirebird; }

  void CrearNominas() {
    raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"),
                  {QStringLiteral("BDNOM1=") + QStringList{QStringLiteral("Nominas"), QString(), QString(), QString(),
                                                          QString(), QString(), QString(), QStringLiteral("2"),
                                                          QString(), QString(), QString(), QString()}
                                                  .join(Y)});
    if (Firebird()) {
      QDir().mkpath(raiz.Ruta(QStringLiteral("DUVUVU/DATOS")));
      const QString fichero = raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1.GDB"));
      CrearBaseFirebirdPrueba(fichero);
      nomIB = std::make_unique<TIBDatabase>();
      nomIB->setDatabaseName(fichero);
      nomIB->Open();
      nom = nomIB.get();
    } else {
      const QString carpeta = raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1"));
      QDir().mkpath(carpeta);
      nom = ConexionLocal(carpeta, true);
    }
    nom->Ejecutar(SentenciaCrearTabla(GetParam(), QStringLiteral("NOM1009"), Campos({"EMP"}, {"NOM"}), {"EMP"}));
    nom->Ejecutar(SentenciaCrearTabla(GetParam(), QStringLiteral("NOM1027"),
                                      Campos({"EMP", "COD", "POS", "SUB"}, {"NOM", "DIR", "POB", "PRO", "TEL", "NIF",
                                                                           "CLA"},
                                             {QStringLiteral("PORIRP")}),
                                      {"EMP", "COD"}));
    nom->Ejecutar(SentenciaCrearTabla(GetParam(), QStringLiteral("NOM1028"),
                                      Campos({"EMP", "COD", "ANO"}, {"CLA"}, Importes1028()), {"EMP", "COD", "ANO"}));
  }

  static void Subcuenta(const char* Codigo, const char* Nombre, int Subclave) {
    TValoresAsiento()
        .Texto("NOM", QString::fromLatin1(Nombre))
        .Texto("DIR", QStringLiteral("Calle Mayor 1"))
        .Entero("POS", 46001)
        .Texto("POB", QStringLiteral("Valencia"))
        .Texto("PRO", QStringLiteral("Valencia"))
        .Texto("TEL", QStringLiteral("960000000"))
        .Texto("NIF", QStringLiteral("B12345674"))
        .Entero("SUBCLA", Subclave)
        .GrabarConClave(415, {QString::fromLatin1(Codigo)});
  }
  // An entry of the ledger with its withholding.
  struct TEntrada {
    int cod;
    int fec;
    int asitip;
    int tipret;
    int tret;
    const char* clipro;
    double base, porcentaje, cuota;
    const char* dob = "";
  };
  static void Asiento(const TEntrada& e) {
    TValoresAsiento()
        .Entero("FEC", e.fec)
        .Entero("ASITIP", e.asitip)
        .Entero("TIPRET", e.tipret)
        .Entero("TRET", e.tret)
        .Texto("CLIPRO", QString::fromLatin1(e.clipro))
        .Importe("BASRET", e.base)
        .Real("PORRET", e.porcentaje)
        .Importe("CUORET", e.cuota)
        .Texto("DOB", QString::fromLatin1(e.dob))
        .GrabarConClave(6, {QString::number(e.fec / 10000), QStringLiteral("FR"), QString::number(e.cod)});
  }
  QString Correr(int Inicial, int Final, int Empresa = 3) {
    TPeticionTraspasoRetenciones p;
    p.Empresa = Empresa;
    p.FechaInicial = Inicial;
    p.FechaFinal = Final;
    p.Digitos = 10;
    return TraspasarRetenciones(p);
  }
  // A yearly row as "COD ANO CLA RETRn/RETEn... T:RETRTq/RETETq... O:RETRTO/RETETO", cents, non-zero only.
  QStringList Anuales() {
    QStringList r;
    const QStringList cols = Importes1028();
    for (const QVariantList& f :
         nom->Ejecutar(QStringLiteral("SELECT COD, ANO, CLA, ") + cols.join(',') +
                       QStringLiteral(" FROM NOM1028 WHERE EMP = 3 ORDER BY COD, ANO"))
             .Filas) {
      QString s = f[0].toString() + " " + f[1].toString() + " " + f[2].toString().trimmed();
      for (int i = 0; i < cols.size(); i += 2) {
        const qint64 b = Centimos(f[3 + i]), e = Centimos(f[4 + i]);
        if (b != 0 || e != 0) s += QStringLiteral(" %1=%2/%3").arg(cols[i]).arg(b).arg(e);
      }
      r << s;
    }
    return r;
  }
  QStringList Perceptores() {
    QStringList r;
    for (const QVariantList& f :
         nom->Ejecutar(QStringLiteral("SELECT COD, NOM, CLA, SUB, PORIRP, NIF, POS FROM NOM1027 WHERE EMP = 3 ORDER BY COD"))
             .Filas)
      r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
               .arg(f[0].toString(), f[1].toString().trimmed(), f[2].toString().trimmed(), f[3].toString())
               .arg(Centimos(f[4]))
               .arg(f[5].toString().trimmed(), f[6].toString());
    return r;
  }
  void Anual(int Codigo, int Ano, const QString& Columna, double Importe) {
    nom->Ejecutar(QStringLiteral("INSERT INTO NOM1028 (EMP, COD, ANO, CLA, %1) VALUES (3, ?, ?, 'G', ?)").arg(Columna),
                  {Codigo, Ano, Importe});
  }
  void Perceptor(int Codigo) {
    nom->Ejecutar(QStringLiteral("INSERT INTO NOM1027 (EMP, COD, NOM, CLA, SUB, PORIRP, NIF, POS) "
                                 "VALUES (3, ?, 'ANTERIOR', '', 0, 0, '', 0)"),
                  {Codigo});
  }

  TConexionBD* nom = nullptr;
  std::unique_ptr<TIBDatabase> nomIB;
  std::unique_ptr<TEmpresaAdjunta> adjunta;
};

// Two received invoices of one supplier in March: their sums by month,
// quarter and year, the payee with its key and the subaccount's sub-key;
// the same range run again leaves the same figures.
TEST_P(TraspasoRetenciones, DosFacturasDeMarzoYRepeticion) {
  Asiento({1, 20150305, 2, 1, 0, "4100000023", 1000.00, 15.0, 150.00});
  Asiento({2, 20150320, 2, 1, 0, "4100000023", 500.00, 15.0, 75.00});
  const QStringList anual{"410023 2015 G RETR3=150000/22500 RETRT1=150000/22500 RETRTO=150000/22500"};
  const QStringList perceptor{"410023 GESTORIA PEREZ SL G 7 1500 B12345674 46001"};
  ASSERT_EQ(Correr(201503, 201503), QString());
  EXPECT_EQ(Anuales(), anual);
  EXPECT_EQ(Perceptores(), perceptor);
  ASSERT_EQ(Correr(201503, 201503), QString());
  EXPECT_EQ(Anuales(), anual);
  EXPECT_EQ(Perceptores(), perceptor);
  // A wider range that holds March: the same again.
  ASSERT_EQ(Correr(201411, 201512), QString());
  EXPECT_EQ(Anuales(), anual);
}

// The short code is taken when the payroll company already has that payee.
TEST_P(TraspasoRetenciones, CodigoCortoCuandoElPerceptorExiste) {
  Perceptor(41023);
  Asiento({1, 20150305, 2, 1, 0, "4100000023", 1000.00, 15.0, 150.00});
  ASSERT_EQ(Correr(201503, 201503), QString());
  EXPECT_EQ(Anuales(), (QStringList{"41023 2015 G RETR3=100000/15000 RETRT1=100000/15000 RETRTO=100000/15000"}));
  EXPECT_EQ(Perceptores(), (QStringList{"41023 GESTORIA PEREZ SL G 7 1500 B12345674 46001"}));
}

// Which entries pass and with what key: kind 5 gives "H" 4, a type-11
// entry takes the key of its withholding type (none when the type is not
// there, sub-key 0); the D ledger, kind 2, other entry types and dates
// outside the range are left out.
TEST_P(TraspasoRetenciones, EntradasQuePasanYSusClaves) {
  Asiento({1, 20150401, 2, 5, 0, "4100000023", 100.00, 19.0, 19.00});
  Asiento({2, 20150402, 11, 1, 9, "4100000024", 200.00, 19.0, 38.00});
  Asiento({3, 20150403, 11, 4, 8, "4100000025", 300.00, 19.0, 57.00});
  Asiento({4, 20150404, 2, 1, 0, "4100000026", 400.00, 19.0, 76.00, "*"});
  Asiento({5, 20150405, 2, 2, 0, "4100000026", 500.00, 19.0, 95.00});
  Asiento({6, 20150406, 1, 1, 0, "4100000026", 600.00, 19.0, 114.00});
  Asiento({7, 20150501, 2, 1, 0, "4100000026", 700.00, 19.0, 133.00});
  ASSERT_EQ(Correr(201504, 201504), QString());
  EXPECT_EQ(Perceptores(), (QStringList{"410023 GESTORIA PEREZ SL H 4 1900 B12345674 46001",
                                        "410024 ASESORES LOPEZ SL L 2 1900 B12345674 46001",
                                        "410025 ARRIENDOS SA  0 1900 B12345674 46001"}));
  EXPECT_EQ(Anuales(), (QStringList{"410023 2015 H RETR4=10000/1900 RETRT2=10000/1900 RETRTO=10000/1900",
                                    "410024 2015 L RETR4=20000/3800 RETRT2=20000/3800 RETRTO=20000/3800",
                                    "410025 2015  RETR4=30000/5700 RETRT2=30000/5700 RETRTO=30000/5700"}));
}

// The clearing of an earlier run over the range's months: a payee left
// with nothing goes with its rows, one with other months or years stays
// with them (quarters and year recomputed), payees below 40000 are never
// touched.
TEST_P(TraspasoRetenciones, BorradoDelTraspasoAnterior) {
  Perceptor(410030);
  Anual(410030, 2015, QStringLiteral("RETR3"), 100.0);
  nom->Ejecutar(QStringLiteral("UPDATE NOM1028 SET RETRT1 = 100, RETRTO = 100 WHERE COD = 410030"));
  Perceptor(410031);
  Anual(410031, 2015, QStringLiteral("RETR3"), 100.0);
  nom->Ejecutar(QStringLiteral("UPDATE NOM1028 SET RETR6 = 40.5, RETRT1 = 100, RETRT2 = 40.5, RETRTO = 140.5 "
                               "WHERE COD = 410031"));
  Perceptor(410032);
  Anual(410032, 2015, QStringLiteral("RETE3"), 10.0);
  Anual(410032, 2013, QStringLiteral("RETE3"), 20.0);
  nom->Ejecutar(QStringLiteral("UPDATE NOM1028 SET RETET1 = RETE3, RETETO = RETE3 WHERE COD = 410032"));
  Perceptor(39001);
  Anual(39001, 2015, QStringLiteral("RETR3"), 100.0);
  // Left in pesetas, the run still keeps the cents.
  a->Moneda = MoPesetas;
  nom->Ejecutar(QStringLiteral("UPDATE NOM1028 SET RETRT1 = 100, RETRTO = 100 WHERE COD = 39001"));
  ASSERT_EQ(Correr(201503, 201503), QString());
  EXPECT_EQ(Anuales(), (QStringList{"39001 2015 G RETR3=10000/0 RETRT1=10000/0 RETRTO=10000/0",
                                    "410031 2015 G RETR6=4050/0 RETRT2=4050/0 RETRTO=4050/0",
                                    "410032 2013 G RETR3=0/2000 RETRT1=0/2000 RETRTO=0/2000"}));
  const TResultadoSQL p = nom->Ejecutar(QStringLiteral("SELECT COD FROM NOM1027 ORDER BY COD"));
  QStringList codigos;
  for (const QVariantList& f : p.Filas) codigos << f[0].toString();
  EXPECT_EQ(codigos, (QStringList{"39001", "410031", "410032"}));
  EXPECT_EQ(a->Moneda, MoPesetas);
}

// The refusals: nothing is written.
TEST_P(TraspasoRetenciones, RechazosSinEscribir) {
  Asiento({1, 20150305, 2, 1, 0, "4100000023", 1000.00, 15.0, 150.00});
  Perceptor(410030);
  Anual(410030, 2015, QStringLiteral("RETR3"), 100.0);
  const QStringList antes = Anuales();
  const struct {
    int empresa, inicial, final_;
    const char* mensaje;
  } casos[] = {
      {0, 201503, 201503, "No se ha definido el número de Empresa en el programa de Nóminas"},
      {4, 201503, 201503, "Empresa no codificada en el programa de Nóminas"},
      {3, 201411, 201602, "No se puede realizar el traspaso de datos de más de 24 meses"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Correr(c.inicial, c.final_, c.empresa), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Anuales(), antes) << c.mensaje;
    EXPECT_EQ(Perceptores(), (QStringList{"410030 ANTERIOR  0 0  0"}));
  }
}

// Two subaccounts whose codes fall on one payee (4100001023 and 4200000023
// both give 42023 when that payee exists; 4100010023 and 4200000023 both
// give 420023 otherwise) are refused by name: nothing is passed and the
// payroll amounts are as before the run.
TEST_P(TraspasoRetenciones, DosSubcuentasEnUnMismoPerceptorSeRechazanSinTraspasar) {
  struct TCaso {
    int existente;
    const char* primera;
    int fecha;  // each case in its own month, run alone
    int codigo;
  };
  Subcuenta("4100001023", "TRANSPORTES GIL SL", 1);
  Subcuenta("4100010023", "LIMPIEZAS SOL SL", 1);
  Subcuenta("4200000023", "ALQUILERES ROS SA", 1);
  int entrada = 0;
  for (const TCaso& c : {TCaso{42023, "4100001023", 20150305, 42023}, TCaso{0, "4100010023", 20150405, 420023}}) {
    nom->Ejecutar(QStringLiteral("DELETE FROM NOM1027"));
    if (c.existente) Perceptor(c.existente);
    Anual(410030 + entrada, 2015, QStringLiteral("RETR3"), 100.0);
    Asiento({++entrada, c.fecha, 2, 1, 0, c.primera, 1000.00, 15.0, 150.00});
    Asiento({++entrada, c.fecha + 1, 2, 1, 0, "4200000023", 500.00, 15.0, 75.00});
    const QStringList antes = Anuales();
    const QStringList perceptoresAntes = Perceptores();
    const int mes = c.fecha / 100;
    EXPECT_EQ(Correr(mes, mes),
              QStringLiteral("Las subcuentas %1 y 4200000023 corresponden al mismo perceptor %2 del programa de "
                             "Nóminas: no se ha realizado el traspaso")
                  .arg(QString::fromLatin1(c.primera))
                  .arg(c.codigo));
    EXPECT_EQ(Anuales(), antes);
    EXPECT_EQ(Perceptores(), perceptoresAntes);
  }
}

// A write the engine refuses half-way (the second payee's yearly row):
// the run fails and the payroll amounts are as before it, the earlier
// run's months not cleared and no payee half written.
TEST_P(TraspasoRetenciones, FalloAMitadDejaLasNominasComoEstaban) {
  Perceptor(410030);
  Anual(410030, 2015, QStringLiteral("RETR3"), 100.0);
  nom->Ejecutar(QStringLiteral("UPDATE NOM1028 SET RETRT1 = 100, RETRTO = 100 WHERE COD = 410030"));
  Asiento({1, 20150305, 2, 1, 0, "4100000023", 1000.00, 15.0, 150.00});
  Asiento({2, 20150306, 2, 1, 0, "4100000024", 500.00, 15.0, 75.00});
  const QStringList antes = Anuales();
  const QStringList perceptoresAntes = Perceptores();
  bool excepcion = false;
  RechazarEscrituraTabla(nom, QStringLiteral("NOM1028"), QStringLiteral("N1"), "INSERT", QStringLiteral("NEW.COD = 410024"),
                         excepcion);
  RechazarEscrituraTabla(nom, QStringLiteral("NOM1028"), QStringLiteral("N2"), "UPDATE", QStringLiteral("NEW.COD = 410024"),
                         excepcion);
  if (Firebird()) {
    // The application's connection sees the triggers made on the test's.
    adjunta.reset();
    adjunta = std::make_unique<TEmpresaAdjunta>(*a, a->TipoBD, QStringLiteral("DUVUVU"), QString(),
                                                QStringLiteral("NOM1"), QList<int>{9, 27, 28});
    ASSERT_TRUE(adjunta->Abierta());
  }
  EXPECT_THROW(Correr(201503, 201503), ErrorBaseDatos);
  EXPECT_EQ(Anuales(), antes);
  EXPECT_EQ(Perceptores(), perceptoresAntes);
}

// Each entry costs the same few statements on the two databases, whatever
// the number of entries and payees: the cost of 1, 2 and 4 entries (two
// suppliers) grows by the same step per entry.
TEST_P(TraspasoRetenciones, CadaEntradaCuestaLasMismasSentencias) {
  const char* cuentas[] = {"4100000023", "4100000024"};
  int cod = 0;
  for (int mes = 1; mes <= 3; ++mes)
    for (int i = 0; i < (1 << (mes - 1)); ++i)
      Asiento({++cod, 20150000 + mes * 100 + 1 + i, 2, 1, 0, cuentas[i % 2], 100.00, 15.0, 15.00});
  TConexionBD* libro = Firebird() ? static_cast<TConexionBD*>(a->BasedeDatosIB) : a->BasedeDatos->Conexion();
  TConexionBD* nominas = Firebird() ? static_cast<TConexionBD*>(a->BasedeDatosIBExt[1])
                                    : ConexionLocal(raiz.Ruta(QStringLiteral("DUVUVU/DATOS/NOM1")));
  ASSERT_TRUE(libro && nominas);
  QList<int> coste;
  for (int mes = 1; mes <= 3; ++mes) {
    nom->Ejecutar(QStringLiteral("DELETE FROM NOM1028"));
    nom->Ejecutar(QStringLiteral("DELETE FROM NOM1027"));
    const int antes = libro->SentenciasEjecutadas + (nominas == libro ? 0 : nominas->SentenciasEjecutadas);
    ASSERT_EQ(Correr(201500 + mes, 201500 + mes), QString());
    coste << libro->SentenciasEjecutadas + (nominas == libro ? 0 : nominas->SentenciasEjecutadas) - antes;
  }
  ASSERT_EQ(coste.size(), 3);
  const int porEntrada = coste[1] - coste[0];
  EXPECT_GT(porEntrada, 0);
  EXPECT_LE(porEntrada, 6);
  EXPECT_EQ(coste[2] - coste[1], 2 * porEntrada) << coste[0] << " " << coste[1] << " " << coste[2];
  EXPECT_EQ(Anuales().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, TraspasoRetenciones, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
