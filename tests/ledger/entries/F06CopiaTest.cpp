// The search and copy dialog of the journal entry screen and the account
// statement of a line's subaccount: an entry chosen in the dialog is read,
// or copied into the new entry with its header's invoice data, its lines
// and its analytic rows under the new keys and date, and saved with it; a
// dialog closed without a choice leaves the screen as it was; the
// statement's running balance, and a cancelled statement keeping the rows
// read.

#include <QToolButton>

#include "ledger/Asientos06.h"
#include "ledger/entries/P06A.h"
#include "recordbar/FormularioConsulta.h"
#include "support/widgets/DialogoModal.h"

namespace {

class Copia06 : public Base06Grabacion, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override {
    Preparar(GetParam());
    ParametrosActual().Analitica = true;
    e->Insertar(443, {{"COD", "G1"}, {"NOM", "Taller"}});
    // A/7: an issued invoice with its VAT slot, three lines and an analytic
    // row, dated June.
    e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 7}, {"FEC", 20240603}, {"DES", "FACTURA 7"},
                    {"DEB", 121.0}, {"HAB", 121.0}, {"TIPINT", 0}, {"ASITIP", 1}, {"CLIPRO", "430000001"},
                    {"FAC", "F-7"}, {"FECFAC", 20240603}, {"BIVA1", 100.0}, {"PIVA1", 21.0}, {"CIVA1", 21.0},
                    {"TOTFAC", 121.0}, {"TOTEXP", 100.0}});
    const struct {
      int lin;
      const char* cta;
      double debe, haber;
      int tipo;
    } lineas[] = {{1, "430000001", 121.0, 0.0, 1}, {2, "477000001", 0.0, 21.0, 3}, {3, "705000001", 0.0, 100.0, 0}};
    for (const auto& l : lineas)
      e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 7}, {"LIN", l.lin}, {"FEC", 20240603},
                      {"CTA", l.cta}, {"DEB", l.debe}, {"HAB", l.haber}, {"DES", "FACTURA 7"}, {"ASITIP", l.tipo},
                      {"LINPUN", 0}});
    e->Insertar(25, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 7}, {"LIN", 1}, {"FEC", 20240603},
                     {"CTA", "705000001"}, {"GRU", "G1"}, {"SUB", 0}, {"IMPDEB", 0.0}, {"IMPHAB", 100.0}});
  }
  // The dialog, when it shows, picks the entry in grid row Fila (or
  // closes for -1); what it showed is kept.
  void AlElegir(int Fila) {
    AlMostrarseModal([this, Fila](QWidget* w) {
      auto* d = qobject_cast<TF06A*>(w);
      if (!d) return;
      titulo = d->windowTitle();
      filas = d->Tabla1->model() ? d->Tabla1->model()->rowCount() : -1;
      if (Fila < 0) {
        d->close();
        return;
      }
      d->Tabla1->setCurrentIndex(d->Tabla1->model()->index(Fila, 0));
      d->Tabla1->CellClick(0);
    });
  }
  static void Pulsar(QWidget* Boton) { static_cast<QToolButton*>(Boton)->click(); }
  QList<QVariantMap> Buffer(int Numero) {
    QList<QVariantMap> r;
    TClientDataSet* b = p->Barra1->FicheroDetalle(Numero);
    for (b->First(); !b->Eof(); b->Next()) {
      QVariantMap m;
      for (TField* f : b->Fields()) m.insert(f->FieldName(), f->Value());
      r << m;
    }
    return r;
  }
  QString titulo;
  int filas = -1;
};

TEST_P(Copia06, LaCopiaTraeCabeceraLineasYAnaliticaBajoLasClavesNuevasYSeGrabaConF1) {
  Abrir();
  Leer(8);
  ASSERT_TRUE(p->Barra1->Insertar);
  Teclear(p->Fecha, QStringLiteral("20/05/2024"));
  p->CopiarDocumento(QStringLiteral("2024"), QStringLiteral("A"), 7);
  // The header's invoice data come; the date, the number and the invoice
  // issue date stay as they are on screen.
  EXPECT_EQ(p->Fecha->Vf(), 20240520);
  EXPECT_EQ(p->Documento->Ve(), 8);
  EXPECT_EQ(p->Descripcion->Text().trimmed(), QStringLiteral("FACTURA 7"));
  EXPECT_EQ(p->Tipo->Ve(), 1);
  EXPECT_EQ(p->ClienteProveedor->Text().trimmed(), QStringLiteral("430000001"));
  EXPECT_DOUBLE_EQ(p->BasesIVA[0]->V(), 100.0);
  EXPECT_DOUBLE_EQ(p->CuotasIVA[0]->V(), 21.0);
  EXPECT_EQ(p->FechaFactura->Vf(), 0);
  const QList<QVariantMap> lineas = Buffer(1);
  ASSERT_EQ(lineas.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(N(lineas[i], "COD"), 8);
    EXPECT_EQ(N(lineas[i], "LIN"), i + 1);
  }
  EXPECT_EQ(T(lineas[1], "CTA"), QStringLiteral("477000001"));
  // A line type 3 comes as 0.
  EXPECT_EQ(N(lineas[1], "ASITIP"), 0);
  EXPECT_EQ(T(lineas[0], "NOM_415_CTA"), QStringLiteral("Subcuenta 430000001"));
  const QList<QVariantMap> analitica = Buffer(2);
  ASSERT_EQ(analitica.size(), 1);
  EXPECT_EQ(T(analitica[0], "GRU"), QStringLiteral("G1"));
  EXPECT_DOUBLE_EQ(R(analitica[0], "IMPHAB"), 100.0);
  EXPECT_DOUBLE_EQ(p->TotalDebe->V(), 121.0);
  EXPECT_DOUBLE_EQ(p->TotalHaber->V(), 121.0);
  // Nothing is written until the new entry is saved.
  EXPECT_TRUE(De(6, 8).isEmpty());
  Mensajes().Responder(true);
  p->Fecha->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  ASSERT_EQ(De(6, 8).size(), 1) << Vistos();
  const QList<QVariantMap> grabadas = De(7, 8);
  ASSERT_EQ(grabadas.size(), 3) << Vistos();
  double debe = 0, haber = 0;
  for (const QVariantMap& f : grabadas) {
    EXPECT_EQ(N(f, "FEC"), 20240520);
    debe += R(f, "DEB");
    haber += R(f, "HAB");
  }
  EXPECT_DOUBLE_EQ(debe, 121.0);
  EXPECT_DOUBLE_EQ(haber, 121.0);
  ASSERT_EQ(De(25, 8).size(), 1);
  // The copied entry is untouched.
  EXPECT_EQ(De(7, 7).size(), 3);
}

