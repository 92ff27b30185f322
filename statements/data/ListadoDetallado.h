#pragma once
// The detailed-format statement listings: one engine for every statement
// listed line by line with the accounts behind each line, for one period
// ("Datos anuales"), that period and up to four earlier ones side by side
// ("Comparativo anual") or month by month ("Comparativo mensual"). A member
// record says what a statement is (definition kind, printed lines, totals,
// the check's range, texts); the steps are functions over plain data, and
// the reads are one ordered query each, walked in C++, so that the number
// of statements of a run does not grow with lines, prefixes, entries or
// subaccounts. Every outside value reaches the engine bound.

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

#include "data/Condiciones.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/DefinicionesLibro.h"

class TAplicacion;

// A printed line of a member: the definition NUM behind it, its text
// verbatim, whether it is a total (printed without account detail), what
// is printed before it when it is printed (an empty text an empty line,
// another a header row with no amount), and its text in the comparisons
// when shorter there (empty: the same).
struct TLineaListado {
  int Numero = 0;
  QString Texto;
  bool Total = false;
  QStringList Antes;
  QString TextoComparativo;
  // A total printed with the account detail of its own definition
  // prefixes under its formula amount.
  bool DetalleEnTotal = false;
};

// A total: its NUM and the NUMs it adds, applied in the member's order.
struct TTotalListado {
  int Numero = 0;
  QList<int> Componentes;
};

struct TMiembroListado {
  int Pantalla = 0;
  // 2: a two-sided statement (NUM 1..99 side 1, 101..199 side 2, Impresas
  // side 1's printed order then side 2's); 0: one side.
  int Lados = 0;
  QString Caption;
  // The statement kind of file 9 and the definition lines read (1..Lineas).
  int Tipo = 0;
  int Lineas = 40;
  // Two-sided statements: the lines of each side read from the definition
  // (NUM 1..LineasLado and 101..100 + LineasLado); a row naming a line
  // beyond them is ignored, in the sums and in the check.
  int LineasLado = 99;
  // The page of the definitions screen that function 9 opens.
  int Paso = 0;
  // The statement's name in the listing titles, and what follows it in
  // the annual listing's title before the period code.
  QString NombreTitulo;
  QString TituloAnual = QStringLiteral(". Ejercicio ");
  // Titulo and Nombre of the listing components in the form; the annual
  // listing's own when given (empty: TituloInforme).
  QString TituloInforme;
  QString TituloInformeAnual;
  // The account range of the check: these prefixes padded with "0" and
  // with "9" to the chart's digits.
  QString RangoDesde = QStringLiteral("600");
  QString RangoHasta = QStringLiteral("799");
  // The annual amounts read from the journal (not the analytic entries)
  // take only the accounts of the check's range.
  bool RangoEnImportes = false;
  // The entry kind left out of every sum.
  int TipoAsientoExcluido = 4;
  // The annual amounts read the period code (EJE) too.
  bool EjercicioEnImportes = true;
  // Progress texts: the listing run, loading the period, reading the
  // definition (empty: no progress window while reading).
  QString TextoProgreso;
  QString TextoCargando = QStringLiteral("Cargando Datos Auxiliares...");
  QString TextoAsignando = QStringLiteral("Asignando cuentas...");
  // The run shows "Calculando totales" before the annual amounts.
  bool PasoTotales = true;
  // The annual dataset leaves out the listing's last row (the empty line
  // after the last printed line).
  bool SinUltimaFilaAnual = false;
  // The comparisons gather the account rows per key and write each (line,
  // key) row once per slot, its columns set: a key whose total is 0 writes
  // no row, and the annual comparison leaves IMP13 of account rows empty.
  // Otherwise the rows are written per account change, their columns added
  // (IMP13 of the annual comparison the sum of the slots).
  bool VolcadoPorClave = false;
  // Coming back from the definitions screen reloads the period as its
  // exit handler does (under its progress window, the title set again).
  bool RecargaComoPeriodo = false;
  // Function 9 reads the definition again as soon as the definitions
  // screen returns (the next activation reads it again in any case).
  bool RelecturaInmediata = false;
  // Messages.
  QString MensajePeriodo;
  QString AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón F9");
  // The printed lines in order, and the totals in order.
  QList<TLineaListado> Impresas;
  QList<TTotalListado> Totales;
  // The in-memory datasets' names and the annual dataset's fields.
  QString NombreFicTemporal;
  QString CamposFicTemporal;
  QString NombreFicPartidas;
  QString NombreFicTemporalCtas;
  QString NombreFicInforme;
  // The listing layouts: the amount's position of the annual listing and
  // DobleTotal of each of the three components.
  int PosicionImporteAnual = 550;
  std::array<bool, 3> DobleTotal{{true, true, true}};
};

