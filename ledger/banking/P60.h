#pragma once
// Screen 60, "Emisión de documentos": the payment documents (promissory
// notes, receipts, cheques and letters) of the company's payment due dates,
// one per due date in the layout of the company's models (screen 185), each
// due date marked printed once its document was produced
// (accounting/DocumentosPago.h). The ranges: documents of one period, due
// dates, or validation dates, the first one given.

#include "accounting/DocumentosPago.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF60 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF60(QWidget* Propietario = nullptr);
  ~TF60() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Documento = nullptr;
  TEntrada* FechaEmision = nullptr;
  TEntrada* Situacion = nullptr;
  QGroupBox* GrupoDocumentos = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* SerieDocumentos = nullptr;
  TEntrada* DocumentoInicial = nullptr;
  TEntrada* DocumentoFinal = nullptr;
  QGroupBox* GrupoVencimientos = nullptr;
  TEntradaConsulta* SerieVencimientos = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* TipoVencimientos = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  QGroupBox* GrupoValidacion = nullptr;
  TEntrada* FecIniValidacion = nullptr;
  TEntrada* FecFinValidacion = nullptr;

  // The parts of the issue date of the last run.
  int DiaEmision = 0;
  int MesEmision = 0;
  int AnoEmision = 0;

  // The selection the fields give.
  TSeleccionDocumentos Seleccion() const;
  // Function 1: the start checks and the issue run.
  void Barra1Funcion(int Funcion);
  // A type of another document kind is refused and cleared.
  void TipoSalidaconCambio();
  // The run itself, through Salida (the program's printers when none).
  TResultadoEmision EmitirDocumentos(TSalidaDocumentos* Salida = nullptr);

 protected:
  void PrimeraVez() override;
};
