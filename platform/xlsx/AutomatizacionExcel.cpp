/*
 * Drives a spreadsheet model through sheet and range handles. A sheet handle keeps the workbook's
 * address and a numeric id, which is looked up in the workbook's id list at each use, so it still
 * finds its sheet after others are added or moved. That list runs parallel to the model's sheets,
 * and whatever reorders one must reorder the other alike. Ranges carry only coordinates, and
 * nearly all their setters pass a small change function to one routine that visits the cells.
 * Refusals are thrown as ErrorHojaCalc, while file operations answer with true or false.
 */
#include "platform/xlsx/AutomatizacionExcel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The row limit is a parameter because each workbook carries its own, which may be lower than the
// file format's; the column limit is fixed. Row 0, which Direccion gives for a bare column, is
// refused here too.
void ComprobarCelda(int Fila, int Columna, int Filas) {
  if (Fila < 1 || Fila > Filas || Columna < 1 || Columna > kColumnasHojaExcel)
    throw ErrorHojaCalc(QStringLiteral("La hoja de cálculo no admite más de %1 filas ni más de %2 columnas")
                            .arg(QLocale(QLocale::Spanish).toString(Filas), QStringLiteral("16.384")));
}

// Reads the letters as base 26 with digits 1 to 26: "AB" is 1 * 26 + 2 = 28, and "XFD" gives
// 16384, the last column allowed. Three letters can go beyond that ("ZZZ" is 18278) and an empty
// text gives 0, so callers pass the result to ComprobarCelda.
int ColumnaDeLetras(const QString& Letras) {
  int col = 0;
  for (const QChar c : Letras.toUpper()) col = col * 26 + (c.unicode() - 'A' + 1);
  return col;
}

// "B3" → (3, 2); "G" → (0, 7); (-1, -1) when it is neither.
QPair<int, int> Direccion(const QString& Texto) {
  static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]*)$"));
  const auto m = re.match(Texto.trimmed());
  if (!m.hasMatch()) return {-1, -1};
  return {m.captured(2).isEmpty() ? 0 : m.captured(2).toInt(), ColumnaDeLetras(m.captured(1))};
}

// The result is the model's own code: 0 left, 1 centre, 2 right, and -1 for general, which is also
// what an unknown code gives.
int Alineacion(int Codigo) {
  switch (Codigo) {
    case 2:
    case xlLeft: return 0;
    case 3:
    case xlCenter: return 1;
    case 4:
    case xlRight: return 2;
    default: return -1;
  }
}

}  // namespace

// Swaps comma and dot in a single pass: two successive replacements would turn the marks changed
// by the first back again. "#.##0,00" becomes "#,##0.00".
QString FormatoNumeroExcel(const QString& CodigoLocal) {
  QString r;
  r.reserve(CodigoLocal.size());
  bool comillas = false;
  for (int i = 0; i < CodigoLocal.size(); ++i) {
    const QChar c = CodigoLocal.at(i);
    // The flag flips before the test below, so the closing quote finds it already false; the
    // second half of that test is what copies both quotes unchanged.
    if (c == QLatin1Char('"')) comillas = !comillas;
    if (comillas || c == QLatin1Char('"')) {
      r += c;
    } else if (c == QLatin1Char('\\') && i + 1 < CodigoLocal.size()) {
      // An escaped character stays as it is.
      r += c;
      // Advancing i here keeps the escaped character from reaching the branches below, so an
      // escaped comma is not swapped and an escaped quote opens no quoted text.
      r += CodigoLocal.at(++i);
    } else if (c == QLatin1Char(',')) {
      r += QLatin1Char('.');
    } else if (c == QLatin1Char('.')) {
      r += QLatin1Char(',');
    } else if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
      // The offset from 'a' keeps the case: "a" gives "y" and "A" gives "Y".
      r += QChar(c.unicode() - 'a' + 'y');
    } else {
      r += c;
    }
  }
  return r;
}

// Judges the name by itself; whether another sheet already has it is checked in setName.
bool NombreHojaExcelValido(const QString& Nombre) {
  if (Nombre.isEmpty() || Nombre.size() > 31) return false;
  for (const QChar c : QStringLiteral("[]:*?/\\"))
    if (Nombre.contains(c)) return false;
  return true;
}

// ---- THojaExcel ----

