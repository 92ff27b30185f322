// Screen 263 on the local engine: the proposed year, the buttons by year
// and company, a new return calculated from the received invoices (and a
// complementary one not), the fields that follow the perception key, the
// year of accrual, the issue date an output needs, the panels' checks, the
// certificates of one perceptor or of all (cancellable), and the "Fichero"
// panel saving, validating and writing the file of 2014.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/PanelBarra.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/widgets/Teclado.h"
#include "tax/withholding/P263.h"
#include "listings/data/SalidasListado.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// Tables that SetUp creates in the company database and also passes to the temporaries base: 6
// takes the invoices, 415 the suppliers, 190 the header of the return and 191 its lines. A test
// that needs a further table has to add its number here.
constexpr int kFicheros[] = {6, 415, 190, 191};

// The parameters, the main data and the scripted messages are reached through global functions and
// outlive a test, so both SetUp and TearDown reset them. Without this, a value such as EsSociedad
// would leak into the next test.
void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class F263Modelo190 : public ::testing::Test {
 protected:
  void SetUp() override {
    Reiniciar();
    // The tests expect this day back as 20150715, in the proposed issue date and in the dates
    // stored with the header.
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    // One table may need several SQL statements, so each one returned for the table is run in
    // turn.
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, QList<int>(std::begin(kFicheros), std::end(kFicheros)));
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("MUÑOZ & HIJOS, S.L.");
    p.PersonaContacto = QStringLiteral("Ana Pérez");
    p.Poblacion = QStringLiteral("Madrid");
    p.Telefono = QStringLiteral("915551234");
    p.CodigoPostal = 28013;
    // The path is given with its closing slash, and the file test looks for its result directly
    // inside this temporary folder.
    p.RutaFicherosAEAT = agencia.path() + QLatin1Char('/');
    DatosPrincipal().AnoVersion1 = 2014;
    // The worked example: three suppliers, the third on withholding type 4.
    e->Insertar(415, {{"COD", "40000003"}, {"NIF", "25296158E"}, {"NOM", "CLIENTE TRES"}, {"TIP", 2},
                      {"POS", 28001}, {"SUBCLA", 1}, {"GEN", ""}});
    // The province comes from the postal code without its last three digits: 41001 gives 41, and
    // 8001 below gives 8.
    e->Insertar(415, {{"COD", "40000004"}, {"NIF", "74003828V"}, {"NOM", "CLIENTE CUATRO"}, {"TIP", 2},
                      {"POS", 41001}, {"SUBCLA", 1}, {"GEN", ""}});
    e->Insertar(415, {{"COD", "40000005"}, {"NIF", "X1111111G"}, {"NOM", "SUMINISTROS NANDU SA"}, {"TIP", 2},
                      {"POS", 8001}, {"SUBCLA", 0}, {"GEN", ""}});
    Factura(10, 20140310, "40000003", 1, 1500, 225);
    Factura(11, 20140410, "40000004", 1, 2000, 300);
    // Withholding type 4 becomes key H in the return, while type 1 becomes key G.
    Factura(12, 20140510, "40000005", 4, 300, 6);
  }
  void TearDown() override {
    // The form goes first, then the temporaries and the company, the reverse of the order in which
    // they were made, because the form works on both.
    f.reset();
    trabajo.reset();
    e.reset();
    // The observer of the certificates test captures the fixture, so it has to be removed before
    // the fixture is destroyed.
    EstablecerObservadorBorradores({});
    FijarReloj(QDateTime());
    Reiniciar();
  }
  // Stores a received invoice straight in table 6, with no screen involved. The date is a yyyymmdd
  // number, Cod serves as both invoice and entry number, and the year is fixed at 2014, so Fec
  // should fall in that year.
  void Factura(int Cod, int Fec, const char* Cuenta, int Tipret, double Base, double Cuota) {
    e->Insertar(6, {{"EJE", "2014"}, {"SER", "FR"}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fec}, {"ASITIP", 2},
                    {"CLIPRO", Cuenta}, {"TIPRET", Tipret}, {"BASRET", Base}, {"CUORET", Cuota}, {"DOB", ""}});
  }
  // Returns void because ASSERT_TRUE requires it. Settings that a test changes, such as EsSociedad
  // or BDatos, are set before this call so that the form opens with them.
  void Abrir() {
    f = std::make_unique<TF263>();
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // Types the year and the type, answering the calculation offer.
  void Leer(int Ano, int Tipo, bool Calcular = true) {
    // Earlier messages are dropped and the answer is queued before any field changes, because the
    // offer appears while the calls below are running. After Leer, the recorded texts therefore
    // belong to this read alone.
    Mensajes().Limpiar();
    Mensajes().Responder(Calcular);
    // setValor stands for the typing and the handler called after it for leaving the field. The
    // year goes before the type, as on the screen, and leaving the type as key field 2 completes
    // the key.
    f->Ejercicio->setValor(Ano);
    f->EjercicioSalidaconCambio();
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
  }
  // Reads the bar's detail dataset and not table 191, so it also shows lines that are calculated
  // but not yet saved. Each row is LIN|NIF|CLA|SUBCLA|PRO|PERDIN|RETDIN, for example
  // "1|25296158E|G|1|28|1500.00|225.00". The walk leaves the dataset at its end.
  QStringList Lineas() const {
    QStringList r;
    TClientDataSet* d = f->Barra1->FicheroDetalle(1);
    for (d->First(); !d->Eof(); d->Next())
      r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
               .arg(d->FieldByName("LIN")->AsInteger())
               .arg(d->FieldByName("NIF")->AsString().trimmed(), d->FieldByName("CLA")->AsString().trimmed())
               .arg(d->FieldByName("SUBCLA")->AsInteger())
               .arg(d->FieldByName("PRO")->AsInteger())
               .arg(QString::number(d->FieldByName("PERDIN")->AsFloat(), 'f', 2),
                    QString::number(d->FieldByName("RETDIN")->AsFloat(), 'f', 2));
    return r;
  }
  // The certificate reports selected, in order.
  QStringList Certificados() const {
    // Stays empty unless the test has installed an observer that fills operaciones. Entries with
    // another operation number are skipped, which leaves one name per certificate.
    QStringList r;
    for (const TOperacionBorrador& o : operaciones)
      if (o.Operacion == 0) r << o.Nombre;
    return r;
  }

  // Members are destroyed in reverse order, so the temporary root and the agency folder outlast
  // the company and the form declared after them.
  TRaizTemporal raiz;
  TTrabajoLocalPrueba local;
  QTemporaryDir agencia;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TF263> f;
  // Filled by the observer during a run. A test that prints several times clears it between runs,
  // or the certificates of the earlier run would be counted again.
  QList<TOperacionBorrador> operaciones;
};

