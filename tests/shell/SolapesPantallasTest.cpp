// Every registered screen, opened offscreen in the main window on the
// demonstration company at the program's font, and every dialog of the
// list below: no two visible sibling controls overlap and no control
// reaches out of its parent. A new screen joins by being registered. A
// window a screen opens at its opening is walked the same way and closed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "admin/FormularioAcercade.h"
#include "admin/FormularioContrasena.h"
#include "admin/FormularioCopias.h"
#include "admin/FormularioEmpresa.h"
#include "admin/FormularioInformacion.h"
#include "admin/FormularioNIF.h"
#include "admin/FormularioPuesto.h"
#include "admin/FormularioRestaurar.h"
#include "admin/FormularioUsuario.h"
#include "admin/FormularioUsuarioPassword.h"
#include "admin/P55Digitalizacion.h"
#include "admin/P55PortalWeb.h"
#include "admin/P91Crear.h"
#include "admin/P91Primera.h"
#include "controls/Formulario.h"
#include "controls/FormularioAviso2.h"
#include "controls/FormularioAyuda.h"
#include "controls/FormularioBusqueda2.h"
#include "controls/FormularioCalendario.h"
#include "controls/FormularioConfirmar.h"
#include "controls/FormularioImagen.h"
#include "controls/FormularioMensaje.h"
#include "controls/FormularioRuta.h"
#include "listings/FormularioInformes.h"
#include "listings/FormularioQuery.h"
#include "recordbar/FormularioCartas.h"
#include "recordbar/FormularioConsulta.h"
#include "shell/FormularioFavoritos.h"
#include "shell/FormularioIconos.h"
#include "shell/FormularioParametros.h"
#include "shell/P00.h"
#include "support/programa/EntornoPrograma.h"

