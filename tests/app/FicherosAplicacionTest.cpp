// Data-file slots: numbers become open datasets on the engine of the
// installation, shared by number, with their key lists and named field
// objects; failures leave nothing behind.

#include <QDir>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/TablaSQL.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"

namespace {

const QString kMemoria =
    "El programa ha consumido toda la memoria disponible|Vuelva a entrar en el programa para liberar memoria";

const QList<TFieldDef> kCamposDiario = {Definicion("EJE", ftInteger), Definicion("COD", ftString, 10),
                                        Definicion("NOM", ftString, 40)};

QStringList NombresCampos(const TAplicacion& a) {
  QStringList n;
  for (int i = 1; i <= a.NumerodeCampos; ++i) n << a.Campos[i]->Name();
  return n;
}

// An in-memory dataset with the given columns, the first one its key.
TClientDataSet* Conjunto(const QStringList& columnas) {
  auto* c = new TClientDataSet;
  for (const QString& col : columnas) c->AddFieldDef(col, ftString, 10);
  c->AddPrimaryIndex(columnas.first());
  return c;
}

class FicherosAplicacion : public ::testing::Test {
 protected:
  void SetUp() override {
    bd = std::make_unique<TBaseDatosPrueba>(mbLocal, "EMP1");
    bd->CrearTabla("EMP1006", kCamposDiario, {"EJE", "COD"});
    bd->CrearTabla("EMP1007", kCamposDiario, {"EJE"});
    bd->CrearTabla("EMP1011", kCamposDiario, {"EJE"});
    a = std::make_unique<TAplicacion>();
    a->BDatos = "EMP1";
    bd->AbrirEn(*a);
    a->RutaRaiz = "/VZK";
    a->CrearFichero900 = [this](int n) {
      ++construidas;
      if (n != 905 && n != 909) return;
      auto* t = Conjunto({"COD", "NOM"});
      a->Fichero900[n] = t;
    };
  }
  void TearDown() override {
    a.reset();
    bd.reset();
  }
  // Program 8 located on the local engine for company BD, its folder under
  // the test's disk.
  QString LocalizarPrograma8() {
    a->ExisteAplicacion[8] = true;
    a->BDAPlicacion[8] = "BD";
    a->DiscoAplicacion[8] = bd->Raiz();
    const QString carpeta = bd->Raiz() + "/VZK/DUVURO/DATOS/BD";
    QDir().mkpath(carpeta);
    ConexionLocal(carpeta, true);
    return carpeta;
  }
  std::unique_ptr<TBaseDatosPrueba> bd;
  std::unique_ptr<TAplicacion> a;
  int construidas = 0;
};

TEST_F(FicherosAplicacion, FicheroDeEmpresaAbiertoUnaVezYCompartido) {
  int slot = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(6, slot));
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(a->IndiceFic[1], 6);
  EXPECT_EQ(a->TipoFic[1], 1);
  ASSERT_NE(a->Ficheros[1], nullptr);
  EXPECT_TRUE(a->Ficheros[1]->Active());
  EXPECT_EQ(a->Ficheros[1]->TableName(), "EMP1006");
  EXPECT_EQ(a->Source[1]->DataSet(), a->Ficheros[1]);
  EXPECT_EQ(a->Claves[1], "EJE;COD");
  EXPECT_EQ(NombresCampos(*a), QStringList({"F00006EJE", "F00006COD", "F00006NOM"}));
  EXPECT_EQ(a->Campos[2]->DataSet(), a->Ficheros[1]);
  TTable* tabla = a->Ficheros[1];
  int otra = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(6, otra));
  EXPECT_EQ(otra, 1);
  EXPECT_EQ(a->Ficheros[1], tabla);
  EXPECT_EQ(a->NumerodeCampos, 3);
  EXPECT_EQ(a->TablaFic, 1);
}

