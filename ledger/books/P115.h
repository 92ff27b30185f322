#pragma once
// Screen 115, "Listado de Clientes/Proveedores": the customers and
// debtors, or the suppliers and creditors, of file 415 in a short or an
// extended layout and one of four orders; with a period, only those with
// entry lines in it, in subaccount order.

#include <memory>

#include "accounting/MovimientosClientes.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF115 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF115(QWidget* Propietario = nullptr);
  ~TF115() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Datos = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* Tipo = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  QGroupBox* GrupoConfiguracion = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* Fecha = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  bool PrimerPaso = false;
  // The listing in use and the movements of the period of a run.
  TInforme* InformeListado = nullptr;
  std::unique_ptr<TMovimientosClientes> ConsultaMovimientos;

  void Barra1Funcion(int Funcion);
  void DatosSalidaconCambio();
  void EjercicioSalidaconCambio();
  void ChequeoLineaClientes(bool& SiImprime);

 protected:
  void PrimeraVez() override;
};
