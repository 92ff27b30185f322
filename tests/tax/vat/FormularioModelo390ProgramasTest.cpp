// Screen 140 under the taxes (VZKIMP) and estimation (VZKEST) program
// codes, on the local engine with those programs' own files: the mode
// table's rows (files, company look-up as third key, latest filing year,
// the company field disabled by EmpresaEST), the return of a company
// calculated from the periodic returns or from the estimation books, the
// exemption rules, the page-1 lines, the identification from the
// company's representative, a return saved and read back by company, the
// pages 5 and 6 shown, the parameters screen those programs name, and the
// outputs of a company's return (the file named after the company with its
// declarant, the stamp on that company's header, the folder question, the
// draft of the company's stored cells).

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/PanelBarra.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/RegistrosPrueba.h"
#include "support/TablasPrograma.h"
#include "tax/vat/CalculosProgramas390.h"
#include "tax/vat/FormularioModelo390.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// These singletons outlive a test, so Preparar clears them before building the fixture and
// TearDown clears them again after it. A flag one test leaves set, such as EsSociedad, would
// otherwise decide what the next one sees.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

// First half of the opening message. The tests append "|¿Desea realizar el cálculo?" to it,
// because the scripted messages record both parts as one string joined by a bar.
const QString kExenta = QStringLiteral("La empresa, por la actividad que desarrolla, está exenta de presentar el modelo 390");

// Shared ground for the two programs. A derived SetUp calls Preparar with the program code and its
// file numbers; the test then calls Abrir and, to change company, Leer. Caja, Texto and Rotulo
// read the screen, Celdas reads the stored table.
class FormularioModelo390Programas : public ::testing::Test {
 protected:
  // Builds the engine, catalogue and empty tables for one program. It stays void, like Abrir,
  // because gtest's ASSERT macros need a function that returns nothing.
  void Preparar(const QString& Programa, const QList<int>& Ficheros) {
    Reiniciar();
    // Fixing the clock on 10 February 2016 gives the 20160210 that the tests expect as issue date
    // and as output stamp.
    FijarReloj(QDateTime(QDate(2016, 2, 10), QTime(10, 0)));
    QMap<int, QList<TColumnaCatalogo>> columnas;
    for (int f : Ficheros) {
      // An empty column list stops the preparation here, with the file number in the failure,
      // rather than later on a table that cannot be created.
      columnas[f] = tablas_programa::ColumnasPrograma(Programa, f);
      ASSERT_FALSE(columnas[f].isEmpty()) << f;
    }
    raiz.CopiarInstalacion();
    // The engine comes before anything that calls e->App(), and the root is copied before
    // SituarEnRaiz points the application at it.
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    // The program code must be in place before Abrir builds the screen, whose Modo row is the one
    // for this code.
    e->App().Aplicacion = Programa;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    trabajo = std::make_unique<registros_prueba::TTemporalesPrueba>(e->App());
    for (int f : Ficheros) {
      // The copy c describes the physical table and columnas[f] the catalogue rows. They differ
      // for file 6 alone.
      QList<TColumnaCatalogo> c = columnas[f];
      // The working catalogue already holds order 1 of file 6.
      int orden = f == 6 ? 1 : 0;
      // EJE goes into the table but not into the catalogue loop below, which starts at order 2 for
      // file 6. Adding it to both would register order 1 twice; leaving it out here would make the
      // inserts that name EJE fail.
      if (f == 6) c.prepend(TColumnaCatalogo{QStringLiteral("EJE"), 2, 0, false});
      for (const TColumnaCatalogo& x : columnas[f])
        trabajo->Catalogo(f, ++orden, x.Campo, x.Tipo, x.Longitud, x.Clave ? QStringLiteral("*") : QString());
      // Creating a table can take more than one statement, so each is executed in turn.
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f), c, false))
        e->Conexion()->Ejecutar(s);
    }
    // Both ceilings admit the year 2015 that Abrir hands over. A test that needs a refusal lowers
    // the one its program uses.
    DatosPrincipal().AnoVersion0 = 2015;
    DatosPrincipal().AnoVersion1 = 2015;
    DatosEmpresaActual().NIF = QStringLiteral("12345678Z");
    DatosEmpresaActual().Nombre = QStringLiteral("GARCIA LOPEZ JUAN");
    // The postal code is a number and so has lost its leading zero: 8001 has to show as "08001".
    DatosEmpresaActual().CodigoPostal = 8001;
  }
  // The screen goes first because it works on the application and tables held by e; trabajo was
  // built from e->App(), so it also goes before e. The singletons are cleared once no screen is
  // left to read them.
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    Reiniciar();
  }
  // The screen opened on a company chosen in the program (0: none).
  void Abrir(int Empresa, bool Calcular = false) {
    // The company, the year and the answer are all set before the screen exists, because opening
    // it with a company already reads the return and asks whether to calculate. With company 0 no
    // question appears.
    ParametrosActual().EmpresaActual = Empresa;
    DatosPrincipal().Modelo390Paso = 2015;
    Mensajes().Responder(Calcular);
    f = std::make_unique<TFModelo390>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Moves an open screen to another return. All three keys are filled first, since leaving the
  // third one triggers the read; Barra1->Insertar then tells a new return (true) from a stored one
  // (false).
  void Leer(int Empresa, int Tipo = 1) {
    f->Ejercicio->setValor(2015);
    f->TipoDeclaracion->setValor(Tipo);
    f->EmpresaConsulta->setValor(Empresa);
    f->Barra1->SalidaCampoClave(3, f.get());
  }
  // Finds the box by its object name, so Caja(5) reads "Importe5". The result of Campo is used
  // without a null check, so n must be a box the screen has.
  double Caja(int n) { return f->Campo(QStringLiteral("Importe%1").arg(n))->Valor().toDouble(); }
  QString Texto(int n) { return f->Campo(QStringLiteral("Texto%1").arg(n))->Valor().toString(); }
  // A missing label gives a text no test expects, so the comparison fails readably instead of
  // through a null pointer.
  QString Rotulo(const char* Nombre) {
    QLabel* l = f->findChild<QLabel*>(QLatin1String(Nombre));
    return l ? l->text() : QStringLiteral("sin rótulo");
  }
  // Writes each stored cell as year/declaration type/company/TIP/number=amount. Importe1 holding
  // 100 for company 7 becomes "2015/1/7/2/1=100.00", where TIP 2 is the one amounts are stored
  // under.
  QStringList Celdas() {
    QStringList r;
    for (const QVariantMap& c : e->Filas(82, QStringLiteral("ANO,TIPDEC,EMP,TIP,NUM")))
      r << QStringLiteral("%1/%2/%3/%4/%5=%6")
               .arg(c.value("ANO").toInt())
               .arg(c.value("TIPDEC").toInt())
               .arg(c.value("EMP").toInt())
               .arg(c.value("TIP").toInt())
               .arg(c.value("NUM").toInt())
               .arg(c.value("IMP").toDouble(), 0, 'f', 2);
    return r;
  }
  // Declared first, so it is destroyed last, after the engine and the screen that use files under
  // it.
  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TFModelo390> f;
};

