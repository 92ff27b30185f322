#pragma once
// The companies of the accounting program and their databases: the line of
// each company in the program's registry (settings key "BD" + code, which
// system table 921 is built from), the company record kept in its own
// parameters file (file 12, reached as the second accounting database,
// 8012), the creation of a new company's database (empty with the defaults
// and the chart of an official plan, or as a copy of another company), the
// version marks of a new company, and the deletion of a company, whose
// files are moved to the folder of deleted companies.
//
// Company codes become folder, file and table names: every routine refuses
// a code that CodigoEmpresaValido refuses, and touches nothing outside the
// data folders "DUVURO/DATOS/<code>" and "DUVURO/BORRADAS/<code>".

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class TAplicacion;

// ---- The registry line ----

struct TDatosRegistroEmpresa {
  QString Codigo;
  QString Nombre;
  QString Calle;  // the street line, as CalleRegistro gives it
  int Postal = 0;
  QString Poblacion;
  QString Provincia;
  QString Cif;
  QString Contrasena;  // plain: the line holds it scrambled (CodificarClave)
  QString Usuarios;    // the allowed users, "3_7_12"
  bool Nueva = false;  // item 10 "*": registered, not opened yet
  QString Baja;        // "*" for a company "de baja"
};

// Street kind, a blank, street, and ", " and the number when there is one
// ("CL MAYOR, 12"), trimmed.
QString CalleRegistro(const QString& TipoVia, const QString& Domicilio, const QString& Numero);
// The address of the common companies file: the street line, then a blank
// and the staircase, floor and door, each only when not empty
// ("CL MAYOR, 12 B 3 A").
QString DireccionEmpresaComun(const QString& TipoVia, const QString& Domicilio, const QString& Numero,
                              const QString& Escalera, const QString& Piso, const QString& Puerta);
// The user numbers other than 0 joined by "_"; none given and a logged-in
// user above 0: that user alone.
QString UsuariosRegistro(const QList<int>& Usuarios, int NumeroUsuario);
// The twelve items of the line, joined by "ÿ". Raises ErrorConversion for
// an item holding "ÿ".
QString ValorRegistroEmpresa(const TDatosRegistroEmpresa& Datos);
// The line written in place of the company's old one in one atomic rewrite,
// and table 921 closed so that it is rebuilt from the settings file when
// next used. Raises ErrorConversion for a code that is not valid and
// ErrorFichero when the file cannot be written (then it is left as it was).
void GrabarRegistroEmpresa(const TDatosRegistroEmpresa& Datos);
// The company's line removed, table 921 closed.
void BorrarRegistroEmpresa(const QString& Codigo);

// ---- How a new company is created ----

struct TEleccionCreacion {
  bool SinGrabar = false;        // the creation dialog was closed unanswered
  bool FicherosDefecto = false;  // the defaults of a new company
  int PlanDefecto = 0;           // plan 1 to 6; + 10 for a blank company
  int CrearDigitos = 0;
  int CrearAuxiliar = 0;
  QString BDaCopiar;             // the company to copy
  bool CopiarMaestros = false;   // only the master files
  bool CopiarEmpresa = false;    // with the company's own record
  bool SoloDepSoc = false;       // kept for deposit of accounts and corporate tax only
};

// The choice of the creation dialog: option 1 standard chart and data, 2
// copy of BD, 3 blank, 4 deposit of accounts and corporate tax only, 0
// nothing chosen.
TEleccionCreacion EleccionCreacion(int Opcion, int Plan, int Digitos, int Auxiliar, const QString& BD,
                                   bool SoloDefiniciones, bool FichaEmpresa);

// ---- The company record in its parameters file ----

// The company as the maintenance screen holds it: the columns of its
// dataset "Contabilidades" (COD, NOMEMP, CIFEMP, TIPEMP, ...) with values.
using TFichaEmpresa = QVariantMap;

// The company record switches the corporate-tax link on: the open
// company does not have it yet and the record names its database (BDSOC).
// Record 20 is then written with SOPIV4 "*" and the menus are rebuilt.
bool EnlaceSociedadesNuevo(const TFichaEmpresa& Ficha);

