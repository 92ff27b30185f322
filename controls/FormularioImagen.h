#pragma once
// The enlarge window of an attached picture: the temporary IMGTEMP.JPG of
// the workstation's temporary folder, large, in a scrolling window.

#include <QDialog>
#include <QObject>
#include <QPointer>

class QLabel;
class QScrollArea;

class TVentanaImagen : public QDialog {
  Q_OBJECT

 public:
  explicit TVentanaImagen(QWidget* Padre = nullptr);

  QScrollArea* Desplazamiento;
  QLabel* Imagen;

 protected:
  // Escape closes it.
  void keyPressEvent(QKeyEvent* Evento) override;
};

class TFormularioImagen : public QObject {
  Q_OBJECT

 public:
  explicit TFormularioImagen(QObject* Padre = nullptr);

  // Shows IMGTEMP.JPG modally (680 pixels high in the 1024-pixel layout,
  // 532 otherwise); without the file nothing is shown and false.
  bool Execute();

  // The window while it is shown.
  TVentanaImagen* Ventana() const { return ventana; }

 private:
  QPointer<TVentanaImagen> ventana;
};
