#pragma once
// The two invoice registers, screens 7 (issued, TF07H) and 8 (received,
// TF08H), built once over a side descriptor that holds every difference
// between them. An invoice is a journal entry: its header in file 6
// (Barra1) marked ASITIP 1 or 2, with the detail bars of its analytic rows
// (25, Barra3), due dates (27, Barra4), justification rows (80) and, on
// the received screen, works rows (78); the attached documents are a list
// in memory (Barra7). This unit lays the screen out, opens it, reads
// invoices by period, series and number, proposes new ones and steps
// between them; the rules that decide a value are in
// accounting/CalculoFacturas.h.

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "app/FicherosGD.h"
#include "controls/Entrada.h"
#include "ledger/entries/CabeceraPantalla.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

class QTabWidget;
class TPagosFacturas;
class TSubcuentasFacturas;
struct TLineaContrapartida;
struct TLineaPago;
class TVisorDocumento;
struct TImportesFactura;
struct TDatosRegistroFactura;

// What differs between the issued and the received screen.
struct TLadoFactura {
  int Pantalla = 7;
  int TipodeFactura = 1;  // ASITIP
  QString Nombre;         // object name
  QString Titulo;         // caption
  QString SerieGeneral;   // "TE" / "TR"
  int OpcionesClasificacion = 12;
  QString TituloSubcuenta;       // "Cliente" / "Proveedor"
  QString CondicionSubcuenta;    // TIP of the customer or supplier look-up
  QString TituloDetalle;         // "Subcuenta Ingresos" / "Subcuenta Gastos"
  QString TituloConceptoDetalle;
  QString TituloPagos;           // "Cobro Factura" / "Pago Factura"
  QString TituloSubcuentaPago;
  QString TituloFichaCliente;    // "Ficha cliente" / "Ficha proveedor"
  QString TituloFormaPago;
  QString NoEsDeSuTipo;          // "El asiento no es una Factura ..."
  QString Documentos;            // "Documentos07" / "Documentos08"
  QString GestionDocumental;     // "_CON_201_EXPEDIDA_" / "_CON_202_RECIBIDA_"
  QString Tablero;               // "Tablero18" / "Tablero13"
  bool Recibida = false;         // works page, pro-rata, REAGP, the 340 fields of received invoices
};

// The sides of the two screens.
const TLadoFactura& LadoFacturasEmitidas();
const TLadoFactura& LadoFacturasRecibidas();

class TPantallaFacturas : public TFormulario {
  Q_OBJECT

 public:
  TPantallaFacturas(const TLadoFactura& Lado, QWidget* Parent = nullptr);
  ~TPantallaFacturas() override;

  const TLadoFactura& Lado() const { return lado; }

  // ---- Methods other screens and the handlers use ----
  // The period in Ejercicio made current and the screen prepared for it.
  void CargarPeriodoContable();
  // The settings of the series in Serie.
  void CargarDatosSerie();
  // The next invoice number of the screen's kind in the period.
  int SiguienteNumeroFactura() const;
  // That number proposed in NumeroFactura and FacturaEntero; an error
  // reading it is shown and the fields left as they are.
  void ProponerNumeroFactura();
  // The VAT block laid out by RecargoEquivalencia and TieneOtrosDatos.
  void DisponerBloqueIVA();
  // The form's height by the panels shown.
  void AjustarAlturaVentana();
  // The tab pictures of the pages offered, the active one ON.
  void PintarPestanas();
  // Page Pagina of Cuaderno, passing over pages not offered.
  void Barra1Cuaderno(int Pagina);
  void ClickenPestana(int Pagina);
  // Functions 5 (previous invoice), 6 (next invoice) and 12 (search).
  void Barra1Funcion(int Funcion);
  // The steps of every activation (the first one and the hand-over).
  void FormActivate();
  // The counterpart lines of invoice Periodo/Serie/Documento (file 59)
  // and, unless SaltarCobros, its collection or payment lines (file 76)
  // rebuilt on the screen.
  void LeerLineasFactura(bool SaltarCobros, const QString& Periodo, const QString& Serie, int Documento);
  // The working copy renamed after the key on screen (a handed-over or
  // scanned document following a change of key); nothing when the name
  // stays the same.
  void RenombrarDocumentoFactura();
  // The stored document of the invoice on screen looked up and shown;
  // "Error al cargar el documento de la Factura" when it cannot be copied.
  void LeerDocumentoFactura();
  // The document panel at the first activation: a digitised document
  // handed over by the main window taken for the new invoice, or the
  // digitisation parameters asked for when no document folder is set.
  void ActivarPanelDocumento();
  // Whether page Pagina is offered.
  bool PaginaDisponible(int Pagina) const;

