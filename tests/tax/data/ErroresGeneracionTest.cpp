// The error list of a generation: the question, the list through the
// screen's listing component (its own design given back), and the agency
// file written despite the errors only on yes; the check of the agency
// files' folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/ModelosAgencia.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

// Runs the listing of generation errors, the writing or keeping of an agency file and the check of
// its folder against scripted answers, then compares the questions asked, the rows shown and what
// is left on disk. The fixture starts an application on a temporary root and replaces the listing
// preview with a function that copies what it is given into vistos. A test queues its answers
// before the call, because the questions are asked inside it. The parameterised classes derive
// from the same fixture, so their cases begin from the same listing, folder and one-line file.
const QString kPregunta =
    QStringLiteral("Se han detectado errores en la generación del fichero|Confirme si desea visualizar una relación de los mismos");
// The closing bar belongs to the expected text: the questions are compared whole, so it cannot be
// dropped.
const QString kAPesar = QStringLiteral("Confirme si desea generar el fichero a pesar de los errores|");

// What the preview was given: the title and the rows of the dataset.
struct TListadoVisto {
  QString Titulo;
  // One string per row, its columns joined by bars, as in "1|Falta el NIF".
  QStringList Filas;
  QStringList Cabecera;
};

class ErroresGeneracion : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    // An ASSERT that fails in here leaves only this function, not the test. Nothing is then added
    // to vistos, which the tests notice by checking its size.
    EstablecerPreviewListado([this](const TDatosReport& d) {
      TListadoVisto v;
      ASSERT_TRUE(d.InformeVZK);
      v.Titulo = d.InformeVZK->Titulo;
      v.Cabecera = d.InformeVZK->Cabecera;
      // The rows are copied to text now because the dataset is only lent to the listing: after the
      // call its FicheroDataSet is expected to be null again.
      TClientDataSet* datos = d.InformeVZK->FicheroDataSet;
      ASSERT_NE(datos, nullptr);
      for (datos->First(); !datos->Eof(); datos->Next()) {
        QStringList columnas;
        for (int c = 0; c < datos->Fields().size(); ++c) columnas << datos->ValorCampo(c).toString();
        v.Filas << columnas.join('|');
      }
      vistos << v;
    });
    // A recognisable title and header, so that a test can tell whether the listing got its own
    // design back.
    listado.Titulo = "Listado de la pantalla";
    listado.Cabecera = {"{1}1{4}COD{5}Código{7}1{9}1"};
    carpeta = raiz.Ruta("AEAT");
    QDir().mkpath(carpeta);
    // Errores and Rechazos stay empty here; each test fills in what its case needs.
    fichero.Lineas = {"<T3030>LINEA"};
    Mensajes().Limpiar();
  }
  // The preview function holds a pointer to this fixture, so it is removed before the fixture is
  // destroyed.
  void TearDown() override { EstablecerPreviewListado({}); }

  // Declared before the application, so it is destroyed after it and the folder outlives the
  // application using it.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  TInforme listado;
  QList<TListadoVisto> vistos;
  QString carpeta;
  TFicheroModelo fichero;
};

TEST_F(ErroresGeneracion, ListaNumeradaYElListadoDevuelto) {
  Mensajes().Responder(true);
  EXPECT_TRUE(ListarErroresGeneracion(listado, "303", {"Falta el NIF", "Falta el IBAN"}));
  EXPECT_EQ(Mensajes().Textos(), QStringList{kPregunta});
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(vistos[0].Titulo, "Errores producidos en el Modelo 303");
  EXPECT_EQ(vistos[0].Filas, QStringList({"1|Falta el NIF", "2|Falta el IBAN"}));
  // The screen's listing is as it was.
  EXPECT_EQ(listado.Titulo, "Listado de la pantalla");
  EXPECT_EQ(listado.Cabecera, QStringList{"{1}1{4}COD{5}Código{7}1{9}1"});
  EXPECT_EQ(listado.FicheroDataSet, nullptr);
}

