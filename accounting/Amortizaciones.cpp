#include "accounting/Amortizaciones.h"

#include <QMap>
#include <algorithm>

#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

int AnoDe(int Fecha) { return Fecha / 10000; }

// The rate of the run's periodicity from an annual rate.
double TasaPeriodo(double Anual, int Periodicidad) {
  if (Periodicidad == 1) return Redondear(4, Anual / 12.0);
  if (Periodicidad == 2) return Redondear(4, Anual / 4.0);
  return Anual;
}

double Importe(double Base, double Tasa, double Factor) {
  return RedondearImporte(RedondearImporte(Base * Tasa / 100.0) * Factor);
}

using columnas::Entero;
using columnas::Real;
using columnas::Texto;

// The columns of file 55 that a card reads, in the query's order, each
// with its member: a whole number, a text, an amount or a "*" mark.
struct TColumnaFicha {
  const char* Columna;
  int TFichaAmortizacion::*Entero = nullptr;
  QString TFichaAmortizacion::*Texto = nullptr;
  double TFichaAmortizacion::*Importe = nullptr;
  bool TFichaAmortizacion::*Marca = nullptr;
};
using F = TFichaAmortizacion;
const TColumnaFicha kColumnasFicha[] = {
    {.Columna = "COD", .Entero = &F::Codigo},
    {.Columna = "NOM", .Texto = &F::Nombre},
    {.Columna = "FECCOM", .Entero = &F::FechaCompra},
    {.Columna = "FECVEN", .Entero = &F::FechaBaja},
    {.Columna = "NOAMO", .Marca = &F::NoAmortizarVenta},
    {.Columna = "PRE", .Importe = &F::Precio},
    {.Columna = "VALSUE", .Importe = &F::ValorSuelo},
    {.Columna = "VALRES", .Importe = &F::ValorResidual},
    {.Columna = "AMOACU", .Importe = &F::Acumulada},
    {.Columna = "RES", .Importe = &F::Restante},
    {.Columna = "TIPAMO", .Entero = &F::Metodo},
    {.Columna = "PORAMO", .Importe = &F::Porcentaje},
    {.Columna = "PERAMO", .Entero = &F::Periodicidad},
    {.Columna = "ANO", .Entero = &F::Anos},
    {.Columna = "CUEAM2", .Texto = &F::CuentaAmortizacion2},
    {.Columna = "CUEDO2", .Texto = &F::CuentaDotacion2},
    {.Columna = "CUEAMO", .Texto = &F::CuentaAmortizacion},
    {.Columna = "CUEDOT", .Texto = &F::CuentaDotacion},
    {.Columna = "GRUEXP", .Texto = &F::GrupoExplotacion},
    {.Columna = "SUBEXP", .Entero = &F::SubgrupoExplotacion},
    {.Columna = "TABEXP", .Texto = &F::TablaExplotacion},
};

}  // namespace

TFichaAmortizacion FichaDeConsulta(TClientDataSet* c) {
  TFichaAmortizacion f;
  for (const TColumnaFicha& k : kColumnasFicha) {
    if (k.Entero)
      f.*k.Entero = Entero(c, k.Columna);
    else if (k.Texto)
      f.*k.Texto = Texto(c, k.Columna);
    else if (k.Importe)
      f.*k.Importe = Real(c, k.Columna);
    else
      f.*k.Marca = Texto(c, k.Columna) == QLatin1String("*");
  }
  return f;
}

namespace {

QMap<int, double> LibresDelPeriodo(const QString& Periodo, int Codigo) {
  QMap<int, double> m;
  const qint64 ano = TextoAEntero(Periodo);
  if (ano <= 0) return m;
  TCadenaFiltro filtro{Igual(QStringLiteral("EJE"), ano)};
  if (Codigo != 0) filtro << Igual(QStringLiteral("COD"), Codigo);
  const TConsultaAbierta c(AbrirConsulta(57, QStringLiteral("COD"), QStringLiteral("COD,IMP"), 0, filtro));
  if (!c) return m;
  for (c->First(); !c->Eof(); c->Next()) m.insert(Entero(c.get(), "COD"), Real(c.get(), "IMP"));
  return m;
}

}  // namespace

QString ColumnasFichaAmortizacion() {
  QStringList r;
  for (const TColumnaFicha& k : kColumnasFicha) r << QString::fromLatin1(k.Columna);
  return r.join(QLatin1Char(','));
}

QMap<int, double> LeerLibresAmortizacion(const QString& Periodo) { return LibresDelPeriodo(Periodo, 0); }

