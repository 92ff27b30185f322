// The report-definition driver on a fixture project: filling items by
// name with their messages and quiet variants, the page lists, the PDF
// shown in the viewer, the PDF file with a password, the printer settings
// and the temporary sub-folder operations with the scripted mail dialog.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <memory>

#include "SalidasInformesPrueba.h"
#include "app/InformesRave.h"
#include "platform/report/ModeloInforme.h"
#include "support/AplicacionPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/RaizTemporal.h"

namespace {

// The fixture is built so that a wrong step shows. Eti1 exists on both pages, so a text landing on
// the wrong page is noticed. Rect1 starts with thickness 1 and LineaV1 with 0, so hiding one and
// showing the other both change a value.
const char* const kProyecto = R"({"informes": [{"nombre": "Modelo303", "paginas": [
 {"nombre": "Pagina1", "elementos": [
  {"nombre": "Eti1", "tipo": "texto", "x": 10, "y": 10, "ancho": 40, "alto": 6},
  {"nombre": "Eti2", "tipo": "texto", "x": 10, "y": 20, "ancho": 40, "alto": 6},
  {"nombre": "EtiNif", "tipo": "texto", "x": 10, "y": 30, "ancho": 40, "alto": 6},
  {"nombre": "Otra", "tipo": "texto", "x": 60, "y": 30, "ancho": 40, "alto": 6},
  {"nombre": "Memo1", "tipo": "memo", "x": 10, "y": 40, "ancho": 80, "alto": 20},
  {"nombre": "Img1", "tipo": "jpeg", "x": 100, "y": 10, "ancho": 30, "alto": 30},
  {"nombre": "Bmp1", "tipo": "bmp", "x": 140, "y": 10, "ancho": 30, "alto": 30},
  {"nombre": "Rect1", "tipo": "rectangulo", "x": 5, "y": 5, "ancho": 100, "alto": 60, "grosor": 1},
  {"nombre": "LineaV1", "tipo": "lineav", "x": 5, "y": 70, "alto": 20, "grosor": 0},
  {"nombre": "Sec1", "tipo": "seccion"},
  {"nombre": "Banda1", "tipo": "banda"}]},
 {"nombre": "Pagina2", "elementos": [
  {"nombre": "Eti1", "tipo": "texto", "x": 10, "y": 10, "ancho": 40, "alto": 6}]}]}]})";

class Rave : public TSalidasInformesPrueba {
 protected:
  // Leaves Modelo303 open with no page named, which makes Pagina1 the current one; the tests fill
  // its items without selecting anything first.
  void SetUp() override {
    TSalidasInformesPrueba::SetUp();
    // Written before Abrir, which loads it. The path is the one FicheroDefinicionRave builds for
    // the project name MODELO303.
    Escribir("ZIDUDU/MODELOS/MODELO303/MODELO303.JSON", kProyecto);
    Abrir();
  }
  void TearDown() override {
    TSalidasInformesPrueba::TearDown();
    // The open project is reached through free functions, not through this fixture, so it would
    // outlive the test if it were not dropped here.
    ReiniciarInformesRave();
  }
  // Operation 0 takes "project,report" in the second argument and a page name in the third. An
  // output operation closes the project, so a test that goes on afterwards calls this again.
  void Abrir() { ProcesarInformeRave(0, "MODELO303,Modelo303", ""); }
  // Null when no project is open or it has no Modelo303. The page is not checked, so it must be
  // one the fixture defines; tests that dereference the result directly also depend on the name
  // and type matching.
  TElementoInforme* Elemento(const QString& Pagina, const QString& Nombre, TTipoElemento Tipo) {
    TProyectoInforme* p = ProyectoRaveActual();
    if (!p || !p->Informe("Modelo303")) return nullptr;
    return p->Informe("Modelo303")->Pagina(Pagina)->Elemento(Nombre, Tipo);
  }
  // A missing item gives "<ninguno>" rather than an empty string, so a check that a label is still
  // empty cannot pass because the label was not found.
  QString Texto(const QString& Nombre, const QString& Pagina = "Pagina1") {
    TElementoInforme* e = Elemento(Pagina, Nombre, TTipoElemento::Texto);
    return e ? e->Texto : "<ninguno>";
  }
};

