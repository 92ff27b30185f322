// Renumbering of a period's entries and invoice order numbers, on the local
// engine and Firebird.

#include <QRandomGenerator>
#include <algorithm>

#include "Regularizacion89Prueba.h"
#include "accounting/Renumeracion.h"

using namespace regularizacion_prueba;

namespace {

class Renumeracion : public Cierre89 {
 protected:
  // The period's special entries: opening A/900 (dated last), stock
  // regularisation absent, groups 8 and 9 absent, profit and loss C/901 and
  // closing C/902, all of generated kinds.
  void Especiales() {
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET SERAPE='A', DOCAPE=900, SEREXI='X', DOCEXI=5, "
                                            "SER89='', DOC89=0, SERPER='C', DOCPER=901, SERCIE='C', DOCCIE=902 "
                                            "WHERE COD='2015'")
                                 .arg(Tabla(20)));
    Asiento("2015", "A", 900, 20151231, 3);
    Asiento("2015", "C", 901, 20151231, 7);
    Asiento("2015", "C", 902, 20151231, 8);
  }
  // Ordinary entries B/1..n dated through the year in a shuffled order
  // (several on one date), returning their keys in date, series and number
  // order.
  QStringList Ordinarios(int n) {
    QList<int> orden;
    for (int i = 1; i <= n; ++i) orden << i;
    std::shuffle(orden.begin(), orden.end(), *QRandomGenerator::global());
    QList<QPair<int, QString>> claves;
    for (int cod : orden) {
      const int dia = (cod * 7919) % 360;  // not the order of the numbers
      const int fecha = QDate(2015, 1, 1).addDays(dia).toString("yyyyMMdd").toInt();
      Asiento("2015", cod % 3 ? "B" : "AB", cod, fecha, cod % 5 == 0 ? QVariant() : QVariant(cod % 2 ? 1 : 6));
      claves << qMakePair(fecha, QStringLiteral("%1/%2").arg(cod % 3 ? "B" : "AB").arg(cod, 6, 10, QLatin1Char('0')));
    }
    std::sort(claves.begin(), claves.end());
    QStringList r;
    for (const auto& c : claves) {
      const QStringList p = c.second.split('/');
      r << "2015/" + p[0] + "/" + QString::number(p[1].toInt());
    }
    return r;
  }
  // Every line carries its header's number.
  void ComprobarLineas() {
    const QMap<QString, int> cabeceras = Numeros(6);
    const QMap<QString, int> lineas = Numeros(7);
    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
      const QString entrada = it.key().section('/', 0, 2);
      EXPECT_EQ(it.value(), cabeceras.value(entrada)) << it.key().toStdString();
    }
  }
  TResultadoRenumeracion Renumerar(int primero = 1) {
    TPeticionRenumeracion p{QStringLiteral("2015"), 20150101, 20151231, primero};
    return RenumerarPeriodo(p, error);
  }
  QString error;
};

TEST_P(Renumeracion, NumeraAperturaOrdinariosPorFechaYLosDeCierre) {
  Especiales();
  const int n = GetParam() == mbLocal ? 250 : 40;
  const QStringList orden = Ordinarios(n);
  // Left alone: a generated entry that is not a special one, an entry dated
  // outside the dates, a 'D' entry and an entry of another period.
  Asiento("2015", "G", 1, 20150601, 10, 1, QString(), QVariant(), 77);
  Asiento("2015", "F", 1, 20160105, 1, 1, QString(), QVariant(), 78);
  Asiento("2015", "D", 1, 20150601, 1, 1, QStringLiteral("*"), QVariant(), 79);
  Asiento("2016", "B", 1, 20150601, 1, 1, QString(), QVariant(), 80);

  ASSERT_EQ(Renumerar(), rrTerminada) << error.toStdString();
  const QMap<QString, int> asi = Numeros(6);
  EXPECT_EQ(asi["2015/A/900"], 1);
  for (int i = 0; i < orden.size(); ++i) EXPECT_EQ(asi[orden[i]], i + 2) << orden[i].toStdString();
  EXPECT_EQ(asi["2015/C/901"], n + 2);
  EXPECT_EQ(asi["2015/C/902"], n + 3);
  EXPECT_EQ(asi["2015/G/1"], 77);
  EXPECT_EQ(asi["2015/F/1"], 78);
  EXPECT_EQ(asi["2015/D/1"], 79);
  EXPECT_EQ(asi["2016/B/1"], 80);
  ComprobarLineas();
  // Nothing lost or merged: the same entries and lines.
  EXPECT_EQ(Cuenta(6), n + 7);
  EXPECT_EQ(Cuenta(7), 2 * (n + 3) + 4);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Realizando proceso de renumeración");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());  // no final message

  // A second run gives the same numbers.
  ASSERT_EQ(Renumerar(), rrTerminada);
  EXPECT_EQ(Numeros(6), asi);
}

