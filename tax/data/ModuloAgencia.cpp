#include "tax/data/ModuloAgencia.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "common/CodigosPagina.h"
#include "common/FicheroAgencia.h"
#include "common/ProgramasExternos.h"
#include "platform/win/Rutas.h"

namespace {

struct TRemapeo {
  int Modelo;
  int Ejercicio;
  int PeriodoDesde;
  int PeriodoHasta;
  int AnoCarpeta;
};

// The agency's modules of some periods carry another year in their names.
constexpr TRemapeo kRemapeos[] = {
    {111, 2008, 3, 99, 2038}, {115, 2008, 3, 99, 2038}, {123, 2008, 3, 99, 2038},
    {111, 2011, 0, 99, 2031}, {130, 2008, 2, 2, 2028},  {130, 2008, 3, 4, 2038},
    {130, 2009, 0, 99, 2029}, {130, 2010, 0, 99, 2030}, {202, 2008, 3, 3, 2038},
    {202, 2010, 0, 99, 2030}, {349, 2011, 0, 99, 2031},
};

QString raizInstalacion() {
  TAplicacion* aplicacion = ObtenerAplicacion();
  if (aplicacion) return RutaPlataforma(aplicacion->DiscoPrograma + aplicacion->RutaRaiz);
  return RaizInstalacion();
}

QString buscar(const QString& Relativa) { return BuscarSinMayusculas(raizInstalacion(), Relativa); }

void discoYRuta(QString& disco, QString& ruta) {
  if (TAplicacion* aplicacion = ObtenerAplicacion()) {
    disco = aplicacion->DiscoPrograma;
    ruta = aplicacion->RutaRaiz;
  } else {
    DividirRaiz(RaizInstalacion(), disco, ruta);
  }
}

TValoresConfigurados valoresConfigurados() {
  QString disco;
  QString ruta;
  discoYRuta(disco, ruta);
  return LeerValoresConfigurados(disco, ruta);
}

QString valorConfigurado(const QString& Clave) {
  QString disco;
  QString ruta;
  discoYRuta(disco, ruta);
  return LeerValorConfigurado(disco, ruta, Clave);
}

void borrar(const QString& Fichero) {
  if (!Fichero.isEmpty() && QFileInfo::exists(Fichero)) QFile::remove(Fichero);
}

// Attends the window system while the module works.
void atenderEventos() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QThread::msleep(10);
}

QStringList leerLineas(const QString& Fichero) {
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString texto = DecodificarTexto(f.readAll(), TCodigoPagina::Windows1252);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lineas = texto.split(QLatin1Char('\n'));
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

}  // namespace

int AnoCarpetaModulo(int Modelo, int Ejercicio, int Periodo) {
  for (const TRemapeo& r : kRemapeos)
    if (r.Modelo == Modelo && r.Ejercicio == Ejercicio && Periodo >= r.PeriodoDesde && Periodo <= r.PeriodoHasta)
      return r.AnoCarpeta;
  return Ejercicio;
}

QString CarpetaModuloImpresion(int AnoCarpeta) {
  const QString ruta = buscar(QStringLiteral("ZIDUDU/MIPF%1").arg(AnoCarpeta));
  return QFileInfo(ruta).isDir() ? ruta : QString();
}

QString MarcadorModuloImpresion(int AnoCarpeta) {
  const QString carpeta = CarpetaModuloImpresion(AnoCarpeta);
  if (carpeta.isEmpty()) return QString();
  const QString marcador = BuscarSinMayusculas(carpeta, QStringLiteral("MIPF%1.TXT").arg(AnoCarpeta));
  return QFileInfo(marcador).isFile() ? marcador : QString();
}

QString CarpetaGenerador(const QString& Modelo, int AnoCarpeta) {
  const QString ruta = buscar(QStringLiteral("ZIDUDU/") + Modelo + QString::number(AnoCarpeta));
  return QFileInfo(ruta).isDir() ? ruta : QString();
}

