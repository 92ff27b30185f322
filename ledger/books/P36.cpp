/*
 * Builds a master and detail screen: Barra1 keeps the books of file 452 and Barra2 their lines in
 * file 74, each bar naming the other as its related bar. Fields attach to a bar through their
 * Barra number, and the bars get their full settings only once the grids, fields and pages they
 * point to exist. The two pages sit in a tab widget with a hidden tab bar, and painted labels
 * below take the place of the tabs. Clicks on the labels and page changes reported by the bars
 * both end in PintarPestanas, which works out the images from the current page.
 */
#include "ledger/books/P36.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>

#include "app/AlturaVentanas.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "ledger/BotonesLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kFicheroLibros = 452;
constexpr int kFicheroLineas = 74;
constexpr int kPaginas = 2;
// The tab images stand side by side from this left edge of their strip.
constexpr int kIzquierdaPestanas = 300;

// Entries count by position, so empty strings fill the gaps: four entries at 0 to 3, blanks up to
// 19, the two captions at 20 and 21, then blanks up to 35, which makes 36 in all. Adding a caption
// without shortening the padding is fine only while it stays within those bounds.
QStringList BotonesLineas() {
  QStringList l{QStringLiteral("0*"), QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("2*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("BAR2*Borrar Registro") << QStringLiteral("BAR3*Insertar Nuevo Registro");
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

TF36::TF36(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F36"));
  setWindowTitle(QStringLiteral("Libros Personalizados"));
  setTag(36);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  raiz->setSpacing(2);
  // Only the name is given here. The remaining settings follow in Aplicar, because they point to
  // fields, grids and pages that are not built yet.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);

  // The book's own fields.
  PanelPrincipal = new QWidget(this);
  PanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  PanelPrincipal->setFixedHeight(58);
  raiz->addWidget(PanelPrincipal);
  // The look-up reads file 452, the same file that Barra1 maintains, so its grid offers the
  // existing books. This field is also the key that Barra1 receives below.
  Plan = new TEntradaConsulta(
      this, PanelPrincipal,
      {.Name = QStringLiteral("Plan"), .Left = 6, .Top = 4, .Barra = 1, .Field = QStringLiteral("FIC"),
       .FicheroSalida = kFicheroLibros, .CampoEntrada1 = QStringLiteral("FIC"),
       .CamposGrid = QStringLiteral("FIC(80/Tipo de Plan),NOM(300/Nombre),PLANTI(200/Fichero Plantilla)"),
       .NoExiste = true, .Mayusculas = true, .LongitudEdit = 8, .Titulo = QStringLiteral("Tipo de Plan"),
       .TituloEsp = 110, .WidthEntrada = 80, .WidthSalida = 1});
  NombrePlan = new TEntrada(this, PanelPrincipal,
                            {.Name = QStringLiteral("NombrePlan"), .Left = 230, .Top = 4, .Barra = 1,
                             .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Mayusculas = true,
                             .Titulo = QStringLiteral("Nombre"), .TituloEsp = 70, .EdicionWidth = 380});
  // TIPLIB holds the choice as an integer and not as its caption, so the order of the two items is
  // part of the stored data: swapping them would change the meaning of existing books.
  TipoLibro = new TEntrada(this, PanelPrincipal,
                           {.Name = QStringLiteral("TipoLibro"), .Left = 6, .Top = 30, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPLIB"), .Tipo = Entero,
                            .Obligatorio = true, .Titulo = QStringLiteral("Tipo de libro"), .TituloEsp = 110,
                            .ComboWidth = 180,
                            .Items = {QStringLiteral("Balance de Situación"), QStringLiteral("Pérdidas y Ganancias")}});
  TipoLibro->setToolTip(QStringLiteral("Tipo de libro"));
  NombreFichero = new TEntrada(this, PanelPrincipal,
                               {.Name = QStringLiteral("NombreFichero"), .Left = 330, .Top = 30, .Barra = 1,
                                .Field = QStringLiteral("PLANTI"), .LongitudEdit = 30, .Mayusculas = true,
                                .Titulo = QStringLiteral("Fichero plantilla"), .TituloEsp = 120,
                                .EdicionWidth = 230});
  NombreFichero->setToolTip(QStringLiteral("Fichero plantilla"));

  // The two pages, with no tabs of their own.
  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->tabBar()->hide();
  // Its hidden tabs take no focus: Tab goes on from the book's fields to
  // the page shown.
  Cuaderno->setFocusPolicy(Qt::NoFocus);
  PaginaRelacion = new QWidget;
  PaginaRelacion->setObjectName(QStringLiteral("PaginaRelacion"));
  PaginaDatos = new QWidget;
  PaginaDatos->setObjectName(QStringLiteral("PaginaDatos"));
  // The order of these two calls fixes the page numbers, 0 and 1. The captions given to
  // CrearPestanas, the click handler and PintarPestanas rely on the same numbers, so a new page
  // needs the same place in each, and kPaginas has to grow with it.
  Cuaderno->addTab(PaginaRelacion, QStringLiteral("Relación"));
  Cuaderno->addTab(PaginaDatos, QStringLiteral("Datos Inmovilizado"));
  raiz->addWidget(Cuaderno, 1);

  auto* relacion = new QVBoxLayout(PaginaRelacion);
  relacion->setContentsMargins(2, 2, 2, 2);
  TablaPlanes = new TTabla(this, PaginaRelacion, {.Name = QStringLiteral("TablaPlanes"), .Lineas = 12});
  TablaPlanes->setColumns({{QStringLiteral("FIC"), QStringLiteral("Tipo de Plan"), 100, Qt::AlignLeft},
                           {QStringLiteral("NOM"), QStringLiteral("Nombre"), 360, Qt::AlignLeft},
                           {QStringLiteral("PLANTI"), QStringLiteral("Fichero Plantilla"), 220, Qt::AlignLeft}});
  relacion->addWidget(TablaPlanes, 1);

  // The lines: the line bar beside their grid, the line's fields below.
  auto* datos = new QVBoxLayout(PaginaDatos);
  datos->setContentsMargins(2, 2, 2, 2);
  auto* fila = new QHBoxLayout;
  datos->addLayout(fila, 1);
  // Barra2 is a child of this holder and is not itself added to a layout, so the holder's fixed
  // width is what reserves the column to the left of the grid.
  auto* sitioBarra = new QWidget(PaginaDatos);
  sitioBarra->setFixedWidth(39);
  fila->addWidget(sitioBarra);
  Barra2 = new TBarra(this, sitioBarra, {.Name = QStringLiteral("Barra2")});
  Tabla1 = new TTabla(this, PaginaDatos, {.Name = QStringLiteral("Tabla1"), .Lineas = 8, .Columnas = QStringLiteral("1,O31")});
  Tabla1->setColumns({{QStringLiteral("ETI"), QStringLiteral("Etiqueta"), 70, Qt::AlignLeft},
                      {QStringLiteral("DEBHAB"), QStringLiteral("Tipo"), 170, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Descripción"), 260, Qt::AlignLeft},
                      {QStringLiteral("CTA1"), QStringLiteral("Cuentas"), 300, Qt::AlignLeft}});
  fila->addWidget(Tabla1, 1);
  auto* campos = new QWidget(PaginaDatos);
  campos->setObjectName(QStringLiteral("PanelLinea"));
  campos->setFixedHeight(56);
  datos->addWidget(campos);
  // Invisible half of the line's key: FIC here and ETI in Etiqueta are the first and second key
  // fields given to Barra2. It shares position 6, 4 with Etiqueta, so the two would overlap if it
  // were shown.
  PlanDetalle = new TEntrada(this, campos,
                             {.Name = QStringLiteral("PlanDetalle"), .Left = 6, .Top = 4, .Barra = 2,
                              .TipodeBarra = Detalle, .Field = QStringLiteral("FIC"), .LongitudEdit = 8,
                              .Mayusculas = true, .Titulo = QStringLiteral("Plan"), .Visible = false});
  Etiqueta = new TEntrada(this, campos,
                          {.Name = QStringLiteral("Etiqueta"), .Left = 6, .Top = 4, .Barra = 2, .TipodeBarra = Detalle,
                           .Field = QStringLiteral("ETI"), .LongitudEdit = 6, .Mayusculas = true,
                           .Titulo = QStringLiteral("Etiqueta"), .TituloEsp = 70, .EdicionWidth = 70});
  // Unlike TipoLibro, whose captions are written in place, this field takes its choices from
  // option table 31 and keeps the chosen one as an integer in DEBHAB.
  Entrada1 = new TEntrada(this, campos,
                          {.Name = QStringLiteral("Entrada1"), .Left = 160, .Top = 4, .Barra = 2,
                           .TipodeBarra = Detalle, .TipoEntrada = TeOpciones, .Field = QStringLiteral("DEBHAB"),
                           .Tipo = Entero, .Obligatorio = true, .TabladeOpciones = 31,
                           .Titulo = QStringLiteral("Tipo"), .TituloEsp = 40, .ComboWidth = 200});
  Nombre = new TEntrada(this, campos,
                        {.Name = QStringLiteral("Nombre"), .Left = 420, .Top = 4, .Barra = 2, .TipodeBarra = Detalle,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 90, .EdicionWidth = 236});
  // The line's fields end inside their panel.
  Cuentas = new TEntrada(this, campos,
                         {.Name = QStringLiteral("Cuentas"), .Left = 6, .Top = 30, .Barra = 2, .TipodeBarra = Detalle,
                          .Field = QStringLiteral("CTA1"), .LongitudEdit = 500, .Mayusculas = true,
                          .Titulo = QStringLiteral("Cuentas"), .TituloEsp = 70, .EdicionWidth = 670,
                          .UltimoDetalle = true});

  // The tab images of both pages.
  PanelPestanas = new QWidget(this);
  PanelPestanas->setObjectName(QStringLiteral("PanelPestanas"));
  PanelPestanas->setFixedHeight(26);
  raiz->addWidget(PanelPestanas);
  auto* tiras = new QWidget(PanelPestanas);
  tiras->setObjectName(QStringLiteral("TiraPestanas"));
  // The 152 per page matches the 150 passed to CrearPestanas plus the gap of 2 that PintarPestanas
  // leaves. Two pages give 304, so the strip runs from 300 to 604 within a window 760 wide.
  tiras->setGeometry(kIzquierdaPestanas, 0, kPaginas * 152, 24);
  // These lists serve only the call below. PintarPestanas finds the labels again by object name,
  // so no member keeps them.
  QList<QLabel*> on, off;
  // Any page number other than 0 goes to Pestana1Click, so a third tab would need a branch of its
  // own.
  CrearPestanas(tiras, {QStringLiteral("Relación"), QStringLiteral("Datos Inmovilizado")}, 150,
                [this](int Pagina) { Pagina == 0 ? Pestana0Click() : Pestana1Click(); }, on, off);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kFicheroLibros,
                   .Botones = BotonesMaestroLedger(QString(), 0, QString(), false, true),
                   .BarraRelacionada1 = Barra2,
                   .Grid = TablaPlanes,
                   .CampoClavePrimera = Plan,
                   .CampoFoco = NombrePlan,
                   .Cuaderno = Cuaderno,
                   .Pagina = PaginaDatos,
                   .PanelPrincipal = PanelPrincipal,
                   .Construir = true});
  // Mirrors the settings of Barra1 as a detail bar: it points back to Barra1 and has two key
  // fields where the master has one.
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = kFicheroLineas,
                   .Botones = BotonesLineas(),
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla1,
                   .CampoClavePrimera = PlanDetalle,
                   .CampoClaveSegunda = Etiqueta,
                   .CampoFoco = Entrada1,
                   .Pagina = PaginaDatos,
                   .Construir = true});
  // The arguments are ignored because PintarPestanas reads the current page from Cuaderno itself.
  Barra1->OnCuaderno = [this](QObject*, int) { Barra1Cuaderno(); };
  // A new line brings the lines' page forward through the line bar.
  Barra2->OnCuaderno = [this](QObject*, int) { Barra1Cuaderno(); };

  resize(760, AlturaVentana(8, false));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Comes last so that the first painting reflects the page that is current once loading is done.
  PintarPestanas();
}

