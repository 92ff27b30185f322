// The message routines over the scripted message service.

#include <gtest/gtest.h>

#include "common/Mensajes.h"
#include "support/MensajesGuionados.h"

TEST(Mensajes, UnaSolaVentanaDeProceso) {
  // The cancel is scripted before any window exists, and opening "Primero" does not discard it:
  // its first update already returns true.
  Mensajes().PulsarCancelarEn(1);
  AbrirMensajeProceso("Primero", true);
  EXPECT_TRUE(ActualizarMensajeProceso("paso"));
  AbrirMensajeProceso("Segundo", false);  // closes the first, clears the cancel
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 1);
  // procesos is a history, not the set of open windows: "Primero" stays in it after being closed,
  // so two entries are expected below while at most one window is visible.
  EXPECT_EQ(Mensajes().procesos.last().texto, "Segundo");
  EXPECT_FALSE(Mensajes().procesos.last().botonCancelar);
  EXPECT_FALSE(ActualizarMensajeProceso("uno"));
  EXPECT_TRUE(MensajeProcesoAbierto());
  CerrarMensajeProceso();
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_FALSE(MensajeProcesoAbierto());
  CerrarMensajeProceso();  // none open: nothing happens
  EXPECT_FALSE(ActualizarMensajeProceso("sin ventana"));
  EXPECT_EQ(Mensajes().procesos.size(), 2);
  // The update sent after the close left no trace here, so an update without a window returns
  // false and never reaches the recorded window.
  EXPECT_EQ(Mensajes().procesos.last().actualizaciones, QStringList({"uno"}));
}

TEST(Mensajes, CancelarTrasLaTerceraActualizacion) {
  Mensajes().PulsarCancelarEn(3);
  AbrirMensajeProceso("Copiando", true);
  QList<bool> resultados;
  for (int i = 1; i <= 4; ++i) resultados.append(ActualizarMensajeProceso(QString::number(i)));
  EXPECT_EQ(resultados, QList<bool>({false, false, true, true}));
  CerrarMensajeProceso();
  EXPECT_FALSE(ActualizarMensajeProceso("5"));
  AbrirMensajeProceso("Otra vez", true);
  EXPECT_FALSE(ActualizarMensajeProceso("1"));  // the cancel belonged to the closed window
  CerrarMensajeProceso();
}

// A service that reports the cancel only on the update where it is pressed:
// the routine keeps it until the window closes.
TEST(Mensajes, CancelSeMantieneHastaCerrar) {
  // ++n == 2 is true on the second update alone. The third gives 3 == 2, false, so the true
  // expected for it can come only from what the routine remembers. AbrirProceso sets n back to 0,
  // which makes the first update of the next window report no cancel.
  struct TServicioPulso final : TServicioMensajes {
    int n = 0;
    void Aviso(const QString&, const QString&, bool, const QString&, const QString&) override {}
    void Ayuda(const QString&, int, int) override {}
    bool Confirmar(int, const QString&, const QString&, bool) override { return false; }
    void AbrirProceso(const QString&, bool) override { n = 0; }
    bool ActualizarProceso(const QString&) override { return ++n == 2; }
    void CerrarProceso() override {}
  } servicio;
  EstablecerServicioMensajes(&servicio);
  AbrirMensajeProceso("x", true);
  EXPECT_FALSE(ActualizarMensajeProceso("1"));
  EXPECT_TRUE(ActualizarMensajeProceso("2"));
  EXPECT_TRUE(ActualizarMensajeProceso("3"));
  // No close comes before this, so opening by itself has to drop the remembered cancel.
  AbrirMensajeProceso("y", true);
  EXPECT_FALSE(ActualizarMensajeProceso("1"));
  CerrarMensajeProceso();
  // servicio is a local object registered by address, so the scripted service must be put back
  // before the test returns, or later tests would call a destroyed object. The checks above are
  // EXPECT, which carry on after a failure, so this line is still reached.
  EstablecerServicioMensajes(&Mensajes());
}

TEST(Mensajes, RegistroDeVentanasYRespuestas) {
  // The answers are used up in the order queued, and each is the opposite of the preselected
  // button of its question: false goes to the one that preselects true, true to the one that
  // preselects false. A queued answer therefore wins over the preselection.
  Mensajes().Responder(false);
  Mensajes().Responder(true);
  MensajeAviso("Uno", "Dos");
  MensajeAvisoEnlace("Ver", "", "Sede", "https://sede.example/x");
  MensajeAyuda("Texto de ayuda", 300, 10);
  EXPECT_FALSE(Confirmar("¿Seguro?", "", true));
  EXPECT_TRUE(ConfirmarTipo(3, "¿Borrar?", "Todo", false));
  EXPECT_FALSE(Confirmar("¿Otra?", "", false));  // nothing queued: the preselected answer
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Uno|Dos", "Ver|", "Texto de ayuda|", "¿Seguro?|",
                                              "¿Borrar?|Todo", "¿Otra?|"}));
  const QList<TMensajeMostrado>& m = Mensajes().mostrados;
  EXPECT_EQ(m[0].tipo, TMensajeMostrado::Aviso);
  EXPECT_FALSE(m[0].verLabel);
  EXPECT_TRUE(m[1].verLabel);
  EXPECT_EQ(m[1].tituloLabel, "Sede");
  EXPECT_EQ(m[1].direccionLabel, "https://sede.example/x");
  EXPECT_EQ(m[2].tipo, TMensajeMostrado::Ayuda);
  EXPECT_EQ(m[2].ancho, 300);
  EXPECT_EQ(m[2].lineas, 10);
  const QList<TMensajeMostrado> preguntas = Mensajes().Confirmaciones();
  // Six messages were shown but only the three questions are returned. ASSERT stops the test here
  // because the lines below index the list.
  ASSERT_EQ(preguntas.size(), 3);
  EXPECT_EQ(preguntas[0].estilo, 0);
  EXPECT_TRUE(preguntas[0].botonSi);
  EXPECT_EQ(preguntas[1].estilo, 3);
  EXPECT_FALSE(preguntas[1].botonSi);
}
