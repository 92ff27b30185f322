// A second workstation for the tests of several workstations: a process of
// its own that posts entries on a company, each one header and two lines
// under one posting guard, and says how it went by its exit code.
//
//   puesto_asientos [<options>] local <data folder> <entries> <tag> [<wait ms>]
//   puesto_asientos [<options>] firebird <database> <user> <entries> <tag> [<tries> [<number ms>]]
//
// <wait ms> is how long a posting waits for the other's turn; <tries> how
// many times an entry refused for a conflict with another workstation is
// posted again (1: never); <number ms> how long a new entry keeps trying
// the next numbers while the engine refuses them as taken. <database> is
// a file on the embedded engine or a server's connection string
// (127.0.0.1/<port>:<file>); the password is the first line of the
// standard input, so that it shows on no command line.
// Entry i is dated 1 June 2015, series "TR", concept <tag><i>, each posted
// whole by the program's posting of an entry. Options before the others:
// --fecha=<yyyymmdd> dates the entries on that day; --cuentas-nuevas posts
// entry i's first line on subaccount 572 number i and its second on
// 430000000, each created in the chart when missing (workstations given
// this option create the same subaccounts at once); --seguir goes on when
// the server goes away, as a user would: an entry refused for the lost
// connection is posted again, on the same connection (the company is not
// opened again), until the server is back (a few hundred tries, 20 ms
// apart); one told as written is not, and one whose fate is unknown is
// looked for by its concept once the server answers, and posted again only
// when missing (held while that send is unknown, it is posted again, as
// after a refusal). The standard output then says "perdidas <n>", the
// refusals met, and "aviso <text>" for each window shown. --tras-perdida=<n> (with
// --seguir) ends once n entries are posted after the first loss met, the
// entries being the most it posts (exit code 1 when it met none); the
// standard output then says "asientos <n>", the entries posted.
// --vuelta=<file> (with --seguir) measures the time a workstation goes on
// without its server from the moment the file appears (the test makes it
// once the server answers again): a run of refusals for the lost
// connection, or a look-up that cannot be read, gives up 60 s after the
// later of that moment and its own start (240 s at most while the file is
// missing), instead of after a count of tries.
// --diario (with --seguir) gives each run of an entry a concept of its own
// (<tag><i>, then <tag><i>/<run>), goes on after any refusal that says
// that the entry was not written (under "No hay conexión con la base de
// datos" or "El asiento no se ha grabado"), and for one whose fate is
// unknown asks the program to settle it once the server answers
// (ComprobarAsientosSinRespuesta), going by what it is told; it says
// "grabado <concept>" for each run told as written, "nograbado <concept>"
// for each told as not written, "perdida" for each refusal, and "perdida
// consulta" for each look-up of an unknown entry the server did not
// answer. A refusal that says neither ends it (exit code 1).
// --pendientes=<file> keeps the entries whose state is unknown in that
// file, as the program's opening of a company does on a workstation (the
// entries it holds settled first). --sin-respuesta=<grabado|nograbado>
// (firebird, with --pendientes) posts entry 1 alone, its commit's answer
// lost and the server then out of reach (the connection pointed where
// nothing is), the server keeping the entry or not: it says "desconocido "
// and the refusal's text on one line, then, with --cerrar, "cierre " and
// what the user is told on closing the company, and ends (exit code 0);
// without it, it waits for the end of its standard input (the test kills
// it).
// --parar=<file> ends it before the next entry once the file exists. Exit code 0 when every
// entry was written; 1 with the reason on the error output otherwise. The
// standard output says "grabado 1" once the first entry is written, and
// ends with "espera <ms>", the longest one entry took from its first run to
// its commit, and "intentos <n>", the most runs one entry took.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/Entorno.h"
#include "support/LineaAsiento.h"
#include "support/MensajesGuionados.h"

