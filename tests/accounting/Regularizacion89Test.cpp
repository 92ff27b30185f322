// The closing entry of groups 8 and 9 and its configuration, on the local
// engine and Firebird.

#include "Regularizacion89Prueba.h"
#include "accounting/Regularizacion89.h"

using namespace regularizacion_prueba;

namespace {

class Regularizacion89 : public Cierre89 {
 protected:
  void SetUp() override {
    Cierre89::SetUp();
    if (HasFatalFailure()) return;
    Subcuenta("80000001", "Pérdidas en activos financieros");
    Subcuenta("80000002", "Otra de 800");
    Subcuenta("81000001", "Coberturas");
    Subcuenta("90000001", "Ingresos financieros");
    Subcuenta("13300001", "Ajustes por valoración");
    Subcuenta("13000001", "Subvenciones oficiales");
    Subcuenta("57200001", "Banco");
  }
  void Configurar(int num, const QString& ctas, const QString& contra) {
    Insertar(9, {"TIP", "NUM", "CTAS", "CONTRA"}, {99, num, ctas, contra});
  }
  // The movements of a worked example, and what must stay out.
  void Movimientos() {
    Configurar(1, "80000001", "13300001");
    Configurar(2, "90000001", "13000001");
    Configurar(3, "80000002", "13300001");
    Apunte("2015", "A", 1, 1, 20150210, "80000001", 100, 0);
    Apunte("2015", "A", 2, 1, 20150310, "80000001", 0, 30);
    Apunte("OTRO", "Z", 1, 1, 20150410, "90000001", 0, 50);  // another period code, inside the dates
    Apunte("2015", "A", 3, 1, 20150410, "90000001", 0, 999, "*");  // 'D'
    Apunte("2014", "A", 1, 1, 20141231, "90000001", 0, 999);        // outside the dates
    Apunte("2015", "A", 4, 1, 20150510, "80000002", 40, 0);         // sums to 0
    Apunte("2015", "A", 5, 1, 20150610, "80000002", 0, 40);
    Apunte("2015", "A", 6, 1, 20150610, "57200001", 0, 40);         // another group
  }
  static QStringList Texto(const TRegularizacion89& r) {
    QStringList t;
    for (const TLineaRegularizacion89& l : r.Lineas)
      t << QStringLiteral("%1 %2 %3 D %4 H %5")
               .arg(l.Linea)
               .arg(l.Cuenta, l.Nombre)
               .arg(std::llround(l.Debe * 100))
               .arg(std::llround(l.Haber * 100));
    return t;
  }
  void Periodo(const QString& ser89, int doc89, const QString& mes = QString()) {
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET SER89=?, DOC89=?, MES=? WHERE COD='2015'").arg(Tabla(20)),
                             {ser89, doc89, mes});
  }
  QStringList Almacenadas() {
    QStringList t;
    for (const QVariantList& f : Filas(123, "PER,LIN,CTA,SALDEU,SALACR", "PER,LIN"))
      t << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(f[0].toString().trimmed())
               .arg(f[1].toInt())
               .arg(f[2].toString().trimmed())
               .arg(Centimos(f[3]))
               .arg(Centimos(f[4]));
    return t;
  }
};

TEST_P(Regularizacion89, CalculaLaRegularizacionAlCentimo) {
  Movimientos();
  const TRegularizacion89 r = CalcularRegularizacion89(20150101, 20151231, 8);
  EXPECT_EQ(Texto(r), (QStringList{"1 80000001 Pérdidas en activos financieros D 0 H 7000",
                                   "2 13300001 Ajustes por valoración D 7000 H 0",
                                   "3 90000001 Ingresos financieros D 5000 H 0",
                                   "4 13000001 Subvenciones oficiales D 0 H 5000"}));
  EXPECT_EQ(std::llround(r.TotalDebe * 100), 12000);
  EXPECT_EQ(std::llround(r.TotalHaber * 100), 12000);
  EXPECT_EQ(r.Descuadre(), 0.0);
  EXPECT_FALSE(r.Cancelado);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Calculando asiento de Regularización de Grupos 8 y 9");
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
}

TEST_P(Regularizacion89, SinConfiguracionNoHayContrapartidaYDescuadra) {
  Apunte("2015", "A", 1, 1, 20150210, "81000001", 10.05, 0.02);
  const TRegularizacion89 r = CalcularRegularizacion89(20150101, 20151231, 8);
  EXPECT_EQ(Texto(r), QStringList{"1 81000001 Coberturas D 0 H 1003"});
  EXPECT_EQ(std::llround(r.Descuadre() * 100), -1003);
}

