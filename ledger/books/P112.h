#pragma once
// Screen 112, "Extracto de Cuenta de Explotación": the account statement
// of the expense and income subaccounts from the analytic distribution of
// the entry lines: for each subaccount the analytic balance brought
// forward at the start date, each distribution line with its running
// balance, and the totals of the period and of the year. It can be
// narrowed to one analytic group, subgroup or distribution table.

#include <QString>

#include "accounting/ExtractoCuenta.h"
#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF112 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF112(QWidget* Propietario = nullptr);
  ~TF112() override;

  TBarra* Barra1 = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* Fechafinal = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* Doble = nullptr;
  TEntradaConsulta* SubcuentaInicial = nullptr;
  TEntradaConsulta* SubcuentaFinal = nullptr;
  TEntradaConsulta* Tabla = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Justificante = nullptr;
  TInforme* Informe1 = nullptr;

  int ComienzoPeriodo = 0;
  QString EjercicioInicio;
  int FicheroSubcuentas = 415;
  QString Documento;
  double DebeAnterior = 0;
  double HaberAnterior = 0;
  double SaldoAnterior = 0;
  double SaldoPeriodo = 0;
  double AcumuladoDebe = 0;
  double AcumuladoHaber = 0;
  double ImporteDebe = 0;
  double ImporteHaber = 0;
  // The balances of the run's range, read once before the listing.
  TSaldosAnteriores Saldos;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void FechaInicialSalidaconCambio();
  void AsignarFicheroSubcuentas();
  void ListadoExtracto(int Funcion);

  void InformeChequeoCabecera1(int NumeroCabecera, bool& SiImprime);
  void InformeChequeoLinea(bool& SiImprime);
  void InformeListaLinea(QObject* Sender, QString& Value);
  void InformeListaTotales(QObject* Sender, QString& Value);

  TSeleccionAnalitica Seleccion() const;

 protected:
  void PrimeraVez() override;
  // Every activation sets the currency to euros.
  bool event(QEvent* Evento) override;
};
