#include "accounting/Presupuestos.h"

#include <QMap>
#include <cmath>

#include "accounting/Asientos.h"
#include "accounting/CondicionesContables.h"
#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "common/FuncionesFechas.h"
#include "data/BorrarRegistros.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"

const char* const kGrupoSinAnalitica = "-";

const char* const kFaltaPeriodoComparativo = "Deberá indicar un periodo contable";
const char* const kFaltaTipoComparativo = "Deberá indicar el tipo de presupuesto";
const char* const kFaltaCalculoComparativo = "Deberá indicar el tipo de cálculo de la desviación";

const char* const kFaltanDatosTraspaso = "Faltan datos para comenzar traspaso";
const char* const kFaltaOrigenTraspaso = "Periodo contable origen";
const char* const kFaltaDestinoTraspaso = "Periodo contable destino";
const char* const kOrigenSinPresupuesto = "No existen datos de presupuestaria del ejercicio origen seleccionado";
const char* const kMismoPeriodoTraspaso = "El periodo contable destino debe ser distinto del periodo contable origen";
const char* const kTraspasoConSinAnalitica = "No es posible realizar el traspaso entre períodos con y sin analítica";

namespace {

const QString kEJE = QStringLiteral("EJE");
const QString kGRU = QStringLiteral("GRU");
const QString kSUB = QStringLiteral("SUB");
const QString kCTA = QStringLiteral("CTA");
const QString kNOM = QStringLiteral("NOM");
const QString kTOT = QStringLiteral("TOT");
const QString kANALIT = QStringLiteral("ANALIT");
const QString kCamposLinea =
    QStringLiteral("NOM,MES1,MES2,MES3,MES4,MES5,MES6,MES7,MES8,MES9,MES10,MES11,MES12,TOT");

using columnas::Texto;
using columnas::Real;
QString Mes(int j) { return QStringLiteral("MES") + QString::number(j); }

// The twelve months of the line the query is on.
void LeerMeses(TDataSet* c, double (&Meses)[12]) {
  for (int j = 1; j <= 12; ++j) Meses[j - 1] = Real(c, Mes(j));
}

bool SinMeses(const double (&Meses)[12]) {
  for (double m : Meses)
    if (m != 0.0) return false;
  return true;
}

QString NombreDe(const QHash<QString, QString>& Nombres, const QString& Codigo, const QString& Propio) {
  const auto it = Nombres.constFind(Codigo);
  return it != Nombres.constEnd() ? it.value() : Propio;
}

// The actual lines of a comparison, each as its subaccount, date, debit and
// credit; read in one ordered pass.
struct TLectorReal {
  TConsultaAbierta consulta;
  QString debe;
  QString haber;
};

void AbrirReal(TLectorReal& r, const TSeleccionComparativo& s, const TCadenaFiltro& Filtro) {
  const bool analitica = !s.Grupo.trimmed().isEmpty();
  r.debe = analitica ? QStringLiteral("IMPDEB") : QStringLiteral("DEB");
  r.haber = analitica ? QStringLiteral("IMPHAB") : QStringLiteral("HAB");
  // Ordered by subaccount, the rest of the key after it so that ties come
  // back alike on every engine.
  const QString orden = QStringLiteral("CTA,EJE,SER,COD,LIN");
  r.consulta.Cambiar(AbrirConsulta(analitica ? 25 : 7, orden,
                                   QStringLiteral("CTA,FEC,") + r.debe + QLatin1Char(',') + r.haber, 0, Filtro));
}

// The period current for the run; false when it is not in file 20.
bool PeriodoComparativo(const QString& Periodo) { return LeerPeriodo(Periodo.trimmed()); }

}  // namespace

void ComprobarPeriodoActualConAnalitica(const QString& Ejercicio, QString& Resultado) {
  Resultado.clear();
  if (!ParametrosActual().Analitica) return;
  const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("EJE,GRU,SUB,CTA"), kANALIT, 0,
                                         {Igual(kEJE, Ejercicio.trimmed()), Igual(kANALIT, QStringLiteral("*"))}));
  if (c && !c->Eof()) Resultado = QStringLiteral("*");
}

