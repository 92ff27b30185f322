// The entry screen's save on the entry object's road, on every engine that
// runs here: no posting guard is open while a question of the save is on
// screen, so another workstation posts meanwhile without waiting for it;
// a period closed or a month locked by another workstation while the
// question was up refuses the save inside its transaction, with its
// message once rolled back; and the same two-line entry saved through the
// screen, through GrabarAsiento and through an invoice's posting writes
// the same file-7 rows.

#include "ledger/Asientos06.h"
#include "accounting/Asientos.h"
#include "accounting/Facturas.h"
#include "data/TransaccionAsiento.h"
#include "support/FacturasPrueba.h"
#include "support/LineaAsiento.h"

namespace {

const QList<TLinea> kDescuadre = {{"600000001", "100", ""}, {"572000001", "", "99,99"}};
const QString kPreguntaDescuadre = QStringLiteral("El asiento está descuadrado. ¿Desea continuar con la grabación?|");

class Asiento06 : public Base06Grabacion {
 protected:
  // Entry A/50 of another workstation, in a transaction of its own that
  // gives up at once on the local engine when the write lock is taken.
  void PostarOtroPuesto() {
    TConexionBD* c = e->ConexionOtroPuesto();
    const bool local = e->Motor() == mbLocal;
    if (local) {
      c->FijarEsperaBloqueo(0);
      c->Ejecutar(QStringLiteral("BEGIN IMMEDIATE"));
    }
    e->OtroPuesto(6, QStringLiteral("INSERT INTO %1 (EJE, SER, COD, FEC, DES, DEB, HAB) VALUES "
                                    "('2024', 'A', 50, 20240520, 'DEL OTRO PUESTO', 10, 10)"));
    e->OtroPuesto(7, QStringLiteral("INSERT INTO %1 (EJE, SER, COD, LIN, CTA, DEB, HAB) VALUES "
                                    "('2024', 'A', 50, 1, '430000001', 10, 0)"));
    if (local) c->Ejecutar(QStringLiteral("COMMIT"));
  }
};

class Pregunta06 : public Asiento06, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override { Preparar(GetParam()); }
};

TEST_P(Pregunta06, OtroPuestoGrabaSinEsperarMientrasLaPreguntaEstaEnPantalla) {
  ParametrosActual().PermitirDescuadres = true;
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), kDescuadre);
  Mensajes().Limpiar();
  bool guardaAbierta = true;
  QString error = QStringLiteral("the other workstation did not post");
  Mensajes().MientrasPregunta([&](const TMensajeMostrado&) {
    guardaAbierta = HayTransaccionAsiento(true);
    try {
      PostarOtroPuesto();
      error.clear();
    } catch (const EDatabaseError& x) {
      error = x.Mensaje;
    }
  });
  Mensajes().Responder(true);
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  EXPECT_FALSE(guardaAbierta);
  EXPECT_EQ(error, QString());
  EXPECT_EQ(Mensajes().Textos(), QStringList{kPreguntaDescuadre}) << Vistos();
  EXPECT_EQ(De(6, 50).size(), 1);
  EXPECT_EQ(De(7, 50).size(), 1);
  ASSERT_EQ(De(6, 6).size(), 1);
  EXPECT_EQ(De(7, 6).size(), 2);
  EXPECT_FALSE(HayTransaccionAsiento(true));
}

INSTANTIATE_TEST_SUITE_P(Motores, Pregunta06, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return Motor(i.param); });

// ---- A change of another workstation while the question is up ----

struct CasoCambio {
  const char* nombre;
  const char* sentencia;  // on file 20
  const char* mensaje;
};
void PrintTo(const CasoCambio& c, std::ostream* os) { *os << c.nombre; }

const CasoCambio kCambios[] = {
    {"MesBloqueado", "UPDATE %1 SET MES='--P**-------'", "La modificación de datos del mes de Mayo está bloqueada|"},
    {"PeriodoCerrado", "UPDATE %1 SET CER='*'",
     "El periodo contable está cerrado|No es posible realizar ninguna modificación"},
};

class Cambio06 : public Asiento06, public ::testing::WithParamInterface<std::tuple<TMotorBD, CasoCambio>> {
 protected:
  void SetUp() override { Preparar(std::get<0>(GetParam())); }
};

