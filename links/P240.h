#pragma once
// Screen 240, "Traspaso SOC": one company's corporate-tax data of 2010 to
// 2013 copied from the corporate-tax program's database into the current
// company, each year into the accounting period typed beside it
// (accounting/TraspasoSociedades.h). The corporate-tax database is attached
// while the screen is open; when the link fails the screen says so, opens
// the link dialog on its first activation and closes.

#include <array>
#include <memory>

#include "controls/Formulario.h"

class QLabel;
class QPushButton;
class TBarra;
class TEmpresaAdjunta;
class TEntrada;
class TEntradaConsulta;
class TPanelBarra;
class TPanelVZK;

class TF240 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF240(QWidget* Propietario = nullptr);
  ~TF240() override;

  TBarra* Barra1 = nullptr;
  TPanelBarra* PanelBarra1 = nullptr;
  TPanelVZK* PanelVZK2 = nullptr;
  QLabel* LabelBD = nullptr;
  QLabel* LabelUnidad = nullptr;
  QPushButton* BotonSociedades = nullptr;
  TPanelVZK* PanelVZK1 = nullptr;
  TEntradaConsulta* Empresa = nullptr;
  QLabel* TituloPeriodos = nullptr;
  TEntrada* Ano2010 = nullptr;
  TEntrada* Ano2011 = nullptr;
  TEntrada* Ano2012 = nullptr;
  TEntrada* Ano2013 = nullptr;
  TEntradaConsulta* PeriodoContable2010 = nullptr;
  TEntradaConsulta* PeriodoContable2011 = nullptr;
  TEntradaConsulta* PeriodoContable2012 = nullptr;
  TEntradaConsulta* PeriodoContable2013 = nullptr;

  // Set by the link dialog once its settings are saved: the screen then
  // closes when the dialog returns.
  bool CerrarFicha = false;
  bool PrimerPaso = false;
  // The corporate-tax database could not be located on creation.
  bool NoEnlace = false;
  bool Enlazada() const;

  void FormActivate();
  void BotonSociedadesClick();
  void EmpresaSalidaconCambio();
  void PanelBarra1Chequear(bool& NoSeguir);
  void PanelBarra1BotonPulsado();

 protected:
  void PrimeraVez() override;

 private:
  std::array<TEntrada*, 4> Anos() const { return {Ano2010, Ano2011, Ano2012, Ano2013}; }
  std::array<TEntradaConsulta*, 4> Periodos() const {
    return {PeriodoContable2010, PeriodoContable2011, PeriodoContable2012, PeriodoContable2013};
  }
  void MostrarEnlace();
  void Enlazar();
  std::unique_ptr<TEmpresaAdjunta> Sociedades;
};
