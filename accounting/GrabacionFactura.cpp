/*
 * Rewrites an invoice's dependent rows when it is saved and clears them when it is deleted. On a
 * save, OtrosProcesosFactura works in a fixed order: matching undone, files 59 and 76 rewritten,
 * invoice posted, superseded collection entries deleted, marked lines posted anew. The invoice key
 * of period, series and document ties these steps together, and a line's position in Pagos gives
 * its row number in file 76. Deletion is split in three: ComprobarBorradoFactura only reads and
 * gives a refusal, BorrarFacturaContable removes ledger rows, and BorrarAdjuntosFactura removes
 * files from disk, which a database rollback could not bring back.
 */
#include "accounting/GrabacionFactura.h"

#include <QDir>
#include <QFile>

#include "accounting/Asientos.h"
#include "accounting/ComprobacionesAsiento.h"
#include "accounting/Facturas.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "common/FuncionesFechas.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"

namespace {

// Leaves the line number out, so a deletion with this filter takes all the invoice's rows in the
// file, including lines the new version no longer has.
TCadenaFiltro ClaveFactura(const TDatosRegistroFactura& d) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), d.Ejercicio), Igual(QStringLiteral("SER"), d.Serie),
                       Igual(QStringLiteral("DOC"), d.Documento)};
}

QStringList Clave(const TDatosRegistroFactura& d, int Linea) {
  return {d.Ejercicio, d.Serie, QString::number(d.Documento), QString::number(Linea)};
}

// The number advances for blank lines too, so a row keeps its screen position: with the form line
// filled, the first further line blank and the second filled, rows 1 and 3 are stored.
void GrabarLineasGastoIngreso(const TDatosRegistroFactura& d) {
  BorrarRegistros(59, ClaveFactura(d));
  int lin = 0;
  const auto grabar = [&](const TLineaContrapartida& l, int Linea) {
    if (l.Subcuenta.isEmpty()) return;
    InsertarClaveAsiento(59, Clave(d, Linea));
    TValoresAsiento()
        .Texto("CTA", l.Subcuenta)
        .Texto("CON", l.Concepto)
        .Importe("IMP", l.Importe)
        .Entero("FEC", d.Fecha)
        .Grabar(59, Clave(d, Linea));
  };
  grabar(d.LineaFormulario, ++lin);
  for (const TLineaContrapartida& l : d.Lineas) grabar(l, ++lin);
}

// Row k + 1 belongs to Pagos[k], even when earlier lines are skipped. OtrosProcesosFactura relies
// on this to find the row again when it corrects DOCPAG.
void GrabarLineasPago(const TGrabacionFactura& g) {
  const TDatosRegistroFactura& d = g.Datos;
  BorrarRegistros(76, ClaveFactura(d));
  for (int k = 0; k < g.Pagos.size(); ++k) {
    const TLineaPago& p = g.Pagos[k];
    if (p.Periodo.isEmpty()) continue;
    InsertarClaveAsiento(76, Clave(d, k + 1));
    TValoresAsiento v;
    v.Texto("EJEPAG", p.Periodo)
        .Texto("SERPAG", p.Serie)
        .Entero("DOCPAG", p.Documento)
        .Texto("CTAPAG", p.Subcuenta)
        .Entero("FECPAG", p.Fecha)
        .Texto("CONPAG", p.Concepto)
        .Importe("IMPPAG", p.Importe);
    // The cash mark belongs to the issued side.
    if (d.TipodeFactura == 1) v.Texto("METPAG", p.Metalico);
    v.Entero("MEDPAG", p.Medio).Texto("DESPAG", p.Descripcion);
    v.Grabar(76, Clave(d, k + 1));
  }
}

bool Modificada(const TLineaPago& p) { return p.Modificado == QLatin1String("*"); }

// True when an unmarked line still has the same period, series and document. A marked line does
// not keep its old entry even if its key is unchanged, because it will be posted again.
bool SeConserva(const TGrabacionFactura& g, const TClaveAsientoCobro& Anterior) {
  for (const TLineaPago& p : std::as_const(g.Pagos))
    if (!p.Periodo.isEmpty() && !Modificada(p) && p.Periodo == Anterior.Periodo && p.Serie == Anterior.Serie &&
        p.Documento == Anterior.Documento)
      return true;
  return false;
}

}  // namespace

