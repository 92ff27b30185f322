/*
 * Ticks the lines of a subaccount as a draft: choosing a row, the automatic ticking and the bulk
 * functions change marks in the temporary file, and function 1 writes them out together through
 * GrabarPunteo. Each change is followed by CalcularSaldos, which works from that temporary file,
 * so the row has to be saved before the balances are computed. PeticionDe turns the header fields
 * into the request used both to load the lines and to search for the neighbouring subaccount.
 */
#include "ledger/entries/P81.h"

#include <QGridLayout>

#include "accounting/Punteo.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/BotonesLedger.h"
#include "ledger/entries/CamposAsientos.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// The numbers are the cases of Barra1Funcion; a button added here needs its case there.
QStringList BotonesF81() {
  return BotonesFuncionesLedger({{1, QStringLiteral("Diskette*Grabar información del punteo")},
                                 {3, QStringLiteral("Proceso*Punteo automático de apuntes visualizados")},
                                 {5, QStringLiteral("Asiento*Acceder al asiento")},
                                 {7, QStringLiteral("Anterior*Subcuenta anterior")},
                                 {8, QStringLiteral("Siguiente*Subcuenta siguiente")},
                                 {10, QStringLiteral("Desmarcar*Despuntear todos los movimientos de la pantalla")},
                                 {12, QStringLiteral("Marcar*Puntear todos los movimientos de la pantalla")}});
}

}  // namespace

TF81::TF81(QWidget* Propietario)
    : TPantallaPunteo(Propietario, 81,
                      {QStringLiteral("No punteados"), QStringLiteral("Punteados"), QStringLiteral("Todos")}) {
  // Unlike the period's own limits, this date and the final one can be typed; PeticionDe sends
  // both pairs.
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 110});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 110});
  Cabecera->addWidget(FechaInicial, 2, 0);
  Cabecera->addWidget(FechaFinal, 2, 1);

  ConstruirTabla(QStringLiteral("1,F,5,N1,6,M1,7,M1,8,M1"),
                 {{QStringLiteral("DOC"), QStringLiteral("Doc."), 60, Qt::AlignRight},
                  {QStringLiteral("CON"), QStringLiteral("Concepto"), 220, Qt::AlignLeft},
                  {QStringLiteral("CTR"), QStringLiteral("Contrapartida"), 100, Qt::AlignLeft},
                  {QStringLiteral("DEB"), QStringLiteral("Debe"), 95, Qt::AlignRight},
                  {QStringLiteral("HAB"), QStringLiteral("Haber"), 95, Qt::AlignRight},
                  {QStringLiteral("SAL"), QStringLiteral("Saldo"), 95, Qt::AlignRight},
                  {QStringLiteral("PUN"), QStringLiteral("P"), 20, Qt::AlignLeft}});
  // Hidden date of the row, which Barra1DespuesdeLeer compares with the period's limits.
  FechaAsiento = Oculto("FechaAsiento", "FEC", Fecha);

  // Balances of the whole list, of each of the three marks and of the unticked lines, filled by
  // CalcularSaldos.
  SaldoTotal = Total("SaldoTotal", "   Saldo total", 110);
  SaldoPunteados0 = Total("SaldoPunteados0", "Saldo punteados *", 110);
  SaldoPunteados1 = Total("SaldoPunteados1", "Saldo punteados 1", 110);
  SaldoPunteados2 = Total("SaldoPunteados2", "Saldo punteados 2", 110);
  SaldonoPunteados = Total("SaldonoPunteados", "Saldo no punteados", 110);
  auto* saldos = new QGridLayout;
  saldos->addWidget(SaldoTotal, 0, 0);
  saldos->addWidget(SaldonoPunteados, 0, 1);
  saldos->addWidget(SaldoPunteados0, 1, 0);
  saldos->addWidget(SaldoPunteados1, 1, 1);
  saldos->addWidget(SaldoPunteados2, 1, 2);
  Raiz->addLayout(saldos);

  // A changed date makes the loaded lines out of date, so they are loaded again.
  for (TEntrada* e : {FechaInicial, FechaFinal}) e->OnSalidaconCambio = [this](QObject*) { Recargar(); };
  ConstruirBarra(BotonesF81());
}

void TF81::FijarMoneda() {
  FijarMonedaPeriodo({SaldoTotal, SaldoPunteados0, SaldoPunteados1, SaldoPunteados2, SaldonoPunteados});
}

