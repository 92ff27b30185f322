#pragma once
// Screen 140, "Modelo 390": the annual VAT summary from fiscal year 2014,
// in the accounting program's mode. One return per year and declaration
// type: its header in file 481 and every value as a typed cell in file
// 482. Nine pages over our drawing of the form (the accounting program
// never shows pages 5 and 6); the totals follow every change; earlier
// years go to the screens of their designs.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "controls/Formulario.h"
#include "tax/data/vat/SalidaModelo390_2014.h"
#include "tax/data/vat/TotalesModelo390_2014.h"

class QLabel;
class QScrollArea;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TPaginaModelo;
class TPanelBarra;
struct TAlmacenCeldas390;

// What differs between the programs that share the screen: this program's
// row, and those of the taxes and estimation programs, where the company
// is the third key, looked up on that program's company file.
struct TModoModelo390 {
  QString Programa;
  int FicheroCabecera = 0;
  int FicheroCeldas = 0;
  bool EmpresaEnClave = false;
  int FichaParametros = 0;
  int (*AnoVersion)() = nullptr;
  int FicheroEmpresa = 0;
  QString NombreEmpresa;   // the column the look-up shows
  QString RejillaEmpresa;  // the look-up window's columns
};
const QList<TModoModelo390>& ModosModelo390();

// A page of the screen: its panel's suffix ("1" to "4", "5A", "5B", "6" to
// "8") and its cell fields.
struct TPagina390 {
  QString Panel;
  QStringList Campos;
};
// The nine pages, in order (Pagina 1 to 9).
const QList<TPagina390>& Paginas390();

class TFModelo390 : public TFormulario {
  Q_OBJECT

 public:
  explicit TFModelo390(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Empresa = nullptr;  // this program's hidden company 1
  TEntradaConsulta* EmpresaConsulta = nullptr;  // the company look-up of the other programs
  TEntrada* Emision = nullptr;
  TEntrada* Anterior = nullptr;
  QLabel* EtiEjercicio = nullptr;
  QLabel* EtiSustitutiva = nullptr;
  QLabel* EtiAnterior = nullptr;
  QScrollArea* Desplazamiento = nullptr;
  TPaginaModelo* Tablero[10] = {};  // by Pagina, 1 to 9
  // The outputs: the agency's printing page, the file for filing, the
  // draft; and the listing of the checks' errors.
  TPanelBarra* PanelModelo = nullptr;
  TPanelBarra* PanelFichero = nullptr;
  TPanelBarra* PanelBorrador = nullptr;
  TInforme* Informe1 = nullptr;

  TModoModelo390 Modo;
  int Pagina = 1;
  int AnoVersion = 0;
  QString Mensaje;
  bool NoGraficos = false;
  bool NoSacarMensaje = false;
  bool ProcesoListado = false;
  bool ProcesoInternet = false;
  int TipoDecTemporal = 1;
  int EmpresaTemporal = 0;
  int Formato = 0;
  // The return as the save wrote it, for the output run once it has
  // committed.
  TDatosSalida390 SalidaGrabada;
  QList<TProrrataActividad390> Prorratas;  // ActividadesProrrata and its arrays

  // The steps the calculation and the reading call (identification,
  // page 1, the accounting calculation, page 7); each is its own unit's,
  // and an empty one does nothing.
  std::function<void(TFModelo390&)> CalcularIdentificacion, CalculosPagina1, CalculoContabilidad, CalculosPagina7;
  // The other programs' calculations and exemption rule.
  std::function<void(TFModelo390&)> CalculoEstimacion, CalculoImpuestos;
  std::function<bool(TFModelo390&)> Exenta;
  QList<int> Actividades1, Actividades2;  // the activity lists of page 1 (estimation program)
  double ProrrataFinal = 0;
  double ProrrataInicial = 0;
  int TipoProrrataCON = 0;

  TEntrada* Campo(const QString& Nombre) const;
  // The company of the return (1 in this program), the cells' file of the
  // mode and the key of the return's cells.
  int CodigoEmpresa() const;
  bool ProgramaContable() const;
  TAlmacenCeldas390 Almacen() const;
  QVariantList ClaveCeldas(int TipoDeclaracion, int Empresa) const;

  void EjercicioSalidaconCambio();
  void TipoDeclaracionSalidaconCambio();
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeEliminar();
  void Barra1Funcion(int Funcion);
  void CalcularTotales();
  void CalculosPagina6();
  void Calculo653();
  void Calculo654();
  void InicializarPantalla();
  void MostrarPagina(int Numero);

  void PanelModeloChequear(bool& NoSeguir);
  void PanelFicheroChequear(bool& NoSeguir);
  void PanelBorradorChequear(bool& NoSeguir);
  void PanelModeloBotonPulsado();
  void PanelFicheroBotonPulsado();
  void PanelBorradorBotonPulsado();
  // The file of the saved return, its checks and the agency's page; true
  // when the file was written.
  bool GenerarFicheroXML();
  void ImprimirBorrador();

 protected:
  void PrimeraVez() override;

 private:
  bool cerrando = false;
};
