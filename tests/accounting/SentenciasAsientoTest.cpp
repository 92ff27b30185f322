// The statements the engine sees when a two-line entry is posted under one
// posting guard: the data layer's counter holds them to a few, so a change
// that adds a read per line or per column fails here.

#include "ContabilizacionPrueba.h"

namespace {

using namespace contabilizacion_prueba;

class SentenciasAsiento : public Contabilizacion {
 protected:
  // Posts a two-line entry of 100.00 (one save) and returns the statements
  // it ran on the company's connection.
  int PublicarAsiento(int fecha) {
    TConexionBD* c = bd->Conexion();
    const int antes = c->SentenciasEjecutadas;
    {
      TransaccionAsiento guarda(true);
      RegistroMaestro m = Cabecera(fecha);
      EXPECT_EQ(GrabarAsiento(true, m), 0) << m.TextoIncidencias.toStdString();
      RegistroDetalle debe = Linea(m, 1, QStringLiteral("600000000"), 100, 0);
      RegistroDetalle haber = Linea(m, 2, QStringLiteral("572000000"), 0, 100);
      debe.CrearCuenta = haber.CrearCuenta = false;
      GrabarApunte(true, m, debe);
      GrabarApunte(true, m, haber);
      guarda.Confirmar();
    }
    return c->SentenciasEjecutadas - antes;
  }
};

TEST_P(SentenciasAsiento, DosLineasEnPocasSentencias) {
  // The first posting may read the tables' structure once.
  PublicarAsiento(20150610);
  const int sentencias = PublicarAsiento(20150611);
  if (GetParam() == mbLocal) {
    EXPECT_LE(sentencias, 10);
  }
  // The same count for the next entry: nothing grows with the ledger.
  EXPECT_EQ(PublicarAsiento(20150612), sentencias);
  // The rows are those of a posting one statement at a time.
  EXPECT_EQ(Cuenta(6), 3);
  EXPECT_EQ(Cuenta(7), 6);
  ComprobarCuadre();
  const QList<QVariantList> l = Filas(7, "COD,LIN,CTA,DEB,HAB,FEC,DES", "COD,LIN");
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l[3][0].toInt(), 2);
  EXPECT_EQ(l[3][1].toInt(), 2);
  EXPECT_EQ(l[3][2].toString().trimmed(), "572000000");
  EXPECT_EQ(Centimos(l[3][4]), 10000);
  EXPECT_EQ(l[3][5].toInt(), 20150611);
}

// A header or line already there under the key is written over only in
// the columns the posting names: the others keep what they held, and no
// second row appears.
TEST_P(SentenciasAsiento, RegistroExistenteConservaSusOtrasColumnas) {
  Insertar(6, {"EJE", "SER", "COD", "DES", "ASI"}, {"2015", "A", 5, "Ajeno", 77});
  Insertar(7, {"EJE", "SER", "COD", "LIN", "CTA", "JUS"}, {"2015", "A", 5, 1, "100000000", "J"});
  TransaccionAsiento guarda(true);
  RegistroMaestro m = Cabecera(20150610);
  m.Documento = 5;
  ASSERT_EQ(GrabarAsiento(true, m), 0);
  RegistroDetalle l = Linea(m, 1, QStringLiteral("600000000"), 100, 0);
  l.CrearCuenta = false;
  GrabarApunte(true, m, l);
  guarda.Confirmar();
  const QList<QVariantList> c = Filas(6, "COD,DES,ASI,FEC", "COD");
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0][1].toString().trimmed(), "Asiento");
  EXPECT_EQ(c[0][2].toInt(), 77);
  EXPECT_EQ(c[0][3].toInt(), 20150610);
  const QList<QVariantList> f = Filas(7, "LIN,CTA,JUS,DEB", "LIN");
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0][1].toString().trimmed(), "600000000");
  EXPECT_EQ(f[0][2].toString().trimmed(), "J");
  EXPECT_EQ(Centimos(f[0][3]), 10000);
}

INSTANTIATE_TEST_SUITE_P(Motores, SentenciasAsiento, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

}  // namespace
