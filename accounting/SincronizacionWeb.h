#pragma once
// The refill of the web outbox (common file 45034) with a whole copy of
// the open company's master files and of its journal entries of one
// period and date range, for the portal's uploader: the company's rows
// deleted, then for each master file a "T" row and a "G" row per record,
// then a "T" row of the entries with its three conditions and a "G" row
// per entry header. Every row goes through TAplicacion::SubirOperacionaWeb
// and its rules. The deletion and the whole refill are one transaction on
// the common database: a cancel leaves the outbox as it was.

#include <QString>
#include <QStringList>
#include <functional>

struct TSincronizacionWeb {
  QString Periodo;
  int FechaInicial = 0;
  int FechaFinal = 0;
};

// The master files queued, in order, with their progress texts.
struct TFicheroSincronizado {
  int Fichero;
  const char* Texto;
};
extern const TFicheroSincronizado kFicherosSincronizados[8];

// The conditions of the entries' "T" row, data for the uploader: the
// period between quotes (a quote inside it doubled) and the dates as
// yyyymmdd integers.
QStringList CondicionesAsientosWeb(const TSincronizacionWeb& Seleccion);

// The refill. Avance gets each progress text (the master file's name, or
// "Asientos: " + the entry's date) and answers true when the user cancels;
// it is asked after each master file's "T" row and before each entry.
// True when the refill was committed; false when cancelled (nothing
// changed). Engine errors reach the caller as ErrorBaseDatos, nothing
// changed.
bool RellenarColaSubidaWeb(const TSincronizacionWeb& Seleccion, const std::function<bool(const QString&)>& Avance);
