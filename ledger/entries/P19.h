#pragma once
// Screen 19, "Introducción por Asientos Predefinidos": one journal entry
// made from one template (files 36 and 37). The template's lines are
// copied into the working table 45, where the user fills in the open
// subaccounts and the amounts line by line (the counterpart line takes the
// balance of the lines above it), and F1 generates the entry into the
// journal files through the posting routines.

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"

class TF19 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF19(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Concepto = nullptr;
  TEntrada* Fecha = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Descripcion = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* ConceptoDetalle = nullptr;
  TEntrada* Importe = nullptr;

  // The entry being prepared.
  QString CampoEjercicio;
  QString CampoTipo;
  QString CampoSerie;
  int CampoDocumento = 0;
  int CampoFecha = 0;
  QString CampoConcepto;
  QString CampoDoble;
  int PosicionConcepto = 0;
  int LineaContrapartida = 0;
  int TipoContrapartida = 0;
  int FicheroSubcuentas = 415;
  bool NoCalcularContrapartida = false;

  void FormActivate();
  void EjercicioExit();
  void TipoSalidaconCambio();
  void SerieSalidaconCambio();
  void DobleSalidaconCambio();
  void FechaSalidaconCambio();
  void ConceptoSalidaconCambio();
  void Barra1DespuesdeLeer();
  void SubcuentaAntesdeLeer();
  void SubcuentaSalidaconCambio();
  void ImporteSalidaconCambio();
  void Barra1Funcion(int Funcion);
  // The working table emptied and the header cleared; the period stays.
  void Reiniciar();

 protected:
  bool event(QEvent* Evento) override;
  void PrimeraVez() override;

 private:
  void ValidarPeriodo();
  void MonedaPeriodo();
  void MostrarCabecera();
  void RefrescarLineas();
  // The bar reads line N of the working table.
  void IrALinea(int N);
  void GenerarAsiento();
  // The entry being prepared cleared but for its period.
  void VaciarPlantilla();
};
