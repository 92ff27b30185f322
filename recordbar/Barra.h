#pragma once
// The record bar of every maintenance screen: a panel of sixteen function
// buttons and a help button that binds the screen's data controls to a
// numbered data file and gives the screen its record cycle. This unit holds
// the class, its binding, its events, its function keys and its buttons;
// the record cycle itself (initialisation, reading, saving, deleting, the
// grid query and the detail lines) fills the entry points declared here.

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <array>
#include <exception>
#include <functional>

#include "controls/ControlDatos.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/ConsultaGrid.h"
#include "data/MotorFichero.h"
#include "recordbar/ListadoBarra.h"

class QTabWidget;
class QToolButton;
class TAplicacion;
struct TAccesoFichero;
class TBarraListados;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TEntrada;
class TFichero;
class TConexionBD;
class TTable;
class TTablaSQL;
class TField;
class TIBTable;
class TMSTable;
class TConsultaSQL;
class TIBQuery;
class TMSQuery;
struct TResultadoSQL;

enum TiposdeBarra { TbMaestro, TbDetalle, Detalle1, Detalle2, Detalle3, Detalle4, Detalle5, Detalle6 };

class TBarra;

// What the search window of a grid offers and returns: the column chosen
// (Campo, preset to the sort column), the grid's columns each once (their
// field names, titles and kind codes "1" integer, "2" text, "3" decimal)
// and the text typed.
constexpr int kCamposBusqueda = 21;
struct TDatosBusqueda {
  QString Campo;
  QStringList Campos;
  QStringList Columnas;
  QStringList Tipos;
  QString Busqueda;
};
// The search window the bars run (TFormularioBusqueda unless a test
// replaces it); with none the bar says the option is not available.
using TVentanaBusquedaBarra = std::function<void(TDatosBusqueda& Datos)>;
TVentanaBusquedaBarra& VentanaBusquedaBarra();

// The published properties, with their values at creation, in the order
// a screen sets them.
struct PropiedadesBarra {
  QString Name{};
  int Fichero = 0;
  TAplicacion* Aplicacion = nullptr;
  QStringList Botones{};
  TiposdeBarra TipoBarra = TbMaestro;
  TBarra* BarraRelacionada1 = nullptr;
  TBarra* BarraRelacionada2 = nullptr;
  TBarra* BarraRelacionada3 = nullptr;
  TBarra* BarraRelacionada4 = nullptr;
  TBarra* BarraRelacionada5 = nullptr;
  TBarra* BarraRelacionada6 = nullptr;
  int FicheroPrincipal = 0;
  TTabla* Grid = nullptr;
  TControlDatos* CampoClavePrimera = nullptr;
  TControlDatos* CampoClaveSegunda = nullptr;
  TControlDatos* CampoClaveTercera = nullptr;
  TControlDatos* CampoClaveCuarta = nullptr;
  TControlDatos* CampoClaveQuinta = nullptr;
  TControlDatos* CampoClaveSexta = nullptr;
  TControlDatos* CampoFoco = nullptr;
  bool Ultimo = false;
  QTabWidget* Cuaderno = nullptr;
  QWidget* Pagina = nullptr;
  QWidget* PanelPrincipal = nullptr;
  bool DesactivarEscape = false;
  bool NoBorrarMaestro = false;
  bool CambiarPosicion = false;
  bool NoFiltrar = false;
  bool VisualizarTodos = false;
  TListadoBarra* Listado1 = nullptr;
  bool Construir = false;
  bool NoInicializar = false;
  bool NoPantalla = false;
  bool NoImpresora = false;
  bool NoPDF = false;
  bool NoExcel = false;
  bool NoEMail = false;
  bool NoGrabarDetalle = false;
  bool NoDejarOrdenarGrid = false;
};

// What a key does on a bar, before the bar acts on it.
struct TEfectoTecla {
  enum TAccion {
    Ninguna,
    SiguienteControl,  // Enter: the focus moves on
    CerrarPantalla,    // Escape without DesactivarEscape
    TeclaF12,          // F12: the focused look-up field or memo may take it
    ElegirFila,        // Enter on a look-up bar: the grid's row is taken
    MoverRegistros,    // a look-up bar moves its dataset by Desplazamiento
    PrimerRegistro,
    UltimoRegistro,
    BuscarSiguiente    // F3 on a look-up bar
  };
  bool Manejada = false;      // the key is in the bar's key set
  bool Modificacion = false;  // the key marks the record as changed
  bool CampoAtras = false;    // Shift
  bool Descartar = false;     // the key goes no further
  int Codigo = 0;             // the function code (0 none)
  TAccion Accion = Ninguna;
  int Desplazamiento = 0;
};

