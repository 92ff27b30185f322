/*
 * Keeps one list of hidden page forms, built from a fixed table and searched by object name.
 * CrearPaginasImpresas must run before PaginaImpresa can find a form, and LiberarPaginasImpresas
 * deletes them, as they are created without a parent.
 */
#include "shell/PaginasImpresas.h"

#include <QList>
#include <array>

namespace {

struct TPagina {
  const char* Nombre;
  const char* Titulo;
};

constexpr std::array<TPagina, 8> paginas{{
    {"FPyG", "Modelo Oficial Pérdidas y Ganancias"},
    {"FBal1", "Modelo Oficial Balance de Situación (Página 1)"},
    {"FBal2", "Modelo Oficial Balance de Situación (Página 2)"},
    {"F60D", "Pagaré. Modelo 1"},
    {"F60A", "Pagaré. Modelo 1"},
    {"F60C", "Pagaré. Modelo 2"},
    {"F60B", "Recibo. Modelo 1"},
    {"F60E", "Pagaré. Modelo 7"},
}};

// A QPointer turns null if its form is deleted elsewhere, so the search skips it and freeing it
// does nothing.
QList<QPointer<TFPaginaImpresa>>& Creadas() {
  static QList<QPointer<TFPaginaImpresa>> creadas;
  return creadas;
}

}  // namespace

TFPaginaImpresa::TFPaginaImpresa(const QString& Nombre, const QString& Titulo, QWidget* Parent)
    : QWidget(Parent) {
  setObjectName(Nombre);
  setWindowTitle(Titulo);
  hide();
}

TFPaginaImpresa* PaginaImpresa(const QString& Nombre) {
  for (const QPointer<TFPaginaImpresa>& p : Creadas())
    if (p && p->objectName() == Nombre) return p.data();
  return nullptr;
}

void CrearPaginasImpresas() {
  // A second call replaces the forms instead of adding duplicates.
  LiberarPaginasImpresas();
  for (const TPagina& p : paginas)
    Creadas().append(new TFPaginaImpresa(QString::fromUtf8(p.Nombre), QString::fromUtf8(p.Titulo)));
}

void LiberarPaginasImpresas() {
  for (QPointer<TFPaginaImpresa>& p : Creadas()) delete p.data();
  Creadas().clear();
}
