// The batch files of one model and period over the client companies of the
// adviser's installation (EMP1 quarterly, EMP2 monthly, EMP3 on paper, EMP4
// withdrawn, EMP1B without database): which stored returns each document
// kind takes, the payment-code check, the Modelo 111 batch line equal to
// the line-mode line of its record with its payment-code line and both
// files rewritten, that line byte for byte the one the single-company
// fill gives the same return, the Modelo 130 partner's line from the
// columns file 198 has, a missing return listed rather than dropped, and
// Modelos 115 and 123 from 2015 refused before anything is written.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "accounting/ParametrosEmpresa.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/batch/DeclaracionesLote.h"
#include "tax/data/withholding/Modelo110.h"
#include "tax/data/withholding/SalidaRetenciones.h"

namespace {

// A file that can't be opened gives an empty array, the same as an empty file. Splitting that by
// line end gives one piece, so the size checks below fail instead of reading beyond the list.
QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Kind, model, amount to pay, mode, code, refund, and whether it is taken.
struct CasoEnLote {
  // Modelo is the real model number here (111, 303), while the fixture's helpers take a position
  // in the model list.
  int Tipo, Modelo;
  double Importe;
  int Modo;
  const char* NRC;
  double Devolucion;
  bool Toma;
};

TEST(DeclaracionesLoteReglas, CadaTipoDeDocumentoTomaLasSuyas) {
  // Kind 1 wants an amount, mode 2 and a code; kind 2 an amount and mode 3, with no code needed.
  // Kind 3 takes what leaves nothing to pay: zero, negative or a refund. An amount of 0.004 is
  // refused where 120.00 passes with the same kind and mode, so less than half a cent counts as
  // nothing. Kind 0 takes not even a row that kind 1 accepts.
  const CasoEnLote casos[] = {
      {1, 111, 531.00, 2, "NRC1", 0, true},   {1, 111, 531.00, 2, "", 0, false},
      {1, 111, 531.00, 3, "NRC1", 0, false},  {1, 111, 0.00, 2, "NRC1", 0, false},
      {2, 115, 120.00, 3, "", 0, true},       {2, 115, 120.00, 2, "", 0, false},
      {2, 115, 0.004, 3, "", 0, false},       {3, 123, 0.00, 1, "", 0, true},
      {3, 130, -20.00, 1, "", 0, true},       {3, 130, 20.00, 1, "", 0, false},
      {3, 303, 0.00, 1, "", 250.00, true},    {3, 303, 0.00, 1, "", 0.00, true},
      {3, 303, 900.00, 2, "", 0.00, false},   {0, 111, 531.00, 2, "NRC1", 0, false},
  };
  // The function takes the model before the kind, the reverse of the struct. Both are int, so
  // swapping them would still compile.
  for (const CasoEnLote& c : casos)
    EXPECT_EQ(DeclaracionEnLote(c.Modelo, c.Tipo, c.Importe, c.Modo, QString::fromLatin1(c.NRC), c.Devolucion), c.Toma)
        << c.Tipo << " " << c.Modelo << " " << c.Importe;
}

TEST(DeclaracionesLoteReglas, NombresYComprobacionDelNRC) {
  // The period goes in without padding and the model is the extension. The payment-code file moves
  // the model into the stem, because its own extension is NRC.
  EXPECT_EQ(NombreFicheroLote(111, 2, 2015), "P2_2015.111");
  EXPECT_EQ(NombreFicheroNRCLote(111, 2, 2015), "P2_2015_111.NRC");
  EXPECT_EQ(NombreFicheroLote(303, 12, 2013), "P12_2013.303");
  // The fields are company, partner, tax id, letters, amount and code. Only the middle line lacks
  // its code, so kind 1 answers with the heading and "EMP1. 3", while kind 2 doesn't ask for codes
  // and answers with nothing.
  const QList<TLineaLote> l{{"EMP2", 0, "", "", 10, "N2"}, {"EMP1", 3, "", "", 10, ""}, {"EMP1", 0, "", "", 10, "N1"}};
  EXPECT_EQ(ComprobarNRCLote(l, 1), QStringList({"Falta N.R.C. en la línea", "EMP1. 3"}));
  EXPECT_EQ(ComprobarNRCLote(l, 2), QStringList());
  // Partner 0 stands for the company itself and is left out of the text: "EMP2", not "EMP2. 0".
  EXPECT_EQ(ComprobarNRCLote({{"EMP2", 0, "", "", 10, ""}}, 1), QStringList({"Falta N.R.C. en la línea", "EMP2"}));
  TResultadoLote r;
  r.Fichero = QStringLiteral("/a/P2_2015.111");
  EXPECT_EQ(MensajeFicherosLote(r),
            QStringList({"Se ha generado con éxito el fichero de declaraciones /a/P2_2015.111", QString()}));
  r.FicheroNRC = QStringLiteral("/a/P2_2015_111.NRC");
  EXPECT_EQ(MensajeFicherosLote(r).value(1), "y el fichero de NRC /a/P2_2015_111.NRC");
}

class DeclaracionesLoteTest : public TEmpresasClientesPrueba {
 protected:
  // The clock is fixed after the base set-up, at a date just past the second quarter of 2015 that
  // the tests file.
  void SetUp() override {
    TEmpresasClientesPrueba::SetUp();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  }
  // The fixed date is replaced by a null one, so that it doesn't carry over into later tests of
  // the same process.
  void TearDown() override {
    FijarReloj(QDateTime());
    TEmpresasClientesPrueba::TearDown();
  }
  // Modelo is a position: 1 is the 111, 2 the 115, 3 the 123, 4 the 130 and 5 the 303. The
  // omissions are emptied first, so after a call they belong to that reading alone.
  QList<TLineaLote> Leer(int Modelo, int Tipo, int Ano = 2015, int Periodo = 2) {
    omisiones.clear();
    return LeerDeclaracionesLote(*a, Ano, Periodo, Modelo, Tipo, omisiones);
  }
  // Gives company/partner/amount, as in "EMP1/1/20.00". Two fixed decimals let amounts be compared
  // as text, sign included, without comparing doubles.
  static QStringList Claves(const QList<TLineaLote>& l) {
    QStringList c;
    for (const TLineaLote& x : l)
      c << QStringLiteral("%1/%2/%3").arg(x.Empresa).arg(x.Socio).arg(QString::number(x.Importe, 'f', 2));
    return c;
  }
  // The period is always 2. The folder is passed with its closing slash, and the tests expect the
  // file name straight after it.
  TDatosLote Datos(int Modelo, int Tipo, int Ano = 2015) {
    return TDatosLote{Ano, 2, Modelo, Tipo, salida.path() + QLatin1Char('/')};
  }
  // Stores a partner of EMP1 in file 33 under the key 1/Numero. The name is decoded as UTF-8
  // because it carries accents; read as Latin-1, each accented letter would become two characters.
  void Socio130(int Numero, const char* Nombre, const char* Nif) {
    ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 33, {QStringLiteral("1"), QString::number(Numero)},
                                   {{QStringLiteral("SOCIO"), QStringLiteral("*")},
                                    {QStringLiteral("NOMCOM"), QString::fromUtf8(Nombre)},
                                    {QStringLiteral("NIF"), QString::fromLatin1(Nif)},
                                    {QStringLiteral("LET"), QStringLiteral("PERE")},
                                    {QStringLiteral("CCC"), QStringLiteral("21000418450200051332")}}));
  }
  QList<TOmision> omisiones;
  TTrabajoLocalPrueba trabajo;
  // Each test has its own fixture object and so its own folder, removed with it. The check that
  // nothing was written relies on this.
  QTemporaryDir salida;
};

