// What an invoice's save writes after the bar's own rows, on the local
// engine and Firebird: an issued invoice of 1,000.00 at 21 % collected at
// entry, its lines in files 59, 76 and 7 and its collection entry; saving
// again with the collection untouched, changed, added and removed; and a
// refusal inside the save that leaves the database as it was.

#include "ContabilizacionPrueba.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "accounting/GrabacionFactura.h"

namespace {

using namespace contabilizacion_prueba;

class GrabacionFactura : public Contabilizacion {
 protected:
  TGrabacionFactura Emitida() {
    TGrabacionFactura g;
    TDatosRegistroFactura& d = g.Datos;
    d.TipodeFactura = 1;
    d.ClasificacionFactura = 1;
    d.Ejercicio = QStringLiteral("2015");
    d.Serie = QStringLiteral("A");
    d.Documento = 12;
    d.Fecha = 20150310;
    d.Subcuenta = QStringLiteral("430000001");
    d.NumeroFactura = QStringLiteral("123");
    d.Concepto = QStringLiteral("N/Fra. Nº 123");
    d.Nombre = QStringLiteral("Cliente SA");
    d.Total = 1210;
    d.Tercero = QStringLiteral("T1");
    d.LineaFormulario = {QStringLiteral("700000001"), QStringLiteral("N/Fra. Nº 123"), 1000};
    d.BaseIVA[0] = 1000;
    d.PorcentajeIVA[0] = 21;
    d.CuotaIVA[0] = 210;
    g.Pagos << Pago(5, 1210);
    return g;
  }
  static TLineaPago Pago(int doc, double importe) {
    TLineaPago p;
    p.Periodo = QStringLiteral("2015");
    p.Serie = QStringLiteral("C");
    p.Documento = doc;
    p.Subcuenta = QStringLiteral("570000001");
    p.Fecha = 20150310;
    p.Concepto = QStringLiteral("Cobro N/Fra. Nº 123");
    p.Importe = importe;
    p.Modificado = QStringLiteral("*");
    return p;
  }
  // The bar's header row, then the rest of the save, in one transaction.
  int Grabar(TGrabacionFactura& g) {
    TransaccionAsiento t(true);
    const bool guardada =
        bd->Conexion()->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE SER='A'").arg(Tabla(6))).Filas[0][0].toInt() > 0;
    if (!guardada)
      Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT", "FAC", "TIPFAC"},
               {"2015", "A", 12, 20150310, 1, 1, "123", 1});
    const int r = OtrosProcesosFactura(g);
    if (r == 0) t.Confirmar();
    return r;
  }
  QStringList Apuntes(const QString& serie) {
    QStringList r;
    for (const QVariantList& l : Filas(7, "SER,COD,LIN,CTA,DEB,HAB,CONTRA,TER", "SER,COD,LIN")) {
      if (l[0].toString().trimmed() != serie) continue;
      r << QStringLiteral("%1/%2 %3 %4 %5 %6 %7")
               .arg(l[1].toInt())
               .arg(l[2].toInt())
               .arg(l[3].toString().trimmed())
               .arg(Centimos(l[4]))
               .arg(Centimos(l[5]))
               .arg(l[6].toString().trimmed(), l[7].toString().trimmed());
    }
    return r;
  }
  QStringList Pagos76() {
    QStringList r;
    for (const QVariantList& l : Filas(76, "LIN,EJEPAG,SERPAG,DOCPAG,CTAPAG,FECPAG,CONPAG,IMPPAG", "LIN"))
      r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(l[0].toInt())
               .arg(l[1].toString().trimmed(), l[2].toString().trimmed())
               .arg(l[3].toInt())
               .arg(l[4].toString().trimmed())
               .arg(l[5].toInt())
               .arg(l[6].toString().trimmed())
               .arg(Centimos(l[7]));
    return r;
  }
  QStringList Cabeceras() {
    QStringList r;
    for (const QVariantList& l : Filas(6, "SER,COD,ASITIP,TIPINT,DEB,HAB", "SER,COD"))
      r << QStringLiteral("%1/%2 %3 %4 %5 %6")
               .arg(l[0].toString().trimmed())
               .arg(l[1].toInt())
               .arg(l[2].toInt())
               .arg(l[3].toInt())
               .arg(Centimos(l[4]))
               .arg(Centimos(l[5]));
    return r;
  }
};

