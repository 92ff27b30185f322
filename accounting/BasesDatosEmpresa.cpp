/*
 * Creates, copies, registers and deletes company databases, and reads and writes the company
 * record held in file 8012. CrearBaseDatosEmpresa is the centre: it writes the company's
 * configuration line, makes the database by copying or by opening it, then reaches it as a second
 * database to fill in the record, the default data and the chart of accounts. When the making
 * fails, the old line is put back. TAplicacion is the shared state: its BDatos names the open
 * company, and CerrarSegundaBase has to run before each BuscarAplicacion. Deleting moves the files
 * to a folder of deleted companies.
 */
#include "accounting/BasesDatosEmpresa.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "accounting/EmpresaNueva.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/CopiasSeguridad.h"
#include "app/DatosPrincipal.h"
#include "app/MarcaPuesto.h"
#include "app/VentanaPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "common/ProteccionDatos.h"
#include "data/ClaveEmpresa.h"
#include "data/Condiciones.h"
#include "data/Configuracion.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/Firebird.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"

namespace {

// Separates the values in configuration lines and in record updates, so a value that contains it
// would shift the ones after it. EscribirRegistros and ValorRegistroEmpresa refuse such values.
const QChar kSep(0x00FF);
const QString kPrograma = QStringLiteral("DUVURO");
constexpr int kFicha = 8012;

// Without a data drive, the program's drive holds the data.
QString Disco(const TAplicacion& a) { return a.DiscoDatos.isEmpty() ? a.DiscoPrograma : a.DiscoDatos; }

// "DUVURO/DATOS", "DUVURO/DATOS/<code>", "DUVURO/BORRADAS/<code>": the code
// has been checked before any of these is built.
QString CarpetaDatos(const TAplicacion& a) {
  return RutaPlataforma(Disco(a) + a.RutaRaiz + QStringLiteral("\\DUVURO\\DATOS"));
}
QString CarpetaEmpresa(const TAplicacion& a, const QString& Codigo) {
  return RutaPlataforma(Disco(a) + a.RutaRaiz + QStringLiteral("\\DUVURO\\DATOS\\") + Codigo);
}
QString CarpetaBorradas(const TAplicacion& a) {
  return RutaPlataforma(Disco(a) + a.RutaRaiz + QStringLiteral("\\DUVURO\\BORRADAS"));
}

// The folder that holds the company's lock markers and, on Firebird, its
// database file.
QString CarpetaMarcas(const TAplicacion& a, const QString& Codigo) {
  return EsMotorBD(a.TipoBD, mbLocal) ? CarpetaEmpresa(a, Codigo) : CarpetaDatos(a);
}

// A column the record does not carry reads as empty text here and as 0 in the two below, and
// GrabarFichaEmpresa stores it so.
QString Texto(const TFichaEmpresa& f, const char* c) { return f.value(QLatin1String(c)).toString(); }
qlonglong Entero(const TFichaEmpresa& f, const char* c) { return f.value(QLatin1String(c)).toLongLong(); }
QString NumeroTexto(const TFichaEmpresa& f, const char* c) { return QString::number(Entero(f, c)); }

// Closes the files first and then the connection they belong to. Each failure is swallowed on its
// own, so one file that will not close does not keep the others open. The slot is touched only for
// a program number from 1 to 100.
void CerrarSegundaBase(TAplicacion& a) {
  for (int f : {8012, 8033, 8049, 8411, 8412, 8413, 8415, 8449}) {
    try {
      a.CerrarFichero(f);
    } catch (const std::exception&) {
    }
  }
  const int p = a.NumeroProgramaCodigo(kPrograma);
  if (p >= 1 && p <= 100) {
    if (a.BasedeDatosIBExt[p]) {
      try {
        a.BasedeDatosIBExt[p]->Close();
      } catch (const std::exception&) {
      }
    }
    a.ExisteAplicacion[p] = false;
  }
}

// One record of 8012: added when missing, then its columns.
struct TRegistroFicha {
  // Columnas and Valores run in parallel: the value at position i belongs to the column at
  // position i.
  int Numero = 0;
  QStringList Columnas;
  QStringList Valores;
};

// All the values are checked before the first record is written. A separator in a value of record
// 40 therefore stops record 1 from being written as well.
void EscribirRegistros(const QList<TRegistroFicha>& Registros) {
  for (const TRegistroFicha& r : Registros)
    for (int i = 0; i < r.Valores.size(); ++i)
      if (r.Valores.at(i).contains(kSep))
        throw ErrorConversion(QStringLiteral("El valor del campo ") + r.Columnas.value(i) +
                              QStringLiteral(" no es válido"));
  for (const TRegistroFicha& r : Registros)
    InsertarYModificarRegistro(kFicha, QString::number(r.Numero), r.Columnas.join(QLatin1Char(',')),
                               r.Valores.join(kSep), 12);
}

// Every file of a folder (a symbolic link as the link itself) deleted, then
// the folder. False when something stayed.
bool VaciarCarpeta(const QString& Carpeta) {
  // A folder that is not there counts as emptied. Subfolders are not entered: one of them makes
  // rmdir fail and the answer is false.
  QDir d(Carpeta);
  if (!d.exists()) return true;
  bool bien = true;
  for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
    if (!QFile::remove(f.filePath())) bien = false;
  return d.rmdir(Carpeta) && bien;
}

// A file moved into Destino under the same name: renamed, or copied and
// removed when the rename cannot cross file systems.
bool MoverFichero(const QFileInfo& f, const QString& Destino) {
  const QString nuevo = QDir(Destino).filePath(f.fileName());
  if (QFile::rename(f.filePath(), nuevo)) return true;
  // A link that cannot be renamed is dropped, since QFile::copy would follow it and copy the
  // contents of its target.
  if (f.isSymLink()) return QFile::remove(f.filePath());
  return QFile::copy(f.filePath(), nuevo) && QFile::remove(f.filePath());
}

// The tables of the catalogue's permanent files: number to whether it is a
// master file.
QMap<int, bool> FicherosPermanentes(TAplicacion& a) {
  // Rows with "*" in TEM are left out of the map; "*" in MAE gives true. A number missing from the
  // map is a table that RenombrarTablas does not keep.
  QMap<int, bool> r;
  std::unique_ptr<TClientDataSet> ficheros(a.CrearTemporalFicheros(kPrograma, true));
  if (!ficheros) return r;
  for (ficheros->First(); !ficheros->Eof(); ficheros->Next()) {
    if (ficheros->FieldByName(QStringLiteral("TEM"))->AsString().trimmed() == QLatin1String("*")) continue;
    r.insert(static_cast<int>(ficheros->FieldByName(QStringLiteral("COD"))->AsInteger()),
             ficheros->FieldByName(QStringLiteral("MAE"))->AsString().trimmed() == QLatin1String("*"));
  }
  return r;
}

// The snapshot's tables of Origen renamed to Destino (those of the files
// to copy), the others dropped. False when the engine refused.
bool RenombrarTablas(const QString& Fichero, const QString& Origen, const QString& Destino,
                     const QMap<int, bool>& Ficheros, bool SoloMaestros) {
  // Qt's connection names are global to the process, so the counter gives each call a name of its
  // own.
  static int contador = 0;
  const QString nombre = QStringLiteral("duvuro_copia_empresa_%1").arg(++contador);
  bool bien = false;
  {
    // This block ends the life of db and of its queries before removeDatabase, which Qt wants
    // called with no handle left on the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(Fichero);
    if (db.open()) {
      QStringList tablas;
      {
        // The names are collected and the query closed first, because SQLite refuses to drop a
        // table while a read is still under way.
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")))
          while (q.next()) tablas << q.value(0).toString();
      }
      // With Origen "ABC", the table "ABC443" gives 443, while "ABCD443" does not match. The code
      // holds only letters and digits, so it needs no escaping in the pattern.
      const QRegularExpression propia(QStringLiteral("^") + Origen + QStringLiteral("(\\d{3,5})$"));
      bien = db.transaction();
      for (const QString& t : std::as_const(tablas)) {
        if (!bien) break;
        const QRegularExpressionMatch m = propia.match(t);
        // A table of another form gets -1, which is not in the catalogue, and goes the way of the
        // dropped ones.
        const int numero = m.hasMatch() ? m.captured(1).toInt() : -1;
        const bool copiar = Ficheros.contains(numero) && (!SoloMaestros || Ficheros.value(numero));
        // The names are the catalogue's: a code of letters and digits and
        // a file number, checked above.
        QSqlQuery q(db);
        // The new name takes the digits as text, so leading zeros survive: "ABC0443" becomes
        // "XYZ0443" though it is looked up as 443. SQLite's own "sqlite_" tables are left alone,
        // as it does not let them be dropped.
        if (copiar)
          bien = q.exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2%3\"").arg(t, Destino, m.captured(1)));
        else if (!t.startsWith(QLatin1String("sqlite_")))
          bien = q.exec(QStringLiteral("DROP TABLE \"%1\"").arg(t));
      }
      // The indexes keep their names through a rename: made again under
      // the new code.
      QList<QPair<QString, QString>> indices;
      if (bien) {
        QSqlQuery q(db);
        // Indexes without a statement are those SQLite makes itself for keys; they follow their
        // table and cannot be made by hand.
        if (q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL")))
          while (q.next()) indices << qMakePair(q.value(0).toString(), q.value(1).toString());
      }
      for (const auto& [indice, sql] : std::as_const(indices)) {
        if (!bien) break;
        if (!indice.startsWith(Origen)) continue;
        const QString nuevo = Destino + indice.mid(Origen.size());
        QString texto = sql;
        // Only the first occurrence is replaced: in a CREATE INDEX the index name comes before the
        // table name, and SQLite has already put the new table name into the statement during the
        // rename.
        const int p = static_cast<int>(texto.indexOf(indice));
        if (p < 0) continue;
        texto.replace(p, indice.size(), nuevo);
        QSqlQuery q(db);
        bien = q.exec(QStringLiteral("DROP INDEX \"%1\"").arg(indice)) && q.exec(texto);
      }
      // One transaction covers tables and indexes, so a refusal halfway undoes all the renames and
      // drops. A file that does not open leaves bien at false.
      bien = bien ? db.commit() : (db.rollback(), false);
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return bien;
}

}  // namespace

// ---- The registry line ----

QString CalleRegistro(const QString& TipoVia, const QString& Domicilio, const QString& Numero) {
  // "CL", "Mayor" and "5" give "CL Mayor, 5"; without a number the comma is left out too. The
  // outer trim removes the space left by an empty street type.
  QString t = (TipoVia.trimmed() + QLatin1Char(' ') + Domicilio.trimmed()).trimmed();
  if (!Numero.trimmed().isEmpty()) t += QStringLiteral(", ") + Numero.trimmed();
  return t.trimmed();
}

QString DireccionEmpresaComun(const QString& TipoVia, const QString& Domicilio, const QString& Numero,
                              const QString& Escalera, const QString& Piso, const QString& Puerta) {
  QString t = (TipoVia.trimmed() + QLatin1Char(' ') + Domicilio.trimmed() + QStringLiteral(", ") + Numero.trimmed())
                  .trimmed();
  // Staircase, floor and door follow with a space each, and empty ones are skipped: "CL Mayor, 5"
  // with "A", "2" and no door gives "CL Mayor, 5 A 2".
  for (const QString& parte : {Escalera, Piso, Puerta})
    if (!parte.trimmed().isEmpty()) t += QLatin1Char(' ') + parte.trimmed();
  return t;
}

// Zeros are skipped, so 3, 0 and 7 give "3_7". When nothing is left, NumeroUsuario stands in if it
// is above 0; otherwise the text is empty.
QString UsuariosRegistro(const QList<int>& Usuarios, int NumeroUsuario) {
  QStringList l;
  for (int u : Usuarios)
    if (u != 0) l << QString::number(u);
  if (l.isEmpty() && NumeroUsuario > 0) l << QString::number(NumeroUsuario);
  return l.join(QLatin1Char('_'));
}

// The order is the format: CrearEmpresaRegistrada reads these values back by position, with the
// name at 0, the password at 6, the users at 8, the "*" of a new company at 9 and Baja at 11. The
// two fixed "0" hold positions 7 and 10, so neither can be taken out.
QString ValorRegistroEmpresa(const TDatosRegistroEmpresa& d) {
  const QStringList items{d.Nombre,
                          d.Calle,
                          QString::number(d.Postal),
                          d.Poblacion,
                          d.Provincia,
                          d.Cif,
                          CodificarClave(d.Contrasena),
                          QStringLiteral("0"),
                          d.Usuarios,
                          d.Nueva ? QStringLiteral("*") : QString(),
                          QStringLiteral("0"),
                          d.Baja};
  for (const QString& i : items)
    if (i.contains(kSep)) throw ErrorConversion(QStringLiteral("Los datos de la empresa no son válidos"));
  return items.join(kSep);
}

void GrabarRegistroEmpresa(const TDatosRegistroEmpresa& Datos) {
  // The code becomes part of the key, so it is checked before anything is written. Here a bad code
  // throws, whereas BorrarRegistroEmpresa just returns.
  if (!CodigoEmpresaValido(Datos.Codigo)) throw ErrorConversion(QStringLiteral("Código de empresa incorrecto"));
  ReemplazarConfiguracionActual(kPrograma, QStringLiteral("BD") + Datos.Codigo, ValorRegistroEmpresa(Datos));
  // File 921 is closed after each change to a company line, here as in BorrarRegistroEmpresa and
  // in the restoring of the old line.
  if (TAplicacion* a = ObtenerAplicacion()) a->CerrarFichero(921);
}

void BorrarRegistroEmpresa(const QString& Codigo) {
  if (!CodigoEmpresaValido(Codigo)) return;
  BorrarConfiguracionActual(kPrograma, QStringLiteral("@BD") + Codigo);
  if (TAplicacion* a = ObtenerAplicacion()) a->CerrarFichero(921);
}

// ---- The creation's choice ----

TEleccionCreacion EleccionCreacion(int Opcion, int Plan, int Digitos, int Auxiliar, const QString& BD,
                                   bool SoloDefiniciones, bool FichaEmpresa) {
  // Options 1 and 3 differ only in the plan: plan 2 stays 2 with option 1 and becomes 12 with
  // option 3. CrearBaseDatosEmpresa makes a chart only for 1 to 9, so 12 gets none, yet
  // GrabarFichaEmpresa stores 12 % 10 = 2 as the plan number.
  TEleccionCreacion e;
  switch (Opcion) {
    case 1:
    case 3:
      e.FicherosDefecto = true;
      e.PlanDefecto = Opcion == 1 ? Plan : Plan + 10;
      e.CrearDigitos = Digitos;
      e.CrearAuxiliar = Auxiliar;
      break;
    case 2:
      e.BDaCopiar = BD;
      e.CopiarMaestros = SoloDefiniciones;
      e.CopiarEmpresa = FichaEmpresa;
      break;
    case 4: e.SoloDepSoc = true; break;
    default: e.SinGrabar = true; break;
  }
  return e;
}

// ---- The company record ----

namespace {

// The columns of the company file's records that read into a field of
// another name: the record, the column, the field.
struct TCampoFicha {
  int Registro;
  const char* Columna;
  const char* Campo;
};
// Serves reading only. GrabarFichaEmpresa spells out the pairs it saves, such as REQ of record 2
// for BAJ, so a change to one of those has to be made in both places.
constexpr TCampoFicha kCamposFicha[] = {
    {2, "MODREC", "TIPEMP"},  {2, "DIGAUX", "FECCON"},  {2, "NOMEMP", "WEB"},     {2, "REQ", "BAJ"},
    {13, "DIG", "FORADM"},    {14, "SOPIV3", "CERTI"},  {14, "SOPIV4", "MEMO"},   {14, "DIG", "TBDNOM"},
    {14, "EFEPAG", "UNSAAS"}, {14, "RES115", "PNSAAS"}, {15, "EXP", "COMBIE"},    {15, "DIGAUX", "TIPPLA"},
    {15, "UNIGES", "UNINOM"}, {15, "DOMEMP", "UNISOC"}, {15, "CONDOB", "BDSOC"},  {15, "CODADM", "TBDSOC"},
    {15, "TIPIVA", "EMPSOC"}, {16, "PERCON", "EMAIL"},  {16, "REPIV1", "USSAAS"}, {16, "ENT", "FORCUE"},
    {18, "TELEMP", "TELPER"}, {18, "PERCON", "MAIPER"}, {30, "SOPIV1", "LET"},    {40, "EMP1", "REGMER"},
    {40, "EMP2", "TOM"},      {40, "EMP3", "FOL"},      {40, "SOPIV1", "HOJ"},
};

}  // namespace

void LeerFichaEmpresa(TFichaEmpresa& f, bool& SoloDepSoc) {
  // Reset first, so that a company without record 18 answers false.
  SoloDepSoc = false;
  const auto poner = [&f](const TFilaDatos& fila, const char* columna, const char* campo) {
    f.insert(QLatin1String(campo), fila.value(QLatin1String(columna)));
  };
  // One pass over the records; each goes through the table of renamed columns and then through the
  // special cases. A record that does not exist leaves its fields out of f.
  for (const TFilaDatos& fila : LeerFilasFichero(kFicha, QStringLiteral("COD"), 0, TCadenaFiltro())) {
    const int registro = fila.value(QStringLiteral("COD")).toInt();
    for (const TCampoFicha& c : kCamposFicha)
      if (c.Registro == registro) poner(fila, c.Columna, c.Campo);
    switch (registro) {
      case 1: {
        for (const char* c : {"CIFEMP", "TIPREG", "VIAEMP", "DOMEMP", "NUMEMP", "ESCEMP", "PISEMP", "PUEEMP",
                              "TELEMP", "POSEMP", "POBEMP", "PROEMP", "FAX", "CODADM", "PERCON", "ENT", "NOMENT",
                              "SUC", "NOMSUC", "DC", "CTA", "CCC", "DIG", "DIGAUX", "BDNOM"})
          poner(fila, c, c);
        const QString nombre = fila.value(QStringLiteral("NOMEMP")).toString().trimmed();
        const QString fiscal = fila.value(QStringLiteral("FISEMP")).toString().trimmed();
        // The two parts are shown as one name, "NOMEMP, FISEMP". GrabarFichaEmpresa stores that
        // whole name in NOMEMP and empties FISEMP, so reading it again does not add the second
        // part twice.
        f.insert(QStringLiteral("NOMEMP"), fiscal.isEmpty() ? nombre : nombre + QStringLiteral(", ") + fiscal);
        break;
      }
      case 16: {
        // Stored protected; the same cpInstalacion is used by GrabarFichaEmpresa when it protects
        // the value again.
        const QString clave = fila.value(QStringLiteral("REPIV2")).toString();
        f.insert(QStringLiteral("PSSAAS"), DesprotegerDato(clave, cpInstalacion));
        break;
      }
      case 18:
        SoloDepSoc = fila.value(QStringLiteral("REPIV1")).toString().trimmed() == QLatin1String("*");
        break;
      default: break;
    }
  }
  // The company's object and the observations: the memos of records 1 and 2.
  for (const auto& [registro, campo] : {std::pair{1, "OBJSOC"}, std::pair{2, "OBS"}}) {
    // Without the record the field stays out of f, and GrabarFichaEmpresa then leaves that memo
    // alone, because it writes only the memos f contains.
    if (!LocalizarRegistro(kFicha, registro)) continue;
    QString texto;
    LeerCampoMemo(kFicha, QStringLiteral("OBJSOC"), texto);
    f.insert(QLatin1String(campo), texto);
  }
}

// True only while the loaded parameters have the link off and the record names a database for it,
// so a link already on is not marked again.
bool EnlaceSociedadesNuevo(const TFichaEmpresa& f) {
  return !ParametrosActual().EnlaceSociedades && !Texto(f, "BDSOC").isEmpty();
}

void GrabarFichaEmpresa(const TFichaEmpresa& f, const TEleccionCreacion& e, bool Copiada, bool MarcaSoloDepSoc) {
  QStringList uno{"CIFEMP", "NOMEMP", "FISEMP", "TIPREG", "VIAEMP", "DOMEMP", "NUMEMP", "ESCEMP", "PISEMP",
                  "PUEEMP", "TELEMP", "POSEMP", "POBEMP", "PROEMP", "FAX",    "CODADM", "PERCON", "CCC"};
  QStringList valoresUno{Texto(f, "CIFEMP"), Texto(f, "NOMEMP"), QString(), NumeroTexto(f, "TIPREG"),
                         Texto(f, "VIAEMP"), Texto(f, "DOMEMP"), Texto(f, "NUMEMP"), Texto(f, "ESCEMP"),
                         Texto(f, "PISEMP"), Texto(f, "PUEEMP"), Texto(f, "TELEMP"), NumeroTexto(f, "POSEMP"),
                         Texto(f, "POBEMP"), Texto(f, "PROEMP"), Texto(f, "FAX"),    NumeroTexto(f, "CODADM"),
                         Texto(f, "PERCON"), Texto(f, "CCC")};
  QStringList quince{"DOMEMP", "CONDOB", "CODADM", "TIPIVA"};
  QStringList valoresQuince{Texto(f, "UNISOC"), Texto(f, "BDSOC"), NumeroTexto(f, "TBDSOC"), NumeroTexto(f, "EMPSOC")};
  // A copied database keeps the digits and the plan its accounts were made with. For a new one the
  // record's own figures win, and a 0 takes the value chosen at creation: DIG 0 with CrearDigitos
  // 8 stores 8.
  if (!Copiada) {
    const qlonglong dig = Entero(f, "DIG"), aux = Entero(f, "DIGAUX"), plan = Entero(f, "TIPPLA");
    uno << QStringLiteral("DIG") << QStringLiteral("DIGAUX");
    valoresUno << QString::number(dig != 0 ? dig : e.CrearDigitos) << QString::number(aux != 0 ? aux : e.CrearAuxiliar);
    quince << QStringLiteral("DIGAUX");
    // A blank company's plan (kind + 10) is stored as its plan number.
    valoresQuince << QString::number(plan != 0 ? plan : e.PlanDefecto % 10);
  }
  // An empty mark is written as well, which clears a "*" left from before; LeerFichaEmpresa reads
  // it back as SoloDepSoc.
  const QString marca = MarcaSoloDepSoc ? QStringLiteral("*") : QString();
  // One call for all these records, so that the check of the values covers the whole set before
  // any of it is stored.
  EscribirRegistros({
      {1, uno, valoresUno},
      {2,
       {"MODREC", "DIGAUX", "NOMEMP", "REQ"},
       {NumeroTexto(f, "TIPEMP"), NumeroTexto(f, "FECCON"), Texto(f, "WEB"), Texto(f, "BAJ")}},
      {13, {"DIG"}, {NumeroTexto(f, "FORADM")}},
      {14, {"SOPIV3", "SOPIV4"}, {Texto(f, "CERTI"), Texto(f, "MEMO")}},
      {15, quince, valoresQuince},
      {16,
       {"PERCON", "REPIV1", "REPIV2", "ENT"},
       {Texto(f, "EMAIL"), Texto(f, "USSAAS"),
        Texto(f, "PSSAAS").isEmpty() ? QString() : ProtegerDato(Texto(f, "PSSAAS"), cpInstalacion),
        NumeroTexto(f, "FORCUE")}},
      {18, {"TELEMP", "PERCON", "REPIV1"}, {Texto(f, "TELPER"), Texto(f, "MAIPER"), marca}},
      {30, {"SOPIV1"}, {Texto(f, "LET")}},
      {40,
       {"EMP1", "EMP2", "EMP3", "SOPIV1"},
       {NumeroTexto(f, "REGMER"), NumeroTexto(f, "TOM"), NumeroTexto(f, "FOL"), Texto(f, "HOJ")}},
  });
  // The corporate-tax link switched on with its database.
  if (EnlaceSociedadesNuevo(f)) EscribirRegistros({{20, {"SOPIV4"}, {QStringLiteral("*")}}});
  // The memos, when the record carries them; the engine's refusal gives
  // its reason beneath.
  for (const auto& [registro, campo] : {std::pair{1, "OBJSOC"}, std::pair{2, "OBS"}})
    if (f.contains(QLatin1String(campo)))
      EscribirRegistroFichero(12, [&, registro = registro, campo = campo] {
        // Both memos live in the column OBJSOC, the company's object in record 1 and the
        // observations in record 2.
        return ModificarRegistroMemo(kFicha, QString::number(registro), QStringLiteral("OBJSOC"),
                                     f.value(QLatin1String(campo)).toString());
      });
}

// Stamps today's date in DIG of each record number listed in the file, in file 12 when Actual is
// true and in the company file 8012 otherwise. Without the list nothing is stamped.
void MarcarVersiones(bool Actual) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString lista = BuscarSinMayusculas(RutaPlataforma(a->DiscoPrograma + a->RutaRaiz),
                                            QStringLiteral("DUVURO/CONFIG/DUVURO_P.VZK"));
  if (lista.isEmpty() || !QFileInfo::exists(lista)) return;
  const int fichero = Actual ? 12 : kFicha;
  const QString hoy = QString::number(FechaHoy());
  for (const QString& linea : LeerLineasFichero(lista)) {
    bool numero = false;
    // The fourth comma-separated value is the record number: "a,b,c,27" gives 27. Lines with no
    // number there, or with 0 or less, are skipped, and so is record 512.
    const int registro = linea.split(QLatin1Char(',')).value(3).trimmed().toInt(&numero);
    if (!numero || registro <= 0 || registro == 512) continue;
    InsertarYModificarRegistro(fichero, QString::number(registro), QStringLiteral("DIG"), hoy, 12);
  }
}

