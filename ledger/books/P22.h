#pragma once
// Screen 22, "Libro de I.V.A.": the register of the issued or the received
// invoices of a date range. The classic layout fills the workstation's
// working file 40 (one row per VAT rate of each invoice, the quarter
// blocks and the period summary) and lists it; a selection that holds
// cash-criterion invoices, or their collections and payments, goes to the
// cash-criterion layout instead. The register numbers can be renumbered
// before the listing.

#include <QString>
#include <functional>
#include <memory>

#include "accounting/LibrosIVA.h"
#include "controls/Formulario.h"
#include "data/Condiciones.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TFormaAccesible;

class TF22 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF22(QWidget* Propietario = nullptr);
  ~TF22() override;

  TBarra* Barra1 = nullptr;
  QGroupBox* PanelDatos = nullptr;
  QGroupBox* PanelFiltrado = nullptr;
  QGroupBox* PanelConfiguracion = nullptr;
  QGroupBox* PanelOtros = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* Fechafinal = nullptr;
  TEntrada* TipoFacturas = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* GrupoFacturas = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* CIF = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* ImprimirNumero = nullptr;
  TEntrada* SoloResumen = nullptr;
  TEntrada* NoResumen = nullptr;
  TEntrada* Renumerar = nullptr;
  TEntrada* TotalesPorTrimestre = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  TEntrada* Doble = nullptr;
  TEntradaConsulta* EntradaConsultaIVA = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;
  TInforme* Informe3 = nullptr;

  bool PrimerPaso = false;
  int FicheroSubcuentas = 415;
  bool HayDatosCriterioCaja = false;
  bool HayDatosCriterioCajaCobPag = false;
  bool Cortado = false;
  bool SiExcel = false;
  TCadenaFiltro CondicionAsientos;
  TCadenaFiltro CondicionCobPag;
  QString InformeLinea1, InformeLinea2, InformeLinea3, InformeLinea4;

  // The cash-criterion layout, run in place of the classic one when the
  // selection holds cash-criterion data; nothing is listed until it is set.
  std::function<void(TF22& Pantalla, int Funcion)> LibroCriterioCaja;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void CambiarPeriodo();
  void PonerTituloListado();
  void AjustarPanelOtros();
  void AjustarOrdenacion();
  void CambiarTipoFacturas();
  bool FaltanFechas();
  bool HayDatos(int NumeroFichero, const TCadenaFiltro& Condicion);
  bool HayRecargo();
  // The selection read from the fields.
  TSeleccionLibroIVA Seleccion() const;
  // Fills file 40 from the invoices of CondicionAsientos; sets Cortado on
  // a cancel.
  void ProcesarLibroIVA();
  // The browsable form: the invoices and the cash-criterion collections or
  // payments of the selection, and the entry of the chosen one.
  void LibroAccesible();
  void EntradaConsultaIVATexto();
  TFormaAccesible* FicheroIVA() const { return ficheroIVA.get(); }

 protected:
  void PrimeraVez() override;

 private:
  std::unique_ptr<TFormaAccesible> ficheroIVA;
  void ListadoClasico(int Funcion);
  void LineasCabecera();
};
