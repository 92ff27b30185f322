#pragma once
// The company's logo on the company screen: the picture kept in the data
// folder as the company code followed by "_L.JPG" (or "_L.BMP" when there
// is no JPG). A click chooses a new picture, which is copied in when the
// company is saved; the pop-up item "Borrar gráfico" clears the picture and
// deletes the stored logo at once.

#include <QLabel>
#include <QString>
#include <functional>

class TLogoEmpresa : public QLabel {
  Q_OBJECT

 public:
  explicit TLogoEmpresa(QWidget* Parent);

  // The stored logo of company Codigo in folder Carpeta shown; none, none.
  void Cargar(const QString& Carpeta, const QString& Codigo);
  // No picture and no file chosen.
  void Limpiar();
  // The open dialog (tests replace it): the chosen file or "".
  std::function<QString()> DialogoAbrir;
  // A click: the dialog, and the picture chosen shown.
  void ElegirArchivo();
  // "Borrar gráfico": the picture, the file chosen and the stored logo of
  // the company last loaded (both forms) gone.
  void BorrarGrafico();
  // The chosen picture copied into Carpeta as Codigo + "_L" + its
  // extension, the other form of the logo removed so that this one shows;
  // only a ".JPG" or ".BMP" file and a valid company code. False when a
  // chosen file could not be copied.
  bool Grabar(const QString& Carpeta, const QString& Codigo);
  const QString& Elegido() const { return FElegido; }
  bool HayImagen() const { return !pixmap().isNull(); }

 protected:
  void mousePressEvent(QMouseEvent* Evento) override;
  void contextMenuEvent(QContextMenuEvent* Evento) override;

 private:
  void Mostrar(const QString& Fichero);
  QString FElegido;
  QString FCarpeta;
  QString FCodigo;
};
