/*
 * Copies a dataset's rows into memory, paints them as formatted text and keeps the view's current
 * row and the dataset's record in step. Refrescar drives it: the model rereads the rows, then
 * SincronizarCursor selects the one matching the dataset's record; nothing here listens to the
 * dataset, so callers must refresh after changing it. When a cell is painted, data() formats it by
 * the Columnas tables if its column has an entry there, otherwise by the field's catalogue type. A
 * row change by the user travels the other way, through currentChanged to IrAFila. FMoviendo marks
 * moves made by the code itself so that the two directions do not trigger each other.
 */
#include "controls/Tabla.h"
#include "controls/EjecutarManejador.h"

#include <QHeaderView>
#include <QScopeGuard>

#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"

namespace {
// A default-constructed QVariant is invalid, while a database null can be valid but null; both
// count as no value.
bool Nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool Vacio(const QVariant& v) { return Nulo(v) || (v.typeId() == QMetaType::QString && v.toString().isEmpty()); }

// Null is not zero here, so callers test the two apart. Text that does not parse as a number
// converts to 0 and therefore counts as zero.
bool Cero(const QVariant& v) { return !Nulo(v) && v.toDouble() == 0; }

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
QString DosCifras(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The leading keys of an "R" item: "1", "V5", "1-2".
void LeerClavesR(const QString& Claves, std::array<int, 6>& CamCol, std::array<QString, 6>& ValCol) {
  // Key k of the text goes to index k + 1, because index 0 is unused. "1-V5" gives CamCol[1] = 1,
  // the value of grid column 1, and ValCol[2] = "5", a literal. Keys past the fifth are dropped,
  // since the arrays end at index 5.
  const QStringList partes = Claves.split(QLatin1Char('-'));
  for (int k = 0; k < partes.size() && k < 5; ++k) {
    const QString p = partes.at(k).trimmed();
    if (p.startsWith(QLatin1Char('V'), Qt::CaseInsensitive))
      ValCol[static_cast<std::size_t>(k + 1)] = p.mid(1);
    else
      CamCol[static_cast<std::size_t>(k + 1)] = static_cast<int>(TextoAEntero(p));
  }
}

// The closing parenthesis is optional: "NOM)" and "NOM" both give "NOM".
QString SinParentesis(QString t) {
  if (t.endsWith(QLatin1Char(')'))) t.chop(1);
  return t;
}
}  // namespace

// The text is a flat list of pairs, column number then item, so an item cannot itself contain a
// comma. "0,E3,2,O1" gives column 0 letter E with parameter 3, and column 2 letter O with
// parameter 1. A last number without an item is ignored, and a column given twice takes its letter
// from the later pair.
TFormatosColumnas LeerColumnas(const QString& Columnas) {
  TFormatosColumnas f;
  const QStringList partes = Columnas.split(QLatin1Char(','));
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    bool ok = false;
    const int col = partes.at(i).trimmed().toInt(&ok);
    const QString item = partes.at(i + 1).trimmed();
    // A bad pair is skipped on its own and the following ones are still read. The range check also
    // protects the fixed-size arrays indexed below.
    if (!ok || col < 0 || col >= kColumnasFormato || item.isEmpty()) continue;
    const auto c = static_cast<std::size_t>(col);
    // Set before the parameter is read, so a column whose parameter turns out malformed still
    // counts as formatted and does not fall back to its catalogue type.
    f.NumCol[c] = true;
    f.TipCol[c] = item.at(0).toUpper();
    const QString parametro = item.mid(1);
    if (parametro.isEmpty()) {
      f.PosCol[c] = 0;
    } else if (!parametro.startsWith(QLatin1Char('('))) {
      f.PosCol[c] = static_cast<int>(TextoAEntero(parametro));
    } else {
      // The parenthesised form is "(file-rest)". For "C(12-NOM)" the dash is at position 3 of the
      // parameter, so the file is 12 and the field NOM.
      const qsizetype guion = parametro.indexOf(QLatin1Char('-'));
      if (guion < 0) continue;
      f.FicCol[c] = static_cast<int>(TextoAEntero(parametro.mid(1, guion - 1)));
      const QString resto = parametro.mid(guion + 1);
      if (f.TipCol[c] == QLatin1Char('C')) {
        f.CsaCol[c] = SinParentesis(resto);
      } else if (f.TipCol[c] == QLatin1Char('R')) {
        // An R item puts its leading keys between "/" and "/-". In "R(12-/1-V5/-NOM)" the rest is
        // "/1-V5/-NOM)", so a = 0 and b = 5: the keys are "1-V5" and the field is NOM. Searching
        // for the two-character mark keeps the dashes between keys from ending the list early.
        const qsizetype a = resto.indexOf(QLatin1Char('/'));
        const qsizetype b = resto.indexOf(QStringLiteral("/-"), a + 1);
        if (a < 0 || b < 0) continue;
        LeerClavesR(resto.mid(a + 1, b - a - 1), f.CamCol[c], f.ValCol[c]);
        f.CsaCol[c] = SinParentesis(resto.mid(b + 2));
      }
    }
  }
  return f;
}

