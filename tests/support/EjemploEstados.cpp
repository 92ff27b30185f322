/*
 * Prepares a one-year accounting example and the results expected from it. AsientosEjemploEstados
 * posts six entries through the journal-entry object, GenerarCierreEjemploEstados has the closing
 * engine add the regularisation and the closing, and PrepararEjemplo1990 runs both and then writes
 * the definitions it is given. The expected lines are worked out by hand from the six entries, so
 * a changed amount there must be carried into them.
 */
#include "support/EjemploEstados.h"

#include "accounting/Asiento.h"
#include "accounting/CierreEjercicio.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"

QVariantMap PeriodoEjemploEstados(const QString& Periodo, int Ano) {
  // The year becomes yyyymmdd numbers: 2015 gives 20150101 and 20151231.
  return {{"COD", Periodo}, {"NOM", QStringLiteral("Ejercicio %1").arg(Ano)}, {"INI", Ano * 10000 + 101},
          {"FIN", Ano * 10000 + 1231},
          {"CER", ""},      {"MES", ""},                                {"MON", 2}};
}

QList<TDefinicionEjemplo> DefinicionesEjemploEstados() {
  // The result line lists 129, 6 and 7 because the result lies in groups 6 and 7 before the
  // regularisation and in 12900000 after it.
  return {{14, 9, "30"},   {14, 11, "430"},      {14, 17, "*572"}, {14, 104, "100"},
          {14, 111, "129,6,7"}, {14, 126, "*572"}, {14, 131, "400"}, {13, 1, "70"},
          {13, 4, "60,61"}, {13, 6, "64"}};
}

QList<TDefinicionEjemplo> DefinicionesBalancesEjemploEstados() {
  return {{16, 12, "430"}, {16, 18, "*572"}, {16, 129, "*572"}, {16, 104, "100"}, {16, 111, "129,6,7"},
          {16, 134, "400"}, {17, 39, "430"}, {17, 60, "*572"}, {17, 143, "*572"}, {17, 104, "100"},
          {17, 115, "129,6,7"}, {17, 149, "400"}};
}

void AsientosEjemploEstados(const QString& Periodo, int Ano) {
  const struct {
    int Fecha;
    int Tipo;
    const char* Debe;
    const char* Haber;
    double Importe;
  } asientos[] = {{101, 3, "57200000", "10000000", 3000.00}, {310, 0, "60000000", "40000000", 1210.33},
                  {420, 0, "43000000", "70000000", 2000.10}, {505, 0, "57200000", "43000000", 1500.05},
                  {610, 0, "40000000", "57200000", 1000.00}, {630, 0, "64000000", "57200000", 450.25}};
  // Taken by copy, since the table is constant and the date gets its year here: 310 in 2015
  // becomes 20150310.
  for (auto e : asientos) {
    e.Fecha += Ano * 10000;
    TAsiento a(true);
    a.Cabecera.Periodo = Periodo;
    a.Cabecera.Serie = QStringLiteral("A");
    a.Cabecera.Fecha = e.Fecha;
    a.Cabecera.Tipo = e.Tipo;
    a.Cabecera.Concepto = e.Tipo == 3 ? QStringLiteral("Apertura del Ejercicio") : QStringLiteral("Asiento");
    int lin = 0;
    // Each row of the table gives two lines of the same amount, the debit first, so the entry
    // balances by construction.
    for (const auto& [cuenta, debe, haber] : {std::tuple{e.Debe, e.Importe, 0.0}, std::tuple{e.Haber, 0.0, e.Importe}}) {
      TLineaAsiento l;
      l.Linea = ++lin;
      l.Fecha = e.Fecha;
      l.Cuenta = QString::fromLatin1(cuenta);
      l.Concepto = a.Cabecera.Concepto;
      l.Debe = debe;
      l.Haber = haber;
      l.Tipo = e.Tipo;
      a.Lineas << l;
    }
    // The totals are summed once both lines are in, before the entry is saved.
    a.SumarLineas();
    a.Grabar();
  }
}

QList<TLineaEjemplo> RegularizacionEjemploEstados() {
  // The result is 2000.10 - 1210.33 - 450.25 = 339.52, credited to 12900000 while the income and
  // expense accounts are brought to zero.
  return {{"12900000", 0, 339.52}, {"60000000", 0, 1210.33}, {"64000000", 0, 450.25}, {"70000000", 2000.10, 0}};
}

QList<TLineaEjemplo> CierreEjemploEstados() {
  // Each balance is reversed. The bank holds 3000.00 + 1500.05 - 1000.00 - 450.25 = 3049.80,
  // customers owe 2000.10 - 1500.05 = 500.05 and suppliers are owed 1210.33 - 1000.00 = 210.33.
  // Both sides add up to 3549.85.
  return {{"10000000", 3000.00, 0},
          {"12900000", 339.52, 0},
          {"40000000", 210.33, 0},
          {"43000000", 0, 500.05},
          {"57200000", 0, 3049.80}};
}

bool GenerarCierreEjemploEstados(const QString& Periodo, QString& Error) {
  // The order matters: the closing must find the result already in 12900000 and nothing left in
  // groups 6 and 7. If the closing fails, the regularisation has already been generated.
  for (const TAsientoFinal tipo : {TAsientoFinal::PerdidasGanancias, TAsientoFinal::Cierre}) {
    InicializarPeriodosLeidos();
    if (!LeerPeriodo(Periodo)) {
      Error = QStringLiteral("Periodo contable inexistente");
      return false;
    }
    const TPeriodosLeidos p = PeriodoActual();
    const TAsientoCierre asiento = tipo == TAsientoFinal::PerdidasGanancias
                                       ? CalcularPerdidasGanancias(p, false, 8, QStringLiteral("12900000"))
                                       : CalcularCierre(p, false, 8);
    TDatosCierre d;
    d.Tipo = tipo;
    d.Periodo = Periodo;
    d.SerieAutomatica = ParametrosActual().SerieAutomatica;
    QString serie;
    int documento = 0;
    SerieDocumentoCierre(d, serie, documento);
    if (!GenerarAsientoCierre(d, asiento, serie, documento, Error)) return false;
  }
  InicializarPeriodosLeidos();
  return true;
}

bool PrepararEjemplo1990(const QList<TDefinicionEjemplo>& Definiciones, QString& Error) {
  ParametrosActual().DigitosPlan = 8;
  // Set before the closing is generated, which reads the automatic series from these parameters.
  ParametrosActual().SerieAutomatica = QStringLiteral("ZZ");
  // The period is called 2007 but its dates run through 2015; code and year are independent here.
  InsertarRegistroConCampos(20, {QStringLiteral("2007")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Ejercicio 2007"), 20150101, 20151231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("ZZ")}, {"NOM"}, {QStringLiteral("Cierre")});
  AsientosEjemploEstados(QStringLiteral("2007"));
  if (!GenerarCierreEjemploEstados(QStringLiteral("2007"), Error)) return false;
  QList<int> tipos;
  for (const TDefinicionEjemplo& d : Definiciones)
    if (!tipos.contains(d.Tipo)) tipos << d.Tipo;
  // Each kind is cleared once, before any row is inserted; clearing inside the next loop would
  // wipe rows just written for the same kind.
  for (int tipo : tipos) BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), tipo)});
  for (const TDefinicionEjemplo& d : Definiciones)
    InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                              {QString::fromLatin1(d.Cuentas)});
  ParametrosActual().PeriodoDefecto = QStringLiteral("2007");
  return true;
}
