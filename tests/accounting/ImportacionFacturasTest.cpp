// The import of issued invoices from a fixed-position file: dates and
// amounts as the file gives them, and a file of ten invoices posted to the
// entries and VAT breakdowns worked out from it by hand, to the cent; a
// line that cannot be read stops the import after the lines before it, and
// an invoice the posting refuses is listed while the others are posted.

#include <QLocale>

#include "ContabilizacionPrueba.h"
#include "accounting/ImportacionFacturas.h"
#include "data/Tablas.h"

namespace {

using namespace contabilizacion_prueba;

TEST(FechaImportacion, PorLongitud) {
  const struct {
    const char* texto;
    int fecha;
  } casos[] = {
      {"311230", 20301231},     {"311231", 19311231},     {"010100", 20000101}, {"31122015", 20151231},
      {"31/12/2015", 20151231}, {"31-12-2015", 20151231}, {"3112015", 0},       {"", 0},
      {"31 12 2015", 20151231}, {"3112201 ", 0},          {"310215", 0},        {"  1230", 0},
  };
  for (const auto& c : casos) EXPECT_EQ(FechaImportacion(QString::fromLatin1(c.texto)), c.fecha) << c.texto;
}

TEST(ImporteImportacion, ConElSeparadorDelDiseno) {
  const struct {
    const char* texto;
    const char* separador;
    double importe;
  } casos[] = {
      {"1234,56", ",", 1234.56}, {"1.234,56", ",", 0.0}, {"  -12,5 ", ",", -12.5}, {"1234.56", ".", 1234.56},
      {"1234,56", ".", 0.0},     {"", ",", 0.0},         {"abc", ",", 0.0},       {"21", ",", 21.0},
  };
  // The program's own format is Spanish; the layout's separator rules alone.
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(ImporteImportacion(QString::fromLatin1(c.texto), QString::fromLatin1(c.separador)), c.importe)
        << c.texto << " " << c.separador;
  QLocale::setDefault(antes);
}

TEST(LineasFichero, FinesDeLineaYCodigoDePagina) {
  EXPECT_EQ(LineasFichero("a\r\nb\r\n"), (QStringList{"a", "b"}));
  EXPECT_EQ(LineasFichero("a\nb"), (QStringList{"a", "b"}));
  // An extra line break at the end is an empty last line.
  EXPECT_EQ(LineasFichero("a\r\nb\r\n\r\n"), (QStringList{"a", "b", ""}));
  EXPECT_EQ(LineasFichero("Pe\xF1" "a"), (QStringList{QStringLiteral("Peña")}));
  EXPECT_TRUE(LineasFichero("").isEmpty());
}

TEST(CortarCampo, PosicionesIncluidas) {
  EXPECT_EQ(CortarCampo(QStringLiteral("ABCDEFG"), {2, 4}), QStringLiteral("BCD"));
  EXPECT_EQ(CortarCampo(QStringLiteral("ABC"), {2, 6}), QStringLiteral("BC"));
  EXPECT_EQ(CortarCampo(QStringLiteral("ABC"), {5, 6}), QString());
  EXPECT_EQ(CortarCampo(QStringLiteral("ABC"), {0, 2}), QString());
}

// The layout of the test files: date 1-8, invoice 9-16, customer 17-25,
// name 26-45, base 1 46-55, rate 1 56-60, VAT 1 61-70, base 2 71-80,
// rate 2 81-85, VAT 2 86-95, total 96-105 (only in the layout that names it).
class ImportacionFacturas : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    for (const QString& s : SentenciasCrearTablaFichero(GetParam(), Tabla(58), tablas_catalogo::ColumnasInstaladas(58), false))
      bd->Conexion()->Ejecutar(s);
    Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 3, 3, 10.0, "472000010", "477000010"});
    CargarCuentasIVA(true);
    Insertar(67, {"COD", "SER", "TIP", "DEF", "CTA"}, {1, "FE", 1, "*", "700000000"});
    Insertar(67, {"COD", "SER", "TIP", "DEF", "CTA"}, {2, "FR", 2, "*", "600000000"});
    Insertar(415, {"COD", "NOM", "NIF", "GRU", "SUB", "CTA", "TIP"},
             {"430000001", "Distribuciones Norte, S.L.", "B12345674", 4, 43, 430, 1});
    Diseno.Fecha = {1, 8};
    Diseno.Factura = {9, 16};
    Diseno.Cuenta = {17, 25};
    Diseno.Nombre = {26, 45};
    Diseno.Base1 = {46, 55};
    Diseno.Porcentaje1 = {56, 60};
    Diseno.Cuota1 = {61, 70};
    Diseno.Base2 = {71, 80};
    Diseno.Porcentaje2 = {81, 85};
    Diseno.Cuota2 = {86, 95};
    Diseno.Separador = QStringLiteral(",");
  }
  static QString Ancho(const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' '), true); }
  static QString Linea(const char* fecha, const char* factura, const char* cuenta, const char* nombre, const char* b1,
                       const char* p1, const char* c1, const char* b2 = "", const char* p2 = "", const char* c2 = "",
                       const char* total = "") {
    return Ancho(QString::fromLatin1(fecha), 8) + Ancho(QString::fromLatin1(factura), 8) +
           Ancho(QString::fromLatin1(cuenta), 9) + Ancho(QString::fromUtf8(nombre), 20) +
           Ancho(QString::fromLatin1(b1), 10) + Ancho(QString::fromLatin1(p1), 5) + Ancho(QString::fromLatin1(c1), 10) +
           Ancho(QString::fromLatin1(b2), 10) + Ancho(QString::fromLatin1(p2), 5) + Ancho(QString::fromLatin1(c2), 10) +
           Ancho(QString::fromLatin1(total), 10);
  }
  TResultadoImportacion Importar(const QStringList& lineas) {
    return ImportarFacturas(lineas, Diseno, LeerDefectosImportacion());
  }
  TDisenoImportacion Diseno;
};

