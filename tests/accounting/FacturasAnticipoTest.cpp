// Advance-payment invoices with no widgets: the amounts from the total (the
// VAT takes the rounding remainder, where the invoice registers give it to
// the surcharge), the surcharge rate of the last matching pair, the
// descriptions by the series' kind, and, on the local engine and Firebird,
// the posting against the treasury subaccount, the save's checks in their
// order with the dry run that refuses an unbalanced entry, and the delete.

#include "ContabilizacionPrueba.h"

#include <QLocale>

#include "accounting/FacturasAnticipo.h"
#include "accounting/ImportesFactura.h"
#include "accounting/RegistroFacturaPantalla.h"

namespace {

using namespace contabilizacion_prueba;

// Amounts are compared as whole cents, so that a binary remainder in a double, far below a cent,
// cannot fail a test.
qint64 C(double v) { return std::llround(v * 100.0); }

// ConTipoCero tells what a rate of 0 does: with it the whole total becomes the base, without it
// all the parts stay at zero.
struct TCasoImportes {
  const char* Nombre;
  double Total;
  double Porcentaje;
  double Recargo;
  bool ConTipoCero;
  double Base;
  double CuotaRecargo;
  double Cuota;
};

// Amounts in euros, rounded to the cent.
class EnEuros {
 protected:
  // EnEuros comes before the test class in the list of bases, so the currency is set before
  // anything of the test itself is built.
  EnEuros() { aplicacion.Moneda = MoEuros; }
  TAplicacion aplicacion;
};

class ImportesAnticipoCasos : public EnEuros, public ::testing::TestWithParam<TCasoImportes> {};

TEST_P(ImportesAnticipoCasos, BaseRecargoYCuota) {
  const TCasoImportes& k = GetParam();
  const TImportesAnticipo d = ImportesAnticipo(k.Total, k.Porcentaje, k.Recargo, k.ConTipoCero);
  EXPECT_EQ(C(d.BaseIVA), C(k.Base));
  EXPECT_EQ(C(d.CuotaRecargo), C(k.CuotaRecargo));
  EXPECT_EQ(C(d.CuotaIVA), C(k.Cuota));
  // The surcharge has the same base as the VAT, but it is filled in only when there is a surcharge
  // rate.
  EXPECT_EQ(C(d.BaseRecargo), k.Recargo != 0.0 ? C(k.Base) : 0);
  EXPECT_EQ(C(d.TotalBasesIVA), C(d.BaseIVA));
  EXPECT_EQ(C(d.TotalBasesRecargo), C(d.BaseRecargo));
  EXPECT_EQ(C(d.TotalCuotas), C(d.CuotaIVA) + C(d.CuotaRecargo));
  // At rate 0 without ConTipoCero the parts are all zero and do not add up to the total, so that
  // case is left out of the sum.
  if (k.Porcentaje != 0.0 || k.ConTipoCero) {
    EXPECT_EQ(C(d.BaseIVA) + C(d.CuotaIVA) + C(d.CuotaRecargo), C(k.Total)) << "the parts add up to the total";
  }
}

// In Recargo_5_2 the base is 1000 / 1.262 = 792.39 and the surcharge 792.39 x 5.2% = 41.20. The
// VAT is what is left, 1000 - 792.39 - 41.20 = 166.41, one cent more than 21% of the base, which
// rounds to 166.40. In Recargo_1_4 the remainder goes the other way: 8.97 is left where 10% of
// 89.77 would round to 8.98.
INSTANTIATE_TEST_SUITE_P(
    Anticipos, ImportesAnticipoCasos,
    ::testing::Values(TCasoImportes{"Sin_recargo", 121.00, 21, 0, false, 100.00, 0, 21.00},
                      TCasoImportes{"Recargo_5_2", 1000.00, 21, 5.2, false, 792.39, 41.20, 166.41},
                      TCasoImportes{"Recargo_1_4", 100.00, 10, 1.4, false, 89.77, 1.26, 8.97},
                      TCasoImportes{"Recargo_0_5", 104.50, 4, 0.5, false, 100.00, 0.50, 4.00},
                      TCasoImportes{"Tipo_cero_por_total", 250.00, 0, 0, false, 0, 0, 0},
                      TCasoImportes{"Tipo_cero_al_salir_del_tipo", 250.00, 0, 0, true, 250.00, 0, 0},
                      TCasoImportes{"Negativo", -121.00, 21, 0, false, -100.00, 0, -21.00}),
    [](const ::testing::TestParamInfo<TCasoImportes>& i) { return std::string(i.param.Nombre); });

// The same input on the invoice registers gives the remainder to the
// surcharge: each screen keeps its own rule.
class ImportesDeAnticipo : public EnEuros, public ::testing::Test {};

TEST_F(ImportesDeAnticipo, ElRestoVaALaCuotaDeIVAYEnLosRegistrosAlRecargo) {
  const TImportesAnticipo a = ImportesAnticipo(1000.00, 21, 5.2, false);
  TImportesFactura f;
  f.PorcentajeIVA[0] = 21;
  f.PorcentajeRecargo[0] = 5.2;
  // The rates have to be in position 0 before the call, which works back from the total and leaves
  // its parts in that same position.
  ASSERT_TRUE(TotalSalidaconCambio(f, 1000.00));
  EXPECT_EQ(C(a.BaseIVA), C(f.BaseIVA[0]));
  EXPECT_EQ(C(a.CuotaIVA), 16641);
  EXPECT_EQ(C(a.CuotaRecargo), 4120);
  // Both ways share the base of 792.39 and add up to 1,000.00; the odd cent is in 166.41 for the
  // advance and in 41.21 for the registers.
  EXPECT_EQ(C(f.CuotaIVA[0]), 16640);
  EXPECT_EQ(C(f.CuotaRecargo[0]), 4121);
}

TEST_F(ImportesDeAnticipo, RecargoDelUltimoTipoIgual) {
  // The third rate differs from 21 by a hundred-thousandth and still counts as equal, so rates are
  // matched with a tolerance. As it comes after the exact 21, its 9.9 replaces the 5.2.
  const std::array<double, 4> iva = {21, 10, 21.00001, 4};
  const std::array<double, 4> recargo = {5.2, 1.4, 9.9, 0.5};
  EXPECT_DOUBLE_EQ(RecargoAnticipo(21, true, iva, recargo), 9.9) << "the last match wins";
  EXPECT_DOUBLE_EQ(RecargoAnticipo(10, true, iva, recargo), 1.4);
  EXPECT_DOUBLE_EQ(RecargoAnticipo(21, false, iva, recargo), 0.0) << "outside the regime";
  EXPECT_DOUBLE_EQ(RecargoAnticipo(7, true, iva, recargo), 0.0) << "no pair";
  // Unused pairs hold rate 0 and would all match, so rate 0 is answered with no surcharge whatever
  // the pairs say.
  EXPECT_DOUBLE_EQ(RecargoAnticipo(0, true, {0, 0, 0, 0}, {3, 3, 3, 3}), 0.0) << "rate 0";
}

TEST(ConceptosAnticipo, PorTipoYDisparo) {
  // When Cambia is false both texts come back empty, so a caller must look at it before writing
  // them over what the screen holds.
  struct TCaso {
    int Tipo;
    bool SalidaNumero;
    int Lado;
    const char* Numero;
    bool Cambia;
    const char* Cliente;
    const char* Tesoreria;
  };
  const QString nombre = QStringLiteral("CLIENTE UNO");
  // The asterisk marks the place of the number, and what follows it is dropped: with A-12 the text
  // becomes "Anticipo A-12", without "cobrado".
  const QString partida = QStringLiteral("Anticipo *cobrado");
  const QString contrapartida = QStringLiteral("Cobro anticipo");
  // Kinds 2 and 4 give texts only when SalidaNumero is true, while kinds 1 and 3 give them either
  // way. Kind 2 starts with N/ on side 1 and S/ on side 2. In kind 3 an empty number leaves the
  // name alone, without a leading dash.
  for (const TCaso& k : std::initializer_list<TCaso>{
           {0, true, 1, "7", false, "", ""},
           {1, true, 1, "7", true, "CLIENTE UNO", "CLIENTE UNO"},
           {1, false, 1, "7", true, "CLIENTE UNO", "CLIENTE UNO"},
           {2, true, 1, "7", true, "N/Fra. Nº 7", "N/Fra. Nº 7"},
           {2, true, 2, "7", true, "S/Fra. Nº 7", "S/Fra. Nº 7"},
           {2, false, 1, "7", false, "", ""},
           {3, true, 1, "7", true, "7-CLIENTE UNO", "7-CLIENTE UNO"},
           {3, false, 2, "", true, "CLIENTE UNO", "CLIENTE UNO"},
           {4, true, 1, "A-12", true, "Anticipo A-12", "Cobro anticipo"},
           {4, false, 1, "A-12", false, "", ""},
       }) {
    const TConceptosAnticipo c = ConceptosAnticipo(k.Tipo, k.SalidaNumero, k.Lado, QString::fromUtf8(k.Numero), nombre,
                                                   partida, contrapartida);
    EXPECT_EQ(c.Cambia, k.Cambia) << k.Tipo << " " << k.SalidaNumero;
    EXPECT_EQ(c.Cliente, QString::fromUtf8(k.Cliente)) << k.Tipo << " " << k.SalidaNumero;
    EXPECT_EQ(c.Tesoreria, QString::fromUtf8(k.Tesoreria)) << k.Tipo << " " << k.SalidaNumero;
  }
  EXPECT_EQ(ConceptosAnticipo(4, true, 1, "9", nombre, "Sin marca", "").Cliente, QStringLiteral("Sin marca"))
      << "a fixed text without * stays";
}

TEST(GrupoAnticipo, ComoLosRegistrosDeFacturas) {
  struct TCaso {
    int Lado;
    int Clase;
    GruposdeFacturas Grupo;
  };
  // The same class can mean different groups on each side: 8 is gfInterior on side 1 and
  // gfIntraBInversion on side 2. The classes without a group of their own, such as 12 on side 2,
  // also give gfInterior.
  for (const TCaso& k : std::initializer_list<TCaso>{{1, 0, gfInterior},
                                                     {1, 1, gfInterior},
                                                     {1, 2, gfIntracomunitaria},
                                                     {1, 3, gfImporExpor},
                                                     {1, 4, gfBienesInversion},
                                                     {1, 5, gfCertificacion},
                                                     {1, 6, gfSujetoPasivo},
                                                     {1, 7, gfIntraServicios},
                                                     {1, 8, gfInterior},
                                                     {2, 6, gfSujetoPasivo},
                                                     {2, 7, gfIntraServicios},
                                                     {2, 8, gfIntraBInversion},
                                                     {2, 9, gfImporBInversion},
                                                     {2, 10, gfInterior},
                                                     {2, 11, gfAgraria},
                                                     {2, 12, gfInterior}})
    EXPECT_EQ(GrupoAnticipo(k.Lado, k.Clase), k.Grupo) << k.Lado << " " << k.Clase;
}

// ---- On both engines ----

class FacturasAnticipo : public Contabilizacion {
 protected:
  // The default total of 1,210.00 at 21% splits into a base of 1,000.00 and VAT of 210.00.
  // Surcharge fields are not filled here; a test that needs them sets them after the call.
  static TDatosAnticipo Anticipo(int Lado, double Total = 1210.00, double Porcentaje = 21) {
    TDatosAnticipo d;
    d.TipodeFactura = Lado;
    d.ClasificacionFactura = 1;
    d.Ejercicio = QStringLiteral("2015");
    d.Serie = QStringLiteral("AN");
    d.Documento = 7;
    d.Fecha = 20150310;
    d.NumeroFactura = QStringLiteral("A-7");
    d.ConceptoTesoreria = QStringLiteral("Cobro anticipo A-7");
    d.ConceptoCliente = QStringLiteral("Anticipo A-7");
    d.SubcuentaTesoreria = QStringLiteral("572000001");
    d.ClienteProveedor = Lado == 1 ? QStringLiteral("430000001") : QStringLiteral("400000001");
    d.NombreClienteProveedor = QStringLiteral("TERCERO UNO");
    d.Total = Total;
    d.PorcentajeIVA = Porcentaje;
    // The split is made without the zero-rate rule, so an advance built at rate 0 has no base
    // until the test gives it one.
    const TImportesAnticipo i = ImportesAnticipo(Total, Porcentaje, 0, false);
    d.BaseIVA = i.BaseIVA;
    d.CuotaIVA = i.CuotaIVA;
    return d;
  }
  // The bar's header, then the posting, in one transaction.
  int Grabar(const TDatosAnticipo& d, QString& Incidencias) {
    TransaccionAsiento t(true);
    // The header is added only while file 6 has no rows, so that a second save works on the header
    // already there. DEB and HAB are not written here: the values Cabecera reads in them come from
    // the posting.
    if (Filas(6, "COUNT(*)", "1").value(0).value(0).toInt() == 0)
      Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT", "FAC", "TIPFAC", "TOTFAC"},
               {d.Ejercicio, d.Serie, d.Documento, d.Fecha, d.TipodeFactura, 1, d.NumeroFactura,
                d.ClasificacionFactura, d.Total});
    const int r = ContabilizarAnticipo(d, Incidencias);
    // On a refusal the transaction is left unconfirmed and undone when it goes out of scope,
    // taking with it the header just inserted.
    if (r == 0) t.Confirmar();
    return r;
  }
  QStringList Cabecera() {
    QStringList r;
    for (const QVariantList& l : Filas(6, "SER,COD,ASITIP,DEB,HAB,TOTFAC", "SER,COD"))
      r << QStringLiteral("%1/%2 %3 %4 %5 %6")
               .arg(l[0].toString().trimmed())
               .arg(l[1].toInt())
               .arg(l[2].toInt())
               .arg(Centimos(l[3]))
               .arg(Centimos(l[4]))
               .arg(Centimos(l[5]));
    return r;
  }
};

