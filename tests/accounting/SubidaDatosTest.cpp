// The upload of a company into its hosted copy (file N + 8000, the second
// accounting database), on the local engine and on Firebird: every record
// arrives once with its values, a record of the copy is overwritten and one
// only there stays, cancel skips to the next file, and a copy that cannot
// be written stops the upload before anything is written. On SQL Server
// the statements and their bound values.

#include <QDir>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/SubidaDatos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "support/RegistrosPrueba.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionPrueba.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"

namespace {

TFieldDef Texto(const char* n, int t = 20) { return Definicion(n, ftString, t); }
TFieldDef Entero(const char* n) { return Definicion(n, ftInteger); }
TFieldDef Real(const char* n) { return Definicion(n, ftFloat); }

// Series (4), entries (6), entry lines (7) and a working table (87).
const QList<TFieldDef> kSeries{Texto("COD", 3), Entero("NUM"), Texto("NOM"), Real("IMP")};
const QList<TFieldDef> kAsientos{Entero("EJE"), Texto("COD", 3), Entero("NUM"), Texto("CON"), Real("IMP")};
const QList<TFieldDef> kLineas{Entero("EJE"), Texto("COD", 3), Entero("NUM"), Entero("LIN"), Texto("CTA", 12),
                               Real("IMP")};

QStringList Catalogo() {
  const QChar s(0x00FF);
  QStringList l;
  for (const auto& [cod, nom, tem] : {std::tuple{7, "Líneas de asiento", ""}, std::tuple{4, "Series", ""},
                                      std::tuple{87, "Temporal", "*"}, std::tuple{6, "Asientos", ""}})
    l << QStringList{QString::number(cod), QString::fromUtf8(nom), "*", "", tem, "", "", "", "", "0", "0"}.join(s);
  return l;
}

QList<QVariantList> Filas(TConexionBD* c, const QString& tabla, const QString& columnas) {
  return c->Ejecutar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columnas, tabla)).Filas;
}

class SubidaDatos : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    if (GetParam() == mbFirebird) PrepararFirebirdPruebas();
    bd = std::make_unique<TBaseDatosPrueba>(GetParam(), "EMP1");
    a = AplicacionDuvuroEnRaiz(raiz);
    a->BDatos = QStringLiteral("EMP1");
    bd->AbrirEn(*a);
    raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_F.VZK"), Catalogo());
    // Program 8's second database holds the copy, company BD.
    a->ExisteAplicacion[8] = true;
    a->BDAPlicacion[8] = QStringLiteral("BD");
    a->DiscoAplicacion[8] = a->DiscoPrograma;
    if (GetParam() == mbFirebird) {
      segunda = std::make_unique<TBaseDatosPrueba>(mbFirebird, "BD");
      a->TipoBDAplicacion[8] = 12;
      a->BasedeDatosIBExt[8] = segunda->BaseFirebird();
      copia = segunda->Conexion();
    } else {
      const QString carpeta = RutaPlataforma(a->DiscoAplicacion[8] + a->RutaRaiz + "\\DUVURO\\DATOS\\BD");
      QDir().mkpath(carpeta);
      copia = ConexionLocal(carpeta, true);
    }
    for (const auto& [n, campos, claves] :
         {std::tuple{4, kSeries, QStringList{"COD", "NUM"}}, std::tuple{6, kAsientos, QStringList{"EJE", "COD", "NUM"}},
          std::tuple{7, kLineas, QStringList{"EJE", "COD", "NUM", "LIN"}}}) {
      bd->CrearTabla(Tabla("EMP1", n), campos, claves);
      copia->Ejecutar(SentenciaCrearTabla(copia->Motor(), Tabla("BD", n), campos, claves));
    }
    bd->CrearTabla(Tabla("EMP1", 87), {Entero("COD")}, {"COD"});
    Empresa("INSERT INTO EMP1087 (COD) VALUES (1)");
  }
  void TearDown() override {
    a.reset();
    CerrarConexionesLocales();
  }
  static QString Tabla(const char* bdatos, int n) {
    return QLatin1String(bdatos) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
  }
  void Empresa(const QString& sql, const QVariantList& v = {}) { bd->Conexion()->Ejecutar(sql, v); }
  void Copia(const QString& sql, const QVariantList& v = {}) { copia->Ejecutar(sql, v); }
  // Three entries, two lines, one series.
  void DatosEmpresa() {
    Empresa("INSERT INTO EMP1004 (COD, NUM, NOM, IMP) VALUES (?, ?, ?, ?)", {"A1", 7, "Serie A", 1.5});
    for (const QVariantList& f : {QVariantList{2024, "A", 1, "Apertura", 0.1 + 0.2},
                                  QVariantList{2024, "A", 2, QVariant(), 1234567.891},
                                  QVariantList{2024, "B", 1, "Cobro ÿ", -5.25}})
      Empresa("INSERT INTO EMP1006 (EJE, COD, NUM, CON, IMP) VALUES (?, ?, ?, ?, ?)", f);
    Empresa("INSERT INTO EMP1007 (EJE, COD, NUM, LIN, CTA, IMP) VALUES (2024, 'A', 1, 1, '430000000001', 10)");
    Empresa("INSERT INTO EMP1007 (EJE, COD, NUM, LIN, CTA, IMP) VALUES (2024, 'A', 1, 2, '700000000001', -10)");
  }

  TRaizTemporal raiz;
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TBaseDatosPrueba> segunda;
  std::unique_ptr<TAplicacion> a;
  TConexionBD* copia = nullptr;
};

