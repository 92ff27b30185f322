#pragma once
// An executor of outside programs for tests: records each call and answers
// the exit code set beforehand, reading the files named in the arguments
// while they still exist.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/ProgramasExternos.h"

class TEjecutorGuionado final : public TEjecutorProgramas {
 public:
  struct TLlamada {
    QString Programa;
    QStringList Argumentos;
    QByteArray BytesUltimo;  // the bytes of the file named by the last argument
    QByteArray Entrada;      // what was written to its standard input
  };
  TEjecutorGuionado() { EstablecerEjecutorProgramas(this); }
  ~TEjecutorGuionado() override { EstablecerEjecutorProgramas(nullptr); }
  int Ejecutar(const QString& Programa, const QStringList& Argumentos, int) override {
    return Registrar(Programa, Argumentos, {});
  }
  int EjecutarConEntrada(const QString& Programa, const QStringList& Argumentos, const QByteArray& Entrada,
                         int) override {
    return Registrar(Programa, Argumentos, Entrada);
  }
  // Run at each call, after it is recorded (a test makes the program's
  // output there).
  std::function<void(const TLlamada&)> AlEjecutar;
  QList<TLlamada> llamadas;
  int codigo = 0;

 private:
  int Registrar(const QString& Programa, const QStringList& Argumentos, const QByteArray& Entrada) {
    TLlamada l{Programa, Argumentos, {}, Entrada};
    if (!Argumentos.isEmpty()) {
      QFile f(Argumentos.last());
      if (f.open(QIODevice::ReadOnly)) l.BytesUltimo = f.readAll();
    }
    llamadas << l;
    if (AlEjecutar) AlEjecutar(l);
    return codigo;
  }
};
