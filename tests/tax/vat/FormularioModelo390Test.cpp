// Screen 140, the Modelo 390 from 2014 in the accounting program, on the
// local engine: the years handed to the older screens, the year ceiling,
// the field set of the nine pages, the exemption of a company that only
// lets property, a return typed by hand saved as cells of its year and
// declaration type, the generation stamps kept or reset by a save, the
// substitutive declaration's display, the pages 5 and 6 skipped, and a
// missing form page. The page-1 and calculation steps are recorded, not
// run; the identification runs on the company's own files.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSet>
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
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/vat/FormularioModelo390.h"
#include "tax/PaginaModelo.h"
#include "PantallaModelo390Prueba.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// The accounting program keeps its header in file 481 and its cells in 482, with no company in the
// key: year and declaration type identify a return. The screen's clock stands at 10 February 2015.
class FormularioModelo390Pantalla : public modelo390_prueba::FPantallaModelo390<TFModelo390> {
 protected:
  FormularioModelo390Pantalla() : FPantallaModelo390(QDate(2015, 2, 10), {12, 20, 33, 49, 481, 482}) {}
  void PrepararAplicacion(TAplicacion& App) override { App.Aplicacion = QStringLiteral("DUVURO"); }
  // The year ceiling is set after the base SetUp, so nothing done there can replace it. 2015
  // passes and 2016 is refused.
  void SetUp() override {
    FPantallaModelo390::SetUp();
    DatosPrincipal().AnoVersion1 = 2015;
  }
  // Opens the screen on Ano, answering the calculation, with the steps of
  // page 1 and of the accounts' calculation noted.
  void Abrir(int Ano, bool Calcular = false) {
    // The two steps are replaced once the screen is built but before it is shown, because showing
    // it is what asks the question and runs them.
    DatosPrincipal().Modelo390Paso = Ano;
    Mensajes().Responder(Calcular);
    f = std::make_unique<TFModelo390>();
    f->CalculosPagina1 = [this](TFModelo390&) { pasos << "CalculosPagina1"; };
    f->CalculoContabilidad = [this](TFModelo390&) { pasos << "CalculoContabilidad"; };
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // The type's change handler is called by hand, since the test sets the value instead of leaving
  // the field. Here the type is the last key, so leaving key 2 triggers the read.
  void Leer(int Ano, int Tipo) {
    f->Ejercicio->setValor(Ano);
    f->TipoDeclaracion->setValor(Tipo);
    f->TipoDeclaracionSalidaconCambio();
    f->Barra1->SalidaCampoClave(2, f.get());
  }
  // Each cell as year/type/TIP/number=amount: box 1 with 1000 in an ordinary 2014 return is
  // "2014/1/2/1=1000.00".
  QStringList Celdas() {
    QStringList r;
    for (const QVariantMap& c : e->Filas(482, QStringLiteral("ANO,TIPDEC,TIP,NUM")))
      r << QStringLiteral("%1/%2/%3/%4=%5")
               .arg(c.value("ANO").toInt())
               .arg(c.value("TIPDEC").toInt())
               .arg(c.value("TIP").toInt())
               .arg(c.value("NUM").toInt())
               .arg(c.value("IMP").toDouble(), 0, 'f', 2);
    return r;
  }
  // FECLIS/FECFIC of the header of one declaration type, with its own text when there is no such
  // header.
  QString Sellos(int Tipo) {
    for (const QVariantMap& c : e->Filas(481, QStringLiteral("ANO,TIPDEC")))
      if (c.value("TIPDEC").toInt() == Tipo)
        return QString::number(c.value("FECLIS").toInt()) + "/" + QString::number(c.value("FECFIC").toInt());
    return QStringLiteral("sin cabecera");
  }
  TEntrada* C(const char* Nombre) { return f->Campo(QLatin1String(Nombre)); }
  // Names of the replaced steps in the order they ran, so a test can check the order as well as
  // the calls.
  QStringList pasos;
};

struct CasoRuta390 {
  int Ano;
  // Number of the older screen that must receive the year.
  int Pantalla;
};
class FormularioModelo390Rutas : public FormularioModelo390Pantalla,
                                 public ::testing::WithParamInterface<CasoRuta390> {};

// An older design's year must open exactly one other screen and close this one.
TEST_P(FormularioModelo390Rutas, ElAnoDeOtroDisenoPasaASuPantallaYCierra) {
  QList<int> abiertas, pasados;
  e->App().EntrarenPrincipal = true;
  e->App().ConstruirMenuAcceso(QString(), QString());
  // Modelo390Paso is noted at the moment the other screen is created, which is when that screen
  // needs to find the year.
  e->App().OnCrear = [&](int Formulario, const QString&, int) {
    abiertas << Formulario;
    pasados << DatosPrincipal().Modelo390Paso;
  };
  EXPECT_TRUE(AbrirYPasar(GetParam().Ano));
  EXPECT_EQ(abiertas, QList<int>{GetParam().Pantalla});
  EXPECT_EQ(pasados, QList<int>{GetParam().Ano});
}

// 2010 and 2011 share screen 136; the other years in the list each have their own.
INSTANTIATE_TEST_SUITE_P(Anos, FormularioModelo390Rutas,
                         ::testing::Values(CasoRuta390{2011, 136}, CasoRuta390{2010, 136}, CasoRuta390{2008, 134},
                                           CasoRuta390{2009, 135}, CasoRuta390{2013, 138}),
                         [](const ::testing::TestParamInfo<CasoRuta390>& i) { return std::to_string(i.param.Ano); });

TEST_F(FormularioModelo390Pantalla, SinAnoPasadoProponeElAnteriorOrdinariaYUnAnoVacioNoPasaNada) {
  QList<int> abiertas;
  e->App().EntrarenPrincipal = true;
  e->App().ConstruirMenuAcceso(QString(), QString());
  e->App().OnCrear = [&](int Formulario, const QString&, int) { abiertas << Formulario; };
  // With no year passed, the screen proposes the one before the clock's, 2015 - 1 = 2014, and type
  // 1.
  Abrir(0);
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 2014);
  EXPECT_EQ(f->TipoDeclaracion->Valor().toInt(), 1);
  EXPECT_EQ(f->EtiEjercicio->text(), "2014");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El modelo 390 no está calculado|¿Desea realizar el cálculo?"});
  // An emptied year is not an older one: no other screen may be opened and this one must stay.
  f->Ejercicio->setValor(0);
  f->EjercicioSalidaconCambio();
  EXPECT_TRUE(abiertas.isEmpty());
  EXPECT_TRUE(f->isVisible());
}

