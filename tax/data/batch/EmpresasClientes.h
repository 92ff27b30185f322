#pragma once
// The returns of all the client companies kept in one installation: the
// walk over the company registry (accounting companies not withdrawn, in
// code order), each company attached in turn as the second accounting
// database through TEmpresaAdjunta (the code checked, everything it opened
// closed on leaving), and the readers of what the walk needs from the
// attached company: its parameters, its partners and its stored returns.
// A company that cannot be read is never lost silently: it goes into the
// list of omissions the caller shows at the end of the run.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TAplicacion;
class TEmpresaAdjunta;

// A company of the registry: its code and name.
struct TEmpresaRegistro {
  QString Codigo;
  QString Nombre;
};

// A company or a line left out of a run, with the reason shown for it.
struct TOmision {
  QString Codigo;
  QString Motivo;
};

// "No se ha podido leer la contabilidad " and the code.
QString TextoContabilidadNoLeida(const QString& Codigo);
// The omissions as the closing list shows them, one line each.
QStringList TextosOmisiones(const QList<TOmision>& Omisiones);
// Shows the list after the caller's first line; nothing when it is empty.
void MostrarOmisiones(const QString& Titulo, const QList<TOmision>& Omisiones);

// The accounting companies of the registry (PRG 8) not withdrawn (BAJ
// neither "*" nor anything else than blank or null), in code order.
QList<TEmpresaRegistro> EmpresasRegistroContabilidad();

// The work done on one attached company; an exception abandons that
// company only.
using TProcesoEmpresa = std::function<void(const TEmpresaRegistro&, TEmpresaAdjunta&)>;

// Attaches each company in turn with the files Ficheros (numbers of the
// company, opened as 8000 + n) and runs Proceso on it. A code that is not
// a company code is never attached ("Código de empresa no válido: "); a
// company that cannot be attached, or whose work throws, goes into
// Omisiones with TextoContabilidadNoLeida; the later companies go on.
// When it returns no second database is attached. Progreso, when given,
// is called with each company before it is attached.
void RecorrerEmpresas(TAplicacion& Aplicacion, const QList<TEmpresaRegistro>& Empresas, const QList<int>& Ficheros,
                      const TProcesoEmpresa& Proceso, QList<TOmision>& Omisiones,
                      const std::function<void(const TEmpresaRegistro&)>& Progreso = {});
// The same over the registry's companies.
void RecorrerEmpresas(TAplicacion& Aplicacion, const QList<int>& Ficheros, const TProcesoEmpresa& Proceso,
                      QList<TOmision>& Omisiones, const std::function<void(const TEmpresaRegistro&)>& Progreso = {});

// Opens file n of the attached company; a failure throws ErrorBaseDatos
// (the company then counts as failing).
void AbrirFicheroEmpresa(TEmpresaAdjunta& Empresa, int n);

// What the runs read of the attached company's parameters (file 12).
struct TParametrosEmpresaCliente {
  bool Registro1 = false;   // record 1 is there
  bool Registro15 = false;  // record 15 is there
  QString CIF;              // CIFEMP
  QString Nombre;           // NOMEMP of record 1
  QString CCC;              // the account as stored: CCC or IBAN
  int CodigoAdministracion = 0;  // CODADM
  bool Mensual = false;          // MODMEN "*"
  int TipoEmpresa = 0;           // MODREC of record 2
  bool DevolucionMensual = false;  // SOPIV3 of record 13
  int Presentacion = 0;            // ENT of record 15: 1 paper, 2 file
  QString RutaFicheros;            // NOMEMP of record 15
  QString Letras;                  // SOPIV1 of record 30
};
TParametrosEmpresaCliente LeerParametrosEmpresaCliente(TEmpresaAdjunta& Empresa);

// A partner of the attached company who takes part in the Modelo 130
// (file 33, COD 1, SOCIO "*"), in number order.
struct TSocioCliente {
  int Numero = 0;
  QString Nombre;  // NOMCOM
  QString NIF;
  QString Letras;  // LET
  QString CCC;
};
QList<TSocioCliente> LeerSociosEmpresa(TEmpresaAdjunta& Empresa);

// The "Periodo" list of 17 items: 1-4 the quarters, 5 the separator, 6-17
// the months. Valido false for 0, 5 and anything out of range.
struct TPeriodoSelector {
  bool Valido = false;
  int Periodo = 0;  // stored period: the quarter or the month
  bool Mensual = false;
  QString Texto;  // "2T", "05"
};
TPeriodoSelector PeriodoSelector(int Posicion);

// A company takes part in a run for the period when it presents its
// returns as a file (record 15 there, ENT 2), has record 1 where the run
// asks for it, and files by quarter for a quarter or by month for a month.
bool EmpresaPresentaFichero(const TParametrosEmpresaCliente& Parametros, const TPeriodoSelector& Periodo,
                            bool PideRegistro1);

// The 20-digit Spanish account of a stored CCC or Spanish IBAN; empty for
// a foreign IBAN.
QString CuentaBancariaCliente(const QString& CCC);
// The bank entity: the first four digits of that account (0 when they
// are not digits).
int EntidadBancariaCliente(const QString& CCC);
