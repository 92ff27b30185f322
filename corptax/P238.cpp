/*
 * Sets up the shared company annex with this screen's name, title and file 128.
 */
#include "corptax/P238.h"

TF238::TF238(QWidget* Propietario)
    : TFAnexoSociedades(Propietario, QStringLiteral("F238"), QStringLiteral("No residentes con más de un establecimiento permanente"), 128) {}
