/*
 * Lays out 78 numbered adjustment lines over two pages and adapts them to the year of the chosen
 * period. Three functions outside the class hold the rules: which columns a line has, which of
 * them a year shows, and the caption. The constructor creates a field for every column that
 * exists, whatever the year; PeriodoSalidaconCambio then shows, hides, recaptions and moves those
 * fields without creating or destroying any. Reading and saving go through Barra1 and the annex
 * cycle, which must be made after the fields and is given the same period handler.
 */
#include "corptax/P239.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>

#include "accounting/Periodos.h"
#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "corptax/CicloAnexo.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The captions of lines 1 to 78 (31 and 34 as from 2013).
const char* const kTitulos[78] = {
    "Diferencias entre amortización contable y fiscal",
    "Amortización del inmovilizado afecto a I+D",
    "Libertad de amortización de gastos de I+D",
    "Otros supuestos de libertad de amortización",
    "Empresas reducida dimensión: libertad amortización",
    "Empresas reducida dimensión: amort. acelerada",
    "Cesión de bienes con opción de compra",
    "Arrendamiento financiero: régimen especial",
    "Pérdidas por deterioro de valor de fondos editoriales",
    "Pérdidas por deterioro de valor por insolvencia",
    "Reducida dimensión: pérdidas por deterioro valor insolvencia",
    "Pérdidas por deterioro de valor en entidades no cotizadas",
    "Pérdida por deterioro de valores representativos de deuda",
    "Adquisión de participaciones en entidades no residentes",
    "Deducción del fondo de comercio",
    "Deducción del intangible de vida útil indefinida",
    "Provisiones y gastos por pensiones",
    "Otras provisiones no deducibles fiscalmente",
    "Gastos por donativos y liberalidades",
    "Operaciones realizadas con paraisos fiscales",
    "Otros gastos no deducibles",
    "Revalorizaciones contables",
    "Aplicación del valor normal de mercado",
    "Ingresos por donaciones y legados otorgados por terceros",
    "Corrección de rentas por efecto de la depreciación monetaria",
    "Gastos por operaciones con acciones propias",
    "Errores contables",
    "Operaciones a plazos",
    "Recuperación de valor de elementos patrimoniales",
    "Otras diferencias de imputación temporal de ingresos y gastos",
    "Ajustes limitación deducibilidad en gastos financieros",
    "Reinversión de beneficios extraordinarios",
    "Gastos no deducibles por incomp. con la deducción por reinversión",
    "Exención por doble imposición internacional (artículo 21 L.I.S.)",
    "Reducción de ingresos procedentes determinados act. intangibles",
    "Obra benefico-social de las cajas de ahorro",
    "Agrupaciones de interes económico y UTEs",
    "Sociedades y fondos de capital riesgo y de desarrollo industrial",
    "Valoración bienes y derechos. Reg. operaciones reestructuración",
    "Minería e hidrocarburos: Factor agotamiento",
    "Hidrocarburos: Amortización de inversiones intangibles",
    "Régimen fiscal de tenencia de valores extranjeros",
    "Transparencia fiscal internacional",
    "Régimen de entidades parcialmente exentas",
    "Régimen fiscal entidades sin fines lucrativos",
    "33ª Copa del América",
    "Montes vecinales en mano común",
    "Régimen de entidades navieras en función del tonelaje",
    "Aportaciones a favor de entidades sin fines lucrativos",
    "Cooperativas: Fondo de educación y promoción",
    "Reserva para inversiones en Canarias",
    "Diferimiento, plusvalías, procesos de concentración empresarial",
    "Implantación de empresas en el extranjero",
    "Entidades en régimen de atribución de rentas en el extranjero",
    "Correcciones específicas entidades sometidas a la normativa foral",
    "Otras correcciones al resultado de la cuenta de P. y G.",
    "Saldo neto de los ajustes de primera aplicación del P.G.C.",
    "Integración de rentas socios SOCIMI",
    "Régimen fiscal S.A. cotizadas inversión en el mercado inmobiliario",
    "Cooperativas: Fondo de reserva obligatorio",
    "Libertad amortización mantenimiento empleo RDL 6/2010",
    "Libertad amortización mantenimiento empleo RDL 13/2010",
    "Gastos financieros deudas entidades del grupo",
    "Dividendos y otras rentas extranjeras gravamen especial 8%",
    "Dividendos y otras rentas extranjeras gravamen especial 10%",
    "Exención transmisión de inmuebles",
    "Impuesto extranjero beneficios doble imposición internacional",
    "Impuesto extranjero soportado sujeto pasivo no deducible",
    "Subvenciones públicas no integrables en base imponible",
    "SICAV: Reducción de capital y distribución prima de emisión",
    "Integración base salida régimen SOCIMI",
    "30% importe gasto amortización contable",
    "Pérdidas deterioro valores representativos de part. en capital",
    "Rentas negativas obtenidas en el extranjero a través de E.P.",
    "Rentas negativas miembros de una UTE en el extranjero",
    "Rentas negatias artículo 19.11 y 12 de L.I.S.",
    "Ajustes artículo 19.13 L.I.S.",
    "Exención doble imp. internacional (art. 22 y D.T. 41.3-4 L.I.S.)",
};

