#pragma once
// The rules of the two invoice registers (screens 7, issued, and 8,
// received) that decide a value, with no widgets: the heights of the VAT
// block and of the window, the header's layout by the pro-rata mark, the
// page shown when a page is not offered, the series defaults of file 67
// with their "TE"/"TR" fallback, the next invoice number, the pro-rata
// state of a period and line, and whether an invoice has other data set.
// The screens copy their fields in, call these and copy the results out.

#include <QList>
#include <QString>

#include "data/Condiciones.h"

// The invoice kinds of the two screens (ASITIP of file 6).
constexpr int kFacturaEmitida = 1;
constexpr int kFacturaRecibida = 2;

// ---- Layout ----

// TableroBases: 122 with the equivalence surcharge, 78 without.
int AlturaTableroBases(bool RecargoEquivalencia);
// The form's height: 297, the VAT block, 63 for the analytic panel when it
// shows, and the counterpart and payment panels (63 plus 25 a further
// line each).
int AlturaVentanaFactura(bool RecargoEquivalencia, bool TableroAnalitica, int NumRelacionSubcuentas,
                         int NumRelacionPagos);

// Where the header's fields go by the pro-rata mark and the voucher.
struct TDisposicionCabecera {
  int AnchoConcepto = 0;
  int LeftJustificante = 0;
  int LeftClasificacion = 0;
};
TDisposicionCabecera DisposicionCabecera(bool ProrrataVisible, bool JustificanteVisible);

// The page the notebook shows when page Pagina is asked for, coming from
// PaginaAnterior: a page not offered is passed over in the direction of
// travel; past the last page it goes back. Disponibles holds one flag a
// page; page 0 is always shown.
int PaginaCuaderno(int Pagina, int PaginaAnterior, const QList<bool>& Disponibles);

// ---- Series settings (file 67) ----

// "TE" for issued invoices, "TR" for received: the settings of every
// series without its own.
QString SerieGeneralFacturas(int TipodeFactura);
// The invoice classification a series' CLA303 proposes on each screen.
int Tipo303Serie(int CLA303, int TipodeFactura);
// The Modelo 340 key a series' CLAVE proposes: 0 becomes 1.
int Tipo340Serie(int CLAVE);

// The conditions of the screen's default series: settings of its kind,
// marked default, other than the catch-all.
TCadenaFiltro FiltroSerieDefecto(int TipodeFactura);
// The screen's default series: the first of file 67 in COD, SER order that
// meets FiltroSerieDefecto; empty when none does.
QString SerieporDefectoFacturas(int TipodeFactura);

// What a series' settings give the screen (the reset values when there are
// none).
struct TDatosSerieFactura {
  bool Encontrada = false;  // a row of the series or of the catch-all
  int VencimientoFijo1 = 0;
  int VencimientoFijo2 = 0;
  int TablaIVAporDefecto = 0;
  double IvaporDefecto = 0.0;
  QString CuentaGeneral;
  QString SerieCaja;
  int TipoConceptoPartida = 0;
  int TipoConceptoContrapartida = 0;
  QString ConceptoPartida;
  QString ConceptoContrapartida;
  int Tipo303 = 1;
  int Tipo340 = 0;
  bool PagoDirectoenSerie = false;
  QString SubcuentaPagoSerie;
  bool Suplidos = false;
  int TipoConceptoCobroSerie = 0;
  QString ConceptoCobroSerie;
};
// The settings of series Serie (file 67, key 1 and the series), else those
// of the catch-all of the kind; the VAT rate of the series' table on Fecha
// and the fixed descriptions of file 19 for the description kind 4.
TDatosSerieFactura LeerDatosSerie(const QString& Serie, int TipodeFactura, int Fecha);

// ---- Numbering ----

// The conditions of the numbering: the period and the kind, all series.
TCadenaFiltro FiltroSiguienteNumero(const QString& Ejercicio, int TipoFacturas);
// The highest VAC1 of the invoices of that kind in the period, plus 1; 1
// when there is none.
int SiguienteNumeroFactura(const QString& Ejercicio, int TipoFacturas);

// ---- Pro-rata ----

// The received screen's pro-rata state for a period: 0 none, 1 shown only,
// 2 a general pro-rata applied at entry (with its rate).
struct TEstadoProrrata {
  int HayProrrata = 0;
  double PorProrrata = 0.0;
};
TEstadoProrrata EstadoProrrata(int TipoCalculoProrrata, double Prorrata);
// The amount of the first income or expense line (file 59) of invoice
// Ejercicio/Serie/Documento on subaccount Cuenta; 0 without one.
double ImporteLineaProrrata(const QString& Ejercicio, const QString& Serie, int Documento, const QString& Cuenta);

// ---- Other data ----

// The other-data fields of an invoice as the screen holds them.
struct TOtrosDatosFactura {
  QString NoIncluir340;
  QString CriterioCaja;
  QString Intracomunitarias340;
  QString OtrasFacturas340;
  int Plazo340 = 0;
  QString Descripcion340;
  QString Primera340;
  QString Ultima340;
  int Clave340 = 0;
  int Factura340 = 0;
  QString NoIncluir347;
  double IVADeducible = 0.0;
  // Issued only.
  QString Inmuebles347;
  // Received only.
  QString BienInversion340;
  double Prorrata340 = 0.0;
  int Fecha340 = 0;
  QString Identificacion340;
  QString Bien340;
};
// Whether any of them is set, for the screen's kind.
bool TieneOtrosDatos(const TOtrosDatosFactura& Datos, int TipodeFactura);
