#include "tax/data/DeclaracionesInformativas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "common/CodigosPagina.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/FicheroAgencia.h"
#include "common/Mensajes.h"
#include "platform/win/Rutas.h"

namespace {

QByteArray bytesLineas(const QStringList& Lineas) {
  QByteArray bytes;
  for (const QString& l : Lineas) bytes += CodificarTexto(l, TCodigoPagina::Iso88591) + "\r\n";
  return bytes;
}

QString ultimoNombreRaiz() {
  TAplicacion* aplicacion = ObtenerAplicacion();
  QString ruta = aplicacion ? aplicacion->RutaRaiz : QString();
  if (ruta.isEmpty()) {
    QString disco;
    DividirRaiz(RaizInstalacion(), disco, ruta);
  }
  ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return ruta.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
}

}  // namespace

int PosicionErrorInformativa(int& NumeroErrores, int Capacidad) {
  if (NumeroErrores < Capacidad) ++NumeroErrores;
  return NumeroErrores;
}

int PosicionErrorLimitada(int& NumeroErrores, int Limite) {
  if (NumeroErrores >= Limite) return 0;
  return ++NumeroErrores;
}

bool TFicheroColeccion::Abrir(const QString& Nombre) {
  Cerrar();
  fallido = false;
  const QString carpeta = CarpetaTrabajoLocal();
  ruta = carpeta.isEmpty() || !EsNombreFicheroPlano(Nombre) ? QString() : QDir(carpeta).filePath(Nombre);
  auto f = std::make_shared<QFile>(ruta);
  if (ruta.isEmpty() || !f->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    fallido = true;
    MensajeAviso(QStringLiteral("Se ha producido un error en el acceso a la ruta"));
    return false;
  }
  fichero = std::move(f);
  return true;
}

bool TFicheroColeccion::Abierto() const { return fichero && fichero->isOpen(); }

void TFicheroColeccion::Anadir(const QString& Linea) {
  if (!Abierto()) throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + ruta);
  const QByteArray bytes = CodificarTexto(Linea, TCodigoPagina::Iso88591) + "\r\n";
  if (fichero->write(bytes) != bytes.size()) throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + ruta);
}

void TFicheroColeccion::Cerrar() {
  if (!fichero) return;
  const bool bien = !fichero->isOpen() || fichero->flush();
  fichero->close();
  fichero.reset();
  if (!bien) throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + ruta);
}

QStringList TFicheroColeccion::Lineas() const {
  QFile f(ruta);
  if (ruta.isEmpty() || !f.open(QIODevice::ReadOnly))
    throw ErrorFichero(QStringLiteral("No se puede leer el fichero ") + ruta);
  QStringList lineas = DecodificarTexto(f.readAll(), TCodigoPagina::Iso88591).split(QStringLiteral("\r\n"));
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
  return lineas;
}

void TFicheroColeccion::Borrar() {
  if (!ruta.isEmpty()) QFile::remove(ruta);
}

void GrabarFicheroInformativa(const QString& Carpeta, const QString& Nombre, const QStringList& Lineas,
                              bool Anadir) {
  QByteArray bytes;
  const QString ruta = QDir(RutaPlataforma(Carpeta)).filePath(Nombre);
  if (Anadir && EsNombreFicheroPlano(Nombre) && QFileInfo(ruta).isFile()) {
    QFile anterior(ruta);
    if (!anterior.open(QIODevice::ReadOnly)) throw ErrorFichero(QStringLiteral("No se puede leer el fichero ") + ruta);
    bytes = anterior.readAll();
  }
  bytes += bytesLineas(Lineas);
  if (!GrabarBytesFicheroAgencia(Carpeta, Nombre, bytes))
    throw ErrorFichero(QStringLiteral("No se puede grabar el fichero ") + ruta);
}

QString CarpetaLocalInformativa(bool Internet) {
  const QString trabajo = CarpetaTrabajoLocal();
  if (trabajo.isEmpty() || Internet || ultimoNombreRaiz() != QLatin1String("GORVANTI")) return trabajo;
  if (TAplicacion* aplicacion = ObtenerAplicacion())
    CrearCarpeta(RutaPlataforma(aplicacion->DiscoPrograma + QStringLiteral("\\GORV")));
  const QString gorv = QDir(trabajo).filePath(QStringLiteral("GORV"));
  return CrearCarpeta(gorv) ? gorv : QString();
}

QString CarpetaLocalGeneracion(bool Internet) {
  const QString local = CarpetaLocalInformativa(Internet);
  if (local.isEmpty()) throw ErrorFichero(QStringLiteral("No se puede crear la carpeta de trabajo local"));
  return local;
}

bool GrabarPortadaInformativa(const QString& Carpeta, const QString& Nombre, const QString& Linea) {
  try {
    GrabarFicheroInformativa(Carpeta, Nombre, {Linea});
  } catch (const ErrorFichero&) {
    MensajeAviso(QStringLiteral("Se ha producido un error en el acceso al soporte"));
    return false;
  }
  return true;
}

bool GrabarFinalInformativa(TFicheroColeccion& Fichero, const QString& Tipo1, int NumeroRechazos,
                            const QString& Carpeta, const QString& Nombre) {
  const QStringList lineas = QStringList{Tipo1} + Fichero.Lineas();
  Fichero.Borrar();
  if (NumeroRechazos > 0) return false;
  GrabarFicheroInformativa(Carpeta, Nombre, lineas);
  return true;
}

TEntregaGenerador EntregaInformativa(const QString& Modelo, int AnoCarpeta, const QString& Fichero, bool Internet,
                                     const QString& Local) {
  TEntregaGenerador e;
  e.Modelo = Modelo;
  e.AnoCarpeta = AnoCarpeta;
  e.Fichero = Fichero;
  e.Internet = Internet;
  e.FicheroErrores = QDir(Local).filePath(QStringLiteral("E"));
  return e;
}

TResultadoModulo EntregarAlGenerador(const TEntregaGenerador& Entrega) {
  TEjecucionModulo e;
  e.Modulo = TModuloAgencia::Generador;
  e.Modelo = Entrega.Modelo;
  e.AnoCarpeta = Entrega.AnoCarpeta;
  e.Carpeta = CarpetaGenerador(Entrega.Modelo, Entrega.AnoCarpeta);
  e.Programa = Entrega.Modelo + QString::number(Entrega.AnoCarpeta) + QStringLiteral(".BAT");
  e.FicheroErrores = Entrega.FicheroErrores;
  e.Argumentos << QStringLiteral("/E:") + Entrega.Fichero;
  if (Entrega.Internet) e.Argumentos << QStringLiteral("/V:S");
  e.Argumentos << QStringLiteral("/R:") + Entrega.FicheroErrores;
  if (!Entrega.Internet) {
    e.FicheroPdf = Entrega.FicheroPdf;
    e.Argumentos << QStringLiteral("/P:") + Entrega.FicheroPdf;
    if (Entrega.HojaAdicional) e.Argumentos << QStringLiteral("/C:S");
    e.Argumentos << QStringLiteral("/A:") + Entrega.Portada;
  }
  if (LoteGenerador(Entrega.Modelo, Entrega.AnoCarpeta).isEmpty()) e.Carpeta.clear();
  return EjecutarModuloAgencia(e);
}

double SumarCentimos(double Total, double Importe) {
  const double suma = Redondear(2, Total + Importe);
  return suma == 0.0 ? 0.0 : suma;
}
