#include "filing/P170.h"

namespace {

const TDescripcionDocumentoCuentas& Descripcion170() {
  static const TDescripcionDocumentoCuentas d = [] {
    TDescripcionDocumentoCuentas r;
    r.Pantalla = 170;
    r.Memoria = true;
    r.Titulo = QStringLiteral("Generación de la memoria");
    r.Generacion = QStringLiteral("Generación de la Memoria");
    r.Impresion = QStringLiteral("Impresión de la Memoria");
    r.Borrado = QStringLiteral("Borrar Memoria grabada");
    r.TituloFormato = QStringLiteral("Formato de Memoria");
    r.Abriendo = QStringLiteral("El programa accederá al documento de memoria ya generado");
    r.Pregunta = QStringLiteral("No esta generado el documento de memoria del ejercicio");
    r.Construyendo = QStringLiteral("Construyendo fichero de memoria");
    r.Confirmacion = QStringLiteral("Confirme que desea borrar el documento de memoria existente");
    return r;
  }();
  return d;
}

}  // namespace

TF170::TF170(QWidget* Propietario) : TFormularioDocumentoCuentas(Descripcion170(), Propietario) {}
