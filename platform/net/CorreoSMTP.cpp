#include "platform/net/CorreoSMTP.h"

#include "platform/net/OpcionesCurl.h"

#include <curl/curl.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <mutex>

namespace {

// A plain address ("a@b.es"): no spaces, brackets or control bytes, so that
// it can be neither a second header nor a second SMTP command.
bool DireccionValida(const QString& Direccion) {
  if (Direccion.isEmpty() || !Direccion.contains(QLatin1Char('@'))) return false;
  for (const QChar c : Direccion) {
    const char16_t u = c.unicode();
    if (u <= 0x20 || u == 0x7f || u == '<' || u == '>' || u == ',' || u == '"') return false;
  }
  return true;
}

// A header text in UTF-8: as it is when it is plain ASCII, otherwise as
// encoded words of at most 45 bytes each (whole characters).
QByteArray CabeceraTexto(const QString& Texto) {
  bool ascii = true;
  for (const QChar c : Texto)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) ascii = false;
  if (ascii) return Texto.toLatin1();
  QByteArray resultado;
  QByteArray trozo;
  auto cerrar = [&] {
    if (trozo.isEmpty()) return;
    if (!resultado.isEmpty()) resultado += "\r\n ";
    resultado += "=?utf-8?B?" + trozo.toBase64() + "?=";
    trozo.clear();
  };
  for (qsizetype i = 0; i < Texto.size(); ++i) {
    qsizetype n = Texto.at(i).isHighSurrogate() && i + 1 < Texto.size() ? 2 : 1;
    QString caracter = Texto.mid(i, n);
    // Line breaks in a header would start another header.
    if (caracter == QLatin1String("\r") || caracter == QLatin1String("\n")) caracter = QStringLiteral(" ");
    const QByteArray bytes = caracter.toUtf8();
    if (trozo.size() + bytes.size() > 45) cerrar();
    trozo += bytes;
    i += n - 1;
  }
  cerrar();
  return resultado;
}

// Base64 in lines of 76 characters.
QByteArray Base64Lineas(const QByteArray& Datos) {
  const QByteArray b = Datos.toBase64();
  QByteArray r;
  for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
  return r;
}

// The file name of an attachment: ASCII as it is (quotes and backslashes
// dropped), otherwise in the RFC 2231 form.
QByteArray ParametroNombre(const QString& Nombre) {
  bool ascii = true;
  for (const QChar c : Nombre)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) ascii = false;
  if (ascii) {
    QString n = Nombre;
    n.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    return "filename=\"" + n.toLatin1() + "\"";
  }
  return "filename*=utf-8''" + Nombre.toUtf8().toPercentEncoding();
}

}  // namespace

QByteArray ComponerMensajeSMTP(const TMensajeSMTP& Mensaje, const QByteArray& Frontera, QString* Error) {
  auto fallo = [&](const QString& texto) {
    if (Error) *Error = texto;
    return QByteArray();
  };
  if (!DireccionValida(Mensaje.Origen)) return fallo(QStringLiteral("Dirección de origen no válida"));
  if (Mensaje.Destinatarios.isEmpty()) return fallo(QStringLiteral("No se ha indicado ningún destinatario"));
  QByteArray para;
  for (const QString& d : Mensaje.Destinatarios) {
    if (!DireccionValida(d)) return fallo(QStringLiteral("Dirección de destino no válida: ") + d);
    if (!para.isEmpty()) para += ", ";
    para += d.toUtf8();
  }
  QByteArray copia;
  for (const QString& d : Mensaje.Copia) {
    if (!DireccionValida(d)) return fallo(QStringLiteral("Dirección de destino no válida: ") + d);
    if (!copia.isEmpty()) copia += ", ";
    copia += d.toUtf8();
  }
  QByteArray m;
  m += "From: " + Mensaje.Origen.toUtf8() + "\r\n";
  m += "To: " + para + "\r\n";
  if (!copia.isEmpty()) m += "Cc: " + copia + "\r\n";
  m += "Subject: " + CabeceraTexto(Mensaje.Asunto) + "\r\n";
  m += "MIME-Version: 1.0\r\n";
  const QByteArray texto = "Content-Type: text/plain; charset=utf-8\r\n"
                           "Content-Transfer-Encoding: base64\r\n\r\n" +
                           Base64Lineas(Mensaje.Cuerpo.toUtf8());
  if (Mensaje.Adjuntos.isEmpty()) return m + texto;
  m += "Content-Type: multipart/mixed; boundary=\"" + Frontera + "\"\r\n\r\n";
  m += "--" + Frontera + "\r\n" + texto;
  for (int i = 0; i < Mensaje.Adjuntos.size(); ++i) {
    const QString& ruta = Mensaje.Adjuntos[i];
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return fallo(QStringLiteral("No se puede leer el documento adjunto"));
    const QString propio = Mensaje.NombresAdjuntos.value(i);
    const QString nombre = propio.isEmpty() ? QFileInfo(ruta).fileName() : propio;
    const QByteArray tipo = nombre.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                                ? QByteArray("application/pdf")
                                : QByteArray("application/octet-stream");
    m += "--" + Frontera + "\r\n";
    m += "Content-Type: " + tipo + "\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "Content-Disposition: attachment; " + ParametroNombre(nombre) + "\r\n\r\n";
    m += Base64Lineas(f.readAll());
  }
  m += "--" + Frontera + "--\r\n";
  return m;
}

