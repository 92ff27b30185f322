#pragma once
// Screen 147, "Listado de control de declaraciones": for every client
// company of the installation, the amounts of one of the older returns
// (Modelos 110, 115, 130 and 300) in the four quarters of a year, or
// whether the return of one period is stored and when its form was printed
// and its file written (tax/data/batch/ControlDeclaraciones.h). Each run builds
// the table "ListadoModelos", lists it and frees it; nothing is stored.

#include <QList>

#include "controls/Formulario.h"
#include "tax/data/batch/ControlDeclaraciones.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TF147 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF147(QWidget* Propietario = nullptr);
  ~TF147() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Modelo = nullptr;
  TEntrada* TipoListado = nullptr;
  TEntrada* Periodicidad = nullptr;
  TEntrada* Trimestre = nullptr;
  TEntrada* Fecha = nullptr;
  // "Listado de formularios" (amounts) and "Control trimestral" (state).
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  bool PrimerPaso = false;

  // Functions 1 to 5: the listing to the screen, printer, PDF,
  // spreadsheet or e-mail.
  void Barra1Funcion(int Funcion);
  // Shows the period field for the state listing only, titled by the
  // periodicity.
  void TipoListadoSalidaconCambio();
  // The selection as typed.
  TSeleccionControl Seleccion() const;
  // "Faltan datos para comenzar listado" when the selection is incomplete.
  bool ComprobarDatosListado();
  // The lines of the listing read over the client companies.
  QList<TLineaControl> LeerDatosControl();
  QList<TLineaControl> LeerDatosControl130();
  // The run with output Tipo (as TInforme::Listar takes it); false when
  // nothing was listed.
  bool ListarControl(int Tipo);

 protected:
  void PrimeraVez() override;
};
