/*
 * Reads the ledger postings of each compared period into monthly balances per account, then adds
 * up the accounts that belong to a code. LeerMovimientos does the database reading with the filter
 * of CondicionMovimientos; MovimientosCodigo works only on its result, so many codes can be
 * totalled from one reading. Balances are held as debit minus credit, and the sign is turned at
 * the end for creditor accounts.
 */
#include "analysis/data/MovimientosAnalisis.h"

#include "data/Consultas.h"
#include "data/Importes.h"
#include "statements/data/DefinicionesLibro.h"

TCadenaFiltro CondicionMovimientos(const TEjercicioComparado& e, int Doble) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), e.Codigo) << MayorIgual(QStringLiteral("FEC"), e.FechaInicial)
    << MenorIgual(QStringLiteral("FEC"), e.FechaFinal);
  // 3 takes only the postings marked "*", 2 takes marked and unmarked ones, and any other value
  // takes only the unmarked.
  if (Doble == 3)
    f << TCondicion("DOB='*'"_sql);
  else if (Doble == 2)
    f << TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL OR DOB='*')"_sql);
  else
    f << TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql);
  // The NULL test is needed because in SQL a comparison with NULL is not true, and postings
  // without a kind would be dropped.
  f << TCondicion("((ASITIP<>4 AND ASITIP<>5) OR ASITIP IS NULL)"_sql);
  return f;
}

QList<TMovimientosEjercicio> LeerMovimientos(const QList<TEjercicioComparado>& Ejercicios, int Doble) {
  QList<TMovimientosEjercicio> r;
  for (const TEjercicioComparado& e : Ejercicios) {
    TMovimientosEjercicio m;
    LeerEnEjercicio(e, {7}, [&](int Base) {
      const TConsultaAbierta c(AbrirConsulta(Base + 7, QStringLiteral("CTA,FEC,SER,COD,LIN"),
                                             QStringLiteral("CTA,FEC,DEB,HAB,ASITIP"), 4,
                                             CondicionMovimientos(e, Doble)));
      if (!c) return;
      const TField* cta = c->FieldByName(QStringLiteral("CTA"));
      const TField* fec = c->FieldByName(QStringLiteral("FEC"));
      const TField* deb = c->FieldByName(QStringLiteral("DEB"));
      const TField* hab = c->FieldByName(QStringLiteral("HAB"));
      const TField* tip = c->FieldByName(QStringLiteral("ASITIP"));
      QString anterior;
      TMovimientoCuenta* actual = nullptr;
      for (c->First(); !c->Eof(); c->Next()) {
        const double d = deb->AsFloat(), h = hab->AsFloat();
        if (d == 0 && h == 0) continue;
        const QString cuenta = cta->AsString().trimmed();
        // Rows come in account order, so the map is searched only when the account changes.
        if (!actual || cuenta != anterior) {
          actual = &m[cuenta];
          anterior = cuenta;
        }
        // An entry of kind 3 (the opening) counts in the first month.
        const int mes = tip->AsInteger() == 3 ? 1 : static_cast<int>(fec->AsInteger()) / 100 % 100;
        if (mes < 1 || mes > 12) continue;
        actual->Meses[mes - 1] = RedondearImporte(actual->Meses[mes - 1] + RedondearImporte(d - h));
        ++actual->Apuntes;
      }
    });
    // Appended even when nothing could be read, so positions keep matching those of Ejercicios.
    r.append(m);
  }
  return r;
}

QStringList CuentasAcreedoras(int TipoPlan) {
  int tipo = 0;
  if (TipoPlan == 1 || TipoPlan == 3 || TipoPlan == 5) tipo = 14;
  if (TipoPlan == 2 || TipoPlan == 4 || TipoPlan == 6) tipo = 16;
  QStringList r;
  if (!tipo) return r;
  for (const TFilaDefinicion& f : LeerTipoLibro(tipo)) {
    if (f.Numero / 100 != 1) continue;
    for (const QString& i : f.Cuentas.split(QLatin1Char(',')))
      if (!i.trimmed().isEmpty()) r << i.trimmed();
  }
  return r;
}

bool EsCuentaAcreedora(const QString& Codigo, const QStringList& Acreedoras) {
  if (Codigo.isEmpty()) return false;
  if (Codigo.startsWith(QLatin1Char('7'))) return true;
  for (const QString& i : Acreedoras)
    if (Codigo.startsWith(i)) return true;
  return false;
}

int LongitudNivel(int Nivel, int DigitosAuxiliar) {
  switch (Nivel) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return DigitosAuxiliar;
    // MovimientosCodigo takes a length of 0 as the whole account code.
    default: return 0;
  }
}

TMovimientosCodigo MovimientosCodigo(const QList<TMovimientosEjercicio>& Movimientos, int Slots, const QString& Codigo,
                                     int Longitud, bool Acreedora) {
  TMovimientosCodigo r;
  if (Codigo.isEmpty()) return r;
  for (int k = 0; k < Slots && k < Movimientos.size() && k < 5; ++k) {
    const TMovimientosEjercicio& m = Movimientos.at(k);
    // The accounts of the code: from the first that begins with it.
    for (auto it = m.lowerBound(Codigo); it != m.end(); ++it) {
      const QString clave = Longitud > 0 ? it.key().left(Longitud) : it.key();
      if (clave != Codigo) {
        // Keys are sorted, so the first one past the code that does not begin with it ends the
        // search. A key that begins with it but differs at this length is only skipped.
        if (it.key() > Codigo && !it.key().startsWith(Codigo)) break;
        continue;
      }
      // An account can have an entry with no postings counted, when its months were out of range,
      // so its presence alone proves nothing.
      if (it->Apuntes > 0) r.HayDatos = true;
      for (int mes = 0; mes < 12; ++mes) {
        const double v = Acreedora ? -it->Meses[mes] : it->Meses[mes];
        if (v == 0) continue;
        r.Importe[k] = RedondearImporte(r.Importe[k] + v);
        // Months add up across all the slots read, with the total at index 12; pass one slot for
        // the months of a single period.
        r.ImporteMES[mes] = RedondearImporte(r.ImporteMES[mes] + v);
        r.ImporteMES[12] = RedondearImporte(r.ImporteMES[12] + v);
      }
    }
  }
  return r;
}