// Reads records 1, 2, 13, 14, 15, 16, 18, 30 and 40 of the second
// accounting database's file 12 (8012) into the record's columns;
// SoloDepSoc gets record 18's mark. Engine errors reach the caller, with
// the record as far as it was filled.
void LeerFichaEmpresa(TFichaEmpresa& Ficha, bool& SoloDepSoc);
// Writes those records into 8012, each added when missing: record 1 with
// the whole name in NOMEMP and FISEMP emptied; DIG, DIGAUX and the chart
// kind from the record, or from the creation's choice when they are 0,
// except for a copy; record 18's mark as given. Raises ErrorConversion
// before anything is written for a value holding "ÿ"; engine errors as
// ErrorBaseDatos.
void GrabarFichaEmpresa(const TFichaEmpresa& Ficha, const TEleccionCreacion& Eleccion, bool Copiada,
                        bool MarcaSoloDepSoc);

// For every line of the conversion list "DUVURO/CONFIG/DUVURO_P.VZK" whose
// fourth ","-item is a number other than 512, that record of file 12 (8012
// unless Actual) added when missing with today's date (yyyymmdd) in DIG.
// Nothing without the list.
void MarcarVersiones(bool Actual);

// ---- Creating, copying and deleting ----

// True while a workstation other than this program holds company Codigo
// open (a live lock marker in its data folder).
bool EmpresaEnUsoOtroPuesto(const TAplicacion& Aplicacion, const QString& Codigo);

// Saves a company: its registry line, and when its database does not
// exist yet, the database, created by copying Eleccion.BDaCopiar or by
// opening the new code (which makes it the open company and creates its
// tables); then, when the database is there, the company record (unless
// copied with its record), the version marks, the defaults and the chart.
// Creada tells whether a database was made. False, after the message, when
// the code is not valid, the copy or the creation failed (the registry
// line is then put back as it was, and the company that was open before a
// failed creation opened again). Engine errors of the writes after the
// creation reach the caller, the registry put back when the database was
// just made; so does one raised while looking for the database (one there
// that cannot be opened), the registry put back.
// EscribirListas writes what the company keeps beside its record (its
// partners and activities) right after the record, in the same cases.
bool CrearBaseDatosEmpresa(TAplicacion& Aplicacion, const TDatosRegistroEmpresa& Registro,
                           const TFichaEmpresa& Ficha, const TEleccionCreacion& Eleccion,
                           bool MarcaSoloDepSoc, bool& Creada,
                           const std::function<void()>& EscribirListas = {});

// A company the installation registered without making it: its line is
// marked new ("*") and its database does not exist yet (the demonstration
// company shipped with the program). It is created here by
// CrearBaseDatosEmpresa with the standard data and the chart of the
// small-companies plan (plan 1) at Digitos digits, its company record
// taken from the line (name, street, postcode, town, province, tax id).
// The creation opens it: kCreadaAbierta then, kNadaQueCrear when there
// was nothing to create, kNoCreada after the creation's message when it
// could not be made. Engine errors of the writes after the creation reach
// the caller.
enum TEmpresaRegistrada { kNadaQueCrear, kCreadaAbierta, kNoCreada };
inline constexpr int kDigitosEmpresaRegistrada = 9;
TEmpresaRegistrada CrearEmpresaRegistrada(TAplicacion& Aplicacion, const QString& Codigo,
                            int Digitos = kDigitosEmpresaRegistrada);

// The end of the program after a database was created: the ending is asked
// of the main window (the screens close and the exit is logged with it),
// so that the user starts again on the new company.
void TerminarTrasCreacion(TAplicacion& Aplicacion);

// The local engine's copy of company Origen as company Destino: a
// consistent snapshot of its database taken through the engine, its tables
// renamed to the new code (only those of master files kept with
// SoloMaestros, the others made again empty at its first opening), and
// Origen's "<code>...TXT" files copied under the new code. Refused, with
// the message, on other engines, while another workstation has Origen
// open, or when Destino's folder exists already. False after a message;
// a failed copy leaves no folder of Destino.
bool CopiarBaseDatos(TAplicacion& Aplicacion, const QString& Origen, const QString& Destino, bool SoloMaestros);

// Deletes company Codigo: refused for the open company ("No se puede
// eliminar la contabilidad activa") and while another workstation has it
// open; otherwise its registry line is removed and its files are moved
// into "DUVURO/BORRADAS/<code>", emptied first. On Firebird only a local
// database file moves (one on a server is refused); on SQL Server only the
// registry line goes. False after a message when refused or when the
// company's folder could not be removed ("Error al borrar carpeta").
bool BorrarBaseDatosEmpresa(TAplicacion& Aplicacion, const QString& Codigo);
