/*
 * Keeps one current record of a dataset in memory, converts its values to the column kinds, and
 * drives moving, editing and posting through hooks that reach the rows. Fields hold no value: they
 * look their column up by name in the dataset, which keeps the row as a list in the order of the
 * definitions. Opening moves the state from inactive to browse; Edit and Insert leave it until
 * Post or Cancel. A row just written may be marked for reading back, which is put off until a
 * value or a step from that row needs it.
 */
#include "platform/db/ConjuntoDatos.h"

#include <cmath>

#include "platform/rtl/FormatoRegional.h"

// Only the blank character is cut, so tabs and line ends stay; a text of blanks alone gives an
// empty one.
QString SinBlancosFinales(const QString& texto) {
  int n = texto.size();
  while (n > 0 && texto.at(n - 1) == QLatin1Char(' ')) --n;
  return texto.left(n);
}

// Brings a value to the one type its column kind is kept in. Null, and text that is no number in a
// numeric column, give an invalid value instead of raising.
QVariant ValorSegunTipo(const QVariant& valor, TFieldType tipo) {
  if (!valor.isValid() || valor.isNull()) return QVariant();
  switch (tipo) {
    case ftString:
    case ftMemo:
      return valor.toString();
    case ftInteger:
      // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
      if (valor.typeId() == QMetaType::Double) return qlonglong(std::llround(valor.toDouble()));
      if (valor.typeId() == QMetaType::QString) {
        bool ok = false;
        const qlonglong n = valor.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
        // Text that is no whole number is tried as a real and rounded, so "2.5" gives 3; only a
        // point is taken here, so "2,5" gives null.
        const double d = valor.toString().trimmed().toDouble(&ok);
        return ok ? QVariant(qlonglong(std::llround(d))) : QVariant();
      }
      return valor.toLongLong();
    case ftFloat:
      if (valor.typeId() == QMetaType::QString) {
        // As the program writes numbers, or with a plain decimal point.
        const QString texto = valor.toString().trimmed();
        bool ok = false;
        double d = texto.toDouble(&ok);
        // The plain point is tried first, so "1.234" is always 1.234. With a comma as separator
        // "3,5" fails that try and is read again as 3.5, while "1.234,5" becomes "1.234.5" and
        // gives null.
        if (!ok) d = QString(texto).replace(FormatoRegional().SeparadorDecimal, QLatin1Char('.')).toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
      }
      return valor.toDouble();
    case ftBlob:
      return valor.toByteArray();
    case ftUnknown:
      break;
  }
  return valor;
}

bool EsNumero(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
      return true;
    default:
      return false;
  }
}

bool TextosIguales(const QString& a, const QString& b) {
  return SinBlancosFinales(a) == SinBlancosFinales(b);
}

// ---------------------------------------------------------------- TField

TField::TField(QObject* owner) : QObject(owner) {}

// Leaves the dataset's list, so that no dangling pointer stays there. A dataset being destroyed
// clears the link beforehand, and this step is then skipped.
TField::~TField() {
  if (conjunto) conjunto->QuitarCampo(this);
}

// The field's name must be set before this call, since joining matches it against the definitions
// and the fields already there. A null dataset only detaches the field.
void TField::setDataSet(TDataSet* ds) {
  if (conjunto == ds) return;
  if (conjunto) conjunto->QuitarCampo(this);
  conjunto = ds;
  if (ds) ds->AgregarCampo(this);
}

QVariant TField::Value() const {
  if (!conjunto) throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(nombreCampo));
  // The place is looked up by name at each access, so it follows a change of definitions; an
  // unknown name gives -1, which ValorCampo refuses with an error.
  return conjunto->ValorCampo(conjunto->IndiceCampo(nombreCampo));
}

void TField::setValue(const QVariant& valor) {
  if (!conjunto) throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(nombreCampo));
  conjunto->FijarValorCampo(conjunto->IndiceCampo(nombreCampo), valor);
}

bool TField::IsNull() const { return Value().isNull(); }

QString TField::AsString() const {
  const QVariant v = Value();
  if (v.isNull()) return QString();
  // Fifteen significant digits hide the binary noise of a double: 0.30000000000000004 is shown as
  // 0.3.
  if (v.typeId() == QMetaType::Double)
    return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
  return v.toString();
}