TEST_F(FicherosAplicacion, SlotLiberadoSeReutilizaSalvoPara11Y909) {
  int s6 = 0, s7 = 0, s = 0;
  a->AbrirFicheroAplicacion(6, s6);
  a->AbrirFicheroAplicacion(7, s7);
  a->CerrarFichero(6);
  EXPECT_EQ(a->IndiceFic[s6], 0);
  EXPECT_EQ(a->Ficheros[s6], nullptr);
  EXPECT_EQ(NombresCampos(*a), QStringList({"F00007EJE", "F00007COD", "F00007NOM"}));
  EXPECT_FALSE(a->AbrirFicheroAplicacion(11, s));
  EXPECT_EQ(s, 3);
  EXPECT_FALSE(a->AbrirFicheroAplicacion(909, s));
  EXPECT_EQ(s, 4);
  EXPECT_EQ(a->IndiceFic[4], 909);
  EXPECT_FALSE(a->AbrirFicheroAplicacion(6, s));
  EXPECT_EQ(s, s6);
  // Closing a file that is not open changes nothing.
  a->CerrarFichero(300);
  EXPECT_EQ(a->TablaFic, 4);
}

TEST_F(FicherosAplicacion, NumerosFueraDeLosRangosNoAbrenNada) {
  for (int n : {700, 1000, 98500, 0}) {
    int slot = -5;
    EXPECT_FALSE(a->AbrirFicheroAplicacion(n, slot)) << n;
    EXPECT_EQ(slot, 1) << n;
    EXPECT_EQ(a->IndiceFic[1], 0) << n;
  }
  EXPECT_EQ(a->TablaFic, 1);
  EXPECT_EQ(a->NumerodeCampos, 0);
}

TEST_F(FicherosAplicacion, TablaDeSistema) {
  int slot = 0;
  a->AbrirFicheroAplicacion(6, slot);
  EXPECT_FALSE(a->AbrirFicheroAplicacion(905, slot));
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(a->IndiceFic[2], 905);
  EXPECT_EQ(a->Claves[2], "COD");
  EXPECT_TRUE(a->Fichero900[905]->Active());
  EXPECT_EQ(NombresCampos(*a).mid(3), QStringList({"FCDS002COD", "FCDS002NOM"}));
  EXPECT_EQ(a->EsParadox(905, slot), TMotorFichero::Sistema);
  // Closing frees it; the next opening builds it again.
  a->CerrarFichero(905);
  EXPECT_EQ(a->Fichero900[905], nullptr);
  EXPECT_EQ(a->IndiceFic[2], 0);
  EXPECT_EQ(a->NumerodeCampos, 3);
  a->AbrirFicheroAplicacion(905, slot);
  EXPECT_EQ(construidas, 2);
  // Numbers of the range without a table have nothing to read.
  for (int n : {901, 941, 950}) {
    EXPECT_TRUE(a->AbrirFicheroAplicacion(n, slot)) << n;
    EXPECT_EQ(a->IndiceFic[slot], 0) << n;
  }
}

TEST_F(FicherosAplicacion, TablaDeEmpresaQueFaltaNoDejaNada) {
  int slot = 0;
  EXPECT_THROW(a->AbrirFicheroAplicacion(8, slot), ErrorBaseDatos);
  EXPECT_EQ(a->IndiceFic[slot], 0);
  EXPECT_EQ(a->Ficheros[slot], nullptr);
  EXPECT_EQ(a->Source[slot], nullptr);
  EXPECT_EQ(a->NumerodeCampos, 0);
  bd->CrearTabla("EMP1008", kCamposDiario, {"EJE"});
  int otra = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(8, otra));
  EXPECT_EQ(otra, slot);
  EXPECT_TRUE(a->Ficheros[otra]->Active());
  EXPECT_EQ(a->NumerodeCampos, 3);
}

TEST_F(FicherosAplicacion, CodigoDeEmpresaNoValidoNoLlegaAUnNombre) {
  for (const char* codigo : {"../X", "A'B", "", "1AB", "ABCDEFG"}) {
    a->BDatos = codigo;
    int slot = 0;
    EXPECT_THROW(a->AbrirFicheroAplicacion(6, slot), ErrorBaseDatos) << codigo;
    EXPECT_EQ(a->IndiceFic[slot], 0);
    EXPECT_EQ(a->NumerodeCampos, 0);
  }
}

