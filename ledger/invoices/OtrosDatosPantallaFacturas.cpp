// The other data of an invoice from the invoice screens: the dialog opened
// from either "Otros datos" button and what its closing changes on the
// screen.

#include <QPointer>

#include "accounting/CalculoFacturas.h"
#include "controls/Entrada.h"
#include "ledger/invoices/OtrosDatosFactura.h"
#include "ledger/invoices/PantallaFacturas.h"

bool TPantallaFacturas::HayOtrosDatos() const {
  TOtrosDatosFactura o;
  o.NoIncluir340 = NoIncluir340->Text();
  o.CriterioCaja = CriterioCaja->Text();
  o.Intracomunitarias340 = Intracomunitarias340->Text();
  o.OtrasFacturas340 = OtrasFacturas340->Text();
  o.Plazo340 = Plazo340->Ve();
  o.Descripcion340 = Descripcion340->Text();
  o.Primera340 = Primera340->Text();
  o.Ultima340 = Ultima340->Text();
  o.Clave340 = Clave340->Ve();
  o.Factura340 = Factura340->Ve();
  o.NoIncluir347 = NoIncluir347->Text();
  o.IVADeducible = IVADeducible->V();
  if (lado.Recibida) {
    o.BienInversion340 = BienInversion340->Text();
    o.Prorrata340 = Prorrata340->V();
    o.Fecha340 = Fecha340->Vf();
    o.Identificacion340 = Identificacion340->Text();
    o.Bien340 = Bien340->Text();
  } else {
    o.Inmuebles347 = Inmuebles347->Text();
  }
  return ::TieneOtrosDatos(o, TipodeFactura);
}

void TPantallaFacturas::BotonOtrosDatosClick() {
  // 1: a new dialog each time, owned by the screen.
  TDialogoOtrosDatos* d = lado.Recibida ? static_cast<TDialogoOtrosDatos*>(new TF08OtrosDatos(this))
                                        : static_cast<TDialogoOtrosDatos*>(new TF07OtrosDatos(this));
  QPointer<TPantallaFacturas> yo(this);
  QPointer<TDialogoOtrosDatos> vivo(d);
  d->Ejecutar();
  if (!yo) return;
  if (vivo) vivo->deleteLater();
  // 2 to 4.
  TieneOtrosDatos = HayOtrosDatos();
  DisponerBloqueIVA();
  TableroCriterioCaja->setVisible(CriterioCaja->Text().trimmed() == QLatin1String("*"));
}
