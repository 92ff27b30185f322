#include "admin/DialogosServicios.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/FormularioUsuarioPassword.h"
#include "app/Aplicacion.h"
#include "app/ChequeoActualizacion.h"
#include "app/FormularioActualizacion.h"
#include "app/FormularioSaaS.h"
#include "controls/Iconos.h"
#include "platform/db/ClientDataSet.h"

namespace {

QLineEdit* Campo(QWidget* Padre, const QString& Nombre, int Longitud, bool Clave) {
  auto* e = new QLineEdit(Padre);
  e->setObjectName(Nombre);
  e->setMaxLength(Longitud);
  if (Clave) e->setEchoMode(QLineEdit::Password);
  // Upper case as typed.
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    if (t != t.toUpper()) {
      const int p = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(p);
    }
  });
  return e;
}

// The hosted login's window.
class TVentanaSaaS final : public QDialog, public IVentanaSaaS {
 public:
  explicit TVentanaSaaS(TFormularioSaaS& C) : QDialog(QApplication::activeWindow()), c(C) {
    setObjectName(QStringLiteral("VentanaSaaS"));
    setWindowTitle(QStringLiteral("Identificación de usuario"));
    auto* grupo = new QGroupBox(QStringLiteral("Datos de entrada"), this);
    auto* forma = new QFormLayout(grupo);
    usuario = Campo(grupo, QStringLiteral("CampoUsuario"), 6, false);
    password = Campo(grupo, QStringLiteral("CampoPassword"), 6, true);
    guardar = new QCheckBox(QStringLiteral("Guardar contraseña"), grupo);
    guardar->setObjectName(QStringLiteral("Guardar"));
    bd = new QComboBox(grupo);
    bd->setObjectName(QStringLiteral("CampoBD"));
    bd->setEditable(true);
    etiquetaBD = new QLabel(QStringLiteral("Base de Datos"), grupo);
    forma->addRow(QStringLiteral("Usuario"), usuario);
    forma->addRow(QStringLiteral("Contraseña"), password);
    forma->addRow(QString(), guardar);
    forma->addRow(etiquetaBD, bd);
    auto* acceso = new QPushButton(QStringLiteral("Acceder"), this);
    acceso->setObjectName(QStringLiteral("BotonAcceso"));
    acceso->setDefault(true);
    QFont negrita = acceso->font();
    negrita.setBold(true);
    acceso->setFont(negrita);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grupo);
    v->addWidget(acceso, 0, Qt::AlignCenter);
    setFixedWidth(489);
    for (QLineEdit* e : {usuario, password})
      connect(e, &QLineEdit::editingFinished, this, [this, e] {
        if (!e->isModified()) return;
        e->setModified(false);
        Recoger();
        c.CargarBasesdeDatos();
      });
    connect(acceso, &QPushButton::clicked, this, [this] {
      Recoger();
      c.ComprobarAcceso();
    });
  }
  void Mostrar() override {
    Actualizar();
    exec();
  }
  void Actualizar() override {
    usuario->setText(c.CampoUsuario);
    password->setText(c.CampoPassword);
    guardar->setChecked(c.Guardar == QLatin1String("*"));
    bd->clear();
    if (TClientDataSet* d = c.FicheroBD())
      for (d->First(); !d->Eof(); d->Next())
        bd->addItem(d->FieldByName(QStringLiteral("COD"))->AsString() + QStringLiteral(" ") +
                        d->FieldByName(QStringLiteral("NOM"))->AsString(),
                    d->FieldByName(QStringLiteral("COD"))->AsString());
    bd->setEditText(c.CampoBD);
    bd->setVisible(c.CampoBDVisible);
    etiquetaBD->setVisible(c.CampoBDVisible);
    setFixedHeight(c.AltoVentana);
  }
  void Cerrar() override { reject(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Escape does nothing.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
  }

 private:
  void Recoger() {
    c.CampoUsuario = usuario->text();
    c.CampoPassword = password->text();
    c.Guardar = guardar->isChecked() ? QStringLiteral("*") : QString();
    const int i = bd->findText(bd->currentText());
    c.CampoBD = i >= 0 && bd->itemData(i).isValid() ? bd->itemData(i).toString() : bd->currentText().trimmed().toUpper();
  }
  TFormularioSaaS& c;
  QLineEdit* usuario;
  QLineEdit* password;
  QCheckBox* guardar;
  QComboBox* bd;
  QLabel* etiquetaBD;
};

