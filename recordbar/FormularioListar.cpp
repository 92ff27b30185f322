#include "recordbar/FormularioListar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/Aplicacion.h"
#include "controls/Iconos.h"
#include "controls/PintarCampos.h"

namespace {
constexpr int kLado = 64;
constexpr int kPaso = 70;
constexpr quint32 kPlata = 0xC0C0C0;
constexpr quint32 kGrisProfesional = 7895160;

struct TImagenListado {
  const char* Recurso;
  const char* Texto;
  const char* Hint;
  int Fila;  // the fourth shares the fifth's place: it is never shown
};
constexpr TImagenListado kImagenes[6] = {
    {"", "", "", 0},
    {"BAR5", "F1. Pantalla", "Emitir Informe por Pantalla", 0},
    {"BAR4", "F2. Impresora", "Emitir Informe por Impresora", 1},
    {"BAR6", "F3. PDF", "Emitir Informe por Impresora", 2},
    {"BAR14", "F4. Word", "Emitir Informe por Impresora", 3},
    {"BAR17", "F5. Excel", "Emitir Informe por Impresora", 3},
};
}  // namespace

bool TFormularioListar::Execute() {
  Tipo = 0;
  TVentanaListar v(NoExcel);
  const bool ok = v.exec() == QDialog::Accepted;
  Tipo = v.Tipo;
  return ok;
}

TVentanaListar::TVentanaListar(bool NoExcel, QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("VentanaListar"));
  setWindowTitle(QStringLiteral("Gestión de listados"));
  const TAplicacion* app = ObtenerAplicacion();
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, ColorQt(app && app->Gorvanti ? kGrisProfesional : kPlata));
  setPalette(fondo);
  setAutoFillBackground(true);
  for (int n = 1; n <= 5; ++n) {
    const TImagenListado& d = kImagenes[n];
    const int arriba = 12 + kPaso * d.Fila;
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Imagen%1").arg(n));
    imagen->setProperty("Tag", n);
    imagen->setGeometry(24, arriba, kLado, kLado);
    imagen->setPixmap(IconoRecurso(QString::fromLatin1(d.Recurso)).pixmap(kLado, kLado));
    imagen->setToolTip(QString::fromUtf8(d.Hint));
    imagen->setCursor(Qt::PointingHandCursor);
    imagen->installEventFilter(this);
    auto* etiqueta = new QLabel(QString::fromUtf8(d.Texto), this);
    etiqueta->setObjectName(QStringLiteral("Etiqueta%1").arg(n));
    etiqueta->setGeometry(24 + kLado + 16, arriba, 140, kLado);
    QFont letra = etiqueta->font();
    letra.setBold(true);
    etiqueta->setFont(letra);
    imagenes[static_cast<std::size_t>(n)] = imagen;
    etiquetas[static_cast<std::size_t>(n)] = etiqueta;
  }
  Imagen(4)->hide();
  Etiqueta(4)->hide();
  if (NoExcel) {
    Imagen(5)->hide();
    Etiqueta(5)->hide();
  }
  setFixedSize(258, NoExcel ? 250 : 296);
}

QLabel* TVentanaListar::Imagen(int Numero) const {
  return Numero >= 1 && Numero <= 5 ? imagenes[static_cast<std::size_t>(Numero)] : nullptr;
}

QLabel* TVentanaListar::Etiqueta(int Numero) const {
  return Numero >= 1 && Numero <= 5 ? etiquetas[static_cast<std::size_t>(Numero)] : nullptr;
}

void TVentanaListar::ClickImagen(int Numero) {
  if (!Imagen(Numero)) return;
  Tipo = Imagen(Numero)->property("Tag").toInt();
  // Closed without OK: the caller reads Tipo.
  reject();
}

void TVentanaListar::keyPressEvent(QKeyEvent* Evento) {
  const int k = Evento->key();
  if (k >= Qt::Key_F1 && k <= Qt::Key_F5 && Evento->modifiers() == Qt::NoModifier) {
    // Also the hidden fourth picture.
    ClickImagen(k - Qt::Key_F1 + 1);
    Evento->accept();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

bool TVentanaListar::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
    const int n = Objeto->property("Tag").toInt();
    if (n >= 1 && n <= 5) {
      ClickImagen(n);
      return true;
    }
  }
  return QDialog::eventFilter(Objeto, Evento);
}