// The effect of a virtual-key code with its shift state. BotonActivo tells
// whether button n of the bar is enabled.
TEfectoTecla EfectoTecla(quint16 Key, TShiftState Shift, bool BarraConsulta, bool DesactivarEscape,
                         const std::function<bool(int Numero)>& BotonActivo);

class TBarra : public QFrame, public TComponente, public TInterfazBarra, public TBarraDeTabla {
  Q_OBJECT

 public:
  TBarra(TFormulario* Owner, QWidget* Parent, const PropiedadesBarra& Propiedades = {});
  ~TBarra() override;

  // Sets the properties in their declaration order.
  void Aplicar(const PropiedadesBarra& Propiedades);
  void Loaded() override;
  // A layout never makes the bar thinner than its buttons nor shorter than
  // its last button in use, so no button in use is cut.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // ---- Published properties ----
  int Fichero() const { return FFichero; }
  void setFichero(int Valor) { FFichero = Valor; }
  // The application object; by default the one registered.
  TAplicacion* Aplicacion() const;
  void setAplicacion(TAplicacion* Valor) { FAplicacion = Valor; }
  QStringList Botones() const { return FBotones; }
  void setBotones(const QStringList& Valor);
  TiposdeBarra TipoBarra() const { return FTipoBarra; }
  void setTipoBarra(TiposdeBarra Valor);
  // Related bars 1 to 6: a master's detail bars; on a detail bar, bar 1 is
  // its master.
  TBarra* BarraRelacionada(int Numero) const;
  void setBarraRelacionada(int Numero, TBarra* Barra);
  int FicheroPrincipal() const { return FFicheroPrincipal; }
  void setFicheroPrincipal(int Valor) { FFicheroPrincipal = Valor; }
  TTabla* Grid() const { return FGrid; }
  // Keeps the grid and takes its row click (ClickenGrid) and, unless
  // NoDejarOrdenarGrid, its title click (ClickenTitulo).
  void setGrid(TTabla* Valor);
  // Key controls 1 to 6: each learns its key number and leaves through the
  // bar's key exit.
  TControlDatos* CampoClave(int Numero) const;
  void setCampoClave(int Numero, TControlDatos* Control);
  TControlDatos* CampoFoco() const { return FCampoFoco; }
  void setCampoFoco(TControlDatos* Valor) { FCampoFoco = Valor; }
  bool Ultimo() const { return FUltimo; }
  void setUltimo(bool Valor) { FUltimo = Valor; }
  QTabWidget* Cuaderno() const { return FCuaderno; }
  void setCuaderno(QTabWidget* Valor);
  QWidget* Pagina() const { return FPagina; }
  void setPagina(QWidget* Valor) { FPagina = Valor; }
  QWidget* PanelPrincipal() const { return FPanelPrincipal; }
  void setPanelPrincipal(QWidget* Valor) { FPanelPrincipal = Valor; }
  bool DesactivarEscape() const { return FDesactivarEscape; }
  void setDesactivarEscape(bool Valor) { FDesactivarEscape = Valor; }
  bool NoBorrarMaestro() const { return FNoBorrarMaestro; }
  void setNoBorrarMaestro(bool Valor) { FNoBorrarMaestro = Valor; }
  bool CambiarPosicion() const { return FCambiarPosicion; }
  void setCambiarPosicion(bool Valor);
  bool NoFiltrar() const { return FNoFiltrar; }
  void setNoFiltrar(bool Valor) { FNoFiltrar = Valor; }
  bool VisualizarTodos() const { return FVisualizarTodos; }
  void setVisualizarTodos(bool Valor) { FVisualizarTodos = Valor; }
  TListadoBarra* Listado1() const { return FListado1; }
  void setListado1(TListadoBarra* Valor) { FListado1 = Valor; }
  bool Construir() const { return FConstruir; }
  void setConstruir(bool Valor);
  bool NoInicializar() const { return FNoInicializar; }
  void setNoInicializar(bool Valor) { FNoInicializar = Valor; }
  bool NoPantalla = false;
  bool NoImpresora = false;
  bool NoPDF = false;
  bool NoExcel = false;
  bool NoEMail = false;
  bool NoGrabarDetalle = false;
  bool NoDejarOrdenarGrid = false;