bool En(int n, std::initializer_list<int> l) {
  for (int x : l)
    if (x == n) return true;
  return false;
}

// Where each line stands: page, column (0 left, 1 right) and row.
struct TSitio {
  // Pages count from 1, columns and rows from 0.
  int Pagina, Columna, Fila;
};

TSitio Sitio(int n) {
  if (n <= 21) return {1, 0, n - 1};
  if (n <= 39) return {1, 1, n - 22};
  if (n >= 61 && n <= 63) return {1, 1, 18 + n - 61};
  if (n <= 55) return {2, 0, n - 40};
  if (n >= 58 && n <= 60) return {2, 0, 16 + n - 58};
  if (n == 64) return {2, 0, 19};
  if (n >= 65 && n <= 70) return {2, 1, n - 65};
  if (n == 56 || n == 57) return {2, 1, 6 + n - 56};
  return {2, 1, 8 + n - 71};  // 71 to 78
}

constexpr int kAnchoTitulo = 360;
constexpr int kAnchoImporte = 96;
// One column takes the caption, two amounts with a gap of 8 after each, and 16 of separation: 360
// + 208 + 16 = 584.
constexpr int kColumna = kAnchoTitulo + 2 * (kAnchoImporte + 8) + 16;
constexpr int kArriba = 24;
constexpr int kPaso = 22;

// The result leaves out the caption's width, which callers add to reach the amount. For a decrease
// in the right column it gives 8 + 584 + 104 = 696, and the amount stands at 1056.
int Izquierda(const TSitio& s, bool Aumento) { return 8 + s.Columna * kColumna + (Aumento ? 0 : kAnchoImporte + 8); }
int Arriba(int Fila) { return kArriba + Fila * kPaso; }

}  // namespace

// Tells which columns exist at all, in any year. The two lists share no number, so each line from
// 1 to 78 keeps at least one field; Primero relies on that to return a field. Numbers outside the
// range have neither column.
bool TieneAjuste239(int n, bool Aumento) {
  if (n < 1 || n > 78) return false;
  if (Aumento) return !En(n, {25, 26, 35, 47, 59, 60, 69});
  return !En(n, {19, 21, 32, 33, 53, 63, 67, 68, 70, 71, 75});
}

bool AjusteVisible239(int n, bool a, int y) {
  if (!TieneAjuste239(n, a)) return false;
  const bool d = !a;
  if (y <= 2008 && ((a && En(n, {58, 71})) || (d && En(n, {58, 59})))) return false;
  if (y >= 2010 && n == 50) return false;
  if (y >= 2011 && En(n, {46, 53, 57})) return false;
  if (y < 2012 && ((a && En(n, {61, 62, 63, 64, 65, 66, 67, 68, 70})) || (d && En(n, {31, 61, 62, 64, 65, 66, 69}))))
    return false;
  if (y >= 2013 && ((a && En(n, {58, 64, 65, 71})) || (d && En(n, {58, 59, 64, 65})))) return false;
  if (y < 2013 && n >= 72) return false;
  return true;
}

// The table holds the latest wording, and two lines had another before: 31 changes in 2012 and 34
// in 2013, so a 2012 period takes the new caption for the first and the old one for the second. A
// number outside 1 to 78 gives an empty text.
QString TituloAjuste239(int n, int y) {
  if (n == 31 && y < 2012) return QStringLiteral("Subcapitalización");
  if (n == 34 && y < 2013) return QStringLiteral("Exención por doble imposición internacional");
  return n >= 1 && n <= 78 ? QString::fromUtf8(kTitulos[n - 1]) : QString();
}

