#pragma once
// Screen 35, "Datos de cierre de cuentas": the closing data of the annual
// accounts of each accounting period (file 414): format and presentation,
// staff, pages, application of the result, certification dates, tax
// situation and capital. A new record may be proposed from the ledger,
// the previous period and the payroll program; every save copies the
// application into document 27.

#include <QString>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class TBarra;
class TEntrada;
class TEntradaConsulta;

class TF35 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF35(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Formato = nullptr;
  TEntrada* Presentacion = nullptr;
  QGroupBox* GrupoCuentas = nullptr;
  QGroupBox* GrupoCertificacion = nullptr;
  QGroupBox* GrupoMemoria = nullptr;
  TEntrada* Fijo = nullptr;
  TEntrada* NoFijo = nullptr;
  TEntrada* Discapacidad = nullptr;
  TEntrada* HombresFijo = nullptr;
  TEntrada* MujeresFijo = nullptr;
  TEntrada* HombresNoFijo = nullptr;
  TEntrada* MujeresNoFijo = nullptr;
  TEntrada* Entrada3 = nullptr;
  TEntrada* Microempresa = nullptr;
  TEntrada* Entrada4 = nullptr;
  TArreglo<TEntrada*, 1, 8> Aplicacion{};
  TEntrada* Entrada2 = nullptr;
  TEntrada* Entrada25 = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Capital = nullptr;
  TEntrada* Desembolsado = nullptr;
  TEntrada* Participaciones = nullptr;
  TEntrada* Nominal = nullptr;
  TArreglo<TEntrada*, 1, 5> Situacion{};

  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Aplicacion1SalidaconCambio();
  void CalculoSituacion();
  void FormatoSalidaconCambio();
  void VisualizarCamposFormato();
  void CalcularDatosCierre();

 protected:
  void PrimeraVez() override;

 private:
  bool PrimerPaso = false;
};
