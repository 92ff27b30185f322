#pragma once
// What the listing benchmarks share: the start (offscreen, the test
// environment, the engine and the size from the arguments, the working
// year made on a fresh company), the floor of one SQL pass reading the
// rows a listing reads, and the printed line of a measure beside its
// floor.

#include <QElapsedTimer>
#include <QString>

#include <memory>

#include "support/EmpresaPantalla.h"
#include "support/TrabajoCatalogo.h"

// The engine ("local" or "firebird", argument 1) and the blocks of the
// working year (argument 2, 1000 by default).
struct TArgumentosBanco {
  QString Motor = QStringLiteral("local");
  int Bloques = 1000;
  TMotorBD MotorBD() const;
};

// Before the application object: the offscreen platform unless one is set.
void PrepararPlataformaBanco();
// After it: the test environment and the arguments read.
TArgumentosBanco IniciarBanco(int argc, char** argv);
// The working year written into the company, its size printed; the lines.
int CrearAnoBanco(TEmpresaPantalla& Empresa, const TArgumentosBanco& Argumentos);

// The workstation's working database with the working tables Trabajo as
// the shipped catalogue declares them, and those tables opened; it lasts
// as long as the object returned.
std::unique_ptr<registros_prueba::TTemporalesPrueba> BaseTrabajoBanco(TEmpresaPantalla& Empresa,
                                                                      const QList<int>& Trabajo);

double Segundos(const QElapsedTimer& Reloj);
// One forward pass reading every column of every row of Sql, the fastest
// plain way on the engine (the local engine's own interface; on Firebird a
// forward-only query), no value turned into text; its time.
double Suelo(TEmpresaPantalla& Empresa, const QString& Sql, int& Filas);
// The floor of a listing to a PDF: the same pass (as Suelo), then the
// texts of the listing's pages (one list a page) drawn by QPdfWriter at the
// listings' resolution, in memory, at fixed places, with no layout; its
// time.
double SueloPdf(TEmpresaPantalla& Empresa, const QString& Sql, const QList<QStringList>& Paginas, int& Filas);
// "what  time  floor  ratio  (rows)", with Extra after the rows.
void LineaBanco(const char* Que, double Programa, double Floor, int Filas, const QString& Extra = QString());
