#include "statements/DesgloseBalance.h"

#include <QGroupBox>

#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "statements/EstadoDocumento.h"
#include "statements/P80A.h"

QList<TBotonGrafico*> CrearBotonesDesgloseBalance(TFEstadoDocumento& Pantalla, const QList<TDesgloseMiembro>& Desgloses,
                                                  const std::function<void(TBotonGrafico*)>& Pulsar) {
  QList<TBotonGrafico*> botones;
  const int n = static_cast<int>(Desgloses.size());
  for (int columna = 0; columna < 2; ++columna)
    for (const TDesgloseMiembro& d : Desgloses) {
      TEntrada* linea = Pantalla.Campo(d.Linea + (columna == 0 ? QStringLiteral("AC") : QStringLiteral("AN")));
      auto* b = new TBotonGrafico(linea->parentWidget(), &Pantalla);
      b->setObjectName(QStringLiteral("Boton%1").arg(d.Tag + n * columna));
      b->setTag(d.Tag + 10 * columna);
      b->setText(QStringLiteral("…"));
      b->setToolTip(QStringLiteral("Desglose de importes. Modelo 200"));
      b->setGeometry(linea->geometry().right() + 2, linea->y() + 1, 20, 20);
      QObject::connect(b, &QToolButton::clicked, &Pantalla, [b, Pulsar] { Pulsar(b); });
      botones << b;
    }
  return botones;
}

void AbrirDesgloseBalance(TFEstadoDocumento& Pantalla, const QList<TDesgloseMiembro>& Desgloses, int Tag) {
  const QString columna = Tag > 10 ? QStringLiteral("AN") : QStringLiteral("AC");
  const int indice = Tag > 10 ? Tag - 10 : Tag;
  const TDesgloseMiembro* d = nullptr;
  for (const TDesgloseMiembro& x : Desgloses)
    if (x.Tag == indice) d = &x;
  if (!d) return;
  TF80A dialogo(&Pantalla);
  dialogo.Panel->setTitle(d->Titulo);
  dialogo.Casilla1->setTitulo(d->Titulo1);
  dialogo.Casilla2->setTitulo(d->Titulo2);
  dialogo.Casilla1->setValor(Pantalla.Importe(d->Campo1 + columna));
  dialogo.Casilla2->setValor(Pantalla.Importe(d->Campo2 + columna));
  dialogo.Ejecutar();
  if (!dialogo.HayCambio) return;
  const double uno = dialogo.Casilla1->Valor().toDouble(), dos = dialogo.Casilla2->Valor().toDouble();
  Pantalla.setImporte(d->Campo1 + columna, uno);
  Pantalla.setImporte(d->Campo2 + columna, dos);
  Pantalla.setImporte(d->Linea + columna, RedondearImporte(uno + dos));
  Pantalla.CalcularTotales();
}
