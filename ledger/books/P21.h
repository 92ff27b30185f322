#pragma once
// Screen 21, "Extracto de Cuenta": for every subaccount of a range, the
// balance brought forward at the start date, each movement between two
// dates with the running balance after it, and the totals of the period
// and of the year. Three layouts (abridged, extended, grouped by
// counterpart); functions 1 to 5 send the listing to the screen, a
// printer, a PDF, a workbook or by e-mail; function 6 shows the statement
// of one subaccount in the look-up window and opens the chosen movement's
// entry in its own screen.

#include <QString>
#include <memory>

#include "accounting/ExtractoCuenta.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TFormaAccesible;

class TF21 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF21(QWidget* Propietario = nullptr);
  ~TF21() override;

  TBarra* Barra1 = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* Fechafinal = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* Tipo = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;
  TEntradaConsulta* SubcuentaContrapartida = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* TipoPunteo = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* PaginaListado = nullptr;
  TEntrada* Letra = nullptr;
  TEntrada* PaginaSubcuenta = nullptr;
  TEntrada* Agrupar = nullptr;
  TEntrada* Asiento = nullptr;
  TEntrada* Saldosa0 = nullptr;
  QGroupBox* PanelOtros = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Justificante = nullptr;
  TEntradaConsulta* Tercero = nullptr;
  TEntradaConsulta* EntradaConsultaExtracto = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;
  TInforme* Informe3 = nullptr;

  // Working fields kept between the listing's events.
  int ComienzoPeriodo = 0;
  QString EjercicioInicio;
  bool ExisteAperturaA = false;
  bool ExisteAperturaB = false;
  bool ExisteApertura = false;
  int FicheroSubcuentas = 415;
  TInforme* Informe = nullptr;
  QString Documento;
  double DebeAnterior = 0;
  double HaberAnterior = 0;
  double SaldoAnterior = 0;
  double SaldoPeriodo = 0;
  double DebePeriodo = 0;
  double HaberPeriodo = 0;
  double AcumuladoDebe = 0;
  double AcumuladoHaber = 0;
  double ImporteDebe = 0;
  double ImporteHaber = 0;
  bool NoSacarCuenta = false;
  bool NoSeguir = false;
  // The balances of the run's range, read once before the listing.
  TSaldosAnteriores Saldos;
  // The statement by table "Extracto" while it lives.
  std::unique_ptr<TFormaAccesible> FicheroExtracto;
  bool DataSetAbierto() const;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void FechaInicialSalidaconCambio();
  void FechafinalSalidaconCambio();
  void SerieSalidaconCambio();
  void ActividadSalidaconCambio();
  void EntradaConsultaExtractoTexto();

  void AsignarFicheroyTitulo();
  void ConfigurarOtrosDatos();
  // Step 1: the period of the start date; CambiarComienzo on a change of
  // the start date.
  void PeriodoFechaInicial(bool CambiarComienzo);
  void ListadoExtracto(int Funcion);
  // The statement as a workbook, shown on the desktop.
  void GenerarExcelExtracto();
  void ExtractoPorTabla();

  void InformeChequeoCabecera1(int NumeroCabecera, bool& SiImprime);
  void InformeChequeoLinea(bool& SiImprime);
  void InformeChequeoPie1(bool& SiImprime);
  void InformeListaLinea(QObject* Sender, QString& Value);
  void InformeListaTotales(QObject* Sender, QString& Value);

  // The selection the fields hold, and the start period.
  TSeleccionExtracto Seleccion() const;
  TPeriodoExtracto PeriodoInicio() const;

 protected:
  void PrimeraVez() override;
  // Every activation makes the company's default period current.
  bool event(QEvent* Evento) override;
};
