#include "platform/rtl/Reloj.h"

#include <QCoreApplication>

namespace {
QDateTime& relojFijo() {
  static QDateTime momento;
  return momento;
}
}  // namespace

QDateTime AhoraReloj() {
  const QDateTime& fijo = relojFijo();
  return fijo.isValid() ? fijo : QDateTime::currentDateTime();
}

int FechaHoy() {
  const QDate hoy = AhoraReloj().date();
  return hoy.year() * 10000 + hoy.month() * 100 + hoy.day();
}

int MinutosAhora() {
  const QTime hora = AhoraReloj().time();
  return hora.hour() * 60 + hora.minute();
}

void FijarReloj(const QDateTime& momento) { relojFijo() = momento; }

namespace {
TEsperador& esperador() {
  static TEsperador e;
  return e;
}
}  // namespace

void FijarEsperador(TEsperador Esperador) { esperador() = std::move(Esperador); }

const TEsperador& EsperadorActual() { return esperador(); }

void EsperaAdelantada(int Segundos) {
  QDateTime& fijo = relojFijo();
  if (fijo.isValid() && Segundos > 0) fijo = fijo.addSecs(Segundos);
  QCoreApplication::processEvents();
}
