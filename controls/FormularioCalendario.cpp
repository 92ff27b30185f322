/*
 * Shows a month calendar in a frameless modal window and turns the chosen day into eight-digit
 * text, and such text back into a date. TFormularioCalendario::Execute builds the window, opens it
 * on the month of the stored date and waits. A click on a day, Enter on the calendar and "Hoy" all
 * end in Elegir, which stores the text and accepts; "Cancelar" and Escape reject. Execute copies
 * the text back after an accept, so a cancelled window leaves the previous date alone.
 */
#include "controls/FormularioCalendario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Tablero.h"
#include "controls/Teclas.h"
#include "platform/rtl/Reloj.h"

namespace {

// The calendar gets 235 - 40 = 195 pixels. The strip below holds the two pictures from 201 to 229,
// which leaves 6 pixels free above and below them.
constexpr int kAltoNavegador = kAltoCalendario - 40;
constexpr int kAnchoBoton = 84;
constexpr int kAltoBoton = 28;

// The picture of a button: its text on a rounded tile, brighter when the
// mouse is over it.
QPixmap DibujoBoton(const QString& Texto, bool Activo) {
  QPixmap dibujo(kAnchoBoton, kAltoBoton);
  // A new pixmap starts with undefined contents. Clearing it keeps the corners outside the rounded
  // tile transparent.
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fondo = Activo ? QColor(70, 130, 200) : QColor(225, 230, 238);
  p.setPen(fondo.darker(130));
  p.setBrush(fondo);
  // The half-pixel offset centres the one-pixel outline on whole pixels, and the size less one
  // keeps the right and bottom edges inside the pixmap.
  p.drawRoundedRect(QRectF(0.5, 0.5, kAnchoBoton - 1, kAltoBoton - 1), 5, 5);
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPixelSize(12);
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(Activo ? Qt::white : QColor(30, 40, 60));
  p.drawText(QRect(0, 0, kAnchoBoton, kAltoBoton), Qt::AlignCenter, Texto);
  return dibujo;
}

QLabel* Imagen(QWidget* Padre, const QString& Nombre, const QString& Texto, bool Activo, int Left) {
  auto* imagen = new QLabel(Padre);
  imagen->setObjectName(Nombre);
  imagen->setPixmap(DibujoBoton(Texto, Activo));
  imagen->setGeometry(Left, kAltoNavegador + 6, kAnchoBoton, kAltoBoton);
  imagen->setCursor(Qt::PointingHandCursor);
  return imagen;
}

}  // namespace

// Where the calendar window opens: one pixel right of and below the
// button's lower right corner, kept inside the screen.
QPoint PosicionCalendario(QPoint Esquina, int AnchuraPantalla, int AlturaPantalla) {
  QPoint p = Esquina + QPoint(1, 1);
  // With the corner at (1000, 700) on a 1024 by 768 screen, x is 1001 and 1001 + 181 passes 1024,
  // so x becomes 843; y likewise goes from 701 to 533. The sums take the screen to start at (0,
  // 0).
  if (p.x() + kAnchoCalendario > AnchuraPantalla) p.setX(AnchuraPantalla - kAnchoCalendario);
  if (p.y() + kAltoCalendario > AlturaPantalla) p.setY(AlturaPantalla - kAltoCalendario);
  return p;
}

// Day and month are padded with zeros, so 5 March 2024 gives "05032024" and the fixed positions
// read by FechaDeTextoCalendario hold.
QString TextoFechaCalendario(const QDate& Dia) {
  return QStringLiteral("%1%2%3")
      .arg(Dia.day(), 2, 10, QLatin1Char('0'))
      .arg(Dia.month(), 2, 10, QLatin1Char('0'))
      .arg(Dia.year(), 4, 10, QLatin1Char('0'));
}

QDate FechaDeTextoCalendario(const QString& Texto) {
  if (Texto.size() != 8) return {};
  for (QChar c : Texto)
    if (!c.isDigit()) return {};
  // QDate takes year, month, day, the reverse of the text. "31022024" passes the length and digit
  // checks but still gives an invalid date, so callers must test isValid.
  return QDate(Texto.mid(4, 4).toInt(), Texto.mid(2, 2).toInt(), Texto.left(2).toInt());
}

