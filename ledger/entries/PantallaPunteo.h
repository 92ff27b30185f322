#pragma once
// What the two manual ticking screens share (screens 71 and 81): the
// period field, the view option list, the subaccount look-up on the
// chart's subaccounts (a code typed short is expanded to the chart's
// digits before it is read), the grid's leading columns and the hidden
// fields a row is read by, the working table of lines (accounting/Punteo.h)
// with its bar, the reading of the period typed, the loading of the rows,
// the step to a neighbour subaccount and the opening of a row's entry.
// Each screen says how it loads, marks and sums its rows.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "accounting/Punteo.h"
#include "controls/ConversionesEntrada.h"
#include "ledger/entries/CabeceraPantalla.h"

class QGridLayout;
class QVBoxLayout;
struct TColumna;

class TPantallaPunteo : public TFormulario {
  Q_OBJECT

 public:
  ~TPantallaPunteo() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Visualizar = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Punteo = nullptr;
  TEntrada* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* LineaDetalle = nullptr;
  TEntrada* TipoEntrada = nullptr;
  TEntrada* TipoAsiento = nullptr;

  int FicheroSubcuentas = 5;
  QString SubcuentaAuxiliar;
  QString UltimaSerie;
  int UltimoDocumento = 0;
  int UltimaIntroduccion = 0;
  int UltimoTipo = 0;
  int IniciodelPeriodo = 0;
  int FinaldelPeriodo = 0;
  TClientDataSet* FicheroTemporal = nullptr;
  int NumFicheroTemporal = 0;

  void FormActivate();
  // The typed period read: the currency of the totals, its chart's
  // subaccount file, its first and last dates.
  void ComprobarPeriodo();
  virtual void Barra1DespuesdeLeer() = 0;
  virtual void Barra1Funcion(int Funcion) = 0;

 protected:
  // Screen Numero (form "F" and the number) with the bar, the period, the
  // view captioned Vistas and the subaccount in the header grid Cabecera.
  TPantallaPunteo(QWidget* Propietario, int Numero, const QStringList& Vistas);

  void showEvent(QShowEvent* Evento) override;
  void PrimeraVez() override;

  // The rows loaded into the working table and the totals worked out.
  virtual void CargarLineas() = 0;
  virtual void CalcularTotales() = 0;
  // The application's currency and the totals' from the period read.
  virtual void FijarMoneda() = 0;

  // The grid Tabla1 under the header with its Columnas formats: the key
  // column, date and series lead, Resto follows; then the hidden fields.
  void ConstruirTabla(const QString& Columnas, const QList<TColumna>& Resto);
  // A total field (amount, not editable) captioned Titulo.
  TEntrada* Total(const char* Nombre, const char* Titulo, int TituloEsp);
  // A hidden field of bar 1 on the working table's column Campo.
  TEntrada* Oculto(const char* Nombre, const char* Campo, TEntradaTipo Tipo);
  // Bar 1 on the working table with the function Botones, and the wiring
  // of the period, subaccount and view; the last step of the constructor.
  void ConstruirBarra(const QStringList& Botones);

  // Loads the rows when the period, the subaccount and the view are given.
  void Recargar();
  // The grid shown again from the working table, laid out anew.
  void Refrescar();
  // The rows loaded from the request Peticion builds, with a wait cursor;
  // a refusal from below is shown.
  void CargarPeticion(const std::function<TPeticionPunteo()>& Peticion);
  // The series, document, origin and kind of the row read.
  void LeerUltimaLinea();
  // A period and a subaccount are typed.
  bool HayDatos() const;
  // The entry of the last row chosen opened on screen Pantalla under the
  // period code EjercicioPaso.
  void AbrirAsiento(int Pantalla, const QString& EjercicioPaso);
  // The subaccount Buscar finds shown with its rows (nothing when none).
  void PasarASubcuenta(const std::function<QString()>& Buscar);

  QVBoxLayout* Raiz = nullptr;
  QGridLayout* Cabecera = nullptr;
};
