#pragma once
// What every writer of the tax agency's files shares: the kinds of process,
// period and payment, the error list the writers hand back, the period
// text, and the identification of the program that made the file.

#include <QString>
#include <QStringList>

#include "common/TiposBasicos.h"

// Ordinals are stored and compared: keep the order.
enum TiposdeProceso { tpListado = 0, tpInternet = 1, tpDiskette = 2, tpLinea = 3 };
enum TiposdePeriodo { tpTrimestral = 0, tpMensual = 1 };
enum TiposdeIngreso { tiEfectivo = 0, tiCuenta = 1, tiDomiciliacion = 2 };

using TErroresModelo = TArreglo<QString, 1, 100>;

// A writer's own error: appended while the list holds fewer than 100 texts,
// otherwise it replaces the hundredth, so the latest one is always kept.
// The lines of a generator's error file are added the same way.
void AnadirErrorModelo(int& NumeroErrores, TErroresModelo& Errores, const QString& Texto);
// A line of the printing module's error file: appended while the list holds
// fewer than 100 texts, dropped after that.
void AnadirErrorModulo(int& NumeroErrores, TErroresModelo& Errores, const QString& Texto);
// Empties the list.
void LimpiarErroresModelo(int& NumeroErrores, TErroresModelo& Errores);

// The period as two characters: the quarter and "T" ("1T" to "4T"), or the
// month in two digits ("01" to "12").
QString TextoPeriodo(TiposdePeriodo TipodePeriodo, int Periodo);
// Whether a period is one the records can carry: quarter 1 to 4 or month
// 1 to 12.
bool PeriodoValido(TiposdePeriodo TipodePeriodo, int Periodo);

// The last fiscal year whose record designs the program holds. A return of
// a later year is refused before anything is written: written in an older
// year's design it would file bytes that are not that year's.
constexpr int kUltimoEjercicioDisenos = 2015;
// The refusal of a return of Modelo for Ejercicio when the program holds no
// design of that year, naming the model and the last year it knows; empty
// when the year has its design.
QString RechazoEjercicioSinDiseno(const QString& Modelo, int Ejercicio);

// The program that makes the file, as the envelope of the agency's records
// names it: the program code ("DUVURO"), its version (15200) and the tax
// id of the software's developer, a setting of the installation.
struct TIdentificacionPrograma {
  QString Aplicacion;
  int VersionPrograma = 0;
  QString NIFDesarrollador;
};
// The identification of the running program: code and version from the
// application object, the developer's tax id from the installation's
// settings (SERVICIOS.VZK, NIFDESARROLLADOR); empty parts when there is no
// application object.
TIdentificacionPrograma IdentificacionPrograma();
// The four characters of the program version: the fourth character of the
// code and the first three digits of the version ("U152" for DUVURO 15200).
QString VersionFichero(const TIdentificacionPrograma& Programa);

// What a writer's builder hands back: the lines of the file and the errors
// its checks found. Rechazos are values the file cannot hold (a field too
// narrow, a character the code page lacks): with any of them the file is
// not written.
struct TFicheroModelo {
  QStringList Lineas;
  QStringList Errores;
  QStringList Rechazos;
  bool SinSaltoFinal = false;
};

// Writes a built file as Nombre (a plain name) in Carpeta, in ISO-8859-1
// with CR LF line ends. False when it has refusals, when the name is not
// plain, or when the file cannot be written (after the message "Se ha
// producido un error en el acceso a la ruta").
bool EscribirFicheroModelo(const TFicheroModelo& Fichero, const QString& Carpeta, const QString& Nombre);

// Whether an amount is zero to the cent.
bool ImporteNulo(double Importe);