TEST_P(Copia06, ElDialogoListaLosAsientosDelPeriodoYSerieYDevuelveElElegido) {
  Abrir();
  Leer(8);
  p->BuscarEjercicio = QStringLiteral("2024");
  p->BuscarSerie = QStringLiteral("A");
  p->BuscaroCopiar = false;
  TF06A d(p.get());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Copia de un documento contable"));
  d.Preparar();
  ASSERT_TRUE(d.Tabla1->model());
  // A/1 to A/5, then A/7.
  ASSERT_EQ(d.Tabla1->model()->rowCount(), 6);
  EXPECT_EQ(p->BuscarDocumento, 0);
  d.Tabla1->setCurrentIndex(d.Tabla1->model()->index(5, 0));
  d.Tabla1->CellClick(0);
  EXPECT_EQ(p->BuscarDocumento, 7);
  EXPECT_EQ(p->BuscarSerie, QStringLiteral("A"));
  EXPECT_EQ(p->BuscarEjercicio, QStringLiteral("2024"));
}

TEST_P(Copia06, LaBusquedaLeeElAsientoElegidoYSinElegirNadaCambia) {
  Abrir();
  Leer(2);
  ASSERT_FALSE(p->Barra1->Insertar);
  AlElegir(-1);
  Pulsar(p->BotonBusqueda);
  EXPECT_EQ(titulo, QStringLiteral("Búsqueda de un documento contable"));
  EXPECT_EQ(p->Documento->Ve(), 2);
  EXPECT_EQ(p->Descripcion->Text().trimmed(), QStringLiteral("ASIENTO 2"));
  AlElegir(3);
  Pulsar(p->BotonBusqueda);
  EXPECT_EQ(p->Documento->Ve(), 4);
  EXPECT_EQ(p->Descripcion->Text().trimmed(), QStringLiteral("ASIENTO 4"));
  EXPECT_FALSE(p->Barra1->Insertar);
}

INSTANTIATE_TEST_SUITE_P(Motores, Copia06, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return Motor(i.param); });

// ---- The account statement ----

class Extracto06 : public Base06Grabacion {
 protected:
  void SetUp() override {
    Preparar(mbLocal);
    ParametrosActual().SaldoCuenta = 0;
    // 430000001: debit 100, credit 30, debit 10, in entries A/11 to A/13.
    const struct {
      int cod, fec;
      double debe, haber;
    } movimientos[] = {{11, 20240601, 100.0, 0.0}, {12, 20240602, 0.0, 30.0}, {13, 20240603, 10.0, 0.0}};
    for (const auto& m : movimientos) {
      e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", m.cod}, {"FEC", m.fec}, {"TIPINT", 0}, {"ASITIP", 0}});
      e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", m.cod}, {"LIN", 1}, {"FEC", m.fec},
                      {"CTA", "430000001"}, {"DEB", m.debe}, {"HAB", m.haber}, {"DES", "COBRO"},
                      {"CONTRA", "572000001"}, {"LINPUN", 0}});
    }
    Abrir();
    Leer(14);
    Teclear(p->Fecha, QStringLiteral("20/06/2024"));
    Teclear(p->Descripcion, QStringLiteral("COBRO"));
    Teclear(p->Subcuenta, QStringLiteral("430000001"));
    ASSERT_EQ(p->Subcuenta->Text().trimmed(), QStringLiteral("430000001"));
  }
  // The statement's running balances, read while its window shows.
  QList<double> Saldos() {
    QList<double> saldos;
    AlMostrarseModal([this, &saldos](QWidget*) {
      TClientDataSet* t = p->FicheroExtracto;
      for (t->First(); t && !t->Eof(); t->Next()) saldos << t->FieldByName(QStringLiteral("SAL"))->AsFloat();
      Teclado::Pulsar(Qt::Key_Escape);
    });
    static_cast<QToolButton*>(p->BotonExtracto)->click();
    return saldos;
  }
};

TEST_F(Extracto06, ElSaldoSigueLosMovimientosEnOrden) {
  EXPECT_EQ(Saldos(), (QList<double>{100.0, 70.0, 80.0}));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, QStringLiteral("Leyendo movimientos de la subcuenta"));
  EXPECT_TRUE(Mensajes().procesos.last().cerrado);
  EXPECT_EQ(p->FicheroExtracto->FieldByName(QStringLiteral("CONTRA"))->AsString().trimmed(),
            QStringLiteral("572000001"));
  // A second statement replaces the first table.
  EXPECT_EQ(Saldos().size(), 3);
}

TEST_F(Extracto06, CanceladoTrasLaPrimeraFilaMuestraUnaFila) {
  Mensajes().PulsarCancelarEn(2);
  EXPECT_EQ(Saldos(), (QList<double>{100.0}));
}

}  // namespace
