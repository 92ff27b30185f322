/*
 * Lists the rows of promissory-note payments and stores them in the workstation's temporary file.
 * GenerarDetalleVencimientos asks DetalleVencimientosPagares for the whole list and then writes
 * it. The payment query takes supplier, bank and payment date as conditions; issue date and series
 * belong to the remittance header, so they are tested in memory once that header is read. Each
 * payment is then opened into its rows, and a row with a document looks up its invoice among the
 * due dates.
 */
#include "accounting/ResumenPagares.h"

#include <QHash>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RemesasPagares.h"
#include "accounting/Vencimientos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/ConsultasTemporales.h"

// Text of blanks only counts as no condition, and both date ends are inclusive.
TCadenaFiltro FiltroPagosResumen(const TSeleccionResumenPagares& s) {
  TCadenaFiltro f;
  if (!s.Proveedor.trimmed().isEmpty()) f << Igual(QStringLiteral("PRO"), s.Proveedor.trimmed());
  if (!s.Banco.trimmed().isEmpty()) f << Igual(QStringLiteral("BAN"), s.Banco.trimmed());
  if (s.PagoInicial != 0) f << MayorIgual(QStringLiteral("FEC"), s.PagoInicial);
  if (s.PagoFinal != 0) f << MenorIgual(QStringLiteral("FEC"), s.PagoFinal);
  return f;
}

// Both ends are inclusive and a 0 leaves that end open: with 20140301 and 0, 20140228 is refused
// and 20140301 accepted. An issue date of 0 fails as soon as a first date is given.
bool EmisionIncluida(int Emision, const TSeleccionResumenPagares& s) {
  if (s.EmisionInicial != 0 && Emision < s.EmisionInicial) return false;
  if (s.EmisionFinal != 0 && Emision > s.EmisionFinal) return false;
  return true;
}

// Five digits is a minimum width, so 123456 gives "2014.123456" uncut. The detail also uses this
// text as the key of its header cache.
QString RemesaResumen(const QString& Ejercicio, qint64 Numero) {
  return Ejercicio.trimmed() + QLatin1Char('.') + QStringLiteral("%1").arg(Numero, 5, 10, QLatin1Char('0'));
}

QString ComponerNumeroLinea(const QString& Primero, qint64 Segundo, qint64 Tercero) {
  return Primero.trimmed() + QLatin1Char('.') + QString::number(Segundo) + QLatin1Char('.') + QString::number(Tercero);
}

QList<TDetallePagare> DetalleVencimientosPagares(const TSeleccionResumenPagares& s,
                                                 const std::function<void(const QString&)>& Progreso) {
  QList<TDetallePagare> detalle;
  QHash<QString, TRemesaPagares> remesas;
  // Remembers failed header reads too, so a missing remittance is looked up once and not again for
  // each of its payments.
  QHash<QString, bool> leidas;
  for (const TFilaDatos& f :
       LeerFilasFichero(FicheroPagosRemesa, QStringLiteral("EJE,NUM,PAG"), 0, FiltroPagosResumen(s))) {
    const QString ejercicio = f.value(QStringLiteral("EJE")).toString().trimmed();
    const qint64 numero = f.value(QStringLiteral("NUM")).toLongLong();
    if (Progreso) Progreso(QStringLiteral("Remesa: ") + QString::number(numero));
    const QString clave = RemesaResumen(ejercicio, numero);
    if (!leidas.contains(clave)) {
      TRemesaPagares r;
      leidas.insert(clave, LeerRemesaPagares(ejercicio, numero, r));
      remesas.insert(clave, r);
    }
    // A payment whose header is gone has no issue date nor series to keep
    // it by.
    if (!leidas.value(clave)) continue;
    const TRemesaPagares& r = remesas[clave];
    if (!s.Serie.trimmed().isEmpty() && s.Serie.trimmed() != r.Serie) continue;
    if (!EmisionIncluida(r.Emision, s)) continue;
    const TPagoRemesa p = PagoDeFila(f);
    {
      for (int n = 1; n <= FilasPago; ++n) {
        const TFilaPago& fila = p.Filas[static_cast<size_t>(n - 1)];
        // The document range is tested row by row, so one payment can be listed in part.
        if (s.DocumentoInicial != 0 && fila.Documento < s.DocumentoInicial) continue;
        if (s.DocumentoFinal != 0 && fila.Documento > s.DocumentoFinal) continue;
        if (fila.Importe == 0.0) continue;
        TDetallePagare d;
        // Counts the rows kept so far across all payments, so skipped rows leave no gap in the
        // numbering.
        d.Linea = static_cast<int>(detalle.size()) + 1;
        d.Proveedor = p.Proveedor;
        d.Banco = p.Banco;
        d.Remesa = clave;
        d.Emision = r.Emision;
        d.Vencimiento = fila.Fecha;
        d.Importe = fila.Importe;
        d.Pago = p.Pago;
        // The row's place inside its payment, not a count: if only rows 1 and 3 carry amounts, the
        // numbers are 1 and 3.
        d.NumeroVencimiento = n;
        d.FechaPago = p.Fecha;
        if (fila.Documento != 0) {
          const QString serie = SerieFila(r.Serie, fila);
          d.Documento = fila.NoContable ? QStringLiteral("Nc.") + QString::number(fila.Documento)
                                        : serie + QLatin1Char('.') + QString::number(fila.Documento);
          // Runs for "Nc." rows as well. With no match the invoice date stays 0 and its number
          // empty; with several, the last one read stays.
          for (const TFilaDatos& v : LeerFilasFichero(
                   FicheroVencimientos, QString(), 0,
                   TCadenaFiltro{Igual(QStringLiteral("EJE"), r.EjercicioFacturas()), Igual(QStringLiteral("SER"), serie),
                                 Igual(QStringLiteral("DOC"), fila.Documento),
                                 Igual(QStringLiteral("NUM"), fila.Vencimiento)})) {
            d.FechaFactura = v.value(QStringLiteral("FEC")).toInt();
            d.Factura = v.value(QStringLiteral("FAC")).toString().trimmed();
          }
        }
        detalle << d;
      }
    }
  }
  return detalle;
}

int GenerarDetalleVencimientos(const TSeleccionResumenPagares& Seleccion,
                               const std::function<void(const QString&)>& Progreso) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) throw ErrorBaseDatos(QStringLiteral("No se ha creado el fichero temporal"));
  // Read before the temporary file is touched, so an error while reading leaves its former content
  // in place.
  const QList<TDetallePagare> detalle = DetalleVencimientosPagares(Seleccion, Progreso);
  a->InicializarFicheroTemporal(FicheroResumenPagares);
  QList<QVariantList> filas;
  // Values go in by position, and the order differs from the struct's: the invoice date comes
  // before the amount. Invoice and document are cut to 30 and 20 characters.
  for (const TDetallePagare& d : detalle)
    filas << QVariantList{qlonglong(d.Linea), d.Proveedor, d.Banco, d.Remesa, qlonglong(d.Emision),
                          qlonglong(d.Vencimiento), qlonglong(d.FechaFactura), d.Importe, d.Factura.left(30),
                          d.Documento.left(20), qlonglong(d.Pago), qlonglong(d.NumeroVencimiento),
                          qlonglong(d.FechaPago)};
  if (!filas.isEmpty()) EscribirFilasTemporales(*a, FicheroResumenPagares, filas);
  return static_cast<int>(filas.size());
}
