// A server that goes while workstations post: a commit whose answer is
// lost is told by what the user typed and settled once the connection is
// back; a workstation whose server was killed, or whose attachment was
// ended on the server, is told what became of each entry and goes on
// posting; and every entry told as posted is in the books once, none told
// as not written is there.

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "ContabilizacionPrueba.h"
#include "data/TransaccionAsiento.h"
#include "support/MensajesGuionados.h"
#include "support/ServidorFirebirdPrueba.h"

namespace contabilizacion_prueba {
namespace {

constexpr char kSinConexion[] = "No hay conexión con la base de datos";

// The company's attachment ended from another one.
void Cortar(const QString& Fichero) { CortarConexionesFirebird(Fichero); }

// A server that still lists the attachment that sent a commit: its end is
// not seen, so a commit of it may still come; once Vista, the server is
// asked as it is.
class TAnteriorViva : public TIBDatabase {
 public:
  bool SesionTerminada(const QVariant& Numero) override { return Vista && TIBDatabase::SesionTerminada(Numero); }
  bool Vista = false;
};

// A connection lost as the attachment's number is read, just before the
// commit.
class TSesionIlegible : public TIBDatabase {
 public:
  void RecordarSesion() override { throw EDatabaseError(QStringLiteral("Error reading data from the connection")); }
};

// A commit whose answer is lost on its way back, on the embedded engine:
// what the server has of the entry is set up by the test before the
// answer is lost (the entry as sent, none, or another entry at its number).
class AsientoSinRespuesta : public Contabilizacion {
 protected:
  void TearDown() override {
    FijarPruebaRespuestaConfirmacion(nullptr);
    // What a test left unknown goes with it.
    AbrirAsientosSinRespuesta(QString());
    if (viva) {
      a->BasedeDatosIB = bd->BaseFirebird();
      viva->Close();
    }
    Contabilizacion::TearDown();
  }
  QString Grabar(const QString& Concepto) { return GrabarAsientoCaja(Concepto); }
  // What the server has of entry Numero once its commit is done: nothing
  // (the commit never happened), or another workstation's entry at its
  // number.
  enum class TServidor { ComoSeEnvio, Nada, OtroAsiento };
  void Dejar(TServidor Servidor, int Numero) {
    if (Servidor == TServidor::ComoSeEnvio) return;
    TIBDatabase otra;
    otra.setDatabaseName(bd->FicheroFirebird());
    otra.Open();
    TConexionBD* otro = &otra;
    for (int f : {7, 6})
      otro->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE EJE = '2015' AND SER = 'TR' AND COD = ?").arg(Tabla(f)),
                     {Numero});
    if (Servidor == TServidor::OtroAsiento)
      otro->Ejecutar(QStringLiteral("INSERT INTO \"%1\" (EJE, SER, COD, FEC, DES, DEB, HAB) "
                                    "VALUES ('2015', 'TR', ?, 20150601, 'B5 257', 0, 0)")
                         .arg(Tabla(6)),
                     {Numero});
    otra.Close();
  }
  // The next commit's answer lost, what the server keeps of entry 1 set up
  // as Servidor says, and the database away, so that the connection cannot
  // be made again at once; the books and the messages emptied first.
  void PerderRespuestaSinServidor(TServidor Servidor) {
    for (int f : {7, 6}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
    Mensajes().Limpiar();
    const QString fichero = bd->FicheroFirebird();
    FijarPruebaRespuestaConfirmacion([this, Servidor, fichero](TConexionBD*) {
      FijarPruebaRespuestaConfirmacion(nullptr);
      Dejar(Servidor, 1);
      Cortar(fichero);
      // The server away: the connection is made again where nothing is.
      bd->BaseFirebird()->setDatabaseName(fichero + ".fuera");
      return QStringLiteral("Error reading data from the connection");
    });
  }
  // The company's connection replaced by one of class T (TAnteriorViva:
  // its server still lists the attachment that sent the commit).
  template <class T>
  void Sustituir() {
    viva = std::make_unique<T>();
    viva->setDatabaseName(bd->FicheroFirebird());
    viva->Open();
    a->BasedeDatosIB = viva.get();
  }
  QStringList Conceptos() {
    QStringList r;
    for (const QVariantList& f : Filas(6, "COD,DES", "COD")) r << QStringLiteral("%1 %2").arg(f[0].toInt()).arg(f[1].toString().trimmed());
    return r;
  }
  std::unique_ptr<TIBDatabase> viva;
};

// The connection cannot be made again at once (the database away): the
// refusal tells the entry by its date, concept and amount, with no number;
// once the database is back, the next posting first tells whether it was
// written (with its number) or not, and the books agree: an entry not
// written never is "se ha grabado", even when another entry took its
// number.
TEST_P(AsientoSinRespuesta, SeDiceSinNumeroYSeResuelveAlVolverLaConexion) {
  const QString descripcion = QStringLiteral("de fecha 01/06/2015, concepto \"A1\" e importe 100,00");
  struct TCaso {
    const char* nombre;
    TServidor servidor;
    QString aviso;  // told once the connection is back
    QStringList libros;
  } casos[] = {
      {"grabado", TServidor::ComoSeEnvio,
       QStringLiteral("El asiento %1 se ha grabado con el Nº 2015.TR.1: no lo vuelva a introducir").arg(descripcion),
       {"1 A1", "2 A2"}},
      {"no grabado", TServidor::Nada,
       QStringLiteral("El asiento %1 no se ha grabado: vuelva a introducirlo").arg(descripcion), {"1 A2"}},
      {"su número en otro asiento", TServidor::OtroAsiento,
       QStringLiteral("El asiento %1 no se ha grabado: vuelva a introducirlo").arg(descripcion), {"1 B5 257", "2 A2"}},
  };
  const QString fichero = bd->FicheroFirebird();
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PerderRespuestaSinServidor(caso.servidor);
    const QStringList lineas = Grabar(QStringLiteral("A1")).split('\n');
    ASSERT_GE(lineas.size(), 3);
    EXPECT_EQ(lineas[0], kSinConexion);
    EXPECT_EQ(lineas[1].toStdString(),
              QStringLiteral("No se sabe si el asiento %1 se ha grabado: se le dirá en cuanto vuelva la conexión; "
                             "no lo vuelva a introducir antes")
                  .arg(descripcion)
                  .toStdString());
    EXPECT_FALSE(lineas.join('\n').contains(QStringLiteral("Nº"))) << lineas.join('\n').toStdString();
    EXPECT_TRUE(Mensajes().Textos().isEmpty());

    // Still away: the next posting is refused and says nothing of it yet.
    EXPECT_TRUE(Grabar(QStringLiteral("A2")).startsWith(kSinConexion));
    EXPECT_TRUE(Mensajes().Textos().isEmpty());

    bd->BaseFirebird()->setDatabaseName(fichero);
    EXPECT_EQ(Grabar(QStringLiteral("A2")).toStdString(), "");
    EXPECT_EQ(Mensajes().Textos(), QStringList{caso.aviso + QLatin1Char('|')});
    EXPECT_EQ(Conceptos(), caso.libros);
    // Told once.
    Mensajes().Limpiar();
    EXPECT_TRUE(ComprobarAsientosSinRespuesta(true));
    EXPECT_TRUE(Mensajes().Textos().isEmpty());
  }
}

// The same entry saved again once the connection is back (the form still
// holds it): found written, it is told so and not written twice; found
// not written, it is written now. Once another commit is done, an entry
// like it is written as any other.
TEST_P(AsientoSinRespuesta, ElMismoAsientoGrabadoOtraVezNoSeDuplica) {
  const QString descripcion = QStringLiteral("de fecha 01/06/2015, concepto \"A1\" e importe 100,00");
  struct TCaso {
    const char* nombre;
    TServidor servidor;
    QString rechazo;  // of A1 saved again
    QString aviso;
    QStringList libros;
  } casos[] = {
      {"grabado", TServidor::ComoSeEnvio,
       QStringLiteral("El asiento %1 ya se ha grabado con el Nº 2015.TR.1: no se ha vuelto a grabar").arg(descripcion),
       QStringLiteral("El asiento %1 se ha grabado con el Nº 2015.TR.1: no lo vuelva a introducir").arg(descripcion),
       {"1 A1"}},
      {"no grabado", TServidor::Nada, QString(),
       QStringLiteral("El asiento %1 no se ha grabado: vuelva a introducirlo").arg(descripcion), {"1 A1"}},
  };
  const QString fichero = bd->FicheroFirebird();
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    PerderRespuestaSinServidor(caso.servidor);
    ASSERT_TRUE(Grabar(QStringLiteral("A1")).contains(QStringLiteral("No se sabe si el asiento")));
    bd->BaseFirebird()->setDatabaseName(fichero);
    EXPECT_EQ(Grabar(QStringLiteral("A1")).toStdString(), caso.rechazo.toStdString());
    EXPECT_EQ(Mensajes().Textos(), QStringList{caso.aviso + QLatin1Char('|')});
    EXPECT_EQ(Conceptos(), caso.libros);
    EXPECT_EQ(Grabar(QStringLiteral("A2")).toStdString(), "");
    EXPECT_EQ(Grabar(QStringLiteral("A1")).toStdString(), "");
    EXPECT_EQ(Conceptos(), (caso.libros + QStringList{"2 A2", "3 A1"}));
  }
}

