#pragma once
// The head the 1990-chart statement screens share: the period they run
// in, its currency and the default dates.

#include <QString>

#include "controls/Formulario.h"

class QEvent;
class TBarra;
class TEntrada;
class TEntradaConsulta;
struct TSeleccionEstado;

// The application's currency for a period's Moneda: 1 pesetas, 0 and 2
// euros; false, and nothing changed, for another value or with no
// application.
bool MonedaEstado1990(int Moneda);
// Period Codigo (blanks trimmed) made current; false when the code is
// blank or there is no such period.
bool LeerPeriodoEstado1990(const QString& Codigo);
// The head from the parameters' defaults: the second-book choice shown
// where the company has it and set to 1, the period, the final date and
// today as the issue date.
void PonerCabecera1990(TEntradaConsulta* Periodo, TEntrada* FechaFinal, TEntrada* Doble, TEntrada* Fechalistado);
// The statement's selection from the head: the period (trimmed), the
// start of the period read, the final date, the second-book choice and
// the plan's digits.
TSeleccionEstado SeleccionEstado1990(const TEntradaConsulta* Periodo, int FechaInicial, const TEntrada* FechaFinal,
                                     const TEntrada* Doble);

// The window of a 1990-chart statement screen: its bar and its period,
// read again with its currency followed when the window comes back active.
class TFormularioEstado1990 : public TFormulario {
  Q_OBJECT

 public:
  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;

 protected:
  // The window Nombre with its title, tag and size; the bar, and the
  // period field titled "Ejercicio" over TituloPeriodo pixels.
  TFormularioEstado1990(QWidget* Propietario, const QString& Nombre, const QString& Titulo, int Tag, int Ancho,
                        int Alto, int TituloPeriodo);
  // The issue date "Fechalistado", titled "Fecha listado" over TituloEsp
  // pixels, and the second-book choice "Doble" (Normal, Normal + D, D),
  // untitled, both on the window and on bar 1.
  TEntrada* CrearFechalistado(int Left, int Top, int TituloEsp);
  TEntrada* CrearDoble(int Left, int Top);
  bool event(QEvent* Evento) override;
  // Period Codigo made current (LeerPeriodoEstado1990) and its currency
  // followed; false, nothing followed, when it is not read.
  bool LeerPeriodoMoneda(const QString& Codigo);
  // The currency of the period read: the application's
  // (MonedaEstado1990); a screen may follow it further.
  virtual void SeguirMonedaPeriodo(int Moneda);
};
