/*
 * Shows a grid of numbered pictures and hands back the number of the one clicked through Activado,
 * which keeps its incoming value when the window is left without a click.
 */
#include "shell/FormularioIconos.h"

#include <QToolButton>

#include "controls/IconosRapidos.h"
#include "controls/Teclas.h"

TVentanaIconos::TVentanaIconos(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaIconos"));
  setWindowTitle(QStringLiteral("Gráficos disponibles"));
  setFixedSize(769, 498);
  setKeyPreview(true);
  for (int n = 1; n <= 174; ++n) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("Boton%1").arg(n));
    // Button 18 is the first of the second row, at x = 2 and y = 47; button 174 ends at y = 497,
    // just inside the window's height of 498.
    b->setGeometry(2 + 45 * ((n - 1) % 17), 2 + 45 * ((n - 1) / 17), 45, 45);
    b->setAutoRaise(true);
    b->setIconSize(QSize(32, 32));
    b->setFocusPolicy(Qt::StrongFocus);
    Botones.append(b);
  }
}

void TVentanaIconos::CargarIconos() {
  for (int n = 1; n <= Botones.size(); ++n)
    Botones[n - 1]->setIcon(QIcon(ImagenRapida(QStringLiteral("NUE") + QString::number(n), 32)));
}

void TFormularioIconos::Execute(QWidget* Propietario) {
  TVentanaIconos ventana(Propietario);
  ventana.CargarIconos();
  for (QToolButton* b : std::as_const(ventana.Botones)) {
    // The picture's number is the button's name from its sixth character.
    QObject::connect(b, &QToolButton::clicked, &ventana, [this, b, &ventana] {
      Activado = b->objectName().mid(5).toInt();
      ventana.accept();
    });
  }
  TeclasEscapeIntro(ventana, [&ventana] { ventana.reject(); });
  ventana.Loaded();
  // A number outside the grid, such as 0 for no picture, gets no button focused here.
  if (Activado >= 1 && Activado <= ventana.Botones.size()) ventana.Botones[Activado - 1]->setFocus();
  ventana.exec();
}
