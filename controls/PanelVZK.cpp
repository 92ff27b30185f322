/*
 * Builds a sunken frame with a title strip and applies a set of properties to it. The constructor
 * creates the label before calling Aplicar, whose setters use it.
 */
#include "controls/PanelVZK.h"

#include <QLabel>

TPanelVZK::TPanelVZK(TFormulario* Owner, QWidget* Parent, const PropiedadesPanelVZK& Propiedades)
    : QFrame(Parent), TComponente(Owner, this) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  FEtiquetaTitulo = new QLabel(this);
  FEtiquetaTitulo->setGeometry(6, 0, 173, 17);
  FEtiquetaTitulo->setAutoFillBackground(true);
  QPalette paleta = FEtiquetaTitulo->palette();
  // The gradient colour of an inactive window caption.
  paleta.setColor(QPalette::Window, QColor(215, 228, 242));
  paleta.setColor(QPalette::WindowText, QColor(153, 51, 51));
  FEtiquetaTitulo->setPalette(paleta);
  QFont letra(QStringLiteral("Tahoma"));
  letra.setPointSize(9);
  FEtiquetaTitulo->setFont(letra);
  Aplicar(Propiedades);
}

void TPanelVZK::Aplicar(const PropiedadesPanelVZK& Propiedades) {
  // An empty name leaves the present one.
  if (!Propiedades.Name.isEmpty()) setName(Propiedades.Name);
  move(Propiedades.Left, Propiedades.Top);
  resize(width(), Propiedades.Height);
  // Goes through setWidth so that the strip follows; the height set just before is kept.
  setWidth(Propiedades.Width);
  setAlign(Propiedades.Align);
  // Visible only hides: true does not show a hidden panel.
  if (!Propiedades.Visible) hide();
  setTitulo(Propiedades.Titulo);
}

void TPanelVZK::setTitulo(const QString& Valor) {
  if (Valor == FTitulo) return;
  FEtiquetaTitulo->setText(Valor);
  FTitulo = Valor;
}

void TPanelVZK::setWidth(int Valor) {
  resize(Valor, height());
  // Leaves 6 pixels on each side: a panel 185 wide has a strip of 173.
  FEtiquetaTitulo->resize(Valor - 12, FEtiquetaTitulo->height());
}