QString ComprobarPeriodoActualConAnalitica(const QString& Ejercicio) {
  QString r;
  ComprobarPeriodoActualConAnalitica(Ejercicio, r);
  return r;
}

bool PeriodoConPresupuesto(const QString& Ejercicio) {
  if (Ejercicio.trimmed().isEmpty()) return false;
  const TConsultaAbierta c(
      AbrirConsulta(kFicheroPresupuesto, QStringLiteral("EJE,GRU,SUB,CTA"), kEJE, 0, {Igual(kEJE, Ejercicio.trimmed())}));
  return c && !c->Eof();
}

double SumaMesesPresupuesto(const double (&Meses)[12]) {
  double s = 0.0;
  for (double m : Meses) s = RedondearImporte(s + m);
  return s;
}

QString CodigoPresupuestoTecleado(const QString& Codigo, int DigitosAuxiliar, int DigitosPlan) {
  const QString c = Codigo.trimmed();
  const int limite = DigitosAuxiliar == 0 ? 4 : DigitosAuxiliar;
  if (c.size() > limite) return ExpandirCuenta(c, DigitosPlan);
  return c;
}

QList<TCodigoPlan> LeerPlanPresupuesto(int Grupos, int Subgrupos, int Cuentas, int Auxiliares, int Subcuentas,
                                       int DigitosAuxiliar) {
  QList<TCodigoPlan> r;
  const auto leer = [&r](int Fichero, const TCadenaFiltro& Filtro, bool Subcuenta) {
    const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("COD"),
                                           Subcuenta ? QStringLiteral("COD,NOM,NOMCOM,NIF") : QStringLiteral("COD,NOM"),
                                           0, Filtro));
    if (!c) return;
    for (c->First(); !c->Eof(); c->Next()) {
      TCodigoPlan p;
      p.Codigo = Texto(c.get(), QStringLiteral("COD"));
      p.Nombre = Texto(c.get(), kNOM);
      if (Subcuenta) {
        p.NombreComercial = Texto(c.get(), QStringLiteral("NOMCOM"));
        p.NIF = Texto(c.get(), QStringLiteral("NIF"));
      }
      r.append(p);
    }
  };
  const QString kCOD = QStringLiteral("COD");
  leer(Grupos, {MayorIgual(kCOD, 1)}, false);
  leer(Subgrupos, {MayorIgual(kCOD, 10)}, false);
  leer(Cuentas, {MayorIgual(kCOD, 100)}, false);
  if (DigitosAuxiliar > 0 && DigitosAuxiliar <= 11) {
    qint64 desde = 1;
    for (int i = 1; i < DigitosAuxiliar; ++i) desde *= 10;
    leer(Auxiliares, {MayorIgual(kCOD, desde), Menor(kCOD, desde * 10)}, false);
  }
  leer(Subcuentas, {}, true);
  return r;
}

// ---------------------------------------------------------------------

bool EsCodigoIngresoPresupuesto(const QString& Subcuenta) {
  static const QStringList ingresos = {QStringLiteral("700"), QStringLiteral("701"), QStringLiteral("702"),
                                       QStringLiteral("703"), QStringLiteral("704"), QStringLiteral("705"),
                                       QStringLiteral("129")};
  const QString p = Subcuenta.trimmed().left(3);
  return p.size() == 3 && ingresos.contains(p);
}

QString CodigoPresupuestoDe(const QSet<QString>& Codigos, const QString& Subcuenta) {
  const QString s = Subcuenta.trimmed();
  // A prefix sorts before every longer text it begins: the shortest match
  // is the first in ascending order.
  for (int n = 1; n <= s.size() && n <= 12; ++n) {
    const QString p = s.left(n);
    if (Codigos.contains(p)) return p;
  }
  return QString();
}

double DesviacionPresupuesto(int Calculo, double Presupuesto, double Real) {
  if (Calculo == 2) return Real != 0.0 ? RedondearImporte((Presupuesto - Real) / Real * 100.0) : 0.0;
  return Presupuesto != 0.0 ? RedondearImporte((Presupuesto - Real) / Presupuesto * 100.0) : 0.0;
}

