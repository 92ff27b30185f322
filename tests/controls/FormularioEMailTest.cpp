// The mail dialogs, offscreen: the checks and their messages in order, the
// values returned on Escape, the proposed address, and a message sent from
// the dialog through the program's mail routine to a local relay.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "controls/FormularioEMail.h"
#include "controls/Memoria.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorSMTPPrueba.h"
#include "support/widgets/DialogoModal.h"

namespace {

const QString kSinDireccion = QStringLiteral("Debe indicar la dirección de Correo Electrónico|");
const QString kSinAsunto = QStringLiteral("No se ha indicado el asunto del mensaje de correo electrónico|");
const QString kSinConfigurar = QStringLiteral(
    "No se han configurado correctamente los parámetros de envío de correos|"
    "Debe configurarlo en 'Procesos','Configurar puesto de trabajo'");

class DialogoCorreo : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    a->ServidorSMTP = QStringLiteral("127.0.0.1");
    a->PuertoSMTP = servidor.Puerto();
    a->OrigenSMTP = QStringLiteral("despacho@ejemplo.es");
    a->EMailEnvioDefecto = QStringLiteral("gestoria@ejemplo.es");
    Mensajes().Limpiar();
  }
  void TearDown() override { EstablecerDialogoCorreo({}); }
  std::unique_ptr<TFormularioEMail> Dialogo() const {
    if (GetParam()) return std::make_unique<TFormularioEMail_2015>();
    return std::make_unique<TFormularioEMail>();
  }
  static TVentanaEMail* Ventana(QWidget* w) { return qobject_cast<TVentanaEMail*>(w); }

  TRaizTemporal raiz;
  TServidorSMTPPrueba servidor;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(DialogoCorreo, SinDireccionNiAsuntoAmbosAvisosYSigueAbierta) {
  auto d = Dialogo();
  bool abierta = false;
  AlMostrarseModal([&](QWidget* w) {
    TVentanaEMail* v = Ventana(w);
    v->Mail->clear();
    v->BotonPulsado();
    abierta = v->isVisible();
    v->Asunto->setText(QStringLiteral("Nuevo asunto"));
    QTest::keyClick(v->Asunto, Qt::Key_Escape);
  });
  d->Asunto = QString();
  EXPECT_FALSE(d->Execute());
  EXPECT_TRUE(abierta);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{kSinDireccion, kSinAsunto}));
  // Escape returns what was typed, without sending.
  EXPECT_FALSE(d->Enviar);
  EXPECT_EQ(d->Asunto, QStringLiteral("Nuevo asunto"));
  EXPECT_EQ(d->Mail, QString());
}

TEST_P(DialogoCorreo, SinServidorNuncaConfirma) {
  a->ServidorSMTP.clear();
  auto d = Dialogo();
  d->Mail = QStringLiteral("cliente@ejemplo.es");
  d->Asunto = QStringLiteral("Factura");
  bool abierta = false;
  AlMostrarseModal([&](QWidget* w) {
    Ventana(w)->BotonPulsado();
    abierta = w->isVisible();
    w->close();
  });
  EXPECT_FALSE(d->Execute());
  EXPECT_TRUE(abierta);
  EXPECT_FALSE(d->Enviar);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kSinConfigurar});
}

TEST_P(DialogoCorreo, TodoVacioYSinRemitenteTresAvisosEnOrden) {
  a->OrigenSMTP.clear();
  a->EMailEnvioDefecto.clear();
  auto d = Dialogo();
  AlMostrarseModal([&](QWidget* w) {
    Ventana(w)->BotonPulsado();
    w->close();
  });
  d->Execute();
  EXPECT_EQ(Mensajes().Textos(), (QStringList{kSinDireccion, kSinAsunto, kSinConfigurar}));
}

TEST_P(DialogoCorreo, DireccionPropuestaSoloEnLaNueva) {
  auto d = Dialogo();
  QString origen;
  AlMostrarseModal([&](QWidget* w) {
    if (Ventana(w)->Origen) origen = Ventana(w)->Origen->text();
    w->close();
  });
  d->Execute();
  EXPECT_EQ(d->Mail, GetParam() ? QStringLiteral("gestoria@ejemplo.es") : QString());
  EXPECT_EQ(origen, GetParam() ? QStringLiteral("despacho@ejemplo.es") : QString());
}