TEST_F(F263Modelo190, ProponeElAnoAnteriorYCalculaElNuevo) {
  Abrir();
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2014);
  EXPECT_TRUE(f->PrimerPaso);
  Leer(2014, 1);
  // Each recorded message is its first text, a bar and its second text; a message without a second
  // text ends in the bar.
  EXPECT_EQ(Mensajes().Textos(), QStringList({"El modelo 190 no está calculado|Confirme que desea realizar el cálculo"}));
  // Suppliers with one invoice each give one line each. The third shows the whole mapping: type 4
  // to H, SUBCLA 0 kept, 8001 to province 8, and base 300 with withholding 6.
  EXPECT_EQ(Lineas(), QStringList({"1|25296158E|G|1|28|1500.00|225.00", "2|74003828V|G|1|41|2000.00|300.00",
                                   "3|X1111111G|H|0|8|300.00|6.00"}));
  EXPECT_EQ(f->Fecha->Valor().toInt(), 20150715);
  // Nothing is stored until the user saves.
  EXPECT_TRUE(e->Filas(191, QStringLiteral("ANO,TIP,LIN")).isEmpty());
}

// The invoices of 2014 are in place here too, so the zero lines show that type 2 skips the
// calculation instead of finding nothing to calculate. Leer queues a yes, yet the only message is
// the notice.
TEST_F(F263Modelo190, LaComplementariaNoSeCalcula) {
  Abrir();
  Leer(2014, 2);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No existe declaración complementaria del periodo|Deberá introducir los datos manualmente"}));
  EXPECT_EQ(f->Barra1->FicheroDetalle(1)->RecordCount(), 0);
  EXPECT_TRUE(f->Anterior->isVisibleTo(f.get()));
}

