/*
 * Builds in-memory tables from a one-line definition and searches, inserts, edits, deletes and
 * numbers rows in them or in other datasets. Text lists are split, each piece is converted
 * according to a column's type, and the typed values go to Locate or into the row's fields. The
 * lookups leave the cursor on the row found, and the edit and delete routines then act on that
 * current row, so nothing may move the cursor in between. Some routines rethrow engine errors as
 * ErrorBaseDatos, while others cancel the pending row and return false.
 */
#include "data/TablasMemoria.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantList>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/FormatoRegional.h"

namespace {

// Nothing escapes this character, so a value inside a list cannot contain it. Where a single field
// is named, the callers skip the split and the text may hold it.
const QChar kSeparador(0x00FF);
constexpr int kMaximoValores = 10;

// An empty text gives a list with one empty string, not an empty list, so callers for which "no
// values" matters test the text before splitting.
QStringList Valores(const QString& Texto) { return Texto.split(kSeparador); }

// Out-of-range positions, including the -1 of a failed name lookup, give ftUnknown, which
// ValorDeTextoParaColumna turns into a null value.
TFieldType TipoColumna(TDataSet* Conjunto, int Indice) {
  const auto& defs = Conjunto->FieldDefs();
  return Indice >= 0 && Indice < defs.size() ? defs.at(Indice).DataType : ftUnknown;
}

// Unlike TipoColumna, an unknown name is an error here, so a misspelt field cannot pass as a null
// search value.
TFieldType TipoCampo(TDataSet* Conjunto, const QString& Campo) {
  const int indice = Conjunto->IndiceCampo(Campo.trimmed());
  if (indice < 0) throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(Campo.trimmed()));
  return TipoColumna(Conjunto, indice);
}

// One value, or several as a list, as Locate takes them.
QVariant ValoresLocate(const QVariantList& Lista) {
  return Lista.size() == 1 ? Lista.first() : QVariant(Lista);
}

