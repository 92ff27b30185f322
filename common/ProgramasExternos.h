#pragma once
// Running another program of the machine (the spooler's client, a viewer, a
// converter): always with an argument vector, never through a shell, waited
// for with a time limit. The program installs nothing here; tests install an
// executor that records the calls and answers what they set.

#include <QString>
#include <QStringList>

class TEjecutorProgramas {
 public:
  virtual ~TEjecutorProgramas() = default;
  // The exit code of the program, or -1 when it could not be started, did
  // not end within the limit (it is then ended) or crashed.
  virtual int Ejecutar(const QString& Programa, const QStringList& Argumentos, int LimiteMs) = 0;
  // Starts the program without waiting for it; true when it started. An
  // executor that does not start programs of its own takes it as a run
  // with no wait.
  virtual bool Iniciar(const QString& Programa, const QStringList& Argumentos) {
    return Ejecutar(Programa, Argumentos, 0) != -1;
  }
};

// Installs an executor (not owned); nullptr goes back to the real one.
void EstablecerEjecutorProgramas(TEjecutorProgramas* Ejecutor);

int EjecutarProgramaExterno(const QString& Programa, const QStringList& Argumentos,
                            int LimiteMs = 60000);

// Starts a program that goes on by itself (the updater): true when it
// started.
bool IniciarProgramaExterno(const QString& Programa, const QStringList& Argumentos);

// A command setting ("lp -d {impresora} -o raw {fichero}") as an argument
// vector: the words split as a command line is (quotes group, no shell),
// then every word equal to a placeholder's name in braces replaced whole by
// its value, so a value never becomes more than one argument. Empty when
// the setting is empty.
QStringList ArgumentosDeOrden(const QString& Orden, const QStringList& Marcadores,
                              const QStringList& Valores);
