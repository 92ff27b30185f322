#include "filing/P163.h"

namespace {

const TDescripcionDocumentoCuentas& Descripcion163() {
  static const TDescripcionDocumentoCuentas d = [] {
    TDescripcionDocumentoCuentas r;
    r.Pantalla = 163;
    r.Memoria = false;
    r.Titulo = QStringLiteral("Generación de la certificación del acta");
    r.Generacion = QStringLiteral("Generación de certificación");
    r.Impresion = QStringLiteral("Impresión de certificación");
    r.Borrado = QStringLiteral("Borrar certificación grabada");
    r.TituloFormato = QStringLiteral("Tipo de Certificación");
    r.Abriendo = QStringLiteral("El programa accederá al documento de certificación ya generado");
    r.Pregunta = QStringLiteral("No esta generado el Documento de Certificación del ejercicio");
    r.Construyendo = QStringLiteral("Construyendo fichero de certificación");
    r.Confirmacion = QStringLiteral("Confirme que desea borrar el documento de certificación existente");
    return r;
  }();
  return d;
}

}  // namespace

TF163::TF163(QWidget* Propietario) : TFormularioDocumentoCuentas(Descripcion163(), Propietario) {}
