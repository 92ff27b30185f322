#pragma once
// The "Liquidación" page of the VAT settlement screens: the scrolled sheet
// with the line bar, its grid, the line's key fields (hidden) and the
// fields of a line. A change of a line's base or rate recomputes its fee;
// any change of a line then hands over to the screen.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QTabWidget;
class QWidget;
class TBarra;
class TEntrada;
class TFormulario;
class TTabla;

struct TPaginaLineasLiquidacion {
  QWidget* Hoja = nullptr;  // the scrolled sheet; the screen adds its own fields to it
  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;
  QList<TEntrada*> Claves;  // in the order given
  // A line's fields: the VAT and invoice types, base, rate, fee and the
  // non-deductible part.
  TEntrada *TipoIVA = nullptr, *TipoFactura = nullptr, *BaseRepercutido = nullptr;
  TEntrada *PorcentajeRepercutido = nullptr, *CuotaRepercutido = nullptr, *ProrrataSoportado = nullptr;
};

// Builds the page over Pagina, a page of Cuaderno. Claves are the key
// fields' (name, column); TituloBase and TituloNoDeducible the captions of
// the base (grid and field) and of the non-deductible field.
TPaginaLineasLiquidacion ConstruirLineasLiquidacion(TFormulario* Pantalla, QWidget* Pagina,
                                                    const QTabWidget* Cuaderno,
                                                    const QList<QPair<QString, QString>>& Claves,
                                                    const QString& TituloBase, const QString& TituloNoDeducible);

// Salida(true) on a change of the line's base or rate, Salida(false) on a
// change of any other field of the line.
void ConectarLineasLiquidacion(const TPaginaLineasLiquidacion& Lineas, std::function<void(bool)> Salida);

// The line's fee: its base by its rate, to the cent.
void RecalcularCuotaLinea(const TEntrada* Base, const TEntrada* Porcentaje, TEntrada* Cuota);
