// The two passes that every screen taking a Norma 43 statement runs over
// the file read whole: the check pass with its questions and the import
// pass that hands each movement of the period to the screen's store step;
// and the loading of the file with its refusals.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/MensajesGuionados.h"
#include "accounting/ExtractoNorma43.h"

namespace {

// A statement of bank 2100, office 0418, account 0200051332 for March
// 2024: a charge of 1,234.56 on 15 March, a deposit of 500.00 on 20 March
// with two concept records, and a charge of 10.00 dated 2 January 2025.
QByteArray FicheroMarzo(const char* Fin = "\n") {
  const char* r[] = {
      "112100041802000513322403012403312000000010000009783MUNOZ E HIJOS SL             ",
      "22    0418240315240315020001000000001234560000000000000000000000                ",
      "2301TRANSFERENCIA SUMINISTROS NANDU                                             ",
      "22    0418240320240320020002000000000500000000000000000000000000                ",
      "2301COBRO FRA 12                                                                ",
      "2302CLIENTE 43000001                                                            ",
      "22    0418250102250102020001000000000010000000000000000000000000                ",
      "3321000418020005133200002000000001244560000100000000050000200000000925544978    ",
      "88999999999999999999000008                                                      "};
  QByteArray f;
  for (const char* l : r) f += QByteArray(l) + Fin;
  return f;
}

// Two accounts, each with its totals, and the end of file: 2100 0418
// 0200051332 with a deposit of 12,345.00 on 31 July 2015, then 2100 0418
// 0299999999 with a charge of 7.50 on 1 August 2015.
QByteArray FicheroDosCuentas() {
  const char* r[] = {
      "112100041802000513321507011507312000000000000009783EMPRESA DEMO SL              ",
      "22    0418150731150731020002000000012345000000000000000000000000                ",
      "3321000418020005133200000000000000000000000100000001234500200000001234500978    ",
      "112100041802999999991507011508312000000000000009783EMPRESA DEMO SL              ",
      "22    0418150801150801020001000000000007500000000000000000000000                ",
      "2301COMISION                                                                    ",
      "3321000418029999999900001000000000007500000000000000000000100000000000750978    ",
      "88999999999999999999000007                                                      "};
  QByteArray f;
  for (const char* l : r) f += QByteArray(l) + "\r\n";
  return f;
}

TExtractoNorma43 Leer(const QByteArray& Contenido) {
  TExtractoNorma43 e;
  TErrorExtracto error;
  EXPECT_TRUE(LeerExtractoNorma43(Contenido, e, error)) << error.Mensaje2.toStdString();
  return e;
}

const QString kPeriodo1 = QStringLiteral("El fichero tiene movimientos que no se corresponden con el ejercicio contable|"
                                         "Confirme si desea importar sólo los movimientos del ejercicio");
const QString kCCC1 = QStringLiteral("El CCC del fichero no se corresponde con el de la cuenta de tesorería|"
                                     "Confirme si desea importar los movimientos");

class PasosNorma43 : public ::testing::Test {
 protected:
  void SetUp() override { Mensajes().Limpiar(); }
  void TearDown() override { Mensajes().Limpiar(); }
};

TEST_F(PasosNorma43, TheMovementOutsideThePeriodAsksOnceAndYesStoresTheOthers) {
  for (const char* fin : {"\n", "\r\n"}) {
    Mensajes().Limpiar();
    const TExtractoNorma43 e = Leer(FicheroMarzo(fin));
    Mensajes().Responder(true);
    // The subaccount's CCC with its check digits: the file's account.
    EXPECT_EQ(ComprobarExtractoNorma43(e, QStringLiteral("21000418450200051332"), 20240101, 20241231), 1);
    EXPECT_EQ(Mensajes().Textos(), QStringList{kPeriodo1});
    ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
    EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);

    QList<TMovimientoExtracto> grabados;
    EXPECT_EQ(ImportarExtractoNorma43(e, 20240101, 20241231,
                                      [&](const TMovimientoExtracto& m) { grabados << m; }),
              2);
    EXPECT_EQ(MovimientosEnPeriodo(e, 20240101, 20241231), 2);
    ASSERT_EQ(grabados.size(), 2);
    EXPECT_EQ(grabados[0].FechaOperacion, 20240315);
    EXPECT_TRUE(grabados[0].Debe);
    EXPECT_EQ(grabados[0].Centimos, 123456);
    EXPECT_EQ(grabados[0].Descripcion, QStringLiteral("TRANSFERENCIA SUMINISTROS NANDU"));
    EXPECT_EQ(grabados[1].FechaOperacion, 20240320);
    EXPECT_FALSE(grabados[1].Debe);
    EXPECT_EQ(grabados[1].Centimos, 50000);
    // The last record 23 gives the concept.
    EXPECT_EQ(grabados[1].Descripcion, QStringLiteral("CLIENTE 43000001"));
    // The import asks nothing.
    EXPECT_EQ(Mensajes().Textos().size(), 1);
  }
}

