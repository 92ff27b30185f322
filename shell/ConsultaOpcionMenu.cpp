#include "shell/ConsultaOpcionMenu.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

QList<TOpcionMenu> OpcionesConsultables(const QList<TOpcionMenu>& Opciones) {
  QList<TOpcionMenu> r;
  for (const TOpcionMenu& o : Opciones)
    if (o.Pro > 0 && o.Pro < 300) r.append(o);
  return r;
}

bool ConsultarOpcionMenu(QWidget* Padre, const QList<TOpcionMenu>& Opciones, const QString& Titulo, int& Cod) {
  const QList<TOpcionMenu> filas = OpcionesConsultables(Opciones);
  QDialog ventana(Padre);
  ventana.setObjectName(QStringLiteral("ConsultaOpcionMenu"));
  ventana.setWindowTitle(Titulo);
  ventana.resize(470, 400);
  auto* capa = new QVBoxLayout(&ventana);
  auto* tabla = new QTableWidget(static_cast<int>(filas.size()), 2, &ventana);
  tabla->setObjectName(QStringLiteral("Lista"));
  tabla->setHorizontalHeaderLabels({QStringLiteral("COD"), QStringLiteral("TIT")});
  tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla->verticalHeader()->hide();
  tabla->setColumnWidth(0, 50);
  tabla->horizontalHeader()->setStretchLastSection(true);
  int actual = 0;
  for (int i = 0; i < filas.size(); ++i) {
    tabla->setItem(i, 0, new QTableWidgetItem(QString::number(filas[i].Cod)));
    tabla->setItem(i, 1, new QTableWidgetItem(filas[i].Tit));
    if (filas[i].Cod == Cod) actual = i;
  }
  capa->addWidget(tabla);
  if (!filas.isEmpty()) tabla->setCurrentCell(actual, 0);
  int elegida = -1;
  QObject::connect(tabla, &QTableWidget::activated, &ventana, [&](const QModelIndex& Indice) {
    elegida = Indice.row();
    ventana.accept();
  });
  tabla->setFocus();
  if (ventana.exec() != QDialog::Accepted || elegida < 0 || elegida >= filas.size()) return false;
  Cod = filas[elegida].Cod;
  return true;
}
