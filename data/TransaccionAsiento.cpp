#include "data/TransaccionAsiento.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <chrono>
#include <thread>
#include <QSqlDatabase>
#include <QSqlError>
#include <exception>
#include <typeinfo>

#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

namespace {

// Said when an entry is refused: nothing of it stays written.
constexpr char kAsientoNoGrabado[] = "El asiento no se ha grabado: se ha deshecho toda la grabación";
// Said of an entry whose commit lost its answer, found written once the
// connection is made again (the entry's year, series and number in %1).
constexpr char kAsientoGrabado[] = "El asiento Nº %1 se ha grabado: no lo vuelva a introducir";
// An entry whose state cannot be known yet is told by what the user typed
// (its date, concept and amount in %1), never by a number that another
// entry may take; once the connection is back it is looked up and the
// user told whether it was written (with its number in %2) or not.
constexpr char kAsientoDesconocido[] =
    "No se sabe si el asiento %1 se ha grabado: se le dirá en cuanto vuelva la conexión; no lo vuelva a "
    "introducir antes";
constexpr char kAsientoResueltoGrabado[] = "El asiento %1 se ha grabado con el Nº %2: no lo vuelva a introducir";
constexpr char kAsientoResueltoNoGrabado[] = "El asiento %1 no se ha grabado: vuelva a introducirlo";
// The same entry sent again once it was found written (a save pressed
// again on the form that still holds it): not written twice.
constexpr char kAsientoYaGrabado[] = "El asiento %1 ya se ha grabado con el Nº %2: no se ha vuelto a grabar";
// The same entry sent again while its last send is still unknown: held,
// so that each entry has one answer (two sends in flight could be told
// one not written and the other written).
constexpr char kAsientoRetenido[] =
    "El asiento %1 no se ha vuelto a grabar: todavía no se sabe si se grabó la vez anterior, y se le dirá en cuanto "
    "se sepa; no lo vuelva a introducir antes";
// Said on closing the company of the entries still unknown.
constexpr char kAsientoPendienteAlCerrar[] =
    "No se sabe todavía si el asiento %1 se ha grabado: se le dirá la próxima vez que abra la empresa en este "
    "puesto; no lo vuelva a introducir antes";
constexpr char kAsientosPendientesAlCerrar[] =
    "No se sabe todavía si se han grabado estos asientos: se le dirá la próxima vez que abra la empresa en este "
    "puesto; no los vuelva a introducir antes";

// The text of an entry refused: kAsientoNoGrabado, the reason beneath.
QString NoGrabado(const QString& Motivo) {
  const QString texto = QString::fromUtf8(kAsientoNoGrabado);
  const QString motivo = Motivo.trimmed();
  if (motivo.startsWith(texto)) return motivo;
  return motivo.isEmpty() ? texto : texto + QLatin1Char('\n') + motivo;
}

struct TEstadoTransaccion {
  int Profundidad = 0;
  bool Fallida = false;
  qint64 Numero = 0;  // this transaction among all of the process
  // Writes on other databases waiting for the commit, in order.
  QList<std::function<void()>> Pendientes;
  // File steps waiting for the commit, in order.
  QList<TPasoFichero> Ficheros;
  // The first entry whose header the transaction wrote: its file and key.
  int FicheroAsiento = 0;
  QVariantList ClaveAsiento;
};

QHash<QString, TEstadoTransaccion>& Estados() {
  static QHash<QString, TEstadoTransaccion> estados;
  return estados;
}

// The connection that holds file Fichero.
TConexionBD* ConexionFichero(int Fichero) {
  TAccesoFichero acceso;
  if (!AccesoFichero(Fichero, acceso)) return nullptr;
  if (acceso.Conexion) return acceso.Conexion;
  if (acceso.Via == TMotorFichero::Local && acceso.Tabla) {
    try {
      return acceso.Tabla->Conexion();
    } catch (const EDatabaseError&) {
      return nullptr;
    }
  }
  return nullptr;
}

// Every step run, in order; then the failures told, each once.
void HacerPasosFichero(const QList<TPasoFichero>& Pasos) {
  QStringList avisos;
  for (const TPasoFichero& paso : Pasos) {
    bool hecho = false;
    try {
      hecho = paso.Hacer && paso.Hacer();
    } catch (...) {
      hecho = false;
    }
    if (!hecho && !paso.Aviso.isEmpty()) avisos << paso.Aviso;
  }
  for (const QString& aviso : std::as_const(avisos)) MensajeAviso(aviso);
}

// The connection that holds file Fichero while a guard holds a transaction
// on it; nullptr otherwise (outside every guard the file is not even
// looked up).
TEstadoTransaccion* EstadoAbierto(int Fichero) {
  if (Estados().isEmpty()) return nullptr;
  TConexionBD* c = nullptr;
  try {
    c = ConexionFichero(Fichero);
  } catch (const std::exception&) {
    c = nullptr;
  }
  if (!c) return nullptr;
  auto it = Estados().find(c->NombreConexion());
  return it != Estados().end() && it->Profundidad > 0 ? &*it : nullptr;
}

// The connection that holds the entry headers of the ledger.
TConexionBD* ConexionLibro(bool Actual) { return ConexionFichero(Actual ? 6 : 8006); }

// Two workstations posting on one local company take the write lock in
// turn. The lock is asked for again and again after a short random pause
// (never given up before the engine's time limit for the user), rather
// than through the engine's own wait, which lets a process that posts
// without pause keep it. A connection that has seen another workstation
// write leaves the next turn to it after its own commit.
struct TTurnoLocal {
  qint64 Version = -1;      // the database's change count last seen
  bool OtroEscribe = false; // another workstation wrote, or held the lock
};

QHash<QString, TTurnoLocal>& Turnos() {
  static QHash<QString, TTurnoLocal> turnos;
  return turnos;
}

int& EsperaTurno() {
  static int espera = EsperaBloqueoLocal;
  return espera;
}

bool Ocupada(const EDatabaseError& e) {
  return e.Mensaje.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
         e.Mensaje.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}

void Pausa(int MinimoUs, int MaximoUs) {
  std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(MinimoUs, MaximoUs)));
}

