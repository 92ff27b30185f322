#pragma once
// Screen 70, "Liquidación de I.V.A.": the VAT settlement of a period up to
// 2013 (file 409) with its lines (file 408). The "Modelo" page shows the
// boxes over the form's page, the "Liquidación" page the lines. A period
// without a saved settlement is offered to be calculated from the invoice
// entries; every change of a line or a box recomputes the boxes. Years
// from 2014 are handed to screen 270.

#include <QList>
#include <optional>

#include "controls/Formulario.h"
#include "tax/data/vat/CalculoLiquidacionIVA.h"
#include "tax/data/vat/FicheroLiquidacion303.h"
#include "tax/vat/PaginaLineasLiquidacion.h"

class QLabel;
class QScrollArea;
class QTabWidget;
class QToolButton;
class TBarra;
class TEntrada;
class TInforme;
class TPaginaModelo;
class TTabla;

class TF70 : public TFormulario, public TCamposLineaLiquidacion, public TCamposResultadoLiquidacion {
  Q_OBJECT

 public:
  explicit TF70(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* PeriodoFichero = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntrada* NRC = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* EjercicioContable = nullptr;
  QToolButton* BotonGrafico1 = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QScrollArea* Desplazamiento = nullptr;
  TPaginaModelo* Pagina = nullptr;
  QList<TEntrada*> Casilla;  // Casilla[0] is box 1
  TEntrada* CasillaI = nullptr;
  TInforme* Informe1 = nullptr;  // the list of a generation's errors
  QLabel* Nif = nullptr;
  QLabel* Nombre = nullptr;
  QLabel* EtiEjercicio = nullptr;
  QLabel* EtiPeriodo = nullptr;
  QLabel* FechaPie = nullptr;
  QLabel* CCC = nullptr;
  QLabel* CCC2 = nullptr;
  QLabel* EtiSi = nullptr;
  QLabel* EtiNo = nullptr;
  QLabel* EtiComplementaria = nullptr;

  // Screen state.
  bool NoGraficos = false;
  bool DevMensual = false;
  int TipoAnterior = 1;
  int PeriodoAnterior = 0;
  QString EjeCon;
  TProrrataLiquidacion Prorrata;
  double ImporteProrratas[7] = {0, 0, 0, 0, 0, 0, 0};
  QList<TFilaTipoRecibido> ProrrataIVA;
  QList<TFilaTipoRecibido> ProrrataRecargo;
  bool GenerarAsiento = false;
  QString Serie303;
  bool ProcesoListado = false;
  bool ProcesoInternet = false;
  int EjercicioTemporal = 0;
  int PeriodoTemporal = 0;
  int Formato = 0;
  QString Mail, Asunto, Mensaje;

  // The calculation and the boxes (the rules are the engine's).
  void CalcularLiquidacionIVA(bool ConCabeceras, bool ConLineas);
  void TraspasarLineasACasillas();
  void CalculoModelo();
  void Casilla41SalidaconCambio();
  void Casilla36SalidaconCambio();
  void SalidaFila(int Fila);

  void EjercicioSalidaconCambio();
  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void Barra1AntesdeLeer(bool& NoLeer);
  void Barra1DespuesdeLeer();
  void Barra1Nuevo();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1AntesdeEliminar();
  // The lines held by the line bar.
  QList<TLineaLiquidacion> LineasDeBarra() const;
  void FechaEmisionSalidaconCambio();
  void FormaPagoSalidaconCambio();
  void NRCSalidaconCambio();
  void ACompensarSalidaconCambio();
  void BotonGrafico1Click();
  void Barra1Funcion(int Funcion);
  // Buttons 5 and 6 after the save: the folder checked, then the agency
  // file of the stored settlement (and its payment-code file).
  bool GenerarFichero303();
  // The settlement as the save stored it, for the file after the commit.
  std::optional<TDatosFicheroLiquidacion303> Fichero303;
  TDatosFicheroLiquidacion303 DatosFichero303() const;
  // Button 7 after the save and the output-mode dialog: the draft of the
  // stored settlement of (EjercicioTemporal, PeriodoTemporal) in the
  // output chosen (Formato, Mail, Asunto, Mensaje). False when the
  // settlement is not there.
  bool PrepararBorrador303();
  void LineaSalidaconCambio(bool RecalcularCuota);

  bool Mensual() const;

  TCasillasLiquidacion LeerCasillas() const;
  void EscribirCasillas(const TCasillasLiquidacion& c);

 protected:
  void PrimeraVez() override;

 private:
  TContextoResultado Contexto() const;
  void CaptionsPago();
  void LimpiarCaptions();
  void ActivarBoton5();
};
