#pragma once
// The company selection window: the companies of the running program in
// the company registry (file 921), held in an in-memory dataset that a
// hidden record bar in its look-up mode shows in the grid, with an active /
// inactive / all filter, a type-ahead search on the sort column and the
// arrows moving the sort column. Enter hands the chosen code back in
// BDLeida; Escape leaves it empty.
#include <QString>

#include "common/BusquedaTecleada.h"
#include "controls/Formulario.h"

class QLabel;
class QRadioButton;
class QTimer;
class TAplicacion;
class TBarra;
class TBotonGrafico;
class TClientDataSet;
class TEntrada;
class TFormularioBD;
class TTabla;
class TTablero;

class TVentanaBD : public TFormulario {
  Q_OBJECT

 public:
  // Reloj gives the type-ahead its time (the system clock by default).
  explicit TVentanaBD(TFormularioBD& Formulario, TBusquedaTecleada::TReloj Reloj = {});
  ~TVentanaBD() override;

  TBarra* Barra1 = nullptr;
  TTabla* TablaBD = nullptr;
  TEntrada* Codigo = nullptr;
  TTablero* TableroLateral = nullptr;
  QLabel* BarraActivas = nullptr;
  QLabel* BarraNoActivas = nullptr;
  QLabel* BarraActivasNoActivas = nullptr;
  TBotonGrafico* BotonActivas = nullptr;
  TBotonGrafico* BotonNoActivas = nullptr;
  TBotonGrafico* BotonActivasNoAcvtivas = nullptr;
  QRadioButton* Activas = nullptr;
  QRadioButton* NoActivas = nullptr;
  QRadioButton* ActivasNoActivas = nullptr;
  QTimer* Timer1 = nullptr;

  // The companies listed, and its slot in the application object.
  TClientDataSet* FicheroTemporal = nullptr;
  int NumFicheroTemporal = 0;
  // The type-ahead text.
  const QString& CadenaCaracteres() const { return busqueda.Texto(); }

  // The codes the bar passes on: 31/34 ten rows up or down, 43/44 one row,
  // 41/42 the sort column to the left or right, a typed character the
  // type-ahead.
  void Barra1Funcion(QObject* Sender, int Funcion);
  // The filter of the radio button selected.
  void VisualizarBD();
  // The type-ahead text cleared.
  void Timer1Timer();
  // The dataset released from its slot (once).
  void FormClose(QObject* Sender, TCloseAction& Action);
  // The bar's read of the chosen row: its code into BDLeida, the window
  // closed.
  void ElegirEmpresa(QObject* Sender);

  // The code of the grid's current row; empty with none.
  QString CodigoActual() const;
  // The rows the filter lets through.
  int Filas() const;

 protected:
  void showEvent(QShowEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Mover(int Filas);
  void CambiarOrden(int Sentido);
  void Buscar(QChar Caracter);

  TFormularioBD& formulario;
  TBusquedaTecleada busqueda;
};

class TFormularioBD {
 public:
  explicit TFormularioBD(TAplicacion& Aplicacion) : aplicacion(Aplicacion) {}
  // Builds the window on the registry's companies of the running program
  // and shows it modally; the choice is in BDLeida. The result carries
  // nothing.
  bool Execute();
  QString BDLeida;
  // The type-ahead's clock (tests give their own).
  TBusquedaTecleada::TReloj Reloj;
  // The window while it is shown; null otherwise.
  TVentanaBD* Ventana() const { return ventana; }

 private:
  TAplicacion& aplicacion;
  TVentanaBD* ventana = nullptr;
};
