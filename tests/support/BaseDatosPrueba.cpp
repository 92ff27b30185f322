#include "support/BaseDatosPrueba.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/Aplicacion.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/db/Firebird.h"

void PrepararFirebirdPruebas() {
  static QTemporaryDir bloqueos;
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  qputenv("FIREBIRD_LOCK", QFile::encodeName(bloqueos.path()));
  PrepararFirebirdEmbebido();
}

void CrearBaseFirebirdPrueba(const QString& fichero) {
  const QString origen = TBaseDatosPrueba::Plantilla(QStringLiteral("EMP1"), QString(), nullptr);
  if (!QFile::copy(origen, fichero))
    throw EDatabaseError(QStringLiteral("The test database template cannot be copied: ") + fichero);
  QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TFieldDef Definicion(const QString& nombre, TFieldType tipo, int tamano) {
  TFieldDef d;
  d.Name = nombre;
  d.DataType = tipo;
  d.Size = tamano;
  return d;
}

TBaseDatosPrueba::TBaseDatosPrueba(TMotorBD m, const QString& codigo)
    : TBaseDatosPrueba(m, codigo, QString(), nullptr) {}

TBaseDatosPrueba::TBaseDatosPrueba(TMotorBD m, const QString& codigo, const QString& plantilla,
                                   const std::function<void(TBaseDatosPrueba&)>& Preparar)
    : motor(m), empresa(codigo) {
  if (motor == mbLocal) {
    carpeta = dir.path() + QStringLiteral("/DATOS/") + codigo;
    QDir().mkpath(carpeta);
    conexion = ConexionLocal(carpeta, true);
    if (Preparar) Preparar(*this);
    return;
  }
  PrepararFirebirdPruebas();
  ficheroFirebird = dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".GDB");
  if (!plantilla.isEmpty() || Preparar) {
    const QString origen = Plantilla(codigo, plantilla, Preparar);
    if (!QFile::copy(origen, ficheroFirebird))
      throw EDatabaseError(QStringLiteral("The test database template cannot be copied: ") + origen);
    QFile::setPermissions(ficheroFirebird, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  } else {
    CrearBaseFirebirdPrueba(ficheroFirebird);
  }
  AbrirFirebird();
}

TBaseDatosPrueba::TBaseDatosPrueba(TDesdeCero, const QString& codigo) : motor(mbFirebird), empresa(codigo) {
  PrepararFirebirdPruebas();
  ficheroFirebird = dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".GDB");
  CrearBaseDatosFirebird(ficheroFirebird);
  AbrirFirebird();
}

void TBaseDatosPrueba::AbrirFirebird() {
  bdFirebird = std::make_unique<TIBDatabase>();
  bdFirebird->setDatabaseName(ficheroFirebird);
  bdFirebird->Open();
  conexion = bdFirebird.get();
}