TEST_P(DeclaracionesLoteTest, LaLecturaPorTipoDeDocumento) {
  const QString e = QStringLiteral("EMP1");
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 199, 2015, 2, 531.00, 2, QStringLiteral("NRC111EMP1")));
  // EMP2 files monthly, so its period 2 is February. It meets the kind 1 conditions, yet a reading
  // of the second quarter must not pick it up.
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP2"), 199, 2015, 2, 80.00, 2, QStringLiteral("NRCEMP2")));
  EXPECT_EQ(Claves(Leer(1, 1)), QStringList({"EMP1/0/531.00"}));
  // The same return is paid by mode 2, and kind 2 takes mode 3.
  EXPECT_EQ(Claves(Leer(1, 2)), QStringList());
  EXPECT_EQ(TextosOmisiones(omisiones), QStringList({"No se ha podido leer la contabilidad EMP1B"}));
  // A refund on the 303 is taken by kind 3 as a negative amount; an amount
  // to pay is not.
  Grabar(e, 409, {QStringLiteral("2015"), QStringLiteral("2")},
         {{QStringLiteral("IMPING"), 0.0}, {QStringLiteral("DEV"), 250.0}, {QStringLiteral("MODPAG"), 1}});
  EXPECT_EQ(Claves(Leer(5, 3)), QStringList({"EMP1/0/-250.00"}));
  Grabar(e, 409, {QStringLiteral("2015"), QStringLiteral("2")},
         {{QStringLiteral("IMPING"), 900.0}, {QStringLiteral("DEV"), 0.0}, {QStringLiteral("MODPAG"), 1}});
  EXPECT_EQ(Claves(Leer(5, 3)), QStringList());
  // The 130 by partner and its PAG column.
  Socio130(1, "Pérez García, María", "25296158E");
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 198, 2015, 2, 20.00, 3, {}, 1));
  const QList<TLineaLote> socios = Leer(4, 2);
  // This must be fatal, since the next lines index the first element.
  ASSERT_EQ(Claves(socios), QStringList({"EMP1/1/20.00"}));
  // The tax id and letters come from the partner's record in file 33, not from the company.
  EXPECT_EQ(socios[0].NIF, "25296158E");
  EXPECT_EQ(socios[0].Letras, "PERE");
}

