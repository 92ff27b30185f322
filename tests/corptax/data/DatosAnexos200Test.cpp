// The annex records of the period into the 2013 return on the local engine
// and Firebird: the corrections of file 143 and their totals, the
// settlement data of file 169, the cooperative's figures and the joint
// venture's lines, bases, partners and split.

#include <gtest/gtest.h>

#include <QSet>

#include "corptax/data/DatosAnexos200.h"
#include "EmpresaImpuesto200Prueba.h"

namespace {

using namespace impuesto200_prueba;

class DatosAnexos : public TEmpresaImpuesto200 {
 protected:
  DatosAnexos() : TEmpresaImpuesto200({33, 120, 143, 169, 456}) {}
};

TEST(TablaAjustes, CadaColumnaMostradaEntraEnSuTotalYSuEtiquetaExiste) {
  const TTablaAjustes200& t = TablaAjustes200(2013);
  const TDiseno200& d = DisenoInstalado(2013);
  auto revisar = [&](const QList<TAjusteAnexo200>& Lista, const QList<int>& Fuera) {
    QSet<int> mostradas;
    QSet<QString> etiquetas;
    for (const TAjusteAnexo200& a : Lista) {
      EXPECT_TRUE(d.Casilla(QString::fromLatin1(a.Etiqueta)) != nullptr) << a.Etiqueta;
      EXPECT_FALSE(mostradas.contains(a.Numero)) << a.Numero;
      EXPECT_FALSE(etiquetas.contains(QString::fromLatin1(a.Etiqueta))) << a.Etiqueta;
      mostradas.insert(a.Numero);
      etiquetas.insert(QString::fromLatin1(a.Etiqueta));
    }
    // The totals add exactly the columns shown.
    for (int n = 1; n <= t.Columnas; ++n) EXPECT_NE(mostradas.contains(n), Fuera.contains(n)) << n;
  };
  revisar(t.Aumentos, t.FueraAumentos);
  revisar(t.Disminuciones, t.FueraDisminuciones);
}

TEST(DatosAnexosCasillas, CadaCasillaQueSeEscribeEstaEnElFormulario) {
  const TDiseno200& d = DisenoInstalado(2013);
  QStringList nombres = {"T1417", "T1418", "P1417", "P1418", "P0601", "P0603", "P0605", "C0601", "C0603", "C0605",
                         "C0595", "C0596", "C0597", "C0408", "C0150", "C0615", "P0615", "C0617", "P0617", "T14_3",
                         "T14_4", "B0553", "P0553", "B0554", "P0554", "B0062", "B0060", "C1368", "C1369", "B0555",
                         "P0555", "B0556", "P0556"};
  for (int n = 1203; n <= 1226; ++n) nombres << QStringLiteral("C%1").arg(n);
  for (int n = 1227; n <= 1314; ++n) nombres << QStringLiteral("C%1").arg(n);
  for (int n = 1316; n <= 1335; ++n) nombres << QStringLiteral("C%1").arg(n);
  nombres << QStringLiteral("C1374") << QStringLiteral("C1375");
  for (const QString& n : nombres) EXPECT_TRUE(d.Casilla(n) != nullptr) << n.toStdString();
}

TEST_P(DatosAnexos, AjustesSusEtiquetasYTotales) {
  m->Insertar(143, {{"EJE", "2013"}, {"AUM1", 100.004}, {"AUM25", 1000.0}, {"AUM67", 250.0}, {"AUM78", 0.004},
                    {"DIS4", 40.0}, {"DIS19", 7.0}, {"DIS78", 1.5}});
  m->Insertar(143, {{"EJE", "2012"}, {"AUM1", 5.0}});
  LeerAjustesExtracontables200(*c);
  EXPECT_EQ(T("B1303"), "100,00");
  EXPECT_EQ(T("B1340"), "250,00");
  EXPECT_EQ(T("B1256"), "0,00");
  EXPECT_EQ(T("B1305"), "0,00");  // a field of 0 is written as well
  EXPECT_EQ(T("B1310"), "40,00");
  EXPECT_EQ(T("B1278"), "1,50");
  EXPECT_EQ(T("T1417"), "350,00");
  EXPECT_EQ(T("T1418"), "41,50");
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P1417"))), 35000);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P1418"))), 4150);
}