TEST_P(Regularizacion89, ContabilizaReemplazaYBorra) {
  Movimientos();
  // Series AU already holds number 7.
  Insertar(6, {"EJE", "SER", "COD", "FEC"}, {"2015", "AU", 7, 20150101});
  TRegularizacion89 r = CalcularRegularizacion89(20150101, 20151231, 8);
  QString serie;
  int documento = 0;
  QString error;
  ASSERT_TRUE(LeerPeriodo("2015"));  // cached before the posting
  ASSERT_TRUE(ContabilizarRegularizacion89("2015", 20151231, "AU", serie, documento, r, error)) << error.toStdString();
  EXPECT_EQ(serie, "AU");
  EXPECT_EQ(documento, 8);
  ASSERT_TRUE(LeerPeriodo("2015"));
  EXPECT_EQ(PeriodoActual().Serie89.trimmed(), "AU");
  EXPECT_EQ(PeriodoActual().DocumentoCierre89, 8);
  EXPECT_EQ(Lineas("AU", 8), (QStringList{"1 80000001 Regularización Grupos 8 y 9  H 7000",
                                          "2 13300001 Regularización Grupos 8 y 9  D 7000",
                                          "3 90000001 Regularización Grupos 8 y 9  D 5000",
                                          "4 13000001 Regularización Grupos 8 y 9  H 5000"}));
  const QList<QVariantList> cabecera = Filas(6, "SER,COD,FEC,ASITIP,TIPINT,DEB,HAB", "SER,COD");
  ASSERT_EQ(cabecera.size(), 2);
  EXPECT_EQ(cabecera[1][2].toInt(), 20151231);
  EXPECT_EQ(cabecera[1][3].toInt(), 10);
  EXPECT_EQ(cabecera[1][4].toInt(), 12);
  EXPECT_EQ(Centimos(cabecera[1][5]), 12000);
  EXPECT_EQ(Almacenadas(), (QStringList{"2015 1 80000001 0 7000", "2015 2 13300001 7000 0",
                                        "2015 3 90000001 5000 0", "2015 4 13000001 0 5000"}));
  ComprobarCuadre();

  // Loading the stored lines gives the entry back.
  const TRegularizacion89 leido = LeerAsientoRegularizacion89("2015");
  EXPECT_EQ(Texto(leido), Texto(r));
  EXPECT_EQ(std::llround(leido.TotalDebe * 100), 12000);

  // Posting again keeps the series and number and replaces the lines.
  r.Lineas.removeLast();
  r.Lineas.removeLast();
  r.Totalizar();
  ASSERT_TRUE(ContabilizarRegularizacion89("2015", 20151231, "AU", serie, documento, r, error));
  EXPECT_EQ(documento, 8);
  EXPECT_EQ(Lineas("AU", 8).size(), 2);
  EXPECT_EQ(Almacenadas(), (QStringList{"2015 1 80000001 0 7000", "2015 2 13300001 7000 0"}));
  EXPECT_EQ(Filas(6, "COD", "COD").size(), 2);

  // Deleting it.
  ASSERT_TRUE(BorrarRegularizacion89("2015", serie, documento, error)) << error.toStdString();
  EXPECT_TRUE(Lineas("AU", 8).isEmpty());
  EXPECT_EQ(Filas(6, "COD", "COD").size(), 1);
  EXPECT_TRUE(Almacenadas().isEmpty());
  const QList<QVariantList> p2015 = bd->Conexion()
                                        ->Ejecutar(QStringLiteral("SELECT SER89, DOC89 FROM \"%1\" WHERE COD='2015'")
                                                       .arg(Tabla(20)))
                                        .Filas;
  ASSERT_EQ(p2015.size(), 1);
  EXPECT_EQ(p2015[0][0].toString(), " ");
  EXPECT_EQ(p2015[0][1].toInt(), 0);
  ASSERT_TRUE(LeerPeriodo("2015"));
  EXPECT_EQ(PeriodoActual().DocumentoCierre89, 0);
}

