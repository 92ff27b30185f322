#include "data/ConsultasTemporales.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {
// The kind of a result column: the definition's for its own columns, else
// the engine's.
TFieldType TipoColumna(const TFichero* def, const QSqlField& campo) {
  switch (def->GetCampo(campo.name()).TipoDato) {
    case tdTexto:
    case tdBooleano: return ftString;
    case tdEntero: return ftInteger;
    case tdReal: return ftFloat;
    case tdMemo: return ftMemo;
    case tdBlob: return ftBlob;
    default: break;
  }
  switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return ftInteger;
    case QMetaType::Double: return ftFloat;
    case QMetaType::QByteArray: return ftBlob;
    default: return ftString;
  }
}
}  // namespace

TClientDataSet* AbrirConsultaSqlIte(int NumeroFichero, const QString& Orden, const QString& Campos, int Opciones,
                                    const TCadenaFiltro& Filtro) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || a->EsParadox(NumeroFichero, 0) != TMotorFichero::Temporal) return nullptr;
  TFichero* def = DefinicionTemporal(*a, NumeroFichero);
  if (!def) return nullptr;
  TPeticionConsulta p;
  p.Forma = fcSqlIte;
  p.Tabla = def->Nombre();
  p.Orden = Orden;
  p.Campos = Campos;
  p.Opciones = Opciones;
  p.Filtro = Filtro;
  // Joined files are working tables too: their keys are their definitions'.
  p.ClavesFichero = [a](int Fichero) {
    TFichero* otro = DefinicionTemporal(*a, Fichero);
    return otro ? otro->Claves() : QStringList();
  };
  return EjecutarConsultaTemporales(*a, def, ConstruirConsulta(p));
}

TClientDataSet* EjecutarConsultaTemporales(TAplicacion& Aplicacion, const TFichero* def,
                                           const TSentenciaConsulta& s) {
  TAplicacion* a = &Aplicacion;
  QSqlDatabase bd = BaseTemporales(*a);
  auto* r = new TClientDataSet(a);
  QString error;
  {
    QSqlQuery q(bd);
    q.setForwardOnly(true);
    if (!q.prepare(s.SQL)) {
      error = q.lastError().text();
    } else {
      for (int i = 0; i < s.Valores.size(); ++i) q.bindValue(i, s.Valores.at(i));
      if (!q.exec()) error = q.lastError().text();
    }
    if (error.isEmpty()) {
      const QSqlRecord rec = q.record();
      QList<TFieldType> tipos;
      for (int c = 0; c < rec.count(); ++c) {
        tipos << TipoColumna(def, rec.field(c));
        r->AddFieldDef(rec.fieldName(c), tipos.last(), tipos.last() == ftString ? 255 : 0);
      }
      r->CreateDataSet();
      try {
        while (q.next()) {
          r->Insert();
          for (int c = 0; c < rec.count(); ++c) r->FijarValorCampo(c, ValorSegunTipo(q.value(c), tipos.at(c)));
          r->Post();
        }
        r->First();
      } catch (const EDatabaseError& e) {
        error = e.Mensaje;
      }
    }
  }
  if (!error.isEmpty()) {
    delete r;
    throw ErrorBaseDatos(error);
  }
  return r;
}

void EscribirFilasTemporales(TAplicacion& a, int Fichero, const QList<QVariantList>& Filas) {
  TFichero* def = DefinicionTemporal(a, Fichero);
  if (!def) throw ErrorBaseDatos(QStringLiteral("No se ha creado el fichero temporal"));
  QStringList columnas, marcas;
  for (const TCampo& c : def->Campos) {
    columnas << ColumnaSQL(c.Nombre);
    marcas << QStringLiteral("?");
  }
  QSqlDatabase bd = BaseTemporales(a);
  if (!bd.transaction()) throw ErrorBaseDatos(bd.lastError().text());
  QString error;
  {
    const QString sql = QStringLiteral("INSERT INTO ") + ColumnaSQL(def->Nombre()) + QStringLiteral(" (") +
                        columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Rows go through the engine's own interface; a row with a value it
    // does not bind, through QtSql.
    TSentenciaSQLite directa(bd.connectionName(), sql);
    QSqlQuery q(bd);
    bool preparada = false;
    // A statement the engine does not take says why before any row.
    if (!directa.Valida()) {
      preparada = q.prepare(sql);
      if (!preparada) error = q.lastError().text();
    }
    QVariantList valores;
    for (const QVariantList& fila : Filas) {
      if (!error.isEmpty()) break;
      // A row of the table's width goes as it is; another is cut or padded.
      const bool ajustada = fila.size() == columnas.size();
      if (!ajustada) {
        valores = fila.mid(0, columnas.size());
        while (valores.size() < columnas.size()) valores << QVariant();
      }
      const QVariantList& enlazados = ajustada ? fila : valores;
      try {
        if (directa.Ejecutar(enlazados)) continue;
      } catch (const EDatabaseError& e) {
        error = e.Mensaje;
        break;
      }
      if (!preparada && !q.prepare(sql)) {
        error = q.lastError().text();
        break;
      }
      preparada = true;
      for (int i = 0; i < columnas.size(); ++i) q.bindValue(i, enlazados.at(i));
      if (!q.exec()) error = q.lastError().text();
    }
  }
  if (!error.isEmpty()) {
    bd.rollback();
    throw ErrorBaseDatos(error);
  }
  if (!bd.commit()) throw ErrorBaseDatos(bd.lastError().text());
}
