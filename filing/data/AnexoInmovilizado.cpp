/*
 * Turns the fixed-asset register into the boxes of the fixed-assets note. LeerActivosAnexo loads
 * the assets and hangs the depreciation rows on them, and FinalesPeriodos supplies the period end
 * dates. MovimientosInmovilizado then works on those two results alone, without touching the
 * database, so both must be read first.
 */
#include "filing/data/AnexoInmovilizado.h"

#include <array>

#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

double R(double v) { return RedondearImporte(v); }

}  // namespace

QList<TActivoAnexo> LeerActivosAnexo() {
  QList<TActivoAnexo> activos;
  // Position of each asset in the list by trimmed code, so that a depreciation row finds its asset
  // without a search. Positions stay valid because assets are only appended.
  QMap<QString, int> indice;
  {
    // The inner block ends the life of this query object before the depreciation query is opened.
    const TCadenaFiltro f{(Igual(QStringLiteral("TIPACT"), 2) || Igual(QStringLiteral("TIPACT"), 3)) ||
                          Igual(QStringLiteral("TIPACT"), 4)};
    const TConsultaAbierta c(AbrirConsulta(55, QStringLiteral("TIPACT,COD"),
                                           QStringLiteral("TIPACT,COD,PRE,FECCOM,FECVEN"), 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        TActivoAnexo a;
        a.Tipo = static_cast<int>(c->FieldByName(QStringLiteral("TIPACT"))->AsInteger());
        a.Codigo = c->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
        a.Precio = c->FieldByName(QStringLiteral("PRE"))->AsFloat();
        a.FechaCompra = static_cast<int>(c->FieldByName(QStringLiteral("FECCOM"))->AsInteger());
        a.FechaBaja = static_cast<int>(c->FieldByName(QStringLiteral("FECVEN"))->AsInteger());
        indice.insert(a.Codigo, static_cast<int>(activos.size()));
        activos << a;
      }
  }
  if (activos.isEmpty()) return activos;
  // Every depreciation row in one query, each to its asset.
  const TConsultaAbierta c(AbrirConsulta(56, QStringLiteral("COD,CLA"), QStringLiteral("COD,PER,IMP"), 0));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const auto it = indice.constFind(c->FieldByName(QStringLiteral("COD"))->AsString().trimmed());
      // File 56 is read unfiltered, so it can bring rows of assets that were not loaded; those are
      // skipped.
      if (it == indice.cend()) continue;
      activos[it.value()].Amortizaciones.append(
          {c->FieldByName(QStringLiteral("PER"))->AsString().trimmed(), c->FieldByName(QStringLiteral("IMP"))->AsFloat()});
    }
  return activos;
}

QMap<QString, int> FinalesPeriodos() {
  QMap<QString, int> r;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,FIN"), 0));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r.insert(c->FieldByName(QStringLiteral("COD"))->AsString().trimmed(),
               static_cast<int>(c->FieldByName(QStringLiteral("FIN"))->AsInteger()));
  return r;
}

QMap<int, double> MovimientosInmovilizado(const QList<TActivoAnexo>& Activos, const QString& Periodo, int Inicio,
                                          int Final, const QMap<QString, int>& Finales) {
  struct TSumas {
    double Compras = 0, Ventas = 0, Tenidos = 0, AcumuladaTenidos = 0, DotacionTenidos = 0, DotacionCompras = 0,
           AcumuladaVentas = 0;
  };
  // One set of sums per asset type, with type 2 at position 0. Without assets they stay at zero
  // and the result still holds all 27 boxes.
  std::array<TSumas, 3> s{};
  for (const TActivoAnexo& a : Activos) {
    if (a.Tipo < 2 || a.Tipo > 4) continue;
    TSumas& t = s[static_cast<std::size_t>(a.Tipo - 2)];
    double dotacion = 0, otros = 0;
    for (const auto& [periodo, importe] : a.Amortizaciones) {
      // Rows of the period itself are its charge and need no end date; the others count only as
      // earlier depreciation, through Finales.
      if (periodo == Periodo) {
        dotacion = R(dotacion + importe);
      } else {
        const auto fin = Finales.constFind(periodo);
        if (fin != Finales.cend() && fin.value() <= Final) otros = R(otros + importe);
      }
    }
    const double acumulada = R(dotacion + otros);
    // These three tests are not exclusive. An asset bought and sold within the period counts as
    // purchase, held and sale, and cancels out in the closing balance.
    if (a.FechaCompra >= Inicio && a.FechaCompra <= Final) {
      t.DotacionCompras = R(t.DotacionCompras + dotacion);
      t.Compras = R(t.Compras + a.Precio);
    }
    // Held means owned at some moment of the period, so assets sold during it are included and are
    // taken off later through the sales.
    if (a.FechaCompra <= Final && (a.FechaBaja == 0 || a.FechaBaja >= Inicio)) {
      t.Tenidos = R(t.Tenidos + a.Precio);
      t.DotacionTenidos = R(t.DotacionTenidos + dotacion);
      t.AcumuladaTenidos = R(t.AcumuladaTenidos + acumulada);
    }
    if (a.FechaBaja >= Inicio && a.FechaBaja <= Final && a.FechaBaja != 0) {
      t.AcumuladaVentas = R(t.AcumuladaVentas + acumulada);
      t.Ventas = R(t.Ventas + a.Precio);
    }
  }
  QMap<int, double> r;
  for (int k = 0; k < 3; ++k) {
    const TSumas& t = s[static_cast<std::size_t>(k)];
    // The columns start at 500, 520 and 540.
    const int b = 500 + 20 * k;
    r[b + 2] = t.Compras;
    r[b + 3] = t.Ventas;
    r[b + 4] = R(t.Tenidos - t.Ventas);
    // The opening balance is worked back from the closing one, so box 4 must be filled first. With
    // 1700 held, 500 bought and 200 sold, closing is 1500 and opening 1500 + 200 - 500 = 1200.
    r[b + 1] = R(R(r[b + 4] + t.Ventas) - t.Compras);
    r[b + 5] = R(t.AcumuladaTenidos - t.DotacionTenidos);
    r[b + 6] = R(t.DotacionTenidos - t.DotacionCompras);
    r[b + 7] = t.DotacionCompras;
    r[b + 8] = t.AcumuladaVentas;
    // Opening depreciation plus the charge on older assets and on purchases, less that of the
    // assets sold: 500 + 60 + 40 - 150 = 450.
    r[b + 9] = R(R(R(r[b + 5] + r[b + 6]) + r[b + 7]) - r[b + 8]);
  }
  return r;
}
