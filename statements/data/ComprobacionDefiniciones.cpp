#include "statements/data/ComprobacionDefiniciones.h"

#include "statements/data/ListaCuentas.h"

namespace {

struct TReglaComprobacion {
  int Tipo;
  int Lineas;
  // The exempt pair: an item on asset line Linea11 against one on line
  // Linea21 of either side (0: none).
  int Exenta1;
  int Exenta2;
  const char* Texto;
};

const TReglaComprobacion kReglas[] = {
    {14, 29, 11, 21, "en el Balance Pyme"},   {16, 29, 12, 22, "en el Balance Abreviado"},
    {17, 60, 0, 0, "en el Balance Normal"},   {24, 60, 0, 0, "en el Balance Abreviado"},
    {28, 60, 0, 0, "en el Balance Pymes"},    {31, 60, 0, 0, "en el Balance Normal"},
};

struct TLineaComparada {
  int Lado = 0;
  int Linea = 0;
  QList<TElementoLista> Elementos;
};

}  // namespace

QList<TAvisoDefinicion> ComprobarBalanceLibro(int Tipo, const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  const TReglaComprobacion* regla = nullptr;
  for (const TReglaComprobacion& r : kReglas)
    if (r.Tipo == Tipo) regla = &r;
  if (!regla) return {};
  // The compared lines, side 1 before side 2 and by line: rows outside
  // the compared ranges take no part.
  QList<TLineaComparada> lineas;
  for (int lado = 1; lado <= 2; ++lado)
    for (int linea = 1; linea <= regla->Lineas; ++linea)
      for (const TFilaDefinicion& f : Filas)
        if (f.Numero == (lado - 1) * 100 + linea) {
          TLineaComparada l{lado, linea, {}};
          for (const TElementoLista& e : ListaCuentas(f.Cuentas, TMarcasLista{}))
            if (!e.Cuentas.isEmpty()) l.Elementos << e;
          if (!l.Elementos.isEmpty()) lineas << l;
          break;
        }
  auto lado = [](int Lado) { return Lado == 1 ? QStringLiteral(" (Activo)") : QStringLiteral(" (Pasivo)"); };
  QList<TAvisoDefinicion> r;
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const TLineaComparada& la = lineas.at(i);
    for (const TElementoLista& a : la.Elementos)
      // Every later line: of A's side first, then (from side 1) side 2,
      // which the order of the list gives.
      for (qsizetype j = i + 1; j < lineas.size(); ++j) {
        const TLineaComparada& lb = lineas.at(j);
        const bool exenta = regla->Exenta1 != 0 && la.Lado == 1 && la.Linea == regla->Exenta1 &&
                            lb.Linea == regla->Exenta2;
        if (exenta) continue;
        for (const TElementoLista& b : lb.Elementos) {
          bool choca = false;
          for (int n = 1; n <= DigitosPlan && !choca; ++n)
            choca = (a.Cuentas == b.Cuentas.left(n) && !a.Saldo) || (a.Cuentas.left(n) == b.Cuentas && !b.Saldo);
          if (!choca) continue;
          r << TAvisoDefinicion{QStringLiteral("El grupo de Subcuentas ") + a.Cuentas +
                                    QStringLiteral(" repetido en líneas ") + QString::number(la.Linea) +
                                    lado(la.Lado) + QStringLiteral(" y ") + QString::number(lb.Linea) + lado(lb.Lado),
                                QString::fromUtf8(regla->Texto)};
        }
      }
  }
  return r;
}

QList<TAvisoDefinicion> ComprobarBalancePyme(const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  return ComprobarBalanceLibro(14, Filas, DigitosPlan);
}
QList<TAvisoDefinicion> ComprobarBalanceAbreviado(const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  return ComprobarBalanceLibro(16, Filas, DigitosPlan);
}
QList<TAvisoDefinicion> ComprobarBalanceNormal(const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  return ComprobarBalanceLibro(17, Filas, DigitosPlan);
}
QList<TAvisoDefinicion> ComprobarBalanceAbrevCooperativa(const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  return ComprobarBalanceLibro(24, Filas, DigitosPlan);
}
QList<TAvisoDefinicion> ComprobarBalancePymCooperativa(const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  return ComprobarBalanceLibro(28, Filas, DigitosPlan);
}
QList<TAvisoDefinicion> ComprobarBalanceNorCooperativa(const QList<TFilaDefinicion>& Filas, int DigitosPlan) {
  return ComprobarBalanceLibro(31, Filas, DigitosPlan);
}