TEST_P(SubidaDatos, CadaRegistroLlegaUnaVezConSusValores) {
  DatosEmpresa();
  // Already in the copy with old values, and a record only the copy has.
  Copia("INSERT INTO BD006 (EJE, COD, NUM, CON, IMP) VALUES (2024, 'A', 2, 'Antiguo', 99)");
  Copia("INSERT INTO BD006 (EJE, COD, NUM, CON, IMP) VALUES (2023, 'Z', 9, 'Solo en la copia', 3)");
  SubirDatosCopia();
  SubirDatosCopia();  // a second upload writes the same records again
  const QList<QVariantList> asientos = Filas(copia, "BD006", "EJE, COD, NUM, CON, IMP");
  ASSERT_EQ(asientos.size(), 4);
  EXPECT_EQ(asientos[0][3].toString(), "Solo en la copia");
  EXPECT_EQ(asientos[1][3].toString(), "Apertura");
  EXPECT_EQ(asientos[1][4].toDouble(), 0.1 + 0.2);  // every bit of the double
  EXPECT_TRUE(asientos[2][3].isNull()) << asientos[2][3].toString().toStdString();
  EXPECT_EQ(asientos[2][4].toDouble(), 1234567.891);
  EXPECT_EQ(asientos[3][3].toString(), "Cobro ÿ");
  EXPECT_EQ(Filas(copia, "BD007", "LIN, CTA").size(), 2);
  const QList<QVariantList> series = Filas(copia, "BD004", "COD, NUM, NOM, IMP");
  ASSERT_EQ(series.size(), 1);
  EXPECT_EQ(series[0], (QVariantList{"A1", 7, "Serie A", 1.5}));
  // One window per file in file-number order, with cancel, showing each key;
  // the working table is not copied.
  ASSERT_EQ(Mensajes().procesos.size(), 6);
  EXPECT_EQ(Mensajes().procesos[0].texto, "4. Series");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones, QStringList{"A1.7"});
  EXPECT_EQ(Mensajes().procesos[1].texto, "6. Asientos");
  EXPECT_EQ(Mensajes().procesos[1].actualizaciones, (QStringList{"2024.A.1", "2024.A.2", "2024.B.1"}));
  EXPECT_EQ(Mensajes().procesos[2].texto, "7. Líneas de asiento");
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(SubidaDatos, CancelarSaltaAlFicheroSiguiente) {
  DatosEmpresa();
  // File 4's window shows one record; cancel is pressed at the second
  // record of file 6.
  Mensajes().PulsarCancelarEn(2);
  SubirDatosCopia();
  EXPECT_EQ(Filas(copia, "BD004", "COD").size(), 1);
  EXPECT_EQ(Filas(copia, "BD006", "EJE, COD, NUM"), (QList<QVariantList>{{2024, "A", 1}}));
  EXPECT_EQ(Filas(copia, "BD007", "LIN").size(), 2);
  ASSERT_EQ(Mensajes().procesos.size(), 3);
  EXPECT_EQ(Mensajes().procesos[1].actualizaciones, (QStringList{"2024.A.1", "2024.A.2"}));
  EXPECT_EQ(Mensajes().procesos[2].actualizaciones.size(), 2);
}

