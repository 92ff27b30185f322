#pragma once
// The payment-code line of a self-assessment paid by debit to the
// company's account: model, year, period, tax id, amount, date and the
// payment reference code, in one line of 140 characters.

#include <QString>
#include <QStringList>

#include "tax/data/ModelosAgencia.h"

struct TDiseno;

struct RegistroModeloNRC {
  TiposdeProceso TipodeProceso = tpInternet;
  QString RutaFichero;    // folder of the file
  QString NombreFichero;  // plain name of the file in that folder
  int Modelo = 0;
  int Ejercicio = 0;
  int Periodo = 0;
  QString Letras;
  TiposdePeriodo TipodePeriodo = tpTrimestral;
  int Administracion = 0;
  QString NIF;
  QString NRC;
  double Importe = 0.0;
  QString LineaModelo;
  int Fecha = 0;
};

void InicializarModeloNRC(RegistroModeloNRC& Registro);

// The line of a return paid with a payment code, to be written as the file
// Carpeta / NombreFichero: the return's model, year and period (Mensual:
// monthly, quarterly otherwise), the taxpayer's tax id, letters and tax
// administration, the amount paid, the date of issue and the code.
RegistroModeloNRC SolicitudModeloNRC(const QString& Carpeta, const QString& NombreFichero, int Modelo, int Ejercicio,
                                     int Periodo, bool Mensual, const QString& NIF, const QString& Letras,
                                     int Administracion, double Importe, int Fecha, const QString& NRC);

// A return takes that line when it is paid from an account (payment form
// 2) with a code given and something to pay.
bool PideLineaNRC(int FormaPago, const QString& NRC, double Importe);

// The line; Rechazos gets the values that do not fit their fields.
QString ConstruirLineaNRC(const RegistroModeloNRC& Registro, QStringList& Rechazos);

// Builds the line into LineaModelo and, for tpInternet, writes it as the
// file RutaFichero / NombreFichero. A folder that cannot be written shows
// its message and leaves LineaModelo empty; a value that does not fit its
// field (or a name that is not plain) shows why and writes nothing.
void GenerarLineaNRC(RegistroModeloNRC& Registro);

const TDiseno& DisenoNRC();
