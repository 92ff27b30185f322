#pragma once
// What the application object asks of the main window: its caption, its
// child windows, the ribbon and the quick-button bar, the splash window,
// the company choice and the company password, and the screen factory.
// The shell implements it with widgets; tests with a scripted window.

#include <QList>
#include <QString>
#include <functional>

#include "app/Aplicacion.h"

// The ribbon's lists of removed and disabled options (200 entries, from 1).
struct TListasRibbon {
  int NumOpcEliminadas = 0;
  TArreglo<int, 1, 200> OpcionesEliminadas;
  int NumOpcDesabilitadas = 0;
  TArreglo<int, 1, 200> OpcionesDesabilitadas;
  TArreglo<QString, 1, 200> TextoDesabilitadas;
};

class TVentanaPrincipal {
 public:
  virtual ~TVentanaPrincipal() = default;

  // Caption of the main window.
  virtual void EstablecerTitulo(const QString& Titulo) = 0;
  virtual QString Titulo() const = 0;

  // Child windows (screens) by screen number.
  virtual QList<int> VentanasAbiertas() const = 0;
  virtual void MostrarVentana(int Formulario) = 0;
  virtual void CerrarVentana(int Formulario) = 0;
  virtual void CerrarVentanas() = 0;

  // Ribbon: its option lists and its construction for a program (empty:
  // the running program).
  virtual TListasRibbon& ListasRibbon() = 0;
  virtual void ConstruirRibbon(const QString& Programa) = 0;
  // Quick-button bar for a program (empty: the running program).
  virtual void AsignarBotones(const QString& Programa) = 0;

  // Splash window shown while a company is opened.
  virtual void MostrarSplash() = 0;
  virtual void CerrarSplash() = 0;
  // Text of the label "LabelProceso" + Numero.
  virtual void EtiquetaSplash(int Numero, const QString& Texto) = 0;
  // Progress gauge "Barra".
  virtual void BarraSplash(int Posicion) = 0;
  // Repaints the splash pictures.
  virtual void RepintarImagenesSplash() = 0;
  // Shows one of the pictures ("ImagenVZK", "ImagenVelt", "ImagenGorvanti",
  // "ImagenQuirvo", "ImagenSaaS") and hides the others.
  virtual void ImagenSplash(const QString& Nombre) = 0;

  // Company-selection dialog: the chosen code, empty when none was chosen.
  virtual QString ElegirBaseDeDatos() = 0;
  // Company-password dialog: true when the typed text equals Contrasena
  // (Tipo 0 shows "La Base de Datos está protegida con contraseña").
  virtual bool PedirContrasena(const QString& Contrasena, int Tipo) = 0;

  // Screen factory: creates screen Formulario with caption Nombre and, when
  // Ayuda is not 0, a help button on its record bars.
  virtual void CrearFormulario(int Formulario, const QString& Nombre, int Ayuda) = 0;
  // Brings an open screen to the front.
  virtual void EntrarFormulario(int Formulario) = 0;
  // Opens the chosen company (after a change of company).
  virtual void AbrirEmpresa(const QString& BD) = 0;

  // The close handler of the window.
  virtual void InstalarCierre(std::function<void()> AlCerrar) = 0;
  // Style of the hints: font, size, bold, background ($00BBGGRR) and how
  // long they stay (ms).
  virtual void EstiloSugerencias(const QString& Fuente, int Tamano, bool Negrita, TColor Fondo,
                                 int Pausa) = 0;

  // The tabs of the docked programs ("MenuIzquierdoVELT"): made visible on
  // tab 0 with every page freed, then one page per program; choosing a tab
  // calls the application object's ConstruirRibbonAplicacion.
  virtual void VaciarPestanasProgramas() {}
  virtual void AnadirPestanaPrograma(const QString& Nombre, const QString& Caption) {
    (void)Nombre;
    (void)Caption;
  }
  // The ribbon ("Ribbon") and the quick-button bar ("Botones1") shown or
  // hidden; the menu drawn as the main menu (null: none).
  virtual void MostrarRibbon(bool Visible) { (void)Visible; }
  virtual void MostrarBotones(bool Visible) { (void)Visible; }
  virtual void EstablecerMenu(TMenuAcceso* Menu) { (void)Menu; }
  // The application is told to end once control returns to its loop.
  virtual void TerminarAplicacion() {}
};
