// The handlers of the invoice header (the customer or supplier applied,
// the tax id, the name, the invoice number, the concept, the third party,
// the invoice kind) and of the amounts block of TPantallaFacturas. The
// amounts handlers copy the block into a TImportesFactura, run the rule of
// the same name and copy the result back; each finds its line by Tag.

#include <QApplication>
#include <QToolButton>
#include <QVariant>

#include "accounting/CabeceraFactura.h"
#include "accounting/ImportesFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Referencias.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "recordbar/EntradaConsulta.h"

namespace {

QString ValorTexto(const TCampoTitulado* Campo) { return Campo ? Campo->Text().trimmed() : QString(); }

QString Columna(int Fichero, const char* Nombre) { return LeerTextoCampo(Fichero, Nombre).trimmed(); }

int EnteroColumna(int Fichero, const char* Nombre) { return Columna(Fichero, Nombre).toInt(); }

bool Marcado(const QString& Valor) { return Valor == QLatin1String("*"); }

// The line of an amounts field: its Tag, the surcharge quotas 11 to 14.
int LineaDe(QObject* Sender) {
  const auto* c = dynamic_cast<const TComponente*>(Sender);
  if (!c) return 0;
  const int t = c->Tag();
  return t > 10 ? t - 10 : t;
}

}  // namespace

void TPantallaFacturas::ConectarManejadores() {
  for (std::size_t i = 0; i < 4; ++i) {
    const int n = static_cast<int>(i) + 1;
    CuotaRecargo[i]->setTag(10 + n);
    PorcentajeIVA[i]->OnExit = [this](QObject* s) { SalidaTiposIVA(s); };
    BaseIVA[i]->OnSalidaconCambio = [this, i](QObject* s) {
      BaseTecleada[i] = true;
      SalidaBasesIVA(s);
    };
    CuotaIVA[i]->OnExit = [this](QObject* s) { SalidaCuotaIVA(s); };
    CuotaRecargo[i]->OnExit = [this](QObject* s) { SalidaCuotaIVA(s); };
    PorcentajeRecargo[i]->OnSalidaconCambio = [this](QObject* s) { SalidaRecargo(s); };
    BaseRecargo[i]->OnSalidaconCambio = [this](QObject* s) { SalidaBasesRecargo(s); };
  }
  BaseRetencion->OnSalidaconCambio = [this](QObject* s) { SalidaRetencion(s); };
  PorcentajeRetencion->OnSalidaconCambio = [this](QObject* s) { SalidaRetencion(s); };
  CuotaRetencion->OnSalidaconCambio = [this](QObject*) { CuotaRetencionSalidaconCambio(); };
  TipoRetencion->OnSalidaconCambio = [this](QObject*) { TipoRetencionSalidaconCambio(); };
  Suplidos->OnSalidaconCambio = [this](QObject*) { SuplidosSalidaconCambio(); };
  Total->OnExit = [this](QObject*) { TotalExit(); };
  Total->OnSalidaconCambio = [this](QObject*) { TotalSalidaconCambio(); };

  for (TEntradaConsulta* e : {Subcuenta, CuentaRetencion, SubcuentaDetalle, SubcuentaPago})
    e->OnAntesdeLeer = [this](QObject* s) { SubcuentasAntesdeLeer(s); };
  if (!lado.Recibida)
    CuentaVencimientos->OnAntesdeLeer = [this](QObject* s) { SubcuentasAntesdeLeer(s); };
  ConectarLineas();
  ConectarDistribucion();
  ConectarCopia();
  ConectarSaldo();
  for (QToolButton* b : {BotonOtrosDatosNO, BotonOtrosDatosSI})
    connect(b, &QToolButton::clicked, this, [this] { BotonOtrosDatosClick(); });
  Subcuenta->OnSalidaconCambio = [this](QObject* s) { SubcuentaSalidaconCambio(s); };
  NIF->OnSalidaconCambio = [this](QObject*) { NIFSalidaconCambio(); };
  Nombre->OnSalidaconCambio = [this](QObject*) { NombreSalidaconCambio(); };
  NumeroFactura->OnExit = [this](QObject*) { NumeroFacturaExit(); };
  NumeroFactura->OnSalidaconCambio = [this](QObject*) { NumeroFacturaSalidaconCambio(); };
  Concepto->OnSalidaconCambio = [this](QObject*) { ConceptoSalidaconCambio(); };
  FormadePago->OnSalidaconCambio = [this](QObject*) { ConceptoSalidaconCambio(); };
  Tercero->OnSalidaconCambio = [this](QObject*) { TerceroSalidaconCambio(); };
  if (lado.Recibida) {
    ClasificacionFactura->OnSalidaconCambio = [this](QObject*) { ClasificacionFacturaSalidaconCambio(); };
  } else {
    ClasificacionFactura->OnTexto = [this](QObject*) { ClasificacionFacturaTexto(); };
  }
}