int OtrosProcesosFactura(TGrabacionFactura& g) {
  const TDatosRegistroFactura& d = g.Datos;
  // The posting replaces the invoice's lines whatever was typed, so file 94
  // never keeps pointing at lines that lost their mark.
  QList<TClaveAsientoCobro> sustituidos;
  for (const TClaveAsientoCobro& anterior : std::as_const(g.CobrosAnteriores))
    if (g.HayModificacion || !SeConserva(g, anterior)) sustituidos << anterior;
  DeshacerPunteoFactura(d.Ejercicio, d.Serie, d.Documento, sustituidos);

  GrabarLineasGastoIngreso(d);
  GrabarLineasPago(g);

  RegistroFactura registro;
  CargarRegistroFactura(d, registro);
  // Any non-zero result stops here, with files 59 and 76 already rewritten but the old collection
  // entries not yet deleted.
  if (const int r = ContabilizarFactura(true, registro)) {
    g.TextoIncidencias = registro.TextoIncidencias;
    return r;
  }

  // An entry stays while an unchanged line still holds its key.
  for (const TClaveAsientoCobro& anterior : std::as_const(g.CobrosAnteriores))
    if (!SeConserva(g, anterior)) BorrarAsientoCobro(anterior);

  const bool emitida = d.TipodeFactura == 1;
  // Runs after the deletions above, so a changed line can take its own number again: if it held
  // document 120, the old entry 120 is handed to BorrarAsientoCobro before the new one is
  // requested from 120 on.
  for (int k = 0; k < g.Pagos.size(); ++k) {
    TLineaPago& p = g.Pagos[k];
    if (p.Periodo.isEmpty() || !Modificada(p)) continue;
    TAsientoCobro c;
    c.Emitida = emitida;
    c.Periodo = p.Periodo;
    c.Serie = p.Serie;
    c.Documento = p.Documento;  // 0: the next free number
    c.Fecha = p.Fecha;
    c.Concepto = p.Concepto;
    c.Importe = p.Importe;
    c.SubcuentaCobro = p.Subcuenta;
    c.CuentaCP = d.Subcuenta;
    c.Tercero = d.Tercero;
    c.Doble = d.Doble == QLatin1String("*");
    if (const int r = GrabarAsientoCobro(c)) {
      g.TextoIncidencias = c.TextoIncidencias;
      return r;
    }
    // File 76 was written before the number was known. A line stored with document 0 whose entry
    // gets 57 has its row k + 1 updated to 57; an unchanged number needs no second write.
    if (c.Documento != p.Documento)
      TValoresAsiento().Entero("DOCPAG", c.Documento).Grabar(76, Clave(d, k + 1));
    // Must follow the comparison above, and hands the final number back to the caller through
    // Pagos.
    p.Documento = c.Documento;
  }
  return 0;
}

void BorrarFacturaContable(const QString& Periodo, const QString& Serie, int Documento,
                           const QList<TClaveAsientoCobro>& Cobros) {
  DeshacerPunteoFactura(Periodo, Serie, Documento, Cobros);
  BorrarAsiento(true, Periodo, Serie, Documento, false);
  for (const TClaveAsientoCobro& c : Cobros) BorrarAsientoCobro(c);
}

// A failed removal does not end the loop; the remaining files are still tried and the result only
// records that something failed.
bool BorrarAdjuntosFactura(const QString& Carpeta, const QString& BaseDatos, const QString& Periodo,
                           const QString& Serie, int Documento) {
  bool bien = true;
  const QDir carpeta(Carpeta);
  for (const QString& nombre : DocumentosGuardadosAsiento(Carpeta, BaseDatos, Periodo, Serie, Documento)) {
    // A plain name of the folder: a link there goes, never what it names.
    if (!QFile::remove(carpeta.filePath(nombre))) bien = false;
  }
  return bien;
}

// Stops at the first refusal, so later obstacles are not reported together with it.
QStringList ComprobarBorradoFactura(const TBorradoFactura& b) {
  const QList<TFilaDatos> periodo =
      LeerFilasFichero(20, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), b.Periodo)});
  // A period with no row in file 20 is refused just like a closed one; the test also keeps first()
  // from running on an empty list.
  if (periodo.isEmpty() || periodo.first().value(QStringLiteral("CER")).toString().trimmed() == QLatin1String("*"))
    return {QStringLiteral("El periodo contable está cerrado"), QStringLiteral("No es posible realizar ninguna modificación")};
  const TArreglo<int, 1, 12> meses = MesesBloqueados(periodo.first().value(QStringLiteral("MES")).toString());
  const auto bloqueado = [&](int Fecha) {
    const int mes = DescomponerFecha(Fecha).Mes;
    // The range test protects the index of the 1 to 12 array; a date whose month falls outside it
    // counts as not locked.
    return mes >= 1 && mes <= 12 && meses[mes] != 0;
  };
  if (bloqueado(b.Fecha)) return {TextoMesBloqueado(b.Fecha)};
  const auto subcuenta = [](const QStringList& Cuentas, int Fecha) -> QStringList {
    QString cuenta;
    int hasta = 0;
    if (!BuscarSubcuentaBloqueada(Cuentas, Fecha, cuenta, hasta)) return {};
    return {QStringLiteral("La Subcuenta ") + cuenta + QStringLiteral(" está bloqueada hasta el ") + FechaATexto(hasta)};
  };
  if (QStringList m = subcuenta(b.Contrapartidas, b.Fecha); !m.isEmpty()) return m;
  if (QStringList m = subcuenta({b.Subcuenta}, b.Fecha); !m.isEmpty()) return m;
  // Document 0 means the form line has no entry, so its date and subaccount are not tested.
  if (b.DocumentoPago != 0) {
    if (bloqueado(b.FechaPago))
      return {QStringLiteral("Error al grabar el asiento de cobro directo"), TextoMesBloqueado(b.FechaPago)};
    if (QStringList m = subcuenta({b.SubcuentaPago}, b.FechaPago); !m.isEmpty()) return m;
  }
  return {};
}
