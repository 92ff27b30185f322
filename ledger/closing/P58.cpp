/*
 * Imports fixed-asset records from a company chosen in a single field, leaving the opening of that
 * company to ImportarDeOrigen.
 */
#include "ledger/closing/P58.h"

#include "accounting/EmpresaOrigen.h"
#include "accounting/ImportacionInmovilizado.h"
#include "ledger/closing/CamposOrigen.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF58::TF58(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F58"));
  setWindowTitle(QStringLiteral("Importación de fichas de inmovilizado"));
  resize(460, 130);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Origen = CampoEmpresaOrigen(this, this, "Origen", QStringLiteral("B.D. Origen"), 10, 56, 90,
                              QStringLiteral("DAT(50/B.Datos),EMP(300/Denominación)"));
  AplicarBarraImportacion(Barra1, Origen);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF58::PrimeraVez() {
  // The list of companies is filtered before the field gets the focus.
  FiltrarEmpresaOrigen(Origen);
  Origen->Foco();
}

void TF58::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // TraspasarFichasInmovilizado works on the origin that ImportarDeOrigen hands to the callback;
  // FicherosOrigenFichas names the files the origin needs.
  ImportarDeOrigen(Origen, FicherosOrigenFichas(), [](TEmpresaOrigen& origen) { TraspasarFichasInmovilizado(origen); });
}
