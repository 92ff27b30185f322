#pragma once
// The snapshot of the ticks of the journal lines (PUN of file 7): file 75
// holds one row per line of one or two periods with its mark, and record
// 10 of the company parameters (file 12) says when it was taken and of
// which periods. Taking a snapshot replaces the previous one; putting it
// back writes each stored mark into its line when the line still exists.
// Each runs in one transaction under its progress window, so that a
// failure half-way leaves the old snapshot, or the ticks, as they were.

#include <QString>

struct TPunteoAislado {
  bool Existe = false;  // record 10 is there
  int Fecha = 0;        // yyyymmdd
  int Hora = 0;         // minutes since midnight
  QString Periodo1;
  QString Periodo2;
};

// Record 10 of file 12 (Existe false when it is missing). Engine errors as
// ErrorBaseDatos.
TPunteoAislado LeerPunteoAislado();

// File 75 emptied and filled with the key and the mark of every line of
// Periodo1 (and Periodo2 when given), in period, series, number and line
// order; record 10 (created when missing) gets Fecha, Hora and both codes.
// False with the engine's text when nothing was changed.
bool AislarPunteo(const QString& Periodo1, const QString& Periodo2, int Fecha, int Hora, QString& TextoError);

// Every row of file 75 whose line still exists gives that line its stored
// mark; rows of lines deleted since are skipped. The snapshot stays.
// False with the engine's text when no mark was changed.
bool RecuperarPunteo(QString& TextoError);
