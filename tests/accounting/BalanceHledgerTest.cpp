// The trial balance checked against an independent ledger tool: random
// ledgers from fixed seeds are written into the company, read back through
// the record layer into an hledger journal (one transaction per entry line,
// hierarchical account names from the chart's widths, the kind of entry
// and the second set as tags), and every account's debit and credit sums,
// opening balance and balance must equal hledger's to the cent at levels
// 1, 3 and 5 in each option mix. Without hledger the test is skipped here
// and fails under CI.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "accounting/CalculoBalance.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "support/LibroMinimo.h"

namespace {

// Each seed fills the company with random lines, and the same rows then feed both sides of the
// comparison: TCalculoBalance reads them from the database, hledger from the journal that
// EscribirDiario writes. SetUp must run in order, since the journal is made from the stored lines
// and not from the generator. The test turns one option mix into a TSeleccionBalance and into
// hledger queries, and compares the amounts as whole cents. Both sides must name an account alike,
// so CodigoNivel and Oraculo build their keys in the same way.
const QStringList kSubcuentas{"10000000", "10000001", "12900000", "43000001", "43000002", "43100001",
                              "47700001", "57000001", "57200003", "70000001"};

// Splits a yyyymmdd integer by division into the ISO text hledger reads: 20150615 gives 2015, then
// 06, then 15, so "2015-06-15".
QString Fecha(int f) {
  return QStringLiteral("%1-%2-%3").arg(f / 10000).arg(f / 100 % 100, 2, 10, QLatin1Char('0')).arg(f % 100, 2, 10,
                                                                                                    QLatin1Char('0'));
}

// "43000001" becomes "4:43:430:4300:43000001", so cutting the tree at depth 3 adds up everything
// under 430.
QString Cuenta(const QString& s) {
  return QStringList{s.left(1), s.left(2), s.left(3), s.left(4), s}.join(':');
}

// The sign is taken off first because integer division would lose it for small amounts: -5 gives
// "-0.05", while -5 / 100 alone is 0.
QString Centimos(qint64 c) {
  const QString signo = c < 0 ? QStringLiteral("-") : QString();
  c = std::llabs(c);
  return signo + QStringLiteral("%1.%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

// Rounds instead of truncating: 0.29 * 100 is slightly under 29 in binary and would otherwise fall
// to 28.
qint64 ACentimos(double v) { return qRound64(v * 100); }

// The code of a subaccount at level 1 to 5, as the chart keeps it.
QString CodigoNivel(const QString& s, int Nivel) {
  // Level 5 keeps the code as text; the shorter levels pass through an integer, exactly as Oraculo
  // does with its keys.
  const int ancho = AnchoNivelBalance(Nivel, 4, 8);
  return Nivel == 5 ? s : QString::number(s.left(ancho).toInt());
}

// One option mix. The three flags shape both the selection and the hledger tag queries; Tipo goes
// to the selection alone.
struct TOpcionesOraculo {
  const char* Nombre;
  int Tipo;
  int Desde;
  bool Apertura, PyG, Cierre;
};

class BalanceHledger : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    hledger = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    if (hledger.isEmpty()) {
      // FAIL and GTEST_SKIP both return from SetUp, so the test body does not run; TearDown still
      // does, with e empty.
      if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << "hledger is not installed";
      GTEST_SKIP() << "hledger is not installed: the comparison with it is skipped";
    }
    // Parameters and periods are shared by the whole process, so they are cleared before the
    // company is built and again in TearDown.
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoLibroMinimo();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    CrearLibroMinimo(*e);
    // The tiny ledger's lines give way to the seed's.
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(TEmpresaPantalla::Tabla(7)));
    Generar(static_cast<quint32>(GetParam()));
    // A fatal assertion in here only leaves this method, but gtest then skips the test body.
    EscribirDiario();
  }
  void TearDown() override {
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }

  // The ledger depends on the order of the draws, and a line makes a varying number of them.
  // Adding or moving one changes all that follows for the same seed.
  void Generar(quint32 Semilla) {
    QRandomGenerator r(Semilla);
    const QDate inicio(2014, 12, 15);
    // 391 days, so bounded(392) can reach both end dates. Lines fall before and after 2015 on
    // purpose, to exercise the date limits.
    const int dias = inicio.daysTo(QDate(2016, 1, 10));
    for (int n = 1; n <= 200; ++n) {
      const QDate d = inicio.addDays(r.bounded(dias + 1));
      const int fecha = d.year() * 10000 + d.month() * 100 + d.day();
      // Kinds 0 to 5; the queries below single out 3, 4 and 5.
      const int tipo = r.bounded(6);
      // About one entry in five is marked, and all of its lines share the mark.
      const QString dob = r.bounded(5) == 0 ? QStringLiteral("*") : QString();
      const int lineas = 2 + r.bounded(4);
      for (int lin = 1; lin <= lineas; ++lin) {
        const qint64 importe = 1 + r.bounded(9999999);
        // 0 to 4 is a debit, 5 to 8 a credit and 9 both at once, with separate amounts. Entries
        // therefore need not balance.
        const int lado = r.bounded(10);
        const double debe = lado < 5 || lado == 9 ? importe / 100.0 : 0;
        const double haber = lado >= 5 ? (1 + r.bounded(9999999)) / 100.0 : 0;
        e->Insertar(7, {{"EJE", "2015"}, {"SER", "A"}, {"COD", n}, {"LIN", lin}, {"ASI", n}, {"FEC", fecha},
                        {"CTA", kSubcuentas.at(r.bounded(kSubcuentas.size()))}, {"DES", "Apunte"},
                        {"DEB", debe}, {"HAB", haber}, {"DOB", dob}, {"ASITIP", tipo}});
      }
    }
  }

