#pragma once
// The batch of payment-code requests an adviser sends to a bank: a header
// for the ordering party and its account ("02"), one request per return to
// be paid ("05": model, year, period, taxpayer, amount, account to debit)
// and a trailer with the count and the total ("08"), 255 characters each.
// The requests gather in the collection file NRC.TXT of the work folder
// until the final file is written; nothing is checked and nothing is run.

#include <QString>
#include <QStringList>

#include "tax/data/DeclaracionesInformativas.h"

struct TDiseno;

struct RegistroMaestroNRC {
  QString NIFOrdenante;
  bool PagoDelegado = false;
  QString CCCOrdenante;
  int Entidad = 0;
  int FechaEmision = 0;
  int FechaProceso = 0;
  int NumeroSolicitudes = 0;
  double ImporteSolicitudes = 0.0;
  TFicheroColeccion Fichero;
  QString RutaFichero;
  QString NombreFichero;
};

struct RegistroDetalleNRC {
  int Orden = 0;
  int Modelo = 0;
  int Ejercicio = 0;
  QString Periodo;
  QString NIF;
  QString Nombre;
  QString Letras;
  int CodigoAdmin = 0;
  double Importe = 0.0;
  QString CCC;
};

// Clears the master; the ordering account is twenty zeros.
void InicializarMaestroNRC(RegistroMaestroNRC& Maestro);
// Creates the collection file NRC.TXT in the work folder.
void AbrirFicheroNRC(RegistroMaestroNRC& Maestro);
// Clears the request; its period is two blanks.
void InicializarDetalleNRC(RegistroDetalleNRC& Detalle);
// Writes the request to the collection file and adds it to the count and
// the total. A value that does not fit its field, or a failure to write,
// throws ErrorFichero and adds nothing.
void GrabarDetalleNRC(RegistroMaestroNRC& Maestro, const RegistroDetalleNRC& Detalle);
// Writes RutaFichero / NombreFichero: the header, the collected requests
// (the collection file stays) and the trailer. A value that does not fit
// its field, or a failure to write, throws ErrorFichero and writes nothing.
void GenerarFicheroNRC(RegistroMaestroNRC& Maestro);

// The records by themselves; Rechazos gets the values that do not fit.
QString LineaCabeceraNRC(const RegistroMaestroNRC& Maestro, QStringList& Rechazos);
QString LineaSolicitudNRC(const RegistroDetalleNRC& Detalle, QStringList& Rechazos);
QString LineaTotalesNRC(const RegistroMaestroNRC& Maestro, QStringList& Rechazos);

const TDiseno& DisenoCabeceraNRC();
const TDiseno& DisenoSolicitudNRC();
const TDiseno& DisenoTotalesNRC();
