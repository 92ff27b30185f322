#include "data/ClaveEmpresa.h"

namespace {
const QString Alfabeto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
// Part of the stored format: every password saved so far was encoded with
// this table, so it must never change.
const QString Sustitucion = QStringLiteral("7RP3UXE9JLQI8SYF42VAWNO0B56MDGCZT1HK");

// Brings k into 1..36.
int Ajustar(int k) {
  while (k > 36) k -= 36;
  while (k < 1) k += 36;
  return k;
}
}  // namespace

QString CodificarClave(const QString& Texto) {
  QString resultado;
  for (int i = 1; i <= Texto.size(); ++i) {
    const int p = static_cast<int>(Alfabeto.indexOf(Texto.at(i - 1))) + 1;
    resultado += Sustitucion.at(Ajustar(p + i) - 1);
  }
  return resultado;
}

QString DecodificarClave(const QString& Texto) {
  QString resultado;
  for (int i = 1; i <= Texto.size(); ++i) {
    const int p = static_cast<int>(Sustitucion.indexOf(Texto.at(i - 1))) + 1;
    resultado += Alfabeto.at(Ajustar(p - i) - 1);
  }
  return resultado;
}
