#pragma once
// Screen 203 "Gráfica comparativa de Balance de situación": one line of the
// balance sheet (PYMES or abridged) charted over the chosen period and up
// to four earlier ones, each read from its own database ("Anual"), or
// over the months of the period ("Mensual"), from the postings or their
// analytic distribution (analysis/data/ComparativaBalance.h); printed with
// one chart per account of the line through the reports
// "GraficaInformesAnuales" and "GraficaInformesMensuales".

#include <QList>
#include <QString>
#include <QStringList>

#include "analysis/PantallaComparativa.h"
#include "analysis/data/ComparativaBalance.h"

class QWidget;
struct RDatosGrafica;

class TF203 : public TPantallaComparativa {
  Q_OBJECT

 public:
  explicit TF203(QWidget* Propietario = nullptr);

  bool CuentasAsignadas = false;
  // The periods compared (slot 1 first), whether each passed its check,
  // and the first account of each found in no line.
  QList<bool> ChequeoCuentasCorrecto;
  QStringList CuentaError;
  TCuentasLineasBalance Cuentas;

  void Barra1Funcion(int Funcion) override;
  void PeriodoSalidaconCambio() override;
  void FormatoSalidaconCambio() override;
  void ComparativaSalidaconCambio() override;
  void Redibujar() override;
  void SeleccionPartidaSalidaconCambio() override;
  void CargarEjercicios();

  void ComparativaAnual(int Funcion) override;
  void ComparativaMensual(int Funcion) override;
  void AsignarCuentas();
  // True when every account of groups 1 to 5 posted in period k is
  // covered; otherwise the first that is not goes into CuentaError.
  bool ChequearCuentas(int k);
  bool MostrarGrafica(int TipoSalida, bool Imprimir, bool SoloPrueba) override;

 protected:
  void PrimeraVez() override;

 private:
  void CargarPartidas(int Formato) override;
  TSeleccionComparativaBalance Seleccion(bool Imprimir) const;
  // The selected line's part and line (0 none or a heading row).
  int PartidaSeleccionada(int* Tipo = nullptr) const;
  void GuardarDatos(const TDatosComparativaBalance& Datos, bool Mensual);
  void ChequearEjercicios();
};
