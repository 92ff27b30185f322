/*
 * Runs a modal look-up list: Execute has Preparar build the window, sizes it, shows it and then
 * reads the chosen key from hidden fields that outlive the dialog's loop. The rows come either
 * from a dataset lent by the caller (FicheroDataSet) or from a query the bar Barra1 makes on a
 * numbered file, and sorting, searching and type-ahead branch on which it is. The bar hands each
 * key pressed to Funcion as a code, and picking a row fills the key fields and accepts. The rules
 * on columns, heights and filters are plain functions without widgets, called by the window and
 * the component. Preparar must set file, keys and columns before the bar is started, and sort and
 * filter only afterwards.
 */
#include "recordbar/FormularioConsulta.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "controls/FormularioBusqueda2.h"
#include "controls/Iconos.h"
#include "controls/Tabla.h"
#include "controls/Tablero.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConsultaSQL.h"
#include "recordbar/Barra.h"

namespace {
// Texts beyond the twentieth are not kept; the search then runs again with the twenty already
// held.
constexpr int kMaximoBusquedas = 20;
// Each row found adds one key condition to the filter, so this bounds the size of the statement.
constexpr int kMaximoFilas = 250;
// SQL Server takes at most 2,100 parameters in a statement.
constexpr int kMaximoValoresSQLServer = 2000;

// Width of a listed column the catalogue does not know, when none is asked.
constexpr int kAnchoSinCatalogo = 100;

// Width of a text column by its length.
int AnchoTexto(int Longitud) {
  // A length of 0, or of 300 and more, matches no range and gives 0: the column has no width
  // unless Campos asks for one.
  if (Longitud >= 1 && Longitud <= 3) return 40;
  if (Longitud >= 4 && Longitud <= 10) return 100;
  if (Longitud >= 11 && Longitud <= 20) return 120;
  if (Longitud >= 21 && Longitud <= 30) return 200;
  if (Longitud >= 31 && Longitud <= 299) return 260;
  return 0;
}

// How a column of a catalogue field kind is searched, how wide it is when
// Campos asks no width (0: as wide as the field's text), its format and
// input kind, and whether it is centred. Kind 0 is a field the catalogue
// does not hold.
struct TClaseCampo {
  int Tipo;
  // Read by Teclear: 0 and 1 match the start of the text, 2 does so but takes digits only, 3 and 4
  // ignore typing, 5 takes digits and looks for an amount.
  int Busqueda;
  int Ancho;
  // 0 means no format, and FormatosConsulta then leaves the column out.
  char Formato;
  int Entrada;
  bool Centrada;
};
// The row of kind 0 must stay, because ColumnasConsulta asks for it for each field the catalogue
// does not hold. Kind 1 has width 0 so that its width comes from AnchoTexto.
constexpr TClaseCampo kClasesCampo[] = {
    {0, 0, kAnchoSinCatalogo, 0, Texto, false},
    {1, 1, 0, 0, Texto, false},
    {2, 2, 50, 0, Entero, true},
    {6, 2, 50, 0, Entero, true},
    {3, 3, 100, 0, Numero, true},
    {4, 4, 100, 'F', Fecha, true},
    {5, 1, 40, 0, Texto, true},
    {13, 4, 100, 0, EnteroLargo, true},
    {14, 5, 100, 'M', Importe, true},
};

// Null for a kind without a row, which callers must check. The pointer is to the constant table,
// so nobody frees it.
const TClaseCampo* ClaseCampo(int Tipo) {
  for (const TClaseCampo& c : kClasesCampo)
    if (c.Tipo == Tipo) return &c;
  return nullptr;
}

// A null value becomes an empty text, which holds none of the searched texts.
QString TextoMayusculas(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QString();
  return v.toString().toUpper();
}

// "NOM(30/Nombre)" gives "NOM"; an item without a parenthesis is taken whole, without outer
// spaces.
QString SinParentesis(const QString& Campo) {
  const qsizetype p = Campo.indexOf(QLatin1Char('('));
  return (p < 0 ? Campo : Campo.left(p)).trimmed();
}
}  // namespace

// ---- Rules ----

