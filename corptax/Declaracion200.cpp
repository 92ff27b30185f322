/*
 * Builds and runs the window of one year's corporate-tax return. The constructor makes a panel per
 * page and a widget per box of the year's catalogue; from then on the values live in casillas and
 * the widgets show them. A typed value goes through SalidaCasilla into casillas and on to the
 * box's handler, and values changed by code come back through CasillaCambiada. Choosing a period
 * picks the file to read and fills the boxes through LeerImpuesto. The page, period, file and
 * modified flag are shared in estado, and PartesAno holds the steps a year replaces or adds.
 */
#include "corptax/Declaracion200.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DireccionesAEAT.h"
#include "app/MenuAcceso.h"
#include "app/Descargas.h"
#include "app/PasoPantalla.h"
#include "app/SalidasInformes.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/PantallasAbiertas.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "corptax/data/IdentificacionImpuesto200.h"
#include "corptax/data/LecturaImpuesto200.h"
#include "corptax/data/ManejadoresImpuesto200.h"
#include "corptax/data/PasosImpuesto200.h"
#include "corptax/data/RotuloCasilla200.h"
#include "data/Consultas.h"
#include "listings/data/Informe.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

// The page is 20 pixels narrower than the 781 of the window, which leaves room for the vertical
// scroll bar.
constexpr int kAnchoPagina = 761;
constexpr int kAltoPagina = 1065;
// The 76 is the 40 pixels of Panel2 plus the 36 of Panel1. The scroll area starts right below
// them, so the three heights have to change together.
constexpr int kArribaPaginas = 76;
// The grid of a page without its drawing: three columns of a box's name
// and the box, rows of 22 pixels under the page's title and buttons.
constexpr int kColumnas = 3;
// A column of 250 holds the name's 110, a gap of 4 and the box's 128, 242 in all. The third column
// starts at 8 + 500 = 508 and its box ends at 750, inside the page's 761.
constexpr int kAnchoColumna = 250;
constexpr int kAnchoRotulo = 110;
constexpr int kAnchoCaja = 128;
constexpr int kAltoFila = 22;
constexpr int kArribaRejilla = 60;
// The caption of a box the catalogue places, before it.
constexpr int kAnchoTitulo = 230;
// The parameters screen that holds the folder for the agency's files.
constexpr int kPantallaParametros = 184;

// The bar's buttons; function 7, the summary, only in the years that print
// one.
QStringList BotonesDeclaracion(const TReglasAno200& Reglas) {
  // The position in the list is the function number Barra1Funcion receives: 1 saves, 2 deletes, 5
  // writes the file, 6 and 7 print, 8 and 9 turn the page. The bare asterisks keep the places of
  // 3, 4 and a missing 7; dropping one would shift every button after it.
  return BotonesFunciones(
      {QStringLiteral("Diskette*Grabar impuesto"), QStringLiteral("Borrado*Borrar impuesto"), QStringLiteral("*"),
       QStringLiteral("*"), QStringLiteral("BAR21*Generar fichero para presentación telemática"),
       QStringLiteral("BAR6*Emitir borrador del impuesto"),
       Reglas.FuncionResumen ? QStringLiteral("Documento*Emitir resumen del impuesto") : QStringLiteral("*"),
       QStringLiteral("Anterior*Página anterior"), QStringLiteral("Siguiente*Página siguiente")},
      QStringLiteral("*"));
}

// The page buttons of a catalogue that does not list its own: name,
// panel, option, and the option of the abridged accounts format where it
// differs.
const TBotonPagina200 kBotones[] = {
    {"Boton1_0", 1, {}, 91, 0},     {"Boton1_1", 1, {}, 139, 0},    {"Boton1_2", 1, {}, 91, 0},
    {"Boton2_1", 2, {}, 91, 0},     {"Boton2_2", 2, {}, 91, 0},     {"Boton2_3", 2, {}, 91, 0},
    {"BotonBalance", 3, {}, 80, 105}, {"BotonPyG", 7, {}, 67, 23},  {"BotonIyG", 9, {}, 157, 0},
    {"BotonCP", 10, {}, 156, 158},  {"Boton12", 12, {}, 239, 0},    {"Boton595", 14, {}, 269, 0},
    {"Boton602", 14, {}, 269, 0},   {"Boton616", 14, {}, 269, 0},   {"Boton577", 14, {}, 242, 0},
    {"Boton122", 15, {}, 233, 0},   {"Boton166", 15, {}, 233, 0},   {"BotonFicha", 17, {}, 213, 0},
    {"Boton18_1", 18, {}, 139, 0},  {"Boton18_3", 18, {}, 139, 0},  {"Boton18_2", 18, {}, 229, 0},
    {"Boton19_1", 20, {}, 209, 0},  {"Boton19_2", 20, {}, 91, 0},   {"Boton987", 20, {}, 237, 0},
    {"Boton988", 20, {}, 238, 0},   {"Boton20_1", 21, {}, 247, 0},  {"Boton20_2", 21, {}, 139, 0},
    {"Boton22_1", 23, {}, 91, 0},   {"Boton22_4", 23, {}, 91, 0},   {"Boton22_2", 23, {}, 236, 0},
    {"Boton22_3", 23, {}, 139, 0}};

// The first entry a page move focuses: the box of this list that stands on
// the panel.
QString FocoPagina(const TDiseno200& Diseno, int Panel) {
  // When two of these boxes stand on the same panel, the one named first here wins.
  for (const char* n : {"C0567", "C0640", "C0835", "C0842", "C1378"}) {
    const TDefinicionCasilla200* c = Diseno.Casilla(QString::fromLatin1(n));
    if (c && c->Pagina == Panel) return c->Nombre;
  }
  return QString();
}