void TF36::PrimeraVez() { PrimerPaso = true; }

void TF36::PintarPestanas() {
  // Labels are found by name, for example Pestana1ON for page 1 when active. findChild gives null
  // when no such label exists, hence the pointer checks below.
  auto imagen = [this](int Pagina, const char* Estado) {
    return findChild<QLabel*>(QStringLiteral("Pestana%1%2").arg(Pagina).arg(QLatin1String(Estado)));
  };
  // Everything is hidden first, because the second loop skips pages that are not visible and would
  // otherwise leave their old image on the strip.
  for (int i = 0; i < Cuaderno->count(); ++i)
    for (const char* estado : {"ON", "OFF"})
      if (QLabel* l = imagen(i, estado)) l->hide();
  // The images shown line up from the left of their strip, in page order.
  int izquierda = 0;
  for (int i = 0; i < Cuaderno->count(); ++i) {
    if (!Cuaderno->isTabVisible(i)) continue;
    const bool activa = i == Cuaderno->currentIndex();
    QLabel* oculta = imagen(i, activa ? "OFF" : "ON");
    QLabel* vista = imagen(i, activa ? "ON" : "OFF");
    if (oculta) oculta->hide();
    if (!vista) continue;
    vista->move(izquierda, 1);
    vista->show();
    // The position advances only for images shown. With images 150 wide, page 0 stands at 0 and
    // page 1 at 152; if page 0 is invisible, page 1 moves to 0 and no gap remains.
    izquierda += vista->width() + 2;
  }
}

// The page has to change before the painting, which reads currentIndex; in the other order the tab
// being left would stay lit.
void TF36::Pestana0Click() {
  Cuaderno->setCurrentWidget(PaginaRelacion);
  PintarPestanas();
}

void TF36::Pestana1Click() {
  Cuaderno->setCurrentWidget(PaginaDatos);
  PintarPestanas();
}

void TF36::Barra1Cuaderno() { PintarPestanas(); }
