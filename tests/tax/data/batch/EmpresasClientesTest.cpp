// The walk over the client companies: which companies take part, that a
// company that cannot be read is listed and does not stop the others, that
// a code which is not a company code is never attached, and that nothing
// stays attached afterwards; the period list and the bank entity of an
// account.

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/EmpresasClientesPrueba.h"
#include "accounting/EmpresaAdjunta.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "support/MensajesGuionados.h"
#include "tax/data/batch/EmpresasClientes.h"

namespace {

class EmpresasClientesTest : public TEmpresasClientesPrueba {
 protected:
  // The companies of the registry walk that present files for the period.
  QStringList Presentan(int Periodo, QList<TOmision>& Omisiones) {
    QStringList l;
    RecorrerEmpresas(
        *a, {12},
        [&](const TEmpresaRegistro& e, TEmpresaAdjunta& adjunta) {
          EXPECT_TRUE(a->ExisteAplicacion[8]);
          if (EmpresaPresentaFichero(LeerParametrosEmpresaCliente(adjunta), PeriodoSelector(Periodo), false))
            l << e.Codigo;
        },
        Omisiones);
    return l;
  }
};

TEST_P(EmpresasClientesTest, UnTrimestreDaLaTrimestralYUnMesLaMensual) {
  QList<TOmision> omisiones;
  EXPECT_EQ(Presentan(2, omisiones), QStringList{QStringLiteral("EMP1")});
  // EMP1B is registered without a database: listed, and the walk goes on.
  EXPECT_EQ(TextosOmisiones(omisiones), QStringList{QStringLiteral("No se ha podido leer la contabilidad EMP1B")});
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  omisiones.clear();
  EXPECT_EQ(Presentan(7, omisiones), QStringList{QStringLiteral("EMP2")});
  EXPECT_EQ(Presentan(5, omisiones), QStringList{});
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_EQ(Mensajes().Textos(), QStringList{});
}

// The registry's contents and the code check on the local engine only.
class EmpresasClientesLocalTest : public EmpresasClientesTest {};

// The registry gives the accounting companies not withdrawn, in code
// order; the withdrawn one never appears.
TEST_P(EmpresasClientesLocalTest, ElRegistroDejaFueraLaEmpresaDeBaja) {
  // A payroll company (program 1) in the same installation.
  raiz.Escribir(QStringLiteral("DUVUVU/DUVUVU.VZK"),
                {QStringLiteral("BDEMP5=") + QStringList{QStringLiteral("Nominas"), {}, {}, {}, {}, {}, {}, {}, {},
                                                        {}, {}, {}}
                                                 .join(QChar(0x00FF))});
  a->CerrarFichero(921);
  {
    const TConsultaAbierta q(AbrirConsulta(921, QStringLiteral("DAT"), QStringLiteral("DAT,PRG"), 0,
                                           TCadenaFiltro(Igual(QStringLiteral("DAT"), QStringLiteral("EMP5")))));
    ASSERT_TRUE(q);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("PRG"))->AsInteger(), 1);
  }
  QStringList codigos;
  for (const TEmpresaRegistro& e : EmpresasRegistroContabilidad()) codigos << e.Codigo;
  EXPECT_FALSE(codigos.contains(QStringLiteral("EMP4")));
  EXPECT_TRUE(codigos.contains(QStringLiteral("DEMO")));
  QStringList esperados{QStringLiteral("EMP1"), QStringLiteral("EMP1B"), QStringLiteral("EMP2"), QStringLiteral("EMP3")};
  codigos.removeAll(QStringLiteral("DEMO"));
  EXPECT_EQ(codigos, esperados);
}

// An error inside one company abandons that company only, listed with its
// reason; the companies after it are still processed.
TEST_P(EmpresasClientesTest, UnErrorEnUnaEmpresaNoDetieneLasDemas) {
  QStringList vistas;
  QList<TOmision> omisiones;
  RecorrerEmpresas(
      *a, {12},
      [&](const TEmpresaRegistro& e, TEmpresaAdjunta&) {
        if (e.Codigo == QLatin1String("EMP2")) throw ErrorBaseDatos(QStringLiteral("Falta la columna CAS1"));
        vistas << e.Codigo;
      },
      omisiones);
  vistas.removeAll(QStringLiteral("DEMO"));
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("EMP1"), QStringLiteral("EMP3")}));
  EXPECT_EQ(TextosOmisiones(omisiones),
            (QStringList{QStringLiteral("No se ha podido leer la contabilidad EMP1B"),
                         QStringLiteral("No se ha podido leer la contabilidad EMP2: Falta la columna CAS1")}));
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
}

// A code that is not a company code is listed and never attached.
TEST_P(EmpresasClientesLocalTest, UnCodigoQueNoEsDeEmpresaNoSeAdjunta) {
  QStringList vistas;
  QList<TOmision> omisiones;
  RecorrerEmpresas(
      *a, {{QStringLiteral("12AB"), {}}, {QStringLiteral("../X"), {}}, {QStringLiteral("EMP1"), {}}}, {12},
      [&](const TEmpresaRegistro& e, TEmpresaAdjunta&) { vistas << e.Codigo; }, omisiones);
  EXPECT_EQ(vistas, QStringList{QStringLiteral("EMP1")});
  EXPECT_EQ(TextosOmisiones(omisiones), (QStringList{QStringLiteral("Código de empresa no válido: 12AB"),
                                                     QStringLiteral("Código de empresa no válido: ../X")}));
}

