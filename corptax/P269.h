#pragma once
// Screen 269, "Datos liquidación del impuesto": the amounts that settle a
// period's quota (file 169): withholdings and payments on account, credits
// paid out, the three instalment payments, increases for lost tax benefits
// with their interest and, up to 2008, the retirement plan deduction. A
// new record of a period from 2014 takes its instalments from the
// company's Modelo 202 returns (file 431). An annex of the return.

#include <QString>
#include <memory>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TCicloAnexo;
class TEntrada;
class TEntradaConsulta;

// The instalments of year Ano paid by the Modelo 202 returns (file 431):
// per instalment the ordinary return's amount plus the complementary one's,
// rounded; 0 where neither exists.
TArreglo<double, 1, 3> PagosFraccionados202(int Ano);

class TF269 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF269(QWidget* Propietario = nullptr);
  ~TF269() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Retenciones = nullptr;
  TEntrada* Retenciones3 = nullptr;
  TEntrada* Retenciones4 = nullptr;
  TEntrada* Importe1 = nullptr;
  TEntrada* Importe2 = nullptr;
  TArreglo<TEntrada*, 1, 3> Pago{};
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
  QGroupBox* GrupoPrever = nullptr;
  TEntrada* Plan = nullptr;

  void PeriodoSalidaconCambio();
  void Barra1DespuesdeLeer();

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  std::unique_ptr<TCicloAnexo> ciclo_;
};
