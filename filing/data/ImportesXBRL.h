#pragma once
// The statement facts of the XBRL instance of the deposit: the element map
// (CONN004.TXT) says which taxonomy element each statement line becomes;
// the saved balance sheet, profit and loss, recognised income and expense
// and total changes in equity (file 410) give the amounts and the note
// references; each note becomes a footnote of its fact.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "filing/data/InstanciaXBRL.h"

struct TEmisionCuentas;

// One used entry of the element map, COD its running number from 1.
struct TEntradaMapaXBRL {
  int Cod = 0;
  QString Balance;  // "BS", "PG", "EN", "EC"
  QString Texto;    // element name, or what follows "VariacionSaldo" ("EC")
  int Cas = 0;      // the line (BS: 1000 + line for liabilities), index or row
  QString Tipo;     // prefix part
  QString Tiempo;   // "EC": "Duration" or "Instant"
  QString Nota;     // note code of the line
  int Version = 0, Modelo = 0;
};

// Every entry of the map's lines ("ÿ"-separated: version, model, BALANCE,
// TEXTO, CAS, TIPO, TIEMPO, NOTA; missing trailing items empty, a line of
// fewer than five items none), in file order, COD numbering them.
QList<TEntradaMapaXBRL> EntradasMapaXBRL(const QStringList& Lineas);
// The entries of the issue: version 2013 from a period starting in 2013,
// else 2010; model 3 for PYMES (Formato 1), else 2; COD renumbered.
QList<TEntradaMapaXBRL> EntradasIssueXBRL(const QList<TEntradaMapaXBRL>& Entradas, int AnoInicio, int Formato);
// The map file's lines, read as UTF-8.
QStringList LineasMapaXBRL(const QString& Fichero);
// Clashes that would give two facts one id: within a version and model,
// two entries of one NOTA, or a NOTA equal to another NOTA + "9". One line
// per clash; none when the map is sound.
QStringList ComprobarMapaXBRL(const QList<TEntradaMapaXBRL>& Entradas);

// A row of file 410 as the facts read it.
struct TCasillaXBRL {
  int Casilla = 0;
  double Importe = 0;
  QString Texto;
};

// The working tables of one statement: current and previous amounts and
// note texts of lines 1 to 100 (index 0 unused).
struct TLineasXBRL {
  std::array<double, 101> Actual{};
  std::array<double, 101> Anterior{};
  std::array<QString, 101> Nota;
};
struct TBalanceXBRL {
  TLineasXBRL Activo, Pasivo;
};
// The changes in equity: 16 rows by 13 columns (index 0 unused), current
// and previous year.
struct TMatricesXBRL {
  std::array<std::array<double, 14>, 17> Actual{};
  std::array<std::array<double, 14>, 17> Anterior{};
};

TBalanceXBRL LeerBalanceXBRL(const QList<TCasillaXBRL>& Filas);
TLineasXBRL LeerLineasXBRL(const QList<TCasillaXBRL>& Filas);
// The recognised income and expense: the 17 codes of their table.
TLineasXBRL LeerIngresosGastosXBRL(const QList<TCasillaXBRL>& Filas);
// The index of an income-and-expense code (59100 is 1 ... 59400 is 17); 0
// for another code.
int IndiceIngresosGastosXBRL(int Codigo);
// The row of an equity row code, by model and start year: {previous year,
// row}; row 0 when the code is not read.
std::pair<bool, int> FilaPatrimonioXBRL(int Codigo, bool Pyme, int AnoInicio);
TMatricesXBRL LeerPatrimonioXBRL(const QList<TCasillaXBRL>& Filas, bool Pyme, int AnoInicio);
// The name a column of the equity matrix gives its context; empty for
// PYMES column 10, which is not written.
QString ColumnaPatrimonioXBRL(int Columna, bool Pyme);

// An amount as the facts write it: its general text of twelve significant
// digits, the decimals past the second cut, not rounded (-7.125 "-7.12").
QString ImporteXBRL(double Valor);

// The saved documents of a period the facts read.
struct TDocumentosXBRL {
  QList<TCasillaXBRL> Balance, PerdidasGanancias, IngresosGastos, Patrimonio;
};
TDocumentosXBRL LeerDocumentosXBRL(const QString& Periodo, bool Pyme);

// The facts of the entries and documents, in the order written, and the
// notes they register (at most 500; an id is written once).
constexpr int kMaximoNotasXBRL = 500;
void HechosEstadosXBRL(const QList<TEntradaMapaXBRL>& Entradas, const TDocumentosXBRL& Documentos, bool Pyme,
                       int AnoInicio, bool ConAnterior, QList<THechoXBRL>& Hechos, QList<TNotaXBRL>& Notas);

// The whole step for an issue: the map file read and filtered, the
// documents read, the facts and notes made.
void EscribirImportesXBRL(const TEmisionCuentas& E, const QString& Mapa, QList<THechoXBRL>& Hechos,
                          QList<TNotaXBRL>& Notas);
