#pragma once
// The frame shared by the yearly Modelo 390 screens kept by year (2009 to
// 2013): a header per year in file 180 and every value of the
// return as a typed cell in file 181, pages laid over our drawing of the
// form, the totals following every change, a year without a stored return
// offered to be calculated from the invoices and the settlements, other
// years handed to their own screens, and the agency's file, the printed
// model or its PDF, and the draft, produced once the save has committed.
// What a year's screen changes is data: its TDisenoPantalla390.

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include "controls/Formulario.h"
#include "tax/data/vat/CalculoModelo390_2010.h"
#include "tax/data/vat/CeldasModelo390.h"

class QLabel;
class QScrollArea;
class QWidget;
class TBarra;
class TEntrada;
class TInforme;
class TPaginaModelo;
struct RegistroModelo390;
struct TDatosSalida390;
struct RegistroBorrador390;

// A page of a screen: its number on the form, its cell fields and the
// field that takes the focus when the page is entered by the page keys.
struct TPaginaAnual390 {
  int Numero = 0;
  QStringList Campos;
  QString Foco;
};

// The screen a fiscal year's Modelo 390 is kept on: 134 up to 2008, 135
// for 2009, 136 for 2010 and 2011, 138 for 2012 and 2013, 140 from 2014;
// 0 for a year that is not positive.
int PantallaModelo390(int Ano);

// What tells one year's screen from another.
struct TDisenoPantalla390 {
  int Pantalla = 0;  // its option number
  QString Nombre;    // object name
  QString Titulo;    // caption
  QString Descarga;  // the download code of its form pages
  QString Definicion;  // the form pages' definition below the reports' root
  QList<TPaginaAnual390> Paginas;
  // Amount boxes that do not recompute the totals on exit; computed boxes
  // and numbers that cannot be typed.
  QSet<int> SinTotales;
  QSet<int> Totales;
  QSet<int> NumerosCalculados;
  QStringList Botones;
  bool NoExcel = false;
  bool SalidasSoloPersonas = false;  // functions 5 and 6 off for companies
  bool PDFSoloPersonas = false;      // function 6 off for companies
  bool TechoVersion = false;  // years above AnoVersion1 refused
  // The year proposed when none is handed over.
  int (*AnoPropuesto)() = nullptr;
  // Outputs only for this year, or for the years from AnoSalidaDesde to
  // this one when that is set (0: any year the screen shows).
  int AnoSalida = 0;
  void (*CalcularTotales)(TCasillas390& Casillas, TMoneda Moneda) = nullptr;
  void (*CalcularModelo)(const TDatosCalculo390& Datos, TCasillas390& Casillas) = nullptr;
  void (*InicializarRegistro)(RegistroModelo390& Registro) = nullptr;
  void (*GenerarXML)(RegistroModelo390& Registro) = nullptr;
  void (*ImprimirBorrador)(RegistroBorrador390 Registro) = nullptr;
  // The program's own writer of the agency's file, with its checks and the
  // agency's page (none: the generator's record through GenerarXML).
  // Function 6 asks for the pre-declaration, function 7 for the filing.
  bool (*GenerarFichero)(TInforme& Listado, const TDatosSalida390& Datos) = nullptr;
  // The key of an activity line from its kind, its heading and the key of
  // the line before (none: kind 1 "1", 2 and 3 "2", 4 "4").
  QString (*ClaveActividad)(int Tipo, const QString& Epigrafe, const QString& Anterior) = nullptr;
  // Fixed captions of page 1 (name, text), each on its own box.
  QList<QPair<QString, QString>> RotulosFijos;
  // Fields and captions hidden once a year from AnoOcultos on is read.
  int AnoOcultos = 0;
  QStringList Ocultos;
  // Kept per accounting period: the bar on file 20 keyed by the period code
  // with FEC390 as the return's date, the period record never deleted, the
  // cells in file 81 by period code, the year the period starts choosing
  // the outputs from AnoSalidaDesde to AnoSalida and their design.
  bool PorPeriodo = false;
  int AnoSalidaDesde = 0;
  void (*InicializarRegistroAno)(int Ano, RegistroModelo390& Registro) = nullptr;
  void (*GenerarXMLAno)(int Ano, RegistroModelo390& Registro) = nullptr;
};

// Where an accounting period's Modelo 390 is kept and the year handed over:
// the year the period starts sends 2009 to 135 and 2010 and 2011 to 136;
// the period code read as a number sends 2012 and 2013 to 138 and 2014 on
// to 140; any other period stays on 134 (year 0).
struct TDestinoPeriodo390 {
  int Pantalla = 134;
  int Ano = 0;
};
TDestinoPeriodo390 PantallaPeriodo390(int AnoInicio, const QString& Codigo);
// The refusal of a period code that names no accounting period.
QString MensajePeriodoInexistente390();

class TPantalla390 : public TFormulario {
  Q_OBJECT

 public:
  TPantalla390(const TDisenoPantalla390& Diseno, QWidget* Propietario = nullptr);

  const TDisenoPantalla390& Diseno;
  TBarra* Barra1 = nullptr;
  TEntrada* Ano = nullptr;
  TEntrada* CampoFecha390 = nullptr;
  QLabel* FechaLarga = nullptr;
  // The list of the checks before the agency's file (GenerarFichero only).
  TInforme* Informe1 = nullptr;
  QScrollArea* Desplazamiento = nullptr;
  // The page panels by page number (none for the pages the form lacks).
  TPaginaModelo* Tablero[9] = {};

  // Screen state.
  int Pagina = 1;
  int Formato = 0;
  QString Mail, Asunto, Mensaje;
  bool NoGraficos = false;
  bool ProcesoListado = false;
  bool ProcesoPDF = false;
  bool ProcesoInternet = false;
  int AnoBorrado = 0;
  double PorcentajeProrrata = 0;
  double ProrrataInicial = 0;
  int TipoProrrata = 0;  // TIPPRO of the period that gave the percentages
  int AnoTemporal = 0;
  int FechaTemporal = 0;
  // Taken inside the save, used once it has committed: the year, its date
  // of issue and its cells as stored.
  int AnoGrabado = 0;
  int FechaGrabada = 0;
  TCeldas390 CeldasGrabadas;
  // Kept per period: the fiscal year of the period read (the year it
  // starts), and the period codes saved, deleted and kept for the draft.
  int Ejercicio390 = 0;
  QString PeriodoGrabado;
  QString PeriodoBorrado;
  QString PeriodoTemporal;

  TEntrada* Campo(const QString& Nombre) const;

  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeGrabar(bool& NoGrabar);
  void Barra1AntesdeBorrar(bool& NoBorrar);
  void Barra1AntesdeEliminar();
  void Barra1Funcion(int Funcion);
  void CalcularTotales();
  void CampoFecha390SalidaconCambio();

  void InicializarPantalla();
  void LeerDatosEmpresa();
  void CalcularModelo390();
  void RellenarProrrata();
  void EmitirModelo390();
  bool GenerarFicheroXML();
  void EmitirBorrador390();
  void MostrarPagina(int Numero);

 protected:
  void PrimeraVez() override;

 private:
  void Pasar(int Pantalla, int Ejercicio);
  void LeerPeriodo390();
  // A return not calculated yet: on confirmation, calculated and dated today.
  void ProponerCalculo();
  bool Sociedad() const;
  TAlmacenCeldas390 Almacen() const;
  void Rotulos();
  QList<int> NumerosPagina() const;
};
