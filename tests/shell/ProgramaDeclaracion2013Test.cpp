// The whole program, offscreen, with the demonstration company open on the
// local engine and the corporate tax in use: the menu's option 289
// ("Declaración 2013") opens screen 289 on the period of 2013 with its stored return (the result and its bank text); a
// box typed on page 14 is saved with F1 into file 140, the window closes
// without a question, opens again showing it, and F2 deletes the period's
// return.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "corptax/P289.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/InsertarRegistros.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TF289* Declaracion() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF289*>(w); f && f->isVisible()) return f;
  return nullptr;
}

// Whether the user's menu holds option 289 enabled.
bool HayOpcion289() {
  TAplicacion* a = ObtenerAplicacion();
  return a && a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(289);
}

QString Etiqueta(TF289* p, const char* n) {
  auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
  return l ? l->text() : QStringLiteral("(no hay)");
}

TEST(ProgramaDeclaracion2013Test, SeAbreDesdeElMenuGrabaReabreYBorra) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool activa = false, abierta = false, grabada = false, reabierta = false, borrada = false;
  QString resultado, banco, tecleada, texto;
  int preguntasAlCerrar = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2013")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2013"), 20130101, 20131231, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("2013"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("-1.234,56"), QStringLiteral("C0621")});
    ParametrosActual().CCC = QStringLiteral("21000418450200051332");
    // The company keeps its corporate tax here: the menus show the tab.
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    // The option of the user's menu, as the menu's click runs it.
    activa = HayOpcion289();
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> p = Declaracion();
    abierta = p != nullptr;
    if (p) {
      resultado = Etiqueta(p, "C0621");
      banco = Etiqueta(p, "Banco1");
      p->MostrarPagina(14);
      auto* c0567 = qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0567")));
      c0567->Foco();
      Teclado::Teclear(QStringLiteral("1250"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      grabada = LeerCasillaGrabada(140, QStringLiteral("2013"), QStringLiteral("C0567"), texto);
      Mensajes().Limpiar();
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      preguntasAlCerrar = static_cast<int>(Mensajes().Confirmaciones().size());
    }
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> q = Declaracion();
    reabierta = q != nullptr;
    if (q) {
      tecleada = qobject_cast<TEntrada*>(q->Casilla(QStringLiteral("C0567")))->Valor().toString();
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F2);
      borrada = !ExistenCasillasGrabadas(140, QStringLiteral("2013"));
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(resultado, QStringLiteral("-1.234,56"));
  EXPECT_EQ(banco, QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  EXPECT_TRUE(grabada);
  EXPECT_EQ(texto, QStringLiteral("1.250,00"));
  EXPECT_EQ(preguntasAlCerrar, 0);
  EXPECT_TRUE(reabierta);
  EXPECT_EQ(tecleada.toDouble(), 1250.0);
  EXPECT_TRUE(borrada);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
