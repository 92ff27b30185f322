#pragma once
// The tiny company: EMP1, a chart of 8 digits, euros, periods "2024" and
// "2025", a dozen subaccounts (two suppliers, a customer, a bank, stock,
// charges and the rest) and the clock at 15 March 2024, 10:15. Its rows
// are given by file number and column name, so that any test company
// (local engine or Firebird, engine tests or screens) takes them with its
// own insert.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

struct TFilaEmpresaPequena {
  int Fichero = 0;
  QVariantMap Fila;
};

// The company's own data, for the tests that write its record or its
// parameters.
struct TDatosEmpresaPequena {
  QString Codigo = QStringLiteral("EMP1");
  QString Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
  QString Cif = QStringLiteral("B-12.345.674");
  QString Direccion = QStringLiteral("C/ Mayor, 1");
  int Postal = 28013;
  QString Poblacion = QStringLiteral("Madrid");
  QString Provincia = QStringLiteral("Madrid");
  int DigitosSubcuenta = 8;
  QString SerieAutomatica = QStringLiteral("AUT");
  QString CuentaPerdidasGanancias = QStringLiteral("12900000");
};

const TDatosEmpresaPequena& DatosEmpresaPequena();
// Periods (20), series (4) and subaccounts (415), in that order.
QList<TFilaEmpresaPequena> FilasEmpresaPequena();
// 15 March 2024, 10:15.
QDateTime RelojEmpresaPequena();

// Every row through the test's insert (Fichero, QVariantMap).
template <class FInsertar>
void LlenarEmpresaPequena(FInsertar&& Insertar) {
  for (const TFilaEmpresaPequena& f : FilasEmpresaPequena()) Insertar(f.Fichero, f.Fila);
}
