/*
 * Builds the period, group and subgroup look-ups of the budget screens and tells whether a period
 * allows the analytic panel. The group field has to be created before the subgroup, which takes a
 * pointer to it for its two-part key; the period check stands apart and works on plain text.
 */
#include "ledger/books/CamposPresupuesto.h"

#include "accounting/Presupuestos.h"
#include "ledger/books/CamposLibros.h"
#include "recordbar/EntradaConsulta.h"

// Uses the same file, key, grid and length as CampoPeriodoLibro but is built directly, so a change
// made there doesn't reach this field.
TEntradaConsulta* CampoPeriodoPresupuesto(TFormulario* Pantalla, QWidget* Padre, const char* Nombre,
                                          const QString& Titulo, int Left, int Top, int TituloEsp) {
  auto* c = new TEntradaConsulta(Pantalla, Padre,
                                 {.Name = QLatin1String(Nombre),
                                  .Left = Left,
                                  .Top = Top,
                                  .Barra = 1,
                                  .FicheroSalida = 20,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD,NOM"),
                                  .Mayusculas = true,
                                  .LongitudEdit = 5,
                                  .Titulo = Titulo,
                                  .TituloEsp = TituloEsp,
                                  .WidthSalida = 150});
  c->setToolTip(QStringLiteral("Periodo contable"));
  return c;
}

TEntradaConsulta* CampoGrupoPresupuesto(TFormulario* Pantalla, QWidget* Padre, int Left, int Top, int TituloEsp) {
  // CampoGrupoLibro isn't used here, so file 443 and the length of 3 are stated in both places.
  return new TEntradaConsulta(Pantalla, Padre,
                              {.Name = QStringLiteral("Grupo"),
                               .Left = Left,
                               .Top = Top,
                               .Barra = 1,
                               .FicheroSalida = 443,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(70),NOM(300)"),
                               .Mayusculas = true,
                               .LongitudEdit = 3,
                               .Titulo = QStringLiteral("Grupo analítica"),
                               .TituloEsp = TituloEsp});
}

TEntradaConsulta* CampoSubgrupoPresupuesto(TFormulario* Pantalla, QWidget* Padre, TEntradaConsulta* Grupo, int Left,
                                           int Top, int TituloEsp) {
  // The bar and grid are given here because CampoSubgrupoLibro fixes neither; it would overwrite a
  // file, type or length set here.
  return CampoSubgrupoLibro(Pantalla, Padre,
                            {.Name = QStringLiteral("Subgrupo"),
                             .Left = Left,
                             .Top = Top,
                             .Barra = 1,
                             .EntradaSegundaCampo = Grupo,
                             .CamposGrid = QStringLiteral("SUB(70),NOM(300)"),
                             .Titulo = QStringLiteral("Subgrupo analítica"),
                             .TituloEsp = TituloEsp});
}

bool PanelAnaliticaPresupuesto(const QString& Periodo) {
  const QString p = Periodo.trimmed();
  // The tests stop at the first that fails: a period of blanks trims to empty and gives false with
  // neither check called, and the analytic check runs only for a period with a budget. Only an
  // answer of exactly "*" counts as yes.
  return !p.isEmpty() && PeriodoConPresupuesto(p) && ComprobarPeriodoActualConAnalitica(p) == QLatin1String("*");
}
