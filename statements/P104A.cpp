#include "statements/P104A.h"

#include <QGroupBox>
#include <QLabel>

#include "controls/Entrada.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {
constexpr int kAncho = 560;
constexpr int kTitulo = 250;
constexpr int kCampo = 270;
constexpr int kSangria = 25;
}  // namespace

TF104A::TF104A(QWidget* Duena) : TDialogoDesglose(Duena) {
  setObjectName(QStringLiteral("F104A"));
  setWindowTitle(QStringLiteral("Desglose de cuentas"));
  Panel = new QGroupBox(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setGeometry(8, 8, kAncho - 16, 10 * 25 + 23);
  for (int k = 1; k <= 10; ++k) {
    const int arriba = 20 + 25 * (k - 1);
    auto* t = new QLabel(Panel);
    t->setObjectName(QStringLiteral("Titulo%1").arg(k));
    t->setGeometry(8, arriba, kTitulo, 21);
    titulos_[k - 1] = t;
    casillas_[k - 1] = new TEntrada(this, Panel,
                                    {.Name = QStringLiteral("Casilla%1").arg(k), .Left = 8 + kTitulo + 4,
                                     .Top = arriba, .LongitudEdit = 150, .Titulo = QString(), .TituloEsp = 0,
                                     .EdicionWidth = kCampo});
  }
  OnShow = MostrarVentana;
  Loaded();
}

void TF104A::PonerLinea(int k, const QString& Texto, bool EsCabecera, bool Sangrada) {
  QLabel* t = Titulo(k);
  TEntrada* c = Casilla(k);
  cabeceras_[k - 1] = EsCabecera;
  t->setText(Texto);
  QFont letra = Panel->font();
  letra.setBold(EsCabecera);
  t->setFont(letra);
  const int izquierda = 8 + (Sangrada ? kSangria : 0);
  const int arriba = t->y();
  // A heading runs across the field's width and takes no input.
  t->setGeometry(izquierda, arriba, EsCabecera ? kTitulo + 4 + kCampo - (izquierda - 8) : kTitulo - (izquierda - 8),
                 21);
  t->setVisible(true);
  c->setVisible(!EsCabecera);
  c->setEnabled(!EsCabecera);
}

void TF104A::OcultarLinea(int k) {
  Titulo(k)->setVisible(false);
  Casilla(k)->setVisible(false);
  Casilla(k)->setEnabled(false);
}

void TF104A::Ejecutar() {
  cerrando_ = false;
  // The lines in view: up to the first hidden one, the first two always
  // counted.
  NumeroCasillas = 10;
  for (int k = 3; k <= 10; ++k)
    if (Titulo(k)->isHidden()) {
      NumeroCasillas = k - 1;
      break;
    }
  Panel->resize(Panel->width(), NumeroCasillas * 25 + 23);
  setFixedSize(kAncho, Panel->height() + 50);
  for (int k = 1; k <= NumeroCasillas; ++k)
    if (!Cabecera(k) && !Casilla(k)->isHidden()) {
      Casilla(k)->Foco();
      break;
    }
  exec();
}
