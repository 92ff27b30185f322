#pragma once
// The outputs of a saved Modelo 190 return (file 190 and its lines in file
// 191): the checks of its lines from 2012, the declarant's and perceptors'
// records handed to the writer set of the fiscal year, and what follows
// the writer's outcome (the day of the output stamped in the return or 0,
// the agency's web page, the paper form of the generator). Called once the
// return is committed, from the stored lines.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "tax/data/DeclaracionesInformativas.h"

struct RegistroMaestro190;
struct RegistroDetalle190;
struct TParametrosActual;
class TInforme;

// The issue date is FEC.
struct TPeticionFichero190 : TPeticionResumen {};

// "190_" + year + "_" + company code + ".190".
QString NombreFichero190(int Ejercicio, const QString& Empresa);

// A stored line as the checks read it.
struct TLineaValidacion190 {
  int Linea = 0;
  QString NIF, NIFRepresentante, Nombre, Clave, NIFConyuge;
  int Provincia = 0, Subclave = 0, Devengo = 0;
  double Percepcion = 0, Valoracion = 0;  // PERDIN, VALESP
  int AnoNacimiento = 0, SituacionFamiliar = 0, TipoRelacion = 0;
  int Descendientes1 = 0, Descendientes3 = 0;  // DES1, DES3
};

// The messages of the rules that the line breaks, in the rules' order.
QStringList ErroresLinea190(const TLineaValidacion190& Linea);

// One row of the error list "Errores263".
struct TErrorValidacion190 {
  int Codigo = 0;  // running number from 1
  int Linea = 0;
  QString NIF, Nombre, Clave, Texto;
};

// The errors of the stored lines of the return, numbered in the lines'
// order. Engine errors as ErrorBaseDatos.
QList<TErrorValidacion190> ErroresFichero190(int Ejercicio, int TipoDeclaracion);

// Only from 2012 (false at once before): the progress window while the
// lines are checked, then with errors the offer of their list (Listado,
// the screen's "Errores producidos en el Modelo 190") and "Confirme si
// desea generar el fichero a pesar de los errores". True when the output
// is to stop.
bool ValidarFichero190(const TPeticionFichero190& Peticion, TInforme& Listado);

// The five operations of a writer set; EscritorModelo190 gives the one of
// each fiscal year (2003; 2004 and 2005; from 2006).
struct TEscritor190 {
  std::function<void(RegistroMaestro190&)> InicializarMaestro;
  std::function<void(RegistroMaestro190&)> AbrirFichero;
  std::function<void(RegistroDetalle190&)> InicializarDetalle;
  std::function<void(RegistroMaestro190&, const RegistroDetalle190&)> GrabarDetalle;
  std::function<void(RegistroMaestro190&)> Generar;
  // 2004 and 2005: the file for filing closes with a second run that has
  // UltimaEmpresa set.
  bool SegundaPasada = false;
};
TEscritor190 EscritorModelo190(int Ejercicio);

// The declarant's record: the set's initialiser, then the company's data,
// the folder and file name (the file for filing, and every output from
// 2012) and the declaration's type.
void PrepararMaestro190(RegistroMaestro190& Maestro, const TPeticionFichero190& Peticion,
                        const TParametrosActual& Parametros, const TEscritor190& Escritor);
// A perceptor's record from a stored line (a row of file 191); the family
// counts only from 2004.
void PrepararDetalle190(RegistroDetalle190& Detalle, const QVariantMap& Fila, int Ejercicio);

// The stored lines written with the set and its generator run (twice for
// the 2004-2005 file for filing). Engine and file errors reach the caller.
void EscribirFichero190(RegistroMaestro190& Maestro, const TPeticionFichero190& Peticion,
                        const TEscritor190& Escritor);

// The day of the last output in the return: FIC190 for the file for
// filing, LIS190 for the paper form.
void AnotarSalida190(int Ejercicio, int TipoDeclaracion, bool Fichero, int Fecha);

// The whole output: the agency folder (the file for filing, and every
// output from 2012), the progress window while the writer works, the
// writer; a failure shows each error as "* " + text in one window and
// stamps 0, a success stamps today and offers the agency's page, or
// before 2012 opens or prints the generator's paper form. True on success.
bool GenerarFichero190(const TPeticionFichero190& Peticion, const TEscritor190& Escritor);
