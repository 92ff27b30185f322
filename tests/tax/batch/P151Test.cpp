// Screen 151 on the client companies of a temporary installation (local
// engine): the Modelo 111 of the second quarter read into "NRC151" with its
// code, the refusals (incomplete selection, a line without code, the 130
// with a month), the two files and the closing message, and a run that
// leaves lines out naming them instead of claiming success.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPrueba.h"
#include "support/EmpresasClientesPrueba.h"
#include "support/Entorno.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/batch/P151.h"

namespace {

// Runs the form against a temporary output folder with the clock held at 15 July 2015. Function 11
// of the bar reads the stored returns into the work table, and function 1 checks the selection and
// the table's lines before writing the files. The tests either read the lines from stored returns
// or insert them by hand, then compare the messages and the folder's contents. Both suites share
// this fixture.
class F151Lotes : public TEmpresasClientesPrueba {
 protected:
  void SetUp() override {
    TEmpresasClientesPrueba::SetUp();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    // The path ends in a slash, so a file lands at the folder's path plus "/P2_2015.111", as the
    // tests spell it.
    ParametrosActual().RutaFicherosAEAT = salida.path() + QLatin1Char('/');
  }
  void TearDown() override {
    f.reset();
    FijarReloj(MomentoPrueba());
    TEmpresasClientesPrueba::TearDown();
  }
  void Abrir() {
    f = std::make_unique<TF151>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Modelo is a position in the list, not the model's number: 1 is the 111 and 4 the 130. Periodo
  // 2 is the second quarter, 5 the list's separator and 8 a month.
  void Seleccionar(int Modelo, int Tipo, int Periodo = 2) {
    f->Ano->setValor(2015);
    f->Periodo->setValor(Periodo);
    f->Modelo->setValor(Modelo);
    f->TipoDocumentos->setValor(Tipo);
  }
  // Gives company/partner/code per line; a line without code ends in the slash, as in "EMP1/0/".
  QStringList Lineas() const {
    QStringList l;
    for (const TLineaLote& x : f->LineasTabla()) l << QStringLiteral("%1/%2/%3").arg(x.Empresa).arg(x.Socio).arg(x.NRC);
    return l;
  }
  TTrabajoLocalPrueba trabajo;
  QTemporaryDir salida;
  std::unique_ptr<TF151> f;
};

TEST_P(F151Lotes, El111DeTipo1SeLeeYGeneraSusDosFicheros) {
  ASSERT_NO_FATAL_FAILURE(
      Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2, QStringLiteral("1234567890ABCDEF123456")));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  EXPECT_EQ(f->Ano->Ve(), ParametrosActual().AnoDefecto);
  Seleccionar(1, 1);
  Mensajes().Limpiar();
  f->Barra1Funcion(11);
  EXPECT_EQ(Lineas(), QStringList({"EMP1/0/1234567890ABCDEF123456"}));
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  const QString lote = salida.path() + QStringLiteral("/P2_2015.111");
  const QString nrc = salida.path() + QStringLiteral("/P2_2015_111.NRC");
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha generado con éxito el fichero de declaraciones " + lote +
                                              "|y el fichero de NRC " + nrc}));
  // The exact list also proves that no third file was left behind; entryList sorts by name by
  // default, which puts the dot before the underscore.
  EXPECT_EQ(QDir(salida.path()).entryList(QDir::Files), QStringList({"P2_2015.111", "P2_2015_111.NRC"}));
}

TEST_P(F151Lotes, LasNegativasNoLlevanNRCYUnaLineaSinDeclaracionSeNombra) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 0.00, 1));
  ASSERT_NO_FATAL_FAILURE(Abrir());
  Seleccionar(1, 3);
  f->Barra1Funcion(11);
  ASSERT_EQ(Lineas(), QStringList({"EMP1/0/"}));
  // A line of a company with no such return.
  f->FicheroTabla->Insert();
  f->FicheroTabla->FieldByName(QStringLiteral("EMP"))->setAsString(QStringLiteral("EMP2"));
  f->FicheroTabla->FieldByName(QStringLiteral("SOC"))->setAsInteger(0);
  f->FicheroTabla->Post();
  Mensajes().Limpiar();
  // Called directly rather than through the bar, to get at the count of lines written and the name
  // of the code file.
  const TResultadoLote r = f->GenerarFicherosLote();
  EXPECT_EQ(r.Escritas, 1);
  EXPECT_TRUE(r.FicheroNRC.isEmpty());
  // A single message means that the list of lines left out replaces the success message, although
  // EMP1's line was written.
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_EQ(Mensajes().Textos().first(),
            "Líneas no incluidas en los ficheros (escritas: 1)|EMP2: No existe la declaración del periodo");
}

struct CasoRechazoLote {
  const char* nombre;
  int Ano, Periodo, Modelo, Funcion;
  const char* mensaje;
};

// Adds nothing to the fixture, but gives the refusals a suite name of their own, which needs its
// own instantiation below.
class F151Rechazos : public F151Lotes {};

TEST_P(F151Rechazos, NadaSeLeeNiSeEscribe) {
  const CasoRechazoLote casos[] = {
      {"LeerSinModelo", 2015, 2, 0, 11, "Faltan datos para leer declaraciones|"},
      {"LeerConElSeparador", 2015, 5, 1, 11, "Faltan datos para leer declaraciones|"},
      {"GenerarSinEjercicio", 0, 2, 1, 1, "Faltan datos para generar fichero|"},
      {"GenerarConElSeparador", 2015, 5, 1, 1, "Faltan datos para generar fichero|"},
  };
  ASSERT_NO_FATAL_FAILURE(Abrir());
  // One form serves the four rows, so each turn sets every field again and nothing carries over
  // from the row before.
  for (const CasoRechazoLote& c : casos) {
    f->Ano->setValor(c.Ano);
    f->Periodo->setValor(c.Periodo);
    f->Modelo->setValor(c.Modelo);
    f->TipoDocumentos->setValor(1);
    Mensajes().Limpiar();
    f->Barra1Funcion(c.Funcion);
    EXPECT_EQ(Mensajes().Textos(), QStringList({QString::fromUtf8(c.mensaje)})) << c.nombre;
  }
  // A line without code for a debit to the account.
  Seleccionar(1, 1);
  f->FicheroTabla->Insert();
  f->FicheroTabla->FieldByName(QStringLiteral("EMP"))->setAsString(QStringLiteral("EMP1"));
  // Partner 3 shows up in the refusal as "EMP1. 3". The code is left unset, which type 1 refuses
  // while type 3 accepted it in the test above.
  f->FicheroTabla->FieldByName(QStringLiteral("SOC"))->setAsInteger(3);
  f->FicheroTabla->Post();
  Mensajes().Limpiar();
  f->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Falta N.R.C. en la línea|EMP1. 3"}));
  // The 130 with a month is cleared.
  f->Periodo->setValor(8);
  f->Modelo->setValor(4);
  Mensajes().Limpiar();
  // The handler itself clears the model to 0, so the refused pair of 130 and month cannot stay
  // selected.
  f->ModeloSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No se pueden generar datos del modelo 130 con periodo mensual|"}));
  EXPECT_EQ(f->Modelo->Ve(), 0);
  // Checked once at the end, this covers the refusals above together: none of them left a file.
  EXPECT_TRUE(QDir(salida.path()).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Local, F151Lotes, ::testing::Values(mbLocal), NombreMotorClientes);
INSTANTIATE_TEST_SUITE_P(Local, F151Rechazos, ::testing::Values(mbLocal), NombreMotorClientes);

}  // namespace
