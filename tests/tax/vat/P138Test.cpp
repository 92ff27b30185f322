// Screen 138, the Modelo 390 of 2012 and 2013, on the local engine: the
// years handed to the other screens (2010 and 2011 to their own screen,
// whose cells share the files), the year ceiling, the field set of the
// seven pages, the insolvency mark hidden in 2013, worked example C
// calculated with the pro-rata row, the activity keys, a declined
// calculation that leaves the date to be typed, the legal person's PDF
// button and the page keys; the agency's file of what was saved with its
// checks and the agency's page opened only after a written file, and the
// draft of the stored cells. The engine side of the calculation and of the
// file is tested on both engines beside it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/CommitQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/Entorno.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"
#include "support/widgets/DialogoModal.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/FormularioDocumentos.h"
#include "tax/vat/P138.h"
#include "PantallaModelo390Prueba.h"
#include "tax/PaginaModelo.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/SalidaBorradores.h"

namespace {

using modelo390_prueba::CasoRuta390;

class F138Modelo390 : public modelo390_prueba::FPantalla390<TF138> {
 protected:
  F138Modelo390() : FPantalla390(QDate(2013, 3, 10)) {}
  void SetUp() override {
    FPantalla390::SetUp();
    DatosPrincipal().AnoVersion1 = 2013;
  }
  // Worked example C: 2012, final pro-rata 50 from the period holding
  // 31 December.
  void EjemploC() {
    auto asiento = [this](int Asitip, int Cod, int Tipfac, double B, double P, double Q, double Brec = 0,
                          double Prec = 0, double Crec = 0, const char* Pro = "") {
      Factura390("2012", Asitip, Cod, 20120301 + Cod, Tipfac, B, P, Q, Brec, Prec, Crec, Pro);
    };
    asiento(1, 1, 1, 1000, 18, 180);
    asiento(1, 2, 1, 100, 8, 8, 100, 1, 1);
    asiento(2, 3, 2, 200, 21, 42);
    asiento(2, 4, 1, 100, 21, 21, 0, 0, 0, "*");
    e->Insertar(20, {{"COD", "2012A"}, {"NOM", "A"}, {"INI", 20120101}, {"FIN", 20120630}, {"PRO", 10},
                     {"PROFIN", 20}, {"TIPPRO", 1}});
    e->Insertar(20, {{"COD", "2012B"}, {"NOM", "B"}, {"INI", 20120701}, {"FIN", 20121231}, {"PRO", 40},
                     {"PROFIN", 50}, {"TIPPRO", 2}});
  }
};

class F138Rutas : public F138Modelo390, public ::testing::WithParamInterface<CasoRuta390> {};

TEST_P(F138Rutas, ElAnoDeOtraPantallaPasaASuPantallaYCierra) {
  ComprobarPaso(GetParam().Ano, GetParam().Pantalla);
}

// 2010 and 2011 go to screen 136: both keep their cells in files 180/181,
// and a return of 2010 saved here would lose on a save there the boxes of
// 10 and 21 % that screen 136 has no fields for.
INSTANTIATE_TEST_SUITE_P(Anos, F138Rutas,
                         ::testing::Values(CasoRuta390{2009, 135}, CasoRuta390{2008, 134}, CasoRuta390{2010, 136},
                                           CasoRuta390{2011, 136}, CasoRuta390{2014, 140},
                                           CasoRuta390{2030, 140}),
                         [](const ::testing::TestParamInfo<CasoRuta390>& i) { return std::to_string(i.param.Ano); });

TEST_F(F138Modelo390, UnAnoPorEncimaDeLaVersionSeRechazaYSeVacia) {
  DatosPrincipal().AnoVersion1 = 2012;
  Abrir(2013);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite emitir el modelo 390 del ejercicio indicado|"});
  EXPECT_EQ(f->Ano->Valor().toInt(), 0);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(F138Modelo390, LasPaginasTienenLosCamposDeSuTablaYCabenEnLosRegistros) {
  Abrir(2012);
  EXPECT_EQ(f->windowTitle(), "Modelo 390");
  auto rango = [](const char* p, int a, int b) {
    QStringList l;
    for (int n = a; n <= b; ++n) l << QLatin1String(p) + QString::number(n);
    return l;
  };
  const QMap<int, QStringList> tabla{
      {1, rango("Texto", 1, 35) + rango("Texto", 82, 90) + rango("Fecha", 1, 3)},
      {2, rango("Importe", 1, 14) + rango("Importe", 21, 47) + rango("Importe", 500, 505) +
              rango("Importe", 527, 554) + rango("Importe", 599, 602)},
      {3, rango("Importe", 48, 53) + rango("Importe", 190, 207) + rango("Importe", 506, 521) +
              rango("Importe", 555, 574) + rango("Importe", 603, 622)},
      {4, rango("Importe", 54, 65) + rango("Importe", 208, 225) + QStringList{"Importe522"} +
              rango("Importe", 575, 598) + rango("Importe", 623, 639)},
      {6, rango("Importe", 84, 86) + rango("Importe", 92, 108) +
              QStringList{"Importe110", "Importe112", "Importe227", "Importe228", "Importe524", "Importe999"} +
              rango("Numero", 1, 5)},
      {7, rango("Texto", 46, 50) + rango("Texto", 55, 59) + rango("Texto", 64, 68) +
              QStringList{"Importe109", "Importe111", "Importe113", "Importe115", "Importe116"} + rango("Importe", 230, 232) +
              QStringList{"Importe523"} + rango("Importe", 906, 909) + rango("Importe", 927, 929) +
              QStringList{"Importe934"} + rango("Numero", 47, 51)},
      {8, rango("Importe", 139, 189) + rango("Importe", 640, 642)}};
  for (auto it = tabla.begin(); it != tabla.end(); ++it) {
    QSet<QString> hay;
    for (TEntrada* c : CamposModelo390(f->Tablero[it.key()])) {
      hay.insert(c->objectName());
      EXPECT_FALSE(f->Tablero[it.key()]->Caja("Eti" + c->objectName()).isEmpty()) << c->objectName().toStdString();
    }
    EXPECT_EQ(hay, QSet<QString>(it.value().begin(), it.value().end())) << "página " << it.key();
  }
  for (TEntrada* c : CamposModelo390(f.get())) {
    TClaveCelda390 k;
    ASSERT_TRUE(ClaveCampo390(c->objectName(), k));
    const int limite = k.Tipo == tcTexto390 ? kTextos390 : k.Tipo == tcImporte390 ? kImportes390
                       : k.Tipo == tcFecha390 ? kFechas390 : k.Tipo == tcEntero390 ? kEnteros390 : kNumeros390;
    EXPECT_LE(k.Numero, limite) << c->objectName().toStdString();
  }
}

TEST_F(F138Modelo390, En2013SeOcultaLaMarcaDeConcursoDe2012) {
  Abrir(2012);
  auto* rotulo = f->findChild<QLabel*>("Acreedores1");
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), "Se ha declarado concurso de acreedores a partir del 31/10/2012");
  EXPECT_TRUE(C("Texto34")->isVisibleTo(f.get()));
  EXPECT_TRUE(rotulo->isVisibleTo(f.get()));
  f.reset();
  Abrir(2013);
  EXPECT_FALSE(C("Texto34")->isVisibleTo(f.get()));
  EXPECT_FALSE(f->findChild<QLabel*>("Acreedores1")->isVisibleTo(f.get()));
  EXPECT_TRUE(C("Texto35")->isVisibleTo(f.get()));
}