// The key and header fields of the other programs' layout: none overlaps
// another, and all fit in the screen's width.
void SinSolapes(TFModelo390& f) {
  // The five widgets give ten pairs. The inner loop starts at i + 1, so no widget is compared with
  // itself and no pair is checked twice.
  const QList<QWidget*> w{f.Ejercicio, f.TipoDeclaracion, f.EmpresaConsulta, f.Emision, f.Anterior};
  for (int i = 0; i < w.size(); ++i) {
    EXPECT_LE(w[i]->geometry().right(), f.width()) << w[i]->objectName().toStdString();
    for (int j = i + 1; j < w.size(); ++j)
      EXPECT_FALSE(w[i]->geometry().intersects(w[j]->geometry()))
          << w[i]->objectName().toStdString() << " / " << w[j]->objectName().toStdString();
  }
}

// The taxes program: companies in file 1, headers in 80, cells in 82 and periodic returns in 412.
class FormularioModelo390Impuestos : public FormularioModelo390Programas {
 protected:
  void SetUp() override {
    Preparar(QStringLiteral("VZKIMP"), {1, 80, 82, 412});
    // Company 7 is the one under test. Company 8 is there to show up if a query forgets to filter
    // by company.
    e->Insertar(1, {{"COD", 7}, {"COMPLE", "GARCIA LOPEZ JUAN"}, {"NIF", "12345678Z"}});
    e->Insertar(1, {{"COD", 8}, {"COMPLE", "OTRA"}, {"NIF", "B12345674"}});
  }
  // Adds one periodic return at 21 per cent, so a base of 1000 carries 210 in CAS3. CAS67 is 15
  // only in period 1, which lets a test tell which periods contributed to it.
  void Declarar(int Emp, int Per, int Tipo, double Ingreso, double Base) {
    e->Insertar(412, {{"ANO", 2015}, {"EMP", Emp}, {"PER", Per}, {"TIPDEC", Tipo}, {"IMPING", Ingreso},
                      {"CAS1", Base}, {"CAS2", 21}, {"CAS3", Base * 0.21}, {"CAS67", Per == 1 ? 15 : 0}});
  }
};