namespace {

// The deliberate overlaps: the window's class, the two controls (object
// names, in either order) and why.
struct TSolapeDeliberado {
  const char* Ventana;
  const char* Uno;
  const char* Otro;
  const char* Motivo;
};
const std::vector<TSolapeDeliberado> kSolapesDeliberados = {
    {"TVentanaAcercade", "ImagenDatos", "ImagenLogo", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "NombrePrograma1", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "NombrePrograma2", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "Version", "the data picture is the window's background"},
    {"TVentanaAcercade", "ImagenDatos", "Fecha", "the data picture is the window's background"},
    {"TVentanaUsuarioPassword", "Fondo", "CampoUsuario", "the background picture lies under the fields"},
    {"TVentanaUsuarioPassword", "Fondo", "CampoPassword", "the background picture lies under the fields"},
    {"TVentanaUsuarioPassword", "Fondo", "BotonAcceso", "the background picture lies under the fields"},
    {"TVentanaEmpresa", "Pestana0ON", "Pestana0OFF", "a tab's two pictures share its place, one shown"},
    {"TVentanaEmpresa", "Pestana1ON", "Pestana1OFF", "a tab's two pictures share its place, one shown"},
    {"TVentanaEmpresa", "Pestana0ON", "Pestana1ON", "the tabs' pictures are placed when the tabs are laid out"},
    {"TVentanaEmpresa", "Pestana0ON", "Pestana1OFF", "the tabs' pictures are placed when the tabs are laid out"},
    {"TVentanaEmpresa", "Pestana0OFF", "Pestana1ON", "the tabs' pictures are placed when the tabs are laid out"},
    {"TVentanaEmpresa", "Pestana0OFF", "Pestana1OFF", "the tabs' pictures are placed when the tabs are laid out"},
};

bool Deliberado(const QString& Ventana, const QString& Uno, const QString& Otro) {
  for (const TSolapeDeliberado& s : kSolapesDeliberados) {
    if (Ventana != QLatin1String(s.Ventana)) continue;
    const QString a = QLatin1String(s.Uno), b = QLatin1String(s.Otro);
    if ((Uno == a && Otro == b) || (Uno == b && Otro == a)) return true;
  }
  return false;
}

// Faults today's screens still have, one a line as the test writes them:
// the labels of titled fields wider than their title space at the
// program's font, detail bars placed over the fields, listing panels laid
// out with no height, and the rest named. Each line goes when its screen is
// mended; no line is added for a new screen.
const char* const kFaltasConocidas = R"lista(
5:TF05/Entrada2 is cut by its parent
6:TF06/PanelAsiento/PanelCabecera: Ejercicio and Fecha overlap
6:TF06/PanelAsiento/PanelCabecera: Serie and Descripcion overlap
6:TF06/PanelAsiento/PanelCabecera/Documento: QLabel[Documento] and TEditVZK overlap
6:TF06/PanelAsiento/PanelCabecera/Entrada6: QLabel[Observaciones] and TEditVZK overlap
9:TF09/Grupo: QLabel[Grupo Explotación] and TEditVZK overlap
10:TF10: Codigo and Barra2 overlap
10:TF10: Nombre and Barra2 overlap
10:TF10: Tabla1 and Barra2 overlap
10:TF10: Barra2 and Linea overlap
10:TF10: Barra2 and Grupo overlap
10:TF10: Barra2 and Subgrupo overlap
10:TF10: Barra2 and Porcentaje overlap
10:TF10: Barra2 and Tabla2 overlap
10:TF10/Grupo: QLabel[Grupo Explotación] and TEditVZK overlap
16:TF16/Anterior: QLabel[Periodo anterior] and TEditVZK overlap
19:TF19/Tipo: QLabel[Tipo de asiento predefinido] and TEditVZK overlap
19:TF19: Serie and Documento overlap
25:TF25/Barra1/QToolButton[Listado por Pantalla (F1)] is cut by its parent
25:TF25/Barra1/QToolButton[Listado por Impresora (F2)] is cut by its parent
25:TF25/Barra1/QToolButton[Generación de Fichero PDF (F3)] is cut by its parent
25:TF25/Barra1/QToolButton[Generación de Fichero Excel (F4)] is cut by its parent
25:TF25/Barra1/QToolButton[Envío por Correo Electrónico (F5)] is cut by its parent
25:TF25/Periodo/QLabel[Ejercicio] is cut by its parent
25:TF25/Periodo/TEditVZK is cut by its parent
25:TF25/Periodo/QToolButton[.. F12] is cut by its parent
25:TF25/Periodo/QLineEdit is cut by its parent
25:TF25/FechaInicial/QLabel[  Fecha inicial] is cut by its parent
25:TF25/FechaInicial/TEditVZK is cut by its parent
25:TF25/FechaFinal/QLabel[   Fecha final] is cut by its parent
25:TF25/FechaFinal/TEditVZK is cut by its parent
25:TF25/CampoSerie/QLabel[Serie (no indicar nada si son todas)] is cut by its parent
25:TF25/CampoSerie: QLabel[Serie (no indicar nada si son todas)] and TEditVZK overlap
25:TF25/CampoSerie/TEditVZK is cut by its parent
25:TF25/CampoSerie/QToolButton[.. F12] is cut by its parent
25:TF25/CampoSerie/QLineEdit is cut by its parent
25:TF25/GrupoTipoError/Descuadres/QLabel[Descuadres] is cut by its parent
25:TF25/GrupoTipoError/Descuadres/QCheckBox is cut by its parent
25:TF25/GrupoTipoError/Borradas/QLabel[Subcuentas Borradas] is cut by its parent
25:TF25/GrupoTipoError/Borradas/QCheckBox is cut by its parent
25:TF25/GrupoTipoError/LibroIVA/QLabel[Registro de I.V.A.] is cut by its parent
25:TF25/GrupoTipoError/LibroIVA/QCheckBox is cut by its parent
25:TF25/GrupoTipoError/Decimales/QLabel[> 2 decimales] is cut by its parent
25:TF25/GrupoTipoError/Decimales/QCheckBox is cut by its parent
30:TF30/PrimerNumero: QLabel[Primer Nº asiento] and TEditVZK overlap
31:TF31/Barra1/QToolButton[Listado por pantalla (F1)] is cut by its parent
31:TF31/Barra1/QToolButton[Listado por impresora (F2)] is cut by its parent
31:TF31/GrupoNiveles/Grupos/QLabel[Grupos] is cut by its parent
31:TF31/GrupoNiveles/Grupos/QCheckBox is cut by its parent
31:TF31/GrupoNiveles/Subgrupos/QLabel[Subgrupos] is cut by its parent
31:TF31/GrupoNiveles/Subgrupos/QCheckBox is cut by its parent
31:TF31/GrupoNiveles/Cuentas/QLabel[Cuentas] is cut by its parent
31:TF31/GrupoNiveles/Cuentas/QCheckBox is cut by its parent
31:TF31/GrupoNiveles/Subcuentas/QLabel[Subcuentas] is cut by its parent
31:TF31/GrupoNiveles/Subcuentas/QCheckBox is cut by its parent
31:TF31/Ordenacion/QLabel[Tipo Ordenación] is cut by its parent
31:TF31/Ordenacion/QComboBox is cut by its parent
31:TF31/GrupoSubcuentas/SubcuentaInicial/QLabel[Subcuenta Inicial] is cut by its parent
31:TF31/GrupoSubcuentas/SubcuentaInicial/TEditVZK is cut by its parent
31:TF31/GrupoSubcuentas/SubcuentaFinal/QLabel[Subcuenta Final] is cut by its parent
31:TF31/GrupoSubcuentas/SubcuentaFinal/TEditVZK is cut by its parent
44:TF44/CuentaAsociada: QLabel[Subcuenta Gasto o Ingreso por defecto] and TEditVZK overlap
55:TF55/Cuaderno is cut by its parent
55:TF55: Cuaderno and Barra2 overlap
55:TF55: Cuaderno and Barra4 overlap
76:TF76/Barra1/QToolButton[Comenzar Conciliación Automática (F1)] is cut by its parent
76:TF76/Barra1/QToolButton[Desmarcar toda la conciliación (F5)] is cut by its parent
76:TF76/Periodo/QLabel[Ejercicio] is cut by its parent
76:TF76/Periodo/TEditVZK is cut by its parent
76:TF76/Periodo/QToolButton[.. F12] is cut by its parent
76:TF76/Periodo/QLineEdit is cut by its parent
76:TF76/FechaInicial/QLabel[Fecha inicial] is cut by its parent
76:TF76/FechaInicial/TEditVZK is cut by its parent
76:TF76/FechaFinal/QLabel[Fecha final] is cut by its parent
76:TF76/FechaFinal/TEditVZK is cut by its parent
76:TF76/SubcuentaInicial/QLabel[Subcuenta Inicial] is cut by its parent
76:TF76/SubcuentaInicial/TEditVZK is cut by its parent
76:TF76/SubcuentaInicial/QToolButton[.. F12] is cut by its parent
76:TF76/SubcuentaInicial/QLineEdit is cut by its parent
76:TF76/SubcuentaFinal/QLabel[Subcuenta Final] is cut by its parent
76:TF76/SubcuentaFinal/TEditVZK is cut by its parent
76:TF76/SubcuentaFinal/QToolButton[.. F12] is cut by its parent
76:TF76/SubcuentaFinal/QLineEdit is cut by its parent
81:TF81/Barra1/QToolButton[Grabar información del punteo (F1)] is cut by its parent
81:TF81/Barra1/QToolButton[Punteo automático de apuntes visualizados (F3)] is cut by its parent
81:TF81/Barra1/QToolButton[Acceder al asiento (F5)] is cut by its parent
81:TF81/Barra1/QToolButton[Subcuenta anterior (F7)] is cut by its parent
81:TF81/Barra1/QToolButton[Subcuenta siguiente (F8)] is cut by its parent
81:TF81/Barra1/QToolButton[Despuntear todos los movimientos de la pantalla (F10)] is cut by its parent
81:TF81/Barra1/QToolButton[Puntear todos los movimientos de la pantalla (F12)] is cut by its parent
81:TF81/Ejercicio/QLabel[Ejercicio] is cut by its parent
81:TF81/Ejercicio/TEditVZK is cut by its parent
81:TF81/Visualizar/QLabel[Visualizar] is cut by its parent
81:TF81/Visualizar/QComboBox is cut by its parent
81:TF81/Subcuenta/QLabel[Subcuenta Inicial] is cut by its parent
81:TF81/Subcuenta/TEditVZK is cut by its parent
81:TF81/Subcuenta/QToolButton[.. F12] is cut by its parent
81:TF81/Subcuenta/QLineEdit is cut by its parent
81:TF81/FechaInicial/QLabel[Fecha inicial] is cut by its parent
81:TF81/FechaInicial/TEditVZK is cut by its parent
81:TF81/FechaFinal/QLabel[Fecha final] is cut by its parent
81:TF81/FechaFinal/TEditVZK is cut by its parent
81:TF81/SaldoTotal/QLabel[   Saldo total] is cut by its parent
81:TF81/SaldoTotal/TEditVZK is cut by its parent
81:TF81/SaldoPunteados0/QLabel[Saldo punteados *] is cut by its parent
81:TF81/SaldoPunteados0: QLabel[Saldo punteados *] and TEditVZK overlap
81:TF81/SaldoPunteados0/TEditVZK is cut by its parent
81:TF81/SaldoPunteados1/QLabel[Saldo punteados 1] is cut by its parent
81:TF81/SaldoPunteados1: QLabel[Saldo punteados 1] and TEditVZK overlap
81:TF81/SaldoPunteados1/TEditVZK is cut by its parent
81:TF81/SaldoPunteados2/QLabel[Saldo punteados 2] is cut by its parent
81:TF81/SaldoPunteados2: QLabel[Saldo punteados 2] and TEditVZK overlap
81:TF81/SaldoPunteados2/TEditVZK is cut by its parent
81:TF81/SaldonoPunteados/QLabel[Saldo no punteados] is cut by its parent
81:TF81/SaldonoPunteados: QLabel[Saldo no punteados] and TEditVZK overlap
81:TF81/SaldonoPunteados/TEditVZK is cut by its parent
84:TF84: Codigo and Barra2 overlap
84:TF84: Positivas and Barra2 overlap
84:TF84: Negativas and Barra2 overlap
84:TF84: Barra2 and Ejercicio overlap
84:TF84: Barra2 and EXI0 overlap
84:TF84: Barra2 and QGroupBox overlap
84:TF84: Barra2 and EXI13 overlap
84:TF84: Barra2 and Tabla2 overlap
94:TF94 does not open
96:TF96/Separador: QLabel[Separador Decimal] and TEditVZK overlap
117:TF117: Ejercicio and Barra2 overlap
117:TF117: Numero and Barra2 overlap
117:TF117: CuentaPrincipal and Barra2 overlap
117:TF117/NombreFichero is cut by its parent
117:TF117/BotonAbrir is cut by its parent
117:TF117: Subcuenta and Saldo overlap
117:TF117/Tabla1 is cut by its parent
122:TF122/Criterio: QLabel[Criterio de búsqueda] and QComboBox overlap
122:TF122/Concepto: QLabel[Texto incluido en el concepto] and TEditVZK overlap
130:TF130/Cuaderno is cut by its parent
130:TF130/PanelPestanas is cut by its parent
153:TF153/Barra1/QToolButton[Listado por Pantalla (F1)] is cut by its parent
153:TF153/Barra1/QToolButton[Listado por Impresora (F2)] is cut by its parent
153:TF153/Barra1/QToolButton[Generación de Fichero PDF (F3)] is cut by its parent
153:TF153/Barra1/QToolButton[Generación de Fichero Excel (F4)] is cut by its parent
153:TF153/Barra1/QToolButton[Envío por Correo Electrónico (F5)] is cut by its parent
153:TF153/GrupoNiveles/Grupos/QLabel[Grupos] is cut by its parent
153:TF153/GrupoNiveles/Grupos/QCheckBox is cut by its parent
153:TF153/GrupoNiveles/Subgrupos/QLabel[Subgrupos] is cut by its parent
153:TF153/GrupoNiveles/Subgrupos/QCheckBox is cut by its parent
153:TF153/GrupoNiveles/Cuentas/QLabel[Cuentas] is cut by its parent
153:TF153/GrupoNiveles/Cuentas/QCheckBox is cut by its parent
153:TF153/GrupoNiveles/Subcuentas/QLabel[Subcuentas] is cut by its parent
153:TF153/GrupoNiveles/Subcuentas/QCheckBox is cut by its parent
153:TF153/GrupoNiveles/Auxiliar/QLabel[Auxiliares] is cut by its parent
153:TF153/GrupoSubcuentas/SubcuentaInicial/QLabel[Desde] is cut by its parent
153:TF153/GrupoSubcuentas/SubcuentaInicial/TEditVZK is cut by its parent
153:TF153/GrupoSubcuentas/SubcuentaFinal/QLabel[Hasta] is cut by its parent
153:TF153/GrupoSubcuentas/SubcuentaFinal/TEditVZK is cut by its parent
153:TF153/TipoPlan/QLabel[Tipo de plan] is cut by its parent
153:TF153/TipoPlan/QComboBox is cut by its parent
153:TF153/Ordenacion/QLabel[Tipo de ordenación] is cut by its parent
153:TF153/Ordenacion/QComboBox is cut by its parent
153:TF153/Seleccion/QLabel[Selección Subcuentas] is cut by its parent
153:TF153/Seleccion: QLabel[Selección Subcuentas] and QComboBox overlap
153:TF153/Seleccion/QComboBox is cut by its parent
154:TF154 does not open
171:TF171/Tipo: QLabel[Tipo de Vencimiento] and TEditVZK overlap
171:TF171/Periodo is cut by its parent
171:TF171/Periodo: QLabel[Periodo contable] and TEditVZK overlap
171:TF171/SerieDocumentos is cut by its parent
171:TF171/DocumentoFinal is cut by its parent
171:TF171/FechaFinal is cut by its parent
171:TF171/Tabla1 is cut by its parent
172:TF172/Tabla1 is cut by its parent
174:TF174: Periodo and Barra2 overlap
174:TF174/Periodo: QLabel[Periodo contable] and TEditVZK overlap
)lista";

