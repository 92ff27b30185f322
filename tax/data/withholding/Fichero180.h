#pragma once
// The outputs of a saved Modelo 180 return (file 416 and its lines in file
// 417): the declarant's and lines' records handed to the writers, the
// writer's errors listed with the question whether to keep the file, the
// day of the output stamped in the return or 0, the agency's web page; and
// the rent withholding certificates, one per line. Called once the return
// is committed, from the stored lines and the company data reloaded.

#include <QString>
#include <QVariantMap>
#include <functional>

#include "tax/data/DeclaracionesInformativas.h"

struct RegistroMaestro180;
struct RegistroDetalle180;
struct RegistroCertificadoRetenciones180;
struct TEmpresaActual;
struct TParametrosActual;
class TInforme;

// The issue date is FECEMI.
struct TPeticionFichero180 : TPeticionResumen {};

// "180_" + year + "_" + company code + ".180".
QString NombreFichero180(int Ejercicio, const QString& Empresa);

// The writers: one set for every year, the generator by year
// (GenerarModelo180_2003 up to 2005, GenerarModelo180 from 2006).
struct TEscritor180 {
  std::function<void(RegistroMaestro180&)> InicializarMaestro;
  std::function<void(RegistroMaestro180&)> AbrirFichero;
  std::function<void(RegistroDetalle180&)> InicializarDetalle;
  std::function<void(RegistroMaestro180&, const RegistroDetalle180&)> GrabarDetalle;
  std::function<void(RegistroMaestro180&)> Generar;
};
TEscritor180 EscritorModelo180(int Ejercicio);

void PrepararMaestro180(RegistroMaestro180& Maestro, const TPeticionFichero180& Peticion, const TEmpresaActual& Empresa,
                        const TParametrosActual& Parametros, const TEscritor180& Escritor);
// A line's record from a stored line (a row of file 417); only modality 2
// is in kind.
void PrepararDetalle180(RegistroDetalle180& Detalle, const QVariantMap& Fila);

// The stored lines written and the generator run. Engine and file errors
// reach the caller.
void EscribirFichero180(RegistroMaestro180& Maestro, const TPeticionFichero180& Peticion, const TEscritor180& Escritor);

// FECFIC for the file for filing, FECLIS for the paper form.
void AnotarSalida180(int Ejercicio, int TipoDeclaracion, bool Fichero, int Fecha);

// The whole output. Errors are offered as a list (the text alone before
// 2012 through Errores, with tax id and name from 2012 through
// ErroresNIF), then "Confirme si desea generar el fichero a pesar de los
// errores": a no stamps 0 and removes the file the writer left, a file
// the writer refused to write is never taken as generated. True when the
// output was produced.
bool GenerarFichero180(const TPeticionFichero180& Peticion, const TEscritor180& Escritor, TInforme& Errores,
                       TInforme& ErroresNIF);

// A certificate from a stored line: the cash boxes for modality 0 or 1 (as
// the file treats them, only 2 is in kind), the in-kind boxes for 2.
void PrepararCertificado180(RegistroCertificadoRetenciones180& Registro, const QVariantMap& Fila, int Ejercicio,
                            int FechaDeclaracion, const TEmpresaActual& Empresa);

// The certificates of the return: of line Linea with the mode given (1
// screen, 2 printer, 3 PDF, 4 e-mail), or with Linea 0 of every line to
// the printer under the progress window "Generando certificados de
// rentenciones", whose cancel stops after the line being read. False when
// cancelled.
bool ListarCertificados180(int Ejercicio, int TipoDeclaracion, int Modo, int Linea);
