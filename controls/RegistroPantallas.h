#pragma once
// The screens the program knows: one entry per screen number and form
// class. Each folder of screens adds its own with one registration function
// (RegistrarPantallasLedger and the like) that the program's main calls.
// A number with no entry has no screen.

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TFormulario;

// The design years the screen factory writes into a tax-return screen right
// after creating it (the screen derives from this as well as TFormulario).
class TPantallaConAnos {
 public:
  virtual ~TPantallaConAnos() = default;
  int AnoVersion = 0;
  int AnoVersionMensual = 0;
  int AnoVersionTrimestral = 0;
};

using TCrearPantalla = std::function<TFormulario*(QWidget* Propietario)>;

template <typename T>
TFormulario* CrearPantalla(QWidget* Propietario) {
  return new T(Propietario);
}

struct TEntradaPantalla {
  int Numero = 0;
  // Form class ("TF06", "TF07H", "TFModelo347").
  QString Clase;
  TCrearPantalla Crear;
};

class TRegistroPantallas {
 public:
  void Registrar(int Numero, const QString& Clase, TCrearPantalla Crear) {
    entradas.push_back({Numero, Clase, std::move(Crear)});
  }

  // The entry of screen Numero with form class Clase (empty: the first of
  // that number); null when there is none.
  const TEntradaPantalla* Buscar(int Numero, const QString& Clase = QString()) const {
    for (const TEntradaPantalla& e : entradas)
      if (e.Numero == Numero && (Clase.isEmpty() || e.Clase == Clase)) return &e;
    return nullptr;
  }

  const std::vector<TEntradaPantalla>& Entradas() const { return entradas; }

 private:
  std::vector<TEntradaPantalla> entradas;
};
