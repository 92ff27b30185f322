#pragma once
// The description of a record bar's buttons ("Botones": lines 0 to 3 the
// numbers of the save, delete, print and new-record buttons, lines 20 to 35
// buttons 1 to 16 as picture name "*" hint), the names of their pictures,
// and the user's save and delete rights on a data file.

#include <QString>
#include <QStringList>
#include <functional>

class TAplicacion;
class TCadenaFiltro;
class TClientDataSet;

// Line Linea of the description; a missing line reads as empty.
QString LineaBotones(const QStringList& Botones, int Linea);
// The button number of lines 0 to 3 (the text before the first "*"); 0
// when empty or not a number.
int NumeroBotonLinea(const QString& Linea);

// A description from the four standard lines (Estandar: "n*" or "0*" for
// none) and buttons 1 to 16 from Funciones (an empty text: no button); the
// lines after the last function hold Relleno.
QStringList DescripcionBotones(const QStringList& Estandar, const QStringList& Funciones,
                               const QString& Relleno = QString());
// The same with the four standard buttons off ("0*").
QStringList BotonesFunciones(const QStringList& Funciones, const QString& Relleno = QString());
// The five outputs of a listing as functions 1 to 5: screen, printer, PDF
// file, spreadsheet file and e-mail.
QStringList FuncionesListado();

// Button Numero (1 to 16) as its line describes it. Existe is false when
// the line has no "*" or nothing before it.
struct TDescripcionBoton {
  bool Existe = false;
  QString Icono;
  QString Hint;
};
// With OpenOffice, the spreadsheet picture ("BAR17", "Excel") becomes the
// OpenOffice one with its own hint.
TDescripcionBoton DescripcionBoton(const QStringList& Botones, int Numero, bool OpenOffice);

// The hint of a button: buttons 1 to 12 of a master bar show their
// function key after it.
QString HintBoton(const QString& Hint, int Numero, bool Maestro);

// The resource of a picture name: "BAR" names as they are, the named
// pictures by their table; empty for an unknown name.
QString RecursoDeIcono(const QString& Icono);

// The user's rights on a data file (common file 45013).
struct TDerechosFichero {
  bool NoGrabar = false;
  bool NoBorrar = false;
};
// The rights of the current user of the program on file Fichero. With no
// file, no user or no common database everything is allowed; when the
// rights cannot be read although the user and the common database exist,
// saving and deleting are forbidden.
TDerechosFichero LeerDerechosFichero(const TAplicacion& App, int Fichero);

// The query of the rights row (columns GRA and BOR) of a user, program
// and file; the caller frees the result. Tests replace it.
using TConsultaDerechos = std::function<TClientDataSet*(int Usuario, const QString& Programa, int Fichero)>;
TConsultaDerechos& ConsultaDerechos();
TClientDataSet* ConsultaDerechosFichero(int Usuario, const QString& Programa, int Fichero);
// The conditions of that query, every value bound.
TCadenaFiltro FiltroDerechos(int Usuario, const QString& Programa, int Fichero);