// ---- Amounts ----

bool TPantallaFacturas::AplicaProrrata() const {
  return lado.Recibida && HayProrrata == 2 && Prorrata && ValorTexto(Prorrata) == QLatin1String("*");
}

TImportesFactura TPantallaFacturas::LeerImportes() const {
  TImportesFactura d;
  d.Recibida = lado.Recibida;
  d.ClasificacionFactura = ClasificacionFactura->Ve();
  for (std::size_t i = 0; i < 4; ++i) {
    d.BaseIVA[i] = BaseIVA[i]->V();
    d.PorcentajeIVA[i] = PorcentajeIVA[i]->V();
    d.CuotaIVA[i] = CuotaIVA[i]->V();
    d.BaseRecargo[i] = BaseRecargo[i]->V();
    d.PorcentajeRecargo[i] = PorcentajeRecargo[i]->V();
    d.CuotaRecargo[i] = CuotaRecargo[i]->V();
  }
  d.TotalBasesIVA = TotalBasesIVA->V();
  d.TotalBasesRecargo = TotalBasesRecargo->V();
  d.TotalCuotas = TotalCuotas->V();
  d.Suplidos = Suplidos->V();
  d.TipoRetencion = TipoRetencion->Ve();
  d.BaseRetencion = BaseRetencion->V();
  d.PorcentajeRetencion = PorcentajeRetencion->V();
  d.CuotaRetencion = CuotaRetencion->V();
  d.Total = Total->V();
  d.RecargoEquivalencia = RecargoEquivalencia;
  d.REAGP = lado.Recibida && REAGP;
  d.AplicaProrrata = AplicaProrrata();
  d.PorProrrata = PorProrrata;
  d.TiposIVA = ParametrosActual().TiposIVA;
  d.TiposRecargo = ParametrosActual().TiposRecargo;
  return d;
}

void TPantallaFacturas::EscribirImportes(const TImportesFactura& d) {
  for (std::size_t i = 0; i < 4; ++i) {
    BaseIVA[i]->setV(d.BaseIVA[i]);
    PorcentajeIVA[i]->setV(d.PorcentajeIVA[i]);
    CuotaIVA[i]->setV(d.CuotaIVA[i]);
    BaseRecargo[i]->setV(d.BaseRecargo[i]);
    PorcentajeRecargo[i]->setV(d.PorcentajeRecargo[i]);
    CuotaRecargo[i]->setV(d.CuotaRecargo[i]);
  }
  TotalBasesIVA->setV(d.TotalBasesIVA);
  TotalBasesRecargo->setV(d.TotalBasesRecargo);
  TotalCuotas->setV(d.TotalCuotas);
  BaseRetencion->setV(d.BaseRetencion);
  PorcentajeRetencion->setV(d.PorcentajeRetencion);
  CuotaRetencion->setV(d.CuotaRetencion);
  Total->setV(d.Total);
  // The copies of the totals on the other pages.
  TotalFacturaAnalitica->setV(d.TotalBasesIVA);
  TotalFacturaJustificacion->setV(d.TotalBasesIVA);
  TotalFacturaVencimientos->setV(d.Total);
  if (lado.Recibida && TotalFacturaObras) TotalFacturaObras->setV(d.TotalBasesIVA);
}

void TPantallaFacturas::FocoIngresoGasto() { SubcuentaDetalle->Foco(); }

// An exit towards the invoice's key (period, series, document) goes to
// another invoice, one by Shift+Tab goes back to the field before, and one
// the screen makes itself (to the field a message names) goes where it is
// sent: the focus rules of the fields left hold none of them back.
bool TPantallaFacturas::HaciaLaClave() const {
  if (FocoPrograma || Barra1->CampoAtras()) return true;
  const QWidget* f = QApplication::focusWidget();
  for (const QWidget* w : {static_cast<const QWidget*>(Ejercicio), static_cast<const QWidget*>(Serie),
                           static_cast<const QWidget*>(Documento)})
    if (f && w && (f == w || w->isAncestorOf(f))) return true;
  return false;
}