  // The journal from the stored lines, read through the record layer.
  void EscribirDiario() {
    ASSERT_TRUE(carpeta.isValid());
    diario = carpeta.filePath(QStringLiteral("balance.journal"));
    QFile f(diario);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream t(&f);
    const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("SER,COD,LIN"),
                                           QStringLiteral("CTA,FEC,ASITIP,DEB,HAB,DOB"), 0));
    ASSERT_TRUE(c);
    int lineas = 0;
    for (c->First(); !c->Eof(); c->Next()) {
      const QString cta = c->FieldByName("CTA")->AsString().trimmed();
      const qint64 deb = ACentimos(c->FieldByName("DEB")->AsFloat());
      const qint64 hab = ACentimos(c->FieldByName("HAB")->AsFloat());
      // The text after the semicolon is a comment that hledger searches for tags. A tag's value
      // ends at a comma, which is why dob can follow asitip.
      t << Fecha(static_cast<int>(c->FieldByName("FEC")->AsInteger())) << " (" << c->FieldByName("SER")->AsString().trimmed()
        << "." << c->FieldByName("COD")->AsInteger() << "." << c->FieldByName("LIN")->AsInteger() << ") Apunte  ; asitip:"
        << c->FieldByName("ASITIP")->AsInteger();
      if (c->FieldByName("DOB")->AsString().trimmed() == QLatin1String("*")) t << ", dob:*";
      t << "\n";
      // An account in parentheses is an unbalanced posting, so hledger accepts a transaction with
      // a single side. Debits are written positive and credits negative, which lets amt:>0 and
      // amt:<0 separate them later.
      if (deb != 0) t << "    (" << Cuenta(cta) << ")  " << Centimos(deb) << "\n";
      if (hab != 0) t << "    (" << Cuenta(cta) << ")  " << Centimos(-hab) << "\n";
      t << "\n";
      ++lineas;
    }
    // 200 entries of at least two lines give 400 as the minimum. Leaving the method flushes the
    // stream and closes the file before hledger reads it.
    EXPECT_GT(lineas, 400);
  }

  // hledger's balances by account code at a depth, in cents.
  QMap<QString, qint64> Oraculo(int Nivel, const QString& Desde, const QStringList& Consulta) {
    // The -e date is exclusive, so 2016-01-01 keeps 31 December 2015 as the last day, like Hasta
    // in the selection.
    QStringList args{QStringLiteral("-f"), diario, QStringLiteral("bal"), QStringLiteral("--flat"),
                     QStringLiteral("--no-total"), QStringLiteral("-O"), QStringLiteral("csv"),
                     QStringLiteral("--depth"), QString::number(Nivel), QStringLiteral("-b"), Desde,
                     QStringLiteral("-e"), QStringLiteral("2016-01-01")};
    args << Consulta;
    QProcess p;
    p.start(hledger, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QMap<QString, qint64> r;
    const QStringList filas = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& fila : filas) {
      // A plain split is enough because neither the account names nor the amounts in this journal
      // contain commas.
      QStringList c = fila.split(',');
      if (c.size() < 2) continue;
      for (QString& x : c) x.remove('"');
      if (c.at(0) == QLatin1String("account")) continue;
      const QString codigo = c.at(0).section(':', -1);
      // The last part of the account path is the key. An account hledger leaves out is absent from
      // the map and reads as 0 through value().
      r[Nivel == 5 ? codigo : QString::number(codigo.toInt())] = qRound64(c.at(1).trimmed().toDouble() * 100);
    }
    return r;
  }

  QString hledger;
  QTemporaryDir carpeta;
  QString diario;
  std::unique_ptr<TEmpresaPantalla> e;
};

