#pragma once
// Screen 122, "Búsqueda de Asientos": the journal entry lines (file 7) of
// one period that match a date range, a subaccount, a counterpart, an
// amount range on the debit side, the credit side or either, and a text
// contained in the line's description. Functions 1 to 5 of the bar list
// them as "Localización de asientos"; function 6 shows them in a look-up
// window ("Busqueda122", kept registered until the screen closes), where
// picking a line opens its entry or its invoice. Nothing is written.

#include <QString>
#include <functional>

#include "data/Condiciones.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF122 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF122(QWidget* Propietario = nullptr);
  ~TF122() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* ImporteDesde = nullptr;
  TEntrada* ImporteHasta = nullptr;
  TEntrada* Criterio = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntradaConsulta* Contrapartida = nullptr;
  TEntrada* Concepto = nullptr;
  TInforme* Informe1 = nullptr;
  TEntradaConsulta* EntradaConsultaAcceso = nullptr;

  int FicheroSubcuentas = 5;
  TClientDataSet* FicheroBusqueda = nullptr;
  TClientDataSet* FicheroAcceso = nullptr;
  int NumFicheroAcceso = 0;
  bool DataSetAbierto = false;

  // What a search looks for, as typed on the screen.
  struct TDatosBusqueda {
    QString Periodo;
    int FechaInicial = 0;
    int FechaFinal = 0;
    QString Subcuenta;
    QString Contrapartida;
    double ImporteDesde = 0;
    double ImporteHasta = 0;
    int Criterio = 0;  // 1 debit, 2 credit, 3 either, 0 no amount condition
    QString Concepto;
    bool SinDoble = false;  // lines of the second set of books left out
  };
  TDatosBusqueda DatosBusqueda() const;
  // The conditions on file 7 of a search, every typed value bound. The
  // amount range holds to the cent: each end widened by half the
  // currency's unit. With Criterio 3 and both amounts 0 it matches every
  // line with a zero on one side.
  static TCadenaFiltro CondicionesBusqueda(const TDatosBusqueda& Datos);
  // True when the description holds the text, case and accents folded (Ñ
  // kept apart from N); every description when the text is empty.
  static bool ConceptoIncluido(const QString& Concepto, const QString& Descripcion);
  // Heading lines of the listing.
  static QString LineaImportes(double Desde, double Hasta);
  static QString LineaCriterio(int Criterio);

  // The searches: the qualifying lines into the listing table (Tabla
  // declared as "Busqueda") or the accessible-format table ("Busqueda122"),
  // in order of date, series, document and line. True when the user
  // cancelled in the progress window.
  bool BuscarApuntes(TClientDataSet* Tabla);
  bool BuscarApuntesAcceso(TClientDataSet* Tabla);
  static TClientDataSet* CrearTablaBusqueda();
  static TClientDataSet* CrearTablaAcceso();

  void PeriodoSalidaconCambio();
  void ImporteDesdeSalidaconCambio();
  void Barra1Funcion(int Funcion);
  // The heading lines and options of Informe1 for the search typed.
  void PrepararInforme();
  // Functions 1 to 5: the listing table searched, then listed to output
  // Tipo (TInforme::Listar) unless the search was cancelled.
  void ListarBusqueda(int Tipo);
  // The accessible format: a fresh table registered and searched, then
  // its look-up window (unless Abrir is false, or the search was cancelled).
  void FormatoAccesible(bool Abrir = true);
  // A line picked in the accessible format's window: its entry or invoice.
  void EntradaConsultaAccesoTexto();

 protected:
  void PrimeraVez() override;

 private:
  void CargarPeriodoBusqueda();
  void CerrarAcceso();
  bool Buscar(const QString& Campos, const std::function<void(class TDataSet&, const QString&)>& Anadir);
};
