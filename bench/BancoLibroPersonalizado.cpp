// The custom book benchmark: the working year (100,000 entry lines by
// default) made on a fresh company, then a balance-sheet book of 40 lines
// of several prefixes each (every group 1 to 5 account on some line)
// filled as screen 186 fills it: the accounts posted checked against the
// lines, the year's postings summed into them and the marks written,
// beside the floor of one SQL pass over the same lines. Prints the time,
// the floor and the ratio. It measures; it judges nothing.
//
//   banco_libro_personalizado [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "ConsultasBanco.h"
#include "accounting/LibroPersonalizado.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    const int digitos = ParametrosActual().DigitosPlan;
    // Lines 1 to 5 take a whole group each; the others ten prefixes of
    // three digits, some counted with the opposite sign or only above 0.
    QList<TFilaLibro> filas;
    for (int n = 1; n <= 40; ++n) {
      QString cuentas;
      if (n <= 5)
        cuentas = QString::number(n);
      else
        for (int i = 0; i < 10; ++i)
          cuentas += QStringLiteral("%1%2%3,").arg(i % 3 == 1 ? "-" : i % 3 == 2 ? "*" : "").arg(n % 5 + 1).arg(n + i);
      filas << TFilaLibro{QStringLiteral("L%1").arg(n, 2, 10, QLatin1Char('0')), 1, cuentas};
    }
    int leidas = 0;
    const double suelo =
        Suelo(e,
              SqlApuntesBanco(e, QStringLiteral("FEC, CTA, DEB, HAB, ASITIP, DOB"),
                              QStringLiteral("FEC >= 20150101 AND FEC <= 20151231"), 5, QStringLiteral("FEC")),
              leidas);
    QElapsedTimer t;
    t.start();
    TLibroPersonalizado libro = AsignarCuentasLibro(1, filas);
    QString mensaje;
    const bool cubiertas =
        ComprobarCuentasLibro(libro, CuentasConApuntesLibro(1, 20150101, 20151231, digitos), digitos, mensaje);
    SumarImportesLibro(libro, ApuntesLibro(7, 1, 20150101, 20151231, digitos), digitos, false);
    const int marcas = MarcasLibro(libro, ParametrosActual(), 20151231, 2015, 2014).size();
    LineaBanco("Libro personalizado", Segundos(t), suelo, leidas,
               cubiertas ? QStringLiteral("%1 marcas").arg(marcas) : mensaje);
  });
}