// The connection made again more than once before the entry could be
// looked up (the server lost again and back): the attachment that sent
// it is asked for by its own number, so the entry not on the server is
// still told as not written, not left unknown for good.
TEST_P(AsientoSinRespuesta, TrasVariasReconexionesSeResuelveIgual) {
  const QString fichero = bd->FicheroFirebird();
  PerderRespuestaSinServidor(TServidor::Nada);
  ASSERT_TRUE(Grabar(QStringLiteral("A1")).contains(QStringLiteral("No se sabe si el asiento")));
  bd->BaseFirebird()->setDatabaseName(fichero);
  for (int vez = 0; vez < 2; ++vez) bd->BaseFirebird()->Reconectar();
  EXPECT_EQ(Grabar(QStringLiteral("A2")).toStdString(), "");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El asiento de fecha 01/06/2015, concepto \"A1\" e importe 100,00 no se ha "
                                       "grabado: vuelva a introducirlo|")});
  EXPECT_EQ(Conceptos(), QStringList{QStringLiteral("1 A2")});
}

// The connection made again at once, the entry not on the server: told
// as not written when the attachment that sent the commit is known ended
// (no commit of it can come later), and as unknown, by what was typed,
// while the server still lists it; that one is not told as settled at the
// next posting either, while its end is not seen. Another entry at its
// number is told as not written at once, the sender listed or not.
TEST_P(AsientoSinRespuesta, UnAsientoAusenteSeDiceNoGrabadoSoloSiLaConexionAnteriorHaTerminado) {
  struct TCaso {
    const char* nombre;
    bool viva;
    TServidor servidor;
    QString estado;
    QStringList libros;
  } casos[] = {
      {"terminada", false, TServidor::Nada, QStringLiteral("El asiento no se ha grabado: se ha deshecho toda la grabación"),
       {"1 A2"}},
      {"viva, su número en otro asiento", true, TServidor::OtroAsiento,
       QStringLiteral("El asiento no se ha grabado: se ha deshecho toda la grabación"), {"1 B5 257", "2 A2"}},
      {"viva", true, TServidor::Nada,
       QStringLiteral("No se sabe si el asiento de fecha 01/06/2015, concepto \"A1\" e importe 100,00 se ha grabado: "
                      "se le dirá en cuanto vuelva la conexión; no lo vuelva a introducir antes"),
       {"1 A2"}},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    if (caso.viva && !viva) Sustituir<TAnteriorViva>();
    Mensajes().Limpiar();
    FijarPruebaRespuestaConfirmacion([&](TConexionBD*) {
      FijarPruebaRespuestaConfirmacion(nullptr);
      Dejar(caso.servidor, 1);
      return QStringLiteral("Error reading data from the connection");
    });
    const QStringList lineas = Grabar(QStringLiteral("A1")).split('\n');
    ASSERT_GE(lineas.size(), 3);
    EXPECT_EQ(lineas[0], kSinConexion);
    EXPECT_EQ(lineas[1].toStdString(), caso.estado.toStdString());
    EXPECT_EQ(Grabar(QStringLiteral("A2")).toStdString(), "");
    EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
    EXPECT_EQ(Conceptos(), caso.libros);
    for (int f : {7, 6}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
  }
}

// The connection made again at once while the server still lists the
// attachment that sent the commit: the entry, not on the server (nor any
// other at its number), is kept by the number of that attachment, read
// before the commit, and told as not written at the first look-up once
// that attachment is seen ended.
TEST_P(AsientoSinRespuesta, UnAsientoDesconocidoSeResuelveAlTerminarLaConexionQueLoEnvio) {
  Sustituir<TAnteriorViva>();
  FijarPruebaRespuestaConfirmacion([&](TConexionBD*) {
    FijarPruebaRespuestaConfirmacion(nullptr);
    Dejar(TServidor::Nada, 1);
    return QStringLiteral("Error reading data from the connection");
  });
  ASSERT_TRUE(Grabar(QStringLiteral("A1")).contains(QStringLiteral("No se sabe si el asiento")));
  EXPECT_TRUE(ComprobarAsientosSinRespuesta(true));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  static_cast<TAnteriorViva*>(viva.get())->Vista = true;
  EXPECT_TRUE(ComprobarAsientosSinRespuesta(true));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El asiento de fecha 01/06/2015, concepto \"A1\" e importe 100,00 no se ha "
                                       "grabado: vuelva a introducirlo|")});
  // Told once.
  Mensajes().Limpiar();
  EXPECT_EQ(Grabar(QStringLiteral("A2")).toStdString(), "");
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Conceptos(), QStringList{"1 A2"});
}

