#pragma once
// Screen 6, "Asientos": the journal entry screen. The header of file 6
// (Barra1) with its detail bars (lines 7, analytic rows 25, works rows 78,
// justification rows 80), the attached documents in memory (Barra6) and the
// buttons of the scanned-document panel (Barra7); a notebook of six pages
// switched by a row of tab pictures. This unit lays the screen out, opens
// it, reads entries by period, series and number, starts new ones and steps
// between them; P06Grabacion.cpp checks, completes and deletes entries;
// P06Lineas.cpp holds the handlers of the lines and of the invoice page
// (whose other data are the window TF06B of P06B); P06Distribucion.cpp the
// proposals and totals of the distribution pages.

#include <QLabel>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "app/FicherosGD.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/entries/CabeceraPantalla.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

class QFrame;
class QTabWidget;
class TDataSource;
struct TApunteComprobado;
class TAsiento;

// What the listing of one entry is run with.
struct TListadoDocumento {
  QString Titulo;
  TCadenaFiltro Condiciones;
  QString Orden;
};

// The listing of entry Serie/Documento of period Ejercicio: titled
// "Documento " + series + "." + number, its three keys bound, in line order.
TListadoDocumento ListadoDocumento(const QString& Ejercicio, const QString& Serie, int Documento);

class TF06 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF06(QWidget* Parent = nullptr);
  ~TF06() override;

  // Attaches the scanned PDF the digitisation or scanning window left in
  // the temporary folder (the main window's FicheroTempDigitalizacion) to
  // the entry shown (P06Documentos.cpp).
  void CargarImagenEscaneada();

  // The steps run each time the window is activated.
  void FormActivate();
  // An entry handed over by another screen, read.
  void LeerAsientoEntregado();
  // The period typed in Ejercicio made current, with what follows it.
  void CambiarPeriodo();
  // Page Pagina of the notebook, skipping pages that are not available.
  void Barra1Cuaderno(int Pagina);
  // The last listing run (title, conditions, order), for the output.
  TListadoDocumento UltimoListado;
  // The listing "Libro de Diario" of the entry lines (file 7), made on
  // its first use, and its run for the entry shown to output Funcion (21
  // to 25) (P06Listado.cpp).
  TInforme* Informe1 = nullptr;
  TInforme* ListadoDiario();
  void ListarDocumento(int Funcion);

  // ---- Bars ----
  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;
  TBarra* Barra4 = nullptr;
  TBarra* Barra5 = nullptr;
  TBarra* Barra6 = nullptr;
  TBarra* Barra7 = nullptr;

  // ---- Header ----
  TEntradaConsulta* Ejercicio = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Descripcion = nullptr;
  TEntrada* Asiento = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* TipoIntroduccion = nullptr;
  TEntrada* CodigoTesoreria = nullptr;
  TEntrada* Entrada6 = nullptr;
  TEntrada* TotalDebe = nullptr;
  TEntrada* TotalHaber = nullptr;
  TEntrada* Descuadre = nullptr;
  QWidget* BotonBusqueda = nullptr;
  QWidget* PanelCopiar = nullptr;
  QWidget* PanelDocumento = nullptr;

  // ---- Search and copy (dialog TF06A) ----
  // The entry chosen in the dialog (BuscarDocumento 0: none) and the
  // dialog's mode (true: search, false: copy).
  QString BuscarEjercicio;
  QString BuscarSerie;
  int BuscarDocumento = 0;
  bool BuscaroCopiar = true;
  // F12 and " ... F12": the entry chosen is read.
  void BuscarAsiento();
  // Function 8, "Copiar", while a new entry is typed: the entry chosen is
  // copied into it.
  void CopiarAsiento();
  // The header, lines and distribution rows of entry Ejercicio/Serie/
  // Documento copied into the new entry on screen, under its keys and
  // date; saved only when the new entry is saved.
  void CopiarDocumento(const QString& EjercicioOrigen, const QString& SerieOrigen, int DocumentoOrigen);

  // ---- Account statement ----
  QWidget* BotonExtracto = nullptr;
  TEntradaConsulta* EntradaConsultaExtracto = nullptr;
  // The statement of the line's subaccount in table "Extracto", shown in
  // the look-up window of EntradaConsultaExtracto.
  void BotonExtractoClick();
  // The statement's rows read into Tabla; false when cancelled (the rows
  // read so far are kept).
  bool LeerExtracto(TClientDataSet* Tabla);
  TClientDataSet* FicheroExtracto = nullptr;
  bool DataSetAbierto = false;

  // ---- Lines (bar 2) ----
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* SerieDetalle = nullptr;
  TEntrada* DocumentoDetalle = nullptr;
  TEntrada* LineaDetalle = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntradaConsulta* ConceptoApunte = nullptr;
  TEntrada* DescripcionDetalle = nullptr;
  TEntrada* Debe = nullptr;
  TEntrada* Haber = nullptr;
  TEntrada* Justificante = nullptr;
  TEntrada* Tercero = nullptr;
  // The balance of the line's subaccount ("Saldo a la fecha"), not saved.
  TEntrada* Saldo = nullptr;
  QWidget* PanelDatosApunte = nullptr;
  TTabla* TablaApuntes = nullptr;

  // ---- Analytic (bar 3), works (bar 4), justification (bar 5) ----
  TEntrada* EjercicioAnalitica = nullptr;
  TEntrada* SerieAnalitica = nullptr;
  TEntrada* DocumentoAnalitica = nullptr;
  TEntrada* LineaAnalitica = nullptr;
  TEntradaConsulta* GrupoAnalitica = nullptr;
  TEntradaConsulta* SubgrupoAnalitica = nullptr;
  TEntradaConsulta* TablaAnalitica = nullptr;
  TEntradaConsulta* SubcuentaAnalitica = nullptr;
  TEntrada* ConceptoAnalitica = nullptr;
  TEntrada* DebeAnalitica = nullptr;
  TEntrada* HaberAnalitica = nullptr;
  TTabla* GridAnalitica = nullptr;
  TEntrada* EjercicioObras = nullptr;
  TEntrada* SerieObras = nullptr;
  TEntrada* DocumentoObras = nullptr;
  TEntrada* LineaObras = nullptr;
  // The works program's form.
  TEntrada* Sociedad = nullptr;
  TEntradaConsulta* Obra = nullptr;
  TEntradaConsulta* Capitulo = nullptr;
  TEntradaConsulta* Subcapitulo = nullptr;
  TEntradaConsulta* TablaObras = nullptr;
  TEntrada* ConceptoObras = nullptr;
  TEntrada* ImporteObras = nullptr;
  // The customer program's form (departments and jobs).
  TEntradaConsulta* Departamento = nullptr;
  TEntradaConsulta* TablaRepartoBrenqa = nullptr;
  TEntradaConsulta* SubcuentaObras = nullptr;
  TEntrada* TrabajoBrenqa = nullptr;
  TEntrada* ImporteBrenqa = nullptr;
  TTabla* Tabla2 = nullptr;
  TEntrada* Entrada5 = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada3 = nullptr;
  TEntrada* Entrada4 = nullptr;
  TEntradaConsulta* Organismo = nullptr;
  TEntradaConsulta* Programa = nullptr;
  TEntradaConsulta* Subprograma = nullptr;
  TEntradaConsulta* SubcuentaJustificacion = nullptr;
  TEntrada* ConceptoJustificacion = nullptr;
  TEntrada* Estado = nullptr;
  TEntrada* ImporteJustificacion = nullptr;
  TTabla* Tabla3 = nullptr;

  // ---- Invoice data page and documents ----
  TEntrada* Tipo = nullptr;
  TEntrada* TipoFactura = nullptr;
  TEntrada* CobroMetalico = nullptr;
  TEntrada* TransmisionInmuebles = nullptr;
  TEntrada* Intracomunitaria = nullptr;
  TEntrada* Prorrata = nullptr;
  // What the checks of a save read of the invoice block: the customer or
  // supplier, the issue date and the four VAT percentages.
  TEntradaConsulta* ClienteProveedor = nullptr;
  TEntrada* FechaFactura = nullptr;
  TEntrada* PorcentajeIVA1 = nullptr;
  TEntrada* PorcentajeIVA2 = nullptr;
  TEntrada* PorcentajeIVA3 = nullptr;
  TEntrada* PorcentajeIVA4 = nullptr;
  // The totals distributed on the analytic, justification and works pages
  // (header TOTEXP, TOTJUS, TOTOBR).
  TEntrada* TotalAnalitica = nullptr;
  TEntrada* TotalJustificacion = nullptr;
  TEntrada* TotalObras = nullptr;
  // The expense and income total of the entry's lines, shown on the
  // analytic page and, as its absolute value, on the justification and
  // works pages (not saved).
  TEntrada* TotalAsientoAnalitica = nullptr;
  TEntrada* TotalAsientoJustificacion = nullptr;
  TEntrada* TotalAsientoObras = nullptr;
  // The rest of the invoice block (bar 1, file 6): the customer's or
  // supplier's name and tax id, the invoice number and 340 key, the four
  // VAT and surcharge slots (index 0 is slot 1), the withholding, the
  // total, the 347 key, the hidden sums of bases and quotas and the button
  // of the other data. The four marks sit in a hidden panel: the dialog
  // "Otros datos" edits them.
  TEntrada* NombreClienteProveedor = nullptr;
  TEntrada* CifClienteProveedor = nullptr;
  TEntrada* NumeroFactura = nullptr;
  TEntradaConsulta* Clave340 = nullptr;
  std::array<TEntrada*, 4> BasesIVA{};
  std::array<TEntrada*, 4> PorcentajesIVA{};
  std::array<TEntrada*, 4> CuotasIVA{};
  std::array<TEntrada*, 4> PorcentajesRecargo{};
  std::array<TEntrada*, 4> CuotasRecargo{};
  TEntrada* TipoRetencion = nullptr;
  TEntradaConsulta* TipoRetencionNuevo = nullptr;
  TEntrada* BaseRetencion = nullptr;
  TEntrada* PorcentajeRetencion = nullptr;
  TEntrada* CuotaRetencion = nullptr;
  TEntrada* Total = nullptr;
  TEntrada* Clave347 = nullptr;
  TEntrada* TotalBasesIVA = nullptr;
  TEntrada* TotalCuotas = nullptr;
  QToolButton* BotonOtrosDatos = nullptr;
  QWidget* PanelOtrasCaracteristicas = nullptr;

  // ---- Attached documents: page "Documentos" (P06Documentos.cpp) ----
  // The list "Documentos06" in the documents folder RutaDocumentos, named
  // company code, period, series, document and the row's number joined by
  // "_".
  TListaDocumentos Documentos;
  // The stored name prefix of the entry on screen ("" without keys).
  QString PrefijoDocumentos() const;

  // ---- The scanned document of the entry (P06Documentos.cpp) ----
  // The viewer bar Barra7 with its viewer and the entry's document.
  TDocumentoAdjunto Adjunto;
  bool NoInicializarDigitalizacion = false;
  bool SICerrarVentana = false;
  // The stored scan of the entry read (or the treasury scan of an entry of
  // treasury origin) and shown.
  void LeerDocumentoAsiento();
  // The pending scan's temporary copy moved to the name of the key on
  // screen; false (with its message) when it is missing or cannot move.
  bool RenombrarDocumentoPendiente();
  // The names of the entry's scan by the key on screen: stored
  // (<BD>_F<period>_<series>_<number>), temporary (<BD>_A...) and the
  // document-management name by the movement type.
  QString NombreGuardadoAsiento() const;
  QString NombreTemporalAsiento() const;
  QString NombreGestionAsiento() const;
  QString NombreTesoreriaAsiento() const;

  // ---- Notebook, tab pictures and the scanned-document panel ----
  QTabWidget* Cuaderno = nullptr;
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;
  QWidget* PanelPestanas = nullptr;
  QWidget* PanelAsiento = nullptr;
  QWidget* PanelFactura = nullptr;
  // Pages by number, to know which are offered.
  bool PaginaVisible(int Pagina) const;
  void MostrarPagina(int Pagina, bool Visible);

  // ---- State ----
  int FicheroSubcuentas = 415;
  int FechaActual = 0;
  int PaginaAnterior = 0;
  bool HayProrrata = false;
  bool AsientoModificado = false;
  bool SalidaBusqueda = false;
  bool ParametrosGD = false;
  bool VieneDigitalizacion = false;
  bool CapitulosdeObra = false;
  QString RutaDocumentos;
  TClientDataSet* FicheroCapitulos = nullptr;
  TClientDataSet* FicheroSubCapitulos = nullptr;
  int Alto = 0;
  int Ancho = 0;

  // ---- Saving and deleting ----
  // The checks before an entry is saved, in their order; the first refusal
  // sets NoGrabar and ends them, the entry staying on screen as typed.
  void Barra1AntesdeGrabar(bool& NoGrabar);
  // Inside the save's transaction: the matchings of a changed entry undone.
  void Barra1AntesdeEscribir();
  // After the bar has written the entry, inside the transaction.
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  // The checks before an entry is deleted; inside the delete's transaction
  // its matchings are undone; after it, its attached files go and the
  // screen stands on the next free number.
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1AntesdeEliminar();
  void Barra1Borrar();
  void Barra1DespuesdeBorrar();
  // The lines of the entry on screen, in line order.
  QList<TApunteComprobado> ApuntesAsiento() const;
  // The entry on screen as the journal entry object: its header's fields,
  // its lines and its analytic, works and justification rows.
  TAsiento AsientoPantalla() const;
  // The totals of the lines (TotalDebe, TotalHaber, Descuadre) and of the
  // distribution pages the company keeps, from the rows on screen.
  void RecalcularTotales();

  // ---- The lines ----
  // The debit and credit sums of the lines, the expense and income total
  // on the distribution pages and the difference.
  void ActualizarTotales();
  // The abbreviated code of a subaccount field expanded to the chart's
  // digits before it is looked up.
  void SubcuentaAntesdeLeer(TEntradaConsulta* Campo);
  // A line's subaccount left with a change: the header concept, the
  // balance and whether a third party is required; an unknown code is
  // refused with "Subcuenta no codificada".
  void SubcuentaSalidaconCambio();
  // The balance of the line's subaccount into Saldo, by the company's
  // SaldoCuenta (1 up to the entry date, other values the whole period).
  void CalcularSaldoSubcuenta();
  // Which amount ends the line, and the credit proposed as the difference.
  void DebeExit();
  void HaberExit();
  // A text "*" + code of a predefined concept (file 19) replaced by the
  // concept, its first "*" selected; false when the code does not exist
  // (the field emptied and focused).
  bool ExpandirConceptoPredefinido(TEntrada* Campo);
  void DescripcionSalidaconCambio();
  void DescripcionDetalleSalidaconCambio();
  // Whether the line in the fields may be stored in the lines: its
  // subaccount on file, and a third party when the subaccount asks for one.
  bool LineaAdmitida();

  // ---- The invoice page ----
  // The invoice controls of the movement type shown; with Usuario (the
  // type chosen on screen) a received invoice in a pro-rata period is
  // marked for the pro-rata.
  void TipoSalidaconCambio(bool Usuario = true);
  void ClienteProveedorSalidaconCambio();
  void SalidaBasesIVA(int Slot);
  void SalidaTiposIVA(int Slot);
  void SalidaCuotaIVA();
  void SalidaTipoRecargo();
  void RetencionSalidaconCambio();
  void CuotaRetencionSalidaconCambio();
  void TipoRetencionNuevoSalidaconCambio();
  // The window "Otros datos" over the four marks of the invoice.
  void MostrarOtrosDatos();
  // Each row of detail buffer Buffer in line order, current while Visitar
  // runs; with Editar each row is edited and posted.
  void RecorrerDetalle(int Buffer, bool Editar, const std::function<void(TClientDataSet*)>& Visitar) const;
  // The entry on screen was changed since it was read: its header or any
  // of its lines and rows.
  bool EntradaModificada() const;

  // ---- The distribution pages ----
  // The line to distribute. With a subaccount, the first line with it
  // (whatever its group): 1 when there is one, else 0. Without, the lines
  // whose subaccount begins with "6" or "7": their number, Linea and
  // Concepto holding the last of them.
  int BuscarApunteDistribuible(const QString& Cuenta, TApunteComprobado& Linea, QString& Concepto) const;
  // TotalAnalitica from the analytic rows: debits minus credits, rounded.
  void ActualizarTotalAnalitica();
  // TotalJustificacion and TotalObras from their rows' amounts.
  void ActualizarTotalJustificacion();
  void ActualizarTotalObras();
  // The analytic group or distribution table left with a change: the
  // single expense or income line, less what is already distributed.
  void ProponerAnalitica();
  // "No se puede indicar una Tabla de Reparto" unless the group is empty
  // and the subgroup 0; otherwise the proposal.
  void TablaAnaliticaSalidaconCambio();
  // The analytic subaccount left with a change: the full amounts of the
  // line with that subaccount.
  void SubcuentaAnaliticaSalidaconCambio();
  // The works page: a company or distribution table left with a change
  // proposes the single expense or income line's amount less what is
  // distributed; a chapter or subchapter not defined is refused (or, with
  // chapters kept per work, asked about when the work lacks it).
  void ProponerObras();
  void CapituloSalidaconCambio();
  void SubcapituloSalidaconCambio();
  // The chapters (file 23031) or subchapters (23032) of the row's work
  // into their in-memory lists, before their look-up opens.
  void CargarCapitulos();
  void CargarSubcapitulos();
  // The justification page: a body changed clears the programme and
  // subprogramme; a programme changed, the subprogramme, and the list of
  // the programme's subprogrammes (working table 79, from file 2066) is
  // rebuilt; a subprogramme changed proposes the single line; a subaccount
  // changed, its line's amount.
  void OrganismoSalidaconCambio();
  void ProgramaSalidaconCambio();
  void CargarSubprogramas();
  void SubprogramaSalidaconCambio();
  void SubcuentaJustificacionSalidaconCambio();

 protected:
  bool event(QEvent* Evento) override;
  void PrimeraVez() override;

 private:
  void FormCreate();
  void CrearCabecera(QWidget* Panel);
  void CrearApuntes(QWidget* Pagina);
  void CrearPaginas();
  void AplicarBarras();
  void PintarPestanas();
  void ColumnasApuntes();
  void CambiarCamposSubcuenta(int Barra, int NumeroFichero);
  void MonedaPeriodo();
  void Barra1AntesdeLeer(bool& NoLeer);
  void Barra1DespuesdeLeer();
  void Barra1Nuevo();
  void Barra1Funcion(int Funcion);
  void DocumentoAnterior();
  void DocumentoSiguiente();
  void DocumentoSalidaconCambio();
  void FechaSalidaconCambio();
  // The entry of the keys on screen and number Numero: found, and whether
  // it is a 'D' entry.
  bool ExisteAsiento(int Numero, bool& EsD) const;
  bool AccesoD() const;
  QList<bool> Paginas;
  // The documents' part of the screen (P06Documentos.cpp): the page, the
  // panel, their part of activation, reading, a new entry, saving and
  // deleting. Messages of the document files are kept while the save or
  // delete runs and shown after it.
  void CrearPaginaDocumentos(QWidget* Pagina);
  void CrearPanelDocumento();
  void ActivarPanelDocumento();
  void DocumentosDespuesdeLeer();
  void DocumentosNuevo();
  void GrabarDocumentos();
  void GrabarDocumentoAsiento();
  void BorrarDocumentoAsiento();
  int NumFicheroExtracto = 0;
  // The application's slots of the chapter lists, when registered.
  int SlotCapitulos = 0;
  int SlotSubCapitulos = 0;
  // The statement table released from the application object.
  void CerrarExtracto();
  // The dialog TF06A in its mode; true when an entry was chosen.
  bool ElegirAsiento(bool Busqueda);
  // The last read was refused (a 'D' entry without access).
  bool LecturaRechazada = false;
  // Whether the entry being saved had changed, taken when the save starts
  // (the bar clears its flag once the entry is written).
  bool ModificadoAlGrabar = false;
  // The counterparts of the lines written into the lines on screen; true
  // when the entry has VAT lines.
  bool AsignarContrapartidas();
  // The header's date, 'D' mark and customer or supplier copied into the
  // lines and the analytic and justification rows.
  void CopiasEnDetalles();
  void CrearFactura(QWidget* Pagina);
  void ConectarLineas();
  void ConectarDistribucion();
  // The sums of bases and quotas and the invoice total; with Retencion and
  // a withholding type, the withholding base and quota as well.
  void TotalesFactura(bool Retencion);
  // The withholding needs its type (its table on type 11); false, with the
  // withholding emptied, when it is missing.
  bool ComprobarRetencion();
};
