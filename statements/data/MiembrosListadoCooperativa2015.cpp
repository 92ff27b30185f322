#include "statements/data/MiembrosListadoCooperativa2015.h"

#include "statements/data/BalanceAbreviadoCooperativa.h"
#include "statements/data/BalancePymeCooperativa.h"
#include "statements/data/MiembrosListado.h"
#include "statements/data/PerdidasGananciasCooperativa.h"

namespace {

TMiembroListado CrearBalanceAbreviado() {
  TMiembroListado m = MiembroBalanceDetallado(
      261, "Balance de situación abreviado COOPERATIVA (Formato Oficial Detallado)", 24, 57, 15,
      "Balance de Situación Abreviado", "Balance Abreviado", "");
  // As the normal cooperative listing: its loading text, no progress
  // window while the definition is read, the definition read again as
  // soon as the definitions screen returns.
  m.TextoCargando = QStringLiteral("Cargando datos auxiliares ...");
  m.RelecturaInmediata = true;
  m.Totales = {{5, {6, 7}},
               {1, {2, 3, 4, 5, 8, 9}},
               {13, {14, 15, 16, 17}},
               {18, {19, 20}},
               {10, {11, 12, 13, 18, 21, 22, 23}},
               {24, {1, 10}},
               {103, {104, 105}},
               {106, {107, 108, 109, 110}},
               {102, {103, 106, 111, 112, 113, 114, 115, 116}},
               {101, {102, 117, 118}},
               {121, {122, 123, 124}},
               {126, {127, 128, 129}},
               {130, {131, 132, 133}},
               {119, {120, 121, 125, 126, 130, 134, 135}},
               {138, {139, 140, 141}},
               {144, {145, 146, 147}},
               {148, {149, 150, 151}},
               {152, {153, 154, 155}},
               {136, {137, 138, 142, 143, 144, 148, 152, 156}},
               {157, {101, 119, 136}}};
  // The listing keeps its own text of line 141.
  LineasListadoFilas(m, FilasBalanceAbreviadoCooperativa(), {10, 24, 101, 119, 136, 157},
                     {{141, "3. Acreedores por fondos capitalizados a largo plazo"}});
  return m;
}

TMiembroListado CrearBalancePyme() {
  TMiembroListado m = MiembroBalanceDetallado(
      267, "Balance de situación PYMES (Formato Oficial Detallado) [COOPERATIVA]", 28, 60, 19,
      "Balance de Situación PYMES", "Balance PYMES", "Asignando cuentas...");
  m.RelecturaInmediata = true;
  m.Totales = TotalesListado(MiembroBalancePymeCooperativa().Totales);
  // The listing keeps its own texts of lines 129 and 140.
  LineasListadoFilas(m, FilasBalancePymeCooperativa(), {10, 23, 101, 118, 135, 156},
                     {{129, "V. Deudas con empresas del grupo a corto plazo"},
                      {140, "3. Acreedores por fondos capitalizados a largo plazo"}});
  return m;
}

// What both profit and loss listings share: 40 definition lines, the 34
// printed ones, the totals in their order, the annual amount at 550 with
// double totals on every component, the last row written; the normal
// cooperative listing's progress texts and switches otherwise.
TMiembroListado CrearPerdidas(bool Pyme) {
  TMiembroListado m;
  m.Pantalla = Pyme ? 268 : 262;
  m.Caption = Pyme ? QStringLiteral("Pérdidas y Ganancias detallado PYME [COOPERATIVA]")
                   : QStringLiteral("Pérdidas y Ganancias pymes COOPERATIVA (Formato oficial detallado)");
  m.Tipo = Pyme ? 29 : 25;
  m.Lineas = 40;
  m.Paso = Pyme ? 20 : 16;
  m.NombreTitulo = Pyme ? QStringLiteral("Pérdidas y Ganancias de PYMES") : QStringLiteral("Pérdidas y Ganancias abreviada");
  m.TituloInforme = QStringLiteral("Pérdidas y Ganancias");
  m.TextoProgreso = QStringLiteral("Calculando Pérdidas y Ganancias");
  m.TextoCargando = Pyme ? QStringLiteral("Cargando Datos Auxiliares...") : QStringLiteral("Cargando datos auxiliares ...");
  m.TextoAsignando.clear();
  m.PasoTotales = false;
  m.EjercicioEnImportes = false;
  // The abbreviated listing's annual amounts read groups 6 and 7 only.
  m.RangoEnImportes = !Pyme;
  // The abbreviated listing writes the account rows of the comparisons as
  // the normal one; the PYME one merges each account's amounts as it reads
  // them, a column at a time.
  m.VolcadoPorClave = !Pyme;
  m.MensajePeriodo =
      Pyme ? QStringLiteral("Déberar indicar le periodo contable") : QStringLiteral("Deberá indicar el periodo contable");
  FicherosListado(m, "FicTemporal", "I_LIN*,S100_TEX1,R_IMP1,S50_TEX2,R_IMP2");
  m.PosicionImporteAnual = 550;
  m.DobleTotal = {{true, true, true}};
  m.Totales = TotalesListado(MiembroPerdidasGananciasAbreviadoCooperativa().Totales);
  LineasListadoFilas(m, FilasPerdidasGananciasCooperativa(Pyme), {21, 31, 34});
  return m;
}

}  // namespace

const TMiembroListado& MiembroListadoPerdidasAbreviadoCooperativa() {
  static const TMiembroListado m = CrearPerdidas(false);
  return m;
}

const TMiembroListado& MiembroListadoPerdidasPymeCooperativa() {
  static const TMiembroListado m = CrearPerdidas(true);
  return m;
}

const TMiembroListado& MiembroListadoBalanceAbreviadoCooperativa() {
  static const TMiembroListado m = CrearBalanceAbreviado();
  return m;
}

const TMiembroListado& MiembroListadoBalancePymeCooperativa() {
  static const TMiembroListado m = CrearBalancePyme();
  return m;
}
