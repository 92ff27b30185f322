#pragma once
// Screen 152, "Mantenimiento del plan de cuentas": the five levels of the
// 2008 chart in one window, one page and record bar each (groups 411,
// subgroups 412, ledger accounts 413, auxiliary accounts 449 and
// subaccounts 415), with the pages a stored subaccount opens (customer or
// supplier data, movements, balances, accounting norm). Typing an
// account's three digits proposes its next free subaccount; the levels a
// new subaccount or a new lower level needs are created on save from the
// official chart.

#include <QString>
#include <QStringList>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "ledger/chart/PantallaPaso.h"
#include "controls/Iban.h"
#include "controls/PanelVZK.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

class QBoxLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class QRadioButton;
class QPlainTextEdit;
struct TCamposNIFPostal;

// The look-up columns of the subaccount code for kind choice Eleccion (0
// every subaccount, 1 customers, 2 suppliers, 3 fixed assets, 4 treasury,
// 5 stock): the trade name and tax id for all, customers and suppliers.
QString CamposGridSubcuentas(int Eleccion);

class TF152 : public TPantallaPaso {
  Q_OBJECT

 public:
  explicit TF152(QWidget* Parent = nullptr);
  ~TF152() override;

  // Pages of Cuaderno, in order.
  enum { kGrupos, kSubgrupos, kCuentas, kAuxiliares, kSubcuentas, kClienteProveedor, kMovimientos, kSaldos, kNorma };

  QTabWidget* Cuaderno = nullptr;
  QWidget* PaginaGrupos = nullptr;
  QWidget* PaginaSubgrupos = nullptr;
  QWidget* PaginaCuentas = nullptr;
  QWidget* PaginaAuxiliares = nullptr;
  QWidget* PaginaRelacion = nullptr;
  QWidget* PaginaClienteProveedor = nullptr;
  QWidget* PaginaMovimientos = nullptr;
  QWidget* PaginaSaldos = nullptr;
  QWidget* PaginaNorma = nullptr;

  TBarra* Barra1 = nullptr;
  TBarra* Barra4 = nullptr;
  TBarra* Barra5 = nullptr;
  TBarra* Barra6 = nullptr;
  TBarra* Barra7 = nullptr;
  TBarra* Barra8 = nullptr;
  // The detail bars of the balances (file 88) and movements (file 87) pages.
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;

  TEntrada* CodigoGrupo = nullptr;
  TEntrada* DescripcionGrupo = nullptr;
  TTabla* TablaGrupos = nullptr;
  TEntrada* CodigoSubgrupo = nullptr;
  TEntrada* DescripcionSubgrupo = nullptr;
  TEntrada* Grupo_Subgrupo = nullptr;
  TTabla* TablaSubgrupos = nullptr;
  TEntrada* CodigoCuenta = nullptr;
  TEntrada* DescripcionCuenta = nullptr;
  TEntrada* Grupo_Cuenta = nullptr;
  TEntrada* Subgrupo_Cuenta = nullptr;
  TTabla* TablaCuentas = nullptr;
  TEntrada* CodigoAuxiliar = nullptr;
  TEntrada* DescripcionAuxiliar = nullptr;
  TEntrada* Grupo_Auxiliar = nullptr;
  TEntrada* Subgrupo_Auxiliar = nullptr;
  TEntrada* Cuenta_Auxiliar = nullptr;
  TTabla* TablaAuxiliares = nullptr;

  TEntradaConsulta* CodigoSubcuenta = nullptr;
  TEntrada* DescripcionSubcuenta = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* NoActiva = nullptr;
  TEntrada* Grupo = nullptr;
  TEntrada* Subgrupo = nullptr;
  TEntrada* Cuenta = nullptr;
  TEntrada* CuentaAuxiliar = nullptr;
  TTabla* TablaSubcuentas = nullptr;
  // The kind filter: six buttons, each checking its hidden radio button,
  // and the marker of the chosen one.
  QToolButton* BotonTodas = nullptr;
  QToolButton* BotonClientes = nullptr;
  QToolButton* BotonProveedores = nullptr;
  QToolButton* BotonInmovilizado = nullptr;
  QToolButton* BotonTesoreria = nullptr;
  QToolButton* BotonExistencias = nullptr;
  QRadioButton* Seleccion[6] = {};
  QLabel* Marcador[6] = {};

  QLabel* EtiquetaClienteProveedor = nullptr;

