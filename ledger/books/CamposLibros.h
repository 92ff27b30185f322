#pragma once
// The look-ups and the bar the book screens build alike. Each look-up takes
// the screen's own properties (name, place, captions' widths, filters) and
// fills what its kind always holds: the file, the key and name columns,
// the grid, the code's type and length.

#include <QStringList>

class QWidget;
class TBarra;
class TControlDatos;
class TEntrada;
class TEntradaConsulta;
class TFormulario;
struct PropiedadesEntradaConsulta;

// Bar 1 of a book with its functions ("picture*hint" each), the focus on
// CampoFoco.
void AplicarBarraLibro(TBarra* Barra, TControlDatos* CampoFoco, const QStringList& Funciones);
// Bar 1 of a listing: the five outputs (screen, printer, PDF, workbook and
// e-mail, functions 1 to 5), the focus on CampoFoco.
void AplicarBarraListadosLibro(TBarra* Barra, TControlDatos* CampoFoco);

// A date of bar 1 named Nombre at Left, Top, its caption TituloEsp wide.
TEntrada* CampoFechaLibro(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                          int Top, int TituloEsp);

// A subaccount of bar 1 (file 415, digits only, 12 characters; the grid
// code, name, trade name and tax id).
TEntradaConsulta* CampoSubcuentaLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// The activity of bar 1 (Actividad, file 49, a number of 3 digits).
TEntradaConsulta* CampoActividadLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// The entry series of bar 1 (Serie, file 4, 5 characters in upper case).
TEntradaConsulta* CampoSerieLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// The third party (Tercero, file 71, 14 characters) of bar 1.
TEntradaConsulta* CampoTerceroLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// An accounting period of bar 1 (file 20, 5 characters in upper case; the
// grid code and name).
TEntradaConsulta* CampoPeriodoLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// The period of a selection on the screen itself (Periodo; its code 60 and
// its name 250 wide) at Left, Top with its caption Titulo TituloEsp wide.
TEntradaConsulta* CampoPeriodoSeleccionLibro(TFormulario* Pantalla, const QString& Titulo, int Left, int Top,
                                             int TituloEsp);
// An analytic group of bar 1 (file 443, 3 characters in upper case).
TEntradaConsulta* CampoGrupoLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
// A code-and-name look-up of bar 1 named Nombre on Fichero (the code in
// upper case, Longitud characters; the grid code and name, 70 and 300
// wide) at Left, Top, its caption TituloEsp wide.
TEntradaConsulta* CampoCodigoLibro(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, int Fichero, int Left,
                                   int Top, const QString& Titulo, int Longitud, int TituloEsp);
// The analytic subgroup (file 447, a number of 4 digits) of the group the
// properties' EntradaSegundaCampo holds.
TEntradaConsulta* CampoSubgrupoLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta Propiedades);
