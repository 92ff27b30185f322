// Menus of the running program and of its docked programs, screen dispatch
// by option number, the option operations and the utilities menu.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosAplicacion.h"
#include "app/MenuAcceso.h"
#include "app/PasoPantalla.h"
#include "app/ServiciosWeb.h"
#include "app/VentanaPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"

namespace {

// Fields of a menu file line are split at character 0xFF, so captions and hints may hold commas or
// spaces.
const QChar Sep(0x00FF);

QString E(const QString& Linea, int i) { return Elemento(Linea, Sep, i); }
// The field is trimmed before conversion, so padded numbers in the file still read as numbers.
int N(const QString& Linea, int i) { return static_cast<int>(TextoAEntero(E(Linea, i).trimmed())); }

// The programs whose hosted menu comes from the data-dictionary service.
bool MenuDeServicio(const QString& Programa) {
  static const QStringList p = {"DUVUVU", "DUVURO", "VZKGES", "VZKREC", "VZKEST", "VZKSOD", "VZKIMP", "VZKCUE"};
  return p.contains(Programa);
}

bool EnMenuSaaS(const TAplicacion& a, int Opcion) {
  // Entries sit at 1 to MenusSaaS; slot 0 is not read, and a count above 300 is cut to 300. The
  // menu builders leave out an option found here, so a hit means "do not show".
  for (int i = 1; i <= qMin(a.MenusSaaS, 300); ++i)
    if (a.MenuSaaS[i] == Opcion) return true;
  return false;
}

// A file below the installation found whatever the case of its name.
QString BuscarSinMayusculas(const QString& Ruta) {
  // The exact name wins. Only when it does not exist is the folder listed and compared without
  // case, which matters on file systems that tell "a.vzk" from "A.VZK".
  if (QFileInfo::exists(Ruta)) return Ruta;
  const QFileInfo f(Ruta);
  const QDir carpeta = f.absoluteDir();
  for (const QString& n : carpeta.entryList(QDir::Files))
    if (n.compare(f.fileName(), Qt::CaseInsensitive) == 0) return carpeta.filePath(n);
  // With no match the path comes back as it was asked for, so callers still have to test that the
  // file exists, and an error message can show the expected name.
  return Ruta;
}

// First item with that tag, depth first over four levels, and its parent.
TElementoMenu* BuscarOpcion(TElementoMenu& Padre, int Tag, int Nivel, TElementoMenu*& PadreHallado) {
  for (int i = 0; i < Padre.Count(); ++i) {
    TElementoMenu* e = Padre.Items(i);
    // The item itself is tested before its children, so a parent that shares a tag with a
    // descendant is the one returned. PadreHallado is written only on a hit.
    if (e->Tag == Tag) {
      PadreHallado = &Padre;
      return e;
    }
    // Called with Nivel 1 on the root, the search looks at items one to four levels below it;
    // anything deeper is not reached.
    if (Nivel < 4)
      if (TElementoMenu* h = BuscarOpcion(*e, Tag, Nivel + 1, PadreHallado)) return h;
  }
  return nullptr;
}

// A value of the installation's configured values file.
QString ValorConfigurado(const TAplicacion& a, const QString& Clave) {
  // The file is read again on each call, so an edited value takes effect without a restart. The
  // first line with the key wins, and an empty result also stands for a key that was not found.
  const QStringList lineas =
      LeerLineasFichero(RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\SERVICIOS.VZK")));
  for (const QString& l : lineas)
    if (ClaveLinea(l) == Clave) return ValorLinea(l);
  return QString();
}

// Holds the menu the application object owns; freed with the object.
class TDuenoMenu : public QObject {
 public:
  // Being a QObject child of the application ties the lifetime of the menu to it: Qt deletes the
  // children with their parent, and the unique_ptr then frees the menu.
  explicit TDuenoMenu(QObject* p) : QObject(p) { setObjectName(QStringLiteral("DuenoMenuAcceso")); }
  std::unique_ptr<TMenuAcceso> menu;
};

TDuenoMenu* Dueno(TAplicacion& a) {
  // The holder is looked up among the children and created on first use, so later calls share the
  // same one. The class has no Q_OBJECT macro, hence dynamic_cast and not qobject_cast.
  for (QObject* h : a.children())
    if (auto* d = dynamic_cast<TDuenoMenu*>(h)) return d;
  return new TDuenoMenu(&a);
}

}  // namespace

TMenuAcceso* NuevoMenuAcceso(TAplicacion& Aplicacion) {
  TDuenoMenu* d = Dueno(Aplicacion);
  // Assigning here destroys the previous menu, so any pointer kept to it or to its items is dead
  // from this line on. MenuAcceso is the raw view of the owned object and is moved to the new one
  // straight away.
  d->menu = std::make_unique<TMenuAcceso>();
  Aplicacion.MenuAcceso = d->menu.get();
  return Aplicacion.MenuAcceso;
}

void LiberarMenuAcceso(TAplicacion& Aplicacion) {
  TDuenoMenu* d = Dueno(Aplicacion);
  // The raw pointer is cleared before the menu is freed, and only when it refers to the menu held
  // here.
  if (Aplicacion.MenuAcceso == d->menu.get()) Aplicacion.MenuAcceso = nullptr;
  d->menu.reset();
}

// ---- Hand-over fields ----

void AbrirAsientoPaso(const QString& Ejercicio, const QString& Serie, int Numero) {
  // All three parts are needed to identify the entry; with any of them empty or zero no screen is
  // opened.
  if (Ejercicio.isEmpty() || Serie.isEmpty() || Numero == 0) return;
  // Hand-over fields not named in the initializer keep their defaults, so nothing from an earlier
  // hand-over goes along.
  if (TAplicacion* a = ObtenerAplicacion())
    a->EntrarenOpcion(6, TPasoPantalla{.EjercicioPaso = Ejercicio, .SeriePaso = Serie, .NumeroPaso = Numero});
}

// Only the TPasoPantalla base part of the main data is overwritten; its other members are left
// alone.
TGuardaPaso::TGuardaPaso(const TPasoPantalla& Paso) { static_cast<TPasoPantalla&>(DatosPrincipal()) = Paso; }

// The fields go back to defaults, not to what they held before. A screen must therefore read them
// while the guard is alive, that is, during the call that opens it.
TGuardaPaso::~TGuardaPaso() { static_cast<TPasoPantalla&>(DatosPrincipal()) = TPasoPantalla(); }

// ---- Building the menu ----

void TAplicacion::ConstruirMenuAcceso(const QString& Nombre, const QString& NombreDock) {
  MensajeProceso = QStringLiteral("Construyendo Menú de la Aplicacion");
  // With docked programs (NumeroNudos above 0) the call with an empty name starts the page list
  // afresh and puts the running program at index 0. It must come before the calls for docked
  // programs, which append to that list.
  if (Nombre.isEmpty() && NumeroNudos > 0) {
    PaginasProgramas.clear();
    if (VentanaPrincipal) VentanaPrincipal->VaciarPestanasProgramas();
    QString version;
    // LeerVersion fills the string, and its first comma-separated part becomes the caption of the
    // tab.
    LeerVersion(DiscoPrograma, RutaRaiz, Aplicacion, version);
    const QString pagina = QStringLiteral("PROGRAMA") + Aplicacion;
    PaginasProgramas.append(pagina);
    if (VentanaPrincipal) VentanaPrincipal->AnadirPestanaPrograma(pagina, Elemento(version, ',', 0));
  }
  if (!Nombre.isEmpty() && NumeroNudos > 0) {
    const QString pagina = QStringLiteral("PROGRAMA") + Nombre;
    PaginasProgramas.append(pagina);
    if (VentanaPrincipal) VentanaPrincipal->AnadirPestanaPrograma(pagina, NombreDock);
  }
  // The menu of a docked program is not built here: only its page is added, and
  // ConstruirRibbonAplicacion builds the menu when that page is chosen.
  if (NumeroNudos == 0 || Nombre.isEmpty()) ConstruirMenuPrograma(Nombre);
}

void TAplicacion::ConstruirMenuPrograma(const QString& Nombre) {
  const QString programa = Nombre.isEmpty() ? Aplicacion : Nombre;
  QString base = programa;
  // Languages 0 and 1 use the plain name; others append the language less one. For VZKCUE,
  // language 1 reads VZKCUE_R.VZK and language 2 reads VZKCUE1_R.VZK.
  if (Idioma != 1 && Idioma != 0) base += QString::number(Idioma - 1);
  // The folder is that of the running program even when the menu belongs to a docked one; only the
  // file name changes.
  const QString carpeta = DiscoPrograma + RutaRaiz + QStringLiteral("\\") + Aplicacion + QStringLiteral("\\CONFIG\\");
  const QString ficheroMenu = BuscarSinMayusculas(RutaPlataforma(carpeta + base + QStringLiteral("_R.VZK")));
  const QString ficheroAyuda = BuscarSinMayusculas(RutaPlataforma(carpeta + base + QStringLiteral("_A.VZK")));

  if (!MenuAcceso) NuevoMenuAcceso(*this);
  // The tree is emptied and the menu object kept. MenuVentanas pointed into that tree, so it is
  // reset with it, and the level counters restart because they are positions in the tree.
  MenuAcceso->Raiz.Limpiar();
  MenuAcceso->MenuVentanas = nullptr;
  Nivel1 = 0;
  int n2 = 0;
  int n3 = 0;
  // This leaves the running program with an empty menu, not the former one, since the tree has
  // already been cleared.
  if (Nombre.isEmpty() && !EntrarenPrincipal) return;

  if (VersionRemota && MenuDeServicio(Aplicacion)) {
    for (const std::shared_ptr<MenuWeb>& m : ResultadoMenus) {
      // Null entries and options on the exclusion list are skipped before they reach the level
      // counters.
      if (!m || EnMenuSaaS(*this, m->NumeroPrograma)) continue;
      AnadirOpcionMenu(m->NombreMenu.trimmed(), m->TituloVentana.trimmed(), false, m->NumeroGrafico,
                       m->NumeroPrograma, m->NivelMenu, Nivel1, n2, n3);
    }
    return;
  }

  // Options this user may not open in this program.
  QSet<int> excluidas;
  // Each row found for this user and program names one option to leave out. Without a user number
  // or the common database the set stays empty and no option is withheld on this ground.
  if (NumeroUsuario > 0 && HayVZKComun) {
    const TConsultaAbierta q(AbrirConsulta(45012, QStringLiteral("FIC"), QStringLiteral("FIC"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("USU"), NumeroUsuario),
                                                         Igual(QStringLiteral("PRO"), programa)}));
    if (q) {
      for (q->First(); !q->Eof(); q->Next())
        if (excluidas.size() < 500) excluidas.insert(static_cast<int>(q->FieldByName(QStringLiteral("FIC"))->AsInteger()));
    }
  }

