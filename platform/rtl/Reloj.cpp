#include "platform/rtl/Reloj.h"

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
