#pragma once
// Screen 42, "Introducción Extracto Bancario": bank statements kept as
// numbered documents of a bank subaccount in a period (header file 93,
// lines file 92). Lines are typed or added from a Norma 43 file; each line
// may hold one journal line of the subaccount, found by date, side and
// amount when the line is added from a file or by the automatic pairing
// (F5). The journal lines held by the saved lines carry LINPUN 1: the save
// clears the marks of the stored lines, writes the statement and marks
// the lines as saved, all in the bar's one transaction
// (accounting/ExtractoBancario.h).

#include <QSet>
#include <QString>
#include <functional>

#include "ledger/entries/CabeceraPantalla.h"

class TApuntesLibres;
struct TExtractoNorma43;
struct TMovimientoExtracto;

class TF42 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF42(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TEntrada* Extracto = nullptr;
  TEntrada* NombreFichero = nullptr;
  QToolButton* BotonAbrir = nullptr;

  TBarra* Barra2 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* SubcuentaDetalle = nullptr;
  TEntrada* ExtractoDetalle = nullptr;
  TEntrada* Linea = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Concepto = nullptr;
  TEntrada* Cargo = nullptr;
  TEntrada* Ingreso = nullptr;
  TEntrada* Punteado = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntrada* Entrada3 = nullptr;

  // The file chooser of the open button; the system's open dialog unless
  // a test replaces it (an empty name: cancelled).
  std::function<QString()> DialogoAbrir;

  int Desde = 0;
  int Hasta = 0;
  int FicheroSubcuentas = 5;
  qlonglong ExtractoAnterior = 0;
  bool PrimerPaso = false;

  bool ComprobarPeriodo();
  void EjercicioSalidaconCambio();
  void SubcuentaAntesdeLeer();
  void FechaExit();
  void Barra1Funcion(int Funcion);
  void BotonAbrirClick();
  void NombreFicheroSalidaconCambio();
  void Barra1AntesdeGrabar();
  void Barra1DespuesdeGrabar();
  void Barra1AntesdeBorrar();

  // 0 nothing to ask, 1 agreed after a question, 2 declined.
  int ComprobarFicheroNorma43(const TExtractoNorma43& Fichero);
  void ImportarFicheroNorma43(const TExtractoNorma43& Fichero);
  void LeerRegistroNorma43(const TMovimientoExtracto& Movimiento);
  // The pending movement appended to the statement's lines, paired with
  // the first free journal line of its date, side and amount.
  void GrabarMovimientoExtracto(const TApuntesLibres& Libres, QSet<QString>& Tomados);
  void PunteoAutomaticoExtracto();
  void DesmarcarApuntesExtracto();

 protected:
  void PrimeraVez() override;

 private:
  bool ConClaves() const;
  void VaciarFichero();

  // The pending Norma 43 movement.
  int FechaOperacion = 0;
  double Importe = 0;
  bool Debe = false;
  QString Descripcion;
  int NumeroLinea = 0;
};
