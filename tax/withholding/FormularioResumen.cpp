#include "tax/withholding/FormularioResumen.h"

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "listings/PanelBarra.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/DeclaracionesInformativas.h"

void TFResumenModelo::ConectarResumen(int Modelo, int Fichero, int FicheroLineas, TEntrada* Linea) {
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = Fichero,
                   .Botones = BotonesResumenModelo(Modelo),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoFoco = NIF,
                   .Construir = true});
  AplicarBarraLineasModelo(Barra2, Barra1, FicheroLineas, Tabla1, EjercicioDetalle, TipoDetalle, Linea, NIF);

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnComprobarListado = [this](QObject*, bool& SiListar) { Barra1ComprobarListado(SiListar); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  PanelBarra1->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra1Chequear(NoSeguir); };
  PanelBarra1->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra1BotonPulsado(Funcion); };
  PanelBarra2->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra2Chequear(NoSeguir); };
  PanelBarra2->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra2BotonPulsado(Funcion); };
  PanelBarra3->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra3Chequear(NoSeguir); };
  PanelBarra3->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra3BotonPulsado(Funcion); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
}

void TFResumenModelo::GenerarSalidaResumen(int Salida, const std::function<void(const TPeticionResumen&)>& Generar) {
  QueGenerar = Salida;
  struct Fin {
    int& q;
    ~Fin() { q = 0; }
  } fin{QueGenerar};
  // The return's key and data as they are saved: the bar may start a new
  // record once it has written them.
  TPeticionResumen p;
  p.Ejercicio = Ejercicio->Valor().toInt();
  p.TipoDeclaracion = TipoDeclaracion->Valor().toInt();
  p.Fecha = Fecha->Valor().toInt();
  p.Anterior = Anterior->Text().trimmed();
  p.Salida = Salida;
  if (TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  // The output is made from the lines as committed, after the save.
  if (!Barra1->Grabacion()) return;
  try {
    Generar(p);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