TEST_P(Renumeracion, DosDelMismoDiaPorSerieYNumeroYSinAperturaEmpiezaEnElPrimero) {
  Asiento("2015", "B", 2, 20150301, 0);
  Asiento("2015", "B", 10, 20150301, 0);
  Asiento("2015", "A", 30, 20150301, 0);
  Asiento("2015", "A", 1, 20150302, 0);
  ASSERT_EQ(Renumerar(100), rrTerminada);
  const QMap<QString, int> asi = Numeros(6);
  EXPECT_EQ(asi["2015/A/30"], 100);
  EXPECT_EQ(asi["2015/B/2"], 101);
  EXPECT_EQ(asi["2015/B/10"], 102);
  EXPECT_EQ(asi["2015/A/1"], 103);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.value(0), "Asiento 100. Fecha: 01/03/2015");
}

// Entries whose header and lines already hold their number are not
// written again; one whose header holds it but a line does not, or whose
// lines hold it but the header does not, is.
TEST_P(Renumeracion, LoYaNumeradoNoSeReescribeYUnaLineaDistintaSi) {
  for (int cod = 1; cod <= 4; ++cod) Asiento("2015", "B", cod, 20150300 + cod, 0, 2, QString(), QVariant(), cod);
  auto sentencias = [&] {
    const int antes = bd->Conexion()->SentenciasEjecutadas;
    EXPECT_EQ(Renumerar(), rrTerminada);
    return bd->Conexion()->SentenciasEjecutadas - antes;
  };
  sentencias();  // the files are opened on the first run
  const int nada = sentencias();
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET ASI=9 WHERE SER='B' AND COD=2 AND LIN=2").arg(Tabla(7)));
  bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET ASI=8 WHERE SER='B' AND COD=3").arg(Tabla(6)));
  // Two entries rewritten, header and lines each by one update.
  EXPECT_EQ(sentencias(), nada + 4);
  const QMap<QString, int> asi = Numeros(6);
  for (int cod = 1; cod <= 4; ++cod) EXPECT_EQ(asi[QStringLiteral("2015/B/%1").arg(cod)], cod);
  ComprobarLineas();
  EXPECT_EQ(sentencias(), nada);
}

