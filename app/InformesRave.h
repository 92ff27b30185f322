#pragma once
// The report-definition driver: screens select a project, report and page,
// fill the page's items by name and then produce the result (printer, PDF
// shown in the viewer, PDF file, e-mail) through ProcesarInformeRave. The
// driver keeps the current project and page between calls; every output
// closes the project.

#include <QList>
#include <QString>
#include <functional>

#include "platform/report/MaquetaInforme.h"

class TProyectoInforme;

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

// Operations 0 to 24 (see the .cpp); Marca is not read. The result is only
// meaningful for operations 14 and 15: true when the e-mail was not sent.
bool ProcesarInformeRave(int Operacion, const QString& Nombre, const QString& Valor, int Marca = 0);

void SeleccionarInformeRave(const QString& Especificacion, const QString& Pagina);
void PonerEtiquetaRave(const QString& Nombre, const QString& Texto);
void PonerMemoRave(const QString& Nombre, const QString& Texto);
void MostrarGraficoRave(const QString& Nombre, bool Visible, bool Errores);
void CargarGraficoRave(const QString& Nombre, const QString& Fichero, bool Errores);
// Prints the report on the printer of the current settings and closes the
// project.
void EjecutarInformeRave(const QString& Informe);

// A report sent as a PDF by e-mail.
struct TDatosCorreoInforme {
  QString Informe;
  QString Paginas;    // comma-separated page names; empty all
  QString Documento;  // file name without extension; empty "Documento"
  QString Direccion;
  QString Clave;      // PDF password; empty none
  QString Asunto;
  QString Cuerpo;
  bool Dialogo = false;
};
// True when the message was sent.
bool EnviarInformeRaveCorreo(const TDatosCorreoInforme& Datos);

// The definition file of a selector of operation 0 below the installation
// root (empty when the selector names none), and the current project.
QString FicheroDefinicionRave(const QString& Selector, const QString& Informe);
TProyectoInforme* ProyectoRaveActual();
// Forgets the current project and the printer settings (tests).
void ReiniciarInformesRave();
