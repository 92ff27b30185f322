// The save and the delete of the two invoice registers. Before the save's
// transaction opens: the checks in their fixed order, with their messages
// and focus moves, and a dry run of the posting that must balance; then
// the header values copied into the detail lines. Inside the transaction:
// the period and month read again, the bar's writes, the income or expense
// lines, the collection lines, the posting and the collection entries
// (accounting/GrabacionFactura.h), so that nothing is half posted. The
// stored document and the attachments follow the commit. A delete is one
// transaction too; the files it removes go after its commit.

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "accounting/ComprobacionesAsiento.h"
#include "accounting/Facturas.h"
#include "accounting/GrabacionFactura.h"
#include "accounting/LineasFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistroFacturaPantalla.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "common/Errores.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "data/Importes.h"
#include "data/SiguienteCodigo.h"
#include "data/TransaccionAsiento.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// Detail buffers of Barra1: 1 analytic (25), 2 due dates (27), 3 issued
// justification (80) / received works (78), 4 received justification (80).
constexpr int kAnalitica = 1;
constexpr int kVencimientos = 2;
constexpr int kTercero = 3;
constexpr int kCuarto = 4;

QString TextoCampo(const TCampoTitulado* Campo) { return Campo ? Campo->Text().trimmed() : QString(); }

bool Marcado(const QString& Valor) { return Valor.trimmed() == QLatin1String("*"); }

// The rounded sum of a column over a detail buffer.
double SumaBuffer(TClientDataSet* b, const char* Columna) {
  if (!b || !b->Active() || b->IsEmpty()) return 0.0;
  const TField* f = b->FindField(QLatin1String(Columna));
  if (!f) return 0.0;
  const TBookmark marca = b->GetBookmark();
  double total = 0.0;
  for (b->First(); !b->Eof(); b->Next()) total = RedondearImporte(total + b->FindField(QLatin1String(Columna))->AsFloat());
  if (marca != 0 && b->BookmarkValid(marca)) b->GotoBookmark(marca);
  return total;
}

// Every line of a detail buffer given the values by column; the buffer
// keeps its row. Columns the buffer lacks are passed over.
void AsignarLineas(TClientDataSet* b, const QList<QPair<QString, QVariant>>& Valores) {
  if (!b || !b->Active() || b->IsEmpty()) return;
  const TBookmark marca = b->GetBookmark();
  for (b->First(); !b->Eof(); b->Next()) {
    b->Edit();
    try {
      for (const auto& [columna, valor] : Valores)
        if (TField* f = b->FindField(columna)) f->setValue(valor);
      b->Post();
    } catch (...) {
      b->Cancel();
      throw;
    }
  }
  if (marca != 0 && b->BookmarkValid(marca)) b->GotoBookmark(marca);
}

QString MensajeSubcuentaBloqueada(const QString& Cuenta, int Hasta) {
  return QStringLiteral("La Subcuenta ") + Cuenta + QStringLiteral(" está bloqueada hasta el ") + FechaATexto(Hasta);
}

// The withholding account of a kind in the parameters and the value of
// PasoParametros that opens it on screen 55; Paso 0 when the kind has none.
struct TCuentaRetencionParametros {
  QString Cuenta;
  int Paso = 0;
};

TCuentaRetencionParametros CuentaRetencionParametros(bool Recibida, int Tipo) {
  const TParametrosActual& p = ParametrosActual();
  if (!Recibida) {
    switch (Tipo) {
      case 1:
      case 4: return {p.CuentaRetenProfesionalesEmi, 1};
      case 2: return {p.CuentaRetenAlquileresLocEmi, 2};
      case 6: return {p.CuentaRetenAlquileresNegEmi, 3};
      default: return {};
    }
  }
  switch (Tipo) {
    case 1:
    case 4: return {p.CuentaRetenProfesionalesRec, 4};
    case 2: return {p.CuentaRetenAlquileresLocRec, 5};
    case 6: return {p.CuentaRetenAlquileresNegRec, 6};
    case 5: return {p.CuentaRetenModulos, 7};
    default: return {};
  }
}

const QString kContinuar = QStringLiteral("¿Desea continuar con la grabación?");

}  // namespace

