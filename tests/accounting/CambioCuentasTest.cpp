// Change of one subaccount for another over a period's ledger data, on the
// local engine and Firebird.

#include "Regularizacion89Prueba.h"
#include "accounting/CambioCuentas.h"
#include "data/Condiciones.h"

using namespace regularizacion_prueba;

namespace {

const QString kViejo = QStringLiteral("430000001");
const QString kNuevo = QStringLiteral("430000002");

// Which amount files move, by the range's ends.
struct CasoImportes {
  const char* nombre;
  int desde;
  int hasta;
  bool apertura;  // file 21
  bool cierre;    // files 22, 23 and 24
};

class CambioCuentas : public Cierre89 {
 protected:
  void SetUp() override {
    Cierre89::SetUp();
    if (HasFatalFailure()) return;
    tablas_catalogo::CrearTablas(*bd, QStringLiteral("EMP1"), {21, 22, 23, 24});
    Insertar(415, {"COD", "NOM", "NIF"}, {kViejo, "Cliente Viejo", "11111111H"});
    Insertar(415, {"COD", "NOM", "NIF"}, {kNuevo, "Cliente Nuevo SL", "B12345678"});
  }
  // An entry of period eje on date fec: a line on the old subaccount with
  // the new... counterpart, a line on another subaccount whose counterpart
  // is the old one, its header naming the old one in every account column,
  // an analytic line and an invoice expense line on it.
  void Entrada(const QString& eje, const QString& ser, int cod, int fec) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "CLIPRO", "NOMCLI", "CIFCLI", "CTARET", "CTAVEN"},
             {eje, ser, cod, fec, kViejo, "Cliente Viejo", "11111111H", kViejo, kViejo});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "CONTRA", "DEB", "HAB"},
             {eje, ser, cod, 1, fec, kViejo, "700000000", 121.0, 0.0});
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "CONTRA", "DEB", "HAB"},
             {eje, ser, cod, 2, fec, "700000000", kViejo, 0.0, 121.0});
    Insertar(25, {"EJE", "SER", "COD", "LIN", "FEC", "CTA"}, {eje, ser, cod, 1, fec, kViejo});
    Insertar(59, {"EJE", "SER", "DOC", "LIN", "FEC", "CTA"}, {eje, ser, cod, 1, fec, kViejo});
  }
  // "column=value" of the subaccount columns of entry 2015/ser/cod, in
  // every file.
  QStringList Cuentas(const QString& ser, int cod) {
    QStringList r;
    auto tomar = [&](int f, const QString& cols, const QString& orden) {
      for (const QVariantList& fila :
           Filas(f, "EJE,SER," + (f == 59 ? QStringLiteral("DOC") : QStringLiteral("COD")) + "," + cols, orden)) {
        if (fila[0].toString().trimmed() != "2015" || fila[1].toString().trimmed() != ser || fila[2].toInt() != cod)
          continue;
        const QStringList c = cols.split(',');
        for (int i = 0; i < c.size(); ++i)
          r << QString::number(f) + "." + c[i] + "=" + fila[i + 3].toString().trimmed();
      }
    };
    tomar(6, "CLIPRO,NOMCLI,CIFCLI,CTARET,CTAVEN", "EJE,SER,COD");
    tomar(7, "CTA,CONTRA", "EJE,SER,COD,LIN");
    tomar(25, "CTA", "EJE,SER,COD,LIN");
    tomar(59, "CTA", "EJE,SER,DOC,LIN");
    return r;
  }
  // "TIP/PER/CTA debit credit" in cents of an amount file (21 to 23), or
  // "EJE/CTA ini fin" of file 24.
  QStringList Importes(int f) {
    QStringList r;
    const bool existencias = f == 24;
    for (const QVariantList& fila : Filas(f, existencias ? "EJE,CTA,SALINI,SALFIN" : "TIP,PER,CTA,SALDEU,SALACR",
                                          existencias ? "EJE,CTA" : "TIP,PER,CTA")) {
      QStringList k;
      const int n = existencias ? 2 : 3;
      for (int i = 0; i < n; ++i) k << fila[i].toString().trimmed();
      r << k.join('/') + QStringLiteral(" %1 %2").arg(Centimos(fila[n])).arg(Centimos(fila[n + 1]));
    }
    return r;
  }
  void Saldos() {
    for (int f : {21, 22, 23}) {
      Insertar(f, {"TIP", "PER", "CTA", "SALDEU", "SALACR"}, {"N", "2015", kViejo, 100.10 * f, 0.0});
      Insertar(f, {"TIP", "PER", "CTA", "SALDEU", "SALACR"}, {"D", "2015", kViejo, 0.0, 5.05});
      Insertar(f, {"TIP", "PER", "CTA", "SALDEU", "SALACR"}, {"N", "2014", kViejo, 9.0, 0.0});
    }
    Insertar(24, {"EJE", "CTA", "SALINI", "SALFIN"}, {"2015", kViejo, 300.0, 350.25});
  }
  TResultadoCambioCuentas Cambiar(int desde = 20150101, int hasta = 20151231, int fichero = 415) {
    return CambiarCuenta(TPeticionCambioCuentas{QStringLiteral("2015"), desde, hasta, kViejo, kNuevo}, fichero, error);
  }
  void Comprobar(const CasoImportes& c) {
    Saldos();
    ASSERT_EQ(Cambiar(c.desde, c.hasta), rcTerminado) << error.toStdString();
    for (int f : {21, 22, 23}) {
      const bool mueve = f == 21 ? c.apertura : c.cierre;
      const QString cta = mueve ? kNuevo : kViejo;
      // The other period's record stays on the old subaccount.
      const QStringList esperado = {QStringLiteral("D/2015/%1 0 505").arg(cta), "N/2014/430000001 900 0",
                                    QStringLiteral("N/2015/%1 %2 0").arg(cta).arg(10010 * f)};
      EXPECT_EQ(Importes(f), esperado) << f;
    }
    EXPECT_EQ(Importes(24), QStringList{QStringLiteral("2015/%1 30000 35025").arg(c.cierre ? kNuevo : kViejo)});
  }
  QString error;
};