// Names go to Locate as one text, such as "TIP;PAR", with the values in the same order. The
// parameter Valores hides the splitting function of the same name inside this body.
bool Localizar(TDataSet* Conjunto, const QStringList& Campos, const QVariantList& Valores) {
  try {
    return Conjunto->Locate(Campos.join(QLatin1Char(';')), ValoresLocate(Valores));
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// With AdmitePuntoYComa false, "TIP;PAR" is taken as one field name instead of two.
bool BuscarCampos(TDataSet* Conjunto, const QString& Campos, const QString& TextoValores, bool AdmitePuntoYComa) {
  static const QRegularExpression separadores(QStringLiteral("[,;]"));
  QStringList nombres = AdmitePuntoYComa ? Campos.split(separadores) : Campos.split(QLatin1Char(','));
  for (QString& n : nombres) n = n.trimmed();
  if (nombres.isEmpty() || nombres.size() > kMaximoValores) return false;
  // A single field takes the whole text as its value, even if it holds the separator.
  const QStringList textos = nombres.size() == 1 ? QStringList{TextoValores} : Valores(TextoValores);
  QVariantList valores;
  // Missing values are converted from an empty text, which gives "" for a string column and null
  // for a real one; surplus values are ignored.
  for (int k = 0; k < nombres.size(); ++k)
    valores.append(ValorDeTextoParaColumna(k < textos.size() ? textos.at(k) : QString(),
                                           TipoCampo(Conjunto, nombres.at(k))));
  return Localizar(Conjunto, nombres, valores);
}

// The file is opened first because that call supplies the slot under which its key columns are
// held. A slot of 0 gives an empty list.
QStringList ClavesFichero(int NumeroFichero) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorPrograma(QStringLiteral("No application object"));
  int slot = 0;
  a->AbrirFicheroAplicacion(NumeroFichero, slot);
  return (slot > 0 ? a->Claves[slot] : QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The names are all the key columns of the file, whatever the number of values, so the caller must
// pick the overload that matches the key's length. LocalizarRegistroConsultaLista trims both sides
// instead.
bool LocalizarPorFichero(TDataSet* Conjunto, int NumeroFichero, const QVariantList& Valores) {
  return Localizar(Conjunto, ClavesFichero(NumeroFichero), Valores);
}

void Grabar(TDataSet* Conjunto) {
  try {
    Conjunto->Post();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// Called from error handlers: a failure of Cancel is swallowed so that it cannot replace the error
// being handled.
void CancelarSiPendiente(TDataSet* Conjunto) {
  if (Conjunto->State() == dsInsert || Conjunto->State() == dsEdit) {
    try {
      Conjunto->Cancel();
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

QVariant ValorDeTextoParaColumna(const QString& Texto, int Tipo) {
  switch (static_cast<TFieldType>(Tipo)) {
    case ftString:
    case ftMemo:
      return Texto;
    case ftInteger:
      return QVariant(static_cast<qlonglong>(TextoAEntero(Texto)));
    case ftFloat: {
      QString t = Texto.trimmed();
      // A blank real is null, not 0.
      if (t.isEmpty()) return QVariant();
      const QChar decimal = FormatoRegional().SeparadorDecimal;
      static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]*(\\.[0-9]*)?([eE][+-]?[0-9]+)?$"));
      if (decimal != QLatin1Char('.')) {
        // When the decimal sign is not a point, a point is refused rather than read as a thousands
        // mark. With a decimal comma, "1,5" becomes "1.5" and gives 1.5, but "1.234,5" raises the
        // error.
        if (t.contains(QLatin1Char('.'))) throw ErrorConversion(QStringLiteral("'%1' is not a valid floating point value").arg(Texto));
        t.replace(decimal, QLatin1Char('.'));
      }
      bool ok = false;
      const double v = t.toDouble(&ok);
      if (!ok || !numero.match(t).hasMatch())
        throw ErrorConversion(QStringLiteral("'%1' is not a valid floating point value").arg(Texto));
      return v;
    }
    default:
      return QVariant();
  }
}

// Each item is cut at "_": "S12_CTA*" gives the kind "S12" and the name "CTA*", so a string column
// CTA of size 12 that is part of the key. The name ends at a second "_", if there is one.
TClientDataSet* CrearTablaMemoria(const QString& Nombre, const QString& DefinicionCampos) {
  auto* tabla = new TClientDataSet(ObtenerAplicacion());
  if (!Nombre.isEmpty()) tabla->setObjectName(Nombre);
  tabla->ClearFieldDefs();
  QStringList claves;
  for (const QString& item : DefinicionCampos.split(QLatin1Char(','))) {
    const QString tipo = item.section(QLatin1Char('_'), 0, 0);
    QString nombre = item.section(QLatin1Char('_'), 1, 1).trimmed();
    // An empty definition or a trailing comma yields an empty item, which is skipped.
    if (tipo.isEmpty()) continue;
    const QChar clase = tipo.at(0).toUpper();
    if (nombre.endsWith(QLatin1Char('*'))) {
      nombre.chop(1);
      claves.append(nombre);
    }
    if (clase == QLatin1Char('I'))
      tabla->AddFieldDef(nombre, ftInteger);
    else if (clase == QLatin1Char('S'))
      tabla->AddFieldDef(nombre, ftString, tipo.mid(1).toInt());
    else if (clase == QLatin1Char('R'))
      tabla->AddFieldDef(nombre, ftFloat);
    else if (clase == QLatin1Char('M'))
      tabla->AddFieldDef(nombre, ftMemo);
  }
  // The index keeps the order in which the starred names appear, and that is the order in which
  // BuscarClaveConsulta expects key values.
  tabla->AddPrimaryIndex(claves.join(QLatin1Char(';')));
  tabla->CreateDataSet();
  tabla->Close();
  return tabla;
}

// Fewer values than key columns search by the leading ones: with the key TIP, PAR, CTA, the values
// 1 and 5 look for TIP = 1 and PAR = 5. An empty text, or more values than key columns, gives
// false without searching.
bool BuscarClaveConsulta(TDataSet* Conjunto, const QString& Claves) {
  if (Claves.isEmpty()) return false;
  const QStringList textos = Valores(Claves);
  const QStringList indice = Conjunto->IndexFieldList();
  if (textos.size() > kMaximoValores || textos.size() > indice.size()) return false;
  QVariantList valores;
  // The type comes from table column k but the name from index field k, so the key columns must be
  // the first columns of the table, in index order.
  for (int k = 0; k < textos.size(); ++k) valores.append(ValorDeTextoParaColumna(textos.at(k), TipoColumna(Conjunto, k)));
  return Localizar(Conjunto, indice.mid(0, textos.size()), valores);
}

bool InsertarRegistroConsulta(TDataSet* Conjunto, const QString& ListaValores) {
  try {
    const QStringList textos = Valores(ListaValores);
    const int claves = static_cast<int>(Conjunto->IndexFieldList().size());
    // An existing row is left as it is, with the cursor on it; the other values in the list are
    // not written.
    if (BuscarClaveConsulta(Conjunto, textos.mid(0, claves).join(kSeparador))) return true;
    // The values are converted before the row is started, so that a value
    // that does not parse leaves the dataset as it was.
    QVariantList valores;
    for (int k = 0; k < textos.size(); ++k) {
      // Raised before Insert and caught below, so the caller sees false rather than an exception.
      if (k >= Conjunto->FieldDefs().size()) throw ErrorBaseDatos(QStringLiteral("Too many values"));
      valores.append(ValorDeTextoParaColumna(textos.at(k), TipoColumna(Conjunto, k)));
    }
    Conjunto->Insert();
    for (int k = 0; k < valores.size(); ++k) Conjunto->FijarValorCampo(k, valores.at(k));
    Grabar(Conjunto);
    return true;
  } catch (const std::exception&) {
    CancelarSiPendiente(Conjunto);
    return false;
  }
}

void BorrarRegistroConsulta(TDataSet* Conjunto, const QString& Claves) {
  if (!BuscarClaveConsulta(Conjunto, Claves)) return;
  try {
    Conjunto->Delete();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

// All the fields share one Edit and one Post, so a failure in one discards the changes to the
// others. A true result does not prove a change, as a missing row also gives true.
bool ModificarCampos(TDataSet* Conjunto, const QString& Claves, const QString& Campos, const QString& ListaValores) {
  // Outside the try: an error in the lookup reaches the caller as an exception, without the
  // message shown below.
  if (!BuscarClaveConsulta(Conjunto, Claves)) return true;
  const QStringList nombres = Campos.split(QLatin1Char(','));
  const QStringList textos = nombres.size() == 1 ? QStringList{ListaValores} : Valores(ListaValores);
  // Declared outside the try so that the handler can name the field being set. If Post is what
  // fails, this is the last field of the list.
  QString campo;
  try {
    Conjunto->Edit();
    for (int k = 0; k < nombres.size(); ++k) {
      campo = nombres.at(k).trimmed();
      const int indice = Conjunto->IndiceCampo(campo);
      if (indice < 0) throw ErrorBaseDatos(QStringLiteral("Field '%1' not found").arg(campo));
      Conjunto->FijarValorCampo(
          indice, ValorDeTextoParaColumna(k < textos.size() ? textos.at(k) : QString(), TipoColumna(Conjunto, indice)));
    }
    Grabar(Conjunto);
    return true;
  } catch (const std::exception&) {
    CancelarSiPendiente(Conjunto);
    MensajeAviso(QStringLiteral("Error al Grabar el Campo"), campo);
    return false;
  }
}

void ModificarCampoConsulta(TDataSet* Conjunto, const QString& Claves, const QString& Campo, const QString& Valor) {
  if (!BuscarClaveConsulta(Conjunto, Claves)) return;
  try {
    Conjunto->Edit();
    // The field converts the text itself here; ValorDeTextoParaColumna is not used.
    Conjunto->FieldByName(Campo)->setAsString(Valor);
    Conjunto->Post();
  } catch (const EDatabaseError& e) {
    CancelarSiPendiente(Conjunto);
    throw ErrorBaseDatos(e.Mensaje);
  }
}

bool BuscarCamposConsulta(TDataSet* Conjunto, const QString& Campos, const QString& ListaValores) {
  return BuscarCampos(Conjunto, Campos, ListaValores, true);
}

bool LocalizarCamposConsulta(TDataSet* Conjunto, const QString& Campos, const QString& ListaValores) {
  return BuscarCampos(Conjunto, Campos, ListaValores, false);
}

// The new values come before the field names, the reverse of ModificarCampos; both are strings, so
// the compiler does not notice a swap.
bool ModificarCamposConsulta(TDataSet* Tabla, const QString& CamposBusqueda, const QString& ValoresBusqueda,
                             const QString& ListaValores, const QString& Campos) {
  const QStringList nombres = Campos.split(QLatin1Char(','));
  const QStringList textos = nombres.size() == 1 ? QStringList{ListaValores} : Valores(ListaValores);
  QVariantList nuevos;
  // Converted before the search, so an unknown field or an unreadable number raises its error with
  // no row touched, even when no row would match.
  for (int k = 0; k < nombres.size(); ++k)
    nuevos.append(ValorDeTextoParaColumna(k < textos.size() ? textos.at(k) : QString(), TipoCampo(Tabla, nombres.at(k))));
  if (!BuscarCamposConsulta(Tabla, CamposBusqueda, ValoresBusqueda)) return true;
  // Each field is posted separately: if the second one fails, the first stays written.
  for (int k = 0; k < nombres.size(); ++k) {
    try {
      Tabla->Edit();
      Tabla->FijarValorCampo(Tabla->IndiceCampo(nombres.at(k).trimmed()), nuevos.at(k));
      Tabla->Post();
    } catch (const EDatabaseError& e) {
      CancelarSiPendiente(Tabla);
      throw ErrorBaseDatos(e.Mensaje);
    }
  }
  return true;
}

// This and the variants below pass the values as given, with no conversion from text, so they must
// already suit the key columns.
bool LocalizarRegistroConsulta(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1) {
  return LocalizarPorFichero(Conjunto, NumeroFichero, {Clave1});
}
bool LocalizarRegistroConsulta2Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2) {
  return LocalizarPorFichero(Conjunto, NumeroFichero, {Clave1, Clave2});
}
bool LocalizarRegistroConsulta3Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3) {
  return LocalizarPorFichero(Conjunto, NumeroFichero, {Clave1, Clave2, Clave3});
}
bool LocalizarRegistroConsulta4Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3, const QVariant& Clave4) {
  return LocalizarPorFichero(Conjunto, NumeroFichero, {Clave1, Clave2, Clave3, Clave4});
}
bool LocalizarRegistroConsulta5Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3, const QVariant& Clave4,
                                      const QVariant& Clave5) {
  return LocalizarPorFichero(Conjunto, NumeroFichero, {Clave1, Clave2, Clave3, Clave4, Clave5});
}
bool LocalizarRegistroConsulta6Claves(TDataSet* Conjunto, int NumeroFichero, const QVariant& Clave1,
                                      const QVariant& Clave2, const QVariant& Clave3, const QVariant& Clave4,
                                      const QVariant& Clave5, const QVariant& Clave6) {
  return LocalizarPorFichero(Conjunto, NumeroFichero, {Clave1, Clave2, Clave3, Clave4, Clave5, Clave6});
}

bool LocalizarRegistroConsultaLista(TDataSet* Tabla, int NumeroFichero, const QString& ListaValores) {
  try {
    QVariantList valores;
    // Ten nulls up front keep every later index valid, and a null marks a value that was not
    // given.
    for (int k = 0; k < kMaximoValores; ++k) valores.append(QVariant());
    const QStringList textos = Valores(ListaValores);
    for (int k = 0; k < textos.size() && k < kMaximoValores; ++k) {
      // Values for memo or unknown columns stay null and so are not written.
      const TFieldType tipo = TipoColumna(Tabla, k);
      if (tipo == ftString || tipo == ftInteger || tipo == ftFloat)
        valores[k] = ValorDeTextoParaColumna(textos.at(k), tipo);
    }
    // Counting stops at the first null: 1, a blank real and 7 give 1, although the 7 is still
    // written if a row is added.
    int dados = 0;
    while (dados < kMaximoValores && !valores.at(dados).isNull()) ++dados;
    // The key's values: the leading ones given, at most as many as the
    // file's key has columns (and six).
    const QStringList claves = ClavesFichero(NumeroFichero);
    // With four leading values and a three-column key, three are used. With none usable, the
    // search is skipped and a row is added.
    const int usados = qMin(qMin(dados, 6), static_cast<int>(claves.size()));
    const bool hallado = usados > 0 && Localizar(Tabla, claves.mid(0, usados), valores.mid(0, usados));
    if (!hallado) {
      Tabla->Insert();
      for (int k = 0; k < kMaximoValores && k < Tabla->FieldDefs().size(); ++k)
        if (!valores.at(k).isNull()) Tabla->FijarValorCampo(k, valores.at(k));
      Grabar(Tabla);
    }
    return true;
  } catch (const std::exception&) {
    CancelarSiPendiente(Tabla);
    return false;
  }
}

// For rows (1,1), (1,4) and (2,9) keyed on both columns, the list "1" keeps the first two, reads 4
// from column 1 of the last one and returns 5. It reads the last row rather than seeking a
// maximum, so the rows must come in key order.
void SiguienteCodigoConsulta(TClientDataSet* Tabla, const QString& ListaValores, QVariant& Codigo) {
  const QStringList textos = ListaValores.isEmpty() ? QStringList() : Valores(ListaValores);
  const int n = static_cast<int>(textos.size());
  const int columna = n;  // the key column after the leading values
  // Any filter the caller had set is dropped and not put back.
  Tabla->setFiltered(false);
  Tabla->setFiltroFilas({});
  QVariant ultimo;
  bool hay = false;
  if (n >= 1) {
    // The filter: the first n index columns equal to their values; a column
    // of another kind adds no condition.
    const QStringList indice = Tabla->IndexFieldList();
    QList<int> columnas;
    QVariantList buscados;
    for (int k = 0; k < n && k < indice.size(); ++k) {
      const int c = Tabla->IndiceCampo(indice.at(k));
      const TFieldType tipo = TipoColumna(Tabla, c);
      if (c < 0 || (tipo != ftString && tipo != ftInteger && tipo != ftFloat)) continue;
      columnas.append(c);
      buscados.append(ValorDeTextoParaColumna(textos.at(k), tipo));
    }
    Tabla->setFiltroFilas([columnas, buscados](const QVariantList& fila) {
      for (int i = 0; i < columnas.size(); ++i)
        if (CompararValores(fila.value(columnas.at(i)), buscados.at(i)) != 0) return false;
      return true;
    });
    Tabla->setFiltered(true);
    try {
      Tabla->Last();
      if (!Tabla->IsEmpty()) {
        ultimo = Tabla->ValorCampo(columna);
        hay = true;
      }
    } catch (...) {
      // Without this, an error would leave the dataset showing just the filtered group.
      Tabla->setFiltroFilas({});
      Tabla->setFiltered(false);
      throw;
    }
    Tabla->setFiltroFilas({});
    Tabla->setFiltered(false);
  } else {
    for (Tabla->First(); !Tabla->Eof(); Tabla->Next()) {
      ultimo = Tabla->ValorCampo(0);
      hay = true;
    }
  }
  // Tells "no row" apart from a row whose code is null; the latter counts as 0 and also gives 1.
  if (!hay) {
    Codigo = QVariant(static_cast<qlonglong>(1));
    return;
  }
  // A real column yields a real code. Other kinds yield an integer, so a text code "007" gives the
  // number 8, without its zeros.
  if (TipoColumna(Tabla, columna) == ftFloat)
    Codigo = ultimo.toDouble() + 1;
  else
    Codigo = QVariant(ultimo.toLongLong() + 1);
}
