#pragma once
// The listing-choice window ("Gestión de listados"): five big pictures,
// one per output, chosen with a click or F1 to F5. The component's fields
// carry the input and the result; Execute runs the window modally.

#include <QDialog>
#include <array>

class QLabel;

class TFormularioListar {
 public:
  // Out: the tag of the picture chosen (1 screen, 2 printer, 3 PDF, 4
  // Word, 5 spreadsheet); 0 when the window was closed otherwise.
  int Tipo = 0;
  // In: the spreadsheet picture left out.
  bool NoExcel = false;
  // True when the window closed with OK (a picture closes it without).
  bool Execute();
};

class TVentanaListar : public QDialog {
  Q_OBJECT
 public:
  explicit TVentanaListar(bool NoExcel, QWidget* Parent = nullptr);
  // The tag of the picture chosen; 0 none.
  int Tipo = 0;
  // Pictures and captions 1 to 5 (the fourth hidden).
  QLabel* Imagen(int Numero) const;
  QLabel* Etiqueta(int Numero) const;
  // A click on picture n: Tipo takes its tag and the window closes.
  void ClickImagen(int Numero);

 protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  std::array<QLabel*, 6> imagenes{};
  std::array<QLabel*, 6> etiquetas{};
};
