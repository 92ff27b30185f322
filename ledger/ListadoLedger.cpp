#include "ledger/ListadoLedger.h"

#include <exception>

#include "common/Mensajes.h"
#include "listings/data/Informe.h"
#include "recordbar/Barra.h"

TListadoLedger::TListadoLedger(TBarra* Barra, TInforme* Informe) : QObject(Barra), TListadoBarraInforme(Informe) {}

void EnlazarListadoLedger(TBarra* Barra) {
  if (!Barra) return;
  if (auto* l = Barra->findChild<TListadoLedger*>(QString(), Qt::FindDirectChildrenOnly)) Barra->setListado1(l);
}

void TListadoLedger::Inicializar() {
  if (!informe) return;
  informe->Inicializar();
  if (AntesdeListar) AntesdeListar(*informe);
}

void TListadoLedger::Listar(int Tipo, const QString& Indice) {
  if (informe) EjecutarListadoLedger(*informe, Tipo, Orden.isEmpty() ? Indice : Orden);
}

void TListadoLedger::GenerarExcel(const QString& Clave) {
  if (!informe) return;
  // The sheet lists what the report would: the screen's conditions of
  // this run only.
  informe->Filtrado = TCadenaFiltro();
  if (AntesdeListar) AntesdeListar(*informe);
  try {
    informe->GenerarExcel(Orden.isEmpty() ? Clave : Orden);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
  }
}

bool EjecutarListadoLedger(TInforme& Informe, int Tipo, const QString& Indice) {
  try {
    return Informe.Listar(Tipo, Indice);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
    return false;
  }
}

void ListarTablaLedger(TInforme& Informe, int Funcion, TClientDataSet* Tabla, const QString& Orden) {
  Informe.FicheroDataSet = Tabla;
  const struct Fin {
    TInforme& i;
    ~Fin() { i.FicheroDataSet = nullptr; }
  } fin{Informe};
  Informe.Listar(Funcion, Orden);
}
