#pragma once
// The output-mode dialog "Generación de documentos": before a return screen
// prints a draft it asks where the draft goes (screen, printer, PDF file,
// e-mail, and where the caller allows it Word or Excel, with copy counts).
// The caller fills TFormularioDocumentos, calls Execute and reads
// TipoSalida and the e-mail fields back.

#include <QString>

#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QToolButton;
class TEntrada;
class TMemoria;

class TVentanaDocumentos : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaDocumentos(QWidget* Parent = nullptr);

  // A click on one of the six pictures (Sender carries the output in its
  // Tag): the e-mail is refused when the subject is empty and, apart from
  // that, when the workstation's mail server or sender is not set; any
  // other choice, or an e-mail accepted, closes the window.
  void BotonPulsado(QObject* Sender);
  // Esc closes as things stand; F1 to F4 act as the screen, printer, PDF
  // and e-mail pictures, F5 as the Word one (shown or not); Enter moves
  // like Tab except inside Mensaje.
  void FormKeyDown(QObject* Sender, quint16& Key);

  int TipoSalida = 0;

  QGroupBox* GrupoPantalla = nullptr;
  QToolButton* ImagenPantalla = nullptr;
  QGroupBox* GrupoImpresora = nullptr;
  QToolButton* ImagenImpresora = nullptr;
  QGroupBox* GrupoPDF = nullptr;
  QToolButton* ImagenPDF = nullptr;
  QGroupBox* GrupoWord = nullptr;
  QToolButton* ImagenWord = nullptr;
  QGroupBox* GrupoExcel = nullptr;
  QToolButton* Imagen5 = nullptr;
  QGroupBox* GrupoCopias = nullptr;
  TEntrada* CopiasEmpresa = nullptr;
  TEntrada* CopiasTrabajador = nullptr;
  TEntrada* CopiasFiniquito = nullptr;
  QGroupBox* GrupoMail = nullptr;
  QToolButton* ImagenMail = nullptr;
  QLabel* EtiquetaMail = nullptr;
  TEntrada* Mail = nullptr;
  TEntrada* Asunto = nullptr;
  QLabel* EtiquetaMensaje = nullptr;
  TMemoria* Mensaje = nullptr;
};

class TFormularioDocumentos {
 public:
  // Shows the window modally, placed by the flags below, and copies the
  // results back however the window ends. True when an output was chosen
  // (TipoSalida not 0).
  bool Execute();

  int TipoSalida = 0;  // 0 none, 1 screen, 2 printer, 3 PDF, 4 e-mail, 5 Word, 6 Excel
  int CopiasFin = 0;   // 0 hides the "Finiquito" field
  int CopiasEmp = 0;
  int CopiasTra = 0;
  QString Mail;
  QString Asunto;
  QString Mensaje;
  bool NoPantalla = false;
  bool NoImpresora = false;
  bool NoPDF = false;
  bool NoMail = false;
  bool NoCopias = false;
  bool SIWord = false;
  bool SiExcel = false;
  bool SoloMail = false;

  // The window while Execute runs (tests look at it); null otherwise.
  TVentanaDocumentos* Ventana() const { return ventana; }

 private:
  void Colocar(TVentanaDocumentos& v);
  TVentanaDocumentos* ventana = nullptr;
};
