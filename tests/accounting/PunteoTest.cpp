// Manual matching's working table, on the local engine and Firebird: the
// rows loaded by view and dates with their running balance, the cycle of a
// row's mark, the balances of each group, the pairing of the rows shown,
// and the save on each row's own line (a line of another period dated in
// the range keeps its own key).

#include "ContabilizacionPrueba.h"
#include "accounting/Punteo.h"
#include "support/MensajesGuionados.h"

using namespace contabilizacion_prueba;

namespace {

class Punteo : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    Mensajes().Limpiar();
    tabla.reset(CrearTablaPunteo());
  }
  void TearDown() override {
    tabla.reset();
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }
  void Linea(const QString& eje, int cod, int fec, double deb, double hab, const QString& pun = QString(),
             const QString& cta = QStringLiteral("43000001"), const QString& dob = QString()) {
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DES", "DEB", "HAB", "PUN", "DOB"},
             {eje, "A", cod, 1, fec, cta, QStringLiteral("LINEA %1").arg(cod), deb, hab, pun, dob});
  }
  TPeticionPunteo Peticion(int visualizar = vpTodos) {
    TPeticionPunteo p;
    p.Ejercicio = QStringLiteral("2015");
    p.Subcuenta = QStringLiteral("43000001");
    p.IniciodelPeriodo = 20150101;
    p.FinaldelPeriodo = 20151231;
    p.Visualizar = visualizar;
    return p;
  }
  // "DOC:SAL:PUN" of every row, in LIN order.
  QStringList Filas() {
    QStringList r;
    for (tabla->First(); !tabla->Eof(); tabla->Next())
      r << QStringLiteral("%1:%2:%3")
               .arg(tabla->FieldByName("DOC")->AsInteger())
               .arg(tabla->FieldByName("SAL")->AsFloat())
               .arg(tabla->FieldByName("PUN")->AsString());
    return r;
  }
  void Marcar(int lin, const QString& m) {
    ASSERT_TRUE(tabla->Locate("LIN", lin));
    tabla->Edit();
    tabla->FieldByName("PUN")->setAsString(m);
    tabla->Post();
  }
  // PUN of A/cod of the period in file 7 ("-" for an empty one).
  QString Guardada(const QString& eje, int cod) {
    for (const QVariantList& f : Contabilizacion::Filas(7, "EJE,COD,PUN", "EJE,COD"))
      if (f[0].toString().trimmed() == eje && f[1].toInt() == cod) {
        const QString m = f[2].toString().trimmed();
        return m.isEmpty() ? QStringLiteral("-") : m;
      }
    return QStringLiteral("?");
  }
  std::unique_ptr<TClientDataSet> tabla;
};

TEST_P(Punteo, CargaPorVistaYFechasConSaldoAcumulado) {
  Linea("2015", 1, 20150105, 100, 0);
  Linea("2015", 2, 20150106, 0, 30, "*");
  Linea("2015", 3, 20150107, 0, 20, "1");
  Linea("2015", 4, 20150108, 5, 0, QString(), "43000001", "*");  // 'D'
  Linea("2015", 5, 20150109, 5, 0, QString(), "57200001");        // another subaccount
  Linea("2015", 6, 20160101, 7, 0);                                // after the period
  CargarMovimientos(tabla.get(), Peticion(vpTodos));
  EXPECT_EQ(Filas(), (QStringList{"1:100:", "2:70:*", "3:50:1"}));
  CargarMovimientos(tabla.get(), Peticion(vpNoPunteados));
  EXPECT_EQ(Filas(), (QStringList{"1:100:"}));
  CargarMovimientos(tabla.get(), Peticion(vpPunteados));
  EXPECT_EQ(Filas(), (QStringList{"2:-30:*", "3:-50:1"}));
  // Dates typed beyond the period show the later line.
  TPeticionPunteo p = Peticion(vpTodos);
  p.FechaFinal = 20160131;
  CargarMovimientos(tabla.get(), p);
  EXPECT_EQ(Filas().size(), 4);
}