// Works from its arguments alone and reaches the rest of the program through the functions in Ctx,
// several of which may be empty; those are tested before they are called.
TTextoCelda TextoCelda(const TFormatosColumnas& F, int Columna, const QVariant& Valor, bool FilaReal,
                       const TContextoCelda& Ctx) {
  TTextoCelda r;
  // A column with no format shows its value as it comes. The check also covers columns past the
  // end of the format tables.
  if (Columna < 0 || Columna >= kColumnasFormato || !F.NumCol[static_cast<std::size_t>(Columna)]) {
    r.Texto = Valor.typeId() == QMetaType::Double ? TextoGeneral(Valor.toDouble(), 15) : Valor.toString();
    return r;
  }
  const auto c = static_cast<std::size_t>(Columna);
  const QChar letra = F.TipCol[c];
  const int pos = F.PosCol[c];
  // A letter outside Latin-1 becomes 0 here and, like an unknown one, ends in the default
  // branches: left-aligned and blank.
  const char l = letra.toLatin1();
  switch (l) {
    case 'A':
    case 'E':
    case 'M':
    case 'N':
    case 'P':
      r.Alineacion = Qt::AlignRight;
      break;
    case 'X':
      r.Alineacion = Ctx.ColumnaIzquierda ? Qt::AlignLeft : Qt::AlignRight;
      break;
    default:
      r.Alineacion = Qt::AlignLeft;
  }
  // The alignment is already set, so a row that is no record keeps its column's alignment and only
  // its text is blank.
  if (!FilaReal) return r;

  switch (l) {
    case 'A':
      if (!Nulo(Valor) && !Cero(Valor)) {
        const TPartesFecha p = DescomponerAnoMes(Valor.toInt());
        // The month comes first: month 3 of 2024 shows as "03/2024".
        r.Texto = DosCifras(p.Mes) + QLatin1Char('/') + QStringLiteral("%1").arg(p.Ano, 4, 10, QLatin1Char('0'));
      }
      break;
    case 'P':
      if (!Nulo(Valor) && !Cero(Valor)) {
        const TPartesFecha p = DescomponerMesDia(Valor.toInt());
        r.Texto = DosCifras(p.Dia) + QLatin1Char('/') + DosCifras(p.Mes);
      }
      break;
    case 'C':
      if (!Nulo(Valor) && !Ctx.PuestoRemoto && Ctx.Descripcion)
        r.Texto = Ctx.Descripcion(F.FicCol[c], {Valor}, F.CsaCol[c]);
      break;
    case 'R':
      if (!Vacio(Valor) && !Cero(Valor) && Ctx.Descripcion) {
        QVariantList claves;
        // The first position with neither a column nor a literal ends the leading keys, so they
        // must be given without gaps. A column number of 0 means the position is unused.
        for (std::size_t k = 1; k <= 5; ++k) {
          if (F.CamCol[c][k] != 0)
            claves.append(Ctx.ValorColumna ? Ctx.ValorColumna(F.CamCol[c][k]) : QVariant());
          else if (!F.ValCol[c][k].isEmpty())
            claves.append(F.ValCol[c][k]);
          else
            break;
        }
        // The cell's own value is always the last key. With leading keys "1-V5" the look-up
        // receives the value of grid column 1, then "5", then this value, in the order of the
        // file's key columns.
        claves.append(Valor);
        r.Texto = Ctx.Descripcion(F.FicCol[c], claves, F.CsaCol[c]);
      }
      break;
    case 'E':
      if (!Nulo(Valor)) {
        const qint64 n = Valor.toLongLong();
        // Zero is blank only when the parameter is 0; with any other parameter it is written like
        // the other numbers.
        if (!(pos == 0 && n == 0)) r.Texto = EnteroATexto(n, pos);
      }
      break;
    case 'F':
      if (!Nulo(Valor) && !Cero(Valor)) r.Texto = FechaATexto(Valor.toDouble());
      break;
    case 'H':
      if (!Nulo(Valor) && !Cero(Valor)) r.Texto = MinutosATexto(Valor.toDouble());
      break;
    case 'I':
      if (!Vacio(Valor)) r.Texto = CCCaIBAN(Valor.toString(), true);
      break;
    case 'M':
      // Parameter 1 blanks both null and zero. With another parameter a null shows "0", and a zero
      // goes through the amount formatting.
      if (Nulo(Valor))
        r.Texto = pos == 1 ? QString() : QStringLiteral("0");
      else if (!(pos == 1 && Cero(Valor)))
        r.Texto = ImporteATexto(true, Valor.toDouble());
      break;
    case 'N':
      // An empty text reads as no value.
      if (Vacio(Valor))
        r.Texto = pos == 1 ? QString() : QStringLiteral("0");
      else if (!(pos == 1 && Cero(Valor)))
        r.Texto = TextoGeneral(Valor.toDouble(), 10);
      break;
    case 'O': {
      bool ok = false;
      // Going through text accepts numbers stored as strings too. "O1" with a stored 2 asks for
      // text 2 of option row 1; 0 and anything that is not a whole number stay blank.
      const int n = Valor.toString().trimmed().toInt(&ok);
      if (!Nulo(Valor) && ok && n != 0 && Ctx.Opcion) r.Texto = Ctx.Opcion(pos, n);
      break;
    }
    case 'X': {
      QString texto = Nulo(Valor) ? QString() : Valor.toString();
      // The handler is called for null values too, with an empty text, so it can fill a column
      // that has no stored data.
      if (Ctx.Escritura) Ctx.Escritura(texto);
      r.Texto = texto;
      break;
    }
    default:
      break;
  }
  return r;
}

