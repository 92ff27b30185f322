#include "app/CopiasSeguridad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "app/Aplicacion.h"
#include "app/MarcaPuesto.h"
#include "common/CodigosPagina.h"
#include "common/Mensajes.h"
#include "data/ClaveEmpresa.h"
#include "data/Configuracion.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "platform/ficheros/FicheroSeguro.h"
#include "platform/win/Rutas.h"
#include "platform/zip/ArchivoZip.h"
#include "platform/zip/CrearZip.h"

namespace {

const QChar kSeparador(0x00FF);
const char* const kClavesDatos[8] = {"EMP", "DIR", "POS", "POB", "PRO", "CIF", "CON", "USU"};
const QString kErrorRestaurar = QStringLiteral("Se ha producido un error al recuperar el fichero de copia de seguridad");
const QString kUnidadNoValida = QStringLiteral("No se indicó una unidad de destino válida para realizar la copia");

QString EntradaRegistro(const TAplicacion& a) {
  QString valor;
  LeerConfiguracionActual(a.Aplicacion, QStringLiteral("BD") + a.BDatos, valor);
  return valor;
}

// The company password of a registry entry, unscrambled, as the zip's
// 8-bit text.
QByteArray ClaveDeEntrada(const QString& Entrada) {
  return DecodificarClave(Entrada.split(kSeparador).value(6)).toLatin1();
}

// The file of the engine that holds the company's database in its data
// folder (bare name), or empty.
QString FicheroBaseDatos(const TAplicacion& a) {
  if (EsMotorBD(a.TipoBD, mbLocal)) return QFileInfo(FicheroLocalDeCarpeta(a.RutaDatos)).fileName();
  if (EsMotorBD(a.TipoBD, mbFirebird)) return a.BDatos + QStringLiteral(".GDB");
  return QString();
}

// The engine's side files of a database (journal, write-ahead log): never
// copied, as the snapshot stands for the database whole.
bool EsFicheroAuxiliarMotor(const QString& Nombre) {
  for (const char* s : {"-journal", "-wal", "-shm"})
    if (Nombre.endsWith(QLatin1String(s), Qt::CaseInsensitive)) return true;
  return false;
}

// Whether a database file unpacked from an archive opens as one on the
// company's engine (the local engine also checks its pages).
bool BaseDatosLegible(const TAplicacion& a, const QString& Fichero) {
  if (EsMotorBD(a.TipoBD, mbFirebird)) {
    try {
      TIBDatabase bd;
      bd.setDatabaseName(Fichero);
      bd.setUsuario(a.UsuarioAdministradorIB);
      bd.setClave(a.PasswordAdministradorIB);
      bd.Open();
      bd.Ejecutar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
      bd.Close();
      return true;
    } catch (const EDatabaseError&) {
      return false;
    }
  }
  if (!EsMotorBD(a.TipoBD, mbLocal)) return true;
  static int contador = 0;
  const QString nombre = QStringLiteral("duvuro_comprobar_%1").arg(++contador);
  bool bien = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(Fichero);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open()) {
      QSqlQuery q(db);
      bien = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() && q.value(0).toString() == QLatin1String("ok");
      q.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return bien;
}

// Whether another program is attached to the company's Firebird database,
// asked of the server. A connection not open, or found gone by the
// question (a server stopped or killed since its last statement), is made
// again and asked once more. When the server cannot answer, Motivo holds
// why: nobody can then say that the file is at rest.
bool OtrasConexionesFirebird(TConexionBD* c, QString& Motivo) {
  Motivo.clear();
  if (!c) {
    Motivo = TextoSinConexionBD();
    return false;
  }
  const auto preguntar = [c] {
    return c->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                      "AND COALESCE(MON$SYSTEM_FLAG, 0) = 0"))
               .Filas.value(0)
               .value(0)
               .toInt() > 0;
  };
  try {
    if (!c->Connected()) c->Reconectar();
    try {
      return preguntar();
    } catch (const EDatabaseError&) {
      // A connection found gone is made again by the next statement.
      if (!c->Perdida()) throw;
    }
    return preguntar();
  } catch (const EDatabaseError& e) {
    Motivo = e.Mensaje.trimmed().isEmpty() ? TextoSinConexionBD() : e.Mensaje;
    return false;
  }
}

