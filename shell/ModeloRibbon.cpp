/*
 * Turns a flat, ordered list of menu entries into tabs, groups and buttons with pixel places,
 * drawing nothing itself. ConstruirRibbon resets the running counters, filters the entries and
 * hands each one left to CrearOpciondeMenu, which depends on the order: a button goes into the
 * last group created, a group into the last tab. A group's width is known only after its last
 * button, so CerrarGrupo runs when the next group or tab starts and once more at the end of the
 * build. The fixed system tab and the favourites take the same path after the catalogue.
 */
#include "shell/ModeloRibbon.h"

#include <QSet>
#include <algorithm>

#include "app/Aplicacion.h"
#include "app/VentanaPrincipal.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "shell/Favoritos.h"

namespace {

const QString kNoDisponible = QStringLiteral("Opción no disponible");

// The count is cut to 200 because the list's places run from 1 to 200; a larger count would read
// past its end.
bool EnLista(const TArreglo<int, 1, 200>& Lista, int Cuantos, int Numero) {
  for (int i = 1; i <= std::min(Cuantos, 200); ++i)
    if (Lista[i] == Numero) return true;
  return false;
}

// The options of 45012 this user may not see in this program (at most 500).
QSet<int> Restringidas(const TAplicacion& a, const QString& Programa) {
  QSet<int> r;
  // An empty set means nothing is restricted; a missing user number, a missing common database and
  // a query that does not open all end that way.
  if (a.NumeroUsuario <= 0 || !a.HayVZKComun) return r;
  const TConsultaAbierta q(AbrirConsulta(45012, QStringLiteral("FIC"), QStringLiteral("FIC"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("USU"), a.NumeroUsuario),
                                                       Igual(QStringLiteral("PRO"), Programa)}));
  if (!q) return r;
  int leidas = 0;
  for (q->First(); !q->Eof(); q->Next())
    if (++leidas <= 500) r.insert(static_cast<int>(q->FieldByName(QStringLiteral("FIC"))->AsInteger()));
  return r;
}

}  // namespace

QString TBotonRibbon::Recurso() const {
  return (Desabilitado ? QStringLiteral("GRI") : QStringLiteral("PNG")) + QString::number(Grafico);
}

TModeloRibbon::TModeloRibbon() {
  // The rows must stay in the order of TImagenFranja, since RecortarFranja picks the images by
  // those indexes.
  struct {
    int tag;
    const char* bitmap;
    const char* sugerencia;
  } const imagenes[10] = {
      {11, "SEPE", "Acceso página web SEPE"},
      {12, "SSOCIAL", "Acceso página web Seguridad Social"},
      {13, "AEAT", "Acceso página web A.E.A.T."},
      {14, "VZK", "Acceso página web VZK PROGRAMAS"},
      {0, "", ""},
      {1, "CAMBIARBD", "Cambiar Empresa"},
      {2, "MANUAL", "Manual de la Aplicación"},
      {3, "VENTANAS", "Cerrar Ventanas Abiertas"},
      {4, "CALCULADORA", "Calculadora"},
      {5, "PANTALLA", "Imprimir Pantalla"},
  };
  for (int i = 0; i < 10; ++i) {
    TImagenSuperior& im = Franja.Imagenes[i];
    im.Tag = imagenes[i].tag;
    im.Bitmap = QString::fromLatin1(imagenes[i].bitmap);
    // The gap has no picture, so it must not get a name made of the suffix alone.
    im.BitmapEncima = im.Bitmap.isEmpty() ? QString() : im.Bitmap + QStringLiteral("OFF");
    im.Sugerencia = QString::fromUtf8(imagenes[i].sugerencia);
  }
}

// A screen number whose screen is not built (11 is screen 44).
bool TModeloRibbon::SinPantalla(int Numero) const {
  // Numbers outside 1 to 299, such as 0 or 1008, never count as lacking a screen, nor does any
  // number while no function is installed.
  return Numero >= 1 && Numero <= 299 && Entorno.PantallaDisponible &&
         !Entorno.PantallaDisponible(Numero == 11 ? 44 : Numero);
}

