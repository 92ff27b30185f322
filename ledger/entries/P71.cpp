/*
 * Ticks the journal lines of a subaccount one at a time, on top of the shared TPantallaPunteo.
 * CargarApuntes builds the request that fills the temporary file behind the table; choosing a row
 * then runs Barra1DespuesdeLeer, which writes the new mark to the journal first and to the
 * temporary row afterwards. The sums are computed from that temporary file, so they have to be
 * refreshed after the row is saved.
 */
#include "ledger/entries/P71.h"

#include <QBoxLayout>

#include "accounting/Periodos.h"
#include "accounting/Punteo.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/PantallasPlan.h"
#include "ledger/entries/CamposAsientos.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// The numbers are the function codes that Barra1Funcion handles; the two have to change together.
QStringList BotonesF71() {
  return BotonesFuncionesLedger({{5, QStringLiteral("Asiento*Acceso al asiento")},
                                 {7, QStringLiteral("Anterior*Subcuenta anterior")},
                                 {8, QStringLiteral("Siguiente*Subcuenta siguiente")}});
}

}  // namespace

TF71::TF71(QWidget* Propietario)
    : TPantallaPunteo(Propietario, 71,
                      {QStringLiteral("Movimientos no punteados"), QStringLiteral("Movimientos punteados"),
                       QStringLiteral("Todos los movimientos")}) {
  ConstruirTabla(QStringLiteral("1,F,5,N1,6,M1,7,M1"),
                 {{QStringLiteral("DOC"), QStringLiteral("Documento"), 75, Qt::AlignRight},
                  {QStringLiteral("CON"), QStringLiteral("Concepto"), 200, Qt::AlignLeft},
                  {QStringLiteral("CTR"), QStringLiteral("Contrapartida"), 100, Qt::AlignLeft},
                  {QStringLiteral("DEB"), QStringLiteral("Debe"), 100, Qt::AlignRight},
                  {QStringLiteral("HAB"), QStringLiteral("Haber"), 100, Qt::AlignRight},
                  {QStringLiteral("PUN"), QStringLiteral("Punteado"), 60, Qt::AlignCenter}});
  // Hidden copy of the row's EJE column: Barra1DespuesdeLeer needs it to address the line under
  // its own period code.
  EjercicioLinea = Oculto("EjercicioLinea", "EJE", Texto);

  SumaDebe = Total("SumaDebe", "Suma debe", 90);
  SumaHaber = Total("SumaHaber", "Suma haber", 90);
  SumaSaldo = Total("SumaSaldo", "Saldo", 90);
  auto* sumas = new QHBoxLayout;
  sumas->addWidget(SumaDebe);
  sumas->addWidget(SumaHaber);
  sumas->addWidget(SumaSaldo);
  Raiz->addLayout(sumas);

  ConstruirBarra(BotonesF71());
}

void TF71::FijarMoneda() {
  FijarMonedaPeriodo({SumaDebe, SumaHaber, SumaSaldo});
}

void TF71::CargarApuntes() {
  // The request is built inside the lambda, from the fields as they stand when CargarPeticion
  // calls it.
  CargarPeticion([this] {
    // The limits change only if the period can be read; otherwise the request goes out with the
    // ones already held.
    if (LeerPeriodo(Ejercicio->Text().trimmed())) {
      IniciodelPeriodo = PeriodoActual().FechaInicial;
      FinaldelPeriodo = PeriodoActual().FechaFinal;
    }
    TPeticionPunteo p;
    p.Ejercicio = Ejercicio->Text().trimmed();
    p.Subcuenta = Subcuenta->Text().trimmed();
    p.IniciodelPeriodo = IniciodelPeriodo;
    p.FinaldelPeriodo = FinaldelPeriodo;
    p.Visualizar = Visualizar->Valor().toInt();
    p.SoloMarca = true;
    return p;
  });
}

void TF71::CalcularSumas() {
  // The :: is needed: inside the class the plain name finds this member, which takes no argument,
  // and hides the function of the same name.
  const TSumasPunteo s = ::CalcularSumas(FicheroTemporal);
  SumaDebe->setValor(s.SumaDebe);
  SumaHaber->setValor(s.SumaHaber);
  SumaSaldo->setValor(s.SumaSaldo);
}

void TF71::Barra1DespuesdeLeer() {
  // Worked out before anything is written; the field itself changes only once the journal has
  // accepted the mark.
  const QString marca = MarcaContraria(Punteo->Text());
  UltimoEjercicio = EjercicioLinea->Text().trimmed();
  LeerUltimaLinea();
  // The line's own period code, kept in the row: a line of another code
  // dated inside the period is ticked on its own key.
  try {
    GrabarMarcaLinea(UltimoEjercicio, UltimaSerie, UltimoDocumento,
                     LineaDetalle->Valor().toInt(), marca);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  // Reached only after the journal write succeeded. On an error the return above leaves the row
  // with its old mark, in step with the journal.
  Punteo->setText(marca);
  Barra1->Grabacion();
  CalcularSumas();
}

// Origins 0 and 2 to 10 give screen 6. Origin 1 gives 7 for kind 1 and 8 for other kinds, and
// origins from 11 on give 8 whatever the kind. A negative origin falls through to 0.
int TF71::PantallaAsiento(int Origen, int Tipo) {
  if (Origen == 0 || (Origen >= 2 && Origen <= 10)) return 6;
  // An issued invoice's entry is of kind 1; an entry of origin 1 of any
  // other kind is shown by the received-invoice screen.
  if (Origen == 1) return Tipo == 1 ? 7 : 8;
  if (Origen >= 11) return 8;
  return 0;
}

void TF71::Barra1Funcion(int Funcion) {
  switch (Funcion) {
    case 5:
      // Document 0 means that there is no chosen line whose entry could be opened.
      if (UltimoDocumento == 0) return;
      // The entry is found under its line's own period code.
      AbrirAsiento(PantallaAsiento(UltimaIntroduccion, UltimoTipo),
                   UltimoEjercicio.isEmpty() ? Ejercicio->Text().trimmed() : UltimoEjercicio);
      return;
    case 7:
    case 8:
      if (!HayDatos()) return;
      // Function 8 asks for the next code and 7 for the previous one, counted from the subaccount
      // on screen.
      PasarASubcuenta([&] { return CodigoVecino(FicheroSubcuentas, Subcuenta->Text().trimmed(), Funcion == 8); });
      return;
    default:
      return;
  }
}