void TPantallaFacturas::EnfocarCampo(TControlDatos* Campo) {
  if (!Campo) return;
  const bool antes = FocoPrograma;
  FocoPrograma = true;
  QPointer<TPantallaFacturas> yo(this);
  Campo->Foco();
  if (yo) FocoPrograma = antes;
}

void TPantallaFacturas::ReiniciarSaltos() {
  BaseTecleada = {};
  NumeroPasado = false;
  SaltoDesde = nullptr;
}

void TPantallaFacturas::SalidaTiposIVA(QObject* Sender) {
  const int n = LineaDe(Sender);
  if (n < 1 || n > 4) return;
  // The line was typed on this pass: its base since the rate was last
  // left, or the rate itself.
  const auto* campo = dynamic_cast<const TCampoTitulado*>(Sender);
  const bool tecleada = BaseTecleada[static_cast<std::size_t>(n - 1)] || (campo && campo->Cambiado());
  BaseTecleada[static_cast<std::size_t>(n - 1)] = false;
  TImportesFactura d = LeerImportes();
  if (!::SalidaTiposIVA(d, n)) {
    EscribirImportes(d);
    if (!HaciaLaClave()) {
      Total->Foco();
      TotalDesdeTipo = true;
    }
    return;
  }
  EscribirImportes(d);
  // 8 and 9: the default line and the automatic collection.
  if (!CuentaporDefecto.isEmpty()) RellenarContrapartida(false);
  if (PagoDirecto) RellenarPagoDirecto();
  if (PagoDirecto && PeriodoPago && LeerPeriodo(ValorTexto(PeriodoPago))) {
    const int f = FechaPago->Vf();
    if (f != 0 && (f < PeriodoActual().FechaInicial || f > PeriodoActual().FechaFinal)) {
      MensajeAviso(lado.Recibida ? QStringLiteral("La fecha de pago no se corresponde con el ejercicio contable")
                                 : QStringLiteral("La fecha de cobro no se corresponde con el ejercicio contable"));
      FechaPago->setVf(0);
    }
  }
  if (lado.Recibida) CalcularImporteProrrata();
  if (HaciaLaClave()) return;
  // A line left empty goes on to its quota and the next lines, so that
  // Tab reaches every line; so does a typed line whose rate is passed
  // again: the quick road is for the line just typed.
  if (n > 1 && BaseIVA[static_cast<std::size_t>(n - 1)]->V() == 0.0) return;
  if (!tecleada) return;
  if (n == 1 && PorcentajeIVA[1]->V() != 0.0) {
    BaseIVA[1]->Foco();
  } else if (n == 2 && PorcentajeIVA[2]->V() != 0.0) {
    BaseIVA[2]->Foco();
  } else {
    FocoIngresoGasto();
    // Shift+Tab from there goes back to this rate, and Tab from the rate
    // then on to its quota and the next line.
    SaltoDesde = qobject_cast<QWidget*>(Sender);
  }
}

void TPantallaFacturas::SalidaBasesIVA(QObject* Sender) {
  const int n = LineaDe(Sender);
  if (n < 1 || n > 4) return;
  TImportesFactura d = LeerImportes();
  ::SalidaBasesIVA(d, n, BaseIVA[static_cast<std::size_t>(n - 1)]->V());
  EscribirImportes(d);
}

void TPantallaFacturas::SalidaCuotaIVA(QObject* Sender) {
  TImportesFactura d = LeerImportes();
  ::SalidaCuotaIVA(d);
  EscribirImportes(d);
  if (HaciaLaClave()) return;
  const auto* c = dynamic_cast<const TComponente*>(Sender);
  const int t = c ? c->Tag() : 0;
  if (t >= 1 && t <= 4) {
    // Without the surcharge a line's quota is its last field: on to the
    // next line, as a surcharge quota goes, and from the last to the
    // withholding.
    if (RecargoEquivalencia)
      PorcentajeRecargo[static_cast<std::size_t>(t - 1)]->Foco();
    else if (t < 4)
      BaseIVA[static_cast<std::size_t>(t)]->Foco();
    else
      TipoRetencion->Foco();
  } else if (t >= 11 && t <= 13) {
    BaseIVA[static_cast<std::size_t>(t - 10)]->Foco();
  } else if (t == 14) {
    TipoRetencion->Foco();
  }
}

