/*
 * Fills the same annual VAT screen for the two programs that work without the books: estimation,
 * when the mode's program is "VZKEST", and taxes otherwise. Identification and page 1 serve both
 * and branch inside, while the installer sets only the calculation of the program in use. In the
 * estimation program, page 1 must run before the calculation, because it leaves in the screen the
 * two activity lists that the calculation takes. Labels, fields and marks are written through the
 * helpers shared with the accounting version.
 */
#include "tax/vat/CalculosProgramas390.h"

#include <QLabel>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "controls/Entrada.h"
#include "tax/vat/CalculosModelo390.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/vat/FormularioModelo390.h"
#include "tax/PaginaModelo.h"
#include "tax/data/vat/CalculoEstimacion390.h"
#include "tax/data/vat/CalculoImpuestos390.h"
#include "tax/data/vat/SalidaModelo390.h"
#include "tax/data/vat/TotalesModelo390_2014.h"

namespace {

// Pads to five digits: 8001 becomes "08001".
QString Postal(int Codigo) { return QStringLiteral("%1").arg(Codigo, 5, 10, QLatin1Char('0')); }
// The key of an activity line from a normalised heading: "861" is looked
// for in the heading's digits brought to four characters, "862" in the
// heading as stored.
QString Clave(int Tipo, const QString& Epigrafe) {
  if (Epigrafe == QLatin1String("862") || NormalizarTexto(Epigrafe, 3, 4).left(3) == QLatin1String("861"))
    return QStringLiteral("3");
  // The empty heading keeps the shared function from testing it again, so here the kind alone
  // decides.
  return ClaveActividad390(Tipo, QString());
}
// The single test that separates the two programs; any other program code is treated as the taxes
// program.
bool Estimacion(const TFModelo390& f) { return f.Modo.Programa == QLatin1String("VZKEST"); }
int Ano(const TFModelo390& f) { return f.Ejercicio->Valor().toInt(); }

}  // namespace

void CalcularIdentificacionProgramas390(TFModelo390& f) {
  f.InicializarPantalla();
  const TEmpresaActual& e = DatosEmpresaActual();
  PonerRotulo390(f, 1, QStringLiteral("EtiNif"), e.NIF);
  PonerRotulo390(f, 1, QStringLiteral("EtiNombre"), e.Nombre);
  for (int n = 2; n <= 8; ++n) {
    PonerRotulo390(f, n, n == 2 ? QStringLiteral("NifPagina2") : QStringLiteral("NIFPagina%1").arg(n), e.NIF);
    PonerRotulo390(f, n, QStringLiteral("NombrePagina%1").arg(n), e.Nombre);
  }
  // The order of these names is also that of the values in v and w below, which are paired with
  // them by index.
  static const char* const kFisicas[12] = {"NIFFisicas",       "NombreFisicas",    "TipoViaFisicas",
                                           "DireccionFisicas", "NumeroFisicas",    "EscaleraFisicas",
                                           "PisoFisicas",      "PuertaFisicas",    "TelefonoFisicas",
                                           "PoblacionFisicas", "ProvinciaFisicas", "PostalFisicas"};
  for (int t = 25; t <= 33; ++t)
    if (TEntrada* x = f.Campo(QStringLiteral("Texto%1").arg(t))) x->setVisible(e.EsSociedad);
  for (int d = 1; d <= 3; ++d)
    if (TEntrada* x = f.Campo(QStringLiteral("Fecha%1").arg(d))) x->setVisible(e.EsSociedad);
  // Asking for a label creates it if needed, so the twelve exist after this loop even for a
  // company, where they are hidden.
  for (const char* n : kFisicas)
    if (QLabel* l = RotuloModelo390(f, 1, QLatin1String(n))) l->setVisible(!e.EsSociedad);
  if (e.EsSociedad) return;
  // The company's own data; in the taxes program a community or an entity
  // without legal personality (kinds 3 to 5) declares through its
  // representative, in the estimation program the first representative of
  // the company's file does.
  QString v[12] = {e.NIF,          e.Nombre,  e.TipoVia,  e.NombreVia, e.NumeroVia,  e.EscaleraVia,
                   e.PisoVia,      e.PuertaVia, e.Telefono, e.Poblacion, e.Provincia, Postal(e.CodigoPostal)};
  if (!Estimacion(f)) {
    // Only the tax number and the name change to the representative's; the address and telephone
    // remain the company's.
    if (e.TipoEmpresa >= 3 && e.TipoEmpresa <= 5) {
      v[0] = e.NIFRepresentante;
      v[1] = e.NombreRepresentante;
    }
  } else if (const QList<TRepresentante390> r = LeerRepresentantesEstimacion390(f.CodigoEmpresa()); !r.isEmpty()) {
    const TRepresentante390& x = r.first();
    const QString w[12] = {x.NIF,  x.Nombre, x.TipoVia,  x.Direccion, x.Numero,    x.Escalera,
                           x.Piso, x.Puerta, e.Telefono, x.Poblacion, x.Provincia, Postal(x.CodigoPostal)};
    for (int i = 0; i < 12; ++i) v[i] = w[i];
  }
  for (int i = 0; i < 12; ++i) PonerRotulo390(f, 1, QLatin1String(kFisicas[i]), v[i]);
}

