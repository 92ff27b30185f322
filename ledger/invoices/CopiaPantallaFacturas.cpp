// The copy of a stored document into the new invoice of an invoice screen:
// the "Copiar" button's dialog, then the document's header columns, its
// income and expense lines, its analytic and justification lines put on
// the screen. Nothing is written: the copied invoice is checked, saved and
// posted as a typed one.

#include <QApplication>
#include <QPointer>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "ledger/invoices/DocumentoFactura.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

constexpr int kAnalitica = 1;

TCadenaFiltro FiltroDocumento(const QString& Ejercicio, const QString& Serie, int Documento) {
  return {Igual(QStringLiteral("EJE"), Ejercicio), Igual(QStringLiteral("SER"), Serie),
          Igual(QStringLiteral("COD"), Documento)};
}

QVariant Limpio(const QVariant& v) { return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v; }

// A header column and the field that takes it.
struct TColumnaCopia {
  const char* Columna;
  TControlDatos* Campo;
};

}  // namespace

void TPantallaFacturas::ConectarCopia() {
  if (auto* b = qobject_cast<QToolButton*>(PanelBarraCopiar))
    connect(b, &QToolButton::clicked, this, [this] { PanelBarraCopiarBotonPulsado(); });
}

void TPantallaFacturas::PanelBarraCopiarBotonPulsado() {
  // A copy fills a new invoice only.
  if (!Barra1->Insertar) return;
  if (!ElegirDocumentoFactura(false)) return;
  try {
    CopiarDocumentoContable();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

bool TPantallaFacturas::CopiarDocumentoContable() {
  const TCadenaFiltro origen = FiltroDocumento(BuscarEjercicio, BuscarSerie, BuscarDocumento);
  const bool recibida = lado.Recibida;

  // The header columns in the order they are copied: the first three
  // before the subaccount's own handler runs, the rest over what it
  // loaded.
  const QList<TColumnaCopia> antes = {{"FECFAC", FechaFactura}, {"DOB", Doble}};
  QList<TColumnaCopia> despues = {
      {"CIFCLI", NIF}, {"NOMCLI", Nombre}, {"TER", Tercero}, {"DES", Concepto}, {"JUS", Justificante},
      {"TIPFAC", ClasificacionFactura}};
  if (recibida) despues.append(TColumnaCopia{"PROIVA", Prorrata});
  static const char* const kIVA[4][3] = {{"BIVA1", "PIVA1", "CIVA1"}, {"BIVA2", "PIVA2", "CIVA2"},
                                         {"BIVA3", "PIVA3", "CIVA3"}, {"BIVA4", "PIVA4", "CIVA4"}};
  static const char* const kRecargo[4][3] = {{"BREC1", "PREC1", "CREC1"}, {"BREC2", "PREC2", "CREC2"},
                                             {"BREC3", "PREC3", "CREC3"}, {"BREC4", "PREC4", "CREC4"}};
  for (std::size_t i = 0; i < 4; ++i)
    despues += QList<TColumnaCopia>{{kIVA[i][0], BaseIVA[i]}, {kIVA[i][1], PorcentajeIVA[i]}, {kIVA[i][2], CuotaIVA[i]}};
  for (std::size_t i = 0; i < 4; ++i)
    despues += QList<TColumnaCopia>{{kRecargo[i][0], BaseRecargo[i]},
                    {kRecargo[i][1], PorcentajeRecargo[i]},
                    {kRecargo[i][2], CuotaRecargo[i]}};
  despues += QList<TColumnaCopia>{{"TIPRET", TipoRetencion},
                  {"BASRET", BaseRetencion},
                  {"PORRET", PorcentajeRetencion},
                  {"CUORET", CuotaRetencion},
                  {"CTARET", CuentaRetencion},
                  {"IMP", Suplidos},
                  {"TOTFAC", Total}};
  const QList<TColumnaCopia> totales = {
      {"TOTBAS", TotalBasesIVA}, {"TOTBRE", TotalBasesRecargo}, {"TOTCUO", TotalCuotas}, {"GASING", TotalCuentas}};
  QList<TColumnaCopia> otros = {{"SUB2", CriterioCaja}, {"IMP2", IVADeducible}, {"NO347", NoIncluir347}};
  if (!recibida) otros.append(TColumnaCopia{"TRAINM", Inmuebles347});
  otros += QList<TColumnaCopia>{{"CTACLI", NoIncluir340},
                {"CLAVE", Clave340},
                {"FAC340", Factura340},
                {"PRI340", Primera340},
                {"ULT340", Ultima340},
                {"INT340", Intracomunitarias340},
                {"OTR340", OtrasFacturas340},
                {"PLA340", Plazo340},
                {"DES340", Descripcion340}};
  if (recibida)
    otros += QList<TColumnaCopia>{{"INV340", BienInversion340},
                  {"PRO340", Prorrata340},
                  {"FEC340", Fecha340},
                  {"IDE340", Identificacion340},
                  {"BIE340", Bien340}};

  QStringList columnas{QStringLiteral("CLIPRO")};
  for (const QList<TColumnaCopia>* l : std::initializer_list<const QList<TColumnaCopia>*>{&antes, &despues, &totales, &otros})
    for (const TColumnaCopia& c : *l) columnas << QString::fromLatin1(c.Columna);

  // 2. The document is read before anything changes: one deleted from
  // another workstation since it was chosen leaves the screen as it was.
  const QList<TFilaDatos> cabecera =
      LeerFilasFicheroCampos(6, QStringLiteral("EJE,SER,COD"), columnas.join(QLatin1Char(',')), 0, origen);
  if (cabecera.isEmpty()) return false;
  const TFilaDatos& h = cabecera.first();

  // 1.
  for (int b = 1; b <= (recibida ? 4 : 3); ++b)
    if (TClientDataSet* f = Barra1->FicheroDetalle(b); f && f->Active()) f->EmptyDataSet();

  QPointer<TPantallaFacturas> yo(this);
  auto copiar = [&h](const QList<TColumnaCopia>& Lista) {
    for (const TColumnaCopia& c : Lista)
      if (c.Campo) c.Campo->setValor(Limpio(h.value(QString::fromLatin1(c.Columna))));
  };
  // 3, steps 1 to 3: the subaccount's handler runs at once, with its own
  // questions and messages.
  copiar(antes);
  Subcuenta->setValor(Limpio(h.value(QStringLiteral("CLIPRO"))));
  SubcuentaSalidaconCambio(Subcuenta);
  if (!yo) return false;
  // Steps 4 to 16, with the invoice number emptied at step 7.
  copiar(despues.mid(0, 3));
  NumeroFactura->setText(QString());
  copiar(despues.mid(3));
  // 17 and 18.
  TotalCobrado->setV(0.0);
  copiar(totales);
  // 19: the reference amounts of the detail pages.
  if (recibida) {
    TotalFacturaAnalitica->setV(TotalBasesIVA->V());
    TotalFacturaJustificacion->setV(TotalBasesIVA->V());
    if (TotalFacturaObras) TotalFacturaObras->setV(TotalBasesIVA->V());
  } else {
    TotalFacturaAnalitica->setV(TotalCuentas->V());
    TotalFacturaJustificacion->setV(TotalBasesIVA->V());
  }
  // 20 to 23.
  copiar(otros);

  // 4: the counterpart lines, without the collection or payment lines.
  LeerLineasFactura(true, BuscarEjercicio, BuscarSerie, BuscarDocumento);
  if (!yo) return false;

  // 5 and 6: the analytic and justification lines under the new
  // invoice's key, with their source line numbers.
  const QString ejercicio = Ejercicio->Text().trimmed();
  const QString serie = Serie->Text().trimmed();
  const qint64 documento = Documento->Ve();
  const struct {
    int Buffer;
    int Fichero;
    const char* Campos;
  } detalles[] = {
      {kAnalitica, 25, "CTA,GRU,SUB,IMPDEB,IMPHAB,TABREP,DOB,CLIPRO,JUS,CONTRA,DES"},
      {recibida ? 4 : 3, 80, "CTA,ORG,PRO,IMP,SUB,DOB,CLIPRO,DEBHAB,JUS,CONTRA,DES,EST"},
  };
  for (const auto& d : detalles) {
    const QString campos = QStringLiteral("LIN,") + QLatin1String(d.Campos);
    TResultadoSQL r;
    r.Columnas = QStringList{QStringLiteral("EJE"), QStringLiteral("SER"), QStringLiteral("COD")} +
                 campos.split(QLatin1Char(','));
    for (const TFilaDatos& f :
         LeerFilasFicheroCampos(d.Fichero, QStringLiteral("EJE,SER,COD,LIN"), campos, 0, origen)) {
      QVariantList fila{ejercicio, serie, documento};
      for (int i = 3; i < r.Columnas.size(); ++i) fila << Limpio(f.value(r.Columnas.at(i)));
      r.Filas << fila;
    }
    Barra1->AnadirLineasDetalle(d.Buffer, r);
    if (!yo) return false;
  }
  // The pages' totals stay as they were: nothing is recomputed.

  // 7. Leaving the field the cursor was in runs its exit, which may move
  // the focus on (the invoice number's does): then the date takes it again.
  Fecha->Foco();
  if (yo && !Fecha->isAncestorOf(QApplication::focusWidget())) Fecha->Foco();
  return yo;
}
