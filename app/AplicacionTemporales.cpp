// Definitions of the SQLite working tables: the table name and the columns
// (kind, length, position, key flag and the current record's values), built
// from the field catalogue or from the table's own schema, one per file
// number, for the routines that read and write those tables.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "data/AccesoRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {
// A new empty definition of working table N, named after the open company.
TFichero* NuevaDefinicion(const TAplicacion& a, int numero) {
  if (!CodigoEmpresaValido(a.BDatos))
    throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + a.BDatos);
  auto* f = new TFichero;
  f->setNumero(numero);
  f->setNombre(a.BDatos + EnteroATexto(numero, 3));
  f->setTemporal(true);
  return f;
}

// Kind code and length of a declared SQLite type.
void TipoDeEsquema(const QString& declarado, int& tipo, int& longitud) {
  const QString t = declarado.toUpper();
  longitud = 0;
  if (t.contains(QLatin1String("INTEGER"))) {
    tipo = 2;
  } else if (t.contains(QLatin1String("VARCHAR"))) {
    tipo = 1;
    const int abre = t.indexOf(QLatin1Char('('));
    const int cierra = t.indexOf(QLatin1Char(')'), abre + 1);
    if (abre >= 0 && cierra > abre) longitud = TextoAEntero(t.mid(abre + 1, cierra - abre - 1));
  } else if (t.contains(QLatin1String("DECIMAL"))) {
    tipo = 3;
  } else {
    tipo = 0;
  }
}
}  // namespace

TFichero* TAplicacion::CogerFicheroTratar(int NumeroFichero, int& FicheroDefinicionAsignado,
                                          bool CrearDefinicion) {
  // Entries past the count belong to a company no longer open.
  if (NumeroDefinicionesFicheros < 0) NumeroDefinicionesFicheros = 0;
  while (DefinicionFichero.size() > NumeroDefinicionesFicheros) delete DefinicionFichero.takeLast();
  NumeroDefinicionesFicheros = static_cast<int>(DefinicionFichero.size());

  TFichero* resultado = nullptr;
  for (int i = 0; i < DefinicionFichero.size(); ++i) {
    if (DefinicionFichero.at(i) && DefinicionFichero.at(i)->Numero() == NumeroFichero) {
      resultado = DefinicionFichero.at(i);
      FicheroDefinicionAsignado = i;
    }
  }
  if (resultado || !CrearDefinicion) return resultado;
  resultado = CargarDefinicionFichero(NumeroFichero, 0, 1);
  if (!resultado) return nullptr;
  DefinicionFichero.append(resultado);
  ++NumeroDefinicionesFicheros;
  FicheroDefinicionAsignado = static_cast<int>(DefinicionFichero.size()) - 1;
  return resultado;
}

TFichero* TAplicacion::CargarDefinicionFichero(int NumeroFichero, int Numero, int Metodo) {
  if (EsParadox(NumeroFichero, Numero) != TMotorFichero::Temporal) return nullptr;
  if (Metodo == 1) return CargarDefinicionFicheroSqlIteTemporal(NumeroFichero);
  if (Metodo == 2) return CargarDefinicionFicheroSqlIteTemporalDeEsquema(NumeroFichero);
  return nullptr;
}

TFichero* TAplicacion::CargarDefinicionFicheroSqlIteTemporal(int NumeroFichero) {
  TFichero* f = NuevaDefinicion(*this, NumeroFichero);
  if (!CDSCampos) return f;
  std::unique_ptr<TFichero> definicion(f);
  const TConsultaAbierta filas(CopiarConsultaOrdenada(CDSCampos, QStringLiteral("ORD"), 0,
                                                      TCadenaFiltro(Igual(QStringLiteral("FIC"), NumeroFichero))));
  int posicion = 0;
  for (filas->First(); !filas->Eof(); filas->Next()) {
    auto texto = [&](const char* c) { return filas->FieldByName(QLatin1String(c))->AsString(); };
    auto entero = [&](const char* c) { return static_cast<int>(filas->FieldByName(QLatin1String(c))->AsInteger()); };
    f->AnadirCampo(texto("CAM").trimmed(), texto("NOM"), entero("TIP"),
                   texto("CLA").trimmed() == QLatin1String("*"), entero("LON"), ++posicion);
  }
  return definicion.release();
}

TFichero* TAplicacion::CargarDefinicionFicheroSqlIteTemporalDeEsquema(int NumeroFichero) {
  TFichero* f = NuevaDefinicion(*this, NumeroFichero);
  QString error;
  try {
    QSqlQuery q(BaseTemporales(*this));
    // The name is the company code and three digits: an identifier.
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"") + f->Nombre() + QStringLiteral("\")"))) {
      error = q.lastError().text();
    } else {
      while (q.next()) {
        int tipo = 0, longitud = 0;
        TipoDeEsquema(q.value(QStringLiteral("type")).toString(), tipo, longitud);
        f->AnadirCampo(q.value(QStringLiteral("name")).toString(), QString(), tipo,
                       q.value(QStringLiteral("pk")).toInt() > 0, longitud, q.value(QStringLiteral("cid")).toInt() + 1);
      }
    }
  } catch (const ErrorBaseDatos& e) {
    error = e.Mensaje();
  }
  if (!error.isEmpty()) {
    delete f;
    throw ErrorBaseDatos(error);
  }
  return f;
}
