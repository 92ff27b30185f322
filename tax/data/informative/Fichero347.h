#pragma once
// The hand-over of a saved Modelo 347 declaration to its file writer: the
// declarant's master record from the company's parameters, one detail per
// stored party line (file 426) and property line (file 427), and the
// design of the year run. Called after the declaration is committed.

#include <QString>

struct RegistroMaestro347;
struct TParametrosActual;

struct TPeticionFichero347 {
  int Ejercicio = 0;
  int TipoDeclaracion = 0;  // 1 ordinary, 2 complementary, 3 substitute
  int Fecha = 0;  // FECEMI
  QString Anterior;  // DECANT
  int Salida = 0;  // 1 printed form, 2 PDF, 3 tax agency file
  QString Empresa;  // the company code, for the file name
  bool ComPropietarios = false;  // a community of owners declares no quarters
  // The screen of the releases from 15.2 lists the writer's errors from
  // 2012 with the tax id and name beside each text, titled "Informe de
  // errores"; the older screen adds the key.
  bool ErroresSinClave = false;
};

// "347_" + year + "_" + company code + ".347".
QString NombreFichero347(int Ejercicio, const QString& Empresa);

// The master record of the declaration. For the designs of 2003 to 2005
// the tax agency file (output 3) goes to the agency folder as an internet
// file, so the file the delivery message names is the one written.
void PrepararMaestro347(RegistroMaestro347& Maestro, const TPeticionFichero347& Peticion,
                        const TParametrosActual& Parametros);

// The details of the stored lines written and the design of the year run
// (GenerarModelo347_2002 before 2006). The master's Listado and its errors
// tell the outcome. Engine errors as ErrorBaseDatos, file errors as
// ErrorFichero.
void GenerarFichero347(RegistroMaestro347& Maestro, const TPeticionFichero347& Peticion);

class TInforme;

// The filing of a declaration just saved, for outputs 1 to 3: the agency
// folder checked (output 3, and every output from 2012), the progress
// window while the generator works, the writer run, its errors listed
// through Listado on request (Informe3's five columns from 2012, the text
// alone before) with the question whether to go on, and the delivery: the
// agency's web page for the file, the paper pre-declaration page from
// 2012, or before 2012 the generator's printed form opened or printed.
// False when it stopped before the delivery. A file the user did not want
// after its errors is deleted, so that none remains. Hecho, when given,
// tells whether the output stands: the agency file written and kept, the
// pre-declaration page opened, or the generator's printed form there.
bool EntregarFichero347(const TPeticionFichero347& Peticion, TInforme& Listado, bool* Hecho = nullptr);

// The day of the last output stamped in the stored header (file 425) of
// the declaration: the agency file (Salida 3) in FECFIC, the paper form
// (1, 2) in FECLIS. Zero clears it.
void AnotarSalida347(int Ejercicio, int TipoDeclaracion, int Salida, int Fecha);
