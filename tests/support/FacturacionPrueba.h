#pragma once
// A small database of the invoicing program beside a test installation,
// for the posting of its invoices and remittances and the clearing of
// their links: the program's registry line of database BD (default
// "FAC1") and its tables BD + the file number in three digits on the
// test's engine (a folder of the local engine, or a Firebird file under
// VZKREC/DATOS), with the keys and columns the ledger reads and writes:
// 5001 customers, 5008 income concepts, 5012 issued invoices, 5013 their
// lines, 5014 invoice series, 5015 invoice amounts by concept, 5020 banks,
// 5025 collection remittances, 5026 their lines, 5091 the program's
// settings. Marks are one-character texts, dates yyyymmdd integers,
// amounts doubles. Rows are written with Fila and read back with Valor.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

#include "platform/db/ConexionBD.h"

class TIBDatabase;
class TRaizTemporal;

class TFacturacionPrueba {
 public:
  TFacturacionPrueba(const TRaizTemporal& Raiz, TMotorBD Motor, const QString& BD = QStringLiteral("FAC1"));
  ~TFacturacionPrueba();
  TFacturacionPrueba(const TFacturacionPrueba&) = delete;
  TFacturacionPrueba& operator=(const TFacturacionPrueba&) = delete;

  TConexionBD* Conexion() const { return conexion; }
  TMotorBD Motor() const { return motor; }
  QString BD() const { return bd; }
  // Table of the program's file 5000 + n (given as 5012 or as 12).
  QString Tabla(int Fichero) const;
  // One row of the file: column name → value.
  void Fila(int Fichero, const QVariantMap& Valores);
  // The value of a column of the first row that meets Condicion (SQL with
  // "?" bound to Valores); invalid when there is no such row.
  QVariant Valor(int Fichero, const QString& Columna, const QString& Condicion, const QVariantList& Valores);
  int Filas(int Fichero, const QString& Condicion = QString(), const QVariantList& Valores = {});

  // The usual rows, in one line each.
  void Cliente(int Codigo, const QString& Fiscal, const QString& CuentaContable = QString(),
               const QString& Generico = QString());
  void SerieFacturas(const QString& Codigo, const QString& SerieContable, const QString& Cuenta, int TipoRetencion = 0,
                     const QString& Doble = QString());
  // An invoice not posted, of one VAT slot (base, rate, quota).
  void Factura(int Ano, const QString& Serie, int Numero, int Cliente, int Fecha, double Base, double Iva,
               double Cuota, const QVariantMap& Otros = {});

 private:
  TMotorBD motor;
  QString bd;
  std::unique_ptr<TIBDatabase> ib;
  TConexionBD* conexion = nullptr;
};