// Checks the mode row by its effects: files, third key and look-up columns. A second opening then
// tests the year ceiling.
TEST_F(FormularioModelo390Impuestos, LaFilaDelProgramaYLaEmpresaComoTerceraClave) {
  Abrir(0);
  EXPECT_EQ(f->Modo.Programa, "VZKIMP");
  EXPECT_EQ(f->Modo.FicheroCabecera, 80);
  EXPECT_EQ(f->Modo.FicheroCeldas, 82);
  EXPECT_EQ(f->Modo.FichaParametros, 7);
  EXPECT_EQ(f->Barra1->Fichero(), 80);
  ASSERT_NE(f->EmpresaConsulta, nullptr);
  // The plain company field is absent in this layout; the look-up takes its place.
  EXPECT_EQ(f->Empresa, nullptr);
  // The look-up being key 3 is what lets Leer trigger the read with SalidaCampoClave(3).
  EXPECT_EQ(f->Barra1->CampoClave(3), f->EmpresaConsulta);
  EXPECT_EQ(f->EmpresaConsulta->FicheroSalida, 1);
  EXPECT_EQ(f->EmpresaConsulta->CampoSalida1, "COMPLE");
  EXPECT_EQ(f->EmpresaConsulta->CamposGrid, "COD(60/Código),COMPLE(400/Empresa),NIF(100/N.I.F.)");
  EXPECT_TRUE(f->EmpresaConsulta->isEnabled());
  SinSolapes(*f);
  // No company chosen in the program: nothing is read yet.
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // The taxes program files up to AnoVersion0.
  DatosPrincipal().AnoVersion0 = 2014;
  // Abrir builds the new screen before the assignment would destroy the old one, so the first is
  // closed by hand to avoid having two alive.
  f.reset();
  Abrir(7);
  // 2015 is above the lowered AnoVersion0 of 2014 while AnoVersion1 still allows it, so the
  // refusal can only come from the former. The list has a single entry: the calculation question
  // does not follow.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite emitir el modelo 390 del ejercicio indicado|"});
}

// The printed-form panel follows the company chosen on the screen, not the
// one open in the program.
struct CasoPanelModelo {
  // The two flags are opposite in both cases, so a screen that looked at the open company instead
  // of the chosen one would fail both.
  bool abiertaSociedad, elegidaSociedad;
};
class FormularioModelo390ImpuestosPanel : public FormularioModelo390Impuestos,
                                          public ::testing::WithParamInterface<CasoPanelModelo> {};
TEST_P(FormularioModelo390ImpuestosPanel, ElPanelDeImpresionSigueALaEmpresaElegida) {
  // Both flags are set before Abrir, so they are already there when the screen reads the company.
  ParametrosActual().EsSociedad = GetParam().abiertaSociedad;
  DatosEmpresaActual().EsSociedad = GetParam().elegidaSociedad;
  Abrir(7);
  Leer(7);
  // For {true, false} the panel must show, for {false, true} it must hide. isVisibleTo asks about
  // the panel relative to the form, whatever the state of the window itself.
  EXPECT_EQ(f->PanelModelo->isVisibleTo(f.get()), !GetParam().elegidaSociedad);
}
INSTANTIATE_TEST_SUITE_P(Empresas, FormularioModelo390ImpuestosPanel,
                         ::testing::Values(CasoPanelModelo{true, false}, CasoPanelModelo{false, true}));

TEST_F(FormularioModelo390Impuestos, ConEmpresaESTElCampoEmpresaQuedaInactivo) {
  // Set before opening, so the field is already disabled when the screen appears. With it unset,
  // the first test finds the same field enabled.
  e->App().EmpresaEST = 7;
  Abrir(7);
  EXPECT_FALSE(f->EmpresaConsulta->isEnabled());
}

// In this program the activity on page 1 comes from the company's data, whereas the estimation
// program takes it from its activities file.
TEST_F(FormularioModelo390Impuestos, ElCalculoDesdeLasDeclaracionesDeLaEmpresa) {
  DatosEmpresaActual().NombreActividad = QStringLiteral("Comercio menor");
  DatosEmpresaActual().TipoActividad = 1;
  DatosEmpresaActual().EpigrafeActividad = QStringLiteral("659.1");
  // Two returns of company 7 add up to base 1000 + 500 = 1500, tax 210 + 105 = 315 and payments
  // 100 + 50 = 150. The third belongs to company 8, and its 9999 would swell box 5 if it got in.
  Declarar(7, 1, 1, 100, 1000);
  Declarar(7, 4, 1, 50, 500);
  Declarar(8, 1, 1, 999, 9999);
  Abrir(7, true);
  // One question without the exemption wording: epigraph 659.1 under the default regime has to
  // present the form.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
  EXPECT_EQ(Caja(5), 1500.0);
  EXPECT_EQ(Caja(6), 315.0);
  EXPECT_EQ(Caja(95), 150.0);
  // Period 1 brings 15 and period 4 brings 0.
  EXPECT_EQ(Caja(85), 15.0);
  EXPECT_EQ(Caja(33), 1500.0);  // the totals ran
  EXPECT_EQ(Texto(71), "*");
  EXPECT_EQ(Texto(83), "*");
  EXPECT_EQ(Texto(4), "Comercio menor");
  EXPECT_EQ(Texto(10), "1");
  EXPECT_EQ(Texto(16), "659.1");
  // The calculation fills the issue date from the fixed clock, as a yyyymmdd number.
  EXPECT_EQ(f->Emision->Valor().toInt(), 20160210);
  EXPECT_EQ(Rotulo("EtiNif"), "12345678Z");
  EXPECT_EQ(Rotulo("PostalFisicas"), "08001");
}

