/*
 * Queues a full copy of the company's data through SubirOperacionaWeb, where code 3 announces a
 * file and code 1 adds one record key. The transaction is opened before the old rows are deleted
 * and confirmed as the last step, so a return or an exception in between discards the deletion
 * together with the new rows. The range of the journal entries is expressed twice, as text for the
 * uploader and as typed conditions for the local read, and the two must select the same rows.
 */
#include "accounting/SincronizacionWeb.h"

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "data/BorrarRegistros.h"
#include "data/TransaccionAsiento.h"

const TFicheroSincronizado kFicherosSincronizados[8] = {
    {4, "Series"},   {12, "Parámetros"}, {20, "Periodos contables"}, {411, "Grupos"},
    {412, "Subgrupos"}, {413, "Cuentas"}, {415, "Subcuentas"},        {449, "Cuentas auxiliares"}};

namespace {

constexpr int kColaSubidaWeb = 45034;

QString Clave(const QVariant& v) { return v.toString().trimmed(); }

}  // namespace

// The caller reads the result by position, so the order period, start, end is fixed. Period A'1
// gives EJE='A''1' and a start of 20240101 gives FEC>=20240101.
QStringList CondicionesAsientosWeb(const TSincronizacionWeb& s) {
  return {QStringLiteral("EJE='") + QString(s.Periodo).replace(QLatin1Char('\''), QStringLiteral("''")) +
              QLatin1Char('\''),
          QStringLiteral("FEC>=") + QString::number(s.FechaInicial),
          QStringLiteral("FEC<=") + QString::number(s.FechaFinal)};
}

bool RellenarColaSubidaWeb(const TSincronizacionWeb& s, const std::function<bool(const QString&)>& Avance) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  // An empty callback counts as never cancelled.
  const auto cancelado = [&](const QString& Texto) { return Avance && Avance(Texto); };
  // Without the common database there is nothing to delete or queue.
  if (!a->HayVZKComun) {
    // The texts are still announced, so a cancel is answered with false here too, and running to
    // the end gives true with nothing queued.
    for (const TFicheroSincronizado& f : kFicherosSincronizados)
      if (cancelado(QString::fromUtf8(f.Texto))) return false;
    return true;
  }
  a->AbrirFicheroAplicacion(kColaSubidaWeb);
  TransaccionAsiento comun(TFicheroTransaccion{kColaSubidaWeb});
  BorrarRegistros(kColaSubidaWeb,
                  {Igual(QStringLiteral("APL"), a->Aplicacion), Igual(QStringLiteral("BDATOS"), a->BDatos)});
  for (const TFicheroSincronizado& f : kFicherosSincronizados) {
    a->SubirOperacionaWeb(3, f.Fichero, QString(), QString(), QString(), QString(), QString(), QString());
    if (cancelado(QString::fromUtf8(f.Texto))) return false;
    // Cancel was asked just before this loop, so a master file with many records is queued whole
    // before the user is heard again.
    for (const TFilaDatos& r : LeerFilasFicheroCampos(f.Fichero, QStringLiteral("COD"), QStringLiteral("COD"), 0, {}))
      a->SubirOperacionaWeb(1, f.Fichero, Clave(r.value(QStringLiteral("COD"))), QString(), QString(), QString(),
                            QString(), QString());
  }
  const QStringList c = CondicionesAsientosWeb(s);
  a->SubirOperacionaWeb(3, 6, c[0], c[1], c[2], QString(), QString(), QString());
  const QList<TFilaDatos> asientos = LeerFilasFicheroCampos(
      6, QStringLiteral("EJE,FEC"), QStringLiteral("EJE,SER,COD,FEC"), 0,
      {Igual(QStringLiteral("EJE"), s.Periodo), MayorIgual(QStringLiteral("FEC"), s.FechaInicial),
       MenorIgual(QStringLiteral("FEC"), s.FechaFinal)});
  for (const TFilaDatos& r : asientos) {
    if (cancelado(QStringLiteral("Asientos: ") + FechaATexto(r.value(QStringLiteral("FEC")).toInt()))) return false;
    a->SubirOperacionaWeb(1, 6, Clave(r.value(QStringLiteral("EJE"))), Clave(r.value(QStringLiteral("SER"))),
                          Clave(r.value(QStringLiteral("COD"))), QString(), QString(), QString());
  }
  comun.Confirmar();
  return true;
}
