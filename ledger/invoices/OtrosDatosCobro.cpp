/*
 * Edits the cash mark, the means and the description of one collection or payment, held in
 * PagoMetalico, MedioPago and NombrePago. Those members must be filled before Ejecutar(), which
 * copies them to the fields and runs the window. done() copies the fields back through
 * FormClose(), and a real difference marks the owner's record bar as modified. Escape keeps the
 * edits too, since it closes by the same road.
 */
#include "ledger/invoices/OtrosDatosCobro.h"

#include "accounting/LineasFactura.h"
#include "controls/Entrada.h"
#include "controls/Teclas.h"
#include "recordbar/ManejadoresPantalla.h"

TOtrosDatosCobro::TOtrosDatosCobro(TFormulario* Duena, bool Recibida)
    : TFormulario(Duena), FDuena(Duena), FRecibida(Recibida) {
  setObjectName(Recibida ? QStringLiteral("F08OtrosDatosCobro") : QStringLiteral("F07OtrosDatosCobro"));
  setWindowTitle(Recibida ? QStringLiteral("Otros datos del pago") : QStringLiteral("Otros datos del cobro"));
  setModal(true);
  int top = 12;
  if (!Recibida) {
    Metalico = new TEntrada(this, this,
                            {.Name = QStringLiteral("Metalico"), .Left = 12, .Top = top, .TipoEntrada = TeCheck,
                             .Titulo = QStringLiteral("Cobro en metálico"), .TituloEsp = 280});
    top += 28;
  }
  Medio = new TEntrada(this, this,
                       {.Name = QStringLiteral("Medio"), .Left = 12, .Top = top, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .TabladeOpciones = 62,
                        .Titulo = Recibida ? QStringLiteral("Medio de pago") : QStringLiteral("Medio de cobro"),
                        .TituloEsp = 280, .ComboWidth = 180});
  top += 28;
  Descripcion = new TEntrada(this, this,
                             {.Name = QStringLiteral("Descripcion"), .Left = 12, .Top = top, .LongitudEdit = 34,
                              .Titulo = QStringLiteral("Descripción (Cuenta bancaria/Número cheque)"),
                              .TituloEsp = 280, .EdicionWidth = 260});
  // A collection has three rows, at 12, 40 and 68, giving a height of 108; a payment has no cash
  // mark, so its rows are at 12 and 40 and the height is 80.
  resize(580, top + 40);
  Medio->OnSalidaconCambio = [this](QObject*) { MedioSalidaconCambio(); };
  setKeyPreview(true);
  OnKeyDown = [this](QObject*, quint16& Tecla, TShiftState) {
    if (Tecla != VK::Escape) return;
    Tecla = 0;
    // The field being edited is left first, so that its exit runs.
    SelectNext(true);
    Close();
  };
  OnShow = MostrarVentana;
  Loaded();
}

void TOtrosDatosCobro::FormActivate() {
  if (Metalico) Metalico->setText(PagoMetalico.trimmed() == QLatin1String("*") ? QStringLiteral("*") : QString());
  Medio->setVe(MedioPago);
  Descripcion->setText(NombrePago);
}

void TOtrosDatosCobro::Ejecutar() {
  FormActivate();
  Medio->Foco();
  exec();
}

// Means 1 with a payment account replaces whatever description is there with the account's IBAN.
// If the lookup returns false, the text stays.
void TOtrosDatosCobro::MedioSalidaconCambio() {
  if (Medio->Ve() != 1 || CuentaPago.trimmed().isEmpty()) return;
  QString iban;
  if (IBANSubcuenta(CuentaPago, iban)) Descripcion->setText(iban);
}

void TOtrosDatosCobro::FormClose() {
  const QString metalico = Metalico ? Metalico->Text().trimmed() : PagoMetalico;
  const int medio = Medio->Ve();
  const QString nombre = Descripcion->Text().trimmed();
  // Compared before the members are overwritten below, and against trimmed old values, so stray
  // blanks alone are no change. Without the cash field, PagoMetalico is written back as it was.
  FCambiado = (Metalico && metalico != PagoMetalico.trimmed()) || medio != MedioPago || nombre != NombrePago.trimmed();
  PagoMetalico = metalico;
  MedioPago = medio;
  NombrePago = nombre;
  if (FCambiado && FDuena)
    if (auto* barra = BarraDeFormulario(FDuena, 1)) barra->setHayModificacion(true);
}

void TOtrosDatosCobro::done(int Resultado) {
  // The values go back however the window closes, once.
  if (!FCerrado) {
    // Set before FormClose() so that a nested done() cannot copy the values twice.
    FCerrado = true;
    FormClose();
  }
  TFormulario::done(Resultado);
}