TEST_P(Cambio06, RechazaLaGrabacionDentroDeSuTransaccionYLoDiceTrasDeshacerla) {
  const CasoCambio& c = std::get<1>(GetParam());
  ParametrosActual().PermitirDescuadres = true;
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), kDescuadre);
  Mensajes().Limpiar();
  Mensajes().MientrasPregunta(
      [&](const TMensajeMostrado&) { e->OtroPuesto(20, QString::fromLatin1(c.sentencia)); });
  Mensajes().Responder(true);
  EXPECT_FALSE(p->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), (QStringList{kPreguntaDescuadre, QString::fromUtf8(c.mensaje)})) << Vistos();
  EXPECT_FALSE(HayTransaccionAsiento(true));
  EXPECT_TRUE(De(6, 6).isEmpty());
  EXPECT_TRUE(De(7, 6).isEmpty());
  // The entry stays on screen as typed.
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Casos, Cambio06,
                         ::testing::Combine(::testing::Values(mbLocal, mbFirebird), ::testing::ValuesIn(kCambios)),
                         [](const auto& i) { return Motor(std::get<0>(i.param)) + "_" + std::get<1>(i.param).nombre; });

// ---- One entry, three roads, one set of rows ----

class TresVias06 : public Asiento06, public ::testing::WithParamInterface<TMotorBD> {
 protected:
  void SetUp() override {
    Preparar(GetParam());
    if (HasFatalFailure()) return;
    // The files an invoice's posting also writes and clears.
    for (int f : {27, 59, 76}) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      ASSERT_FALSE(columnas.isEmpty()) << f;
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
  }
  // Every column of the entry's lines but its number, as stored.
  QStringList Lineas(int Documento) {
    QStringList filas;
    for (QVariantMap f : De(7, Documento)) {
      f.remove(QStringLiteral("COD"));
      QStringList valores;
      for (auto it = f.cbegin(); it != f.cend(); ++it)
        valores << it.key() + QLatin1Char('=') + (it.value().isNull() ? QStringLiteral("null") : it.value().toString());
      filas << valores.join(QLatin1Char(';'));
    }
    return filas;
  }
};

TEST_P(TresVias06, LaPantallaGrabarAsientoYUnaFacturaEscribenLasMismasLineas) {
  const QString concepto = QStringLiteral("COMPRA");
  // The screen: A/6, a received-invoice entry.
  Abrir();
  Nuevo(QStringLiteral("20/05/2024"), {{"600000001", "100", ""}, {"400000001", "", "100"}});
  p->Tipo->setVe(2);
  {
    // The lines' concept, as the invoice gives it.
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    for (b->First(); !b->Eof(); b->Next()) {
      b->Edit();
      b->FieldByName(QStringLiteral("DES"))->setValue(concepto);
      b->Post();
    }
  }
  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  ASSERT_EQ(De(7, 6).size(), 2);

  // GrabarAsiento and GrabarApunte: A/7.
  {
    TransaccionAsiento guarda(true);
    RegistroMaestro m;
    InicializarRegistroMaestro(m);
    m.Periodo = QStringLiteral("2024");
    m.Serie = QStringLiteral("A");
    m.Fecha = 20240520;
    m.Concepto = concepto;
    m.Importe = 100;
    m.Tipo = 2;
    ASSERT_EQ(GrabarAsiento(true, m), 0) << m.TextoIncidencias.toStdString();
    ASSERT_EQ(m.Documento, 7);
    RegistroDetalle debe = LineaDeAsiento(m, 1, QStringLiteral("600000001"), 100, 0);
    RegistroDetalle haber = LineaDeAsiento(m, 2, QStringLiteral("400000001"), 0, 100);
    for (RegistroDetalle* d : {&debe, &haber}) {
      d->Concepto = concepto;
      d->Tipo = 2;
    }
    debe.Contra = QStringLiteral("400000001");
    haber.Contra = QStringLiteral("600000001");
    GrabarApunte(true, m, debe);
    GrabarApunte(true, m, haber);
    guarda.Confirmar();
  }

  // An invoice's posting: A/8.
  RegistroFactura f = NuevaFactura(tfRecibida, gfInterior, QStringLiteral("A"), 20240520, QStringLiteral("F-1"),
                                   QStringLiteral("400000001"), QStringLiteral("Proveedor"));
  f.Periodo = QStringLiteral("2024");
  f.Concepto = concepto;
  f.SubcuentaGI[1] = QStringLiteral("600000001");
  f.ImporteGI[1] = 100;
  f.Total = 100;
  f.NoCrearCuenta = true;
  ASSERT_EQ(ContabilizarFactura(true, f), 0) << f.TextoIncidencias.toStdString();
  ASSERT_EQ(f.Documento, 8);

  const QStringList pantalla = Lineas(6);
  ASSERT_EQ(pantalla.size(), 2);
  EXPECT_EQ(Lineas(7), pantalla);
  EXPECT_EQ(Lineas(8), pantalla);
}

INSTANTIATE_TEST_SUITE_P(Motores, TresVias06, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return Motor(i.param); });

}  // namespace
