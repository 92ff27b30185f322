#pragma once
// The deletion of the entries of one period that fall in a range of dates
// or document numbers (screen 66), optionally of one series and of the
// normal or the 'D' documents only. Each entry goes with everything that
// hangs on it through BorrarAsiento, in its own transaction; an entry in a
// month locked with "*" is left and counted.

#include <QString>
#include <functional>

#include "data/Condiciones.h"

extern const char* const kFaltanDatosBorrado;
extern const char* const kPeriodoCerradoBorrado1;
extern const char* const kPeriodoCerradoBorrado2;
extern const char* const kDocumentosNoBorrados1;
extern const char* const kDocumentosNoBorrados2;

struct TPeticionBorrado {
  QString Periodo;
  QString Serie;           // empty: every series
  int Doble = 1;           // 1 every document, 2 the normal ones, 3 the 'D' ones
  bool PorDocumento = false;  // the range is of document numbers, else of dates
  int Inicial = 0;
  int Final = 0;
};

struct TResultadoBorrado {
  // The two lines of a message that stopped the run before it began; empty
  // when it ran.
  QString Error1;
  QString Error2;
  int Borrados = 0;
  int Dejados = 0;  // entries in locked months
  bool Cancelado = false;
};

// The checks before the run: the data given and the period not closed
// (read fresh). True when the run may start; else the message's lines.
bool ComprobarBorradoAsientos(const TPeticionBorrado& Peticion, QString& Error1, QString& Error2);

// The entries' headers (file 6) of the request: period, series, kind of
// document and range, every value bound.
TCadenaFiltro FiltroBorradoAsientos(const TPeticionBorrado& Peticion);
// Deletes the entries; Progreso hears "Documento: " with the series and
// number of each and returns true to cancel (the entry shown is kept). The
// month locks are read from the period when the run starts. An entry dated
// 0 has no month to be locked and is deleted.
TResultadoBorrado BorrarAsientos(const TPeticionBorrado& Peticion,
                                 const std::function<bool(const QString&)>& Progreso = {});
