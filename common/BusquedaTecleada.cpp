#include "common/BusquedaTecleada.h"

#include <QDateTime>

TBusquedaTecleada::TBusquedaTecleada(TReloj Reloj, int Pausa) : reloj(std::move(Reloj)), pausa(Pausa) {
  if (!reloj) reloj = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

const QString& TBusquedaTecleada::Anadir(QChar Caracter) {
  const std::int64_t ahora = reloj();
  if (!texto.isEmpty() && ahora - ultimo > pausa) texto.clear();
  ultimo = ahora;
  texto += Caracter;
  return texto;
}

void TBusquedaTecleada::Limpiar() { texto.clear(); }
