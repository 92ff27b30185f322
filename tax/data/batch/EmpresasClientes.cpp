/*
 * Walks client companies one at a time, attaches each through TEmpresaAdjunta, hands it to the
 * caller's function and supplies the readers that function needs. EmpresasRegistroContabilidad
 * gives the list, and RecorrerEmpresas keeps a failure in one company from stopping the rest.
 * Failures travel as exceptions: a reader throws, the walk turns the error into a TOmision, and
 * MostrarOmisiones shows the gathered list. The period and bank helpers work on values already
 * read, so that a run can decide whether a company takes part.
 */
#include "tax/data/batch/EmpresasClientes.h"

#include <exception>

#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

// A column that LeerCampo leaves unset comes back as an invalid QVariant, which Entero turns into
// 0 and Texto into an empty string.
QVariant Valor(int Fichero, const QString& Columna) {
  QVariant v;
  LeerCampo(Fichero, Columna, v);
  return v;
}

int Entero(int Fichero, const QString& Columna) { return Valor(Fichero, Columna).toInt(); }
QString Texto(int Fichero, const QString& Columna) { return Valor(Fichero, Columna).toString().trimmed(); }

}  // namespace

QString TextoContabilidadNoLeida(const QString& Codigo) {
  return QStringLiteral("No se ha podido leer la contabilidad ") + Codigo;
}

QStringList TextosOmisiones(const QList<TOmision>& Omisiones) {
  QStringList l;
  for (const TOmision& o : Omisiones) l << o.Motivo;
  return l;
}

void MostrarOmisiones(const QString& Titulo, const QList<TOmision>& Omisiones) {
  if (Omisiones.isEmpty()) return;
  MensajeAviso(Titulo, TextosOmisiones(Omisiones).join(QLatin1Char('\n')));
}

QList<TEmpresaRegistro> EmpresasRegistroContabilidad() {
  QList<TEmpresaRegistro> l;
  TAplicacion* a = ObtenerAplicacion();
  // The registry is read afresh: another workstation may have changed it.
  if (a) a->CerrarFichero(921);
  TCadenaFiltro filtro;
  // A BAJ value other than "*" passes, and so does null; null has its own condition because an
  // SQL-style inequality does not hold for it.
  filtro << Igual(QStringLiteral("PRG"), 8)
         << TCondicion::O({Distinto(QStringLiteral("BAJ"), QStringLiteral("*")), EsNulo(QStringLiteral("BAJ"))});
  {
    // The inner block ends the life of the query before file 921 is closed below.
    const TConsultaAbierta q(AbrirConsulta(921, QStringLiteral("DAT"), QStringLiteral("DAT,EMP"), 0, filtro));
    if (q) {
      for (q->First(); !q->Eof(); q->Next())
        l.append({q->FieldByName(QStringLiteral("DAT"))->AsString().trimmed(),
                  q->FieldByName(QStringLiteral("EMP"))->AsString().trimmed()});
    }
  }
  if (a) a->CerrarFichero(921);
  return l;
}

void RecorrerEmpresas(TAplicacion& Aplicacion, const QList<TEmpresaRegistro>& Empresas, const QList<int>& Ficheros,
                      const TProcesoEmpresa& Proceso, QList<TOmision>& Omisiones,
                      const std::function<void(const TEmpresaRegistro&)>& Progreso) {
  for (const TEmpresaRegistro& e : Empresas) {
    // Called outside the try block, so an exception from Progreso ends the whole walk instead of
    // becoming an omission.
    if (Progreso) Progreso(e);
    // The code chooses a database: anything but a plain code is never tried.
    if (!CodigoEmpresaValido(e.Codigo)) {
      Omisiones.append({e.Codigo, QStringLiteral("Código de empresa no válido: ") + e.Codigo});
      continue;
    }
    try {
      // Local to the try block: it is destroyed before the next company is attached, and also
      // before a catch block runs when Proceso throws.
      TEmpresaAdjunta adjunta(Aplicacion, e.Codigo, Ficheros);
      if (!adjunta.Abierta()) {
        Omisiones.append({e.Codigo, TextoContabilidadNoLeida(e.Codigo)});
        continue;
      }
      // The walk undoes nothing when Proceso throws. A process that must deliver all or nothing
      // has to gather its results apart and hand them over as its last step.
      Proceso(e, adjunta);
    } catch (const ErrorPrograma& error) {
      // Caught ahead of the general handler so that the reason shown is the program's own Mensaje;
      // other standard exceptions give their what() text.
      Omisiones.append({e.Codigo, TextoContabilidadNoLeida(e.Codigo) + QStringLiteral(": ") + error.Mensaje()});
    } catch (const std::exception& error) {
      Omisiones.append(
          {e.Codigo, TextoContabilidadNoLeida(e.Codigo) + QStringLiteral(": ") + QString::fromUtf8(error.what())});
    }
  }
}

void RecorrerEmpresas(TAplicacion& Aplicacion, const QList<int>& Ficheros, const TProcesoEmpresa& Proceso,
                      QList<TOmision>& Omisiones, const std::function<void(const TEmpresaRegistro&)>& Progreso) {
  RecorrerEmpresas(Aplicacion, EmpresasRegistroContabilidad(), Ficheros, Proceso, Omisiones, Progreso);
}

