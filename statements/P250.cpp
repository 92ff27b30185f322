#include "statements/P250.h"

#include "controls/BotonGrafico.h"
#include "statements/DesgloseBalance.h"
#include "statements/data/BalancePyme.h"
#include "statements/data/BalancePyme2014.h"

TF250::TF250(QWidget* Propietario) : TFEstadoPaginas(MiembroBalancePyme2014(), DisposicionBalancePyme2014(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial PYME"));
  Botones = CrearBotonesDesgloseBalance(*this, DesglosesBalancePyme(), [this](TBotonGrafico* b) { Boton1Click(b); });
  Loaded();
}

void TF250::Boton1Click(QObject* Sender) {
  if (const auto* boton = dynamic_cast<TBotonGrafico*>(Sender)) AbrirDesgloseBalance(*this, DesglosesBalancePyme(), boton->Tag());
}
