#include "app/EmpresaGeneral.h"

#include <QStringList>
#include <QVariant>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"

namespace {

constexpr int kFichero = 45009;

// Each column with the field that holds it, in the order the record is
// written; the key goes first and is not written.
struct TColumna {
  const char* Nombre;
  QString TEmpresaGeneral::*Texto;
  int TEmpresaGeneral::*Entero;
};

const TColumna kColumnas[] = {
    {"NOM", &TEmpresaGeneral::Nombre, nullptr},
    {"NOMCOM", &TEmpresaGeneral::NombreComercial, nullptr},
    {"TIPVIA", &TEmpresaGeneral::TipoVia, nullptr},
    {"DOMVIA", &TEmpresaGeneral::DomicilioVia, nullptr},
    {"NUMVIA", &TEmpresaGeneral::NumeroVia, nullptr},
    {"ESCVIA", &TEmpresaGeneral::EscaleraVia, nullptr},
    {"PISVIA", &TEmpresaGeneral::PisoVia, nullptr},
    {"PUEVIA", &TEmpresaGeneral::PuertaVia, nullptr},
    {"DIR", &TEmpresaGeneral::Direccion, nullptr},
    {"POS", nullptr, &TEmpresaGeneral::CodigoPostal},
    {"POB", &TEmpresaGeneral::Poblacion, nullptr},
    {"PRO", &TEmpresaGeneral::Provincia, nullptr},
    {"TEL", &TEmpresaGeneral::Telefono, nullptr},
    {"FAX", &TEmpresaGeneral::Fax, nullptr},
    {"MAIL", &TEmpresaGeneral::EMail, nullptr},
    {"CODADM", nullptr, &TEmpresaGeneral::CodAdministracion},
    {"CCC", &TEmpresaGeneral::CCC, nullptr},
    {"CONNOM", &TEmpresaGeneral::NombreContacto, nullptr},
    {"CONTEL", &TEmpresaGeneral::TelefonoContacto, nullptr},
    {"CONMAI", &TEmpresaGeneral::MailContacto, nullptr},
    {"REPNOM", &TEmpresaGeneral::NombreRepresentante, nullptr},
    {"REPNIF", &TEmpresaGeneral::NIFRepresentante, nullptr},
    {"WEB", &TEmpresaGeneral::PaginaWeb, nullptr},
    {"TIPACT", nullptr, &TEmpresaGeneral::TipoActividad},
    {"EPIACT", &TEmpresaGeneral::EpigrafeActividad, nullptr},
    {"NOMACT", &TEmpresaGeneral::NombreActividad, nullptr},
    {"LET", &TEmpresaGeneral::LetrasEtiqueta, nullptr},
    {"CNAE", &TEmpresaGeneral::CNAE, nullptr},
    {"CNAE93", &TEmpresaGeneral::CNAE93, nullptr},
    {"FECCON", nullptr, &TEmpresaGeneral::FechaConstitucion},
    {"TIPEMP", nullptr, &TEmpresaGeneral::TipoEmpresa},
    {"BDNOM", &TEmpresaGeneral::BDNOM, nullptr},
    {"BDCON", &TEmpresaGeneral::BDCON, nullptr},
    {"BDEST", &TEmpresaGeneral::BDEST, nullptr},
    {"BDIMP", &TEmpresaGeneral::BDIMP, nullptr},
    {"BDREC", &TEmpresaGeneral::BDREC, nullptr},
    {"CODNOM", nullptr, &TEmpresaGeneral::EmpresaNOM},
    {"CODEST", nullptr, &TEmpresaGeneral::EmpresaEST},
    {"CODIMP", nullptr, &TEmpresaGeneral::EmpresaIMP},
    {"CODREC", nullptr, &TEmpresaGeneral::EmpresaREC},
};

bool hayComun() {
  const TAplicacion* a = ObtenerAplicacion();
  return a && a->HayVZKComun;
}

// The columns of the record the file is on, read into the record.
void leerColumnas(TEmpresaGeneral& e) {
  for (const TColumna& c : kColumnas) {
    QVariant v;
    LeerCampo(kFichero, QString::fromLatin1(c.Nombre), v);
    if (c.Texto)
      e.*(c.Texto) = v.toString();
    else
      e.*(c.Entero) = static_cast<int>(v.toLongLong());
  }
}

// The record's values are joined by the record routines' separator, which
// no value may hold: it would move every later value to the next column.
QString sinSeparador(QString texto) { return texto.remove(QChar(0x00FF)); }

}  // namespace

TEmpresaGeneral& EmpresaGeneral() {
  static TEmpresaGeneral empresa;
  return empresa;
}

void LeerEmpresaGeneral(const QString& NIF) {
  if (!hayComun()) return;
  TEmpresaGeneral e;
  e.NIF = NIF;
  if (LocalizarRegistro(kFichero, NIF)) leerColumnas(e);
  EmpresaGeneral() = e;
}

bool BuscarEmpresaGeneral(const QString& NIF) {
  if (!hayComun()) return false;
  if (!LocalizarRegistro(kFichero, NIF)) return false;
  TEmpresaGeneral e;
  QVariant v;
  LeerCampo(kFichero, QStringLiteral("NIF"), v);
  e.NIF = v.toString();
  leerColumnas(e);
  EmpresaGeneral() = e;
  return true;
}

void GrabarEmpresaGeneral(const TEmpresaGeneral& Empresa) {
  if (!hayComun()) return;
  const QString clave = sinSeparador(Empresa.NIF);
  if (!InsertarRegistro(kFichero, clave)) throw ErrorBaseDatos(TextoRegistroNoGrabado(kFichero, UltimoErrorInsercion()));
  QStringList campos;
  QStringList valores;
  for (const TColumna& c : kColumnas) {
    campos << QString::fromLatin1(c.Nombre);
    valores << (c.Texto ? sinSeparador(Empresa.*(c.Texto)) : QString::number(Empresa.*(c.Entero)));
  }
  ModificarRegistroExistente(kFichero, clave, campos.join(QLatin1Char(',')), valores.join(QChar(0x00FF)));
}
