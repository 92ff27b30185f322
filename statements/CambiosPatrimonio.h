#pragma once
// The frame of the statements of changes in equity of the 2010 forms
// (screens 158, 156 and 179): one grid of boxes "Cas0" + row + column for
// one period, read from its stored document or computed from the opening
// and closing entries of three exercises through the grid engine
// (statements/data/CambiosPatrimonio.h), kept consistent as boxes are
// typed, saved as the member's document of file 410, printed over the
// member's pages and, for a corporate-tax return that opened it, handed
// back. A screen is its member.

#include <QMap>
#include <QString>

#include "controls/Formulario.h"

class QLabel;
class QScrollArea;
class TBarra;
class TEntrada;
class TEntradaConsulta;
struct TMiembroPatrimonio;

class TFCambiosPatrimonio : public TFormulario {
  Q_OBJECT

 public:
  TFCambiosPatrimonio(const TMiembroPatrimonio& Miembro, QWidget* Propietario);
  ~TFCambiosPatrimonio() override;

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  QScrollArea* Contenedor = nullptr;

  bool PrimerPaso = false;
  bool NoPasar = false;
  bool ModificadaAnterior = false;
  int AnoEjercicio = 0;
  int Documento = 0;
  int Formato = 0;
  int AnoSOCPaso = 0;
  QString AnoSOCActual;

  const TMiembroPatrimonio& Miembro() const { return miembro_; }
  // A box by row and column; null when the grid has none.
  TEntrada* Casilla(int Fila, int Columna) const;
  double Importe(int Fila, int Columna) const;
  // The caption shown beside a row.
  QString TituloFila(int Fila) const;

  void PeriodoSalidaconCambio();
  void ActividadSalidaconCambio();
  // The totals after a box was left changed.
  void CalcularTotales(int Fila, int Columna);
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  void CrearRejilla();
  void Activar();
  bool SinContabilidad() const;
  QMap<int, double> Rejilla() const;
  void PonerRejilla(const QMap<int, double>& Rejilla);
  void LimpiarImportes();
  void CalcularDesdeContabilidad();
  // The totals of a grid just computed from the ledger (its balances
  // kept), over the given columns.
  void TotalesCalculados(const QList<int>& Columnas);
  // The grid as last read, computed or stored is remembered; a grid typed
  // since holds amounts that clearing it would lose, and asks first.
  void RecordarRejilla();
  bool SinGrabar() const;
  bool ConfirmarSinGrabar() const;
  bool GrabarDocumento();
  void ListarModelo();
  // The one page of the member's template.
  void ListarPlantilla();
  void ActualizarImpuestoGrabado();
  void ActualizarImpuestoBorrado();
  void EstadoBorrar(bool Existe);
  const TMiembroPatrimonio& miembro_;
  QMap<int, TEntrada*> casillas_;
  QMap<int, QLabel*> titulos_;
  QMap<int, double> recordada_;
};
