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
#include <functional>

#include "controls/Formulario.h"
#include "controls/RegistroPantallas.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/ModelosAgencia.h"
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

  // The agency file of the saved return through the model's own routines:
  // the read of the stored return, its record, the file built from that
  // record and the payment-code line's record. The file reaches the folder
  // once the user goes on past its errors; then the payment-code line, when
  // the return carries one, and the agency's page. True when the file had
  // no errors.
  template <class D, class R>
  bool FicheroDeclaracion(int Modelo, bool (*Leer)(int, int, int, D&),
                          R (*Registro)(const D&, bool, const QString&, const QString&, const TEmpresaActual&, bool),
                          TFicheroModelo (*Construir)(const R&),
                          RegistroModeloNRC (*NRC)(const D&, bool, const QString&, const TEmpresaActual&)) {
    D d;
    if (!ComprobarCarpetaFichero() || !Leer(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return false;
    const QString carpeta = ParametrosActual().RutaFicherosAEAT.trimmed();
    R r;
    const TFicheroModelo f = ConstruirEnProceso(Modelo, [&] {
      r = Registro(d, Mensual(), BaseDatosAplicacion(), carpeta, DatosEmpresaActual(),
                   ParametrosActual().HojaAdicionalAEAT);
      return Construir(r);
    });
    std::function<RegistroModeloNRC()> lineaNRC;
    if (LlevaLineaNRCRetenciones(d.FormaPago, d.NRC, d.CasillaI))
      lineaNRC = [&] { return NRC(d, Mensual(), carpeta, DatosEmpresaActual()); };
    return EntregarFichero(Modelo, d.Ejercicio, f, r, lineaNRC);
  }
  // The draft of the saved return through the model's own routines: the
  // read, the draft's record with the chosen bank's account, and its print;
  // format 6 saves it to the document store, any other shows it as a PDF
  // with the mail's address and subject.
  template <class D, class B>
  void BorradorDeclaracion(int Modelo, bool (*Leer)(int, int, int, D&),
                           B (*Borrador)(const D&, bool, const TEmpresaActual&, const QString&), void (*Imprimir)(B)) {
    D d;
    if (!Leer(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return;
    CargarEmpresaActual();
    const QString cuenta = CuentaBorrador();
    B r = Borrador(d, Mensual(), DatosEmpresaActual(), cuenta);
    if (Formato == 6) {
      r.ModoImpresion = miGrabarPDF;
      r.RutaGrabacion = RutaGesDocumental();
      r.FicheroGrabacion = FicheroGesDocumental(Modelo);
    } else {
      r.ModoImpresion = miPDF;
      r.eMail = Mail;
      r.Asunto = Asunto;
    }
    Imprimir(r);
  }

 private:
  static QString BaseDatosAplicacion();
  // The company loaded afresh and the agency folder checked (or asked for).
  bool ComprobarCarpetaFichero();
  // The agency file built under the process window "Generando modelo N".
  TFicheroModelo ConstruirEnProceso(int Modelo, const std::function<TFicheroModelo()>& Construir);
  // The steps after the file is built, for the record r it was built from.
  bool EntregarFichero(int Modelo, int Ejercicio, const TFicheroModelo& f, const TDeclaranteAutoliquidacion& r,
                       const std::function<RegistroModeloNRC()>& LineaNRC);
  // The chosen bank's account; empty with no bank.
  QString CuentaBorrador() const;
  static QString RutaGesDocumental();
  // The draft's name in the document store for the key on the screen.
  QString FicheroGesDocumental(int Modelo) const;
};