// One company profile and whether the opening question must announce the exemption.
struct TCasoExencionImp {
  const char* Nombre;
  // Regime 3 exempts by itself: its case uses epigraph 6591, which is not exempt under regime 1.
  int TipoRegimen;
  const char* Epigrafe;
  bool Exenta;
};
class FormularioModelo390ImpuestosExencion : public FormularioModelo390Impuestos,
                                             public ::testing::WithParamInterface<TCasoExencionImp> {};
TEST_P(FormularioModelo390ImpuestosExencion, LaPreguntaDelCalculo) {
  // The profile is set before Abrir because the question is asked during opening. The answer is
  // no, as only its wording matters.
  DatosEmpresaActual().TipoRegimen = GetParam().TipoRegimen;
  DatosEmpresaActual().EpigrafeActividad = QLatin1String(GetParam().Epigrafe);
  Abrir(7, false);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{(GetParam().Exenta ? kExenta : QStringLiteral("El modelo 390 no está calculado")) +
                        "|¿Desea realizar el cálculo?"});
}
INSTANTIATE_TEST_SUITE_P(Casos, FormularioModelo390ImpuestosExencion,
                         ::testing::Values(TCasoExencionImp{"Regimen3", 3, "6591", true},
                                           TCasoExencionImp{"Arrendamiento", 1, "861.2", true},
                                           TCasoExencionImp{"Comercio", 1, "6591", false}),
                         [](const ::testing::TestParamInfo<TCasoExencionImp>& i) {
                           // gtest accepts only letters, digits and underscores in a case name and
                           // requires it to be unique, hence the short Nombre of each case.
                           return std::string(i.param.Nombre);
                         });

// Two companies share year and type, so only the company key keeps their returns apart. The test
// saves both, reads one back, deletes it and checks the other.
TEST_F(FormularioModelo390Impuestos, CadaEmpresaGuardaYLeeSuDeclaracion) {
  Abrir(7, false);
  f->NoSacarMensaje = true;
  f->Campo("Importe1")->setValor(100);
  // Typed by hand because the calculation was declined; a calculated return gets this date filled
  // in.
  f->Emision->setValor(20160210);
  ASSERT_TRUE(f->Barra1->Grabacion());
  Leer(8);
  // Company 8 has nothing stored, so the bar is inserting, and box 1 must be 0 rather than the 100
  // left on screen by company 7.
  ASSERT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), 0.0);
  f->Campo("Importe1")->setValor(200);
  f->Emision->setValor(20160211);
  ASSERT_TRUE(f->Barra1->Grabacion());
  QStringList celdas = Celdas();
  EXPECT_TRUE(celdas.contains("2015/1/7/2/1=100.00")) << celdas.join(' ').toStdString();
  EXPECT_TRUE(celdas.contains("2015/1/8/2/1=200.00")) << celdas.join(' ').toStdString();
  // One header for each company; a save that ignored the company would leave a single one.
  EXPECT_EQ(e->Filas(80, QStringLiteral("ANO,TIPDEC,EMP")).size(), 2);
  Leer(7);
  ASSERT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), 100.0);
  // Deleting company 7's return leaves company 8's.
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false));
  celdas = Celdas();
  // filter looks for a substring. The closing slash in "2015/1/7/" keeps the match to company 7's
  // key.
  EXPECT_TRUE(celdas.filter("2015/1/7/").isEmpty()) << celdas.join(' ').toStdString();
  EXPECT_TRUE(celdas.contains("2015/1/8/2/1=200.00"));
  // Reading through the screen, and not just the table, shows that the header of company 8 also
  // survived.
  Leer(8);
  ASSERT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(Caja(1), 200.0);
}