qint64 VersionDatos(TConexionBD* c) {
  try {
    return c->Ejecutar(QStringLiteral("PRAGMA data_version")).Filas.value(0).value(0).toLongLong();
  } catch (const EDatabaseError&) {
    return -1;
  }
}

void ComenzarLocal(TConexionBD* c) {
  QElapsedTimer reloj;
  reloj.start();
  bool espero = false;
  c->FijarEsperaBloqueo(0);
  auto restaurar = [c] {
    try {
      c->FijarEsperaBloqueo(EsperaBloqueoLocal);
    } catch (const EDatabaseError&) {
    }
  };
  for (;;) {
    try {
      c->Ejecutar(QStringLiteral("BEGIN IMMEDIATE"));
      break;
    } catch (const EDatabaseError& e) {
      if (!Ocupada(e) || reloj.elapsed() >= EsperaTurno()) {
        restaurar();
        throw;
      }
      espero = true;
      Pausa(200, 1500);
    }
  }
  // The rest of the transaction (the commit waits for readers) keeps the
  // engine's wait.
  restaurar();
  TTurnoLocal& t = Turnos()[c->NombreConexion()];
  const qint64 version = VersionDatos(c);
  t.OtroEscribe = espero || (t.Version >= 0 && version != t.Version);
  t.Version = version;
}

// After a commit on the local engine, while another workstation is
// posting: its turn. The next posting waits (a short while at most) until
// the other one has committed.
void CederTurno(TConexionBD* c) {
  if (!Turnos().value(c->NombreConexion()).OtroEscribe) return;
  const qint64 mia = VersionDatos(c);
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 20) {
    Pausa(200, 800);
    if (VersionDatos(c) != mia) break;
  }
}

// On a server engine a connection found gone when the transaction begins
// (the server went and came back while the workstation was idle) is made
// again once, and the transaction begun on it.
void Comenzar(TConexionBD* c) {
  if (c->Motor() == mbLocal) {
    ComenzarLocal(c);
    return;
  }
  for (int vez = 0;; ++vez) {
    QSqlError error;
    {
      // No handle of the connection stays while it is made again.
      QSqlDatabase db = QSqlDatabase::database(c->NombreConexion(), false);
      if (db.transaction()) break;
      error = db.lastError();
    }
    c->AnotarError(error.text());
    if (vez > 0 || !c->Perdida()) throw ErrorBaseDatos(TextoErrorBD(error));
    c->Recuperar();
    if (!c->Connected()) throw ErrorBaseDatos(TextoSinConexionBD(c->MotivoCierre()));
  }
  c->FijarTransaccion(true);
}

// The entry a transaction wrote: its header's file and key.
struct TAsientoAnotado {
  int Fichero = 0;
  QVariantList Clave;
};

// The entry's header row as the connection reads it now (none when its
// file cannot be reached).
TResultadoSQL LecturaAsiento(TConexionBD* c, const TAsientoAnotado& a) {
  TAccesoFichero acceso;
  if (!AccesoFichero(a.Fichero, acceso)) return {};
  return c->Ejecutar(QStringLiteral("SELECT * FROM %1 WHERE EJE = ? AND SER = ? AND COD = ?").arg(acceso.NombreSQL()),
                     a.Clave);
}

QList<QVariantList> FilaAsiento(TConexionBD* c, const TAsientoAnotado& a) { return LecturaAsiento(c, a).Filas; }

// "de fecha 01/06/2015, concepto "Cobro" e importe 121,00": the entry as
// its header was sent (its date, concept and debit total).
QString DescripcionAsiento(const TResultadoSQL& Cabecera) {
  const QVariantList fila = Cabecera.Filas.value(0);
  const auto valor = [&](const char* Columna) {
    for (int i = 0; i < Cabecera.Columnas.size(); ++i)
      if (Cabecera.Columnas.at(i).compare(QLatin1String(Columna), Qt::CaseInsensitive) == 0) return fila.value(i);
    return QVariant();
  };
  return QStringLiteral("de fecha %1, concepto \"%2\" e importe %3")
      .arg(FechaATexto(valor("FEC").toDouble()), valor("DES").toString().trimmed(),
           FormatearNumeroDecimales(2, valor("DEB").toDouble()));
}

// "2015.TR.75": the entry's year, series and number.
QString NumeroAsiento(const TAsientoAnotado& a) {
  QStringList partes;
  for (const QVariant& v : a.Clave) partes << v.toString().trimmed();
  return partes.join(QLatin1Char('.'));
}

enum class TEstadoAsiento { Grabado, NoGrabado, Desconocido };

