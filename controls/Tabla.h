#pragma once
// The record grid: the records of a record bar, or the lines of one of its
// detail buffers, over a table model of the dataset behind a data source.
// A small formatting language ("Columnas") turns stored codes into cells
// people read: dates, amounts, hours, option texts and descriptions looked
// up in another data file.

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QTableView>
#include <array>
#include <functional>

#include "controls/Formulario.h"

class TDataSet;
class TDataSource;
class TTabla;

// One column of the grid.
struct TColumna {
  QString FieldName;
  QString Titulo;
  int Ancho = 64;
  Qt::Alignment Alineacion = Qt::AlignLeft;
};

// The format tables, data columns 0 to 20; index 1 to 5 of CamCol and
// ValCol are the leading keys of a look-up (index 0 unused).
constexpr int kColumnasFormato = 21;
struct TFormatosColumnas {
  std::array<bool, kColumnasFormato> NumCol{};
  std::array<QChar, kColumnasFormato> TipCol{};
  std::array<int, kColumnasFormato> PosCol{};
  std::array<int, kColumnasFormato> FicCol{};
  std::array<QString, kColumnasFormato> CsaCol{};
  std::array<std::array<int, 6>, kColumnasFormato> CamCol{};
  std::array<std::array<QString, 6>, kColumnasFormato> ValCol{};
};

// Reads a "Columnas" text ("0,E3,2,O1"); column numbers outside 0 to 20
// are ignored.
TFormatosColumnas LeerColumnas(const QString& Columnas);

// What a formatted cell needs besides its value.
struct TContextoCelda {
  // Value of another grid column of the same row (for the leading keys of
  // "R").
  std::function<QVariant(int Columna)> ValorColumna;
  // Text number Numero of option row Fila; empty when there is none.
  std::function<QString(int Fila, int Numero)> Opcion;
  // Column Campo of the record of file Fichero with those key values;
  // empty when there is none.
  std::function<QString(int Fichero, const QVariantList& Claves, const QString& Campo)> Descripcion;
  // The text of an "X" cell.
  std::function<void(QString& Texto)> Escritura;
  // The column is left-aligned (an "X" cell keeps that alignment).
  bool ColumnaIzquierda = false;
  // Workstation reached remotely: no "C" look-ups.
  bool PuestoRemoto = false;
};

struct TTextoCelda {
  QString Texto;
  Qt::Alignment Alineacion = Qt::AlignLeft;
};

// The text of a cell of data column Columna formatted by the tables; a row
// that is no real record gives an empty text.
TTextoCelda TextoCelda(const TFormatosColumnas& Formatos, int Columna, const QVariant& Valor, bool FilaReal,
                       const TContextoCelda& Contexto);

// What the field catalogue says of the field a grid column shows: its type
// code (0 when the catalogue does not know it) and its label.
struct TCampoCatalogoGrid {
  int Tipo = 0;
  QString Etiqueta;
};

// The cell of a column without a format of its own, by its field's
// catalogue type, as the typed fields show values: dates (4) dd/mm/yyyy,
// amounts (14) with thousands points and the currency's decimals, hours
// (8), year-months (9) and month-days (10); zero shows blank. Numbers are
// right-aligned; any other type shows the value as it comes.
TTextoCelda TextoCeldaTipo(int Tipo, const QVariant& Valor);

// The file and field a grid column shows: a joined column ("NOM_415_CTA")
// names the other file's field; any other column is a field of Fichero.
void CampoDeColumna(const QString& FieldName, int Fichero, int& FicheroCampo, QString& Campo);

// The bar a grid belongs to, as the grid sees it: so a record bar is found
// by the grid without the grid knowing the bar's class.
class TBarraDeTabla {
 public:
  virtual ~TBarraDeTabla() = default;
  virtual TTabla* GridBarra() const = 0;
  // The grid's rows are records (a master bar, or a detail bar over its
  // master's buffer); false leaves the formatted cells blank.
  virtual bool FilasDeRegistros() const = 0;
  // The data file whose field catalogue describes the grid's columns.
  virtual int FicheroDeTabla() const { return 0; }
};

// The rows of a dataset as a table model: read once into memory when the
// grid is refreshed, with the dataset's row of each.
class TModeloDatos : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TModeloDatos(TTabla* Tabla);

  int rowCount(const QModelIndex& Padre = {}) const override;
  int columnCount(const QModelIndex& Padre = {}) const override;
  QVariant data(const QModelIndex& Indice, int Rol = Qt::DisplayRole) const override;
  QVariant headerData(int Seccion, Qt::Orientation Orientacion, int Rol = Qt::DisplayRole) const override;

  // Reads the dataset's rows again; the dataset keeps its record.
  void Actualizar();
  // The stored value of a grid column in a row.
  QVariant Valor(int Fila, int Columna) const;
  // The row of the dataset's current record; -1 with none.
  int FilaActual() const;
  // Moves the dataset to a row.
  void IrAFila(int Fila);
  // Forgets the descriptions looked up.
  void VaciarDescripciones() { descripciones.clear(); }

 private:
  int IndiceCampo(int Columna) const;
  QString DescripcionGuardada(int Fichero, const QVariantList& Claves, const QString& Campo) const;

  TTabla* tabla;
  QStringList nombres;           // fields of the dataset, in order
  QList<QVariantList> filas;
  QList<qint64> marcas;          // bookmarks of an in-memory dataset
  mutable QHash<QString, QString> descripciones;
};

