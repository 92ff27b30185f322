#pragma once
// The scanned or loaded document shown beside a record (an entry, a
// treasury document, an invoice): its working copy in the temporary
// folder, the viewer's bar (Barra7) and the document store's save and
// delete. A screen holds one TDocumentoAdjunto, mounts it on its panel and
// tells it the names its record's keys give; the routines below it are its
// steps, for what a screen does in its own way.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/FicherosGD.h"

class QFileInfo;
class QHBoxLayout;
class QObject;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TBarra;
class TClientDataSet;
class TDataSource;
class TEntrada;
class TFormulario;
class TTabla;
class TVisorDocumento;
struct TPasoFichero;

// The program's temporary folder.
QString TemporalesDocumento();
// A plain file name of one folder.
bool NombrePlanoDocumento(const QString& Nombre);
// The file Actual of the temporary folder renamed Nuevo there, replacing
// any file of that name; false when either is not a plain name, Actual is
// missing or the rename fails.
bool RenombrarTemporalDocumento(const QString& Actual, const QString& Nuevo);
// A file step copying an attached file into its folder without execute
// bits (the copy is a document, never a program).
TPasoFichero PasoCopiarAdjunto(const QString& Origen, const QString& Destino, QString Aviso);
// The viewer bar's buttons; Nuevo is the hint of function 3.
QStringList BotonesPanelDocumento(const QString& Nuevo);
// The open-file dialog's filters: every kind shown, then pictures, PDF,
// Word and Excel files.
QString FiltrosDocumento();
// The viewer bar Barra (its buttons built, Nuevo the hint of function 3)
// across the top of Panel and a new viewer under it.
TVisorDocumento* MontarPanelDocumento(QWidget* Panel, TBarra* Barra, const QString& Nuevo);
// The two panels of a screen with a document beside its record, side by
// side on Pantalla with no margins: the record's (named Nombre, at its own
// width) and the document's ("PanelFactura", taking the rest), and the
// record panel's column, 2 pixels in from its edges.
struct TPanelesDocumento {
  QWidget* Registro = nullptr;
  QWidget* Documento = nullptr;
  QHBoxLayout* Raiz = nullptr;
  QVBoxLayout* Columna = nullptr;
};
TPanelesDocumento MontarPanelesDocumento(QWidget* Pantalla, const QString& Nombre);
// The window size by the screen's size when the scanned-document panel is
// wanted: the size, or an invalid size to keep the designed one.
struct TTamanoVentana06 {
  int Alto = 0;
  int Ancho = 0;
};
TTamanoVentana06 TamanoVentanaDigitalizacion(int AnchuraPantalla, int AlturaPantalla);
// The window sized for the panel by the screen's size; false, told, on a
// screen narrower than 1280.
bool DimensionarVentanaDocumento(QWidget* Ventana);
// The viewer emptied and its outputs (4, 6, 7 and 9) disabled.
void VaciarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra);
// The outputs enabled for the document shown, 9's hint naming its kind.
void ActivarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra);
// The working copy of F shown; false (the viewer emptied) when it is not a
// plain name or cannot be shown.
bool MostrarDocumentoAdjunto(TVisorDocumento* Visor, TBarra* Barra, const TFIcheroGD& F);
// The scan just made, or the file at Ruta, made the working copy (named
// Temporal plus its extension, to be stored under Destino in Carpeta) and
// shown, to be stored at the next save; false, told, with the viewer
// emptied when it cannot be.
bool CargarEscaneadoAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F, const QString& Destino,
                            const QString& Carpeta, const QString& Temporal);
bool CargarFicheroAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F, const QString& Ruta,
                          const QString& Destino, const QString& Carpeta, const QString& Temporal);
