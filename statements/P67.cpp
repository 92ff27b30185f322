#include "statements/P67.h"

#include <QGroupBox>

#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "statements/P67A.h"
#include "statements/data/PerdidasGananciasPyme.h"

TF67::TF67(QWidget* Propietario) : TFEstadoDocumento(MiembroPerdidasGananciasPyme(), Propietario) {
  setWindowTitle(QStringLiteral("Pérdidas y ganancias oficial PYME"));
  for (int columna = 0; columna < 2; ++columna)
    for (const TDesglosePerdidas& d : DesglosesPerdidasGananciasPyme()) {
      TEntrada* linea = Campo(d.Linea + (columna == 0 ? QStringLiteral("AC") : QStringLiteral("AN")));
      auto* b = new TBotonGrafico(linea->parentWidget(), this);
      b->setObjectName(QStringLiteral("Boton%1").arg(d.Tag + 6 * columna));
      b->setTag(d.Tag + 10 * columna);
      b->setText(QStringLiteral("…"));
      b->setToolTip(QStringLiteral("Desglose de importes. Modelo 200"));
      b->setGeometry(linea->geometry().right() + 2, linea->y() + 1, 20, 20);
      connect(b, &QToolButton::clicked, this, [this, b] { Boton1Click(b); });
      Botones << b;
    }
  Loaded();
}

void TF67::Boton1Click(QObject* Sender) {
  const auto* boton = dynamic_cast<TBotonGrafico*>(Sender);
  if (!boton) return;
  const int tag = boton->Tag();
  const QString columna = tag > 10 ? QStringLiteral("AN") : QStringLiteral("AC");
  const int indice = tag > 10 ? tag - 10 : tag;
  const TDesglosePerdidas* d = nullptr;
  for (const TDesglosePerdidas& x : DesglosesPerdidasGananciasPyme())
    if (x.Tag == indice) d = &x;
  if (!d) return;
  TF67A dialogo(this);
  dialogo.Panel->setTitle(d->Titulo);
  const int usadas = static_cast<int>(d->Casillas.size());
  for (int k = 1; k <= 10; ++k) {
    TEntrada* c = dialogo.Casilla(k);
    if (k > usadas) {
      c->setVisible(false);
      continue;
    }
    const TCasillaDesglose& caja = d->Casillas.at(k - 1);
    c->setValor(Importe(caja.Campo + columna));
    c->setTitulo(caja.Titulo);
    dialogo.NoActivas[k] = caja.Total;
    dialogo.NoSumar[k] = caja.NoSumar;
  }
  dialogo.Ejecutar();
  if (!dialogo.HayCambio) return;
  // Every box back, subtotals included; the line is the sum of the boxes
  // that are not subtotals.
  QMap<QString, double> cajas;
  for (int k = 1; k <= usadas; ++k) {
    const QString campo = d->Casillas.at(k - 1).Campo;
    const double v = dialogo.Casilla(k)->Valor().toDouble();
    setImporte(campo + columna, v);
    cajas.insert(campo, v);
  }
  setImporte(d->Linea + columna, ImporteLineaDesglose(*d, cajas, TRedondeoEstado()));
  CalcularTotales();
}
