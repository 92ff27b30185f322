// The member invoices of a grouping document whose period was kept in the
// previous company database: on a fresh installation, on the local engine
// and Firebird, company EMP0 open and DEMO its previous database (BDANT of
// the period that follows the member's). The member's entry header is read
// from DEMO through the engine's attach, and nothing of DEMO stays open.

#include <gtest/gtest.h>

#include "accounting/BasesDatosEmpresa.h"
#include "accounting/DocumentosPago.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "accounting/Asientos.h"
#include "data/InsertarRegistros.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

class DocumentosPagoAnterior : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    ASSERT_EQ(a->BDatos, QStringLiteral("DEMO"));
    TDatosRegistroEmpresa r;
    r.Codigo = QStringLiteral("EMP0");
    r.Nombre = QStringLiteral("EMPRESA CERO SL");
    r.Nueva = true;
    bool creada = false;
    ASSERT_TRUE(CrearBaseDatosEmpresa(*a, r, {{QStringLiteral("NOMEMP"), r.Nombre}, {QStringLiteral("TIPEMP"), 1}},
                                      EleccionCreacion(1, 2, 9, 0, {}, false, false), false, creada));
    ASSERT_EQ(a->BDatos, QStringLiteral("EMP0"));
    for (int i = 1; i <= a->TablaFic && i <= a->IndiceFic.Ultimo(); ++i)
      if (a->IndiceFic[i] > 8000 && a->IndiceFic[i] < 9000) a->CerrarFichero(a->IndiceFic[i]);
    a->ExisteAplicacion[8] = false;
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ParametrosActual().Reiniciar();
    CerrarAplicacion();
  }
  bool RangoAbierto() const {
    for (int i = 1; i <= a->TablaFic && i <= a->IndiceFic.Ultimo(); ++i)
      if (a->IndiceFic[i] > 8000 && a->IndiceFic[i] < 9000) return true;
    return false;
  }
};

TEST_P(DocumentosPagoAnterior, LaFacturaDelPeriodoAnteriorSeLeeDeSuBaseDeDatos) {
  {
    TEmpresaAdjunta demo(*a, QStringLiteral("DEMO"), {6});
    ASSERT_TRUE(demo.Abierta());
    ASSERT_TRUE(InsertarRegistroConCampos(demo.Fichero(6), {QStringLiteral("2023"), QStringLiteral("1"), QStringLiteral("5")},
                                          {"FEC", "FAC", "FECFAC", "TOTFAC"},
                                          {20231120, QStringLiteral("F-ANT/5"), 20231118, 99.5}));
  }
  ASSERT_TRUE(InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON", "ANT", "BDANT"},
                                        {QStringLiteral("Año 2024"), 20240101, 20241231, 2, QStringLiteral("2023"),
                                         QStringLiteral("DEMO")}));
  ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
  // Group 44444 NUM 7 of supplier 40000123 due on 15/01/2024, with a member
  // of 2023 (previous database) and one of 2024 (this one, no header).
  for (const auto& [eje, ser, doc, num, tip, agr, imp] :
       {std::tuple{"2024", "44444", 1, 7, 2000, 0, 150.0}, {"2023", "1", 5, 1, 2, 7, 99.5}, {"2024", "1", 9, 1, 2, 7, 50.5}})
    ASSERT_TRUE(InsertarRegistroConCampos(27, {QString::fromLatin1(eje), QString::fromLatin1(ser), QString::number(doc),
                                               QString::number(num)},
                                          {"TIP", "CLIPRO", "VEN", "IMP", "AGR", "TIPVEN"},
                                          {tip, QStringLiteral("40000123"), 20240115, imp, agr, QString()}));
  const QList<TVencimientoDocumento> l =
      LeerVencimientosDocumentos({.FechaInicial = 20240115, .FechaFinal = 20240115, .TipoVencimientos = 2});
  ASSERT_EQ(l.size(), 1);
  const TValoresDocumento v = ValoresDocumento(l[0], PlanForma(TFormaDocumento::Cheque1), 20240120);
  ASSERT_EQ(v.Miembros.size(), 2);
  EXPECT_TRUE(v.Miembros[0].Anterior);
  EXPECT_EQ(v.Miembros[0].Factura, QStringLiteral("F-ANT/5"));
  EXPECT_EQ(v.Miembros[0].FechaFactura, QStringLiteral("18/11/2023"));
  EXPECT_DOUBLE_EQ(v.Miembros[0].Total, 99.5);
  EXPECT_FALSE(v.Miembros[1].Anterior);
  EXPECT_DOUBLE_EQ(v.Miembros[1].Importe, 50.5);
  EXPECT_FALSE(RangoAbierto());
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Motores, DocumentosPagoAnterior, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