TEST_P(FacturasAnticipo, EmitidaContraLaTesoreriaYRecibidaAlReves) {
  {
    QString incidencias;
    ASSERT_EQ(Grabar(Anticipo(1), incidencias), 0) << incidencias.toStdString();
    // Each text is line, subaccount, concept, counterpart, side and cents. The third party's line
    // takes only the base and the VAT has its own line, so 100000 + 21000 balance the 121000 of
    // the treasury.
    EXPECT_EQ(Lineas("AN", 7), (QStringList{"1 430000001 Anticipo A-7 572000001 H 100000",
                                            "2 477000021 Anticipo A-7 430000001 H 21000",
                                            "3 572000001 Cobro anticipo A-7 430000001 D 121000"}));
    EXPECT_EQ(Cabecera(), QStringList{"AN/7 1 121000 121000 121000"});
    ComprobarCuadre();
  }
  // Lines and header are both emptied, because Grabar would otherwise keep the header of the
  // issued invoice, with its ASITIP of 1.
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(7)));
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(6)));
  QString incidencias;
  ASSERT_EQ(Grabar(Anticipo(2), incidencias), 0) << incidencias.toStdString();
  EXPECT_EQ(Lineas("AN", 7), (QStringList{"1 400000001 Anticipo A-7 572000001 D 100000",
                                          "2 472000021 Anticipo A-7 400000001 D 21000",
                                          "3 572000001 Cobro anticipo A-7 400000001 H 121000"}));
  EXPECT_EQ(Cabecera(), QStringList{"AN/7 2 121000 121000 121000"});
  ComprobarCuadre();
}