INSTANTIATE_TEST_SUITE_P(Motores, EmpresasClientesTest, ::testing::Values(mbLocal, mbFirebird), NombreMotorClientes);
INSTANTIATE_TEST_SUITE_P(Motores, EmpresasClientesLocalTest, ::testing::Values(mbLocal), NombreMotorClientes);

struct TCasoPeriodo {
  int Posicion;
  bool Valido;
  int Periodo;
  bool Mensual;
  const char* Texto;
};
class PeriodoSelectorTest : public ::testing::TestWithParam<TCasoPeriodo> {};
TEST_P(PeriodoSelectorTest, PosicionDaPeriodoYTexto) {
  const TCasoPeriodo& c = GetParam();
  const TPeriodoSelector p = PeriodoSelector(c.Posicion);
  EXPECT_EQ(p.Valido, c.Valido);
  EXPECT_EQ(p.Periodo, c.Periodo);
  EXPECT_EQ(p.Mensual, c.Mensual);
  EXPECT_EQ(p.Texto, QString::fromLatin1(c.Texto));
}
INSTANTIATE_TEST_SUITE_P(Casos, PeriodoSelectorTest,
                         ::testing::Values(TCasoPeriodo{1, true, 1, false, "1T"}, TCasoPeriodo{4, true, 4, false, "4T"},
                                           TCasoPeriodo{5, false, 0, false, ""}, TCasoPeriodo{0, false, 0, false, ""},
                                           TCasoPeriodo{6, true, 1, true, "01"}, TCasoPeriodo{7, true, 2, true, "02"},
                                           TCasoPeriodo{17, true, 12, true, "12"},
                                           TCasoPeriodo{18, false, 0, false, ""}));

struct TCasoCuenta {
  const char* CCC;
  const char* Cuenta;
  int Entidad;
};
class CuentaClienteTest : public ::testing::TestWithParam<TCasoCuenta> {};
TEST_P(CuentaClienteTest, CuentaYEntidad) {
  EXPECT_EQ(CuentaBancariaCliente(QString::fromLatin1(GetParam().CCC)), QString::fromLatin1(GetParam().Cuenta));
  EXPECT_EQ(EntidadBancariaCliente(QString::fromLatin1(GetParam().CCC)), GetParam().Entidad);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, CuentaClienteTest,
    ::testing::Values(TCasoCuenta{"21000418450200051332", "21000418450200051332", 2100},
                      TCasoCuenta{"ES9121000418450200051332", "21000418450200051332", 2100},
                      TCasoCuenta{"FR1420041010050500013M02606", "", 0}, TCasoCuenta{"", "", 0},
                      TCasoCuenta{"00490001512310000000", "00490001512310000000", 49}));

// The closing list after the caller's line, one window; none when nothing
// was left out.
TEST(MostrarOmisionesTest, LaListaEsUnaVentana) {
  Mensajes().Limpiar();
  MostrarOmisiones(QStringLiteral("Fin"), {});
  EXPECT_EQ(Mensajes().Textos(), QStringList{});
  MostrarOmisiones(QStringLiteral("Fin"), {{QStringLiteral("EMP2"), TextoContabilidadNoLeida(QStringLiteral("EMP2"))},
                                           {QStringLiteral("EMP5"), TextoContabilidadNoLeida(QStringLiteral("EMP5"))}});
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Fin|No se ha podido leer la contabilidad EMP2\n"
                                                            "No se ha podido leer la contabilidad EMP5")});
}

// A filing company: file presentation, record 1 where asked, and the
// period's frequency against the company's.
TEST(EmpresaPresentaFicheroTest, CadaCondicion) {
  TParametrosEmpresaCliente p;
  p.Registro1 = true;
  p.Registro15 = true;
  p.Presentacion = 2;
  EXPECT_TRUE(EmpresaPresentaFichero(p, PeriodoSelector(2), true));
  EXPECT_FALSE(EmpresaPresentaFichero(p, PeriodoSelector(8), true));
  EXPECT_FALSE(EmpresaPresentaFichero(p, PeriodoSelector(5), true));
  p.Mensual = true;
  EXPECT_TRUE(EmpresaPresentaFichero(p, PeriodoSelector(8), true));
  p.Presentacion = 1;
  EXPECT_FALSE(EmpresaPresentaFichero(p, PeriodoSelector(8), true));
  p.Presentacion = 2;
  p.Registro1 = false;
  EXPECT_FALSE(EmpresaPresentaFichero(p, PeriodoSelector(8), true));
  EXPECT_TRUE(EmpresaPresentaFichero(p, PeriodoSelector(8), false));
  p.Registro15 = false;
  EXPECT_FALSE(EmpresaPresentaFichero(p, PeriodoSelector(8), false));
}

}  // namespace
