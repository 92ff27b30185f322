#pragma once
// The program's number and date format: one process-wide object that every
// formatter and parser reads. Spanish by default, whatever the machine's
// locale; a setting may change it.

#include <QChar>
#include <QString>

struct TFormatoRegional {
  QChar SeparadorDecimal = QLatin1Char(',');
  QChar SeparadorMiles = QLatin1Char('.');
  QChar SeparadorFecha = QLatin1Char('/');
  QString FormatoFechaCorta = QStringLiteral("dd/MM/yyyy");
};

// The one instance.
TFormatoRegional& FormatoRegional();

// Back to the Spanish defaults (used at start and between tests).
void RestablecerFormatoRegional();
