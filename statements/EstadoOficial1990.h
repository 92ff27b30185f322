#pragma once
// The frame of the official statements of the 1990 chart (screens 37 and
// 38): one period of the ledger computed through a statement member of
// the engine beside the previous period, nothing stored. "Normal" reads
// the member's definition kind and hands the amounts to the screen's page
// forms (ListarModelo); "Personalizado" fills the user's template of
// DUVURO/PLANTI with the company data and the amounts of the template's
// own lines of file 74, then shows the copy (function 1) or prints it
// (function 2). A screen is its texts, its member and its page forms.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include "statements/Cabecera1990.h"

class TEntrada;
class TVentanaPreview;
struct TMiembroEstado;
struct TSeleccionEstado;
struct TPaginaMaquetada;

// What tells one statement of the frame from the other.
struct TTextosOficial1990 {
  int Pantalla = 0;
  QString Titulo;
  QString TituloFecha;
  QString TituloTipo;
  QString SinTipo;
  // The progress text of the sums of a "Normal" run, and of the template
  // run's reading of its lines.
  QString TextoCalculo;
  QString TextoAsignando;
  // The second line of "No se ha podido localizar el fichero Word con la
  // plantilla".
  QString PlantillaNoEncontrada;
  // The template's formula rows are computed after the sums.
  bool Formulas = false;
  // A run keeps the previous period's code, year and currency of the last
  // run that read one (the profit and loss account heads its previous
  // columns with them); otherwise every run starts them empty.
  bool ConservarAnterior = false;
};

class TFEstadoOficial1990 : public TFormularioEstado1990 {
  Q_OBJECT

 public:
  TFEstadoOficial1990(const TTextosOficial1990& Textos, const TMiembroEstado& Miembro, QWidget* Propietario);
  ~TFEstadoOficial1990() override;

  TEntrada* FechaFinal = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Fichero = nullptr;
  TEntrada* Fechalistado = nullptr;
  TEntrada* Doble = nullptr;

  // The run's state.
  bool PrimerPaso = false;
  int FechaInicial = 0;
  bool ExisteAnterior = false;
  QString EjercicioAnterior;
  QString BDAnterior;
  int AnoActual = 0;
  int AnoAnterior = 0;
  int MonedaActual = 0;
  int MonedaAnterior = 0;
  int FechaInicialAnterior = 0;
  int FechaFinalAnterior = 0;
  // The amounts of the last run by definition line (NUM).
  QMap<int, double> Actual;
  QMap<int, double> Anterior;
  // The preview windows of the last run to the screen, in page order.
  QList<QPointer<TVentanaPreview>> Previsualizaciones;
  // The working copy of the last template run shown (empty: none).
  QString CopiaPlantilla;

  void PeriodoSalidaconCambio();
  void TipoSalidaconCambio();
  void Barra1Funcion(int Funcion);
  // The page forms filled from Actual and Anterior: previewed (function
  // 1) or printed (function 2).
  virtual void ListarModelo(int Funcion) = 0;

 protected:
  void PrimeraVez() override;
  // The code of the company's default template of this statement.
  virtual QString FicheroPersonalizado() const = 0;
  // Each page laid out in a preview window of its own.
  void Previsualizar(const QList<QList<TPaginaMaquetada>>& Paginas);

 private:
  TSeleccionEstado Seleccion() const;
  TSeleccionEstado SeleccionAnterior() const;
  void EjecutarNormal(int Funcion);
  void EjecutarPlantilla(int Funcion);
  TTextosOficial1990 textos_;
  const TMiembroEstado& miembro_;
};
