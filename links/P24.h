#pragma once
// Screen 24, "Contabilización de Facturas y Remesas": the invoicing
// program's issued invoices and collection remittances posted in the
// ledger (accounting/ContabilizacionFacturacion.h). The invoicing database
// is attached while the screen is open; when the link fails the screen
// says so and closes. The documents a run leaves pending are listed at its
// end.

#include <memory>

#include "controls/Formulario.h"

class QEvent;
class QGroupBox;
class QLabel;
class TBarra;
class TEmpresaAdjunta;
class TEntrada;
class TEntradaConsulta;

class TF24 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF24(QWidget* Propietario = nullptr);
  ~TF24() override;

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntrada* Facturas = nullptr;
  TEntradaConsulta* SerieFacturas = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Remesas = nullptr;
  QGroupBox* GrupoEnlace = nullptr;
  QLabel* LabelBD = nullptr;
  QLabel* LabelUnidad = nullptr;

  bool PrimerPaso = false;
  bool PriEntrada = false;
  // The invoicing database could not be attached.
  bool NoEnlace = false;
  bool Enlazada() const;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void RemesasChange();

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void Contabilizar();
  std::unique_ptr<TEmpresaAdjunta> Facturacion;
};
