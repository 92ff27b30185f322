#pragma once
// The multi-line rich-text field of the screens (observations, the body of
// a letter or of an e-mail message). Bound like the input fields to a
// record bar by number and to a column by name; the column keeps the text
// as HTML. Its lines may end in an amount column that it sums and converts
// from pesetas to euros, and a sibling memo may be kept line by line in
// step with it.

#include <QColor>
#include <QTextEdit>

#include "common/TiposBasicos.h"
#include "controls/ControlDatos.h"
#include "controls/Formulario.h"
#include "controls/PintarCampos.h"

class TMemoria : public QTextEdit, public TComponente, public TControlDatos, public TControlPintable {
  Q_OBJECT

 public:
  TMemoria(TFormulario* Owner, QWidget* Parent);

  // ---- Published properties ----
  TiposdeAcceso TipodeBarra() const override { return FTipodeBarra; }
  void setTipodeBarra(TiposdeAcceso Valor) { FTipodeBarra = Valor; }
  int Barra() const override { return FBarra; }
  void setBarra(int Valor) { FBarra = Valor; }
  QString Field() const override { return FField; }
  void setField(const QString& Valor) { FField = Valor; }
  QString MemoRelacionado() const { return FMemoRelacionado; }
  void setMemoRelacionado(const QString& Valor) { FMemoRelacionado = Valor; }
  // Carried for the screens that set it; nothing limits the lines by it.
  int MaxLineas() const { return FMaxLineas; }
  void setMaxLineas(int Valor) { FMaxLineas = Valor; }
  int MaxLongitud() const { return FMaxLongitud; }
  void setMaxLongitud(int Valor) { FMaxLongitud = Valor; }

  // ---- The record bar's side ----
  TClaseControlDatos ClaseControl() const override { return ccMemoria; }
  bool NoGrabar() const override { return false; }
  bool Obligatorio() const override { return false; }
  bool UltimoDetalle() const override { return false; }
  // The text as the column keeps it: HTML, or empty for an empty memo.
  QVariant Valor() const override { return Text(); }
  // HTML is shown as rich text, anything else as plain text.
  void setValor(const QVariant& Valor) override;
  QString Text() const override;
  void Foco() override { SetFocus(); }
  QWidget* Control() override { return this; }

  // ---- Lines ----
  QStringList Lineas() const;
  void setLineas(const QStringList& Lineas);
  int LineaCursor() const;

  // Focuses and puts the related memo on the same line.
  void SetFocus();
  // The sum of the amount column.
  double Calculo() const;
  // The amount column from pesetas to euros.
  void DevolverEuros();
  // F8 and F11 on the cursor's line.
  void JustificarLinea();
  void AjustarLineaTexto();
  // The related memo kept in step with this one's cursor line.
  void InsertarLinea();
  void BorrarLinea();
  void SituarCursor();
  TMemoria* Relacionado() const;

  // ---- Styles for the selection ----
  // Shows the style window; OK stores the choice.
  void CrearPanel();
  // Applies the stored choice to the selected text.
  void ModificarStilos();
  TColor FColorFuente = 0;
  bool FNegrita = false;
  bool FSubrayado = false;
  bool FCursiva = false;
  QString FFuente = QStringLiteral("Courier New");

  void Pintar() override;

  QColor ColorCampoNormal;
  QColor ColorCampoActivo;

 protected:
  void focusInEvent(QFocusEvent* Evento) override;
  void focusOutEvent(QFocusEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;

 private:
  void PonerColor(const QColor& Color);
  void ReemplazarLineaCursor(const QString& Texto);
  // The related memo's lines changed at this memo's cursor line.
  void CambiarRelacionado(void (*Cambio)(QStringList&, int));

  int FBarra = 0;
  QString FField;
  TiposdeAcceso FTipodeBarra = Maestro;
  int FMaxLineas = 10;
  int FMaxLongitud = 60;
  QString FMemoRelacionado;
  bool FRellenando = false;
};
