#pragma once
// A screen's listing component as its record bar sees it (Listado1): the
// bar's outputs run through the component, the spreadsheet row included;
// an error of the data is shown and that run given up.

#include <QPointer>

#include "listings/data/Informe.h"
#include "recordbar/ListadoBarra.h"

class TListadoBarraInforme : public TListadoBarra {
 public:
  explicit TListadoBarraInforme(TInforme& Informe) : informe(&Informe) {}

  int FicheroListado() const override { return informe ? informe->Fichero : 0; }
  void Inicializar() override;
  void Listar(int Tipo, const QString& Indice) override;
  void TomarDiseno() override;
  void setTipoSalida(int Tipo) override;
  void GenerarExcel(const QString& Clave) override;

 protected:
  explicit TListadoBarraInforme(TInforme* Informe) : informe(Informe) {}
  // The component belongs to the screen, which may free it first.
  QPointer<TInforme> informe;
};
