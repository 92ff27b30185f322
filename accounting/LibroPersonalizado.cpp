/*
 * Builds the figures of a custom accounting book in stages that pass one TLibroPersonalizado
 * along. AsignarCuentasLibro turns the rows of file 74 into lines with account prefixes, and
 * ComprobarCuentasLibro can then test the accounts from CuentasConApuntesLibro against them.
 * SumarImportesLibro takes the postings of ApuntesLibro and fills the amounts of one year per
 * call, so the current and the previous year need a call each. MarcasLibro comes last: before the
 * sums the totals are 0 and their texts come out empty.
 */
#include "accounting/LibroPersonalizado.h"

#include <QHash>
#include <QMap>

#include "common/FuncionesFechas.h"
#include "data/Condiciones.h"
#include "data/Importes.h"

namespace {

// The full-length bound of an account range: the three digits, then zeros
// (or nines for an upper bound).
QString Limite(const char* Tres, int Digitos, bool Superior) {
  // With 8 digits "600" gives "60000000" and an upper "799" gives "79999999". With 3 digits or
  // fewer the text stays as it is, since qMax keeps the count from going negative.
  return QString::fromLatin1(Tres) + QString(qMax(0, Digitos - 3), QLatin1Char(Superior ? '9' : '0'));
}

// A posting without a mark in DOB may hold an empty text, a space or null, so the three are
// accepted together.
TCondicion Ordinarios() {
  return TCondicion::O({Igual(QStringLiteral("DOB"), QString()), Igual(QStringLiteral("DOB"), QStringLiteral(" ")),
                        EsNulo(QStringLiteral("DOB"))});
}

// The book's range of accounts.
TCondicion CuentasDelLibro(int TipoLibro, int Digitos) {
  if (TipoLibro == 1)
    return TCondicion::O({Menor(QStringLiteral("CTA"), Limite("600", Digitos, false)),
                          MayorIgual(QStringLiteral("CTA"), Limite("800", Digitos, false))});
  return TCondicion::Y({MayorIgual(QStringLiteral("CTA"), Limite("600", Digitos, false)),
                        MenorIgual(QStringLiteral("CTA"), Limite("799", Digitos, true))});
}

// Clearing, summing and totalling in SumarImportesLibro share this bound, so they cover the same
// kinds.
int KindsSumados(int TipoLibro) { return TipoLibro == 1 ? 4 : 2; }

// Cuts an account to the book's digits: "4300000012" with 8 becomes "43000000", so longer accounts
// that begin alike count as one. Digitos 0 keeps the whole account.
QString Ajustada(const QString& Cuenta, int Digitos) {
  const QString c = Cuenta.trimmed();
  return Digitos > 0 ? c.left(Digitos) : c;
}

}  // namespace

TLibroPersonalizado AsignarCuentasLibro(int TipoLibro, const QList<TFilaLibro>& Filas) {
  TLibroPersonalizado libro;
  libro.TipoLibro = TipoLibro;
  QHash<QString, const TFilaLibro*> porEtiqueta;
  // A repeated label replaces the earlier one, so a reference finds the last row. The pointers
  // lead into Filas and serve only during this call.
  for (const TFilaLibro& f : Filas) porEtiqueta.insert(f.Etiqueta.trimmed(), &f);
  for (const TFilaLibro& f : Filas) {
    int tipo = f.Tipo;
    QStringList piezas;
    if (f.Tipo == 3) {
      tipo = 0;
      // The lambda receives itself as Yo because it cannot name itself. The inner call passes
      // Profundizar as false, which also ends a line that refers to itself.
      const auto anadir = [&](const QString& Etiqueta, bool Profundizar, const auto& Yo) -> void {
        const TFilaLibro* o = porEtiqueta.value(Etiqueta.trimmed());
        if (!o) return;
        if (o->Tipo != 3) {
          piezas << o->Cuentas;
          // The last line found sets the kind: "A+B" with A of kind 1 and B of kind 2 is filed
          // under 2 with the prefixes of both.
          tipo = o->Tipo;
        } else if (Profundizar) {
          for (const QString& e : o->Cuentas.split(QLatin1Char('+'), Qt::SkipEmptyParts)) Yo(e, false, Yo);
        }
      };
      for (const QString& e : f.Cuentas.split(QLatin1Char('+'), Qt::SkipEmptyParts)) anadir(e, true, anadir);
    } else {
      piezas << f.Cuentas;
    }
    // A line made of lines none of which has accounts has no kind: left out.
    if (tipo < 1 || tipo > 4) continue;
    TLineaLibro l;
    l.Etiqueta = f.Etiqueta.trimmed();
    for (const QString& pieza : piezas.join(QLatin1Char(',')).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      TPrefijoLibro p;
      QString c = pieza.trimmed();
      // One leading mark is read and removed: "-280" becomes account "280" with Negativo, "*430"
      // becomes "430" with Saldo.
      if (c.startsWith(QLatin1Char('-'))) {
        p.Negativo = true;
        c = c.mid(1);
      } else if (c.startsWith(QLatin1Char('*'))) {
        p.Saldo = true;
        c = c.mid(1);
      }
      p.Cuenta = c.trimmed();
      // A mark alone leaves no account. It must be dropped, because startsWith is true for an
      // empty text and the prefix would match every account.
      if (!p.Cuenta.isEmpty()) l.Prefijos << p;
    }
    libro.Lineas[tipo] << l;
  }
  return libro;
}

