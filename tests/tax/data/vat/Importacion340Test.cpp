// The Modelo 340 import: records read in each book's layout and checked
// (record type, the period's dates, the refused keys, mandatory fields and
// conversions), accepted lines numbered around rejected ones with RECEQU
// from the surcharge, text lines of ";"-terminated fields, the cells of a
// workbook as the sheet shows them, and Windows-1252 text files.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"
#include "tax/data/vat/Importacion340.h"

namespace {

// Gives each test an application on a temporary root, working in euros, and short helpers to build
// records and read the results.
class Importacion340 : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    a->Moneda = MoEuros;
  }
  // Builds a record as if read from a text file, with the number of fields of its book: 19 for
  // book 1, 20 for book 3 and 16 for 2 and 4. Fields that the text lacks come out empty, so cases
  // may stop early.
  static TRegistroImportado340 R(int Linea, const char* Texto, int Libro = 1) {
    return {Linea, CamposLineaTexto340(QString::fromUtf8(Texto), Libro == 3 ? 20 : Libro == 1 ? 19 : 16)};
  }
  // Puts one incident per line, number first, so a single comparison checks the texts, their order
  // and that there are no more.
  static std::string Incidencias(const TResultadoImportacion340& r) {
    QStringList l;
    for (const TIncidencia340& i : r.Incidencias) l << QStringLiteral("%1 %2").arg(i.Linea).arg(i.Descripcion);
    return l.join(QLatin1Char('\n')).toStdString();
  }
  // Finds the cell by column name. A row or column that does not exist gives an invalid QVariant
  // instead of a crash, so a wrong name shows up as an empty or zero value.
  static QVariant Valor(const TResultadoImportacion340& r, int Fila, const char* Columna) {
    return r.Lineas.Filas.value(Fila).value(r.Lineas.Columnas.indexOf(QLatin1String(Columna)));
  }
  // Declared before the application, so it is destroyed after it and the folder outlives its user.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

// The second record has the wrong type for book 1 and takes no number: F-3, third in the input, is
// stored with NUM 2. Year 2014 and period 3 come from the call and are repeated in each row.
// Amounts use a decimal comma, so "378,6" is read as 378.6.
TEST_F(Importacion340, LasLineasAceptadasSeNumeranAlrededorDeLaRechazada) {
  const TResultadoImportacion340 r = ImportarRegistros340(
      1, 2014, 1, 3,
      {R(1, "1;B26636894;CLIENTE UNO;ES;1;F-1;20140310;20140310;1;1000,00;21;210;1210;;;;;;;"),
       R(2, "2;B26636894;CLIENTE UNO;ES;1;F-2;20140311;20140311;1;1;21;0,21;1,21;;;;;;;"),
       R(3, "1;B26636894;CLIENTE UNO;ES;1;F-3;20140312;20140312;1;300;21;63;378,6;;;;5,2;15,6;S;")},
      false);
  EXPECT_EQ(Incidencias(r), "2 tipo de registro incorrecto");
  // Stops here if a row is missing, as the checks below read both.
  ASSERT_EQ(r.Lineas.Filas.size(), 2);
  EXPECT_EQ(r.Lineas.Columnas.join(',').toStdString(),
            "ANO,TIPDEC,PER,NUM,NIF,NOM,PAI,CLAIDE,NUMFAC,FECEXP,FECOPE,CLAVE,BIVA,PIVA,CIVA,TOTFAC,ACUNUM,PRINUM,"
            "ULTNUM,PREC,CREC,RECEQU");
  EXPECT_EQ(Valor(r, 0, "NUM").toInt(), 1);
  EXPECT_EQ(Valor(r, 1, "NUM").toInt(), 2);
  EXPECT_EQ(Valor(r, 1, "NUMFAC").toString(), "F-3");
  EXPECT_EQ(Valor(r, 0, "BIVA").toDouble(), 1000.0);
  EXPECT_EQ(Valor(r, 1, "TOTFAC").toDouble(), 378.6);
  // RECEQU follows the surcharge amount, not column 19.
  EXPECT_EQ(Valor(r, 0, "RECEQU").toString(), "");
  // The third record has a surcharge of 15,6 (5,2 % of 300), which gives "*"; the "S" in its last
  // field is not what is stored.
  EXPECT_EQ(Valor(r, 1, "RECEQU").toString(), "*");
  EXPECT_EQ(Valor(r, 0, "ANO").toInt(), 2014);
  EXPECT_EQ(Valor(r, 0, "PER").toInt(), 3);
}

