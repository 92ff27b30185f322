#include "controls/FormularioBusqueda2.h"

#include <QKeyEvent>
#include <QPushButton>
#include <memory>
#include <QApplication>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tablero.h"

TVentanaBusqueda2::TVentanaBusqueda2(QWidget* Padre) : TFormulario(Padre) {
  setObjectName(QStringLiteral("VentanaBusqueda2"));
  setWindowTitle(QStringLiteral("Localización de Registros"));
  setFixedSize(315, 80);
  Tablero = new TTablero(this, this, {.Name = QStringLiteral("Tablero1"), .Width = 315, .Height = 80});
  NombreBusqueda = new TEntrada(this, Tablero,
                                {.Name = QStringLiteral("NombreBusqueda"),
                                 .Left = 5,
                                 .Top = 10,
                                 .Tipo = Texto,
                                 .LongitudEdit = 40,
                                 .Mayusculas = true,
                                 .Titulo = QStringLiteral("Texto"),
                                 .TituloPos = TTituloPos::Arriba,
                                 .EdicionWidth = 300});
  Buscar = new QPushButton(QStringLiteral("Buscar"), Tablero);
  Buscar->setObjectName(QStringLiteral("Buscar"));
  QFont negrita = Buscar->font();
  negrita.setBold(true);
  Buscar->setFont(negrita);
  Buscar->setGeometry(230, 52, 75, 24);
  connect(Buscar, &QPushButton::clicked, this, [this] { ClickenBuscar(); });
  Loaded();
}

void TVentanaBusqueda2::ClickenBuscar() {
  // The field is left first, so that what was typed is its value.
  Buscar->setFocus(Qt::OtherFocusReason);
  accept();
}

void TVentanaBusqueda2::keyPressEvent(QKeyEvent* Evento) {
  switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ClickenBuscar();
      return;
    case Qt::Key_Escape:
      reject();
      return;
    default:
      TFormulario::keyPressEvent(Evento);
  }
}

TFormularioBusqueda2::TFormularioBusqueda2(QObject* Padre) : QObject(Padre) {}

bool TFormularioBusqueda2::Execute() {
  auto forma = std::make_unique<TVentanaBusqueda2>();
  ventana = forma.get();
  if (TAplicacion* app = ObtenerAplicacion()) app->PintarCampos(forma.get());
  forma->NombreBusqueda->Foco();
  QPointer<QWidget> anterior = QApplication::activeWindow();
  const bool ok = forma->exec() == QDialog::Accepted;
  // The window under it is active again (the platform may not do it).
  if (anterior && QApplication::activeWindow() != anterior) QApplication::setActiveWindow(anterior);
  Busqueda = forma->NombreBusqueda->Valor().toString();
  return ok;
}