// Function 3: the viewer emptied and the stored document to be deleted at
// the next save.
void QuitarDocumentoAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F);
// Function 1: without a scanner the digitisation parameters open first
// (scanner only, from screen Origen); then the scanning window of kind
// Tipo. True when a scan is ready and Pantalla still open.
bool EscanearDocumentoAdjunto(QObject* Pantalla, int Origen, int Tipo);
// Function 4: the document printed, or the user told to print it outside.
void ImprimirVisorDocumento(TVisorDocumento* Visor);
// Function 9: a PDF in the viewer window titled Titulo, any other file with
// its desktop program (Word and Excel files may be changed there, so they
// are stored again).
void AbrirVisorDocumento(TVisorDocumento* Visor, const QString& Titulo, TFIcheroGD& F);
// The viewer's own functions of its bar: 4 print, 6 and 7 zoom, 9 open
// outside (in a window titled Titulo()); false, nothing done, for any
// other function.
bool FuncionVisorDocumento(TVisorDocumento* Visor, int Funcion, const std::function<QString()>& Titulo, TFIcheroGD& F);
// The working copy stored (or the stored one deleted when BorradoGrafico)
// under Destino in Carpeta, GesDoc its uploader's name: a file step of the
// save of a record of file Fichero, run once the save is committed (at
// once with no posting guard), a failure told then.
void GrabarDocumentoAdjunto(int Fichero, const TFIcheroGD& F, const QString& Destino, const QString& GesDoc,
                            const QString& Carpeta);
// The stored document deleted: a file step of the delete of a record of
// file Fichero, in the same way.
void BorrarDocumentoAdjunto(int Fichero, const TFIcheroGD& F);

// The names of a record's document, by the keys on screen: stored name
// (Destino) and folder of the store (Carpeta, "<period>\\"), the
// uploader's name (GesDoc), the working copy's name without its extension
// (Temporal) and the title of the viewer window (Titulo).
struct TNombresAdjunto {
  QString Destino;
  QString Carpeta;
  QString GesDoc;
  QString Temporal;
  QString Titulo;
};

class TDocumentoAdjunto {
 public:
  // The viewer bar's functions: 1 scan, 2 load a file, 3 clear, 4 print,
  // 6 and 7 zoom, 9 open outside.
  static constexpr int FuncionEscanear = 1;
  static constexpr int FuncionCargar = 2;
  static constexpr int FuncionQuitar = 3;

  // Barra (its buttons built, Nuevo the hint of function 3) and a new
  // viewer across Panel of the screen Pantalla; Origen is the screen's
  // number for the digitisation parameters, TipoEscaneo the kind of
  // scanning window, Nombres the names of the record on screen. The bar's
  // functions run Funcion.
  void Montar(QWidget* Pantalla, QWidget* Panel, TBarra* Barra, const QString& Nuevo, int Origen, int TipoEscaneo,
              std::function<TNombresAdjunto()> Nombres);

  TVisorDocumento* Visor = nullptr;
  TBarra* Barra = nullptr;
  // The document of the record on screen: where it is stored, its working
  // copy, whether it changed or goes.
  TFIcheroGD Fichero;
  // The open-file dialog of "Cargar Fichero" (tests script it); empty when
  // cancelled.
  std::function<QString()> DialogoCargar;
  // Run when the user loads a file or clears the document by hand.
  std::function<void()> OnSustituido;

  void Funcion(int Funcion);
  // The viewer emptied and its outputs disabled; the working copy shown.
  void Vaciar();
  bool Mostrar();
  // The scan just made made the working copy under the record's names.
  bool CargarEscaneado();
  // The stored document Origen of Carpeta (GesDoc its uploader's name)
  // read into the working copy Temporal (empty: the stored name) and shown:
  // 0 shown, 1 nothing stored (the origin then forgotten: nothing to
  // replace or delete), 2 failed (the caller tells it). The working state
  // starts anew.
  int Leer(const QString& Origen, const QString& Carpeta, const QString& GesDoc, const QString& Temporal);
  // Without a document store folder the digitisation parameters open;
  // when there still is none the panel is given up: Activo false, Panel
  // hidden and the window AnchoSinPanel wide.
  void ComprobarAlmacen(bool& Activo, QWidget* Panel, int AnchoSinPanel);
  // A changed document stored (or deleted) under the record's names once
  // the save of file Fichero commits; the working state then starts anew,
  // while a save rolled back keeps it for the next one.
  void Grabar(int Fichero);
  // The delete of a record of file Fichero: its stored document (when
  // Almacen and there is one) deleted once committed, then the viewer
  // emptied and the working state anew.
  void Borrar(int Fichero, bool Almacen);