// The new-update window.
class TVentanaActualizacion final : public QDialog, public IVentanaActualizacion {
 public:
  explicit TVentanaActualizacion(TFormularioActualizacion& C) : QDialog(QApplication::activeWindow()), c(C) {
    setObjectName(QStringLiteral("VentanaActualizacion"));
    setWindowTitle(QStringLiteral("Nueva actualización disponible"));
    auto* v = new QVBoxLayout(this);
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Imagen"));
    imagen->setPixmap(IconoTemaNombre(QStringLiteral("software-update-available")).pixmap(48, 48));
    auto* programa = new QLabel(c.Programa, this);
    programa->setObjectName(QStringLiteral("LabelPrograma"));
    auto* actual = new QLabel(QStringLiteral("Versión actual: ") + c.VersionActual, this);
    actual->setObjectName(QStringLiteral("LabelVersionActual"));
    auto* disponible = new QLabel(QStringLiteral("Versión disponible: ") + c.VersionDisponible, this);
    disponible->setObjectName(QStringLiteral("LabelVersionDisponible"));
    auto* forma = new QFormLayout;
    usuario = Campo(this, QStringLiteral("CampoUsuario"), c.LongitudUsuario, false);
    password = Campo(this, QStringLiteral("CampoPassword"), c.LongitudPassword, true);
    usuario->setText(c.Usuario);
    password->setText(c.Password);
    forma->addRow(new QLabel(QStringLiteral("Usuario"), this), usuario);
    forma->addRow(new QLabel(QStringLiteral("Contraseña"), this), password);
    auto* botones = new QHBoxLayout;
    auto boton = [&](const QString& nombre, const QString& texto, const QString& icono) {
      auto* b = new QPushButton(IconoTemaNombre(icono), texto, this);
      b->setObjectName(nombre);
      botones->addWidget(b);
      return b;
    };
    QPushButton* actualizar = boton(QStringLiteral("BotonActualizar"), QStringLiteral("Actualizar"),
                                    QStringLiteral("software-update-available"));
    QPushButton* comprobar =
        boton(QStringLiteral("BotonComprobar"), QStringLiteral("Novedades"), QStringLiteral("help-browser"));
    QPushButton* recordar =
        boton(QStringLiteral("BotonRecordar"), QStringLiteral("Recordar más tarde"), QStringLiteral("appointment-soon"));
    for (QWidget* w : {static_cast<QWidget*>(imagen), static_cast<QWidget*>(programa),
                       static_cast<QWidget*>(actual), static_cast<QWidget*>(disponible)})
      v->addWidget(w);
    v->addLayout(forma);
    v->addLayout(botones);
    for (QLineEdit* e : {usuario, password})
      connect(e, &QLineEdit::editingFinished, this, [this, e] {
        if (e->isModified()) c.CampoSalidaconCambio();
      });
    connect(actualizar, &QPushButton::clicked, this, [this] {
      if (usuario->isModified() || password->isModified()) c.CampoSalidaconCambio();
      if (c.BotonActualizarClick(usuario->text(), password->text())) accept();
    });
    connect(comprobar, &QPushButton::clicked, this, [this] { c.BotonComprobarClick(); });
    connect(recordar, &QPushButton::clicked, this, [this] {
      if (c.BotonRecordarClick()) reject();
    });
    setFixedSize(sizeHint());
  }
  void Mostrar() override { exec(); }

 private:
  TFormularioActualizacion& c;
  QLineEdit* usuario;
  QLineEdit* password;
};

}  // namespace

void InstalarDialogosServicios() {
  EstablecerVentanaSaaS([](TFormularioSaaS& c) -> std::unique_ptr<IVentanaSaaS> {
    return std::make_unique<TVentanaSaaS>(c);
  });
  EstablecerVentanaActualizacion([](TFormularioActualizacion& c) -> std::unique_ptr<IVentanaActualizacion> {
    return std::make_unique<TVentanaActualizacion>(c);
  });
  EstablecerDialogoCredenciales([](QString& Usuario, QString& Password) {
    TFormularioUsuarioPassword f;
    f.Execute(QApplication::activeWindow());
    Usuario = f.Usuario;
    Password = f.Password;
  });
}
