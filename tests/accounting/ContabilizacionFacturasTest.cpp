// Two whole invoices worked out to the cent: a received invoice with two VAT
// rates and professionals' withholding, and an issued one with equivalence
// surcharge, two due dates and an analytic slot. Every row the posting
// writes to the ledger files is compared.

#include "ContabilizacionPrueba.h"

#include "accounting/RegistroFacturaPantalla.h"

namespace {

using namespace contabilizacion_prueba;

class ContabilizacionFacturas : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    // 10 % VAT, and the surcharges of 5.2 % and 1.4 %.
    Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 3, 3, 10.0, "472000010", "477000010"});
    Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 4, 5, 5.2, "472500052", "477500052"});
    Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 5, 5, 1.4, "472500014", "477500014"});
    CargarCuentasIVA(true);
    ParametrosConActual().CuentaRetenProfesionalesRec = QStringLiteral("475100000");
  }

  // The row of file f whose key columns are given, as "column=value" texts;
  // amounts in cents.
  QStringList Fila(int f, const QString& columnas, const QString& donde) {
    const QList<QVariantList> filas = bd->Conexion()
                                          ->Ejecutar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3")
                                                         .arg(columnas, Tabla(f), donde))
                                          .Filas;
    EXPECT_EQ(filas.size(), 1) << f << " " << donde.toStdString();
    QStringList r;
    if (filas.isEmpty()) return r;
    const QStringList nombres = columnas.split(',');
    for (int i = 0; i < nombres.size(); ++i) {
      const QVariant& v = filas.first()[i];
      r << nombres[i] + "=" + v.toString().trimmed();
    }
    return r;
  }
  QList<qint64> Importes(int f, const QString& columnas, const QString& donde) {
    const QList<QVariantList> filas = bd->Conexion()
                                          ->Ejecutar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3")
                                                         .arg(columnas, Tabla(f), donde))
                                          .Filas;
    QList<qint64> r;
    if (filas.isEmpty()) return r;
    for (const QVariant& v : filas.first()) r << Centimos(v);
    return r;
  }
};

