// Screen 6, the lines of an entry and its invoice page: the subaccount of a
// line expanded, checked and its balance shown, predefined concepts, the
// amount that ends a line and the credit proposed as the difference, the
// running totals, and the arithmetic of the VAT, surcharge, withholding and
// total of the invoice block. Everything here changes only the values on
// screen; the record bar writes them when the entry is saved.

#include <QPointer>
#include <QToolButton>
#include <cmath>

#include "accounting/ComprobacionesAsiento.h"
#include "accounting/CondicionesContables.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/CamposAsientos.h"
#include "ledger/entries/P06.h"
#include "ledger/entries/P06B.h"
#include "platform/db/ClientDataSet.h"

namespace {

// These numbers select a detail buffer of Barra1 and are declared again in P06Grabacion.cpp. A
// renumbering has to be made in both places, or the totals and the copied concepts would go to
// other rows than those that are saved.
constexpr int kLineas = 1;
constexpr int kAnalitica = 2;

// A percentage of an amount, rounded as an amount.
double Porcentaje(double Importe, double Tanto) { return RedondearImporte(Importe * Tanto / 100.0); }

// A column of the record just located; empty when the file has no such
// column.
QString TextoLocalizado(int Fichero, const char* Columna) {
  // A failed read counts as an empty column. A caller therefore cannot tell a missing CHETER or
  // NIF from a blank one, and a missing CHETER means that no third party is required.
  try {
    return LeerTextoCampo(Fichero, Columna).trimmed();
  } catch (const std::exception&) {
    return QString();
  }
}

}  // namespace

// ---- Wiring ----

void TF06::ConectarLineas() {
  // The lambda copies the pointer c, so each of the five fields expands its own text.
  for (TEntradaConsulta* c : {Subcuenta, ClienteProveedor, SubcuentaAnalitica, SubcuentaJustificacion, SubcuentaObras})
    c->OnAntesdeLeer = [this, c](QObject*) { SubcuentaAntesdeLeer(c); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) { SubcuentaSalidaconCambio(); };
  Debe->OnExit = [this](QObject*) { DebeExit(); };
  Haber->OnExit = [this](QObject*) { HaberExit(); };
  // A changed amount is in the lines by now: the totals follow it.
  for (TEntrada* e : {Debe, Haber})
    e->OnSalidaconCambio = [this](QObject*) {
      // This flag does more than mark a change: saving works out the counterparts again only when
      // it is set, and EntradaModificada also reads it to decide whether the matching with the
      // bank statement is undone.
      AsientoModificado = true;
      ActualizarTotales();
    };
  // From the header concept to the lines, unless another page was chosen.
  Descripcion->OnExit = [this](QObject*) {
    if (Subcuenta->isVisible()) Subcuenta->Foco();
  };
  Descripcion->OnSalidaconCambio = [this](QObject*) { DescripcionSalidaconCambio(); };
  DescripcionDetalle->OnSalidaconCambio = [this](QObject*) { DescripcionDetalleSalidaconCambio(); };
  Justificante->OnSalidaconCambio = [this](QObject*) { DescripcionDetalleSalidaconCambio(); };
  // A line is added when the bar starts the next one, and deleted.
  Barra2->OnNuevo = [this](QObject*) { ActualizarTotales(); };
  Barra2->OnBorrar = [this](QObject*) {
    AsientoModificado = true;
    ActualizarTotales();
  };
  // The bar's flag says "do not save", so the answer of LineaAdmitida is inverted.
  Barra2->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { NoGrabar = !LineaAdmitida(); };

  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(true); };
  ClienteProveedor->OnSalidaconCambio = [this](QObject*) { ClienteProveedorSalidaconCambio(); };
  // Handlers take the slot as 1 to 4 while the arrays run from 0 to 3. Both n and i are copied or
  // used at once, so nothing refers to the loop after it ends.
  for (int n = 1; n <= 4; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    BasesIVA[i]->OnSalidaconCambio = [this, n](QObject*) { SalidaBasesIVA(n); };
    PorcentajesIVA[i]->OnSalidaconCambio = [this, n](QObject*) { SalidaTiposIVA(n); };
    // A VAT or surcharge amount corrected by hand only renews the totals. Running the percentage
    // here would overwrite what was just typed.
    CuotasIVA[i]->OnSalidaconCambio = [this](QObject*) { SalidaCuotaIVA(); };
    CuotasRecargo[i]->OnSalidaconCambio = [this](QObject*) { SalidaCuotaIVA(); };
    PorcentajesRecargo[i]->OnSalidaconCambio = [this](QObject*) { SalidaTipoRecargo(); };
  }
  for (TEntrada* e : {BaseRetencion, PorcentajeRetencion})
    e->OnSalidaconCambio = [this](QObject*) { RetencionSalidaconCambio(); };
  CuotaRetencion->OnSalidaconCambio = [this](QObject*) { CuotaRetencionSalidaconCambio(); };
  TipoRetencionNuevo->OnSalidaconCambio = [this](QObject*) { TipoRetencionNuevoSalidaconCambio(); };
  connect(BotonOtrosDatos, &QToolButton::clicked, this, [this] { MostrarOtrosDatos(); });
}

