#pragma once
// Screen 202 "Gráfica comparativa de Pérdidas y Ganancias": one line of the
// official profit and loss (PYMES or abridged) charted over the chosen
// period and up to four earlier ones ("Anual") or over the months of the
// period ("Mensual"), from the postings or their analytic distribution
// (analysis/data/ComparativaPerdidas.h); printed with one chart per
// account of the line through the reports "GraficaInformesAnuales" and
// "GraficaInformesMensuales".

#include <QList>
#include <QString>

#include "analysis/PantallaComparativa.h"
#include "analysis/data/ComparativaPerdidas.h"

class QWidget;
struct RDatosGrafica;

class TF202 : public TPantallaComparativa {
  Q_OBJECT

 public:
  explicit TF202(QWidget* Propietario = nullptr);

  int PartidaAnteriorSeleccionada = 0;
  bool SiAsignadoCuentas = false;
  bool SiChequeadoCuentas = false;
  TCuentasLineasPyG Cuentas;

  void Barra1Funcion(int Funcion) override;
  void PeriodoSalidaconCambio() override;
  void FormatoSalidaconCambio() override;
  void ComparativaSalidaconCambio() override;
  void Redibujar() override;
  void SeleccionPartidaSalidaconCambio() override;
  void SeleccionPartidaPulsaBoton();
  void BuscarPartidaConDatos();

  void ComparativaAnual(int Funcion) override;
  void ComparativaMensual(int Funcion) override;
  void AsignarCuentas();
  // True when every account of groups 6 and 7 posted in the slot is
  // covered; otherwise the first that is not in Cuenta.
  bool ChequearCuentas(int Slot, QString& Cuenta);
  bool MostrarGrafica(int TipoSalida, bool Imprimir, bool SoloPrueba) override;

 protected:
  void PrimeraVez() override;

 private:
  void CargarPartidas(int Formato) override;
  TSeleccionComparativaPyG Seleccion(bool Imprimir) const;
  int PartidaSeleccionada(bool* Negativa = nullptr) const;
  void GuardarDatos(const TDatosComparativaPyG& Datos, bool Mensual);
};
