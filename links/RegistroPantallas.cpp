/*
 * Enters the link screens in the screen registry, each with its number, its class name and the
 * function that creates it, and installs the opener of the link dialogs. RegistrarPantallasLinks
 * builds no screen itself, as it passes only function addresses. DialogoEnlace runs later, through
 * the registered pointer, and chooses the dialog by program name.
 */
#include "links/RegistroPantallas.h"

#include <QWidget>

#include "accounting/DialogoEnlaceParametros.h"
#include "controls/RegistroPantallas.h"
#include "links/P181.h"
#include "links/P186.h"
#include "links/P187.h"
#include "links/P24.h"
#include "links/P240.h"
#include "links/P188.h"
#include "links/P189.h"
#include "links/P190.h"
#include "links/P34.h"
#include "links/P55Facturacion.h"
#include "links/P55Nominas.h"
#include "links/P63.h"
#include "links/P64.h"
#include "links/P93.h"

namespace {

// The payroll and invoicing link dialogs of the parameters screen.
bool DialogoEnlace(QObject* Propietario, const QString& Programa, TValoresEnlace& Valores) {
  // Gives null when the owner is not a widget, and the dialog is then created without a parent.
  auto* padre = qobject_cast<QWidget*>(Propietario);
  // DUVUVU selects the payroll dialog; any other name gets the invoicing one.
  TDialogoEnlace* d = Programa == QLatin1String("DUVUVU") ? static_cast<TDialogoEnlace*>(new TF55Nominas(padre))
                                                          : new TF55Facturacion(padre);
  bool marcar = false;
  d->Valores = Valores;
  d->Devolucion = &Valores;
  // The dialog answers through this pointer. marcar is a local that stays false unless it is
  // written, so the pointer is good only until this function returns.
  d->MarcarParametros = &marcar;
  d->Execute();
  return marcar;
}

}  // namespace

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLinks(TRegistroPantallas& Registro) {
  Registro.Registrar(24, QStringLiteral("TF24"), &CrearPantalla<TF24>);
  Registro.Registrar(34, QStringLiteral("TF34"), &CrearPantalla<TF34>);
  Registro.Registrar(63, QStringLiteral("TF63"), &CrearPantalla<TF63>);
  Registro.Registrar(64, QStringLiteral("TF64"), &CrearPantalla<TF64>);
  Registro.Registrar(93, QStringLiteral("TF93"), &CrearPantalla<TF93>);
  Registro.Registrar(181, QStringLiteral("TF181"), &CrearPantalla<TF181>);
  Registro.Registrar(186, QStringLiteral("TF186"), &CrearPantalla<TF186>);
  Registro.Registrar(187, QStringLiteral("TF187"), &CrearPantalla<TF187>);
  Registro.Registrar(188, QStringLiteral("TF188"), &CrearPantalla<TF188>);
  Registro.Registrar(189, QStringLiteral("TF189"), &CrearPantalla<TF189>);
  Registro.Registrar(190, QStringLiteral("TF190"), &CrearPantalla<TF190>);
  Registro.Registrar(240, QStringLiteral("TF240"), &CrearPantalla<TF240>);
  RegistrarDialogoEnlaceParametros(&DialogoEnlace);
}
