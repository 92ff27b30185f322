#pragma once
// The "Liquidación" page of the VAT settlement screens: the scrolled sheet
// with the line bar, its grid, the line's key fields (hidden) and the
// fields of a line. A change of a line's base or rate recomputes its fee;
// any change of a line then hands over to the screen.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "tax/PantallasModelos.h"

class QScrollArea;
class QTabWidget;
class QWidget;
class TControlDatos;
class TFormulario;
class TTabla;

// A field's amount; 0 for no field.
inline double ValorDe(const TEntrada* e) { return e ? e->Valor().toDouble() : 0.0; }

// The notebook of a settlement screen at Top under its fields, Ancho wide
// and down to the screen's foot: the "Modelo" page (named NombreModelo),
// whose form pages scroll in Desplazamiento, and the "Liquidación" page.
struct TCuadernoLiquidacion {
  QTabWidget* Cuaderno = nullptr;
  QWidget* Modelo = nullptr;
  QWidget* Liquidacion = nullptr;
  QScrollArea* Desplazamiento = nullptr;
};
TCuadernoLiquidacion ConstruirCuadernoLiquidacion(TFormulario* Pantalla, int Top, int Ancho,
                                                  const QString& NombreModelo);

// The result's fields of a settlement screen: the prorratas of the
// "Liquidación" page (by kTiposProrratas) and its received total, the
// amounts to carry forward and to refund, the receipt number and the
// "no activity" mark. Leer and Escribir move them to and from the boxes
// of either return (Prorratas, RecibidasTotal, ACompensar, ADevolver,
// SinActividad).
struct TCamposResultadoLiquidacion {
  QList<TEntrada*> CasillaProrratas;  // 4, 7, 8, 10, 16, 18, 21
  TEntrada* RecibidasTotal = nullptr;
  TEntrada* ACompensar = nullptr;
  TEntrada* ADevolver = nullptr;
  TEntrada* Justificante = nullptr;
  TEntrada* SinActividad = nullptr;

  template <class C>
  void LeerResultado(C& c) const {
    for (int i = 0; i < 7; ++i) c.Prorratas[i] = ValorDe(CasillaProrratas[i]);
    c.RecibidasTotal = ValorDe(RecibidasTotal);
    c.ACompensar = ValorDe(ACompensar);
    c.ADevolver = ValorDe(ADevolver);
    c.SinActividad = SinActividad->Valor().toString() == QLatin1String("*");
  }
  template <class C>
  void EscribirResultado(const C& c) const {
    for (int i = 0; i < 7; ++i) CasillaProrratas[i]->setValor(c.Prorratas[i]);
    RecibidasTotal->setValor(c.RecibidasTotal);
    ACompensar->setValor(c.ACompensar);
    ADevolver->setValor(c.ADevolver);
    SinActividad->setValor(c.SinActividad ? QStringLiteral("*") : QString());
  }
};

// The page's line bar and grid, the line's key fields (year, period and
// line number) and a line's fields: the VAT and invoice types, base,
// rate, fee and the non-deductible part. The screens that show the page
// hold them as their own.
struct TCamposLineaLiquidacion {
  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada *EjercicioDetalle = nullptr, *PeriodoDetalle = nullptr, *LineaDetalle = nullptr;
  TEntrada *TipoIVA = nullptr, *TipoFactura = nullptr, *BaseRepercutido = nullptr;
  TEntrada *PorcentajeRepercutido = nullptr, *CuotaRepercutido = nullptr, *ProrrataSoportado = nullptr;
};

struct TPaginaLineasLiquidacion : TCamposLineaLiquidacion {
  QWidget* Hoja = nullptr;            // the scrolled sheet; the screen adds its own fields to it
  TEntrada* TipoDetalle = nullptr;    // the declaration type of the key, when it has one
  QList<TEntrada*> Claves;            // the key fields in the key's order
};

// Builds the page over Pagina, a page of Cuaderno. The key is the year
// (EJE), the period (PER), with ConTipo the declaration type (TIPDEC), and
// the line (LIN); TituloBase and TituloNoDeducible are the captions of the
// base (grid and field) and of the non-deductible field.
TPaginaLineasLiquidacion ConstruirLineasLiquidacion(TFormulario* Pantalla, QWidget* Pagina,
                                                    const QTabWidget* Cuaderno, bool ConTipo,
                                                    const QString& TituloBase, const QString& TituloNoDeducible);

// The prorrata fields on Hoja at Left 420, Situar giving the top of the
// i-th and whether it shows, and the received total at TopRecibidas,
// typed and shown only when RecibidasVisible.
void ConstruirProrratasLiquidacion(TFormulario* Pantalla, QWidget* Hoja,
                                   const std::function<std::pair<int, bool>(int)>& Situar, int TopRecibidas,
                                   bool RecibidasVisible, TCamposResultadoLiquidacion& Campos);

// The settlement's bar Barra1 over file Fichero, keyed by Claves, with
// Botones and the focus on Foco; then the line bar of Lineas over file
// FicheroLineas, keyed by the page's key fields, the focus on the line's
// VAT type.
void AplicarBarrasLiquidacion(TBarra* Barra1, int Fichero, const QStringList& Botones,
                              const QList<TControlDatos*>& Claves, TControlDatos* Foco,
                              const TPaginaLineasLiquidacion& Lineas, int FicheroLineas);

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

// The boxes of Pantalla read, Regla applied to them and written back.
template <class P, class F>
void RecalcularCasillas(P* Pantalla, F Regla) {
  auto c = Pantalla->LeerCasillas();
  Regla(c);
  Pantalla->EscribirCasillas(c);
}

// The handlers both settlement screens give alike: those of every
// periodic return, Barra1's checks before a reading, a save and a delete
// and the entry's deletion, the recalculation after a line is deleted,
// the payment code, the amount carried forward, the received total and
// the lines.
template <class P>
void ConectarPantallaLiquidacion(P* s, const TPaginaLineasLiquidacion& Lineas) {
  ConectarModeloPeriodico(s);
  s->Barra1->OnAntesdeLeer = [s](QObject*, bool& NoLeer) { s->Barra1AntesdeLeer(NoLeer); };
  s->Barra1->OnAntesdeGrabar = [s](QObject*, bool& NoGrabar) { s->Barra1AntesdeGrabar(NoGrabar); };
  s->Barra1->OnAntesdeBorrar = [s](QObject*, bool& NoBorrar) { s->Barra1AntesdeBorrar(NoBorrar); };
  s->Barra1->OnAntesdeEliminar = [s](QObject*) { s->Barra1AntesdeEliminar(); };
  s->Barra2->OnDespuesdeBorrar = [s](QObject*) { s->TraspasarLineasACasillas(); };
  s->NRC->OnSalidaconCambio = [s](QObject*) { s->NRCSalidaconCambio(); };
  s->ACompensar->OnSalidaconCambio = [s](QObject*) { s->ACompensarSalidaconCambio(); };
  s->RecibidasTotal->OnSalidaconCambio = [s](QObject*) { s->CalculoModelo(); };
  ConectarLineasLiquidacion(Lineas, [s](bool RecalcularCuota) { s->LineaSalidaconCambio(RecalcularCuota); });
}