namespace {

RegistroDetalle Linea(const RegistroMaestro& m, int linea, const QString& cuenta, double debe, double haber) {
  RegistroDetalle d = LineaDeAsiento(m, linea, cuenta, debe, haber);
  d.Concepto = m.Concepto;
  return d;
}

// Entry Concepto of Fecha in series TR, Importe from Caja (named
// NombreCaja) to 430000000 "Clientes", posted whole under the guard; Crear
// makes the subaccounts that are missing.
void GrabarAsientoTR(int Fecha, const QString& Concepto, double Importe, const QString& Caja,
                     const QString& NombreCaja, bool Crear) {
  GrabarAsientoEntero(true, [&] {
    RegistroMaestro m;
    InicializarRegistroMaestro(m);
    m.Fecha = Fecha;
    m.Serie = QStringLiteral("TR");
    m.Concepto = Concepto;
    m.Importe = Importe;
    if (GrabarAsiento(true, m) != 0) throw ErrorBaseDatos(m.TextoIncidencias);
    RegistroDetalle debe = Linea(m, 1, Caja, m.Importe, 0);
    RegistroDetalle haber = Linea(m, 2, QStringLiteral("430000000"), 0, m.Importe);
    debe.CrearCuenta = haber.CrearCuenta = Crear;
    debe.NombreCuenta = NombreCaja;
    haber.NombreCuenta = QStringLiteral("Clientes");
    GrabarApunte(true, m, debe);
    GrabarApunte(true, m, haber);
  });
}

int Fallo(const QString& texto) {
  QTextStream(stderr) << texto << Qt::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication programa(argc, argv);
  QStringList args = programa.arguments().mid(1);
  int fecha = 20150601;
  bool cuentasNuevas = false;
  bool seguir = false;
  int trasPerdida = -1;
  QString ficheroVuelta;
  bool diario = false;
  QString parar;
  QString pendientes;
  QString sinRespuesta;
  bool cerrar = false;
  while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
    const QString opcion = args.takeFirst();
    if (opcion.startsWith(QLatin1String("--fecha=")))
      fecha = opcion.mid(8).toInt();
    else if (opcion == QLatin1String("--cuentas-nuevas"))
      cuentasNuevas = true;
    else if (opcion == QLatin1String("--seguir"))
      seguir = true;
    else if (opcion.startsWith(QLatin1String("--tras-perdida=")))
      trasPerdida = opcion.mid(15).toInt();
    else if (opcion.startsWith(QLatin1String("--vuelta=")))
      ficheroVuelta = opcion.mid(9);
    else if (opcion == QLatin1String("--diario"))
      diario = true;
    else if (opcion.startsWith(QLatin1String("--parar=")))
      parar = opcion.mid(8);
    else if (opcion.startsWith(QLatin1String("--pendientes=")))
      pendientes = opcion.mid(13);
    else if (opcion.startsWith(QLatin1String("--sin-respuesta=")))
      sinRespuesta = opcion.mid(16);
    else if (opcion == QLatin1String("--cerrar"))
      cerrar = true;
    else
      return Fallo(QStringLiteral("opción desconocida: ") + opcion);
  }
  const bool local = args.value(0) == QLatin1String("local");
  if (!(local ? args.size() == 4 || args.size() == 5
              : args.size() >= 5 && args.size() <= 7 && args.value(0) == QLatin1String("firebird")))
    return Fallo(QStringLiteral("uso: puesto_asientos local <carpeta> <asientos> <marca> | firebird <base> "
                                "<usuario> <asientos> <marca>"));
  const int asientos = args.value(local ? 2 : 3).toInt();
  const QString marca = args.value(local ? 3 : 4);
  PrepararEntornoPrueba();
  if (local && args.size() == 5) FijarEsperaTurnoAsiento(args.value(4).toInt());
  if (!local && args.size() >= 6) FijarIntentosAsiento(args.value(5).toInt());
  if (!local && args.size() == 7) FijarEsperaNumeroAsiento(args.value(6).toInt());

  TAplicacion a;
  a.Aplicacion = QStringLiteral("DUVURO");
  a.BDatos = QStringLiteral("EMP1");
  a.Moneda = MoEuros;
  a.RutaRaiz = QStringLiteral("/VZK");
  // The official names of the chart's levels: none, so that a level
  // created goes unnamed.
  a.CrearFichero900 = [&a](int n) {
    if (n != 907) return;
    auto* t = new TClientDataSet;
    t->AddFieldDef(QStringLiteral("TIP"), ftInteger);
    t->AddFieldDef(QStringLiteral("COD"), ftInteger);
    t->AddFieldDef(QStringLiteral("NOM"), ftString, 60);
    t->AddPrimaryIndex(QStringLiteral("TIP;COD"));
    t->CreateDataSet();
    a.Fichero900[n] = t;
  };
  std::unique_ptr<TIBDatabase> firebird;
  QString clave;
  try {
    if (local) {
      a.TipoBD = 11;
      a.BasedeDatos = new TDatabase(&a);
      a.BasedeDatos->setDatabaseName(QStringLiteral("EMP1"));
      a.BasedeDatos->setDirectory(args.value(1));
      a.BasedeDatos->Open();
    } else {
      firebird = std::make_unique<TIBDatabase>();
      firebird->setDatabaseName(args.value(1));
      firebird->setUsuario(args.value(2));
      clave = QTextStream(stdin).readLine();
      firebird->setClave(clave);
      firebird->Open();
      a.TipoBD = 12;
      a.BasedeDatosIB = firebird.get();
    }
  } catch (const EDatabaseError& e) {
    return Fallo(QStringLiteral("No se puede conectar: ") + e.Mensaje);
  }

