#pragma once
// The folder field: a title, an edit box for a folder path and a button
// that opens the folder window. It may be bound to a record bar by the
// bar's number and a column of the bar's file. Paths are kept as typed:
// this platform's paths tell upper from lower case.

#include <QPointer>

#include "controls/CampoTitulado.h"

class QToolButton;
class TFormularioRuta;

// The published properties, with their values at creation, in the order a
// screen sets them.
struct PropiedadesRuta {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Barra = 0;
  QString Field{};
  TiposdeAcceso TipodeBarra = Maestro;
  QString Titulo = QStringLiteral("Título");
  TTituloPos TituloPos = TTituloPos::Izquierda;
  int TituloEsp = 50;
  QString Text{};
  int LongitudEdit = 10;
  int WidthEntrada = 121;
  QString Caracteres{};
  bool FontGrande = false;
  bool Obligatorio = false;
  bool NoGrabar = false;
  bool UltimoDetalle = false;
  bool NoVisualizarBoton = false;
  bool BotonPequeno = false;
  bool Enabled = true;
  bool Visible = true;
};

// A typed folder path in its plain form: control characters and outer
// blanks dropped, repeated separators and "." and ".." parts folded (no
// ".." is left in an absolute path); an empty text stays empty.
QString RutaPlana(const QString& Texto);

class TRuta : public TCampoTitulado {
  Q_OBJECT

 public:
  TRuta(TFormulario* Owner, QWidget* Parent, const PropiedadesRuta& Propiedades = {});
  ~TRuta() override;

  void Aplicar(const PropiedadesRuta& Propiedades);

  // ---- Published properties ----
  void setText(const QString& Valor);
  using TCampoTitulado::setLongitudEdit;
  int WidthEntrada() const { return FWidthEntrada; }
  void setWidthEntrada(int Valor);
  bool FontGrande() const { return FFontGrande; }
  void setFontGrande(bool Valor);
  using TCampoTitulado::Posicionar;
  using TCampoTitulado::setPosicionar;
  bool NoVisualizarBoton() const { return FNoVisualizarBoton; }
  void setNoVisualizarBoton(bool Valor);
  bool BotonPequeno() const { return FBotonPequeno; }
  void setBotonPequeno(bool Valor);

  // ---- Public members ----
  QVariant Valor() const override;
  void setValor(const QVariant& Valor) override;
  bool PrimeraPasada = false;

  // Focuses the edit box, runs the field's entering and selects its text.
  void Foco() override;
  TClaseControlDatos ClaseControl() const override { return ccRuta; }
  // The workstation's field colours and font.
  void Pintar();
  // The folder button: the folder window, then the folder chosen.
  void ClickenBoton();

  void DoEnter() override;
  void DoExit() override;

  // ---- Events ----
  TNotifyEvent OnAntesdeLeer;

  // ---- Inner controls ----
  QToolButton* Boton = nullptr;
  // The last folder window the field opened.
  QPointer<TFormularioRuta> Formulario;

 private:
  void Disponer() override;
  void AnchoBoton();

  int FWidthEntrada = 121;
  bool FFontGrande = false;
  bool FNoVisualizarBoton = false;
  bool FBotonPequeno = false;
};
