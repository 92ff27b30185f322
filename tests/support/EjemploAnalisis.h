#pragma once
// The accounting analysis' worked example, written on the open company
// through the data layer: a small balance sheet (kind 14) and profit and
// loss (kind 13) definition, and a period whose opening entry gives the
// masses AC 150,000, ANC 250,000, PN 180,000, PNC 120,000, PC 100,000,
// EX 40,000, TE 8,000 and IF 2,000, with profit and loss postings (sales
// 100,000, services 70,000, tax 7,500) balanced on 55100000, an account of
// line B 1.18 that no mass reads: BAII 30,000 and BNeto 22,500. Accounts of
// 8 digits.

#include <QList>
#include <QString>

struct TApunteAnalisis {
  const char* Cuenta;
  double Debe;
  double Haber;
};

// The definition rows of kinds 13 and 14 (as TIP, NUM, CTAS).
struct TLineaDefinicionAnalisis {
  int Tipo;
  int Numero;
  const char* Cuentas;
};
QList<TLineaDefinicionAnalisis> DefinicionesEjemploAnalisis();
// Kinds 13 and 14 of file 9 replaced by the example's.
void EscribirDefinicionesAnalisis();
// Period Codigo of file 20 (euros).
void EscribirPeriodoAnalisis(const QString& Codigo, int Inicio, int Fin);
// An entry of file 7: its lines dated Fecha, of kind Tipo (ASITIP), DOB
// as given; Numero the entry's number in series "A".
void EscribirAsientoAnalisis(const QString& Periodo, int Numero, int Fecha, const QList<TApunteAnalisis>& Lineas,
                             int Tipo = 0, const QString& Doble = QString());
// The example's entries in period Periodo (dated from Inicio on), each
// amount times Escala: the opening entry (ASITIP 3) and three ordinary
// profit and loss entries.
void AsientosEjemploAnalisis(const QString& Periodo, int Inicio, double Escala = 1);
