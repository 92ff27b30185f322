#pragma once
// Screen 274 "Estado cambios patrimonio formato Normal [COOPERATIVA]": the
// total statement of changes in equity of cooperatives, a grid of 27 rows
// by 12 columns ("Cas" + row + column) for one period, filled from the
// closing entry of N-2 and the opening and closing entries of N-1 and N
// through kind 34 or read from its stored document 41 (shown whenever one
// exists), kept totalled as boxes are typed, always stored by function 1
// and before every output, printed on the one page of ECPN_B_NORMAL;
// definitions on function 13 with page code 25.

#include <QMap>

#include "controls/Formulario.h"
#include "statements/data/CambiosPatrimonio.h"

class QLabel;
class QScrollArea;
class TBarra;
class TEntrada;
class TEntradaConsulta;

class TF274 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF274(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntradaConsulta* Actividad = nullptr;
  QScrollArea* Contenedor = nullptr;
  bool PrimerPaso = false;
  int AnoEjercicio = 0;
  int Documento = 41;
  int Formato = 0;

  TEntrada* Casilla(int Fila, int Columna) const;
  double Importe(int Fila, int Columna) const;

  void PeriodoSalidaconCambio();
  void ActividadSalidaconCambio();
  void CalcularTotales(int Fila, int Columna);
  void Barra1Funcion(int Funcion);
  void LimpiarImportes();

 protected:
  void PrimeraVez() override;
  bool event(QEvent* Evento) override;

 private:
  TRejillaPatrimonio Rejilla() const;
  void PonerRejilla(const TRejillaPatrimonio& Rejilla);
  void CalcularDesdeContabilidad();
  // The totals of a grid just computed from the ledger (its balances
  // kept), over the given columns.
  void TotalesCalculados(const QList<int>& Columnas);
  // The grid as last read, computed or stored is remembered; a grid typed
  // since holds amounts that clearing it would lose, and asks first.
  void RecordarRejilla();
  bool SinGrabar() const;
  bool ConfirmarSinGrabar() const;
  bool ExisteDocumento() const;
  bool GrabarDocumento();
  void ListarModelo();
  QMap<int, TEntrada*> casillas_;
  TRejillaPatrimonio recordada_;
};
