// The journal of the official books: the renumbering of a year's entries
// on the local engine and Firebird (the opening first, the ordinary
// entries by date, series and number, the year-end entries last, a 'D'
// entry left with its number, a cancel that still numbers the year-end
// entries, every line with its entry's number) and the summarised
// journal's rows as a table of cases.

#include "filing/data/LibrosOficiales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"

namespace {

qint64 C(double v) { return std::llround(v * 100.0); }

class RenumeracionLibros : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    TValoresAsiento()
        .Texto("NOM", QStringLiteral("Ejercicio 2014"))
        .Entero("INI", 20140101)
        .Entero("FIN", 20141231)
        .Entero("MON", 2)
        .Texto("SERAPE", QStringLiteral("A"))
        .Entero("DOCAPE", 1)
        .Texto("SERPER", QStringLiteral("A"))
        .Entero("DOCPER", 900)
        .Texto("SERCIE", QStringLiteral("A"))
        .Entero("DOCCIE", 901)
        .GrabarConClave(20, {QStringLiteral("2014")});
    Asiento("A", 1, 20140101, 3);
    Asiento("A", 3, 20140215, 0);
    Asiento("A", 7, 20140301, 0);
    Asiento("B", 5, 20140301, 0);
    Asiento("A", 8, 20140110, 0, "D", 77);
    Asiento("A", 900, 20141231, 4);
    Asiento("A", 901, 20141231, 5);
    Mensajes().Limpiar();
  }
  void TearDown() override { CerrarAplicacion(); }
  static void Asiento(const char* Serie, int Cod, int Fecha, int Tipo, const char* Dob = "", int Asi = 0) {
    const QStringList clave = {QStringLiteral("2014"), QString::fromLatin1(Serie), QString::number(Cod)};
    TValoresAsiento()
        .Entero("FEC", Fecha)
        .Entero("ASITIP", Tipo)
        .Texto("DOB", QString::fromLatin1(Dob))
        .Entero("ASI", Asi)
        .GrabarConClave(6, clave);
    for (int lin = 1; lin <= 2; ++lin)
      TValoresAsiento()
          .Entero("FEC", Fecha)
          .Texto("CTA", lin == 1 ? QStringLiteral("57200000") : QStringLiteral("70000000"))
          .Importe(lin == 1 ? "DEB" : "HAB", 10.00)
          .Entero("ASITIP", Tipo)
          .Texto("DOB", QString::fromLatin1(Dob))
          .Entero("ASI", Asi)
          .GrabarConClave(7, clave + QStringList{QString::number(lin)});
  }
  TConexionBD* Empresa() const {
    return GetParam() == mbFirebird ? static_cast<TConexionBD*>(a->BasedeDatosIB) : a->BasedeDatos->Conexion();
  }
  QString Tabla(int f) const {
    const QString t = a->BDatos + QStringLiteral("%1").arg(f, 3, 10, QLatin1Char('0'));
    return GetParam() == mbLocal ? QLatin1Char('"') + t + QLatin1Char('"') : t;
  }
  // "SER/COD=ASI" of every header, and whether every line carries it.
  QStringList Numeros() const {
    QStringList r;
    for (const QVariantList& f :
         Empresa()->Ejecutar(QStringLiteral("SELECT SER, COD, ASI FROM ") + Tabla(6) + QStringLiteral(" ORDER BY SER, COD")).Filas)
      r << QStringLiteral("%1/%2=%3").arg(f[0].toString().trimmed()).arg(f[1].toInt()).arg(f[2].toInt());
    return r;
  }
  int LineasDistintas() const {
    int n = 0;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + Tabla(7) + QStringLiteral(" l JOIN ") + Tabla(6) +
                        QStringLiteral(" c ON c.EJE = l.EJE AND c.SER = l.SER AND c.COD = l.COD WHERE c.ASI <> l.ASI");
    for (const QVariantList& f : Empresa()->Ejecutar(sql).Filas) n = f[0].toInt();
    return n;
  }
};