// The header as it was read, in a short text that a later session can
// compare: each value's type and its full text, hashed.
QByteArray FirmaAsiento(const QList<QVariantList>& Filas) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  for (const QVariantList& fila : Filas) {
    h.addData(QByteArrayView("\n"));
    for (const QVariant& v : fila) {
      QByteArray t = "~";
      if (!v.isNull()) {
        const int tipo = v.typeId();
        t = QByteArray::number(tipo) + ':' +
            (tipo == QMetaType::Double || tipo == QMetaType::Float ? QByteArray::number(v.toDouble(), 'g', 17)
             : tipo == QMetaType::QByteArray                       ? v.toByteArray().toHex()
                                                                   : v.toString().toUtf8());
      }
      h.addData(t.toPercentEncoding());
      h.addData(QByteArrayView(";"));
    }
  }
  return h.result().toHex();
}

// Whether an entry whose commit lost its answer was written, on the
// connection made again, however many times, or in a later session: its
// header as it was sent (Firma), found, is the commit done; another header
// at its number is another entry's, and the commit not done; none there,
// once the attachment that sent it (Sesion, its server number) is known
// ended (no commit of it can come later), is the commit not done; anything
// else cannot be known.
TEstadoAsiento EstadoAsiento(TConexionBD* c, const TAsientoAnotado& a, const QByteArray& Firma,
                             const QVariant& Sesion) {
  try {
    const bool terminada = c->SesionTerminada(Sesion);
    const QList<QVariantList> ahora = FilaAsiento(c, a);
    if (!ahora.isEmpty() && FirmaAsiento(ahora) == Firma) return TEstadoAsiento::Grabado;
    if (!ahora.isEmpty()) return TEstadoAsiento::NoGrabado;
    return terminada ? TEstadoAsiento::NoGrabado : TEstadoAsiento::Desconocido;
  } catch (const std::exception&) {
    return TEstadoAsiento::Desconocido;
  }
}

// An entry whose commit lost its answer and whose state could not be
// known then: looked up again once its connection is back.
struct TAsientoPendiente {
  QPointer<TConexionBD> Conexion;
  TAsientoAnotado Asiento;
  QByteArray Firma;
  QString Descripcion;
  // The server's number of the attachment that sent it.
  QVariant Sesion;
};

QList<TAsientoPendiente>& Pendientes() {
  static QList<TAsientoPendiente> pendientes;
  return pendientes;
}

// The file of this workstation where the unknown entries of the company
// open are kept; empty: they are kept only while the program runs.
QString& FicheroPendientes() {
  static QString fichero;
  return fichero;
}

// The lines of that file that are not entries this program reads: written
// back as they were.
QStringList& LineasAjenas() {
  static QStringList lineas;
  return lineas;
}

// One line per entry: "ASIENTO=" and, each percent-encoded and followed by
// ";", its header's file, the attachment's number, the header's firma,
// the description and the key's values.
constexpr char kClavePendiente[] = "ASIENTO";

QString LineaPendiente(const TAsientoPendiente& p) {
  QStringList partes{QString::number(p.Asiento.Fichero), p.Sesion.isValid() ? p.Sesion.toString() : QString(),
                     QString::fromLatin1(p.Firma), p.Descripcion};
  for (const QVariant& v : p.Asiento.Clave) partes << v.toString();
  QString linea = QString::fromLatin1(kClavePendiente) + QLatin1Char('=');
  for (const QString& parte : std::as_const(partes))
    linea += QString::fromLatin1(QUrl::toPercentEncoding(parte)) + QLatin1Char(';');
  return linea;
}

bool LeerLineaPendiente(const QString& Linea, TAsientoPendiente& p) {
  if (ClaveLinea(Linea) != QLatin1String(kClavePendiente)) return false;
  QStringList partes = ValorLinea(Linea).split(QLatin1Char(';'));
  if (partes.size() < 5 || !partes.last().isEmpty()) return false;
  partes.removeLast();
  for (QString& parte : partes) parte = QUrl::fromPercentEncoding(parte.toLatin1());
  bool numero = false;
  p.Asiento.Fichero = partes.at(0).toInt(&numero);
  if (!numero || p.Asiento.Fichero == 0) return false;
  // The attachment's number as the server gives it (a whole number).
  if (!partes.at(1).isEmpty()) {
    const qlonglong sesion = partes.at(1).toLongLong(&numero);
    if (!numero) return false;
    p.Sesion = sesion;
  }
  p.Firma = partes.at(2).toLatin1();
  p.Descripcion = partes.at(3);
  for (int i = 4; i < partes.size(); ++i) p.Asiento.Clave << partes.at(i);
  return true;
}

// Rewrites the file with the entries still unknown (removed when none
// is); the reason when it cannot be written, empty otherwise.
QString GuardarPendientes() {
  const QString fichero = FicheroPendientes();
  if (fichero.isEmpty()) return {};
  QStringList lineas = LineasAjenas();
  for (const TAsientoPendiente& p : std::as_const(Pendientes())) lineas << LineaPendiente(p);
  try {
    if (lineas.isEmpty()) {
      if (QFile::exists(fichero) && !QFile::remove(fichero)) return TextoFalloGrabacion(fichero);
      return {};
    }
    EscribirLineasFichero(fichero, lineas, false);
  } catch (const ErrorPrograma& e) {
    return e.Mensaje();
  }
  return {};
}

// An entry found written once its connection was back, by its
// description, until the next commit done on that connection: the same
// entry sent again meanwhile is refused, not written twice.
struct TAsientoResuelto {
  QPointer<TConexionBD> Conexion;
  QString Descripcion;
  QString Numero;
};

QList<TAsientoResuelto>& Resueltos() {
  static QList<TAsientoResuelto> resueltos;
  return resueltos;
}