TEST_F(Rave, LaEtiquetaTomaSuTexto) {
  ProcesarInformeRave(1, "Eti1", "Hola");
  ProcesarInformeRave(11, "Memo1", "Línea 1\nLínea 2");
  EXPECT_EQ(Texto("Eti1"), "Hola");
  EXPECT_EQ(Elemento("Pagina1", "Memo1", TTipoElemento::Memo)->Texto, "Línea 1\nLínea 2");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// One operation on an item that does not exist: its message, or none for
// the quiet variants.
struct CasoFalta {
  int Operacion;
  const char* Valor;
  // The text as the scripted messages record it: message, a bar, then the detail. The detail may
  // be empty, or a file path as in the case of operation 2.
  const char* Mensaje;  // "" none
};

// Rave::SetUp has already opened the report, so the item is the one thing missing in these cases.
class RaveFalta : public Rave, public ::testing::WithParamInterface<CasoFalta> {};

TEST_P(RaveFalta, MensajeDelElementoQueFalta) {
  ProcesarInformeRave(GetParam().Operacion, "Nope", GetParam().Valor);
  const QString esperado = QString::fromUtf8(GetParam().Mensaje);
  // An empty expectation becomes an empty list. A list holding one empty string would instead
  // demand that a blank message was shown.
  EXPECT_EQ(Mensajes().Textos(), esperado.isEmpty() ? QStringList() : QStringList{esperado});
}

// Operations 16, 21 and 22 get the same values as 1, 11 and 2 but stay quiet. Operation 8 has no
// separate quiet number: the ",1" after its value silences it, so "1" reports and "0,1" does not.
INSTANTIATE_TEST_SUITE_P(
    Operaciones, RaveFalta,
    ::testing::Values(CasoFalta{1, "x", "Error en la etiqueta 'Nope'|"}, CasoFalta{16, "x", ""},
                      CasoFalta{11, "x", "Error en el memo 'Nope'|"}, CasoFalta{21, "x", ""},
                      CasoFalta{8, "1", "Error en el gráfico 'Nope'|"}, CasoFalta{8, "0,1", ""},
                      CasoFalta{2, "/no/FOTO.jpg", "Error al cargar el gráfico 'Nope'|/no/FOTO.jpg"},
                      CasoFalta{22, "/no/FOTO.jpg", ""}, CasoFalta{23, "", ""}));

TEST_F(Rave, PonerPorPrefijoOTodas) {
  // The prefix is compared without regard to case: "eti" reaches Eti1, Eti2 and EtiNif, and leaves
  // Otra empty.
  ProcesarInformeRave(7, "eti", "X");
  EXPECT_EQ(Texto("Eti1"), "X");
  EXPECT_EQ(Texto("Eti2"), "X");
  EXPECT_EQ(Texto("EtiNif"), "X");
  EXPECT_EQ(Texto("Otra"), "");
  // An empty prefix matches all the text items of the page, but the memo keeps its empty text
  // because operation 7 does not touch that type.
  ProcesarInformeRave(7, "", "Y");
  for (const char* n : {"Eti1", "Eti2", "EtiNif", "Otra"}) EXPECT_EQ(Texto(n), "Y") << n;
  EXPECT_EQ(Elemento("Pagina1", "Memo1", TTipoElemento::Memo)->Texto, "");
}

TEST_F(Rave, MostrarYOcultarDibujos) {
  // Rectangles and lines are shown or hidden through their thickness, while sections and bands
  // have a Visible flag. That is why the checks below read different fields.
  ProcesarInformeRave(8, "Rect1", "0");
  EXPECT_EQ(Elemento("Pagina1", "Rect1", TTipoElemento::Rectangulo)->Grosor, 0);
  ProcesarInformeRave(8, "LineaV1", "1");
  EXPECT_EQ(Elemento("Pagina1", "LineaV1", TTipoElemento::LineaV)->Grosor, 1);
  ProcesarInformeRave(8, "Sec1", "0,1");
  EXPECT_FALSE(Elemento("Pagina1", "Sec1", TTipoElemento::Seccion)->Visible);
  ProcesarInformeRave(23, "Banda1", "");
  EXPECT_FALSE(Elemento("Pagina1", "Banda1", TTipoElemento::Banda)->Visible);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Rave, GraficosCargadosYPlegados) {
  const QString foto = raiz.Ruta("FOTO.JPG");
  QImage imagen(8, 8, QImage::Format_RGB32);
  imagen.fill(Qt::red);
  ASSERT_TRUE(imagen.save(foto, "JPG"));
  ProcesarInformeRave(2, "Img1", foto);
  // This pointer is used again after later operations. That works because they change the item in
  // place while the project stays open.
  TElementoInforme* img = Elemento("Pagina1", "Img1", TTipoElemento::ImagenJPEG);
  EXPECT_EQ(img->Imagen.size(), QSize(8, 8));
  // The item keeps its 30 units of width although the picture is 8 by 8 pixels: loading does not
  // resize it.
  EXPECT_EQ(img->Ancho, 30);
  // A missing file collapses the item.
  ProcesarInformeRave(2, "Img1", raiz.Ruta("NOHAY.jpg"));
  // Position and size both go to zero, from 100, 10, 30, 30 in the fixture.
  EXPECT_EQ(QRectF(img->Izquierda, img->Arriba, img->Ancho, img->Alto), QRectF(0, 0, 0, 0));
  EXPECT_TRUE(img->Imagen.isNull());
  // A name that does not end in JPG is looked for as a bitmap.
  ProcesarInformeRave(2, "Img1", raiz.Ruta("FOTO.PNG"));
  // The list holds just this message, which also proves that the missing NOHAY.jpg was silent.
  // Img1 is a jpeg item, so looking for a bitmap of that name finds nothing.
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al cargar el gráfico 'Img1'|" + raiz.Ruta("FOTO.PNG")});
  // With no file, the bitmap of the name is collapsed silently.
  ProcesarInformeRave(2, "Bmp1", "");
  EXPECT_EQ(Elemento("Pagina1", "Bmp1", TTipoElemento::ImagenBMP)->Ancho, 0);
  EXPECT_EQ(Mensajes().Textos().size(), 1);
}

TEST_F(Rave, ElegirPaginaSeMueveDentroDelInforme) {
  ProcesarInformeRave(1, "Eti1", "Uno");
  // Selecting the same report again with another page must not reload the definition: a fresh load
  // would lose the "Uno" already written on Pagina1.
  ProcesarInformeRave(0, "MODELO303,Modelo303", "Pagina2");
  ProcesarInformeRave(1, "Eti1", "Dos");
  EXPECT_EQ(Texto("Eti1", "Pagina1"), "Uno");
  EXPECT_EQ(Texto("Eti1", "Pagina2"), "Dos");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Rave, SeleccionesQueNoCarganLaPagina) {
  // The first pair names a report that exists with a page that does not; the others name projects
  // different from the one the fixture writes. Both kinds of failure give the same message.
  for (const auto& [spec, pagina] : QList<QPair<QString, QString>>{{"MODELO303,Modelo303", "Pagina9"},
                                                                   {"MODELO390,Modelo390", ""},
                                                                   {"DUVUVU,Recibo", ""},
                                                                   {"AYUDA,Ayuda", ""}}) {
    Mensajes().Limpiar();
    ProcesarInformeRave(0, spec, pagina);
    EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al cargar la página|"}) << spec.toStdString();
  }
}

// Two reports of one name, each drawn for its page-picture family: the
// family a screen names picks its own, for the page items and the output;
// an unknown or no family takes the first.
TEST_F(Rave, LaFamiliaDelFondoEligeElInforme) {
  // The two reports differ in item name and page count, so both the filling and the PDF reveal
  // which one was taken.
  Escribir("ZIDUDU/CUENTAS/2010/NORMAL/CUENTAS2010NORMAL.JSON", R"({"informes": [
 {"nombre": "Balance", "familia": "BalanceNormal", "paginas": [{"nombre": "Pagina1", "elementos": [
  {"nombre": "EtiCA01AC", "tipo": "texto", "x": 10, "y": 10, "ancho": 40, "alto": 6}]}]},
 {"nombre": "Balance", "familia": "IBALANCE_NORMAL", "paginas": [{"nombre": "Pagina1", "elementos": [
  {"nombre": "EtiCA29AC", "tipo": "texto", "x": 10, "y": 10, "ancho": 40, "alto": 6}]},
  {"nombre": "Pagina2", "elementos": []}]}]})");
  // "ibalance_normal" expects the second report, so the family is matched without regard to case.
  for (const auto& [familia, item, paginas] :
       {std::tuple{"IBALANCE_NORMAL", "EtiCA29AC", 2}, {"BalanceNormal", "EtiCA01AC", 1}, {"ibalance_normal", "EtiCA29AC", 2},
        {"Otra", "EtiCA01AC", 1}, {"", "EtiCA01AC", 1}}) {
    Mensajes().Limpiar();
    // Chosen before operation 0, because that is the call that picks between the two reports.
    ElegirFamiliaFondoRave(QString::fromLatin1(familia));
    ProcesarInformeRave(0, "CUENTAS2010NORMAL,Balance", "");
    ProcesarInformeRave(1, QString::fromLatin1(item), "1,00");
    // Had the other report been taken, the label would not exist and operation 1 would have left
    // its error here.
    EXPECT_EQ(Mensajes().Textos(), QStringList()) << familia;
    visor.clear();
    ProcesarInformeRave(4, "Balance", "");
    ASSERT_EQ(visor.size(), 1) << familia;
    EXPECT_EQ(PaginasPdf(visor[0].FicheroPDF), paginas) << familia;
  }
  // The family stays set between calls, so it is emptied to keep it from steering later
  // selections.
  ElegirFamiliaFondoRave(QString());
}

