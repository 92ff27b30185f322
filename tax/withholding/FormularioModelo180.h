#pragma once
// Screen 98, "Modelo 180": the annual summary of withholdings on the rent
// of urban property, one return per fiscal year and declaration type (file
// 416, with its totals) with one line per landlord and rented property
// (file 417). A return not yet saved gets today's issue date and is
// offered to be calculated from the received invoices; the withholding
// follows base and percentage and the totals every change; buttons 5 and 6
// and the "Fichero" panel save and then produce the paper form, its PDF or
// the file for filing; "Certificados" prints one certificate per line.

#include "controls/Formulario.h"
#include "controls/RegistroPantallas.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TPanelBarra;
class TTabla;

class TFModelo180 : public TFormulario, public TPantallaConAnos {
  Q_OBJECT

 public:
  explicit TFModelo180(QWidget* Propietario = nullptr);
  ~TFModelo180() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Anterior = nullptr;
  TEntrada* FechaGrabacion = nullptr;
  TEntrada* TotalPerceptores = nullptr;
  TEntrada* TotalBase = nullptr;
  TEntrada* TotalRetenciones = nullptr;
  TEntrada* Empresa = nullptr;  // always 1, bound to no bar
  TPanelBarra* PanelBarra1 = nullptr;  // "Certificados"
  TPanelBarra* PanelBarra2 = nullptr;  // "Listado"
  TPanelBarra* PanelBarra3 = nullptr;  // "Fichero"

  TTabla* Tabla1 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* TipoDetalle = nullptr;
  TEntrada* LineaDetalle = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Representante = nullptr;
  TEntrada* Entrada1 = nullptr;  // NOM
  TEntradaConsulta* EntradaConsulta2 = nullptr;  // PRO
  TEntrada* Modalidad = nullptr;
  TEntrada* Base = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Retencion = nullptr;
  TEntrada* AnoDevengo = nullptr;
  QGroupBox* DatosInmueble = nullptr;
  TEntrada* Entrada2 = nullptr;  // SIT
  TEntrada* Entrada3 = nullptr;  // REFCAT
  QGroupBox* DireccionInmueble = nullptr;
  TEntradaConsulta* TipodeVia = nullptr;
  TEntrada* DomicilioSocio = nullptr;
  TEntrada* Entrada6 = nullptr;  // TIPNUM
  TEntrada* DirNumeroSocio = nullptr;
  TEntrada* Entrada7 = nullptr;  // CALNUM
  TEntrada* Entrada4 = nullptr;  // BLO
  TEntrada* Entrada5 = nullptr;  // PORTAL
  TEntrada* DirEscaleraSocio = nullptr;
  TEntrada* DirPisoSocio = nullptr;
  TEntrada* DirPuertaSocio = nullptr;
  TEntrada* Entrada10 = nullptr;  // COMPLE
  TEntrada* Poblacion = nullptr;
  TEntrada* Municipio = nullptr;
  TEntradaConsulta* CodMunicipio = nullptr;
  TEntrada* Postal = nullptr;
  TEntradaConsulta* Provincia = nullptr;  // PROINM

  TInforme* Informe1 = nullptr;  // the draft
  TInforme* Informe2 = nullptr;  // the writer's errors before 2012
  TInforme* Informe3 = nullptr;  // the writer's errors from 2012

  int QueGenerar = 0;
  bool PrimerPaso = false;
  int NumeroModelo = 180;
  int FichaParametros = 184;
  QString LineaClaves = QStringLiteral("ANO,TIPDEC,LIN");

  void EjercicioSalidaconCambio();
  void TipoDeclaracionSalidaconCambio();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1ComprobarListado(bool& SiListar);
  void Barra1Funcion(int Funcion);
  void BaseSalidaconCambio();
  void AnoDevengoExit();
  // The number of lines and the sums of bases and withholdings of the
  // line buffer.
  void CalcularTotales180();
  void CalcularModelo180();
  void PanelBarra1Chequear(bool& NoSeguir);
  void PanelBarra1BotonPulsado(int Funcion);
  void PanelBarra2Chequear(bool& NoSeguir);
  void PanelBarra2BotonPulsado(int Funcion);
  void PanelBarra3Chequear(bool& NoSeguir);
  void PanelBarra3BotonPulsado(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  void ReglasEjercicio(bool Sociedad);
  void GenerarSalida(int Salida);
};