  // ---- Events, in their declaration order ----
  std::function<void(QObject* Sender, int Funcion)> OnFuncion;
  std::function<void(QObject* Sender, int Pagina)> OnCuaderno;
  std::function<void(QObject* Sender, bool& NoLeer)> OnAntesdeLeer;
  std::function<void(QObject* Sender, bool& NoGrabar)> OnAntesdeGrabar;
  // Inside the save's transaction, once OnAntesdeGrabar has let the save go
  // on and before the master record is written: the screen's own writes
  // that must go before it and be undone with it when the save fails.
  TNotifyEvent OnAntesdeEscribir;
  TNotifyEvent OnGrabar;
  TNotifyEvent OnDespuesdeGrabar;
  std::function<void(QObject* Sender, bool& NoBorrar)> OnAntesdeBorrar;
  // Inside the delete's transaction, before the master record and its
  // lines are deleted: the screen's writes that go with the delete.
  TNotifyEvent OnAntesdeEliminar;
  TNotifyEvent OnBorrar;
  TNotifyEvent OnDespuesdeBorrar;
  TNotifyEvent OnDespuesdeLeer;
  TNotifyEvent OnOtrosProcesos;
  TNotifyEvent OnNuevo;
  TNotifyEvent OnImprimir;
  std::function<void(QObject* Sender, bool& SiListar)> OnComprobarListado;
  // A function key of F1 to F11 pressed whose button the bar does not
  // show or has off (other than the save's, which says what the key
  // lacks): the key's function number, for the screen to say why nothing
  // runs.
  std::function<void(QObject* Sender, int Funcion)> OnFuncionSinBoton;

  // ---- Public properties ----
  bool BarraConsulta = false;
  bool TipoEntradaConsulta = false;
  TFichero* DefinicionFichero = nullptr;
  TClientDataSet* FicheroDataSet = nullptr;

  // ---- Public fields ----
  TDataSource* DataSourcePrincipal = nullptr;
  int BotonGrabar = 0;
  int BotonBorrar() const { return FBotonBorrar; }
  int BotonImprimir = 0;
  int BotonNuevo() const { return FBotonNuevo; }
  // The in-memory buffers of the lines of detail bars 1 to 6, and the data
  // sources that show them in the detail bars' grids.
  TClientDataSet* FicheroDetalle(int Numero) const;
  TDataSource* DataSourceDetalle(int Numero) const;
  // The dataset the grid shows.
  TDataSet* QueryComun = nullptr;
  // Buttons 1 to 16, and the help button.
  QToolButton* Icono(int Numero) const;
  QToolButton* IconoAyuda = nullptr;
  // The picture resource a button shows ("BAR12"); empty with none.
  QString RecursoIcono(int Numero) const;
  TBarraListados* BarraListar = nullptr;
  QString FiltroConsulta;
  bool TodosRegistros = false;
  bool Insertar = false;
  bool NoLeer = false;
  bool Inicializado = false;
  int Asignado = 0;
  bool NoCambiarPagina = false;
  bool SalidaImagen = false;
  // Access path of the bar's file.
  TMotorFichero Motor = TMotorFichero::Firebird;
  // Where the bar's file is read and written: its table, its connection and
  // the builder of its statements (the bar's own dataset has none).
  TAccesoFichero AccesoBarra() const;
  // The user's rights on the bar's file forbid saving or deleting (read at
  // each build of the buttons). Not the same as a bar without that button.
  bool GrabacionProhibida() const { return FGrabacionProhibida; }
  bool BorradoProhibido() const { return FBorradoProhibido; }

  // ---- The bar as its controls see it ----
  TFormulario* FormularioBarra() const override { return Owner(); }
  QWidget* ComponenteFoco() const override { return FComponenteFoco; }
  void setComponenteFoco(QWidget* Control) override { FComponenteFoco = Control; }
  bool EstaLeyendo() const override { return FEstaLeyendo; }
  void setEstaLeyendo(bool Valor) override { FEstaLeyendo = Valor; }
  bool DesactivarEventos() const override { return FDesactivarEventos; }
  void setDesactivarEventos(bool Valor) { FDesactivarEventos = Valor; }
  bool HayModificacion() const override { return FHayModificacion; }
  void setHayModificacion(bool Valor) override { FHayModificacion = Valor; }
  bool CampoAtras() const override { return FCampoAtras; }
  void setCampoAtras(bool Valor) override { FCampoAtras = Valor; }
  bool BarraListadosAbierta() const override { return FBarraListadosAbierta; }
  void CerrarBarraListados() override;
  // F4 and F10 of the bar's screen.
  void InterceptarMensaje(quint16& Key) override;

