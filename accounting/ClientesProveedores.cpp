#include "accounting/ClientesProveedores.h"

#include <QVariant>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "accounting/NivelesPlan1990.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QChar kSeparador(0x00FF);

// A record of a level file inserted and completed; a refusal raises.
void EscribirNivel(int Fichero, qint64 Codigo, const QString& Campos, const QString& Valores) {
  const QString clave = QString::number(Codigo);
  if (!InsertarRegistro(Fichero, clave)) throw ErrorBaseDatos(TextoRegistroNoGrabado(Fichero, UltimoErrorInsercion()));
  if (!ModificarRegistro(Fichero, clave, Campos, Valores)) throw ErrorBaseDatos(TextoRegistroNoGrabado(Fichero));
}

// The name of a level of the 1990 chart in its file, else in the official
// list; false when neither has it.
bool NombreNivel(int Nivel, qint64 Codigo, QString& Nombre) {
  return NombreNivel1990(Nivel, static_cast<int>(Codigo), Nombre) ||
         NombreOficial1990(Nivel, static_cast<int>(Codigo), Nombre);
}

}  // namespace

TCadenaFiltro FiltroNIFSubcuenta(const QString& NIF, const QString& Propia) {
  TCadenaFiltro filtro{Igual(QStringLiteral("NIF"), NIF.trimmed())};
  if (!Propia.trimmed().isEmpty()) filtro << Distinto(QStringLiteral("COD"), Propia.trimmed());
  return filtro;
}

QString SubcuentaConNIF(int Fichero, const QString& NIF, const QString& Propia) {
  if (NIF.trimmed().isEmpty()) return QString();
  const TConsultaAbierta q(
      AbrirConsulta(Fichero, QStringLiteral("COD"), QStringLiteral("COD"), 0, FiltroNIFSubcuenta(NIF, Propia)));
  if (!q || q->Eof()) return QString();
  return q->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
}

bool LeerDatosNIF(const QString& NIF, TDatosRegistroNIF& Datos) {
  Datos = TDatosRegistroNIF();
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || !a->HayVZKComun || NIF.trimmed().isEmpty()) return false;
  if (!LocalizarRegistro(45001, NIF.trimmed())) return false;
  Datos.NombreFiscal = LeerTextoCampo(45001, "NOMFIS");
  Datos.NombreComercial = LeerTextoCampo(45001, "NOMCOM");
  Datos.Direccion = LeerTextoCampo(45001, "DIR");
  QVariant postal;
  LeerCampo(45001, QStringLiteral("POS"), postal);
  Datos.Postal = postal.toInt();
  Datos.Poblacion = LeerTextoCampo(45001, "POB");
  Datos.Provincia = LeerTextoCampo(45001, "PRO");
  Datos.Telefono = LeerTextoCampo(45001, "TEL");
  Datos.Pais = LeerTextoCampo(45001, "PAI");
  return true;
}

bool RetencionDeInmueble(int TipoRetencion) {
  if (TipoRetencion == 0 || !LocalizarRegistro2Claves(FicheroTiposImpuesto, ListaTiposRetencion, TipoRetencion))
    return false;
  QVariant tipo;
  LeerCampo(FicheroTiposImpuesto, QStringLiteral("TIPRET"), tipo);
  return tipo.toInt() == 2;
}

TNivelesNombres1990 NombresNiveles1990(qint64 Grupo, qint64 Subgrupo, qint64 Cuenta, qint64 Auxiliar) {
  TNivelesNombres1990 n;
  if (!NombreNivel(1, Grupo, n.Grupo)) n.Falta = 1;
  else if (!NombreNivel(2, Subgrupo, n.Subgrupo)) n.Falta = 2;
  else if (!NombreNivel(3, Cuenta, n.Cuenta)) n.Falta = 3;
  else if (Auxiliar != 0 && LocalizarRegistro(FicheroAuxiliares1990, Auxiliar))
    n.Auxiliar = LeerTextoCampo(FicheroAuxiliares1990, "NOM");
  return n;
}

void CrearNiveles1990(qint64 Grupo, qint64 Subgrupo, qint64 Cuenta, qint64 Auxiliar,
                      const TNivelesNombres1990& Nombres) {
  if (!LocalizarRegistro(FicheroGrupos1990, Grupo))
    EscribirNivel(FicheroGrupos1990, Grupo, QStringLiteral("NOM"), Nombres.Grupo);
  if (!LocalizarRegistro(FicheroSubgrupos1990, Subgrupo))
    EscribirNivel(FicheroSubgrupos1990, Subgrupo, QStringLiteral("GRU,NOM"),
                  QString::number(Grupo) + kSeparador + Nombres.Subgrupo);
  if (!LocalizarRegistro(FicheroCuentas1990, Cuenta))
    EscribirNivel(FicheroCuentas1990, Cuenta, QStringLiteral("GRU,SUB,NOM"),
                  QString::number(Grupo) + kSeparador + QString::number(Subgrupo) + kSeparador + Nombres.Cuenta);
  if (Auxiliar != 0 && !LocalizarRegistro(FicheroAuxiliares1990, Auxiliar))
    EscribirNivel(FicheroAuxiliares1990, Auxiliar, QStringLiteral("GRU,SUB,CTA"),
                  QString::number(Grupo) + kSeparador + QString::number(Subgrupo) + kSeparador +
                      QString::number(Cuenta));
}

TCadenaFiltro FiltroApuntesSubcuenta(int Fichero, const QString& Codigo) {
  return TCadenaFiltro{Igual(QStringLiteral("CTA"), Codigo.trimmed()),
                       Fichero == 5 ? Menor(QStringLiteral("FEC"), 20080101)
                                    : MayorIgual(QStringLiteral("FEC"), 20080101)};
}

bool SubcuentaConApuntes(int Fichero, const QString& Codigo) {
  if (Codigo.trimmed().isEmpty()) return false;
  const TConsultaAbierta q(
      AbrirConsulta(7, QString(), QStringLiteral("CTA"), 0, FiltroApuntesSubcuenta(Fichero, Codigo)));
  return q && !q->Eof();
}