TResultadoCurl EnviarMensajeSMTP(const TCuentaSMTP& Cuenta, const TMensajeSMTP& Mensaje) {
  TResultadoCurl r;
  QString error;
  const QByteArray frontera = "=_duvuro_" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36);
  QByteArray datos = ComponerMensajeSMTP(Mensaje, frontera, &error);
  if (datos.isEmpty()) {
    r.Error = error;
    return r;
  }
  if (Cuenta.Servidor.isEmpty() || Cuenta.Servidor.contains(QLatin1Char('/'))) {
    r.Error = QStringLiteral("Servidor de correo no válido");
    return r;
  }
  static std::once_flag inicio;
  std::call_once(inicio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* c = curl_easy_init();
  if (!c) {
    r.Error = QStringLiteral("Sin biblioteca de transferencias");
    return r;
  }
  const int espera = Cuenta.TiempoEspera < 1 ? 1 : Cuenta.TiempoEspera;
  const QByteArray url = "smtp://" + QUrl::toAce(Cuenta.Servidor) + ":" +
                         QByteArray::number(Cuenta.Puerto > 0 ? Cuenta.Puerto : 25);
  const QByteArray origen = "<" + Mensaje.Origen.toUtf8() + ">";
  curl_slist* destinos = nullptr;
  for (const QString& d : Mensaje.Destinatarios + Mensaje.Copia)
    destinos = curl_slist_append(destinos, ("<" + d.toUtf8() + ">").constData());
  const QByteArray usuario = Cuenta.Usuario.toUtf8();
  QByteArray clave = Cuenta.Clave.toUtf8();

  LimitesYCertificadosCurl(c, espera);
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  const bool exigirTLS = Cuenta.ExigirTLS || (Cuenta.Autentificar && !Cuenta.LoginSinCifrar);
  const long tls = exigirTLS ? CURLUSESSL_ALL : Cuenta.Autentificar ? CURLUSESSL_TRY : CURLUSESSL_NONE;
  curl_easy_setopt(c, CURLOPT_USE_SSL, tls);
  if (Cuenta.Autentificar) {
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, origen.constData());
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinos);
  QBuffer fuente(&datos);
  fuente.open(QIODevice::ReadOnly);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &LeerDispositivoCurl);
  curl_easy_setopt(c, CURLOPT_READDATA, &fuente);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(datos.size()));

  const CURLcode codigo = curl_easy_perform(c);
  r.Codigo = static_cast<int>(codigo);
  r.Correcto = codigo == CURLE_OK;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.Respuesta);
  if (!r.Correcto) {
    // libcurl's own text names the failure, never the credentials.
    r.Error = codigo == CURLE_USE_SSL_FAILED && !Cuenta.ExigirTLS
                  ? QStringLiteral("El servidor de correo no admite una conexión segura: "
                                   "la contraseña no se envía sin cifrar")
                  : QString::fromUtf8(curl_easy_strerror(codigo));
  }
  curl_slist_free_all(destinos);
  curl_easy_cleanup(c);
  clave.fill('\0');
  return r;
}