TEST_F(FormularioModelo390Pantalla, UnAnoPorEncimaDeLaVersionSeRechazaYSeVacia) {
  Abrir(2014);
  // Removes the opening question, leaving only the refusal to compare.
  Mensajes().Limpiar();
  Leer(2016, 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite emitir el modelo 390 del ejercicio indicado|"});
  // The refused year is emptied, so it cannot be used as a key afterwards.
  EXPECT_EQ(f->Ejercicio->Valor().toInt(), 0);
}

// First compares each page with the table of fields, then checks that each field's number fits the
// limit set for its kind.
TEST_F(FormularioModelo390Pantalla, LasNuevePaginasTienenSusCamposYCabenEnLosRegistros) {
  Abrir(2014);
  int textos = 0, importes = 0, fechas = 0, enteros = 0, numeros = 0;
  for (int i = 1; i <= 9; ++i) {
    // Comparing sets ignores the order of the fields and fails both on a missing field and on one
    // too many.
    QSet<QString> hay;
    for (TEntrada* c : CamposModelo390(f->Tablero[i])) {
      hay.insert(c->objectName());
      // Each field needs a box of the same name with "Eti" in front in the page definition.
      EXPECT_FALSE(f->Tablero[i]->Caja("Eti" + c->objectName()).isEmpty()) << c->objectName().toStdString();
    }
    // The boards are numbered from 1 and the table from 0, hence the i - 1.
    const QStringList& tabla = Paginas390()[i - 1].Campos;
    EXPECT_EQ(hay, QSet<QString>(tabla.begin(), tabla.end())) << "página " << i;
  }
  for (TEntrada* c : CamposModelo390(f.get())) {
    TClaveCelda390 k;
    // Splits a field name into kind and number. A name it cannot read stops the test, because k
    // would then say nothing about the field.
    ASSERT_TRUE(ClaveCampo390(c->objectName(), k));
    switch (k.Tipo) {
      case tcTexto390: ++textos; EXPECT_LE(k.Numero, kTextos390); break;
      case tcImporte390: ++importes; EXPECT_LE(k.Numero, kImportes390); break;
      case tcFecha390: ++fechas; EXPECT_LE(k.Numero, kFechas390); break;
      case tcEntero390: ++enteros; break;
      default: ++numeros; EXPECT_LE(k.Numero, kNumeros390); break;
    }
  }
  // Exact totals, 525 fields in all, so adding or removing one on a page means updating this line
  // too.
  EXPECT_EQ(QList<int>({textos, importes, fechas, enteros, numeros}), QList<int>({72, 399, 3, 0, 51}));
  // A few boxes of the table, checked against the form's own numbers.
  EXPECT_TRUE(Paginas390()[6].Campos.contains("Importe999"));
  // Index 8 is page 9, as index 6 above is page 7.
  EXPECT_TRUE(Paginas390()[8].Campos.contains("Importe642"));
  EXPECT_FALSE(C("Importe999")->isEnabled());
}

// The activities' epigraphs and the wording expected when the screen opens.
struct CasoExento {
  const char* Nombre;
  QStringList Epigrafes;
  const char* Mensaje;
};
class FormularioModelo390Exencion : public FormularioModelo390Pantalla,
                                    public ::testing::WithParamInterface<CasoExento> {};

TEST_P(FormularioModelo390Exencion, LaPreguntaDelCalculo) {
  // Codes run from 1 so that each activity has its own key.
  int cod = 0;
  for (const QString& epi : GetParam().Epigrafes)
    e->Insertar(49, {{"COD", ++cod}, {"NOM", "Actividad"}, {"TIP", 1}, {"EPI", epi}});
  Abrir(2014, true);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(GetParam().Mensaje) + "|¿Desea realizar el cálculo?"});
  // The exemption only changes the question: once answered yes, both steps run, page 1 before the
  // accounts.
  EXPECT_EQ(pasos, (QStringList{"CalculosPagina1", "CalculoContabilidad"}));
  EXPECT_EQ(f->Emision->Valor().toInt(), 20150210);
}

