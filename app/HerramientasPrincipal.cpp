#include "app/HerramientasPrincipal.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "app/FormularioWebBrowser.h"
#include "app/FuncionesFTP.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "common/Mensajes.h"
#include "common/ProgramasExternos.h"
#include "common/ServiciosEscritorio.h"
#include "data/Configuracion.h"
#include "platform/report/ModeloInforme.h"
#include "platform/win/Rutas.h"

namespace {

const QString kNoDisponible = QStringLiteral("Opción no disponible");

}  // namespace

QString ValorServicio(const TAplicacion& a, const QString& Clave) {
  const QStringList lineas =
      LeerLineasFichero(RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\SERVICIOS.VZK")));
  for (const QString& l : lineas)
    if (ClaveLinea(l) == Clave) return ValorLinea(l).trimmed();
  return QString();
}

namespace {

QString Servicio(const TAplicacion& a, const QString& Clave) { return ValorServicio(a, Clave); }

// Downloads one file of "/Manuales" into the folder; a failed transfer
// leaves no partial file behind.
bool DescargarManual(const QString& Nombre, const QString& Carpeta) {
  const QString destino = Carpeta + QLatin1Char('/') + Nombre;
  IniciarTransferencia(1, QStringLiteral("/Manuales"), true, false, false);
  AnadirFicheroTransferencia(Nombre, destino);
  ResultadoTransferencia = EjecutarTransferencia();
  if (ResultadoTransferencia == 0 && QFileInfo::exists(destino)) return true;
  QFile::remove(destino);
  return false;
}

}  // namespace

TNombresManual NombresManual(const QString& RutaRaiz, const QString& AplicacionActiva, const QString& Version) {
  // The root folder's own name ("\\VZK" -> "VZK").
  QString raiz = RutaRaiz;
  while (raiz.endsWith(QLatin1Char('\\')) || raiz.endsWith(QLatin1Char('/'))) raiz.chop(1);
  raiz = raiz.mid(qMax(raiz.lastIndexOf(QLatin1Char('\\')), raiz.lastIndexOf(QLatin1Char('/'))) + 1);
  const QString base = raiz + AplicacionActiva.mid(3);
  return {base + Version.trimmed().left(2) + QStringLiteral(".pdf"), base + QStringLiteral(".pdf")};
}

QString DireccionNovedades(const TAplicacion& a) {
  QString sitio = Servicio(a, QStringLiteral("URLAREACLIENTESGORVANTI"));
  if (sitio.isEmpty()) return QString();
  if (!sitio.contains(QStringLiteral("://"))) sitio.prepend(QStringLiteral("https://"));
  if (!sitio.endsWith(QLatin1Char('/'))) sitio += QLatin1Char('/');
  return sitio + QStringLiteral("areap/novedades/default.html?prog=") + a.AplicacionActiva.mid(3) +
         (a.GorvantiVenta ? QStringLiteral("&ven=1") : QStringLiteral("&ven=0"));
}

bool MostrarManual(TAplicacion& a) {
  // The professional line shows its news page instead.
  if (a.Gorvanti) {
    TFormularioWebBrowser web;
    web.Pagina = DireccionNovedades(a);
    return web.Execute();
  }
  const QString programa = a.AplicacionReal.isEmpty() ? a.Aplicacion : a.AplicacionReal;
  const QString carpeta = RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QLatin1Char('\\') + programa);
  QString linea;
  LeerVersion(a.DiscoPrograma, a.RutaRaiz, a.AplicacionActiva, linea);
  const TNombresManual nombres = NombresManual(a.RutaRaiz, a.AplicacionActiva, linea.section(QLatin1Char(','), 1, 1));
  QString fichero = carpeta + QLatin1Char('/') + nombres.Versionado;
  if (!QFileInfo::exists(fichero)) {
    if (!a.IPDescargas.trimmed().isEmpty()) {
      // The versioned copy, else the plain one, which replaces the local.
      if (!DescargarManual(nombres.Versionado, carpeta)) {
        fichero = carpeta + QLatin1Char('/') + nombres.Simple;
        QFile::remove(fichero);
        if (!DescargarManual(nombres.Simple, carpeta)) return false;
      }
    } else {
      // No download server: an installed plain copy serves.
      fichero = carpeta + QLatin1Char('/') + nombres.Simple;
      if (!QFileInfo::exists(fichero)) {
        MensajeAviso(kNoDisponible);
        return false;
      }
    }
  }
  TDatosVisorPDF datos;
  InicializarDatosVisorPDF(datos);
  datos.FicheroPDF = fichero;
  datos.Acrobat = true;
  datos.TitVentana = QStringLiteral("Manual aplicacion");
  MostrarVisorPDF(datos);
  return true;
}