QList<TColumnaConsulta> ColumnasConsulta(const QString& Campos, const TLectorCatalogo& Catalogo) {
  // Each item is "FIELD(width/title)", where the parenthesis and the title are optional. The list
  // is cut at the commas first, so a title cannot hold one.
  QList<TColumnaConsulta> columnas;
  for (const QString& item : Campos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    TColumnaConsulta c;
    c.Campo = SinParentesis(item);
    if (c.Campo.isEmpty()) continue;
    const qsizetype abre = item.indexOf(QLatin1Char('('));
    if (abre >= 0) {
      QString dentro = item.mid(abre + 1);
      // Cuts at the last ")" so that a title may hold parentheses: "30/Precio (neto))" leaves
      // "30/Precio (neto)". Without a closing one the rest of the item is taken.
      dentro.truncate(dentro.lastIndexOf(QLatin1Char(')')) < 0 ? dentro.size() : dentro.lastIndexOf(QLatin1Char(')')));
      const qsizetype barra = dentro.indexOf(QLatin1Char('/'));
      // Text that is not a number gives 0, the same as asking no width.
      c.Tamano = (barra < 0 ? dentro : dentro.left(barra)).trimmed().toInt();
      if (barra >= 0) c.Titulo = dentro.mid(barra + 1);
    }
    TCampoCatalogo datos;
    // A null reader counts as a catalogue that knows no field.
    const bool enCatalogo = Catalogo && Catalogo(c.Campo, datos);
    // The title comes from Campos, else from the catalogue's label, else it is the field name.
    if (c.Titulo.isEmpty()) c.Titulo = enCatalogo && !datos.Etiqueta.trimmed().isEmpty() ? datos.Etiqueta.trimmed() : c.Campo;
    const int pedido = c.Tamano > 0 ? c.Tamano : 0;
    // A kind the table does not name gets no width.
    const TClaseCampo* clase = ClaseCampo(enCatalogo ? datos.Tipo : 0);
    if (clase) {
      c.TipoBusqueda = clase->Busqueda;
      // The width asked wins, then the kind's own, then the one by length: a text field of length
      // 25 gets 200, but 80 when written "(80)".
      c.Ancho = pedido != 0 ? pedido : clase->Ancho > 0 ? clase->Ancho : AnchoTexto(datos.Longitud);
      if (clase->Formato) c.Formato = QLatin1Char(clase->Formato);
      c.TipoEntrada = clase->Entrada;
      c.Centrada = clase->Centrada;
    }
    // A width of -1 keeps the column in the list with no width, so Buscar still looks in it.
    if (c.Tamano == -1) c.Ancho = 0;
    columnas << c;
  }
  return columnas;
}

// Pairs of column index, from 0, and format letter: a date in the second column and an amount in
// the fourth give "1,F,3,M".
QString FormatosConsulta(const QList<TColumnaConsulta>& Columnas) {
  QStringList partes;
  for (int i = 0; i < Columnas.size(); ++i)
    if (!Columnas.at(i).Formato.isNull()) partes << QString::number(i) + QLatin1Char(',') + Columnas.at(i).Formato;
  return partes.join(QLatin1Char(','));
}

TAlturaConsulta AlturaConsulta(int AlturaGrid, int Filas, bool Local, int AlturaPantalla) {
  TAlturaConsulta a;
  // Any height other than 0 and 1000 is taken as it is; those two ask for a computed one.
  if (AlturaGrid != 0 && AlturaGrid != 1000) {
    a.Alto = AlturaGrid;
    return a;
  }
  // For an engine that is not local the caller passes no row count, so the tallest size for the
  // screen is used.
  const bool maxima = AlturaGrid == 1000 || !Local;
  if (Filas > 9 || maxima) {
    if (AlturaPantalla <= 800 && (Filas > 24 || maxima)) {
      a.Alto = 532;
    } else if (AlturaPantalla > 800 && AlturaPantalla <= 1000 && (Filas > 34 || maxima)) {
      a.Alto = 694;
    } else if (AlturaPantalla > 1000 && (Filas >= 50 || maxima)) {
      a.Alto = 950;
    } else {
      // Fits the window to its rows, 19 for each plus 75: 12 rows of a local file give 303. It is
      // reached only when the maximum was not asked, since the three screen ranges cover every
      // height.
      a.Alto = Filas * 19 + 75;
      a.SiBarra = false;
      a.QuitarAncho = true;
    }
    return a;
  }
  a.Alto = 300;
  a.SiBarra = false;
  return a;
}

// Each text must appear in some column, not all in the same one: "gar" and "mad" accept a row with
// "García" and "Madrid". Case is ignored, and an empty list of texts accepts the row.
bool FilaConBusquedas(const QVariantList& Fila, const QStringList& Busquedas) {
  for (const QString& b : Busquedas) {
    bool esta = false;
    for (const QVariant& v : Fila)
      if (TextoMayusculas(v).contains(b.toUpper())) {
        esta = true;
        break;
      }
    if (!esta) return false;
  }
  return true;
}