// Letting epigraphs count with or without the dot, as in 861.1 and 8612. The three-digit 861 does
// not exempt, and neither does an empty list of activities.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormularioModelo390Exencion,
    ::testing::Values(
        CasoExento{"Arrendamientos", {"861.1", "8612"},
                   "La empresa, por la actividad que desarrolla, está exenta de presentar el modelo 390"},
        CasoExento{"TresCifras", {"861"}, "El modelo 390 no está calculado"},
        CasoExento{"SinActividades", {}, "El modelo 390 no está calculado"}),
    [](const ::testing::TestParamInfo<CasoExento>& i) { return std::string(i.param.Nombre); });

TEST_F(FormularioModelo390Pantalla, OrdinariaYSustitutivaGuardanCeldasAparteYLosSellosSiguenALosCambios) {
  Abrir(2014, false);
  // Box 1 alone feeds the totals 33, 99 and 108, so this return is stored as four cells.
  C("Importe1")->setValor(1000);
  f->CalcularTotales();
  EXPECT_EQ(C("Importe33")->Valor().toDouble(), 1000.0);
  f->Emision->setValor(20150210);
  f->NoSacarMensaje = true;
  ASSERT_TRUE(f->Barra1->Grabacion());
  Leer(2014, 2);
  // The substitutive return does not exist yet, although the ordinary one of the same year does.
  ASSERT_TRUE(f->Barra1->Insertar);
  EXPECT_EQ(f->EtiSustitutiva->text(), "X");
  EXPECT_TRUE(f->Anterior->isVisibleTo(f.get()));
  // CalcularTotales is not called this time, so a single cell is stored for type 2.
  C("Importe1")->setValor(500);
  f->Emision->setValor(20150211);
  ASSERT_TRUE(f->Barra1->Grabacion());
  const QStringList cuatro{"2014/1/2/1=1000.00", "2014/1/2/33=1000.00", "2014/1/2/99=1000.00",
                           "2014/1/2/108=1000.00"};
  QStringList todas = Celdas();
  EXPECT_EQ(todas.filter(QStringLiteral("2014/1/")), cuatro);
  EXPECT_EQ(todas.filter(QStringLiteral("2014/2/")), QStringList{"2014/2/2/1=500.00"});

  // Stamps of an earlier output: a save without changes keeps them, a
  // changed box clears both.
  e->Conexion()->Ejecutar(
      QStringLiteral("UPDATE %1 SET FECLIS=20150301, FECFIC=20150302").arg(TEmpresaPantalla::Tabla(481)));
  // The update above has no condition and stamps both types. The return is read again so that the
  // save starts from the stored stamps.
  Leer(2014, 1);
  ASSERT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(C("Importe1")->Valor().toDouble(), 1000.0);
  f->Barra1->Grabacion();
  EXPECT_EQ(Sellos(1), "20150301/20150302");
  Leer(2014, 1);
  C("Importe1")->setValor(1200);
  // Marks the return as changed after setting the value from code; this is the difference from the
  // save before, which kept the stamps.
  f->Barra1->setHayModificacion(true);
  ASSERT_TRUE(f->Barra1->Grabacion());
  EXPECT_EQ(Sellos(1), "0/0");
  // Type 2 keeps its stamps, so the reset reached only the header being saved.
  EXPECT_EQ(Sellos(2), "20150301/20150302");
}

