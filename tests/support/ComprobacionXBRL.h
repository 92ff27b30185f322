#pragma once
// A structural check of an XBRL instance of the deposit of accounts, for
// the tests, with no taxonomy at hand: the declaration, the prefixes
// declared and used, the schema reference first, the 56 contexts with
// their periods and members, the three units, the references, the numeric
// forms, unique ids and footnote labels, and no previous-year fact without
// a previous period. Each fault found is one line of the result.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TEsperadoXBRL {
  bool Pyme = false;
  bool ConAnterior = false;
  // The periods the contexts must carry ("yyyy-mm-dd").
  QString FechaInicio, FechaFinal, FechaInicioA, FechaFinalA;
};

QStringList ComprobarInstanciaXBRL(const QByteArray& Instancia, const TEsperadoXBRL& Esperado);