// The number of the entry described so, found written on Conexion since
// its last commit; empty when there is none.
QString NumeroYaGrabado(const TConexionBD* Conexion, const QString& Descripcion) {
  for (const TAsientoResuelto& r : std::as_const(Resueltos()))
    if (r.Conexion == Conexion && r.Descripcion == Descripcion) return r.Numero;
  return {};
}

void OlvidarResueltos(const TConexionBD* Conexion) {
  Resueltos().removeIf([&](const TAsientoResuelto& r) { return !r.Conexion || r.Conexion == Conexion; });
}

// The connection that holds a header's file now; none while it cannot be
// opened (the entry waits for it).
TConexionBD* ConexionAsiento(int Fichero) {
  try {
    return ConexionFichero(Fichero);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The entries of Conexion whose state is still unknown, looked up on it
// (open, with no transaction of a guard): the user is told of each one
// settled, written with its number or not written; the others wait.
// Entries read from the file before their connection could be named take
// the connection that holds their header's file now.
void ResolverPendientes(TConexionBD* Conexion) {
  if (Pendientes().isEmpty() || !Conexion->Connected()) return;
  QStringList avisos;
  bool resuelto = false;
  for (auto it = Pendientes().begin(); it != Pendientes().end();) {
    if (!it->Conexion && !FicheroPendientes().isEmpty()) it->Conexion = ConexionAsiento(it->Asiento.Fichero);
    if (!it->Conexion) {
      // Without a file it went with its connection; with one, it waits
      // there for the connection that holds it.
      if (FicheroPendientes().isEmpty())
        it = Pendientes().erase(it);
      else
        ++it;
      continue;
    }
    if (it->Conexion != Conexion) {
      ++it;
      continue;
    }
    const TEstadoAsiento estado = EstadoAsiento(Conexion, it->Asiento, it->Firma, it->Sesion);
    if (estado == TEstadoAsiento::Desconocido) {
      ++it;
      continue;
    }
    if (estado == TEstadoAsiento::Grabado) Resueltos().append({Conexion, it->Descripcion, NumeroAsiento(it->Asiento)});
    avisos << (estado == TEstadoAsiento::Grabado
                   ? QString::fromUtf8(kAsientoResueltoGrabado).arg(it->Descripcion, NumeroAsiento(it->Asiento))
                   : QString::fromUtf8(kAsientoResueltoNoGrabado).arg(it->Descripcion));
    it = Pendientes().erase(it);
    resuelto = true;
  }
  for (const QString& aviso : std::as_const(avisos)) MensajeAviso(aviso);
  // Rewritten once told: a crash between the two tells it again rather
  // than never.
  if (resuelto)
    if (const QString error = GuardarPendientes(); !error.isEmpty()) MensajeAviso(error);
}

// Whether an entry so described is still unknown on Conexion.
bool SinRespuesta(const TConexionBD* Conexion, const QString& Descripcion) {
  for (const TAsientoPendiente& p : std::as_const(Pendientes()))
    if (p.Conexion == Conexion && p.Descripcion == Descripcion) return true;
  return false;
}

// The connection's lost text with the entry's state beneath the heading.
QString SinConexion(const QString& Estado, const QString& Motivo) {
  const QString texto = TextoSinConexionBD(Motivo);
  if (Estado.isEmpty()) return texto;
  const QString cabecera = QString::fromUtf8(kTextoSinConexionBD);
  return cabecera + QLatin1Char('\n') + Estado + texto.mid(cabecera.size());
}

// Whether a refusal says already what became of the entry.
bool DiceEstadoAsiento(const QString& Texto) {
  return Texto.contains(QString::fromUtf8(kAsientoNoGrabado)) ||
         Texto.contains(QString::fromUtf8(kAsientoDesconocido).section(QLatin1Char('%'), 0, 0));
}

// The refusal of an entry whose run was rolled back before any commit:
// it was not written, told under the lost connection's heading when the
// connection went, otherwise above the engine's reason.
QString RechazoAsiento(const QString& Texto) {
  if (DiceEstadoAsiento(Texto)) return Texto;
  if (Texto.startsWith(QString::fromUtf8(kTextoSinConexionBD)) || EsConexionPerdida(Texto))
    return SinConexion(QString::fromUtf8(kAsientoNoGrabado), Texto);
  return NoGrabado(Texto);
}

// A commit that fails is rolled back before the error goes on, so the
// engine's transaction never stays open behind the next posting, and the
// error says why the entry was not written (on both engines under the
// same heading); on a server engine the connection is then made again (a
// failed commit may leave it unusable). A commit that met the connection
// gone says that, and of the entry it wrote whether the server has it
// (then the commit counts as done, and the user is told), has it not, or
// whether that cannot be known yet.
void Acabar(TConexionBD* c, bool Confirmando, const TAsientoAnotado& Asiento) {
  if (c->Motor() == mbLocal) {
    if (!Confirmando) {
      c->Ejecutar(QStringLiteral("ROLLBACK"));
      return;
    }
    try {
      c->Ejecutar(QStringLiteral("COMMIT"));
    } catch (const EDatabaseError& e) {
      try {
        c->Ejecutar(QStringLiteral("ROLLBACK"));
      } catch (...) {
      }
      // The entry's heading is for an entry; any other write is told by
      // its caller, the engine's reason as it is.
      throw ErrorBaseDatos(Asiento.Fichero != 0 ? NoGrabado(e.Mensaje) : e.Mensaje);
    }
    CederTurno(c);
    return;
  }
  // The entry's header as the commit sends it, and the attachment that
  // sends it: what the entry is known by should the answer be lost. A read
  // of either that fails sends no commit (without them the entry could
  // never be settled).
  QList<QVariantList> enviada;
  QString descripcion;
  QString error;
  bool leida = !Confirmando || Asiento.Fichero == 0;
  if (!leida) {
    try {
      const TResultadoSQL cabecera = LecturaAsiento(c, Asiento);
      enviada = cabecera.Filas;
      descripcion = DescripcionAsiento(cabecera);
      c->RecordarSesion();
      leida = true;
    } catch (const ErrorPrograma& e) {
      error = e.Mensaje();
    } catch (const EDatabaseError& e) {
      error = e.Mensaje;
    }
  }
  // The statements prepared in the transaction go before it ends.
  c->FijarTransaccion(false);
  if (const QString numero = leida && Confirmando && !enviada.isEmpty() ? NumeroYaGrabado(c, descripcion) : QString();
      !numero.isEmpty()) {
    QString deshecha;
    if (!c->Perdida()) c->TerminarTransaccion(false, deshecha);
    throw ErrorBaseDatos(QString::fromUtf8(kAsientoYaGrabado).arg(descripcion, numero));
  }
  if (leida && Confirmando && !enviada.isEmpty() && SinRespuesta(c, descripcion)) {
    QString deshecha;
    if (!c->Perdida()) c->TerminarTransaccion(false, deshecha);
    throw ErrorBaseDatos(QString::fromUtf8(kAsientoRetenido).arg(descripcion));
  }
  // A connection that a statement found gone is asked nothing more: a
  // server that ended the attachment was seen never to answer its
  // rollback, and it discards the transaction with the attachment.
  const bool perdida = c->Perdida();
  if (perdida && !Confirmando) error = QStringLiteral("The database is not connected");
  if (leida && !(perdida && !Confirmando) && c->TerminarTransaccion(Confirmando, error)) {
    if (Confirmando) OlvidarResueltos(c);
    return;
  }
  const bool enviado = leida && Confirmando && !enviada.isEmpty();
  // The attachment that sent it, before any making again replaces it.
  const QVariant sesion = c->Sesion();
  // An entry not read before its commit was never sent.
  const bool sinEnviar = Confirmando && !leida;
  if (!perdida) {
    QString deshecha;
    c->TerminarTransaccion(false, deshecha);
  }
  // Made again at once (the attachment that still answers is ended from
  // a new one); while it cannot be, it stays gone.
  QString reconexion;
  bool reconectada = false;
  try {
    c->Reconectar();
    reconectada = true;
  } catch (const EDatabaseError& e) {
    reconexion = e.Mensaje;
    c->AnotarError(error);
  }
  QString texto;
  QString guardado;
  if (EsConexionPerdida(error)) {
    QString estado = sinEnviar ? QString::fromUtf8(kAsientoNoGrabado) : QString();
    if (enviado) {
      const QString numero = NumeroAsiento(Asiento);
      const QByteArray firma = FirmaAsiento(enviada);
      switch (reconectada ? EstadoAsiento(c, Asiento, firma, sesion) : TEstadoAsiento::Desconocido) {
        case TEstadoAsiento::Grabado:
        {
          const QString aviso = SinConexion(QString::fromUtf8(kAsientoGrabado).arg(numero), error);
          MensajeAviso(aviso.section(QLatin1Char('\n'), 0, 0), aviso.section(QLatin1Char('\n'), 1));
          return;
        }
        case TEstadoAsiento::NoGrabado: estado = QString::fromUtf8(kAsientoNoGrabado); break;
        case TEstadoAsiento::Desconocido:
          estado = QString::fromUtf8(kAsientoDesconocido).arg(descripcion);
          // Kept on the workstation before the user is told of it.
          Pendientes().append({c, Asiento, firma, descripcion, sesion});
          guardado = GuardarPendientes();
          break;
      }
    }
    texto = SinConexion(estado, error);
    // The connection made again meets the same loss: its reason only.
    const QString cabecera = QString::fromUtf8(kTextoSinConexionBD);
    if (reconexion.startsWith(cabecera)) reconexion = reconexion.mid(cabecera.size());
  } else {
    texto = Asiento.Fichero != 0 ? NoGrabado(error) : error;
  }
  if (!reconexion.trimmed().isEmpty()) texto += QLatin1Char('\n') + reconexion.trimmed();
  if (!guardado.isEmpty()) texto += QLatin1Char('\n') + guardado;
  throw ErrorBaseDatos(texto);
}

// The guard's file that could not be opened because the connection is
// gone (a workstation that had not opened it before the loss): the posting
// is refused as on a connection found gone, never run without its
// transaction. Any other failure leaves the guard without a connection.
void RechazarSinConexion(const std::exception& Error) {
  const auto* p = dynamic_cast<const ErrorPrograma*>(&Error);
  const auto* d = dynamic_cast<const EDatabaseError*>(&Error);
  const QString texto = p ? p->Mensaje() : d ? d->Mensaje : QString::fromUtf8(Error.what());
  if (texto.startsWith(QString::fromUtf8(kTextoSinConexionBD)) || EsConexionPerdida(texto))
    throw ErrorBaseDatos(TextoSinConexionBD(texto));
}

}  // namespace

TransaccionAsiento::TransaccionAsiento(bool Actual) {
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception& e) {
    RechazarSinConexion(e);
  }
  Iniciar(c);
}

