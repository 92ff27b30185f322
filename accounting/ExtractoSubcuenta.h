#pragma once
// The balance and the statement of a subaccount over its entry lines
// (file 7) in a period, as the entry screen and the invoice screens show
// them: the lines up to a date or of the whole period, those marked for
// the 'D' accounting only when asked. Each reads its lines in one ordered
// query, every value bound.

#include <QList>
#include <QString>
#include <functional>

class TClientDataSet;

struct TCondicionesExtracto {
  QString Ejercicio;
  QString Subcuenta;
  // Lines dated up to this yyyymmdd date; 0 the whole period.
  int HastaFecha = 0;
  // The lines marked for the 'D' accounting count too.
  bool Doble = false;
};

// The conditions of a screen: SaldoCuenta 1 counts the lines up to the
// entry date, any other value the whole period.
TCondicionesExtracto CondicionesExtracto(const QString& Ejercicio, const QString& Subcuenta, int SaldoCuenta,
                                         int Fecha, bool Doble);

class TCadenaFiltro;
// The conditions on file 7: the period, the date when there is one, the
// subaccount and, unless Doble, the ordinary lines only.
TCadenaFiltro FiltroExtracto(const TCondicionesExtracto& Condiciones);

// The balance: debits less credits, rounded after each line.
double SaldoSubcuenta(const TCondicionesExtracto& Condiciones);

// The statement's in-memory table's fields, by name.
inline constexpr const char* kCamposExtracto =
    "I_COD*,S5_EJE,S5_SER,I_DOC,I_FEC,S40_DES,S12_CONTRA,R_DEB,R_HAB,R_SAL,I_ASITIP,I_TIPINT";

// The statement's rows appended to Tabla (a table of kCamposExtracto),
// numbered from 1, with the running balance and the entry header's ASITIP
// and TIPINT, in subaccount, date, series, entry and line order. Before
// each row Avance(n, date) is asked: true stops the reading there, with
// the rows already added kept. False when it was stopped.
bool LeerExtractoSubcuenta(const TCondicionesExtracto& Condiciones, TClientDataSet* Tabla,
                           const std::function<bool(int Numero, int Fecha)>& Avance = {});
