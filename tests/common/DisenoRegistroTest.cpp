// Records built from design tables: every field form, values that do not
// fit, and the file written through the one output routine.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "support/DiscoLleno.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "common/DisenoRegistro.h"
#include "common/FicheroAgencia.h"

namespace {

// Source record for the fields under test. A null texto, not merely an empty one, makes leer()
// hand over numero; otherwise the text wins and the number is ignored.
struct TValorPrueba {
  QString texto;
  double numero = 0.0;
};

// Builds the reader passed to the field constructors. The record reaches it as an untyped pointer,
// so the cast holds only while ConstruirLinea is given a TValorPrueba, as these tests do.
TLectorCampo leer() {
  return [](const void* r) {
    const auto& v = *static_cast<const TValorPrueba*>(r);
    return v.texto.isNull() ? TValorCampo(v.numero) : TValorCampo(v.texto);
  };
}

// One row of the table: a field, the value it reads and the bytes it must write. nombre becomes
// part of the test's name, so GoogleTest needs it unique in the suite and made of letters and
// digits.
struct TCasoForma {
  const char* nombre;
  TCampoDiseno campo;
  TValorPrueba valor;
  QByteArray esperado;  // ISO-8859-1
};

// Wraps one field in a design exactly as long as that field. The fields given to it start at
// position 1, so the built line is the field's own output with nothing before or after it.
TDiseno disenoDe(const TCampoDiseno& campo) {
  TDiseno d;
  d.Nombre = QStringLiteral("registro de prueba");
  d.Longitud = campo.Ancho;
  d.Campos = {campo};
  return d;
}

class FormaCampo : public testing::TestWithParam<TCasoForma> {};

TEST_P(FormaCampo, EscribeElValorConSuForma) {
  const TCasoForma& caso = GetParam();
  QStringList rechazos;
  // ConstruirLinea reports values that do not fit through rechazos rather than by its return
  // value, so an accepted value must leave that list empty.
  const QString linea = ConstruirLinea(disenoDe(caso.campo), caso.valor, rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // The comparison is made after encoding because the agency's widths count bytes: an Ñ must come
  // out as the single byte D1, not as the two bytes of UTF-8.
  EXPECT_EQ(CodificarTexto(linea, TCodigoPagina::Iso88591), caso.esperado);
}

// The two counts are whole digits and decimals, and no separator is written: importe(11, 2) takes
// 13 columns and turns 1234.5 into 0000000123450.
TCampoDiseno importe(int a, int d) { return CampoImporte(1, a, d, QStringLiteral("importe"), leer()); }
// The null QString is what selects the number in leer(); an empty but non-null text would be read
// as text.
TValorPrueba num(double v) { return {QString(), v}; }
// The literals are taken as UTF-8, so accented, Polish and Greek letters reach the field as real
// characters.
TValorPrueba txt(const char* v) { return {QString::fromUtf8(v), 0.0}; }

// Amounts are scaled by their decimals and rounded half away from zero: 0.005 gives one cent. The
// sign is settled after rounding, so -0.004 writes zeros without N. N uses a column of the
// declared width: with CampoImporteSigno(1, 10, 2, ...), -5 fills 12 columns as N00000000500.
// CampoDecimales cuts instead of rounding: 0.123456 with five decimals is 012345. Dates are read
// as yyyymmdd numbers, 20140305 becoming 05032014, and 0 stands for no date. Texts are cut or
// padded with blanks on the right.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormaCampo,
    testing::Values(
        TCasoForma{"ImporteNegativo", importe(11, 2), num(-1234.5), "N000000123450"},
        TCasoForma{"ImportePositivo", importe(11, 2), num(1234.5), "0000000123450"},
        TCasoForma{"ImporteCero", importe(11, 2), num(0), "0000000000000"},
        TCasoForma{"NegativoQueRedondeaACero", importe(11, 2), num(-0.004), "0000000000000"},
        TCasoForma{"MedioCentimoLejosDelCero", importe(15, 2), num(0.005), "00000000000000001"},
        TCasoForma{"ImporteDeDosEnteros", importe(2, 2), num(10.5), "1050"},
        TCasoForma{"SignoBlancoNegativo",
                   CampoImporteSigno(1, 14, 2, QLatin1Char(' '), QStringLiteral("importe"), leer()), num(-1234.5),
                   "N000000000123450"},
        TCasoForma{"SignoCeroPositivo",
                   CampoImporteSigno(1, 10, 2, QLatin1Char('0'), QStringLiteral("importe"), leer()), num(1234.56),
                   "000000123456"},
        TCasoForma{"SignoCeroNegativo",
                   CampoImporteSigno(1, 10, 2, QLatin1Char('0'), QStringLiteral("importe"), leer()), num(-5),
                   "N00000000500"},
        TCasoForma{"SignoConNegativoQueRedondeaACero",
                   CampoImporteSigno(1, 10, 2, QLatin1Char('0'), QStringLiteral("importe"), leer()), num(-0.004),
                   "000000000000"},
        TCasoForma{"PorcentajeEntero", CampoPorcentaje(1, QStringLiteral("tipo"), leer()), num(21), "02100"},
        TCasoForma{"PorcentajeConDecimales", CampoPorcentaje(1, QStringLiteral("tipo"), leer()), num(10.5), "01050"},
        TCasoForma{"DecimalesCortados", CampoDecimales(1, 1, 5, QStringLiteral("índice"), leer()), num(0.123456),
                   "012345"},
        TCasoForma{"Entero", CampoEntero(1, 5, QStringLiteral("código"), leer()), num(9600), "09600"},
        TCasoForma{"TextoTipo7SinBlancosDobles", CampoTexto(1, 20, QStringLiteral("nombre"), 7, leer()),
                   txt("  Juan   Perez  Garcia "), "JUAN PEREZ GARCIA   "},
        TCasoForma{"NIFDeDiezCaracteresCortado", CampoTexto(1, 9, QStringLiteral("NIF"), 2, leer()),
                   txt("B123456749"), "B12345674"},
        TCasoForma{"AcentosPlegadosEneConservada", CampoTexto(1, 20, QStringLiteral("nombre"), 7, leer()),
                   txt("Peña Ibáñez, José"), "PE\xD1" "A IBA\xD1" "EZ, JOSE   "},
        TCasoForma{"LetrasLatinasPlegadas", CampoTexto(1, 40, QStringLiteral("nombre"), 16, leer()),
                   txt("Łódzkie Zakłady Włókiennicze Sp. z o.o."), "LODZKIE ZAKLADY WLOKIENNICZE SP. Z O.O. "},
        // What the kind drops that is no letter (€) is left out, as ever.
        TCasoForma{"SignoNoLetraOmitido", CampoTexto(1, 12, QStringLiteral("nombre"), 16, leer()),
                   txt("Ærø 5€ ApS"), "AERO 5 APS  "},
        TCasoForma{"FechaDeFirma", CampoFechaFirma(1, QStringLiteral("fecha"), leer()), num(20130420),
                   "20ABRIL     2013"},
        TCasoForma{"FechaDiaMesAno", CampoFechaDMA(1, QStringLiteral("fecha"), leer()), num(20140305), "05032014"},
        TCasoForma{"FechaVacia", CampoFechaDMA(1, QStringLiteral("fecha"), leer()), num(0), "00000000"},
        TCasoForma{"ValorEnBlanco", CampoTexto(1, 6, QStringLiteral("cuenta"), 3,
                                               [](const void*) { return TValorCampo::Blancos(); }),
                   num(0), "      "},
        TCasoForma{"Literal", CampoLiteral(1, QStringLiteral("<T30301>")), num(0), "<T30301>"}),
    [](const testing::TestParamInfo<TCasoForma>& info) { return std::string(info.param.nombre); });

// Like TCasoForma but with no expected bytes: for a refused value the tests fix the message and
// the width of the line, not what the line holds.
struct TCasoRechazo {
  const char* nombre;
  TCampoDiseno campo;
  TValorPrueba valor;
};

class RechazoCampo : public testing::TestWithParam<TCasoRechazo> {};

// A value that does not fit refuses the record, naming the field and the
// record, instead of lengthening it or cutting its digits.
TEST_P(RechazoCampo, NombraElCampoYElRegistro) {
  const TCasoRechazo& caso = GetParam();
  // The field is still alone in the record; only the name changes, to one that can be recognised
  // inside the message.
  TDiseno d = disenoDe(caso.campo);
  d.Nombre = QStringLiteral("Modelo 999 página 01");
  QStringList rechazos;
  const QString linea = ConstruirLinea(d, caso.valor, rechazos);
  // This must be an ASSERT: the next checks read rechazos[0], which does not exist if nothing was
  // refused.
  ASSERT_EQ(rechazos.size(), 1);
  EXPECT_TRUE(rechazos[0].contains(caso.campo.Contenido)) << rechazos[0].toStdString();
  EXPECT_TRUE(rechazos[0].contains(QStringLiteral("Modelo 999 página 01"))) << rechazos[0].toStdString();
  // A refused value still yields a line of the full width, so a bad field cannot shift whatever
  // would follow it in the record.
  EXPECT_EQ(linea.size(), caso.campo.Ancho);
}

// Each value misses by little. 100000000000 has twelve whole digits for eleven places. -999 with
// two decimals needs 99900 plus N, six characters in five columns. 1000 as a percentage becomes
// 100000, six digits in five. A mark must match its width exactly, so 10T is refused in two
// columns rather than cut. The euro sign has no ISO-8859-1 code, and of "5€" kind 6 keeps nothing,
// which would leave the name blank.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoCampo,
    testing::Values(
        TCasoRechazo{"ImporteDemasiadoLargo", CampoImporte(1, 11, 2, QStringLiteral("casilla 1"), leer()),
                     num(100000000000.00)},
        TCasoRechazo{"NegativoSinSitioParaElSigno", CampoImporte(1, 3, 2, QStringLiteral("casilla 2"), leer()),
                     num(-999)},
        TCasoRechazo{"EnteroDemasiadoLargo", CampoEntero(1, 4, QStringLiteral("ejercicio"), leer()), num(20135)},
        TCasoRechazo{"EnteroNegativo", CampoEntero(1, 4, QStringLiteral("ejercicio"), leer()), num(-1)},
        TCasoRechazo{"PorcentajeDeMil", CampoPorcentaje(1, QStringLiteral("tipo"), leer()), num(1000)},
        TCasoRechazo{"CaracterFueraDeLaPagina", CampoMarca(1, 1, QStringLiteral("indicador"), leer()),
                     txt("\u20AC")},
        TCasoRechazo{"MarcaDeOtroAncho", CampoMarca(1, 2, QStringLiteral("periodo"), leer()), txt("10T")},
        TCasoRechazo{"LetraSinCabida", CampoTexto(1, 20, QStringLiteral("nombre"), 16, leer()),
                     txt("Σοφία Papadopoulou")},
        TCasoRechazo{"NombreQueQuedaEnBlanco", CampoTexto(1, 10, QStringLiteral("nombre"), 6, leer()), txt("5€")}),
    [](const testing::TestParamInfo<TCasoRechazo>& info) { return std::string(info.param.nombre); });

