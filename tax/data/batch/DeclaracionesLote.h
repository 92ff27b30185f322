#pragma once
// The batch files of one model and period for every client company
// (screen 151): the stored self-assessments of the companies that file by
// file gathered over the company walk by the kind of document chosen, the
// payment-code check of the lines, and the two files written whole: one
// pre-filing line per work line built by the model's writer in line mode,
// and for debits to the account one payment-code line each. A line the run
// cannot write is never dropped silently: it goes into the list of
// omissions with its company, partner and reason.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "tax/data/batch/EmpresasClientes.h"

class TAplicacion;

// The "Modelo" list: 1 to 5 the models 111, 115, 123, 130, 303 (0 none).
int ModeloLote(int Posicion);

// Whether a stored return joins the batch of document kind Tipo (1 debit
// to the account with its code, 2 direct debit, 3 nothing to pay): its
// amount to pay Importe, payment mode Modo, code NRC and, for the 303,
// amount to refund Devolucion (which alone selects kind 3 there).
bool DeclaracionEnLote(int Modelo, int Tipo, double Importe, int Modo, const QString& NRC, double Devolucion);

// One line of the work table "NRC151".
struct TLineaLote {
  QString Empresa;
  int Socio = 0;  // the partner of a Modelo 130, 0 otherwise
  QString NIF;
  QString Nombre;
  double Importe = 0.0;  // a 303 refund of kind 3 negative
  QString NRC;
  QString CCC;  // 20-digit account
  int CodigoAdministracion = 0;
  QString Letras;
};
inline constexpr const char* kDefinicionNRC151 =
    "S6_EMP*,I_SOC*,S14_NIF,S40_NOMEMP,R_IMP,S22_NRC,S20_CCC,I_CODADM,S4_LET";

// The returns of year Ano and period position Periodo (the 17-item list)
// of model position Modelo and document kind Tipo, over every company that
// files by file with its parameter record 1; in the order of company and
// partner. Companies that cannot be read go into Omisiones.
QList<TLineaLote> LeerDeclaracionesLote(TAplicacion& Aplicacion, int Ano, int Periodo, int Modelo, int Tipo,
                                        QList<TOmision>& Omisiones);

// Kind 1 only: the two lines of the message for the first line, in the
// order of company and partner, that has no payment code ("Falta N.R.C. en
// la línea" and the company, "EMP1. 3" for a partner); empty otherwise.
QStringList ComprobarNRCLote(QList<TLineaLote> Lineas, int Tipo);

// "P2_2015.111" and "P2_2015_111.NRC" (the stored period, the year in full).
QString NombreFicheroLote(int Modelo, int Periodo, int Ano);
QString NombreFicheroNRCLote(int Modelo, int Periodo, int Ano);

struct TDatosLote {
  int Ano = 0;
  int Periodo = 0;  // position of the 17-item list
  int Modelo = 0;   // position of the model list
  int Tipo = 0;     // document kind
  QString Carpeta;  // the agency folder, with its final separator
};

struct TResultadoLote {
  QString Fichero;     // full names of the files written (the NRC one for kind 1 only)
  QString FicheroNRC;
  int Escritas = 0;    // lines in the batch file
  // Lines left out: the company ("EMP1. 3" for a partner) and the text
  // shown, which names it before the reason.
  QList<TOmision> Omitidas;
};

// Builds both files whole from the lines (each company attached in turn,
// its record filled from its parameters and stored return, the writer run
// in line mode) and writes them, replacing earlier ones. Modelos 115 and
// 123 of a year from 2015, whose line mode knows only the design up to
// 2014, are refused before anything is built ("El programa no permite
// generar modelos de ese ejercicio" the reason of every line, nothing
// written). A file that cannot be written throws ErrorFichero.
TResultadoLote GenerarFicherosLote(TAplicacion& Aplicacion, const TDatosLote& Datos, QList<TLineaLote> Lineas);

// "Se ha generado con éxito el fichero de declaraciones " and the file; the
// second line "y el fichero de NRC " and its file, or empty.
QStringList MensajeFicherosLote(const TResultadoLote& Resultado);