TransaccionAsiento::TransaccionAsiento(TFicheroTransaccion Fichero) {
  TConexionBD* c = nullptr;
  try {
    c = Fichero.Numero != 0 ? ConexionFichero(Fichero.Numero) : nullptr;
  } catch (const std::exception& e) {
    RechazarSinConexion(e);
  }
  Iniciar(c);
}

void TransaccionAsiento::Iniciar(TConexionBD* Conexion) {
  conexion = Conexion;
  if (!conexion) return;
  const auto unida = Estados().constFind(conexion->NombreConexion());
  if (conexion->NombreConexion().isEmpty() || unida == Estados().constEnd() || unida->Profundidad == 0) {
    // A connection found gone is made again before a transaction of its
    // own begins; while it cannot be, the posting is refused rather than
    // run statement by statement.
    conexion->Recuperar();
    if (!conexion->Connected() || conexion->NombreConexion().isEmpty()) {
      if (conexion->Perdida()) throw ErrorBaseDatos(TextoSinConexionBD(conexion->MotivoCierre()));
      conexion = nullptr;
      return;
    }
    // Entries whose state was left unknown on this connection are told
    // before another posting begins.
    ResolverPendientes(conexion);
    try {
      Comenzar(conexion);
    } catch (const EDatabaseError& err) {
      throw ErrorBaseDatos(err.Mensaje);
    }
    static qint64 transacciones = 0;
    nombre = conexion->NombreConexion();
    TEstadoTransaccion& e = Estados()[nombre];
    e = TEstadoTransaccion();
    e.Numero = ++transacciones;
    principal = true;
  } else {
    nombre = conexion->NombreConexion();
  }
  ++Estados()[nombre].Profundidad;
  activa = true;
}

