#include "shell/DialogosVentana.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

#include "app/FormularioSaaS.h"
#include "common/ServiciosEscritorio.h"

int TDialogosVentana::FormularioUsuario(const TPeticionUsuario& Peticion,
                                        const std::function<bool(int Usuario, const QString& Clave)>& Comprobar) {
  QDialog ventana(propietario);
  ventana.setObjectName(QStringLiteral("FormularioUsuario"));
  ventana.setWindowTitle(QStringLiteral("Usuario"));
  auto* forma = new QFormLayout(&ventana);
  auto* usuario = new QLineEdit(&ventana);
  usuario->setObjectName(QStringLiteral("Usuario"));
  usuario->setValidator(new QIntValidator(0, 9999, usuario));
  if (Peticion.UsuarioEntrada > 0) usuario->setText(QString::number(Peticion.UsuarioEntrada));
  auto* clave = new QLineEdit(&ventana);
  clave->setObjectName(QStringLiteral("Clave"));
  clave->setEchoMode(QLineEdit::Password);
  forma->addRow(QStringLiteral("Usuario"), usuario);
  forma->addRow(QStringLiteral("Contraseña"), clave);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ventana);
  forma->addRow(botones);
  QObject::connect(botones, &QDialogButtonBox::accepted, &ventana, &QDialog::accept);
  QObject::connect(botones, &QDialogButtonBox::rejected, &ventana, &QDialog::reject);
  if (ventana.exec() != QDialog::Accepted) return -1;
  bool ok = false;
  const int numero = usuario->text().toInt(&ok);
  if (!ok || !Comprobar || !Comprobar(numero, clave->text())) return -1;
  return numero;
}

TRespuestaSaaS TDialogosVentana::FormularioSaaS(const TPeticionSaaS& Peticion) {
  return EjecutarFormularioSaaS(Peticion);
}

void TDialogosVentana::EjecutarDialogo(const QString&) {}

void TDialogosVentana::MostrarVisorPDF(const QString& Fichero) { AbrirDocumentoEscritorio(Fichero); }
