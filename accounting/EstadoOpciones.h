#pragma once
// The states of the menu options that follow the open company's parameters
// and the installation's product: which options are removed, hidden or
// disabled (with the reason shown). The lists are kept as a table in code;
// the main window applies them and then builds the ribbon.

#include <QList>
#include <QPair>
#include <QString>

class TAplicacion;
struct TDatosPrincipal;

struct TCondicionesOpciones {
  bool Digitalizacion = false;
  bool SubiraWeb = false;
  bool Deposito = false;
  bool Sociedades = false;
  // The installation is the deposit-of-accounts / corporate-tax product.
  bool ProductoDeposito = false;
  bool ProductoSociedades = false;
  // Conversion 12 (the transfer to the corporate-tax program) is marked done.
  bool Conversion12 = false;
  bool Librosdel90 = false;
  int LibrosOficiales = 0;
  int FormatoLibros = 1;
  bool Version2015 = true;
  int DigitosAuxiliar = 0;
  bool Vencimientos = false;
  bool EnlaceNominas = false;
  bool EnlaceFacturacion = false;
  bool Ribbon = false;
  bool Analitica = false;
  bool Presupuestaria = false;
};

struct TEstadoOpciones {
  QList<int> Quitadas;
  QList<int> Ocultas;
  QList<QPair<int, QString>> Desabilitadas;
};

// The options' states for those conditions, in the order they are applied.
TEstadoOpciones CalcularEstadoOpciones(const TCondicionesOpciones& Condiciones);

// The conditions of the open company, the installation and the workstation.
TCondicionesOpciones CondicionesActuales(const TAplicacion& Aplicacion, const TDatosPrincipal& Datos);

// Resets the ribbon's lists and applies the states to the access menu (and
// the ribbon's lists).
void AplicarEstadoOpciones(TAplicacion& Aplicacion, const TEstadoOpciones& Estado);
