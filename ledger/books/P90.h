#pragma once
// Screen 90, "Libro de diario resumido": for each month of the chosen
// dates, and for the opening, profit and loss and closing entries apart,
// the debit and the credit of each account at a level of the chart, summed
// into the workstation's working file 48 and listed grouped by month.

#include <QString>

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF90 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF90(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* Fechafinal = nullptr;
  TEntrada* Nivel = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* PaginaListado = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* PaginaPeriodo = nullptr;
  TEntrada* Cabecera = nullptr;
  QGroupBox* PanelOtros = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  TEntrada* Doble = nullptr;
  TInforme* Informe1 = nullptr;

  QString DatoEjercicio;
  int DatoNivel = 3;
  int DatoDoble = 1;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void CambioEjercicio();
  void ColocarPaneles();
  // Sums the lines into file 48 and lists it; false when nothing was
  // listed because of an error (shown).
  bool ListadoDiario(int Funcion);

 protected:
  void PrimeraVez() override;
  // Every activation puts the application's currency back to euros.
  bool event(QEvent* Evento) override;

 private:
  int ficheroGrupos = 411;
  int ficheroSubcuentas = 415;
};
