#include "data/InsertarNumerado.h"

#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "data/SiguienteCodigo.h"
#include "platform/db/ConexionBD.h"

namespace {
// Attempts before giving up: each clash means another workstation wrote a
// row at that moment.
constexpr int kIntentos = 50;

qlonglong Siguiente(TConexionBD* c, TFormaConsulta forma, const QString& tabla, const QString& clave,
                    TFieldType tipo) {
  const TSentenciaConsulta s =
      SentenciaSiguienteCodigo(forma, tabla, forma == fcParadox ? QStringLiteral("\"") : QString(), {clave},
                               {tipo}, {}, false);
  const TResultadoSQL r = c->Ejecutar(s.SQL, s.Valores);
  if (r.Filas.isEmpty()) return 1;
  const QVariant alto = r.Filas.first().value(0);
  return (tipo == ftString ? TextoAEntero(alto.toString()) : alto.toLongLong()) + 1;
}
}  // namespace

QString SentenciaInsertarFila(TFormaConsulta Forma, const QString& Tabla, const QStringList& Columnas) {
  ComprobarIdentificadorSQL(Tabla);
  for (const QString& c : Columnas) ComprobarIdentificadorSQL(c);
  const QString tabla = Forma == fcParadox ? QLatin1Char('"') + Tabla + QLatin1Char('"') : Tabla;
  QStringList marcas;
  for (int i = 0; i < Columnas.size(); ++i) marcas << QStringLiteral("?");
  return QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + Columnas.join(QLatin1Char(',')) +
         QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
}

qlonglong InsertarConSiguienteCodigo(TConexionBD* Conexion, TFormaConsulta Forma, const QString& Tabla,
                                     const QString& Clave, TFieldType TipoClave, const QStringList& Columnas,
                                     const QVariantList& Valores) {
  if (!Conexion) throw ErrorBaseDatos(QStringLiteral("El fichero no tiene conexión"));
  const QString sql = SentenciaInsertarFila(Forma, Tabla, QStringList{Clave} + Columnas);
  qlonglong probado = 0;
  QString ultimoError;
  for (int intento = 0; intento < kIntentos; ++intento) {
    try {
      // Never the same number twice: a row another workstation has not
      // committed yet may still be invisible here.
      const qlonglong codigo = std::max(Siguiente(Conexion, Forma, Tabla, Clave, TipoClave), probado + 1);
      probado = codigo;
      const QVariant clave = TipoClave == ftString ? QVariant(QString::number(codigo)) : QVariant(codigo);
      Conexion->Ejecutar(sql, QVariantList{clave} + Valores);
      return codigo;
    } catch (const EDatabaseError& e) {
      ultimoError = e.Mensaje;
    }
  }
  throw ErrorBaseDatos(ultimoError);
}
