// The search of journal entry lines on every engine that runs here, over
// tables made from the shipped field catalogue: which lines each condition
// finds in a fixture of known entries (amounts to the cent, the text of the
// description folded, quotes and "%" taken literally, the second set of
// books only with access to it, another period never), the amount range
// proposed from the first amount, the listing's heading lines, the
// accessible-format table and the refusal without a period.

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "ledger/entries/P122.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "support/widgets/DialogoModal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

// Files 6 and 7 hold the entries and their lines, 20 the periods. Both 5 and 415 hold subaccounts;
// which of them the form uses depends on the period, so both are needed.
const QList<int> kFicheros = {5, 6, 7, 20, 415};

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// One line: entry, line, date, subaccount, counterpart, description,
// debit, credit, mark of the second set of books.
struct TLineaFija {
  const char* eje;
  const char* ser;
  int cod;
  int lin;
  int fec;
  const char* cta;
  const char* contra;
  const char* des;
  double deb;
  double hab;
  const char* dob;
};

// Entries of period 2024 (and one line of 2023 dated inside 2024's range).
const TLineaFija kLineas[] = {
    {"2024", "A", 1, 1, 20240510, "572000001", "700000001", "PAGO MUÑOZ", 1000.00, 0, ""},
    {"2024", "A", 1, 2, 20240510, "700000001", "572000001", "COBRO 50% 'X'", 0, 1000.00, ""},
    {"2024", "A", 2, 1, 20240510, "600000001", "572000001", "GASTO Munoz", 1500.50, 0, ""},
    {"2024", "A", 2, 2, 20240510, "572000001", "600000001", "GASTO", 0, 1500.50, ""},
    {"2024", "B", 1, 1, 20240509, "572000001", "700000001", "VARIOS", 2000.01, 0, ""},
    {"2024", "B", 1, 2, 20240509, "700000001", "572000001", "VARIOS", 0, 2000.01, ""},
    {"2024", "A", 3, 1, 20240620, "129000001", "600000001", "REGULARIZACION", 300.00, 0, ""},
    {"2024", "A", 3, 2, 20240620, "600000001", "129000001", "REGULARIZACION", 0, 300.00, ""},
    // A line with both amounts: found only without an amount condition.
    {"2024", "A", 4, 1, 20240701, "572000001", "700000001", "DOS LADOS", 10.00, 5.00, ""},
    {"2024", "A", 5, 1, 20240702, "572000001", "700000001", "SEGUNDO JUEGO", 1000.00, 0, "*"},
    {"2023", "A", 1, 1, 20240510, "572000001", "700000001", "OTRO PERIODO", 1000.00, 0, ""},
};

