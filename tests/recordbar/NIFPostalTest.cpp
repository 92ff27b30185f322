// The tax-id and postcode block on a bare window: the postcode typed fills
// the town and province (in capitals when asked, emptied for a code not
// known, a missing field left alone), the town typed is kept for the
// postcode, the register fills only the fields there are, and a natural
// person's name without a comma is refused.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/NIFPostal.h"
#include "support/AplicacionPrueba.h"
#include "support/ComunPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// Set-up shared by three fixtures. It does not derive from ::testing::Test, so it can be joined to
// a plain fixture or to a parameterized one without inheriting that base twice.
class NIFPostalBase {
 protected:
  // Builds from the bottom up: application, province file, common database with its tables, then
  // the window. Cerrar() takes it down again.
  void Preparar() {
    Mensajes().Limpiar();
    a = AplicacionDuvuroEnRaiz(raiz);
    a->TipoBD = 11;
    a->SepFicheros = QStringLiteral("\"");
    // Holds provinces 8 and 28 and no other. Postcode 8001 therefore gives Barcelona and 28001
    // Madrid, while 99001 gives nothing.
    raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/FICN018.TXT"), {"1,8,Barcelona,8", "1,28,Madrid,28"});
    comun = std::make_unique<TComunPrueba>(*a, a->DiscoDatos);
    Comun()->Ejecutar(SentenciaCrearTabla(
        mbLocal, QStringLiteral("VZK005"),
        {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("MUN", ftInteger)}, {"COD"}));
    Comun()->Ejecutar(SentenciaCrearTabla(
        mbLocal, QStringLiteral("VZK001"),
        {Definicion("NIF", ftString, 14), Definicion("NOMFIS", ftString, 40), Definicion("NOMCOM", ftString, 40),
         Definicion("DIR", ftString, 40), Definicion("POS", ftInteger), Definicion("POB", ftString, 30),
         Definicion("PRO", ftString, 25), Definicion("TEL", ftString, 15), Definicion("PAI", ftString, 3)},
        {"NIF"}));
    // The one postcode stored with a town. 28001 is left out on purpose of the cases: its province
    // is known but its town is not.
    Comun()->Ejecutar(QStringLiteral("INSERT INTO VZK005 (COD, NOM, MUN) VALUES (8001, 'Barcelona Centro', 8019)"));
    // The registered town and province are in capitals, unlike "Madrid" in the province file, so a
    // test can tell which source filled a field.
    Comun()->Ejecutar(
        QStringLiteral("INSERT INTO VZK001 (NIF, NOMFIS, NOMCOM, DIR, POS, POB, PRO, TEL, PAI) VALUES "
                       "('B87654323', 'REGISTRADA SL', 'REGISTRADA', 'CALLE MAYOR 1', 28001, 'MADRID', "
                       "'MADRID', '911234567', 'FR')"));
    f = std::make_unique<TFormulario>();
    int arriba = 0;
    // Each call moves 26 down before it creates the field, so the fields do not overlap.
    const auto campo = [&](const char* Nombre, TEntradaTipo Tipo = Texto) {
      arriba += 26;
      return new TEntrada(f.get(), f.get(),
                          {.Name = QString::fromLatin1(Nombre), .Top = arriba, .Tipo = Tipo, .LongitudEdit = 40});
    };
    c.NIF = campo("NIF");
    c.NombreFiscal = campo("NombreFiscal");
    c.Domicilio = campo("Domicilio");
    c.Postal = campo("Postal", Entero);
    c.Poblacion = campo("Poblacion");
    c.Provincia = campo("Provincia");
    // On the window but not in the block: nothing writes it.
    Comercial = campo("Comercial");
    // A marker value: if a call writes outside the block, this text changes.
    Comercial->setText(QStringLiteral("A MANO"));
  }
  // The order matters: the window goes first, then the files are closed while the application
  // still exists, then the common database, which was built on the application, and the
  // application last. The field pointers in c are dangling from the first step on.
  void Cerrar() {
    f.reset();
    for (int n : {45001, 45005, 919}) a->CerrarFichero(n);
    comun.reset();
    a.reset();
  }
  TConexionBD* Comun() const { return comun->Conexion(); }
  // The stored postcodes as "code|town|municipality" in code order, so a test compares the whole
  // table at once and sees duplicates or extra rows too.
  QStringList Postales() const {
    QStringList r;
    for (const QVariantList& v : Comun()->Ejecutar(QStringLiteral("SELECT COD, NOM, MUN FROM VZK005 ORDER BY COD")).Filas)
      r << QStringLiteral("%1|%2|%3").arg(v.value(0).toInt()).arg(v.value(1).toString().trimmed()).arg(v.value(2).toInt());
    return r;
  }

