#pragma once
// The report-definition driver: screens select a project, report and page,
// fill the page's items by name and then produce the result (printer, PDF
// shown in the viewer, PDF file, e-mail) through ProcesarInformeRave. The
// driver keeps the current project and page between calls; every output
// closes the project.

#include <QString>

#include "app/SalidasInformes.h"

class TProyectoInforme;

// Operations 0 to 24 (see the .cpp); Marca is not read. The result is only
// meaningful for operations 14 and 15: true when the e-mail was not sent.
bool ProcesarInformeRave(int Operacion, const QString& Nombre, const QString& Valor, int Marca = 0);

// The page-picture family whose report the next selections take when the
// project holds several reports of one name (a screen names its family
// before it selects; none named, the first report of the name).
void ElegirFamiliaFondoRave(const QString& Familia);
void SeleccionarInformeRave(const QString& Especificacion, const QString& Pagina);
void PonerEtiquetaRave(const QString& Nombre, const QString& Texto);
void PonerMemoRave(const QString& Nombre, const QString& Texto);
void MostrarGraficoRave(const QString& Nombre, bool Visible, bool Errores);
void CargarGraficoRave(const QString& Nombre, const QString& Fichero, bool Errores);
// An item of the current page, of any kind, placed at run time: its top
// and height (mm), hidden, or the colour of its text (the system's colour
// integer). False, nothing changed, when the page has no item of the name.
bool ColocarElementoRave(const QString& Nombre, double Arriba, double Alto);
bool OcultarElementoRave(const QString& Nombre);
bool ColorTextoRave(const QString& Nombre, quint32 Color);
// The top (mm) of an item of the current page; 0 when there is none.
double ArribaElementoRave(const QString& Nombre);
// Prints the report on the printer of the current settings and closes the
// project.
void EjecutarInformeRave(const QString& Informe);

// The report Datos.Informe as a PDF by e-mail (the template fields of
// Datos are not read). True when the message was sent.
bool EnviarInformeRaveCorreo(const TDatosCorreoInforme& Datos);

// The definition file of a selector of operation 0 below the installation
// root (empty when the selector names none), and the current project.
QString FicheroDefinicionRave(const QString& Selector, const QString& Informe);
TProyectoInforme* ProyectoRaveActual();
// Forgets the current project and the printer settings (tests).
void ReiniciarInformesRave();
