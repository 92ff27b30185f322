// Screen 4, the subaccounts of the 1990 chart, worked from the keyboard on
// every engine: the next free code of an account, the levels above the
// code named from their files or the official chart and created on save,
// a missing level refused, the follow-up question of each kind, the
// question before deleting a subaccount with lines of any year, the
// repeated tax id, the lines and month balances of the period shown worked
// out by hand, and the functions that copy the title, step through the
// subaccounts and change the period.

#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "controls/Entrada.h"
#include "ledger/chart/P04.h"
#include "recordbar/Barra.h"
#include "support/widgets/Teclado.h"

namespace {

// The company of EmpresaPlan with the 1990 chart's files, 8-digit
// subaccounts, no auxiliary accounts and the periods 2006 and 2007 (the
// default one).
class Pantalla04 {
 public:
  void Preparar(TMotorBD Motor) {
    plan = std::make_unique<EmpresaPlan>(Motor);
    plan->CrearPlan1990();
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().DigitosAuxiliar = 0;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2007");
    ParametrosActual().InicioDefecto = 20070101;
    TEmpresaPantalla& e = *plan->e;
    auto texto = [](const char* n, int t) { return Definicion(QLatin1String(n), ftString, t); };
    auto entero = [](const char* n) { return Definicion(QLatin1String(n), ftInteger); };
    e.CrearFichero(20, {texto("COD", 5), texto("NOM", 40), entero("INI"), entero("FIN")}, {"COD"});
    e.Insertar(20, {{"COD", "2006"}, {"NOM", "AÑO 2006"}, {"INI", 20060101}, {"FIN", 20061231}});
    e.Insertar(20, {{"COD", "2007"}, {"NOM", "AÑO 2007"}, {"INI", 20070101}, {"FIN", 20071231}});
  }
  void Cerrar() {
    p.reset();
    plan.reset();
    DatosPrincipal().Reiniciar();
  }
  void Abrir() {
    p = std::make_unique<TF04>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    Mensajes().Limpiar();
  }
  // Types the code and leaves the field, which reads it.
  void Leer(const QString& Codigo) {
    p->Codigo->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  void Teclear(TEntrada* Campo, const QString& Texto) {
    Campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // A stored subaccount with its levels.
  void Subcuenta(const QString& Codigo, const QString& Nombre, const QString& NIF = QString()) {
    plan->e->Insertar(5, {{"COD", Codigo},
                          {"NOM", Nombre},
                          {"NIF", NIF},
                          {"TIP", 0},
                          {"GRU", Codigo.left(1).toInt()},
                          {"SUB", Codigo.left(2).toInt()},
                          {"CTA", Codigo.left(3).toInt()}});
  }
  void Niveles430() {
    plan->e->Insertar(1, {{"COD", 4}, {"NOM", "Grupo cuatro"}});
    plan->e->Insertar(2, {{"COD", 43}, {"NOM", "Subgrupo clientes"}, {"GRU", 4}});
    plan->e->Insertar(3, {{"COD", 430}, {"NOM", "Cuenta clientes"}, {"GRU", 4}, {"SUB", 43}});
  }
  void Cabecera(const QString& Eje, int Cod, int Tipo, int Origen = 0) {
    plan->e->Insertar(6, {{"EJE", Eje}, {"SER", "A"}, {"COD", Cod}, {"ASITIP", Tipo}, {"TIPINT", Origen}});
  }
  void Apunte(const QString& Eje, int Cod, int Lin, int Fec, const QString& Cta, double Debe, double Haber) {
    plan->e->Insertar(7, {{"EJE", Eje}, {"SER", "A"}, {"COD", Cod}, {"LIN", Lin}, {"FEC", Fec},
                          {"CTA", Cta}, {"DEB", Debe}, {"HAB", Haber}, {"DES", "CONCEPTO"}});
  }
  QStringList Saldos() { return plan->SaldosTrabajo(); }
  QStringList Movimientos() { return plan->FilasTrabajo("SELECT CTA, LIN, FEC, COD, DEB, HAB, SAL FROM EMP1087 ORDER BY LIN"); }

  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TF04> p;
};

class P04Test : public ::testing::TestWithParam<TMotorBD>, protected Pantalla04 {
 protected:
  void SetUp() override { Preparar(GetParam()); }
  void TearDown() override { Cerrar(); }
};

TEST_P(P04Test, TresDigitosProponenLaSiguienteSubcuentaDeLaCuenta) {
  Niveles430();
  Subcuenta("43000003", "CLIENTE TRES");
  Subcuenta("43000012", "CLIENTE DOCE");
  Subcuenta("44000001", "OTRA CUENTA");
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Subcuentas"));
  Leer("430");
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43000013");
  EXPECT_TRUE(p->Barra1->Insertar);
  // An account without subaccounts starts at its first code.
  plan->e->Insertar(3, {{"COD", 431}, {"NOM", "Efectos"}, {"GRU", 4}, {"SUB", 43}});
  Leer("431");
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43100000");
  // Any other length is expanded.
  Leer("430.3");
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43000003");
  EXPECT_FALSE(p->Barra1->Insertar);
  EXPECT_EQ(p->Nombre->Text().trimmed(), "CLIENTE TRES");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P04Test, LosNivelesSeNombranYLosQueFaltanSeCreanAlGrabar) {
  ParametrosActual().DigitosAuxiliar = 4;
  // Group 4 stored with its own name; subgroup 43 and account 430 only in
  // the official chart.
  plan->e->Insertar(1, {{"COD", 4}, {"NOM", "Mi grupo"}});
  Abrir();
  Leer("43000001");
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->NombreGrupo->Text(), "Mi grupo");
  EXPECT_EQ(p->NombreSubgrupo->Text(), "CLIENTES");
  EXPECT_EQ(p->NombreCuenta->Text(), "CLIENTES");
  EXPECT_EQ(p->NombreCuentaAuxiliar->Text(), "");
  // Function 5 copies the account's title.
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(p->Nombre->Text(), "CLIENTES");
  Teclear(p->Nombre, QStringLiteral("CLIENTES NORTE"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(plan->Filas(5, {"GRU", "SUB", "CTA", "CTAAUX"}), QStringList{"43000001:CLIENTES NORTE:4,43,430,4300"});
  EXPECT_EQ(plan->Filas(1), QStringList{"4:Mi grupo"});
  EXPECT_EQ(plan->Filas(2, {"GRU"}), QStringList{"43:CLIENTES:4"});
  EXPECT_EQ(plan->Filas(3, {"GRU", "SUB"}), QStringList{"430:CLIENTES:4,43"});
  // The auxiliary account without a name.
  EXPECT_EQ(plan->Filas(39, {"GRU", "SUB", "CTA"}), QStringList{"4300::4,43,430"});
  // Read again, the auxiliary account's name comes from its file.
  plan->e->OtroPuesto(39, "UPDATE %1 SET NOM = ? WHERE COD = 4300", {QStringLiteral("AUXILIAR")});
  Leer("43000001");
  EXPECT_EQ(p->NombreCuentaAuxiliar->Text(), "AUXILIAR");
}

struct CasoNivel {
  const char* nombre;
  const char* codigo;
  const char* mensaje;
};
class P04NivelTest : public ::testing::TestWithParam<CasoNivel>, protected Pantalla04 {
 protected:
  void SetUp() override { Preparar(mbLocal); }
  void TearDown() override { Cerrar(); }
};

// Missing from its file and from the official chart: the level is named,
// the bar starts over and nothing is saved.
TEST_P(P04NivelTest, UnNivelQueNoExisteEnNingunSitioSeRechaza) {
  Abrir();
  Leer(QLatin1String(GetParam().codigo));
  EXPECT_EQ(Mensajes().Textos(), QStringList{QLatin1String(GetParam().mensaje) + QLatin1Char('|')});
  EXPECT_EQ(p->Codigo->Text().trimmed(), "");
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(plan->Filas(5).isEmpty());
  EXPECT_TRUE(plan->Filas(1).isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Casos, P04NivelTest,
                         ::testing::Values(CasoNivel{"Grupo", "60000001", "El Grupo contable no ha sido creado"},
                                           CasoNivel{"Subgrupo", "47000001",
                                                     "El Subgrupo contable no ha sido creado"},
                                           CasoNivel{"Cuenta", "57200001", "La Cuenta contable no ha sido creada"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoTipo {
  int tipo;
  const char* pregunta;
};
class P04TipoTest : public ::testing::TestWithParam<CasoTipo>, protected Pantalla04 {
 protected:
  void SetUp() override { Preparar(mbLocal); }
  void TearDown() override { Cerrar(); }
};

// A new subaccount of each kind asks, Yes preselected; the hand-over
// fields are empty afterwards. An existing one, or one without a kind,
// asks nothing.
TEST_P(P04TipoTest, UnaSubcuentaNuevaPreguntaPorElRestoDeSusDatos) {
  Niveles430();
  Abrir();
  Leer("43000001");
  Teclear(p->Nombre, QStringLiteral("NUEVA"));
  p->Tipo->setValor(GetParam().tipo);
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F1);
  const QList<TMensajeMostrado> q = Mensajes().Confirmaciones();
  ASSERT_EQ(q.size(), 1);
  EXPECT_EQ(q.first().linea1, QString::fromUtf8(GetParam().pregunta));
  EXPECT_TRUE(q.first().botonSi);
  EXPECT_EQ(DatosPrincipal().CuentaPaso, QString());
  EXPECT_EQ(DatosPrincipal().FichaPaso, 0);
  EXPECT_EQ(plan->Filas(5, {"TIP"}), QStringList{"43000001:NUEVA:" + QString::number(GetParam().tipo)});
  Mensajes().Limpiar();
  Leer("43000001");
  Teclear(p->Nombre, QStringLiteral(" BIS"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}
INSTANTIATE_TEST_SUITE_P(
    Casos, P04TipoTest,
    ::testing::Values(CasoTipo{1, "¿Desea introducir el resto de los datos del Cliente?"},
                      CasoTipo{2, "¿Desea introducir el resto de los datos del Proveedor?"},
                      CasoTipo{3, "¿Desea crear la Ficha de Inmovilizado?"},
                      CasoTipo{4, "¿Desea introducir el resto de los datos de la Cuenta Bancaria?"},
                      CasoTipo{5, "¿Desea introducir el resto de los datos de la Cuenta de Existencias?"}),
    [](const auto& i) { return "Tipo" + std::to_string(i.param.tipo); });

TEST_P(P04Test, BorrarUnaSubcuentaConApuntesDeCualquierAnoPregunta) {
  Niveles430();
  Subcuenta("43000001", "CON APUNTES");
  Subcuenta("43000002", "SIN APUNTES");
  // A line of a period after 2007 counts too.
  Cabecera("2010", 1, 0);
  Apunte("2010", 1, 1, 20100105, "43000001", 5, 0);
  Abrir();
  Leer("43000001");
  Mensajes().Responder(true);  // confirms the delete
  Mensajes().Responder(false); // keeps the subaccount
  Teclado::Pulsar(Qt::Key_F2);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 2);
  const TMensajeMostrado pregunta = Mensajes().Confirmaciones().at(1);
  EXPECT_EQ(pregunta.linea1, "La Subcuenta interviene en alguno de los asientos grabados");
  EXPECT_EQ(pregunta.linea2, "Confirme si desea eliminarla");
  EXPECT_FALSE(pregunta.botonSi);
  EXPECT_EQ(plan->Filas(5).size(), 2);

  // Without lines only the bar's own confirmation is asked.
  Mensajes().Limpiar();
  Leer("43000002");
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F2);
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(plan->Filas(5), QStringList{"43000001:CON APUNTES"});
}

TEST_P(P04Test, UnNIFRepetidoSePreguntaYElNoLoVacia) {
  Niveles430();
  Subcuenta("43000001", "PRIMERO", "B12345674");
  Abrir();
  Leer("43000002");
  Mensajes().Responder(false);
  Teclear(p->NIF, QStringLiteral("B12345674"));
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  const TMensajeMostrado q = Mensajes().Confirmaciones().first();
  EXPECT_EQ(q.linea1, "El N.I.F. ya está introducido en la subcuenta 43000001");
  EXPECT_EQ(q.linea2, "¿Desea confirmar la introducción?");
  EXPECT_TRUE(q.botonSi);
  EXPECT_EQ(p->NIF->Text().trimmed(), "");
  // Yes keeps it; another tax id asks nothing.
  Mensajes().Responder(true);
  Teclear(p->NIF, QStringLiteral("B12345674"));
  EXPECT_EQ(p->NIF->Text().trimmed(), "B12345674");
  p->NIF->setText(QString());
  Teclear(p->NIF, QStringLiteral("A11111119"));
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 2);
}

TEST_P(P04Test, LineasDeMarzoSumanEnMarzoYSuSaldoSeArrastra) {
  Niveles430();
  Subcuenta("43000001", "CLIENTE UNO");
  Cabecera("2007", 1, 0);
  Cabecera("2007", 2, 0, 1);
  Cabecera("2006", 1, 0);
  Apunte("2007", 1, 1, 20070305, "43000001", 100.10, 0);
  Apunte("2007", 2, 1, 20070320, "43000001", 0, 30.05);
  Apunte("2007", 2, 2, 20070321, "43000001", 20.20, 0);
  Apunte("2006", 1, 1, 20060101, "43000001", 7, 0);
  Abrir();
  EXPECT_EQ(p->EtiquetaSaldos->text(), "SALDOS EJERCICIO 2007 (AÑO 2007)");
  EXPECT_EQ(p->EtiquetaApuntes->text(), "MOVIMIENTOS EJERCICIO 2007 (AÑO 2007)");
  Leer("43000001");
  EXPECT_EQ(Movimientos(), (QStringList{"43000001 1 20070305 1 100.10 0.00 100.10",
                                        "43000001 2 20070320 2 0.00 30.05 70.05",
                                        "43000001 3 20070321 2 20.20 0.00 90.25"}));
  const QStringList s = Saldos();
  ASSERT_EQ(s.size(), 16);
  EXPECT_EQ(s.at(0), "43000001 0 Apertura 0.00 0.00 0.00 0.00 0.00");
  EXPECT_EQ(s.at(2), "43000001 2 Febrero 0.00 0.00 0.00 0.00 0.00");
  EXPECT_EQ(s.at(3), "43000001 3 Marzo 120.30 30.05 90.25 0.00 90.25");
  EXPECT_EQ(s.at(4), "43000001 4 Abril 0.00 0.00 0.00 0.00 90.25");
  EXPECT_EQ(s.at(12), "43000001 12 Diciembre 0.00 0.00 0.00 0.00 90.25");
  EXPECT_EQ(s.at(15), "43000001 15 Totales año 120.30 30.05 90.25 0.00 90.25");
  EXPECT_EQ(p->Barra1->FicheroDetalle(1)->RecordCount(), 16);
  EXPECT_EQ(p->Barra1->FicheroDetalle(2)->RecordCount(), 3);

  // Function 10 on the last period shows the first one, and back.
  Teclado::Pulsar(Qt::Key_F10);
  EXPECT_EQ(p->Ejercicio, "2006");
  EXPECT_EQ(p->EtiquetaSaldos->text(), "SALDOS EJERCICIO 2006 (AÑO 2006)");
  EXPECT_EQ(Movimientos(), QStringList{"43000001 1 20060101 1 7.00 0.00 7.00"});
  Teclado::Pulsar(Qt::Key_F10);
  EXPECT_EQ(p->Ejercicio, "2007");
  EXPECT_EQ(Movimientos().size(), 3);
  // A new code shows empty pages.
  Leer("43000005");
  EXPECT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(Movimientos(), QStringList());
  EXPECT_EQ(Saldos(), QStringList());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P04Test, SubcuentaAnteriorYSiguiente) {
  Niveles430();
  Subcuenta("43000001", "UNO");
  Subcuenta("43000004", "CUATRO");
  Subcuenta("43000009", "NUEVE");
  Abrir();
  Leer("43000004");
  Teclado::Pulsar(Qt::Key_F8);
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43000009");
  EXPECT_EQ(p->Nombre->Text().trimmed(), "NUEVE");
  // Past the last one nothing changes.
  Teclado::Pulsar(Qt::Key_F8);
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43000009");
  Teclado::Pulsar(Qt::Key_F7);
  Teclado::Pulsar(Qt::Key_F7);
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43000001");
  EXPECT_EQ(p->Nombre->Text().trimmed(), "UNO");
  Teclado::Pulsar(Qt::Key_F7);
  EXPECT_EQ(p->Codigo->Text().trimmed(), "43000001");
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P04Test, SinDigitosDelPlanLaPantallaSeCierra) {
  ParametrosActual().DigitosPlan = 0;
  auto f = std::make_unique<TF04>();
  QPointer<TF04> vivo(f.get());
  f->show();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha indicado el número de dígitos del plan de cuentas|"});
  EXPECT_FALSE(vivo && vivo->isVisible());
  if (!vivo) f.release();
}

// Closing the screen empties the hand-over fields it may have left set.
TEST_P(P04Test, AlDestruirseVaciaLosCamposDePaso) {
  Abrir();
  TDatosPrincipal& paso = DatosPrincipal();
  paso.CuentaPaso = QStringLiteral("43000001");
  paso.EjercicioPaso = QStringLiteral("2007");
  paso.SeriePaso = QStringLiteral("A");
  paso.NumeroPaso = 7;
  paso.FichaPaso = 4;
  p.reset();
  EXPECT_EQ(paso.CuentaPaso, QString());
  EXPECT_EQ(paso.EjercicioPaso, QString());
  EXPECT_EQ(paso.SeriePaso, QString());
  EXPECT_EQ(paso.NumeroPaso, 0);
  EXPECT_EQ(paso.FichaPaso, 0);
}

// The SQL Server statement of the delete check, the code bound.
TEST(F04Consulta, LineasDeLaSubcuentaEnSQLServer) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1007");
  q.Campos = QStringLiteral("CTA");
  q.Filtro = TF04::FiltroLineasSubcuenta(QStringLiteral("43000001' OR '1'='1"));
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_EQ(s.SQL, "SELECT CTA FROM EMP1007\nWHERE CTA=?");
  EXPECT_EQ(s.Valores, QVariantList{"43000001' OR '1'='1"});
}

INSTANTIATE_TEST_SUITE_P(Motores, P04Test, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

}  // namespace
