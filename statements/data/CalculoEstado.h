#pragma once
// The statement engine of the balance and profit-and-loss screens: a
// member table says what a statement is (document, definition kind, sides
// and signs, the entry kind left out, the check's account range, the lines
// filled from definitions, the totals in order, the balance check, the
// captions and the print data); the engine reads each column's journal
// lines in one query ordered by account, sums them per account with the
// amount rounded after each addition, matches each distinct account against
// the definition items and gives every line its amount. Conditions are
// typed; no value becomes SQL text.

#include <QList>
#include <QMap>
#include <QSet>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "data/Condiciones.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/DocumentoCuentasAnuales.h"

class TAplicacion;
struct TPeriodosLeidos;

// How an item's sum takes a journal line's debit and credit.
enum class TSignoEstado {
  // Sides 1 and 3 debit minus credit, sides 2 and 4 credit minus debit
  // (the side is NUM div 100 + 1).
  PorLado,
  // Credit minus debit on every line (the profit and loss).
  HaberMenosDebe,
};

// A line of the statement: its field name without the column (CA01), its
// caption verbatim, the definition NUM that fills it (0 for none: a total
// or a line typed only), whether it is a total, whether it is a hidden
// breakdown box, and the printed page (0 never printed).
struct TLineaMiembro {
  QString Nombre;
  QString Titulo;
  int Definicion = 0;
  bool Total = false;
  bool Oculta = false;
  int Pagina = 0;
  // On screen: a bold caption (the results) and a caption further right
  // (the lettered sub-lines).
  bool Negrita = false;
  bool Sangria = false;
  // The block of the member's laid-out blocks that holds the line (members
  // with Bloques only).
  int Bloque = 0;
};

// A block of lines on a tab of its own layout: the tab (index into
// Pestanas), its group's object name and its column within the tab.
struct TBloqueMiembro {
  int Pestana = 0;
  QString Nombre;
  int Columna = 0;
};

// A total: its line and the lines it sums, in the order applied.
struct TTotalMiembro {
  QString Nombre;
  QStringList Componentes;
};

// Line names written in the member tables (CA01, C12) as a list.
QStringList NombresLineas(std::initializer_list<const char*> Nombres);

// The mode without ledger of each screen: never; the program "VEROVA" or
// any installation kind other than 0; "VEROVA" or installation kind 1 or 3.
enum class TSinContabilidad { Nunca, VeroVaOInstalacion, VeroVaOUnoTres };

// Where the previous-year column of the year 2008 comes from: the opening
// entry of the current year's first day (the balance sheets), or the
// previous exercise's profit-and-loss entry kept in file 23 (the profit
// and loss account).
enum class TAperturaEstado { AsientoApertura, PerdidasGananciasAnterior };