TEST_P(DeclaracionesLoteTest, El111DeTipo1EsSuLineaYSuNRCYSeReescribe) {
  const QString e = QStringLiteral("EMP1");
  // The first write sets amount, mode and code; the second adds the boxes to the same record. Leer
  // still has to find the first three there afterwards. The boxes agree with the amount: 15% of
  // 3540.00 is 531.00.
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 199, 2015, 2, 531.00, 2, QStringLiteral("1234567890ABCDEF123456")));
  Grabar(e, 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")},
         {{QStringLiteral("CAS1"), 2}, {QStringLiteral("CAS2"), 3540.0}, {QStringLiteral("CAS3"), 531.0},
          {QStringLiteral("CAS28"), 531.0}, {QStringLiteral("FECEMI"), 20150715}});
  const QList<TLineaLote> lineas = Leer(1, 1);
  ASSERT_EQ(lineas.size(), 1);
  // The second round repeats the call with the same list and folder, so a file that was appended
  // to would end up with two lines.
  for (int vez = 0; vez < 2; ++vez) {
    const TResultadoLote r = GenerarFicherosLote(*a, Datos(1, 1), lineas);
    EXPECT_EQ(r.Escritas, 1);
    EXPECT_TRUE(r.Omitidas.isEmpty()) << TextosOmisiones(r.Omitidas).join('\n').toStdString();
    EXPECT_EQ(r.Fichero, salida.path() + QStringLiteral("/P2_2015.111"));
    EXPECT_EQ(r.FicheroNRC, salida.path() + QStringLiteral("/P2_2015_111.NRC"));
  }
  const QList<QByteArray> declaraciones = Bytes(salida.path() + QStringLiteral("/P2_2015.111")).split('\n');
  const QList<QByteArray> nrc = Bytes(salida.path() + QStringLiteral("/P2_2015_111.NRC")).split('\n');
  // One line each (and the empty rest after the last line end), however
  // many times it was generated.
  ASSERT_EQ(declaraciones.size(), 2);
  ASSERT_EQ(nrc.size(), 2);
  EXPECT_TRUE(declaraciones[0].contains("B12345674")) << declaraciones[0].toStdString();
  EXPECT_TRUE(nrc[0].contains("1234567890ABCDEF123456")) << nrc[0].toStdString();
  EXPECT_TRUE(nrc[0].contains("B12345674")) << nrc[0].toStdString();
  // Kind 2 writes no payment-code file.
  const TResultadoLote dos = GenerarFicherosLote(*a, Datos(1, 2), lineas);
  // The list read for kind 1 is used again, so its line does carry a code; the kind alone decides
  // that no such file is made.
  EXPECT_TRUE(dos.FicheroNRC.isEmpty());
  EXPECT_EQ(MensajeFicherosLote(dos).value(1), QString());
}

