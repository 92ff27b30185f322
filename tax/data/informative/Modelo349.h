#pragma once
// Modelo 349, the summary return of intra-Community operations: a type-1
// record for the declarant and period, and a type-2 record for each
// operator (country, number, name, key and base) and each rectification of
// a base declared in an earlier period, in the design of its fiscal year
// (250 characters up to 2009, 500 from 2010). From 2013 the writer checks
// each operator's number by its country; up to 2012 the agency's generator
// of the year validates the file.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/TiposBasicos.h"
#include "tax/data/DeclaracionesInformativas.h"

struct TDiseno;

using TErrores349 = TArreglo<QString, 1, kErroresModelo349>;

struct RegistroMaestro349 : TMaestroInformativa {
  QString Periodo;  // "1T" to "4T", "0A" or a month, two characters
  QString NIFDeclarante;
  int FechaEmision = 0;
  QString NIFRepresentante;
  QString Anterior;
  bool CambioPeriodo = false;
  int Operaciones = 0;
  double BaseImponible = 0.0;
  int Rectificaciones = 0;
  double BIRectificaciones = 0.0;
  bool Internet = false;
  int NumeroImpresion = 0;
  TErrores349 Errores;
  TErrores349 NIFErrores;  // the operator's number, without country prefix
  TErrores349 PaisErrores;
};

struct RegistroDetalle349 {
  bool Rectificativa = false;
  int Linea = 0;  // the screen's line, quoted in the messages
  QString OpPais;
  QString OpNif;  // with or without the country prefix
  QString OpNombre;
  QString OpClave;
  double OpBI = 0.0;
  int RecEje = 0;
  QString RecPer;
  double RecBI = 0.0;
};

void InicializarMaestro349(RegistroMaestro349& Maestro);
// Creates the collection file MOD349.TXT in the work folder.
void AbrirFichero349(RegistroMaestro349& Maestro);
void InicializarDetalle349(RegistroDetalle349& Detalle);
// Writes the operation's or rectification's record, adds it to its totals
// and, from 2013, checks it. Input/output failures throw ErrorFichero.
void GrabarDetalle349(RegistroMaestro349& Maestro, const RegistroDetalle349& Detalle);
// The type-1 record and the final file; up to 2012 the generator's
// validation (its folder year 2031 for 2011), from 2013 the contact checks.
void GenerarModelo349(RegistroMaestro349& Maestro);

// The operator's number: the tax id without its country prefix.
QString NumeroOperador349(const RegistroDetalle349& Detalle);
// What the number fails of its country's rule: empty, or the message's
// end after "Línea n. number" (". N.I.F. incorrecto. Debe contener ...").
QString ComprobarNIF349(const QString& Pais, const QString& Numero);
// The year of the generator's folder and batch file.
int AnoGenerador349(int Ejercicio);

// The records by themselves.
QString LineaDetalle349(const RegistroMaestro349& Maestro, const RegistroDetalle349& Detalle, QStringList& Rechazos);
QString LineaDeclarante349(const RegistroMaestro349& Maestro, QStringList& Rechazos);

// The designs, for the registry and the golden-file comparisons.
const TDiseno& Diseno349Operacion(int Ejercicio);
const TDiseno& Diseno349Rectificacion(int Ejercicio);
const TDiseno& Diseno349Declarante(int Ejercicio);
std::vector<const TDiseno*> Disenos349();