// ---- Step B: the definition ----

struct TPrefijoListado {
  QString Cuenta;
  bool Negativo = false;
  // "*" (two-sided statements): the prefix counts only when its amount on
  // the line's side is above 0.
  bool Saldo = false;
};

// Lines 1..Lineas of the definition (index 0 unused); each line its prefixes.
using TDefinicionListado = QVector<QList<TPrefijoListado>>;

// The rows of a kind in ascending NUM filled into lines 1..Lineas: a row
// whose NUM is above Lineas or names no line is ignored, a repeated NUM
// replaces the earlier row. Items split at ",", "-" reverses the sign, at
// most 12 characters a prefix; an empty item between commas is kept (it
// matches every account in the sums, and the check ignores it).
TDefinicionListado LlenarDefinicionListado(const QList<TFilaDefinicion>& Filas, int Lineas);

// The side a NUM names on a two-sided statement: 1 for 1..99, 2 for
// 101..199, 0 for a NUM that names no line (0, 100, 200 and above).
int LadoListado(int Numero);
// The two-sided definition, indexed by NUM (0..199): each row fills the
// line its NUM names (a repeated NUM replaces the earlier row), rows naming
// no line, or a line beyond LineasLado of its side, are ignored; "-" and
// "*" read as the first character of an item.
TDefinicionListado LlenarDefinicionListadoDoble(const QList<TFilaDefinicion>& Filas, int LineasLado = 99);

// ---- Step C and D: the year slots ----

struct TPeriodoListado {
  QString Codigo;
  int Inicio = 0;
  int Fin = 0;
  QString Anterior;
  QString BDAnterior;
};

struct TSlotListado {
  QString Codigo;
  // The company database holding it; empty for the current company.
  QString BD;
  int Fecini = 0, FecFin = 0, FeciniAux = 0, FecFinAux = 0;
  int NFicAsientos = 7, NFicAsientosAnalitica = 25, NFicTablaReparto = 44;
  int NFicSubCuentas = 415, NFicGrupo = 411, NFicSubgrupo = 412, NFicCuentas = 413, NFicCtaAuxiliar = 449;
  bool Tratar = false;
  bool ChequeoCuentasCorrecto = true;
  QString CuentaError;
};

// One year back: day and month kept, 29 February to the last day of
// February.
int AnoAtrasListado(int Fecha);
// The chart files of a period by its start date: from 20080101 the 2008
// chart (415, 411, 412, 413, 449), before it the older one (5, 1, 2, 3, 39).
void FicherosPlanSlot(TSlotListado& Slot, int FechaInicio);
// The slots of a chosen period: slot 1 the period itself, then the
// earlier rows (ordered by FIN descending) that start on 20080101 or
// later, up to five slots, each with the chosen dates moved back whole
// years and the database of the expected previous period passed down.
QList<TSlotListado> SlotsListado(const TPeriodoListado& Elegido, const QList<TPeriodoListado>& Anteriores);
// The comparison range of an earlier slot after a date field changed: the
// typed day and month in the slot's year, the day lowered to the month's
// last one, never before Fecini (Inicio) or after FecFin (not Inicio).
int FechaAuxiliarSlot(int Fecha, int FechaSlot, bool Inicio);

// ---- Step G: the selection ----

struct TSeleccionListado {
  QString Periodo;
  int Desde = 0;
  int Hasta = 0;
  int InicioPeriodo = 0;
  int Doble = 1;
  QString GrupoAnalitica;
  int SubgrupoAnalitica = 0;
  int Nivel = 4;
  bool SinImportes = true;
  int DigitosPlan = 8;
  int DigitosAuxiliar = 4;
};