  // Declared first and so destroyed last, after the objects that work on files under it.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TComunPrueba> comun;
  std::unique_ptr<TFormulario> f;
  TCamposNIFPostal c;
  TEntrada* Comercial = nullptr;
};

// A postcode, the options of the block and the two texts expected in the fields afterwards.
struct CasoPostal {
  const char* Nombre;
  int Postal;
  bool Mayusculas;
  bool ConProvincia;
  const char* Poblacion;
  const char* Provincia;  // what the province field ends with
};

class PostalBloque : public ::testing::TestWithParam<CasoPostal>, public NIFPostalBase {
 protected:
  void SetUp() override { Preparar(); }
  void TearDown() override { Cerrar(); }
};

TEST_P(PostalBloque, ElCodigoPostalDaPoblacionYProvincia) {
  const CasoPostal& k = GetParam();
  // Old values in both fields, to tell a field that was emptied from one that was never touched.
  c.Poblacion->setText(QStringLiteral("ANTERIOR"));
  c.Provincia->setText(QStringLiteral("ANTERIOR"));
  // A copy of the block with the same field pointers: options can change and the province can be
  // dropped, while c still reaches the real fields for the checks.
  TCamposNIFPostal campos = c;
  campos.Mayusculas = k.Mayusculas;
  if (!k.ConProvincia) campos.Provincia = nullptr;
  // Set by code, with no exit from the field, so the direct call below does the filling.
  c.Postal->setVe(k.Postal);
  const TDatosPostal d = RellenarPoblacionPostal(campos);
  EXPECT_EQ(c.Poblacion->Text(), QString::fromUtf8(k.Poblacion));
  EXPECT_EQ(c.Provincia->Text(), QString::fromUtf8(k.Provincia));
  // The returned town carries the capitals too: "BARCELONA CENTRO" in the case that asks for them.
  EXPECT_EQ(d.Poblacion, QString::fromUtf8(k.Poblacion));
  // 8019 is the municipality stored with 8001; a postcode without a stored row gives 0.
  EXPECT_EQ(d.Municipio, k.Postal == 8001 ? 8019 : 0);
  EXPECT_EQ(Comercial->Text(), QStringLiteral("A MANO"));
}

// 28001 empties the town but still finds its province. 99001 finds neither and empties both.
// Without a province field the old "ANTERIOR" stays, and the town is filled all the same.
INSTANTIATE_TEST_SUITE_P(
    Casos, PostalBloque,
    ::testing::Values(CasoPostal{"Conocido", 8001, false, true, "Barcelona Centro", "Barcelona"},
                      CasoPostal{"EnMayusculas", 8001, true, true, "BARCELONA CENTRO", "BARCELONA"},
                      CasoPostal{"SoloLaProvincia", 28001, false, true, "", "Madrid"},
                      CasoPostal{"Desconocido", 99001, true, true, "", ""},
                      CasoPostal{"SinCampoDeProvincia", 8001, false, false, "Barcelona Centro", "ANTERIOR"}),
    [](const ::testing::TestParamInfo<CasoPostal>& i) { return std::string(i.param.Nombre); });

class NIFPostal : public ::testing::Test, public NIFPostalBase {
 protected:
  void SetUp() override { Preparar(); }
  void TearDown() override { Cerrar(); }
};

