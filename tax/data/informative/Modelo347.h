#pragma once
// Modelo 347, the annual return of operations with third parties: one
// type-1 record for the declarant, a type-2 record for each party ("D")
// and each rented business property ("I"), in the design of its fiscal
// year, and the cover the generator prints with. From 2006 up to 2011 the
// agency's generator of the year validates or prints the file; from 2012
// the writer checks the parties itself. The designs of 2002 to 2005 run
// their own print and validation programs and can gather several
// companies under one presenter.

#include <QString>
#include <vector>

#include "common/TiposBasicos.h"
#include "tax/data/DeclaracionesInformativas.h"
#include "tax/data/ModelosAgencia.h"

struct TDiseno;

using TErrores347 = TArreglo<QString, 1, kErroresModelo347>;

// Internet and RutaFichero (the final file's folder) serve the designs
// from 2006; TipodeProceso and RutaInternet those before.
struct RegistroMaestro347 : TDeclaranteInformativa {
  bool Colectivo = false;
  TiposdeProceso TipodeProceso = tpListado;  // designs before 2006
  QString RutaInternet;                      // folder of the internet file (2002 to 2005)
  int TotalRetenedores = 0;
  int TotalPersonas = 0;
  int FinalPersonas = 0;
  int TotalInmuebles = 0;
  double TotalOperaciones = 0.0;
  double TotalArrenda = 0.0;
  bool ComPropietarios = false;
  TErrores347 Errores;
  TErrores347 NIFErrores;
  TErrores347 NombreErrores;
  TErrores347 ClaveErrores;
  bool PrimeraPasada = false;
  bool UltimaEmpresa = false;
  QString NIFPresentador;
  QString NombrePresentador;
  QString ViaPresentador;
  QString DireccionPresentador;
  int NumeroPresentador = 0;
  QString EscaleraPresentador;
  QString PisoPresentador;
  QString PuertaPresentador;
  int PostalPresentador = 0;
  QString PoblacionPresentador;
  int ProvinciaPresentador = 0;
  QString TelefonoPresentador;
  QString ContactoPresentador;
};

struct RegistroDetalle347 : TPerceptorInformativa, TInmuebleInformativa {
  bool TipoInmueble = false;
  double Importe = 0.0;
  TArreglo<double, 1, 4> ImporteTrimestre;
  double Metalico = 0.0;
  int AnoMetalico = 0;
  double SujetasIVA = 0.0;
  TArreglo<double, 1, 4> SujetasTrimestre;
  double ImporteCaja = 0.0;
  QString NIFIntra;
  QString Clave;
  QString Pais;
  bool Seguro = false;
  bool Local = false;
  bool CriterioCaja = false;
  bool SujetoPasivo = false;
  bool Aduanero = false;
};

void InicializarMaestro347(RegistroMaestro347& Maestro);
// Creates the collection file MOD347.TXT in the work folder.
void AbrirFichero347(RegistroMaestro347& Maestro);
void InicializarDetalle347(RegistroDetalle347& Detalle);
// Writes the party's or property's record, adds it to the totals and, from
// 2012, checks it. Input/output failures throw ErrorFichero.
void GrabarDetalle347(RegistroMaestro347& Maestro, const RegistroDetalle347& Detalle);
// Fiscal years from 2006: the cover, the final file and the generator run
// (up to 2011) or the contact checks (from 2012).
void GenerarModelo347(RegistroMaestro347& Maestro);
// Fiscal years 2002 to 2005, with the collective presenter records.
void GenerarModelo347_2002(RegistroMaestro347& Maestro);

// The records by themselves.
QString LineaDetalle347(const RegistroMaestro347& Maestro, const RegistroDetalle347& Detalle, QStringList& Rechazos);
// The type-1 record; De2002 takes the letter at position 58 from
// TipodeProceso (the designs of 2002 to 2005) instead of Internet.
QString LineaDeclarante347(const RegistroMaestro347& Maestro, bool De2002, QStringList& Rechazos);
QString LineaPortada347(const RegistroMaestro347& Maestro, QStringList& Rechazos);
QString LineaPortadaPresentador347(const RegistroMaestro347& Maestro, QStringList& Rechazos);
QString LineaPresentador347(const RegistroMaestro347& Maestro, QStringList& Rechazos);

// The designs, for the registry and the golden-file comparisons.
const TDiseno& Diseno347Detalle(int Ejercicio);
const TDiseno& Diseno347Inmueble(int Ejercicio);
const TDiseno& Diseno347Declarante(int Ejercicio, bool De2002 = false);
const TDiseno& Diseno347Portada(int Ejercicio);
const TDiseno& Diseno347PortadaPresentador();
const TDiseno& Diseno347Presentador();
std::vector<const TDiseno*> Disenos347();
