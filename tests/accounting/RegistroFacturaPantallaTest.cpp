// The posting record filled from the invoice screens: the classification
// and withholding tables of both sides and the packing of the counterpart,
// VAT and surcharge slots.

#include <gtest/gtest.h>

#include "accounting/RegistroFacturaPantalla.h"

namespace {

// One row of the classification table: the side and the number chosen on screen, then the group
// and the VAT type number expected for them.
struct TCasoGrupo {
  TiposdeFacturas Tipo;
  int Clasificacion;
  GruposdeFacturas Grupo;
  int TipoIVA;
};

class GrupoPorClasificacion : public ::testing::TestWithParam<TCasoGrupo> {};

// The same case goes through the two lookup functions and through a full load of the record, so
// the record's group can't drift from the lookup. The load gets just the side and the
// classification; everything else keeps its default.
TEST_P(GrupoPorClasificacion, DaElGrupoYElTipoDeIVAConQueSeContabiliza) {
  const TCasoGrupo& c = GetParam();
  EXPECT_EQ(GrupoClasificacion(c.Tipo, c.Clasificacion), c.Grupo);
  EXPECT_EQ(TipoIVAClasificacion(c.Tipo, c.Clasificacion), c.TipoIVA);
  TDatosRegistroFactura d;
  // The screens' data give the side as a number, 1 for issued and 2 for received, and the record
  // holds the enumerated value.
  d.TipodeFactura = c.Tipo == tfEmitida ? 1 : 2;
  d.ClasificacionFactura = c.Clasificacion;
  RegistroFactura r;
  CargarRegistroFactura(d, r);
  EXPECT_EQ(r.Tipo, c.Tipo);
  EXPECT_EQ(r.Grupo, c.Grupo);
}

// The sides differ at 8, 9 and 11: a received 8 gives gfIntraBInversion with type 8, while an
// issued 8 falls back to gfInterior with type 1. The values without a group of their own (0, 10,
// 12 and -1 among them) take that same fallback, so the VAT type equals the classification just
// where a specific group exists.
INSTANTIATE_TEST_SUITE_P(
    Tabla, GrupoPorClasificacion,
    ::testing::Values(TCasoGrupo{tfEmitida, 0, gfInterior, 1}, TCasoGrupo{tfEmitida, 1, gfInterior, 1},
                      TCasoGrupo{tfEmitida, 2, gfIntracomunitaria, 2}, TCasoGrupo{tfEmitida, 3, gfImporExpor, 3},
                      TCasoGrupo{tfEmitida, 4, gfBienesInversion, 4}, TCasoGrupo{tfEmitida, 5, gfCertificacion, 5},
                      TCasoGrupo{tfEmitida, 6, gfSujetoPasivo, 6}, TCasoGrupo{tfEmitida, 7, gfIntraServicios, 7},
                      TCasoGrupo{tfEmitida, 8, gfInterior, 1}, TCasoGrupo{tfEmitida, 9, gfInterior, 1},
                      TCasoGrupo{tfEmitida, 10, gfInterior, 1}, TCasoGrupo{tfEmitida, 11, gfInterior, 1},
                      TCasoGrupo{tfEmitida, 12, gfInterior, 1}, TCasoGrupo{tfRecibida, 0, gfInterior, 1},
                      TCasoGrupo{tfRecibida, 1, gfInterior, 1}, TCasoGrupo{tfRecibida, 2, gfIntracomunitaria, 2},
                      TCasoGrupo{tfRecibida, 3, gfImporExpor, 3}, TCasoGrupo{tfRecibida, 4, gfBienesInversion, 4},
                      TCasoGrupo{tfRecibida, 5, gfCertificacion, 5}, TCasoGrupo{tfRecibida, 6, gfSujetoPasivo, 6},
                      TCasoGrupo{tfRecibida, 7, gfIntraServicios, 7}, TCasoGrupo{tfRecibida, 8, gfIntraBInversion, 8},
                      TCasoGrupo{tfRecibida, 9, gfImporBInversion, 9}, TCasoGrupo{tfRecibida, 10, gfInterior, 1},
                      TCasoGrupo{tfRecibida, 11, gfAgraria, 11}, TCasoGrupo{tfRecibida, 12, gfInterior, 1},
                      TCasoGrupo{tfRecibida, -1, gfInterior, 1}));

struct TCasoRetencion {
  TiposdeFacturas Tipo;
  int Clase;
  TiposdeRetencion Retencion;
};

class RetencionPorClase : public ::testing::TestWithParam<TCasoRetencion> {};

// Loads the same data twice into one record, first without a quota and then with one, so the quota
// alone decides the change.
TEST_P(RetencionPorClase, SoloConCuota) {
  const TCasoRetencion& c = GetParam();
  EXPECT_EQ(TipoRetencionClase(c.Tipo, c.Clase), c.Retencion);
  TDatosRegistroFactura d;
  d.TipodeFactura = c.Tipo == tfEmitida ? 1 : 2;
  d.TipoRetencion = c.Clase;
  d.CuentaRetencion = QStringLiteral("475900000");
  // Base and percentage are filled but the quota is not. The loader must not work it out (1000 at
  // 15 % would be 150); it treats the withholding as absent and leaves its base at 0.
  d.BaseRetencion = 1000;
  d.PorcentajeRetencion = 15;
  RegistroFactura r;
  CargarRegistroFactura(d, r);
  EXPECT_EQ(r.TipoRetencion, trNinguna) << "a withholding with quota 0 is no withholding";
  EXPECT_DOUBLE_EQ(r.BaseRetencion, 0.0);
  d.CuotaRetencion = 150;
  CargarRegistroFactura(d, r);
  EXPECT_EQ(r.TipoRetencion, c.Retencion);
  // Checked for every class, including those that map to trNinguna: a class 0 with a quota of 150
  // still carries the amount into the record, so the type alone doesn't tell whether an amount is
  // present.
  EXPECT_DOUBLE_EQ(r.CuotaRetencion, 150.0);
  // The account is supplied in every case but is kept just for class 3, on both sides. The other
  // classes leave it empty.
  EXPECT_EQ(r.CuentaRetencion, c.Clase == 3 ? QStringLiteral("475900000") : QString());
}

// Class 5 depends on the side: trModulos when received, trNinguna when issued. Class 7 shows that
// a number outside the known ones gives no withholding instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, RetencionPorClase,
    ::testing::Values(TCasoRetencion{tfEmitida, 0, trNinguna}, TCasoRetencion{tfEmitida, 1, trProfesionales},
                      TCasoRetencion{tfEmitida, 2, trAlquileres}, TCasoRetencion{tfEmitida, 3, trOtras},
                      TCasoRetencion{tfEmitida, 4, trAgricultores}, TCasoRetencion{tfEmitida, 5, trNinguna},
                      TCasoRetencion{tfEmitida, 6, trAlquileresNegocio}, TCasoRetencion{tfRecibida, 0, trNinguna},
                      TCasoRetencion{tfRecibida, 1, trProfesionales}, TCasoRetencion{tfRecibida, 3, trOtras},
                      TCasoRetencion{tfRecibida, 5, trModulos}, TCasoRetencion{tfRecibida, 6, trAlquileresNegocio},
                      TCasoRetencion{tfRecibida, 7, trNinguna}));

