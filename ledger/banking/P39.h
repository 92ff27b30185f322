#pragma once
// Screens 39 "Listado de Vencimientos de Pago" and 40 "Listado de
// Vencimientos de Cobro": the due dates of one side (file 27) bounded by
// due, document and validation dates, situation, counterparty,
// subaccount and type, listed in detail with up to three groupings
// (Informe1) or totalled by the first grouping (Informe2 over the
// in-memory table "Listado39" / "Listado40"); functions 1 to 5 send the
// listing to the screen, a printer, a PDF, a spreadsheet or by e-mail
// (accounting/ListadoVencimientos.h). The screens write nothing.

#include <QHash>
#include <QString>

#include "accounting/ListadoVencimientos.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF39 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF39(QWidget* Propietario = nullptr);
  ~TF39() override;

  const bool Pagos;

  TBarra* Barra1 = nullptr;
  TEntrada* Situacion = nullptr;
  TEntrada* Totalizar = nullptr;
  TEntrada* Agrupacion1 = nullptr;
  TEntrada* Agrupacion2 = nullptr;
  TEntrada* Agrupacion3 = nullptr;
  // Proveedor on screen 39, Cliente on screen 40.
  TEntradaConsulta* ClienteProveedor = nullptr;
  // Pago on screen 39, Cobro on screen 40.
  TEntradaConsulta* CobroPago = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntrada* FecIniVencimiento = nullptr;
  TEntrada* FecFinVencimiento = nullptr;
  TEntrada* FecIniFactura = nullptr;
  TEntrada* FecFinFactura = nullptr;
  TEntrada* FecIniValidacion = nullptr;
  TEntrada* FecFinValidacion = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  // The subaccount file, fixed at creation: 415, or 5 when 415 is empty.
  int FicheroSubcuentas = 415;
  // The texts of the line being printed.
  QString TextoDocumento;
  QString TextoFactura;

  // The selection the fields hold.
  TSeleccionListadoVencimientos Seleccion() const;
  // Functions 1 to 5: the listing to that output.
  void Barra1Funcion(int Funcion);
  void ListadoDetallado(int Funcion);
  void ListadoTotalizado(int Funcion);

 protected:
  TF39(bool Pagos, QWidget* Propietario);
  void PrimeraVez() override;

 private:
  void Construir();
  void TotalizarCambio();
  void ChequeoLinea(bool& SiImprime);
  void ListaLinea(QObject* Sender, QString& Value);
  // The concepts of the documents without entry, read once per listing.
  QHash<QString, QString> conceptos;
};

class TF40 : public TF39 {
  Q_OBJECT

 public:
  explicit TF40(QWidget* Propietario = nullptr);
};
