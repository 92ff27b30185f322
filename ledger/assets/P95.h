#pragma once
// Screen 95, "Elementos de Inmovilizado": the asset cards (file 55) with
// their depreciation charged (file 56), free and fiscal depreciation per
// year (file 57) and annual forecast (file 157), on three pages behind
// picture tabs: the list of cards with its filters, the card's data and
// the three detail lists. The amounts of the card are never typed: they
// are recomputed from its lines (accounting/Amortizaciones.h).

#include <QList>

#include "ledger/entries/CabeceraPantalla.h"

class QTabWidget;
class TPanelBarra;

class TF95 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF95(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Entrada7 = nullptr;
  TEntradaConsulta* Inmovilizado = nullptr;
  // "Ficha inmovilzado": saves the card and prints it.
  TPanelBarra* PanelBarra1 = nullptr;
  QTabWidget* Cuaderno = nullptr;
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;

  // Page "Relación".
  TTabla* TablaFichas = nullptr;
  QPushButton* BotonTodos = nullptr;
  QPushButton* BotonIntangibles = nullptr;
  QPushButton* BotonTangibles = nullptr;
  QPushButton* BotonInmobiliarias = nullptr;
  QList<QLabel*> TirasFiltro;  // the strip under each filter button

  // Page "Datos Inmovilizado".
  TEntrada* FechaCompra = nullptr;
  TEntrada* PrecioCompra = nullptr;
  TEntradaConsulta* Proveedor = nullptr;
  TEntrada* TipoElemento = nullptr;
  TEntrada* ValorResidual = nullptr;
  TEntrada* FacturaCompra = nullptr;
  TEntrada* ValorSuelo = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Periodicidad = nullptr;
  TEntrada* Anos = nullptr;
  TEntradaConsulta* AmortizacionAcumulada = nullptr;
  TEntradaConsulta* GastoDotacion = nullptr;
  TEntrada* AmortizacionContable = nullptr;
  TEntrada* AmortizacionFiscal = nullptr;
  TEntrada* ValorContable = nullptr;
  TEntrada* FechaBaja = nullptr;
  TEntrada* ImporteVenta = nullptr;
  TEntrada* FacturaVenta = nullptr;
  TEntrada* NoAmortizar = nullptr;
  QGroupBox* GrupoPlan1990 = nullptr;
  TEntradaConsulta* Inmovilizado1990 = nullptr;
  TEntradaConsulta* Acumulada1990 = nullptr;
  TEntradaConsulta* Dotacion1990 = nullptr;
  QGroupBox* PanelRAREVE = nullptr;
  TEntrada* SociedadObra = nullptr;
  TEntrada* Obra = nullptr;
  TEntrada* TablaObra = nullptr;
  QGroupBox* PanelVZKBRQ = nullptr;
  TEntrada* Departamento = nullptr;
  TEntrada* Observaciones = nullptr;
  QGroupBox* GrupoAnalitica = nullptr;
  TEntradaConsulta* GrupoExplotacion = nullptr;
  TEntrada* Subgrupo = nullptr;
  TEntradaConsulta* TablaReparto = nullptr;

  // Page "Detalle Amortización": file 56 on Barra3, 57 on Barra2, 157 on
  // Barra4.
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;
  TBarra* Barra4 = nullptr;
  TTabla* Tabla3 = nullptr;
  TTabla* Tabla2 = nullptr;
  TTabla* Tabla4 = nullptr;
  TEntrada* Codigo2 = nullptr;
  TEntrada* Clave2 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Mes = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* Codigo3 = nullptr;
  TEntrada* Ano3 = nullptr;
  TEntrada* Libre = nullptr;
  TEntrada* Fiscal = nullptr;
  TEntrada* Codigo1 = nullptr;
  TEntrada* Ano1 = nullptr;
  TEntrada* ImportePrevision = nullptr;

  // The screen's state.
  bool VienedeSubcuentas = false;
  int FicheroSubcuentas = 415;
  int Numero = 0;  // the card last saved

  void PintarPestanas();
  void Barra1Cuaderno(int Pagina);
  // The list narrowed to one classification (0: every card).
  void Filtrar(int Clasificacion);
  void Barra1Nuevo();
  void Barra1DespuesdeLeer();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1DespuesdeGrabar();
  void PeriodicidadSalidaconCambio();
  void TipoSalidaconCambio();
  void AnosSalidaconCambio();
  void PorcentajeSalidaconCambio();
  void PrecioCompraSalidaconCambio();
  void RecalcularTotales();
  void EjercicioSalidaconCambio();
  void MesSalidaconCambio();
  void Barra3DespuesdeLeer();
  // Saves the card through Barra1 and, when the save succeeds, prints it.
  void PanelBarra1BotonPulsado();
  // The card last saved (Numero) printed as a PDF in the viewer.
  void ImprimirFicha();
  void FormActivate();

 protected:
  void PrimeraVez() override;
  void showEvent(QShowEvent* Evento) override;
  bool event(QEvent* Evento) override;

 private:
  // "Mes" shown as "Mes" or "Trim." by the periodicity, hidden on annual
  // cards (the grid's column title with it).
  void MostrarMes(int Periodicidad);
  void CrearDatos(QWidget* Pagina);
  void CrearDetalle(QWidget* Pagina);
  int Filtro = -1;
};