// ---- Totals ----

void TF06::ActualizarTotales() {
  TotalDebe->setV(Barra1->Calculo(kLineas, Debe));
  TotalHaber->setV(Barra1->Calculo(kLineas, Haber));
  // The sign is kept for the analytic total, which is compared as debit less credit. Justification
  // and works rows add up a single unsigned column, IMP, so their target is the absolute value.
  const double gastos = TotalGastosIngresos(ApuntesAsiento());
  if (ParametrosActual().Analitica) TotalAsientoAnalitica->setV(gastos);
  TotalAsientoJustificacion->setV(std::fabs(gastos));
  if (DatosPrincipal().EnlaceObras || DatosPrincipal().EnlaceBrenqa) TotalAsientoObras->setV(std::fabs(gastos));
  // Taken from the two totals set above, so it has to come after them. With 121.00 in debit and
  // 100.00 in credit it gives 21.00, the amount DebeExit can propose as credit.
  Descuadre->setV(RedondearImporte(TotalDebe->V() - TotalHaber->V()));
}

// ---- The subaccount of a line ----

void TF06::SubcuentaAntesdeLeer(TEntradaConsulta* Campo) { ExpandirSubcuentaEscrita(Campo); }

// Last check before the line bar stores a line. It works out again whether a third party is
// required, because SubcuentaSalidaconCambio runs only when the subaccount changes, and it refuses
// by returning false without showing a message.
bool TF06::LineaAdmitida() {
  const QString cuenta = Subcuenta->Text().trimmed();
  if (cuenta.isEmpty()) return true;  // the bar refuses a line without one
  // This also positions the record that TextoLocalizado reads next, so the two calls must stay in
  // this order.
  if (!LocalizarRegistro(FicheroSubcuentas, cuenta)) return false;
  const bool tercero = TextoLocalizado(FicheroSubcuentas, "CHETER") == QLatin1String("*");
  Tercero->setObligatorio(tercero);
  return !tercero || !Tercero->Text().trimmed().isEmpty();
}

void TF06::SubcuentaSalidaconCambio() {
  QPointer<TF06> yo(this);
  AsientoModificado = true;
  const QString cuenta = Subcuenta->Text().trimmed();
  if (cuenta.isEmpty()) return;
  if (!LocalizarRegistro(FicheroSubcuentas, cuenta)) {
    MensajeAviso(QStringLiteral("Subcuenta no codificada"));
    // The screen may be closed while the message is up, and its fields can be touched only if it
    // still exists.
    if (!yo) return;
    Subcuenta->setText(QString());
    Subcuenta->Foco();
    return;
  }
  const bool tercero = TextoLocalizado(FicheroSubcuentas, "CHETER") == QLatin1String("*");
  // Each change of subaccount puts the header concept in the line again, replacing one typed there
  // before.
  DescripcionDetalle->setText(Descripcion->Text());
  // SaldoCuenta chooses the balance: 0 shows none, 1 counts up to the entry's date, and other
  // values count the whole period.
  if (ParametrosActual().SaldoCuenta != 0) CalcularSaldoSubcuenta();
  Tercero->setObligatorio(tercero);
  // The concept is stored with the line as if its field had been left.
  if (DescripcionDetalle->OnSalidaDetalle) DescripcionDetalle->OnSalidaDetalle(DescripcionDetalle, false);
}

