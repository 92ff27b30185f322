// Login against the users of the common database, and the choice of the
// company among those of the company registry (system table 921).

#include <utility>
#include <QVariant>

#include "app/Aplicacion.h"
#include "app/DialogosAplicacion.h"
#include "app/VentanaPrincipal.h"
#include "common/Mensajes.h"
#include "data/ClavesUsuario.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"

namespace {

QString TituloPrograma(const TAplicacion& a) {
  const QString codigo = a.AplicacionReal.isEmpty() ? a.Aplicacion : a.AplicacionReal;
  return a.Velt ? QStringLiteral("VELT") + codigo.mid(3) : codigo;
}

// The stored password of a user (0: the administrator); false when there
// is no such user.
bool ClaveGuardada(int Usuario, QString& Clave) {
  Clave.clear();
  if (Usuario == 0) {
    if (!LocalizarRegistro(45004, 1)) return false;
    Clave = LeerTextoCampo(45004, "CLAADM");
    return true;
  }
  if (!LocalizarRegistro(45002, Usuario)) return false;
  Clave = LeerTextoCampo(45002, "CLA");
  return true;
}

}  // namespace

bool TAplicacion::ComprobarClaveUsuario(int Usuario, const QString& Clave) {
  QString guardada;
  if (!ClaveGuardada(Usuario, guardada)) return false;
  // A user without a password needs none.
  if (guardada.isEmpty()) return true;
  return ComprobarHashClave(guardada, Clave);
}

bool TAplicacion::GestionarUsuarios() {
  if (!VersionRemota && !Aplicacion.isEmpty() && Aplicacion != QLatin1String("VZKSOF") &&
      Aplicacion != QLatin1String("VZKCFG"))
    HayVZKComun = BuscarAplicacion(QStringLiteral("VZKVZK"), DiscoDatos, QStringLiteral("VZK"));
  else
    HayVZKComun = false;
  if (!HayVZKComun) return false;

  bool resultado = false;
  auto ventana = [this](bool hayUsuarios, bool hayAdministrador, int entrada) {
    TPeticionUsuario p;
    p.HayUsuarios = hayUsuarios;
    p.HayAdministrador = hayAdministrador;
    p.UsuarioEntrada = entrada;
    if (!Dialogos) return -1;
    return Dialogos->FormularioUsuario(
        p, [this](int usuario, const QString& clave) { return ComprobarClaveUsuario(usuario, clave); });
  };

  if (NumeroUsuario != -1) {
    // A user named by the workstation settings still gives the password
    // when it has one.
    QString guardada;
    if (UsuarioDeConfiguracion && ClaveGuardada(NumeroUsuario, guardada) && !guardada.isEmpty()) {
      const int fijo = NumeroUsuario;
      const int usuario = ventana(fijo > 0, fijo == 0, fijo);
      if (usuario != fijo) {
        NumeroUsuario = -1;
        MensajeAviso(QStringLiteral("La clave de acceso no es correcta"), QStringLiteral("No se permite el acceso"));
        resultado = true;
      }
    }
  } else {
    QString administrador;
    QString claveAdministrador;
    if (LocalizarRegistro(45004, 1)) {
      administrador = LeerTextoCampo(45004, "ADMINI");
      claveAdministrador = LeerTextoCampo(45004, "CLAADM");
    }
    const bool hayAdministrador = !administrador.isEmpty() || !claveAdministrador.isEmpty();

    int usuarios = 0;
    int primero = 0;
    QString clavePrimero;
    QVariant siguiente;
    SiguienteCodigo(45002, QString(), siguiente);
    if (siguiente.toInt() > 1) {
      const TConsultaAbierta q(AbrirConsulta(45002, QStringLiteral("COD"), QStringLiteral("COD,CLA"), 0));
      if (q) {
        for (q->First(); !q->Eof(); q->Next()) {
          ++usuarios;
          if (usuarios == 1) {
            primero = static_cast<int>(q->FieldByName(QStringLiteral("COD"))->AsInteger());
            clavePrimero = q->FieldByName(QStringLiteral("CLA"))->AsString().trimmed();
          } else {
            primero = -1;
          }
        }
      }
    }

    if (!hayAdministrador && usuarios == 0)
      NumeroUsuario = -1;
    else if (hayAdministrador && claveAdministrador.isEmpty() && usuarios == 0)
      NumeroUsuario = 0;
    else if (!hayAdministrador && usuarios == 1 && clavePrimero.isEmpty())
      NumeroUsuario = primero;
    else
      NumeroUsuario = ventana(usuarios > 0, hayAdministrador, primero);

    if (NumeroUsuario == -1 && (hayAdministrador || usuarios > 0)) {
      MensajeAviso(QStringLiteral("La clave de acceso no es correcta"), QStringLiteral("No se permite el acceso"));
      resultado = true;
    }
  }
  CerrarFichero(45002);
  CerrarFichero(45004);
  return resultado;
}

int TAplicacion::LeerBasesdeDatos() {
  NumeroBD = 0;
  QString ultima;
  // The registry is read afresh: another workstation may have changed it.
  CerrarFichero(921);
  if (const TConsultaAbierta q{AbrirConsulta(921, QStringLiteral("DAT"), QStringLiteral("DAT"), 0,
                                             TCadenaFiltro(Igual(QStringLiteral("PRG"), NumeroAplicacion921)))}) {
    for (q->First(); !q->Eof(); q->Next()) {
      ++NumeroBD;
      ultima = q->FieldByName(QStringLiteral("DAT"))->AsString().trimmed();
    }
  }
  CerrarFichero(921);
  TituloAplicacion = TituloPrograma(*this);
  // A fresh installation: its first company is created, then read.
  if (NumeroBD == 0 && !VersionRemota && PrimeraEmpresa) {
    const std::function<bool()> primera = std::exchange(PrimeraEmpresa, nullptr);
    const bool creada = primera();
    PrimeraEmpresa = primera;
    if (creada) return LeerBasesdeDatos();
  }
  if (NumeroBD == 0) {
    if (VersionRemota) {
      NumeroBD = 1;
    } else {
      MensajeAviso(QStringLiteral("El usuario no tiene acceso a ninguna Base de datos"));
      TerminacionPedida = true;
      if (VentanaPrincipal) VentanaPrincipal->TerminarAplicacion();
    }
  }
  if (NumeroBD == 1 && !ultima.isEmpty()) BDatos = ultima;
  return NumeroBD;
}

bool TAplicacion::SalidaBasedeDatos(const QString& BD) {
  if (BD.isEmpty()) return false;
  CerrarFichero(921);
  const bool existe = LocalizarRegistro2Claves(921, NumeroAplicacion921, BD);
  CerrarFichero(921);
  if (!existe) {
    MensajeAviso(QStringLiteral("Base de datos inexistente"));
    return false;
  }
  BDatos = BD;
  TituloAplicacion = TituloPrograma(*this) + QStringLiteral(" [") + BD + QStringLiteral("]");
  return true;
}
