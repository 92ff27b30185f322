#pragma once
// Modelo 193 from the ledger: the received invoices of the year with a
// capital-income withholding, gathered per perceptor's tax id, and one line
// per partner paid dividends (the debits of the partner's dividends
// subaccount and the credits of the dividends-withholding subaccount
// against it, the closing and opening entries left out). The invoices, the
// partners and the journal lines are each read in one ordered query.

#include <QList>
#include <QString>

#include "tax/data/FilasCalculo.h"

struct TLineaDividendo;

// The perceptors a return holds at most.
inline constexpr int kMaximoPerceptores193 = 400;
// The percentage of a partner's line without dividends posted.
inline constexpr double kPorcentajeSocios193 = 19.0;

// One perceptor line (file 419, without its key columns but LIN).
struct TPerceptor193 {
  int Linea = 0;  // LIN
  QString NIF;
  QString Nombre;  // NOM
  int Modalidad = 1;  // MOD, 2 in kind
  double Base = 0.0;  // BAS
  double Porcentaje = 0.0;  // PORRET
  double Retencion = 0.0;  // RET
  int Devengo = 0;  // DEV, 0 the return's own year
  QString NIFRepresentante;  // NIFREP
  int Provincia = 0;  // PRO
  int Clave = 0;  // CLAPER, 1 to 4 ("A" to "D")
  int Naturaleza = 0;  // NAT
};

// A line of file 419 from a row that F reads by column: F gives Texto
// (trimmed), Entero and Real of a column's name.
template <typename F>
TPerceptor193 Perceptor193DeFila(const F& f) {
  using P = TPerceptor193;
  static const columnas_consulta::TColumnasFila<P> columnas{
      .Textos = {{"NIF", &P::NIF}, {"NIFREP", &P::NIFRepresentante}, {"NOM", &P::Nombre}},
      .Enteros = {{"LIN", &P::Linea}, {"PRO", &P::Provincia}, {"CLAPER", &P::Clave},
                  {"NAT", &P::Naturaleza}, {"MOD", &P::Modalidad}, {"DEV", &P::Devengo}},
      .Reales = {{"BAS", &P::Base}, {"PORRET", &P::Porcentaje}, {"RET", &P::Retencion}}};
  P p;
  columnas_consulta::LeerColumnasFila(p, f, columnas);
  return p;
}

// A received invoice of file 6 with its subaccount's columns (empty when
// the subaccount does not exist).
struct TFactura193 {
  QString CIFFactura;  // CIFCLI
  QString NombreFactura;  // NOMCLI
  double Base = 0.0;  // BASRET
  double Porcentaje = 0.0;  // PORRET
  double Retencion = 0.0;  // CUORET
  QString NIFSubcuenta;
  int PostalSubcuenta = 0;
};

// A partner of file 33 with a dividends subaccount.
struct TSocio193 {
  QString Cuenta;  // DIVPAG
  QString NIF;
  QString Nombre;  // NOMCOM
  int Postal = 0;  // POS
};

struct TResultado193 {
  QList<TPerceptor193> Lineas;  // numbered from 1
  bool Excedido = false;  // the limit was reached: lines were left out
};

// A partner's percentage: the one its own amounts give, rounded to cents,
// and 19 when the base is 0.
double PorcentajeSocio193(double Base, double Retencion);

// The lines of the invoices (per tax id, the subaccount's NIF before the
// typed one; name, province and percentage of the last invoice; base and
// withholding summed; key 3, nature 4), then one line per partner (never
// merged; key 1, nature 2), at most 400 in all.
TResultado193 AcumularModelo193(const QList<TFactura193>& Facturas, const QList<TSocio193>& Socios,
                                const QString& CuentaRetencion, const QList<TLineaDividendo>& Lineas);

class TCadenaFiltro;
// The query of the invoices on file 6: its columns (the subaccount's joined
// to CLIPRO) and its conditions for the year.
QString CamposModelo193();
TCadenaFiltro FiltroModelo193(int Ejercicio);

// The whole calculation of the year from files 6 (with 415), 33 and 7; no
// partner lines when the dividends-withholding subaccount is empty. A
// reached limit shows "Se ha superado el máximo de 400 perceptores" once.
// Engine errors reach the caller as ErrorBaseDatos.
TResultado193 CalcularModelo193(int Ejercicio, const QString& CuentaDividendosSocios);
