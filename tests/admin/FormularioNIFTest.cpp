// The register of tax identities worked with the keyboard on both engines:
// a new record typed and saved, the postcode proposing its town and
// province and the town typed stored for the next time, a stored record
// read and saved again with its hidden telephone, and a tax id with a wrong
// control character kept or refused as the user answers.

#include <gtest/gtest.h>

#include <memory>

#include "admin/FormularioNIF.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "support/ComunPrueba.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

const QList<TFieldDef>& CamposNIF() {
  static const QList<TFieldDef> c = {
      Definicion("NIF", ftString, 14), Definicion("NOMFIS", ftString, 40), Definicion("NOMCOM", ftString, 40),
      Definicion("DIR", ftString, 40), Definicion("POS", ftInteger),       Definicion("POB", ftString, 30),
      Definicion("PRO", ftString, 30), Definicion("PAI", ftString, 2),     Definicion("TEL", ftString, 30)};
  return c;
}

// Company EMP1 with the common database holding the register (45001), the
// postcodes (45005), the users' rights (45013) and the change log (45015), and the shipped system tables of provinces and
// countries.
class TRegistroNIFBase {
 protected:
  void Preparar(TMotorBD Motor) {
    Mensajes().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(Motor);
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    comun = std::make_unique<TComunPrueba>(e->App(), e->App().DiscoPrograma);
    Comun()->Ejecutar(SentenciaCrearTabla(e->Motor(), QStringLiteral("VZK001"), CamposNIF(), {"NIF"}));
    Comun()->Ejecutar(SentenciaCrearTabla(
        e->Motor(), QStringLiteral("VZK005"),
        {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("MUN", ftInteger)}, {"COD"}));
    // The users' rights, none restricted.
    Comun()->Ejecutar(SentenciaCrearTabla(e->Motor(), QStringLiteral("VZK013"),
                                          {Definicion("USU", ftInteger), Definicion("PRO", ftString, 6),
                                           Definicion("FIC", ftInteger), Definicion("GRA", ftString, 1),
                                           Definicion("BOR", ftString, 1)},
                                          {"USU", "PRO", "FIC"}));
    // The change log every save writes to.
    QList<TFieldDef> cambios = {Definicion("COD", ftInteger), Definicion("FEC", ftInteger),
                                Definicion("HOR", ftInteger), Definicion("USU", ftInteger),
                                Definicion("BDAT", ftString, 6), Definicion("OPE", ftInteger),
                                Definicion("APL", ftString, 6), Definicion("FIC", ftInteger)};
    for (int i = 1; i <= 6; ++i) cambios << Definicion(QStringLiteral("CLA%1").arg(i), ftString, 40);
    Comun()->Ejecutar(SentenciaCrearTabla(e->Motor(), QStringLiteral("VZK015"), cambios, {"COD"}));
  }
  void Cerrar() {
    for (int f : {45001, 45005, 45013, 45015, 912, 919}) e->App().CerrarFichero(f);
    comun.reset();
    e.reset();
  }
  TConexionBD* Comun() const { return comun->Conexion(); }
  // The register's rows as "NIF|NOMFIS|NOMCOM|DIR|POS|POB|PRO|PAI|TEL".
  QStringList Registro() const {
    QStringList r;
    for (const QVariantList& f :
         Comun()->Ejecutar(QStringLiteral("SELECT NIF, NOMFIS, NOMCOM, DIR, POS, POB, PRO, PAI, TEL FROM VZK001 ORDER BY NIF")).Filas) {
      QStringList t;
      for (const QVariant& v : f) t << v.toString().trimmed();
      r << t.join(QLatin1Char('|'));
    }
    return r;
  }
  QStringList Postales() const {
    QStringList r;
    for (const QVariantList& f : Comun()->Ejecutar(QStringLiteral("SELECT COD, NOM, MUN FROM VZK005 ORDER BY COD")).Filas)
      r << QStringLiteral("%1|%2|%3").arg(f.value(0).toInt()).arg(f.value(1).toString().trimmed()).arg(f.value(2).toInt());
    return r;
  }
  // The window opened from its dialog and worked by Accion; Escape closes
  // it when Accion leaves it open.
  void Abrir(const std::function<void(TVentanaNIF&)>& Accion) {
    bool visto = false;
    AlMostrarseModal([&](QWidget* w) {
      auto* v = qobject_cast<TVentanaNIF*>(w);
      ASSERT_NE(v, nullptr);
      visto = true;
      Accion(*v);
      if (v->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioNIF().Execute();
    EXPECT_TRUE(visto);
  }
  static void Escribir(const QString& Texto) {
    Teclado::Teclear(Texto);
    Teclado::Pulsar(Qt::Key_Return);
  }

  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TComunPrueba> comun;
};

class RegistroNIF : public ::testing::TestWithParam<TMotorBD>, public TRegistroNIFBase {
 protected:
  void SetUp() override { Preparar(GetParam()); }
  void TearDown() override { Cerrar(); }
};

TEST_P(RegistroNIF, UnNIFNuevoSeTecleaYSeGrabaConLaPoblacionDeSuCodigoPostal) {
  QString poblacionPropuesta, provinciaPropuesta, poblacionSegunda;
  Abrir([&](TVentanaNIF& v) {
    EXPECT_EQ(Teclado::Foco(), v.NIF->Edicion);
    Escribir("12345678z");
    EXPECT_EQ(v.NIF->Text(), "12345678Z");
    Escribir("fiscal sa");
    Escribir("comercial");
    Escribir("calle mayor 1");
    // A postcode with no town stored: the town stays empty, the province
    // is filled.
    Escribir("28001");
    poblacionPropuesta = v.Poblacion->Text();
    provinciaPropuesta = v.Provincia->Text();
    Escribir("madrid centro");
    Teclado::Pulsar(Qt::Key_Return);
    Escribir("es");
    Teclado::Pulsar(Qt::Key_F1);
    // The town typed is proposed for that postcode from now on.
    Teclado::Pulsar(Qt::Key_F3);
    Escribir("00000001R");
    Escribir("otro");
    Teclado::Pulsar(Qt::Key_Return);
    Teclado::Pulsar(Qt::Key_Return);
    Escribir("28001");
    poblacionSegunda = v.Poblacion->Text();
    EXPECT_EQ(v.Tabla1->Modelo()->rowCount(), 1);
    // The second record is left unsaved: the window closes without asking.
    v.Barra1->setHayModificacion(false);
  });
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(poblacionPropuesta, "");
  EXPECT_EQ(provinciaPropuesta, "MADRID");
  EXPECT_EQ(poblacionSegunda, "MADRID CENTRO");
  EXPECT_EQ(Registro(), QStringList{"12345678Z|FISCAL SA|COMERCIAL|CALLE MAYOR 1|28001|MADRID CENTRO|MADRID|ES|"});
  EXPECT_EQ(Postales(), QStringList{"28001|MADRID CENTRO|0"});
}

TEST_P(RegistroNIF, UnRegistroLeidoSeGrabaConSuTelefonoOculto) {
  Comun()->Ejecutar(QStringLiteral("INSERT INTO VZK001 (NIF, NOMFIS, POS, POB, PRO, PAI, TEL) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {"B08000002", "ANTIGUA SL", 8001, "BARCELONA", "BARCELONA", "ES", "930000000"});
  QString leido, pais;
  bool telefonoVisible = true;
  Abrir([&](TVentanaNIF& v) {
    telefonoVisible = v.Telefono->isVisible();
    Escribir("B08000002");
    leido = v.NombreFiscal->Text();
    pais = v.Pais->Salida->text();
    Teclado::Teclear("NUEVA SL");
    Teclado::Pulsar(Qt::Key_F1);
  });
  EXPECT_FALSE(telefonoVisible);
  EXPECT_EQ(leido, "ANTIGUA SL");
  EXPECT_EQ(pais, "España");
  EXPECT_EQ(Registro(), QStringList{"B08000002|NUEVA SL|||8001|BARCELONA|BARCELONA|ES|930000000"});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The name is required; F2 deletes the record read, once confirmed.
TEST_P(RegistroNIF, SinNombreNoSeGrabaYF2BorraElRegistroLeido) {
  Comun()->Ejecutar(QStringLiteral("INSERT INTO VZK001 (NIF, NOMFIS) VALUES (?, ?)"), {"B08000002", "ANTIGUA SL"});
  Mensajes().Responder(true);
  Abrir([&](TVentanaNIF& v) {
    Escribir("12345678Z");
    Teclado::Pulsar(Qt::Key_F1);
    EXPECT_EQ(Registro().size(), 1);
    v.Barra1->setHayModificacion(false);
    Teclado::Pulsar(Qt::Key_F3);
    Escribir("B08000002");
    Teclado::Pulsar(Qt::Key_F2);
  });
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Faltan datos para grabar registro|",
                                              QStringLiteral("¿Está seguro que desea borrar el registro?|")}));
  EXPECT_TRUE(Registro().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, RegistroNIF, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return std::string(NombreMotorPantalla(i.param)); });

// A tax id with a wrong control character: the user keeps it, or the
// field is emptied and keeps the focus.
struct CasoControl {
  const char* Nombre;
  bool Mantener;
  const char* Queda;
};
class CaracterControl : public ::testing::TestWithParam<CasoControl>, public TRegistroNIFBase {
 protected:
  void SetUp() override { Preparar(mbLocal); }
  void TearDown() override { Cerrar(); }
};

TEST_P(CaracterControl, ElNIFConLetraErroneaSePregunta) {
  Mensajes().Responder(GetParam().Mantener);
  QString queda;
  bool focoEnNIF = false;
  Abrir([&](TVentanaNIF& v) {
    Escribir("12345678A");
    queda = v.NIF->Text();
    focoEnNIF = Teclado::Foco() == v.NIF->Edicion;
    // Nothing typed after it: the window closes without a question.
    v.Barra1->setHayModificacion(false);
  });
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El N.I.F. introducido es erroneo|Confirme si desea mantener el N.I.F. que ha indicado"});
  EXPECT_EQ(queda, GetParam().Queda);
  EXPECT_EQ(focoEnNIF, !GetParam().Mantener);
  EXPECT_TRUE(Registro().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Respuestas, CaracterControl,
                         ::testing::Values(CasoControl{"SeMantiene", true, "12345678A"},
                                           CasoControl{"SeBorra", false, ""}),
                         [](const ::testing::TestParamInfo<CasoControl>& i) { return std::string(i.param.Nombre); });

}  // namespace
