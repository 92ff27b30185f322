#include "accounting/ImportesNomina.h"

#include <QHash>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "data/Importes.h"

const char* const kNominaSinMes = "Debe indicar el mes y el año";
const char* const kNominaSinEmpresas = "No se ha indicado ninguna Empresa en los parámetros de contabilización";

namespace {
double R(double x) { return RedondearImporte(x); }
}  // namespace

void LeerResultadoCalculoNomina(const QVariantMap& Fila, TResultadoCalculoNomina& r) {
  using R = TResultadoCalculoNomina;
  static const std::pair<const char*, double R::*> kColumnas[] = {
      {"DEV", &R::Dev},       {"BASIRP", &R::BasIrp}, {"CUOIRP", &R::CuoIrp}, {"SEGEMP", &R::SegEmp},
      {"SEGTRA", &R::SegTra}, {"LIQ", &R::Liq},       {"DED", &R::Ded}};
  for (const auto& [columna, importe] : kColumnas) r.*importe = Fila.value(QString::fromLatin1(columna)).toDouble();
}

TImportesNomina CalcularImportesNomina(const QList<TResultadoCalculoNomina>& Resultados,
                                       const TConfiguracionNomina& c, const TImportesNomina& Actuales) {
  double bruto = 0, base = 0, segTra = 0, irpf = 0, otras = 0, liquido = 0, segEmp = 0, cuota = 0, anticipos = 0,
         indemnizaciones = 0;
  for (const TResultadoCalculoNomina& r : Resultados) {
    bruto = R(bruto + r.Dev);
    base = R(base + r.BasIrp);
    irpf = R(irpf + r.CuoIrp);
    liquido = R(liquido + r.Liq);
    segTra = segTra + r.SegTra;
    segEmp = segEmp + r.SegEmp;
    otras = otras + (r.Ded - r.CuoIrp - r.SegTra);
    for (const TLineaCalculoNomina& l : r.Lineas) {
      if (l.Concepto == c.CuotaSindical) {
        cuota = R(cuota + l.Total);
        otras = R(otras - l.Total);
      }
      if (l.Concepto == c.Anticipos) {
        anticipos = R(anticipos + l.Total);
        otras = R(otras - l.Total);
      }
      if (l.TipoExencion == 3 && c.Indemnizacion) indemnizaciones = R(indemnizaciones + l.Total);
    }
  }
  otras = R(otras);
  segTra = R(segTra);
  segEmp = R(segEmp);
  TImportesNomina i = Actuales;
  if (!c.Exento && !c.Indemnizacion) {
    i.SueldosySalarios = bruto;
    i.Exento = 0;
    i.Indemnizacion = 0;
  } else if (!c.Indemnizacion) {
    i.SueldosySalarios = base;
    i.Exento = R(bruto - base);
    i.Indemnizacion = 0;
  } else {
    i.SueldosySalarios = base;
    i.Exento = R(bruto - base - indemnizaciones);
    i.Indemnizacion = indemnizaciones;
  }
  i.SSocialTrabajador = c.SSocialTrabajador ? segTra : 0;
  i.IRPF = c.IRPF ? irpf : 0;
  i.OtrasDeducciones = c.OtrasDeducciones ? otras : 0;
  i.Remuneraciones = c.Remuneraciones ? liquido : 0;
  i.SSocialEmpresaDebe = c.SSocialEmpresaDebe ? segEmp : 0;
  i.SSocialEmpresaHaber = c.SSocialEmpresaHaber ? segEmp : 0;
  i.Anticipos = anticipos;
  i.CuotaSindical = cuota;
  TotalizarImportesNomina(i);
  return i;
}

void TotalizarImportesNomina(TImportesNomina& i) {
  i.TotalDebe = R(i.SueldosySalarios + i.Exento + i.Indemnizacion + i.PeriodificacionPagas + i.ProrratasDebe +
                  i.SSocialEmpresaDebe);
  i.TotalHaber = R(i.SSocialTrabajador + i.IRPF + i.OtrasDeducciones + i.Remuneraciones + i.Anticipos +
                   i.CuotaSindical + i.ProrratasHaber + i.SSocialEmpresaHaber);
}

bool CalcularAsientoNomina(int Ano, int Mes, const QList<int>& Empresas, const TConfiguracionNomina& Configuracion,
                           TImportesNomina& Importes, QString& Mensaje) {
  Mensaje.clear();
  if (Mes == 0 || Ano == 0) {
    Mensaje = QString::fromUtf8(kNominaSinMes);
    return false;
  }
  bool alguna = false;
  for (int e : Empresas) alguna = alguna || e != 0;
  if (!alguna) {
    Mensaje = QString::fromUtf8(kNominaSinEmpresas);
    return false;
  }
  const TCadenaFiltro run = FiltroEjecucionNomina(Ano, Mes, Empresas);
  QList<TResultadoCalculoNomina> resultados;
  QHash<QString, int> indice;
  const auto clave = [](const TFilaDatos& f) {
    return f.value(QStringLiteral("EMP")).toString() + QLatin1Char('/') + f.value(QStringLiteral("TRA")).toString() +
           QLatin1Char('/') + f.value(QStringLiteral("CTR")).toString();
  };
  for (const TFilaDatos& f : LeerFilasFicheroCampos(1018, QStringLiteral("EMP,TRA,CTR"),
                                                    QStringLiteral("ANO,MES,EMP,TRA,CTR,DEV,BASIRP,CUOIRP,SEGEMP,SEGTRA,"
                                                                   "LIQ,DED"),
                                                    0, run)) {
    TResultadoCalculoNomina r;
    LeerResultadoCalculoNomina(f, r);
    indice.insert(clave(f), resultados.size());
    resultados << r;
  }
  for (const TFilaDatos& f :
       LeerFilasFicheroCampos(1019, QStringLiteral("EMP,TRA,CTR,CONCEP"),
                              QStringLiteral("ANO,MES,EMP,TRA,CTR,CONCEP,TOT,TIPEXE_1002_CONCEP"), 0, run)) {
    const auto it = indice.constFind(clave(f));
    if (it == indice.constEnd()) continue;
    resultados[*it].Lineas << TLineaCalculoNomina{f.value(QStringLiteral("CONCEP")).toLongLong(),
                                                  f.value(QStringLiteral("TOT")).toDouble(),
                                                  f.value(QStringLiteral("TIPEXE_1002_CONCEP")).toLongLong()};
  }
  Importes = CalcularImportesNomina(resultados, Configuracion, Importes);
  return true;
}

TConfiguracionNomina ConfiguracionNominaActual(qint64 CuotaSindical, qint64 Anticipos) {
  const TParametrosActual& p = ParametrosActual();
  const auto fijada = [](const QString& c) { return !c.trimmed().isEmpty(); };
  TConfiguracionNomina c;
  c.Exento = fijada(p.CuentaExento);
  c.Indemnizacion = fijada(p.CuentaIndemnizacion);
  c.SSocialTrabajador = fijada(p.CuentaSSocialTrabajador);
  c.IRPF = fijada(p.CuentaIRPF);
  c.OtrasDeducciones = fijada(p.CuentaOtrasDeducciones);
  c.Remuneraciones = fijada(p.CuentaRemuneraciones);
  c.SSocialEmpresaDebe = fijada(p.CuentaSSocialEmpresaDebe);
  c.SSocialEmpresaHaber = fijada(p.CuentaSSocialEmpresaHaber);
  c.CuotaSindical = CuotaSindical;
  c.Anticipos = Anticipos;
  return c;
}