// Function 34 moves one page forward, while 31 and 10 move one back. Accounting jumps from 4 to 7;
// here the pages run without a gap.
TEST_F(FormularioModelo390Impuestos, LasPaginasCincoYSeisSeMuestran) {
  Abrir(0);
  QList<int> vistas{f->Pagina};
  for (int i = 0; i < 9; ++i) {
    f->Barra1Funcion(34);
    vistas << f->Pagina;
  }
  // Nine presses from page 1 reach page 9 on the eighth, and the ninth stays there.
  EXPECT_EQ(vistas, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
  f->Barra1Funcion(31);
  f->Barra1Funcion(31);
  f->Barra1Funcion(10);
  // From page 9, two presses of 31 give 7 and one of 10 gives 6. Two more give 4, passing through
  // 5.
  EXPECT_EQ(f->Pagina, 6);
  f->Barra1Funcion(10);
  f->Barra1Funcion(10);
  EXPECT_EQ(f->Pagina, 4);
}

TEST_F(FormularioModelo390Impuestos, SuPantallaDeParametrosNoEstaEnEsteProgramaYLaContableSi) {
  QList<int> abiertas;
  // The hook notes the number of each screen the application creates, so the test can tell a real
  // opening from a refusal that only shows a message.
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  e->App().EntrarenPrincipal = true;
  // This program's menu, which names screen 184.
  e->App().Aplicacion = QStringLiteral("DUVURO");
  e->App().ConstruirMenuAcceso(QString(), QString());
  // Goes through the whole mode table under one menu. The messages are cleared on each turn so
  // that they belong to the row being tried.
  for (const TModoModelo390& m : ModosModelo390()) {
    Mensajes().Limpiar();
    const bool abierta = AbrirParametrosModelo390(m);
    EXPECT_EQ(abierta, m.Programa == "DUVURO") << m.Programa.toStdString();
    EXPECT_EQ(Mensajes().Textos(),
              m.Programa == "DUVURO" ? QStringList() : QStringList{"Opción no disponible|"})
        << m.Programa.toStdString();
  }
  // A single entry after the loop: only the DUVURO row created a screen, and created it once.
  EXPECT_EQ(abiertas, QList<int>{184});
}

// The estimation program, which calculates from its own books and so needs more files than the
// taxes one. Headers go to 81, cells to the same 82.
class FormularioModelo390Estimacion : public FormularioModelo390Programas {
 protected:
  void SetUp() override {
    Preparar(QStringLiteral("VZKEST"), {2, 3, 6, 9, 10, 40, 55, 81, 82, 408, 412});
    // EJE exists as a column because Preparar adds it to the table of file 6.
    e->Insertar(6, {{"EJE", 0}, {"COD", 7}, {"NOMCOM", "GARCIA LOPEZ JUAN"}, {"NIF", "12345678Z"}});
  }
};

// Compared with the taxes row, the header file, the parameters page, the company file and the name
// field change; the cells file does not.
TEST_F(FormularioModelo390Estimacion, LaFilaDelProgramaBuscaEnSuFicheroDeEmpresas) {
  Abrir(0);
  EXPECT_EQ(f->Modo.FicheroCabecera, 81);
  EXPECT_EQ(f->Modo.FicheroCeldas, 82);
  EXPECT_EQ(f->Modo.FichaParametros, 36);
  EXPECT_EQ(f->EmpresaConsulta->FicheroSalida, 6);
  EXPECT_EQ(f->EmpresaConsulta->CampoSalida1, "NOMCOM");
  EXPECT_EQ(f->EmpresaConsulta->CamposGrid, "COD(60/Código),NOMCOM(400/Empresa),NIF(100/N.I.F.)");
  SinSolapes(*f);
}

// Three activities take different paths: type 4 goes to the volume-of-income row, the letting one
// to the ordinary boxes, and the one with surcharge nowhere.
TEST_F(FormularioModelo390Estimacion, ElCalculoDesdeLosLibrosDeLaEmpresa) {
  e->Insertar(2, {{"EMP", 7}, {"COD", 1}, {"NOM", "Agricultura"}, {"TIP", 4}, {"EPI", "0121"}, {"NO310", "*"},
                  {"INDIVA", 0.02}, {"REC", ""}});
  e->Insertar(2, {{"EMP", 7}, {"COD", 2}, {"NOM", "Alquiler"}, {"TIP", 1}, {"EPI", "862"}, {"REC", ""}});
  e->Insertar(2, {{"EMP", 7}, {"COD", 3}, {"NOM", "Con recargo"}, {"TIP", 1}, {"EPI", "6591"}, {"REC", "*"}});
  // Activity 1 invoices 10000 with no tax. With its INDIVA of 0.02 this gives 200 in box 690.
  e->Insertar(9, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", 1}, {"FEC", 20150310}, {"TIP", 1},
                  {"TOTBAS", 10000}, {"TOTCUO", 0}});
  // The only sale that reaches boxes 5 and 6, as 1000 and 210. The 10000 of activity 1 must not be
  // added to box 5.
  e->Insertar(9, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 2}, {"NUM", 1}, {"FEC", 20150310}, {"TIP", 1},
                  {"BAS1", 1000}, {"IVA1", 21}, {"CUO1", 210}, {"TOT", 1210}, {"TOTBAS", 1000}, {"TOTCUO", 210}});
  e->Insertar(10, {{"ANO", 2015}, {"EMP", 7}, {"ACT", 1}, {"NUM", 1}, {"FEC", 20150310}, {"TIP", 1},
                   {"TOTBAS", 250}, {"TOTCUO", 50}});
  // The representative's tax id differs from the company's 12345678Z, so the labels show which of
  // the two was used. The postal code 0 tries the padding at its limit.
  e->Insertar(3, {{"EMP", 7}, {"NUM", 1}, {"REP", "*"}, {"NIF", "00000000T"}, {"NOMCOM", "REPRESENTANTE"},
                  {"POS", 0}, {"POB", "BARCELONA"}});
  // This return supplies box 95 (80) and box 85 (5), which do not come from the invoices.
  e->Insertar(412, {{"ANO", 2015}, {"EMP", 7}, {"PER", 1}, {"TIPDEC", 1}, {"IMPING", 80}, {"CAS67", 5}});
  Abrir(7, true);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
  // The volume-of-income row.
  EXPECT_EQ(Texto(77), "01");
  EXPECT_EQ(Caja(685), 10000.0);
  EXPECT_EQ(Caja(690), 200.0);
  EXPECT_EQ(Caja(695), 52.0);
  // The difference of the two boxes before it: 200 - 52 = 148.
  EXPECT_EQ(Caja(700), 148.0);
  // The activity lines of page 1: the one with surcharge is left out.
  EXPECT_EQ(f->Actividades1, (QList<int>{1, 2}));
  EXPECT_EQ(Texto(4), "Agricultura");
  // Type 4 passes unchanged and its epigraph, 0121, is left blank in Texto16.
  EXPECT_EQ(Texto(10), "4");
  EXPECT_EQ(Texto(16), "");
  EXPECT_EQ(Texto(5), "Alquiler");
  // The activity is stored with TIP 1, yet epigraph 862 makes it come out as 3, with the epigraph
  // shown.
  EXPECT_EQ(Texto(11), "3");
  EXPECT_EQ(Texto(17), "862");
  // The third line stays empty, so the activity left out does not leave its name behind.
  EXPECT_EQ(Texto(6), "");
  EXPECT_EQ(Texto(71), "*");
  // The invoices of the listed activities and the returns.
  EXPECT_EQ(Caja(5), 1000.0);
  EXPECT_EQ(Caja(6), 210.0);
  EXPECT_EQ(Caja(95), 80.0);
  EXPECT_EQ(Caja(85), 5.0);
  // The natural person declares through the representative; the postal
  // code always has five digits.
  EXPECT_EQ(Rotulo("NIFFisicas"), "00000000T");
  EXPECT_EQ(Rotulo("NombreFisicas"), "REPRESENTANTE");
  EXPECT_EQ(Rotulo("PoblacionFisicas"), "BARCELONA");
  EXPECT_EQ(Rotulo("PostalFisicas"), "00000");
  // Saved under the company.
  f->NoSacarMensaje = true;
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_TRUE(Celdas().contains("2015/1/7/2/685=10000.00")) << Celdas().join(' ').toStdString();
}

