#pragma once
// Screen 65, "Parámetros Enlace con Nóminas": what the link with the
// payroll program needs on the accounting side, in the company's
// parameters (file 12): the payroll entries' series and accounts in record
// 1 with payroll companies 1 to 5, companies 6 to 10 and 11 to 15 in
// records 2 and 3, the exempt severance account in record 31. The payroll
// database is located through the other-company helper when the screen
// opens; a link that cannot be located closes it at its first activation.

#include <memory>

#include "ledger/entries/CabeceraPantalla.h"

class TEmpresaAdjunta;

class TF65 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF65(QWidget* Propietario = nullptr);
  ~TF65() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntradaConsulta* Serie = nullptr;
  // Debit side.
  TEntrada* CuentaSueldos = nullptr;          // CTASS
  TEntrada* CuentaExento = nullptr;           // CTADIE
  TEntrada* CuentaPeriodificacion = nullptr;  // CTAPP (hidden)
  TEntrada* CuentaProrratasDebe = nullptr;    // CTAPRD (hidden)
  TEntrada* CuentaSSocialDebe = nullptr;      // CTASED
  TEntrada* Indemnizacion = nullptr;          // SOPIV1 of record 31, unbound
  // Credit side.
  TEntrada* CuentaSSocialTrabajador = nullptr;  // CTASSH
  TEntrada* CuentaIRPF = nullptr;               // CTAIRP
  TEntrada* CuentaAnticipos = nullptr;          // CTAANT
  TEntrada* CuentaCuotaSindical = nullptr;      // CTASIN
  TEntrada* CuentaOtrasDeducciones = nullptr;   // CTADED
  TEntrada* CuentaRemuneraciones = nullptr;     // CTAREM
  TEntrada* CuentaProrratasHaber = nullptr;     // CTAPRH (hidden)
  TEntrada* CuentaSSocialHaber = nullptr;       // CTASEH, always expanded
  // Payroll companies 1 to 15 (Empresa[0] is company 1); 1 to 5 bound to
  // record 1, the others read and written by the screen.
  TEntradaConsulta* Empresa[15] = {};
  QGroupBox* GrupoEnlace = nullptr;
  QLabel* LabelBD = nullptr;
  QLabel* LabelUnidad = nullptr;

  // Set when the payroll database could not be located.
  bool NoEnlace = false;

  void CuentaExit(TEntrada* Campo);
  void CuentaSalidaconCambio(TEntrada* Campo);
  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void Barra1DespuesdeGrabar();
  // The account fields, in creation order.
  QList<TEntrada*> Cuentas() const;

 protected:
  void PrimeraVez() override;

 private:
  void MostrarEnlace();
  void Enlazar();
  void LeerRegistro1();
  std::unique_ptr<TEmpresaAdjunta> Nominas;
};
