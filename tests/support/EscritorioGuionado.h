#pragma once
// Desktop services for tests: records the addresses and documents the
// program asks the desktop to open, and opens nothing.

#include <QStringList>

#include "common/ServiciosEscritorio.h"

class TEscritorioGuionado final : public TServiciosEscritorio {
 public:
  bool AbrirDireccion(const QString& Direccion) override {
    direcciones.append(Direccion);
    return exito;
  }
  bool AbrirDocumento(const QString& Ruta) override {
    documentos.append(Ruta);
    return exito;
  }
  void Limpiar() { *this = TEscritorioGuionado(); }

  QStringList direcciones;
  QStringList documentos;
  bool exito = true;  // what the desktop answers
};

// The instance installed before every test.
TEscritorioGuionado& Escritorio();
