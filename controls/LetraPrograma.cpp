/*
 * Asks for the font by an ordered list of families, first match winning.
 */
#include "controls/LetraPrograma.h"

#include <QStringList>

QFont LetraPrograma() {
  QFont letra;
  letra.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  letra.setPointSize(8);
  return letra;
}