TEST_P(CambioCuentas, LaListaDeCondicionesEsTipadaYNoLlevaElCodigoComoTexto) {
  const TCadenaFiltro f = FiltroCambioCuenta(
      TPeticionCambioCuentas{QStringLiteral("2015"), 20150101, 20151231, QStringLiteral("430000001'--"), kNuevo},
      QStringLiteral("CTA"));
  const QList<TCondicion>& c = f.Condiciones();
  ASSERT_EQ(c.size(), 4);
  const QList<std::tuple<QString, TOperador, QVariant>> esperado = {{"EJE", opIgual, QString("2015")},
                                                                    {"FEC", opMayorIgual, 20150101},
                                                                    {"FEC", opMenorIgual, 20151231},
                                                                    {"CTA", opIgual, QString("430000001'--")}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c[i].Clase(), TCondicion::ccComparacion);
    EXPECT_EQ(c[i].Columna(), std::get<0>(esperado[i]));
    EXPECT_EQ(c[i].Operador(), std::get<1>(esperado[i]));
    EXPECT_EQ(c[i].Valor(), std::get<2>(esperado[i]));
  }
  QVariantList valores;
  const QString sql = f.Sql(EscritorLiteral(), valores);
  EXPECT_FALSE(sql.contains("430000001"));
  EXPECT_EQ(valores.size(), 4);
}

