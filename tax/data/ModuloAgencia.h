#pragma once
// The tax agency's printing module (the printed self-assessments) and its
// per-model generators (the informative returns): where they are installed,
// how they are started and waited for, and how their error file is read
// back.
//
// The modules are the agency's own programs: this program never downloads
// nor ships them. What runs is the command the installation configures for
// them (SERVICIOS.VZK, MODULOIMPRESIONAEAT and GENERADORAEAT), with the
// arguments of the run as an argument vector; an installation without the
// module's folder, or without a command, has the module not available.
// The files exchanged with a module live in the user's local work folder.

#include <QString>
#include <QStringList>

#include "tax/data/ModelosAgencia.h"

// The texts the runs record.
inline constexpr const char* kSinFicherosAuxiliares =
    "No se ha generado el modelo por no existir ficheros auxiliares de generación de modelos PDF";
inline constexpr const char* kSinModuloModelo = "No existe el módulo necesario para generar el modelo ";
inline constexpr const char* kModuloNoEjecutado = "No se ha podido ejecutar el módulo de la Agencia Tributaria";
inline constexpr const char* kModuloFueraDeTiempo =
    "El módulo de la Agencia Tributaria no ha terminado en el tiempo previsto";
inline constexpr const char* kModuloCodigoSalida =
    "El módulo de la Agencia Tributaria ha terminado con el código de error %1";
inline constexpr const char* kModuloSinPdf = "El módulo de la Agencia Tributaria no ha generado el documento PDF";

// The year whose module serves a model's fiscal year and period: the fiscal
// year itself, except for the periods the agency gave a module of another
// year (111, 115 and 123 from the third period of 2008: 2038; ...).
int AnoCarpetaModulo(int Modelo, int Ejercicio, int Periodo);

// The printing module of a folder year, below the installation root:
// its folder "ZIDUDU/MIPF<year>" and the marker "MIPF<year>.TXT" in it,
// found without regard to case. Empty when missing.
QString CarpetaModuloImpresion(int AnoCarpeta);
QString MarcadorModuloImpresion(int AnoCarpeta);
// A model's generator: its folder "ZIDUDU/<model><year>" and its batch file
// "<model><year>.BAT" there. Empty when missing.
QString CarpetaGenerador(const QString& Modelo, int AnoCarpeta);
QString LoteGenerador(const QString& Modelo, int AnoCarpeta);

// A file of the local work folder (MOD.TXT, E, A.PDF, CAR347.TXT, ...);
// empty when the folder cannot be had.
QString FicheroTrabajo(const QString& Nombre);

enum class TModuloAgencia { ModuloImpresion, Generador };

// The configured command of the module for a folder year: the key with the
// year after it, or else the general key. Empty: not available.
QString OrdenModuloAgencia(TModuloAgencia Modulo, int AnoCarpeta);
// The time limit of a run, in milliseconds.
int EsperaMaximaModuloMs();

// One run of a module.
struct TEjecucionModulo {
  TModuloAgencia Modulo = TModuloAgencia::Generador;
  QString Modelo;        // "347"; for the printing module, the return's model
  int AnoCarpeta = 0;
  QString Carpeta;       // the module's folder
  QString Programa;      // the program name of the run ("MIPF32", "MIPF2013.BAT", "347PDF")
  bool CarpetaPrimero = false;  // batch form: the folder is the first argument
  QStringList Argumentos;       // one element per "/X:value"
  QString FicheroErrores;       // deleted before the run, read after it
  QString FicheroPdf;           // deleted before the run
  bool ExigirPdf = false;       // the run must leave FicheroPdf
  bool EsperarBandera = true;   // wait while the folder holds FLAG.TXT
};

struct TResultadoModulo {
  // The run's own error (it did not start, ended badly, passed the limit,
  // left no PDF); empty when it went well.
  QStringList Errores;
  // Whether the module left its error file, and its lines.
  bool HayFicheroErrores = false;
  QStringList LineasErrores;
};

// The arguments of a run: the folder first for the batch form, then the
// run's own.
QStringList ArgumentosModulo(const TEjecucionModulo& Ejecucion);

// Runs the module with the command Orden (its placeholders filled in):
// deletes the earlier error file and PDF, starts it in its folder under the
// progress window, waits for it to end and then while FLAG.TXT exists, all
// within LimiteMs, and reads the error file back (Windows-1252, one line an
// entry, the empty last line dropped). An empty command records kSinModulo...
// for a generator and kSinFicherosAuxiliares for the printing module.
TResultadoModulo EjecutarModuloAgencia(const TEjecucionModulo& Ejecucion, const QString& Orden, int LimiteMs);
// The same with the configured command and time limit.
TResultadoModulo EjecutarModuloAgencia(const TEjecucionModulo& Ejecucion);

// The printing module's run for the listing kind of a self-assessment, up
// to the reading of its errors: with the module of AnoCarpeta missing (or
// not configured) it records kSinFicherosAuxiliares and writes nothing;
// otherwise it writes Linea as MOD.TXT in the work folder (a failure shows
// "Se ha producido un error en el acceso a la ruta" and returns with
// nothing recorded), runs "MIPF32" up to fiscal year 2012 or the batch file
// from 2013 (which must leave A.PDF), and appends the error file's lines
// while the list has room. Listado is true only when nothing was recorded
// and no error file was left.
void ListadoModuloImpresion(const QString& Linea, const QString& Modelo, int Ejercicio, int AnoCarpeta,
                            bool HojaAdicional, int& NumeroErrores, TErroresModelo& Errores, bool& Listado);