// ---- Creating ----

bool EmpresaEnUsoOtroPuesto(const TAplicacion& a, const QString& Codigo) {
  if (!CodigoEmpresaValido(Codigo)) return false;
  QStringList marcas = MarcasPuestoVivas(CarpetaMarcas(a, Codigo), Codigo);
  // This workstation's own marker does not count as another one in use. It is taken out both as
  // stored and as an absolute path, since the list may hold either form.
  if (auto* propia = qobject_cast<TMarcaPuesto*>(a.MarcaPuesto)) {
    marcas.removeAll(propia->Fichero());
    marcas.removeAll(QFileInfo(propia->Fichero()).absoluteFilePath());
  }
  return !marcas.isEmpty();
}

// Creada turns true only when this call made the database; true can also be answered for one that
// already existed, whose record is then written. Failures after the making reach the caller as
// exceptions, and failures of the making itself are told here and answered with false.
bool CrearBaseDatosEmpresa(TAplicacion& a, const TDatosRegistroEmpresa& Registro, const TFichaEmpresa& Ficha,
                           const TEleccionCreacion& e, bool MarcaSoloDepSoc, bool& Creada,
                           const std::function<void()>& EscribirListas) {
  Creada = false;
  const QString codigo = Registro.Codigo;
  if (!CodigoEmpresaValido(codigo)) {
    if (!codigo.isEmpty() && codigo.at(0).isDigit())
      MensajeAviso(QStringLiteral("El código de la empresa debe comenzar con una letra"));
    else
      MensajeAviso(QStringLiteral("Código de empresa incorrecto"),
                   QStringLiteral("Sólo admite letras y números, hasta seis, empezando por una letra"));
    return false;
  }
  bool copiada = false;
  // The line as it was, put back when the database cannot be made.
  const QStringList lineas = LeerFicheroConfiguracionActual(kPrograma, QStringLiteral("BD") + codigo, QString());
  const bool habia = !lineas.isEmpty();
  const QString anterior = habia ? ValorLinea(lineas.first()) : QString();
  // Restores the earlier line, or removes the new one when there was none. It also runs inside
  // catch blocks, so a program error of its own is shown and not thrown, which lets the first
  // failure go on to the caller.
  const auto reponer = [&] {
    try {
      if (habia)
        ReemplazarConfiguracionActual(kPrograma, QStringLiteral("BD") + codigo, anterior);
      else
        BorrarConfiguracionActual(kPrograma, QStringLiteral("@BD") + codigo);
    } catch (const ErrorPrograma& error) {
      // The registry keeps the new line: said, so that it can be mended.
      MensajeAviso(error.Mensaje());
    }
    a.CerrarFichero(921);
  };

  // The remote version neither registers nor creates here; it goes straight to filling in a
  // database that is found.
  if (!a.VersionRemota) {
    GrabarRegistroEmpresa(Registro);
    CerrarSegundaBase(a);
    bool existe = false;
    try {
      existe = a.BuscarAplicacion(kPrograma, Disco(a), codigo);
    } catch (...) {
      // A database there that the engine cannot open: the line as it was.
      reponer();
      throw;
    }
    if (!existe) {
      if (!e.BDaCopiar.isEmpty()) {
        // CopiarBaseDatos has already told the reason when it answers false, so only the line is
        // put back.
        if (!CopiarBaseDatos(a, e.BDaCopiar, codigo, e.CopiarMaestros)) {
          reponer();
          return false;
        }
        copiada = true;
      } else {
        // Opening works on a.BDatos, which is changed to the new code below; the old value is kept
        // to return to it on failure. After success the new company stays as the open one.
        const QString abierta = a.BDatos;
        // Opens the company of a.BDatos: false when it failed, with why.
        const auto abrir = [&a](QString& Motivo) {
          try {
            // Abrir answers false when the company was opened; on true the reason is in
            // MensajeProceso.
            if (!a.Abrir(false)) return true;
            Motivo = a.MensajeProceso;
          } catch (const ErrorPrograma& error) {
            Motivo = error.Mensaje();
          } catch (const EDatabaseError& error) {
            Motivo = error.Mensaje;
          } catch (const std::exception& error) {
            Motivo = QString::fromLocal8Bit(error.what());
          }
          return false;
        };
        AbrirMensajeProceso(QStringLiteral("Creando Empresa"), false);
        QString motivo;
        a.BDatos = codigo;
        const bool hecha = abrir(motivo);
        // Reached after a failed opening too, since abrir turns standard and program exceptions
        // into a reason, so the progress window is gone before the message appears.
        CerrarMensajeProceso();
        if (!hecha) {
          reponer();
          MensajeAviso(QStringLiteral("No se ha podido crear la contabilidad"), motivo);
          // Back to the company that was open; a failure there is told too,
          // as no company is open then.
          a.BDatos = abierta;
          QString motivoAbierta;
          if (!abierta.isEmpty() && !abrir(motivoAbierta))
            MensajeAviso(QStringLiteral("No se ha podido abrir la contabilidad %1").arg(abierta), motivoAbierta);
          return false;
        }
      }
      // Set only after a copy or an opening that succeeded; the catch further down relies on it to
      // know whether the configuration line must be undone.
      Creada = true;
    }
  }

  // The search is made afresh, so that the database just made is the one reached through file 8012
  // in the steps that follow.
  CerrarSegundaBase(a);
  if (a.BuscarAplicacion(kPrograma, Disco(a), codigo)) {
    try {
      // Only a copy that was asked to bring the company record along keeps it untouched, together
      // with its version dates; any other case writes the record given.
      if (!(copiada && e.CopiarEmpresa)) {
        GrabarFichaEmpresa(Ficha, e, copiada, MarcaSoloDepSoc);
        if (EscribirListas) EscribirListas();
        MarcarVersiones(false);
      }
      const int instalacion = DatosPrincipal().TipoInstalacion;
      // The two initialisations are independent. Option 1 with installation type 0 runs only the
      // first, option 4 with type 0 only the second, and option 1 with another type runs both.
      if (e.FicherosDefecto) InicializarDatosEmpresa(false, false, e.CrearDigitos, instalacion);
      if (e.SoloDepSoc || instalacion != 0) InicializarDatosEmpresa(false, true, e.CrearDigitos, instalacion);
      if (e.PlanDefecto >= 1 && e.PlanDefecto <= 9)
        CrearPlanContable(e.PlanDefecto, e.CrearDigitos, e.CrearAuxiliar, false);
    } catch (...) {
      // A database just made without its company: not in the registry, so
      // that the same code creates it again.
      if (Creada) reponer();
      throw;
    }
  }
  // The parameters are read again because the record and the default data may just have changed.
  LeerParametrosEmpresa();
  return true;
}