TEST_P(FacturasAnticipo, ConRecargoYTipoCeroYSegundaGrabacionQueSustituye) {
  // The surcharge needs a subaccount of its own for 5.2%. The accounts are loaded again after the
  // insert so that the posting finds the new row.
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 3, 5, 5.2, "472500052", "477500052"});
  CargarCuentasIVA(true);
  TDatosAnticipo d = Anticipo(1, 1000.00);
  const TImportesAnticipo i = ImportesAnticipo(1000.00, 21, 5.2, false);
  d.BaseIVA = i.BaseIVA;
  d.CuotaIVA = i.CuotaIVA;
  d.BaseRecargo = i.BaseRecargo;
  d.PorcentajeRecargo = 5.2;
  d.CuotaRecargo = i.CuotaRecargo;
  QString incidencias;
  ASSERT_EQ(Grabar(d, incidencias), 0) << incidencias.toStdString();
  // The surcharge line carries the treasury concept and counterpart, unlike the VAT line above it.
  // The credits are 79239 + 16641 + 4120 = 100000.
  EXPECT_EQ(Lineas("AN", 7), (QStringList{"1 430000001 Anticipo A-7 572000001 H 79239",
                                          "2 477000021 Anticipo A-7 430000001 H 16641",
                                          "3 477500052 Cobro anticipo A-7 572000001 H 4120",
                                          "4 572000001 Cobro anticipo A-7 430000001 D 100000"}));
  ComprobarCuadre();
  // Saved again at rate 0: the base is the total, two lines only.
  TDatosAnticipo cero = Anticipo(1, 1000.00, 0);
  // The split is repeated with the zero-rate rule on, which makes the base the whole 1,000.00; the
  // one made by Anticipo leaves it at zero.
  const TImportesAnticipo j = ImportesAnticipo(1000.00, 0, 0, true);
  cero.BaseIVA = j.BaseIVA;
  cero.CuotaIVA = j.CuotaIVA;
  ASSERT_EQ(Grabar(cero, incidencias), 0) << incidencias.toStdString();
  // The first save wrote four lines, so finding two shows that the old entry is removed and not
  // just overwritten line by line. No VAT line is written at rate 0.
  EXPECT_EQ(Lineas("AN", 7), (QStringList{"1 430000001 Anticipo A-7 572000001 H 100000",
                                          "2 572000001 Cobro anticipo A-7 430000001 D 100000"}));
  EXPECT_EQ(Cabecera(), QStringList{"AN/7 1 100000 100000 100000"});
  ComprobarCuadre();
}

