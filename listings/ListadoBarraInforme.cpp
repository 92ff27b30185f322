#include "listings/ListadoBarraInforme.h"

void TListadoBarraInforme::Inicializar() {
  if (informe) informe->Inicializar();
}

void TListadoBarraInforme::Listar(int Tipo, const QString& Indice) {
  if (informe) informe->Listar(Tipo, Indice);
}

void TListadoBarraInforme::TomarDiseno() {
  if (informe) informe->TomarDiseno();
}

void TListadoBarraInforme::setTipoSalida(int Tipo) {
  if (informe) informe->TipoSalida = Tipo;
}

void TListadoBarraInforme::GenerarExcel(const QString& Clave) {
  if (informe) informe->GenerarExcel(Clave);
}
