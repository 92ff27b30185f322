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

namespace {

// The message to the relay of the workstation's settings; true when it was
// NOT sent.
bool EnviarMensaje(TAplicacion* a, const QString& Destinatarios, const QString& Copia, const QString& Asunto,
                   const QString& Cuerpo, const QStringList& Rutas, const QStringList& Nombres) {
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
  mensaje.Copia = Direcciones(Copia);
  mensaje.Asunto = Asunto;
  mensaje.Cuerpo = Cuerpo;
  mensaje.Adjuntos = Rutas;
  mensaje.NombresAdjuntos = Nombres;

  bool resultado = false;
  AbrirMensajeProceso(QStringLiteral("Enviando documento por e-mail"), false);
  const TResultadoCurl r = EnviarMensajeSMTP(cuenta, mensaje);
  if (!r.Correcto) {
    MensajeAviso(r.Error);
    resultado = true;
  } else if (a->CopiaCorreo) {
    TMensajeSMTP copia = mensaje;
    copia.Destinatarios = Direcciones(a->CopiaEmail);
    copia.Copia.clear();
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

bool SinConfigurar(TAplicacion* a) {
  if (a && !a->ServidorSMTP.trimmed().isEmpty()) return false;
  MensajeAviso(QStringLiteral("No se han configurado los parámetros para realizar envíos por e-mail"));
  return true;
}

bool FaltaAdjunto() {
  MensajeAviso(QStringLiteral("El documento adjunto no existe"), QStringLiteral("No se ha enviado el mensaje"));
  return true;
}

}  // namespace

bool EnviarCorreo(const QString& Destinatarios, const QString& Asunto, const QString& Cuerpo,
                  const QString& Adjunto) {
  TAplicacion* a = ObtenerAplicacion();
  if (SinConfigurar(a)) return true;
  if (!Adjunto.isEmpty() && !Adjunto.startsWith(QLatin1Char('*')) && !QFileInfo(Adjunto).isFile())
    return FaltaAdjunto();
  return EnviarMensaje(a, Destinatarios, QString(), Asunto, Cuerpo, Adjuntos(Adjunto), {});
}

bool EnviarCorreoAdjuntos(const QString& Destinatarios, const QString& Copia, const QString& Asunto,
                          const QString& Cuerpo, const QStringList& Rutas, const QStringList& Nombres) {
  TAplicacion* a = ObtenerAplicacion();
  if (SinConfigurar(a)) return true;
  for (const QString& r : Rutas)
    if (!QFileInfo(r).isFile()) return FaltaAdjunto();
  return EnviarMensaje(a, Destinatarios, Copia, Asunto, Cuerpo, Rutas, Nombres);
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