TTextoCelda TextoCeldaTipo(int Tipo, const QVariant& Valor) {
  TTextoCelda r;
  switch (Tipo) {
    case 2:
    case 3:
    case 13:
    case 14:
    case 15:
      r.Alineacion = Qt::AlignRight;
      break;
    default:
      break;
  }
  if (Nulo(Valor)) return r;
  // A text holding only spaces counts as zero as well, so the types that blank zeros leave it
  // blank.
  const bool cero = Cero(Valor) || (Valor.typeId() == QMetaType::QString && Valor.toString().trimmed().isEmpty());
  switch (Tipo) {
    case 4:
      if (!cero) r.Texto = FechaATexto(Valor.toDouble());
      break;
    case 8:
      if (!cero) r.Texto = MinutosATexto(Valor.toDouble());
      break;
    case 9:
      if (!cero) {
        const TPartesFecha p = DescomponerAnoMes(Valor.toInt());
        r.Texto = DosCifras(p.Mes) + QLatin1Char('/') + QStringLiteral("%1").arg(p.Ano, 4, 10, QLatin1Char('0'));
      }
      break;
    case 10:
      if (!cero) {
        const TPartesFecha p = DescomponerMesDia(Valor.toInt());
        r.Texto = DosCifras(p.Dia) + QLatin1Char('/') + DosCifras(p.Mes);
      }
      break;
    case 13:
      // Zero is not blanked for this type: it shows "0".
      r.Texto = QString::number(Valor.toLongLong());
      break;
    case 14:
      // Rounded to the currency's unit: two decimals in euros.
      if (!cero) r.Texto = ImporteATexto(true, RedondearImporte(Valor.toDouble()));
      break;
    default:
      r.Texto = Valor.typeId() == QMetaType::Double ? TextoGeneral(Valor.toDouble(), 15) : Valor.toString();
  }
  return r;
}

// A joined name has at least three parts, the second all digits. "NOM_415_CTA" gives file 415 and
// field NOM. "NOM_415" has two parts and "COD_A_B" no number in the middle, so both stay whole as
// fields of Fichero.
void CampoDeColumna(const QString& FieldName, int Fichero, int& FicheroCampo, QString& Campo) {
  FicheroCampo = Fichero;
  Campo = FieldName.trimmed();
  const QStringList partes = Campo.split(QLatin1Char('_'));
  if (partes.size() < 3 || partes.at(1).isEmpty()) return;
  for (QChar c : partes.at(1))
    if (!c.isDigit()) return;
  FicheroCampo = partes.at(1).toInt();
  Campo = partes.at(0);
}

