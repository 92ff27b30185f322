// Statement lines paired with a bank subaccount's journal lines by date,
// side and amount, on the local engine and Firebird; and the LINPUN marks
// that follow the stored lines of a statement.

#include "ContabilizacionPrueba.h"
#include "accounting/ExtractoBancario.h"
#include "data/TablasMemoria.h"
#include "support/MensajesGuionados.h"

using namespace contabilizacion_prueba;

namespace {

const QString kBanco = QStringLiteral("572000001");

class ExtractoBancario : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    for (int f : {92, 93})
      for (const QString& s :
           SentenciasCrearTablaFichero(bd->Motor(), Tabla(f), tablas_catalogo::ColumnasInstaladas(f), false))
        bd->Conexion()->Ejecutar(s);
    lineas.reset(CrearTablaMemoria(QStringLiteral("Lineas"), QString::fromLatin1(kDefinicionLineasExtracto)));
    lineas->CreateDataSet();
  }
  void TearDown() override {
    lineas.reset();
    Contabilizacion::TearDown();
  }
  void Apunte(int cod, int fec, double deb, double hab, int linpun = 0, const QString& cta = kBanco) {
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DES", "CONTRA", "DEB", "HAB", "LINPUN"},
             {"2015", "A", cod, 1, fec, cta, QStringLiteral("APUNTE %1").arg(cod), "430000001", deb, hab, linpun});
  }
  void Linea(int lin, int fec, double cargo, double ingreso) {
    lineas->Append();
    lineas->FieldByName("LIN")->setAsInteger(lin);
    lineas->FieldByName("FEC")->setAsInteger(fec);
    lineas->FieldByName("IMPPAG")->setAsFloat(cargo);
    lineas->FieldByName("IMPING")->setAsFloat(ingreso);
    lineas->Post();
  }
  // The entry each line holds, by LIN ("-" for none).
  QStringList Tomados() {
    QMap<int, QString> m;
    for (lineas->First(); !lineas->Eof(); lineas->Next()) {
      const bool pun = lineas->FieldByName("PUN")->AsString() == QLatin1String("*");
      m[int(lineas->FieldByName("LIN")->AsInteger())] =
          pun ? QStringLiteral("%1/%2").arg(lineas->FieldByName("SER")->AsString().trimmed())
                    .arg(lineas->FieldByName("DOC")->AsInteger())
              : QStringLiteral("-");
    }
    return m.values();
  }
  QStringList Marcas() {
    QStringList r;
    for (const QVariantList& f : Filas(7, "COD,LINPUN", "COD")) r << QStringLiteral("%1=%2").arg(f[0].toInt()).arg(f[1].toInt());
    return r;
  }
  std::unique_ptr<TClientDataSet> lineas;
};

TEST_P(ExtractoBancario, EachLineTakesAJournalLineOfItsDateSideAndAmount) {
  Apunte(1, 20150315, 0, 50);
  Apunte(2, 20150315, 0, 50);
  Apunte(3, 20150315, 0, 50, 1);  // paired on another screen
  Apunte(4, 20150315, 50, 0);     // a debit: a deposit's counterpart
  Apunte(5, 20150315, 0, 50, 0, "572000002");
  TApuntesLibres libres;
  libres.Cargar("2015", kBanco);
  Linea(1, 20150315, 50, 0);
  Linea(2, 20150315, 50, 0);
  Linea(3, 20150316, 50, 0);  // no credit that day
  Linea(4, 20150315, 50, 0);  // both credits held already
  Linea(5, 20150315, 0, 50);
  Linea(6, 20150315, 0, 0);
  EXPECT_EQ(PunteoAutomaticoLineas(lineas.get(), libres), 3);
  EXPECT_EQ(Tomados(), (QStringList{"A/1", "A/2", "-", "-", "A/4", "-"}));
  ASSERT_TRUE(lineas->Locate("LIN", 1));
  EXPECT_EQ(lineas->FieldByName("CTADET")->AsString().trimmed(), QStringLiteral("430000001"));
  EXPECT_EQ(lineas->FieldByName("LINDET")->AsInteger(), 1);
}

TEST_P(ExtractoBancario, ALineAlreadyHeldInTheBufferIsSkippedAndCancelStops) {
  Apunte(1, 20150315, 0, 50);
  Apunte(2, 20150315, 0, 50);
  TApuntesLibres libres;
  libres.Cargar("2015", kBanco);
  Linea(1, 20150315, 50, 0);
  TApunteLibre a;
  ASSERT_TRUE(libres.Buscar(20150315, true, 50, ApuntesTomados(lineas.get()), a));
  EXPECT_EQ(a.Documento, 1);
  lineas->Locate("LIN", 1);
  PuntearLineaExtracto(lineas.get(), a);
  ASSERT_TRUE(libres.Buscar(20150315, true, 50, ApuntesTomados(lineas.get()), a));
  EXPECT_EQ(a.Documento, 2);
  EXPECT_FALSE(libres.Buscar(20150315, false, 50, ApuntesTomados(lineas.get()), a));
  // A cancel before the second line keeps the first pair.
  Linea(2, 20150315, 50, 0);
  Linea(3, 20150315, 50, 0);
  int vistas = 0;
  EXPECT_EQ(PunteoAutomaticoLineas(lineas.get(), libres, [&](int) { return ++vistas < 2; }), 1);
  EXPECT_EQ(Tomados(), (QStringList{"A/1", "A/2", "-"}));
}

TEST_P(ExtractoBancario, TheMarksFollowTheStoredPairedLines) {
  Apunte(1, 20150315, 0, 50);
  Apunte(2, 20150316, 0, 20);
  const QStringList c = {"EJE", "CTA", "COD", "LIN", "FEC", "IMPPAG", "IMPING", "PUN", "SER", "DOC", "LINDET"};
  Insertar(92, c, {"2015", kBanco, 1, 1, 20150315, 50.0, 0.0, "*", "A", 1, 1});
  Insertar(92, c, {"2015", kBanco, 1, 2, 20150316, 20.0, 0.0, "", "A", 2, 1});  // not marked
  Insertar(92, c, {"2015", kBanco, 2, 1, 20150316, 20.0, 0.0, "*", "A", 2, 1});  // another statement
  MarcarApuntesExtracto("2015", kBanco, 1);
  EXPECT_EQ(Marcas(), (QStringList{"1=1", "2=0"}));
  DesmarcarApuntesExtracto("2015", kBanco, 1);
  EXPECT_EQ(Marcas(), (QStringList{"1=0", "2=0"}));
  MarcarApuntesExtracto("2015", kBanco, 2);
  EXPECT_EQ(Marcas(), (QStringList{"1=0", "2=1"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, ExtractoBancario, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
