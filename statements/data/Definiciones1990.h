#pragma once
// The definitions of the four statements of the 1990 chart (kinds 1 to 4
// of file 9: profit and loss and balance sheet, normal and abridged): the
// lines of each kind, their side and line index in the check, the rows of
// file 9 read and rewritten, the defaults of system table 907 (rows 1000 +
// kind) and the check for accounts that two lines would both take.

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>

class TAplicacion;

struct TDisenoDefinicion1990 {
  int Tipo = 0;
  QString Titulo;
  // The kind of the default rows in system table 907.
  int TipoDefecto = 0;
  // The side labels of the check's messages.
  QString Lado1;
  QString Lado2;
  // The characters a line's field admits.
  int Caracteres = 100;
  // The line numbers (NUM), one field each, in the screen's order.
  QList<int> Numeros;
};

// Kinds 1 to 4; any other kind gives kind 1's.
const TDisenoDefinicion1990& DisenoDefinicion1990(int Tipo);

// Where a line number stands in the check: its side (1 or 2) and its line
// index there, which the messages name. {0, 0} for a number outside the
// kind's table.
struct TLadoLinea {
  int Lado = 0;
  int Linea = 0;
};
TLadoLinea LadoLinea1990(int Tipo, int Numero);

// The check of a definition (rows by NUM): for every pair of lines, the
// first one on side 1 before side 2 and by line index, one message when an
// item of one line is the other's item or a prefix of it up to the chart's
// digits, unless the shorter (for equal items, each) carries "*". Items of
// one line are not compared with each other; "-" exempts nothing.
QStringList ComprobarDefinicion1990(int Tipo, const QMap<int, QString>& Filas, int DigitosPlan);

// The kind's rows of file 9, CTAS by NUM. Engine errors reach the caller.
QMap<int, QString> LeerDefinicion1990(int Tipo);
// The kind's rows of file 9 replaced by Lineas (NUM, CTAS; an empty list
// saves a row with an empty CTAS) in one transaction: a failure leaves the
// old rows. False with the engine's text in TextoError.
bool GrabarDefinicion1990(int Tipo, const QList<std::pair<int, QString>>& Lineas, QString& TextoError);
// The default lists of the kind (system table 907, TIP 1000 + kind, COD
// the line), rows with an empty list left out.
QMap<int, QString> LeerDefinicionDefecto1990(int Tipo);

// A caption of the statement's own layout: a line with its field (Numero
// > 0) or a heading (Numero 0); Estilo 'N' bold, 'C' italic, blank plain.
struct TLineaTitulo1990 {
  int Numero = 0;
  QChar Estilo = QLatin1Char(' ');
  QString Texto;
};
// The captions of a kind from the text of the definition file (lines
// "kindÿnumberÿstyleÿcaption"; "#" lines hold where they come from).
QList<TLineaTitulo1990> LineasTitulo1990(const QString& TextoFichero, int Tipo);
// The same read from the installation's DUVURO/CONFIG/LINEAS1990.TXT; none
// when the file is not there.
QList<TLineaTitulo1990> LeerLineasTitulo1990(const TAplicacion& Aplicacion, int Tipo);
