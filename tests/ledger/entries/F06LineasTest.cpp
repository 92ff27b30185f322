// The lines and the invoice page of the journal entry screen: an entry
// typed with the keyboard alone (codes expanded, the credit proposed as the
// difference, the amount that ends a line) and saved with F1; a received
// invoice completed on the invoice page that the save opens for its VAT
// line, saved with its VAT block to the cent; the invoice arithmetic; the
// cursor rule; predefined concepts and the concept carried to the lines;
// the subaccount's balance by the company's option; unknown subaccounts
// and third parties a subaccount asks for; the pro-rata mark and the window
// "Otros datos".

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include "ledger/Asientos06.h"
#include "accounting/TiposIVA.h"
#include "support/ImprimirQt.h"
#include "support/widgets/DialogoModal.h"

namespace {

class Lineas06 : public Base06Grabacion {
 public:
  void PrepararLineas(TMotorBD Motor) {
    Preparar(Motor);
    e->Insertar(19, {{"COD", "PF"}, {"NOM", "Pago factura nº *"}});
    e->Insertar(19, {{"COD", "CO"}, {"NOM", "Cobro"}});
    e->OtroPuesto(415, QStringLiteral("UPDATE %1 SET NIF='12345678Z', NOM='SUMINISTROS SL' WHERE COD='400000001'"));
    e->Insertar(415, {{"COD", "410000001"}, {"NOM", "Acreedor con tercero"}, {"CHETER", "*"}});
    e->App().Opciones[8][1] = QStringLiteral("Profesionales");
  }
  // Types into the focused field and presses Enter.
  static void Intro(const QString& Texto = QString()) {
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Pulsar(Qt::Key_Return);
  }
  // The page of the invoice with the type chosen there.
  void Factura(int Tipo) {
    p->Barra1Cuaderno(4);
    p->Tipo->setVe(Tipo);
    p->TipoSalidaconCambio(true);
  }
  static QString Foco() { return Teclado::Foco() ? Teclado::Foco()->parentWidget()->objectName() : QString(); }
};

class Teclado06 : public Lineas06, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override { PrepararLineas(GetParam()); }
};

// ---- The keyboard alone ----

TEST_P(Teclado06, UnAsientoDeTresLineasSeTecleaSoloConElTecladoYSeGrabaConF1) {
  Abrir();
  // The screen opens on the series; the next free number follows it.
  ASSERT_EQ(Teclado::Foco(), p->Serie->Edicion);
  Intro(QStringLiteral("A"));
  EXPECT_EQ(p->Documento->Ve(), 6);
  ASSERT_EQ(Teclado::Foco(), p->Fecha->Edicion);
  Intro(QStringLiteral("15/01/2024"));
  Intro(QStringLiteral("VENTA 1"));
  // Leaving the concept goes to the first line.
  ASSERT_EQ(Teclado::Foco(), p->Subcuenta->Edicion);
  Intro(QStringLiteral("4301"));
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("430000001"));
  EXPECT_EQ(p->DescripcionDetalle->Text(), QStringLiteral("VENTA 1"));
  Intro();  // the line concept as proposed
  Intro(QStringLiteral("1210"));
  // A debit ends the line: the next one starts at its subaccount.
  ASSERT_EQ(Teclado::Foco(), p->Subcuenta->Edicion);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), 1210.0);
  Intro(QStringLiteral("7001"));
  Intro();
  Intro();  // no debit: the difference is proposed as the credit
  EXPECT_DOUBLE_EQ(p->Haber->V(), 1210.0);
  Intro(QStringLiteral("1000"));
  ASSERT_EQ(Teclado::Foco(), p->Subcuenta->Edicion);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), 210.0);
  Intro(QStringLiteral("7051"));
  Intro();
  Intro();
  EXPECT_DOUBLE_EQ(p->Haber->V(), 210.0);
  Intro();  // taken as proposed
  EXPECT_DOUBLE_EQ(p->TotalDebe->V(), 1210.0);
  EXPECT_DOUBLE_EQ(p->TotalHaber->V(), 1210.0);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), 0.0);
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();

  const QVariantMap cabecera = De(6, 6).value(0);
  EXPECT_EQ(N(cabecera, "FEC"), 20240115);
  EXPECT_EQ(T(cabecera, "DES"), "VENTA 1");
  EXPECT_DOUBLE_EQ(R(cabecera, "DEB"), 1210.0);
  EXPECT_DOUBLE_EQ(R(cabecera, "HAB"), 1210.0);
  QStringList lineas;
  for (const QVariantMap& l : De(7, 6))
    lineas << QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(N(l, "LIN"))
                  .arg(T(l, "CTA"), T(l, "DES"))
                  .arg(R(l, "DEB"))
                  .arg(R(l, "HAB"));
  EXPECT_EQ(lineas, (QStringList{"1|430000001|VENTA 1|1210|0", "2|700000001|VENTA 1|0|1000",
                                 "3|705000001|VENTA 1|0|210"}));
}