// Both types are stored for the same year, and deleting the substitutive one must leave the
// ordinary cell of 10.00.
TEST_F(FormularioModelo390Pantalla, ElBorradoQuitaLasCeldasDeSuTipoSolo) {
  Abrir(2014, false);
  f->NoSacarMensaje = true;
  C("Importe1")->setValor(10);
  f->Emision->setValor(20150210);
  ASSERT_TRUE(f->Barra1->Grabacion());
  Leer(2014, 2);
  C("Importe2")->setValor(20);
  f->Emision->setValor(20150210);
  ASSERT_TRUE(f->Barra1->Grabacion());
  // Read back after the save, so that the deletion works on a stored return and not on one being
  // inserted.
  Leer(2014, 2);
  ASSERT_FALSE(f->Barra1->Insertar);
  ASSERT_TRUE(f->Barra1->BorradoMaestro(false));
  EXPECT_EQ(Celdas(), QStringList{"2014/1/2/1=10.00"});
}

TEST_F(FormularioModelo390Pantalla, LaContabilidadSaltaLasPaginasCincoYSeis) {
  Abrir(2014);
  QList<int> vistas{f->Pagina};
  for (int i = 0; i < 7; ++i) {
    f->Barra1Funcion(34);
    vistas << f->Pagina;
  }
  // Seven presses from page 1: 4 is followed by 7, and the last press stays on 9.
  EXPECT_EQ(vistas, (QList<int>{1, 2, 3, 4, 7, 8, 9, 9}));
  f->Barra1Funcion(31);
  f->Barra1Funcion(31);
  EXPECT_EQ(f->Pagina, 7);
  // Going back makes the same jump, from 7 straight to 4.
  f->Barra1Funcion(10);
  EXPECT_EQ(f->Pagina, 4);
  EXPECT_TRUE(f->Tablero[4]->isVisible());
}

