#pragma once
// Screen 98, "Modelo 180": the annual summary of withholdings on the rent
// of urban property, one return per fiscal year and declaration type (file
// 416, with its totals) with one line per landlord and rented property
// (file 417). A return not yet saved gets today's issue date and is
// offered to be calculated from the received invoices; the withholding
// follows base and percentage and the totals every change; buttons 5 and 6
// and the "Fichero" panel save and then produce the paper form, its PDF or
// the file for filing; "Certificados" prints one certificate per line.

#include "controls/RegistroPantallas.h"
#include "tax/withholding/FormularioResumen.h"

class QGroupBox;

class TFModelo180 : public TFResumenModelo, public TPantallaConAnos {
  Q_OBJECT

 public:
  explicit TFModelo180(QWidget* Propietario = nullptr);
  ~TFModelo180() override;

  TEntrada* TotalPerceptores = nullptr;
  TEntrada* TotalBase = nullptr;
  TEntrada* TotalRetenciones = nullptr;
  TEntrada* Empresa = nullptr;  // always 1, bound to no bar

  TEntrada* LineaDetalle = nullptr;
  TEntrada* Modalidad = nullptr;
  TEntrada* Base = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Retencion = nullptr;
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

  // Informe2 lists the writer's errors before 2012, Informe3 from 2012.
  TInforme* Informe3 = nullptr;

  int NumeroModelo = 180;
  int FichaParametros = 184;
  QString LineaClaves = QStringLiteral("ANO,TIPDEC,LIN");

  void EjercicioSalidaconCambio() override;
  void Barra1DespuesdeLeer() override;
  void Barra1AntesdeGrabar(bool& NoGrabar) override;
  void Barra1ComprobarListado(bool& SiListar) override;
  void Barra1Funcion(int Funcion) override;
  void BaseSalidaconCambio();
  void AnoDevengoExit();
  // The number of lines and the sums of bases and withholdings of the
  // line buffer.
  void CalcularTotales180();
  void CalcularModelo180();
  void PanelBarra1Chequear(bool& NoSeguir) override;
  void PanelBarra1BotonPulsado(int Funcion) override;
  void PanelBarra2Chequear(bool& NoSeguir) override;
  void PanelBarra2BotonPulsado(int Funcion) override;
  void PanelBarra3Chequear(bool& NoSeguir) override;
  void PanelBarra3BotonPulsado(int Funcion) override;

 protected:
  void PrimeraVez() override;

 private:
  void ReglasEjercicio(bool Sociedad);
  void GenerarSalida(int Salida);
};
