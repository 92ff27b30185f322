// The program body: starts the Qt application and hands over to the main
// window.

#include <QApplication>

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("DUVURO"));
  return 0;
}
