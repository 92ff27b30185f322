/*
 * Builds one extra counterpart line in a single pass: the frame is placed by its number, a
 * background panel fills it, three entry fields go on the panel, and each is tagged and loaded
 * before the frame is shown. The side is read only here, to choose the subaccount filter.
 */
#include "ledger/invoices/FrameSubcuentasFacturas.h"

#include "controls/Entrada.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "recordbar/EntradaConsulta.h"

TSubcuentasFacturas::TSubcuentasFacturas(TFormulario* Owner, QWidget* Parent, int k, const TLadoFactura& Lado)
    : QFrame(Parent), TComponente(Owner, this) {
  // The name counts from 0 and the position from 1: k = 1 gives FrameS0 at top 57, k = 2 FrameS1
  // at top 82. The 25 step equals the height, so lines stack without gaps.
  setName(QStringLiteral("FrameS%1").arg(k - 1));
  setGeometry(6, 25 * k + 32, 760, 25);
  PanelFondo = new QWidget(this);
  PanelFondo->setObjectName(QStringLiteral("PanelFondo"));
  PanelFondo->setGeometry(0, 0, 760, 25);
  // Only the active subaccounts of the side's groups are offered.
  SubcuentaDetalle = new TEntradaConsulta(
      Owner, PanelFondo,
      {.Name = QStringLiteral("SubcuentaDetalle"), .Left = 2, .Top = 1, .Barra = 1, .NoGrabar = true,
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .SQLGrid = Lado.Recibida ? TCadenaFiltro("(GRU=6 OR TIP=3) AND (NOACT<>'*' OR NOACT IS NULL)")
                                : TCadenaFiltro("GRU=7  AND (NOACT<>'*' OR NOACT IS NULL)"),
       .NoExiste = true, .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
       .Titulo = QString(), .TituloEsp = 0, .WidthEntrada = 100, .WidthSalida = 170});
  ConceptoDetalle = new TEntrada(Owner, PanelFondo,
                                 {.Name = QStringLiteral("ConceptoDetalle"), .Left = 294, .Top = 1, .Barra = 1,
                                  .LongitudEdit = 50, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 300,
                                  .NoGrabar = true});
  ImporteDetalle = new TEntrada(Owner, PanelFondo,
                                {.Name = QStringLiteral("ImporteDetalle"), .Left = 614, .Top = 1, .Barra = 1,
                                 .Tipo = Importe, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 100,
                                 .NoGrabar = true});
  // The casts give the braced list one element type; mixed pointer types would not compile.
  for (TComponente* c : {static_cast<TComponente*>(SubcuentaDetalle), static_cast<TComponente*>(ConceptoDetalle),
                         static_cast<TComponente*>(ImporteDetalle)}) {
    // Tagged first, so anything Loaded() triggers already finds the line's number.
    c->setTag(k);
    c->Loaded();
  }
  // Qt keeps a child added to an already visible parent hidden until it is shown explicitly.
  show();
}
