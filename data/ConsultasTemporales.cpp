#include "data/ConsultasTemporales.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {
// Rows written by one statement, and the most values one statement binds
// (the engine's oldest limit of parameters is 999).
constexpr int kFilasPorBloque = 50;
constexpr int kValoresPorSentencia = 999;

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
  const int ancho = static_cast<int>(columnas.size());
  QSqlDatabase bd = BaseTemporales(a);
  if (!bd.transaction()) throw ErrorBaseDatos(bd.lastError().text());
  QString error;
  {
    const QString insercion = QStringLiteral("INSERT INTO ") + ColumnaSQL(def->Nombre()) + QStringLiteral(" (") +
                              columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
    const QString valoresFila = QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString sql = insercion + valoresFila;
    // Rows go through the engine's own interface; a row with a value it
    // does not bind, through QtSql.
    TSentenciaSQLite directa(bd.connectionName(), sql);
    // Whole blocks of rows of the table's width go in one statement of
    // several rows each, which spares the engine the start and end of a
    // statement per row; the rest, and a block with a value the engine's
    // interface does not bind, row by row.
    const int porBloque = ancho > 0 ? std::min<int>(kFilasPorBloque, kValoresPorSentencia / ancho) : 0;
    std::optional<TSentenciaSQLite> bloque;
    if (porBloque > 1 && Filas.size() >= porBloque)
      bloque.emplace(bd.connectionName(), insercion + QStringList(porBloque, valoresFila).join(QStringLiteral(", ")));
    QSqlQuery q(bd);
    bool preparada = false;
    // A statement the engine does not take says why before any row.
    if (!directa.Valida()) {
      preparada = q.prepare(sql);
      if (!preparada) error = q.lastError().text();
    }
    QVariantList valores;
    const auto unaFila = [&](const QVariantList& fila) {
      // A row of the table's width goes as it is; another is cut or padded.
      const bool ajustada = fila.size() == ancho;
      if (!ajustada) {
        valores = fila.mid(0, ancho);
        while (valores.size() < ancho) valores << QVariant();
      }
      const QVariantList& enlazados = ajustada ? fila : valores;
      try {
        if (directa.Ejecutar(enlazados)) return;
      } catch (const EDatabaseError& e) {
        error = e.Mensaje;
        return;
      }
      if (!preparada && !q.prepare(sql)) {
        error = q.lastError().text();
        return;
      }
      preparada = true;
      for (int i = 0; i < ancho; ++i) q.bindValue(i, enlazados.at(i));
      if (!q.exec()) error = q.lastError().text();
    };
    const qsizetype total = Filas.size();
    for (qsizetype i = 0; i < total && error.isEmpty();) {
      if (bloque && bloque->Valida() && total - i >= porBloque) {
        const QVariantList* primera = Filas.constData() + i;
        bool deAncho = true;
        for (int r = 0; r < porBloque && deAncho; ++r) deAncho = primera[r].size() == ancho;
        try {
          if (deAncho && bloque->EjecutarFilas(primera, porBloque)) {
            i += porBloque;
            continue;
          }
        } catch (const EDatabaseError& e) {
          error = e.Mensaje;
          break;
        }
        for (int r = 0; r < porBloque && error.isEmpty(); ++r) unaFila(primera[r]);
        i += porBloque;
        continue;
      }
      unaFila(Filas.at(i));
      ++i;
    }
  }
  if (!error.isEmpty()) {
    bd.rollback();
    throw ErrorBaseDatos(error);
  }
  if (!bd.commit()) throw ErrorBaseDatos(bd.lastError().text());
}