TEST_F(PasosNorma43, NoToThePeriodQuestionDeclines) {
  const TExtractoNorma43 e = Leer(FicheroMarzo());
  Mensajes().Responder(false);
  EXPECT_EQ(ComprobarExtractoNorma43(e, QString(), 20240101, 20241231), 2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kPeriodo1});
}

TEST_F(PasosNorma43, AFileWhollyInsideThePeriodAsksNothing) {
  const TExtractoNorma43 e = Leer(FicheroMarzo());
  EXPECT_EQ(ComprobarExtractoNorma43(e, QStringLiteral("2100 0418 45 0200051332"), 20240101, 20251231), 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(MovimientosEnPeriodo(e, 20240101, 20251231), 3);
}

struct CasoCCC {
  const char* Nombre;
  const char* CCC;
  QList<bool> Respuestas;
  int Resultado;
  int Preguntas;  // CCC questions asked
};

class CCCNorma43 : public PasosNorma43, public ::testing::WithParamInterface<CasoCCC> {};

TEST_P(CCCNorma43, EveryDifferingAccountAsksUntilOneIsDeclined) {
  const TExtractoNorma43 e = Leer(FicheroDosCuentas());
  for (bool r : GetParam().Respuestas) Mensajes().Responder(r);
  EXPECT_EQ(ComprobarExtractoNorma43(e, QString::fromLatin1(GetParam().CCC), 20150101, 20151231),
            GetParam().Resultado);
  EXPECT_EQ(Mensajes().Textos(), QStringList(GetParam().Preguntas, kCCC1));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CCCNorma43,
    ::testing::Values(
        // The first account is the subaccount's; the second differs.
        CasoCCC{"LaSegundaDifiere", "21000418450200051332", {true}, 1, 1},
        CasoCCC{"LaSegundaDifiereYNo", "21000418450200051332", {false}, 2, 1},
        // Neither is the subaccount's: yes to the first asks again.
        CasoCCC{"AmbasDifierenSiSi", "21000418459999999999", {true, true}, 1, 2},
        CasoCCC{"AmbasDifierenNoALaPrimera", "21000418459999999999", {false, true}, 2, 1},
        // Without a CCC nothing is compared.
        CasoCCC{"SinCCC", "", {}, 0, 0}),
    [](const ::testing::TestParamInfo<CasoCCC>& i) { return std::string(i.param.Nombre); });

TEST_F(PasosNorma43, TheImportTakesEveryAccountInFileOrder) {
  const TExtractoNorma43 e = Leer(FicheroDosCuentas());
  QList<TMovimientoExtracto> grabados;
  EXPECT_EQ(ImportarExtractoNorma43(e, 20150101, 20151231, [&](const TMovimientoExtracto& m) { grabados << m; }), 2);
  ASSERT_EQ(grabados.size(), 2);
  EXPECT_EQ(grabados[0].FechaOperacion, 20150731);
  EXPECT_FALSE(grabados[0].Debe);
  EXPECT_EQ(grabados[0].Centimos, 1234500);
  EXPECT_TRUE(grabados[0].Descripcion.isEmpty());
  EXPECT_EQ(grabados[1].FechaOperacion, 20150801);
  EXPECT_TRUE(grabados[1].Debe);
  EXPECT_EQ(grabados[1].Centimos, 750);
  EXPECT_EQ(grabados[1].Descripcion, QStringLiteral("COMISION"));
  // Only July: the August charge is skipped silently.
  grabados.clear();
  EXPECT_EQ(ImportarExtractoNorma43(e, 20150701, 20150731, [&](const TMovimientoExtracto& m) { grabados << m; }), 1);
  EXPECT_EQ(grabados.size(), 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(PasosNorma43, LoadingRefusesAMissingOrDamagedFileWithItsMessage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TExtractoNorma43 e;
  EXPECT_FALSE(CargarFicheroNorma43(QDir(dir.path()).filePath(QStringLiteral("NOESTA.Q43")), e));
  EXPECT_FALSE(CargarFicheroNorma43(QString(), e));
  EXPECT_FALSE(CargarFicheroNorma43(dir.path(), e));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList(3, QStringLiteral("No se encuentra el fichero con los movimientos bancarios|")));

  Mensajes().Limpiar();
  const QString nombre = QDir(dir.path()).filePath(QStringLiteral("Marzo.q43"));
  QFile f(nombre);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The end of file record lost: the file is refused whole.
  f.write(FicheroMarzo().left(FicheroMarzo().size() - 81));
  f.close();
  EXPECT_FALSE(CargarFicheroNorma43(nombre, e));
  EXPECT_TRUE(e.Cuentas.isEmpty());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El fichero de extracto bancario no es correcto|"
                                       "El fichero no tiene registro de fin de fichero")});

  Mensajes().Limpiar();
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(FicheroMarzo("\r\n"));
  f.close();
  EXPECT_TRUE(CargarFicheroNorma43(nombre, e));
  ASSERT_EQ(e.Cuentas.size(), 1);
  EXPECT_EQ(e.Cuentas[0].Movimientos.size(), 3);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace
