// The detailed listings benchmark of the 1990 chart: the working year made
// on a fresh company (its subaccounts also as the 1990 chart's, file 5),
// then the detailed profit and loss account of 2015 at level "Subcuenta"
// computed from one read of the lines, written to working file 68 and
// listed to a PDF, beside the floor of one SQL pass over the same lines.
// Prints the time, the floor's and the ratio. It measures; it judges
// nothing.
//
//   banco_listados_1990 [local|firebird] [blocks]

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "ArnesBanco.h"
#include "ConsultasBanco.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "platform/db/ConexionBD.h"
#include "statements/data/ListadoDetallado1990.h"
#include "support/TablasCatalogo.h"

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    for (int f : {5, 9, 68}) tablas_catalogo::ColumnasInstaladas(f);
    TEmpresaPantalla e(argumentos.MotorBD());
    CrearAnoBanco(e, argumentos);
    CrearFicherosBanco(e, {5, 9});
    e.Conexion()->Ejecutar(QStringLiteral("INSERT INTO %1 (COD, NOM) SELECT COD, NOM FROM %2")
                               .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(5)),
                                    e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(415))));
    InsertarDefinicionesBanco(e, 3, {{1, "600"}, {2, "64"}, {6, "62,63"}, {101, "700"}, {102, "75"}}, QString());
    const auto trabajo = BaseTrabajoBanco(e, {68});
    QTemporaryDir carpeta;
    const TMiembroListado1990& m = MiembroPerdidasGananciasDetallada1990();
    TSeleccionListado1990 s;
    s.Periodo = QStringLiteral("2015");
    s.FechaInicial = 20150101;
    s.FechaFinal = 20151231;
    s.InicioPeriodo = 20150101;
    s.Nivel = ndSubcuenta;
    s.DigitosPlan = ParametrosActual().DigitosPlan;
    s.DigitosAuxiliar = ParametrosActual().DigitosAuxiliar;
    QElapsedTimer t;
    t.restart();
    const QList<TFilaListado1990> filas = CalcularListado1990(m, s, TRedondeoEstado(false));
    GrabarListado1990(e.App(), m.Fichero, filas);
    TInforme informe;
    informe.Fichero = m.Fichero;
    informe.TipoLetra = QStringLiteral("Arial");
    informe.TamanoLetra = 7;
    informe.NoLineasTotal = true;
    informe.DobleTotal = true;
    informe.Cabecera = CabeceraListado1990();
    informe.Inicializar();
    informe.Titulo = m.Titulo + s.Periodo;
    informe.RutaPDF = carpeta.filePath(QStringLiteral("PerdidasDetallada.pdf"));
    informe.Listar(26, QStringLiteral("LIN"));
    const double listado = Segundos(t);
    int leidas = 0;
    const double suelo =
        Suelo(e,
              SqlApuntesBanco(e, QStringLiteral("EJE, CTA, DEB, HAB, ASITIP"),
                              QStringLiteral("FEC >= 20150101 AND FEC <= 20151231"), 4, QStringLiteral("CTA")),
              leidas);
    LineaBanco("Pérdidas y ganancias detallada (PDF)", listado, suelo, leidas,
               QStringLiteral("%1 filas listadas, %2 páginas").arg(filas.size()).arg(informe.TotalPaginas));
  });
}