QString PatronPrefijo(const QString& Codigo) {
  QString p;
  for (const QChar c : Codigo) {
    if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_')) p += QLatin1Char('!');
    p += c;
  }
  return p + QLatin1Char('%');
}

TCondicion CondicionPrefijo(const QString& Codigo) {
  return TCondicion("CTA LIKE ? ESCAPE '!'"_sql, {PatronPrefijo(Codigo)});
}

QString ComprobarDatosComparativo(const TSeleccionComparativo& s) {
  if (s.Periodo.trimmed().isEmpty()) return QString::fromUtf8(kFaltaPeriodoComparativo);
  if (s.Tipo == 0) return QString::fromUtf8(kFaltaTipoComparativo);
  if (s.Calculo == 0) return QString::fromUtf8(kFaltaCalculoComparativo);
  return QString();
}

QList<QPair<QString, QString>> CuentasPresupuestadas(const QString& Periodo) {
  QList<QPair<QString, QString>> r;
  const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("CTA,NOM"), QStringLiteral("CTA,NOM"), 2,
                                         {Igual(kEJE, Periodo.trimmed())}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    const QString cta = Texto(c.get(), kCTA);
    if (!r.isEmpty() && r.last().first == cta) continue;
    r.append({cta, Texto(c.get(), kNOM)});
  }
  return r;
}

namespace {
void AnadirRango(TCadenaFiltro& f, const TSeleccionComparativo& s) {
  if (!s.SubcuentaInicial.trimmed().isEmpty()) f << MayorIgual(kCTA, s.SubcuentaInicial.trimmed());
  if (!s.SubcuentaFinal.trimmed().isEmpty()) f << MenorIgual(kCTA, s.SubcuentaFinal.trimmed());
}
void AnadirGrupo(TCadenaFiltro& f, const TSeleccionComparativo& s) {
  if (s.Grupo.trimmed().isEmpty()) return;
  f << Igual(kGRU, s.Grupo.trimmed());
  if (s.Subgrupo != 0) f << Igual(kSUB, s.Subgrupo);
}
}  // namespace

TCadenaFiltro FiltroPresupuestoComparativo(const TSeleccionComparativo& s) {
  TCadenaFiltro f;
  f << Igual(kEJE, s.Periodo.trimmed());
  AnadirGrupo(f, s);
  AnadirRango(f, s);
  return f;
}

TCadenaFiltro FiltroRealComparativo(const TSeleccionComparativo& s, int FechaInicial, int FechaFinal,
                                    const QStringList& Prefijos) {
  TCadenaFiltro f;
  f << Igual(kEJE, s.Periodo.trimmed()) << MayorIgual(QStringLiteral("FEC"), FechaInicial)
    << MenorIgual(QStringLiteral("FEC"), FechaFinal) << TCondicion("(CTA<>'' AND CTA IS NOT NULL)"_sql);
  AnadirRango(f, s);
  if (!Prefijos.isEmpty()) {
    QList<TCondicion> o;
    for (const QString& p : Prefijos) o << CondicionPrefijo(p);
    f << TCondicion::O(o);
  }
  if (const auto d = CondicionDoble(s.Doble, TLecturaDoble::Listado)) f << *d;
  if (!s.Grupo.trimmed().isEmpty())
    AnadirGrupo(f, s);
  else
    f << TCondicion("((ASITIP<>4 AND ASITIP<>5) OR ASITIP IS NULL)"_sql);
  return f;
}

// ---------------------------------------------------------------------