  // ---- The bar as its grid sees it ----
  TTabla* GridBarra() const override { return FGrid; }
  bool FilasDeRegistros() const override { return FTipoBarra != TbDetalle; }
  int FicheroDeTabla() const override { return FFichero; }

  // ---- Keys and buttons ----
  void SetOnTeclado(QObject* Sender, quint16& Key, TShiftState Shift);
  void ClickenIcono(QObject* Sender);
  void ConstruirBarradeBotones();
  void ActivarIcono(int Numero);
  void DesactivarIcono(int Numero);
  void CambiarTextoFuncion(int Numero, const QString& Texto);
  void SacarGraficoIcono(int Numero, const QString& Icono);
  void ColocarBotonAyuda();
  void CambiodePagina(QObject* Sender);
  bool EsMaestro() const { return FTipoBarra == TbMaestro; }
  // Number 1 to 6 of a DetalleN bar; 0 otherwise.
  int NumeroDetalle() const;

  // ---- The record cycle ----
  // A master bar's key with a field left empty: "Faltan datos para grabar
  // registro" is shown, the first such field takes the focus, and true is
  // returned; false, saying nothing, when every key field holds a value.
  bool AvisarClaveIncompleta();
  // Saving and deleting refuse when the user's rights forbid them, whoever
  // calls them; the save reads the rights again first.
  bool Grabacion();
  bool BorradoMaestro(bool Confirmar);
  // The current line of the master's buffer removed; the master is marked
  // as modified and the next line number proposed.
  virtual void BorradoDetalle();
  virtual void Inicializar(bool EsLectura, bool NoActivarGrid);
  // A new record keeping keys 1 to K-1 (the key exits narrow the grid and
  // propose the next number); the detail bars get keys 2 to 4.
  virtual void NuevoMaestro(bool ColocarFoco);
  void NuevoMaestro() { NuevoMaestro(true); }
  // A new line keeping the master's keys; with Ultimo, the next line number.
  virtual void NuevoDetalle(bool ColocarFoco);
  // Reads the record of the keys typed: fills every bound control, or
  // leaves the screen on a new record with the keys kept.
  virtual void LecturaMaestro();
  // Reads the line of the detail bar's keys from its master's buffer into
  // the bar's fields, or starts a new line with the keys kept.
  virtual void LecturaDetalle();
  // The exit of key control Numero (1 to 6) with a changed value; Sender is
  // the control, the look-up window or the bar itself.
  virtual void SalidaCampoClave(int Numero, QObject* Sender);
  // Before a new record is inserted: false when its key was saved meanwhile
  // by another workstation and the save must stop; with Ultimo the user may
  // take the next free code instead. Engine errors reach the caller.
  bool ComprobarClaveNueva();
  // The output bar under the print button (the outputs the No... switches
  // leave), the output of its active row (the listing run to it, or
  // OnFuncion with its code without Listado1), and Up and Down over its
  // rows. The search to the next match of a look-up bar.
  virtual void CrearBarraListados();
  // The print button pressed: the listing bar opened unless the screen's
  // OnComprobarListado refuses it; false when refused or the bar is gone.
  bool ListadoAdmitido();
  virtual void ElegirSalidaListado();
  virtual void MoverOpcionListado(int Desplazamiento);
  // The listing-choice window: the output picked (0 none).
  int AbrirListado();
  virtual void BuscarSiguiente() { BuscarSiguiente(CampoOrdenGrid(), BusquedaEncontrada, BusquedaParcial); }
  // The next record after UltimaEncontrada, in the order of Campo, whose
  // value contains Texto (case ignored): the grid is placed on it and
  // BusquedaEncontrada keeps it. Nothing moves when none does.
  void BuscarSiguiente(const QString& Campo, const QVariant& UltimaEncontrada, const QString& Texto);
  // The field of the grid's sort column; empty without a grid.
  QString CampoOrdenGrid() const;
  // The grid's title click: a new column sorts the grid by it (the
  // conditions kept); the sort column again on a master bar opens the
  // search window.
  void ClickenTitulo(const TColumna& Column, bool NoActivarGrid);
  // The grid's row click: the row's keys into the key controls and the
  // exit of the last one.
  void ClickenGrid(const TColumna& Column);
  // The search in the grid of a text typed in the search window on column
  // Campo: "*text" a contains search, anything else a prefix (case
  // ignored); false when a prefix finds nothing (and the user is told).
  bool BuscarEnGrid(const QString& Campo, const QString& Busqueda);
  // The last match of the contains search and the text it looks for.
  QVariant BusquedaEncontrada;
  QString BusquedaParcial;
  // The help of the bar's screen: its document, named after the form that
  // owns the bar, in the PDF viewer.
  virtual void GenerarAyuda();
  // Records in the common database's change log (file 45015) that the
  // current user saved (Operacion 1) or deleted (2) the record with those
  // keys of data file Fichero; nothing without the common database or
  // before a user is logged in. Engine errors reach the caller.
  void RegistrarCambio(int Operacion, int Fichero, const QString& Clave1, const QString& Clave2,
                       const QString& Clave3, const QString& Clave4, const QString& Clave5,
                       const QString& Clave6);