  QSet<int> ayuda;
  // The help file is optional, with one option number per line. Without it no item gets a help
  // context.
  if (QFileInfo::exists(ficheroAyuda))
    for (const QString& l : LeerLineasFichero(ficheroAyuda))
      if (!l.trimmed().isEmpty()) ayuda.insert(static_cast<int>(TextoAEntero(l.trimmed())));

  // The menu file, unlike the help file, is required. The check comes after the tree was cleared,
  // so on this exception the menu is left empty.
  if (!QFileInfo(ficheroMenu).isFile())
    throw ErrorFichero(QStringLiteral("No se puede abrir el fichero ") + ficheroMenu);
  for (const QString& l : LeerLineasFichero(ficheroMenu)) {
    if (l.trimmed().isEmpty()) continue;
    const int pro = N(l, 3);
    // Remote versions filter by the SaaS list alone, the others by the user's exclusions alone;
    // the two are not combined.
    if (VersionRemota ? EnMenuSaaS(*this, pro) : excluidas.contains(pro)) continue;
    AnadirOpcionMenu(E(l, 9), E(l, 4), ayuda.contains(pro), N(l, 11), pro, N(l, 1), Nivel1, n2, n3);
  }
}

void TAplicacion::AnadirOpcionMenu(const QString& Caption, const QString& Hint, bool Ayuda, int Grafico,
                                   int Opcion, int Tipo, int& N1, int& N2, int& N3) {
  ++OpcionesMenu;
  auto e = std::make_unique<TElementoMenu>(Caption, Opcion);
  e->Hint = Hint;
  // The running count keeps names distinct, and the graphic number forms the tail, with 1 standing
  // in for 0.
  e->Name = QStringLiteral("xlaMenu") + EnteroATexto(OpcionesMenu, 4) +
            (Grafico != 0 ? QString::number(Grafico) : QStringLiteral("1"));
  if (!MenuAcceso) NuevoMenuAcceso(*this);
  TElementoMenu& raiz = MenuAcceso->Raiz;
  // Positions are 1-based, as the counters are. A null parent or a position out of range gives
  // null, so the nested calls below need no checks of their own.
  auto hijo = [](TElementoMenu* p, int i) -> TElementoMenu* {
    return p && i >= 1 && i <= p->Count() ? p->Items(i - 1) : nullptr;
  };
  TElementoMenu* padre = nullptr;
  // Items arrive in reading order and the counters remember the current branch. Types 1, 2, 3, 3,
  // 2 give N1=1, then N2=1, N3=1, N3=2, and last N2=2 with N3 back to 0. A type 3 directly after a
  // type 1 finds N2=0, hence no parent.
  switch (Tipo) {
    case 1:
      ++N1;
      N2 = 0;
      padre = &raiz;
      break;
    case 2:
    // Types 10 and 11 take the same places in the tree as 2 and 3; they differ in the kind of
    // click they get below.
    case 10:
      ++N2;
      N3 = 0;
      padre = hijo(&raiz, N1);
      break;
    case 3:
    case 11:
      ++N3;
      padre = hijo(hijo(&raiz, N1), N2);
      break;
    case 4:
      padre = hijo(hijo(hijo(&raiz, N1), N2), N3);
      break;
    default:
      break;
  }
  if (Tipo == 2 || Tipo == 3 || Tipo == 4) {
    // Numbers outside 1 to 299 get no click here, as with entries that only open a submenu.
    if (Opcion >= 1 && Opcion <= 299) e->Click = TElementoMenu::ckMenu;
  } else if ((Tipo == 10 || Tipo == 11) && Opcion != 0) {
    // Number 0 marks a separator, which must not react to a click.
    e->Click = TElementoMenu::ckVentanas;
  }
  if (Ayuda && (Tipo == 2 || Tipo == 3 || Tipo == 4 || Tipo == 10 || Tipo == 11)) e->HelpContext = 1;
  // An item whose level has no parent yet is created and left unattached.
  if (!padre) return;
  // Ownership passes to the parent and e is empty afterwards, so the returned pointer is the one
  // to use.
  TElementoMenu* puesto = padre->Anadir(std::move(e));
  // The comparison is exact, ampersand included, and applies to top-level items only.
  if (Tipo == 1 && Caption == QLatin1String("&Procesos")) MenuAcceso->MenuVentanas = puesto;
}