TComparativo GenerarComparativoAnual(const TSeleccionComparativo& s, const QHash<QString, QString>& Nombres,
                                     const TProgresoPresupuesto& Progreso) {
  TComparativo r;
  if (!PeriodoComparativo(s.Periodo)) return r;
  const int inicio = PeriodoActual().FechaInicial;
  const int fin = PeriodoActual().FechaFinal;
  const auto cancelar = [&](const QString& t) {
    if (Progreso && Progreso(t)) r.Cancelado = true;
    return r.Cancelado;
  };

  // Budget pass: one row per code, its lines summed in code order.
  QMap<QString, TFilaComparativo> filas;
  {
    const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("EJE,CTA,GRU,SUB"), kCamposLinea, 0,
                                           FiltroPresupuestoComparativo(s)));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        const QString cta = Texto(c.get(), kCTA);
        if (cancelar(QStringLiteral("Leyendo datos presupuesto ") + cta)) break;
        auto it = filas.find(cta);
        if (it == filas.end()) {
          TFilaComparativo f;
          f.Cuenta = cta;
          f.Nombre = NombreDe(Nombres, cta, Texto(c.get(), kNOM));
          it = filas.insert(cta, f);
        }
        double meses[12];
        LeerMeses(c.get(), meses);
        if (SinMeses(meses))
          it->Presupuesto = RedondearImporte(it->Presupuesto + Real(c.get(), kTOT));
        else
          for (double m : meses) it->Presupuesto = RedondearImporte(it->Presupuesto + m);
      }
  }
  r.Codigos = static_cast<int>(filas.size());
  if (r.Cancelado) return r;

  // Actual pass: G the income lines' debit minus credit, H the others'.
  if (!filas.isEmpty()) {
    const QSet<QString> codigos(filas.keyBegin(), filas.keyEnd());
    QHash<QString, double> g, h;
    TLectorReal lector;
    AbrirReal(lector, s, FiltroRealComparativo(s, inicio, fin, {}));
    if (lector.consulta)
      for (lector.consulta->First(); !lector.consulta->Eof(); lector.consulta->Next()) {
        TDataSet* c = lector.consulta.get();
        const QString cta = Texto(c, kCTA);
        if (cancelar(QStringLiteral("Leyendo datos reales ") + cta)) break;
        const QString codigo = CodigoPresupuestoDe(codigos, cta);
        if (codigo.isEmpty()) continue;
        const double saldo = RedondearImporte(Real(c, lector.debe) - Real(c, lector.haber));
        double& suma = EsCodigoIngresoPresupuesto(cta) ? g[codigo] : h[codigo];
        suma = RedondearImporte(suma + saldo);
      }
    for (auto it = filas.begin(); it != filas.end(); ++it)
      if (g.contains(it.key()) || h.contains(it.key()))
        it->Real = RedondearImporte(std::fabs(h.value(it.key())) - g.value(it.key()));
  }
  if (r.Cancelado) return r;

  // Deviation pass.
  for (auto it = filas.begin(); it != filas.end(); ++it) {
    if (cancelar(QStringLiteral("Reorganizando datos presupuesto ") + it.key())) return r;
    it->Desviacion = DesviacionPresupuesto(s.Calculo, it->Presupuesto, it->Real);
    r.Filas << *it;
  }
  return r;
}

