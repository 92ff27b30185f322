#pragma once
// The monthly balances, with no window: the period slots of a run (the
// chosen period and up to four earlier ones, each with its dates, its
// chart files and the company database it lives in), the reading of a
// slot's movements in one ordered query gathered per code of the chosen
// chart level, the names merged forward from the level's chart file, the
// running balances of layout 1, and the rows of working file 41 written
// in one transaction. Screen 50 calls it.

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "data/Condiciones.h"

class TAplicacion;

constexpr int MaximoPeriodosSaldos = 5;

// One period slot: slot 1 is the chosen period, each further one the next
// earlier period.
struct TPeriodoSaldos {
  int Fecini = 0;
  int FecFin = 0;
  QString CodEjercicio;
  // Another company's database holding the period; empty for this company.
  QString BDEjercicio;
  int NFicAsientos = 7;
  int NFicSubCuentas = 415;
  int NFicGrupo = 411;
  int NFicSubgrupo = 412;
  int NFicCuentas = 413;
  int NFicCtaAuxiliar = 449;
  bool Tratar = false;
};

// A period of file 20 as the slots see it.
struct TPeriodoArchivo {
  QString Codigo;
  int Inicio = 0;
  int Fin = 0;
  QString BDAnterior;
};

// The same day one year earlier; 29 February becomes 28 February.
int FechaAnoAnterior(int Fecha);

// The slot's file numbers: the chart of its start date (the current chart
// from 2008 on, the former one before), and 8000 more on the six when it
// lives in another company's database. Tratar is set; whether that
// database is found is known when the slot is read.
void PrepararFicherosPeriodo(TPeriodoSaldos& Slot);

// The slots of a run from the chosen period and the periods of file 20
// (in any order): slot 1 the chosen one with its own dates; then the
// periods ending before it, by descending end date, that start in 2008 or
// later, up to five slots, each read over the dates of the slot before it
// moved back one year. A period's BDANT names its database only when it
// differs from EmpresaActual.
QList<TPeriodoSaldos> PeriodosSaldos(const TPeriodoArchivo& Elegido, const QList<TPeriodoArchivo>& Periodos,
                                     const QString& EmpresaActual);
// The same from the company's file 20; none when Periodo is empty or not
// there.
QList<TPeriodoSaldos> LeerPeriodosSaldos(const QString& Periodo, const QString& EmpresaActual);

// What a run lists, read from the screen's fields.
struct TSeleccionSaldos {
  int Nivel = 3;  // 1 group ... 5 subaccount
  int Tipo = 1;   // 1 running balances, 2 movements of each month, 3 yearly comparison
  int Doble = 1;
  QString SubcuentaInicial, SubcuentaFinal;
  int DigitosAuxiliar = 4;
};

// The code of a subaccount at the level: its first 1, 2 or 3 characters,
// the auxiliary digits, or the whole code.
QString CodigoNivelSaldos(const QString& Cuenta, int Nivel, int DigitosAuxiliar);
// The conditions of a slot's movements: its period code, the subaccount
// range, its dates, the entry set, and no regularisation or closing
// entry. Every value is bound.
TCadenaFiltro CondicionMovimientosSaldos(const TPeriodoSaldos& Slot, const TSeleccionSaldos& Seleccion);

// The chart file of the level for a slot.
int FicheroNivelSaldos(const TPeriodoSaldos& Slot, int Nivel);

// The names of a chart file in code order, searched forward: a code equal
// to the one asked gives its name; a greater one gives an empty name and
// stays for the next code. Levels 1 to 4 compare the codes as numbers,
// subaccounts as text.
class TNombresCuenta {
 public:
  TNombresCuenta() = default;
  TNombresCuenta(QList<std::pair<QString, QString>> CodigosNombres, bool Numericos);
  // Reads COD and NOM of the file in COD order (one query).
  static TNombresCuenta Leer(int Fichero, bool Numericos);
  QString BuscarNombreCuenta(const QString& Codigo);

 private:
  int Comparar(const QString& a, const QString& b) const;
  QList<std::pair<QString, QString>> nombres_;
  qsizetype posicion_ = 0;
  bool numericos_ = false;
};

// A code's row of file 41: its name (followed by one blank) and PER0 to
// PER13.
struct TFilaSaldos {
  QString Cuenta;
  QString Nombre;
  std::array<double, 14> Periodos{};
};

// One movement of a slot's read.
struct TMovimientoSaldos {
  QString Cuenta;
  int Fecha = 0;
  int TipoAsiento = 0;
  double Debe = 0;
  double Haber = 0;
};

// Another company's database kept open while one slot is read; closed
// when the object goes. Abierta is false when it was not found.
class TBaseSlotSaldos {
 public:
  virtual ~TBaseSlotSaldos() = default;
  virtual bool Abierta() const = 0;
};
using TAbrirBaseSlot = std::function<std::unique_ptr<TBaseSlotSaldos>(const QString& Codigo)>;
// The company's own opener: the code checked as a company code and the
// user's access to it before anything is opened, the database reached
// through the program's second accounting database (files 8000 and up),
// what it opened closed when the slot has been read.
TAbrirBaseSlot AbridorBaseSlot(TAplicacion& Aplicacion);

class TSaldosMensuales {
 public:
  void Iniciar(const TSeleccionSaldos& Seleccion);
  // Slot n (1 to 5) read and gathered per code: layouts 1 and 2 by month
  // (PER0 the opening entry, PER1 to PER12 the calendar months), layout 3
  // into PERn. A code met for the first time takes its name from the
  // slot's chart file. Layout 1 then turns the rows into running balances.
  // Progreso, when given, is told "Leyendo movimientos del periodo " and
  // the code. Engine errors reach the caller.
  void LeerMovimientosPeriodo(const TPeriodoSaldos& Slot, int n,
                              const std::function<void(const QString&)>& Progreso = {});
  // The same over movements already read (in subaccount order) and the
  // level's names.
  void AcumularMovimientos(const QList<TMovimientoSaldos>& Movimientos, int n, TNombresCuenta& Nombres);
  // Every slot of the run as the layout asks (slot 1, or slots 1 to 5 in
  // order), a slot in another database opened through Abrir when it is
  // read and closed before the next one is opened; a slot whose database
  // is refused or not found is passed over and its Tratar cleared.
  void LeerPeriodos(QList<TPeriodoSaldos>& Slots, const TAbrirBaseSlot& Abrir,
                    const std::function<void(const QString&)>& Progreso = {});

  // The rows in code order.
  QList<TFilaSaldos> Filas() const;
  // Working file 41 emptied and written, in one transaction.
  void Grabar(TAplicacion& Aplicacion) const;

 private:
  void EscribirCodigo(const QString& Codigo, int n, std::array<double, 14>& Acumulado, TNombresCuenta& Nombres);
  void SaldosAcumulados(int UltimoMes);
  TSeleccionSaldos seleccion_;
  QMap<QString, TFilaSaldos> filas_;
  // The codes already given a row (and a name).
  QSet<QString> procesadas_;
};

// The design lines of the listings: Informe1 (layouts 1 and 2, the
// opening entry and the twelve months) and Informe2 (layout 3, slots 5 to
// 1 from left to right).
QStringList DisenoListadoSaldos(int Informe);
// The title of a run's listing by layout.
QString TituloSaldos(int Tipo, const QString& Periodo);
// The column titles of layout 3, PER1 first: slot i's period code for the
// slots in use, empty for the rest.
QStringList TitulosComparativa(const QList<TPeriodoSaldos>& Slots);
