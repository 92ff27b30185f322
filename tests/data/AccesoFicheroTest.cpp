// The access object of a numbered file: the path, table and connection a
// file number maps to, and the statements of a record with its lines, on
// SQL Server (checked on what the connection is sent) and run on the local
// engine and on Firebird.

#include <gtest/gtest.h>

#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConsultaSQL.h"
#include "support/RegistrosPrueba.h"

using namespace registros_prueba;

namespace {

TRegistroGrabacion RegistroDiario(bool Nuevo) {
  TRegistroGrabacion r;
  r.Nuevo = Nuevo;
  r.Claves = {2014, "O'A", 17};
  r.Valores = {{"EJE", 2014},
               {"COD", "O'A"},
               {"NUM", "17"},
               {"IMP", "12,5"},
               {"CON", QString(45, QLatin1Char('x'))},
               {"XYZ", "sin columna"}};
  r.Memos = {{"OBS", "nota 'larga'", true}};
  return r;
}

// Two lines of the master 2014/"A" in file 6 (the line's own key NUM).
TLineasGrabacion LineasDiario() {
  TLineasGrabacion l;
  l.ClavesMaestro = {"EJE", "COD"};
  l.ValoresMaestro = {2014, "A"};
  l.Campos = {"EJE", "COD", "NUM", "IMP", "CON"};
  l.Memos = {"OBS"};
  l.ClavesLinea = {"EJE", "COD", "NUM"};
  l.Lineas = {{{2014, "A", 1, 10.25, "O'Pago"}, {"primera"}, {2014, "A", 1}},
              {{2014, "A", 2, -10.25, "Cobro"}, {"segunda"}, {2014, "A", 2}}};
  return l;
}

class AccesoSQLServer : public TSQLServerPrueba {
 protected:
  TAccesoFichero Diario() {
    TAccesoFichero acceso;
    EXPECT_TRUE(AccesoFichero(6, acceso));
    return acceso;
  }
};

TEST_F(AccesoSQLServer, ElNumeroDaSuViaTablaYConexion) {
  const TAccesoFichero acceso = Diario();
  EXPECT_EQ(acceso.Via, TMotorFichero::SQLServer);
  ASSERT_NE(acceso.TablaSQLServer(), nullptr);
  EXPECT_EQ(acceso.TablaLocal(), nullptr);
  EXPECT_EQ(acceso.TablaIB(), nullptr);
  EXPECT_EQ(acceso.Conexion, &con);
  EXPECT_EQ(acceso.NombreSQL(), "EMP1006");
  EXPECT_EQ(acceso.Forma(), fcSQL);
  // The same slot seen again, without opening anything.
  const TAccesoFichero otra = TAccesoFichero::DeSlot(*a, 6, acceso.Slot);
  EXPECT_EQ(otra.Tabla, acceso.Tabla);
  EXPECT_EQ(otra.Conexion, &con);
}

TEST_F(AccesoSQLServer, RegistroNuevoConSusApostrofosCortadoYTipado) {
  const QList<TSentenciaGrabacion> s = Diario().GrabarMaestro(RegistroDiario(true));
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s.at(0).SQL, "INSERT INTO EMP1006\n(EJE,COD,NUM,IMP,CON)\nVALUES (?,?,?,?,?)");
  EXPECT_EQ(s.at(0).Valores, QVariantList({qlonglong(2014), "O'A", qlonglong(17), 12.5, QString(40, QLatin1Char('x'))}));
  EXPECT_EQ(s.at(1).SQL, "UPDATE EMP1006\n SET OBS=?\nWHERE EJE=? AND COD=? AND NUM=?");
  EXPECT_EQ(s.at(1).Valores, QVariantList({"nota 'larga'", qlonglong(2014), "O'A", qlonglong(17)}));
  // What runs is what was built, on the file's connection.
  Diario().Ejecutar(s);
  EXPECT_EQ(con.Sentencias, QStringList({s.at(0).SQL, s.at(1).SQL}));
  EXPECT_EQ(con.Enlaces, QList<QVariantList>({s.at(0).Valores, s.at(1).Valores}));
}