// A line with the incidents expected from it; an empty text means that the line is accepted.
struct CasoRechazo {
  const char* nombre;
  int Libro;
  const char* Linea;
  const char* Incidencias;
};
class Rechazos340 : public Importacion340, public ::testing::WithParamInterface<CasoRechazo> {};
// One record per case, with line number 7 so that it can be told apart in the messages. An
// incident and an accepted row exclude each other: with any incident there must be no row.
TEST_P(Rechazos340, ElMensajeDeCadaComprobacion) {
  const CasoRechazo& c = GetParam();
  const TResultadoImportacion340 r = ImportarRegistros340(c.Libro, 2014, 1, 3, {R(7, c.Linea, c.Libro)}, false);
  EXPECT_EQ(Incidencias(r), c.Incidencias);
  EXPECT_EQ(r.Lineas.Filas.size(), std::string(c.Incidencias).empty() ? 1 : 0);
}
// The refused keys depend on the book: 24 is refused in issued and accepted in received, 21 the
// reverse. A date is cut to eight characters before converting, so "05/03/2014" fails as
// "05/03/20" and then also counts as missing. An empty operation date gives two incidents,
// mandatory and out of period. Investment goods from January pass in March, so that book is not
// held to the month.
INSTANTIATE_TEST_SUITE_P(
    Casos, Rechazos340,
    ::testing::Values(
        CasoRechazo{"UnoDeAbrilFueraDeMarzo", 1, "1;B1;N;ES;1;F;20140401;20140401;1;1;21;0;1;", "7 movimiento fuera del periodo"},
        CasoRechazo{"ExpedidaClave24", 1, "1;B1;N;ES;1;F;20140301;20140301;24;1;21;0;1;",
                    "7 clave de operación: No incluir en el Modelo 340"},
        CasoRechazo{"RecibidaClave21", 2, "2;B1;N;ES;1;F;20140301;20140301;21;1;21;0;1;",
                    "7 clave de operación: 21.\tW. Operaciones sujetas Impuestos Ceuta Melilla"},
        CasoRechazo{"RecibidaClave24", 2, "2;B1;N;ES;1;F;20140301;20140301;24;1;21;0;1;", ""},
        CasoRechazo{"ExpedidaClave21", 1, "1;B1;N;ES;1;F;20140301;20140301;21;1;21;0;1;", ""},
        CasoRechazo{"FaltanNIFYNombre", 1, "1;;;ES;1;F;20140301;20140301;1;1;21;0;1;",
                    "7 campo NIF: obligatorio\n7 campo Nombre: obligatorio"},
        CasoRechazo{"UnaFechaQueNoEsEntero", 1, "1;B1;N;ES;1;F;05/03/2014;20140301;1;1;21;0;1;",
                    "7 campo Fecha de expedición: no ha sido posible convertir a entero el número 05/03/20\n"
                    "7 campo Fecha de expedición: obligatorio"},
        CasoRechazo{"UnaBaseQueNoEsNumero", 1, "1;B1;N;ES;1;F;20140301;20140301;1;mil;21;0;1;",
                    "7 campo Base imponible: no ha sido posible convertir a real el número mil"},
        CasoRechazo{"IntraSinFechaDeOperacion", 3, "3;FR1;N;FR;2;F;20140301;;1;1;0;0;1;",
                    "7 campo Fecha de operación: obligatorio\n7 movimiento fuera del periodo"},
        CasoRechazo{"BienDeInversionDeEneroEnMarzo", 4, "4;B1;N;ES;F;20140110;20140110;8;1;21;0;1;80;20140201;E;B;",
                    ""},
        CasoRechazo{"BienSinFechaDeInicio", 4, "4;B1;N;ES;F;20140110;20140110;8;1;21;0;1;80;;E;B;",
                    "7 campo Fecha de inicio de utilización: obligatorio"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A field counts only if a ";" closes it: the last piece of this text has none and is dropped, and
// the remaining 16 fields are filled with empty strings.
TEST_F(Importacion340, UnaLineaDeTresCamposLeeElRestoVacio) {
  const QStringList c = CamposLineaTexto340(QStringLiteral("1;B26636894;CLIENTE;sin punto y coma"), 19);
  // Checked before indexing, because reading past the end of the list is not allowed.
  ASSERT_EQ(c.size(), 19);
  EXPECT_EQ(c[0], "1");
  EXPECT_EQ(c[1], "B26636894");
  EXPECT_EQ(c[2], "CLIENTE");
  for (int i = 3; i < 19; ++i) EXPECT_EQ(c[i], "") << i;
  // The missing dates are reported one by one, and the empty operation date then fails the period
  // check too.
  const TResultadoImportacion340 r = ImportarRegistros340(1, 2014, 1, 3, {{4, c}}, false);
  EXPECT_EQ(Incidencias(r),
            "4 campo Fecha de expedición: obligatorio\n4 campo Fecha de operación: obligatorio\n"
            "4 movimiento fuera del periodo");
}

// The last argument says whether the fields come from cells: with true " B1 " is stored as "B1",
// with false its spaces are kept.
TEST_F(Importacion340, LasCeldasSeRecortanYLosCamposDeTextoNo) {
  TRegistroImportado340 reg = R(1, "1; B1 ;N;ES;1;F;20140301;20140301;1;1;21;0;1;");
  const TResultadoImportacion340 hoja = ImportarRegistros340(1, 2014, 1, 3, {reg}, true);
  const TResultadoImportacion340 texto = ImportarRegistros340(1, 2014, 1, 3, {reg}, false);
  EXPECT_EQ(Valor(hoja, 0, "NIF").toString(), "B1");
  EXPECT_EQ(Valor(texto, 0, "NIF").toString(), " B1 ");
  // A field longer than its width is cut.
  reg.Campos[3] = QStringLiteral("ESP");
  EXPECT_EQ(Valor(ImportarRegistros340(1, 2014, 1, 3, {reg}, false), 0, "PAI").toString(), "ES");
}

// The callback runs after each record and stops the import by returning true. It does so on the
// second call, when that record is already in, so two rows remain and the third is not read.
TEST_F(Importacion340, CancelarTerminaTrasElRegistroEnCurso) {
  int vistos = 0;
  const TResultadoImportacion340 r = ImportarRegistros340(
      1, 2014, 1, 3,
      {R(1, "1;B1;N;ES;1;F;20140301;20140301;1;1;21;0;1;"), R(2, "1;B2;N;ES;1;F;20140301;20140301;1;1;21;0;1;"),
       R(3, "1;B3;N;ES;1;F;20140301;20140301;1;1;21;0;1;")},
      false, [&vistos](int) { return ++vistos == 2; });
  EXPECT_TRUE(r.Cancelado);
  EXPECT_EQ(r.Lineas.Filas.size(), 2);
}

TEST_F(Importacion340, LasCeldasDeUnaHojaComoSeVen) {
  THojaXlsx h;
  h.Nombre = QStringLiteral("Expedidas");
  // Adds a cell by row and column, both counted from 1. Cells not added here do not exist in the
  // sheet, which is how blanks are tested.
  auto celda = [&h](int f, int c, const char* v, bool numero, const char* formato = "General") {
    TCeldaXlsx x;
    x.Valor = QString::fromLatin1(v);
    x.EsNumero = numero;
    x.Formato = QString::fromLatin1(formato);
    h.Celdas.insert({f, c}, x);
  };
  celda(2, 1, "1", true);
  celda(2, 2, "B26636894", false);
  // A date is stored in the sheet as a number of days: 41703 is 5 March 2014, and only the format
  // turns it into one. Without a date format it would read as a plain number, like the 20140310
  // below.
  celda(2, 7, "41703", true, "dd/mm/yyyy");
  celda(2, 10, "1210.5", true);
  celda(2, 8, "20140310", true);
  EXPECT_EQ(TextoCelda340(h, 2, 7), "05/03/2014");
  // Written with a decimal comma, the form in which the importer reads amounts.
  EXPECT_EQ(TextoCelda340(h, 2, 10), "1210,5");
  EXPECT_EQ(TextoCelda340(h, 2, 8), "20140310");
  EXPECT_EQ(TextoCelda340(h, 9, 9), "");
  // Reads rows 2 to 3 for book 1, both included. Row 3 has no cells and still gives a record, so
  // two are expected.
  const QList<TRegistroImportado340> regs = RegistrosHoja340(h, 1, 2, 3);
  ASSERT_EQ(regs.size(), 2);
  EXPECT_EQ(regs[0].Linea, 2);
  EXPECT_EQ(regs[0].Campos.size(), 19);
  // The date cell is cut to eight characters and gives two incidents.
  const TResultadoImportacion340 r = ImportarRegistros340(1, 2014, 1, 3, regs.mid(0, 1), true);
  EXPECT_EQ(Incidencias(r),
            "2 campo Nombre: obligatorio\n"
            "2 campo Fecha de expedición: no ha sido posible convertir a entero el número 05/03/20\n"
            "2 campo Fecha de expedición: obligatorio");
  // A range that starts after its end gives no records.
  EXPECT_TRUE(RegistrosHoja340(h, 1, 5, 4).isEmpty());
}

TEST_F(Importacion340, ElFicheroDeTextoEnWindows1252) {
  QTemporaryDir d;
  const QString ruta = d.filePath(QStringLiteral("recibidas.txt"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The bytes D1 and DA are Ñ and Ú in Windows-1252. The literal is split after \xD1 because the A
  // and D of "AND" are hexadecimal digits and would be taken as part of the escape.
  f.write("2;A11111119;SUMINISTROS \xD1" "AND\xDA;ES;1;R-1;20140305;20140305;1;100;21;21;121;;;;\r\n"
          "2;A11111119;OTRO;ES;1;R-2;20140306;20140306;21;100;21;21;121;;;;\r\n");
  // Closed before reading, so that the buffered text is on disk when LeerTexto340 opens the file.
  f.close();
  QList<TRegistroImportado340> regs;
  ASSERT_TRUE(LeerTexto340(ruta, 2, regs));
  ASSERT_EQ(regs.size(), 2);
  EXPECT_EQ(regs[0].Campos.size(), 16);
  EXPECT_EQ(regs[0].Campos[2], QStringLiteral("SUMINISTROS ÑANDÚ"));
  const TResultadoImportacion340 r = ImportarRegistros340(2, 2014, 1, 3, regs, false);
  ASSERT_EQ(r.Lineas.Filas.size(), 1);
  // Lines of the file are counted from 1, so the second one, with the key 21 refused in received
  // invoices, is reported as 2.
  EXPECT_EQ(Incidencias(r), "2 clave de operación: 21.\tW. Operaciones sujetas Impuestos Ceuta Melilla");
  // A file that does not exist is told by the result, not by an empty list.
  EXPECT_FALSE(LeerTexto340(d.filePath(QStringLiteral("no.txt")), 2, regs));
}

// Takes the book and the column counted from 1. Book 2 has 16 columns, so asking for the 17th
// gives an empty label.
TEST_F(Importacion340, LasEtiquetasDeLasColumnas) {
  EXPECT_EQ(EtiquetaCampo340(1, 19), "Tiene recargo de equivalencia");
  EXPECT_EQ(EtiquetaCampo340(3, 20), "Descripción de los bienes");
  EXPECT_EQ(EtiquetaCampo340(4, 14), "Fecha de inicio de utilización");
  EXPECT_EQ(EtiquetaCampo340(2, 17), "");
}

}  // namespace
