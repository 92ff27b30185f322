// The analytic, justification and works pages of the invoice registers on
// the local engine (the rules they call are table-tested in the accounting
// tests): a group proposes the income or expense line less what the lines
// already distribute, credits on the issued side and debits on the
// received one; a distribution table refused beside a group; the quick
// fields of the data page appending the income line and its VAT line on
// every exit; the organism clearing programme and subprogramme, the
// subprogramme proposing the rest with state 1; a chapter missing from the
// general list refused. Then the other-data dialog: no bar on a new
// invoice, the heights by the 340 exclusion, the values handed back however
// it closes, "Grabar datos" writing the header at once and refused in a
// closed period.

#include <QGroupBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "accounting/CuentasIVA.h"
#include "accounting/DistribucionFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/OtrosDatosFactura.h"
#include "ledger/invoices/P08H.h"
#include "recordbar/Barra.h"
#include "support/widgets/DialogoModal.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/win/Rutas.h"
#include "support/BaseDatosPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// Files of the catalogue that SetUp creates. A file that the fixture or a test fills through
// Insertar needs its number here, or there is no table to write to; 79 and 919 are built by the
// tests that use them.
const QList<int> kFicheros = {4, 5, 6, 19, 20, 25, 26, 27, 28, 59, 67, 71, 76, 78, 80, 401, 415, 428, 443, 447};

qint64 C(double v) { return std::llround(v * 100.0); }