void TAplicacion::ConstruirRibbonAplicacion(int Pestana) {
  // Index 0 is the running program's own page, and an index beyond the list is treated the same
  // way, which also covers the case without docked programs.
  if (Pestana <= 0 || Pestana >= PaginasProgramas.size()) {
    ConstruirMenuPrograma(QString());
    AplicacionActiva = Aplicacion;
    if (VentanaPrincipal) VentanaPrincipal->ConstruirRibbon(QString());
  } else {
    // Drops the eight letters of the page prefix: "PROGRAMAVZKCUE" gives "VZKCUE".
    const QString codigo = PaginasProgramas.at(Pestana).mid(8);
    ConstruirMenuPrograma(codigo);
    AplicacionActiva = codigo;
    if (VentanaPrincipal) VentanaPrincipal->ConstruirRibbon(codigo);
  }
  // Must follow ConstruirMenuPrograma, which clears the tree and sets Nivel1; the utilities are
  // then added as one more top-level entry after the program's own.
  ConstruirMenuUtilidades();
}

// ---- Screen dispatch ----

int TAplicacion::NumeroVentana(int Tag, const QString& Nombre) {
  // A nonzero tag wins. Otherwise the number comes from the name: a leading F is dropped, or else
  // the first three characters, then one trailing capital. "F105A" gives 105; a remainder that is
  // not a number gives 0.
  if (Tag != 0) return Tag;
  QString n = Nombre.startsWith(QLatin1Char('F')) ? Nombre.mid(1) : Nombre.mid(3);
  if (!n.isEmpty() && n.back() >= QLatin1Char('A') && n.back() <= QLatin1Char('Z')) n.chop(1);
  bool ok = false;
  const int v = n.toInt(&ok);
  return ok ? v : 0;
}

