// The shipped reference tables the corporate-tax returns name their codes
// from: countries (912), local tax offices (914), provincial offices (919
// kind 4) and the province-or-country codes (920 kind 5). Each file is
// read through the application's table builder.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <memory>

#include "app/Aplicacion.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Referencias.h"
#include "platform/db/ClientDataSet.h"
#include "support/AplicacionPrueba.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

class TablasReferencia : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    a = AplicacionDuvuroEnRaiz(raiz);
  }
  void TearDown() override {
    for (int f : {912, 914, 919, 920}) a->CerrarFichero(f);
  }
  // The table built from its shipped file, opened, freed with the test.
  TClientDataSet* Tabla(int n) {
    tabla.reset(a->ConstruirFichero900(n));
    if (tabla) tabla->Open();
    return tabla.get();
  }
  // The rows of the shipped file: every line that is not a comment.
  QStringList Filas(const QString& fichero) {
    QFile f(raiz.Ruta(QStringLiteral("VZKUTIL/FICHEROS/") + fichero));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichero.toStdString();
    QStringList filas;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
      if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) filas << l;
    }
    return filas;
  }
  QString Nombre(TClientDataSet* t, const QString& campo, const QVariant& valor) {
    return t->Locate(campo, valor) ? t->FieldByName(QStringLiteral("NOM"))->AsString() : QString();
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TClientDataSet> tabla;
};

// Every line but the comments is one row, with a key of its own, and every
// file says where its facts come from.
struct TCasoTabla {
  int numero;
  const char* fichero;
  int claves;  // leading columns of the key
};

class TablaReferencia : public TablasReferencia, public ::testing::WithParamInterface<TCasoTabla> {};

TEST_P(TablaReferencia, CadaLineaEsUnaFilaDeClaveUnica) {
  const TCasoTabla& caso = GetParam();
  const QStringList filas = Filas(QString::fromLatin1(caso.fichero));
  QSet<QString> claves;
  for (const QString& f : filas) {
    const QString clave = f.section(QLatin1Char(','), 0, caso.claves - 1);
    EXPECT_FALSE(claves.contains(clave)) << caso.fichero << " " << clave.toStdString();
    claves.insert(clave);
  }
  TClientDataSet* t = Tabla(caso.numero);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->RecordCount(), filas.size());
  QFile f(raiz.Ruta(QStringLiteral("VZKUTIL/FICHEROS/") + QString::fromLatin1(caso.fichero)));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("# Fuente")) ||
              caso.numero == 914);
}

INSTANTIATE_TEST_SUITE_P(Tablas, TablaReferencia,
                         ::testing::Values(TCasoTabla{912, "FICN009.TXT", 1}, TCasoTabla{914, "FICN011.TXT", 1},
                                           TCasoTabla{919, "FICN018.TXT", 2}, TCasoTabla{920, "FICN015.TXT", 2}),
                         [](const ::testing::TestParamInfo<TCasoTabla>& i) { return std::to_string(i.param.numero); });

TEST_F(TablasReferencia, PaisesPorSuCodigoAlfabetico) {
  TClientDataSet* paises = Tabla(912);
  ASSERT_NE(paises, nullptr);
  EXPECT_EQ(Nombre(paises, QStringLiteral("PAIFIS"), QStringLiteral("GI")), QStringLiteral("Gibraltar"));
  EXPECT_EQ(Nombre(paises, QStringLiteral("PAIFIS"), QStringLiteral("JE")), QStringLiteral("Jersey"));
  EXPECT_EQ(Nombre(paises, QStringLiteral("PAIFIS"), QStringLiteral("KY")), QStringLiteral("Islas Caimán"));
  // The rows that were there keep their codes and names.
  EXPECT_EQ(Nombre(paises, QStringLiteral("PAIFIS"), QStringLiteral("ES")), QStringLiteral("España"));
  EXPECT_EQ(Nombre(paises, QStringLiteral("PAIFIS"), QStringLiteral("AD")), QStringLiteral("Andorra"));
  ASSERT_TRUE(paises->Locate(QStringLiteral("PAIFIS"), QStringLiteral("AD")));
  EXPECT_EQ(paises->FieldByName(QStringLiteral("COD"))->AsInteger(), 20);
  EXPECT_EQ(paises->FieldByName(QStringLiteral("EUR"))->AsString(), QString());
  // EUR stays the list of member states: 27 rows.
  int miembros = 0;
  for (paises->First(); !paises->Eof(); paises->Next()) {
    if (paises->FieldByName(QStringLiteral("EUR"))->AsString() == QLatin1String("*")) ++miembros;
    EXPECT_LE(paises->FieldByName(QStringLiteral("NOM"))->AsString().size(), 30);
    EXPECT_EQ(paises->FieldByName(QStringLiteral("PAIFIS"))->AsString().size(), 2);
    EXPECT_EQ(paises->FieldByName(QStringLiteral("PARA"))->AsString(), QString());
  }
  EXPECT_EQ(miembros, 27);
  EXPECT_EQ(paises->RecordCount(), 249);
}