void TPantallaFacturas::SalidaRecargo(QObject*) {
  TImportesFactura d = LeerImportes();
  ::SalidaRecargo(d);
  EscribirImportes(d);
}

void TPantallaFacturas::SalidaBasesRecargo(QObject* Sender) {
  const int n = LineaDe(Sender);
  if (n < 1 || n > 4) return;
  TImportesFactura d = LeerImportes();
  ::SalidaBasesRecargo(d, n, BaseRecargo[static_cast<std::size_t>(n - 1)]->V());
  EscribirImportes(d);
}

void TPantallaFacturas::SalidaRetencion(QObject*) {
  TImportesFactura d = LeerImportes();
  const bool hay = ::SalidaRetencion(d);
  EscribirImportes(d);
  if (!hay) {
    MensajeAviso(QStringLiteral("Debe indicar el tipo de retención"));
    TipoRetencion->Foco();
  }
}

void TPantallaFacturas::CuotaRetencionSalidaconCambio() {
  TImportesFactura d = LeerImportes();
  const bool hay = ::CuotaRetencionSalidaconCambio(d);
  EscribirImportes(d);
  if (!hay) {
    MensajeAviso(QStringLiteral("Debe indicar el tipo de retención"));
    TipoRetencion->Foco();
  }
}

void TPantallaFacturas::TipoRetencionSalidaconCambio() {
  if (TipoRetencion->Ve() == 3) {
    CuentaRetencion->show();
    CuentaRetencion->Foco();
  } else {
    CuentaRetencion->setText(QString());
    CuentaRetencion->hide();
    BaseRetencion->Foco();
  }
  DisponerBloqueIVA();
}

void TPantallaFacturas::SuplidosSalidaconCambio() {
  TImportesFactura d = LeerImportes();
  ::SuplidosSalidaconCambio(d);
  EscribirImportes(d);
}

void TPantallaFacturas::TotalExit() {
  // The total reached from the first rate, left by Tab with nothing typed:
  // on to the fields the rate passed over (the quota, the other lines, the
  // withholding), so that Tab reaches them. A click or the program's own
  // move elsewhere goes where it goes.
  const bool desdeTipo = TotalDesdeTipo;
  const bool tab = TabEnTotal;
  TotalDesdeTipo = false;
  TabEnTotal = false;
  if (desdeTipo && tab && !Total->Cambiado()) CuotaIVA[0]->Foco();
}

void TPantallaFacturas::TotalSalidaconCambio() {
  TImportesFactura d = LeerImportes();
  if (!::TotalSalidaconCambio(d, Total->V())) return;
  EscribirImportes(d);
  if (!CuentaporDefecto.isEmpty()) {
    RellenarContrapartida(true);
    if (lado.Recibida) CalcularImporteProrrata();
  } else {
    FocoIngresoGasto();
  }
  if (PagoDirecto) RellenarPagoDirecto();
}

void TPantallaFacturas::CalcularTotalCuotas() {
  if (!lado.Recibida) return;
  TotalCuotas->setV(::CalcularTotalCuotas(LeerImportes()));
}

void TPantallaFacturas::CalcularImporteProrrata() {
  ImportePro = 0.0;
  if (!AplicaProrrata()) return;
  const QString cuenta = ParametrosActual().CuentaProrrata.trimmed();
  if (cuenta.isEmpty()) return;
  ImportePro = ImporteProrrata(LeerImportes());
  const QString concepto = TextoContrapartida();
  // 4: the first line holding the pro-rata subaccount takes the amount.
  for (int k = 0; k <= NumRelacionSubcuentas; ++k) {
    const TCamposContrapartida c = CamposContrapartida(k);
    if (c.Subcuenta && ValorTexto(c.Subcuenta) == cuenta) {
      c.Importe->setV(ImportePro);
      CalcularTotalCuentas();
      return;
    }
  }
  // 5: none does. A filled main line gets a further line for it; an empty
  // one takes it and a further line opens for the rest of the expense.
  if (!ValorTexto(SubcuentaDetalle).isEmpty()) {
    BotonMasSubcuentasClick(BotonMasSubcuentas);
    if (NumRelacionSubcuentas > 0) {
      const TCamposContrapartida c = CamposContrapartida(NumRelacionSubcuentas);
      if (ValorTexto(c.Subcuenta).isEmpty()) {
        c.Subcuenta->setText(cuenta);
        c.Concepto->setText(concepto);
        c.Importe->setV(ImportePro);
      }
    }
  } else {
    SubcuentaDetalle->setText(cuenta);
    ConceptoDetalle->setText(concepto);
    ImporteDetalle->setV(ImportePro);
    BotonMasSubcuentasClick(BotonMasSubcuentas);
  }
  // 6.
  CalcularTotalCuentas();
}

