#pragma once
// A saved Modelo 193 return taken out of the program: the checks of its
// stored lines before the file is written (from 2012), the hand-over of
// the lines to the file writer with the declarant's master record from
// the company's parameters, and the delivery after the save has committed
// (the agency folder checked, the file named, the agency's page offered).

#include <QList>
#include <QString>

struct RegistroMaestro193;
struct RegistroDetalle193;
struct TParametrosActual;
struct TPerceptor193;
class TInforme;

struct TPeticionFichero193 {
  int Ejercicio = 0;
  int TipoDeclaracion = 0;  // 1 ordinary, 2 complementary, 3 substitute
  QString Anterior;  // DECANT
  QString Empresa;  // the company code, for the file name
};

// "193_" + year + "_" + company code + ".193".
QString NombreFichero193(int Ejercicio, const QString& Empresa);

// The stored lines of a return, in the order of LIN.
QList<TPerceptor193> LeerLineas193(int Ejercicio, int TipoDeclaracion);

// One error of the checks: the line's tax id and the text.
struct TErrorValidacion193 {
  QString NIF;
  QString Texto;
};
// The checks of the lines, in line order: both tax ids empty ("N.I.F. del
// perceptor obligatorio"), then key 0 ("Clave de percepción obligatoria").
QList<TErrorValidacion193> ErroresLineas193(const QList<TPerceptor193>& Lineas);

// True when the file must not be written: from 2012, with errors in the
// stored lines, the list is offered (Listado, numbered from 1) and the
// user is asked whether to write the file all the same. Before 2012 the
// agency's generator checks the file, and nothing is checked here.
bool ValidarFichero193(int Ejercicio, int TipoDeclaracion, TInforme& Listado);

// The perception key's letter: "A" to "D" for 1 to 4, empty otherwise.
QString LetraClave193(int Clave);
// The detail of a stored line for the writer (MOD 2 in kind).
RegistroDetalle193 DetalleLinea193(const TPerceptor193& Linea);
void PrepararMaestro193(RegistroMaestro193& Maestro, const TPeticionFichero193& Peticion,
                        const TParametrosActual& Parametros);

// The filing of a return just saved: the folder checked (the parameters
// screen offered), the writer run over the stored lines, then the file
// named with the agency's page offered, or the writer's errors shown. True
// when the file was produced.
bool GenerarFichero193(const TPeticionFichero193& Peticion);