// Widgets whose children are their own machinery (scroll bars, viewports,
// the spin box's editor, the tab bar's buttons): neither compared nor walked
// into, except a scroll area's content, which may be larger than its view.
bool PiezasPropias(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w)) return false;
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QToolBar*>(w) ||
         qobject_cast<const QMdiArea*>(w) || qobject_cast<const QMdiSubWindow*>(w);
}

// The object name; an unnamed control by its class and text or hint.
// A control that draws nothing: a record bar's free button slot (disabled,
// with no picture and no text).
bool EnBlanco(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  return b && !b->isEnabled() && b->icon().isNull() && b->text().isEmpty();
}

QString Nombre(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  // A caption names a label or a button; an edit's text is its value.
  QString texto;
  if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) texto = w->property("text").toString();
  if (texto.isEmpty()) texto = w->toolTip();
  const QString clase = QString::fromLatin1(w->metaObject()->className());
  return texto.isEmpty() ? clase : clase + QStringLiteral("[") + texto + QStringLiteral("]");
}

QString Geometria(const QWidget* w) {
  const QRect g = w->geometry();
  return QStringLiteral("(%1,%2 %3x%4)").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The faults under w: overlapping visible siblings and children out of w.
// Each fault is one line without sizes (so that it reads the same under
// another font) and its detail with the sizes.
struct TFalta {
  QString Linea;
  QString Detalle;
};

void Revisar(const QString& Ventana, const QWidget* w, const QString& Ruta, QList<TFalta>& Faltas) {
  if (PiezasPropias(w)) return;
  const bool contenido = qobject_cast<const QScrollArea*>(w) != nullptr;
  QList<const QWidget*> hijos;
  for (const QObject* o : w->children()) {
    const auto* h = qobject_cast<const QWidget*>(o);
    if (!h || h->isWindow() || !h->isVisible() || h->objectName().startsWith(QLatin1String("qt_")) || EnBlanco(h))
      continue;
    hijos << h;
  }
  const QRect propio = w->rect();
  for (int i = 0; i < hijos.size(); ++i) {
    const QWidget* h = hijos[i];
    if (!contenido && !propio.contains(h->geometry()))
      Faltas << TFalta{QStringLiteral("%1/%2 is cut by its parent").arg(Ruta, Nombre(h)),
                       QStringLiteral("%1 in %2x%3").arg(Geometria(h)).arg(propio.width()).arg(propio.height())};
    for (int j = i + 1; j < hijos.size(); ++j) {
      const QWidget* o = hijos[j];
      if (!h->geometry().intersects(o->geometry())) continue;
      if (Deliberado(Ventana, h->objectName(), o->objectName())) continue;
      Faltas << TFalta{QStringLiteral("%1: %2 and %3 overlap").arg(Ruta, Nombre(h), Nombre(o)),
                       Geometria(h) + QStringLiteral(" and ") + Geometria(o)};
    }
    Revisar(Ventana, h, Ruta + QLatin1Char('/') + Nombre(h), Faltas);
  }
}

// A fault of the list that no longer shows is taken off the list; a new
// one fails the test.
void Comparar(const QList<TFalta>& faltas, const char* Conocidas, const QStringList& vistas) {
  const QStringList conocidas = QString::fromUtf8(Conocidas).split('\n', Qt::SkipEmptyParts);
  QStringList nuevas, vistasConocidas;
  for (const TFalta& f : faltas) {
    if (conocidas.contains(f.Linea))
      vistasConocidas << f.Linea;
    else
      nuevas << f.Linea + QStringLiteral("  ") + f.Detalle;
  }
  QStringList arregladas;
  for (const QString& c : conocidas)
    if (!vistasConocidas.contains(c)) arregladas << c;
  EXPECT_EQ(nuevas, QStringList()) << nuevas.join('\n').toStdString()
                                   << "\nwindows at opening: " << vistas.join(", ").toStdString();
  EXPECT_EQ(arregladas, QStringList()) << "no longer found, take them off the list:\n"
                                       << arregladas.join('\n').toStdString();
}

TEST(SolapesPantallas, NingunaPantallaRegistradaSolapaNiCortaSusControles) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QList<TFalta> faltas;
  QStringList vistas;
  int abiertas = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // A window a screen opens as it opens is walked and closed, so that
    // the walk goes on.
    int actual = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      vistas << QStringLiteral("%1: %2").arg(actual).arg(modal->windowTitle());
      Revisar(QString::fromLatin1(modal->metaObject()->className()), modal,
              QStringLiteral("%1:%2").arg(actual).arg(Nombre(modal)), faltas);
      modal->close();
    });
    vigia.start(100);
    QSet<int> numeros;
    for (const TEntradaPantalla& e : entorno.Registro.Entradas()) {
      if (numeros.contains(e.Numero)) continue;
      numeros.insert(e.Numero);
      actual = e.Numero;
      principal.CrearFormulario(e.Numero, QStringLiteral("Pantalla %1").arg(e.Numero), 0);
      QCoreApplication::processEvents();
      QPointer<TFormulario> f = principal.Pantalla(e.Numero);
      if (!f) {
        faltas << TFalta{QStringLiteral("%1:%2 does not open").arg(e.Numero).arg(e.Clase), QString()};
        continue;
      }
      ++abiertas;
      Revisar(e.Clase, f, QStringLiteral("%1:%2").arg(e.Numero).arg(e.Clase), faltas);
      f->close();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vigia.stop();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_GT(abiertas, 0);
  Comparar(faltas, kFaltasConocidas, vistas);
}

