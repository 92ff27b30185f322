/*
 * Reads the entry lines of one subaccount from file 7 and turns them into a balance or into rows
 * of an in-memory table. Both readings take their conditions from FiltroExtracto and accumulate
 * debit less credit in the same way, so under equal conditions the last running balance and the
 * single balance agree.
 */
#include "accounting/ExtractoSubcuenta.h"

#include "accounting/CondicionesContables.h"
#include "accounting/ParametrosEmpresa.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

TCadenaFiltro FiltroExtracto(const TCondicionesExtracto& c) {
  TCadenaFiltro f{Igual(QStringLiteral("EJE"), c.Ejercicio.trimmed())};
  // Date 0 adds no condition, which leaves the whole period in.
  if (c.HastaFecha != 0) f << MenorIgual(QStringLiteral("FEC"), c.HastaFecha);
  f << Igual(QStringLiteral("CTA"), c.Subcuenta.trimmed());
  // An invoice or entry not marked sees only the ordinary lines.
  if (!c.Doble) f.Anadir(TCadenaFiltro(CondicionSinDoble));
  return f;
}

namespace {

// A null amount counts as zero in the sums.
double Real(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
QString Limpio(const QVariant& v) { return v.toString().trimmed(); }

}  // namespace

TCondicionesExtracto CondicionesExtracto(const QString& Ejercicio, const QString& Subcuenta, int SaldoCuenta,
                                         int Fecha, bool Doble) {
  // A Fecha of 0 also ends up as the whole period, even when SaldoCuenta is 1.
  return {Ejercicio.trimmed(), Subcuenta.trimmed(), SaldoCuenta == 1 ? Fecha : 0, Doble};
}

double SaldoSubcuenta(const TCondicionesExtracto& Condiciones) {
  double saldo = 0.0;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(7, QStringLiteral("CTA,FEC"), QStringLiteral("DEB,HAB"), 0,
                                                    FiltroExtracto(Condiciones)))
    saldo = RedondearImporte(saldo + (Real(f.value(QStringLiteral("DEB"))) - Real(f.value(QStringLiteral("HAB")))));
  return saldo;
}

bool LeerExtractoSubcuenta(const TCondicionesExtracto& Condiciones, TClientDataSet* Tabla,
                           const std::function<bool(int Numero, int Fecha)>& Avance) {
  // Without a table nothing is read, and the result is that of a completed reading.
  if (!Tabla) return true;
  const QList<TFilaDatos> filas =
      LeerFilasFicheroCampos(7, QStringLiteral("CTA,FEC,SER,COD,LIN"),
                             QStringLiteral("EJE,SER,COD,FEC,DES,CONTRA,DEB,HAB,ASITIP_6_EJE_SER_COD,"
                                            "TIPINT_6_EJE_SER_COD"),
                             0, FiltroExtracto(Condiciones));
  double saldo = 0.0;
  int n = 0;
  for (const TFilaDatos& f : filas) {
    ++n;
    const int fecha = f.value(QStringLiteral("FEC")).toInt();
    // Asked before the row is appended, so the row at which the user stops is not in the table.
    if (Avance && Avance(n, fecha)) return false;
    const double debe = Real(f.value(QStringLiteral("DEB")));
    const double haber = Real(f.value(QStringLiteral("HAB")));
    // From 100.00, a debit of 50.25 gives 150.25, and a following credit of 20.00 gives 130.25.
    saldo = RedondearImporte(RedondearImporte(saldo) + debe - haber);
    Tabla->Append();
    // COD in the table is the row number; the COD read from the file goes to DOC.
    Tabla->FieldByName(QStringLiteral("COD"))->setValue(n);
    Tabla->FieldByName(QStringLiteral("EJE"))->setValue(Limpio(f.value(QStringLiteral("EJE"))));
    Tabla->FieldByName(QStringLiteral("SER"))->setValue(Limpio(f.value(QStringLiteral("SER"))));
    Tabla->FieldByName(QStringLiteral("DOC"))->setValue(f.value(QStringLiteral("COD")).toLongLong());
    Tabla->FieldByName(QStringLiteral("FEC"))->setValue(fecha);
    Tabla->FieldByName(QStringLiteral("DES"))->setValue(Limpio(f.value(QStringLiteral("DES"))));
    Tabla->FieldByName(QStringLiteral("CONTRA"))->setValue(Limpio(f.value(QStringLiteral("CONTRA"))));
    Tabla->FieldByName(QStringLiteral("DEB"))->setValue(debe);
    Tabla->FieldByName(QStringLiteral("HAB"))->setValue(haber);
    Tabla->FieldByName(QStringLiteral("SAL"))->setValue(saldo);
    Tabla->FieldByName(QStringLiteral("ASITIP"))->setValue(f.value(QStringLiteral("ASITIP_6_EJE_SER_COD")).toInt());
    Tabla->FieldByName(QStringLiteral("TIPINT"))->setValue(f.value(QStringLiteral("TIPINT_6_EJE_SER_COD")).toInt());
    Tabla->Post();
  }
  return true;
}
