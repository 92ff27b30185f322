// The template driver on a fixture template: page copies and their
// prefixed items, the template lookup of a copy, the prepared document
// with its marks, the PDF outputs and their names, tagged groups, check
// boxes, rich text, the printer settings and the report by e-mail.

#include <gtest/gtest.h>

#include <QImage>

#include "SalidasInformesPrueba.h"
#include "app/InformesFastReport.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"

namespace {

// A two-page form (the second page named so that the copies of the first
// take the names "Pagina2", "Pagina3"...): the first sheet landscape with a background, tagged
// memos, check boxes, shapes, a picture, rich text on the page and in a
// summary band, and a data band that a copy leaves out.
const char* const kPlantilla = R"({"informes": [{"nombre": "Modelo390", "paginas": [
 {"nombre": "Pagina1", "ancho": 297, "alto": 210, "fondo": "FONDO.PNG", "elementos": [
  {"nombre": "Eti1", "tipo": "memo", "x": 10, "y": 10, "ancho": 40, "alto": 6, "etiqueta": "Grupo1"},
  {"nombre": "Eti2", "tipo": "memo", "x": 10, "y": 20, "ancho": 40, "alto": 6, "etiqueta": "Grupo2"},
  {"nombre": "EtiNif", "tipo": "texto", "x": 10, "y": 30, "ancho": 40, "alto": 6, "etiqueta": "Grupo1A"},
  {"nombre": "Cas1", "tipo": "casilla", "x": 60, "y": 10, "ancho": 4, "alto": 4},
  {"nombre": "Cas2", "tipo": "casilla", "x": 60, "y": 20, "ancho": 4, "alto": 4},
  {"nombre": "Otra", "tipo": "casilla", "x": 60, "y": 30, "ancho": 4, "alto": 4},
  {"nombre": "Rect1", "tipo": "rectangulo", "x": 5, "y": 5, "ancho": 100, "alto": 60},
  {"nombre": "Linea1", "tipo": "lineah", "x": 5, "y": 70, "ancho": 100},
  {"nombre": "Foto", "tipo": "jpeg", "x": 120, "y": 10, "ancho": 30, "alto": 30},
  {"nombre": "Rico1", "tipo": "rico", "x": 10, "y": 80, "ancho": 80, "alto": 20},
  {"nombre": "Resumen1", "tipo": "resumen", "etiqueta": "Pie"},
  {"nombre": "RicoPie", "tipo": "rico", "padre": "Resumen1", "x": 10, "y": 150, "ancho": 80, "alto": 20},
  {"nombre": "Datos", "tipo": "banda"},
  {"nombre": "RicoDatos", "tipo": "rico", "padre": "Datos", "x": 10, "y": 120, "ancho": 80, "alto": 20}]},
 {"nombre": "Hoja2", "elementos": [
  {"nombre": "Eti9", "tipo": "memo", "x": 10, "y": 10, "ancho": 40, "alto": 6}]}]}]})";

// A template file of the program's REPORTS folder, with one page to copy.
const char* const kAnexo = R"({"informes": [{"nombre": "Anexo", "paginas": [
 {"nombre": "Hoja", "elementos": [
  {"nombre": "Eti1", "tipo": "memo", "x": 10, "y": 10, "ancho": 40, "alto": 6}]}]}]})";