  // ---- Initialisation, grid query, next code and focus ----
  // Tables of the bar's file on its engine (only the one of the engine is
  // set), the table of FicheroPrincipal, and the grid queries by engine.
  TTable* FicherodeAcceso = nullptr;
  TIBTable* FicherodeAccesoIB = nullptr;
  TMSTable* FicherodeAccesoSQL = nullptr;
  TTable* FicheroClavePrincipal = nullptr;
  TConsultaSQL* QueryGrid = nullptr;
  TIBQuery* QueryGridIB = nullptr;
  TMSQuery* QueryGridSQL = nullptr;
  TConsultaSQL* QueryGridFiredac = nullptr;
  // Grid colours ($00BBGGRR): rows, and the title of the sort column.
  quint32 ColorGrid = 0xFFFFFF;
  quint32 ColorGridOrden = 0xB1E1FD;
  // Engine of detail bar N's file (1 to 6).
  TMotorFichero MotorDetalle(int Numero) const;

  // The grid query as last built: a sort or a refresh reuses it.
  TConsultaGrid ConsultaGrid;
  // The grid's query with conditions on keys 1 to NumeroClaves (0: none);
  // joined files are opened on the way. A grid it cannot build raises
  // ErrorBaseDatos.
  TConsultaGrid ConstruirConsultaGridBarra(int NumeroClaves);
  // Keeps the query, renders it for the bar's engine and reopens the grid
  // query (only sets its text with NoActivar).
  void AbrirConsultaGrid(const TConsultaGrid& Consulta, bool NoActivar = false);
  // The statement of a query as the bar's engine gets it.
  TSentenciaGrid SentenciaGrid(const TConsultaGrid& Consulta) const;
  // The grid narrowed to the first one, two or three key values.
  bool AcotarFicheroPrimera();
  void AcotarFicheroSegunda();
  void AcotarFicheroTercera();
  // Rebuilds the grid on the keys before the last (none with
  // VisualizarTodos); drops an extra condition. A dataset bar's grid reads
  // the dataset's rows again.
  void ActualizarGrid();
  // The extra condition of the grid, or the dataset's filter on a dataset
  // bar: a text fixed in the program (an empty one clears it), or one with
  // "?" placeholders bound to Valores, for stored or typed values.
  void AnadirFiltroTabla(TTextoSQL Filtro);
  void AnadirFiltroTabla(TTextoSQL Fragmento, const QVariantList& Valores);
  // A condition built of comparisons with bound values (the look-up
  // window's search).
  void AnadirFiltroTabla(const TCondicion& Filtro);
  // The previous or next record of the local engine's table, read through
  // the exit of key 1.
  void RegistroAnterior();
  void RegistroSiguiente();
  // Abandons a pending edit of the bar's table.
  void Cerrar();
  // The proposed value of the last key: the next free code under the
  // leading keys, or the next line of a detail bar.
  int SiguienteCodigoBarra();
  // The values of the keys before the last, as text by the kind of their
  // control, joined with "ÿ" (empty with a single key).
  QString ValoresClavesPrevias() const;
  // Focus on the first empty key (when it can take it), else CampoFoco.
  void SituarFoco();
  // The next line number of detail N: the last key of the highest line in
  // the buffer plus one, 1 when it is empty.
  virtual int SiguienteLineaDetalle(int Numero);

