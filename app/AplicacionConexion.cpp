// Connection step of the company opening: the company's data folder, its
// database and the common database on the installation's engine (created
// when missing), the workstation's temporary folders and the lock marker.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "app/AperturaEmpresaLocal.h"
#include "app/CodigoEmpresa.h"
#include "app/MarcaPuesto.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/Configuracion.h"
#include "data/Consultas.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/Firebird.h"
#include "platform/win/Rutas.h"

namespace {
const QString kBarra = QStringLiteral("\\");

void Carpeta(const QString& ruta) {
  const QString r = RutaPlataforma(ruta);
  if (!CrearCarpeta(r)) throw ErrorFichero(QStringLiteral("No se puede crear la carpeta ") + r);
}

// The root without its first character ("/VZK" gives "VZK").
QString RaizSinPrimero(const QString& raiz) { return raiz.mid(1); }

// Server path of a file below the root, by TipoServidor: "\" paths for 0
// and 1, "/" paths for 2; empty for another kind.
QString RutaServidor(int TipoServidor, const QString& Carpeta, const QString& RutaRaiz, const QString& Resto) {
  if (TipoServidor == 0 || TipoServidor == 1) return Carpeta + RutaRaiz + kBarra + Resto;
  if (TipoServidor == 2) {
    QString r = Resto;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return Carpeta + QLatin1Char('/') + RaizSinPrimero(RutaRaiz) + QLatin1Char('/') + r;
  }
  return QString();
}

void CrearBaseIB(const QString& nombre, const QString& usuario, const QString& clave) {
  try {
    CrearBaseDatosFirebird(nombre, usuario, clave);
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
}
}  // namespace

QString TAplicacion::NombreBaseDatosIB(int TipoServidor, const QString& Servidor, const QString& Carpeta,
                                       const QString& DiscoDatos, const QString& RutaRaiz,
                                       const QString& Programa, const QString& BD) {
  const QString resto = Programa + QStringLiteral("\\DATOS\\") + BD + QStringLiteral(".GDB");
  // No server configured: the embedded engine on the local file.
  if (Servidor.isEmpty()) return RutaPlataforma(DiscoDatos + RutaRaiz + kBarra + resto);
  const QString ruta = RutaServidor(TipoServidor, Carpeta, RutaRaiz, resto);
  return ruta.isEmpty() ? QString() : Servidor + QLatin1Char(':') + ruta;
}

QString TAplicacion::NombreBaseDatosSQL(bool Remota, const QString& Programa, const QString& ProgramaPrincipal,
                                        const QString& BD, const QString& UsuarioSaaS) {
  if (Remota) return Programa + BD + UsuarioSaaS;
  if (!ProgramaPrincipal.isEmpty()) return NombreCortoPrograma(ProgramaPrincipal) + BD;
  if (!UsuarioSaaS.isEmpty()) return NombreCortoPrograma(Programa) + BD + UsuarioSaaS;
  return NombreCortoPrograma(Programa) + BD;
}

void TAplicacion::PurgarTemporales(const QString& Carpeta, const QString& BD) {
  // With an empty code every file would match.
  if (BD.isEmpty()) return;
  const QDir dir(Carpeta);
  // A prefix test (the names need no dot). It also takes the files of a
  // company whose code begins with this one (EMP1 takes EMP12's): harmless
  // while only one program runs on the workstation, as the files are
  // rebuilt when they are needed.
  for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (n.startsWith(BD, Qt::CaseInsensitive)) QFile::remove(dir.filePath(n));
}

bool TAplicacion::ConectarBaseDatos() {
  const QString DD = DiscoDatos;
  const QString RR = RutaRaiz;
  const QString APP = Aplicacion;
  const QString BD = BDatos;
  const QString X = AplicacionPrincipal.isEmpty() ? APP : AplicacionPrincipal;
  // The codes become folders, files and database names.
  if (!CodigoEmpresaValido(BD)) throw ErrorBaseDatos(QStringLiteral("Código de empresa no válido: ") + BD);
  if (!CodigoEmpresaValido(APP) || !CodigoEmpresaValido(X))
    throw ErrorBaseDatos(QStringLiteral("Código de programa no válido: ") + X);

  {
    QString usuario, clave;
    LeerConfiguracion(DiscoPrograma, RutaRaiz, QStringLiteral("INSTALL"), usuario, QStringLiteral("USUARIOADMINIB"));
    LeerConfiguracion(DiscoPrograma, RutaRaiz, QStringLiteral("INSTALL"), clave, QStringLiteral("PASSWORDADMINIB"));
    UsuarioAdministradorIB = usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario;
    PasswordAdministradorIB = clave;
  }

  delete MarcaPuesto;
  MarcaPuesto = nullptr;

  switch (TipoBD) {
    case 1:
    case 11: {
      SepFicheros = SepFicherosMotor(11);
      Carpeta(DD + RR + kBarra + APP + QStringLiteral("\\DATOS\\"));
      Carpeta(DD + RR + kBarra + APP + QStringLiteral("\\DATOS\\") + BD);
      RutaDatos = RutaPlataforma(DD + RR + kBarra + X + QStringLiteral("\\DATOS\\") + BD);
      Carpeta(RutaDatos);
      RutaDatosVZK = RutaPlataforma(DD + RR + QStringLiteral("\\VZKVZK\\DATOS\\VZK"));
      Carpeta(DD + RR + QStringLiteral("\\VZKVZK\\"));
      Carpeta(DD + RR + QStringLiteral("\\VZKVZK\\DATOS\\"));
      Carpeta(RutaDatosVZK);
      if (!BasedeDatos) BasedeDatos = new TDatabase(this);
      BasedeDatos->Close();
      BasedeDatos->setDatabaseName(RutaDatos);
      BasedeDatos->setDirectory(RutaDatos);
      try {
        // A company's first opening makes its file under a temporary name
        // (named once its tables exist, in Abrir).
        if (AperturaEmpresaLocalEnCurso()) ConexionLocalNueva(RutaDatos);
        BasedeDatos->Open(true);
        ConexionLocal(RutaDatosVZK, true);
      } catch (const EDatabaseError& e) {
        throw ErrorBaseDatos(e.Mensaje);
      }
      break;
    }
    case 2:
    case 12: {
      SepFicheros.clear();
      RutaDatos = RutaPlataforma(DD + RR + kBarra + X + QStringLiteral("\\DATOS"));
      RutaDatosVZK = RutaPlataforma(DD + RR + QStringLiteral("\\VZKVZK\\DATOS"));
      Carpeta(DD + RR + QStringLiteral("\\VZKVZK\\"));
      Carpeta(DD + RR + QStringLiteral("\\VZKVZK\\DATOS\\"));
      // The embedded engine writes the file itself: its folder must exist.
      if (ServidorClientServer.isEmpty()) Carpeta(RutaDatos);
      const QString nombre =
          NombreBaseDatosIB(TipoServidor, ServidorClientServer, CarpetaInterbase, DD, RR, X, BD);
      const QString extension = nombre.isEmpty() ? QString() : QStringLiteral("GDB");
      if (BasedeDatosIB) {
        BasedeDatosIB->Close();
        BasedeDatosIB->deleteLater();
      }
      delete Transaccion;
      BasedeDatosIB = new TIBDatabase(this);
      BasedeDatosIB->setDatabaseName(nombre);
      Transaccion = new TIBTransaction(this);
      Transaccion->DefaultDatabase = BasedeDatosIB;
      if (!QFileInfo::exists(RutaPlataforma(DD + RR + kBarra + X + QStringLiteral("\\DATOS\\") + BD +
                                            QLatin1Char('.') + extension))) {
        if (nombre.isEmpty()) throw ErrorBaseDatos(QStringLiteral("Tipo de servidor no válido"));
        CrearBaseIB(nombre, UsuarioAdministradorIB, PasswordAdministradorIB);
      }
      if (!QFileInfo::exists(RutaPlataforma(DD + RR + QStringLiteral("\\VZKVZK\\DATOS\\VZK.") + extension))) {
        const QString comun = NombreBaseDatosIB(TipoServidor, ServidorClientServer, CarpetaInterbase, DD, RR,
                                                QStringLiteral("VZKVZK"), QStringLiteral("VZK"));
        if (comun.isEmpty()) throw ErrorBaseDatos(QStringLiteral("Tipo de servidor no válido"));
        CrearBaseIB(comun, UsuarioAdministradorIB, PasswordAdministradorIB);
        HayVZKComun = true;
      }
      BasedeDatosIB->setUsuario(UsuarioAdministradorIB);
      BasedeDatosIB->setClave(PasswordAdministradorIB);
      try {
        BasedeDatosIB->Open();
      } catch (const EDatabaseError& e) {
        throw ErrorBaseDatos(e.Mensaje);
      }
      break;
    }
    case 3:
    case 13: {
      SepFicheros.clear();
      RutaDatos = RutaPlataforma(DD + RR + kBarra + X + QStringLiteral("\\DATOS"));
      Carpeta(RutaDatos);
      if (ConexionSQL) {
        ConexionSQL->Close();
        ConexionSQL->deleteLater();
      }
      ConexionSQL = new TMSConnection(this);
      ConexionSQL->Server = InstanciaClientServer;
      ConexionSQL->Username = UsuarioClientServer;
      ConexionSQL->Password = PasswordClientServer;
      ConexionSQL->Database = NombreBaseDatosSQL(VersionRemota, APP, AplicacionPrincipal, BD, UsuarioSaaS);
      try {
        ConexionSQL->Open();
      } catch (const EDatabaseError& e) {
        throw ErrorBaseDatos(e.Mensaje);
      }
      if (VersionRemota) {
        HayVZKComun = false;
        Procesar(false, 20);
      }
      break;
    }
    default:
      // No engine: nothing is connected.
      break;
  }

  // Temporary folders of the workstation.
  if (!QFileInfo(RutaTemporales).isDir())
    Carpeta(RutaTemporales);
  else
    PurgarTemporales(RutaTemporales, BD);
  if (VersionRemota) Procesar(false, 30);
  if (TipoBD < 12) Carpeta(RutaTemporales + kBarra + BD);
  Carpeta(RutaTemporalesC);

  // The company is in use from this workstation until the object goes.
  if (!RutaDatos.isEmpty() && (EsMotorBD(TipoBD, mbLocal) || QFileInfo(RutaDatos).isDir())) {
    auto* marca = new TMarcaPuesto(RutaDatos, BD, APP, NumeroUsuario, this);
    MarcaPuesto = marca;
    // Without its marker a restore elsewhere cannot see that the company
    // is in use: told once a session, as any file that cannot be written.
    if (marca->Fichero().isEmpty() && !marca->Intentado().isEmpty() && !MarcaPuestoAvisada) {
      MarcaPuestoAvisada = true;
      MensajeAviso(QStringLiteral("No se puede grabar el fichero ") + marca->Intentado());
    }
  }

  // Local session: this program keeps its temporaries per company, so
  // there is no private folder nor lock file to take; it cannot fail.
  if (TipoBD < 12)
    MensajeProceso = VersionRemota ? QStringLiteral("El programa debe ejecutarse con permisos de Administrador")
                                   : QStringLiteral("La base de datos ya está abierta");
  return false;
}
