#pragma once
// Modelo 347 from the ledger: the invoice headers and the entries of other
// operations of the fiscal year read in one query, summed per operation key
// and tax id, kept above the legal threshold and numbered in key and tax-id
// order; and the two reorderings of the party lines the screens run (after
// a calculation and before every save). Two sets of rules: the older screen
// of the releases before 15.2 (lines from 2) and the screen from 15.2 on
// (lines from 1, the cash-criterion and reverse-charge keys, foreign tax
// ids, the premises and quarters columns).

#include <QList>
#include <QString>
#include <functional>

// The releases whose rules a calculation follows.
enum class TReglas347 {
  Anteriores,  // the older screen, releases before 15.2
  Actuales,    // screen TFModelo347, from 15.2
};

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
  // From 15.2.
  QString NIFIntracomunitario;  // NIFINT
  double ImporteCaja = 0.0;  // IMPCAJ, collected or paid in the year
  bool IVACaja = false;  // IVACAJ
  bool SujetoPasivo = false;  // SUJPAS
  bool RegimenAduanero = false;  // REGADU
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
  // From 15.2.
  int TipoIdentificacion = 0;  // TIPIDE of the subaccount, 2 a foreign id
  bool CriterioCaja = false;  // SUB2
  QString EjercicioAsiento;  // EJE, SER and COD: the key of its payments
  QString Serie;
  qint64 Codigo = 0;
  double ImporteCaja = 0.0;  // the year's payments of file 76, when CriterioCaja
};

// Moved in memory as bytes when a list of headers grows.
Q_DECLARE_TYPEINFO(TCabecera347, Q_RELOCATABLE_TYPE);

// The common register of tax ids for a generic subaccount's party: true
// with the postcode and country when it holds the tax id.
using TBuscarNIFComun347 = std::function<bool(const QString& NIF, int& Postal, QString& Pais)>;

// The quarter (1 to 4) of a date of the fiscal year.
int Trimestre347(int Ejercicio, int Fecha);

// The headers summed per (key, tax id), in the order their lines are
// created and numbered from 1; a party without tax id takes a line per
// header. Comun may be empty (no common database).
QList<TLineaDeclarado347> AcumularModelo347(int Ejercicio, const QList<TCabecera347>& Cabeceras,
                                            const TBuscarNIFComun347& Comun = {},
                                            TReglas347 Reglas = TReglas347::Anteriores);

// True when the line is declared, on whole cents and either sign: key C
// from 300.51; before 15.2 keys A, B, D and E from 3,005.07, from 15.2 keys
// A, B, D, "1", "2" and "3"; any other key always.
bool SuperaUmbral347(const TLineaDeclarado347& Linea, TReglas347 Reglas = TReglas347::Anteriores);

// Orders the lines by key and tax id and numbers them from 2. TrasCalculo
// clears a cash amount of 6,000.00 or less (and its year); otherwise a
// line with an amount and a cash amount but no cash year takes Ejercicio.
void OrdenarDeclarados(QList<TLineaDeclarado347>& Lineas, bool TrasCalculo, int Ejercicio);

// The reordering before a save: the lines numbered on in their order, then
// ordered without the cash rule.
void CompactarDeclarados(QList<TLineaDeclarado347>& Lineas, int Ejercicio);

// The order of the screen from 15.2 (OrdenarDeclarados with Depurar).
struct TOrdenDeclarados347 {
  // After a calculation: a cash amount of 6,000.00 or less is cleared with
  // its year. Otherwise a line with an amount and a cash amount but no cash
  // year takes Ejercicio.
  bool Depurar = false;
  int Ejercicio = 0;
  // A community of owners (company type 8) declares no quarters.
  bool ComPropietarios = false;
};

// Sorts the lines by key and tax id and numbers them from 1; then turns the
// calculation's keys into letters ("1" B and "2" A with the cash-criterion
// mark and no quarters, "3" A with the reverse-charge mark), moves a tax id
// that starts with "*" to the intra-community id, and clears the quarters
// of a community of owners. The keys turn after the sort, so a calculation
// leaves their lines first until the next save.
void OrdenarDeclarados(QList<TLineaDeclarado347>& Lineas, const TOrdenDeclarados347& Orden);

// The save's order from 15.2: the lines numbered on in their order, then
// OrdenarDeclarados without Depurar.
void CompactarDeclarados(QList<TLineaDeclarado347>& Lineas, const TOrdenDeclarados347& Orden);

class TCadenaFiltro;
// The query of the calculation on file 6: its columns (the subaccount's
// joined to CLIPRO) and its six conditions for the fiscal year.
QString CamposModelo347(TReglas347 Reglas = TReglas347::Anteriores);
TCadenaFiltro FiltroModelo347(int Ejercicio, TReglas347 Reglas = TReglas347::Anteriores);
// The year's payments of the cash-criterion invoices (file 76).
TCadenaFiltro FiltroPagosCaja347(int Ejercicio);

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

// The calculation from 15.2: the same pass, with the payments of file 76
// read once for the year's cash-criterion invoices and the common register
// read once for the tax ids of generic subaccounts; the lines above the
// threshold go to working table 435 in one transaction and come back in
// the order of OrdenarDeclarados with Depurar (lines from 1).
TResultadoCalculo347 CalcularModelo347(int Ejercicio, int TipoDeclaracion, bool ComPropietarios);
