#pragma once
// Rows of the shared logs (access log, web outbox), whose first column is a
// running number: the whole row is inserted in one statement under the
// highest number plus one, and when another workstation took that number
// meanwhile (a key clash) under the next one, so two workstations never
// write into each other's rows.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"

class TConexionBD;

// Inserts Columnas/Valores under the next number of column Clave of table
// Tabla (the engine's form names it) and returns the number used. Raises
// ErrorBaseDatos when the row cannot be written.
qlonglong InsertarConSiguienteCodigo(TConexionBD* Conexion, TFormaConsulta Forma, const QString& Tabla,
                                     const QString& Clave, TFieldType TipoClave, const QStringList& Columnas,
                                     const QVariantList& Valores);
// The INSERT of a whole row, its values bound.
QString SentenciaInsertarFila(TFormaConsulta Forma, const QString& Tabla, const QStringList& Columnas);
