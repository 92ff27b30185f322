#pragma once
// The fields the budget screens share: the accounting period look-up
// (file 20), the analytic group (file 443) and subgroup (file 447, of the
// group typed) look-ups of their analytic panel, and whether a period's
// budget shows that panel.

#include <QString>

class QWidget;
class TEntradaConsulta;
class TFormulario;

TEntradaConsulta* CampoPeriodoPresupuesto(TFormulario* Pantalla, QWidget* Padre, const char* Nombre,
                                          const QString& Titulo, int Left, int Top, int TituloEsp);
// Longitud 3, as the groups are.
TEntradaConsulta* CampoGrupoPresupuesto(TFormulario* Pantalla, QWidget* Padre, int Left, int Top, int TituloEsp);
TEntradaConsulta* CampoSubgrupoPresupuesto(TFormulario* Pantalla, QWidget* Padre, TEntradaConsulta* Grupo, int Left,
                                           int Top, int TituloEsp);

// True when the period has budget lines and its budget is analytic.
bool PanelAnaliticaPresupuesto(const QString& Periodo);
