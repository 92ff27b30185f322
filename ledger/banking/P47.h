#pragma once
// Screen 47, "Creación de Remesas de pagos": remittances of promissory
// notes (header file 63) with their payments (file 64), each payment
// settling up to ten payment due dates of one supplier, bank and date,
// entered by document and due-date number in the rows 1 to 10. The save
// marks the due dates as remitted in the bar's one transaction; function 5
// prints the remittance, 6 and 7 the payments' documents, 9 posts one
// entry per payment (accounting/RemesasPagares.h, DocumentosRemesa.h).

#include <QString>
#include <array>

#include "accounting/RemesasPagares.h"
#include "ledger/entries/CabeceraPantalla.h"

class TF47 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF47(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntrada* Numero = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Emision = nullptr;
  TEntrada* EjercicioVencimiento = nullptr;

  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* EjercicioDetalle = nullptr;
  TEntrada* NumeroDetalle = nullptr;
  TEntrada* Pago = nullptr;
  TEntrada* Texto = nullptr;
  TEntradaConsulta* Proveedor = nullptr;
  TEntradaConsulta* Banco = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* Total = nullptr;
  TEntrada* NumDocumentoOficial = nullptr;
  TEntrada* NumeroControl = nullptr;
  TEntrada* SerieContabilizar = nullptr;
  TEntrada* Entrada1 = nullptr;
  // Rows 1 to 10 at index 0 to 9; each row's handlers are given its number.
  std::array<TEntrada*, FilasPago> Documentos{};
  std::array<TEntrada*, FilasPago> Vencimientos{};
  std::array<TEntrada*, FilasPago> Fechas{};
  std::array<TEntrada*, FilasPago> Importes{};
  std::array<TEntrada*, FilasPago> Ncs{};
  TInforme* Informe1 = nullptr;

  bool PrimerPaso = false;
  int FicheroSubcuentas = 5;
  QString SerieEfectos;
  QString CuentaEfectos;

  bool ComprobarEjercicio();
  void EmisionSalidaconCambio();
  void EjercicioVencimientoSalidaconCambio();
  void ProveedorAntesdeLeer();
  void BancoAntesdeLeer();
  // The row handlers: n is the row (1 to 10) of the control left.
  void SalidaDocumentos(int n);
  void ExitDocumentos(int n);
  void SalidaVencimientos(int n);
  void SalidaFechaVencimiento(int n);
  void FechaVencimientoExit(int n);
  void SalidaImporteVencimientos(int n);
  void CalcularTotalPago();
  qint64 SiguienteNumeroOficial();
  int SiguienteDigitoControl(qint64 Numero);
  void Barra1Funcion(int Funcion);
  void Barra1OtrosProcesos();
  void ListarRemesa();
  void ContabilizarRemesa();
  // Functions 6 and 7: the documents of every payment, or of the one shown.
  void EmitirDocumentosRemesa();
  void EmitirDocumentoPago();

  // The payment and the remittance as the screen holds them.
  TPagoRemesa PagoPantalla() const;
  TRemesaPagares RemesaPantalla() const;

 protected:
  void PrimeraVez() override;

 private:
  QString SerieDeFila(int n) const;
  // Row n from its due-date number on set to 0, the focus on that number.
  void LimpiarFila(int n, bool DesdeDocumento);
  // An accepted due date: the row takes its date and amount, the payment's
  // empty values the due date's, and the note its number.
  void IncluirVencimiento(int n, const TVencimientoRemesa& Vencimiento, bool Comparar);
  // The row's due date looked up and checked as entering it by its
  // document (steps of the document's change) or by its number.
  void ComprobarVencimiento(int n, bool PorDocumento);
  void NumerarDocumento();
  void EmitirDocumentos(int NumeroPago);
  void GuardarLinea();
};
