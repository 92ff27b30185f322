// A saved Modelo 193 return taken out of the program: the checks of the
// stored lines (numbered, from 2012 only, the keep question), the
// declarant's master from the parameters, the stored lines handed to the
// writer (key letters, the in-kind mark), and the file of 2014 written
// from them with the agency's page offered, on both engines.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
#include "tax/data/withholding/CalculoModelo193.h"
#include "tax/data/withholding/Certificados193.h"
#include "tax/data/withholding/Fichero193.h"
#include "tax/data/withholding/Modelo193.h"

namespace {

// Sets only the two ids and the key. The other fields keep what TPerceptor193 starts with, so a
// test that checks more of them fills them in itself.
TPerceptor193 Perceptor(const char* Nif, const char* Rep, int Clave) {
  TPerceptor193 p;
  p.NIF = QString::fromLatin1(Nif);
  p.NIFRepresentante = QString::fromLatin1(Rep);
  p.Clave = Clave;
  return p;
}

// Flattens each error to "NIF|text", so one comparison covers the number, order and wording of the
// errors. An error on a line without a NIF starts with the bar.
QStringList Textos(const QList<TErrorValidacion193>& e) {
  QStringList r;
  for (const TErrorValidacion193& x : e) r << x.NIF + QLatin1Char('|') + x.Texto;
  return r;
}

TEST(Validacion193, LosDosErroresDeUnaLineaEnSuOrden) {
  // Five lines give three errors. The second line lacks both id and key and gives two, the id
  // first; the fourth has an id and lacks only the key.
  EXPECT_EQ(Textos(ErroresLineas193({
                Perceptor("A11111119", "", 3),
                Perceptor("", "", 0),
                Perceptor("", "25296158E", 1),  // the representative's id is enough
                Perceptor("B26636894", "", 0),
                Perceptor("J99216582", "", 5),  // an unknown key is not a missing one
            })),
            QStringList({"|N.I.F. del perceptor obligatorio", "|Clave de percepción obligatoria",
                         "B26636894|Clave de percepción obligatoria"}));
}

// Clave and Modalidad go in; Letra and EnEspecie are what must come out. The name becomes part of
// the test's name, so it must be unique in the suite and hold only letters, digits or underscores.
struct CasoDetalle {
  const char* nombre;
  int Clave;
  int Modalidad;
  const char* Letra;
  bool EnEspecie;
};

class Detalle193 : public ::testing::TestWithParam<CasoDetalle> {};

TEST_P(Detalle193, ClaveYModalidad) {
  // The two ids differ, so the checks below would notice if the perceptor's and the
  // representative's were swapped.
  TPerceptor193 p = Perceptor("A11111119", "B26636894", GetParam().Clave);
  p.Modalidad = GetParam().Modalidad;
  p.Nombre = QStringLiteral("SUMINISTROS NANDU SA");
  p.Provincia = 8;
  p.Naturaleza = 4;
  p.Base = 1000;
  p.Porcentaje = 21;
  p.Retencion = 210;
  p.Devengo = 2013;
  const RegistroDetalle193 d = DetalleLinea193(p);
  EXPECT_EQ(d.ClavePercepcion, QString::fromLatin1(GetParam().Letra));
  EXPECT_EQ(d.EnEspecie, GetParam().EnEspecie);
  EXPECT_EQ(d.NIFPerceptor, "A11111119");
  EXPECT_EQ(d.NIFRepresentante, "B26636894");
  EXPECT_EQ(d.Provincia, 8);
  EXPECT_EQ(d.Naturaleza, 4);
  EXPECT_EQ(d.EjercicioDevengo, 2013);
  EXPECT_EQ(d.Retencion, 210);
}

// Keys 1, 3 and 4 become A, C and D, while 5 and 0 leave the letter empty instead of failing. The
// in-kind mark follows the modality: 2 sets it, and 0, 1 and 3 do not.
INSTANTIATE_TEST_SUITE_P(Casos, Detalle193,
                         ::testing::Values(CasoDetalle{"Clave1", 1, 1, "A", false},
                                           CasoDetalle{"Clave3EnEspecie", 3, 2, "C", true},
                                           CasoDetalle{"Clave4", 4, 0, "D", false},
                                           CasoDetalle{"Clave5", 5, 1, "", false},
                                           CasoDetalle{"Clave0", 0, 3, "", false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The folder is stored as given, so a caller that wants files inside it passes the final slash.
// TiempoEsperaAEAT is left untouched, and the master test counts on that for its first wait.
TParametrosActual Parametros(const QString& Carpeta) {
  TParametrosActual p;
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("MUNOZ E HIJOS SL");
  p.Telefono = QStringLiteral("915551234");
  p.PersonaContacto = QStringLiteral("ANA PEREZ");
  p.RutaFicherosAEAT = Carpeta;
  return p;
}

TEST(Maestro193, ElJustificanteSoloEnComplementariaOSustitutiva) {
  RegistroMaestro193 m;
  // The same record is prepared twice, so the second call must replace what the first left.
  // Declaration type 1 drops the receipt number although one is passed; type 3 sets Sustitutiva
  // and keeps it.
  PrepararMaestro193(m, TPeticionFichero193{2014, 1, QStringLiteral("1930000000001"), QStringLiteral("EMP1")},
                     Parametros(QStringLiteral("/agencia/")));
  // The name is made of the model, the year and the company code, here 2014 and EMP1.
  EXPECT_EQ(m.NombreFichero, "193_2014_EMP1.193");
  EXPECT_EQ(m.RutaFichero, "/agencia/");
  EXPECT_FALSE(m.Complementaria);
  EXPECT_FALSE(m.Sustitutiva);
  EXPECT_TRUE(m.Justificante.isEmpty());
  EXPECT_EQ(m.TiempoEspera, 10);  // the writer's own wait
  TParametrosActual par = Parametros(QString());
  // A wait set in the parameters replaces the 10 seen above.
  par.TiempoEsperaAEAT = 30;
  PrepararMaestro193(m, TPeticionFichero193{2014, 3, QStringLiteral("1930000000001"), QStringLiteral("EMP1")}, par);
  EXPECT_TRUE(m.Sustitutiva);
  EXPECT_EQ(m.Justificante, "1930000000001");
  EXPECT_EQ(m.TiempoEspera, 30);
  EXPECT_EQ(m.NIFRetenedor, "B12345674");
  EXPECT_EQ(m.NombreContacto, "ANA PEREZ");
}

// The amounts work in pairs: Dinerario with Retenciones, and EnEspecie with ACuenta. A case fills
// one pair and expects zeros in the other.
struct CasoCertificado {
  const char* nombre;
  int Modalidad;
  double Dinerario, Retenciones, EnEspecie, ACuenta;
};

class Certificado193 : public ::testing::TestWithParam<CasoCertificado> {};

// Only modality 2 is a perception in kind, whatever the key.
TEST_P(Certificado193, LaModalidadEligeLosImportes) {
  TPerceptor193 l = Perceptor("25296158E", "", 1);
  l.Nombre = QStringLiteral("PEREZ GARCIA MARIA");
  l.Modalidad = GetParam().Modalidad;
  l.Base = 1000;
  l.Retencion = 210;
  TParametrosActual par = Parametros(QString());
  par.TipodeVia = QStringLiteral("CL");
  par.Domicilio = QStringLiteral("MAYOR");
  par.CodigoPostal = 28013;
  par.CodigoAdministracion = 28600;
  // The year of the certificate and its date are separate arguments; the date is a yyyymmdd
  // integer and here falls in the following year.
  const RegistroCertificadoRetenciones193 r = CertificadoLinea193(l, 2014, 20150120, par);
  EXPECT_EQ(r.Dinerario, GetParam().Dinerario);
  EXPECT_EQ(r.Retenciones, GetParam().Retenciones);
  EXPECT_EQ(r.EnEspecie, GetParam().EnEspecie);
  EXPECT_EQ(r.ACuenta, GetParam().ACuenta);
  EXPECT_EQ(r.Ano, 2014);
  EXPECT_EQ(r.Fecha193, 20150120);
  EXPECT_EQ(r.NIFPer, "25296158E");
  EXPECT_EQ(r.NIFPag, "B12345674");
  EXPECT_EQ(r.ViaPag, "CL");
  EXPECT_EQ(r.PostalPag, 28013);
  EXPECT_EQ(r.Administracion, 28600);
  // The certificate's representative is taken from the contact person in the parameters, not from
  // the perceptor's line.
  EXPECT_EQ(r.Representante, "ANA PEREZ");
}

// The line holds a base of 1000 and a retention of 210. Modality 1 puts them in the money pair and
// 2 in the in-kind pair; modality 0 counts as money.
INSTANTIATE_TEST_SUITE_P(Casos, Certificado193,
                         ::testing::Values(CasoCertificado{"Dineraria", 1, 1000, 210, 0, 0},
                                           CasoCertificado{"SinModalidad", 0, 1000, 210, 0, 0},
                                           CasoCertificado{"EnEspecie", 2, 0, 0, 1000, 210}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Each test gets its own company on the engine under test, with table 419 created, and a temporary
// folder standing for the agency's. Messages, desktop and current parameters are reached through
// global functions, so they must be cleaned around each test.
class Fichero193Motores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Recorded messages and unused answers would otherwise carry over from an earlier test and
    // upset the exact comparisons of Textos().
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    tablas_catalogo::ColumnasInstaladas(419);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    // The statements depend on the engine, so they are built for the one the company was opened
    // with and run in the order given.
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(419),
                                                        tablas_catalogo::ColumnasInstaladas(419), false))
      e->Conexion()->Ejecutar(s);
    // QTemporaryDir::path() has no final slash, so it is added here.
    ParametrosActual() = Parametros(agencia.path() + QLatin1Char('/'));
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    // Members are destroyed in reverse order of declaration, which would leave the company until
    // last. Resetting it here ends it while trabajo and the folder still exist.
    e.reset();
  }
  // The retention is 21 % of the base, so the default 1000 gives 210. The representative's id is
  // stored empty, so a line with an empty Nif has no other id to pass the check with.
  void Linea(int Ano, int Lin, const char* Nif, const char* Nom, int Clave, double Base = 1000, int Mod = 1) {
    e->Insertar(419, {{"ANO", Ano}, {"TIPDEC", 1}, {"LIN", Lin}, {"NIF", Nif}, {"NOM", Nom}, {"MOD", Mod},
                      {"BAS", Base}, {"PORRET", 21.0}, {"RET", Base * 0.21}, {"DEV", 0}, {"NIFREP", ""},
                      {"PRO", 8}, {"CLAPER", Clave}, {"NAT", Clave == 1 ? 2 : 4}});
  }
  std::unique_ptr<TEmpresaPantalla> e;
  TTrabajoLocalPrueba trabajo;
  QTemporaryDir agencia;
};

TEST_P(Fichero193Motores, LaValidacionDesde2012PreguntaYNumeraLosErrores) {
  Linea(2014, 1, "A11111119", "SUMINISTROS NANDU SA", 3);
  Linea(2014, 2, "", "SIN NADA", 0);
  // This line has the same two defects as the one of 2014, so the silence for 2011 comes from the
  // year and not from good data.
  Linea(2011, 1, "", "SIN NADA", 0);
  TInforme listado;
  // 2011 is the generator's to check: nothing asked.
  EXPECT_FALSE(ValidarFichero193(2011, 1, listado));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // do not write
  // True means stop: there are errors and the user declined to write. False lets the caller go on,
  // either because nothing was asked or because the user accepted.
  EXPECT_TRUE(ValidarFichero193(2014, 1, listado));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos",
                         "Confirme si desea generar el fichero a pesar de los errores|"}));
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Mensajes().Responder(true);  // write it all the same
  // The stored lines have not changed; only the second answer differs, and it alone turns the
  // result.
  EXPECT_FALSE(ValidarFichero193(2014, 1, listado));
  // Asserted, because first() on an empty list is not allowed.
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.first().texto, "Validando Fichero");
}

