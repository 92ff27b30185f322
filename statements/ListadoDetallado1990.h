#pragma once
// The frame of the detailed listings of the 1990 chart (screens 106 and
// 113): a date range of the ledger, or of one analytic group or subgroup,
// computed through a listing member (statements/data/ListadoDetallado1990.h)
// into the member's working file, then listed in two columns by the hidden
// listing component to the screen, the printer, a PDF, a spreadsheet or
// mail (functions 1 to 5). Nothing is stored. A screen is its member.

#include <QString>

#include "statements/Cabecera1990.h"

class QGroupBox;
class TEntrada;
class TEntradaConsulta;
class TInforme;
struct TMiembroListado1990;
struct TSeleccionListado1990;

class TFListadoDetallado1990 : public TFormularioEstado1990 {
  Q_OBJECT

 public:
  TFListadoDetallado1990(const TMiembroListado1990& Miembro, QWidget* Propietario);
  ~TFListadoDetallado1990() override;

  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Nivel = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* Doble = nullptr;
  QGroupBox* GrupoOpciones = nullptr;
  TEntrada* SinImportes = nullptr;
  QGroupBox* GrupoAnalitico = nullptr;
  TEntradaConsulta* GrupoAnalitica = nullptr;
  TEntradaConsulta* SubgrupoAnalitica = nullptr;
  TInforme* Informe1 = nullptr;

  // The start of the period loaded last (not the typed start date).
  int InicioPeriodo = 0;
  bool PrimerPaso = false;

  const TMiembroListado1990& Miembro() const { return miembro_; }
  TSeleccionListado1990 Seleccion() const;

  void PeriodoSalidaconCambio();
  // Functions 1 to 5 list to the output of that number; others do nothing.
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  const TMiembroListado1990& miembro_;
};