// Parameters, periods, main data and messages are global and outlive a test, so they are reset
// both before and after each one.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// e holds the company and p the invoice screen under test. p has the common base type of both
// sides, so the same helpers serve TF07H for issued invoices and TF08H for received ones.
class DistribucionFacturas : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops at once, with the file number, if the catalogue has no columns for it, instead of
    // failing later on a missing table.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().Analitica = true;
    ParametrosActual().AnaliticaFactura = true;
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The statements come with the real table name, and OtroPuesto expects %1 in its place. The
      // quoted form is replaced first: if the bare name went first, the quotes would be left
      // around %1.
      for (QString s : SentenciasCrearTablaFichero(mbLocal, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    // The year is left without a CER mark, so the period is open; the closed-period test sets it
    // itself.
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(4, {{"COD", "TR"}, {"NOM", "Recibidas"}});
    // Each side gets its own default series: A with type 1 for issued invoices, TR with type 2 for
    // received ones. Abrir types these same codes.
    e->Insertar(67, {{"COD", 1}, {"SER", "A"}, {"TIP", 1}, {"DEF", "*"}});
    e->Insertar(67, {{"COD", 1}, {"SER", "TR"}, {"TIP", 2}, {"DEF", "*"}});
    // GRU is the first digit of the subaccount, and it matters: the lines of group 4, such as
    // 477000021, stay out of the analytic total. Every subaccount goes into files 5 and 415 alike.
    for (const auto& [cod, nom, gru, tip] : std::initializer_list<std::tuple<const char*, const char*, int, int>>{
             {"430000001", "CLIENTE UNO", 4, 1},
             {"400000001", "PROVEEDOR UNO", 4, 2},
             {"700000001", "VENTAS", 7, 0},
             {"623000001", "SERVICIOS", 6, 0},
             {"477000021", "IVA REPERCUTIDO", 4, 0},
             {"472000021", "IVA SOPORTADO", 4, 0}})
      for (int f : {5, 415}) e->Insertar(f, {{"COD", cod}, {"NOM", nom}, {"GRU", gru}, {"TIP", tip}});
    e->Insertar(443, {{"COD", "A01"}, {"NOM", "Taller"}});
    e->Insertar(443, {{"COD", "A02"}, {"NOM", "Oficina"}});
    e->Insertar(447, {{"GRU", "A01"}, {"SUB", 1}, {"NOM", "Torno"}});
    e->Insertar(26, {{"COD", "T1"}, {"NOM", "Por superficie"}});
    // One rate of 21 % with both VAT subaccounts, 472000021 for received and 477000021 for issued
    // invoices; the quick distribution tests expect them in their second line.
    e->Insertar(401, {{"COD", 1}, {"NUM", 1}, {"TIP", 3}, {"POR", 21.0}, {"IVASOP", "472000021"}, {"IVAREP", "477000021"}});
    CargarCuentasIVA(true);
  }
  void TearDown() override {
    // The screen goes before the company it was opened on, the reverse of the order of creation.
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Tries at most twice and stops as soon as the focus is inside the field. A widget that is not a
  // TControlDatos is left without focus and without an error.
  static void Enfocar(QWidget* Campo) {
    auto* c = dynamic_cast<TControlDatos*>(Campo);
    for (int i = 0; c && i < 2 && !(Teclado::Foco() && Campo->isAncestorOf(Teclado::Foco())); ++i) c->Foco();
  }
  // Types as a user would: the old content is selected so that the new text replaces it, and
  // leaving the field fires its exit handling, which is where the proposals come from. An empty
  // text types nothing and only passes through the field, keeping its content.
  void Teclear(QWidget* Campo, const QString& Texto) {
    Enfocar(Campo);
    if (auto* c = dynamic_cast<TEntradaConsulta*>(Campo)) c->Edicion->selectAll();
    if (auto* c = dynamic_cast<TEntrada*>(Campo)) c->Edicion->selectAll();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // A new invoice of 1,000.00 at 21 % on its side's income or expense
  // subaccount.
  template <class T>
  void Abrir() {
    p = std::make_unique<T>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    const bool recibida = p->Lado().Recibida;
    // Year, series and number are typed in this order and complete the key. Number 7 is not
    // stored, so the screen must then be inserting, which is checked before any other field is
    // filled.
    Teclear(p->Ejercicio, QStringLiteral("2024"));
    Teclear(p->Serie, recibida ? QStringLiteral("TR") : QStringLiteral("A"));
    Teclear(p->Documento, QStringLiteral("7"));
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, QStringLiteral("15/03/2024"));
    // From here most fields are set directly, without entering or leaving them. No exit handling
    // fills in amounts meanwhile, which is why the totals are calculated by hand at the end.
    p->Subcuenta->setText(recibida ? QStringLiteral("400000001") : QStringLiteral("430000001"));
    p->ClasificacionFactura->setVe(1);
    p->BaseIVA[0]->setV(1000.0);
    p->PorcentajeIVA[0]->setV(21.0);
    p->CuotaIVA[0]->setV(210.0);
    p->TotalBasesIVA->setV(1000.0);
    p->SubcuentaDetalle->setText(recibida ? QStringLiteral("623000001") : QStringLiteral("700000001"));
    p->ConceptoDetalle->setText(QStringLiteral("Fra. 7"));
    p->ImporteDetalle->setV(1000.0);
    p->CalcularTotalCuentas();
    // Whatever was shown while opening is dropped, so that a test sees only the messages of its
    // own steps.
    Mensajes().Limpiar();
  }
  // A line of detail buffer Buffer with the invoice's key.
  void Fila(int Buffer, int Linea, const QString& Campos, const QString& Valores) {
    const QString clave = QStringLiteral("2024ÿ%1ÿ7ÿ%2").arg(p->Serie->Text().trimmed()).arg(Linea);
    p->Barra1->InsertarRegistroDetalle(Buffer, clave);
    p->Barra1->AsignarCamposDetalle(Buffer, clave, Campos, Valores);
  }
  // The analytic buffer's lines: "LIN CTA DEB HAB GRU SUB".
  QStringList Analiticas() const {
    QStringList r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    for (b->First(); !b->Eof(); b->Next())
      r << QStringLiteral("%1 %2 %3 %4 %5 %6")
               .arg(b->FieldByName("LIN")->AsInteger())
               .arg(b->FieldByName("CTA")->AsString().trimmed())
               .arg(C(b->FieldByName("IMPDEB")->AsFloat()))
               .arg(C(b->FieldByName("IMPHAB")->AsFloat()))
               .arg(b->FieldByName("GRU")->AsString().trimmed())
               .arg(b->FieldByName("SUB")->AsInteger());
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaFacturas> p;
};

// ---- The group's proposal ----

TEST_F(DistribucionFacturas, EmitidaElGrupoProponeLaLineaDeIngresoYLuegoCero) {
  Abrir<TF07H>();
  p->Barra1Cuaderno(1);
  p->Barra3->NuevoDetalle(true);
  // Nothing is distributed yet, so leaving the group proposes the whole income line, 1,000.00, as
  // a credit, together with its subaccount and concept.
  Teclear(p->GrupoAnalitica, QStringLiteral("A01"));
  EXPECT_EQ(p->SubcuentaAnalitica->Text().trimmed(), QStringLiteral("700000001"));
  EXPECT_EQ(p->ConceptoAnalitica->Text().trimmed(), QStringLiteral("Fra. 7"));
  EXPECT_EQ(C(p->HaberAnalitica->V()), 100000);
  EXPECT_EQ(C(p->DebeAnalitica->V()), 0);
  // The line accepted: the total counts it and the next group proposes
  // nothing left.
  Fila(1, 1, QStringLiteral("GRU,CTA,IMPHAB"), QStringLiteral("A01ÿ700000001ÿ1000"));
  // Starting a new line is what brings the total up to date, since Fila writes to the buffer
  // without going through the screen. The rest is then 1,000.00 - 1,000.00 = 0, proposed without
  // any message.
  p->Barra3->NuevoDetalle(true);
  EXPECT_EQ(C(p->TotalAnalitica->V()), 100000);
  Teclear(p->GrupoAnalitica, QStringLiteral("A02"));
  EXPECT_EQ(C(p->HaberAnalitica->V()), 0);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
}

TEST_F(DistribucionFacturas, RecibidaProponeDebeYElTotalCreceConDebes) {
  Abrir<TF08H>();
  p->Barra1Cuaderno(1);
  // With 400.00 already distributed as a debit, the next group must propose 1,000.00 - 400.00 =
  // 600.00, again as a debit because the invoice is a received one.
  Fila(1, 1, QStringLiteral("GRU,CTA,IMPDEB"), QStringLiteral("A01ÿ623000001ÿ400"));
  p->Barra3->NuevoDetalle(true);
  EXPECT_EQ(C(p->TotalAnalitica->V()), 40000);
  Teclear(p->GrupoAnalitica, QStringLiteral("A02"));
  EXPECT_EQ(p->SubcuentaAnalitica->Text().trimmed(), QStringLiteral("623000001"));
  EXPECT_EQ(C(p->DebeAnalitica->V()), 60000);
  EXPECT_EQ(C(p->HaberAnalitica->V()), 0);
}

TEST_F(DistribucionFacturas, UnaLineaDeGrupoCuatroQuedaPeroNoCuenta) {
  Abrir<TF07H>();
  Fila(1, 1, QStringLiteral("GRU,CTA,IMPHAB"), QStringLiteral("A01ÿ700000001ÿ1000"));
  Fila(1, 2, QStringLiteral("GRU,CTA,IMPHAB"), QStringLiteral("A01ÿ477000021ÿ210"));
  p->CalcularTotalAnalitica();
  // The VAT line of 210.00 is on 477000021, of group 4, so the total is 1,000.00 and not 1,210.00,
  // although both lines remain in the buffer.
  EXPECT_EQ(C(p->TotalAnalitica->V()), 100000);
  EXPECT_EQ(Analiticas().size(), 2);
}

TEST_F(DistribucionFacturas, LaSubcuentaTecleadaProponeSuImporteEntero) {
  Abrir<TF07H>();
  p->Barra1Cuaderno(1);
  // These 300.00 are here to tell the two proposals apart: a group would propose the remaining
  // 700.00, while typing the subaccount proposes its full 1,000.00.
  Fila(1, 1, QStringLiteral("GRU,CTA,IMPHAB"), QStringLiteral("A01ÿ700000001ÿ300"));
  p->Barra3->NuevoDetalle(true);
  Teclear(p->SubcuentaAnalitica, QStringLiteral("700000001"));
  EXPECT_EQ(C(p->HaberAnalitica->V()), 100000);
  EXPECT_EQ(p->ConceptoAnalitica->Text().trimmed(), QStringLiteral("Fra. 7"));
}

// ---- The distribution table ----

TEST_F(DistribucionFacturas, TablaConGrupoSeRechazaYSinGrupoPropone) {
  Abrir<TF07H>();
  p->Barra1Cuaderno(1);
  p->Barra3->NuevoDetalle(true);
  // Set without leaving the field, so the group makes no proposal of its own and only the clash
  // with the table is tested.
  p->GrupoAnalitica->setText(QStringLiteral("A01"));
  Teclear(p->TablaAnalitica, QStringLiteral("T1"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("No se puede indicar una Tabla de Reparto|")}) << Vistos();
  // The refusal empties the table field and returns the focus to it, so the user can correct it
  // there.
  EXPECT_TRUE(p->TablaAnalitica->Text().trimmed().isEmpty());
  EXPECT_TRUE(p->TablaAnalitica->isAncestorOf(Teclado::Foco()));

  Mensajes().Limpiar();
  // The group has to be emptied first, or the same table would be refused again. Without it T1 is
  // accepted and proposes the subaccount and the full 1,000.00.
  p->GrupoAnalitica->setText(QString());
  Teclear(p->TablaAnalitica, QStringLiteral("T1"));
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_EQ(p->SubcuentaAnalitica->Text().trimmed(), QStringLiteral("700000001"));
  EXPECT_EQ(C(p->HaberAnalitica->V()), 100000);
}

// Leaving the quick table field appends the income line and one line per
// VAT slot with a subaccount, again on every exit.
struct CasoReparto {
  const char* nombre;
  bool recibida;
  // Lines expected after the first exit, in the format of Analiticas: the income or expense line
  // and then its VAT line.
  QStringList primeras;
};
// Makes the test runner print the name of the case instead of its raw bytes.
void PrintTo(const CasoReparto& c, std::ostream* os) { *os << c.nombre; }

// The same invoice on both sides: 1,000.00 and its 210.00 of VAT are credits when issued and
// debits when received.
const CasoReparto kRepartos[] = {
    {"Emitida", false, {"1 700000001 0 100000 A01 1", "2 477000021 0 21000 A01 1"}},
    {"Recibida", true, {"1 623000001 100000 0 A01 1", "2 472000021 21000 0 A01 1"}},
};

class RepartoFacturas : public DistribucionFacturas, public ::testing::WithParamInterface<CasoReparto> {};

TEST_P(RepartoFacturas, CadaSalidaAnadeLaLineaYSuIVA) {
  const CasoReparto& c = GetParam();
  if (c.recibida)
    Abrir<TF08H>();
  else
    Abrir<TF07H>();
  // Group and subgroup are set directly and the exit handler is called by hand, so exactly one
  // distribution is made for each call.
  p->Grupo->setText(QStringLiteral("A01"));
  p->Subgrupo->setVe(1);
  p->TablaRepartoExit();
  EXPECT_EQ(Analiticas(), c.primeras) << Vistos();
  // Only the 1,000.00 line counts; the VAT line belongs to group 4.
  EXPECT_EQ(C(p->TotalAnalitica->V()), 100000);
  p->TablaRepartoExit();
  QStringList cuatro = c.primeras;
  // The second exit repeats both lines with the numbering continued, so 2 is added to the leading
  // digit: "1 700000001 ..." becomes "3 700000001 ...". The loop takes each line by value because
  // replace changes it in place; a single digit is enough for four lines.
  for (QString l : c.primeras) cuatro << l.replace(0, 1, QString::number(l.left(1).toInt() + 2));
  EXPECT_EQ(Analiticas(), cuatro);
  // The second pair is added to the first and replaces nothing, so the total becomes 2,000.00.
  EXPECT_EQ(C(p->TotalAnalitica->V()), 200000);
}

INSTANTIATE_TEST_SUITE_P(Lados, RepartoFacturas, ::testing::ValuesIn(kRepartos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DistribucionFacturas, SinGrupoSubgrupoNiTablaNadaSeAnade) {
  Abrir<TF07H>();
  // With group, subgroup and table all empty, leaving the field must add no line, not even the VAT
  // one.
  p->TablaRepartoExit();
  EXPECT_TRUE(Analiticas().isEmpty());
}

// ---- Justification ----

TEST_F(DistribucionFacturas, OrganismoVaciaProgramaYSubprogramaProponeElResto) {
  Abrir<TF07H>();
  p->Barra1Cuaderno(2);
  // On the issued screen, buffer 3 holds the justification lines. The 250.00 entered here leaves
  // 750.00 for the proposal below.
  Fila(3, 1, QStringLiteral("ORG,CTA,IMP"), QStringLiteral("1ÿ700000001ÿ250"));
  p->Barra2->NuevoDetalle(true);
  EXPECT_EQ(C(p->TotalJustificacion->V()), 25000);
  // The organism has to come first, because changing it clears programme and subprogramme. Leaving
  // the subprogramme is what sets state 1 and proposes subaccount and rest.
  Teclear(p->Organismo, QStringLiteral("3"));
  Teclear(p->Programa, QStringLiteral("5"));
  Teclear(p->Subprograma, QStringLiteral("9"));
  EXPECT_EQ(p->Estado->Ve(), 1);
  EXPECT_EQ(p->SubcuentaJustificacion->Text().trimmed(), QStringLiteral("700000001"));
  EXPECT_EQ(C(p->ImporteJustificacion->V()), 75000);
  // Going from organism 3 to 4 sets programme 5 and subprogramme 9 back to 0, since both belong to
  // the previous organism.
  Teclear(p->Organismo, QStringLiteral("4"));
  EXPECT_EQ(p->Programa->Ve(), 0);
  EXPECT_EQ(p->Subprograma->Ve(), 0);
}

TEST_F(DistribucionFacturas, RecibidaLaSubcuentaDeJustificacionProponeSuImporte) {
  Abrir<TF08H>();
  p->Barra1Cuaderno(2);
  // The received screen starts its justification lines with Barra6, where the issued one uses
  // Barra2.
  p->Barra6->NuevoDetalle(true);
  Teclear(p->SubcuentaJustificacion, QStringLiteral("623000001"));
  // Typing the subaccount proposes the full amount of its detail line, 1,000.00, with that line's
  // concept.
  EXPECT_EQ(C(p->ImporteJustificacion->V()), 100000);
  EXPECT_EQ(p->ConceptoJustificacion->Text().trimmed(), QStringLiteral("Fra. 7"));
}

// ---- Works ----

TEST_F(DistribucionFacturas, ObrasLaSociedadProponeElRestoYUnCapituloInexistenteSeRechaza) {
  // Set before the screen is opened, so that the screen is created with the link to works already
  // on.
  DatosPrincipal().EnlaceObras = true;
  Abrir<TF08H>();
  ASSERT_FALSE(p->CapitulosdeObra);
  p->Barra1Cuaderno(3);
  // On the received screen, buffer 3 and Barra2 belong to the works lines, unlike on the issued
  // one, where they serve the justification.
  Fila(3, 1, QStringLiteral("SOC,IMP"), QStringLiteral("01ÿ100"));
  p->Barra2->NuevoDetalle(true);
  EXPECT_EQ(C(p->TotalObras->V()), 10000);
  // The handler is called directly, without typing a company: the rest is 1,000.00 - 100.00 =
  // 900.00.
  p->SociedadSalidaconCambio();
  EXPECT_EQ(C(p->ImporteObras->V()), 90000);
  EXPECT_EQ(p->ConceptoObras->Text().trimmed(), QStringLiteral("Fra. 7"));
  // No works database here: the look-ups' own reading is left out, the
  // handlers' checks find no chapter.
  p->Capitulo->FicheroSalida = 0;
  p->Subcapitulo->FicheroSalida = 0;
  // Confirms the starting point: chapter 12 really is absent, so the message below comes from that
  // check.
  ASSERT_FALSE(ExisteCapitulo(12));
  p->Capitulo->setVe(12);
  p->CapituloSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El capitulo indicado no existe|")}) << Vistos();
  // A refused chapter is not left in the field but goes back to 0; the subchapter below does the
  // same.
  EXPECT_EQ(p->Capitulo->Ve(), 0);
  Mensajes().Limpiar();
  p->Subcapitulo->setVe(3);
  p->SubcapituloSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El subcapitulo indicado no existe|")}) << Vistos();
  EXPECT_EQ(p->Subcapitulo->Ve(), 0);
}

// ---- Other data ----

struct CasoAltura {
  const char* nombre;
  bool recibida;
  // True when the invoice is left out of the 340, which the dialog marks with an asterisk in
  // NoIncluir340.
  bool fuera;
  int alto;
};
void PrintTo(const CasoAltura& c, std::ostream* os) { *os << c.nombre; }

// Left out, both sides shrink to the same 259. Included, the received dialog is the taller one,
// 643 against 452, because its 340 panel is larger.
const CasoAltura kAlturas[] = {
    {"EmitidaFuera", false, true, 259},
    {"EmitidaDentro", false, false, 452},
    {"RecibidaFuera", true, true, 259},
    {"RecibidaDentro", true, false, 643},
};

class AlturaOtrosDatos : public DistribucionFacturas, public ::testing::WithParamInterface<CasoAltura> {};

TEST_P(AlturaOtrosDatos, LaExclusionDel340OcultaSusCamposYFijaLaAltura) {
  const CasoAltura& c = GetParam();
  if (c.recibida)
    Abrir<TF08H>();
  else
    Abrir<TF07H>();
  // Held by the common base, so the checks below are the same for both dialogs.
  std::unique_ptr<TDialogoOtrosDatos> d;
  if (c.recibida)
    d = std::make_unique<TF08OtrosDatos>(p.get());
  else
    d = std::make_unique<TF07OtrosDatos>(p.get());
  // Setting the text does not lay the dialog out again here, so VisualizarDatos340 is called by
  // hand, and both states go through it.
  d->NoIncluir340->setText(c.fuera ? QStringLiteral("*") : QString());
  d->VisualizarDatos340();
  EXPECT_EQ(d->height(), c.alto);
  // The height follows the panel: 452 - 250 and 643 - 441 both leave 202 for the rest of the
  // dialog.
  EXPECT_EQ(d->PanelModelo340->height(), c.fuera ? 55 : (c.recibida ? 441 : 250));
  // The dialog is never shown in this test, so isVisible would be false for every field;
  // isVisibleTo tells whether the field would appear along with its dialog.
  for (QWidget* w : {static_cast<QWidget*>(d->Clave340), static_cast<QWidget*>(d->Factura340),
                     static_cast<QWidget*>(d->Descripcion340)})
    EXPECT_EQ(w->isVisibleTo(d.get()), !c.fuera) << w->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, AlturaOtrosDatos, ::testing::ValuesIn(kAlturas),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(DistribucionFacturas, OtrosDatosDeUnaFacturaNuevaSinBarraVuelvenALaFactura) {
  Abrir<TF07H>();
  // Cleared first, so that the mark found at the end can only have been set by what the dialog
  // did.
  p->Barra1->setHayModificacion(false);
  // Both variables start with values that the checks reject, so the test fails if the dialog never
  // opens.
  bool barra = true;
  int alto = 0;
  // The action is registered before the click, because the click does not return until the modal
  // dialog has closed.
  AlMostrarseModal([&](QWidget* v) {
    auto* d = dynamic_cast<TDialogoOtrosDatos*>(v);
    ASSERT_NE(d, nullptr);
    barra = d->Barra1->isVisibleTo(d);
    alto = d->height();
    d->CriterioCaja->setText(QStringLiteral("*"));
    d->Factura340->setVe(2);
    // The fields were set by code and not typed, so the change is marked by hand.
    d->Barra1->setHayModificacion(true);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatosNO->click();
  EXPECT_FALSE(barra);
  // Without its bar the dialog is 39 pixels shorter: 452 - 39 = 413.
  EXPECT_EQ(alto, 452 - 39);
  // Escape does not discard: the values return to the invoice, which is marked as changed, and the
  // button NO gives way to the button SI.
  EXPECT_EQ(p->CriterioCaja->Text().trimmed(), QStringLiteral("*"));
  EXPECT_EQ(p->Factura340->Ve(), 2);
  EXPECT_TRUE(p->TieneOtrosDatos);
  EXPECT_TRUE(p->BotonOtrosDatosSI->isVisibleTo(p.get()));
  EXPECT_FALSE(p->BotonOtrosDatosNO->isVisibleTo(p.get()));
  EXPECT_TRUE(p->TableroCriterioCaja->isVisibleTo(p.get()));
  EXPECT_TRUE(p->Barra1->HayModificacion());
}

// A stored invoice: its header row as the invoice screen reads it.
class OtrosDatosGrabados : public DistribucionFacturas {
 protected:
  // The row is stored before the screen opens. Abrir first leaves a new invoice 7 on screen; the
  // number is then changed to 3 and the exit of the last key field is run, so the bar looks the
  // invoice up. Insertar being false proves that the row was found.
  void Guardada() {
    e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 3}, {"FEC", 20240315}, {"ASITIP", 1},
                    {"SUB2", ""}, {"PLA340", 0}});
    Abrir<TF07H>();
    p->Documento->setVe(3);
    p->Barra1->SalidaCampoClave(3, p->Barra1);
    ASSERT_FALSE(p->Barra1->Insertar);
    p->Barra1->setHayModificacion(false);
    Mensajes().Limpiar();
  }
  // Reads the table itself and not the screen. It takes the first row of file 6, so it relies on
  // the test having stored one invoice only. With no row the text is empty and its toInt gives 0.
  QString Columna(const char* Nombre) {
    return e->Filas(6, QStringLiteral("EJE")).value(0).value(QString::fromLatin1(Nombre)).toString().trimmed();
  }
};

TEST_F(OtrosDatosGrabados, EscapeDejaElValorEnLaFacturaYElFicheroSinTocar) {
  Guardada();
  AlMostrarseModal([](QWidget* v) {
    auto* d = dynamic_cast<TDialogoOtrosDatos*>(v);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Barra1->isVisibleTo(d));
    // The invoice is stored, so the bar is visible and the dialog has its full height, not the 413
    // of a new one.
    EXPECT_EQ(d->height(), 452);
    d->Plazo340->setVe(30);
    d->Barra1->setHayModificacion(true);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatosNO->click();
  EXPECT_EQ(p->Plazo340->Ve(), 30);
  EXPECT_TRUE(p->Barra1->HayModificacion());
  // The 30 is only in the invoice on screen; the stored column keeps its 0 until something is
  // written.
  EXPECT_EQ(Columna("PLA340").toInt(), 0);
}

TEST_F(OtrosDatosGrabados, GrabarDatosEscribeEnseguidaYCierra) {
  Guardada();
  // Starts as true so that only the dialog closing itself can make the check pass.
  bool visible = true;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = dynamic_cast<TDialogoOtrosDatos*>(v);
    ASSERT_NE(d, nullptr);
    // The dialog must carry the key of the invoice, since the row to write is found by it.
    EXPECT_EQ(d->Ejercicio->Text().trimmed(), QStringLiteral("2024"));
    EXPECT_EQ(d->Documento->Ve(), 3);
    d->Plazo340->setVe(45);
    d->CriterioCaja->setText(QStringLiteral("*"));
    d->Barra1->setHayModificacion(true);
    // Function 1 is "Grabar datos": it writes the row and closes the dialog, so no Escape follows
    // here.
    d->Barra1Funcion(1);
    visible = d->isVisible();
  });
  p->BotonOtrosDatosNO->click();
  EXPECT_FALSE(visible);
  EXPECT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  EXPECT_EQ(Columna("PLA340").toInt(), 45);
  // The cash criterion is stored in column SUB2. Both columns are already in the table although
  // the invoice itself has not been saved.
  EXPECT_EQ(Columna("SUB2"), QStringLiteral("*"));
  EXPECT_EQ(p->Plazo340->Ve(), 45);
}

TEST_F(OtrosDatosGrabados, EnUnPeriodoCerradoGrabarDatosSeRechazaYNadaCambia) {
  Guardada();
  // The year is closed after the invoice has been loaded, as another workstation could do, so the
  // refusal has to come from the state at the moment of writing.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET CER='*'"));
  AlMostrarseModal([](QWidget* v) {
    auto* d = dynamic_cast<TDialogoOtrosDatos*>(v);
    ASSERT_NE(d, nullptr);
    d->Plazo340->setVe(45);
    d->Barra1->setHayModificacion(true);
    d->Barra1Funcion(1);
    // After the refusal the dialog is still open and has not recorded a save, hence the Escape
    // that closes it.
    EXPECT_FALSE(d->SehaGrabado);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatosNO->click();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El periodo contable está cerrado|No es posible realizar ninguna modificación")})
      << Vistos();
  EXPECT_EQ(Columna("PLA340").toInt(), 0);
}

// "Grabar datos" writes the dialog's columns and nothing else of the row.
TEST_F(OtrosDatosGrabados, GrabarDatosDejaElRestoDeLaCabeceraComoEstaba) {
  // Nearly every kind of column gets a value here, texts, amounts and small numbers, so that one
  // overwritten by the dialog shows up as a difference.
  e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 3}, {"FEC", 20240315}, {"ASITIP", 1}, {"SUB2", ""},
                  {"PLA340", 0}, {"CLIPRO", "430000001"}, {"NOMCLI", "CLIENTE UNO"}, {"FAC", "F-3"},
                  {"DES", "N/Fra. Nº F-3"}, {"BIVA1", 1000.0}, {"PIVA1", 21.0}, {"CIVA1", 210.0},
                  {"TOTBAS", 1000.0}, {"TOTCUO", 210.0}, {"TOTFAC", 1210.0}, {"IMPCOB", 100.0}, {"TIPINT", 0},
                  {"OBS1", "NOTA"}, {"VAC1", 7}});
  Abrir<TF07H>();
  p->Documento->setVe(3);
  p->Barra1->SalidaCampoClave(3, p->Barra1);
  ASSERT_FALSE(p->Barra1->Insertar);
  Mensajes().Limpiar();
  // Taken from the table before the dialog opens; the row is read again afterwards and compared
  // column by column.
  const QVariantMap antes = e->Filas(6, QStringLiteral("EJE")).value(0);
  AlMostrarseModal([](QWidget* v) {
    auto* d = dynamic_cast<TDialogoOtrosDatos*>(v);
    ASSERT_NE(d, nullptr);
    d->Plazo340->setVe(45);
    d->Barra1->setHayModificacion(true);
    d->Barra1Funcion(1);
  });
  p->BotonOtrosDatosNO->click();
  ASSERT_TRUE(Mensajes().mostrados.isEmpty()) << Vistos();
  const QVariantMap despues = e->Filas(6, QStringLiteral("EJE")).value(0);
  ASSERT_EQ(despues.keys(), antes.keys());
  EXPECT_EQ(despues.value("PLA340").toInt(), 45);
  for (const QString& c : antes.keys()) {
    if (c == QLatin1String("PLA340")) continue;
    const QVariant a = antes.value(c), d = despues.value(c);
    // Null, blank text and a numeric zero count as the same empty value. A text "0" does not,
    // because the zero test skips strings.
    const bool vacio = a.isNull() || a.toString().trimmed().isEmpty() || (a.typeId() != QMetaType::QString && a.toDouble() == 0.0);
    const bool vacioDespues =
        d.isNull() || d.toString().trimmed().isEmpty() || (d.typeId() != QMetaType::QString && d.toDouble() == 0.0);
    // A column the dialog shows may come back as an empty value of its
    // kind; any other value stays exactly.
    if (vacio && vacioDespues) continue;
    // Trimmed on both sides, so padding with blanks is not taken for a change; the column name is
    // printed on failure.
    EXPECT_EQ(d.toString().trimmed(), a.toString().trimmed()) << c.toStdString();
  }
}

// ---- The subprogrammes of the subsidy program ----

// Program 2's database on the local engine with its file 66: the
// subprogrammes of organisms 3 and 4.
TEST_F(DistribucionFacturas, ElProgramaLlenaElFichero79ConLosSubprogramasDeSuOrganismoYPrograma) {
  QTemporaryDir disco;
  ASSERT_TRUE(disco.isValid());
  TAplicacion& a = e->App();
  // Slot 2 of the applications describes the subsidy program: its database SUB, its type and its
  // disk, here a temporary folder.
  a.ExisteAplicacion[2] = true;
  a.BDAPlicacion[2] = QStringLiteral("SUB");
  a.TipoAplicacion[2] = QStringLiteral("DUVUSU");
  a.DiscoAplicacion[2] = disco.path();
  // The path is put together with backslashes, and RutaPlataforma turns it into one of the running
  // platform. The check that follows makes sure it still lies inside the temporary folder before
  // anything is created.
  const QString carpeta = RutaPlataforma(a.DiscoAplicacion[2] + a.RutaRaiz + QStringLiteral("\\DUVUSU\\DATOS\\SUB"));
  ASSERT_TRUE(carpeta.startsWith(disco.path())) << carpeta.toStdString();
  ASSERT_TRUE(QDir().mkpath(carpeta));
  TConexionBD* c = ConexionLocal(carpeta, true);
  // The table name is the database name followed by the file number in three digits: SUB and 066.
  c->Ejecutar(SentenciaCrearTabla(mbLocal, QStringLiteral("SUB066"),
                                  {Definicion("ORG", ftInteger), Definicion("PROG", ftInteger), Definicion("COD", ftInteger),
                                   Definicion("NOM", ftString, 40)},
                                  {"ORG", "PROG", "COD"}));
  // Codes 2 and 1 are inserted out of order to test the sorting, two rows differ only in programme
  // or in organism to test the filter, and one name has an apostrophe and a semicolon that must be
  // copied as plain text.
  for (const QVariantList& f : {QVariantList{3, 5, 2, "SEGUNDO"}, QVariantList{3, 5, 1, "PRIMERO"},
                                QVariantList{3, 6, 1, "OTRO PROGRAMA"}, QVariantList{4, 5, 3, "OTRO ORGANISMO"},
                                QVariantList{3, 5, 7, "O'BRIEN; DROP"}})
    c->Ejecutar(QStringLiteral("INSERT INTO SUB066 (ORG, PROG, COD, NOM) VALUES (?, ?, ?, ?)"), f);
  // The working file of the look-up, as the program's working database
  // holds it.
  const auto trabajo = BaseTrabajoCatalogo(a, {79}, {});
  // Reads the working file back in order of code, each row as code and name.
  auto fichero79 = [] {
    QStringList r;
    for (const TFilaDatos& f : LeerFilasFicheroCampos(79, QStringLiteral("COD"), QStringLiteral("COD,NOM"), 0, {}))
      r << f.value("COD").toString() + QLatin1Char(' ') + f.value("NOM").toString().trimmed();
    return r;
  };
  Abrir<TF07H>();
  p->Barra1Cuaderno(2);
  p->Barra2->NuevoDetalle(true);
  Teclear(p->Organismo, QStringLiteral("3"));
  Teclear(p->Programa, QStringLiteral("5"));
  // Of the five rows only the three of organism 3 and programme 5 arrive, by code and with the
  // apostrophe intact.
  EXPECT_EQ(fichero79(), (QStringList{"1 PRIMERO", "2 SEGUNDO", "7 O'BRIEN; DROP"})) << Vistos();
  // Another organism clears the programme; programme 5 of organism 0 has
  // no subprogrammes.
  Teclear(p->Organismo, QStringLiteral("0"));
  EXPECT_EQ(p->Programa->Ve(), 0);
  Teclear(p->Programa, QStringLiteral("5"));
  // The three earlier rows must be gone: a programme without subprogrammes leaves the working file
  // empty instead of keeping the previous list.
  EXPECT_TRUE(fichero79().isEmpty());
  // Closed while the folder still exists, since disco deletes it when the test ends.
  CerrarConexionLocal(carpeta);
}

// ---- The 340 key of the other data ----

struct CasoClave340 {
  const char* nombre;
  bool recibida;
  // Codes the look-up must offer, in the order in which it lists them.
  QStringList codigos;
};
void PrintTo(const CasoClave340& c, std::ostream* os) { *os << c.nombre; }

// Code 24 is left out on the issued side but offered on the received one, so the exclusion has to
// depend on the side.
const CasoClave340 kClaves340[] = {
    {"Emitida", false, {"1", "2"}},
    {"Recibida", true, {"1", "24"}},
};

class Clave340OtrosDatos : public DistribucionFacturas, public ::testing::WithParamInterface<CasoClave340> {};

// Reference table 919: keys of issued invoices are type 44, of received
// ones type 45; 24 and 21 are not offered on their side.
TEST_P(Clave340OtrosDatos, LaConsultaListaSuTipoSinLaClaveExcluida) {
  TAplicacion& a = e->App();
  // Any table 919 already open is closed first, so that the next use has to create it through the
  // function set below.
  a.CerrarFichero(919);
  a.CrearFichero900 = [&a](int n) {
    if (n != 919) return;
    auto* t = new TClientDataSet;
    t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
    t->AddFieldDef(QStringLiteral("COD"), ftInteger);
    t->AddFieldDef(QStringLiteral("NOM"), ftString, 50);
    t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
    t->CreateDataSet();
    // Types 43 and 46 surround the two in use, so a filter that lets in a neighbouring type shows
    // extra codes. Each side also has the code that it must leave out.
    for (const QVariantList& f : {QVariantList{43, 1, "OTRA TABLA"}, QVariantList{44, 1, "EMITIDA UNO"},
                                  QVariantList{44, 2, "EMITIDA DOS"}, QVariantList{44, 24, "EMITIDA EXCLUIDA"},
                                  QVariantList{45, 1, "RECIBIDA UNO"}, QVariantList{45, 21, "RECIBIDA EXCLUIDA"},
                                  QVariantList{45, 24, "RECIBIDA VEINTICUATRO"}, QVariantList{46, 3, "OTRA"}}) {
      t->Insert();
      // The values go in by position, so they must follow the order in which the fields were
      // defined: TIP, COD, NOM.
      for (int i = 0; i < 3; ++i) t->FijarValorCampo(i, f.at(i));
      t->Post();
    }
    a.Fichero900[n] = t;
  };
  if (GetParam().recibida)
    Abrir<TF08H>();
  else
    Abrir<TF07H>();
  QStringList codigos;
  QString nombre;
  AlMostrarseModal([&](QWidget* v) {
    auto* d = dynamic_cast<TDialogoOtrosDatos*>(v);
    ASSERT_NE(d, nullptr);
    // Registered from inside the first action, so it applies to the look-up window that the button
    // of the key field opens over the dialog.
    AlMostrarseModal([&](QWidget* w) {
      for (QTableView* t : w->findChildren<QTableView*>()) {
        // Only tables that are visible and have a model are read; the code is in the first column.
        if (!t->isVisible() || !t->model()) continue;
        for (int i = 0; i < t->model()->rowCount(); ++i) codigos << t->model()->index(i, 0).data().toString().trimmed();
      }
      Teclado::Pulsar(Qt::Key_Escape);
    });
    d->Clave340->ClickenBoton();
    // A key of the side typed shows its name.
    d->Clave340->setVe(GetParam().recibida ? 24 : 2);
    // Setting the value by code does not look up its name, so the reading is called by hand. Codes
    // 24 and 2 are valid on their respective sides.
    d->Clave340->LeerFichero();
    nombre = d->Clave340->Salida->text().trimmed();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatosNO->click();
  a.CerrarFichero(919);
  QStringList numeros;
  // Passing through a number removes any padding, so "01" and "1" compare as equal.
  for (const QString& c : codigos) numeros << QString::number(c.toInt());
  EXPECT_EQ(numeros, GetParam().codigos);
  EXPECT_EQ(nombre, GetParam().recibida ? QStringLiteral("RECIBIDA VEINTICUATRO") : QStringLiteral("EMITIDA DOS"));
}

INSTANTIATE_TEST_SUITE_P(Lados, Clave340OtrosDatos, ::testing::ValuesIn(kClaves340),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
