#pragma once
// Screen 155, "Modelo 202": the open company's corporate-tax instalments
// (file 431, one per year, period and declaration type) in the layout
// from the third period of 2013. The boxes lie over our own drawing of the
// form's two pages; a new declaration is prepared from box C0599 of the
// last corporate-tax return, the company's corporate-tax characteristics
// and its accounting periods. Every save notes its day; function 6 writes
// the agency file once the save has committed, function 7 prints the
// draft of the stored declaration.

#include <QString>

#include "controls/Formulario.h"
#include "controls/RegistroPantallas.h"

class QLabel;
class QScrollArea;
class TBarra;
class TEntrada;
class TInforme;
class TPaginaModelo;
struct TCasillas202;

class TFModelo202_2014 : public TFormulario, public TPantallaConAnos {
  Q_OBJECT

 public:
  explicit TFModelo202_2014(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Empresa = nullptr;  // hidden, out of the bar: the open company, 1
  TEntrada* Periodo = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* FormaPago = nullptr;
  TEntrada* NRC = nullptr;
  TEntrada* FechaInicio = nullptr;
  TEntrada* Marca0 = nullptr;       // DATAD0
  TEntrada* Reducida = nullptr;     // DATAD1
  TEntrada* PorVolumen = nullptr;   // DATAD2
  TEntrada* Cooperativa = nullptr;  // DATAD3
  TEntrada* Varios = nullptr;       // DATAD4
  TEntrada* TipoGravamen = nullptr; // DATAD5, rate codes 1 to 13
  TEntrada* MasDe10 = nullptr;      // DATAD6
  TEntrada* MasDe20 = nullptr;      // DATAD7
  TEntrada* MasDe60 = nullptr;      // DATAD8
  TEntrada* MasDel85 = nullptr;     // DATAD9
  TEntrada* Casilla[43] = {};       // Casilla[n] is box n; 10, 11, 12, 15, 35, 41 none
  TEntrada* Justificante = nullptr;
  TEntrada* Negativa = nullptr;
  TEntrada* ImporteIngreso = nullptr;
  QScrollArea* Desplazamiento = nullptr;
  TPaginaModelo* Pagina = nullptr;   // the form's first page: keys, marks, boxes
  TPaginaModelo* Pagina2 = nullptr;  // its second page: result and payment
  QLabel* Nif = nullptr;
  QLabel* Nombre = nullptr;
  QLabel* CNAE = nullptr;
  QLabel* EtiEjercicio = nullptr;
  QLabel* EtiPeriodo = nullptr;
  QLabel* CCC = nullptr;
  QLabel* EtiAdeudo = nullptr;
  QLabel* EtiDomiciliacion = nullptr;
  QLabel* EtiComplementaria = nullptr;
  TInforme* Informe1 = nullptr;  // the writer's errors

  // Screen state.
  bool ProcesoInternet = false;  // set only while function 6 saves
  bool NoGraficos = false;
  int EjercicioTemporal = 0, PeriodoTemporal = 0, TipoDecTemporal = 1;
  int Formato = 0;
  QString Mail, Asunto, Mensaje;

  void LimpiarEtiquetas202();
  void EjercicioSalidaconCambio();
  void PeriodoSalidaconCambio();
  void TipoDeclaracionSalidaconCambio();
  void FormaPagoSalidaconCambio();
  // A turnover mark set clears the other two.
  void MarcaCifraCambiada(TEntrada* Marcada);
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1Funcion(int Funcion);
  // After the save's commit, from the stored declaration of the kept key.
  // True when the file was written without errors.
  bool GenerarFichero202();
  void ListarBorrador202();

  // Reads the boxes, runs a rule of the box calculation, shows its result.
  void AplicarCalculo(void (*Regla)(TCasillas202&));

 protected:
  void PrimeraVez() override;

 private:
  void Borrador();
  void CopiarOrdinaria();
};