QString LoteGenerador(const QString& Modelo, int AnoCarpeta) {
  const QString carpeta = CarpetaGenerador(Modelo, AnoCarpeta);
  if (carpeta.isEmpty()) return QString();
  const QString lote = BuscarSinMayusculas(carpeta, Modelo + QString::number(AnoCarpeta) + QStringLiteral(".BAT"));
  return QFileInfo(lote).isFile() ? lote : QString();
}

QString FicheroTrabajo(const QString& Nombre) {
  const QString carpeta = CarpetaTrabajoLocal();
  if (carpeta.isEmpty() || !EsNombreFicheroPlano(Nombre)) return QString();
  return QDir(carpeta).filePath(Nombre);
}

QString OrdenModuloAgencia(TModuloAgencia Modulo, int AnoCarpeta) {
  const QString clave = Modulo == TModuloAgencia::ModuloImpresion ? QStringLiteral("MODULOIMPRESIONAEAT")
                                                                  : QStringLiteral("GENERADORAEAT");
  const QString delAno = valorConfigurado(clave + QString::number(AnoCarpeta)).trimmed();
  if (!delAno.isEmpty()) return delAno;
  const TValoresConfigurados valores = valoresConfigurados();
  return (Modulo == TModuloAgencia::ModuloImpresion ? valores.OrdenModuloImpresionAEAT : valores.OrdenGeneradorAEAT)
      .trimmed();
}

int EsperaMaximaModuloMs() { return valoresConfigurados().EsperaMaximaAEAT * 1000; }

QStringList ArgumentosModulo(const TEjecucionModulo& Ejecucion) {
  QStringList argumentos;
  if (Ejecucion.CarpetaPrimero) argumentos << Ejecucion.Carpeta;
  return argumentos + Ejecucion.Argumentos;
}

TResultadoModulo EjecutarModuloAgencia(const TEjecucionModulo& Ejecucion, const QString& Orden, int LimiteMs) {
  TResultadoModulo resultado;
  const QStringList orden =
      ArgumentosDeOrden(Orden, {QStringLiteral("carpeta"), QStringLiteral("modelo"), QStringLiteral("anio"),
                                QStringLiteral("programa")},
                        {Ejecucion.Carpeta, Ejecucion.Modelo, QString::number(Ejecucion.AnoCarpeta), Ejecucion.Programa});
  if (orden.isEmpty() || orden.first().isEmpty() || Ejecucion.Carpeta.isEmpty()) {
    resultado.Errores << (Ejecucion.Modulo == TModuloAgencia::Generador
                              ? QString::fromUtf8(kSinModuloModelo) + Ejecucion.Modelo
                              : QString::fromUtf8(kSinFicherosAuxiliares));
    return resultado;
  }
  // What an earlier run left must not pass for this run's result.
  borrar(Ejecucion.FicheroErrores);
  borrar(Ejecucion.FicheroPdf);

  const QStringList argumentos = orden.mid(1) + ArgumentosModulo(Ejecucion);
  const int limite = qMax(LimiteMs, 1);
  {
    TVentanaProceso ventana(QStringLiteral("Generando el modelo ") + Ejecucion.Modelo, false);
    QElapsedTimer reloj;
    reloj.start();
    const int codigo = EjecutarProgramaExternoEnCarpeta(orden.first(), argumentos, Ejecucion.Carpeta, limite);
    if (codigo == -1) {
      resultado.Errores << QString::fromUtf8(reloj.elapsed() >= limite ? kModuloFueraDeTiempo : kModuloNoEjecutado);
      return resultado;
    }
    if (codigo != 0) resultado.Errores << QString::fromUtf8(kModuloCodigoSalida).arg(codigo);
    if (Ejecucion.EsperarBandera && resultado.Errores.isEmpty()) {
      const QDir carpeta(Ejecucion.Carpeta);
      while (QFileInfo::exists(carpeta.filePath(QStringLiteral("FLAG.TXT")))) {
        if (reloj.elapsed() >= limite) {
          resultado.Errores << QString::fromUtf8(kModuloFueraDeTiempo);
          break;
        }
        atenderEventos();
      }
    }
  }
  if (resultado.Errores.isEmpty() && Ejecucion.ExigirPdf && !QFileInfo(Ejecucion.FicheroPdf).isFile())
    resultado.Errores << QString::fromUtf8(kModuloSinPdf);
  if (!Ejecucion.FicheroErrores.isEmpty() && QFileInfo(Ejecucion.FicheroErrores).isFile()) {
    resultado.HayFicheroErrores = true;
    resultado.LineasErrores = leerLineas(Ejecucion.FicheroErrores);
  }
  return resultado;
}

