#pragma once
// TAplicacion: the one non-visual object that holds the state of the running
// program: which program it is, where its folders and data live, the engine
// and its connections, the open data files, the catalogues, the menus, the
// current user and the options read from the settings files.
//
// Arrays keep the program's own 1-based numbering (TArreglo of common/TiposBasicos.h), so that
// Aplicaciones[8] is the accounting program and Fichero900[905] a system table.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "common/TiposBasicos.h"
#include "data/MotorFichero.h"

// Engine objects of platform/db.
class TDatabase;
class TIBDatabase;
class TIBTransaction;
class TMSConnection;
class TTable;
class TIBTable;
class TMSTable;
class TIBQuery;
class TMSQuery;
class TDataSource;
struct TValoresConfigurados;
class TClientDataSet;
class TField;
class TDataSet;
// Definition of a data file (catalogue), a web menu record, the menu tree and
// the user-configurable button bar.
class TFichero;
struct MenuWeb;
class TMenuAcceso;
class TBarraConfigurable;
class TElementoMenu;
struct TPasoPantalla;
class TDialogosAplicacion;
// What the application object asks of the main window and of the system.
class TVentanaPrincipal;
class TInformacionSistema;

class TAplicacion : public QObject {
  Q_OBJECT

 public:
  explicit TAplicacion(QObject* propietario = nullptr);
  ~TAplicacion() override;

  // ---- Properties set by the main window ----
  QString Aplicacion = QStringLiteral("DUVURO");
  QString AplicacionPrincipal;
  QString BDatos;
  TMoneda Moneda = MoPesetas;
  bool SinBotonWeb = false;
  bool SinBotonAyuda = false;
  bool Manual = true;
  // Tag of the component on the main form (0 on the accounting program).
  int Tag = 0;

  // ---- Events ----
  // Raised with the chosen company after a change of company.
  std::function<void(const QString& BD)> OnAbrir;
  // Screen factory: screen number, caption, help (0 none).
  std::function<void(int Formulario, const QString& Nombre, int Ayuda)> OnCrear;
  // An open screen is brought to the front.
  std::function<void(int Formulario)> OnEntrar;
  // Raised at every opening before the company is connected, so that what
  // the previous company left in the global records (parameters, periods,
  // VAT) is emptied; the main window installs it.
  std::function<void()> OnCambioEmpresa;

  // The main window and the system information the object calls (not owned;
  // either may be null: then nothing is shown and the system reports nothing).
  TVentanaPrincipal* VentanaPrincipal = nullptr;
  TInformacionSistema* InformacionSistema = nullptr;
  // Sets the main window and routes OnCrear, OnEntrar and OnAbrir to it.
  void EstablecerVentanaPrincipal(TVentanaPrincipal* Ventana);
  // Command line arguments after the program name ("NOSAAS" first).
  QStringList Parametros;

  // ---- Identity and program codes ----
  int NumeroAplicaciones = 0;
  TArreglo<QString, 1, 100> Aplicaciones;
  int NumeroSubAplicaciones2 = 0;
  TArreglo<QString, 1, 40> SubAplicaciones2;
  int NumeroSubAplicaciones3 = 0;
  TArreglo<QString, 1, 40> SubAplicaciones3;
  int NumeroSubAplicaciones7 = 0;
  TArreglo<QString, 1, 40> SubAplicaciones7;
  int NumeroSubAplicaciones21 = 0;
  TArreglo<QString, 1, 40> SubAplicaciones21;
  int NumeroAplicacion921 = 0;
  int NumeroAplicacion = 0;
  QString AplicacionActiva;
  QString TextoVersion;
  QString AplicacionReal;
  int NumeroProgramas = 0;
  TArreglo<bool, 1, 100> ExisteAplicacion;
  TArreglo<int, 1, 100> TipoBDAplicacion;
  int VersionPrograma = 0;
  int Version = 0;
  bool Velt = false;
  bool Gorvanti = false;
  bool GorvantiVenta = false;
  bool EsQuirvo = false;
  bool EsQuirvoFiles = false;
  int Tercero = 0;
  int ProgramaWeb = 0;
  int Idioma = 0;
  // The installation's product flags (deposit of accounts, corporate tax),
  // and the pair used for companies that keep only those two.
  bool DepositoCuentas = false;
  bool ImpuestoSociedades = false;
  bool DepositoCuentasSoloDepSoc = false;
  bool ImpuestoSociedadesSoloDepSoc = false;

