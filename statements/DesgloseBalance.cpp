/*
 * Opens the two-box breakdown of a balance sheet line and carries the result back to the screen.
 * The button's tag gives both the line and the column, and the buttons themselves come from the
 * routine shared with the profit-and-loss screens.
 */
#include "statements/DesgloseBalance.h"

#include <QGroupBox>

#include "controls/Entrada.h"
#include "data/Importes.h"
#include "statements/DesglosePerdidas.h"
#include "statements/EstadoDocumento.h"
#include "statements/P80A.h"

QList<TBotonGrafico*> CrearBotonesDesgloseBalance(TFEstadoDocumento& Pantalla, const QList<TDesgloseMiembro>& Desgloses,
                                                  const std::function<void(TBotonGrafico*)>& Pulsar) {
  QList<QPair<int, QString>> lineas;
  for (const TDesgloseMiembro& d : Desgloses) lineas.append({d.Tag, d.Linea});
  return CrearBotonesLineasDesglose(Pantalla, lineas, Pulsar);
}

void AbrirDesgloseBalance(TFEstadoDocumento& Pantalla, const QList<TDesgloseMiembro>& Desgloses, int Tag) {
  int indice = 0;
  const QString columna = ColumnaDesglose(Tag, indice);
  const TDesgloseMiembro* d = nullptr;
  for (const TDesgloseMiembro& x : Desgloses)
    if (x.Tag == indice) d = &x;
  // A tag that matches no breakdown opens nothing.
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
  // The line is set before the totals are recomputed, so that they take the new sum: boxes of
  // 100.25 and 50.50 make a line of 150.75.
  Pantalla.setImporte(d->Linea + columna, RedondearImporte(uno + dos));
  Pantalla.CalcularTotales();
}
