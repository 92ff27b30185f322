#pragma once
// Where a listing run sends its report: the preview and the printer, which
// the widget layer installs; the spreadsheet writer; and the mail of its
// PDF (EnviarCorreo unless a test installs another). The PDF names of a run
// are built here too.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "listings/data/PlantillaReport.h"
#include "platform/report/MotorBandas.h"

class TInforme;

// What the report window of a run holds: its public fields and the
// prepared pages, which the preview owns once it is shown.
struct TDatosReport : TCamposReport {
  // Each page carries its size (a landscape page is wider than tall).
  QList<TPaginaBandas> Paginas;
  QPointer<TInforme> InformeVZK;
  // The run's working copy of the design, so that a spreadsheet made later
  // from the preview lists what was previewed.
  QStringList DisenoListado;
};

// Shows the pages in the preview window of the generation in use.
using TPreviewListado = std::function<void(const TDatosReport& Datos)>;
// Prints the pages on the named printer (empty: the default one) with no
// dialog; true when printed.
using TImpresoraListado = std::function<bool(const TDatosReport& Datos, const QString& Impresora)>;
// Writes the listing to a spreadsheet.
using TGeneradorExcel = std::function<void(TInforme& Informe, const QString& Indice)>;
// Sends a message with one attachment; true when it was NOT sent.
using TCorreoListado = std::function<bool(const QString& Para, const QString& Asunto, const QString& Mensaje,
                                          const QString& Adjunto)>;

// Each installer replaces the one before; an empty one removes it. The
// spreadsheet writer is the listing's own (TInforme::GenerarExcel) until
// another is installed.
void EstablecerPreviewListado(TPreviewListado Preview);
void EstablecerImpresoraListado(TImpresoraListado Impresora);
void EstablecerGeneradorExcel(TGeneradorExcel Generador);
// With none installed, mail goes through EnviarCorreo.
void EstablecerCorreoListado(TCorreoListado Correo);

// False when nothing is installed.
bool MostrarPreviewListado(const TDatosReport& Datos);
bool ImprimirListado(const TDatosReport& Datos, const QString& Impresora);
// Whether the workstation has a printer, as the system lists them; with
// none it says so ("No se ha podido imprimir el documento" / "No hay
// ninguna impresora instalada") and answers false.
bool ComprobarImpresoraListado();
bool HayGeneradorExcel();
void GenerarExcelListado(TInforme& Informe, const QString& Indice);
bool EnviarCorreoListado(const QString& Para, const QString& Asunto, const QString& Mensaje,
                         const QString& Adjunto);

// The short title of a listing in its file names: the title reduced to
// the letters, blanks and signs of field kind 10, cut to 20 and trimmed.
QString TituloCortoListado(const QString& Titulo);
// The PDF of a run in the temporary folder: RutaTemporales + "\" + short
// title + Final in the older generation, RutaTemporalesC + short title +
// Final in the 2015 one, as paths of this platform.
QString FicheroPdfListado(const QString& Titulo, bool Version2015, const QString& Final = QStringLiteral(".PDF"));

// Writes the pages as a PDF named Fichero, through the safe rewrite: the
// old file stays until the new one is whole on the disk, and a failure
// while drawing or writing leaves it as it was and answers false.
bool EscribirPdfListado(const QList<TPaginaBandas>& Paginas, const QString& Fichero);
