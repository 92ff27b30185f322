#include "support/BaseDatosPrueba.h"

#include <QDir>

#include "app/Aplicacion.h"
#include "platform/db/Firebird.h"

void PrepararFirebirdPruebas() {
  static QTemporaryDir bloqueos;
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  qputenv("FIREBIRD_LOCK", QFile::encodeName(bloqueos.path()));
  PrepararFirebirdEmbebido();
}

TFieldDef Definicion(const QString& nombre, TFieldType tipo, int tamano) {
  TFieldDef d;
  d.Name = nombre;
  d.DataType = tipo;
  d.Size = tamano;
  return d;
}

TBaseDatosPrueba::TBaseDatosPrueba(TMotorBD m, const QString& codigo) : motor(m), empresa(codigo) {
  if (motor == mbLocal) {
    carpeta = dir.path() + QStringLiteral("/DATOS/") + codigo;
    QDir().mkpath(carpeta);
    conexion = ConexionLocal(carpeta, true);
  } else {
    PrepararFirebirdPruebas();
    ficheroFirebird = dir.path() + QLatin1Char('/') + codigo + QStringLiteral(".GDB");
    CrearBaseDatosFirebird(ficheroFirebird);
    bdFirebird = std::make_unique<TIBDatabase>();
    bdFirebird->setDatabaseName(ficheroFirebird);
    bdFirebird->Open();
    conexion = bdFirebird.get();
  }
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
