#pragma once
// The hand-over of a saved Modelo 349 declaration to its file writer: the
// declarant's master record from the company's parameters, one detail per
// stored operator line (file 433) in line order, and the writer run; then
// the delivery the screen gives after the save has committed: the agency
// folder checked, the writer's errors listed on request with the question
// whether to keep the file, and the agency's home page offered.

#include <QString>

struct RegistroMaestro349;
struct RegistroDetalle349;
struct TLineaOperador349;
struct TParametrosActual;
class TInforme;

struct TPeticionFichero349 {
  int Ejercicio = 0;
  int TipoDeclaracion = 0;  // 1 ordinary, 2 complementary, 3 substitute
  int Periodo = 0;  // PER, coded as the period options
  QString Anterior;  // DECANT
  bool CambioPeriodo = false;  // CAMPER "*"
  QString Empresa;  // the company code, for the file name
};

// The master record of the declaration (after InicializarMaestro349).
void PrepararMaestro349(RegistroMaestro349& Maestro, const TPeticionFichero349& Peticion,
                        const TParametrosActual& Parametros);

// The detail of a stored line: the tax id as stored (the writer drops the
// country's prefix), the key's letter, and for a rectification its year, period text and
// base declared then.
RegistroDetalle349 DetalleLinea349(const TLineaOperador349& Linea);

// The stored lines of the declaration written in the order of LIN and the
// writer run; the master's Listado and errors tell the outcome. Engine
// errors as ErrorBaseDatos, file errors as ErrorFichero.
void GenerarFichero349(RegistroMaestro349& Maestro, const TPeticionFichero349& Peticion);

// The filing of a declaration just saved. False when the folder is missing
// (the parameters screen is offered), when a value did not fit its field
// (no file; the list is offered) or when the user drops the file after its
// errors (it is deleted).
bool EntregarFichero349(const TPeticionFichero349& Peticion, TInforme& Listado);
