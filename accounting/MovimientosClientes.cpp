#include "accounting/MovimientosClientes.h"

#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {
constexpr int kFicheroApuntes = 7;
constexpr int kDistintos = 2;
}  // namespace

TCadenaFiltro CondicionMovimientosClientes(const QString& Periodo) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo)};
}

TMovimientosClientes TMovimientosClientes::Leer(const QString& Periodo) {
  QStringList cuentas;
  const TCadenaFiltro f = CondicionMovimientosClientes(Periodo);
  TResultadoSQL r;
  if (LeerConsultaDirecta(kFicheroApuntes, QStringLiteral("CTA"), QStringLiteral("CTA"), kDistintos, f, r)) {
    cuentas.reserve(r.Filas.size());
    for (const QVariantList& v : r.Filas) cuentas << v.value(0).toString().trimmed();
  } else {
    const TConsultaAbierta c(AbrirConsulta(kFicheroApuntes, QStringLiteral("CTA"), QStringLiteral("CTA"), kDistintos, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) cuentas << c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed();
  }
  return TMovimientosClientes(cuentas);
}

bool TMovimientosClientes::ConMovimientos(const QString& Codigo) {
  const QString c = Codigo.trimmed();
  bool hallada = false;
  while (posicion < cuentas.size() && cuentas.at(posicion) <= c) {
    if (cuentas.at(posicion) == c) hallada = true;
    ++posicion;
  }
  return hallada;
}
