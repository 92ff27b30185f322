#pragma once
// The frame of the normal cooperative statement screens (271 and its
// siblings) on the page-image base: an exercise counts as closed only by
// its closing entry; the statement is always computed from the ledger (the
// mode without ledger only hides the options, never the D-mark choice);
// function 1 stores only after a change, a changed note counting as one;
// the notices after a save and a delete are left out while a return opened
// the main window's hand-over (AnoSOCPaso), and no return is ever called
// back; outputs store nothing; function 13 always opens the definitions;
// printing copies the pages of the form's template into one report.

#include <QString>

#include "statements/EstadoPaginas.h"

// How a statement prints over the pages of its form template: the
// template (".fr3", read from our definition of the same base name in the
// pack folder), its pages "Pagina" + n, the page picture of each, and the
// naming of the items it fills.
struct TImpresionPlantilla {
  QString Plantilla;
  int Paginas = 1;
  // The picture item ("Fondo_" + n, or "Fondo" alone) and the picture's
  // stem (+ n + ".JPG", or + ".JPG" alone).
  bool FondoPorPagina = true;
  // The company's and the years' items take "_" + page.
  bool SufijoPagina = true;
  // The operation that sets the company's items: 16 quiet, 1 says a
  // missing item.
  int OperacionEmpresa = 16;
  // The page whose "EtiEuros_" + page is crossed (0 none).
  int PaginaEuros = 0;
  // A memo belongs to the box named by this many last characters.
  int LongitudCasilla = 6;
  // The outputs name the pages copied.
  bool ListaPaginas = true;
  // The report name the outputs are called with (empty: none).
  QString NombreInforme;
  // "EtiAno2" only for an exercise after 2008.
  bool AnoAnteriorTras2008 = false;
};

class TFEstadoCooperativa : public TFEstadoPaginas {
  Q_OBJECT

 public:
  TFEstadoCooperativa(const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion,
                      const TImpresionPlantilla& Impresion, QWidget* Propietario);

  void Barra1Funcion(int Funcion) override;
  void ListarModelo() override;
  const TImpresionPlantilla& Impresion() const { return impresion_; }
  // A delete's notice comes before the boxes are emptied.
  bool AvisoAntesDeVaciar = false;

 protected:
  void PrimeraVez() override;
  // The notices are left out while the main window's hand-over names a
  // return.
  static bool AbiertoDesdeImpuesto();

 private:
  TImpresionPlantilla impresion_;
};
