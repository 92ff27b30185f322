/*
 * Edits the RTF model of a letter or document in a modal window, with formatting, pictures and
 * merge fields. Execute works out the model's path, loads it, fills a memory table with the merge
 * fields of the running program and binds it to a hidden look-up field before showing the window.
 * A code chosen there comes back through the look-up's text event and is inserted at the cursor.
 * One modified flag ties the rest together: edits set it, loading and saving clear it, and closing
 * asks for confirmation while it is set.
 */
#include "recordbar/FormularioCartas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/Aplicacion.h"
#include "app/SalidasInformes.h"
#include "common/Mensajes.h"
#include "controls/Alinear.h"
#include "controls/EjecutarManejador.h"
#include "controls/Iconos.h"
#include "data/Configuracion.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtf/Rtf.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TPaginaRtf kPagina;  // DIN A4, 880 twips left and right, 440 top and bottom
// Side of the square given to each inserted picture, whatever its proportions: 1440 twips are one
// inch.
constexpr int kTwipsImagen = 1440;

QStringList BotonesCartas() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                            {QStringLiteral("Diskette*Grabar Registro")});
}

// The fraction is kept; callers that need whole pixels round the result themselves, so errors do
// not add up.
double Pixeles(int Twips) { return double(Twips) / TwipsPorPixelRtf; }

// The editor's ruler: centimetres across the page's writing width.
class TRegla final : public QWidget {
 public:
  // Only the height is fixed; the width comes from the window's layout.
  explicit TRegla(QWidget* Padre) : QWidget(Padre) { setFixedHeight(18); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const double margen = Pixeles(kPagina.MargenIzquierdo);
    const double ancho = Pixeles(kPagina.Ancho - kPagina.MargenIzquierdo - kPagina.MargenDerecho);
    const double cm = 96 / 2.54;
    // Steps in half centimetres, about 18.9 pixels each at 96 pixels per inch. Even steps get the
    // long mark and, except at zero, a number: i = 4 falls 75.6 pixels right of the margin and is
    // labelled "2". Each position is computed from i and not from the previous mark, so rounding
    // does not accumulate.
    for (int i = 0; i * cm / 2 <= ancho; ++i) {
      const int x = qRound(margen + i * cm / 2);
      p.drawLine(x, height() - (i % 2 == 0 ? 8 : 4), x, height());
      if (i % 2 == 0 && i > 0) p.drawText(x - 8, 0, 16, 10, Qt::AlignCenter, QString::number(i / 2));
    }
  }
};

// Both texts are UTF-8 literals and must go through QString::fromUtf8, or the accents of the
// descriptions may be lost.
struct TCampoCarta {
  const char* Codigo;
  const char* Descripcion;
};

// The accounting program's merge fields, and those of the Modelo 347
// letter.
const TCampoCarta kCamposContabilidad[] = {
    {"EJERCICIO", "Ejercicio"},
    {"EMPRESA", "Nombre de la empresa"},
    {"DIRECCION", "Dirección completa de la empresa"},
    {"CP_POBLACION", "Población de la empresa (con C.Postal)"},
    {"POBLACION", "Población de la empresa"},
    {"PROVINCIA", "Provincia de la empresa"},
    {"CIF", "C.I.F. de la empresa"},
    {"REPRESENTANTE", "Representante de la empresa"}};
// Offered after the general accounting fields, and only when the letter's code is "AA".
const TCampoCarta kCampos347[] = {{"NOM347", "Nombre del cliente o proveedor"},
                                  {"DIR347", "Dirección del cliente o proveedor"},
                                  {"POB347", "Población del cliente o proveedor"},
                                  {"PRO347", "Provincia del cliente o proveedor"},
                                  {"SUB347", "Subcuenta del cliente o proveedor"},
                                  {"NIF347", "N.I.F. del cliente o proveedor"},
                                  {"IMP347", "Importe del cliente o proveedor"},
                                  {"IMP347_1T", "Importe trimestre 1"},
                                  {"IMP347_2T", "Importe trimestre 2"},
                                  {"IMP347_3T", "Importe trimestre 3"},
                                  {"IMP347_4T", "Importe trimestre 4"},
                                  {"FEC347", "Fecha de la carta"}};

// Adds one row to the merge field table. Callers may offer the same code more than once, as the
// blocks of CamposNominas do with the heading "000" and the letter's date, and the order of the
// calls decides which description is seen.
void Anadir(TClientDataSet* Campos, const QString& Codigo, const QString& Descripcion) {
  // A code already offered keeps its first row.
  if (BuscarClaveConsulta(Campos, Codigo)) return;
  Campos->Append();
  Campos->FieldByName(QStringLiteral("CAM"))->setValue(Codigo);
  Campos->FieldByName(QStringLiteral("NOM"))->setValue(Descripcion);
  Campos->Post();
}