  AbrirAsientosSinRespuesta(pendientes);
  for (const QString& t : Mensajes().Textos()) QTextStream(stdout) << "aviso " << t << Qt::endl;
  Mensajes().Limpiar();

  if (!sinRespuesta.isEmpty()) {
    if (!firebird || pendientes.isEmpty()) return Fallo(QStringLiteral("--sin-respuesta: firebird y --pendientes"));
    const QString concepto = marca + QStringLiteral("1");
    const QString base = args.value(1);
    FijarPruebaRespuestaConfirmacion([&](TConexionBD*) {
      FijarPruebaRespuestaConfirmacion(nullptr);
      if (sinRespuesta == QLatin1String("nograbado")) {
        // The commit undone on the server, as one that never came.
        TIBDatabase otra;
        otra.setDatabaseName(base);
        otra.setUsuario(args.value(2));
        otra.setClave(clave);
        otra.Open();
        otra.Ejecutar(QStringLiteral("DELETE FROM \"EMP1007\" WHERE COD IN (SELECT COD FROM \"EMP1006\" WHERE DES = ?)"),
                      {concepto});
        otra.Ejecutar(QStringLiteral("DELETE FROM \"EMP1006\" WHERE DES = ?"), {concepto});
        otra.Close();
      }
      firebird->setDatabaseName(base + QStringLiteral(".fuera"));
      return QStringLiteral("Error reading data from the connection");
    });
    QString rechazo;
    try {
      GrabarAsientoTR(fecha, concepto, 10.01, QStringLiteral("570000000"), QStringLiteral("Caja"), false);
    } catch (const ErrorPrograma& e) {
      rechazo = e.Mensaje();
    }
    FijarPruebaRespuestaConfirmacion(nullptr);
    QTextStream(stdout) << "desconocido " << QString(rechazo).replace(QLatin1Char('\n'), QLatin1String(" / "))
                        << Qt::endl;
    if (!cerrar) {
      QTextStream(stdin).readLine();
      return 0;
    }
    QTextStream(stdout) << "cierre " << QString(AvisoAsientosSinRespuesta()).replace(QLatin1Char('\n'), QLatin1String(" / "))
                        << Qt::endl;
    firebird->Close();
    return 0;
  }

