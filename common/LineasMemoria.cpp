#include "common/LineasMemoria.h"

#include <algorithm>

#include "common/FuncionesComunes.h"
#include "common/FuncionesNumeros.h"

namespace {

constexpr int kAnchoImporte = 11;

// The amount column of a line (from column MaxLongitud - 10 on).
QString ColumnaImporte(const QString& Linea, int MaxLongitud) {
  return Linea.mid(std::max(0, AnchoTextoLinea(MaxLongitud)));
}

}  // namespace

int AnchoTextoLinea(int MaxLongitud) { return MaxLongitud - kAnchoImporte; }

double CalculoLineas(const QStringList& Lineas, int MaxLongitud) {
  double suma = 0;
  for (const QString& linea : Lineas) {
    QString importe = ColumnaImporte(linea, MaxLongitud);
    const bool negativo = importe.contains(QLatin1Char('-'));
    importe.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    const double valor = TextoAReal(importe);
    suma += negativo ? -valor : valor;
  }
  return suma;
}

void DevolverEurosLineas(QStringList& Lineas, int MaxLongitud) {
  const int ancho = AnchoTextoLinea(MaxLongitud);
  for (QString& linea : Lineas) {
    QString importe = ColumnaImporte(linea, MaxLongitud);
    importe.remove(QLatin1Char('.'));
    const double pesetas = TextoAReal(importe.trimmed());
    if (pesetas == 0) continue;
    linea = linea.left(ancho) +
            PesetasAEurosTexto(2, true, pesetas).rightJustified(kAnchoImporte, QLatin1Char(' '));
  }
}

QString JustificarTextoLinea(const QString& Linea, int MaxLongitud) {
  const int blancos = static_cast<int>(Linea.count(QLatin1Char(' ')));
  const int falta = AnchoTextoLinea(MaxLongitud) - static_cast<int>(Linea.size());
  // A line at or over the width is not shrunk.
  if (blancos == 0 || falta <= 0) return Linea;
  QString r = Linea;
  if (const int cada = falta / blancos; cada != 0) r.replace(QLatin1Char(' '), QString(cada + 1, QLatin1Char(' ')));
  int resto = falta % blancos;
  for (qsizetype i = 1; i < r.size() && resto > 0; ++i) {
    if (r.at(i - 1) != QLatin1Char(' ')) continue;
    r.insert(i, QLatin1Char(' '));
    ++i;  // past the blank inserted, to the character it precedes
    --resto;
  }
  return r;
}

QString AjustarTextoLinea(const QString& Linea, int MaxLongitud) {
  return AjustarLongitud(Linea, AnchoTextoLinea(MaxLongitud));
}

void InsertarLineaRelacionada(QStringList& Lineas, int Indice) {
  Lineas.insert(std::clamp<qsizetype>(Indice, 0, Lineas.size()), QString());
}

void BorrarLineaRelacionada(QStringList& Lineas, int Indice) {
  if (Indice >= 0 && Indice < Lineas.size()) Lineas.removeAt(Indice);
}

int PosicionCursorLinea(const QStringList& Lineas, int Indice) {
  if (Lineas.isEmpty()) return 0;
  const int ultima = std::clamp<int>(Indice, 0, static_cast<int>(Lineas.size()) - 1);
  int posicion = 0;
  for (int i = 0; i <= ultima; ++i) posicion += static_cast<int>(Lineas.at(i).size());
  return posicion + ultima;
}
