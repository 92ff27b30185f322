#pragma once
// The option panel: a small clickable panel, a caption beside a 30-pixel
// icon, that a screen places in its tool area to offer one action. It acts
// at once when clicked (tbSinBarra), or drops down its pop-up bar when the
// mouse comes over it: the five outputs of a listing (tbListados) or up to
// five options of the screen (tbConfigurable). The screen learns the
// choice through OnBotonPulsado: 0 for a plain click, 21 screen, 22
// printer, 23 PDF, 25 spreadsheet, 24 e-mail (the numbers TInforme::Listar
// takes), and 20 + the position of one of the screen's options.
// A click acts on what the screen shows: the field being typed is completed
// first, as leaving it would, and a value it refuses stops the click.
// By keys: the caption shows an access letter (underlined), one of its own
// that no other panel or mnemonic of the form takes; Alt and the letter
// act as the click, and a pop-up so opened takes the arrows, Return or
// Space (the row marked) and Escape.

#include <QFrame>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class TInforme;

enum TTipoAlineacion { taNinguna, taIzquierda, taDerecha };
enum TTipoBarra { tbListados, tbConfigurable, tbSinBarra };

struct TOpcionConfigurable {
  int NumIcono = 0;
  QString Texto;
  bool Visible = true;
};

class TPanelBarra : public QFrame {
  Q_OBJECT

 public:
  // The caption left or right of the icon (the fields' TTituloPos is
  // another type).
  enum TTituloPos { Izquierda, Derecha };

  // Owner: the form the pop-up opens in; the panel's parent is Parent, or
  // the form.
  explicit TPanelBarra(QWidget* Owner, QWidget* Parent = nullptr);
  ~TPanelBarra() override;

  QString Titulo() const { return FTitulo; }
  void setTitulo(const QString& Valor);
  TTituloPos TituloPos() const { return FTituloPos; }
  void setTituloPos(TTituloPos Valor);
  bool Titulo2Lineas() const { return FTitulo2Lineas; }
  void setTitulo2Lineas(bool Valor);
  int NumIcono() const { return FNumIcono; }
  void setNumIcono(int Valor);
  // Outputs hidden in the output pop-up.
  bool NoPantalla = true;
  bool NoImpresora = true;
  bool NoPDF = true;
  bool NoExcel = true;
  bool NoMail = true;
  TTipoAlineacion Alineacion() const { return FAlineacion; }
  void setAlineacion(TTipoAlineacion Valor);
  // Free for the screen's use.
  int Funcion = 0;
  // Raised before acting; NoSeguir set true stops the action.
  std::function<void(QObject* Sender, bool& NoSeguir)> OnChequear;
  // The action, with the function number chosen.
  std::function<void(QObject* Sender, int Funcion)> OnBotonPulsado;
  TTipoBarra TipoBarra() const { return FTipoBarra; }
  // tbConfigurable and tbSinBarra hide every output; tbListados and
  // tbSinBarra clear the five options.
  void setTipoBarra(TTipoBarra Valor);
  // Option n (1 to 5); a non-zero icon or a caption makes the panel
  // tbConfigurable.
  int IconoOpcion(int n) const;
  void setIconoOpcion(int n, int Valor);
  QString TextoOpcion(int n) const;
  void setTextoOpcion(int n, const QString& Valor);
  // IconoOpcion1 to IconoOpcion5 and TextoOpcion1 to TextoOpcion5.
  int IconoOpcion1() const { return IconoOpcion(1); }
  void setIconoOpcion1(int Valor) { setIconoOpcion(1, Valor); }
  int IconoOpcion2() const { return IconoOpcion(2); }
  void setIconoOpcion2(int Valor) { setIconoOpcion(2, Valor); }
  int IconoOpcion3() const { return IconoOpcion(3); }
  void setIconoOpcion3(int Valor) { setIconoOpcion(3, Valor); }
  int IconoOpcion4() const { return IconoOpcion(4); }
  void setIconoOpcion4(int Valor) { setIconoOpcion(4, Valor); }
  int IconoOpcion5() const { return IconoOpcion(5); }
  void setIconoOpcion5(int Valor) { setIconoOpcion(5, Valor); }
  QString TextoOpcion1() const { return TextoOpcion(1); }
  void setTextoOpcion1(const QString& Valor) { setTextoOpcion(1, Valor); }
  QString TextoOpcion2() const { return TextoOpcion(2); }
  void setTextoOpcion2(const QString& Valor) { setTextoOpcion(2, Valor); }
  QString TextoOpcion3() const { return TextoOpcion(3); }
  void setTextoOpcion3(const QString& Valor) { setTextoOpcion(3, Valor); }
  QString TextoOpcion4() const { return TextoOpcion(4); }
  void setTextoOpcion4(const QString& Valor) { setTextoOpcion(4, Valor); }
  QString TextoOpcion5() const { return TextoOpcion(5); }
  void setTextoOpcion5(const QString& Valor) { setTextoOpcion(5, Valor); }

  // The screen's options, indexed from 1 (entry 0 unused).
  std::array<TOpcionConfigurable, 6> OpcionesConfigurables{};

  // Shows the panel in its alignment.
  void VisualizarPanel();
  // Disabled: silver caption, greyed icon ("GRI" + NumIcono).
  void DesactivarPanel();
  // Enabled: navy caption, icon "PNG" + NumIcono.
  void ActivarPanel();
  // Sets option Index's icon and caption and shows it; the shorter forms
  // set only the icon or only the caption.
  void ActualizarOpcionConfigurable(int Index, int NumIcono, const QString& TextoIcono);
  void ActualizarOpcionConfigurable(int Index, int NumIcono);
  void ActualizarOpcionConfigurable(int Index, const QString& TextoIcono);
  // A hidden option keeps its position in the pop-up.
  void OcultarOpcionConfigurable(int Index);
  void VisualizarOpcionConfigurable(int Index);

  // The mouse came over the panel, its caption or its icon.
  void EntrarenPanel();
  // A click on the panel, its caption or its icon.
  void ClickenPanel();
  // Opens this panel's pop-up (nothing for tbSinBarra).
  void AbrirBarra();
  // A click on a row of this panel's open pop-up.
  void ClickenOpcionBarra();
  // Lays out the caption and the icon and sizes the panel.
  void ColocarElementos();
  // Alt and the access letter: a plain panel acts, one with a pop-up
  // opens it for the keys.
  void PulsarPorTeclado();
  // The caption's access letter (upper case); null when every letter of
  // the caption is taken on the form.
  QChar LetraAcceso() const { return FAcceso; }

  QLabel* Etiqueta() const { return etiqueta; }
  QLabel* Imagen() const { return imagen; }

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void MostrarIcono(const QString& Prefijo);
  // The first letter of Texto that no other panel or mnemonic of the form
  // takes.
  QChar ElegirAcceso(const QString& Texto) const;
  QWidget* FormularioPanel() const;
  QChar FAcceso;
  QString FTitulo = QStringLiteral("Opción de barra");
  TTituloPos FTituloPos = Izquierda;
  bool FTitulo2Lineas = false;
  int FNumIcono = 0;
  TTipoAlineacion FAlineacion = taNinguna;
  TTipoBarra FTipoBarra = tbListados;
  QLabel* etiqueta = nullptr;
  QLabel* imagen = nullptr;
  QPointer<QWidget> propietario;
};

// Makes the panel's outputs run Informe: each output chosen in the pop-up
// (21 to 25) runs the listing to it, in the order Indice gives.
void AsignarListadoPanel(TPanelBarra& Panel, TInforme& Informe, const QString& Indice = QString());
