#include "filing/data/SumasSaldosLibros.h"

#include <algorithm>
#include <cmath>

#include "accounting/CondicionesContables.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

TRangoSumasSaldos RangoSumasSaldos(int Ano, int Trimestre) {
  static const int kFinales[5] = {1231, 331, 630, 930, 1231};
  const int t = Trimestre >= 0 && Trimestre <= 4 ? Trimestre : 0;
  return {Ano * 10000 + 101, Ano * 10000 + kFinales[t]};
}

QString FicheroSumasSaldos(int Trimestre) {
  return Trimestre == 0 ? QStringLiteral("LIBROC15") : QStringLiteral("LIBROC%1").arg((Trimestre + 15) * 10);
}

QString TituloSumasSaldos(int Trimestre, int Ano) {
  return Trimestre == 0 ? QStringLiteral("Balance de sumas y saldos inventario Ejercicio %1").arg(Ano)
                        : QStringLiteral("Balance de sumas y saldos trimestre %1 Ejercicio %2").arg(Trimestre).arg(Ano);
}

QList<TApunteSumasSaldos> LeerApuntesSumasSaldos(const QString& Periodo, const TRangoSumasSaldos& Rango) {
  QList<TApunteSumasSaldos> r;
  const TConsultaAbierta c(AbrirConsulta(
      7, QStringLiteral("CTA"), QStringLiteral("CTA,ASITIP,FEC,DEB,HAB"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), MayorIgual(QStringLiteral("FEC"), Rango.FechaInicio),
                    MenorIgual(QStringLiteral("FEC"), Rango.FechaFinal), TCondicion(CondicionSinDoble)}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << TApunteSumasSaldos{c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed(),
                            static_cast<int>(c->FieldByName(QStringLiteral("ASITIP"))->AsInteger()),
                            static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger()),
                            c->FieldByName(QStringLiteral("DEB"))->AsFloat(),
                            c->FieldByName(QStringLiteral("HAB"))->AsFloat()};
  return r;
}

TBalanceSumasSaldos BalanceSumasSaldos(const QStringList& Codigos, int Nivel, int DigitosPlan,
                                       const QList<TApunteSumasSaldos>& Apuntes) {
  TBalanceSumasSaldos b;
  // The lines are in account order and the codes in code order: one walk
  // goes on from where the previous code stopped.
  qsizetype i = 0;
  for (const QString& codigo : Codigos) {
    const int resto = std::max(DigitosPlan - static_cast<int>(codigo.size()), 0);
    const QString desde = Nivel >= 4 ? codigo : codigo + QString(resto, QLatin1Char('0'));
    const QString hasta = Nivel >= 4 ? codigo : codigo + QString(resto, QLatin1Char('9'));
    TLineaSumasSaldos l;
    l.Codigo = codigo;
    bool conMovimiento = false;
    while (i < Apuntes.size() && Apuntes[i].Cuenta < desde) ++i;
    for (; i < Apuntes.size() && Apuntes[i].Cuenta <= hasta; ++i) {
      const TApunteSumasSaldos& a = Apuntes[i];
      if (a.Tipo == 4 || a.Tipo == 5) continue;
      conMovimiento = true;
      l.Debe = RedondearImporte(l.Debe + a.Debe);
      l.Haber = RedondearImporte(l.Haber + a.Haber);
    }
    if (l.Debe > l.Haber)
      l.Deudor = RedondearImporte(l.Debe - l.Haber);
    else
      l.Acreedor = RedondearImporte(l.Haber - l.Debe);
    l.Imprimir = conMovimiento && (std::llround(l.Debe * 100.0) != 0 || std::llround(l.Haber * 100.0) != 0);
    if (l.Imprimir) {
      b.TotalDebe = RedondearImporte(b.TotalDebe + l.Debe);
      b.TotalHaber = RedondearImporte(b.TotalHaber + l.Haber);
      b.TotalDeudor = RedondearImporte(b.TotalDeudor + l.Deudor);
      b.TotalAcreedor = RedondearImporte(b.TotalAcreedor + l.Acreedor);
    }
    b.Lineas << l;
  }
  return b;
}
