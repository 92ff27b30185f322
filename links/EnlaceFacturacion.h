#pragma once
// The invoicing program's database of the link parameters (VZKREC), as the
// links' screens attach it and show it.

#include <QList>
#include <memory>

class QLabel;
class TEmpresaAdjunta;

// The link's database and unit in BD and Unidad; for a hosted link its
// database and user (the password is never shown).
void MostrarEnlaceFacturacion(QLabel* BD, QLabel* Unidad);
// The invoicing database attached with Ficheros (the attach closes first
// whatever an earlier one left open) and shown in BD and Unidad; null, with
// "Los parámetros de enlace con Facturación son incorrectos" told, when it
// cannot be opened. Attached with no files it is only located.
std::unique_ptr<TEmpresaAdjunta> AdjuntarFacturacion(const QList<int>& Ficheros, QLabel* BD, QLabel* Unidad);