// The same entry saved again while its first send is unknown (its server
// still lists the attachment that sent it), the second send's answer lost
// too: the second is held, so that the entry is never told as not written
// while a send of it is written; once the first is settled the entry is
// told as not written, is not in the books, and typed again is written
// once.
TEST_P(AsientoSinRespuesta, ElMismoAsientoDesconocidoGrabadoOtraVezSeRetieneHastaSaberlo) {
  const QString descripcion = QStringLiteral("de fecha 01/06/2015, concepto \"A1\" e importe 100,00");
  Sustituir<TAnteriorViva>();
  const auto perder = [&](TServidor Servidor) {
    FijarPruebaRespuestaConfirmacion([this, Servidor](TConexionBD*) {
      FijarPruebaRespuestaConfirmacion(nullptr);
      Dejar(Servidor, 1);
      return QStringLiteral("Error reading data from the connection");
    });
  };
  perder(TServidor::Nada);
  ASSERT_TRUE(Grabar(QStringLiteral("A1")).contains(QStringLiteral("No se sabe si el asiento")));
  perder(TServidor::ComoSeEnvio);
  EXPECT_EQ(Grabar(QStringLiteral("A1")).toStdString(),
            QStringLiteral("El asiento %1 no se ha vuelto a grabar: todavía no se sabe si se grabó la vez anterior, y "
                           "se le dirá en cuanto se sepa; no lo vuelva a introducir antes")
                .arg(descripcion)
                .toStdString());
  FijarPruebaRespuestaConfirmacion(nullptr);
  QStringList avisos = Mensajes().Textos();
  static_cast<TAnteriorViva*>(viva.get())->Vista = true;
  Mensajes().Limpiar();
  EXPECT_EQ(Grabar(QStringLiteral("A2")).toStdString(), "");
  avisos += Mensajes().Textos();
  // Told once, not written, and not in the books.
  EXPECT_EQ(avisos, QStringList{QStringLiteral("El asiento %1 no se ha grabado: vuelva a introducirlo|").arg(descripcion)});
  EXPECT_EQ(Conceptos(), QStringList{"1 A2"});
  EXPECT_EQ(Grabar(QStringLiteral("A1")).toStdString(), "");
  EXPECT_EQ(Conceptos(), (QStringList{"1 A2", "2 A1"}));
}

