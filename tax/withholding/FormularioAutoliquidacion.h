#pragma once
// The frame of the self-assessment screens of Modelos 111 (screen 148,
// file 199), 123 (screen 75, file 406) and 130 (screen 145, file 198, one
// return per partner): the keys and payment fields over the form's first
// page, the period and accounting-period checks before a read, the
// calculation offered for a new return, the totals kept while the boxes
// are typed, the period and month locks read fresh, and the output
// buttons, which save the return under their process flags and then, from
// the stored return, write the agency file or the paper form or print the
// draft; the Modelo 111 also posts its payment entry inside the save. What
// differs between the three screens is the data of TDiferenciasAutoliquidacion.

#include <QString>

#include "controls/Formulario.h"
#include "tax/data/withholding/PagoFraccionado130.h"
#include "tax/data/withholding/SalidaRetenciones.h"

class QLabel;
class QScrollArea;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TPaginaModelo;

// How a screen takes its periods.
enum class TPeriodosAutoliquidacion {
  SegunParametro,    // monthly or quarterly, the parameter read each time
  CopiadoAlActivar,  // monthly or quarterly, copied at the first activation
  Trimestral         // always quarterly
};

struct TDiferenciasAutoliquidacion {
  int Modelo = 0;           // 111, 123, 130
  int Fichero = 0;          // 199, 406, 198
  bool ClaveSocio = false;  // the partner is the fourth key
  TPeriodosAutoliquidacion Periodos = TPeriodosAutoliquidacion::SegunParametro;
  QString Carpeta;          // folder of the form page under ZIDUDU/MODELOS
  QString Informe;          // the report of that definition
  QString CodigoDescarga;   // "110_2", "123_2", "130"
  QString ColumnaPago;      // the payment-mode column the file's catalogue declares
  QString ColumnaFecha;     // the date of issue
  bool DeclaranteSocio = false;  // the partner's tax id, name and account are shown
  bool BloqueoGrabar = false, BloqueoBorrar = false;
  bool ComprobarNRC = false;
  bool GrupoAsiento = false;     // the posting group is shown
  bool BorradorConDialogo = false;
  QString Titulo;
};
const TDiferenciasAutoliquidacion& DiferenciasAutoliquidacion(int Modelo);

class TFAutoliquidacion : public TFormulario {
  Q_OBJECT

 public:
  TFAutoliquidacion(int Modelo, QWidget* Propietario);
  ~TFAutoliquidacion() override;

  const TDiferenciasAutoliquidacion& Diferencias;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* Tipo = nullptr;
  TEntradaConsulta* Socio = nullptr;  // 130 only
  TEntrada* FechaEmision = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntrada* NRC = nullptr;
  TEntrada* Justificante = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* EjercicioContable = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* CasillaI = nullptr;        // IMPING
  TEntrada* ResNegativos = nullptr;    // RESNEG (130)
  TEntrada* Adeducir = nullptr;        // ADED (130)
  TEntrada* Casilla[31] = {};          // the boxes of the model, Casilla[n] box n
  QScrollArea* Contenedor = nullptr;
  TPaginaModelo* Imagen = nullptr;
  QLabel* Nif = nullptr;
  QLabel* Nombre = nullptr;
  QLabel* CCC = nullptr;
  QLabel* EtiEjercicio = nullptr;
  QLabel* EtiPeriodo = nullptr;
  QLabel* LabelIngreso = nullptr;
  QLabel* EtiComplementaria = nullptr;
  QLabel* LabelNegativa = nullptr;
  TInforme* Informe1 = nullptr;  // the list of a generation's errors

  // Screen state.
  bool NoGraficos = false;
  bool ProcesoListado = false;
  bool ProcesoInternet = false;
  bool ModeloMensual = false;  // Modelo 123: copied at the first activation
  QString EjeCon;
  QString NumeroCCC;           // the partner's account (130)
  TSocio130 Ajustes;           // the partner's settings (130)
  // The posting parameters of the payment entry (111), read before each save.
  QString Serie110, CuentaDebe, CuentaHaber;
  // The key of the return just saved, whose outputs are produced.
  int EjercicioTemporal = 0, PeriodoTemporal = 0, TipoTemporal = 1, SocioTemporal = 0;
  // The draft's output choice.
  int Formato = 0;
  QString Mail, Asunto, Mensaje;

  bool Mensual() const;
  int UltimoPeriodo() const;
  int PrimerDia() const;
  int UltimoDia() const;

  void EjercicioSalidaconCambio();
  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void FormaPagoSalidaconCambio();
  void NRCSalidaconCambio();
  void SocioExit();
  void Barra1AntesdeLeer(bool& NoLeer);
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1Funcion(int Funcion);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeEliminar();
  void BotonGrafico1Click();

  // After the save's commit, from the stored return of the kept key: the
  // paper form (ProcesoListado) or the filing file (ProcesoInternet).
  // True when the writer succeeded.
  bool GenerarFichero111();
  bool GenerarFichero123();
  bool GenerarFichero130();
  // The drafts of the stored return of the kept key.
  void ImprimirModelo111();
  void ImprimirModelo123();
  void ImprimirModelo130();
  void PrepararPantalla();

  // The calculation of a new return and the totals.
  void Calcular();
  void CalculoTotal();
  // The Modelo 130 box exits.
  void SalidaCasilla130(int Casilla);
  // The bank-account label.
  void RotuloCuenta();

 protected:
  void PrimeraVez() override;

 private:
  double Valor(int Caja) const;
  void Poner(int Caja, double Importe);
  TCasillas130 Leer130() const;
  void Escribir130(const TCasillas130& c);
  TContexto130 Contexto130() const;
  void Resultado();
  void ReglasBoton5();
  bool ComprobarBloqueos();
  TClaveRetenciones ClaveTemporal() const;
  bool GenerarFicheroRetenciones();
  void ImprimirBorrador();
};