TEST_F(FicherosAplicacion, FicheroDeOtroPrograma) {
  int slot = 0;
  // Program 8 not located: nothing opened.
  EXPECT_FALSE(a->AbrirFicheroAplicacion(8415, slot));
  EXPECT_EQ(a->IndiceFic[slot], 0);
  EXPECT_EQ(a->Ficheros[slot], nullptr);
  const QString carpeta = LocalizarPrograma8();
  // Located, but the table is missing: True and nothing behind.
  EXPECT_TRUE(a->AbrirFicheroAplicacion(8415, slot));
  EXPECT_EQ(a->IndiceFic[slot], 0);
  EXPECT_EQ(a->Ficheros[slot], nullptr);
  EXPECT_EQ(a->Source[slot], nullptr);
  EXPECT_EQ(a->NumerodeCampos, 0);
  ConexionLocal(carpeta)->Ejecutar(SentenciaCrearTabla(mbLocal, "BD415", kCamposDiario, {"EJE", "COD"}));
  EXPECT_FALSE(a->AbrirFicheroAplicacion(8415, slot));
  EXPECT_EQ(a->IndiceFic[slot], 8415);
  ASSERT_NE(a->Ficheros[slot], nullptr);
  EXPECT_EQ(QDir::cleanPath(a->Ficheros[slot]->DatabaseName()), QDir::cleanPath(carpeta));
  EXPECT_EQ(a->Ficheros[slot]->TableName(), "BD415");
  EXPECT_EQ(a->Claves[slot], "EJE;COD");
  EXPECT_EQ(NombresCampos(*a), QStringList({"F08415EJE", "F08415COD", "F08415NOM"}));
}

TEST_F(FicherosAplicacion, CodigoDeOtroProgramaNoValido) {
  LocalizarPrograma8();
  a->BDAPlicacion[8] = "..";
  int slot = 0;
  EXPECT_TRUE(a->AbrirFicheroAplicacion(8415, slot));
  EXPECT_EQ(a->IndiceFic[slot], 0);
}

TEST_F(FicherosAplicacion, CaminoDeAcceso) {
  a->FicherosTemporalesSqlIte = {0, 200};
  a->TipoBDAplicacion[45] = 13;
  a->TipoBDAplicacion[1] = 12;
  a->TipoBDAplicacion[14] = 11;
  a->TipoBDAplicacion[20] = 2;
  a->TipoFic[3] = 2;
  struct Caso {
    int tipoBD, numero, slot, esperado;
  };
  const QList<Caso> casos = {
      {12, 99000, 0, 1}, {11, 905, 0, 2},  {12, 950, 0, 2},   {11, 45002, 0, 3}, {11, 1002, 0, 0},
      {13, 14001, 0, 1}, {11, 20001, 0, 0}, {12, 200, 0, 10}, {11, 6, 0, 1},     {12, 6, 0, 0},
      {13, 6, 0, 3},     {2, 6, 0, 0},      {1, 6, 0, 1},     {3, 6, 0, 3},      {12, 6, 3, 1},
      {13, 8415, 3, 1},  {12, 8415, 0, 0}};
  for (const Caso& c : casos) {
    a->TipoBD = c.tipoBD;
    EXPECT_EQ(CodigoMotor(a->EsParadox(c.numero, c.slot)), c.esperado) << c.tipoBD << " " << c.numero << " " << c.slot;
  }
  // Hosted: a program located with no code of its own is read on InterBase.
  a->VersionRemota = true;
  a->TipoBD = 13;
  EXPECT_EQ(a->EsParadox(8415, 0), TMotorFichero::Firebird);
}