// The published properties, with their values at creation.
struct PropiedadesTabla {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Width = 320;
  int Lineas = 10;
  QString Columnas{};
  int ColumnaOrdenacion = 0;
  bool Descendente = false;
  bool Tactil = false;
  bool Multiseleccion = false;
  bool Visible = true;
};

class TTabla : public QTableView, public TComponente {
  Q_OBJECT

 public:
  TTabla(TFormulario* Owner, QWidget* Parent, const PropiedadesTabla& Propiedades = {});
  ~TTabla() override;
  void Aplicar(const PropiedadesTabla& Propiedades);

  // ---- Published properties ----
  int ColumnaOrdenacion() const { return FColumnaOrdenacion; }
  void setColumnaOrdenacion(int Valor) { FColumnaOrdenacion = Valor; }
  QString Columnas() const { return FColumnas; }
  void setColumnas(const QString& Valor) { FColumnas = Valor; }
  bool Descendente() const { return FDescendente; }
  void setDescendente(bool Valor) { FDescendente = Valor; }
  bool Tactil() const { return FTactil; }
  void setTactil(bool Valor) { FTactil = Valor; }
  int Lineas() const { return FLineas; }
  void setLineas(int Valor);
  bool Multiseleccion() const { return FMultiseleccion; }
  void setMultiseleccion(bool Valor);

  // ---- Events ----
  std::function<void(const TColumna& Column)> OnEntrada;
  std::function<void(const TColumna& Column, bool NoActivarGrid)> OnTitulo;
  std::function<void(const TColumna& Column, QString& ValorColumna)> OnEscritura;
  // Passed to OnTitulo and cleared after every title click.
  bool DesactivarGrid = false;

  // ---- Data ----
  TDataSource* DataSource() const { return FDataSource; }
  void setDataSource(TDataSource* Fuente);
  TDataSet* DataSet() const;
  // The grid's columns; with none, every field of the dataset.
  const QList<TColumna>& Columns() const { return FColumns; }
  void setColumns(const QList<TColumna>& Columnas);
  TColumna Columna(int Indice) const;
  int NumeroColumnas() const;
  // The background of column Indice's cells; an invalid colour leaves the
  // grid's own.
  QColor ColorColumna(int Indice) const { return FColores.value(Indice); }
  void setColorColumna(int Indice, const QColor& Color);

  // Reads the rows again (after the dataset was reopened or written) and
  // places the current row on the dataset's record.
  void Refrescar();
  // Places the current row on the dataset's record.
  void SincronizarCursor();
  TModeloDatos* Modelo() const { return FModelo; }

  // The format tables, read from Columnas on first use.
  const TFormatosColumnas& Formatos() const;
  // The bar whose grid this is (the last in component order); null if none.
  TBarraDeTabla* BarraDeLaTabla() const;

  // The data file whose catalogue gives the columns' types and titles: the
  // one set, else the bar's; 0 for none.
  int FicheroCatalogo() const;
  void setFicheroCatalogo(int Fichero);
  // The catalogue's type and label of column Indice (read once per grid).
  TCampoCatalogoGrid CampoCatalogo(int Indice) const;
  // The catalogue every grid reads (the program's field catalogue unless a
  // test replaces it); false when the field is not in it.
  using TLectorCatalogo = std::function<bool(int Fichero, const QString& Campo, TCampoCatalogoGrid& Datos)>;
  static TLectorCatalogo& LectorCatalogo();
  static bool CampoDelCatalogo(int Fichero, const QString& Campo, TCampoCatalogoGrid& Datos);

  // The look-up of "C" and "R" cells: by default a query of its own on the
  // file (never the shared file slots).
  static QString DescripcionFichero(int Fichero, const QVariantList& Claves, const QString& Campo);
  // The look-up every grid uses (DescripcionFichero unless a test replaces
  // it).
  using TLectorDescripcion = std::function<QString(int Fichero, const QVariantList& Claves, const QString& Campo)>;
  static TLectorDescripcion& LectorDescripcion();

  // The user's own clicks, for the view's signals and for tests.
  void CellClick(int Columna);
  void TitleClick(int Columna);

 protected:
  void currentChanged(const QModelIndex& Actual, const QModelIndex& Anterior) override;

 private:
  TModeloDatos* FModelo = nullptr;
  TDataSource* FDataSource = nullptr;
  QList<TColumna> FColumns;
  QHash<int, QColor> FColores;
  int FColumnaOrdenacion = 0;
  QString FColumnas;
  bool FDescendente = false;
  bool FTactil = false;
  int FLineas = 10;
  bool FMultiseleccion = false;
  int FFicheroCatalogo = 0;
  mutable QHash<QString, TCampoCatalogoGrid> FCatalogo;  // by "file|field"
  mutable QHash<int, TCampoCatalogoGrid> FCatalogoColumnas;  // by column, until a refresh
  mutable bool FFormatosLeidos = false;
  mutable TFormatosColumnas FFormatos;
  bool FMoviendo = false;  // the view and the dataset follow each other
};
