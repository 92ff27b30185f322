#pragma once
// Screen 146, "Generación de remesas de pagos": pending payment due dates
// gathered under a numbered remittance paid from one bank subaccount. The
// header fields sit on no data file; the grid shows the workstation's
// working file 89. Function 5 loads the pending payments, a pick in the
// grid or function 16 changes which lines go in, function 1 saves (and
// posts when a series is given), 6 and 7 save and list, 8 saves and writes
// the bank file, 2 deletes, 10 and 11 browse the saved remittances. The
// work itself is accounting/RemesasPagos.h.

#include <QString>

#include "accounting/RemesasPagos.h"
#include "ledger/entries/CabeceraPantalla.h"

class TIban;

class TF146 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF146(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TTabla* ListaRecibos = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* Remesa = nullptr;
  TEntrada* Total = nullptr;
  TEntrada* Fecha = nullptr;
  TEntrada* TotalRecibos = nullptr;
  TEntradaConsulta* Periodo = nullptr;
  TEntrada* DocumentoInicial = nullptr;
  TEntrada* DocumentoFinal = nullptr;
  TEntrada* FechaInicial = nullptr;
  TEntrada* FechaFinal = nullptr;
  TEntradaConsulta* SerieDocumentos = nullptr;
  TEntrada* Documento = nullptr;
  TEntradaConsulta* Tipo = nullptr;
  TEntradaConsulta* CuentadeBanco = nullptr;
  TEntrada* EjercicioConta = nullptr;
  TEntrada* DocumentoConta = nullptr;
  TEntradaConsulta* SerieConta = nullptr;
  TEntrada* Norma = nullptr;
  TEntrada* FechaCargo = nullptr;
  TIban* Iban1 = nullptr;
  TInforme* Informe1 = nullptr;

  // The number on screen has no header in file 73.
  bool NuevaRemesa = true;
  // At least one line is included.
  bool hayRecibos = false;
  // The last bank file written.
  QString NombreFichero;

  void Barra1Funcion(int Funcion);
  // The number's exit: a saved remittance is loaded.
  void RemesaSalida();
  void CargarRemesa(qint64 Numero);
  void CargarRecibosPendientes();
  void CuentadeBancoSalidaconCambio();
  void NormaSalida();
  // A standard chosen in the list: the charge date shown or hidden at once.
  void NormaElegida();
  // Turns over the inclusion of a line and recomputes the totals.
  void CambiarInclusion(int Lin);
  void InvertirSeleccion();
  // The checks before a save; the first failure is shown.
  bool GrabarOk();
  // The save of functions 1, 6, 7 and 8; false when nothing was saved or
  // the listing or the bank file that follows it was not made.
  bool Grabar(int Funcion);
  void BorrarRemesaPantalla();
  // False when the remittance is not saved or its listing was not made.
  bool Listar(int Funcion, qint64 Numero);
  void Navegar(int Funcion);
  void InicializarRemesa();

 protected:
  void PrimeraVez() override;

 private:
  TRemesaPagos RemesaPantalla() const;
  void Recalcular();
  // The charge date and the grid's IBAN column for the standard on screen.
  void MostrarNorma();
  void ColumnasLista(bool ConIban);
  void MostrarRechazo(const TRechazoRemesa& Rechazo);
};
