// Screen 185, the payment documents' parameters, offscreen on company EMP1
// with file 12 as the program ships it, on both engines: the models saved
// in record 1, the folder in record 20 created by the first save and taken
// by the company's parameters at once, an empty folder, and a folder with
// a blank refused.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/Tablas.h"
#include "ledger/banking/P185.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

// The files the parameters reading looks at, as the program ships them.
constexpr int kFicheros[] = {4, 12, 19, 20, 67, 401, 415, 428};

// The catalogue columns stay in a static map for the whole process, so they are read from the
// installation once and serve both engines.
QMap<int, QList<TColumnaCatalogo>>& Columnas() {
  static QMap<int, QList<TColumnaCatalogo>> m;
  return m;
}

class P185 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  static void SetUpTestSuite() {
    if (!Columnas().isEmpty()) return;
    // Declaration order matters: locals are destroyed in reverse, so the dataset goes first, then
    // the application, and last the folder they were using.
    TRaizTemporal r;
    r.CopiarInstalacion();
    TAplicacion a;
    SituarEnRaiz(a, r);
    std::unique_ptr<TClientDataSet> campos(a.CrearTemporalCampos(QStringLiteral("DUVURO"), 0));
    for (int f : kFicheros) Columnas()[f] = ColumnasCatalogo(campos.get(), f);
  }
  void SetUp() override {
    Mensajes().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().RutaRaizLocal = e->App().RutaRaiz;
    // The statements arrive with the real table name, while OtroPuesto expects %1 in its place.
    // Both forms are swapped back, the quoted name and the bare one after TABLE.
    for (int f : kFicheros)
      for (QString s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), Columnas()[f], false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(QStringLiteral("TABLE ") + TEmpresaPantalla::Tabla(f), QStringLiteral("TABLE %1")));
    e->CrearFichero(33,
                    {Definicion("COD", ftInteger), Definicion("NUM", ftInteger), Definicion("NIF", ftString, 15),
                     Definicion("NOMCOM", ftString, 40), Definicion("POD", ftInteger), Definicion("NOTAR", ftString, 40),
                     Definicion("REP", ftString, 1), Definicion("SECRE", ftString, 1)},
                    {"COD", "NUM"});
    e->CrearFichero(49,
                    {Definicion("COD", ftInteger), Definicion("TIP", ftInteger), Definicion("NOM", ftString, 40),
                     Definicion("EPI", ftString, 40), Definicion("CNAE", ftString, 4), Definicion("CNAE93", ftString, 4)},
                    {"COD"});
    // Only record 1 exists at the start, with models 3 and 1. Record 20 is left out on purpose, so
    // that the first save has to create it.
    e->Insertar(12, {{"COD", 1}, {"DIG", 8}, {"NOMEMP", "Muñoz & Hijos, S.L."}, {"MODPAG", 3}, {"MODREC", 1}});
    ParametrosActual().Reiniciar();
    // Read after the tables are filled and before the screen is built, so the parameters in force
    // are those of this company.
    LeerParametrosEmpresa();
    p = std::make_unique<TF185>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  // The modification mark is cleared before the screen is destroyed, so changes a test left
  // unsaved are not pending at that point. The check on p covers a SetUp that ended before
  // building the screen.
  void TearDown() override {
    if (p) {
      p->Barra1->setHayModificacion(false);
      p.reset();
    }
    ParametrosActual().Reiniciar();
    e.reset();
  }
  // Returns an empty map when there is no such record. A missing column in that map reads as 0 or
  // an empty text, so isEmpty is what tells an absent record from one with an empty folder.
  QVariantMap Registro(int Cod) {
    for (const QVariantMap& f : e->Filas(12, QStringLiteral("COD")))
      if (f.value("COD").toInt() == Cod) return f;
    return {};
  }
  // Values set from code are not typed changes, so the modification mark is set by hand before
  // asking the bar to save.
  void Grabar() {
    p->Barra1->setHayModificacion(true);
    ASSERT_TRUE(p->Barra1->Grabacion()) << Mensajes().Textos().join(' ').toStdString();
  }
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF185> p;
};

TEST_P(P185, ElPrimerGuardadoCreaElRegistroDeLaCarpetaYLaEmpresaLaTomaEnseguida) {
  EXPECT_EQ(p->Pagare->Valor().toInt(), 3);
  EXPECT_EQ(p->Recibo->Valor().toInt(), 1);
  EXPECT_EQ(p->RutaPagos->Valor().toString(), QString());
  EXPECT_TRUE(Registro(20).isEmpty());
  p->Pagare->setValor(5);
  p->RutaPagos->setValor(QStringLiteral("/srv/Remesas/Pagos"));
  Grabar();
  EXPECT_EQ(Registro(1).value("MODPAG").toInt(), 5);
  // The folder is kept in NOMEMP of record 20, the same column that holds the company's name in
  // record 1.
  EXPECT_EQ(Registro(20).value("NOMEMP").toString().trimmed(), QStringLiteral("/srv/Remesas/Pagos"));
  // The table keeps the folder as entered, while the parameter carries a final slash. With an
  // empty folder no slash is added, so the parameter stays empty instead of becoming "/".
  EXPECT_EQ(ParametrosActual().RutaRemesasPagos, QStringLiteral("/srv/Remesas/Pagos/"));
  // Read again after the save, record 20 shows its folder.
  EXPECT_EQ(p->RutaPagos->Valor().toString(), QStringLiteral("/srv/Remesas/Pagos"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());

  p->RutaPagos->setValor(QString());
  Grabar();
  EXPECT_EQ(Registro(20).value("NOMEMP").toString().trimmed(), QString());
  EXPECT_EQ(ParametrosActual().RutaRemesasPagos, QString());
}

TEST_P(P185, UnaCarpetaConBlancosSeRechazaYSeVacia) {
  p->RutaPagos->setValor(QStringLiteral("/srv/mis remesas"));
  // The exit handler is called directly because setValor does not leave the field. It must both
  // warn and empty the field, so the rejected folder cannot be saved later.
  p->RutaPagosSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El nombre de la carpeta no puede contener espacios en blanco|"});
  EXPECT_EQ(p->RutaPagos->Valor().toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Motores, P185, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