  // ---- Folders and disks ----
  // DiscoPrograma + RutaRaiz is the installation root ("/home/u/datos" +
  // "/VZK"); the same for DiscoLocal + RutaRaizLocal and the workstation.
  QString DiscoPrograma;
  QString RutaRaiz;
  QString DiscoLocal;
  QString RutaRaizLocal;
  QString DiscoDatos;
  TArreglo<QString, 1, 100> DiscoAplicacion;
  TArreglo<QString, 1, 100> BDAPlicacion;
  TArreglo<QString, 1, 100> TipoAplicacion;
  QString RutaDatos;
  QString RutaDatosVZK;
  QString RutaTemporales;
  QString RutaTemporalesC;
  QString RutaGesDocumental;
  QString RutaImagenes;

  // ---- Engine and connections ----
  int TipoBD = 0;
  bool VersionRemota = false;
  bool PuestoRemoto = false;
  bool EsTerminalServer = false;
  bool Windows7 = false;
  bool EnRed = false;
  QString ServidorClientServer;
  QString InstanciaClientServer;
  QString UsuarioClientServer;
  QString PasswordClientServer;
  QString CarpetaInterbase;
  QString CarpetaParadox;
  int TipoServidor = 0;
  TDatabase* BasedeDatos = nullptr;
  TIBDatabase* BasedeDatosIB = nullptr;
  TIBTransaction* Transaccion = nullptr;
  TMSConnection* ConexionSQL = nullptr;
  TArreglo<TIBDatabase*, 1, 100> BasedeDatosIBExt;
  TArreglo<TIBTransaction*, 1, 100> TransaccionExt;
  TArreglo<TMSConnection*, 1, 100> ConexionSQLExt;
  // Name of the QSqlDatabase connection (driver QSQLITE) of the SQLite
  // working tables; empty until start-up creates it (engines above 10).
  QString ConexionTemporales;
  QString ServerBDEstruc;
  QString UsuarioBDEstruc;
  QString PasswordBDEstruc;
  QString UrlServicioEstructuraFicheros;
  QString UrlServicioEstructuraUtiles;
  QString URLWebServer;
  QString UsuarioSaaS;
  QString PasswordSaaS;
  int MenusSaaS = 0;
  TArreglo<int, 1, 300> MenuSaaS;

  // ---- File slots, definitions and catalogues ----
  int TablaFic = 0;
  TArreglo<int, 1, 300> IndiceFic;
  TArreglo<TTable*, 1, 300> Ficheros;
  TArreglo<TIBTable*, 1, 300> FicherosIB;
  TArreglo<TMSTable*, 1, 300> FicherosSQL;
  TArreglo<TIBQuery*, 1, 300> QueryLeerIB;
  TArreglo<TMSQuery*, 1, 300> QueryLeerSQL;
  TArreglo<QString, 1, 300> Claves;
  TArreglo<int, 1, 300> TipoFic;
  TArreglo<TDataSource*, 1, 300> Source;
  TArreglo<TClientDataSet*, 900, 940> Fichero900;
  TArreglo<TField*, 1, 2500> Campos;
  int NumerodeCampos = 0;
  int FicherosAplicacion = 0;
  int FicherosTemporales = 0;
  QList<int> FicherosTemporalesSqlIte;
  int NumeroDefinicionesFicheros = 0;
  QList<TFichero*> DefinicionFichero;
  TClientDataSet* CDSFicheros = nullptr;
  TClientDataSet* CDSCampos = nullptr;
  TClientDataSet* CDSFicherosVZK = nullptr;
  TClientDataSet* CDSCamposVZK = nullptr;
  QString SepFicheros;
  bool ChequearEstructura = false;
  int MaxOpciones = 0;
  int MaxOpcionesDetalle = 0;
  TArreglo<TArreglo<QString, 1, 24>, 1, 100> Opciones;
  QString MensajeProceso;

