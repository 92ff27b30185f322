#include "admin/DialogoParametros.h"

#include "admin/P55.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

int TDialogoParametros::Execute() { return exec(); }

TF55* TDialogoParametros::Parametros() const { return qobject_cast<TF55*>(parentWidget()); }

void TDialogoParametros::AplicarBarra(TEntrada* Foco) {
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 12,
                   .Botones = TF55::BotonesGrabar(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Foco,
                   .DesactivarEscape = true,
                   .NoBorrarMaestro = true,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) {
    if (Funcion != 27) return;
    SelectNext(true);
    Close();
  };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { Devolver(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) {
    SehaGrabado = true;
    Close();
  };
  OnShow = MostrarVentana;
  OnClose = [this](QObject*, TCloseAction& Accion) {
    FormClose();
    Accion = caFree;
  };
}

void TDialogoParametros::Barra1DespuesdeLeer() {
  // Without record 1 the dialog can only hand its values back.
  OcultarBarraSinRegistro(Barra1, this, reducido);
}