// The connection lost as the attachment's number is read, before the
// commit: no commit is sent (the entry could never be settled), and the
// entry is told as not written.
TEST_P(AsientoSinRespuesta, SinElNumeroDeLaConexionNoSeEnviaLaGrabacion) {
  Sustituir<TSesionIlegible>();
  const QStringList lineas = Grabar(QStringLiteral("A1")).split('\n');
  ASSERT_GE(lineas.size(), 2);
  EXPECT_EQ(lineas[0], kSinConexion);
  EXPECT_EQ(lineas[1].toStdString(), "El asiento no se ha grabado: se ha deshecho toda la grabación");
  EXPECT_EQ(Conceptos(), QStringList());
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// A commit with no entry header noted (a save of other rows) whose answer
// is lost: it is told that the connection is gone, never that an entry
// was written.
TEST_P(AsientoSinRespuesta, UnaGrabacionSinAsientoNoSeDaPorGrabada) {
  bd->Conexion()->Ejecutar("CREATE TABLE OTRAS (ID INTEGER)");
  FijarPruebaRespuestaConfirmacion([&](TConexionBD*) {
    FijarPruebaRespuestaConfirmacion(nullptr);
    return QStringLiteral("Error reading data from the connection");
  });
  QString mensaje;
  try {
    TransaccionAsiento guarda(true);
    bd->Conexion()->Ejecutar("INSERT INTO OTRAS VALUES (1)");
    guarda.Confirmar();
  } catch (const ErrorBaseDatos& e) {
    mensaje = e.Mensaje();
  }
  EXPECT_TRUE(mensaje.startsWith(kSinConexion)) << mensaje.toStdString();
  EXPECT_FALSE(mensaje.contains(QStringLiteral("se ha grabado"))) << mensaje.toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientoSinRespuesta, ::testing::Values(mbFirebird),
                         [](const auto&) { return std::string("Firebird"); });

// ---- Workstations on the tests' own Firebird server ----

// Workstations, each a process posting on one series with the retry, on a
// company served by a server of the test's own; each says how every run of
// an entry ended ("grabado", "nograbado"; see the workstation program's
// --diario), and ends once the stop file exists.
class PuestosServidorPerdido : public Contabilizacion {
 protected:
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    servidor = std::make_unique<TServidorFirebirdPrueba>();
    if (!servidor->EnMarcha()) GTEST_SKIP() << "no Firebird server for the test: " << servidor->Error().toStdString();
    bd->BaseFirebird()->Close();
    ASSERT_EQ(TServidorFirebirdPrueba::SinEscrituraForzada(bd->FicheroFirebird()), QString());
    parar = carpeta.filePath(QStringLiteral("parar"));
  }
  void TearDown() override {
    QFile(parar).open(QIODevice::WriteOnly);
    for (auto& p : puestos)
      if (!p->waitForFinished(30000)) p->kill();
    puestos.clear();
    Contabilizacion::TearDown();
    servidor.reset();
  }
  // Starts Puestos workstations.
  void Arrancar(int Puestos) {
    for (int k = 0; k < Puestos; ++k) {
      auto p = std::make_unique<QProcess>();
      p->setProgram(QStringLiteral(PUESTO_ASIENTOS));
      p->setArguments({QStringLiteral("--seguir"), QStringLiteral("--diario"), QStringLiteral("--parar=") + parar,
                       QStringLiteral("firebird"), servidor->Direccion(bd->FicheroFirebird()), servidor->Usuario(),
                       QStringLiteral("1000000"), QStringLiteral("P%1-").arg(k)});
      p->start();
      ASSERT_TRUE(p->waitForStarted(30000));
      p->write((servidor->Clave() + QLatin1Char('\n')).toUtf8());
      p->waitForBytesWritten(30000);
      p->closeWriteChannel();
      puestos.push_back(std::move(p));
      salidas.emplace_back();
    }
  }
  // The lines workstation k has said so far.
  QStringList Lineas(int k) {
    salidas[k] += QString::fromUtf8(puestos[k]->readAllStandardOutput());
    return salidas[k].split('\n', Qt::SkipEmptyParts);
  }
  // What workstation k has said on its error output so far.
  QString Errores(int k) {
    errores.resize(puestos.size());
    errores[k] += QString::fromUtf8(puestos[k]->readAllStandardError());
    return errores[k];
  }
  int Contar(int k, const QString& Comienzo) {
    int n = 0;
    for (const QString& l : Lineas(k))
      if (l.startsWith(Comienzo)) ++n;
    return n;
  }
  // Waits (60 s at most) until every workstation has said Veces more lines
  // beginning with Comienzo than it had said at Desde; false, with the
  // laggards in Faltan, otherwise.
  bool EsperarTodos(const QString& Comienzo, const std::vector<int>& Desde, int Veces, QString& Faltan) {
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
      Faltan.clear();
      for (size_t k = 0; k < puestos.size(); ++k) {
        if (Contar(static_cast<int>(k), Comienzo) >= Desde[k] + Veces) continue;
        if (puestos[k]->state() == QProcess::NotRunning)
          Faltan += QStringLiteral("%1 ended (%2, %3): %4 after %5; ")
                        .arg(k)
                        .arg(puestos[k]->exitStatus())
                        .arg(puestos[k]->exitCode())
                        .arg(Errores(static_cast<int>(k)), Lineas(static_cast<int>(k)).mid(Lineas(static_cast<int>(k)).size() - 3).join(QLatin1String(" / ")));
        else
          Faltan += QStringLiteral("%1; ").arg(k);
      }
      if (Faltan.isEmpty()) return true;
      if (reloj.elapsed() > 60000) return false;
      // Each one's output is read while it is waited for.
      for (auto& p : puestos)
        if (p->state() != QProcess::NotRunning) p->waitForReadyRead(10);
    }
  }
  std::vector<int> Cuentas(const QString& Comienzo) {
    std::vector<int> r;
    for (size_t k = 0; k < puestos.size(); ++k) r.push_back(Contar(static_cast<int>(k), Comienzo));
    return r;
  }
  // Stops every workstation and checks the books through the server:
  // every run told as written is there once, none told as not written is,
  // nothing else is, and every entry balances.
  void ComprobarLibros() {
    QFile(parar).open(QIODevice::WriteOnly);
    QSet<QString> grabados, nograbados;
    for (size_t k = 0; k < puestos.size(); ++k) {
      ASSERT_TRUE(puestos[k]->waitForFinished(60000)) << "workstation " << k << " did not end";
      EXPECT_EQ(puestos[k]->exitCode(), 0) << k << ": " << Errores(static_cast<int>(k)).toStdString();
      for (const QString& l : Lineas(static_cast<int>(k))) {
        if (l.startsWith(QLatin1String("grabado "))) grabados.insert(l.mid(8).trimmed());
        if (l.startsWith(QLatin1String("nograbado "))) nograbados.insert(l.mid(10).trimmed());
      }
    }
    grabados.remove(QStringLiteral("1"));
    TIBDatabase* c = bd->BaseFirebird();
    c->setDatabaseName(servidor->Direccion(bd->FicheroFirebird()));
    c->setUsuario(servidor->Usuario());
    c->setClave(servidor->Clave());
    c->Open();
    QMap<QString, int> libros;
    for (const QVariantList& f : Filas(6, "DES", "COD")) ++libros[f[0].toString().trimmed()];
    for (const QString& g : grabados) EXPECT_EQ(libros.value(g), 1) << "told as written: " << g.toStdString();
    for (const QString& n : nograbados) EXPECT_EQ(libros.value(n), 0) << "told as not written: " << n.toStdString();
    for (auto it = libros.cbegin(); it != libros.cend(); ++it)
      EXPECT_TRUE(grabados.contains(it.key())) << "in the books, never told as written: " << it.key().toStdString();
    EXPECT_EQ(Cuenta(7), 2 * Cuenta(6));
    ComprobarCuadre();
  }
  std::unique_ptr<TServidorFirebirdPrueba> servidor;
  std::vector<std::unique_ptr<QProcess>> puestos;
  std::vector<QString> salidas, errores;
  QTemporaryDir carpeta;
  QString parar;
};

