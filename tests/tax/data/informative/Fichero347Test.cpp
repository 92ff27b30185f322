// The hand-over of a saved Modelo 347 to its writer: the declarant's
// master from the company's parameters for every output and year (the
// designs of 2003 to 2005 sending output 3 to the agency folder), and the
// file of 2013 written from the stored party and property lines on both
// engines, in line order and with the other declarations left out.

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
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/informative/Fichero347.h"
#include "tax/data/informative/Modelo347.h"

namespace {

// Builds the company data the master tests read, with the agency folder as the one value that
// varies. Two values show a derivation: postal code 8001 goes with the province 8 expected below,
// and street number "12B" does not parse as a number. The wait time is left unset here, so a test
// that wants another must set it itself.
TParametrosActual Parametros(const QString& Carpeta) {
  TParametrosActual p;
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  p.CodigoAdministracion = 28601;
  p.TipodeVia = QStringLiteral("CL");
  p.Domicilio = QStringLiteral("MAYOR");
  p.NumeroVia = QStringLiteral("12B");
  p.Poblacion = QStringLiteral("MADRID");
  p.CodigoPostal = 8001;
  p.PersonaContacto = QStringLiteral("ANA LOPEZ");
  p.Telefono = QStringLiteral("912345678");
  p.RutaFicherosAEAT = Carpeta;
  p.HojaAdicionalAEAT = true;
  return p;
}

// Holds one row of the output table: year and output go in, the rest is what the prepared master
// must show. ConCarpeta stands for RutaFichero; ConRutaInternet stands for RutaInternet. Either of
// them is enough for the test to expect a file name.
struct CasoSalida {
  const char* nombre;
  int Ejercicio;
  int Salida;
  bool Internet;
  TiposdeProceso Proceso;
  bool ConCarpeta;  // RutaFichero and NombreFichero set
  bool ConRutaInternet;
};

class Maestro347 : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(Maestro347, LaSalidaYElAnoEligenCarpetaYProceso) {
  const CasoSalida& c = GetParam();
  RegistroMaestro347 m;
  // The request is filled by position: year, kind of declaration, issue date, previous number,
  // output, company code. Kind 3 is the substitute one, hence Sustitutiva true and Complementaria
  // false further down.
  TPeticionFichero347 p{c.Ejercicio, 3, 20140120, QStringLiteral("3470000000001"), c.Salida, QStringLiteral("EMP1")};
  PrepararMaestro347(m, p, Parametros(QStringLiteral("/agencia/")));
  EXPECT_EQ(m.Internet, c.Internet);
  EXPECT_EQ(m.TipodeProceso, c.Proceso);
  // Qt compares a null and an empty QString as equal, so this passes for a folder that is empty in
  // either way.
  EXPECT_EQ(m.RutaFichero, c.ConCarpeta ? QStringLiteral("/agencia/") : QString());
  EXPECT_EQ(m.NombreFichero,
            c.ConCarpeta || c.ConRutaInternet ? QStringLiteral("347_%1_EMP1.347").arg(c.Ejercicio) : QString());
  EXPECT_EQ(m.RutaInternet, c.ConRutaInternet ? QStringLiteral("/agencia/") : QString());
  // The declarant's fields, the same for every output.
  EXPECT_EQ(m.Ejercicio, c.Ejercicio);
  EXPECT_EQ(m.NIFRetenedor, "B12345674");
  EXPECT_EQ(m.Administracion, 28601);
  EXPECT_EQ(m.SiglaDireccion, "CL");
  EXPECT_EQ(m.NumeroDireccion, 0);  // "12B" is no number
  EXPECT_EQ(m.Provincia, 8);
  EXPECT_EQ(m.CodigoPostal, 8001);
  EXPECT_EQ(m.FechaEmision, 20140120);
  // The parameters hold a single contact person, who becomes both signer and contact in the
  // master.
  EXPECT_EQ(m.NombreFirmante, "ANA LOPEZ");
  EXPECT_EQ(m.NombreContacto, "ANA LOPEZ");
  EXPECT_EQ(m.TelefonoContacto, "912345678");
  EXPECT_FALSE(m.Complementaria);
  EXPECT_TRUE(m.Sustitutiva);
  EXPECT_EQ(m.Anterior, "3470000000001");
  EXPECT_TRUE(m.HojaAdicional);
  // Ten seconds or not, this is the value that stays when the parameters configure no wait; the
  // next test shows a configured 25 replacing it.
  EXPECT_EQ(m.TiempoEspera, 10);
}

// The rows mark two changes by year. Output 3 is tpInternet with both folders in 2004 and 2005,
// but in 2011 and 2013 it keeps tpListado and has no internet folder. The printed output has no
// folder in 2005 and has one in 2013.
INSTANTIATE_TEST_SUITE_P(
    Casos, Maestro347,
    ::testing::Values(CasoSalida{"Agencia2004", 2004, 3, true, tpInternet, true, true},
                      CasoSalida{"Agencia2005", 2005, 3, true, tpInternet, true, true},
                      CasoSalida{"Impreso2005", 2005, 1, false, tpListado, false, false},
                      CasoSalida{"Pdf2011", 2011, 2, false, tpListado, false, false},
                      CasoSalida{"Agencia2011", 2011, 3, true, tpListado, true, false},
                      CasoSalida{"Impreso2013", 2013, 1, false, tpListado, true, false},
                      CasoSalida{"Agencia2013", 2013, 3, true, tpListado, true, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Maestro347Espera, ElTiempoDeEsperaConfiguradoSustituyeAlInicial) {
  TParametrosActual par = Parametros(QString());
  par.TiempoEsperaAEAT = 25;
  RegistroMaestro347 m;
  // Kind 2 with an empty previous number: the complementary mark depends on the kind and not on a
  // number being present.
  PrepararMaestro347(m, TPeticionFichero347{2013, 2, 20140120, QString(), 3, QStringLiteral("EMP1")}, par);
  EXPECT_EQ(m.TiempoEspera, 25);
  EXPECT_TRUE(m.Complementaria);
  EXPECT_EQ(NombreFichero347(2013, QStringLiteral("EMP1")), "347_2013_EMP1.347");
}

// Runs its tests once per database engine over a fresh company. SetUp creates the three tables
// from the catalogue's columns, so a test needs only to insert rows; the rows are read back
// through the same code on both engines.
class Fichero347Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
  }
  // Members are destroyed in reverse order, which would end the agency and work folders before the
  // company. The explicit reset ends the company while both still exist.
  void TearDown() override { e.reset(); }
  // Stores one party line of 2013 with its whole amount in the first quarter: 4000 gives IMP 4000,
  // IMP1 4000 and zeros in the other three. Province and breakdown are filled because from 2012 on
  // a party without them raises an error, which would spoil the tests that expect a good file.
  void Declarado(int Tipdec, int Lin, const char* Tip, const char* Nif, const char* Nom, double Imp) {
    e->Insertar(426, {{"ANO", 2013}, {"TIPDEC", Tipdec}, {"LIN", Lin}, {"TIP", Tip}, {"NIF", Nif}, {"NOM", Nom},
                      {"PRO", 28}, {"PAINUE", ""}, {"IMP", Imp}, {"IMP1", Imp}, {"IMP2", 0.0}, {"IMP3", 0.0},
                      {"IMP4", 0.0}, {"IMPMET", 0.0}, {"ANOMET", 0}, {"SUJIVA", 0.0}, {"SEG", ""}, {"LOC", ""}});
  }
  // 425 holds the declarations with their output dates, 426 the party lines and 427 the property
  // lines.
  static constexpr int kFicheros[] = {425, 426, 427};
  std::unique_ptr<TEmpresaPantalla> e;
  TTrabajoLocalPrueba trabajo;
  QTemporaryDir agencia;
};

TEST_P(Fichero347Motores, ElFicheroDe2013LlevaLasLineasGrabadasEnSuOrden) {
  Declarado(1, 3, "B", "B22222222", "SEGUNDO CLIENTE", 4000);
  Declarado(1, 2, "A", "A11111111", "PRIMER PROVEEDOR", 5000);
  // Same year and line number as a party above, but kind 2. If the reading ignored TIPDEC, the
  // total of persons would be 3 instead of 2.
  Declarado(2, 2, "B", "B99999999", "DE LA COMPLEMENTARIA", 9000);
  e->Insertar(427, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", 1}, {"NOM", "INQUILINO"}, {"NIF", "C33333333"},
                    {"IMP", 12000.0}, {"SIT", 1}, {"REFCAT", "1234567AB1234C0001XY"}, {"PRO", 28}, {"POS", 28001},
                    {"DIRVIA", "MAYOR"}, {"NUMVIA", "5"}, {"CODMUN", 28079}, {"MUNI", "MADRID"}});
  const TPeticionFichero347 p{2013, 1, 20140120, QString(), 3, QStringLiteral("EMP1")};
  RegistroMaestro347 m;
  PrepararMaestro347(m, p, Parametros(agencia.path()));
  GenerarFichero347(m, p);
  // Error slots count from 1, so slot 1 is the first message and explains a failure here.
  EXPECT_TRUE(m.Listado) << m.Errores[1].toStdString();
  EXPECT_EQ(m.TotalPersonas, 2);
  EXPECT_EQ(m.TotalInmuebles, 1);
  QFile f(QDir(agencia.path()).filePath(QStringLiteral("347_2013_EMP1.347")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> registros = f.readAll().split('\n');
  ASSERT_EQ(registros.size(), 5);  // four records and the empty rest after the last line end
  EXPECT_TRUE(registros[0].startsWith("1347"));
  // Offset 17 counts from zero: positions 18 to 26 of the record, where the declared party's tax
  // id goes. The property follows the parties.
  EXPECT_EQ(registros[1].mid(17, 9), "A11111111");
  EXPECT_EQ(registros[2].mid(17, 9), "B22222222");
  EXPECT_EQ(registros[3].mid(17, 9), "C33333333");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(registros[i].size(), 501) << i;  // 500 and the CR
}

// After the save: the folder, the file, the message naming it and the
// agency's page for it.
TEST_P(Fichero347Motores, LaSalidaAgenciaDe2013NombraElFicheroYAbreLaPagina) {
  Declarado(1, 2, "B", "B22222222", "SEGUNDO CLIENTE", 4000);
  // The desktop double keeps the addresses it was asked to open; clearing it makes the count of 1
  // below belong to this delivery.
  Escritorio().Limpiar();
  // EntregarFichero347 takes no parameters argument, so the global ones are set first and reset at
  // the end to keep them out of later tests.
  ParametrosActual() = Parametros(agencia.path() + QLatin1Char('/'));
  TInforme listado;
  Mensajes().Responder(true);
  EXPECT_TRUE(EntregarFichero347(TPeticionFichero347{2013, 1, 20140120, QString(), 3, QStringLiteral("EMP1")},
                                 listado));
  const QString ruta = agencia.path() + QStringLiteral("/347_2013_EMP1.347");
  EXPECT_TRUE(QFileInfo::exists(ruta));
  // One message carries both the path and the question about the web page, parted by a bar; the
  // queued "yes" answers it and leads to the single address opened.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({QStringLiteral("Ficheros generados: ") + ruta +
                         QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")}));
  EXPECT_EQ(Escritorio().direcciones.size(), 1);
  ParametrosActual().Reiniciar();
}

TEST_P(Fichero347Motores, SinCarpetaDeLaAgenciaNadaSeEscribe) {
  Declarado(1, 2, "B", "B22222222", "SEGUNDO CLIENTE", 4000);
  ParametrosActual() = Parametros(QString());
  TInforme listado;
  // Declines the offer to enter a folder, so the delivery ends there with false.
  Mensajes().Responder(false);
  EXPECT_FALSE(EntregarFichero347(TPeticionFichero347{2013, 1, 20140120, QString(), 3, QStringLiteral("EMP1")},
                                  listado));
  EXPECT_EQ(Mensajes().Textos(), QStringList({QStringLiteral(
                                     "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla")}));
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
  ParametrosActual().Reiniciar();
}

// Before 2012 the printed form is the generator's: with none installed the
// user is told so after the errors.
TEST_P(Fichero347Motores, SinGeneradorElImpresoDe2010LoDice) {
  Declarado(1, 2, "B", "B22222222", "SEGUNDO CLIENTE", 4000);
  ParametrosActual() = Parametros(agencia.path() + QLatin1Char('/'));
  TInforme listado;
  // Answers are queued before the delivery and used in the order of the questions, so these two
  // lines cannot be swapped.
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(true);   // go on all the same
  EXPECT_TRUE(EntregarFichero347(TPeticionFichero347{2010, 1, 20110120, QString(), 2, QStringLiteral("EMP1")},
                                 listado));
  const QStringList t = Mensajes().Textos();
  // Stops the test if the count differs, since the indexes below would run past the list.
  ASSERT_EQ(t.size(), 3);
  EXPECT_EQ(t[0], "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una relación de los mismos");
  EXPECT_EQ(t[1], "Confirme si desea generar el fichero a pesar de los errores|");
  EXPECT_EQ(t[2], "No se ha instalado el sistema JAVA de gestión del modelo 347|Consulta con su proveedor");
  ParametrosActual().Reiniciar();
}

// The declarant's record by kind: the complementary "C" at 121, the
// substitute "S" at 122, and the previous number at 123-135 for those two
// only: the ordinary one has zeros there even with a number typed.
TEST_P(Fichero347Motores, LaMarcaYElNumeroAnteriorSegunElTipo) {
  struct Caso {
    int Tipo;
    const char* marcas;  // 121-122
    const char* anterior;  // 123-135
  };
  const Caso casos[] = {{1, "  ", "0000000000000"}, {2, "C ", "1234567890123"}, {3, " S", "1234567890123"}};
  for (const Caso& c : casos) {
    // Every round stores its line under its own kind, so the request of that round finds exactly
    // that one. The file name is the same in the three rounds: each writes over the last, and the
    // reader is closed at the end of the round before that happens.
    Declarado(c.Tipo, 1, "B", "B22222222", "SEGUNDO CLIENTE", 4000);
    const TPeticionFichero347 p{2013, c.Tipo, 20140120, QStringLiteral("1234567890123"), 3, QStringLiteral("EMP1")};
    RegistroMaestro347 m;
    PrepararMaestro347(m, p, Parametros(agencia.path()));
    GenerarFichero347(m, p);
    QFile f(QDir(agencia.path()).filePath(QStringLiteral("347_2013_EMP1.347")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.Tipo;
    const QByteArray tipo1 = f.readAll().left(500);
    EXPECT_EQ(tipo1.mid(120, 2), QByteArray(c.marcas)) << c.Tipo;
    EXPECT_EQ(tipo1.mid(122, 13), QByteArray(c.anterior)) << c.Tipo;
  }
}

// The cash-criterion, reverse-charge and customs marks, the cash-criterion
// amount and the intra-community tax id of a stored line reach the 2014
// record (264-299).
TEST_P(Fichero347Motores, LosDatosDeCajaYLasMarcasDeLaLineaLleganAlRegistro) {
  // Inserted directly because Declarado fixes the year at 2013 and leaves these columns out. The
  // party has no quarterly amounts, which the cash criterion allows.
  e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", 1}, {"TIP", "B"}, {"NIF", "B22222222"},
                    {"NOM", "DE CAJA"}, {"PRO", 28}, {"IMP", 4000.0}, {"IMPCAJ", 1000.0}, {"IVACAJ", "*"},
                    {"NIFINT", "FR12345678901"}});
  e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", 2}, {"TIP", "A"}, {"NIF", "A11111111"},
                    {"NOM", "INVERSION"}, {"PRO", 28}, {"IMP", 5000.0}, {"IMP1", 5000.0}, {"SUJPAS", "*"},
                    {"REGADU", "*"}});
  const TPeticionFichero347 p{2014, 1, 20150120, QString(), 3, QStringLiteral("EMP1")};
  RegistroMaestro347 m;
  PrepararMaestro347(m, p, Parametros(agencia.path()));
  GenerarFichero347(m, p);
  QFile f(QDir(agencia.path()).filePath(QStringLiteral("347_2014_EMP1.347")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> r = f.readAll().split('\n');
  ASSERT_GE(r.size(), 3);
  // The 36 characters are 17 for the tax id, padded with four blanks, then the three marks, a
  // blank sign and fifteen digits in cents: 1000.00 becomes 000000000100000. In the next record
  // the first mark is blank and the other two are X.
  EXPECT_EQ(r[1].mid(263, 36), QByteArray("FR12345678901    X   000000000100000"));
  EXPECT_EQ(r[2].mid(263, 36), QByteArray(17, ' ') + " XX 000000000000000");
}

// The day of an output goes to its own column of its own declaration.
TEST_P(Fichero347Motores, LaFechaDeLaSalidaSeAnotaEnSuColumna) {
  e->Insertar(425, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECEMI", 20150120}, {"FECFIC", 0}, {"FECLIS", 0}});
  // A second declaration of the same year that already has a date, to show that noting the first
  // leaves it untouched.
  e->Insertar(425, {{"ANO", 2014}, {"TIPDEC", 2}, {"FECEMI", 20150120}, {"FECFIC", 20150101}, {"FECLIS", 0}});
  // Output 3 is noted in FECFIC and output 2 in FECLIS, each leaving the other column as it was.
  AnotarSalida347(2014, 1, 3, 20150715);
  AnotarSalida347(2014, 1, 2, 20150716);
  // Gives the two dates of one declaration as "FECFIC|FECLIS", or an empty text if it has no row.
  auto fila = [this](int Tipo) {
    for (const QVariantMap& m : e->Filas(425, QStringLiteral("ANO,TIPDEC")))
      if (m.value("TIPDEC").toInt() == Tipo)
        return QStringLiteral("%1|%2").arg(m.value("FECFIC").toInt()).arg(m.value("FECLIS").toInt());
    return QString();
  };
  EXPECT_EQ(fila(1), "20150715|20150716");
  // A day of 0 clears the column of that output again, while the date of the other output stays.
  AnotarSalida347(2014, 1, 3, 0);
  EXPECT_EQ(fila(1), "0|20150716");
  EXPECT_EQ(fila(2), "20150101|0");
}

INSTANTIATE_TEST_SUITE_P(Motores, Fichero347Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
