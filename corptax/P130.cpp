/*
 * Runs the screen of company data for the corporate tax, in three pages: the entity's marks with
 * the tax rate they lead to, the holdings of file 130 and the securities of file 136. The marks
 * travel as one 64-character text between the company parameters and the check boxes. Holdings and
 * securities go through record bars keyed by a hidden line number, which NuevaLinea fills in.
 * Barra1Cuaderno carries out each change of page, whether a tab, the first display or a finished
 * save asks for it. While FCargando is set, changes the code makes to the marks do not rerun their
 * handler.
 */
#include "corptax/P130.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Alinear.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "controls/Teclas.h"
#include "controls/OrdenTabulacion.h"
#include "corptax/CabeceraAnexo.h"
#include "corptax/P130A.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The position in this list is the page number used throughout: the notebook, the tab strip and
// the bounds check of Barra1Cuaderno all take it from here. The list of object names in the
// constructor is read with the same index, so both lists must keep the same length.
const QStringList kPaginas = {QStringLiteral("Características"), QStringLiteral("Participaciones"),
                              QStringLiteral("Valores")};

// Numero does double duty: it is the index of the box in Caracteristica and, less one, its
// position in the saved text. Renumbering an entry would therefore make texts already saved light
// another box. Titulo is read as UTF-8.
struct TCasilla {
  int Numero;
  const char* Titulo;
};

// The boxes of each group, in the order they are shown.
const TCasilla kTipoEntidad[] = {
    {1, "(001) Entidad sin ánimo de lucro Ley 49/2002"}, {2, "(002) Entidad parcialmente exenta"},
    {3, "(003) Sociedad de inversión de capital variable"}, {4, "(004) Sociedad de inversión inmobiliaria"},
    {5, "(005) Comunidades titulares de montes vecinales"}, {11, "(011) Entidad de tenencia de valores extranjeros"},
    {13, "(013) Agrupación de interés económico española"}, {14, "(014) Agrupación europea de interés económico"},
    {17, "(017) Cooperativa protegida"}, {18, "(018) Cooperativa especialmente protegida"},
    {19, "(019) Resto cooperativas"}, {21, "(021) Establecimiento permanente"}, {23, "(023) Gran empresa"},
    {24, "(024) Entidad de crédito"}, {25, "(025) Entidad aseguradora"}, {31, "(031) Entidades de capital riesgo"},
    {32, "(032) Sociedades desarrollo industrial"}, {48, "(048) Fondo de pensiones R.D.L. 1/2002"},
    {60, "(060) Fondo o activos titulación"}};
// The number of entries sets the height of the group, and the rate box is placed under this one:
// 13 entries give 30 + 13 * 21 = 303 pixels, so the rate starts at 40 + 303 + 8 = 351.
const TCasilla kRegimenes[] = {
    {6, "(006) Incentivos empresa de reducida dimensión"}, {15, "(015) Entidad ZEC"},
    {22, "(022) Régimen entidades navieras"}, {28, "(028) Tributación conjunta Estado/Diput. Forales"},
    {47, "(047) Entidades sometidas a la normativa foral"}, {49, "(049) Regímenes especiales de normativa foral"},
    {29, "(029) Régimen especial Canarias"}, {33, "(033) Régimen especial minería"},
    {34, "(034) Régimen especial hidrocarburos"}, {38, "(038) Entidad dedicada arrend. viviendas"},
    {46, "(046) Entidad en régimen de atr. rentas"}, {12, "(012) SOCIMI"}, {20, "(020) Otros regímenes especiales"}};