// A page button's function: the caption of the option it opens in the
// user's menu.
QString FuncionBoton(const TElementoMenu& Elemento, int Opcion) {
  // Searches depth first, an entry before its own children, and stops at the first with a caption.
  // The ampersands that mark menu shortcuts are taken out, since a tooltip would print them.
  for (int i = 0; i < Elemento.Count(); ++i) {
    const TElementoMenu* h = Elemento.Items(i);
    if (h->Tag == Opcion && !h->Caption.isEmpty()) return QString(h->Caption).remove(QLatin1Char('&'));
    if (const QString t = FuncionBoton(*h, Opcion); !t.isEmpty()) return t;
  }
  return QString();
}

QString FuncionBoton(int Opcion) {
  const TAplicacion* a = ObtenerAplicacion();
  const QString t = a && a->MenuAcceso ? FuncionBoton(a->MenuAcceso->Raiz, Opcion) : QString();
  // Without an application, without a menu, or with an option the user's menu does not hold, the
  // button still gets a general text as its tooltip and accessible name.
  return t.isEmpty() ? QStringLiteral("Datos relacionados con la página") : t;
}

}  // namespace

// The order of construction matters: the catalogue gives the number of pages, the pages must exist
// before CrearCasillas places boxes on them, and the events are connected after the boxes are
// made.
TFDeclaracion200::TFDeclaracion200(QWidget* Propietario, int Ejercicio, const QString& Titulo)
    : TFormulario(Propietario) {
  setObjectName(QStringLiteral("FDeclaracion200"));
  setWindowTitle(Titulo);
  estado.Ejercicio = Ejercicio;
  QString error;
  const TDiseno200* diseno = Diseno200(Ejercicio, error);
  static const TDiseno200 vacio = DisenoSinCasillas200(Ejercicio);
  casillas = std::make_unique<TCasillasImpuesto>(diseno ? *diseno : vacio);
  contexto = std::make_unique<TContextoImpuesto200>(TContextoImpuesto200{*casillas, estado, {}});
  // Lets code that works on the context alone have this window read the return again.
  contexto->LeerImpuesto = [this](bool Directo) { LeerImpuesto(Directo); };
  // Counts the catalogue's pages without the pre-calculation, which is panel 0. TableroPagina
  // therefore ends up with paginas + 1 panels, and valid page numbers run from 0 to paginas.
  paginas = static_cast<int>(casillas->Diseno().Paginas.size());
  resize(781, AlturaVentana(15, false));

  Tablero1 = new QWidget(this);
  Tablero1->setObjectName(QStringLiteral("Tablero1"));
  Tablero1->setGeometry(0, 0, 781, kArribaPaginas);
  Panel2 = new QWidget(Tablero1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(0, 0, 781, 40);
  Panel1 = new QWidget(Tablero1);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 40, 781, 36);
  Barra1 = new TBarra(this, Panel2, {.Name = QStringLiteral("Barra1")});
  QStringList items;
  for (const QString& p : casillas->Diseno().Paginas) items << p;
  // The pre-calculation page, in the years that have it, as the last item.
  if (casillas->Diseno().Reglas.PaginaPrecalculo) items << QStringLiteral("Precálculo");
  NumeroPagina = new TEntrada(this, Panel1,
                              {.Name = QStringLiteral("NumeroPagina"), .Left = 8, .Top = 6, .TipoEntrada = TeOpciones,
                               .Tipo = Entero, .Titulo = QStringLiteral("Página"), .TituloEsp = 50, .ComboWidth = 110,
                               .Items = items});
  Complementaria = new TEntrada(this, Panel1,
                                {.Name = QStringLiteral("Complementaria"), .Left = 176, .Top = 6,
                                 .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo declaración"),
                                 .TituloEsp = 105, .ComboWidth = 120,
                                 .Items = {QStringLiteral("Ordinaria"), QStringLiteral("Complementaria")}});
  Periodo = new TEntradaConsulta(this, Panel1,
                                 {.Name = QStringLiteral("Periodo"), .Left = 410, .Top = 6, .FicheroSalida = 20,
                                  .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD,NOM"), .Tipo = ecTexto, .Mayusculas = true,
                                  .LongitudEdit = 5, .Titulo = QStringLiteral("Periodo contable"), .TituloEsp = 105,
                                  .WidthSalida = 110});
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Nombre = QStringLiteral("Errores producidos en el Modelo 201");

  Contenedor = new QScrollArea(this);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  Contenedor->setGeometry(0, kArribaPaginas, 781, height() - kArribaPaginas);
  auto* hojas = new QWidget;
  hojas->setObjectName(QStringLiteral("Hojas"));
  // The page images, below the installation root; the download says
  // whether they are there.
  NoGraficos = !ComprobarDescarga(QStringLiteral("SOC%1").arg(Ejercicio));
  // The window is still built in full after this warning; PrimeraVez finds NoGraficos set and
  // closes it.
  if (NoGraficos)
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para acceder al modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  // Panel 0 is the pre-calculation and has no drawing, but a null is stored for it, so that
  // TableroPagina and Imagen are both indexed by page number.
  for (int n = 0; n <= paginas; ++n) {
    auto* t = new QWidget(hojas);
    t->setObjectName(QStringLiteral("TableroPagina%1").arg(n));
    t->setGeometry(0, 0, kAnchoPagina, kAltoPagina);
    t->hide();
    TableroPagina << t;
    QLabel* imagen = nullptr;
    if (n > 0) {
      imagen = new QLabel(t);
      imagen->setObjectName(QStringLiteral("Imagen%1").arg(n));
      imagen->setGeometry(0, 0, kAnchoPagina, kAltoPagina);
      // The file is looked for without regard to upper or lower case. If it is absent or cannot be
      // loaded the image label is hidden and the page stays plain. The title and the boxes are
      // created later than the image, so they stack above it.
      const QString fichero = BuscarSinMayusculas(
          RaizInformes(), QStringLiteral("ZIDUDU/SOCIEDADES/SOC%1/P200_%2.JPG").arg(Ejercicio).arg(n));
      QPixmap dibujo;
      if (!fichero.isEmpty() && dibujo.load(fichero)) imagen->setPixmap(dibujo);
      imagen->setVisible(!dibujo.isNull());
    }
    Imagen << imagen;
    auto* titulo = new QLabel(n == 0 ? QStringLiteral("Precálculo") : casillas->Diseno().Paginas.value(n - 1), t);
    titulo->setObjectName(QStringLiteral("TituloPagina%1").arg(n));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    titulo->setGeometry(8, 6, 300, 20);
  }
  Contenedor->setWidget(hojas);
  // All panels lie at the same corner of hojas and one is visible at a time. The size of hojas
  // sets how far the area scrolls, so it follows the visible page when the page changes.
  hojas->resize(kAnchoPagina, kAltoPagina);
  CrearCasillas();

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Fichero = 1, .Botones = BotonesDeclaracion(casillas->Diseno().Reglas), .Construir = true});
  // These start off because no return has been read. LeerImpuesto turns 5, 6 and 7 on once there
  // is a period, for the parts the year has, while 2 follows the reading and is also turned on
  // after a save of the return.
  for (int b : {2, 5, 6, 7}) Barra1->DesactivarIcono(b);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  NumeroPagina->OnSalidaconCambio = [this](QObject*) { NumeroPaginaSalidaconCambio(); };
  Complementaria->OnSalidaconCambio = [this](QObject*) { ComplementariaCambio(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // Connected after CrearCasillas, so CasillaCambiada does not run while the widgets are still
  // being made.
  casillas->AlCambiar = [this](int i) { CasillaCambiada(i); };

  // A year whose screen has no page buttons is never read again from
  // another screen.
  if (casillas->Diseno().Reglas.RecargaDesdeAnexos) RegistrarRecargaImpuesto(Ejercicio, this);
  OnShow = MostrarVentana;
  // The bar's own flag is cleared first, which leaves the question about lost changes to
  // ModeloModificado. It is asked when the close is really going ahead, with caFree, and a no
  // turns the action into caNone so that the window stays open.
  OnClose = [this](QObject* Sender, TCloseAction& Accion) {
    Barra1->setHayModificacion(false);
    ConfirmarCierreVentana(Sender, Accion);
    if (Accion == caFree && estado.ModeloModificado &&
        !Confirmar(QStringLiteral("Se han producido cambios en el impuesto que no han sido grabados"),
                   QStringLiteral("Confirme que desea cerrar la ventana"), false))
      Accion = caNone;
  };
  Loaded();
}

// AlCambiar captures this window, so it is cut before the members go. The registration is
// withdrawn only while it still points here: another window of the same year may have registered
// since, and must keep its place.
TFDeclaracion200::~TFDeclaracion200() {
  casillas->AlCambiar = nullptr;
  if (RecargaImpuesto(estado.Ejercicio) == this) RegistrarRecargaImpuesto(estado.Ejercicio, nullptr);
}

// Makes one widget per catalogue box, in catalogue order, and appends it to cajas, so cajas[i] is
// always the widget of box i. Skipping a box would shift all those after it. libres counts the
// grid cells used on each panel and botones the page buttons.
void TFDeclaracion200::CrearCasillas() {
  QList<int> libres(paginas + 1, 0);
  // The page buttons, in a row under the title.
  QList<int> botones(paginas + 1, 0);
  QList<TBotonPagina200> lista = casillas->Diseno().Botones;
  // A catalogue that lists its own buttons is followed even when its list is empty; the shared
  // table serves the others.
  if (!casillas->Diseno().BotonesEnCatalogo) lista = QList<TBotonPagina200>(std::begin(kBotones), std::end(kBotones));
  for (const TBotonPagina200& b : lista) {
    // The shared table covers more than one year's pages, so a button for a page this year lacks
    // is passed over instead of indexing beyond the panels.
    if (b.Pagina < 1 || b.Pagina > paginas) continue;
    auto* boton = new QToolButton(TableroPagina[b.Pagina]);
    boton->setObjectName(b.Nombre);
    boton->setText(QStringLiteral("?"));
    const QString funcion = FuncionBoton(b.OpcionDe(estado.TipodePlan));
    boton->setToolTip(funcion);
    boton->setAccessibleName(funcion);
    boton->setGeometry(8 + botones[b.Pagina]++ * 30, 30, 26, 24);
    // The option is worked out at each click, because TipodePlan can change once a return is read.
    // BotonBalance, for instance, carries the options 80 and 105.
    connect(boton, &QToolButton::clicked, this, [this, b] { AbrirOpcion(b.OpcionDe(estado.TipodePlan)); });
  }
  for (int i = 0; i < casillas->Cantidad(); ++i) {
    const TDefinicionCasilla200& d = casillas->Definicion(i);
    // A page number out of range goes to the nearest panel, so the box still gets a widget and the
    // indexes of cajas stay in step.
    const int panel = std::clamp(d.Pagina, 0, paginas);
    QWidget* pagina = TableroPagina[panel];
    QRect r = d.Rectangulo;
    // A null rectangle means the catalogue gives no position, and the box takes the next free cell
    // of the grid.
    if (r.isNull()) {
      // A shown name takes a row of its own, its box running to the row's
      // end: a company's name is longer than one column's box.
      const bool nombre = d.Clase == TClaseCasilla200::Etiqueta &&
                          (d.Nombre == QLatin1String("Nombre") || d.Nombre == QLatin1String("NombreA"));
      // A name starts on a fresh row. With 4 cells used, 4 % 3 is 1, so 2 are skipped and it
      // starts at cell 6, the first of the third row; it then takes 3, and the next box goes to
      // cell 9.
      if (nombre && libres[panel] % kColumnas != 0) libres[panel] += kColumnas - libres[panel] % kColumnas;
      const int n = libres[panel];
      libres[panel] += nombre ? kColumnas : 1;
      // Cell 4, for example, is column 1 of row 1: x = 8 + 250 = 258 and y = 60 + 22 = 82.
      const int x = 8 + (n % kColumnas) * kAnchoColumna, y = kArribaRejilla + (n / kColumnas) * kAltoFila;
      // A caption longer than its column is cut with an ellipsis and shown
      // whole as the tooltip.
      const QString texto = RotuloCasilla200(d);
      auto* rotulo = new QLabel(pagina);
      rotulo->setObjectName(QStringLiteral("Rotulo") + d.Nombre);
      rotulo->setGeometry(x, y + 2, kAnchoRotulo, kAltoFila - 4);
      const QString corto = rotulo->fontMetrics().elidedText(texto, Qt::ElideRight, kAnchoRotulo);
      rotulo->setText(corto);
      if (corto != texto) rotulo->setToolTip(texto);
      // A name's box is 2 * 250 + 128 = 628 wide. From x = 122 it ends at 750, level with the
      // boxes of the third column.
      r = QRect(x + kAnchoRotulo + 4, y, nombre ? (kColumnas - 1) * kAnchoColumna + kAnchoCaja : kAnchoCaja,
                kAltoFila - 2);
      // A panel grows when its rows run past the bottom. Rows 0 to 44 fit in 1065 pixels; row 45
      // starts at y = 1050 and stretches the panel to 1080.
      if (y + kAltoFila + 8 > pagina->height()) pagina->resize(kAnchoPagina, y + kAltoFila + 8);
    }
    QWidget* w = nullptr;
    if (d.Clase == TClaseCasilla200::Etiqueta) {
      auto* l = new QLabel(pagina);
      QFont f = l->font();
      f.setBold(true);
      f.setPointSize(8);
      l->setFont(f);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setText(casillas->ValorEn(i).toString());
      w = l;
    } else {
      PropiedadesEntrada p{.Name = d.Nombre, .Left = r.left(), .Top = r.top(), .Titulo = QString(), .TituloEsp = 0,
                           .EdicionWidth = r.width()};
      if (d.Clase == TClaseCasilla200::Marca) {
        p.TipoEntrada = TeCheck;
      } else {
        // The type is converted by its number, so TTipoEntrada200 and TEntradaTipo must keep their
        // values in the same order. A type inserted in one of them alone would give boxes the
        // wrong kind of entry.
        p.Tipo = static_cast<TEntradaTipo>(static_cast<int>(d.Tipo));
        // A catalogue length of 0 means none was given: amounts then take 15 characters and the
        // other types 12.
        p.LongitudEdit = d.Longitud > 0 ? d.Longitud : (d.Tipo == TTipoEntrada200::Importe ? 15 : 12);
      }
      auto* e = new TEntrada(this, pagina, p);
      e->OnSalidaconCambio = [this, i](QObject*) { SalidaCasilla(i); };
      // A check box also answers OnChange, so its mark is stored as soon as it is changed and not
      // just when the focus leaves it.
      if (d.Clase == TClaseCasilla200::Marca) e->OnChange = [this, i](QObject*) { SalidaCasilla(i); };
      w = e;
    }
    w->setObjectName(d.Nombre);
    // An entry already took its place from Left, Top and EdicionWidth; a label has no such
    // properties and is placed here.
    if (d.Clase == TClaseCasilla200::Etiqueta) w->setGeometry(r);
    // A box placed by the catalogue may bring its caption, which stands
    // before it on the same line.
    if (!d.Rectangulo.isNull() && !d.Titulo.isEmpty()) {
      auto* titulo = new QLabel(d.Titulo, pagina);
      titulo->setObjectName(QStringLiteral("Titulo") + d.Nombre);
      titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      titulo->setGeometry(std::max(0, r.left() - kAnchoTitulo - 4), r.top(), kAnchoTitulo, r.height());
      titulo->setBuddy(w);
    }
    // Boxes the catalogue places can also lie below the panel's bottom edge; the panel is
    // stretched to leave 8 pixels under them.
    if (r.bottom() + 8 > pagina->height()) pagina->resize(kAnchoPagina, r.bottom() + 8);
    cajas << w;
  }
}

// Gives null for a name the catalogue does not have and for a box whose widget is not made yet, so
// callers have to test the result.
QWidget* TFDeclaracion200::Casilla(const QString& Nombre) const {
  const int i = casillas->Diseno().Indice(Nombre);
  return i < 0 || i >= cajas.size() ? nullptr : cajas[i];
}

// Copies a value from casillas to its widget. While SalidaCasilla is storing what the user typed,
// mirando is set and nothing is copied, so the entry being left is not overwritten by its own
// value.
void TFDeclaracion200::CasillaCambiada(int i) {
  if (mirando || i >= cajas.size()) return;
  if (auto* l = qobject_cast<QLabel*>(cajas[i])) {
    l->setText(casillas->ValorEn(i).toString());
  } else if (auto* e = qobject_cast<TEntrada*>(cajas[i])) {
    const QVariant v = casillas->ValorEn(i);
    // A zero held as a double is shown as an empty box. Other values, such as a text "0", are
    // shown as they are.
    e->setValor(v.typeId() == QMetaType::Double && v.toDouble() == 0 ? QVariant() : v);
  }
}

// Takes a value from the widget into casillas and then lets the box's handler react. Labels and
// unknown indexes give no TEntrada and are ignored.
void TFDeclaracion200::SalidaCasilla(int i) {
  auto* e = qobject_cast<TEntrada*>(cajas.value(i));
  if (!e) return;
  {
    mirando = true;
    casillas->PonerValorEn(i, e->Valor());
    mirando = false;
  }
  const TDefinicionCasilla200& d = casillas->Definicion(i);
  // Runs with mirando already false, so the boxes this handler recalculates do reach the screen
  // through CasillaCambiada.
  EjecutarManejador(d);
  // A typed box is a change to keep, whatever its handler does, on the
  // pre-calculation page as well; the bar keeps no record of its own, so
  // the return's flag alone asks on closing.
  estado.ModeloModificado = true;
  Barra1->setHayModificacion(false);
}

// A year's own handler takes the place of the general one entirely; the two are not chained. Boxes
// without a handler stop at the first test.
void TFDeclaracion200::EjecutarManejador(const TDefinicionCasilla200& d) {
  if (d.Manejador.isEmpty()) return;
  if (PartesAno.Manejador)
    PartesAno.Manejador(d);
  else
    EjecutarManejador200(*contexto, d);
}

// Opens the return on page 1 with the first period of its year. The page is set before the period
// is read, because PeriodoSalidaconCambio looks at estado.Pagina to choose the file.
void TFDeclaracion200::PrimeraVez() {
  if (NoGraficos) {
    Cerrar();
    return;
  }
  NumeroPagina->setValor(1);
  estado.Pagina = 1;
  MostrarPagina(1);
  LimpiarCasillas(false);
  QString primero;
  {
    // The query lives inside these braces, so it is gone before any message is shown or the return
    // is read. A query that did not open tests false, and the loop then ends at once with primero
    // empty.
    const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,INI"), 0));
    // INI is a date written as a number, year first: 20130101 / 10000 gives 2013. The records come
    // in order of COD, so the lowest code that starts in the year is the one taken.
    for (c ? c->First() : void(); c && !c->Eof(); c->Next())
      if (c->FieldByName(QStringLiteral("INI"))->AsInteger() / 10000 == estado.Ejercicio) {
        primero = c->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
        break;
      }
  }
  if (primero.isEmpty()) {
    // Years without CierraSinPeriodo stay open with the focus on the period, for the user to enter
    // one; the others warn and close.
    if (!casillas->Diseno().Reglas.CierraSinPeriodo) {
      Periodo->Foco();
      return;
    }
    MensajeAviso(QStringLiteral("No existe ningún periodo contable correspondiente al ejercicio %1").arg(estado.Ejercicio),
                 QString());
    Cerrar();
    return;
  }
  Periodo->setValor(primero);
  // Called directly, so that the return is read now and not when the user leaves the entry.
  PeriodoSalidaconCambio();
}

// The close waits for the event loop, so the method that asked for it finishes before the window
// goes. The timer is bound to this window and does nothing if the window is destroyed first.
void TFDeclaracion200::Cerrar() { QTimer::singleShot(0, this, [this] { close(); }); }

// Accepts a period and loads its return. A code that cannot be read changes nothing; a period that
// begins in another year is refused and its entry emptied, while estado keeps the previous period.
void TFDeclaracion200::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (!LeerPeriodo(codigo)) return;
  if (PeriodoActual().AnoInicial != estado.Ejercicio) {
    MensajeAviso(QStringLiteral("El periodo no corresponde al ejercicio %1").arg(estado.Ejercicio), QString());
    Periodo->setValor(QVariant());
    Periodo->Foco();
    return;
  }
  estado.Periodo = codigo;
  // The page decides the file. A return is read from 150, as complementary (2), when that file
  // holds boxes for the period, and otherwise from 140, as ordinary (1). On panel 0 the
  // pre-calculation uses 160 and the type of return is left alone.
  if (estado.Pagina != 0) {
    estado.FicheroSoc = 150;
    if (ExistenCasillasGrabadas(150, codigo)) {
      estado.Complementaria = 2;
    } else {
      estado.Complementaria = 1;
      estado.FicheroSoc = 140;
    }
    Complementaria->setValor(estado.Complementaria);
  } else {
    estado.FicheroSoc = 160;
  }
  LeerImpuesto(false);
  // Cleared after the reading, so that a return just read or calculated does not count as changed
  // by the user.
  estado.ModeloModificado = false;
  Contenedor->verticalScrollBar()->setValue(0);
}