class Plantilla : public TSalidasInformesPrueba {
 protected:
  void SetUp() override {
    TSalidasInformesPrueba::SetUp();
    Escribir("ZIDUDU/MODELOS/MODELO390/Modelo390.JSON", kPlantilla);
    QImage fondo(30, 21, QImage::Format_RGB32);
    fondo.fill(Qt::yellow);
    ASSERT_TRUE(fondo.save(raiz.Ruta("ZIDUDU/MODELOS/MODELO390/FONDO.PNG")));
    Abrir();
  }
  void TearDown() override {
    TSalidasInformesPrueba::TearDown();
    ReiniciarInformesFastReport();
  }
  void Abrir() { ProcesarInformeFastReport(0, "MODELO390,Modelo390", ""); }
  TElementoInforme* Elemento(const QString& Nombre) {
    for (TPaginaInforme& p : InformeFastReport().Paginas)
      for (TElementoInforme& e : p.Elementos)
        if (e.Nombre == Nombre) return &e;
    return nullptr;
  }
  QString Texto(const QString& Nombre) {
    TElementoInforme* e = Elemento(Nombre);
    return e ? e->Texto : "<ninguno>";
  }
  QStringList Paginas() const {
    QStringList r;
    for (const TPaginaInforme& p : InformeFastReport().Paginas) r << p.Nombre;
    return r;
  }
  // The texts of the prepared document, page after page.
  QStringList Preparados() const {
    QStringList r;
    for (const TPaginaMaquetada& p : DocumentoPreparadoFastReport()) r << p.Textos().join(",");
    return r;
  }
  // A form of three sheets: two copies of the first.
  void TresHojas() {
    ASSERT_TRUE(ProcesarInformeFastReport(27, "Pagina1", ""));
    ASSERT_TRUE(ProcesarInformeFastReport(27, "Pagina1", ""));
  }
};

TEST_F(Plantilla, CopiasConSusElementosRenombrados) {
  TresHojas();
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Hoja2", "Pagina2", "Pagina3"}));
  const TPaginasFastReport& lista = PaginasFastReport();
  ASSERT_EQ(lista.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lista[i].Pagina, QString("Pagina%1").arg(i + 1));
    EXPECT_EQ(lista[i].NPagina, i + 1);
    EXPECT_EQ(lista[i].EsCopia, i > 0);
    EXPECT_EQ(lista[i].Prefijo, i > 0 ? QString("P%1_").arg(i + 1) : QString());
    EXPECT_EQ(lista[i].CopiaDe, i > 0 ? "Pagina1" : "");
  }
  ASSERT_NE(Elemento("P2_Eti1"), nullptr);
  ASSERT_NE(Elemento("P3_Eti1"), nullptr);
  // A fill after selecting the third sheet reaches it only.
  ProcesarInformeFastReport(0, "", "Pagina3");
  EXPECT_EQ(PrefijoPaginaFastReport(), "P3_");
  ProcesarInformeFastReport(1, "Eti1", "Tercera");
  EXPECT_EQ(Texto("P3_Eti1"), "Tercera");
  EXPECT_EQ(Texto("P2_Eti1"), "");
  EXPECT_EQ(Texto("Eti1"), "");
  // The template's own page has no prefix.
  ProcesarInformeFastReport(0, "MODELO390,Modelo390", "Pagina1");
  EXPECT_EQ(PrefijoPaginaFastReport(), "");
  ProcesarInformeFastReport(1, "Eti1", "Primera");
  EXPECT_EQ(Texto("Eti1"), "Primera");
  EXPECT_EQ(Texto("P3_Eti1"), "Tercera");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Plantilla, LaCopiaTomaLasPropiedadesDeLaPagina) {
  ProcesarInformeFastReport(1, "Eti1", "Lleno");
  ProcesarInformeFastReport(31, "Cas1", "*");
  TresHojas();
  const TPaginaInforme* copia = InformeFastReport().Pagina("Pagina2");
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->Ancho, 297);
  EXPECT_EQ(copia->Alto, 210);
  EXPECT_EQ(copia->ImagenFondo.size(), QSize(30, 21));
  QStringList nombres;
  for (const TElementoInforme& e : copia->Elementos) nombres << e.Nombre;
  // The data band and the rich text in it stay behind.
  EXPECT_EQ(nombres, (QStringList{"P2_Eti1", "P2_Eti2", "P2_EtiNif", "P2_Cas1", "P2_Cas2", "P2_Otra", "P2_Rect1",
                                  "P2_Linea1", "P2_Foto", "P2_Rico1", "P2_Resumen1", "P2_RicoPie"}));
  // Every property comes along, the filled text and the mark included.
  EXPECT_EQ(Texto("P2_Eti1"), "Lleno");
  EXPECT_EQ(Elemento("P2_Eti1")->Etiqueta, "Grupo1");
  EXPECT_EQ(QRectF(Elemento("P2_Foto")->Izquierda, Elemento("P2_Foto")->Arriba, Elemento("P2_Foto")->Ancho,
                   Elemento("P2_Foto")->Alto),
            QRectF(120, 10, 30, 30));
  EXPECT_TRUE(Elemento("P2_Cas1")->Marcado);
  // The rich text of the summary band goes into the copied band.
  EXPECT_EQ(Elemento("P2_RicoPie")->Padre, "P2_Resumen1");
  EXPECT_EQ(Elemento("P2_Resumen1")->Etiqueta, "Pie");
}

