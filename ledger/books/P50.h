#pragma once
// Screen 50, "Saldos Mensuales": for each code of a level of the chart,
// the movements of a period month by month (running balances or each
// month's net movement) or the period's net movement beside up to four
// earlier periods, gathered into the workstation's working file 41 and
// listed from it.

#include <QList>
#include <QString>

#include "accounting/SaldosMensuales.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF50 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF50(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoDatos = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Nivel = nullptr;
  TEntrada* Tipo = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;
  QGroupBox* GrupoConfiguracion = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* Doble = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  // The dates of the chosen period, the slots in use (NAnos of them) and
  // how another company's database of a slot is opened (tests may put a
  // recording one).
  int FechaInicial = 0;
  int FechaFinal = 0;
  int NAnos = 0;
  QList<TPeriodoSaldos> Periodos;
  TAbrirBaseSlot AbrirBaseSlot;

  void Barra1Funcion(int Funcion);
  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void LeerPeriodosSaldos();

 protected:
  void PrimeraVez() override;
  // Later activations make the period current again and follow its
  // currency.
  bool event(QEvent* Evento) override;

 private:
  void SubcuentaAntesdeLeer(TEntradaConsulta* Campo);
};
