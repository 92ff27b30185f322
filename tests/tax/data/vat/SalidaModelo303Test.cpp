// What the VAT settlement screen from 2014 makes of a saved Modelo 303: the
// file names, the agency file of the worked return byte for byte, its
// payment-code line, and, on both engines, the days stamped in the stored
// return, the draft read back from it and the rows of the year's summary.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/CodigosPagina.h"
#include "data/Tablas.h"
#include "support/EmpresaPantalla.h"
#include "support/FicheroDorado.h"
#include "support/TablasCatalogo.h"
#include "tax/data/PeriodosDeclaracion.h"
#include "tax/data/vat/SalidaModelo303.h"

namespace {

// Follows a return from the screen's data to the agency's bytes: RegistroFichero303 turns
// TDatosFichero303 into a record, ConstruirModelo303_2014 turns that into text lines with lists of
// rejections and errors, and the lines are encoded and compared with a golden file. Most file
// tests start from the same worked return and change a few fields. The engine tests work instead
// on rows of table 440, told apart by year, period and declaration type, which the stamping,
// summary and draft functions write or read.
const TIdentificacionPrograma kPrograma{QStringLiteral("DUVURO"), 15300, QStringLiteral("B87654321")};

// Encodes line by line in ISO 8859-1 and ends each one with CR LF, the last included, so the
// golden file must end in CR LF too.
QByteArray Bytes(const QStringList& Lineas) {
  QByteArray b;
  for (const QString& l : Lineas) b += CodificarTexto(l, TCodigoPagina::Iso88591) + "\r\n";
  return b;
}

// The worked return: second quarter of 2015, 262.40 to compensate.
TDatosFichero303 Trabajado() {
  TDatosFichero303 d;
  d.Carpeta = QStringLiteral("/tmp/aeat/");
  d.Empresa = QStringLiteral("EMP1");
  d.Ejercicio = 2015;
  d.Periodo = 2;
  d.FormaPago = 1;
  // Pairs of box number and amount that agree with each other. Box 27 is 273 + 50 + 8 + 210 + 126
  // + 15.60 = 682.60, box 45 is 210 + 420 + 105 + 210 = 945, and box 46 is 682.60 - 945 = -262.40.
  // Box 65 at 100 leaves box 66 equal to box 64. Changing one amount means changing the totals and
  // the golden file.
  const std::pair<int, double> casillas[] = {
      {1, 1300},  {2, 21},   {3, 273},  {4, 500},   {5, 10},   {6, 50},     {7, 200},   {8, 4},    {9, 8},
      {10, 1000}, {11, 210}, {12, 600}, {13, 126},  {16, 300}, {17, 5.2},   {18, 15.60}, {27, 682.60},
      {28, 1000}, {29, 210}, {30, 2000}, {31, 420}, {32, 500}, {33, 105},   {36, 1000}, {37, 210},
      {45, 945},  {46, -262.40}, {59, 2000}, {60, 800}, {61, 1500}, {64, -262.40}, {65, 100},
      {66, -262.40}, {69, -262.40}, {71, -262.40}};
  for (const auto& [n, v] : casillas) d.Casillas.Casilla[n] = v;
  // Boxes the form never holds stay out of the file.
  d.Casillas.Casilla[72] = 99;
  d.Casillas.Casilla[50] = 99;
  // The amount to compensate is held as a positive number, although the result in box 71 is
  // negative.
  d.Casillas.ACompensar = 262.40;
  d.CIF = QStringLiteral("B12345674");
  d.NombreEmpresa = QStringLiteral("Muñoz & Hijos, S.L.");
  d.TipoEmpresa = 1;
  d.CCC = QStringLiteral("21000418450200051332");
  d.LetrasEtiqueta = QStringLiteral("MUNO");
  d.CodigoAdministracion = 28600;
  // Days travel as one integer made of the digits of year, month and day.
  d.FechaEmision = 20150715;
  return d;
}

// One inner list for each line of the file, in file order. The first line is two designs joined,
// the header and then page 1, which is why offsets into page 1 start after the header's length.
const std::vector<std::vector<const TDiseno*>> kDisenos2015 = {
    {&Diseno303Cabecera2015(), &Diseno303Pagina01_2015()}, {&Diseno303Pagina03_2015()}, {&Diseno303Cierre()}};

TEST(SalidaModelo303, ElFicheroDelTrimestreTrabajadoEsElDorado) {
  const RegistroModelo303_2014 r = RegistroFichero303(Trabajado());
  EXPECT_EQ(r.RutaInternet, QStringLiteral("/tmp/aeat/"));
  EXPECT_EQ(r.NombreFichero, QStringLiteral("EMP1_303_2015_2T.303"));
  // The IBAN is worked out from the 20-digit account. Followed by 142800 (the letters ES as 14 and
  // 28, then two zeros), the account leaves 7 when divided by 97, and 98 - 7 gives the check
  // digits 91.
  EXPECT_EQ(r.IBAN, QStringLiteral("ES9121000418450200051332"));
  // Box 72 was given 99, so the zero shows it is dropped when the record is made, before any line
  // is built.
  EXPECT_EQ(r.Casillas[72], 0.0);
  const TFicheroModelo f = ConstruirModelo303_2014(r, kPrograma);
  EXPECT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  EXPECT_TRUE(f.Errores.isEmpty()) << f.Errores.join('\n').toStdString();
  const QByteArray b = Bytes(f.Lineas);
  // An empty difference means equal bytes. The 99 put in box 50 has no check of its own, so this
  // comparison is what would reveal it in the file.
  EXPECT_EQ(DiferenciaConDorado(b, LeerDorado(QStringLiteral("303-2015-2T-EMP1.fichero")), kDisenos2015), QString());
  // Ñ is one byte of the code page, never two nor "?".
  EXPECT_TRUE(b.contains(QByteArray("MU\xD1OZ & HIJOS, S.L.")));
}

// Tipo is the declaration type letter expected in page 1, and ConError says whether the refund
// error must be listed.
struct TCasoPeriodo {
  const char* Nombre;
  int Periodo;
  double ACompensar, ADevolver;
  char Tipo;
  bool ConError;
};

class PeriodoDevolucion303 : public ::testing::TestWithParam<TCasoPeriodo> {};

// Typing 0 to compensate moves the result to the refund: only the last
// quarter may ask for it.
TEST_P(PeriodoDevolucion303, ElTipoYElErrorDeLaDevolucion) {
  const TCasoPeriodo& k = GetParam();
  TDatosFichero303 d = Trabajado();
  d.Periodo = k.Periodo;
  // Both amounts are replaced because the worked return already has 262.40 to compensate; setting
  // the refund alone would leave the two filled at once.
  d.Casillas.ACompensar = k.ACompensar;
  d.Casillas.ADevolver = k.ADevolver;
  const TFicheroModelo f = ConstruirModelo303_2014(RegistroFichero303(d), kPrograma);
  // The lines are expected even where the refund is an error, as in the third quarter: an entry in
  // Errores does not stop the file being built. The assertion also guards the indexing below.
  ASSERT_FALSE(f.Lineas.isEmpty());
  // The header takes the first 328 characters, so 328 + 8 is the ninth character of page 1.
  EXPECT_EQ(f.Lineas[0].mid(328 + 8, 1), QString(QLatin1Char(k.Tipo)));
  EXPECT_EQ(f.Errores.contains(QStringLiteral("No se puede solicitar la devolución en el periodo")), k.ConError)
      << f.Errores.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, PeriodoDevolucion303,
                         ::testing::Values(TCasoPeriodo{"Segundo_compensa", 2, 262.40, 0, 'C', false},
                                           TCasoPeriodo{"Tercero_devuelve", 3, 0, 262.40, 'D', true},
                                           TCasoPeriodo{"Cuarto_devuelve", 4, 0, 262.40, 'D', false}),
                         [](const ::testing::TestParamInfo<TCasoPeriodo>& i) { return std::string(i.param.Nombre); });

TEST(SalidaModelo303, UnCaracterFueraDelCodigoNoLlegaComoInterrogacion) {
  TDatosFichero303 d = Trabajado();
  // U+2603 has no code in ISO 8859-1, so encoding it unfiltered could leave a question mark in the
  // name.
  d.NombreEmpresa = QStringLiteral("Muñoz \u2603 Hijos");
  const TFicheroModelo f = ConstruirModelo303_2014(RegistroFichero303(d), kPrograma);
  ASSERT_EQ(f.Lineas.size(), 3);
  // Counted in characters before encoding: 328 of header and 1400 of page 1 make 1728. A name
  // field of the wrong width would shift all that follows it.
  EXPECT_EQ(f.Lineas[0].size(), 328 + 1400);
  // One of the two blanks around the dropped character goes with it, leaving a single blank
  // between the words. The 11 characters that remain are padded with 19 blanks to fill the 30 of
  // the field.
  EXPECT_EQ(f.Lineas[0].mid(328 + 18, 30), QStringLiteral("MUÑOZ HIJOS").leftJustified(30));
  EXPECT_FALSE(Bytes(f.Lineas).contains('?'));
}

struct TCasoNombre {
  const char* Nombre;
  bool Complementaria;
  int Periodo;
  bool Mensual;
  const char* Fichero;
};

class NombreFichero303Casos : public ::testing::TestWithParam<TCasoNombre> {};

// A supplementary return puts a C before 303. A quarter is written as its digit and T, and a month
// as two digits, so 2 gives 2T and month 3 gives 03.
TEST_P(NombreFichero303Casos, ElNombreSigueAlPeriodoYAlTipo) {
  const TCasoNombre& k = GetParam();
  EXPECT_EQ(NombreFichero303(QStringLiteral("EMP1"), k.Complementaria, 2015, k.Periodo, k.Mensual),
            QString::fromLatin1(k.Fichero));
}

INSTANTIATE_TEST_SUITE_P(Casos, NombreFichero303Casos,
                         ::testing::Values(TCasoNombre{"Trimestral", false, 2, false, "EMP1_303_2015_2T.303"},
                                           TCasoNombre{"MensualComplementaria", true, 3, true, "EMP1_C303_2015_03.303"},
                                           TCasoNombre{"Diciembre", false, 12, true, "EMP1_303_2015_12.303"}),
                         [](const ::testing::TestParamInfo<TCasoNombre>& i) { return std::string(i.param.Nombre); });

// Here the period comes before the year, with neither padding nor a T: 2 stays 2 and 11 stays 11.
// The name has no way to tell a quarter from a month.
TEST(SalidaModelo303, ElNombreDelFicheroNRCLlevaElPeriodoSinCeros) {
  EXPECT_EQ(NombreFicheroNRC303(QStringLiteral("EMP1"), 2, 2015), QStringLiteral("NRC303_EMP1_2_2015.TXT"));
  EXPECT_EQ(NombreFicheroNRC303(QStringLiteral("EMP1"), 11, 2015), QStringLiteral("NRC303_EMP1_11_2015.TXT"));
}

// Company type 4 is split at the first comma: later commas stay in the second part, and the blank
// after the first one is removed. Other text, with no comma, goes whole into the first part.
TEST(SalidaModelo303, LaPersonaFisicaSeParteEnLaPrimeraComa) {
  QString razon, nombre;
  PartesNombre303(4, QStringLiteral("Pérez García, María, hija"), razon, nombre);
  EXPECT_EQ(razon, QStringLiteral("Pérez García"));
  EXPECT_EQ(nombre, QStringLiteral("María, hija"));
  // Type 1 keeps its comma. The variables are reused on purpose of the check below: nombre still
  // holds the previous result, so it ends up empty just if the call clears it.
  PartesNombre303(1, QStringLiteral("Muñoz & Hijos, S.L."), razon, nombre);
  EXPECT_EQ(razon, QStringLiteral("Muñoz & Hijos, S.L."));
  EXPECT_TRUE(nombre.isEmpty());
  PartesNombre303(4, QStringLiteral("Sin coma"), razon, nombre);
  EXPECT_EQ(razon, QStringLiteral("Sin coma"));
  EXPECT_TRUE(nombre.isEmpty());
}

struct TCasoNRC {
  const char* Nombre;
  int FormaPago;
  const char* NRC;
  double AIngresar;
  bool Lleva;
};

class FicheroNRC303 : public ::testing::TestWithParam<TCasoNRC> {};

// Three conditions must hold together: payment form 2, an NRC that is not blank, and an amount to
// pay that is not zero once taken to cents.
TEST_P(FicheroNRC303, SoloCargoEnCuentaConNRCEImporte) {
  const TCasoNRC& k = GetParam();
  TDatosFichero303 d = Trabajado();
  d.FormaPago = k.FormaPago;
  d.NRC = QString::fromLatin1(k.NRC);
  d.Casillas.AIngresar = k.AIngresar;
  EXPECT_EQ(LlevaFicheroNRC303(d), k.Lleva);
}

// Each refused case breaks one condition of the first. An amount of 0.004 is above zero but comes
// to 0.00 at two decimals, and an NRC of two blanks counts as none.
INSTANTIATE_TEST_SUITE_P(Casos, FicheroNRC303,
                         ::testing::Values(TCasoNRC{"CargoConNRC", 2, "A1B2C3D4E5F6G7H8I9J0K1", 157.60, true},
                                           TCasoNRC{"NadaQuePagar", 2, "A1B2C3D4E5F6G7H8I9J0K1", 0, false},
                                           TCasoNRC{"MedioCentimo", 2, "A1B2C3D4E5F6G7H8I9J0K1", 0.004, false},
                                           TCasoNRC{"SinNRC", 2, "  ", 157.60, false},
                                           TCasoNRC{"Efectivo", 1, "A1B2C3D4E5F6G7H8I9J0K1", 157.60, false},
                                           TCasoNRC{"Domiciliacion", 3, "A1B2C3D4E5F6G7H8I9J0K1", 157.60, false}),
                         [](const ::testing::TestParamInfo<TCasoNRC>& i) { return std::string(i.param.Nombre); });

TEST(SalidaModelo303, LaLineaNRCEsLaDorada) {
  TDatosFichero303 d = Trabajado();
  d.FormaPago = 2;
  d.NRC = QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1");
  d.Casillas.AIngresar = 157.60;
  // The payment-code line has its own record and its own file, beside the return's but under
  // another name, built from the same data.
  const RegistroModeloNRC r = RegistroNRC303(d);
  EXPECT_EQ(r.RutaFichero, QStringLiteral("/tmp/aeat/"));
  EXPECT_EQ(r.NombreFichero, QStringLiteral("NRC303_EMP1_2_2015.TXT"));
  QStringList rechazos;
  const QString linea = ConstruirLineaNRC(r, rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // The line is encoded and closed with CR LF by hand, the same treatment Bytes gives the lines of
  // the return.
  EXPECT_EQ(DiferenciaConDorado(CodificarTexto(linea, TCodigoPagina::Iso88591) + "\r\n",
                                LeerDorado(QStringLiteral("NRC303-2015-2T-EMP1.rec")), {{&DisenoNRC()}}),
            QString());
}

// The second argument chooses between months and quarters. Period 5 is Mayo as a month but has no
// name as a quarter, and numbers out of range give an empty text instead of failing.
TEST(SalidaModelo303, ElPeriodoDelResumen) {
  EXPECT_EQ(PeriodoResumen303(1, false), QStringLiteral("Primer trimestre"));
  EXPECT_EQ(PeriodoResumen303(4, false), QStringLiteral("Cuarto trimestre"));
  EXPECT_EQ(PeriodoResumen303(5, false), QString());
  EXPECT_EQ(PeriodoResumen303(5, true), QStringLiteral("Mayo"));
  EXPECT_EQ(PeriodoResumen303(13, true), QString());
  EXPECT_EQ(TituloResumen303(2015), QStringLiteral("Resumen declaraciones modelo 303 ejercicio 2015"));
}

// ---- On the engines ----

class SalidaModelo303Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    tablas_catalogo::ColumnasInstaladas(440);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(440),
                                                        tablas_catalogo::ColumnasInstaladas(440), false))
      e->Conexion()->Ejecutar(s);
  }
  // The company goes first, before the shared parameters and periods are reset for the next test.
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  // Stores a return of 2015 with no days stamped. Entries in Mas are inserted last, so they
  // replace a default with the same key: passing FECFIC overrides its 0.
  void Modelo(int Per, int Tipo, double Imping, const QVariantMap& Mas = {}) {
    QVariantMap m{{"ANO", 2015}, {"PER", Per}, {"TIPDEC", Tipo}, {"IMPING", Imping}, {"FECLIS", 0}, {"FECFIC", 0}};
    for (auto i = Mas.begin(); i != Mas.end(); ++i) m.insert(i.key(), i.value());
    e->Insertar(440, m);
  }
  // Looks the row up by period and type without comparing the year, so it suits tests whose rows
  // all belong to one year. A missing row gives an empty map, whose days read as 0.
  QVariantMap Fila(int Per, int Tipo) {
    for (const QVariantMap& f : e->Filas(440, QStringLiteral("ANO,PER,TIPDEC")))
      if (f.value("PER").toInt() == Per && f.value("TIPDEC").toInt() == Tipo) return f;
    return {};
  }
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(SalidaModelo303Motores, ElDiaSeAnotaSoloEnLaDeclaracionDeLaClave) {
  // Two returns for the same period, differing in type, so a stamp that ignored the type would
  // reach both.
  Modelo(2, 1, 0);
  Modelo(2, 2, 0);
  // The kind of output chooses the column: sdFichero writes FECFIC and sdListado writes FECLIS,
  // each leaving the other as it was.
  AnotarSalida303(2015, 2, 1, sdFichero, 20150715);
  AnotarSalida303(2015, 2, 1, sdListado, 20150716);
  EXPECT_EQ(Fila(2, 1).value("FECFIC").toInt(), 20150715);
  EXPECT_EQ(Fila(2, 1).value("FECLIS").toInt(), 20150716);
  EXPECT_EQ(Fila(2, 2).value("FECFIC").toInt(), 0);
  // Stamping day 0 takes the mark away again, and the listing day beside it must survive.
  AnotarSalida303(2015, 2, 1, sdFichero, 0);
  EXPECT_EQ(Fila(2, 1).value("FECFIC").toInt(), 0);
  EXPECT_EQ(Fila(2, 1).value("FECLIS").toInt(), 20150716);
  AnotarSalida303(2015, 2, 2, sdListado, 20150717);
  // Clears the stamps of the supplementary return; the ordinary one of the same period keeps its
  // listing day.
  BorrarSalidas303(2015, 2, 2);
  EXPECT_EQ(Fila(2, 2).value("FECLIS").toInt(), 0);
  EXPECT_EQ(Fila(2, 1).value("FECLIS").toInt(), 20150716);
}

