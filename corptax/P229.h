#pragma once
// Screen 229, "Resumen correcciones resultado contable": the summary of the
// corrections to the accounting result a period's return declares (file
// 149): the permanent corrections and the temporary ones born in the year
// or in earlier years, each with the year's increases and decreases and the
// balances pending at year end, with the totals added up. An annex of the
// return that never warns and shows the saved record again.

#include <memory>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class TBarra;
class TCicloAnexo;
class TEntrada;
class TEntradaConsulta;

// Column CAS + n of control Casilla + Control (the second temporary group
// puts its total after its rows).
int ColumnaCasilla229(int Control);
// The totals of file 149 from its amounts (Cas[1..54]), each sum rounded:
// the two temporary groups, then the grand totals.
void CalcularTotales229(TArreglo<double, 1, 54>& Cas);

class TF229 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF229(QWidget* Propietario = nullptr);
  ~TF229() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TArreglo<TEntrada*, 1, 54> Casilla{};

  void CalculoCasillas();
  // The control that holds column CAS + Columna.
  TEntrada* Columna(int Columna) const;

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  std::unique_ptr<TCicloAnexo> ciclo_;
};
