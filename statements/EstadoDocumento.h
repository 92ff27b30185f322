#pragma once
// The frame of the statement document screens of the 2010 forms: one
// period of the company computed from the ledger through the official-book
// definitions (statements/data/CalculoEstado.h) or read from its saved
// document of file 410, typed over, saved, deleted and printed. A member
// screen is its member table (lines, totals, document, definition kind)
// and its own buttons; everything here is shared.

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "controls/Formulario.h"
#include "statements/data/CalculoEstado.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
struct TPeriodosLeidos;
struct TSeleccionIngresosGastos;

// Function 2 of a statement's bar as a stored document leaves it: "Borrar
// documento" with its picture while the document exists, blank and
// disabled otherwise.
void MostrarBorrarDocumento(TBarra* Barra, bool Existe);
// Asks Pregunta and deletes the stored document Documento of the period;
// false when declined or when the delete fails (its message shown).
bool BorrarDocumentoConfirmado(const QString& Pregunta, const QString& Periodo, int Documento);
// The mode without ledger of the running program and installation kind, by
// the screen's set.
bool ModoSinContabilidadPrograma(TSinContabilidad Modo);

class TFEstadoDocumento : public TFormulario {
  Q_OBJECT

 public:
  TFEstadoDocumento(const TMiembroEstado& Miembro, QWidget* Propietario);
  ~TFEstadoDocumento() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Fechalistado = nullptr;
  TEntrada* SoloActual = nullptr;
  TEntrada* AnteriorCompleto = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  TEntrada* Doble = nullptr;
  // The two tabs of the balance sheets; none on a one-panel statement.
  QTabWidget* Cuaderno = nullptr;
  QList<QLabel*> EtiquetasActual;
  QList<QLabel*> EtiquetasAnterior;
  // The notes headings, shown with the notes (the page-image screens).
  QList<QLabel*> EtiquetasNotas;

  // The field of a line and column (CA17AC); null when there is none.
  TEntrada* Campo(const QString& Nombre) const;
  double Importe(const QString& Nombre) const;
  void setImporte(const QString& Nombre, double Valor);

  // The screen's state.
  int Documento = 0;
  bool PrimerPaso = false;
  bool NoPasar = false;
  bool ModificadaAnterior = false;
  bool EjercicioCerrado = false;
  bool ExisteAnterior = false;
  int FechaInicial = 0;
  int AnoActual = 0;
  int AnoAnterior = 0;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  QString EjercicioAnterior;
  QString BDAnterior;
  int Formato = 0;
  // The return that opened the screen (0 none) and its period.
  int AnoSOCPaso = 0;
  QString AnoSOCActual;

  virtual void CargarPeriodo();
  void Recalcular(bool SoloDefiniciones = false, const QString& TextoProgreso = QString());
  // Members with a calculation of their own replace it.
  virtual void CalcularDesdeContabilidad();
  void CalcularTotales();
  virtual void Barra1Funcion(int Funcion);
  bool ComprobarBalance();
  bool ExisteDocumento() const;
  bool GrabarDocumento();
  void LeerDocumento();
  virtual void ListarModelo();
  void ActualizarImpuestoGrabado();
  void ActualizarImpuestoBorrado();
  // On a screen no return opened, the warning that the exercise's
  // corporate-tax return is saved (members that give it).
  void AvisarImpuestoGrabado();
  bool SinContabilidad() const;

  const TMiembroEstado& Miembro() const { return miembro_; }

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;
  // Each amount and note field, in the member's order.
  QList<TEntrada*> CamposImporte() const;
  QList<TEntrada*> CamposNota() const;
  // The fields of the lines on the pages, built by the member table: two
  // tabs (assets, equity and liabilities), or one panel.
  void CrearLineas();
  void CrearLineasUnaPagina();
  // The member's own tabs and blocks, each block one column of lines.
  void CrearLineasBloques();
  // A group's headings at x: the two years over the amounts (AnoActual
  // and AnoAnterior Indice) and "Notas" (Notas Indice).
  void CrearCabeceraGrupo(QWidget* Padre, int Indice, int x);
  // A line's boxes at x, y: the current and previous amounts (AC, AN),
  // which recompute the totals on leaving them, and with Nota its notes
  // field (NO) of LongitudNota characters.
  void CrearCamposLinea(const TLineaMiembro& Linea, QWidget* Padre, int x, int y, bool Nota, int LongitudNota);
  // A field laid out by the member screen itself (the page-image screens):
  // an amount recomputes the totals on leaving it.
  void RegistrarCampo(TEntrada* Campo);
  // Every amount 0 and every note empty.
  void Limpiar();
  // Functions 1, 2 and 5 to 7 of a screen that does not show the stored
  // document of an exercise without its closing entry (SinMostrar): 1
  // stores; 2 deletes after Pregunta and empties the screen; 5 to 7 store
  // first, except over a document not shown (it would be replaced by what
  // is typed here without a question), then print. Despues runs after 1
  // and 2. False for any other function.
  bool FuncionDocumentoSinMostrar(int Funcion, bool& SinMostrar, const QString& Pregunta,
                                  const std::function<void()>& Despues = {});
  // The previous exercise EjercicioAnterior read, the current period kept:
  // its first date, its year on the previous year's labels and its last
  // date cut to the current one's FechaFinalActual (whole with
  // AnteriorCompleto marked). False, the dates 0, when it cannot be read.
  bool LeerEjercicioAnterior(int FechaFinalActual);
  // The stored document of exercise Ejercicio (boxes of Familia) as the
  // previous year: its current amounts, totals included, into the AN
  // boxes (its own previous-year rows reach no box), then its notes on
  // request (declined, the amounts stay).
  void PonerDocumentoAnterior(const QString& Ejercicio, TFamiliaCasillas Familia);
  // The start of loading the typed period: the whole-previous-year mark
  // emptied, every series with ActividadCero, the period read under the
  // progress window and its dates on the screen; then Resto with it while
  // the window stays open. Nothing more for a blank code or no such period.
  void CargarPeriodoCon(bool ActividadCero, const std::function<void(const TPeriodosLeidos&)>& Resto);
  // Period Codigo made current again for a new sum: its year, the previous
  // year's labels emptied and, with a previous period and "only the
  // current" unmarked, that period as EjercicioAnterior (ExisteAnterior;
  // cleared otherwise). False when there is no such period.
  bool LeerPeriodoYAnterior(const QString& Codigo);
  // The whole-previous-year mark emptied without raising its own change.
  void VaciarAnteriorCompleto();
  // The income-and-expense run of period Codigo over the screen's dates,
  // entries and activity (none while the activity is hidden).
  TSeleccionIngresosGastos SeleccionIngresosGastos(const QString& Codigo) const;
  // The previous document's notes offered for this exercise.
  void TraspasarNotasAnterior();

 private:
  void Activar();
  QMap<QString, double> Importes() const;
  TSeleccionEstado Seleccion() const;
  // Whether the statement is computed from the ledger.
  bool Calculado() const;
  const TMiembroEstado& miembro_;
  QMap<QString, TEntrada*> campos_;
  QList<TEntrada*> importes_;
  QList<TEntrada*> notas_;
};
