// Screen 54, the change of one subaccount for another, offscreen on a
// company of the local engine: the default period and its dates, the
// subaccount file that follows the period's first year, short codes
// completed on leaving, an unknown subaccount refused, and F1 with a
// missing field and with everything filled in.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "ledger/closing/P54.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

namespace {

class P54 : public ::testing::Test {
 protected:
  // Parameters and scripted messages are shared by the whole program, so they are reset both here
  // and in TearDown; otherwise one test would see what another left.
  void SetUp() override {
    Mensajes().Limpiar();
    ParametrosActual().Reiniciar();
    // Set before the screen is opened, because the screen starts with this period and its dates.
    ParametrosActual().PeriodoDefecto = QStringLiteral("2015");
    ParametrosActual().DigitosPlan = 9;
    SituarEnRaiz(e.App(), raiz);
    e.Insertar(20, {{"COD", "2015"}, {"NOM", "Año 2015"}, {"INI", 20150101}, {"FIN", 20151231}});
    // One period on each side of 2008 makes the screen change between subaccount files 415 and 5.
    e.Insertar(20, {{"COD", "2007"}, {"NOM", "Año 2007"}, {"INI", 20070101}, {"FIN", 20071231}});
    for (const char* c : {"430000001", "430000002"})
      e.Insertar(415, {{"COD", c}, {"NOM", QStringLiteral("Cliente %1").arg(c)}, {"NIF", "B12345678"}});
    // This code exists only in file 5, so accepting it proves which file is being read.
    e.Insertar(5, {{"COD", "430000009"}, {"NOM", "Cliente de 2007"}});
    // The header and the line carry the same subaccount, so a change that reached only one of the
    // two files would be noticed.
    e.Insertar(6, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 1}, {"FEC", 20150310}, {"CLIPRO", "430000001"}});
    e.Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", 1}, {"LIN", 1}, {"FEC", 20150310}, {"CTA", "430000001"}});
  }
  void TearDown() override {
    // The screen goes first, while the company and the parameters it works with are still there.
    p.reset();
    ParametrosActual().Reiniciar();
    Mensajes().Limpiar();
  }
  void Abrir() {
    p = std::make_unique<TF54>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // Types into a field and leaves it.
  template <class TCampo>
  void Escribir(TCampo* Campo, const QString& Texto) {
    // Completion and checks run when the field is left, so entering the text without the exit
    // would test nothing.
    Campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // With no line stored this gives an empty text, which no test expects.
  QString CuentaLinea() { return e.Filas(7, "EJE,SER,COD,LIN").value(0).value("CTA").toString().trimmed(); }

  // Members are destroyed in reverse order: the screen, then the company, then the temporary
  // folder.
  TRaizTemporal raiz;
  TEmpresaPantalla e{
      mbLocal, QStringLiteral("cambio54"), [](TBaseDatosPrueba& b) {
        tablas_catalogo::CrearTablas(b, QStringLiteral("EMP1"), {5, 6, 7, 20, 21, 22, 23, 24, 25, 59, 415});
      }};
  std::unique_ptr<TF54> p;
};

TEST_F(P54, ElPeriodoPorDefectoYElFicheroDeSubcuentasSiguenAlPeriodo) {
  Abrir();
  EXPECT_EQ(p->windowTitle(), "Cambio de Cuentas");
  EXPECT_EQ(p->Periodo->Valor().toString(), "2015");
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  Escribir(p->Periodo, QStringLiteral("2007"));
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20070101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20071231);
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  // A subaccount of file 5 is accepted now, one of 415 only is not.
  Escribir(p->Actual, QStringLiteral("430.9"));
  // The point stands for the zeros that are missing: 430, five zeros and 9 make nine digits.
  EXPECT_EQ(p->Actual->Valor().toString(), "430000009");
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(' ').toStdString();
  // A period that is not found changes nothing.
  p->Periodo->setValor(QStringLiteral("1999"));
  // Called directly because the value was set by code, without the typing and leaving that would
  // start the check.
  p->PeriodoSalidaconCambio();
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20070101);
  EXPECT_EQ(p->FicheroSubcuentas, 5);
}

TEST_F(P54, UnCodigoCortoSeCompletaYUnoQueNoExisteSeRechaza) {
  Abrir();
  Escribir(p->Actual, QStringLiteral("4301"));
  // The first three digits are the account and the rest is the number, filled with zeros to the
  // nine digits of the plan.
  EXPECT_EQ(p->Actual->Valor().toString(), "430000001");
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(' ').toStdString();
  Escribir(p->Nueva, QStringLiteral("4307"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Subcuenta no codificada|"});
  // The refused code, 430000007 once completed, is cleared and the focus returns, so the user
  // cannot go on with a subaccount that does not exist.
  EXPECT_TRUE(p->Nueva->Valor().toString().trimmed().isEmpty());
  EXPECT_EQ(Teclado::Foco(), p->Nueva->Edicion);
}

TEST_F(P54, F1SinNuevaSubcuentaNoCambiaNada) {
  Abrir();
  Escribir(p->Actual, QStringLiteral("4301"));
  // The field is entered but left empty, so F1 arrives with one of the two subaccounts missing.
  p->Nueva->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para comenzar proceso|"});
  // The refusal comes before the process window is opened, and the entry line keeps its
  // subaccount.
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(CuentaLinea(), "430000001");
}

TEST_F(P54, F1CambiaLaSubcuentaYDejaLosCamposComoEstaban) {
  Abrir();
  Escribir(p->Actual, QStringLiteral("4301"));
  Escribir(p->Nueva, QStringLiteral("4302"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join(' ').toStdString();
  // Stops the test if no process was recorded, since the next line reads the first one.
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Realizando cambio de Subcuenta");
  EXPECT_EQ(CuentaLinea(), "430000002");
  const QVariantMap cabecera = e.Filas(6, "EJE,SER,COD").value(0);
  EXPECT_EQ(cabecera.value("CLIPRO").toString().trimmed(), "430000002");
  // The header was stored without a client name. The change writes the name of the new subaccount
  // along with its code, so both always belong together.
  EXPECT_EQ(cabecera.value("NOMCLI").toString().trimmed(), "Cliente 430000002");
  // Ready for another run at once.
  EXPECT_EQ(p->Actual->Valor().toString(), "430000001");
  EXPECT_EQ(p->Nueva->Valor().toString(), "430000002");
}

}  // namespace
