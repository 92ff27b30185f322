// The configuration of the closing of groups 8 and 9 (screen 175): the
// default list from the official chart, a line typed with the keyboard,
// and the save question on closing, which rewrites the rows of kind 99 of
// file 9.

#include <gtest/gtest.h>

#include "support/EmpresaPrueba.h"
#include "ledger/EmpresaLedger.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "ledger/entries/P175.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace ep = empresa_prueba;

namespace {

// Runs the screen against a test company rebuilt for each test on each engine, then compares file
// 9 as text. SetUp gives the company an 8-digit plan, file 9, a hook that supplies system table
// 907 with the default counterparts, and five subaccounts. The tests change the screen's temporary
// table, and read file 9 after close() has run. An answer to the save question has to be queued in
// Mensajes() before close(), because the question is asked inside that call.
class F175 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaLedger>(GetParam());
    ParametrosActual().DigitosPlan = 8;
    e->Empresa().CrearFichero(9, {ep::Entero("TIP"), ep::Entero("NUM"), ep::Texto("CTAS", 250), ep::Texto("CONTRA", 12)},
                              {"TIP", "NUM"});
    TAplicacion& a = e->Empresa().App();
    // The table is built when the application asks for file 907; other numbers are ignored. The
    // TIP 3 row shares COD 800 with a TIP 99 row, so a lookup by COD alone could pick up "Ajustes"
    // in place of 133.
    a.CrearFichero900 = [&a](int n) {
      if (n != 907) return;
      a.Fichero900[n] = ep::TablaSistema({ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60)}, QStringLiteral("TIP;COD"),
                                     {{99, 800, "133"}, {99, 810, "1340"}, {3, 800, "Ajustes"}});
    };
    for (const auto& [cod, nom] : {std::pair{"80000001", "Pérdidas"}, std::pair{"81000001", "Coberturas"},
                                   std::pair{"90000001", "Ingresos"}, std::pair{"13300000", "Ajustes"},
                                   std::pair{"13300001", "Ajustes uno"}}) {
      const QString c = QString::fromLatin1(cod);
      // GRU, SUB and CTA are the first one, two and three digits of the code: 81000001 gives 8, 81
      // and 810.
      e->Insertar(415, {{"COD", c}, {"NOM", QString::fromUtf8(nom)}, {"GRU", c.left(1).toInt()},
                        {"SUB", c.left(2).toInt()}, {"CTA", c.left(3).toInt()}});
    }
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    Mensajes().Limpiar();
    e.reset();
  }
  QStringList Configuracion() {
    QStringList r;
    for (const QVariantMap& f : e->Empresa().Filas(9, "TIP,NUM"))
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(f["TIP"].toInt())
               .arg(f["NUM"].toInt())
               .arg(f["CTAS"].toString().trimmed(), f["CONTRA"].toString().trimmed());
    return r;
  }
  std::unique_ptr<TEmpresaLedger> e;
};

TEST_P(F175, PorDefectoYAlCerrarSeGraba) {
  // NUM 1 is also the number of the first default line, so the final list shows that the old row
  // gave way to the new one.
  e->Insertar(9, {{"TIP", 99}, {"NUM", 1}, {"CTAS", "89999999"}, {"CONTRA", "13000001"}});
  auto* p = new TF175;
  ASSERT_TRUE(MostrarActiva(p));
  EXPECT_EQ(p->FicheroTemporal->RecordCount(), 1);
  p->Barra1Funcion(5);
  EXPECT_EQ(p->FicheroTemporal->RecordCount(), 3);
  Mensajes().Responder(true);
  p->close();
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, "Confirme se desea grabar la nueva configuración de cuentas");
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
  // With 8 digits 133 expands to 13300000 and 1340 takes four zeros; 900
  // has no default and is written with no counterpart.
  EXPECT_EQ(Configuracion(), (QStringList{"99 1 80000001 13300000", "99 2 81000001 13400000", "99 3 90000001 "}));
}

TEST_P(F175, UnaLineaTecleadaSeGrabaAlCerrar) {
  auto* p = new TF175;
  ASSERT_TRUE(MostrarActiva(p));
  p->Codigo->Foco();
  // The abbreviation is filled with zeros in the middle, 8001 giving 80000001 and 1331 giving
  // 13300001, whereas the default 133 is filled on the right.
  Teclado::Teclear(QStringLiteral("8001"));
  Teclado::Salir();
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("80000001"));
  p->Cuenta->Foco();
  Teclado::Teclear(QStringLiteral("1331"));
  Teclado::Salir();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(p->FicheroTemporal->RecordCount(), 1) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(p->Modificacion);
  Mensajes().Responder(true);
  p->close();
  EXPECT_EQ(Configuracion(), QStringList{"99 1 80000001 13300001"});
}

TEST_P(F175, SinCambiosNoPreguntaYNoEscribe) {
  // The rows saved in the other tests are numbered from 1, so a 4 that survives shows that closing
  // did not rewrite this one.
  e->Insertar(9, {{"TIP", 99}, {"NUM", 4}, {"CTAS", "80000001"}, {"CONTRA", "13300001"}});
  auto* p = new TF175;
  ASSERT_TRUE(MostrarActiva(p));
  p->close();
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(Configuracion(), QStringList{"99 4 80000001 13300001"});
}

INSTANTIATE_TEST_SUITE_P(Motores, F175, ::testing::Values(mbLocal, mbFirebird), NombreMotor);

}  // namespace
