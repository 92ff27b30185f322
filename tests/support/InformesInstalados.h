#pragma once
// The program's shipped report definitions (install/DUVURO/INFORMES) copied
// into the report root of the application open in the test, for the
// routines that lay a shipped report out. An application with no report
// root of its own takes Raiz, the test's root.

#include <QString>

void InstalarInformesPrograma(const QString& Raiz);