TEST(PunteoMarcas, CicloDeUnaFila) {
  QString m;
  QStringList ciclo;
  for (int i = 0; i < 5; ++i) ciclo << (m = SiguienteMarca(m));
  EXPECT_EQ(ciclo, (QStringList{"*", "1", "2", " ", "*"}));
}

TEST_P(Punteo, SaldosPorGrupoYPunteoAutomatico) {
  Linea("2015", 1, 20150105, 100, 0);
  Linea("2015", 2, 20150106, 0, 100);
  Linea("2015", 3, 20150107, 100, 0);
  Linea("2015", 4, 20150108, 0, 25, "1");
  Linea("2015", 5, 20150109, 0, 0);
  Linea("2015", 6, 20150110, 0, 0);
  CargarMovimientos(tabla.get(), Peticion());
  PunteoAutomatico(tabla.get());
  EXPECT_EQ(Filas(), (QStringList{"1:100:*", "2:0:*", "3:100:", "4:75:1", "5:75:", "6:75:"}));
  Marcar(3, "2");
  const TSaldosPunteo s = CalcularSaldos(tabla.get());
  EXPECT_EQ(Centimos(s.SaldoTotal), 7500);
  EXPECT_EQ(Centimos(s.SaldoPunteados0), 0);
  EXPECT_EQ(Centimos(s.SaldoPunteados1), -2500);
  EXPECT_EQ(Centimos(s.SaldoPunteados2), 10000);
  EXPECT_EQ(Centimos(s.SaldonoPunteados), 0);
  DespuntearTodos(tabla.get());
  EXPECT_EQ(Filas(), (QStringList{"1:100:", "2:0:", "3:100:", "4:75:", "5:75:", "6:75:"}));
  PuntearTodos(tabla.get());
  EXPECT_EQ(Filas(), (QStringList{"1:100:*", "2:0:*", "3:100:*", "4:75:*", "5:75:*", "6:75:*"}));
}

TEST_P(Punteo, GrabaEnLaLineaDeCadaFila) {
  Linea("2015", 1, 20150105, 100, 0, "*");
  Linea("2015", 2, 20150106, 0, 100);
  Linea("2014", 2, 20150107, 0, 40);  // another period's line dated in the range
  Linea("2015", 3, 20150108, 0, 40, "2");
  CargarMovimientos(tabla.get(), Peticion(vpNoPunteados));
  ASSERT_EQ(tabla->RecordCount(), 2);
  // Rows in period order: the other period's line comes first.
  Marcar(1, "*");
  Marcar(2, "1");
  QString error;
  ASSERT_TRUE(GrabarPunteo(tabla.get(), error)) << error.toStdString();
  EXPECT_EQ(Guardada("2015", 1), "*");  // not shown: kept
  EXPECT_EQ(Guardada("2014", 2), "*");
  EXPECT_EQ(Guardada("2015", 2), "1");
  EXPECT_EQ(Guardada("2015", 3), "2");  // not shown: kept
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, QStringLiteral("Grabando información del punteo"));
}

TEST_P(Punteo, PasoDeSubcuentaConMovimientos) {
  for (const char* c : {"43000001", "43000002", "43000003", "43000004"})
    Insertar(415, {"COD", "NOM"}, {QString::fromLatin1(c), "X"});
  Linea("2015", 1, 20150105, 100, 0, QString(), "43000001");
  Linea("2015", 2, 20150105, 100, 0, QString(), "43000003");
  Linea("2014", 3, 20150105, 100, 0, QString(), "43000004");  // another period
  EXPECT_EQ(SubcuentaConMovimientos(415, Peticion(), "43000001", 1), "43000003");
  EXPECT_EQ(SubcuentaConMovimientos(415, Peticion(), "43000003", 1), "");
  EXPECT_EQ(SubcuentaConMovimientos(415, Peticion(), "43000003", -1), "43000001");
  EXPECT_EQ(SubcuentaConMovimientos(415, Peticion(), "43000001", -1), "");
}

