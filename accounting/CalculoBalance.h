#pragma once
// The trial balance's calculation, with no window: the movement condition,
// the subaccount range of a code at each chart level, one ordered read of
// the movements (entry lines, or analytic lines with their distribution
// tables) walked by a line stream and four level streams, the counting by
// kind of entry, the balances, what is printed and the totals. The
// listing events of the trial-balance screen and its workbook call it.

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "data/Condiciones.h"

// What a trial balance is asked for, read from the screen's fields.
struct TSeleccionBalance {
  int InicioPeriodo = 0;  // first date of the period (yyyymmdd)
  int Desde = 0;
  int Hasta = 0;
  int Nivel = 5;  // 1 group ... 5 subaccount
  int Tipo = 2;   // 1 date range and cumulative, 2 cumulative, 3 date range
  int Doble = 1;
  int Actividad = 0;
  // Range fields of levels 2 to 4 (0 no bound) and of level 5 (empty).
  int SubgrupoInicial = 0, SubgrupoFinal = 0;
  int CuentaInicial = 0, CuentaFinal = 0;
  int AuxiliarInicial = 0, AuxiliarFinal = 0;
  QString SubcuentaInicial, SubcuentaFinal;
  bool Saldo0 = true;
  bool IncluirApertura = false;
  bool IncluirPyG = false;
  bool IncluirCierre = false;
  bool ColumnaSaldoInicial = false;
  // CampoGrupo, CampoSubgrupo, CampoCuenta, CampoCuentaAuxiliar.
  std::array<bool, 4> Agrupacion{{false, false, false, false}};
  int Moneda = 0;  // 2 "Euros" in a period kept in pesetas
  QString GrupoAnalitica;
  int SubgrupoAnalitica = 0;
  int DigitosPlan = 8;
  int DigitosAuxiliar = 4;
};

// The width of a level's code: 1, 2, 3, the auxiliary digits, the chart
// digits.
int AnchoNivelBalance(int Nivel, int DigitosAuxiliar, int DigitosPlan);

// The subaccounts a code of width Ancho stands for: the code zero-padded
// to its width, then zeros (nines) up to the chart digits. A code as wide
// as the chart (a subaccount) stands for itself, whatever its length.
struct TRangoSubcuentas {
  QString Primera;
  QString Ultima;
};
TRangoSubcuentas RangoSubcuentas(const QString& Codigo, int Ancho, int DigitosPlan);

// The level's subaccount range from the range fields: a bound of 0 (or
// empty) reaches to all zeros (all nines).
TRangoSubcuentas RangoSeleccionBalance(const TSeleccionBalance& Seleccion);

// True when the movements come from the analytic lines (file 25): a group
// is chosen, or a subgroup other than 0.
bool AnaliticaBalance(const TSeleccionBalance& Seleccion);

// The conditions of the movement streams: dates from the period's start
// to Hasta, the entry set, the level's subaccount range, the activity's
// series, and in analytic mode the group (and subgroup) or a distribution
// table. Every value is bound.
TCadenaFiltro CondicionApuntes(const TSeleccionBalance& Seleccion);

// The design lines of the listing of a level (1 to 5): the bands of the
// higher levels, each its code line (name joined from the level's chart
// file, set at each run by tag 13) and its amount lines, then the code,
// the name and the amount lines of the detail; six amount columns for
// kind 1, five for kinds 2 and 3.
QStringList DisenoListadoBalance(int Nivel, bool SeisColumnas);
// The first amount tag of the detail line of a level, and of band 1 to 4.
int PrimeraEtiquetaLinea(int Nivel, bool SeisColumnas);
int PrimeraEtiquetaBanda(int Banda, bool SeisColumnas);

class TClientDataSet;

// The subaccounts of file FicheroSubcuentas within Rango with those that
// have movements under the balance's condition and no record added (empty
// name; GRU, SUB, CTA and CTAAUX from the code), in code order, as a
// dataset the caller frees; null when every subaccount with movements has
// its record (or the balance is analytic), and the caller reads the file
// itself. So the balance always agrees with the journal.
TClientDataSet* SubcuentasConHuerfanas(const TSeleccionBalance& Seleccion, int FicheroSubcuentas,
                                       const TCadenaFiltro& Rango);
// The records of file Fichero within Rango and a record for each of
// Codigos (empty name; GRU, SUB, CTA and CTAAUX, where the file has them,
// from the code, CTAAUX of DigitosAuxiliar digits), in code order, as a
// dataset the caller frees; null when the file cannot be read.
TClientDataSet* FicheroConCodigosAnadidos(int Fichero, const TCadenaFiltro& Rango, const QStringList& Codigos,
                                          int DigitosAuxiliar);

