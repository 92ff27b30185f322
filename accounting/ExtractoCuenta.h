#pragma once
// The account statement's engine, with no window: the period of the start
// date, the selection of the lines, the balance brought forward of every
// subaccount of a range in one pass (opening balances of file 21, the
// lines before the start date, the zero-balance test), the line test of
// the listing, and the rows of the statement of one subaccount by table.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/Condiciones.h"

// What a statement selects, as the screen's fields hold it.
struct TSeleccionExtracto {
  int FechaInicial = 0;
  int FechaFinal = 0;
  QString SubcuentaInicial;
  QString SubcuentaFinal;
  QString SubcuentaContrapartida;
  QString Serie;
  int Actividad = 0;
  int Doble = 1;
  QString Justificante;
  QString Tercero;
  int TipoPunteo = 0;  // 0 none, 1 all, 2 not ticked, 3 ticked
  bool Saldosa0 = true;
};

// The accounting period of the start date.
struct TPeriodoExtracto {
  QString EjercicioInicio;
  int ComienzoPeriodo = 0;
  bool ExisteAperturaA = false;
  bool ExisteAperturaB = false;
};

// Reads file 20 in COD order: the first period holding Fecha gives its
// code and opening flags; with CambiarComienzo its start too, else
// ComienzoPeriodo is kept (and it is 0 after a change that finds none).
void LeerPeriodoExtracto(int Fecha, bool CambiarComienzo, TPeriodoExtracto& Periodo);

// The tick option's condition: 2 the lines not ticked, 3 the ticked ones.
std::optional<TCondicion> CondicionPunteo(int TipoPunteo);

// The listing's conditions on file 7, in the listing's order: dates,
// subaccount range, entry set, voucher, tick, third party, series or
// activity, counterpart.
TCadenaFiltro FiltroListadoExtracto(const TSeleccionExtracto& Seleccion);

// Who asks for the balance: the listing (a tick option leaves file 21 out
// and the zero-balance test may run) or the statement by table (the tick
// option plays no part in taking file 21; the entry kind is the header's).
enum class TFormaExtracto { Listado, Tabla };

// The balance brought forward of one subaccount.
struct TSaldoAnterior {
  double Debe = 0;
  double Haber = 0;
  double Saldo = 0;
  // The opening of the year is in the balance: its lines are not listed.
  bool ExisteApertura = false;
  // Zero final balance with "Imprimir Saldos a 0" unticked: left out.
  bool NoSacarCuenta = false;
};

// The balances of a range, read in one pass.
class TSaldosAnteriores {
 public:
  // The balance of Cuenta; a subaccount with nothing brought forward has
  // zeros and the opening flag of the chosen entry set.
  TSaldoAnterior Cuenta(const QString& Cuenta) const;

  QHash<QString, TSaldoAnterior> Cuentas;
  TSaldoAnterior PorDefecto;
};

// The balance brought forward of every subaccount of the selection's
// range: at most one query of file 21, one of the lines before the start
// date and one for the zero-balance test, whatever the number of
// subaccounts. Amounts are added per account in CTA, FEC order, rounded
// after each addition. The opening entry's lines (kind 3) are left out of
// the sum whenever file 21 was taken and the period has its opening, so
// that a series or activity filter never counts the opening twice.
TSaldosAnteriores CalcularSaldoAnterior(const TSeleccionExtracto& Seleccion, const TPeriodoExtracto& Periodo,
                                        TFormaExtracto Forma = TFormaExtracto::Listado);

// Whether the listing prints a line of kind TipoAsiento dated Fecha.
bool ImprimeLineaExtracto(const TSaldoAnterior& Saldo, int TipoAsiento, int Fecha, int FechaInicial, int TipoPunteo);

// The column designs of the listing over file 7: 1 abridged (portrait),
// 2 extended (landscape), 3 grouped by counterpart. Group 1 is the
// subaccount with its name and the four brought-forward cells; the cells
// at 2000 carry COD, ASI and ASITIP for the handlers.
QStringList DisenoListadoExtracto(int Numero);

// The listing's title: "Extracto entre el " + start + " y el " + end.
QString TituloExtracto(int FechaInicial, int FechaFinal);

// ---- Statement by table ----

// The field specification of the dataset "Extracto".
QString DefinicionExtractoTabla();

// The message when the range is not one subaccount.
QString MensajeUnaSubcuenta();
// True when the start and end subaccounts are the same code, not empty.
bool UnaSolaSubcuenta(const TSeleccionExtracto& Seleccion);

// One row of the statement by table; row 1 is the balance brought forward.
struct TFilaExtracto {
  int Cod = 0;
  QString Eje;
  QString Ser;
  int Doc = 0;
  int Fec = 0;
  QString Des;
  QString Contra;
  double Deb = 0;
  double Hab = 0;
  double Sal = 0;
  int AsiTip = 0;
  int TipInt = 0;
};

// The rows of the subaccount's statement: the balance brought forward,
// then each line with its running balance. Progreso is told each line's
// row number and date before it is added; true stops the reading there.
QList<TFilaExtracto> LeerExtractoTabla(const TSeleccionExtracto& Seleccion, const TPeriodoExtracto& Periodo,
                                       const std::function<bool(int Fila, int Fecha)>& Progreso);

// ---- Analytic account statement ----

// What the analytic statement selects (file 25, the distribution of the
// entry lines).
struct TSeleccionAnalitica {
  int FechaInicial = 0;
  int FechaFinal = 0;
  QString SubcuentaInicial;
  QString SubcuentaFinal;
  int Doble = 1;
  QString Justificante;
  QString Serie;
  QString Grupo;
  int Subgrupo = 0;  // only with a group
  QString Tabla;
};

// The listing's conditions on file 25: dates, subaccount range, entry set,
// voucher, series, analytic group, subgroup and distribution table.
TCadenaFiltro FiltroListadoAnalitica(const TSeleccionAnalitica& Seleccion);

// The analytic balance brought forward of every subaccount of the range:
// the distributed amounts from ComienzoPeriodo to the day before the start
// date, in one query, added per account in CTA, FEC order and rounded
// after each addition; none read when the start is the period's start.
// The voucher narrows the listed lines only.
TSaldosAnteriores CalcularSaldoAnteriorAnalitica(const TSeleccionAnalitica& Seleccion, int ComienzoPeriodo);

// The column design of the analytic listing over file 25.
QStringList DisenoListadoAnalitica();

// The analytic listing's title: "Extracto analítica entre el " + dates.
QString TituloExtractoAnalitica(int FechaInicial, int FechaFinal);