TEST_P(SalidaModelo303Motores, ElResumenVaPorPeriodoYTipoConSusTextos) {
  // Written out of order on purpose of the sort: 2/2, 1/1, 2/1 as period and type must come back
  // as 1/1, 2/1, 2/2, with Linea numbering the sorted rows from 1.
  Modelo(2, 2, 50.25, {{"FECFIC", 20150716}});
  Modelo(1, 1, 100.10, {{"FECLIS", 20150420}});
  Modelo(2, 1, 0);
  // A return of another year with the same period and type as one of 2015; a summary that did not
  // filter by year would have four rows.
  e->Insertar(440, {{"ANO", 2014}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 5}});
  const QList<TFilaResumen303> f = FilasResumen303(2015, false);
  ASSERT_EQ(f.size(), 3);
  EXPECT_EQ(f[0].Linea, 1);
  EXPECT_EQ(f[0].Periodo, QStringLiteral("Primer trimestre"));
  EXPECT_EQ(f[0].NombreTipo, QStringLiteral("Ordinaria"));
  EXPECT_DOUBLE_EQ(f[0].AIngresar, 100.10);
  EXPECT_EQ(f[0].FechaListado, 20150420);
  EXPECT_EQ(f[1].Periodo, QStringLiteral("Segundo trimestre"));
  EXPECT_EQ(f[1].TipoDeclaracion, 1);
  EXPECT_EQ(f[2].Linea, 3);
  EXPECT_EQ(f[2].TipoDeclaracion, 2);
  EXPECT_EQ(f[2].NombreTipo, QStringLiteral("Complementaria"));
  EXPECT_EQ(f[2].FechaFichero, 20150716);
  EXPECT_TRUE(FilasResumen303(2016, false).isEmpty());
}

