#pragma once
// Screen 102 "Pérdidas y ganancias": the abridged profit and loss account
// of the 1990 chart computed from the ledger (definition kind 3) for the
// chosen exercise beside the previous one, in boxes of two tabs, "Gastos"
// and "Ingresos". The detail boxes may be overtyped; the totals and the
// results I to VI follow every change. Nothing is stored: the exercise,
// the cut-off date, the book and the previous-year option compute again.
// Printed through the report "PyGAbreviado" of the main project.

#include <QList>
#include <QMap>
#include <QString>

#include "controls/Formulario.h"

class QLabel;
class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
struct TSeleccionEstado;

class TF102 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF102(QWidget* Propietario = nullptr);
  ~TF102() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Fechalistado = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* AnteriorCompleto = nullptr;
  QTabWidget* Cuaderno = nullptr;
  // AnoActual1 to AnoActual4, the current year over each group.
  QList<QLabel*> AnoActual;

  bool PrimerPaso = false;
  int FechaInicial = 0;
  bool ExisteAnterior = false;
  QString EjercicioAnterior;
  QString BDAnterior;
  int AnoAnterior = 0;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  int MonedaActual = 0;
  int MonedaAnterior = 0;
  // The line totals of the last computation by definition NUM.
  QMap<int, double> Actual;
  QMap<int, double> Anterior;

  // A box by its full name ("Campo7Actual"); null when there is none.
  TEntrada* Campo(const QString& Nombre) const;
  double Importe(const QString& Nombre) const;

  void PeriodoSalidaconCambio();
  void FechaFinalSalidaconCambio();
  void DobleSalidaconCambio();
  void AnteriorCompletoChange();
  void CalcularTotales();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void CrearCasillas();
  void SeguirMonedaPeriodo(int Moneda);
  void CargarEjercicio();
  void CalcularDesdeContabilidad();
  void TraspasarImportes();
  void PonerCeros();
  TSeleccionEstado Seleccion() const;
  QMap<QString, TEntrada*> campos_;
  // The titles of the first previous-year box of each group.
  QList<TEntrada*> primerosAnterior_;
};