TEST_F(FicherosAplicacion, TemporalSQLiteNoTomaSlot) {
  a->TipoBD = 12;
  a->FicherosTemporalesSqlIte = {0, 200};
  int slot = 77;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(200, slot));
  EXPECT_EQ(slot, 77);
  EXPECT_EQ(a->TablaFic, 0);
  EXPECT_EQ(a->EsParadox(200, slot), TMotorFichero::Temporal);
}

TEST_F(FicherosAplicacion, ConjuntosRegistradosYSusCampos) {
  TClientDataSet* uno = Conjunto({"COD", "NOM"});
  TClientDataSet* dos = Conjunto({"COD", "DES"});
  int s1 = 0, s2 = 0, s6 = 0;
  EXPECT_FALSE(a->AbrirFicheroClientDataSet(uno, s1));
  a->AbrirFicheroAplicacion(6, s6);
  EXPECT_FALSE(a->AbrirFicheroClientDataSet(dos, s2));
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 3);
  EXPECT_EQ(a->IndiceFic[1], -1);
  EXPECT_TRUE(uno->Active());
  EXPECT_EQ(uno->FieldByName("NOM")->Name(), "FCDS001NOM");
  a->CerrarFicheroClientDataSet(uno, s1);
  EXPECT_EQ(a->IndiceFic[1], 0);
  EXPECT_EQ(NombresCampos(*a), QStringList({"F00006EJE", "F00006COD", "F00006NOM", "FCDS003COD", "FCDS003DES"}));
  EXPECT_EQ(a->Campos[4]->DataSet(), dos);
  a->CerrarFicheroClientDataSet(dos, s2);
  EXPECT_EQ(NombresCampos(*a), QStringList({"F00006EJE", "F00006COD", "F00006NOM"}));
}

TEST_F(FicherosAplicacion, CerrarConjuntoRegistradoLiberaElHuecoOElConjunto) {
  // Registered: its slot and its fields go with it.
  const QStringList campos = NombresCampos(*a);
  TClientDataSet* registrado = Conjunto({"COD", "NOM"});
  int slot = 0;
  ASSERT_FALSE(a->AbrirFicheroClientDataSet(registrado, slot));
  ASSERT_EQ(slot, 1);
  QPointer<TDataSet> vigilado(registrado);
  CerrarConjuntoRegistrado(a.get(), registrado, slot);
  EXPECT_TRUE(vigilado.isNull());
  EXPECT_EQ(registrado, nullptr);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(a->IndiceFic[1], 0);
  EXPECT_EQ(NombresCampos(*a), campos);
  // Without a slot, or without an application, it is freed all the same.
  for (TAplicacion* aplicacion : {a.get(), static_cast<TAplicacion*>(nullptr)}) {
    TClientDataSet* suelto = Conjunto({"COD"});
    int ninguno = 0;
    QPointer<TDataSet> vigiladoSuelto(suelto);
    CerrarConjuntoRegistrado(aplicacion, suelto, ninguno);
    EXPECT_TRUE(vigiladoSuelto.isNull());
    EXPECT_EQ(suelto, nullptr);
    EXPECT_EQ(ninguno, 0);
  }
}

TEST_F(FicherosAplicacion, LimiteDeCamposDetieneLaApertura) {
  for (int i = 1; i <= 2499; ++i) {
    auto* f = new TField(a.get());
    f->setName(QString("X%1").arg(i));
    a->Campos[i] = f;
  }
  a->NumerodeCampos = 2499;
  int slot = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(6, slot));
  EXPECT_EQ(Mensajes().Textos(), QStringList({kMemoria}));
  EXPECT_TRUE(a->TerminacionPedida);
  EXPECT_EQ(a->NumerodeCampos, 2499);
  EXPECT_EQ(a->IndiceFic[slot], 0);
  EXPECT_EQ(a->Ficheros[slot], nullptr);
  // One field still fits.
  TClientDataSet* uno = Conjunto({"COD"});
  EXPECT_FALSE(a->AbrirFicheroClientDataSet(uno, slot));
  EXPECT_EQ(a->NumerodeCampos, 2500);
  EXPECT_EQ(a->Campos[2500]->Name(), QString("FCDS%1COD").arg(slot, 3, 10, QChar('0')));
}

