#pragma once
// The design of a report of the report generator and what its runs make of
// it: the record of "InformesX" read into a design and written back, the
// column design, sort order and groups of the listing, the conditions of
// the data, the spreadsheet and the merged documents' field values.
//
// The conditions a user types never become SQL text. The four conditions
// become comparisons on the file's catalogue columns with bound values; the
// free "Sentencia SQL" is read by a small grammar (catalogue columns,
// literals, comparisons, LIKE, IN, BETWEEN, IS NULL, AND, OR, NOT and
// parentheses) into the same comparisons, and anything else is refused. So
// the data is always read by the listing's own SELECT, one statement.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

#include "data/Condiciones.h"

class TDataSet;
class TInforme;

constexpr int kColumnasQuery = 10;
constexpr int kCondicionesQuery = 4;

// One of the ten column rows.
struct TColumnaQuery {
  QString Campo;
  QString CampoRelacionado;
  QString Descripcion;
  int Posicion = 0;
  bool Ordenado = false;
  bool Encabezado = false;
  bool TotalG = false;
  bool Total = false;
  // The row's link, from the catalogue (not saved).
  int FicheroRelacion = 0;
  QString EnlaceA;
  QString EnlaceB;
};

// One of the four conditions. Valor holds text for a text field, an
// integer (qlonglong) for the integer kinds and a double for the real ones.
struct TCondicionQuery {
  QString Campo;
  int Comparacion = 0;  // 1 "=", 2 "<>", 3 ">", 4 ">=", 5 "<", 6 "<="
  QVariant Valor;
  int Relacion = 0;  // with the next condition: 1 AND, 2 OR, 0 none (conditions 1 to 3)
};

struct TDisenoQuery {
  QString Aplicacion;
  QString Codigo;
  QString Nombre;
  int Fichero = 0;
  QString Titulo;
  int Orientacion = 0;   // 1 vertical, 2 horizontal
  int Tamano = 0;        // 1 "7", 2 "8", 3 "10"
  int Interlineado = 0;  // 1 normal, 2 double
  QString SentenciaSQL;
  std::array<TColumnaQuery, kColumnasQuery> Columnas;
  std::array<TCondicionQuery, kCondicionesQuery> Condiciones;
};

// The field catalogue kinds (TIP), as the catalogue numbers them.
enum TTipoCampoQuery {
  tqTexto = 1,
  tqEntero,
  tqNumero,
  tqFecha,
  tqBooleano,
  tqOpciones,
  tqContrasena,
  tqHora,
  tqAnoMes,
  tqMesDia,
  tqMemo,
  tqBlob,
  tqEnteroLargo,
  tqImporte,
  tqNumeroCorto,
  tqNIF
};
bool TipoQueryEntero(int Tipo);  // integer, options, date, hour, year-month, month-day
bool TipoQueryReal(int Tipo);    // number, long integer, amount, short number

// The catalogue row of a field of a file; the dataset is left on it.
bool LocalizarCampoCatalogo(TDataSet* Campos, int Fichero, const QString& Campo);
// Its kind (TIP); 0 when the catalogue lacks it.
int TipoCampoCatalogo(TDataSet* Campos, int Fichero, const QString& Campo);

// Ten flag characters: "*" for a ticked row, a blank otherwise.
QString MarcasQuery(const std::array<bool, kColumnasQuery>& Marcas);
// The flags of a saved string, first reduced to blank, "*", "-", "N", "P"
// and "S" and padded to ten.
std::array<bool, kColumnasQuery> LeerMarcasQuery(const QString& Texto);

// A condition value as saved (VAL, ten characters at most) and as read
// back, by the kind of its field: texts as typed, reals in the program's
// number format, the other kinds as integers.
QString TextoValorQuery(const QVariant& Valor, int Tipo);
QVariant ValorTextoQuery(const QString& Texto, int Tipo);

// The design in the current record of "InformesX"; the kinds of the
// condition values come from the field catalogue (null: values as text).
TDisenoQuery LeerDisenoQuery(TDataSet* Informes, TDataSet* Campos);
// Writes the design into "InformesX" under its program and code, adding the
// record when it is not there. False when the dataset refuses it.
bool GrabarDisenoQuery(TDataSet* Informes, const TDisenoQuery& Diseno, TDataSet* Campos);

// The listing's sort order and group fields: the ticked rows' fields, in
// row order, joined by ",".
QString OrdenQuery(const TDisenoQuery& Diseno);
QString GruposQuery(const TDisenoQuery& Diseno);
// One design line a row with a field, in the listing component's tags.
QStringList CabeceraQuery(const TDisenoQuery& Diseno, TDataSet* Campos);

// The conditions of the data: the SQL sentence when it is not empty,
// otherwise the four conditions. Nothing when there are none. A sentence
// that the grammar does not accept, or a condition that cannot be written,
// raises ErrorPrograma with the message the window shows.
std::optional<TCondicion> FiltroQuery(const TDisenoQuery& Diseno, TDataSet* Campos);
// The four conditions alone, and the sentence alone.
std::optional<TCondicion> CondicionesQuery(const TDisenoQuery& Diseno, TDataSet* Campos);
std::optional<TCondicion> SentenciaQuery(const QString& Sentencia, int Fichero, TDataSet* Campos);

// Sets the listing component up for the design (file, page, columns,
// title, groups and the one condition) ready for Listar with OrdenQuery.
// Raises ErrorPrograma as FiltroQuery, and for a column whose field is not
// in the file's catalogue.
void PrepararInformeQuery(TInforme& Informe, const TDisenoQuery& Diseno, TDataSet* Campos);

// The spreadsheet of the design (sheet "Datos": the title in A1, the column
// titles in row 3, a row per record from row 5, totals two rows under the
// last), shown to the user. Informe is the component that reads the data.
// False after the message when no spreadsheet can be made. Errors of the
// data reach the caller.
bool GenerarHojaExcelQuery(TInforme& Informe, const TDisenoQuery& Diseno, TDataSet* Campos);

// The merge fields of a document template and their values for the current
// record: for each catalogue field of the design's file offered to
// documents (CAR "*"), in catalogue order, whose column is one of the
// design's fields, the names "009_", "013_" and "025_" + the column.
QList<QPair<QString, QString>> CamposDocumentoQuery(TInforme& Informe, const TDisenoQuery& Diseno,
                                                    TDataSet* Campos);
// The template of the design's documents: the program's files folder's
// "DOC" + code + ".RTF", or the model the letter editor keeps for that
// code; empty when neither exists or the code is not a plain name.
QString PlantillaDocumentoQuery(const QString& Codigo);
