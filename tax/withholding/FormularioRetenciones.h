#pragma once
// The frame of the withholding-return screens (Modelos 111, 115 and 123):
// one return per year, period and declaration type in the model's file,
// the keys and the payment form and bank above the form's page, the
// boxes laid over the page's items, the bank list "Bancos" + model from
// the company's tax-payment IBAN, the period options and the proposed
// period, the checks of a save and a delete read fresh, the payment entry
// posted inside the save and deleted inside the delete, and the outputs
// (agency file, payment-code line, agency page, draft) once the save has
// committed; the check listing of the period and the summary of the year's
// returns from the "Listados" panel. What a model has of its own (its boxes, totals, calculation
// and outputs) is in the screen that derives from it.

#include <QString>

#include "controls/Formulario.h"
#include "controls/RegistroPantallas.h"
#include "tax/data/withholding/DeclaracionRetenciones.h"

class QLabel;
class QScrollArea;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TPaginaModelo;
class TPanelBarra;

class TFRetenciones : public TFormulario, public TPantallaConAnos {
  Q_OBJECT

 public:
  TFRetenciones(int Modelo, QWidget* Propietario);
  ~TFRetenciones() override;

  const TDiferenciasRetenciones& Diferencias;
  const int NumeroModelo;
  const int FichaParametros = 184;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Empresa = nullptr;  // hidden, unbound: the open company, 1
  TEntrada* Periodo = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntradaConsulta* Banco = nullptr;
  TEntrada* NRC = nullptr;
  TEntrada* Justificante = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* EjercicioContable = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* IBAN = nullptr;
  TEntrada* CasillaI = nullptr;
  QScrollArea* Desplazamiento = nullptr;
  TPaginaModelo* Pagina = nullptr;
  QLabel* Nif = nullptr;
  QLabel* Nombre = nullptr;
  QLabel* CCC = nullptr;
  QLabel* EtiEjercicio = nullptr;
  QLabel* EtiPeriodo = nullptr;
  QLabel* EtiComplementaria = nullptr;
  QLabel* EtiEfectivo = nullptr;
  QLabel* EtiAdeudo = nullptr;
  QLabel* EtiNegativa = nullptr;
  TPanelBarra* PanelModelo = nullptr;   // "Impresión", kept hidden
  TPanelBarra* PanelFichero = nullptr;  // "Fichero"
  TPanelBarra* PanelBarra1 = nullptr;   // "Listados"
  TPanelBarra* PanelDiario = nullptr;   // "Diario"
  TInforme* Informe1 = nullptr;         // the writer's errors
  TInforme* Informe2 = nullptr;         // the summary of the year's returns
  TInforme* Informe3 = nullptr;         // the check listing of the period

  // Screen state.
  TClientDataSet* FicheroBancos = nullptr;
  int NumFicheroBancos = 0;
  bool NoGraficos = false;
  bool NoSacarMensaje = false;
  bool ProcesoInternet = false;
  int EjercicioTemporal = 0, PeriodoTemporal = 0, TipoDecTemporal = 1, EmpresaTemporal = 1;
  int Formato = 3;
  QString Mail, Asunto;
  TParametrosRetenciones Parametros;
  bool LeidoDatosConta = false;
  QString EjeContable;
  // Taken before the save: whether the return had changes.
  bool CambiosGrabados = false;

  bool Mensual() const;
  int UltimoPeriodo() const;
  int FinPeriodo() const;

  void EmpresaSalidaconCambio();
  void EjercicioSalidaconCambio();
  void PeriodoSalidaconCambio();
  void TipoDeclaracionSalidaconCambio();
  void FormaPagoSalidaconCambio();
  void BancoSalidaconCambio();
  void NRCSalidaconCambio();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1AntesdeEliminar();
  void Barra1Funcion(int Funcion);
  void PanelFicheroChequear(bool& NoSeguir);
  void PanelFicheroBotonPulsado();
  void PanelBarra1Chequear(bool& NoSeguir);
  void PanelBarra1BotonPulsado(int Funcion);
  void PanelDiarioBotonPulsado();
  void InicializarPantalla();
  void CargarBancos();
  void LeerParametrosModelo();
  // Functions 22 and 23 of the "Listados" panel: the period's withholding
  // entries and the year's saved returns, listed without saving first.
  void ListadoComprobacion();
  void ResumenDeclaraciones();

  // What each model does of its own.
  virtual void CalcularTotal() = 0;
  virtual void Calcular() = 0;
  virtual bool GenerarFichero() = 0;
  virtual void EmitirBorrador() = 0;

 protected:
  void PrimeraVez() override;
  // The company's labels of the page beyond its tax id and name.
  virtual void RotulosEmpresa() {}
  // The field on the page's item of that name (hidden when the page has
  // none).
  TEntrada* CampoPagina(const QString& Nombre, const QString& Columna, const QString& Elemento, int Clase);
  QLabel* RotuloPagina(const QString& Nombre, const QString& Elemento);
  void Terminar();
  void LeerClave(int Ano, int Per, int Tipo);
  void MarcaNegativa();
};
