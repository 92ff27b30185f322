/*
 * A modal dialog loads its widgets from the memo's format when first shown, and OK copies them
 * into the memo's style fields. It changes no text itself: ModificarStilos does that from those
 * fields. Combo positions, not captions, carry the choice, so the items and the tables they index
 * must keep the same order.
 */
#include "controls/MemoriaPropiedades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Memoria.h"

namespace {
// In the order of TipoLetra's items: Aceptar stores the name found here at the chosen index, not
// the caption shown.
const QStringList kFuentes{QStringLiteral("Courier"), QStringLiteral("Arial"), QStringLiteral("Verdana"),
                           QStringLiteral("Times New Roman")};
}  // namespace

TForm_MemoriaPropiedades::TForm_MemoriaPropiedades(TMemoria* Memoria) : QDialog(Memoria), FMemoria(Memoria) {
  setWindowTitle(QStringLiteral("Propiedades del Texto Seleccionado"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Tipo de Letra"), this));
  TipoLetra = new QComboBox(this);
  TipoLetra->setObjectName(QStringLiteral("TipoLetra"));
  TipoLetra->addItems({QStringLiteral("Courier"), QStringLiteral("Arial"), QStringLiteral("Verdana"),
                       QStringLiteral("Times new Roman")});
  l->addWidget(TipoLetra);
  auto* estado = new QGroupBox(QStringLiteral("Estado"), this);
  auto* le = new QVBoxLayout(estado);
  Negrita = new QCheckBox(QStringLiteral("Negrita"), estado);
  Cursiva = new QCheckBox(QStringLiteral("Cursiva"), estado);
  Subrayado = new QCheckBox(QStringLiteral("Subrayado"), estado);
  le->addWidget(Negrita);
  le->addWidget(Cursiva);
  le->addWidget(Subrayado);
  l->addWidget(estado);
  Color = new QComboBox(this);
  Color->setObjectName(QStringLiteral("Color"));
  Color->addItems({QStringLiteral("Negro"), QStringLiteral("Rojo"), QStringLiteral("Azul")});
  l->addWidget(Color);
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  l->addWidget(BitBtn1);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm_MemoriaPropiedades::Aceptar);
}

void TForm_MemoriaPropiedades::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  // Showing the window again keeps the choices already made in it.
  if (!PrimerPaso) return;
  PrimerPaso = false;
  MostrarSeleccion();
}

void TForm_MemoriaPropiedades::MostrarSeleccion() {
  // This is the format at the cursor's position alone, so a selection of mixed styles shows those
  // of one character.
  const QTextCharFormat f = FMemoria->textCursor().charFormat();
  Negrita->setChecked(f.fontWeight() >= QFont::Bold);
  Cursiva->setChecked(f.fontItalic());
  Subrayado->setChecked(f.fontUnderline());
  const QStringList familias = f.fontFamilies().toStringList();
  // Text with no family of its own uses the document's default. A family outside kFuentes, such as
  // "Courier New", matches nothing and leaves the combo where it was, at first on Courier.
  const QString familia = familias.isEmpty() ? FMemoria->document()->defaultFont().family() : familias.first();
  for (qsizetype i = 0; i < kFuentes.size(); ++i)
    if (familia.compare(kFuentes.at(i), Qt::CaseInsensitive) == 0) TipoLetra->setCurrentIndex(static_cast<int>(i));
  const QColor c = f.foreground().color();
  // A format without a foreground gives a default brush, which is black, so Negro is shown; a
  // colour other than black or pure red shows as Azul.
  Color->setCurrentIndex(c == QColor(Qt::black) ? 0 : c == QColor(255, 0, 0) ? 1 : 2);
}

void TForm_MemoriaPropiedades::Aceptar() {
  FMemoria->FNegrita = Negrita->isChecked();
  FMemoria->FSubrayado = Subrayado->isChecked();
  FMemoria->FCursiva = Cursiva->isChecked();
  // A combo with no current item returns -1, which becomes the first font.
  FMemoria->FFuente = kFuentes.at(std::max(0, TipoLetra->currentIndex()));
  // In the order of Color's items, with the three values that ModificarStilos applies: index 1,
  // Rojo, stores 255.
  static constexpr TColor colores[] = {0, 255, 16711680};
  FMemoria->FColorFuente = colores[std::clamp(Color->currentIndex(), 0, 2)];
  accept();
}

void TForm_MemoriaPropiedades::keyPressEvent(QKeyEvent* Evento) {
  // F12 leaves without storing anything, as Escape does through QDialog.
  if (Evento->key() == Qt::Key_F12) {
    reject();
    return;
  }
  QDialog::keyPressEvent(Evento);
}
