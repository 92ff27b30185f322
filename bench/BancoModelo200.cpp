// The corporate-tax return benchmark: a 2010 return with every box of its
// catalogue filled (entries by their kind, labels with an amount) stored
// into file 140 and read back, each beside the floor of one SQL pass over
// the same rows. Prints the time, the floor and the ratio. It measures; it
// judges nothing.
//
//   banco_modelo_200 [local|firebird] [returns]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "ArnesBanco.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Tablas.h"
#include "platform/db/ConexionBD.h"
#include "support/TablasCatalogo.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int declaraciones = argc > 2 ? argumentos.Bloques : 20;
    tablas_catalogo::ColumnasInstaladas(140);
    TEmpresaPantalla e(argumentos.MotorBD());
    e.App().Moneda = MoEuros;
    CrearFicherosBanco(e, {140});
    TDiseno200 diseno = DisenoSinCasillas200(2010);
    QString error;
    if (!CargarCatalogo200(QStringLiteral(DUVURO_FUENTES "/install/") + RutaCatalogo200(2010), diseno, error))
      throw ErrorPrograma(error);
    TCasillasImpuesto c(diseno);
    for (int i = 0; i < c.Cantidad(); ++i) {
      const TDefinicionCasilla200& d = c.Definicion(i);
      if (d.Clase == TClaseCasilla200::Marca) c.PonerValor(d.Nombre, QStringLiteral("*"));
      else if (d.Clase == TClaseCasilla200::Entrada && d.Tipo == TTipoEntrada200::Texto) c.PonerValor(d.Nombre, QStringLiteral("A"));
      else if (d.Clase == TClaseCasilla200::Entrada && d.Tipo == TTipoEntrada200::Fecha) c.PonerValor(d.Nombre, qlonglong(20100630));
      else c.PonerImporte(d.Nombre, 1000.0 + i);
    }
    std::printf("%d declaraciones de 2010 de %d casillas\n", declaraciones, static_cast<int>(c.Cantidad()));

    QElapsedTimer t;
    t.restart();
    for (int n = 1; n <= declaraciones; ++n)
      if (!GrabarCasillas(c, 140, QStringLiteral("P%1").arg(n), error)) throw ErrorPrograma(error);
    const double grabar = Segundos(t);
    const QString tabla = e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(140));
    int filas = 0;
    const double suelo = Suelo(e, QStringLiteral("SELECT ANO, DAT, TEX, TIP, NOMCAS FROM %1 ORDER BY ANO, DAT").arg(tabla), filas);
    LineaBanco("Grabación del modelo 200 de 2010", grabar, suelo, filas);

    t.restart();
    for (int n = 1; n <= declaraciones; ++n) {
      TCasillasImpuesto l(diseno);
      LeerCasillas(l, 140, QStringLiteral("P%1").arg(n));
    }
    const double leer = Segundos(t);
    LineaBanco("Lectura del modelo 200 de 2010", leer, suelo, filas);
  });
}