TF239::TF239(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F239"));
  setWindowTitle(QStringLiteral("Ajustes extracontables definitivos"));
  resize(2 * kColumna + 24, 84 + Arriba(21) + 40);
  // Comes before the rest because Barra1 and Periodo are null until this call fills them in.
  CrearCabeceraAnexo(this, Barra1, Periodo);
  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Cuaderno->setGeometry(4, 78, 2 * kColumna + 16, Arriba(21) + 36);
  // The pages are created without a parent; addTab hands them to the tab widget, which then owns
  // them.
  Pagina1 = new QWidget();
  Pagina1->setObjectName(QStringLiteral("Pagina1"));
  Pagina2 = new QWidget();
  Pagina2->setObjectName(QStringLiteral("Pagina2"));
  Cuaderno->addTab(Pagina1, QStringLiteral("Correcciones [1]"));
  Cuaderno->addTab(Pagina2, QStringLiteral("Correcciones [2]"));
  for (QWidget* pagina : {Pagina1, Pagina2})
    for (int c = 0; c < 2; ++c) {
      auto* a = new QLabel(QStringLiteral("Aumentos"), pagina);
      a->move(Izquierda({0, c, 0}, true) + kAnchoTitulo, 4);
      auto* d = new QLabel(QStringLiteral("Disminuciones"), pagina);
      d->move(Izquierda({0, c, 0}, false) + kAnchoTitulo, 4);
    }

  // The fields in line order; the caption beside the line's first field.
  for (int n = 1; n <= 78; ++n) {
    const TSitio s = Sitio(n);
    QWidget* pagina = s.Pagina == 1 ? Pagina1 : Pagina2;
    for (bool aumento : {true, false}) {
      // The array element stays null for a missing column, so code that walks the arrays must test
      // it.
      if (!TieneAjuste239(n, aumento)) continue;
      const bool primero = aumento || !TieneAjuste239(n, true);
      const QString nombre = aumento ? (n == 28 ? QStringLiteral("Aumento28") : QStringLiteral("Aumentos%1").arg(n))
                                     : QStringLiteral("Disminuciones%1").arg(n);
      // A decrease that carries the caption widens it by 104, over the empty increase column. Its
      // amount then starts at 8 + 464 = 472 in the left column, the same place as a decrease
      // without caption (112 + 360).
      const int espacio = primero ? kAnchoTitulo + (aumento ? 0 : kAnchoImporte + 8) : 0;
      auto* e = new TEntrada(this, pagina,
                             {.Name = nombre,
                              .Left = primero ? 8 + s.Columna * kColumna : Izquierda(s, aumento) + kAnchoTitulo,
                              .Top = Arriba(s.Fila),
                              .Barra = 1,
                              .Field = QStringLiteral("%1%2").arg(aumento ? QStringLiteral("AUM") : QStringLiteral("DIS")).arg(n),
                              .Tipo = Importe,
                              .LongitudEdit = 15,
                              .Titulo = primero ? TituloAjuste239(n, 2013) : QString(),
                              .TituloEsp = espacio,
                              .EdicionWidth = kAnchoImporte});
      (aumento ? Aumentos : Disminuciones)[n] = e;
    }
  }

  // The bar is applied once the fields exist, since CampoFoco takes Aumentos[1], which would still
  // be null above the loop.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 143,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar"), QStringLiteral("Borrar")),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Aumentos[1],
                   .Construir = true});
  ciclo_ = std::make_unique<TCicloAnexo>(this, Barra1, Periodo, TCicloAnexo::TVariante{},
                                         [this] { PeriodoSalidaconCambio(); });
  ciclo_->ConectarBarra();
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Disminuciones[39]->OnExit = [this](QObject*) { Disminuciones39Exit(); };

  // FormCreate.
  OnShow = MostrarVentana;
  ciclo_->ConectarCierre();
  Loaded();
}

// Defined here because the header just declares TCicloAnexo, and the unique_ptr needs the complete
// type to delete it.
TF239::~TF239() = default;

TEntrada* TF239::Primero(int n) const { return Aumentos[n] ? Aumentos[n] : Disminuciones[n]; }

// The first page is brought up before the cycle starts, as the bar's focus field, Aumentos[1],
// stands on it.
void TF239::PrimeraVez() {
  Cuaderno->setCurrentIndex(0);
  ciclo_->Activar();
}

// Runs the cycle again when the window comes back to the front. Events can arrive while the
// constructor is still working, so ciclo_ is tested before use; the event goes on to the base
// class in either case.
bool TF239::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowActivate && Activada() && ciclo_) ciclo_->Activar();
  return TFormulario::event(Evento);
}

void TF239::Colocar5657(bool Arriba_) {
  for (int n : {56, 57}) {
    const int fila = (Arriba_ ? 0 : 6) + n - 56;
    const TSitio s{2, 1, fila};
    Aumentos[n]->move(8 + kColumna, Arriba(fila));
    Disminuciones[n]->move(Izquierda(s, false) + kAnchoTitulo, Arriba(fila));
  }
}

void TF239::PeriodoSalidaconCambio() {
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  const int y = PeriodoActual().AnoInicial;
  for (int n = 1; n <= 78; ++n) {
    if (Aumentos[n]) Aumentos[n]->setVisible(AjusteVisible239(n, true, y));
    if (Disminuciones[n]) Disminuciones[n]->setVisible(AjusteVisible239(n, false, y));
  }
  Primero(31)->setTitulo(TituloAjuste239(31, y));
  Primero(34)->setTitulo(TituloAjuste239(34, y));
  Colocar5657(y < 2012);
}

void TF239::Disminuciones39Exit() {
  Cuaderno->setCurrentIndex(1);
  Aumentos[40]->Foco();
}