// ---- Model ----

TModeloDatos::TModeloDatos(TTabla* Tabla) : QAbstractTableModel(Tabla), tabla(Tabla) {}

int TModeloDatos::rowCount(const QModelIndex& Padre) const {
  // A table has no child rows, so Qt's convention is to answer 0 for any valid parent; columnCount
  // does the same.
  return Padre.isValid() ? 0 : static_cast<int>(filas.size());
}

int TModeloDatos::columnCount(const QModelIndex& Padre) const {
  return Padre.isValid() ? 0 : tabla->NumeroColumnas();
}

// Columns are matched to fields by name, ignoring case, so the grid may show fields in another
// order, leave some out, or declare a column with no field behind it. That last case gives -1, and
// Valor then returns an empty value.
int TModeloDatos::IndiceCampo(int Columna) const {
  const QString campo = tabla->Columna(Columna).FieldName;
  for (int i = 0; i < nombres.size(); ++i)
    if (nombres.at(i).compare(campo, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant TModeloDatos::Valor(int Fila, int Columna) const {
  if (Fila < 0 || Fila >= filas.size()) return {};
  const int i = IndiceCampo(Columna);
  const QVariantList& fila = filas.at(Fila);
  return i >= 0 && i < fila.size() ? fila.at(i) : QVariant();
}

QString TModeloDatos::DescripcionGuardada(int Fichero, const QVariantList& Claves, const QString& Campo) const {
  QString clave = QString::number(Fichero) + QLatin1Char('|') + Campo;
  // The separator keeps different key lists apart: without it the keys "1","23" and "12","3" would
  // share one entry.
  for (const QVariant& v : Claves) clave += QChar(0x00FF) + v.toString();
  if (auto i = descripciones.constFind(clave); i != descripciones.constEnd()) return i.value();
  const TTabla::TLectorDescripcion& leer = TTabla::LectorDescripcion();
  const QString texto = leer ? leer(Fichero, Claves, Campo) : QString();
  // An empty answer is stored too, so a code with no record is not looked up again at each
  // repaint. Entries last until the next Actualizar or VaciarDescripciones.
  descripciones.insert(clave, texto);
  return texto;
}

QVariant TModeloDatos::data(const QModelIndex& Indice, int Rol) const {
  if (!Indice.isValid()) return {};
  const int fila = Indice.row();
  const int col = Indice.column();
  if (Rol == Qt::BackgroundRole) {
    const QColor color = tabla->ColorColumna(col);
    return color.isValid() ? QVariant(color) : QVariant();
  }
  if (Rol != Qt::DisplayRole && Rol != Qt::TextAlignmentRole) return {};
  // Display and alignment share the path below, so the cell's text is also worked out when only
  // the alignment is asked for; OnEscritura therefore runs for both.
  const QVariant valor = Valor(fila, col);
  const TFormatosColumnas& f = tabla->Formatos();
  const bool formateada = col < kColumnasFormato && f.NumCol[static_cast<std::size_t>(col)];
  const TColumna columna = tabla->Columna(col);
  if (!formateada) {
    // The field's catalogue type formats the cell; an alignment the screen
    // gave other than the default left stays.
    const TTextoCelda celda = TextoCeldaTipo(tabla->CampoCatalogo(col).Tipo, valor);
    if (Rol == Qt::TextAlignmentRole) {
      const Qt::Alignment a = columna.Alineacion == Qt::AlignLeft ? celda.Alineacion : columna.Alineacion;
      return QVariant::fromValue(a | Qt::AlignVCenter);
    }
    return celda.Texto;
  }
  // The row is a record when its first field holds a value; a grid of no
  // bar draws as a master's.
  bool real = fila < filas.size() && !filas.at(fila).isEmpty() && !Nulo(filas.at(fila).first());
  if (TBarraDeTabla* barra = tabla->BarraDeLaTabla(); barra && !barra->FilasDeRegistros()) real = false;

  TContextoCelda ctx;
  ctx.ColumnaIzquierda = columna.Alineacion & Qt::AlignLeft;
  TAplicacion* app = ObtenerAplicacion();
  ctx.PuestoRemoto = app && app->PuestoRemoto;
  ctx.ValorColumna = [this, fila](int c) { return Valor(fila, c); };
  ctx.Opcion = [app](int filaOpcion, int n) {
    // Option rows run from 1 to 100 and texts from 1 to 24. Stored values outside those ranges
    // give an empty text instead of indexing past the array.
    if (!app || filaOpcion < 1 || filaOpcion > 100 || n < 1 || n > 24) return QString();
    return app->Opciones[filaOpcion][n];
  };
  ctx.Descripcion = [this](int fic, const QVariantList& claves, const QString& campo) {
    return DescripcionGuardada(fic, claves, campo);
  };
  ctx.Escritura = [this, columna](QString& texto) {
    if (tabla->OnEscritura) tabla->OnEscritura(columna, texto);
  };
  const TTextoCelda celda = TextoCelda(f, col, valor, real, ctx);
  if (Rol == Qt::TextAlignmentRole) return QVariant::fromValue(celda.Alineacion | Qt::AlignVCenter);
  return celda.Texto;
}

QVariant TModeloDatos::headerData(int Seccion, Qt::Orientation Orientacion, int Rol) const {
  if (Orientacion != Qt::Horizontal || Rol != Qt::DisplayRole) return QAbstractTableModel::headerData(Seccion, Orientacion, Rol);
  const TColumna c = tabla->Columna(Seccion);
  // A title the screen gave shows; otherwise the catalogue's label, never
  // the raw column name when the catalogue knows the field. A column the
  // screen declared without a title that the catalogue does not know
  // either (a tick column, a looked-up name) stays untitled.
  if (!c.Titulo.isEmpty() && c.Titulo != c.FieldName) return c.Titulo;
  const QString etiqueta = tabla->CampoCatalogo(Seccion).Etiqueta.trimmed();
  // The last test separates declared columns from those generated from the dataset's fields.
  // Generated ones carry the field name as title, and show it when the catalogue has no label.
  if (etiqueta.isEmpty() && c.Titulo.isEmpty() && Seccion < tabla->Columns().size()) return QString();
  return etiqueta.isEmpty() ? c.FieldName : etiqueta;
}

void TModeloDatos::Actualizar() {
  // The whole rebuild sits between beginResetModel and endResetModel, because views must not use
  // old indexes while the rows are replaced. If the dataset is closed or not in browse state, the
  // model ends up with no rows.
  beginResetModel();
  descripciones.clear();
  nombres.clear();
  filas.clear();
  marcas.clear();
  TDataSet* ds = tabla->DataSet();
  // A record being edited is not walked over (moving would post it).
  if (ds && ds->Active() && ds->State() == dsBrowse) {
    for (const TFieldDef& d : ds->FieldDefs()) nombres.append(d.Name);
    auto* cds = qobject_cast<TClientDataSet*>(ds);
    // The position is noted before the walk, which moves the dataset's own cursor. An in-memory
    // dataset is restored by bookmark; any other by finding a row with the same values.
    const TBookmark marca = cds ? cds->GetBookmark() : 0;
    const bool eof = ds->Eof();
    QVariantList actual;
    if (!ds->IsEmpty())
      for (int i = 0; i < nombres.size(); ++i) actual.append(ds->ValorCampo(i));
    ds->First();
    while (!ds->Eof() && !ds->IsEmpty()) {
      QVariantList fila;
      for (int i = 0; i < nombres.size(); ++i) fila.append(ds->ValorCampo(i));
      filas.append(fila);
      // Added in step with filas, so marcas.at(n) is the bookmark of row n.
      if (cds) marcas.append(cds->GetBookmark());
      ds->Next();
    }
    if (cds) {
      if (marca && cds->BookmarkValid(marca)) cds->GotoBookmark(marca);
      else ds->First();
    } else if (!eof) {
      const int fila = static_cast<int>(filas.indexOf(actual));
      ds->First();
      for (int i = 0; i < fila; ++i) ds->Next();
    }
  }
  endResetModel();
}

int TModeloDatos::FilaActual() const {
  TDataSet* ds = tabla->DataSet();
  if (!ds || !ds->Active() || ds->IsEmpty() || filas.isEmpty()) return -1;
  // The bookmark identifies the record even when two rows hold the same values. Without bookmarks,
  // the first row whose values all match is taken.
  if (auto* cds = qobject_cast<TClientDataSet*>(ds)) return static_cast<int>(marcas.indexOf(cds->GetBookmark()));
  QVariantList actual;
  for (int i = 0; i < nombres.size(); ++i) actual.append(ds->ValorCampo(i));
  return static_cast<int>(filas.indexOf(actual));
}

void TModeloDatos::IrAFila(int Fila) {
  TDataSet* ds = tabla->DataSet();
  if (!ds || !ds->Active() || Fila < 0 || Fila >= filas.size()) return;
  if (auto* cds = qobject_cast<TClientDataSet*>(ds)) {
    if (Fila < marcas.size() && cds->BookmarkValid(marcas.at(Fila))) cds->GotoBookmark(marcas.at(Fila));
    return;
  }
  // Without bookmarks the row number is the count of records to step over, which relies on the
  // dataset still being in the order of the last refresh.
  ds->First();
  for (int i = 0; i < Fila && !ds->Eof(); ++i) ds->Next();
}

// ---- Grid ----

TTabla::TTabla(TFormulario* Owner, QWidget* Parent, const PropiedadesTabla& Propiedades)
    : QTableView(Parent), TComponente(Owner, this) {
  // The model is a child of the grid, so Qt deletes it along with the grid. It has to exist before
  // Aplicar and before any setter that refreshes.
  FModelo = new TModeloDatos(this);
  setModel(FModelo);
  setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  verticalHeader()->setDefaultSectionSize(17);
  verticalHeader()->hide();
  QFont negrita = font();
  negrita.setBold(true);
  setFont(negrita);
  // Tahoma bold at 8 points; where Tahoma is not installed, Liberation
  // Sans, of close widths (the system's own fallback is wider and cuts the
  // titles of columns sized for Tahoma).
  QFont titulos;
  titulos.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
  titulos.setPointSize(8);
  titulos.setBold(true);
  horizontalHeader()->setFont(titulos);
  horizontalHeader()->setSectionsClickable(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Base, QColor(195, 232, 225));
  setPalette(paleta);
  QPalette paletaTitulos = horizontalHeader()->palette();
  paletaTitulos.setColor(QPalette::ButtonText, Qt::black);
  horizontalHeader()->setPalette(paletaTitulos);
  // Both clicks reach the public methods through EjecutarManejador; calling CellClick or
  // TitleClick directly runs the screen's handler without it.
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    EjecutarManejador([this, i] { CellClick(i.column()); });
  });
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { EjecutarManejador([this, s] { TitleClick(s); }); });
  Aplicar(Propiedades);
}

