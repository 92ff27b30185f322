#pragma once
// Screen 186, "Listado de planes de cuentas personalizados": a custom book
// (file 452 with its lines in file 74) summed over the period up to a date
// and over the same date of the previous period
// (accounting/LibroPersonalizado.h), written into a copy of the book's
// document template, which is shown, printed or turned into a PDF file.

#include <QString>

#include "controls/Formulario.h"

class QEvent;
class TBarra;
class TEntrada;
class TEntradaConsulta;

class TF186 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF186(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntradaConsulta* Fichero = nullptr;

  bool PrimerPaso = false;
  bool ExisteAnterior = false;
  int FechaInicial = 0;
  int AnoActual = 0;
  int AnoAnterior = 0;
  QString EjercicioAnterior;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  // The filled copy of the last run.
  QString Documento;

  void FormActivate();
  void PeriodoSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void MonedaDelPeriodo();
};
