#pragma once
// The screen factory: turns a screen number into a new screen of the main
// window, with the form of the right design year for the three returns
// that changed form, the design years of the returns, the menu text as
// caption and the help button on its master record bars. And the open
// screens, found by number.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "controls/RegistroPantallas.h"

class QWidget;
class TFormulario;
struct TDatosPrincipal;

// The screens open now, by number (a screen that was freed drops out).
class TPantallasAbiertas {
 public:
  void Registrar(int Numero, TFormulario* Formulario);
  TFormulario* Buscar(int Numero) const;
  QList<int> Numeros() const;

 private:
  QMap<int, QPointer<TFormulario>> pantallas;
};

// Screen number of a component name: "F" + digits, at most one capital
// letter after them ("F06" 6, "F07H" 7); -1 for any other name.
int NumeroDePantalla(const QString& Nombre);
// Component name of screen Numero: "F" + the number, two digits below 10.
QString NombreDePantalla(int Numero);

// Form class of screen Numero for program version Version ("TF06", "TF07H",
// "TFModelo347"): the screen table, with the design-year variants of the
// tax returns.
QString ClaseDePantalla(int Numero, int Version);

// One record bar of a screen as the factory sees it.
struct TBarraAyuda {
  bool Maestro = false;
  std::function<void()> ColocarBotonAyuda;
};

class TFabricaPantallas {
 public:
  TFabricaPantallas(const TRegistroPantallas& Registro, TDatosPrincipal& Datos);

  // Creates screen Formulario (Nombre the menu text, Ayuda its help
  // context) owned by Propietario; null when the number has no screen.
  // An error raised by the screen's construction reaches the caller, with
  // FichaPaso as it was before the request.
  TFormulario* CrearFormulario(int Formulario, QString Nombre, int Ayuda, QWidget* Propietario,
                               int VersionPrograma);

  // Places a new screen in the main window and shows it (before FichaPaso
  // is reset, so that its show handler still sees it).
  std::function<void(TFormulario&)> Colocar;
  // The record bars of a screen (by default its TBarra components).
  std::function<std::vector<TBarraAyuda>(TFormulario&)> Barras;

  TPantallasAbiertas& Abiertas() { return abiertas; }
  const TPantallasAbiertas& Abiertas() const { return abiertas; }

 private:
  const TRegistroPantallas& registro;
  TDatosPrincipal& datos;
  TPantallasAbiertas abiertas;
};
