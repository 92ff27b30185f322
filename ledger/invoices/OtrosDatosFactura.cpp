#include "ledger/invoices/OtrosDatosFactura.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include "accounting/ComprobacionesAsiento.h"
#include "accounting/Periodos.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Teclas.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

constexpr int kAlturaBarra = 39;
constexpr int kAnchura = 620;
constexpr int kAltura347 = 70;
constexpr int kAlturaOtros = 78;

// The value of a field as the other screen's copy takes it.
template <class Destino, class Origen>
void Copiar(Destino* A, const Origen* De) {
  if (A && De) A->setText(De->Text());
}

}  // namespace

TDialogoOtrosDatos::TDialogoOtrosDatos(TPantallaFacturas* Factura)
    : TFormulario(Factura), FFactura(Factura), FRecibida(Factura && Factura->Lado().Recibida) {
  setObjectName(FRecibida ? QStringLiteral("F08OtrosDatos") : QStringLiteral("F07OtrosDatos"));
  setWindowTitle(QStringLiteral("Otros datos"));
  setModal(true);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setGeometry(0, 0, kAnchura, kAlturaBarra);

  auto* contenido = new QWidget(this);
  contenido->setObjectName(QStringLiteral("PanelDatosOtros"));
  contenido->setGeometry(0, kAlturaBarra, kAnchura, 700);
  auto campo = [this](QWidget* P, const PropiedadesEntrada& Props) { return new TEntrada(this, P, Props); };
  // The key of the header, filled from the invoice screen.
  Ejercicio = campo(contenido, {.Name = QStringLiteral("Ejercicio"), .Barra = 1, .Field = QStringLiteral("EJE"),
                                .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"), .Visible = false});
  Serie = campo(contenido, {.Name = QStringLiteral("Serie"), .Barra = 1, .Field = QStringLiteral("SER"),
                            .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"), .Visible = false});
  Documento = campo(contenido, {.Name = QStringLiteral("Documento"), .Barra = 1, .Field = QStringLiteral("COD"),
                                .Tipo = Entero, .LongitudEdit = 5, .Titulo = QStringLiteral("Docum."),
                                .Visible = false});

  PanelModelo340 = new QGroupBox(QStringLiteral("Datos Modelo 340"), contenido);
  PanelModelo340->setObjectName(QStringLiteral("PanelModelo340"));
  QWidget* b = PanelModelo340;
  int y = 20;
  auto fila = [&y](int Salto = 25) {
    const int r = y;
    y += Salto;
    return r;
  };
  auto marca = [&](const char* Nombre, const char* Columna, const QString& Titulo, QWidget* P, int Top) {
    return campo(P, {.Name = QString::fromLatin1(Nombre), .Left = 8, .Top = Top, .Barra = 1,
                     .TipoEntrada = TeCheck, .Field = QString::fromLatin1(Columna), .Titulo = Titulo,
                     .TituloEsp = 300});
  };
  auto texto = [&](const char* Nombre, const char* Columna, TEntradaTipo Tipo, int Longitud, const QString& Titulo,
                   int Left, int Top, int Esp = 160) {
    return campo(b, {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Barra = 1,
                     .Field = QString::fromLatin1(Columna), .Tipo = Tipo, .LongitudEdit = Longitud, .Titulo = Titulo,
                     .TituloEsp = Esp, .EdicionWidth = Longitud > 10 ? 220 : 80});
  };
  NoIncluir340 = marca("NoIncluir340", "CTACLI", QStringLiteral(" No incluir en modelo 340"), b, fila());
  Clave340 = new TEntradaConsulta(
      this, b,
      {.Name = QStringLiteral("Clave340"), .Left = 8, .Top = fila(), .Barra = 1, .Field = QStringLiteral("CLAVE"),
       .FicheroSalida = 919, .CampoEntrada1 = QStringLiteral("TIP"), .CampoEntrada2 = QStringLiteral("COD"),
       .EntradaSegundaValor = FRecibida ? QStringLiteral("45") : QStringLiteral("44"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(1/.),NOM(350/Descripción)"),
       .SQLGrid = FRecibida ? TCadenaFiltro("COD<>21") : TCadenaFiltro("COD<>24"), .NoExiste = true,
       .Tipo = ecEntero, .Ceros = true, .LongitudEdit = 2, .Titulo = QStringLiteral("Otras operaciones"),
       .TituloEsp = 160, .WidthEntrada = 40, .WidthSalida = 300});
  Label340 = new QLabel(QStringLiteral("_________________Acumulación de facturas______________"), b);
  Label340->setObjectName(QStringLiteral("Label340"));
  Label340->setGeometry(8, fila(20), 560, 18);
  Factura340 = texto("Factura340", "FAC340", Entero, 5, QStringLiteral("Nº facturas"), 8, fila());
  Primera340 = texto("Primera340", "PRI340", Texto, 30, QStringLiteral("Primer número"), 8, fila());
  Ultima340 = texto("Ultima340", "ULT340", Texto, 30, QStringLiteral("Ultimo número"), 8, fila());
  Intracomunitarias340 = marca("Intracomunitarias340", "INT340",
                               QStringLiteral("Determinadas operaciones intracomunitarias"), b, fila());
  OtrasFacturas340 = texto("OtrasFacturas340", "OTR340", Texto, 30, QStringLiteral("Otras facturas"), 8, fila());
  const int top = fila();
  Plazo340 = texto("Plazo340", "PLA340", Entero, 4, QStringLiteral("Plazo"), 8, top, 60);
  Descripcion340 = texto("Descripcion340", "DES340", Texto, 30, QStringLiteral("Descripción bienes"), 170, top, 130);
  if (FRecibida) {
    BienInversion340 = marca("BienInversion340", "INV340", QStringLiteral("Bien de inversión"), b, fila());
    Prorrata340 = texto("Prorrata340", "PRO340", Numero, 5, QStringLiteral("Prorrata definitiva"), 8, fila());
    Identificacion340 =
        texto("Identificacion340", "IDE340", Texto, 30, QStringLiteral("Identificación entrega"), 8, fila());
    Bien340 = texto("Bien340", "BIE340", Texto, 30, QStringLiteral("Identificación bien"), 8, fila());
    Fecha340 = campo(b, {.Name = QStringLiteral("Fecha340"), .Left = 8, .Top = fila(), .Barra = 1,
                         .Field = QStringLiteral("FEC340"), .Tipo = ::Fecha,
                         .Titulo = QStringLiteral("Fecha inicio utilización"), .TituloEsp = 160});
    auto* label1 = new QLabel(QStringLiteral("____________________Datos Importación_________________"), b);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(8, fila(20), 560, 18);
    Dua340 = texto("Dua340", "CONTES", Texto, 40, QStringLiteral("Número DUA"), 8, fila());
    Aduana340 = new TEntradaConsulta(
        this, b,
        {.Name = QStringLiteral("Aduana340"), .Left = 8, .Top = fila(), .Barra = 1, .Field = QStringLiteral("SUB3"),
         .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
         .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
         .SQLGrid = TCadenaFiltro("TIP=2 AND (NOACT<>'*' OR NOACT IS NULL)"), .FichaAcceso = 152,
         .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12,
         .Titulo = QStringLiteral("Proveedor Aduana"), .TituloEsp = 160, .WidthEntrada = 100,
         .WidthSalida = 280});
  }

  auto* caja347 = new QGroupBox(QStringLiteral("Datos Modelo 347"), contenido);
  caja347->setObjectName(QStringLiteral("GroupBox347"));
  NoIncluir347 = marca("NoIncluir347", "NO347", QStringLiteral(" No incluir en modelo 347"), caja347, 20);
  if (!FRecibida)
    Inmuebles347 = marca("Inmuebles347", "TRAINM", QStringLiteral(" Transmisión de inmuebles"), caja347, 44);
  auto* cajaOtros = new QGroupBox(QStringLiteral("Otros Datos de la Factura"), contenido);
  cajaOtros->setObjectName(QStringLiteral("GroupBoxOtros"));
  IVADeducible = campo(cajaOtros, {.Name = QStringLiteral("IVADeducible"), .Left = 8, .Top = 20, .Barra = 1,
                                   .Field = QStringLiteral("IMP2"), .Tipo = Numero, .LongitudEdit = 6,
                                   .Titulo = QStringLiteral("% I.V.A. deducible"), .TituloEsp = 160});
  CriterioCaja = marca("CriterioCaja", "SUB2", QStringLiteral("Factura acogida a Criterio de Caja"), cajaOtros, 46);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = DescripcionBotones(
                       {QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                       {QStringLiteral("Diskette*Grabar datos")}),
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .CampoFoco = CriterioCaja,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  NoIncluir340->OnChange = [this](QObject*) { VisualizarDatos340(); };
  setKeyPreview(true);
  OnKeyDown = [this](QObject*, quint16& Tecla, TShiftState) {
    if (Tecla != VK::Escape) return;
    Tecla = 0;
    Barra1Funcion(27);
  };
  // The bar is initialised when the dialog is shown; the header is read
  // after that.
  OnShow = [this](QObject* Sender) {
    MostrarVentana(Sender);
    FormActivate();
    CriterioCaja->Foco();
  };
  Loaded();
  VisualizarDatos340();
}

void TDialogoOtrosDatos::VisualizarDatos340() {
  const bool fuera = NoIncluir340->Text().trimmed() == QLatin1String("*");
  for (QWidget* w : std::initializer_list<QWidget*>{Clave340, Label340, Factura340, Primera340, Ultima340,
                                                    Intracomunitarias340, OtrasFacturas340, Plazo340,
                                                    Descripcion340})
    w->setVisible(!fuera);
  const int caja = fuera ? 55 : (FRecibida ? 441 : 250);
  PanelModelo340->setGeometry(4, 0, kAnchura - 8, caja);
  if (auto* c = findChild<QGroupBox*>(QStringLiteral("GroupBox347"))) c->setGeometry(4, caja, kAnchura - 8, kAltura347);
  if (auto* c = findChild<QGroupBox*>(QStringLiteral("GroupBoxOtros")))
    c->setGeometry(4, caja + kAltura347, kAnchura - 8, kAlturaOtros);
  const int alto = fuera ? 259 : (FRecibida ? 643 : 452);
  setFixedSize(kAnchura, alto - (SinBarra ? kAlturaBarra : 0));
}

namespace {

// The fields the dialog edits for the invoice screen, each by its member in
// both, and the side that has it. Clave340 (a code) and Aduana340 (a
// look-up in the dialog) are copied apart.
enum TLadoCampo { kAmbos, kSoloEmitidas, kSoloRecibidas };
struct TCampoOtrosDatos {
  TEntrada* TDialogoOtrosDatos::*Dialogo;
  TEntrada* TPantallaFacturas::*Factura;
  TLadoCampo Lado;
};
using D = TDialogoOtrosDatos;
using F = TPantallaFacturas;
const TCampoOtrosDatos kCamposOtrosDatos[] = {
    {&D::CriterioCaja, &F::CriterioCaja, kAmbos},
    {&D::IVADeducible, &F::IVADeducible, kAmbos},
    {&D::Inmuebles347, &F::Inmuebles347, kSoloEmitidas},
    {&D::NoIncluir347, &F::NoIncluir347, kAmbos},
    {&D::NoIncluir340, &F::NoIncluir340, kAmbos},
    {&D::Factura340, &F::Factura340, kAmbos},
    {&D::Primera340, &F::Primera340, kAmbos},
    {&D::Ultima340, &F::Ultima340, kAmbos},
    {&D::Intracomunitarias340, &F::Intracomunitarias340, kAmbos},
    {&D::OtrasFacturas340, &F::OtrasFacturas340, kAmbos},
    {&D::Plazo340, &F::Plazo340, kAmbos},
    {&D::Descripcion340, &F::Descripcion340, kAmbos},
    {&D::BienInversion340, &F::BienInversion340, kSoloRecibidas},
    {&D::Prorrata340, &F::Prorrata340, kSoloRecibidas},
    {&D::Fecha340, &F::Fecha340, kSoloRecibidas},
    {&D::Identificacion340, &F::Identificacion340, kSoloRecibidas},
    {&D::Bien340, &F::Bien340, kSoloRecibidas},
    {&D::Dua340, &F::Dua340, kSoloRecibidas},
};

}  // namespace

void TDialogoOtrosDatos::CopiarOtrosDatos(bool Traer) {
  TPantallaFacturas* f = FFactura;
  if (!f) return;
  auto copiar = [Traer](auto* Dialogo, auto* Factura) {
    if (Traer)
      Copiar(Dialogo, Factura);
    else
      Copiar(Factura, Dialogo);
  };
  for (const TCampoOtrosDatos& c : kCamposOtrosDatos)
    if (c.Lado == kAmbos || (c.Lado == kSoloRecibidas) == FRecibida) copiar(this->*c.Dialogo, f->*c.Factura);
  if (Traer)
    Clave340->setVe(f->Clave340->Ve());
  else
    f->Clave340->setVe(Clave340->Ve());
  if (FRecibida) copiar(Aduana340, f->Aduana340);
}

void TDialogoOtrosDatos::CargarOtrosDatos() {
  if (!FFactura) return;
  CopiarOtrosDatos(true);
  VisualizarDatos340();
}

void TDialogoOtrosDatos::TraspasarOtrosDatos() { CopiarOtrosDatos(false); }

void TDialogoOtrosDatos::FormActivate() {
  if (!FFactura) return;
  // 1 and 2: the invoice's header read by its key.
  Ejercicio->setText(FFactura->Ejercicio->Text().trimmed());
  Serie->setText(FFactura->Serie->Text().trimmed());
  Documento->setVe(FFactura->Documento->Ve());
  Barra1->SalidaCampoClave(3, Barra1);
  // 3: what the invoice screen holds wins over what is stored.
  CargarOtrosDatos();
  Barra1->setHayModificacion(false);
  SehaGrabado = false;
}

void TDialogoOtrosDatos::Barra1DespuesdeLeer() {
  // A new invoice: the data travel back to it and are saved with it.
  SinBarra = Barra1->Insertar;
  Barra1->setVisible(!SinBarra);
  if (auto* c = findChild<QWidget*>(QStringLiteral("PanelDatosOtros"))) c->move(0, SinBarra ? 0 : kAlturaBarra);
  VisualizarDatos340();
}

void TDialogoOtrosDatos::Barra1Funcion(int Funcion) {
  if (Funcion == 27) {
    // The field being edited is left first, so that its exit runs.
    SelectNext(true);
    Close();
    return;
  }
  if (Funcion == 1 && !SinBarra) Barra1->Grabacion();
}

void TDialogoOtrosDatos::Barra1AntesdeGrabar(bool& NoGrabar) {
  // The dialog writes the header of a stored invoice: the period and the
  // month are checked as a save of the invoice checks them.
  const QString periodo = Ejercicio->Text().trimmed();
  const int fecha = FFactura ? FFactura->Fecha->Vf() : 0;
  auto rechazar = [&](const QString& m1, const QString& m2) {
    NoGrabar = true;
    MensajeAviso(m1, m2);
  };
  if (!LeerPeriodoActualizado(periodo)) return rechazar(QStringLiteral("Periodo contable inexistente"), QString());
  if (PeriodoActual().Cerrado)
    return rechazar(QStringLiteral("El periodo contable está cerrado"),
                    QStringLiteral("No es posible realizar ninguna modificación"));
  if (MesBloqueado(PeriodoActual().MesBloqueado, fecha, true)) return rechazar(TextoMesBloqueado(fecha), QString());
  TraspasarOtrosDatos();
}

void TDialogoOtrosDatos::Barra1DespuesdeGrabar() {
  SehaGrabado = true;
  Close();
}

void TDialogoOtrosDatos::Ejecutar() { exec(); }

void TDialogoOtrosDatos::FormClose() {
  if (!SehaGrabado) TraspasarOtrosDatos();
  if (Barra1->HayModificacion() && FFactura && FFactura->Barra1) FFactura->Barra1->setHayModificacion(true);
}

void TDialogoOtrosDatos::done(int Resultado) {
  // The values go back however the dialog closes, once.
  if (!FCerrado) {
    FCerrado = true;
    FormClose();
  }
  TFormulario::done(Resultado);
}