// One movement of the ordered read.
struct TMovimientoBalance {
  QString Cuenta;
  int Fecha = 0;
  int TipoAsiento = 0;
  QString Tabla;  // distribution table of an analytic line
  double Debe = 0;
  double Haber = 0;
};

// The figures of a line or a band.
struct TImportesBalance {
  double Apertura = 0;
  double DebePeriodo = 0, HaberPeriodo = 0, SaldoPerDeudor = 0, SaldoPerAcreedor = 0, SaldoPeriodo = 0;
  double DebeAcumulado = 0, HaberAcumulado = 0, SaldoAcuDeudor = 0, SaldoAcuAcreedor = 0, SaldoAcumulado = 0;
};

// The totals of the printed lines: each amount summed over them.
using TTotalesBalance = TImportesBalance;

class TCalculoBalance {
 public:
  // Rows one read of the movements brings at most (0 no bound): the year
  // is read in ordered chunks of whole subaccounts, each chunk once, the
  // next from where the last ended, and shared by the streams; settable so
  // that small ledgers go through several chunks too.
  int ContadorConsultas = 100000;

  // Start of a listing: totals and streams cleared, the condition built,
  // the movements read once in subaccount order. Progreso, when given, is
  // told "Leyendo subcuentas" and the level texts as the streams open.
  // Engine errors reach the caller.
  void Iniciar(const TSeleccionBalance& Seleccion, const std::function<void(const QString&)>& Progreso = {});
  // End of a listing: the streams are let go.
  void Terminar();

  // The line of the listed level's code Codigo: its figures, and whether
  // it is printed (a printed line adds to the totals).
  bool ChequeoLinea(const QString& Codigo);
  // As ChequeoLinea without its printing tests and totals: the figures of
  // the code, and whether a movement reached it (an entry line counted in
  // the cumulative sums, or an analytic line of its range).
  bool MovimientosLinea(const QString& Codigo);
  // The band 1 to 4 (group, subgroup, account, auxiliary account) of the
  // code Codigo: printed only when its grouping box is ticked and a
  // movement is taken; bands add nothing to the totals.
  bool ChequeoCabecera(int NumeroCabecera, const QString& Codigo);

  // The text of the cell a + Desplazamiento (0 to 5) of the last line
  // (Banda 0) or of the last band 1 to 4, by the listing's kind; a zero
  // amount is left blank.
  QString TextoCelda(int Desplazamiento, int Banda = 0) const;
  // The value of the total a + 100 + Desplazamiento as plain decimal text;
  // empty under an opening column that the lines leave empty.
  QString TextoTotal(int Desplazamiento) const;

  const TImportesBalance& Importes() const { return importes_; }
  const TImportesBalance& ImportesBanda(int Banda) const { return bandas_.at(Banda - 1); }
  const TTotalesBalance& Totales() const { return totales_; }
  const TSeleccionBalance& Seleccion() const { return seleccion_; }
  const TCadenaFiltro& Condicion() const { return condicion_; }

 private:
  // A stream's place: the chunk and the row in it.
  struct TCorriente {
    int Trozo = 0;
    int Posicion = 0;
    bool Abierta = false;
  };
  // The movements under Filtro in subaccount order, the first Limite of
  // them (0 all); Limitada tells whether the bound was applied.
  QList<TMovimientoBalance> Leer(const TCadenaFiltro& Filtro, int Limite, bool& Limitada);
  // Reads the chunk after the last one read.
  void LeerTrozo();
  // The chunk k, read when first asked for; null past the last one.
  const QList<TMovimientoBalance>* Trozo(int k);
  // Lets go the chunks every open stream has passed.
  void Liberar();
  // The counted figures of one movement; false when it reaches no sum.
  bool Contar(const TMovimientoBalance& m, TImportesBalance& i, bool& Movimientos);
  // Walks a stream over a range; Tomar decides on each counted movement.
  void Recorrer(TCorriente& c, const TRangoSubcuentas& Rango,
                const std::function<void(const TMovimientoBalance&)>& Tomar);
  void Saldos(TImportesBalance& i) const;
  // The figures of line Codigo's range at the chosen level into importes_
  // (balances not yet worked out); whether it has any movement.
  bool SumarLinea(const QString& Codigo);
  QList<double> Porcentajes(const QString& Tabla);

  TSeleccionBalance seleccion_;
  TCadenaFiltro condicion_;
  bool analitica_ = false;
  TCorriente lineas_;
  std::array<TCorriente, 4> niveles_;
  QList<std::shared_ptr<const QList<TMovimientoBalance>>> trozos_;
  bool leidoTodo_ = false;
  // Where the next chunk starts: at subaccount desde_ (after it when
  // despues_); the first chunk has no bound.
  QString desde_;
  bool despues_ = false;
  QHash<QString, QList<double>> tablas_;
  TImportesBalance importes_;
  std::array<TImportesBalance, 4> bandas_;
  TTotalesBalance totales_;
};