  // ---- The invoice's document and its attached files (DocumentosPantallaFacturas.cpp) ----
  // Names by the key on screen, empty when the company, period or series
  // is not a plain name (the document then counts as missing): the stored
  // document and its working copy (BD_FEJE_SER_COD), the
  // document-management name and the attached files' prefix
  // (BD_EJE_SER_COD_).
  QString NombreDocumentoFactura() const;
  QString NombreGestionFactura() const;
  QString PrefijoDocumentosFactura() const;
  // The working copy shown by its kind, or the viewer emptied; buttons 4,
  // 6, 7 and 9 enabled only while a document shows.
  void MostrarDocumento(bool Mostrar);
  // The picture at Zoom percent of its size at 100.
  void AplicarZoomImagen(int Zoom);
  // The PDF the scanning window left in the temporary folder taken as the
  // invoice's document.
  Q_INVOKABLE void CargarImagenEscaneada();
  // The viewer bar: 1 scan, 2 import, 3 remove, 4 print, 6 and 7 zoom, 9
  // open outside.
  void Barra6Funcion(int Funcion);
  void Barra8Funcion(int Funcion) { Barra6Funcion(Funcion); }
  // The documents page: the attached files of the invoice listed from the
  // documents folder, "Asignar", "Ver" and "Eliminar documento".
  void CargarDocumentos();
  void BotonAsignarClick();
  void BotonDocumentoClick();
  void Barra7Funcion(int Funcion);
  // The open-file dialogs of the import and of "Asignar" (tests script
  // them); empty when cancelled.
  std::function<QString()> DialogoImportar;
  std::function<QString()> DialogoAsignar;
  QToolButton* BotonAsignar = nullptr;
  QToolButton* BotonDocumento = nullptr;

  // ---- Saving and deleting (GrabacionPantallaFacturas.cpp) ----
  // The checks of a save in their order, the dry run of the posting and
  // the header values copied into the detail lines; a refusal shows its
  // message, moves the focus and sets NoGrabar.
  void Barra1AntesdeGrabar(bool& NoGrabar);
  // Inside the save's transaction, before the header is written: the
  // period and the month read again (another workstation may have closed
  // or locked them), refusing with ErrorRechazo.
  void Barra1AntesdeEscribir();
  // Inside the save's transaction, after the bar's writes: lines 59 and
  // 76, the posting, the collection entries; the documents staged for
  // after the commit. A refusal rolls the whole save back.
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  // Inside the delete's transaction: the invoice's entry and its
  // collection entries deleted, the matching undone; files after commit.
  void Barra1Borrar();
  void Barra1DespuesdeBorrar();
  // The invoice on screen as the posting record's source.
  TDatosRegistroFactura DatosRegistroFactura() const;
  // Step 18 of the save: the header values in every line of the detail
  // buffers; the due-date subaccount and kind emptied without due dates.
  void AsignarCamposDetalleFactura();
  // Something was typed since the invoice was read, taken when the save
  // starts.
  bool ModificadoAlGrabar = false;

  // ---- Bars ----
  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;  // issued: justification (80); received: works (78)
  TBarra* Barra3 = nullptr;  // analytic rows (25)
  TBarra* Barra4 = nullptr;  // due dates (27)
  TBarra* Barra6 = nullptr;  // issued: viewer bar; received: justification (80)
  TBarra* Barra7 = nullptr;  // the attached documents in memory
  TBarra* Barra8 = nullptr;  // received: viewer bar
  TBarra* BarraJustificacion = nullptr;
  TBarra* BarraVisor = nullptr;

