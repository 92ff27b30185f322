#pragma once
// Company codes become folder, file and table names: they are checked
// wherever they are read or typed.

#include <QString>

// 1 to 6 characters, A-Z and 0-9, a letter first.
bool CodigoEmpresaValido(const QString& Codigo);
