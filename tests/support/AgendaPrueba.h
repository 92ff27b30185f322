#pragma once
// The agenda's data for tests: the columns of company file 144 (the
// personal notes) as the field catalogue gives them, a tax calendar line
// of system file 923 as its text file holds it, and the screen's clock in
// March 2015.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/rtl/Reloj.h"
#include "support/BaseDatosPrueba.h"
#include "support/Entorno.h"

inline QList<TFieldDef> CamposNotasAgenda() {
  QList<TFieldDef> c{Definicion("COD", ftInteger), Definicion("TIT", ftString, 80), Definicion("DES", ftMemo)};
  for (const char* n : {"FINI", "HINI", "FFIN", "HFIN", "EVENT"}) c << Definicion(n, ftInteger);
  c << Definicion("LUGAR", ftString, 50);
  for (const char* n : {"COLOR", "EST", "RECIND"}) c << Definicion(n, ftInteger);
  c << Definicion("REMIND", ftString, 1);
  for (const char* n : {"REMDF", "REMDH", "REMMBS", "TASKCO", "TASKIN", "TASKST", "ACTINI", "ACTFIN", "OP", "IDANT"})
    c << Definicion(n, ftInteger);
  return c;
}

// A line of CONN005.TXT: kind 1 unless given, year and line, mmdd, text,
// regime kind and return family.
inline QString LineaCalendario(int Ano, int Lin, int Fec, const QString& Nom, int Tipo, int Mod, int Tip = 1) {
  return QStringList{QString::number(Tip), QString::number(Ano), QString::number(Lin), QString::number(Fec), Nom,
                     QString::number(Tipo), QString::number(Mod)}
      .join(QChar(0x00FF));
}

// The clock on 10 March 2015 at 10:00 while the object lives, then the
// tests' fixed moment again.
struct TRelojAgenda {
  TRelojAgenda() { FijarReloj(QDateTime(QDate(2015, 3, 10), QTime(10, 0))); }
  ~TRelojAgenda() { FijarReloj(MomentoPrueba()); }
};