TEST_P(Teclado06, UnaFacturaRecibidaSeCompletaEnSuPaginaDesdeLaLineaDeIVAYSeGrabaAlCentimo) {
  Abrir();
  Intro(QStringLiteral("A"));
  Intro(QStringLiteral("15/01/2024"));
  Intro(QStringLiteral("COMPRA"));
  for (const auto& [cta, debe, haber] : {TLinea{"6001", "1000,05", ""}, TLinea{"4721", "210,01", ""},
                                        TLinea{"4001", "", ""}}) {
    Intro(QString::fromLatin1(cta));
    Intro();
    Intro(QString::fromLatin1(debe));
    if (!*debe) Intro(QString::fromLatin1(haber));
  }
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), 0.0);
  // A VAT line without invoice data: the save stops on the invoice page.
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Faltan datos de la factura para grabar el asiento|Confirme si desea continuar con la grabación"});
  ASSERT_EQ(p->Cuaderno->currentIndex(), 4);
  ASSERT_EQ(Teclado::Foco(), p->Tipo->ComboBox);
  ASSERT_TRUE(De(6, 6).isEmpty());

  // "Factura Recibida": its initial picks the first invoice type and the
  // arrow the next, the focus staying on the list until Enter.
  Teclado::Teclear(QStringLiteral("F"));
  EXPECT_EQ(p->Tipo->Ve(), 1);
  ASSERT_EQ(Teclado::Foco(), p->Tipo->ComboBox);
  Teclado::Pulsar(Qt::Key_Down);
  EXPECT_EQ(p->Tipo->Ve(), 2);
  ASSERT_EQ(Teclado::Foco(), p->Tipo->ComboBox);
  Intro();
  ASSERT_EQ(Teclado::Foco(), p->ClienteProveedor->Edicion);
  Intro(QStringLiteral("4001"));
  EXPECT_EQ(p->NombreClienteProveedor->Text(), QStringLiteral("SUMINISTROS SL"));
  EXPECT_EQ(p->CifClienteProveedor->Text(), QStringLiteral("12345678Z"));
  Intro();  // the name
  Intro();  // the tax id
  Intro(QStringLiteral("F-77"));
  Intro();  // the classification
  Intro(QStringLiteral("14/01/2024"));
  Intro();  // the 340 key
  ASSERT_EQ(Teclado::Foco(), p->BasesIVA[0]->Edicion) << Foco().toStdString() << Vistos();
  Intro(QStringLiteral("1000,05"));
  Intro(QStringLiteral("21"));
  EXPECT_DOUBLE_EQ(p->CuotasIVA[0]->V(), 210.01);
  EXPECT_DOUBLE_EQ(p->Total->V(), 1210.06);
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Vistos();

  const QVariantMap c = De(6, 6).value(0);
  EXPECT_EQ(N(c, "ASITIP"), 2);
  EXPECT_EQ(T(c, "CLIPRO"), "400000001");
  EXPECT_EQ(T(c, "NOMCLI"), "SUMINISTROS SL");
  EXPECT_EQ(T(c, "CIFCLI"), "12345678Z");
  EXPECT_EQ(T(c, "FAC"), "F-77");
  EXPECT_EQ(N(c, "FECFAC"), 20240114);
  EXPECT_DOUBLE_EQ(R(c, "BIVA1"), 1000.05);
  EXPECT_DOUBLE_EQ(R(c, "PIVA1"), 21.0);
  EXPECT_DOUBLE_EQ(R(c, "CIVA1"), 210.01);
  EXPECT_DOUBLE_EQ(R(c, "TOTBAS"), 1000.05);
  EXPECT_DOUBLE_EQ(R(c, "TOTCUO"), 210.01);
  EXPECT_DOUBLE_EQ(R(c, "TOTFAC"), 1210.06);
  EXPECT_DOUBLE_EQ(R(c, "CUORET"), 0.0);
  EXPECT_DOUBLE_EQ(R(c, "DEB"), 1210.06);
  QStringList lineas;
  for (const QVariantMap& l : De(7, 6)) lineas << T(l, "CTA") + '|' + T(l, "CONTRA") + '|' + QString::number(R(l, "HAB"));
  EXPECT_EQ(lineas, (QStringList{"600000001|400000001|0", "472000001|400000001|0", "400000001||1210.06"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Teclado06, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return Motor(i.param); });

// ---- The invoice arithmetic ----

struct PasoFactura {
  const char* campo;  // object name of the field typed into
  const char* texto;
};
struct CasoFactura {
  const char* nombre;
  int tipo;
  int tipoRetencion;
  QList<PasoFactura> pasos;
  QList<PasoFactura> esperado;  // object name and value shown (an amount)
  QStringList mensajes;
  const char* foco = nullptr;   // where the focus ends
};
void PrintTo(const CasoFactura& c, std::ostream* os) { *os << c.nombre; }

const QList<PasoFactura> kBaseConRecargo = {{"PorcentajeIVA1", "21"}, {"PorcentajeRecargo1", "5,2"},
                                            {"BaseIVA1", "1000"}};

const CasoFactura kFacturas[] = {
    {"BaseConIVAYRecargo", 2, 0, kBaseConRecargo,
     {{"CuotaIVA1", "210"}, {"CuotaRecargo1", "52"}, {"TotalBasesIVA", "1000"}, {"TotalCuotas", "262"},
      {"Total", "1262"}},
     {}},
    {"ConRetencion", 2, 1, {{"PorcentajeRetencion", "15"}, {"PorcentajeIVA1", "21"}, {"PorcentajeRecargo1", "5,2"},
                            {"BaseIVA1", "1000"}},
     {{"BaseRetencion", "1000"}, {"CuotaRetencion", "150"}, {"Total", "1112"}},
     {}},
    {"UnTipoDeIVACambiadoNoRecalculaLaRetencion", 2, 1,
     {{"PorcentajeRetencion", "15"}, {"PorcentajeIVA1", "21"}, {"PorcentajeRecargo1", "5,2"}, {"BaseIVA1", "1000"},
      {"PorcentajeIVA1", "10"}},
     {{"CuotaIVA1", "100"}, {"CuotaRecargo1", "52"}, {"CuotaRetencion", "150"}, {"Total", "1002"}},
     {}},
    {"MedioCentimoDe0_105", 1, 0, {{"PorcentajeIVA2", "21"}, {"BaseIVA2", "0,50"}},
     {{"CuotaIVA2", "0.11"}, {"Total", "0.61"}}, {}},
    {"MedioCentimoDe1_005", 1, 0, {{"PorcentajeIVA3", "10"}, {"BaseIVA3", "10,05"}},
     {{"CuotaIVA3", "1.01"}, {"TotalCuotas", "1.01"}, {"Total", "11.06"}}, {}},
    {"LasCuotasTecleadasSumanEnElTotal", 1, 0,
     {{"PorcentajeIVA1", "21"}, {"BaseIVA1", "100"}, {"CuotaIVA1", "20,99"}, {"BaseIVA4", "50"}},
     {{"TotalBasesIVA", "150"}, {"TotalCuotas", "20.99"}, {"Total", "170.99"}}, {}},
    {"UnRecargoCambiadoRecalculaLosCuatro", 2, 0,
     {{"BaseIVA1", "100"}, {"BaseIVA2", "200"}, {"PorcentajeRecargo2", "1,4"}},
     {{"CuotaRecargo1", "0"}, {"CuotaRecargo2", "2.8"}, {"Total", "302.8"}}, {}},
    {"RetencionSinTipoEnFacturaEmitida", 1, 0, {{"BaseIVA1", "500"}, {"PorcentajeRetencion", "15"}},
     {{"BaseRetencion", "0"}, {"PorcentajeRetencion", "0"}, {"CuotaRetencion", "0"}, {"Total", "500"}},
     {"Debe indicar el tipo de retención|"}, "TipoRetencion"},
    {"RetencionSinTablaEnTraspasoDeRetenciones", 11, 0, {{"BaseRetencion", "500"}},
     {{"BaseRetencion", "0"}, {"PorcentajeRetencion", "0"}, {"CuotaRetencion", "0"}},
     {"Debe indicar el tipo de retención|"}, "TipoRetencionNuevo"},
};

class Factura06 : public Lineas06, public ::testing::WithParamInterface<CasoFactura> {
 protected:
  void SetUp() override { PrepararLineas(mbLocal); }
};

TEST_P(Factura06, CalculaCuotasYTotalesRedondeados) {
  const CasoFactura& c = GetParam();
  ParametrosActual().EnlaceNominas = c.tipo == 11;
  Abrir();
  Nuevo(QStringLiteral("15/01/2024"), {});
  Factura(c.tipo);
  p->TipoRetencion->setVe(c.tipoRetencion);
  Mensajes().Limpiar();
  for (const PasoFactura& s : c.pasos) {
    auto* campo = dynamic_cast<TEntrada*>(p->FindComponent(QString::fromLatin1(s.campo)));
    ASSERT_TRUE(campo) << s.campo;
    ASSERT_TRUE(campo->isVisibleTo(p.get())) << s.campo;
    Teclear(campo, QString::fromLatin1(s.texto));
  }
  for (const PasoFactura& s : c.esperado) {
    auto* campo = dynamic_cast<TEntrada*>(p->FindComponent(QString::fromLatin1(s.campo)));
    ASSERT_TRUE(campo) << s.campo;
    EXPECT_DOUBLE_EQ(campo->V(), QString::fromLatin1(s.texto).toDouble()) << s.campo;
  }
  EXPECT_EQ(Mensajes().Textos(), c.mensajes);
  if (c.foco) {
    EXPECT_EQ(Foco(), QString::fromLatin1(c.foco));
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, Factura06, ::testing::ValuesIn(kFacturas),
                         [](const auto& i) { return std::string(i.param.nombre); });

class Factura06Tabla : public Lineas06 {
 protected:
  void SetUp() override { PrepararLineas(mbLocal); }
};

TEST_F(Factura06Tabla, LaTablaDeRetencionDaElPorcentajeALaFechaDeLaFacturaYSuTipo) {
  // Table 3 of withholdings: 19 % until 2014, 15 % after; type 2.
  e->Insertar(428, {{"TIP", 2}, {"COD", 3}, {"NOM", "Profesionales"}, {"DES1", 20100101}, {"HAS1", 20141231},
                    {"TIVA1", 19.0}, {"DES2", 20150101}, {"HAS2", 0}, {"TIVA2", 15.0}, {"TIPRET", 2}});
  TFilaTipoIVA fila;
  fila.TIP = 2;
  fila.COD = 3;
  fila.DES[0] = 20100101;
  fila.HAS[0] = 20141231;
  fila.TIVA[0] = 19;
  fila.DES[1] = 20150101;
  fila.TIVA[1] = 15;
  fila.TIPRET = 2;
  CargarTablasIVA({fila});
  ParametrosActual().EnlaceNominas = true;
  Abrir();
  Nuevo(QStringLiteral("15/01/2024"), {});
  Factura(11);
  // The issue date, not shown for this type, is the one of the entry read.
  p->FechaFactura->setVf(20140610);
  Teclear(p->TipoRetencionNuevo, QStringLiteral("3"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_DOUBLE_EQ(p->PorcentajeRetencion->V(), 19.0);
  EXPECT_EQ(p->TipoRetencion->Ve(), 2);
  EXPECT_FALSE(p->TipoRetencion->isVisibleTo(p.get()));
  // The withholding is worked out from here on its base.
  Teclear(p->BaseRetencion, QStringLiteral("1000"));
  EXPECT_DOUBLE_EQ(p->CuotaRetencion->V(), 190.0);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// ---- Lines, concepts and balances ----

class Pantalla06 : public Lineas06 {
 protected:
  void SetUp() override { PrepararLineas(mbLocal); }
};

TEST_F(Pantalla06, SinDebeNiHaberElCursorVuelveALaSubcuentaSinAnadirLinea) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  p->Subcuenta->Foco();
  Intro(QStringLiteral("572000001"));
  Intro();
  Intro();
  // Leaving the credit with nothing in either amount.
  Teclado::Pulsar(Qt::Key_Return);
  EXPECT_EQ(Teclado::Foco(), p->Subcuenta->Edicion);
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 1);
  EXPECT_EQ(p->Subcuenta->Text(), QStringLiteral("572000001"));
  EXPECT_FALSE(p->Haber->UltimoDetalle());
}

// A debit that cannot be read, F1 pressed without leaving it: no line
// stored, no entry saved, the text kept in the debit with the focus.
class Ilegible06 : public Lineas06, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { PrepararLineas(mbLocal); }
  // The lines kept for the entry: subaccount and debit.
  QStringList Lineas() {
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    for (b->First(); !b->Eof(); b->Next())
      r << b->FieldByName("CTA")->AsString().trimmed() + '|' + QString::number(b->FieldByName("DEB")->AsFloat());
    return r;
  }
};

TEST_P(Ilegible06, UnDebeIlegibleNoGrabaNiLaLineaNiElAsiento) {
  const QString texto = QString::fromLatin1(GetParam());
  Abrir();
  // Balanced already: a third line worth nothing would let the entry save.
  Nuevo(QStringLiteral("20/05/2024"), {{"572000001", "100", ""}, {"700000001", "", "100"}});
  Teclear(p->Subcuenta, QStringLiteral("705000001"));
  const QStringList antes = Lineas();
  p->Debe->Foco();
  Teclado::Teclear(texto);
  Mensajes().Limpiar();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(" Importe incorrecto |")}) << Vistos();
  EXPECT_EQ(p->Debe->Edicion->text(), texto);
  EXPECT_EQ(Teclado::Foco(), p->Debe->Edicion);
  EXPECT_EQ(Lineas(), antes);
  EXPECT_TRUE(De(6, 6).isEmpty());
  EXPECT_TRUE(De(7, 6).isEmpty());
  // Leaving it is refused as well, and still stores nothing of it.
  Mensajes().Limpiar();
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(" Importe incorrecto |")}) << Vistos();
  EXPECT_EQ(p->Debe->Edicion->text(), texto);
  EXPECT_EQ(Lineas(), antes);
  EXPECT_TRUE(De(7, 6).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Textos, Ilegible06, ::testing::Values("1.2.3", "1,2,3", "1,2.3"));