// The choice goes into estado, the shared handler works on it, and the entry is then set from
// estado again, so the screen shows what the handler left there and not necessarily what was
// picked.
void TFDeclaracion200::ComplementariaCambio() {
  estado.Complementaria = Complementaria->Valor().toInt();
  ComplementariaSalidaconCambio(*contexto);
  Complementaria->setValor(estado.Complementaria);
}

void TFDeclaracion200::NumeroPaginaSalidaconCambio() {
  const int elegida = NumeroPagina->Valor().toInt();
  // The pre-calculation is the item after the last page: with 20 pages, item 21 stands for panel
  // 0. Without that rule in the catalogue the number is taken as a page, and MostrarPagina ignores
  // it if it is out of range.
  const bool precalculo = casillas->Diseno().Reglas.PaginaPrecalculo && elegida == paginas + 1;
  const int destino = precalculo ? 0 : elegida;
  // True when both pages belong to the return or both to the pre-calculation: the boxes are the
  // same, and it is enough to show the other panel.
  if ((destino == 0) == (estado.Pagina == 0)) {
    MostrarPagina(destino);
    return;
  }
  // Between the return and its pre-calculation the boxes are read again
  // from the other file: unsaved changes are asked about first.
  if (estado.ModeloModificado &&
      !Confirmar(QStringLiteral("Se han producido cambios en el impuesto que no han sido grabados"),
                 QStringLiteral("Confirme que desea continuar"), false)) {
    // The entry already shows the refused choice, so it is put back to the current page, with
    // panel 0 again as paginas + 1.
    NumeroPagina->setValor(estado.Pagina == 0 ? paginas + 1 : estado.Pagina);
    return;
  }
  // The page has to change first: PeriodoSalidaconCambio takes the file from estado.Pagina, and in
  // the opposite order it would read the file being left.
  MostrarPagina(destino);
  PeriodoSalidaconCambio();
}