void TAplicacion::ClickenMenu(TElementoMenu* Elemento) {
  if (!Elemento) return;
  Elemento->Checked = true;
  const int tag = Elemento->Tag;
  if (VentanaPrincipal)
    for (const int v : VentanaPrincipal->VentanasAbiertas()) {
      // These windows are not treated as already open, so choosing such an option goes on to
      // OnCrear even if its screen is showing.
      if (v == 0 || (Aplicacion == QLatin1String("VZKG30") && v == 105)) continue;
      if (v == tag) {
        // An open screen is told of the entry before it is brought forward, and no second one is
        // created.
        if (OnEntrar) OnEntrar(tag);
        VentanaPrincipal->MostrarVentana(tag);
        return;
      }
    }
  if (OnCrear) OnCrear(tag, Elemento->Hint, Elemento->HelpContext);
}

// Passing a default hand-over clears the fields, so a screen opened this way does not see values
// meant for another.
void TAplicacion::EntrarenOpcion(int Numero) { EntrarenOpcion(Numero, TPasoPantalla()); }

void TAplicacion::EntrarenOpcion(int Numero, const TPasoPantalla& Paso) {
  // The guard lives until the function returns, on every path, so the fields are filled while
  // ClickenMenu runs and cleared right after.
  TGuardaPaso guarda(Paso);
  if (!MenuAcceso) return;
  const TElementoMenu& raiz = MenuAcceso->Raiz;
  for (int i = 0; i < raiz.Count(); ++i) {
    TElementoMenu* n1 = raiz.Items(i);
    for (int j = 0; j < n1->Count(); ++j) {
      TElementoMenu* n2 = n1->Items(j);
      // Only items without children can match at the second and third levels, and top-level items
      // are not compared at all. An option left out of the menu is not found, so nothing opens;
      // Visible and Enabled are not looked at.
      if (n2->Count() == 0) {
        if (n2->Tag == Numero) return ClickenMenu(n2);
        continue;
      }
      for (int k = 0; k < n2->Count(); ++k) {
        TElementoMenu* n3 = n2->Items(k);
        if (n3->Count() == 0) {
          if (n3->Tag == Numero) return ClickenMenu(n3);
          continue;
        }
        for (int m = 0; m < n3->Count(); ++m)
          if (n3->Items(m)->Tag == Numero) return ClickenMenu(n3->Items(m));
      }
    }
  }
}

