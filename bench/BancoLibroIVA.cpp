// The VAT book benchmark: the working year (12,000 invoices by default)
// made on a fresh company, then the issued book as screen 22 runs it:
// the classic fill (the invoices read in one ordered query and turned
// into the rows of working file 40 with the summaries, the rows written in
// one transaction), and the fill listed from file 40 to a PDF, each
// without and with the renumbering of the register numbers first, beside
// the floor of one SQL pass reading the same file-6 rows in the same
// order (for the PDF, that pass and then the listing's page texts drawn
// at fixed places; with the renumbering, first one pass reading the keys
// of the invoices to number and one prepared UPDATE per invoice in one
// transaction); then a third of the issued invoices made cash-criterion ones,
// each half collected, and the cash-criterion fill (files 6 and 76 read in
// one query each, working files 458 and 459 written in one transaction
// each) beside the floor of the same two reads: the file-6 rows in date
// order, then the file-76 rows joined to their invoices, in date order.
// Prints each time, the floor's and the ratio. It measures; it judges
// nothing.
//
//   banco_libro_iva [local|firebird] [blocks of 12 invoices]

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "ArnesBanco.h"
#include "PaginasBanco.h"
#include "accounting/LibroCriterioCaja.h"
#include "accounting/LibrosIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"

namespace {

// The plain way to number the issued book: one pass reading the keys in
// the book's order, then one prepared UPDATE of ORDEMI per invoice, in one
// transaction (the local engine through its own interface, Firebird
// through one prepared query). Its time.
double SueloRenumeracion(TEmpresaPantalla& e, const QString& Tabla) {
  QElapsedTimer t;
  t.start();
  const QString lectura = QStringLiteral(
                              "SELECT EJE, SER, COD FROM %1 WHERE FEC >= 20150101 AND FEC <= 20151231 AND (ASITIP = 1 "
                              "OR (ASITIP = 2 AND (TIPFAC = 2 OR TIPFAC = 7 OR TIPFAC = 8))) AND (DOB = '' OR "
                              "DOB = ' ' OR DOB IS NULL) ORDER BY EJE, FEC, SER, COD")
                              .arg(Tabla);
  const QString escritura = QStringLiteral("UPDATE %1 SET ORDEMI = ? WHERE EJE = ? AND SER = ? AND COD = ?").arg(Tabla);
  QSqlDatabase bd = QSqlDatabase::database(e.Conexion()->NombreConexion(), false);
  if (e.Motor() == mbLocal) {
    const TResultadoSQL r = e.Conexion()->EjecutarLectura(lectura);
    e.Conexion()->Ejecutar(QStringLiteral("BEGIN"));
    TSentenciaSQLite s(e.Conexion()->NombreConexion(), escritura);
    qlonglong n = 0;
    for (const QVariantList& f : r.Filas)
      if (!s.Ejecutar({++n, f.at(0), f.at(1), f.at(2)})) throw ErrorBaseDatos(escritura);
    e.Conexion()->Ejecutar(QStringLiteral("COMMIT"));
  } else {
    QList<QVariantList> claves;
    {
      QSqlQuery q(bd);
      q.setForwardOnly(true);
      if (!q.exec(lectura)) throw ErrorBaseDatos(lectura);
      while (q.next()) claves << QVariantList{q.value(0), q.value(1), q.value(2)};
    }
    if (!bd.transaction()) throw ErrorBaseDatos(QStringLiteral("BEGIN"));
    {
      QSqlQuery u(bd);
      if (!u.prepare(escritura)) throw ErrorBaseDatos(escritura);
      qlonglong n = 0;
      for (const QVariantList& f : claves) {
        u.bindValue(0, ++n);
        for (int i = 0; i < 3; ++i) u.bindValue(i + 1, f.at(i));
        if (!u.exec()) throw ErrorBaseDatos(escritura);
      }
    }
    if (!bd.commit()) throw ErrorBaseDatos(QStringLiteral("COMMIT"));
  }
  return Segundos(t);
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    QElapsedTimer t;

    TSeleccionLibroIVA s;
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    const auto trabajo = BaseTrabajoBanco(e, {40, 458, 459});
    QList<TFilaLibroIVA> filas40;
    auto rellenar = [&](bool Renumerando) {
      if (Renumerando) RenumerarExpedidas(s.FechaInicial, s.FechaFinal, {});
      bool cortado = false;
      e.App().InicializarFicheroTemporal(40);
      filas40 = ProcesarLibroIVA(LeerFacturasLibroIVA(CondicionAsientos(s), 1, 1), {}, {}, cortado);
      GrabarLibroIVA(e.App(), filas40);
    };
    // The listing the screen chooses: with the surcharge columns when any
    // row carries a surcharge.
    QTemporaryDir carpeta;
    int paginas = 0;
    auto listar = [&](const QString& Nombre, int Destino = 26) {
      bool recargo = false;
      for (const TFilaLibroIVA& f : filas40) recargo = recargo || f.CuotaRecargo.toDouble() != 0;
      TInforme informe;
      informe.Fichero = 40;
      informe.Horizontal = recargo;
      informe.TipoLetra = QStringLiteral("Arial");
      informe.TamanoLetra = 6;
      informe.NoLineasTotal = true;
      informe.Cabecera = DisenoListadoLibroIVA(recargo ? 1 : 2);
      informe.Inicializar();
      informe.Titulo = QStringLiteral("Libro de I.V.A.");
      informe.RutaPDF = carpeta.filePath(Nombre);
      informe.Listar(Destino, QStringLiteral("TIP,ORD"));
      paginas = informe.TotalPaginas;
    };
    // The listing's page texts for the PDF floor, laid out once for a
    // preview that shows nothing.
    rellenar(false);
    const QList<QStringList> textos = PaginasBanco([&] { listar(QString(), 1); });
    t.restart();
    rellenar(false);
    const double relleno = Segundos(t);
    t.restart();
    rellenar(false);
    listar(QStringLiteral("LibroIVA.pdf"));
    const double listado = Segundos(t);
    t.restart();
    rellenar(true);
    const double renumerado = Segundos(t);
    t.restart();
    rellenar(true);
    listar(QStringLiteral("LibroIVARenumerado.pdf"));
    const double listadoRenumerado = Segundos(t);
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(6));
    int filas = 0;
    const QString sqlSuelo =
              QStringLiteral("SELECT EJE, SER, COD, FEC, FECFAC, ASITIP, ORDEMI, ORDREC, CLIPRO, NOMCLI, CIFCLI, FAC, "
                             "BIVA1, BIVA2, BIVA3, BIVA4, BREC1, BREC2, BREC3, BREC4, PIVA1, PIVA2, PIVA3, PIVA4, "
                             "PREC1, PREC2, PREC3, PREC4, CIVA1, CIVA2, CIVA3, CIVA4, CREC1, CREC2, CREC3, CREC4, "
                             "CUORET, TOTFAC, TIPFAC, PROIVA, IMP, IMP2 FROM %1 WHERE FEC >= 20150101 AND "
                             "FEC <= 20151231 AND (ASITIP = 1 OR (ASITIP = 2 AND (TIPFAC = 2 OR TIPFAC = 6 OR "
                             "TIPFAC = 7 OR TIPFAC = 8))) AND (DOB = '' OR DOB = ' ' OR DOB IS NULL) "
                             "ORDER BY EJE, FEC, SER, COD")
                  .arg(tabla);
    const double suelo = Suelo(e, sqlSuelo, filas);
    const double sueloPdf = SueloPdf(e, sqlSuelo, textos, filas);
    const double sueloNumeros = SueloRenumeracion(e, tabla);
    LineaBanco("Libro de I.V.A. (relleno)", relleno, suelo, filas);
    LineaBanco("Libro de I.V.A. (renumerado)", renumerado, sueloNumeros + suelo, filas);
    LineaBanco("Libro de I.V.A. (PDF)", listado, sueloPdf, filas, QStringLiteral("%1 páginas").arg(paginas));
    LineaBanco("Libro de I.V.A. (renumerado, PDF)", listadoRenumerado, sueloNumeros + sueloPdf, filas);
    std::printf("%-34s %lld filas del fichero 40\n", "", static_cast<long long>(filas40.size()));