TVentanaCalendario::TVentanaCalendario(QWidget* Parent) : TFormulario(Parent) {
  setWindowTitle(QStringLiteral("Calendario"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  resize(kAnchoCalendario, kAltoCalendario);
  Tablero = new TTablero(this, this, {.Name = QStringLiteral("Tablero1")});
  Tablero->setAlign(alClient);

  Calendario = new QCalendarWidget(Tablero);
  Calendario->setObjectName(QStringLiteral("Calendario"));
  Calendario->setSelectionMode(QCalendarWidget::SingleSelection);
  Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  Calendario->setGridVisible(false);
  Calendario->setFirstDayOfWeek(Qt::Monday);
  Calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPointSize(8);
  Calendario->setFont(letra);
  Calendario->setGeometry(0, 0, kAnchoCalendario, kAltoNavegador);
  // A day is taken when it is clicked (only day cells are) or chosen with
  // Enter; moving to another month picks nothing.
  connect(Calendario, &QCalendarWidget::clicked, this, &TVentanaCalendario::Elegir);
  connect(Calendario, &QCalendarWidget::activated, this, &TVentanaCalendario::Elegir);

  BotonHoy = Imagen(Tablero, QStringLiteral("BotonHoy"), QStringLiteral("Hoy"), false, 4);
  BotonCancelar = Imagen(Tablero, QStringLiteral("BotonCancelar"), QStringLiteral("Cancelar"), false,
                         kAnchoCalendario - kAnchoBoton - 4);
  // The 0 is a placeholder: the highlighted twins take their position from the plain pictures
  // below.
  BotonHoyActivo = Imagen(Tablero, QStringLiteral("BotonHoyActivo"), QStringLiteral("Hoy"), true, 0);
  BotonCancelarActivo =
      Imagen(Tablero, QStringLiteral("BotonCancelarActivo"), QStringLiteral("Cancelar"), true, 0);
  // Each highlighted twin lies over its plain picture, hidden.
  BotonHoyActivo->move(BotonHoy->x(), BotonHoy->y());
  BotonCancelarActivo->move(BotonCancelar->x(), BotonCancelar->y());
  BotonHoyActivo->hide();
  BotonCancelarActivo->hide();
  // A QLabel has no click signal, so the filter handles both the mouse hover and the clicks of the
  // four pictures.
  for (QLabel* l : {BotonHoy, BotonHoyActivo, BotonCancelar, BotonCancelarActivo}) l->installEventFilter(this);

  setKeyPreview(true);
  OnKeyDown = [this](QObject*, quint16& Key, TShiftState) {
    if (Key != VK::Escape) return;
    Key = 0;
    reject();
  };
}

void TVentanaCalendario::Elegir(const QDate& Dia) {
  // The text must be stored before accept, because Execute reads it as soon as exec returns.
  Fecha = TextoFechaCalendario(Dia);
  accept();
}

void TVentanaCalendario::Hoy() {
  const int hoy = FechaHoy();
  // FechaHoy gives the date as one number: 20240305 splits into 2024, 3 and 5.
  Elegir(QDate(hoy / 10000, hoy / 100 % 100, hoy % 100));
}

bool TVentanaCalendario::eventFilter(QObject* Objeto, QEvent* Evento) {
  switch (Evento->type()) {
    case QEvent::Enter:
      if (Objeto == BotonHoy || Objeto == BotonCancelar) {
        const bool hoy = Objeto == BotonHoy;
        // All four pictures are set together, so entering one button also puts out the other. The
        // lit twin now lies under the mouse, which is why Leave is watched on the twins.
        BotonHoy->setVisible(!hoy);
        BotonHoyActivo->setVisible(hoy);
        BotonCancelar->setVisible(hoy);
        BotonCancelarActivo->setVisible(!hoy);
      }
      break;
    case QEvent::Leave:
      if (Objeto == BotonHoyActivo) {
        BotonHoy->show();
        BotonHoyActivo->hide();
      } else if (Objeto == BotonCancelarActivo) {
        BotonCancelar->show();
        BotonCancelarActivo->hide();
      }
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(Evento)->button() != Qt::LeftButton) break;
      // Plain and lit pictures both act, so a click works even if no Enter event has swapped them.
      if (Objeto == BotonHoy || Objeto == BotonHoyActivo) {
        Hoy();
        return true;
      }
      if (Objeto == BotonCancelar || Objeto == BotonCancelarActivo) {
        reject();
        return true;
      }
      break;
    default:
      break;
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

bool TFormularioCalendario::Execute() {
  // Over the window in front, which takes the focus back when it closes.
  TVentanaCalendario ventana(QApplication::activeWindow());
  ventana.move(Left, Top);
  QDate dia = FechaDeTextoCalendario(Fecha);
  if (!dia.isValid()) {
    // No date, or one that is no day: today.
    const int hoy = FechaHoy();
    dia = QDate(hoy / 10000, hoy / 100 % 100, hoy % 100);
  }
  ventana.Calendario->setSelectedDate(dia);
  ventana.Calendario->setCurrentPage(dia.year(), dia.month());
  // Set before the window runs, so it changes even when the user cancels.
  MesActual = dia.month();
  ventana.Calendario->setFocus();
  if (ventana.exec() != QDialog::Accepted) return false;
  Fecha = ventana.Fecha;
  return true;
}
