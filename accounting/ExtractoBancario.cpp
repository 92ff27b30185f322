/*
 * Pairs the lines of a bank statement with the journal lines of its subaccount.
 * TApuntesLibres::Cargar indexes the free journal lines once, and PunteoAutomaticoLineas walks the
 * statement buffer and asks Buscar for each unpaired line. A set of ClaveApunte keys, shared by
 * both steps of the walk, keeps a journal line from being used twice. The pairing changes only the
 * buffer; the mark in file 7 is written separately, from the statement lines already stored in
 * file 92.
 */
#include "accounting/ExtractoBancario.h"

#include <algorithm>

#include "accounting/Asientos.h"
#include "accounting/ColumnasApuntes.h"
#include "accounting/PunteoBancario.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"

const char* const kDefinicionLineasExtracto =
    "I_LIN*,I_FEC,S40_CON,R_IMPPAG,R_IMPING,S1_PUN,S12_CTADET,S5_SER,I_DOC,I_LINDET";

namespace {

// Whole units make equal amounts give equal text, which doubles would not guarantee. With cents, a
// charge of 125.50 on 20240315 becomes "20240315|1|12550".
QString Clave(int Fecha, bool Cargo, qint64 Unidades) {
  return QStringLiteral("%1|%2|%3").arg(Fecha).arg(Cargo ? 1 : 2).arg(Unidades);
}

using columnas::Texto;
using columnas::EnteroLargo;
using columnas::Real;

bool Libre(TDataSet* t) { return Texto(t, "PUN").isEmpty(); }

// Follows the stored pairs from file 92 to file 7. The rows must be in file 92 at the time of the
// call: release the marks before the old lines are replaced, and set them after the new ones are
// saved.
void Marcar(const QString& Ejercicio, const QString& Cuenta, qlonglong Codigo, int Marca) {
  TCadenaFiltro f;
  f << Igual(kEJE, Ejercicio) << Igual(kCTA, Cuenta) << Igual(kCOD, Codigo) << Igual(kPUN, QStringLiteral("*"));
  const TConsultaAbierta c(AbrirConsulta(92, QStringLiteral("EJE,CTA,COD,LIN"), QStringLiteral("SER,DOC,LINDET"), 0, f));
  for (c ? c->First() : void(); c && !c->Eof(); c->Next())
    TValoresAsiento().Entero("LINPUN", Marca).Grabar(
        7, QStringList{Ejercicio, Texto(c.get(), "SER"), QString::number(EnteroLargo(c.get(), "DOC")),
                       QString::number(EnteroLargo(c.get(), "LINDET"))});
}

}  // namespace

void TApuntesLibres::Cargar(const QString& Ejercicio, const QString& Cuenta) {
  // Emptied first, so that a second load does not mix two subaccounts.
  porClave.clear();
  TCadenaFiltro f;
  f << Igual(kEJE, Ejercicio) << Igual(kCTA, Cuenta) << TCondicion("(LINPUN=0 OR LINPUN IS NULL)"_sql);
  const TConsultaAbierta c(AbrirConsulta(7, QStringLiteral("EJE,SER,COD,LIN"), QStringLiteral("FEC,DEB,HAB,CONTRA"), 0, f));
  for (c ? c->First() : void(); c && !c->Eof(); c->Next()) {
    const TApunteLibre a{Texto(c.get(), "SER"), EnteroLargo(c.get(), "COD"), EnteroLargo(c.get(), "LIN"),
                         Texto(c.get(), "CONTRA")};
    const int fecha = int(EnteroLargo(c.get(), "FEC"));
    const qint64 haber = ImporteEnUnidades(Real(c.get(), "HAB"));
    const qint64 debe = ImporteEnUnidades(Real(c.get(), "DEB"));
    // The sides are opposite: the bank's charge is a credit in the company's books. A line with
    // both amounts is held under both keys.
    if (haber != 0) porClave[Clave(fecha, true, haber)].append(a);
    if (debe != 0) porClave[Clave(fecha, false, debe)].append(a);
  }
}