// The server killed while every workstation posts (several on one series,
// so that runs clash and are rolled back), left down until every one has
// been refused a few times, and started again: every workstation posts
// again, on its own connection, in every round. A workstation waiting to
// be told of an entry whose commit lost its answer counts each look-up the
// server does not answer as a refusal ("perdida consulta"), so the server
// is started again for it too.
TEST_P(PuestosServidorPerdido, TrasMatarElServidorVariasVecesTodosLosPuestosVuelvenAGrabar) {
  constexpr int kPuestos = 8;
  constexpr int kRondas = 5;
  Arrancar(kPuestos);
  QString faltan;
  ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), std::vector<int>(kPuestos, 0), 2, faltan)) << faltan.toStdString();
  for (int ronda = 1; ronda <= kRondas; ++ronda) {
    SCOPED_TRACE(ronda);
    const std::vector<int> perdidas = Cuentas(QStringLiteral("perdida"));
    servidor->Matar();
    ASSERT_TRUE(EsperarTodos(QStringLiteral("perdida"), perdidas, 3, faltan)) << "not refused: " << faltan.toStdString();
    ASSERT_TRUE(servidor->Reanudar()) << servidor->Error().toStdString();
    const std::vector<int> grabados = Cuentas(QStringLiteral("grabado "));
    ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), grabados, 3, faltan)) << "not posting again: " << faltan.toStdString();
  }
  ComprobarLibros();
}

