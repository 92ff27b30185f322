// Predefined entries without the screen: a template read with its concept
// and counterpart line, the counterpart amount, and the generation of the
// entry into files 6 and 7 on every engine, refused with nothing written.

#include <QDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "data/Tablas.h"
#include "accounting/AsientosPredefinidos.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"

#include <gtest/gtest.h>

namespace {

// Every file listed here is created empty for each test; one that a routine needs must be added
// here and have its columns in the catalogue.
const QList<int> kFicheros = {4, 6, 7, 19, 20, 25, 36, 37, 78, 80, 415};

// Parameters, periods already read, main data and messages outlive a test, so this runs before and
// after each one.
void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// Side 1 is debit and side 2 is credit. The default concept is plain filler for the tests that do
// not look at it.
TLineaPredefinida L(int Lin, const char* Cta, double Imp, int Lado, const char* Con = "GASTO") {
  TLineaPredefinida l;
  l.Linea = Lin;
  l.Cuenta = QString::fromLatin1(Cta);
  l.Importe = Imp;
  l.DebeHaber = Lado;
  l.Concepto = QString::fromLatin1(Con);
  return l;
}

class BasePredefinidos : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // Checked before anything is created: a fatal failure in SetUp makes gtest skip the test body,
    // and the number of the file without columns is printed.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // Taken by value because the text is changed on the spot; one file can need several
      // statements.
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    // MES has one character per month. Here March, the third, has P, which blocks invoices only,
    // and April, the fourth, has an asterisk, which blocks entries.
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2},
                     {"MES", "--P*--------"}});
    // The asterisk in CER closes the whole year 2023.
    e->Insertar(20, {{"COD", "2023"}, {"NOM", "Año 2023"}, {"INI", 20230101}, {"FIN", 20231231}, {"MON", 2},
                     {"CER", "*"}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    e->Insertar(19, {{"COD", "1"}, {"NOM", "Cobro factura nº *"}});
    for (const char* c : {"400000001", "472000001", "600000001", "629000001"})
      e->Insertar(415, {{"COD", c}, {"NOM", QStringLiteral("Subcuenta %1").arg(QLatin1String(c))}});
  }
  void TearDown() override {
    // The company is closed before the state it works with is reset.
    e.reset();
    ReiniciarEstado();
  }
  // The defaults make an entry that is accepted: an open period, a free month, a series on file
  // and a number. Each refusal test changes only what it needs.
  TAsientoGenerado Asiento(int Fecha = 20240510, const char* Periodo = "2024") {
    TAsientoGenerado a;
    a.Periodo = QString::fromLatin1(Periodo);
    a.Serie = QStringLiteral("A");
    a.Documento = 1;
    a.Fecha = Fecha;
    a.Concepto = QStringLiteral("COMPRA");
    return a;
  }
  QList<QVariantMap> De(int Fichero) { return e->Filas(Fichero, QStringLiteral("EJE,SER,COD")); }
  // Added to expectations so that a failure shows what the routine told the user.
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }
  // Text is trimmed because a column may come back filled with blanks on the right.
  static QString T(const QVariantMap& f, const char* c) { return f.value(QLatin1String(c)).toString().trimmed(); }
  static double R(const QVariantMap& f, const char* c) { return f.value(QLatin1String(c)).toDouble(); }
  std::unique_ptr<TEmpresaPantalla> e;
};

// ---- A template read and its counterpart ----

using Plantillas = BasePredefinidos;