  // ---- Menus and screens ----
  TMenuAcceso* MenuAcceso = nullptr;
  // The main window's tab strip of the docked programs, opaque here.
  QObject* MenuIzquierdoVELT = nullptr;
  // Picture numbers of the menu buttons.
  QList<int> ListadeBotones;
  int NumeroBotonesGraficos = 0;
  bool MenuoRibbon = false;
  bool SinBotones = false;
  bool DisenoBlanco = false;
  QString OtroMenu;
  int PestanaActiva = 0;
  QString PestanaPrograma;
  QList<std::shared_ptr<MenuWeb>> ResultadoMenus;
  TBarraConfigurable* BarraConfigurable = nullptr;
  bool BarraConfigurableAbierta = false;
  bool BarraConfigurableEjecucion = false;
  QString NombreBarraPanelPropietario;
  TArreglo<QString, 1, 10> ApliNudos;
  TArreglo<QString, 1, 10> NombreNudos;
  int NumeroNudos = 0;
  bool EntrarenPrincipal = false;
  int Nivel1 = 0;
  int OpcionesMenu = 0;
  bool YaAbierta = false;
  int AnchuraPantalla = 0;
  int AlturaPantalla = 0;
  bool Tamano1024 = false;
  TArreglo<QString, 1, 20> VideosCortos;

  // ---- Users and company ----
  int NumeroUsuario = -1;
  QString NombreUsuario;
  bool HayVZKComun = false;
  int NumeroBD = 0;
  QString Empresa;
  QString Direccion;
  QString Poblacion;
  QString Provincia;
  QString Cif;
  QString Telefono;
  QString Contrasena;
  int EmpresaEST = 0;
  int TipoEST = 0;
  QString EmpPrograma;
  TArreglo<int, 1, 100> EmpresasenWeb;
  bool SubiraWeb = false;
  QString UsuarioVelt;
  QString UsuarioGorvanti;
  bool NoVerPoblacion = false;
  bool NoVerProvincia = false;
  bool NoVerNIF = false;
  // The user of this start was named by the workstation settings
  // (USUARIOENTRADA or USUARIOFIJO): the login still asks the password of
  // that user when it has one.
  bool UsuarioDeConfiguracion = false;

  // ---- Listing, printing and office options ----
  // (No print dialog object here: printers belong to the listings.)
  QString IMatricial;
  QString IGrafica;
  QString IListados;
  int IMatricialIndice = -1;
  int IGraficaIndice = -1;
  int IListadosIndice = -1;
  int IImpPDFIndice = -1;
  int MargenInformes = 0;
  bool FechaListado = false;
  bool HoraListado = false;
  bool LogotipoListado = false;
  bool UsuarioListado = false;
  bool SombraListado = false;
  bool EfectoPijama = false;
  // The six listing flags as read ("000000", a "9" per flag on).
  QString OpcionesListados = QStringLiteral("000000");
  // Path of the listings logo; empty when there is none.
  QString GraficoListado;
  bool FormatoAntiguo = false;
  TColor ColorEntrada = 0;
  TColor ColorGridActivo = 0;
  TColor ColorGridNoActivo = 0;
  bool OpenOffice = false;
  bool PDFReader = false;
  bool NoActualizar = false;
  bool NoServiciosWeb = false;
  bool NoHacerCopias = false;
  // A restore replaced the open company's files: the utilities' entry
  // opens the company again (the restore sets it, the entry clears it).
  bool EmpresaRestaurada = false;

  // ---- Mail and downloads ----
  int TipoCorreoSMTP = 0;
  QString ServidorSMTP;
  int PuertoSMTP = 0;
  QString UsuarioSMTP;
  QString OrigenSMTP;
  QString PasswordSMTP;
  bool AutentificadaSMTP = false;
  bool SeguroSSLSMTP = false;
  // The account may log in over a session without TLS (SMTPSINCIFRAR=*);
  // otherwise a login always waits for the STARTTLS upgrade.
  bool LoginSMTPSinCifrar = false;
  bool EnvioOutlook = false;
  bool OutlookAutoenvio = false;
  QString EMailEnvioDefecto;
  bool CopiaCorreo = false;
  QString CopiaEmail;
  QString CopiaAsunto;
  QString ServidorPropio;
  QString PPropio;
  QString IPDescargas;
  QString IpFtp;
  QString UserFTP;
  QString PassFTP;
  // The FTP account may log in over a session without TLS (FTPSINCIFRAR=*);
  // otherwise the password is sent only once the session is encrypted.
  bool LoginFTPSinCifrar = false;