void TPantallaFacturas::ConectarGrabacion() {
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnAntesdeEscribir = [this](QObject*) { Barra1AntesdeEscribir(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnBorrar = [this](QObject*) { Barra1Borrar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeBorrar(); };
}

TDatosRegistroFactura TPantallaFacturas::DatosRegistroFactura() const {
  TDatosRegistroFactura d;
  d.TipodeFactura = TipodeFactura;
  d.ClasificacionFactura = ClasificacionFactura->Ve();
  d.Ejercicio = TextoCampo(Ejercicio);
  d.Serie = TextoCampo(Serie);
  d.Documento = Documento->Ve();
  d.Fecha = Fecha->Vf();
  d.Subcuenta = TextoCampo(Subcuenta);
  d.NumeroFactura = TextoCampo(NumeroFactura);
  d.Concepto = Concepto->Text();
  d.Doble = TextoCampo(Doble);
  d.Nombre = Nombre->Text();
  d.NIF = TextoCampo(NIF);
  d.Total = Total->V();
  d.Tercero = TextoCampo(Tercero);
  d.Justificante = TextoCampo(Justificante);
  d.ImportePro = lado.Recibida ? ImportePro : 0.0;
  d.TipoRetencion = TipoRetencion->Ve();
  d.CuentaRetencion = TextoCampo(CuentaRetencion);
  d.DesgloseRetencion = ParametrosActual().DesgloseRetencion;
  d.BaseRetencion = BaseRetencion->V();
  d.PorcentajeRetencion = PorcentajeRetencion->V();
  d.CuotaRetencion = CuotaRetencion->V();
  const QList<TLineaContrapartida> lineas = LineasContrapartida();
  d.LineaFormulario = lineas.value(0);
  d.Lineas = lineas.mid(1);
  for (std::size_t k = 0; k < 4; ++k) {
    d.BaseIVA[k] = BaseIVA[k]->V();
    d.PorcentajeIVA[k] = PorcentajeIVA[k]->V();
    d.CuotaIVA[k] = CuotaIVA[k]->V();
    d.PorcentajeRecargo[k] = PorcentajeRecargo[k]->V();
    d.CuotaRecargo[k] = CuotaRecargo[k]->V();
  }
  return d;
}

// ---- Saving ----

void TPantallaFacturas::Barra1AntesdeGrabar(bool& NoGrabar) {
  QPointer<TPantallaFacturas> yo(this);
  const TParametrosActual& par = ParametrosActual();
  const bool descuadres = par.PermitirDescuadres;
  ModificadoAlGrabar = false;
  for (const TBarra* b : {Barra1, Barra2, Barra3, Barra4, lado.Recibida ? Barra6 : nullptr})
    if (b && b->HayModificacion()) ModificadoAlGrabar = true;

  // The field a refusal names takes the focus before its message shows,
  // so that keys typed on meanwhile land in it, and keeps it after.
  const auto rechazar = [&](const QString& Linea1, const QString& Linea2, TControlDatos* Foco) {
    if (Foco) EnfocarCampo(Foco);
    if (!yo) return;
    MensajeAviso(Linea1, Linea2);
    NoGrabar = true;
    if (!yo || !Foco || !Foco->Control()) return;
    // The window's own focus: the one it gives back once it is active
    // again after the message's window.
    const QWidget* f = Foco->Control()->window()->focusWidget();
    if (!f || !(f == Foco->Control() || Foco->Control()->isAncestorOf(f))) EnfocarCampo(Foco);
  };
  // A question answered no fails its step; a screen gone meanwhile too.
  const auto preguntar = [&](const QString& Linea1, const QString& Linea2, bool SiPorDefecto,
                             TControlDatos* Foco) {
    const bool si = Confirmar(Linea1, Linea2, SiPorDefecto);
    if (!yo) {
      NoGrabar = true;
      return false;
    }
    if (si) return true;
    NoGrabar = true;
    if (Foco) Foco->Foco();
    return false;
  };
  const auto bloqueada = [&](const QStringList& Cuentas, int FechaPrueba) {
    QString cuenta;
    int hasta = 0;
    if (!BuscarSubcuentaBloqueada(Cuentas, FechaPrueba, cuenta, hasta)) return false;
    rechazar(MensajeSubcuentaBloqueada(cuenta, hasta), QString(), nullptr);
    return true;
  };

  // 1 and 2: the period and the month, read fresh.
  const QString periodo = TextoCampo(Ejercicio);
  const int fecha = Fecha->Vf();
  if (!LeerPeriodoActualizado(periodo)) {
    rechazar(QStringLiteral("Periodo contable inexistente"), QString(), nullptr);
    return;
  }
  if (PeriodoActual().Cerrado) {
    rechazar(QStringLiteral("El periodo contable está cerrado"),
             QStringLiteral("No es posible realizar ninguna modificación"), nullptr);
    return;
  }
  if (MesBloqueado(PeriodoActual().MesBloqueado, fecha, true)) {
    rechazar(TextoMesBloqueado(fecha), QString(), nullptr);
    return;
  }
  // 3 and 4: the customer or supplier, then each counterpart line.
  if (bloqueada({TextoCampo(Subcuenta)}, fecha)) return;
  QStringList contrapartidas;
  for (const TLineaContrapartida& l : LineasContrapartida())
    if (!l.Subcuenta.isEmpty()) contrapartidas << l.Subcuenta;
  if (bloqueada(contrapartidas, fecha)) return;

  // 5: the collection or payment lines.
  double cobrado = 0.0;
  const bool emitida = !lado.Recibida;
  const QString cobro = emitida ? QStringLiteral("cobro") : QStringLiteral("pago");
  for (int k = 0; k <= NumRelacionPagos; ++k) {
    const TCamposPago c = CamposPago(k);
    if (!c.Periodo) continue;
    cobrado = RedondearImporte(cobrado + c.Importe->V());
    const QString periodoPago = TextoCampo(c.Periodo);
    // A line typed without its period is not dropped: the period is asked
    // for, and nothing is written.
    if (periodoPago.isEmpty() && PagoTecleado(k)) {
      rechazar(TextoFaltaPeriodoPago(), QString(), c.Periodo);
      return;
    }
    if (periodoPago.isEmpty()) continue;
    if (TextoCampo(c.Subcuenta).isEmpty()) {
      rechazar(QStringLiteral("No se ha indicado la Subcuenta de ") + cobro, QString(), c.Subcuenta);
      return;
    }
    if (TextoCampo(c.Serie).isEmpty()) {
      rechazar(QStringLiteral("No se ha indicado la serie del asiento de ") + cobro, QString(), c.Serie);
      return;
    }
    if (c.Documento->Ve() == 0) {
      rechazar(QStringLiteral("No se ha indicado el número de documento serie del asiento de ") + cobro, QString(),
               c.Documento);
      return;
    }
    if (c.Fecha->Vf() == 0) {
      rechazar(QStringLiteral("No se ha indicado la fecha de ") + cobro, QString(), c.Fecha);
      return;
    }
    if (c.Importe->V() == 0.0) {
      rechazar(QStringLiteral("No se ha indicado el importe de ") + cobro, QString(), c.Importe);
      return;
    }
    if (!LeerPeriodoActualizado(periodoPago) || PeriodoActual().Cerrado) {
      rechazar(QStringLiteral("El periodo contable del ") + cobro + QStringLiteral(" está cerrado"),
               QStringLiteral("No es posible realizar ninguna modificación"), nullptr);
      return;
    }
    if (MesBloqueado(PeriodoActual().MesBloqueado, c.Fecha->Vf(), true)) {
      rechazar(QStringLiteral("Error al grabar el asiento de ") + cobro, TextoMesBloqueado(c.Fecha->Vf()), nullptr);
      return;
    }
    if (bloqueada({TextoCampo(c.Subcuenta)}, c.Fecha->Vf())) return;
  }
  TotalCobrado->setV(cobrado);

  // 6 and 7: the VAT and surcharge subaccounts, asked with the kind the
  // posting uses.
  const TDatosRegistroFactura datos = DatosRegistroFactura();
  if (QStringList mensaje; !ComprobarCuentasIVAFactura(datos, mensaje)) {
    rechazar(mensaje.value(0), mensaje.value(1), nullptr);
    return;
  }

  // 8: the withholding.
  if (CuotaRetencion->V() != 0.0) {
    const int tipo = TipoRetencion->Ve();
    if (tipo == 0) {
      rechazar(QStringLiteral("Debe indicar el tipo de retención"), QString(), TipoRetencion);
      return;
    }
    const TCuentaRetencionParametros cuenta = CuentaRetencionParametros(lado.Recibida, tipo);
    if (cuenta.Paso != 0 && cuenta.Cuenta.trimmed().isEmpty()) {
      const bool si = Confirmar(QStringLiteral("No está definida la Cuenta de Retención en Parámetros"),
                                QStringLiteral("Confirme si desea definirla"), true);
      NoGrabar = true;
      if (si && yo) {
        ParametrosActual().PasoParametros = cuenta.Paso;
        if (TAplicacion* app = ObtenerAplicacion()) app->EntrarenOpcion(55);
      }
      return;
    }
    if (tipo == 3 && TextoCampo(CuentaRetencion).isEmpty()) {
      rechazar(QStringLiteral("Debe indicar la Cuenta de Retención"), QString(), CuentaRetencion);
      return;
    }
  }
  // 9.
  if (TextoCampo(Tercero).isEmpty()) {
    rechazar(QStringLiteral("No se ha introducido el tercero"), QString(), Tercero);
    return;
  }
  // 10: the same words on both screens.
  const QString sinCuentas = QStringLiteral("No se han introducido cuentas de Ingresos");
  if (TextoCampo(SubcuentaDetalle).isEmpty()) {
    if (!descuadres) {
      rechazar(sinCuentas, QString(), SubcuentaDetalle);
      return;
    }
    if (!preguntar(sinCuentas, kContinuar, false, SubcuentaDetalle)) return;
  }
  // 11: the totals.
  CalcularTotalCuentas();
  if (par.Analitica) CalcularTotalAnalitica();
  TotalJustificacion->setV(SumaBuffer(Barra1->FicheroDetalle(lado.Recibida ? kCuarto : kTercero), "IMP"));
  const bool obras = lado.Recibida && DatosPrincipal().EnlaceObras && TotalObras;
  if (obras) TotalObras->setV(SumaBuffer(Barra1->FicheroDetalle(kTercero), "IMP"));
  // 12.
  double diferencia = TotalCuentas->V() - TotalBasesIVA->V() - Suplidos->V();
  if (lado.Recibida) diferencia -= ImportePro;
  if (RedondearImporte(diferencia) != 0.0) {
    const QString texto = QStringLiteral("No coincide el importe de las Subcuentas con las Bases Imponibles");
    if (!descuadres) {
      rechazar(texto, QString(), BaseIVA[0]);
      return;
    }
    if (!preguntar(texto, kContinuar, false, BaseIVA[0])) return;
  }
  // 13.
  if (TipoIVAAnterior2012({PorcentajeIVA[0]->V(), PorcentajeIVA[1]->V(), PorcentajeIVA[2]->V(), PorcentajeIVA[3]->V()},
                          FechaFactura->Vf()) &&
      FechaFactura->Vf() != 0 &&
      !preguntar(QStringLiteral("Confirme que el tipo de I.V.A. aplicado es válido en la fecha de la factura"), QString(),
                 false, PorcentajeIVA[0]))
    return;
  // 14 to 16: the totals as they stand.
  if (par.Analitica && TotalCuentas->V() != TotalAnalitica->V() &&
      !preguntar(QStringLiteral("No coincide el importe de la factura con el asignado en analítica"), kContinuar, false,
                 nullptr))
    return;
  // The justification is compared when the invoice has justification
  // lines: an invoice without subsidies has nothing to disagree with.
  TClientDataSet* justificacion = Barra1->FicheroDetalle(lado.Recibida ? kCuarto : kTercero);
  const bool hayJustificacion = justificacion && justificacion->Active() && !justificacion->IsEmpty();
  if (hayJustificacion && TotalCuentas->V() != TotalJustificacion->V() &&
      !preguntar(QStringLiteral("No coincide el importe de la factura con el asignado en justificación"), kContinuar,
                 false, nullptr))
    return;
  if (obras && TotalCuentas->V() != TotalObras->V() &&
      !preguntar(QStringLiteral("No coincide el importe de la factura con el asignado en obras"), kContinuar, false,
                 nullptr))
    return;
  // 17: the dry run writes nothing; its refusal is shown as it gives it.
  {
    RegistroFactura registro;
    CargarRegistroFactura(DatosRegistroFactura(), registro);
    registro.SoloChequeoAsiento = true;
    if (ContabilizarFactura(true, registro) != 0) {
      rechazar(registro.TextoIncidencias, QString(), nullptr);
      return;
    }
    if (RedondearImporte(registro.TotalDebe - registro.TotalHaber) != 0.0) {
      const QString texto = QStringLiteral("El asiento generado por la factura está descuadrado");
      if (!descuadres) {
        rechazar(texto, QStringLiteral("No se permite introducir asientos descuadrados"), nullptr);
        return;
      }
      if (!preguntar(texto, kContinuar, false, nullptr)) return;
    }
  }
  // 18. Step 19, the matching undo, runs inside the save's transaction.
  AsignarCamposDetalleFactura();
}

void TPantallaFacturas::AsignarCamposDetalleFactura() {
  const int fecha = Fecha->Vf();
  const QString doble = TextoCampo(Doble);
  const QString clipro = TextoCampo(Subcuenta);
  const QString jus = TextoCampo(Justificante);
  AsignarLineas(Barra1->FicheroDetalle(kAnalitica), {{QStringLiteral("FEC"), fecha},
                                                     {QStringLiteral("DOB"), doble},
                                                     {QStringLiteral("CLIPRO"), clipro},
                                                     {QStringLiteral("CONTRA"), clipro},
                                                     {QStringLiteral("JUS"), jus}});
  AsignarLineas(Barra1->FicheroDetalle(lado.Recibida ? kCuarto : kTercero),
                {{QStringLiteral("FEC"), fecha},
                 {QStringLiteral("DOB"), doble},
                 {QStringLiteral("CLIPRO"), clipro},
                 {QStringLiteral("DEBHAB"), lado.Recibida ? QStringLiteral("1") : QStringLiteral("2")},
                 {QStringLiteral("CONTRA"), clipro},
                 {QStringLiteral("JUS"), jus}});
  if (lado.Recibida)
    AsignarLineas(Barra1->FicheroDetalle(kTercero),
                  {{QStringLiteral("FEC"), fecha}, {QStringLiteral("DOB"), doble}, {QStringLiteral("JUS"), jus}});
  TClientDataSet* vencimientos = Barra1->FicheroDetalle(kVencimientos);
  if (!vencimientos || !vencimientos->Active() || vencimientos->IsEmpty()) {
    CuentaVencimientos->setText(QString());
    Tipo->setText(QString());
    return;
  }
  const int fechaFactura = FechaFactura->Vf() != 0 ? FechaFactura->Vf() : fecha;
  AsignarLineas(vencimientos, {{QStringLiteral("CLIPRO"), clipro},
                               {QStringLiteral("FEC"), fechaFactura},
                               {QStringLiteral("FAC"), TextoCampo(NumeroFactura)},
                               {QStringLiteral("TIP"), TipodeFactura},
                               {QStringLiteral("COBPAG"), TextoCampo(CuentaVencimientos)},
                               {QStringLiteral("TIPVEN"), TextoCampo(Tipo)},
                               {QStringLiteral("CON"), Concepto->Text()}});
}

void TPantallaFacturas::Barra1AntesdeEscribir() {
  // The period and the month again, from their file: the questions may have
  // stayed on screen while another workstation closed or locked them.
  const QString periodo = TextoCampo(Ejercicio);
  if (!LeerPeriodoActualizado(periodo) || PeriodoActual().Cerrado)
    throw ErrorRechazo(QStringLiteral("El periodo contable está cerrado"),
                       QStringLiteral("No es posible realizar ninguna modificación"));
  if (MesBloqueado(PeriodoActual().MesBloqueado, Fecha->Vf(), true))
    throw ErrorRechazo(TextoMesBloqueado(Fecha->Vf()), QString());
}

void TPantallaFacturas::Barra1OtrosProcesos() {
  TGrabacionFactura g;
  g.Datos = DatosRegistroFactura();
  g.Pagos = LineasPago();
  for (int k = 1; k <= NumCobrosAnteriores && k <= 100; ++k) {
    const auto n = static_cast<std::size_t>(k);
    g.CobrosAnteriores << TClaveAsientoCobro{PeriodoCobrosAnteriores[n], SerieCobrosAnteriores[n],
                                             DocCobrosAnteriores[n]};
  }
  g.HayModificacion = ModificadoAlGrabar;
  // Steps 1 to 5, with the matching undo of the lines they replace; a
  // refusal of the posting rolls the whole save back.
  if (OtrosProcesosFactura(g) != 0)
    throw ErrorRechazo(g.TextoIncidencias.isEmpty() ? QStringLiteral("El asiento generado por la factura no se ha grabado")
                                                     : g.TextoIncidencias,
                       QString());
  // 6: the documents, once the save is committed.
  GrabarDocumentosFactura();
}

QString TPantallaFacturas::CarpetaAdjuntos() const {
  return !RutaDocumentos.isEmpty() ? RutaDocumentos : ParametrosActual().RutaFacturasReto;
}

void TPantallaFacturas::GrabarDocumentosFactura() {
  const int fichero = Barra1->Fichero();
  const TParametrosActual& par = ParametrosActual();
  const QString periodo = TextoCampo(Ejercicio);
  // 6.1: the stored scan, under names that stay inside the store.
  const QString destino = NombreDocumentoFactura();
  if (par.Digitalizacion && (lado.Recibida ? par.RecibidasDig : par.EmitidasDig) && ParametrosGD &&
      FicDocumento.CambiadoGrafico && !destino.isEmpty())
    GrabarDocumentoAdjunto(fichero, FicDocumento, destino, NombreGestionFactura(), periodo + QLatin1Char('\\'));
  // 6.2: opened from digitisation, the screen closes after the save.
  QPointer<TPantallaFacturas> yo(this);
  TrasGrabacionFichero(fichero, {[yo] {
                                   if (yo) yo->SICerrarVentana = yo->VieneDigitalizacion;
                                   return true;
                                 },
                                 QString()});
  // 6.3: the attached files: new ones copied in under the invoice's names
  // (without execute bits), removed ones deleted: only plain names of the
  // folder that carry the invoice's prefix, never a user's own file.
  const QString carpeta = CarpetaAdjuntos();
  const QString prefijo = PrefijoDocumentosFactura();
  if (!FicheroDocumentos || FicheroDocumentos->IsEmpty() || carpeta.isEmpty() || prefijo.isEmpty()) return;
  const QDir dir(RutaPlataforma(carpeta));
  for (FicheroDocumentos->First(); !FicheroDocumentos->Eof(); FicheroDocumentos->Next()) {
    const QString nom = FicheroDocumentos->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
    const bool nogra = Marcado(FicheroDocumentos->FieldByName(QStringLiteral("NOGRA"))->AsString());
    const bool bor = Marcado(FicheroDocumentos->FieldByName(QStringLiteral("BOR"))->AsString());
    const qlonglong cod = FicheroDocumentos->FieldByName(QStringLiteral("COD"))->AsInteger();
    if (nom.isEmpty()) continue;
    if (nogra && !bor) {
      const QString extension = QFileInfo(nom).suffix();
      const QString guardado =
          prefijo + QString::number(cod) + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
      if (!EsNombreFicheroPlano(guardado)) continue;
      TrasGrabacionFichero(fichero, PasoCopiarAdjunto(nom, dir.filePath(guardado),
                                                      QStringLiteral("Error al guardar el Documento")));
    } else if (bor && !nogra && EsNombreFicheroPlano(nom) && nom.startsWith(prefijo, Qt::CaseInsensitive)) {
      TrasGrabacionFichero(fichero, PasoBorrarFichero(dir.filePath(nom), QStringLiteral("Error al borrar el Documento")));
    }
  }
}

void TPantallaFacturas::Barra1DespuesdeGrabar() {
  const TParametrosActual& par = ParametrosActual();
  // 1 to 3.
  VaciarDocumentos();
  TipoFacturas->setVe(TipodeFactura);
  TipoIntroduccion->setVe(1);
  if (lado.Recibida) {
    if (HayProrrata != 0 && Prorrata) Prorrata->setText(QStringLiteral("*"));
    SeriePagoAnterior.clear();
    DocPagoAnterior = 0;
  }
  ModificadoAlGrabar = false;
  // 5 and 6.
  InicializarFicheroGD(FicDocumento);
  if (par.Digitalizacion && (lado.Recibida ? par.RecibidasDig : par.EmitidasDig) && ParametrosGD)
    VaciarVisorDocumento(Visor, BarraVisor);
  // 4: opened from digitisation: done with its document; the digitisation
  // screen, when still open, moves on to the next one.
  if (SICerrarVentana) {
    SICerrarVentana = false;
    DocumentoDigitalizadoGrabado();
    close();
  }
}

// ---- Deleting ----

void TPantallaFacturas::Barra1AntesdeBorrar(bool& NoBorrar) {
  TBorradoFactura b;
  b.Periodo = TextoCampo(Ejercicio);
  b.Fecha = Fecha->Vf();
  for (const TLineaContrapartida& l : LineasContrapartida())
    if (!l.Subcuenta.isEmpty()) b.Contrapartidas << l.Subcuenta;
  b.Subcuenta = TextoCampo(Subcuenta);
  b.DocumentoPago = DocumentoPago->Ve();
  b.FechaPago = FechaPago->Vf();
  b.SubcuentaPago = TextoCampo(SubcuentaPago);
  const QStringList rechazo = ComprobarBorradoFactura(b);
  if (rechazo.isEmpty()) return;
  MensajeAviso(rechazo.value(0), rechazo.value(1));
  NoBorrar = true;
}

void TPantallaFacturas::Barra1Borrar() {
  // Inside the delete's transaction, after the bar's own rows: the
  // invoice's entry and its collection entries (those still generated from
  // it), the matching of their lines undone whether anything was typed or
  // not.
  const QString periodo = TextoCampo(Ejercicio);
  const QString serie = TextoCampo(Serie);
  const int documento = Documento->Ve();
  QList<TClaveAsientoCobro> cobros;
  for (int k = 1; k <= NumCobrosAnteriores && k <= 100; ++k) {
    const auto n = static_cast<std::size_t>(k);
    if (!PeriodoCobrosAnteriores[n].isEmpty() && !SerieCobrosAnteriores[n].isEmpty())
      cobros << TClaveAsientoCobro{PeriodoCobrosAnteriores[n], SerieCobrosAnteriores[n], DocCobrosAnteriores[n]};
  }
  BorrarFacturaContable(periodo, serie, documento, cobros);

  // After the commit: the stored scan, then the attached files found by the
  // invoice's prefix in the documents folder (shown or not).
  const int fichero = Barra1->Fichero();
  const TParametrosActual& par = ParametrosActual();
  if (par.Digitalizacion && (lado.Recibida ? par.RecibidasDig : par.EmitidasDig) && ParametrosGD &&
      !FicDocumento.FicheroOrigen.isEmpty() && !FicDocumento.ExtensionOrigen.isEmpty())
    BorrarDocumentoAdjunto(fichero, FicDocumento);
  TAplicacion* app = ObtenerAplicacion();
  const QString base = app ? app->BDatos : QString();
  const QString carpeta = CarpetaAdjuntos();
  if (!carpeta.isEmpty())
    TrasGrabacionFichero(fichero, {[carpeta, base, periodo, serie, documento] {
                                     return BorrarAdjuntosFactura(carpeta, base, periodo, serie, documento);
                                   },
                                   QStringLiteral("Error al borrar el Documento")});
  QPointer<TPantallaFacturas> yo(this);
  TrasGrabacionFichero(fichero, {[yo] {
                                   if (!yo) return true;
                                   if (yo->ParametrosGD) VaciarVisorDocumento(yo->Visor, yo->BarraVisor);
                                   InicializarFicheroGD(yo->FicDocumento);
                                   yo->VieneDigitalizacion = false;
                                   return true;
                                 },
                                 QString()});
}

void TPantallaFacturas::Barra1DespuesdeBorrar() {
  QPointer<TPantallaFacturas> yo(this);
  VaciarDocumentos();
  const QString periodo = TextoCampo(Ejercicio);
  const QString serie = TextoCampo(Serie);
  if (periodo.isEmpty() || serie.isEmpty()) return;
  QVariant siguiente;
  SiguienteCodigo(6, periodo + QStringLiteral("ÿ") + serie, siguiente);
  if (!yo) return;
  Documento->setVe(siguiente.toInt() > 0 ? siguiente.toInt() : 1);
  Barra1->SalidaCampoClave(3, Barra1);
}