TEST_F(AccesoSQLServer, RegistroModificadoYBorradoPorSusClaves) {
  const QList<TSentenciaGrabacion> s = Diario().GrabarMaestro(RegistroDiario(false));
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s.at(0).SQL, "UPDATE EMP1006\n SET EJE=?,COD=?,NUM=?,IMP=?,CON=?\nWHERE EJE=? AND COD=? AND NUM=?");
  EXPECT_EQ(s.at(0).Valores.mid(5), QVariantList({qlonglong(2014), "O'A", qlonglong(17)}));
  const TSentenciaGrabacion b = Diario().Borrar({2014, "O'A", "17"});
  EXPECT_EQ(b.SQL, "DELETE FROM EMP1006 WHERE EJE=? AND COD=? AND NUM=?");
  EXPECT_EQ(b.Valores, QVariantList({qlonglong(2014), "O'A", qlonglong(17)}));
  // No keys, no statement: a delete or update without its condition is
  // never built.
  EXPECT_TRUE(Diario().Borrar({}).Vacia());
  EXPECT_TRUE(Diario().Modificar(RegistroDiario(false).Valores, {}).Vacia());
}

TEST_F(AccesoSQLServer, LineasBorradasPorElMaestroYEscritasConSusMemos) {
  const QList<TSentenciaGrabacion> s = Diario().GrabarLineas(LineasDiario());
  ASSERT_EQ(s.size(), 5);
  EXPECT_EQ(s.at(0).SQL, "DELETE FROM EMP1006 WHERE EJE=? AND COD=?");
  EXPECT_EQ(s.at(0).Valores, QVariantList({qlonglong(2014), "A"}));
  EXPECT_EQ(s.at(1).SQL, "INSERT INTO EMP1006\n(EJE,COD,NUM,IMP,CON)\nVALUES (?,?,?,?,?)");
  EXPECT_EQ(s.at(1).Valores, QVariantList({qlonglong(2014), "A", qlonglong(1), 10.25, "O'Pago"}));
  EXPECT_EQ(s.at(2).SQL, "UPDATE EMP1006\n SET OBS=?\nWHERE EJE=? AND COD=? AND NUM=?");
  EXPECT_EQ(s.at(2).Valores, QVariantList({"primera", qlonglong(2014), "A", qlonglong(1)}));
  EXPECT_EQ(s.at(3).Valores, QVariantList({qlonglong(2014), "A", qlonglong(2), -10.25, "Cobro"}));
  EXPECT_EQ(s.at(4).Valores.first(), "segunda");
}

TEST_F(AccesoSQLServer, LineasSinClaveDelMaestroNoBorranElFichero) {
  TLineasGrabacion l = LineasDiario();
  l.ClavesMaestro.clear();
  l.ValoresMaestro.clear();
  const QList<TSentenciaGrabacion> s = Diario().GrabarLineas(l);
  ASSERT_EQ(s.size(), 4);
  for (const TSentenciaGrabacion& x : s) EXPECT_FALSE(x.SQL.startsWith("DELETE")) << x.SQL.toStdString();
}

// ---- On the engines that run here ----

class AccesoMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  TEmpresaPrueba e{GetParam()};
  // The stored lines, memos as their text (Firebird answers a blob).
  QList<QVariantList> Lineas() {
    QList<QVariantList> filas =
        e.Filas("SELECT EJE, COD, NUM, IMP, CON, OBS FROM " + e.T("EMP1006") + " ORDER BY EJE, COD, NUM");
    for (QVariantList& f : filas) f[5] = f[5].isNull() ? QVariant() : QVariant(f[5].toString());
    return filas;
  }
  void Guardar(int Eje, const QString& Cod, int Num) {
    e.Sql("INSERT INTO " + e.T("EMP1006") + " (EJE, COD, NUM, IMP, CON) VALUES (?, ?, ?, ?, ?)",
          {Eje, Cod, Num, 1.0, "antes"});
  }
};

