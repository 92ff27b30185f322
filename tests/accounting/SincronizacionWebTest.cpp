// The refill of the web outbox with the open company's master files and
// one period's entries, on the local engine and Firebird: the rows in
// order, the entries' conditions, a cancel that leaves the outbox as it
// was, the upload switched off, and the rows of other companies and
// programs never touched.

#include <gtest/gtest.h>

#include "accounting/Asientos.h"
#include "accounting/SincronizacionWeb.h"
#include "app/Aplicacion.h"
#include "data/AccesoRegistros.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"

namespace {

class SincronizacionWebTest : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    // The local engine's installation names no common database on opening:
    // the one beside it, as a program that found it keeps it.
    if (!a->HayVZKComun) {
      a->HayVZKComun = true;
      a->BuscarAplicacion(QStringLiteral("VZKVZK"), a->DiscoPrograma, QStringLiteral("VZK"));
    }
    ASSERT_TRUE(a->HayVZKComun);
    a->SubiraWeb = false;
    for (int f : {6, 7}) Vaciar(f);
    TValoresAsiento().Texto("NOM", QStringLiteral("2015")).Entero("INI", 20150101).Entero("FIN", 20151231).GrabarConClave(
        20, {QStringLiteral("2015")});
    const auto asiento = [](const char* Serie, int Cod, int Fec) {
      TValoresAsiento().Entero("FEC", Fec).GrabarConClave(
          6, {QStringLiteral("2015"), QString::fromLatin1(Serie), QString::number(Cod)});
    };
    asiento("B", 2, 20150301);
    asiento("A", 1, 20150201);
    asiento("A", 9, 20160101);  // outside the range
    ASSERT_FALSE(a->AbrirFicheroAplicacion(45034));
    ASSERT_TRUE(AccesoFichero(45034, cola));
    Vaciar(45034);
    // Rows queued before: another company's, another program's, and a
    // pending one of this company.
    Fila(1, QStringLiteral("DUVURO"), QStringLiteral("EMP2"), 415, QStringLiteral("4300"), QStringLiteral("G"));
    Fila(2, QStringLiteral("VZKREC"), a->BDatos, 1, QStringLiteral("7"), QStringLiteral("G"));
    Fila(3, a->Aplicacion, a->BDatos, 415, QStringLiteral("5700"), QStringLiteral("G"));
    a->SubiraWeb = true;
  }
  void TearDown() override {
    CerrarAplicacion();
  }

  static void Vaciar(int f) {
    TAccesoFichero acceso;
    ASSERT_TRUE(AccesoFichero(f, acceso)) << f;
    acceso.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + acceso.NombreSQL());
  }
  void Fila(int Cod, const QString& Apl, const QString& Bd, int Fic, const QString& Cla1, const QString& Ope) {
    cola.ConexionSentencias()->Ejecutar(
        QStringLiteral("INSERT INTO %1 (COD, APL, BDATOS, FIC, CLA1, OPE) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(cola.NombreSQL()),
        {Cod, Apl, Bd, Fic, Cla1, Ope});
  }
  // The outbox in COD order as "APL BDATOS OPE FIC CLA1 CLA2 CLA3".
  QStringList Cola() {
    QStringList r;
    for (const QVariantList& f :
         cola.ConexionSentencias()
             ->Ejecutar(QStringLiteral("SELECT APL, BDATOS, OPE, FIC, CLA1, CLA2, CLA3 FROM %1 ORDER BY COD")
                            .arg(cola.NombreSQL()))
             .Filas) {
      QStringList c;
      for (const QVariant& v : f) c << v.toString().trimmed();
      r << c.join(QLatin1Char(' ')).trimmed();
    }
    return r;
  }
  // This company's rows only, without APL and BDATOS.
  QStringList Propias() {
    QStringList r;
    const QString prefijo = a->Aplicacion + QLatin1Char(' ') + a->BDatos + QLatin1Char(' ');
    for (const QString& l : Cola())
      if (l.startsWith(prefijo)) r << l.mid(prefijo.size());
    return r;
  }
  static TSincronizacionWeb Seleccion() { return {QStringLiteral("2015"), 20150101, 20151231}; }

  TAccesoFichero cola;
};