// The result of the posting is read: a refusal leaves nothing written once
// the save rolls back.
TEST_P(FacturasAnticipo, UnaNegativaDeLaContabilizacionSeDevuelve) {
  VaciarCuentasIVA();
  QString incidencias;
  EXPECT_EQ(Grabar(Anticipo(1), incidencias), 5);
  EXPECT_EQ(incidencias, QString::fromUtf8(kSinCuentasIVA));
  // Grabar had already inserted the header when the posting refused, so this zero shows the
  // rollback and not just an early return.
  EXPECT_EQ(Cuenta(6), 0);
  EXPECT_EQ(Cuenta(7), 0);
}

TEST_P(FacturasAnticipo, ComprobacionesDeLaGrabacionEnOrden) {
  // Self-assessed kind 6 with the input subaccount only; the surcharge of
  // 1.4 without subaccount.
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 3, 13, 21.0, "472600021", ""});
  CargarCuentasIVA(true);
  struct TCaso {
    const char* Nombre;
    TDatosAnticipo Datos;
    QStringList Mensaje;
    // True only for the refusals that come from the dry run of the entry, which a caller can thus
    // tell from the other messages.
    bool Descuadre;
  };
  QList<TCaso> casos;
  casos << TCaso{"emitida", Anticipo(1), {}, false};
  casos << TCaso{"recibida", Anticipo(2), {}, false};
  {
    // One object is changed from case to case and copied into the list each time, so a case also
    // keeps what the earlier ones in its block set.
    TDatosAnticipo d = Anticipo(1);
    d.Ejercicio = QStringLiteral("2014");
    d.Fecha = 20140310;
    casos << TCaso{"cerrado", d, {"El periodo contable está cerrado", "No es posible realizar ninguna modificación"}, false};
    d.Ejercicio = QStringLiteral("2099");
    casos << TCaso{"inexistente", d, {"Periodo contable inexistente"}, false};
  }
  {
    TDatosAnticipo d = Anticipo(2);
    // The three dates share the year 2016 and differ in the month: March and April are locked with
    // different marks and give the same message, while February is open.
    d.Ejercicio = QStringLiteral("2016");
    d.Fecha = 20160315;
    casos << TCaso{"mes P", d, {"La modificación de datos del mes de Marzo está bloqueada"}, false};
    d.Fecha = 20160420;
    casos << TCaso{"mes *", d, {"La modificación de datos del mes de Abril está bloqueada"}, false};
    d.Fecha = 20160210;
    casos << TCaso{"mes libre", d, {}, false};
  }
  casos << TCaso{"sin cuenta al 10", Anticipo(1, 110.00, 10), {"No está definida la cuenta de I.V.A. al 10%"}, false};
  casos << TCaso{"recibida sin cuenta al 10", Anticipo(2, 110.00, 10), {"No está definida la cuenta de I.V.A. al 10%"},
                 false};
  {
    TDatosAnticipo d = Anticipo(2);
    d.ClasificacionFactura = 6;
    casos << TCaso{"sin repercutido",
                   d,
                   {"No está definida la cuenta de I.V.A. repercutido de operaciones intracomunitarias", "al 21%"},
                   false};
    // With kind 2 the VAT subaccounts are found, so the check gets as far as the dry run.
    d.ClasificacionFactura = 2;
    casos << TCaso{"intracomunitaria descuadrada",
                   d,
                   {"El asiento generado por la factura está descuadrado", "No se permite introducir asientos descuadrados"},
                   true};
    d.TipodeFactura = 1;
    casos << TCaso{"emitida intracomunitaria descuadrada",
                   d,
                   {"El asiento generado por la factura está descuadrado", "No se permite introducir asientos descuadrados"},
                   true};
    d.TipodeFactura = 2;
    // With no VAT and the whole total as base, the same received invoice passes, so it was the
    // 210.00 of VAT that put the entry out of balance.
    d.CuotaIVA = 0.0;
    d.BaseIVA = d.Total;
    casos << TCaso{"intracomunitaria sin cuota", d, {}, false};
  }
  {
    // Both the VAT and the surcharge lack a subaccount here, and the message names the VAT: that
    // check comes first.
    TDatosAnticipo d = Anticipo(1, 111.40, 10);
    d.BaseIVA = 100.00;
    d.CuotaIVA = 10.00;
    d.BaseRecargo = 100.00;
    d.PorcentajeRecargo = 1.4;
    d.CuotaRecargo = 1.40;
    casos << TCaso{"sin cuenta de recargo", d, {"No está definida la cuenta de I.V.A. al 10%"}, false};
    // At 21% the VAT has its subaccount, so the missing one for the surcharge comes to light. The
    // parts still add up: 100.00 + 21.00 + 5.20 = 126.20.
    d.Total = 126.20;
    d.PorcentajeIVA = 21;
    d.CuotaIVA = 21.00;
    d.PorcentajeRecargo = 5.2;
    d.CuotaRecargo = 5.20;
    casos << TCaso{"recargo 5,2", d, {"No está definida la Cuenta de recargo de equivalencia al 5,2%"}, false};
  }
  // The rate in the program's own number text whatever the machine's.
  const QLocale antes;
  // This locale writes 5.2 with a point, so the expected "5,2%" proves that the message does not
  // follow the default locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const TCaso& k : casos) {
    const TComprobacionAnticipo c = ComprobarGrabacionAnticipo(k.Datos);
    // EXPECT lets the loop run on to the line that restores the locale; an ASSERT would leave the
    // function and pass the changed locale on to later tests.
    EXPECT_EQ(c.Mensaje, k.Mensaje) << k.Nombre;
    EXPECT_EQ(c.Descuadre, k.Descuadre) << k.Nombre;
  }
  QLocale::setDefault(antes);
  // Kind 2 with the input subaccount of 21 % but not the output one.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET IVAREP='' WHERE TIP=7").arg(Tabla(401)));
  // The update goes straight to the table, so the accounts are loaded again before the next check.
  CargarCuentasIVA(true);
  TDatosAnticipo intra = Anticipo(2);
  intra.ClasificacionFactura = 2;
  EXPECT_EQ(ComprobarGrabacionAnticipo(intra).Mensaje,
            (QStringList{"No está definida la cuenta de I.V.A. repercutido de operaciones intracomunitarias", "al 21%"}));
  intra.TipodeFactura = 1;
  EXPECT_EQ(ComprobarGrabacionAnticipo(intra).Mensaje, QStringList{"No está definida la cuenta de I.V.A. al 21%"})
      << "issued kind 2 asks for its own output subaccount";
  EXPECT_EQ(Cuenta(6), 0) << "the checks write nothing";
  EXPECT_EQ(Cuenta(7), 0);
}

