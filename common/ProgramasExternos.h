#pragma once
// Running another program of the machine (the spooler's client, a viewer, a
// converter): always with an argument vector, never through a shell, waited
// for with a time limit. The program installs nothing here; tests install an
// executor that records the calls and answers what they set.

#include <QByteArray>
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
  // The same with Entrada written to the program's standard input, which
  // is then closed: the way to hand a program a secret, which a command
  // line would show to every user of the machine. An executor that does
  // not say otherwise runs the program without it.
  virtual int EjecutarConEntrada(const QString& Programa, const QStringList& Argumentos,
                                 const QByteArray& Entrada, int LimiteMs) {
    (void)Entrada;
    return Ejecutar(Programa, Argumentos, LimiteMs);
  }
  // The same with Carpeta as the program's working folder. An executor that
  // does not say otherwise runs it where it runs every program.
  virtual int EjecutarEnCarpeta(const QString& Programa, const QStringList& Argumentos, const QString& Carpeta,
                                int LimiteMs) {
    (void)Carpeta;
    return Ejecutar(Programa, Argumentos, LimiteMs);
  }
};

// Installs an executor (not owned); nullptr goes back to the real one.
void EstablecerEjecutorProgramas(TEjecutorProgramas* Ejecutor);

int EjecutarProgramaExterno(const QString& Programa, const QStringList& Argumentos,
                            int LimiteMs = 60000);
int EjecutarProgramaExternoConEntrada(const QString& Programa, const QStringList& Argumentos,
                                      const QByteArray& Entrada, int LimiteMs = 60000);

int EjecutarProgramaExternoEnCarpeta(const QString& Programa, const QStringList& Argumentos,
                                     const QString& Carpeta, int LimiteMs = 60000);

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
