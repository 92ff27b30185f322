#include "statements/data/FlujosEfectivoCooperativa.h"

#include <QSet>

#include "statements/data/AjustesMiembro.h"

namespace {

QString Caja(int n) { return QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0')); }

QList<int> De(int Desde, int Hasta) {
  QList<int> r;
  for (int i = Desde; i <= Hasta; ++i) r << i;
  return r;
}

// The totals in the order they are applied.
const QList<QPair<int, QList<int>>> kTotales = {
    {2, De(3, 14)},      {15, De(16, 21)},     {22, De(23, 27)}, {28, {1, 2, 15, 22}}, {29, De(30, 36)},
    {37, De(38, 44)},    {45, {29, 37}},       {46, {47, 48, 49}}, {51, De(52, 55)},  {56, De(57, 60)},
    {50, {51, 56}},      {61, {62, 63}},       {64, {46, 50, 61}}, {66, {28, 45, 64, 65}},
};

int Pagina(int n) { return n <= 28 ? 1 : n <= 45 ? 2 : 3; }

// Line 2 declared first, so that C02AC is the first current-year box.
QList<int> Orden() {
  QList<int> r{2, 1};
  for (int n = 3; n <= 68; ++n) r << n;
  return r;
}

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 275;
  m.Documento = 42;
  m.Tipo = 0;
  m.Paso = 0;
  m.TextoProgreso = QStringLiteral("Calculando estado de flujos de efectivo normal");
  m.Familia = TFamiliaCasillas::Linea;
  m.Regla = TReglaDocumento::NoNulas;
  QSet<int> totales;
  for (const auto& [t, c] : kTotales) totales << t;
  for (int n : Orden()) {
    TLineaMiembro l;
    l.Nombre = Caja(n);
    l.Total = totales.contains(n);
    l.Pagina = Pagina(n);
    m.Lineas << l;
  }
  for (const auto& [t, componentes] : kTotales) {
    TTotalMiembro total;
    total.Nombre = Caja(t);
    for (int c : componentes) total.Componentes << Caja(c);
    m.Totales << total;
  }
  AjustesPaqueteNormal(m, TPaqueteNormal::Cooperativa2015, TEstadoNormal::Flujos,
                       {"\\ZIDUDU\\CUENTAS\\2015\\NORMALCOOPERATIVA\\", "CUENTAS2015NORMALCOO", "EFECTIVO_NORMAL",
                        "IEFECTIVO_NORMAL", 3, false, "Estado de flujos de efectivo normal. Periodo Contable ",
                        "Estado de flujos de efectivo normal "});
  return m;
}

TDisposicionPaginas ConstruirDisposicion() {
  TDisposicionPaginas d = DisposicionPaqueteNormal(0, 777, "  NOTAS DE   LA MEMORIA");
  const int altos[] = {755, 750, 750};
  const char* focos[] = {"C01AC", "C30AC", "C47AC"};
  const int primera[] = {1, 29, 46};
  for (int p = 1; p <= 3; ++p) {
    TPaginaPantalla pg;
    pg.Alto = altos[p - 1];
    pg.Imagen = QStringLiteral("PEFECTIVO_NORMAL%1").arg(p);
    pg.Foco = QString::fromLatin1(focos[p - 1]);
    for (int n : Orden())
      if (Pagina(n) == p) pg.Filas << TFilaPantalla{Caja(n), 55 + 24 * (n - primera[p - 1])};
    d.Paginas << pg;
  }
  d.Salidas = {{QStringLiteral("C27AN"), TCondicionSalida::NotasOcultas, 2, QStringLiteral("C30AC")},
               {QStringLiteral("C28NO"), TCondicionSalida::Siempre, 2, QStringLiteral("C30AC")},
               {QStringLiteral("C44AN"), TCondicionSalida::NotasOcultas, 3, QStringLiteral("C47AC")},
               {QStringLiteral("C45NO"), TCondicionSalida::Siempre, 3, QStringLiteral("C47AC")}};
  return d;
}

}  // namespace

const TMiembroEstado& MiembroFlujosEfectivoCooperativa() {
  static const TMiembroEstado m = Construir();
  return m;
}

const TDisposicionPaginas& DisposicionFlujosEfectivoCooperativa() {
  static const TDisposicionPaginas d = ConstruirDisposicion();
  return d;
}

int PaginaFlujosEfectivoCooperativa(const QString& Linea) { return Pagina(Linea.mid(1).toInt()); }