namespace {
// The folder of this executable's templates: beside the executable, one
// folder per build of it and of the shipped catalogues (the structures come
// from both), so a rebuilt executable never takes an old template. The
// runner starts one process per test; the templates outlive them.
QString CarpetaPlantillas() {
  static const QString carpeta = [] {
    const QFileInfo ejecutable(QCoreApplication::applicationFilePath());
    QCryptographicHash huella(QCryptographicHash::Sha1);
    auto anadir = [&huella](const QFileInfo& f) {
      huella.addData(f.absoluteFilePath().toUtf8());
      huella.addData(QByteArray::number(f.size()));
      huella.addData(QByteArray::number(f.lastModified().toMSecsSinceEpoch()));
    };
    anadir(ejecutable);
    const QDir catalogos(QStringLiteral(DUVURO_FUENTES "/install/DUVURO/CONFIG"));
    for (const QFileInfo& f : catalogos.entryInfoList(QDir::Files, QDir::Name)) anadir(f);
    const QString raiz = ejecutable.absolutePath() + QStringLiteral("/plantillas_firebird/") +
                         ejecutable.fileName();
    const QString propia = QString::fromLatin1(huella.result().toHex().left(16));
    // The templates of older builds go.
    for (const QString& vieja : QDir(raiz).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (vieja != propia) QDir(raiz + QLatin1Char('/') + vieja).removeRecursively();
    QDir().mkpath(raiz + QLatin1Char('/') + propia);
    return raiz + QLatin1Char('/') + propia;
  }();
  return carpeta;
}
}  // namespace

QString TBaseDatosPrueba::Plantilla(const QString& codigo, const QString& nombre,
                                    const std::function<void(TBaseDatosPrueba&)>& Preparar) {
  // Template names and company codes are the tests' own plain words.
  const QString fichero = CarpetaPlantillas() + QLatin1Char('/') + codigo + QLatin1Char('_') +
                          (nombre.isEmpty() ? QStringLiteral("VACIA") : nombre) + QStringLiteral(".GDB");
  if (QFileInfo::exists(fichero)) return fichero;
  TBaseDatosPrueba bd(DesdeCero, codigo);
  if (Preparar) Preparar(bd);
  if (::testing::Test::HasFatalFailure())
    throw EDatabaseError(QStringLiteral("The test database template was left unfinished: ") + fichero);
  // Detached, so that the file holds every page written.
  bd.conexion = nullptr;
  bd.bdFirebird.reset();
  // Written under a name of this process's own and renamed into place, so
  // that a test running at the same time never copies half a template; when
  // another process got there first, its template stays.
  const QString temporal = fichero + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
  QFile::remove(temporal);
  if (!QFile::copy(bd.FicheroFirebird(), temporal))
    throw EDatabaseError(QStringLiteral("The test database template cannot be written: ") + temporal);
  if (!QFile::rename(temporal, fichero)) {
    QFile::remove(temporal);
    if (!QFileInfo::exists(fichero))
      throw EDatabaseError(QStringLiteral("The test database template cannot be written: ") + fichero);
  }
  return fichero;
}

namespace {
// A local-engine connection of its own, as another workstation opens it.
class TConexionLocalPropia : public TConexionBD {
 public:
  explicit TConexionLocalPropia(const QString& fichero) : TConexionBD(mbLocal) {
    AbrirQt(QStringLiteral("QSQLITE"), fichero, QString(), QString(),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaBloqueoLocal));
  }
};
}  // namespace

TConexionBD* TBaseDatosPrueba::OtroPuesto() {
  if (otroPuesto) return otroPuesto.get();
  if (motor == mbLocal) {
    otroPuesto = std::make_unique<TConexionLocalPropia>(FicheroLocalDeCarpeta(carpeta));
  } else {
    auto bd = std::make_unique<TIBDatabase>();
    bd->setDatabaseName(ficheroFirebird);
    bd->Open();
    otroPuesto = std::move(bd);
  }
  return otroPuesto.get();
}

TBaseDatosPrueba::~TBaseDatosPrueba() {
  otroPuesto.reset();
  if (motor == mbLocal) CerrarConexionesLocales();
  bdFirebird.reset();
}

void TBaseDatosPrueba::CrearTabla(const QString& tabla, const QList<TFieldDef>& campos,
                                  const QStringList& claves) {
  conexion->Ejecutar(SentenciaCrearTabla(motor, tabla, campos, claves));
}

TTablaSQL* TBaseDatosPrueba::NuevaTabla(const QString& tabla, QObject* owner) {
  if (motor == mbLocal) {
    auto* t = new TTable(owner);
    t->setDatabaseName(carpeta);
    t->setTableName(tabla);
    return t;
  }
  auto* t = new TIBTable(owner);
  t->setDatabase(bdFirebird.get());
  t->setTableName(tabla);
  return t;
}

void TBaseDatosPrueba::AbrirEn(TAplicacion& a) const {
  if (motor == mbLocal) {
    a.TipoBD = 11;
    a.BasedeDatos = new TDatabase(&a);
    a.BasedeDatos->setDatabaseName(empresa);
    a.BasedeDatos->setDirectory(carpeta);
    a.BasedeDatos->Open();
  } else {
    a.TipoBD = 12;
    a.BasedeDatosIB = bdFirebird.get();
  }
}

int ConexionesAjenas(TConexionBD& c) {
  return c
      .Ejecutar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 AND "
                               "MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
      .Filas.value(0)
      .value(0)
      .toInt();
}

void CortarConexionesFirebird(const QString& fichero) {
  TIBDatabase otra;
  otra.setDatabaseName(fichero);
  otra.Open();
  otra.Ejecutar(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
  const QDeadlineTimer plazo(10000);
  while (ConexionesAjenas(otra) > 0 && !plazo.hasExpired()) {
  }
  otra.Close();
}
