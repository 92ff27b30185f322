/*
 * Fills the annual VAT return's screen from the company's parameters, its files and the books. The
 * identification step comes first: it initialises the screen and leaves in it the pro-rata values
 * that the accounting step and the pro-rata step read later. Those two steps turn the screen's
 * fields into boxes, calculate on them and write them back, so each works on what the earlier ones
 * left. The installer hands the steps to the screen, which holds them as callable members.
 */
#include "tax/vat/CalculosModelo390.h"

#include <QLabel>

#include <algorithm>
#include <iterator>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/vat/FormularioModelo390.h"
#include "tax/PaginaModelo.h"
#include "tax/data/vat/ArrendadoresLiquidacion303.h"
#include "tax/data/vat/CalculoModelo390_2014.h"
#include "tax/data/vat/SalidaModelo390.h"

namespace {

// Pads to five digits, so 8001 becomes "08001"; a zero code gives an empty text instead of
// "00000".
QString Postal(int Codigo) { return Codigo == 0 ? QString() : QStringLiteral("%1").arg(Codigo, 5, 10, QLatin1Char('0')); }

}  // namespace

// The search covers the whole form and not just the page, so a label's name must be unique across
// pages; a second call with the same name returns the label already made.
QLabel* RotuloModelo390(TFModelo390& f, int PaginaFormulario, const QString& Nombre) {
  if (QLabel* l = f.findChild<QLabel*>(Nombre)) return l;
  // Form pages 1 to 5 use the board of the same number and pages 6 to 8 use boards 7 to 9,
  // skipping board 6. Page numbers out of range are brought to 1 or 8, so entry 0 is not reached.
  static const int kTablero[9] = {0, 1, 2, 3, 4, 5, 7, 8, 9};
  TPaginaModelo* t = f.Tablero[kTablero[qBound(1, PaginaFormulario, 8)]];
  if (!t) return nullptr;
  auto* l = new QLabel(t);
  l->setObjectName(Nombre);
  const QRect c = t->Caja(QStringLiteral("Eti") + Nombre);
  // A label the drawing does not place is stacked at the right, 18 pixels lower for each label on
  // the board. The new label already counts itself, so the first one lands at 60 + 18 = 78.
  l->setGeometry(c.isEmpty() ? QRect(560, 60 + 18 * t->findChildren<QLabel*>().size(), 200, 16) : c);
  return l;
}
void PonerRotulo390(TFModelo390& f, int Pagina, const QString& Nombre, const QString& Texto) {
  if (QLabel* l = RotuloModelo390(f, Pagina, Nombre)) l->setText(Texto);
}
void PonerCampo390(TFModelo390& f, const QString& Nombre, const QVariant& v) {
  if (TEntrada* e = f.Campo(Nombre)) e->setValor(v);
}
void MarcarTexto390(TFModelo390& f, int Texto) {
  PonerCampo390(f, QStringLiteral("Texto%1").arg(Texto), QStringLiteral("*"));
}

QString ClaveActividad390(int Tipo, const QString& Epigrafe) {
  // The heading is tested before the kind and overrides it. "861" matches as a prefix but "862"
  // only as the whole text: with kind 2, "8612" gives "3" and "8621" gives "2".
  if (Epigrafe == QLatin1String("862") || Epigrafe.left(3) == QLatin1String("861")) return QStringLiteral("3");
  if (Tipo == 1) return QStringLiteral("1");
  if (Tipo == 2 || Tipo == 3) return QStringLiteral("2");
  if (Tipo == 4) return QStringLiteral("4");
  return QString();
}

