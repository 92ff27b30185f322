/*
 * Sets the state of the return's two output icons, decides whether a new calculation needs the
 * monthly refund warning, and builds the double heading of the listing; the three functions share
 * no state.
 */
#include "tax/informative/Pantallas347.h"

#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "common/Mensajes.h"
#include "recordbar/Barra.h"
#include "tax/PantallasModelos.h"

void IconosModelo347(TBarra* Barra1, bool Activos, int Ano, bool ConDibujo) {
  QToolButton* b5 = Barra1->Icono(5);
  QToolButton* b6 = Barra1->Icono(6);
  auto activar = [](QToolButton* b, bool Si) {
    if (b) b->setEnabled(Si);
  };
  if (Activos) {
    activar(b6, true);
    if (Ano < 2012) {
      activar(b5, true);
      Barra1->SacarGraficoIcono(6, QStringLiteral("BAR6"));
      return;
    }
    if (ConDibujo) {
      Barra1->SacarGraficoIcono(6, QStringLiteral("BAR4"));
      return;
    }
  }
  // Reached when the icons are not active, and also from 2012 on without drawing, where it takes
  // back the enabling of icon 6 made above.
  activar(b5, false);
  activar(b6, false);
}

bool ConfirmarCalculo347(int TipoDeclaracion) {
  // Type 2 goes to the general question even under monthly refund, so its own notice is shown
  // instead of this warning.
  if (TipoDeclaracion == 2 || !ParametrosActual().DevolucionMensual) return ConfirmarCalculoModelo(347, TipoDeclaracion);
  return Confirmar(QStringLiteral("La empresa está acogida al régimen de devolución mensual de I.V.A."),
                   QStringLiteral("y no tiene obligación de generar el modelo 347. Confirme que desea realizar el "
                                  "cálculo"),
                   true);
}

QString DobleCabecera347() {
  return QString(170, QLatin1Char(' ')) +
         QStringLiteral("---------------------------- Importe de las Operaciones ----------------------------") +
         QString(32, QLatin1Char(' ')) +
         QStringLiteral("----------------- Transmisiones de Inmuebles sujetas a I.V.A. -------------------");
}