// Hands the reading code a set of callbacks for what it needs from the window, so that code
// handles no widgets itself. The buttons are set afterwards, also when the reading failed, from
// the period that estado ends up with.
void TFDeclaracion200::LeerImpuesto(bool Directo) {
  TPantallaLectura200 pantalla;
  pantalla.MostrarC1020 = [this](bool Visible) {
    if (QWidget* c1020 = Casilla(QStringLiteral("C1020"))) c1020->setVisible(Visible);
  };
  pantalla.BotonBorrar = [this](bool Activo) {
    if (Activo)
      Barra1->ActivarIcono(2);
    else
      Barra1->DesactivarIcono(2);
  };
  pantalla.VaciarPeriodo = [this] {
    Periodo->setValor(QVariant());
    Periodo->Foco();
  };
  pantalla.FocoPeriodo = [this] { Periodo->Foco(); };
  pantalla.MostrarPagina = [this](int Pagina) { MostrarPagina(Pagina); };
  pantalla.Identificar = [this] { LeerDatosIdentificacion(*contexto); };
  pantalla.CompletarLectura = [this] { CompletarLectura(); };
  pantalla.Calcular = [this](bool Directo) { CalcularDeclaracion(Directo); };
  try {
    LeerImpuesto200(*contexto, Directo, pantalla);
  } catch (const ErrorPrograma& e) {
    // A record access that failed half way: its message, with the
    // progress window already closed; the boxes show what was read.
    MensajeAviso(e.Mensaje(), QString());
  }
  // An empty estado.Periodo means there is no return to write or print. A year without this part
  // keeps the button as the constructor left it, off.
  if (PartesAno.Fichero) {
    if (estado.Periodo.isEmpty())
      Barra1->DesactivarIcono(5);
    else
      Barra1->ActivarIcono(5);
  }
  if (PartesAno.Borrador)
    for (int b : {6, 7}) {
      // A bar without the summary keeps its button 7 off.
      if (estado.Periodo.isEmpty() || (b == 7 && !casillas->Diseno().Reglas.FuncionResumen))
        Barra1->DesactivarIcono(b);
      else
        Barra1->ActivarIcono(b);
    }
}