    // A third of the issued invoices under the cash criterion, each half
    // collected on its own date.
    CrearFicherosBanco(e, {76});
    const QString cobros = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(76));
    const QString tercio = QStringLiteral("ASITIP = 1 AND COD - (COD / 3) * 3 = 0");
    e.Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET SUB2 = '*' WHERE %2").arg(tabla, tercio));
    e.Conexion()->Ejecutar(QStringLiteral("INSERT INTO %1 (EJE, SER, DOC, LIN, EJEPAG, SERPAG, DOCPAG, FECPAG, IMPPAG, "
                                          "MEDPAG, DESPAG, ORDEMI, ORDREC) SELECT EJE, SER, COD, 1, EJE, SER, "
                                          "COD + 1000000, FEC, TOTFAC / 2, 1, 'Cobro', 0, 0 FROM %2 WHERE %3")
                               .arg(cobros, tabla, tercio));
    t.restart();
    bool cortado = false;
    e.App().InicializarFicheroTemporal(458);
    e.App().InicializarFicheroTemporal(459);
    GenerarLibroCriterioCaja(e.App(), TOpcionesCriterioCaja{}, CondicionAsientos(s), CondicionCobPag(s), {}, cortado);
    const double criterioCaja = Segundos(t);
    // Its floor reads what it reads: the invoices in date order, then the
    // collections in date order, each with its invoice's columns.
    const QString columnas = QStringLiteral(
        "F.FECFAC, F.ASITIP, F.CLIPRO, F.NOMCLI, F.CIFCLI, F.FAC, F.BIVA1, F.BIVA2, F.BIVA3, F.BIVA4, F.BREC1, F.BREC2, "
        "F.BREC3, F.BREC4, F.PIVA1, F.PIVA2, F.PIVA3, F.PIVA4, F.PREC1, F.PREC2, F.PREC3, F.PREC4, F.CIVA1, F.CIVA2, "
        "F.CIVA3, F.CIVA4, F.CREC1, F.CREC2, F.CREC3, F.CREC4, F.CUORET, F.TOTFAC, F.TIPFAC, F.PROIVA, F.IMP, F.IMP2, "
        "F.SUB2");
    const QString libro = QStringLiteral(
        "(F.ASITIP = 1 OR (F.ASITIP = 2 AND (F.TIPFAC = 2 OR F.TIPFAC = 6 OR F.TIPFAC = 7 OR F.TIPFAC = 8))) AND "
        "(F.DOB = '' OR F.DOB = ' ' OR F.DOB IS NULL)");
    int filasFacturas = 0, filasCobros = 0;
    const double sueloCaja =
        Suelo(e,
              QStringLiteral("SELECT F.EJE, F.FEC, %1, F.ORDEMI, F.SER, F.COD FROM %2 F WHERE F.FEC >= 20150101 AND "
                             "F.FEC <= 20151231 AND %3 ORDER BY F.FEC, F.EJE, F.SER, F.COD")
                  .arg(columnas, tabla, libro),
              filasFacturas) +
        Suelo(e,
              QStringLiteral("SELECT C.EJE, C.LIN, C.EJEPAG, C.SERPAG, C.DOCPAG, C.CTAPAG, C.FECPAG, C.CONPAG, "
                             "C.IMPPAG, C.METPAG, C.MEDPAG, C.DESPAG, F.FEC, %1, C.ORDEMI, C.SER, C.DOC, F.DOB FROM "
                             "%2 C LEFT JOIN %3 F ON F.EJE = C.EJE AND F.SER = C.SER AND F.COD = C.DOC WHERE "
                             "C.FECPAG >= 20150101 AND C.FECPAG <= 20151231 AND %4 AND F.SUB2 = '*' ORDER BY "
                             "C.FECPAG, C.EJE, C.SER, C.DOC, C.LIN")
                  .arg(columnas, cobros, tabla, libro),
              filasCobros);
    LineaBanco("Libro de I.V.A. (criterio de caja)", criterioCaja, sueloCaja, filasFacturas + filasCobros);
  });
}
