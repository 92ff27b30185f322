/*
 * Builds the password window and judges what is typed in it. Execute picks the explanation for the
 * kind, runs the window modally and returns Valido; the button and Enter lead to
 * ComprobarContrasena, and Escape rejects. The expected password, the kind and the result live in
 * the TFormularioContrasena object, so the caller sets them before Execute and reads them
 * afterwards.
 */
#include "admin/FormularioContrasena.h"

#include <QLabel>
#include <QPushButton>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Teclas.h"

TVentanaContrasena::TVentanaContrasena(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaContrasena"));
  setWindowTitle(QStringLiteral("Contraseña"));
  setFixedSize(302, 137);
  setKeyPreview(true);

  Texto = new QLabel(this);
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setGeometry(8, 8, 285, 44);
  Texto->setAlignment(Qt::AlignCenter);
  Texto->setWordWrap(true);

  PropiedadesEntrada p;
  p.Name = QStringLiteral("CampoContrasena");
  p.Left = 60;
  p.Top = 62;
  p.Tipo = Contrasena;
  p.LongitudEdit = 6;
  p.Titulo = QStringLiteral("Contraseña");
  p.TituloEsp = 70;
  p.EdicionWidth = 80;
  CampoContrasena = new TEntrada(this, this, p);

  BotonAcceso = new QPushButton(QStringLiteral("Acceder"), this);
  BotonAcceso->setObjectName(QStringLiteral("BotonAcceso"));
  BotonAcceso->setGeometry(110, 100, 82, 27);
  BotonAcceso->setDefault(true);
}

// Kinds 0 and 9, and any number without a case of its own, get the database text of the default;
// kind 10 hands back the caller's own text.
QString TFormularioContrasena::Explicacion(int Tipo, const QString& TextoEtiqueta) {
  switch (Tipo) {
    case 1:
      return QStringLiteral("La Contabilidad \"D\" está protegida con contraseña");
    case 2:
      return QStringLiteral("Para cambiar la contraseña debe indicar la contraseña anterior");
    case 3:
      return QStringLiteral("La Base de Datos a recuperar está protegida con contraseña");
    case 4:
      return QStringLiteral("Para cambiar el nombre del administrador debe indicar la contraseña");
    case 5:
      return QStringLiteral("El trabajador está protegido por contraseña");
    case 6:
      return QStringLiteral("Existen trabajadores protegidos con contraseña en la empresa");
    case 7:
      return QStringLiteral("Operación protegida con contraseña");
    case 8:
      return QStringLiteral("Introduzca la contraseña para acceder a la ficha");
    case 10:
      return TextoEtiqueta;
    default:
      return QStringLiteral("La Base de Datos está protegida con contraseña");
  }
}

bool TFormularioContrasena::Execute(QWidget* Propietario) {
  TVentanaContrasena ventana(Propietario);
  if (TAplicacion* a = ObtenerAplicacion()) a->PintarCampos(&ventana);
  // Cleared before the window runs, so an object used twice cannot return an earlier success when
  // the second prompt is left with Escape.
  Valido = false;
  ventana.Texto->setText(Explicacion(Tipo, TextoEtiqueta));
  // The lambda holds the local window by reference; exec blocks until the window closes, and the
  // connection ends with the window, its context object.
  QObject::connect(ventana.BotonAcceso, &QPushButton::clicked, &ventana,
                   [this, &ventana] { ComprobarContrasena(ventana); });
  TeclasEscapeIntro(ventana, [&ventana] { ventana.reject(); }, [this, &ventana] { ComprobarContrasena(ventana); });
  ventana.Loaded();
  ventana.CampoContrasena->Foco();
  ventana.exec();
  return Valido;
}

void TFormularioContrasena::ComprobarContrasena(TVentanaContrasena& Ventana) {
  TEntrada* campo = Ventana.CampoContrasena;
  const QString tecleada = campo->Edicion->text();
  // The field gets the text back through its own setText, but the checks below use tecleada, the
  // text as it stood in the edit box.
  campo->setText(tecleada);
  if (Tipo == 3) {
    Valido = true;
    // Replaces whatever the caller had put here; for this kind the comparison is left to the
    // caller.
    Contrasena = tecleada;
    Ventana.accept();
    return;
  }
  if (tecleada == Contrasena) {
    Valido = true;
    Ventana.accept();
    return;
  }
  const QString segunda = Tipo == 5   ? QStringLiteral("No se puede acceder al trabajador")
                          : Tipo == 6 ? QStringLiteral("Sólo se visualizarán los datos de los trabajadores no protegidos")
                                      : QStringLiteral("Inténtelo de nuevo");
  MensajeAviso(QStringLiteral("La contraseña es incorrecta"), segunda);
  // Kinds 5 and 6 allow one attempt: the window closes with Valido false. The other kinds empty
  // the field and wait for another.
  if (Tipo == 5 || Tipo == 6) {
    Ventana.reject();
    return;
  }
  campo->setText(QString());
  campo->Foco();
}