  // ---- Start-up and folders ----
  // Start-up settings. True: the program must end.
  bool Inicializar();
  // Start-up steps of their own: closing the files left in their slots, and
  // marking every company for conversion after an update (version line
  // item 3 "*"; the item is then cleared).
  void CerrarFicherosInicio();
  void MarcarBasesDatos();

 private:
  // The steps of Inicializar, in its order (InicioMotor true: the engine is
  // not available and the program must end).
  void InicioModoYCarpetas();
  bool InicioMotor();
  void InicioValores(const TValoresConfigurados& configurados);
  void InicioNumerosYPantalla();
  void InicioConfiguracionPuesto(const TValoresConfigurados& configurados);
  void InicioServidorYMarca();
  void InicioCarpetasYVersion();
  void InicioConfiguracionPrograma();

 public:
  // Splash window while a company is opened: the gauge shows Cantidad (0
  // also repaints the pictures), and the label "LabelProceso" + NumeroLabel
  // shows Texto. Only with Tag 0.
  void Procesar(bool ComienzoProceso, int Cantidad);
  void ProcesarLabelSplash(int NumeroLabel, const QString& Texto);
  // Installation root: DiscoPrograma and RutaRaiz (from the root setting).
  void LocalizarDiscoPrograma();
  void BuscarRutaRaiz();
  // Workstation root: DiscoLocal and RutaRaizLocal (created when missing).
  void LocalizarDiscoLocal();
  void BuscarRutaRaizLocal();
  // Full path of the program's picture, or of a named one, by brand.
  QString FicheroImagen(const QString& ImagenFija) const;
  // Program number of a program code (0 when no table holds it).
  int NumeroProgramaCodigo(const QString& Codigo) const;
  // Short name of a program: "CON" for DUVURO, "NOM" for DUVUVU, "SOC" for
  // DEVADA, characters 4 to 6 of the code otherwise.
  static QString NombreCortoPrograma(const QString& Codigo);

  // ---- Local engine set-up ----
  // The local engine's driver is available.
  bool ExisteBDE();
  // Nothing to install on this platform: answers True (nothing was done).
  bool InstalarBDE();
  // Nothing to configure: answers False (nothing changed).
  bool ConfigurarBDE();

  // ---- Data-file slots and engine dispatch ----
  // Finds or assigns the file's slot and opens the file when it is not open
  // yet. True when the file cannot be read (another program's file that
  // failed to open, a system table that does not exist); False otherwise.
  bool AbrirFicheroAplicacion(int NumeroFichero, int& IndiceFichero);
  bool AbrirFicheroAplicacion(int NumeroFichero);
  // Access path of a file held in a slot: the local engine, the InterBase
  // engine (Firebird), SQL Server, a system table in memory or a SQLite
  // working table; no path for an engine code of a program that is none of
  // those.
  TMotorFichero EsParadox(int Numero, int Asignado) const;
  bool EsTemporalSqlIte(int NumeroFichero) const;
  // Opens another program's file in the slot; True on failure, leaving
  // nothing behind.
  bool FicheroExterno(int NumeroFichero, int IndiceAsignado, const QString& NombreAplicacion,
                      int FicheroAplicacion, const QString& NombreRuta, const QString& NombreFichero,
                      bool Exclusivo);
  // The engine's message of the last file that FicheroExterno could not
  // open (empty when none), and the common files whose failure has been
  // shown: the access log and the web outbox say it once a run.
  QString ErrorFicheroExterno;
  QList<int> FallosComunesAvisados;
  // The workstation marker that could not be written was told.
  bool MarcaPuestoAvisada = false;
  void AbrirFicheroTemporal(int NumeroFichero);
  void InicializarFicheroTemporal(int NumeroFichero);
  void CerrarFichero(int NumeroFichero);
  // Registers a caller's in-memory dataset in a slot and opens it; True
  // when no slot or field objects were left for it.
  bool AbrirFicheroClientDataSet(TClientDataSet* Fichero, int& FicheroAsignado);
  void CerrarFicheroClientDataSet(TClientDataSet* Fichero, int IndiceFichero);
  // The persistent field objects of a dataset, Prefijo + column, appended to
  // Campos; False when the 2,500 guard stopped (nothing is left then).
  bool CrearCamposPersistentes(TDataSet* Conjunto, const QString& Prefijo);
  // Builds system table N into Fichero900[N] (system reference tables).
  std::function<void(int Numero)> CrearFichero900 = [this](int Numero) {
    Fichero900[Numero] = ConstruirFichero900(Numero);
  };
  // System table N built in memory from the utilities folder's text files
  // (the utilities service in hosted mode; 921 from the programs' settings
  // files), returned closed; null for a number without a table. A missing
  // text file raises ErrorFichero.
  TClientDataSet* ConstruirFichero900(int NumeroFichero);
  // Builds data file 99000 in the given slot (menu working table).
  std::function<void(int NumeroFichero, int IndiceAsignado)> FicheroTemporal =
      [this](int NumeroFichero, int IndiceAsignado) { FicheroTemporalMenus(NumeroFichero, IndiceAsignado); };
  // The program was told to end (out of field objects or file slots).
  bool TerminacionPedida = false;

