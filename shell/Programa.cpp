#include "shell/Programa.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPrinterInfo>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <exception>
#include <memory>

#include "admin/DialogosServicios.h"

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/FormularioEMail.h"
#include "controls/IdiomaVentanas.h"
#include "controls/MensajesVentana.h"
#include "controls/PintarCampos.h"
#include "controls/ServiciosEscritorioQt.h"
#include "controls/Teclas.h"
#include "controls/VentanaFTP.h"
#include "controls/ImpresoraInformes.h"
#include "controls/VisorFicherosPDF.h"
#include "listings/FormularioQuery.h"
#include "listings/VentanaReport.h"
#include "platform/win/InformacionSistema.h"
#include "shell/P00.h"
#include "shell/PaginasImpresas.h"
#include "shell/Splash.h"

namespace {

// The machine as the display reports it.
class TSistemaPantalla final : public TInformacionSistema {
 public:
  int AnchuraPantalla() const override {
    const QScreen* p = QGuiApplication::primaryScreen();
    return p ? p->geometry().width() : 0;
  }
  int AlturaPantalla() const override {
    const QScreen* p = QGuiApplication::primaryScreen();
    return p ? p->geometry().height() : 0;
  }
  bool EsTerminalServer() const override { return false; }
  QString VersionSistema() const override { return QSysInfo::prettyProductName(); }
  QStringList Impresoras() const override { return QPrinterInfo::availablePrinterNames(); }
};

}  // namespace

int EjecutarPrograma(const TRegistroPantallas& Registro, const TOpcionesPrograma& Opciones) {
  if (Opciones.VentanasMensaje) {
    InstalarMensajesVentana();
    InstalarVentanaFTP();
    InstalarDialogosServicios();
    InstalarVisorPDF();
    InstalarImpresoraInformes();
    InstalarSalidasListados();
    InstalarDialogoCorreo();
  }
  if (Opciones.ServiciosEscritorio) InstalarServiciosEscritorio();
  InstalarDespachadorTeclas();
  InstalarGeneradorInformes();
  CargarTraduccionesQt();

  // The splash window; whatever happens here, the start-up goes on.
  std::unique_ptr<TFSplash> splash;
  try {
    splash = std::make_unique<TFSplash>(QCoreApplication::applicationDirPath());
    if (!splash->Icono().isEmpty()) QApplication::setWindowIcon(QIcon(splash->Icono()));
    splash->show();
    // The loop is not running yet: the window is drawn now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash->repaint();
  } catch (...) {
    splash.reset();
  }

  // The program's name (the folder name of its settings). The
  // application's title is the application object's TituloAplicacion; Qt's
  // display name stays unset, so that Qt appends nothing to the captions.
  QApplication::setApplicationName(QStringLiteral("DUVURO"));

  TSistemaPantalla sistema;
  auto principal = std::make_unique<TF00>(Registro);
  principal->FSplash = splash.get();
  principal->Aplicacion1->InformacionSistema = Opciones.Sistema ? Opciones.Sistema : &sistema;
  principal->Aplicacion1->Parametros = QCoreApplication::arguments().mid(1);
  // Screens take the workstation's colours as they are shown.
  InstalarPintorCampos(*principal->Aplicacion1);
  if (Opciones.AlCrear) Opciones.AlCrear(*principal);

  // An error that reaches the start-up (a folder that cannot be created, a
  // settings file or a database that cannot be read) is shown and the
  // program ends.
  auto paso = [](const std::function<bool()>& Paso) {
    try {
      return Paso();
    } catch (const ErrorPrograma& error) {
      MensajeAviso(error.Mensaje(), QStringLiteral("La Aplicación se cerrará"));
    } catch (const std::exception& error) {
      MensajeAviso(QString::fromLocal8Bit(error.what()), QStringLiteral("La Aplicación se cerrará"));
    }
    return false;
  };

  int resultado = 0;
  TF00* ventana = principal.get();
  bool seguir = paso([ventana] { return ventana->FormCreate(); });
  if (seguir) {
    CrearPaginasImpresas();
    principal->showMaximized();
    seguir = paso([ventana] { return ventana->FormShow(); });
  }
  if (seguir && !principal->FinPrograma()) {
    if (Opciones.AlEntrar) {
      QTimer::singleShot(0, ventana, [ventana, &Opciones] { Opciones.AlEntrar(*ventana); });
    }
    QApplication::setQuitOnLastWindowClosed(true);
    resultado = QApplication::exec();
  } else {
    resultado = 1;
  }
  LiberarPaginasImpresas();
  principal.reset();
  return resultado;
}
