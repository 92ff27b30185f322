#pragma once
// The reconciliation marks of the lines A/1 to A/3 of period 2024 (line 1
// of each entry), one character each ("-" for none), as the tests of the
// marking screens write those lines.

#include <QString>
#include <QVariant>

#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"

inline QString MarcasApuntes() {
  QString r;
  for (int n = 1; n <= 3; ++n) {
    QVariant v;
    if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("A"), n, 1))
      LeerCampo(7, QStringLiteral("PUN"), v);
    const QString m = v.toString().trimmed();
    r += m.isEmpty() ? QStringLiteral("-") : m;
  }
  return r;
}
