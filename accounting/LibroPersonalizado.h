#pragma once
// The sums of a custom book (file 452 with its lines in file 74): each
// line's account prefixes, the check that every account posted in the
// year belongs to some line, the line totals of a year and of the
// previous one, and the texts of the marks of the book's document.
//
// A line is filed under its kind (1 to 4); a line of kind 3 made of other
// lines takes their prefixes (one level deep) and the kind of the last
// one. The lists grow as needed: no line or prefix is ever cut or lost.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "accounting/ParametrosEmpresa.h"

struct TPrefijoLibro {
  QString Cuenta;
  bool Negativo = false;  // written with "-": counted with the opposite sign
  bool Saldo = false;     // written with "*": counted only when above 0
  double Actual = 0.0;
  double Anterior = 0.0;
};

struct TLineaLibro {
  QString Etiqueta;
  QList<TPrefijoLibro> Prefijos;
  double Actual = 0.0;
  double Anterior = 0.0;
};

struct TLibroPersonalizado {
  int TipoLibro = 1;  // 1 balance sheet, 2 profit and loss
  QList<TLineaLibro> Lineas[5];  // by kind, 1 to 4
};

// One line of file 74 as read (ETI, DEBHAB, CTA1).
struct TFilaLibro {
  QString Etiqueta;
  int Tipo = 0;
  QString Cuentas;
};

// The lines filed by kind from the rows in FIC, ETI order.
TLibroPersonalizado AsignarCuentasLibro(int TipoLibro, const QList<TFilaLibro>& Filas);
// The same over file 74 of the book.
TLibroPersonalizado AsignarCuentasLibro(int TipoLibro, const QString& Fichero);

// The first account (of those given, fitted to Digitos) that begins with
// no prefix of the book: false with "La cuenta " + account + " no está
// asignada a ningún apartado del Libro Oficial".
bool ComprobarCuentasLibro(const TLibroPersonalizado& Libro, const QStringList& Cuentas, int Digitos,
                           QString& Mensaje);
// The distinct accounts posted in the range (ordinary entries only),
// below 600 or from 800 on for a balance book, 600 to 799 otherwise.
QStringList CuentasConApuntesLibro(int TipoLibro, int FechaInicial, int FechaFinal, int Digitos);

// One posting: account, debit, credit.
struct TApunteLibro {
  QString Cuenta;
  double Debe = 0.0;
  double Haber = 0.0;
};
// Adds the postings to the prefixes of the kinds the book sums (1 to 4 for
// a balance sheet, 1 and 2 otherwise) and sets the line totals; Anterior
// chooses the previous year's amounts. Each distinct account is matched
// once against the prefixes; every sum is rounded after each addition.
void SumarImportesLibro(TLibroPersonalizado& Libro, const QList<TApunteLibro>& Apuntes, int Digitos, bool Anterior);
// The postings of the range from file Fichero (7, or 8007 for the previous
// year kept in another database), as the book sums them.
QList<TApunteLibro> ApuntesLibro(int Fichero, int TipoLibro, int FechaInicial, int FechaFinal, int Digitos);

// The marks of the document and their texts: the company's data, the date,
// the years and each label of a kind-1 or kind-2 line (its "_A" with the
// previous year's total); a total of 0 gives an empty text; every text cut
// at 255.
QList<QPair<QString, QString>> MarcasLibro(const TLibroPersonalizado& Libro, const TParametrosActual& Empresa,
                                           int FechaFinal, int AnoActual, int AnoAnterior);
// Postcode (5 digits) + ". " + town, or the town alone when the postcode
// is 0.
QString PoblacionLibro(int CodigoPostal, const QString& Poblacion);