// ---- Option operations ----

namespace {
TElementoMenu* Opcion(TAplicacion& a, int Numero, TElementoMenu*& Padre) {
  Padre = nullptr;
  return a.MenuAcceso ? BuscarOpcion(a.MenuAcceso->Raiz, Numero, 1, Padre) : nullptr;
}

void AnadirEliminada(TAplicacion& a, int Numero) {
  if (!a.MenuoRibbon || !a.VentanaPrincipal) return;
  TListasRibbon& l = a.VentanaPrincipal->ListasRibbon();
  // Slots are filled from 1 up to 200, and further numbers are not recorded.
  if (l.NumOpcEliminadas >= 200) return;
  l.OpcionesEliminadas[++l.NumOpcEliminadas] = Numero;
}
}  // namespace

void TAplicacion::QuitarOpcionMenu(int Numero) {
  // The number is noted for the ribbon even when the current menu lacks the option, since the
  // ribbon list belongs to the main window and not to this tree.
  AnadirEliminada(*this, Numero);
  TElementoMenu* padre = nullptr;
  if (TElementoMenu* e = Opcion(*this, Numero, padre)) {
    // Cleared first, so that MenuVentanas does not go on pointing at an item that has left the
    // tree.
    if (MenuAcceso->MenuVentanas == e) MenuAcceso->MenuVentanas = nullptr;
    padre->Quitar(e);
  }
}

