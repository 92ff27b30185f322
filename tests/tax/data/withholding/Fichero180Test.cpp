// The outputs of a saved Modelo 180: the generator of each year, the file
// of 2014 from the stored lines with its line record, the writer's checks
// seen through the output (a yes keeps the file and stamps today, a no
// stamps 0 and leaves no file), and the certificates' boxes by modality,
// on both engines.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/withholding/CertificadosRetenciones.h"
#include "tax/data/withholding/Fichero180.h"
#include "tax/data/withholding/Modelo180.h"

namespace {

// The change of generator falls between 2005 and 2006, so both sides of it are tested. target
// gives a pointer only if the stored callable is exactly a plain function of that signature; a
// lambda wrapped around the same generator would not match.
TEST(Escritor180, ElGeneradorPorEjercicio) {
  using Generador = void (*)(RegistroMaestro180&);
  EXPECT_EQ(*EscritorModelo180(2005).Generar.target<Generador>(), &GenerarModelo180_2003);
  EXPECT_EQ(*EscritorModelo180(2006).Generar.target<Generador>(), &GenerarModelo180);
  EXPECT_EQ(*EscritorModelo180(2014).Generar.target<Generador>(), &GenerarModelo180);
  EXPECT_EQ(NombreFichero180(2014, QStringLiteral("EMP1")), "180_2014_EMP1.180");
}

// The paying company for the certificate test, which needs no database. The tests with a database
// set the same details through ParametrosActual instead.
TEmpresaActual Empresa() {
  TEmpresaActual e;
  e.NIF = QStringLiteral("B12345674");
  e.Nombre = QStringLiteral("MUÑOZ & HIJOS, S.L.");
  e.TipoVia = QStringLiteral("CL");
  e.NombreVia = QStringLiteral("Mayor");
  e.NumeroVia = QStringLiteral("1");
  e.Poblacion = QStringLiteral("Madrid");
  e.Provincia = QStringLiteral("Madrid");
  e.CodigoPostal = 28013;
  e.Telefono = QStringLiteral("915551234");
  e.AdminHacienda = 28600;
  e.NombreRepresentante = QStringLiteral("Ana Pérez");
  return e;
}

// The certificate's boxes: a line of modality 0 (none chosen) goes to the
// cash boxes, as the agency's file treats it; only 2 is in kind.
TEST(Certificado180, LaModalidadEligeLasCasillas) {
  // Each case fills one pair of boxes and expects 0 in the other. The amounts agree with a rate of
  // 21 %: 9600 x 0.21 = 2016.
  const struct {
    int Modalidad;
    double Dinerario, Retenciones, EnEspecie, ACuenta;
  } casos[] = {{1, 9600, 2016, 0, 0}, {0, 9600, 2016, 0, 0}, {2, 0, 0, 9600, 2016}};
  for (const auto& c : casos) {
    RegistroCertificadoRetenciones180 r;
    // The line is passed as a map keyed by column name, as a stored row would be, so the boxes can
    // be tested without a table.
    PrepararCertificado180(r,
                           {{"NIF", "J99216582"}, {"NOM", "ALQUILERES SOL SL"}, {"MOD", c.Modalidad}, {"BAS", 9600.0},
                            {"RET", 2016.0}},
                           2014, 20150120, Empresa());
    EXPECT_DOUBLE_EQ(r.Dinerario, c.Dinerario) << c.Modalidad;
    EXPECT_DOUBLE_EQ(r.Retenciones, c.Retenciones) << c.Modalidad;
    EXPECT_DOUBLE_EQ(r.EnEspecie, c.EnEspecie) << c.Modalidad;
    EXPECT_DOUBLE_EQ(r.ACuenta, c.ACuenta) << c.Modalidad;
    // The two tax ids come from different places: the recipient's from the line and the payer's
    // from the company.
    EXPECT_EQ(r.NIFPer, "J99216582");
    EXPECT_EQ(r.NIFPag, "B12345674");
    EXPECT_EQ(r.Fecha180, 20150120);
    EXPECT_EQ(r.Administracion, 28600);
    EXPECT_EQ(r.Representante, "Ana Pérez");
  }
}

class Fichero180Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // The scripted messages and the desktop are shared between tests, so what an earlier one left
    // has to go before anything is counted.
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    e->App().BDatos = QStringLiteral("EMP1");
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    // A reference to the shared parameters, not a copy: what is set here is what the code under
    // test reads, and it lasts until TearDown resets it.
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUÑOZ & HIJOS, S.L.");
    p.CodigoAdministracion = 28600;
    p.TipodeVia = QStringLiteral("CL");
    p.Domicilio = QStringLiteral("Mayor");
    p.NumeroVia = QStringLiteral("1");
    p.Poblacion = QStringLiteral("Madrid");
    p.CodigoPostal = 28013;
    p.PersonaContacto = QStringLiteral("Ana Pérez");
    p.Telefono = QStringLiteral("915551234");
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    // With the clock stopped on 15 July 2015, the stamp of a generated file can be checked as
    // exactly 20150715.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    // FECFIC starts at an earlier day, 20150301, so that both outcomes show as a change: 20150715
    // for a file kept and 0 for one refused.
    e->Insertar(416, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECEMI", 20150120}, {"FECFIC", 20150301}, {"FECLIS", 0}});
  }
  // The clock, the parameters and the company data outlive the fixture, so without these resets
  // they would carry over into later tests.
  void TearDown() override {
    FijarReloj(QDateTime());
    ParametrosActual().Reiniciar();
    DatosEmpresaActual().Reiniciar();
    e.reset();
  }
  // Only the line number, the percentage and the situation vary. A percentage of 21 with situation
  // 1 passes the writer's checks; 19 with situation 0 breaks two of them.
  void Linea(int Lin, double Porcentaje, int Situacion) {
    e->Insertar(417, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", Lin}, {"NIF", "J99216582"}, {"NIFREP", ""},
                      {"NOM", "ALQUILERES SOL SL"}, {"PRO", 28}, {"MOD", 1}, {"BAS", 9600.0}, {"PORRET", Porcentaje},
                      {"RET", 2016.0}, {"DEV", 0}, {"SIT", Situacion}, {"REFCAT", "9872023VH5797S0001WX"},
                      {"TIPVIA", "CL"}, {"DIRVIA", "SOL"}, {"NUMVIA", "3"}, {"POS", 28013}, {"CODMUN", 28079},
                      {"POB", "MADRID"}, {"MUNI", "MADRID"}, {"PROINM", 28}});
  }
  // Reads the first header, which is enough because SetUp stores just one. The -1 for no header
  // can't be confused with the 0 of a refused file.
  int Fecfic() {
    for (const QVariantMap& f : e->Filas(416, QStringLiteral("ANO,TIPDEC"))) return f.value("FECFIC").toInt();
    return -1;
  }
  // The name is spelled out instead of calling NombreFichero180, so a change in that function
  // shows up here.
  QString Ruta() const { return QDir(agencia.path()).filePath(QStringLiteral("180_2014_EMP1.180")); }
  static constexpr int kFicheros[] = {416, 417};
  TTrabajoLocalPrueba trabajo;
  // Qt deletes the folder and its files when the fixture is destroyed, so each test starts with an
  // empty one.
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  TInforme errores, erroresNIF;
};