void AnadirLista(TClientDataSet* Campos, const QList<QPair<QString, QString>>& Lista) {
  for (const auto& c : Lista) Anadir(Campos, c.first, c.second);
}

// The payroll fields of a data file marked in the field catalogue, in
// catalogue order.
void CamposCatalogo(TClientDataSet* Campos, TClientDataSet* Catalogo, int Fichero) {
  // Without an open catalogue holding these two columns no rows are added; the fixed rows that
  // CamposNominas adds around this call are still offered.
  if (!Catalogo || !Catalogo->Active() || !Catalogo->FindField(QStringLiteral("CAR")) ||
      !Catalogo->FindField(QStringLiteral("BUS")))
    return;
  QList<QPair<int, QPair<QString, QString>>> filas;
  // Walks the whole catalogue and leaves its cursor at the end, so the caller cannot count on the
  // record it was on before.
  for (Catalogo->First(); !Catalogo->Eof(); Catalogo->Next()) {
    if (Catalogo->FieldByName(QStringLiteral("FIC"))->Value().toInt() != Fichero) continue;
    if (Catalogo->FieldByName(QStringLiteral("CAR"))->Value().toString().trimmed() != QLatin1String("*")) continue;
    filas.append({Catalogo->FieldByName(QStringLiteral("ORD"))->Value().toInt(),
                  {Catalogo->FieldByName(QStringLiteral("CAM"))->Value().toString().trimmed(),
                   Catalogo->FieldByName(QStringLiteral("BUS"))->Value().toString().trimmed()}});
  }
  // Rows are collected first because the catalogue is read in its own record order, while the list
  // follows ORD. The stable sort keeps rows with the same ORD in the order they were read.
  std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The file number is padded to three digits, so file 9 gives "009_" and file 13 gives "013_",
  // the same form as the codes written out in CamposNominas.
  const QString prefijo = QStringLiteral("%1_").arg(Fichero, 3, 10, QLatin1Char('0'));
  for (const auto& f : filas) Anadir(Campos, prefijo + f.second.first, f.second.second);
}