// Stores the boxes in the file that estado names and returns whether they were stored. On false
// the user has already seen the reason, so callers just stop.
bool TFDeclaracion200::GrabarConMensaje(const QString& Texto) {
  // A return neither read nor calculated (the calculation declined, or the
  // period's return deleted) has nothing to store: saving its blank boxes
  // would replace the calculation with the headings alone.
  if (estado.Periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("El impuesto de sociedades del ejercicio %1 no está calculado").arg(estado.Ejercicio),
                 QStringLiteral("Indique el periodo y confirme el cálculo antes de grabarlo"));
    return false;
  }
  AbrirMensajeProceso(Texto, false);
  QString error;
  const bool ok = GrabarCasillas(*casillas, estado.FicheroSoc, estado.Periodo, error);
  // The progress window closes before the result is tested, so it does not stay open behind the
  // error message.
  CerrarMensajeProceso();
  if (!ok) {
    MensajeAviso(error, QString());
    return false;
  }
  estado.ModeloModificado = false;
  return true;
}

// A year with its own way of completing the reading replaces the general step, as it can do with
// the calculation below.
void TFDeclaracion200::CompletarLectura() {
  if (PartesAno.CompletarLectura)
    PartesAno.CompletarLectura();
  else
    MostrarBancosResultado200(*casillas);
}