TEST_P(BalanceHledger, CadaCuentaCuadraConElOraculo) {
  const QList<TOpcionesOraculo> opciones{{"Acumulado", 2, 20150101, false, false, false},
                                         {"PeriodoDesdeJunio", 1, 20150615, true, false, false},
                                         {"ConRegularizacionYCierre", 2, 20150101, false, true, true}};
  for (const TOpcionesOraculo& o : opciones)
    for (int doble : {1, 3})
      for (int nivel : {1, 3, 5})
        for (int contador : {100000, 2}) {
          // The low ContadorConsultas is tried only at level 5 with Doble 1, and must give the
          // same figures as the high one. That makes 21 cases a seed, with six hledger runs in
          // each.
          if (contador == 2 && (nivel != 5 || doble != 1)) continue;
          const std::string caso = std::string(o.Nombre) + " Doble " + std::to_string(doble) + " nivel " +
                                   std::to_string(nivel) + " contador " + std::to_string(contador);
          TSeleccionBalance s;
          s.InicioPeriodo = 20150101;
          s.Desde = o.Desde;
          s.Hasta = 20151231;
          s.Nivel = nivel;
          s.Tipo = o.Tipo;
          s.Doble = doble;
          s.IncluirApertura = o.Apertura;
          s.IncluirPyG = o.PyG;
          s.IncluirCierre = o.Cierre;
          QStringList conjunto;
          if (doble == 1) conjunto << QStringLiteral("not:tag:dob");
          if (doble == 3) conjunto << QStringLiteral("tag:dob");
          QString fuera;
          // Kinds left out of the accumulated figures: "45" when both flags are off. With both on
          // the text stays empty and the condition is dropped, since an empty bracket is no valid
          // pattern.
          if (!o.PyG) fuera += '4';
          if (!o.Cierre) fuera += '5';
          QStringList acumulado = conjunto;
          if (!fuera.isEmpty()) acumulado << QStringLiteral("not:tag:asitip=^[%1]$").arg(fuera);
          QStringList periodo = conjunto;
          // The period columns leave out kinds 4 and 5 whatever PyG and Cierre say; Apertura
          // decides only about kind 3.
          periodo << QStringLiteral("not:tag:asitip=^[%1]$").arg(o.Apertura ? QStringLiteral("45") : QStringLiteral("345"));
          const QString ini = QStringLiteral("2015-01-01"), desde = Fecha(o.Desde);
          const auto debeAcu = Oraculo(nivel, ini, acumulado + QStringList{QStringLiteral("amt:>0")});
          const auto haberAcu = Oraculo(nivel, ini, acumulado + QStringList{QStringLiteral("amt:<0")});
          const auto saldoAcu = Oraculo(nivel, ini, acumulado);
          const auto debePer = Oraculo(nivel, desde, periodo + QStringList{QStringLiteral("amt:>0")});
          const auto haberPer = Oraculo(nivel, desde, periodo + QStringList{QStringLiteral("amt:<0")});
          // The opening column takes kind 3 over the whole year, even when Apertura is off or
          // Desde is in June.
          const auto apertura = Oraculo(nivel, ini, conjunto + QStringList{QStringLiteral("tag:asitip=^3$")});

          QStringList codigos;
          // Subaccounts that share a parent give one code: at level 1 the ten reduce to 1, 4, 5
          // and 7.
          for (const QString& c : kSubcuentas)
            if (!codigos.contains(CodigoNivel(c, nivel))) codigos << CodigoNivel(c, nivel);
          TCalculoBalance b;
          b.ContadorConsultas = contador;
          b.Iniciar(s);
          QStringList impresos;
          for (const QString& c : codigos) {
            // The amounts are compared even when ChequeoLinea returns false, so an account that is
            // not printed must still have the right figures.
            if (b.ChequeoLinea(c)) impresos << c;
            const TImportesBalance& i = b.Importes();
            EXPECT_EQ(ACentimos(i.DebeAcumulado), debeAcu.value(c)) << caso << " " << c.toStdString();
            // hledger's credit sum is zero or negative, while the balance keeps credits positive.
            EXPECT_EQ(ACentimos(i.HaberAcumulado), -haberAcu.value(c)) << caso << " " << c.toStdString();
            const qint64 saldo = saldoAcu.value(c);
            EXPECT_EQ(ACentimos(i.SaldoAcumulado), saldo) << caso << " " << c.toStdString();
            EXPECT_EQ(ACentimos(i.SaldoAcuDeudor), saldo > 0 ? saldo : 0) << caso << " " << c.toStdString();
            EXPECT_EQ(ACentimos(i.SaldoAcuAcreedor), saldo < 0 ? -saldo : 0) << caso << " " << c.toStdString();
            EXPECT_EQ(ACentimos(i.DebePeriodo), debePer.value(c)) << caso << " " << c.toStdString();
            EXPECT_EQ(ACentimos(i.HaberPeriodo), -haberPer.value(c)) << caso << " " << c.toStdString();
            EXPECT_EQ(ACentimos(i.Apertura), apertura.value(c)) << caso << " " << c.toStdString();
          }
          b.Terminar();
          // Every account the oracle reports with a balance is printed.
          for (auto i = saldoAcu.constBegin(); i != saldoAcu.constEnd(); ++i) {
            // Nothing is asked about accounts whose balance is zero: they may be printed or not.
            if (i.value() != 0) {
              EXPECT_TRUE(impresos.contains(i.key())) << caso << " " << i.key().toStdString();
            }
          }
        }
}

INSTANTIATE_TEST_SUITE_P(Semillas, BalanceHledger, ::testing::Values(1, 17, 2026));

}  // namespace
