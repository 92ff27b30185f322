#include "app/FormularioActualizacion.h"

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ProteccionDatos.h"
#include "common/ServiciosEscritorio.h"
#include "data/Configuracion.h"
#include "platform/net/DireccionRed.h"

namespace {
TFabricaVentanaActualizacion& Fabrica() {
  static TFabricaVentanaActualizacion f;
  return f;
}
}  // namespace

void EstablecerVentanaActualizacion(TFabricaVentanaActualizacion F) { Fabrica() = std::move(F); }

QString TextoVersion(int Version) {
  const QString t = QStringLiteral("%1").arg(Version, 5, 10, QLatin1Char('0'));
  QString r = t.left(2) + QLatin1Char('.') + t.mid(2, 1);
  if (t.mid(3, 2) != QLatin1String("00")) r += QLatin1Char('.') + t.mid(3, 2);
  return r;
}

void TFormularioActualizacion::Execute() {
  Salida = 99;
  Cambiado = false;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString marca = a->Velt ? QStringLiteral("VELT") : a->GorvantiVenta ? QStringLiteral("GOR") : QStringLiteral("VZK");
  QString linea;
  LeerVersion(a->DiscoPrograma, a->RutaRaiz, a->Aplicacion, linea);
  Programa = marca + a->Aplicacion.mid(3, 3) + QStringLiteral(". ") + linea.section(QLatin1Char(','), 0, 0);
  VersionActual = TextoVersion(a->VersionPrograma);
  VersionDisponible = TextoVersion(Version);
  const bool otraMarca = a->Velt || a->GorvantiVenta;
  LongitudUsuario = otraMarca ? 5 : 6;
  LongitudPassword = otraMarca ? 6 : 4;
  Usuario = a->UsuarioVelt;
  QString guardada;
  try {
    LeerConfiguracionActual(a->Aplicacion, QStringLiteral("PASSVELT"), guardada);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Password = DesprotegerDato(guardada, cpUsuario);
  std::unique_ptr<IVentanaActualizacion> ventana = Fabrica() ? Fabrica()(*this) : nullptr;
  if (ventana) ventana->Mostrar();
}

bool TFormularioActualizacion::BotonActualizarClick(const QString& UsuarioTecleado, const QString& PasswordTecleado) {
  if (UsuarioTecleado.isEmpty() || PasswordTecleado.isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar sus datos de Usuario para descargar actualizaciones"));
    return false;
  }
  Usuario = UsuarioTecleado;
  Password = PasswordTecleado;
  TAplicacion* a = ObtenerAplicacion();
  if (Cambiado && a) {
    try {
      // Protected before anything is removed: a password that cannot be
      // protected is not stored.
      const QString protegida = ProtegerDato(Password, cpUsuario);
      BorrarConfiguracionActual(a->Aplicacion, QStringLiteral("@USUVELT"));
      BorrarConfiguracionActual(a->Aplicacion, QStringLiteral("@PASSVELT"));
      GrabarClavesConfiguracionActual(a->Aplicacion, {QStringLiteral("USUVELT"), QStringLiteral("PASSVELT")},
                                      {Usuario, protegida}, true);
      a->UsuarioVelt = Usuario;
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return false;
    }
  }
  Salida = 1;
  return true;
}

void TFormularioActualizacion::BotonComprobarClick() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const TValoresConfigurados v = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  QString sitio = a->Velt ? v.UrlAreaClientesVelt : a->Gorvanti ? v.UrlAreaClientesGorvanti : v.UrlAreaClientes;
  sitio = sitio.trimmed();
  while (sitio.endsWith(QLatin1Char('/'))) sitio.chop(1);
  if (sitio.isEmpty()) {
    MensajeAviso(QStringLiteral("La página de novedades no está disponible"));
    return;
  }
  const int programa = NumeroP == 10 ? 1 : NumeroP;
  QUrl direccion = DireccionConfigurada(sitio + QStringLiteral("/areaclientes/novedades.aspx?programa=") +
                                        QString::number(programa));
  AbrirDireccionEscritorio(direccion.toString());
}

bool TFormularioActualizacion::BotonRecordarClick() {
  if (!Confirmar(QStringLiteral("La actualización no se instalará"),
                 QStringLiteral("Confirme si desea que el programa le vuelva a avisar de esta actualización"), true)) {
    if (TAplicacion* a = ObtenerAplicacion()) {
      const QString clave = QStringLiteral("NOACT") + QString::number(Version);
      try {
        BorrarConfiguracionActual(a->Aplicacion, QLatin1Char('@') + clave);
        GrabarConfiguracionActual(a->Aplicacion, clave, QStringLiteral("*"));
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
      }
    }
  }
  return true;
}