bool TApuntesLibres::Buscar(int Fecha, bool Cargo, double Importe, const QSet<QString>& Tomados,
                            TApunteLibre& Apunte) const {
  const qint64 unidades = ImporteEnUnidades(Importe);
  // A line without an amount is never paired.
  if (unidades == 0) return false;
  const auto it = porClave.constFind(Clave(Fecha, Cargo, unidades));
  if (it == porClave.constEnd()) return false;
  // The candidates stand in the order of the query, so the earliest free one wins; Apunte is left
  // alone when none is free.
  for (const TApunteLibre& a : *it)
    if (!Tomados.contains(ClaveApunte(a.Serie, a.Documento, a.Linea))) {
      Apunte = a;
      return true;
    }
  return false;
}

QString ClaveApunte(const QString& Serie, qlonglong Documento, qlonglong Linea) {
  // The series is trimmed so that padding does not make two keys of one line.
  return QStringLiteral("%1|%2|%3").arg(Serie.trimmed()).arg(Documento).arg(Linea);
}

QSet<QString> ApuntesTomados(TClientDataSet* Lineas) {
  QSet<QString> r;
  for (Lineas->First(); !Lineas->Eof(); Lineas->Next())
    if (!Libre(Lineas)) r.insert(ClaveApunte(Texto(Lineas, "SER"), EnteroLargo(Lineas, "DOC"), EnteroLargo(Lineas, "LINDET")));
  return r;
}

void PuntearLineaExtracto(TClientDataSet* Lineas, const TApunteLibre& a) {
  Lineas->Edit();
  Lineas->FieldByName(QStringLiteral("PUN"))->setAsString(QStringLiteral("*"));
  Lineas->FieldByName(QStringLiteral("CTADET"))->setAsString(a.Contrapartida);
  Lineas->FieldByName(QStringLiteral("SER"))->setAsString(a.Serie);
  Lineas->FieldByName(QStringLiteral("DOC"))->setAsInteger(a.Documento);
  Lineas->FieldByName(QStringLiteral("LINDET"))->setAsInteger(a.Linea);
  Lineas->Post();
}

int PunteoAutomaticoLineas(TClientDataSet* Lineas, const TApuntesLibres& Libres,
                           const std::function<bool(int Fecha)>& Seguir) {
  // The buffer is walked once in LIN order (its own order), each line
  // paired where it stands.
  QSet<QString> tomados = ApuntesTomados(Lineas);
  int pares = 0;
  // ApuntesTomados has moved the cursor to the end, so the walk starts again from the first line.
  for (Lineas->First(); !Lineas->Eof(); Lineas->Next()) {
    if (!Libre(Lineas)) continue;
    const int fecha = int(EnteroLargo(Lineas, "FEC"));
    if (Seguir && !Seguir(fecha)) break;
    const double cargo = Real(Lineas, "IMPPAG");
    // When both amounts are filled, the charge decides and the deposit is ignored.
    const bool esCargo = ImporteEnUnidades(cargo) != 0;
    TApunteLibre a;
    if (Libres.Buscar(fecha, esCargo, esCargo ? cargo : Real(Lineas, "IMPING"), tomados, a)) {
      PuntearLineaExtracto(Lineas, a);
      // Noted at once, so that two equal charges on one day take two different journal lines, and
      // the second stays unpaired if there is only one.
      tomados.insert(ClaveApunte(a.Serie, a.Documento, a.Linea));
      ++pares;
    }
  }
  Lineas->First();
  return pares;
}

void DesmarcarApuntesExtracto(const QString& Ejercicio, const QString& Cuenta, qlonglong Codigo) {
  Marcar(Ejercicio, Cuenta, Codigo, 0);
}

void MarcarApuntesExtracto(const QString& Ejercicio, const QString& Cuenta, qlonglong Codigo) {
  Marcar(Ejercicio, Cuenta, Codigo, 1);
}