TEST(RaveRutas, ReglasDeCarpetaYNombre) {
  TRaizTemporal raiz;
  auto a = AplicacionDuvuroEnRaiz(raiz);
  const QString r = raiz.Ruta("");
  EXPECT_EQ(FicheroDefinicionRave("MODELO303", "Modelo303"), r + "ZIDUDU/MODELOS/MODELO303/MODELO303.JSON");
  // For the annexes the report name, not the project name, gives both folder and file.
  EXPECT_EQ(FicheroDefinicionRave("ANEXOSCON1", "Anexo2"), r + "VZKCON/ANEXOS/Anexo2/Anexo2.JSON");
  // The name is split into year and suffix: CUENTAS2015ABR goes to 2015/ABR, and the file keeps
  // the full name.
  EXPECT_EQ(FicheroDefinicionRave("CUENTAS2015ABR", "X"), r + "ZIDUDU/CUENTAS/2015/ABR/CUENTAS2015ABR.JSON");
  EXPECT_EQ(FicheroDefinicionRave("SOCIEDADES2011", "X"), r + "ZIDUDU/SOCIEDADES/SOC2011/SOC2011.JSON");
  EXPECT_EQ(FicheroDefinicionRave("", "Balance"), r + "DUVURO/INFORMES/MODELOS.JSON");
  // Since the report name becomes part of the path here, one that climbs out of the folder yields
  // an empty path.
  EXPECT_EQ(FicheroDefinicionRave("ANEXOSCON1", "../../X"), "");
}