TEST_P(ContabilizacionFacturas, RecibidaDosTiposConRetencion) {
  Insertar(67, {"COD", "SER", "CONCP", "CONGI"}, {1, "TR", 3, 2});
  RegistroFactura f = NuevaFactura(tfRecibida, gfInterior, QStringLiteral("TR"), 20150420, QStringLiteral("R-9"),
                                   QStringLiteral("410000007"), QStringLiteral("Asesores SL"),
                                   QStringLiteral("B12345674"));
  f.SubcuentaGI[1] = QStringLiteral("623000000");
  f.ImporteGI[1] = 1234.56;
  f.SubcuentaGI[2] = QStringLiteral("629000000");
  f.ConceptoGI[2] = QStringLiteral("Dietas");
  f.ImporteGI[2] = 87.65;
  f.BaseIVA[1] = 1234.56;
  f.PorcentajeIVA[1] = 21;
  f.CuotaIVA[1] = 259.26;  // 259.2576
  f.BaseIVA[2] = 87.65;
  f.PorcentajeIVA[2] = 10;
  f.CuotaIVA[2] = 8.77;  // 8.765
  f.TipoRetencion = trProfesionales;
  f.BaseRetencion = 1234.56;
  f.PorcentajeRetencion = 15;
  f.CuotaRetencion = 185.18;  // 185.184
  // 1234.56 + 87.65 + 259.26 + 8.77 - 185.18
  f.Total = 1405.06;
  f.CuentaCobroPago = QStringLiteral("572000001");
  f.TipoVencimiento = QStringLiteral("TR");
  f.DiasVencimiento[1] = 30;
  f.FechaVencimiento[1] = 20150520;
  f.ImporteVencimiento[1] = 1405.06;

  ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
  EXPECT_EQ(f.Periodo, QStringLiteral("2015"));
  EXPECT_EQ(f.Documento, 1);
  EXPECT_DOUBLE_EQ(f.TotalDebe, 1590.24);
  EXPECT_DOUBLE_EQ(f.TotalHaber, 1590.24);

  const QString cp = QStringLiteral("R-9-Asesores SL");
  const QString gi = QStringLiteral("S/Factura Nº R-9");
  EXPECT_EQ(Lineas(), (QStringList{"1 623000000 " + gi + " 410000007 D 123456",
                                   "2 629000000 Dietas 410000007 D 8765",
                                   "3 472000021 " + cp + " 410000007 D 25926",
                                   "4 472000010 " + cp + " 410000007 D 877",
                                   "5 475100000 " + cp + " 410000007 H 18518",
                                   "6 410000007 " + cp + " 623000000 H 140506"}));
  ComprobarCuadre();

  const QString clave = QStringLiteral("EJE='2015' AND SER='TR' AND COD=1");
  EXPECT_EQ(Fila(6, "FEC,DOB,DES,ASITIP,TIPFAC,CLIPRO,FAC,NOMCLI,CIFCLI,TIPINT,FECFAC,CLAVE,TIPRET,CTARET,CTAVEN,TIPVEN",
                 clave),
            (QStringList{"FEC=20150420", "DOB=", "DES=" + cp, "ASITIP=2", "TIPFAC=1", "CLIPRO=410000007", "FAC=R-9",
                         "NOMCLI=Asesores SL", "CIFCLI=B12345674", "TIPINT=1", "FECFAC=20150420", "CLAVE=1",
                         "TIPRET=1", "CTARET=", "CTAVEN=572000001", "TIPVEN=TR"}));
  EXPECT_EQ(Importes(6,
                     "BIVA1,BIVA2,BIVA3,PIVA1,PIVA2,CIVA1,CIVA2,CIVA3,TOTBAS,TOTCUO,GASING,BASRET,PORRET,CUORET,TOTFAC,"
                     "IMP,DEB,HAB",
                     clave),
            (QList<qint64>{123456, 8765, 0, 2100, 1000, 25926, 877, 0, 132221, 26803, 132221, 123456, 1500, 18518,
                           140506, 0, 159024, 159024}));

  // Breakdown: the slot's own description, else the expense description.
  EXPECT_EQ(Fila(59, "CTA,CON,FEC", "DOC=1 AND LIN=1"), (QStringList{"CTA=623000000", "CON=" + gi, "FEC=20150420"}));
  EXPECT_EQ(Fila(59, "CTA,CON,FEC", "DOC=1 AND LIN=2"), (QStringList{"CTA=629000000", "CON=Dietas", "FEC=20150420"}));
  EXPECT_EQ(Importes(59, "IMP", "DOC=1 AND LIN=1"), QList<qint64>{123456});
  EXPECT_EQ(Importes(59, "IMP", "DOC=1 AND LIN=2"), QList<qint64>{8765});
  EXPECT_EQ(Cuenta(59), 2);

  // One payment due.
  EXPECT_EQ(Fila(27, "CLIPRO,FEC,FAC,VEN,TIP,DIAPLA,COBPAG,TIPVEN,CON", "DOC=1 AND NUM=1"),
            (QStringList{"CLIPRO=410000007", "FEC=20150420", "FAC=R-9", "VEN=20150520", "TIP=2", "DIAPLA=30",
                         "COBPAG=572000001", "TIPVEN=TR", "CON=" + cp}));
  EXPECT_EQ(Importes(27, "IMP", "DOC=1 AND NUM=1"), QList<qint64>{140506});
  EXPECT_EQ(Cuenta(27), 1);
  EXPECT_EQ(Cuenta(25), 0);

  // The supplier in the chart of 2008, with its missing levels.
  EXPECT_EQ(Fila(415, "GRU,SUB,CTA,NOM,NIF,TIP", "COD='410000007'"),
            (QStringList{"GRU=4", "SUB=41", "CTA=410", "NOM=Asesores SL", "NIF=B12345674", "TIP=2"}));
  EXPECT_EQ(Fila(411, "NOM", "COD=4"), QStringList{"NOM=Acreedores y deudores"});
  EXPECT_EQ(Fila(412, "NOM", "COD=41"), QStringList{"NOM="});
  EXPECT_EQ(Fila(413, "NOM", "COD=410"), QStringList{"NOM="});
  EXPECT_EQ(Cuenta(5), 0);
}