// On a copied page operation 1 fills the copy's item; one the page lacks
// is said by the name the screen gave, without the copy's prefix.
TEST_F(Plantilla, EtiquetaQueFaltaEnUnaCopiaSeDiceSinPrefijo) {
  ProcesarInformeFastReport(0, "", "Hoja2");
  ASSERT_TRUE(ProcesarInformeFastReport(27, "Hoja2", ""));
  ProcesarInformeFastReport(0, "", "Pagina3");
  ProcesarInformeFastReport(1, "Eti9", "lleno");
  EXPECT_EQ(Texto("P3_Eti9"), "lleno");
  ProcesarInformeFastReport(1, "EtiNada", "x");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error en la etiqueta 'EtiNada'|"});
}

TEST_F(Plantilla, CopiaDeUnaPaginaQueNoEstaEnLaLista) {
  // Hoja2 is in the report, but not in use yet.
  EXPECT_FALSE(ProcesarInformeFastReport(27, "Hoja2", ""));
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Hoja2"}));
  // Once selected it can be copied, as the third page.
  ProcesarInformeFastReport(0, "", "Hoja2");
  EXPECT_TRUE(ProcesarInformeFastReport(27, "Hoja2", ""));
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Hoja2", "Pagina3"}));
  EXPECT_NE(Elemento("P3_Eti9"), nullptr);
}

TEST_F(Plantilla, UnaPaginaDeEseNombreNoSeCreaDosVeces) {
  Escribir("ZIDUDU/MODELOS/MODELO303/MODELO303.JSON",
           R"({"informes": [{"nombre": "Modelo303", "paginas": [{"nombre": "Pagina1"}, {"nombre": "Pagina2"}]}]})");
  // The page list holds only Pagina1, so a copy would be Pagina2, which the
  // template already has.
  ProcesarInformeFastReport(0, "MODELO303,Modelo303", "");
  EXPECT_FALSE(ProcesarInformeFastReport(27, "Pagina1", ""));
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Pagina2"}));
  // With the second page in use the copy is the third.
  ProcesarInformeFastReport(0, "", "Pagina2");
  EXPECT_TRUE(ProcesarInformeFastReport(27, "Pagina1", ""));
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Pagina2", "Pagina3"}));
}

// Where the template of a copy is found: the name as a file, then the
// REPORTS folder with and without the "_" after the program code.
struct CasoPlantilla {
  const char* Fichero;  // written below the root; "" none
  const char* Nombre;   // given to operation 27; "@" the file's own path, "@fr3" that path ending in ".fr3"
  bool Copiada;
};

class PlantillaFichero : public Plantilla, public ::testing::WithParamInterface<CasoPlantilla> {};

