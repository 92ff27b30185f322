// Screen 6, the documents of an entry: the page "Documentos", where files
// are attached to the entry and kept in the company's documents folder
// under names made of the entry's keys, and the scanned-document panel,
// which shows the entry's scan (or any file loaded in its place) and keeps
// it in the company's document store; both are stored or removed when the
// entry is saved or deleted.

#include <QPointer>
#include <QRegularExpression>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Mensajes.h"
#include "controls/VisorDocumento.h"
#include "data/TransaccionAsiento.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/entries/P06.h"

namespace {

constexpr int kAnchoSinPanel = 866;

QString BaseDatos() {
  TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

// A period or series code that may become part of a file name: letters,
// digits and "-" only (empty while not typed yet).
bool CodigoDeNombre(const QString& Codigo) {
  static const QRegularExpression patron(QStringLiteral("^[A-Za-z0-9-]*$"));
  return patron.match(Codigo).hasMatch();
}

}  // namespace

// ---- Layout ----

void TF06::CrearPaginaDocumentos(QWidget* d) {
  // The entry's documents are named by its keys; removing one is for a
  // stored entry.
  Documentos.Crear(
      this, d, 6, QStringLiteral("Documentos06"), [this] { return RutaDocumentos; }, [this] { return PrefijoDocumentos(); },
      [this] { return Barra1->Insertar; });
}

void TF06::CrearPanelDocumento() {
  // Scanned from screen 6 in the scanning window of kind 3; a file loaded
  // or the document cleared by hand is no longer the digitisation's.
  Adjunto.Montar(this, PanelFactura, Barra7, QStringLiteral("Insertar Nuevo Registro"), 6, 3, [this] {
    const QString periodo = Ejercicio->Text().trimmed();
    return TNombresAdjunto{.Destino = NombreGuardadoAsiento(),
                           .Carpeta = periodo + QLatin1Char('\\'),
                           .GesDoc = NombreGestionAsiento(),
                           .Temporal = NombreTemporalAsiento(),
                           .Titulo = QStringLiteral("Documento Asiento Nº ") + periodo + QLatin1Char('.') +
                                     Serie->Text().trimmed() + QLatin1Char('.') + QString::number(Documento->Ve())};
  });
  Adjunto.OnSustituido = [this] { VieneDigitalizacion = false; };
  // A scan held for a new entry follows a change of series.
  Serie->OnSalidaconCambio = [this](QObject*) {
    if (VieneDigitalizacion && !Adjunto.Fichero.FicDocumentoTemporal.isEmpty()) RenombrarDocumentoPendiente();
  };
  if (Alto > 0) Adjunto.Visor->EstablecerTamano(Alto, Ancho);
  Adjunto.Vaciar();
}

// ---- Names ----

QString TF06::PrefijoDocumentos() const {
  const QString periodo = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  if (periodo.isEmpty() || serie.isEmpty() || Documento->Ve() <= 0 || !CodigoDeNombre(periodo) ||
      !CodigoDeNombre(serie))
    return {};
  return QStringList{BaseDatos(), periodo, serie, QString::number(Documento->Ve())}.join(QLatin1Char('_')) +
         QLatin1Char('_');
}

namespace {
// Period, series and number of the key on screen joined by "_"; empty
// when a code could lead the name out of its folder.
QString ClaveNombre(const QString& Periodo, const QString& Serie, int Numero) {
  if (!CodigoDeNombre(Periodo) || !CodigoDeNombre(Serie)) return {};
  return Periodo + QLatin1Char('_') + Serie + QLatin1Char('_') + QString::number(Numero);
}
}  // namespace

QString TF06::NombreGuardadoAsiento() const {
  const QString c = ClaveNombre(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  return c.isEmpty() ? c : BaseDatos() + QStringLiteral("_F") + c;
}

QString TF06::NombreTemporalAsiento() const {
  const QString c = ClaveNombre(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  return c.isEmpty() ? c : BaseDatos() + QStringLiteral("_A") + c;
}

QString TF06::NombreGestionAsiento() const {
  const QString c = ClaveNombre(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  if (c.isEmpty()) return c;
  const int tipo = Tipo->Ve();
  const QString clase = tipo == 1   ? QStringLiteral("_CON_201_EXPEDIDA_")
                        : tipo == 2 ? QStringLiteral("_CON_202_RECIBIDA_")
                                    : QStringLiteral("_CON_203_ASIENTO_");
  return BaseDatos() + clase + c;
}

QString TF06::NombreTesoreriaAsiento() const {
  const QString periodo = Ejercicio->Text().trimmed();
  if (!CodigoDeNombre(periodo)) return {};
  return BaseDatos() + QStringLiteral("_CON_204_TESORERIA_") + periodo + QStringLiteral("_0_") +
         QString::number(CodigoTesoreria->Ve());
}

// ---- The scanned document ----

void TF06::LeerDocumentoAsiento() {
  Adjunto.Vaciar();
  InicializarFicheroGD(Adjunto.Fichero);
  const QString guardado = NombreGuardadoAsiento();
  if (guardado.isEmpty()) return;
  const QString periodo = Ejercicio->Text().trimmed();
  const int r = Adjunto.Leer(guardado, periodo + QLatin1Char('\\'), NombreGestionAsiento(), NombreTemporalAsiento());
  if (r == 2) MensajeAviso(QStringLiteral("Error al cargar el documento"));
  // Nothing stored for the entry: nothing to replace or delete later.
  if (r != 1) return;
  TFIcheroGD& FicDocumento = Adjunto.Fichero;
  // An entry of treasury input shows the treasury document's scan; it stays
  // the treasury document's, so the entry keeps no origin name.
  if (TipoIntroduccion->Ve() == 2 && CodigoTesoreria->Ve() != 0) {
    FicDocumento.FicheroOrigen = NombreTesoreriaAsiento();
    FicDocumento.CarpetaOrigen = periodo + QLatin1Char('\\');
    FicDocumento.CarpetaDestino.clear();
    FicDocumento.FicDocumentoTemporal = NombreTemporalAsiento();
    const int t = LeerFicheroGD(FicDocumento);
    if (t == 0)
      Adjunto.Mostrar();
    else if (t == 2)
      MensajeAviso(QStringLiteral("Error al cargar el documento"));
    FicDocumento.FicheroOrigen.clear();
    FicDocumento.ExtensionOrigen.clear();
    FicDocumento.ExtensionOrigenGesDoc.clear();
  }
}

bool TF06::RenombrarDocumentoPendiente() {
  TFIcheroGD& FicDocumento = Adjunto.Fichero;
  const QString extension =
      FicDocumento.ExtensionDestino.isEmpty() ? QStringLiteral(".PDF") : FicDocumento.ExtensionDestino;
  const QString nuevo = NombreTemporalAsiento();
  const QString actual = FicDocumento.FicDocumentoTemporal;
  if (nuevo.isEmpty() || !RenombrarTemporalDocumento(actual, nuevo + extension)) {
    MensajeAviso(QStringLiteral("Se ha producido un error en la carga del documento"));
    Adjunto.Vaciar();
    return false;
  }
  FicDocumento.FicDocumentoTemporal = nuevo + extension;
  FicDocumento.FicheroDestino = NombreGuardadoAsiento();
  FicDocumento.ExtensionDestino = extension;
  FicDocumento.CarpetaDestino = Ejercicio->Text().trimmed() + QLatin1Char('\\');
  Adjunto.Mostrar();
  return true;
}

void TF06::CargarImagenEscaneada() { Adjunto.CargarEscaneado(); }

// ---- The screen's cycle ----

void TF06::ActivarPanelDocumento() {
  Adjunto.Vaciar();
  if (!ParametrosGD) return;
  Serie->Foco();
  if (DatosPrincipal().VieneDigitalizacion) {
    VieneDigitalizacion = true;
    CargarImagenEscaneada();
    return;
  }
  Adjunto.ComprobarAlmacen(ParametrosGD, PanelFactura, kAnchoSinPanel);
}

void TF06::DocumentosDespuesdeLeer() {
  Documentos.Vaciar();
  if (Barra1->Insertar) {
    // A scan held for the new entry takes its key's name.
    if (VieneDigitalizacion && !Adjunto.Fichero.FicDocumentoTemporal.isEmpty()) {
      RenombrarDocumentoPendiente();
      return;
    }
    VieneDigitalizacion = false;
    InicializarFicheroGD(Adjunto.Fichero);
    Adjunto.Vaciar();
    return;
  }
  VieneDigitalizacion = false;
  if (ParametrosGD)
    LeerDocumentoAsiento();
  else
    InicializarFicheroGD(Adjunto.Fichero);
}

void TF06::DocumentosNuevo() {
  Documentos.Vaciar();
  if (VieneDigitalizacion) return;
  InicializarFicheroGD(Adjunto.Fichero);
  Adjunto.Vaciar();
}

void TF06::GrabarDocumentoAsiento() {
  if (ParametrosGD) Adjunto.Grabar(Barra1->Fichero());
}

void TF06::GrabarDocumentos() {
  // Every file step waits for the entry's commit, so a save that fails
  // leaves the folders as they were. 2. The scan; 3. opened from
  // digitisation, the window closes after.
  GrabarDocumentoAsiento();
  // Once committed the screen holds no scan to store; a save rolled back
  // keeps it, so that the next save stores it.
  QPointer<TF06> yo(this);
  TrasGrabacionFichero(Barra1->Fichero(), {[yo] {
                                             if (!yo) return true;
                                             if (yo->VieneDigitalizacion) yo->SICerrarVentana = true;
                                             InicializarFicheroGD(yo->Adjunto.Fichero);
                                             yo->VieneDigitalizacion = false;
                                             return true;
                                           },
                                           QString()});
  // 4. The attached documents: new ones copied in under the entry's names,
  // removed ones deleted.
  Documentos.Grabar(Barra1->Fichero());
}

void TF06::BorrarDocumentoAsiento() {
  const int fichero = Barra1->Fichero();
  Adjunto.Borrar(fichero, ParametrosGD);
  QPointer<TF06> yo(this);
  TrasGrabacionFichero(fichero, {[yo] {
                                   if (yo) yo->VieneDigitalizacion = false;
                                   return true;
                                 },
                                 QString()});
  // The attached documents go with the entry, once its delete is committed.
  Documentos.Borrar(fichero);
}