// Hooked to the exits: the postcode typed fills the town, and the town
// typed over it is kept for the postcode with its municipality.
TEST_F(NIFPostal, LasSalidasRellenanYGuardanLaPoblacion) {
  // Connected before the window is shown and typed in, as the filling and the saving happen when a
  // field is left.
  ConectarNIFPostal(c);
  ASSERT_TRUE(MostrarActiva(f.get()));
  c.Postal->Foco();
  Teclado::Teclear(QStringLiteral("8001"));
  Teclado::Salir();
  EXPECT_EQ(c.Poblacion->Text(), QStringLiteral("Barcelona Centro"));
  EXPECT_EQ(c.Provincia->Text(), QStringLiteral("Barcelona"));
  c.Poblacion->Foco();
  // Removes the town just filled in, so that the field holds "BARNA" alone.
  c.Poblacion->setText(QString());
  Teclado::Teclear(QStringLiteral("BARNA"));
  Teclado::Salir();
  // The row for 8001 is updated, not added again: one row, with the new town and its old
  // municipality 8019.
  EXPECT_EQ(Postales(), QStringList{"8001|BARNA|8019"});
  // A town for a code not stored yet is added.
  c.Postal->Foco();
  c.Postal->setText(QString());
  Teclado::Teclear(QStringLiteral("28001"));
  Teclado::Salir();
  // No clearing needed this time: 28001 has no stored town, so leaving the postcode emptied the
  // field.
  c.Poblacion->Foco();
  Teclado::Teclear(QStringLiteral("MADRID"));
  Teclado::Salir();
  // The new row gets municipality 0, as none is known for it.
  EXPECT_EQ(Postales(), (QStringList{"8001|BARNA|8019", "28001|MADRID|0"}));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The register fills the fields of the block and no other; a tax id not
// registered leaves everything as typed.
TEST_F(NIFPostal, ElRegistroRellenaSoloLosCamposDelBloque) {
  c.NIF->setText(QStringLiteral("B00000000"));
  c.Domicilio->setText(QStringLiteral("TECLEADO"));
  // An unknown id returns false and must not blank what the user typed.
  EXPECT_FALSE(RellenarDesdeRegistroNIF(c));
  EXPECT_EQ(c.Domicilio->Text(), QStringLiteral("TECLEADO"));
  c.NIF->setText(QStringLiteral("B87654323"));
  EXPECT_TRUE(RellenarDesdeRegistroNIF(c));
  EXPECT_EQ(c.NombreFiscal->Text(), QStringLiteral("REGISTRADA SL"));
  EXPECT_EQ(c.Domicilio->Text(), QStringLiteral("CALLE MAYOR 1"));
  EXPECT_EQ(c.Postal->Ve(), 28001);
  // The register's own town and province win: a postcode lookup for 28001 would give an empty town
  // and "Madrid".
  EXPECT_EQ(c.Poblacion->Text(), QStringLiteral("MADRID"));
  EXPECT_EQ(c.Provincia->Text(), QStringLiteral("MADRID"));
  EXPECT_EQ(Comercial->Text(), QStringLiteral("A MANO"));
  // No tax id typed: nothing asked and nothing read.
  c.NIF->setText(QString());
  // An empty id is accepted as not repeated, without a message.
  EXPECT_TRUE(AceptarNIFRepetido(c, 415, QStringLiteral("430000001")));
  EXPECT_FALSE(RellenarDesdeRegistroNIF(c));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The fields' data stored in the register, read back by another window.
TEST_F(NIFPostal, LosCamposSeGrabanEnElRegistro) {
  c.NIF->setText(QStringLiteral("B11111111"));
  c.NombreFiscal->setText(QStringLiteral("NUEVA SL"));
  c.Postal->setVe(8001);
  c.Poblacion->setText(QStringLiteral("BARCELONA"));
  GrabarRegistroNIF(c);
  TCamposNIFPostal otro = c;
  // The name is redirected to a field that still holds "A MANO", so "NUEVA SL" can reach it only
  // through the register.
  otro.NombreFiscal = Comercial;
  EXPECT_TRUE(RellenarDesdeRegistroNIF(otro));
  EXPECT_EQ(Comercial->Text(), QStringLiteral("NUEVA SL"));
  EXPECT_EQ(c.Postal->Ve(), 8001);
}

// An id, a name and whether the pair is accepted.
struct CasoNombre {
  const char* NIF;
  const char* Nombre;
  bool Aceptado;
};

class NombrePersona : public ::testing::TestWithParam<CasoNombre>, public NIFPostalBase {
 protected:
  void SetUp() override { Preparar(); }
  void TearDown() override { Cerrar(); }
};

// A refusal does three things: it returns false, empties the name and shows one message whose
// second line is the text given by the caller. An accepted name stays as typed, with no message.
TEST_P(NombrePersona, UnaPersonaFisicaSeEscribeApellidosComaNombre) {
  const CasoNombre& k = GetParam();
  c.NIF->setText(QString::fromLatin1(k.NIF));
  c.NombreFiscal->setText(QString::fromLatin1(k.Nombre));
  EXPECT_EQ(ComprobarNombrePersonaFisica(c, QStringLiteral("El formato debe ser <Apellidos, Nombre>")), k.Aceptado);
  EXPECT_EQ(c.NombreFiscal->Text(), k.Aceptado ? QString::fromLatin1(k.Nombre) : QString());
  EXPECT_EQ(Mensajes().Textos(),
            k.Aceptado ? QStringList() : QStringList{"Formato de nombre incorrecto|El formato debe ser <Apellidos, Nombre>"});
}

// The ids 12345678Z and X1234567L count as natural persons, so "ANA GARCIA" is refused for both
// and "GARCIA LOPEZ, ANA" passes. B12345674 is a company and needs no comma, and with no id there
// is nothing to check.
INSTANTIATE_TEST_SUITE_P(Casos, NombrePersona,
                         ::testing::Values(CasoNombre{"12345678Z", "GARCIA LOPEZ, ANA", true},
                                           CasoNombre{"12345678Z", "ANA GARCIA", false},
                                           CasoNombre{"X1234567L", "ANA GARCIA", false},
                                           CasoNombre{"B12345674", "EMPRESA SL", true},
                                           CasoNombre{"", "SIN NIF", true}));

}  // namespace