// Debit less credit of the stored lines, so amounts typed but not yet saved are not counted.
// Debits of 500.00 and credits of 620.00 show -120.00.
void TF06::CalcularSaldoSubcuenta() {
  TCadenaFiltro condiciones{Igual(QStringLiteral("EJE"), Ejercicio->Text().trimmed())};
  if (ParametrosActual().SaldoCuenta == 1) condiciones << MenorIgual(QStringLiteral("FEC"), Fecha->Vf());
  condiciones << Igual(QStringLiteral("CTA"), Subcuenta->Text().trimmed());
  // A 'D' entry sees the 'D' lines; an ordinary one leaves them out.
  if (Doble->Text().trimmed() != QLatin1String("*")) condiciones.Anadir(TCadenaFiltro(CondicionSinDoble));
  double saldo = 0.0;
  for (const TFilaDatos& f :
       LeerFilasFicheroCampos(7, QStringLiteral("CTA,FEC"), QStringLiteral("DEB,HAB"), 0, condiciones))
    saldo = RedondearImporte(saldo + f.value(QStringLiteral("DEB")).toDouble() -
                             f.value(QStringLiteral("HAB")).toDouble());
  Saldo->setV(saldo);
}

// ---- Debit and credit ----

void TF06::DebeExit() {
  // Decides which field ends the line. A debit alone ends it at Debe; in the other cases the user
  // goes on to Haber, which ends it there.
  if (Debe->V() != 0.0 && Haber->V() == 0.0) {
    Debe->setUltimoDetalle(true);
    Haber->setUltimoDetalle(false);
    return;
  }
  Debe->setUltimoDetalle(false);
  Haber->setUltimoDetalle(true);
  // The difference is proposed only when both amounts are still zero, so a typed credit is never
  // replaced. If Descuadre is 121.00, Haber receives 121.00 and balances the entry.
  if (Haber->V() == 0.0 && Descuadre->V() != 0.0) {
    Haber->setV(Descuadre->V());
    AsientoModificado = true;
  }
}

void TF06::HaberExit() {
  // A line needs an amount on one side to end. With both at zero the focus goes back to the
  // subaccount and the line stays open.
  if (Debe->V() != 0.0 || Haber->V() != 0.0) {
    Haber->setUltimoDetalle(true);
    return;
  }
  Haber->setUltimoDetalle(false);
  Subcuenta->Foco();
}

// ---- Concepts ----

bool TF06::ExpandirConceptoPredefinido(TEntrada* Campo) {
  // A text starting with "*" is a code of up to five characters, so "*ab1" looks up "AB1". True
  // means the field can be used, expanded or left as typed; false means it was emptied after the
  // message, and callers must stop.
  const QString texto = Campo->Text();
  if (!texto.startsWith(QLatin1Char('*'))) return true;
  const QString codigo = texto.mid(1, 5).toUpper().trimmed();
  if (!codigo.isEmpty() && LocalizarRegistro(19, codigo)) {
    const QString nombre = TextoLocalizado(19, "NOM");
    Campo->setText(nombre);
    // An asterisk inside the predefined text marks where typing goes on. In "Factura * enero" it
    // is at index 8, and the cursor is placed there.
    const int asterisco = nombre.indexOf(QLatin1Char('*'));
    if (asterisco >= 0) {
      Campo->Foco();
      Campo->setPosicionar(asterisco);
    }
    return true;
  }
  QPointer<TEntrada> campo(Campo);
  MensajeAviso(QStringLiteral("Concepto predefinido inexistente"));
  if (!campo) return false;
  Campo->setText(QString());
  Campo->Foco();
  return false;
}

void TF06::DescripcionSalidaconCambio() {
  QPointer<TF06> yo(this);
  // The expansion comes first so that lines receive the full concept and not its code. Its message
  // may close the screen, hence the second test.
  if (!ExpandirConceptoPredefinido(Descripcion) || !yo) return;
  TClientDataSet* lineas = Barra1->FicheroDetalle(kLineas);
  if (!lineas || !lineas->Active() || lineas->IsEmpty()) return;
  if (!Confirmar(QStringLiteral("Confirme si desea trasladar el nuevo concepto a todos los apuntes"), QString(),
                 false) ||
      !yo)
    return;
  const QString concepto = Descripcion->Text();
  const auto poner = [&](TClientDataSet* f) {
    if (TField* c = f->FindField(QStringLiteral("DES"))) c->setValue(concepto);
  };
  // The walk edits and posts row by row and then returns to the row that was current, so the
  // user's place in the grid is kept.
  RecorrerDetalle(kLineas, true, poner);
  RecorrerDetalle(kAnalitica, true, poner);
  // The line in the fields keeps the new concept too.
  DescripcionDetalle->setText(concepto);
  for (TBarra* b : {Barra2, Barra3})
    if (b->Grid()) b->Grid()->Refrescar();
  // The rows were changed in the buffers and not through the fields, so the bar is told here.
  // AsientoModificado stays as it was, since a concept does not affect the counterparts.
  Barra1->setHayModificacion(true);
}

