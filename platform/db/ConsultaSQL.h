#pragma once
// Read queries of the server engines (TIBQuery on Firebird, TMSQuery on
// SQL Server): the statement runs with its values bound, and its rows are
// kept in memory, so no engine cursor or transaction stays open.

#include <QString>
#include <QVariantList>

#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

class TConsultaSQL : public TClientDataSet {
  Q_OBJECT
 public:
  explicit TConsultaSQL(QObject* owner = nullptr) : TClientDataSet(owner) {}
  QString SQL;
  QVariantList Params;  // bound in order to the "?" of SQL
  TConexionBD* Conexion = nullptr;
  // Runs a statement that returns no rows; the rows it changed.
  int ExecSQL();

 protected:
  void AntesDeAbrir() override;
  void ComprobarModificable() const override;
};

class TIBQuery : public TConsultaSQL {
  Q_OBJECT
 public:
  explicit TIBQuery(QObject* owner = nullptr) : TConsultaSQL(owner) {}
  void setDatabase(TIBDatabase* d) { Conexion = d; }
};

class TMSQuery : public TConsultaSQL {
  Q_OBJECT
 public:
  explicit TMSQuery(QObject* owner = nullptr) : TConsultaSQL(owner) {}
  void setConnection(TConexionBD* c) { Conexion = c; }
};