TEST_F(Pantalla06, LosTotalesSiguenALasLineasAnadidasCambiadasYBorradas) {
  ParametrosActual().Analitica = true;
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {{"600000001", "100", ""}, {"705000001", "", "130"}, {"572000001", "30", ""}});
  EXPECT_DOUBLE_EQ(p->TotalDebe->V(), 130.0);
  EXPECT_DOUBLE_EQ(p->TotalHaber->V(), 130.0);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), 0.0);
  // The expenses and income: 100 − 130.
  EXPECT_DOUBLE_EQ(p->TotalAsientoAnalitica->V(), -30.0);
  EXPECT_DOUBLE_EQ(p->TotalAsientoJustificacion->V(), 30.0);
  // The first line's debit changed from its row of the grid.
  p->Barra1->FicheroDetalle(1)->First();
  p->Barra2->CampoClave(4)->setValor(1);
  p->Barra2->LecturaDetalle();
  Teclear(p->Debe, QStringLiteral("99,99"));
  EXPECT_DOUBLE_EQ(p->TotalDebe->V(), 129.99);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), -0.01);
  // The line deleted.
  p->Barra2->BorradoDetalle();
  EXPECT_DOUBLE_EQ(p->TotalDebe->V(), 30.0);
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), -100.0);
  EXPECT_DOUBLE_EQ(p->TotalAsientoAnalitica->V(), -130.0);
}