void TAplicacion::OcultarOpcionMenu(int Numero) {
  // For the ribbon a hidden option goes on the same list as a removed one; in the menu the item
  // stays in place and only stops being visible.
  AnadirEliminada(*this, Numero);
  TElementoMenu* padre = nullptr;
  if (TElementoMenu* e = Opcion(*this, Numero, padre)) e->Visible = false;
}

void TAplicacion::DesabilitarOpcionMenu(int Numero, const QString& Texto) {
  if (MenuoRibbon && VentanaPrincipal) {
    TListasRibbon& l = VentanaPrincipal->ListasRibbon();
    if (l.NumOpcDesabilitadas < 200) {
      // Number and text share one index in parallel arrays, so both are written under the same
      // count. The text is kept for the ribbon only; the menu item is just disabled.
      ++l.NumOpcDesabilitadas;
      l.OpcionesDesabilitadas[l.NumOpcDesabilitadas] = Numero;
      l.TextoDesabilitadas[l.NumOpcDesabilitadas] = Texto;
    }
  }
  TElementoMenu* padre = nullptr;
  if (TElementoMenu* e = Opcion(*this, Numero, padre)) e->Enabled = false;
}

void TAplicacion::HabilitarOpcionMenu(int Numero) {
  TElementoMenu* padre = nullptr;
  if (TElementoMenu* e = Opcion(*this, Numero, padre)) e->Enabled = true;
}

void TAplicacion::PersonalizarOpcionMenu(int Numero) {
  TElementoMenu* padre = nullptr;
  if (TElementoMenu* e = Opcion(*this, Numero, padre)) e->Personalizada = true;
}

void TAplicacion::PintarCampos(QObject* Formulario) {
  if (PintorCampos) PintorCampos(Formulario, DisenoBlanco);
}

// ---- Utilities menu ----

void TAplicacion::ConstruirMenuUtilidades() {
  const bool pt = Idioma == 2;
  int n2 = 0;
  int n3 = 0;
  auto opcion = [&](const QString& caption, const QString& hint, int numero) {
    // Type 10 hangs the entry under the top-level item that Nivel1 points at, so that item has to
    // be added before the first use of this lambda.
    AnadirOpcionMenu(caption, hint, false, 0, numero, 10, Nivel1, n2, n3);
    if (numero == 0 || OpcionUtilidadDisponible(numero) || !MenuAcceso || Nivel1 < 1) return;
    TElementoMenu* procesos = MenuAcceso->Raiz.Items(Nivel1 - 1);
    if (procesos->Count() == 0) return;
    // The entry just added is the last child of that item. When its command cannot run it stays in
    // the menu, greyed, with a hint that says so.
    TElementoMenu* e = procesos->Items(procesos->Count() - 1);
    e->Enabled = false;
    e->Hint = QStringLiteral("Opción no disponible");
  };
  auto separador = [&] { opcion(QStringLiteral("-"), QString(), 0); };
  // Type 1 raises Nivel1 and sets n2 to 0, opening the branch the later entries go into.
  AnadirOpcionMenu(pt ? QStringLiteral("Procedimentos") : QStringLiteral("Procesos"), QString(), false, 0, 2000, 1,
                   Nivel1, n2, n3);
  opcion(pt ? QStringLiteral("Fechar janelas") : QStringLiteral("Cerrar ventanas"), QString(), 1001);
  separador();
  if (NumeroBD > 1) {
    opcion(pt ? QStringLiteral("Mudar B.D.") : QStringLiteral("Cambiar B.D."), QString(), 1007);
    separador();
  }
  opcion(pt ? QStringLiteral("Productor de informaçóes") : QStringLiteral("Generador de informes"), QString(), 1008);
  if (pt)
    opcion(QStringLiteral("Informaçao B.D."), QStringLiteral("Informaçao B.D."), 1020);
  else
    opcion(QStringLiteral("&Información B.D."), QStringLiteral("Información sobre la Base de Datos"), 1020);
  if (HayVZKComun) opcion(QStringLiteral("Fichero común de N.I.F."), QString(), 1019);
  if (NumeroProgramas > 1 && HayVZKComun) opcion(QStringLiteral("Fichero común de Empresas"), QString(), 1036);
  separador();
  if (!NoHacerCopias) {
    opcion(QStringLiteral("Realizar copia de seguridad"), QString(), 1024);
    // For database types 3 and 13 the copy is offered but the restore is not.
    if (TipoBD != 3 && TipoBD != 13) opcion(QStringLiteral("Restaurar copia de seguridad"), QString(), 1025);
    separador();
  }
  separador();
  opcion(QStringLiteral("Configurar puesto de trabajo"), QString(), 1021);
  separador();
  if (pt)
    opcion(QStringLiteral("Sobre ..."), QStringLiteral("Sobre ..."), 1006);
  else
    opcion(QStringLiteral("Acerca &de ..."), QStringLiteral("Acerca de ..."), 1006);
}

