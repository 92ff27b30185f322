#pragma once
// The main window: the multi-document frame in which every screen opens,
// with its background picture, the menu of the open company, the hidden
// quick-button bar and ribbon, and the application object Aplicacion1. Its
// create and show steps run the start-up: settings, login, choice and
// opening of the company, conversions and start-up processes; then screens
// are created by the screen factory.

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/VentanaPrincipal.h"
#include "shell/CrearFormulario.h"

class QMdiArea;
class QMenu;
class QToolBar;
class TAplicacion;
class TBotones;
class TDialogosVentana;
class TElementoMenu;
class TMenuAcceso;
class TFSplash;
class TFormulario;
class TRibbonVZK;
struct TDatosPrincipal;

class TF00 final : public QMainWindow, public TVentanaPrincipal {
  Q_OBJECT

 public:
  // The application object's start-up steps, as the main window calls them
  // (tests replace them). A step left empty is not available yet: the
  // start-up stops there with the main window open and no company.
  struct TPasos {
    std::function<bool()> Inicializar;
    std::function<bool()> GestionarUsuarios;
    std::function<int()> LeerBasesdeDatos;
    std::function<bool(const QString& BD)> SalidaBasedeDatos;
    // The chosen company, registered but not made yet, created (and so
    // opened) before the opening, a TEmpresaRegistrada: kNadaQueCrear,
    // kCreadaAbierta, or kNoCreada after the message.
    std::function<int()> CrearEmpresaRegistrada;
    std::function<bool(bool SoloAbrir)> Abrir;
    // The loading of the open company's parameters, periods and VAT rates
    // (false: the parameters could not be read).
    std::function<bool()> CargarEmpresa;
  };

  explicit TF00(const TRegistroPantallas& Registro, QWidget* Parent = nullptr);
  ~TF00() override;

  TAplicacion* Aplicacion1 = nullptr;
  TPasos Pasos;
  // The splash window (not owned; may be null).
  QPointer<TFSplash> FSplash;

  // The main window's state shared with the screens.
  TDatosPrincipal& Datos() const;

  // Start-up. Each returns false when the program must end.
  bool FormCreate();
  bool FormShow();
  bool Aplicacion1Abrir(const QString& BD);
  bool IniciarAplicacion();
  // Database version conversions and start-up processes of the opening
  // (each raises on failure, with MensajeProceso naming its stage).
  void ProcesosVersiones();
  void OtrosProcesos();
  // The menu options' states by the company's parameters; with the ribbon,
  // the ribbon is built again. Also called after the parameters change.
  void DesactivarOpciones();
  // The report layout of a model; false (after telling the user) when its
  // file is missing.
  bool AsignarFicheroFastReport(int Modelo, const QString& NombreReport);
  QString FicheroReportPrincipal() const { return ficheroReport; }
  // The company screen, created when a hosted company has no parameters
  // (tests replace it).
  std::function<void()> CrearPantallaEmpresa;

  // The program was told to end.
  bool FinPrograma() const { return fin; }
  // The company was opened and screens can be created.
  bool EmpresaAbierta() const { return abierta; }

  // Caption and picture code by the installation's product flags.
  static void TituloProducto(bool Deposito, bool Sociedades, QString& Titulo, QString& Codigo);
  QString CodigoImagen() const { return codigoImagen; }
  QString FicheroFondo() const { return ficheroFondo; }

  // The company-selection and company-password windows (tests replace
  // them).
  std::function<QString()> DialogoEmpresa;
  std::function<bool(const QString& Contrasena, int Tipo)> DialogoContrasena;

  // The menu bar drawn from the application object's access menu.
  void PintarMenu();

  TFabricaPantallas& Fabrica() { return fabrica; }
  // The open screen of that number; null when it is not open.
  TFormulario* Pantalla(int Numero) const;
  QMdiArea* AreaTrabajo() const { return area; }
  // The ribbon (built after the company is opened when the workstation
  // uses it).
  TRibbonVZK* Cinta() const { return cinta; }
  // The quick-button bar (assigned after the company is opened in the
  // classic layout).
  TBotones* Botones1() const { return barraBotones; }

  // ---- What the application object asks of the main window ----
  void EstablecerTitulo(const QString& Titulo) override;
  QString Titulo() const override;
  QList<int> VentanasAbiertas() const override;
  void MostrarVentana(int Formulario) override;
  void CerrarVentana(int Formulario) override;
  void CerrarVentanas() override;
  TListasRibbon& ListasRibbon() override { return listas; }
  void ConstruirRibbon(const QString& Programa) override;
  void AsignarBotones(const QString& Programa) override;
  void MostrarSplash() override;
  void CerrarSplash() override;
  void EtiquetaSplash(int Numero, const QString& Texto) override;
  void BarraSplash(int Posicion) override;
  void RepintarImagenesSplash() override;
  void ImagenSplash(const QString& Nombre) override;
  QString ElegirBaseDeDatos() override;
  bool PedirContrasena(const QString& Contrasena, int Tipo) override;
  void CrearFormulario(int Formulario, const QString& Nombre, int Ayuda) override;
  void EntrarFormulario(int Formulario) override;
  void AbrirEmpresa(const QString& BD) override;
  void InstalarCierre(std::function<void()> AlCerrar) override;
  void EstiloSugerencias(const QString& Fuente, int Tamano, bool Negrita, TColor Fondo,
                         int Pausa) override;
  void MostrarRibbon(bool Visible) override;
  void MostrarBotones(bool Visible) override;
  void EstablecerMenu(TMenuAcceso* Menu) override;
  void TerminarAplicacion() override;

 protected:
  void closeEvent(QCloseEvent* Evento) override;

 private:
  void Terminar();
  void AnadirOpciones(QMenu* Menu, const TElementoMenu& Elemento);
  void Elegir(TElementoMenu* Elemento);
  QString PreguntarEmpresa();
  bool PreguntarContrasena(const QString& Contrasena, int Tipo);

  TFabricaPantallas fabrica;
  std::unique_ptr<TDialogosVentana> dialogos;
  QMdiArea* area = nullptr;
  QToolBar* botones1 = nullptr;
  QToolBar* ribbon = nullptr;
  TRibbonVZK* cinta = nullptr;
  TBotones* barraBotones = nullptr;
  TListasRibbon listas;
  std::function<void()> alCerrar;
  QString codigoImagen;
  QString ficheroFondo;
  QString ficheroReport;
  bool fin = false;
  bool abierta = false;
};

// The main window of the running program; null when there is none.
TF00* F00();