struct TMiembroEstado {
  int Pantalla = 0;
  int Documento = 0;
  int Tipo = 0;
  int Paso = 0;
  QString TextoProgreso;
  // The progress text of the activity field's handler (empty: the same).
  QString TextoProgresoActividad;
  TSignoEstado Signo = TSignoEstado::PorLado;
  TFamiliaCasillas Familia = TFamiliaCasillas::Balance;
  TReglaDocumento Regla = TReglaDocumento::NoNulas;
  // The entry kind (ASITIP) the sums leave out: 5 the closing on the
  // balance sheets, 4 the profit and loss on the profit and loss account.
  int TipoAsientoExcluido = 5;
  // The check covers the accounts below group 6 (balance sheets) or from
  // group 6 to group 7 (profit and loss, whose sums read that range only).
  bool ComprobacionBalance = true;
  // The balance sheets of the 1990 chart check every account outside
  // groups 6 and 7 (groups 8 and 9 included) instead.
  bool ComprobacionFueraDeResultados = false;
  // The second line of the unassigned-account message (empty: none).
  QString AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón F9");
  // With Lados, the definition lines read: NUM of sides 1 to Lados, line
  // 1 to LineasLado (others ignored by the check and the sums); 0 reads
  // them all.
  int Lados = 0;
  int LineasLado = 100;
  TAperturaEstado Apertura2008 = TAperturaEstado::AsientoApertura;
  // The statement shows every line on one panel (no notebook).
  bool PaginaUnica = false;
  // The lines in the screen's component order.
  QList<TLineaMiembro> Lineas;
  QList<TTotalMiembro> Totales;
  // The balance check: total assets against total equity and liabilities
  // (empty for none).
  QString TotalActivo;
  QString TotalPasivo;
  // Printing.
  QString CarpetaImpresion;
  QString Descarga;
  QString Informe;
  // The page picture: Fondo + page number + ".JPG", or Fondo + ".JPG"
  // without FondoPorPagina.
  QString Fondo;
  bool FondoPorPagina = true;
  int Paginas = 0;
  // "EtiEuros" crossed on page 1.
  bool EtiquetaEuros = true;
  QString AsuntoCorreo;
  QString NombrePdf;
  // When the screen works without the ledger.
  TSinContabilidad SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  // After a save that wrote or a delete, on a screen no return opened: the
  // warning that the exercise's corporate-tax return is saved.
  bool AvisoImpuestoGrabado = false;
  // The caption of the period look-up (empty: "Ejercicio").
  QString TituloPeriodo;
  // Whether a corporate-tax return may open the screen and is reloaded
  // after a save or a delete.
  bool EnlaceImpuesto = true;
  // Whether a save writes only after a change; without it every save
  // writes the whole document.
  bool MarcaCambio = true;
  // Whether a computed closed exercise offers the previous document's
  // notes.
  bool NotasAnterior = true;
  // Function 4, the screen preview, with the balance check before it.
  bool VistaPrevia = false;
  // The text of function 6 (empty: "Generación de Fichero PDF").
  QString TextoPdf;
  // The edit length of the note fields.
  int LongitudNota = 11;
  // A layout of its own: the tabs (caption and object name) and the
  // blocks of lines on them; empty for the two-tab layout of the frame.
  QList<QPair<QString, QString>> Pestanas;
  QList<TBloqueMiembro> Bloques;
  // The boxes lie over official page images, one page at a time: the
  // frame lays out no lines of its own (the screen's page base does).
  bool PaginasImagen = false;
  // The check and the sums read only the journal lines of the exercise
  // summed (EJE).
  bool CondicionEjercicio = false;
  // An exercise is closed by its closing entry alone, in every mode.
  bool CerradoSoloConCierre = false;
  // The mode without ledger only hides the options: the statement is
  // still computed from the ledger.
  bool SoloOcultaOpciones = false;
  // Every box emptied before a calculation, so that a refused check
  // leaves them empty.
  bool LimpiarAlCalcular = false;
  // A period load starts with every series (Actividad 0).
  bool ActividadCeroAlCargar = false;
  // Printing sets every line's texts with the tolerant operation on every
  // page: a text the page lacks is skipped.
  bool EtiquetasTolerantes = false;
  // Printing walks the text items of each report page: an item "Eti" +
  // field name takes that field's amount (not 0) or note (not empty).
  bool EtiquetasPorElementos = false;
  // The definition read keeps only the lines the screen fills, so that an
  // account written on another line (a total, a line the screen lacks)
  // is reported by the check instead of passing it and vanishing.
  bool SoloLineasPropias = false;
  // With SoloLineasPropias, the lines of sides 3 and 4 of a balance sheet
  // are kept too: read, checked and summed though no box shows them.
  bool LadosOcultos = false;
  // The second line of the save's progress window for each of its passes
  // (empty: none).
  QStringList TextosPasadas;
  // The year headings: this text before the year.
  QString PrefijoAno;
  // The question before a delete.
  QString ConfirmacionBorrado = QStringLiteral("Confirme que desea borrar el documento");
  // Function 1 stores any exercise: a period load never touches its button.
  bool GrabarSiempre = false;
  // On the page-image frame: the save, delete and output flow of the
  // document frame (the notices after a save or a delete, the return
  // callbacks, outputs that store nothing), and the mode without ledger
  // hiding the D-mark choice with the other options.
  bool FlujoDocumento = false;
  // A delete empties every box and the period.
  bool VaciarAlBorrar = false;
  // Only the returns of 2010 to 2013 take the statement back: opened by
  // another year, a save with changes keeps the screen open and the year.
  bool SoloAnosImpuesto = false;
};

