#pragma once
// Modelo 193, the annual summary of withholdings on income from movable
// capital: the declarant's type-1 record and one type-2 record for each
// perceptor and key, 250 characters up to 2010 and 500 from 2011. Up to
// 2011 the agency's generator of the year validates the file; from 2012 the
// file is produced as it stands.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/TiposBasicos.h"
#include "tax/data/DeclaracionesInformativas.h"

struct TDiseno;

using TErrores193 = TArreglo<QString, 1, kErroresModelo193>;

struct RegistroMaestro193 : TMaestroInformativa {
  QString NIFRetenedor;
  QString Justificante;
  int TotalPerceptores = 0;
  double TotalBases = 0.0;
  double TotalRetenciones = 0.0;
  TErrores193 Errores;
};

struct RegistroDetalle193 : TPerceptorInformativa {
  QString ClavePercepcion;
  int Naturaleza = 0;
  int EjercicioDevengo = 0;
  bool EnEspecie = false;
  double Base = 0.0;
  double Porcentaje = 0.0;
  double Retencion = 0.0;
};

void InicializarMaestro193(RegistroMaestro193& Maestro);
// Creates the collection file MOD193.TXT in the work folder.
void AbrirFichero193(RegistroMaestro193& Maestro);
void InicializarDetalle193(RegistroDetalle193& Detalle);
// Writes the perceptor's record and adds it to the totals; it checks
// nothing. Input/output failures throw ErrorFichero.
void GrabarDetalle193(RegistroMaestro193& Maestro, const RegistroDetalle193& Detalle);
// The final file (type-1 record, then the perceptors) and, up to 2011, the
// generator's validation.
void GenerarModelo193(RegistroMaestro193& Maestro);

QString LineaDetalle193(const RegistroMaestro193& Maestro, const RegistroDetalle193& Detalle, QStringList& Rechazos);
QString LineaDeclarante193(const RegistroMaestro193& Maestro, QStringList& Rechazos);

const TDiseno& Diseno193Detalle(int Ejercicio);
const TDiseno& Diseno193Declarante(int Ejercicio);
std::vector<const TDiseno*> Disenos193();
