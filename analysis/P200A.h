#pragma once
// "Ayuda" of the accounting analysis: a ratio's explanation, its formula
// and its reading guide, chosen by the Tag of the ratio's name on screen
// 200 (1 working capital, 2 general liquidity, … 9 autonomy). Modal,
// centred, 615 x 338; Escape or the close box closes it.

#include <QDialog>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;

// One entry of the help table.
struct TAyudaRatio {
  QString Titulo;
  QString Descripcion;
  QString Formula;
  QStringList Analisis;
};
// The entry of Tag 1 to 9; an empty one for any other.
TAyudaRatio AyudaRatio(int Tag);

class TF200A : public QDialog {
  Q_OBJECT

 public:
  explicit TF200A(QWidget* Duena = nullptr);

  // The entry's texts, the guide lines joined by line breaks.
  void Cargar(const TAyudaRatio& Ayuda);
  // Shows the window modally, centred on the screen; returns when it
  // closes.
  void Ejecutar();

  QFrame* Panel = nullptr;
  QLabel* LabelTitulo = nullptr;
  QLabel* LabelDescripcion = nullptr;
  QLabel* LabelFormula = nullptr;
  QLabel* LabelAnalisis = nullptr;
  QLabel* Imagen = nullptr;
  // The window has been shown.
  bool PrimerPaso = false;

 protected:
  void showEvent(QShowEvent* Evento) override;
};