THojaModelo& THojaExcel::Modelo() const {
  // The position is looked up afresh at every call, since adding or moving sheets changes it while
  // the id stays. A default-constructed handle has no workbook and takes the same -1 path to the
  // exception.
  const int i = libro ? libro->Indice(id) : -1;
  if (i < 0) throw ErrorHojaCalc(QStringLiteral("La hoja no pertenece al libro"));
  return libro->hoja->HojaModelo(i);
}

QString THojaExcel::Name() const { return Modelo().Nombre; }

void THojaExcel::setName(const QString& Nombre) {
  THojaModelo& h = Modelo();
  if (!NombreHojaExcelValido(Nombre))
    throw ErrorHojaCalc(QStringLiteral("El nombre de hoja \"%1\" no es válido").arg(Nombre));
  // The sheet's own id is skipped, so a sheet can be given its present name again or have only its
  // capitals changed. Both checks come before the assignment, and a refused name leaves the old
  // one in place.
  for (int i = 0; i < libro->ids.size(); ++i)
    if (libro->ids[i] != id && libro->hoja->HojaModelo(i).Nombre.compare(Nombre, Qt::CaseInsensitive) == 0)
      throw ErrorHojaCalc(QStringLiteral("Ya existe una hoja con el nombre \"%1\"").arg(Nombre));
  h.Nombre = Nombre;
}

void THojaExcel::Move(const THojaExcel& After) {
  if (!libro || After.libro != libro) throw ErrorHojaCalc(QStringLiteral("La hoja no pertenece al libro"));
  const int desde = libro->Indice(id);
  const int tras = libro->Indice(After.id);
  if (desde < 0 || tras < 0) throw ErrorHojaCalc(QStringLiteral("La hoja no pertenece al libro"));
  if (desde == tras) return;
  // The target is the index the sheet has once moved. Going forward, taking it out shifts the
  // others down one, so it lands at tras: from 0 after 2 gives 2. Going back nothing before it
  // shifts: from 2 after 0 gives 1. A sheet already right behind After gives desde == hasta and
  // needs no move.
  const int hasta = desde < tras ? tras : tras + 1;
  if (desde == hasta) return;
  libro->hoja->MoveSheet(desde, hasta);
  // Must follow MoveSheet with the same indexes, or the ids would point to other sheets' contents.
  libro->ids.move(desde, hasta);
}

TRangoExcel THojaExcel::Cells(int Fila, int Columna) const {
  // A handle without a workbook is measured against the format's limits; the missing sheet is
  // reported by Modelo() once the range is used.
  ComprobarCelda(Fila, Columna, libro ? libro->filas : kFilasHojaExcel);
  return TRangoExcel(*this, Fila, Columna, Fila, Columna, false);
}

TRangoExcel THojaExcel::Range(const QString& D) const {
  const int dos = D.indexOf(QLatin1Char(':'));
  // A single address serves as both corners: "A2" is one cell and "G" one whole column.
  if (dos < 0) return Range(D, D);
  return Range(D.left(dos), D.mid(dos + 1));
}

TRangoExcel THojaExcel::Range(const QString& Primera, const QString& Ultima) const {
  const int filas = libro ? libro->filas : kFilasHojaExcel;
  const auto a = Direccion(Primera);
  const auto b = Direccion(Ultima);
  if (a.first < 0 || b.first < 0)
    throw ErrorHojaCalc(QStringLiteral("\"%1:%2\" no es un rango de celdas").arg(Primera, Ultima));
  // Row 0 on both sides means whole columns, as in "G:H". A mixture such as "G:H5" falls through
  // to the cell checks, where row 0 is refused. The corners may come in any order, as qMin and
  // qMax sort them.
  if (a.first == 0 && b.first == 0) {
    ComprobarCelda(1, a.second, filas);
    ComprobarCelda(1, b.second, filas);
    return TRangoExcel(*this, 1, qMin(a.second, b.second), filas, qMax(a.second, b.second), true);
  }
  ComprobarCelda(a.first, a.second, filas);
  ComprobarCelda(b.first, b.second, filas);
  return TRangoExcel(*this, qMin(a.first, b.first), qMin(a.second, b.second), qMax(a.first, b.first),
                     qMax(a.second, b.second), false);
}

TRangoExcel THojaExcel::Columns(const QString& Letras) const { return Columns(ColumnaDeLetras(Letras)); }

