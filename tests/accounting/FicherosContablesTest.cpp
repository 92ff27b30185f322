// The ledger files as the shipped catalogue makes them, on the local engine
// and Firebird: values come back whole, the fixed conditions of the entry
// files pick the rows they name, and the parameter passwords are stored
// protected and read back in plain form.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/CondicionesContables.h"
#include "accounting/ParametrosProtegidos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "common/ProteccionDatos.h"
#include "accounting/RegistrosContables.h"
#include "data/Condiciones.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPrueba.h"
#include "support/TablasCatalogo.h"
#include "support/BaseDatosPrueba.h"
#include "support/RaizTemporal.h"

namespace {

using namespace empresa_prueba;
using tablas_catalogo::CrearTablas;

// Separator U+00FF: the expected connection strings below join database, password and company with
// it, so a stored value that contains it is refused (see ValorNoGrabableNoEscribeNada).
const QChar Y(0x00FF);

// Each test runs once per engine. SetUp builds the tables and the application from nothing, so no
// test relies on rows left by another.
class FicherosContables : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // The current company is shared state outside the fixture, so it is reset here and again in
    // TearDown. Otherwise the parameters read by one test could show in the next.
    ReiniciarEmpresaActual();
    FijarReloj(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    // A number becomes the last three digits of the table name: 12 is EMP1012 and 415 is EMP1415.
    CrearTablas(*bd, "EMP1", {6, 7, 12, 20, 415, 428});
    CrearTablasCargosYActividad(*bd);
    a = std::make_unique<TAplicacion>();
    a->Aplicacion = QStringLiteral("DUVURO");
    a->BDatos = QStringLiteral("EMP1");
    a->DiscoDatos = QStringLiteral("/datos");
    a->RutaDatos = bd->Carpeta();
    a->RutaRaiz = QStringLiteral("/VZK");
    bd->AbrirEn(*a);
  }
  void TearDown() override {
    // The application goes before the database it was opened on in SetUp; the order of these two
    // lines matters.
    a.reset();
    bd.reset();
    ReiniciarEmpresaActual();
  }
  void Insertar(const QString& tabla, const QStringList& columnas, const QVariantList& valores) {
    InsertarColumnas(*bd, tabla, columnas, valores);
  }
  // Gives the first column of the first row, or an invalid QVariant when there is no row. Its
  // toString() is then empty, so a missing row and an empty value look the same to a caller.
  QVariant Valor(const QString& sql, const QVariantList& valores = {}) {
    const TResultadoSQL r = bd->Conexion()->Ejecutar(sql, valores);
    return r.Filas.isEmpty() ? QVariant() : r.Filas.first().first();
  }
  // Runs one of the fixed conditions against a file and returns the LIN of each row it lets
  // through, which is enough to tell which rows were picked.
  QStringList Codigos(int fichero, const TTextoSQL& condicion) {
    QStringList r;
    for (const TFilaDatos& f : LeerFilasFichero(fichero, QStringLiteral("LIN"), 0, TCondicion(condicion)))
      r << f.value("LIN").toString();
    return r;
  }