TEST_P(Fichero180Motores, ElFicheroDe2014DeLaLineaGrabada) {
  Linea(1, 21, 1);
  // Answers are queued before the call, because the questions come up while GenerarFichero180 is
  // running.
  Mensajes().Responder(true);  // to the agency's page
  ASSERT_TRUE(GenerarFichero180(TPeticionFichero180{2014, 1, 20150120, QString(), 3, "EMP1"}, EscritorModelo180(2014),
                                errores, erroresNIF))
      << Mensajes().Textos().join('\n').toStdString();
  QFile f(Ruta());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> registros = f.readAll().split('\n');
  // Two records, the declarant's and that of the line, plus the empty piece that split leaves
  // after the last line end.
  ASSERT_EQ(registros.size(), 3);
  // Fields have a fixed width and amounts go in cents without a point: 9600 becomes 0000000960000
  // after a blank for the sign, 21 % becomes 2100 and 2016 becomes 0000000201600. The name is
  // filled with blanks to 40 places.
  const QByteArray dorado = "2180" "2014" "B12345674" "J99216582" "         " +
                            QByteArray("ALQUILERES SOL SL").leftJustified(40, ' ') + "28" "1" " 0000000960000" "2100"
                            "0000000201600" "0000" "1" "9872023VH5797S0001WX";
  EXPECT_EQ(registros[1].left(dorado.size()), dorado);
  EXPECT_EQ(registros[1].size(), 501);  // 500 and the CR
  // The end of the record has to be real blanks: a line cut after its last field would lose the
  // fixed length of 500.
  EXPECT_TRUE(registros[1].endsWith(QByteArray(173, ' ') + "\r"));
  EXPECT_EQ(Fecfic(), 20150715);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("Ficheros generados: ") + agencia.path() +
                         QStringLiteral("/180_2014_EMP1.180|¿ Desea acceder a la página Web de la Agencia Tributaria ?")}));
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
}


