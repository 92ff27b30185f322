#include "data/Referencias.h"

#include <QStringList>
#include <QVariant>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"

namespace {

const QChar Sep(0x00FF);

bool HayComun() {
  const TAplicacion* a = ObtenerAplicacion();
  return a && a->HayVZKComun;
}

qlonglong Entero(int Fichero, const char* Campo) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(Campo), v);
  return v.toLongLong();
}

void Nombre(int Fichero, const QVariant& Clave1, const QVariant* Clave2, QString& Nombre) {
  Nombre.clear();
  const bool hallado = Clave2 ? LocalizarRegistro2Claves(Fichero, Clave1, *Clave2) : LocalizarRegistro(Fichero, Clave1);
  if (hallado) Nombre = LeerTextoCampo(Fichero, "NOM");
}

// A value list joins its values with the separator: a value holding it
// would shift every value after it.
bool ValoresSeguros(const QStringList& Valores) {
  for (const QString& v : Valores)
    if (v.contains(Sep)) return false;
  return true;
}

}  // namespace

void LeerCodigoPostal(int Postal, int& Municipio, QString& Poblacion) {
  Municipio = 0;
  Poblacion.clear();
  if (!HayComun()) return;
  if (!LocalizarRegistro(45005, Postal)) return;
  Poblacion = LeerTextoCampo(45005, "NOM");
  Municipio = static_cast<int>(Entero(45005, "MUN"));
}

void GrabarCodigoPostal(int Postal, int Municipio, const QString& Poblacion) {
  if (!HayComun() || Postal == 0 || Poblacion.isEmpty() || !ValoresSeguros({Poblacion})) return;
  const QString clave = QString::number(Postal);
  QString valores;
  if (LocalizarRegistro(45005, Postal)) {
    const qlonglong municipio = Municipio != 0 ? Municipio : Entero(45005, "MUN");
    valores = Poblacion + Sep + QString::number(municipio);
  } else {
    InsertarRegistro(45005, clave);
    valores = Poblacion + Sep + QString::number(Municipio);
  }
  ModificarRegistro(45005, clave, QStringLiteral("NOM,MUN"), valores);
}

void NombreProvincia(int Postal, QString& Nombre_) {
  const QVariant provincia = Postal / 1000;
  Nombre(919, 1, &provincia, Nombre_);
}

TDatosPostal DatosCodigoPostal(int Postal) {
  TDatosPostal d;
  LeerCodigoPostal(Postal, d.Municipio, d.Poblacion);
  NombreProvincia(Postal, d.Provincia);
  return d;
}

void NombreDelegacion(int Codigo, QString& Nombre_) {
  const QVariant provincia = Codigo / 1000;
  Nombre(919, 4, &provincia, Nombre_);
}

void NombreAdministracion(int Codigo, QString& Nombre_) { Nombre(914, Codigo, nullptr, Nombre_); }

void NombreBanco(int Codigo, QString& Nombre_) { Nombre(913, Codigo, nullptr, Nombre_); }

void GrabarDatosNIF(const QString& NIF, const QString& NombreFiscal, const QString& NombreComercial,
                    const QString& Direccion, int Postal, const QString& Poblacion, const QString& Provincia,
                    const QString& Telefono, const QString& Pais) {
  if (!HayComun() || NIF.isEmpty() || NombreFiscal.isEmpty()) return;
  QStringList v = {NombreFiscal, NombreComercial, Direccion, QString::number(Postal), Poblacion, Provincia,
                   Telefono, Pais};
  if (!ValoresSeguros(v) || NIF.contains(Sep)) {
    // The separator of value lists cannot be stored inside a value: told,
    // so that the caller does not take the data as saved.
    MensajeAviso(QStringLiteral("El carácter ÿ no se admite en los datos del N.I.F. %1").arg(NIF),
                 QStringLiteral("No se graban sus datos"));
    return;
  }
  if (LocalizarRegistro(45001, NIF)) {
    static const char* const columnas[] = {"NOMFIS", "NOMCOM", "DIR", "POS", "POB", "PRO", "TEL", "PAI"};
    for (int i = 1; i < 8; ++i) {
      const bool vacio = i == 3 ? Postal == 0 : v[i].isEmpty();
      if (vacio) v[i] = i == 3 ? QString::number(Entero(45001, columnas[i])) : LeerTextoCampo(45001, columnas[i]);
    }
  } else {
    InsertarRegistro(45001, NIF);
  }
  ModificarRegistro(45001, NIF, QStringLiteral("NOMFIS,NOMCOM,DIR,POS,POB,PRO,TEL,PAI"), v.join(Sep));
}