TEST_F(Rave, PdfEnElVisorConTodasLasPaginas) {
  // An empty third argument means all the pages and the default file name TPDF.PDF.
  ProcesarInformeRave(4, "Modelo303", "");
  const QString pdf = Temporal("TPDF.PDF");
  EXPECT_EQ(PaginasPdf(pdf), 2);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor[0].FicheroPDF, pdf);
  EXPECT_EQ(visor[0].TipoPreview, 3);
  EXPECT_EQ(visor[0].DirMail, "");
  // The output closed the project.
  EXPECT_EQ(ProyectoRaveActual(), nullptr);
}

TEST_F(Rave, PdfOcupadoSeEscribeConOtroNombre) {
  // A folder with the PDF's name makes that file impossible to write, which forces the fallback
  // with an A added to the name.
  QDir().mkpath(Temporal("TPDF.PDF"));
  ProcesarInformeRave(4, "Modelo303", "");
  EXPECT_EQ(PaginasPdf(Temporal("TPDFA.PDF")), 2);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor[0].FicheroPDF, Temporal("TPDFA.PDF"));
}

// The pair is the operation and the TipoPreview it must hand to the viewer.
class RaveVisor : public Rave, public ::testing::WithParamInterface<QPair<int, int>> {};

TEST_P(RaveVisor, PaginasYDatosDelVisor) {
  // The fields are pages, mail address, subject, window title and document name. "Doc" reaches the
  // viewer as it is and names the file Doc.PDF; "Pagina2" alone gives one page.
  ProcesarInformeRave(GetParam().first, "Modelo303", "Pagina2;a@b;Asunto;Titulo;Doc");
  EXPECT_EQ(PaginasPdf(Temporal("Doc.PDF")), 1);
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(visor[0].TipoPreview, GetParam().second);
  EXPECT_EQ(visor[0].DirMail, "a@b");
  EXPECT_EQ(visor[0].Asunto, "Asunto");
  EXPECT_EQ(visor[0].TitVentana, "Titulo");
  EXPECT_EQ(visor[0].NombreDocumentoGrabar, "Doc");
}

