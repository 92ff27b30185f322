#pragma once
// Screen 154, "Traspaso del plan de cuentas": every 1990 subaccount with
// the 2008 code it is to take, on three pages (assigned, recommended and
// unassigned subaccounts), each an in-memory table under its own record
// bar; the bar below the pages stores the assignment and creates the 2008
// chart (function 1), deletes the stored assignment (5) or lists it (10).

#include <QString>

#include "controls/Formulario.h"
#include "accounting/TraspasoPlan.h"

class QTabWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TInforme;
class TTabla;

class TF154 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF154(QWidget* Parent = nullptr);
  ~TF154() override;

  enum { kAsignadas, kRecomendadas, kNoAsignadas };

  QTabWidget* Cuaderno = nullptr;
  // One bar, table, grid and three fields per page, in page order.
  TBarra* Barra[3] = {};
  TClientDataSet* Fichero[3] = {};
  TTabla* Tabla[3] = {};
  TEntrada* Subcuenta[3] = {};
  TEntrada* NuevaSubcuenta[3] = {};
  TEntrada* NoCrear[3] = {};
  TBarra* Barra4 = nullptr;
  TInforme* Informe1 = nullptr;

  TClientDataSet*& FicheroAsignadas = Fichero[kAsignadas];
  TClientDataSet*& FicheroRecomendadas = Fichero[kRecomendadas];
  TClientDataSet*& FicheroNoAsignadas = Fichero[kNoAsignadas];

  // The first pass has completed: the three tables hold the proposal.
  bool PropuestaLeida = false;
  QString Ejercicio2008;
  int ExisteTipo = 0;

  // The rows of the three tables as the creation takes them.
  TPropuestaTraspaso Propuesta() const;

 protected:
  bool event(QEvent* Evento) override;
  void PrimeraVez() override;

 private:
  void CrearPagina(int Pagina, const QString& Titulo);
  void FormActivate();
  void PrimeraActivacion();
  void LlenarTabla(int Pagina, const QList<TFilaTraspaso>& Filas);
  void DespuesdeLeer(int Pagina);
  void CambioNoCrear(int Pagina);
  void SalidaNuevaSubcuenta(int Pagina);
  void Barra4Funcion(int Funcion);
  void CrearNuevoPlanCuentas();
  void EliminarAsignacion();
  void ListarAsignacion();

  int Asignados[3] = {};
  bool FVentanaActiva = false;
};
