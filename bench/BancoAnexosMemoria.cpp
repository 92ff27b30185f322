// The notes-annex benchmark: the working year (100,000 entry lines by
// default) made on a fresh company with 200 financial-assets definition
// lines of up to 80 prefixes each, then the proposal of document 16 as
// screen 161 computes it (the definition rows in one query, the period's
// journal in one more, each account summed once and matched against every
// prefix), beside the floor of one SQL pass reading the same file-7 rows
// in the same order. Prints the time, the floor and the ratio. It
// measures; it judges nothing.
//
//   banco_anexos_memoria [local|firebird] [blocks of 100 lines]

#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "ConsultasBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "filing/data/AnexoMemoria.h"
#include "platform/db/ConexionBD.h"
#include "support/EmpresaPrueba.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    e.CrearFichero(9,
                   {empresa_prueba::Entero("TIP"), empresa_prueba::Entero("NUM"), empresa_prueba::Texto("CTAS", 1000),
                    empresa_prueba::Texto("CONTRA", 12)},
                   {QStringLiteral("TIP"), QStringLiteral("NUM")});
    // 200 lines: groups 2 to 5 by their three-digit accounts, each with
    // prefixes subtracted, 80 items on the widest.
    for (int i = 1; i <= 200; ++i) {
      QStringList items;
      const int n = 1 + (i * 7) % 80;
      for (int k = 0; k < n; ++k) items << ((k % 5 == 4) ? QStringLiteral("-") : QString()) + QString::number(200 + (i + k * 13) % 380);
      e.Insertar(9, {{"TIP", 60}, {"NUM", 100 + i}, {"CTAS", items.join(QLatin1Char(','))}, {"CONTRA", ""}});
    }
    TSeleccionAnexo s;
    s.Periodo = QStringLiteral("2015");
    s.DigitosPlan = ParametrosActual().DigitosPlan;
    QElapsedTimer t;
    t.restart();
    const QMap<int, double> lineas =
        CalcularAnexoDefiniciones(60, 100, 200, s, [](int) { return TLadoAnexo::Debe; });
    const double tiempo = Segundos(t);
    const QString sql =
        SqlApuntesBanco(e, QStringLiteral("CTA, DEB, HAB"), QStringLiteral("EJE = '2015'"), 5, QStringLiteral("FEC"));
    int filas = 0;
    const double suelo = Suelo(e, sql, filas);
    double total = 0;
    for (double v : lineas) total += v;
    LineaBanco("Activos financieros (200 líneas de definición)", tiempo, suelo, filas,
               QStringLiteral("suma de líneas %1").arg(total, 0, 'f', 2));
  });
}