  // ---- Working tables and in-memory datasets ----
  // The bar edits FicheroCDS: the dataset is registered in a slot of the
  // application object (its number in NumeroAsignado, which becomes the
  // bar's Fichero) and the bar initialised. Nothing more when no slot was
  // left for it.
  void AsignarTemporalaBarra(TClientDataSet* FicheroCDS, int& NumeroAsignado);
  // The table object of a SQLite bar on its working table, its data source
  // and one field per column ("F", the file number in five digits and the
  // column), which the bar's controls are bound to.
  TTablaSQL* TablaReferencia = nullptr;
  TDataSource* FuenteReferencia = nullptr;
  QList<TField*> CamposReferencia;
  // The connection of the working database as the bar's queries use it;
  // null without one.
  TConexionBD* ConexionTemporales();
  // The lines of buffer NumeroDetalle (1 to 6) read from its detail bar's
  // working table: those whose leading keys hold Clave1 to Clave5 (the
  // master's key values; an invalid QVariant ends them), in line order,
  // with their derived fields and the working copies of their
  // attachments. Engine errors reach the master's read.
  virtual void LeerDetalleSqlIte(int NumeroDetalle, const QVariant& Clave1, const QVariant& Clave2,
                                 const QVariant& Clave3, const QVariant& Clave4, const QVariant& Clave5);
  // Points every look-up field of the bar marked CampoSubcuenta to file
  // NumeroFichero: inactive subaccounts left out of its look-up for files
  // 5 and 415, the file opened, and its fields bound again by name (a
  // name not found keeps the field it had).
  void CambiarCamposSubcuenta(int NumeroFichero);

  // ---- Detail lines ----
  // Gives FicheroAsignar the structure of data file NumeroFichero (slot
  // NumeroAsignado): one field per column of its definition, typed by its
  // kind, and the index "Primario" on its key. Engine errors reach the
  // caller.
  void AsignarDefinicionFicheroDetalle(TClientDataSet*& FicheroAsignar, int NumeroFichero, int NumeroAsignado);
  // Empties buffer NumerodeBarra (its structure stays) and its grid.
  void BorrarTemporal(int NumerodeBarra);
  // The lines of the current master key loaded into buffer N, with their
  // derived fields; engine errors reach the master's read.
  virtual void LecturaFicheroDetalle(int Numero);
  // The exit of a field of a detail bar: the line being edited stored in
  // the master's buffer (nothing when a key or a required field is empty
  // or the screen refuses it); with Como, leaving the field marked
  // UltimoDetalle starts the next line.
  virtual void SalidaCampoDetalle(QObject* Sender, bool Como);
  // True (after saying so and placing the focus on the missing field) when
  // this detail bar holds a typed line while its master's key is
  // incomplete: such a line belongs to no record.
  bool LineaSinMaestro();
  // Lines of buffer N from code. Clave holds the line's key values and
  // ValorDatos the values of the fields named in Campos (joined by ","),
  // both joined by "ÿ" and converted by the buffer's field kinds.
  // InsertarRegistroDetalle adds the line when it is absent;
  // AsignarCamposDetalle and BorrarRegistroDetalle change or delete it
  // when it is there.
  void InsertarRegistroDetalle(int NumeroDetalle, const QString& Clave);
  void AsignarCamposDetalle(int NumeroDetalle, const QString& Clave, const QString& Campos,
                            const QString& ValorDatos);
  void BorrarRegistroDetalle(int NumeroDetalle, const QString& Clave);
  // Rows read elsewhere appended to buffer N as lines (columns by name,
  // the line's derived fields looked up as when the lines are read), and
  // its grid shown again.
  void AnadirLineasDetalle(int NumeroDetalle, const TResultadoSQL& Filas);
  // The total of Columna's field over buffer NumeroDetalle (over the bar's
  // own file with 0), rounded as an amount after each line; the buffer
  // keeps its position.
  double Calculo(int NumeroDetalle, TEntrada* Columna);
  // The stored lines of the current record deleted from detail bar N's
  // file (by every key of the line but the last); inside the delete's or
  // the save's transaction. Engine errors reach the caller.
  virtual void BorradoFicheroDetalle(int Numero);
  // The stored lines of the current record replaced by the lines of buffer
  // N, with their memo columns; inside the save's transaction. Engine
  // errors reach the caller.
  virtual void GrabacionFicheroDetalle(int Numero);

 protected:
  // Steps that the working-table bars and the detail buffers fill.
  // The binding of a bar over a SQLite working table: its definition, the
  // grid query on the working database (an empty grid until key 1 is
  // typed when there are two keys), the reference fields its controls are
  // bound to and the exits of a detail bar's fields.
  virtual void InicializarBarraTemporalSqlIte(bool EsLectura, bool NoActivarGrid);
  // Buffer N takes the definition of detail bar N's file, the joined
  // columns of that bar's grid and the index "Primario"; nothing when the
  // detail bar has no open file.
  virtual void AsignarDefinicionBufferDetalle(int Numero);
  // The lines of buffer N moved to master key N at key position Posicion
  // (1 to 6) after a new code was taken.
  virtual void RenumerarDetalle(int Numero, int Posicion, int Codigo);

