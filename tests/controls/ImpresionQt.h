#pragma once
// Readable texts in the failure messages of the controls' tests.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& Texto, std::ostream* os) { *os << '"' << Texto.toStdString() << '"'; }
