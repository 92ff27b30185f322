#include "statements/P80.h"

#include <QGroupBox>

#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "statements/P80A.h"
#include "statements/data/BalancePyme.h"

TF80::TF80(QWidget* Propietario) : TF80(MiembroBalancePyme(), DesglosesBalancePyme(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial PYME"));
  Loaded();
}

TF80::TF80(const TMiembroEstado& Miembro, const QList<TDesgloseMiembro>& Desgloses, QWidget* Propietario)
    : TFEstadoDocumento(Miembro, Propietario), desgloses_(Desgloses) {
  for (int columna = 0; columna < 2; ++columna)
    for (const TDesgloseMiembro& d : desgloses_) {
      TEntrada* linea = Campo(d.Linea + (columna == 0 ? QStringLiteral("AC") : QStringLiteral("AN")));
      auto* b = new TBotonGrafico(linea->parentWidget(), this);
      b->setObjectName(QStringLiteral("Boton%1").arg(d.Tag + 5 * columna));
      b->setTag(d.Tag + 10 * columna);
      b->setText(QStringLiteral("…"));
      b->setToolTip(QStringLiteral("Desglose de importes. Modelo 200"));
      b->setGeometry(linea->geometry().right() + 2, linea->y() + 1, 20, 20);
      connect(b, &QToolButton::clicked, this, [this, b] { Boton1Click(b); });
      Botones << b;
    }
}

void TF80::Boton1Click(QObject* Sender) {
  const auto* boton = dynamic_cast<TBotonGrafico*>(Sender);
  if (!boton) return;
  const int tag = boton->Tag();
  const QString columna = tag > 10 ? QStringLiteral("AN") : QStringLiteral("AC");
  const int indice = tag > 10 ? tag - 10 : tag;
  const TDesgloseMiembro* d = nullptr;
  for (const TDesgloseMiembro& x : desgloses_)
    if (x.Tag == indice) d = &x;
  if (!d) return;
  TF80A dialogo(this);
  dialogo.Panel->setTitle(d->Titulo);
  dialogo.Casilla1->setTitulo(d->Titulo1);
  dialogo.Casilla2->setTitulo(d->Titulo2);
  dialogo.Casilla1->setValor(Importe(d->Campo1 + columna));
  dialogo.Casilla2->setValor(Importe(d->Campo2 + columna));
  dialogo.Ejecutar();
  if (!dialogo.HayCambio) return;
  const double uno = dialogo.Casilla1->Valor().toDouble(), dos = dialogo.Casilla2->Valor().toDouble();
  setImporte(d->Campo1 + columna, uno);
  setImporte(d->Campo2 + columna, dos);
  setImporte(d->Linea + columna, RedondearImporte(uno + dos));
  CalcularTotales();
}
