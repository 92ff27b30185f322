/*
 * A rich-text editor trades its content with a record bar as HTML and keeps a sibling memo in step
 * with it. Typing reaches the bar through the textChanged handler, which setValor silences with
 * FRellenando while it loads. Line edits take the text of the cursor's block, transform it and
 * write it back through a text cursor. Key presses and loss of focus call SituarCursor; the
 * sibling is looked up by name at each use, so no pointer to it can go stale.
 */
#include "controls/Memoria.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/Aplicacion.h"
#include "common/LineasMemoria.h"
#include "controls/Entrada.h"
#include "controls/MemoriaPropiedades.h"

namespace {
constexpr TColor kColorNormal = 15069695;  // light cream
// A TColor holds red in its low byte and blue in its third: 255 is 0x0000FF, 16711680 is 0xFF0000.
constexpr TColor kRojo = 255;
constexpr TColor kAzul = 16711680;
}  // namespace

TMemoria::TMemoria(TFormulario* Owner, QWidget* Parent) : QTextEdit(Parent), TComponente(Owner, this) {
  ColorCampoNormal = ColorQt(kColorNormal);
  ColorCampoActivo = Qt::white;
  QFont fuente(QStringLiteral("Courier New"), 10);
  fuente.setStyleHint(QFont::Monospace);
  document()->setDefaultFont(fuente);
  setTextColor(Qt::black);
  setAcceptRichText(true);
  setTabChangesFocus(true);
  PonerColor(ColorCampoNormal);
  // Bar 0 means unbound. Changes made while setValor fills the memo, or while the bar is reading,
  // are not the user's and must not mark the record as modified.
  connect(this, &QTextEdit::textChanged, this, [this] {
    if (FRellenando || FBarra == 0) return;
    if (TInterfazBarra* barra = BarraDeFormulario(TComponente::Owner(), FBarra); barra && !barra->EstaLeyendo())
      barra->setHayModificacion(true);
  });
}

void TMemoria::PonerColor(const QColor& Color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, Color);
  setPalette(p);
}

void TMemoria::Pintar() { PonerColor(Qt::white); }

void TMemoria::setValor(const QVariant& Valor) {
  const QString texto = Valor.isValid() && !Valor.isNull() ? Valor.toString() : QString();
  FRellenando = true;
  if (Qt::mightBeRichText(texto))
    setHtml(texto);
  else
    setPlainText(texto);
  FRellenando = false;
}

// toHtml() gives a page of markup even for an empty document, so emptiness is tested first to keep
// the column empty.
QString TMemoria::Text() const { return document()->isEmpty() ? QString() : toHtml(); }

QStringList TMemoria::Lineas() const {
  // A document always holds a line: an empty memo is one empty line.
  QStringList r;
  // One entry per block: a line wrapped on screen counts once, and the indexes agree with
  // LineaCursor().
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) r << b.text();
  return r;
}

// FRellenando stays off here, so unlike setValor this marks the bar as modified. setPlainText also
// drops the styles and the undo history.
void TMemoria::setLineas(const QStringList& Lineas) { setPlainText(Lineas.join(QLatin1Char('\n'))); }

int TMemoria::LineaCursor() const { return textCursor().blockNumber(); }

TMemoria* TMemoria::Relacionado() const {
  if (FMemoRelacionado.isEmpty() || !TComponente::Owner()) return nullptr;
  // Looked for from the form's second component on.
  const QList<TComponente*>& componentes = TComponente::Owner()->Components();
  // The first name that matches decides: if that component is not a TMemoria the cast gives null
  // and the search ends.
  for (qsizetype i = 1; i < componentes.size(); ++i)
    if (componentes.at(i)->Name().compare(FMemoRelacionado, Qt::CaseInsensitive) == 0)
      return dynamic_cast<TMemoria*>(componentes.at(i));
  return nullptr;
}

void TMemoria::SetFocus() {
  setFocus(Qt::OtherFocusReason);
  SituarCursor();
}

double TMemoria::Calculo() const { return CalculoLineas(Lineas(), FMaxLongitud); }

void TMemoria::DevolverEuros() {
  const QStringList antes = Lineas();
  QStringList despues = antes;
  DevolverEurosLineas(despues, FMaxLongitud);
  // Only the lines converted are rewritten, so the others keep their styles.
  QTextBlock b = document()->begin();
  // Both lists and the blocks are walked by one index, so the conversion has to keep the number of
  // lines.
  for (qsizetype i = 0; i < despues.size() && b.isValid(); ++i, b = b.next()) {
    if (despues.at(i) == antes.at(i)) continue;
    QTextCursor c(b);
    // EndOfBlock stops before the paragraph separator, so the replacement cannot join this line to
    // the next.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(despues.at(i));
  }
}

void TMemoria::ReemplazarLineaCursor(const QString& Texto) {
  QTextCursor c = textCursor();
  const int columna = c.positionInBlock();
  c.movePosition(QTextCursor::StartOfBlock);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.insertText(Texto);
  c.movePosition(QTextCursor::StartOfBlock);
  // The cursor returns to its old column or to the end of a shorter text: from column 12, a new
  // text of 8 characters leaves it at 8.
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::min<int>(columna, Texto.size()));
  setTextCursor(c);
}