void PonerLibreAmortizacion(TFichaAmortizacion& f, const QMap<int, double>& Libres) {
  const auto it = Libres.constFind(f.Codigo);
  f.HayLibre = it != Libres.cend();
  f.Libre = f.HayLibre ? *it : 0.0;
}

double BaseAmortizable(const TFichaAmortizacion& Ficha) {
  return RedondearImporte(Ficha.Precio - Ficha.ValorSuelo - Ficha.ValorResidual);
}

double FactorProrrata(const TFichaAmortizacion& Ficha, const TTramoAmortizacion& Tramo) {
  const int P = Ficha.FechaCompra;
  const int S = Ficha.FechaBaja;
  const int A = Tramo.FechaInicial;
  const int E = Tramo.FechaFinal;
  if (Ficha.NoAmortizarVenta && S != 0 && AnoDe(S) == Tramo.Ejercicio) return 0.0;
  if (P > E || (S != 0 && S < A)) return 0.0;
  if (P >= A || (S != 0 && S <= E)) {
    if (Ficha.Porcentaje == 100.0) return 1.0;
    const int t = DiasEntreFechas(A, E, 1);
    if (t <= 0) return 0.0;
    const int d = DiasEntreFechas(std::max(P, A), (S != 0 && S < E) ? S : E, 1);
    return Redondear(4, double(d) / double(t));
  }
  return 1.0;
}

double TasaProgresion(double Porcentaje, int Anos, int k) {
  if (Anos == 1) return k == 0 ? 100.0 : -1.0;
  const double n = Anos;
  const double N = Redondear(2, (2.0 * Porcentaje * n - 200.0) / (n * (n - 1.0)));
  return Redondear(2, Porcentaje - k * N);
}

double CalcularAmortizacion(const TFichaAmortizacion& Ficha, const TTramoAmortizacion& Tramo) {
  const double B = BaseAmortizable(Ficha);
  double C = 0.0;
  switch (Ficha.Metodo) {
    case 0:
    case 1:
      C = Importe(B, TasaPeriodo(Ficha.Porcentaje, Tramo.Periodicidad), FactorProrrata(Ficha, Tramo));
      break;
    case 2: {
      if (Ficha.Anos <= 0) break;
      const int k = AnoDe(Tramo.FechaFinal) - AnoDe(Ficha.FechaCompra);
      const double tasa = TasaProgresion(Ficha.Porcentaje, Ficha.Anos, k);
      if (tasa >= 0.0)
        C = Importe(B, TasaPeriodo(tasa, Tramo.Periodicidad), FactorProrrata(Ficha, Tramo));
      else
        C = RedondearImporte(B - Ficha.Acumulada);
      break;
    }
    case 3:
      if (!Ficha.HayLibre) break;
      if (Tramo.Periodicidad == 1)
        C = RedondearImporte(Ficha.Libre / 12.0);
      else if (Tramo.Periodicidad == 2)
        C = RedondearImporte(Ficha.Libre / 4.0);
      else
        C = Ficha.Libre;
      break;
    default:  // 4 and anything else: no computation
      break;
  }
  if (C > Ficha.Restante) C = Ficha.Restante;
  // Never beyond the base: the residual value is not depreciated, whatever
  // RES holds.
  const double pendiente = ValorContableFicha(Ficha.Precio, Ficha.ValorResidual, Ficha.ValorSuelo, Ficha.Acumulada);
  if (C > pendiente) C = pendiente;
  // A card already depreciated beyond its value is not credited back.
  return C > 0.0 ? RedondearImporte(C) : 0.0;
}

double ValorContableFicha(double Precio, double ValorResidual, double ValorSuelo, double Acumulada) {
  return RedondearImporte(Precio - ValorResidual - ValorSuelo - Acumulada);
}

bool FaltanDatosAmortizacion(int Metodo, int Periodicidad, double Porcentaje) {
  return Metodo == 0 || Periodicidad == 0 || (Porcentaje == 0.0 && Metodo != 3);
}

bool AdmiteAnosVidaUtil(int Metodo) { return Metodo == 2 || Metodo == 4; }