  // ---- Panels ----
  QWidget* PanelFactura = nullptr;
  QWidget* PanelPrincipal = nullptr;
  QWidget* PanelDatos = nullptr;
  QWidget* PanelCabecera = nullptr;
  QWidget* PanelBarraCopiar = nullptr;
  QWidget* PanelBarraDocumento = nullptr;
  QWidget* PanelBarraCliente = nullptr;
  QWidget* TableroCriterioCaja = nullptr;
  QWidget* TableroDatos = nullptr;
  QWidget* TableroBases = nullptr;
  QWidget* TableroSubcuentas = nullptr;
  QWidget* TableroPagos = nullptr;
  QWidget* TableroObservaciones = nullptr;
  QWidget* TableroAnalitica = nullptr;
  QWidget* TableroPestanas = nullptr;
  QWidget* GroupBox5 = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;
  QToolButton* BotonOtrosDatosNO = nullptr;
  QToolButton* BotonOtrosDatosSI = nullptr;
  QToolButton* BotonExtracto = nullptr;
  QToolButton* BotonBusqueda = nullptr;
  QToolButton* BotonOtrosPagoNO = nullptr;
  QToolButton* BotonOtrosPagoSI = nullptr;
  QLabel* EtiquetaRecargo = nullptr;
  QLabel* EtiquetaIVACorta = nullptr;
  QLabel* EtiquetaIVALarga = nullptr;
  TVisorDocumento* Visor = nullptr;

  // ---- Header ----
  TEntradaConsulta* Ejercicio = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* NumeroFactura = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* FechaFactura = nullptr;
  TEntrada* Concepto = nullptr;
  TEntrada* ClasificacionFactura = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* Saldo = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Justificante = nullptr;
  TEntrada* Doble = nullptr;
  TEntradaConsulta* Tercero = nullptr;
  TEntrada* Prorrata = nullptr;  // received only

  // ---- VAT block ----
  std::array<TEntrada*, 4> BaseIVA{};
  std::array<TEntrada*, 4> PorcentajeIVA{};
  std::array<TEntrada*, 4> CuotaIVA{};
  std::array<TEntrada*, 4> BaseRecargo{};
  std::array<TEntrada*, 4> PorcentajeRecargo{};
  std::array<TEntrada*, 4> CuotaRecargo{};
  TEntrada* Total = nullptr;
  TEntrada* TipoRetencion = nullptr;
  TEntrada* BaseRetencion = nullptr;
  TEntrada* PorcentajeRetencion = nullptr;
  TEntrada* CuotaRetencion = nullptr;
  TEntradaConsulta* CuentaRetencion = nullptr;
  TEntrada* Suplidos = nullptr;
  TEntrada* IVADeducible = nullptr;
  TEntrada* TotalBasesIVA = nullptr;
  TEntrada* TotalCuotas = nullptr;
  TEntrada* TotalBasesRecargo = nullptr;
  TEntrada* TotalCuentas = nullptr;
  TEntrada* TotalCobrado = nullptr;
  TEntrada* TipoFacturas = nullptr;
  TEntrada* TipoIntroduccion = nullptr;
  TEntrada* FacturaEntero = nullptr;
  TEntrada* Entrada6 = nullptr;

  // ---- Counterpart, payment and analytic defaults (not saved by the bar) ----
  TEntradaConsulta* SubcuentaDetalle = nullptr;
  TEntrada* ConceptoDetalle = nullptr;
  TEntrada* ImporteDetalle = nullptr;
  TEntrada* DocumentoPago = nullptr;
  TEntradaConsulta* SubcuentaPago = nullptr;
  TEntrada* FechaPago = nullptr;
  TEntrada* ConceptoPago = nullptr;
  TEntradaConsulta* SeriePago = nullptr;
  TEntradaConsulta* PeriodoPago = nullptr;
  TEntrada* ImportePago = nullptr;
  TEntrada* MedioPago = nullptr;        // hidden
  TEntrada* DescripcionPago = nullptr;  // hidden
  TEntrada* MetalicoPago = nullptr;     // hidden, issued only
  TEntrada* ModificadoPago = nullptr;   // hidden
  QLabel* Label8 = nullptr;
  QToolButton* BotonMasSubcuentas = nullptr;  // hidden: only its handler runs
  QToolButton* BotonMasPagos = nullptr;       // hidden: only its handler runs
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TEntradaConsulta* TablaReparto = nullptr;

