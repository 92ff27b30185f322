#pragma once
// The quick-button bar of the classic layout: 27 picture buttons along the
// top of the main window. Buttons 1 to 20 open the screens assigned by the
// workstation's favourite lines or by the program's menu defaults; 21 to 27
// are fixed tools (change company, parameters, web page, calculator,
// manual, print screen, exit).

#include <QFrame>
#include <QString>
#include <functional>

#include "common/TiposBasicos.h"

class QToolButton;
class TAplicacion;

class TBotones final : public QFrame {
  Q_OBJECT

 public:
  explicit TBotones(TAplicacion* Aplicacion, QWidget* Parent = nullptr);

  // Screen opened by quick button 1-20 (0 none).
  TArreglo<int, 1, 20> NumeroBoton;
  // The slot was set by a favourite line of this workstation.
  TArreglo<bool, 1, 20> Personalizado;
  // The buttons; each one's tag (property "Tag") is its index.
  TArreglo<QToolButton*, 1, 27> Iconos;

  // (Re)assigns the bar for a program code (empty: the application's).
  void AsignarBotones(const QString& Nombre);
  // The bar was assigned at least once.
  bool Asignada() const { return asignada; }
  // A button of that index was clicked.
  void PulsarBotonRapido(int Tag);

  // The picture a button shows ("NUE" + number; empty for none).
  QString Imagen(int Boton) const;

  // Records of the company registry (system file 921); -1 when it cannot
  // be read. Tests replace it.
  std::function<int()> ContarEmpresas;
  // The application parameters dialog (tests replace it).
  std::function<void()> DialogoParametros;

 protected:
  QSize sizeHint() const override;

 private:
  void PonerImagen(int Boton, const QString& Recurso);
  void Asignar(int Sitio, int Numero, int Grafico);
  TAplicacion* aplicacion;
  bool asignada = false;
};