TEST_P(ImportacionFacturas, DiezFacturasConSusAsientosYDesgloses) {
  const QStringList fichero{
      Linea("02012015", "A-1", "430000001", "", "100,00", "21", "21,00"),
      Linea("15012015", "A-2", "430000002", "Talleres Ruiz", "250,50", "21", "52,61"),
      Linea("03022015", "A-3", "430000003", "Café Sol", "80", "10", "8"),
      Linea("10022015", "A-4", "430000001", "", "1000,00", "21", "210,00", "200,00", "10", "20,00"),
      Linea("28022015", "A-5", "430000002", "Talleres Ruiz", "33,33", "21", "7,00"),
      Linea("31032015", "A-6", "430000003", "Café Sol", "0,99", "21", "0,21"),
      Linea("01042015", "A-7", "430000001", "", "12345,67", "21", "2592,59"),
      Linea("15042015", "A-8", "430000002", "Talleres Ruiz", "45,45", "10", "4,55", "10,00", "21", "2,10"),
      Linea("30042015", "A-9", "430000003", "Café Sol", "-50,00", "21", "-10,50"),
      Linea("05052015", "A-10", "430000001", "", "600", "21", "126"),
  };
  const TResultadoImportacion r = Importar(fichero);
  EXPECT_TRUE(r.Error1.isEmpty()) << r.Error1.toStdString() << " " << r.Error2.toStdString();
  EXPECT_TRUE(r.Rechazadas.isEmpty());
  EXPECT_EQ(r.Contabilizadas, 10);
  EXPECT_EQ(r.Lineas, 10);

  // Header of each invoice: document, date, number, bases, VAT and total, in cents.
  const QList<QVariantList> cabeceras =
      Filas(6, "SER,COD,FEC,FAC,BIVA1,PIVA1,CIVA1,BIVA2,PIVA2,CIVA2,TOTFAC", "COD");
  ASSERT_EQ(cabeceras.size(), 10);
  const struct {
    int fecha;
    const char* factura;
    qint64 b1, p1, c1, b2, p2, c2, total;
  } esperado[] = {
      {20150102, "A-1", 10000, 2100, 2100, 0, 0, 0, 12100},
      {20150115, "A-2", 25050, 2100, 5261, 0, 0, 0, 30311},
      {20150203, "A-3", 8000, 1000, 800, 0, 0, 0, 8800},
      {20150210, "A-4", 100000, 2100, 21000, 20000, 1000, 2000, 143000},
      {20150228, "A-5", 3333, 2100, 700, 0, 0, 0, 4033},
      {20150331, "A-6", 99, 2100, 21, 0, 0, 0, 120},
      {20150401, "A-7", 1234567, 2100, 259259, 0, 0, 0, 1493826},
      {20150415, "A-8", 4545, 1000, 455, 1000, 2100, 210, 6210},
      {20150430, "A-9", -5000, 2100, -1050, 0, 0, 0, -6050},
      {20150505, "A-10", 60000, 2100, 12600, 0, 0, 0, 72600},
  };
  for (int i = 0; i < 10; ++i) {
    const QVariantList& c = cabeceras[i];
    const auto& e = esperado[i];
    EXPECT_EQ(c[0].toString().trimmed(), QStringLiteral("FE")) << i;
    EXPECT_EQ(c[1].toInt(), i + 1);
    EXPECT_EQ(c[2].toInt(), e.fecha) << i;
    EXPECT_EQ(c[3].toString().trimmed(), QString::fromLatin1(e.factura));
    EXPECT_EQ((QList<qint64>{Centimos(c[4]), Centimos(c[5]), Centimos(c[6]), Centimos(c[7]), Centimos(c[8]),
                             Centimos(c[9]), Centimos(c[10])}),
              (QList<qint64>{e.b1, e.p1, e.c1, e.b2, e.p2, e.c2, e.total}))
        << e.factura;
  }
  ComprobarCuadre();
  // Invoice 4: income of both bases, VAT at 21 and 10 %, the customer's total
  // (the file gives no concept, and the series no description).
  const QString d;
  EXPECT_EQ(Lineas(QStringLiteral("FE"), 4), (QStringList{"1 700000000 " + d + " 430000001 H 120000",
                                                          "2 477000021 " + d + " 430000001 H 21000",
                                                          "3 477000010 " + d + " 430000001 H 2000",
                                                          "4 430000001 " + d + " 700000000 D 143000"}));
  // The customer's name from the chart when the file gives none; the file's
  // name for a new customer.
  EXPECT_EQ(Filas(415, "NOM", "COD").value(1).value(0).toString().trimmed(), QStringLiteral("Talleres Ruiz"));
  EXPECT_EQ(Filas(415, "NOM", "COD").value(2).value(0).toString().trimmed(), QStringLiteral("Café Sol"));
}

