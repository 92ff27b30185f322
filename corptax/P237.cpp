/*
 * Sets up the shared company annex with this screen's name, title and file 127.
 */
#include "corptax/P237.h"

TF237::TF237(QWidget* Propietario)
    : TFAnexoSociedades(Propietario, QStringLiteral("F237"), QStringLiteral("Grupo de sociedades. Art. 42 Código de Comercio"), 127) {}