INSTANTIATE_TEST_SUITE_P(Operaciones, RaveVisor,
                         ::testing::Values(QPair<int, int>{4, 3}, QPair<int, int>{5, 1}, QPair<int, int>{9, 9}));

TEST_F(Rave, ImpresoraConSusAjustes) {
  ProcesarInformeRave(20, "Modelo303", "3");
  // Neither "0" nor "x" is a valid number of copies, so the 3 set before them stands.
  ProcesarInformeRave(20, "Modelo303", "0");
  ProcesarInformeRave(20, "Modelo303", "x");
  ProcesarInformeRave(10, "Modelo303", "");
  // The tray goes in the second argument, where the other operations carry a name.
  ProcesarInformeRave(18, "2", "");
  ProcesarInformeRave(3, "Modelo303", "Pagina1");
  // One entry per print job, holding its number of pages. Asserted because the checks below index
  // the recorded options.
  ASSERT_EQ(impresas, QList<int>{1});
  EXPECT_EQ(opciones[0].Impresora, "Grafica");
  EXPECT_EQ(opciones[0].Copias, 3);
  EXPECT_TRUE(opciones[0].Duplex);
  EXPECT_EQ(bandejas, QList<int>{2});
  // The next report starts again with its own settings.
  Abrir();
  ProcesarInformeRave(17, "Modelo303", "");
  ProcesarInformeRave(17, "Modelo303", "Laser");
  ProcesarInformeRave(3, "Modelo303", "");
  ASSERT_EQ(impresas, (QList<int>{1, 2}));
  EXPECT_EQ(opciones[1].Impresora, "Laser");
  // The 3 copies and the duplex of the first job are not carried over.
  EXPECT_EQ(opciones[1].Copias, 1);
  EXPECT_FALSE(opciones[1].Duplex);
}

TEST_F(Rave, PdfConClaveLaPide) {
  const QString carpeta = raiz.Ruta("SALIDA") + "/";
  QDir().mkpath(carpeta);
  // The fields are pages, folder, file name and password; empty pages mean both. The folder must
  // bring its own final slash.
  ProcesarInformeRave(12, "Modelo303", ";" + carpeta + ";Factura;s3creta");
  // The helper gives 0 for the file written with a password and 2 for the one written without.
  EXPECT_EQ(RequiereClavePdf(carpeta + "Factura.PDF"), 0);
  EXPECT_EQ(PaginasPdf(carpeta + "Factura.PDF", "s3creta"), 2);
  Abrir();
  ProcesarInformeRave(12, "Modelo303", "Pagina2;" + carpeta + ";Abierta;");
  EXPECT_EQ(RequiereClavePdf(carpeta + "Abierta.PDF"), 2);
  EXPECT_EQ(PaginasPdf(carpeta + "Abierta.PDF"), 1);
}