  // ---- Catalogues of files, fields, menus and options ----
  // The program's catalogues come from the data-dictionary service (hosted
  // mode of the main programs) or from the text files of its CONFIG folder.
  // The datasets returned are the caller's.
  bool CatalogoDeServicio() const;
  QString FicheroCatalogo(const QString& NombreAplicacion, const QString& Sufijo, bool PorIdioma) const;
  TClientDataSet* CrearTemporalFicheros(const QString& NombreAplicacion, bool Todos);
  TClientDataSet* CrearTemporalCampos(const QString& NombreAplicacion, int NumFichero);
  TClientDataSet* CrearTemporalMenus(const QString& NombreAplicacion, bool Todos);
  // Fills Opciones for the running program; a missing file raises.
  void OpcionesdeCombos();
  // Data file 99000: the options the user may open, in the given slot.
  void FicheroTemporalMenus(int NumeroFichero, int IndiceAsignado);

  // ---- SQLite working-table definitions ----
  // The definitions live in DefinicionFichero, owned by this object; only
  // the first NumeroDefinicionesFicheros entries count, so setting it to 0
  // (a new company) drops the definitions built for the previous one.
  // The definition of a working table and its index; built from the field
  // catalogue and kept when there is none and CrearDefinicion is set; null
  // (index unchanged) when there is none and none can be built.
  TFichero* CogerFicheroTratar(int NumeroFichero, int& FicheroDefinicionAsignado, bool CrearDefinicion);
  // A new definition (the caller's) of a working table: Metodo 1 from the
  // field catalogue, 2 from the table's schema; null for any other file.
  TFichero* CargarDefinicionFichero(int NumeroFichero, int Numero, int Metodo);
  TFichero* CargarDefinicionFicheroSqlIteTemporal(int NumeroFichero);
  // Engine errors of the working database reach the caller as ErrorBaseDatos.
  TFichero* CargarDefinicionFicheroSqlIteTemporalDeEsquema(int NumeroFichero);

  // ---- Company database connection ----
  // The connection step of the opening: folders, database objects and
  // connections by TipoBD, the temporary folders and the local session.
  // Engine errors reach the caller; True when the session step fails.
  bool ConectarBaseDatos();
  // Firebird administrator account: installation settings USUARIOADMINIB
  // (default the engine's SYSDBA) and PASSWORDADMINIB (no default), read by
  // the connection step. Never shown or logged.
  QString UsuarioAdministradorIB;
  QString PasswordAdministradorIB;
  // This workstation's lock marker in the open company's data folder
  // (removed when the object goes: at exit or at the next opening).
  QObject* MarcaPuesto = nullptr;
  // Database names (pure). Firebird: server:path by TipoServidor, or the
  // local file when no server is configured; SQL Server: by the hosted
  // user, the main program and the company.
  static QString NombreBaseDatosIB(int TipoServidor, const QString& Servidor, const QString& Carpeta,
                                   const QString& DiscoDatos, const QString& RutaRaiz,
                                   const QString& Programa, const QString& BD);
  static QString NombreBaseDatosSQL(bool Remota, const QString& Programa, const QString& ProgramaPrincipal,
                                    const QString& BD, const QString& UsuarioSaaS);
  // Deletes the workstation's temporary files of company BD (names that
  // begin with BD); nothing with an empty code.
  static void PurgarTemporales(const QString& Carpeta, const QString& BD);