TEST_P(PlantillaFichero, BuscaLaPlantilla) {
  const CasoPlantilla c = GetParam();
  if (*c.Fichero) Escribir(c.Fichero, kAnexo);
  ProcesarInformeFastReport(0, "", "");
  QString nombre = QString(c.Nombre).startsWith('@') ? raiz.Ruta(c.Fichero) : QString(c.Nombre);
  if (QString(c.Nombre) == "@fr3") nombre = nombre.left(nombre.lastIndexOf('.')) + ".fr3";
  EXPECT_EQ(ProcesarInformeFastReport(27, "Hoja", nombre), c.Copiada);
  if (c.Copiada) {
    EXPECT_EQ(Paginas(), QStringList{"Pagina1"});
    ASSERT_EQ(PaginasFastReport().size(), 1);
    EXPECT_EQ(PaginasFastReport()[0].CopiaDe, "");
    EXPECT_EQ(PaginasFastReport()[0].Prefijo, "P1_");
    EXPECT_NE(Elemento("P1_Eti1"), nullptr);
  } else {
    EXPECT_TRUE(Paginas().isEmpty());
    EXPECT_TRUE(PaginasFastReport().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Busqueda, PlantillaFichero,
    ::testing::Values(CasoPlantilla{"OTRA/ANEXO.JSON", "@", true},
                      CasoPlantilla{"DUVURO/REPORTS/DUVURO_ANEXO.JSON", "ANEXO", true},
                      CasoPlantilla{"DUVURO/REPORTS/DUVUROANEXO.JSON", "Anexo", true},
                      CasoPlantilla{"OTRA/ANEXO.json", "@fr3", true},
                      CasoPlantilla{"OTRA/ANEXO.TXT", "@fr3", false},
                      CasoPlantilla{"", "ANEXO", false},
                      CasoPlantilla{"DUVURO/REPORTS/DUVURO_ANEXO.JSON", "../REPORTS/DUVURO_ANEXO", false}));

TEST_F(Plantilla, PlantillaSinEsaPagina) {
  Escribir("DUVURO/REPORTS/DUVURO_ANEXO.JSON", kAnexo);
  EXPECT_FALSE(ProcesarInformeFastReport(27, "Pagina7", "ANEXO"));
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Hoja2"}));
  EXPECT_EQ(PaginasFastReport().size(), 1);
}

TEST_F(Plantilla, LiberarTrasCopiasVaciaElInforme) {
  TresHojas();
  ProcesarInformeFastReport(0, "", "Hoja2");
  LiberarPaginasFastReport();
  EXPECT_TRUE(Paginas().isEmpty());
  EXPECT_TRUE(PaginasFastReport().isEmpty());
  ProcesarInformeFastReport(1, "Eti1", "x");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error en la etiqueta 'Eti1'|"});
}

TEST_F(Plantilla, LiberarSinCopiasConservaElInforme) {
  ProcesarInformeFastReport(0, "", "Hoja2");
  LiberarPaginasFastReport();
  EXPECT_EQ(Paginas(), (QStringList{"Pagina1", "Hoja2"}));
  EXPECT_TRUE(PaginasFastReport().isEmpty());
  ProcesarInformeFastReport(1, "Eti1", "x");
  EXPECT_EQ(Texto("Eti1"), "x");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Plantilla, ResultadosYMensajes) {
  EXPECT_TRUE(ProcesarInformeFastReport(16, "Eti1", "a"));
  EXPECT_TRUE(ProcesarInformeFastReport(21, "EtiNif", "b"));
  EXPECT_FALSE(ProcesarInformeFastReport(16, "Nope", "a"));
  EXPECT_FALSE(ProcesarInformeFastReport(21, "Nope", "a"));
  EXPECT_FALSE(ProcesarInformeFastReport(1, "Eti2", "c"));
  EXPECT_EQ(Texto("Eti1"), "a");
  EXPECT_EQ(Texto("EtiNif"), "b");
  EXPECT_EQ(Texto("Eti2"), "c");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  ProcesarInformeFastReport(11, "Nope", "x");
  ProcesarInformeFastReport(18, "2", "");
  ProcesarInformeFastReport(23, "Datos", "");
  ProcesarInformeFastReport(2, "Nope", "/no/FOTO.JPG");
  ProcesarInformeFastReport(22, "Nope", "/no/FOTO.JPG");
  ProcesarInformeFastReport(0, "MODELO390,Modelo390", "Pagina7");
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"Error en la etiqueta 'Nope'|", "Pendiente modificar funcion FastReport|",
                         "Pendiente modificar funcion FastReport|", "Error al cargar el gráfico 'Nope'|/no/FOTO.JPG",
                         "Error al cargar la página|"}));
}