TEST_P(GrabacionFactura, EmitidaConCobroAlContado) {
  TGrabacionFactura g = Emitida();
  ASSERT_EQ(Grabar(g), 0) << g.TextoIncidencias.toStdString();
  const QList<QVariantList> l59 = Filas(59, "EJE,SER,DOC,LIN,CTA,CON,IMP,FEC", "LIN");
  ASSERT_EQ(l59.size(), 1);
  EXPECT_EQ(l59[0][4].toString().trimmed(), QStringLiteral("700000001"));
  EXPECT_EQ(l59[0][5].toString().trimmed(), QStringLiteral("N/Fra. Nº 123"));
  EXPECT_EQ(Centimos(l59[0][6]), 100000);
  EXPECT_EQ(l59[0][7].toInt(), 20150310);
  EXPECT_EQ(Pagos76(), QStringList{"1 2015 C 5 570000001 20150310 Cobro N/Fra. Nº 123 121000"});
  EXPECT_EQ(Apuntes("A"), (QStringList{"12/1 700000001 0 100000 430000001 ", "12/2 477000021 0 21000 430000001 ",
                                       "12/3 430000001 121000 0 700000001 T1"}));
  EXPECT_EQ(Apuntes("C"),
            (QStringList{"5/1 570000001 121000 0 430000001 T1", "5/2 430000001 0 121000 570000001 "}));
  EXPECT_EQ(Cabeceras(), (QStringList{"A/12 1 1 121000 121000", "C/5 0 13 121000 121000"}));
  ComprobarCuadre();
}

TEST_P(GrabacionFactura, SegundaGrabacionConservaCambiaYAnade) {
  TGrabacionFactura g = Emitida();
  ASSERT_EQ(Grabar(g), 0);
  // Untouched: the entry stays as it is.
  TGrabacionFactura h = Emitida();
  h.Pagos[0].Modificado.clear();
  h.CobrosAnteriores << TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 5};
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET DES='sin tocar' WHERE SER='C'").arg(Tabla(6)));
  ASSERT_EQ(Grabar(h), 0);
  EXPECT_EQ(Filas(6, "DES", "SER,COD").value(1).value(0).toString().trimmed(), QStringLiteral("sin tocar"));
  // Changed to 1,000.00 and a further line of 210.00.
  TGrabacionFactura k = Emitida();
  k.Pagos[0].Importe = 1000;
  k.Pagos << Pago(6, 210);
  k.CobrosAnteriores = h.CobrosAnteriores;
  ASSERT_EQ(Grabar(k), 0) << k.TextoIncidencias.toStdString();
  EXPECT_EQ(Apuntes("C"), (QStringList{"5/1 570000001 100000 0 430000001 T1", "5/2 430000001 0 100000 570000001 ",
                                       "6/1 570000001 21000 0 430000001 T1", "6/2 430000001 0 21000 570000001 "}));
  QStringList docpag;
  for (const QString& p : Pagos76()) docpag << p.section(' ', 3, 3);
  EXPECT_EQ(docpag, (QStringList{"5", "6"}));
  // The second line removed (its period emptied): its entry goes.
  TGrabacionFactura m = k;
  m.Pagos[1].Periodo.clear();
  for (TLineaPago& p : m.Pagos) p.Modificado.clear();
  m.CobrosAnteriores << TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 6};
  ASSERT_EQ(Grabar(m), 0);
  EXPECT_EQ(Cabeceras(), (QStringList{"A/12 1 1 121000 121000", "C/5 0 13 100000 100000"}));
  EXPECT_EQ(Pagos76().size(), 1);
}

