#pragma once
// Queries over the SQLite working tables: the query builder's statement
// over the working table's definition (built when missing), run on the
// working database, its rows kept in an in-memory dataset open on its
// first row. The caller frees it with CerrarConsulta.

#include <QString>

#include "data/Condiciones.h"

class TClientDataSet;

// None when the file is not a working table. Engine errors reach the
// caller as ErrorBaseDatos.
TClientDataSet* AbrirConsultaSqlIte(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                    const TCadenaFiltro& Filtro = TCadenaFiltro());
