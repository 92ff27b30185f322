#include "app/EnvioCorreo.h"

#include <QDir>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "common/Mensajes.h"
#include "common/ProteccionDatos.h"
#include "platform/net/CorreoSMTP.h"

namespace {

TDialogoCorreo& Dialogo() {
  static TDialogoCorreo d;
  return d;
}

QStringList Direcciones(const QString& Lista) {
  QStringList r;
  for (const QString& d : Lista.split(QLatin1Char(',')))
    if (!d.trimmed().isEmpty()) r.append(d.trimmed());
  return r;
}

// The files attached: one file, or every ordinary file of the folder after
// "*", by name.
QStringList Adjuntos(const QString& Adjunto) {
  if (Adjunto.isEmpty()) return {};
  if (!Adjunto.startsWith(QLatin1Char('*'))) return {Adjunto};
  QDir carpeta(Adjunto.mid(1));
  QStringList r;
  for (const QFileInfo& f : carpeta.entryInfoList(QDir::Files, QDir::Name)) r.append(f.absoluteFilePath());
  return r;
}

}  // namespace

bool EnviarCorreo(const QString& Destinatarios, const QString& Asunto, const QString& Cuerpo,
                  const QString& Adjunto) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || a->ServidorSMTP.trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("No se han configurado los parámetros para realizar envíos por e-mail"));
    return true;
  }
  if (!Adjunto.isEmpty() && !Adjunto.startsWith(QLatin1Char('*')) && !QFileInfo(Adjunto).isFile()) {
    MensajeAviso(QStringLiteral("El documento adjunto no existe"), QStringLiteral("No se ha enviado el mensaje"));
    return true;
  }
  // The encryption libraries are part of the system here: nothing to fetch.
  TCuentaSMTP cuenta;
  cuenta.Servidor = a->ServidorSMTP.trimmed();
  cuenta.Puerto = a->PuertoSMTP;
  cuenta.Usuario = a->UsuarioSMTP;
  cuenta.Autentificar = a->AutentificadaSMTP;
  if (cuenta.Autentificar) cuenta.Clave = DesprotegerDato(a->PasswordSMTP);
  cuenta.ExigirTLS = a->SeguroSSLSMTP;
  cuenta.LoginSinCifrar = a->LoginSMTPSinCifrar;
  cuenta.TiempoEspera = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz).TiempoEsperaRed;

  TMensajeSMTP mensaje;
  mensaje.Origen = a->OrigenSMTP.trimmed();
  mensaje.Destinatarios = Direcciones(Destinatarios);
  mensaje.Asunto = Asunto;
  mensaje.Cuerpo = Cuerpo;
  mensaje.Adjuntos = Adjuntos(Adjunto);

  bool resultado = false;
  AbrirMensajeProceso(QStringLiteral("Enviando documento por e-mail"), false);
  const TResultadoCurl r = EnviarMensajeSMTP(cuenta, mensaje);
  if (!r.Correcto) {
    MensajeAviso(r.Error);
    resultado = true;
  } else if (a->CopiaCorreo) {
    TMensajeSMTP copia = mensaje;
    copia.Destinatarios = Direcciones(a->CopiaEmail);
    copia.Asunto = a->CopiaAsunto + QLatin1Char(' ') + Asunto;
    const TResultadoCurl rc = EnviarMensajeSMTP(cuenta, copia);
    if (!rc.Correcto) MensajeAviso(rc.Error);
  }
  CerrarMensajeProceso();
  if (resultado)
    MensajeAviso(QStringLiteral("Se ha producido un error al enviar el correo electrónico"));
  else
    MensajeAviso(QStringLiteral("Se ha enviado correctamente el correo electrónico a la cuenta"), Destinatarios);
  return resultado;
}

void EstablecerDialogoCorreo(TDialogoCorreo D) { Dialogo() = std::move(D); }

bool MostrarDialogoCorreo(TDatosDialogoCorreo& Datos) {
  if (!Dialogo()) {
    MensajeAviso(QStringLiteral("La ventana de envío por e-mail no está disponible"));
    return false;
  }
  return Dialogo()(Datos);
}

bool DialogoEnviarCorreo(TDatosDialogoCorreo Datos) {
  if (!MostrarDialogoCorreo(Datos)) return false;
  return !EnviarCorreo(Datos.Destinatarios, Datos.Asunto, Datos.Cuerpo, Datos.Adjunto);
}