TEST_P(CambioCuentas, CambiaDentroDelRangoYDejaLaEntradaDelDiaSiguiente) {
  Entrada("2015", "A", 1, 20150101);
  Entrada("2015", "A", 2, 20150630);
  Entrada("2015", "A", 3, 20150701);  // one day after the last date
  Entrada("2016", "A", 1, 20150301);  // another period
  ASSERT_EQ(Cambiar(20150101, 20150630), rcTerminado) << error.toStdString();

  const QStringList cambiada = {"6.CLIPRO=430000002", "6.NOMCLI=Cliente Nuevo SL", "6.CIFCLI=B12345678",
                                "6.CTARET=430000002", "6.CTAVEN=430000002",        "7.CTA=430000002",
                                "7.CONTRA=700000000", "7.CTA=700000000",           "7.CONTRA=430000002",
                                "25.CTA=430000002",   "59.CTA=430000002"};
  const QStringList intacta = {"6.CLIPRO=430000001", "6.NOMCLI=Cliente Viejo", "6.CIFCLI=11111111H",
                               "6.CTARET=430000001", "6.CTAVEN=430000001",     "7.CTA=430000001",
                               "7.CONTRA=700000000", "7.CTA=700000000",        "7.CONTRA=430000001",
                               "25.CTA=430000001",   "59.CTA=430000001"};
  EXPECT_EQ(Cuentas("A", 1).join(' ').toStdString(), cambiada.join(' ').toStdString());
  EXPECT_EQ(Cuentas("A", 2).join(' ').toStdString(), cambiada.join(' ').toStdString());
  EXPECT_EQ(Cuentas("A", 3).join(' ').toStdString(), intacta.join(' ').toStdString());
  // Entry A/1 of 2016 is read apart by its period.
  int de2016 = 0;
  for (const QVariantList& l : Filas(7, "EJE,CTA", "EJE"))
    if (l[0].toString().trimmed() == "2016" && l[1].toString().trimmed() == kViejo) ++de2016;
  EXPECT_EQ(de2016, 1);
  // The subaccounts themselves are neither created nor removed.
  EXPECT_EQ(Cuenta(415), 2);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, "Realizando cambio de Subcuenta");
  EXPECT_FALSE(Mensajes().procesos[0].botonCancelar);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(CambioCuentas, ImportesPorLosExtremosDelRango) {
  const CasoImportes casos[] = {{"todo el ejercicio", 20150101, 20151231, true, true},
                                {"empieza despues del primer dia", 20150102, 20151231, false, true},
                                {"acaba antes del ultimo dia", 20150101, 20151230, true, false},
                                {"dentro del ejercicio", 20150201, 20151130, false, false}};
  for (const CasoImportes& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int f : {21, 22, 23, 24}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
    Comprobar(c);
  }
}

TEST_P(CambioCuentas, ImportesQueYaTieneLaNuevaSeSuman) {
  Saldos();
  Insertar(22, {"TIP", "PER", "CTA", "SALDEU", "SALACR"}, {"N", "2015", kNuevo, 0.01, 40.0});
  Insertar(24, {"EJE", "CTA", "SALINI", "SALFIN"}, {"2015", kNuevo, 0.5, 0.25});
  ASSERT_EQ(Cambiar(), rcTerminado) << error.toStdString();
  EXPECT_EQ(Importes(22),
            (QStringList{"D/2015/430000002 0 505", "N/2014/430000001 900 0", "N/2015/430000002 220221 4000"}));
  EXPECT_EQ(Importes(24), QStringList{"2015/430000002 30050 35050"});
}

TEST_P(CambioCuentas, PeriodoDe2007LeeLaSubcuentaEnElFicheroCinco) {
  Insertar(5, {"COD", "NOM", "NIF"}, {kNuevo, "Nuevo en cinco", "X0000000T"});
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE COD=?").arg(Tabla(415)), {kNuevo});
  Entrada("2015", "A", 1, 20150301);
  ASSERT_EQ(Cambiar(20150101, 20151231, 5), rcTerminado) << error.toStdString();
  EXPECT_EQ(Cuentas("A", 1).mid(0, 3),
            (QStringList{"6.CLIPRO=430000002", "6.NOMCLI=Nuevo en cinco", "6.CIFCLI=X0000000T"}));
}

