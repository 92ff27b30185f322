#pragma once
// Screen 43, "Diario de Explotación": the analytic lines of the journal
// (file 25) of a date range as stored, without grouping, by analytic
// group, by group and subgroup or by distribution table, ordered by date
// or by document; the series column prints the line's document
// ("TE.125"). Functions 1 to 5 send the listing to the screen, a printer,
// a PDF, a spreadsheet or by e-mail.

#include <QString>

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;
struct TSeleccionDiarioAnalitico;

class TF43 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF43(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* Agrupacion = nullptr;
  TEntrada* Doble = nullptr;
  TEntradaConsulta* Serie = nullptr;
  QGroupBox* GrupoAcotacion = nullptr;
  TEntradaConsulta* GastosIngresos = nullptr;
  TEntradaConsulta* ClienteProveedor = nullptr;
  TEntradaConsulta* Grupo = nullptr;
  TEntradaConsulta* Subgrupo = nullptr;
  TEntradaConsulta* Tabla = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;
  TInforme* Informe3 = nullptr;
  TInforme* Informe4 = nullptr;

  int FicheroSubcuentas = 415;
  TInforme* Informe = nullptr;
  QString Documento;

  void PeriodoSalidaconCambio();
  void CambiarPeriodoAnalitico();
  void Barra1Funcion(int Funcion);
  TSeleccionDiarioAnalitico Seleccion() const;

 protected:
  void PrimeraVez() override;

 private:
  void ComponerDocumentoAnalitico(TInforme* Listado);
  void MostrarDocumentoAnalitico(QObject* Sender, QString& Value);
};
