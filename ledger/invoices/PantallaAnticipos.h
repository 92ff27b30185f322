#pragma once
// The two advance-payment invoice screens, 86 (issued, TF86) and 87
// (received, TF87), built once over a side descriptor. An advance is an
// invoice entry (file 6, ASITIP 1 or 2) typed from its gross total at one
// VAT rate, with an optional equivalence surcharge, and posted at once
// against the treasury subaccount through which the money moved. The
// amounts, descriptions, checks and posting are in
// accounting/FacturasAnticipo.h.

#include <QString>
#include <array>

#include "ledger/entries/CabeceraPantalla.h"

struct TDatosAnticipo;

// What differs between the issued and the received screen.
struct TLadoAnticipo {
  int Pantalla = 86;
  int TipodeFactura = 1;  // ASITIP
  QString Nombre;         // object name
  QString Titulo;         // caption
  int OpcionesClasificacion = 12;
  QString TituloClasificacion;
  QString TituloFechaFactura;
  QString TituloClienteProveedor;  // "Cliente" / "Proveedor"
  QString TituloConceptoCliente;
  QString NoEsDeSuTipo;  // "El asiento no es una Factura ..."
};

const TLadoAnticipo& LadoAnticiposEmitidos();
const TLadoAnticipo& LadoAnticiposRecibidos();

class TPantallaAnticipos : public TFormulario {
  Q_OBJECT

 public:
  TPantallaAnticipos(const TLadoAnticipo& Lado, QWidget* Parent = nullptr);

  const TLadoAnticipo& Lado() const { return lado; }

  // ---- Handlers ----
  void FormCreate();
  void FormActivate();
  void ActivarEjercicio();
  void CargarDatosSerie();
  void EjercicioExit();
  void EjercicioSalidaconCambio();
  void SerieExit();
  void Barra1AntesdeLeer(bool& NoLeer);
  void Barra1DespuesdeLeer();
  void Barra1Nuevo();
  void ClienteProveedorExit();
  void SubcuentaTesoreriaAntesdeLeer();
  void ClienteProveedorSalidaconCambio();
  void NombreClienteProveedorSalidaconCambio();
  void NumeroFacturaExit();
  void ConceptoClienteSalidaconCambio();
  void ConceptoTesoreriaSalidaconCambio();
  void FechaSalidaconCambio();
  void FechaFacturaSalidaconCambio();
  void TotalSalidaconCambio();
  void SalidaTiposIVA();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  // Inside the save's transaction, before the header is written: the
  // period and the month read again.
  void Barra1AntesdeEscribir();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1Borrar();
  void Barra1DespuesdeBorrar();
  void Barra1Funcion(int Funcion);
  // The invoice on screen, as the checks and the posting take it.
  TDatosAnticipo DatosAnticipo() const;

  // ---- Bar and fields ----
  TBarra* Barra1 = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* NumeroFactura = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* CifClienteProveedor = nullptr;
  TEntrada* FechaFactura = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* ConceptoCliente = nullptr;
  TEntrada* Justificante = nullptr;
  TEntrada* ClasificacionFactura = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Total = nullptr;
  TEntrada* CuotaIVA = nullptr;
  TEntrada* BaseIVA = nullptr;
  TEntrada* PorcentajeIVA = nullptr;
  TEntrada* CuotaRecargo = nullptr;
  TEntrada* PorcentajeRecargo = nullptr;
  TEntrada* BaseRecargo = nullptr;
  TEntrada* TipoFacturas = nullptr;
  TEntradaConsulta* SubcuentaTesoreria = nullptr;
  TEntradaConsulta* ClienteProveedor = nullptr;
  TEntrada* NombreClienteProveedor = nullptr;
  TEntrada* TotalBasesIVA = nullptr;
  TEntrada* TotalBasesRecargo = nullptr;
  TEntrada* TotalCuotas = nullptr;
  TEntrada* ConceptoTesoreria = nullptr;
  TEntrada* ClaveOperacion = nullptr;
  QGroupBox* PanelRecargo = nullptr;

  // ---- State ----
  int TipodeFactura = 0;
  bool PrimerPaso = false;
  std::array<double, 4> PorcentajesIVA{};
  std::array<double, 4> PorcentajesRecargo{};
  double IvaporDefecto = 0.0;
  int TablaIVAporDefecto = 0;
  QString SerieporDefecto;
  int TipoConceptoPartida = 0;
  int TipoConceptoContrapartida = 0;
  QString ConceptoPartida;
  QString ConceptoContrapartida;
  bool RecargoEquivalencia = false;
  int FicheroSubcuentas = 5;
  int FechaActual = 0;

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void CrearCampos();
  void MonedaPeriodo();
  void ActualizarTipoIVA();
  void ProponerConceptos(bool SalidaNumero);
  void ConceptoPredefinido(TEntrada* Campo);
  bool ExisteAsiento(int Numero, bool& EsD) const;
  void CopiarImportes(double Total, double Porcentaje, double Recargo, bool ConTipoCero);

  const TLadoAnticipo& lado;
};
