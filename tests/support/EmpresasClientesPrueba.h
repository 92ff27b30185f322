#pragma once
// A temporary installation holding the client companies of an adviser, on
// the local engine or Firebird: EMP1 files quarterly and EMP2 monthly, both
// as files (ENT 2); EMP3 on paper (ENT 1); EMP4 withdrawn; EMP1B is
// registered without a database. Each company's records are written
// through the second-database slot, then released.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <string>

#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"

class TEmpresasClientesPrueba : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the record with the key into file n of company Codigo.
  void Grabar(const QString& Codigo, int n, const QStringList& Clave, const QVariantMap& Valores);
  // Column Columna of the record of file n of company Codigo ("(sin registro)" when not there).
  QString Leer(const QString& Codigo, int n, const QStringList& Clave, const QString& Columna);
  // A stored return of company Codigo: file 199, 162, 406, 198 (Socio) or 409.
  void Declaracion(const QString& Codigo, int Fichero, int Ano, int Periodo, double Importe, int Pago,
                   const QString& NRC = QString(), int Socio = 0);
  // The files of the range 8001-8999 the application holds open.
  QList<int> AbiertosRango() const;
};

// The companies of the fixture, made in the installation that Aplicacion
// has open, with their parameter records.
void CrearEmpresasClientes(TAplicacion& Aplicacion);
// Writes the record with the key into file n of company Codigo.
void GrabarEmpresaCliente(TAplicacion& Aplicacion, const QString& Codigo, int n, const QStringList& Clave,
                          const QVariantMap& Valores);

std::string NombreMotorClientes(const ::testing::TestParamInfo<TMotorBD>& i);
