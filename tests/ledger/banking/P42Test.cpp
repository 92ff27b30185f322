// Screen 42 on every engine that runs here: a Norma 43 file imported into a
// statement's lines, each movement paired at once with a journal line of
// its date, side and amount; the automatic pairing of typed lines; the
// LINPUN marks that follow the lines as saved (a deleted line or a deleted
// statement frees its journal lines); the line date check and the missing
// data and file messages.
//
// Company: 9-digit subaccounts; period 2024; bank subaccount 572000001
// with CCC 21000418450200051332.

#include <QApplication>
#include <QFile>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "ledger/banking/P42.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "platform/db/ConexionBD.h"
#include "support/CommitQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {7, 20, 92, 93, 415};
const QString kBanco = QStringLiteral("572000001");

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Bank 2100, office 0418, account 0200051332: a charge of 1,234.56 on
// 15/03/2024, a deposit of 500.00 on 20/03/2024, a charge of 10.00 dated
// 02/01/2025.
const char* const kFichero[] = {
    "112100041802000513322403012403312000000010000009783MUNOZ E HIJOS SL             ",
    "22    0418240315240315020001000000001234560000000000000000000000                ",
    "2301TRANSFERENCIA SUMINISTROS NANDU                                             ",
    "22    0418240320240320020002000000000500000000000000000000000000                ",
    "2301COBRO FRA 12                                                                ",
    "2302CLIENTE 43000001                                                            ",
    "22    0418250102250102020001000000000010000000000000000000000000                ",
    "3321000418020005133200002000000001244560000100000000050000200000000925544978    ",
    "88999999999999999999000008                                                      "};

class P42Test : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2},
                     {"MES", ""}});
    e->Insertar(415, {{"COD", kBanco}, {"NOM", "Banco"}, {"TIP", 4}, {"CCC", "21000418450200051332"}});
    e->Insertar(415, {{"COD", "400000001"}, {"NOM", "Suministros Nandu"}});
    fichero = e->Raiz() + QStringLiteral("/Marzo.q43");
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const char* l : kFichero) f.write(QByteArray(l) + "\r\n");
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // Line 1 of entry A/cod of 2024 on the bank subaccount.
  void Apunte(int cod, int fec, double deb, double hab, int linpun = 0) {
    e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", cod}, {"LIN", 1}, {"FEC", fec}, {"CTA", kBanco},
                    {"DES", QStringLiteral("APUNTE %1").arg(cod)}, {"CONTRA", "400000001"}, {"DEB", deb},
                    {"HAB", hab}, {"LINPUN", linpun}});
  }
  void Abrir() {
    p = std::make_unique<TF42>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // Statement n of the bank subaccount, new or read.
  void Cabecera(const char* n = "1") {
    Teclear(p->Subcuenta, kBanco);
    Teclear(p->Extracto, QString::fromLatin1(n));
  }
  void Linea(int lin, int fec, double cargo, double ingreso) {
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    b->Append();
    b->FieldByName("EJE")->setValue(QStringLiteral("2024"));
    b->FieldByName("CTA")->setValue(kBanco);
    b->FieldByName("COD")->setValue(qlonglong(p->Extracto->Ve()));
    b->FieldByName("LIN")->setValue(qlonglong(lin));
    b->FieldByName("FEC")->setValue(qlonglong(fec));
    b->FieldByName("IMPPAG")->setValue(cargo);
    b->FieldByName("IMPING")->setValue(ingreso);
    b->Post();
    p->Barra1->setHayModificacion(true);
  }
  // "LIN FEC CON IMPPAG IMPING PUN SER/DOC/LINDET CTADET" (cents) of the
  // buffer's lines, by line.
  QStringList Buffer() {
    TClientDataSet* b = p->Barra1->FicheroDetalle(1);
    QMap<int, QString> m;
    for (b->First(); !b->Eof(); b->Next()) {
      auto t = [b](const char* c) { return b->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
      m[int(b->FieldByName("LIN")->AsInteger())] =
          QStringLiteral("%1 %2 %3 %4 %5 %6 %7/%8/%9 %10")
              .arg(t("LIN"), t("FEC"), t("CON"))
              .arg(qRound64(b->FieldByName("IMPPAG")->AsFloat() * 100))
              .arg(qRound64(b->FieldByName("IMPING")->AsFloat() * 100))
              .arg(t("PUN").isEmpty() ? QStringLiteral("-") : t("PUN"), t("SER"))
              .arg(b->FieldByName("DOC")->AsInteger())
              .arg(b->FieldByName("LINDET")->AsInteger())
              .arg(t("CTADET"));
    }
    return m.values();
  }
  // "COD=LINPUN" of the journal lines.
  QStringList Marcas() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1=%2").arg(f.value("COD").toInt()).arg(f.value("LINPUN").toInt());
    return r;
  }
  // "COD/LIN PUN DOC" of the stored statement lines.
  QStringList Guardadas() {
    QStringList r;
    for (const QVariantMap& f : e->Filas(92, QStringLiteral("EJE,CTA,COD,LIN")))
      r << QStringLiteral("%1/%2 %3 %4")
               .arg(f.value("COD").toInt())
               .arg(f.value("LIN").toInt())
               .arg(f.value("PUN").toString().trimmed().isEmpty() ? QStringLiteral("-") : f.value("PUN").toString().trimmed())
               .arg(f.value("DOC").toInt());
    return r;
  }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF42> p;
  QString fichero;
};