int TModeloRibbon::Ancho(const QString& Texto) const {
  // Without an injected metric each character counts 6 pixels, so "Informes" measures 48.
  return Entorno.AnchoTexto ? Entorno.AnchoTexto(Texto) : 6 * static_cast<int>(Texto.size());
}

// The last group created in this build: the buttons of a group left out by
// itself join it, even across a tab left out by itself.
TGrupoRibbon* TModeloRibbon::GrupoActual() {
  // The pointer goes into the vectors, so it holds only until another tab or group is added.
  if (tabGrupo < 0 || Pestanas[tabGrupo].Grupos.empty()) return nullptr;
  return &Pestanas[tabGrupo].Grupos.back();
}

// Words move from the end of the first line to the front of the second, which keeps their order.
// At 6 pixels a character, "Impuesto de Sociedades" (132) loses "Sociedades", then "de" because 66
// is still over 60, and ends as "Impuesto" and "de Sociedades". The second line is not measured.
void TModeloRibbon::PartirTitulo(const QString& Titulo, const std::function<int(const QString&)>& AnchoTexto,
                                 QString& Linea1, QString& Linea2) {
  Linea1 = Titulo;
  Linea2.clear();
  int movidas = 0;
  while (AnchoTexto(Linea1) > 60 && movidas < 5) {
    const qsizetype blanco = Linea1.lastIndexOf(QLatin1Char(' '));
    // A single word wider than 60 pixels stays whole.
    if (blanco < 0) break;
    const QString palabra = Linea1.mid(blanco + 1);
    Linea1 = Linea1.left(blanco);
    Linea2 = Linea2.isEmpty() ? palabra : palabra + QLatin1Char(' ') + Linea2;
    ++movidas;
  }
  Linea1 = Linea1.trimmed();
}

void TModeloRibbon::CerrarGrupo() {
  TGrupoRibbon* g = GrupoActual();
  // Nivel2 is 0 right after a tab starts, when no group of that tab is open. Closing is not
  // repeatable: a second call on the same group would add its width to TotalBloques again.
  if (!g || Nivel2 == 0) return;
  // A lone upper small button still widens the group.
  if (Hay23) {
    AnchoTotal = Ancho23;
    Hay23 = false;
  }
  // The wider of title and buttons sets the width. For a group at 4 with 154 pixels of buttons, a
  // 60-pixel title gives width 154, separator at 158 and the next group at 162; a 154-pixel title
  // gives 164, 168 and 172.
  if (TamanoNivel2 < AnchoTotal) {
    g->Ancho = AnchoTotal;
    g->Separador = TotalBloques + AnchoTotal;
    TotalBloques += AnchoTotal + 4;
  } else {
    g->Ancho = TamanoNivel2 + 10;
    g->Separador = TotalBloques + TamanoNivel2 + 10;
    TotalBloques += TamanoNivel2 + 14;
    // A lone large button would sit at the left under a long title. With a 100-pixel title it
    // moves 20 pixels, so its picture starts at 43 instead of 23.
    if (g->Botones.size() == 1 && g->Botones.front().Tipo == 3) {
      const int d = qRound((TamanoNivel2 - 60) / 2.0);
      TBotonRibbon& b = g->Botones.front();
      b.Imagen.translate(d, 0);
      b.Etiqueta1.translate(d, 0);
      b.Etiqueta2.translate(d, 0);
    }
  }
}