TRangoExcel THojaExcel::Columns(int Columna) const {
  const int filas = libro ? libro->filas : kFilasHojaExcel;
  ComprobarCelda(1, Columna, filas);
  return TRangoExcel(*this, 1, Columna, filas, Columna, true);
}

// ---- TRangoExcel ----

TRangoExcel::TRangoExcel(const THojaExcel& Hoja, int Fila1, int Columna1, int Fila2, int Columna2, bool Columnas)
    : hoja(Hoja), fila1(Fila1), columna1(Columna1), fila2(Fila2), columna2(Columna2), columnas(Columnas) {}

// Whole columns change the default format and the cells already written. With G2 and G5 written,
// bold on column G marks both, and a later G9 starts bold from the default. A block of cells
// instead creates each cell it lacks, even for a change of format alone, so large blocks cost
// memory.
void TRangoExcel::Aplicar(const std::function<void(TCeldaHoja&)>& Cambio) const {
  THojaModelo& h = hoja.Modelo();
  if (columnas) {
    for (int c = columna1; c <= columna2; ++c) {
      TCeldaHoja& defecto = h.FormatosColumna[c];
      Cambio(defecto);
      // Cambio may have set a value, as setValue does. A column default must hold format only, or
      // each new cell of the column would be born with that content; a value given to a whole
      // column thus reaches only its existing cells.
      defecto.Clase = TCeldaHoja::chVacia;
      defecto.Texto.clear();
      defecto.Numero = 0;
    }
    for (auto i = h.Celdas.begin(); i != h.Celdas.end(); ++i)
      if (i.key().second >= columna1 && i.key().second <= columna2) Cambio(i.value());
    return;
  }
  for (int f = fila1; f <= fila2; ++f)
    for (int c = columna1; c <= columna2; ++c) {
      auto i = h.Celdas.find({f, c});
      if (i == h.Celdas.end()) {
        // A new cell starts from its column's format.
        i = h.Celdas.insert({f, c}, h.FormatosColumna.value(c));
      }
      Cambio(i.value());
    }
}

// The variant's type decides, not its look: a QString "123" stays text, while an int 123 becomes a
// number held as a double. Each branch resets Texto and Numero along with Clase, so nothing of the
// former content remains.
void TRangoExcel::setValue(const QVariant& Valor) const {
  const int tipo = Valor.typeId();
  if (tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::Double ||
      tipo == QMetaType::UInt || tipo == QMetaType::ULongLong || tipo == QMetaType::Float) {
    const double n = Valor.toDouble();
    Aplicar([n](TCeldaHoja& c) {
      c.Clase = TCeldaHoja::chNumero;
      c.Texto.clear();
      c.Numero = n;
    });
    return;
  }
  if (!Valor.isValid() || Valor.isNull()) {
    Aplicar([](TCeldaHoja& c) {
      c.Clase = TCeldaHoja::chVacia;
      c.Texto.clear();
      c.Numero = 0;
    });
    return;
  }
  QString t = Valor.toString();
  // Just one apostrophe goes: "''a" is stored as "'a", and a lone "'" leaves an empty text, which
  // makes the cell empty.
  if (t.startsWith(QLatin1Char('\''))) t.remove(0, 1);
  Aplicar([&t](TCeldaHoja& c) {
    c.Clase = t.isEmpty() ? TCeldaHoja::chVacia : TCeldaHoja::chTexto;
    c.Texto = t;
    c.Numero = 0;
  });
}

// Reads the first cell of the range alone; a cell not written and an empty one both give an
// invalid QVariant, and neither is created by asking.
QVariant TRangoExcel::Value() const {
  const THojaModelo& h = hoja.Modelo();
  const auto i = h.Celdas.constFind({fila1, columna1});
  if (i == h.Celdas.constEnd()) return {};
  switch (i.value().Clase) {
    case TCeldaHoja::chNumero: return i.value().Numero;
    case TCeldaHoja::chVacia: return {};
    default: return i.value().Texto;
  }
}