// The live lock markers of the company other than this program's own.
QStringList OtrosPuestos(const TAplicacion& a) {
  QStringList marcas = MarcasPuestoVivas(a.RutaDatos, a.BDatos);
  if (auto* propia = qobject_cast<TMarcaPuesto*>(a.MarcaPuesto)) {
    marcas.removeAll(propia->Fichero());
    marcas.removeAll(QFileInfo(propia->Fichero()).absoluteFilePath());
  }
  return marcas;
}

// Whether this workstation is alone in the company, so that its files may
// be copied or replaced: no live mark of another workstation in the data
// folder and, on Firebird, no other attachment the server knows of (a
// workstation whose mark is in another data folder, or could not be
// written, is seen only there). When another is inside, or the server
// cannot say, the window says so under Negativa and the answer is false.
bool PuestoSolo(TAplicacion& a, const QString& Negativa) {
  if (EsMotorBD(a.TipoBD, mbFirebird)) {
    QString motivo;
    const bool otras = OtrasConexionesFirebird(a.BasedeDatosIB, motivo);
    if (!motivo.isEmpty()) {
      MensajeAviso(Negativa + QStringLiteral(": no se ha podido comprobar si existe otro puesto de trabajo dentro "
                                             "de la aplicación"),
                   motivo);
      return false;
    }
    if (otras) {
      MensajeAviso(QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación"), Negativa);
      return false;
    }
  }
  if (!OtrosPuestos(a).isEmpty()) {
    MensajeAviso(QStringLiteral("Existe otro puesto de trabajo dentro de la aplicación"), Negativa);
    return false;
  }
  return true;
}

void CerrarConexionesEmpresa(TAplicacion& a) {
  if (a.BasedeDatos) a.BasedeDatos->Close();
  if (EsMotorBD(a.TipoBD, mbLocal) && !a.RutaDatos.isEmpty()) CerrarConexionLocal(a.RutaDatos);
  // The other programs' databases stay open: the access log is written
  // there at the end.
  if (EsMotorBD(a.TipoBD, mbFirebird) && a.BasedeDatosIB) a.BasedeDatosIB->Close();
  QList<int> abiertos;
  for (int i = 1; i <= a.TablaFic && i <= 300; ++i)
    if (a.IndiceFic[i] > 0) abiertos << a.IndiceFic[i];
  for (int n : abiertos) a.CerrarFichero(n);
}

void ReabrirConexionesEmpresa(TAplicacion& a) {
  try {
    if (a.BasedeDatos && EsMotorBD(a.TipoBD, mbLocal)) a.BasedeDatos->Open(true);
    if (EsMotorBD(a.TipoBD, mbFirebird) && a.BasedeDatosIB) a.BasedeDatosIB->Open();
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje);
  }
}

// Opens the company's database again when the scope ends, however it
// ends.
struct TReabrirAlSalir {
  TAplicacion& a;
  ~TReabrirAlSalir() { ReabrirConexionesEmpresa(a); }
};

// The name a file of the archive takes in the data folder: the database
// file's own spelling when they differ only in case.
QString NombreDestino(const TAplicacion& a, const QString& Nombre) {
  const QString bd = FicheroBaseDatos(a);
  return !bd.isEmpty() && Nombre.compare(bd, Qt::CaseInsensitive) == 0 ? bd : Nombre;
}

// Moves the files named back from Desde to Hacia, replacing what is there.
void Devolver(const QStringList& Nombres, const QString& Desde, const QString& Hacia) {
  for (const QString& n : Nombres) {
    const QString destino = QDir(Hacia).filePath(n);
    if (QFileInfo::exists(destino)) QFile::remove(destino);
    QFile::rename(QDir(Desde).filePath(n), destino);
  }
}

// A value of the company's record file as the registry may hold it: no
// separator, no "=" and no control characters.
QString ValorRegistro(QString v) {
  v.remove(kSeparador);
  v.remove(QLatin1Char('='));
  v.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
  return v;
}

}  // namespace

