/*
 * Runs a small modal dialog that asks which column to search and for what text, then hands both
 * answers back to the caller. Execute splits the ";" lists, builds the window from them and copies
 * out the chosen field and the text even when it is cancelled, so the caller must check the result
 * first. Field names, titles and kind codes are parallel lists: the combo's index reads all three,
 * and AjustarTexto adapts the edit box to it.
 */
#include "recordbar/FormularioBusqueda.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/Aplicacion.h"
#include "controls/PintarCampos.h"

bool TFormularioBusqueda::Execute() {
  TVentanaBusqueda v(Campos.split(QLatin1Char(';')), Columnas.split(QLatin1Char(';')),
                     Tipos.split(QLatin1Char(';')), Campo);
  const bool ok = v.exec() == QDialog::Accepted;
  Campo = v.CampoElegido();
  Busqueda = v.Texto();
  return ok;
}

TVentanaBusqueda::TVentanaBusqueda(const QStringList& Campos, const QStringList& Columnas, const QStringList& Tipos,
                                   const QString& Campo, QWidget* Parent)
    : QDialog(Parent),
      campos(Campos.mid(0, kMaximoCamposVentanaBusqueda)),
      columnas(Columnas.mid(0, kMaximoCamposVentanaBusqueda)),
      tipos(Tipos.mid(0, kMaximoCamposVentanaBusqueda)) {
  setObjectName(QStringLiteral("VentanaBusqueda"));
  setWindowTitle(QStringLiteral("Localización de Registros"));
  setFixedSize(332, 135);
  // The professional line's grey.
  if (const TAplicacion* app = ObtenerAplicacion(); app && app->Gorvanti) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorQt(7895160));
    setPalette(p);
    setAutoFillBackground(true);
  }
  auto* tituloCampo = new QLabel(QStringLiteral("Campo Búsqueda"), this);
  tituloCampo->setGeometry(10, 8, 300, 16);
  ComboCampos = new QComboBox(this);
  ComboCampos->setObjectName(QStringLiteral("ComboCampos"));
  ComboCampos->setGeometry(10, 24, 300, 24);
  // One entry per field, so combo index and list index agree; a missing title gives an empty entry
  // instead of shifting the rest.
  for (int i = 0; i < campos.size(); ++i) ComboCampos->addItem(columnas.value(i));
  titulo = new QLabel(this);
  titulo->setGeometry(10, 54, 300, 16);
  NombreBusqueda = new QLineEdit(this);
  NombreBusqueda->setObjectName(QStringLiteral("NombreBusqueda"));
  NombreBusqueda->setMaxLength(40);
  NombreBusqueda->move(10, 70);
  // Typed in upper case, as the search compares without case anyway.
  connect(NombreBusqueda, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) {
      // setText moves the cursor to the end, so its position is kept and put back. It does not
      // emit textEdited, so this handler does not call itself.
      const int c = NombreBusqueda->cursorPosition();
      NombreBusqueda->setText(t.toUpper());
      NombreBusqueda->setCursorPosition(c);
    }
  });
  auto* buscar = new QPushButton(QStringLiteral("Buscar"), this);
  buscar->setObjectName(QStringLiteral("BotonBuscar"));
  buscar->setGeometry(240, 102, 80, 26);
  buscar->setDefault(true);
  connect(buscar, &QPushButton::clicked, this, &QDialog::accept);
  const int elegido = campos.indexOf(Campo);
  // A name that is not in the list, or lies beyond the maximum kept, falls back to the first
  // field.
  ComboCampos->setCurrentIndex(elegido >= 0 ? elegido : 0);
  AjustarTexto();
  connect(ComboCampos, &QComboBox::currentIndexChanged, this, [this] {
    AjustarTexto();
    NombreBusqueda->setFocus();
  });
  NombreBusqueda->setFocus();
}

void TVentanaBusqueda::AjustarTexto() {
  const int i = ComboCampos->currentIndex();
  titulo->setText(columnas.value(i));
  const QString tipo = tipos.value(i);
  delete NombreBusqueda->validator();
  // Numbers, with the "*" of a contains search allowed in front.
  if (tipo == QLatin1String("1") || tipo == QLatin1String("3")) {
    // The validator matches the whole text: kind "1" takes "*-12" but no separators, kind "3" also
    // takes "-1.234,5".
    const QString patron = tipo == QLatin1String("1") ? QStringLiteral("\\*?-?\\d*") : QStringLiteral("\\*?-?[\\d.,]*");
    NombreBusqueda->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), NombreBusqueda));
    NombreBusqueda->resize(100, 24);
  } else {
    NombreBusqueda->setValidator(nullptr);
    NombreBusqueda->resize(300, 24);
  }
}

QString TVentanaBusqueda::CampoElegido() const { return campos.value(ComboCampos->currentIndex()); }

QString TVentanaBusqueda::Texto() const { return NombreBusqueda->text(); }
