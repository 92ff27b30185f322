#pragma once
// A small payroll database beside a test installation, for the links and
// the closing data: the payroll program's registry line of database BD
// (default "NOM1") and its tables BD + the file number in three digits on
// the test's engine (a folder of the local engine, or a Firebird file
// under DUVUVU/DATOS): file 8 the contract types (COD, SEG), file 13 the
// employees (EMP, COD, TIPMIN disability degree, SEX, AUT), file 25 the
// contracts (EMP, COD, NUM, ALT, FIN, CON, PORTIE); for the payroll
// posting file 2 the concepts (COD, TIPEXE), file 18 the payroll results
// (ANO, MES, EMP, TRA, CTR; DEV, BASIRP, CUOIRP, SEGTRA, SEGEMP, LIQ, DED),
// file 19 the payroll lines (ANO, MES, EMP, TRA, CTR, CONCEP; TOT), file 40
// the parameters (COD; CONSIN, CONANT), file 43 the cost centres (EMP, CEN;
// GRU, SUB, TAB), file 100 the arrears settlements (ANO, COD; EMP, NOM, FEC
// as mmdd) and file 440 the distributions (EMP, COD, CTR, CEN; POR); for
// the withholdings passed to payroll file 9 the companies (EMP; NOM), file
// 27 the payees (EMP, COD; POS, SUB, NOM, DIR, POB, PRO, TEL, NIF, CLA,
// PORIRP) and file 28 their yearly withholdings (EMP, COD, ANO; CLA and
// the amounts RETRn/RETEn of each month, RETRTn/RETETn of each quarter,
// RETRTO/RETETO of the year). The employees also carry NUMCTA. Rows are
// added with the small writers below or with Fila.

#include <QString>
#include <QVariantMap>
#include <memory>

#include "platform/db/ConexionBD.h"

class TIBDatabase;
class TRaizTemporal;

class TNominasPrueba {
 public:
  TNominasPrueba(const TRaizTemporal& Raiz, TMotorBD Motor, const QString& BD = QStringLiteral("NOM1"));
  ~TNominasPrueba();
  TNominasPrueba(const TNominasPrueba&) = delete;
  TNominasPrueba& operator=(const TNominasPrueba&) = delete;

  TConexionBD* Conexion() const { return conexion; }
  QString Tabla(int Fichero) const;
  // A contract type; an empty Seguridad leaves SEG empty.
  void TipoContrato(int Codigo, const QString& Seguridad);
  void Empleado(int Empresa, int Codigo, int Minusvalia, int Sexo, const QString& Autonomo = QString());
  void Contrato(int Empresa, int Codigo, int Numero, int Alta, int Fin, int Tipo, double Peso);
  // One row of file Fichero (the payroll program's number): column → value.
  void Fila(int Fichero, const QVariantMap& Valores);

 private:
  QString bd;
  std::unique_ptr<TIBDatabase> ib;
  TConexionBD* conexion = nullptr;
};
