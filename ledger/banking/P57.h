#pragma once
// Screen 57, "Introducción Extracto Bancario": a bank subaccount against
// its bank. The bank's movements (read from Norma 43 files) stand in the
// left grid, the subaccount's journal lines in the right one; lines are
// paired automatically, by hand from a selection on both sides, or a
// group is undone. The work is kept per period and subaccount in file 94
// and the journal lines of saved pairs carry LINPUN 1
// (accounting/PunteoBancario.h).

#include <QString>

#include "ledger/entries/CabeceraPantalla.h"

class QCheckBox;
class TRuta;
struct TExtractoNorma43;

class TF57 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF57(QWidget* Propietario = nullptr);
  ~TF57() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TRuta* RutaFichero = nullptr;
  TEntrada* NombreFichero = nullptr;

  TBarra* Barra2 = nullptr;
  TEntrada* LineaBanco = nullptr;
  TTabla* TablaBanco = nullptr;
  TEntrada* LineasBanco = nullptr;
  TEntrada* ImporteCargoBanco = nullptr;
  TEntrada* ImporteIngresoBanco = nullptr;
  TEntrada* Mostrarpunteados = nullptr;

  TBarra* Barra3 = nullptr;
  TEntrada* LineaExtracto = nullptr;
  TTabla* TablaCuenta = nullptr;
  TEntrada* LineasExtracto = nullptr;
  TEntrada* ImporteDebeExtracto = nullptr;
  TEntrada* ImporteHaberExtracto = nullptr;
  TEntrada* Incorporar = nullptr;

  int Desde = 0;
  int Hasta = 0;
  int FicheroSubcuentas = 5;
  int NumeroPunteo = 0;
  bool SoloCasados = false;
  bool AvisoalSalir = false;
  bool PrimerPaso = false;

  TClientDataSet* FicheroBanco = nullptr;
  int NumFicheroBanco = 0;
  TClientDataSet* FicheroExtracto = nullptr;
  int NumFicheroExtracto = 0;

  bool ComprobarPeriodo();
  void EjercicioSalidaconCambio();
  void SubcuentaAntesdeLeer();
  void SubcuentaSalidaconCambio();
  void RutaFicheroSalidaconCambio();
  void NombreFicheroSalidaconCambio();
  void Barra1Funcion(int Funcion);
  void IncorporarChange();
  void MostrarpunteadosChange();
  // A click in a grid: a paired line leaves the selection; the sums follow.
  void TablaBancoCellClick();
  void TablaCuentaCellClick();
  // A double click on a paired line shows its group alone; another double
  // click shows every line again.
  void TablaBancoDblClick();
  void TablaCuentaDblClick();

  // 0 nothing to ask, 1 agreed after a question, 2 declined.
  int ComprobarFicheroNorma43(const TExtractoNorma43& Extracto);
  void ImportarFicheroNorma43(const TExtractoNorma43& Extracto);
  void PuntearSeleccionados();
  void PunteoAutomatico();
  void DesmarcarGrupo();
  void GrabarPunteo();
  void BorrarPunteo();

  // The LINs of the lines selected in a grid.
  QList<int> Seleccionadas(TTabla* Tabla, TClientDataSet* Fichero) const;

 protected:
  void PrimeraVez() override;

 private:
  void Sumar();
  void LimpiarSeleccion();
  void Filtrar();
  void MostrarGrupo(int Numero);
  void DejarGrupo();
  void Refrescar();
  void DobleClic(TTabla* Tabla, TClientDataSet* Fichero);
  void Vaciar();
  bool ConClaves() const;
};