namespace {

// The dialog class of a utilities option; none for the commands of their
// own.
const char* ClaseDialogoUtilidad(int Opcion, bool Gorvanti, bool Velt, int ProgramaWeb) {
  switch (Opcion) {
    case 1006:
      if (Gorvanti) return "TFormularioAcercadeGorvanti";
      // The order of the tests decides: the first flag takes precedence over the second and over
      // the list of web programs.
      if (Velt || QList<int>{6, 7, 8, 10, 12, 15}.contains(ProgramaWeb)) return "TFormularioAcercadeVelt";
      return "TFormularioAcercade";
    case 1008: return "TFormularioInformes";
    case 1019: return "TFormularioNIF";
    case 1020: return "TFormularioInformacion";
    case 1021: return "TFormularioPuesto";
    case 1024: return "TFormularioCopias";
    case 1025: return "TFormularioRestaurar";
    case 1036: return "TFormularioEmpresa";
    default: return nullptr;
  }
}

}  // namespace

bool TAplicacion::OpcionUtilidadDisponible(int Opcion) const {
  // A command backed by a dialog needs both the dialog provider and that class in it; the version
  // page needs its configured address. Anything else, such as 1001, counts as available.
  if (const char* clase = ClaseDialogoUtilidad(Opcion, Gorvanti, Velt, ProgramaWeb))
    return Dialogos && Dialogos->DialogoDisponible(QString::fromLatin1(clase));
  if (Opcion == 1033)
    return !ValorConfigurado(*this, Velt ? QStringLiteral("URLVERSIONESVELT") : QStringLiteral("URLVERSIONES")).isEmpty();
  return true;
}

