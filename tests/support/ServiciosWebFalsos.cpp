/*
 * Gives tests a scripted dictionary service in place of the real client. Each query logs its name
 * and arguments, throws if Error holds text, and otherwise returns the list the test filled in,
 * whatever the arguments. The installer registers a factory that hands out one shared fake, so
 * calls through any client land in the same log.
 */
#include "support/ServiciosWebFalsos.h"

#include "common/Errores.h"

namespace {
void Fallar(const QString& e) {
  if (!e.isEmpty()) throw ErrorPrograma(e);
}
}  // namespace

QList<Diccionario::Fichero> TServicioFicherosFalso::GetFicheros(int programa) {
  Llamadas << QStringLiteral("GetFicheros(%1)").arg(programa);
  // Comes after the log entry, so a call that throws still appears in Llamadas.
  Fallar(Error);
  return Ficheros;
}

QList<Diccionario::Campo> TServicioFicherosFalso::GetCamposByPrograma(int programa) {
  Llamadas << QStringLiteral("GetCamposByPrograma(%1)").arg(programa);
  Fallar(Error);
  return Campos;
}

QList<OpcionWeb> TServicioFicherosFalso::GetOpcionesWeb(int programa, int version) {
  Llamadas << QStringLiteral("GetOpcionesWeb(%1,%2)").arg(programa).arg(version);
  Fallar(Error);
  return Opciones;
}

QList<MenuWeb> TServicioFicherosFalso::GetMenusWeb(int programa, int version) {
  Llamadas << QStringLiteral("GetMenusWeb(%1,%2)").arg(programa).arg(version);
  Fallar(Error);
  return Menus;
}

TInstalarServicioFicheros::TInstalarServicioFicheros() {
  auto s = Servicio;
  EstablecerServicioFicheros([this, s](bool, const QString& direccion) {
    Direcciones << direccion;
    return std::static_pointer_cast<IServicioFicheros>(s);
  });
}

TInstalarServicioFicheros::~TInstalarServicioFicheros() { EstablecerServicioFicheros({}); }