bool EjecutarCalculadora(TAplicacion& a) {
  const QStringList orden = ArgumentosDeOrden(Servicio(a, QStringLiteral("CALCULADORA")), {}, {});
  if (orden.isEmpty()) {
    MensajeAviso(kNoDisponible);
    return false;
  }
  return IniciarProgramaExterno(orden.first(), orden.mid(1));
}

QString DireccionPaginaWeb(const TAplicacion& a, TPaginaWeb Pagina) {
  QString clave;
  switch (Pagina) {
    case TPaginaWeb::SEPE:
      clave = QStringLiteral("WEBSEPE");
      break;
    case TPaginaWeb::SeguridadSocial:
      clave = QStringLiteral("WEBSEGURIDADSOCIAL");
      break;
    case TPaginaWeb::AEAT:
      clave = QStringLiteral("AEATINICIO");
      break;
    case TPaginaWeb::WebMarca:
      clave = a.Velt ? QStringLiteral("WEBVELT") : QStringLiteral("WEB");
      break;
    case TPaginaWeb::WebLinea:
      if (a.GorvantiVenta)
        clave = QStringLiteral("WEBGORVANTIVENTA");
      else if (a.Gorvanti)
        clave = QStringLiteral("WEBGORVANTI");
      else if (!a.Velt)
        clave = QStringLiteral("WEB");
      else if (a.VersionRemota)
        clave = QStringLiteral("WEBVELTSAAS");
      else
        clave = QStringLiteral("WEBVELT");
      break;
  }
  const QString d = Servicio(a, clave);
  if (d.isEmpty() || d.contains(QStringLiteral("://"))) return d;
  return QStringLiteral("https://") + d;
}

bool AbrirPaginaWeb(const TAplicacion& a, TPaginaWeb Pagina) {
  const QString d = DireccionPaginaWeb(a, Pagina);
  if (d.isEmpty()) {
    MensajeAviso(kNoDisponible);
    return false;
  }
  return AbrirDireccionEscritorio(d);
}

bool PaginaWebyTerminar(TAplicacion& a) {
  if (!AbrirPaginaWeb(a, TPaginaWeb::WebLinea)) return false;
  if ((a.ProgramaWeb >= 4 && a.ProgramaWeb <= 6) || a.VersionRemota) return false;
  a.ClickenVentanas(1004);
  return true;
}

bool ImprimirPantalla(const QImage& Pantalla) {
  if (Pantalla.isNull()) return false;
  const QString informe = QStringLiteral("ImpresionPantalla");
  ProcesarInformeRave(0, informe, QStringLiteral("Pagina1"));
  TProyectoInforme* proyecto = ProyectoRaveActual();
  TInformeDefinido* i = proyecto ? proyecto->Informe(informe) : nullptr;
  TPaginaInforme* pagina = i ? i->Pagina(QStringLiteral("Pagina1")) : nullptr;
  TElementoInforme* marco = pagina ? pagina->Elemento(QStringLiteral("Pantalla"), TTipoElemento::ImagenBMP) : nullptr;
  if (!marco) {
    // Selecting has already said which part is missing.
    if (pagina) MensajeAviso(QStringLiteral("Error al cargar el gráfico 'Pantalla'"));
    ReiniciarInformesRave();
    return false;
  }
  // The picture reaches the report as a file, like any other picture.
  QTemporaryDir carpeta;
  const QString fichero = carpeta.filePath(QStringLiteral("PANTALLA.BMP"));
  if (!carpeta.isValid() || !Pantalla.save(fichero, "BMP")) {
    MensajeAviso(QStringLiteral("No se puede imprimir la pantalla"));
    ReiniciarInformesRave();
    return false;
  }
  ProcesarInformeRave(2, QStringLiteral("Pantalla"), fichero);
  // In proportion, centred in the frame.
  const double escala = qMin(marco->Ancho / Pantalla.width(), marco->Alto / Pantalla.height());
  const double ancho = Pantalla.width() * escala, alto = Pantalla.height() * escala;
  marco->Izquierda += (marco->Ancho - ancho) / 2;
  marco->Arriba += (marco->Alto - alto) / 2;
  marco->Ancho = ancho;
  marco->Alto = alto;
  ProcesarInformeRave(4, informe, QStringLiteral("Pagina1"));
  return true;
}
