// Names from codes: towns by postcode and the register of tax ids in the
// common database, provinces, tax offices and banks in the system tables.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "support/ComunPrueba.h"
#include "data/Referencias.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

class Referencias : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->TipoBD = 11;
    a->SepFicheros = QStringLiteral("\"");
    raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/FICN018.TXT"),
                  {"1,8,Barcelona,8", "1,28,Madrid,28", "4,28,Delegación Especial de Madrid,28"});
    raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/FICN010.TXT"), {"2100,CaixaBank"});
    raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/FICN011.TXT"), {"28600,Administración de Madrid-Centro"});
  }
  TConexionBD* Comun() {
    if (!comun) {
      comun = std::make_unique<TComunPrueba>(*a, a->DiscoDatos);
      comun->Conexion()->Ejecutar(SentenciaCrearTabla(
          mbLocal, QStringLiteral("VZK005"),
          {Definicion("COD", ftInteger), Definicion("NOM", ftString, 40), Definicion("MUN", ftInteger)}, {"COD"}));
      comun->Conexion()->Ejecutar(SentenciaCrearTabla(
          mbLocal, QStringLiteral("VZK001"),
          {Definicion("NIF", ftString, 14), Definicion("NOMFIS", ftString, 40), Definicion("NOMCOM", ftString, 40),
           Definicion("DIR", ftString, 40), Definicion("POS", ftInteger), Definicion("POB", ftString, 30),
           Definicion("PRO", ftString, 25), Definicion("TEL", ftString, 15), Definicion("PAI", ftString, 3)},
          {"NIF"}));
    }
    return comun->Conexion();
  }
  QList<QVariantList> Filas(const QString& tabla) {
    return Comun()->Ejecutar(QStringLiteral("SELECT * FROM ") + tabla).Filas;
  }
  void TearDown() override {
    for (int f : {45001, 45005, 913, 914, 919}) a->CerrarFichero(f);
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TComunPrueba> comun;
};

TEST_F(Referencias, NombresDeTablasDelSistema) {
  QString n = QStringLiteral("previo");
  NombreProvincia(28001, n);
  EXPECT_EQ(n, QStringLiteral("Madrid"));
  NombreProvincia(8001, n);
  EXPECT_EQ(n, QStringLiteral("Barcelona"));
  NombreProvincia(99001, n);
  EXPECT_TRUE(n.isEmpty());
  NombreDelegacion(28600, n);
  EXPECT_EQ(n, QStringLiteral("Delegación Especial de Madrid"));
  NombreDelegacion(8001, n);
  EXPECT_TRUE(n.isEmpty()) << "no type 4 row for 8";
  NombreAdministracion(28600, n);
  EXPECT_EQ(n, QStringLiteral("Administración de Madrid-Centro"));
  NombreBanco(2100, n);
  EXPECT_EQ(n, QStringLiteral("CaixaBank"));
  NombreBanco(49, n);
  EXPECT_TRUE(n.isEmpty());
}

TEST_F(Referencias, SinBaseComunNadaSeLeeNiSeGraba) {
  int municipio = 7;
  QString poblacion = QStringLiteral("x");
  LeerCodigoPostal(3001, municipio, poblacion);
  EXPECT_EQ(municipio, 0);
  EXPECT_TRUE(poblacion.isEmpty());
  GrabarCodigoPostal(3001, 14, QStringLiteral("Alicante"));
  GrabarDatosNIF("B1", "Uno", "", "", 0, "", "", "", "");
  a->HayVZKComun = false;
  Comun();
  a->HayVZKComun = false;
  GrabarCodigoPostal(3001, 14, QStringLiteral("Alicante"));
  EXPECT_TRUE(Filas("VZK005").isEmpty());
}

