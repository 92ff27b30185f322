#pragma once
// Payment codes (NRC) of the client companies' returns: the returns of one
// period to be paid by debit at one bank and still without a code,
// gathered over the company walk; the request file for the bank written
// through the NRC batch writers; and the bank's reply read back and each
// code written into the return it belongs to, once the reply line is
// matched against that return's company and tax id.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "tax/data/batch/EmpresasClientes.h"

class TAplicacion;

// One return to ask a code for: company line (Socio 0) or a partner's 130.
struct TLineaSolicitudNRC {
  QString Empresa;
  int Socio = 0;
  int Modelo = 0;
  QString NIF;
  QString Nombre;
  double Importe = 0.0;
  QString CCC;  // 20-digit account
  int CodigoAdministracion = 0;
  QString Letras;
};

// The "Modelo" list: 1 "Todos", 2 to 6 the models 111, 115, 123, 130, 303.
// The models a position covers, in the order they are read.
QList<int> ModelosSeleccion(int Modelo);

// The returns of year Ano and period position Periodo (the 17-item list)
// of every filing company at bank Banco: declarations of type 1 paid by
// debit (payment mode 2), with an amount to pay and no code. Lines in the
// order of company, partner and model. Companies that cannot be read go
// into Omisiones. Progreso, when given, is called with each company
// before it is attached.
QList<TLineaSolicitudNRC> LeerDeclaracionesNRC(TAplicacion& Aplicacion, int Ano, int Periodo, int Banco, int Modelo,
                                               QList<TOmision>& Omisiones,
                                               const std::function<void(const TEmpresaRegistro&)>& Progreso = {});

// The selection is complete: year, bank and model set and a period other
// than the separator. Otherwise "Faltan datos para leer declaraciones" is
// shown and the result is false.
bool ComprobarDatosLecturaNRC(int Ano, int Periodo, int Banco, int Modelo);

// Empty when every line has its tax-office code; otherwise the two lines
// of the message for the first one that lacks it: "Falta código de
// administración en la contabilidad " and the company ("EMP1. 3" for a
// partner's line).
QStringList ComprobarCodigosAdministracion(const QList<TLineaSolicitudNRC>& Lineas);

// The 38 characters of the request's name: the name normalised to 30,
// the partner in two digits (two blanks for 0) and the company code to 6.
QString NombreSolicitudNRC(const QString& Nombre, int Socio, const QString& Empresa);
// The file name: "NRC_" for "Todos", else the model and "_", the entity
// and ".Q99".
QString NombreFicheroSolicitudNRC(int Modelo, int Banco);

struct TDatosSolicitudNRC {
  int Ano = 0;
  int Periodo = 0;  // position of the 17-item list
  int Banco = 0;
  int Modelo = 0;   // position of the model list
  int FechaCargo = 0;
  QString NIFPresentador;
  QString Ruta;  // the agency folder, with or without its last separator
};
// The generation's fields are all there (and the period is not the
// separator); otherwise "Faltan datos para generar fichero" is shown and
// the result is false.
bool ComprobarDatosSolicitudNRC(const TDatosSolicitudNRC& Datos);
// Writes the request file of the lines through the batch writers and
// returns its full name. A value that does not fit its field, or a write
// failure, throws ErrorFichero and writes nothing.
QString GenerarFicheroSolicitudNRC(const TDatosSolicitudNRC& Datos, const QList<TLineaSolicitudNRC>& Lineas);

// One "05" line of the bank's reply, by the reader's positions.
struct TLineaRespuestaNRC {
  int Codigo = 0;  // number of the "05" line, from 1
  QString Empresa;
  int Socio = 0;
  QString NIF;
  QString Nombre;
  QString Modelo;
  int Ejercicio = 0;
  QString Periodo;
  double Importe = 0.0;
  QString NRC;
  QString Error;  // the code's decimal text, "0" without error
};
// The "05" lines of a reply (CR LF or LF), ISO-8859-1.
QList<TLineaRespuestaNRC> LeerRespuestaNRC(const QByteArray& Contenido);
// Reads the reply file named Nombre, taken as typed (its case kept). An
// empty name shows "Faltan datos para leer fichero de respuesta N.R.C.", a
// file that is not there "No se encuentra el fichero indicado"; both give
// false and leave Lineas alone.
bool LeerFicheroRespuestaNRC(const QString& Nombre, QList<TLineaRespuestaNRC>& Lineas);
// The period number of a reply period: "2T" 2, "02" 2.
int PeriodoRespuestaNRC(const QString& Periodo);

// The description of a reply error code: table 907, type 3000; empty
// when the table does not hold the code.
QString DescripcionErrorNRC(int Codigo);

// Writes each line's code into its return: the company attached through
// TEmpresaAdjunta, the return there (type 1), and the reply's tax id the
// company's CIFEMP (the partner's NIF for a 130 of a partner). A line with
// an error code (listed with its description when table 907 has it) or
// without a code, or that does not match, is not loaded and goes into
// NoCargadas with its reason. Returns the codes written.
int IncorporarNRC(TAplicacion& Aplicacion, const QList<TLineaRespuestaNRC>& Lineas, QList<TOmision>& NoCargadas);
// "N.R.C. incorporados: " and the count.
QString TextoNRCIncorporados(int Cuantos);
