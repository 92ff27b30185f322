/*
 * Builds two linked exercises, the second opened from the close of the first, and holds the lines
 * the generated entries should have. PrepararEjemplo2014 writes the periods and then alternates
 * between Asentar, which posts the typed entries of one exercise, and Generar, which has the
 * closing engine calculate and post one final entry. Each step works on the balances left by those
 * before it, so the order is fixed. A failure stops the chain and leaves the earlier entries
 * posted.
 */
#include "support/EjemploEstados2014.h"

#include <tuple>

#include "accounting/Asiento.h"
#include "accounting/CierreEjercicio.h"
#include "accounting/Periodos.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"

namespace {

// Tipo is 3 for an opening and 0 for an ordinary entry; Lineas must balance, as nothing here
// checks it.
struct TAsientoEjemplo {
  const char* Ejercicio;
  int Fecha;
  int Tipo;
  QList<TLineaEjemplo> Lineas;
};

// The entries typed by hand: the 2013 opening and the ordinary entries.
const TAsientoEjemplo kAsientos[] = {
    {"2013", 20130101, 3, {{"57200000", 1000, 0}, {"10000000", 0, 1000}}},
    {"2013", 20130610, 0, {{"57200000", 300, 0}, {"70000000", 0, 300}}},
    {"2014", 20140630, 0, {{"12900000", 300, 0}, {"11300000", 0, 300}}},
    {"2014", 20140710, 0, {{"43000001", 1210, 0}, {"70000000", 0, 1000}, {"47700000", 0, 210}}},
    {"2014", 20140820, 0, {{"60000000", 500, 0}, {"47200000", 105, 0}, {"40000001", 0, 605}}},
    {"2014", 20140925, 0, {{"57200000", 1210, 0}, {"43000001", 0, 1210}}},
};

void Asentar(const TAsientoEjemplo& e) {
  TAsiento a(true);
  a.Cabecera.Periodo = QString::fromLatin1(e.Ejercicio);
  a.Cabecera.Serie = QStringLiteral("A");
  a.Cabecera.Fecha = e.Fecha;
  a.Cabecera.Tipo = e.Tipo;
  a.Cabecera.Concepto = e.Tipo == 3 ? QStringLiteral("Apertura del Ejercicio") : QStringLiteral("Asiento");
  int lin = 0;
  for (const TLineaEjemplo& l : e.Lineas) {
    TLineaAsiento x;
    x.Linea = ++lin;
    x.Fecha = e.Fecha;
    x.Cuenta = QString::fromLatin1(l.Cuenta);
    x.Concepto = a.Cabecera.Concepto;
    x.Debe = l.Debe;
    x.Haber = l.Haber;
    x.Tipo = e.Tipo;
    a.Lineas << x;
  }
  // The totals are summed after the last line is added, so the saved entry carries them complete.
  a.SumarLineas();
  a.Grabar();
}

// One entry of the closing engine in series "A".
bool Generar(TAplicacion& Aplicacion, TAsientoFinal Tipo, const QString& Ejercicio, QString& Error) {
  // The periods are read afresh for each entry, and reset again at the end whether or not the
  // entry was generated.
  InicializarPeriodosLeidos();
  if (!LeerPeriodo(Ejercicio)) {
    Error = QStringLiteral("Periodo contable inexistente");
    return false;
  }
  const TPeriodosLeidos p = PeriodoActual();
  TAsientoCierre asiento;
  if (Tipo == TAsientoFinal::PerdidasGanancias) {
    asiento = CalcularPerdidasGanancias(p, false, 8, QStringLiteral("12900000"));
  } else if (Tipo == TAsientoFinal::Cierre) {
    asiento = CalcularCierre(p, false, 8);
  } else {
    // CalcularApertura needs the application and an outcome variable; the outcome is not looked
    // at, and only Error and the result of GenerarAsientoCierre tell of a failure.
    TAperturaCalculada resultado = TAperturaCalculada::SinAnterior;
    asiento = CalcularApertura(Aplicacion, p, false, resultado);
  }
  TDatosCierre d;
  d.Tipo = Tipo;
  d.Periodo = Ejercicio;
  // The series is given outright instead of taken from the company's parameters, so the generated
  // entries share "A" with the typed ones.
  d.SerieAutomatica = QStringLiteral("A");
  QString serie;
  int documento = 0;
  SerieDocumentoCierre(d, serie, documento);
  const bool ok = GenerarAsientoCierre(d, asiento, serie, documento, Error);
  InicializarPeriodosLeidos();
  return ok;
}

}  // namespace