TEST_F(Plantilla, PonerPorPrefijoEnLaCopia) {
  TresHojas();
  ProcesarInformeFastReport(0, "", "Pagina2");
  ProcesarInformeFastReport(7, "Eti", "X");
  EXPECT_EQ(Texto("P2_Eti1"), "X");
  EXPECT_EQ(Texto("P2_EtiNif"), "X");
  EXPECT_EQ(Texto("Eti1"), "");
  EXPECT_EQ(Texto("P3_Eti1"), "");
}

TEST_F(Plantilla, DibujosYGraficosDeLaCopia) {
  TresHojas();
  ProcesarInformeFastReport(0, "", "Pagina3");
  ProcesarInformeFastReport(8, "Rect1", "0");
  ProcesarInformeFastReport(8, "Linea1", "0");
  EXPECT_FALSE(Elemento("P3_Rect1")->Visible);
  EXPECT_FALSE(Elemento("P3_Linea1")->Visible);
  EXPECT_TRUE(Elemento("Rect1")->Visible);
  ProcesarInformeFastReport(8, "Rect1", "1");
  EXPECT_TRUE(Elemento("P3_Rect1")->Visible);
  const QString foto = raiz.Ruta("FOTO.JPG");
  QImage imagen(8, 8, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  ASSERT_TRUE(imagen.save(foto, "JPG"));
  ProcesarInformeFastReport(2, "Foto", foto);
  EXPECT_EQ(Elemento("P3_Foto")->Imagen.size(), QSize(8, 8));
  EXPECT_TRUE(Elemento("Foto")->Imagen.isNull());
  // Operation 22 names the item as given; a missing file collapses it.
  ProcesarInformeFastReport(22, "Foto", raiz.Ruta("NOHAY.JPG"));
  EXPECT_EQ(Elemento("Foto")->Ancho, 0);
  EXPECT_EQ(Elemento("P3_Foto")->Ancho, 30);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Operation 30 on the second sheet: the tagged items with its prefix.
struct CasoEtiqueta {
  const char* Nombre;
  const char* Valor;
  const char* Ocultos;  // the items left hidden, comma-separated
};

class PlantillaEtiqueta : public Plantilla, public ::testing::WithParamInterface<CasoEtiqueta> {};

TEST_P(PlantillaEtiqueta, OcultaPorEtiqueta) {
  TresHojas();
  ProcesarInformeFastReport(0, "", "Pagina2");
  ProcesarInformeFastReport(30, GetParam().Nombre, GetParam().Valor);
  QStringList ocultos;
  for (const TPaginaInforme& p : InformeFastReport().Paginas)
    for (const TElementoInforme& e : p.Elementos)
      if (!e.Visible) ocultos << e.Nombre;
  EXPECT_EQ(ocultos.join(",").toStdString(), GetParam().Ocultos);
}

INSTANTIATE_TEST_SUITE_P(
    Operacion30, PlantillaEtiqueta,
    ::testing::Values(CasoEtiqueta{"Grupo1", "2", ""}, CasoEtiqueta{"Grupo1", "0", "P2_Eti1,P2_EtiNif"},
                      CasoEtiqueta{"Grupo1A", "0", "P2_EtiNif"}, CasoEtiqueta{"Pie", "0", "P2_Resumen1"},
                      CasoEtiqueta{"", "0",
                                   "P2_Eti1,P2_Eti2,P2_EtiNif,P2_Cas1,P2_Cas2,P2_Otra,P2_Rect1,P2_Linea1,"
                                   "P2_Foto,P2_Rico1,P2_Resumen1,P2_RicoPie"},
                      CasoEtiqueta{"Grupo1", "1", ""}));

TEST_F(Plantilla, VolverAMostrarPorEtiqueta) {
  ProcesarInformeFastReport(30, "Grupo", "0");
  EXPECT_FALSE(Elemento("Eti2")->Visible);
  ProcesarInformeFastReport(30, "Grupo2", "1");
  EXPECT_TRUE(Elemento("Eti2")->Visible);
  EXPECT_FALSE(Elemento("Eti1")->Visible);
}

TEST_F(Plantilla, CasillasConElNombrePrefijado) {
  TresHojas();
  ProcesarInformeFastReport(0, "", "Pagina2");
  ProcesarInformeFastReport(31, "Cas", "*");
  for (const char* n : {"P2_Cas1", "P2_Cas2"}) EXPECT_TRUE(Elemento(n)->Marcado) << n;
  for (const char* n : {"P2_Otra", "Cas1", "P3_Cas1"}) EXPECT_FALSE(Elemento(n)->Marcado) << n;
  ProcesarInformeFastReport(31, "Cas2", "X");
  EXPECT_TRUE(Elemento("P2_Cas1")->Marcado);
  EXPECT_FALSE(Elemento("P2_Cas2")->Marcado);
}

TEST_F(Plantilla, TextoEnriquecido) {
  // A plain text is kept as HTML.
  ProcesarInformeFastReport(29, "Rico1", "Uno <2> & dos");
  EXPECT_TRUE(Elemento("Rico1")->Texto.startsWith("<p>")) << Elemento("Rico1")->Texto.toStdString();
  EXPECT_TRUE(Elemento("Rico1")->Texto.contains("&lt;2&gt;"));
  Escribir("TEXTO.HTML", "<p>Hola <b>mundo</b></p>");
  ProcesarInformeFastReport(28, "Rico1", raiz.Ruta("TEXTO.HTML"));
  EXPECT_EQ(Elemento("Rico1")->Texto, "<p>Hola <b>mundo</b></p>");
  // An RTF file has no reader: the item keeps its text.
  Escribir("TEXTO.RTF", "{\\rtf1 Hola}");
  ProcesarInformeFastReport(28, "Rico1", raiz.Ruta("TEXTO.RTF"));
  EXPECT_EQ(Elemento("Rico1")->Texto, "<p>Hola <b>mundo</b></p>");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Plantilla, YaPreparadoNoVuelveAPreparar) {
  ProcesarInformeFastReport(1, "Eti1", "Antes");
  ProcesarInformeFastReport(33, "", "Pagina1");
  ProcesarInformeFastReport(1, "Eti1", "Despues");
  // The page list of the output would give two pages, had it prepared.
  ProcesarInformeFastReport(4, "", "Pagina1,Hoja2;;;;;;*");
  EXPECT_EQ(PaginasPdf(Temporal("TPDF.PDF")), 1);
  EXPECT_EQ(Preparados(), QStringList{"Antes"});
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor[0].FicheroPDF, Temporal("TPDF.PDF"));
}

TEST_F(Plantilla, ConservarAnteriorSumaLasPreparaciones) {
  ProcesarInformeFastReport(1, "Eti1", "Primero");
  ProcesarInformeFastReport(33, "", "Pagina1");
  ProcesarInformeFastReport(1, "Eti1", "Segundo");
  ProcesarInformeFastReport(4, "", ";;;;;*");
  EXPECT_EQ(PaginasPdf(Temporal("TPDF.PDF")), 2);
  EXPECT_EQ(Preparados(), (QStringList{"Primero", "Segundo"}));
  // Without the mark a preparation starts the document again.
  ProcesarInformeFastReport(33, "", "Pagina1,Hoja2");
  EXPECT_EQ(Preparados(), (QStringList{"Segundo", ""}));
}

TEST_F(Plantilla, PdfEnElVisorYSusReintentos) {
  QDir().mkpath(Temporal("TPDF.PDF"));
  ProcesarInformeFastReport(4, "", "Hoja2;a@b;Asunto;Titulo;Doc");
  EXPECT_EQ(PaginasPdf(Temporal("TPDFA.PDF")), 1);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor[0].FicheroPDF, Temporal("TPDFA.PDF"));
  EXPECT_EQ(visor[0].DirMail, "a@b");
  EXPECT_EQ(visor[0].Asunto, "Asunto");
  EXPECT_EQ(visor[0].TitVentana, "Titulo");
  EXPECT_EQ(visor[0].NombreDocumentoGrabar, "Doc");
  EXPECT_TRUE(PaginasFastReport().isEmpty());
}