// Goes through ValorSegunTipo so that reals and numeric texts round by its rules; a null reads as
// 0.
qlonglong TField::AsInteger() const { return ValorSegunTipo(Value(), ftInteger).toLongLong(); }

double TField::AsFloat() const { return Value().toDouble(); }

// -------------------------------------------------------------- TDataSet

TDataSet::TDataSet(QObject* owner) : QObject(owner) {}

// The list is copied and emptied and each link cleared before deleting, because a field's
// destructor would otherwise call back into this dataset and change the list being walked.
TDataSet::~TDataSet() {
  const QList<TField*> propios = campos;
  campos.clear();
  for (TField* c : propios) {
    c->conjunto = nullptr;
    delete c;
  }
}

QString TDataSet::Nombre() const { return objectName().isEmpty() ? QStringLiteral("dataset") : objectName(); }

// Fields already attached take the kind and size of the column with their name; those without a
// column keep what they had.
void TDataSet::FijarDefiniciones(const QList<TFieldDef>& defs) {
  definiciones = defs;
  for (TField* c : std::as_const(campos)) {
    const int i = IndiceCampo(c->nombreCampo);
    if (i >= 0) {
      c->tipo = defs.at(i).DataType;
      c->tamano = defs.at(i).Size;
    }
  }
}

void TDataSet::AgregarCampo(TField* campo) {
  // A persistent field takes the place of the dataset's own one.
  for (TField* propio : std::as_const(campos))
    if (propio->parent() == this && propio->nombreCampo.compare(campo->nombreCampo, Qt::CaseInsensitive) == 0) {
      // Removing the entry invalidates the loop over the list, so the break below must follow.
      // Only fields whose parent is this dataset are replaced and deleted.
      campos.removeAll(propio);
      propio->conjunto = nullptr;
      delete propio;
      break;
    }
  campos.append(campo);
  const int i = IndiceCampo(campo->nombreCampo);
  if (i >= 0) {
    campo->tipo = definiciones.at(i).DataType;
    campo->tamano = definiciones.at(i).Size;
  }
}

// Only unlinks: the field is not deleted and its own pointer is left for the caller to change.
void TDataSet::QuitarCampo(TField* campo) { campos.removeAll(campo); }

void TDataSet::CrearCamposFaltantes() {
  for (const TFieldDef& d : std::as_const(definiciones)) {
    if (FindField(d.Name)) continue;
    // The dataset as parent marks the field as its own, which lets AgregarCampo replace it later
    // with a persistent one.
    auto* c = new TField(this);
    c->setFieldName(d.Name);
    c->setDataSet(this);
  }
}

namespace {
// Names compared without regard to case; those of another length are told
// apart before any letter is compared (case folding keeps the length).
bool MismoNombre(const QString& a, const QString& b) {
  return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}
}  // namespace

int TDataSet::IndiceCampo(const QString& nombre) const {
  for (int i = 0; i < definiciones.size(); ++i)
    if (MismoNombre(definiciones.at(i).Name, nombre)) return i;
  return -1;
}

TField* TDataSet::FindField(const QString& nombre) const {
  for (TField* c : campos)
    if (MismoNombre(c->nombreCampo, nombre)) return c;
  return nullptr;
}

TField* TDataSet::FieldByName(const QString& nombre) const {
  TField* c = FindField(nombre);
  // A field object is not enough: one whose column is missing from the definitions is reported as
  // not found too.
  if (!c || IndiceCampo(nombre) < 0)
    throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(Nombre(), nombre));
  return c;
}

QVariant TDataSet::ValorCampo(int indice) const {
  if (indice < 0 || indice >= definiciones.size()) throw EDatabaseError(QStringLiteral("%1: Field not found").arg(Nombre()));
  if (estado == dsInactive) throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(Nombre()));
  // A read can therefore query the rows after a post. It comes before the size check because it
  // may replace the whole current row.
  Materializar();
  if (indice >= actual.size()) return QVariant();
  return actual.at(indice);
}