bool InstantaneaLocal(const QString& Origen, const QString& Destino) {
  static int contador = 0;
  const QString nombre = QStringLiteral("duvuro_copia_%1").arg(++contador);
  bool bien = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(Origen);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(EsperaBloqueoLocal));
    if (QFileInfo(Origen).isFile() && db.open()) {
      QSqlQuery q(db);
      q.prepare(QStringLiteral("VACUUM INTO ?"));
      q.addBindValue(Destino);
      bien = q.exec();
      q.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(nombre);
  return bien && QFileInfo(Destino).isFile();
}


QString NombreFicheroCopia(const QString& Programa, const QString& BD) {
  return TAplicacion::NombreCortoPrograma(Programa) + BD + QStringLiteral(".zip");
}

QString NombreCopiaSQL(const QString& Programa, const QString& BD, int Fecha) {
  const QString ddmmyyyy = QStringLiteral("%1%2%3")
                               .arg(Fecha % 100, 2, 10, QLatin1Char('0'))
                               .arg((Fecha / 100) % 100, 2, 10, QLatin1Char('0'))
                               .arg(Fecha / 10000, 4, 10, QLatin1Char('0'));
  return TAplicacion::NombreCortoPrograma(Programa) + QLatin1Char('_') + BD + QLatin1Char('_') + ddmmyyyy;
}

bool EsFicheroCopiaEmpresa(const QString& Nombre, const QString& BD) {
  if (BD.isEmpty() || Nombre.isEmpty()) return false;
  for (const QChar c : Nombre)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 ||
        c.unicode() == 0x7f)
      return false;
  if (Nombre.contains(QLatin1String(".."))) return false;
  if (Nombre.compare(BD + QStringLiteral("DAT.TXT"), Qt::CaseInsensitive) == 0) return true;
  return Nombre.size() > BD.size() + 1 && Nombre.startsWith(BD + QLatin1Char('.'), Qt::CaseInsensitive);
}

QStringList FicherosCopiaEmpresa(const QString& Carpeta, const QString& BD) {
  QStringList r;
  const QDir dir(Carpeta);
  for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    if (EsFicheroCopiaEmpresa(n, BD) && !QFileInfo(dir.filePath(n)).isSymLink()) r << n;
  return r;
}

QStringList LineasDatosEmpresa(const QString& Entrada) {
  const QStringList campos = Entrada.split(kSeparador);
  // Registry fields: name, address, postcode, town, province, tax
  // identity, password; the users allowed are the ninth.
  static const int kIndices[8] = {0, 1, 2, 3, 4, 5, 6, 8};
  QStringList lineas;
  for (int i = 0; i < 8; ++i) lineas << QLatin1String(kClavesDatos[i]) + campos.value(kIndices[i]);
  return lineas;
}

QString EntradaDeDatosEmpresa(const QStringList& Lineas) {
  QHash<QString, QString> valores;
  for (const QString& l : Lineas) {
    const QString clave = l.left(3);
    if (!valores.contains(clave)) valores.insert(clave, ValorRegistro(l.mid(3)));
  }
  QStringList campos;
  for (const char* c : {"EMP", "DIR", "POS", "POB", "PRO", "CIF", "CON"}) campos << valores.value(QLatin1String(c));
  campos << QStringLiteral("0") << valores.value(QStringLiteral("USU")) << QStringLiteral("*");
  return campos.join(kSeparador);
}

QString CarpetaSeguridadLibre(const QString& Carpeta, const QString& BD, int Fecha) {
  const QString base = BD + QStringLiteral("%1%2")
                                .arg(Fecha % 100, 2, 10, QLatin1Char('0'))
                                .arg((Fecha / 100) % 100, 2, 10, QLatin1Char('0'));
  const QDir dir(Carpeta);
  QString nombre = base;
  for (int n = 2; QFileInfo::exists(dir.filePath(nombre)); ++n) nombre = base + QString::number(n);
  return dir.filePath(nombre);
}

