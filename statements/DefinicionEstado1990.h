#pragma once
// Screens 26 "Definición Pérdidas y Ganancias Normal", 32 "Definición
// Balance de Situación Normal", 61 "Definición Pérdidas y Ganancias
// Abreviado" and 62 "Definición Balance de Situación Abreviado": one class
// for the four statements of the 1990 chart. Each line of the statement is
// its caption beside a field "Cuentas" + the line number holding the line's
// account list. Function 1 saves the kind's rows of file 9 whole and then
// checks them for accounts that two lines take; the defaults of table 907
// are loaded on request (function 5, 7 on the normal balance sheet, whose
// two pages functions 4 and 5 show).

#include <QList>

#include "controls/Formulario.h"

class QScrollArea;
class TBarra;
class TEntrada;

class TFDefinicion1990 : public TFormulario {
  Q_OBJECT

 public:
  TFDefinicion1990(int Tipo, int Pantalla, QWidget* Propietario);

  TBarra* Barra1 = nullptr;
  // The pages of the statement (two on the normal balance sheet).
  QList<QScrollArea*> Paginas;
  // The line fields in the screen's order.
  QList<TEntrada*> Cuentas;

  void Barra1Funcion(int Funcion);
  void LeerDefinicion();
  void GrabarDefinicion();
  void CargarDefecto();
  void ComprobarDefinicion();
  void MostrarPagina(int Pagina);
  int Tipo() const { return tipo_; }

 protected:
  void PrimeraVez() override;

 private:
  // The field of a line number; null when the screen has none.
  TEntrada* Campo(int Numero) const;
  int tipo_ = 1;
};

class TF26 : public TFDefinicion1990 {
  Q_OBJECT
 public:
  explicit TF26(QWidget* Propietario = nullptr) : TFDefinicion1990(1, 26, Propietario) {}
};

class TF32 : public TFDefinicion1990 {
  Q_OBJECT
 public:
  explicit TF32(QWidget* Propietario = nullptr) : TFDefinicion1990(2, 32, Propietario) {}
};

class TF61 : public TFDefinicion1990 {
  Q_OBJECT
 public:
  explicit TF61(QWidget* Propietario = nullptr) : TFDefinicion1990(3, 61, Propietario) {}
};

class TF62 : public TFDefinicion1990 {
  Q_OBJECT
 public:
  explicit TF62(QWidget* Propietario = nullptr) : TFDefinicion1990(4, 62, Propietario) {}
};
