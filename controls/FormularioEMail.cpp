/*
 * Runs the dialog that collects recipient, subject and message for an e-mail, without sending
 * anything. One window class serves both looks, with FNueva choosing the fields and buttons it
 * builds. Execute copies the public fields into the window, runs it and copies the values back
 * even after a cancel; Enviar tells whether to send. InstalarDialogoCorreo hands the mail routine
 * a function that passes its data through this dialog.
 */
#include "controls/FormularioEMail.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "common/Mensajes.h"
#include "controls/Memoria.h"

TVentanaEMail::TVentanaEMail(bool Nueva, QWidget* Parent) : TFormulario(Parent), FNueva(Nueva) {
  setWindowTitle(QStringLiteral("Envío por correo electrónico"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setKeyPreview(true);
  auto* rejilla = new QGridLayout(this);
  int fila = 0;
  // Adds a label and its field in the current row, then moves fila on, so the order of the calls
  // is the order on the screen.
  auto campo = [&](const QString& Titulo, const QString& Nombre, int Longitud, const QString& Ayuda) {
    auto* e = new QLineEdit(this);
    e->setObjectName(Nombre);
    e->setMaxLength(Longitud);
    e->setToolTip(Ayuda);
    rejilla->addWidget(new QLabel(Titulo, this), fila, 0);
    rejilla->addWidget(e, fila++, 1);
    return e;
  };
  if (FNueva) {
    Origen = campo(QStringLiteral("E-mail origen"), QStringLiteral("Origen"), 80, QString());
    Origen->setEnabled(false);
  }
  Mail = campo(FNueva ? QStringLiteral("E-mail destino") : QStringLiteral("Dirección e-mail"),
               QStringLiteral("Mail"), 80, QStringLiteral("Dirección Correo Electrónico"));
  Asunto = campo(QStringLiteral("Asunto"), QStringLiteral("Asunto"), FNueva ? 100 : 80, QStringLiteral("Asunto"));
  rejilla->addWidget(new QLabel(QStringLiteral("Mensaje"), this), fila, 0, Qt::AlignTop);
  Mensaje = new TMemoria(this, this);
  Mensaje->setName(QStringLiteral("Mensaje"));
  Mensaje->setMaxLineas(10);
  Mensaje->setMaxLongitud(60);
  // Tab leaves the message instead of typing a tab character into it.
  Mensaje->setTabChangesFocus(true);
  rejilla->addWidget(Mensaje, fila++, 1);
  if (FNueva) {
    // The plain picture and the lit one at the same place; only the lit one
    // sends.
    BotonEnviarNo = new QPushButton(QStringLiteral("Enviar"), this);
    BotonEnviarNo->setObjectName(QStringLiteral("BotonEnviarNo"));
    BotonEnviarNo->setToolTip(QStringLiteral("Enviar email"));
    BotonEnviarNo->setFlat(true);
    BotonEnviarSi = new QPushButton(QStringLiteral("Enviar"), this);
    BotonEnviarSi->setObjectName(QStringLiteral("BotonEnviarSi"));
    BotonEnviarSi->setToolTip(QStringLiteral("Enviar email"));
    rejilla->addWidget(BotonEnviarNo, fila, 1, Qt::AlignRight);
    // Both buttons share one grid cell. The lit one is created later and so lies on top, covering
    // the plain one when shown.
    rejilla->addWidget(BotonEnviarSi, fila, 1, Qt::AlignRight);
    BotonEnviarSi->hide();
    BotonEnviarNo->installEventFilter(this);
    BotonEnviarSi->installEventFilter(this);
    connect(BotonEnviarSi, &QPushButton::clicked, this, &TVentanaEMail::BotonPulsado);
  } else {
    ImagenMail = new QPushButton(QStringLiteral("Enviar"), this);
    ImagenMail->setObjectName(QStringLiteral("ImagenMail"));
    ImagenMail->setToolTip(QStringLiteral("Generar envio por email"));
    rejilla->addWidget(ImagenMail, fila, 1, Qt::AlignRight);
    connect(ImagenMail, &QPushButton::clicked, this, &TVentanaEMail::BotonPulsado);
  }
  // Buttons in a dialog are auto-default, so Enter in a field would press one. With that off,
  // Enter reaches keyPressEvent and moves to the next field.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

bool TVentanaEMail::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == BotonEnviarNo && Evento->type() == QEvent::Enter) BotonEnviarSi->show();
  if (Objeto == BotonEnviarSi && Evento->type() == QEvent::Leave) BotonEnviarSi->hide();
  return TFormulario::eventFilter(Objeto, Evento);
}

void TVentanaEMail::BotonPulsado() {
  // Moving the focus first makes the field being edited finish its input before the checks read
  // it.
  SelectNext(true);
  // Starts as true and is cleared by each check that fails. There is no early return, so an empty
  // address and an empty subject give two messages in one press.
  Salida = true;
  if (Mail->text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar la dirección de Correo Electrónico"));
    Salida = false;
  }
  if (Asunto->text().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha indicado el asunto del mensaje de correo electrónico"));
    Salida = false;
  }
  const TAplicacion* app = ObtenerAplicacion();
  // No application object counts as missing settings. Texts made of spaces count as empty here, as
  // in the checks above.
  if (!app || app->ServidorSMTP.trimmed().isEmpty() || app->OrigenSMTP.trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("No se han configurado correctamente los parámetros de envío de correos"),
                 QStringLiteral("Debe configurarlo en 'Procesos','Configurar puesto de trabajo'"));
    Salida = false;
  }
  if (Salida) accept();
}