TransaccionAsiento::~TransaccionAsiento() {
  if (!activa) return;
  try {
    Terminar(false);
  } catch (...) {
    // A rollback that fails while unwinding leaves the engine to discard
    // the transaction when the connection closes.
  }
}

void TransaccionAsiento::Confirmar() {
  if (activa) Terminar(true);
}

void TransaccionAsiento::Deshacer() {
  if (activa) Terminar(false);
}

void TransaccionAsiento::Terminar(bool Confirmando) {
  activa = false;
  auto it = Estados().find(nombre);
  if (it == Estados().end()) return;
  if (!Confirmando) it->Fallida = true;
  if (--it->Profundidad > 0) return;
  const bool fallida = it->Fallida;
  const QList<std::function<void()>> pendientes = it->Pendientes;
  const QList<TPasoFichero> ficheros = it->Ficheros;
  const TAsientoAnotado asiento{it->FicheroAsiento, it->ClaveAsiento};
  Estados().erase(it);
  if (!conexion->Connected()) return;
  try {
    Acabar(conexion, !fallida, asiento);
  } catch (const EDatabaseError& err) {
    throw ErrorBaseDatos(err.Mensaje);
  }
  if (fallida) {
    if (Confirmando)
      throw ErrorBaseDatos(QString::fromUtf8(kAsientoNoGrabado));
    return;
  }
  // Committed: the writes kept aside follow, every one tried, then the
  // file steps; a failure of either leaves the posting written.
  QString error;
  for (const std::function<void()>& escritura : pendientes) {
    try {
      escritura();
    } catch (const std::exception& e) {
      if (error.isEmpty()) error = QString::fromUtf8(e.what());
    }
  }
  HacerPasosFichero(ficheros);
  if (!error.isEmpty()) throw ErrorBaseDatos(error);
}

namespace {
int& IntentosAsiento() {
  static int intentos = IntentosAsientoDefecto;
  return intentos;
}
// The connections on which GrabarAsientoEntero runs an entry it may run again.
QHash<QString, int>& Reintentables() {
  static QHash<QString, int> r;
  return r;
}
// The connections whose run was refused its turn (another workstation held
// the numbers it went for).
QSet<QString>& TurnosOcupados() {
  static QSet<QString> t;
  return t;
}
int& IntentosUltimo() {
  static int intentos = 0;
  return intentos;
}
}  // namespace

void FijarIntentosAsiento(int Intentos) { IntentosAsiento() = Intentos > 0 ? Intentos : IntentosAsientoDefecto; }

int IntentosUltimoAsiento() { return IntentosUltimo(); }

bool EsConflictoConcurrencia(const QString& Mensaje) {
  static const char* const kTextos[] = {"deadlock", "update conflicts with concurrent update",
                                        "lock conflict", "concurrent transaction number", "lock time-out"};
  for (const char* t : kTextos)
    if (Mensaje.contains(QLatin1String(t), Qt::CaseInsensitive)) return true;
  return false;
}

bool EsClaveRepetida(const QString& Mensaje) {
  return Mensaje.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive) ||
         Mensaje.contains(QLatin1String("duplicate key"), Qt::CaseInsensitive);
}

bool ReintentoAsientoEnCurso(bool Actual) {
  if (Reintentables().isEmpty()) return false;
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    return false;
  }
  return c && Reintentables().value(c->NombreConexion()) > 0;
}

void TurnoAsientoOcupado(bool Actual) {
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    return;
  }
  if (c && Reintentables().value(c->NombreConexion()) > 0) TurnosOcupados().insert(c->NombreConexion());
}

