// Two workstations posting on one company at once, each a process of its
// own: both finish, every entry is there once with its lines, and the
// entry numbers are unique and leave no gap.

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <vector>

#include "ContabilizacionPrueba.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/TransaccionBD.h"
#include "support/MensajesGuionados.h"
#include "support/ProcesoHijo.h"
#include "support/ServidorFirebirdPrueba.h"
#include "support/TemporalesEnMemoria.h"

namespace contabilizacion_prueba {
namespace {

class DosPuestos : public Contabilizacion {
 protected:
  // The company lives in memory where the machine offers it, so that the
  // test measures the turns and not the disk.
  void SetUp() override {
    const TTemporalesEnMemoria memoria;
    Contabilizacion::SetUp();
    plazo = QDeadlineTimer(kPlazoPuestos);
  }
  // Starts a workstation posting Asientos entries tagged Marca (Opciones
  // go first).
  std::unique_ptr<QProcess> Puesto(const QStringList& conexion, int Asientos, const QString& Marca,
                                   const QStringList& mas = {}, const QStringList& Opciones = {}) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(QStringLiteral(PUESTO_ASIENTOS));
    p->setArguments(Opciones + conexion + QStringList{QString::number(Asientos), Marca} + mas);
    p->setProcessChannelMode(QProcess::SeparateChannels);
    PrepararProcesoHijo(*p);
    p->start();
    return p;
  }
  // Every wait for the workstations ends by this deadline: set at the
  // test's start (kPlazoPuestos, below the runner's limit for a test), and
  // set again by a test from a moment that loads the machine less
  // unevenly (the server answering again).
  static constexpr int kPlazoPuestos = 240000;
  QDeadlineTimer plazo;
  // What a workstation is (its arguments) and its last words, for a
  // failure's message.
  static std::string Describir(QProcess& p, const QByteArray& Salida = {}) {
    const QByteArray salida = Salida + p.readAllStandardOutput();
    return (QStringLiteral("workstation ") + p.arguments().join(' ') + QStringLiteral("\n  output: ") +
            QString::fromUtf8(salida.right(1000)).trimmed() + QStringLiteral("\n  errors: ") +
            QString::fromUtf8(p.readAllStandardError().right(2000)).trimmed())
        .toStdString();
  }
  // Waits for the workstation to finish by the deadline: false, the
  // workstation killed and named with its last words, when it has not.
  bool Esperar(QProcess& p, const QByteArray& Salida = {}) {
    if (p.error() == QProcess::FailedToStart) {
      ADD_FAILURE() << "did not start: " << p.errorString().toStdString();
      return false;
    }
    if (!p.waitForFinished(std::max<qint64>(plazo.remainingTime(), 1))) {
      p.kill();
      p.waitForFinished(10000);
      ADD_FAILURE() << "did not finish by the test's deadline: " << Describir(p, Salida);
      return false;
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << Describir(p, Salida);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return true;
  }
  // Reads every workstation's output into Salidas until each has said
  // Linea, by the deadline; a workstation that ends or runs out of time
  // before is named with its last words. False when one has not said it.
  bool EsperarLinea(std::vector<std::unique_ptr<QProcess>>& Puestos, std::vector<QByteArray>& Salidas,
                    const QByteArray& Linea) {
    Salidas.resize(Puestos.size());
    bool todos = true;
    for (size_t k = 0; k < Puestos.size(); ++k) {
      QProcess& p = *Puestos[k];
      while (!Salidas[k].contains(Linea) && !plazo.hasExpired() && p.state() == QProcess::Running) {
        p.waitForReadyRead(std::clamp<qint64>(plazo.remainingTime(), 1, 1000));
        Salidas[k] += p.readAllStandardOutput();
      }
      Salidas[k] += p.readAllStandardOutput();
      if (Salidas[k].contains(Linea)) continue;
      todos = false;
      ADD_FAILURE() << "did not say \"" << Linea.trimmed().toStdString() << "\" "
                    << (p.state() == QProcess::Running ? "by the test's deadline: " : "before it ended: ")
                    << Describir(p, Salidas[k]);
    }
    return todos;
  }
  // What a finished workstation said at its end: the most runs one entry
  // took ("intentos n") and the longest one entry took ("espera ms"); -1
  // for what it did not say.
  struct TSalidaPuesto {
    int Intentos = -1;
    qint64 Espera = -1;
  };
  static TSalidaPuesto Salida(QProcess& p) {
    TSalidaPuesto s;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
      const QString linea = l.trimmed();
      if (linea.startsWith(QLatin1String("intentos "))) s.Intentos = linea.mid(9).toInt();
      if (linea.startsWith(QLatin1String("espera "))) s.Espera = linea.mid(7).toLongLong();
    }
    return s;
  }
  static int Intentos(QProcess& p) { return Salida(p).Intentos; }
  // Every entry of both workstations once, numbered 1 to the total.
  void ComprobarAsientos(int PorPuesto) {
    QMap<QString, int> conceptos;
    QList<int> numeros;
    for (const QVariantList& c : Filas(6, "COD,DES", "COD")) {
      numeros << c[0].toInt();
      ++conceptos[c[1].toString().trimmed()];
    }
    ASSERT_EQ(numeros.size(), 2 * PorPuesto);
    for (int i = 0; i < numeros.size(); ++i) ASSERT_EQ(numeros[i], i + 1);
    for (const char* marca : {"A", "B"})
      for (int i = 1; i <= PorPuesto; ++i)
        ASSERT_EQ(conceptos.value(marca + QString::number(i)), 1) << marca << i;
    EXPECT_EQ(Cuenta(7), 4 * PorPuesto);
    ComprobarCuadre();
  }
};

// Each workstation alone takes longer to post its entries than a posting
// may wait for its turn: neither would finish if one kept the other off.
TEST_P(DosPuestos, DosProcesosQueGrabanAsientosSeTurnanYNoPierdenNinguno) {
  constexpr int kAsientos = 400;
  const QStringList conexion{QStringLiteral("local"), bd->Carpeta()};
  const QString espera = QStringLiteral("2000");
  auto a1 = Puesto(conexion, kAsientos, QStringLiteral("A"), {espera});
  auto a2 = Puesto(conexion, kAsientos, QStringLiteral("B"), {espera});
  Esperar(*a1);
  Esperar(*a2);
  ComprobarAsientos(kAsientos);
}

INSTANTIATE_TEST_SUITE_P(Motores, DosPuestos, ::testing::Values(mbLocal),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Local"); });

// Several workstations on one Firebird company go through a server: one
// of the test's own, started for it. The company is made on the embedded
// engine, then served; the checks read it through the server too.
class DosPuestosServidor : public DosPuestos {
 protected:
  void SetUp() override {
    DosPuestos::SetUp();
    if (HasFatalFailure()) return;
    servidor = std::make_unique<TServidorFirebirdPrueba>();
    if (!servidor->EnMarcha()) GTEST_SKIP() << "no Firebird server for the test: " << servidor->Error().toStdString();
    // The embedded engine lets the file go before the server takes it.
    bd->BaseFirebird()->Close();
    // The subject is the workstations' turns, not the disk's: no sync on
    // every commit.
    ASSERT_EQ(TServidorFirebirdPrueba::SinEscrituraForzada(bd->FicheroFirebird()), QString());
  }
  // Starts a workstation on the server, its password on its input.
  std::unique_ptr<QProcess> PuestoServidor(int Asientos, const QString& Marca, const QStringList& mas = {},
                                           const QStringList& Opciones = {}) {
    auto p = Puesto({QStringLiteral("firebird"), servidor->Direccion(bd->FicheroFirebird()), servidor->Usuario()},
                    Asientos, Marca, mas, Opciones);
    if (p->waitForStarted(30000)) {
      p->write((servidor->Clave() + QLatin1Char('\n')).toUtf8());
      p->waitForBytesWritten(30000);
      p->closeWriteChannel();
    }
    return p;
  }
  // The test's own connection, now through the server.
  void ConectarPorServidor() {
    TIBDatabase* c = bd->BaseFirebird();
    c->setDatabaseName(servidor->Direccion(bd->FicheroFirebird()));
    c->setUsuario(servidor->Usuario());
    c->setClave(servidor->Clave());
    c->Open();
  }
  // Puestos workstations post Asientos entries each on one series, every
  // entry allowed Intentos runs (0: the program's own number): every
  // workstation finishes, every entry is there once with both its lines,
  // numbered 1 to the total, and no entry needed every run it was allowed.
  // The most runs, the longest entry and the median of the workstations'
  // longest entries are kept as the test's properties.
  void GrabarEnUnaSerie(int Puestos, int Asientos, int Intentos) {
    const int tope = Intentos > 0 ? Intentos : IntentosAsientoDefecto;
    const QStringList mas = Intentos > 0 ? QStringList{QString::number(Intentos)} : QStringList();
    std::vector<std::unique_ptr<QProcess>> puestos;
    for (int k = 0; k < Puestos; ++k) puestos.push_back(PuestoServidor(Asientos, QStringLiteral("P%1-").arg(k), mas));
    int intentos = 0;
    QList<qint64> esperas;
    for (auto& p : puestos) {
      Esperar(*p);
      const TSalidaPuesto s = Salida(*p);
      EXPECT_GE(s.Intentos, 1);
      EXPECT_LT(s.Intentos, tope);
      intentos = std::max(intentos, s.Intentos);
      esperas << s.Espera;
    }
    std::sort(esperas.begin(), esperas.end());
    RecordProperty("intentos", intentos);
    RecordProperty("espera_ms", static_cast<int>(esperas.last()));
    RecordProperty("espera_mediana_ms", static_cast<int>(esperas.at(esperas.size() / 2)));
    ConectarPorServidor();
    QList<int> numeros;
    QSet<QString> conceptos;
    for (const QVariantList& c : Filas(6, "COD,DES", "COD")) {
      numeros << c[0].toInt();
      conceptos.insert(c[1].toString().trimmed());
    }
    ASSERT_EQ(numeros.size(), Puestos * Asientos);
    for (int i = 0; i < numeros.size(); ++i) ASSERT_EQ(numeros[i], i + 1);
    EXPECT_EQ(conceptos.size(), Puestos * Asientos);
    EXPECT_EQ(Cuenta(7), 2 * Puestos * Asientos);
    ComprobarCuadre();
  }
  QStringList MensajesSinConexion(bool Matar);
  // TearDown closes the company's connections before the server goes.
  std::unique_ptr<TServidorFirebirdPrueba> servidor;
};

TEST_P(DosPuestosServidor, DosProcesosQueGrabanAsientosPorElServidorNoPierdenNinguno) {
  constexpr int kAsientos = 1500;
  auto a1 = PuestoServidor(kAsientos, QStringLiteral("A"));
  auto a2 = PuestoServidor(kAsientos, QStringLiteral("B"));
  Esperar(*a1);
  Esperar(*a2);
  ConectarPorServidor();
  ComprobarAsientos(kAsientos);
}

// Many workstations at once on the same subaccounts: a posting that clashes
// with another's update of the same balance is posted again whole. Every
// workstation finishes, every entry is there once with both its lines,
// and the numbers are unique.
TEST_P(DosPuestosServidor, CincuentaPuestosNoRechazanNingunAsiento) {
  constexpr int kPuestos = 50;
  constexpr int kAsientos = 40;
  std::vector<std::unique_ptr<QProcess>> puestos;
  for (int k = 0; k < kPuestos; ++k) puestos.push_back(PuestoServidor(kAsientos, QStringLiteral("P%1-").arg(k)));
  for (auto& p : puestos) {
    Esperar(*p);
    // No entry needed every run the retry allows.
    const int intentos = Intentos(*p);
    EXPECT_GE(intentos, 1);
    EXPECT_LT(intentos, IntentosAsientoDefecto);
  }
  ConectarPorServidor();
  QSet<int> numeros;
  QSet<QString> conceptos;
  for (const QVariantList& c : Filas(6, "COD,DES", "COD")) {
    numeros.insert(c[0].toInt());
    conceptos.insert(c[1].toString().trimmed());
  }
  EXPECT_EQ(numeros.size(), kPuestos * kAsientos);
  EXPECT_EQ(conceptos.size(), kPuestos * kAsientos);
  EXPECT_EQ(Cuenta(6), kPuestos * kAsientos);
  EXPECT_EQ(Cuenta(7), 2 * kPuestos * kAsientos);
  ComprobarCuadre();
}

// Workstations on one series wait for one another's turn on the period's
// numbers: a run that met another's turn wrote nothing and is not one of
// the entry's runs, and the last run allowed ends at its first clash like
// every other. With more workstations than runs allowed, no entry is at
// the runs' limit and every entry is posted.
TEST_P(DosPuestosServidor, MasPuestosQueIntentosGrabanTodoSinLlegarAlTope) {
  GrabarEnUnaSerie(20, 10, 10);
}

// The same at the program's own limit of runs, with as many workstations
// as runs: a long load, run by hand
// (--gtest_also_run_disabled_tests --gtest_filter='*DoscientosPuestos*').
TEST_P(DosPuestosServidor, DISABLED_DoscientosPuestosGrabanDiezAsientosCadaUno) {
  GrabarEnUnaSerie(IntentosAsientoDefecto, 10, 0);
}

// The same with the retry taken away: the clashes are there to be seen,
// each refusal says the engine's reason, and what was refused left no row.
// A new entry tries the next numbers for a short while only, so that one
// whose snapshot is behind the others' numbers is refused at once rather
// than after the program's long wait.
TEST_P(DosPuestosServidor, SinReintentarSeVenLosRechazos) {
  constexpr int kPuestos = 50;
  constexpr int kAsientos = 40;
  std::vector<std::unique_ptr<QProcess>> puestos;
  for (int k = 0; k < kPuestos; ++k)
    puestos.push_back(
        PuestoServidor(kAsientos, QStringLiteral("P%1-").arg(k), {QStringLiteral("1"), QStringLiteral("1000")}));
  int rechazados = 0;
  for (auto& p : puestos) {
    ASSERT_TRUE(p->waitForFinished(std::max<qint64>(plazo.remainingTime(), 1)))
        << "did not finish by the test's deadline: " << Describir(*p);
    if (p->exitCode() == 0) continue;
    ++rechazados;
    const QString error = QString::fromUtf8(p->readAllStandardError());
    // The engine's reason: a clash on the rows or on the entry's number.
    EXPECT_TRUE(EsConflictoConcurrencia(error) || EsClaveRepetida(error)) << error.toStdString();
  }
  EXPECT_GT(rechazados, 0) << "no workstation clashed with another";
  ConectarPorServidor();
  EXPECT_EQ(Cuenta(7), 2 * Cuenta(6));
  ComprobarCuadre();
}

// Workstations posting in two years at once, every entry on a subaccount
// that is new and that the workstations of the other year create at the
// same time (the year's turn for its numbers does not order them): an
// insert refused because another workstation created the same row is
// posted again whole. Every entry is there once, each subaccount once, and
// no entry needed every run the retry allows.
TEST_P(DosPuestosServidor, PuestosDeDosEjerciciosCreanLasMismasSubcuentasYGrabanTodo) {
  constexpr int kPuestos = 12;
  constexpr int kAsientos = 10;
  std::vector<std::unique_ptr<QProcess>> puestos;
  for (int k = 0; k < kPuestos; ++k)
    puestos.push_back(PuestoServidor(kAsientos, QStringLiteral("P%1-").arg(k), {},
                                     {k % 2 == 0 ? QStringLiteral("--fecha=20150601") : QStringLiteral("--fecha=20160601"),
                                      QStringLiteral("--cuentas-nuevas")}));
  for (auto& p : puestos) {
    Esperar(*p);
    const int intentos = Intentos(*p);
    EXPECT_GE(intentos, 1);
    EXPECT_LT(intentos, IntentosAsientoDefecto);
  }
  ConectarPorServidor();
  EXPECT_EQ(Cuenta(6), kPuestos * kAsientos);
  EXPECT_EQ(Cuenta(7), 2 * kPuestos * kAsientos);
  QList<QVariantList> subcuentas;
  for (int i = 1; i <= kAsientos; ++i) subcuentas << QVariantList{QStringLiteral("572%1").arg(i, 6, 10, QLatin1Char('0'))};
  subcuentas << QVariantList{QStringLiteral("430000000")};
  std::sort(subcuentas.begin(), subcuentas.end(),
            [](const QVariantList& x, const QVariantList& y) { return x[0].toString() < y[0].toString(); });
  QList<QVariantList> leidas;
  for (const QVariantList& f : Filas(415, "COD", "COD")) leidas << QVariantList{f[0].toString().trimmed()};
  EXPECT_EQ(leidas, subcuentas);
  EXPECT_EQ(Filas(413, "COD", "COD"), (QList<QVariantList>{{430}, {572}}));
  ComprobarCuadre();
}

// The server stops while a workstation posts: the posting says that the
// connection is gone, with the engine's reason, and never that the date
// falls in no period.
TEST_P(DosPuestosServidor, UnServidorQueSeParaAlGrabarDiceQueNoHayConexion) {
  ConectarPorServidor();
  QString mensaje;
  try {
    GrabarAsientoEntero(true, [&] {
      ASSERT_TRUE(servidor->Parar()) << servidor->Error().toStdString();
      RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
      if (GrabarAsiento(true, m) != 0) {
        mensaje = m.TextoIncidencias;
        return;
      }
      GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000000"), 100, 0));
      GrabarApunte(true, m, Linea(m, 2, QStringLiteral("430000000"), 0, 100));
    });
  } catch (const ErrorBaseDatos& e) {
    mensaje = e.Mensaje();
  }
  const QStringList lineas = mensaje.split('\n');
  ASSERT_GE(lineas.size(), 2) << mensaje.toStdString();
  EXPECT_EQ(lineas[0], "No hay conexión con la base de datos") << mensaje.toStdString();
  EXPECT_FALSE(lineas[1].trimmed().isEmpty());
}

// Workstations posting when the server goes, stopped (Matar false) or
// killed: each has written its first entry and goes on posting, so each
// meets the loss in whichever statement it is running. Every workstation
// ends at once, its message headed by the lost connection, with the
// engine's reason beneath; the messages that are not are given back.
QStringList DosPuestosServidor::MensajesSinConexion(bool Matar) {
  constexpr int kPuestos = 12;
  constexpr int kAsientos = 1000000;
  std::vector<std::unique_ptr<QProcess>> puestos;
  for (int k = 0; k < kPuestos; ++k) puestos.push_back(PuestoServidor(kAsientos, QStringLiteral("P%1-").arg(k)));
  std::vector<QByteArray> salidas;
  EXPECT_TRUE(EsperarLinea(puestos, salidas, "grabado 1\n"));
  EXPECT_TRUE(Matar ? servidor->Matar() : servidor->Parar()) << servidor->Error().toStdString();
  // Each ends at once: two minutes from the loss at most, whatever the load.
  plazo = QDeadlineTimer(120000);
  QStringList otros;
  for (auto& p : puestos) {
    EXPECT_TRUE(p->waitForFinished(std::max<qint64>(plazo.remainingTime(), 1)))
        << "did not end within two minutes of the loss: " << Describir(*p);
    EXPECT_EQ(p->exitCode(), 1);
    // "<concept>: <message>", the message's first line first.
    const QString error = QString::fromUtf8(p->readAllStandardError());
    const QString mensaje = error.mid(error.indexOf(QLatin1String(": ")) + 2);
    const QStringList lineas = mensaje.split('\n');
    if (lineas.size() < 2 || lineas[0] != QStringLiteral("No hay conexión con la base de datos") ||
        lineas[1].trimmed().isEmpty())
      otros << error;
  }
  RecordProperty(Matar ? "sin_encabezado_matado" : "sin_encabezado_parado", static_cast<int>(otros.size()));
  return otros;
}

TEST_P(DosPuestosServidor, UnServidorQueSeParaMientrasGrabanVariosPuestosDiceQueNoHayConexion) {
  const QStringList otros = MensajesSinConexion(false);
  EXPECT_TRUE(otros.isEmpty()) << otros.join(QLatin1String("\n")).toStdString();
}

TEST_P(DosPuestosServidor, UnServidorQueMuereMientrasGrabanVariosPuestosDiceQueNoHayConexion) {
  const QStringList otros = MensajesSinConexion(true);
  EXPECT_TRUE(otros.isEmpty()) << otros.join(QLatin1String("\n")).toStdString();
}

// Workstations posting when the server stops, and it starts again: each
// workstation, told that the connection is gone, goes on posting on the
// same connection (its company is not opened again), made again by its
// next posting once the server is back. Every workstation met the loss,
// posts after it and finishes, and every entry is there once with both its
// lines.
TEST_P(DosPuestosServidor, UnServidorQueSeParaYVuelveDejaSeguirATodosLosPuestos) {
  // Each workstation posts until it has posted kDespues entries after the
  // loss it met (kAsientos at most).
  constexpr int kPuestos = 8;
  constexpr int kAsientos = 100000;
  constexpr int kDespues = 20;
  constexpr int kPlazoTrasVuelta = 150000;
  // The workstations are told when the server answers again (the file
  // appears): their time to post again runs from then, not from the loss.
  const QString vuelta = QFileInfo(bd->FicheroFirebird()).dir().filePath(QStringLiteral("servidor-vuelto"));
  std::vector<std::unique_ptr<QProcess>> puestos;
  for (int k = 0; k < kPuestos; ++k)
    puestos.push_back(PuestoServidor(kAsientos, QStringLiteral("P%1-").arg(k), {},
                                     {QStringLiteral("--seguir"), QStringLiteral("--tras-perdida=%1").arg(kDespues),
                                      QStringLiteral("--vuelta=") + vuelta}));
  std::vector<QByteArray> salidas;
  ASSERT_TRUE(EsperarLinea(puestos, salidas, "grabado 1\n"));
  ASSERT_TRUE(servidor->Parar()) << servidor->Error().toStdString();
  ASSERT_TRUE(servidor->Reanudar()) << servidor->Error().toStdString();
  // From the server's answer, each workstation has the same time to post
  // its entries after the loss and finish, however long the server took
  // to stop and start on a loaded machine.
  plazo = QDeadlineTimer(kPlazoTrasVuelta);
  ASSERT_TRUE(QFile(vuelta).open(QIODevice::WriteOnly));
  std::vector<int> asientos(kPuestos, 0);
  int total = 0;
  bool terminados = true;
  for (int k = 0; k < kPuestos; ++k) {
    // One that did not finish has been named with its last words.
    if (!Esperar(*puestos[k], salidas[k])) {
      terminados = false;
      continue;
    }
    salidas[k] += puestos[k]->readAllStandardOutput();
    int perdidas = -1;
    for (const QString& l : QString::fromUtf8(salidas[k]).split('\n')) {
      if (l.startsWith(QLatin1String("perdidas "))) perdidas = l.mid(9).toInt();
      if (l.startsWith(QLatin1String("asientos "))) asientos[k] = l.mid(9).toInt();
    }
    EXPECT_GT(perdidas, 0) << "workstation " << k << " did not meet the loss";
    EXPECT_GT(asientos[k], kDespues) << "workstation " << k;
    total += asientos[k];
  }
  ASSERT_TRUE(terminados);
  ConectarPorServidor();
  QMap<QString, int> conceptos;
  for (const QVariantList& c : Filas(6, "DES", "COD")) ++conceptos[c[0].toString().trimmed()];
  for (int k = 0; k < kPuestos; ++k)
    for (int i = 1; i <= asientos[k]; ++i)
      EXPECT_EQ(conceptos.value(QStringLiteral("P%1-%2").arg(k).arg(i)), 1) << k << " " << i;
  EXPECT_EQ(Cuenta(6), total);
  EXPECT_EQ(Cuenta(7), 2 * total);
  ComprobarCuadre();
}

// A commit the server refuses (a commit trigger): nothing is left written,
// and the next posting in the same process goes through once the cause is
// gone, on a connection made again.
TEST_P(DosPuestosServidor, UnaConfirmacionRechazadaNoImpideLaSiguientePorElServidor) {
  ConectarPorServidor();
  ComprobarConfirmacionRechazada(bd->Conexion());
}

// A workstation that has opened the company and posted nothing (none of
// its ledger files opened yet) when the server is killed: each posting
// while the server is down is refused, saying under the lost connection's
// heading that the entry was not written; once the server answers again,
// its next posting is written, on the connection made again.
TEST_P(DosPuestosServidor, UnPuestoQueNoHabiaGrabadoVuelveAGrabarCuandoVuelveElServidor) {
  ConectarPorServidor();
  ASSERT_TRUE(servidor->Matar()) << servidor->Error().toStdString();
  for (const QString& concepto : {QStringLiteral("A1"), QStringLiteral("A2")}) {
    SCOPED_TRACE(concepto.toStdString());
    const QString mensaje = GrabarAsientoCaja(concepto);
    const QStringList lineas = mensaje.split('\n');
    EXPECT_EQ(lineas.value(0).toStdString(), "No hay conexión con la base de datos") << mensaje.toStdString();
    EXPECT_EQ(lineas.value(1).toStdString(), "El asiento no se ha grabado: se ha deshecho toda la grabación");
    // The engine's reason beneath.
    EXPECT_FALSE(lineas.value(2).trimmed().isEmpty()) << mensaje.toStdString();
  }
  ASSERT_TRUE(servidor->Reanudar()) << servidor->Error().toStdString();
  EXPECT_EQ(GrabarAsientoCaja(QStringLiteral("A3")).toStdString(), "");
  QStringList libros;
  for (const QVariantList& f : Filas(6, "COD,DES", "COD"))
    libros << QStringLiteral("%1 %2").arg(f[0].toInt()).arg(f[1].toString().trimmed());
  EXPECT_EQ(libros, QStringList{QStringLiteral("1 A3")});
  EXPECT_EQ(Cuenta(7), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, DosPuestosServidor, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

// A posting whose transaction began before another workstation committed
// many entries of the same series (a batch posted in one transaction while
// others post): its snapshot shows none of them, so the engine refuses every
// number it tries until it has passed them all. It goes on trying while
// the numbers it meets are taken, and takes the first free one.
class NumerosDeOtroPuesto : public Contabilizacion {
 protected:
  // Our entry "A1" of 1 June 2015 in series TR, a new number, two lines.
  void GrabarA1() {
    RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
    m.Concepto = QStringLiteral("A1");
    ASSERT_EQ(GrabarAsiento(true, m), 0) << m.TextoIncidencias.toStdString();
    GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000000"), 100, 0));
    GrabarApunte(true, m, Linea(m, 2, QStringLiteral("430000000"), 0, 100));
  }
};

TEST_P(NumerosDeOtroPuesto, UnaTransaccionAnteriorAMuchosAsientosDelOtroTomaElPrimerNumeroLibre) {
  constexpr int kDelOtro = 250;
  TransaccionAsiento guarda(true);
  TConexionBD* otro = bd->OtroPuesto();
  {
    TTransaccionBD t(otro);
    ASSERT_TRUE(t.Activa()) << t.Error().toStdString();
    for (int i = 1; i <= kDelOtro; ++i)
      otro->Ejecutar(QStringLiteral("INSERT INTO \"%1\" (EJE, SER, COD, FEC, DES) VALUES ('2015', 'TR', ?, 20150601, ?)")
                         .arg(Tabla(6)),
                     {i, QStringLiteral("B%1").arg(i)});
    ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
  }
  GrabarA1();
  if (HasFatalFailure()) return;
  guarda.Confirmar();
  const QList<QVariantList> propios = Filas(6, "COD,DES", "COD DESC");
  ASSERT_EQ(propios.size(), kDelOtro + 1);
  EXPECT_EQ(propios[0][0].toInt(), kDelOtro + 1);
  EXPECT_EQ(propios[0][1].toString().trimmed(), "A1");
  EXPECT_EQ(Filas(7, "DISTINCT COD", "1"), (QList<QVariantList>{{kDelOtro + 1}}));
}

// Workstations take turns for the numbers of a period: one whose posting
// began before another's committed entry meets the other's turn on the
// period, not its number. The entry runs whole again, sees the other's
// entry and takes the number after it; no insert was refused by the key
// (Firebird 3 was seen to keep such a refused header once its posting was
// rolled back, two entries under one number).
TEST_P(NumerosDeOtroPuesto, UnPuestoQueTomoNumeroEnElPeriodoHaceEsperarAlSiguiente) {
  // Our entry under the other's number would be a refused insert.
  Rechazar(6, QStringLiteral("NEW.COD = 1 AND NEW.DES = 'A1'"));
  TConexionBD* otro = bd->OtroPuesto();
  int pasadas = 0;
  GrabarAsientoEntero(true, [&] {
    // Our transaction is open; the other workstation posts entry 1 in the
    // period and commits before we take a number.
    if (++pasadas == 1) {
      TTransaccionBD t(otro);
      ASSERT_TRUE(t.Activa()) << t.Error().toStdString();
      otro->Ejecutar(QStringLiteral("UPDATE \"%1\" SET COD=COD WHERE COD='2015'").arg(Tabla(20)));
      otro->Ejecutar(QStringLiteral("INSERT INTO \"%1\" (EJE, SER, COD, FEC, DES) VALUES ('2015', 'TR', 1, 20150601, 'B1')")
                         .arg(Tabla(6)));
      ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
    }
    GrabarA1();
  });
  EXPECT_EQ(pasadas, 2);
  EXPECT_EQ(Filas(6, "COD,DES", "COD"), (QList<QVariantList>{{1, QStringLiteral("B1")}, {2, QStringLiteral("A1")}}));
  EXPECT_EQ(Filas(7, "DISTINCT COD", "1"), (QList<QVariantList>{{2}}));
}

// Another workstation creates, and commits, the subaccount our entry is
// creating (with its group, subgroup and account, or alone) while our
// posting's transaction is open: our insert meets the other's row. The
// entry runs whole again, takes the other's subaccount and is posted; the
// chart holds each row once.
TEST_P(NumerosDeOtroPuesto, UnaSubcuentaQueOtroPuestoCreaALaVezSeTomaYElAsientoSeGraba) {
  struct TCaso {
    const char* subcuenta;
    bool niveles;  // the other creates the group, subgroup and account too
  } casos[] = {{"572000001", true}, {"572000002", false}};
  TConexionBD* otro = bd->OtroPuesto();
  int documento = 0;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.subcuenta);
    int pasadas = 0;
    RegistroMaestro m;
    GrabarAsientoEntero(true, [&] {
      if (++pasadas == 1) {
        TTransaccionBD t(otro);
        ASSERT_TRUE(t.Activa()) << t.Error().toStdString();
        if (c.niveles)
          for (const auto& [fichero, codigo] : {std::pair{411, 5}, {412, 57}, {413, 572}})
            otro->Ejecutar(QStringLiteral("INSERT INTO \"%1\" (COD) VALUES (?)").arg(Tabla(fichero)), {codigo});
        otro->Ejecutar(QStringLiteral("INSERT INTO \"%1\" (COD, NOM) VALUES (?, 'Caja')").arg(Tabla(415)),
                       {QString::fromLatin1(c.subcuenta)});
        ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
      }
      m = Cabecera(20150601, QStringLiteral("TR"));
      ASSERT_EQ(GrabarAsiento(true, m), 0) << m.TextoIncidencias.toStdString();
      GrabarApunte(true, m, Linea(m, 1, QString::fromLatin1(c.subcuenta), 100, 0));
      GrabarApunte(true, m, Linea(m, 2, QStringLiteral("430000000"), 0, 100));
    });
    EXPECT_EQ(pasadas, 2);
    EXPECT_EQ(m.Documento, ++documento);
  }
  EXPECT_EQ(Cuenta(6), 2);
  EXPECT_EQ(Cuenta(7), 4);
  EXPECT_EQ(Filas(411, "COD", "COD"), (QList<QVariantList>{{4}, {5}}));
  EXPECT_EQ(Filas(413, "COD", "COD"), (QList<QVariantList>{{430}, {572}}));
  QStringList subcuentas;
  for (const QVariantList& f : Filas(415, "COD", "COD")) subcuentas << f[0].toString().trimmed();
  EXPECT_EQ(subcuentas, (QStringList{"430000000", "572000001", "572000002"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, NumerosDeOtroPuesto, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

// ---- The last run that meets another workstation's turn ----

// A posting with one run allowed, the last: another workstation takes the
// turn on the period's numbers and commits while our transaction is open.
// Our run meets that turn when it goes for the numbers and is refused with
// the engine's reason, nothing of the entry written, rather than go on
// without its turn.
class UltimaPasadaConTurnoAjeno : public NumerosDeOtroPuesto {
 protected:
  void TearDown() override {
    FijarIntentosAsiento(0);
    NumerosDeOtroPuesto::TearDown();
  }
};

TEST_P(UltimaPasadaConTurnoAjeno, SeRechazaSinGrabarNada) {
  FijarIntentosAsiento(1);
  TConexionBD* otro = bd->OtroPuesto();
  int pasadas = 0;
  QString mensaje;
  try {
    GrabarAsientoEntero(true, [&] {
      if (++pasadas == 1) {
        TTransaccionBD t(otro);
        ASSERT_TRUE(t.Activa()) << t.Error().toStdString();
        otro->Ejecutar(QStringLiteral("UPDATE \"%1\" SET COD=COD WHERE COD='2015'").arg(Tabla(20)));
        ASSERT_TRUE(t.Confirmar()) << t.Error().toStdString();
      }
      GrabarA1();
    });
    ADD_FAILURE() << "the entry was posted without its turn";
  } catch (const ErrorPrograma& e) {
    mensaje = e.Mensaje();
  } catch (const EDatabaseError& e) {
    mensaje = e.Mensaje;
  }
  EXPECT_EQ(pasadas, 1);
  EXPECT_TRUE(EsConflictoConcurrencia(mensaje)) << mensaje.toStdString();
  EXPECT_EQ(Cuenta(6), 0);
  EXPECT_EQ(Cuenta(7), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, UltimaPasadaConTurnoAjeno, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

// A commit that the server refuses (here the connection is cut from
// another one just before it): the entry is rolled back, the window says
// that the connection is gone and the engine's reason, and the next
// posting goes through on a connection made again.
class ConfirmacionFallida : public Contabilizacion {};

TEST_P(ConfirmacionFallida, SeDeshaceSeReconectaYElSiguienteAsientoSeGraba) {
  RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
  QString mensaje;
  try {
    TransaccionAsiento guarda(true);
    ASSERT_EQ(GrabarAsiento(true, m), 0);
    GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000000"), 100, 0));
    CortarConexionesFirebird(bd->FicheroFirebird());
    guarda.Confirmar();
  } catch (const ErrorBaseDatos& e) {
    mensaje = e.Mensaje();
  }
  const QStringList lineas = mensaje.split('\n');
  ASSERT_GE(lineas.size(), 2) << mensaje.toStdString();
  EXPECT_EQ(lineas[0], "No hay conexión con la base de datos") << mensaje.toStdString();
  EXPECT_FALSE(lineas[1].trimmed().isEmpty());

  // The next entry is written on the connection made again.
  RegistroMaestro n = Cabecera(20150602, QStringLiteral("TR"));
  {
    TransaccionAsiento guarda(true);
    ASSERT_EQ(GrabarAsiento(true, n), 0);
    GrabarApunte(true, n, Linea(n, 1, QStringLiteral("570000000"), 100, 0));
    GrabarApunte(true, n, Linea(n, 2, QStringLiteral("430000000"), 0, 100));
    guarda.Confirmar();
  }
  EXPECT_TRUE(bd->Conexion()->Connected());
  const QList<QVariantList> cabeceras = Filas(6, "COD,FEC", "COD");
  ASSERT_EQ(cabeceras.size(), 1);
  EXPECT_EQ(cabeceras[0][1].toInt(), 20150602);
  EXPECT_EQ(Cuenta(7), 2);
}

// A commit that meets the connection gone: cut just before it (the server
// never had it), or after the server committed, its answer lost on the way
// back, with the server back at once or still away. The entry is told as
// written (the commit counts as done, the window says so), not written, or
// unknown, never as not written when it was; the next posting goes
// through on the same connection, made again, and every entry is there
// once.
class RespuestaPerdida : public Contabilizacion {
 protected:
  void TearDown() override {
    FijarPruebaRespuestaConfirmacion(nullptr);
    Contabilizacion::TearDown();
  }
  // The company's attachment ended from another one.
  void Cortar() { CortarConexionesFirebird(bd->FicheroFirebird()); }
  // Entry Concepto of 1 June 2015 in series TR, two lines, under a guard;
  // Antes runs before its commit. The refusal's text, empty when none.
  QString Grabar(const QString& Concepto, const std::function<void()>& Antes = {}) {
    try {
      TransaccionAsiento guarda(true);
      RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
      m.Concepto = Concepto;
      if (GrabarAsiento(true, m) != 0) return m.TextoIncidencias;
      GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000000"), 100, 0));
      GrabarApunte(true, m, Linea(m, 2, QStringLiteral("430000000"), 0, 100));
      if (Antes) Antes();
      guarda.Confirmar();
    } catch (const ErrorBaseDatos& e) {
      return e.Mensaje();
    }
    return {};
  }
};

TEST_P(RespuestaPerdida, ElAsientoSeDiceGrabadoNoGrabadoODesconocidoYElSiguienteSeGraba) {
  const QString perdida = QStringLiteral("Error reading data from the connection");
  struct TCaso {
    const char* nombre;
    bool antes;        // cut before the commit
    bool ausente;      // the database stays away after the cut
    bool grabado;      // the server has the entry
    QString aviso;     // the window of an entry written ("line1|line2")
    QString estado;    // the refusal's second line
  } casos[] = {
      {"cortada antes de confirmar", true, false, false, {},
       QStringLiteral("El asiento no se ha grabado: se ha deshecho toda la grabación")},
      {"respuesta perdida", false, false, true,
       QStringLiteral("No hay conexión con la base de datos|El asiento Nº 2015.TR.%1 se ha grabado: no lo vuelva a "
                      "introducir\n") + perdida,
       {}},
      // Told by what was typed, not by a number another entry may take.
      {"respuesta perdida y servidor ausente", false, true, true, {},
       QStringLiteral("No se sabe si el asiento de fecha 01/06/2015, concepto \"A3\" e importe 100,00 se ha grabado: "
                      "se le dirá en cuanto vuelva la conexión; no lo vuelva a introducir antes")},
  };
  const QString fichero = bd->FicheroFirebird();
  int numero = 0;
  QStringList escritos;
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Mensajes().Limpiar();
    const QString concepto = QStringLiteral("A%1").arg(escritos.size());
    const QString siguiente = QStringLiteral("B%1").arg(escritos.size());
    // The database away: the connection is made again where nothing is
    // (a file renamed under the engine may still be found open by its
    // old name for a while).
    const auto apartar = [&] {
      if (caso.ausente) bd->BaseFirebird()->setDatabaseName(fichero + ".fuera");
    };
    QString mensaje;
    if (caso.antes) {
      mensaje = Grabar(concepto, [&] {
        Cortar();
        apartar();
      });
    } else {
      FijarPruebaRespuestaConfirmacion([&](TConexionBD*) {
        FijarPruebaRespuestaConfirmacion(nullptr);
        Cortar();
        apartar();
        return perdida;
      });
      mensaje = Grabar(concepto);
    }
    const int propio = caso.grabado ? ++numero : numero + 1;
    if (caso.grabado) escritos << concepto;
    if (caso.estado.isEmpty()) {
      EXPECT_EQ(mensaje.toStdString(), "");
      EXPECT_EQ(Mensajes().Textos(), QStringList{caso.aviso.arg(propio)});
    } else {
      const QStringList lineas = mensaje.split('\n');
      ASSERT_GE(lineas.size(), 3) << mensaje.toStdString();
      EXPECT_EQ(lineas[0], "No hay conexión con la base de datos");
      EXPECT_EQ(lineas[1].toStdString(), (caso.estado.contains("%1") ? caso.estado.arg(propio) : caso.estado).toStdString());
      EXPECT_TRUE(EsConexionPerdida(lineas.mid(2).join('\n'))) << mensaje.toStdString();
      EXPECT_TRUE(Mensajes().Textos().isEmpty());
    }
    if (caso.ausente) bd->BaseFirebird()->setDatabaseName(fichero);
    // The next entry on the same connection, made again by itself.
    EXPECT_EQ(Grabar(siguiente).toStdString(), "");
    ++numero;
    escritos << siguiente;
  }
  QStringList conceptos;
  for (const QVariantList& f : Filas(6, "DES", "COD")) conceptos << f[0].toString().trimmed();
  EXPECT_EQ(conceptos.join(' ').toStdString(), escritos.join(' ').toStdString());
  EXPECT_EQ(Cuenta(7), 2 * escritos.size());
  ComprobarCuadre();
}

INSTANTIATE_TEST_SUITE_P(Motores, RespuestaPerdida, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

INSTANTIATE_TEST_SUITE_P(Motores, ConfirmacionFallida, ::testing::Values(mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>&) { return std::string("Firebird"); });

}  // namespace
}  // namespace contabilizacion_prueba