TEST_P(ContabilizacionFacturas, EmitidaConRecargoYDosVencimientos) {
  RegistroFactura f = NuevaFactura(tfEmitida, gfInterior, QStringLiteral("TE"), 20150515, QStringLiteral("E-15"),
                                   QStringLiteral("430000002"), QStringLiteral("Comercial Pérez"),
                                   QStringLiteral("12345678Z"));
  f.Doble = true;
  f.SubcuentaGI[1] = QStringLiteral("700000000");
  f.ImporteGI[1] = 500;
  f.SubcuentaGI[3] = QStringLiteral("705000000");
  f.ImporteGI[3] = 333.33;
  f.BaseIVA[1] = 500;
  f.PorcentajeIVA[1] = 21;
  f.CuotaIVA[1] = 105;
  f.BaseIVA[2] = 333.33;
  f.PorcentajeIVA[2] = 10;
  f.CuotaIVA[2] = 33.33;  // 33.333
  f.BaseRecargo[1] = 500;
  f.PorcentajeRecargo[1] = 5.2;
  f.CuotaRecargo[1] = 26;
  f.BaseRecargo[2] = 333.33;
  f.PorcentajeRecargo[2] = 1.4;
  f.CuotaRecargo[2] = 4.67;  // 4.66662
  // 500 + 333.33 + 105 + 33.33 + 26 + 4.67
  f.Total = 1002.33;
  f.DiasVencimiento[1] = 30;
  f.FechaVencimiento[1] = 20150614;
  f.ImporteVencimiento[1] = 501.17;
  f.DiasVencimiento[2] = 60;
  f.FechaVencimiento[2] = 20150714;
  f.ImporteVencimiento[2] = 501.16;
  f.GrupoExplotacion[2] = QStringLiteral("VEN");
  f.SubgrupoExplotacion[2] = 1;
  f.TablaExplotacion[2] = QStringLiteral("T1");
  f.SubcuentaExplotacion[2] = QStringLiteral("700000000");
  f.ImporteExplotacion[2] = 500;

  ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
  EXPECT_DOUBLE_EQ(f.TotalDebe, 1002.33);
  EXPECT_DOUBLE_EQ(f.TotalHaber, 1002.33);

  // No series settings at all: both descriptions from the invoice number.
  const QString d = QStringLiteral("N/Factura Nº E-15");
  EXPECT_EQ(Lineas(QStringLiteral("TE")), (QStringList{"1 700000000 " + d + " 430000002 H 50000",
                                                       "2 705000000 " + d + " 430000002 H 33333",
                                                       "3 477000021 " + d + " 430000002 H 10500",
                                                       "4 477000010 " + d + " 430000002 H 3333",
                                                       "5 477500052 " + d + " 430000002 H 2600",
                                                       "6 477500014 " + d + " 430000002 H 467",
                                                       "7 430000002 " + d + " 700000000 D 100233"}));
  ComprobarCuadre();
  for (const QVariantList& l : Filas(7, "DOB", "LIN")) EXPECT_EQ(l[0].toString(), QStringLiteral("*"));

  const QString clave = QStringLiteral("EJE='2015' AND SER='TE' AND COD=1");
  EXPECT_EQ(Fila(6, "DOB,DES,ASITIP,TIPFAC,TIPRET", clave),
            (QStringList{"DOB=*", "DES=" + d, "ASITIP=1", "TIPFAC=1", "TIPRET=0"}));
  EXPECT_EQ(Importes(6,
                     "BIVA1,BIVA2,PIVA1,PIVA2,CIVA1,CIVA2,BREC1,BREC2,PREC1,PREC2,CREC1,CREC2,TOTBAS,TOTCUO,GASING,"
                     "TOTFAC,DEB,HAB",
                     clave),
            (QList<qint64>{50000, 33333, 2100, 1000, 10500, 3333, 50000, 33333, 520, 140, 2600, 467, 83333, 16900,
                           83333, 100233, 100233, 100233}));

  // Breakdown by slot number: 1 and 3.
  EXPECT_EQ(Fila(59, "CTA,CON", "DOC=1 AND LIN=1"), (QStringList{"CTA=700000000", "CON=" + d}));
  EXPECT_EQ(Fila(59, "CTA,CON", "DOC=1 AND LIN=3"), (QStringList{"CTA=705000000", "CON=" + d}));
  EXPECT_EQ(Importes(59, "IMP", "DOC=1 AND LIN=3"), QList<qint64>{33333});
  EXPECT_EQ(Cuenta(59), 2);

  // Two collections.
  EXPECT_EQ(Fila(27, "CLIPRO,FAC,VEN,TIP,DIAPLA,CON", "DOC=1 AND NUM=1"),
            (QStringList{"CLIPRO=430000002", "FAC=E-15", "VEN=20150614", "TIP=1", "DIAPLA=30", "CON=" + d}));
  EXPECT_EQ(Fila(27, "CLIPRO,FAC,VEN,TIP,DIAPLA,CON", "DOC=1 AND NUM=2"),
            (QStringList{"CLIPRO=430000002", "FAC=E-15", "VEN=20150714", "TIP=1", "DIAPLA=60", "CON=" + d}));
  EXPECT_EQ(Importes(27, "IMP", "DOC=1 AND NUM=1"), QList<qint64>{50117});
  EXPECT_EQ(Importes(27, "IMP", "DOC=1 AND NUM=2"), QList<qint64>{50116});
  EXPECT_EQ(Cuenta(27), 2);

  // The analytic slot 2, on the credit side of an issued invoice.
  EXPECT_EQ(Fila(25, "CTA,GRU,SUB,TABREP,DOB,FEC,CLIPRO,DES,CONTRA", "COD=1 AND LIN=2"),
            (QStringList{"CTA=700000000", "GRU=VEN", "SUB=1", "TABREP=T1", "DOB=*", "FEC=20150515",
                         "CLIPRO=430000002", "DES=" + d, "CONTRA=430000002"}));
  EXPECT_EQ(Importes(25, "IMPDEB,IMPHAB", "COD=1 AND LIN=2"), (QList<qint64>{0, 50000}));
  EXPECT_EQ(Cuenta(25), 1);

  // The customer.
  EXPECT_EQ(Fila(415, "GRU,SUB,CTA,NOM,NIF,TIP", "COD='430000002'"),
            (QStringList{"GRU=4", "SUB=43", "CTA=430", "NOM=Comercial Pérez", "NIF=12345678Z", "TIP=1"}));
}