// Makes the database of a company that has its line but no database yet. It acts only on a line
// marked "*" at position 9, and leaves a database that already exists as it is.
TEmpresaRegistrada CrearEmpresaRegistrada(TAplicacion& a, const QString& Codigo, int Digitos) {
  if (a.VersionRemota || !CodigoEmpresaValido(Codigo)) return kNadaQueCrear;
  QString valor;
  LeerConfiguracionActual(kPrograma, QStringLiteral("BD") + Codigo, valor);
  const QStringList items = valor.split(kSep);
  // A shorter line has no position 9, so it cannot carry the mark.
  if (items.size() < 10 || items.at(9).trimmed() != QLatin1String("*")) return kNadaQueCrear;
  CerrarSegundaBase(a);
  // Only asks whether the database exists; it is closed again at once, as CrearBaseDatosEmpresa
  // makes its own search.
  const bool existe = a.BuscarAplicacion(kPrograma, Disco(a), Codigo);
  CerrarSegundaBase(a);
  if (existe) return kNadaQueCrear;
  const auto item = [&items](int i) { return items.value(i).trimmed(); };
  TDatosRegistroEmpresa r;
  r.Codigo = Codigo;
  r.Nombre = item(0);
  r.Calle = item(1);
  r.Postal = item(2).toInt();
  r.Poblacion = item(3);
  r.Provincia = item(4);
  r.Cif = item(5);
  // Decoded because ValorRegistroEmpresa encodes it again when the line is rewritten; passing it
  // on as read would encode it twice.
  r.Contrasena = DecodificarClave(item(6));
  r.Usuarios = item(8);
  // Keeps the "*" in the rewritten line; a later call still stops at the test for an existing
  // database.
  r.Nueva = true;
  r.Baja = item(11);
  const TFichaEmpresa ficha{{QStringLiteral("COD"), Codigo},       {QStringLiteral("NOMEMP"), r.Nombre},
                            {QStringLiteral("CIFEMP"), r.Cif},     {QStringLiteral("DOMEMP"), r.Calle},
                            {QStringLiteral("POSEMP"), r.Postal},  {QStringLiteral("POBEMP"), r.Poblacion},
                            {QStringLiteral("PROEMP"), r.Provincia}};
  bool creada = false;
  const bool bien =
      CrearBaseDatosEmpresa(a, r, ficha, EleccionCreacion(1, 1, Digitos, 0, {}, false, false), false, creada);
  // The company's own database is no second database of its own opening.
  CerrarSegundaBase(a);
  // Success without creada means that the database was found after all, so nothing had to be
  // created.
  return !bien ? kNoCreada : creada ? kCreadaAbierta : kNadaQueCrear;
}

