// The VAT book benchmark: the working year (12,000 invoices by default)
// made on a fresh company, then the issued book's classic fill as screen
// 22 runs it (the invoices read in one ordered query and turned into the
// rows of working file 40 with the summaries), without and with the
// renumbering of the register numbers first, beside the floor of one SQL
// pass reading the same file-6 rows in the same order. Prints each time,
// the floor's and the ratio. It measures; it judges nothing.
//
//   banco_libro_iva [local|firebird] [blocks of 12 invoices]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

#include "accounting/LibrosIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "support/AnoTrabajo.h"
#include "support/Entorno.h"

namespace {

double Segundos(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

double Suelo(TEmpresaPantalla& e, const QString& Sql, int& Filas) {
  QElapsedTimer t;
  t.start();
  QSqlQuery q(QSqlDatabase::database(e.Conexion()->NombreConexion(), false));
  q.setForwardOnly(true);
  if (!q.exec(Sql)) throw ErrorBaseDatos(Sql);
  Filas = 0;
  double suma = 0;
  while (q.next()) {
    ++Filas;
    for (int i = 0; i < q.record().count(); ++i) suma += q.value(i).toString().size();
  }
  return suma >= 0 ? Segundos(t) : 0;
}

void Linea(const char* Que, double Programa, double Floor, int Filas) {
  std::printf("%-34s %9.3f s   suelo %8.3f s   x%.1f   (%d filas)\n", Que, Programa, Floor,
              Floor > 0 ? Programa / Floor : 0.0, Filas);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  PrepararEntornoPrueba();
  const QString motor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("local");
  const int bloques = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
  try {
    LeerCatalogoAnoTrabajo();
    TEmpresaPantalla e(motor == QLatin1String("firebird") ? mbFirebird : mbLocal);
    e.App().Moneda = MoEuros;
    QElapsedTimer t;
    t.start();
    const int lineas = CrearAnoTrabajo(e, {.Bloques = bloques});
    std::printf("%s: año de trabajo de %d apuntes creado en %.1f s\n", qPrintable(motor), lineas, Segundos(t));

    TSeleccionLibroIVA s;
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    auto rellenar = [&](bool Renumerando) {
      if (Renumerando) RenumerarExpedidas(s.FechaInicial, s.FechaFinal, {});
      bool cortado = false;
      return ProcesarLibroIVA(LeerFacturasLibroIVA(CondicionAsientos(s), 1, 1), {}, {}, cortado).size();
    };
    t.restart();
    const qsizetype filas40 = rellenar(false);
    const double relleno = Segundos(t);
    t.restart();
    rellenar(true);
    const double renumerado = Segundos(t);
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(6));
    int filas = 0;
    const double suelo =
        Suelo(e,
              QStringLiteral("SELECT EJE, SER, COD, FEC, FECFAC, ASITIP, ORDEMI, ORDREC, CLIPRO, NOMCLI, CIFCLI, FAC, "
                             "BIVA1, BIVA2, BIVA3, BIVA4, BREC1, BREC2, BREC3, BREC4, PIVA1, PIVA2, PIVA3, PIVA4, "
                             "PREC1, PREC2, PREC3, PREC4, CIVA1, CIVA2, CIVA3, CIVA4, CREC1, CREC2, CREC3, CREC4, "
                             "CUORET, TOTFAC, TIPFAC, PROIVA, IMP, IMP2 FROM %1 WHERE FEC >= 20150101 AND "
                             "FEC <= 20151231 AND (ASITIP = 1 OR (ASITIP = 2 AND (TIPFAC = 2 OR TIPFAC = 6 OR "
                             "TIPFAC = 7 OR TIPFAC = 8))) AND (DOB = '' OR DOB = ' ' OR DOB IS NULL) "
                             "ORDER BY EJE, FEC, SER, COD")
                  .arg(tabla),
              filas);
    Linea("Libro de I.V.A. (relleno)", relleno, suelo, filas);
    Linea("Libro de I.V.A. (renumerado)", renumerado, suelo, filas);
    std::printf("%-34s %lld filas del fichero 40\n", "", static_cast<long long>(filas40));
  } catch (const ErrorPrograma& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
    return 1;
  }
  return 0;
}
