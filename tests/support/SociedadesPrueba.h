#pragma once
// A small corporate-tax database beside a test installation, for the import
// of corporate-tax data and the summary of returns: the corporate-tax
// program's registry line of database BD (default "SOC1") and its tables BD
// + the file number in three digits on the test's engine (a folder of the
// local engine, or a Firebird file under DEVADA/DATOS). File 1 the companies
// (COD; NOM, NIF, CARSOC, CNAE, VIA, CAP, VALNOM), file 88 the persons (EMP,
// NUM; NIF, NOM, PRO, the role flags SOC, ADM, REP, their dates, PORPAR,
// NOMI, NOTA), and every yearly file the import reads with its key: 56 (EJE,
// COD; FIJ, FECCIE, OBS1), 43 (EJE, EMP; AUM1), 7 (EJE, COD, LIN; DES, IMP),
// 30 (COD, ANO, DAT; TEX, NOMCAS and ORIGEN, a column no accounting file
// has), the others with their key only.

#include <QString>
#include <QVariantMap>
#include <memory>

#include "platform/db/ConexionBD.h"

class TIBDatabase;
class TRaizTemporal;

class TSociedadesPrueba {
 public:
  TSociedadesPrueba(const TRaizTemporal& Raiz, TMotorBD Motor, const QString& BD = QStringLiteral("SOC1"));
  ~TSociedadesPrueba();
  TSociedadesPrueba(const TSociedadesPrueba&) = delete;
  TSociedadesPrueba& operator=(const TSociedadesPrueba&) = delete;

  TConexionBD* Conexion() const { return conexion; }
  QString Tabla(int Fichero) const;
  // One row of file Fichero (the corporate-tax program's number): column → value.
  void Fila(int Fichero, const QVariantMap& Valores);

 private:
  QString bd;
  std::unique_ptr<TIBDatabase> ib;
  TConexionBD* conexion = nullptr;
};
