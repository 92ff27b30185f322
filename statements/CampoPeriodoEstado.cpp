/*
 * Builds the period field of a statement screen from one fixed description, so that callers choose
 * just its caption and caption width; the screen is passed both as the form and as the parent.
 */
#include "statements/CampoPeriodoEstado.h"

#include "controls/Formulario.h"
#include "recordbar/EntradaConsulta.h"

TEntradaConsulta* CrearPeriodoEstado(TFormulario* Pantalla, const QString& Titulo, int TituloEsp) {
  return new TEntradaConsulta(Pantalla, Pantalla,
                              {.Name = QStringLiteral("Periodo"), .Left = 8, .Top = 44, .Barra = 1,
                               .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"),
                               .Mayusculas = true, .LongitudEdit = 5, .Titulo = Titulo, .TituloEsp = TituloEsp});
}
