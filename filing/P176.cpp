/*
 * Builds the result-distribution screen and keeps its two columns totalled. Descripcion176 gives
 * the base form its fixed settings, and the two tables of box numbers and captions drive the
 * layout, so numbers, captions and order are set in one place. An edit in a box that is not a
 * total runs CalculoTotales, which refreshes both totals. CalcularDocumento fills the boxes from
 * the closing data instead, and OrganizarFormato decides by TipoCuentas whether the goodwill
 * reserve row is shown.
 */
#include "filing/P176.h"

#include <QGroupBox>
#include <QLabel>

#include "controls/Entrada.h"
#include "filing/data/AnexoMemoria.h"
#include "filing/data/DatosCierre.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TDescripcionAnexo& Descripcion176() {
  // Built once, on the first call, and kept for the life of the program, so the reference handed
  // to the base constructor never dangles.
  static const TDescripcionAnexo d = [] {
    TDescripcionAnexo r;
    r.Pantalla = 176;
    r.Documento = 27;
    r.Titulo = QStringLiteral("Aplicación de resultados");
    r.Digitos = 5;
    r.Calcula = true;
    r.CalculaSiempre = true;
    r.Informe = QStringLiteral("Memoria3");
    r.Paginas = {{QStringLiteral("Pagina1"), {1, 10}, {1, 8}, {1, 0}}};
    r.Fondo = QStringLiteral("Memoria3");
    r.FondoPorPagina = false;
    r.TituloPdf = QStringLiteral("Aplicación de resultados ");
    r.NombrePdf = QStringLiteral("APLI");
    return r;
  }();
  return d;
}

struct TCasilla176 {
  int Casilla;
  const char* Titulo;
};
const TCasilla176 kBase[] = {{91000, "Saldo de la cuenta de pérdidas y ganancias"},
                             {91001, "Remanente"},
                             {91002, "Reservas voluntarias"},
                             {91003, "Otras reservas de libre disposición"},
                             {91004, "TOTAL BASE DE REPARTO = TOTAL APLICACION"}};
const TCasilla176 kAplicacion[] = {{91005, "Reserva legal"},
                                   {91006, "Reserva por fondo de comercio"},
                                   {91007, "Reservas especiales"},
                                   {91008, "Reservas voluntarias"},
                                   {91009, "Dividendos"},
                                   {91010, "Remanente y otros"},
                                   {91011, "Compensación de pérdidas de ejercicios anteriores"},
                                   {91012, "TOTAL APLICACION = TOTAL BASE DE REPARTO"}};

}  // namespace

TF176::TF176(QWidget* Propietario) : TFormularioAnexoMemoria(Descripcion176(), Propietario) {
  Panel = PanelUnico();
  // A throwaway label on Panel, used only for its font metrics; it dies when the constructor ends.
  // Both tables are measured, so the boxes of the two groups line up at the same x. With a widest
  // caption of 300 pixels, x is 12 + 300 + 24 = 336.
  QLabel prueba(Panel);
  int ancho = 0;
  for (const auto& c : kAplicacion) ancho = std::max(ancho, prueba.fontMetrics().horizontalAdvance(QString::fromUtf8(c.Titulo)));
  for (const auto& c : kBase) ancho = std::max(ancho, prueba.fontMetrics().horizontalAdvance(QString::fromUtf8(c.Titulo)));
  const int x = 12 + ancho + 24;
  const int anchoGrupo = x + AnchoCasilla + 12;
  const auto grupo = [&](const QString& Titulo, const QString& Nombre, int y, const TCasilla176* Casillas, int n) {
    auto* g = new QGroupBox(Titulo, Panel);
    g->setObjectName(Nombre);
    g->setGeometry(8, y, anchoGrupo, 30 + n * AltoFila);
    for (int i = 0; i < n; ++i) {
      const int fila = 24 + i * AltoFila;
      const bool total = Casillas[i].Casilla == 91004 || Casillas[i].Casilla == 91012;
      Rotulo(g, QString::fromUtf8(Casillas[i].Titulo), 12, fila + 3, 0, total);
      TEntrada* e = NuevaCasilla(g, Casillas[i].Casilla, x, fila, total);
      // Totals get no handler: they are results of CalculoTotales, not inputs to it.
      if (!total) e->OnSalidaconCambio = [this](QObject*) { CalculoTotales(); };
    }
  };
  grupo(QStringLiteral("Base de Reparto"), QStringLiteral("GrupoBase"), 6, kBase, 5);
  // The top is the first group's top (6), plus its height (30 + 5 rows), plus a gap of 10. A row
  // added to kBase must change the 5 here and in the call above.
  grupo(QStringLiteral("Aplicación"), QStringLiteral("GrupoAplicacion"), 6 + 30 + 5 * AltoFila + 10, kAplicacion, 8);
  Loaded();
  OrganizarFormato();
}

// Each total adds its own column in full, so the result does not depend on which box changed. With
// 1000 in 91000 and 200 in 91001, 91004 becomes 1200.
void TF176::CalculoTotales() {
  setImporte(91004, Suma({91000, 91001, 91002, 91003}));
  setImporte(91012, Suma({91005, 91006, 91007, 91008, 91009, 91010, 91011}));
}

void TF176::OrganizarFormato() {
  // Hidden, the goodwill reserve still counts, is saved and printed.
  if (TEntrada* c = Casilla(91006)) c->setVisible(TipoCuentas == 2);
  // The caption has no member to reach it by, so it is found by its text. That text must stay
  // identical to the 91006 entry of kAplicacion, or the caption would remain when its box is
  // hidden.
  for (QLabel* l : Panel->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("Reserva por fondo de comercio")) l->setVisible(TipoCuentas == 2);
}

// Without closing data for the period the application boxes are left untouched. With them, the
// eight values go to 91005 to 91012 in order, so the last one lands in the total 91012.
void TF176::CalcularDocumento() {
  const QString periodo = Periodo->Valor().toString().trimmed();
  // The result of the year, in the accounting program only: the "129"
  // lines of the regularisation entries, as the closing data read them.
  if (ModoContable()) {
    const double resultado = SumarResultadoCierre(LeerLineasResultado(periodo)).Resultado;
    setImporte(91000, resultado);
    setImporte(91004, resultado);
  }
  // The application from the closing data; the totals are left as they
  // come until a box changes.
  if (const auto apl = AplicacionCierreAnexo(periodo))
    for (int i = 0; i < 8; ++i) setImporte(91005 + i, (*apl)[static_cast<std::size_t>(i)]);
}