  // ---- Pages ----
  TEntradaConsulta* GrupoAnalitica = nullptr;
  TEntrada* TotalFacturaAnalitica = nullptr;
  TEntrada* TotalAnalitica = nullptr;
  TEntradaConsulta* Organismo = nullptr;
  TEntradaConsulta* Programa = nullptr;
  TEntrada* TotalFacturaJustificacion = nullptr;
  TEntrada* TotalJustificacion = nullptr;
  TEntradaConsulta* Sociedad = nullptr;  // received only
  TEntrada* TotalFacturaObras = nullptr;
  TEntrada* TotalObras = nullptr;
  TEntradaConsulta* CuentaVencimientos = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntrada* FormadePago = nullptr;
  TEntrada* TotalFacturaVencimientos = nullptr;
  TEntrada* TotalVencimientos = nullptr;
  TEntrada* Dias = nullptr;
  TEntrada* FechaVencimiento = nullptr;
  TEntrada* ImporteVencimiento = nullptr;
  TEntrada* Validado = nullptr;
  TEntrada* FechaValidacion = nullptr;
  TEntrada* Contabilizar = nullptr;
  TEntrada* EjercicioConta = nullptr;
  TEntrada* SerieConta = nullptr;
  TEntrada* DocumentoConta = nullptr;
  TEntrada* NumeroRemesa = nullptr;  // received only
  std::array<TEntrada*, 4> ClavesVencimiento{};
  TEntrada* NombreDocumento = nullptr;
  TEntrada* CodigoDocumento = nullptr;
  TTabla* TablaDocumentos = nullptr;

  // ---- Analytic, justification and works lines ----
  TEntradaConsulta* SubgrupoAnalitica = nullptr;
  TEntradaConsulta* TablaAnalitica = nullptr;
  TEntradaConsulta* SubcuentaAnalitica = nullptr;
  TEntrada* ConceptoAnalitica = nullptr;
  TEntrada* DebeAnalitica = nullptr;
  TEntrada* HaberAnalitica = nullptr;
  TEntradaConsulta* Subprograma = nullptr;
  TEntrada* Estado = nullptr;
  TEntradaConsulta* SubcuentaJustificacion = nullptr;
  TEntrada* ConceptoJustificacion = nullptr;
  TEntrada* ImporteJustificacion = nullptr;
  TEntradaConsulta* Obra = nullptr;         // received only
  TEntradaConsulta* Capitulo = nullptr;     // received only
  TEntradaConsulta* Subcapitulo = nullptr;  // received only
  TEntradaConsulta* TablaObras = nullptr;   // received only
  TEntrada* ConceptoObras = nullptr;        // received only
  TEntrada* ImporteObras = nullptr;         // received only
  // The works program keeps chapters per works; their look-ups then read
  // these lists, refilled as each look-up opens.
  bool CapitulosdeObra = false;
  TClientDataSet* FicheroCapitulos = nullptr;
  TClientDataSet* FicheroSubCapitulos = nullptr;
  int SlotCapitulos = 0;
  int SlotSubCapitulos = 0;

  // ---- Other data (group "Otros datos 340") ----
  TEntrada* CriterioCaja = nullptr;
  TEntrada* NoIncluir340 = nullptr;
  TEntrada* Intracomunitarias340 = nullptr;
  TEntrada* OtrasFacturas340 = nullptr;
  TEntrada* Plazo340 = nullptr;
  TEntrada* Descripcion340 = nullptr;
  TEntrada* Factura340 = nullptr;
  TEntrada* Primera340 = nullptr;
  TEntrada* Ultima340 = nullptr;
  TEntrada* Clave340 = nullptr;
  TEntrada* NoIncluir347 = nullptr;
  TEntrada* Inmuebles347 = nullptr;      // issued only
  TEntrada* BienInversion340 = nullptr;  // received only
  TEntrada* Prorrata340 = nullptr;
  TEntrada* Identificacion340 = nullptr;
  TEntrada* Bien340 = nullptr;
  TEntrada* Fecha340 = nullptr;
  TEntrada* Aduana340 = nullptr;
  TEntrada* Dua340 = nullptr;