// A workstation's attachment ended on the server, as an administrator
// would, while it posts (again until one ending has met a posting under
// way): the refusal says, in the program's words, that the entry was not
// written or settles it, and the workstation goes on posting.
TEST_P(PuestosServidorPerdido, UnaConexionTerminadaEnElServidorSeDiceYElPuestoSigue) {
  Arrancar(1);
  QString faltan;
  ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), {0}, 2, faltan)) << faltan.toStdString();
  const std::vector<int> perdidas = Cuentas(QStringLiteral("perdida"));
  TIBDatabase admin;
  admin.setDatabaseName(servidor->Direccion(bd->FicheroFirebird()));
  admin.setUsuario(servidor->Usuario());
  admin.setClave(servidor->Clave());
  admin.Open();
  for (int vez = 0; vez < 50 && Contar(0, QStringLiteral("perdida")) == perdidas[0]; ++vez) {
    // Ended while it posts: it has posted again since the last ending.
    ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), Cuentas(QStringLiteral("grabado ")), 1, faltan))
        << "not posting again: " << faltan.toStdString();
    admin.Ejecutar(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
  }
  admin.Close();
  ASSERT_GT(Contar(0, QStringLiteral("perdida")), perdidas[0]) << "no ending met a posting";
  ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), Cuentas(QStringLiteral("grabado ")), 3, faltan))
      << "not posting again: " << faltan.toStdString();
  ComprobarLibros();
}

