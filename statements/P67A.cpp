#include "statements/P67A.h"

#include <QGroupBox>

#include "controls/Entrada.h"
#include "data/Importes.h"
#include "recordbar/ManejadoresPantalla.h"

TF67A::TF67A(QWidget* Duena) : TDialogoDesglose(Duena) {
  setObjectName(QStringLiteral("F67A"));
  setWindowTitle(QStringLiteral("Desglose de importes. Modelo 200"));
  Panel = new QGroupBox(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setGeometry(8, 8, 356, 273);
  QFont negrita = Panel->font();
  negrita.setBold(true);
  Panel->setFont(negrita);
  for (int k = 1; k <= 10; ++k) {
    auto* c = new TEntrada(this, Panel,
                           {.Name = QStringLiteral("Casilla%1").arg(k), .Left = 8, .Top = 20 + 25 * (k - 1),
                            .Tipo = Importe, .LongitudEdit = 12, .Titulo = QString(), .TituloEsp = 240,
                            .EdicionWidth = 90});
    c->setFont(font());
    c->Moneda = MEEuros;
    c->OnSalidaconCambio = [this](QObject*) {
      HayCambio = true;
      Totalizar();
    };
    casillas_[k - 1] = c;
  }
  OnShow = MostrarVentana;
  Loaded();
}

void TF67A::Ejecutar() {
  HayCambio = false;
  cerrando_ = false;
  // Boxes 1 and 2 always count; then up to the first hidden one.
  NumeroCasillas = 10;
  for (int k = 3; k <= 10; ++k)
    if (Casilla(k)->isHidden()) {
      NumeroCasillas = k - 1;
      break;
    }
  Panel->resize(Panel->width(), NumeroCasillas * 25 + 23);
  setFixedSize(378, Panel->height() + 50);
  TEntrada* primera = nullptr;
  for (int k = 1; k <= 10; ++k) {
    Casilla(k)->setEnabled(!NoActivas[k]);
    if (!primera && !NoActivas[k] && k <= NumeroCasillas) primera = Casilla(k);
  }
  Totalizar();
  if (primera) primera->Foco();
  exec();
}

void TF67A::Totalizar() {
  for (int i = 1; i < NumeroCasillas; ++i) {
    if (!NoActivas[i]) continue;
    double suma = 0;
    for (int j = i + 1; j <= NumeroCasillas && !NoActivas[j] && !NoSumar[j]; ++j)
      suma = RedondearImporte(suma + Casilla(j)->Valor().toDouble());
    Casilla(i)->setValor(suma);
  }
}
