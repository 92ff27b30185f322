#include "statements/P253.h"

#include "controls/BotonGrafico.h"
#include "statements/DesgloseBalance.h"
#include "statements/data/BalanceAbreviado.h"
#include "statements/data/BalanceAbreviado2014.h"

TF253::TF253(QWidget* Propietario) : TFEstadoPaginas(MiembroBalanceAbreviado2014(), DisposicionBalanceAbreviado2014(), Propietario) {
  setWindowTitle(QStringLiteral("Balance de situación oficial abreviado"));
  Botones = CrearBotonesDesgloseBalance(*this, DesglosesBalanceAbreviado(), [this](TBotonGrafico* b) { Boton1Click(b); });
  Loaded();
}

void TF253::Boton1Click(QObject* Sender) {
  if (const auto* boton = dynamic_cast<TBotonGrafico*>(Sender)) AbrirDesgloseBalance(*this, DesglosesBalanceAbreviado(), boton->Tag());
}