TEST_F(Referencias, CodigosPostales) {
  Comun();
  int municipio = 0;
  QString poblacion;
  LeerCodigoPostal(3001, municipio, poblacion);
  EXPECT_TRUE(poblacion.isEmpty());
  GrabarCodigoPostal(3001, 14, QStringLiteral("Alicante"));
  GrabarCodigoPostal(0, 14, QStringLiteral("Nada"));
  GrabarCodigoPostal(3002, 14, QString());
  LeerCodigoPostal(3001, municipio, poblacion);
  EXPECT_EQ(poblacion, QStringLiteral("Alicante"));
  EXPECT_EQ(municipio, 14);
  // Municipality 0 keeps the stored one and replaces the town.
  GrabarCodigoPostal(3001, 0, QStringLiteral("Alacant"));
  LeerCodigoPostal(3001, municipio, poblacion);
  EXPECT_EQ(poblacion, QStringLiteral("Alacant"));
  EXPECT_EQ(municipio, 14);
  EXPECT_EQ(Filas("VZK005").size(), 1);
  LeerCodigoPostal(3009, municipio, poblacion);
  EXPECT_EQ(municipio, 0);
  EXPECT_TRUE(poblacion.isEmpty());
}

// One look-up gives all a postcode names: the town and municipality of the
// common database, the province of its thousands; a part not known stays
// empty on its own.
TEST_F(Referencias, DatosDeUnCodigoPostal) {
  Comun();
  GrabarCodigoPostal(28001, 79, QStringLiteral("Madrid Centro"));
  GrabarCodigoPostal(3001, 14, QStringLiteral("Alicante"));
  struct {
    int Postal;
    int Municipio;
    const char* Poblacion;
    const char* Provincia;
  } const casos[] = {{28001, 79, "Madrid Centro", "Madrid"},
                     {8001, 0, "", "Barcelona"},
                     {3001, 14, "Alicante", ""},
                     {99001, 0, "", ""},
                     {0, 0, "", ""}};
  for (const auto& c : casos) {
    const TDatosPostal d = DatosCodigoPostal(c.Postal);
    EXPECT_EQ(d.Municipio, c.Municipio) << c.Postal;
    EXPECT_EQ(d.Poblacion, QString::fromUtf8(c.Poblacion)) << c.Postal;
    EXPECT_EQ(d.Provincia, QString::fromUtf8(c.Provincia)) << c.Postal;
  }
}

TEST_F(Referencias, RegistroDeNIF) {
  Comun();
  GrabarDatosNIF("B12345678", "Fiscal SL", "", "Calle 1", 0, "", "", "", "");
  ASSERT_EQ(Filas("VZK001").size(), 1);
  EXPECT_EQ(Filas("VZK001")[0], QVariantList({"B12345678", "Fiscal SL", "", "Calle 1", 0, "", "", "", ""}));
  GrabarDatosNIF("B12345678", "Fiscal SL", "Comercial", "", 28001, "Madrid", "Madrid", "910000000", "ES");
  // Empty arguments keep what is stored.
  GrabarDatosNIF("B12345678", "Fiscal Nuevo SL", "", "", 0, "", "", "", "");
  EXPECT_EQ(Filas("VZK001")[0], QVariantList({"B12345678", "Fiscal Nuevo SL", "Comercial", "Calle 1", 28001,
                                              "Madrid", "Madrid", "910000000", "ES"}));
  GrabarDatosNIF("B12345678", "", "Otro", "", 0, "", "", "", "");
  GrabarDatosNIF("", "Sin NIF", "", "", 0, "", "", "", "");
  EXPECT_EQ(Filas("VZK001").size(), 1);
  EXPECT_EQ(Filas("VZK001")[0][2].toString(), QStringLiteral("Comercial"));
}

TEST_F(Referencias, UnDatoDelNIFConElSeparadorSeRechazaConAviso) {
  Comun();
  GrabarDatosNIF("B12345678", "Fiscal SL", "", "", 0, "", "", "", "");
  Mensajes().Limpiar();
  GrabarDatosNIF("B12345678", "Fiscal SL", QString("Come") + QChar(0x00FF) + "rcial", "", 0, "", "", "", "");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El carácter ÿ no se admite en los datos del N.I.F. B12345678|No se graban sus datos"});
  EXPECT_EQ(Filas("VZK001")[0][2].toString(), QString());
}

}  // namespace
