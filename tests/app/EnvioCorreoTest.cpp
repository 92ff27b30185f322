// Mail through a local SMTP relay: the checks before sending, the message
// as the relay receives it, the copy, and the login only over TLS.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "common/ProteccionDatos.h"
#include "support/AplicacionPrueba.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorHTTPPrueba.h"
#include "support/ServidorSMTPPrueba.h"

namespace {

// Sends mail through EnviarCorreo to an SMTP server run by the test and inspects both ends: the
// commands, credentials and messages the server got, and the dialogs the user would have seen. The
// fixtures point the application at that server's port; the second one adds an account with a
// protected password. EnviarCorreo returns true on failure, and Mensajes() gives each dialog as
// its text, a bar and its detail. An empty list of commands at the server is how a test states
// that the mail was stopped before any conversation.
const QString kEnviado = QStringLiteral("Se ha enviado correctamente el correo electrónico a la cuenta");
const QString kError = QStringLiteral("Se ha producido un error al enviar el correo electrónico");

// The decoded bodies of the base64 parts of a message, with the headers of
// each part.
struct TParte {
  QByteArray Cabeceras;
  QByteArray Contenido;
};
// Finds each base64 part by its encoding header, goes back to the nearest Content-Type for the
// start of its headers and forward to the blank line for its body.
QList<TParte> Partes(const QByteArray& Datos) {
  QList<TParte> r;
  qsizetype desde = 0;
  while (true) {
    const qsizetype i = Datos.indexOf("Content-Transfer-Encoding: base64\r\n", desde);
    if (i < 0) break;
    const qsizetype inicioCabeceras = Datos.lastIndexOf("Content-Type:", i);
    const qsizetype cuerpo = Datos.indexOf("\r\n\r\n", i) + 4;
    // The body ends at the next boundary line; a message of a single part has none after it, and
    // then it runs to the end of the data.
    qsizetype fin = Datos.indexOf("\r\n--", cuerpo);
    if (fin < 0) fin = Datos.size();
    r.append({Datos.mid(inicioCabeceras, cuerpo - inicioCabeceras),
              QByteArray::fromBase64(Datos.mid(cuerpo, fin - cuerpo))});
    // The search goes on from this body, past the header just found, so the loop moves forward at
    // each turn and ends.
    desde = cuerpo;
  }
  return r;
}

// An application object whose mail goes to the local relay.
std::unique_ptr<TAplicacion> AplicacionConRelay(const TRaizTemporal& Raiz, const TServidorSMTPPrueba& Servidor) {
  auto a = AplicacionEnRaiz(Raiz);
  a->ServidorSMTP = QStringLiteral("127.0.0.1");
  // The server chooses its port, so it has to be running before the application is set up; the
  // fixtures declare it ahead of the application.
  a->PuertoSMTP = Servidor.Puerto();
  a->OrigenSMTP = QStringLiteral("despacho@ejemplo.es");
  return a;
}

class Correo : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionConRelay(raiz, servidor);
    carpeta = raiz.Ruta("ADJUNTOS");
    QDir().mkpath(carpeta);
  }
  QString Fichero(const QString& Nombre, const QByteArray& Bytes) const {
    const QString ruta = carpeta + "/" + Nombre;
    QFile f(ruta);
    // The method returns a path, which rules out ASSERT here.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
    return ruta;
  }

  TRaizTemporal raiz;
  TServidorSMTPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
  QString carpeta;
};

TEST_F(Correo, SinServidorConfiguradoAvisaYNoConecta) {
  // With no server name the call stops at its first check and tells the user so.
  a->ServidorSMTP.clear();
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se han configurado los parámetros para realizar envíos por e-mail|"});
  EXPECT_TRUE(servidor.Ordenes().isEmpty());
}

TEST_F(Correo, AdjuntoQueNoExisteNoSeEnvia) {
  // The attachment is looked for before connecting, so a wrong path does not reach the server.
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", carpeta + "/NOESTA.PDF"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El documento adjunto no existe|No se ha enviado el mensaje"});
  EXPECT_TRUE(servidor.Ordenes().isEmpty());
}