  // ---- Working state ----
  int TipodeFactura = 1;
  bool SalidaBusqueda = false;
  int HayProrrata = 0;
  double PorProrrata = 0.0;
  QString RutaDocumentos;
  int FechaActual = 0;
  QString CtaActual;
  QString NIFActual;
  QString NombreActual;
  QString ConceptoActual;
  QString SerieCaja;
  int Tipo303 = 1;
  int Tipo340 = 0;
  bool PagoDirecto = false;
  bool TieneOtrosDatos = false;
  double IvaporDefecto = 0.0;
  int TablaIVAporDefecto = 0;
  std::array<int, 3> TablaIVACliPro{};
  int TablaRetencionCliPro = 0;
  QString CuentaporDefecto;
  QString CuentaGeneral;
  QString SerieporDefecto;
  QString ConceptoPartida;
  QString ConceptoContrapartida;
  int TipoConceptoPartida = 0;
  int TipoConceptoContrapartida = 0;
  int TipoConceptoCobroSerie = 0;
  QString ConceptoCobroSerie;
  int NumCobrosAnteriores = 0;
  std::array<QString, 101> PeriodoCobrosAnteriores{};
  std::array<QString, 101> SerieCobrosAnteriores{};
  std::array<int, 101> DocCobrosAnteriores{};
  bool RecargoEquivalencia = false;
  bool REAGP = false;
  QString SubPagoDirecto;
  QString SubcuentaPagoSerie;
  bool PagoDirectoenSerie = false;
  TClientDataSet* FicheroDocumentos = nullptr;
  int NumFicheroDocumentos = 0;
  int FicheroSubcuentas = 415;
  int PaginaAnterior = 0;
  int VencimientoFijo1 = 0;
  int VencimientoFijo2 = 0;
  bool DataSetAbierto = false;
  double ImportePro = 0.0;
  QString SeriePagoAnterior;
  int DocPagoAnterior = 0;
  TFIcheroGD FicDocumento;
  bool SICerrarVentana = false;
  bool VieneDigitalizacion = false;
  bool ParametrosGD = false;
  bool NoInicializarDigitalizacion = false;
  int Alto = 0;
  int Ancho = 0;
  int NumRelacionSubcuentas = 0;
  int NumRelacionPagos = 0;
  QList<TSubcuentasFacturas*> RelacionSubcuentas;
  QList<TPagosFacturas*> RelacionPagos;
  bool SiCambioSerie = false;
  bool PrimerPaso = false;

  // ---- Header and amounts handlers ----
  void SubcuentasAntesdeLeer(QObject* Sender);
  void SubcuentaSalidaconCambio(QObject* Sender);
  void NIFSalidaconCambio();
  void NombreSalidaconCambio();
  void NumeroFacturaExit();
  void NumeroFacturaSalidaconCambio();
  void ConceptoSalidaconCambio();
  void TerceroSalidaconCambio();
  void ClasificacionFacturaTexto();
  void ClasificacionFacturaSalidaconCambio();
  void SociedadSalidaconCambio();
  void SalidaTiposIVA(QObject* Sender);
  void SalidaBasesIVA(QObject* Sender);
  void SalidaCuotaIVA(QObject* Sender);
  void SalidaRecargo(QObject* Sender);
  void SalidaBasesRecargo(QObject* Sender);
  void SalidaRetencion(QObject* Sender);
  void CuotaRetencionSalidaconCambio();
  void TipoRetencionSalidaconCambio();
  void SuplidosSalidaconCambio();
  void TotalSalidaconCambio();
  void TotalExit();
  // The focus went to Total from the first rate (a line with no base);
  // the last key pressed in Total was Tab.
  bool TotalDesdeTipo = false;
  bool TabEnTotal = false;
  // The base of line n was typed since its rate was last left: the rate's
  // quick road holds once for it.
  std::array<bool, 4> BaseTecleada{};
  // The invoice number's quick road was taken on this invoice.
  bool NumeroPasado = false;
  // The rate whose quick road went to the income or expense entry:
  // Shift+Tab from that entry, with nothing typed, goes back to the rate.
  QPointer<QWidget> SaltoDesde;
  // The screen itself is moving the focus: the fields left keep their
  // focus rules to themselves.
  bool FocoPrograma = false;
  void EnfocarCampo(TControlDatos* Campo);
  void ReiniciarSaltos();
  // Received screen.
  void CalcularTotalCuotas();
  void CalcularImporteProrrata();

  // ---- Income or expense lines ----
  // The fields of line k (0 the main line).
  struct TCamposContrapartida {
    TEntradaConsulta* Subcuenta = nullptr;
    TEntrada* Concepto = nullptr;
    TEntrada* Importe = nullptr;
  };
  TCamposContrapartida CamposContrapartida(int k) const;
  // The lines as they stand, main line first, for the save.
  QList<TLineaContrapartida> LineasContrapartida() const;
  QString TextoContrapartida() const;
  void CalcularTotalCuentas();
  void SubcuentaDetalleSalidaconCambio(QObject* Sender);
  void ConceptoDetalleSalidaconCambio(QObject* Sender);
  void ImporteDetalleSalidaconCambio(QObject* Sender);
  void BotonMasSubcuentasClick(QObject* Sender);
  // The default line: Reemplazar discards every line; otherwise only the
  // line holding the default subaccount takes the bases while any line
  // has an amount.
  void RellenarContrapartida(bool Reemplazar);