// The recorded entry was deleted by hand and its number reused by an
// ordinary entry: that entry survives, and the collection moves on.
TEST_P(GrabacionFactura, AsientoOrdinarioQueReusoElNumeroSobrevive) {
  TGrabacionFactura g = Emitida();
  ASSERT_EQ(Grabar(g), 0);
  BorrarAsiento(true, QStringLiteral("2015"), QStringLiteral("C"), 5, false);
  Insertar(6, {"EJE", "SER", "COD", "FEC", "DES", "TIPINT", "ASITIP"}, {"2015", "C", 5, 20150311, "Otro", 0, 0});
  TGrabacionFactura h = Emitida();
  h.CobrosAnteriores << TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 5};
  ASSERT_EQ(Grabar(h), 0);
  EXPECT_EQ(Cabeceras(), (QStringList{"A/12 1 1 121000 121000", "C/5 0 0 0 0", "C/6 0 13 121000 121000"}));
  EXPECT_EQ(Pagos76().value(0).section(' ', 3, 3), QStringLiteral("6"));
}

// A refused insert of the collection's second line leaves the database as
// it was before the save: nothing for a new invoice, the old rows for a
// stored one.
TEST_P(GrabacionFactura, RechazoDentroDeLaGrabacionNoDejaNada) {
  Rechazar(7, QStringLiteral("NEW.SER = 'C' AND NEW.LIN = 2 AND NEW.HAB = 500"));
  {
    TGrabacionFactura g = Emitida();
    g.Pagos[0].Importe = 500;
    EXPECT_THROW(Grabar(g), ErrorBaseDatos);
  }
  for (int f : {6, 7, 59, 76, 27}) EXPECT_EQ(Cuenta(f), 0) << f;
  TGrabacionFactura g = Emitida();
  ASSERT_EQ(Grabar(g), 0);
  const QStringList antes = Todo() + Pagos76();
  TGrabacionFactura h = Emitida();
  h.Pagos[0].Importe = 500;
  h.CobrosAnteriores << TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 5};
  EXPECT_THROW(Grabar(h), ErrorBaseDatos);
  EXPECT_EQ(Todo() + Pagos76(), antes);
}

// A posting refusal is returned with its text, for the caller to roll back.
TEST_P(GrabacionFactura, RechazoDelAsientoDeCobroSeDevuelve) {
  TGrabacionFactura g = Emitida();
  g.Pagos[0].Periodo = QStringLiteral("2014");
  g.Pagos[0].Fecha = 20140310;
  EXPECT_NE(Grabar(g), 0);
  EXPECT_FALSE(g.TextoIncidencias.isEmpty());
  for (int f : {6, 7, 59, 76}) EXPECT_EQ(Cuenta(f), 0) << f;
}

class PunteoFactura : public GrabacionFactura {
 protected:
  // The invoice saved with its collection (C, 5); entry (B, 9) of another
  // origin. Group 7 on 572000001: statement line 5, ledger rows to (C, 5)
  // line 1 and (B, 9) line 2. Group 9: statement line 8 and a ledger row to
  // the invoice's own line (A, 12) 3.
  void SetUp() override {
    GrabacionFactura::SetUp();
    if (HasFatalFailure()) return;
    TGrabacionFactura g = Emitida();
    ASSERT_EQ(Grabar(g), 0);
    Insertar(6, {"EJE", "SER", "COD", "FEC", "TIPINT", "ASITIP"}, {"2015", "B", 9, 20150310, 0, 0});
    for (int lin : {1, 2})
      Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB"},
               {"2015", "B", 9, lin, 20150310, "572000001", 1.0, 0.0});
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET LINPUN=1 WHERE (SER='C' AND COD=5 AND LIN=1) OR "
                                            "(SER='B' AND COD=9 AND LIN=2) OR (SER='A' AND COD=12 AND LIN=3)")
                                 .arg(Tabla(7)));
    const QStringList c = {"EJE", "CTA", "LIN", "NUMPUN", "PUN", "SER", "DOC", "LINDET"};
    Insertar(94, c, {"2015", "572000001", 5, 7, "*", QVariant(), QVariant(), QVariant()});
    Insertar(94, c, {"2015", "572000001", 8, 9, "*", QVariant(), QVariant(), QVariant()});
    Insertar(94, c, {"2015", "572000001", 100001, 7, QVariant(), "C", 5, 1});
    Insertar(94, c, {"2015", "572000001", 100002, 7, QVariant(), "B", 9, 2});
    Insertar(94, c, {"2015", "572000001", 100003, 9, QVariant(), "A", 12, 3});
  }
  TGrabacionFactura SinCambios() {
    TGrabacionFactura g = Emitida();
    g.Pagos[0].Modificado.clear();
    g.CobrosAnteriores << TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 5};
    return g;
  }
  QStringList Filas94() {
    QStringList r;
    for (const QVariantList& f : Filas(94, "LIN,NUMPUN,PUN", "LIN"))
      r << QStringLiteral("%1 %2 %3").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toString().trimmed());
    return r;
  }
  int Linpun(const QString& serie, int doc, int lin) {
    return bd->Conexion()
        ->Ejecutar(QStringLiteral("SELECT LINPUN FROM \"%1\" WHERE SER=? AND COD=? AND LIN=?").arg(Tabla(7)),
                   {serie, doc, lin})
        .Filas.value(0)
        .value(0)
        .toInt();
  }
};

