/*
 * Selects the invoices that carry a withholding and supplies the listing's title, sort order and
 * date text. FilasFacturasRetencion runs one query on file 6 with the conditions
 * FiltroFacturasRetencion builds, and turns each record into a row whose values are told apart by
 * position alone. The other functions work from their arguments and read no data.
 */
#include "tax/data/withholding/FacturasRetencion.h"

#include "accounting/LibrosDiario.h"
#include "common/FuncionesFechas.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"

TCadenaFiltro FiltroFacturasRetencion(const TSeleccionRetenciones& s) {
  TCadenaFiltro f{MayorIgual(QStringLiteral("FEC"), s.FechaInicial), MenorIgual(QStringLiteral("FEC"), s.FechaFinal)};
  const QString subcuenta = s.Subcuenta.trimmed();
  if (!subcuenta.isEmpty()) f << Igual(QStringLiteral("CLIPRO"), subcuenta);
  f << Igual(QStringLiteral("ASITIP"), s.TipoFacturas);
  // CondicionDoble may yield no condition, and the entry set is then left unfiltered.
  if (const std::optional<TCondicion> d = CondicionDoble(s.Doble, TLecturaDoble::Pantalla)) f << *d;
  // Type 0 in the selection takes each invoice whose TIPRET is not 0, so a zero type stays out
  // either way.
  f << (s.TipoRetencion != 0 ? Igual(QStringLiteral("TIPRET"), s.TipoRetencion)
                             : Distinto(QStringLiteral("TIPRET"), 0));
  return f;
}

QList<QVariantList> FilasFacturasRetencion(const TSeleccionRetenciones& s) {
  QList<QVariantList> filas;
  const TConsultaAbierta c(AbrirConsulta(6, QStringLiteral("EJE,SER,COD"),
                                         QStringLiteral("EJE,SER,COD,FEC,TIPRET,CLIPRO,BASRET,PORRET,CUORET,TOTFAC"), 0,
                                         FiltroFacturasRetencion(s)));
  if (!c) return filas;
  for (c->First(); !c->Eof(); c->Next()) {
    auto texto = [&c](const char* n) { return c->FieldByName(QLatin1String(n))->AsString().trimmed(); };
    auto entero = [&c](const char* n) { return static_cast<int>(c->FieldByName(QLatin1String(n))->AsInteger()); };
    auto real = [&c](const char* n) { return c->FieldByName(QLatin1String(n))->AsFloat(); };
    // Positional, in the column order of table 70: TIPRET goes first as TIP and CLIPRO sixth as
    // CTA. Reordering the list would put values under the wrong columns.
    filas << QVariantList{entero("TIPRET"), texto("EJE"),    texto("SER"),    entero("COD"),    entero("FEC"),
                          texto("CLIPRO"),  real("BASRET"),  real("PORRET"),  real("CUORET"),  real("TOTFAC")};
  }
  return filas;
}

QString TituloRetenciones(int FechaInicial, int FechaFinal) {
  return QStringLiteral("Retenciones del ") + FechaATexto(FechaInicial) + QStringLiteral(" al ") +
         FechaATexto(FechaFinal);
}

QString OrdenRetenciones(int Ordenacion, bool Agrupar) {
  // Any Ordenacion other than 2 sorts by SER,COD; 2 with Agrupar gives TIP,CTA,FEC.
  const QString resto = Ordenacion == 2 ? QStringLiteral("FEC") : QStringLiteral("SER,COD");
  return (Agrupar ? QStringLiteral("TIP,CTA,") : QStringLiteral("TIP,")) + resto;
}

QString FechaListadoRetenciones(int Fecha) { return Fecha == 0 ? QString(8, QLatin1Char(' ')) : FechaATexto(Fecha); }
