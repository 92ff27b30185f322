/*
 * Extends the shared line annex with the cooperative's fields and works out the deduction from the
 * returns and a percentage. The kind of cooperative sets the percentage, and a change in either
 * the kind or the returns recalculates the deduction. Changing the period runs a separate path: it
 * carries cooperatives over from the previous period, writes a change log entry for each line
 * added, refreshes the grid and tells the user.
 */
#include "corptax/P242.h"

#include "accounting/Periodos.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "corptax/data/CooperativasAnexo200.h"
#include "data/Importes.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

TF242::TF242(QWidget* Propietario)
    : TFAnexoLineas(
          Propietario,
          {.Nombre = QStringLiteral("F242"),
           .Titulo = QStringLiteral("Deducción por doble imposición societaria de Cooperativas"),
           .Fichero = 124,
           .ColumnaLinea = QStringLiteral("COD"),
           .TipoAltura = 7,
           .Ancho = 760,
           .Columnas = {{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                        {QStringLiteral("NOM"), QStringLiteral("Sociedad Cooperativa"), 195, Qt::AlignLeft},
                        {QStringLiteral("TIPSOC"), QStringLiteral("Tipo de sociedad cooperativa"), 165, Qt::AlignLeft},
                        {QStringLiteral("DIV"), QStringLiteral("Retornos"), 100, Qt::AlignRight},
                        {QStringLiteral("POR"), QStringLiteral("Porcentaje"), 70, Qt::AlignRight},
                        {QStringLiteral("DED"), QStringLiteral("Deducción"), 100, Qt::AlignRight}},
           .AvisaAlCerrar = true}) {
  const int y = kArribaCampos;
  // Inside the class the name NIF is the field, so the data type of the same name needs the
  // leading :: to be reached.
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"), .Left = 8, .Top = y, .Barra = 1, .Field = QStringLiteral("NIF"),
                      .Tipo = ::NIF, .LongitudEdit = 10, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."),
                      .TituloEsp = 200, .EdicionWidth = 110});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 8, .Top = y + 26, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Titulo = QStringLiteral("Nombre"),
                         .TituloEsp = 200, .EdicionWidth = 300});
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 8, .Top = y + 52, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Field = QStringLiteral("TIPSOC"), .Tipo = Entero, .Obligatorio = true, .TabladeOpciones = 58,
                       .Titulo = QStringLiteral("Tipo de sociedad cooperativa"), .TituloEsp = 200, .ComboWidth = 300});
  Retornos = new TEntrada(this, this,
                          {.Name = QStringLiteral("Retornos"), .Left = 8, .Top = y + 78, .Barra = 1,
                           .Field = QStringLiteral("DIV"), .Tipo = Importe, .LongitudEdit = 15, .Obligatorio = true,
                           .Titulo = QStringLiteral("Retornos"), .TituloEsp = 200, .EdicionWidth = 130});
  // This field and Deduccion are disabled, so the user can't type in them; their values are set by
  // the two handlers below.
  Porcentaje = new TEntrada(this, this,
                            {.Name = QStringLiteral("Porcentaje"), .Left = 8, .Top = y + 104, .Barra = 1,
                             .Field = QStringLiteral("POR"), .Tipo = Numero, .LongitudEdit = 2,
                             .Titulo = QStringLiteral("Porcentaje"), .TituloEsp = 200, .EdicionWidth = 40,
                             .Enabled = false});
  Deduccion = new TEntrada(this, this,
                           {.Name = QStringLiteral("Deduccion"), .Left = 8, .Top = y + 130, .Barra = 1,
                            .Field = QStringLiteral("DED"), .Tipo = Importe, .LongitudEdit = 15,
                            .Titulo = QStringLiteral("Deducción"), .TituloEsp = 200, .EdicionWidth = 130,
                            .Enabled = false});
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  Tipo->OnChange = [this](QObject*) { TipoSalidaconCambio(); };
  Retornos->OnSalidaconCambio = [this](QObject*) { RetornosSalidaconCambio(); };
  // Only the user's change of period carries the cooperatives over; the
  // activation reads the period without it.
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Completar(NIF);
}

void TF242::TipoSalidaconCambio() {
  const double por = PorcentajeCooperativa(Tipo->Valor().toInt());
  if (por != 0) Porcentaje->setValor(por);
  if (Retornos->Valor().toDouble() != 0)
    Deduccion->setValor(RedondearImporte(Retornos->Valor().toDouble() * Porcentaje->Valor().toDouble() / 100));
}

// Waits for a percentage; until a kind has supplied one, the deduction stays as it is. Returns set
// back to 0 do pass, and bring the deduction to 0.
void TF242::RetornosSalidaconCambio() {
  if (Porcentaje->Valor().toDouble() != 0)
    Deduccion->setValor(RedondearImporte(Retornos->Valor().toDouble() * Porcentaje->Valor().toDouble() / 100));
}

void TF242::PeriodoSalidaconCambio() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  // A period that can't be read ends here, before PeriodoActual is used to find the previous one.
  if (!LeerPeriodo(periodo)) return;
  QStringList lineas;
  try {
    // The previous period is the source and the chosen one the target. If the transfer throws, the
    // user sees the message and nothing is logged or refreshed.
    lineas = TraspasarCooperativas200(PeriodoActual().PeriodoAnterior.trimmed(), periodo);
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e), QString());
    return;
  }
  // Committed: the change log follows, then the grid.
  for (const QString& l : lineas) {
    try {
      Barra1->RegistrarCambio(1, 124, periodo, l, QString(), QString(), QString(), QString());
    } catch (const std::exception& e) {
      MensajeAviso(MensajeExcepcion(e), QString());
      // A failed log entry stops the remaining ones but not the method: the lines are already
      // stored, so the grid must still be refreshed to show them.
      break;
    }
  }
  Barra1->ActualizarGrid();
  // When nothing was carried over, the change of period passes without a message.
  if (!lineas.isEmpty())
    MensajeAviso(QStringLiteral("Se han traspasado las sociedades cooperativas que tuvieron retornos"),
                 QStringLiteral("el ejercicio anterior"));
}