// Builds the payroll list in the order the user sees it: company, worker, then the data particular
// to the document. A bare number such as "013" is a heading row; the fields under it carry that
// number and "_" in front. The blocks for the particular data are separate conditions on the code
// or the type, not alternatives, so more than one can apply. With code "CP" and type 3 the heading
// "000" keeps the letter's description, because its block runs first and Anadir drops the repeat.
void CamposNominas(TClientDataSet* Campos, const QString& Codigo, int Tipo, TClientDataSet* Catalogo) {
  Anadir(Campos, QStringLiteral("009"), QStringLiteral("DATOS DE LA EMPRESA"));
  CamposCatalogo(Campos, Catalogo, 9);
  Anadir(Campos, QStringLiteral("009_LOGO"), QStringLiteral("Logotipo de la empresa"));
  Anadir(Campos, QStringLiteral("009_SELLO"), QStringLiteral("Sello de la empresa"));
  Anadir(Campos, QStringLiteral("013"), QStringLiteral("DATOS GENERALES DEL TRABAJADOR"));
  CamposCatalogo(Campos, Catalogo, 13);
  Anadir(Campos, QStringLiteral("013_FOTO"), QStringLiteral("Fotografía del trabajador"));

  const QPair<QString, QString> fecha{QStringLiteral("000_FECCAR"), QStringLiteral("Fecha de la carta")};
  const QPair<QString, QString> fin{QStringLiteral("000_FECFIN"), QStringLiteral("Fecha finalización del contrato")};
  // Shared by the "AR" and "OR" letters, so that both offer the same five codes.
  const QList<QPair<QString, QString>> entidad{
      {QStringLiteral("000_ENTCOL"), QStringLiteral("Entidad colaboradora")},
      {QStringLiteral("000_DIRENT"), QStringLiteral("Dirección Entidad colaboradora")},
      {QStringLiteral("000_POSENT"), QStringLiteral("Código postal Entidad colaboradora")},
      {QStringLiteral("000_POBENT"), QStringLiteral("Población Entidad colaboradora")},
      {QStringLiteral("000_PROENT"), QStringLiteral("Provincia Entidad colaboradora")}};
  const QString carta = QStringLiteral("DATOS PARTICULARES DE LA CARTA");
  // The type widens the choice: a letter of type 1 gets these fields whatever its code is, as
  // types 3 and 2 do in the blocks for "CS" and "FI".
  if (Codigo == QLatin1String("CP") || Tipo == 1) {
    Anadir(Campos, QStringLiteral("000"), carta);
    AnadirLista(Campos, {fecha, fin});
  }
  if (Codigo == QLatin1String("AR")) {
    Anadir(Campos, QStringLiteral("000"), carta);
    AnadirLista(Campos, {fecha,
                         {QStringLiteral("000_FECREC"), QStringLiteral("Fecha de reconocimiento")},
                         {QStringLiteral("000_HORREC"), QStringLiteral("Hora de reconocimiento")}});
    AnadirLista(Campos, entidad);
  }
  if (Codigo == QLatin1String("OR")) {
    Anadir(Campos, QStringLiteral("000"), carta);
    AnadirLista(Campos, {fecha});
    AnadirLista(Campos, entidad);
  }
  if (Codigo == QLatin1String("CS") || Tipo == 3) {
    Anadir(Campos, QStringLiteral("000"), QStringLiteral("DATOS PARTICULARES DEL DOCUMENTO"));
    AnadirLista(Campos, {{QStringLiteral("000_TRAT"), QStringLiteral("Tratamiento (Don/Doña)")},
                         fecha,
                         {QStringLiteral("000_MES"), QStringLiteral("Mes de la nómina")},
                         {QStringLiteral("000_ANO"), QStringLiteral("Año de la nómina")}});
  }
  if (Codigo == QLatin1String("FI") || Tipo == 2) {
    Anadir(Campos, QStringLiteral("000"), QStringLiteral("DATOS PARTICULARES DEL FINIQUITO"));
    AnadirLista(Campos, {{QStringLiteral("000_SUMCON"), QStringLiteral("Suma conceptos del finiquito (número)")},
                         {QStringLiteral("000_SUMCOL"), QStringLiteral("Suma conceptos del finiquito (letra)")},
                         fin,
                         {QStringLiteral("000_MESFIN"), QStringLiteral("Mes del finiquito")},
                         {QStringLiteral("000_ANOFIN"), QStringLiteral("Año del finiquito")},
                         {QStringLiteral("000_FECEFI"), QStringLiteral("Fecha de emisión del finiquito")}});
    // Ten pairs of concept and amount, with two digits in the code and a plain number in the
    // description: n = 3 gives "000_CONF03" and "000_IMPF03", described as concept 3.
    for (int n = 1; n <= 10; ++n) {
      const QString dos = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
      Anadir(Campos, QStringLiteral("000_CONF") + dos, QStringLiteral("Concepto %1 del finiquito").arg(n));
      Anadir(Campos, QStringLiteral("000_IMPF") + dos, QStringLiteral("Importe concepto %1 del finiquito").arg(n));
    }
    Anadir(Campos, QStringLiteral("000_COPIA"), QStringLiteral("Texto copia"));
  }
}

// A button that is created hidden and owned by its parent. It takes no focus, so triggering it
// does not move the focus out of the editor.
QToolButton* BotonOculto(QWidget* Padre, const QString& Nombre, const QString& Texto) {
  auto* b = new QToolButton(Padre);
  b->setObjectName(Nombre);
  b->setText(Texto);
  b->setFocusPolicy(Qt::NoFocus);
  b->hide();
  return b;
}

}  // namespace