// Saved without typing: the invoice's own lines are rewritten, so their
// group goes; the kept collection entry keeps its match.
TEST_P(PunteoFactura, SinCambiosSoloSeDeshaceLoQueSeReescribe) {
  TGrabacionFactura g = SinCambios();
  ASSERT_EQ(Grabar(g), 0);
  EXPECT_EQ(Filas94(), (QStringList{"5 7 *", "8 0 ", "100001 7 ", "100002 7 "}));
  EXPECT_EQ(Linpun("C", 5, 1), 1);
  EXPECT_EQ(Linpun("B", 9, 2), 1);
}

TEST_P(PunteoFactura, ConCambiosSeDeshaceTambienElCobro) {
  TGrabacionFactura g = SinCambios();
  g.HayModificacion = true;
  ASSERT_EQ(Grabar(g), 0);
  EXPECT_EQ(Filas94(), (QStringList{"5 0 ", "8 0 "}));
  EXPECT_EQ(Linpun("C", 5, 1), 0);
  EXPECT_EQ(Linpun("B", 9, 2), 0) << "another entry matched in the same group";
}

TEST_P(PunteoFactura, BorrarLaFacturaDeshaceElPunteoYBorraSusAsientos) {
  // (C, 6) listed as a collection entry of the invoice but of another origin.
  Insertar(6, {"EJE", "SER", "COD", "FEC", "TIPINT", "ASITIP"}, {"2015", "C", 6, 20150310, 0, 0});
  {
    TransaccionAsiento t(true);
    BorrarFacturaContable(QStringLiteral("2015"), QStringLiteral("A"), 12,
                          {TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 5},
                           TClaveAsientoCobro{QStringLiteral("2015"), QStringLiteral("C"), 6}});
    t.Confirmar();
  }
  EXPECT_EQ(Filas94(), (QStringList{"5 0 ", "8 0 "}));
  EXPECT_EQ(Linpun("B", 9, 2), 0);
  EXPECT_EQ(Cabeceras(), (QStringList{"B/9 0 0 0 0", "C/6 0 0 0 0"}));
  EXPECT_TRUE(Apuntes("A").isEmpty());
  EXPECT_TRUE(Apuntes("C").isEmpty());
  for (int f : {59, 76}) EXPECT_EQ(Cuenta(f), 0) << f;
}

INSTANTIATE_TEST_SUITE_P(Motores, PunteoFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// The attachments of a deleted invoice are found in the folder by its
// prefix, whether or not its documents page was shown; another invoice's
// files, a folder and the user's original file elsewhere stay; a link in the
// folder goes, not the file it names.
TEST(AdjuntosFactura, SeBorranPorPrefijoDentroDeLaCarpeta) {
  QTemporaryDir raiz;
  ASSERT_TRUE(raiz.isValid());
  const QString carpeta = raiz.filePath(QStringLiteral("docs"));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const QString original = raiz.filePath(QStringLiteral("EMP1_2015_A_12_9.pdf"));
  const auto crear = [](const QString& ruta) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  };
  crear(original);
  for (const char* n : {"EMP1_2015_A_12_1.pdf", "emp1_2015_a_12_2.JPG", "EMP1_2015_A_120_1.pdf",
                        "EMP1_2015_B_12_1.pdf", "EMP2_2015_A_12_1.pdf"})
    crear(carpeta + "/" + n);
  ASSERT_TRUE(QDir(carpeta).mkdir(QStringLiteral("EMP1_2015_A_12_3")));
  ASSERT_TRUE(QFile::link(original, carpeta + QStringLiteral("/EMP1_2015_A_12_4.pdf")));

  EXPECT_TRUE(BorrarAdjuntosFactura(carpeta, QStringLiteral("EMP1"), QStringLiteral("2015"), QStringLiteral("A"), 12));
  EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
            (QStringList{"EMP1_2015_A_120_1.pdf", "EMP1_2015_A_12_3", "EMP1_2015_B_12_1.pdf", "EMP2_2015_A_12_1.pdf"}));
  EXPECT_TRUE(QFile::exists(original));
  EXPECT_TRUE(BorrarAdjuntosFactura(QString(), QStringLiteral("EMP1"), QStringLiteral("2015"), QStringLiteral("A"), 12))
      << "no folder, nothing to remove";
}

