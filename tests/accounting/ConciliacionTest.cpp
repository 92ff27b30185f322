// Automatic matching of account lines and the removal of its marks, on the
// local engine and Firebird: which lines pair, which never take part, a
// second run, a cancel that keeps whole pairs, an engine error that keeps
// every mark, and amounts stored with a stray last bit.

#include "ContabilizacionPrueba.h"
#include "accounting/Conciliacion.h"
#include "support/MensajesGuionados.h"

using namespace contabilizacion_prueba;

namespace {

class Conciliacion : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    Mensajes().Limpiar();
  }
  void TearDown() override {
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }
  // Line n of entry A/n (one line an entry, which is all matching reads).
  void Linea(int n, int fec, double deb, double hab, const QString& pun = QString(),
             const QString& cta = QStringLiteral("43000001"), const QString& dob = QString(),
             const QString& eje = QStringLiteral("2015")) {
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "PUN", "DOB"},
             {eje, "A", n, 1, fec, cta, deb, hab, pun, dob});
  }
  // The marks of A/1, A/2, ... in number order ("-" for an empty one).
  QStringList Marcas() {
    QStringList r;
    for (const QVariantList& f : Filas(7, "COD,PUN", "COD")) {
      const QString m = f[1].toString().trimmed();
      r << (m.isEmpty() ? QStringLiteral("-") : m);
    }
    return r;
  }
  TResultadoConciliacion Conciliar(const char* desde = "43000000", const char* hasta = "43999999") {
    return ConciliarSubcuentas({QStringLiteral("2015"), QLatin1String(desde), QLatin1String(hasta)}, error);
  }
  TResultadoConciliacion Desmarcar() {
    return DesmarcarConciliacion({QStringLiteral("2015"), QStringLiteral("43000000"), QStringLiteral("43999999")},
                                 error);
  }
  QString error;
};

TEST_P(Conciliacion, ElPrimerContrarioDeIgualImporte) {
  Linea(1, 20150105, 100, 0);
  Linea(2, 20150106, 0, 100);
  Linea(3, 20150107, 100, 0);
  Linea(4, 20150108, 0, 40);
  Linea(5, 20150109, 40.01, 0);
  ASSERT_EQ(Conciliar(), rcTerminada) << error.toStdString();
  EXPECT_EQ(Marcas(), (QStringList{"*", "*", "-", "-", "-"}));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, QStringLiteral("Localizando documentos"));
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.first(), QStringLiteral("05/01/2015"));
  // A second run pairs nothing new.
  ASSERT_EQ(Conciliar(), rcTerminada);
  EXPECT_EQ(Marcas(), (QStringList{"*", "*", "-", "-", "-"}));
}

TEST_P(Conciliacion, LosQueNuncaParticipan) {
  Linea(1, 20150105, 100, 0);
  Linea(2, 20150106, 0, 100, QStringLiteral("1"));           // manual group 1
  Linea(3, 20150107, 0, 100, QString(), "57200001");         // outside the range
  Linea(4, 20160107, 0, 100);                                // outside the period's dates
  Linea(5, 20150108, 0, 100, QString(), "43000001", "*");    // 'D' accounting
  Linea(6, 20150109, 0, 0);                                  // no amount
  Linea(7, 20150110, 0, 0);
  ASSERT_EQ(Conciliar(), rcTerminada) << error.toStdString();
  EXPECT_EQ(Marcas(), (QStringList{"-", "1", "-", "-", "-", "-", "-"}));
}

TEST_P(Conciliacion, LaFechaNoImportaDentroDelPeriodoNiElCodigoDePeriodo) {
  Linea(1, 20151220, 0, 75);
  Linea(2, 20150102, 75, 0, QString(), "43000001", QString(), "2014");
  ASSERT_EQ(Conciliar(), rcTerminada);
  EXPECT_EQ(Marcas(), (QStringList{"*", "*"}));
}

TEST_P(Conciliacion, ImporteConUnBitDeMas) {
  Linea(1, 20150105, 250.00, 0);
  Linea(2, 20150106, 0, 250.00000000000003);
  ASSERT_EQ(Conciliar(), rcTerminada);
  EXPECT_EQ(Marcas(), (QStringList{"*", "*"}));
}

TEST_P(Conciliacion, CancelarConservaParejasEnteras) {
  for (int i = 0; i < 3; ++i) {
    Linea(2 * i + 1, 20150105 + i, 10 + i, 0);
    Linea(2 * i + 2, 20150205 + i, 0, 10 + i);
  }
  // Lines in date order: A/1, A/3, A/5, A/2, ...; cancel at the second.
  Mensajes().PulsarCancelarEn(2);
  ASSERT_EQ(Conciliar(), rcCancelada);
  EXPECT_EQ(Marcas(), (QStringList{"*", "*", "-", "-", "-", "-"}));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(Conciliacion, UnErrorDelMotorNoDejaMarcas) {
  Linea(1, 20150105, 10, 0);
  Linea(2, 20150106, 0, 10);
  Linea(3, 20150107, 20, 0);
  Linea(4, 20150108, 0, 20);
  // The engine refuses marking A/4.
  if (GetParam() == mbLocal) {
    bd->Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER FALLO BEFORE UPDATE ON \"%1\" WHEN NEW.COD=4 BEGIN "
                                            "SELECT RAISE(ABORT, 'fallo'); END")
                                 .arg(Tabla(7)));
  } else {
    bd->Conexion()->Ejecutar(QStringLiteral("CREATE EXCEPTION RECHAZO 'rechazado'"));
    bd->Conexion()->Ejecutar(QStringLiteral("CREATE TRIGGER FALLO FOR %1 BEFORE UPDATE AS BEGIN IF (NEW.COD=4) "
                                            "THEN EXCEPTION RECHAZO; END")
                                 .arg(Tabla(7)));
  }
  EXPECT_EQ(Conciliar(), rcFallida);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Marcas(), (QStringList{"-", "-", "-", "-"}));
}

TEST_P(Conciliacion, DesmarcarSoloLasEstrellasDelRango) {
  Linea(1, 20150105, 10, 0, "*");
  Linea(2, 20150106, 0, 10, "1");
  Linea(3, 20150107, 0, 10, "2");
  Linea(4, 20150108, 0, 10, "*", "57200001");
  Linea(5, 20150109, 0, 10, "*", "43000001", "*");
  Linea(6, 20160109, 0, 10, "*");
  Linea(7, 20150110, 0, 10, "*");
  ASSERT_EQ(Desmarcar(), rcTerminada) << error.toStdString();
  EXPECT_EQ(Marcas(), (QStringList{"-", "1", "2", "*", "*", "*", "-"}));
  EXPECT_EQ(Mensajes().procesos.value(0).texto, QStringLiteral("Eliminando conciliación de Subcuentas"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Conciliacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
