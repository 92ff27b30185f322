/*
 * Shows the current invoicing link in two labels and attaches its database for the caller, who
 * owns the result. The labels are filled before the attempt, so they show the link even when it
 * fails.
 */
#include "links/EnlaceFacturacion.h"

#include <QLabel>
#include <exception>

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"

namespace {

// The separator of the hosted link's user, password and database.
const QChar kSep(0x00FF);

}  // namespace

void MostrarEnlaceFacturacion(QLabel* BD, QLabel* Unidad) {
  const TParametrosActual& p = ParametrosActual();
  if (p.TipoBdREC == 4) {
    // For kind 4 BDVZKREC holds user, password and database in this order, so section 2 is the
    // database and section 0 the user.
    BD->setText(QStringLiteral("Base de datos: ") + p.BDVZKREC.section(kSep, 2, 2));
    Unidad->setText(QStringLiteral("Usuario Cloud: ") + p.BDVZKREC.section(kSep, 0, 0));
  } else {
    BD->setText(QStringLiteral("Base de datos: ") + p.BDVZKREC);
    Unidad->setText(QStringLiteral("Unidad: ") + p.DiscoVZKREC);
  }
}

std::unique_ptr<TEmpresaAdjunta> AdjuntarFacturacion(const QList<int>& Ficheros, QLabel* BD, QLabel* Unidad) {
  MostrarEnlaceFacturacion(BD, Unidad);
  const TParametrosActual& p = ParametrosActual();
  std::unique_ptr<TEmpresaAdjunta> f;
  if (TAplicacion* a = ObtenerAplicacion()) {
    try {
      f = std::make_unique<TEmpresaAdjunta>(*a, p.TipoBdREC, QStringLiteral("VZKREC"), p.DiscoVZKREC, p.BDVZKREC,
                                            Ficheros);
    } catch (const std::exception&) {
      f.reset();
    }
  }
  if (!f || !f->Abierta()) {
    // An object that was built but did not open is dropped too, so callers need test only for
    // null.
    f.reset();
    MensajeAviso(QStringLiteral("Los parámetros de enlace con Facturación son incorrectos"));
  }
  return f;
}
