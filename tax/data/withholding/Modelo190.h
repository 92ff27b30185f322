#pragma once
// Modelo 190, the annual summary of withholdings on earned income and
// professional fees: the withholder's type-1 record and one type-2 record
// for each perceptor and key, with the personal and family data of the
// employees, in the design of its fiscal year (250 characters up to 2008,
// 500 from 2009; the file for the provincial authority of Vizcaya keeps its
// type-2 records at 250), and the cover the generator prints with. From
// 2006 up to 2011 the agency's generator of the year validates or prints
// the file; from 2012, and for Vizcaya, the file is produced as it stands.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/TiposBasicos.h"
#include "tax/data/DeclaracionesInformativas.h"

struct TDiseno;

using TErrores190 = TArreglo<QString, 1, kErroresModelo190>;

struct RegistroMaestro190 : TDeclaranteInformativa {
  QString Programa;
  int Moneda = 0;
  bool TipoVizcaya = false;
  int Empresa = 0;
  int TotalPerceptores = 0;
  int FinalPerceptores = 0;
  double TotalPercepciones = 0.0;
  double TotalRetenciones = 0.0;
  TArreglo<int, 1, kErroresModelo190> ErroresEmpresa;
  TErrores190 Errores;
  bool ControlErrores = false;
  bool PrimeraPasada = false;
  bool UltimaEmpresa = false;
};

struct RegistroDetalle190 : TPerceptorInformativa {
  QString Clave;
  int Subclave = 0;
  double PercepcionDinero = 0.0;
  double RetencionDinero = 0.0;
  double ValoracionEspecie = 0.0;
  double EfectuadosEspecie = 0.0;
  double RepercutidosEspecie = 0.0;
  int EjercicioDevengo = 0;
  bool CeutaoMelilla = false;
  bool Vivienda = false;
  int TipoRelacion = 0;
  int AnoNacimiento = 0;
  int Discapacidad = 0;
  int SituacionFamiliar = 0;
  QString NIFConyuge;
  double Reducciones = 0.0;
  double Gastos = 0.0;
  double Pensiones = 0.0;
  double Anualidades = 0.0;
  // Descendants and ascendants of the 2002 design.
  int HijosMenores3 = 0;
  int Hijosentre3y16 = 0;
  int Hijosentre16y25 = 0;
  int HijosporEntero = 0;
  int HijosDiscapac1 = 0;
  int HijosDiscapac2 = 0;
  int Descendientes = 0;
  int Ascendientes = 0;
  int AscendientesEntero = 0;
  int AscendientesDisc1 = 0;
  int AscendientesDisc2 = 0;
  bool Prolongacion = false;
  bool Movilidad = false;
  // The counts of the designs from 2003 ("Ent": computed in full).
  int HijosMenores32003 = 0;
  int HijosMenores3Ent = 0;
  int RestoHijos = 0;
  int RestoHijosEnt = 0;
  int HijosDisc3365 = 0;
  int HijosDisc3365Ent = 0;
  int HijosDisc3365Mov = 0;
  int HijosDisc3365MovEnt = 0;
  int HijosDiscMas65 = 0;
  int HijosDiscMas65Ent = 0;
  int AscenMen = 0;
  int AscenMenEnt = 0;
  int AscenMay = 0;
  int AscenMayEnt = 0;
  int AscenDisc3365 = 0;
  int AscenDisc3365Ent = 0;
  int AscenDisc3365Mov = 0;
  int AscenDisc3365MovEnt = 0;
  int AscenDiscMas65 = 0;
  int AscenDiscMas65Ent = 0;
  bool ComputoEnteroHijo1 = false;
  bool ComputoEnteroHijo2 = false;
  bool ComputoEnteroHijo3 = false;
};

// The designs of the records.
enum class TDiseno190Perceptor { De2002, De2003, De2009, Vizcaya };
enum class TDiseno190Declarante { De2002, De2003, De2006, De2007, De2009 };

// The perceptor's design that GrabarDetalle190 uses for the master's year.
TDiseno190Perceptor DisenoPerceptor190(const RegistroMaestro190& Maestro);
TDiseno190Declarante DisenoDeclarante190(int Ejercicio);

// The operations of the designs from 2004 (the type-2 records and, from
// 2006, the whole file).
void InicializarMaestro190(RegistroMaestro190& Maestro);
// Creates the collection file MOD190.TXT in the work folder.
void AbrirFichero190(RegistroMaestro190& Maestro);
void InicializarDetalle190(RegistroDetalle190& Detalle);
// Writes the perceptor's record (a foreign tax id "X0..." of ten
// characters without its leading zero) and adds it to the totals; it
// checks nothing. Input/output failures throw ErrorFichero.
void GrabarDetalle190(RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle);
// Fiscal years from 2006: the cover, the final file and the generator run
// (up to 2011, never for Vizcaya).
void GenerarModelo190(RegistroMaestro190& Maestro);

// Fiscal years 2004 and 2005: the cover, the final file and the run of the
// year's own print ("190PDF") or validation ("VI190") program from the
// generator's IMPRIMIR or VALIDAR folder; a Vizcaya file is only written.
// A call with UltimaEmpresa set does nothing.
void GenerarModelo190_2004(RegistroMaestro190& Maestro);

// Fiscal year 2002 (and 2001 for the programs DUVUVU and VZKIMP) and 2003:
// one call per company of a collective file (PrimeraPasada set from the
// second on, which appends to what the first wrote), then a closing call
// with UltimaEmpresa set that runs the validation ("VS190") of the whole
// file; a printed file runs "190PDF" on each company's call. The 2002
// internet file goes to the diskette, a folder the installation names.
// Listado is never set.
void GenerarModelo190_2002(RegistroMaestro190& Maestro);
void GenerarModelo190_2003(RegistroMaestro190& Maestro);

// The initialisers and the collection file of the 2002 and 2003 sets.
void InicializarMaestro190_2002(RegistroMaestro190& Maestro);
void InicializarMaestro190_2003(RegistroMaestro190& Maestro);
void AbrirFichero190_2002(RegistroMaestro190& Maestro);
void AbrirFichero190_2003(RegistroMaestro190& Maestro);
void InicializarDetalle190_2002(RegistroDetalle190& Detalle);
void InicializarDetalle190_2003(RegistroDetalle190& Detalle);

// The type-2 records of the 2003 design as its set writes them: the tax id
// as given, cut by the field.
void GrabarDetalle190_2003(RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle);
void GrabarDetalle190_2002(RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle);

// The records by themselves.
QString LineaPerceptor190(const RegistroMaestro190& Maestro, const RegistroDetalle190& Detalle,
                          TDiseno190Perceptor Diseno, QStringList& Rechazos);
QString LineaDeclarante190(const RegistroMaestro190& Maestro, QStringList& Rechazos);
QString LineaPortada190(const RegistroMaestro190& Maestro, QStringList& Rechazos);
// Positions 251-253 from 2009: how the first three children are computed.
QString ComputoHijos190(const RegistroDetalle190& Detalle);

const TDiseno& Diseno190Perceptor(TDiseno190Perceptor Diseno);
const TDiseno& Diseno190Declarante(TDiseno190Declarante Diseno);
const TDiseno& Diseno190Portada(int Ejercicio);
std::vector<const TDiseno*> Disenos190();