void TModeloRibbon::CrearOpciondeMenu(const QString& Titulo, int Tipo, int Numero, int Grafico, bool Desabilitado,
                                      const QString& TextoDesabilitado) {
  const QString titulo = Titulo.startsWith(QLatin1Char('*')) ? QString() : Titulo;
  switch (Tipo) {
    case 1: {
      // The previous tab's last group has to be closed before the totals it is measured with are
      // cleared below.
      CerrarGrupo();
      TPestanaRibbon p;
      p.Numero = Numero;
      p.Titulo = titulo;
      p.Caption = QStringLiteral("  ") + titulo + QStringLiteral("     ");
      if (Desabilitado) {
        // A Tag other than 0 is what makes CambiarPestana refuse the tab. Past the twentieth the
        // tab is still refused, but without a text.
        p.Tag = Nivel1;
        // Only twenty reasons are kept.
        if (Nivel1 >= 1 && Nivel1 <= 20) PestanasDesabilitadas[Nivel1] = TextoDesabilitado;
      }
      Pestanas.push_back(p);
      tabActual = static_cast<int>(Pestanas.size()) - 1;
      AnchoTotal = 0;
      TotalBloques = 0;
      Nivel2 = 0;
      Hay23 = false;
      break;
    }
    case 2: {
      if (tabActual < 0) return;
      // The first group of a tab starts at 4; for later ones CerrarGrupo has just left
      // TotalBloques at their left edge.
      if (Nivel2 > 0)
        CerrarGrupo();
      else
        TotalBloques = 4;
      TGrupoRibbon g;
      g.Numero = Numero;
      g.Titulo = titulo.toUpper();
      g.Izquierda = TotalBloques;
      Pestanas[tabActual].Grupos.push_back(g);
      tabGrupo = tabActual;
      // Measured in upper case, the form in which the title is shown.
      TamanoNivel2 = Ancho(g.Titulo);
      AnchoTotal = 0;
      Hay23 = false;
      ++Nivel2;
      Nivel3 = 0;
      break;
    }
    case 3:
    case 23: {
      TGrupoRibbon* g = GrupoActual();
      if (!g) return;
      TBotonRibbon b;
      b.Tipo = Tipo;
      b.Numero = Numero;
      b.Grafico = Grafico;
      b.Titulo = titulo;
      b.Desabilitado = Desabilitado;
      if (Desabilitado) b.Sugerencia = TextoDesabilitado;
      if (Tipo == 3) {
        // A pending upper small button closes its column first.
        if (Hay23) {
          AnchoTotal = Ancho23;
          Hay23 = false;
        }
        b.Imagen = QRect(AnchoTotal + 23, 5, 30, 30);
        PartirTitulo(titulo, [this](const QString& t) { return Ancho(t); }, b.Linea1, b.Linea2);
        b.Etiqueta1 = QRect(AnchoTotal + 3, 34, 70, 11);
        b.Etiqueta2 = QRect(AnchoTotal + 3, 45, 70, 11);
        AnchoTotal += 77;
      } else {
        b.Linea1 = titulo;
        const int ancho = Ancho(titulo);
        // Small buttons stack in pairs, the upper at 4 and the lower at 29, with the same left.
        // AnchoTotal advances only after the lower one, to the wider of the two: from 0, texts of
        // 48 and 90 pixels give 84 and 126, so the next column starts at 126.
        const int arriba = Hay23 ? 29 : 4;
        b.Imagen = QRect(AnchoTotal + 5, arriba, 20, 20);
        b.Etiqueta1 = QRect(AnchoTotal + 30, arriba + 5, ancho, 13);
        if (!Hay23) {
          Ancho23 = AnchoTotal + 30 + ancho + 6;
          Hay23 = true;
        } else {
          Ancho24 = AnchoTotal + 30 + ancho + 6;
          AnchoTotal = std::max(Ancho23, Ancho24);
          Hay23 = false;
        }
      }
      g->Botones.push_back(b);
      ++Nivel3;
      break;
    }
    default:
      break;
  }
}

