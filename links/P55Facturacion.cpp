#include "links/P55Facturacion.h"

TF55Facturacion::TF55Facturacion(QWidget* Propietario)
    : TDialogoEnlace({.Nombre = QStringLiteral("F55Facturacion"),
                      .Titulo = QStringLiteral("Parametrización de enlace con Facturación"),
                      .Programa = QStringLiteral("VZKREC"),
                      .ProgramaServicio = 6,
                      .Tabla = QStringLiteral("EFacturacion"),
                      .DesdeParametros = true},
                     Propietario) {}