// Turns the letter's database and code into the path of its RTF file, or an empty string when
// there is no valid one. "VZKUTIL" and "___" share the program's DATOS folder, the second with
// "___" in front of the file name. Other values mean a company's own model in its data folder:
// database "ABC" and code "CP" give "ABCCP.RTF". Callers must test for the empty result before
// using the path.
QString NombreFicheroCarta(const TAplicacion& a, const QString& BDatosCarta, const QString& CodigoCarta) {
  QString carpeta;
  QString nombre;
  // With neither a disk nor a root folder the shared path would start at "\" and point at the root
  // of the current drive, so both shared cases give no path.
  const bool instalacion = !(a.DiscoDatos + a.RutaRaiz).isEmpty();
  if ((BDatosCarta == QLatin1String("VZKUTIL") || BDatosCarta == QLatin1String("___")) && !instalacion) return {};
  if (BDatosCarta == QLatin1String("VZKUTIL")) {
    carpeta = a.DiscoDatos + a.RutaRaiz + QLatin1Char('\\') + a.Aplicacion + QStringLiteral("\\DATOS");
    nombre = CodigoCarta + QStringLiteral(".RTF");
  } else if (BDatosCarta == QLatin1String("___")) {
    carpeta = a.DiscoDatos + a.RutaRaiz + QLatin1Char('\\') + a.Aplicacion + QStringLiteral("\\DATOS");
    nombre = QStringLiteral("___") + CodigoCarta + QStringLiteral(".RTF");
  } else {
    // A company's model lives in its data folder: none, no model.
    if (a.RutaDatos.isEmpty()) return {};
    carpeta = a.RutaDatos;
    nombre = BDatosCarta + CodigoCarta + QStringLiteral(".RTF");
  }
  // The code comes from what the user typed (a report's code): it names a
  // file of that folder or nothing.
  if (CodigoCarta.isEmpty() || !NombreSimpleInforme(nombre) || !NombreSimpleInforme(BDatosCarta) ||
      CodigoCarta.contains(QLatin1String("..")))
    return {};
  return RutaPlataforma(carpeta + QLatin1Char('\\') + nombre);
}

// The database is named only for a company's own model: code "CP" of "ABC" ends in "(Base de
// datos: ABC)", while the shared models show just the code and the name.
QString TituloCarta(const QString& BDatosCarta, const QString& CodigoCarta, const QString& NombreCarta) {
  QString t = QStringLiteral("Generación de documentos. [") + CodigoCarta + QStringLiteral("] ") + NombreCarta;
  if (BDatosCarta != QLatin1String("VZKUTIL") && BDatosCarta != QLatin1String("___"))
    t += QStringLiteral(" (Base de datos: ") + BDatosCarta + QLatin1Char(')');
  return t;
}

// Fills the look-up table for the program that is running. Programs other than the two tested here
// get no rows, and the catalogue is used only by the payroll branch, so it may be null for the
// accounting one.
void RellenarCamposCarta(TClientDataSet* Campos, const QString& Programa, const QString& CodigoCarta, int TipoCarta,
                         TClientDataSet* Catalogo) {
  if (!Campos) return;
  if (Programa == QLatin1String("DUVURO")) {
    for (const TCampoCarta& c : kCamposContabilidad)
      Anadir(Campos, QString::fromUtf8(c.Codigo), QString::fromUtf8(c.Descripcion));
    if (CodigoCarta == QLatin1String("AA"))
      for (const TCampoCarta& c : kCampos347)
        Anadir(Campos, QString::fromUtf8(c.Codigo), QString::fromUtf8(c.Descripcion));
  } else if (Programa == QLatin1String("DUVUVU")) {
    CamposNominas(Campos, CodigoCarta, TipoCarta, Catalogo);
  }
  // Each Append leaves the cursor on the new row, so it is moved back for the list to start at the
  // top.
  Campos->First();
}

// ---- The window ----

