#include "links/P240Enlace.h"

TF240Enlace::TF240Enlace(QWidget* Propietario)
    : TDialogoEnlace({.Nombre = QStringLiteral("F240Enlace"),
                      .Titulo = QStringLiteral("Parametrización del enlace con Sociedades"),
                      .Programa = QStringLiteral("DEVADA"),
                      .ProgramaServicio = 1,
                      .Tabla = QStringLiteral("ESociedades"),
                      .DesdeParametros = false},
                     Propietario) {}
