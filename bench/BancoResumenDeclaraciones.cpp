// The summary of returns benchmark: the corporate-tax program's database
// beside a fresh installation with N companies (argument 2, 300 by
// default), every other one with its 2014 return stored as 400 boxes, then
// the summary of 2014 listed to a PDF as screen 214 lists it (the year's
// saved returns read in two queries, the companies walked beside them),
// beside the floor of one SQL pass over the year's box rows and the
// companies. Prints the time, the floor's and the ratio, and the statements
// the listing ran. It measures; it judges nothing.
//
//   banco_resumen_declaraciones [local|firebird] [companies]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "corptax/data/ResumenDeclaraciones.h"
#include "data/AccesoRegistros.h"
#include "listings/data/Informe.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/SociedadesPrueba.h"

namespace {

constexpr int kCasillas = 400;

void Empresas(TSociedadesPrueba& Soc, bool Local, int N) {
  if (Local) Soc.Conexion()->Ejecutar(QStringLiteral("BEGIN"));
  for (int c = 1; c <= N; ++c) {
    Soc.Fila(1, {{"COD", c}, {"NOM", QStringLiteral("EMPRESA %1").arg(c)}});
    if (c % 2) continue;
    for (int d = 1; d <= kCasillas; ++d)
      Soc.Fila(30, {{"COD", c},
                    {"ANO", 2014},
                    {"DAT", d},
                    {"NOMCAS", d == 1 ? QStringLiteral("C0599") : d == 2 ? QStringLiteral("C0621")
                                                                           : QStringLiteral("C%1").arg(d, 4, 10, QLatin1Char('0'))},
                    {"TEX", QStringLiteral("%1,50").arg(d * 10 - c)}});
  }
  if (Local) Soc.Conexion()->Ejecutar(QStringLiteral("COMMIT"));
}

}  // namespace

int main(int argc, char** argv) {
  PrepararPlataformaBanco();
  QGuiApplication app(argc, argv);
  const TArgumentosBanco argumentos = IniciarBanco(argc, argv);
  const int n = argc > 2 ? argumentos.Bloques : 300;
  try {
    TAplicacionInstalada i;
    i.raiz.CopiarInstalacion();
    if (argumentos.MotorBD() == mbFirebird) {
      PrepararFirebirdPruebas();
      i.raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    TSociedadesPrueba soc(i.raiz, argumentos.MotorBD());
    QElapsedTimer t;
    t.start();
    Empresas(soc, argumentos.MotorBD() == mbLocal, n);
    std::printf("%s: %d empresas de sociedades, %d declaraciones de %d casillas, creadas en %.1f s\n",
                qPrintable(argumentos.Motor), n, n / 2, kCasillas, Segundos(t));
    i.AbrirAplicacion();
    if (!i.a) return 1;
    i.a->Moneda = MoEuros;
    TEmpresaAdjunta enlace(*i.a, i.a->TipoBD, QStringLiteral("DEVADA"), QString(), QStringLiteral("SOC1"),
                           {1, 30});
    if (!enlace.Abierta()) throw ErrorPrograma(QStringLiteral("Sin enlace con la base de sociedades"));
    TAccesoFichero acceso;
    AccesoFichero(14030, acceso);
    TConexionBD* conexion = acceso.ConexionSentencias();

    // The run as the screen makes it, option 1.
    QTemporaryDir carpeta;
    TInforme informe;
    informe.Fichero = 14001;
    informe.Cabecera = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}2"), QStringLiteral("{1}1{4}NOM{5}Empresa{7}70{9}1"),
                        QStringLiteral("{1}1{4}VIA{5}Grabada{7}500{9}1"), QStringLiteral("{1}1{4}CAP{5}Cuota{7}600{9}14"),
                        QStringLiteral("{1}1{4}VALNOM{5}Líquido{7}750{9}14")};
    QHash<int, TDeclaracionResumen> declaraciones;
    TDeclaracionResumen linea;
    informe.OnChequeoLinea = [&](bool& SiImprime) {
      linea = declaraciones.value(informe.CampoInforme(QStringLiteral("COD")).toInt());
      SiImprime = ImprimeDeclaracionResumen(1, linea);
    };
    informe.OnListaLinea = [&](QObject* Sender, QString& Valor) {
      const int columna = EtiquetaEmisor(Sender);
      if (columna >= 3) Valor = ColumnaDeclaracionResumen(columna, linea);
    };
    const int antes = conexion ? conexion->SentenciasEjecutadas : 0;
    t.restart();
    declaraciones = LeerDeclaracionesResumen(2014);
    informe.Inicializar();
    informe.Titulo = QStringLiteral("Resumen de declaraciones Modelo 200. Ejercicio 2014");
    informe.RutaPDF = carpeta.filePath(QStringLiteral("RESUMEN.PDF"));
    const bool hecho = informe.Listar(26, QStringLiteral("COD"));
    const double programa = Segundos(t);
    const int sentencias = conexion ? conexion->SentenciasEjecutadas - antes : -1;

    t.restart();
    int filas = 0;
    for (const QString& sql : {QStringLiteral("SELECT COD, ANO, DAT, NOMCAS, TEX FROM %1 WHERE ANO = 2014 "
                                              "ORDER BY COD, ANO, DAT")
                                   .arg(soc.Tabla(30)),
                               QStringLiteral("SELECT COD, NOM FROM %1 ORDER BY COD").arg(soc.Tabla(1))})
      filas += soc.Conexion()->Ejecutar(sql).Filas.size();
    const double suelo = Segundos(t);
    LineaBanco("Resumen de declaraciones (PDF)", programa, suelo, filas,
               QStringLiteral("%1 sentencias%2").arg(sentencias).arg(hecho ? QString() : QStringLiteral(", sin PDF")));
  } catch (const ErrorPrograma& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Mensaje()));
    return 1;
  }
  return 0;
}