// A received invoice with its header filled and no VAT rows, withholding or counterpart lines.
// Each test adds the part it checks, so changing a value here also changes what the header test
// expects.
TDatosRegistroFactura Recibida() {
  TDatosRegistroFactura d;
  d.TipodeFactura = 2;
  d.ClasificacionFactura = 1;
  d.Ejercicio = QStringLiteral("2015");
  d.Serie = QStringLiteral("TR");
  d.Documento = 7;
  d.Fecha = 20150309;
  d.Subcuenta = QStringLiteral("400000001");
  d.NumeroFactura = QStringLiteral("F-9");
  d.Concepto = QStringLiteral("S/Fra. Nº F-9");
  d.Doble = QStringLiteral("*");
  d.Nombre = QStringLiteral("Proveedor SL");
  d.NIF = QStringLiteral("B12345674");
  d.Total = 1250;
  d.Tercero = QStringLiteral("T1");
  d.Justificante = QStringLiteral("J1");
  d.ImportePro = 3.5;
  return d;
}

TEST(CargarRegistroFactura, CopiaLaCabeceraYMarcaQueVieneDeFacturas) {
  RegistroFactura r;
  // Leftovers planted in the record before the load. The data below don't set them, so a loader
  // that merely overwrote its own fields would let them through.
  r.SoloChequeoAsiento = true;
  r.FechaFactura = 20150101;
  r.ImporteVencimiento[1] = 5;
  CargarRegistroFactura(Recibida(), r);
  EXPECT_TRUE(r.VienedeFacturas);
  EXPECT_FALSE(r.SoloChequeoAsiento) << "the record is cleared first";
  EXPECT_EQ(r.FechaFactura, 0);
  EXPECT_DOUBLE_EQ(r.ImporteVencimiento[1], 0.0);
  EXPECT_EQ(r.Periodo, QStringLiteral("2015"));
  EXPECT_EQ(r.Serie, QStringLiteral("TR"));
  EXPECT_EQ(r.Documento, 7);
  EXPECT_EQ(r.Fecha, 20150309);
  EXPECT_EQ(r.CuentaCP, QStringLiteral("400000001"));
  EXPECT_EQ(r.Factura, QStringLiteral("F-9"));
  EXPECT_EQ(r.Concepto, QStringLiteral("S/Fra. Nº F-9"));
  EXPECT_TRUE(r.Doble);
  EXPECT_EQ(r.NombreCP, QStringLiteral("Proveedor SL"));
  EXPECT_EQ(r.CifCP, QStringLiteral("B12345674"));
  EXPECT_DOUBLE_EQ(r.Total, 1250.0);
  EXPECT_EQ(r.Tercero, QStringLiteral("T1"));
  EXPECT_EQ(r.Justificante, QStringLiteral("J1"));
  EXPECT_DOUBLE_EQ(r.ImpProrrata, 3.5);

  // The record is reused on purpose: it still holds a pro-rata of 3.5 and Doble set from the first
  // load, and the input again brings 3.5. The zero therefore shows that the issued side drops the
  // amount, and the blank that Doble needs an actual mark.
  TDatosRegistroFactura e = Recibida();
  e.TipodeFactura = 1;
  e.Doble = QStringLiteral(" ");
  CargarRegistroFactura(e, r);
  EXPECT_EQ(r.Tipo, tfEmitida);
  EXPECT_FALSE(r.Doble);
  EXPECT_DOUBLE_EQ(r.ImpProrrata, 0.0) << "the pro-rata belongs to the received side";
}

