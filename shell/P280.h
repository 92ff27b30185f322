#pragma once
// Screen 280, "Agenda": the company's tax due dates (the tax calendar
// filtered by its filing regime) and the user's personal notes (file 144)
// on a calendar, with a legend whose four check boxes switch each kind on
// and off. Opening a note, or an empty day, shows the note dialog; due
// dates cannot be changed. The print image lists a range of the agenda.

#include <QList>

#include "accounting/Agenda.h"
#include "controls/Formulario.h"

class QFrame;
class QToolButton;
class TBarra;
class TCalendarioAgenda;
class TClientDataSet;
class TEntrada;

class TF280 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF280(QWidget* Propietario = nullptr);
  ~TF280() override;

  TBarra* Barra1 = nullptr;
  TEntrada* VisualizarIRPF = nullptr;
  TEntrada* VisualizarIVA = nullptr;
  TEntrada* VisualizarOtros = nullptr;
  TEntrada* VisualizarCitas = nullptr;
  QToolButton* BotonImprimir = nullptr;
  QFrame* PanelVolverVistaMensual = nullptr;
  QToolButton* VolverVistaMensual = nullptr;
  TCalendarioAgenda* Calendario = nullptr;

  // The event store and the editables table (FicEventos and
  // FicEventosEditables), and the note shared with the note dialog.
  TAgenda Agenda;
  RNota Nota;
  int EventoActual = 0;
  int DiaElegido = 0;       // the day of the day view, 0 none
  int FecIniImpresion = 0;
  int FecFinImpresion = 0;
  int TipoImpresion = 0;    // 0 nothing, 1 screen, 2 printer, 3 PDF, 4 e-mail

  void CargarAgenda();
  void VisualizarIRPFChange();
  void CalendarioBeforeEditing(int ID, int Fecha);
  QString CalendarioGetEventHintText(int ID) const;
  void CalendarioViewTypeChanged();
  void VolverVistaMensualClick();
  void BotonImprimirClick();
  void ImprimirAgenda();
  void AnadirNota();
  void ModificarNota();
  void EliminarNota();

  // The rows the report's table ConexionAgenda prints from the print
  // table: a line per event (date in words, weekday, kind, "TITULO:" and
  // the caption) and, for a note, "DESCRIPCIÓN:" with its description as
  // plain text, a line each.
  static QList<QVariantList> FilasInforme(TClientDataSet* Impresion);

 protected:
  void PrimeraVez() override;

 private:
  // The note dialog on Nota; its answer.
  int MostrarNota();
  void Refrescar();
};