// The font holds a pointer to its range, so the range must outlive it. Chained calls such as
// Cells(1, 1).Font().setSize(12) meet this, as the temporary range lasts until the end of the
// statement.
void TRangoExcel::TFuente::setSize(double Tamano) const {
  rango->Aplicar([Tamano](TCeldaHoja& c) { c.Tamano = Tamano; });
}
void TRangoExcel::TFuente::setBold(bool Valor) const {
  rango->Aplicar([Valor](TCeldaHoja& c) { c.Negrita = Valor; });
}
void TRangoExcel::TFuente::setItalic(bool Valor) const {
  rango->Aplicar([Valor](TCeldaHoja& c) { c.Cursiva = Valor; });
}
void TRangoExcel::TFuente::setUnderline(bool Valor) const {
  rango->Aplicar([Valor](TCeldaHoja& c) { c.Subrayado = Valor; });
}
void TRangoExcel::TFuente::setColor(int Color) const {
  rango->Aplicar([Color](TCeldaHoja& c) { c.ColorLetra = Color; });
}

void TRangoExcel::TBorde::Poner(int Grosor) const {
  // The edge of the range alone: the top of its first row or the bottom
  // of its last one.
  const int f = borde == xlEdgeTop ? rango->fila1 : rango->fila2;
  const TRangoExcel linea(rango->hoja, f, rango->columna1, f, rango->columna2, rango->columnas);
  const bool arriba = borde == xlEdgeTop;
  linea.Aplicar([arriba, Grosor](TCeldaHoja& c) { (arriba ? c.BordeSuperior : c.BordeInferior) = Grosor; });
}

// Edges other than top and bottom are ignored without an error. The weight to keep is read from
// the first cell of the edge and then given to the entire edge: with a 2 there, every cell of the
// line gets 2; with 0 or no cell, 1.
void TRangoExcel::TBorde::setLineStyle(int Estilo) const {
  if (borde != xlEdgeTop && borde != xlEdgeBottom) return;
  if (Estilo != xlContinuous) {
    Poner(0);
    return;
  }
  // A continuous line keeps a weight already given, thin otherwise.
  const THojaModelo& h = rango->hoja.Modelo();
  const int f = borde == xlEdgeTop ? rango->fila1 : rango->fila2;
  const auto i = h.Celdas.constFind({f, rango->columna1});
  const int actual = i == h.Celdas.constEnd() ? 0
                     : borde == xlEdgeTop     ? i.value().BordeSuperior
                                              : i.value().BordeInferior;
  Poner(actual > 0 ? actual : 1);
}

void TRangoExcel::TBorde::setWeight(int Grosor) const {
  if (borde != xlEdgeTop && borde != xlEdgeBottom) return;
  // The model's weights are 1 thin, 2 medium and 3 thick, with 0 for no line; xlThin and any
  // unknown weight give 1.
  Poner(Grosor == xlMedium ? 2 : Grosor == xlThick ? 3 : 1);
}

// Widths belong to the columns, whatever rows the range covers, so this bypasses Aplicar and
// creates no cells.
void TRangoExcel::setColumnWidth(double Ancho) const {
  THojaModelo& h = hoja.Modelo();
  for (int c = columna1; c <= columna2; ++c) h.Anchos[c] = Ancho;
}

void TRangoExcel::setHorizontalAlignment(int Codigo) const {
  const int a = Alineacion(Codigo);
  Aplicar([a](TCeldaHoja& c) { c.AlineacionH = a; });
}

void TRangoExcel::setMergeCells(bool Valor) const {
  THojaModelo& h = hoja.Modelo();
  // Drops an equal merge first, so setting True twice leaves one entry and False undoes it. Only
  // the exact same block matches; overlapping merges stay. Going backwards keeps removeAt from
  // shifting entries still to be visited.
  for (int i = int(h.Combinadas.size()) - 1; i >= 0; --i) {
    const TRangoCeldas& r = h.Combinadas[i];
    if (r.Fila1 == fila1 && r.Columna1 == columna1 && r.Fila2 == fila2 && r.Columna2 == columna2)
      h.Combinadas.removeAt(i);
  }
  if (Valor && (fila1 != fila2 || columna1 != columna2))
    h.Combinadas.append(TRangoCeldas{fila1, columna1, fila2, columna2});
}

void TRangoExcel::setNumberFormat(const QString& Formato) const {
  const QString f = FormatoNumeroExcel(Formato);
  Aplicar([&f](TCeldaHoja& c) { c.Formato = f; });
}

// ---- TLibroExcel ----