TEST_F(FormularioModelo390Estimacion, ElRegimen2SinEmpresaRelacionadaEstaExento) {
  // The only activity has epigraph 6591, which does not exempt, so the exemption has to come from
  // this regime.
  DatosEmpresaActual().TipoRegimen = 2;
  e->Insertar(2, {{"EMP", 7}, {"COD", 1}, {"NOM", "Comercio"}, {"TIP", 1}, {"EPI", "6591"}});
  Abrir(7, false);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kExenta + "|¿Desea realizar el cálculo?"});
}

TEST_F(FormularioModelo390Estimacion, SoloArrendamientosEstaExenta) {
  e->Insertar(2, {{"EMP", 7}, {"COD", 1}, {"NOM", "Viviendas"}, {"TIP", 1}, {"EPI", "861.1"}});
  // Epigraph 6591 would cancel the exemption, but the activity ended on 31 December 2014, before
  // the year declared, so only the letting one counts.
  e->Insertar(2, {{"EMP", 7}, {"COD", 2}, {"NOM", "Antigua"}, {"TIP", 1}, {"EPI", "6591"}, {"FECFIN", 20141231}});
  Abrir(7, false);
  EXPECT_EQ(Mensajes().Textos(), QStringList{kExenta + "|¿Desea realizar el cálculo?"});
}

