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

TBaseDatosPrueba::~TBaseDatosPrueba() {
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
