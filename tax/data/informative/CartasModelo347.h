#pragma once
// The letters to the parties of a saved Modelo 347 declaration (screen 52,
// button 10): for every party line of the declaration or for the one
// selected, the party's address from its subaccount (type 2 for a line of
// key "A", type 1 otherwise) or else from the common register of tax ids
// (file 45001), then either the program's standard letter (the report
// "Carta347", filled label by label) or the personalised document the
// letter editor writes (code "AA"), merged and printed. Which one is the
// company's Carta347 parameter.

#include <QList>
#include <QString>
#include <functional>

class QTextDocument;

// The current letter's data.
struct TCartaDeclarado347 {
  QString NombreCliPro;
  double ImporteCliPro = 0;
  double ImporteT1 = 0, ImporteT2 = 0, ImporteT3 = 0, ImporteT4 = 0;
  QString NIFCliPro;
  QString Subcuenta;  // the party's subaccount, or empty
  QString Direccion;
  QString PoblacionCli;  // postcode and town
  QString ProvinciaCli;
};

class TCadenaFiltro;

// The conditions of the reads: the party lines of a declaration (one line
// when LineaDeclarado is not 0), and the subaccount of a party's key side
// (type 2 for key "A", type 1 otherwise) and tax id. Every value bound.
TCadenaFiltro FiltroCartasDeclarados347(int Ejercicio, int TipoDeclaracion, int LineaDeclarado);
TCadenaFiltro FiltroSubcuentaCarta347(const QString& Clave, const QString& NIF);
inline constexpr const char* kColumnasCartas347 = "ANO,TIPDEC,LIN,TIP,NIF,NOM,IMP,IMP1,IMP2,IMP3,IMP4";

// The letters of the declaration (Ejercicio, TipoDeclaracion): every party
// line (LineaDeclarado 0) in line order, or the line LineaDeclarado.
QList<TCartaDeclarado347> CartasDeclarados347(int Ejercicio, int TipoDeclaracion, int LineaDeclarado);

// The party's merge field Campo ("NOM347", "DIR347", "POB347", "PRO347",
// "SUB347", "NIF347", "EJER347", "IMP347", "IMP347_1T" to "IMP347_4T",
// "FEC347"), then the company's; Conocido says whether it is one of them.
QString CamposCarta347(const TCartaDeclarado347& Carta, int Ejercicio, const QString& FechaDia,
                       const QString& Campo, bool* Conocido = nullptr);

// The standard letter, output by the report operation OperacionInforme (3
// the printer, 4 a PDF in the viewer).
void ImprimirCartaEstandar(const TCartaDeclarado347& Carta, int Ejercicio, const QString& FechaDia,
                           int OperacionInforme);

// The personalised document of the letter kind ModeloCarta: 2 the
// company's, 3 every company's, any other the program's own.
QString DocumentoCarta347(int ModeloCarta);
// Replaces every merge field of the document whose name Valor knows with
// its text; a field Valor does not know stays as it is.
using TValorCampo = std::function<QString(const QString& Campo, bool& Conocido)>;
void CombinarCamposCarta(QTextDocument& Documento, const TValorCampo& Valor);
// The personalised letter merged and printed on the workstation's printer.
// A document that is missing or cannot be read is said, naming the file,
// and nothing is printed: false then.
bool ImprimirCartaPersonalizada(const TCartaDeclarado347& Carta, int Ejercicio, const QString& FechaDia,
                                int ModeloCarta);

// Every letter of the declaration by the company's letter kind; the
// standard letters go to the printer when they are all printed and to the
// PDF viewer for a single line. The number of letters produced.
int EmitirCartas347(int Ejercicio, int TipoDeclaracion, int LineaDeclarado);
