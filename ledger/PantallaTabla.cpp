#include "ledger/PantallaTabla.h"

#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

#include <utility>

TPantallaTabla::TPantallaTabla(QWidget* Propietario, TDescripcionPantallaTabla Descripcion)
    : TFormulario(Propietario), FDescripcion(std::move(Descripcion)) {
  setObjectName(FDescripcion.Nombre);
  setWindowTitle(FDescripcion.Titulo);
  resize(FDescripcion.Ancho, FDescripcion.Alto);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
}

void TPantallaTabla::Completar(TControlDatos* CampoClave, TControlDatos* CampoFoco) {
  const TDescripcionPantallaTabla& d = FDescripcion;
  Tabla1 = GridLedger(this, d.TopGrid, d.AnchoGrid, d.Columnas);
  Informe1 = InformeLedger(this, d.Fichero, d.TituloListado, d.Diseno, Barra1);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = d.Fichero,
                   .Botones = d.Botones,
                   .Grid = Tabla1,
                   .CampoClavePrimera = CampoClave,
                   .CampoFoco = CampoFoco,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
}
