#pragma once
// Bank statements kept as documents of a bank subaccount (header file 93,
// lines file 92): each statement line may hold one journal line of the
// subaccount (its series, entry and line in SER, DOC, LINDET, the contra
// subaccount in CTADET, PUN "*"), and the journal line then carries LINPUN
// 1 in file 7, the mark the bank pairing screens share.
//
// The unpaired journal lines of the subaccount in the period are read in
// one ordered query and held by date, side and amount in cents, so that
// each statement line finds its counterpart without a query of its own.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class TClientDataSet;

// One journal line that a statement line may take.
struct TApunteLibre {
  QString Serie;
  qlonglong Documento = 0;
  qlonglong Linea = 0;
  QString Contrapartida;
};

class TApuntesLibres {
 public:
  // The lines of file 7 of the period and subaccount whose LINPUN is 0 or
  // empty, in period, series, entry and line order. Engine errors as
  // ErrorBaseDatos.
  void Cargar(const QString& Ejercicio, const QString& Cuenta);
  // The first line dated Fecha whose credit (Cargo true: the statement's
  // charge) or debit equals Importe in cents, and that is not among
  // Tomados (ClaveApunte of the lines a statement line holds); false when
  // none.
  bool Buscar(int Fecha, bool Cargo, double Importe, const QSet<QString>& Tomados, TApunteLibre& Apunte) const;

 private:
  QHash<QString, QList<TApunteLibre>> porClave;
};

// The key of a journal line among the lines held.
QString ClaveApunte(const QString& Serie, qlonglong Documento, qlonglong Linea);
// The journal lines the paired lines of a statement buffer hold.
QSet<QString> ApuntesTomados(TClientDataSet* Lineas);

// The column definition of a statement's lines held in memory (the
// columns of file 92 a pairing reads and writes).
extern const char* const kDefinicionLineasExtracto;

// The journal line of a statement line written into it: PUN "*", CTADET,
// SER, DOC and LINDET.
void PuntearLineaExtracto(TClientDataSet* Lineas, const TApunteLibre& Apunte);

// Pairs the unpaired lines of Lineas (PUN empty) in LIN order: a charge
// (IMPPAG not 0) with a journal credit of its date and amount, else a
// deposit with a debit. Seguir, when given, is asked before each line with
// its date and stops the run when it answers false (the pairs made stay).
// The number of lines paired.
int PunteoAutomaticoLineas(TClientDataSet* Lineas, const TApuntesLibres& Libres,
                           const std::function<bool(int Fecha)>& Seguir = {});

// LINPUN 0 on the journal lines held by the stored lines of statement
// Codigo (file 92, PUN "*"); LINPUN 1 on them. Within the caller's
// transaction.
void DesmarcarApuntesExtracto(const QString& Ejercicio, const QString& Cuenta, qlonglong Codigo);
void MarcarApuntesExtracto(const QString& Ejercicio, const QString& Cuenta, qlonglong Codigo);
