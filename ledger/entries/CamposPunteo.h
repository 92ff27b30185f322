#pragma once
// What the two manual ticking screens share: the period field, the
// subaccount look-up on the chart's subaccounts (a code typed short is
// expanded to the chart's digits before it is read), the hidden fields of
// the grid's columns, the working table with its bar, the grid's refresh,
// and the reading of the period typed.

#include "controls/ConversionesEntrada.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TFormulario;
class TTabla;

// The period code field (Ejercicio), five characters in upper case.
TEntrada* EjercicioPunteo(TFormulario* Pantalla);
// The view option list (Visualizar: unticked, ticked or all) captioned
// Items.
TEntrada* VisualizarPunteo(TFormulario* Pantalla, const QStringList& Items);
// The subaccount look-up (Subcuenta, "Subcuenta Inicial") of bar 1, not
// saved, on file 5 until a period gives its own chart.
TEntradaConsulta* SubcuentaPunteo(TFormulario* Pantalla);
// A hidden field of bar 1 on the working table's column Campo.
TEntrada* OcultoPunteo(TFormulario* Pantalla, const char* Nombre, const char* Campo, TEntradaTipo Tipo);
// The hidden fields a row is read by on both screens: its line (the key),
// mark, series, document, detail line, origin and kind of entry.
template <typename TPantalla>
void OcultosPunteo(TPantalla* Pantalla) {
  Pantalla->Linea = OcultoPunteo(Pantalla, "Linea", "LIN", Entero);
  Pantalla->Punteo = OcultoPunteo(Pantalla, "Punteo", "PUN", Texto);
  Pantalla->Serie = OcultoPunteo(Pantalla, "Serie", "SER", Texto);
  Pantalla->Documento = OcultoPunteo(Pantalla, "Documento", "DOC", Entero);
  Pantalla->LineaDetalle = OcultoPunteo(Pantalla, "LineaDetalle", "LINDET", Entero);
  Pantalla->TipoEntrada = OcultoPunteo(Pantalla, "TipoEntrada", "TIPENT", Entero);
  Pantalla->TipoAsiento = OcultoPunteo(Pantalla, "TipoAsiento", "TIPASI", Entero);
}
// The screen's working table of lines (accounting/Punteo.h), with bar 1
// built on it over the grid Tabla: the line Linea is the key, Visualizar
// takes the focus. Returns the table; NumFicheroTemporal is its number.
TClientDataSet* BarraPunteo(TBarra* Barra, const QStringList& Botones, TTabla* Tabla, TEntrada* Linea,
                            TEntrada* Visualizar, int& NumFicheroTemporal);
// The grid shown again from the working table, laid out anew.
void RefrescarPunteo(TBarra* Barra, TTabla* Tabla);
// With the period read: its chart's subaccount file, its first and last
// dates, and the bar's subaccount fields on that file.
void AplicarEjercicioPunteo(TBarra* Barra, int& FicheroSubcuentas, int& IniciodelPeriodo, int& FinaldelPeriodo);
// What the subaccount does on both screens: its code kept in
// SubcuentaAuxiliar on leaving it, put back after the bar's save; a
// changed one shows its unticked rows (Recargar).
void EnlazarSubcuentaPunteo(TBarra* Barra, TEntradaConsulta* Subcuenta, TEntrada* Visualizar,
                            QString& SubcuentaAuxiliar, std::function<void()> Recargar);
// The rows are loaded once the period, the subaccount and the view are
// given.
bool DatosPunteo(const TEntrada* Ejercicio, const TEntradaConsulta* Subcuenta, const TEntrada* Visualizar);
// The typed period read again (on each show); false when none is typed or
// it is not there.
bool ReleerEjercicioPunteo(const TEntrada* Ejercicio);