TEST_P(Punteo, SoloMarcaOrdenPorAsientoYVistaDeMarcaAsterisco) {
  // Dates out of number order: the tick-only form lists by number.
  Linea("2015", 3, 20150105, 10, 0, "*");
  Linea("2015", 1, 20150107, 20, 0, "*");
  Linea("2015", 2, 20150106, 0, 5.555, "1");  // another group's mark: not a tick
  Linea("2015", 4, 20150108, 0, 7.125, "*");
  Linea("2015", 5, 20150109, 1, 0, "*", "43000001", "*");  // 'D': never listed
  TPeticionPunteo p = Peticion(vpTodos);
  p.SoloMarca = true;
  CargarMovimientos(tabla.get(), p);
  QStringList docs;
  for (tabla->First(); !tabla->Eof(); tabla->Next()) docs << QString::number(tabla->FieldByName("DOC")->AsInteger());
  EXPECT_EQ(docs, (QStringList{"1", "2", "3", "4"}));
  const TSumasPunteo todas = CalcularSumas(tabla.get());
  EXPECT_EQ(Centimos(todas.SumaDebe), 3000);
  EXPECT_EQ(Centimos(todas.SumaHaber), 713);
  EXPECT_EQ(Centimos(todas.SumaSaldo), 2287);
  p.Visualizar = vpPunteados;
  CargarMovimientos(tabla.get(), p);
  EXPECT_EQ(tabla->RecordCount(), 3);
  // Every row of view 2 is ticked: its sums are the whole list's.
  const TSumasPunteo vista = CalcularSumas(tabla.get());
  EXPECT_EQ(Centimos(vista.SumaDebe), Centimos(todas.SumaDebe));
  EXPECT_EQ(Centimos(vista.SumaHaber), Centimos(todas.SumaHaber));
  EXPECT_EQ(Centimos(vista.SumaSaldo), Centimos(todas.SumaSaldo));
}

TEST(PunteoMarcas, MarcaContraria) {
  EXPECT_EQ(MarcaContraria(QString()), "*");
  EXPECT_EQ(MarcaContraria(" "), "*");
  EXPECT_EQ(MarcaContraria("1"), "*");
  EXPECT_EQ(MarcaContraria("*"), " ");
}

TEST_P(Punteo, LaMarcaDeUnaFilaVaASuPropiaLinea) {
  Linea("2015", 2, 20150106, 0, 100);
  Linea("2014", 2, 20150107, 0, 40);  // another period's line, same series and number, dated in the range
  TPeticionPunteo p = Peticion(vpNoPunteados);
  p.SoloMarca = true;
  CargarMovimientos(tabla.get(), p);
  ASSERT_EQ(tabla->RecordCount(), 2);
  tabla->First();
  ASSERT_EQ(tabla->FieldByName("EJE")->AsString().trimmed(), "2014");
  GrabarMarcaLinea(tabla->FieldByName("EJE")->AsString().trimmed(), tabla->FieldByName("SER")->AsString(),
                   tabla->FieldByName("DOC")->AsInteger(), tabla->FieldByName("LINDET")->AsInteger(), "*");
  EXPECT_EQ(Guardada("2014", 2), "*");
  EXPECT_EQ(Guardada("2015", 2), "-");  // the line of the period chosen is not touched
  // Picked again: a blank, and the view of unticked lines lists it again.
  GrabarMarcaLinea("2014", "A", 2, 1, MarcaContraria("*"));
  const QList<QVariantList> f = Contabilizacion::Filas(7, "PUN", "EJE,COD");
  EXPECT_EQ(f.value(0).value(0).toString(), " ");
  CargarMovimientos(tabla.get(), p);
  EXPECT_EQ(tabla->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, Punteo, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
