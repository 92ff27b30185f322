#pragma once
// Screen 101, "Importación de fichas de inmovilizado": one fixed-asset card
// of another company of the installation transferred into the open
// company, with the disposal entry posted in the origin and the addition
// entry here (accounting/ImportacionInmovilizado.h). The bar lists the
// origin's cards once an origin is chosen; function 1 transfers the card
// shown.

#include <QString>
#include <memory>

#include "ledger/entries/CabeceraPantalla.h"

class TEmpresaOrigen;

class TF101 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF101(QWidget* Propietario = nullptr);
  ~TF101() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Origen = nullptr;
  TEntradaConsulta* Destino = nullptr;
  TEntradaConsulta* CodigoOrigen = nullptr;
  QGroupBox* GrupoBaja = nullptr;
  TEntradaConsulta* SubcuentaDestino = nullptr;
  TEntradaConsulta* SerieOrigen = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Fecha = nullptr;
  QGroupBox* GrupoAlta = nullptr;
  TEntradaConsulta* SerieDestino = nullptr;
  TEntradaConsulta* SubcuentaOrigen = nullptr;
  QGroupBox* GrupoAmortizacion = nullptr;
  TEntradaConsulta* Amortizacion = nullptr;
  TEntradaConsulta* Dotacion = nullptr;
  TEntradaConsulta* Inmovilizado = nullptr;
  TEntrada* CodigoDestino = nullptr;
  TTabla* Tabla1 = nullptr;

  QString BasedeDatosOrigen;
  QString BasedeDatosDestino;
  int DigitosOrigen = 0;
  QString PeriodoOrigen;

  void OrigenSalidaconCambio();
  void Barra1DespuesdeLeer();
  void CodigoDestinoSalidaconCambio();
  void FechaSalidaconCambio();
  void EjercicioSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  // The period typed holds the date typed; otherwise the message, and the
  // field just left emptied and focused.
  void ComprobarFechaPeriodo(bool DejadaFecha);
  void MostrarBases();
  // The origin attached while the screen shows its cards.
  std::unique_ptr<TEmpresaOrigen> origen;
};