TEST_F(F138Modelo390, ElEjemploCCalculadoConLaFilaDeProrrataDelPeriodoDeDiciembre) {
  EjemploC();
  Abrir(2012, true);
  EXPECT_EQ(f->PorcentajeProrrata, 50);
  const std::pair<const char*, const char*> esperadas[] = {
      {"Importe33", "1300.00"}, {"Importe34", "230.00"}, {"Importe47", "231.00"}, {"Importe48", "100.00"},
      {"Importe49", "10.50"},   {"Importe56", "200.00"}, {"Importe57", "42.00"},  {"Importe64", "52.50"},
      {"Importe65", "178.50"},  {"Importe84", "178.50"}, {"Importe86", "178.50"}, {"Importe102", "100.00"},
      {"Importe99", "1000.00"}, {"Importe108", "1100.00"}, {"Importe527", "100.00"}, {"Importe38", "1.00"},
      {"Importe115", "1100.00"}, {"Importe116", "1100.00"}};
  for (const auto& [n, v] : esperadas) EXPECT_EQ(Imp(n), v) << n;
  EXPECT_EQ(C("Texto64")->Valor().toString(), "E");
  EXPECT_EQ(C("Numero47")->Valor().toDouble(), 50.0);
  EXPECT_EQ(f->CampoFecha390->Valor().toInt(), 20130310);
  // Without the common territory's share the working box and the result
  // are 0 and the result of the other administrations is all of it.
  C("Importe93")->setValor(12.5);
  C("Numero1")->setValor(0);
  f->CalcularTotales();
  EXPECT_EQ(Imp("Importe999"), "0.00");
  EXPECT_EQ(Imp("Importe92"), "0.00");
  EXPECT_EQ(Imp("Importe94"), "-12.50");
}

