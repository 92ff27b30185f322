// The whole program, offscreen, with the demonstration company open on the
// local engine, the corporate tax in use and the worked company of the
// returns of 2009 and 2010 written into it: the menu's entry
// "Visualización de la declaración 2009" (and, on the same company moved
// one year, 2010's) opens the year's screen on its period; the calculation
// confirmed fills the statement, correction, settlement and identification
// boxes to the cent, F1 stores them, the window closes without a question
// and the reopened screen shows the stored return without asking.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "corptax/Declaracion200.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EjemploImpuesto200.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

struct TCasoAno {
  int Ano;
  int Opcion;
  QStringList Casillas;  // "name=text" as the calculation shows them
};

TFDeclaracion200* Declaracion(int Ano) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TFDeclaracion200*>(w); f && f->isVisible() && f->Estado().Ejercicio == Ano) return f;
  return nullptr;
}

QStringList Casillas(TFDeclaracion200* f, const QStringList& Nombres) {
  QStringList r;
  for (const QString& n : Nombres) {
    const QString nombre = n.section(QLatin1Char('='), 0, 0);
    QWidget* w = f->Casilla(nombre);
    auto* l = qobject_cast<QLabel*>(w);
    r << nombre + '=' + (l ? l->text() : QStringLiteral("(no hay)"));
  }
  return r;
}

class ProgramaDeclaracion2009 : public ::testing::TestWithParam<TCasoAno> {};

TEST_P(ProgramaDeclaracion2009, CalculaElEjemploGrabaYLoReabreGrabado) {
  const TCasoAno& caso = GetParam();
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool escrito = false, habilitada = false, grabada = false;
  QString periodo;
  QStringList preguntas, calculadas, reabiertas;
  int preguntasAlCerrar = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    escrito = EscribirEjemploImpuesto200(caso.Ano);
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    habilitada = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(caso.Opcion);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    // The entry of the menu catalogue the main window opens.
    a->EntrarenOpcion(caso.Opcion);
    QApplication::processEvents();
    if (QPointer<TFDeclaracion200> p = Declaracion(caso.Ano)) {
      preguntas = Mensajes().Textos();
      periodo = p->Periodo->Valor().toString().trimmed();
      calculadas = Casillas(p, caso.Casillas);
      Teclado::Pulsar(Qt::Key_F1);
      grabada = ExistenCasillasGrabadas(140, QString::number(caso.Ano));
      Mensajes().Limpiar();
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      preguntasAlCerrar = static_cast<int>(Mensajes().Confirmaciones().size());
    }
    Mensajes().Limpiar();
    a->EntrarenOpcion(caso.Opcion);
    QApplication::processEvents();
    if (QPointer<TFDeclaracion200> q = Declaracion(caso.Ano)) {
      reabiertas = Casillas(q, caso.Casillas);
      preguntas << Mensajes().Textos();
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(escrito);
  EXPECT_TRUE(habilitada);
  EXPECT_EQ(periodo, QString::number(caso.Ano));
  EXPECT_EQ(preguntas,
            QStringList{"El impuesto de sociedades del ejercicio no está grabado|Confirme que desea calcularlo"});
  EXPECT_EQ(calculadas.join(' ').toStdString(), caso.Casillas.join(' ').toStdString());
  EXPECT_TRUE(grabada);
  EXPECT_EQ(preguntasAlCerrar, 0);
  EXPECT_EQ(reabiertas.join(' ').toStdString(), caso.Casillas.join(' ').toStdString());
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(
    Anos, ProgramaDeclaracion2009,
    ::testing::Values(
        TCasoAno{2009, 291,
                 {"B0329=200.000,00", "B0327=200.000,00", "B0331=200.000,00", "B1301=60.000,00", "B0501=260.000,00",
                  "B0209=1.500,00", "B1303=10.000,00", "B1401=1.000,00", "B1402=250,00", "T1417=11.000,00",
                  "T1418=250,00", "B0550=270.750,00", "B0547=80.000,00", "B0552=190.750,00", "C0595=1.500,00",
                  "C0601=5.000,00", "C1003=1", "C1010C=2010", "C0052=X", "C0055=X", "NIF_A_1=11111111H",
                  "Domicilio_A_1=Madrid", "SumaParticipaciones=25,00"}},
        TCasoAno{2010, 299,
                 {"B0333=200.000,00", "B0327=200.000,00", "B0335=200.000,00", "B1301=60.000,00", "B0501=260.000,00",
                  "B0209=1.500,00", "B1303=10.000,00", "T1417=10.000,00", "T1418=0,00", "B0550=270.000,00",
                  "B0547=80.000,00", "B0552=190.000,00", "C0595=1.500,00", "C0601=5.000,00", "C1003=1",
                  "C1010C=2011", "C0052=X", "C0055=X", "NIF_A_1=11111111H", "Domicilio_A_1=Madrid",
                  "SumaParticipaciones=25,00"}}),
    [](const auto& i) { return std::to_string(i.param.Ano); });

}  // namespace