// The program's dialogs, each made as the program makes it, with the main
// window as its owner; a new dialog joins by a line here.
template <typename T>
QWidget* CrearDialogo(QWidget* Propietario) {
  return new T(Propietario);
}
struct TDialogo {
  const char* Clase;
  QWidget* (*Crear)(QWidget*);
};
const TDialogo kDialogos[] = {
    {"TVentanaAcercade", &CrearDialogo<TVentanaAcercade>},
    {"TVentanaContrasena", &CrearDialogo<TVentanaContrasena>},
    {"TVentanaCopias", &CrearDialogo<TVentanaCopias>},
    {"TVentanaEmpresa", &CrearDialogo<TVentanaEmpresa>},
    {"TVentanaInformacion", &CrearDialogo<TVentanaInformacion>},
    {"TVentanaNIF", &CrearDialogo<TVentanaNIF>},
    {"TVentanaPuesto", &CrearDialogo<TVentanaPuesto>},
    {"TVentanaRestaurar", &CrearDialogo<TVentanaRestaurar>},
    {"TVentanaUsuario", &CrearDialogo<TVentanaUsuario>},
    {"TVentanaUsuarioPassword", &CrearDialogo<TVentanaUsuarioPassword>},
    {"TF55Digitalizacion", &CrearDialogo<TF55Digitalizacion>},
    {"TF55PortalWeb", &CrearDialogo<TF55PortalWeb>},
    {"TF91Crear", &CrearDialogo<TF91Crear>},
    {"TF91Primera", &CrearDialogo<TF91Primera>},
    {"TVentanaFavoritos", &CrearDialogo<TVentanaFavoritos>},
    {"TVentanaIconos", &CrearDialogo<TVentanaIconos>},
    {"TVentanaParametros", &CrearDialogo<TVentanaParametros>},
    {"TVentanaAviso2", &CrearDialogo<TVentanaAviso2>},
    {"TVentanaAyuda", &CrearDialogo<TVentanaAyuda>},
    {"TVentanaBusqueda2", &CrearDialogo<TVentanaBusqueda2>},
    {"TVentanaCalendario", &CrearDialogo<TVentanaCalendario>},
    {"TVentanaConfirmar", &CrearDialogo<TVentanaConfirmar>},
    {"TVentanaImagen", &CrearDialogo<TVentanaImagen>},
    {"TVentanaMensaje", &CrearDialogo<TVentanaMensaje>},
    {"TVentanaRuta", &CrearDialogo<TVentanaRuta>},
    {"TVentanaCartas", &CrearDialogo<TVentanaCartas>},
    {"TVentanaConsulta", &CrearDialogo<TVentanaConsulta>},
    {"TVentanaInformes", &CrearDialogo<TVentanaInformes>},
    {"TVentanaQuery", &CrearDialogo<TVentanaQuery>},
};

