#pragma once
// Screen 38 "Balance de Situación Oficial": the official balance sheet of
// the 1990 chart computed from the journal of the chosen period beside the
// previous one (statements/data/BalanceOficial1990.h), nothing stored.
// "Normal" prints the two page forms of BALANCE1990.JSON, each page in a
// preview window of its own (function 1) or on the workstation's graphic
// printer (function 2); "Personalizado" fills the user's template of
// DUVURO/PLANTI with the company data and the amounts of its own lines of
// file 74, then shows the copy (function 1) or prints it (function 2).

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TVentanaPreview;
struct TSeleccionEstado;

class TF38 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF38(QWidget* Propietario = nullptr);
  ~TF38() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Fichero = nullptr;
  TEntrada* Fechalistado = nullptr;
  TEntrada* Doble = nullptr;

  // The run's state.
  bool PrimerPaso = false;
  int FechaInicial = 0;
  bool ExisteAnterior = false;
  QString EjercicioAnterior;
  QString BDAnterior;
  int AnoActual = 0;
  int AnoAnterior = 0;
  int MonedaActual = 0;
  int MonedaAnterior = 0;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  // The amounts of the last run by definition line (NUM).
  QMap<int, double> Actual;
  QMap<int, double> Anterior;
  // The preview windows of the last run to the screen, page 1 first.
  QList<QPointer<TVentanaPreview>> Previsualizaciones;
  // The working copy of the last template run (empty: none).
  QString CopiaPlantilla;

  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void Barra1Funcion(int Funcion);
  void ListarModelo(int Funcion);

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void SeguirMonedaPeriodo(int Moneda);
  TSeleccionEstado Seleccion() const;
  TSeleccionEstado SeleccionAnterior() const;
  void EjecutarNormal(int Funcion);
  void EjecutarPlantilla(int Funcion);
};
