#pragma once
// What the titled fields bound to a record bar have in common (the typed
// input field, the bank-account field, the folder field and the look-up
// field): a title to the left of or above an edit box, the bar's number and
// column, the looks of the title, the characters the keyboard may type, and
// the steps of entering and leaving the field. Each field adds its own boxes
// and buttons, lays them out, and handles its own text.

#include <QColor>
#include <QValidator>
#include <QWidget>
#include <bitset>
#include <functional>

#include "controls/ControlCompuesto.h"
#include "controls/ControlDatos.h"
#include "controls/ConversionesEntrada.h"
#include "controls/Formulario.h"

class QKeyEvent;
class QLabel;
class TBarraConfigurable;
class TEditVZK;

// Frees the application's open option bar when a field takes the focus;
// set by the main window, which owns that bar.
extern std::function<void(TBarraConfigurable*)> LiberadorBarraConfigurable;
// Closes the application's option bar when it is open and not running (a
// field was entered).
void CerrarBarraConfigurable();

// What the user may type or paste into a field's edit box: at most
// Longitud characters (0 any; blanks not counted with SinContarBlancos),
// upper-cased with Mayusculas. The edit box's own maximum would also cut
// the texts the program shows in it (the box validates those as well, so
// the validator never changes a text but its case).
class TValidadorCampo : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& Entrada, int& Posicion) const override;
  int Longitud = 0;
  bool Mayusculas = false;
  bool SinContarBlancos = false;
};

class TCampoTitulado : public QWidget, public TComponente, public TControlDatos, public TControlCompuesto {
  Q_OBJECT

 public:
  ~TCampoTitulado() override;

  // ---- Published properties of every titled field ----
  int Barra() const override { return FBarra; }
  void setBarra(int Valor) { FBarra = Valor; }
  QString Field() const override { return FField; }
  void setField(const QString& Valor) { FField = Valor; }
  TiposdeAcceso TipodeBarra() const override { return FTipodeBarra; }
  void setTipodeBarra(TiposdeAcceso Valor) { FTipodeBarra = Valor; }
  QString Titulo() const { return FTitulo; }
  void setTitulo(const QString& Valor);
  TTituloPos TituloPos() const { return FTituloPos; }
  void setTituloPos(TTituloPos Valor);
  int TituloEsp() const { return FTituloEsp; }
  void setTituloEsp(int Valor);
  QString Text() const override { return FText; }
  int LongitudEdit() const { return FLongitudEdit; }
  QString Caracteres() const { return FCaracteres; }
  void setCaracteres(const QString& Valor);
  bool Obligatorio() const override { return FObligatorio; }
  void setObligatorio(bool Valor) { FObligatorio = Valor; }
  bool NoGrabar() const override { return FNoGrabar; }
  void setNoGrabar(bool Valor) { FNoGrabar = Valor; }
  bool UltimoDetalle() const override { return FUltimoDetalle; }
  void setUltimoDetalle(bool Valor) { FUltimoDetalle = Valor; }

  QWidget* Control() override { return this; }
  // The size the field gives itself (for its title and boxes), which a
  // layout keeps: a field is never squeezed nor stretched by the layout it
  // is in. Resizing the field through it sets that size.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  void resize(int Ancho, int Alto);
  void resize(const QSize& Tamano) { resize(Tamano.width(), Tamano.height()); }
  // The field was changed since it was entered.
  bool Cambiado() const { return FCambiado; }

  // ---- Events ----
  TNotifyEvent OnExit;
  TNotifyEvent OnChange;
  TNotifyEvent OnTexto;
  TNotifyEvent OnSalidaconCambio;
  TNotifyEvent OnCambio;
  TNotifyEvent OnSalida;

  // ---- Inner controls ----
  QLabel* Etiqueta = nullptr;
  TEditVZK* Edicion = nullptr;

 protected:
  // The title is made here; the edit box by NuevaEdicion.
  TCampoTitulado(TFormulario* Owner, QWidget* Parent);

  // Raises a flag of the field for the length of a scope, whatever way
  // the scope is left.
  class TBandera {
   public:
    explicit TBandera(bool& Bandera) : FBandera(Bandera), FAntes(Bandera) { FBandera = true; }
    ~TBandera() { FBandera = FAntes; }
    TBandera(const TBandera&) = delete;
    TBandera& operator=(const TBandera&) = delete;

   private:
    bool& FBandera;
    bool FAntes;
  };

  // What a screen sets first on every titled field: its name, its place,
  // and its bar, the bar's column and the part of the bar's record.
  template <class Propiedades>
  void AplicarEnlace(const Propiedades& P) {
    if (!P.Name.isEmpty()) setName(P.Name);
    move(P.Left, P.Top);
    setBarra(P.Barra);
    setField(P.Field);
    setTipodeBarra(P.TipodeBarra);
  }
  // What it sets last: whether the field is enabled and shown.
  template <class Propiedades>
  void AplicarEstado(const Propiedades& P) {
    setEnabled(P.Enabled);
    if (!P.Visible) hide();
  }

