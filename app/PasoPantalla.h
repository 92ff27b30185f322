#pragma once
// Values a screen hands to the screen it opens (the main window's
// hand-over fields). TGuardaPaso sets them for the time a screen is being
// opened and clears them when it leaves, also on an error.

#include <QString>

struct TPasoPantalla {
  QString CuentaPaso;
  QString EjercicioPaso;
  QString SeriePaso;
  QString SubcuentaPaso;
  int NumeroPaso = 0;
  int FichaPaso = 0;
  int AnoSOCPaso = 0;
  int Modelo390Paso = 0;
  bool VieneDigitalizacion = false;
  QString FicheroTempDigitalizacion;
};

// Opens the journal entry screen on the entry Numero of series Serie in
// period Ejercicio; nothing when any of them is missing.
void AbrirAsientoPaso(const QString& Ejercicio, const QString& Serie, int Numero);

class TGuardaPaso {
 public:
  explicit TGuardaPaso(const TPasoPantalla& Paso);
  ~TGuardaPaso();
  TGuardaPaso(const TGuardaPaso&) = delete;
  TGuardaPaso& operator=(const TGuardaPaso&) = delete;
};