  // ---- Family programs' databases ----
  // What the hosted login answers for a program and company (Valido 1: found).
  struct TAccesoSaaS {
    int Valido = 0;
    QString Servidor;
    QString UserBD;
    QString PasswordBD;
    QString UsuarioPr;
  };
  // The hosted login run with no window; not set: nothing is found.
  std::function<TAccesoSaaS(const QString& Aplicacion, const QString& Usuario, const QString& Password,
                            const QString& BDatos)>
      AccesoSaaS;
  bool BuscarAplicacion(int TipoBDApli, const QString& NombreAplicacion, const QString& Disco, const QString& BD,
                        QString& TipoGestion);
  bool BuscarAplicacion(const QString& NombreAplicacion, const QString& Disco, const QString& BD,
                        QString& TipoGestion);
  bool BuscarAplicacion(const QString& NombreAplicacion, const QString& Disco, const QString& BD);
  bool BuscarAplicacion(int TipoBDApli, const QString& NombreAplicacion, const QString& Disco, const QString& BD);
  int AsignarAplicacion(const QString& NombreAplicacion, int NumeroAplicacion);

  // ---- Access log and web outbox ----
  void RegistrarOperacion(int Tipo, const QString& Programa, const QString& BaseDatos);
  void SubirOperacionaWeb(int Tipo, int Fichero, const QString& Temporal1, const QString& Temporal2,
                          const QString& Temporal3, const QString& Temporal4, const QString& Temporal5,
                          const QString& Temporal6);
  // A row of a common file under the next number of its key column (the
  // next one again when another workstation took that number meanwhile),
  // the values converted to their columns' kinds. Nothing when the file
  // cannot be opened; engine errors raise ErrorBaseDatos.
  void InsertarFilaComun(int Fichero, const QStringList& Columnas, const QVariantList& Valores);

  // Close handler of the main window: writes the exit to the access log.
  void RegistrarSalida();
  // The file of this workstation where the company open keeps its entries
  // whose state is unknown (see AbrirAsientosSinRespuesta): in the
  // workstation's folder of the program, named after the company and the
  // workstation; empty with no company.
  QString FicheroAsientosSinRespuesta() const;
  // On closing the company or the program: the entries still unknown are
  // named, to be told at the next opening.
  void AvisarAsientosSinRespuesta();

  // ---- Table structure check (opening of a company) ----
  // Creates the tables the catalogues list and the engine lacks: the
  // temporary ones always, the permanent ones only with ChequearEstructura.
  // False; engine failures raise.
  bool ChequeodeFicheros();
  // With ChequearEstructura: makes every existing table agree with the field
  // catalogue (a rebuild on the local engine, column changes on the
  // servers). False; failures raise.
  bool ChequearEstructuraFicheros();
  // Steps of the check. Comun: the common database's table "VZK" + N.
  void CambiarEstructuraFichero(int N, TTable* Tabla, bool Comun);
  void TraspasarDatosFichero(int N, TTable* Tabla, bool Comun, TTable* Nueva);
  void AnadirCampoFichero(bool Comun, int N, int Longitud, int Tipo, const QString& Campo);
  void TransformarCampoFichero(bool Comun, int N, int Longitud, int Tipo, const QString& Campo);
  void ConvertirCampoFichero(bool Comun, int N, int Posicion, int Longitud, int Tipo, const QString& Campo);
  void BorrarCampoFichero(bool Comun, int N, const QString& Campo);

