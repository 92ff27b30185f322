#pragma once
// The frame of the abridged statements of the 1990 chart (screens 102 and
// 108): the exercise, listing date, book, cut-off date and previous-year
// option over groups of boxes with a current and a previous column. The
// chosen exercise is computed from the ledger beside the previous one; the
// detail boxes may be overtyped and the computed ones follow every change.
// Nothing is stored: the exercise, the cut-off date, the book and the
// previous-year option compute again. Each screen gives its statement
// member, its boxes, its totals and its report.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "statements/Cabecera1990.h"

class QGroupBox;
class QLabel;
class TEntrada;
struct TMiembroEstado;
class TRedondeoEstado;
struct TSeleccionEstado;

// A box of such a screen: its base name without the column ("CampoDebeA"),
// its caption, the definition line that fills it (0 for none), whether it
// is computed and whether it prints.
struct TCasillaAbreviada1990 {
  QString Nombre;
  QString Titulo;
  int Definicion = 0;
  bool Calculada = false;
  bool Impresa = true;
};

// What tells one abridged statement from the other.
struct TDescripcionAbreviada1990 {
  const TMiembroEstado* Miembro = nullptr;
  // The report of the main project and the listing's title before the date.
  QString Informe;
  QString TituloListado;
  // The current column reads only the journal lines of the exercise shown
  // (EJE), the previous one every line of its dates.
  bool SoloEjercicio = false;
  // Every box in print order.
  QList<TCasillaAbreviada1990> Casillas;
  // The totals of one column, keyed by base name: the boxes not computed
  // are read, the computed ones written.
  std::function<void(QMap<QString, double>&, const TRedondeoEstado&)> Totales;
};

class TEstadoAbreviado1990 : public TFormularioEstado1990 {
  Q_OBJECT

 public:
  ~TEstadoAbreviado1990() override;

  TEntrada* Fechalistado = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* AnteriorCompleto = nullptr;
  // The labels AnoActual1, AnoActual2..., the current year over each group.
  QList<QLabel*> EtiquetasAno;

  bool PrimerPaso = false;
  int FechaInicial = 0;
  // The year of the current exercise's end.
  int AnoActual = 0;
  bool ExisteAnterior = false;
  QString EjercicioAnterior;
  QString BDAnterior;
  int AnoAnterior = 0;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  int MonedaActual = 0;
  int MonedaAnterior = 0;
  // The line totals of the last computation by definition NUM.
  QMap<int, double> Actual;
  QMap<int, double> Anterior;

  // A box by its full name ("Campo7Actual"); null when there is none.
  TEntrada* Campo(const QString& Nombre) const;
  double Importe(const QString& Nombre) const;

  void PeriodoSalidaconCambio();
  void FechaFinalSalidaconCambio();
  void DobleSalidaconCambio();
  void AnteriorCompletoChange();
  void CalcularTotales();
  void Barra1Funcion(int Funcion);

 protected:
  // The window Nombre with caption Titulo, tag Tag and height Alto, with
  // the fields of the heading; the screen then adds its groups with
  // CrearGrupo and calls Completar.
  TEstadoAbreviado1990(QWidget* Propietario, TDescripcionAbreviada1990 Descripcion, const QString& Nombre,
                       const QString& Titulo, int Tag, int Alto);
  // The group Indice (from 1) with caption Titulo in column Columna of
  // Padre, holding the boxes of the base names Casillas (without "Campo").
  QGroupBox* CrearGrupo(QWidget* Padre, const QString& Titulo, int Indice, int Columna, const QStringList& Casillas);
  // The bar built and the fields' events joined.
  void Completar();
  // Asked before a listing: false stops it.
  virtual bool ComprobarAntesDeListar() { return true; }
  // The width of a group.
  static int AnchoGrupo();

  void PrimeraVez() override;
  // The application's currency and the boxes' with it.
  void SeguirMonedaPeriodo(int Moneda) override;

 private:
  TCasillaAbreviada1990 Casilla(const QString& Nombre) const;
  void CargarEjercicio();
  void CalcularDesdeContabilidad();
  void TraspasarImportes();
  void PonerCeros();
  TSeleccionEstado Seleccion() const;
  TDescripcionAbreviada1990 descripcion_;
  QMap<QString, TEntrada*> campos_;
  // The titles of the first previous-year box of each group.
  QList<TEntrada*> primerosAnterior_;
};