TResultadoModulo EjecutarModuloAgencia(const TEjecucionModulo& Ejecucion) {
  return EjecutarModuloAgencia(Ejecucion, OrdenModuloAgencia(Ejecucion.Modulo, Ejecucion.AnoCarpeta),
                               EsperaMaximaModuloMs());
}

void ListadoModuloImpresion(const QString& Linea, const QString& Modelo, int Ejercicio, int AnoCarpeta,
                            bool HojaAdicional, int& NumeroErrores, TErroresModelo& Errores, bool& Listado) {
  Listado = false;
  const QString carpeta = CarpetaModuloImpresion(AnoCarpeta);
  const QString orden = OrdenModuloAgencia(TModuloAgencia::ModuloImpresion, AnoCarpeta);
  if (MarcadorModuloImpresion(AnoCarpeta).isEmpty() || orden.isEmpty()) {
    AnadirErrorModelo(NumeroErrores, Errores, QString::fromUtf8(kSinFicherosAuxiliares));
    return;
  }
  const QString trabajo = CarpetaTrabajoLocal();
  if (trabajo.isEmpty() ||
      !EscribirFicheroAgencia(trabajo, QStringLiteral("MOD.TXT"), {Linea}, TCodigoPagina::Iso88591, false)) {
    if (trabajo.isEmpty()) MensajeAviso(QStringLiteral("Se ha producido un error en el acceso a la ruta"));
    return;
  }
  TEjecucionModulo ejecucion;
  ejecucion.Modulo = TModuloAgencia::ModuloImpresion;
  ejecucion.Modelo = Modelo;
  ejecucion.AnoCarpeta = AnoCarpeta;
  ejecucion.Carpeta = carpeta;
  ejecucion.EsperarBandera = false;
  ejecucion.FicheroErrores = FicheroTrabajo(QStringLiteral("E"));
  ejecucion.Argumentos << QStringLiteral("/E:") + FicheroTrabajo(QStringLiteral("MOD.TXT"))
                       << QStringLiteral("/R:") + ejecucion.FicheroErrores;
  if (Ejercicio <= 2012) {
    ejecucion.Programa = QStringLiteral("MIPF32");
  } else {
    ejecucion.Programa = QStringLiteral("MIPF%1.BAT").arg(AnoCarpeta);
    ejecucion.CarpetaPrimero = true;
    ejecucion.FicheroPdf = FicheroTrabajo(QStringLiteral("A.PDF"));
    ejecucion.ExigirPdf = true;
    ejecucion.Argumentos << QStringLiteral("/P:") + ejecucion.FicheroPdf;
  }
  if (HojaAdicional) ejecucion.Argumentos << QStringLiteral("/C:S");
  const TResultadoModulo resultado = EjecutarModuloAgencia(ejecucion, orden, EsperaMaximaModuloMs());
  for (const QString& e : resultado.Errores) AnadirErrorModelo(NumeroErrores, Errores, e);
  for (const QString& l : resultado.LineasErrores) AnadirErrorModulo(NumeroErrores, Errores, l);
  Listado = resultado.Errores.isEmpty() && !resultado.HayFicheroErrores;
}