TEST_P(Plantillas, ConceptoDeFichero19YLineaSinConceptoTomanElDelAsiento) {
  // The template has no concept text of its own, only code 1, which leads to the row of file 19.
  e->Insertar(36, {{"COD", "COB"}, {"NOM", "Cobro"}, {"SER", "A"}, {"CODCON", "1"}});
  // This line leaves CON out, so it has to inherit the concept of the entry.
  e->Insertar(37, {{"COD", "COB"}, {"LIN", 1}, {"DES", "Banco"}, {"CTA", "472000001"}, {"IMP", 10.0},
                   {"DEBHAB", 1}});
  // Here are the opposite cases: an own concept, no subaccount and the asterisk that makes the
  // line the counterpart.
  e->Insertar(37, {{"COD", "COB"}, {"LIN", 2}, {"DES", "Cliente"}, {"CTA", ""}, {"IMP", 0.0}, {"DEBHAB", 2},
                   {"CON", "PROPIO"}, {"CONTRA", "*"}});
  TPlantillaPredefinida p;
  ASSERT_TRUE(LeerPlantillaPredefinida(QStringLiteral("COB"), 415, p));
  EXPECT_EQ(p.Serie, QStringLiteral("A"));
  EXPECT_EQ(p.Concepto, QStringLiteral("Cobro factura nº *"));
  // The position counts from zero: seventeen characters stand before the asterisk in "Cobro
  // factura nº *".
  EXPECT_EQ(p.PosicionConcepto, 17);
  ASSERT_EQ(p.Lineas.size(), 2);
  EXPECT_EQ(p.Lineas[0].Concepto, QStringLiteral("Cobro factura nº *"));
  EXPECT_EQ(p.Lineas[0].NombreCuenta, QStringLiteral("Subcuenta 472000001"));
  EXPECT_EQ(p.Lineas[1].Concepto, QStringLiteral("PROPIO"));
  // Without a subaccount the name is a single blank, not an empty text.
  EXPECT_EQ(p.Lineas[1].NombreCuenta, QStringLiteral(" "));
  EXPECT_EQ(p.LineaContrapartida, 2);
  // The side comes from the marked line itself, whose DEBHAB is 2.
  EXPECT_EQ(p.TipoContrapartida, 2);
  EXPECT_FALSE(LeerPlantillaPredefinida(QStringLiteral("NOHAY"), 415, p));
}

TEST(ImporteContrapartida, SoloLasLineasAnterioresElMismoLadoRestaYElOtroSuma) {
  // 600 D 100, 472 D 21, 400 H counterpart, 629 D 5: line 4 takes no part.
  const QList<TLineaPredefinida> l = {L(1, "600000001", 100.0, 1), L(2, "472000001", 21.0, 1),
                                      L(3, "400000001", 0.0, 2), L(4, "629000001", 5.0, 1)};
  EXPECT_DOUBLE_EQ(ImporteContrapartida(l, 3, 2), 121.0);
  // A debit counterpart after a credit of 50 and a debit of 20: 50 - 20.
  EXPECT_DOUBLE_EQ(ImporteContrapartida({L(1, "1", 50.0, 2), L(2, "2", 20.0, 1), L(3, "3", 0.0, 1)}, 3, 1), 30.0);
}

struct CasoContra {
  const char* nombre;
  QList<TLineaPredefinida> lineas;
  const char* cuentaDebe;
  const char* cuentaHaber;
};

class Contrapartidas : public ::testing::TestWithParam<CasoContra> {};

// Each side has three possible results: empty with no subaccount, the code when there is one, and
// a single blank when there are several. The blank keeps "several" apart from "none".
TEST_P(Contrapartidas, PrimeraSubcuentaDeCadaLadoOUnBlancoSiHayVarias) {
  const TTotalesPredefinido t = TotalesPredefinido(GetParam().lineas);
  EXPECT_EQ(t.CuentaDebe, QString::fromLatin1(GetParam().cuentaDebe));
  EXPECT_EQ(t.CuentaHaber, QString::fromLatin1(GetParam().cuentaHaber));
}

