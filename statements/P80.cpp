#include "statements/P80.h"

#include "controls/BotonGrafico.h"
#include "controls/OrdenTabulacion.h"
#include "statements/DesgloseBalance.h"
#include "statements/data/BalancePyme.h"

TF80::TF80(QWidget* Propietario) : TF80(MiembroBalancePyme(), DesglosesBalancePyme(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial PYME"));
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF80::TF80(const TMiembroEstado& Miembro, const QList<TDesgloseMiembro>& Desgloses, QWidget* Propietario)
    : TFEstadoDocumento(Miembro, Propietario), desgloses_(Desgloses) {
  Botones = CrearBotonesDesgloseBalance(*this, desgloses_, [this](TBotonGrafico* b) { Boton1Click(b); });
}

void TF80::Boton1Click(QObject* Sender) {
  if (const auto* boton = dynamic_cast<TBotonGrafico*>(Sender)) AbrirDesgloseBalance(*this, desgloses_, boton->Tag());
}