void TModeloRibbon::ConstruirRibbon(TAplicacion& Aplicacion, const TListasRibbon& Listas,
                                    const QString& NombrePrograma) {
  const QString programa = NombrePrograma.isEmpty() ? Aplicacion.Aplicacion : NombrePrograma;
  // 1. Earlier tabs are hidden, not freed; the strip gets its full width
  // back, less the images an earlier build hid.
  for (TPestanaRibbon& p : Pestanas) p.Oculta = true;
  // Earlier tabs stay in the vector, so the new build's indexes start after them.
  PrimeraPestana = static_cast<int>(Pestanas.size());
  // Without this reset, a button read before any group would join a group of the earlier build.
  tabActual = tabGrupo = -1;
  Nivel1 = Nivel2 = Nivel3 = 0;
  Hay23 = false;
  AnchoTotal = TotalBloques = TamanoNivel2 = 0;
  PestanasDesabilitadas.Limpiar();
  PestanaActiva = PrimeraPestana;
  FavoritosActiva = false;

  const bool servicio = Aplicacion.VersionRemota && MenuDeServicio(programa);
  // 2. The user's restrictions (catalogue only).
  const QSet<int> restringidas = servicio ? QSet<int>() : Restringidas(Aplicacion, programa);
  const std::vector<TEntradaMenu> entradas = servicio ? EntradasServicio(Aplicacion)
                                                      : LeerCatalogoMenu(FicheroMenu(Aplicacion, programa));
  auto enMenuSaaS = [&Aplicacion](int n) {
    for (int i = 1; i <= std::min(Aplicacion.MenusSaaS, 300); ++i)
      if (Aplicacion.MenuSaaS[i] == n) return true;
    return false;
  };

  // 3. The entries in order.
  int saltar = 0;
  for (const TEntradaMenu& e : entradas) {
    if (e.Nivel < 1 || e.Nivel > 3) continue;
    // Removing an entry removes what hangs from it: after a removed group (level 2), buttons are
    // skipped until the next entry of level 1 or 2.
    if (saltar != 0 && e.Nivel > saltar) continue;
    saltar = 0;
    // Counted before any filter, so the ordinal stored in a disabled tab's Tag includes removed
    // tabs and is not its index in Pestanas.
    if (e.Nivel == 1) ++Nivel1;
    if (EnLista(Listas.OpcionesEliminadas, Listas.NumOpcEliminadas, e.Numero)) {
      saltar = e.Nivel;
      continue;
    }
    bool desabilitado = false;
    QString texto;
    for (int i = 1; i <= std::min(Listas.NumOpcDesabilitadas, 200); ++i)
      if (Listas.OpcionesDesabilitadas[i] == e.Numero) {
        desabilitado = true;
        texto = Listas.TextoDesabilitadas[i];
        break;
      }
    int tipo = e.Nivel;
    if (e.Nivel == 3 && e.Pequeno) tipo = 23;
    // A screen not built yet is shown, disabled.
    if (!desabilitado && e.Nivel == 3 && SinPantalla(e.Numero)) {
      desabilitado = true;
      texto = kNoDisponible;
    }
    // Both lists leave entries out, MenuSaaS included. Unlike a removal above, saltar is not set,
    // so the entries below the one left out are still read.
    if (servicio ? enMenuSaaS(e.Numero) : restringidas.contains(e.Numero)) continue;
    CrearOpciondeMenu(e.Caption, tipo, e.Numero, e.Grafico, desabilitado, texto);
  }

  // 4-6. The system tab, the favourites, the last group closed.
  AnadirSistema(Aplicacion);
  AnadirFavoritos(Aplicacion, programa, servicio);
  // No further tab or group follows to close the favourites group, so it is closed here.
  CerrarGrupo();

  // 7. The top strip.
  RecortarFranja(Aplicacion);

  // 8. The favourites tab first when the workstation asks for it.
  QString favoritos;
  LeerConfiguracionActual(QStringLiteral("CONFIG"), QStringLiteral("FAVORITOS") + Aplicacion.Aplicacion, favoritos);
  if (favoritos == QLatin1String("*")) {
    FavoritosActiva = true;
    // Relies on the favourites tab being the last one added.
    PestanaActiva = static_cast<int>(Pestanas.size()) - 1;
  }
}