// A closed period or locked month is read from file 20 at the moment of
// the check, not from what another read kept.
TEST_P(FacturasAnticipo, ElPeriodoSeLeeDeNuevoAlComprobar) {
  // These first calls must pass: they show that the period is open and give any kept copy the
  // chance to be filled before the table changes.
  ASSERT_TRUE(ComprobarGrabacionAnticipo(Anticipo(1)).Mensaje.isEmpty());
  ASSERT_TRUE(ComprobarBorradoAnticipo(QStringLiteral("2015"), 20150310).isEmpty());
  // MES holds one position per month, so two blanks and an asterisk lock March and nothing before
  // it.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MES='  *' WHERE COD='2015'").arg(Tabla(20)));
  EXPECT_EQ(ComprobarGrabacionAnticipo(Anticipo(1)).Mensaje,
            QStringList{"La modificación de datos del mes de Marzo está bloqueada"});
  EXPECT_EQ(ComprobarBorradoAnticipo(QStringLiteral("2015"), 20150310),
            QStringList{"La modificación de datos del mes de Marzo está bloqueada"});
  // March is still locked at this point, yet only the closed period is reported: it is looked at
  // before the month.
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET CER='*' WHERE COD='2015'").arg(Tabla(20)));
  EXPECT_EQ(ComprobarBorradoAnticipo(QStringLiteral("2015"), 20150310),
            (QStringList{"El periodo contable está cerrado", "No es posible realizar ninguna modificación"}));
}

