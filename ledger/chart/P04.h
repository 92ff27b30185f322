#pragma once
// Screen 4, "Subcuentas": the subaccounts of the 1990 chart (file 5).
// Typing an account's three digits proposes its next free subaccount; the
// group, subgroup and account above the code are shown with their names
// (from files 1, 2 and 3 or the official chart) and the missing ones are
// created when the subaccount is saved. For one period at a time the
// "Movimientos" page shows the subaccount's journal lines with a running
// balance and the "Saldos" page its balances month by month; a line chosen
// opens its entry in the screen that made it.

#include <QString>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "recordbar/Barra.h"

class QLabel;
class QTabWidget;

class TF04 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF04(QWidget* Parent = nullptr);
  ~TF04() override;

  // Pages of Cuaderno, in order.
  enum { kRelacion, kSaldos, kMovimientos };

  QTabWidget* Cuaderno = nullptr;
  QWidget* PaginaRelacion = nullptr;
  QWidget* PaginaSaldos = nullptr;
  QWidget* PaginaMovimientos = nullptr;

  TBarra* Barra1 = nullptr;
  // The hidden detail bars of the balances (file 88) and movements (file
  // 87) pages.
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;

  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Tercero = nullptr;
  TEntrada* Grupo = nullptr;
  TEntrada* Subgrupo = nullptr;
  TEntrada* Cuenta = nullptr;
  TEntrada* CuentaAuxiliar = nullptr;
  TEntrada* NombreGrupo = nullptr;
  TEntrada* NombreSubgrupo = nullptr;
  TEntrada* NombreCuenta = nullptr;
  TEntrada* NombreCuentaAuxiliar = nullptr;
  TTabla* TablaSubcuentas = nullptr;

  QLabel* EtiquetaSaldos = nullptr;
  QLabel* EtiquetaApuntes = nullptr;
  TTabla* TablaSaldos = nullptr;
  TTabla* TablaApuntes = nullptr;
  // The keys and hidden fields of the balance and movement rows.
  TEntrada* SubcuentaSaldos = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* SubcuentaApuntes = nullptr;
  TEntrada* LineaApuntes = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Introduccion = nullptr;
  TEntrada* TipoAsiento = nullptr;

  // State of the screen.
  bool NuevaCuenta = false;
  int TipoCuenta = 0;
  QString Ejercicio;

  // The question asked after saving a new subaccount of kind Tipo and the
  // screen a Yes opens (0 and an empty text for a kind without one).
  static QString PreguntaTipo(int Tipo);
  static int PantallaTipo(int Tipo);
  // The condition on the journal lines (file 7) that makes deleting a
  // subaccount ask: any line of any period on it, the code bound.
  static TCadenaFiltro FiltroLineasSubcuenta(const QString& Codigo);

 protected:
  void PrimeraVez() override;

 private:
  void PonerEtiquetas();
  void CodigoExit();
  void Barra1AntesdeLeer();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1Funcion(int Funcion);
  void NIFSalidaconCambio();
  void Barra3DespuesdeLeer();
  void SubcuentaVecina(bool Siguiente);
  void CambioEjercicio();
};
