#pragma once
// The documents page of the company screen: the documents of the company
// shown (list "FicDocumentos_P91", bar Barra5) with the view of the
// current one's file (bar Barra6: scan, import, remove, print, zoom, open
// with its own program). The page exists only when document management is
// on for company documents and a documents folder is configured.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class TBarra;
class TClientDataSet;
class TEntrada;
class TF91;
class TTabla;
class TVisorDocumento;

class TPaginaDocumentosF91 : public QObject {
 public:
  TPaginaDocumentosF91(TF91& Formulario, QWidget* Pagina);
  ~TPaginaDocumentosF91() override;

  TBarra* Barra5 = nullptr;
  TBarra* Barra6 = nullptr;
  TEntrada* NumeroDocumento = nullptr;
  TEntrada* NombreDocumento = nullptr;
  TEntrada* NombreFichero = nullptr;
  TEntrada* Borrado = nullptr;
  TEntrada* ModificadoGrafico = nullptr;
  TEntrada* BorradoGrafico = nullptr;
  TEntrada* Descargado = nullptr;
  TTabla* Tabla5 = nullptr;
  QWidget* PanelDocumento = nullptr;
  // The view of the current document's file (its size at 100 %, zoom and
  // dragging of a picture).
  TVisorDocumento* Visor = nullptr;

  TClientDataSet* FicheroBarra5 = nullptr;
  int NumeroFicheroBarra5 = 0;

  // The current document's file and its upper-case extension.
  QString Fichero;
  QString Extension;

  // The file chosen in the import dialog (empty: none); a test replaces it.
  std::function<QString()> DialogoAbrir;

  // Document management on for company documents.
  bool EnUso() const;
  // At the screen's first activation, with no documents folder: the
  // digitisation parameters are offered; still without one, the page is
  // hidden.
  void PrimeraActivacion();
  // The list of company Codigo, and a new row.
  void CargarDocumentos(const QString& Codigo);
  // The list stored for company Codigo, then emptied.
  void GrabarDocumentos(const QString& Codigo);
  // The list emptied, a new row, the view cleared.
  void Vaciar();
  // A new row, numbered after the last one; the focus stays where it is.
  void NuevaFila();
  void VisualizarDocumento(bool Mostrar);
  // The scan left in the temporaries folder taken as the current
  // document's file.
  void CargarImagenEscaneada();
  // The viewer bar's buttons.
  void Barra6Funcion(int Funcion);
  void Cerrar();

 private:
  TF91& F;
  QString Codigo() const;
  void ActualizarFila(const QString& Campos);
  void Barra5DespuesdeLeer();
  void Barra5Funcion(int Funcion);
  void NombreDocumentoSalidaconCambio();
  void ImportarFichero();
  void ActivarBotones(bool Activos);
};