void TF06::DescripcionDetalleSalidaconCambio() {
  QPointer<TF06> yo(this);
  // The order of the tests matters: the expansion can show a message and close the screen, so yo
  // is checked before the field is used again.
  if (ExpandirConceptoPredefinido(DescripcionDetalle) && yo && DescripcionDetalle->OnSalidaDetalle)
    DescripcionDetalle->OnSalidaDetalle(DescripcionDetalle, false);
}

// ---- The invoice page ----

void TF06::TipoSalidaconCambio(bool Usuario) {
  const int tipo = Tipo->Ve();
  // The whole invoice block is hidden first and each type then shows its own part: 1 and 2 nearly
  // all of it, 10 only Clave347 and the total, 11 the withholding fields. Other types show none,
  // so a new field must be added to this list to disappear with them.
  QList<QWidget*> factura{BotonOtrosDatos, NumeroFactura, TipoFactura, Clave340, FechaFactura,
                          TipoRetencion,   TipoRetencionNuevo, BaseRetencion, PorcentajeRetencion,
                          CuotaRetencion,  Clave347,      Total};
  for (std::size_t i = 0; i < 4; ++i)
    factura << BasesIVA[i] << PorcentajesIVA[i] << CuotasIVA[i] << PorcentajesRecargo[i] << CuotasRecargo[i];
  for (QWidget* w : factura) w->hide();
  // The classification and the marks offered ("Otros datos" shows these).
  TipoFactura->setTabladeOpciones(tipo == 1 ? 12 : 13);
  CobroMetalico->setVisible(tipo == 1);
  TransmisionInmuebles->setVisible(tipo == 1);
  Intracomunitaria->setVisible(true);
  Prorrata->setVisible(tipo != 1 && HayProrrata);
  if (tipo == 1 || tipo == 2) {
    // The two exceptions belong to other types: TipoRetencionNuevo to 11 and Clave347 to 10.
    for (QWidget* w : factura)
      if (w != TipoRetencionNuevo && w != Clave347) w->show();
    Clave340->EntradaSegundaValor = tipo == 1 ? QStringLiteral("44") : QStringLiteral("45");
    // At its place at the end of the withholding row, without title.
    Total->move(700, 230);
    Total->setTitulo(QString());
    Total->setTituloEsp(0);
    // Total changes place with the type, so its Tab position is set again each time. The focus
    // proxies are used because they are the widgets that really take the focus.
    QWidget::setTabOrder(CuotaRetencion->focusProxy(), Total->focusProxy());
    // Only a type chosen by the user sets the mark. Called with Usuario false, the method leaves
    // the value already in the field.
    if (Usuario && tipo == 2 && HayProrrata) Prorrata->setText(QStringLiteral("*"));
  } else if (tipo == 10) {
    Clave347->show();
    Total->move(300, 8);
    Total->setTituloEsp(90);
    Total->setTitulo(QStringLiteral("  Total Factura"));
    // Beside the type at the top of the page, so Tab takes it next.
    QWidget::setTabOrder(Tipo->focusProxy(), Total->focusProxy());
    Total->show();
  } else if (tipo == 11) {
    for (QWidget* w : {static_cast<QWidget*>(TipoRetencionNuevo), static_cast<QWidget*>(BaseRetencion),
                       static_cast<QWidget*>(PorcentajeRetencion), static_cast<QWidget*>(CuotaRetencion)})
      w->show();
  }
}

void TF06::ClienteProveedorSalidaconCambio() {
  const QString cuenta = ClienteProveedor->Text().trimmed();
  // An empty or unknown subaccount leaves the name and tax number as they are, so data typed by
  // hand is kept.
  if (cuenta.isEmpty() || !LocalizarRegistro(FicheroSubcuentas, cuenta)) return;
  const QString nombre = TextoLocalizado(FicheroSubcuentas, "NOM");
  const QString nif = TextoLocalizado(FicheroSubcuentas, "NIF");
  NombreClienteProveedor->setText(nombre);
  CifClienteProveedor->setText(nif);
}