// The withholding subaccount of every kind, on both sides, from the
// parameters of the open company; only "other" goes to the header.
TEST_P(ContabilizacionFacturas, SubcuentaDeRetencionPorTipo) {
  ParametrosCon& c = ParametrosConActual();
  c.CuentaRetenModulos = QStringLiteral("475100005");
  c.CuentaRetenAlquileresNegEmi = QStringLiteral("473000006");
  c.CuentaRetenAlquileresNegRec = QStringLiteral("475100006");
  c.CuentaRetenAlquileresLocEmi = QStringLiteral("473000002");
  c.CuentaRetenAlquileresLocRec = QStringLiteral("475100002");
  struct TCaso {
    bool emitida;
    TiposdeRetencion tipo;
    const char* cuenta;
  } casos[] = {
      {true, trProfesionales, "473000000"},  {false, trProfesionales, "475100000"},
      {true, trAgricultores, "473000000"},   {false, trAgricultores, "475100000"},
      {true, trAlquileres, "473000002"},     {false, trAlquileres, "475100002"},
      {true, trOtras, "475900000"},          {false, trOtras, "475900000"},
      {true, trModulos, "475100005"},        {false, trModulos, "475100005"},
      {true, trAlquileresNegocio, "473000006"}, {false, trAlquileresNegocio, "475100006"},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(std::to_string(k.tipo) + (k.emitida ? " emitida" : " recibida"));
    RegistroFactura f = k.emitida ? FacturaEmitida() : FacturaRecibida();
    f.TipoRetencion = k.tipo;
    f.CuentaRetencion = QStringLiteral("475900000");
    f.CuotaRetencion = 10;
    f.Total -= 10;
    ASSERT_EQ(ContabilizarFactura(true, f), 0);
    const QString clave = QStringLiteral("SER='%1' AND COD=%2").arg(f.Serie).arg(f.Documento);
    // Issued: income, VAT, withholding; received: two expenses, VAT, withholding.
    const int linea = k.emitida ? 3 : 4;
    EXPECT_EQ(Fila(7, "CTA", clave + QStringLiteral(" AND LIN=%1").arg(linea)),
              QStringList{QStringLiteral("CTA=") + k.cuenta});
    EXPECT_EQ(Importes(7, "DEB,HAB", clave + QStringLiteral(" AND LIN=%1").arg(linea)),
              (k.emitida ? QList<qint64>{1000, 0} : QList<qint64>{0, 1000}));
    EXPECT_EQ(Fila(6, "TIPRET,CTARET", clave),
              (QStringList{QStringLiteral("TIPRET=%1").arg(k.tipo),
                           QStringLiteral("CTARET=") + (k.tipo == trOtras ? "475900000" : "")}));
  }
  ComprobarCuadre();
}