// A number may stand in just one of the three lists, since a second box with the same number would
// replace the first one's pointer in Caracteristica.
const TCasilla kOtras[] = {
    {43, "(043) Obligación información 15 R.I.S."}, {44, "(044) Obligación información 45 R.I.S."},
    {45, "(045) Inversiones anticipadas - Canarias"}, {16, "(016) Opción art. 51.2.b) L.I.S."},
    {26, "(026) Entidad inactiva"}, {30, "(030) Transmisión elementos patrimoniales"},
    {35, "(035) Opción art. 43.1 R.I.S."}, {56, "(056) Tipo gravamen reducido creación empleo"},
    {7, "(007) Inclusión en base imp. rentas positivas"}, {8, "(008) Opción art. 107.6 L.I.S."},
    {9, "(009) Sociedad dominante de grupo fiscal"}, {10, "(010) Sociedad dependiente de grupo fiscal"},
    {59, "(059) Revalorización de activos Ley 16/2012"}, {62, "(062) Operaciones de aportación activos"},
    {63, "(063) Tipo gravamen reducido nueva creación"}, {64, "(059) Opción art. 44.2 L.I.S."},
    {37, "(037) Opción art. 43.3 R.I.S."}, {39, "(039) Entidad que forma parte g.mercantil"}};

// The boxes whose change recomputes the rate.
const int kMarcas[] = {1, 2, 3, 4, 5, 6, 17, 18, 34, 48, 56, 63, 64};

// The bar of the characteristics has no file behind it, so it gets its own button text here
// instead of the record buttons the other two bars share.
QStringList BotonesCaracteristicas() {
  return DescripcionBotones(QStringList(4), {QStringLiteral("Diskette*Grabar características")});
}

// A mark is the text "*" once trimmed; other text counts as unmarked. A null entry gives false,
// which lets the loops over 1 to 64 pass through the numbers that have no box.
bool Marcada(const TEntrada* e) { return e && e->Text().trimmed() == QLatin1String("*"); }

}  // namespace

// Tells whether a number from 1 to 64 has a box. The 14 numbers refused in the switch are exactly
// those absent from the three lists above, which hold the other 50, so a box added to or taken
// from a list needs the same change here.
bool ExisteCaracteristica(int n) {
  if (n < 1 || n > 64) return false;
  switch (n) {
    case 27: case 36: case 40: case 41: case 42: case 50: case 51: case 52: case 53: case 54: case 55: case 57:
    case 58: case 61:
      return false;
    default: return true;
  }
}

// Finds the rate by asking for the marks in order of precedence, and the first that answers
// decides. With 1 and 6 both marked the result is "10%", and with 6 and 63 it is "15/20%". Moving
// a line changes the rate of entities with several marks. It depends only on the callback, not on
// the widgets, and the result is text to show, not a number to calculate with.
QString TipoGravamenCaracteristicas(const std::function<bool(int)>& m) {
  if (m(1)) return QStringLiteral("10%");
  if (m(2) || m(5)) return QStringLiteral("25%");
  if (m(3) || m(4)) return QStringLiteral("1%");
  if (m(34)) return QStringLiteral("35%");
  if (m(17) || m(18)) return QStringLiteral("20%");
  // Mark 48 leaves the rate blank instead of falling through to the general one. Its place
  // matters: together with 63 the rate stays empty, but together with 17 the line above has
  // already answered "20%".
  if (m(48)) return QString();
  if (m(63)) return QStringLiteral("15/20%");
  if (m(56)) return QStringLiteral("20/25%");
  if (m(6)) return QStringLiteral("25/30%");
  // The general rate, reached when none of the marks asked for above is set, so a company without
  // marks shows 30%.
  return QStringLiteral("30%");
}

