// The program body: starts the Qt application, builds the application
// object and runs its start-up.

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QSysInfo>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "platform/win/InformacionSistema.h"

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

// Information boxes and questions as plain message windows, until the main
// window brings its own.
class TMensajesVentana final : public TServicioMensajes {
 public:
  void Aviso(const QString& m1, const QString& m2, bool, const QString&, const QString&) override {
    QMessageBox::information(nullptr, QStringLiteral("DUVURO"), Texto(m1, m2));
  }
  void Ayuda(const QString& mensaje, int, int) override {
    QMessageBox::information(nullptr, QStringLiteral("DUVURO"), mensaje);
  }
  bool Confirmar(int, const QString& m1, const QString& m2, bool esBotonSI) override {
    return QMessageBox::question(nullptr, QStringLiteral("DUVURO"), Texto(m1, m2),
                                 QMessageBox::Yes | QMessageBox::No,
                                 esBotonSI ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
  }
  void AbrirProceso(const QString&, bool) override {}
  bool ActualizarProceso(const QString&) override { return false; }
  void CerrarProceso() override {}

 private:
  static QString Texto(const QString& m1, const QString& m2) {
    return m2.isEmpty() ? m1 : m1 + QLatin1Char('\n') + m2;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("DUVURO"));

  // With no display (offscreen) the messages go to the error output.
  TMensajesVentana mensajes;
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    EstablecerServicioMensajes(&mensajes);

  TSistemaPantalla sistema;
  TAplicacion programa;
  programa.Aplicacion = QStringLiteral("DUVURO");
  programa.InformacionSistema = &sistema;
  programa.Parametros = QApplication::arguments().mid(1);

  try {
    if (programa.Inicializar()) return 1;
  } catch (const ErrorPrograma& error) {
    MensajeAviso(error.Mensaje(), QStringLiteral("La Aplicación se cerrará"));
    return 1;
  }
  return 0;
}