// Fixture with the form already open over the known lines. Tests set its fields, then either call
// Encontradas() for the bare search or run the listing and the accessible format, which go through
// the same form.
class Busqueda122 : public ::testing::TestWithParam<TMotorBD> {
 protected:
  // The form is created last, because on opening it takes the dates of the default period, 2024,
  // from rows that must already be stored.
  void SetUp() override {
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      // The table name becomes the %1 that OtroPuesto() expects. The quoted name is replaced
      // before the bare one so that no quotes are left around the mark.
      for (QString s : SentenciasCrearTablaFichero(GetParam(), TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2}});
    // This period is made to end on 31/12/2024 so that it overlaps the next one. Its line dated
    // 10/05/2024 passes the date condition of a 2024 search, and just the condition on the period
    // code can keep it out.
    e->Insertar(20, {{"COD", "2023"}, {"NOM", "Año 2023"}, {"INI", 20230101}, {"FIN", 20241231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2005"}, {"NOM", "Año 2005"}, {"INI", 20050101}, {"FIN", 20051231}, {"MON", 2}});
    for (const char* c : {"129000001", "572000001", "600000001", "700000001"})
      e->Insertar(415, {{"COD", c}, {"NOM", QStringLiteral("Subcuenta %1").arg(QLatin1String(c))}});
    // The same code as in file 415 under another name, in the file that period 2005 uses.
    e->Insertar(5, {{"COD", "572000001"}, {"NOM", QStringLiteral("Caja 1990")}});
    QSet<QString> cabeceras;
    for (const TLineaFija& l : kLineas) {
      const QString clave = QStringLiteral("%1.%2.%3").arg(QLatin1String(l.eje), QLatin1String(l.ser)).arg(l.cod);
      // The entry's header is inserted with the first of its lines, under a key such as
      // "2024.A.1", and skipped for the others, which would repeat it. Date and DOB are taken from
      // that first line, so the lines of one entry must agree on them.
      if (!cabeceras.contains(clave)) {
        cabeceras.insert(clave);
        // A/3 was posted by the closing of groups 8 and 9 (origin 12).
        const int origen = QLatin1String(l.ser) == QLatin1String("A") && l.cod == 3 ? 12 : 0;
        e->Insertar(6, {{"EJE", l.eje}, {"SER", l.ser}, {"COD", l.cod}, {"FEC", l.fec}, {"DES", "ASIENTO"},
                        {"TIPINT", origen}, {"ASITIP", 0}, {"DOB", l.dob}});
      }
      e->Insertar(7, {{"EJE", l.eje}, {"SER", l.ser}, {"COD", l.cod}, {"LIN", l.lin}, {"FEC", l.fec},
                      {"CTA", l.cta}, {"CONTRA", l.contra}, {"DES", QString::fromUtf8(l.des)}, {"DEB", l.deb},
                      {"HAB", l.hab}, {"DOB", l.dob}, {"LINPUN", 0}});
    }
    p = std::make_unique<TF122>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  // The lines found, as "series/document/line", in the listing table's order.
  QStringList Encontradas() {
    // The table is made by the form's own function, so the test fills the same structure as the
    // listing. BuscarApuntes() returns true when the user cancels, hence the EXPECT_FALSE.
    std::unique_ptr<TClientDataSet> t(TF122::CrearTablaBusqueda());
    t->CreateDataSet();
    EXPECT_FALSE(p->BuscarApuntes(t.get()));
    QStringList r;
    for (t->First(); !t->Eof(); t->Next()) {
      // CLA is the key joined by points, beginning with period, series and document: parts 1 and 2
      // of "2024.A.1" give "A/1". The line number comes from LIN. value() gives an empty text for
      // a missing part, where indexing would be out of range.
      const QStringList cla = t->FieldByName(QStringLiteral("CLA"))->AsString().split(QLatin1Char('.'));
      r << QStringLiteral("%1/%2/%3").arg(cla.value(1), cla.value(2)).arg(t->FieldByName(QStringLiteral("LIN"))->AsInteger());
    }
    return r;
  }
  // Leaving the field is what makes the form react, as when the first amount proposes the second.
  // Tests that want a plain value with no typing set the field directly.
  void Teclear(TControlDatos* Campo, const QString& Texto) {
    Campo->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF122> p;
};

std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// One set of conditions and the lines it must find. "criterio" is 1 for the debit side, 2 for the
// credit side, 3 for either and 0 for no choice of side.
struct CasoBusqueda {
  const char* nombre;
  double desde;
  double hasta;
  int criterio;
  const char* subcuenta;
  const char* contrapartida;
  const char* concepto;
  int fechaInicial;  // 0: the period's
  const char* esperadas;  // in the listing table's order (period, series, document, line)
};

// A range from 0 to 0 is still a condition when a side is chosen: criterion 1 then finds lines
// whose debit is zero, the credit lines. Criterion 3 accepts a zero on either side, which leaves
// out A/4/1 with its 10.00 and 5.00; criterion 0 applies no amount condition and lets it in.
// Results follow series before date, so B/1 of 9 May comes after A/3 of June.
const CasoBusqueda kCasos[] = {
    // The default search: every line with a zero on one side, of 2024 only,
    // the second set of books left out.
    {"SoloPeriodo", 0, 0, 3, "", "", "", 0, "A/1/1 A/1/2 A/2/1 A/2/2 A/3/1 A/3/2 B/1/1 B/1/2"},
    {"SinCriterioNiImportes", 0, 0, 0, "", "", "", 0, "A/1/1 A/1/2 A/2/1 A/2/2 A/3/1 A/3/2 A/4/1 B/1/1 B/1/2"},
    {"DebeCeroSoloLineasDelHaber", 0, 0, 1, "", "", "", 0, "A/1/2 A/2/2 A/3/2 B/1/2"},
    {"HaberCeroSoloLineasDelDebe", 0, 0, 2, "", "", "", 0, "A/1/1 A/2/1 A/3/1 B/1/1"},
    // 2000.01 is a cent above the range.
    {"EnCualquierLado", 1000, 2000, 3, "", "", "", 0, "A/1/1 A/1/2 A/2/1 A/2/2"},
    {"SoloDebe", 1000, 2000, 1, "", "", "", 0, "A/1/1 A/2/1"},
    {"SoloHaber", 1000, 2000, 2, "", "", "", 0, "A/1/2 A/2/2"},
    {"AlCentimo", 2000.01, 2000.01, 3, "", "", "", 0, "B/1/1 B/1/2"},
    {"UnCentimoMenos", 2000.00, 2000.00, 3, "", "", "", 0, ""},
    {"HastaMenorQueDesde", 2000, 1000, 3, "", "", "", 0, ""},
    {"Subcuenta", 0, 0, 0, "572000001", "", "", 0, "A/1/1 A/2/2 A/4/1 B/1/1"},
    {"Contrapartida", 0, 0, 0, "", "572000001", "", 0, "A/1/2 A/2/1 B/1/2"},
    {"SubcuentaYImporte", 1500.5, 1500.5, 2, "572000001", "", "", 0, "A/2/2"},
    {"ConceptoEnMinusculas", 0, 0, 3, "", "", "muñoz", 0, "A/1/1"},
    {"EnieNoEsEne", 0, 0, 3, "", "", "MUNOZ", 0, "A/2/1"},
    {"ComillasYPorcientoLiterales", 0, 0, 3, "", "", "50% 'x'", 0, "A/1/2"},
    {"PorcientoSolo", 0, 0, 3, "", "", "%", 0, "A/1/2"},
    {"ComillaSola", 0, 0, 0, "", "", "'", 0, "A/1/2"},
    {"Fechas", 0, 0, 3, "", "", "", 20240510, "A/1/1 A/1/2 A/2/1 A/2/2"},
};

TEST_P(Busqueda122, CadaCondicionEncuentraSusLineas) {
  for (const CasoBusqueda& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    // The form is shared by all the cases, so each round sets every condition again, empty ones
    // included; a value left from the case before would narrow the next result.
    p->ImporteDesde->setV(c.desde);
    p->ImporteHasta->setV(c.hasta);
    p->Criterio->setValor(c.criterio);
    p->Subcuenta->setText(QString::fromUtf8(c.subcuenta));
    p->Contrapartida->setText(QString::fromUtf8(c.contrapartida));
    p->Concepto->setText(QString::fromUtf8(c.concepto));
    // A date in the case is used for both ends, which searches that single day. Zero stands for
    // the whole of 2024.
    p->FechaInicial->setValor(c.fechaInicial ? c.fechaInicial : 20240101);
    p->FechaFinal->setValor(c.fechaInicial ? c.fechaInicial : 20241231);
    EXPECT_EQ(Encontradas().join(' ').toStdString(), c.esperadas);
  }
}

TEST_P(Busqueda122, ConAccesoAlSegundoJuegoSusLineasTambien) {
  // The flag is changed with the form open and must take effect at the next search, in both
  // directions. A/5/1 has the same debit of 1000.00 as A/1/1, so the mark in DOB is what separates
  // them.
  ParametrosActual().AccesoaB = true;
  p->ImporteDesde->setV(1000);
  p->ImporteHasta->setV(1000);
  p->Criterio->setValor(1);
  EXPECT_EQ(Encontradas().join(' ').toStdString(), "A/1/1 A/5/1");
  ParametrosActual().AccesoaB = false;
  EXPECT_EQ(Encontradas().join(' ').toStdString(), "A/1/1");
}

TEST_P(Busqueda122, ElPeriodoPoneSusFechasYSuFicheroDeSubcuentas) {
  EXPECT_EQ(p->Periodo->Valor().toString().toStdString(), "2024");
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20240101);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20241231);
  EXPECT_EQ(p->Criterio->Ve(), 3);
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  // The change of period brings its own dates and moves the subaccount look-up from file 415 to
  // file 5. If the file did not follow, codes would be looked up in the wrong chart.
  Teclear(p->Periodo, QStringLiteral("2005"));
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20050101);
  EXPECT_EQ(p->FicheroSubcuentas, 5);
  // A code that is not a period changes nothing.
  Teclear(p->Periodo, QStringLiteral("1999"));
  EXPECT_EQ(p->FechaInicial->Valor().toInt(), 20050101);
  EXPECT_EQ(p->FicheroSubcuentas, 5);
}

TEST_P(Busqueda122, ElPrimerImporteDaElRangoYElCriterio) {
  // Starts from no criterion, to show that typing the first amount chooses "either side" as well
  // as copying 100 to the second amount.
  p->Criterio->setValor(0);
  Teclear(p->ImporteDesde, QStringLiteral("100"));
  EXPECT_DOUBLE_EQ(p->ImporteHasta->V(), 100.0);
  EXPECT_EQ(p->Criterio->Ve(), 3);
  // A second amount already typed stays.
  Teclear(p->ImporteHasta, QStringLiteral("250,75"));
  // The second amount is copied just while it is empty: after 250.75 has been typed, a new first
  // amount of 200 leaves it alone.
  Teclear(p->ImporteDesde, QStringLiteral("200"));
  EXPECT_DOUBLE_EQ(p->ImporteHasta->V(), 250.75);
}

TEST_P(Busqueda122, LasLineasDeCabeceraDelListado) {
  // The point is filled with zeros up to the nine digits of the plan: 572, five zeros and 1.
  Teclear(p->Subcuenta, QStringLiteral("572.1"));
  EXPECT_EQ(p->Subcuenta->Text().toStdString(), "572000001");
  p->ImporteDesde->setV(1000);
  p->ImporteHasta->setV(2000);
  // Criteria 3 and 0 share a heading, although the search treats them differently when both
  // amounts are zero.
  const std::pair<int, const char*> criterios[] = {{1, "Importes en el debe"},
                                                   {2, "Importes en el haber"},
                                                   {3, "Importes en el debe o en el haber"},
                                                   {0, "Importes en el debe o en el haber"}};
  for (const auto& [criterio, texto] : criterios) {
    p->Criterio->setValor(criterio);
    p->PrepararInforme();
    EXPECT_EQ(p->Informe1->Linea1.toStdString(), "572000001. Subcuenta 572000001");
    EXPECT_EQ(p->Informe1->Linea2.toStdString(), "Importes : de 1.000,00 a 2.000,00");
    EXPECT_EQ(p->Informe1->Linea3.toStdString(), texto);
  }
  // With no subaccount and no amounts the first two headings must be emptied, not left with the
  // texts of the round before, since the report object is the same.
  p->Subcuenta->setText(QString());
  p->ImporteDesde->setV(0);
  p->ImporteHasta->setV(0);
  p->PrepararInforme();
  EXPECT_TRUE(p->Informe1->Linea1.isEmpty());
  EXPECT_TRUE(p->Informe1->Linea2.isEmpty());
}

TEST_P(Busqueda122, ElListadoSeConstruyeSobreLaTablaDeBusqueda) {
  p->Concepto->setText(QStringLiteral("gasto"));
  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath(QStringLiteral("busqueda.pdf"));
  p->Informe1->RutaPDF = pdf;
  int lineas = 0;
  // Called once for each line of the report, so it counts what was listed: the two lines of A/2,
  // "GASTO Munoz" and "GASTO".
  p->Informe1->OnChequeoLinea = [&lineas](bool&) { ++lineas; };
  // The PDF written to a path, shown nowhere.
  p->ListarBusqueda(26);
  EXPECT_EQ(lineas, 2);
  EXPECT_TRUE(QFile::exists(pdf));
  // The search table belongs to one run of the listing; the pointer has to be null again
  // afterwards.
  EXPECT_EQ(p->FicheroBusqueda, nullptr);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(Busqueda122, SinPeriodoSeAvisaYNadaMas) {
  // The form opens with 2024 in this field, so it is emptied first. Both functions must give the
  // same notice and leave no accessible table open.
  p->Periodo->setText(QString());
  for (int funcion : {1, 6}) {
    Mensajes().Limpiar();
    p->Barra1Funcion(funcion);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Debe indicar el periodo de búsqueda|")});
    EXPECT_FALSE(p->DataSetAbierto);
  }
}

TEST_P(Busqueda122, UnCancelarEnElProgresoNoListaNada) {
  // The cancel arrives at the second step of the progress, when one line has already been added.
  // The table keeps that line, so a caller has to go by the returned true and not by the table
  // being empty.
  Mensajes().PulsarCancelarEn(2);
  std::unique_ptr<TClientDataSet> t(TF122::CrearTablaBusqueda());
  t->CreateDataSet();
  EXPECT_TRUE(p->BuscarApuntes(t.get()));
  EXPECT_EQ(t->RecordCount(), 1);
}

TEST_P(Busqueda122, ElFormatoAccesibleQuedaRegistradoHastaElCierre) {
  p->Concepto->setText(QStringLiteral("regularizacion"));
  p->FormatoAccesible(false);
  ASSERT_TRUE(p->DataSetAbierto);
  TClientDataSet* t = p->FicheroAcceso;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->objectName().toStdString(), "Busqueda122");
  ASSERT_EQ(t->RecordCount(), 2);
  t->First();
  // Unlike CLA as used above, this key is followed through to the line number, so it identifies
  // one single line and can be picked in the look-up.
  EXPECT_EQ(t->FieldByName(QStringLiteral("COD"))->AsString().toStdString(), "2024.A.3.1");
  EXPECT_EQ(t->FieldByName(QStringLiteral("SER"))->AsString().toStdString(), "A");
  EXPECT_EQ(t->FieldByName(QStringLiteral("DOC"))->AsInteger(), 3);
  EXPECT_EQ(t->FieldByName(QStringLiteral("FEC"))->AsInteger(), 20240620);
  EXPECT_EQ(t->FieldByName(QStringLiteral("NOMCTA"))->AsString().toStdString(), "Subcuenta 129000001");
  EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("DEB"))->AsFloat(), 300.0);
  EXPECT_EQ(t->FieldByName(QStringLiteral("TIPINT"))->AsInteger(), 12);
  // The look-up field reads the registered table through its field objects.
  EXPECT_EQ(p->EntradaConsultaAcceso->FicheroDataSet, t);
  // The name of the field carries the table's number padded to three digits: table 7 would give
  // FCDS007COD. It is checked for null first because the next line reads through it.
  ASSERT_NE(p->EntradaConsultaAcceso->CampoEntradaPrimera, nullptr);
  EXPECT_EQ(p->EntradaConsultaAcceso->CampoEntradaPrimera->Name().toStdString(),
            QStringLiteral("FCDS%1COD").arg(p->NumFicheroAcceso, 3, 10, QLatin1Char('0')).toStdString());
  // A picked line of origin 12 opens nothing; the table stays for the next pick.
  p->EntradaConsultaAcceso->setValor(QStringLiteral("2024.A.3.1"));
  EXPECT_TRUE(p->EntradaConsultaAcceso->Text().isEmpty());
  EXPECT_EQ(p->FicheroAcceso, t);
  // A second run replaces it.
  p->Concepto->setText(QStringLiteral("varios"));
  p->FormatoAccesible(false);
  ASSERT_TRUE(p->DataSetAbierto);
  EXPECT_EQ(p->FicheroAcceso->RecordCount(), 2);
  // The count is taken while the table's fields are still registered and compared after the form
  // is gone. If closing left them behind, the application would keep field objects of a table that
  // no longer exists.
  const int campos = e->App().NumerodeCampos;
  p.reset();
  EXPECT_LT(e->App().NumerodeCampos, campos);
}

