#include "data/BorrarRegistros.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"

namespace {
// The table name as the engine's form writes it.
QString NombreTabla(TFormaConsulta forma, const QString& tabla) {
  ComprobarIdentificadorSQL(tabla);
  return forma == fcParadox ? QLatin1Char('"') + tabla + QLatin1Char('"') : tabla;
}

TResultadoSQL Ejecutar(TConexionBD* c, const TSentenciaConsulta& s) {
  if (!c) throw ErrorBaseDatos(QStringLiteral("El fichero no tiene conexión"));
  try {
    return c->Ejecutar(s.SQL, s.Valores);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}

int EjecutarTemporales(TAplicacion& a, const TSentenciaConsulta& s) {
  QSqlQuery q(BaseTemporales(a));
  if (!q.prepare(s.SQL)) throw ErrorBaseDatos(q.lastError().text());
  for (const QVariant& v : s.Valores) q.addBindValue(v);
  if (!q.exec()) throw ErrorBaseDatos(q.lastError().text());
  return q.numRowsAffected();
}

QString TextoClave(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return QString();
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString();
}

void Encolar(TAplicacion& a, int numero, const QVariantList& valores) {
  if (numero >= 1000) return;
  QStringList t;
  for (int i = 0; i < 6; ++i) t << (i < valores.size() ? TextoClave(valores.at(i)) : QString());
  a.SubirOperacionaWeb(2, numero, t[0], t[1], t[2], t[3], t[4], t[5]);
}

// The key columns and their kinds: the first columns of the table.
void ColumnasClave(TTablaSQL* tabla, int cuantas, QStringList& columnas, QList<TFieldType>& tipos) {
  const QList<TFieldDef>& defs = tabla->FieldDefs();
  for (int i = 0; i < cuantas && i < defs.size(); ++i) {
    columnas << defs.at(i).Name;
    tipos << defs.at(i).DataType;
  }
}

// The working table's delete on the positions that hold a value; the rows
// it deleted.
int BorrarSqlIte(TAplicacion& a, int numero, const QVariantList& valores) {
  TFichero* f = DefinicionTemporal(a, numero);
  if (!f) return 0;
  QStringList columnas;
  QList<TFieldType> tipos;
  QVariantList dados;
  for (int i = 0; i < 7 && i < valores.size() && i < f->Campos.size(); ++i) {
    if (valores.at(i).isNull()) continue;
    columnas << f->Campos.at(i).Nombre;
    tipos << TipoDeDato(f->Campos.at(i).TipoDato);
    dados << valores.at(i);
  }
  return EjecutarTemporales(a, SentenciaBorrarClave(fcSqlIte, f->Nombre(), columnas, tipos, dados));
}

// Deletes the record of a key of any width; true when one was deleted.
bool BorrarClave(int numero, const QVariantList& valores) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || valores.isEmpty()) return false;
  bool borrado = false;
  if (a->TipoBD > 10 && a->EsTemporalSqlIte(numero)) {
    if (!LocalizarRegistroClaves(numero, valores)) return false;
    borrado = BorrarSqlIte(*a, numero, valores) > 0;
    if (borrado) Encolar(*a, numero, valores);
    return borrado;
  }
  int slot = 0;
  if (a->AbrirFicheroAplicacion(numero, slot) || slot == 0) return false;
  const TAccesoFichero acceso = TAccesoFichero::DeSlot(*a, numero, slot);
  switch (acceso.Via) {
    case TMotorFichero::Local: {
      TTablaSQL* tabla = acceso.Tabla;
      if (!tabla || !LocalizarRegistroClaves(numero, valores)) return false;
      // The record found goes, by its full key.
      try {
        tabla->Delete();
      } catch (const EDatabaseError& e) {
        throw ErrorBaseDatos(e.Mensaje);
      }
      borrado = true;
      break;
    }
    case TMotorFichero::Firebird:
    case TMotorFichero::SQLServer: {
      TTablaSQL* tabla = acceso.Tabla;
      if (!tabla || !LocalizarRegistroClaves(numero, valores)) return false;
      QStringList columnas;
      QList<TFieldType> tipos;
      ColumnasClave(tabla, static_cast<int>(valores.size()), columnas, tipos);
      if (columnas.size() < valores.size()) return false;
      Ejecutar(tabla->Conexion(),
               SentenciaBorrarClave(acceso.Forma(), tabla->TableName(), columnas, tipos, valores));
      borrado = true;
      break;
    }
    default:
      // The system tables in memory have no delete path.
      return false;
  }
  if (borrado) Encolar(*a, numero, valores);
  return borrado;
}
}  // namespace