void TMemoria::JustificarLinea() {
  ReemplazarLineaCursor(JustificarTextoLinea(textCursor().block().text(), FMaxLongitud));
}

void TMemoria::AjustarLineaTexto() {
  ReemplazarLineaCursor(AjustarTextoLinea(textCursor().block().text(), FMaxLongitud));
}

// Cambio edits a copy of the sibling's lines at this memo's zero-based cursor line. Writing them
// back resets the sibling's cursor, which SituarCursor places again at the end of keyPressEvent.
void TMemoria::CambiarRelacionado(void (*Cambio)(QStringList&, int)) {
  TMemoria* r = Relacionado();
  if (!r) return;
  QStringList l = r->Lineas();
  Cambio(l, LineaCursor());
  r->setLineas(l);
}

void TMemoria::InsertarLinea() { CambiarRelacionado(InsertarLineaRelacionada); }

void TMemoria::BorrarLinea() { CambiarRelacionado(BorrarLineaRelacionada); }

void TMemoria::SituarCursor() {
  TMemoria* r = Relacionado();
  if (!r) return;
  QTextCursor c(r->document());
  // characterCount() includes the final paragraph separator: "abc" counts 4 and its last cursor
  // position is 3.
  c.setPosition(std::min(PosicionCursorLinea(r->Lineas(), LineaCursor()), r->document()->characterCount() - 1));
  r->setTextCursor(c);
}

void TMemoria::CrearPanel() {
  TForm_MemoriaPropiedades ventana(this);
  ventana.exec();
}

void TMemoria::ModificarStilos() {
  QTextCharFormat f;
  f.setFontWeight(FNegrita ? QFont::Bold : QFont::Normal);
  f.setFontUnderline(FSubrayado);
  f.setFontItalic(FCursiva);
  // For another colour the foreground stays unset, and merging then leaves the text's own colour
  // as it was.
  if (FColorFuente == 0 || FColorFuente == kRojo || FColorFuente == kAzul)
    f.setForeground(ColorQt(FColorFuente));
  f.setFontPointSize(10);
  f.setFontFamilies({FFuente});
  textCursor().mergeCharFormat(f);
  // textCursor() is a copy, so without a selection it is this call that gives the style to the
  // text typed next.
  mergeCurrentCharFormat(f);
}

void TMemoria::focusInEvent(QFocusEvent* Evento) {
  QTextEdit::focusInEvent(Evento);
  TFormulario* duenno = TComponente::Owner();
  if (FBarra != 0) {
    if (TInterfazBarra* barra = BarraDeFormulario(duenno, FBarra); barra && barra->BarraListadosAbierta())
      barra->CerrarBarraListados();
  }
  if (TAplicacion* app = ObtenerAplicacion();
      app && app->BarraConfigurableAbierta && !app->BarraConfigurableEjecucion) {
    if (app->BarraConfigurable && LiberadorBarraConfigurable) LiberadorBarraConfigurable(app->BarraConfigurable);
    // Cleared even with no releaser installed, so that the next focus change does not find the bar
    // still open.
    app->BarraConfigurable = nullptr;
    app->BarraConfigurableAbierta = false;
    app->NombreBarraPanelPropietario.clear();
  }
  PonerColor(ColorCampoActivo);
  // An empty memo (and an empty related one) already is one empty line;
  // the cursor goes to its start.
  if (document()->isEmpty()) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
  }
  // Bar 1 is told of the focus whichever bar the memo is bound to.
  if (FBarra != 0)
    if (TInterfazBarra* principal = BarraDeFormulario(duenno, 1)) principal->setComponenteFoco(this);
}

void TMemoria::focusOutEvent(QFocusEvent* Evento) {
  QTextEdit::focusOutEvent(Evento);
  PonerColor(ColorCampoNormal);
  SituarCursor();
  if (FTipodeBarra == Detalle && OnSalidaDetalle) OnSalidaDetalle(this, true);
}

void TMemoria::keyPressEvent(QKeyEvent* Evento) {
  // Receivers of the signals sent while a key is handled may destroy the memo; yo is then null and
  // SituarCursor is skipped.
  QPointer<TMemoria> yo(this);
  switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Goes before the base call, which splits the block and moves the cursor down, changing the
      // index the sibling needs.
      InsertarLinea();
      QTextEdit::keyPressEvent(Evento);
      break;
    case Qt::Key_Delete:
      // Tested before the base call, since that pulls the next line's text into this empty block.
      if (textCursor().block().text().isEmpty()) BorrarLinea();
      QTextEdit::keyPressEvent(Evento);
      break;
    case Qt::Key_F8:
      JustificarLinea();
      Evento->accept();
      break;
    case Qt::Key_F11:
      AjustarLineaTexto();
      Evento->accept();
      break;
    default:
      QTextEdit::keyPressEvent(Evento);
      break;
  }
  if (yo) SituarCursor();
}