TEST_P(RenumeracionLibros, AperturaFechaSerieYCierres) {
  bool cancelado = true;
  QString error;
  {
    const TVentanaProceso v(QStringLiteral("Generando libros oficiales"), true);
    ASSERT_TRUE(RenumerarAsientosLibros(QStringLiteral("2014"), cancelado, error)) << error.toStdString();
  }
  EXPECT_FALSE(cancelado);
  EXPECT_EQ(Numeros(), (QStringList{"A/1=1", "A/3=2", "A/7=3", "A/8=77", "A/900=5", "A/901=6", "B/5=4"}));
  EXPECT_EQ(LineasDistintas(), 0);
  // The walk tells each entry by series, number and date.
  QStringList lineas;
  for (const TProcesoMostrado& m : Mensajes().procesos) lineas << m.actualizaciones;
  EXPECT_TRUE(lineas.contains(QStringLiteral("Renumerando asiento A.3 (15/02/2014)"))) << lineas.join('|').toStdString();
}

// A cancel after the second ordinary entry: the year-end entries are
// numbered after the last number given.
TEST_P(RenumeracionLibros, CancelarSigueNumerandoLosCierres) {
  bool cancelado = false;
  QString error;
  Mensajes().PulsarCancelarEn(3);
  {
    const TVentanaProceso v(QStringLiteral("Generando libros oficiales"), true);
    ASSERT_TRUE(RenumerarAsientosLibros(QStringLiteral("2014"), cancelado, error)) << error.toStdString();
  }
  EXPECT_TRUE(cancelado);
  EXPECT_EQ(Numeros(), (QStringList{"A/1=1", "A/3=2", "A/7=3", "A/8=77", "A/900=4", "A/901=5", "B/5=0"}));
}

// An engine error half-way: every number as it was, the engine's text.
TEST_P(RenumeracionLibros, UnFalloLoDejaTodoComoEstaba) {
  bool excepcion = false;
  RechazarEscrituraTabla(Empresa(), Tabla(7).remove(QLatin1Char('"')), QStringLiteral("7"), "UPDATE",
                         QStringLiteral("NEW.COD = 5"), excepcion);
  bool cancelado = false;
  QString error;
  {
    const TVentanaProceso v(QStringLiteral("Generando libros oficiales"), true);
    EXPECT_FALSE(RenumerarAsientosLibros(QStringLiteral("2014"), cancelado, error));
  }
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Numeros(), (QStringList{"A/1=0", "A/3=0", "A/7=0", "A/8=77", "A/900=0", "A/901=0", "B/5=0"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, RenumeracionLibros, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return i.param == mbLocal ? "Local" : "Firebird"; });

// ---- The summarised journal ----

TEST(DiarioResumido, NivelesMesesYLados) {
  const std::unique_ptr<TAplicacion> a = std::make_unique<TAplicacion>();
  a->Moneda = MoEuros;
  const QList<TLineaDiarioResumido> lineas = {{20140101, 3, "57200001", 3000, 0},
                                              {20140310, 0, "57200001", 12.5, 0},
                                              {20140320, 0, "43000000", 0, 12.5},
                                              {20140325, 0, "57000002", 0.005, 7},
                                              {20141231, 4, "70000000", 2000.10, 0},
                                              {20141231, 5, "57200001", 0, 3012.5}};
  const auto nombre = [](const QString& c) { return c == QLatin1String("5") ? QStringLiteral("Cuentas financieras") : QString(); };
  QStringList r;
  for (const TFilaDiarioLibros& f : FilasDiarioResumido(lineas, 1, nombre))
    r << QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
             .arg(f.Ano)
             .arg(f.Mes)
             .arg(f.DebeHaber, f.Cuenta, f.NombreMes, f.Nombre)
             .arg(C(f.Debe))
             .arg(C(f.Haber));
  EXPECT_EQ(r, (QStringList{"2014/0/D/5/Apertura/Cuentas financieras/300000/0",
                            "2014/3/D/5/Marzo/Cuentas financieras/1251/0",
                            "2014/3/H/4/Marzo//0/1250",
                            "2014/3/H/5/Marzo/Cuentas financieras/0/700",
                            "2014/13/D/7/Pérdidas y Ganancias//200010/0",
                            "2014/14/H/5/Cierre/Cuentas financieras/0/301250"}));
  EXPECT_EQ(CodigoNivelDiario(QStringLiteral("57200001"), 3), QStringLiteral("572"));
  EXPECT_EQ(CodigoNivelDiario(QStringLiteral("57200001"), 4), QStringLiteral("57200001"));
}

}  // namespace
