/*
 * Joins a test database and an application object into one company. The constructor makes the
 * database first and then opens it in the application; from there rows are written and read on the
 * database's own connection, under table names built from the file number.
 */
#include "support/EmpresaPantalla.h"

#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"

TEmpresaPantalla::TEmpresaPantalla(TMotorBD Motor) : TEmpresaPantalla(Motor, QString(), nullptr) {}

TEmpresaPantalla::TEmpresaPantalla(TMotorBD Motor, const QString& Plantilla,
                                   const std::function<void(TBaseDatosPrueba&)>& Preparar)
    : bd(std::make_unique<TBaseDatosPrueba>(Motor, QStringLiteral("EMP1"), Plantilla, Preparar)),
      aplicacion(std::make_unique<TAplicacion>()) {
  aplicacion->BDatos = QStringLiteral("EMP1");
  aplicacion->Aplicacion = QStringLiteral("DUVURO");
  aplicacion->NumeroUsuario = 1;
  bd->AbrirEn(*aplicacion);
  // Set only for the local engine; on Firebird the application keeps its own value.
  if (Motor == mbLocal) aplicacion->SepFicheros = QStringLiteral("\"");
}

TEmpresaPantalla::~TEmpresaPantalla() {
  // The application goes first, while the database it was opened on still exists. Written out,
  // this order holds even if the members are declared in another one.
  aplicacion.reset();
  bd.reset();
}

QString TEmpresaPantalla::Tabla(int Fichero) { return QStringLiteral("EMP1") + EnteroATexto(Fichero, 3); }

void TEmpresaPantalla::CrearFichero(int Fichero, const QList<TFieldDef>& Campos, const QStringList& Claves) {
  bd->CrearTabla(Tabla(Fichero), Campos, Claves);
}

// Columns, marks and values are gathered in a single pass over the map, so they stay aligned: COD
// and NOM give "(COD,NOM) VALUES (?,?)", with the names quoted by the engine's rule. Fila needs at
// least one column.
void TEmpresaPantalla::Insertar(int Fichero, const QVariantMap& Fila) {
  QStringList columnas, marcas;
  QVariantList valores;
  for (auto i = Fila.cbegin(); i != Fila.cend(); ++i) {
    columnas << bd->Conexion()->CitarIdentificador(i.key());
    marcas << QStringLiteral("?");
    valores << i.value();
  }
  bd->Conexion()->Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(bd->Conexion()->CitarIdentificador(Tabla(Fichero)), columnas.join(','),
                                    marcas.join(',')),
                           valores);
}

// Orden goes into the statement as written, so it may list several columns but must be valid after
// ORDER BY.
QList<QVariantMap> TEmpresaPantalla::Filas(int Fichero, const QString& Orden) {
  const TResultadoSQL r = bd->Conexion()->Ejecutar(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                                                       .arg(bd->Conexion()->CitarIdentificador(Tabla(Fichero)), Orden));
  QList<QVariantMap> filas;
  for (const QVariantList& f : r.Filas) {
    QVariantMap m;
    for (int i = 0; i < r.Columnas.size(); ++i) m.insert(r.Columnas.at(i).trimmed(), f.value(i));
    filas << m;
  }
  return filas;
}

TConexionBD* TEmpresaPantalla::ConexionOtroPuesto() const { return bd->OtroPuesto(); }

TResultadoSQL TEmpresaPantalla::OtroPuesto(int Fichero, const QString& Sql, const QVariantList& Valores) {
  TConexionBD* c = bd->OtroPuesto();
  // Only the table name is put into the text; Valores are bound to the "?" marks.
  return c->Ejecutar(Sql.arg(c->CitarIdentificador(Tabla(Fichero))), Valores);
}