  // Places the title and the field's boxes from the properties.
  virtual void Disponer() = 0;
  // The title at (Izquierda, Arriba) takes the whole of its space, Espacio
  // wide: a text wider than that (at the title's font, whatever it is when
  // drawn) is drawn condensed to fit, so that a title is never cut and
  // never runs under the boxes beside or below it.
  void ColocarTitulo(int Izquierda, int Arriba, int Espacio);

  // Caracteres changed: by default the keyboard may type just those.
  virtual void CaracteresCambiados();
  // The title's text changed (its label is already sized to it).
  virtual void TituloCambiado() {}

  // ---- Looks of the title, published by the fields that offer them ----
  ColoresEtiqueta EtiquetaColor() const { return FEtiquetaColor; }
  void setEtiquetaColor(ColoresEtiqueta Valor);
  bool EtiquetaNegrita() const { return FEtiquetaNegrita; }
  void setEtiquetaNegrita(bool Valor);
  bool CentrarTitulo() const { return FCentrarTitulo; }
  void setCentrarTitulo(bool Valor);
  // The caret put at character Valor of the edit box (0 leaves it).
  int Posicionar() const { return FPosicionar; }
  void setPosicionar(int Valor);

  // An edit box in bold that tells OnCambio of every change not made while
  // CambiodeClave; it is the field's focus proxy.
  TEditVZK* NuevaEdicion();
  // The edit box checks what is typed with Validador (owned by the box),
  // as long as LongitudEdit.
  void ValidarEdicion(TValidadorCampo* Validador);
  void setLongitudEdit(int Valor);
  // Key presses in the edit box go through FiltrarTeclaEdicion, filtered
  // when Caracteres is not empty.
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

  // The title in its colour (black and underlined while Activa).
  void PintarEtiqueta(bool Activa);
  // The edit box's background and text colours.
  void PintarEdicion(bool Activo);
  // The workstation's field colours (a plain white box, silver while
  // active; the stored colour in the old format; pale blue in the
  // smallest size).
  void ColoresCampoAplicacion(bool Superpequeno);
  // With the white design the field's panel is white.
  void FondoDisenoBlanco();

  // Focuses the edit box and, when the focus did not enter the field by
  // doing so, enters it; then selects the text.
  void EnfocarEdicion();
  // The first steps of entering: the bar's output chooser and the
  // application's option bar close, Cambiado clears and the title shows
  // the field active.
  void EmpezarEntrada();
  // A bound field becomes the focused component of the form's "Barra1".
  void AnunciarFoco();
  // The last steps of leaving, after the field's own handling of its text:
  // OnExit, the title back to normal, OnSalidaDetalle (detail fields),
  // OnSalida and, with Cambiado, OnSalidaModificada and OnSalidaconCambio.
  // False when one of them freed the field (nothing more was raised).
  bool TerminarSalida();
  // A bound field tells "Barra1" that the way back is over.
  void SoltarCampoAtras();

  TInterfazBarra* BarraPropia() const;
  TInterfazBarra* BarraPrincipal() const;

  // ---- Keys ----
  // The character a key brings to the edit box: backspace as 8, a printable
  // character as itself; null for any other key (Delete among them) and
  // for shortcuts with Ctrl.
  static QChar CaracterTecla(const QKeyEvent& Tecla);
  bool Permitido(QChar Caracter) const { return Caracter.unicode() <= 255 && Permitidos.test(Caracter.unicode()); }
  // Backspace and the characters of Texto up to code 255, alone.
  void FijarPermitidos(const QString& Texto);
  void PermitirDigitos();
  void PermitirLetras();
  void PermitirCaracteres(const char* Caracteres);
  // A key pressed in the edit box: true when it is discarded (a character
  // outside Permitidos while Filtrar). A character kept, or the Delete key,
  // sets Cambiado and raises OnChange.
  bool FiltrarTeclaEdicion(const QKeyEvent& Tecla, bool Filtrar);

  int FBarra = 0;
  QString FField;
  TiposdeAcceso FTipodeBarra = Maestro;
  QString FTitulo = QStringLiteral("Título");
  TTituloPos FTituloPos = TTituloPos::Izquierda;
  int FTituloEsp = 50;
  bool FCentrarTitulo = false;
  ColoresEtiqueta FEtiquetaColor = aeNormal;
  bool FEtiquetaNegrita = false;
  QString FText;
  int FLongitudEdit = 10;
  QString FCaracteres;
  bool FObligatorio = false;
  bool FNoGrabar = false;
  bool FUltimoDetalle = false;
  int FPosicionar = 0;
  QSize FTamanoPropio;

  QColor ColorLabelNormal{0, 0, 128};
  QColor ColorLabelActiva{0, 0, 0};
  QColor ColorFontNormal{0, 0, 0};
  QColor ColorFontActivo{0, 0, 0};
  QColor ColorCampoNormal{255, 241, 229};
  QColor ColorCampoActivo{255, 255, 255};

  TValidadorCampo* FValidador = nullptr;
  std::bitset<256> Permitidos;
  // Set while the program writes the edit box: no OnCambio.
  bool CambiodeClave = false;
  bool FCambiado = false;
  // Times the field was entered (Foco tells whether the focus entered it).
  int FEntradas = 0;
};
