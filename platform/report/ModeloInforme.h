#pragma once
// The report model: a project holds named reports, a report named pages,
// a page named items placed in millimetres. Projects are read from
// definition files of our own (JSON, described in FORMATO.md beside this
// file); the screens fill the items by name before the pages are laid out.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

enum class TTipoElemento {
  Texto, Memo, ImagenJPEG, ImagenBMP, Rectangulo, LineaH, LineaV, Seccion, Banda, Tabla,
  // Templates also have check boxes, rich text (its Texto is HTML) and the
  // report summary band, a band like the others.
  Casilla, TextoRico, Resumen
};

// A column of a table item.
struct TColumnaInforme {
  QString Titulo;
  double Ancho = 20;           // mm
  Qt::Alignment Alineacion = Qt::AlignLeft;
  bool Importe = false;        // written with two decimals, "1.234,56"
  bool Total = false;          // summed in the group and final totals
  QString Campo;               // the dataset field it shows; empty: the field in its position
};

struct TElementoInforme {
  QString Nombre;
  TTipoElemento Tipo = TTipoElemento::Texto;
  double Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0;  // mm
  QString Texto;
  QString Fuente = QStringLiteral("Liberation Sans");
  double Puntos = 9;
  bool Negrita = false;
  bool Cursiva = false;
  Qt::Alignment Alineacion = Qt::AlignLeft | Qt::AlignVCenter;
  QColor Color = Qt::black;
  QColor Relleno;              // rectangles; invalid means none
  double Grosor = 1;           // shapes and lines; 0 hides them
  bool Visible = true;         // false hides the item (a section or band with its items)
  QString Padre;               // the section or band the item belongs to
  QString Etiqueta;            // tag text, by which groups of items are shown or hidden
  bool Marcado = false;        // check boxes
  QImage Imagen;               // pictures, once loaded
  // Tables: columns, rows, the column whose change closes a group (-1
  // none), the row height and the caption of the totals.
  QList<TColumnaInforme> Columnas;
  QList<QVariantList> Filas;
  int ColumnaGrupo = -1;
  double AltoFila = 5;
  QString TextoTotal = QStringLiteral("Total");
  // The column whose "*" draws a rule above its row (-1 none; its own
  // text is not printed), and the table of the same page whose rows of a
  // group follow each group of this one in place of its total lines
  // (matched on the two tables' group columns).
  int ColumnaRegla = -1;
  QString Anexa;
  // A data band: the data connection whose rows it repeats (empty: an
  // ordinary band) and those rows, each field by its upper-case name; an
  // item of a data band shows the row's field Campo (a picture item loads
  // the file the field names).
  QString Datos;
  QList<QVariantMap> Registros;
  QString Campo;
};

struct TPaginaInforme {
  QString Nombre;
  double Ancho = 210, Alto = 297;  // mm
  QString Fondo;                   // background picture file, relative to the definition
  QImage ImagenFondo;
  int Bandeja = 0;                 // paper bin, 0 the printer's default
  QList<TElementoInforme> Elementos;

  TElementoInforme* Elemento(const QString& Nombre, TTipoElemento Tipo);
  // True when the item and every section or band above it are visible.
  // Sections, bands and summary bands are the containers.
  bool Mostrado(const TElementoInforme& e) const;
};

struct TInformeDefinido {
  QString Nombre;
  // The page-picture family the report is drawn for (empty: any); one
  // project may hold a report of the same name per family.
  QString Familia;
  QList<TPaginaInforme> Paginas;
  // The pages a run produces, in order (all of them by default).
  QStringList Orden;

  TPaginaInforme* Pagina(const QString& Nombre);
  // Replaces the pages a run produces by those named that exist (at most 50).
  void PonerPaginas(const QStringList& Nombres);
};

struct TProyectoInforme {
  QString Fichero;
  QList<TInformeDefinido> Informes;

  TInformeDefinido* Informe(const QString& Nombre);
  // The report of that name drawn for the family; else the first of that
  // name.
  TInformeDefinido* Informe(const QString& Nombre, const QString& Familia);
};

// Reads a definition file; empty (with the reason in Error) when it cannot
// be read or is not a valid definition. Background pictures are loaded from
// the definition's folder.
std::unique_ptr<TProyectoInforme> LeerDefinicionInforme(const QString& Fichero, QString* Error = nullptr);