TEST_F(Correo, ElServidorRecibeRemitenteDestinatariosAsuntoTextoYAdjunto) {
  // The length 22 takes in the 21 characters of the literal and its closing zero byte. The content
  // thus holds a zero, control bytes and 0xff, which a text conversion on the way would alter.
  const QByteArray pdf("%PDF-1.4\n\x01\x02\xff binario\n", 22);
  const QString adjunto = Fichero("Factura 7.pdf", pdf);
  // One string with two addresses separated by a comma: the server has to get two recipients,
  // while the To header keeps them together.
  EXPECT_FALSE(EnviarCorreo("cliente@ejemplo.es, gestor@ejemplo.es", "Factura nº 7 de José", "Adjunto la factura.\nUn saludo",
                            adjunto));

  const QList<TCorreoRecibido> c = servidor.Correos();
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].Remitente, "despacho@ejemplo.es");
  EXPECT_EQ(c[0].Destinatarios, (QStringList{"cliente@ejemplo.es", "gestor@ejemplo.es"}));
  EXPECT_TRUE(c[0].Datos.contains("To: cliente@ejemplo.es, gestor@ejemplo.es\r\n"));
  // A subject with letters outside ASCII travels as an encoded word in UTF-8 and base64; the plain
  // subject in the copy test goes as it is.
  EXPECT_TRUE(c[0].Datos.contains("Subject: =?utf-8?B?" + QString("Factura nº 7 de José").toUtf8().toBase64() + "?="));
  const QList<TParte> partes = Partes(c[0].Datos);
  // The text is the first part and the attachment follows.
  ASSERT_EQ(partes.size(), 2);
  EXPECT_TRUE(partes[0].Cabeceras.contains("text/plain; charset=utf-8"));
  EXPECT_EQ(partes[0].Contenido, QString("Adjunto la factura.\nUn saludo").toUtf8());
  EXPECT_TRUE(partes[1].Cabeceras.contains("filename=\"Factura 7.pdf\""));
  EXPECT_EQ(partes[1].Contenido, pdf);

  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Enviando documento por e-mail");
  // The progress notice opened for the sending has to be closed by the time the call returns.
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kEnviado + "|cliente@ejemplo.es, gestor@ejemplo.es"});
}

TEST_F(Correo, CarpetaVaciaEnviaElMensajeSinAdjuntos) {
  QDir().mkpath(carpeta + "/VACIA");
  // The leading asterisk tells EnviarCorreo that the path is a folder whose files are to be
  // attached. An empty one is no failure, unlike a file that does not exist.
  EXPECT_FALSE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", "*" + carpeta + "/VACIA"));
  const QList<TCorreoRecibido> c = servidor.Correos();
  ASSERT_EQ(c.size(), 1);
  EXPECT_FALSE(c[0].Datos.contains("Content-Disposition"));
  EXPECT_EQ(Partes(c[0].Datos).size(), 1);
}

TEST_F(Correo, CarpetaAdjuntaSusFicherosPorNombre) {
  // B is written before A, so the expected order has to come from sorting by name and not from the
  // order of creation.
  Fichero("B.TXT", "segundo");
  Fichero("A.TXT", "primero");
  EXPECT_FALSE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", "*" + carpeta));
  // value(0) gives an empty message if none arrived, and the size check below then fails in an
  // orderly way. Part 0 is the text.
  const QList<TParte> partes = Partes(servidor.Correos().value(0).Datos);
  ASSERT_EQ(partes.size(), 3);
  EXPECT_TRUE(partes[1].Cabeceras.contains("filename=\"A.TXT\""));
  EXPECT_EQ(partes[2].Contenido, "segundo");
}

TEST_F(Correo, LaCopiaVaConSuPrefijoDeAsunto) {
  a->CopiaCorreo = true;
  a->CopiaEmail = QStringLiteral("archivo@ejemplo.es");
  a->CopiaAsunto = QStringLiteral("COPIA:");
  EXPECT_FALSE(EnviarCorreo("cliente@ejemplo.es", "Modelo 303", "Texto", ""));
  const QList<TCorreoRecibido> c = servidor.Correos();
  // The copy is a second message with its own recipient, sent after the first; a space joins the
  // prefix to the subject.
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c[1].Destinatarios, QStringList{"archivo@ejemplo.es"});
  EXPECT_TRUE(c[1].Datos.contains("Subject: COPIA: Modelo 303\r\n"));
}