// Key columns are joined with "and" within a row and the rows with "or": keys EMP and COD with
// rows (1, 5) and (1, 7) give (EMP=1 and COD=5) or (EMP=1 and COD=7).
TCondicion CondicionFilas(const QStringList& Claves, const QList<QVariantList>& ValoresClave) {
  QList<TCondicion> filas;
  for (const QVariantList& valores : ValoresClave) {
    QList<TCondicion> partes;
    for (int i = 0; i < Claves.size() && i < valores.size(); ++i) partes << Igual(Claves.at(i), valores.at(i));
    filas << TCondicion::Y(partes);
  }
  return TCondicion::O(filas);
}

int MaximoFilasBusqueda(TMotorFichero Motor, int NumeroClaves) {
  // Each key value of each row may be a parameter, so the rows are limited by the number of keys.
  // Up to 8 keys the limit stays at 250; 10 keys lower it to 200. The test for zero keys also
  // guards the division.
  if (Motor == TMotorFichero::SQLServer && NumeroClaves > 0) return std::min(kMaximoFilas, kMaximoValoresSQLServer / NumeroClaves);
  return kMaximoFilas;
}

// ---- The window ----

TVentanaConsulta::TVentanaConsulta(QWidget* Padre) : TFormulario(Padre) {
  setObjectName(QStringLiteral("VentanaConsulta"));
  setWindowTitle(QStringLiteral("Localización de registros"));
  resize(454, 473);
  TableroBusqueda = new TTablero(this, this, {.Name = QStringLiteral("TableroBusqueda"), .Width = 454, .Height = 30, .Align = alTop});
  auto imagen = [this](const QString& Nombre, const QString& Recurso, const QString& Hint, int Left) {
    auto* b = new TBotonGrafico(TableroBusqueda, this);
    b->setName(Nombre);
    b->setToolTip(Hint);
    b->setIcon(IconoRecurso(Recurso));
    b->setGeometry(Left, 3, 24, 24);
    // A click must not take the focus from the grid, where the typed characters arrive.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  ImagenFiltrar = imagen(QStringLiteral("ImagenFiltrar"), QStringLiteral("BAR12"), QStringLiteral("Filtrado de datos (F12)"), 4);
  ImagenRestaurar = imagen(QStringLiteral("ImagenRestaurar"), QStringLiteral("BAR2"),
                           QStringLiteral("Eliminar Filtrado de Datos"), 32);
  ImagenInsertar = imagen(QStringLiteral("ImagenInsertar"), QStringLiteral("BAR3"),
                          QStringLiteral("Insertar Nuevo Registro (Ins)"), 60);
  connect(ImagenFiltrar, &QToolButton::clicked, this, [this] { Buscar(); });
  connect(ImagenRestaurar, &QToolButton::clicked, this, [this] { QuitarFiltro(); });
  connect(ImagenInsertar, &QToolButton::clicked, this, [this] { InsertarRegistro(); });
  Condicionx = new TEntrada(this, TableroBusqueda,
                            {.Name = QStringLiteral("Condicionx"), .Titulo = QStringLiteral("Filtrado de datos"), .Visible = false});

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setTag(1);
  Barra1->hide();
  TablaDatos = new TTabla(this, this, {.Name = QStringLiteral("TablaDatos")});
  EstablecerAlign(TablaDatos, alClient);
  TablaDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the grid instead of moving from cell to cell.
  TablaDatos->setTabKeyNavigation(false);
  QPalette paleta = TablaDatos->palette();
  paleta.setColor(QPalette::Base, QColor(156, 205, 165));
  TablaDatos->setPalette(paleta);
  TablaDatos->installEventFilter(this);

  // The hidden fields carry the result: Execute reads them after the window closes. Those made
  // with Barra 1 are the key fields, the others keep the values of the first two columns.
  auto oculto = [this](const QString& Nombre, const QString& Titulo, int Barra) {
    return new TEntrada(this, this,
                        {.Name = Nombre, .Barra = Barra, .Tipo = Entero, .Titulo = Titulo, .Visible = false});
  };
  Clave1 = oculto(QStringLiteral("Clave1"), QStringLiteral("Clave 1"), 1);
  Clave2 = oculto(QStringLiteral("Clave2"), QStringLiteral("Clave 2"), 1);
  ValorColumna1 = oculto(QStringLiteral("ValorColumna1"), QStringLiteral("Valor Columna 1"), 0);
  ValorColumna2 = oculto(QStringLiteral("ValorColumna2"), QStringLiteral("Valor Columna 2"), 0);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Two seconds without typing end the type-ahead text, and the next character starts a new one.
  Timer1->setInterval(2000);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Grid = TablaDatos});
  Barra1->OnFuncion = [this](QObject*, int Codigo) { Funcion(Codigo); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { DespuesdeLeer(); };
  TablaDatos->OnEntrada = [this](const TColumna&) { TomarFila(); };
  Loaded();
}