// The save's VAT and surcharge subaccount checks, asked with the kind the
// posting uses: one row per case, the information's lines exactly.
class CuentasIVAFactura : public Contabilizacion {};

TEST_P(CuentasIVAFactura, MensajesPorCaso) {
  const QStringList c = {"COD", "NUM", "TIP", "POR", "IVASOP", "IVAREP"};
  // Self-assessed kind 6 with the input account only.
  Insertar(401, c, {1, 3, 13, 21.0, "472600021", ""});
  CargarCuentasIVA(true);
  struct TCaso {
    int Tipo;
    int Clasificacion;
    double Porcentaje;
    double Recargo;
    QStringList Mensaje;
  };
  const QList<TCaso> casos = {
      {1, 1, 21, 0, {}},
      {1, 1, 10, 0, {"No está definida la cuenta de I.V.A. devengado al 10%"}},
      {1, 8, 21, 0, {}},  // posted as an inland sale
      {1, 9, 21, 0, {}},
      {2, 1, 21, 0, {}},
      {2, 1, 10, 0, {"No está definida la cuenta de I.V.A. al 10%"}},
      {2, 10, 21, 0, {}},  // "not in the VAT return": posted as inland
      {2, 2, 21, 0, {}},
      {2, 6, 21, 0, {"No está definida la cuenta de I.V.A. repercutido de operaciones intracomunitarias", "al 21%"}},
      {1, 1, 21, 5.2, {"No está definida la Cuenta de recargo de equivalencia al 5,2%"}},
      {2, 1, 21, 1.4, {"No está definida la Cuenta de recargo de equivalencia al 1,4%"}},
  };
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const TCaso& k : casos) {
    TDatosRegistroFactura d;
    d.TipodeFactura = k.Tipo;
    d.ClasificacionFactura = k.Clasificacion;
    d.BaseIVA[1] = 100;
    d.PorcentajeIVA[1] = k.Porcentaje;
    d.CuotaIVA[1] = k.Porcentaje;
    d.PorcentajeRecargo[1] = k.Recargo;
    d.CuotaRecargo[1] = k.Recargo;
    QStringList mensaje;
    EXPECT_EQ(ComprobarCuentasIVAFactura(d, mensaje), k.Mensaje.isEmpty())
        << k.Tipo << " " << k.Clasificacion << " " << k.Porcentaje;
    EXPECT_EQ(mensaje, k.Mensaje) << k.Tipo << " " << k.Clasificacion << " " << k.Porcentaje;
  }
  QLocale::setDefault(antes);
}

