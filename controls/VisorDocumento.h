#pragma once
// The viewer of one attached document (a scanned PDF, a picture, a Word or
// Excel file) beside a record: the PDF fitted to the page in a PDF view,
// the picture at the A4 size of the panel in a scroll box with its own zoom
// and dragging, and for office files, which cannot be embedded here, a
// panel naming the file that is opened on the desktop instead. One kind is
// shown at a time; an empty viewer shows nothing.

#include <QPoint>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;

// The picture zoom in percent: out, 10 less up to 100 and never below 40,
// 40 less above 100; in, 10 more below 100, 40 more from 100, and 340 from
// 301 on.
int ZoomAlejado(int Zoom);
int ZoomAcercado(int Zoom);

class TVisorDocumento : public QWidget {
  Q_OBJECT

 public:
  enum TTipoDocumento { Ninguno, Pdf, Imagen, Word, Excel };

  explicit TVisorDocumento(QWidget* Parent = nullptr);
  ~TVisorDocumento() override;

  // The kind of a document by its extension (case ignored, with its dot).
  static TTipoDocumento TipoPorExtension(const QString& Extension);

  // Shows the file by its extension; false (the viewer emptied) for a file
  // that is missing or of a kind not shown.
  bool Mostrar(const QString& Ruta);
  // Hides every panel and closes the PDF.
  void Vaciar();
  TTipoDocumento Tipo() const { return tipo; }
  QString Fichero() const { return fichero; }

  // The size of the picture at 100 % (Alto: the panel's height less 56,
  // Ancho: Alto / 1.4142 rounded up).
  void EstablecerTamano(int Alto, int Ancho);
  int Alto = 0;
  int Ancho = 0;
  int ZoomActual = 100;
  int AltoZoom100 = 0;
  int AnchoZoom100 = 0;
  // Round the picture's size up after a zoom (otherwise down), and keep its
  // right edge within the box when dragged as well as its bottom edge.
  bool RedondearZoom = false;
  bool LimiteDerecho = false;

  void Alejar();
  void Acercar();
  // The picture at Zoom percent of its size at 100, back at the top left.
  void AplicarZoomImagen(int Zoom);
  // A drag of the picture from the last mouse-down point to Punto (both in
  // the picture's coordinates): it moves with the mouse, never beyond its
  // top-left corner, never with its bottom edge above the box's height.
  void PulsarImagen(const QPoint& Punto) { ClickPos = Punto; }
  void ArrastrarImagen(const QPoint& Punto);
  QPoint ClickPos;
  // Where the picture sits in its box, and its size.
  QPoint PosicionImagen() const;
  QSize TamanoImagen() const;

  // The document printed on the graphics printer: PDF pages and pictures;
  // false for the office files, which cannot be printed here.
  bool Imprimir();

  QPdfView* Visor = nullptr;
  QWidget* CajaImagen = nullptr;
  QLabel* ImagenDocumento = nullptr;
  QLabel* PanelOffice = nullptr;

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void AplicarZoom();
  QPdfDocument* documento = nullptr;
  QPixmap completa;
  TTipoDocumento tipo = Ninguno;
  QString fichero;
};