// ---- Header ----

void TPantallaFacturas::SubcuentasAntesdeLeer(QObject* Sender) {
  auto* campo = dynamic_cast<TEntradaConsulta*>(Sender);
  if (!campo) return;
  campo->setText(ExpandirCuenta(ValorTexto(campo), ParametrosActual().DigitosPlan));
}

void TPantallaFacturas::SubcuentaSalidaconCambio(QObject* Sender) {
  // 1.
  RecargoEquivalencia = false;
  if (lado.Recibida) REAGP = false;
  TablaIVACliPro = {0, 0, 0};
  TablaRetencionCliPro = 0;
  // 2.
  const QString codigo = ValorTexto(Subcuenta);
  if (codigo.isEmpty() || !LocalizarRegistro(FicheroSubcuentas, codigo)) {
    Nombre->setText(QString());
    NIF->setText(QString());
    FormadePago->setText(QString());
    PanelBarraCliente->hide();
    return;
  }
  const int f = FicheroSubcuentas;
  // 3.
  const int tip = EnteroColumna(f, "TIP");
  if (tip != 0 && tip != TipodeFactura) {
    const QString m1 = lado.Recibida ? QStringLiteral("La subcuenta no se corresponde con la de un proveedor")
                                     : QStringLiteral("La subcuenta no se corresponde con la de un cliente");
    if (!Confirmar(m1, QStringLiteral("Confirme que desea introducir la subcuenta"), false)) {
      Subcuenta->setText(QString());
      if (lado.Recibida) {
        PanelBarraCliente->hide();
      } else {
        Nombre->setText(QString());
        NIF->setText(QString());
        FormadePago->setText(QString());
      }
      Subcuenta->Foco();
      return;
    }
    // The question may have moved nothing, but the record is read again
    // before its columns are.
    LocalizarRegistro(f, codigo);
  }
  // 4.
  Nombre->setText(Columna(f, "NOM"));
  NIF->setText(Columna(f, "NIF"));
  FormadePago->setText(Columna(f, "FORPAG"));
  TablaIVACliPro = {EnteroColumna(f, "TIVA1"), EnteroColumna(f, "TIVA2"), EnteroColumna(f, "TIVA3")};
  const int tipfac = EnteroColumna(f, "TIPFAC");
  const int clave = EnteroColumna(f, "CLAVE");
  const bool cueamo = Marcado(Columna(f, "CUEAMO"));
  const bool rec = Marcado(Columna(f, "REC"));
  const bool reagp = f == 415 && Marcado(Columna(f, "REAGP"));
  const int tret = EnteroColumna(f, "TRET");
  const bool generico = Marcado(Columna(f, "GEN"));
  const QString ctaaso = Columna(f, "CTAASO");
  const QString cpdef = Columna(f, "CPDEF");
  // 5.
  const int fecha = FechaFactura->Vf();
  if (TablaIVACliPro[0] != 0)
    for (std::size_t i = 0; i < 3; ++i) PorcentajeIVA[i]->setV(BuscarTipoIVA(TablaIVACliPro[i], fecha));
  // 6 and 7.
  ClasificacionFactura->setVe(ClasificacionSubcuenta(tipfac, TipodeFactura, Tipo303));
  Clave340->setVe(Clave340Subcuenta(clave, Tipo340));
  // 8.
  CriterioCaja->setText(CriterioCajaFactura(TipodeFactura, ParametrosActual().CriterioCaja, cueamo));
  // 9.
  RecargoEquivalencia = rec;
  if (lado.Recibida && reagp) REAGP = true;
  // 10.
  TablaRetencionCliPro = tret;
  if (tret == 0) {
    TipoRetencion->setVe(0);
    PorcentajeRetencion->setV(0.0);
  } else {
    TipoRetencion->setVe(BuscarTipoRetencion(tret));
    PorcentajeRetencion->setV(BuscarPorcentajeRetencion(tret, fecha));
  }
  // 11.
  for (std::size_t i = 0; i < 3; ++i)
    if (BaseIVA[i]->V() != 0.0) SalidaBasesIVA(BaseIVA[i]);
  if (BaseRetencion->V() != 0.0) SalidaRetencion(BaseRetencion);
  CuentaRetencion->setVisible(TipoRetencion->Ve() == 3);
  // 12.
  if (Sender == Subcuenta) {
    if (generico)
      NIF->Foco();
    else
      NumeroFactura->Foco();
  }
  // 13.
  CuentaporDefecto = ctaaso.toLongLong() != 0 ? ctaaso : CuentaGeneral;
  // 14 and 15.
  DisponerBloqueIVA();
  ConceptosNombre();
  // 16.
  if (ParametrosActual().SaldoCuenta != 0) CalcularSaldoFecha();
  // 17.
  CtaActual = codigo;
  NIFActual = ValorTexto(NIF);
  NombreActual = ValorTexto(Nombre);
  // 18.
  SubPagoDirecto = cpdef.isEmpty() ? SubcuentaPagoSerie : cpdef;
  CuentaVencimientos->setText(SubPagoDirecto);
  // 19: the record is located again before CPDIR is read.
  if (Barra1->Insertar) {
    const bool cpdir = LocalizarRegistro(f, codigo) && Marcado(Columna(f, "CPDIR"));
    PagoDirecto = cpdir || PagoDirectoenSerie;
  } else {
    PagoDirecto = false;
  }
  // 20.
  PanelBarraCliente->show();
}

