#pragma once
// The cash-criterion run of screen 22: the fill of working files 458 and
// 459, the optional renumbering, and the output through the template
// driver (preview, printer, PDF, e-mail) over the program's definitions
// "LibroIVA_ConRec" and "LibroIVA_SinRec", or the screen's own workbook.

#include <QString>
#include <functional>

class TF22;
class TAplicacion;

// The run for bar functions 1 to 5, as TF22::LibroCriterioCaja takes it.
// The datasets handed to the report ("DSDataset1" over 458, "DSDataset2"
// over 459) stay open until the next run or the screen's end.
std::function<void(TF22& Pantalla, int Funcion)> LibroCriterioCajaPantalla();

// The definition of a template of the program's REPORTS folder by the
// model's name rule with the definitions' extension, found whatever its
// case; empty when there is none.
QString DefinicionFastReport(const TAplicacion& Aplicacion, int Modelo, const QString& NombreReport);

// "EtiFechaHora" by the application's listing flags: the date of the
// listing (none when 0) and the time "hh:nn".
QString EtiquetaFechaHora(bool ConFecha, bool ConHora, int FechaListado, int Minutos);