bool PrepararEjemplo2014(TAplicacion& Aplicacion, QString& Error) {
  // The first exercise names no previous one and the second names "2013", the link its opening
  // depends on.
  for (const auto& [codigo, inicio, fin, anterior] :
       {std::tuple{"2013", 20130101, 20131231, ""}, std::tuple{"2014", 20140101, 20141231, "2013"}})
    InsertarRegistroConCampos(20, {QString::fromLatin1(codigo)}, {"NOM", "INI", "FIN", "MON", "ANT"},
                              {QStringLiteral("Ejercicio %1").arg(QLatin1String(codigo)), inicio, fin, 2,
                               QString::fromLatin1(anterior)});
  InicializarPeriodosLeidos();
  for (const TAsientoEjemplo& e : kAsientos)
    if (QLatin1String(e.Ejercicio) == QLatin1String("2013")) Asentar(e);
  // Regularisation, closing and then the next opening. The 2013 profit of 300 goes to 12900000, is
  // closed, and comes back in the 2014 opening.
  if (!Generar(Aplicacion, TAsientoFinal::PerdidasGanancias, QStringLiteral("2013"), Error) ||
      !Generar(Aplicacion, TAsientoFinal::Cierre, QStringLiteral("2013"), Error) ||
      !Generar(Aplicacion, TAsientoFinal::Apertura, QStringLiteral("2014"), Error))
    return false;
  // Posted after the opening because the first of these moves the 300 that it brought into
  // 12900000 on to 11300000.
  for (const TAsientoEjemplo& e : kAsientos)
    if (QLatin1String(e.Ejercicio) == QLatin1String("2014")) Asentar(e);
  return Generar(Aplicacion, TAsientoFinal::PerdidasGanancias, QStringLiteral("2014"), Error) &&
         Generar(Aplicacion, TAsientoFinal::Cierre, QStringLiteral("2014"), Error);
}

QList<TDefinicionEjemplo> DefinicionesEjemplo2014() {
  // Kinds 14 and 16 use the same accounts on different lines, for example "40" on 131 in one and
  // on 134 in the other. Kinds 13 and 15 are alike in both.
  return {{14, 11, "43"},   {14, 13, "*47"},  {14, 17, "57"},  {14, 104, "100"}, {14, 107, "11"},
          {14, 111, "129"}, {14, 131, "40"},  {14, 132, "*47"}, {13, 1, "70"},    {13, 4, "60"},
          {16, 12, "43"},   {16, 14, "*47"},  {16, 18, "57"},  {16, 104, "100"}, {16, 107, "11"},
          {16, 111, "129"}, {16, 134, "40"},  {16, 135, "*47"}, {15, 1, "70"},    {15, 4, "60"}};
}

void EscribirDefinicionesEjemplo(const QList<TDefinicionEjemplo>& Definiciones) {
  QList<int> tipos;
  for (const TDefinicionEjemplo& d : Definiciones)
    if (!tipos.contains(d.Tipo)) tipos << d.Tipo;
  // All the kinds are emptied before the first insert, so rows of one kind do not erase each
  // other. Kinds that Definiciones does not name keep their rows, and an empty list changes
  // nothing.
  for (int tipo : tipos) BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), tipo)});
  for (const TDefinicionEjemplo& d : Definiciones)
    InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                              {QString::fromLatin1(d.Cuentas)});
}

QList<TLineaEjemplo> AsientoFinalEjemplo2014(const QString& Ejercicio, int Tipo) {
  // Any exercise other than "2013" is answered as 2014, and a kind other than 3, 4 or 5 gives an
  // empty list.
  if (Ejercicio == QLatin1String("2013")) {
    if (Tipo == 4) return {{"12900000", 0, 300}, {"70000000", 300, 0}};
    if (Tipo == 5) return {{"10000000", 1000, 0}, {"12900000", 300, 0}, {"57200000", 0, 1300}};
    // The 2013 opening is the one typed in kAsientos, listed here in account order.
    if (Tipo == 3) return {{"10000000", 0, 1000}, {"57200000", 1000, 0}};
    return {};
  }
  // Sales of 1000 less purchases of 500 leave 500 in 12900000.
  if (Tipo == 4) return {{"12900000", 0, 500}, {"60000000", 0, 500}, {"70000000", 1000, 0}};
  // The bank closes at 1300 + 1210 = 2510. Account 43000001 is missing because its 1210 was
  // collected in full. Both sides add up to 2615.
  if (Tipo == 5)
    return {{"10000000", 1000, 0}, {"11300000", 300, 0},  {"12900000", 500, 0},   {"40000001", 605, 0},
            {"47200000", 0, 105},  {"47700000", 210, 0}, {"57200000", 0, 2510}};
  if (Tipo == 3) return {{"10000000", 0, 1000}, {"12900000", 0, 300}, {"57200000", 1300, 0}};
  return {};
}