TEST_F(F138Modelo390, RehusadoElCalculoLaGrabacionPideLaFecha) {
  EjemploC();
  Abrir(2012, false);
  EXPECT_EQ(Imp("Importe33"), "0.00");
  EXPECT_EQ(f->CampoFecha390->Valor().toInt(), 0);
  Mensajes().Limpiar();
  EXPECT_FALSE(f->Barra1->Grabacion());
  EXPECT_TRUE(Mensajes().Textos().join("\n").contains("Faltan datos para grabar registro"))
      << Mensajes().Textos().join("\n").toStdString();
  EXPECT_TRUE(e->Filas(180, QStringLiteral("ANO")).isEmpty());
}

TEST_F(F138Modelo390, LasClavesDeActividadSiguenLaAnteriorYLa4NoLlevaEpigrafe) {
  const std::tuple<int, const char*> actividades[] = {{1, "861.2"}, {2, "501"}, {9, "502"}, {4, "A01"}, {1, "862"}};
  int cod = 0;
  for (const auto& [tip, epi] : actividades)
    e->Insertar(49, {{"COD", ++cod}, {"NOM", "x"}, {"TIP", tip}, {"EPI", epi}, {"CNAE", 4711}});
  Abrir(2012, true);
  const char* claves[] = {"3", "2", "2", "4", "3"};
  const char* epigrafes[] = {"861.2", "501", "502", "", "862"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(C(QStringLiteral("Texto%1").arg(10 + i))->Valor().toString(), claves[i]) << i;
    EXPECT_EQ(C(QStringLiteral("Texto%1").arg(16 + i))->Valor().toString(), epigrafes[i]) << i;
  }
}

TEST_F(F138Modelo390, LaPersonaJuridicaNoHacePDFPeroSiImprimeElFicheroYElBorrador) {
  ParametrosActual().EsSociedad = true;
  Abrir(2012, false);
  EXPECT_FALSE(f->Barra1->Icono(6)->isEnabled());
  EXPECT_TRUE(f->Barra1->Icono(7)->isEnabled());
  EXPECT_TRUE(f->Barra1->Icono(8)->isEnabled());
  EXPECT_TRUE(C("Texto25")->isVisibleTo(f.get()));
}

TEST_F(F138Modelo390, LasTeclasDePaginaRecorrenLasSietePaginasSinDarLaVuelta) {
  Abrir(2012);
  for (int pagina : {2, 3, 4, 6, 7, 8}) {
    f->Barra1Funcion(pagina % 2 ? 11 : 34);
    EXPECT_EQ(f->Pagina, pagina);
    EXPECT_TRUE(f->Tablero[pagina]->isVisibleTo(f.get()));
  }
  f->Barra1Funcion(11);
  EXPECT_EQ(f->Pagina, 8);
  for (int pagina : {7, 6, 4, 3, 2, 1}) {
    f->Barra1Funcion(pagina % 2 ? 10 : 31);
    EXPECT_EQ(f->Pagina, pagina);
  }
  f->Barra1Funcion(10);
  EXPECT_EQ(f->Pagina, 1);
}

}  // namespace

