#pragma once
// The small window that asks the look-up window for a search text: one
// upper-case text field and the "Buscar" button.

#include <QObject>
#include <QPointer>

#include "controls/Formulario.h"

class QPushButton;
class TEntrada;
class TTablero;

class TVentanaBusqueda2 : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaBusqueda2(QWidget* Padre = nullptr);

  TTablero* Tablero = nullptr;
  TEntrada* NombreBusqueda = nullptr;
  QPushButton* Buscar = nullptr;

 protected:
  // Enter searches, Escape closes: the window has no record bar to do it.
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  void ClickenBuscar();
};

class TFormularioBusqueda2 : public QObject {
  Q_OBJECT

 public:
  explicit TFormularioBusqueda2(QObject* Padre = nullptr);

  // Out: the text typed.
  QString Busqueda;

  // Shows the window modally; true when "Buscar" closed it. Busqueda takes
  // the field's value in any case.
  bool Execute();
  // The window while it is shown.
  TVentanaBusqueda2* Ventana() const { return ventana; }

 private:
  QPointer<TVentanaBusqueda2> ventana;
};
