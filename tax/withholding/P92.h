#pragma once
// Screen 92, "Listado de Retenciones": the issued or received invoices of
// a date range that carry a withholding, copied into the workstation's
// working table 70 and listed grouped by withholding type, and optionally
// by subaccount, with base, percentage, withholding and invoice total. It
// stores nothing.

#include <QString>

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
struct TSeleccionRetenciones;

class TF92 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF92(QWidget* Propietario = nullptr);
  ~TF92() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* Fechafinal = nullptr;
  TEntrada* TipoFacturas = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntradaConsulta* SeleccionSubcuenta = nullptr;
  TEntrada* TipoRetencion = nullptr;
  TEntrada* Agrupar = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* Doble = nullptr;
  TInforme* Informe1 = nullptr;

  bool PrimerPaso = false;
  QString SerieDocumento;  // series "." number of the row being printed
  int TotalSubcuentas = 0;
  int FicheroSubcuentas = 5;

  // The period's dates, currency and subaccount file, then the title.
  void EjercicioSalidaconCambio();
  void PonerTitulo();
  void SeleccionSubcuentaAntesdeLeer();
  // Functions 1 to 5: the listing to the screen, printer, PDF,
  // spreadsheet or e-mail.
  void Barra1Funcion(int Funcion);
  // The selection as typed.
  TSeleccionRetenciones Seleccion() const;
  // File 70 filled again and listed to the output Tipo (as TInforme::Listar
  // takes it); false when nothing was listed.
  bool ListarRetenciones(int Tipo);

 protected:
  void PrimeraVez() override;
};