void CalcularIdentificacion390(TFModelo390& f) {
  f.InicializarPantalla();
  const TParametrosActual& p = ParametrosActual();
  PonerRotulo390(f, 1, QStringLiteral("EtiNif"), p.CIF);
  PonerRotulo390(f, 1, QStringLiteral("EtiNombre"), p.Nombre);
  for (int n = 2; n <= 8; ++n) {
    PonerRotulo390(f, n, n == 2 ? QStringLiteral("NifPagina2") : QStringLiteral("NIFPagina%1").arg(n), p.CIF);
    PonerRotulo390(f, n, QStringLiteral("NombrePagina%1").arg(n), p.Nombre);
  }
  // The pro-rata of the period that holds 31 December, all three values
  // from that one period.
  const TProrrata390 pr = LeerProrrata390(f.Ejercicio->Valor().toInt());
  // Kept in the screen because the accounting and pro-rata steps take them from here instead of
  // reading them again.
  f.TipoProrrataCON = pr.Tipo;
  f.ProrrataInicial = pr.Inicial;
  f.ProrrataFinal = pr.Final;

  static const char* const kFisicas[12] = {"NIFFisicas",       "NombreFisicas",    "TipoViaFisicas",
                                           "DireccionFisicas", "NumeroFisicas",    "EscaleraFisicas",
                                           "PisoFisicas",      "PuertaFisicas",    "TelefonoFisicas",
                                           "PoblacionFisicas", "ProvinciaFisicas", "PostalFisicas"};
  // Companies show the representatives' fields, nine texts and three dates; anyone else shows the
  // twelve labels of the natural person. Both groups are set each time, so a change of declarant
  // leaves no field of the other kind in view.
  for (int t = 25; t <= 33; ++t)
    if (TEntrada* e = f.Campo(QStringLiteral("Texto%1").arg(t))) e->setVisible(p.EsSociedad);
  for (int d = 1; d <= 3; ++d)
    if (TEntrada* e = f.Campo(QStringLiteral("Fecha%1").arg(d))) e->setVisible(p.EsSociedad);
  for (const char* n : kFisicas)
    if (QLabel* l = RotuloModelo390(f, 1, QLatin1String(n))) l->setVisible(!p.EsSociedad);
  if (p.EsSociedad) return;
  const QList<TRepresentante390> r = LeerRepresentantes390();
  // The values follow the order of kFisicas, since the last loop pairs them by index; a change in
  // one list must be made in all three.
  QString v[12];
  if (!r.isEmpty()) {
    const TRepresentante390& x = r.first();
    // The first representative replaces the declarant's own data, except the telephone, which
    // still comes from the company.
    const QString w[12] = {x.NIF,    x.Nombre,   x.TipoVia,   x.Direccion,    x.Numero,      x.Escalera,
                           x.Piso,   x.Puerta,   p.Telefono,  x.Poblacion,    x.Provincia,   Postal(x.CodigoPostal)};
    std::copy(std::begin(w), std::end(w), v);
  } else {
    const QString w[12] = {p.CIF,       p.Nombre,   p.TipodeVia, p.Domicilio,  p.NumeroVia,  p.EscaleraVia,
                           p.PisoVia,   p.PuertaVia, p.Telefono, p.Poblacion,  p.Provincia,  Postal(p.CodigoPostal)};
    std::copy(std::begin(w), std::end(w), v);
  }
  for (int i = 0; i < 12; ++i) PonerRotulo390(f, 1, QLatin1String(kFisicas[i]), v[i]);
}