void CalculosPagina1Programas390(TFModelo390& f) {
  const TEmpresaActual& e = DatosEmpresaActual();
  if (e.DevolucionMensual) MarcarTexto390(f, 1);
  MarcarTexto390(f, 83);
  MarcarTexto390(f, 90);
  MarcarTexto390(f, 62);
  MarcarTexto390(f, e.CriterioCaja ? 63 : 69);
  if (!Estimacion(f)) {
    // The company's own activity is the only line.
    MarcarTexto390(f, 71);
    PonerCampo390(f, QStringLiteral("Texto4"), e.NombreActividad);
    const QString clave = Clave(e.TipoActividad, e.EpigrafeActividad);
    PonerCampo390(f, QStringLiteral("Texto10"), clave);
    // With key "4" the heading field is not written at all, whereas the estimation lines below
    // write it blank.
    if (clave != QLatin1String("4")) PonerCampo390(f, QStringLiteral("Texto16"), e.EpigrafeActividad);
    return;
  }
  const int empresa = f.CodigoEmpresa();
  MarcarTexto390(f, HayRecibidasCriterioCajaEstimacion390(Ano(f), empresa, e.Modelo370) ? 70 : 71);
  // Emptied first so that repeating the step does not add the same activities twice; the
  // estimation calculation reads both lists afterwards.
  f.Actividades1.clear();
  f.Actividades2.clear();
  for (const TActividadEstimacion390& a : LeerActividadesEstimacion390(empresa)) {
    // Activities marked Recargo take no line and do not enter the list, so they do not count
    // towards the six.
    if (a.Recargo) continue;
    if (f.Actividades1.size() >= 6) break;
    f.Actividades1 << a.Codigo;
    // Taken after the append, so it counts from 1: the first activity goes to Texto4, Texto10 and
    // Texto16.
    const int j = f.Actividades1.size();
    const QString clave = Clave(a.Tipo, a.Epigrafe);
    PonerCampo390(f, QStringLiteral("Texto%1").arg(3 + j), a.Nombre);
    PonerCampo390(f, QStringLiteral("Texto%1").arg(9 + j), clave);
    PonerCampo390(f, QStringLiteral("Texto%1").arg(15 + j), clave == QLatin1String("4") ? QString() : a.Epigrafe);
  }
  // Zero means there is no related company; the second list then stays empty, as cleared above.
  if (e.Modelo370 == 0) return;
  // The related company's activities follow on the free lines, keyed by
  // their kind alone, their heading always written.
  for (const TActividadEstimacion390& a : LeerActividadesEstimacion390(e.Modelo370)) {
    if (a.Recargo) continue;
    if (f.Actividades2.size() >= 6) break;
    f.Actividades2 << a.Codigo;
    const int j = f.Actividades1.size() + f.Actividades2.size();
    if (j > 6) continue;
    PonerCampo390(f, QStringLiteral("Texto%1").arg(3 + j), a.Nombre);
    PonerCampo390(f, QStringLiteral("Texto%1").arg(9 + j), ClaveActividad390(a.Tipo, QString()));
    PonerCampo390(f, QStringLiteral("Texto%1").arg(15 + j), a.Epigrafe);
  }
}

