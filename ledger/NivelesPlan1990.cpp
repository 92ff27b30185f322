#include "ledger/NivelesPlan1990.h"

#include <QStringList>
#include <QVariant>

#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "recordbar/Barra.h"

int FicheroNivel1990(int Nivel) { return Nivel; }

namespace {
bool LeerNombre(bool Hallado, int Fichero, QString& Nombre) {
  if (!Hallado) return false;
  QVariant v;
  LeerCampo(Fichero, QStringLiteral("NOM"), v);
  Nombre = v.toString().trimmed();
  return true;
}
}  // namespace

bool NombreNivel1990(int Nivel, int Codigo, QString& Nombre) {
  const int fichero = FicheroNivel1990(Nivel);
  return LeerNombre(LocalizarRegistro(fichero, Codigo), fichero, Nombre);
}

bool NombreOficial1990(int Nivel, int Codigo, QString& Nombre) {
  return LeerNombre(LocalizarRegistro2Claves(907, Nivel, Codigo), 907, Nombre);
}

void InsertarDescripcionDefecto(int Nivel, TEntrada* Codigo, TEntrada* Nombre, TBarra* Barra) {
  const int codigo = Codigo->Ve();
  if (codigo == 0) return;
  QString nombre;
  if (!NombreOficial1990(Nivel, codigo, nombre)) return;
  Nombre->setText(nombre);
  Barra->setHayModificacion(true);
}

QString MensajeNivelNoCreado(int Nivel) {
  switch (Nivel) {
    case 1: return QStringLiteral("El Grupo contable no ha sido creado");
    case 2: return QStringLiteral("El Subgrupo contable no ha sido creado");
    default: return QStringLiteral("La Cuenta contable no ha sido creada");
  }
}

bool ComprobarNivel1990(int Nivel, int Codigo, TEntrada* Display, TBarra* Barra) {
  QString nombre;
  if (NombreNivel1990(Nivel, Codigo, nombre)) {
    Display->setText(nombre);
    return true;
  }
  MensajeAviso(MensajeNivelNoCreado(Nivel));
  Barra->Inicializar(false, false);
  return false;
}