TEST_P(AccesoMotores, LasLineasDelMaestroSustituyenALasGuardadas) {
  Guardar(2014, "A", 9);
  Guardar(2014, "B", 1);
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(6, acceso));
  EXPECT_EQ(acceso.Via, GetParam() == mbLocal ? TMotorFichero::Local : TMotorFichero::Firebird);
  acceso.Ejecutar(acceso.GrabarLineas(LineasDiario()));
  // Every engine stores the text as typed, apostrophe included.
  const QString pago = "O'Pago";
  const QList<QVariantList> filas = Lineas();
  ASSERT_EQ(filas.size(), 3);
  EXPECT_EQ(filas.at(0).mid(2), QVariantList({1, 10.25, pago, "primera"}));
  EXPECT_EQ(filas.at(1).mid(2), QVariantList({2, -10.25, "Cobro", "segunda"}));
  // Another master's line stays.
  EXPECT_EQ(filas.at(2).mid(1, 2), QVariantList({"B", 1}));
}

TEST_P(AccesoMotores, UnaLineaQueFallaDejaLasGuardadasComoEstaban) {
  Guardar(2014, "A", 9);
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(6, acceso));
  TLineasGrabacion l = LineasDiario();
  l.Lineas[1].Valores[2] = 1;  // the second line takes the first one's key
  {
    TransaccionAsiento t(TFicheroTransaccion{6});
    EXPECT_THROW(acceso.Ejecutar(acceso.GrabarLineas(l)), ErrorBaseDatos);
  }
  const QList<QVariantList> filas = Lineas();
  ASSERT_EQ(filas.size(), 1);
  EXPECT_EQ(filas.at(0).mid(2, 3), QVariantList({9, 1.0, "antes"}));
}

TEST_P(AccesoMotores, ElRegistroLeidoEsElDeSuVia) {
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(905, acceso));
  EXPECT_EQ(acceso.Via, TMotorFichero::Sistema);
  EXPECT_EQ(acceso.Tabla, nullptr);
  EXPECT_EQ(acceso.RegistroLeido(), e.a->Fichero900[905]);
  ASSERT_TRUE(AccesoFichero(6, acceso));
  EXPECT_EQ(acceso.RegistroLeido(), GetParam() == mbLocal ? static_cast<TDataSet*>(acceso.Tabla)
                                                          : static_cast<TDataSet*>(e.a->QueryLeerIB[acceso.Slot]));
}

INSTANTIATE_TEST_SUITE_P(Motores, AccesoMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotor(i.param)); });

// ---- Texts with apostrophes, the same on every engine ----

const QStringList kTextosConApostrofo = {"O'Brien", "'", "''", "l'a'", "'inicio"};

QString ListaValores(const QStringList& v) { return v.join(QChar(0x00FF)); }

// A master with its memo and one line, every text the same one.
TRegistroGrabacion MaestroConTexto(const QString& Texto) {
  TRegistroGrabacion r;
  r.Nuevo = true;
  r.Claves = {2014, "O'A", 2};
  r.Valores = {{"EJE", 2014}, {"COD", "O'A"}, {"NUM", "2"}, {"IMP", "1"}, {"CON", Texto}};
  r.Memos = {{"OBS", Texto, true}};
  return r;
}

TLineasGrabacion LineaConTexto(const QString& Texto) {
  TLineasGrabacion l;
  l.ClavesMaestro = {"EJE", "COD"};
  l.ValoresMaestro = {2015, "O'A"};
  l.Campos = {"EJE", "COD", "NUM", "IMP", "CON"};
  l.Memos = {"OBS"};
  l.ClavesLinea = {"EJE", "COD", "NUM"};
  l.Lineas = {{{2015, "O'A", 1, 3.0, Texto}, {Texto}, {2015, "O'A", 1}}};
  return l;
}