// The VAT, surcharge and withholding subaccounts an invoice posts to are
// created in the chart of its date when missing, named after their
// account; one the chart holds keeps its name, and an invoice told not to
// touch the chart creates none.
TEST_P(ContabilizacionFacturas, CreaLasSubcuentasDeImpuestosQueFaltan) {
  for (const bool noCrear : {false, true}) {
    SCOPED_TRACE(noCrear);
    for (int f : {6, 7, 411, 412, 413, 415}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
    Insertar(413, {"COD", "NOM"}, {472, "Hacienda Pública, IVA soportado"});
    Insertar(413, {"COD", "NOM"}, {475, "Hacienda Pública, acreedora por conceptos fiscales"});
    Insertar(415, {"COD", "GRU", "SUB", "CTA", "NOM"}, {"472000010", 4, 47, 472, "IVA soportado al 10 %"});
    RegistroFactura f = NuevaFactura(tfRecibida, gfInterior, QStringLiteral("TR"), 20150420, QStringLiteral("R-1"),
                                     QStringLiteral("410000007"), QStringLiteral("Asesores SL"));
    f.NoCrearCuenta = noCrear;
    f.SubcuentaGI[1] = QStringLiteral("623000000");
    f.ImporteGI[1] = 1100;
    f.BaseIVA[1] = 1000;
    f.PorcentajeIVA[1] = 21;
    f.CuotaIVA[1] = 210;
    f.BaseIVA[2] = 100;
    f.PorcentajeIVA[2] = 10;
    f.CuotaIVA[2] = 10;
    f.BaseRecargo[1] = 1000;
    f.PorcentajeRecargo[1] = 5.2;
    f.CuotaRecargo[1] = 52;
    f.TipoRetencion = trProfesionales;
    f.BaseRetencion = 1000;
    f.PorcentajeRetencion = 15;
    f.CuotaRetencion = 150;
    f.Total = 1222;
    ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
    ComprobarCuadre();
    QStringList cuentas;
    for (const QVariantList& r : Filas(415, "COD,NOM", "COD")) cuentas << r[0].toString().trimmed() + " " + r[1].toString().trimmed();
    if (noCrear) {
      EXPECT_EQ(cuentas, QStringList{"472000010 IVA soportado al 10 %"});
      continue;
    }
    EXPECT_EQ(cuentas, (QStringList{"410000007 Asesores SL", "472000010 IVA soportado al 10 %",
                                    "472000021 Hacienda Pública, IVA soportado",
                                    "472500052 Hacienda Pública, IVA soportado",
                                    "475100000 Hacienda Pública, acreedora por conceptos fiscales"}));
    EXPECT_EQ(Fila(415, "GRU,SUB,CTA", "COD='475100000'"), (QStringList{"GRU=4", "SUB=47", "CTA=475"}));
    EXPECT_EQ(Fila(412, "COD", "COD=47"), QStringList{"COD=47"});
    EXPECT_EQ(Cuenta(5), 0);
  }
}

// An advance invoice: the VAT lines take the first slot's description and
// subaccount, also the self-assessed one.
TEST_P(ContabilizacionFacturas, AnticipoIntracomunitario) {
  RegistroFactura f = NuevaFactura(tfRecibida, gfIntracomunitaria, QStringLiteral("TR"), 20150601,
                                   QStringLiteral("A-3"), QStringLiteral("400000009"),
                                   QStringLiteral("Lieferant GmbH"));
  f.Anticipos = true;
  f.SubcuentaGI[1] = QStringLiteral("407000000");
  f.ConceptoGI[1] = QStringLiteral("Anticipo pedido 4");
  f.ImporteGI[1] = 100;
  f.BaseIVA[1] = 100;
  f.PorcentajeIVA[1] = 21;
  f.CuotaIVA[1] = 21;
  f.Total = 100;
  f.NoCrearCuenta = true;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  const QString cp = QStringLiteral("S/Factura Nº A-3");
  EXPECT_EQ(Lineas(), (QStringList{"1 407000000 Anticipo pedido 4 400000009 D 10000",
                                   "2 472700021 Anticipo pedido 4 407000000 D 2100",
                                   "3 477700021 Anticipo pedido 4 407000000 H 2100",
                                   "4 400000009 " + cp + " 407000000 H 10000"}));
  EXPECT_EQ(Fila(6, "TIPFAC", "COD=1"), QStringList{"TIPFAC=2"});
  ComprobarCuadre();
}

// A received invoice typed on the screen with two rates and a
// professional withholding of 180.00, posted from the screen's record;
// with the withholding split, its counter line on the supplier.
TEST_P(ContabilizacionFacturas, RecibidaDesdePantallaConRetencionDesglosada) {
  for (const bool desglose : {false, true}) {
    SCOPED_TRACE(desglose);
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(7)));
    bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(6)));
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT"}, {"2015", "TR", 3, 20150309, 2, 1});
    TDatosRegistroFactura d;
    d.TipodeFactura = 2;
    d.ClasificacionFactura = 1;
    d.Ejercicio = QStringLiteral("2015");
    d.Serie = QStringLiteral("TR");
    d.Documento = 3;
    d.Fecha = 20150309;
    d.Subcuenta = QStringLiteral("400000001");
    d.NumeroFactura = QStringLiteral("P-3");
    d.Concepto = QStringLiteral("S/Fra. Nº P-3");
    d.Total = 1250;
    d.LineaFormulario = {QStringLiteral("623000001"), QString(), 1000};
    d.Lineas << TLineaContrapartida{QStringLiteral("629000001"), QString(), 200};
    d.BaseIVA[0] = 1000;
    d.PorcentajeIVA[0] = 21;
    d.CuotaIVA[0] = 210;
    d.BaseIVA[1] = 200;
    d.PorcentajeIVA[1] = 10;
    d.CuotaIVA[1] = 20;
    d.TipoRetencion = 1;
    d.BaseRetencion = 1200;
    d.PorcentajeRetencion = 15;
    d.CuotaRetencion = 180;
    d.DesgloseRetencion = desglose;
    RegistroFactura r;
    CargarRegistroFactura(d, r);
    r.NoCrearCuenta = true;
    ASSERT_EQ(ContabilizarFactura(true, r), 0) << r.TextoIncidencias.toStdString();
    QStringList lineas;
    for (const QString& l : Lineas(QStringLiteral("TR"), 3)) {
      const QStringList p = l.split(' ');
      lineas << p[1] + " " + p[p.size() - 2] + " " + p.last();
    }
    QStringList esperadas{"623000001 D 100000", "629000001 D 20000", "472000021 D 21000", "472000010 D 2000",
                          "475100000 H 18000"};
    if (desglose) esperadas << "400000001 D 18000";
    esperadas << (desglose ? "400000001 H 143000" : "400000001 H 125000");
    EXPECT_EQ(lineas, esperadas);
    EXPECT_DOUBLE_EQ(r.TotalDebe, desglose ? 1610.0 : 1430.0);
    EXPECT_DOUBLE_EQ(r.TotalHaber, desglose ? 1610.0 : 1430.0);
    ComprobarCuadre();
  }
}

