#pragma once
// A page tab drawn by the screen itself: a click on it opens the page of
// its Tag. The screens whose notebooks hide their own tabs show a row of
// these, one bright ("ON") and one dim ("OFF") per page.

#include <QLabel>
#include <QList>
#include <QStringList>
#include <functional>

class TPestana : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void(int)> AlPulsar;
  int Tag = 0;

 protected:
  void mousePressEvent(QMouseEvent* Evento) override;
};

// The "ON" and "OFF" tab of each title on Tiras, Ancho wide, named
// "Pestana<i>ON"/"Pestana<i>OFF"; a click on an "OFF" tab runs AlPulsar
// with its page.
void CrearPestanas(QWidget* Tiras, const QStringList& Titulos, int Ancho, const std::function<void(int)>& AlPulsar,
                   QList<QLabel*>& PestanasON, QList<QLabel*>& PestanasOFF);
// The "ON" tab of page Actual and the "OFF" tab of every other page shown
// side by side from the left of their strip, 2 pixels apart, at Arriba.
void ColocarPestanas(const QList<QLabel*>& PestanasON, const QList<QLabel*>& PestanasOFF, int Actual, int Arriba = 1);