TEST_F(FicherosAplicacion, LimiteDeSlots) {
  a->TablaFic = 300;
  for (int s = 1; s <= 300; ++s) a->IndiceFic[s] = -1;
  int slot = 9;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(6, slot));
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(a->TablaFic, 300);
  EXPECT_EQ(Mensajes().Textos(), QStringList({kMemoria}));
  EXPECT_TRUE(a->TerminacionPedida);
  std::unique_ptr<TClientDataSet> c(Conjunto({"COD"}));
  EXPECT_TRUE(a->AbrirFicheroClientDataSet(c.get(), slot));
  EXPECT_EQ(a->NumerodeCampos, 0);
  // A freed slot is used again.
  a->IndiceFic[120] = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(6, slot));
  EXPECT_EQ(slot, 120);
}

TEST_F(FicherosAplicacion, FicheroDelMenuPorSuGancho) {
  int llamado = 0, enSlot = 0;
  a->FicheroTemporal = [&](int n, int s) {
    llamado = n;
    enSlot = s;
  };
  int slot = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(99000, slot));
  EXPECT_EQ(llamado, 99000);
  EXPECT_EQ(enSlot, slot);
}

TEST_F(FicherosAplicacion, TemporalesDelPuesto) {
  a->TipoBD = 2;  // InterBase without SQLite working tables
  a->InicializarFicheroTemporal(150);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"No se ha creado el fichero temporal|"}));
  a->RutaTemporales = bd->Raiz() + "/TEMP";
  QDir().mkpath(a->RutaTemporales);
  ConexionLocal(a->RutaTemporales, true)->Ejecutar(SentenciaCrearTabla(mbLocal, "EMP1150", kCamposDiario, {"EJE"}));
  ConexionLocal(a->RutaTemporales)->Ejecutar("INSERT INTO \"EMP1150\" (EJE) VALUES (1)");
  a->AbrirFicheroTemporal(150);
  int slot = 0;
  EXPECT_FALSE(a->AbrirFicheroAplicacion(150, slot));
  EXPECT_EQ(a->TipoFic[slot], 2);
  EXPECT_EQ(a->EsParadox(150, slot), TMotorFichero::Local);
  EXPECT_TRUE(a->Ficheros[slot]->IsEmpty());
  a->Ficheros[slot]->Insert();
  a->Ficheros[slot]->FieldByName("EJE")->setValue(5);
  a->Ficheros[slot]->Post();
  a->InicializarFicheroTemporal(150);
  EXPECT_TRUE(a->Ficheros[slot]->IsEmpty());
  EXPECT_TRUE(a->Ficheros[slot]->Active());
  // Opened again: closed, emptied and back in its own slot.
  a->Ficheros[slot]->Insert();
  a->Ficheros[slot]->FieldByName("EJE")->setValue(6);
  a->Ficheros[slot]->Post();
  a->AbrirFicheroTemporal(150);
  int otra = 0;
  a->AbrirFicheroAplicacion(150, otra);
  EXPECT_EQ(otra, slot);
  EXPECT_TRUE(a->Ficheros[slot]->IsEmpty());
  EXPECT_EQ(a->NumerodeCampos, 3);
}

TEST_F(FicherosAplicacion, TemporalSQLiteSeVacia) {
  a->TipoBD = 11;
  a->ConexionTemporales = "h3_temporales_prueba";
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", a->ConexionTemporales);
    db.setDatabaseName(bd->Raiz() + "/EMP1.sdb");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("CREATE TABLE EMP1120 (COD INTEGER)"));
    ASSERT_TRUE(q.exec("INSERT INTO EMP1120 VALUES (1)"));
  }
  a->AbrirFicheroTemporal(120);
  {
    QSqlQuery q(QSqlDatabase::database(a->ConexionTemporales));
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM EMP1120"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
  }
  EXPECT_EQ(a->TablaFic, 0);
}

}  // namespace

