#pragma once
// Screen 139, "Otros datos anuales": the yearly data of the corporate-tax
// return that no ledger figure gives (file 456, one record per period):
// accounts format, staff, the tax period's dates, the signatory, the base
// and the application of the result, reference numbers, volume of
// operations, patronage, and the data of cooperatives and of joint
// ventures. A new period is proposed from the closing data and the note on
// the application of the result. An annex of the return (TCicloAnexo).

#include <QString>
#include <memory>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class TBarra;
class TCicloAnexo;
class TEntrada;
class TEntradaConsulta;

class TF139 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF139(QWidget* Propietario = nullptr);
  ~TF139() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Formato = nullptr;
  TEntrada* Fijo = nullptr;
  TEntrada* NoFijo = nullptr;
  TEntrada* FechaInicio = nullptr;
  TEntrada* FechaCierre = nullptr;
  QGroupBox* GrupoFirma = nullptr;
  TEntrada* Socio = nullptr;
  TEntrada* NIFFirmante = nullptr;
  TEntrada* NombreFirmante = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada5 = nullptr;
  TArreglo<TEntrada*, 1, 4> Resultado{};
  TArreglo<TEntrada*, 1, 8> Aplicacion{};
  TEntrada* Entrada8 = nullptr;
  TEntrada* Entrada9 = nullptr;
  TEntrada* Entrada6 = nullptr;
  TEntrada* Entrada7 = nullptr;
  QGroupBox* PanelCooperativas = nullptr;
  TEntrada* Ingresos1 = nullptr;
  TEntrada* Ingresos2 = nullptr;
  TEntrada* GastosEs1 = nullptr;
  TEntrada* GastosEs2 = nullptr;
  TEntrada* GastosGen1 = nullptr;
  TEntrada* GastosGen2 = nullptr;
  QLabel* TituloGastosFondo = nullptr;
  TEntrada* GastosFondo1 = nullptr;
  TEntrada* GastosFondo2 = nullptr;
  TEntrada* Variaciones2 = nullptr;
  TEntrada* ResultadoCooperativas1 = nullptr;
  TEntrada* ResultadoCooperativas2 = nullptr;
  TEntrada* Aumentos1 = nullptr;
  TEntrada* Aumentos2 = nullptr;
  TEntrada* Disminuciones1 = nullptr;
  TEntrada* Disminuciones2 = nullptr;
  TEntrada* Dotaciones1 = nullptr;
  TEntrada* Dotaciones2 = nullptr;
  TEntrada* Reserva1 = nullptr;
  TEntrada* Factor1 = nullptr;
  TEntrada* Factor2 = nullptr;
  TEntrada* Base1 = nullptr;
  TEntrada* Base2 = nullptr;
  QGroupBox* PanelUTE = nullptr;
  TEntrada* Entrada12 = nullptr;
  TEntrada* Entrada13 = nullptr;
  TEntrada* Entrada14 = nullptr;
  TEntrada* Entrada15 = nullptr;
  TEntrada* Entrada16 = nullptr;

  void PeriodoSalidaconCambio();
  void SocioSalidaconCambio();
  void Resultado1SalidaconCambio();
  void Aplicacion1SalidaconCambio();
  void CalculoResultadosCooperativas();
  void Barra1DespuesdeLeer();
  TCicloAnexo& Ciclo() { return *ciclo_; }

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  std::unique_ptr<TCicloAnexo> ciclo_;
};