// A line counts by its subaccount and not by its amount: in UnDebe the 410 with zero is a second
// credit and turns that side into a blank. In the last case the debit without a subaccount is
// passed over, so 600 remains the only one.
INSTANTIATE_TEST_SUITE_P(
    Casos, Contrapartidas,
    ::testing::Values(
        CasoContra{"DosDebes", {L(1, "600", 1, 1), L(2, "472", 1, 1), L(3, "400", 2, 2)}, " ", "400"},
        CasoContra{"UnDebe", {L(1, "600", 1, 1), L(2, "400", 1, 2), L(3, "410", 0, 2)}, "600", " "},
        CasoContra{"SinDebe", {L(1, "400", 1, 2)}, "", "400"},
        CasoContra{"DebeSinSubcuentaNoCuenta", {L(1, "", 1, 1), L(2, "600", 1, 1), L(3, "400", 2, 2)}, "600", "400"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- Generation ----

using Generacion = BasePredefinidos;

TEST_P(Generacion, TresLineasConContrapartidaGeneranUnAsientoCuadradoAlCentimo) {
  QList<TLineaPredefinida> l = {L(1, "600000001", 100.10, 1), L(2, "472000001", 21.02, 1),
                                L(3, "400000001", 0.0, 2, "PROVEEDOR")};
  l[2].Importe = ImporteContrapartida(l, 3, 2);
  ASSERT_DOUBLE_EQ(l[2].Importe, 121.12);
  TAsientoGenerado a = Asiento();
  ASSERT_EQ(GenerarAsientoPredefinido(a, l), rgGenerado) << Vistos();
  // Debit and credit agree to the cent, so the question about an unbalanced entry must not appear.
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty()) << Vistos();
  EXPECT_EQ(a.Documento, 1);
  const QList<QVariantMap> cab = De(6);
  ASSERT_EQ(cab.size(), 1);
  EXPECT_EQ(T(cab[0], "DES"), QStringLiteral("COMPRA"));
  // The header stores the totals of its lines, 121.12 on each side.
  EXPECT_DOUBLE_EQ(R(cab[0], "DEB"), 121.12);
  EXPECT_DOUBLE_EQ(R(cab[0], "HAB"), 121.12);
  EXPECT_EQ(cab[0].value("FEC").toInt(), 20240510);
  const QList<QVariantMap> lin = e->Filas(7, QStringLiteral("EJE,SER,COD,LIN"));
  ASSERT_EQ(lin.size(), 3);
  EXPECT_DOUBLE_EQ(R(lin[0], "DEB"), 100.10);
  EXPECT_DOUBLE_EQ(R(lin[1], "DEB"), 21.02);
  EXPECT_DOUBLE_EQ(R(lin[2], "HAB"), 121.12);
  // There is a single credit line, so the debit line can name its subaccount as counterpart.
  EXPECT_EQ(T(lin[0], "CONTRA"), QStringLiteral("400000001"));
  // Two debit lines: the credit line's counterpart is one blank.
  EXPECT_EQ(lin[2].value("CONTRA").toString(), QStringLiteral(" ").repeated(lin[2].value("CONTRA").toString().size()));
  EXPECT_EQ(T(lin[2], "DES"), QStringLiteral("PROVEEDOR"));
  EXPECT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.value(0).texto, QStringLiteral("Generando Asiento Contable"));
  // The progress window was shown once and has to be closed again by the end.
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(Generacion, DescuadradoPreguntaYSoloGrabaSiSeConfirma) {
  QList<TLineaPredefinida> l = {L(1, "600000001", 100.0, 1), L(2, "472000001", 21.0, 1),
                                L(3, "400000001", 121.0, 2), L(4, "629000001", 5.0, 1)};
  TAsientoGenerado a = Asiento();
  // The answer is prepared before the call, as the question is asked inside it.
  Mensajes().Responder(false);
  EXPECT_EQ(GenerarAsientoPredefinido(a, l), rgNoConfirmado);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El asiento está descuadrado. ¿Desea continuar con la grabación?|")});
  EXPECT_TRUE(De(6).isEmpty());
  EXPECT_TRUE(De(7).isEmpty());
  // Without this the text of the first question would still be there in the second half.
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  EXPECT_EQ(GenerarAsientoPredefinido(a, l), rgGenerado) << Vistos();
  ASSERT_EQ(De(6).size(), 1);
  // Once confirmed, the header keeps the real debit total; nothing is adjusted to make the entry
  // balance.
  EXPECT_DOUBLE_EQ(R(De(6)[0], "DEB"), 126.0);
  EXPECT_EQ(De(7).size(), 4);
}

struct CasoRechazo {
  const char* nombre;
  int fecha;
  const char* periodo;
  int documento;
  const char* mensaje;
};

// A bar separates the message from its second part, which is empty in all but the closed period.
// The blocked month is April of the open year, and the closed period has a date inside 2023, so
// each row meets the obstacle it is named after.
const CasoRechazo kRechazos[] = {
    {"SinDocumento", 20240510, "2024", 0, "Faltan datos para generar asiento|"},
    {"SinFecha", 0, "2024", 1, "Faltan datos para generar asiento|"},
    {"PeriodoCerrado", 20230510, "2023", 1, "El periodo contable está cerrado|No es posible realizar ninguna modificación"},
    {"MesBloqueado", 20240415, "2024", 1, "La modificación de datos del mes de Abril está bloqueada|"},
    {"PeriodoInexistente", 20240510, "2099", 1, "Periodo contable inexistente|"},
};

class RechazosGeneracion : public BasePredefinidos {};

TEST_P(RechazosGeneracion, CadaRechazoAvisaYNoEscribeNada) {
  // All the cases share one company. That works because each must leave files 6 and 7 empty for
  // the next.
  for (const CasoRechazo& c : kRechazos) {
    SCOPED_TRACE(c.nombre);
    Mensajes().Limpiar();
    TAsientoGenerado a = Asiento(c.fecha, c.periodo);
    a.Documento = c.documento;
    // The two lines balance, so the one message allowed below can only be the refusal.
    EXPECT_NE(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}), rgGenerado);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(c.mensaje)});
    EXPECT_TRUE(De(6).isEmpty());
    EXPECT_TRUE(De(7).isEmpty());
  }
}

