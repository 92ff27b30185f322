/*
 * Builds the fixed-asset listing in memory: the cards come from one ordered query, each card's
 * amounts are worked out according to the kind asked for, and the printed ones are split into
 * groups with running totals. Periods and charged lines are held in maps by code, so the loop over
 * the cards looks them up without a query per card. Kind 3 needs neither and uses the amounts
 * stored on the card. The grouping relies on the order of the query, because a new group opens
 * whenever the key differs from the last one.
 */
#include "accounting/ListadoInmovilizado.h"

#include <QMap>

#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"

namespace {

struct TFechasPeriodo {
  int Inicio = 0;
  int Fin = 0;
};

// Every period of file 20 by code: one query.
QMap<QString, TFechasPeriodo> Periodos() {
  QMap<QString, TFechasPeriodo> m;
  // Codes are trimmed before they become keys, so a lookup must use them without outer blanks. If
  // the query does not open, the map stays empty and kinds 1 and 2 end with false.
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD,INI,FIN"), 0));
  if (!c) return m;
  for (c->First(); !c->Eof(); c->Next())
    m.insert(c->FieldByName(QStringLiteral("COD"))->AsString().trimmed(),
             {int(c->FieldByName(QStringLiteral("INI"))->AsInteger()),
              int(c->FieldByName(QStringLiteral("FIN"))->AsInteger())});
  return m;
}

struct TCargoListado {
  QString Periodo;
  double Importe = 0.0;
};

// Every charged line of file 56 in order COD, CLA, by card: one query.
QMap<int, QList<TCargoListado>> Cargos() {
  QMap<int, QList<TCargoListado>> m;
  // A card with no charged lines gets no entry here, and value() then gives the caller an empty
  // list.
  const TConsultaAbierta c(AbrirConsulta(56, QStringLiteral("COD,CLA"), QStringLiteral("COD,PER,IMP"), 0));
  if (!c) return m;
  for (c->First(); !c->Eof(); c->Next())
    m[int(c->FieldByName(QStringLiteral("COD"))->AsInteger())] << TCargoListado{
        c->FieldByName(QStringLiteral("PER"))->AsString().trimmed(), c->FieldByName(QStringLiteral("IMP"))->AsFloat()};
  return m;
}

}  // namespace

void TTotalesInmovilizado::Sumar(const TFilaInmovilizado& Fila) {
  Precio = RedondearImporte(Precio + Fila.Ficha.Precio);
  Ejercicio = RedondearImporte(Ejercicio + Fila.Ejercicio);
  Acumulada = RedondearImporte(Acumulada + Fila.Acumulada);
  ValorContable = RedondearImporte(ValorContable + Fila.ValorContable);
  Fiscal = RedondearImporte(Fiscal + Fila.AmortizacionFiscal);
}

QString OrdenListadoInmovilizado(int Agrupacion, int Ordenacion, int Tipo) {
  // COD closes the order so that cards with equal dates keep a fixed sequence. Agrupacion 2 with
  // Ordenacion 3 gives "CUEIN2,FECVEN,COD" for kind 1, but "CUEIN2,COD" for kind 2.
  QString orden = QStringLiteral("COD");
  if (Tipo != 2 && Ordenacion == 2) orden = QStringLiteral("FECCOM,COD");
  if (Tipo != 2 && Ordenacion == 3) orden = QStringLiteral("FECVEN,COD");
  if (Agrupacion == 2) return QStringLiteral("CUEIN2,") + orden;
  if (Agrupacion == 3) return QStringLiteral("TIPACT,") + orden;
  return orden;
}