void TDataSet::FijarValorCampo(int indice, const QVariant& valor) {
  if (indice < 0 || indice >= definiciones.size()) throw EDatabaseError(QStringLiteral("%1: Field not found").arg(Nombre()));
  if (estado != dsEdit && estado != dsInsert)
    throw EDatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(Nombre()));
  while (actual.size() < definiciones.size()) actual.append(QVariant());
  // The value is stored converted, so writing "2.5" to an integer column reads back as 3 before
  // any post.
  actual[indice] = ValorSegunTipo(valor, definiciones.at(indice).DataType);
}

void TDataSet::ComprobarActivo() const {
  if (estado == dsInactive) throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(Nombre()));
}

// Tells whether ValorSegunTipo would have nothing to change. A 32-bit integer answers false, as
// integer columns are kept in 64 bits.
bool ValorYaSegunTipo(const QVariant& v, TFieldType tipo) {
  const int id = v.typeId();
  if (id == QMetaType::UnknownType) return true;
  switch (tipo) {
    case ftString:
    case ftMemo:
      // A null of the kind holds a null text.
      return id == QMetaType::QString && !static_cast<const QString*>(v.constData())->isNull();
    case ftInteger: return id == QMetaType::LongLong && !v.isNull();
    case ftFloat: return id == QMetaType::Double && !v.isNull();
    case ftBlob: return id == QMetaType::QByteArray && !v.isNull();
    default: return false;
  }
}

// Makes the row current and drops any pending read back. Short rows are filled with nulls and
// surplus values ignored; the begin and end marks are left to the caller.
void TDataSet::PonerFila(const QVariantList& fila) {
  releer = false;
  // A row kept as the fields give it (an in-memory dataset's rows are) is
  // shared rather than converted value by value.
  bool tipada = fila.size() == definiciones.size();
  for (int i = 0; tipada && i < definiciones.size(); ++i) tipada = ValorYaSegunTipo(fila.at(i), definiciones.at(i).DataType);
  if (tipada) {
    actual = fila;
    hayRegistro = true;
    return;
  }
  actual.clear();
  for (int i = 0; i < definiciones.size(); ++i)
    actual.append(ValorSegunTipo(i < fila.size() ? fila.at(i) : QVariant(), definiciones.at(i).DataType));
  hayRegistro = true;
}

void TDataSet::PonerFilaEscrita(const QVariantList& fila) {
  PonerFila(fila);
  fin = principio = false;
  // Must come after PonerFila, which clears the mark.
  releer = true;
}

void TDataSet::Materializar() const {
  if (!releer || estado == dsInactive) return;
  // Cleared before the row is read, so that a value asked for meanwhile does not start another
  // read.
  releer = false;
  auto* yo = const_cast<TDataSet*>(this);
  const QVariantList escrita = actual;
  QVariantList leida;
  if (yo->ReleerFila(escrita, leida)) {
    yo->PonerFila(leida);
    yo->PonerLimites(false, false);
  } else {
    yo->IrPrimero();
  }
}

// One null per column lets fields of an empty dataset read as null; both end marks set together
// stand for no rows.
void TDataSet::SinFila() {
  releer = false;
  actual.clear();
  for (int i = 0; i < definiciones.size(); ++i) actual.append(QVariant());
  hayRegistro = false;
  fin = principio = true;
}

void TDataSet::Open() {
  if (estado != dsInactive) return;
  AntesDeAbrir();
  if (definiciones.isEmpty()) UpdateFieldDefs();
  if (camposIndice.isEmpty()) UpdateIndexDefs();
  CrearCamposFaltantes();
  // The state is already browse while the cursor opens, since reading values is refused on an
  // inactive dataset; a failure puts it back.
  estado = dsBrowse;
  try {
    SinFila();
    AbrirCursor();
  } catch (...) {
    estado = dsInactive;
    throw;
  }
}

// Edits not yet posted are dropped here, unlike when the cursor moves.
void TDataSet::Close() {
  if (estado == dsInactive) return;
  CerrarCursor();
  estado = dsInactive;
  releer = false;
  actual.clear();
  hayRegistro = false;
  fin = principio = true;
}

namespace {
// Pending edits are posted before the cursor moves, as the engines do.
void ModoLectura(TDataSet* ds) {
  // If Post raises, the move that called this does not take place and the edit stays open.
  if (ds->State() == dsEdit || ds->State() == dsInsert) ds->Post();
}
}  // namespace

