// The PYME balance sheet benchmark: the working year (100,000 entry lines
// by default) made on a fresh company, then the balance sheet of period
// "2015" computed as screen 80 computes it (the check of unassigned
// accounts, then the current and the previous column, each one query
// ordered by account summed per account and matched against the
// definition items), beside the floor of one SQL pass reading the same
// file-7 rows in the same order for each column. Prints the time, the
// floor and the ratio. It measures; it judges nothing.
//
//   banco_balance_pyme [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/CalculoEstado.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  PrepararPlataformaBanco();
  QGuiApplication app(argc, argv);
  try {
    const TArgumentosBanco argumentos = IniciarBanco(argc, argv);
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    // Kind 14 over every group of the balance sheet, results through 129.
    e.CrearFichero(9,
                   {empresa_prueba::Entero("TIP"), empresa_prueba::Entero("NUM"), empresa_prueba::Texto("CTAS", 250),
                    empresa_prueba::Texto("CONTRA", 12)},
                   {QStringLiteral("TIP"), QStringLiteral("NUM")});
    const QList<std::pair<int, const char*>> lineas = {
        {2, "20,-280"}, {3, "21,-281"}, {5, "24"},  {6, "25,26"}, {9, "3"},      {11, "43,-490"},
        {13, "44,46,47"}, {15, "53,54"}, {17, "*57"}, {104, "10"}, {107, "11"}, {111, "12,6,7"},
        {117, "17"},  {124, "52,58"},  {126, "*57"}, {131, "40"}, {132, "41,47,48,49,55,56"}};
    for (const auto& [num, ctas] : lineas)
      e.Insertar(9, {{"TIP", 14}, {"NUM", num}, {"CTAS", QString::fromLatin1(ctas)}, {"CONTRA", ""}});
    if (!LeerPeriodo(QStringLiteral("2015"))) throw ErrorPrograma(QStringLiteral("Periodo contable inexistente"));
    const TPeriodosLeidos periodo = PeriodoActual();
    const int digitos = ParametrosActual().DigitosPlan;

    TSeleccionEstado s;
    s.Periodo = QStringLiteral("2015");
    s.FechaInicial = periodo.FechaInicial;
    s.FechaFinal = periodo.FechaFinal;
    s.DigitosPlan = digitos;
    QElapsedTimer t;
    t.restart();
    TCalculoEstado calculo(MiembroBalancePyme());
    calculo.LeerDefinicionLibro();
    // The working year's accounts are not all defined: the check runs
    // for its time, its answer is not the point here.
    const QString noAsignada =
        CuentaNoAsignada(calculo.Definicion(), LeerCuentasEstado(7, CondicionComprobacionEstado(MiembroBalancePyme(), s)),
                         digitos);
    QMap<QString, double> importes;
    TraspasarImportes(MiembroBalancePyme(), calculo.SumarSaldosActual(s),
                      calculo.SumarSaldosAnterior(*ObtenerAplicacion(), s, QString()), true, importes);
    AplicarTotales(MiembroBalancePyme(), importes, calculo.Redondeo());
    const double tiempo = Segundos(t);

    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    const QString sql = QStringLiteral(
                            "SELECT CTA, DEB, HAB FROM %1 WHERE FEC >= %2 AND FEC <= %3 AND (DOB = '' OR DOB = ' ' OR "
                            "DOB IS NULL) AND (ASITIP <> 5 OR ASITIP IS NULL) ORDER BY CTA")
                            .arg(tabla)
                            .arg(periodo.FechaInicial)
                            .arg(periodo.FechaFinal);
    int filas = 0, filas2 = 0;
    const double suelo = Suelo(e, sql, filas) + Suelo(e, sql, filas2);
    LineaBanco("Balance de Situación PYME (dos columnas)", tiempo, suelo, filas + filas2,
               QStringLiteral("total activo %1%2")
                   .arg(importes.value(QStringLiteral("CA18AC")), 0, 'f', 2)
                   .arg(noAsignada.isEmpty() ? QString() : QStringLiteral(", sin asignar ") + noAsignada));
  } catch (const ErrorPrograma& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
    return 1;
  }
  return 0;
}
