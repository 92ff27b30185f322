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

// Where a return puts what the period's entries give: the first of the
// three boxes of the sums, the box that repeats the withholdings (0: none),
// the file and column of the ordinary return's result and its box, and, for
// a return whose result has an amount to pay (CIngreso), the box of it.
struct TCasillasRetenciones {
  int Sumas = 1;
  int Retenciones = 0;
  int Fichero = 0;
  const char* Columna = "";
  int Ordinaria = 0;
  int Ingreso = 0;
};

// The boxes of a withholding return from the entries its filter keeps; a
// complementary return (TipoDeclaracion 2) takes the ordinary one's result.
template <typename T>
T calcularRetenciones(TCadenaFiltro (*Filtro)(const TRangoModelo&), int Ejercicio, int Periodo, int TipoDeclaracion,
                      bool Mensual, const TCasillasRetenciones& k) {
  const TRedondeo R;
  T r;
  const TSumas s = Sumar(Filtro(RangoCalculodeModelos(Ejercicio, Periodo, Mensual)), R);
  escribirSumas(r.Casilla, k.Sumas, s);
  if (k.Retenciones != 0) r.Casilla[k.Retenciones] = s.Retenciones;
  if (TipoDeclaracion == 2)
    r.Casilla[k.Ordinaria] = ResultadoOrdinaria(k.Fichero, QString::fromLatin1(k.Columna), Ejercicio, Periodo);
  if constexpr (requires { r.CIngreso; }) {
    const int retenciones = k.Retenciones != 0 ? k.Retenciones : k.Sumas + 2;
    r.Casilla[k.Ingreso] = aIngresar(r.Casilla[retenciones], r.Casilla[k.Ordinaria], R);
    r.CIngreso = r.Casilla[k.Ingreso];
  }
  return r;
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
  return calcularRetenciones<Resultado_Modelo123>(&FiltroModelo123, Ejercicio, Periodo, TipoDeclaracion, Mensual,
                                                  {.Sumas = 1, .Fichero = 406, .Columna = "CAS8", .Ordinaria = 7});
}

Resultado_Modelo115 CalcularModelo115(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual) {
  return calcularRetenciones<Resultado_Modelo115>(
      &FiltroModelo115, Ejercicio, Periodo, TipoDeclaracion, Mensual,
      {.Sumas = 1, .Fichero = 162, .Columna = "CAS5", .Ordinaria = 4, .Ingreso = 5});
}

Resultado_Modelo111 CalcularModelo111(int Ejercicio, int Periodo, int TipoDeclaracion, bool Mensual) {
  return calcularRetenciones<Resultado_Modelo111>(
      &FiltroModelo111, Ejercicio, Periodo, TipoDeclaracion, Mensual,
      {.Sumas = 7, .Retenciones = 28, .Fichero = 199, .Columna = "CAS30", .Ordinaria = 29, .Ingreso = 30});
}
