#pragma once
// The ribbon as a layout model, with no widgets: tabs, their groups and the
// buttons of each group with the places the layout gives them, and the top
// strip of tools and links. ConstruirRibbon fills it from the program's menu
// catalogue (or the hosted menu), the user's restrictions, the removed and
// disabled options, the fixed "Procesos" tab and the favourites; the ribbon
// widget only draws it. Text widths come from an injected function, so the
// layout is tested with a fixed metric.

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "common/TiposBasicos.h"

class TAplicacion;
struct TListasRibbon;

// One entry: a large button (Tipo 3) or a small one (23).
struct TBotonRibbon {
  int Tipo = 3;
  int Numero = 0;
  int Grafico = 0;
  QString Titulo;
  // The caption lines (a small button has only the first).
  QString Linea1;
  QString Linea2;
  bool Desabilitado = false;
  // Hint of a disabled entry.
  QString Sugerencia;
  // Places inside the group panel.
  QRect Imagen;
  QRect Etiqueta1;
  QRect Etiqueta2;
  // The picture resource: "PNG" + Grafico, or "GRI" + Grafico when disabled.
  QString Recurso() const;
};

struct TGrupoRibbon {
  int Numero = 0;
  // Shown upper-cased ("" for a caption beginning with "*").
  QString Titulo;
  int Izquierda = 0;
  int Ancho = 0;
  // Left of the 4-pixel separator to its right.
  int Separador = 0;
  std::vector<TBotonRibbon> Botones;
};

struct TPestanaRibbon {
  int Numero = 0;
  QString Titulo;
  // Two blanks, the title and five blanks.
  QString Caption;
  // Ordinal among the tabs read when the tab is disabled, else 0.
  int Tag = 0;
  // Hidden by a later build (tabs are never freed).
  bool Oculta = false;
  std::vector<TGrupoRibbon> Grupos;
};

// The images of the top strip, in creation order (the first lies at the
// right edge): the four links, the gap, the five tools.
enum TImagenFranja { ifSEPE, ifSSocial, ifAEAT, ifWeb, ifHueco, ifCambiarBD, ifManual, ifVentanas, ifCalculadora, ifPantalla };

struct TImagenSuperior {
  // Tool 1-5, link 11-14, 0 for the gap.
  int Tag = 0;
  QString Bitmap;
  QString BitmapEncima;
  QString Sugerencia;
  bool Visible = true;
};

struct TFranjaRibbon {
  TImagenSuperior Imagenes[10];
  int Izquierda = 0;
  int Ancho = 300;
};

// What the build reads besides the application object.
struct TEntornoRibbon {
  // Width of a text in the ribbon's font, in pixels.
  std::function<int(const QString&)> AnchoTexto;
  // Width of the screen (the strip lies at its right edge).
  int AnchoPantalla = 1280;
  // False for a screen number (1 to 299) whose screen is not built: its
  // entry shows disabled with "Opción no disponible". Empty: all are.
  std::function<bool(int)> PantallaDisponible;
};

class TModeloRibbon {
 public:
  TModeloRibbon();

  TEntornoRibbon Entorno;
  // Number of companies of the accounting program, set before a build.
  int NumeroBD = 0;
  // Index of the last tab the user was allowed onto.
  int PestanaActiva = 0;
  TArreglo<QString, 1, 20> PestanasDesabilitadas;
  // Every tab created so far, the hidden ones of earlier builds first.
  std::vector<TPestanaRibbon> Pestanas;
  TFranjaRibbon Franja;
  // Index of the first tab of the last build, and whether the favourites
  // tab was asked to be the active one.
  int PrimeraPestana = 0;
  bool FavoritosActiva = false;

  // (Re)builds every tab for a program (empty: the application's). The
  // lists are the removed and disabled options. A catalogue that cannot be
  // read raises ErrorFichero.
  void ConstruirRibbon(TAplicacion& Aplicacion, const TListasRibbon& Listas, const QString& NombrePrograma);

  // Adds one entry during a build: Tipo 1 tab, 2 group, 3 large button, 23
  // small button.
  void CrearOpciondeMenu(const QString& Titulo, int Tipo, int Numero, int Grafico, bool Desabilitado,
                         const QString& TextoDesabilitado);
  // Closes the group being filled (its width, its separator, the next
  // group's left, the centring of a lone large button).
  void CerrarGrupo();

  // The two caption lines of a large button: the first fits in 60 pixels,
  // at most five words moved to the second.
  static void PartirTitulo(const QString& Titulo, const std::function<int(const QString&)>& AnchoTexto,
                           QString& Linea1, QString& Linea2);

  // A tab change: the index the page control must show, and the reason
  // text to show (empty when the change is allowed).
  int CambiarPestana(int Indice, QString& Aviso);

  // The state of the group being filled.
  int TamanoNivel2 = 0;
  bool Hay23 = false;
  int Ancho23 = 0;
  int Ancho24 = 0;
  int AnchoTotal = 0;
  int TotalBloques = 0;
  int Nivel1 = 0;
  int Nivel2 = 0;
  int Nivel3 = 0;

 private:
  int Ancho(const QString& Texto) const;
  bool SinPantalla(int Numero) const;
  TGrupoRibbon* GrupoActual();
  void AnadirSistema(const TAplicacion& Aplicacion);
  void AnadirFavoritos(TAplicacion& Aplicacion, const QString& Programa, bool DesdeServicio);
  void RecortarFranja(const TAplicacion& Aplicacion);
  int tabActual = -1;
  int tabGrupo = -1;
};
