// Error location over the saved entries, on the local engine and Firebird:
// one fault of each kind is reported with its own text and nothing else;
// the generated entries stay out of the balance search; a line without its
// header is still searched; a cancel stops the later searches.

#include "ContabilizacionPrueba.h"
#include "accounting/LocalizacionErrores.h"
#include "support/MensajesGuionados.h"

using namespace contabilizacion_prueba;

namespace {

// What each case writes on top of a clean entry A/1, and the faults
// expected ("DOC|FEC|ERR", in the order of the searches).
struct TCasoErrores {
  // Shown by SCOPED_TRACE when the case fails, as the cases share one test.
  const char* nombre;
  // Writing "class" here declares the fixture before its definition below. A reference to the
  // incomplete type is enough for the signature.
  std::function<void(class LocalizacionErrores&)> datos;
  QStringList faltas;
};

// The writing helpers are public because the lambdas of the case table call them from outside the
// class.
class LocalizacionErrores : public Contabilizacion {
 public:
  // The year stays 2015 unless given, whatever the date, so a header dated 20160105 is enough to
  // produce the fault of the date outside its year.
  void Cabecera(const QString& ser, int cod, int fec, QVariant asitip = 0, const QString& clipro = QString(),
                double totfac = 0, const QString& eje = QStringLiteral("2015")) {
    Insertar(6, {"EJE", "SER", "COD", "FEC", "ASITIP", "CLIPRO", "TOTFAC", "DOB"},
             {eje, ser, cod, fec, asitip, clipro, totfac, ""});
  }
  // Writes the line without looking for its header, which allows entries made of lines alone. The
  // line has its own date, which may differ from the header's.
  void Linea(const QString& ser, int cod, int lin, int fec, const QString& cta, double deb, double hab,
             const QString& eje = QStringLiteral("2015")) {
    Insertar(7, {"EJE", "SER", "COD", "LIN", "FEC", "CTA", "DEB", "HAB", "PUN", "DOB"},
             {eje, ser, cod, lin, fec, cta, deb, hab, "", ""});
  }
  // The amount goes to the debit column, so an income is assigned with a negative amount: -50
  // covers a credit of 50.
  void Analitica(const QString& ser, int cod, int lin, const QString& cta, double imp) {
    Insertar(25, {"EJE", "SER", "COD", "LIN", "CTA", "IMPDEB", "IMPHAB", "FEC"},
             {"2015", ser, cod, lin, cta, imp, 0.0, 20150301});
  }
  void Subcuenta(int f, const QString& cod) { Insertar(f, {"COD", "NOM"}, {cod, "Subcuenta " + cod}); }
  // An entry of one date with its header and two lines: a debit on the
  // first subaccount and a credit on the second.
  void Asiento(const QString& ser, int cod, int fec, const QString& ctaDebe, double deb, const QString& ctaHaber,
               double hab, QVariant asitip = 0, const QString& clipro = QString(), double totfac = 0) {
    Cabecera(ser, cod, fec, asitip, clipro, totfac);
    Linea(ser, cod, 1, fec, ctaDebe, deb, 0);
    Linea(ser, cod, 2, fec, ctaHaber, 0, hab);
  }
  // The clean entry A/1 every case starts from.
  void AsientoLimpio() { Asiento("A", 1, 20150201, "57200001", 100, "43000001", 100); }

