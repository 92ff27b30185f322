#include "controls/PintarCampos.h"

#include <QGroupBox>
#include <QWidget>

#include "app/Aplicacion.h"
#include "controls/Formulario.h"
#include "controls/PanelVZK.h"
#include "controls/Tablero.h"

namespace {
void Blanquear(QWidget* Panel) {
  QPalette paleta = Panel->palette();
  paleta.setColor(QPalette::Window, Qt::white);
  Panel->setPalette(paleta);
  Panel->setAutoFillBackground(true);
}
}  // namespace

QColor ColorQt(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

void PintarCamposFormulario(QObject* Formulario, bool DisenoBlanco) {
  auto* formulario = qobject_cast<TFormulario*>(Formulario);
  if (!formulario) return;
  // A control's Pintar does not add or remove components: walk a copy.
  const QList<TComponente*> componentes = formulario->Components();
  for (TComponente* c : componentes)
    if (auto* pintable = dynamic_cast<TControlPintable*>(c)) pintable->Pintar();
  if (!DisenoBlanco) return;
  for (TComponente* c : componentes) {
    if (auto* panel = dynamic_cast<TPanelVZK*>(c)) {
      panel->setFrameShape(QFrame::NoFrame);
      Blanquear(panel);
    } else if (auto* tablero = dynamic_cast<TTablero*>(c)) {
      Blanquear(tablero);
    }
  }
  for (QGroupBox* grupo : formulario->findChildren<QGroupBox*>()) Blanquear(grupo);
}

void InstalarPintorCampos(TAplicacion& Aplicacion) { Aplicacion.PintorCampos = PintarCamposFormulario; }
