#pragma once
// The record cycle every annex screen of the corporate-tax return shares:
// the period it starts on (the previous year's from the menu, the return's
// while a return handed its year over), what is kept before a save or a
// delete, and what follows it once committed: from the menu a warning when
// the period's return is stored, from a return that return recalculated
// (when it is still open), marked changed, and the annex closed.

#include <QString>
#include <functional>

class TBarra;
class TEntradaConsulta;
class TFormulario;

class TCicloAnexo {
 public:
  struct TVariante {
    bool Lineas = false;            // a line annex (lines per period)
    bool AvisaDesdeMenu = true;     // warns after a save or delete from the menu
    bool ReleeDesdeMenu = true;     // shows the saved record again from the menu
    bool AvisaAlCerrar = false;     // a line annex that warns as it closes from the menu
  };

  // ManejadorPeriodo: the screen's period handler run after the period's
  // record is read on activation (empty when the screen runs none).
  TCicloAnexo(TFormulario* Formulario, TBarra* Barra, TEntradaConsulta* Periodo, TVariante Variante,
              std::function<void()> ManejadorPeriodo = {});

  // The bar's save and delete events and the window's close event run
  // through the cycle.
  void ConectarBarra();
  void ConectarCierre();

  // FormActivate: on the first activation the menu's period; on every one
  // while a return's year is pending, that return's period.
  void Activar();
  void AntesdeGrabar();
  void DespuesdeGrabar();
  void AntesdeBorrar();
  void DespuesdeBorrar();
  // FormClose, once the window really closes.
  void Cerrada();

  bool PrimerPaso = false;
  bool ModificadaAnterior = false;
  QString EjercicioAnterior;
  // The return's year and period handed over (the program clears its own
  // hand-over fields once the screen is open); 0 when none did.
  int AnoSOCPaso = 0;
  QString AnoSOCActual;

 private:
  void LeerPeriodo(const QString& Codigo);
  void Despues(bool Cambio);

  TFormulario* formulario_;
  TBarra* barra_;
  TEntradaConsulta* periodo_;
  TVariante variante_;
  std::function<void()> manejadorPeriodo_;
};

// The warning of an annex changed from the menu while its period's return
// is stored.
void AvisarImpuestoGrabado(const QString& Periodo);
