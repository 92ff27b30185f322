// The official books benchmark: the working year made on a fresh company,
// then the journal workbook and the inventory and annual accounts workbook
// of 2015 written into a books folder (each read in one query per file),
// beside the floor of one SQL pass over the period's file-7 rows. Prints
// each time, the floor's and the ratio. It measures; it judges nothing.
//
//   banco_libros_oficiales [local|firebird] [blocks]

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "ArnesBanco.h"
#include "accounting/LibrosOficiales.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ConexionBD.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    QTemporaryDir carpeta;
    TLibroOficial libro;
    libro.Carpeta = carpeta.path();
    libro.Periodo = QStringLiteral("2015");
    QElapsedTimer t;
    t.restart();
    libro.Nombre = NombreLibroOficial(QLatin1Char('D'), QStringLiteral("EMP1"), libro.Periodo);
    bool guardado = false;
    GenerarLibroDiario(libro, guardado);
    const double diario = Segundos(t);
    t.restart();
    libro.Nombre = NombreLibroOficial(QLatin1Char('I'), QStringLiteral("EMP1"), libro.Periodo);
    GenerarInventarioCuentasAnuales(libro);
    const double inventario = Segundos(t);
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(7));
    int filas = 0;
    const double suelo = Suelo(e,
                               QStringLiteral("SELECT EJE, SER, COD, LIN, CTA, DES, DEB, HAB, ASITIP, DOB FROM %1 "
                                              "WHERE EJE = '2015' ORDER BY EJE, SER, COD, LIN")
                                   .arg(tabla),
                               filas);
    LineaBanco("Libro de diario oficial", diario, suelo, filas, guardado ? QString() : QStringLiteral("sin grabar"));
    LineaBanco("Inventario y cuentas anuales", inventario, suelo, filas);
  });
}