// One row of the button table: the year and kind of company going in, then the expected state of
// buttons 5 and 6 and the icon resource of button 6, written in capitals because the test compares
// in upper case.
struct CasoBotones {
  const char* nombre;
  int Ano;
  bool Sociedad;
  bool Boton5, Boton6;
  const char* Icono6;
};

class F263Botones : public F263Modelo190, public ::testing::WithParamInterface<CasoBotones> {};

TEST_P(F263Botones, PorAnoYPorSociedad) {
  ParametrosActual().EsSociedad = GetParam().Sociedad;
  Abrir();
  // The calculation is declined, so the buttons are checked without calculated lines.
  Leer(GetParam().Ano, 1, false);
  EXPECT_EQ(f->Barra1->Icono(5)->isEnabled(), GetParam().Boton5);
  EXPECT_EQ(f->Barra1->Icono(6)->isEnabled(), GetParam().Boton6);
  EXPECT_EQ(f->Barra1->RecursoIcono(6).toUpper(), QString::fromLatin1(GetParam().Icono6));
}

// The icon changes between 2011 and 2012 and stays BAR6 for a company in 2011, so in these cases
// it follows the year alone. Enabling depends on both: the same 2011 has the two buttons on
// without a company and off with one.
INSTANTIATE_TEST_SUITE_P(Casos, F263Botones,
                         ::testing::Values(CasoBotones{"En2011", 2011, false, true, true, "BAR6"},
                                           CasoBotones{"En2012", 2012, false, false, true, "BAR4"},
                                           CasoBotones{"En2013", 2013, false, false, false, "BAR4"},
                                           CasoBotones{"SociedadEn2011", 2011, true, false, false, "BAR6"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(F263Modelo190, DeClaveAaGBorraLosDatosPersonales) {
  Abrir();
  Leer(2014, 1, false);
  f->Clave->setValor(QStringLiteral("A"));
  f->ClaveSalidaconCambio();
  EXPECT_TRUE(f->DatosPersonales->isVisibleTo(f.get()));
  EXPECT_TRUE(f->TipoRelacion->isVisibleTo(f.get()));
  EXPECT_FALSE(f->Subclave->isVisibleTo(f.get()));
  // The mark of last detail field moves with the visible groups: Anualidades under key A, and
  // Repercutidos once G hides the other amounts.
  EXPECT_TRUE(f->Anualidades->UltimoDetalle());
  f->TipoRelacion->setValor(1);
  f->AnoNacimiento->setValor(1970);
  f->Situacion->setValor(2);
  f->NIFConyuge->setValor(QStringLiteral("74003828V"));
  // One child field and one descendant field stand for their arrays. They need values other than
  // zero, or the checks after the change to G would pass without any clearing.
  f->Hijos[1]->setValor(2);
  f->Desc[6]->setValor(1);
  for (TEntrada* x : {f->Reducciones, f->Gastos, f->Pensiones, f->Anualidades}) x->setValor(100.0);
  f->Clave->setValor(QStringLiteral("G"));
  f->ClaveSalidaconCambio();
  for (TEntrada* x : {f->AnoNacimiento, f->Situacion, f->TipoRelacion, f->Hijos[1], f->Desc[6]})
    EXPECT_EQ(x->Valor().toInt(), 0) << x->objectName().toStdString();
  for (TEntrada* x : {f->Reducciones, f->Gastos, f->Pensiones, f->Anualidades})
    EXPECT_EQ(x->Valor().toDouble(), 0.0) << x->objectName().toStdString();
  EXPECT_TRUE(f->NIFConyuge->Valor().toString().isEmpty());
  EXPECT_TRUE(f->Subclave->isVisibleTo(f.get()));
  // The list of subkeys depends on the key: G uses 9, and the cases of F263Claves give the numbers
  // for B, E and H. The subkey itself starts at 0, with no value proposed.
  EXPECT_EQ(f->Subclave->EntradaSegundaValor, "9");
  EXPECT_EQ(f->Subclave->Valor().toInt(), 0);
  for (QGroupBox* g : {f->DatosPersonales, f->Descendientes, f->DescendientesDiscap, f->Ascendientes,
                       f->AscendientesDiscap, f->OtrosImportes})
    EXPECT_FALSE(g->isVisibleTo(f.get())) << g->objectName().toStdString();
  EXPECT_FALSE(f->TipoRelacion->isVisibleTo(f.get()));
  EXPECT_TRUE(f->Repercutidos->UltimoDetalle());
  EXPECT_FALSE(f->Anualidades->UltimoDetalle());
}

// Expected screen for one perception key. TipoSubclave is compared with the list behind the subkey
// field, Personales covers the personal data and the ascendants, and Foco is the object name of
// the field that should receive the focus.
struct CasoClave {
  const char* nombre;
  const char* Clave;
  int TipoSubclave;  // 0 hidden
  bool Personales, Otros;
  const char* Foco;
};

class F263Claves : public F263Modelo190, public ::testing::WithParamInterface<CasoClave> {};

TEST_P(F263Claves, LosGruposYElFocoSiguenALaClave) {
  Abrir();
  Leer(2014, 1, false);
  f->Clave->setValor(QString::fromLatin1(GetParam().Clave));
  f->ClaveSalidaconCambio();
  EXPECT_EQ(f->Subclave->isVisibleTo(f.get()), GetParam().TipoSubclave != 0);
  // With the subkey hidden its list is not compared, since 0 in the table only means hidden.
  if (GetParam().TipoSubclave != 0) {
    EXPECT_EQ(f->Subclave->EntradaSegundaValor.toInt(), GetParam().TipoSubclave);
  }
  EXPECT_EQ(f->DatosPersonales->isVisibleTo(f.get()), GetParam().Personales);
  EXPECT_EQ(f->Ascendientes->isVisibleTo(f.get()), GetParam().Personales);
  EXPECT_EQ(f->OtrosImportes->isVisibleTo(f.get()), GetParam().Otros);
  QWidget* foco = QApplication::focusWidget();
  QWidget* esperado = f->findChild<QWidget*>(QString::fromLatin1(GetParam().Foco));
  ASSERT_NE(esperado, nullptr);
  // The focus may sit on a widget inside the entry field, so a descendant of the expected field
  // counts as well. The test for null covers the case in which nothing has the focus.
  EXPECT_TRUE(foco && (foco == esperado || esperado->isAncestorOf(foco)))
      << (foco ? foco->objectName().toStdString() : "ninguno");
}

// The focus goes to the first field that applies: the subkey where there is one (B, E, H), the
// year of birth for A, and straight to the perceptions for J. E shows that the other amounts can
// appear without the personal data.
INSTANTIATE_TEST_SUITE_P(Casos, F263Claves,
                         ::testing::Values(CasoClave{"A", "A", 0, true, true, "AnoNacimiento"},
                                           CasoClave{"B", "B", 7, true, true, "Subclave"},
                                           CasoClave{"E", "E", 14, false, true, "Subclave"},
                                           CasoClave{"H", "H", 10, false, false, "Subclave"},
                                           CasoClave{"J", "J", 0, false, false, "Percepciones"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// An earlier year, 2013, is kept without a message. 2014 equals the year of the return, so it is
// reported and set back to 0.
TEST_F(F263Modelo190, ElAnoDeDevengoDelEjercicioSeQuita) {
  Abrir();
  Leer(2014, 1, false);
  Mensajes().Limpiar();
  f->AnoDevengo->setValor(2013);
  f->AnoDevengoSalidaconCambio();
  EXPECT_EQ(f->AnoDevengo->Valor().toInt(), 2013);
  f->AnoDevengo->setValor(2014);
  f->AnoDevengoSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"No se debe indicar el año cuando coincide con el ejercicio de la declaración|"}));
  EXPECT_EQ(f->AnoDevengo->Valor().toInt(), 0);
}

TEST_F(F263Modelo190, SinFechaDeEmisionNoHaySalida) {
  Abrir();
  Leer(2011, 1);
  f->Fecha->setValor(0);
  Mensajes().Limpiar();
  // The function is called directly, not through the button. With the date at 0 it returns without
  // a message, unlike the panel below, which tries to save and so reaches the check of the date.
  f->Barra1Funcion(5);  // nothing happens
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  f->PanelBarra3->ClickenPanel();  // the save refuses it
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Falta indicar la fecha de emisión del modelo 190|"}));
  EXPECT_TRUE(e->Filas(190, QStringLiteral("ANO,TIP")).isEmpty());
  // A refused save has to leave no file request pending, as well as no header row.
  EXPECT_EQ(f->QueGenerar, 0);
}

TEST_F(F263Modelo190, LosPanelesComprueban) {
  Abrir();
  f->Ejercicio->setValor(0);
  Mensajes().Limpiar();
  f->PanelBarra3->ClickenPanel();
  bool noSeguir = false;
  // The check answers through its reference argument: true stops the draft. It has its own
  // message, so the list below holds the panel's refusal first and this one second.
  f->PanelBarra2Chequear(noSeguir);
  EXPECT_TRUE(noSeguir);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"Debe indicar el ejercicio y la empresa para generar el fichero|",
                         "Debe indicar el ejercicio y la empresa para generar el listado borrador|"}));
  Leer(2002, 1, false);
  Mensajes().Limpiar();
  f->PanelBarra3->ClickenPanel();
  // An issue date is given so that the refusal comes from the year 2002 and not from a missing
  // date.
  f->Fecha->setValor(20030120);
  f->Barra1Funcion(6);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"El programa no permite generar modelos del ejercicio indicado|",
                         "El programa no permite emitir el modelo 190 del ejercicio indicado|"}));
  EXPECT_TRUE(e->Filas(190, QStringLiteral("ANO,TIP")).isEmpty());
}