// A name is never written short of a letter without a word: the refusal
// names the letters the kind cannot write even as plain letters.
TEST(DisenoRegistro, UnNombreQuePierdeLetrasLasNombra) {
  // The name of the design starts with "de" because the message puts it straight after "del
  // registro".
  TDiseno d = disenoDe(CampoTexto(1, 30, QStringLiteral("nombre del operador"), 16, leer()));
  d.Nombre = QStringLiteral("de operador del modelo 349");
  QStringList rechazos;
  // Ł, ó and ź have plain equivalents and are not reported. The Greek letters have none; the final
  // Σ was already listed, so the message shows it once.
  ConstruirLinea(d, txt("Σοφία Łódź Σ"), rechazos);
  EXPECT_EQ(rechazos, QStringList{QStringLiteral("El campo nombre del operador del registro de operador del modelo 349 "
                                                 "tiene letras que no se pueden escribir en el fichero: Σοφία")});
  rechazos.clear();
  // The new field is also 30 wide, so the length that disenoDe() set still matches the record.
  d.Campos = {CampoTexto(1, 30, QStringLiteral("nombre"), 6, leer())};
  // Nothing lost here is a letter, so the first message does not apply. The refusal comes from a
  // value that had content and ends up blank.
  ConstruirLinea(d, txt("1€ 2"), rechazos);
  EXPECT_EQ(rechazos, QStringList{QStringLiteral("El campo nombre del registro de operador del modelo 349 queda en "
                                                 "blanco: sus caracteres no se pueden escribir en el fichero")});
  // A blank name and a code that keeps no letters refuse nothing.
  rechazos.clear();
  ConstruirLinea(d, txt("   "), rechazos);
  d.Campos = {CampoTexto(1, 30, QStringLiteral("código postal"), 3, leer())};
  ConstruirLinea(d, txt("E-28001 Łódź"), rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
}

TEST(DisenoRegistro, ComprobarDisenoVeHuecosLongitudYEtiquetas) {
  TDiseno d;
  d.Nombre = QStringLiteral("prueba");
  d.Longitud = 20;
  // The opening tag covers 1 to 3, the blanks 5 to 8 and the closing tag 9 to 12. That leaves
  // position 4 uncovered and the record eight short of its 20.
  d.Campos = {CampoLiteral(1, QStringLiteral("<A>")), CampoBlancos(5, 4), CampoLiteral(9, QStringLiteral("</A>"))};
  // Etiquetas states where each tag must be, apart from the fields themselves: the closing tag is
  // expected at 10 but its field starts at 9, the third fault.
  d.Etiquetas = {{1, QStringLiteral("<A>")}, {10, QStringLiteral("</A>")}};
  const QStringList faltas = ComprobarDiseno(d);
  // The gap at 4, the length not reached, the closing tag elsewhere.
  ASSERT_EQ(faltas.size(), 3) << faltas.join('\n').toStdString();
  // Now each field starts where the one before it ends: 1 to 3, 4 to 8, 9 to 12 and 13 to 20,
  // which reaches Longitud exactly.
  d.Campos = {CampoLiteral(1, QStringLiteral("<A>")), CampoBlancos(4, 5), CampoLiteral(9, QStringLiteral("</A>")),
              CampoBlancos(13, 8)};
  d.Etiquetas = {{1, QStringLiteral("<A>")}, {9, QStringLiteral("</A>")}};
  EXPECT_TRUE(ComprobarDiseno(d).isEmpty()) << ComprobarDiseno(d).join('\n').toStdString();
  EXPECT_EQ(d.CampoEnPosicion(9)->Literal, QStringLiteral("</A>"));
  // Position 21 lies past the end of the record. The answer is a null pointer, so callers must
  // test it before using the field.
  EXPECT_EQ(d.CampoEnPosicion(21), nullptr);
}

// Gives each test its own temporary folder, an empty message list and, once it ends, the default
// file factory again.
class FicheroAgencia : public testing::Test {
 protected:
  // The recorded messages outlive a test. Without this, one left by an earlier test would break
  // the exact comparisons below.
  void SetUp() override { Mensajes().Limpiar(); }
  // An empty function takes away the factory a test installed. GoogleTest runs TearDown after a
  // failed ASSERT too, so a failing device never reaches the next test.
  void TearDown() override { EstablecerFabricaFicheroAgencia({}); }
  QTemporaryDir carpeta;
};

TEST_F(FicheroAgencia, EscribeLatin1ConCRLFTrasCadaLinea) {
  // With the last argument false, the final line also gets its CR LF; the next test passes true
  // and the file ends right after its last character.
  ASSERT_TRUE(EscribirFicheroAgencia(carpeta.path(), QStringLiteral("M.303"),
                                     {QStringLiteral("PEÑA"), QStringLiteral("B")}, TCodigoPagina::Iso88591, false));
  QFile f(carpeta.filePath(QStringLiteral("M.303")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The literal is split after \xD1 because a hexadecimal escape takes every hex digit that
  // follows, and the A would become part of it.
  EXPECT_EQ(f.readAll(), QByteArray("PE\xD1" "A\r\nB\r\n"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(FicheroAgencia, SinSaltoFinalLaUltimaLineaNoLoLleva) {
  ASSERT_TRUE(EscribirFicheroAgencia(carpeta.path(), QStringLiteral("M.115"),
                                     {QStringLiteral("A"), QStringLiteral("B")}, TCodigoPagina::Iso88591, true));
  QFile f(carpeta.filePath(QStringLiteral("M.115")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("A\r\nB"));
}

// A destination that must be refused. An empty subcarpeta means the temporary folder itself, so
// that case turns on the file name alone.
struct TCasoAcceso {
  const char* nombre;
  const char* subcarpeta;  // below the temporary folder
  const char* fichero;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, next to the one FicheroAgencia already has.
class AccesoFallido : public FicheroAgencia, public testing::WithParamInterface<TCasoAcceso> {};

TEST_P(AccesoFallido, AvisaYNoDejaFichero) {
  const TCasoAcceso& caso = GetParam();
  const QString ruta = carpeta.filePath(QString::fromUtf8(caso.subcarpeta));
  EXPECT_FALSE(EscribirFicheroAgencia(ruta, QString::fromUtf8(caso.fichero), {QStringLiteral("A")},
                                      TCodigoPagina::Iso88591, false));
  // Nothing follows the bar here, unlike a failure while writing, where the message goes on to
  // name the file.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha producido un error en el acceso a la ruta|"}));
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("fuera.txt"))));
}

// The missing folder is not created on the fly, and a file name that carries a folder part or is
// empty is rejected even though the folder exists.
INSTANTIATE_TEST_SUITE_P(Casos, AccesoFallido,
                         testing::Values(TCasoAcceso{"CarpetaInexistente", "no/existe", "M.303"},
                                         TCasoAcceso{"NombreConCarpeta", "", "../fuera.txt"},
                                         TCasoAcceso{"NombreVacio", "", ""}),
                         [](const testing::TestParamInfo<TCasoAcceso>& info) { return std::string(info.param.nombre); });

TEST_F(FicheroAgencia, UnDispositivoQueFallaNoDejaFicheroNiPisaElAnterior) {
  const QString fichero = carpeta.filePath(QStringLiteral("M.303"));
  {
    // The inner block closes this file, and so flushes it, before the routine under test works on
    // the same path.
    QFile anterior(fichero);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("ANTERIOR\r\n");
  }
  // The factory is what EscribirFicheroAgencia uses to get its output device, so a failing one can
  // be put in without touching the disk. TearDown removes it.
  EstablecerFabricaFicheroAgencia([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 5); });
  EXPECT_FALSE(EscribirFicheroAgencia(carpeta.path(), QStringLiteral("M.303"), {QString(40, QLatin1Char('X'))},
                                      TCodigoPagina::Iso88591, false));
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  // Only the start of the message is compared; whatever comes after the path is left open.
  EXPECT_TRUE(Mensajes().Textos()[0].startsWith(QStringLiteral("Se ha producido un error en el acceso a la ruta|"
                                                                "No se puede grabar el fichero ") + fichero))
      << Mensajes().Textos()[0].toStdString();
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("ANTERIOR\r\n"));
  // The old file must be the only one in the folder, so a half-written temporary file would be
  // noticed too.
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files).size(), 1);
}

// On a full disk, a complete agency file replaced by a shorter or a longer
// one: the failure is told with the file's name and the old file stays
// byte for byte, nothing beside it.
class FicheroAgenciaDiscoLleno : public testing::TestWithParam<int> {
 protected:
  // Only the messages need resetting: this suite installs no factory and each test makes its own
  // TDiscoLleno.
  void SetUp() override { Mensajes().Limpiar(); }
};

TEST_P(FicheroAgenciaDiscoLleno, ConservaElFicheroAnterior) {
  TDiscoLleno disco;
  ASSERT_TRUE(disco.Valido());
  const QByteArray anterior = QByteArray(1098, 'A') + "\r\n";
  // The old file has to be made before Llenar(), while there is still room for its 1100 bytes.
  ASSERT_TRUE(disco.Crear(QStringLiteral("M.303"), anterior));
  disco.Llenar();
  // Lines of 98 characters and CR LF: GetParam() bytes in all.
  const QStringList lineas(GetParam() / 100, QString(98, QLatin1Char('N')));
  // Even 100 bytes over a file of 1100 must fail: the old content may not be given up to make room
  // for the new.
  EXPECT_FALSE(EscribirFicheroAgencia(disco.Carpeta(), QStringLiteral("M.303"), lineas, TCodigoPagina::Iso88591, false));
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos()[0].startsWith(QStringLiteral("Se ha producido un error en el acceso a la ruta|"
                                                                "No se puede grabar el fichero ") +
                                                 disco.Ruta(QStringLiteral("M.303"))))
      << Mensajes().Textos()[0].toStdString();
  EXPECT_EQ(disco.Bytes(QStringLiteral("M.303")), anterior);
  EXPECT_EQ(disco.Ficheros(), QStringList{QStringLiteral("M.303")});
}

// The sizes give 1, 50 and 2000 lines, one file shorter than the old one and two longer. The tests
// are named De100, De5000 and De200000.
INSTANTIATE_TEST_SUITE_P(Tamanos, FicheroAgenciaDiscoLleno, testing::Values(100, 5000, 200000),
                         [](const auto& i) { return "De" + std::to_string(i.param); });

}  // namespace
