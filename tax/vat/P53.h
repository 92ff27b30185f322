#pragma once
// Screen 53, "Modelo 340": the month's VAT record books reported to the tax
// agency, one return per fiscal year, declaration type and month (file
// 420) with its four books: issued invoices (421), received invoices
// (422), certain intra-community operations (423) and, in December,
// investment goods (424). A month without a saved return is offered to be
// calculated from the invoice entries; the lines are edited by hand; the
// draft and the agency's file are produced from the saved return.

#include <functional>

#include "controls/Formulario.h"

class QLabel;
class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TTabla;

class TF53 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF53(QWidget* Propietario = nullptr);
  ~TF53() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;
  TBarra* Barra4 = nullptr;
  TBarra* Barra5 = nullptr;
  TEntrada* Ano = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* Codigo303 = nullptr;
  TEntrada* DeclaracionAnterior = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QWidget* PaginaEmitidas = nullptr;
  QWidget* PaginaRecibidas = nullptr;
  QWidget* PaginaIntracomunitarias = nullptr;
  QWidget* PaginaBienes = nullptr;
  QList<QLabel*> PestanasON;   // Pestana0ON ... Pestana3ON
  QList<QLabel*> PestanasOFF;  // Pestana0OFF ... Pestana3OFF
  TTabla* Tabla1 = nullptr;
  TTabla* Tabla2 = nullptr;
  TTabla* Tabla3 = nullptr;
  TTabla* Tabla4 = nullptr;

  // Issued invoices.
  TEntrada* AnoEmitidas = nullptr;
  TEntrada* TipoEmitidas = nullptr;
  TEntrada* PeriodoEmitidas = nullptr;
  TEntrada* NumeroEmitidas = nullptr;
  TEntrada* NIFEmitidas = nullptr;
  TEntrada* NombreFiscal = nullptr;
  TEntrada* TipoIdentificador = nullptr;
  TEntrada* RepEmitidas = nullptr;
  TEntradaConsulta* Pais = nullptr;
  TEntrada* FacturaEmitidas = nullptr;
  TEntrada* NFacturas = nullptr;
  TEntrada* PrimeraEmitidas = nullptr;
  TEntrada* UltimaEmitidas = nullptr;
  TEntrada* FecExpEmitidas = nullptr;
  TEntrada* FecOpEmitidas = nullptr;
  TEntrada* BaseIVA = nullptr;
  TEntrada* PorcentajeIVA = nullptr;
  TEntrada* CuotaIVA = nullptr;
  TEntrada* Recargo = nullptr;
  TEntrada* PorcentajeRecargo = nullptr;
  TEntrada* CuotaRecargo = nullptr;
  TEntrada* Total = nullptr;
  TEntradaConsulta* ClaveEmitidas = nullptr;
  TEntrada* Situacion = nullptr;
  TEntrada* Catastral = nullptr;
  TEntrada* EjercicioMetalico = nullptr;
  TEntrada* ImporteMetalico = nullptr;
  TEntrada* SujetoIVA = nullptr;
  TEntrada* Medio = nullptr;
  TEntrada* Descripcion = nullptr;
  TEntrada* FechaPago = nullptr;
  TEntrada* ImportePago = nullptr;

  // Received invoices.
  TEntrada* AnoRecibidas = nullptr;
  TEntrada* TipoRecibidas = nullptr;
  TEntrada* PeriodoRecibidas = nullptr;
  TEntrada* NumeroRecibidas = nullptr;
  TEntrada* NIFRecibidas = nullptr;
  TEntrada* NombreRecibidas = nullptr;
  TEntrada* FiscalRecibidas = nullptr;
  TEntrada* RepRecibidas = nullptr;
  TEntradaConsulta* PaisRecibidas = nullptr;
  TEntrada* FacturaRecibidas = nullptr;
  TEntrada* NFacturasRecibidas = nullptr;
  TEntrada* PrimeraRecibidas = nullptr;
  TEntrada* UltimaRecibidas = nullptr;
  TEntrada* FecExpRecibidas = nullptr;
  TEntrada* FecOpRecibidas = nullptr;
  TEntrada* CampoBaseRecibidas = nullptr;
  TEntrada* CampoTipoRecibidas = nullptr;
  TEntrada* CampoCuotaRecibidas = nullptr;
  TEntrada* CampoTotalRecibidas = nullptr;
  TEntradaConsulta* ClaveRecibidas = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada4 = nullptr;
  TEntrada* Entrada18 = nullptr;
  TEntrada* Entrada19 = nullptr;

  // Intra-community operations.
  TEntrada* AnoIntra = nullptr;
  TEntrada* TipoIntra = nullptr;
  TEntrada* PeriodoIntra = nullptr;
  TEntrada* NumeroIntra = nullptr;
  TEntrada* NIFIntra = nullptr;
  TEntrada* NombreIntra = nullptr;
  TEntrada* RepIntra = nullptr;
  TEntradaConsulta* PaisIntra = nullptr;
  TEntrada* DomicilioIntra = nullptr;
  TEntrada* PoblacionIntra = nullptr;
  TEntrada* PostalIntra = nullptr;
  TEntrada* FacturaIntra = nullptr;
  TEntrada* FecExpIntra = nullptr;
  TEntrada* FecOpIntra = nullptr;
  TEntrada* CampoBaseIntra = nullptr;
  TEntrada* CampoTipoIntra = nullptr;
  TEntrada* CampoCuotaIntra = nullptr;
  TEntrada* CampoTotalIntra = nullptr;
  TEntrada* TipoFacturaIntra = nullptr;
  TEntrada* PlazoIntra = nullptr;
  TEntrada* BienesIntra = nullptr;
  TEntrada* OtrasIntra = nullptr;
  TEntradaConsulta* ClaveIntra = nullptr;

  // Investment goods.
  TEntrada* Ano4 = nullptr;
  TEntrada* Tipo4 = nullptr;
  TEntrada* Periodo4 = nullptr;
  TEntrada* NumeroBienes = nullptr;
  TEntrada* NIFBienes = nullptr;
  TEntrada* NombreBienes = nullptr;
  TEntrada* RepBienes = nullptr;
  TEntradaConsulta* PaisBienes = nullptr;
  TEntrada* FacturaBienes = nullptr;
  TEntrada* FecExpBienes = nullptr;
  TEntrada* FecOpBienes = nullptr;
  TEntrada* BaseBienes = nullptr;
  TEntrada* TipoBienes = nullptr;
  TEntrada* CuotaBienes = nullptr;
  TEntrada* TotalBienes = nullptr;
  TEntradaConsulta* ClaveBienes = nullptr;
  TEntrada* ProrrataBienes = nullptr;
  TEntrada* UtilizacionBienes = nullptr;
  TEntrada* EntregaBienes = nullptr;
  TEntrada* IdBienes = nullptr;

  TInforme* Informe1 = nullptr;

  bool PrimerPaso = false;
  // The key the draft and the file read, taken just before they run.
  int AnoAuxiliar = 0;
  int TipoAuxiliar = 0;
  int PeriodoAuxiliar = 0;

  // How function 5 shows the import window: empty, the window owned by
  // this screen shown modally; a test sets its own.
  static std::function<void(TF53*)> AbrirImportacion;

  void Barra1DespuesdeLeer();
  void Barra1Funcion(int Funcion);
  void TipoDeclaracionSalidaconCambio();
  void PeriodoSalidaconCambio();
  void ActualizarPestanas();
  void PestanaClick(int Pagina);
  void CalcularModelo340();
  void ListarBorrador340(int Tipo);
  void GenerarFichero340();

  // The line exits.
  void SalidaIVA();
  void SalidaCuotas();
  void SalidaPorcentajeRecargo();
  void SalidaIVARecibidas();
  void SalidaCuotaRecibidas();
  void SalidaIVAIntra();
  void SalidaCuotaIntra();
  void SalidaBaseBienes();
  void SalidaCuotaBienes();

 protected:
  void PrimeraVez() override;
};