TEST_P(Busqueda122, CadaFormatoAccesibleAbreSuVentanaSobreSuTabla) {
  // All eight lines of the default search have an "o" in their description, so that text gives the
  // widest table; the last one needs the whole phrase and finds A/2/1 alone.
  const std::pair<const char*, int> busquedas[] = {{"regularizacion", 2}, {"o", 8}, {"gasto munoz", 1}};
  for (const auto& [texto, esperadas] : busquedas) {
    SCOPED_TRACE(texto);
    p->Concepto->setText(QString::fromUtf8(texto));
    // Starting at -1 tells a window that never appeared from one shown with an empty table.
    int filas = -1, tabla = -1;
    // Has to be prepared before F6 is pressed, because the modal window holds the test until it is
    // closed. The action reads both counts while the window is up and then presses Return to end
    // it.
    AlMostrarseModal([&](QWidget* w) {
      if (auto* v = qobject_cast<TVentanaConsulta*>(w); v && v->TablaDatos->DataSet())
        filas = v->TablaDatos->DataSet()->RecordCount();
      tabla = p->FicheroAcceso ? p->FicheroAcceso->RecordCount() : -1;
      // The first line picked opens nothing here (no menu).
      Teclado::Pulsar(Qt::Key_Return);
    });
    // The key goes to the field that has the focus, so the form's own field is focused first.
    p->Concepto->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    EXPECT_EQ(tabla, esperadas);
    EXPECT_EQ(filas, esperadas);
  }
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// The tests below use TEST and not TEST_P: they need neither form nor company and run once,
// outside the engines.
INSTANTIATE_TEST_SUITE_P(Motores, Busqueda122, ::testing::Values(mbLocal, mbFirebird), Motor);

// ---- The conditions as a query binds them ----

TEST(CondicionesBusqueda122, NingunValorTecleadoEntraEnElTexto) {
  // The texts hold quotes and a comment mark that would change the sentence if they were pasted
  // into it. They must turn up among the bound values, unchanged, and nowhere in the SQL.
  TF122::TDatosBusqueda d;
  d.Periodo = QStringLiteral("24' OR '1'='1");
  d.FechaInicial = 20240101;
  d.FechaFinal = 20241231;
  d.Subcuenta = QStringLiteral("5720'--");
  d.Contrapartida = QStringLiteral("7000");
  d.ImporteDesde = 1000.5;
  d.ImporteHasta = 2000;
  d.Criterio = 3;
  d.SinDoble = true;
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1007");
  q.Orden = QStringLiteral("EJE,FEC,SER,COD,LIN");
  q.Campos = QStringLiteral("EJE,SER,COD,LIN,FEC,CTA,DES,CONTRA,DEB,HAB");
  q.Opciones = 4;
  q.Filtro = TF122::CondicionesBusqueda(d);
  const TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("OR '1'"))) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("5720"))) << s.SQL.toStdString();
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("1000"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("DOB"))) << s.SQL.toStdString();
  // Period, two dates, subaccount, counterpart, two amounts on each side.
  ASSERT_EQ(s.Valores.size(), 9);
  EXPECT_EQ(s.Valores.at(0).toString(), d.Periodo);
  EXPECT_EQ(s.Valores.at(3).toString(), d.Subcuenta);
  // Half a cent either side, as typed numbers rather than texts.
  EXPECT_EQ(s.Valores.at(5).typeId(), QMetaType::Double);
  // 1000.50 becomes 1000.495 and 2000.00 becomes 2000.005. The margin absorbs the rounding of
  // stored doubles, yet 2000.01 still falls outside. The tolerance of the check is far below half
  // a cent, so a missing margin would be noticed.
  EXPECT_NEAR(s.Valores.at(5).toDouble(), 1000.495, 1e-9);
  EXPECT_NEAR(s.Valores.at(6).toDouble(), 2000.005, 1e-9);
}

TEST(CondicionesBusqueda122, ElConceptoPliegaMayusculasYAcentos) {
  struct {
    const char* texto;
    const char* buscado;
    bool incluido;
  } casos[] = {{"PAGO MUÑOZ", "muñoz", true}, {"PAGO MUÑOZ", "MUNOZ", false}, {"Cobro Camión", "CAMION", true},
               {"COBRO 50%", "50%", true},     {"COBRO 5", "%", false},         {"L'ALDEA", "l'a", true},
               {"CORTO", "CORTOS", false},     {"", "", true},                  {"ALGO", "", true}};
  // The function takes the searched text first and the description second, the reverse of the
  // order in the cases. Accented vowels match plain ones, Ñ does not match N, and an empty search
  // is found in any text, an empty one included.
  for (const auto& c : casos)
    EXPECT_EQ(TF122::ConceptoIncluido(QString::fromUtf8(c.buscado), QString::fromUtf8(c.texto)), c.incluido)
        << c.texto << " / " << c.buscado;
}

}  // namespace