// A failure half-way through the posting leaves the posted entry, file 123
// and the period record as they were.
TEST_P(Regularizacion89, UnFalloAlContabilizarNoCambiaNada) {
  Movimientos();
  TRegularizacion89 r = CalcularRegularizacion89(20150101, 20151231, 8);
  QString serie;
  int documento = 0;
  QString error;
  ASSERT_TRUE(ContabilizarRegularizacion89("2015", 20151231, "AU", serie, documento, r, error));
  const QStringList todo = Todo();
  const QStringList almacenadas = Almacenadas();
  RechazarEscritura(123, "INSERT", QStringLiteral("NEW.LIN = 3"));
  EXPECT_FALSE(ContabilizarRegularizacion89("2015", 20151231, "AU", serie, documento, r, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Todo(), todo);
  EXPECT_EQ(Almacenadas(), almacenadas);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

struct CasoComprobacion {
  const char* nombre;
  const char* serie;
  bool sinLineas;
  bool sinSubcuenta;
  double descuadre;
  const char* mes;
  TComprobacion89 resultado;
  const char* texto;
};

class Comprobaciones89 : public Cierre89 {};

TEST_P(Comprobaciones89, EnOrden) {
  const CasoComprobacion casos[] = {
      {"correcto", "AU", false, false, 0, "", c89Correcto, "|"},
      {"sin serie", " ", false, false, 0, "", c89Rechazado,
       "No se ha definido la serie para contabilizar procesos automáticos|"},
      {"sin apuntes", "AU", true, false, 0, "", c89Rechazado,
       "El asiento de Regularización de los Grupos 8 y 9 no tiene apuntes|"},
      {"sin subcuenta", "AU", false, true, 0, "", c89Rechazado,
       "El asiento de Regularización de los Grupos 8 y 9 tiene apuntes sin subcuenta|"},
      {"descuadrado", "AU", false, false, 0.01, "", c89Descuadrado,
       "El asiento de Regularización de los Grupos 8 y 9 está descuadrado|¿Está seguro que desea grabarlo?"},
      {"mes bloqueado", "", true, false, 0, "           *", c89Rechazado,
       "La modificación de datos del mes de Diciembre está bloqueada|"},
  };
  for (const CasoComprobacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET MES=? WHERE COD='2015'").arg(Tabla(20)),
                             {QString::fromLatin1(c.mes)});
    TRegularizacion89 r;
    if (!c.sinLineas) {
      r.Lineas << TLineaRegularizacion89{1, "80000001", "", 0, 10} << TLineaRegularizacion89{
                      2, c.sinSubcuenta ? "" : "13300001", "", 10 + c.descuadre, 0};
      r.Totalizar();
    }
    QString m1, m2;
    EXPECT_EQ(ComprobarRegularizacion89("2015", 20151231, QString::fromUtf8(c.serie), r, m1, m2), c.resultado);
    EXPECT_EQ(m1 + "|" + m2, QString::fromUtf8(c.texto));
  }
  // A closed period is refused first.
  QString m1, m2;
  EXPECT_EQ(ComprobarRegularizacion89("2014", 20141231, "", TRegularizacion89(), m1, m2), c89Rechazado);
  EXPECT_EQ(m1 + "|" + m2, "El periodo contable está cerrado|No es posible realizar ninguna modificación");
}

TEST_P(Regularizacion89, ConfiguracionPorDefectoLecturaYGrabacion) {
  Subcuenta("94000001", "Ingresos de subvenciones");
  Subcuenta("13400000", "Coberturas de flujos");
  Subcuenta("13000000", "Subvenciones");
  const QList<TCuentaConfiguracion89> defecto = ConfiguracionPorDefecto89(8);
  QStringList t;
  for (const auto& f : defecto) t << f.Subcuenta + ">" + f.Contrapartida + ":" + f.NombreContrapartida;
  EXPECT_EQ(t, (QStringList{"80000001>13300000:", "80000002>13300000:", "81000001>13400000:Coberturas de flujos",
                            "90000001>:", "94000001>13000000:Subvenciones"}));

  // Rewritten whole, numbered in subaccount order, empty counterparts too.
  Configurar(1, "89999999", "13000001");
  QList<TCuentaConfiguracion89> cambiada = defecto;
  std::reverse(cambiada.begin(), cambiada.end());
  QString error;
  ASSERT_TRUE(GrabarConfiguracion89(cambiada, error)) << error.toStdString();
  QStringList filas;
  for (const QVariantList& f : Filas(9, "TIP,NUM,CTAS,CONTRA", "TIP,NUM"))
    filas << QStringLiteral("%1 %2 %3 %4").arg(f[0].toInt()).arg(f[1].toInt()).arg(f[2].toString().trimmed(),
                                                                                  f[3].toString().trimmed());
  EXPECT_EQ(filas, (QStringList{"99 1 80000001 13300000", "99 2 80000002 13300000", "99 3 81000001 13400000",
                                "99 4 90000001 ", "99 5 94000001 13000000"}));

  const QList<TCuentaConfiguracion89> leida = LeerConfiguracion89();
  ASSERT_EQ(leida.size(), 5);
  EXPECT_EQ(leida[2].Nombre, "Coberturas");
  EXPECT_EQ(leida[2].NombreContrapartida, "Coberturas de flujos");

  // A failure half-way keeps the stored configuration.
  RechazarEscritura(9, "INSERT", QStringLiteral("NEW.NUM = 2"));
  EXPECT_FALSE(GrabarConfiguracion89(defecto, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Filas(9, "NUM", "NUM").size(), 5);
}

// Two rows of the same subaccount: the later one wins.
TEST_P(Regularizacion89, LaUltimaFilaRepetidaGana) {
  Configurar(1, "80000001", "13300001");
  Configurar(2, "80000001", "13000001");
  const QList<TCuentaConfiguracion89> leida = LeerConfiguracion89();
  ASSERT_EQ(leida.size(), 1);
  EXPECT_EQ(leida[0].Contrapartida, "13000001");
}

const auto kNombre = [](const ::testing::TestParamInfo<TMotorBD>& i) {
  return std::string(i.param == mbLocal ? "Local" : "Firebird");
};
INSTANTIATE_TEST_SUITE_P(Motores, Regularizacion89, ::testing::Values(mbLocal, mbFirebird), kNombre);
INSTANTIATE_TEST_SUITE_P(Motores, Comprobaciones89, ::testing::Values(mbLocal), kNombre);

}  // namespace
