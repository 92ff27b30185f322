#pragma once
// The Modelo 340 records the screen fills for the agency's file: the
// declarant (type-1 record) and one detail per book line (type-2 record of
// the book named by TipodeRegistro340), and the five operations of the
// writer, called in this order: InicializarMaestro340; AbrirFichero340;
// per line InicializarDetalle340 and GrabarDetalle340; GenerarModelo340.
// The program's own writer lays the records out in the agency's design
// (500 characters a record, CR LF after each); a test may install another
// behind the same interface.

#include <QString>
#include <QStringList>
#include <vector>

#include "tax/data/DeclaracionesInformativas.h"

struct TDiseno;

enum TiposdeRegistro340 { t3Emitidas, t3Recibidas, t3Intra, t3Bienes };

struct RegistroMaestro340 {
  int Ejercicio = 0;
  int Periodo = 0;  // month
  QString RutaFichero;
  QString NombreFichero;
  QString NIFEntidad;
  QString NombreEntidad;
  QString TelefonoContacto;
  QString NombreContacto;
  QString Representante;  // not written
  bool Complementaria = false;
  bool Sustitutiva = false;
  QString DecAnterior;
  QString Codigo303;
  // Kept by GrabarDetalle340: lines written and their sums (rounded).
  int TotalRegistros = 0;
  double TotalBases = 0.0;
  double TotalCuotas = 0.0;
  double TotalFacturas = 0.0;
  // The local collection file of the type-2 records.
  TFicheroColeccion Fichero;
  // The outcome: the writer's errors (a value that does not fit its field,
  // an input/output failure), at most kErroresModelo340.
  int NumeroErrores = 0;
  QStringList Errores;
};

struct RegistroDetalle340 {
  TiposdeRegistro340 TipodeRegistro340 = t3Emitidas;
  int NumeroOrden = 0;
  QString NIFDeclarado;
  QString NIFDeclaradoExtran;
  QString NIFRepresentante;
  QString Nombre;
  QString Pais;
  int ClaveIdentificacion = 0;
  int ClaveOperacion = 0;
  int FechaExpedicion = 0;
  int FechaOperacion = 0;
  double BaseImponible = 0.0;
  double TipoIVA = 0.0;
  double Cuota = 0.0;
  double TipoRecargo = 0.0;
  double CuotaRecargo = 0.0;
  double TotalFactura = 0.0;
  QString NumeroFactura;
  int FacturasAcumuladas = 0;
  QString PrimeraFactura;
  QString UltimaFactura;
  int Declarado = 0;  // intra-community: 1 issued, 2 received
  int Plazo = 0;
  QString DescripcionBienes;
  QString Domicilio;
  QString Poblacion;
  QString Postal;
  QString OtrasFacturas;
  int Prorrata = 0;
  QString IdentifEntrega;
  int FechaUtilizacion = 0;
  int Situacion = 0;
  QString Catastral;
  double Metalico = 0.0;
  int AnoMetalico = 0;
  double SujetasIVA = 0.0;
  int FechaCriterioCaja = 0;
  double ImporteCriterioCaja = 0.0;
  int MedioCriterioCaja = 0;
  QString NombreCriterioCaja;
};

// The writer of the agency's Modelo 340 file.
class TEscritorModelo340 {
 public:
  virtual ~TEscritorModelo340() = default;
  virtual void InicializarMaestro340(RegistroMaestro340& Maestro) = 0;
  // Opens the local work file of the lines; false when it cannot.
  virtual bool AbrirFichero340(RegistroMaestro340& Maestro) = 0;
  virtual void InicializarDetalle340(RegistroDetalle340& Detalle) = 0;
  // Writes the line, counts it and adds its base, VAT amount and total.
  virtual void GrabarDetalle340(RegistroMaestro340& Maestro, const RegistroDetalle340& Detalle) = 0;
  // Writes RutaFichero + NombreFichero: the declarant's line, then the
  // lines; false (with the errors in the master) when it could not.
  virtual bool GenerarModelo340(RegistroMaestro340& Maestro) = 0;
};

// The program's writer: the collection file "MOD340.TXT" in the work
// folder, each line built by its book's design, and the final file of the
// type-1 record and the lines. A value that does not fit its field is an
// error naming the field and the record, and then no file is written.
class TEscritorAgencia340 final : public TEscritorModelo340 {
 public:
  void InicializarMaestro340(RegistroMaestro340& Maestro) override;
  bool AbrirFichero340(RegistroMaestro340& Maestro) override;
  void InicializarDetalle340(RegistroDetalle340& Detalle) override;
  void GrabarDetalle340(RegistroMaestro340& Maestro, const RegistroDetalle340& Detalle) override;
  bool GenerarModelo340(RegistroMaestro340& Maestro) override;
};

// The writer in use: the one a test installed, else the program's.
TEscritorModelo340& EscritorModelo340();
// Installs Escritor in place of the program's writer (nullptr restores it).
void InstalarEscritorModelo340(TEscritorModelo340* Escritor);

// The records as lines (Rechazos gets a text per value that does not fit).
QString LineaDetalle340(const RegistroMaestro340& Maestro, const RegistroDetalle340& Detalle, QStringList& Rechazos);
QString LineaDeclarante340(const RegistroMaestro340& Maestro, QStringList& Rechazos);
// The character the agency's design gives to the cash-basis medium (0 to 3).
QString MedioCriterioCaja340(int Medio);

// The designs: the book's detail for the fiscal year, and the declarant's.
const TDiseno& Diseno340Detalle(TiposdeRegistro340 Libro, int Ejercicio);
const TDiseno& Diseno340Declarante();
std::vector<const TDiseno*> Disenos340();
