#include "analysis/data/PresupuestoAnalisis.h"

#include "accounting/LibrosDiario.h"
#include "accounting/Presupuestos.h"
#include "data/Consultas.h"
#include "data/Importes.h"

namespace {

QStringList CodigosDe(const QList<TCuentas>& Cuentas) {
  QStringList r;
  for (const TCuentas& c : Cuentas)
    if (!c.Codigo.trimmed().isEmpty()) r << c.Codigo.trimmed();
  return r;
}

// Adds an amount to month m (0 to 11): with Acumulados to every later
// month too, the total taking December's; otherwise to the total.
void Sumar(double (&Fila)[13], int Mes, double Importe, bool Acumulados) {
  Fila[Mes] = RedondearImporte(Fila[Mes] + Importe);
  if (Acumulados) {
    for (int m = Mes + 1; m < 12; ++m) Fila[m] = RedondearImporte(Fila[m] + Importe);
    Fila[12] = Fila[11];
  } else {
    Fila[12] = RedondearImporte(Fila[12] + Importe);
  }
}

double Real(const TClientDataSet* c, const char* Campo) { return c->FieldByName(QLatin1String(Campo))->AsFloat(); }

}  // namespace

TCadenaFiltro CondicionPresupuestoAnalisis(const TSeleccionPresupuestoAnalisis& s, const QStringList& Codigos) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.Periodo.trimmed());
  if (!s.Grupo.trimmed().isEmpty()) {
    f << Igual(QStringLiteral("GRU"), s.Grupo.trimmed());
    if (s.Subgrupo != 0) f << Igual(QStringLiteral("SUB"), s.Subgrupo);
  }
  QList<TCondicion> o;
  for (const QString& c : Codigos) o << Igual(QStringLiteral("CTA"), c);
  f << TCondicion::O(o);
  return f;
}

TCadenaFiltro CondicionRealAnalisis(const TSeleccionPresupuestoAnalisis& s, const QStringList& Codigos) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.Periodo.trimmed()) << MayorIgual(QStringLiteral("FEC"), s.FechaInicial)
    << MenorIgual(QStringLiteral("FEC"), s.FechaFinal) << TCondicion("(CTA<>'' AND CTA IS NOT NULL)"_sql);
  QList<TCondicion> o;
  for (const QString& c : Codigos) o << CondicionPrefijo(c);
  f << TCondicion::O(o);
  if (const auto d = CondicionDoble(s.Doble, TLecturaDoble::Listado)) f << *d;
  if (!s.Grupo.trimmed().isEmpty()) {
    f << Igual(QStringLiteral("GRU"), s.Grupo.trimmed());
    if (s.Subgrupo != 0) f << Igual(QStringLiteral("SUB"), s.Subgrupo);
  } else {
    f << TCondicion("((ASITIP<>4 AND ASITIP<>5) OR ASITIP IS NULL)"_sql);
  }
  return f;
}

bool CalcularPresupuestoReal(const TSeleccionPresupuestoAnalisis& s, QList<TCuentas>& Cuentas,
                             const TProgresoAnalisisPresupuesto& Progreso) {
  for (TCuentas& c : Cuentas)
    for (auto& fila : c.Importes)
      for (double& v : fila) v = 0;
  const QStringList codigos = CodigosDe(Cuentas);
  if (codigos.isEmpty()) return true;
  const auto seguir = [&](const QString& Texto) { return !Progreso || !Progreso(Texto); };
  // The budget: a line counts for the slot of its own code.
  {
    QStringList campos;
    for (int m = 1; m <= 12; ++m) campos << QStringLiteral("MES%1").arg(m);
    campos << QStringLiteral("TOT") << QStringLiteral("ANALIT") << QStringLiteral("CTA");
    const TConsultaAbierta c(AbrirConsulta(450, QStringLiteral("CTA"), campos.join(QLatin1Char(',')), 0,
                                           CondicionPresupuestoAnalisis(s, codigos)));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        const QString cta = c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed();
        if (!seguir(QStringLiteral("Leyendo datos presupuesto ") + cta)) return false;
        for (TCuentas& k : Cuentas) {
          if (k.Codigo.trimmed() != cta) continue;
          bool ceros = true;
          for (int m = 1; m <= 12; ++m) {
            const double v = c->FieldByName(QStringLiteral("MES%1").arg(m))->AsFloat();
            if (v != 0) ceros = false;
            Sumar(k.Importes[0], m - 1, v, s.Acumulados);
          }
          if (ceros) k.Importes[0][11] = k.Importes[0][12] = c->FieldByName(QStringLiteral("TOT"))->AsFloat();
          break;
        }
      }
  }
  // The actual lines: an account counts for the first slot whose code it
  // begins with.
  const bool analitica = !s.Grupo.trimmed().isEmpty();
  const TConsultaAbierta c(AbrirConsulta(analitica ? 25 : 7, QStringLiteral("CTA"),
                                         analitica ? QStringLiteral("CTA,FEC,IMPDEB,IMPHAB")
                                                   : QStringLiteral("CTA,FEC,DEB,HAB"),
                                         0, CondicionRealAnalisis(s, codigos)));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const QString cta = c->FieldByName(QStringLiteral("CTA"))->AsString().trimmed();
      if (!seguir(QStringLiteral("Leyendo datos reales ") + cta)) return false;
      double importe = RedondearImporte(analitica ? Real(c.get(), "IMPDEB") - Real(c.get(), "IMPHAB")
                                                  : Real(c.get(), "DEB") - Real(c.get(), "HAB"));
      if (EsCodigoIngresoPresupuesto(cta)) importe = -importe;
      const int mes = static_cast<int>(c->FieldByName(QStringLiteral("FEC"))->AsInteger()) / 100 % 100;
      if (mes < 1 || mes > 12) continue;
      for (TCuentas& k : Cuentas) {
        const QString codigo = k.Codigo.trimmed();
        if (codigo.isEmpty() || !cta.startsWith(codigo)) continue;
        Sumar(k.Importes[1], mes - 1, importe, s.Acumulados);
        break;
      }
    }
  return true;
}

void CalcularDesviaciones(QList<TCuentas>& Cuentas, int Calculo) {
  for (TCuentas& k : Cuentas)
    for (int c = 0; c < 13; ++c) k.Importes[2][c] = DesviacionPresupuesto(Calculo, k.Importes[0][c], k.Importes[1][c]);
}

double DesviacionGrafica(const TCuentas& k, int Columna, int Calculo) {
  const double b = k.Importes[0][Columna], p = k.Importes[1][Columna];
  return RedondearImporte(Calculo == 2 ? p - b : b - p);
}

TTotalesAnuales TotalesAnuales(const QList<TCuentas>& Cuentas, int Calculo) {
  TTotalesAnuales t;
  for (const TCuentas& k : Cuentas) {
    t.Presupuestado = RedondearImporte(t.Presupuestado + k.Importes[0][12]);
    t.Contabilizado = RedondearImporte(t.Contabilizado + k.Importes[1][12]);
  }
  t.Desviacion = DesviacionPresupuesto(Calculo, t.Presupuestado, t.Contabilizado);
  return t;
}

QString NombreMesPresupuesto(int Mes) {
  static const char* const meses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  return Mes >= 1 && Mes <= 12 ? QString::fromUtf8(meses[Mes - 1]) : QString();
}

QString EtiquetaMesPresupuesto(int Mes) { return NombreMesPresupuesto(Mes).left(3).toUpper(); }
