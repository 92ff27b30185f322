/*
 * Builds a line-annex screen in two stages: the constructor makes the header, the hidden line
 * field and the grid from the design, and Completar then binds the record bar and creates the
 * cycle. A derived screen adds its fields between the two. After that, activating the window,
 * saving and deleting are passed on to the cycle.
 */
#include "corptax/AnexoLineas.h"

#include <QEvent>

#include "app/AlturaVentanas.h"
#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TFAnexoLineas::TFAnexoLineas(QWidget* Propietario, const TDisenoAnexoLineas& Diseno)
    : TFormulario(Propietario), diseno_(Diseno) {
  setObjectName(diseno_.Nombre);
  setWindowTitle(diseno_.Titulo);
  // FormCreate: the height of the window's layout kind.
  const int alto = AlturaVentana(diseno_.TipoAltura, false);
  // A height of zero or less from AlturaVentana is replaced by 460.
  resize(diseno_.Ancho, alto > 0 ? alto : 460);
  CrearCabeceraAnexo(this, Barra1, Periodo);
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = diseno_.ColumnaLinea, .Tipo = Entero,
                        .LongitudEdit = 4, .Visible = false});
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 4, .Top = 78, .Width = diseno_.Ancho - 8, .Lineas = 5});
  Tabla1->setColumns(diseno_.Columnas);
}

TFAnexoLineas::~TFAnexoLineas() = default;

// Must be called once the screen's fields exist; until then ciclo_ is null and Ciclo() must not be
// used.
void TFAnexoLineas::Completar(TControlDatos* CampoFoco, std::function<void()> ManejadorPeriodo) {
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = diseno_.Fichero,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar"), QStringLiteral("Borrar"),
                                                   QStringLiteral("Nueva línea")),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Periodo,
                   .CampoClaveSegunda = Linea,
                   .CampoFoco = CampoFoco,
                   .Ultimo = true,
                   .Construir = true});
  ciclo_ = std::make_unique<TCicloAnexo>(
      this, Barra1, Periodo,
      TCicloAnexo::TVariante{.Lineas = true, .AvisaDesdeMenu = false, .ReleeDesdeMenu = false,
                             .AvisaAlCerrar = diseno_.AvisaAlCerrar},
      std::move(ManejadorPeriodo));
  // The bar's events reach the cycle through this object, so ciclo_ has to exist before they fire.
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { ciclo_->AntesdeGrabar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { ciclo_->DespuesdeBorrar(); };
  OnShow = MostrarVentana;
  ciclo_->ConectarCierre();
  Loaded();
}

void TFAnexoLineas::PrimeraVez() {
  // An activation before Completar finds no cycle and does nothing.
  if (ciclo_) ciclo_->Activar();
}

bool TFAnexoLineas::event(QEvent* Evento) {
  // The cycle runs before the base class handles the event, and only once Activada() holds.
  if (Evento->type() == QEvent::WindowActivate && Activada() && ciclo_) ciclo_->Activar();
  return TFormulario::event(Evento);
}