TEST_F(Rave, SubcarpetaSoloConNombreSimple) {
  QDir().mkpath(Temporal("LOTE"));
  EscribirPdfPrueba(Temporal("LOTE/A.PDF"), 1);
  // Placed beside LOTE as a witness: it would vanish if a name were resolved to the temporary
  // folder itself.
  EscribirPdfPrueba(Temporal("FUERA.PDF"), 1);
  // Operation 13 empties the folder it is given, so names that are empty, contain a path or point
  // to the same or the parent folder must do nothing. "LOTE/.." and "../TEMP" both lead back to
  // the temporary folder.
  for (const char* n : {"..", ".", "LOTE/..", "", "../TEMP"}) ProcesarInformeRave(13, n, "");
  EXPECT_TRUE(QFile::exists(Temporal("FUERA.PDF")));
  EXPECT_TRUE(QFile::exists(Temporal("LOTE/A.PDF")));
  ProcesarInformeRave(13, "LOTE", "");
  EXPECT_FALSE(QFile::exists(Temporal("LOTE/A.PDF")));
  ProcesarInformeRave(13, "NUEVA", "");
  EXPECT_TRUE(QFileInfo(Temporal("NUEVA")).isDir());
}

TEST_F(Rave, UnirLaSubcarpeta) {
  QDir().mkpath(Temporal("LOTE"));
  EscribirPdfPrueba(Temporal("LOTE/A.PDF"), 1);
  EscribirPdfPrueba(Temporal("LOTE/B.PDF"), 2);
  ProcesarInformeRave(24, "LOTE", "Todo");
  EXPECT_EQ(PaginasPdf(Temporal("LOTE/Todo.PDF")), 3);
  // The joined file lies in the folder being joined. Left there, it could be taken as one more
  // source: 1 + 2 + 3 = 6 pages instead of 3.
  ASSERT_TRUE(QFile::remove(Temporal("LOTE/Todo.PDF")));
  // With no name given, the result takes the name of the folder.
  ProcesarInformeRave(24, "LOTE", "");
  EXPECT_EQ(PaginasPdf(Temporal("LOTE/LOTE.PDF")), 3);
}

TEST_F(Rave, CorreoDeLaSubcarpeta) {
  a->EnvioOutlook = true;
  QDir().mkpath(Temporal("LOTE"));
  EscribirPdfPrueba(Temporal("LOTE/A.PDF"), 1);
  EscribirPdfPrueba(Temporal("LOTE/B.PDF"), 1);
  // The dialog is not confirmed: not sent, and the folder is emptied.
  EXPECT_TRUE(ProcesarInformeRave(14, "LOTE", "x@y;Facturas;;Cuerpo"));
  ASSERT_EQ(correos.size(), 1);
  EXPECT_EQ(correos[0].Destinatarios, "x@y");
  EXPECT_EQ(correos[0].Asunto, "Facturas");
  EXPECT_EQ(correos[0].Cuerpo, "Cuerpo");
  // With the third field empty and operation 14, the files are attached separately under their own
  // names.
  EXPECT_EQ(adjuntos[0], (QStringList{"A.PDF", "B.PDF"}));
  EXPECT_TRUE(QDir(Temporal("LOTE")).isEmpty());
}

TEST_F(Rave, CorreoUnidoYProtegido) {
  a->EnvioOutlook = true;
  QDir().mkpath(Temporal("LOTE"));
  EscribirPdfPrueba(Temporal("LOTE/A.PDF"), 1);
  EscribirPdfPrueba(Temporal("LOTE/B.PDF"), 2);
  EXPECT_TRUE(ProcesarInformeRave(15, "LOTE", "x@y;Facturas de enero;clave;Cuerpo"));
  ASSERT_EQ(correos.size(), 1);
  // The joined file is named after the subject, with underscores for the spaces.
  EXPECT_EQ(adjuntos[0], QStringList{"Facturas_de_enero.PDF"});
  EXPECT_TRUE(QDir(Temporal("LOTE")).isEmpty());
}

