/*
 * Creates the breakdown buttons for both statement columns and runs the ten-box dialog behind
 * those of profit and loss. A tag carries line and column together, and ColumnaDesglose splits it
 * again when a button is pressed. Amounts travel from the screen's boxes to the dialog and return
 * only if it reports a change.
 */
#include "statements/DesglosePerdidas.h"

#include <QGroupBox>

#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "statements/EstadoDocumento.h"
#include "statements/P67A.h"

QList<TBotonGrafico*> CrearBotonesLineasDesglose(TFEstadoDocumento& Pantalla, const QList<QPair<int, QString>>& Lineas,
                                                 const std::function<void(TBotonGrafico*)>& Pulsar) {
  QList<TBotonGrafico*> botones;
  const int n = static_cast<int>(Lineas.size());
  for (int columna = 0; columna < 2; ++columna)
    for (const auto& [tag, campo] : Lineas) {
      TEntrada* linea = Pantalla.Campo(campo + (columna == 0 ? QStringLiteral("AC") : QStringLiteral("AN")));
      auto* b = new TBotonGrafico(linea->parentWidget(), &Pantalla);
      b->setObjectName(QStringLiteral("Boton%1").arg(tag + n * columna));
      b->setTag(tag + 10 * columna);
      b->setText(QStringLiteral("…"));
      b->setToolTip(QStringLiteral("Desglose de importes. Modelo 200"));
      b->setGeometry(linea->geometry().right() + 2, linea->y() + 1, 20, 20);
      QObject::connect(b, &QToolButton::clicked, &Pantalla, [b, Pulsar] { Pulsar(b); });
      botones << b;
    }
  return botones;
}

QString ColumnaDesglose(int Tag, int& Indice) {
  Indice = Tag > 10 ? Tag - 10 : Tag;
  return Tag > 10 ? QStringLiteral("AN") : QStringLiteral("AC");
}

QList<TBotonGrafico*> CrearBotonesDesglose(TFEstadoDocumento& Pantalla, const QList<TDesglosePerdidas>& Desgloses,
                                           const std::function<void(TBotonGrafico*)>& Pulsar) {
  QList<QPair<int, QString>> lineas;
  for (const TDesglosePerdidas& d : Desgloses) lineas.append({d.Tag, d.Linea});
  return CrearBotonesLineasDesglose(Pantalla, lineas, Pulsar);
}

void AbrirDesglose(TFEstadoDocumento& Pantalla, const QList<TDesglosePerdidas>& Desgloses, int Tag) {
  int indice = 0;
  const QString columna = ColumnaDesglose(Tag, indice);
  const TDesglosePerdidas* d = nullptr;
  for (const TDesglosePerdidas& x : Desgloses)
    if (x.Tag == indice) d = &x;
  if (!d) return;
  TF67A dialogo(&Pantalla);
  dialogo.Panel->setTitle(d->Titulo);
  const int usadas = static_cast<int>(d->Casillas.size());
  for (int k = 1; k <= 10; ++k) {
    TEntrada* c = dialogo.Casilla(k);
    // The dialog has ten fixed boxes; those beyond the breakdown's own are hidden.
    if (k > usadas) {
      c->setVisible(false);
      continue;
    }
    const TCasillaDesglose& caja = d->Casillas.at(k - 1);
    c->setValor(Pantalla.Importe(caja.Campo + columna));
    c->setTitulo(caja.Titulo);
    // The dialog's boxes and flags count from 1, the breakdown's list from 0.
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
    Pantalla.setImporte(campo + columna, v);
    // Keyed by the name without its column, so that one line formula serves both years.
    cajas.insert(campo, v);
  }
  Pantalla.setImporte(d->Linea + columna, ImporteLineaDesglose(*d, cajas, TRedondeoEstado()));
  Pantalla.CalcularTotales();
}
