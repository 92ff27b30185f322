#pragma once
// The page-image base of the statement screens whose boxes lie over their
// official pages: the scroll box Contenedor with one panel TableroPagina n
// per page (one shown at a time), each with its page picture Imagen n as
// the background of its year headings AnoActual n and AnoAnterior n, its
// notes heading EtiquetaNotas n and its boxes; the page functions 10 and
// 11 (and the Page Up and Page Down codes 31 and 34), the exits that turn
// the page, the mouse wheel and the tab order down the current-year
// column, then the previous-year one, then the notes. The page pictures are
// drawn from the on-screen page definitions shipped with the forms; when
// they are missing the screen says so once and works on plain pages.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "statements/data/PaginasPantalla.h"

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;
class TEntrada;
class TFormulario;

class TPaginasImagen : public QObject {
  Q_OBJECT

 public:
  // Builds the panels and boxes of Disposicion inside Padre at Zona, the
  // boxes in page order and, on each page, in its tab order (the
  // current-year column, the previous-year one, the notes); the boxes of
  // Totales are disabled. Amount boxes are in euros.
  TPaginasImagen(TFormulario& Pantalla, const TDisposicionPaginas& Disposicion, const QStringList& Totales,
                 int LongitudNota, QWidget* Padre);

  QScrollArea* Contenedor = nullptr;
  QList<QFrame*> Tableros;
  QList<QLabel*> Imagenes;
  QList<QLabel*> AnoActual;
  QList<QLabel*> AnoAnterior;
  QList<QLabel*> EtiquetasNotas;
  int Pagina = 1;
  // The page pictures are missing.
  bool NoGraficos = false;

  const QList<TEntrada*>& Casillas() const { return casillas_; }
  TEntrada* Casilla(const QString& Nombre) const { return porNombre_.value(Nombre); }
  const TDisposicionPaginas& Disposicion() const { return disposicion_; }

  // Draws each page's picture from its on-screen definition (found
  // without regard to case in the folder of the download Descarga below
  // the installation root). When the download is not in place: "Faltan
  // ficheros auxiliares para acceder al modelo" / "Debe estar conectado a
  // Internet para descargarlos", NoGraficos, and plain pages.
  void CargarImagenes(const QString& Descarga, const QString& Carpeta);

  // Shows page p (1 on) alone, Pagina := p, and focuses its box Foco
  // (none when empty).
  void MostrarPagina(int p, const QString& Foco);
  // Functions 10 and 31 (the previous page), 11 and 34 (the next): true
  // when the function is one of them.
  bool Funcion(int Funcion);
  // The wheel over the scroll box: the position moves by the delta, up
  // for a positive delta, never beyond either end; the wheel never turns
  // the page. Answers whether the position moved.
  bool ContenedorMouseWheel(int Delta);

  // The notes column (and its headings) shown or hidden; every
  // previous-year box shown or hidden.
  void VisualizarNotas(bool Visible);
  bool NotasVisibles() const { return notasVisibles_; }
  void VisualizarCasillasAnterior(bool Visible);
  // The year headings of every page ("Ejercicio " + year; empty for 0).
  void PonerAnos(const QString& Actual, const QString& Anterior);

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Salida(const TSalidaPagina& s);
  TFormulario& pantalla_;
  TDisposicionPaginas disposicion_;
  QWidget* paginas_ = nullptr;
  QList<TEntrada*> casillas_;
  QMap<QString, TEntrada*> porNombre_;
  bool notasVisibles_ = true;
};