TEST_F(F263Modelo190, LosCertificadosPidenElModeloGrabado) {
  Abrir();
  f->Ejercicio->setValor(0);
  Mensajes().Limpiar();
  f->PanelBarra1->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Debe indicar el ejercicio y la empresa para generar certificados|"}));
  // Declining the calculation leaves a year and a type on screen but nothing stored, which is the
  // case the second message is about.
  Leer(2014, 1, false);
  Mensajes().Limpiar();
  f->PanelBarra1->ClickenPanel();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList({"El modelo debe estar previamente grabado para generar certificados|"}));
}

// The certificates of a saved return: of the line on screen, or of every
// perceptor after the question; cancelling leaves the rest unprinted.
TEST_F(F263Modelo190, CertificadosDeUnPerceptorYDeTodos) {
  EstablecerObservadorBorradores([this](const TOperacionBorrador& o) { operaciones << o; });
  Abrir();
  Leer(2014, 1);
  // The certificates require a stored return, so the test stops here if the save fails.
  ASSERT_TRUE(f->Barra1->Grabacion());
  Leer(2014, 1, false);
  ASSERT_EQ(e->Filas(191, QStringLiteral("ANO,TIP,LIN")).size(), 3);
  // The line on screen.
  f->Barra2->NuevoDetalle(false);
  // The NIF on screen selects the perceptor. With 74003828V one certificate is printed and no
  // question is asked; left empty, as further down, it means all three after a confirmation.
  f->NIF->setValor(QStringLiteral("74003828V"));
  Mensajes().Limpiar();
  f->PanelBarra1->ClickenPanel();
  EXPECT_EQ(Certificados(), QStringList({"MODELOCERTIF,C190_2"})) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // All of them, after the question.
  operaciones.clear();
  f->NIF->setValor(QString());
  Mensajes().Responder(true);
  f->PanelBarra1->ClickenPanel();
  EXPECT_EQ(Certificados(), QStringList({"MODELOCERTIF,C190_2", "MODELOCERTIF,C190_2", "MODELOCERTIF,C190_2"}));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Confirme que se desean imprimir todos los certificados de retenciones|"}));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos.last().texto, "Listado certificado de retenciones");
  EXPECT_TRUE(Mensajes().procesos.last().botonCancelar);
  EXPECT_EQ(Mensajes().procesos.last().actualizaciones.value(0), "25296158E. CLIENTE TRES");
  // Cancelled on the third line: the second perceptor, being gathered, is
  // not printed either.
  operaciones.clear();
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  // The cancel arrives at the third progress update. By then the first perceptor has been printed
  // and the second has not, which is why one certificate is expected and not two.
  Mensajes().PulsarCancelarEn(3);
  f->PanelBarra1->ClickenPanel();
  EXPECT_EQ(Certificados(), QStringList({"MODELOCERTIF,C190_2"}));
}