TLibroPersonalizado AsignarCuentasLibro(int TipoLibro, const QString& Fichero) {
  QList<TFilaLibro> filas;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(74, QStringLiteral("FIC,ETI"), QStringLiteral("FIC,ETI,DEBHAB,CTA1"),
                                                    0, Igual(QStringLiteral("FIC"), Fichero)))
    filas << TFilaLibro{f.value(QStringLiteral("ETI")).toString().trimmed(), f.value(QStringLiteral("DEBHAB")).toInt(),
                        f.value(QStringLiteral("CTA1")).toString()};
  return AsignarCuentasLibro(TipoLibro, filas);
}

bool ComprobarCuentasLibro(const TLibroPersonalizado& Libro, const QStringList& Cuentas, int Digitos,
                           QString& Mensaje) {
  Mensaje.clear();
  for (const QString& c : Cuentas) {
    const QString cuenta = Ajustada(c, Digitos);
    bool asignada = false;
    // The four kinds are searched whatever the type of book. The first unassigned account ends the
    // check, and an empty list passes.
    for (int k = 1; k <= 4 && !asignada; ++k)
      for (const TLineaLibro& l : Libro.Lineas[k])
        for (const TPrefijoLibro& p : l.Prefijos)
          if (cuenta.startsWith(p.Cuenta)) {
            asignada = true;
            break;
          }
    if (!asignada) {
      Mensaje = QStringLiteral("La cuenta ") + cuenta + QStringLiteral(" no está asignada a ningún apartado del Libro Oficial");
      return false;
    }
  }
  return true;
}

QStringList CuentasConApuntesLibro(int TipoLibro, int FechaInicial, int FechaFinal, int Digitos) {
  QStringList r;
  QString anterior;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(
           7, QStringLiteral("CTA"), QStringLiteral("CTA"), 0,
           {CuentasDelLibro(TipoLibro, Digitos), MayorIgual(QStringLiteral("FEC"), FechaInicial),
            MenorIgual(QStringLiteral("FEC"), FechaFinal), Ordinarios()})) {
    const QString c = f.value(QStringLiteral("CTA")).toString().trimmed();
    // The rows come sorted by CTA, so equal accounts are neighbours and comparing with the
    // previous one is enough. A blank account equals the initial value and is not listed.
    if (c != anterior) r << c;
    anterior = c;
  }
  return r;
}

void SumarImportesLibro(TLibroPersonalizado& Libro, const QList<TApunteLibro>& Apuntes, int Digitos, bool Anterior) {
  const int kinds = KindsSumados(Libro.TipoLibro);
  // Each distinct account's postings, summed in order, then matched once.
  QMap<QString, QList<const TApunteLibro*>> porCuenta;
  // Grouping uses the cut account, and the postings keep their order within each group. The
  // pointers need Apuntes unchanged until the sums end.
  for (const TApunteLibro& a : Apuntes) porCuenta[Ajustada(a.Cuenta, Digitos)] << &a;
  // Starting from 0 lets a repeated call for the same year replace the amounts instead of doubling
  // them. The other year's are not touched.
  for (int k = 1; k <= kinds; ++k)
    for (TLineaLibro& l : Libro.Lineas[k])
      for (TPrefijoLibro& p : l.Prefijos) (Anterior ? p.Anterior : p.Actual) = 0.0;
  for (auto it = porCuenta.cbegin(); it != porCuenta.cend(); ++it)
    for (int k = 1; k <= kinds; ++k)
      for (TLineaLibro& l : Libro.Lineas[k])
        for (TPrefijoLibro& p : l.Prefijos) {
          // There is no longest match: account "43000000" counts under "43" and also under "430"
          // when both are present.
          if (!it.key().startsWith(p.Cuenta)) continue;
          double& suma = Anterior ? p.Anterior : p.Actual;
          for (const TApunteLibro* a : it.value()) {
            // The kind sets the sign: debit 100 and credit 30 add 70 in kinds 1 and 3, and -70 in
            // 2 and 4.
            double importe = (k == 1 || k == 3) ? a->Debe - a->Haber : a->Haber - a->Debe;
            if (p.Negativo) importe = -importe;
            suma = RedondearImporte(suma + importe);
          }
        }
  for (int k = 1; k <= kinds; ++k)
    for (TLineaLibro& l : Libro.Lineas[k]) {
      double total = 0.0;
      for (const TPrefijoLibro& p : l.Prefijos) {
        const double v = Anterior ? p.Anterior : p.Actual;
        // The test is on the prefix's finished sum, not on each posting: "*572" at -50 beside
        // "430" at 200 gives a line total of 200.
        if (p.Saldo && v <= 0.0) continue;
        total = RedondearImporte(total + v);
      }
      (Anterior ? l.Anterior : l.Actual) = total;
    }
}