TEST_F(Pantalla06, UnDescuadreNegativoSeProponeTalCual) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {{"572000001", "", "150"}});
  EXPECT_DOUBLE_EQ(p->Descuadre->V(), -150.0);
  Teclear(p->Subcuenta, QStringLiteral("700000001"));
  Teclear(p->Debe, QString());
  EXPECT_DOUBLE_EQ(p->Haber->V(), -150.0);
}

TEST_F(Pantalla06, UnConceptoPredefinidoSeExpandeConSuAsteriscoSeleccionado) {
  Abrir();
  Leer(6);
  Teclear(p->Fecha, QStringLiteral("20/05/2024"));
  Teclear(p->Descripcion, QStringLiteral("*pf"));
  EXPECT_EQ(p->Descripcion->Text(), QStringLiteral("Pago factura nº *"));
  EXPECT_EQ(Teclado::Foco(), p->Descripcion->Edicion);
  EXPECT_EQ(p->Descripcion->Edicion->selectionStart(), 16);
  EXPECT_EQ(p->Descripcion->Edicion->selectedText(), QStringLiteral("*"));
  // Without a "*" in it, the name as it is; on the line concept too.
  Teclear(p->Subcuenta, QStringLiteral("572000001"));
  Teclear(p->DescripcionDetalle, QStringLiteral("*CO"));
  EXPECT_EQ(p->DescripcionDetalle->Text(), QStringLiteral("Cobro"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  // An unknown code.
  Teclear(p->DescripcionDetalle, QStringLiteral("*ZZ"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Concepto predefinido inexistente|"});
  EXPECT_EQ(p->DescripcionDetalle->Text(), QString());
  EXPECT_EQ(Teclado::Foco(), p->DescripcionDetalle->Edicion);
}

TEST_F(Pantalla06, ElNuevoConceptoSeTrasladaALasLineasYALaAnaliticaSiSeConfirma) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {{"600000001", "100", ""}, {"572000001", "", "100"}});
  Fila(2, 1, QStringLiteral("CTA,IMPDEB,DES"), QStringLiteral("600000001ÿ100ÿANTES"));
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclear(p->Descripcion, QStringLiteral("OTRO"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Confirme si desea trasladar el nuevo concepto a todos los apuntes|"});
  EXPECT_FALSE(Mensajes().Confirmaciones().last().botonSi);
  QStringList des;
  p->RecorrerDetalle(1, false, [&](TClientDataSet* f) { des << f->FieldByName("DES")->AsString().trimmed(); });
  EXPECT_EQ(des, (QStringList{"NUEVO", "NUEVO"}));

  Mensajes().Responder(true);
  Teclear(p->Descripcion, QStringLiteral("TRASLADADO"));
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  for (const QVariantMap& l : De(7, 6)) EXPECT_EQ(T(l, "DES"), "TRASLADADO");
  ASSERT_EQ(De(25, 6).size(), 1);
  EXPECT_EQ(T(De(25, 6).first(), "DES"), "TRASLADADO");
}

TEST_F(Pantalla06, UnaSubcuentaDesconocidaNoSeCodificaNiQuedaEnLasLineas) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  Mensajes().Limpiar();
  Teclear(p->Subcuenta, QStringLiteral("999999999"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Subcuenta no codificada|"});
  EXPECT_EQ(p->Subcuenta->Text(), QString());
  EXPECT_EQ(Teclado::Foco(), p->Subcuenta->Edicion);
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_TRUE(p->AsientoModificado);
}

TEST_F(Pantalla06, UnaSubcuentaQuePideTerceroNoGuardaLaLineaSinEl) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  Teclear(p->Subcuenta, QStringLiteral("4101"));
  EXPECT_TRUE(p->Tercero->Obligatorio());
  Teclear(p->Debe, QStringLiteral("80"));
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  Teclear(p->Tercero, QStringLiteral("T1"));
  ASSERT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 1);
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->FieldByName("TER")->AsString().trimmed(), QStringLiteral("T1"));
  // An ordinary subaccount asks for none.
  Teclear(p->Subcuenta, QStringLiteral("5721"));
  EXPECT_FALSE(p->Tercero->Obligatorio());
}

struct CasoSaldo {
  const char* nombre;
  int opcion;
  bool doble;
  const char* saldo;  // empty: not computed
};
void PrintTo(const CasoSaldo& c, std::ostream* os) { *os << c.nombre; }

class Saldo06 : public Lineas06, public ::testing::WithParamInterface<CasoSaldo> {
 protected:
  void SetUp() override { PrepararLineas(mbLocal); }
};

TEST_P(Saldo06, SumaLasLineasDeLaSubcuentaSegunLaOpcionDeLaEmpresa) {
  const CasoSaldo& c = GetParam();
  const auto linea = [this](int cod, int fecha, double debe, double haber, const char* doble) {
    e->Insertar(7, {{"EJE", "2024"}, {"SER", "B"}, {"COD", cod}, {"LIN", 1}, {"FEC", fecha}, {"CTA", "430000001"},
                    {"DEB", debe}, {"HAB", haber}, {"DOB", doble}});
  };
  linea(1, 20240110, 100, 0, "");
  linea(2, 20240120, 0, 30, " ");
  linea(3, 20240125, 50, 0, "*");
  ParametrosActual().SaldoCuenta = c.opcion;
  ParametrosActual().AccesoaB = true;
  Abrir();
  Nuevo(QStringLiteral("15/01/2024"), {});
  if (c.doble) p->Doble->setText(QStringLiteral("*"));
  Teclear(p->Subcuenta, QStringLiteral("4301"));
  if (*c.saldo) {
    EXPECT_DOUBLE_EQ(p->Saldo->V(), QString::fromLatin1(c.saldo).toDouble());
  } else {
    EXPECT_TRUE(p->Saldo->Text().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, Saldo06,
                         ::testing::Values(CasoSaldo{"HastaLaFecha", 1, false, "100"},
                                           CasoSaldo{"TodoElPeriodo", 2, false, "70"},
                                           CasoSaldo{"TodoElPeriodoDeUnAsientoD", 2, true, "120"},
                                           CasoSaldo{"SinSaldo", 0, false, ""}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---- The movement type and "Otros datos" ----

TEST_F(Pantalla06, UnaFacturaRecibidaEnPeriodoConProrrataSeMarcaYOtrosDatosLaMuestra) {
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET PRO=60"));
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  Factura(2);
  EXPECT_EQ(p->Prorrata->Text(), QStringLiteral("*"));
  EXPECT_FALSE(p->Clave347->isVisibleTo(p.get()));
  EXPECT_TRUE(p->BasesIVA[3]->isVisibleTo(p.get()));
  EXPECT_EQ(p->Clave340->EntradaSegundaValor, QStringLiteral("45"));
  EXPECT_EQ(p->TipoFactura->TabladeOpciones(), 13);
  // The window shows the marks of a received invoice; a mark changed there
  // comes back to the entry.
  bool visto = false;
  AlMostrarseModal([&](QWidget* v) {
    auto* f = qobject_cast<TFormulario*>(v);
    ASSERT_TRUE(f);
    auto casilla = [f](const char* n) { return dynamic_cast<TEntrada*>(f->FindComponent(QLatin1String(n))); };
    visto = true;
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Otros datos"));
    EXPECT_FALSE(casilla("CobroMetalico")->isVisibleTo(v));
    EXPECT_FALSE(casilla("TransmisionInmuebles")->isVisibleTo(v));
    EXPECT_TRUE(casilla("Prorrata")->isVisibleTo(v));
    EXPECT_EQ(casilla("Prorrata")->Text(), QStringLiteral("*"));
    EXPECT_EQ(casilla("Intracomunitaria")->x(), 9);
    EXPECT_EQ(v->width(), 493);
    casilla("Intracomunitaria")->Casilla()->click();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatos->click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(p->Intracomunitaria->Text(), QStringLiteral("*"));
  EXPECT_EQ(p->Prorrata->Text(), QStringLiteral("*"));
}

TEST_F(Pantalla06, SinProrrataEnElPeriodoOtrosDatosNoOfreceLaProrrata) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  Factura(2);
  EXPECT_EQ(p->Prorrata->Text(), QString());
  bool visto = false;
  AlMostrarseModal([&](QWidget* v) {
    auto* f = qobject_cast<TFormulario*>(v);
    visto = true;
    EXPECT_FALSE(dynamic_cast<TEntrada*>(f->FindComponent(QStringLiteral("Prorrata")))->isVisibleTo(v));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatos->click();
  EXPECT_TRUE(visto);
  // An issued invoice: cash and real estate, no pro-rata, the wide layout.
  Factura(1);
  visto = false;
  AlMostrarseModal([&](QWidget* v) {
    auto* f = qobject_cast<TFormulario*>(v);
    visto = true;
    EXPECT_TRUE(dynamic_cast<TEntrada*>(f->FindComponent(QStringLiteral("CobroMetalico")))->isVisibleTo(v));
    EXPECT_FALSE(dynamic_cast<TEntrada*>(f->FindComponent(QStringLiteral("Prorrata")))->isVisibleTo(v));
    EXPECT_EQ(v->width(), 631);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatos->click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(p->TipoFactura->TabladeOpciones(), 12);
  EXPECT_EQ(p->Clave340->EntradaSegundaValor, QStringLiteral("44"));
}

TEST_F(Pantalla06, OtrasOperaciones347MuestranSuClaveYElTotalArriba) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  Factura(10);
  EXPECT_TRUE(p->Clave347->isVisibleTo(p.get()));
  EXPECT_TRUE(p->Total->isVisibleTo(p.get()));
  EXPECT_EQ(p->Total->y(), 8);
  EXPECT_EQ(p->Total->Titulo(), QStringLiteral("  Total Factura"));
  EXPECT_FALSE(p->BasesIVA[0]->isVisibleTo(p.get()));
  EXPECT_FALSE(p->NumeroFactura->isVisibleTo(p.get()));
  // An ordinary entry read shows nothing of the invoice.
  Leer(2);
  EXPECT_FALSE(p->Total->isVisibleTo(p.get()));
  EXPECT_FALSE(p->Clave347->isVisibleTo(p.get()));
}

// Tab walks the invoice page as it is laid out for each kind of movement:
// the total beside the type on a 347 operation, its key where the invoice
// number stands; the total at the end of the withholding row on an invoice.
TEST_F(Pantalla06, TabRecorreLaPaginaDeLaFacturaSegunSeMuestra) {
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {});
  const auto recorrer = [](TEntrada* Desde, int Pasos) {
    Desde->Foco();
    QStringList vistos;
    for (int i = 0; i < Pasos; ++i) {
      Teclado::Pulsar(Qt::Key_Tab);
      vistos << Foco();
    }
    return vistos.join(QLatin1Char(' '));
  };
  Factura(10);
  EXPECT_EQ(recorrer(p->Tipo, 5),
            QStringLiteral("Total ClienteProveedor NombreClienteProveedor CifClienteProveedor Clave347"));
  Factura(2);
  EXPECT_EQ(recorrer(p->CifClienteProveedor, 2), QStringLiteral("NumeroFactura ClasificacionFactura"));
  EXPECT_EQ(recorrer(p->PorcentajeRetencion, 2), QStringLiteral("CuotaRetencion Total"));
}

}  // namespace