TEST_P(DatosAnexos, SinAjustesLosTotalesACero) {
  LeerAjustesExtracontables200(*c);
  EXPECT_EQ(T("B1303"), "");
  EXPECT_EQ(T("T1417"), "0,00");
  EXPECT_EQ(T("T1418"), "0,00");
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P1417"))), 0);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P1418"))), 0);
}

TEST_P(DatosAnexos, LiquidacionConRegistro) {
  k->PonerImporte(QStringLiteral("P0601"), 1);
  m->Insertar(169, {{"EJE", "2013"}, {"PAG1", 100.0}, {"PAG2", 200.0}, {"PAG3", 300.5}, {"RET", 50.0},
                    {"CUO1", 1.0}, {"CUO2", 2.0}, {"IMP1", 3.0}, {"IMP2", 4.0}, {"INCPER", 5.0}, {"INTDEM", 6.25}});
  LeerDatosLiquidacion200(*c);
  const std::pair<const char*, const char*> esperado[] = {
      {"C0601", "100,00"}, {"C0603", "200,00"}, {"C0605", "300,50"}, {"C0595", "50,00"}, {"C0596", "1,00"},
      {"C0597", "2,00"},   {"C0408", "3,00"},   {"C0150", "4,00"},   {"C0615", "5,00"},  {"C0617", "6,25"},
      {"T14_3", "600,50"}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << n;
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("T14_4"))), 1125);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0601"))), 10000);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0615"))), 500);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0617"))), 625);
}

TEST_P(DatosAnexos, SinLiquidacionSeQuedanLosPagosTecleados) {
  k->PonerImporte(QStringLiteral("P0601"), 10);
  k->PonerImporte(QStringLiteral("P0603"), 20.5);
  k->PonerImporte(QStringLiteral("P0605"), 30);
  LeerDatosLiquidacion200(*c);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0603"))), 2050);
  EXPECT_EQ(T("C0603"), "20,50");
  EXPECT_EQ(T("T14_3"), "60,50");
  EXPECT_EQ(T("C0595"), "");
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("T14_4"))), 0);
}

TEST_P(DatosAnexos, CooperativaYResultadosDeCualquierEmpresa) {
  m->Insertar(456, {{"EJE", "2013"}, {"ICCOP", 11.0}, {"GASFO2", 12.0}, {"BICOO", 1500.0}, {"BIEXT", -200.0}});
  LeerDatosCooperativa200(*c);
  EXPECT_EQ(T("C1316"), "");
  EXPECT_EQ(T("B0553"), "");
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0553"))), 0);
  e.Cooperativa = true;
  LeerDatosCooperativa200(*c);
  EXPECT_EQ(T("C1316"), "11,00");
  EXPECT_EQ(T("C1335"), "12,00");
  EXPECT_EQ(T("C1317"), "0,00");
  EXPECT_EQ(T("B0553"), "1.500,00");
  EXPECT_EQ(T("B0554"), "-200,00");
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0553"))), 150000);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0554"))), -20000);
}

