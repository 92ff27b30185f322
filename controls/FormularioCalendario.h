#pragma once
// The calendar window: the user picks a date with the mouse or the keys for
// an input field with a calendar button. The component keeps the
// parameters and the result; Execute shows the window modally, created
// anew every time.

#include <QObject>
#include <QPoint>
#include <QString>

#include "controls/Formulario.h"

class QCalendarWidget;
class QLabel;
class QDate;
class TTablero;

// Size of the window, which callers place by its top left corner.
constexpr int kAnchoCalendario = 181;
constexpr int kAltoCalendario = 235;

class TFormularioCalendario : public QObject {
  Q_OBJECT

 public:
  explicit TFormularioCalendario(QObject* Owner = nullptr) : QObject(Owner) {}

  // In: the date shown first as "ddmmyyyy", or empty for today; out: the
  // date picked, in the same form.
  QString Fecha;
  // Screen position of the window's top left corner.
  int Left = 0;
  int Top = 0;
  // The month of the date shown when the window opened.
  int MesActual = 0;

  // True when the user picked a date (Fecha holds it); false when the user
  // cancelled (Fecha unchanged).
  bool Execute();
};

class TVentanaCalendario : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaCalendario(QWidget* Parent = nullptr);

  TTablero* Tablero = nullptr;
  QCalendarWidget* Calendario = nullptr;
  QLabel* BotonHoy = nullptr;
  QLabel* BotonHoyActivo = nullptr;
  QLabel* BotonCancelar = nullptr;
  QLabel* BotonCancelarActivo = nullptr;

  // The date picked, as "ddmmyyyy".
  QString Fecha;

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Elegir(const QDate& Dia);
  void Hoy();
};

// Where the window opens for a button whose lower right corner is at
// Esquina on the screen: one pixel right of and below it, moved left and up
// to stay inside a screen of the given size.
QPoint PosicionCalendario(QPoint Esquina, int AnchuraPantalla, int AlturaPantalla);

// "ddmmyyyy" of a date.
QString TextoFechaCalendario(const QDate& Dia);
// The date of a "ddmmyyyy" text; an invalid date for any other text.
QDate FechaDeTextoCalendario(const QString& Texto);