 private:
  QPointer<QWidget> Pantalla;
  int Origen = 0;
  int TipoEscaneo = 0;
  std::function<TNombresAdjunto()> Nombres;
};

// A list in memory of the documents attached to a record, named Nombre:
// COD the row's number, NOM the file's name (or the path chosen), NOGRA
// "*" while not stored, BOR "*" once removed.
TClientDataSet* CrearListaDocumentos(const QString& Nombre);
// The rows of such a list not stored yet or marked removed, kept over a new
// reading of the folder and put back after it (over the row of the same
// number, or as new rows).
struct TFilaDocumentoPendiente {
  qlonglong Cod = 0;
  QString Nom, Nogra, Bor;
};
QList<TFilaDocumentoPendiente> FilasPendientesDocumentos(TClientDataSet* Lista);
void ReponerFilasDocumentos(TClientDataSet* Lista, const QList<TFilaDocumentoPendiente>& Filas);
// The file at Ruta chosen for the row of Numero (0 or less: a new last
// one), replacing the file of a row already listed, to be stored at the
// next save.
void AsignarFilaDocumento(TClientDataSet* Lista, qlonglong Numero, const QString& Ruta);
// The row of Numero (more than 0), or the current row; false when there is
// none.
bool SituarFilaDocumento(TClientDataSet* Lista, qlonglong Numero);
// The current row marked removed.
void MarcarFilaDocumentoBorrada(TClientDataSet* Lista);

// The documents attached to a record, kept as files of the company's
// documents folder under names made of the record's keys: the page's
// number and name of a row (of bar Barra), the buttons "Asignar", "Ver"
// and "Eliminar documento" and the grid of the list in memory. The list:
// COD the row's number, NOM the stored file's name (or, before it is
// stored, the full path chosen), NOGRA "*" while not stored, BOR "*" once
// removed. A stored document is the file of the folder named Prefijo()
// (the record's keys joined by "_", ending in "_"; empty without keys) and
// the row's number, with the chosen file's extension. New and removed rows
// reach the folder only when the record's save commits.
class TListaDocumentos {
 public:
  TListaDocumentos() = default;
  TListaDocumentos(const TListaDocumentos&) = delete;
  TListaDocumentos& operator=(const TListaDocumentos&) = delete;
  ~TListaDocumentos();

  // The page built on Pagina of Pantalla, its list named NombreLista;
  // Carpeta gives the documents folder (empty: none), Prefijo the names of
  // the record on screen, Insertando whether it is a new record.
  void Crear(TFormulario* Pantalla, QWidget* Pagina, int Barra, const QString& NombreLista,
             std::function<QString()> Carpeta, std::function<QString()> Prefijo, std::function<bool()> Insertando);

  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  QToolButton* BotonAsignar = nullptr;
  QToolButton* BotonVer = nullptr;
  QToolButton* BotonEliminar = nullptr;
  TTabla* Tabla = nullptr;
  TClientDataSet* Lista = nullptr;
  // The open-file dialog of "Asignar" (tests script it); empty when
  // cancelled.
  std::function<QString()> DialogoAsignar;

  // The stored documents of the record on screen into the list; rows not
  // stored yet and removal marks survive it until the record is saved.
  void Leer();
  // "Asignar": a file chosen as the row of the number typed (or a new
  // last one), to be stored at the next save.
  void Asignar();
  // "Ver": the row's file opened with its desktop program.
  void Ver();
  // "Eliminar documento": the row marked removed (stored records only).
  void Eliminar();
  // The list emptied.
  void Vaciar();
  // File steps of the save of file Fichero: new rows copied in under the
  // record's names (a stored one of the same number with another extension
  // going once the new one is in), removed ones deleted; a row both new and
  // removed is left alone.
  void Grabar(int Fichero);
  // Before a record's delete: the documents that go with it, the list's
  // stored rows and Otros (the files of the folder named by its keys).
  void PrepararBorrado(const QStringList& Otros);
  // File steps of the delete of file Fichero: the documents gathered
  // deleted once it commits.
  void Borrar(int Fichero);

 private:
  QPointer<QWidget> Pantalla;
  TDataSource* Fuente = nullptr;
  std::function<QString()> Carpeta;
  std::function<QString()> Prefijo;
  std::function<bool()> Insertando;
  QStringList Borrados;
};
