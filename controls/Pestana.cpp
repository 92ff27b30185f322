#include "controls/Pestana.h"

void TPestana::mousePressEvent(QMouseEvent*) {
  if (AlPulsar) AlPulsar(Tag);
}

void CrearPestanas(QWidget* Tiras, const QStringList& Titulos, int Ancho, const std::function<void(int)>& AlPulsar,
                   QList<QLabel*>& PestanasON, QList<QLabel*>& PestanasOFF) {
  for (int i = 0; i < Titulos.size(); ++i) {
    for (const bool activa : {true, false}) {
      auto* t = new TPestana(Titulos.at(i), Tiras);
      t->setObjectName(QStringLiteral("Pestana%1%2").arg(i).arg(activa ? QStringLiteral("ON") : QStringLiteral("OFF")));
      t->setAlignment(Qt::AlignCenter);
      t->setStyleSheet(activa ? QStringLiteral("background:#2f6fb5;color:white") : QStringLiteral("background:#d8d8d8"));
      t->resize(Ancho, 22);
      t->Tag = i;
      if (!activa) t->AlPulsar = AlPulsar;
      (activa ? PestanasON : PestanasOFF) << t;
    }
  }
}

void ColocarPestanas(const QList<QLabel*>& PestanasON, const QList<QLabel*>& PestanasOFF, int Actual, int Arriba) {
  int izquierda = 0;
  for (int i = 0; i < PestanasON.size() && i < PestanasOFF.size(); ++i) {
    QLabel* on = PestanasON.at(i);
    QLabel* off = PestanasOFF.at(i);
    on->setVisible(i == Actual);
    off->setVisible(i != Actual);
    on->move(izquierda, Arriba);
    off->move(izquierda, Arriba);
    izquierda += on->width() + 2;
  }
}
