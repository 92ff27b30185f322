#include "recordbar/BarraListados.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "controls/EjecutarManejador.h"
#include "controls/Iconos.h"
#include "controls/PintarCampos.h"

namespace {
constexpr int kAncho = 160;
constexpr int kAlto = 35;

struct TOpcionSalida {
  const char* Texto;
  const char* Recurso;
};
constexpr TOpcionSalida kOpciones[6] = {
    {"", ""},
    {"Pantalla", "BAR5"},
    {"Impresora", "BAR4"},
    {"Fichero PDF", "BAR6"},
    {"Fichero Excel", "BAR17"},
    {"Correo Electrónico", "BAR29"},
};

}  // namespace

void ColorEtiqueta(QLabel* Etiqueta, quint32 Color) {
  QPalette p = Etiqueta->palette();
  p.setColor(QPalette::WindowText, ColorQt(Color));
  Etiqueta->setPalette(p);
}

QLabel* CrearEtiquetaOpcion(const QString& Texto, QWidget* Fila) {
  auto* etiqueta = new QLabel(Texto, Fila);
  QFont letra(QStringLiteral("Arial"), 8);
  letra.setBold(true);
  etiqueta->setFont(letra);
  etiqueta->setAttribute(Qt::WA_TranslucentBackground);
  etiqueta->move(40, 12);
  etiqueta->adjustSize();
  etiqueta->setCursor(Qt::PointingHandCursor);
  ColorEtiqueta(etiqueta, kColorOpcionInactiva);
  return etiqueta;
}

int CodigoSalidaListado(int Opcion) {
  static constexpr int kCodigos[6] = {0, 21, 22, 23, 25, 24};
  return Opcion >= 1 && Opcion <= 5 ? kCodigos[Opcion] : 0;
}

QString TextoSalidaListado(int Opcion, bool OpenOffice) {
  if (Opcion < 1 || Opcion > 5) return QString();
  if (Opcion == 4 && OpenOffice) return QStringLiteral("Fichero OpenOffice");
  return QString::fromUtf8(kOpciones[Opcion].Texto);
}

TBarraListados::TBarraListados(QWidget* Formulario) : QFrame(Formulario) {
  setObjectName(QStringLiteral("BarraListados"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(2);
  setAutoFillBackground(true);
  const TAplicacion* app = ObtenerAplicacion();
  const bool openOffice = app && app->OpenOffice;
  for (int n = 1; n <= 5; ++n) {
    const auto i = static_cast<std::size_t>(n);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(n));
    panel->resize(kAncho, kAlto);
    panel->setCursor(Qt::PointingHandCursor);
    panel->setProperty("Tag", n);
    panel->hide();
    auto* boton = new QToolButton(panel);
    boton->setObjectName(QStringLiteral("Icono%1").arg(n));
    boton->setGeometry(0, 0, kAlto, kAlto);
    boton->setAutoRaise(true);
    boton->setIconSize(QSize(24, 24));
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setCursor(Qt::PointingHandCursor);
    boton->setProperty("Tag", n);
    const bool hojaLibre = n == 4 && openOffice;
    boton->setIcon(IconoRecurso(QString::fromLatin1(hojaLibre ? "BAR6" : kOpciones[n].Recurso)));
    auto* etiqueta = CrearEtiquetaOpcion(TextoSalidaListado(n, openOffice), panel);
    etiqueta->setObjectName(QStringLiteral("Etiqueta%1").arg(n));
    etiqueta->setProperty("Tag", n);
    for (QObject* o : {static_cast<QObject*>(panel), static_cast<QObject*>(boton), static_cast<QObject*>(etiqueta)})
      o->installEventFilter(this);
    connect(boton, &QToolButton::clicked, this, [this, n] { Pulsada(n); });
    paneles[i] = panel;
    iconos[i] = boton;
    etiquetas[i] = etiqueta;
  }
}

bool TBarraListados::Ofrecida(int Opcion) const {
  switch (Opcion) {
    case 1: return Pantalla;
    case 2: return Impresora;
    case 3: return PDF;
    case 4: return Excel;
    case 5: return EMail;
    default: return false;
  }
}

void TBarraListados::ConstruirBarra() {
  const int arriba = BarraTop != 0 ? BarraTop - 20 : 39;
  const int izquierda = ActivarListados != 0 ? 35 * (ActivarListados - 1) : BarraLeft;
  NumeroIconos = 0;
  OpcionActiva = 0;
  PrimeraOpcion = 0;
  UltimaOpcion = 0;
  for (int n = 1; n <= 5; ++n) {
    QFrame* panel = Panel(n);
    if (!Ofrecida(n)) {
      panel->hide();
      continue;
    }
    panel->move(0, 2 + kAlto * NumeroIconos);
    panel->show();
    ++NumeroIconos;
    UltimaOpcion = n;
    if (PrimeraOpcion == 0) {
      PrimeraOpcion = n;
      ActivarIcono(n);
    } else {
      DesactivarIcono(n);
    }
  }
  setGeometry(izquierda, arriba, kAncho, kAlto * NumeroIconos + 5);
  raise();
  show();
}

void TBarraListados::ActivarIcono(int Opcion) {
  if (!Etiqueta(Opcion)) return;
  OpcionActiva = Opcion;
  ColorEtiqueta(Etiqueta(Opcion), kColorOpcionActiva);
}

void TBarraListados::DesactivarIcono(int Opcion) {
  if (QLabel* e = Etiqueta(Opcion)) ColorEtiqueta(e, kColorOpcionInactiva);
}

int TBarraListados::OpcionDe(QObject* Objeto) const {
  bool ok = false;
  const int n = Objeto->property("Tag").toInt(&ok);
  return ok && n >= 1 && n <= 5 ? n : 0;
}

void TBarraListados::Pulsada(int Opcion) {
  // The row clicked is the one under the mouse: the active one.
  ActivarIcono(Opcion);
  if (!OnClickOpcion) return;
  const auto manejador = OnClickOpcion;
  EjecutarManejador([&] { manejador(Opcion); });
}

bool TBarraListados::eventFilter(QObject* Objeto, QEvent* Evento) {
  const int n = OpcionDe(Objeto);
  if (n != 0) {
    switch (Evento->type()) {
      case QEvent::Enter:
        ActivarIcono(n);
        break;
      case QEvent::Leave:
        DesactivarIcono(n);
        break;
      case QEvent::MouseButtonPress:
        // The panel and the caption answer a click as the button does; the
        // button has its own.
        if (Objeto != Icono(n) && static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
          Pulsada(n);
          return true;
        }
        break;
      default:
        break;
    }
  }
  return QFrame::eventFilter(Objeto, Evento);
}
