#include "accounting/EmpresaOrigen.h"

#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"

TCadenaFiltro FiltroEmpresasOrigen(const QString& EmpresaActual) {
  // The registry holds every program's companies: this program's only.
  return TCadenaFiltro{Igual(QStringLiteral("PRG"), 8), Distinto(QStringLiteral("DAT"), EmpresaActual)};
}

QString TextoOrigenNoEncontrado(const QString& Codigo) {
  return QStringLiteral("No se ha encontrado la base de datos de la empresa ") + Codigo;
}

QString CompletarSubcuenta(const QString& Texto, int Digitos) {
  const QString t = Texto.trimmed();
  if (t.isEmpty() || Digitos <= 0 || t.size() == Digitos) return Texto;
  try {
    const QString r = ExpandirCuenta(t, Digitos);
    return r.isEmpty() ? Texto : r;
  } catch (const ErrorConversion&) {
    return Texto;
  }
}

bool DatosCompletosProceso(std::initializer_list<bool> Presentes, const QString& Texto) {
  for (bool p : Presentes)
    if (!p) {
      MensajeAviso(Texto);
      return false;
    }
  return true;
}

bool ConfirmarBorradoProceso(const QString& Mensaje1, const QString& Mensaje2) {
  return Confirmar(Mensaje1, Mensaje2, false);
}

TEmpresaOrigen::TEmpresaOrigen(TAplicacion& Aplicacion, const QList<int>& Ficheros)
    : a(Aplicacion), ficheros(Ficheros) {
  if (!ficheros.contains(12)) ficheros.append(12);
}

TEmpresaOrigen::~TEmpresaOrigen() = default;

bool TEmpresaOrigen::Elegir(const QString& Codigo) {
  Soltar();
  codigo = Codigo.trimmed();
  adjunta = std::make_unique<TEmpresaAdjunta>(a, codigo, ficheros);
  LeerDigitos();
  return Abierta();
}

bool TEmpresaOrigen::Elegir(const QString& Codigo, const TCredencialesSaaS& Credenciales) {
  Soltar();
  codigo = Codigo.trimmed();
  adjunta = std::make_unique<TEmpresaAdjunta>(a, codigo, Credenciales, ficheros);
  LeerDigitos();
  return Abierta();
}

void TEmpresaOrigen::Soltar() {
  // The helper closes every file of the range it opened and detaches.
  adjunta.reset();
}

bool TEmpresaOrigen::Abierta() const { return adjunta && adjunta->Abierta(); }

bool TEmpresaOrigen::ComprobarAbierta() const {
  if (Abierta()) return true;
  MensajeAviso(TextoOrigenNoEncontrado(codigo));
  return false;
}

void TEmpresaOrigen::LeerDigitos() {
  digitos = ParametrosActual().DigitosPlan;
  if (!Abierta() || !LocalizarRegistro(adjunta->Fichero(12), 1)) return;
  QVariant dig;
  LeerCampo(adjunta->Fichero(12), QStringLiteral("DIG"), dig);
  if (dig.toInt() > 0) digitos = dig.toInt();
}
