#pragma once
// Screen 13, "Resultado de Explotación": the analytic result of a date
// range, the debit, credit and balance of the accounts (cut to a number of
// digits) within each analytic group and subgroup, from the analytic lines
// of the journal spread by their distribution tables
// (accounting/ResultadoAnalitico.h). Functions 1 to 5 send it to the
// screen, a printer, a PDF, a spreadsheet or by e-mail.

#include <QString>

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
struct TSeleccionResultado;

class TF13 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF13(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Digitos = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* SoloGI = nullptr;
  QGroupBox* GrupoAcotacion = nullptr;
  TEntradaConsulta* Tabla = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TInforme* Informe1 = nullptr;

  int FicheroSubcuentas = 415;

  void PeriodoSalidaconCambio();
  void CambiarPeriodoResultado();
  // False (the message shown) when no period is given.
  bool ComprobarPeriodoResultado();
  void Barra1Funcion(int Funcion);
  TSeleccionResultado Seleccion() const;

 protected:
  void PrimeraVez() override;
};