// The mode without ledger for the program Aplicacion in installation kind
// TipoInstalacion, by the screen's set; the same by a member's set.
bool ModoSinContabilidad(TSinContabilidad Modo, const QString& Aplicacion, int TipoInstalacion);
bool ModoSinContabilidad(const TMiembroEstado& Miembro, const QString& Aplicacion, int TipoInstalacion);

// The DOB condition of the Doble option: 1 (or below 2) the ordinary
// entries, 2 both sets, 3 the second set only, any other none.
std::optional<TCondicion> CondicionDobleEstado(int Doble);

// What a run computes over.
struct TSeleccionEstado {
  QString Periodo;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int Doble = 1;
  // 0 every series; another the series of that activity (none: nothing).
  int Actividad = 0;
  int DigitosPlan = 8;
  // When given, the check and the sums read only the journal lines of
  // that exercise (EJE).
  QString Ejercicio;
};

// The previous year's last day: the previous period's AnoFinal x 10000
// plus its own month and day with Completo, else those of FechaFinal (so
// 29 February may fall in a year without it; harmless as an upper bound).
int FechaFinalAnterior(const TPeriodosLeidos& Anterior, int FechaFinal, bool Completo);

// The conditions of the check (distinct accounts, every entry kind), of
// the sums (the member's excluded kind left out) and of the opening column
// of 2008 (FEC = the first day, ASITIP 3).
TCadenaFiltro CondicionComprobacionEstado(const TMiembroEstado& Miembro, const TSeleccionEstado& Seleccion);
TCadenaFiltro CondicionSumasEstado(const TMiembroEstado& Miembro, const TSeleccionEstado& Seleccion);
TCadenaFiltro CondicionAperturaEstado(const TSeleccionEstado& Seleccion);
// The rows of the previous exercise's profit-and-loss entry (file 23): PER
// the previous period's code and, by the Doble option, TIP the text "0"
// (the ordinary ledger, 1 or below), "1" (the D ledger, 3) or any (2).
TCadenaFiltro CondicionAperturaPerdidas(const QString& PeriodoAnterior, int Doble);

// A journal line as the sums take it.
struct TApunteEstado {
  QString Cuenta;
  double Debe = 0;
  double Haber = 0;
};
// The lines of file Fichero (7, or 8007 of the second accounting database)
// in one query ordered by Orden (by account unless given).
QList<TApunteEstado> LeerApuntesEstado(int Fichero, const TCadenaFiltro& Condicion,
                                       const QString& Orden = QStringLiteral("CTA"));
// The distinct accounts of the check, in account order, in one query.
QStringList LeerCuentasEstado(int Fichero, const TCadenaFiltro& Condicion);
// The rows of file Fichero (23, or 8023 of the second accounting database)
// in one query ordered "TIP,PER,CTA", each as a line of its account (ASIG
// of file 404 when it assigns one, else CTA) with its amounts crossed: the
// credit SALACR on the debit side, the debit SALDEU on the credit side.
QList<TApunteEstado> LeerAperturaPerdidas(int Fichero, const TCadenaFiltro& Condicion);

// The rounding of one run, the currency taken once at its start.
class TRedondeoEstado {
 public:
  TRedondeoEstado();
  explicit TRedondeoEstado(bool Pesetas) : pesetas_(Pesetas) {}
  // Plain rounding to Decimales, whatever the currency (the previous
  // year in another currency).
  static TRedondeoEstado ADecimales(int Decimales);
  double operator()(double Importe) const;

