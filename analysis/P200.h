#pragma once
// Screen 200 "Análisis contable": the balance sheet and the profit and loss
// of a period and up to four earlier ones summed through the statement
// definitions (analysis/data/CifrasAnalisis.h), their masses, the balance
// picture and the evolution charts ("Patrimonial"), the nine ratios with
// their verdicts ("Financiero") and the economic and financial returns
// ("Económico"). Nothing is written to the company's data.

#include <QList>
#include <QString>

#include "analysis/data/CifrasAnalisis.h"
#include "analysis/data/MasasAnalisis.h"
#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TGrafica;

class TF200 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF200(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Ejercicio2 = nullptr;
  TEntrada* Ejercicio3 = nullptr;
  TEntrada* Ejercicio4 = nullptr;
  TEntrada* Ejercicio5 = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QWidget* HojaPatrimonial = nullptr;
  QWidget* HojaFinanciero = nullptr;
  QWidget* HojaEconomico = nullptr;
  QWidget* TableroPatrimonial = nullptr;
  QWidget* TableroFinanciero = nullptr;
  QWidget* TableroEconomico = nullptr;
  QGroupBox* GrupoPresentacion = nullptr;
  QLabel* LabelCalculo = nullptr;

  QGroupBox* GrupoBalance = nullptr;
  TGrafica* GraficaActivo = nullptr;
  TGrafica* GraficaPasivo = nullptr;
  QLabel* GraficoActivoNoCorriente = nullptr;
  QLabel* GraficoActivoCorriente = nullptr;
  QLabel* GraficoPatrimonioNeto = nullptr;
  QLabel* GraficoPasivoNoCorriente = nullptr;
  QLabel* GraficoPasivoCorriente = nullptr;
  QLabel* CuadroMargendeManiobra = nullptr;
  QLabel* TitFondoManiobra = nullptr;
  QGroupBox* GrupoEvolucionActivo = nullptr;
  QGroupBox* GrupoEvolucionPasivo = nullptr;
  TGrafica* GraficaInmovilizado = nullptr;
  TGrafica* GraficaExistencias = nullptr;
  TGrafica* GraficaTesoreria = nullptr;
  TGrafica* GraficaPatrimonioNeto = nullptr;
  TGrafica* GraficaDeudas = nullptr;

  // Index 0 for ratio 1: the name (its Tag selects the help), the formula,
  // the value and the verdict captions.
  QList<QLabel*> NombresRatios;
  QList<QLabel*> TXTRatio;
  QList<QLabel*> TxtRatioCantidad;
  QList<QLabel*> TXTResultadoRatio;

  QLabel* EtiimporteRE = nullptr;
  QLabel* EtiRE = nullptr;
  QLabel* EtiAnalisisRE = nullptr;
  TGrafica* GraficaRentabilidadEconomica = nullptr;
  QLabel* EtiImporteRF = nullptr;
  QLabel* EtiRF = nullptr;
  QLabel* EtiAnalisisRF = nullptr;
  TGrafica* GraficaRentabilidadFinanciera = nullptr;

  // The run's state: the dates of the chosen period and its year, the
  // period codes (slot 1 the chosen one), the figures and masses by slot,
  // the chosen period's own masses and the ratios.
  int FechaInicial = 0;
  int FechaFinal = 0;
  int AnoActual = 0;
  QList<TPeriodoAnalisis> Periodos;
  QList<TCifrasPeriodo> Cifras;
  QList<TMasasAnalisis> Masas;
  TMasasEjercicio MasasEjercicio;
  QList<TRatioAnalisis> Ratios;
  TCuadroBalance Cuadro;
  int NAnos() const { return static_cast<int>(Periodos.size()); }
  QString CodEjercicio(int Ano) const { return Periodos.value(Ano - 1).Codigo; }

  void PeriodoSalidaconCambio();
  void Barra1Funcion(int Funcion);
  // The click on a ratio's name: the help of its Tag.
  void CargarAyuda(QObject* Sender);
  // The report's pages filled from the screen (the chart pictures written
  // first); false when the report cannot be opened.
  bool LlenarInformeAnalisis();
  // 1 the preview, 2 the PDF in the viewer, 3 by e-mail.
  void ImprimirAnalisis(int Funcion);
  void InicializarAnalisis();
  void CalcularAnalisis();
  void CalcularMasas();
  void MostrarMasasPatrimoniales();
  void AnalizarRatios();
  void LimpiarRatios();
  void MostrarRentabilidadEconomica();
  void MostrarRentabilidadFinanciera();
  void MostrarEvolucion();

 protected:
  void PrimeraVez() override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Progreso(const QString& Texto);
  // The top of the balance picture's columns.
  int baseCuadro_ = 0;
};
