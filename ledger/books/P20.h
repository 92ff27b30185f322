#pragma once
// Screen 20, "Libro de diario": the journal book of one accounting period,
// the entry lines grouped entry by entry with their subaccount, concept,
// debit and credit, by dates, documents or entry numbers. Functions 1 to 5
// send the listing to the screen, a printer, a PDF, a spreadsheet or by
// e-mail (the printer as matrix-printer text when "Formato Matricial" is
// ticked); function 6 lists the entries in the look-up window and opens
// the chosen one in its own screen.

#include <QString>
#include <memory>

#include "controls/Formulario.h"

class QGroupBox;
class TBarra;
class TClientDataSet;
class TEntrada;
class TEntradaConsulta;
class TInforme;
class TFormaAccesible;
struct TSeleccionDiario;

class TF20 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF20(QWidget* Propietario = nullptr);
  ~TF20() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* Acotacion = nullptr;
  TEntrada* Ordenacion = nullptr;
  TEntrada* NumeroInicial = nullptr;
  TEntrada* NumeroFinal = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* TituloListado = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* PaginaListado = nullptr;
  TEntrada* Letra = nullptr;
  TEntrada* Borrador = nullptr;
  TEntrada* PaginaMes = nullptr;
  TEntrada* Numero = nullptr;
  TEntrada* TotalizarApuntes = nullptr;
  QGroupBox* PanelOtros = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  TEntrada* Doble = nullptr;
  TEntrada* Justificante = nullptr;
  TEntradaConsulta* Tercero = nullptr;
  TEntradaConsulta* EntradaConsultaDiario = nullptr;
  TInforme* Informe1 = nullptr;

  int FicheroSubcuentas = 415;
  int InicioPeriodo = 0;
  int FinalPeriodo = 0;
  int MesAnterior = 0;
  QString SerieDocumento;
  // The browsable journal "Diario" while it lives.
  std::unique_ptr<TFormaAccesible> FicheroDiario;

  void FormActivate();
  void Barra1Funcion(int Funcion);
  void PeriodoSalidaconCambio();
  void SerieSalidaconCambio();
  void ActividadSalidaconCambio();
  void AcotacionSalidaconCambio();
  void NumeroInicialSalidaconCambio(TEntrada* Campo);
  void EntradaConsultaDiarioTexto();

  void CambiarPeriodoDiario();
  void ColocarCamposDiario();
  void AsignarTituloDiario();
  void ListadoDiario(int Funcion);
  void ImprimirDiarioMatricial();
  // Function 4 with "Nueva página cada mes": the journal as a workbook
  // by months, shown on the desktop.
  void GenerarExcelDiario();
  void DiarioAccesible();

  void ChequeoCabeceraDiario(int NumeroCabecera, bool& SiImprime);
  void ChequeoLineaDiario(bool& SiImprime);
  void ListaLineaDiario(QObject* Sender, QString& Value);
  void ChequeoPieDiario(bool& SiImprime);

  // The selection the fields hold.
  TSeleccionDiario Seleccion() const;

 protected:
  void PrimeraVez() override;
  // Every activation after the first makes the chosen period current again.
  bool event(QEvent* Evento) override;

};