// The outputs of a company's return in both programs. Company 8 holds a
// return of its own, stamped and with its own cells, which an output of
// company 7 must leave alone.
struct TCasoSalidaProgramas {
  const char* Nombre;
  const char* Programa;
  // File that holds the header, and with it the two stamps: 80 for taxes, 81 for estimation.
  int Cabecera;
  // Copied to the company's data before opening; each program's case uses a different value.
  int TipoEmpresa;
  const char* Representante;  // the tax id the file and the draft name
};
// Runs the same output tests on both programs. SetUp hides the differences in files and in the
// source of the representative.
class FormularioModelo390ProgramasSalida : public FormularioModelo390Programas,
                                           public ::testing::WithParamInterface<TCasoSalidaProgramas> {
 protected:
  void SetUp() override {
    // The program decides both which files are created and where the representative comes from:
    // file 3 in estimation, the company's data in taxes.
    const bool estimacion = QLatin1String(GetParam().Programa) == QLatin1String("VZKEST");
    Preparar(QLatin1String(GetParam().Programa),
             estimacion ? QList<int>{2, 3, 6, 9, 10, 40, 55, 81, 82, 408, 412} : QList<int>{1, 80, 82, 412});
    if (estimacion) {
      e->Insertar(6, {{"EJE", 0}, {"COD", 7}, {"NOMCOM", "GARCIA LOPEZ JUAN"}, {"NIF", "12345678Z"}});
      e->Insertar(3, {{"EMP", 7}, {"NUM", 1}, {"REP", "*"}, {"NIF", "00000000T"}, {"NOMCOM", "REPRESENTANTE"},
                      {"POS", 8002}, {"POB", "BARCELONA"}});
      // A representative for company 8, whose tax id must not turn up in the file of company 7.
      e->Insertar(3, {{"EMP", 8}, {"NUM", 1}, {"REP", "*"}, {"NIF", "99999999R"}, {"NOMCOM", "OTRO"}});
    } else {
      e->Insertar(1, {{"COD", 7}, {"COMPLE", "GARCIA LOPEZ JUAN"}, {"NIF", "12345678Z"}});
      DatosEmpresaActual().NIFRepresentante = QStringLiteral("00000001R");
      DatosEmpresaActual().NombreRepresentante = QStringLiteral("REPRESENTANTE");
    }
    DatosEmpresaActual().TipoEmpresa = GetParam().TipoEmpresa;
    // The stamps of company 8 are older dates that no output here writes, so an update that missed
    // the company key would overwrite them visibly.
    e->Insertar(GetParam().Cabecera, {{"ANO", 2015}, {"TIPDEC", 1}, {"EMP", 8}, {"FECEMI", 20160101},
                                      {"FECLIS", 20150101}, {"FECFIC", 20150102}});
    // The same box 5 as in company 7's return but with 999 instead of 250, so a mix-up of cells
    // changes the draft.
    e->Insertar(82, {{"ANO", 2015}, {"TIPDEC", 1}, {"EMP", 8}, {"TIP", 2}, {"NUM", 5}, {"IMP", 999}});
    ParametrosActual().RutaFicherosAEAT = carpeta.path();
    Escritorio().Limpiar();
  }
  // Company 7's return by hand whose checks pass: main activity, key, box 86 0.
  void Teclear() {
    // The calculation is declined, so the boxes hold just what is typed here and what
    // CalcularTotales derives from it.
    Abrir(7, false);
    f->Campo("Texto4")->setValor(QStringLiteral("Comercio"));
    f->Campo("Texto10")->setValor(QStringLiteral("1"));
    f->Campo("Importe1")->setValor(1000);
    f->Campo("Importe5")->setValor(250);
    f->CalcularTotales();
    f->Emision->setValor(20160210);
    // Drops the opening question, so that the tests compare only the messages of the output
    // itself.
    Mensajes().Limpiar();
  }
  // FECLIS/FECFIC of a company's header.
  QString Sellos(int Empresa) {
    // "0/20160210" reads as not printed, file generated on that day. A company without a header
    // gives a text that cannot be taken for two zero stamps.
    for (const QVariantMap& c : e->Filas(GetParam().Cabecera, QStringLiteral("ANO,TIPDEC,EMP")))
      if (c.value("EMP").toInt() == Empresa)
        return QString::number(c.value("FECLIS").toInt()) + "/" + QString::number(c.value("FECFIC").toInt());
    return QStringLiteral("sin cabecera");
  }
  // The name starts with the company code, 7, and ends with the year.
  QString Fichero() const { return carpeta.path() + QStringLiteral("/7_390_2015.XML"); }
  QTemporaryDir carpeta;
};

TEST_P(FormularioModelo390ProgramasSalida, ElFicheroLlevaElNombreYElDeclaranteDeLaEmpresa) {
  Teclear();
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelFichero->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Ficheros generados: ") + Fichero() +
                        QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  QFile x(Fichero());
  ASSERT_TRUE(x.open(QIODevice::ReadOnly)) << Fichero().toStdString();
  const QString xml = QString::fromUtf8(x.readAll());
  // Both tax ids have to be in the file: the company's own and that of the representative, which
  // differs by program.
  EXPECT_TRUE(xml.contains(QStringLiteral(">12345678Z<"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QLatin1Char('>') + QLatin1String(GetParam().Representante) + QLatin1Char('<')))
      << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("99999999R")));
  // This program's name for the file is not used.
  EXPECT_FALSE(QFileInfo::exists(carpeta.path() + QStringLiteral("/390_2015_") + e->App().BDatos +
                                 QStringLiteral(".XML")));
  // The stamp goes on company 7's header only.
  EXPECT_EQ(Sellos(7), "0/20160210");
  // The stamps inserted by SetUp are still there.
  EXPECT_EQ(Sellos(8), "20150101/20150102");
  // Teclear does not save, so this cell shows that the output stored the return by itself.
  EXPECT_TRUE(Celdas().contains("2015/1/7/2/5=250.00")) << Celdas().join(' ').toStdString();
}

