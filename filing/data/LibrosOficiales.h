#pragma once
// The journal of the official books: the year's entries renumbered in
// date order (the opening first, the year-end entries last) in one
// transaction, and the summarised journal's rows (year, month, side and
// account at the chosen level) from one ordered read of the year's lines.

#include <QList>
#include <QString>
#include <functional>

// Renumbers the period's entries for the official journal inside one
// transaction (the progress window must be open). False with the
// engine's text in Error, every number then as it was; Cancelado tells
// that the walk stopped at a cancel (the year-end entries still numbered).
bool RenumerarAsientosLibros(const QString& Periodo, bool& Cancelado, QString& Error);

// A line of the year as the summarised journal reads it.
struct TLineaDiarioResumido {
  int Fecha = 0;
  int Tipo = 0;
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
};
// A row of the summarised journal (the working table 48).
struct TFilaDiarioLibros {
  int Ano = 0;
  // 1 to 12, or 0 the opening, 13 the profit and loss, 14 the closing.
  int Mes = 0;
  QString DebeHaber;
  QString Cuenta;
  QString NombreMes;
  QString Nombre;
  double Debe = 0;
  double Haber = 0;
};

// The code of an account at a level: 1 to 3 its first characters read as
// an integer (its decimal text), 4 the whole code.
QString CodigoNivelDiario(const QString& Cuenta, int Nivel);
// The month of a line: 0, 13 and 14 for the opening, profit and loss and
// closing kinds (3, 4, 5), else its date's month.
int MesDiarioResumido(int Fecha, int Tipo);
// The name of a month of the summarised journal ("Apertura", "Pérdidas y
// Ganancias", "Cierre" or the month's name).
QString NombreMesDiario(int Mes);
// The rows of the lines, in the order "ANO,MES,DEBHAB,CTA": a debit adds
// to its "D" row and a credit to its "H" row, each sum rounded; Nombre
// gives a code's name in the year's chart (empty when it has none).
QList<TFilaDiarioLibros> FilasDiarioResumido(const QList<TLineaDiarioResumido>& Lineas, int Nivel,
                                                const std::function<QString(const QString& Codigo)>& Nombre);
// The year's lines of the official books (EJE the period, no DOB mark) in
// one query ordered "EJE,FEC".
QList<TLineaDiarioResumido> LeerLineasDiarioResumido(const QString& Periodo);