  // The save and the delete themselves, once the rights allow them. The
  // save writes the master record (and, through GrabacionFicheroDetalle,
  // the lines) in one transaction on the company's connection; an engine
  // error rolls it back and is shown.
  virtual bool GrabarRegistro();
  // An amount field of the form holding a text it cannot read (an amount
  // typed wrong) is told to the user and takes the focus: true then, and
  // nothing may be saved.
  bool RehusarTextosIlegibles();
  // The record of a bar over a SQLite working table written (an INSERT of
  // a new record, else an UPDATE by its keys, values bound by the columns'
  // kinds); false when the screen refused it. Engine errors reach the
  // caller.
  virtual bool GrabacionTemporalesSQLIte();
  // The delete itself, once the rights allow it: the master record and the
  // lines of the related bars in one transaction on the company's
  // connection, the web outbox and the change log after the commit.
  virtual bool BorrarRegistro(bool Confirmar);
  void resizeEvent(QResizeEvent* Evento) override;
  // A click on the bar's background closes the output bar.
  void mousePressEvent(QMouseEvent* Evento) override;

 private:
  bool BotonActivo(int Numero) const;
  void Orientar();
  void ConectarTeclado();
  void CambiarPaginaCuaderno(int Sentido);
  TClaseControlDatos ClaseFoco(bool& Hay) const;
  void ConfirmarNuevoMaestro();
  int NumeroDeBoton(QObject* Boton) const;

  bool EnConstruccion = true;
  int FFichero = 0;
  TAplicacion* FAplicacion = nullptr;
  QStringList FBotones;
  TiposdeBarra FTipoBarra = TbMaestro;
  std::array<QPointer<TBarra>, 7> FRelacionadas{};
  int FFicheroPrincipal = 0;
  QPointer<TTabla> FGrid;
  std::array<TControlDatos*, 7> FClaves{};
  TControlDatos* FCampoFoco = nullptr;
  bool FUltimo = false;
  QPointer<QTabWidget> FCuaderno;
  QPointer<QWidget> FPagina;
  QPointer<QWidget> FPanelPrincipal;
  bool FDesactivarEscape = false;
  bool FNoBorrarMaestro = false;
  bool FCambiarPosicion = false;
  bool FNoFiltrar = false;
  bool FVisualizarTodos = false;
  TListadoBarra* FListado1 = nullptr;
  bool FConstruir = false;
  bool FNoInicializar = false;

  int FBotonBorrar = 0;
  int FBotonNuevo = 0;
  int FuncionGrabar = 1;
  int FuncionBorrar = 2;
  int FuncionNuevo = 3;
  bool FGrabacionProhibida = false;
  bool FBorradoProhibido = false;
  int TotalClaves = 0;

  std::array<QToolButton*, 17> FIconos{};
  std::array<QString, 17> FRecursos{};
  std::array<bool, 17> FClickAsignado{};
  QString FRecursoAyuda;
  bool FAyudaColocada = false;
  std::array<TClientDataSet*, 7> FDetalles{};
  std::array<TDataSource*, 7> FFuentesDetalle{};

  QPointer<QWidget> FComponenteFoco;
  bool FEstaLeyendo = false;
  bool FDesactivarEventos = false;
  bool FHayModificacion = false;
  bool FCampoAtras = false;
  bool FBarraListadosAbierta = false;