void TVentanaEMail::keyPressEvent(QKeyEvent* Evento) {
  switch (Evento->key()) {
    case Qt::Key_Escape:
      Salida = false;
      reject();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Inside the message Enter keeps its normal meaning, a new line; elsewhere it acts like Tab.
      if (!Mensaje->hasFocus()) {
        SelectNext(true);
        return;
      }
      break;
    default:
      break;
  }
  TFormulario::keyPressEvent(Evento);
}

bool TFormularioEMail::Execute() {
  TVentanaEMail ventana(Nueva());
  if (TAplicacion* app = ObtenerAplicacion()) app->PintarCampos(&ventana);
  ventana.Asunto->setText(Asunto);
  ventana.Mail->setText(Mail);
  if (Nueva()) {
    const TAplicacion* app = ObtenerAplicacion();
    if (app) ventana.Origen->setText(app->OrigenSMTP);
    // The default address fills in just for the newer look, and never replaces a recipient given
    // by the caller.
    if (Mail.isEmpty() && app) ventana.Mail->setText(app->EMailEnvioDefecto);
  }
  ventana.Mensaje->setValor(Mensaje);
  const bool aceptado = ventana.exec() == QDialog::Accepted;
  // Read back whatever the result, so a cancelled dialog still returns what was typed.
  Mail = ventana.Mail->text();
  Asunto = ventana.Asunto->text();
  Mensaje = ventana.Mensaje->toPlainText();
  Enviar = ventana.Salida;
  return aceptado;
}

void InstalarDialogoCorreo() {
  EstablecerDialogoCorreo([](TDatosDialogoCorreo& Datos) {
    TFormularioEMail antiguo;
    TFormularioEMail_2015 nuevo;
    // Both dialogs are built but one is shown. The reference keeps the real type, so Nueva() still
    // answers true for the newer one.
    TFormularioEMail& dialogo = EsVersion2015() ? static_cast<TFormularioEMail&>(nuevo) : antiguo;
    dialogo.Mail = Datos.Destinatarios;
    dialogo.Asunto = Datos.Asunto;
    dialogo.Mensaje = Datos.Cuerpo;
    dialogo.Execute();
    Datos.Destinatarios = dialogo.Mail;
    Datos.Asunto = dialogo.Asunto;
    Datos.Cuerpo = dialogo.Mensaje;
    // The answer is Enviar; the result of Execute is not used.
    return dialogo.Enviar;
  });
}