void TF06::TotalesFactura(bool Retencion) {
  double bases = 0.0, cuotas = 0.0;
  for (std::size_t i = 0; i < 4; ++i) bases = RedondearImporte(bases + BasesIVA[i]->V());
  for (std::size_t i = 0; i < 4; ++i) cuotas = RedondearImporte(cuotas + CuotasIVA[i]->V());
  for (std::size_t i = 0; i < 4; ++i) cuotas = RedondearImporte(cuotas + CuotasRecargo[i]->V());
  TotalBasesIVA->setV(bases);
  TotalCuotas->setV(cuotas);
  // Only a changed base passes true, and it replaces the withholding base with the sum of bases.
  // The other callers pass false, which respects a withholding base or amount typed by hand.
  if (Retencion && TipoRetencion->Ve() != 0) {
    BaseRetencion->setV(bases);
    CuotaRetencion->setV(Porcentaje(BaseRetencion->V(), PorcentajeRetencion->V()));
  }
  Total->setV(RedondearImporte(bases + cuotas - CuotaRetencion->V()));
}

void TF06::SalidaBasesIVA(int Slot) {
  const std::size_t i = static_cast<std::size_t>(Slot - 1);
  CuotasIVA[i]->setV(Porcentaje(BasesIVA[i]->V(), PorcentajesIVA[i]->V()));
  // With no surcharge rate the amount is left alone here, so one typed by hand survives a change
  // of base. SalidaTiposIVA has no such test and sets it to zero.
  if (PorcentajesRecargo[i]->V() != 0.0)
    CuotasRecargo[i]->setV(Porcentaje(BasesIVA[i]->V(), PorcentajesRecargo[i]->V()));
  TotalesFactura(true);
}

void TF06::SalidaTiposIVA(int Slot) {
  const std::size_t i = static_cast<std::size_t>(Slot - 1);
  CuotasIVA[i]->setV(Porcentaje(BasesIVA[i]->V(), PorcentajesIVA[i]->V()));
  CuotasRecargo[i]->setV(Porcentaje(BasesIVA[i]->V(), PorcentajesRecargo[i]->V()));
  TotalesFactura(false);
}

void TF06::SalidaCuotaIVA() { TotalesFactura(false); }

void TF06::SalidaTipoRecargo() {
  // The handler is not told which slot changed, so all four are worked out again; a rate of zero
  // gives an amount of zero.
  for (std::size_t i = 0; i < 4; ++i)
    CuotasRecargo[i]->setV(Porcentaje(BasesIVA[i]->V(), PorcentajesRecargo[i]->V()));
  TotalesFactura(false);
}

bool TF06::ComprobarRetencion() {
  // Type 11 picks its withholding in TipoRetencionNuevo and the rest in TipoRetencion, so the
  // check and the focus follow the field in use.
  const bool tabla = Tipo->Ve() == 11;
  if ((tabla ? TipoRetencionNuevo->Ve() : TipoRetencion->Ve()) != 0) return true;
  QPointer<TF06> yo(this);
  MensajeAviso(QStringLiteral("Debe indicar el tipo de retención"));
  if (!yo) return false;
  BaseRetencion->setV(0);
  PorcentajeRetencion->setV(0);
  CuotaRetencion->setV(0);
  if (tabla)
    TipoRetencionNuevo->Foco();
  else
    TipoRetencion->Foco();
  return false;
}

void TF06::RetencionSalidaconCambio() {
  QPointer<TF06> yo(this);
  // The result can be ignored: after a refusal base and rate are zero, so the lines below give a
  // zero withholding and a total without it.
  ComprobarRetencion();
  if (!yo) return;
  CuotaRetencion->setV(Porcentaje(BaseRetencion->V(), PorcentajeRetencion->V()));
  TotalesFactura(false);
}

void TF06::CuotaRetencionSalidaconCambio() {
  QPointer<TF06> yo(this);
  ComprobarRetencion();
  if (!yo) return;
  // The typed withholding amount stands and is not derived from base and rate; only the total
  // follows it.
  TotalesFactura(false);
}

void TF06::TipoRetencionNuevoSalidaconCambio() {
  const int tabla = TipoRetencionNuevo->Ve();
  // The rate is looked up for the invoice date. TipoRetencion is filled as well because
  // TotalesFactura tests that field, not this one.
  PorcentajeRetencion->setV(BuscarPorcentajeRetencion(tabla, FechaFactura->Vf()));
  TipoRetencion->setVe(BuscarTipoRetencion(tabla));
}

void TF06::MostrarOtrosDatos() {
  TF06B ventana(this);
  ventana.Ejecutar();
}
