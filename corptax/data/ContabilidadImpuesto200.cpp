#include "corptax/data/ContabilidadImpuesto200.h"

#include <algorithm>

#include "accounting/CondicionesContables.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "corptax/data/CadenaImpuesto200.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

double R(double x) { return RedondearImporte(x); }

// When this holds, the definition and the sums come back empty and the account check passes, so
// both figures end as 0 unless a saved document gives them.
bool ProgramaDeposito() {
  const TAplicacion* a = ObtenerAplicacion();
  return a && a->Aplicacion == QLatin1String("VEROVA");
}

// The journal lines of the period, with or without the entries of kind 4.
TCadenaFiltro CondicionDiario(const TSeleccionPyG200& s, bool SinTipo4) {
  // With 8 digits, resto is 5 and the range runs from 60000000 to 79999999.
  const int resto = std::max(s.DigitosPlan - 3, 0);
  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("CTA"), QStringLiteral("600") + QString(resto, QLatin1Char('0')))
    << MenorIgual(QStringLiteral("CTA"), QStringLiteral("799") + QString(resto, QLatin1Char('9')))
    << MayorIgual(QStringLiteral("FEC"), s.Inicio) << MenorIgual(QStringLiteral("FEC"), s.Fin)
    << TCondicion(CondicionSinDoble);
  // The null test is needed because an SQL comparison with null is never true, which would drop
  // the lines with no ASITIP.
  if (SinTipo4) f << (Distinto(QStringLiteral("ASITIP"), 4) || EsNulo(QStringLiteral("ASITIP")));
  return f;
}

}  // namespace

TPeriodoContable200 BuscarPeriodoContable200(int Ejercicio) {
  TPeriodoContable200 p;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,INI,FIN,DOCCIE"), 0));
  if (!c) return p;
  for (c->First(); !c->Eof(); c->Next()) {
    const int inicio = c->FieldByName(QStringLiteral("INI"))->AsInteger();
    // INI is a yyyymmdd number: 20130101 / 10000 is 2013. A period belongs to the year it starts
    // in, and the first match in COD order wins.
    if (inicio / 10000 != Ejercicio) continue;
    p.Codigo = c->FieldByName(QStringLiteral("COD"))->AsString();
    p.Inicio = inicio;
    p.Fin = c->FieldByName(QStringLiteral("FIN"))->AsInteger();
    p.Cerrado = c->FieldByName(QStringLiteral("DOCCIE"))->AsInteger() != 0;
    break;
  }
  return p;
}

bool ExisteDocumentoPyG(const QString& Periodo, int Documento) {
  const TConsultaAbierta c(AbrirConsulta(
      410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("DOC"), Documento)}));
  if (!c) return false;
  c->First();
  return !c->Eof();
}

// A line that is not found leaves its argument as it was, so the caller's earlier value stays.
void LeerDocumentoPyG(const QString& Periodo, int Documento, double& ImpSociedades, double& ResultadoCon) {
  const TConsultaAbierta c(AbrirConsulta(
      410, QStringLiteral("EJE,DOC,CAS"), QStringLiteral("CAS,IMP"), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("DOC"), Documento),
                    Igual(QStringLiteral("CAS"), 20) || Igual(QStringLiteral("CAS"), 21)}));
  if (!c) return;
  for (c->First(); !c->Eof(); c->Next()) {
    const double imp = c->FieldByName(QStringLiteral("IMP"))->AsFloat();
    if (c->FieldByName(QStringLiteral("CAS"))->AsInteger() == 20)
      ImpSociedades = imp;
    else
      ResultadoCon = imp;
  }
}

TDefinicionLibro LeerDefinicionPyG(int Tipo) {
  if (ProgramaDeposito()) return {};
  QList<TFilaDefinicion> filas;
  for (const TFilaDefinicion& f : LeerTipoLibro(Tipo))
    if (f.Numero >= 1 && f.Numero <= 100) filas << f;
  TMarcasLista marcas;
  marcas.Saldo = false;
  marcas.Nueve = false;
  return TDefinicionLibro(filas, marcas);
}

// Stops at the first account that no line covers. Entries of kind 4 count here, though
// SumarCuentasPyG leaves them out; a query that does not open passes the check.
bool ComprobarCuentasPyG(const TDefinicionLibro& Definicion, const TSeleccionPyG200& s) {
  if (ProgramaDeposito()) return true;
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("CTA"), QStringLiteral("CTA"), 2, CondicionDiario(s, false)));
  if (!c) return true;
  for (c->First(); !c->Eof(); c->Next())
    if (!Definicion.Cubre(CuentaNormalizada(c->FieldByName(QStringLiteral("CTA"))->AsString(), s.DigitosPlan)))
      return false;
  return true;
}