TEST_P(DeclaracionesLoteTest, LaLineaDelLoteEsLaDeLaEmpresaSolaByteAByte) {
  const QString e = QStringLiteral("EMP1");
  const QString ccc = QStringLiteral("21000418450200051332");
  // These values must match the parameters filled in by hand further down; a change on one side
  // only breaks the byte comparison.
  Grabar(e, 12, {QStringLiteral("1")},
         {{QStringLiteral("NOMEMP"), QStringLiteral("MUÑOZ & HIJOS, S.L.")}, {QStringLiteral("VIAEMP"), QStringLiteral("CL")},
          {QStringLiteral("DOMEMP"), QStringLiteral("Mayor")}, {QStringLiteral("NUMEMP"), QStringLiteral("1")},
          {QStringLiteral("POSEMP"), 28013}, {QStringLiteral("POBEMP"), QStringLiteral("Madrid")},
          {QStringLiteral("PROEMP"), QStringLiteral("Madrid")}, {QStringLiteral("PERCON"), QStringLiteral("Ana Pérez")},
          {QStringLiteral("TELEMP"), QStringLiteral("915551234")}});
  // One row serves both paths, stored for the batch and handed directly to the single fill. CAS28
  // and IMPING are the sum of the two withholdings, 531.00 + 180.00 = 711.00. Mode 2 and the code
  // are needed for kind 1 to take it.
  const TFilaDatos declaracion{{QStringLiteral("CAS1"), 2},          {QStringLiteral("CAS2"), 3540.0},
                               {QStringLiteral("CAS3"), 531.0},      {QStringLiteral("CAS4"), 1},
                               {QStringLiteral("CAS5"), 1200.0},     {QStringLiteral("CAS6"), 180.0},
                               {QStringLiteral("CAS28"), 711.0},     {QStringLiteral("IMPING"), 711.0},
                               {QStringLiteral("MODPAG"), 2},        {QStringLiteral("FECEMI"), 20150715},
                               {QStringLiteral("NRC"), QStringLiteral("1234567890ABCDEF123456")}};
  Grabar(e, 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")}, declaracion);
  const TResultadoLote r = GenerarFicherosLote(*a, Datos(1, 1), Leer(1, 1));
  ASSERT_EQ(r.Escritas, 1) << TextosOmisiones(r.Omitidas).join('\n').toStdString();
  const QByteArray lote = Bytes(r.Fichero);

  // The same return through the single-company fill, with the company's
  // parameters as its own screens hold them.
  TParametrosActual p;
  p.CIF = QStringLiteral("B12345674");
  p.ApellidoFisicas = QStringLiteral("MUÑOZ & HIJOS, S.L.");
  p.NombreFisicas = QStringLiteral(".");
  p.TipodeVia = QStringLiteral("CL");
  p.Domicilio = QStringLiteral("Mayor");
  p.NumeroVia = QStringLiteral("1");
  p.CodigoPostal = 28013;
  p.Poblacion = QStringLiteral("Madrid");
  p.Provincia = QStringLiteral("Madrid");
  p.CCC = ccc;
  p.PersonaContacto = QStringLiteral("Ana Pérez");
  p.Telefono = QStringLiteral("915551234");
  p.LetrasEtiqueta = QStringLiteral("MUNO");
  p.CodigoAdministracion = 28600;
  TDatosSalidaRetenciones s;
  // The key takes the model number 111, not the list position 1 used by Datos and Leer.
  s.Clave = TClaveRetenciones{111, 2015, 2, 1, 0};
  s.Empresa = e;
  s.Declaracion = declaracion;
  RegistroModelo110 sola = RegistroFichero111(s, p);
  // The process type has to be set before generating, as the test needs the result in LineaModelo.
  sola.TipodeProceso = tpLinea;
  GenerarModelo110(sola);
  ASSERT_EQ(sola.NumeroErrores, 0) << sola.Errores[1].toStdString();
  ASSERT_FALSE(sola.LineaModelo.isEmpty());
  // The whole file is compared, so this also proves there is just one line, ended by CR LF.
  // Latin-1 keeps the Ñ of the name as a single byte.
  EXPECT_EQ(lote, sola.LineaModelo.toLatin1() + "\r\n");
  EXPECT_TRUE(lote.contains("B12345674")) << lote.toStdString();
}

TEST_P(DeclaracionesLoteTest, El130DelSocioYUnaDeclaracionQueFaltaSeListan) {
  const QString e = QStringLiteral("EMP1");
  Socio130(1, "Pérez García, María", "25296158E");
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 198, 2015, 2, 20.00, 3, {}, 1));
  // The key has a fourth part, the partner, which the 111 records lack. CAS4 is 20% of CAS3:
  // 100.00 gives 20.00.
  Grabar(e, 198, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")},
         {{QStringLiteral("CAS1"), 1000.0}, {QStringLiteral("CAS3"), 100.0}, {QStringLiteral("CAS4"), 20.0},
          {QStringLiteral("CAS7"), 20.0}, {QStringLiteral("CAS12"), 20.0}, {QStringLiteral("CASI14"), 20.0},
          {QStringLiteral("CASI16"), 20.0}, {QStringLiteral("CAS18"), 20.0}, {QStringLiteral("FEC"), 20150715}});
  QList<TLineaLote> lineas = Leer(4, 2);
  ASSERT_EQ(lineas.size(), 1);
  // EMP2's line whose return is not there.
  lineas.append({QStringLiteral("EMP2"), 1, QStringLiteral("11111111H"), QStringLiteral("OTRO"), 5});
  // The added line was never read from a database, so generating must look up each return itself.
  // The absent one is listed and EMP1's line is still written.
  const TResultadoLote r = GenerarFicherosLote(*a, Datos(4, 2), lineas);
  EXPECT_EQ(r.Escritas, 1);
  EXPECT_EQ(TextosOmisiones(r.Omitidas).size(), 1);
  ASSERT_EQ(r.Omitidas.size(), 1);
  EXPECT_EQ(r.Omitidas[0].Codigo, "EMP2. 1");
  EXPECT_EQ(r.Omitidas[0].Motivo, "EMP2. 1: No existe la declaración del periodo");
  const QByteArray linea = Bytes(r.Fichero).split('\n').value(0);
  EXPECT_TRUE(linea.contains("25296158E")) << linea.toStdString();
  // The stored "Pérez García, María" reaches the file in capitals, without accents or comma.
  EXPECT_TRUE(linea.contains("PEREZ GARCIA")) << linea.toStdString();
  EXPECT_TRUE(r.FicheroNRC.isEmpty());
}

