#pragma once
// Screen 108 "Balance de Situación": the abridged balance sheet of the
// 1990 chart computed from the ledger (definition kind 4) for the chosen
// exercise beside the previous one, in the boxes of two groups, "Activo "
// and "Pasivo ". The current column reads the journal lines of the
// exercise shown (EJE) only, the previous one every line of its dates.
// The detail boxes may be overtyped and CampoHaberA8 is typed only; the
// totals follow every change. Nothing is stored. Printed through the
// report "BalanceAbreviado" of the main project, after the question when
// assets and liabilities differ.

#include <QList>
#include <QMap>
#include <QString>

#include "controls/Formulario.h"

class QLabel;
class TBarra;
class TEntrada;
class TEntradaConsulta;
struct TSeleccionEstado;

class TF108 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF108(QWidget* Propietario = nullptr);
  ~TF108() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Fechalistado = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* AnteriorCompleto = nullptr;
  QWidget* Tablero2 = nullptr;
  // The labels AnoActual1 and AnoActual2, the current year over each
  // group.
  QList<QLabel*> EtiquetasAno;

  bool PrimerPaso = false;
  int FechaInicial = 0;
  // The year of the current exercise's end.
  int AnoActual = 0;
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
  // The balance questions before printing: false when the user stops.
  bool ComprobarTotales();
  TSeleccionEstado Seleccion() const;
  QMap<QString, TEntrada*> campos_;
  // The titles of the first previous-year box of each group.
  QList<TEntrada*> primerosAnterior_;
};