QList<TPrevisionAmortizacion> CalcularPrevisionAmortizacion(int FechaCompra, double Precio, double ValorResidual,
                                                           double ValorSuelo, double Porcentaje) {
  QList<TPrevisionAmortizacion> r;
  if (FechaCompra == 0 || Precio == 0.0 || Porcentaje == 0.0) return r;
  const double b = RedondearImporte(Precio - ValorResidual - ValorSuelo);
  const double c = RedondearImporte(b * Porcentaje / 100.0);
  const int y = AnoDe(FechaCompra);
  if (Porcentaje == 100.0) {
    r << TPrevisionAmortizacion{y, c};
    return r;
  }
  const double objetivo = RedondearImporte(Precio - ValorResidual);
  double a = 0.0;
  for (int i = 1; i <= 100 && RedondearImporte(a - Precio + ValorResidual) != 0.0; ++i) {
    double h = 1.0;
    if (i == 1)
      h = double(DiasEntreFechas(FechaCompra, y * 10000 + 1231, 1)) / (DiasMes(2, y) == 28 ? 365.0 : 366.0);
    double l = RedondearImporte(c * h);
    if (objetivo < RedondearImporte(l + a)) l = RedondearImporte(Precio - ValorResidual - a);
    // A year that would take back, or a later year that adds nothing,
    // would repeat for ever.
    if (l < 0.0 || (i > 1 && l == 0.0)) break;
    if (l != 0.0) {
      r << TPrevisionAmortizacion{y + i - 1, l};
      a = RedondearImporte(a + l);
    }
  }
  return r;
}

QString ClaveAmortizacion(const QString& Periodo, int Periodicidad, int Mes) {
  if (Periodicidad == 3) return Periodo;
  return NormalizarTexto(Periodo, 2, 5) + EnteroATexto(Mes, 2);
}

QString ClaveLineaAmortizacion(const QString& Periodo, int Periodicidad, int Mes) {
  if (Periodicidad == 3) return NormalizarTexto(Periodo, 1, 5);
  return NormalizarTexto(Periodo, 2, 5) + EnteroATexto(Mes, 2);
}

bool TramoDePeriodo(int Periodicidad, int Mes, int Inicio, int Fin, int& FechaInicial, int& FechaFinal,
                    QString& Mensaje) {
  Mensaje.clear();
  if (Periodicidad != 1 && Periodicidad != 2) {
    FechaInicial = Inicio;
    FechaFinal = Fin;
    return true;
  }
  const bool mensual = Periodicidad == 1;
  if (Mes < 1 || Mes > (mensual ? 12 : 4)) {
    Mensaje = mensual ? QStringLiteral("Mes incorrecto") : QStringLiteral("Trimestre incorrecto");
    return false;
  }
  const int primero = mensual ? Mes : 3 * Mes - 2;
  const int ultimo = mensual ? Mes : 3 * Mes;
  auto desde = [&](int y) { return y * 10000 + primero * 100 + 1; };
  auto hasta = [&](int y) { return y * 10000 + ultimo * 100 + DiasMes(ultimo, y); };
  int ano = AnoDe(Fin);
  for (int y = AnoDe(Inicio); y <= AnoDe(Fin); ++y)
    if (desde(y) <= Fin && hasta(y) >= Inicio) {
      ano = y;
      break;
    }
  FechaInicial = desde(ano);
  FechaFinal = hasta(ano);
  return true;
}

bool LeerFichaAmortizacion(int Codigo, const QString& Periodo, TFichaAmortizacion& Ficha) {
  const TConsultaAbierta c(AbrirConsulta(55, QStringLiteral("COD"), ColumnasFichaAmortizacion(), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("COD"), Codigo)}));
  if (!c || c->Eof()) return false;
  c->First();
  Ficha = FichaDeConsulta(c.get());
  PonerLibreAmortizacion(Ficha, LibresDelPeriodo(Periodo, Codigo));
  return true;
}

QList<TFichaAmortizacion> LeerFichasAmortizacion(int Periodicidad, const QString& Periodo) {
  QList<TFichaAmortizacion> r;
  TCadenaFiltro filtro;
  if (Periodicidad != 0) filtro << Igual(QStringLiteral("PERAMO"), Periodicidad);
  {
    const TConsultaAbierta c(
        AbrirConsulta(55, QStringLiteral("COD"), ColumnasFichaAmortizacion(), 0, filtro));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) r << FichaDeConsulta(c.get());
  }
  if (r.isEmpty()) return r;
  const QMap<int, double> libres = LibresDelPeriodo(Periodo, 0);
  for (TFichaAmortizacion& f : r) PonerLibreAmortizacion(f, libres);
  return r;
}

double CalcularAmortizacion(int Codigo, const TTramoAmortizacion& Tramo) {
  TFichaAmortizacion f;
  if (!LeerFichaAmortizacion(Codigo, Tramo.Periodo, f)) return 0.0;
  return CalcularAmortizacion(f, Tramo);
}
