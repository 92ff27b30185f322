#pragma once
// Screen 190, "Borrado enlace con facturación": the invoicing program's
// posted invoices or remittances found by a filter, listed with every row
// ticked; picking a row turns its tick over and function 6 inverts them
// all; function 1 clears the links of the ticked ones after a
// confirmation (accounting/BorradoEnlaceFacturacion.h). The invoicing
// database is attached while the screen is open; when the link fails the
// screen says so and closes.

#include <memory>

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class TBarra;
class TClientDataSet;
class TEmpresaAdjunta;
class TEntrada;
class TEntradaConsulta;
class TTabla;

class TF190 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF190(QWidget* Propietario = nullptr);
  ~TF190() override;

  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Incluir = nullptr;
  TEntrada* TipoDocumento = nullptr;
  TEntrada* TipoBorrado = nullptr;
  TEntrada* Ano = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* FechaIni = nullptr;
  TEntrada* FechaFin = nullptr;
  TEntrada* CodigoIni = nullptr;
  TEntrada* CodigoFin = nullptr;
  QGroupBox* GrupoEnlace = nullptr;
  QLabel* LabelBD = nullptr;
  QLabel* LabelUnidad = nullptr;

  TClientDataSet* FicBarra = nullptr;
  int NFicBarra = 0;
  bool PrimerPaso = false;
  bool NoEnlace = false;
  int TipoAnt = 0;
  bool Enlazada() const;

  bool HayDocumentos() const;
  void CargarFacturas();
  void CargarRemesas();
  void BorrarEnlaces();
  void Barra1Funcion(int Funcion);
  void Barra1DespuesdeLeer();
  void TipoDocumentoSalidaconCambio();

 protected:
  void PrimeraVez() override;

 private:
  void Cargar(int Tipo);
  void Vaciar();
  void Invertir();
  void Inicializar();
  std::unique_ptr<TEmpresaAdjunta> Facturacion;
};