TEST_P(FacturasAnticipo, BorradoYSiguienteNumeroLibre) {
  // Two later entries of the same series, header and line, that the deletion of number 7 must not
  // touch.
  for (int doc : {8, 9}) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT"}, {"2015", "AN", doc, 20150310, 1, 1});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "CTA", "DEB", "HAB", "FEC"},
             {"2015", "AN", doc, 1, "572000001", 10.0, 0.0, 20150310});
  }
  QString incidencias;
  ASSERT_EQ(Grabar(Anticipo(1), incidencias), 0) << incidencias.toStdString();
  ASSERT_EQ(Lineas("AN", 7).size(), 3);
  {
    // BorrarAnticipo works inside the caller's transaction, and the deletion stays only because it
    // is confirmed here.
    TransaccionAsiento t(true);
    ASSERT_TRUE(BorrarAnticipo(QStringLiteral("2015"), QStringLiteral("AN"), 7));
    t.Confirmar();
  }
  EXPECT_TRUE(Lineas("AN", 7).isEmpty());
  EXPECT_EQ(Filas(6, "COD", "COD").size(), 2);
  EXPECT_EQ(Filas(7, "COD", "COD").size(), 2) << "the other entries keep their lines";
  // The next number follows the highest in use, 9, and does not fill the gap left by 7. A series
  // with no entries starts at 1.
  EXPECT_EQ(SiguienteNumeroAnticipo(QStringLiteral("2015"), QStringLiteral("AN")), 10);
  EXPECT_EQ(SiguienteNumeroAnticipo(QStringLiteral("2015"), QStringLiteral("ZZ")), 1);
}

