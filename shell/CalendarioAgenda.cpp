/*
 * Draws the agenda in its three views, turns mouse and keyboard input into a current day and
 * event, and keeps the month grids beside it on the same day. Dates travel as yyyymmdd integers,
 * with 0 for none, and pass through QDate for any arithmetic. Painting and hit-testing share
 * CeldaDia, LineaEvento and EventosDe, so a change in layout or event order reaches both. Day
 * changes go through setDiaActual or SeleccionarDias, which bring the grids into line with signals
 * blocked. Events are held as a copy, and opening one is left to the OnBeforeEditing callback.
 */
#include "shell/CalendarioAgenda.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "common/FuncionesFechas.h"

namespace {

constexpr int kAltoCabecera = 20;
// Height of an event line, and also of the day number and month name rows above the cells'
// contents.
constexpr int kAltoLinea = 16;
constexpr int kAnchoRegla = 50;

// Splits yyyymmdd: 20240315 gives 2024, then 202403 % 100 = 3, then 15. A 0 gives an invalid date,
// which Entero turns back into 0.
QDate Fecha(int f) { return QDate(f / 10000, f / 100 % 100, f % 100); }
int Entero(const QDate& d) { return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0; }
// Goes through QDate so that month ends are right: 20240131 plus 1 is 20240201, not 20240132.
int Sumar(int f, int dias) { return Entero(Fecha(f).addDays(dias)); }

// Minutes since midnight as hh:mm, so 545 gives "09:05".
QString Hora(int minutos) {
  return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// Red is in the lowest byte and blue in the third, the reverse of QRgb: 0x0000FF is pure red.
QColor Color(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

}  // namespace

TCalendarioAgenda::TCalendarioAgenda(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("Calendario"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // The navigator is a child of Parent, not of this widget, so the screen can place it apart
  // through Navegador().
  FNavegador = new QWidget(Parent);
  FNavegador->setObjectName(QStringLiteral("NavegadorFechas"));
  auto* columna = new QVBoxLayout(FNavegador);
  columna->setContentsMargins(0, 0, 0, 0);
  // The day has to be set before the grids are made, because SincronizarNavegador does nothing
  // while it is 0.
  FDia = FInicio = Entero(QDate::currentDate());
  setMesesNavegador(1);
}

// Adds or removes grids at the end of the list until there are Meses of them. At least one
// remains, so the first grid, which leads the others, is never deleted.
void TCalendarioAgenda::setMesesNavegador(int Meses) {
  Meses = qMax(1, Meses);
  auto* columna = static_cast<QVBoxLayout*>(FNavegador->layout());
  while (FMeses.size() > Meses) {
    delete FMeses.takeLast();
    delete FTitulos.takeLast();
  }
  while (FMeses.size() < Meses) {
    // The grids after the first show their month's name above them.
    if (!FMeses.isEmpty()) {
      auto* mes = new QLabel(FNavegador);
      mes->setObjectName(QStringLiteral("TituloMes%1").arg(FMeses.size() + 1));
      mes->setAlignment(Qt::AlignCenter);
      columna->addWidget(mes);
      FTitulos << mes;
    } else {
      // The first grid has no label, but a null keeps its place so that FTitulos and FMeses share
      // their indices.
      FTitulos << nullptr;
    }
    auto* c = new QCalendarWidget(FNavegador);
    c->setObjectName(QStringLiteral("Mes%1").arg(FMeses.size() + 1));
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setFirstDayOfWeek(Qt::Monday);
    c->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    // Only the first grid can be paged by the user; the others follow it.
    c->setNavigationBarVisible(FMeses.isEmpty());
    c->setFocusPolicy(Qt::NoFocus);
    columna->addWidget(c);
    connect(c, &QCalendarWidget::clicked, this, [this](const QDate& d) {
      setDiaActual(Entero(d));
      // In the multi-week view a click also shows four weeks from that week's Monday. For a
      // Thursday, day 4, the shift is 1 - 4 = -3 days.
      if (FVista == vtMultisemana) SeleccionarDias(Entero(d.addDays(1 - d.dayOfWeek())), 28);
    });
    connect(c, &QCalendarWidget::currentPageChanged, this, [this, c](int ano, int mes) {
      // The grids below follow the first one, a month each.
      if (FMeses.isEmpty() || c != FMeses.first()) return;
      for (int i = 1; i < FMeses.size(); ++i) {
        const QDate d = QDate(ano, mes, 1).addMonths(i);
        // Blocks the grid's own signals while it is moved from here, so a page set by code is not
        // handled as one turned by the user.
        const QSignalBlocker b(FMeses[i]);
        FMeses[i]->setCurrentPage(d.year(), d.month());
        PonerTituloMes(i);
      }
    });
    FMeses << c;
  }
  SincronizarNavegador();
}

void TCalendarioAgenda::PonerTituloMes(int Indice) {
  if (Indice <= 0 || Indice >= FTitulos.size() || !FTitulos[Indice]) return;
  const QCalendarWidget* c = FMeses[Indice];
  FTitulos[Indice]->setText(NombreMes(c->monthShown(), false) + QLatin1Char(' ') + QString::number(c->yearShown()));
}

void TCalendarioAgenda::SincronizarNavegador() {
  if (FMeses.isEmpty() || FDia == 0) return;
  const QDate d = Fecha(FDia);
  for (int i = 0; i < FMeses.size(); ++i) {
    // Without the block, setting the first grid's page would run the handler that moves the grids
    // below it.
    const QSignalBlocker b(FMeses[i]);
    const QDate m = QDate(d.year(), d.month(), 1).addMonths(i);
    // Selecting a date shows its month: the page is set after it.
    FMeses[i]->setSelectedDate(d);
    FMeses[i]->setCurrentPage(m.year(), m.month());
    PonerTituloMes(i);
  }
}

// The current event survives a reload when its ID is still in the new list; otherwise there is
// none.
void TCalendarioAgenda::setEventos(const QList<TEventoAgenda>& Eventos) {
  FEventos = Eventos;
  bool sigue = false;
  for (const TEventoAgenda& e : FEventos) sigue |= e.ID == FEvento;
  if (!sigue) FEvento = 0;
  update();
}

void TCalendarioAgenda::setVista(TVista Vista) {
  // Choosing the view already shown neither repaints nor calls OnViewTypeChanged.
  if (Vista == FVista) return;
  FVista = Vista;
  update();
  if (OnViewTypeChanged) OnViewTypeChanged();
}

void TCalendarioAgenda::SeleccionarDias(int Inicio, int Dias) {
  FInicio = Inicio;
  FDias = qMax(1, Dias);
  // A current day outside the new range moves to its first day. In the day view the last day is
  // FDia itself, so only the lower limit can act.
  if (FDia < FInicio || FDia > UltimoDiaSeleccionado()) FDia = FInicio;
  SincronizarNavegador();
  update();
}

// The last day is included: 28 days from 20240304 end on 20240331. The day view shows one day,
// whatever FDias holds.
int TCalendarioAgenda::UltimoDiaSeleccionado() const {
  if (FVista == vtDia) return FDia;
  return Sumar(FInicio, FDias - 1);
}

void TCalendarioAgenda::setDiaActual(int Fecha) {
  if (Fecha == FDia) return;
  FDia = Fecha;
  // The current event belongs to the day being left. A caller that wants an event selected on the
  // new day must set it after this call.
  FEvento = 0;
  // Moves the range by whole weeks, which keeps its starting weekday. With 28 days from 20240304,
  // going to 20240402 takes one step, to 20240311.
  if (FVista == vtMultisemana && (FDia < FInicio || FDia > UltimoDiaSeleccionado())) {
    // The weeks shown follow the current day.
    const int desplazamiento = FDia < FInicio ? -7 : 7;
    while (FDia < FInicio || FDia > UltimoDiaSeleccionado()) FInicio = Sumar(FInicio, desplazamiento);
  }
  SincronizarNavegador();
  update();
}

QList<TEventoAgenda> TCalendarioAgenda::EventosDe(int Fecha) const {
  QList<TEventoAgenda> r;
  for (const TEventoAgenda& e : FEventos)
    if (e.Fecha == Fecha) r << e;
  // The sort is stable, so events at the same minute keep their order in the list. Drawing,
  // hit-testing and keyboard steps all rely on that one order.
  std::stable_sort(r.begin(), r.end(), [](const TEventoAgenda& a, const TEventoAgenda& b) { return a.Minutos < b.Minutos; });
  return r;
}

QRect TCalendarioAgenda::AreaVista() const { return rect().adjusted(0, kAltoCabecera, -1, -1); }

// Indice is a day counted from FInicio, an hour row or a month from 0, depending on the view.
// Sizes are whole pixels, so a few may remain unused at the right and bottom.
QRect TCalendarioAgenda::CeldaDia(int Indice) const {
  const QRect a = AreaVista();
  if (FVista == vtMultisemana) {
    // Rounds up to whole weeks: 28 days need 4 rows and 29 need 5.
    const int filas = (FDias + 6) / 7;
    const int ancho = a.width() / 7, alto = a.height() / qMax(1, filas);
    return QRect(a.left() + (Indice % 7) * ancho, a.top() + (Indice / 7) * alto, ancho, alto);
  }
  if (FVista == vtDia) {
    // Rows of 60 minutes.
    const int filas = (UltimaHoraDia() - PrimeraHoraDia()) / 60;
    const int alto = a.height() / qMax(1, filas);
    return QRect(a.left() + kAnchoRegla, a.top() + Indice * alto, a.width() - kAnchoRegla, alto);
  }
  // Year: months in four rows of three.
  const int ancho = a.width() / 3, alto = a.height() / 4;
  // May, index 4, falls in column 1 of row 1, both counted from 0.
  return QRect(a.left() + (Indice % 3) * ancho, a.top() + (Indice / 3) * alto, ancho, alto);
}

QRect TCalendarioAgenda::LineaEvento(const QRect& Celda, int Orden) const {
  // In the multi-week view the first line of the cell is kept for the day number. The height one
  // pixel short of a line leaves a gap between events.
  const int arriba = FVista == vtMultisemana ? kAltoLinea : 0;
  return QRect(Celda.left() + 2, Celda.top() + arriba + Orden * kAltoLinea, Celda.width() - 4, kAltoLinea - 1);
}

// Both results start at 0, so every early return means "nothing there". The year view can give a
// day but never an event.
void TCalendarioAgenda::PuntoEn(const QPoint& Punto, int& Fecha_, int& ID) const {
  Fecha_ = 0;
  ID = 0;
  if (!AreaVista().contains(Punto)) return;
  if (FVista == vtMultisemana) {
    for (int i = 0; i < FDias; ++i) {
      const QRect c = CeldaDia(i);
      if (!c.contains(Punto)) continue;
      Fecha_ = Sumar(FInicio, i);
      const QList<TEventoAgenda> ev = EventosDe(Fecha_);
      for (int k = 0; k < ev.size(); ++k)
        if (LineaEvento(c, k).contains(Punto)) ID = ev[k].ID;
      return;
    }
    return;
  }
  if (FVista == vtDia) {
    // Any point of the area gives the day, even over the column of hours, so a double click there
    // starts a note.
    Fecha_ = FDia;
    const int filas = (UltimaHoraDia() - PrimeraHoraDia()) / 60;
    for (int h = 0; h < filas; ++h) {
      const QRect c = CeldaDia(h);
      if (!c.contains(Punto)) continue;
      int orden = 0;
      // The order counts only events of this hour row, as in PintarDia. The test against the first
      // hour is needed because integer division drops the sign: (500 - 540) / 60 is 0, which would
      // put 08:20 in the first row.
      for (const TEventoAgenda& e : EventosDe(FDia))
        if ((e.Minutos - PrimeraHoraDia()) / 60 == h && e.Minutos >= PrimeraHoraDia()) {
          if (LineaEvento(c, orden).contains(Punto)) ID = e.ID;
          ++orden;
        }
    }
    return;
  }
  const QDate dia = Fecha(FDia);
  for (int m = 0; m < 12; ++m) {
    const QRect c = CeldaDia(m);
    if (!c.contains(Punto)) continue;
    const QDate primero(dia.year(), m + 1, 1);
    const int ancho = c.width() / 7, alto = (c.height() - kAltoLinea) / 6;
    const int col = (Punto.x() - c.left()) / qMax(1, ancho), fila = (Punto.y() - c.top() - kAltoLinea) / qMax(1, alto);
    // Leaves out the month's name and the spare pixels beyond the seventh column or sixth row.
    if (Punto.y() < c.top() + kAltoLinea || col > 6 || fila > 5) return;
    // Takes off the blank cells before the 1st. In March 2024, which starts on a Friday (5), row 0
    // column 4 gives 4 - 4 = 0 days, the 1st; column 0 gives -4, a day in February that the month
    // check below rejects.
    const QDate d = primero.addDays(fila * 7 + col - (primero.dayOfWeek() - 1));
    if (d.month() == m + 1) Fecha_ = Entero(d);
    return;
  }
}

void TCalendarioAgenda::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  switch (FVista) {
    case vtMultisemana: PintarMultisemana(p); break;
    case vtDia: PintarDia(p); break;
    case vtAno: PintarAno(p); break;
  }
  // Drawn last, over the view, so the keyboard focus stays visible.
  if (hasFocus()) {
    p.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TCalendarioAgenda::PintarMultisemana(QPainter& p) {
  for (int c = 0; c < 7; ++c) {
    const QRect celda = CeldaDia(c);
    // The titles always run from Monday to Sunday, so they match the cells only when FInicio is a
    // Monday.
    p.drawText(QRect(celda.left(), 0, celda.width(), kAltoCabecera), Qt::AlignCenter, NombreDiaSemana(c + 1));
  }
  for (int i = 0; i < FDias; ++i) {
    const int f = Sumar(FInicio, i);
    const QRect c = CeldaDia(i);
    if (f == FDia) p.fillRect(c, palette().alternateBase());
    p.setPen(Qt::gray);
    p.drawRect(c);
    p.setPen(Qt::black);
    const QDate d = Fecha(f);
    // The month, cut to three letters, appears only in the first cell shown and on the 1st of a
    // month.
    const QString titulo = d.day() == 1 || i == 0 ? QStringLiteral("%1 %2").arg(d.day()).arg(NombreMes(d.month(), false).left(3))
                                                  : QString::number(d.day());
    p.drawText(c.adjusted(3, 0, -3, 0).topLeft() + QPoint(0, kAltoLinea - 4), titulo);
    const QList<TEventoAgenda> ev = EventosDe(f);
    for (int k = 0; k < ev.size(); ++k) {
      const QRect l = LineaEvento(c, k);
      // Stops at the first event that does not fit whole. In a cell 60 high, the lines end at 30,
      // 46 and 62 from its top, so two are drawn.
      if (l.bottom() > c.bottom()) break;
      p.fillRect(l, Color(ev[k].Color));
      if (ev[k].ID == FEvento) p.drawRect(l);
      p.drawText(l.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 Hora(ev[k].Minutos) + QLatin1Char(' ') + ev[k].Titulo);
    }
  }
}

void TCalendarioAgenda::PintarDia(QPainter& p) {
  const QDate d = Fecha(FDia);
  p.drawText(QRect(0, 0, width(), kAltoCabecera), Qt::AlignCenter, FechaEnLetra(FDia) + QStringLiteral(" - ") +
                                                                       NombreDiaSemana(d.dayOfWeek()));
  const int filas = (UltimaHoraDia() - PrimeraHoraDia()) / 60;
  const QList<TEventoAgenda> ev = EventosDe(FDia);
  for (int h = 0; h < filas; ++h) {
    const QRect c = CeldaDia(h);
    p.setPen(Qt::gray);
    p.drawRect(c);
    p.setPen(Qt::black);
    p.drawText(QRect(0, c.top(), kAnchoRegla - 4, kAltoLinea), Qt::AlignRight | Qt::AlignVCenter,
               Hora(PrimeraHoraDia() + h * 60));
    int orden = 0;
    for (const TEventoAgenda& e : ev) {
      // Events outside the hours shown are not drawn. In work time 21:00 gives (1260 - 540) / 60 =
      // 12, beyond the last row, 10.
      if (e.Minutos < PrimeraHoraDia() || (e.Minutos - PrimeraHoraDia()) / 60 != h) continue;
      // The line is cut to the row so that crowded hours do not spill into the next one. The order
      // advances even when nothing is left to draw.
      const QRect l = LineaEvento(c, orden++).intersected(c.adjusted(0, 0, 0, -1));
      if (l.isEmpty()) continue;
      p.fillRect(l, Color(e.Color));
      if (e.ID == FEvento) p.drawRect(l);
      p.drawText(l.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Hora(e.Minutos) + QLatin1Char(' ') + e.Titulo);
    }
  }
}

void TCalendarioAgenda::PintarAno(QPainter& p) {
  const QDate dia = Fecha(FDia);
  p.drawText(QRect(0, 0, width(), kAltoCabecera), Qt::AlignCenter, QString::number(dia.year()));
  for (int m = 0; m < 12; ++m) {
    const QRect c = CeldaDia(m).adjusted(2, 2, -2, -2);
    p.setPen(Qt::black);
    p.drawText(QRect(c.left(), c.top(), c.width(), kAltoLinea), Qt::AlignCenter, NombreMes(m + 1, false));
    const QDate primero(dia.year(), m + 1, 1);
    const int ancho = c.width() / 7, alto = (c.height() - kAltoLinea) / 6;
    for (QDate d = primero; d.month() == m + 1; d = d.addDays(1)) {
      // Cell of the day, counting the blanks before the 1st. In March 2024 the 31st gives 30 + 5 -
      // 1 = 34, row 4 and column 6, a Sunday. The highest possible is 36, so six rows are enough.
      const int indice = d.day() - 1 + primero.dayOfWeek() - 1;
      const QRect r(c.left() + (indice % 7) * ancho, c.top() + kAltoLinea + (indice / 7) * alto, ancho, alto);
      const QList<TEventoAgenda> ev = EventosDe(Entero(d));
      // The day takes the colour of its earliest event, because EventosDe sorts by time.
      if (!ev.isEmpty()) p.fillRect(r.adjusted(1, 1, -1, -1), Color(ev.first().Color));
      if (Entero(d) == FDia) p.drawRect(r.adjusted(0, 0, -1, -1));
      p.drawText(r, Qt::AlignCenter, QString::number(d.day()));
    }
  }
}

bool TCalendarioAgenda::event(QEvent* Evento) {
  if (Evento->type() == QEvent::ToolTip) {
    auto* ayuda = static_cast<QHelpEvent*>(Evento);
    int fecha = 0, id = 0;
    PuntoEn(ayuda->pos(), fecha, id);
    const QString texto = id && OnGetEventHintText ? OnGetEventHintText(id) : QString();
    // Moving from an event to an empty place has to remove the hint still showing.
    if (texto.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(ayuda->globalPos(), texto, this);
    return true;
  }
  return QWidget::event(Evento);
}

void TCalendarioAgenda::Abrir(int ID, int Fecha_) {
  if (OnBeforeEditing) OnBeforeEditing(ID, Fecha_);
}

void TCalendarioAgenda::MoverDia(int Dias) { setDiaActual(Sumar(FDia, Dias)); }

// Steps through the day's events by time. With none selected, a step of 1 picks the first and a
// step of -1 picks none. Going past either end also selects none, so Space after the last event
// starts a new round.
void TCalendarioAgenda::SiguienteEvento(int Paso) {
  const QList<TEventoAgenda> ev = EventosDe(FDia);
  if (ev.isEmpty()) return;
  int actual = -1;
  for (int k = 0; k < ev.size(); ++k)
    if (ev[k].ID == FEvento) actual = k;
  const int siguiente = actual + Paso;
  FEvento = siguiente >= 0 && siguiente < ev.size() ? ev[siguiente].ID : 0;
  update();
}

void TCalendarioAgenda::keyPressEvent(QKeyEvent* Evento) {
  const bool ctrl = Evento->modifiers() & Qt::ControlModifier;
  switch (Evento->key()) {
    case Qt::Key_Left: MoverDia(-1); break;
    case Qt::Key_Right: MoverDia(1); break;
    case Qt::Key_Up:
      if (FVista == vtDia) SiguienteEvento(-1);
      else MoverDia(-7);
      break;
    case Qt::Key_Down:
      if (FVista == vtDia) SiguienteEvento(1);
      else MoverDia(7);
      break;
    case Qt::Key_PageUp:
      if (FVista == vtMultisemana) {
        // The target day is worked out first because SeleccionarDias may move FDia to the start of
        // the new range. From 20240306 in the range starting 20240304, Page Down passes through
        // 20240401 and ends on 20240403.
        const int dia = Sumar(FDia, -FDias);
        SeleccionarDias(Sumar(FInicio, -FDias), FDias);
        setDiaActual(dia);
      } else MoverDia(FVista == vtDia ? -1 : -Fecha(FDia).daysInYear());
      break;
    case Qt::Key_PageDown:
      if (FVista == vtMultisemana) {
        const int dia = Sumar(FDia, FDias);
        SeleccionarDias(Sumar(FInicio, FDias), FDias);
        setDiaActual(dia);
      } else MoverDia(FVista == vtDia ? 1 : Fecha(FDia).daysInYear());
      break;
    case Qt::Key_Space: SiguienteEvento(1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Abrir(FEvento, FDia); break;
    case Qt::Key_Insert: Abrir(0, FDia); break;
    case Qt::Key_D:
      // A plain letter goes to the base class and returns before accept(), so the parent may still
      // use it.
      if (!ctrl) return QWidget::keyPressEvent(Evento);
      setVista(vtDia);
      break;
    case Qt::Key_Y:
      if (!ctrl) return QWidget::keyPressEvent(Evento);
      setVista(vtAno);
      break;
    case Qt::Key_M:
      if (!ctrl) return QWidget::keyPressEvent(Evento);
      setVista(vtMultisemana);
      break;
    default: QWidget::keyPressEvent(Evento); return;
  }
  // Reached only by the keys handled above, which then go no further.
  Evento->accept();
}

void TCalendarioAgenda::mousePressEvent(QMouseEvent* Evento) {
  setFocus(Qt::MouseFocusReason);
  int fecha = 0, id = 0;
  PuntoEn(Evento->position().toPoint(), fecha, id);
  if (fecha) {
    if (fecha != FDia) setDiaActual(fecha);
    // Set after setDiaActual, which clears it. A click on the day already current changes only the
    // event, and one outside any day changes nothing.
    FEvento = id;
    update();
  }
}

void TCalendarioAgenda::mouseDoubleClickEvent(QMouseEvent* Evento) {
  int fecha = 0, id = 0;
  PuntoEn(Evento->position().toPoint(), fecha, id);
  if (!fecha) return;
  if (FVista == vtAno) {
    // A day of the year view shows its day.
    setDiaActual(fecha);
    setVista(vtDia);
    return;
  }
  // Over an empty part of a day the ID is 0, which asks for a new note on that date.
  Abrir(id, fecha);
}