QString TipoColumnaCopiaSQL(int Tipo, int Longitud) {
  switch (Tipo) {
    case 0:
    case 16: return QString();
    case 1: return QStringLiteral("VARCHAR(%1)").arg(Longitud);
    case 3:
    case 13:
    case 14:
    case 15:
    case 17: return QStringLiteral("DECIMAL(15,4)");
    case 5: return QStringLiteral("VARCHAR(1)");
    case 7: return QStringLiteral("VARCHAR(6)");
    case 11: return QStringLiteral("TEXT");
    case 12: return QStringLiteral("BLOB");
    default: return QStringLiteral("INTEGER");
  }
}

QString SentenciaTablaCopiaSQL(const QString& Tabla, const QList<TCampoCopiaSQL>& Campos) {
  ComprobarIdentificadorSQL(Tabla);
  QStringList columnas, claves;
  for (const TCampoCopiaSQL& c : Campos) {
    const QString tipo = TipoColumnaCopiaSQL(c.Tipo, c.Longitud);
    if (tipo.isEmpty()) continue;
    ComprobarIdentificadorSQL(c.Nombre);
    columnas << c.Nombre + QLatin1Char(' ') + tipo + (c.Clave ? QStringLiteral(" NOT NULL") : QString());
    if (c.Clave) claves << c.Nombre;
  }
  if (!claves.isEmpty()) columnas << QStringLiteral("PRIMARY KEY (") + claves.join(QStringLiteral(", ")) + ')';
  return QStringLiteral("CREATE TABLE ") + Tabla + QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) + ')';
}

QString SentenciaInsertarCopiaSQL(const QString& Tabla, const QList<TCampoCopiaSQL>& Campos) {
  ComprobarIdentificadorSQL(Tabla);
  QStringList columnas, parametros;
  for (const TCampoCopiaSQL& c : Campos) {
    if (TipoColumnaCopiaSQL(c.Tipo, c.Longitud).isEmpty() || c.Tipo == 12) continue;
    ComprobarIdentificadorSQL(c.Nombre);
    columnas << c.Nombre;
    parametros << QLatin1Char(':') + c.Nombre;
  }
  return QStringLiteral("INSERT INTO ") + Tabla + QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) +
         QStringLiteral(") VALUES (") + parametros.join(QStringLiteral(", ")) + ')';
}

// ---- Backup ----

TCopiaSeguridad::TCopiaSeguridad(TAplicacion& Aplicacion) : a(Aplicacion) {}

void TCopiaSeguridad::CerrarConexiones() { CerrarConexionesEmpresa(a); }

void TCopiaSeguridad::ReabrirConexiones() { ReabrirConexionesEmpresa(a); }

bool TCopiaSeguridad::Realizar(const QString& RutaCopias) {
  // A Firebird database another program has open would be copied torn;
  // so would one of which the server cannot say it. The local engine's
  // copy is a snapshot.
  if (EsMotorBD(a.TipoBD, mbFirebird) && !PuestoSolo(a, QStringLiteral("No se puede realizar la copia de seguridad")))
    return false;
  CerrarConexiones();
  TReabrirAlSalir reabrir{a};
  return EsMotorBD(a.TipoBD, mbSQLServer) ? RealizarCopiaSQL(RutaCopias) : RealizarCopia(RutaCopias);
}