TEST_F(Correo, SiSoloFallaLaCopiaElEnvioEsCorrecto) {
  a->CopiaCorreo = true;
  a->CopiaEmail = QStringLiteral("archivo@ejemplo.es");
  a->CopiaAsunto = QStringLiteral("COPIA");
  // The server refuses this address, so the first message goes through and the copy does not.
  servidor.Rechazar("archivo@ejemplo.es");
  EXPECT_FALSE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_EQ(servidor.Correos().size(), 1);
  const QStringList t = Mensajes().Textos();
  ASSERT_EQ(t.size(), 2);
  // The failed copy leaves its own notice first, and the success of the main message is still the
  // last word.
  EXPECT_NE(t[0], kEnviado + "|cliente@ejemplo.es");
  EXPECT_EQ(t[1], kEnviado + "|cliente@ejemplo.es");
}

TEST_F(Correo, UnDestinatarioRechazadoEsUnError) {
  servidor.Rechazar("cliente@ejemplo.es");
  // The copy is switched on to show that it is not sent when the main message fails: the server
  // ends with no mail at all.
  a->CopiaCorreo = true;
  a->CopiaEmail = QStringLiteral("archivo@ejemplo.es");
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_TRUE(servidor.Correos().isEmpty());
  const QStringList t = Mensajes().Textos();
  ASSERT_EQ(t.size(), 2);
  EXPECT_FALSE(t[0].isEmpty());
  EXPECT_EQ(t[1], kError + "|");
}

TEST_F(Correo, SinServidorQueEscuche) {
  a->PuertoSMTP = PuertoCerrado();
  // The first dialog holds the reason and the second the general error, which is the one compared.
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_EQ(Mensajes().Textos().value(1), kError + "|");
}

TEST_F(Correo, UnaDireccionConSaltoDeLineaNoLlegaAlServidor) {
  // A line break inside the address would end its header and let the rest stand as a header of its
  // own, here a hidden recipient. The call refuses it before connecting.
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es\r\nBcc: otro@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_TRUE(servidor.Ordenes().isEmpty());
}

// The relay offers a login but no TLS.
class CorreoConCuenta : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionConRelay(raiz, servidor);
    a->AutentificadaSMTP = true;
    a->UsuarioSMTP = QStringLiteral("despacho");
    // The setting holds the protected form of the password. It is made in SetUp, when the
    // temporary user configuration, a member, is already in place.
    a->PasswordSMTP = ProtegerDato(QStringLiteral("clave secreta"));
  }
  TConfiguracionUsuarioTemporal usuario;
  TRaizTemporal raiz;
  // The argument makes the server offer a login.
  TServidorSMTPPrueba servidor{true};
  std::unique_ptr<TAplicacion> a;
};

TEST_F(CorreoConCuenta, LaContrasenaNoViajaSinCifrar) {
  // Without TLS and without the explicit permission, the sending stops before AUTH; the message is
  // not sent without a login either.
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_TRUE(servidor.Credenciales().isEmpty());
  EXPECT_FALSE(servidor.Ordenes().contains("AUTH"));
  EXPECT_TRUE(servidor.Correos().isEmpty());
  EXPECT_EQ(Mensajes().Textos().value(0),
            "El servidor de correo no admite una conexión segura: la contraseña no se envía sin cifrar|");
}

TEST_F(CorreoConCuenta, ConPermisoEntraConLaContrasenaDesprotegida) {
  a->LoginSMTPSinCifrar = true;
  EXPECT_FALSE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  const QList<QByteArray> c = servidor.Credenciales();
  ASSERT_FALSE(c.isEmpty());
  // The server sees the clear password, so the stored value was unprotected before the login.
  EXPECT_TRUE(c.join('|').contains("clave secreta"));
  EXPECT_EQ(servidor.Correos().size(), 1);
}

TEST_F(CorreoConCuenta, ConexionSeguraExigidaSinSTARTTLSNoEnvia) {
  // The demand for a secure connection wins over the permission to log in without one: both are
  // set and nothing is sent.
  a->SeguroSSLSMTP = true;
  a->LoginSMTPSinCifrar = true;
  EXPECT_TRUE(EnviarCorreo("cliente@ejemplo.es", "Asunto", "Texto", ""));
  EXPECT_TRUE(servidor.Credenciales().isEmpty());
  EXPECT_TRUE(servidor.Correos().isEmpty());
}

}  // namespace
