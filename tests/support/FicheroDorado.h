#pragma once
// Golden files of the files for the tax agency and the banks
// (tests/data/aeat): read as bytes, and compared byte for byte, naming the
// first position that differs and the design field it falls in.

#include <QByteArray>
#include <QString>
#include <vector>

struct TDiseno;

// The folder of the golden files and one of them as bytes (empty when absent).
QString CarpetaDorados();
QByteArray LeerDorado(const QString& Nombre);

// Empty when the bytes are equal. Otherwise the line and position (from 1)
// of the first difference, the field there (Disenos: for each line, the
// designs it is made of, side by side) and both bytes there.
QString DiferenciaConDorado(const QByteArray& Obtenido, const QByteArray& Esperado,
                            const std::vector<std::vector<const TDiseno*>>& Disenos = {});