TEST_F(Rave, CorreoConClaveRechazadaNoSeEnvia) {
  a->EnvioOutlook = true;
  QDir().mkpath(Temporal("LOTE"));
  EscribirPdfPrueba(Temporal("LOTE/A.PDF"), 1);
  TEjecutorGuionado ejecutor;
  // The join works; the protection leaves no file, and the user does not
  // send the document unprotected.
  ejecutor.AlEjecutar = [](const TEjecutorGuionado::TLlamada& l) {
    // The join is recognised by its first argument, and its output is the last one. Other calls
    // write nothing, which is how the protection fails. value(0) gives an empty string if there
    // are no arguments.
    if (l.Argumentos.value(0) == "--empty") EscribirPdfPrueba(l.Argumentos.last(), 1);
  };
  // True although nothing is sent, so the result cannot be read as proof of delivery.
  EXPECT_TRUE(ProcesarInformeRave(15, "LOTE", "x@y;Facturas;clave;Cuerpo"));
  EXPECT_TRUE(correos.isEmpty());
  // Unlike the other mail cases, the folder is not emptied here, so the documents remain
  // available.
  EXPECT_TRUE(QFile::exists(Temporal("LOTE/A.PDF")));
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
}

TEST_F(Rave, InformePorCorreo) {
  a->EnvioOutlook = true;
  TDatosCorreoInforme d;
  d.Informe = "Modelo303";
  d.Paginas = "Pagina2";
  d.Direccion = "x@y";
  d.Asunto = "Modelo";
  d.Dialogo = true;
  // The dialog not confirmed: nothing written.
  EXPECT_FALSE(EnviarInformeRaveCorreo(d));
  ASSERT_EQ(correos.size(), 1);
  EXPECT_EQ(correos[0].Destinatarios, "x@y");
  // No document name is set in the data, so the file is called Documento.
  const QString pdf = a->DiscoLocal + a->RutaRaiz + "/DUVURO/TEMP/Documento.PDF";
  EXPECT_FALSE(QFile::exists(pdf));
  // Without the dialog, the PDF of the chosen pages goes to the mail.
  d.Dialogo = false;
  EXPECT_FALSE(EnviarInformeRaveCorreo(d));
  ASSERT_EQ(correos.size(), 2);
  EXPECT_EQ(adjuntos[1], QStringList{"Documento.PDF"});
  EXPECT_EQ(PaginasPdf(pdf), 1);
}

// "CUENTASPYME" or "CUENTASABR" with a page take the page of the project
// already open; with none open there is nothing to take it from.
TEST_F(Rave, AliasDeLaMemoriaSobreElProyectoAbierto) {
  // EtiB exists on Pagina2 alone, so filling it without a message proves that the page changed.
  Escribir("ZIDUDU/CUENTAS/2013/Pyme/CUENTAS2013PYME.JSON",
           R"({"informes": [{"nombre": "Memoria", "paginas": [
 {"nombre": "Pagina1", "elementos": [{"nombre": "EtiA", "tipo": "texto", "x": 10, "y": 10, "ancho": 40, "alto": 6}]},
 {"nombre": "Pagina2", "elementos": [{"nombre": "EtiB", "tipo": "texto", "x": 10, "y": 10, "ancho": 40, "alto": 6}]}]}]})");
  // Drops the Modelo303 project that SetUp opened; otherwise the alias could be resolved against
  // it.
  ReiniciarInformesRave();
  Mensajes().Limpiar();
  ProcesarInformeRave(0, "CUENTAS2013PYME,Memoria", "");
  TProyectoInforme* abierto = ProyectoRaveActual();
  ASSERT_NE(abierto, nullptr);
  ProcesarInformeRave(0, "CUENTASPYME,Memoria", "Pagina2");
  ProcesarInformeRave(1, "EtiB", "dos");
  // The same pointer shows that the alias moved within the open project instead of loading
  // another.
  EXPECT_EQ(ProyectoRaveActual(), abierto);
  EXPECT_EQ(abierto->Informe("Memoria")->Pagina("Pagina2")->Elemento("EtiB", TTipoElemento::Texto)->Texto, "dos");
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  ReiniciarInformesRave();
  ProcesarInformeRave(0, "CUENTASABR,Memoria", "Pagina1");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Error al cargar la página|"});
}

}  // namespace