TEST_F(FormularioModelo390Pantalla, SinLaDefinicionDeLasPaginasAvisaUnaVezYSigueUtilizable) {
  // Removed from the test's own root before opening. The ASSERT also confirms that the file was
  // there, as otherwise the test would prove nothing.
  ASSERT_TRUE(QFile::remove(raiz.Ruta(QStringLiteral("ZIDUDU/MODELOS/MODELO390_15/MODELO390_15.JSON"))));
  Abrir(2014, false);
  // The warning comes once for the nine pages, and the calculation question still follows it.
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Faltan ficheros auxiliares para acceder al modelo|Debe estar conectado a Internet para descargarlos",
                         "El modelo 390 no está calculado|¿Desea realizar el cálculo?"}));
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->NoGraficos);
  EXPECT_TRUE(C("Importe1")->isVisibleTo(f.get()) || f->Pagina == 1);
  EXPECT_TRUE(C("Texto4")->isVisible());
}


// The outputs of the screen: the panels' checks, the file after the save
// with its stamp, the print panel only for a person, and the draft from the
// saved return.
class FormularioModelo390Salidas : public FormularioModelo390Pantalla {
 protected:
  // The base builds the environment first; the folder is then set in the parameters, where the
  // outputs look for it.
  void SetUp() override {
    FormularioModelo390Pantalla::SetUp();
    ParametrosActual().RutaFicherosAEAT = carpeta.path();
    Escritorio().Limpiar();
  }
  // A 2014 return by hand whose checks pass: main activity, key, box 86 0.
  void Teclear() {
    // Declining the calculation leaves the two recorded steps out, so the return is exactly what
    // is typed here plus its totals.
    Abrir(2014, false);
    C("Texto4")->setValor(QStringLiteral("Comercio"));
    C("Texto10")->setValor(QStringLiteral("1"));
    C("Importe1")->setValor(1000);
    f->CalcularTotales();
    f->Emision->setValor(20150210);
    Mensajes().Limpiar();
  }
  // In accounting the name carries the year and EMP1 at the end instead of starting with a company
  // code.
  QString Fichero() const { return carpeta.path() + QStringLiteral("/390_2014_EMP1.XML"); }
  QTemporaryDir carpeta;
};

TEST_F(FormularioModelo390Salidas, SinAnoLosPanelesAvisanYNoGrabanNada) {
  Abrir(2014, false);
  // Only the year is emptied, with the type still filled, and that is enough for the three checks
  // to refuse.
  f->Ejercicio->setValor(0);
  Mensajes().Limpiar();
  f->PanelFichero->ClickenPanel();
  bool noSeguir = false;
  f->PanelBorradorChequear(noSeguir);
  EXPECT_TRUE(noSeguir);
  noSeguir = false;
  f->PanelModeloChequear(noSeguir);
  EXPECT_TRUE(noSeguir);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Faltan datos para generar modelo|",
                                              "Faltan datos para generar el borrador del modelo|",
                                              "Faltan datos para generar modelo|"}));
  // No header was written, so the refusal comes before the save.
  EXPECT_EQ(Sellos(1), "sin cabecera");
  EXPECT_FALSE(QFileInfo::exists(Fichero()));
}

TEST_F(FormularioModelo390Salidas, ElFicheroSinIrALaPaginaSellaHoyEnFECFIC) {
  Teclear();
  Mensajes().Responder(false);  // not to the agency's page
  f->PanelFichero->ClickenPanel();
  EXPECT_TRUE(QFileInfo::exists(Fichero()));
  // Today by the fixed clock. Printing would fill the first of the two dates instead.
  EXPECT_EQ(Sellos(1), "0/20150210");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Ficheros generados: ") + Fichero() +
                        QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  // The question was answered no, so no address may have been opened.
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  // The return was saved first, and the screen shows it read again.
  EXPECT_TRUE(Celdas().contains(QStringLiteral("2014/1/2/1=1000.00")));
  EXPECT_FALSE(f->Barra1->Insertar);
  EXPECT_EQ(C("Texto4")->Valor().toString(), QStringLiteral("Comercio"));
}