// The provincial office is that of the code's province (code div 1000).
TEST_F(TablasReferencia, DelegacionDeLaProvinciaDelCodigo) {
  QString n = QStringLiteral("previo");
  NombreDelegacion(8600, n);
  EXPECT_EQ(n, QStringLiteral("Barcelona"));
  NombreDelegacion(28600, n);
  EXPECT_EQ(n, QStringLiteral("Madrid"));
  NombreDelegacion(52001, n);
  EXPECT_EQ(n, QStringLiteral("Melilla"));
  NombreDelegacion(0, n);
  EXPECT_TRUE(n.isEmpty());
  NombreDelegacion(99600, n);
  EXPECT_TRUE(n.isEmpty());
}

// The local offices ship without rows: no published list of their codes
// is at hand, and an office that is not there has an empty name.
TEST_F(TablasReferencia, AdministracionQueNoEstaDaNombreVacio) {
  QString n = QStringLiteral("previo");
  NombreAdministracion(28600, n);
  EXPECT_TRUE(n.isEmpty());
  a->CerrarFichero(914);
  raiz.Escribir(QStringLiteral("VZKUTIL/FICHEROS/FICN011.TXT"), {"8600,Administración de prueba"});
  NombreAdministracion(8600, n);
  EXPECT_EQ(n, QStringLiteral("Administración de prueba"));
  NombreAdministracion(28600, n);
  EXPECT_TRUE(n.isEmpty());
}

// Kind 5 holds the codes as the returns' instructions write them: two
// digits for a province, two letters for a country. A code looked up as
// stored finds its row; the same province as an integer ("8") does not.
TEST_F(TablasReferencia, ProvinciasYPaisesDelTipo5) {
  auto nombre = [](const QVariant& codigo) {
    return LocalizarRegistro2Claves(920, 5, codigo) ? LeerTextoCampo(920, "NOM") : QString();
  };
  EXPECT_EQ(nombre(QStringLiteral("28")), QStringLiteral("Madrid"));
  EXPECT_EQ(nombre(QStringLiteral("08")), QStringLiteral("Barcelona"));
  EXPECT_EQ(nombre(QStringLiteral("01")), QStringLiteral("Araba/Álava"));
  EXPECT_EQ(nombre(QStringLiteral("52")), QStringLiteral("Melilla"));
  EXPECT_EQ(nombre(QStringLiteral("FR")), QStringLiteral("Francia"));
  EXPECT_EQ(nombre(QStringLiteral("GI")), QStringLiteral("Gibraltar"));
  EXPECT_EQ(nombre(QStringLiteral("53")), QString());
  EXPECT_EQ(nombre(QStringLiteral("XX")), QString());
  // A province from 10 on is found both ways; one below 10 only as stored.
  EXPECT_EQ(nombre(28), QStringLiteral("Madrid"));
  EXPECT_EQ(nombre(8), QString());
  // The other kinds of the table are still there.
  EXPECT_TRUE(LocalizarRegistro2Claves(920, 1, QStringLiteral("CL")));
}

}  // namespace
