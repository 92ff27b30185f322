#pragma once
// Screen 174, "Cierre grupos 8 y 9": for one accounting period, the
// regularisation entry of groups 8 and 9 (accounting/Regularizacion89.h),
// calculated or loaded from file 123, its lines reviewed and edited in a
// working table, posted with F1 (the period record's save) and deleted with
// function 2.

#include "ledger/closing/PantallaLineasAsiento.h"

struct TRegularizacion89;

class TF174 : public TPantallaLineasAsiento {
  Q_OBJECT

 public:
  explicit TF174(QWidget* Propietario = nullptr);
  ~TF174() override;

  void PeriodoSalidaconCambio();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1Funcion(int Funcion);
  void CalcularRegularizacion89();
  void LeerAsientoRegularizacion89();
  // The totals summed from the lines table, and their difference.
  void CalcularDescuadre();

 protected:
  void showEvent(QShowEvent* Evento) override;
  void TotalizarLineas() override { CalcularDescuadre(); }
  void PrimeraVez() override;

 private:
  void FormActivate();
  void MostrarAsiento(const TRegularizacion89& Asiento);
  TRegularizacion89 Lineas() const;
  void VaciarLineas();
  void Cerrar();
};