namespace {

// The agency's file of the return just saved, on the company's folder:
// worked example C with its main activity and its payments, so that the
// checks find nothing unless a case takes one of them away.
class F138Fichero : public F138Modelo390 {
 protected:
  void SetUp() override {
    F138Modelo390::SetUp();
    raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("AEAT390=https://p390.prueba"),
                                                    QStringLiteral("AEATSERVICIOS=https://servicios.prueba")});
    ParametrosActual().EsSociedad = true;
    ParametrosActual().TipoEmpresa = 1;
    ParametrosActual().RutaFicherosAEAT = carpeta.path();
    Escritorio().Limpiar();
    EstablecerPreviewListado([this](const TDatosReport& d) {
      ASSERT_TRUE(d.InformeVZK);
      titulos << d.InformeVZK->Titulo;
      TClientDataSet* datos = d.InformeVZK->FicheroDataSet;
      ASSERT_NE(datos, nullptr);
      for (datos->First(); !datos->Eof(); datos->Next()) {
        QStringList columnas;
        for (int c = 0; c < datos->Fields().size(); ++c) columnas << datos->ValorCampo(c).toString();
        errores << columnas.join('|');
      }
    });
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    F138Modelo390::TearDown();
  }
  // Example C calculated on 10 March 2013, its main activity typed and
  // box 95 paid as box 86 asks.
  void Preparado() {
    if (!ejemplo) EjemploC();
    ejemplo = true;
    Abrir(2012, true);
    C("Texto4")->setValor(QStringLiteral("Comercio al por menor"));
    C("Texto10")->setValor(QStringLiteral("1"));
    C("Texto16")->setValor(QStringLiteral("651.1"));
    C("Importe95")->setValor(178.5);
    Mensajes().Limpiar();
    Escritorio().Limpiar();
  }
  QString Fichero() const { return carpeta.path() + QStringLiteral("/390__2012_EMP1.XML"); }
  static QString Direccion(const char* Host, const char* Servicio, const QString& Fichero) {
    return QString::fromLatin1(Host) +
           QStringLiteral("/es13/h/servurlp.html?WEB=INTERNET&PRG=390&EJE=2012&VER=1.00&URL=") +
           QString::fromLatin1(Servicio) + QStringLiteral("&IDI=E&EXT=?FIC=") +
           QString::fromLatin1(QUrl::toPercentEncoding(Fichero));
  }
  QByteArray Escrito() const {
    QFile x(Fichero());
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
  }
  QTemporaryDir carpeta;
  QStringList titulos, errores;
  bool ejemplo = false;
};

// Function 7 saves the return and then writes its file in the 2012 design,
// named with two underscores; the filing page opens only on a yes.
TEST_F(F138Fichero, LaPresentacionEscribeElDoradoYAbreLaPaginaSoloSiSeQuiere) {
  for (bool web : {false, true}) {
    Preparado();
    Mensajes().Responder(web);
    f->Barra1Funcion(7);
    EXPECT_EQ(DiferenciaConDorado(Escrito(), LeerDorado(QStringLiteral("390-2012-pantalla.xml"))), QString());
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{QStringLiteral("Ficheros generados: ") + Fichero() +
                          QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
    EXPECT_EQ(Escritorio().direcciones,
              web ? QStringList{Direccion("https://p390.prueba", "PIR", Fichero())} : QStringList());
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList{"390__2012_EMP1.XML"});
    EXPECT_EQ(e->Filas(180, QStringLiteral("ANO")).value(0).value("FECEMI").toInt(), 20130310);
    f.reset();
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(180));
  }
}

// Function 6 writes the same file and goes to the pre-declaration page.
TEST_F(F138Fichero, LaPredeclaracionEscribeElFicheroYVaALaPaginaDeImpresion) {
  Preparado();
  f->Barra1Funcion(6);
  EXPECT_EQ(DiferenciaConDorado(Escrito(), LeerDorado(QStringLiteral("390-2012-pantalla.xml"))), QString());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Se va a acceder a la página Web de la Agencia Tributaria|para generar la predeclaración"});
  EXPECT_EQ(Escritorio().direcciones, QStringList{Direccion("https://servicios.prueba", "IMP", Fichero())});
}

// The three checks listed in "Errores138" with their pages; a no to the
// file leaves the folder empty and the page closed, and the return saved.
TEST_F(F138Fichero, LosErroresSeListanYSinQuererElFicheroNoHayFicheroNiPagina) {
  Preparado();
  C("Texto4")->setValor(QString());
  C("Texto10")->setValor(QStringLiteral("7"));
  C("Importe95")->setValor(178.49);
  Mensajes().Responder(true);   // see the list
  Mensajes().Responder(false);  // not in spite of the errors
  f->Barra1Funcion(7);
  EXPECT_EQ(titulos, QStringList{"Errores producidos en el Modelo 390"});
  EXPECT_EQ(errores, (QStringList{"1|1|Actividad principal obligatoria",
                                  "2|1|La clave de la Actividad principal debe estar comprendida entre 1 y 6",
                                  "3|6|La casilla 86 debe ser igual a [95 - 96 - 524 - 97 - 98]"}));
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Se han detectado errores en la generación del fichero|Confirme si desea visualizar una "
                         "relación de los mismos",
                         "Confirme si desea generar el fichero a pesar de los errores|"}));
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_TRUE(Celdas(2012).contains("(2012,2,95)"));
}

