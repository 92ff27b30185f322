#pragma once
// The dialogs where the user confirms or types the recipient, the subject
// and a short message before a document goes out by e-mail, in the older
// look (TFormularioEMail) and the newer one (TFormularioEMail_2015). They
// only collect and check; the caller sends. Public fields are the input and
// the output; Execute shows the modal window.

#include <QString>

#include "controls/Formulario.h"

class QLineEdit;
class QPushButton;
class TMemoria;

// The window of both dialogs; Nueva selects the newer look.
class TVentanaEMail : public TFormulario {
  Q_OBJECT

 public:
  TVentanaEMail(bool Nueva, QWidget* Parent = nullptr);

  // Becomes the dialog's Enviar.
  bool Salida = false;
  QLineEdit* Mail = nullptr;
  QLineEdit* Asunto = nullptr;
  TMemoria* Mensaje = nullptr;
  // Newer look only: the workstation's sender, not editable.
  QLineEdit* Origen = nullptr;
  // The send button: the older picture, or the newer look's lit one (shown
  // over the plain one while the mouse is on it).
  QPushButton* ImagenMail = nullptr;
  QPushButton* BotonEnviarSi = nullptr;
  QPushButton* BotonEnviarNo = nullptr;

  // Takes the field being edited, checks the address, the subject and the
  // workstation's mail settings (every check, each failure with its
  // message) and closes when all pass.
  void BotonPulsado();

 protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  bool FNueva;
};

class TFormularioEMail {
 public:
  virtual ~TFormularioEMail() = default;
  // True only when the user confirmed a valid send.
  bool Enviar = false;
  QString Mail;
  QString Asunto;
  QString Mensaje;
  // Shows the window; whatever happens the typed values come back. True
  // when the window closed confirming the send.
  bool Execute();

 protected:
  virtual bool Nueva() const { return false; }
};

class TFormularioEMail_2015 : public TFormularioEMail {
 protected:
  bool Nueva() const override { return true; }
};

// Makes the program's mail routine ask through the dialog of the look in
// use.
void InstalarDialogoCorreo();
