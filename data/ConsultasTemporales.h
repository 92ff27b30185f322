#pragma once
// Queries over the SQLite working tables: the query builder's statement
// over the working table's definition (built when missing), run on the
// working database, its rows kept in an in-memory dataset open on its
// first row. The caller frees it with CerrarConsulta.

#include <QList>
#include <QString>
#include <QVariantList>

#include "data/Condiciones.h"
#include "data/Consultas.h"

class TAplicacion;
class TFichero;

class TClientDataSet;

// None when the file is not a working table. Engine errors reach the
// caller as ErrorBaseDatos.
TClientDataSet* AbrirConsultaSqlIte(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                    const TCadenaFiltro& Filtro = TCadenaFiltro());
// Runs a statement over the working database; the result columns take the
// kinds of the definition's columns where they are its own.
TClientDataSet* EjecutarConsultaTemporales(TAplicacion& Aplicacion, const TFichero* Definicion,
                                           const TSentenciaConsulta& Sentencia);
// Writes the rows of working table Fichero (the values of each in the
// order of its columns) in one transaction on the working database, whole
// blocks of rows by one prepared statement of several rows, the rest by one
// of a row; every value is bound. Nothing is written when a row is refused.
// No table of that number, or an engine error: ErrorBaseDatos.
void EscribirFilasTemporales(TAplicacion& Aplicacion, int Fichero, const QList<QVariantList>& Filas);