  // ---- Analytic, justification and works lines (DistribucionPantallaFacturas.cpp) ----
  void CalcularTotalAnalitica();
  void CalcularTotalJustificacion();
  void CalcularTotalObras();
  // The income or expense line of Cuenta (the first with a subaccount when
  // empty); the proposals use it only when it gives 1.
  int BuscarLineaContrapartida(QString& Cuenta, QString& Concepto, double& Importe) const;
  // Working file 79 refilled with the subprogrammes of the organism and
  // programme on screen.
  void CargarSubprogramas();
  void GrupoAnaliticaSalidaconCambio();
  void TablaAnaliticaSalidaconCambio();
  void SubcuentaAnaliticaSalidaconCambio();
  void OrganismoSalidaconCambio();
  void ProgramaSalidaconCambio();
  void SubprogramaSalidaconCambio();
  void SubcuentaJustificacionSalidaconCambio();
  // The analytic lines of the quick fields of the data page appended to
  // the analytic buffer, on every exit from the field.
  void TablaRepartoExit();
  void CapituloSalidaconCambio();
  void SubcapituloSalidaconCambio();
  void CapituloPulsaBoton();
  void SubcapituloPulsaBoton();

  // ---- Other data (OtrosDatosPantallaFacturas.cpp) ----
  // The other-data dialog of the invoice; when it closes, the test of
  // other data, the VAT block and the cash-criterion label.
  void BotonOtrosDatosClick();
  // Whether the hidden other-data fields hold anything that counts.
  bool HayOtrosDatos() const;

  // ---- Copy of a stored document (CopiaPantallaFacturas.cpp) ----
  // What the search and copy dialog proposes and returns: the period and
  // series, the document chosen (0: none) and whether it is a search.
  QString BuscarEjercicio;
  QString BuscarSerie;
  int BuscarDocumento = 0;
  bool BuscaroCopiar = false;
  // The search (Buscar) or copy dialog of the invoice's side, proposing
  // the period and series on screen; false when nothing was chosen or the
  // screen went meanwhile (SaldoPantallaFacturas.cpp).
  bool ElegirDocumentoFactura(bool Buscar);
  // "Copiar": the dialog, then the copy of the document chosen.
  void PanelBarraCopiarBotonPulsado();
  // The document BuscarEjercicio/BuscarSerie/BuscarDocumento of file 6
  // copied into the new invoice (header, counterpart lines, analytic and
  // justification lines); false, with the screen unchanged, when it is no
  // longer stored.
  bool CopiarDocumentoContable();

  // ---- Balance, statement, search and card (SaldoPantallaFacturas.cpp) ----
  // The balance of the subaccount into Saldo: the period's lines, up to
  // the entry date when SaldoCuenta is 1, the 'D' lines only for a marked
  // invoice.
  void CalcularSaldoFecha();
  // The statement of the subaccount in the look-up window, over a new
  // in-memory table that replaces the last one.
  void BotonExtractoClick();
  // Screen 152 opened on the subaccount.
  void PanelBarraClienteBotonPulsado();
  // The search dialog, then the invoice chosen read.
  void BotonBusquedaClick();
  // "Documento": the card of the stored invoice on screen, as a PDF.
  void PanelBarraDocumentoBotonPulsado();
  TEntradaConsulta* EntradaConsultaExtracto = nullptr;
  TClientDataSet* FicheroExtracto = nullptr;
  int NumFicheroExtracto = 0;

  // ---- Due dates ----
  void DiasSalidaconCambio();
  void FechaVencimientoSalidaconCambio();
  void RepartirVencimientos();
  void CalcularTotalVencimientos();
  void CambioVencimientos();
  void CuentaVencimientosAntesdeLeer(QObject* Sender);
  void ValidadoChange();
  void ContabilizarChange();
  void Barra4Nuevo();
  void Barra4Borrar();

