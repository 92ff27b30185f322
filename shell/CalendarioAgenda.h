#pragma once
// The agenda's calendar: the events of the agenda's store drawn in a
// multi-week view (the days selected, in weeks from Monday), a day view
// (hours of 60 minutes, work time 09:00 to 20:00 or the whole day) and a
// year view, and the column of month grids beside it that chooses the
// day. Events are neither moved, resized nor edited in place: opening one,
// or an empty day, asks the screen (OnBeforeEditing).
//
// Keys: the arrows move the current day (Up and Down a week in the
// multi-week and year views, the previous and next event in the day view),
// Page Up and Page Down the days shown, Space the next event of the day,
// Enter opens the current event (or starts a note on an empty day), Insert
// starts a note, Ctrl+D shows the day view, Ctrl+Y the year view and
// Ctrl+M the multi-week view.

#include <QList>
#include <QWidget>
#include <functional>

#include "accounting/Agenda.h"

class QCalendarWidget;
class QLabel;

class TCalendarioAgenda : public QWidget {
  Q_OBJECT

 public:
  enum TVista { vtMultisemana, vtDia, vtAno };

  explicit TCalendarioAgenda(QWidget* Parent = nullptr);

  // The events drawn (their copy), and the store they are read from.
  void setEventos(const QList<TEventoAgenda>& Eventos);
  const QList<TEventoAgenda>& Eventos() const { return FEventos; }

  TVista Vista() const { return FVista; }
  // Changes the view; OnViewTypeChanged runs when it changed.
  void setVista(TVista Vista);
  // Dias days starting on Inicio (yyyymmdd) in the multi-week view.
  void SeleccionarDias(int Inicio, int Dias);
  int PrimerDiaSeleccionado() const { return FInicio; }
  int UltimoDiaSeleccionado() const;
  int DiaActual() const { return FDia; }
  void setDiaActual(int Fecha);
  // The current event's ID (0 none).
  int EventoActual() const { return FEvento; }
  void setEventoActual(int ID) { FEvento = ID; update(); }
  // The day view shows the whole day instead of work time only.
  bool DiaCompleto() const { return FDiaCompleto; }
  void setDiaCompleto(bool Valor) { FDiaCompleto = Valor; update(); }
  // The hours the day view shows, in minutes: 540 to 1200, or 0 to 1440.
  int PrimeraHoraDia() const { return FDiaCompleto ? 0 : 540; }
  int UltimaHoraDia() const { return FDiaCompleto ? 1440 : 1200; }

  // Rows of month grids of the date navigator.
  void setMesesNavegador(int Meses);
  QWidget* Navegador() const { return FNavegador; }

  // An event opened (its ID) or an empty day (ID 0) on a date.
  std::function<void(int ID, int Fecha)> OnBeforeEditing;
  // The hint of an event.
  std::function<QString(int ID)> OnGetEventHintText;
  std::function<void()> OnViewTypeChanged;

  // Where a point of the view falls: a day (0 none) and an event (0 none).
  void PuntoEn(const QPoint& Punto, int& Fecha, int& ID) const;

 protected:
  void paintEvent(QPaintEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;
  void mousePressEvent(QMouseEvent* Evento) override;
  void mouseDoubleClickEvent(QMouseEvent* Evento) override;
  bool event(QEvent* Evento) override;

 private:
  QRect AreaVista() const;
  // The cells of the multi-week and year views, the rows of the day view.
  QRect CeldaDia(int Indice) const;
  QRect LineaEvento(const QRect& Celda, int Orden) const;
  QList<TEventoAgenda> EventosDe(int Fecha) const;
  void Abrir(int ID, int Fecha);
  void MoverDia(int Dias);
  void SiguienteEvento(int Paso);
  void SincronizarNavegador();
  void PonerTituloMes(int Indice);
  void PintarMultisemana(class QPainter& p);
  void PintarDia(class QPainter& p);
  void PintarAno(class QPainter& p);

  QList<TEventoAgenda> FEventos;
  TVista FVista = vtMultisemana;
  int FInicio = 0;  // first day shown
  int FDias = 28;
  int FDia = 0;     // current day
  int FEvento = 0;  // current event
  bool FDiaCompleto = false;
  QWidget* FNavegador = nullptr;
  QList<QCalendarWidget*> FMeses;
  QList<QLabel*> FTitulos;  // the names above the grids after the first
};