void TAplicacion::ClickenVentanas(int Opcion) {
  // A command that cannot run here says so and changes nothing.
  if (!OpcionUtilidadDisponible(Opcion)) {
    MensajeAviso(QStringLiteral("Opción no disponible"));
    return;
  }
  auto dialogo = [this](const char* clase) {
    if (Dialogos) Dialogos->EjecutarDialogo(QString::fromLatin1(clase));
  };
  // True when every screen closed.
  auto cerrarVentanas = [this]() {
    if (VentanaPrincipal) VentanaPrincipal->CerrarVentanas();
    // Without a main window there is nothing to close, which counts as success.
    return !VentanaPrincipal || VentanaPrincipal->VentanasAbiertas().isEmpty();
  };
  switch (Opcion) {
    case 1001:
    case 1040:
      // The result is ignored here: even if a screen stays open, OnCrear is still called with 0.
      cerrarVentanas();
      if (OnCrear) OnCrear(0, QString(), 0);
      break;
    case 1004:
      // Set before the call, so the request is already on record while the main window shuts down.
      TerminacionPedida = true;
      if (VentanaPrincipal) VentanaPrincipal->TerminarAplicacion();
      break;
    case 1006:
      dialogo(ClaseDialogoUtilidad(1006, Gorvanti, Velt, ProgramaWeb));
      break;
    case 1007: {
      // A screen that refuses to close (unsaved changes) would stay on the
      // old company: the change stops there.
      if (!cerrarVentanas()) return;
      // Leaving the choice keeps the open company as it is: its menu stays
      // and no exit is logged.
      const QString bd = VentanaPrincipal ? VentanaPrincipal->ElegirBaseDeDatos() : QString();
      // An empty choice stops the change only when a company is already open; at first opening it
      // goes on and reaches OnAbrir as an empty name.
      if (bd.isEmpty() && YaAbierta) return;
      RegistrarOperacion(3, QString(), QString());
      // The old menu is released before OnAbrir, and with MenuAcceso null the next build creates a
      // new one. Pointers to menu items must not be used past this line.
      LiberarMenuAcceso(*this);
      MenuAcceso = nullptr;
      if (MenuoRibbon && VentanaPrincipal) VentanaPrincipal->MostrarRibbon(false);
      if (OnAbrir) OnAbrir(bd);
      break;
    }
    case 1008:
      dialogo("TFormularioInformes");
      break;
    case 1019:
      dialogo("TFormularioNIF");
      break;
    case 1020:
      dialogo("TFormularioInformacion");
      break;
    case 1021:
      dialogo("TFormularioPuesto");
      break;
    case 1024:
      // A screen that refuses to close holds the company's records: no copy
      // or restore runs under it.
      if (!cerrarVentanas()) return;
      if (OnCrear) OnCrear(0, QString(), 0);
      dialogo("TFormularioCopias");
      break;
    case 1025:
      if (!cerrarVentanas()) return;
      if (OnCrear) OnCrear(0, QString(), 0);
      // Reset before the dialog, so that a value left from an earlier restore cannot trigger the
      // reopening below.
      EmpresaRestaurada = false;
      dialogo("TFormularioRestaurar");
      // What was read of the company before is stale: it opens again.
      if (EmpresaRestaurada) {
        EmpresaRestaurada = false;
        RegistrarOperacion(3, QString(), QString());
        LiberarMenuAcceso(*this);
        MenuAcceso = nullptr;
        if (MenuoRibbon && VentanaPrincipal) VentanaPrincipal->MostrarRibbon(false);
        // The same database is opened again, through the same steps as a change of company but
        // without asking for one.
        if (OnAbrir) OnAbrir(BDatos);
      }
      break;
    case 1029: {
      // The manual is looked for in the running program's folder as SAAS plus its short name,
      // whatever the case of the file name. If there is none, the user is pointed to the
      // configured support mailbox.
      const QString f = BuscarSinMayusculas(
          RutaPlataforma(DiscoPrograma + RutaRaiz + QStringLiteral("\\") + Aplicacion + QStringLiteral("\\SAAS") +
                         NombreCortoPrograma(Aplicacion) + QStringLiteral(".PDF")));
      if (QFileInfo(f).isFile()) {
        if (Dialogos) Dialogos->MostrarVisorPDF(f);
      } else {
        MensajeAviso(QStringLiteral("Solicítenos el manual de usuario mediante un e-mail"),
                     QStringLiteral("a la cuenta ") + ValorConfigurado(*this, QStringLiteral("EMAILSOPORTE")));
      }
      break;
    }
    case 1033: {
      const QString base =
          ValorConfigurado(*this, Velt ? QStringLiteral("URLVERSIONESVELT") : QStringLiteral("URLVERSIONES"));
      if (base.isEmpty()) break;
      int programa = NumeroAplicacion;
      // For these two programs a fixed number replaces NumeroAplicacion: VZKCUE yields an address
      // ending in "programa=11". The configured base must already end so that the parameter can be
      // appended.
      if (AplicacionReal == QLatin1String("VZKCUE")) programa = 11;
      if (AplicacionReal == QLatin1String("VZKSOD")) programa = 7;
      AbrirDireccionEscritorio(base + QStringLiteral("programa=") + QString::number(programa));
      break;
    }
    case 1036:
      dialogo("TFormularioEmpresa");
      break;
    // Numbers without a case pass the availability test and end here with no effect.
    default:
      break;
  }
}