// A refused file still saves the return, but the stamp must not go on claiming that a valid file
// exists.
TEST_F(FormularioModelo390Salidas, LosErroresRechazadosGrabanLaDeclaracionPeroSellanCero) {
  // A file generated before: a refused one stamps 0 over it.
  e->Insertar(481, {{"ANO", 2014}, {"TIPDEC", 1}, {"FECFIC", 20150101}});
  Teclear();
  // The header inserted above makes this a stored return, which is how the old FECFIC of 20150101
  // is there to be overwritten.
  ASSERT_FALSE(f->Barra1->Insertar);
  // Replaces the accepted key 1 with one that the checks report as an error.
  C("Texto10")->setValor(QStringLiteral("7"));
  // The answers are used in order: the first declines the list of errors, the second declines
  // generating in spite of them.
  Mensajes().Responder(false);  // no list
  Mensajes().Responder(false);  // not in spite of the errors
  f->PanelFichero->ClickenPanel();
  EXPECT_FALSE(QFileInfo::exists(Fichero()));
  EXPECT_EQ(Sellos(1), "0/0");
  EXPECT_TRUE(Celdas().contains(QStringLiteral("2014/1/2/1=1000.00")));
}

TEST_F(FormularioModelo390Salidas, LaImpresionSoloParaQuienNoEsSociedadYSellaFECLIS) {
  // The screen loads the return's company from the parameters, whose kind
  // of company decides.
  const int tipo = ParametrosActual().TipoEmpresa;
  // The kind of company is set in the parameters before opening, because the screen loads it from
  // there.
  ParametrosActual().EsSociedad = true;
  ParametrosActual().TipoEmpresa = 1;
  Abrir(2014, false);
  EXPECT_FALSE(f->PanelModelo->isVisibleTo(f.get()));
  // Closed before the parameters change, so the second part starts with a new screen.
  f.reset();
  ParametrosActual().EsSociedad = false;
  ParametrosActual().TipoEmpresa = tipo;
  Teclear();
  EXPECT_TRUE(f->PanelModelo->isVisibleTo(f.get()));
  f->PanelModelo->ClickenPanel();
  EXPECT_EQ(Sellos(1), "20150210/0");
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se va a acceder a la página Web de la Agencia Tributaria|para generar la predeclaración"});
}

TEST_F(FormularioModelo390Salidas, ElBorradorGrabaAntesYSaleEnPDFConLoTecleado) {
  Teclear();
  // Added after Teclear and never saved by the test, so finding 250.00 among the cells proves that
  // the draft saves first.
  C("Importe5")->setValor(250);  // typed, not yet saved
  QList<TOperacionBorrador> operaciones;
  EstablecerObservadorBorradores([&](const TOperacionBorrador& o) { operaciones << o; });
  f->PanelBorradorBotonPulsado();
  // Removes the observer while the list it writes to still exists.
  EstablecerObservadorBorradores({});
  EXPECT_TRUE(Celdas().contains(QStringLiteral("2014/1/2/5=250.00")));
  QStringList textos;
  int pdf = 0;
  for (const TOperacionBorrador& o : operaciones) {
    // Keeps only the texts written to box 5; exactly one is expected, so a repeated write would
    // fail too.
    if (o.Operacion == 1 && o.Nombre == QLatin1String("EtiImporte5")) textos << o.Valor;
    if (o.Operacion == 4) ++pdf;
  }
  EXPECT_EQ(pdf, 1);
  ASSERT_EQ(textos.size(), 1);
  EXPECT_TRUE(textos.first().startsWith(QStringLiteral("250"))) << textos.first().toStdString();
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

}  // namespace