// Turns a false result into an exception, so the readers need no check of their own and
// RecorrerEmpresas lists the company as omitted.
void AbrirFicheroEmpresa(TEmpresaAdjunta& Empresa, int n) {
  if (!Empresa.AbrirFichero(n))
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero ") + QString::number(n));
}

TParametrosEmpresaCliente LeerParametrosEmpresaCliente(TEmpresaAdjunta& Empresa) {
  AbrirFicheroEmpresa(Empresa, 12);
  const int f = Empresa.Fichero(12);
  TParametrosEmpresaCliente p;
  // The lookups below share one file and each moves its current record, so the fields of a record
  // must be read before the next is located. A record that is not found leaves its fields at the
  // defaults of the struct.
  if (LocalizarRegistro(f, 1)) {
    p.Registro1 = true;
    p.CIF = Texto(f, QStringLiteral("CIFEMP"));
    p.Nombre = Texto(f, QStringLiteral("NOMEMP"));
    p.CCC = Texto(f, QStringLiteral("CCC"));
    p.CodigoAdministracion = Entero(f, QStringLiteral("CODADM"));
    p.Mensual = Texto(f, QStringLiteral("MODMEN")) == QLatin1String("*");
  }
  if (LocalizarRegistro(f, 2)) p.TipoEmpresa = Entero(f, QStringLiteral("MODREC"));
  if (LocalizarRegistro(f, 13)) p.DevolucionMensual = Texto(f, QStringLiteral("SOPIV3")) == QLatin1String("*");
  if (LocalizarRegistro(f, 15)) {
    p.Registro15 = true;
    p.Presentacion = Entero(f, QStringLiteral("ENT"));
    p.RutaFicheros = Texto(f, QStringLiteral("NOMEMP"));
  }
  if (LocalizarRegistro(f, 30)) p.Letras = Texto(f, QStringLiteral("SOPIV1"));
  return p;
}

QList<TSocioCliente> LeerSociosEmpresa(TEmpresaAdjunta& Empresa) {
  AbrirFicheroEmpresa(Empresa, 33);
  QList<TSocioCliente> l;
  const TConsultaAbierta q(AbrirConsulta(Empresa.Fichero(33), QStringLiteral("COD,NUM"),
                                         QStringLiteral("NUM,NOMCOM,NIF,LET,CCC"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("COD"), 1),
                                                       Igual(QStringLiteral("SOCIO"), QStringLiteral("*"))}));
  // Throwing keeps a failed read apart from a company without partners, which returns an empty
  // list.
  if (!q) throw ErrorBaseDatos(QStringLiteral("No se pueden leer los socios"));
  for (q->First(); !q->Eof(); q->Next()) {
    TSocioCliente s;
    s.Numero = q->FieldByName(QStringLiteral("NUM"))->AsInteger();
    s.Nombre = q->FieldByName(QStringLiteral("NOMCOM"))->AsString().trimmed();
    s.NIF = q->FieldByName(QStringLiteral("NIF"))->AsString().trimmed();
    s.Letras = q->FieldByName(QStringLiteral("LET"))->AsString().trimmed();
    s.CCC = q->FieldByName(QStringLiteral("CCC"))->AsString().trimmed();
    l.append(s);
  }
  return l;
}

// Position 2 gives period 2 and "2T"; position 10 gives 10 - 5 = 5, Mensual and "05". The text is
// what the request file carries, the number what the returns are keyed by.
TPeriodoSelector PeriodoSelector(int Posicion) {
  TPeriodoSelector p;
  if (Posicion >= 1 && Posicion <= 4) {
    p.Periodo = Posicion;
    p.Texto = QString::number(Posicion) + QLatin1Char('T');
  } else if (Posicion >= 6 && Posicion <= 17) {
    p.Periodo = Posicion - 5;
    p.Mensual = true;
    p.Texto = QStringLiteral("%1").arg(p.Periodo, 2, 10, QLatin1Char('0'));
  } else {
    // Leaves before Valido is set, so the separator and positions out of range return the default,
    // invalid period.
    return p;
  }
  p.Valido = true;
  return p;
}

bool EmpresaPresentaFichero(const TParametrosEmpresaCliente& Parametros, const TPeriodoSelector& Periodo,
                            bool PideRegistro1) {
  if (!Periodo.Valido || !Parametros.Registro15 || Parametros.Presentacion != 2) return false;
  if (PideRegistro1 && !Parametros.Registro1) return false;
  // Both flags must agree: position 2 takes the companies without the monthly mark, position 10
  // those with it.
  return Parametros.Mensual == Periodo.Mensual;
}

QString CuentaBancariaCliente(const QString& CCC) { return IBANaCCC(CCC.trimmed(), false); }

// The entity is compared as a number, so leading zeros drop out: an account starting "0123" gives
// 123. An account that comes back empty or shorter than four characters gives 0, which stands for
// no bank.
int EntidadBancariaCliente(const QString& CCC) {
  const QString entidad = CuentaBancariaCliente(CCC).left(4);
  if (entidad.size() < 4) return 0;
  for (QChar c : entidad)
    if (!c.isDigit()) return 0;
  return entidad.toInt();
}
