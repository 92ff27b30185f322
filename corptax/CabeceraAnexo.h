#pragma once
// The head of the corporate-tax annex screens and of the accounts' closing
// data: the record bar at the top and, below it, the accounting period of
// the record (field EJE of bar 1, looked up in the periods, file 20).

#include <QString>
#include <QStringList>

class TBarra;
class TEntradaConsulta;
class TFormulario;

void CrearCabeceraAnexo(TFormulario* Formulario, TBarra*& Barra1, TEntradaConsulta*& Periodo);

// The buttons of those screens' record bar: save and delete, and new
// record when Nuevo is given, as buttons 1 to 3 with those hints.
QStringList BotonesRegistroAnexo(const QString& Grabar, const QString& Borrar, const QString& Nuevo = QString());
