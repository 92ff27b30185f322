#include "links/P55Nominas.h"

TF55Nominas::TF55Nominas(QWidget* Propietario)
    : TDialogoEnlace({.Nombre = QStringLiteral("F55Nominas"),
                      .Titulo = QStringLiteral("Parametrización del enlace con Nóminas"),
                      .Programa = QStringLiteral("DUVUVU"),
                      .ProgramaServicio = 1,
                      .Tabla = QStringLiteral("ENominas"),
                      .DesdeParametros = true},
                     Propietario) {}