bool ConAnaliticaListado(const TSeleccionListado& Seleccion);
// What a read is for: the annual amounts, the annual account detail, the
// comparison amounts of a slot, the check of a slot.
enum class TLecturaListado { Importes, Detalle, Comparativo, Comprobacion };
// The conditions of a read over journal lines (file 7) or analytic lines
// (file 25, with ConAnalitica): period, dates, Doble, the entry kind left
// out (also kind 3 in the detail of a listing not starting on the period's
// first day; none in the check or on analytic lines), the analytic group,
// and the check's account range (also on the annual amounts from the
// journal with RangoEnImportes). Every value is bound.
TCadenaFiltro CondicionListado(const TMiembroListado& Miembro, const TSeleccionListado& Seleccion,
                               TLecturaListado Lectura, bool ConAnalitica);

// ---- Steps A, H, J, L: amounts ----

struct TMovimientoListado {
  QString Cuenta;
  int Fecha = 0;
  double Debe = 0;
  double Haber = 0;
};

// Step A: whether the normalised account begins with the prefix.
bool CoincidePrefijoListado(const QString& CuentaNormalizada, const QString& Prefijo);
// The contribution of a movement through a prefix: credit minus debit, or
// debit minus credit for a "-" prefix, rounded.
double AportacionListado(const TMovimientoListado& m, bool Negativo, const TRedondeoEstado& R);

// The amounts of every line (index = NUM, 0 unused), line totals applied.
using TImportesListado = QVector<double>;
// Step H: each movement through every matching prefix of every line, each
// addition rounded; a line's amount the rounded sum of its prefixes'.
TImportesListado ImportesListado(const TDefinicionListado& Definicion, const QList<TMovimientoListado>& Movimientos,
                                 int DigitosPlan, const TRedondeoEstado& R);
// The two-sided amounts: a contribution through a prefix of side 1 is
// debit minus credit, of side 2 credit minus debit, "-" reversing either;
// a "*" prefix adds its whole amount only when above 0.
double AportacionLadoListado(const TMovimientoListado& m, int Lado, bool Negativo, const TRedondeoEstado& R);
TImportesListado ImportesListadoDoble(const TDefinicionListado& Definicion,
                                      const QList<TMovimientoListado>& Movimientos, int DigitosPlan,
                                      const TRedondeoEstado& R);
// The member's totals in order, each the rounded plain sum of its lines.
void AplicarTotalesListado(const TMiembroListado& Miembro, TImportesListado& Importes, const TRedondeoEstado& R);

// A detail key of a line and its amount, in the order keys are first met.
struct TClaveListado {
  QString Clave;
  double Importe = 0;
};
// A movement's account cut to the level (2 group, 3 subgroup, 4 account,
// 5 auxiliary account, 6 the whole code).
QString ClaveNivelListado(const QString& Cuenta, int Nivel, int DigitosAuxiliar);
// Whether an account as read falls in the range a prefix reads in the
// detail: equal to a prefix of the chart's digits (or longer), else from
// the prefix padded with "0" to the prefix padded with "9".
bool EnRangoPrefijoListado(const QString& Cuenta, const QString& Prefijo, int DigitosPlan);
// Step J for every line of Lineas at once, from one pass over movements
// ordered by account: the keys of each line in the order the prefix-by-
// prefix reading meets them (prefix after prefix, accounts ascending), a
// key appended on its first non-zero amount, every key kept.
QMap<int, QList<TClaveListado>> DetallarCuentasListado(const TDefinicionListado& Definicion, const QList<int>& Lineas,
                                                       const QList<TMovimientoListado>& Movimientos,
                                                       const TSeleccionListado& Seleccion, const TRedondeoEstado& R);

// The two-sided detail: keys signed by their line's side; a key first met
// under a "*" prefix is left out when its amount is below 0.
QMap<int, QList<TClaveListado>> DetallarCuentasListadoDoble(const TDefinicionListado& Definicion,
                                                            const QList<int>& Lineas,
                                                            const QList<TMovimientoListado>& Movimientos,
                                                            const TSeleccionListado& Seleccion,
                                                            const TRedondeoEstado& R);

// ---- Step I: the annual rows ----

