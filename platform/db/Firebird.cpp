/*
 * Creates Firebird databases by calling the client library directly, with its functions looked up
 * at run time so the program can start where the library is absent. Creation first prepares the
 * lock folder, then loads the library, runs the CREATE DATABASE statement and detaches at once. A
 * guard object spans the attachment to restore the process's signal handling afterwards.
 */
#include "platform/db/Firebird.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <ibase.h>
#include <unistd.h>

#include "platform/db/ConjuntoDatos.h"

namespace {
// Doubles inner apostrophes so the text stays one literal: it's becomes 'it''s'.
QString Literal(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

using FnEjecutar = ISC_STATUS (*)(ISC_STATUS*, isc_db_handle*, isc_tr_handle*, unsigned short,
                                  const ISC_SCHAR*, unsigned short, const XSQLDA*);
using FnDesconectar = ISC_STATUS (*)(ISC_STATUS*, isc_db_handle*);
using FnInterpretar = ISC_LONG (*)(ISC_SCHAR*, unsigned int, const ISC_STATUS**);

struct TClienteFirebird {
  QLibrary biblioteca{QStringLiteral("fbclient"), 2};
  FnEjecutar ejecutar = nullptr;
  FnDesconectar desconectar = nullptr;
  FnInterpretar interpretar = nullptr;
  bool Cargar() {
    if (ejecutar) return true;
    if (!biblioteca.load()) return false;
    ejecutar = reinterpret_cast<FnEjecutar>(biblioteca.resolve("isc_dsql_execute_immediate"));
    desconectar = reinterpret_cast<FnDesconectar>(biblioteca.resolve("isc_detach_database"));
    interpretar = reinterpret_cast<FnInterpretar>(biblioteca.resolve("fb_interpret"));
    return ejecutar && desconectar && interpretar;
  }
};

TClienteFirebird& Cliente() {
  static TClienteFirebird cliente;
  return cliente;
}

// Each fb_interpret call writes one message and advances p along the status vector, returning 0 at
// its end. The library must already be loaded.
QString TextoEstado(const ISC_STATUS* estado) {
  QStringList lineas;
  char buffer[1024];
  const ISC_STATUS* p = estado;
  while (Cliente().interpretar(buffer, sizeof buffer, &p) > 0) lineas.append(QString::fromUtf8(buffer));
  return lineas.join(QLatin1Char('\n'));
}
constexpr int kSenalesTerminacion[2] = {SIGINT, SIGTERM};

bool MismaAccion(const struct sigaction& a, const struct sigaction& b) {
  // SA_SIGINFO tells which of the two handler members is in use, and they may share storage, so
  // the flag is compared before either is read.
  if ((a.sa_flags & SA_SIGINFO) != (b.sa_flags & SA_SIGINFO)) return false;
  return (a.sa_flags & SA_SIGINFO) ? a.sa_sigaction == b.sa_sigaction : a.sa_handler == b.sa_handler;
}
}  // namespace

TSenalesTerminacion::TSenalesTerminacion() {
  // With a null new action, sigaction only reads the current one.
  for (int i = 0; i < 2; ++i) sigaction(kSenalesTerminacion[i], nullptr, &previas[i]);
}

TSenalesTerminacion::~TSenalesTerminacion() {
  for (int i = 0; i < 2; ++i) {
    struct sigaction ahora {};
    sigaction(kSenalesTerminacion[i], nullptr, &ahora);
    // Writes back only a handling that has changed since construction.
    if (!MismaAccion(ahora, previas[i])) sigaction(kSenalesTerminacion[i], &previas[i], nullptr);
  }
}

void PrepararFirebirdEmbebido() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) return;
  const QString carpeta = QDir::tempPath() + QStringLiteral("/duvuro-firebird-%1").arg(getuid());
  QDir().mkpath(carpeta);
  // Set on every first run, so a folder that already existed is also limited to its owner.
  QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("FIREBIRD_LOCK", QFile::encodeName(carpeta));
}

QString SentenciaCrearBaseDatosFirebird(const QString& baseDatos, const QString& usuario,
                                        const QString& clave) {
  // Both literals go in through a single arg call, so a "%2" inside the path is not taken for a
  // placeholder.
  QString sql = QStringLiteral("CREATE DATABASE %1 USER %2").arg(Literal(baseDatos), Literal(usuario));
  if (!clave.isEmpty()) sql += QStringLiteral(" PASSWORD ") + Literal(clave);
  sql += QStringLiteral(" PAGE_SIZE 4096 DEFAULT CHARACTER SET UTF8");
  return sql;
}

void CrearBaseDatosFirebird(const QString& baseDatos, const QString& usuario, const QString& clave) {
  PrepararFirebirdEmbebido();
  TClienteFirebird& c = Cliente();
  if (!c.Cargar()) throw EDatabaseError(QStringLiteral("The Firebird client library is not available"));
  ISC_STATUS_ARRAY estado{};
  isc_db_handle bd = 0;
  isc_tr_handle tr = 0;
  const QByteArray sql = SentenciaCrearBaseDatosFirebird(baseDatos, usuario, clave).toUtf8();
  // Made before the engine attaches and destroyed after the detach, or while the exception leaves,
  // so both outcomes restore the signals.
  const TSenalesTerminacion senales;
  // Creating a database needs no transaction, so tr stays 0; the length 0 means the text ends at
  // its null. On success bd holds an open attachment, which has to be detached.
  if (c.ejecutar(estado, &bd, &tr, 0, sql.constData(), SQL_DIALECT_V6, nullptr))
    throw EDatabaseError(TextoEstado(estado));
  c.desconectar(estado, &bd);
}
