// The other family programs' databases: where a program keeps a company's
// data (a local-engine folder, a Firebird file, a SQL Server database or
// the hosted service), its connection, and the per-program tables that let
// its files open by number.

#include <QFileInfo>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/CredencialesSaaS.h"
#include "common/FuncionesComunes.h"
#include "common/Errores.h"
#include "data/Configuracion.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/win/Rutas.h"

namespace {
const QChar kSeparador(0x00FF);

// The variant list of a program with variants, else null.
const TArreglo<QString, 1, 40>* Variantes(const TAplicacion& a, int p, int& cuantos) {
  switch (p) {
    case 2: cuantos = a.NumeroSubAplicaciones2; return &a.SubAplicaciones2;
    case 3: cuantos = a.NumeroSubAplicaciones3; return &a.SubAplicaciones3;
    case 7: cuantos = a.NumeroSubAplicaciones7; return &a.SubAplicaciones7;
    case 21: cuantos = a.NumeroSubAplicaciones21; return &a.SubAplicaciones21;
    default: cuantos = 0; return nullptr;
  }
}

// A SQL Server connection owned by the application object; null when it
// cannot be opened.
TMSConnection* ConexionSQLAbierta(QObject* dueno, const QString& servidor, const QString& usuario,
                                  const QString& clave, const QString& base) {
  auto* con = new TMSConnection(dueno);
  con->Server = servidor;
  con->Username = usuario;
  con->Password = clave;
  con->Database = base;
  try {
    con->Open();
  } catch (const EDatabaseError&) {
    delete con;
    return nullptr;
  }
  return con;
}

// BuscarAplicacion's work; Credenciales set for the hosted form.
bool BuscarEn(TAplicacion& a, int TipoBDApli, const QString& NombreAplicacion, const QString& Disco,
              const QString& BDArg, const TCredencialesSaaS* Credenciales, QString& TipoGestion) {
  const QString disco = Disco.isEmpty() ? a.DiscoPrograma : Disco;
  const QString BD = BDArg;
  const bool alojada = Credenciales != nullptr;
  QString usuarioSaaS, claveSaaS;
  if (alojada) {
    usuarioSaaS = Credenciales->Usuario;
    claveSaaS = Credenciales->Password;
  }

  int p = 0;
  for (int i = 1; i <= a.NumeroAplicaciones && i <= 100; ++i)
    if (a.Aplicaciones[i] == NombreAplicacion) {
      p = i;
      break;
    }
  if (p == 0) return false;

  QStringList candidatos;
  int cuantos = 0;
  if (const auto* lista = Variantes(a, p, cuantos)) {
    if (!TipoGestion.isEmpty())
      candidatos << TipoGestion;
    else
      for (int i = 1; i <= cuantos && i <= 40; ++i) candidatos << (*lista)[i];
  } else {
    candidatos << NombreAplicacion;
  }

  // The company code and the program code become folders, files and
  // database names: anything else is never found.
  const bool bdValida = BD.isEmpty() || CodigoEmpresaValido(BD);
  bool encontrado = false;
  for (const QString& C : candidatos) {
    if (!bdValida || !CodigoEmpresaValido(C)) continue;
    const QString base = disco + a.RutaRaiz + QStringLiteral("\\") + C;
    if (alojada) {
      if (!a.AccesoSaaS) continue;
      const TAplicacion::TAccesoSaaS acceso = a.AccesoSaaS(NombreAplicacion, usuarioSaaS, claveSaaS, BD);
      if (acceso.Valido != 1) continue;
      a.UsuarioClientServer = acceso.UserBD;
      a.PasswordClientServer = acceso.PasswordBD;
      if (!acceso.UsuarioPr.isEmpty()) usuarioSaaS = acceso.UsuarioPr;
      auto* con =
          ConexionSQLAbierta(&a, acceso.Servidor, a.UsuarioClientServer, a.PasswordClientServer, C + BD + usuarioSaaS);
      if (!con) continue;
      a.ConexionSQLExt[p] = con;
    } else if (EsMotorBD(TipoBDApli, mbLocal)) {
      const QString carpeta = BD.isEmpty() ? base : base + QStringLiteral("\\DATOS\\") + BD;
      if (!QFileInfo(RutaPlataforma(carpeta)).isDir()) continue;
    } else if (EsMotorBD(TipoBDApli, mbFirebird)) {
      const QString fichero = BD.isEmpty() ? base : base + QStringLiteral("\\DATOS\\") + BD + QStringLiteral(".GDB");
      if (!QFileInfo::exists(RutaPlataforma(fichero))) continue;
      if (!BD.isEmpty()) {
        // In hosted mode the server and its folder come from the installation.
        QString servidor = a.ServidorClientServer, carpetaServidor = a.CarpetaInterbase;
        if (a.VersionRemota) {
          LeerConfiguracion(a.DiscoPrograma, a.RutaRaiz, QStringLiteral("INSTALL"), servidor, QStringLiteral("SERVIDOR"));
          LeerConfiguracion(a.DiscoPrograma, a.RutaRaiz, QStringLiteral("INSTALL"), carpetaServidor,
                            QStringLiteral("CARPETASERVIDOR"));
        }
        const QString nombre =
            a.NombreBaseDatosIB(a.TipoServidor, servidor, carpetaServidor, disco, a.RutaRaiz, C, BD);
        // The administrator account is the installation's, also when no
        // company has been opened yet (the login locates the common base).
        QString usuario, clave;
        LeerConfiguracion(a.DiscoPrograma, a.RutaRaiz, QStringLiteral("INSTALL"), usuario, QStringLiteral("USUARIOADMINIB"));
        LeerConfiguracion(a.DiscoPrograma, a.RutaRaiz, QStringLiteral("INSTALL"), clave, QStringLiteral("PASSWORDADMINIB"));
        a.UsuarioAdministradorIB = usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario;
        a.PasswordAdministradorIB = clave;
        // The same database found again keeps its connection (made again
        // when it was closed): a new one at every look-up would leave the
        // old attachment open for as long as the program runs.
        TIBDatabase* bd = a.BasedeDatosIBExt[p];
        if (!bd || bd->DatabaseName() != nombre) {
          // Another database: files already open on the old one keep it.
          bd = new TIBDatabase(&a);
          bd->setDatabaseName(nombre);
          auto* tr = new TIBTransaction(&a);
          tr->DefaultDatabase = bd;
          a.BasedeDatosIBExt[p] = bd;
          a.TransaccionExt[p] = tr;
        }
        if (!bd->Connected()) {
          bd->setUsuario(a.UsuarioAdministradorIB);
          bd->setClave(a.PasswordAdministradorIB);
          try {
            bd->Open();
          } catch (const EDatabaseError& e) {
            throw ErrorBaseDatos(e.Mensaje);
          }
        }
      }
    } else if (EsMotorBD(TipoBDApli, mbSQLServer)) {
      if (!BD.isEmpty()) {
        auto* con = ConexionSQLAbierta(&a, a.InstanciaClientServer, a.UsuarioClientServer, a.PasswordClientServer,
                                       a.NombreBaseDatosSQL(a.VersionRemota, C, QString(), BD, a.UsuarioSaaS));
        if (!con) continue;
        a.ConexionSQLExt[p] = con;
      }
    } else {
      continue;
    }
    a.TipoAplicacion[p] = C.left(6);
    TipoGestion = C;
    encontrado = true;
    break;
  }

  a.ExisteAplicacion[p] = encontrado;
  a.DiscoAplicacion[p] = disco;
  a.BDAPlicacion[p] = BD.left(6);
  if (alojada)
    a.TipoBDAplicacion[p] = 13;
  else if (a.VersionRemota)
    a.TipoBDAplicacion[p] = EsMotorBD(TipoBDApli, mbLocal) ? 1 : EsMotorBD(TipoBDApli, mbSQLServer) ? 3 : 0;
  else
    a.TipoBDAplicacion[p] = TipoBDApli == a.TipoBD ? 0 : TipoBDApli;
  return encontrado;
}

}  // namespace

