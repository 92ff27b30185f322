#pragma once
// Screen 171, "Agrupación de Pagos": the pending payments of suppliers
// found with function 5 under the selection, every row picked at first; a
// click on a row turns its mark over and function 8 inverts every mark;
// function 1 makes one grouped payment of each set of picked payments that
// share supplier, payment subaccount, due date and due-date type
// (accounting/AgrupacionPagos.h) and lists the groups made.

#include "ledger/entries/CabeceraPantalla.h"

class TF171 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF171(QWidget* Propietario = nullptr);
  ~TF171() override;

  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Incluir = nullptr;
  TEntradaConsulta* SubcuentaProveedor = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntrada* Situacion = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* SerieDocumentos = nullptr;
  TEntrada* DocumentoInicial = nullptr;
  TEntrada* DocumentoFinal = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TInforme* Informe1 = nullptr;

  TClientDataSet* FicheroTemporal = nullptr;
  int NFicheroTemporal = 0;
  // The grouped payments made by the last function 1.
  QList<int> Agrupaciones;

  void Barra1Funcion(int Funcion);
  void LocalizarVencimientos();
  void InvertirSeleccion();
  void Agrupar();
  // Turns over the mark of working-table row Lin.
  void CambiarMarca(int Lin);

 protected:
  void PrimeraVez() override;
};
