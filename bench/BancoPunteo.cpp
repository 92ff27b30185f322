// The bank pairing benchmark: a bank subaccount with N journal lines of
// one year (10,000 by default) and a statement of N movements, paired as
// the statement matching screen pairs them (the unpaired lines brought in,
// then the automatic pairing) and as the statement entry screen pairs them
// (the unpaired lines read by date, side and amount, then each statement
// line paired), each beside the floor of one SQL pass over the same
// file-7 rows. Prints the times, the floor's and the ratios. It measures;
// it judges nothing.
//
//   banco_punteo [local|firebird] [N]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/ExtractoBancario.h"
#include "accounting/ExtractoNorma43.h"
#include "accounting/PunteoBancario.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/TablasCatalogo.h"

namespace {

const QString kBanco = QStringLiteral("572000001");

// The amount of line i: repeated every 500 lines, so that most amounts
// have several candidates.
double Importe(int i) { return 10.0 + (i % 500) + (i % 7) / 100.0; }
int Fecha(int i) { return 20150101 + (i % 12) * 100 + (i % 28); }

// One SQL pass over the bank subaccount's unpaired lines, in the order the
// pairing reads them.
double Suelo(TEmpresaPantalla& e, int& Filas) {
  return Suelo(e,
               QStringLiteral("SELECT EJE,SER,COD,LIN,FEC,DES,CONTRA,DEB,HAB FROM %1 WHERE EJE='2015' AND "
                              "CTA='572000001' AND (LINPUN=0 OR LINPUN IS NULL) ORDER BY EJE,SER,COD,LIN")
                   .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7))),
               Filas);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  PrepararEntornoPrueba();
  const QString motor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("local");
  const int n = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
  try {
    const auto empresa = EmpresaBanco(motor == QLatin1String("firebird") ? mbFirebird : mbLocal, QList<int>{7, 94, 415});
    TEmpresaPantalla& e = *empresa;
    QSqlDatabase bd = QSqlDatabase::database(e.Conexion()->NombreConexion(), false);
    bd.transaction();
    for (int i = 1; i <= n; ++i)
      e.Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", i}, {"LIN", 1}, {"FEC", Fecha(i)}, {"CTA", kBanco},
                     {"DES", QStringLiteral("APUNTE %1").arg(i)}, {"CONTRA", "430000001"},
                     {"DEB", i % 2 ? 0.0 : Importe(i)}, {"HAB", i % 2 ? Importe(i) : 0.0}, {"LINPUN", 0}});
    bd.commit();
    int filas = 0;
    Suelo(e, filas);  // warms the engine's cache
    const double suelo = Suelo(e, filas);
    std::printf("%s: %d apuntes de la subcuenta; una pasada SQL: %.3f s\n", qPrintable(motor), filas, suelo);
    std::fflush(stdout);

    // Screen 57: the statement in memory, the lines brought in, paired.
    {
      std::unique_ptr<TClientDataSet> banco(CrearTablaBanco()), extracto(CrearTablaExtractoBanco());
      for (int i = 1; i <= n && i < kPrimeraLineaApunte; ++i) {
        TMovimientoExtracto m;
        m.FechaOperacion = Fecha(i);
        m.Debe = i % 2 == 1;
        m.Centimos = std::llround(Importe(i) * 100);
        GrabarMovimientoBanco(banco.get(), m);
      }
      QElapsedTimer t;
      t.start();
      IncorporarNoPunteados(extracto.get(), "2015", kBanco, 415);
      int numero = 0;
      const int pares = PunteoAutomaticoBanco(banco.get(), extracto.get(), numero);
      const double s = Segundos(t);
      std::printf("%s: punteo de la pantalla 57 (incorporación y punteo automático): %d pares en %.3f s, "
                  "%.1f veces la pasada SQL\n",
                  qPrintable(motor), pares, s, suelo > 0 ? s / suelo : 0.0);
      std::fflush(stdout);
    }
    // Screen 42: the statement's lines, each paired by date, side and amount.
    {
      std::unique_ptr<TClientDataSet> lineas(
          CrearTablaMemoria(QStringLiteral("Lineas"), QString::fromLatin1(kDefinicionLineasExtracto)));
      lineas->CreateDataSet();
      for (int i = 1; i <= n; ++i) {
        lineas->Append();
        lineas->FieldByName(QStringLiteral("LIN"))->setAsInteger(i);
        lineas->FieldByName(QStringLiteral("FEC"))->setAsInteger(Fecha(i));
        lineas->FieldByName(QStringLiteral("IMPPAG"))->setAsFloat(i % 2 ? Importe(i) : 0.0);
        lineas->FieldByName(QStringLiteral("IMPING"))->setAsFloat(i % 2 ? 0.0 : Importe(i));
        lineas->Post();
      }
      QElapsedTimer t;
      t.start();
      TApuntesLibres libres;
      libres.Cargar("2015", kBanco);
      const int pares = PunteoAutomaticoLineas(lineas.get(), libres);
      const double s = Segundos(t);
      std::printf("%s: punteo de la pantalla 42 (lectura y punteo automático): %d pares en %.3f s, "
                  "%.1f veces la pasada SQL\n",
                  qPrintable(motor), pares, s, suelo > 0 ? s / suelo : 0.0);
      std::fflush(stdout);
    }
  } catch (const ErrorPrograma& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
    return 1;
  }
  return 0;
}
