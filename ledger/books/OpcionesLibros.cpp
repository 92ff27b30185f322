#include "ledger/books/OpcionesLibros.h"

#include <QLabel>
#include <algorithm>

#include "controls/Entrada.h"

namespace {

// The gap between a caption's text and its box.
constexpr int kHuecoTitulo = 4;

int AnchoTitulo(const TEntrada* Opcion) {
  return Opcion->Etiqueta->fontMetrics().horizontalAdvance(Opcion->Etiqueta->text()) + kHuecoTitulo;
}

}  // namespace

void AjustarColumnaOpciones(const QList<TEntrada*>& Columna) {
  int ancho = 0;
  for (const TEntrada* o : Columna) ancho = std::max(ancho, AnchoTitulo(o));
  for (TEntrada* o : Columna) o->setTituloEsp(ancho);
}

void DisponerFilaOpciones(const QList<TEntrada*>& Fila, int Izquierda, int Ancho, int SeparacionMinima) {
  if (Fila.isEmpty()) return;
  const int huecos = static_cast<int>(Fila.size()) - 1;
  int cajas = 0;
  int textos = 0;
  QList<int> titulos;
  for (const TEntrada* o : Fila) {
    cajas += o->width() - o->TituloEsp();
    titulos << AnchoTitulo(o);
    textos += titulos.last();
  }
  // Captions too wide for the row together are narrowed alike, their texts
  // drawn condensed, so that the row keeps within Ancho.
  const int paraTitulos = Ancho - cajas - SeparacionMinima * huecos;
  if (textos > paraTitulos && paraTitulos > 0)
    for (int& t : titulos) t = static_cast<int>(qint64(t) * paraTitulos / textos);
  int ocupado = 0;
  for (int i = 0; i < Fila.size(); ++i) {
    Fila.at(i)->setTituloEsp(titulos.at(i));
    ocupado += Fila.at(i)->width();
  }
  // The spare width shared out whole: the last box ends at the row's end.
  const int libre = huecos > 0 ? std::max(SeparacionMinima * huecos, Ancho - ocupado) : 0;
  int x = Izquierda;
  for (int i = 0; i < Fila.size(); ++i) {
    TEntrada* o = Fila.at(i);
    o->move(x + (huecos > 0 ? i * libre / huecos : 0), o->y());
    x += o->width();
  }
}
