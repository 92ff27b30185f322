#pragma once
// The fields and grids the ledger's small maintenance screens share: a
// text field bound to bar 1 (a code in upper case, or a description) and
// the record grid under the fields; and what the payment screens share:
// the supplier look-up, the selection's number and date fields and the
// closing of a screen's working table.

#include <QList>
#include <QString>
#include <QStringList>

#include <QObject>
#include <functional>

#include "controls/ConversionesEntrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"

class QBoxLayout;
class QGroupBox;
class QToolButton;
class QWidget;
class TBarra;
class TEntrada;
class TInforme;

// What a period or series code may hold: it becomes part of the names and
// folders of the entries' documents, so letters, digits and "-" only (no
// "_", which separates the parts of those names, nor separators or dots).
inline const QString kCaracteresCodigoDocumentos =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-");
class TEntradaConsulta;
class TClientDataSet;
class TControlDatos;
class TFormulario;
struct PropiedadesBarra;
struct PropiedadesEntradaConsulta;

// A text field of bar 1 on column Campo, Longitud characters.
TEntrada* CampoTextoLedger(TFormulario* Pantalla, const QString& Nombre, const QString& Campo, int Longitud,
                           const QString& Titulo, int Top, bool Mayusculas, bool Obligatorio);
// The analytic group look-up (file 443, "Grupo Explotación") on column
// GRU of bar Barra (1 the master, 2 its detail).
TEntradaConsulta* CampoGrupoAnalitica(TFormulario* Pantalla, int Barra, int Top);
// The record grid of bar 1 below the fields, with its columns.
TTabla* GridLedger(TFormulario* Pantalla, int Top, int Ancho, const QList<TColumna>& Columnas);
// A screen's listing component (Informe1, or Nombre) on file Fichero
// with its title and column design; with Barra, the bar's outputs run it
// (TListadoLedger, which the answer's Listado reaches).
TInforme* InformeLedger(TFormulario* Pantalla, int Fichero, const QString& Titulo, const QStringList& Cabecera,
                        TBarra* Barra = nullptr, const QString& Nombre = QStringLiteral("Informe1"));

// The look-up of an entry series (file 4: code in upper case, 5
// characters, its name beside it, the grid "Serie" and "Descripción") on
// Padre, with the rest of Propiedades.
TEntradaConsulta* CampoSerieLedger(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);

// The accounting period look-up of a process's selection (Periodo, file
// 20, captioned "Ejercicio", hint "Periodo contable") on bar Barra (0:
// none) at Left, Top with its caption TituloEsp wide.
TEntradaConsulta* CampoEjercicioLedger(TFormulario* Pantalla, int Barra, int Left, int Top, int TituloEsp);
// The accounting period look-up (Periodo, file 20, "Periodo contable") at
// Left, Top with its caption TituloEsp wide; with Barra 1 it is the bar's
// key on column COD, with Barra 0 unbound.
TEntradaConsulta* CampoPeriodoContableLedger(TFormulario* Pantalla, int Barra, int Left, int Top, int TituloEsp);
// A period look-up (file 20, its code 60 and its name 250 wide) named
// Nombre in Padre at Left, Top with its caption Titulo TituloEsp wide; on
// bar Barra (0: unbound).
TEntradaConsulta* CampoPeriodoGrupoLedger(TFormulario* Pantalla, QWidget* Padre, const QString& Nombre, int Barra,
                                          int Left, int Top, const QString& Titulo, int TituloEsp);
// A subaccount code typed short in Campo expanded to the chart's digits
// (before the look-up reads it); a code that does not expand stays as
// typed.
void ExpandirSubcuentaLedger(TEntradaConsulta* Campo);
// The same when the code is shorter or longer than the chart's digits (a
// chart with digits); what is empty or not a number stays as typed.
void ExpandirSubcuentaCortaLedger(TEntradaConsulta* Campo);
// The bank statement's file field (NombreFichero, "Fichero Q43", not
// saved, the path kept in the case it is typed in) at Left on the row Top,
// its edit Ancho wide, and its browse button ("...", out of the focus
// order) at LeftBoton.
struct TCampoFicheroLedger {
  TEntrada* NombreFichero = nullptr;
  QToolButton* BotonAbrir = nullptr;
};
TCampoFicheroLedger CampoFicheroQ43Ledger(TFormulario* Pantalla, int Left, int Top, int Ancho, int LeftBoton);
// The supplier subaccount look-up of a selection (SubcuentaProveedor, file
// 415, suppliers only) at Left, Top, unbound; a code typed short is
// expanded to the chart's digits before it is read and when it is left.
TEntradaConsulta* CampoProveedorLedger(TFormulario* Pantalla, int Left, int Top);
// An unbound selection field of nine characters (a number or a date).
TEntrada* CampoSeleccionLedger(TFormulario* Pantalla, const char* Nombre, const char* Titulo, int Left, int Top,
                               TEntradaTipo Tipo);