TComparativo GenerarComparativoMensual(const TSeleccionComparativo& s, const QHash<QString, QString>& Nombres,
                                       const TProgresoPresupuesto& Progreso) {
  TComparativo r;
  if (!PeriodoComparativo(s.Periodo)) return r;
  const int M = (s.Mes < 1 || s.Mes > 12) ? 12 : s.Mes;
  const bool acumulados = s.TipoListado != 2;
  const TPeriodosLeidos& periodo = PeriodoActual();
  const int inicio = periodo.FechaInicial;
  const int fin = s.Mes != 0 ? periodo.AnoFinal * 10000 + M * 100 + DiasMes(M, periodo.AnoFinal) : periodo.FechaFinal;
  const auto cancelar = [&](const QString& t) {
    if (Progreso && Progreso(t)) r.Cancelado = true;
    return r.Cancelado;
  };
  // One amount into month j (1-based) of a row of thirteen: with the
  // accumulated kind also into every later month up to M.
  const auto sumar = [&](double* meses, int j, double importe) {
    const int hasta = acumulados ? M : j;
    for (int k = j; k <= hasta; ++k) meses[k - 1] = RedondearImporte(meses[k - 1] + importe);
    if (!acumulados) meses[12] = RedondearImporte(meses[12] + importe);
  };

  struct TCodigo {
    TFilaComparativo presupuesto;
    TFilaComparativo real;
    bool conReal = false;
    double soloTotal = 0.0;  // the TOT of the code's lines without months
  };
  QMap<QString, TCodigo> codigos;

  // Budget pass.
  {
    const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("EJE,CTA,GRU,SUB"),
                                           kCamposLinea + QStringLiteral(",ANALIT"), 0, FiltroPresupuestoComparativo(s)));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        const QString cta = Texto(c.get(), kCTA);
        if (cancelar(QStringLiteral("Leyendo datos presupuesto ") + cta)) break;
        auto it = codigos.find(cta);
        if (it == codigos.end()) {
          TCodigo n;
          n.presupuesto.Cuenta = cta;
          n.presupuesto.Linea = 1;
          n.presupuesto.Nombre = NombreDe(Nombres, cta, Texto(c.get(), kNOM));
          n.presupuesto.Texto = QStringLiteral("Presupuestado");
          it = codigos.insert(cta, n);
        }
        double meses[12];
        LeerMeses(c.get(), meses);
        for (int j = 1; j <= M; ++j) sumar(it->presupuesto.Meses, j, meses[j - 1]);
        // A line with no monthly amount adds its annual total, whatever
        // the order of the code's lines.
        if (M == 12 && SinMeses(meses)) it->soloTotal = RedondearImporte(it->soloTotal + Real(c.get(), kTOT));
      }
  }
  r.Codigos = static_cast<int>(codigos.size());
  if (r.Cancelado) return r;

  // Actual pass.
  if (!codigos.isEmpty()) {
    const QStringList lista = codigos.keys();
    const QSet<QString> conjunto(lista.begin(), lista.end());
    QStringList prefijos;
    for (const QString& p : lista)
      if (!p.isEmpty()) prefijos << p;
    if (prefijos.size() > kMaximoPrefijosConsulta) prefijos.clear();
    TLectorReal lector;
    AbrirReal(lector, s, FiltroRealComparativo(s, inicio, fin, prefijos));
    if (lector.consulta)
      for (lector.consulta->First(); !lector.consulta->Eof(); lector.consulta->Next()) {
        TDataSet* c = lector.consulta.get();
        const QString cta = Texto(c, kCTA);
        const QString codigo = CodigoPresupuestoDe(conjunto, cta);
        if (codigo.isEmpty()) continue;
        if (cancelar(QStringLiteral("Leyendo datos reales ") + codigo)) break;
        TCodigo& k = codigos[codigo];
        if (!k.conReal) {
          k.conReal = true;
          k.real.Cuenta = codigo;
          k.real.Linea = 2;
          k.real.Nombre = Nombres.value(codigo);
          k.real.Texto = QStringLiteral("Contabilizado");
        }
        double importe = RedondearImporte(Real(c, lector.debe) - Real(c, lector.haber));
        if (EsCodigoIngresoPresupuesto(cta)) importe = -importe;
        const int mes = DescomponerFecha(static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger())).Mes;
        if (mes >= 1 && mes <= 12) sumar(k.real.Meses, mes, importe);
      }
  }
  if (r.Cancelado) return r;

  // Deviation pass, code by code; the totals rebuilt from months 1 to M,
  // the budget's plus the annual amounts of its lines without months.
  for (auto it = codigos.begin(); it != codigos.end(); ++it) {
    TCodigo& k = it.value();
    if (cancelar(QStringLiteral("Reorganizando datos presupuesto ") + it.key())) return r;
    if (!k.conReal) {
      k.real.Cuenta = it.key();
      k.real.Linea = 2;
      k.real.Nombre = k.presupuesto.Nombre;
      k.real.Texto = QStringLiteral("Contabilizado");
    }
    for (TFilaComparativo* f : {&k.presupuesto, &k.real}) {
      if (acumulados)
        f->Meses[12] = f->Meses[M - 1];
      else {
        double t = 0.0;
        for (int j = 1; j <= M; ++j) t = RedondearImporte(t + f->Meses[j - 1]);
        f->Meses[12] = t;
      }
    }
    k.presupuesto.Meses[12] = RedondearImporte(k.presupuesto.Meses[12] + k.soloTotal);
    TFilaComparativo d;
    d.Cuenta = it.key();
    d.Linea = 3;
    d.Nombre = k.presupuesto.Nombre;
    d.Texto = QStringLiteral("% Desviación");
    for (int j = 1; j <= M; ++j)
      d.Meses[j - 1] = DesviacionPresupuesto(s.Calculo, k.presupuesto.Meses[j - 1], k.real.Meses[j - 1]);
    d.Meses[12] = DesviacionPresupuesto(s.Calculo, k.presupuesto.Meses[12], k.real.Meses[12]);
    r.Filas << k.presupuesto << k.real << d;
  }

  // Two blank rows after the eighth code's block on paper.
  if (!s.SiExcel && r.Codigos >= 9) {
    const QString octavo = std::next(codigos.begin(), 7).key();
    int despues = 0;
    while (despues < r.Filas.size() && r.Filas.at(despues).Cuenta != octavo) ++despues;
    despues += 3;
    for (int lin = 4; lin <= 5; ++lin) {
      TFilaComparativo blanco;
      blanco.Cuenta = octavo;
      blanco.Linea = lin;
      r.Filas.insert(despues++, blanco);
    }
  }
  return r;
}

