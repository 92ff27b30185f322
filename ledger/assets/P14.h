#pragma once
// Screen 14, "Cálculo de Amortizaciones": the depreciation run of one
// periodicity over an accounting period, month or quarter. The list of the
// cards with the charge of the span (accounting/AsientosAmortizacion.h) is
// the workstation's working table, corrected by hand through Barra1;
// function 5 posts one entry per card, function 7 deletes what was posted.

#include <QList>
#include <functional>

#include "ledger/entries/CabeceraPantalla.h"

struct TLineaAmortizacion;
struct TResultadoAmortizacion;
struct TTramoAmortizacion;

class TF14 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF14(QWidget* Propietario = nullptr);
  ~TF14() override;

  TEntrada* Tipo = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Mes = nullptr;
  TEntrada* Fecha = nullptr;
  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Entrada2 = nullptr;
  TTabla* Tabla1 = nullptr;

  // The run's state: periodicity, period, span, the year the period starts.
  int CampoTipo = 3;
  QString CampoPeriodo;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Ejercicio = 0;
  TClientDataSet* FicheroTemporal = nullptr;
  int NumeroTemporal = 0;

  void TipoSalidaconCambio();
  void PeriodoSalidaconCambio();
  void MesSalidaconCambio();
  void CalcularElementos();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1Funcion(int Funcion);
  // The lines of the working table in code order.
  QList<TLineaAmortizacion> Lineas() const;

 protected:
  void PrimeraVez() override;

 private:
  void MostrarMes();
  void Restaurar();
  // The span set-up after a run: the period's (annual) or the month's.
  void Recalcular();
  void Generar();
  void Borrar();
  // Paso (posting or deleting) over the span on screen: an error, the
  // warnings and a refusal are shown; with no warning the span is set up
  // again. False when an error or a warning stopped it.
  bool EjecutarTramo(const std::function<TResultadoAmortizacion(const TTramoAmortizacion&)>& Paso);
};