TEST_P(DeclaracionesLoteTest, El115Y123DesdeEl2015SeRechazanSinEscribir) {
  const QString e = QStringLiteral("EMP1");
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 162, 2015, 2, 120.00, 3));
  // Reading still accepts a 2015 return; the refusal belongs to generating.
  const QList<TLineaLote> lineas = Leer(2, 2);
  ASSERT_EQ(lineas.size(), 1);
  // The same line is tried as 115 and as 123. EMP1 has no 123 stored, yet the reason given is the
  // year and not a missing return.
  for (int modelo : {2, 3}) {
    const TResultadoLote r = GenerarFicherosLote(*a, Datos(modelo, 2), lineas);
    EXPECT_EQ(r.Escritas, 0);
    ASSERT_EQ(r.Omitidas.size(), 1);
    EXPECT_EQ(r.Omitidas[0].Motivo, "EMP1: El programa no permite generar modelos de ese ejercicio");
    EXPECT_TRUE(r.Fichero.isEmpty());
  }
  // Not even an empty file may be left behind by the refused runs.
  EXPECT_TRUE(QDir(salida.path()).isEmpty());
}

// The fixture tests run once per database engine; the two rule tests need no database and run
// once.
INSTANTIATE_TEST_SUITE_P(Motores, DeclaracionesLoteTest, ::testing::Values(mbLocal, mbFirebird), NombreMotorClientes);

}  // namespace
