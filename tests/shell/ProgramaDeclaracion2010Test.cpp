// The whole program, offscreen, with the demonstration company open on the
// local engine and the corporate tax in use: the menu's option 299
// ("Visualización de la declaración 2010") opens screen 299 on the first
// period begun in 2010 showing its complementary return; a box typed on
// page 21 is saved with F1 into file 150 row by row, the window closes
// without a question, and F2 on the reopened screen deletes the
// complementary return and leaves the ordinary one.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "corptax/P299.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TF299* Declaracion() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF299*>(w); f && f->isVisible()) return f;
  return nullptr;
}

// The rows of a stored return, "DAT/NOMCAS=TEX" in DAT order.
QStringList Filas(int Fichero, const QString& Periodo) {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("ANO,DAT"), QStringLiteral("DAT,NOMCAS,TEX"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), Periodo)}));
  for (c ? c->First() : void(); c && !c->Eof(); c->Next())
    r << QStringLiteral("%1/%2=%3")
             .arg(c->FieldByName(QStringLiteral("DAT"))->AsInteger())
             .arg(c->FieldByName(QStringLiteral("NOMCAS"))->AsString().trimmed(),
                  c->FieldByName(QStringLiteral("TEX"))->AsString());
  return r;
}

TEST(ProgramaDeclaracion2010Test, SeAbreDesdeElMenuEnLaComplementariaGrabaYBorra) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool activa = false, abierta = false, reabierta = false;
  QString periodo, c0567;
  int tipo = 0, preguntasAlCerrar = -1;
  QStringList grabadas, ordinaria, complementariaBorrada;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("B10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(20, {QStringLiteral("A10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("2010-2011"), 20100701, 20110630, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("A10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("50,00"), QStringLiteral("C0567")});
    InsertarRegistroConCampos(150, {QStringLiteral("A10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("75,00"), QStringLiteral("C0567")});
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    activa = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(299);
    a->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> p = Declaracion();
    abierta = p != nullptr;
    if (p) {
      periodo = p->Periodo->Valor().toString().trimmed();
      tipo = p->Complementaria->Valor().toInt();
      c0567 = qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0567")))->Valor().toString();
      p->MostrarPagina(21);
      auto* c0634 = qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0634")));
      c0634->Foco();
      Teclado::Teclear(QStringLiteral("300"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      grabadas = Filas(150, QStringLiteral("A10"));
      Mensajes().Limpiar();
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      preguntasAlCerrar = static_cast<int>(Mensajes().Confirmaciones().size());
    }
    a->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> q = Declaracion();
    reabierta = q != nullptr;
    if (q) {
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F2);
      complementariaBorrada = Filas(150, QStringLiteral("A10"));
      ordinaria = Filas(140, QStringLiteral("A10"));
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(periodo, QStringLiteral("A10"));
  EXPECT_EQ(tipo, 2);
  EXPECT_EQ(c0567.toDouble(), 75.0);
  EXPECT_EQ(grabadas, (QStringList{"1/C0567=75,00", "2/C0634=300,00", "3/EtiDomiciliacion=Domiciliación"}));
  EXPECT_EQ(preguntasAlCerrar, 0);
  EXPECT_TRUE(reabierta);
  EXPECT_TRUE(complementariaBorrada.isEmpty());
  EXPECT_EQ(ordinaria, QStringList{"1/C0567=50,00"});
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