// The period question at the third movement: yes stores the two movements
// of 2024, each paired with its journal line (a charge with a credit, a
// deposit with a debit), and the save marks both; no stores nothing.
TEST_P(P42Test, AFileOfTheBankImportsItsMovementsOfThePeriodPairedAtOnce) {
  Apunte(1, 20240315, 0, 1234.56);
  Apunte(2, 20240320, 500, 0);
  Apunte(3, 20240320, 0, 500);  // a credit: no deposit's counterpart
  Abrir();
  Cabecera();
  ASSERT_TRUE(p->Barra1->Insertar);

  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclear(p->NombreFichero, fichero);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1,
            QStringLiteral("El fichero tiene movimientos que no se corresponden con el ejercicio contable"));
  EXPECT_TRUE(Buffer().isEmpty());
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());

  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Teclear(p->NombreFichero, fichero);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1) << Vistos();
  EXPECT_EQ(Buffer(), (QStringList{"1 20240315 TRANSFERENCIA SUMINISTROS NANDU 123456 0 * A/1/1 400000001",
                                   "2 20240320 CLIENTE 43000001 0 50000 * A/2/1 400000001"}));
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
  EXPECT_EQ(Marcas(), (QStringList{"1=0", "2=0", "3=0"}));

  Mensajes().Limpiar();
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  EXPECT_EQ(Guardadas(), (QStringList{"1/1 * 1", "1/2 * 2"}));
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=1", "3=0"}));
  EXPECT_EQ(e->Filas(93, QStringLiteral("EJE,CTA,COD")).size(), 1);
}

// Two charges of 50.00 on one day take two different journal credits of
// that day; one dated the next day stays unpaired; a journal line paired
// elsewhere (LINPUN 1) is never taken. A line deleted and the statement
// saved frees its journal line; the statement deleted frees them all.
// A statement without its subaccount is not saved: the record bar's
// required-field message, the focus on the subaccount, nothing written.
TEST_P(P42Test, AStatementWithoutItsSubaccountIsNotSaved) {
  Abrir();
  Teclear(p->Extracto, QStringLiteral("1"));
  Mensajes().Limpiar();
  EXPECT_FALSE(p->Barra1->Grabacion());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para grabar registro|"}) << Vistos();
  EXPECT_TRUE(e->Filas(93, QStringLiteral("EJE,CTA,COD")).isEmpty());
}

