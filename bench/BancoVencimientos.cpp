// The due-date listings benchmark: the working year made on a fresh
// company, then 15 payment due dates per block (15,000 by default) spread
// over its suppliers, listed as screen 39 lists them: the detailed listing
// grouped by subaccount and supplier to a PDF (its pages then laid out
// alone; the PDF's floor draws as many pages with the listing's texts at fixed
// places), and the totalled listing by
// supplier, each beside the floor of one SQL pass reading the same rows in
// the same order. Prints the times, the floors' and the ratios. It
// measures; it judges nothing.
//
//   banco_vencimientos [local|firebird] [blocks]

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "ArnesBanco.h"
#include "PaginasBanco.h"
#include "accounting/ListadoVencimientos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"

namespace {

// The due dates written in one transaction with one prepared statement;
// the 1990 chart's subaccounts (file 5) stand empty beside them.
int CrearVencimientos(TEmpresaPantalla& e, int Cantidad) {
  CrearFicherosBanco(e, {5, 27, 28});
  // Made before the rows, so each insert below also updates these indexes.
  CrearIndicesSecundarios(e.Conexion(), TEmpresaPantalla::Tabla(27),
                          LeerIndicesSecundarios(QStringLiteral(DUVURO_FUENTES "/install/DUVURO/CONFIG/DUVURO_I.VZK"), 27));
  e.Conexion()->Ejecutar(QStringLiteral("INSERT INTO %1 (COD, NOM, TIP) VALUES ('R', 'Recibo', 4)")
                             .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(28))));
  // Every code of file 415 serves as a supplier; the fixed order gives row i the same account in
  // each run.
  QStringList proveedores;
  for (const QVariantList& f :
       e.Conexion()
           ->Ejecutar(QStringLiteral("SELECT COD FROM %1 ORDER BY COD").arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(415))))
           .Filas)
    proveedores << f.value(0).toString().trimmed();
  // An empty list would make the remainders by its size below divide by zero.
  if (proveedores.isEmpty()) throw ErrorBaseDatos(QStringLiteral("Sin subcuentas"));
  // The same connection, taken by its name, so the transaction covers the rows; false keeps Qt
  // from opening it if it is closed.
  QSqlDatabase bd = QSqlDatabase::database(e.Conexion()->NombreConexion(), false);
  if (!bd.transaction()) throw ErrorBaseDatos(bd.lastError().text());
  {
    // The block ends the query's life before the commit, so its prepared statement is no longer
    // open when the transaction closes.
    QSqlQuery q(bd);
    // TIP 2, AGR 0 and dates within 2015 meet the conditions of the floors' SQL, so every row
    // written here is read by them.
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (EJE, SER, DOC, NUM, TIP, CLIPRO, FEC, VEN, IMP, FAC, TIPVEN, COBPAG, "
                                  "AGR) VALUES ('2015', '1', ?, ?, 2, ?, ?, ?, ?, ?, 'R', ?, 0)")
                       .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(27)))))
      throw ErrorBaseDatos(q.lastError().text());
    for (int i = 0; i < Cantidad; ++i) {
      // Three due dates share a document: i = 3, 4 and 5 give document 2 with NUM 1, 2 and 3, so
      // the pair DOC, NUM does not repeat.
      const int doc = i / 3 + 1;
      // Days stop at 28 so that the date exists in February too: i = 13 gives 20150101 + 100 + 13
      // = 20150214.
      const int fecha = 20150101 + (i % 12) * 100 + (i % 28);
      q.bindValue(0, doc);
      q.bindValue(1, i % 3 + 1);
      q.bindValue(2, proveedores.at(i % proveedores.size()));
      q.bindValue(3, fecha);
      q.bindValue(4, fecha);
      q.bindValue(5, 0.01 * (1 + i % 9999));
      q.bindValue(6, QStringLiteral("F-%1").arg(doc));
      // The step of 7 parts the account from the supplier: with 600 codes, i = 1 takes supplier 1
      // and account 7. A list whose size is a multiple of 7 would use only a seventh of its
      // accounts.
      q.bindValue(7, proveedores.at((i * 7) % proveedores.size()));
      if (!q.exec()) throw ErrorBaseDatos(q.lastError().text());
    }
  }
  if (!bd.commit()) throw ErrorBaseDatos(bd.lastError().text());
  return Cantidad;
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    // The year goes first because the due dates take their suppliers from file 415 and throw when
    // it is empty.
    CrearAnoBanco(e, argumentos);
    const int cantidad = CrearVencimientos(e, argumentos.Bloques * 15);
    std::printf("%s: %d vencimientos\n", qPrintable(argumentos.Motor), cantidad);
    QElapsedTimer t;

    TSeleccionListadoVencimientos s;
    s.FecIniVencimiento = 20150101;
    s.FecFinVencimiento = 20151231;
    // These groupings go with the header fields given below, COBPAG outside and CLIPRO inside, and
    // with the order of the floor's SQL; change them together.
    s.Agrupacion1 = 4;
    s.Agrupacion2 = 3;
    QTemporaryDir carpeta;
    TInforme informe;
    informe.Fichero = 27;
    informe.TamanoLetra = 7;
    informe.Cabecera = DisenoListadoVencimientos(415);
    // Read once before the clock starts; each line then only looks its concept up by period and
    // document.
    const QHash<QString, QString> conceptos = ConceptosSinAsiento(true);
    QString documento, factura;
    // Both texts of a line are worked out here once and kept in the captured variables;
    // OnListaLinea relies on this having run for the same line.
    informe.OnChequeoLinea = [&](bool&) {
      const QString eje = informe.CampoInforme(QStringLiteral("EJE")).toString();
      const qlonglong doc = informe.CampoInforme(QStringLiteral("DOC")).toLongLong();
      const TTextosLineaVencimiento l = TextosLineaVencimiento(
          true, informe.CampoInforme(QStringLiteral("TIP")).toInt(), informe.CampoInforme(QStringLiteral("SER")).toString(),
          doc, informe.CampoInforme(QStringLiteral("NUM")).toLongLong(),
          informe.CampoInforme(QStringLiteral("FAC")).toString(), conceptos.value(ClaveConceptoSinAsiento(eje, doc)));
      documento = l.Documento;
      factura = l.Factura;
    };
    informe.OnListaLinea = [&](QObject* Emisor, QString& Valor) {
      if (EtiquetaEmisor(Emisor) == 5) Valor = factura;
      if (EtiquetaEmisor(Emisor) == 7) Valor = documento;
    };
    t.restart();
    informe.Inicializar();
    informe.Filtrado = FiltroListadoVencimientos(true, s);
    informe.AsignarCabecera(1, QString(), QStringLiteral("COBPAG"));
    informe.AsignarCabecera(2, QString(), QStringLiteral("CLIPRO"));
    informe.RutaPDF = carpeta.filePath(QStringLiteral("Vencimientos.pdf"));
    informe.Listar(26, OrdenListadoVencimientos(s));
    const double detallado = Segundos(t);
    int filas = 0;
    // The date range repeats the selection's by hand, so both must change together. File 415 is
    // joined twice, for the account's name and the supplier's; the left joins keep due dates whose
    // code has no subaccount.
    const QString sql =
        SqlBanco(e,
                 QStringLiteral("SELECT V.COBPAG, B.NOM, V.TIPVEN, V.SER, V.VEN, V.FEC, V.DOC, V.IMP, V.CLIPRO, P.NOM, "
                                "V.VAL, V.LIS, V.NUM, V.EJE, V.FAC, V.TIP FROM %1 V LEFT JOIN %2 B ON B.COD = V.COBPAG "
                                "LEFT JOIN %2 P ON P.COD = V.CLIPRO WHERE V.VEN >= 20150101 AND V.VEN <= 20151231 AND "
                                "V.TIP IN (2, 20, 200, 2000) AND (V.AGR = 0 OR V.AGR IS NULL) ORDER BY V.COBPAG, "
                                "V.CLIPRO, V.VEN, V.SER, V.DOC, V.TIP"),
                 {27, 415});
    const double suelo = Suelo(e, sql, filas);
    // Taken before the second listing, which reuses the report object, so the count is that of the
    // PDF.
    const int paginas = informe.TotalPaginas;
    double maqueta = 0;
    const QList<QStringList> textos = PaginasBanco([&] {
      informe.Inicializar();
      informe.Filtrado = FiltroListadoVencimientos(true, s);
      informe.AsignarCabecera(1, QString(), QStringLiteral("COBPAG"));
      informe.AsignarCabecera(2, QString(), QStringLiteral("CLIPRO"));
      // The clock starts once the report is set up, so this time covers Listar alone, while the
      // PDF's also includes Inicializar, the filter and the headers.
      t.restart();
      informe.Listar(1, OrdenListadoVencimientos(s));
      maqueta = Segundos(t);
    });
    const double sueloPdf = SueloPdf(e, sql, textos, filas);
    LineaBanco("Vencimientos de pago (páginas)", maqueta, suelo, filas);
    LineaBanco("Vencimientos de pago (PDF)", detallado, sueloPdf, filas);
    std::printf("%-34s %d páginas\n", "", paginas);

    s.Agrupacion1 = 3;
    t.restart();
    const QList<TLineaTotalVencimientos> total = TotalizarVencimientos(true, s);
    const double totalizado = Segundos(t);
    // With no GROUP BY, the floor pays for fetching each due date but not for adding them up.
    const double sueloTotal = Suelo(
        e,
        SqlBanco(
            e,
            QStringLiteral("SELECT V.FEC, V.TIPVEN, V.CLIPRO, V.COBPAG, V.IMP, P.NOM FROM %1 V LEFT JOIN %2 P ON "
                           "P.COD = V.CLIPRO WHERE V.VEN >= 20150101 AND V.VEN <= 20151231 AND V.TIP IN (2, 20, "
                           "200, 2000) AND (V.AGR = 0 OR V.AGR IS NULL) ORDER BY V.EJE, V.FEC, V.SER, V.DOC, V.NUM"),
            {27, 415}),
        filas);
    LineaBanco("Vencimientos totalizados", totalizado, sueloTotal, filas,
               QStringLiteral("%1 proveedores").arg(total.size()));
  });
}