TEST_F(ErroresGeneracion, SinVerLaListaOSinErrores) {
  Mensajes().Responder(false);
  EXPECT_FALSE(ListarErroresGeneracion(listado, "303", {"Falta el NIF"}));
  EXPECT_TRUE(vistos.isEmpty());
  Mensajes().Limpiar();
  // With no errors there is nothing to ask: the result is false, as after a no, but without a
  // question.
  EXPECT_FALSE(ListarErroresGeneracion(listado, "303", QStringList()));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The informative returns list more columns beside each text.
TEST_F(ErroresGeneracion, ListaDeMasColumnas) {
  Mensajes().Responder(true);
  // Names, headers and row values go in step, four of each, and the line number comes from the
  // caller instead of being counted by the function.
  EXPECT_TRUE(ListarErroresGeneracion(listado, "347", "I_LIN*,S200_TEX,S9_NIF,S100_NOM",
                                      {"{1}1{4}LIN", "{1}1{4}TEX", "{1}1{4}NIF", "{1}1{4}NOM"},
                                      {{1, "NIF erróneo", "B1234567X", "CLIENTE UNO"}}));
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(vistos[0].Titulo, "Errores producidos en el Modelo 347");
  EXPECT_EQ(vistos[0].Filas, QStringList{"1|NIF erróneo|B1234567X|CLIENTE UNO"});
}

// The file goes to the folder: at once without errors, after the list and
// a yes with them; a no leaves the folder as it was.
struct CasoFichero {
  const char* Nombre;
  bool ConErrores;
  QList<bool> Respuestas;  // see the list, write despite the errors
  QStringList Mensajes;
  // Expected both as the returned value and as the presence of the file.
  bool Escrito;
};

class FicheroConErrores : public ErroresGeneracion, public ::testing::WithParamInterface<CasoFichero> {};

TEST_P(FicheroConErrores, SoloConUnSi) {
  if (GetParam().ConErrores) fichero.Errores = {"Falta el NIF"};
  for (bool r : GetParam().Respuestas) Mensajes().Responder(r);
  EXPECT_EQ(GrabarFicheroModeloConErrores(listado, "303", fichero, carpeta, "EMP1.303"), GetParam().Escrito);
  EXPECT_EQ(QFileInfo::exists(carpeta + "/EMP1.303"), GetParam().Escrito);
  EXPECT_EQ(Mensajes().Textos(), GetParam().Mensajes);
}

// The two answers are independent: in SinVerYGrabar, no then yes skips the list and still writes
// the file. Nombre becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, FicheroConErrores,
    ::testing::Values(CasoFichero{"SinErrores", false, {}, {}, true},
                      CasoFichero{"VerYGrabar", true, {true, true}, {kPregunta, kAPesar}, true},
                      CasoFichero{"SinVerYGrabar", true, {false, true}, {kPregunta, kAPesar}, true},
                      CasoFichero{"VerYNoGrabar", true, {true, false}, {kPregunta, kAPesar}, false},
                      CasoFichero{"NadaDeNada", true, {false, false}, {kPregunta, kAPesar}, false}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(ErroresGeneracion, UnNoNoTocaElFicheroAnterior) {
  QFile f(carpeta + "/EMP1.303");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("ANTERIOR");
  f.close();
  fichero.Errores = {"Falta el NIF"};
  // The first no declines the list, the second declines writing.
  Mensajes().Responder(false);
  Mensajes().Responder(false);
  EXPECT_FALSE(GrabarFicheroModeloConErrores(listado, "303", fichero, carpeta, "EMP1.303"));
  EXPECT_EQ(raiz.Bytes("AEAT/EMP1.303"), QByteArray("ANTERIOR"));
}

// A value the file cannot hold: listed with the errors, never written, and
// no question whether to write it.
TEST_F(ErroresGeneracion, ConRechazosNuncaSeEscribe) {
  // The Casilla 01 text is in both lists but is shown once: two errors and two rejections give
  // three rows, the errors first.
  fichero.Errores = {"Falta el NIF", "El campo Casilla 01 no cabe en el registro 1"};
  fichero.Rechazos = {"El campo Casilla 01 no cabe en el registro 1", "El campo Nombre no cabe en el registro 1"};
  // A single answer is enough, since only the list is asked about.
  Mensajes().Responder(true);
  EXPECT_FALSE(GrabarFicheroModeloConErrores(listado, "303", fichero, carpeta, "EMP1.303"));
  EXPECT_FALSE(QFileInfo::exists(carpeta + "/EMP1.303"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{kPregunta});
  ASSERT_EQ(vistos.size(), 1);
  EXPECT_EQ(vistos[0].Filas, QStringList({"1|Falta el NIF", "2|El campo Casilla 01 no cabe en el registro 1",
                                          "3|El campo Nombre no cabe en el registro 1"}));
}

// A writer that wrote first (a generator validating the file): a no
// deletes what it wrote.
TEST_F(ErroresGeneracion, ElFicheroYaEscritoSeBorraConUnNo) {
  const QString ruta = carpeta + "/MOD347.TXT";
  // Each turn writes the file again before the call; the yes keeps it and the no removes it.
  for (bool grabar : {true, false}) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("347");
    f.close();
    Mensajes().Responder(false);
    Mensajes().Responder(grabar);
    EXPECT_EQ(ConservarFicheroConErrores(listado, "347", {"Falta el teléfono"}, ruta), grabar);
    EXPECT_EQ(QFileInfo::exists(ruta), grabar);
  }
  // Without errors the result is true and no answer is needed.
  EXPECT_TRUE(ConservarFicheroConErrores(listado, "347", {}, ruta));
}

// ------------------------------------------------ the agency files' folder

struct CasoRuta {
  const char* Nombre;
  const char* Ruta;  // "<carpeta>" the folder that exists
  // Queued in each case, even where the folder exists and no question is expected.
  bool Respuesta;
  // Empty when no question should be asked.
  QString Mensaje;
  bool Resultado;
  int Paso;
};

class RutaAgencia : public ErroresGeneracion, public ::testing::WithParamInterface<CasoRuta> {
 protected:
  // The cases change the current parameters, which live outside the fixture, so they are reset
  // before the next test.
  void TearDown() override {
    ParametrosActual().Reiniciar();
    ErroresGeneracion::TearDown();
  }
};

TEST_P(RutaAgencia, ComprobarLaCarpeta) {
  QString ruta = QString::fromUtf8(GetParam().Ruta);
  // The temporary folder is not known when the table of cases is built, so its path is put in
  // here.
  ruta.replace("<carpeta>", carpeta);
  ParametrosActual().RutaFicherosAEAT = ruta;
  Mensajes().Responder(GetParam().Respuesta);
  // The text passed in ends the question about a folder that does not exist; an empty path is
  // asked about with a wording of its own.
  EXPECT_EQ(ComprobarRutaFicherosAgencia("Confirme si desea modificarla"), GetParam().Resultado);
  EXPECT_EQ(Mensajes().Textos(), GetParam().Mensaje.isEmpty() ? QStringList() : QStringList{GetParam().Mensaje});
  EXPECT_EQ(ParametrosActual().PasoParametros, GetParam().Paso);
}

// A yes still gives false, because the path is not yet usable, but leaves PasoParametros at 8; a
// no leaves it at 0. VaciaNo shows that a path of blanks counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, RutaAgencia,
    ::testing::Values(
        CasoRuta{"Existe", "<carpeta>", true, QString(), true, 0},
        CasoRuta{"ExisteConSeparador", "<carpeta>/", true, QString(), true, 0},
        CasoRuta{"VaciaIndicarla", "", true,
                 "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla", false, 8},
        CasoRuta{"VaciaNo", "  ", false,
                 "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla", false, 0},
        CasoRuta{"NoExisteModificarla", "/no/existe/AEAT/", true,
                 "La ruta para grabar el fichero no existe|Confirme si desea modificarla", false, 8},
        CasoRuta{"NoExisteNo", "/no/existe/AEAT/", false,
                 "La ruta para grabar el fichero no existe|Confirme si desea modificarla", false, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