TVentanaCartas::TVentanaCartas(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaCartas"));
  setWindowTitle(QStringLiteral("Generador de documentos"));
  setKeyPreview(true);
  resize(872, 641);

  // Created with just its name; the buttons are built further down by Aplicar with Construir set.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setFixedHeight(40);
  PanelBarraImagen = new QToolButton(Barra1);
  PanelBarraImagen->setObjectName(QStringLiteral("PanelBarraImagen"));
  PanelBarraImagen->setText(QStringLiteral("Insertar Imagen"));
  PanelBarraImagen->setFocusPolicy(Qt::NoFocus);
  PanelBarraImagen->setGeometry(60, 8, 110, 24);
  PanelBarraDatos = new QToolButton(Barra1);
  PanelBarraDatos->setObjectName(QStringLiteral("PanelBarraDatos"));
  PanelBarraDatos->setText(QStringLiteral("Insertar Dato"));
  PanelBarraDatos->setFocusPolicy(Qt::NoFocus);
  PanelBarraDatos->setGeometry(176, 8, 110, 24);

  WPToolBar1 = new QToolBar(this);
  WPToolBar1->setObjectName(QStringLiteral("WPToolBar1"));
  WPRuler1 = new TRegla(this);
  WPRuler1->setObjectName(QStringLiteral("WPRuler1"));
  Procesador = new QTextEdit(this);
  Procesador->setObjectName(QStringLiteral("Procesador"));
  Procesador->setAcceptRichText(true);

  // Never shown itself: InsertarDato only uses its look-up window. The data set and slot it
  // searches are assigned by Execute, as they do not exist yet when the window is built.
  Campos = new TEntradaConsulta(this, this,
                                {.Name = QStringLiteral("Campos"),
                                 .CampoEntrada1 = QStringLiteral("CAM"),
                                 .CampoSalida1 = QStringLiteral("NOM"),
                                 .CamposGrid = QStringLiteral("CAM(120/Campo),NOM(300/Descripción)"),
                                 .Visible = false});
  Campos->hide();

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // The picture stays a character of its line, the only placement the
  // page here has: that entry shows checked, the others disabled.
  QAction* comoCaracter = PopupMenu1->addAction(QStringLiteral("Como carácter"));
  comoCaracter->setCheckable(true);
  comoCaracter->setChecked(true);
  comoCaracter->setEnabled(false);
  for (const QString& t : {QStringLiteral("auto wrap (derecha e izquierda)"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")})
    PopupMenu1->addAction(t)->setEnabled(false);

  WPToolButton3 = BotonOculto(this, QStringLiteral("WPToolButton3"), QStringLiteral("Grabar documento"));
  WPToolButton1 = BotonOculto(this, QStringLiteral("WPToolButton1"), QStringLiteral("Insertar campo"));
  WPToolButton2 = BotonOculto(this, QStringLiteral("WPToolButton2"), QStringLiteral("Insertar gráfico"));

  // The bar, the toolbar and the ruler across the top, the page below.
  EstablecerAlign(Barra1, alTop);
  WPToolBar1->setFixedHeight(WPToolBar1->sizeHint().height());
  EstablecerAlign(WPToolBar1, alTop);
  EstablecerAlign(WPRuler1, alTop);
  EstablecerAlign(Procesador, alClient);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesCartas(), .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Campos->OnTexto = [this](QObject*) { CamposTexto(); };
  // Takes the action as a pointer to a method returning void, so that a visible button and its
  // hidden twin share one handler. Each call goes through EjecutarManejador, like the other button
  // handlers here.
  auto conectar = [this](QToolButton* b, void (TVentanaCartas::*Accion)()) {
    connect(b, &QToolButton::clicked, this, [this, Accion] { EjecutarManejador([this, Accion] { (this->*Accion)(); }); });
  };
  conectar(PanelBarraImagen, &TVentanaCartas::InsertarImagen);
  conectar(WPToolButton2, &TVentanaCartas::InsertarImagen);
  conectar(PanelBarraDatos, &TVentanaCartas::InsertarDato);
  conectar(WPToolButton1, &TVentanaCartas::InsertarDato);
  // Connected apart because GrabarModelo returns bool and does not fit the pointer type that
  // conectar takes.
  connect(WPToolButton3, &QToolButton::clicked, this, [this] { EjecutarManejador([this] { GrabarModelo(); }); });
  // The signal also fires while a model is being read, which is not a change made by the user;
  // FCargando keeps those out of the flag.
  connect(Procesador->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!FCargando) HayModificacion = true;
  });
  // A text edit is a scroll area and its mouse and menu events arrive at the viewport, so the
  // filter has to be installed there and not on the editor.
  Procesador->viewport()->installEventFilter(this);
  OnClose = [this](QObject*, TCloseAction& Action) { Cerrar(Action); };

  ConstruirBarraHerramientas();
  PrepararPagina();
  Loaded();
}

// Runs when the window is built and again at the end of each CargarModelo, so the page set-up does
// not depend on what reading or clearing left in the document. It touches the document and
// therefore sets the modified flag unless FCargando is on; that is why CargarModelo calls it
// before lowering that flag.
void TVentanaCartas::PrepararPagina() {
  QTextDocument* d = Procesador->document();
  d->setPageSize(QSizeF(Pixeles(kPagina.Ancho), Pixeles(kPagina.Alto)));
  QTextFrameFormat raiz = d->rootFrame()->frameFormat();
  raiz.setLeftMargin(Pixeles(kPagina.MargenIzquierdo));
  raiz.setRightMargin(Pixeles(kPagina.MargenDerecho));
  raiz.setTopMargin(Pixeles(kPagina.MargenSuperior));
  raiz.setBottomMargin(Pixeles(kPagina.MargenInferior));
  d->rootFrame()->setFrameFormat(raiz);
  d->setDocumentMargin(0);
  // Wrapping follows the page's width and not the window's, so resizing the window does not move
  // the line breaks.
  Procesador->setLineWrapMode(QTextEdit::FixedPixelWidth);
  Procesador->setLineWrapColumnOrWidth(qRound(Pixeles(kPagina.Ancho)));
  // Sets the format for text typed next at the cursor; text already in the document keeps its own.
  QTextCharFormat f;
  f.setFontFamilies({QStringLiteral("Liberation Sans")});
  f.setFontPointSize(10);
  Procesador->setCurrentCharFormat(f);
}

void TVentanaCartas::ConstruirBarraHerramientas() {
  auto* fuente = new QFontComboBox(WPToolBar1);
  fuente->setObjectName(QStringLiteral("Fuente"));
  // The two boxes take the focus only by a click, so the Tab key does not stop at them.
  fuente->setFocusPolicy(Qt::ClickFocus);
  WPToolBar1->addWidget(fuente);
  auto* tamano = new QComboBox(WPToolBar1);
  tamano->setObjectName(QStringLiteral("Tamano"));
  tamano->setFocusPolicy(Qt::ClickFocus);
  for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36}) tamano->addItem(QString::number(t));
  tamano->setCurrentText(QStringLiteral("10"));
  WPToolBar1->addWidget(tamano);
  connect(fuente, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    // Only the property set here is merged, so a selection with mixed bold or sizes keeps them
    // when its font changes. The other format handlers work the same way.
    QTextCharFormat c;
    c.setFontFamilies({f.family()});
    Procesador->mergeCurrentCharFormat(c);
  });
  connect(tamano, &QComboBox::textActivated, this, [this](const QString& t) {
    QTextCharFormat c;
    c.setFontPointSize(t.toDouble());
    Procesador->mergeCurrentCharFormat(c);
  });
  // Funcion may take no argument or the bool of triggered: for checkable actions that is the new
  // state, which the bold, italic and underline handlers apply directly.
  auto accion = [this](const QString& Texto, const QString& Icono, auto Funcion) {
    QAction* a = WPToolBar1->addAction(IconoTemaNombre(Icono), Texto);
    a->setToolTip(Texto);
    connect(a, &QAction::triggered, this, Funcion);
    return a;
  };
  WPToolBar1->addSeparator();
  accion(QStringLiteral("Deshacer"), QStringLiteral("edit-undo"), [this] { Procesador->undo(); });
  accion(QStringLiteral("Cortar"), QStringLiteral("edit-cut"), [this] { Procesador->cut(); });
  accion(QStringLiteral("Copiar"), QStringLiteral("edit-copy"), [this] { Procesador->copy(); });
  accion(QStringLiteral("Pegar"), QStringLiteral("edit-paste"), [this] { Procesador->paste(); });
  WPToolBar1->addSeparator();
  QAction* negrita = accion(QStringLiteral("Negrita"), QStringLiteral("format-text-bold"), [this](bool Si) {
    QTextCharFormat c;
    c.setFontWeight(Si ? QFont::Bold : QFont::Normal);
    Procesador->mergeCurrentCharFormat(c);
  });
  QAction* cursiva = accion(QStringLiteral("Cursiva"), QStringLiteral("format-text-italic"), [this](bool Si) {
    QTextCharFormat c;
    c.setFontItalic(Si);
    Procesador->mergeCurrentCharFormat(c);
  });
  QAction* subrayado = accion(QStringLiteral("Subrayado"), QStringLiteral("format-text-underline"), [this](bool Si) {
    QTextCharFormat c;
    c.setFontUnderline(Si);
    Procesador->mergeCurrentCharFormat(c);
  });
  // Needed for those handlers to work: an action that is not checkable would always send false and
  // could only remove the format.
  for (QAction* a : {negrita, cursiva, subrayado}) a->setCheckable(true);
  WPToolBar1->addSeparator();
  accion(QStringLiteral("Alinear a la izquierda"), QStringLiteral("format-justify-left"),
         [this] { Procesador->setAlignment(Qt::AlignLeft); });
  accion(QStringLiteral("Centrar"), QStringLiteral("format-justify-center"),
         [this] { Procesador->setAlignment(Qt::AlignHCenter); });
  accion(QStringLiteral("Alinear a la derecha"), QStringLiteral("format-justify-right"),
         [this] { Procesador->setAlignment(Qt::AlignRight); });
  accion(QStringLiteral("Justificar"), QStringLiteral("format-justify-fill"),
         [this] { Procesador->setAlignment(Qt::AlignJustify); });
  connect(Procesador, &QTextEdit::currentCharFormatChanged, this,
          [negrita, cursiva, subrayado, fuente, tamano](const QTextCharFormat& f) {
            // currentFontChanged is also emitted when the program sets the font. Without the
            // blocker, moving the cursor into text of another font would merge that font back into
            // the document as if the user had chosen it.
            const QSignalBlocker b1(fuente), b2(tamano);
            // Anything from DemiBold up shows as bold, though the button itself writes only Bold
            // or Normal.
            negrita->setChecked(f.fontWeight() >= QFont::DemiBold);
            cursiva->setChecked(f.fontItalic());
            subrayado->setChecked(f.fontUnderline());
            const QStringList familias = f.fontFamilies().toStringList();
            if (!familias.isEmpty()) fuente->setCurrentFont(QFont(familias.first()));
            if (f.fontPointSize() > 0) tamano->setCurrentText(QString::number(f.fontPointSize()));
          });
}