// The lines' bar of a master screen (Barra2) in a place of its own at
// Left, Top, Ancho by Alto: upright at the left of its grid, or across
// the screen.
TBarra* BarraLineasLedger(TFormulario* Pantalla, int Left, int Top, int Ancho, int Alto);
// Barra2 made the bar of the lines of Barra1 on the grid Tabla, the last
// bar, built: its file, keys, focus field and the rest from Propiedades;
// its buttons from there too, or else the line buttons "Borrar línea" and
// "Nueva línea".
void AplicarBarraLineasLedger(TBarra* Barra2, TBarra* Barra1, TTabla* Tabla, PropiedadesBarra Propiedades);
// The period look-up of a bank or treasury screen (Ejercicio, file 20, the
// grid's code captioned "Periodo", the code 60 wide) at Left, Top: with
// Barra 1 the bar's key on column EJE, with Barra 0 unbound; its caption
// Titulo TituloEsp wide and its name WidthSalida wide.
TEntradaConsulta* CampoEjercicioBancoLedger(TFormulario* Pantalla, int Barra, int Left, int Top, const QString& Titulo,
                                            int TituloEsp, int WidthSalida);
// The bank subaccount look-up of the 1990 chart (file 5, banks only, a
// code of 12 digits, its grid the code 92 wide and the name) with the rest
// of Propiedades (name, place, bar, captions and widths).
TEntradaConsulta* CampoBancoLedger(TFormulario* Pantalla, PropiedadesEntradaConsulta Propiedades);
// The period just read on a bank statement screen: its first and last
// dates into Desde and Hasta, and the file of its subaccounts (415 from
// 2008 on, 5 before) into FicheroSubcuentas, made the file Subcuenta looks
// up and Barra shows the names from.
void PeriodoBancoLedger(TEntradaConsulta* Subcuenta, TBarra* Barra, int& Desde, int& Hasta, int& FicheroSubcuentas);
// A hidden field of the lines' bar (bar 2, detail) on column Campo.
TEntrada* OcultoLineasLedger(TFormulario* Pantalla, const char* Nombre, const char* Campo, TEntradaTipo Tipo);
// The selection screens' pieces: a check box of bar 1 (marked "*") at
// Left, Top in Padre, its caption TituloEsp wide; an option list of bar 1
// holding the chosen item's number; a titled group of fields; whether a
// check box is marked.
TEntrada* CasillaLedger(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                        int Top, int TituloEsp);
TEntrada* OpcionesLedger(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                         const QStringList& Items, int Left, int Top, int TituloEsp);
QGroupBox* GrupoLedger(QWidget* Padre, const char* Nombre, const QString& Titulo, int Left, int Top, int Ancho,
                       int Alto);
bool CasillaMarcada(const TEntrada* Casilla);
// The warning of a screen that needs at least 1024 x 768.
void AvisoResolucion1024();
// Closes a screen's working table: handed back to the application when it
// took a slot there (Numero), else freed; both left empty.
void CerrarTemporalLedger(TClientDataSet*& Fichero, int& Numero);
// The close handler of a screen with a working table (Fichero and Numero
// are the screen's own members): the shared confirmation, and the table
// closed when the screen is freed.
void CierreConTemporalLedger(TFormulario* Pantalla, TClientDataSet*& Fichero, int& Numero);
// A screen over a working list (Fichero, its slot in the application
// Numero), one row a line: the hidden key field Linea (column LIN) and
// mark field Incluir (column INCLU, "*" when the line is marked) of bar 1;
// bar 1 made on the list with Botones, on the grid Tabla keyed by Linea,
// the focus at CampoFoco.
TEntrada* CampoLineaTemporalLedger(TFormulario* Pantalla);
TEntrada* CampoMarcaTemporalLedger(TFormulario* Pantalla);
void AplicarBarraTemporalLedger(TBarra* Barra1, const QStringList& Botones, TTabla* Tabla, TEntrada* Linea,
                                TControlDatos* CampoFoco, TClientDataSet* Fichero, int& Numero);
// The mark of line Lin of the working list changed over, shown in Incluir;
// nothing when the list lacks it. The grid of Barra refreshed.
void CambiarMarcaTemporalLedger(TClientDataSet* Fichero, int Lin, TEntrada* Incluir, TBarra* Barra);
// Every line's mark changed over, under the progress window Titulo.
void InvertirMarcasTemporalLedger(TClientDataSet* Fichero, const QString& Titulo, TBarra* Barra);
// Adds a field to a screen's column layout at its own height: a titled
// field is placed by its own geometry, which the layout would otherwise
// squeeze to nothing.
void AnadirFila(QBoxLayout* Disposicion, QWidget* Campo);

// Reads rows for a screen under the progress window Titulo (with its
// cancel button unless Cancelar is false); false, the window closed and
// the error told, when Leer fails.
bool LeerConProcesoLedger(const QString& Titulo, const std::function<void()>& Leer, bool Cancelar = true);