// Received "not in the VAT return" posts its VAT on the inland account the
// check asked for.
TEST_P(CuentasIVAFactura, NoIncluidaSeContabilizaConLaCuentaInterior) {
  TDatosRegistroFactura d;
  d.TipodeFactura = 2;
  d.ClasificacionFactura = 10;
  d.Ejercicio = QStringLiteral("2015");
  d.Serie = QStringLiteral("TR");
  d.Documento = 1;
  d.Fecha = 20150310;
  d.Subcuenta = QStringLiteral("400000001");
  d.NumeroFactura = QStringLiteral("X");
  d.Concepto = QStringLiteral("S/Fra. Nº X");
  d.Total = 121;
  d.LineaFormulario = {QStringLiteral("600000000"), QString(), 100};
  d.BaseIVA[0] = 100;
  d.PorcentajeIVA[0] = 21;
  d.CuotaIVA[0] = 21;
  QStringList mensaje;
  ASSERT_TRUE(ComprobarCuentasIVAFactura(d, mensaje));
  Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "TIPINT"}, {"2015", "TR", 1, 20150310, 2, 1});
  RegistroFactura r;
  CargarRegistroFactura(d, r);
  r.NoCrearCuenta = true;
  ASSERT_EQ(ContabilizarFactura(true, r), 0) << r.TextoIncidencias.toStdString();
  const QList<QVariantList> iva =
      bd->Conexion()->Ejecutar(QStringLiteral("SELECT CTA FROM \"%1\" WHERE LIN=2").arg(Tabla(7))).Filas;
  ASSERT_EQ(iva.size(), 1);
  EXPECT_EQ(iva[0][0].toString().trimmed(), QStringLiteral("472000021"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CuentasIVAFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

// The tests before deleting an invoice, in their order: one failing
// condition per row, the refusal's lines exactly.
class BorradoFactura : public Contabilizacion {};

TEST_P(BorradoFactura, ComprobacionesEnOrden) {
  Insertar(451, {"CTA", "FEC"}, {"430000009", 20150331});
  Insertar(451, {"CTA", "FEC"}, {"700000009", 20150331});
  Insertar(451, {"CTA", "FEC"}, {"570000009", 20160131});
  const auto borrado = [](const QString& periodo, int fecha) {
    TBorradoFactura b;
    b.Periodo = periodo;
    b.Fecha = fecha;
    b.Contrapartidas = {QStringLiteral("700000001"), QStringLiteral("705000001")};
    b.Subcuenta = QStringLiteral("430000001");
    return b;
  };
  struct TCaso {
    const char* Nombre;
    TBorradoFactura Borrado;
    QStringList Mensaje;
  };
  QList<TCaso> casos;
  casos << TCaso{"libre", borrado("2015", 20150331), {}};
  {
    TBorradoFactura b = borrado("2014", 20140310);
    b.Subcuenta = QStringLiteral("430000009");
    casos << TCaso{"cerrado", b, {"El periodo contable está cerrado", "No es posible realizar ninguna modificación"}};
  }
  casos << TCaso{"inexistente", borrado("2099", 20990310),
                 {"El periodo contable está cerrado", "No es posible realizar ninguna modificación"}};
  casos << TCaso{"mes P", borrado("2016", 20160315), {"La modificación de datos del mes de Marzo está bloqueada"}};
  {
    TBorradoFactura b = borrado("2015", 20150331);
    b.Subcuenta = QStringLiteral("430000009");
    casos << TCaso{"cliente", b, {"La Subcuenta 430000009 está bloqueada hasta el 31/03/2015"}};
    b.Fecha = 20150401;
    casos << TCaso{"cliente pasado el bloqueo", b, {}};
  }
  {
    TBorradoFactura b = borrado("2015", 20150331);
    b.Subcuenta = QStringLiteral("430000009");
    b.Contrapartidas << QStringLiteral("700000009");
    casos << TCaso{"contrapartida antes que cliente", b, {"La Subcuenta 700000009 está bloqueada hasta el 31/03/2015"}};
  }
  {
    TBorradoFactura b = borrado("2016", 20160210);
    b.DocumentoPago = 5;
    b.FechaPago = 20160410;
    b.SubcuentaPago = QStringLiteral("570000001");
    casos << TCaso{"cobro directo", b,
                   {"Error al grabar el asiento de cobro directo",
                    "La modificación de datos del mes de Abril está bloqueada"}};
    b.DocumentoPago = 0;
    casos << TCaso{"sin asiento de cobro", b, {}};
    b.DocumentoPago = 5;
    b.FechaPago = 20160115;
    b.SubcuentaPago = QStringLiteral("570000009");
    casos << TCaso{"subcuenta de cobro", b, {"La Subcuenta 570000009 está bloqueada hasta el 31/01/2016"}};
  }
  for (const TCaso& c : casos) EXPECT_EQ(ComprobarBorradoFactura(c.Borrado), c.Mensaje) << c.Nombre;
}

INSTANTIATE_TEST_SUITE_P(Motores, BorradoFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

INSTANTIATE_TEST_SUITE_P(Motores, GrabacionFactura, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