// A company on the monthly refund alone files its VAT monthly: its months
// are named like those of any monthly filer.
TEST_P(SalidaModelo303Motores, LaDevolucionMensualNombraLosMeses) {
  Modelo(5, 1, 0);
  Modelo(12, 1, 0);
  // The arguments false and true must count as a monthly filer. If they did not, periods 5 and 12
  // would be taken as quarters and have no name.
  const QList<TFilaResumen303> f = FilasResumen303(2015, DeclaranteMensualIVA(false, true));
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0].Periodo, QStringLiteral("Mayo"));
  EXPECT_EQ(f[1].Periodo, QStringLiteral("Diciembre"));
}

TEST_P(SalidaModelo303Motores, ElBorradorLeeLoGrabado) {
  // Each numbered column goes to the element with the same number: CAS71 to box 71, MAR3 to mark
  // 3, TEX1, CLA1 and EPI1 to the first activity. CAS72 is not written, so its box must read as 0.
  Modelo(2, 2, 157.60,
         {{"CAS1", 1300}, {"CAS71", 157.60}, {"CAS88", 3}, {"CAS50", 9}, {"MAR3", "*"}, {"MAR4", ""},
          {"TEX1", "Comercio"}, {"CLA1", "A"}, {"EPI1", "6151"}, {"IMPDEV", 0}, {"IMPCOM", 0},
          {"SINACT", ""}, {"MODPAG", 2}, {"JUS", "3030000000001"}, {"FECCON", 20150301}});
  RegistroBorrador303_2014 r;
  // The stored return is of type 2, so asking for type 1 of the same period finds nothing and
  // returns false.
  ASSERT_FALSE(LeerBorrador303(2015, 2, 1, false, "B12345674", "Muñoz & Hijos, S.L.", "21000418450200051332", r));
  ASSERT_TRUE(LeerBorrador303(2015, 2, 2, false, "B12345674", "Muñoz & Hijos, S.L.", "21000418450200051332", r));
  EXPECT_EQ(r.Ano, 2015);
  EXPECT_EQ(r.Periodo, 2);
  EXPECT_DOUBLE_EQ(r.Casillas[1], 1300);
  EXPECT_DOUBLE_EQ(r.Casillas[71], 157.60);
  EXPECT_DOUBLE_EQ(r.Casillas[88], 3);
  EXPECT_DOUBLE_EQ(r.Casillas[50], 9);
  EXPECT_DOUBLE_EQ(r.Casillas[72], 0);
  // An asterisk in the column is a set mark and an empty text an unset one.
  EXPECT_TRUE(r.Marcas[3]);
  EXPECT_FALSE(r.Marcas[4]);
  EXPECT_EQ(r.Actividades[1], QStringLiteral("Comercio"));
  EXPECT_EQ(r.Claves[1], QStringLiteral("A"));
  EXPECT_EQ(r.EpigrafesAc[1], QStringLiteral("6151"));
  EXPECT_DOUBLE_EQ(r.AIngresar, 157.60);
  EXPECT_EQ(r.FormaPago, 2);
  // Follows from the declaration type: 2 is the supplementary return.
  EXPECT_TRUE(r.Complementaria);
  EXPECT_EQ(r.Justificante, QStringLiteral("3030000000001"));
  EXPECT_EQ(r.FechaConcurso, 20150301);
  // The draft shows the IBAN in groups of four separated by blanks, while the agency file holds it
  // unbroken.
  EXPECT_EQ(r.IBAN, QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  EXPECT_EQ(r.ModoImpresion, miPDF);
}

// Runs each engine test once on the local engine and once on Firebird, with the engine's name in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Motores, SalidaModelo303Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
