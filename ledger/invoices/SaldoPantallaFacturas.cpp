// Beside the counterparty of an invoice screen: the balance of its
// subaccount, its statement in the look-up window, the search of a stored
// invoice and the card of the customer or supplier; and the printed card
// of the stored invoice. None of them changes the invoice.

#include <QPointer>
#include <QToolButton>
#include <memory>

#include "accounting/ExtractoSubcuenta.h"
#include "accounting/FichaFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "ledger/entries/CamposAsientos.h"
#include "ledger/invoices/DocumentoFactura.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

// Hooks up the buttons beside the counterparty and carries out what they start: statement, search,
// counterparty card and printed invoice. This method has to run before a statement is asked for,
// because it creates the look-up field that BotonExtractoClick fills and opens. The balance and
// the statement build their conditions from the same five values, so they select by the same
// rules. The search passes its proposal and its result through the Buscar members, which
// ElegirDocumentoFactura sets before its dialog opens.
void TPantallaFacturas::ConectarSaldo() {
  EntradaConsultaExtracto = new TEntradaConsulta(
      this, PanelCabecera,
      {.Name = QStringLiteral("EntradaConsultaExtracto"), .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("DES"),
       .CamposGrid = QStringLiteral("FEC(75/Fecha),SER(50/Serie),DOC(60/Docum.),DES(250/Concepto),"
                                    "CONTRA(70/Contrap.),DEB(80/Debe),HAB(80/Haber),SAL(80/Saldo)"),
       .Columnas = QStringLiteral("0,F,5,M1,6,M1,7,M1"), .NoInicializar = true, .Visible = false});
  connect(BotonExtracto, &QToolButton::clicked, this, [this] { BotonExtractoClick(); });
  connect(BotonBusqueda, &QToolButton::clicked, this, [this] { BotonBusquedaClick(); });
  // The panel is held as a plain QWidget, so the cast gives null for another kind of widget and
  // nothing is connected.
  if (auto* b = qobject_cast<QToolButton*>(PanelBarraCliente))
    connect(b, &QToolButton::clicked, this, [this] { PanelBarraClienteBotonPulsado(); });
  if (auto* b = qobject_cast<QToolButton*>(PanelBarraDocumento))
    connect(b, &QToolButton::clicked, this, [this] { PanelBarraDocumentoBotonPulsado(); });
}

void TPantallaFacturas::CalcularSaldoFecha() {
  // Any change to these arguments belongs in BotonExtractoClick too, or the balance would no
  // longer match the statement. The mark is compared after trimming, so " * " counts as "*".
  const TCondicionesExtracto c =
      CondicionesExtracto(Ejercicio->Text(), Subcuenta->Text(), ParametrosActual().SaldoCuenta, Fecha->Vf(),
                          Doble->Text().trimmed() == QLatin1String("*"));
  Saldo->setV(SaldoSubcuenta(c));
}

void TPantallaFacturas::CerrarExtracto() {
  CerrarExtractoConsulta(EntradaConsultaExtracto, FicheroExtracto, NumFicheroExtracto, DataSetAbierto);
}

void TPantallaFacturas::BotonExtractoClick() {
  // 1 and 2.
  if (Subcuenta->Text().trimmed().isEmpty()) return;
  CerrarExtracto();
  if (!AbrirExtractoConsulta(lado.Recibida ? QStringLiteral("ExtractoRecibidas") : QStringLiteral("ExtractoEmitidas"),
                             QString::fromLatin1(kCamposExtracto), EntradaConsultaExtracto, FicheroExtracto,
                             NumFicheroExtracto, DataSetAbierto))
    return;
  // A cancel keeps the rows read.
  QPointer<TPantallaFacturas> yo(this);
  const bool leido = LeerExtractoConsulta([this] {
    const TCondicionesExtracto c =
        CondicionesExtracto(Ejercicio->Text(), Subcuenta->Text(), ParametrosActual().SaldoCuenta, Fecha->Vf(),
                            Doble->Text().trimmed() == QLatin1String("*"));
    // The parameter Fecha hides the entry field of that name: here it is the date passed to the
    // callback, whose result goes back to the reader.
    LeerExtractoSubcuenta(c, FicheroExtracto, [](int n, int Fecha) {
      return ActualizarMensajeProceso(QString::number(n) + QStringLiteral("  ") + FechaATexto(Fecha));
    });
  });
  // The pointer is tested before FicheroExtracto because that is a member, unreadable once the
  // screen has been destroyed.
  if (!leido || !yo || !FicheroExtracto) return;
  FicheroExtracto->First();
  EntradaConsultaExtracto->ClickenBoton();
}

void TPantallaFacturas::PanelBarraClienteBotonPulsado() {
  const QString cuenta = Subcuenta->Text().trimmed();
  if (cuenta.isEmpty()) return;
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(152, TPasoPantalla{.SubcuentaPaso = cuenta});
}

bool TPantallaFacturas::ElegirDocumentoFactura(bool Buscar) {
  BuscarEjercicio = Ejercicio->Text().trimmed();
  BuscarSerie = Serie->Text().trimmed();
  // Cleared so that a number left by an earlier search cannot pass for a new choice.
  BuscarDocumento = 0;
  BuscaroCopiar = Buscar;
  QPointer<TPantallaFacturas> yo(this);
  bool elegido = false;
  {
    std::unique_ptr<TDialogoDocumentoFactura> d;
    if (lado.Recibida)
      d = std::make_unique<TF08B>(this);
    else
      d = std::make_unique<TF07A>(this);
    elegido = d->Ejecutar();
  }
  // Both operands are locals, so this test holds even when the screen was destroyed while the
  // dialog ran.
  return yo && elegido;
}

void TPantallaFacturas::BotonBusquedaClick() {
  if (!ElegirDocumentoFactura(true)) return;
  // All three key fields are filled before SalidaCampoClave, which is not given the key itself.
  Ejercicio->setText(BuscarEjercicio);
  Serie->setText(BuscarSerie);
  Documento->setVe(BuscarDocumento);
  try {
    Barra1->SalidaCampoClave(3, Barra1);
  } catch (const ErrorPrograma& e) {
    // The key fields are not put back here after a failure.
    MensajeAviso(e.Mensaje());
  }
}

void TPantallaFacturas::PanelBarraDocumentoBotonPulsado() {
  try {
    // Only the key is handed over, so amounts typed on screen are not passed to the card.
    ImprimirFichaFactura(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), static_cast<int>(Documento->Ve()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