bool TCopiaSeguridad::RealizarCopia(const QString& RutaCopias) {
  AbrirMensajeProceso(QStringLiteral("Realizando copia de seguridad"), false);
  const QString BD = a.BDatos;
  const QString carpeta = a.RutaDatos;
  FicheroCopia = QDir(RutaCopias).filePath(NombreFicheroCopia(a.Aplicacion, BD));
  const QString temporales = QFileInfo(a.RutaTemporales).isDir() ? a.RutaTemporales : QDir::tempPath();
  QTemporaryDir trabajo(QDir(temporales).filePath(QStringLiteral("copia-XXXXXX")));

  bool bien = trabajo.isValid() && !BD.isEmpty() && QFileInfo(RutaCopias).isDir();
  const QString entrada = EntradaRegistro(a);
  const QString datos = BD + QStringLiteral("DAT.TXT");
  const QString baseDatos = FicheroBaseDatos(a);
  QList<TFicheroZip> ficheros;
  for (const QString& n : FicherosCopiaEmpresa(carpeta, BD)) {
    if (!bien) break;
    if (EsFicheroAuxiliarMotor(n)) continue;
    // The record file is written anew from the registry entry.
    if (!entrada.isEmpty() && n.compare(datos, Qt::CaseInsensitive) == 0) continue;
    const QString origen = QDir(carpeta).filePath(n);
    if (EsMotorBD(a.TipoBD, mbLocal) && n == baseDatos) {
      const QString copia = trabajo.filePath(n);
      bien = InstantaneaLocal(origen, copia);
      ficheros.append({n, copia});
    } else if (EsMotorBD(a.TipoBD, mbFirebird) && n.compare(baseDatos, Qt::CaseInsensitive) == 0) {
      // Every connection is closed and no other is attached: the file is
      // at rest. It is copied first, so that nothing can reach it while
      // it is being zipped.
      const QString copia = trabajo.filePath(n);
      bien = QFile::copy(origen, copia);
      ficheros.append({n, copia});
    } else {
      ficheros.append({n, origen});
    }
  }
  // A copy without the company's database would be no copy at all (the
  // database on a server the folder does not hold).
  if (!baseDatos.isEmpty() && !FicherosCopiaEmpresa(carpeta, BD).contains(baseDatos, Qt::CaseInsensitive)) bien = false;
  QByteArray clave;
  if (bien && !entrada.isEmpty()) {
    clave = ClaveDeEntrada(entrada);
    const QByteArray texto =
        CodificarTexto(LineasDatosEmpresa(entrada).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                       TCodigoPagina::Windows1252);
    bien = GrabarFicheroSeguro(trabajo.filePath(datos), texto) == TGrabacionFichero::Grabado;
    ficheros.append({datos, trabajo.filePath(datos)});
  }
  if (bien) bien = CrearZip(FicheroCopia, ficheros, clave);
  CerrarMensajeProceso();
  if (!bien) {
    MensajeAviso(kUnidadNoValida);
    return false;
  }
  a.RegistrarOperacion(4, QString(), QString());
  MensajeAviso(QStringLiteral("Se ha generado correctamente el fichero de copia de seguridad"), FicheroCopia);
  return true;
}

bool TCopiaSeguridad::RealizarCopiaSQL(const QString& RutaCopias) {
  const QString temp = RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\") + a.Aplicacion +
                                      QStringLiteral("\\TEMP"));
  QDir().mkpath(temp);
  const QString base = NombreCopiaSQL(a.Aplicacion, a.BDatos, FechaHoy());
  const int error = ExportarCopiaSQLite(QDir(temp).filePath(base + QStringLiteral(".sdb")));
  if (error != 0) {
    CerrarMensajeProceso();
    MensajeAviso(QStringLiteral("Se ha Produccido un Error en la generación de el fichero de copia de seguridad"),
                 QStringLiteral("Nº Error ") + QString::number(error));
    return false;
  }
  AbrirMensajeProceso(QStringLiteral("Comprimiendo datos"), false);
  const QByteArray clave = a.VersionRemota ? a.PasswordSaaS.toLatin1() : ClaveDeEntrada(EntradaRegistro(a));
  FicheroCopia = QDir(RutaCopias).filePath(base + QStringLiteral(".ZIP"));
  QList<TFicheroZip> ficheros;
  const QDir dir(temp);
  for (const QString& n : dir.entryList(QDir::Files, QDir::Name))
    if (n.startsWith(base + QLatin1Char('.'), Qt::CaseInsensitive)) ficheros.append({n, dir.filePath(n)});
  const bool bien = QFileInfo(RutaCopias).isDir() && CrearZip(FicheroCopia, ficheros, clave);
  CerrarMensajeProceso();
  if (!bien) {
    MensajeAviso(kUnidadNoValida);
    return false;
  }
  for (const QString& n : dir.entryList({QStringLiteral("*.sdb")}, QDir::Files)) QFile::remove(dir.filePath(n));
  a.RegistrarOperacion(4, QString(), QString());
  MensajeAviso(QStringLiteral("Se ha generado correctamente el fichero de copia de seguridad"), base + QStringLiteral(".ZIP"));
  return true;
}