void TVentanaCartas::showEvent(QShowEvent* Evento) {
  TFormulario::showEvent(Evento);
  // On activation the editor takes the focus.
  if (!Evento->spontaneous()) Procesador->setFocus(Qt::OtherFocusReason);
}

bool TVentanaCartas::eventFilter(QObject* Objeto, QEvent* Evento) {
  // The picture menu on a picture under the mouse.
  if (Objeto == Procesador->viewport() && Evento->type() == QEvent::ContextMenu) {
    auto* e = static_cast<QContextMenuEvent*>(Evento);
    const QTextCursor c = Procesador->cursorForPosition(e->pos());
    // A cursor sits between two characters and its format is that of the one before it. Moving a
    // copy one character on tests what lies to the right, while c tests the left; a click on the
    // left half of a picture puts the cursor before it, one on the right half after it.
    QTextCursor derecha = c;
    derecha.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (derecha.charFormat().isImageFormat() || c.charFormat().isImageFormat()) {
      PopupMenu1->exec(e->globalPos());
      // Stops the event here, so the editor's own context menu does not open after this one.
      return true;
    }
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

bool TVentanaCartas::CargarModelo() {
  // Stays on until the page is prepared, so that nothing done while loading counts as a change. A
  // path with no file yet is not an error: the result is true and the user starts with a new
  // model.
  FCargando = true;
  bool correcto = true;
  QFile f(NombreFichero);
  if (!NombreFichero.isEmpty() && f.exists()) {
    if (f.open(QIODevice::ReadOnly)) {
      correcto = LeerRtf(f.readAll(), *Procesador->document());
    } else {
      correcto = false;
    }
    // A failed read may have left part of the text behind, so the editor is emptied.
    if (!correcto) Procesador->clear();
  }
  PrepararPagina();
  FCargando = false;
  HayModificacion = false;
  if (!correcto) MensajeAviso(QStringLiteral("Error al cargar el documento"), NombreFichero);
  return correcto;
}

// Writes the model and clears the modified flag only once the file is written. After a failure the
// flag keeps its value, so Cerrar still warns about pending changes.
bool TVentanaCartas::GrabarModelo() {
  if (NombreFichero.isEmpty()) {
    MensajeAviso(QStringLiteral("No se puede grabar el documento"));
    return false;
  }
  // The folder may not exist yet. The result is not checked because a folder that could not be
  // made shows up as a failed write just below.
  QDir().mkpath(QFileInfo(NombreFichero).absolutePath());
  const QByteArray rtf = EscribirRtf(*Procesador->document(), kPagina);
  if (!EscribirBytesFichero(NombreFichero, rtf, false)) {
    MensajeAviso(QStringLiteral("No se puede grabar el documento"), NombreFichero);
    return false;
  }
  HayModificacion = false;
  return true;
}

// The result can be ignored, as GrabarModelo shows its own message when it fails.
void TVentanaCartas::Barra1Funcion(int Funcion) {
  if (Funcion == 1) GrabarModelo();
}

// Returns nothing to insert: the chosen code arrives through the look-up's OnTexto, in
// CamposTexto.
void TVentanaCartas::InsertarDato() { Campos->ClickenBoton(); }

void TVentanaCartas::CamposTexto() {
  // Emptying the field at the end changes its text and can bring the event back here; the flag
  // makes that second call do nothing. It must be lowered only after setValor.
  if (FInsertando) return;
  const QString codigo = Campos->Text().trimmed();
  if (!codigo.contains(QLatin1Char('_'))) return;
  FInsertando = true;
  QTextCursor c = Procesador->textCursor();
  InsertarCampoRtf(c, codigo);
  Procesador->setTextCursor(c);
  HayModificacion = true;
  // The same code may be chosen again.
  Campos->setValor(QVariant());
  FInsertando = false;
  Procesador->setFocus(Qt::OtherFocusReason);
}

void TVentanaCartas::InsertarImagen() {
  // OpenDialog1, when set, supplies the file name in place of the system dialog. An empty name
  // means nothing was chosen and is not reported as an error.
  const QString fichero =
      OpenDialog1 ? OpenDialog1()
                  : QFileDialog::getOpenFileName(this, QString(), QString(),
                                                 QStringLiteral("Archivos gráficos (*.bmp;*.jpg) (*.BMP *.JPG *.bmp *.jpg)"));
  if (fichero.isEmpty()) return;
  if (!InsertarFicheroImagen(fichero)) MensajeAviso(QStringLiteral("Error al cargar el gráfico '") + fichero + QLatin1Char('\''));
}

bool TVentanaCartas::InsertarFicheroImagen(const QString& Fichero) {
  // Gives a null image when the file is missing or cannot be decoded; the caller shows the
  // message.
  const QImage imagen(Fichero);
  if (imagen.isNull()) return false;
  QTextDocument* d = Procesador->document();
  int n = 1;
  QString nombre;
  // The document refers to pictures by resource name, so reusing one would change an earlier
  // picture. The first free number is taken: with "imagen-1" and "imagen-2" present the new one is
  // "imagen-3".
  do {
    nombre = QStringLiteral("imagen-%1").arg(n++);
  } while (!d->resource(QTextDocument::ImageResource, QUrl(nombre)).isNull());
  d->addResource(QTextDocument::ImageResource, QUrl(nombre), imagen);
  QTextImageFormat f;
  f.setName(nombre);
  f.setWidth(Pixeles(kTwipsImagen));
  f.setHeight(Pixeles(kTwipsImagen));
  QTextCursor c = Procesador->textCursor();
  c.insertImage(f);
  Procesador->setTextCursor(c);
  HayModificacion = true;
  Procesador->viewport()->update();
  return true;
}

// The question is asked only when there are unsaved changes. caNone cancels the close; otherwise
// Action keeps the value it came with.
void TVentanaCartas::Cerrar(TCloseAction& Action) {
  if (HayModificacion &&
      !Confirmar(QStringLiteral("Se han realizado modificaciones en el documento que no han sido grabadas"),
                 QStringLiteral("Confirme que desea salir sin grabar"), false))
    Action = caNone;
}

// ---- The component ----

bool TFormularioCartas::Execute(QWidget* Propietario) {
  // May be null: the window then opens with no file name and no merge fields, and GrabarModelo
  // refuses to save.
  TAplicacion* a = ObtenerAplicacion();
  TVentanaCartas v(Propietario);
  if (a) {
    v.Barra1->setAplicacion(a);
    a->PintarCampos(&v);
  }
  v.setWindowTitle(TituloCarta(BDatosCarta, CodigoCarta, NombreCarta));
  // Building and painting the window may already have touched the document, which is not a change
  // by the user.
  v.HayModificacion = false;
  v.NombreFichero = a ? NombreFicheroCarta(*a, BDatosCarta, CodigoCarta) : QString();
  if (a && v.NombreFichero.isEmpty()) {
    MensajeAviso(QStringLiteral("El código del documento no es válido"), CodigoCarta);
    return false;
  }
  v.CargarModelo();

  // The merge fields in a slot of the application, bound to the look-up.
  std::unique_ptr<TClientDataSet> campos(CrearTablaMemoria(QStringLiteral("Campos"), QStringLiteral("S15_CAM*,S50_NOM")));
  int slot = 0;
  TClientDataSet* fields = campos.get();
  if (a && fields && !a->AbrirFicheroClientDataSet(fields, slot)) {
    // AbrirFicheroClientDataSet returned zero, so the table is now in one of the application's
    // slots. The unique_ptr must let go of it, or it would delete it at the end of this method as
    // well. When the opening fails the unique_ptr keeps the table and frees it.
    campos.release();
    RellenarCamposCarta(fields, a->Aplicacion, CodigoCarta, TipoCarta, a->CDSCampos);
    // Data set and slot have to be set before RefrescarFicherosTemporales, which binds the look-up
    // to them.
    v.Campos->FicheroDataSet = fields;
    v.Campos->FicheroSalida = slot;
    v.Campos->RefrescarFicherosTemporales();
  } else {
    // Marks that no slot was taken, so the closing call after the window is skipped.
    fields = nullptr;
  }
  const bool ok = v.exec() == QDialog::Accepted;
  // Done only after exec returns, because the look-up reads this table for as long as the window
  // is open.
  if (a && fields) a->CerrarFicheroClientDataSet(fields, slot);
  return ok;
}