bool ExentaProgramas390(TFModelo390& f) {
  const TEmpresaActual& e = DatosEmpresaActual();
  if (!Estimacion(f)) return ExentaImpuestos390(e);
  // Under regime 2 the activities that count are those of the related company, so without one the
  // answer is exempt and nothing is read.
  if (e.TipoRegimen == 2 && e.Modelo370 == 0) return true;
  const int empresa = e.TipoRegimen == 2 ? e.Modelo370 : f.CodigoEmpresa();
  // The activities may be the related company's, but the company passed is still the screen's own.
  return ExentaEstimacion390(Ano(f), f.CodigoEmpresa(), e.Modelo370, e.TipoRegimen,
                             LeerActividadesEstimacion390(empresa));
}

void CalculoImpuestosPantalla390(TFModelo390& f) {
  const TEmpresaActual& e = DatosEmpresaActual();
  TDatosImpuestos390 d;
  d.DevolucionMensual = e.DevolucionMensual;
  d.DeclaracionMensual = e.DeclaracionMensual;
  d.Moneda = MoEuros;
  TCasillas390 k = CasillasDeCampos390(&f);
  // The boxes come from the VAT declarations stored for the year and company, applied over what
  // the screen already holds.
  CalculoImpuestos390(d, LeerDeclaracionesIVA390(Ano(f), f.CodigoEmpresa()), k);
  CasillasACampos390(&f, k);
}

void CalculoEstimacionPantalla390(TFModelo390& f) {
  const TEmpresaActual& e = DatosEmpresaActual();
  TDatosEstimacion390 d;
  d.Ano = Ano(f);
  d.Empresa = f.CodigoEmpresa();
  d.Modelo370 = e.Modelo370;
  d.TipoRegimen = e.TipoRegimen;
  d.DevolucionMensual = e.DevolucionMensual;
  // Filled by the page 1 step; before it has run they do not reflect the company's activities.
  d.Actividades1 = f.Actividades1;
  d.Actividades2 = f.Actividades2;
  d.Moneda = MoEuros;
  TCasillas390 k = CasillasDeCampos390(&f);
  // The same data select what is read and drive the calculation, so d must be complete before this
  // line.
  CalculoEstimacion390(d, LeerFuentesEstimacion390(d), k, f.Prorratas);
  CasillasACampos390(&f, k);
}

void InstalarCalculosProgramas390(TFModelo390& f) {
  f.CalcularIdentificacion = CalcularIdentificacionProgramas390;
  f.CalculosPagina1 = CalculosPagina1Programas390;
  f.Exenta = ExentaProgramas390;
  // Just one of the two calculations is set here; the other member is left as it was.
  if (f.Modo.Programa == QLatin1String("VZKEST"))
    f.CalculoEstimacion = CalculoEstimacionPantalla390;
  else
    f.CalculoImpuestos = CalculoImpuestosPantalla390;
}

bool AbrirParametrosModelo390(const TModoModelo390& Modo) {
  // Only option 184 can be opened from here; any other value gives the notice and returns false.
  if (Modo.FichaParametros != 184) {
    MensajeAviso(QStringLiteral("Opción no disponible"));
    return false;
  }
  TAplicacion* a = ObtenerAplicacion();
  // Without an application object nothing is opened, and false is returned with no notice.
  if (!a) return false;
  a->EntrarenOpcion(Modo.FichaParametros);
  return true;
}
