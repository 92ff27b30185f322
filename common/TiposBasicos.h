#pragma once
// Small value types the whole program shares: the 1-based fixed arrays, the
// currency and the stored colour.

#include <array>
#include <cstddef>
#include <cstdint>

// A fixed array indexed from Desde to Hasta, both included.
template <typename T, int Desde, int Hasta>
class TArreglo {
 public:
  TArreglo() { datos.fill(T{}); }
  T& operator[](int i) { return datos[static_cast<std::size_t>(i - Desde)]; }
  const T& operator[](int i) const { return datos[static_cast<std::size_t>(i - Desde)]; }
  static constexpr int Primero() { return Desde; }
  static constexpr int Ultimo() { return Hasta; }
  void Limpiar() { datos.fill(T{}); }

 private:
  std::array<T, static_cast<std::size_t>(Hasta - Desde + 1)> datos;
};

enum TMoneda { MoPesetas, MoEuros };

// Colours are kept as the program stores them: 32-bit values in
// blue-green-red order ($00BBGGRR).
using TColor = std::uint32_t;