  // ---- Collection or payment lines ----
  // The fields of line k (0 the fixed line).
  struct TCamposPago {
    TEntradaConsulta* Periodo = nullptr;
    TEntradaConsulta* Serie = nullptr;
    TEntrada* Documento = nullptr;
    TEntradaConsulta* Subcuenta = nullptr;
    TEntrada* Fecha = nullptr;
    TEntrada* Concepto = nullptr;
    TEntrada* Importe = nullptr;
    TEntrada* Medio = nullptr;
    TEntrada* Descripcion = nullptr;
    TEntrada* Metalico = nullptr;
    TEntrada* Modificado = nullptr;
    QToolButton* BotonSI = nullptr;
    QToolButton* BotonNO = nullptr;
  };
  TCamposPago CamposPago(int k) const;
  // Line k's values, and every line's, fixed line first, for the save.
  TLineaPago LineaPago(int k) const;
  // Whether collection or payment line k holds something typed.
  bool PagoTecleado(int k) const;
  // "Debe indicar el periodo contable del pago" (or "del cobro").
  QString TextoFaltaPeriodoPago() const;
  QList<TLineaPago> LineasPago() const;
  void PeriodoPagoSalidaconCambio(QObject* Sender);
  void PeriodoPagoExit(QObject* Sender);
  void SeriePagoSalidaconCambio(QObject* Sender);
  void DocumentoPagoSalidaconCambio(QObject* Sender);
  void SubcuentaPagoSalidaconCambio(QObject* Sender);
  void FechaPagoSalidaconCambio(QObject* Sender);
  void ConceptoPagoSalidaconCambio(QObject* Sender);
  void ImportePagoSalidaconCambio(QObject* Sender);
  // A further line; a null Sender leaves the focus where it is.
  void BotonMasPagosClick(QObject* Sender);
  void Label8Click();
  void BotonOtrosPagoClick(QObject* Sender);
  QString TextoConceptoCobro(const QString& Actual) const;
  void RellenarPagoDirecto();

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  const TLadoFactura& lado;
  QList<bool> Paginas;
  std::vector<std::function<void()>> BarrasDetalle;
  int IndicePaginaDocumentos = 0;
  int IndicePaginaVencimientos = 0;
  int IndicePaginaObras = -1;

  void FormCreate();
  void ConectarGrabacion();
  void ConectarDocumentos();
  void ConectarCopia();
  void ConectarSaldo();
  void CerrarExtracto();
  void GrabarDocumentosFactura();
  QString CarpetaAdjuntos() const;
  void CrearCabecera();
  void CrearBloqueIVA(QWidget* Pagina);
  void CrearPaginas();
  void CrearPestanas();
  void AplicarBarras();
  void FormDestroy();
  // The Tab order where it is not the order of creation.
  void OrdenarTabulacion();
  void MonedaPeriodo();
  void DisponerCabecera();
  void CambiarCamposSubcuenta(int NumeroFichero);
  void VaciarDocumentos();
  bool ExisteFactura(int Numero, bool& EsD) const;

  // Handlers of the keys and the bar.
  void EjercicioSalidaconCambio();
  void SerieExit();
  void SerieSalidaconCambio();
  void FechaExit();
  void FechaSalidaconCambio();
  void Barra1Nuevo();
  void Barra1AntesdeLeer(bool& NoLeer);
  void Barra1DespuesdeLeer();
  void FacturaAnterior();
  void FacturaSiguiente();

  // The handlers of the header and the amounts block, hooked once.
  void ConectarManejadores();
  TImportesFactura LeerImportes() const;
  void EscribirImportes(const TImportesFactura& d);
  void ConceptosNombre();
  void ConceptosLineas(int Disparo);
  void FocoIngresoGasto();
  bool HaciaLaClave() const;
  bool AplicaProrrata() const;

  // The lines' wiring and upkeep.
  void ConectarLineas();
  void ConectarDistribucion();
  void CrearListasCapitulos();
  void CerrarListasCapitulos();
  // The key of the invoice on screen, "ÿ"-joined, for detail lines.
  QString PrefijoDetalle() const;
  void ConectarContrapartida(TSubcuentasFacturas* Linea);
  void ConectarPago(TPagosFacturas* Linea);
  TSubcuentasFacturas* NuevaContrapartida();
  TPagosFacturas* NuevoPago();
  void DescartarContrapartidas();
  void DescartarPagos();
  void ProponerDocumentoPago(int k);
  void MarcarPago(int k);
  void MostrarOtrosDatosPago(int k);
  bool FechaPagoFueraDePeriodo(int k);
  QString ClaveVencimiento() const;
};