// The attachments of every workstation ended on the server while they
// all post (several rounds): none is left waiting on the server for good,
// every one posts again on its own connection, and the books hold what
// each was told.
TEST_P(PuestosServidorPerdido, ConexionesTerminadasEnElServidorNoDejanParadoANingunPuesto) {
  constexpr int kPuestos = 8;
  Arrancar(kPuestos);
  QString faltan;
  ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), std::vector<int>(kPuestos, 0), 2, faltan)) << faltan.toStdString();
  for (int ronda = 1; ronda <= 3; ++ronda) {
    SCOPED_TRACE(ronda);
    {
      TIBDatabase admin;
      admin.setDatabaseName(servidor->Direccion(bd->FicheroFirebird()));
      admin.setUsuario(servidor->Usuario());
      admin.setClave(servidor->Clave());
      admin.Open();
      admin.Ejecutar(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
      admin.Close();
    }
    ASSERT_TRUE(EsperarTodos(QStringLiteral("grabado "), Cuentas(QStringLiteral("grabado ")), 3, faltan)) << "not posting again: " << faltan.toStdString();
  }
  ComprobarLibros();
}

INSTANTIATE_TEST_SUITE_P(Motores, PuestosServidorPerdido, ::testing::Values(mbFirebird),
                         [](const auto&) { return std::string("Firebird"); });

// A commit whose answer is lost, the server then out of reach, and the
// workstation closed before it is back, or its process killed: the entry,
// kept in the workstation's file from the moment the user was told, is
// settled when the company is next opened there with the server up (the
// attachment that sent it gone with its process), the user told whether it
// was written, with its number, or not, and the books agree; on closing,
// the user is told which entry will be told then.
class AsientoSinRespuestaTrasCerrar : public PuestosServidorPerdido {
 protected:
  void TearDown() override {
    AbrirAsientosSinRespuesta(QString());
    PuestosServidorPerdido::TearDown();
  }
  // Waits (30 s at most) until no workstation but this one is attached.
  bool SinOtrosPuestos() {
    const QDeadlineTimer plazo(30000);
    do {
      if (ConexionesAjenas(*bd->Conexion()) == 0) return true;
    } while (!plazo.hasExpired());
    return false;
  }
};