TLibroExcel::TLibroExcel() : hoja(std::make_unique<THojaCalc>(thcExcel, false)) { ids.append(siguiente++); }

int TLibroExcel::Indice(int Id) const { return int(ids.indexOf(Id)); }

// A position out of range gives an invalid handle, not an exception; callers test it with
// Valida().
THojaExcel TLibroExcel::WorkSheets(int Indice) {
  if (Indice < 1 || Indice > ids.size()) return {};
  return THojaExcel(this, ids[Indice - 1]);
}

THojaExcel TLibroExcel::WorkSheets(const QString& Nombre) {
  for (int i = 0; i < ids.size(); ++i)
    if (hoja->HojaModelo(i).Nombre.compare(Nombre, Qt::CaseInsensitive) == 0) return THojaExcel(this, ids[i]);
  return {};
}

int TLibroExcel::WorkSheetsCount() const { return int(ids.size()); }

THojaExcel TLibroExcel::WorkSheetsAdd() {
  // A name no other sheet has, as the spreadsheet program gives one.
  QString nombre;
  // Starts from the count plus one and goes on while the name is taken: with "Hoja1" and "Hoja3"
  // it tries "Hoja3", then settles on "Hoja4". The isEmpty test forces the first pass.
  for (int n = int(ids.size()) + 1; nombre.isEmpty() || WorkSheets(nombre).Valida(); ++n)
    nombre = QStringLiteral("Hoja%1").arg(n);
  // The active position is read before inserting, since the insertion may change it, and the id
  // goes in at that same index. Ids only count upwards, so none is used twice within a workbook.
  const int posicion = hoja->ActiveSheetIndex();
  hoja->InsertSheet(posicion, nombre);
  ids.insert(posicion, siguiente);
  return THojaExcel(this, siguiente++);
}

THojaExcel TLibroExcel::ActiveSheet() { return THojaExcel(this, ids[hoja->ActiveSheetIndex()]); }

// ---- TExcel ----

TExcel::TExcel() = default;
TExcel::~TExcel() = default;

TLibroExcel& TExcel::WorkBooksAdd(int) {
  // Replaces any earlier workbook, destroying it: sheets, ranges and references taken from it must
  // not be used afterwards. FilasHoja is read only here, so changing it later affects the next
  // workbook alone.
  libro.reset(new TLibroExcel());
  libro->filas = qBound(1, FilasHoja, kFilasHojaExcel);
  visible = false;
  mostrado.clear();
  return *libro;
}

// Hiding, or showing with no workbook, writes nothing and returns true; Visible() is then false.
bool TExcel::setVisible(bool Valor) {
  if (!Valor || !libro) {
    visible = Valor && libro;
    return true;
  }
  const QDir carpeta(Carpeta.isEmpty() ? QDir::tempPath() : Carpeta);
  if (!carpeta.exists() && !QDir().mkpath(carpeta.path())) return false;
  const QString base = NombreLibro.isEmpty() ? QStringLiteral("Libro") : NombreLibro;
  QString fichero = carpeta.filePath(base + QStringLiteral(".xlsx"));
  // Existing files are not overwritten: with "Libro.xlsx" there the name becomes "Libro (2).xlsx",
  // so showing the same workbook again writes another file.
  for (int n = 2; QFileInfo::exists(fichero); ++n)
    fichero = carpeta.filePath(QStringLiteral("%1 (%2).xlsx").arg(base).arg(n));
  THojaCalc& h = libro->Modelo();
  h.FileName = fichero;
  h.setVisible(true);
  // The model reports failure by an empty shown file; visible and mostrado are set only past this
  // point and keep their former values otherwise.
  if (h.FicheroMostrado().isEmpty()) return false;
  mostrado = fichero;
  visible = true;
  return true;
}

bool TExcel::SaveAs(const QString& Nombre) {
  if (!libro) return false;
  QString fichero = Nombre;
  // Any extension already present is kept as given; only a name without one gets ".xlsx".
  if (QFileInfo(fichero).suffix().isEmpty()) fichero += QStringLiteral(".xlsx");
  return libro->Modelo().SaveDocAs(fichero);
}

// Leaves mostrado as it was, so the shown file's name can still be asked for; sheets and ranges of
// the workbook are no longer usable.
void TExcel::Quit() {
  libro.reset();
  visible = false;
}