 private:
  bool pesetas_ = false;
  int decimales_ = -1;
};

// Debit minus credit of every account, normalised to DigitosPlan, rounded
// after each addition.
QMap<QString, double> SaldosPorCuenta(const QList<TApunteEstado>& Apuntes, int DigitosPlan,
                                      const TRedondeoEstado& Redondeo);
// Every definition line's amount from the accounts' balances: each item
// takes the balance of every account it begins, with its side's sign
// (reversed for "-"), rounded after each addition; the line adds its
// items, a "*" item only when above 0. Lines with no item are 0.
QMap<int, double> ImportesDefinicion(const TDefinicionLibro& Definicion, const QMap<QString, double>& Saldos,
                                     TSignoEstado Signo, const TRedondeoEstado& Redondeo);
// The same with each item's balance summed by Suma and then turned by
// Conversion (another currency) before its "*" test; the line adds them
// with Redondeo.
QMap<int, double> ImportesDefinicion(const TDefinicionLibro& Definicion, const QMap<QString, double>& Saldos,
                                     TSignoEstado Signo, const TRedondeoEstado& Suma,
                                     const std::function<double(double)>& Conversion,
                                     const TRedondeoEstado& Redondeo);

// The currency codes of two periods (1 pesetas, 2 euros, 0 not set)
// compared as numbers: an item balance of the previous period converted
// into the current one's at 166.386 pesetas a euro, to cents into euros
// (current code 2) and to units into pesetas otherwise; equal codes leave
// it.
double ConvertirMonedaAnterior(double Importe, int MonedaActual, int MonedaAnterior);
// The first account (normalised, in account order) that no non-empty item
// covers; empty when every one is covered.
QString CuentaNoAsignada(const TDefinicionLibro& Definicion, const QStringList& Cuentas, int DigitosPlan);
// The definition lines whose amount reaches a box of the member: those its
// lines that are not totals read (empty when none of its lines reads one).
QSet<int> LineasColocadasEstado(const TMiembroEstado& Miembro);
// The check of a member: as above over its placed lines only (and the
// hidden sides it keeps), so that an account written only on a total line
// or on a line no box shows is reported instead of vanishing; a member
// whose lines read no definition line checks every line.
QString CuentaNoColocada(const TMiembroEstado& Miembro, const TDefinicionLibro& Definicion,
                         const QStringList& Cuentas, int DigitosPlan);

// Applies the member's totals in order, on the AC column and then on AN:
// each the rounded plain sum of its components. Importes holds field names
// with their column (CA01AC).
void AplicarTotales(const TMiembroEstado& Miembro, QMap<QString, double>& Importes,
                    const TRedondeoEstado& Redondeo);

// The fields of the definition lines from the sums: AC from Actual and,
// with Ambas, AN from Anterior (lines with no definition untouched).
void TraspasarImportes(const TMiembroEstado& Miembro, const QMap<int, double>& Actual,
                       const QMap<int, double>& Anterior, bool Ambas, QMap<QString, double>& Importes);

// Whether the balance check of a column ("AC" or "AN") squares.
bool BalanceCuadra(const TMiembroEstado& Miembro, const QMap<QString, double>& Importes, const QString& Columna,
                   const TRedondeoEstado& Redondeo);

// One run of the engine over the company's ledger.
class TCalculoEstado {
 public:
  explicit TCalculoEstado(const TMiembroEstado& Miembro);
  // Reads the member's definition kind (skipped in the mode without
  // ledger, which keeps none).
  void LeerDefinicionLibro(bool SinContabilidad = false);
  void FijarDefinicion(const TDefinicionLibro& Definicion) { definicion_ = Definicion; }
  const TDefinicionLibro& Definicion() const { return definicion_; }