// The percentage 19 and the situation 0 both fail, yet the user gets one pair of questions, not
// one per error.
TEST_P(Fichero180Motores, LosErroresDelEscritorYLaPreguntaDeConservar) {
  Linea(1, 19, 0);
  // The no goes first, so that a file found after the second round can only come from that round.
  for (bool conservar : {false, true}) {
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    // Answers are used in the order of the questions. When the file isn't kept the third one is
    // never asked for, which is why two texts are expected then and three otherwise.
    Mensajes().Responder(false);      // no list
    Mensajes().Responder(conservar);  // keep the file?
    Mensajes().Responder(false);      // not to the agency's page
    const bool hecho = GenerarFichero180(TPeticionFichero180{2014, 1, 20150120, QString(), 3, "EMP1"},
                                         EscritorModelo180(2014), errores, erroresNIF);
    EXPECT_EQ(hecho, conservar);
    const QStringList t = Mensajes().Textos();
    // Stops the test before t[0] and t[1] are read from a list that may be too short.
    ASSERT_GE(t.size(), 2) << t.join('\n').toStdString();
    EXPECT_EQ(t[0], "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                    "relación de los mismos");
    EXPECT_EQ(t[1], "Confirme si desea generar el fichero a pesar de los errores|");
    EXPECT_EQ(QFileInfo::exists(Ruta()), conservar);
    EXPECT_EQ(Fecfic(), conservar ? 20150715 : 0);
    EXPECT_EQ(t.size(), conservar ? 3 : 2);
  }
}

// The writer's own messages for the two faults, listed with the line's tax
// id and name from 2012.
TEST_P(Fichero180Motores, ElEscritorNombraElPorcentajeYLaSituacion) {
  Linea(1, 19, 0);
  QStringList filas;
  RegistroMaestro180 m;
  const TPeticionFichero180 p{2014, 1, 20150120, QString(), 3, "EMP1"};
  // Goes before PrepararMaestro180, which takes the company data as an argument.
  CargarEmpresaActual();
  PrepararMaestro180(m, p, DatosEmpresaActual(), ParametrosActual(), EscritorModelo180(2014));
  EscribirFichero180(m, p, EscritorModelo180(2014));
  EXPECT_FALSE(m.Listado);
  // The errors are numbered from 1, so the loop includes NumeroErrores itself, and the same index
  // pairs each text with its tax id.
  for (int i = 1; i <= m.NumeroErrores; ++i) filas << m.NIFErrores[i] + QLatin1Char('|') + m.Errores[i];
  // Looks for the text anywhere in the list, so the order of the errors is left open here.
  EXPECT_TRUE(filas.contains("J99216582|La situación del inmueble es obligatoria")) << filas.join('\n').toStdString();
  EXPECT_TRUE(filas.contains("J99216582|Porcentaje de retención o ingreso a cuenta incorrecto. Debe ser 10.5% o 21%"))
      << filas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, Fichero180Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