TEST_P(ImportacionFacturas, ElTotalDelFicheroSeContabilizaTalCual) {
  Diseno.Total = {96, 105};
  const TResultadoImportacion r = Importar({Linea("02012015", "B-1", "430000001", "", "100,00", "21", "21,00", "",
                                                  "", "", "121,01")});
  EXPECT_EQ(r.Contabilizadas, 1);
  EXPECT_EQ(Centimos(Filas(6, "TOTFAC", "COD").value(0).value(0)), 12101);
  EXPECT_EQ(Lineas(QStringLiteral("FE"), 1).value(2), QStringLiteral("3 430000001  700000000 D 12101"));
}

// The date field's width decides how it is read: six characters as ddmmyy,
// ten with separators.
TEST_P(ImportacionFacturas, LaFechaSeLeePorElAnchoDelCampo) {
  Diseno.Fecha = {1, 6};
  EXPECT_EQ(Importar({Linea("150115", "G-1", "430000001", "", "10", "21", "2,10")}).Contabilizadas, 1);
  Diseno.Fecha = {1, 10};
  Diseno.Factura = {11, 16};
  const QString diez = QStringLiteral("15-04-2015") + Linea("", "G-2", "430000001", "", "10", "21", "2,10").mid(10);
  EXPECT_EQ(Importar({diez}).Contabilizadas, 1);
  const QList<QVariantList> fechas = Filas(6, "FEC", "COD");
  ASSERT_EQ(fechas.size(), 2);
  EXPECT_EQ(fechas[0][0].toInt(), 20150115);
  EXPECT_EQ(fechas[1][0].toInt(), 20150415);
}

