#pragma once
// An executor of outside programs for tests: records each call and answers
// the exit code set beforehand, reading the files named in the arguments
// while they still exist.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/ProgramasExternos.h"

class TEjecutorGuionado final : public TEjecutorProgramas {
 public:
  struct TLlamada {
    QString Programa;
    QStringList Argumentos;
    QByteArray BytesUltimo;  // the bytes of the file named by the last argument
  };
  TEjecutorGuionado() { EstablecerEjecutorProgramas(this); }
  ~TEjecutorGuionado() override { EstablecerEjecutorProgramas(nullptr); }
  int Ejecutar(const QString& Programa, const QStringList& Argumentos, int) override {
    TLlamada l{Programa, Argumentos, {}};
    if (!Argumentos.isEmpty()) {
      QFile f(Argumentos.last());
      if (f.open(QIODevice::ReadOnly)) l.BytesUltimo = f.readAll();
    }
    llamadas << l;
    return codigo;
  }
  QList<TLlamada> llamadas;
  int codigo = 0;
};