TEST_P(Fichero193Motores, ElFicheroDe2014DesdeLasLineasGrabadas) {
  Linea(2014, 2, "25296158E", "PEREZ GARCIA MARIA", 1);
  Linea(2014, 1, "A11111119", "SUMINISTROS NANDU SA", 3, 1000, 2);
  Linea(2013, 1, "B26636894", "DE OTRO ANO", 3);
  Mensajes().Responder(true);  // the agency's page
  EXPECT_TRUE(GenerarFichero193(TPeticionFichero193{2014, 1, QString(), QStringLiteral("EMP1")}));
  const QString ruta = agencia.path() + QStringLiteral("/193_2014_EMP1.193");
  QFile f(ruta);
  // If the file is not there, the messages shown during the run are printed as a clue.
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << Mensajes().Textos().join('\n').toStdString();
  const QList<QByteArray> r = f.readAll().split('\n');
  ASSERT_EQ(r.size(), 4);  // three records and the empty rest after the last line end
  // mid() counts from 0: the NIF takes nine characters from offset 17, and the key letter is at
  // offset 91. Record 0 is the declarant's, so the stored lines start at 1.
  EXPECT_EQ(r[1].mid(17, 9), "A11111119");
  EXPECT_EQ(r[1].mid(91, 1), "C");
  EXPECT_EQ(r[2].mid(17, 9), "25296158E");
  EXPECT_EQ(r[2].mid(91, 1), "A");
  // The file is read without text mode, so a carriage return before the line feed stays in the
  // piece and counts towards the 501 bytes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r[i].size(), 501) << i;
  EXPECT_EQ(Mensajes().Textos(), QStringList({QStringLiteral("Ficheros generados: ") + ruta +
                                              QStringLiteral("|¿ Desea acceder a la página Web de la Agencia "
                                                             "Tributaria ?")}));
}

TEST_P(Fichero193Motores, SinCarpetaNadaSeEscribe) {
  Linea(2014, 1, "A11111119", "SUMINISTROS NANDU SA", 3);
  // SetUp has already set a folder, so it is emptied here to reach the question. Answering no
  // gives up, and the call returns false.
  ParametrosActual().RutaFicherosAEAT.clear();
  Mensajes().Responder(false);
  EXPECT_FALSE(GenerarFichero193(TPeticionFichero193{2014, 1, QString(), QStringLiteral("EMP1")}));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"}));
  // The temporary folder still exists, so this shows that the folder set earlier was not used.
  EXPECT_TRUE(QDir(agencia.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Fichero193Motores, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(NombreMotorPantalla(i.param));
                         });

}  // namespace
