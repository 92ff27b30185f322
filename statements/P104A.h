#pragma once
// "Desglose de cuentas": the account lists of the hidden breakdown lines of
// one statement line of screen 104, up to ten lines under a group box
// titled as the line. A heading shows its caption in bold and has no edit
// box; an indented line stands 25 pixels to the right. There is no cancel:
// Escape, the close button and the loss of activation all close it, the
// line being typed committed first, and the screen copies every line back.

#include <array>

#include "statements/DialogoDesglose.h"

class QGroupBox;
class QLabel;
class TEntrada;

class TF104A : public TDialogoDesglose {
  Q_OBJECT

 public:
  explicit TF104A(QWidget* Duena = nullptr);

  // Line k (1 to 10): a breakdown line with its caption, a heading, or
  // hidden (the lines after the last one listed).
  void PonerLinea(int k, const QString& Titulo, bool Cabecera, bool Sangrada);
  void OcultarLinea(int k);
  // Sizes the dialog to its lines in view, focuses the first line that
  // takes the focus, shows it modally and returns when it closes.
  void Ejecutar();

  TEntrada* Casilla(int k) const { return casillas_.at(k - 1); }
  QLabel* Titulo(int k) const { return titulos_.at(k - 1); }
  bool Cabecera(int k) const { return cabeceras_.at(k - 1); }

  QGroupBox* Panel = nullptr;
  int NumeroCasillas = 10;

 private:
  std::array<TEntrada*, 10> casillas_{};
  std::array<QLabel*, 10> titulos_{};
  std::array<bool, 10> cabeceras_{};
};