  // ---- Menus and screen dispatch ----
  // The menu of a program (empty: the running one) and its tab among the
  // docked programs; a missing menu catalogue raises ErrorFichero.
  void ConstruirMenuAcceso(const QString& Nombre, const QString& NombreDock);
  void ConstruirMenuPrograma(const QString& Nombre);
  // One item: Tipo 1 top level, 2/3/4 under the last item of the level
  // above, 10/11 as 2/3 with the utilities' click; counters by reference.
  void AnadirOpcionMenu(const QString& Caption, const QString& Hint, bool Ayuda, int Grafico, int Opcion,
                        int Tipo, int& N1, int& N2, int& N3);
  // A tab of the docked programs was chosen (0: the running program).
  void ConstruirRibbonAplicacion(int Pestana);
  // Shows the item's screen when it is open, or asks the factory for it.
  void ClickenMenu(TElementoMenu* Elemento);
  // Opens screen Numero through the menu (nothing when the user's menu
  // lacks it); Paso is handed to the screen while it opens.
  void EntrarenOpcion(int Numero);
  void EntrarenOpcion(int Numero, const TPasoPantalla& Paso);
  void QuitarOpcionMenu(int Numero);
  void OcultarOpcionMenu(int Numero);
  void DesabilitarOpcionMenu(int Numero, const QString& Texto);
  void HabilitarOpcionMenu(int Numero);
  void PersonalizarOpcionMenu(int Numero);
  // The workstation's look for a form's controls, drawn by the widget
  // layer (PintorCampos, with DisenoBlanco).
  void PintarCampos(QObject* Formulario);
  std::function<void(QObject* Formulario, bool DisenoBlanco)> PintorCampos;
  // Screen number of a child window: its Tag, else read from its name
  // ("F60A" gives 60); 0 when it cannot be read.
  static int NumeroVentana(int Tag, const QString& Nombre);
  // Pages ("PROGRAMA" + code) of the docked programs' tabs.
  QStringList PaginasProgramas;

  // ---- Utilities menu and window commands ----
  void ConstruirMenuUtilidades();
  // Whether the command of a utilities option can run here: its dialog is
  // built, its address configured. The menu shows the others disabled with
  // "Opción no disponible"; the ribbon asks the same.
  bool OpcionUtilidadDisponible(int Opcion) const;
  // Runs command Opcion (1001 on) of the utilities menu or the ribbon.
  void ClickenVentanas(int Opcion);
  // The dialogs (not owned; null: none is shown).
  TDialogosAplicacion* Dialogos = nullptr;

  // ---- Login and company choice ----
  // True: access refused, the program must end.
  bool GestionarUsuarios();
  // Companies this program may open (also in NumeroBD); with one, BDatos.
  int LeerBasesdeDatos();
  // Asked when the registry holds no company (not hosted): creates the
  // first one; true when it did. Not set: the user is told there is none.
  std::function<bool()> PrimeraEmpresa;
  // True when BD is a company of this program; it becomes BDatos.
  bool SalidaBasedeDatos(const QString& BD);
  // Whether Clave is the password of user Usuario (0 the administrator),
  // compared with its stored password hash.
  bool ComprobarClaveUsuario(int Usuario, const QString& Clave);
  // The application's title (the task bar's), set by the company choice.
  QString TituloAplicacion;

  // ---- Opening a company ----
  // True when the opening failed; SoloAbrir skips the full-opening steps.
  bool Abrir(bool SoloAbrir);

 private:
  // The steps of Abrir, in its order (true: the opening stops).
  bool AbrirConexionPropia();
  void AbrirMarcaYMenu();
  void AbrirCerrarAnterior();
  bool AbrirEmpresa(const QString& bd, bool SoloAbrir);
  void AbrirComunYTitulo(const QString& DD, const QString& bd);
  void AbrirCompleta();
  void AbrirRegistroAcceso(const QString& bd, bool SoloAbrir);
  void AbrirCalentamiento();

 public:
  // The company password was refused at the last opening.
  bool ContrasenaRechazada = false;

  // ---- Hosted mode ----
  // The company's install file or the hosted login; True: stop the opening.
  bool ConectarSaaS();
  // Another program's hosted database; True when the connection failed.
  bool AbrirBDRemota(int Programa, const QString& Usuario);
};

// The application object registered at construction (the last one built
// that is still alive); null when there is none.
TAplicacion* ObtenerAplicacion();
// A caller's dataset registered in slot Numero (AbrirFicheroClientDataSet)
// closed through Aplicacion; with no application or no slot it is freed.
// Conjunto is emptied before it goes, then Numero.
void CerrarConjuntoRegistrado(TAplicacion* Aplicacion, TClientDataSet*& Conjunto, int& Numero);

// The files of a field catalogue read by CrearTemporalCampos with a line
// refused (a column name, number, kind or length that cannot be read): their
// catalogue is incomplete.
QList<int> FicherosConCamposRechazados(const TClientDataSet* Campos);
// Adds the text of the error that stopped a step to the step's MensajeProceso
// (on a line of its own, once), so that the opening shows both.
void AnotarMotivo(QString& MensajeProceso, const std::exception& Error);