TEST_P(DatosAnexos, UnionTemporalSociosYReparto) {
  e.UTE = true;
  k->PonerImporte(QStringLiteral("B0552"), 10000);
  k->PonerTexto(QStringLiteral("C1369"), QStringLiteral("10.000,00"));
  k->PonerImporte(QStringLiteral("B0335"), 12000);
  m->Insertar(33, {{"COD", 1}, {"NUM", 2}, {"NIF", "B2"}, {"NOMCOM", "SOCIA DOS"}, {"PROPAI", "28"},
                   {"SOCPOR", 40.0}, {"SOCUTE", "*"}});
  m->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NIF", "A1"}, {"NOMCOM", "SOCIA UNO"}, {"PROPAI", "08"},
                   {"SOCPOR", 60.0}, {"SOCUTE", "*"}, {"PERJUR", "*"}, {"REPMEN", "*"}, {"AGRUTE", "*"}});
  m->Insertar(33, {{"COD", 1}, {"NUM", 3}, {"NIF", "C3"}, {"SOCPOR", 50.0}});
  for (int l = 5; l >= 1; --l)
    m->Insertar(120, {{"EJE", "2013"}, {"COD", l}, {"TIPDEC", 1}, {"TIPENT", QStringLiteral("E%1").arg(l)},
                      {"BAS", 100.0 * l}, {"POR", 12.5}});
  m->Insertar(120, {{"EJE", "2013"}, {"COD", 9}, {"TIPDEC", 2}, {"BAS", 70.0}, {"POR", 33.0}});
  m->Insertar(456, {{"EJE", "2013"}, {"BASBON", 1.0}, {"BASDEC", 2.0}, {"RET", 3.0}, {"DIV1", 4.0}, {"DIV2", 5.0}});
  LeerDatosUTE200(*c);
  const std::pair<const char*, const char*> esperado[] = {
      {"C1203", "100,00"}, {"C1204", "E1"},     {"C1205", "12,5"},       {"C1212", "400,00"}, {"C1214", "12,5"},
      {"C1215", "70,00"},  {"C1216", "33"},     {"C1217", ""},           {"C1223", "1,00"},   {"C1224", "2,00"},
      {"B0062", "3,00"},   {"C1225", "4,00"},   {"C1226", "5,00"},       {"C1227", "A1"},     {"C1228", "X"},
      {"C1229", "J"},      {"C1230", "X"},      {"C1231", "SOCIA UNO"},  {"C1232", "08"},     {"C1233", "6.000,00"},
      {"C1234", "60,00"},  {"C1235", "B2"},     {"C1236", ""},           {"C1237", "F"},      {"C1238", ""},
      {"C1241", "4.000,00"}, {"C1242", "40,00"}, {"C1243", ""},          {"B0060", "100,00"}, {"C1368", "12.000,00"},
      {"C1369", "10.000,00"}, {"B0555", "10.000,00"}, {"B0556", "0,00"}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(T(n), t) << n;
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0555"))), 1000000);
  EXPECT_EQ(Cts(k->Importe(QStringLiteral("P0556"))), 0);
}

TEST_P(DatosAnexos, UnionTemporalOnceSociosListadosYDoceSumados) {
  e.UTE = true;
  k->PonerImporte(QStringLiteral("B0552"), 10000);
  k->PonerTexto(QStringLiteral("C1369"), QStringLiteral("10.000,00"));
  for (int n = 1; n <= 12; ++n)
    m->Insertar(33, {{"COD", 1}, {"NUM", n}, {"NIF", QStringLiteral("S%1").arg(n)},
                     {"SOCPOR", n == 1 ? 33.33 : 5.0}, {"SOCUTE", "*"}});
  LeerDatosUTE200(*c);
  EXPECT_EQ(T("C1233"), "3.333,00");
  EXPECT_EQ(T("C1307"), "S11");
  EXPECT_EQ(T("B0060"), "88,33");
  EXPECT_EQ(T("B0555"), "8.833,00");
  EXPECT_EQ(T("B0556"), "1.167,00");
}

TEST_P(DatosAnexos, SinUnionTemporalNadaDeSocios) {
  m->Insertar(33, {{"COD", 1}, {"NUM", 1}, {"NIF", "A1"}, {"SOCPOR", 60.0}, {"SOCUTE", "*"}});
  LeerDatosUTE200(*c);
  EXPECT_EQ(T("C1227"), "");
  EXPECT_EQ(T("B0060"), "");
  EXPECT_EQ(T("B0555"), "");
}

INSTANTIATE_TEST_SUITE_P(Motores, DatosAnexos, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