// ---------------------------------------------------------------------

TCadenaFiltro FiltroSeleccionPresupuesto(const TSeleccionPresupuesto& s) {
  TCadenaFiltro f;
  f << Igual(kEJE, s.Periodo.trimmed());
  if (s.PanelAnalitica) {
    if (!s.Grupo.trimmed().isEmpty()) f << Igual(kGRU, s.Grupo.trimmed());
    if (s.Subgrupo != 0) f << Igual(kSUB, s.Subgrupo);
  } else if (s.SoloSinAnalitica) {
    f << Igual(kGRU, QString::fromLatin1(kGrupoSinAnalitica)) << Igual(kSUB, kSubgrupoGrupo);
  }
  return f;
}

namespace {

struct TClavePresupuesto {
  QString Periodo, Grupo, Cuenta;
  qint64 Subgrupo = 0;
};

// The keys of the selected lines, read once in key order.
QList<TClavePresupuesto> ClavesSeleccion(const TSeleccionPresupuesto& s) {
  QList<TClavePresupuesto> r;
  const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("EJE,GRU,SUB,CTA"),
                                         QStringLiteral("EJE,GRU,SUB,CTA"), 0, FiltroSeleccionPresupuesto(s)));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r.append({c->FieldByName(kEJE)->AsString(), c->FieldByName(kGRU)->AsString(), c->FieldByName(kCTA)->AsString(),
              c->FieldByName(kSUB)->AsInteger()});
  return r;
}

// Deletes the selected lines, one by one inside the caller's transaction.
TResultadoPresupuesto Borrar(const TSeleccionPresupuesto& s, const TProgresoPresupuesto& Progreso) {
  TResultadoPresupuesto r;
  for (const TClavePresupuesto& k : ClavesSeleccion(s)) {
    BorrarRegistro4Claves(kFicheroPresupuesto, k.Periodo, k.Grupo, k.Subgrupo, k.Cuenta);
    ++r.Lineas;
    if (Progreso && Progreso(QStringLiteral("Borrando datos ya existentes: ") + k.Cuenta.trimmed())) {
      r.Cancelado = true;
      break;
    }
  }
  return r;
}

}  // namespace

TResultadoPresupuesto EliminarPresupuesto(const TSeleccionPresupuesto& s, const TProgresoPresupuesto& Progreso) {
  if (s.Periodo.trimmed().isEmpty()) return {};
  // One transaction for the run: a cancel commits what was deleted, an
  // error leaves the budget as it was.
  TransaccionAsiento guarda(TFicheroTransaccion{kFicheroPresupuesto});
  const TResultadoPresupuesto r = Borrar(s, Progreso);
  guarda.Confirmar();
  return r;
}

