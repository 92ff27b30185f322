// The amounts of a payroll run's entry computed from its results and
// payroll lines, as a table of cases, and the calculation's refusals.

#include <gtest/gtest.h>

#include <cmath>

#include "accounting/ImportesNomina.h"
#include "app/Aplicacion.h"

namespace {

qint64 C(double v) { return std::llround(v * 100.0); }

struct TCasoImportes {
  const char* Nombre;
  QList<TResultadoCalculoNomina> Resultados;
  TConfiguracionNomina Configuracion;
  // Wages, exempt, indemnity, other deductions, advances, union dues,
  // debit total, credit total, in cents.
  qint64 Esperado[8];
};

TConfiguracionNomina Todas() {
  TConfiguracionNomina c;
  c.SSocialTrabajador = c.IRPF = c.OtrasDeducciones = c.Remuneraciones = c.SSocialEmpresaDebe =
      c.SSocialEmpresaHaber = true;
  return c;
}

TEST(ImportesNomina, CasosDeLaNomina) {
  // The screen works in euros: cents.
  TAplicacion a;
  a.Moneda = MoEuros;
  TConfiguracionNomina exento = Todas();
  exento.Exento = true;
  TConfiguracionNomina ambas = exento;
  ambas.Indemnizacion = true;
  TConfiguracionNomina anticipos = Todas();
  anticipos.Anticipos = 60;
  // No union-dues account: its concept is 0, and a line of concept 0
  // counts as union dues.
  TConfiguracionNomina sinCuota = Todas();
  sinCuota.Anticipos = 60;
  const TCasoImportes casos[] = {
      {"OtrasDeduccionesMenosAnticipo",
       {{.CuoIrp = 50, .SegTra = 60, .Ded = 300, .Lineas = {{60, 100, 0}}}},
       anticipos,
       {0, 0, 0, 9000, 10000, 0, 0, 5000 + 6000 + 9000 + 10000}},
      {"SoloExento", {{.Dev = 150, .BasIrp = 120, .Liq = 150}}, exento, {12000, 3000, 0, 0, 0, 0, 15000, 15000}},
      {"ExentoEIndemnizacion",
       {{.Dev = 150, .BasIrp = 120, .Liq = 150, .Lineas = {{50, 20, 3}}}},
       ambas,
       {12000, 1000, 2000, 0, 0, 0, 15000, 15000}},
      {"DosEmpresasSeSuman",
       {{.Dev = 1000.25, .Liq = 1000}, {.Dev = 500.5, .Liq = 500.75}},
       Todas(),
       {150075, 0, 0, 0, 0, 0, 150075, 150075}},
      {"ConceptoCeroEsCuotaSinCuenta",
       {{.Ded = 30, .Lineas = {{0, 30, 0}}}},
       sinCuota,
       {0, 0, 0, 0, 0, 3000, 0, 3000}},
      {"SeguridadSocialRedondeadaAlFinal",
       {{.SegTra = 10.004, .SegEmp = 20.004}, {.SegTra = 10.004, .SegEmp = 20.004}},
       Todas(),
       {0, 0, 0, -2001, 0, 0, 4001, 4001}},
  };
  for (const TCasoImportes& c : casos) {
    SCOPED_TRACE(c.Nombre);
    TImportesNomina previos;
    previos.PeriodificacionPagas = 0;
    const TImportesNomina i = CalcularImportesNomina(c.Resultados, c.Configuracion, previos);
    const qint64 obtenido[8] = {C(i.SueldosySalarios), C(i.Exento),        C(i.Indemnizacion), C(i.OtrasDeducciones),
                                C(i.Anticipos),        C(i.CuotaSindical), C(i.TotalDebe),     C(i.TotalHaber)};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(obtenido[k], c.Esperado[k]) << k;
  }
}

TEST(ImportesNomina, LosImportesNoCalculadosSeConservan) {
  TAplicacion a;
  a.Moneda = MoEuros;
  TImportesNomina previos;
  previos.PeriodificacionPagas = 40;
  previos.ProrratasDebe = 5;
  previos.ProrratasHaber = 45;
  const TImportesNomina i = CalcularImportesNomina({{.Dev = 100, .Liq = 100}}, Todas(), previos);
  EXPECT_EQ(C(i.PeriodificacionPagas), 4000);
  EXPECT_EQ(C(i.TotalDebe), 14500);
  EXPECT_EQ(C(i.TotalHaber), 14500);
  // Fields not shown take 0.
  TConfiguracionNomina sinLiquido = Todas();
  sinLiquido.Remuneraciones = false;
  EXPECT_EQ(C(CalcularImportesNomina({{.Dev = 100, .Liq = 100}}, sinLiquido, {}).Remuneraciones), 0);
}

TEST(ImportesNomina, SinMesOSinEmpresasNoSeCalcula) {
  TImportesNomina i;
  i.SueldosySalarios = 7;
  QString mensaje;
  EXPECT_FALSE(CalcularAsientoNomina(2015, 0, {1}, Todas(), i, mensaje));
  EXPECT_EQ(mensaje, QString::fromUtf8(kNominaSinMes));
  EXPECT_FALSE(CalcularAsientoNomina(2015, 3, {0, 0}, Todas(), i, mensaje));
  EXPECT_EQ(mensaje, QString::fromUtf8(kNominaSinEmpresas));
  EXPECT_EQ(C(i.SueldosySalarios), 700);
}

}  // namespace
