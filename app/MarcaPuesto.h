#pragma once
// The workstation lock marker: while a company is open, each running
// program keeps a file in the company's data folder saying which
// workstation and process hold it, so that a restore can refuse to
// overwrite a company that someone is using.
//
// The file is BD + "_" + workstation + "_" + process + ".LCK". A marker is
// live while its process runs: a marker of this workstation whose process
// is gone, or that was written before the machine last started, was left
// by a crash and counts as stale; a marker of another workstation cannot be
// checked from here and counts as live.

#include <QObject>
#include <QString>
#include <QStringList>

class TMarcaPuesto : public QObject {
  Q_OBJECT
 public:
  // Writes the marker of this process for company BD in Carpeta, first
  // removing the stale markers of this workstation for the same company.
  // Fichero() is empty when the marker could not be written.
  TMarcaPuesto(const QString& Carpeta, const QString& BD, const QString& Programa, int Usuario,
               QObject* Propietario = nullptr);
  // Removes the marker.
  ~TMarcaPuesto() override;
  QString Fichero() const { return fichero; }
  // The marker's file, written or not (empty when nothing was tried: no
  // company or no folder).
  QString Intentado() const { return intentado; }

 private:
  QString fichero;
  QString intentado;
};

// The workstation's name as it appears in marker file names.
QString NombrePuestoMarca();
// True when the marker file belongs to a program still running (see above).
bool MarcaPuestoViva(const QString& Fichero);
// The live markers of company BD in Carpeta (full paths, sorted by name).
QStringList MarcasPuestoVivas(const QString& Carpeta, const QString& BD);
