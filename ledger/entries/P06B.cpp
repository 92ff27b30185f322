/*
 * Shows the extra marks of an invoice in a small modal window and keeps them in step with the
 * owner's controls of the same names. Ejecutar lays the window out by movement type, copies the
 * marks in and blocks in exec(); done() copies them out. FCopiadas joins the two ends, so each
 * showing copies back once.
 */
#include "ledger/entries/P06B.h"

#include <QEvent>
#include <QGroupBox>

#include "controls/Entrada.h"
#include "ledger/entries/DialogoBusquedaDocumento.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {
const char* const kMarcas[] = {"CobroMetalico", "TransmisionInmuebles", "Intracomunitaria", "Prorrata"};
}  // namespace

TF06B::TF06B(TFormulario* Duena) : TFormulario(Duena), FDuena(Duena) {
  setObjectName(QStringLiteral("F06B"));
  setWindowTitle(QStringLiteral("Otros datos"));
  setModal(true);
  GrupoOtrosDatos = new QGroupBox(QStringLiteral("Otros datos de la factura"), this);
  GrupoOtrosDatos->setObjectName(QStringLiteral("GrupoOtrosDatos"));
  auto casilla = [this](const char* nombre, const char* titulo, int left, int espacio) {
    return new TEntrada(this, GrupoOtrosDatos,
                        {.Name = QString::fromLatin1(nombre), .Left = left, .Top = 22, .TipoEntrada = TeCheck,
                         .Titulo = QString::fromUtf8(titulo), .TituloEsp = espacio, .StopenCheck = true});
  };
  CobroMetalico = casilla("CobroMetalico", "Cobro en metálico", 9, 110);
  TransmisionInmuebles = casilla("TransmisionInmuebles", " Transmisión de inmuebles", 150, 150);
  Intracomunitaria = casilla("Intracomunitaria", "Operaciones intracomunitarias modelo 340", 320, 250);
  Prorrata = casilla("Prorrata", "Aplicar prorrata de I.V.A.", 294, 150);
  CerrarConEscape(this);
  OnShow = MostrarVentana;
  Loaded();
}

void TF06B::Ejecutar() {
  const auto* tipo = FDuena ? dynamic_cast<TEntrada*>(FDuena->FindComponent(QStringLiteral("Tipo"))) : nullptr;
  // Without an owner or a "Tipo" control the layout falls to that of a received invoice.
  const bool emitida = tipo && tipo->Ve() == 1;
  // Issued invoices: no pro-rata. Received ones: neither cash nor real
  // estate, the intra-community box at the left edge, the pro-rata box when
  // the entry screen offers it (a period with a pro-rata).
  CobroMetalico->setVisible(emitida);
  TransmisionInmuebles->setVisible(emitida);
  const auto* prorrata = FDuena ? dynamic_cast<TEntrada*>(FDuena->FindComponent(QStringLiteral("Prorrata"))) : nullptr;
  // isHidden() tells whether the control itself was hidden; isVisible() would also be false when
  // only a parent of it is not showing.
  Prorrata->setVisible(!emitida && prorrata && !prorrata->isHidden());
  Intracomunitaria->move(emitida ? 320 : 9, Intracomunitaria->y());
  const int grupo = emitida ? 605 : 469;
  GrupoOtrosDatos->setGeometry(8, 8, grupo, 56);
  resize(emitida ? 631 : 493, 80);
  CopiarMarcas(true);
  // Cleared on each showing; left set by an earlier one, it would stop done() from copying the
  // marks back.
  FCopiadas = false;
  (emitida ? CobroMetalico : Intracomunitaria)->Foco();
  exec();
}

void TF06B::CopiarMarcas(bool Entrar) {
  if (!FDuena) return;
  for (const char* n : kMarcas) {
    auto* aqui = dynamic_cast<TEntrada*>(FindComponent(QString::fromLatin1(n)));
    auto* alli = dynamic_cast<TEntrada*>(FDuena->FindComponent(QString::fromLatin1(n)));
    // A mark missing on either side is skipped and the others are still copied.
    if (!aqui || !alli) continue;
    if (Entrar) {
      aqui->setText(alli->Text());
    } else if (alli->Text() != aqui->Text()) {
      // Only a text that differs is written, so opening and closing the window untouched does not
      // flag the entry as modified.
      alli->setText(aqui->Text());
      // A mark changed is a change of the entry.
      if (auto* barra = BarraDeFormulario(FDuena, 1)) barra->setHayModificacion(true);
    }
  }
}

bool TF06B::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowDeactivate && isVisible() && !NoCerrar) Close();
  return TFormulario::event(Evento);
}

void TF06B::done(int Resultado) {
  // The marks go back however the window closes, once.
  if (!FCopiadas) {
    // Set before copying, so that a second done() during the same close finds the work taken.
    FCopiadas = true;
    CopiarMarcas(false);
  }
  TFormulario::done(Resultado);
}