// The treasury line of an advance is the one a bank statement matches:
// saving it again or deleting it dissolves the match group, so that file
// 94 never points at a replaced line.
TEST_P(FacturasAnticipo, GrabarDeNuevoYBorrarDeshacenElPunteo) {
  QString incidencias;
  ASSERT_EQ(Grabar(Anticipo(1), incidencias), 0) << incidencias.toStdString();
  const auto puntear = [this] {
    bd->Conexion()->Ejecutar(
        QStringLiteral("UPDATE \"%1\" SET LINPUN=1 WHERE SER='AN' AND COD=7 AND LIN=3").arg(Tabla(7)));
    const QStringList c = {"EJE", "CTA", "LIN", "NUMPUN", "PUN", "SER", "DOC", "LINDET"};
    Insertar(94, c, {"2015", "572000001", 5, 7, "*", QVariant(), QVariant(), QVariant()});
    Insertar(94, c, {"2015", "572000001", 100001, 7, QVariant(), "AN", 7, 3});
  };
  // A null number reads as 0 and a null mark as an empty text, so a dissolved row looks the same
  // whether its fields were blanked or set to null.
  const auto filas94 = [this] {
    QStringList r;
    for (const QVariantList& f : Filas(94, "LIN,NUMPUN,PUN", "LIN"))
      r << QStringLiteral("%1 %2 %3").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toString().trimmed());
    return r;
  };
  puntear();
  ASSERT_EQ(Grabar(Anticipo(1), incidencias), 0) << incidencias.toStdString();
  // Row 100001, which pointed to the replaced line, is gone. Row 5 stays, without group or mark,
  // ready to be matched again.
  EXPECT_EQ(filas94(), QStringList{"5 0 "});
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(94)));
  puntear();
  {
    TransaccionAsiento t(true);
    ASSERT_TRUE(BorrarAnticipo(QStringLiteral("2015"), QStringLiteral("AN"), 7));
    t.Confirmar();
  }
  EXPECT_EQ(filas94(), QStringList{"5 0 "});
}

// Every TEST_P of the fixture runs once on each engine, so the expected lines and messages have to
// be the same on both.
INSTANTIATE_TEST_SUITE_P(Motores, FacturasAnticipo, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