namespace {
// The longest pause of a run that met another workstation's turn, and how
// much of it each workstation waiting adds and each turn met takes away,
// microseconds.
constexpr int kPausaTurno = 120000;
constexpr int kPausaPorPuesto = 600;
constexpr int kPausaPorTurno = 200;

// The runs of GrabarAsientoEntero and GrabarRegistroEntero: Abrir opens the
// guard; ClavesRepetidas runs the whole again on a key taken meanwhile too.
bool GrabarConReintentos(const std::function<std::unique_ptr<TransaccionAsiento>()>& Abrir, bool ClavesRepetidas,
                         const std::function<bool()>& Grabacion) {
  // A run refused its turn wrote nothing and is not one of the entry's
  // runs: each refusal is another workstation's entry committed, and the
  // run itself waits in the engine for as long as the holder keeps it.
  // The workstation that has just committed, awake while the others wake
  // from that wait, would take the turn again at once: after an entry that
  // met others' turns, the next one leaves the turn to those waiting, for
  // a while that grows with how many they were (the most turns the last
  // entries met, fading by a quarter an entry; the longest while before
  // the first entry) and stays short when few post at once; the same while
  // is the longest pause of a run that met a turn.
  static int cola = -1;
  const int pausa = cola < 0 ? kPausaTurno : std::min(kPausaTurno, kPausaPorPuesto * cola);
  if (ClavesRepetidas && cola > 0) Pausa(pausa - pausa / 10, pausa);
  int turnos = 0;
  IntentosUltimo() = 0;
  for (int intento = 1;;) {
    IntentosUltimo() = intento;
    bool reintentable = false;
    bool turno = false;
    QString nombre;
    // Only a whole transaction of its own on a server is run again.
    // A connection gone is told as it is, never run again.
    const auto choque = [&](const QString& Mensaje) {
      return reintentable && !EsConexionPerdida(Mensaje) &&
             (EsConflictoConcurrencia(Mensaje) || (ClavesRepetidas && EsClaveRepetida(Mensaje)));
    };
    const auto repetir = [&](const QString& Mensaje) {
      if (!choque(Mensaje)) return false;
      if (turno && IntentosAsiento() > 1) return true;
      turno = false;
      return intento < IntentosAsiento();
    };
    // An entry refused by the engine, its own guard's transaction rolled
    // back (or never begun), says that it is not posted, the engine's
    // reason beneath (under the lost connection's heading when that was
    // the cause).
    // A refusal of the commit itself says already what became of the
    // entry (a write kept for after it fails with the entry written).
    bool propia = true;
    bool confirmando = false;
    const auto rechazado = [&](const QString& Mensaje) {
      return ClavesRepetidas && propia && !confirmando && !DiceEstadoAsiento(Mensaje);
    };
    const auto soltar = [&] {
      if (nombre.isEmpty()) return;
      turno = TurnosOcupados().remove(nombre);
      if (--Reintentables()[nombre] <= 0) Reintentables().remove(nombre);
      nombre.clear();
    };
    try {
      const std::unique_ptr<TransaccionAsiento> guarda = Abrir();
      propia = guarda->Principal();
      TConexionBD* c = guarda->Conexion();
      reintentable = guarda->Principal() && c && c->Motor() != mbLocal;
      // Every run, the last too, ends at the first clash with another
      // workstation: the last one is refused with the clash's reason
      // rather than go on without its turn.
      if (ClavesRepetidas && reintentable) {
        nombre = c->NombreConexion();
        ++Reintentables()[nombre];
        TurnosOcupados().remove(nombre);
      }
      const bool hecho = Grabacion();
      soltar();
      if (!hecho) return false;
      confirmando = true;
      guarda->Confirmar();
      if (ClavesRepetidas) cola = std::max(turnos, cola - cola / 4);
      return true;
    } catch (const ErrorPrograma& e) {
      soltar();
      if (!repetir(e.Mensaje())) {
        if (rechazado(e.Mensaje()) && typeid(e) == typeid(ErrorBaseDatos))
          throw ErrorBaseDatos(RechazoAsiento(e.Mensaje()));
        throw;
      }
    } catch (const EDatabaseError& e) {
      soltar();
      if (!repetir(e.Mensaje)) {
        if (rechazado(e.Mensaje)) throw EDatabaseError(RechazoAsiento(e.Mensaje));
        throw;
      }
    } catch (...) {
      // Any other exception (a caller's own way of giving the entry up)
      // rolls back and passes through, the try's mark released.
      soltar();
      throw;
    }
    if (turno) {
      // The holder's commit releases every workstation waiting for the
      // turn at once; the one that has waited longest goes first: the
      // pause shortens with every turn met, by steps wider than the spread
      // of the workstations' waking, so that the turns go roughly in the
      // order of arrival rather than to the quickest to wake.
      ++turnos;
      const int tope = std::max(200, std::max(pausa, kPausaPorPuesto) - kPausaPorTurno * turnos);
      Pausa(tope - tope / 10, tope);
      continue;
    }
    // The other workstation's commit comes first; random waits that double
    // with each try (up to 64 ms) spread the workstations that clashed, so
    // that none keeps losing to the others.
    const int tope = 1000 << std::min(intento, 6);
    Pausa(tope / 8, tope);
    ++intento;
  }
}
}  // namespace

void GrabarAsientoEntero(bool Actual, const std::function<void()>& Grabacion) {
  GrabarConReintentos([Actual] { return std::make_unique<TransaccionAsiento>(Actual); }, true, [&] {
    Grabacion();
    return true;
  });
}

bool GrabarRegistroEntero(TFicheroTransaccion Fichero, const std::function<bool()>& Grabacion) {
  return GrabarConReintentos([Fichero] { return std::make_unique<TransaccionAsiento>(Fichero); }, false, Grabacion);
}

void FijarEsperaTurnoAsiento(int Milisegundos) { EsperaTurno() = Milisegundos > 0 ? Milisegundos : EsperaBloqueoLocal; }

