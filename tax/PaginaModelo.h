#pragma once
// A page of an official form drawn as a screen's background: a page of a
// report definition (install/ZIDUDU/MODELOS) laid out once and painted at a
// fixed scale, with the boxes of its items in pixels, so that a screen can
// place its fields over the form's own boxes. Without the definition the
// page stays blank at the same size and the boxes keep no place.

#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <tuple>

class TPaginaModelo : public QWidget {
  Q_OBJECT

 public:
  explicit TPaginaModelo(QWidget* Padre = nullptr);

  // Pixels per millimetre of the page.
  static constexpr double kEscala = 3.8;

  // Loads page Pagina of report Informe of the definition file; false when
  // the file cannot be read or holds no such page (the page is then blank,
  // A4 in size).
  bool Cargar(const QString& Fichero, const QString& Informe, const QString& Pagina);
  // The item's box on the page, in pixels; empty when the page has none.
  QRect Caja(const QString& Elemento) const;
  bool Cargada() const { return !fondo.isNull(); }

 protected:
  void paintEvent(QPaintEvent* Evento) override;

 private:
  QImage fondo;
  QHash<QString, QRect> cajas;
};

class QLabel;
class QScrollArea;

// A label named Nombre, child of Padre, placed in the box of one of the
// page's items; hidden, one pixel in size, when the page holds no such box.
QLabel* RotuloModelo(QWidget* Padre, const QString& Nombre, const QRect& Caja);
// The same named after the item whose box it takes.
QLabel* RotuloCajaModelo(TPaginaModelo* Pagina, const QString& Elemento);

// The heading's labels of a form page, each in the box of its "Eti" item:
// the company's tax id and name, the fiscal year and the period.
std::tuple<QLabel*, QLabel*, QLabel*, QLabel*> RotulosCabeceraModelo(TPaginaModelo* Pagina);

// Whether the download of a form's resources (Descarga, "303") is there;
// when it is not, says "Faltan ficheros auxiliares para acceder al modelo"
// and the screen goes on over blank pages.
bool ComprobarDescargaModelo(const QString& Descarga);
// The definition file of a form, ZIDUDU/MODELOS/<Carpeta>/<Carpeta>.JSON
// below the reports' root, found whatever its case.
QString DefinicionModelo(const QString& Carpeta);
// The pages of a form one under the other, 8 pixels apart, in a widget
// "Hojas" that Desplazamiento scrolls.
void ApilarPaginasModelo(QScrollArea* Desplazamiento, std::initializer_list<TPaginaModelo*> Paginas);