  // The check over the period's accounts: the first account that no item
  // covers shows "La cuenta … no está asignada a ningún apartado del Libro
  // Oficial" / "Puede configurar la cuenta en el botón F9" and answers
  // false.
  bool ComprobarCuentasAsignadas(const TSeleccionEstado& Seleccion);
  // The current year's sums of every definition line.
  QMap<int, double> SumarSaldosActual(const TSeleccionEstado& Seleccion);
  // The previous year's sums over its dates, from file 7, or from file 7
  // of BDAnterior through the scoped second-database helper when it is
  // given; a company that cannot be attached leaves every sum 0.
  QMap<int, double> SumarSaldosAnterior(TAplicacion& Aplicacion, const TSeleccionEstado& Anterior,
                                        const QString& BDAnterior);
  // The same for a previous period whose currency code may differ from
  // the current one's: with different codes each addition is rounded to 2
  // decimals and every item balance converted (ConvertirMonedaAnterior)
  // before the lines add them.
  QMap<int, double> SumarSaldosAnterior(TAplicacion& Aplicacion, const TSeleccionEstado& Anterior,
                                        const QString& BDAnterior, int MonedaActual, int MonedaAnterior);
  // Whether the last previous-year sums found the previous company's
  // database not attached (every sum 0).
  bool AnteriorNoAdjuntado() const { return anteriorNoAdjuntado_; }
  // The opening entry of the first day (the previous column of 2008).
  QMap<int, double> SumarSaldosApertura(const TSeleccionEstado& Seleccion);
  // The previous column of 2008 on the profit and loss account: the
  // previous exercise's profit-and-loss entry of file 23, or of file 23 of
  // BDAnterior through the scoped helper (not attached: every sum 0).
  QMap<int, double> SumarSaldosAperturaPerdidas(TAplicacion& Aplicacion, const QString& PeriodoAnterior, int Doble,
                                                int DigitosPlan, const QString& BDAnterior);

  const TRedondeoEstado& Redondeo() const { return redondeo_; }
  const TMiembroEstado& Miembro() const { return miembro_; }

 private:
  QMap<int, double> Sumar(int Fichero, const TCadenaFiltro& Condicion, int DigitosPlan);
  QMap<int, double> SumarConvertido(int Fichero, const TCadenaFiltro& Condicion, int DigitosPlan, int MonedaActual,
                                    int MonedaAnterior);
  const TMiembroEstado& miembro_;
  TDefinicionLibro definicion_;
  TRedondeoEstado redondeo_;
  bool anteriorNoAdjuntado_ = false;
};

// What a statement screen holds for one calculation: the current column's
// selection, the previous exercise taking part (its code, dates and the
// database that keeps it), the current year, the mode without ledger and
// whether the exercise counts as closed.
struct TEjercicioEstado {
  TSeleccionEstado Actual;
  bool ExisteAnterior = false;
  QString EjercicioAnterior;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  int AnoActual = 0;
  QString BDAnterior;
  bool SinContabilidad = false;
  bool EjercicioCerrado = false;
};

// What the calculation gives the boxes.
struct TResultadoEstado {
  // False when the check refused an account: no box is written.
  bool Calculado = false;
  // The boxes written, by field name (CA17AC): the definition lines' AC
  // and, with the previous column summed, AN boxes; in the mode without
  // ledger every line's AN box from the previous exercise's document.
  QMap<QString, double> Importes;
  // The year 2008 took its previous column from the opening: the screen
  // ticks "Ejercicio anterior completo" without a second calculation.
  bool AnteriorCompleto = false;
  // The notes carried over from the previous exercise's document (a
  // closed exercise with a previous one), after its one question.
  QList<TCampoDocumento> Notas;
};

// The whole calculation of a screen: the definition (none without
// ledger), the check, the current column, the previous one (from the
// previous exercise's journal, its opening of 2008, or its document
// without ledger), the notes of a closed exercise, then the transfer.
// The totals are the screen's (AplicarTotales). Engine errors reach the
// caller; the check's notice is shown here.
TResultadoEstado CalcularDesdeContabilidad(const TMiembroEstado& Miembro, const TEjercicioEstado& Ejercicio);