struct TFilaAnualListado {
  QString Texto;
  double Importe = 0;
};
// A name of a key (blank when the name file lacks it).
using TNombresListado = std::function<QString(const QString& Clave)>;
// The rows in printed order; every row kept (storage grows with the
// listing).
QList<TFilaAnualListado> ConstruirListadoAnual(const TMiembroListado& Miembro, const TImportesListado& Importes,
                                               const QMap<int, QList<TClaveListado>>& Detalle, bool SinImportes,
                                               int Nivel, const TNombresListado& Nombres);

// A row of a two-sided annual listing: the j-th line of each side's column
// (Con1/Con2 false where that column has ended).
struct TFilaDobleListado {
  bool Con1 = false;
  QString Texto1;
  double Importe1 = 0;
  bool Con2 = false;
  QString Texto2;
  double Importe2 = 0;
};
// The two columns built separately in each side's printed order (a line
// with a zero amount skipped unless SinImportes; its blank-before rows,
// the line, its detail with ten blanks before the key, a blank row), then
// joined row by row; every line kept.
QList<TFilaDobleListado> ConstruirListadoAnualDoble(const TMiembroListado& Miembro, const TImportesListado& Importes,
                                                    const QMap<int, QList<TClaveListado>>& Detalle,
                                                    bool SinImportes, int Nivel, const TNombresListado& Nombres);
// The lines of a two-sided member that print account detail.
QList<int> LineasConDetalleListado(const TMiembroListado& Miembro);

// ---- Steps L and M: the comparisons ----

using TColumnasListado = std::array<double, 13>;
struct TComparativoListado {
  // Per line (NUM) its 13 columns.
  QMap<int, TColumnasListado> Partidas;
  // Per line, per key: the text (key, a blank, the name) and 13 columns.
  struct TCuenta {
    QString Texto;
    TColumnasListado Importes{};
  };
  QMap<int, QMap<QString, TCuenta>> Cuentas;
};
// Step L for slot Slot (1..5): Mensual puts each movement under its
// calendar month and the total under column 13; otherwise the slot's
// column takes the line amounts (account rows add to it and to 13).
// Movements come ordered by account.
void SumarSaldosComparativo(const TMiembroListado& Miembro, const TDefinicionListado& Definicion,
                            const QList<TMovimientoListado>& Movimientos, const TSeleccionListado& Seleccion,
                            int Slot, bool Mensual, const TNombresListado& Nombres, const TRedondeoEstado& R,
                            TComparativoListado& Comparativo);

struct TFilaComparativoListado {
  QString Texto;
  TColumnasListado Importes{};
  // Two-sided statements: the row's side (TIP) and the side's name
  // (TEXTIP, empty on a blank row).
  int Lado = 0;
  QString TextoLado;
};
// Step M: the rows in printed order with their blank rows; no blank row
// after the last printed line.
QList<TFilaComparativoListado> ConstruirListadoComparativo(const TMiembroListado& Miembro,
                                                           const TComparativoListado& Comparativo,
                                                           bool SinImportes);

// ---- Step F and the headings ----

// The listing's title by listing type (1 annual, 2 annual comparison,
// 3 monthly comparison).
QString TituloListadoDetallado(const TMiembroListado& Miembro, int TipoListado, const QString& Periodo);
// "Del dd/mm/yyyy al dd/mm/yyyy" (annual) or "Del d/m al d/m".
QString Linea1ListadoDetallado(int Desde, int Hasta, bool Anual);
// The listing date, eight blanks for 0.
QString FechaListadoDetallado(int Fecha);
// "Normal + D" for 2, "D" for 3, empty otherwise.
QString Linea2ListadoDetallado(int Doble);
// The unassigned-account message's first line.
QString MensajeCuentaNoAsignada(const QString& Cuenta, const QString& Periodo);

// The first normalised account no non-empty prefix of any line covers;
// empty when all are covered.
QString CuentaSinAsignarListado(const TDefinicionListado& Definicion, const QStringList& Cuentas, int DigitosPlan);
// The lines whose amount reaches the listing: every printed line that is
// not a total (or a total printed with its own accounts as detail) and
// every line a total adds. A line that prints nowhere and enters no total,
// or a total whose formula replaces what its own accounts sum, shows its
// accounts' amounts nowhere.
QSet<int> LineasColocadasListado(const TMiembroListado& Miembro);
// The check of a member: as above over the lines placed in the listing
// only, so that an account written only on a line whose amount would be
// shown nowhere is reported instead of passing the check and vanishing.
QString CuentaSinAsignarListado(const TMiembroListado& Miembro, const TDefinicionListado& Definicion,
                                const QStringList& Cuentas, int DigitosPlan);