TEST_P(SincronizacionWebTest, MaestrosYAsientosEnOrden) {
  QStringList textos;
  ASSERT_TRUE(RellenarColaSubidaWeb(Seleccion(), [&](const QString& t) {
    textos << t;
    return false;
  }));
  const QStringList propias = Propias();
  // Every master file: its "T" row ahead of its records.
  QStringList ficheros;
  for (const QString& l : propias)
    if (l.startsWith(QStringLiteral("T "))) ficheros << l.section(QLatin1Char(' '), 1, 1);
  EXPECT_EQ(ficheros, (QStringList{"4", "12", "20", "411", "412", "413", "415", "449", "6"}));
  EXPECT_FALSE(propias.contains(QStringLiteral("G 415 5700")));  // the old pending row went
  EXPECT_TRUE(propias.contains(QStringLiteral("G 20 2015")));
  ASSERT_GE(propias.size(), 3);
  EXPECT_EQ(propias.mid(propias.size() - 3),
            (QStringList{"T 6 EJE='2015' FEC>=20150101 FEC<=20151231", "G 6 2015 A 1", "G 6 2015 B 2"}));
  // The others' rows stay.
  EXPECT_EQ(Cola().mid(0, 2), (QStringList{"DUVURO EMP2 G 415 4300", "VZKREC " + a->BDatos + " G 1 7"}));
  EXPECT_EQ(textos.mid(0, 8), (QStringList{"Series", "Parámetros", "Periodos contables", "Grupos", "Subgrupos",
                                           "Cuentas", "Subcuentas", "Cuentas auxiliares"}));
  EXPECT_EQ(textos.mid(8), (QStringList{"Asientos: 01/02/2015", "Asientos: 01/03/2015"}));
}

TEST_P(SincronizacionWebTest, FechaFinalAnteriorSoloLaFilaTDeAsientos) {
  ASSERT_TRUE(RellenarColaSubidaWeb({QStringLiteral("2015"), 20151231, 20150101}, {}));
  const QStringList propias = Propias();
  ASSERT_FALSE(propias.isEmpty());
  EXPECT_EQ(propias.last(), "T 6 EJE='2015' FEC>=20151231 FEC<=20150101");
}

TEST_P(SincronizacionWebTest, CancelarDejaLaColaComoEstaba) {
  const QStringList antes = Cola();
  EXPECT_FALSE(RellenarColaSubidaWeb(Seleccion(), [](const QString& t) { return t == QStringLiteral("Subcuentas"); }));
  EXPECT_EQ(Cola(), antes);
}

TEST_P(SincronizacionWebTest, SinSubidaSeBorranLasFilasYNoSeAnadeNinguna) {
  a->SubiraWeb = false;
  ASSERT_TRUE(RellenarColaSubidaWeb(Seleccion(), {}));
  EXPECT_EQ(Cola(), (QStringList{"DUVURO EMP2 G 415 4300", "VZKREC " + a->BDatos + " G 1 7"}));
}

// Each queued entry costs the same statements, whatever the number before
// it: the master files and the entries are read once, not per row. The
// outbox starts empty each time, so that the deletion of the rows queued
// before does not count, and a first refill opens the files.
TEST_P(SincronizacionWebTest, LasSentenciasCrecenLoMismoPorFila) {
  TAccesoFichero asientos;
  ASSERT_TRUE(AccesoFichero(6, asientos));
  TConexionBD* comun = cola.ConexionSentencias();
  TConexionBD* empresa = asientos.ConexionSentencias();
  const auto sentencias = [&] {
    Vaciar(45034);
    const int antes = comun->SentenciasEjecutadas + (empresa != comun ? empresa->SentenciasEjecutadas : 0);
    EXPECT_TRUE(RellenarColaSubidaWeb(Seleccion(), {}));
    return comun->SentenciasEjecutadas + (empresa != comun ? empresa->SentenciasEjecutadas : 0) - antes;
  };
  const auto anadir = [](int Desde, int Cuantos) {
    for (int i = Desde; i < Desde + Cuantos; ++i)
      TValoresAsiento().Entero("FEC", 20150401 + i).GrabarConClave(
          6, {QStringLiteral("2015"), QStringLiteral("C"), QString::number(i)});
  };
  sentencias();  // the first refill opens the files
  const int dos = sentencias();
  anadir(1, 1);
  const int tres = sentencias();
  anadir(2, 4);
  const int siete = sentencias();
  const int porFila = tres - dos;
  EXPECT_GT(porFila, 0);
  EXPECT_LE(porFila, 4);
  EXPECT_EQ(siete - tres, 4 * porFila);
}

TEST(SincronizacionWeb, LaComillaDelPeriodoSeDobla) {
  EXPECT_EQ(CondicionesAsientosWeb({QStringLiteral("A'B"), 20150101, 20151231}),
            (QStringList{"EJE='A''B'", "FEC>=20150101", "FEC<=20151231"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, SincronizacionWebTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