  // Initialisation and the grid query.
  void PrimeraInicializacion(bool NoActivarGrid);
  // The detail bars initialised and their buffers and grids set up.
  void PrepararDetalles();
  // A detail bar's fields keep the line being edited when they are left.
  void EnlazarSalidasDetalle();
  // The reference table of a SQLite bar placed on the record of those
  // keys, so that its fields (memos too) give the record's columns.
  void SituarTablaReferencia(const QVariantList& Claves);
  // The grid query of a SQLite bar: its own columns only.
  TConsultaGrid ConsultaGridTemporal(int NumeroClaves);
  TConexionBD* FConexionTemporales = nullptr;  // a child of the bar
  void PrepararGrid(TTabla* Tabla, bool Multiseleccion);
  void CrearConsultaGrid(bool NoActivarGrid);
  void EnlazarCampos();
  void LimpiarControles();
  void NuevoNumero();
  TConexionBD* ConexionGrid() const;
  TConsultaSQL* ConsultaMotor() const;
  TCondicionGrid CondicionClave(int Numero, bool& Hay) const;
  void AnadirFiltro(const TFiltroGrid& Filtro, const TCadenaFiltro& Conjunto);
  void MoverRegistro(bool Siguiente);
  // Key exit and master read.
  bool TablaMotorAbierta() const;
  // The bar writes its master record somewhere: its in-memory dataset or
  // its file on the bar's engine.
  bool DestinoMaestro() const;
  bool LocalizarMaestro(const QVariantList& Claves, QString& IndiceApartado);
  void PosicionarGrid(const QVariantList& Claves);
  void ReponerClavesNuevas(const QVariantList& Claves);
  void FiltrarDataSetClave(const QVariant& Valor);
  void ProponerClave(int Numero);
  void SalirDeClave(int Numero, QObject* Sender);
  // The save's steps: the master write and what follows it in the
  // transaction, the write on each engine, and the bar put back after it.
  bool GrabarEnTransaccion(QVariantList& Claves);
  bool EscribirMaestro();
  // The bound attachment fields changed since they were read, saved under
  // the record's key.
  void GrabarAdjuntos();
  // The attachments of the lines of buffer N put back in the images folder
  // from their working copies, once the save is committed.
  void GrabarAdjuntosDetalle(int Numero);
  void EscribirEnConjunto(TDataSet* Conjunto, bool Nuevo, const QVariantList& Claves);
  void EscribirEnServidor(bool Nuevo, const QVariantList& Claves);
  void ReponerClavesGrabadas(const QVariantList& Claves);
  void RefrescarGridGrabacion(const QVariantList& Claves);
  // The keys typed are those of a record on the engine; working tables and
  // in-memory tables never clash.
  bool ClaveNuevaOcupada();
  // The dialogue of a new key saved meanwhile: false when the save stops;
  // with Ultimo the user may take the next free code.
  bool OtroCodigoParaClaveOcupada();
  std::array<TMotorFichero, 7> MotoresDetalles{};
  // After a commit: the web outbox and the change log of Operacion with
  // the key texts, then Reponer sets the bar again (false once the bar is
  // gone: nothing more is shown). Every failure is told at the end; what
  // was committed stays.
  void TrasOperacion(int Operacion, const QStringList& Textos, const std::function<bool()>& Reponer);
  // After a write that threw, now rolled back: the local engine's table
  // reopened while the bar Barra stands, then Mensaje and Mensaje2 told.
  static void AvisarEscrituraRevertida(const QPointer<TBarra>& Barra, const QString& Mensaje,
                                       const QString& Mensaje2);
  // The bar's page of its Cuaderno shown, PanelPrincipal enabled and the
  // page change handled; false when the bar is gone by then.
  bool MostrarPaginaBarra();
  // Keys 1 to 5 that have a following key (every key but the last).
  std::array<QVariant, 6> ClavesSuperiores() const;
  // The delete's steps.
  bool BorrarEnTransaccion(const QVariantList& Claves);
  void BorrarMaestroMotor(const QVariantList& Claves);
  void ReponerClavesBorradas(const QVariantList& Claves);
  // The grid sorted by column Indice.
  void OrdenarGrid(int Indice, bool NoActivarGrid);
  void AbrirVentanaBusqueda(int Indice);
};

// A key value as the change log and the web outbox keep it.
QString TextoClaveAnotada(const QVariant& Valor);
// The message of an engine or program error.
QString MensajeExcepcion(const std::exception& Error);

// Sets one of a bar's flags (EstaLeyendo, DesactivarEventos) for a scope
// and clears it on leaving, whichever way the scope is left; nothing when
// the bar is gone by then.
class TBanderaBarra {
 public:
  using TFijar = void (TBarra::*)(bool);
  TBanderaBarra(TBarra* Barra, TFijar Fijar) : barra(Barra), fijar(Fijar) {
    if (barra) (barra->*fijar)(true);
  }
  ~TBanderaBarra() {
    if (barra) (barra.data()->*fijar)(false);
  }
  TBanderaBarra(const TBanderaBarra&) = delete;
  TBanderaBarra& operator=(const TBanderaBarra&) = delete;

 private:
  QPointer<TBarra> barra;
  TFijar fijar;
};