 protected:
  // The messages are cleared here and in TearDown because the recorded processes and the scripted
  // cancel are shared between tests. File 415 gets the four accounts used by the cases, but file 5
  // gets 57200001 alone; 43000099 is in neither, so it serves as the missing account.
  void SetUp() override {
    Contabilizacion::SetUp();
    if (HasFatalFailure()) return;
    Mensajes().Limpiar();
    for (const char* c : {"57200001", "43000001", "60000001", "70000001"}) Subcuenta(415, c);
    Subcuenta(5, "57200001");
    AsientoLimpio();
  }
  void TearDown() override {
    Mensajes().Limpiar();
    Contabilizacion::TearDown();
  }
  // The list is declared before the search that writes to it, so it is destroyed after it. The
  // error counter must agree with the rows written.
  QStringList Buscar(TPeticionErrores p) {
    std::unique_ptr<TClientDataSet> lista(CrearListaErrores());
    TLocalizacionErrores l(p, lista.get());
    l.Ejecutar();
    QStringList r;
    for (lista->First(); !lista->Eof(); lista->Next())
      r << QStringLiteral("%1|%2|%3")
               .arg(lista->FieldByName("DOC")->AsString(), lista->FieldByName("FEC")->AsString(),
                    lista->FieldByName("ERR")->AsString());
    EXPECT_EQ(l.Errores, r.size());
    return r;
  }
  // Asks for the whole of 2015 against file 415. The two searches of the analytic assignment are
  // turned on here; the other boxes keep the values the type gives them.
  static TPeticionErrores Peticion() {
    TPeticionErrores p;
    p.Periodo = QStringLiteral("2015");
    p.FechaInicial = 20150101;
    p.FechaFinal = 20151231;
    p.FicheroSubcuentas = 415;
    p.GastosExplotacion = p.IngresosExplotacion = true;
    return p;
  }
};

using L = LocalizacionErrores;

const TCasoErrores kCasos[] = {
    {"NadaQueReportar", [](L&) {}, {}},
    {"Descuadrado",
     [](L& t) {
       // The two lines have different dates, yet 100 against 90 gives one fault for the whole
       // entry, with the date of the header and first line.
       t.Cabecera("A", 5, 20150310);
       t.Linea("A", 5, 1, 20150310, "57200001", 100, 0);
       t.Linea("A", 5, 2, 20150311, "43000001", 0, 90);
     },
     {"A.5|20150310|El documento contable está descuadrado"}},
    {"SubcuentaInexistente", [](L& t) { t.Asiento("A", 6, 20150401, "57200001", 50, "43000099", 50); },
     {"A.6|20150401|Subcuenta 43000099 inexistente"}},
    {"ApunteSinSubcuenta", [](L& t) { t.Asiento("A", 7, 20150402, "57200001", 50, "", 50); },
     {"A.7|20150402|Apunte sin subcuenta"}},
    {"FacturaSinTercero",
     [](L& t) {
       // The header names 43000001, but the lines use 57200001 and 70000001. The assignment of -50
       // covers the income, so that the income search adds no second fault.
       t.Asiento("A", 8, 20150403, "57200001", 50, "70000001", 50, 1, "43000001", 0);
       t.Analitica("A", 8, 1, "70000001", -50);
     },
     {"A.8|20150403|El Cliente/Proveedor del registro de I.V.A. no coincide con el del asiento"}},
    {"TotalFacturaDistinto",
     [](L& t) { t.Asiento("A", 9, 20150404, "43000001", 121, "57200001", 121, 1, "43000001", 120); },
     {"A.9|20150404|No coincide el total factura de asiento con el del registro de I.V.A."}},
    {"TotalFacturaIgual",
     [](L& t) { t.Asiento("A", 9, 20150404, "57200001", 121, "43000001", 121, 2, "43000001", 121); }, {}},
    {"MasDeDosDecimalesEnTodoTipo", [](L& t) { t.Asiento("G", 1, 20150405, "57200001", 10.005, "43000001", 10.1, 8); },
     {"G.1|20150405|Apunte con más de dos decimales"}},
    {"GastoRepartidoEntero",
     [](L& t) {
       // The expense is split in two, 60 + 40 = 100, so the assignments of an account are added up
       // before they are compared with the entry.
       t.Asiento("A", 10, 20150301, "60000001", 100, "57200001", 100);
       t.Analitica("A", 10, 1, "60000001", 60);
       t.Analitica("A", 10, 2, "60000001", 40);
     },
     {}},
    {"GastoRepartidoEnParte",
     [](L& t) {
       // With 60 assigned out of 100 the same expense is reported, once and under its account.
       t.Asiento("A", 10, 20150301, "60000001", 100, "57200001", 100);
       t.Analitica("A", 10, 1, "60000001", 60);
     },
     {"A.10|20150301|No se ha asignado todo el importe del gasto a explotación a la cuenta 60000001"}},
    {"IngresoSinRepartir", [](L& t) { t.Asiento("A", 11, 20150302, "57200001", 30, "70000001", 30); },
     {"A.11|20150302|No se ha asignado todo el importe del ingreso a explotación a la cuenta 70000001"}},
    {"FechaFueraDelEjercicio", [](L& t) { t.Asiento("A", 12, 20160105, "57200001", 5, "43000001", 5); },
     {"A.12|20160105|La fecha del asiento no coincide con el ejercicio"}},
    {"GeneradoDescuadradoNoSeReporta",
     [](L& t) {
       // Type 8 is out of balance and uses a missing account, and the type 7 header is dated
       // outside 2015; none of the three is reported.
       t.Asiento("C", 1, 20151231, "57200001", 100, "43000099", 90, 8);
       t.Cabecera("C", 2, 20160101, 7);
     },
     {}},
    {"ApunteSinCabeceraSeBusca",
     [](L& t) {
       // The debit of 100 against 80 and the missing account are separate faults of one entry,
       // listed in the order of their searches.
       t.Linea("H", 1, 1, 20150601, "57200001", 100, 0);
       t.Linea("H", 1, 2, 20150601, "43000099", 0, 80);
     },
     {"H.1|20150601|El documento contable está descuadrado", "H.1|20150601|Subcuenta 43000099 inexistente"}},
};

class CasosLocalizacion : public LocalizacionErrores {};

TEST_P(CasosLocalizacion, CadaFaltaConSuTexto) {
  for (const TCasoErrores& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    // A fresh company for each case: drop what the previous case wrote.
    for (int f : {6, 7, 25}) bd->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"%1\"").arg(Tabla(f)));
    // The deletion also removes the A/1 written by SetUp, so it is written again for each case,
    // the first included. The accounts are not deleted and serve all the cases.
    AsientoLimpio();
    caso.datos(*this);
    EXPECT_EQ(Buscar(Peticion()), caso.faltas);
  }
}

TEST_P(CasosLocalizacion, LasSeisBusquedasYLaInternaConSuPrimeraLinea) {
  Buscar(Peticion());
  QStringList textos;
  for (const TProcesoMostrado& p : Mensajes().procesos) {
    textos << p.texto;
    EXPECT_TRUE(p.botonCancelar);
    EXPECT_TRUE(p.cerrado);
  }
  EXPECT_EQ(textos, (QStringList{"Buscando Asientos descuadrados", "Buscando subcuentas borradas",
                                 "Buscando descuadres del registro de I.V.A.",
                                 "Buscando apuntes con más de dos decimales",
                                 "Buscando gastos no asignados a explotación",
                                 "Buscando ingresos no asignados a explotación", "Buscando errores internos"}));
  // A/1 has two lines but gives a single progress update, so the progress goes by entry and not by
  // line.
  EXPECT_EQ(Mensajes().procesos.first().actualizaciones, QStringList{"Fecha: 01/02/2015 Documento: A.1"});
}

TEST_P(CasosLocalizacion, SinAnaliticaYSinCasillasSoloLaInterna) {
  // A header without lines is enough for the internal search, which runs even with all the boxes
  // off and is the one process shown.
  Cabecera("A", 12, 20160105);
  TPeticionErrores p = Peticion();
  p.Descuadres = p.Borradas = p.LibroIVA = p.Decimales = false;
  p.GastosExplotacion = p.IngresosExplotacion = false;
  EXPECT_EQ(Buscar(p), QStringList{"A.12|20160105|La fecha del asiento no coincide con el ejercicio"});
  ASSERT_EQ(Mensajes().procesos.size(), 1);
}

TEST_P(CasosLocalizacion, CancelarDetieneLasBusquedasSiguientes) {
  // A/5 is out of balance and has a missing account, so any search that reached it would leave a
  // row.
  Asiento("A", 5, 20150310, "57200001", 100, "43000099", 90);
  // Cancel at the second entry of the first search: A/1 is checked, A/5 not.
  Mensajes().PulsarCancelarEn(2);
  std::unique_ptr<TClientDataSet> lista(CrearListaErrores());
  TLocalizacionErrores l(Peticion(), lista.get());
  l.Ejecutar();
  // The flag is set by the cancel although the list is empty, so an empty list alone does not mean
  // that the search was completed. The single process shows that the later searches did not start.
  EXPECT_TRUE(l.HayError);
  EXPECT_EQ(lista->RecordCount(), 0);
  EXPECT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_P(CasosLocalizacion, UnaSerieRestringeTodasLasBusquedas) {
  // Header and line have different dates to show which one each search reports: the balance fault
  // gives the line's, 20150310, and the internal one the header's, 20160105. A/12 has the same
  // date fault but belongs to another series, so it must not appear.
  Cabecera("B", 1, 20160105);
  Linea("B", 1, 1, 20150310, "57200001", 100, 0);
  Cabecera("A", 12, 20160105);
  TPeticionErrores p = Peticion();
  p.Serie = QStringLiteral("B");
  EXPECT_EQ(Buscar(p), (QStringList{"B.1|20150310|El documento contable está descuadrado",
                                    "B.1|20160105|La fecha del asiento no coincide con el ejercicio"}));
}

TEST_P(CasosLocalizacion, ElPlanDe1990SeComprueba) {
  TPeticionErrores p = Peticion();
  // File 5 lacks 43000001, so the entry that is clean against file 415 now has one fault.
  p.FicheroSubcuentas = 5;
  EXPECT_EQ(Buscar(p), QStringList{"A.1|20150201|Subcuenta 43000001 inexistente"});
}

INSTANTIATE_TEST_SUITE_P(Motores, CasosLocalizacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) {
                           // The label becomes part of the test name, so it must be different for
                           // each engine in the list.
                           return std::string(i.param == mbLocal ? "Local" : "Firebird");
                         });

}  // namespace