TEST_P(ImportacionFacturas, UnaLineaIlegibleDetieneLaImportacion) {
  const QStringList fichero{Linea("02012015", "C-1", "430000001", "", "100,00", "21", "21,00"),
                            Linea("0301201", "C-2", "430000001", "", "100,00", "21", "21,00"),
                            Linea("04012015", "C-3", "430000001", "", "100,00", "21", "21,00")};
  // The date as cut is "0301201 " (8 characters, not a date).
  const TResultadoImportacion r = Importar(fichero);
  EXPECT_EQ(r.Error1, QStringLiteral("Error al recoger la fecha de Factura"));
  EXPECT_EQ(r.Error2, QStringLiteral("Linea: 2"));
  EXPECT_EQ(r.Contabilizadas, 1);
  EXPECT_EQ(Cuenta(6), 1);
}

TEST_P(ImportacionFacturas, UnaUltimaLineaVaciaSeSenalaTrasContabilizarLasDemas) {
  const QByteArray fichero = (Linea("02012015", "D-1", "430000001", "", "100,00", "21", "21,00") + "\r\n" +
                              Linea("03012015", "D-2", "430000001", "", "50,00", "21", "10,50") + "\r\n\r\n")
                                 .toLatin1();
  const TResultadoImportacion r = Importar(LineasFichero(fichero));
  EXPECT_EQ(r.Contabilizadas, 2);
  EXPECT_EQ(r.Error1, QStringLiteral("Error al recoger la fecha de Factura"));
  EXPECT_EQ(r.Error2, QStringLiteral("Linea: 3"));
}

TEST_P(ImportacionFacturas, SinPosicionesDeFecha) {
  Diseno.Fecha = {};
  const TResultadoImportacion r = Importar({Linea("02012015", "E-1", "430000001", "", "1", "21", "0,21")});
  EXPECT_EQ(r.Error1, QStringLiteral("Se debe indicar las posiciones de la Fecha"));
  EXPECT_EQ(r.Error2, QStringLiteral("Linea: 1"));
  EXPECT_EQ(Cuenta(6), 0);
}

TEST_P(ImportacionFacturas, LasRechazadasSeListanYLaImportacionSigue) {
  // 2014 is closed.
  const QStringList fichero{Linea("02012015", "F-1", "430000001", "", "100,00", "21", "21,00"),
                            Linea("15122014", "F-2", "430000001", "", "100,00", "21", "21,00"),
                            Linea("03012015", "F-3", "430000001", "", "100,00", "21", "21,00")};
  const TResultadoImportacion r = Importar(fichero);
  EXPECT_TRUE(r.Error1.isEmpty());
  EXPECT_EQ(r.Contabilizadas, 2);
  ASSERT_EQ(r.Rechazadas.size(), 1);
  EXPECT_EQ(r.Rechazadas[0].Linea, 2);
  EXPECT_EQ(r.Rechazadas[0].Factura, QStringLiteral("F-2"));
  EXPECT_EQ(r.Rechazadas[0].Incidencia, QString::fromUtf8(kPeriodoCerrado));
  EXPECT_EQ(TextoRechazadas(r.Rechazadas),
            QStringLiteral("No se ha contabilizado 1 factura del fichero:\nLinea: 2  Factura: F-2  ") +
                QString::fromUtf8(kPeriodoCerrado));
  EXPECT_EQ(Cuenta(6), 2);
}

TEST_P(ImportacionFacturas, DisenoYDefectosDeLaEmpresa) {
  TDisenoImportacion leido;
  EXPECT_FALSE(LeerDisenoImportacion(leido));
  Insertar(58, {"COD", "FFEC1", "FFEC2", "FTOT1", "FTOT2", "DIR", "FIC", "SEP"}, {1, 1, 8, 96, 105, "/datos", "FAC.TXT", "."});
  ASSERT_TRUE(LeerDisenoImportacion(leido));
  EXPECT_EQ(leido.Fecha.Desde, 1);
  EXPECT_EQ(leido.Fecha.Hasta, 8);
  EXPECT_EQ(leido.Total.Hasta, 105);
  EXPECT_FALSE(leido.Serie.Dado());
  EXPECT_EQ(leido.Directorio, QStringLiteral("/datos"));
  EXPECT_EQ(leido.Fichero, QStringLiteral("FAC.TXT"));
  EXPECT_EQ(leido.Separador, QStringLiteral("."));
  const TDefectosImportacion d = LeerDefectosImportacion();
  EXPECT_EQ(d.SerieEmitidas, QStringLiteral("FE"));
  EXPECT_EQ(d.CuentaEmitidas, QStringLiteral("700000000"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportacionFacturas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