  TRaizTemporal raiz;
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(FicherosContables, ValoresGrandesYTextosLargosVuelvenEnteros) {
  QString observaciones;
  while (observaciones.size() < 250) observaciones += QStringLiteral("Año de señal ñá ");
  // The phrase has 16 characters, so the loop stops at 256 and the cut leaves exactly 250. The
  // accented letters take more than one byte in UTF-8, which would show a column measured in
  // bytes.
  observaciones.truncate(250);
  Insertar("EMP1006", {"EJE", "SER", "COD", "FEC", "DEB", "HAB", "OBS1"},
           {"2024", "A", 1, 20240315, 123456789.12, 123456789.12, observaciones});
  Insertar("EMP1415", {"COD", "NOM", "CTAAUX", "CTABAN"}, {"430000000001", "Cliente", 43000000001LL, 9999999999.0});
  Insertar("EMP1415", {"COD", "NOM", "CTABAN"}, {"572000000001", "Banco", 200051332.0});

  const QList<TFilaDatos> asiento = LeerFilasFichero(6, QString(), 0, TCadenaFiltro());
  ASSERT_EQ(asiento.size(), 1);
  // Amounts are compared as whole cents, 12345678912, because a double that went through the
  // engine need not be bit for bit equal.
  EXPECT_EQ(std::llround(asiento[0].value("DEB").toDouble() * 100), 12345678912LL);
  EXPECT_EQ(asiento[0].value("OBS1").toString(), observaciones);
  const QList<TFilaDatos> cuentas = LeerFilasFichero(415, QStringLiteral("COD"), 0, TCadenaFiltro());
  ASSERT_EQ(cuentas.size(), 2);
  // 43000000001 does not fit in 32 bits, so a column or a conversion of that width would change
  // it.
  EXPECT_EQ(cuentas[0].value("CTAAUX").toLongLong(), 43000000001LL);
  EXPECT_EQ(std::llround(cuentas[0].value("CTABAN").toDouble()), 9999999999LL);
  EXPECT_EQ(std::llround(cuentas[1].value("CTABAN").toDouble()), 200051332LL);
}

TEST_P(FicherosContables, CondicionesFijasDeLosApuntes) {
  // Line, DOB and PUN. The first three rows try the ways a mark can be absent: empty, one blank
  // and null. An engine may tell these apart, yet the conditions must treat them alike.
  const QList<QVariantList> marcas = {{1, "", ""}, {2, " ", " "}, {3, QVariant(), QVariant()}, {4, "*", "*"}};
  for (const QVariantList& m : marcas)
    Insertar("EMP1007", {"EJE", "SER", "COD", "LIN", "CTA", "DOB", "PUN"}, {"2024", "A", 1, m[0], "430000001", m[1], m[2]});
  // A single blank is an ordinary, unmatched line; only "*" is marked.
  EXPECT_EQ(Codigos(7, CondicionSinDoble), QStringList({"1", "2", "3"}));
  EXPECT_EQ(Codigos(7, CondicionNoPunteado), QStringList({"1", "2", "3"}));
  EXPECT_EQ(TCadenaFiltro(CondicionSinDoble).Condiciones().size(), 1);
}

TEST_P(FicherosContables, ContrasenasDeEnlaceGuardadasProtegidas) {
  // Whether a column is protected depends on the register too: RES115 is a plain account in
  // register 1 and a password in 14, and CONDOB is a password in 1 and a company in 15.
  ASSERT_TRUE(GrabarRegistroParametros(1, {"CIFEMP", "RES115", "CONDOB"}, {"B12345674", "475100000", "claveD"}));
  ASSERT_TRUE(GrabarRegistroParametros(14, {"DIG", "EFEPAG", "RES115", "TIPIVA", "REPIV3", "REPIV4"},
                                       {"4", "nominas", "ABC123", "4", "gestion", "DEF456"}));
  ASSERT_TRUE(GrabarRegistroParametros(15, {"CODADM", "CONDOB"}, {"4", "SOC1"}));
  ASSERT_TRUE(GrabarRegistroParametros(16, {"REPIV1", "REPIV2"}, {"sociedades", "GHI789"}));

  // Passwords are not stored as typed; the other columns are.
  auto guardado = [this](int registro, const char* columna) {
    // A column name cannot be a bound value, so it goes into the text of the statement; the
    // register number is bound.
    return Valor(QStringLiteral("SELECT %1 FROM EMP1012 WHERE COD=?").arg(QLatin1String(columna)), {registro}).toString();
  };
  for (const auto& [registro, columna, plano] :
       std::initializer_list<std::tuple<int, const char*, const char*>>{
           {1, "CONDOB", "claveD"}, {14, "RES115", "ABC123"}, {14, "REPIV4", "DEF456"}, {16, "REPIV2", "GHI789"}}) {
    const QString s = guardado(registro, columna);
    EXPECT_NE(s, QLatin1String(plano)) << columna;
    // Being different is not enough: the typed password must not appear inside the stored text
    // either.
    EXPECT_FALSE(s.contains(QLatin1String(plano))) << columna;
    EXPECT_EQ(DesprotegerDato(s, cpInstalacion), QLatin1String(plano)) << columna;
  }
  EXPECT_EQ(guardado(1, "RES115"), QStringLiteral("475100000"));
  EXPECT_EQ(guardado(15, "CONDOB"), QStringLiteral("SOC1"));
  EXPECT_EQ(guardado(14, "EFEPAG"), QStringLiteral("nominas"));

  ASSERT_TRUE(LeerParametrosEmpresa());
  const TParametrosActual& p = ParametrosActual();
  EXPECT_EQ(p.ContrasenaDoble, QStringLiteral("claveD"));
  EXPECT_EQ(p.CuentaPago115, QStringLiteral("475100000"));
  EXPECT_EQ(p.BDDUVUVU, QStringLiteral("nominas") + Y + "ABC123" + Y + "EMP1");
  EXPECT_EQ(p.BDVZKREC, QStringLiteral("gestion") + Y + "DEF456" + Y + "EMP1");
  // The company at the end is SOC1, the CONDOB of register 15, whereas the two strings above end
  // in EMP1.
  EXPECT_EQ(p.BDDEVADA, QStringLiteral("sociedades") + Y + "GHI789" + Y + "SOC1");
}

TEST_P(FicherosContables, ContrasenaGuardadaSinProtegerSeLeeComoEsta) {
  // These rows go in by direct insert and skip GrabarRegistroParametros, so the passwords lie
  // unprotected in the table. Reading has to return them unchanged.
  Insertar("EMP1012", {"COD", "CONDOB"}, {1, "ABC123"});
  Insertar("EMP1012", {"COD", "DIG", "EFEPAG", "RES115"}, {14, 4, "nominas", "ABC123"});
  ASSERT_TRUE(LeerParametrosEmpresa());
  EXPECT_EQ(ParametrosActual().ContrasenaDoble, QStringLiteral("ABC123"));
  EXPECT_EQ(ParametrosActual().BDDUVUVU, QStringLiteral("nominas") + Y + "ABC123" + Y + "EMP1");
}

TEST_P(FicherosContables, ValorNoGrabableNoEscribeNada) {
  EXPECT_THROW(GrabarRegistroParametros(14, {"EFEPAG", "RES115"}, {"u", QString(60, QLatin1Char('x'))}), ErrorConversion);
  // A separator inside a value would split the joined connection string in the wrong place.
  EXPECT_THROW(GrabarRegistroParametros(14, {"EFEPAG"}, {QStringLiteral("a") + Y + "b"}), ErrorConversion);
  EXPECT_THROW(GrabarRegistroParametros(14, {"EFEPAG", "RES115"}, {"u"}), ErrorConversion);
  // EFEPAG was acceptable in the first call, but no row exists: the values are checked before
  // anything is written.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM EMP1012").toInt(), 0);
  // A password of 50 characters fits its column protected.
  const QString larga(50, QLatin1Char('z'));
  ASSERT_TRUE(GrabarRegistroParametros(16, {"REPIV2"}, {larga}));
  EXPECT_EQ(DesprotegerDato(Valor("SELECT REPIV2 FROM EMP1012 WHERE COD=16").toString(), cpInstalacion), larga);
}

INSTANTIATE_TEST_SUITE_P(Motores, FicherosContables, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& info) { return std::string(info.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