TEST_P(RechazosGeneracion, UnMesBloqueadoSoloParaFacturasNoSeCompruebaAqui) {
  // March is the month marked with P, and an entry is not an invoice.
  TAsientoGenerado a = Asiento(20240310);
  EXPECT_EQ(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}), rgGenerado)
      << Vistos();
  EXPECT_EQ(De(6).size(), 1);
}

TEST_P(RechazosGeneracion, UnMesCerradoPorOtroPuestoTrasLeerElPeriodoSeRechaza) {
  // Reading the period first gives the program a copy in which May is still free.
  ASSERT_TRUE(LeerPeriodo(QStringLiteral("2024")));
  // The fifth character blocks May behind the program's back.
  e->OtroPuesto(20, QStringLiteral("UPDATE %1 SET MES = '----*-------' WHERE COD = '2024'"));
  TAsientoGenerado a = Asiento(20240520);
  // The refusal is possible only if the stored period is consulted again when the entry is
  // generated, instead of relying on what was read earlier.
  EXPECT_EQ(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}), rgMesBloqueado);
  EXPECT_TRUE(De(6).isEmpty());
}

TEST_P(RechazosGeneracion, CabeceraRechazadaPorLaRutinaDeAsientosDeshaceSusLineas) {
  // The real routines are copied and only the header's is replaced, so the lines are still written
  // by the real one and there is something to undo.
  TRutinasPosteo r = RutinasPosteoAsiento();
  // This refusal comes as a return value with its text in the record, not as an exception; the
  // generation has to handle both ways.
  r.GrabarAsiento = [](bool, RegistroMaestro& m) {
    m.TextoIncidencias = QStringLiteral("Serie inexistente");
    return 4;
  };
  TAsientoGenerado a = Asiento();
  EXPECT_EQ(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}, r), rgRechazado);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Serie inexistente|")});
  EXPECT_TRUE(De(6).isEmpty());
  EXPECT_TRUE(De(7).isEmpty());
}