bool ListadoInmovilizado(const TPeticionInmovilizado& Peticion, TListadoInmovilizado& Listado) {
  Listado = TListadoInmovilizado();
  const QMap<QString, TFechasPeriodo> periodos = Peticion.Tipo == 3 ? QMap<QString, TFechasPeriodo>() : Periodos();
  const TFechasPeriodo periodo = periodos.value(Peticion.Periodo);
  // value() gives zero dates for an unknown code, so contains() is what tells that the period is
  // missing.
  if (Peticion.Tipo != 3 && !periodos.contains(Peticion.Periodo)) return false;

  TCadenaFiltro filtro;
  // A disposal date of 0 or null means still in service. For FechaAlta 20240630 a card with FECVEN
  // 20240630 is listed and one with 20240629 is not. The other kinds read the cards with no
  // condition.
  if (Peticion.Tipo == 3)
    filtro << MenorIgual(QStringLiteral("FECCOM"), Peticion.FechaAlta)
           << TCondicion::O({Igual(QStringLiteral("FECVEN"), 0), TCondicion::Campo(QStringLiteral("FECVEN"), opEsNulo),
                             MayorIgual(QStringLiteral("FECVEN"), Peticion.FechaAlta)});
  QList<TFilaInmovilizado> filas;
  {
    const TConsultaAbierta c(AbrirConsulta(
        55, OrdenListadoInmovilizado(Peticion.Agrupacion, Peticion.Ordenacion, Peticion.Tipo),
        ColumnasFichaAmortizacion() + QStringLiteral(",CUEIN2,TIPACT,AMOFIS"), 0, filtro));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        TFilaInmovilizado f;
        f.Ficha = FichaDeConsulta(c.get());
        f.Subcuenta = c->FieldByName(QStringLiteral("CUEIN2"))->AsString().trimmed();
        f.Clasificacion = int(c->FieldByName(QStringLiteral("TIPACT"))->AsInteger());
        f.AmortizacionFiscal = c->FieldByName(QStringLiteral("AMOFIS"))->AsFloat();
        filas << f;
      }
  }
  // Having no cards is a valid, empty listing: the answer is true and the remaining queries are
  // skipped.
  if (filas.isEmpty()) return true;

  QMap<int, QList<TCargoListado>> cargos;
  if (Peticion.Tipo != 3) cargos = Cargos();
  QMap<int, double> libres;
  if (Peticion.Tipo == 2) libres = LeerLibresAmortizacion(Peticion.Periodo);
  const int ejercicio = periodo.Inicio / 10000;
  const TTramoAmortizacion tramo{periodo.Inicio, periodo.Fin, ejercicio, 3, 0, Peticion.Periodo};

  for (TFilaInmovilizado& f : filas) {
    bool imprimir = true;
    if (Peticion.Tipo == 1) {
      // A card of 1000 with 100 charged in an earlier period and 150 in this one gets Ejercicio
      // 150, Acumulada 250 and ValorContable 750. Lines of later periods, or of a period not in
      // the map, count in neither.
      for (const TCargoListado& l : cargos.value(f.Ficha.Codigo)) {
        if (l.Periodo == Peticion.Periodo) {
          f.Ejercicio = RedondearImporte(f.Ejercicio + l.Importe);
          f.Acumulada = RedondearImporte(f.Acumulada + l.Importe);
        } else if (const auto it = periodos.constFind(l.Periodo); it != periodos.cend() && it->Fin <= periodo.Fin) {
          f.Acumulada = RedondearImporte(f.Acumulada + l.Importe);
        }
      }
      f.ValorContable = RedondearImporte(f.Ficha.Precio - f.Acumulada);
      // Charges that cancel out, such as 50 and -50, also leave 0 and drop the card.
      imprimir = f.Ejercicio != 0.0;
    } else if (Peticion.Tipo == 2) {
      PonerLibreAmortizacion(f.Ficha, libres);
      f.Ejercicio = CalcularAmortizacion(f.Ficha, tramo);
      f.Acumulada = f.Ejercicio;
      // Only periods that ended before this one starts are added to the forecast. The period's own
      // charged lines stay out, since the forecast already stands for them and they would count
      // twice.
      for (const TCargoListado& l : cargos.value(f.Ficha.Codigo))
        if (const auto it = periodos.constFind(l.Periodo); it != periodos.cend() && it->Fin < periodo.Inicio)
          f.Acumulada = RedondearImporte(f.Acumulada + l.Importe);
      f.ValorContable = RedondearImporte(f.Ficha.Precio - f.Acumulada);
      imprimir = f.Ejercicio != 0.0;
    } else {
      f.Acumulada = f.Ficha.Acumulada;
      f.ValorContable = f.Ficha.Restante;
    }
    if (!imprimir) continue;
    const QString clave = Peticion.Agrupacion == 2   ? f.Subcuenta
                          : Peticion.Agrupacion == 3 ? QString::number(f.Clasificacion)
                                                     : QString();
    // The group is opened after the imprimir test, so one whose cards are all skipped does not
    // appear. The isEmpty() test must come first because last() needs an element; it also opens
    // the single group of an ungrouped listing, whose key is empty.
    if (Listado.Grupos.isEmpty() || Listado.Grupos.last().Clave != clave) Listado.Grupos << TGrupoInmovilizado{clave, {}, {}};
    Listado.Grupos.last().Filas << f;
    Listado.Grupos.last().Totales.Sumar(f);
    Listado.Totales.Sumar(f);
  }
  return true;
}
