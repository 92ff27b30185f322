#include "listings/data/SalidasListado.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "data/Configuracion.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "listings/data/Informe.h"
#include "platform/report/SalidaBandas.h"
#include "platform/win/InformacionSistema.h"
#include "platform/win/Rutas.h"

namespace {
TPreviewListado& Preview() {
  static TPreviewListado p;
  return p;
}
TImpresoraListado& Impresora() {
  static TImpresoraListado i;
  return i;
}
// The listing's own spreadsheet writer unless another is installed.
TGeneradorExcel& Generador() {
  static TGeneradorExcel g = [](TInforme& Informe, const QString& Indice) { Informe.GenerarExcel(Indice); };
  return g;
}
TCorreoListado& Correo() {
  static TCorreoListado c;
  return c;
}
}  // namespace

void EstablecerPreviewListado(TPreviewListado P) { Preview() = std::move(P); }
void EstablecerImpresoraListado(TImpresoraListado I) { Impresora() = std::move(I); }
void EstablecerGeneradorExcel(TGeneradorExcel G) { Generador() = std::move(G); }
void EstablecerCorreoListado(TCorreoListado C) { Correo() = std::move(C); }

bool MostrarPreviewListado(const TDatosReport& Datos) {
  if (!Preview()) return false;
  Preview()(Datos);
  return true;
}

bool ImprimirListado(const TDatosReport& Datos, const QString& Nombre) {
  return Impresora() && Impresora()(Datos, Nombre);
}

bool ComprobarImpresoraListado() {
  const TAplicacion* a = ObtenerAplicacion();
  if (a && a->InformacionSistema && !a->InformacionSistema->Impresoras().isEmpty()) return true;
  MensajeAviso(QStringLiteral("No se ha podido imprimir el documento"),
               QStringLiteral("No hay ninguna impresora instalada"));
  return false;
}

bool HayGeneradorExcel() { return static_cast<bool>(Generador()); }

void GenerarExcelListado(TInforme& Informe, const QString& Indice) {
  if (Generador()) Generador()(Informe, Indice);
}

bool EnviarCorreoListado(const QString& Para, const QString& Asunto, const QString& Mensaje,
                         const QString& Adjunto) {
  if (Correo()) return Correo()(Para, Asunto, Mensaje, Adjunto);
  return EnviarCorreo(Para, Asunto, Mensaje, Adjunto);
}

QString TituloCortoListado(const QString& Titulo) { return NormalizarTexto(Titulo, 10, 20).trimmed(); }

QString FicheroPdfListado(const QString& Titulo, bool Version2015, const QString& Final) {
  TAplicacion* a = ObtenerAplicacion();
  const QString corto = TituloCortoListado(Titulo) + Final;
  if (Version2015) return RutaPlataforma((a ? a->RutaTemporalesC : QString()) + corto);
  return RutaPlataforma((a ? a->RutaTemporales : QString()) + QLatin1Char('\\') + corto);
}

bool EscribirPdfListado(const QList<TPaginaBandas>& Paginas, const QString& Fichero) {
  const QFileInfo info(Fichero);
  if (Fichero.isEmpty() || info.isDir()) return false;
  // The pages are drawn whole first; the file then goes through the safe
  // rewrite, which replaces the old PDF only once every byte is on the
  // disk. A link in its place is not followed: the PDF takes its name.
  QByteArray datos;
  {
    QBuffer dispositivo(&datos);
    if (!dispositivo.open(QIODevice::WriteOnly)) return false;
    QPdfWriter pdf(&dispositivo);
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("DUVURO"));
    if (!DibujarPaginasBandas(pdf, Paginas)) return false;
  }
  if (info.isSymLink() && !QFile::remove(Fichero)) return false;
  return EscribirBytesFichero(Fichero, datos, false);
}