void TFDeclaracion200::CalcularDeclaracion(bool Directo) {
  if (PartesAno.Calcular)
    PartesAno.Calcular(Directo);
  else
    CalcularImpuesto200(*contexto, Directo);
}

// Shows one panel and keeps estado, the page entry and the scrolled height in step with it.
// Numbers outside 0 to paginas are ignored. It does not read any boxes, so crossing between the
// return and the pre-calculation needs a reading afterwards.
void TFDeclaracion200::MostrarPagina(int Pagina) {
  if (Pagina < 0 || Pagina > paginas) return;
  estado.Pagina = Pagina;
  for (int n = 0; n < TableroPagina.size(); ++n) TableroPagina[n]->setVisible(n == Pagina);
  if (QWidget* hojas = Contenedor->widget()) hojas->resize(kAnchoPagina, TableroPagina[Pagina]->height());
  Contenedor->verticalScrollBar()->setValue(0);
  if (Pagina > 0) NumeroPagina->setValor(Pagina);
  if (Pagina == 0 && casillas->Diseno().Reglas.PaginaPrecalculo) NumeroPagina->setValor(paginas + 1);
  if (Pagina == 1) Periodo->Foco();
}

void TFDeclaracion200::LimpiarCasillas(bool SoloEtiquetas) { casillas->Limpiar(SoloEtiquetas); }

