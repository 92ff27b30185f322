#include "ledger/entries/CamposAsientos.h"

#include <QVariant>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "recordbar/EntradaConsulta.h"

std::optional<int> FechasPeriodoAsientos(const QString& Codigo, TEntrada* FechaInicial, TEntrada* FechaFinal) {
  if (Codigo.isEmpty() || !LocalizarRegistro(20, Codigo)) return std::nullopt;
  QVariant inicio, fin;
  LeerCampo(20, QStringLiteral("INI"), inicio);
  LeerCampo(20, QStringLiteral("FIN"), fin);
  FechaInicial->setValor(inicio.toInt());
  FechaFinal->setValor(fin.toInt());
  return inicio.toInt();
}

void ExpandirSubcuentaEscrita(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  if (texto.isEmpty()) return;
  try {
    const QString cuenta = ExpandirCuenta(texto, ParametrosActual().DigitosPlan);
    if (!cuenta.isEmpty() && cuenta != texto) Campo->setText(cuenta);
  } catch (const ErrorPrograma&) {
  }
}