void TPantallaFacturas::ConceptosNombre() {
  const TConceptoFactura c =
      ConceptoPartidaFactura(TipoConceptoPartida, TDisparoConcepto::Nombre, TipodeFactura, ValorTexto(NumeroFactura),
                             ValorTexto(Nombre), ConceptoPartida, ConceptoActual);
  if (c.Cambia) Concepto->setText(c.Texto);
  ConceptosLineas(static_cast<int>(TDisparoConcepto::Nombre));
}

void TPantallaFacturas::ConceptosLineas(int Disparo) {
  const auto disparo = static_cast<TDisparoConcepto>(Disparo);
  // Every income or expense line with a subaccount, main line first.
  for (int k = 0; k <= NumRelacionSubcuentas; ++k) {
    const TCamposContrapartida c = CamposContrapartida(k);
    if (!c.Subcuenta || ValorTexto(c.Subcuenta).isEmpty()) continue;
    const TConceptoFactura l = ConceptoContrapartidaFactura(TipoConceptoContrapartida, disparo, TipodeFactura,
                                                            ValorTexto(NumeroFactura), ValorTexto(Nombre),
                                                            ConceptoContrapartida);
    if (l.Cambia) c.Concepto->setText(l.Texto);
  }
  // Every collection or payment line with a period, fixed line first.
  for (int k = 0; k <= NumRelacionPagos; ++k) {
    const TCamposPago c = CamposPago(k);
    if (!c.Periodo || ValorTexto(c.Periodo).isEmpty()) continue;
    const TConceptoFactura p = ConceptoCobroFactura(TipoConceptoCobroSerie, disparo, TipodeFactura,
                                                    ValorTexto(NumeroFactura), ValorTexto(Nombre), ConceptoCobroSerie);
    if (p.Cambia) c.Concepto->setText(p.Texto);
  }
}

void TPantallaFacturas::NIFSalidaconCambio() {
  Nombre->setText(QString());
  const QString nif = ValorTexto(NIF);
  TAplicacion* a = ObtenerAplicacion();
  if (a && a->HayVZKComun && !ValorTexto(Subcuenta).isEmpty() && !nif.isEmpty() && !nif.contains(QChar(0x00FF)) &&
      LocalizarRegistro(45001, nif))
    Nombre->setText(Columna(45001, "NOMFIS"));
  if (!ValorTexto(Subcuenta).isEmpty()) {
    ConceptosNombre();
  } else if (!nif.isEmpty()) {
    const QString cuenta = BuscarSubcuentaNIF(FicheroSubcuentas, TipodeFactura, nif);
    if (!cuenta.isEmpty()) {
      Subcuenta->setText(cuenta);
      SubcuentaSalidaconCambio(this);
    } else {
      MensajeAviso(lado.Recibida ? QStringLiteral("No existe ningún Proveedor con el N.I.F. indicado")
                                 : QStringLiteral("No existe ningún Cliente con el N.I.F. indicado"));
      NIF->setText(QString());
      Subcuenta->Foco();
    }
  }
  NIFActual = ValorTexto(NIF);
  NombreActual = ValorTexto(Nombre);
}