  int intentos = 0;
  qint64 espera = 0;
  int perdidas = 0;
  // Whether entry Concepto is in the company; false while it cannot be read.
  const auto Existe = [&](const QString& Concepto, bool& Leido) {
    Leido = false;
    try {
      TConexionBD* c = firebird ? static_cast<TConexionBD*>(firebird.get()) : a.BasedeDatos->Conexion();
      const bool hay =
          c->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"EMP1006\" WHERE DES = ?"), {Concepto}).Filas.value(0).value(0).toInt() > 0;
      Leido = true;
      return hay;
    } catch (const EDatabaseError&) {
      return false;
    }
  };
  constexpr int kVeces = 1500;
  // Whether a run of tries without the server (its Vez-th try, begun at
  // Inicio on reloj0) gives up: after kVeces tries, or with --vuelta by the
  // time since the server answered again.
  QElapsedTimer reloj0;
  reloj0.start();
  qint64 vuelta = -1;
  const auto Agotado = [&](int Vez, qint64 Inicio) {
    if (ficheroVuelta.isEmpty()) return Vez >= kVeces;
    const qint64 ahora = reloj0.elapsed();
    if (vuelta < 0 && QFileInfo::exists(ficheroVuelta)) vuelta = ahora;
    return vuelta < 0 ? ahora - Inicio > 240000 : ahora - std::max(vuelta, Inicio) > 60000;
  };
  int posteriores = 0;
  int posteados = 0;
  for (int i = 1; i <= asientos; ++i) {
    if (trasPerdida >= 0 && perdidas > 0 && posteriores >= trasPerdida) break;
    if (!parar.isEmpty() && QFile::exists(parar)) break;
    QElapsedTimer reloj;
    reloj.start();
    const QString base = marca + QString::number(i);
    QString concepto = base;
    const QString caja = cuentasNuevas ? QStringLiteral("572%1").arg(i, 6, 10, QLatin1Char('0')) : QStringLiteral("570000000");
    qint64 inicioRacha = -1;
    for (int vez = 1;; ++vez) {
      if (diario && vez > 1) concepto = base + QLatin1Char('/') + QString::number(vez);
      QString rechazo;
      try {
        GrabarAsientoTR(fecha, concepto, 10.0 + i / 100.0, caja, QStringLiteral("Caja ") + QString::number(i),
                        cuentasNuevas);
        intentos = std::max(intentos, IntentosUltimoAsiento());
        espera = std::max(espera, reloj.elapsed());
        if (i == 1) QTextStream(stdout) << "grabado 1" << Qt::endl;
      } catch (const EDatabaseError& e) {
        rechazo = e.Mensaje;
      } catch (const std::exception& e) {
        const auto* p = dynamic_cast<const ErrorPrograma*>(&e);
        rechazo = p ? p->Mensaje() : QString::fromUtf8(e.what());
      }
      if (seguir) {
        for (const QString& t : Mensajes().Textos()) QTextStream(stdout) << "aviso " << t << Qt::endl;
        Mensajes().Limpiar();
      }
      if (diario) {
        const auto decir = [](const char* Palabra, const QString& Concepto) {
          QTextStream(stdout) << Palabra << ' ' << Concepto << Qt::endl;
        };
        if (rechazo.isEmpty()) {
          decir("grabado", concepto);
          break;
        }
        QTextStream(stdout) << "perdida" << Qt::endl;
        ++perdidas;
        const bool encabezado = rechazo.startsWith(QStringLiteral("No hay conexión con la base de datos")) ||
                                rechazo.startsWith(QStringLiteral("El asiento no se ha grabado"));
        if (encabezado && rechazo.contains(QStringLiteral("El asiento no se ha grabado"))) {
          decir("nograbado", concepto);
        } else if (encabezado && rechazo.contains(QStringLiteral("No se sabe si el asiento"))) {
          // Settled by the program once the server answers, and told.
          QString dicho;
          for (int k = 0; dicho.isEmpty() && k < kVeces; ++k) {
            if (!ComprobarAsientosSinRespuesta(true)) {
              // Not answered: told as a refusal, so that a test waiting for
              // every workstation to meet the loss does not wait on this one.
              QTextStream(stdout) << "perdida consulta" << Qt::endl;
              QThread::msleep(20);
              continue;
            }
            for (const QString& t : Mensajes().Textos()) {
              QTextStream(stdout) << "aviso " << t << Qt::endl;
              if (t.contains(QStringLiteral("concepto \"") + concepto + QLatin1Char('"'))) dicho = t;
            }
            Mensajes().Limpiar();
            if (dicho.isEmpty()) QThread::msleep(20);
          }
          if (dicho.contains(QStringLiteral(" se ha grabado con el Nº "))) {
            decir("grabado", concepto);
            break;
          }
          if (!dicho.contains(QStringLiteral(" no se ha grabado"))) return Fallo(concepto + QStringLiteral(": no se sabe"));
          decir("nograbado", concepto);
        } else {
          return Fallo(concepto + QStringLiteral(": ") + rechazo);
        }
        if (vez >= kVeces) return Fallo(concepto + QStringLiteral(": ") + rechazo);
        QThread::msleep(20);
        continue;
      }
      if (rechazo.isEmpty()) break;
      if (inicioRacha < 0) inicioRacha = reloj0.elapsed();
      // An entry held while its last send is unknown is posted again, as
      // one refused for the lost connection, once that send is settled.
      const bool retenido = rechazo.contains(QStringLiteral("todavía no se sabe si se grabó la vez anterior"));
      if (!seguir || !(retenido || rechazo.startsWith(QStringLiteral("No hay conexión con la base de datos"))) ||
          Agotado(vez, inicioRacha))
        return Fallo(concepto + QStringLiteral(": ") + rechazo);
      ++perdidas;
      QThread::msleep(20);
      if (rechazo.contains(QStringLiteral("No se sabe si el asiento"))) {
        bool leido = false;
        bool hay = false;
        const qint64 inicio = reloj0.elapsed();
        for (int k = 0; !leido && !Agotado(k, inicio); ++k) {
          hay = Existe(concepto, leido);
          if (!leido) QThread::msleep(20);
        }
        if (!leido) return Fallo(concepto + QStringLiteral(": no se puede comprobar"));
        if (hay) break;
      }
    }
    ++posteados;
    if (perdidas > 0) ++posteriores;
  }
  if (seguir) QTextStream(stdout) << "perdidas " << perdidas << Qt::endl;
  if (trasPerdida >= 0) {
    QTextStream(stdout) << "asientos " << posteados << Qt::endl;
    if (perdidas == 0) return Fallo(QStringLiteral("no se perdió la conexión"));
  }
  QTextStream(stdout) << "espera " << espera << "\nintentos " << intentos << Qt::endl;
  if (!Mensajes().Textos().isEmpty()) return Fallo(Mensajes().Textos().join(QLatin1Char('\n')));
  return 0;
}
