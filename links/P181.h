#pragma once
// Screen 181, "Exportacion Documentos gestion documental": the documents
// that the document store keeps for the journal entries within the bounds
// copied into a target folder (accounting/ExportacionDocumentos.h), which
// is then opened.

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TEntradaConsulta;
class TRuta;

class TF181 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF181(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Inicial = nullptr;
  TEntrada* Final = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* DocInicial = nullptr;
  TEntrada* DocFinal = nullptr;
  TEntradaConsulta* Subcuenta = nullptr;
  TRuta* Ruta = nullptr;
  bool PrimerPaso = false;

  void PeriodoSalidaconCambio();
  void SubcuentaAntesdeLeer();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
};
