#pragma once
// Screen 239, "Ajustes extracontables definitivos": the definitive
// off-book adjustments of a period (file 143), for each of the 78 kinds
// the increase (AUM) and the decrease (DIS) of the accounting result the
// return carries into the taxable base, on two pages; the period's year
// decides the lines shown. An annex of the return.

#include <QString>
#include <memory>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QTabWidget;
class QWidget;
class TBarra;
class TCicloAnexo;
class TEntrada;
class TEntradaConsulta;

// Whether line Linea (1 to 78) has the increase (Aumento) or the decrease
// column, and whether a period starting in Ano shows it.
bool TieneAjuste239(int Linea, bool Aumento);
bool AjusteVisible239(int Linea, bool Aumento, int Ano);
// The caption of a line in a period of Ano.
QString TituloAjuste239(int Linea, int Ano);

class TF239 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF239(QWidget* Propietario = nullptr);
  ~TF239() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QWidget* Pagina1 = nullptr;
  QWidget* Pagina2 = nullptr;
  // Aumentos[n] / Disminuciones[n]: null where the line has no such column
  // (Aumentos[28] is the field named Aumento28).
  TArreglo<TEntrada*, 1, 78> Aumentos{};
  TArreglo<TEntrada*, 1, 78> Disminuciones{};

  void PeriodoSalidaconCambio();
  void Disminuciones39Exit();
  // The line's first field (the one that carries its caption).
  TEntrada* Primero(int Linea) const;

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void Colocar5657(bool Arriba);
  std::unique_ptr<TCicloAnexo> ciclo_;
};