TEST(CargarRegistroFactura, DesgloseDeLaRetencionDelParametro) {
  TDatosRegistroFactura d = Recibida();
  // A class with a quota, so the withholding is present in both loads and the flag is the one
  // thing that changes between them.
  d.TipoRetencion = 1;
  d.CuotaRetencion = 180;
  RegistroFactura r;
  CargarRegistroFactura(d, r);
  EXPECT_FALSE(r.DesglosarRetencion);
  d.DesgloseRetencion = true;
  CargarRegistroFactura(d, r);
  EXPECT_TRUE(r.DesglosarRetencion);
}

TEST(CargarRegistroFactura, EmpaquetaLasContrapartidas) {
  TDatosRegistroFactura d = Recibida();
  // A line without an account is dropped even if it has an amount, and this applies to the main
  // line (50) as well as to the second extra line (70). The two lines left move up to slots 1 and
  // 2 with no gap. The first concept has 53 characters and is cut to 50.
  d.LineaFormulario = {QString(), QStringLiteral("vacía"), 50};
  d.Lineas << TLineaContrapartida{QStringLiteral("623000001"), QString(50, 'a') + "bcd", 1000}
           << TLineaContrapartida{QString(), QStringLiteral("sin cuenta"), 70}
           << TLineaContrapartida{QStringLiteral("629000001"), QStringLiteral("cero"), 0};
  RegistroFactura r;
  CargarRegistroFactura(d, r);
  EXPECT_EQ(r.SubcuentaGI[1], QStringLiteral("623000001")) << "an empty main line gives slot 1 to the next";
  EXPECT_EQ(r.ConceptoGI[1].Texto(), QString(50, 'a'));
  EXPECT_DOUBLE_EQ(r.ImporteGI[1], 1000.0);
  EXPECT_EQ(r.SubcuentaGI[2], QStringLiteral("629000001")) << "a zero amount is carried";
  EXPECT_EQ(r.ConceptoGI[2].Texto(), QStringLiteral("cero"));
  EXPECT_TRUE(r.SubcuentaGI[3].isEmpty());
  EXPECT_DOUBLE_EQ(r.ImporteGI[3], 0.0);

  d.LineaFormulario = {QStringLiteral("600000000"), QStringLiteral("principal"), 1};
  d.Lineas.clear();
  for (int i = 1; i <= 101; ++i)
    d.Lineas << TLineaContrapartida{QStringLiteral("6000%1").arg(i, 5, 10, QChar('0')), QString(), double(i)};
  CargarRegistroFactura(d, r);
  EXPECT_EQ(r.SubcuentaGI[1], QStringLiteral("600000000"));
  EXPECT_EQ(r.SubcuentaGI[100], QStringLiteral("600000099"));
  EXPECT_DOUBLE_EQ(r.ImporteGI[100], 99.0);
}