void TFDeclaracion200::MoverPagina(int Funcion) {
  int pagina = estado.Pagina;
  // The pre-calculation is a single panel with no page before or after it.
  if (pagina == 0) return;
  const int salto = casillas->Diseno().Reglas.SaltoPagina9;
  // Tells whether page 9 is passed over: a rule of 1 does it for TipodePlan 1, a rule of 2 for 0
  // and 1. Moving on from 8 then goes to 10, and moving back from 10 goes to 8.
  const bool pyme = (salto == 1 && estado.TipodePlan == 1) || (salto == 2 && estado.TipodePlan < 2);
  switch (Funcion) {
    case 5: {
      if (!PartesAno.Fichero || estado.Periodo.isEmpty() || estado.Pagina == 0) break;
      if (!GrabarConMensaje(QStringLiteral("Grabando fichero del impuesto de sociedades del ejercicio"))) return;
      Barra1->ActivarIcono(2);
      // The file is written from what was just saved.
      PartesAno.Fichero(Funcion);
      break;
    }
    case 8:
    case 31:
      if (pagina <= 1) return;
      --pagina;
      if (pagina == 9 && pyme) pagina = 8;
      break;
    case 9:
    case 34:
      if (pagina >= paginas) return;
      ++pagina;
      if (pagina == 9 && pyme) pagina = 10;
      break;
    case 33:
    case 35:
      // Home and End move only in the years that have them.
      if (!casillas->Diseno().Reglas.PrimeraUltimaPagina) return;
      pagina = Funcion == 33 ? 1 : paginas;
      break;
    default: return;
  }
  // The page is changed here and not through MostrarPagina, which would scroll to the top and
  // focus the period on page 1 whatever the year's rules say.
  estado.Pagina = pagina;
  NumeroPagina->setValor(pagina);
  for (int n = 0; n < TableroPagina.size(); ++n) TableroPagina[n]->setVisible(n == pagina);
  if (QWidget* hojas = Contenedor->widget()) hojas->resize(kAnchoPagina, TableroPagina[pagina]->height());
  if (Funcion == 35 || !casillas->Diseno().Reglas.FocoAlMoverPagina) return;
  // Years whose moves never focus the period: the first page moves no
  // focus either.
  const bool alPeriodo = casillas->Diseno().Reglas.MoverFocoAlPeriodo;
  if (Funcion == 33 && !alPeriodo) return;
  if (pagina == 1) {
    if (alPeriodo) Periodo->Foco();
  } else if (Funcion != 33) {
    // A panel with none of the listed boxes gives no entry, and the focus stays where it was.
    if (auto* e = qobject_cast<TEntrada*>(Casilla(FocoPagina(casillas->Diseno(), pagina)))) e->Foco();
  }
}