TVentanaConsulta::~TVentanaConsulta() = default;

// Null when the bar has no dataset or one of another class, so each caller checks it.
TClientDataSet* TVentanaConsulta::DatosLista() const {
  return dynamic_cast<TClientDataSet*>(Barra1->QueryComun);
}

void TVentanaConsulta::showEvent(QShowEvent* Evento) {
  TFormulario::showEvent(Evento);
  // SiBarra was settled by FijarAltura, which Execute calls before showing the window.
  TablaDatos->setVerticalScrollBarPolicy(SiBarra ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  TablaDatos->setFocus(Qt::ActiveWindowFocusReason);
}

bool TVentanaConsulta::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Typed characters are the type-ahead's (the bar has passed them on):
  // the grid's own keyboard search must not move the row again.
  if (Objeto == TablaDatos && Evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(Evento);
    const QString t = k->text();
    // Keys without text, such as the arrows, and control characters such as Enter or Escape go on
    // to the grid.
    if (!t.isEmpty() && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127) return true;
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

void TVentanaConsulta::Funcion(int Codigo) {
  switch (Codigo) {
    case 123:
      Buscar();
      return;
    // 41 and 42 move the sort one column back or forward and stop at the first and last columns.
    case 41:
      if (ColumnaActual > 0) {
        --ColumnaActual;
        OrdenarColumna(ColumnaActual);
      }
      return;
    case 42:
      if (ColumnaActual < NumeroCampos - 1) {
        ++ColumnaActual;
        OrdenarColumna(ColumnaActual);
      }
      return;
    case 45:
      InsertarRegistro();
      return;
    default:
      // Space, full stop and codes from 48 on are type-ahead characters. The codes handled above
      // never get here, so they cannot be typed into the search.
      if (Codigo == 32 || Codigo == 46 || (Codigo >= 48 && Codigo <= 255)) Teclear(QChar(Codigo));
      return;
  }
}

void TVentanaConsulta::Timer1Timer() {
  Timer1->stop();
  CadenaCaracteres.clear();
}

// Adds the character to the text typed so far and searches from the first row again: "G" and then
// "A" within the two seconds look for "GA".
void TVentanaConsulta::Teclear(QChar Caracter) {
  const int tipo = ColumnaActual >= 0 && ColumnaActual < ColumnasLista.size() ? ColumnasLista.at(ColumnaActual).TipoBusqueda : 0;
  const bool digito = Caracter.isDigit();
  // Columns of search 3 and 4 have no type-ahead, and 2 and 5 accept only digits. The character is
  // dropped before the timer or the text is touched.
  if (tipo == 3 || tipo == 4 || (tipo != 0 && tipo != 1 && !digito)) return;
  TClientDataSet* datos = DatosLista();
  if (!datos || !datos->Active() || ColumnaActual >= ColumnasLista.size()) return;
  TField* campo = datos->FindField(ColumnasLista.at(ColumnaActual).Campo);
  if (!campo) return;
  Timer1->stop();
  CadenaCaracteres += Caracter;
  // Kept to return to the same row when nothing matches.
  const TBookmark marca = datos->GetBookmark();
  TBookmark hallada = 0;
  // Only a lent dataset is searched by distance: typing 15 among 12.5 and 14.9 stops at 14.9. Of
  // two equally near amounts the first is kept. The bar's query compares the first digits instead.
  if (tipo == 5 && Barra1->FicheroDataSet) {
    // The nearest amount to the number typed.
    const double buscado = CadenaCaracteres.toDouble();
    double mejor = 0;
    for (datos->First(); !datos->Eof(); datos->Next()) {
      const double d = std::abs(campo->AsFloat() - buscado);
      if (hallada == 0 || d < mejor) {
        mejor = d;
        hallada = datos->GetBookmark();
      }
    }
  } else {
    for (datos->First(); !datos->Eof() && hallada == 0; datos->Next()) {
      const QString valor = campo->IsNull() ? QString() : campo->AsString();
      const QString inicio = valor.left(CadenaCaracteres.size());
      // The sizes are compared too, so a value shorter than the typed text is not a match.
      const bool coincide = tipo == 5 ? inicio == CadenaCaracteres
                                      : CompararTextoSinMayusculas(inicio, CadenaCaracteres) == 0 &&
                                            inicio.size() == CadenaCaracteres.size();
      if (coincide) hallada = datos->GetBookmark();
    }
  }
  // The search itself has moved the dataset, so the cursor must be placed in either case, and the
  // grid then brought to it.
  datos->GotoBookmark(hallada != 0 ? hallada : marca);
  TablaDatos->SincronizarCursor();
  Timer1->start();
}

// Sorts by a listed column in the grid's current direction. A lent dataset gets an index named
// after the field; the bar's query is opened again with another order.
void TVentanaConsulta::OrdenarColumna(int Numero) {
  if (Numero < 0 || Numero >= ColumnasLista.size()) return;
  const QString campo = ColumnasLista.at(Numero).Campo;
  const bool descendente = TablaDatos->Descendente();
  if (TClientDataSet* ds = Barra1->FicheroDataSet) {
    if (!ds->FindField(campo)) return;
    ds->AddIndex(campo, campo, true, descendente);
    ds->setIndexName(campo);
    ds->First();
    TablaDatos->setColumnaOrdenacion(Numero);
    TablaDatos->Refrescar();
    return;
  }
  if (Barra1->ConsultaGrid.Vacia()) return;
  // A copy, in which only the order changes, so the rest of the query stays as it was.
  TConsultaGrid q = Barra1->ConsultaGrid;
  q.Orden = {campo, 0, descendente};
  // A column listed under an alias belongs to a linked file, so the order must name its real
  // column and file.
  for (const TColumnaEnlazadaGrid& e : q.Enlazadas)
    if (e.Alias.compare(campo, Qt::CaseInsensitive) == 0) q.Orden = {e.Columna, e.Fichero, descendente, e.Union};
  TablaDatos->setColumnaOrdenacion(Numero);
  try {
    Barra1->AbrirConsultaGrid(q);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }
}

// Passes the current row's key to the key fields and closes the window as accepted. An empty list
// does nothing.
void TVentanaConsulta::TomarFila() {
  TClientDataSet* datos = DatosLista();
  if (!datos || !datos->Active() || datos->IsEmpty()) return;
  // Leaving the key field runs code of the bar that may destroy this window; it is accepted only
  // if it still exists.
  QPointer<TVentanaConsulta> yo(this);
  int ultima = 0;
  for (int k = 1; k <= 2; ++k) {
    TControlDatos* c = Barra1->CampoClave(k);
    // A look-up with one key has no second key field, and the loop ends there.
    if (!c) break;
    const QString columna = c->CampoFichero ? c->CampoFichero->FieldName() : c->Field();
    TField* f = datos->FindField(columna);
    // A missing key column or a null first key leaves the window open; a null second key is
    // allowed.
    if (!f || (k == 1 && f->IsNull())) return;
    c->setValor(f->Value());
    ultima = k;
  }
  if (ultima == 0) return;
  // Only the last key filled is left, once both hold their values.
  Barra1->SalidaCampoClave(ultima, Barra1);
  if (yo) accept();
}

void TVentanaConsulta::DespuesdeLeer() {
  // With a lent dataset the two value fields are not filled here.
  if (Barra1->FicheroDataSet) return;
  TClientDataSet* datos = DatosLista();
  if (!datos || !datos->Active()) return;
  // Errors reading the row's values are ignored.
  try {
    TEntrada* destinos[2] = {ValorColumna1, ValorColumna2};
    // Follows the current row, so that at closing the fields hold its first two columns, which
    // Execute returns as Codigo1 and Codigo2.
    for (int i = 0; i < 2 && i < ColumnasLista.size(); ++i)
      if (TField* f = datos->FindField(ColumnasLista.at(i).Campo)) destinos[i]->setValor(f->Value());
  } catch (const std::exception&) {
  }
}

void TVentanaConsulta::InsertarRegistro() {
  if (NumerodeFicha == 0) return;
  // Set before closing, because Execute reads it as soon as the window's loop ends.
  AccederaFicha = true;
  Close();
}

// Goes back to the filter the caller gave, not to an unfiltered list, and forgets the texts so
// that the next search starts anew.
void TVentanaConsulta::QuitarFiltro() {
  try {
    if (FiltroConsulta.Vacia())
      Barra1->AnadirFiltroTabla(""_sql);
    else
      Barra1->AnadirFiltroTabla(TCondicion::Y(FiltroConsulta.Condiciones()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }
  Busquedas.clear();
  ImagenRestaurar->hide();
}

// Searches add up: "GAR" and later "MAD" leave the rows holding both. The matching rows are found
// here, value by value, and the list is then filtered by their keys.
void TVentanaConsulta::Buscar() {
  TFormularioBusqueda2 busqueda;
  busqueda.Execute();
  const QString texto = busqueda.Busqueda;
  if (texto.isEmpty()) return;
  if (Busquedas.size() < kMaximoBusquedas) Busquedas << texto;

  QStringList campos;
  for (const TColumnaConsulta& c : std::as_const(ColumnasLista)) campos << c.Campo;
  QStringList lectura = campos;
  // A key column already listed is not asked for twice.
  for (const QString& k : std::as_const(CamposClave))
    if (!lectura.contains(k, Qt::CaseInsensitive)) lectura << k;

  QList<QVariantList> claves;
  try {
    // Reads the rows again under the caller's filter alone, not the one of an earlier search; all
    // the texts are therefore tested on each row. The list's own cursor does not move.
    TConsultaAbierta filas(Barra1->FicheroDataSet
                               ? CopiarConsultaOrdenada(Barra1->FicheroDataSet, campos.value(0), 0, FiltroConsulta)
                               : AbrirConsulta(Barra1->Fichero(), QString(), lectura.join(QLatin1Char(',')), 0,
                                               FiltroConsulta));
    if (!filas) return;
    const int maximo = MaximoFilasBusqueda(Motor, static_cast<int>(CamposClave.size()));
    for (filas->First(); !filas->Eof(); filas->Next()) {
      QVariantList fila;
      for (const QString& c : std::as_const(campos))
        if (TField* f = filas->FindField(c)) fila << f->Value();
      if (!FilaConBusquedas(fila, Busquedas)) continue;
      // The warning comes with the first matching row beyond the limit, so exactly the maximum
      // gives none. The rows gathered until then are still used.
      if (claves.size() >= maximo) {
        MensajeAviso(QStringLiteral("Filtro demasiado genérico"), QStringLiteral("No se han incluido todos los registros"));
        break;
      }
      QVariantList clave;
      for (const QString& k : std::as_const(CamposClave)) {
        TField* f = filas->FindField(k);
        clave << (f ? f->Value() : QVariant());
      }
      claves << clave;
    }
    if (claves.isEmpty() && !CamposClave.isEmpty()) {
      // Nothing holds the texts: a condition no row meets.
      const QString k = CamposClave.first();
      Barra1->AnadirFiltroTabla(EsNulo(k) && !EsNulo(k));
    } else if (!claves.isEmpty()) {
      // The rows read already met FiltroConsulta, so their keys are condition enough.
      Barra1->AnadirFiltroTabla(CondicionFilas(CamposClave, claves));
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
    return;
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
    return;
  }
  ImagenRestaurar->show();
}

// ---- The component ----

TFormularioConsulta::TFormularioConsulta(QObject* Padre) : QObject(Padre) {}

TFormularioConsulta::~TFormularioConsulta() = default;

// Builds a new window from the component's properties. Errors of the program or the database go up
// to Execute, which discards the window.
void TFormularioConsulta::Preparar() {
  ventana = std::make_unique<TVentanaConsulta>();
  TVentanaConsulta* v = ventana.get();
  TBarra* b = v->Barra1;
  TAplicacion* app = Aplicacion ? Aplicacion : ObtenerAplicacion();
  b->setAplicacion(app);
  // With a lent dataset the bar gets file 0, as it has no file to query.
  b->setFichero(FicheroDataSet ? 0 : Fichero);
  b->BarraConsulta = true;
  b->FicheroDataSet = FicheroDataSet;
  b->TodosRegistros = TodosRegistros;
  v->FiltroConsulta = Filtro;
  v->TablaDatos->setDescendente(Descendente);
  v->TablaDatos->setTactil(Tactil);
  v->NumerodeFicha = FichaAcceso;
  v->Busquedas.clear();
  if (SinBusqueda) v->TableroBusqueda->hide();
  if (FichaAcceso == 0) v->ImagenInsertar->hide();
  v->ImagenRestaurar->hide();
  v->CadenaCaracteres.clear();

  // The key columns of the list and its engine.
  if (FicheroDataSet) {
    // Sorting changes the dataset's index, so its name is kept for Execute to give back, and the
    // key columns are read now, before the first sort.
    indiceAnterior = FicheroDataSet->IndexName();
    v->CamposClave = FicheroDataSet->IndexFieldList();
    v->Motor = TMotorFichero::Sistema;
  } else if (app) {
    int slot = 0;
    app->AbrirFicheroAplicacion(Fichero, slot);
    // Only slots 1 to 300 are used; with any other the list has no key columns.
    if (slot >= 1 && slot <= 300) {
      v->CamposClave = app->Claves[slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
      v->Motor = TAccesoFichero::DeSlot(*app, Fichero, slot).Via;
    }
  }
  while (v->CamposClave.size() > 10) v->CamposClave.removeLast();

  // Key kind 0 is text, 2 a long integer, anything else an integer.
  auto tipoClave = [](int Tipo) { return Tipo == 0 ? Texto : Tipo == 2 ? EnteroLargo : Entero; };
  v->Clave1->setField(CampoClavePrimera);
  v->Clave1->setTipo(tipoClave(TipoPrimero));
  b->setCampoClave(1, v->Clave1);
  // The second key field is given to the bar only when named; TomarFila relies on its absence in a
  // look-up with one key.
  if (!CampoClaveSegunda.isEmpty()) {
    v->Clave2->setField(CampoClaveSegunda);
    v->Clave2->setTipo(tipoClave(TipoSegundo));
    b->setCampoClave(2, v->Clave2);
  }

  // The columns, from Campos and the field catalogue.
  QList<TFieldDef> definiciones = FicheroDataSet ? FicheroDataSet->FieldDefs() : QList<TFieldDef>();
  QList<QVariantList> catalogo;
  // When these conditions fail the catalogue stays empty, and its fields are listed as unknown
  // ones, with width 100 unless another is asked.
  if (!FicheroDataSet && Fichero < 1000 && app && app->Aplicacion != QLatin1String("VZKUTIL") && app->CDSCampos) {
    TConsultaAbierta filas(CopiarConsultaOrdenada(app->CDSCampos, QStringLiteral("FIC,CAM"), 0,
                                                  TCadenaFiltro(Igual(QStringLiteral("FIC"), Fichero))));
    for (filas->First(); !filas->Eof(); filas->Next())
      catalogo << QVariantList{filas->FieldByName(QStringLiteral("CAM"))->AsString().trimmed(),
                               filas->FieldByName(QStringLiteral("TIP"))->AsInteger(),
                               filas->FieldByName(QStringLiteral("LON"))->AsInteger(),
                               filas->FieldByName(QStringLiteral("ETI"))->AsString()};
  }
  // Holds references to this method's locals, so it must not be kept after the method ends.
  const TLectorCatalogo lector = [&](const QString& Campo, TCampoCatalogo& Datos) {
    if (FicheroDataSet) {
      for (const TFieldDef& d : definiciones)
        if (d.Name.compare(Campo, Qt::CaseInsensitive) == 0) {
          // A lent dataset has no catalogue kinds, so they come from the data type: a float counts
          // as an amount, and a type not named here as an unknown field. No label is given, so the
          // title falls back to the field name.
          Datos.Tipo = d.DataType == ftString ? 1 : d.DataType == ftInteger ? 2 : d.DataType == ftFloat ? 14 : 0;
          Datos.Longitud = d.Size;
          return true;
        }
      return false;
    }
    for (const QVariantList& l : std::as_const(catalogo))
      if (l.at(0).toString().compare(Campo, Qt::CaseInsensitive) == 0) {
        Datos.Tipo = static_cast<int>(l.at(1).toLongLong());
        Datos.Longitud = static_cast<int>(l.at(2).toLongLong());
        Datos.Etiqueta = l.at(3).toString();
        return true;
      }
    return false;
  };
  v->ColumnasLista = ColumnasConsulta(Campos, lector);
  v->NumeroCampos = static_cast<int>(v->ColumnasLista.size());
  QList<TColumna> columnas;
  int ancho = 0;
  for (int i = 0; i < v->ColumnasLista.size(); ++i) {
    const TColumnaConsulta& c = v->ColumnasLista.at(i);
    columnas << TColumna{c.Campo, c.Titulo, c.Ancho, c.Centrada ? Qt::AlignHCenter : Qt::AlignLeft};
    ancho += c.Ancho;
    if (i < 2) {
      TEntrada* destino = i == 0 ? v->ValorColumna1 : v->ValorColumna2;
      // The value fields take the input kind of the columns they will receive.
      destino->setTipo(static_cast<TEntradaTipo>(c.TipoEntrada));
    }
  }
  // Formats given by the caller replace all those derived from the columns.
  v->TablaDatos->setColumnas(Columnas.isEmpty() ? FormatosConsulta(v->ColumnasLista) : Columnas);
  v->TablaDatos->setColumns(columnas);
  // Columns of 100 and 260 give a window 400 wide.
  v->resize(ancho + 40, v->height());
  b->TipoEntradaConsulta = true;
  b->Inicializar(false, false);

  // A two-key look-up lists the records of its first key.
  if (!CampoClaveSegunda.isEmpty()) {
    // An empty first key, blank text or 0, lists all the records. The bar's setting is raised just
    // while the key is applied and then put back.
    const bool vacio = TipoPrimero == 0 ? ValorPrimero.toString().trimmed().isEmpty() : ValorPrimero.toLongLong() == 0;
    const bool todos = b->TodosRegistros;
    if (vacio) b->TodosRegistros = true;
    v->Clave1->setValor(ValorPrimero);
    b->SalidaCampoClave(1, this);
    b->TodosRegistros = todos;
  }

  // The first sort.
  int primera = 0;
  // Columna counts from 1 here: 3 sorts the third column, index 2. With 0 only a lent dataset of
  // two or more columns gets a first sort, by its first column.
  if (Columna != 0) {
    primera = Columna - 1;
    v->TablaDatos->DesactivarGrid = true;
    v->OrdenarColumna(primera);
    v->TablaDatos->DesactivarGrid = false;
  } else if (FicheroDataSet && v->NumeroCampos >= 2) {
    v->OrdenarColumna(0);
  }
  v->ColumnaActual = primera;

  if (!Filtro.Vacia()) b->AnadirFiltroTabla(TCondicion::Y(Filtro.Condiciones()));
}

void TFormularioConsulta::FijarAltura(bool Nueva) {
  TVentanaConsulta* v = ventana.get();
  const TAplicacion* app = v->Barra1->Aplicacion();
  const bool paradox = !FicheroDataSet && v->Motor == TMotorFichero::Local;
  int filas = -1;
  // The rows are counted only for a local file with its query open; otherwise the count is taken
  // as 0.
  if (paradox && v->Barra1->QueryComun && v->Barra1->QueryComun->Active()) filas = v->Barra1->QueryComun->RecordCount();
  const TAlturaConsulta a = AlturaConsulta(AlturaGrid, filas < 0 ? 0 : filas, paradox, app ? app->AlturaPantalla : 0);
  v->SiBarra = a.SiBarra;
  int ancho = v->width();
  // Only a new window is narrowed; one kept from an earlier call has already lost the 22 and would
  // shrink at each showing.
  if (a.QuitarAncho && Nueva) ancho -= 22;
  v->resize(ancho, a.Alto);
}

bool TFormularioConsulta::Execute() {
  bool nueva = false;
  // A kept window is shown again with its list, sort and filter. Its result fields are emptied, or
  // a cancelled look-up would return the earlier choice.
  if (NoInicializar && PrimeraPasada && ventana) {
    ventana->AccederaFicha = false;
    ventana->Clave1->setValor(QVariant());
    ventana->ValorColumna1->setValor(QVariant());
    if (!CampoClaveSegunda.isEmpty()) {
      ventana->Clave2->setValor(QVariant());
      ventana->ValorColumna2->setValor(QVariant());
    }
  } else {
    try {
      Preparar();
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje(), QString());
      // Removes the half-built window, so a later call cannot show it.
      ventana.reset();
      return false;
    } catch (const EDatabaseError& e) {
      MensajeAviso(e.Mensaje, QString());
      ventana.reset();
      return false;
    }
    nueva = true;
  }
  TVentanaConsulta* v = ventana.get();
  if (!Cabecera.isEmpty()) v->setWindowTitle(Cabecera);
  FijarAltura(nueva);
  // Guarded, since that window may be destroyed while the look-up is open.
  QPointer<QWidget> anterior = QApplication::activeWindow();
  const bool ok = v->exec() == QDialog::Accepted;
  // The window under it is active again (the platform may not do it).
  if (anterior && QApplication::activeWindow() != anterior) QApplication::setActiveWindow(anterior);
  if (FicheroDataSet) {
    // The dataset belongs to others: its filter and order are given back.
    v->Barra1->AnadirFiltroTabla(""_sql);
    try {
      FicheroDataSet->setIndexName(indiceAnterior);
    } catch (const EDatabaseError&) {
    }
  }
  AccesoaFicha = v->AccederaFicha;
  // An empty text or a 0 is no choice, and CodigoLeido, Codigo1 and Codigo2 then keep what they
  // held before.
  auto presente = [](const QVariant& Valor, int Tipo) {
    if (!Valor.isValid() || Valor.isNull()) return false;
    return Tipo == 0 ? !Valor.toString().isEmpty() : Valor.toDouble() != 0;
  };
  // With two keys the caller already supplies the first, so the second is the code returned.
  if (!CampoClaveSegunda.isEmpty()) {
    if (presente(v->Clave2->Valor(), TipoSegundo)) {
      CodigoLeido = v->Clave2->Valor();
      Codigo1 = v->ValorColumna1->Valor();
      Codigo2 = v->ValorColumna2->Valor();
    }
  } else if (presente(v->Clave1->Valor(), TipoPrimero)) {
    CodigoLeido = v->Clave1->Valor();
    Codigo1 = v->ValorColumna1->Valor();
    Codigo2 = v->ValorColumna2->Valor();
  }
  Columna = v->ColumnaActual;
  // The results are copied by now. With NoInicializar the window stays for the next call.
  if (!NoInicializar) ventana.reset();
  return ok;
}