TSentenciaConsulta SentenciaBorrarClave(TFormaConsulta Forma, const QString& Tabla, const QStringList& Columnas,
                                        const QList<TFieldType>& Tipos, const QVariantList& Valores) {
  TCadenaFiltro filtro;
  for (int i = 0; i < Columnas.size() && i < Valores.size(); ++i) {
    const TFieldType tipo = i < Tipos.size() ? Tipos.at(i) : ftUnknown;
    // A key column of another kind has no settled comparison.
    if (tipo != ftString && tipo != ftInteger && tipo != ftFloat) continue;
    filtro << Igual(Columnas.at(i), ValorSegunTipo(Valores.at(i), tipo));
  }
  TSentenciaConsulta s;
  const QString tabla = NombreTabla(Forma, Tabla);
  s.SQL = QStringLiteral("DELETE FROM ") + tabla;
  if (!filtro.Vacia())
    s.SQL += (Forma == fcSqlIte ? QStringLiteral("\n WHERE ") : QStringLiteral("\nWHERE ")) +
             filtro.Sql(EscritorLiteral(), s.Valores);
  return s;
}

TSentenciaConsulta SentenciaBorrarRegistros(TFormaConsulta Forma, const QString& Tabla,
                                            const TCadenaFiltro& Condiciones) {
  TSentenciaConsulta s;
  s.SQL = QStringLiteral("DELETE FROM ") + NombreTabla(Forma, Tabla);
  if (!Condiciones.Vacia()) s.SQL += QStringLiteral("\nWHERE ") + Condiciones.Sql(EscritorLiteral(), s.Valores);
  return s;
}

void BorrarRegistro(int NumeroFichero, const QVariant& V1) { BorrarClave(NumeroFichero, {V1}); }
void BorrarRegistro2Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2) {
  BorrarClave(NumeroFichero, {V1, V2});
}
void BorrarRegistro3Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3) {
  BorrarClave(NumeroFichero, {V1, V2, V3});
}
void BorrarRegistro4Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3,
                           const QVariant& V4) {
  BorrarClave(NumeroFichero, {V1, V2, V3, V4});
}
void BorrarRegistro5Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3,
                           const QVariant& V4, const QVariant& V5) {
  BorrarClave(NumeroFichero, {V1, V2, V3, V4, V5});
}
void BorrarRegistro6Claves(int NumeroFichero, const QVariant& V1, const QVariant& V2, const QVariant& V3,
                           const QVariant& V4, const QVariant& V5, const QVariant& V6) {
  BorrarClave(NumeroFichero, {V1, V2, V3, V4, V5, V6});
}

void BorrarRegistros(int NumeroFichero, const TCadenaFiltro& Condiciones) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  if (a->TipoBD > 10 && a->EsTemporalSqlIte(NumeroFichero)) {
    BorrarRegistrosSqlIte(NumeroFichero, Condiciones);
    return;
  }
  int slot = 0;
  if (a->AbrirFicheroAplicacion(NumeroFichero, slot) || slot == 0) return;
  const TAccesoFichero acceso = TAccesoFichero::DeSlot(*a, NumeroFichero, slot);
  switch (acceso.Via) {
    case TMotorFichero::Firebird:
    case TMotorFichero::SQLServer:
      if (acceso.Tabla)
        Ejecutar(acceso.Tabla->Conexion(),
                 SentenciaBorrarRegistros(acceso.Forma(), acceso.Tabla->TableName(), Condiciones));
      break;
    case TMotorFichero::Local: {
      TTablaSQL* tabla = acceso.Tabla;
      if (!tabla) return;
      const QStringList claves = a->Claves[slot].split(QLatin1Char(';'), Qt::SkipEmptyParts);
      if (claves.isEmpty()) return;
      // The rows as selected now, each deleted (and queued) by its key.
      TSentenciaConsulta s;
      s.SQL = QStringLiteral("SELECT ") + claves.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
              NombreTabla(fcParadox, tabla->TableName());
      for (const QString& c : claves) ComprobarIdentificadorSQL(c);
      if (!Condiciones.Vacia()) s.SQL += QStringLiteral("\nWHERE ") + Condiciones.Sql(EscritorLiteral(), s.Valores);
      const TResultadoSQL r = Ejecutar(tabla->Conexion(), s);
      for (const QVariantList& fila : r.Filas) BorrarClave(NumeroFichero, fila);
      break;
    }
    default:
      break;
  }
}

void BorrarRegistroSqlIte(int NumeroFichero, const QVariantList& Valores) {
  if (TAplicacion* a = ObtenerAplicacion()) BorrarSqlIte(*a, NumeroFichero, Valores);
}

void BorrarRegistrosSqlIte(int NumeroFichero, const TCadenaFiltro& Condiciones) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TFichero* f = DefinicionTemporal(*a, NumeroFichero);
  if (!f) return;
  EjecutarTemporales(*a, SentenciaBorrarRegistros(fcSqlIte, f->Nombre(), Condiciones));
}
