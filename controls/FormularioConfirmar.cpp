/*
 * Asks a yes/no question in a modal window and leaves the answer in Salida; Execute itself returns
 * true whatever was answered. Yes and no have two pictures each, plain and lit, at the same place,
 * and EsBotonSI says which answer is lit. The window passes its keys to TeclaPulsada, while the
 * pictures report clicks and mouse entry through signals. Both routes meet in SeleccionarSi,
 * SeleccionarNo and Responder.
 */
#include "controls/FormularioConfirmar.h"

#include <QKeyEvent>
#include <QLabel>
#include <memory>

#include "controls/FormularioAviso2.h"
#include "controls/PiezasMensaje.h"

namespace {

TEtiquetaPulsable* imagen(QWidget* padre, const char* nombre, int x, const char* recurso) {
  auto* boton = new TEtiquetaPulsable(padre);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setGeometry(x, 61, 117, 44);
  boton->CargarImagen(QString::fromLatin1(recurso));
  return boton;
}

}  // namespace

TVentanaConfirmar::TVentanaConfirmar(QWidget* Padre) : QDialog(Padre) {
  PrepararVentanaMensaje(this, QStringLiteral("Mensaje informativo"), 445, 105);
  CrearLineasMensaje(this, Image1, EtiquetaMensaje1, EtiquetaMensaje2);
  // "No" starts where "yes" ends: 172 + 117 = 289.
  BotonSI = imagen(this, "BotonSI", 172, "SI");
  BotonSIActivo = imagen(this, "BotonSIActivo", 172, "SIACTIVO");
  BotonNo = imagen(this, "BotonNo", 289, "NO");
  BotonNOActivo = imagen(this, "BotonNOActivo", 289, "NOACTIVO");
  EtiquetaDireccion = CrearEtiquetaDireccion(this, 429);
}

void TVentanaConfirmar::keyPressEvent(QKeyEvent* Evento) {
  // Execute sets formulario before the window runs. From then on QDialog sees no key press from
  // here, so its own Enter and Escape handling cannot bypass Salida; keys that are not answers are
  // kept in retenidas.
  if (!formulario) {
    QDialog::keyPressEvent(Evento);
    return;
  }
  if (!formulario->TeclaPulsada(Evento->key())) retenidas.Retener(*Evento);
}

TFormularioConfirmar::TFormularioConfirmar(QObject* Padre) : QObject(Padre) {}

void TFormularioConfirmar::SeleccionarSi() {
  EsBotonSI = true;
  // Without a window just the choice is recorded, so the answer lit at the start can be set before
  // Execute.
  if (!ventana) return;
  ventana->BotonSI->setVisible(false);
  ventana->BotonNOActivo->setVisible(false);
  ventana->BotonSIActivo->setVisible(true);
  ventana->BotonNo->setVisible(true);
}

void TFormularioConfirmar::SeleccionarNo() {
  EsBotonSI = false;
  if (!ventana) return;
  ventana->BotonSIActivo->setVisible(false);
  ventana->BotonNo->setVisible(false);
  ventana->BotonSI->setVisible(true);
  ventana->BotonNOActivo->setVisible(true);
}

void TFormularioConfirmar::Responder(bool Respuesta) {
  // Salida is written before closing, since Execute returns once the window is closed.
  Salida = Respuesta;
  if (ventana) ventana->close();
}

bool TFormularioConfirmar::TeclaPulsada(int Tecla) {
  switch (Tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Responder(EsBotonSI);
      return true;
    case Qt::Key_Escape:
      Responder(false);
      return true;
    case Qt::Key_Left:
      // The arrow counts as handled even when the selection is already there; otherwise it would
      // be held and sent on to the field.
      if (!EsBotonSI) SeleccionarSi();
      return true;
    case Qt::Key_Right:
      if (EsBotonSI) SeleccionarNo();
      return true;
    // Tab and Shift+Tab go from one answer to the other.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (EsBotonSI)
        SeleccionarNo();
      else
        SeleccionarSi();
      return true;
    default:
      return false;
  }
}

bool TFormularioConfirmar::Execute() {
  auto forma = std::make_unique<TVentanaConfirmar>();
  ventana = forma.get();
  for (TEtiquetaPulsable* si : {forma->BotonSI, forma->BotonSIActivo})
    connect(si, &TEtiquetaPulsable::Pulsada, this, [this] { Responder(true); });
  for (TEtiquetaPulsable* no : {forma->BotonNo, forma->BotonNOActivo})
    connect(no, &TEtiquetaPulsable::Pulsada, this, [this] { Responder(false); });
  // Mouse entry is connected on the plain pictures alone, as a lit one is already the selected
  // answer.
  connect(forma->BotonSI, &TEtiquetaPulsable::Entrada, this, &TFormularioConfirmar::SeleccionarSi);
  connect(forma->BotonNo, &TEtiquetaPulsable::Entrada, this, &TFormularioConfirmar::SeleccionarNo);
  if (Tipo != 0) {
    // Style 4 has no pictures of its own for "no": those of style 3.
    const QString si = QStringLiteral("TIPO%1").arg(Tipo);
    const QString no = QStringLiteral("TIPO%1").arg(Tipo == 4 ? 3 : Tipo);
    // Style 4 loads TIPO4SIOFF and TIPO4SION for "yes", but TIPO3NOOFF and TIPO3NOON for "no".
    forma->BotonSI->CargarImagen(si + QStringLiteral("SIOFF"));
    forma->BotonSIActivo->CargarImagen(si + QStringLiteral("SION"));
    forma->BotonNo->CargarImagen(no + QStringLiteral("NOOFF"));
    forma->BotonNOActivo->CargarImagen(no + QStringLiteral("NOON"));
  }
  forma->formulario = this;
  const int ancho = DisponerLineasMensaje(forma->EtiquetaMensaje1, forma->EtiquetaMensaje2,
                                          forma->EtiquetaDireccion, *this);
  if (ancho > 300) {
    // Centres the pair, 2 x 117 = 234 wide, under a text that starts at 140. A width of 400 puts
    // "yes" at 223 and "no" at 340, in a window 560 wide.
    const int izquierda = (ancho - 234) / 2 + 140;
    for (TEtiquetaPulsable* si : {forma->BotonSI, forma->BotonSIActivo}) si->move(izquierda, si->y());
    for (TEtiquetaPulsable* no : {forma->BotonNo, forma->BotonNOActivo})
      no->move(izquierda + 117, no->y());
    forma->setFixedSize(ancho + 160, forma->height());
  }
  if (EsBotonSI) {
    SeleccionarSi();
  } else {
    SeleccionarNo();
  }
  // Reset on every run, so closing without an answer means no and an earlier yes does not survive.
  Salida = false;
  forma->retenidas.Abrir();
  forma->exec();
  forma->retenidas.Devolver();
  return true;
}