// A file that cannot be written opens no agency page: the writer has said
// why, and the page would offer a file that is not there.
TEST_F(F138Fichero, UnFicheroQueNoSePuedeEscribirNoAbreLaPagina) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("390__2012_EMP1.XML")));
  for (int funcion : {6, 7}) {
    Preparado();
    f->Barra1Funcion(funcion);
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error en la creación del fichero XML|Revise la "
                                               "ruta de creación del fichero"})
        << funcion;
    EXPECT_TRUE(Escritorio().direcciones.isEmpty()) << funcion;
    EXPECT_TRUE(QFileInfo(Fichero()).isDir()) << funcion;
    EXPECT_EQ(e->Filas(180, QStringLiteral("ANO")).size(), 1) << funcion;
    f.reset();
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(180));
  }
}

// Both outputs need the folder: unset, or set to one that does not exist;
// the return stays saved and nothing is written.
TEST_F(F138Fichero, SinCarpetaNingunaSalidaEscribeYLaDeclaracionQuedaGrabada) {
  struct {
    int funcion;
    QString ruta;
    const char* pregunta;
  } casos[] = {{6, QString(), "Debe configurar la ruta en donde se grabará el fichero|Confirme si desea indicarla"},
               {7, carpeta.path() + "/NOEXISTE", "La ruta para grabar el fichero no existe|Confirme si desea modificarla"},
               {6, carpeta.path() + "/NOEXISTE", "La ruta para grabar el fichero no existe|Confirme si desea modificarla"}};
  for (const auto& c : casos) {
    Preparado();
    ParametrosActual().RutaFicherosAEAT = c.ruta;
    Mensajes().Responder(false);
    f->Barra1Funcion(c.funcion);
    EXPECT_EQ(Mensajes().Textos(), QStringList{QString::fromUtf8(c.pregunta)}) << c.funcion;
    EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Escritorio().direcciones.isEmpty());
    EXPECT_TRUE(Celdas(2012).contains("(2012,2,86)")) << c.funcion;
    f.reset();
    e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM ") + TEmpresaPantalla::Tabla(180));
  }
}

// Only 2012 and 2013 are written in this design: a year of another
// design that reached the output (2011 shares files 180/181) is refused
// after its save, with no file.
TEST_F(F138Fichero, OtroAnoNoSeEscribeEnElDisenoDe2012) {
  Preparado();
  for (int ano : {2011, 2014}) {
    Mensajes().Limpiar();
    f->AnoGrabado = ano;
    f->ProcesoInternet = true;
    f->Barra1DespuesdeGrabar();
    f->ProcesoInternet = false;
    EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no permite generar modelos 390 de ese ejercicio|"}) << ano;
  }
  EXPECT_TRUE(QDir(carpeta.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

// Function 8 saves and drafts the stored cells on the 2012 form with the
// output chosen: values typed after the last save (a surcharge box and a
// mark of the 2012 form) are on the draft, the return's date in the legal
// person's block.
TEST_F(F138Fichero, ElBorradorSaleDeLasCeldasGrabadasEnElFormularioDe2012) {
  ParametrosActual().EMail = QStringLiteral("emp1@example.invalid");
  Preparado();
  ASSERT_TRUE(f->Barra1->Grabacion());
  f->Ano->setValor(2012);
  f->Barra1->SalidaCampoClave(1, f.get());
  C("Importe599")->setValor(75.25);
  C("Texto82")->setValor(QStringLiteral("*"));
  f->Barra1->setHayModificacion(true);
  const TBorrador390 b = BorradorPDF();
  EXPECT_EQ(b.Asunto, QStringLiteral("Modelo 390. Ejercicio 2012"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiImporte599")), QStringLiteral("75,25"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiImporte530")), QStringLiteral("180,00"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiImporte606")), QStringLiteral("10,50"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiTexto82")), QStringLiteral("X"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiEjercicio")), QStringLiteral("2012"));
  EXPECT_EQ(b.Escrito(QStringLiteral("EtiFechaJuridica")), QStringLiteral("10 de Marzo de 2013"));
  EXPECT_TRUE(Celdas(2012).contains("(2012,2,599)"));
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
}

}  // namespace
