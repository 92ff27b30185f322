#include "tax/data/vat/CalculoImpuestos390.h"

#include <QStringList>

#include "accounting/ParametrosEmpresa.h"
#include "data/Consultas.h"
#include "platform/db/ConjuntoDatos.h"
#include "tax/data/vat/ComunCalculo390.h"
#include "tax/data/vat/TotalesModelo390_2014.h"

namespace {

// Accrued rates 4, 10 and 21 with their boxes; surcharge rates 0.5, 1.4,
// 5.2 and 1.75 with theirs. Rates are matched exactly.
constexpr double kTipos[3] = {4, 10, 21};
constexpr int kTiposCasillas[3][2] = {{1, 2}, {3, 4}, {5, 6}};
constexpr double kRecargos[4] = {0.5, 1.4, 5.2, 1.75};
constexpr int kRecargosCasillas[4][2] = {{35, 36}, {599, 600}, {601, 602}, {41, 42}};

// Boxes of the return added into boxes of the annual summary.
struct TSuma {
  int Origen;
  int Destino;
};
constexpr TSuma kSumas[] = {{14, 29}, {15, 30}, {25, 43}, {26, 44}, {38, 25},  {39, 26},  {28, 605}, {29, 606},
                            {30, 613}, {31, 614}, {32, 621}, {33, 622}, {34, 625}, {35, 626}, {36, 629}, {37, 630},
                            {38, 633}, {39, 634}, {40, 639}, {41, 62},  {42, 61},  {43, 63},  {59, 103}};

using calculo390::Entero;
using calculo390::Real;

bool Sustituida(const QList<TDeclaracionIVA390>& Declaraciones, int Periodo) {
  for (const TDeclaracionIVA390& d : Declaraciones)
    if (d.Periodo == Periodo && d.TipoDeclaracion == 2) return true;
  return false;
}

}  // namespace

void CalculoImpuestos390(const TDatosImpuestos390& Datos, const QList<TDeclaracionIVA390>& Declaraciones,
                         TCasillas390& c) {
  const TMoneda m = Datos.Moneda;
  auto sumar = [m](double& Acumulador, double x) { Acumulador = RedondearCasilla390(Acumulador + x, m); };
  double base[3] = {0, 0, 0}, cuota[3] = {0, 0, 0};
  double recargoBase[4] = {0, 0, 0, 0}, recargoCuota[4] = {0, 0, 0, 0};
  double sumas[std::size(kSumas)] = {};
  double ingresos = 0, devoluciones = 0, anterior = 0, devolver = 0, compensar = 0, casilla44 = 0;
  const int ultimo = Datos.DeclaracionMensual ? 12 : 4;
  for (const TDeclaracionIVA390& d : Declaraciones) {
    // The ordinary return of a period that has been replaced.
    if (d.TipoDeclaracion == 1 && Sustituida(Declaraciones, d.Periodo)) continue;
    const auto& k = d.Casillas;
    for (int l = 0; l < 3; ++l) {
      const int b = 1 + 3 * l;
      for (int i = 0; i < 3; ++i)
        if (k[b + 1] == kTipos[i]) {
          sumar(base[i], k[b]);
          sumar(cuota[i], k[b + 2]);
        }
    }
    for (int l = 0; l < 3; ++l) {
      const int b = 16 + 3 * l;
      for (int i = 0; i < 4; ++i)
        if (k[b + 1] == kRecargos[i]) {
          sumar(recargoBase[i], k[b]);
          sumar(recargoCuota[i], k[b + 2]);
        }
    }
    if (d.Periodo == 1) anterior = k[67];
    for (std::size_t i = 0; i < std::size(kSumas); ++i) sumar(sumas[i], k[kSumas[i].Origen]);
    sumar(ingresos, d.Ingreso);
    if (Datos.DevolucionMensual) sumar(devoluciones, d.Devolucion);
    if (d.Periodo == ultimo) {
      if (!Datos.DevolucionMensual && d.Devolucion != 0) devolver = d.Devolucion;
      if (d.Compensar != 0) compensar = d.Compensar;
      casilla44 = k[44];
    }
  }
  for (int i = 0; i < 3; ++i) {
    c[kTiposCasillas[i][0]] = base[i];
    c[kTiposCasillas[i][1]] = cuota[i];
  }
  for (int i = 0; i < 4; ++i) {
    c[kRecargosCasillas[i][0]] = recargoBase[i];
    c[kRecargosCasillas[i][1]] = recargoCuota[i];
  }
  for (std::size_t i = 0; i < std::size(kSumas); ++i) c[kSumas[i].Destino] = sumas[i];
  c[85] = anterior;
  c[95] = ingresos;
  c[96] = devoluciones;
  c[97] = compensar;
  c[98] = devolver;
  c[522] = casilla44;
  CalcularTotales390_2014(c, m);
}

TCadenaFiltro FiltroDeclaracionesIVA390(int Ano, int Empresa) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ano), Igual(QStringLiteral("EMP"), Empresa)};
}

QList<TDeclaracionIVA390> LeerDeclaracionesIVA390(int Ano, int Empresa) {
  QList<TDeclaracionIVA390> r;
  QStringList campos{QStringLiteral("PER"), QStringLiteral("TIPDEC"), QStringLiteral("IMPING"),
                     QStringLiteral("IMPDEV"), QStringLiteral("IMPCOM"), QStringLiteral("CAS59"),
                     QStringLiteral("CAS67")};
  for (int n = 1; n <= 44; ++n) campos << QStringLiteral("CAS%1").arg(n);
  const TConsultaAbierta q(AbrirConsulta(412, QStringLiteral("PER,TIPDEC"), campos.join(QLatin1Char(',')), 0,
                                         FiltroDeclaracionesIVA390(Ano, Empresa)));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) {
    TDataSet* d = q.get();
    TDeclaracionIVA390 x;
    x.Periodo = Entero(d, QStringLiteral("PER"));
    x.TipoDeclaracion = Entero(d, QStringLiteral("TIPDEC"));
    x.Ingreso = Real(d, QStringLiteral("IMPING"));
    x.Devolucion = Real(d, QStringLiteral("IMPDEV"));
    x.Compensar = Real(d, QStringLiteral("IMPCOM"));
    for (int n = 1; n <= 44; ++n) x.Casillas[n] = Real(d, QStringLiteral("CAS%1").arg(n));
    x.Casillas[59] = Real(d, QStringLiteral("CAS59"));
    x.Casillas[67] = Real(d, QStringLiteral("CAS67"));
    r << x;
  }
  return r;
}

bool ExentaImpuestos390(const TEmpresaActual& Empresa) {
  return Empresa.TipoRegimen == 3 || EpigrafeArrendamiento390(Empresa.EpigrafeActividad);
}
