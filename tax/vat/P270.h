#pragma once
// Screen 270, "Liquidación de I.V.A.": the VAT settlement and its Modelo
// 303 from 2014 (file 440) with its settlement lines (file 441). The
// "Modelo" page shows the boxes over the form's first and last pages, the
// "Liquidación" page the lines. A period without a stored return is
// offered to be calculated from the invoice entries; a change of a line
// or a box recomputes the boxes. Years up to 2013 go to screen 70.

#include <QList>
#include <memory>

#include "controls/Formulario.h"
#include "tax/data/vat/LiquidacionIVA303.h"
#include "tax/data/vat/SalidaModelo303.h"
#include "tax/vat/PaginaLineasLiquidacion.h"

class QLabel;
class QScrollArea;
class QTabWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TPaginaModelo;
class TPanelBarra;
class TTabla;

class TF270 : public TFormulario, public TCamposLineaLiquidacion, public TCamposResultadoLiquidacion {
  Q_OBJECT

 public:
  explicit TF270(QWidget* Propietario = nullptr);
  ~TF270() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntradaConsulta* Banco = nullptr;
  TEntrada* IBAN = nullptr;
  TEntrada* NRC = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* EjercicioContable = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QScrollArea* Desplazamiento = nullptr;
  TPaginaModelo* Pagina = nullptr;   // the form's first page
  TPaginaModelo* Pagina3 = nullptr;  // its last page: result and activities
  TEntrada* Casilla[89] = {};        // Casilla[n] is box n; none for 47 to 58, 72, 73, 78, 79
  TEntrada* Marca[18] = {};          // Marca[1] to Marca[17]
  TEntrada* FechaConcurso = nullptr;
  TEntrada* AIngresar = nullptr;
  TEntrada* Texto[7] = {};
  TEntrada* Clave[7] = {};
  TEntrada* Epigrafe[7] = {};
  QLabel* Nif = nullptr;
  QLabel* Nombre = nullptr;
  QLabel* EtiEjercicio = nullptr;
  QLabel* EtiPeriodo = nullptr;
  QLabel* CCC = nullptr;
  QLabel* CCC2 = nullptr;
  QLabel* EtiComplementaria = nullptr;
  TPanelBarra* PanelModelo = nullptr;
  TPanelBarra* PanelFichero = nullptr;
  TPanelBarra* PanelBarra1 = nullptr;
  TPanelBarra* PanelDiario = nullptr;
  TInforme* Informe1 = nullptr;  // the writer's errors
  TInforme* Informe3 = nullptr;  // the year's returns
  TEntrada* TipoDetalle = nullptr;

  // Screen state.
  bool NoGraficos = false;
  bool GenerarAsiento = false;
  bool NoSacarMensaje = false;
  bool ProcesoListado = false;
  bool ProcesoInternet = false;
  QString EjeCon;
  QString Serie303;
  int FechaInicial = 0;
  int FechaFinal = 0;
  int EjercicioTemporal = 0, PeriodoTemporal = 0, TipoTemporal = 1;
  int Formato = 3;
  QString Mail, Asunto, Mensaje;
  TProrrataLiquidacion Prorrata;
  double ImporteProrratas[7] = {0, 0, 0, 0, 0, 0, 0};
  TResultado303 UltimoCalculo;  // the rate lists of the last calculation
  bool HayCriterioCaja = false;
  bool AvisoComplementaria = false;  // told once the save has committed
  // Taken inside the save, used once it has committed: the return as
  // stored and whether it had changes.
  TDatosFichero303 DatosGrabados;
  bool CambiosGrabados = false;
  TClientDataSet* FicheroBancos = nullptr;
  int NumFicheroBancos = 0;

  bool Mensual() const;
  int UltimoPeriodo() const;

  // The calculation and the boxes (the rules are the engine's).
  void CalcularLiquidacionIVA(bool Acumulado, bool AcumuladoLineas);
  bool TraspasarLineasACasillas();
  void CalculoModelo();
  void CalculoActividades();
  void Salida1();
  void Casilla44SalidaconCambio();
  void LineaSalidaconCambio(bool RecalcularCuota);

  void PrepararPantalla();
  void EjercicioSalidaconCambio();
  void PeriodoSalidaconCambio();
  void TipoDeclaracionSalidaconCambio();
  void FormaPagoSalidaconCambio();
  void BancoSalidaconCambio();
  void NRCSalidaconCambio();
  void ACompensarSalidaconCambio();
  void Barra1AntesdeLeer(bool& NoLeer);
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void PanelDiarioBotonPulsado();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1AntesdeEliminar();
  void Barra1Funcion(int Funcion);

  // The "Impresión" (paper) and "Fichero" panels: refused before any save
  // for a year the release cannot generate or a missing key; the paper
  // one also for direct debit. Their saves produce the output afterwards.
  void PanelModeloChequear(bool& NoSeguir);
  void PanelFicheroChequear(bool& NoSeguir);
  void PanelModeloBotonPulsado();
  void PanelFicheroBotonPulsado();
  // The "Listados" panel: option 1 the draft, option 3 the summary.
  void PanelBarra1Chequear(bool& NoSeguir);
  void PanelBarra1BotonPulsado(int Funcion);
  // The agency file of the saved return (Datos as stored), the
  // payment-code file and the agency's page. True when the record passed
  // the writer's checks.
  bool GenerarFichero303(const TDatosFichero303& Datos);
  // The draft of the stored return of the key, printed.
  void LeerModelo303();
  void ListarResumen303();
  // The return on screen as the output takes it.
  TDatosFichero303 DatosFichero() const;

  // The lines held by the line bar.
  QList<TLineaLiquidacion> LineasDeBarra() const;
  TCasillas303 LeerCasillas() const;
  void EscribirCasillas(const TCasillas303& c);

 protected:
  void PrimeraVez() override;

 private:
  TContexto303 Contexto() const;
  void RotulosCuenta();
  void ActivarUltimoPeriodo();
  void VisibilidadPanelModelo();
  void ConstruirBancos();
  void LeerClave(int Ano, int Per, int Tipo);
};
