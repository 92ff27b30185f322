#pragma once
// The user's word-processing template of the 1990-chart official
// statements ("Personalizado"): the template found by its code under
// DUVURO/PLANTI of the installation root, its line definitions of file 74
// (each row a line of its side with its mark) and the marks the filled
// copy receives. Reading, matching and sums are the statement engine's;
// nothing here opens a document.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "statements/data/DefinicionesLibro.h"

class TRedondeoEstado;

// The longest mark a template line keeps.
constexpr int LongitudEtiquetaPlantilla = 6;
// The lines a side of a template holds: NUM (side - 1) x 100 + line.
constexpr int LineasLadoPlantilla = 99;

// The definition of one template: the lines as the engine reads them
// (side 1 the debit rows, side 2 the credit rows, each counted from 1 in
// the order read) and each line's mark.
struct TDefinicionPlantilla {
  TDefinicionLibro Definicion;
  QMap<int, QString> Etiquetas;
  // A formula row: its NUM and its text as typed (first character "(").
  QList<QPair<int, QString>> Formulas;
};

// A row of file 74 as the template reads it.
struct TFilaPlantilla {
  QString Etiqueta;
  int Lado = 0;
  // CTA1 followed by CTA2, no separator between them.
  QString Cuentas;
};

// The template lines from the rows in the order read: a DEBHAB other than
// 1 or 2 and the rows beyond LineasLadoPlantilla of a side are left out;
// the mark is cut to its first 6 characters. With Formulas, a row whose
// text begins with "(" is kept as a formula line instead of an account
// list, numbered after every account line of its side.
TDefinicionPlantilla DefinicionPlantilla(const QList<TFilaPlantilla>& Filas, bool Formulas = false);
// The rows of file 74 whose FIC is Codigo (a bound value), ordered
// "FIC,ETI". Engine errors reach the caller.
QList<TFilaPlantilla> LeerFilasPlantilla(const QString& Codigo);
TDefinicionPlantilla LeerDefinicionPlantilla(const QString& Codigo, bool Formulas = false);

// The formula lines after the sums, in the order read: the "(" and the
// closing ")" (or ")>0", which clips a negative amount to 0) dropped, the
// terms split at the first "+" while there is one, else at the first "-",
// each term added or subtracted as the operator before it says (the first
// added); a term adds the amount of the first line of each side whose
// mark is the term exactly (blanks included), rounded after each addition;
// the previous column only with ExisteAnterior. A term that names no
// line adds nothing; a line none of whose terms names one stays 0.
void CalcularFormulasPlantilla(const TDefinicionPlantilla& Definicion, bool ExisteAnterior,
                               const TRedondeoEstado& Redondeo, QMap<int, double>& Actual,
                               QMap<int, double>& Anterior);

// The template file of the code below the installation root: Codigo +
// ".DOC" in DUVURO/PLANTI, found without regard to case, else the same
// code with ".DOCX" or ".ODT". Empty when there is none or the code is
// not a plain name.
QString BuscarPlantillaEstado(const QString& Raiz, const QString& Codigo);
// A name for the working copy in Carpeta that no file there holds,
// keeping the template's extension.
QString NombreCopiaPlantilla(const QString& Carpeta, const QString& Plantilla);

// What the company marks of a template say.
struct TDatosPlantilla {
  QString Nombre;
  QString Direccion;
  int CodigoPostal = 0;
  QString Poblacion;
  QString Provincia;
  QString Cif;
  int FechaFinal = 0;
  // 0 writes nothing.
  int FechaListado = 0;
  int AnoActual = 0;
  int AnoAnterior = 0;
};

// The marks (without their "*") and their texts, in the order they are
// replaced: NOMEMP, DIREMP, POBEMP, PROEMP, NIFEMP, FEC, FECLIS, ACT, ANT,
// then every line's mark with its current amount and the mark + "_A" with
// its previous one (thousands separators; empty for 0), sides 1 and 2 in
// line order.
QList<QPair<QString, QString>> MarcasPlantilla(const TDatosPlantilla& Datos, const QMap<int, QString>& Etiquetas,
                                               const QMap<int, double>& Actual, const QMap<int, double>& Anterior);