TEST_P(P42Test, TheMarksFollowTheLinesAsSaved) {
  Apunte(1, 20240315, 0, 50);
  Apunte(2, 20240315, 0, 50, 1);
  Apunte(3, 20240315, 0, 50);
  Apunte(4, 20240316, 0, 20);
  Abrir();
  Cabecera();
  Linea(1, 20240315, 50, 0);
  Linea(2, 20240315, 50, 0);
  Linea(3, 20240316, 50, 0);
  Mensajes().Limpiar();
  p->Barra1Funcion(5);
  ASSERT_EQ(Mensajes().procesos.size(), 1) << Vistos();
  EXPECT_EQ(Mensajes().procesos[0].texto, QStringLiteral("Realizando punteo automáticamente del extracto bancario"));
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones, (QStringList{"15/03/2024", "15/03/2024", "16/03/2024"}));
  EXPECT_EQ(Buffer(), (QStringList{"1 20240315  5000 0 * A/1/1 400000001", "2 20240315  5000 0 * A/3/1 400000001",
                                   "3 20240316  5000 0 - /0/0 "}));
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=1", "3=1", "4=0"}));

  // Read back, line 1 deleted and the statement saved again.
  Teclear(p->Extracto, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  TClientDataSet* b = p->Barra1->FicheroDetalle(1);
  ASSERT_TRUE(b->Locate(QStringLiteral("LIN"), 1));
  b->Delete();
  p->Barra1->setHayModificacion(true);
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  EXPECT_EQ(Guardadas(), (QStringList{"1/2 * 3", "1/3 - 0"}));
  EXPECT_EQ(Marcas(), (QStringList{"1=0", "2=1", "3=1", "4=0"}));

  Teclear(p->Extracto, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  ASSERT_TRUE(p->Barra1->BorradoMaestro(false)) << Vistos();
  EXPECT_TRUE(Guardadas().isEmpty());
  EXPECT_TRUE(e->Filas(93, QStringLiteral("EJE,CTA,COD")).isEmpty());
  EXPECT_EQ(Marcas(), (QStringList{"1=0", "2=1", "3=0", "4=0"}));
}

// A save or a delete refused at its commit leaves the stored lines and the
// marks as they were: the marks are cleared and set inside the bar's
// transaction.
TEST_P(P42Test, ARefusedSaveOrDeleteKeepsTheMarks) {
  Apunte(1, 20240315, 0, 50);
  Apunte(2, 20240315, 0, 50);
  Abrir();
  Cabecera();
  Linea(1, 20240315, 50, 0);
  Linea(2, 20240315, 50, 0);
  p->Barra1Funcion(5);
  ASSERT_TRUE(p->Barra1->Grabacion()) << Vistos();
  ASSERT_EQ(Marcas(), (QStringList{"1=1", "2=1"}));
  TConexionBD* conexion = e->Conexion();

  Teclear(p->Extracto, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  TClientDataSet* b = p->Barra1->FicheroDetalle(1);
  ASSERT_TRUE(b->Locate(QStringLiteral("LIN"), 1));
  b->Delete();
  p->Barra1->setHayModificacion(true);
  {
    TCommitQueFalla fallo(conexion, TEmpresaPantalla::Tabla(92));
    Mensajes().Limpiar();
    EXPECT_FALSE(p->Barra1->Grabacion());
    EXPECT_FALSE(Mensajes().Textos().isEmpty()) << "the failed save is told";
  }
  EXPECT_EQ(Guardadas(), (QStringList{"1/1 * 1", "1/2 * 2"}));
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=1"}));

  Teclear(p->Extracto, QStringLiteral("1"));
  ASSERT_FALSE(p->Barra1->Insertar);
  {
    TCommitQueFalla fallo(conexion, TEmpresaPantalla::Tabla(92));
    Mensajes().Limpiar();
    EXPECT_FALSE(p->Barra1->BorradoMaestro(false));
  }
  EXPECT_EQ(Guardadas(), (QStringList{"1/1 * 1", "1/2 * 2"}));
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=1"}));
}

// A cancel in the progress window stops the pairing between two lines:
// the pairs made stay in the buffer.
TEST_P(P42Test, ACancelStopsTheAutomaticPairingBetweenTwoLines) {
  Apunte(1, 20240315, 0, 50);
  Apunte(2, 20240315, 0, 50);
  Abrir();
  Cabecera();
  Linea(1, 20240315, 50, 0);
  Linea(2, 20240315, 50, 0);
  Mensajes().Limpiar();
  Mensajes().PulsarCancelarEn(2);
  p->Barra1Funcion(5);
  EXPECT_EQ(Buffer(), (QStringList{"1 20240315  5000 0 * A/1/1 400000001", "2 20240315  5000 0 - /0/0 "}));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

// Without the subaccount or the statement number neither the import nor
// the automatic pairing runs, and the focus goes to the subaccount.
TEST_P(P42Test, MissingKeysStopTheImportAndThePairing) {
  Apunte(1, 20240315, 0, 1234.56);
  for (int caso = 0; caso < 2; ++caso) {
    Abrir();
    if (caso == 1) {
      // The bar proposes the next number; the user clears it.
      Teclear(p->Subcuenta, kBanco);
      EXPECT_EQ(p->Extracto->Ve(), 1);
      p->Extracto->setVe(0);
    }
    Mensajes().Limpiar();
    p->Barra1Funcion(5);
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para realizar el punteo automático|"}) << caso;
    EXPECT_TRUE(p->Subcuenta->isAncestorOf(QApplication::focusWidget())) << caso;
    EXPECT_TRUE(Mensajes().procesos.isEmpty()) << caso;
    Mensajes().Limpiar();
    Teclear(p->NombreFichero, fichero);
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para importar el fichero de extracto bancario|"})
        << caso;
    EXPECT_TRUE(p->NombreFichero->Text().isEmpty()) << caso;
    EXPECT_TRUE(Buffer().isEmpty()) << caso;
  }
}

// The open dialog: cancelled with no name, the file is not found; a name
// chosen is imported.
TEST_P(P42Test, TheOpenButtonImportsTheFileChosen) {
  Abrir();
  Cabecera();
  QStringList respuestas{QString(), fichero};
  p->DialogoAbrir = [&] { return respuestas.takeFirst(); };
  Mensajes().Limpiar();
  p->BotonAbrirClick();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se encuentra el fichero con los movimientos bancarios|"});
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->BotonAbrirClick();
  EXPECT_EQ(Buffer().size(), 2) << Vistos();
  EXPECT_TRUE(p->NombreFichero->Text().isEmpty());
}

// A line date outside the period is refused and set to 0.
TEST_P(P42Test, ALineDateOutsideThePeriodIsRefused) {
  Abrir();
  Cabecera();
  struct {
    const char* tecleado;
    int fecha;
    bool aviso;
  } const casos[] = {{"15032024", 20240315, false}, {"31122023", 0, true}, {"01012025", 0, true}};
  for (const auto& c : casos) {
    Mensajes().Limpiar();
    Teclear(p->Fecha, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(p->Fecha->Vf(), c.fecha) << c.tecleado;
    EXPECT_EQ(Mensajes().Textos(),
              c.aviso ? QStringList{"La fecha no está incluida en el periodo contable|"} : QStringList{})
        << c.tecleado;
    p->Fecha->setVf(0);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, P42Test, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
