#include "common/Periodos.h"

#include "common/NormalizacionCampos.h"

namespace {

struct TEstadoPeriodos {
  TPeriodosLeidos actual;
  TArreglo<TPeriodosLeidos, 1, MaximoPeriodosLeidos> leidos;
  int numero = 0;
};

TEstadoPeriodos& Estado() {
  static TEstadoPeriodos estado;
  return estado;
}

}  // namespace

TPeriodosLeidos& PeriodoActual() { return Estado().actual; }
TArreglo<TPeriodosLeidos, 1, MaximoPeriodosLeidos>& PeriodosLeidos() { return Estado().leidos; }
int& NumeroPeriodosLeidos() { return Estado().numero; }

void InicializarPeriodosLeidos() {
  Estado().numero = 0;
  Estado().actual.Codigo.clear();
}

void ReiniciarPeriodos() { Estado() = TEstadoPeriodos(); }

TArreglo<int, 1, 12> MesesBloqueados(const QString& Meses) {
  // Only blanks, "*", "-", "N", "P" and "S" count; a character a month.
  const QString meses = NormalizarTexto(Meses, 12, 12);
  TArreglo<int, 1, 12> bloqueos;
  for (int mes = 1; mes <= 12; ++mes) {
    const QChar c = mes <= meses.size() ? meses.at(mes - 1) : QLatin1Char(' ');
    bloqueos[mes] = c == QLatin1Char('*') ? 1 : c == QLatin1Char('P') ? 2 : 0;
  }
  return bloqueos;
}

TMoneda MonedaDePeriodo(int Moneda) { return Moneda == 1 ? MoPesetas : MoEuros; }
