#pragma once
// Screens 85 "Validación de Pagos" and 143 "Validación de cobros": the due
// dates of one side picked in a grid over the workstation's working table
// (47 or 90), their date, subaccount and type edited, validated and, on
// request, posted as one entry with an optional extra line
// (accounting/ValidacionVencimientos.h). Save (F1) writes the working
// lines and, inside the same save, the entry and the marks of file 27.

#include <QItemSelectionModel>
#include <QPointer>

#include "accounting/ValidacionVencimientos.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF85 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF85(QWidget* Propietario = nullptr);
  ~TF85() override;

  const TLadoValidacion& Lado;

  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  QGroupBox* PanelSeleccion = nullptr;
  QGroupBox* PanelFactura = nullptr;
  QGroupBox* PanelVencimiento = nullptr;
  QGroupBox* PanelApunte = nullptr;
  TEntradaConsulta* CuentaVencimientos = nullptr;
  TEntrada* FechaLimite = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntrada* Opcion = nullptr;
  TEntrada* TotalValidados = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* FechaFactura = nullptr;
  TEntrada* NumeroFactura = nullptr;
  TEntrada* Proveedor = nullptr;
  TEntrada* EjercicioFactura = nullptr;
  TEntrada* SerieFactura = nullptr;
  TEntrada* DocumentoFactura = nullptr;
  TEntrada* FechaVencimiento = nullptr;
  TEntradaConsulta* CuentaPago = nullptr;
  TEntradaConsulta* TipoVencimiento = nullptr;
  TEntrada* Validar = nullptr;
  TEntrada* FechaValidacion = nullptr;
  TEntrada* Importe = nullptr;
  TEntrada* Contabilizar = nullptr;
  TEntrada* EjercicioVencimiento = nullptr;
  TEntradaConsulta* SerieVencimiento = nullptr;
  TEntrada* DocumentoVencimiento = nullptr;
  TEntradaConsulta* SubcuentaApunte = nullptr;
  TEntrada* ConceptoApunte = nullptr;
  TEntrada* ImporteApunte = nullptr;
  TEntrada* Doble = nullptr;

  // The settling entry of the line as read.
  QString EjercicioAnterior;
  QString SerieAnterior;
  int DocumentoAnterior = 0;

  // The working table filled again from file 27.
  void LlenarTrabajo();
  // The working lines picked in the grid, in its order; the line under
  // the cursor when none is picked.
  QList<TLineaValidacion> LineasSeleccionadas() const;
  // The lines of the working table, by LIN.
  QList<TLineaValidacion> LineasTrabajo() const;

 protected:
  TF85(const TLadoValidacion& Lado, QWidget* Propietario);
  void PrimeraVez() override;

 private:
  void Construir();
  void LeerLineas();
  // Algorithm 2 over the lines picked: the amount, the common date,
  // subaccount and type, and the marks of a line picked alone.
  void ProponerDatos();
  // The panel follows the grid's selection as it changes.
  void ConectarSeleccion();
  void ContabilizarCambio();
  void SerieSalidaconCambio();
  void ValidarCambio();
  void AntesdeGrabar(bool& NoGrabar);
  void OtrosProcesos();
  void DespuesdeGrabar();
  void MostrarPaneles(bool Contabilizando);
  void FicheroSubcuentasPeriodo(const QString& Periodo);
  void ExpandirSubcuenta(TEntradaConsulta* Campo);
  TValidacion Validacion() const;
  bool Llenando = false;
  QPointer<QItemSelectionModel> seleccionConectada;
  // What the last save posted: its lines leave the working table once
  // the save is committed.
  TValidacion grabada;
  // The working lines before the save, to put back when it is refused.
  QList<TLineaValidacion> trabajoAnterior;
  bool hayGrabada = false;
};

class TF143 : public TF85 {
  Q_OBJECT

 public:
  explicit TF143(QWidget* Propietario = nullptr);
};