TEST_P(DialogoCorreo, ConfirmadoDevuelveLoTecleado) {
  auto d = Dialogo();
  d->Mail = QStringLiteral("cliente@ejemplo.es");
  d->Asunto = QStringLiteral("Factura");
  AlMostrarseModal([&](QWidget* w) {
    TVentanaEMail* v = Ventana(w);
    v->Mensaje->setPlainText(QStringLiteral("Adjunto la factura."));
    v->BotonPulsado();
  });
  EXPECT_TRUE(d->Execute());
  EXPECT_TRUE(d->Enviar);
  EXPECT_EQ(d->Mensaje, QStringLiteral("Adjunto la factura."));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(DialogoCorreo, ElEnvioDesdeElDialogoLlegaAlServidorConSuAdjunto) {
  a->Aplicacion = QStringLiteral("DUVURO");
  a->VersionPrograma = GetParam() ? 15000 : 14000;
  InstalarDialogoCorreo();
  const QString adjunto = raiz.Ruta("FACTURA.PDF");
  {
    QFile f(adjunto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 prueba");
  }
  bool nueva = false;
  AlMostrarseModal([&](QWidget* w) {
    TVentanaEMail* v = Ventana(w);
    nueva = v->Origen != nullptr;
    v->Asunto->setText(QStringLiteral("Factura 12"));
    v->Mensaje->setPlainText(QStringLiteral("Le adjunto la factura."));
    v->BotonPulsado();
  });
  TDatosDialogoCorreo datos;
  datos.Destinatarios = QStringLiteral("cliente@ejemplo.es");
  datos.Adjunto = adjunto;
  EXPECT_TRUE(DialogoEnviarCorreo(datos));
  EXPECT_EQ(nueva, GetParam());
  const QList<TCorreoRecibido> correos = servidor.Correos();
  ASSERT_EQ(correos.size(), 1);
  EXPECT_EQ(correos.at(0).Destinatarios, QStringList{QStringLiteral("cliente@ejemplo.es")});
  const QByteArray& bytes = correos.at(0).Datos;
  EXPECT_TRUE(bytes.contains("Factura 12"));
  EXPECT_TRUE(bytes.contains("FACTURA.PDF"));
  EXPECT_TRUE(bytes.contains(QByteArray("%PDF-1.4 prueba").toBase64()));
}

TEST_P(DialogoCorreo, IntroPasaAlCampoSiguienteFueraDelMensaje) {
  auto d = Dialogo();
  bool enAsunto = false, sigueEnMensaje = false;
  AlMostrarseModal([&](QWidget* w) {
    TVentanaEMail* v = Ventana(w);
    v->Mail->setFocus();
    QTest::keyClick(v->Mail, Qt::Key_Return);
    enAsunto = v->Asunto->hasFocus();
    v->Mensaje->setFocus();
    QTest::keyClick(v->Mensaje, Qt::Key_Return);
    sigueEnMensaje = v->Mensaje->hasFocus() && v->Mensaje->Lineas().size() == 2;
    w->close();
  });
  d->Execute();
  EXPECT_TRUE(enAsunto);
  EXPECT_TRUE(sigueEnMensaje);
}

TEST(DialogoCorreoNuevo, SoloElBotonEncendidoEnvia) {
  TVentanaEMail v(true);
  v.show();
  EXPECT_FALSE(v.BotonEnviarSi->isVisible());
  QEvent entra(QEvent::Enter);
  QApplication::sendEvent(v.BotonEnviarNo, &entra);
  EXPECT_TRUE(v.BotonEnviarSi->isVisible());
  QEvent sale(QEvent::Leave);
  QApplication::sendEvent(v.BotonEnviarSi, &sale);
  EXPECT_FALSE(v.BotonEnviarSi->isVisible());
  Mensajes().Limpiar();
  v.BotonEnviarNo->click();
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(v.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ambos, DialogoCorreo, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Nueva" : "Antigua"; });

}  // namespace
