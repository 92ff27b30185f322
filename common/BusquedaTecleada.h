#pragma once
// Type-ahead text of a list: the characters typed within a second of each
// other add up; a pause longer than that starts a new text. The clock is
// injected so the behaviour is checked without waiting.
#include <QString>
#include <cstdint>
#include <functional>

class TBusquedaTecleada {
 public:
  using TReloj = std::function<std::int64_t()>;  // milliseconds
  explicit TBusquedaTecleada(TReloj Reloj = {}, int Pausa = 1000);
  // Adds a typed character and returns the text to look for.
  const QString& Anadir(QChar Caracter);
  // What the timer does when it fires: the next character starts anew.
  void Limpiar();
  const QString& Texto() const { return texto; }

 private:
  TReloj reloj;
  int pausa;
  std::int64_t ultimo = 0;
  QString texto;
};
