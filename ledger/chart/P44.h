#pragma once
// Screen 44, "Clientes / Proveedores": the customer and supplier data of
// the subaccounts of kinds 1 and 2 (fiscal and trade name, tax id,
// address, invoice defaults and withholding), with the pop-up TF44A
// "Otras características" for four marks and the payment form, and the
// customer or supplier card. It works on the 2008 chart's file 415 or,
// opened for the 1990 chart (menu option 11, the calling screen 4), on
// file 5, whose missing levels it creates on saving.

#include <QString>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "ledger/chart/PantallaPaso.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

class QPushButton;
class TF44;
struct TCamposNIFPostal;

// The pop-up of the marks and the payment form: it keeps no data of its
// own, copying TF44's fields of the same names when shown and back when
// closed.
class TF44A : public TFormulario {
  Q_OBJECT

 public:
  explicit TF44A(TF44* Principal);

  TBarra* Barra1 = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntrada* RecargoEquivalencia = nullptr;
  TEntrada* Generico = nullptr;
  TEntrada* No347 = nullptr;
  TEntrada* REAGP = nullptr;

 protected:
  bool event(QEvent* Evento) override;

 private:
  void FormActivate();
  void CopiarAlPrincipal();
  TF44* principal;
  bool copiado = false;
  bool activado = false;
};

class TF44 : public TPantallaPaso {
  Q_OBJECT

 public:
  explicit TF44(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* NombreFiscal = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* TipoIdentificador = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Comercial = nullptr;
  TEntrada* Domicilio = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntrada* Telefono = nullptr;
  TEntradaConsulta* Pais = nullptr;
  TEntrada* Entrada10 = nullptr;
  TEntrada* Entrada8 = nullptr;
  TEntradaConsulta* CuentaAsociada = nullptr;
  TEntrada* ClasificacionFactura = nullptr;
  TEntrada* Clave340 = nullptr;
  TEntradaConsulta* TipoIVA1 = nullptr;
  TEntradaConsulta* TipoIVA2 = nullptr;
  TEntradaConsulta* TipoIVA3 = nullptr;
  TEntrada* Subclave = nullptr;
  TEntradaConsulta* EntradaConsulta1 = nullptr;
  TEntrada* TipoRetencion = nullptr;
  TEntrada* Entrada13 = nullptr;
  TEntrada* Generico = nullptr;
  TEntrada* RecargoEquivalencia = nullptr;
  TEntrada* No347 = nullptr;
  TEntrada* REAGP = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntrada* Grupo = nullptr;
  TEntrada* Subgrupo = nullptr;
  TEntrada* Cuenta = nullptr;
  TEntrada* CuentaAuxiliar = nullptr;
  TEntrada* NombreGrupo = nullptr;
  TEntrada* NombreSubgrupo = nullptr;
  TEntrada* NombreCuenta = nullptr;
  TEntrada* NombreCuentaAuxiliar = nullptr;
  QPushButton* Boton340 = nullptr;
  TTabla* Tabla1 = nullptr;

  bool VienedeSubcuentas = false;
  // 415, or 5 when opened by the 1990 subaccount screen (menu option 11).
  int FicheroSubcuentas = 415;

  // "Otros datos": TF44A shown modally.
  void Boton340Click();

 protected:
  void PrimeraVez() override;
  void FormActivate() override;

 private:
  void Barra1AntesdeLeer();
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1Funcion(int Funcion);
  void NIFSalidaconCambio();
  // The tax id, names and address for the tax-id block.
  TCamposNIFPostal CamposNIF() const;
  void CuentaAsociadaAntesdeLeer();
  void AplicarFiltro();
};
