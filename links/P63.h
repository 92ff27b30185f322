#pragma once
// Screen 63, "Contabilización de Nómina": one payroll run of the payroll
// program (a month's payroll, an extra pay or an arrears settlement) of a
// year, its amounts computed from the payroll results when the run has no
// record yet (accounting/ImportesNomina.h), posted as one journal entry on
// saving (accounting/AsientoNomina.h) and its entry deleted with the run.
// The payroll database is attached while the screen is open; when the link
// fails the screen says so and closes.

#include <QList>
#include <QString>
#include <memory>

#include "controls/Formulario.h"

class QEvent;
class QGroupBox;
class QLabel;
class TBarra;
class TBotonGrafico;
class TEmpresaAdjunta;
class TEntrada;
class TEntradaConsulta;
struct TImportesNomina;

class TF63 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF63(QWidget* Propietario = nullptr);
  ~TF63() override;

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoEnlace = nullptr;
  QLabel* LabelBD = nullptr;
  QLabel* LabelUnidad = nullptr;
  QGroupBox* GrupoContabilizacion = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TBotonGrafico* BotonGrafico1 = nullptr;
  QGroupBox* GrupoSeleccion = nullptr;
  TEntrada* TipoPago = nullptr;
  TEntrada* Ano = nullptr;
  TEntradaConsulta* MesNomina = nullptr;
  TEntrada* Paga = nullptr;
  TEntrada* NombrePaga = nullptr;
  TEntrada* Atrasos = nullptr;
  TEntrada* NombreAtrasos = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Mes = nullptr;
  QGroupBox* GrupoAsiento = nullptr;
  TEntrada* SueldosySalarios = nullptr;
  TEntrada* Exento = nullptr;
  TEntrada* Indemnizacion = nullptr;
  TEntrada* SSocialTrabajador = nullptr;
  TEntrada* IRPF = nullptr;
  TEntrada* CampoAnticipos = nullptr;
  TEntrada* CampoCuotaSindical = nullptr;
  TEntrada* OtrasDeducciones = nullptr;
  TEntrada* Remuneraciones = nullptr;
  TEntrada* PeriodificacionPagas = nullptr;
  TEntrada* ProrratasDebe = nullptr;
  TEntrada* ProrratasHaber = nullptr;
  TEntrada* SSocialEmpresaDebe = nullptr;
  TEntrada* SSocialEmpresaHaber = nullptr;
  TEntrada* TotalDebe = nullptr;
  TEntrada* TotalHaber = nullptr;

  bool PrimerPaso = false;
  bool NoEnlace = false;
  QList<int> Empresas;  // the company condition's companies
  int CuotaSindical = 0;
  int Anticipos = 0;
  QString NombredelMes;
  bool Enlazada() const;

  void FormActivate();
  void TipoPagoSalidaconCambio();
  void MesNominaSalidaconCambio();
  void PagaSalidaconCambio();
  void AtrasosSalidaconCambio();
  void FechaSalidaconCambio();
  void BotonGrafico1Click();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1AntesdeEscribir();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1AntesdeEliminar();
  void Barra1DespuesdeGrabar();
  void Barra1OtrosProcesos();
  void CalcularAsiento();
  void TotalizarAsiento();

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void LeerRun();
  void Reiniciar();
  void PonerImportes(const TImportesNomina& Importes);
  TImportesNomina Importes() const;
  std::unique_ptr<TEmpresaAdjunta> Nominas;
  // The key file 11 held for the run before this save.
  QString ejercicioGuardado;
  QString serieGuardada;
  int documentoGuardado = 0;
  bool nuevo = false;
};