namespace {

// Reads the fields at the moment of the call, so a caller that changes one, such as Visualizar
// after saving, has to do it before asking for the request.
TPeticionPunteo PeticionDe(const TF81& f) {
  TPeticionPunteo p;
  p.Ejercicio = f.Ejercicio->Text().trimmed();
  p.Subcuenta = f.Subcuenta->Text().trimmed();
  p.FechaInicial = f.FechaInicial->Valor().toInt();
  p.FechaFinal = f.FechaFinal->Valor().toInt();
  p.IniciodelPeriodo = f.IniciodelPeriodo;
  p.FinaldelPeriodo = f.FinaldelPeriodo;
  p.Visualizar = f.Visualizar->Valor().toInt();
  return p;
}

}  // namespace

void TF81::CargarMovimientos() {
  CargarPeticion([this] { return PeticionDe(*this); });
}

void TF81::CalcularSaldos() {
  // The :: reaches the function outside the class; the member of the same name would hide it.
  const TSaldosPunteo s = ::CalcularSaldos(FicheroTemporal);
  SaldoTotal->setValor(s.SaldoTotal);
  SaldoPunteados0->setValor(s.SaldoPunteados0);
  SaldoPunteados1->setValor(s.SaldoPunteados1);
  SaldoPunteados2->setValor(s.SaldoPunteados2);
  SaldonoPunteados->setValor(s.SaldonoPunteados);
}

void TF81::Barra1DespuesdeLeer() {
  const int fecha = FechaAsiento->Valor().toInt();
  // A row dated outside the period keeps its mark. Both limits are inclusive, so the first and the
  // last day can be ticked.
  if (fecha < IniciodelPeriodo || fecha > FinaldelPeriodo) return;
  // Moves to the next mark in the cycle, and Grabacion below stores it in the temporary row. The
  // journal is not written here.
  Punteo->setText(SiguienteMarca(Punteo->Text()));
  LeerUltimaLinea();
  Barra1->Grabacion();
  CalcularSaldos();
}

void TF81::Barra1Funcion(int Funcion) {
  const bool datos = HayDatos();
  switch (Funcion) {
    case 1: {
      if (!datos || Visualizar->Valor().toInt() == 0) return;
      // Computed afresh from the temporary file instead of being read from the fields on screen.
      const TSaldosPunteo s = ::CalcularSaldos(FicheroTemporal);
      // Each mark has to balance by itself: 100 under "*" and -100 under "1" add up to 0, yet the
      // question is still asked. Declining it leaves the draft as it was.
      if ((s.SaldoPunteados0 != 0.0 || s.SaldoPunteados1 != 0.0 || s.SaldoPunteados2 != 0.0) &&
          !Confirmar(QStringLiteral("El saldo de los movimientos punteados no es igual a 0"),
                     QStringLiteral("Confirme que desea grabar el punteo"), false))
        return;
      QString error;
      // On failure the screen is not reloaded, so the draft marks stay in view for another try.
      if (!GrabarPunteo(FicheroTemporal, error)) {
        MensajeAviso(QStringLiteral("No se ha podido grabar el punteo. Las marcas no se han modificado"), error);
        return;
      }
      // Set before the reload, because the request takes its filter from this field: after saving,
      // the list shows the lines still unticked.
      Visualizar->setValor(vpNoPunteados);
      CargarMovimientos();
      CalcularSaldos();
      return;
    }
    case 3:
      // Works on the temporary file; the table then has to be refreshed and the balances computed
      // again to show the result. Functions 10 and 12 follow the same three steps.
      PunteoAutomatico(FicheroTemporal);
      Refrescar();
      CalcularSaldos();
      return;
    case 5: {
      // Document 0 means that no line has been chosen to open.
      if (UltimoDocumento == 0) return;
      int pantalla = 0;
      // Origins 0 and 2 to 10 open screen 6. Origin 1 depends on the kind: 1 opens screen 7, any
      // other kind screen 8.
      if (UltimaIntroduccion == 0 || (UltimaIntroduccion >= 2 && UltimaIntroduccion <= 10))
        pantalla = 6;
      else if (UltimaIntroduccion == 1)
        pantalla = UltimoTipo == 1 ? 7 : 8;
      AbrirAsiento(pantalla, Ejercicio->Text().trimmed());
      return;
    }
    case 7:
    case 8:
      if (!datos) return;
      // The search gets the same request as the load, so period, dates and view filter apply to it
      // too; -1 goes back and 1 forward from the subaccount on screen.
      PasarASubcuenta([&] {
        return SubcuentaConMovimientos(FicheroSubcuentas, PeticionDe(*this), Subcuenta->Text().trimmed(),
                                       Funcion == 7 ? -1 : 1);
      });
      return;
    case 10:
      // Clears marks in the draft alone; the journal keeps its own until function 1 saves.
      DespuntearTodos(FicheroTemporal);
      Refrescar();
      CalcularSaldos();
      return;
    case 12:
      PuntearTodos(FicheroTemporal);
      Refrescar();
      CalcularSaldos();
      return;
    default:
      return;
  }
}