TTabla::~TTabla() = default;

void TTabla::Aplicar(const PropiedadesTabla& P) {
  if (!P.Name.isEmpty()) setName(P.Name);
  move(P.Left, P.Top);
  // Only the width is set here. setLineas follows and works out the height, keeping the width it
  // finds.
  resize(P.Width, height());
  setLineas(P.Lineas);
  setColumnas(P.Columnas);
  setColumnaOrdenacion(P.ColumnaOrdenacion);
  setDescendente(P.Descendente);
  setTactil(P.Tactil);
  setMultiseleccion(P.Multiseleccion);
  setVisible(P.Visible);
}

void TTabla::setLineas(int Valor) {
  FLineas = Valor;
  // 17 is the row height set in the constructor, and 32 a fixed extra. Ten lines give 10 * 17 + 32
  // = 202 pixels.
  resize(width(), Valor * 17 + 32);
}

void TTabla::setMultiseleccion(bool Valor) {
  FMultiseleccion = Valor;
  setSelectionMode(Valor ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TTabla::setDataSource(TDataSource* Fuente) {
  // Only the pointer is kept: the grid does not delete the source, which must outlive its use
  // here.
  FDataSource = Fuente;
  Refrescar();
}

TDataSet* TTabla::DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }

void TTabla::setColumns(const QList<TColumna>& Columnas) {
  FColumns = Columnas;
  // Both caches depend on which field each column shows, so they are emptied before the refresh
  // asks for the new columns.
  FCatalogo.clear();
  FCatalogoColumnas.clear();
  // Comes before the widths because the reset creates the header's sections, and a width given to
  // a section that does not exist is lost.
  Refrescar();
  // A column shrunk to a pixel is there to be unseen: hidden, rather than
  // drawn at the header's smallest width with its title cut.
  for (int i = 0; i < FColumns.size(); ++i) {
    setColumnWidth(i, FColumns.at(i).Ancho);
    setColumnHidden(i, FColumns.at(i).Ancho <= 1);
  }
}

void TTabla::setColorColumna(int Indice, const QColor& Color) {
  if (Indice < 0) return;
  FColores.insert(Indice, Color);
  // With no rows there is no valid index to announce; the colour is stored and is used when rows
  // arrive.
  if (FModelo && FModelo->rowCount() > 0)
    emit FModelo->dataChanged(FModelo->index(0, Indice), FModelo->index(FModelo->rowCount() - 1, Indice),
                              {Qt::BackgroundRole});
}

int TTabla::NumeroColumnas() const {
  if (!FColumns.isEmpty()) return static_cast<int>(FColumns.size());
  TDataSet* ds = DataSet();
  return ds ? static_cast<int>(ds->FieldDefs().size()) : 0;
}

TColumna TTabla::Columna(int Indice) const {
  if (Indice >= 0 && Indice < FColumns.size()) return FColumns.at(Indice);
  // Only a grid without declared columns gets past the range check with a valid index. An index
  // outside both lists gives a column with no field name, which matches no field.
  TColumna c;
  if (TDataSet* ds = DataSet(); ds && Indice >= 0 && Indice < ds->FieldDefs().size()) {
    c.FieldName = ds->FieldDefs().at(Indice).Name;
    c.Titulo = c.FieldName;
  }
  return c;
}

const TFormatosColumnas& TTabla::Formatos() const {
  if (!FFormatosLeidos) {
    FFormatos = LeerColumnas(FColumnas);
    FFormatosLeidos = true;
  }
  return FFormatos;
}

TBarraDeTabla* TTabla::BarraDeLaTabla() const {
  if (!Owner()) return nullptr;
  TBarraDeTabla* encontrada = nullptr;
  for (TComponente* c : Owner()->Components()) {
    // TBarraDeTabla is not a component class, hence the dynamic cast across. The loop does not
    // stop at the first match, so that the last bar wins.
    if (auto* b = dynamic_cast<TBarraDeTabla*>(c); b && b->GridBarra() == this) encontrada = b;
  }
  return encontrada;
}

int TTabla::FicheroCatalogo() const {
  if (FFicheroCatalogo > 0) return FFicheroCatalogo;
  TBarraDeTabla* barra = BarraDeLaTabla();
  return barra ? barra->FicheroDeTabla() : 0;
}

void TTabla::setFicheroCatalogo(int Fichero) {
  FFicheroCatalogo = Fichero;
  FCatalogo.clear();
  FCatalogoColumnas.clear();
  // Titles may come from the catalogue, so the header is told to ask again. The lower limit of 0
  // avoids a last section of -1 when there are no columns.
  if (FModelo) emit FModelo->headerDataChanged(Qt::Horizontal, 0, std::max(0, NumeroColumnas() - 1));
}

TCampoCatalogoGrid TTabla::CampoCatalogo(int Indice) const {
  // Every cell asks: the answer is kept per column until the next refresh.
  if (auto i = FCatalogoColumnas.constFind(Indice); i != FCatalogoColumnas.constEnd()) return i.value();
  const int ficheroTabla = FicheroCatalogo();
  // Nothing is cached in this case, so a bar added to the screen later is picked up at the next
  // request.
  if (ficheroTabla <= 0) return {};
  int fichero = 0;
  QString campo;
  CampoDeColumna(Columna(Indice).FieldName, ficheroTabla, fichero, campo);
  TCampoCatalogoGrid datos;
  if (fichero > 0 && !campo.isEmpty()) {
    const QString clave = QString::number(fichero) + QLatin1Char('|') + campo;
    if (auto i = FCatalogo.constFind(clave); i != FCatalogo.constEnd()) {
      datos = i.value();
    } else {
      const TLectorCatalogo& leer = LectorCatalogo();
      // The reset discards anything a failed reader may already have filled in. The blank answer
      // is cached as well, so an unknown field is not searched for again. This cache survives
      // Refrescar, and is emptied by setColumns and setFicheroCatalogo.
      if (!leer || !leer(fichero, campo, datos)) datos = {};
      FCatalogo.insert(clave, datos);
    }
  }
  FCatalogoColumnas.insert(Indice, datos);
  return datos;
}

TTabla::TLectorCatalogo& TTabla::LectorCatalogo() {
  static TLectorCatalogo lector = CampoDelCatalogo;
  return lector;
}

bool TTabla::CampoDelCatalogo(int Fichero, const QString& Campo, TCampoCatalogoGrid& Datos) {
  TAplicacion* app = ObtenerAplicacion();
  if (!app || !app->CDSCampos || !app->CDSCampos->Active() || Fichero <= 0) return false;
  try {
    const TConsultaAbierta filas(CopiarConsultaOrdenada(app->CDSCampos, QStringLiteral("FIC,ORD"), 0,
                                                        TCadenaFiltro(Igual(QStringLiteral("FIC"), Fichero))));
    for (filas->First(); !filas->Eof(); filas->Next()) {
      if (filas->FieldByName(QStringLiteral("CAM"))->AsString().trimmed().compare(Campo, Qt::CaseInsensitive) != 0)
        continue;
      Datos.Tipo = static_cast<int>(filas->FieldByName(QStringLiteral("TIP"))->AsInteger());
      Datos.Etiqueta = filas->FieldByName(QStringLiteral("ETI"))->AsString().trimmed();
      // The label is ETI and, when that is blank, NOM.
      if (Datos.Etiqueta.isEmpty()) Datos.Etiqueta = filas->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
      return true;
    }
  } catch (...) {
    // A catalogue that cannot be read leaves the column as it comes.
  }
  return false;
}

void TTabla::Refrescar() {
  FCatalogoColumnas.clear();
  {
    // The reset clears the view's current row, which must not move the dataset. The inner block
    // ends before SincronizarCursor because the guards clear FMoviendo instead of restoring it:
    // nested, the inner one would switch off the protection early.
    FMoviendo = true;
    auto fin = qScopeGuard([this] { FMoviendo = false; });
    FModelo->Actualizar();
  }
  SincronizarCursor();
}

void TTabla::SincronizarCursor() {
  FMoviendo = true;
  auto fin = qScopeGuard([this] { FMoviendo = false; });
  const int fila = FModelo->FilaActual();
  if (fila < 0) {
    setCurrentIndex(QModelIndex());
    return;
  }
  // The current column is kept if there is one, so following the dataset changes only the row.
  const int col = currentIndex().isValid() ? currentIndex().column() : 0;
  setCurrentIndex(FModelo->index(fila, col));
}

void TTabla::currentChanged(const QModelIndex& Actual, const QModelIndex& Anterior) {
  QTableView::currentChanged(Actual, Anterior);
  // A move along the same row changes no record, so it leaves the dataset alone.
  if (FMoviendo || !Actual.isValid() || (Anterior.isValid() && Actual.row() == Anterior.row())) return;
  FMoviendo = true;
  auto fin = qScopeGuard([this] { FMoviendo = false; });
  FModelo->IrAFila(Actual.row());
}

void TTabla::CellClick(int Columna) {
  if (OnEntrada) OnEntrada(this->Columna(Columna));
}

void TTabla::TitleClick(int Columna) {
  // The flag is passed by value and cleared after the handler returns, so it must be set before
  // the click and serves for that click only.
  if (OnTitulo) OnTitulo(this->Columna(Columna), DesactivarGrid);
  DesactivarGrid = false;
}

TTabla::TLectorDescripcion& TTabla::LectorDescripcion() {
  static TLectorDescripcion lector = DescripcionFichero;
  return lector;
}

QString TTabla::DescripcionFichero(int Fichero, const QVariantList& Claves, const QString& Campo) {
  TAplicacion* app = ObtenerAplicacion();
  if (!app || Fichero <= 0 || Campo.isEmpty() || Claves.isEmpty()) return {};
  try {
    int slot = 0;
    // A true result or a slot of 0 is taken as a failure to open. This must come first, because
    // the slot it gives is what finds the file's key columns.
    if (app->AbrirFicheroAplicacion(Fichero, slot) || slot == 0) return {};
    const QStringList columnas = app->Claves[slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Values pair with key columns by position. If the list were "EMP;COD", the values 1 and 25
    // would filter EMP = 1 and COD = 25. Fewer values than columns filter by the leading ones and
    // the first record found is used; more values than columns cannot be paired and give an empty
    // text.
    if (columnas.size() < Claves.size()) return {};
    TCadenaFiltro filtro;
    for (int i = 0; i < Claves.size(); ++i) filtro << Igual(columnas.at(i), Claves.at(i));
    const TConsultaAbierta consulta(AbrirConsulta(Fichero, QString(), Campo, 0, filtro));
    QString texto;
    if (consulta && !consulta->IsEmpty()) {
      if (TField* f = consulta->FindField(Campo)) texto = f->AsString();
    }
    return texto;
  } catch (...) {
    // A look-up that cannot be made leaves the cell blank.
    return {};
  }
}
