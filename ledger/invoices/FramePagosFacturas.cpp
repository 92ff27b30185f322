#include "ledger/invoices/FramePagosFacturas.h"

#include <QToolButton>

#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

TPagosFacturas::TPagosFacturas(TFormulario* Owner, QWidget* Parent, int k)
    : QFrame(Parent), TComponente(Owner, this) {
  setName(QStringLiteral("FrameP%1").arg(k - 1));
  setGeometry(6, 25 * k + 32, 860, 25);
  PanelFondo = new QWidget(this);
  PanelFondo->setObjectName(QStringLiteral("PanelFondo"));
  PanelFondo->setGeometry(0, 0, 860, 25);
  auto campo = [Owner, this](const PropiedadesEntrada& p) { return new TEntrada(Owner, PanelFondo, p); };
  DocumentoPago = campo({.Name = QStringLiteral("DocumentoPago"), .Left = 2, .Top = 1, .Barra = 1, .Tipo = Entero,
                         .LongitudEdit = 5, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 50,
                         .NoGrabar = true});
  SubcuentaPago = new TEntradaConsulta(
      Owner, PanelFondo,
      {.Name = QStringLiteral("SubcuentaPago"), .Left = 60, .Top = 1, .Barra = 1, .NoGrabar = true,
       .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .SQLGrid = TCadenaFiltro("TIP=4 AND (NOACT<>'*' OR NOACT IS NULL)"), .CampoSubcuenta = true,
       .LongitudEdit = 12, .Titulo = QString(), .TituloEsp = 0, .WidthEntrada = 120, .WidthSalida = 0,
       .NoVisualizarBoton = true});
  FechaPago = campo({.Name = QStringLiteral("FechaPago"), .Left = 190, .Top = 1, .Barra = 1, .Tipo = ::Fecha,
                     .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 80, .NoGrabar = true});
  ConceptoPago = campo({.Name = QStringLiteral("ConceptoPago"), .Left = 284, .Top = 1, .Barra = 1, .LongitudEdit = 30,
                        .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 220, .NoGrabar = true});
  SeriePago = new TEntradaConsulta(
      Owner, PanelFondo,
      {.Name = QStringLiteral("SeriePago"), .Left = 514, .Top = 1, .Barra = 1, .NoGrabar = true, .FicheroSalida = 4,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"), .NoExiste = true,
       .Mayusculas = true, .LongitudEdit = 5, .Titulo = QString(), .TituloEsp = 0, .WidthEntrada = 50,
       .WidthSalida = 0, .NoVisualizarBoton = true});
  PeriodoPago = new TEntradaConsulta(
      Owner, PanelFondo,
      {.Name = QStringLiteral("PeriodoPago"), .Left = 574, .Top = 1, .Barra = 1, .NoGrabar = true,
       .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .Mayusculas = true, .LongitudEdit = 5, .Titulo = QString(), .TituloEsp = 0, .WidthEntrada = 50,
       .WidthSalida = 0, .NoVisualizarBoton = true});
  ImportePago = campo({.Name = QStringLiteral("ImportePago"), .Left = 634, .Top = 1, .Barra = 1, .Tipo = Importe,
                       .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 90, .NoGrabar = true});
  auto oculto = [&campo](const char* nombre, TEntradaTipo tipo) {
    return campo({.Name = QString::fromLatin1(nombre), .Barra = 1, .Tipo = tipo, .LongitudEdit = 34,
                  .NoGrabar = true, .Visible = false});
  };
  DescripcionPago = oculto("DescripcionPago", Texto);
  MedioPago = oculto("MedioPago", Entero);
  MetalicoPago = oculto("MetalicoPago", Texto);
  ModificadoPago = oculto("ModificadoPago", Texto);
  auto boton = [this](const char* nombre) {
    auto* b = new QToolButton(PanelFondo);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(QStringLiteral("Otros datos del cobro"));
    b->setGeometry(730, 2, 125, 20);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  BotonOtrosPagoSI = boton("BotonOtrosPagoSI");
  BotonOtrosPagoNO = boton("BotonOtrosPagoNO");
  BotonOtrosPagoSI->hide();
  for (TComponente* c : std::initializer_list<TComponente*>{
           PeriodoPago, SeriePago, DocumentoPago, SubcuentaPago, FechaPago, ConceptoPago, ImportePago,
           DescripcionPago, MedioPago, MetalicoPago, ModificadoPago}) {
    c->setTag(k);
    c->Loaded();
  }
  BotonOtrosPagoSI->setProperty("Tag", k);
  BotonOtrosPagoNO->setProperty("Tag", k);
  show();
}
