// The shipped default definitions of the 1990-chart statements (system
// table 907, TIP 1001 to 1004, in CONN002.TXT) against the 1990 chart of
// the same file (TIP 3): the profit and loss kinds (1001, 1003) take every
// account from 600 to 799, the balance-sheet kinds (1002, 1004) every
// other account, so that no company set up with them meets "La cuenta …
// no está asignada a ningún apartado del Libro Oficial"; every list fits
// its column and its readers.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>

#include "statements/data/ListaCuentas.h"
#include "support/RaizTemporal.h"

namespace {

struct TDefectos1990 {
  QStringList Cuentas;                   // TIP 3, three-digit accounts
  QMap<int, QMap<int, QString>> Listas;  // TIP 1001-1004: COD -> CTAS
};

TDefectos1990 Leer() {
  TDefectos1990 r;
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  QFile f(raiz.Ruta(QStringLiteral("VZKUTIL/FICHEROS/CONN002.TXT")));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  for (QString l : QString::fromUtf8(f.readAll()).split('\n')) {
    if (l.endsWith('\r')) l.chop(1);
    if (l.trimmed().isEmpty() || l.startsWith('#')) continue;
    const QStringList e = l.split(QChar(0x00FF));
    const int tip = e.value(0).toInt();
    if (tip == 3) r.Cuentas << e.value(1);
    if (tip >= 1001 && tip <= 1004 && !e.value(3).isEmpty()) r.Listas[tip].insert(e.value(1).toInt(), e.value(3));
  }
  return r;
}

// An account is taken when an item's prefix begins it or lies inside it
// (an item of one of its subaccounts).
bool Tomada(const QString& Cuenta, const QMap<int, QString>& Listas) {
  for (const QString& lista : Listas)
    for (const TElementoLista& e : ListaCuentas(lista))
      if (!e.Cuentas.isEmpty() && (Cuenta.startsWith(e.Cuentas) || e.Cuentas.startsWith(Cuenta))) return true;
  return false;
}

TEST(Defectos1990, CadaCuentaDelPlanEnSuEstado) {
  const TDefectos1990 d = Leer();
  ASSERT_GT(d.Cuentas.size(), 200);
  for (int tip = 1001; tip <= 1004; ++tip) ASSERT_FALSE(d.Listas.value(tip).isEmpty()) << tip;
  for (const QString& c : d.Cuentas) {
    const int n = c.left(3).toInt();
    const bool resultados = n >= 600 && n <= 799;
    for (int tip : resultados ? QList<int>{1001, 1003} : QList<int>{1002, 1004})
      EXPECT_TRUE(Tomada(c, d.Listas.value(tip))) << tip << " " << c.toStdString();
  }
}

TEST(Defectos1990, CadaListaCabeEnSuColumnaYSusLectores) {
  const TDefectos1990 d = Leer();
  for (auto t = d.Listas.cbegin(); t != d.Listas.cend(); ++t)
    for (auto l = t.value().cbegin(); l != t.value().cend(); ++l) {
      EXPECT_LE(l.value().size(), 250) << t.key() << "/" << l.key();
      const int capacidad = (t.key() == 1003 || t.key() == 1004) ? 30 : 150;
      EXPECT_LE(ListaCuentas(l.value()).size(), capacidad) << t.key() << "/" << l.key();
    }
}

}  // namespace