// Runs the bar's functions. Those that write a file or print save the return first and stop if
// that fails, so what comes out matches what is stored. Page moves are passed on to MoverPagina.
void TFDeclaracion200::Barra1Funcion(int Funcion) {
  const bool precalculo = estado.Pagina == 0;
  switch (Funcion) {
    case 1: {
      if (!GrabarConMensaje(precalculo ? QStringLiteral("Grabando datos de precálculo")
                                       : QStringLiteral("Grabando impuesto de sociedades del ejercicio")))
        return;
      // Once something is stored there is something to delete, so button 2 comes on.
      Barra1->ActivarIcono(2);
      break;
    }
    case 2: {
      if (!Confirmar(precalculo ? QStringLiteral("¿Está seguro que desea borrar los datos de precálculo grabados?")
                                : QStringLiteral("¿Está seguro que desea borrar el Impuesto de Sociedades del ejercicio?"),
                     QString(), false))
        return;
      AbrirMensajeProceso(precalculo ? QStringLiteral("Borrando datos de precálculo")
                                     : QStringLiteral("Borrando impuesto de sociedades del ejercicio"),
                          false);
      QString error;
      // Deletes from the file now in use, 160 on the pre-calculation and 140 or 150 on the return.
      // It needs estado.Periodo, so it runs before the period is cleared.
      const bool ok = BorrarCasillas(estado.FicheroSoc, estado.Periodo, error);
      if (ok) {
        Periodo->setValor(QVariant());
        // With the period empty, GrabarConMensaje refuses to save until another period is read, so
        // the cleared boxes cannot be stored.
        estado.Periodo.clear();
        Complementaria->setValor(QVariant());
        LimpiarCasillas(false);
        if (!precalculo) MostrarPagina(1);
      }
      CerrarMensajeProceso();
      // A failed delete leaves the period, the boxes and button 2 as they were, so it can be tried
      // again.
      if (!ok) {
        MensajeAviso(error, QString());
        return;
      }
      Barra1->DesactivarIcono(2);
      estado.ModeloModificado = false;
      Periodo->Foco();
      break;
    }
    case 5: {
      if (!PartesAno.Fichero || estado.Periodo.isEmpty() || estado.Pagina == 0) break;
      // A program older than the year's file design stores and writes nothing.
      const int version = casillas->Diseno().Reglas.VersionFichero;
      // A version of 0 sets no limit. With a limit, a missing application object counts as too
      // old.
      if (version > 0 && (!ObtenerAplicacion() || ObtenerAplicacion()->VersionPrograma < version)) {
        MensajeAviso(QStringLiteral("El fichero de presentación telemática estará disponible"),
                     QStringLiteral("en la próxima versión 13.3"));
        return;
      }
      if (!GrabarConMensaje(QStringLiteral("Grabando fichero del impuesto de sociedades del ejercicio"))) return;
      Barra1->ActivarIcono(2);
      // The file is written from what was just saved.
      PartesAno.Fichero(Funcion);
      break;
    }
    case 6:
      // The listings print what was just saved: a failed store prints
      // nothing.
      if (!PartesAno.Borrador || estado.Periodo.isEmpty() || precalculo) break;
      if (!GrabarConMensaje(QStringLiteral("Grabando impuesto de sociedades del ejercicio"))) return;
      Barra1->ActivarIcono(2);
      PartesAno.Borrador();
      break;
    case 7:
      // The same conditions under which LeerImpuesto turns button 7 on. The function serves both
      // sides: on panel 0 it saves and prints the pre-calculation, elsewhere the return and its
      // summary.
      if (!PartesAno.Borrador || !casillas->Diseno().Reglas.FuncionResumen || estado.Periodo.isEmpty()) break;
      if (precalculo) {
        if (!GrabarConMensaje(QStringLiteral("Grabando datos de precálculo"))) return;
        if (PartesAno.Precalculo) PartesAno.Precalculo();
      } else {
        if (!GrabarConMensaje(QStringLiteral("Grabando impuesto de sociedades del ejercicio"))) return;
        Barra1->ActivarIcono(2);
        if (PartesAno.Resumen) PartesAno.Resumen();
      }
      break;
    case 8:
    case 31:
    case 9:
    case 34:
    case 33:
    case 35: MoverPagina(Funcion); break;
    case 27: close(); break;
    default: break;
  }
}

// Writes the year's file after a series of checks and returns true only when it was written. A
// missing folder or a blank result stops it, while an activity without a valid code just gives a
// warning and the writing goes on.
bool TFDeclaracion200::EscribirFicheroImpuesto(const TFicheroAgencia200& Fichero, bool Ofrecer) {
  // A yes opens the parameters screen on the folder; where the user's menu
  // cannot open it, the message names the setting.
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"), [] {
        if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(kPantallaParametros);
        if (!PantallaAbierta(kPantallaParametros))
          MensajeAviso(QStringLiteral("Indique la carpeta en Impuestos > Parámetros Liquidaciones"),
                       QStringLiteral("Ruta Grabación Ficheros AEAT"));
      }))
    return false;
  // A return whose result boxes are blank while its pre-calculation holds
  // a tax would be filed as a return that declares nothing.
  if (DeclaracionSinResultado200(*casillas, estado.Periodo)) {
    MensajeAviso(QStringLiteral("No se ha generado el fichero: la declaración no contiene ningún resultado y su "
                                "precálculo sí"),
                 QStringLiteral("Calcule la declaración y grábela antes de generar el fichero"));
    return false;
  }
  // An activity with no CNAE code would file page 1's code as 0: said
  // before the file is written, in the words of the deposit of accounts.
  if (SinCNAEImpuesto200(ParametrosActual())) MensajeAviso(QStringLiteral("El código CNAE de la actividad no es válido"));
  AbrirMensajeProceso(QStringLiteral("Generando fichero del impuesto"), false);
  QString linea1, linea2;
  // On a refusal the two lines come back filled with the message to show, so they are read only in
  // this branch.
  if (!Fichero.Rellenar(linea1, linea2)) {
    // A name that would leave the folder, or a list longer than the file
    // holds: nothing is written.
    CerrarMensajeProceso();
    MensajeAviso(linea1, linea2);
    return false;
  }
  const bool escrito = Fichero.Escribir();
  CerrarMensajeProceso();
  // A refused or failed file has shown its message: nothing is offered.
  if (!escrito) return false;
  // The answer does not affect the result: the file is already written, and a no still returns
  // true. With Ofrecer false nothing is asked.
  if (Ofrecer &&
      Confirmar(Fichero.Aviso(), QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
    // Only a secure address is opened, through the desktop, never a shell.
    const QString direccion =
        ObtenerUrlAEAT(estado.Ejercicio, 200, Fichero.FicheroPagina ? Fichero.FicheroPagina() : QString(), false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return true;
}

// Opens another screen from a page button and tells it which return it comes from. An annex picks
// up the year and period in TCicloAnexo::Activar and, when it saves, deletes or closes, passes
// that year to DevolverImpuesto.
void TFDeclaracion200::AbrirOpcion(int Opcion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  DatosPrincipal().AnoSOCActual = Periodo->Valor().toString().trimmed();
  TPasoPantalla paso;
  paso.AnoSOCPaso = estado.Ejercicio;
  // Both shared values must be in place before EntrarenOpcion, since the screen can be activated
  // during that call; a year still at 0 would make an annex behave as if opened from the menu.
  DatosPrincipal().AnoSOCPaso = estado.Ejercicio;
  a->EntrarenOpcion(Opcion, paso);
}
