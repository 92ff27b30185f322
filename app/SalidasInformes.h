#pragma once
// What both report drivers share once the pages are laid out: the printer
// of the widget layer, the PDF written with its retry names and shown in
// the viewer, the temporary sub-folders of the program and the mail of
// their files, and the e-mail of a report as a PDF.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/EnvioCorreo.h"
#include "platform/report/MaquetaInforme.h"

// How a report goes to the printer.
struct TOpcionesImpresion {
  QString Impresora;  // printer name; empty the default one
  int Copias = 1;
  bool Duplex = false;
};
// Prints the laid-out pages (each with its paper bin); true when printed.
using TImpresoraInformes = std::function<bool(const QList<TPaginaMaquetada>& Paginas, const TOpcionesImpresion& Opciones)>;
// Installs the printer of the widget layer (an empty one removes it).
void EstablecerImpresoraInformes(TImpresoraInformes Impresora);
// Prints through the installed printer; false when there is none or it
// fails.
bool ImprimirPaginas(const QList<TPaginaMaquetada>& Paginas, const TOpcionesImpresion& Opciones);

// A report sent as a PDF by e-mail: the fields of both drivers.
struct TDatosCorreoInforme {
  QString Informe;    // the report (report-definition driver)
  QString Paginas;    // comma-separated page names; empty all
  QString Documento;  // file name without extension; empty "Documento"
  QString Direccion;
  QString Clave;      // PDF password; empty none
  QString Asunto;
  QString Cuerpo;
  bool Dialogo = false;
  // Templates: prepare without the pages prepared before (false adds to
  // them), or render what is already prepared.
  bool BorrarAnterior = true;
  bool YaPreparado = false;
};

// DiscoPrograma + RutaRaiz as a path of this platform, and the program
// code (DUVURO when there is no application object).
QString RaizInformes();
QString ProgramaInformes();
// The copies of an operation 20: Valor when it is a number over 0.
void PonerCopiasInforme(TOpcionesImpresion& Opciones, const QString& Valor);
// A picture item takes the picture of Fichero; a missing or unreadable
// file collapses it (top, left, height and width 0).
void CargarImagenElemento(TElementoInforme& Elemento, const QString& Fichero);
void PlegarElemento(TElementoInforme& Elemento);
// A name that names a file or folder inside its folder.
bool NombreSimpleInforme(const QString& Nombre);
// The ";"-items of a Valor, at least Minimo of them.
QStringList ItemsValorInforme(const QString& Valor, int Minimo);
// The temporary folder RutaTemporalesC followed by Nombre.
QString CarpetaTemporalInforme(const QString& Nombre);
// DiscoLocal + RutaRaiz + "\" + program code + "\TEMP", created when missing.
QString CarpetaTemporalPrograma();

// Writes Base + ".PDF" with Escribir; when that fails, "A" is appended to
// Base and tried again, ten tries in all. The last name tried.
QString EscribirPdfConReintentos(QString Base, const std::function<bool(const QString& Fichero)>& Escribir);
// The PDF in the viewer with the items of an output's Valor: recipient,
// subject, window title and document name from Items[1] to Items[4].
void MostrarPdfInforme(const QString& Fichero, int TipoPreview, const QStringList& Items);

// Sends a message the workstation's way; true when it was NOT sent. A
// workstation that sends through the desktop's mail program gets the mail
// dialog, unless the user has just been through it (DialogoVisto).
bool EnviarMensajeInforme(const QString& Destinatarios, const QString& Asunto, const QString& Cuerpo,
                          const QString& Adjunto, bool DialogoVisto = false);
// Protects the PDF Fichero with Datos.Clave when there is one and sends it
// the workstation's way; true when sent (false when the protection is
// refused).
bool ProtegerYEnviarInforme(const QString& Fichero, const TDatosCorreoInforme& Datos,
                            const TDatosDialogoCorreo& Correo);
// The address, subject and body of a report's e-mail: with Datos.Dialogo,
// those the user leaves in the e-mail dialog (the 2015 look proposes the
// workstation's default address); false when the user does not send.
bool DialogoCorreoInforme(const TDatosCorreoInforme& Datos, TDatosDialogoCorreo& Correo);

// Operations 13 (empty, created when missing), 14, 15 (below) and 19
// (empty) of both drivers on the temporary sub-folder Nombre, a plain
// name; false for any other operation. NoEnviado takes the result of 14
// and 15.
bool OperacionSubcarpetaInforme(int Operacion, const QString& Nombre, const QString& Valor, bool CallarUnion,
                                bool& NoEnviado);
// Operation 24 of the report-definition driver: joins the PDFs of the
// sub-folder into Valor (or Nombre) + ".PDF" there.
void UnirSubcarpetaInforme(const QString& Nombre, const QString& Valor);
// Operations 14 and 15: mails every file of the sub-folder, or their PDFs
// joined into one named after the subject and protected with the password;
// then empties it. True when not sent. CallarUnion switches the join's own
// progress window off.
bool EnviarSubcarpetaInforme(const QString& Nombre, const QString& Valor, bool UnirYProteger, bool CallarUnion);
