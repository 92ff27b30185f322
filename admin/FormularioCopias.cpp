/*
 * Asks for a folder and makes the backup of the open company in it. TVentanaCopia lays out the
 * shared window and sends the button and Enter to the virtual Aceptar; TVentanaCopias adds the
 * folder field and its checks, and TFormularioCopias proposes a path and shows the window. The
 * path is checked on leaving the field and again on accepting, and accepting closes the window
 * only after a successful copy.
 */
#include "admin/FormularioCopias.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "app/Aplicacion.h"
#include "app/CopiasSeguridad.h"
#include "common/Mensajes.h"
#include "controls/EditVZK.h"
#include "controls/Ruta.h"
#include "controls/Teclas.h"
#include "platform/win/Rutas.h"

TVentanaCopia::TVentanaCopia(QWidget* Parent, const QString& Nombre, const QString& Titulo,
                             const QString& Instrucciones)
    : TFormulario(Parent) {
  setObjectName(Nombre);
  setWindowTitle(Titulo);
  setFixedSize(460, 150);
  setKeyPreview(true);

  Cabecera = new QLabel(this);
  Cabecera->setObjectName(QStringLiteral("Cabecera"));
  Cabecera->setGeometry(8, 8, 444, 44);
  Cabecera->setWordWrap(true);
  Cabecera->setText(Instrucciones);

  BotonAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  BotonAceptar->setObjectName(QStringLiteral("BotonAceptar"));
  BotonAceptar->setGeometry(189, 108, 82, 27);
  // Called through a lambda so that the derived class's Aceptar is chosen at the click; the base
  // declares it pure virtual.
  connect(BotonAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });

  TeclasEscapeIntro(*this, [this] { reject(); }, [this] { Aceptar(); });
}

TVentanaCopias::TVentanaCopias(QWidget* Parent)
    : TVentanaCopia(Parent, QStringLiteral("VentanaCopias"), QStringLiteral("Realización de copia de seguridad"),
                    QStringLiteral("Indique la carpeta donde grabar la copia de seguridad de la empresa y pulse "
                                   "Aceptar")) {
  RutaFichero = new TRuta(this, this,
                          {.Name = QStringLiteral("RutaFichero"), .Left = 8, .Top = 62,
                           .Titulo = QStringLiteral("Carpeta"), .TituloEsp = 60, .LongitudEdit = 250,
                           .WidthEntrada = 340});
  RutaFichero->OnSalidaconCambio = [this](QObject*) { RutaFicheroSalidaconCambio(); };
}

void TVentanaCopias::RutaFicheroSalidaconCambio() {
  const QString ruta = RutaFichero->Text();
  // An empty path passes here in silence, so the field can be left blank; Aceptar is where it is
  // reported.
  if (ruta.isEmpty() || QFileInfo(ruta).isDir()) return;
  MensajeAviso(QStringLiteral("La ruta para grabar el fichero de copia no existe"));
  RutaFichero->setText(QString());
  RutaFichero->Foco();
}

void TVentanaCopias::Aceptar() {
  // The path being typed is taken as the field is left.
  if (RutaFichero->isAncestorOf(QApplication::focusWidget())) SelectNext();
  // Read after SelectNext, because leaving the field can empty a path that is not a folder.
  const QString ruta = RutaFichero->Text();
  if (ruta.isEmpty()) {
    MensajeAviso(QStringLiteral("La ruta destino para grabar la copia no es correcta"));
    return;
  }
  // A path that is not a folder was refused on leaving the field.
  if (!QFileInfo(ruta).isDir()) return;
  // One separator at the end: "D:/Copias" becomes "D:/Copias/", while "D:/" stays as it is.
  RutaCopias = ruta.endsWith(QLatin1Char('/')) ? ruta : ruta + QLatin1Char('/');
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  try {
    TCopiaSeguridad copia(*a);
    // Once the copy is made and told, the window has done its work.
    if (copia.Realizar(RutaCopias)) accept();
  } catch (const std::exception& e) {
    // An exception can leave Realizar midway, so the progress message is closed before the warning
    // appears.
    CerrarMensajeProceso();
    MensajeAviso(QString::fromUtf8(e.what()));
  }
}

bool TFormularioCopias::Execute(QWidget* Propietario) {
  TVentanaCopias ventana(Propietario);
  TAplicacion* a = ObtenerAplicacion();
  if (a) {
    a->PintarCampos(&ventana);
    ventana.RutaFichero->setText(
        RutaPlataforma(a->DiscoPrograma + a->RutaRaiz + QStringLiteral("\\") + a->Aplicacion));
  }
  ventana.Loaded();
  ventana.RutaFichero->Foco();
  ventana.exec();
  // True however the window was closed; it does not tell whether a copy was made.
  return true;
}