  // ---- Page 5: the customer or supplier data ----
  TPanelVZK* PanelTercero = nullptr;
  TEntrada* NombreComercial = nullptr;
  TEntrada* Domicilio = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntrada* Telefono = nullptr;
  TEntradaConsulta* Pais = nullptr;
  TEntrada* EMail = nullptr;
  TEntrada* Observaciones = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* TipoIdentificador = nullptr;
  TEntrada* Web = nullptr;
  TIban* CCC = nullptr;
  TPanelVZK* PanelFactura = nullptr;
  TEntradaConsulta* Clave = nullptr;
  TEntradaConsulta* TipoIVA1 = nullptr;
  TEntradaConsulta* TipoIVA2 = nullptr;
  TEntradaConsulta* TipoIVA3 = nullptr;
  TEntradaConsulta* Retencion = nullptr;
  TEntrada* Subclave = nullptr;
  TEntradaConsulta* CuentaAsociada = nullptr;
  TEntrada* TipoFactura = nullptr;
  TEntrada* Recargo = nullptr;
  TEntrada* Generico = nullptr;
  TEntrada* REAGP = nullptr;
  TEntrada* Tercero = nullptr;
  TEntrada* No347 = nullptr;
  TEntrada* CriterioCaja = nullptr;
  TPanelVZK* PanelCobro = nullptr;
  TEntrada* CobroDirecto = nullptr;
  TEntradaConsulta* CuentaCobro = nullptr;
  TEntrada* FormaPago = nullptr;
  TPanelVZK* PanelInmueble = nullptr;
  TEntrada* Situacion = nullptr;
  TEntrada* ReferenciaCatastral = nullptr;
  TPanelVZK* PanelDireccionInmueble = nullptr;
  TEntradaConsulta* TipoVia = nullptr;
  TEntrada* DireccionVia = nullptr;
  TEntrada* NumeroVia = nullptr;
  TEntrada* TipoNumero = nullptr;
  TEntrada* CalificadorNumero = nullptr;
  TEntrada* Bloque = nullptr;
  TEntrada* Portal = nullptr;
  TEntrada* Escalera = nullptr;
  TEntrada* Piso = nullptr;
  TEntrada* Puerta = nullptr;
  TEntrada* Complemento = nullptr;
  TEntrada* PoblacionInmueble = nullptr;
  TEntrada* Municipio = nullptr;
  TEntradaConsulta* CodigoMunicipio = nullptr;
  TEntradaConsulta* ProvinciaInmueble = nullptr;
  TEntrada* PostalInmueble = nullptr;

  // Titles and visibility of page 5 for a customer (kind 1) or a supplier
  // (any other kind), then the property panels.
  void PrepararPaginaTercero(int TipoSubcuenta);
  // The property panels: shown for a supplier whose withholding type is
  // one of a property's letting.
  void PanelesInmueble();
  QLabel* EtiquetaMovimientos = nullptr;
  QLabel* EtiquetaSaldos = nullptr;
  QPlainTextEdit* Memoria1 = nullptr;
  TTabla* TablaApuntes = nullptr;
  TTabla* TablaSaldos = nullptr;
  // The keys and hidden fields of the movement and balance rows.
  TEntrada* CuentaApunte = nullptr;
  TEntrada* LineaApunte = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Introduccion = nullptr;
  TEntrada* TipoAsiento = nullptr;
  TEntrada* CuentaSaldo = nullptr;
  TEntrada* PeriodoSaldo = nullptr;

  // State of the screen.
  bool NuevaCuenta = false;
  int TipoCuenta = 0;
  QString Ejercicio;
  int AnoEjercicio = 0;
  QString SubcuentaaLeer;
  QString NormaAnterior;

  // The kind filter (0 "Todas", 1 customers ... 5 stock) on the grid and
  // the level pages.
  void SeleccionarSubcuentas(int Eleccion);
  int Eleccion() const { return FEleccion; }

 protected:
  void PrimeraVez() override;
  // The steps of every activation.
  void FormActivate() override;

 private:
  void CrearPaginaNivel(QWidget* Pagina, TBarra*& Barra, const QString& NombreBarra, const QStringList& Botones,
                        TEntrada*& Codigo, const QString& NombreCodigo, const QString& TituloCodigo, int Longitud,
                        TEntrada*& Descripcion, const QString& NombreDescripcion, const QString& TituloDescripcion,
                        TTabla*& Tabla, const QString& NombreTabla, const QString& TituloColumna);
  TEntrada* CampoOculto(QWidget* Pagina, const QString& Nombre, int Barra, const QString& Columna);
  void CambioPagina(int Indice);
  void MostrarPagina(int Indice, bool Visible);
  void PaginasSubcuenta(bool Visible);
  void PonerEtiquetas();
  void VaciarEtiquetas();

  void Barra1Funcion(int Funcion);
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1DespuesdeLeer();
  void SalidaCodigoSubcuenta();
  void CopiarTituloSubcuenta();
  void AccesoFicha();

  void FuncionNivel(TBarra* Barra, TEntrada* Codigo, TEntrada* Descripcion, int Lista, int Funcion);
  void Barra5DespuesdeLeer();
  void Barra6DespuesdeLeer();
  void Barra8DespuesdeLeer();
  // A refusal of a level page: the message, the bar initialised and the
  // focus on its code.
  void RechazarNivel(TBarra* Barra, TEntrada* Codigo, const QString& Mensaje);
  void GenerarAuxiliares();

  void CrearPaginaTercero(QBoxLayout* Capa);
  void Barra7Funcion(int Funcion);
  void TipoSalidaconCambio();
  void TipoFacturaSalidaconCambio();
  void NIFSalidaconCambio();
  // The tax id and address for the tax-id block.
  TCamposNIFPostal CamposNIF() const;
  void PostalSalidaconCambio();
  // The movements and balances of the code about to be read.
  void Barra1AntesdeLeer();
  // A movement row chosen: its entry's screen.
  void Barra3DespuesdeLeer();
  // Functions 1 and 2 (period back and forward), 7 and 8 (subaccount back
  // and forward) of the movement and balance pages.
  void FuncionConsulta(int Funcion);
  void LeerSubcuentaMostrada();
  void LeerNormaContable();

  int FEleccion = 0;
};