QList<TApunteLibro> ApuntesLibro(int Fichero, int TipoLibro, int FechaInicial, int FechaFinal, int Digitos) {
  TCadenaFiltro f{MayorIgual(QStringLiteral("FEC"), FechaInicial), MenorIgual(QStringLiteral("FEC"), FechaFinal)};
  // A balance book reads postings of any account and leaves the choice to its prefixes.
  if (TipoLibro == 2) f.Anadir(CuentasDelLibro(2, Digitos));
  f.Anadir(Ordinarios());
  // Leaves out the closing entry (5) for a balance sheet and the profit and loss entry (4)
  // otherwise, since these bring the accounts being summed back to zero. The null test is needed
  // because in SQL null compared with a number is not true.
  f.Anadir(TCondicion::O({Distinto(QStringLiteral("ASITIP"), TipoLibro == 1 ? 5 : 4), EsNulo(QStringLiteral("ASITIP"))}));
  QList<TApunteLibro> r;
  for (const TFilaDatos& a :
       LeerFilasFicheroCampos(Fichero, QStringLiteral("FEC"), QStringLiteral("FEC,CTA,DEB,HAB,ASITIP,DOB"), 0, f))
    r << TApunteLibro{a.value(QStringLiteral("CTA")).toString().trimmed(), a.value(QStringLiteral("DEB")).toDouble(),
                      a.value(QStringLiteral("HAB")).toDouble()};
  return r;
}

QString PoblacionLibro(int CodigoPostal, const QString& Poblacion) {
  if (CodigoPostal == 0) return Poblacion.trimmed();
  // The number has lost its leading zero, so 8001 is filled back to "08001".
  return QStringLiteral("%1").arg(CodigoPostal, 5, 10, QLatin1Char('0')) + QStringLiteral(". ") + Poblacion.trimmed();
}

QList<QPair<QString, QString>> MarcasLibro(const TLibroPersonalizado& Libro, const TParametrosActual& e, int FechaFinal,
                                           int AnoActual, int AnoAnterior) {
  QList<QPair<QString, QString>> m = {{QStringLiteral("NOMEMP"), e.Nombre},
                                      {QStringLiteral("DIREMP"), e.Direccion},
                                      {QStringLiteral("POBEMP"), PoblacionLibro(e.CodigoPostal, e.Poblacion)},
                                      {QStringLiteral("PROEMP"), e.Provincia},
                                      {QStringLiteral("NIFEMP"), e.CIF},
                                      {QStringLiteral("FEC"), FechaATexto(FechaFinal)},
                                      {QStringLiteral("FECLIS"), FechaATexto(FechaFinal)},
                                      {QStringLiteral("ACT"), QString::number(AnoActual)},
                                      {QStringLiteral("ANT"), QString::number(AnoAnterior)}};
  const auto texto = [](double v) { return v == 0.0 ? QString() : ImporteATexto(true, v); };
  // The totals of kinds 3 and 4 get no mark, even in a balance sheet, where they are summed.
  for (int k = 1; k <= 2; ++k)
    for (const TLineaLibro& l : Libro.Lineas[k]) {
      m << qMakePair(l.Etiqueta, texto(l.Actual));
      m << qMakePair(l.Etiqueta + QStringLiteral("_A"), texto(l.Anterior));
    }
  for (auto& p : m) p.second = p.second.left(255);
  return m;
}
