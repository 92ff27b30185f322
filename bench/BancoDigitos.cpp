// The change of the chart's digits benchmark: the working year (100,000
// entry lines by default, its subaccounts, invoices and due dates) made on
// a fresh company, then every code lengthened by two digits as screen 97
// does it, beside the floor of one SQL pass that reads the same rows and
// rewrites their code columns in place, one statement per file. Prints the
// times, the floor and the ratio. It measures; it judges nothing.
//
//   banco_digitos [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "support/AnoTrabajo.h"
#include "support/TablasCatalogo.h"
#include "data/Tablas.h"
#include "accounting/CambioDigitos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    // The other files the change rewrites, empty, as a company has them.
    QList<int> otros;
    for (int f : {5, 12, 21, 22, 23, 24, 25, 27, 30, 31, 55, 59, 67, 401})
      if (!FicherosAnoTrabajo().contains(f)) otros << f;
    for (int f : otros) tablas_catalogo::ColumnasInstaladas(f);
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    CrearFicherosBanco(e, otros);
    const int digitos = ParametrosActual().DigitosPlan;
    const int auxiliar = ParametrosActual().DigitosAuxiliar;
    QElapsedTimer t;
    t.restart();
    CambiarDigitosPlan(digitos + 2, digitos, auxiliar);
    const double programa = Segundos(t);

    // The floor: the rows read once, and their code columns rewritten in
    // place by one statement per file.
    const auto tabla = [&e](int f) { return e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(f)); };
    int filas = 0, total = 0;
    double suelo = 0.0;
    const struct {
      int fichero;
      const char* columnas;
    } ficheros[] = {{415, "COD"}, {6, "CLIPRO"}, {7, "CTA, CONTRA"}, {59, "CTA"}, {27, "CLIPRO, COBPAG"}};
    for (const auto& f : ficheros) {
      suelo += Suelo(e, QStringLiteral("SELECT %1 FROM %2").arg(QString::fromLatin1(f.columnas), tabla(f.fichero)), filas);
      total += filas;
      QStringList asignaciones;
      for (const QString& c : QString::fromLatin1(f.columnas).split(QStringLiteral(", ")))
        asignaciones << c + QStringLiteral(" = ") + c;
      t.restart();
      e.Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET %2").arg(tabla(f.fichero), asignaciones.join(QStringLiteral(", "))));
      suelo += Segundos(t);
    }
    LineaBanco("Cambio de dígitos", programa, suelo, total,
               QStringLiteral("de %1 a %2 dígitos").arg(digitos).arg(digitos + 2));
  });
}
