#pragma once
// The withholdings of the ledger's invoice entries over a range of months
// copied into the payroll program's database: one payee (file 1027) per
// supplier subaccount, its withheld bases and withholdings by month,
// quarter and year (file 1028). A run first sets to zero the months of its
// range for every payee coded 40000 or above, so that it can be repeated.
//
// The payroll files are read as Base + n (1009 companies, 1027 payees,
// 1028 yearly withholdings) once the payroll database is attached. The
// whole run, clearing and writing, is one transaction on the payroll
// connection: an error half-way leaves the payroll amounts as they were.

#include <QList>
#include <QString>
#include <functional>

// The quarter of a month (1-12): 1 for 1-3, 2 for 4-6, 3 for 7-9, 4 for 10-12.
int TrimestreMes(int Mes);

// The months of a run from FechaInicial to FechaFinal (year-month,
// yyyymm): when both are in one year, the initial month to the final one
// (none when the final one comes first); otherwise the initial month to
// December of the first year and January to the final month of the
// second.
struct TMesesTraspaso {
  int AnoInicial = 0;
  int AnoFinal = 0;
  QList<int> MesesInicial;  // months of AnoInicial
  QList<int> MesesFinal;    // months of AnoFinal (the same list when one year)
  // The months of the range in year Ano; none for any other year.
  QList<int> Meses(int Ano) const;
};
// False when the final year is two or more after the initial one, or
// before it (the run is refused).
bool MesesTraspaso(int FechaInicial, int FechaFinal, TMesesTraspaso& Meses);

// The payee code of a subaccount of a chart of Digitos digits: its first
// two digits H and the rest I give H × 1000 + I when the payroll company
// already has that payee (ExistePerceptor), else H × 10000 + I.
int CodigoPerceptor(qint64 Subcuenta, int Digitos, const std::function<bool(int Codigo)>& ExistePerceptor);

// The key and sub-key of a payee's withholding.
struct TClaveRetencion {
  QString Clave;
  int Subclave = 0;
  bool operator==(const TClaveRetencion&) const = default;
};
// For a received invoice (entry type 2): withholding kind 1 gives "G"
// with the subaccount's sub-key, 4 "H" with it, 5 "H" with sub-key 4. For
// the other entries the withholding type decides: found, its key with the
// subaccount's sub-key; not found, no key and sub-key 0.
TClaveRetencion ClaveRetencion(int TipoAsiento, int TipoRetencion, int SubclaveCuenta, bool TipoEncontrado,
                               const QString& ClaveTipo);

// What a run needs: the payroll company, the range (yyyymm), the chart's
// digits and the payroll program's file base.
struct TPeticionTraspasoRetenciones {
  int Empresa = 0;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Digitos = 0;
  int Base = 1000;
};

// The run. Answers the message that stopped it before anything was
// written ("No se ha definido el número de Empresa en el programa de
// Nóminas", "Empresa no codificada en el programa de Nóminas", "No se
// puede realizar el traspaso de datos de más de 24 meses"), empty when it
// ran. Engine errors reach the caller as ErrorBaseDatos after the
// transaction has been rolled back.
QString TraspasarRetenciones(const TPeticionTraspasoRetenciones& Peticion);