void TDataSet::First() {
  ComprobarActivo();
  ModoLectura(this);
  IrPrimero();
}

void TDataSet::Last() {
  ComprobarActivo();
  ModoLectura(this);
  IrUltimo();
}

void TDataSet::Next() {
  ComprobarActivo();
  ModoLectura(this);
  // The step starts from the row as stored, so a pending read back is done first; it may also
  // change whether there is a record.
  Materializar();
  if (hayRegistro) IrSiguiente();
}

void TDataSet::Prior() {
  ComprobarActivo();
  ModoLectura(this);
  Materializar();
  if (hayRegistro) IrAnterior();
}

bool TDataSet::Locate(const QString& nombres, const QVariant& valores) {
  ComprobarActivo();
  ModoLectura(this);
  const QStringList lista = nombres.split(';', Qt::SkipEmptyParts);
  QVariantList buscados;
  // "EJE;SER" needs a list of two values; "EJE" takes a bare value or a list of one. A bare value
  // for two names raises below.
  if (valores.typeId() != QMetaType::QVariantList || (lista.size() == 1 && valores.toList().size() != 1))
    buscados.append(valores);
  else
    buscados = valores.toList();
  if (lista.isEmpty() || buscados.size() != lista.size())
    throw EDatabaseError(QStringLiteral("%1: Locate needs one value per field").arg(Nombre()));
  QStringList columnas;
  for (int i = 0; i < lista.size(); ++i) {
    const int indice = IndiceCampo(lista.at(i).trimmed());
    if (indice < 0) throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(Nombre(), lista.at(i)));
    columnas.append(definiciones.at(indice).Name);
    // Converted like stored values, so the text "12" finds the integer 12.
    buscados[i] = ValorSegunTipo(buscados.at(i), definiciones.at(indice).DataType);
  }
  QVariantList fila;
  // When nothing matches, the current row is not replaced, though pending edits have already been
  // posted.
  if (!BuscarFila(columnas, buscados, fila)) return false;
  PonerFila(fila);
  fin = principio = false;
  return true;
}

void TDataSet::Insert() {
  ComprobarActivo();
  ComprobarModificable();
  ModoLectura(this);
  // The record left stays as it was, read again or not, for a cancel.
  anterior = hayRegistro ? actual : QVariantList();
  anteriorSinReleer = releer;
  releer = false;
  actual.clear();
  for (int i = 0; i < definiciones.size(); ++i) actual.append(QVariant());
  estado = dsInsert;
}

void TDataSet::Edit() {
  ComprobarActivo();
  ComprobarModificable();
  if (estado == dsEdit || estado == dsInsert) return;
  // The row as stored is needed, because it becomes the old values that Post hands to
  // ModificarFila.
  Materializar();
  if (!hayRegistro) {
    Insert();
    return;
  }
  anterior = actual;
  estado = dsEdit;
}

void TDataSet::Post() {
  ComprobarActivo();
  if (estado == dsInsert) {
    // If the write raises, the state stays in insert or edit, with the values kept for another try
    // or a cancel.
    InsertarFila(actual);
  } else if (estado == dsEdit) {
    ModificarFila(anterior, actual);
  } else {
    return;
  }
  estado = dsBrowse;
  const QVariantList escrita = actual;
  TrasGrabar(escrita);
}

void TDataSet::Cancel() {
  if (estado != dsEdit && estado != dsInsert) return;
  // Edit always starts from a row, whereas an insert may have begun on an empty dataset.
  const bool habia = estado == dsEdit || !anterior.isEmpty();
  const bool sinReleer = estado == dsInsert && anteriorSinReleer;
  estado = dsBrowse;
  if (habia)
    PonerFila(anterior);
  else
    SinFila();
  // Set last, as both calls above clear it.
  releer = habia && sinReleer;
}

void TDataSet::Delete() {
  ComprobarActivo();
  ComprobarModificable();
  // A record being inserted is only discarded; one being edited loses its changes and then the
  // stored row is deleted.
  if (estado == dsInsert) {
    Cancel();
    return;
  }
  if (estado == dsEdit) Cancel();
  Materializar();
  if (!hayRegistro) throw EDatabaseError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(Nombre()));
  const QVariantList borrada = actual;
  BorrarFila(borrada);
  TrasBorrar(borrada);
}