TEST_P(CambioCuentas, NuevaBorradaEntretantoNoEscribeNada) {
  Entrada("2015", "A", 1, 20150301);
  Saldos();
  bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\" WHERE COD=?").arg(Tabla(415)), {kNuevo});
  const QStringList antes = Todo() + Importes(21) + Importes(22) + Importes(23) + Importes(24);
  EXPECT_EQ(Cambiar(), rcNoCodificada);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Subcuenta no codificada|"});
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Todo() + Importes(21) + Importes(22) + Importes(23) + Importes(24), antes);
}

TEST_P(CambioCuentas, FaltanDatos) {
  Entrada("2015", "A", 1, 20150301);
  const QStringList antes = Todo();
  const TPeticionCambioCuentas completa{QStringLiteral("2015"), 20150101, 20151231, kViejo, kNuevo};
  for (int i = 0; i < 5; ++i) {
    TPeticionCambioCuentas p = completa;
    if (i == 0) p.Periodo.clear();
    if (i == 1) p.FechaInicial = 0;
    if (i == 2) p.FechaFinal = 0;
    if (i == 3) p.Actual.clear();
    if (i == 4) p.Nueva.clear();
    Mensajes().Limpiar();
    EXPECT_EQ(CambiarCuenta(p, 415, error), rcFaltanDatos) << i;
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para comenzar proceso|"}) << i;
  }
  EXPECT_EQ(Todo(), antes);
}

TEST_P(CambioCuentas, UnaEscrituraRechazadaAMitadDejaTodoComoEstaba) {
  Entrada("2015", "A", 1, 20150301);
  Entrada("2015", "A", 2, 20150401);
  Saldos();
  // The analytic lines come last: lines, headers and amounts were written.
  RechazarEscritura(25, "UPDATE", "NEW.CTA='430000002'");
  const QStringList antes = Todo() + Importes(21) + Importes(22) + Importes(23) + Importes(24);
  EXPECT_EQ(Cambiar(), rcFallido);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().procesos.value(0).cerrado);
  EXPECT_EQ(Todo() + Importes(21) + Importes(22) + Importes(23) + Importes(24), antes);
  EXPECT_FALSE(HayTransaccionAsiento(true));
}

TEST_P(CambioCuentas, LasSentenciasNoCrecenConLasLineas) {
  Saldos();
  auto sentencias = [this](int entradas, int primera) {
    for (int i = 0; i < entradas; ++i) Entrada("2015", "S", primera + i, 20150301 + i % 20);
    const int antes = bd->Conexion()->SentenciasEjecutadas;
    EXPECT_EQ(Cambiar(), rcTerminado) << error.toStdString();
    // Back to the old subaccount for the next run.
    for (int f : {6, 7, 25, 59})
      for (const char* c : {"CTA", "CONTRA", "CLIPRO", "CTARET", "CTAVEN"}) {
        const bool hay = (f == 7 && (QString(c) == "CTA" || QString(c) == "CONTRA")) ||
                         (f == 6 && QString(c) != "CTA" && QString(c) != "CONTRA") ||
                         ((f == 25 || f == 59) && QString(c) == "CTA");
        if (hay)
          bd->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET %2=? WHERE %2=?").arg(Tabla(f), c),
                                   {kViejo, kNuevo});
      }
    return bd->Conexion()->SentenciasEjecutadas - antes;
  };
  // A first run opens the files; the count is read from the second.
  sentencias(1, 1);
  for (int f : {21, 22, 23, 24}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
  Saldos();
  const int pocas = sentencias(2, 10);
  for (int f : {21, 22, 23, 24}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
  Saldos();
  const int muchas = sentencias(GetParam() == mbLocal ? 60 : 20, 100);
  EXPECT_EQ(muchas, pocas);
}

INSTANTIATE_TEST_SUITE_P(Motores, CambioCuentas, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
