#pragma once
// Modelo 180, the annual summary of withholdings on the rent of urban
// property: the declarant's type-1 record and one type-2 record for each
// lessor (250 characters up to 2013, 500 with the property's situation and
// address from 2014), and the cover the generator prints with. Up to 2011
// the agency's generator of the year validates or prints the file; from
// 2012 the writer checks the lessors itself.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/TiposBasicos.h"
#include "tax/data/DeclaracionesInformativas.h"

struct TDiseno;

using TErrores180 = TArreglo<QString, 1, kErroresModelo180>;

struct RegistroMaestro180 : TDeclaranteInformativa {
  int TotalPerceptores = 0;
  double TotalBases = 0.0;
  double TotalRetenciones = 0.0;
  TErrores180 Errores;
  TErrores180 NIFErrores;
  TErrores180 NombreErrores;
};

struct RegistroDetalle180 : TPerceptorInformativa, TInmuebleInformativa {
  bool EnEspecie = false;
  double Base = 0.0;
  double Porcentaje = 0.0;
  double Retencion = 0.0;
  int EjercicioDevengo = 0;
  QString Numeracion;
  QString Calificador;
  int ProvinciaInm = 0;
};

void InicializarMaestro180(RegistroMaestro180& Maestro);
// Creates the collection file MOD180.TXT in the work folder.
void AbrirFichero180(RegistroMaestro180& Maestro);
void InicializarDetalle180(RegistroDetalle180& Detalle);
// Writes the lessor's record, adds it to the totals and, from 2012, checks
// it. Input/output failures throw ErrorFichero.
void GrabarDetalle180(RegistroMaestro180& Maestro, const RegistroDetalle180& Detalle);
// Fiscal years from 2006: the cover, the final file and the generator run
// (up to 2011) or the contact checks (from 2012).
void GenerarModelo180(RegistroMaestro180& Maestro);
// Fiscal years up to 2005: the cover, the final file (the collection file
// stays) and the run of the year's own print ("180PDF") or validation
// ("VI180") program from the generator's IMPRIMIR folder. Listado is never
// set.
void GenerarModelo180_2003(RegistroMaestro180& Maestro);

QString LineaDetalle180(const RegistroMaestro180& Maestro, const RegistroDetalle180& Detalle, QStringList& Rechazos);
// The type-1 record; Hasta2005 gives the design the years up to 2005 use.
QString LineaDeclarante180(const RegistroMaestro180& Maestro, QStringList& Rechazos, bool Hasta2005 = false);
QString LineaPortada180(const RegistroMaestro180& Maestro, QStringList& Rechazos);

const TDiseno& Diseno180Detalle(int Ejercicio);
const TDiseno& Diseno180Declarante(int Ejercicio, bool Hasta2005 = false);
const TDiseno& Diseno180Portada();
std::vector<const TDiseno*> Disenos180();