TEST_P(Renumeracion, CancelarEnElUndecimoGuardaLoHechoYNumeraLosDeCierre) {
  Especiales();
  Asiento("2015", "F", 1, 20150101, 1, 1, QString(), QVariant(), 55);  // an invoice: its ORDEMI stays 0
  QStringList orden{"2015/F/1"};
  for (int i = 1; i <= 19; ++i) {
    Asiento("2015", "B", i, 20150101 + i, 0, 2, QString(), QVariant(), 500 + i);
    orden << QStringLiteral("2015/B/%1").arg(i);
  }
  Mensajes().PulsarCancelarEn(11);
  ASSERT_EQ(Renumerar(), rrCancelada) << error.toStdString();
  const QMap<QString, int> asi = Numeros(6);
  EXPECT_EQ(asi["2015/A/900"], 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(asi[orden[i]], i + 2) << orden[i].toStdString();
  for (int i = 10; i < orden.size(); ++i) EXPECT_EQ(asi[orden[i]], 500 + i) << orden[i].toStdString();
  // Number 12, that of the interrupted entry, is skipped.
  EXPECT_EQ(asi["2015/C/901"], 13);
  EXPECT_EQ(asi["2015/C/902"], 14);
  EXPECT_EQ(Numeros(6, "ORDEMI")["2015/F/1"], 0);
  ComprobarLineas();
}

TEST_P(Renumeracion, FacturasEmitidasYRecibidasDesdeUno) {
  // A received invoice of invoice kind 2 enters both registers.
  Asiento("2015", "R", 1, 20150105, 2, 1, QString(), 2);
  Asiento("2015", "E", 1, 20150103, 1, 1);
  Asiento("2015", "R", 2, 20150102, 2, 1, QString(), 1);
  Asiento("2015", "E", 2, 20150104, 1, 1);
  Asiento("2015", "R", 3, 20150106, 2, 1, QString(), 7);
  Asiento("2015", "E", 3, 20160104, 1, 1);  // outside the dates
  ASSERT_EQ(Renumerar(40), rrTerminada);
  const QMap<QString, int> emi = Numeros(6, "ORDEMI");
  const QMap<QString, int> rec = Numeros(6, "ORDREC");
  EXPECT_EQ(emi["2015/E/1"], 1);
  EXPECT_EQ(emi["2015/E/2"], 2);
  EXPECT_EQ(emi["2015/R/1"], 3);
  EXPECT_EQ(emi["2015/R/3"], 4);
  EXPECT_EQ(emi["2015/R/2"], 0);
  EXPECT_EQ(emi["2015/E/3"], 0);
  EXPECT_EQ(rec["2015/R/2"], 1);
  EXPECT_EQ(rec["2015/R/1"], 2);
  EXPECT_EQ(rec["2015/R/3"], 3);
  EXPECT_EQ(rec["2015/E/1"], 0);
  const QStringList& pasos = Mensajes().procesos[0].actualizaciones;
  EXPECT_TRUE(pasos.contains("Nº Factura 1. Fecha: 03/01/2015"));
}

// An engine error half-way through the lines leaves every number as it was
// and the run reports the failure.
TEST_P(Renumeracion, UnFalloAMitadDejaLosNumerosAnteriores) {
  Especiales();
  const int n = GetParam() == mbLocal ? 5000 : 60;
  if (GetParam() == mbLocal) bd->Conexion()->Ejecutar("BEGIN");
  const QStringList orden = Ordinarios(n);
  if (GetParam() == mbLocal) bd->Conexion()->Ejecutar("COMMIT");
  const QMap<QString, int> antes = Numeros(7);
  RechazarEscritura(7, "UPDATE", QStringLiteral("NEW.ASI = %1").arg(n / 2));
  EXPECT_EQ(Renumerar(), rrFallida);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Numeros(7), antes);
  EXPECT_EQ(Numeros(6).value(orden.first()), 0);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);

  // Without the fault the same period renumbers in date order, every line
  // following its header.
  bd->Conexion()->Ejecutar(QStringLiteral("DROP TRIGGER FALLO7UPDATE"));
  ASSERT_EQ(Renumerar(), rrTerminada) << error.toStdString();
  const QMap<QString, int> asi = Numeros(6);
  for (int i = 0; i < orden.size(); ++i) ASSERT_EQ(asi[orden[i]], i + 2) << orden[i].toStdString();
  ComprobarLineas();
  EXPECT_EQ(Cuenta(7), 2 * (n + 3));
}

// The check of the official books reports an entry of the year's end
// (opening, profit and loss, closing) that holds another number, on its
// header or on one line, as it does an ordinary one; renumbered, the
// period checks again.
TEST_P(Renumeracion, LaComprobacionVeUnEspecialMalNumerado) {
  Especiales();
  for (int cod = 1; cod <= 3; ++cod) Asiento("2015", "B", cod, 20150300 + cod, 0);
  ASSERT_EQ(Renumerar(), rrTerminada) << error.toStdString();
  ASSERT_TRUE(AsientosNumeradosLibros(QStringLiteral("2015")));
  const struct {
    const char* nombre;
    int fichero;
    const char* donde;
  } casos[] = {{"cabecera de la apertura", 6, "SER='A' AND COD=900"},
               {"línea de la apertura", 7, "SER='A' AND COD=900 AND LIN=2"},
               {"cabecera de pérdidas y ganancias", 6, "SER='C' AND COD=901"},
               {"cabecera del cierre", 6, "SER='C' AND COD=902"},
               {"línea del cierre", 7, "SER='C' AND COD=902 AND LIN=1"},
               {"cabecera de un ordinario", 6, "SER='B' AND COD=2"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    bd->Conexion()->Ejecutar(
        QStringLiteral("UPDATE \"%1\" SET ASI=77 WHERE %2").arg(Tabla(c.fichero), QString::fromLatin1(c.donde)));
    EXPECT_FALSE(AsientosNumeradosLibros(QStringLiteral("2015")));
    ASSERT_EQ(Renumerar(), rrTerminada) << error.toStdString();
    EXPECT_TRUE(AsientosNumeradosLibros(QStringLiteral("2015")));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Renumeracion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
