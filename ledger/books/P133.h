#pragma once
// Screen 133, "Listado de presupuesto": the budget of an accounting period
// next to the ledger's actual figures for the same codes and the deviation
// between them, annual (one line per budgeted code) or monthly (budget,
// actual and deviation rows per code, month by month or accumulated up to
// a month), from the normal entries, the 'D' ones or both, or from the
// analytic lines of a group and subgroup. Functions 1 to 5 send it to the
// screen, a printer, a PDF, a spreadsheet or by e-mail.

#include <QHash>
#include <QString>

#include "controls/Formulario.h"

class QGroupBox;
class QWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;
struct TComparativo;
struct TSeleccionComparativo;

class TF133 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF133(QWidget* Propietario = nullptr);
  ~TF133() override;

  TBarra* Barra1 = nullptr;
  QWidget* Marco = nullptr;
  QGroupBox* GrupoDatosInforme = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* TipoListado = nullptr;
  TEntradaConsulta* Mes = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;
  TEntrada* Calculo = nullptr;
  QGroupBox* GrupoConfiguracionInforme = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* PaginaListado = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* Doble = nullptr;
  QGroupBox* PanelAnalitica = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  // The form's state.
  TClientDataSet* PlandeCuentas = nullptr;
  int NumPlandeCuentas = 0;
  bool CargadoPlan = false;
  int FicheroSubcuentas = 415;
  TClientDataSet* FicheroTemporal = nullptr;
  TInforme* InformeTratar = nullptr;
  bool NoSeguir = false;
  bool SiExcel = false;

  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void SubcuentaAntesdeLeer(TEntradaConsulta* Campo);
  void Barra1Funcion(int Funcion);
  void CambiarPeriodoComparativo();
  void CargarCuentasPresupuestadas();
  // True when the listing must not run (the message shown).
  bool ComprobarDatosComparativo();
  TSeleccionComparativo Seleccion() const;
  static void ListaLineaComparativo(QString& Value);

 protected:
  void PrimeraVez() override;

 private:
  void AsignarTitulo();
  void Listar(int Funcion, const TComparativo& Datos, bool Mensual);
};