void CalculosPagina1_390(TFModelo390& f) {
  const TParametrosActual& p = ParametrosActual();
  if (p.DevolucionMensual) MarcarTexto390(f, 1);
  MarcarTexto390(f, 83);
  MarcarTexto390(f, 90);
  MarcarTexto390(f, 62);
  // The cash-criterion mark: the company's parameter, or an issued invoice
  // of the year under the criterion (the file's cash-criterion block would
  // otherwise stand beside a "no").
  const int ano = f.Ejercicio->Valor().toInt();
  // The parameter is tested first, so the issued invoices are looked up only when it is off.
  // Exactly one of fields 63 and 69 is marked in a run.
  MarcarTexto390(f, p.CriterioCaja || HayEmitidasCriterioCaja390(ano) ? 63 : 69);
  MarcarTexto390(f, HayRecibidasCriterioCaja390(ano) ? 70 : 71);
  if (p.EsSociedad) {
    const QList<TRepresentante390> r = LeerRepresentantes390();
    // Each representative takes three consecutive texts and one date: the second (i = 1) goes to
    // Texto28, Texto29, Texto30 and Fecha2. Any beyond the third are left out.
    for (int i = 0; i < 3 && i < r.size(); ++i) {
      PonerCampo390(f, QStringLiteral("Texto%1").arg(25 + 3 * i), r[i].Nombre);
      PonerCampo390(f, QStringLiteral("Texto%1").arg(26 + 3 * i), r[i].NIF);
      PonerCampo390(f, QStringLiteral("Fecha%1").arg(1 + i), r[i].FechaPoder);
      PonerCampo390(f, QStringLiteral("Texto%1").arg(27 + 3 * i), r[i].Notaria);
    }
  }
  // Six lines: the seventh and later activities overwrite the sixth.
  int fila = 0;
  for (const TFilaDatos& a :
       LeerFilasFicheroCampos(49, QStringLiteral("COD"), QStringLiteral("COD,NOM,TIP,EPI,CNAE"), 0, TCadenaFiltro())) {
    if (fila < 6) ++fila;
    const int tip = a.value(QStringLiteral("TIP")).toInt();
    const QString epi = a.value(QStringLiteral("EPI")).toString().trimmed();
    const QString clave = ClaveActividad390(tip, epi);
    // Names, keys and headings stand in three blocks of six fields: the first activity goes to
    // Texto4, Texto10 and Texto16, the sixth to Texto9, Texto15 and Texto21.
    PonerCampo390(f, QStringLiteral("Texto%1").arg(3 + fila), NombreEpigrafe918(tip, epi));
    PonerCampo390(f, QStringLiteral("Texto%1").arg(9 + fila), clave);
    // An activity with key "4" has its heading blanked.
    PonerCampo390(f, QStringLiteral("Texto%1").arg(15 + fila), clave == QLatin1String("4") ? QString() : epi);
  }
}

void CalculoContabilidad390(TFModelo390& f) {
  const TParametrosActual& p = ParametrosActual();
  TDatosCalculo390_2014 d;
  d.Ano = f.Ejercicio->Valor().toInt();
  // Comes from the identification step, which must have run for this same year.
  d.ProrrataFinal = f.ProrrataFinal;
  d.TipoCalculoProrrata = LeerCalculoProrrata390(d.Ano);
  d.DevolucionMensual = p.DevolucionMensual;
  d.DeclaracionMensual = p.ModelosMensuales;  // the one monthly-returns flag
  d.Moneda = MoEuros;
  // The calculation starts from the boxes as they stand on the screen, not from an empty set, and
  // the result is written back over the fields.
  TCasillas390 k = CasillasDeCampos390(&f);
  CalcularModelo390_2014(d, LeerFuentesModelo390_2014(d.Ano), k);
  CasillasACampos390(&f, k);
}

void CalculosPagina7_390(TFModelo390& f) {
  const TParametrosActual& p = ParametrosActual();
  TCasillas390 k = CasillasDeCampos390(&f);
  // Rebuilt from the screen's three values, so this step uses the same pro-rata as the accounting
  // step.
  TProrrata390 pr;
  pr.Inicial = f.ProrrataInicial;
  pr.Final = f.ProrrataFinal;
  pr.Tipo = f.TipoProrrataCON;
  RellenarProrrata390_2010(k, pr, p.NombreActividad, p.CNAEActividad, MoEuros);
  CasillasACampos390(&f, k);
}

void InstalarCalculosModelo390(TFModelo390& f) {
  f.CalcularIdentificacion = CalcularIdentificacion390;
  f.CalculosPagina1 = CalculosPagina1_390;
  f.CalculoContabilidad = CalculoContabilidad390;
  f.CalculosPagina7 = CalculosPagina7_390;
}