// ---- The reads over the company (and another company's database) ----

// One run's reads, on the current company or, for a slot with a database,
// on that company attached through the scoped helper just before the read
// and released after.
class TLectorListado {
 public:
  explicit TLectorListado(TAplicacion& Aplicacion, const TRedondeoEstado& Redondeo)
      : aplicacion_(Aplicacion), redondeo_(Redondeo) {}

  // The definition of kind Tipo of file 9, one query.
  static TDefinicionListado LeerDefinicion(const TMiembroListado& Miembro);
  // The rows of file 20 ending before the chosen period's end, FIN
  // descending, one query; the chosen period's own row through Elegido.
  static bool LeerPeriodos(const QString& Codigo, TPeriodoListado& Elegido, QList<TPeriodoListado>& Anteriores);

  // Step E over the slot (its Tratar set false when its database cannot
  // be attached; it then passes).
  bool ComprobarCuentasAsignadas(const TMiembroListado& Miembro, const TDefinicionListado& Definicion,
                                 TSlotListado& Slot, const TSeleccionListado& Seleccion);
  // The movements of a read over the slot's files, ordered by Orden
  // ("FEC" or "CTA"), analytic lines shared out by their distribution
  // tables. False when the slot's database cannot be attached.
  bool LeerMovimientos(const TSlotListado& Slot, const TCadenaFiltro& Condicion, const QString& Orden,
                       const TSeleccionListado& Seleccion, QList<TMovimientoListado>& Movimientos);
  // The names of the keys of a level from the slot's chart file, one
  // query over the keys' range.
  QMap<QString, QString> LeerNombres(const TSlotListado& Slot, int Nivel, const QStringList& Claves);

 private:
  QList<double> Porcentajes(int Fichero, const QString& Tabla, const TSeleccionListado& Seleccion);
  TAplicacion& aplicacion_;
  TRedondeoEstado redondeo_;
  QMap<QString, QList<double>> tablas_;
};

// ---- A whole run ----

using TProgresoListado = std::function<void(const QString& Texto)>;
// The annual listing over the current company: the amounts (one query),
// the totals, the detail of the lines with detail (one query) and the
// detail keys' names (one query). Progreso hears "Calculando totales"
// (when the member shows it) and "Calculando detalle".
QList<TFilaAnualListado> CalcularListadoAnual(TLectorListado& Lector, const TMiembroListado& Miembro,
                                              const TDefinicionListado& Definicion, const TSlotListado& Slot,
                                              const TSeleccionListado& Seleccion, const TRedondeoEstado& R,
                                              const TProgresoListado& Progreso = {},
                                              TImportesListado* Importes = nullptr);
// The two-sided annual listing over the current company: the amounts (one
// query), the totals, the detail of the lines with detail (one query) and
// the keys' names (one query). Progreso hears "Calculando detalle".
QList<TFilaDobleListado> CalcularListadoAnualDoble(TLectorListado& Lector, const TMiembroListado& Miembro,
                                                   const TDefinicionListado& Definicion, const TSlotListado& Slot,
                                                   const TSeleccionListado& Seleccion, const TRedondeoEstado& R,
                                                   const TProgresoListado& Progreso = {},
                                                   TImportesListado* Importes = nullptr);
// A comparison (five slots, or one with Mensual): for each slot its files
// assigned again and checked, then its amounts from one query ordered by
// account and the names of its keys (one query); slots beyond those
// loaded select nothing. Progreso hears "Calculando datos ejercicio " and
// the slot's code.
TComparativoListado CalcularComparativo(TLectorListado& Lector, const TMiembroListado& Miembro,
                                        const TDefinicionListado& Definicion, QList<TSlotListado>& Slots,
                                        const TSeleccionListado& Seleccion, bool Mensual, const TRedondeoEstado& R,
                                        const TProgresoListado& Progreso = {});
