#pragma once
// The screens of the year-end entries (27 opening, 28 closing, 29 profit
// and loss, 77 stock regularisation) on one cycle: the period chosen, its
// stored lines shown or a proposal calculated on request, the working
// lines edited, the entry posted with the period record's save (F1) and
// deleted with function 2. Each screen gives its descriptor
// (accounting/CierreEjercicio.h) and its calculation; the posting, the
// stored rows and the period columns are the closing engine's, one unit
// inside the bar's save.

#include <QString>

#include "accounting/CierreEjercicio.h"
#include "ledger/closing/PantallaLineasAsiento.h"

class TPantallaCierre : public TPantallaLineasAsiento {
  Q_OBJECT

 public:
  TPantallaCierre(TAsientoFinal Tipo, QWidget* Propietario);
  ~TPantallaCierre() override;

  const TDescriptorCierre& Descriptor;

  TEntrada* SerieB = nullptr;      // none for the stock
  TEntrada* DocumentoB = nullptr;  // none for the stock
  TEntrada* Doble = nullptr;       // none for the stock

  void PeriodoSalidaconCambio();
  void DobleSalidaconCambio();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1Funcion(int Funcion);
  void BotonAsientoClick();
  // The proposal of the screen's entry, shown as the working lines.
  virtual void CalcularAsiento() = 0;
  void LeerAsiento();
  void ActualizarTotales();

  // The ledger chosen: true for the D ledger.
  bool LibroDoble() const;
  QString CodigoPeriodo() const;
  // The working lines, in account order.
  TAsientoCierre Lineas() const;
  // The lines shown as the working lines, with their totals.
  void MostrarAsiento(const TAsientoCierre& Asiento);
  TDatosCierre DatosCierre() const;

 protected:
  void showEvent(QShowEvent* Evento) override;
  void TotalizarLineas() override { ActualizarTotales(); }
  void PrimeraVez() override;
  void VaciarLineas();
  // After the generated message and before the screen closes.
  virtual void TrasGenerar();

  // What the last save posted (shown after the commit): the bar has
  // cleared the screen by then.
  QString PeriodoGrabado;
  bool DobleGrabado = false;
  QString SerieGenerada;
  int DocumentoGenerado = 0;
  bool Borrado = false;
  bool Grabado = false;

 private:
  void FormActivate();
  void Cerrar();
};