void TerminarTrasCreacion(TAplicacion& a) {
  // The flag is set before the window is told to finish, and stays set when there is no main
  // window.
  a.TerminacionPedida = true;
  if (a.VentanaPrincipal) a.VentanaPrincipal->TerminarAplicacion();
}

// ---- Copying ----

bool CopiarBaseDatos(TAplicacion& a, const QString& Origen, const QString& Destino, bool SoloMaestros) {
  if (!EsMotorBD(a.TipoBD, mbLocal)) {
    MensajeAviso(QStringLiteral("Opción temporalmente deshabilitada"),
                 QStringLiteral("Utilice el panel de control para crear la contabilidad"));
    return false;
  }
  // Both codes become folder and table names, so they are checked before any path or statement is
  // built from them.
  if (!CodigoEmpresaValido(Origen) || !CodigoEmpresaValido(Destino) || Origen == Destino) {
    MensajeAviso(QStringLiteral("Debe indicar la contabilidad de la que desea hacer la copia"));
    return false;
  }
  const QString origen = CarpetaEmpresa(a, Origen);
  const QString baseOrigen = QDir(origen).filePath(Origen + QStringLiteral(".db3"));
  if (!QFileInfo(baseOrigen).isFile()) {
    MensajeAviso(QStringLiteral("Base de datos inexistente"));
    return false;
  }
  if (EmpresaEnUsoOtroPuesto(a, Origen)) {
    MensajeAviso(QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación"),
                 QStringLiteral("No se puede realizar la copia de la contabilidad"));
    return false;
  }
  const QString destino = CarpetaEmpresa(a, Destino);
  // An existing folder is refused even when empty: the clean-up after a failure deletes the files
  // in it, so it must hold nothing but what this call put there.
  if (QFileInfo::exists(destino)) {
    MensajeAviso(QStringLiteral("Ya existe la carpeta de la contabilidad ") + Destino);
    return false;
  }
  MensajeAviso(QStringLiteral("Asegúrese de que la Contabilidad de la que desea realizar"),
               QStringLiteral("la copia, no está en uso"));
  AbrirMensajeProceso(QStringLiteral("Realizando copia de ficheros"), false);
  // The destructor closes the progress window on each way out from here, exceptions included.
  struct TCerrar {
    ~TCerrar() { CerrarMensajeProceso(); }
  } cerrar;

  const QMap<int, bool> ficheros = FicherosPermanentes(a);
  const QString baseDestino = QDir(destino).filePath(Destino + QStringLiteral(".db3"));
  // Each step needs the one before it, and && stops at the first failure. The tables are renamed
  // in the snapshot, so the source database keeps its own names.
  bool bien = QDir().mkpath(destino) && InstantaneaLocal(baseOrigen, baseDestino) &&
              RenombrarTablas(baseDestino, Origen, Destino, ficheros, SoloMaestros);
  if (bien) {
    // The company's own text files ("<code>...TXT") under the new code.
    for (const QFileInfo& f : QDir(origen).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
      const QString n = f.fileName();
      if (!n.startsWith(Origen) || !n.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) continue;
      // "ABC01.TXT" is copied as "XYZ01.TXT". One failed file does not stop the loop, but it makes
      // the whole copy count as failed and be removed below.
      if (!QFile::copy(f.filePath(), QDir(destino).filePath(Destino + n.mid(Origen.size())))) bien = false;
    }
  }
  if (!bien) {
    VaciarCarpeta(destino);
    MensajeAviso(QStringLiteral("No se ha podido copiar la contabilidad ") + Origen);
  }
  return bien;
}