// The draft: the return saved first, its lines of the year and type only,
// under the type's heading.
TEST_F(F263Modelo190, ElBorradorGrabaYListaLasLineas) {
  QStringList titulos, textos;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    titulos << d.Titulo;
    for (const TPaginaBandas& p : d.Paginas) textos << p.Textos();
  });
  Abrir();
  Leer(2014, 1);
  f->PanelBarra2BotonPulsado(21);
  // The callback holds references to the two local lists, and TearDown does not remove it, so it
  // must be taken out before this test returns.
  EstablecerPreviewListado({});
  // The test never saves by itself, so these three rows come from the draft button.
  EXPECT_EQ(e->Filas(191, QStringLiteral("ANO,TIP,LIN")).size(), 3);
  EXPECT_EQ(titulos, QStringList({"Borrador 190. Ejercicio 2014"})) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(textos.contains("Declaración normal")) << textos.join('|').toStdString();
  for (const char* t : {"25296158E", "X1111111G", "CLIENTE CUATRO", "Percepciones", "Subcl."})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " " << textos.join('|').toStdString();
}

// The "Fichero" panel: the return saved, its lines checked (line 3 has no
// subkey), the file written all the same and its day stamped.
TEST_F(F263Modelo190, ElPanelFicheroGrabaValidaYEscribe) {
  Escritorio().Limpiar();
  // This name becomes part of the file name: model 190, year 2014 and EMP1 give 190_2014_EMP1.190.
  e->App().BDatos = QStringLiteral("EMP1");
  Abrir();
  Leer(2014, 1);
  Mensajes().Limpiar();
  // Answers are used in the order of the questions, so a question added or moved in the panel
  // shifts the ones that follow.
  Mensajes().Responder(false);  // no list of the errors
  Mensajes().Responder(true);   // the file all the same
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelBarra3->ClickenPanel();
  EXPECT_EQ(f->QueGenerar, 0);
  const QStringList t = Mensajes().Textos();
  ASSERT_EQ(t.size(), 3) << t.join('\n').toStdString();
  EXPECT_EQ(t[0], "Se han detectado errores en la generación del fichero|Confirme si desea visualizar una relación de "
                  "los mismos");
  EXPECT_EQ(t[1], "Confirme si desea generar el fichero a pesar de los errores|");
  EXPECT_TRUE(t[2].startsWith("Ficheros generados: ")) << t[2].toStdString();
  EXPECT_TRUE(QFileInfo::exists(QDir(agencia.path()).filePath(QStringLiteral("190_2014_EMP1.190"))));
  const QList<QVariantMap> cabecera = e->Filas(190, QStringLiteral("ANO,TIP"));
  ASSERT_EQ(cabecera.size(), 1);
  // The day of the file, the day of saving and the issue date are separate columns that coincide
  // here because the clock is fixed.
  EXPECT_EQ(cabecera[0].value("FIC190").toInt(), 20150715);
  EXPECT_EQ(cabecera[0].value("GRA190").toInt(), 20150715);
  EXPECT_EQ(cabecera[0].value("FEC").toInt(), 20150715);
  EXPECT_EQ(e->Filas(191, QStringLiteral("ANO,TIP,LIN")).size(), 3);
}

}  // namespace