// Faults today's dialogs still have, as for the screens.
const char* const kFaltasConocidasDialogos = R"lista(
TVentanaAcercade: Version and Fecha overlap
TVentanaEmpresa: Barra1 and PanelPrincipal overlap
TVentanaEmpresa/PanelPrincipal/Nombre: QLabel[Nombre o Razón Social] and TEditVZK overlap
TVentanaEmpresa/PanelPrincipal/NombreComercial: QLabel[Nombre Comercial] and TEditVZK overlap
TVentanaEmpresa/PanelPrincipal: FechaAlta and FechaBaja overlap
TVentanaEmpresa/PanelPrincipal/FechaAlta: QLabel[Fecha de alta] and TEditVZK overlap
TVentanaEmpresa/PanelPrincipal/FechaBaja is cut by its parent
TVentanaEmpresa/PanelPrincipal/FechaBaja: QLabel[Fecha de baja] and TEditVZK overlap
TVentanaNIF/NombreComercial: QLabel[Nombre Comercial] and TEditVZK overlap
TVentanaUsuario/GrupoUsuarios/CampoUsuario is cut by its parent
TF55Digitalizacion/QGroupBox/RutaImportacion: QLabel[Ruta importación de escaneos] and TEditVZK overlap
TF91Crear/TipoPlan: QLabel[Plan de cuentas] and QComboBox overlap
TF91Crear/Auxiliar: QLabel[Dígitos Auxiliar] and TEditVZK overlap
TF91Primera/RazonSocial: QLabel[Nombre ó Razón Social] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu1: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu2: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu3: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu4: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu5: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu6: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu7: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu8: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu9: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/GroupBox1/OpcionMenu10: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1024/OpcionMenu11: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1024/OpcionMenu12: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1024/OpcionMenu13: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1024/OpcionMenu14: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1024/OpcionMenu15: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1280/OpcionMenu16: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1280/OpcionMenu17: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1280/OpcionMenu18: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1280/OpcionMenu19: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaParametros/Panel1280/OpcionMenu20: QLabel[Opción de Menú] and TEditVZK overlap
TVentanaConfirmar: BotonSI and BotonSIActivo overlap
TVentanaConfirmar: BotonNo and BotonNOActivo overlap
TVentanaQuery/QGroupBox/Fichero/QLabel[Fichero] is cut by its parent
TVentanaQuery/QGroupBox/Fichero/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Fichero/QToolButton[.. F12] is cut by its parent
TVentanaQuery/QGroupBox/Fichero/QLineEdit is cut by its parent
TVentanaQuery/QGroupBox/Titulo/QLabel[Título] is cut by its parent
TVentanaQuery/QGroupBox/Titulo/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Orientacion/QLabel[Orientación] is cut by its parent
TVentanaQuery/QGroupBox/Orientacion/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Tamano/QLabel[Letra] is cut by its parent
TVentanaQuery/QGroupBox/Tamano/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Interlineado/QLabel[Interlineado] is cut by its parent
TVentanaQuery/QGroupBox/Interlineado: QLabel[Interlineado] and QComboBox overlap
TVentanaQuery/QGroupBox/Interlineado/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Campo1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo1/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo1/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion1/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion1/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado1/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado1/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG1/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total1/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo2/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo2/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion2/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion2/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado2/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado2/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG2/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total2/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo3/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo3/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion3/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion3/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado3/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado3/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG3/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total3/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo4/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo4/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion4/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion4/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado4/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado4/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG4/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total4/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo5/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo5/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion5/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion5/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado5/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado5/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG5/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total5/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total5/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo6/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo6/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion6/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion6/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado6/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado6/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG6/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total6/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total6/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo7/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo7/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion7/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion7/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado7/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado7/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG7/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total7/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total7/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo8/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo8/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion8/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion8/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado8/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado8/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG8/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total8/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total8/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo9/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo9/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion9/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion9/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado9/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado9/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG9/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total9/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total9/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Campo10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Campo10/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Campo10/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Descripcion10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Descripcion10/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Posicion10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Posicion10/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Ordenado10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Ordenado10/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Encabezado10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Encabezado10/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/TotalG10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/TotalG10/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/Total10/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Total10/QCheckBox is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido1/QLabel[Campos] is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido1/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido1/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Comparacion1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Comparacion1/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Valor1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Valor1/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Relacion1/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Relacion1/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido2/QLabel[Campos] is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido2/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido2/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Comparacion2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Comparacion2/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Valor2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Valor2/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Relacion2/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Relacion2/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido3/QLabel[Campos] is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido3/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido3/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Comparacion3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Comparacion3/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Valor3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Valor3/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/Relacion3/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Relacion3/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido4/QLabel[Campos] is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido4/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/CampoIncluido4/QToolButton[F12] is cut by its parent
TVentanaQuery/QGroupBox/Comparacion4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Comparacion4/QComboBox is cut by its parent
TVentanaQuery/QGroupBox/Valor4/QLabel is cut by its parent
TVentanaQuery/QGroupBox/Valor4/TEditVZK is cut by its parent
TVentanaQuery/QGroupBox/SentenciaSQL/QLabel[Sentencia SQL] is cut by its parent
TVentanaQuery/QGroupBox/SentenciaSQL/TEditVZK is cut by its parent
)lista";

TEST(SolapesPantallas, NingunDialogoSolapaNiCortaSusControles) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QList<TFalta> faltas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    for (const TDialogo& d : kDialogos) {
      QPointer<QWidget> w = d.Crear(&principal);
      // At the program's font, which a window does not take from its owner.
      w->setFont(principal.font());
      w->show();
      QCoreApplication::processEvents();
      Revisar(QLatin1String(d.Clase), w, QLatin1String(d.Clase), faltas);
      if (w) w->close();
      delete w.data();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  Comparar(faltas, kFaltasConocidasDialogos, {});
}

}  // namespace