bool TAplicacion::BuscarAplicacion(int TipoBDApli, const QString& NombreAplicacion, const QString& Disco,
                                   const QString& BDArg, QString& TipoGestion) {
  if (!BDArg.contains(kSeparador)) return BuscarEn(*this, TipoBDApli, NombreAplicacion, Disco, BDArg, nullptr, TipoGestion);
  const TCredencialesSaaS credenciales{Elemento(BDArg, kSeparador, 0), Elemento(BDArg, kSeparador, 1)};
  return BuscarEn(*this, TipoBDApli, NombreAplicacion, Disco, Elemento(BDArg, kSeparador, 2), &credenciales,
                  TipoGestion);
}

bool BuscarAplicacionSaaS(TAplicacion& Aplicacion, const QString& NombreAplicacion, const QString& Disco,
                          const QString& BD, const TCredencialesSaaS& Credenciales) {
  QString tipo;
  return BuscarEn(Aplicacion, 4, NombreAplicacion, Disco, BD, &Credenciales, tipo);
}

bool TAplicacion::BuscarAplicacion(const QString& NombreAplicacion, const QString& Disco, const QString& BD,
                                   QString& TipoGestion) {
  return BuscarAplicacion(TipoBD, NombreAplicacion, Disco, BD, TipoGestion);
}

bool TAplicacion::BuscarAplicacion(const QString& NombreAplicacion, const QString& Disco, const QString& BD) {
  QString tipo;
  return BuscarAplicacion(TipoBD, NombreAplicacion, Disco, BD, tipo);
}

bool TAplicacion::BuscarAplicacion(int TipoBDApli, const QString& NombreAplicacion, const QString& Disco,
                                   const QString& BD) {
  QString tipo;
  return BuscarAplicacion(TipoBDApli, NombreAplicacion, Disco, BD, tipo);
}

int TAplicacion::AsignarAplicacion(const QString& NombreAplicacion, int NumeroAplicacion) {
  const int n = NumeroAplicacion;
  if (n != 0) {
    if (n < 1 || n > 100) return 0;
    for (int p = 1; p <= NumeroAplicaciones && p <= 100; ++p)
      if (Aplicaciones[p] == NombreAplicacion) Aplicaciones[p].clear();
    if (NumeroAplicaciones < n) NumeroAplicaciones = n;
    Aplicaciones[n] = NombreAplicacion;
    return n;
  }
  for (int p = 1; p <= NumeroAplicaciones && p <= 100; ++p)
    if (Aplicaciones[p] == NombreAplicacion) return p;
  for (const int p : {2, 3, 7, 21}) {
    int cuantos = 0;
    const auto* lista = Variantes(*this, p, cuantos);
    for (int i = 1; i <= cuantos && i <= 40; ++i)
      if ((*lista)[i] == NombreAplicacion) return p;
  }
  if (NumeroAplicaciones < 100) ++NumeroAplicaciones;
  Aplicaciones[NumeroAplicaciones] = NombreAplicacion;
  return NumeroAplicaciones;
}
