#pragma once
// Screen 114, "Resumenes de Pagares": the payments of the promissory-note
// remittances listed for a supplier, a paying subaccount and ranges of
// payment and issue dates, one line per payment ("Totalizado.") or one
// per due date ("Detallado.", through the workstation's file 65), grouped
// by remittance, supplier or paying subaccount, or ungrouped
// (accounting/ResumenPagares.h).

#include <QHash>
#include <QString>

#include "accounting/ResumenPagares.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF114 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF114(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QGroupBox* GrupoEmision = nullptr;
  TEntrada* FechaEmisionInicial = nullptr;
  TEntrada* FechaEmisionfinal = nullptr;
  QGroupBox* GrupoPago = nullptr;
  TEntrada* FechaPagoInicial = nullptr;
  TEntrada* FechaPagoFinal = nullptr;
  TEntradaConsulta* Proveedor = nullptr;
  TEntradaConsulta* Pago = nullptr;
  TEntrada* Tipo = nullptr;
  TEntrada* Agrupacion = nullptr;
  TEntrada* Orden = nullptr;
  QGroupBox* GrupoVencimientos = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* DocumentoInicial = nullptr;
  TEntrada* DocumentoFinal = nullptr;
  TInforme* Informe1 = nullptr;
  TInforme* Informe2 = nullptr;

  int FicheroSubcuentas = 5;

  void Barra1Funcion(int Funcion);
  void TipoSalidaconCambio();
  void ProveedorAntesdeLeer();
  void PagoAntesdeLeer();
  // The check of the per-payment listings' bands: false when the
  // remittance of the row was issued outside the issue-date range.
  void ComprobarFechaEmision(bool& SiImprime);
  // The first column of an ungrouped line: the remembered remittance and
  // payment, and the value of the third column.
  void ComponerNumeroLinea(QObject* Sender, QString& Valor);
  TSeleccionResumenPagares Seleccion() const;

 protected:
  void PrimeraVez() override;

 private:
  void ListarPagos(int Funcion);
  void ListarVencimientos(int Funcion);
  QString NombreSubcuenta(const QString& Codigo) const;
  QHash<QString, int> emisiones;
  QString primero;
  qint64 segundo = 0;
};
