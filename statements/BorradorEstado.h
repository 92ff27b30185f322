#pragma once
// Screens 72 "Pérdidas y Ganancias (Borrador)" and 73 "Balance de
// Situación (Formato borrador)": one class for the two drafts straight
// from the journal. The listing walks the chart file of the level chosen;
// its row events take each row's sums from the journal lines of the
// period (and of the previous one with "Comparativo"), read in one ordered
// query per year when the report starts (statements/data/Borradores.h).
// Functions 1 to 5 list to the screen, a printer, a PDF, a workbook or by
// e-mail.

#include <QList>

#include "controls/Formulario.h"
#include "statements/data/Borradores.h"

class QGroupBox;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TInforme;

class TFBorrador : public TFormulario {
  Q_OBJECT

 public:
  TFBorrador(TEstadoBorrador Estado, int Pantalla, QWidget* Propietario);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntrada* Nivel = nullptr;
  TEntrada* Moneda = nullptr;
  TEntrada* Doble = nullptr;
  QGroupBox* GrupoOpciones = nullptr;
  TEntrada* Saldos0 = nullptr;
  TEntrada* Comparativo = nullptr;
  TEntrada* FechaListado = nullptr;
  TEntrada* IncluirPyG = nullptr;
  TEntrada* IncluirCierre = nullptr;
  TEntrada* AnteriorCompleto = nullptr;
  // Informe1 to Informe5 by level, then Informe1C to Informe5C.
  QList<TInforme*> Informes;

  // The listing chosen for the run and the run's sums.
  TInforme* Informe = nullptr;
  TBorrador Borrador;
  TFilaBorrador FilaActual;
  int FinalEjercicio = 0;

  void Barra1Funcion(int Funcion);
  void PeriodoSalidaconCambio();
  void AnteriorCompletoChange();
  void AsignarPeriodo();
  void Listado(int Funcion);
  // What the fields select.
  TSeleccionBorrador Seleccion() const;

  void InicioInformeBorrador(bool& SiImprime);
  void ChequeoLineaBorrador(bool& SiImprime);
  void ListaLineaBorrador(QObject* Sender, QString& Value);
  void ChequeoTotalesBorrador(bool& SiImprime);
  void ListaTotalesBorrador(QObject* Sender, QString& Value);

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  bool PerdidasGanancias() const { return estado_ == TEstadoBorrador::PerdidasGanancias; }
  TEstadoBorrador estado_;
  TSeleccionBorrador seleccion_;
};

class TF72 : public TFBorrador {
  Q_OBJECT
 public:
  explicit TF72(QWidget* Propietario = nullptr) : TFBorrador(TEstadoBorrador::PerdidasGanancias, 72, Propietario) {}
};

class TF73 : public TFBorrador {
  Q_OBJECT
 public:
  explicit TF73(QWidget* Propietario = nullptr) : TFBorrador(TEstadoBorrador::Balance, 73, Propietario) {}
};

// The column design of a draft listing: level 1 to 5, plain or comparative.
QStringList DisenoBorrador(TEstadoBorrador Estado, int Nivel, bool Comparativo);