// ---- Deleting ----

bool BorrarBaseDatosEmpresa(TAplicacion& a, const QString& Codigo) {
  if (!CodigoEmpresaValido(Codigo)) return false;
  // The open company's files are in use by this same program, so another company has to be opened
  // first.
  if (Codigo == a.BDatos) {
    MensajeAviso(QStringLiteral("No se puede eliminar la contabilidad activa"));
    return false;
  }
  if (EmpresaEnUsoOtroPuesto(a, Codigo)) {
    MensajeAviso(QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación"),
                 QStringLiteral("No se puede eliminar la contabilidad"));
    return false;
  }
  const bool local = EsMotorBD(a.TipoBD, mbLocal);
  const bool firebird = EsMotorBD(a.TipoBD, mbFirebird);
  if (firebird && !a.ServidorClientServer.isEmpty()) {
    // The database file is the server's: it cannot be moved from here.
    MensajeAviso(QStringLiteral("La base de datos de la contabilidad está en el servidor"),
                 QStringLiteral("No se puede eliminar desde este puesto"));
    return false;
  }
  CerrarSegundaBase(a);
  // The local connection is closed before the files are moved, as an open database file may refuse
  // to move.
  if (local) CerrarConexionLocal(CarpetaEmpresa(a, Codigo));
  // From here on the company is no longer registered, whatever happens to its files; false can
  // still be answered when the folder does not go.
  BorrarRegistroEmpresa(Codigo);
  // With other engines only the configuration line is removed here, and the database itself is not
  // touched.
  if (!local && !firebird) return true;

  AbrirMensajeProceso(QStringLiteral("Borrando Base de datos"), false);
  struct TCerrar {
    ~TCerrar() { CerrarMensajeProceso(); }
  } cerrar;
  const QString borradas = CarpetaBorradas(a);
  const QString destino = QDir(borradas).filePath(Codigo);
  QDir().mkpath(borradas);
  // Empties what an earlier deletion of the same code left, because QFile::rename and QFile::copy
  // do not overwrite an existing file. Only the latest deletion of a code is therefore kept.
  VaciarCarpeta(destino);
  QDir().mkpath(destino);
  bool bien = true;
  if (local) {
    const QString carpeta = CarpetaEmpresa(a, Codigo);
    const QFileInfo info(carpeta);
    // A link in place of the folder is removed as a link, never followed.
    if (info.isSymLink()) {
      bien = QFile::remove(carpeta);
    } else if (info.isDir()) {
      for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::Files | QDir::System | QDir::Hidden))
        MoverFichero(f, destino);
      // The result of each move needs no check of its own: a file that stayed behind makes rmdir
      // fail, and that gives the message and the false answer.
      bien = QDir().rmdir(carpeta);
    }
    if (!bien) MensajeAviso(QStringLiteral("Error al borrar carpeta"));
  } else {
    // On Firebird the companies share this folder, so files are picked by name. For "ABC" these
    // are "ABC.GDB" and the texts that begin with "ABCV"; "ABCD.GDB" stays where it is.
    const QDir datos(CarpetaDatos(a));
    for (const QFileInfo& f : datos.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
      const QString n = f.fileName();
      const bool base = n.compare(Codigo + QStringLiteral(".GDB"), Qt::CaseInsensitive) == 0;
      const bool texto = n.startsWith(Codigo + QLatin1Char('V')) && n.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive);
      if (base || texto) MoverFichero(f, destino);
    }
  }
  a.CerrarFichero(921);
  return bien;
}
