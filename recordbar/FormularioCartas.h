#pragma once
// The letter editor, "Generador de documentos": a model letter or document
// written on an A4 page with merge fields (named placeholders shown in red
// between "[" and "]") that the programs printing the letters later fill
// with the data of a company, a customer or supplier, a worker. The editor
// designs the model and keeps it as an RTF file; it does not merge.
//
// TFormularioCartas carries the parameters and Execute shows the modal
// window TVentanaCartas.

#include <QString>
#include <functional>

#include "controls/Formulario.h"

class QMenu;
class QTextEdit;
class QToolBar;
class QToolButton;
class TAplicacion;
class TBarra;
class TClientDataSet;
class TEntradaConsulta;

class TVentanaCartas : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaCartas(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  QToolButton* PanelBarraImagen = nullptr;
  QToolButton* PanelBarraDatos = nullptr;
  QToolBar* WPToolBar1 = nullptr;
  QWidget* WPRuler1 = nullptr;
  QTextEdit* Procesador = nullptr;
  TEntradaConsulta* Campos = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QToolButton* WPToolButton3 = nullptr;  // "Grabar documento"
  QToolButton* WPToolButton1 = nullptr;  // "Insertar campo"
  QToolButton* WPToolButton2 = nullptr;  // "Insertar gráfico"

  // The model's file (a path of this platform).
  QString NombreFichero;
  bool HayModificacion = false;
  // The graphics file choice (a test replaces it); empty: none chosen.
  std::function<QString()> OpenDialog1;

  // Loads the model file into the editor; a missing file leaves it empty.
  // False (with the editor empty) when the file is there but is not RTF.
  bool CargarModelo();
  // Writes the editor's document as RTF to NombreFichero; false, after a
  // message, when it cannot be written.
  bool GrabarModelo();
  // "Insertar Dato": the look-up window of the merge fields.
  void InsertarDato();
  // The look-up field's text event: a code holding "_" becomes a merge
  // field at the caret.
  void CamposTexto();
  // "Insertar Imagen": the graphics file choice, and the picture chosen
  // inserted at the caret, 1440 by 1440 twips.
  void InsertarImagen();
  // Inserts the picture of the file at the caret; false when it is not a
  // picture.
  bool InsertarFicheroImagen(const QString& Fichero);

 protected:
  void showEvent(QShowEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void PrepararPagina();
  void ConstruirBarraHerramientas();
  void Barra1Funcion(int Funcion);
  void Cerrar(TCloseAction& Action);
  bool FCargando = false;
  bool FInsertando = false;
};

class TFormularioCartas {
 public:
  // "VZKUTIL" the program's own model; "___" the installation's general
  // model; anything else the code of the company whose model it is.
  QString BDatosCarta;
  QString CodigoCarta;
  QString NombreCarta;
  // A document kind that adds payroll merge fields: 1 as model "CP", 2 as
  // "FI", 3 as "CS".
  int TipoCarta = 0;

  // Shows the window modally; true when it closed with the OK result,
  // which none of its controls sets.
  bool Execute(QWidget* Propietario = nullptr);
};

// The model's file for the application's folders, as a path of this
// platform; empty when the code part would not be a plain file name.
QString NombreFicheroCarta(const TAplicacion& Aplicacion, const QString& BDatosCarta, const QString& CodigoCarta);
// The window's caption.
QString TituloCarta(const QString& BDatosCarta, const QString& CodigoCarta, const QString& NombreCarta);
// The merge fields "Campos" offers ("S15_CAM*,S50_NOM"), for the program
// Programa; the payroll program's lists take the fields marked in the
// field catalogue Catalogo (columns FIC, ORD, CAM, BUS, CAR; may be null).
void RellenarCamposCarta(TClientDataSet* Campos, const QString& Programa, const QString& CodigoCarta,
                         int TipoCarta, TClientDataSet* Catalogo);
