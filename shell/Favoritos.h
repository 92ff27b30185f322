#pragma once
// What the ribbon's favourites tab, the quick-button bar and their two
// dialogs read: the workstation's favourite lines, the program's menu
// catalogue (or the hosted menu) and the menu working table 99000.
//
// A favourite line of CONFIG has the key program code + slot number (the
// seventh character of the key is therefore not "_") and the value screen
// number "," picture number, optionally "," caption.

#include <QList>
#include <QString>
#include <array>
#include <vector>

class TAplicacion;

struct TLineaFavorito {
  // The key from its seventh character on; 0 when that is not a number.
  int Sitio = 0;
  int Numero = 0;
  int Grafico = 0;
  QString Titulo;
  // The value holds a "," (the quick buttons read only these lines).
  bool ConComa = false;
};

// The favourite lines of a program in CONFIG, in file order.
QList<TLineaFavorito> LineasFavoritos(const QString& Programa);

// One entry of the menu catalogue (items 0 to 11) or of the hosted menu.
struct TEntradaMenu {
  int Codigo = 0;
  int Nivel = 0;
  QString Caption;
  int Numero = 0;
  QString TituloVentana;
  int Favorito = 0;
  int Grafico = 0;
  bool Pequeno = false;
  QString TituloFavorito;
  int Rapido = 0;
  int GraficoRapido = 0;
};

// The programs whose hosted menu the ribbon and the quick-button bar take
// from the data-dictionary service.
bool MenuDeServicio(const QString& Programa);

// The catalogue file of a program below the installation, whatever the
// case of its name.
QString FicheroMenu(const TAplicacion& Aplicacion, const QString& Programa);
// Its entries in file order; a file that cannot be read raises
// ErrorFichero.
std::vector<TEntradaMenu> LeerCatalogoMenu(const QString& Fichero);
// The entries of the application's hosted menu (ResultadoMenus).
std::vector<TEntradaMenu> EntradasServicio(const TAplicacion& Aplicacion);
// Fetches the program's hosted menu from the data-dictionary service into
// ResultadoMenus and gives its entries; a service error reaches the caller.
std::vector<TEntradaMenu> PedirMenusServicio(TAplicacion& Aplicacion);

// A slot of the ribbon's favourites.
struct TSitioFavorito {
  int Numero = 0;
  int Grafico = 0;
  QString Titulo;
};
using TSitiosFavoritos = std::array<TSitioFavorito, 21>;

// Slots 1 to 20 as the ribbon fills them: from the workstation's favourite
// lines (slots 1 to 19), or, when there is none, from the catalogue's
// default slots (1 to 20) or the hosted menu's (below 20).
TSitiosFavoritos SitiosFavoritos(TAplicacion& Aplicacion, const QString& Programa, bool DesdeServicio);
// The program's default slots only (catalogue or hosted menu).
TSitiosFavoritos SitiosPorDefecto(const std::vector<TEntradaMenu>& Entradas, bool DesdeServicio);

// A row of the menu working table 99000.
struct TOpcionMenu {
  int Cod = 0;
  int Pro = 0;
  QString Tit;
  int Gradef = 0;
  QString Titfav;
};

// The rows of 99000, opened in the application's file slots (the caller
// closes it with CerrarFichero(99000)).
QList<TOpcionMenu> LeerOpcionesMenu(TAplicacion& Aplicacion);
// The row of that code, or of that screen number; null when none.
const TOpcionMenu* OpcionPorCodigo(const QList<TOpcionMenu>& Opciones, int Cod);
const TOpcionMenu* OpcionPorPrograma(const QList<TOpcionMenu>& Opciones, int Pro);