bool HayTransaccionAsiento(bool Actual) {
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    return false;
  }
  return c && Estados().value(c->NombreConexion()).Profundidad > 0;
}

qint64 TransaccionAsientoAbierta(bool Actual) {
  if (Estados().isEmpty()) return 0;
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    return 0;
  }
  if (!c) return 0;
  const auto it = Estados().constFind(c->NombreConexion());
  return it != Estados().constEnd() && it->Profundidad > 0 ? it->Numero : 0;
}

qint64 TransaccionDeConexion(const TConexionBD* Conexion) {
  if (!Conexion || Estados().isEmpty()) return 0;
  const auto it = Estados().constFind(Conexion->NombreConexion());
  return it != Estados().constEnd() && it->Profundidad > 0 ? it->Numero : 0;
}

namespace {
// The unknown entries of c looked up, when no guard holds it and it
// answers (made again if it was gone); false otherwise.
bool ResolverSiResponde(TConexionBD* c) {
  if (!c || TransaccionDeConexion(c) != 0) return false;
  c->Recuperar();
  if (!c->Connected()) return false;
  ResolverPendientes(c);
  return true;
}
}  // namespace

bool ComprobarAsientosSinRespuesta(bool Actual) {
  TConexionBD* c = nullptr;
  try {
    c = ConexionLibro(Actual);
  } catch (const std::exception&) {
    return false;
  }
  return ResolverSiResponde(c);
}

void AbrirAsientosSinRespuesta(const QString& Fichero) {
  Pendientes().clear();
  LineasAjenas().clear();
  FicheroPendientes().clear();
  if (Fichero.isEmpty()) return;
  QStringList lineas;
  try {
    lineas = LeerLineasFichero(Fichero);
  } catch (const ErrorPrograma& e) {
    // A file that cannot be read is not written over: this session keeps
    // its entries in memory only.
    MensajeAviso(e.Mensaje());
    return;
  }
  FicheroPendientes() = Fichero;
  for (const QString& linea : std::as_const(lineas)) {
    TAsientoPendiente p;
    if (!LeerLineaPendiente(linea, p)) {
      if (!linea.trimmed().isEmpty()) LineasAjenas() << linea;
      continue;
    }
    p.Conexion = ConexionAsiento(p.Asiento.Fichero);
    Pendientes().append(p);
  }
  // Each connection looked up once, as the next posting would.
  QList<TConexionBD*> conexiones;
  for (const TAsientoPendiente& p : std::as_const(Pendientes()))
    if (p.Conexion && !conexiones.contains(p.Conexion.data())) conexiones << p.Conexion.data();
  for (TConexionBD* c : std::as_const(conexiones)) ResolverSiResponde(c);
}

QStringList AsientosSinRespuesta() {
  QStringList r;
  for (const TAsientoPendiente& p : std::as_const(Pendientes())) r << p.Descripcion;
  return r;
}

QString AvisoAsientosSinRespuesta() {
  const QStringList asientos = AsientosSinRespuesta();
  if (asientos.isEmpty()) return {};
  if (asientos.size() == 1) return QString::fromUtf8(kAsientoPendienteAlCerrar).arg(asientos.first());
  QString texto = QString::fromUtf8(kAsientosPendientesAlCerrar);
  for (const QString& a : asientos) texto += QStringLiteral("\nEl asiento ") + a;
  return texto;
}

void AnotarAsientoTransaccion(int Fichero, const QVariantList& Clave) {
  TEstadoTransaccion* e = EstadoAbierto(Fichero);
  if (!e || e->FicheroAsiento != 0) return;
  e->FicheroAsiento = Fichero;
  e->ClaveAsiento = Clave;
}

void TrasGrabacionAsiento(int Fichero, std::function<void()> Escritura) {
  if (TEstadoTransaccion* e = EstadoAbierto(Fichero)) {
    e->Pendientes.append(std::move(Escritura));
    return;
  }
  Escritura();
}

void TrasGrabacionFichero(int Fichero, TPasoFichero Paso) {
  if (TEstadoTransaccion* e = EstadoAbierto(Fichero)) {
    e->Ficheros.append(std::move(Paso));
    return;
  }
  HacerPasosFichero({std::move(Paso)});
}

namespace {
// A copy of one file to another through a temporary name beside the
// target, which takes the target's name only once whole.
bool CopiarRuta(const QString& Origen, const QString& Destino) {
  const QFileInfo o(Origen), d(Destino);
  if (Origen.isEmpty() || Destino.isEmpty() || !o.isFile() || d.isDir()) return false;
  return CopiarFichero(o.absolutePath(), o.fileName(), d.absolutePath(), true, d.fileName()) == 0;
}
}  // namespace

TPasoFichero PasoCopiarFichero(const QString& Origen, const QString& Destino, QString Aviso) {
  return {[Origen, Destino] { return CopiarRuta(Origen, Destino); }, std::move(Aviso)};
}

TPasoFichero PasoMoverFichero(const QString& Origen, const QString& Destino, QString Aviso) {
  return {[Origen, Destino] {
            if (!CopiarRuta(Origen, Destino)) return false;
            return QFile::remove(Origen) || !QFileInfo::exists(Origen);
          },
          std::move(Aviso)};
}

TPasoFichero PasoBorrarFichero(const QString& Ruta, QString Aviso) {
  return {[Ruta] {
            const QFileInfo f(Ruta);
            if (Ruta.isEmpty() || f.isDir()) return false;
            return (!f.exists() && !f.isSymLink()) || QFile::remove(Ruta);
          },
          std::move(Aviso)};
}
