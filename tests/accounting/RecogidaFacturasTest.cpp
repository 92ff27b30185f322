// The invoice collection run on the local engine and Firebird: its two
// progress phases step through the delivery's labels one second each (the
// waiter fast-forwarded), a cancel stops only its own phase, the listing
// holds its 42 rows in group order with their texts, and the company's
// database file is the same, byte for byte, after a whole run.

#include <QCryptographicHash>
#include <QFile>
#include <memory>

#include "ContabilizacionPrueba.h"
#include "accounting/RecogidaFacturas.h"
#include "support/MensajesGuionados.h"

namespace {

using namespace contabilizacion_prueba;

// Keeps the order of the rows, so the callers can read first(), last() and indexes as positions
// within one group. A group with no rows gives an empty list, which is why callers assert the size
// before indexing.
QStringList Textos(const QList<TLineaRecogida>& Lineas, int Tipo) {
  QStringList r;
  for (const TLineaRecogida& l : Lineas)
    if (l.Tipo == Tipo) r << l.Texto;
  return r;
}

// Each label's number is the first number plus its index: 328 + 4 = 332 for the fifth issued label
// and 328 + 22 = 350 for the last of 23. The received labels go from 122 to 122 + 11 = 133. A
// count of zero gives an empty list, not a lone first label.
TEST(RecogidaFacturasEtiquetas, UnaPorFacturaDesdeLaPrimera) {
  const QStringList emitidas = EtiquetasFacturasEmitidas(23);
  ASSERT_EQ(emitidas.size(), 23);
  EXPECT_EQ(emitidas.first(), QStringLiteral("Factura nº LRA/328"));
  EXPECT_EQ(emitidas[4], QStringLiteral("Factura nº LRA/332"));
  EXPECT_EQ(emitidas.last(), QStringLiteral("Factura nº LRA/350"));
  const QStringList recibidas = EtiquetasFacturasRecibidas(12);
  ASSERT_EQ(recibidas.size(), 12);
  EXPECT_EQ(recibidas.first(), QStringLiteral("Factura nº OPE/122"));
  EXPECT_EQ(recibidas.last(), QStringLiteral("Factura nº OPE/133"));
  EXPECT_TRUE(EtiquetasFacturasEmitidas(0).isEmpty());
}

// A label is shown before its second is waited, so a cancel at update n leaves n labels shown and
// n - 1 waits. With cancelarEn = 5 that is 5 labels and 4 seconds; without a cancel both figures
// equal the number of labels.
struct CasoFase {
  const char* nombre;
  int cancelarEn;  // update that presses cancel (0 none)
  int mostradas;
  int segundos;    // waits made: none after the cancel
};

class RecogidaFacturasFase : public ::testing::TestWithParam<CasoFase> {};

TEST_P(RecogidaFacturasFase, UnSegundoPorEtiquetaHastaCancelar) {
  const CasoFase& c = GetParam();
  // The replaced waiter moves the clock that AhoraReloj reads, so the seconds measured below count
  // the waits requested, not the time the test takes.
  FijarEsperador(EsperaAdelantada);
  // Zero means that no cancel is scripted, so the call is skipped for the complete run.
  if (c.cancelarEn > 0) Mensajes().PulsarCancelarEn(c.cancelarEn);
  const QDateTime antes = AhoraReloj();
  const QStringList etiquetas = EtiquetasFacturasEmitidas(23);
  EXPECT_EQ(ContabilizarFase(QStringLiteral("Contabilizando facturas emitidas"), etiquetas), c.mostradas);
  EXPECT_EQ(antes.secsTo(AhoraReloj()), c.segundos);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  const TProcesoMostrado& p = Mensajes().procesos.first();
  EXPECT_EQ(p.texto, QStringLiteral("Contabilizando facturas emitidas"));
  EXPECT_TRUE(p.botonCancelar);
  EXPECT_TRUE(p.cerrado);
  // The label on which cancel was pressed belongs to the expected prefix, since it had already
  // been shown. The comparison covers texts and order as well as the count.
  EXPECT_EQ(p.actualizaciones, etiquetas.mid(0, c.mostradas));
  // Neither a complete phase nor a cancelled one may leave a message for the user; the phase
  // reports through its return value.
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The cancel on the last label shows all 23, just like the complete run, so the clock (22 seconds
// against 23) is what tells the two apart. The cancel on the first label covers the other end: one
// label and no wait.
INSTANTIATE_TEST_SUITE_P(Casos, RecogidaFacturasFase,
                         ::testing::Values(CasoFase{"Completa", 0, 23, 23}, CasoFase{"CanceladaEnLaQuinta", 5, 5, 4},
                                           CasoFase{"CanceladaEnLaPrimera", 1, 1, 0},
                                           CasoFase{"CanceladaEnLaUltima", 23, 23, 22}),
                         [](const ::testing::TestParamInfo<CasoFase>& i) { return std::string(i.param.nombre); });

TEST(RecogidaFacturasInforme, CuarentaYDosLineasPorGrupos) {
  const QList<TLineaRecogida> lineas = LineasInformeRecogida(TEntregaFacturas{});
  ASSERT_EQ(lineas.size(), 42);
  // Groups in order, lines numbered from 1 within each, one title a group.
  const QStringList titulos = {QString(), QStringLiteral("Errores en el proceso"), QStringLiteral("Avisos"),
                               QStringLiteral("Facturas emitidas contabilizadas"),
                               QStringLiteral("Facturas recibidas contabilizadas")};
  // The walk lets the group number rise by one at a time, so a skipped group or a return to an
  // earlier one fails. It would accept a list that starts at group 2, and the group sizes checked
  // after the loop cover that case. The titles list has an empty entry at 0 so that Tipo indexes
  // it directly.
  int tipo = 1, lin = 0;
  for (const TLineaRecogida& l : lineas) {
    if (l.Tipo != tipo) {
      EXPECT_EQ(l.Tipo, tipo + 1);
      tipo = l.Tipo;
      lin = 0;
    }
    EXPECT_EQ(l.Linea, ++lin);
    EXPECT_EQ(l.Error, titulos.value(l.Tipo));
    EXPECT_LE(l.Texto.size(), 200);
  }
  EXPECT_EQ(Textos(lineas, 1).size(), 3);
  EXPECT_EQ(Textos(lineas, 2).size(), 4);
  EXPECT_EQ(Textos(lineas, 3).size(), 23);
  EXPECT_EQ(Textos(lineas, 4).size(), 12);
}

TEST(RecogidaFacturasInforme, TextosDeCadaGrupo) {
  const QList<TLineaRecogida> lineas = LineasInformeRecogida(TEntregaFacturas{});
  const QStringList errores = Textos(lineas, 1);
  const QStringList documentos = {"2014.2.23", "2014.2.34", "2014.2.36"};
  ASSERT_EQ(errores.size(), 3);
  // Just the start and the end of each error are fixed; the invoice number between them is left
  // open.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(errores[i].startsWith(QStringLiteral("Documento %1. Nº factura ").arg(documentos[i]))) << errores[i].toStdString();
    EXPECT_TRUE(errores[i].endsWith(QStringLiteral(". Cuenta de gastos no asignada"))) << errores[i].toStdString();
  }
  const QStringList avisos = Textos(lineas, 2);
  const QStringList inicios = {
      "Documento 2014.1.12. Se ha creado una nueva cuenta de cliente. 43000323. ",
      "Documento 2014.2.34. Se ha creado una nueva cuenta de proveedor. 40000112. ",
      "Documento 2014.1.34. Se ha creado una nueva cuenta de cliente. 43000324. ",
      "Documento 2014.2.36. Se ha creado una nueva cuenta de proveedor. 40000113. "};
  ASSERT_EQ(avisos.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(avisos[i].startsWith(inicios[i])) << avisos[i].toStdString();
    // A name follows.
    EXPECT_GT(avisos[i].size(), inicios[i].size() + 2) << avisos[i].toStdString();
  }
  // Document and invoice numbers advance together: the 23rd issued row is 12 + 22 = 34 and 328 +
  // 22 = 350, and the 12th received row is 31 + 11 = 42 and 112 + 11 = 123.
  const QStringList emitidas = Textos(lineas, 3);
  EXPECT_EQ(emitidas.first(), QStringLiteral("Documento 2014.1.12. Fra. nº LRA/328"));
  EXPECT_EQ(emitidas.last(), QStringLiteral("Documento 2014.1.34. Fra. nº LRA/350"));
  const QStringList recibidas = Textos(lineas, 4);
  EXPECT_EQ(recibidas.first(), QStringLiteral("Documento 2014.2.31. Fra. nº 112"));
  EXPECT_EQ(recibidas.last(), QStringLiteral("Documento 2014.2.42. Fra. nº 123"));
}

// The delivery's counts drive the two groups of posted invoices, while the 3 errors and 4 notices
// stay, so counts of 2 and 1 give 10 rows.
TEST(RecogidaFacturasInforme, LasLineasSiguenLaEntrega) {
  TEntregaFacturas e;
  e.Emitidas = 2;
  e.Recibidas = 1;
  const QList<TLineaRecogida> lineas = LineasInformeRecogida(e);
  EXPECT_EQ(Textos(lineas, 3), QStringList({"Documento 2014.1.12. Fra. nº LRA/328", "Documento 2014.1.13. Fra. nº LRA/329"}));
  EXPECT_EQ(Textos(lineas, 4), QStringList({"Documento 2014.2.31. Fra. nº 112"}));
  EXPECT_EQ(lineas.size(), 3 + 4 + 2 + 1);
}

// An empty result means that the file could not be opened. An empty file still has a 32-byte hash,
// so the two cases can't be confused.
QByteArray Huella(const QString& Fichero) {
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class RecogidaFacturas : public Contabilizacion {};

TEST_P(RecogidaFacturas, ElConjuntoDelInformeTieneLasLineasYNadaSeEscribe) {
  const QString fichero = GetParam() == mbFirebird ? bd->FicheroFirebird() : bd->Carpeta() + QStringLiteral("/EMP1.db3");
  const QByteArray antes = Huella(fichero);
  // Without this check, a wrong path would give two empty hashes, and the comparison at the end
  // would pass without having read anything.
  ASSERT_FALSE(antes.isEmpty()) << fichero.toStdString();

  FijarEsperador(EsperaAdelantada);
  // A cancel in the issued phase: the received phase and the listing run.
  Mensajes().PulsarCancelarEn(5);
  const TEntregaFacturas entrega;
  EXPECT_EQ(ContabilizarFase(QStringLiteral("Contabilizando facturas emitidas"), EtiquetasFacturasEmitidas(entrega.Emitidas)), 5);
  // The cancel was scripted once, for update 5, yet this phase reaches all 12 labels, so it must
  // not carry over from the phase before.
  EXPECT_EQ(ContabilizarFase(QStringLiteral("Contabilizando facturas recibidas"),
                             EtiquetasFacturasRecibidas(entrega.Recibidas)),
            12);
  // The listing is built from the delivery, not from what the phases returned, so it still has 42
  // rows after a phase that stopped at 5.
  const QList<TLineaRecogida> lineas = LineasInformeRecogida(entrega);
  std::unique_ptr<TClientDataSet> informe(CrearInformeRecogida(lineas));
  ASSERT_TRUE(informe);
  EXPECT_EQ(informe->RecordCount(), 42);
  int i = 0;
  for (informe->First(); !informe->Eof(); informe->Next(), ++i) {
    // Stops the test before a surplus row in the dataset indexes past the end of the list.
    ASSERT_LT(i, lineas.size());
    EXPECT_EQ(informe->FieldByName(QStringLiteral("TIP"))->AsInteger(), lineas[i].Tipo);
    EXPECT_EQ(informe->FieldByName(QStringLiteral("LIN"))->AsInteger(), lineas[i].Linea);
    EXPECT_EQ(informe->FieldByName(QStringLiteral("ERR"))->AsString(), lineas[i].Error);
    EXPECT_EQ(informe->FieldByName(QStringLiteral("TEX"))->AsString(), lineas[i].Texto);
  }
  EXPECT_EQ(i, 42);
  // The dataset is destroyed before the second hash, so anything its release did to the file would
  // show up in the comparison.
  informe.reset();
  EXPECT_EQ(Huella(fichero), antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, RecogidaFacturas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