// These entries go straight to CrearOpciondeMenu, so the removed, disabled and restricted lists do
// not touch them.
void TModeloRibbon::AnadirSistema(const TAplicacion& a) {
  auto opcion = [this](const char* titulo, int tipo, int numero, int grafico) {
    CrearOpciondeMenu(QString::fromUtf8(titulo), tipo, numero, grafico, false, QString());
  };
  static const QStringList versiones = {"DUVUVU", "DUVURO", "VZKIMP", "VZKEST", "VZKREC", "VZKGES", "VZKSOD", "VZKCUE"};
  opcion("Procesos", 1, 0, 0);
  opcion("Utilidades del Sistema", 2, 0, 0);
  opcion("Informes", 3, 1008, 54);
  opcion("Base Datos", 3, 1020, 264);
  if (a.HayVZKComun) opcion("N.I.F.", 3, 1019, 199);
  if (a.NumeroProgramas > 1 && a.HayVZKComun) opcion("Empresas", 3, 1036, 315);
  if (!a.NoHacerCopias) {
    opcion("Copias de Seguridad", 2, 0, 0);
    opcion("Realizar", 3, 1024, 259);
    if (a.TipoBD != 3 && a.TipoBD != 13) opcion("Restaurar", 3, 1025, 89);
  }
  opcion("CONFIGURACIÓN", 2, 0, 0);
  opcion("Puesto", 3, 1021, 204);
  opcion("Favoritos", 3, 1050, 205);
  opcion("INFORMACIÓN", 2, 0, 0);
  if (a.VersionRemota || a.Gorvanti) opcion("Página Web", 3, 1051, 206);
  opcion("Acerca de", 3, 1006, 29);
  if (versiones.contains(a.Aplicacion) && !a.Gorvanti) opcion("Versiones", 3, 1033, 195);
  if (!a.Gorvanti && !a.VersionRemota && a.Tercero == 0) opcion("Área Clientes", 3, 1052, 28);
}

void TModeloRibbon::AnadirFavoritos(TAplicacion& a, const QString& Programa, bool DesdeServicio) {
  const TSitiosFavoritos sitios = SitiosFavoritos(a, Programa, DesdeServicio);
  CrearOpciondeMenu(QStringLiteral("Favoritos"), 1, 0, 0, false, QString());
  // The group is needed as well as the tab, because a button with no group in this build would be
  // dropped.
  CrearOpciondeMenu(QStringLiteral("Favoritos"), 2, 0, 0, false, QString());
  for (int i = 1; i <= 15; ++i) {
    const int n = sitios[i].Numero;
    const bool falta = SinPantalla(n);
    CrearOpciondeMenu(sitios[i].Titulo.trimmed(), 3, n, sitios[i].Grafico, falta, falta ? kNoDisponible : QString());
  }
}

void TModeloRibbon::RecortarFranja(const TAplicacion& a) {
  TImagenSuperior* im = Franja.Imagenes;
  if (!a.Manual) im[ifManual].Visible = false;
  if (NumeroBD < 2) im[ifCambiarBD].Visible = false;
  static const QStringList agencias = {"DUVUVU", "DUVURO", "VZKEST", "VZKIMP", "VZKSOD"};
  if (!agencias.contains(a.Aplicacion)) {
    im[ifSEPE].Visible = im[ifSSocial].Visible = im[ifAEAT].Visible = im[ifHueco].Visible = false;
  } else if (a.Aplicacion != QLatin1String("DUVUVU")) {
    im[ifSEPE].Visible = im[ifSSocial].Visible = false;
  }
  if (a.Gorvanti || a.VersionRemota || a.Tercero != 0) im[ifWeb].Visible = false;
  if (a.Velt) {
    im[ifWeb].Bitmap = QStringLiteral("VELT");
    im[ifWeb].BitmapEncima = QStringLiteral("VELTOFF");
    im[ifWeb].Sugerencia = QStringLiteral("Acceso página web VELT SOFTWARE");
  }
  int ocultas = 0;
  for (const TImagenSuperior& i : Franja.Imagenes)
    if (!i.Visible) ++ocultas;
  // Each of the ten images takes 30 pixels, the gap included. With four hidden the strip is 180
  // wide and, on a 1280-pixel screen, starts at 1100.
  Franja.Ancho = 300 - 30 * ocultas;
  Franja.Izquierda = Entorno.AnchoPantalla - Franja.Ancho;
}

int TModeloRibbon::CambiarPestana(int Indice, QString& Aviso) {
  Aviso.clear();
  // An index out of range also keeps the current tab, and leaves Aviso empty; the returned index
  // tells whether the change took place.
  if (Indice < 0 || Indice >= static_cast<int>(Pestanas.size())) return PestanaActiva;
  const int tag = Pestanas[Indice].Tag;
  if (tag != 0) {
    if (tag >= 1 && tag <= 20) Aviso = PestanasDesabilitadas[tag];
    return PestanaActiva;
  }
  PestanaActiva = Indice;
  return Indice;
}