// A self-assessed received invoice under pro-rata with two VAT rates: each
// self-assessed line carries its own slot's full quota and the entry
// balances. One slot posts its deductible quota plus the non-deductible rest.
TEST_P(ContabilizacionFacturas, AutorrepercutidaConProrrataDosTipos) {
  Insertar(401, {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"}, {1, 6, 7, 10.0, "472700010", "477700010"});
  CargarCuentasIVA(true);
  RegistroFactura f = NuevaFactura(tfRecibida, gfIntracomunitaria, QStringLiteral("TR"), 20150601,
                                   QStringLiteral("P-1"), QStringLiteral("400000009"),
                                   QStringLiteral("Lieferant GmbH"));
  f.NoCrearCuenta = true;
  f.Concepto = QStringLiteral("Compra");
  f.SubcuentaGI[1] = QStringLiteral("600000000");
  f.ImporteGI[1] = 200;
  f.SubcuentaGI[2] = QStringLiteral("634000000");
  f.ImporteGI[2] = 18.60;
  f.BaseIVA[1] = 100;
  f.PorcentajeIVA[1] = 21;
  f.CuotaIVA[1] = 8.40;
  f.BaseIVA[2] = 100;
  f.PorcentajeIVA[2] = 10;
  f.CuotaIVA[2] = 4.00;
  f.ImpProrrata = 18.60;
  f.Total = 200;
  ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
  EXPECT_DOUBLE_EQ(f.TotalDebe, 231.0);
  EXPECT_DOUBLE_EQ(f.TotalHaber, 231.0);
  QStringList importes;
  for (const QString& l : Lineas()) {
    const QStringList p = l.split(' ');
    importes << p[1] + " " + p[p.size() - 2] + " " + p.last();
  }
  EXPECT_EQ(importes, (QStringList{"600000000 D 20000", "634000000 D 1860", "472700021 D 840", "477700021 H 2100",
                                   "472700010 D 400", "477700010 H 1000", "400000009 H 20000"}));
  ComprobarCuadre();

  // Rounding: 33.33 @21 under 40 % is 7.00 full, 2.80 deductible; with
  // 10.01 @10 (1.00 full, 0.40 deductible) the rest is 4.80.
  RegistroFactura g = f;
  g.BaseIVA[1] = 33.33;
  g.CuotaIVA[1] = 2.80;
  g.BaseIVA[2] = 10.01;
  g.CuotaIVA[2] = 0.40;
  g.ImpProrrata = 4.80;
  const TArreglo<double, 1, 4> c = CuotasAutorrepercutidas(g);
  EXPECT_DOUBLE_EQ(c[1], 7.00);
  EXPECT_DOUBLE_EQ(c[2], 1.00);
  // One slot: its quota plus the whole non-deductible amount, as ever.
  g.CuotaIVA[2] = 0;
  g.BaseIVA[2] = 0;
  g.ImpProrrata = 4.20;
  EXPECT_DOUBLE_EQ(CuotasAutorrepercutidas(g)[1], 7.00);
  // Without pro-rata each slot keeps its quota.
  g.ImpProrrata = 0;
  EXPECT_DOUBLE_EQ(CuotasAutorrepercutidas(g)[1], 2.80);
}

// A corrective received invoice given in negative amounts: every line on
// the other side, the withholding included.
TEST_P(ContabilizacionFacturas, RectificativaRecibidaConRetencion) {
  RegistroFactura f = FacturaRecibida();
  f.Rectificativa = true;
  f.ImporteGI[1] = -100;
  f.ImporteGI[3] = -50;
  f.BaseIVA[1] = -150;
  f.CuotaIVA[1] = -31.5;
  f.TipoRetencion = trProfesionales;
  f.CuotaRetencion = -10;
  f.Total = -171.5;
  f.ImporteVencimiento[1] = -171.5;
  ASSERT_EQ(ContabilizarFactura(true, f), 0);
  const QString d = QStringLiteral("S/Factura Nº F-77");
  EXPECT_EQ(Lineas(), (QStringList{"1 600000000 " + d + " 400000001 H 10000", "2 621000000 " + d + " 400000001 H 5000",
                                   "3 472000021 " + d + " 400000001 H 3150", "4 475100000 " + d + " 400000001 D 1000",
                                   "5 400000001 " + d + " 600000000 D 17150"}));
  EXPECT_DOUBLE_EQ(f.TotalDebe, 181.5);
  EXPECT_DOUBLE_EQ(f.TotalHaber, 181.5);
  ComprobarCuadre();
  // The header and the due date keep the amounts as given.
  EXPECT_EQ(Importes(6, "GASING,TOTBAS,TOTCUO,CUORET,TOTFAC", "COD=1"),
            (QList<qint64>{-15000, -15000, -3150, -1000, -17150}));
  EXPECT_EQ(Importes(27, "IMP", "DOC=1 AND NUM=1"), QList<qint64>{-17150});
}

INSTANTIATE_TEST_SUITE_P(Motores, ContabilizacionFacturas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