// Printing also leaves the file in the folder, but stamps only FECLIS; FECFIC stays 0.
TEST_P(FormularioModelo390ProgramasSalida, LaImpresionSellaFECLISDeLaEmpresa) {
  Teclear();
  f->PanelModelo->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se va a acceder a la página Web de la Agencia Tributaria|para generar la predeclaración"});
  EXPECT_TRUE(QFileInfo::exists(Fichero()));
  EXPECT_EQ(Sellos(7), "20160210/0");
  EXPECT_EQ(Sellos(8), "20150101/20150102");
}

TEST_P(FormularioModelo390ProgramasSalida, SinCarpetaSuPantallaDeParametrosNoSeAbre) {
  QList<int> abiertas;
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  // Undoes the folder given by SetUp, before the screen is opened.
  ParametrosActual().RutaFicherosAEAT.clear();
  Teclear();
  // Scripted after Teclear, whose opening question uses up the answer Abrir gave.
  Mensajes().Responder(true);  // set it
  f->PanelFichero->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla",
                         "Opción no disponible|"}));
  EXPECT_TRUE(abiertas.isEmpty());
  // The page of the parameters screen is requested even though that screen then does not open.
  EXPECT_EQ(ParametrosActual().PasoParametros, 8);
  // The return is saved all the same, its file stamp 0.
  EXPECT_EQ(Sellos(7), "0/0");
  EXPECT_TRUE(Celdas().contains("2015/1/7/2/5=250.00"));
}

TEST_P(FormularioModelo390ProgramasSalida, SinEmpresaLosPanelesAvisan) {
  // Year and type are filled and the company is missing, so the company is what the checks find
  // lacking.
  Abrir(0);
  f->Ejercicio->setValor(2015);
  f->TipoDeclaracion->setValor(1);
  Mensajes().Limpiar();
  bool noSeguir = false;
  // The check receives the flag by reference and sets it to true to stop the output.
  f->PanelFicheroChequear(noSeguir);
  EXPECT_TRUE(noSeguir);
  noSeguir = false;
  f->PanelBorradorChequear(noSeguir);
  EXPECT_TRUE(noSeguir);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Faltan datos para generar modelo|",
                                              "Faltan datos para generar el borrador del modelo|"}));
  // With the company the checks let the output go on.
  f->EmpresaConsulta->setValor(7);
  // Reset first, because the checks may leave the flag as they find it. Both share it, so false at
  // the end means that neither stopped the output.
  noSeguir = false;
  f->PanelFicheroChequear(noSeguir);
  f->PanelBorradorChequear(noSeguir);
  EXPECT_FALSE(noSeguir);
}

TEST_P(FormularioModelo390ProgramasSalida, ElBorradorEsElDeLaEmpresaEnPDF) {
  Teclear();
  QList<TOperacionBorrador> operaciones;
  // The observer writes into a local list, so it is removed right after the draft, before that
  // list goes out of scope.
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  f->PanelBorradorBotonPulsado();
  EstablecerObservadorBorradores({});
  QMap<QString, QStringList> textos;
  int pdf = 0;
  // Operation 1 carries a text with the name of its box, gathered here by name; operation 4 is
  // counted as the PDF.
  for (const TOperacionBorrador& o : operaciones) {
    if (o.Operacion == 1) textos[o.Nombre] << o.Valor;
    if (o.Operacion == 4) ++pdf;
  }
  EXPECT_EQ(pdf, 1);
  // Checked with ASSERT because first() on an empty list is not valid.
  ASSERT_EQ(textos.value("EtiImporte5").size(), 1);
  // Compares the start only, leaving the format of the decimals open. A draft made from company
  // 8's cells would begin with 999.
  EXPECT_TRUE(textos.value("EtiImporte5").first().startsWith(QStringLiteral("250")))
      << textos.value("EtiImporte5").first().toStdString();
  EXPECT_EQ(textos.value("EtiNIF1"), QStringList{"12345678Z"});
  EXPECT_EQ(textos.value("EtiNIFFisicas"), QStringList{QLatin1String(GetParam().Representante)});
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, FormularioModelo390ProgramasSalida,
                         ::testing::Values(TCasoSalidaProgramas{"Impuestos", "VZKIMP", 80, 3, "00000001R"},
                                           TCasoSalidaProgramas{"Estimacion", "VZKEST", 81, 2, "00000000T"}),
                         [](const ::testing::TestParamInfo<TCasoSalidaProgramas>& i) {
                           return std::string(i.param.Nombre);
                         });

}  // namespace
