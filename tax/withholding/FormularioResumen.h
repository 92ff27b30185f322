#pragma once
// The frame of the annual summaries with a line per perceptor (Modelo 180
// and Modelo 190): the return's bar over the summary's file and the line
// bar over its lines, the key (fiscal year and declaration type), the
// dates, the previous declaration, the three panels "Certificados",
// "Listado" and "Fichero" above the lines, the perceptor's identification,
// and the events of bar, key and panels wired to the screen's own
// handlers.

#include <functional>

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TPanelBarra;
class TTabla;
struct TPeticionResumen;

class TFResumenModelo : public TFormulario {
  Q_OBJECT

 public:
  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* TipoDeclaracion = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Anterior = nullptr;
  TEntrada* FechaGrabacion = nullptr;
  TPanelBarra* PanelBarra1 = nullptr;  // "Certificados"
  TPanelBarra* PanelBarra2 = nullptr;  // "Listado"
  TPanelBarra* PanelBarra3 = nullptr;  // "Fichero"

  TTabla* Tabla1 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* TipoDetalle = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Representante = nullptr;
  TEntrada* Entrada1 = nullptr;                  // NOM
  TEntradaConsulta* EntradaConsulta2 = nullptr;  // PRO
  TEntrada* AnoDevengo = nullptr;

  // 0 nothing, 1 paper form to the printer, 2 paper form as PDF, 3 file
  // for filing: set only around the save that starts an output.
  int QueGenerar = 0;
  bool PrimerPaso = false;

  virtual void EjercicioSalidaconCambio() = 0;
  virtual void TipoDeclaracionSalidaconCambio() = 0;
  virtual void Barra1DespuesdeLeer() = 0;
  virtual void Barra1AntesdeGrabar(bool& NoGrabar) = 0;
  virtual void Barra1ComprobarListado(bool& SiListar) = 0;
  virtual void Barra1Funcion(int Funcion) = 0;
  virtual void PanelBarra1Chequear(bool& NoSeguir) = 0;
  virtual void PanelBarra1BotonPulsado(int Funcion) = 0;
  virtual void PanelBarra2Chequear(bool& NoSeguir) = 0;
  virtual void PanelBarra2BotonPulsado(int Funcion) = 0;
  virtual void PanelBarra3Chequear(bool& NoSeguir) = 0;
  virtual void PanelBarra3BotonPulsado(int Funcion) = 0;

 protected:
  using TFormulario::TFormulario;
  // The bars applied (the summary's file Fichero, the lines' FicheroLineas
  // numbered by Linea) and the events wired: the screen's window events
  // too.
  void ConectarResumen(int Modelo, int Fichero, int FicheroLineas, TEntrada* Linea);
  // The output Salida of the return as it is saved: QueGenerar holds it
  // while the bar saves, the lines committed; then Generar runs with the
  // key, date, previous declaration and company read before the save. A
  // program error is told.
  void GenerarSalidaResumen(int Salida, const std::function<void(const TPeticionResumen&)>& Generar);
};