void TPantallaFacturas::NombreSalidaconCambio() {
  TAplicacion* a = ObtenerAplicacion();
  const QString nif = ValorTexto(NIF);
  const QString nombre = ValorTexto(Nombre);
  if (a && a->HayVZKComun && !nif.isEmpty() && !nombre.isEmpty())
    GrabarDatosNIF(nif, nombre, QString(), QString(), 0, QString(), QString(), QString(), QString());
  const TConceptoFactura c = ConceptoPartidaFactura(TipoConceptoPartida, TDisparoConcepto::Nombre, TipodeFactura,
                                                    ValorTexto(NumeroFactura), nombre, ConceptoPartida, ConceptoActual);
  if (c.Cambia) Concepto->setText(c.Texto);
  NombreActual = nombre;
  ConceptosLineas(static_cast<int>(TDisparoConcepto::Nombre));
}

void TPantallaFacturas::NumeroFacturaExit() {
  // 1 and 2.
  const TConceptoFactura c = ConceptoPartidaFactura(TipoConceptoPartida, TDisparoConcepto::Numero, TipodeFactura,
                                                    ValorTexto(NumeroFactura), ValorTexto(Nombre), ConceptoPartida,
                                                    ConceptoActual);
  if (c.Cambia) Concepto->setText(c.Texto);
  // The number's quick road holds on its first exit on the invoice and
  // whenever it is typed anew; passed again, Tab goes on to the fields the
  // screen shows after it (the tax id, the name, the concept, the kind).
  if (!HaciaLaClave() && (!NumeroPasado || NumeroFactura->Cambiado())) {
    NumeroPasado = true;
    if (c.FocoConcepto)
      Concepto->Foco();
    else if (ParametrosActual().FacturasporTotales)
      Total->Foco();
    else
      BaseIVA[0]->Foco();
  }
  // 3.
  if (Justificante->isVisible()) Justificante->setText(ValorTexto(NumeroFactura));
  // 4.
  ConceptosLineas(static_cast<int>(TDisparoConcepto::Numero));
}

void TPantallaFacturas::NumeroFacturaSalidaconCambio() {
  const QString numero = ValorTexto(NumeroFactura);
  bool ok = false;
  const int entero = numero.toInt(&ok);
  FacturaEntero->setVe(ok ? entero : 0);
  if (!ParametrosActual().ChequeoFactura) return;
  QString serie;
  int documento = 0;
  if (!BuscarFacturaDuplicada(ValorTexto(Ejercicio), TipodeFactura, ValorTexto(Subcuenta), numero, serie, documento)) return;
  if (!Confirmar(TextoFacturaDuplicada(TipodeFactura, serie, documento),
                 QStringLiteral("Confirme si desea acceder a dicho documento"), true))
    return;
  Serie->setText(serie);
  CargarDatosSerie();
  Documento->setVe(documento);
  NumeroFactura->Foco();
  Barra1->SalidaCampoClave(3, Barra1);
}

void TPantallaFacturas::ConceptoSalidaconCambio() {
  const QString codigo = CodigoConceptoPredefinido(ValorTexto(Concepto));
  QString nombre;
  if (!codigo.isEmpty() && BuscarConceptoPredefinido(codigo, nombre)) Concepto->setText(nombre);
  ConceptoActual = ValorTexto(Concepto);
}

void TPantallaFacturas::TerceroSalidaconCambio() {
  const QString codigo = ValorTexto(Tercero);
  if (!codigo.isEmpty() && !codigo.contains(QChar(0x00FF)) && LocalizarRegistro(71, codigo))
    Nombre->setText(Columna(71, "NOM"));
}

// The income and expense lines' total comes with those lines; the invoice
// kind changes nothing else here.
void TPantallaFacturas::ClasificacionFacturaTexto() {}

void TPantallaFacturas::ClasificacionFacturaSalidaconCambio() {}