// Builds the screen in stages that depend on each other: the bars first, with only a name, then
// the entries, each tied to its bar by the number in .Barra, and last the file, grid and key of
// the bars, which need those widgets to exist.
TF130::TF130(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F130"));
  setWindowTitle(QStringLiteral("Datos Impuesto de Sociedades"));
  // FormCreate: height 580.
  resize(1136, 580);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->move(8, 4);

  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  // The notebook's own tabs are hidden because the strip built below takes their place; its clicks
  // go through ClickenPestana, so that changing page also prepares the line and the focus.
  Cuaderno->tabBar()->hide();
  Cuaderno->setGeometry(4, 74, 1128, 502);
  QList<QWidget*> paginas;
  const QStringList nombres = {QStringLiteral("PaginaCaracteristicas"), QStringLiteral("PaginaParticipaciones"),
                               QStringLiteral("PaginaValores")};
  for (int i = 0; i < kPaginas.size(); ++i) {
    auto* p = new QWidget;
    p->setObjectName(nombres.at(i));
    Cuaderno->addTab(p, kPaginas.at(i));
    paginas << p;
  }
  auto* tiras = new QWidget(this);
  tiras->setObjectName(QStringLiteral("PanelPestanas"));
  tiras->setGeometry(8, 48, 1120, 24);
  CrearPestanas(tiras, kPaginas, 140, [this](int n) { ClickenPestana(n); }, PestanasON, PestanasOFF);

  // Page 0: the characteristics.
  QWidget* caracteristicas = paginas.at(0);
  Barra2 = new TBarra(this, caracteristicas, {.Name = QStringLiteral("Barra2")});
  // Builds a group of check boxes from one of the lists, one every 21 pixels, and files each entry
  // under its own number, not under its place in the list. It returns the group so that the rate
  // can be placed beneath the middle one.
  const auto grupo = [this, caracteristicas](const QString& titulo, int izquierda, const TCasilla* casillas,
                                             int cuantas) {
    auto* g = new QGroupBox(titulo, caracteristicas);
    g->setGeometry(izquierda, 40, 370, 30 + cuantas * 21);
    for (int i = 0; i < cuantas; ++i) {
      const TCasilla& c = casillas[i];
      Caracteristica[c.Numero] =
          new TEntrada(this, g,
                       {.Name = QStringLiteral("Caracteristica%1").arg(c.Numero), .Left = 6, .Top = 18 + i * 21,
                        .Barra = 2, .TipoEntrada = TeCheck, .Titulo = QString::fromUtf8(c.Titulo), .TituloEsp = 335});
    }
    return g;
  };
  grupo(QStringLiteral("Tipo de entidad"), 4, kTipoEntidad, std::size(kTipoEntidad));
  QGroupBox* regimenes = grupo(QStringLiteral("Regímenes aplicables"), 378, kRegimenes, std::size(kRegimenes));
  grupo(QStringLiteral("Otras caraterísticas"), 752, kOtras, std::size(kOtras));
  auto* gravamen = new QGroupBox(QStringLiteral("Tipo de gravamen"), caracteristicas);
  gravamen->setGeometry(378, regimenes->y() + regimenes->height() + 8, 370, 50);
  // Shows the result of CalcularTipoGravamen. It is disabled and marked NoGrabar because the rate
  // follows from the marks and is worked out again each time the screen loads them.
  Tipo = new TEntrada(this, gravamen,
                      {.Name = QStringLiteral("Tipo"), .Left = 6, .Top = 18, .Barra = 2, .LongitudEdit = 10,
                       .Titulo = QStringLiteral("Tipo"), .TituloEsp = 60, .EdicionWidth = 80, .NoGrabar = true,
                       .Enabled = false});

  // Page 1: holdings, file 130.
  QWidget* participaciones = paginas.at(1);
  auto* barraParticipaciones = new QWidget(participaciones);
  barraParticipaciones->setGeometry(0, 0, 940, 40);
  // Out of the screen's top row: the bar takes its panel's width, no longer
  // the screen's.
  EstablecerAlign(Barra1, alNone);
  Barra1->setParent(barraParticipaciones);
  Barra1->setGeometry(0, 0, barraParticipaciones->width(), Barra1->height());
  TablaParticipaciones = new TTabla(this, participaciones,
                                    {.Name = QStringLiteral("TablaParticipaciones"), .Left = 4, .Top = 40,
                                     .Width = 936, .Lineas = 5});
  TablaParticipaciones->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                                    {QStringLiteral("NOM"), QStringLiteral("Nombre o razón social"), 280, Qt::AlignLeft},
                                    {QStringLiteral("PRO"), QStringLiteral("Provincia"), 70, Qt::AlignLeft},
                                    {QStringLiteral("POR"), QStringLiteral("%"), 60, Qt::AlignRight},
                                    {QStringLiteral("NOMIN"), QStringLiteral("Valor nominal"), 120, Qt::AlignRight},
                                    {QStringLiteral("VALLIB"), QStringLiteral("Valor en libros"), 120, Qt::AlignRight},
                                    {QStringLiteral("INGDIV"), QStringLiteral("Ing. dividendos"), 120, Qt::AlignRight}});
  // Pages 1 and 2 share this helper and the one for dates, hence the parent and the bar number
  // among the parameters: 1 ties the entry to the holdings, 3 to the securities.
  const auto importe = [this](QWidget* Padre, const QString& nombre, const char* campo, const QString& titulo,
                              int izquierda, int arriba, int espacio, int barra) {
    return new TEntrada(this, Padre,
                        {.Name = nombre, .Left = izquierda, .Top = arriba, .Barra = barra,
                         .Field = QLatin1String(campo), .Tipo = Importe, .Titulo = titulo, .TituloEsp = espacio,
                         .EdicionWidth = 110});
  };
  const auto fecha = [this](QWidget* Padre, const QString& nombre, const char* campo, const QString& titulo,
                            int izquierda, int arriba, int espacio, int barra) {
    return new TEntrada(this, Padre,
                        {.Name = nombre, .Left = izquierda, .Top = arriba, .Barra = barra,
                         .Field = QLatin1String(campo), .Tipo = Fecha, .Titulo = titulo, .TituloEsp = espacio,
                         .EdicionWidth = 80});
  };
  // The key of the record within the holdings. It is never shown, so the user cannot type it:
  // NuevaLinea supplies the number for a new record.
  Linea = new TEntrada(this, participaciones,
                       {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .LongitudEdit = 3, .Visible = false});
  NIF = new TEntrada(this, participaciones,
                     {.Name = QStringLiteral("NIF"), .Left = 4, .Top = 170, .Barra = 1, .Field = QStringLiteral("NIF"),
                      .LongitudEdit = 14, .Mayusculas = true, .Obligatorio = true, .Titulo = QStringLiteral("N.I.F."),
                      .TituloEsp = 190, .EdicionWidth = 120});
  Nombre = new TEntrada(this, participaciones,
                        {.Name = QStringLiteral("Nombre"), .Left = 4, .Top = 196, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Mayusculas = true,
                         .Obligatorio = true, .Titulo = QStringLiteral("Nombre o razón social"), .TituloEsp = 190,
                         .EdicionWidth = 300});
  Provincia = new TEntradaConsulta(
      this, participaciones,
      {.Name = QStringLiteral("Provincia"), .Left = 4, .Top = 222, .Barra = 1, .Field = QStringLiteral("PRO"),
       .FicheroSalida = 920, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(50/Código),NOM(300/Provincia o país)"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 5)}, .NoExiste = true, .Mayusculas = true,
       .LongitudEdit = 2, .Titulo = QStringLiteral("Provincia / País"), .TituloEsp = 190, .WidthEntrada = 40,
       .WidthSalida = 220});
  Adquisicion = fecha(participaciones, QStringLiteral("Adquisicion"), "FECADQ", QStringLiteral("Fecha adquisición"),
                      4, 248, 190, 1);
  Venta = fecha(participaciones, QStringLiteral("Venta"), "FECVEN", QStringLiteral("Fecha venta"), 300, 248, 80, 1);
  Participacion = importe(participaciones, QStringLiteral("Participacion"), "POR", QStringLiteral("% Participación"),
                          4, 274, 190, 1);
  Nominal = importe(participaciones, QStringLiteral("Nominal"), "NOMIN", QStringLiteral("Valor nominal"), 4, 300,
                    190, 1);
  Entrada1 = importe(participaciones, QStringLiteral("Entrada1"), "VALLIB", QStringLiteral("Valor en libros"), 4,
                     326, 190, 1);
  Entrada2 = importe(participaciones, QStringLiteral("Entrada2"), "INGDIV", QStringLiteral("Ingresos dividendos"), 4,
                     352, 190, 1);
  Entrada9 = importe(participaciones, QStringLiteral("Entrada9"), "CAP", QStringLiteral("Capital"), 4, 378, 190, 1);
  Entrada10 = importe(participaciones, QStringLiteral("Entrada10"), "RESER", QStringLiteral("Reservas"), 4, 404, 190, 1);
  Entrada11 = importe(participaciones, QStringLiteral("Entrada11"), "OTR",
                      QStringLiteral("Otras partidas patrimonio neto"), 4, 430, 190, 1);
  Entrada12 = importe(participaciones, QStringLiteral("Entrada12"), "RESUL", QStringLiteral("Resultado último ejercicio"),
                      4, 456, 190, 1);
  auto* correcciones = new QGroupBox(QStringLiteral("Correcciones valorativas por deterioro"), participaciones);
  correcciones->setGeometry(520, 166, 440, 150);
  CorreccionA = importe(correcciones, QStringLiteral("CorreccionA"), "CORA",
                        QStringLiteral("a) Corrección en pérdidas y ganancias"), 6, 20, 280, 1);
  CorreccionB = importe(correcciones, QStringLiteral("CorreccionB"), "CORB",
                        QStringLiteral("b) Corrección art. 12.3 L.I.S."), 6, 46, 280, 1);
  CorreccionC = importe(correcciones, QStringLiteral("CorreccionC"), "CORC",
                        QStringLiteral("c) Efecto en la base imponible"), 6, 72, 280, 1);
  // Not open to typing: SalidasCorreccion fills it from a) and b).
  CorreccionC->setEnabled(false);
  CorreccionD = importe(correcciones, QStringLiteral("CorreccionD"), "CORD",
                        QStringLiteral("d) Correcciones art. 12.3 pendientes"), 6, 98, 280, 1);
  const char* const casillas[] = {"PER07", "PER08", "COR1", "COR2", "COR3", "COR4"};
  // Six fields of the holdings record that have no place on this page. They are hidden entries of
  // bar 1, and BotonGrafico1Click hands their values to the screen that shows them. The array
  // counts from 0 and the entries from 1, so Casilla[1] takes the first name.
  for (int i = 1; i <= 6; ++i) {
    Casilla[i] = importe(participaciones, QStringLiteral("Casilla%1").arg(i), casillas[i - 1], QString(), 0, 0, 0, 1);
    Casilla[i]->hide();
  }
  BotonGrafico1 = new QPushButton(QStringLiteral("Datos ejercicios anteriores"), participaciones);
  BotonGrafico1->setObjectName(QStringLiteral("BotonGrafico1"));
  BotonGrafico1->setGeometry(520, 326, 220, 26);
  BotonGrafico1->setAutoDefault(false);
  BotonGrafico1->setFocusPolicy(Qt::NoFocus);
  QObject::connect(BotonGrafico1, &QPushButton::clicked, this, [this] { BotonGrafico1Click(); });

  // Page 2: securities, file 136.
  QWidget* valores = paginas.at(2);
  Barra3 = new TBarra(this, valores, {.Name = QStringLiteral("Barra3")});
  TablaValores = new TTabla(this, valores,
                            {.Name = QStringLiteral("TablaValores"), .Left = 4, .Top = 40, .Width = 936, .Lineas = 8});
  TablaValores->setColumns({{QStringLiteral("TIP"), QStringLiteral("Tipo de valores"), 120, Qt::AlignLeft},
                            {QStringLiteral("ENT"), QStringLiteral("Entidad participada"), 360, Qt::AlignLeft},
                            {QStringLiteral("VALOR"), QStringLiteral("Valor"), 130, Qt::AlignRight},
                            {QStringLiteral("POR"), QStringLiteral("Porcentaje"), 100, Qt::AlignRight}});
  // Plays the same part for the securities as Linea for the holdings: a hidden key numbered by
  // NuevaLinea.
  LineaValores = new TEntrada(this, valores,
                              {.Name = QStringLiteral("LineaValores"), .Barra = 3, .Field = QStringLiteral("LIN"),
                               .Tipo = Entero, .LongitudEdit = 3, .Visible = false});
  TipoValores = new TEntrada(this, valores,
                             {.Name = QStringLiteral("TipoValores"), .Left = 4, .Top = 230, .Barra = 3,
                              .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIP"), .Tipo = Entero,
                              .Obligatorio = true, .TabladeOpciones = 56,
                              .Titulo = QStringLiteral("Tipo de valores"), .TituloEsp = 290, .ComboWidth = 250});
  Entidad = new TEntrada(this, valores,
                         {.Name = QStringLiteral("Entidad"), .Left = 4, .Top = 256, .Barra = 3,
                          .Field = QStringLiteral("ENT"), .LongitudEdit = 40, .Mayusculas = true,
                          .Obligatorio = true, .Titulo = QStringLiteral("Entidad participada o emisora de los valores"),
                          .TituloEsp = 290, .EdicionWidth = 300});
  Porcentaje = importe(valores, QStringLiteral("Porcentaje"), "POR", QStringLiteral("Porcentaje"), 4, 282, 290, 3);
  Valor = importe(valores, QStringLiteral("Valor"), "VALOR", QStringLiteral("Valor de adquisición"), 4, 308, 290, 3);
  AdquisicionValores = fecha(valores, QStringLiteral("AdquisicionValores"), "FECAD",
                             QStringLiteral("Fecha adquisición"), 4, 334, 290, 3);
  VentaValores = fecha(valores, QStringLiteral("VentaValores"), "FECVE", QStringLiteral("Fecha venta"), 4, 360, 290, 3);
  Pais = CampoPais(this, valores,
                   {.Name = QStringLiteral("Pais"), .Left = 4, .Top = 386, .Barra = 3, .Field = QStringLiteral("PAIS"),
                    .NoExiste = true, .Titulo = QStringLiteral("Paraiso fiscal"), .TituloEsp = 290,
                    .WidthEntrada = 40, .WidthSalida = 220});

  // Only now do the grid, the key entry and the entry that takes the focus exist, so the bars
  // receive them here and not when they were created.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 130,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar registro"), QStringLiteral("Borrar registro"),
                                                   QStringLiteral("Insertar Nuevo Registro")),
                   .Grid = TablaParticipaciones,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = NIF,
                   .Construir = true});
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"), .Botones = BotonesCaracteristicas(), .Construir = true});
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Fichero = 136,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar registro"), QStringLiteral("Borrar registro"),
                                                   QStringLiteral("Insertar Nuevo Registro")),
                   .Grid = TablaValores,
                   .CampoClavePrimera = LineaValores,
                   .CampoFoco = TipoValores,
                   .Construir = true});
  Barra2->OnFuncion = [this](QObject*, int f) { Barra2Funcion(f); };
  // Makes the handler that follows a save or a deletion: it returns to the page of the record and
  // then starts a new line, leaving the entries ready for the next record. The page number is
  // captured by value because the handler runs long after the constructor has ended.
  const auto despues = [this](int Pagina) {
    return [this, Pagina](QObject*) {
      Barra1Cuaderno(Pagina);
      if (Pagina == 1)
        NuevaLinea(Barra1, Linea);
      else
        NuevaLinea(Barra3, LineaValores);
    };
  };
  Barra1->OnDespuesdeGrabar = despues(1);
  Barra1->OnDespuesdeBorrar = despues(1);
  Barra3->OnDespuesdeGrabar = despues(2);
  Barra3->OnDespuesdeBorrar = despues(2);
  for (int n : kMarcas)
    if (TEntrada* c = Caracteristica[n]) c->OnChange = [this](QObject*) { SalidaMarcas(); };
  // The checks hang on leaving the field after a change, not on each keystroke, so a percentage
  // half typed is not judged.
  Participacion->OnSalidaconCambio = [this](QObject*) { ParticipacionSalidaconCambio(); };
  CorreccionA->OnSalidaconCambio = [this](QObject*) { SalidasCorreccion(); };
  CorreccionB->OnSalidaconCambio = [this](QObject*) { SalidasCorreccion(); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // The keys reach the holdings bar; on the characteristics page F1 saves
  // the characteristics, on the securities page the keys of a record are
  // the securities bar's.
  const TKeyEvent teclasBarra1 = OnKeyDown;
  // Wraps the handler that was in place after Loaded(), which is why the copy is taken there:
  // taken earlier, it could miss what the loading sets. Keys that no branch below takes still go
  // to it.
  OnKeyDown = [this, teclasBarra1](QObject* Sender, quint16& Key, TShiftState Shift) {
    const int pagina = Cuaderno->currentIndex();
    // Turns F1, F2 and F3 without modifiers into functions 1, 2 and 3. Any other key gives 0, as
    // does Shift+F1, and goes on to the earlier handler.
    const int funcion = Shift == 0 && Key >= VK::F1 && Key <= VK::F1 + 2 ? Key - VK::F1 + 1 : 0;
    QPointer<TF130> yo(this);
    // A save takes the field being typed: the focus goes to the page's
    // first field, so that the exit of the one left runs first.
    if (funcion == 1 && (pagina == 1 || pagina == 2)) {
      TEntrada* primero = pagina == 1 ? NIF : TipoValores;
      QWidget* foco = QApplication::focusWidget();
      // A focus already inside the first field, for instance in its inner edit, is left alone, and
      // a disabled field is not asked to take it.
      if (primero->isEnabled() && !(foco && primero->isAncestorOf(foco))) primero->Foco();
      // Leaving a field runs its exit handler, which may show a message and let the screen be
      // destroyed meanwhile; the guarded pointer is then null and no member may be touched.
      if (!yo) return;
    }
    if (pagina == 0 && funcion != 0) {
      // Clearing the key marks it as used, so that it is not handled again further on. F2 and F3
      // are swallowed too, although Barra2Funcion acts only on 1.
      Key = 0;
      Barra2Funcion(funcion);
      return;
    }
    if (pagina == 2 && funcion != 0) {
      Barra3->SetOnTeclado(Sender, Key, Shift);
      if (yo && funcion == 3) NuevaLinea(Barra3, LineaValores);
      return;
    }
    if (teclasBarra1) teclasBarra1(Sender, Key, Shift);
    if (yo && pagina == 1 && funcion == 3) NuevaLinea(Barra1, Linea);
  };
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TF130::PrimeraVez() {
  const QString texto = ParametrosActual().CaracteristicasSociedades;
  // The handler of the marks is held off while the boxes are filled one by one, since the rate of
  // a half-loaded set means nothing; it is calculated once afterwards. A saved text shorter than
  // 64 characters, or empty, is accepted: mid() past its end gives an empty string, which leaves
  // the box unmarked.
  FCargando = true;
  for (int n = 1; n <= 64; ++n)
    if (TEntrada* c = Caracteristica[n]) c->setText(texto.mid(n - 1, 1) == QLatin1String("*") ? QStringLiteral("*") : QString());
  FCargando = false;
  CalcularTipoGravamen();
  Barra1Cuaderno(0);
}

// Builds the text that PrimeraVez reads back: always 64 characters, with mark n at position n - 1.
// Marks 1 and 6 alone give "*----*" and 58 more dashes. Numbers without a box write a dash, which
// keeps the later ones in their place.
QString TF130::TextoCaracteristicas() const {
  QString t;
  for (int n = 1; n <= 64; ++n) t += Marcada(Caracteristica[n]) ? QLatin1Char('*') : QLatin1Char('-');
  return t;
}

void TF130::CalcularTipoGravamen() {
  Tipo->setText(TipoGravamenCaracteristicas([this](int n) { return Marcada(Caracteristica[n]); }));
}

// Runs when one of the boxes in kMarcas changes. It returns at once while the code itself is
// setting marks or bar 1 is reading a record.
void TF130::SalidaMarcas() {
  if (FCargando || Barra1->EstaLeyendo()) return;
  if (Marcada(Caracteristica[6]) &&
      (Marcada(Caracteristica[12]) || Marcada(Caracteristica[38]) || Marcada(Caracteristica[48]))) {
    // Mark 6 prevails over 12, 38 and 48. With 6 set, ticking 48 clears 48 again, and if no mark
    // of higher precedence is set the rate reads "25/30%". The flag keeps the clearing of 48,
    // which has this same handler, from entering here a second time.
    FCargando = true;
    for (int n : {12, 38, 48}) Caracteristica[n]->setText(QString());
    FCargando = false;
  }
  CalcularTipoGravamen();
}

// Saves the marks, both from the bar's button and from F1 on the first page; other functions do
// nothing.
void TF130::Barra2Funcion(int Funcion) {
  if (Funcion != 1) return;
  const QString texto = TextoCaracteristicas();
  try {
    InsertarYModificarRegistro(12, QStringLiteral("12"), QStringLiteral("PERCON"), texto);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  // The parameters in memory change only after the record has been written. When the write fails
  // with an ErrorPrograma, the message is shown and they keep the earlier text, in step with what
  // is stored.
  ParametrosActual().CaracteristicasSociedades = texto;
}

void TF130::ActualizarPestanas() { ColocarPestanas(PestanasON, PestanasOFF, Cuaderno->currentIndex()); }

void TF130::ClickenPestana(int Pagina) { Barra1Cuaderno(Pagina); }

// Brings a page to the front and makes it ready for typing: the tabs redrawn, a line number given
// if the page has none yet, and the focus on its first field. A page outside 0 to 2 is ignored.
void TF130::Barra1Cuaderno(int Pagina) {
  if (Pagina < 0 || Pagina >= kPaginas.size()) return;
  {
    // Holds back the notebook's currentChanged signal for the change made here, and only within
    // these braces.
    const QSignalBlocker silencio(Cuaderno);
    Cuaderno->setCurrentIndex(Pagina);
  }
  // Reads the current page from the notebook, so it has to come after the change of page.
  ActualizarPestanas();
  if (Pagina == 1) {
    // Only an empty key asks for a new line: coming back to the page from another tab keeps the
    // record that was being edited.
    if (Linea->Text().trimmed().isEmpty()) NuevaLinea(Barra1, Linea);
    NIF->Foco();
  } else if (Pagina == 2) {
    if (LineaValores->Text().trimmed().isEmpty()) NuevaLinea(Barra3, LineaValores);
    TipoValores->Foco();
  } else {
    // The characteristics: the first mark shown takes the focus.
    for (int n = 1; n <= 64; ++n)
      if (TEntrada* c = Caracteristica[n]; c && c->Casilla() && c->isVisible() && c->isEnabled()) {
        // The boxes are tried by number, not by their place on the screen. One that is hidden or
        // disabled is passed over, as it could not take the focus.
        c->Casilla()->setFocus(Qt::OtherFocusReason);
        break;
      }
  }
}

// Starts a new record on a bar: it asks for the next number, puts it in the hidden key and runs
// the exit of the key field. If the number cannot be obtained, the error is shown and the key
// stays as it was.
void TF130::NuevaLinea(TBarra* Barra, TEntrada* Clave) {
  QPointer<TF130> yo(this);
  int siguiente = 1;
  try {
    // Numbering starts at 1: a result of 0 or less from the bar becomes 1, and a 7 stays 7.
    siguiente = std::max(1, Barra->SiguienteCodigoBarra());
  } catch (const std::exception& e) {
    MensajeAviso(QString::fromLocal8Bit(e.what()));
    return;
  }
  if (!yo) return;
  Clave->setValor(siguiente);
  // The user never leaves the hidden key field, so its exit is run from here, once the number is
  // in place.
  Barra->SalidaCampoClave(1, Barra);
}

// Accepts up to 100 inclusive; 100.01 is refused with a message, set to 0 and given the focus
// again. The screen is checked after the message because it may have been closed while that was
// open.
void TF130::ParticipacionSalidaconCambio() {
  if (Participacion->Valor().toDouble() <= 100.0) return;
  QPointer<TF130> yo(this);
  MensajeAviso(QStringLiteral("El porcentaje de participación no puede ser superior al 100 %"));
  if (!yo) return;
  Participacion->setValor(0.0);
  Participacion->Foco();
}

// Keeps c) equal to a) plus b), rounded, whenever either is left after a change: 1500 and -500
// give 1000.
void TF130::SalidasCorreccion() {
  CorreccionC->setValor(RedondearImporte(CorreccionA->Valor().toDouble() + CorreccionB->Valor().toDouble()));
}

void TF130::BotonGrafico1Click() {
  auto* f = new TF130A(this);
  // The screen frees itself when it closes, so no pointer to it is kept here. The six values go in
  // before it is run, and it works on them apart from the record.
  f->setAttribute(Qt::WA_DeleteOnClose);
  // Only shown: nothing is copied back.
  for (int i = 1; i <= 6; ++i) f->Casilla[i]->setValor(Casilla[i]->Valor());
  f->Ejecutar();
}
