#pragma once
// Modelo 347 from the ledger: the invoice headers and the entries of other
// operations of the fiscal year read in one query, summed per operation key
// and tax id, kept above the legal threshold and numbered from 2 in key and
// tax-id order; and the two reorderings of the party lines the screen runs
// (after a calculation and before every save).

#include <QList>
#include <QString>
#include <functional>

// One party line (file 426, and the working table 435).
struct TLineaDeclarado347 {
  int Linea = 0;
  QString Clave;  // TIP, "A" to "G"
  QString Nombre;
  QString NIF;
  QString NIFRepresentante;
  int Provincia = 0;
  QString Pais;  // PAINUE, empty for Spain
  double Importe = 0.0;
  double Trimestre[4] = {0.0, 0.0, 0.0, 0.0};
  double Sujetas = 0.0;
  double SujetasTrimestre[4] = {0.0, 0.0, 0.0, 0.0};
  double Metalico = 0.0;
  int AnoMetalico = 0;
  bool Seguro = false;
  bool Local = false;
};

// One header of file 6 as the query gives it, with its subaccount's
// columns (empty when the subaccount does not exist).
struct TCabecera347 {
  int Fecha = 0;
  int TipoAsiento = 0;  // ASITIP
  int TipoFactura = 0;  // TIPFAC
  int TipoRetencion = 0;  // TIPRET
  double Total = 0.0;  // TOTFAC
  double CuotaRetencion = 0.0;  // CUORET
  double Suplidos = 0.0;  // IMP
  bool Metalico = false;  // ENMET
  bool Inmueble = false;  // TRAINM
  QString ClaveOperacion;  // SUB, for the other operations (ASITIP 10)
  QString CIFFactura;  // CIFCLI
  QString NombreFactura;  // NOMCLI
  bool SubcuentaExcluida = false;  // NO347 of the subaccount
  bool SubcuentaGenerica = false;  // GEN
  QString NIFSubcuenta;
  QString NombreSubcuenta;
  int PostalSubcuenta = 0;
  int TipoSubcuenta = 0;
  QString PaisSubcuenta;
};

// The common register of tax ids for a generic subaccount's party: true
// with the postcode and country when it holds the tax id.
using TBuscarNIFComun347 = std::function<bool(const QString& NIF, int& Postal, QString& Pais)>;

// The quarter (1 to 4) of a date of the fiscal year.
int Trimestre347(int Ejercicio, int Fecha);

// The headers summed per (key, tax id), in the order their lines are
// created and numbered from 1; a party without tax id takes a line per
// header. Comun may be empty (no common database).
QList<TLineaDeclarado347> AcumularModelo347(int Ejercicio, const QList<TCabecera347>& Cabeceras,
                                            const TBuscarNIFComun347& Comun = {});

// True when the line is declared: keys A, B, D and E from 3,005.07, key C
// from 300.51 (either sign), any other key always; on whole cents.
bool SuperaUmbral347(const TLineaDeclarado347& Linea);

// Orders the lines by key and tax id and numbers them from 2. TrasCalculo
// clears a cash amount of 6,000.00 or less (and its year); otherwise a
// line with an amount and a cash amount but no cash year takes Ejercicio.
void OrdenarDeclarados(QList<TLineaDeclarado347>& Lineas, bool TrasCalculo, int Ejercicio);

// The reordering before a save: the lines numbered on in their order, then
// ordered without the cash rule.
void CompactarDeclarados(QList<TLineaDeclarado347>& Lineas, int Ejercicio);

class TCadenaFiltro;
// The query of the calculation on file 6: its columns (the subaccount's
// joined to CLIPRO) and its six conditions for the fiscal year.
QString CamposModelo347();
TCadenaFiltro FiltroModelo347(int Ejercicio);

struct TResultadoCalculo347 {
  QList<TLineaDeclarado347> Lineas;
  bool Cancelado = false;
};

// The calculation of the fiscal year for the kind of declaration: the
// progress window with cancel (a cancel leaves no line), the headers of
// file 6 in one query, the lines above the threshold rebuilt in working
// table 435 in one transaction and returned ordered (from line 2). Engine
// errors reach the caller as ErrorBaseDatos.
TResultadoCalculo347 CalcularModelo347(int Ejercicio, int TipoDeclaracion);
