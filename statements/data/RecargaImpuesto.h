#pragma once
// The corporate-tax return that opened a statement screen, reloaded after
// the statement is saved or deleted. The return screens register under
// their year; a year with no registered return reloads nothing.

#include <QString>

class IRecargaImpuestoSociedades {
 public:
  virtual ~IRecargaImpuestoSociedades() = default;
  // Reads the return again; true recomputes it at once from the saved
  // statements.
  virtual void LeerImpuesto(bool Recalcular) = 0;
  // Marks the return changed, so that it asks to be saved.
  virtual void setModeloModificado(bool Modificado) = 0;
};

// The return of a year (2010 to 2013), or none. The registry does not own
// the object; a return screen removes itself (nullptr) when it closes.
void RegistrarRecargaImpuesto(int Ano, IRecargaImpuestoSociedades* Recarga);
IRecargaImpuestoSociedades* RecargaImpuesto(int Ano);

// A statement of the return of year Ano saved or deleted on the screen the
// return opened: with Recargar, that return (when registered) reads its
// model again and counts as changed; then the hand-over ends, Ano and the
// program's hand-over year set to 0.
void DevolverImpuesto(int& Ano, bool Recargar);

// A statement screen activated: with Tomar and a hand-over year set in the
// program, that year and its period taken into Ano and Periodo; then true,
// once (Pasado set), when the screen holds a hand-over it has not moved to
// yet.
bool PasarImpuesto(bool Tomar, int& Ano, QString& Periodo, bool& Pasado);