QMap<int, double> SumarApuntesPyG(const TDefinicionLibro& Definicion, const QList<TApuntePyG200>& Apuntes,
                                  int DigitosPlan) {
  // Credit minus debit of each account, rounded after each line.
  QMap<QString, double> saldos;
  // Credits count as positive, so expenses come out negative and the totals can simply be added:
  // 100 credited and 30 debited give 70.
  for (const TApuntePyG200& a : Apuntes) {
    double& s = saldos[CuentaNormalizada(a.Cuenta, DigitosPlan)];
    s = R(s + a.Haber - a.Debe);
  }
  QMap<int, double> actual;
  const QMap<int, QList<TElementoLista>>& lineas = Definicion.Lineas();
  for (auto l = lineas.cbegin(); l != lineas.cend(); ++l) {
    if (l.value().isEmpty()) continue;
    double linea = 0;
    for (const TElementoLista& e : l.value()) {
      double lugar = 0;
      // Each element scans all the balances, so an account matched by two elements counts in both;
      // Negativo turns a balance of 70 into -70.
      for (auto s = saldos.cbegin(); s != saldos.cend(); ++s)
        if (CoincideCuenta(s.key(), e.Cuentas)) lugar = R(lugar + (e.Negativo ? -s.value() : s.value()));
      linea = R(linea + lugar);
    }
    actual.insert(l.key(), linea);
  }
  return actual;
}

QMap<int, double> SumarCuentasPyG(const TDefinicionLibro& Definicion, const TSeleccionPyG200& s) {
  if (ProgramaDeposito()) return {};
  QList<TApuntePyG200> apuntes;
  const TConsultaAbierta c(
      AbrirConsulta(7, QStringLiteral("CTA"), QStringLiteral("CTA,DEB,HAB"), 0, CondicionDiario(s, true)));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      apuntes.append({c->FieldByName(QStringLiteral("CTA"))->AsString(), c->FieldByName(QStringLiteral("DEB"))->AsFloat(),
                      c->FieldByName(QStringLiteral("HAB"))->AsFloat()});
  return SumarApuntesPyG(Definicion, apuntes, s.DigitosPlan);
}

void CalcularTotalesPyG(QMap<int, double>& a, bool Abreviado) {
  auto v = [&a](int n) { return a.value(n); };
  double doce = 0;
  for (int n = 1; n <= 11; ++n) doce += v(n);
  if (Abreviado) {
    a[25] = R(v(24) + v(13));
    a[29] = R(v(26) + v(27) + v(28));
    a[12] = R(doce + v(23) + v(22));
    a[18] = R(v(25) + v(14) + v(15) + v(16) + v(17) + v(29));
  } else {
    a[24] = R(v(23) + v(13));
    a[28] = R(v(27) + v(25) + v(26));
    a[12] = R(doce + v(22));
    a[18] = R(v(24) + v(14) + v(15) + v(16) + v(17) + v(28));
  }
  a[19] = R(v(12) + v(18));
  a[21] = R(v(19) + v(20));
}

QString LeerDatosContabilidad(TContextoImpuesto200& c) {
  TEstadoImpuesto200& e = c.Estado;
  ActualizarMensajeProceso(QStringLiteral("Leyendo datos de Contabilidad"));
  const bool abreviado = e.TipodePlan == 2;
  const int documento = abreviado ? 6 : 4;
  const TPeriodoContable200 p = BuscarPeriodoContable200(e.Ejercicio);
  if (p.Codigo.isEmpty()) return QStringLiteral("No existe periodo contable para el ejercicio");
  // A closed period without the saved document falls through to the journal, as an open one does.
  if (p.Cerrado && ExisteDocumentoPyG(p.Codigo, documento)) {
    LeerDocumentoPyG(p.Codigo, documento, e.ImpSociedades, e.ResultadoCon);
    return QString();
  }
  TSeleccionPyG200 s;
  s.Inicio = p.Inicio;
  s.Fin = p.Fin;
  {
    const TConsultaAbierta q(AbrirConsulta(12, QStringLiteral("COD"), QStringLiteral("DIG"), 0,
                                           TCadenaFiltro{Igual(QStringLiteral("COD"), 1)}));
    if (q) {
      q->First();
      if (!q->Eof()) s.DigitosPlan = q->FieldByName(QStringLiteral("DIG"))->AsInteger();
    }
  }
  const TDefinicionLibro definicion = LeerDefinicionPyG(abreviado ? 15 : 13);
  // The check comes before the sum because an account outside every line would be left out of the
  // totals unnoticed. Estado keeps its earlier figures when this returns.
  if (!ComprobarCuentasPyG(definicion, s))
    return QStringLiteral("Existen cuentas en Contabilidad sin asignar a todas las partidas de Pérdidas y Ganancias");
  QMap<int, double> actual = SumarCuentasPyG(definicion, s);
  CalcularTotalesPyG(actual, abreviado);
  e.ImpSociedades = actual.value(20);
  e.ResultadoCon = actual.value(21);
  return QString();
}
