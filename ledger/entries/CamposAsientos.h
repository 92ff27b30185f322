#pragma once
// Field steps the entries' selection screens share.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "recordbar/CamposConsulta.h"

class QLabel;
class QRect;
class QTabWidget;
class QWidget;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;

// The dates of accounting period Codigo (file 20) into FechaInicial and
// FechaFinal, and its start date given back; none, the fields unchanged,
// for an empty or unknown code.
std::optional<int> FechasPeriodoAsientos(const QString& Codigo, TEntrada* FechaInicial, TEntrada* FechaFinal);

// Reads the period typed in Campo as the current one: an unknown one says
// "Periodo contable inexistente" and leaves the field empty with the focus
// (unless the message's window took the screen away). False for an empty
// or unknown code.
bool LeerPeriodoTecleado(TEntrada* Campo);
bool LeerPeriodoTecleado(TEntradaConsulta* Campo);

// The read period's currency for the application's rounding and for the
// amount fields Importes.
void FijarMonedaPeriodo(const QList<TEntrada*>& Importes);

// Lista, an in-memory list, registered with the application in Slot and
// read by Consulta's window; false (Consulta unchanged) when the
// application is missing or could not register it.
bool EnlazarListaConsulta(TClientDataSet* Lista, int& Slot, TEntradaConsulta* Consulta);
// Lista freed: by the application when it is registered there (Slot),
// otherwise here.
void LiberarListaConsulta(TClientDataSet* Lista, int Slot);

// The statement of a subaccount in Consulta's window, over an in-memory
// table of its own. Abrir: the table (Nombre, Definicion) made, registered
// with the application in Slot and read by Consulta, Abierto set; false
// (nothing made) without the application or when it cannot register it.
bool AbrirExtractoConsulta(const QString& Nombre, const QString& Definicion, TEntradaConsulta* Consulta,
                           TClientDataSet*& Tabla, int& Slot, bool& Abierto);
// Leer fills it under the progress window "Leyendo movimientos de la
// subcuenta"; an error is shown and false given back.
bool LeerExtractoConsulta(const std::function<void()>& Leer);
// The table let go by Consulta (whose next statement builds a new one) and
// freed; nothing when none is open.
void CerrarExtractoConsulta(TEntradaConsulta* Consulta, TClientDataSet*& Tabla, int& Slot, bool& Abierto);

// A notebook (Cuaderno) of the pages Titulos at Sitio on Pantalla, its
// own tab bar hidden, turned by the painted tabs, Ancho wide each, of a
// strip (PanelPestanas) at SitioTiras; a click on a tab runs AlPulsar with
// its page. Returns the pages.
QList<QWidget*> CuadernoPestanasAsientos(QWidget* Pantalla, QTabWidget*& Cuaderno, const QStringList& Titulos,
                                         const QRect& Sitio, const QRect& SitioTiras, int Ancho,
                                         const std::function<void(int)>& AlPulsar, QList<QLabel*>& PestanasON,
                                         QList<QLabel*>& PestanasOFF);
// Page Pagina of Cuaderno shown without its change signal; false, and
// nothing done, when there is no such page.
bool PasarPaginaCuaderno(QTabWidget* Cuaderno, int Pagina);