TEST(CargarRegistroFactura, EmpaquetaIVAYRecargoPorCuota) {
  TDatosRegistroFactura d = Recibida();
  // Row 1 exempt, row 2 at 21 with surcharge, row 3 empty, row 4 at 10.
  d.BaseIVA[0] = 100;
  // The input rows count from 0 and the record's slots from 1. Row index 0 has a base of 100 but
  // no quota, so it takes no slot; index 1 goes to slot 1, the empty index 2 is skipped and index
  // 3 goes to slot 2.
  d.BaseIVA[1] = 1000;
  d.PorcentajeIVA[1] = 21;
  d.CuotaIVA[1] = 210;
  d.PorcentajeRecargo[1] = 5.2;
  d.CuotaRecargo[1] = 52;
  d.BaseIVA[3] = 200;
  d.PorcentajeIVA[3] = 10;
  d.CuotaIVA[3] = 20;
  RegistroFactura r;
  CargarRegistroFactura(d, r);
  EXPECT_DOUBLE_EQ(r.BaseIVA[1], 1000.0);
  EXPECT_DOUBLE_EQ(r.PorcentajeIVA[1], 21.0);
  EXPECT_DOUBLE_EQ(r.CuotaIVA[1], 210.0);
  EXPECT_DOUBLE_EQ(r.BaseIVA[2], 200.0);
  EXPECT_DOUBLE_EQ(r.PorcentajeIVA[2], 10.0);
  EXPECT_DOUBLE_EQ(r.CuotaIVA[2], 20.0);
  // The exempt base of 100 must not turn up after the packed rows either: slot 3 stays at zero.
  EXPECT_DOUBLE_EQ(r.BaseIVA[3], 0.0);
  // The input sets no base for the surcharge, so 1000 can come just from the VAT row it belongs
  // to, and it agrees with the quota: 5.2 % of 1000 is 52.
  EXPECT_DOUBLE_EQ(r.BaseRecargo[1], 1000.0) << "the surcharge takes its VAT row's base";
  EXPECT_DOUBLE_EQ(r.PorcentajeRecargo[1], 5.2);
  EXPECT_DOUBLE_EQ(r.CuotaRecargo[1], 52.0);
  EXPECT_DOUBLE_EQ(r.CuotaRecargo[2], 0.0);
}

}  // namespace