TEST_P(RechazosGeneracion, UnErrorAlGrabarUnaLineaNoDejaNadaEscrito) {
  TRutinasPosteo r = RutinasPosteoAsiento();
  // Kept before the replacement, as the new function must call the real one and not itself.
  const auto real = r.GrabarApunte;
  r.GrabarApunte = [real](bool Actual, RegistroMaestro& m, const RegistroDetalle& d) {
    if (d.Linea == 2) throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero 7"));
    real(Actual, m, d);
  };
  TAsientoGenerado a = Asiento();
  EXPECT_EQ(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}, r), rgRechazado);
  // A refused entry says first what became of it, the line's reason
  // beneath.
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("El asiento no se ha grabado: se ha deshecho toda la grabación\n"
                                       "No se ha podido grabar el registro del fichero 7|")});
  EXPECT_TRUE(De(6).isEmpty());
  EXPECT_TRUE(De(7).isEmpty());
  // The progress window must be closed on the way out of an error as well.
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(Generacion, UnNumeroTomadoPorOtroPuestoNoSeBorraNiSeEscribeEncima) {
  // The screen proposed 1; another workstation saved A/1 meanwhile.
  e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 1}, {"FEC", 20240501}, {"DES", "DEL OTRO"},
                  {"DEB", 7.0}, {"HAB", 7.0}});
  e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", 1}, {"LIN", 1}, {"FEC", 20240501}, {"CTA", "600000001"},
                  {"DEB", 7.0}, {"HAB", 0.0}});
  TAsientoGenerado a = Asiento();
  ASSERT_EQ(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}), rgGenerado);
  // The number finally used is returned in the entry, so the caller can see that 1 became 2.
  EXPECT_EQ(a.Documento, 2);
  // The user had 1 on the screen, hence the notice; an entry that keeps its number gives no
  // message.
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("El asiento se ha generado con el número 2|")});
  const QList<QVariantMap> cab = De(6);
  ASSERT_EQ(cab.size(), 2);
  EXPECT_EQ(T(cab[0], "DES"), QStringLiteral("DEL OTRO"));
  EXPECT_DOUBLE_EQ(R(cab[0], "DEB"), 7.0);
  EXPECT_EQ(T(cab[1], "DES"), QStringLiteral("COMPRA"));
  const QList<QVariantMap> lin = e->Filas(7, QStringLiteral("EJE,SER,COD,LIN"));
  // One line of the other entry and two of the new one. A deletion or an overwrite under number 1
  // would leave fewer.
  ASSERT_EQ(lin.size(), 3);
  EXPECT_EQ(lin[0].value("COD").toInt(), 1);
  EXPECT_DOUBLE_EQ(R(lin[0], "DEB"), 7.0);
  EXPECT_EQ(lin[1].value("COD").toInt(), 2);
}

// On a server, a clash with another workstation's update part of the way
// through (the engine's refusal of a line) rolls the entry back and posts
// it again whole: one entry with its lines, no message.
using ConflictoGeneracion = BasePredefinidos;

TEST_P(ConflictoGeneracion, UnConflictoConOtroPuestoSeReintentaEntero) {
  TRutinasPosteo r = RutinasPosteoAsiento();
  const auto real = r.GrabarApunte;
  int conflictos = 0;
  r.GrabarApunte = [&](bool Actual, RegistroMaestro& m, const RegistroDetalle& d) {
    if (d.Linea == 2 && conflictos++ == 0)
      throw ErrorBaseDatos(QStringLiteral("deadlock\nupdate conflicts with concurrent update"));
    real(Actual, m, d);
  };
  TAsientoGenerado a = Asiento();
  ASSERT_EQ(GenerarAsientoPredefinido(a, {L(1, "600000001", 10.0, 1), L(2, "400000001", 10.0, 2)}, r), rgGenerado)
      << Vistos();
  EXPECT_EQ(conflictos, 2);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Vistos();
  ASSERT_EQ(De(6).size(), 1);
  // The attempt that was rolled back used up no number.
  EXPECT_EQ(De(6)[0].value("COD").toInt(), 1);
  EXPECT_EQ(De(7).size(), 2);
}

std::string NombreMotor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

INSTANTIATE_TEST_SUITE_P(Motores, Plantillas, ::testing::Values(mbLocal, mbFirebird), NombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, Generacion, ::testing::Values(mbLocal, mbFirebird), NombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, RechazosGeneracion, ::testing::Values(mbLocal, mbFirebird), NombreMotor);
// Only the server engine takes part, since the clash imitated here is between transactions of a
// server.
INSTANTIATE_TEST_SUITE_P(Motores, ConflictoGeneracion, ::testing::Values(mbFirebird), NombreMotor);

}  // namespace
