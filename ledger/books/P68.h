#pragma once
// Screen 68, "Listado de Facturación": the invoices of a date range
// totalled per customer (issued) or supplier (received) in four quarters
// and a total, narrowed by kind of operation, subaccount, tax id, entry
// set and the Modelo 347 invoices, parties of one tax id merged when
// asked, and those not above a threshold left out.

#include "accounting/ListadoFacturacion.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF68 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF68(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* Fechafinal = nullptr;
  TEntrada* TipoFacturas = nullptr;
  TEntrada* Ordenacion = nullptr;
  QGroupBox* GrupoFiltrado = nullptr;
  TEntrada* GrupoFacturas = nullptr;
  TEntradaConsulta* SeleccionSubcuenta = nullptr;
  TEntrada* CIF = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* Doble = nullptr;
  QGroupBox* GrupoConfiguracion = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* ConIVA = nullptr;
  TEntrada* AgruparNIF = nullptr;
  TEntrada* Modelo347 = nullptr;
  TInforme* Informe1 = nullptr;

  bool PrimerPaso = false;
  int FicheroSubcuentas = 415;

  void Barra1Funcion(int Funcion);
  void CambiarPeriodoFacturacion();
  void ComponerTituloFacturacion();
  void TipoFacturasSalidaconCambio();
  bool ComprobarFechasFacturacion();
  // The selection of the fields as the engine takes it.
  TSeleccionFacturacion Seleccion() const;

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void SeleccionSubcuentaAntesdeLeer();
};