int TCopiaSeguridad::ExportarCopiaSQLite(const QString& Fichero) {
  AbrirMensajeProceso(QStringLiteral("Realizando copia de seguridad"), false);
  TConexionBD* origen = Origen ? Origen : a.ConexionSQL;
  // The data files of the catalogue that are not temporary, by number,
  // each with its fields in order.
  struct TFicheroCopia {
    int Numero = 0;
    QList<TCampoCopiaSQL> Campos;
  };
  QList<TFicheroCopia> lista;
  {
    std::unique_ptr<TClientDataSet> ficheros(a.CrearTemporalFicheros(a.Aplicacion, true));
    for (ficheros->First(); !ficheros->Eof(); ficheros->Next())
      if (ficheros->FieldByName(QStringLiteral("TEM"))->AsString().trimmed().isEmpty())
        lista.append(TFicheroCopia{static_cast<int>(ficheros->FieldByName(QStringLiteral("COD"))->AsInteger()), {}});
    std::sort(lista.begin(), lista.end(), [](const TFicheroCopia& x, const TFicheroCopia& y) { return x.Numero < y.Numero; });
    std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(a.Aplicacion, 0));
    QHash<int, int> indice;
    for (int i = 0; i < lista.size(); ++i) indice.insert(lista.at(i).Numero, i);
    QHash<int, QList<QPair<int, TCampoCopiaSQL>>> porFichero;
    for (campos->First(); !campos->Eof(); campos->Next()) {
      const int fic = static_cast<int>(campos->FieldByName(QStringLiteral("FIC"))->AsInteger());
      if (!indice.contains(fic)) continue;
      TCampoCopiaSQL c;
      c.Nombre = campos->FieldByName(QStringLiteral("CAM"))->AsString().trimmed();
      c.Tipo = static_cast<int>(campos->FieldByName(QStringLiteral("TIP"))->AsInteger());
      c.Longitud = static_cast<int>(campos->FieldByName(QStringLiteral("LON"))->AsInteger());
      c.Clave = campos->FieldByName(QStringLiteral("CLA"))->AsString().trimmed() == QLatin1String("*");
      porFichero[fic].append({static_cast<int>(campos->FieldByName(QStringLiteral("ORD"))->AsInteger()), c});
    }
    for (TFicheroCopia& f : lista) {
      auto& c = porFichero[f.Numero];
      std::sort(c.begin(), c.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
      for (const auto& p : c) f.Campos << p.second;
    }
  }

  QFile::remove(Fichero);
  static int contador = 0;
  const QString nombre = QStringLiteral("duvuro_exportacion_%1").arg(++contador);
  int error = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(Fichero);
    if (!db.open()) error = lista.isEmpty() ? -1 : lista.first().Numero;
    const int N = static_cast<int>(lista.size());
    for (int n = 1; n <= N && error == 0; ++n) {
      const TFicheroCopia& f = lista.at(n - 1);
      error = f.Numero;
      ActualizarMensajeProceso(QStringLiteral("Creando Fichero %1 de %2").arg(n).arg(N));
      const QString tabla = a.BDatos + QStringLiteral("%1").arg(f.Numero, 3, 10, QLatin1Char('0'));
      QString crear, insertar;
      try {
        crear = SentenciaTablaCopiaSQL(tabla, f.Campos);
        insertar = SentenciaInsertarCopiaSQL(tabla, f.Campos);
      } catch (const EDatabaseError&) {
        break;
      }
      QSqlQuery q(db);
      if (!q.exec(crear)) break;
      // A file that cannot be read stays empty in the copy.
      TResultadoSQL filas;
      try {
        if (origen) filas = origen->Ejecutar(QStringLiteral("SELECT * FROM ") + origen->CitarIdentificador(tabla));
      } catch (const EDatabaseError&) {
        filas = TResultadoSQL();
      }
      QHash<QString, int> columnas;
      for (int i = 0; i < filas.Columnas.size(); ++i) columnas.insert(filas.Columnas.at(i).toUpper(), i);
      if (!db.transaction()) break;
      QSqlQuery ins(db);
      bool bien = ins.prepare(insertar);
      const int R = static_cast<int>(filas.Filas.size());
      for (int r = 0; r < R && bien; ++r) {
        ActualizarMensajeProceso(QStringLiteral("Compiando datos fichero %1 de %2 (%3 de %4)").arg(n).arg(N).arg(r + 1).arg(R));
        const QVariantList& fila = filas.Filas.at(r);
        for (const TCampoCopiaSQL& c : f.Campos) {
          if (TipoColumnaCopiaSQL(c.Tipo, c.Longitud).isEmpty() || c.Tipo == 12) continue;
          const QVariant v = fila.value(columnas.value(c.Nombre.toUpper(), -1));
          QVariant valor;
          if (!v.isNull()) {
            switch (c.Tipo) {
              case 1:
              case 5:
              case 7:
              case 11: valor = v.toString(); break;
              case 3:
              case 13:
              case 14:
              case 15:
              case 17: valor = v.toDouble(); break;
              default: valor = v.toLongLong(); break;
            }
          }
          ins.bindValue(QLatin1Char(':') + c.Nombre, valor);
        }
        bien = ins.exec();
      }
      ins.finish();
      if (!bien) {
        db.rollback();
        break;
      }
      if (!db.commit()) break;
      error = 0;
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  CerrarMensajeProceso();
  return error;
}

// ---- Restore ----

TRestauracionCopia::TRestauracionCopia(TAplicacion& Aplicacion) : a(Aplicacion) {}

QString TRestauracionCopia::ComprobarFichero(const QString& Fichero) const {
  if (!QFileInfo(Fichero).isFile()) return QStringLiteral("El fichero indicado no existe");
  if (QFileInfo(Fichero).fileName().compare(NombreFicheroCopia(a.Aplicacion, a.BDatos), Qt::CaseInsensitive) != 0)
    return QStringLiteral("Fichero de copia de seguridad incorrecto");
  return QString();
}

bool TRestauracionCopia::Restaurar(const QString& Fichero) {
  DirectorioNuevo.clear();
  // A SQL Server copy is not restored here (its entry is not offered).
  if (EsMotorBD(a.TipoBD, mbSQLServer)) return false;
  const QString aviso = ComprobarFichero(Fichero);
  if (!aviso.isEmpty()) {
    MensajeAviso(aviso);
    return false;
  }
  if (!Confirmar(QStringLiteral("Confirme que desea recuperar la copia de seguridad"), QString(), false)) return false;
  // Asked on the company's open connection, before it is closed: a file
  // another workstation has open would go on taking its entries after it
  // is moved aside.
  if (!PuestoSolo(a, QStringLiteral("No se puede realizar la recuperación de datos"))) return false;
  CerrarConexionesEmpresa(a);
  TReabrirAlSalir reabrir{a};
  const QString BD = a.BDatos;
  const QString carpeta = a.RutaDatos;
  AbrirMensajeProceso(QStringLiteral("Recuperando copia de seguridad"), false);
  auto fallo = [](const QString& Mensaje) {
    CerrarMensajeProceso();
    MensajeAviso(Mensaje);
    return false;
  };

  // Every entry must be one of the company's files, a bare name: one that
  // is not refuses the whole archive before anything is moved.
  const TEntradasZip entradas = LeerEntradasZip(Fichero);
  if (!entradas.Correcto || entradas.Nombres.isEmpty()) return fallo(kErrorRestaurar);
  QStringList vistos;
  for (const QString& n : entradas.Nombres) {
    if (!EsFicheroCopiaEmpresa(n, BD) || vistos.contains(n, Qt::CaseInsensitive)) return fallo(kErrorRestaurar);
    vistos << n;
  }
  QByteArray clave;
  if (entradas.Cifrado) {
    // Asked once; no password given ends the restore as a wrong one.
    QString c;
    if (!PedirClave || !PedirClave(c) || c.isEmpty()) return fallo(QStringLiteral("Contraseña incorrecta"));
    clave = c.toLatin1();
  }

  // The archive is unpacked beside the data first: a wrong password or a
  // damaged entry leaves the company's files untouched.
  const bool existia = QFileInfo(carpeta).isDir();
  if (!QDir().mkpath(carpeta)) return fallo(kErrorRestaurar);
  QTemporaryDir trabajo(QDir(carpeta).filePath(QStringLiteral(".restaurar-XXXXXX")));
  if (!trabajo.isValid()) return fallo(kErrorRestaurar);
  const TResultadoZip extraido = ExtraerZip(Fichero, trabajo.path(), clave);
  if (!extraido.Correcto)
    return fallo(extraido.ClaveIncorrecta ? QStringLiteral("Contraseña incorrecta") : kErrorRestaurar);
  // The archive must hold the company's database, and one that opens.
  const QString baseDatos = FicheroBaseDatos(a);
  if (!baseDatos.isEmpty()) {
    QString propia;
    for (const QString& n : extraido.Ficheros)
      if (n.compare(baseDatos, Qt::CaseInsensitive) == 0) propia = n;
    if (propia.isEmpty() || !BaseDatosLegible(a, trabajo.filePath(propia))) return fallo(kErrorRestaurar);
  }

  // The current files go into the safety folder, each by a rename that
  // either moves it whole or leaves it where it was.
  QStringList apartados;
  if (existia) {
    DirectorioNuevo = CarpetaSeguridadLibre(carpeta, BD, FechaHoy());
    if (!QDir().mkpath(DirectorioNuevo)) return fallo(kErrorRestaurar);
    for (const QString& n : FicherosCopiaEmpresa(carpeta, BD)) {
      if (!QFile::rename(QDir(carpeta).filePath(n), QDir(DirectorioNuevo).filePath(n))) {
        Devolver(apartados, DirectorioNuevo, carpeta);
        return fallo(kErrorRestaurar);
      }
      apartados << n;
    }
  }
  QStringList colocados;
  for (const QString& n : extraido.Ficheros) {
    const QString destino = NombreDestino(a, n);
    if (!QFile::rename(trabajo.filePath(n), QDir(carpeta).filePath(destino))) {
      for (const QString& c : colocados) QFile::remove(QDir(carpeta).filePath(c));
      Devolver(apartados, DirectorioNuevo, carpeta);
      return fallo(kErrorRestaurar);
    }
    colocados << destino;
  }

  // The files are in place: what fails from here is said, and the restore
  // stands. The registry entry comes back from the record file when it is
  // missing.
  a.EmpresaRestaurada = true;
  QString fallos;
  for (const QString& n : FicherosCopiaEmpresa(carpeta, BD)) {
    if (n.compare(BD + QStringLiteral("DAT.TXT"), Qt::CaseInsensitive) != 0) continue;
    const QString ruta = QDir(carpeta).filePath(n);
    try {
      QFile f(ruta);
      if (EntradaRegistro(a).isEmpty() && f.open(QIODevice::ReadOnly)) {
        const QString texto = DecodificarTexto(f.readAll(), TCodigoPagina::Windows1252);
        QStringList lineas = texto.split(QLatin1Char('\n'));
        for (QString& l : lineas)
          if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        GrabarConfiguracionActual(a.Aplicacion, QStringLiteral("BD") + BD, EntradaDeDatosEmpresa(lineas));
      }
    } catch (const std::exception& e) {
      // The record file stays while the entry it holds is not saved.
      fallos = QString::fromUtf8(e.what());
      continue;
    }
    QFile::remove(ruta);
  }
  try {
    a.RegistrarOperacion(5, QString(), QString());
  } catch (const std::exception& e) {
    if (fallos.isEmpty()) fallos = QString::fromUtf8(e.what());
  }
  CerrarMensajeProceso();
  if (!fallos.isEmpty()) MensajeAviso(fallos);
  MensajeAviso(QStringLiteral("El fichero de copia de seguridad se ha restaurado correctamente"));
  return true;
}
