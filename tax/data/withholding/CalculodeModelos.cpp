#include "tax/data/withholding/CalculodeModelos.h"

#include <QList>
#include <QString>
#include <algorithm>

#include "accounting/CondicionesContables.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/withholding/Retenciones111y123.h"

namespace {

// Rounding in the currency the calculation started with.
class TRedondeo {
 public:
  TRedondeo() {
    const TAplicacion* a = ObtenerAplicacion();
    moneda = a ? a->Moneda : MoPesetas;
  }
  double operator()(double x) const {
    return moneda == MoPesetas ? RedondearDecimal(0, x, "5") : RedondearDecimal(2, x, "4999");
  }

 private:
  TMoneda moneda;
};

struct TSumas {
  int Perceptores = 0;
  double Base = 0, Retenciones = 0;
};

// One ordered pass over the entries: every addition rounded, the
// recipients distinct by their tax id (exact, the empty one counts), at
// most 100 of them.
TSumas Sumar(const TCadenaFiltro& Filtro, const TRedondeo& R) {
  TSumas s;
  QList<QString> perceptores;
  const TConsultaAbierta c(
      AbrirConsulta(6, QStringLiteral("FEC,EJE,SER,COD"), QStringLiteral("FEC,EJE,SER,COD,BASRET,CUORET,CIFCLI"), 0, Filtro));
  if (!c) return s;
  TField* base = c->FindField(QStringLiteral("BASRET"));
  TField* cuota = c->FindField(QStringLiteral("CUORET"));
  TField* nif = c->FindField(QStringLiteral("CIFCLI"));
  for (c->First(); !c->Eof(); c->Next()) {
    s.Base = R(s.Base + (base && !base->IsNull() ? base->AsFloat() : 0.0));
    s.Retenciones = R(s.Retenciones + (cuota && !cuota->IsNull() ? cuota->AsFloat() : 0.0));
    const QString id = nif ? nif->AsString() : QString();
    if (!perceptores.contains(id) && perceptores.size() < kMaximoPerceptores) perceptores << id;
  }
  s.Perceptores = static_cast<int>(perceptores.size());
  return s;
}

// The result of the ordinary return of the period, 0 when none is stored.
double ResultadoOrdinaria(int Fichero, const QString& Columna, int Ejercicio, int Periodo) {
  const QList<TFilaDatos> f = LeerFilasFichero(
      Fichero, QString(), 0,
      TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("PER"), Periodo),
                    TCondicion("TIPDEC=1"_sql)});
  return f.isEmpty() ? 0.0 : f.first().value(Columna).toDouble();
}

// The sums of the period into three boxes from Primera: recipients, base
// and withholdings.
template <typename C>
void escribirSumas(C& Casilla, int Primera, const TSumas& s) {
  Casilla[Primera] = s.Perceptores;
  Casilla[Primera + 1] = s.Base;
  Casilla[Primera + 2] = s.Retenciones;
}

// What is to pay: the withholdings less what the ordinary return paid, not
// below 0, rounded.
double aIngresar(double Retenciones, double Anterior, const TRedondeo& R) {
  return std::max(0.0, R(Retenciones - Anterior));
}

// The period's withholding entries of kind Tipo: issued-invoice entries
// (ASITIP 2) dated in the range, without the double mark.
TCadenaFiltro filtroRetenciones(const TRangoModelo& r, const TCondicion& Tipo) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), r.Desde), MenorIgual(QStringLiteral("FEC"), r.Hasta),
                       TCondicion("ASITIP=2"_sql), Tipo, TCondicion(CondicionSinDoble)};
}

}  // namespace

TRangoModelo RangoCalculodeModelos(int Ejercicio, int Periodo, bool Mensual) {
  if (Mensual) return {Ejercicio * 10000 + Periodo * 100 + 1, Ejercicio * 10000 + Periodo * 100 + 31};
  static const int hasta[] = {331, 630, 930, 1231};
  if (Periodo < 1 || Periodo > 4) return {};
  return {Ejercicio * 10000 + (3 * Periodo - 2) * 100 + 1, Ejercicio * 10000 + hasta[Periodo - 1]};
}

TCadenaFiltro FiltroModelo115(const TRangoModelo& r) { return filtroRetenciones(r, TCondicion("TIPRET=2"_sql)); }

TCadenaFiltro FiltroModelo111(const TRangoModelo& r) {
  return filtroRetenciones(r, TCondicion("(TIPRET=1 OR TIPRET=4 OR TIPRET=5)"_sql));
}

TCadenaFiltro FiltroModelo123(const TRangoModelo& r) { return filtroRetenciones(r, TCondicion("TIPRET=6"_sql)); }

Resultado_Modelo123 CalcularModelo123(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual) {
  const TRedondeo R;
  Resultado_Modelo123 r;
  const TSumas s = Sumar(FiltroModelo123(RangoCalculodeModelos(Ejercicio, Periodo, Mensual)), R);
  escribirSumas(r.Casilla, 1, s);
  if (TipoDeclaracion == 2) r.Casilla[7] = ResultadoOrdinaria(406, QStringLiteral("CAS8"), Ejercicio, Periodo);
  return r;
}

Resultado_Modelo115 CalcularModelo115(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual) {
  const TRedondeo R;
  Resultado_Modelo115 r;
  const TSumas s = Sumar(FiltroModelo115(RangoCalculodeModelos(Ejercicio, Periodo, Mensual)), R);
  escribirSumas(r.Casilla, 1, s);
  if (TipoDeclaracion == 2) r.Casilla[4] = ResultadoOrdinaria(162, QStringLiteral("CAS5"), Ejercicio, Periodo);
  r.Casilla[5] = aIngresar(r.Casilla[3], r.Casilla[4], R);
  r.CIngreso = r.Casilla[5];
  return r;
}

Resultado_Modelo111 CalcularModelo111(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual) {
  const TRedondeo R;
  Resultado_Modelo111 r;
  const TSumas s = Sumar(FiltroModelo111(RangoCalculodeModelos(Ejercicio, Periodo, Mensual)), R);
  escribirSumas(r.Casilla, 7, s);
  r.Casilla[28] = s.Retenciones;
  if (TipoDeclaracion == 2) r.Casilla[29] = ResultadoOrdinaria(199, QStringLiteral("CAS30"), Ejercicio, Periodo);
  r.Casilla[30] = aIngresar(r.Casilla[28], r.Casilla[29], R);
  r.CIngreso = r.Casilla[30];
  return r;
}