TEST_P(AsientoSinRespuestaTrasCerrar, SeResuelveAlAbrirDeNuevoLaEmpresaEnElPuesto) {
  struct TCaso {
    const char* nombre;
    bool grabado;  // the server has the entry
    bool matar;    // the workstation's process killed rather than closed
  } casos[] = {
      {"grabado, cerrado", true, false},
      {"no grabado, cerrado", false, false},
      {"grabado, proceso matado", true, true},
      {"no grabado, proceso matado", false, true},
  };
  const QString direccion = servidor->Direccion(bd->FicheroFirebird());
  TIBDatabase* c = bd->BaseFirebird();
  c->setDatabaseName(direccion);
  c->setUsuario(servidor->Usuario());
  c->setClave(servidor->Clave());
  c->Open();
  int k = 0;
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const QString marca = QStringLiteral("C%1-").arg(k++);
    const QString concepto = marca + QStringLiteral("1");
    const QString fichero = carpeta.filePath(marca + QStringLiteral("ASIENTOS.VZK"));
    const QString descripcion = QStringLiteral("de fecha 01/06/2015, concepto \"%1\" e importe 10,01").arg(concepto);
    QProcess p;
    p.setProgram(QStringLiteral(PUESTO_ASIENTOS));
    QStringList argumentos{QStringLiteral("--pendientes=") + fichero,
                           QStringLiteral("--sin-respuesta=") +
                               (caso.grabado ? QStringLiteral("grabado") : QStringLiteral("nograbado"))};
    if (!caso.matar) argumentos << QStringLiteral("--cerrar");
    argumentos << QStringLiteral("firebird") << direccion << servidor->Usuario() << QStringLiteral("1") << marca;
    p.setArguments(argumentos);
    p.start();
    ASSERT_TRUE(p.waitForStarted(30000));
    p.write((servidor->Clave() + QLatin1Char('\n')).toUtf8());
    p.waitForBytesWritten(30000);
    if (!caso.matar) p.closeWriteChannel();
    const QByteArray ultima = caso.matar ? "desconocido " : "cierre ";
    QByteArray salida;
    const QDeadlineTimer plazo(60000);
    while (!salida.contains(ultima) && !plazo.hasExpired() && p.state() == QProcess::Running) {
      p.waitForReadyRead(std::clamp<qint64>(plazo.remainingTime(), 1, 1000));
      salida += p.readAllStandardOutput();
    }
    if (caso.matar) {
      p.kill();
    }
    ASSERT_TRUE(p.waitForFinished(30000));
    salida += p.readAllStandardOutput();
    QString desconocido, cierre;
    for (const QString& l : QString::fromUtf8(salida).split('\n', Qt::SkipEmptyParts)) {
      if (l.startsWith(QLatin1String("desconocido "))) desconocido = l.mid(12).trimmed();
      if (l.startsWith(QLatin1String("cierre "))) cierre = l.mid(7).trimmed();
    }
    ASSERT_TRUE(desconocido.startsWith(
        QStringLiteral("%1 / No se sabe si el asiento %2 se ha grabado: se le dirá en cuanto vuelva la conexión; no lo "
                       "vuelva a introducir antes / ")
            .arg(QString::fromUtf8(kSinConexion), descripcion)))
        << salida.toStdString() << p.readAllStandardError().toStdString();
    if (!caso.matar) {
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
      EXPECT_EQ(cierre.toStdString(),
                QStringLiteral("No se sabe todavía si el asiento %1 se ha grabado: se le dirá la próxima vez que abra "
                               "la empresa en este puesto; no lo vuelva a introducir antes")
                    .arg(descripcion)
                    .toStdString());
    }
    EXPECT_TRUE(QFileInfo::exists(fichero));

    // The company opened again on the workstation, the server up.
    ASSERT_TRUE(SinOtrosPuestos());
    Mensajes().Limpiar();
    AbrirAsientosSinRespuesta(fichero);
    QString numero;
    for (const QVariantList& f : Filas(6, "COD,DES", "COD"))
      if (f[1].toString().trimmed() == concepto) numero = QStringLiteral("2015.TR.%1").arg(f[0].toInt());
    EXPECT_EQ(!numero.isEmpty(), caso.grabado);
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{(caso.grabado ? QStringLiteral("El asiento %1 se ha grabado con el Nº %2: no lo vuelva a "
                                                         "introducir")
                                              .arg(descripcion, numero)
                                        : QStringLiteral("El asiento %1 no se ha grabado: vuelva a introducirlo")
                                              .arg(descripcion)) +
                          QLatin1Char('|')});
    EXPECT_TRUE(AsientosSinRespuesta().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fichero));
    // Told once.
    Mensajes().Limpiar();
    AbrirAsientosSinRespuesta(fichero);
    EXPECT_TRUE(Mensajes().Textos().isEmpty());
  }
  EXPECT_EQ(Cuenta(7), 2 * Cuenta(6));
  ComprobarCuadre();
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientoSinRespuestaTrasCerrar, ::testing::Values(mbFirebird),
                         [](const auto&) { return std::string("Firebird"); });

}  // namespace
}  // namespace contabilizacion_prueba
