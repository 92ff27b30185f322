#pragma once
// Pieces of the tests on a company's own files: field definitions in one
// word, the VAT rates file (428), rows written by column name and system
// tables held in memory.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/BaseDatosPrueba.h"

namespace empresa_prueba {

inline TFieldDef Texto(const char* nombre, int tamano = 40) { return Definicion(nombre, ftString, tamano); }
inline TFieldDef Entero(const char* nombre) { return Definicion(nombre, ftInteger); }
inline TFieldDef Real(const char* nombre) { return Definicion(nombre, ftFloat); }

// File 428 (key TIP, COD): the rates in force and three periods with theirs.
inline QList<TFieldDef> CamposTiposIVA() {
  QList<TFieldDef> tipos = {Entero("TIP"), Entero("COD"), Texto("NOM"), Entero("TIPRET"), Real("IVAACT"),
                            Real("RECACT")};
  for (const char* c : {"DES1", "HAS1", "DES2", "HAS2", "DES3", "HAS3"}) tipos << Entero(c);
  for (const char* c : {"TIVA1", "TREC1", "TIVA2", "TREC2", "TIVA3", "TREC3"}) tipos << Real(c);
  return tipos;
}

// The partners (33) and activities (49) files, from which the parameters
// reading takes the representatives and the activity.
inline void CrearTablasCargosYActividad(TBaseDatosPrueba& bd) {
  bd.CrearTabla(QStringLiteral("EMP1033"),
                {Entero("COD"), Entero("NUM"), Texto("NIF", 15), Texto("NOMCOM"), Entero("POD"), Texto("NOTAR"),
                 Texto("REP", 1), Texto("SECRE", 1)},
                {"COD", "NUM"});
  bd.CrearTabla(QStringLiteral("EMP1049"),
                {Entero("COD"), Entero("TIP"), Texto("NOM"), Texto("EPI"), Texto("CNAE", 4), Texto("CNAE93", 4)},
                {"COD"});
}

// The company's global records as a test starts them.
inline void ReiniciarEmpresaActual() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ParametrosConActual().Reiniciar();
  ReiniciarPeriodos();
}

// One row with the values of the columns named; the others stay null.
inline void InsertarColumnas(const TBaseDatosPrueba& bd, const QString& tabla, const QStringList& columnas,
                             const QVariantList& valores) {
  QStringList marcas;
  for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
  bd.Conexion()->Ejecutar(
      QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(tabla, columnas.join(','), marcas.join(',')), valores);
}

// A system table in memory with those fields, primary index and rows (the
// values of a row in field order).
inline TClientDataSet* TablaSistema(const QList<TFieldDef>& campos, const QString& indice,
                                    const QList<QVariantList>& filas) {
  auto* t = new TClientDataSet;
  for (const TFieldDef& d : campos) t->AddFieldDef(d.Name, d.DataType, d.Size);
  t->AddPrimaryIndex(indice);
  t->CreateDataSet();
  for (const QVariantList& fila : filas) {
    t->Insert();
    for (int i = 0; i < fila.size(); ++i) t->FijarValorCampo(i, fila[i]);
    t->Post();
  }
  return t;
}

}  // namespace empresa_prueba
