#pragma once
// The small window where the user chooses the styles for the memo's
// selected text: font, bold, italic, underline and colour. OK stores the
// choice in the memo, which applies it with ModificarStilos.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TMemoria;

class TForm_MemoriaPropiedades : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_MemoriaPropiedades(TMemoria* Memoria);

  QComboBox* TipoLetra = nullptr;
  QCheckBox* Negrita = nullptr;
  QCheckBox* Cursiva = nullptr;
  QCheckBox* Subrayado = nullptr;
  QComboBox* Color = nullptr;
  QPushButton* BitBtn1 = nullptr;
  // True until the first activation, which shows the current selection.
  bool PrimerPaso = true;

  // Stores the choice in the memo and closes.
  void Aceptar();

 protected:
  void showEvent(QShowEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  void MostrarSeleccion();
  TMemoria* FMemoria;
};
