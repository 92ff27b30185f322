#pragma once
// Screen 263, "Modelo 190": the annual summary of withholdings on work
// income, professional and agricultural activities, prizes and image
// rights, one return per fiscal year and declaration type (file 190) with
// one line per perceptor and perception key (file 191). A return not yet
// saved is offered to be calculated from the received invoices; the fields
// of a line follow its key; buttons 5 and 6 and the "Fichero" panel save
// and then produce the paper form, its PDF or the file for filing; the
// "Certificados" panel prints the withholding certificates and "Listado"
// the draft.

#include "tax/withholding/FormularioResumen.h"

class QGroupBox;

class TF263 : public TFResumenModelo {
  Q_OBJECT

 public:
  explicit TF263(QWidget* Propietario = nullptr);
  ~TF263() override;


  TEntrada* Linea = nullptr;
  TEntradaConsulta* Clave = nullptr;
  TEntradaConsulta* Subclave = nullptr;
  TEntrada* Percepciones = nullptr;
  TEntrada* Entrada3 = nullptr;  // RETDIN
  TEntrada* Entrada4 = nullptr;  // VALESP
  TEntrada* Entrada5 = nullptr;  // EFEESP
  TEntrada* Repercutidos = nullptr;
  TEntrada* Entrada14 = nullptr;  // CEUMEL
  TEntrada* Vivienda = nullptr;
  TEntrada* Entrada25 = nullptr;  // PROACT
  TEntrada* Entrada26 = nullptr;  // MOVGEO

  QGroupBox* DatosPersonales = nullptr;
  TEntrada* TipoRelacion = nullptr;
  TEntrada* AnoNacimiento = nullptr;
  TEntrada* Minusvalia = nullptr;
  TEntrada* Situacion = nullptr;
  TEntrada* NIFConyuge = nullptr;
  QGroupBox* Descendientes = nullptr;
  TEntrada* Hijos[11] = {};  // 1 to 10
  TEntrada* Entrada6 = nullptr;
  TEntrada* Entrada7 = nullptr;
  TEntrada* Entrada8 = nullptr;
  QGroupBox* DescendientesDiscap = nullptr;
  QGroupBox* Ascendientes = nullptr;
  TEntrada* Desc[11] = {};  // 1 to 10
  QGroupBox* AscendientesDiscap = nullptr;
  QGroupBox* OtrosImportes = nullptr;
  TEntrada* Reducciones = nullptr;
  TEntrada* Gastos = nullptr;
  TEntrada* Pensiones = nullptr;
  TEntrada* Anualidades = nullptr;


  void EjercicioSalidaconCambio() override;
  void Barra1DespuesdeLeer() override;
  void Barra2DespuesdeLeer();
  void ClaveSalidaconCambio();
  void AjustarPantallaClave190();
  void AnoDevengoSalidaconCambio();
  void Barra1ComprobarListado(bool& SiListar) override;
  void Barra1AntesdeGrabar(bool& NoGrabar) override;
  void Barra1Funcion(int Funcion) override;
  // The lines of the fiscal year from the received invoices.
  void CalcularModelo190();
  void PanelBarra1Chequear(bool& NoSeguir) override;
  void PanelBarra1BotonPulsado(int Funcion) override;
  void PanelBarra2Chequear(bool& NoSeguir) override;
  void PanelBarra2BotonPulsado(int Funcion) override;
  void PanelBarra3Chequear(bool& NoSeguir) override;
  void PanelBarra3BotonPulsado(int Funcion) override;

 protected:
  void PrimeraVez() override;
  // Every activation puts the application's currency to euros.
  bool event(QEvent* Evento) override;

 private:
  // Saves the return with QueGenerar set and, once it is committed,
  // validates its stored lines and produces the output.
  void GenerarSalida(int Salida);
};