TEST_F(Plantilla, SinInformeQuePrepararNoHayFicheroQueVer) {
  // An earlier file is not shown in place of the new one.
  EscribirPdfPrueba(Temporal("TPDF.PDF"), 1);
  ProcesarInformeFastReport(0, "", "");
  ProcesarInformeFastReport(4, "", "");
  EXPECT_TRUE(QDir(Temporal("")).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

class PlantillaVisor : public Plantilla, public ::testing::WithParamInterface<QPair<int, int>> {};

TEST_P(PlantillaVisor, TipoDeVista) {
  // An earlier file of the same name is replaced.
  EscribirPdfPrueba(Temporal("TPDF.PDF"), 5);
  ProcesarInformeFastReport(GetParam().first, "", "");
  EXPECT_EQ(PaginasPdf(Temporal("TPDF.PDF")), 2);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor[0].TipoPreview, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Operaciones, PlantillaVisor,
                         ::testing::Values(QPair<int, int>{4, 3}, QPair<int, int>{5, 1}, QPair<int, int>{9, 9}));

TEST_F(Plantilla, PdfPreparadoSustituyeAlExistente) {
  const QString carpeta = raiz.Ruta("SALIDA/2015") + "/";
  ProcesarInformeFastReport(33, "", "Hoja2");
  EscribirPdfPrueba(raiz.Ruta("ANTES.PDF"), 3);
  QDir().mkpath(carpeta);
  ASSERT_TRUE(QFile::copy(raiz.Ruta("ANTES.PDF"), carpeta + "Modelo.PDF"));
  ProcesarInformeFastReport(32, "", ";" + carpeta + ";Modelo;");
  EXPECT_EQ(PaginasPdf(carpeta + "Modelo.PDF"), 1);
}

TEST_F(Plantilla, PdfEnFicheroConClaveYCarpetaNueva) {
  const QString carpeta = raiz.Ruta("SALIDA/NUEVA/2015") + "/";
  ProcesarInformeFastReport(12, "", ";" + carpeta + ";Modelo;s3creta");
  EXPECT_EQ(RequiereClavePdf(carpeta + "Modelo.PDF"), 0);
  EXPECT_EQ(PaginasPdf(carpeta + "Modelo.PDF", "s3creta"), 2);
  EXPECT_TRUE(PaginasFastReport().isEmpty());
}

TEST_F(Plantilla, PdfEnFicheroQueNoSePuedeBorrar) {
  const QString carpeta = raiz.Ruta("SALIDA") + "/";
  QDir().mkpath(carpeta + "Modelo.PDF/dentro");
  ProcesarInformeFastReport(12, "", ";" + carpeta + ";Modelo;");
  EXPECT_TRUE(QFileInfo(carpeta + "Modelo.PDF").isDir());
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList());
  // A name that leaves its folder writes nothing either.
  ProcesarInformeFastReport(12, "", ";" + carpeta + ";../Fuera;");
  EXPECT_FALSE(QFile::exists(raiz.Ruta("Fuera.PDF")));
}

TEST_F(Plantilla, ImpresoraConSusAjustes) {
  ProcesarInformeFastReport(20, "", "2");
  ProcesarInformeFastReport(20, "", "x");
  ProcesarInformeFastReport(10, "", "");
  ProcesarInformeFastReport(3, "", "Hoja2");
  ASSERT_EQ(impresas, QList<int>{1});
  EXPECT_EQ(opciones[0].Impresora, "Grafica");
  EXPECT_EQ(opciones[0].Copias, 2);
  EXPECT_TRUE(opciones[0].Duplex);
  EXPECT_TRUE(PaginasFastReport().isEmpty());
  // A new document starts with its own settings; the printer named keeps.
  Abrir();
  ProcesarInformeFastReport(17, "", "");
  ProcesarInformeFastReport(17, "", "Laser");
  ProcesarInformeFastReport(3, "", "Pagina1,Hoja2");
  ASSERT_EQ(impresas, (QList<int>{1, 2}));
  EXPECT_EQ(opciones[1].Impresora, "Laser");
  EXPECT_EQ(opciones[1].Copias, 1);
  EXPECT_FALSE(opciones[1].Duplex);
}

TEST_F(Plantilla, InformePorCorreo) {
  a->EnvioOutlook = true;
  TDatosCorreoInforme d;
  d.Paginas = "Hoja2";
  d.Documento = "Factura enero 2015";
  d.Direccion = "x@y";
  d.Asunto = "Modelo";
  d.Dialogo = true;
  const QString temp = a->DiscoLocal + a->RutaRaiz + "/DUVURO/TEMP/";
  // The dialog not confirmed: nothing written.
  EXPECT_FALSE(EnviarInformeFastReportCorreo(d));
  ASSERT_EQ(correos.size(), 1);
  EXPECT_EQ(correos[0].Destinatarios, "x@y");
  EXPECT_TRUE(QDir(temp).entryList(QDir::Files).isEmpty());
  // Without the dialog the document goes to the mail under its name,
  // normalised as a text of letters of at most 20.
  d.Dialogo = false;
  EXPECT_FALSE(EnviarInformeFastReportCorreo(d));
  ASSERT_EQ(correos.size(), 2);
  EXPECT_EQ(correos[1].Adjunto, temp + "Factura enero.PDF");
  EXPECT_EQ(PaginasPdf(temp + "Factura enero.PDF"), 1);
  d.Documento.clear();
  EXPECT_FALSE(EnviarInformeFastReportCorreo(d));
  ASSERT_EQ(correos.size(), 3);
  EXPECT_EQ(correos[2].Adjunto, temp + "Documento.PDF");
}

TEST_F(Plantilla, CorreoDeLoYaPreparado) {
  a->EnvioOutlook = true;
  ProcesarInformeFastReport(33, "", "Pagina1");
  ProcesarInformeFastReport(33, "", "Hoja2;*");
  TDatosCorreoInforme d;
  d.YaPreparado = true;
  d.Paginas = "Pagina1";
  EXPECT_FALSE(EnviarInformeFastReportCorreo(d));
  EXPECT_EQ(PaginasPdf(a->DiscoLocal + a->RutaRaiz + "/DUVURO/TEMP/Documento.PDF"), 2);
  // Adding to what is prepared.
  d.YaPreparado = false;
  d.BorrarAnterior = false;
  EXPECT_FALSE(EnviarInformeFastReportCorreo(d));
  EXPECT_EQ(PaginasPdf(a->DiscoLocal + a->RutaRaiz + "/DUVURO/TEMP/Documento.PDF"), 3);
}

TEST_F(Plantilla, CorreoUnidoConSuVentanaDeProceso) {
  a->EnvioOutlook = true;
  QDir().mkpath(Temporal("LOTE"));
  EscribirPdfPrueba(Temporal("LOTE/A.PDF"), 1);
  EscribirPdfPrueba(Temporal("LOTE/B.PDF"), 2);
  EXPECT_TRUE(ProcesarInformeFastReport(15, "LOTE", "x@y;Facturas de enero;;Cuerpo"));
  ASSERT_EQ(correos.size(), 1);
  EXPECT_EQ(QFileInfo(correos[0].Adjunto).fileName(), "Facturas_de_enero.PDF");
  EXPECT_TRUE(QDir(Temporal("LOTE")).isEmpty());
  // The join's own progress window is left on.
  EXPECT_EQ(Mensajes().procesosAbiertos, 1);
}

}  // namespace