TEST_P(SubidaDatos, UnaCopiaQueNoSePuedeEscribirParaAntesDeEscribir) {
  DatosEmpresa();
  copia->Ejecutar("DROP TABLE BD004");
  try {
    SubirDatosCopia();
    ADD_FAILURE() << "the upload did not stop";
  } catch (const ErrorBaseDatos& e) {
    EXPECT_EQ(e.Mensaje(), "No se puede grabar el registro en el fichero 8004");
  }
  EXPECT_TRUE(Filas(copia, "BD006", "NUM").isEmpty());
  EXPECT_TRUE(Filas(copia, "BD007", "NUM").isEmpty());
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, SubidaDatos, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

TEST(ClaveSubida, CadaColumnaClaveConSuTipo) {
  TClientDataSet d;
  d.AddFieldDef("COD", ftString, 3);
  d.AddFieldDef("NUM", ftInteger);
  d.AddFieldDef("POR", ftFloat);
  d.AddFieldDef("NOM", ftString, 20);
  d.CreateDataSet();
  d.Insert();
  d.FijarValorCampo(0, "A1");
  d.FijarValorCampo(1, 7);
  d.FijarValorCampo(2, 12.5);
  d.FijarValorCampo(3, "Nombre");
  d.Post();
  const TClaveSubida dos = ClaveSubida(&d, {"COD", "NUM"});
  EXPECT_EQ(dos.Valores, (QVariantList{"A1", 7}));
  EXPECT_EQ(dos.Texto, QString("A1") + QChar(0x00FF) + "7");
  EXPECT_EQ(dos.Visible, "A1.7");
  // A real key column keeps its value and shows it.
  const TClaveSubida tres = ClaveSubida(&d, {"COD", "NUM", "POR"});
  EXPECT_EQ(tres.Valores.value(2).toDouble(), 12.5);
  EXPECT_EQ(tres.Visible, "A1.7.12,5");
  EXPECT_THROW(ClaveSubida(&d, {"NOHAY"}), ErrorBaseDatos);
}

// On SQL Server, through connections that record every statement with its
// bound values (file 6: EJE, COD, NUM, IMP, CON and the memo OBS).
TEST(SubidaDatosSQLServer, SentenciasYValoresEnlazados) {
  Mensajes().Limpiar();
  TAplicacion a;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  registros_prueba::TConexionSQLGrabada empresa, copia;
  a.ConexionSQL = &empresa;
  a.ExisteAplicacion[8] = true;
  a.BDAPlicacion[8] = "BD";
  a.TipoBDAplicacion[8] = 13;
  a.ConexionSQLExt[8] = &copia;
  empresa.Filas = {{2024, "A", 1, 0.1 + 0.2, "Apertura", "Nota"}, {2024, "A", 2, -5.25, QVariant(), QVariant()}};
  // The first record is in the copy already; the second is not.
  copia.Modificadas = {1, 0};
  SubirFichero(6, "Asientos");
  ASSERT_EQ(copia.Sentencias.size(), 3) << copia.Sentencias.join("\n").toStdString();
  const QString actualizar =
      "UPDATE \"BD006\" SET \"IMP\"=?,\"CON\"=?,\"OBS\"=? WHERE \"EJE\"=? AND \"COD\"=? AND \"NUM\"=?";
  EXPECT_EQ(copia.Sentencias[0], actualizar);
  EXPECT_EQ(copia.Enlaces[0], (QVariantList{0.1 + 0.2, "Apertura", "Nota", 2024, "A", 1}));
  EXPECT_EQ(copia.Sentencias[1], actualizar);
  EXPECT_EQ(copia.Sentencias[2],
            "INSERT INTO \"BD006\" (\"EJE\",\"COD\",\"NUM\",\"IMP\",\"CON\",\"OBS\") VALUES (?,?,?,?,?,?)");
  EXPECT_EQ(copia.Enlaces[2], (QVariantList{2024, "A", 2, -5.25, QVariant(), QVariant()}));
  EXPECT_TRUE(copia.Enlaces[2][4].isNull());
  // The company's rows are read once, in key order.
  ASSERT_EQ(empresa.Sentencias.size(), 1);
  EXPECT_TRUE(empresa.Sentencias[0].contains("ORDER BY EJE,COD,NUM")) << empresa.Sentencias[0].toStdString();
}

}  // namespace