class ApostrofosMotor : public ::testing::TestWithParam<std::tuple<TMotorBD, QString>> {
 protected:
  TEmpresaPrueba e{std::get<0>(GetParam())};
  QString Texto() const { return std::get<1>(GetParam()); }
  // CON and OBS of one record, found by its bound key.
  QVariantList Leido(int Eje, int Num) {
    const QList<QVariantList> f = e.Filas("SELECT CON, OBS FROM " + e.T("EMP1006") + " WHERE EJE=? AND COD=? AND NUM=?",
                                          {Eje, "O'A", Num});
    if (f.size() != 1) return {};
    return {f.first().at(0), f.first().at(1).isNull() ? QVariant() : QVariant(f.first().at(1).toString())};
  }
};

TEST_P(ApostrofosMotor, CadaViaDeGrabacionDevuelveElTextoTalCual) {
  // The record routines.
  ASSERT_TRUE(InsertarRegistro(6, ListaValores({"2014", "O'A", "1", "0", Texto()})));
  EXPECT_EQ(Leido(2014, 1).value(0), QVariant(Texto()));
  ASSERT_TRUE(ModificarRegistro(6, ListaValores({"2014", "O'A", "1"}), "CON", Texto() + "x'"));
  EXPECT_EQ(Leido(2014, 1).value(0), QVariant(Texto() + "x'"));
  // The record bar's master with its memo, and a detail line with its memo.
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(6, acceso));
  acceso.Ejecutar(acceso.GrabarMaestro(MaestroConTexto(Texto())));
  EXPECT_EQ(Leido(2014, 2), QVariantList({Texto(), Texto()}));
  acceso.Ejecutar(acceso.GrabarLineas(LineaConTexto(Texto())));
  EXPECT_EQ(Leido(2015, 1), QVariantList({Texto(), Texto()}));
}

INSTANTIATE_TEST_SUITE_P(Motores, ApostrofosMotor,
                         ::testing::Combine(::testing::Values(mbLocal, mbFirebird),
                                            ::testing::ValuesIn(kTextosConApostrofo)),
                         [](const auto& i) {
                           return std::string(NombreMotor(std::get<0>(i.param))) + "_" +
                                  std::to_string(i.index % kTextosConApostrofo.size());
                         });

class ApostrofosSQLServer : public TSQLServerPrueba, public ::testing::WithParamInterface<QString> {};

TEST_P(ApostrofosSQLServer, LosValoresEnlazadosLlevanElTextoTalCual) {
  const QString t = GetParam();
  EXPECT_TRUE(InsertarRegistro(6, ListaValores({"2014", "O'A", "1", "0", t})));
  EXPECT_EQ(con.Enlaces.last(), QVariantList({qlonglong(2014), "O'A", qlonglong(1), 0.0, t}));
  con.Filas = {{2014, "O'A", 1, 0.0, t, QVariant()}};
  EXPECT_TRUE(ModificarRegistro(6, ListaValores({"2014", "O'A", "1"}), "CON", t));
  EXPECT_EQ(con.Enlaces.last(), QVariantList({t, qlonglong(2014), "O'A", qlonglong(1)}));
  TAccesoFichero acceso;
  ASSERT_TRUE(AccesoFichero(6, acceso));
  const QList<TSentenciaGrabacion> m = acceso.GrabarMaestro(MaestroConTexto(t));
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m.at(0).Valores.last(), QVariant(t));
  EXPECT_EQ(m.at(1).Valores, QVariantList({t, qlonglong(2014), "O'A", qlonglong(2)}));
  const QList<TSentenciaGrabacion> l = acceso.GrabarLineas(LineaConTexto(t));
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l.at(1).Valores.last(), QVariant(t));
  EXPECT_EQ(l.at(2).Valores.first(), QVariant(t));
}

INSTANTIATE_TEST_SUITE_P(Textos, ApostrofosSQLServer, ::testing::ValuesIn(kTextosConApostrofo),
                         [](const auto& i) { return std::to_string(i.index); });

}  // namespace