namespace {

// A SQL Server connection that records what it is sent.
class TConexionSQLGrabada : public TMSConnection {
 public:
  bool Connected() const override { return true; }
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores) override {
    sentencias << sql;
    enlaces << valores;
    TResultadoSQL r;
    if (sql.startsWith("EXEC sp_helpindex")) {
      r.Columnas = QStringList{"index_name", "index_description", "index_keys"};
      r.Filas.append({"PK_EMP1006", "clustered, unique, primary key", "EJE, SER, COD"});
    }
    return r;
  }
  QList<TFieldDef> Definiciones(const QString& tabla) override {
    tablas << tabla;
    return {Definicion("EJE", ftInteger), Definicion("SER", ftString, 2), Definicion("COD", ftInteger)};
  }
  QStringList sentencias, tablas;
  QList<QVariantList> enlaces;
};

TEST(FicherosAplicacionServidores, FicheroDeEmpresaEnSQLServer) {
  TAplicacion a;
  TConexionSQLGrabada con;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &con;
  int slot = 0;
  EXPECT_FALSE(a.AbrirFicheroAplicacion(6, slot));
  ASSERT_NE(a.FicherosSQL[slot], nullptr);
  EXPECT_EQ(a.IndiceFic[slot], 6);
  EXPECT_EQ(con.tablas, QStringList({"EMP1006"}));
  EXPECT_EQ(con.sentencias, QStringList({"EXEC sp_helpindex ?"}));
  EXPECT_EQ(con.enlaces.first(), QVariantList({"EMP1006"}));
  EXPECT_EQ(a.Claves[slot], "EJE;SER;COD");
  // Read through queries: the table stays closed.
  EXPECT_FALSE(a.FicherosSQL[slot]->Active());
  EXPECT_EQ(a.NumerodeCampos, 3);
  EXPECT_EQ(a.EsParadox(6, slot), TMotorFichero::SQLServer);
}

TEST(FicherosAplicacionServidores, FicherosEnFirebird) {
  TBaseDatosPrueba empresa(mbFirebird, "EMP1"), comun(mbFirebird, "VZK");
  empresa.CrearTabla("EMP1006", kCamposDiario, {"EJE", "COD"});
  comun.CrearTabla("VZK002", kCamposDiario, {"COD"});
  TAplicacion a;
  a.TipoBD = 12;
  a.BDatos = "EMP1";
  a.BasedeDatosIB = empresa.BaseFirebird();
  int slot = 0;
  EXPECT_FALSE(a.AbrirFicheroAplicacion(6, slot));
  ASSERT_NE(a.FicherosIB[slot], nullptr);
  EXPECT_TRUE(a.FicherosIB[slot]->Active());
  EXPECT_EQ(a.Claves[slot], "EJE;COD");
  EXPECT_EQ(a.EsParadox(6, slot), TMotorFichero::Firebird);
  // The common database located on Firebird under another engine code.
  a.ExisteAplicacion[45] = true;
  a.BDAPlicacion[45] = "VZK";
  a.TipoBDAplicacion[45] = 12;
  EXPECT_TRUE(a.AbrirFicheroAplicacion(45002, slot));  // no connection yet
  EXPECT_EQ(a.IndiceFic[slot], 0);
  EXPECT_EQ(a.NumerodeCampos, 3);
  a.BasedeDatosIBExt[45] = comun.BaseFirebird();
  EXPECT_FALSE(a.AbrirFicheroAplicacion(45002, slot));
  EXPECT_EQ(a.FicherosIB[slot]->TableName(), "VZK002");
  EXPECT_EQ(a.Claves[slot], "COD");
  EXPECT_EQ(a.Campos[4]->Name(), "F45002EJE");
  a.CerrarFichero(45002);
  a.CerrarFichero(6);
  EXPECT_EQ(a.NumerodeCampos, 0);
}

}  // namespace
