#pragma once
// The link dialogs of the parameters screen (payroll and invoicing) live
// with the link screens, on the parameters screen's own level: the link
// screens' registration installs them here, and the parameters screen
// reaches them through this hook, handing its link fields in and taking
// them back as values. With no dialog installed the screen says the link
// is not available.

#include <QString>
#include <functional>

class QObject;

// The six link fields of the parameters screen for one program.
struct TValoresEnlace {
  int Tipo = 0;          // link kind (4 hosted)
  QString Unidad;        // drive: another installation's base folder
  QString BD;            // database code
  QString Usuario;       // cloud user
  QString Password;      // cloud password, in plain form
  QString Enlace;        // "*" when the link is on
};

// Shows the dialog of program Programa ("DUVUVU" payroll, "VZKREC"
// invoicing) modally over Propietario, loaded from Valores, and leaves in
// Valores what the dialog hands back. True when the parameters screen's
// record counts as changed.
using TDialogoEnlaceParametros =
    std::function<bool(QObject* Propietario, const QString& Programa, TValoresEnlace& Valores)>;

void RegistrarDialogoEnlaceParametros(TDialogoEnlaceParametros Dialogo);
// The installed dialog; empty when none is.
const TDialogoEnlaceParametros& DialogoEnlaceParametros();
