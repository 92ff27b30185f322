/*
 * Finds the help PDF of a screen and opens it in the viewer. GenerarAyudaPantalla drives the work:
 * DocumentoAyuda turns program and screen into a file name and remote folder through a fixed
 * table, Buscar looks for that name on disk, and a transfer runs when it is absent and a server is
 * set. The transfer's result stays in the shared ResultadoTransferencia, and MensajeDescargaAyuda
 * turns it into the text shown.
 */
#include "app/AyudaPantalla.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include "app/Aplicacion.h"
#include "app/FuncionesFTP.h"
#include "app/VisorPDF.h"
#include "common/Mensajes.h"
#include "platform/win/Rutas.h"

namespace {

using TTabla = QHash<QString, int>;

TTabla Tabla(std::initializer_list<std::pair<const char*, int>> Filas) {
  TTabla t;
  for (const auto& [pantalla, modelo] : Filas) t.insert(QString::fromLatin1(pantalla), modelo);
  return t;
}

// Built once, on the first call. Screen keys must be in upper case, because ModeloAyuda
// upper-cases the screen before the lookup; the program code is matched as given.
const QHash<QString, TTabla>& Modelos() {
  static const QHash<QString, TTabla> m = {
      {QStringLiteral("DUVURO"),
       Tabla({{"F52", 347}, {"F53", 340}, {"F75", 123}, {"F98", 180}, {"F116", 115}, {"F125", 193},
              {"F134", 390}, {"F135", 390}, {"F136", 390}, {"F138", 390}, {"F140", 390}, {"F144", 349},
              {"F145", 130}, {"F148", 111}, {"F155", 202}, {"F263", 190}, {"F270", 303}})},
      {QStringLiteral("DUVUVU"), Tabla({{"F09", 111}, {"F99", 296}, {"F119", 216}, {"F133", 190}, {"F263", 715}})},
      {QStringLiteral("VZKEST"),
       Tabla({{"F32", 180}, {"F40", 184}, {"F41", 111}, {"F42", 115}, {"F43", 130}, {"F45", 131},
              {"F52", 347}, {"F53", 340}, {"F63", 190}, {"F134", 390}, {"F135", 390}, {"F136", 390},
              {"F138", 390}, {"F139", 390}, {"F144", 349}, {"F270", 303}})},
      {QStringLiteral("VZKIMP"),
       Tabla({{"F03", 190}, {"F05", 115}, {"F06", 180}, {"F10", 308}, {"F13", 202}, {"F14", 130},
              {"F15", 131}, {"F18", 309}, {"F21", 111}, {"F27", 123}, {"F30", 184}, {"F41", 216},
              {"F52", 347}, {"F71", 202}, {"F125", 193}, {"F134", 390}, {"F135", 390}, {"F136", 390},
              {"F138", 390}, {"F139", 390}, {"F144", 349}, {"F151", 202}, {"F152", 202}, {"F270", 303}})}};
  return m;
}

// The file of that name in the folder, whatever its case; empty if none.
QString Buscar(const QString& Carpeta, const QString& Nombre) {
  // Returns the name as spelled on disk, so "modelo347.PDF" serves for "MODELO347.pdf" even where
  // the file system tells case apart.
  for (const QString& n : QDir(Carpeta).entryList(QDir::Files))
    if (n.compare(Nombre, Qt::CaseInsensitive) == 0) return Carpeta + QLatin1Char('/') + n;
  return {};
}

}  // namespace

int ModeloAyuda(const QString& Aplicacion, const QString& Pantalla) {
  // An unknown program gives an empty table and an unknown screen the default, so both end in 0.
  return Modelos().value(Aplicacion).value(Pantalla.toUpper(), 0);
}

TDocumentoAyuda DocumentoAyuda(const QString& Aplicacion, const QString& Pantalla, bool Velt) {
  const QString pantalla = Pantalla.toUpper();
  const int modelo = ModeloAyuda(Aplicacion, pantalla);
  // DUVURO with "f52" has model 347 and gives "MODELO347.pdf" in the common folder; VZKIMP with
  // "F07" has none and, without Velt, gives "VZKF07.PDF" in "/AYUDAPROGRAMAS/VZKIMP".
  if (modelo != 0)
    return {QStringLiteral("MODELO") + QString::number(modelo) + QStringLiteral(".pdf"),
            QStringLiteral("/AYUDAPROGRAMAS")};
  return {(Velt ? QStringLiteral("VELT") : QStringLiteral("VZK")) + pantalla + QStringLiteral(".PDF"),
          QStringLiteral("/AYUDAPROGRAMAS/") + Aplicacion};
}

QString MensajeDescargaAyuda(int Resultado) {
  // Results from 3 to 1000 give no text, and GenerarAyudaPantalla then ends silently.
  if (Resultado == 1 || Resultado == 2) return QStringLiteral("Error de conexión con el servidor");
  if (Resultado > 1000) return QStringLiteral("Se ha producido un error en la descarga del fichero de ayuda");
  return {};
}

void GenerarAyudaPantalla(const QString& Formulario) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const TDocumentoAyuda d = DocumentoAyuda(a->Aplicacion, Formulario, a->Velt);
  const QString carpeta =
      RutaPlataforma(a->DiscoPrograma + a->RutaRaiz + QLatin1Char('\\') + a->Aplicacion + QStringLiteral("\\AYUDA"));
  CrearCarpeta(carpeta);
  QString documento = Buscar(carpeta, d.Nombre);
  // The installed document serves; the download server is asked only for
  // one that is missing, and only when one is configured.
  if (documento.isEmpty() && !a->IPDescargas.trimmed().isEmpty()) {
    // The final name appears only after a transfer that returned 0, so a later Buscar does not
    // take a half-written file for the document.
    const QString temporal = carpeta + QStringLiteral("/T") + d.Nombre;
    IniciarTransferencia(1, d.CarpetaRemota, false, false, false);
    AnadirFicheroTransferencia(d.Nombre, temporal);
    ResultadoTransferencia = EjecutarTransferencia();
    if (ResultadoTransferencia == 0) {
      documento = carpeta + QLatin1Char('/') + d.Nombre;
      // QFile::rename does not overwrite. A failed rename empties the path, which leads to the
      // error message below instead of the viewer.
      if (!QFile::rename(temporal, documento)) documento.clear();
    } else {
      const QString mensaje = MensajeDescargaAyuda(ResultadoTransferencia);
      if (!mensaje.isEmpty()) MensajeAviso(mensaje);
      return;
    }
  }
  if (documento.isEmpty()) {
    MensajeAviso(QStringLiteral("Error al abrir la ayuda"), QStringLiteral("Intentelo de nuevo"));
    return;
  }
  TDatosVisorPDF datos;
  InicializarDatosVisorPDF(datos);
  datos.FicheroPDF = documento;
  MostrarVisorPDF(datos);
}