TComprobacionTraspaso ComprobarTraspaso(const TPeticionTraspaso& p) {
  TComprobacionTraspaso r;
  const QString origen = p.Origen.trimmed();
  const QString destino = p.Destino.trimmed();
  if (origen.isEmpty()) return {QString::fromUtf8(kFaltanDatosTraspaso), QString::fromUtf8(kFaltaOrigenTraspaso), 1};
  if (destino.isEmpty()) return {QString::fromUtf8(kFaltanDatosTraspaso), QString::fromUtf8(kFaltaDestinoTraspaso), 2};
  // The same period would lose its budget: the destination's lines are
  // deleted before the origin's are copied.
  if (origen == destino) return {QString::fromUtf8(kMismoPeriodoTraspaso), QString(), 2};
  if (!PeriodoConPresupuesto(origen)) return {QString::fromUtf8(kOrigenSinPresupuesto), QString(), 1};
  if (PeriodoConPresupuesto(destino) &&
      ComprobarPeriodoActualConAnalitica(origen) != ComprobarPeriodoActualConAnalitica(destino))
    return {QString::fromUtf8(kTraspasoConSinAnalitica), QString(), 2};
  return r;
}

double RevalorizarPresupuesto(double Importe, double Porcentaje) {
  if (Porcentaje == 0.0) return Importe;
  return RedondearImporte(Importe * (1.0 + Porcentaje / 100.0));
}

TResultadoTraspaso TraspasarPresupuesto(const TPeticionTraspaso& p, const TProgresoPresupuesto& Progreso) {
  TResultadoTraspaso r;
  r.Comprobacion = ComprobarTraspaso(p);
  if (!r.Comprobacion.Valida()) return r;
  const TSeleccionPresupuesto origen{.Periodo = p.Origen.trimmed(), .PanelAnalitica = p.PanelAnalitica,
                                     .Grupo = p.Grupo, .Subgrupo = p.Subgrupo, .SoloSinAnalitica = true};
  TSeleccionPresupuesto destino = origen;
  destino.Periodo = p.Destino.trimmed();

  TransaccionAsiento guarda(TFicheroTransaccion{kFicheroPresupuesto});
  const TResultadoPresupuesto borrado = Borrar(destino, Progreso);
  r.Borradas = borrado.Lineas;
  if (borrado.Cancelado) {
    r.Cancelado = true;
    guarda.Confirmar();
    return r;
  }
  const TConsultaAbierta c(AbrirConsulta(kFicheroPresupuesto, QStringLiteral("EJE,GRU,SUB,CTA"),
                                         QStringLiteral("EJE,GRU,SUB,CTA,") + kCamposLinea + QStringLiteral(",ANALIT"),
                                         0, FiltroSeleccionPresupuesto(origen)));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      TValoresAsiento v;
      v.Texto("NOM", c->FieldByName(kNOM)->AsString());
      // Each value revalued by itself; at 0 % copied as it is.
      for (int j = 1; j <= 12; ++j) v.Valor(Mes(j), RevalorizarPresupuesto(Real(c.get(), Mes(j)), p.Porcentaje));
      v.Valor(kTOT, RevalorizarPresupuesto(Real(c.get(), kTOT), p.Porcentaje));
      v.Texto("ANALIT", c->FieldByName(kANALIT)->AsString());
      const QString cta = c->FieldByName(kCTA)->AsString();
      v.GrabarConClave(kFicheroPresupuesto, {destino.Periodo, c->FieldByName(kGRU)->AsString(),
                                             QString::number(c->FieldByName(kSUB)->AsInteger()), cta});
      ++r.Copiadas;
      if (Progreso && Progreso(QStringLiteral("Traspasando datos: ") + cta.trimmed())) {
        r.Cancelado = true;
        break;
      }
    }
  guarda.Confirmar();
  return r;
}
