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

// A line's fields: the VAT and invoice types, base, rate, fee and the
// non-deductible part. The screens that show the page hold them as their
// own.
struct TCamposLineaLiquidacion {
  TEntrada *TipoIVA = nullptr, *TipoFactura = nullptr, *BaseRepercutido = nullptr;
  TEntrada *PorcentajeRepercutido = nullptr, *CuotaRepercutido = nullptr, *ProrrataSoportado = nullptr;
};

struct TPaginaLineasLiquidacion : TCamposLineaLiquidacion {
  QWidget* Hoja = nullptr;  // the scrolled sheet; the screen adds its own fields to it
  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;
  QList<TEntrada*> Claves;  // in the order given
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

// The captions of a line's non-deductible part for the period read: the
// grid's column "Prorrata" when the period applies a prorrata and "No
// deducible" otherwise; the line's field (Campo) CampoProrrata or
// CampoNoDeducible.
void TitularNoDeducibleLineas(TEntrada* Campo, TTabla* Tabla, bool ConProrrata, const QString& CampoProrrata,
                              const QString& CampoNoDeducible);
