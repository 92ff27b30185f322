// The letter editor: where each kind of model is kept, the merge fields
// offered by program and model, fields and pictures placed in the letter,
// the model saved as RTF and read back, and the question before unsaved
// changes are lost.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractItemView>
#include <QTextEdit>
#include <QTextFragment>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtf/Rtf.h"
#include "platform/win/Rutas.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioCartas.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/RaizTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Exercises the letter editor from its list of merge fields to the RTF file on disk. Codigos and
// CamposDe turn a data set and a document into string lists that the tests can compare. The
// field-list tests fill an in-memory table directly, and the file-name tests only set the
// application's paths. The window tests go through Ejecutar, which opens the modal editor and runs
// the test's steps inside it. What is checked after it closes is first copied into locals or
// fixture members.
QStringList Codigos(TClientDataSet* d) {
  QStringList r;
  for (d->First(); !d->Eof(); d->Next()) r << d->FieldByName("CAM")->AsString();
  return r;
}

// The merge fields of a document, in order.
QStringList CamposDe(const QTextDocument& d) {
  QStringList r;
  // Each entry reads code=text/colour, one per fragment, and fragments without a field are
  // skipped. Qt joins neighbouring text of equal format into one fragment, so the same field twice
  // in a row gives one entry with both texts.
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (const QString c = CampoRtf(it.fragment().charFormat()); !c.isEmpty())
        r << c + "=" + it.fragment().text() + "/" + it.fragment().charFormat().foreground().color().name();
  return r;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct CasoCampos {
  const char* nombre;
  const char* programa;
  const char* codigo;
  int tipo;
  int cuantos;
};

class CamposCarta : public ::testing::TestWithParam<CasoCampos> {};

TEST_P(CamposCarta, CadaProgramaYModeloOfreceSusCampos) {
  const CasoCampos& c = GetParam();
  std::unique_ptr<TClientDataSet> d(CrearTablaMemoria("Campos", "S15_CAM*,S50_NOM"));
  d->Open();
  // With no catalogue passed, the count covers just the fields that the function adds by itself.
  RellenarCamposCarta(d.get(), c.programa, c.codigo, c.tipo, nullptr);
  EXPECT_EQ(d->RecordCount(), c.cuantos) << Codigos(d.get()).join(",").toStdString();
}

// The sums show the parts of each list. For FI it is 5 + 1 + 6 + 20 + 1 = 33, where the 20 are ten
// 000_CONF and ten 000_IMPF codes. For CP with kind 1 it is 8 and not 11, although both conditions
// hold.
INSTANTIATE_TEST_SUITE_P(Casos, CamposCarta,
                         ::testing::Values(CasoCampos{"Carta347", "DUVURO", "AA", 0, 20},
                                           CasoCampos{"OtroModelo", "DUVURO", "DOCR1", 0, 8},
                                           CasoCampos{"OtroPrograma", "DEVADA", "AA", 0, 0},
                                           // Headings 009 and 013, logo, seal, photo.
                                           CasoCampos{"NominasSinSeccion", "DUVUVU", "XX", 0, 5},
                                           // The section of CP and of kind 1 is added once.
                                           CasoCampos{"ContratoYTipo1", "DUVUVU", "CP", 1, 5 + 3},
                                           CasoCampos{"Finiquito", "DUVUVU", "FI", 0, 5 + 1 + 6 + 20 + 1},
                                           CasoCampos{"ReconocimientoMedico", "DUVUVU", "AR", 0, 5 + 1 + 8}),
                         [](const ::testing::TestParamInfo<CasoCampos>& i) { return std::string(i.param.nombre); });

TEST(CamposCarta, ElFiniquitoTieneSusVeinteConceptosYLosCamposMarcadosDelCatalogo) {
  std::unique_ptr<TClientDataSet> catalogo(CrearTablaMemoria("Catalogo", "I_FIC*,I_ORD*,S10_CAM,S30_BUS,S1_CAR"));
  catalogo->Open();
  // The values of a row are separated by ÿ and follow the column order of the table: file, order,
  // code, description, mark. The third row has no asterisk in the last column, so its field must
  // not be offered.
  for (const QString& fila : {QString::fromUtf8("13ÿ2ÿNIFÿN.I.F.ÿ*"), QString::fromUtf8("13ÿ1ÿNOMÿNombreÿ*"),
                              QString::fromUtf8("13ÿ3ÿOCUÿOcultoÿ"), QString::fromUtf8("9ÿ1ÿRAZÿRazón socialÿ*")})
    InsertarRegistroConsulta(catalogo.get(), fila);
  std::unique_ptr<TClientDataSet> d(CrearTablaMemoria("Campos", "S15_CAM*,S50_NOM"));
  d->Open();
  RellenarCamposCarta(d.get(), "DUVUVU", "FI", 0, catalogo.get());
  // The look-up lists them in code order.
  const QStringList c = Codigos(d.get());
  // A code is the file number padded to three digits, an underscore and the field: file 9 with RAZ
  // gives 009_RAZ. The bare 009 and 013 are the headings.
  for (const char* codigo : {"009", "009_RAZ", "009_LOGO", "009_SELLO", "013", "013_NOM", "013_NIF", "013_FOTO"})
    EXPECT_TRUE(c.contains(codigo)) << codigo;
  EXPECT_FALSE(c.contains("013_OCU"));
  QStringList conceptos;
  for (const QString& x : c)
    if (x.startsWith("000_CONF") || x.startsWith("000_IMPF")) conceptos << x;
  QStringList esperados;
  // The comparison includes the order: all 000_CONF codes come before the 000_IMPF ones. The
  // two-digit number keeps 10 after 09 when codes are sorted as text.
  for (const char* p : {"000_CONF", "000_IMPF"})
    for (int n = 1; n <= 10; ++n) esperados << p + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(conceptos, esperados);
}

// ---- Where a model is kept ----

TEST(NombreCarta, CadaModeloEnSuCarpeta) {
  TRaizTemporal raiz;
  TEmpresaPantalla e(mbLocal);
  e.App().RutaDatos.clear();
  // Without the installation's or the company's data folder there is no
  // model (never a file at the file system's root).
  EXPECT_TRUE(NombreFicheroCarta(e.App(), "0001", "AA").isEmpty());
  EXPECT_TRUE(NombreFicheroCarta(e.App(), "VZKUTIL", "DOCR1").isEmpty());
  SituarEnRaiz(e.App(), raiz);
  e.App().DiscoDatos = e.App().DiscoPrograma;
  e.App().RutaDatos = e.Raiz() + "/DATOS/EMP1";
  const TAplicacion& a = e.App();
  const QString datos = RutaPlataforma(a.DiscoDatos + a.RutaRaiz + "\\" + a.Aplicacion + "\\DATOS");
  // VZKUTIL and ___ both lead to the installation's DATOS folder, but only ___ stays in the file
  // name. A company's model goes to that company's own data folder with the company as prefix, as
  // in 0001AA.RTF.
  EXPECT_EQ(NombreFicheroCarta(a, "VZKUTIL", "DOCR1"), datos + "/DOCR1.RTF");
  EXPECT_EQ(NombreFicheroCarta(a, "___", "AA"), datos + "/___AA.RTF");
  EXPECT_EQ(NombreFicheroCarta(a, "0001", "AA"), RutaPlataforma(a.RutaDatos + "\\0001AA.RTF"));
  EXPECT_EQ(TituloCarta("0001", "AA", "Carta modelo 347"),
            "Generación de documentos. [AA] Carta modelo 347 (Base de datos: 0001)");
  // The database is added to the title for a company's model and left out for VZKUTIL.
  EXPECT_EQ(TituloCarta("VZKUTIL", "DOCR1", "Ventas"), "Generación de documentos. [DOCR1] Ventas");
  // A code typed by the user never leaves its folder.
  for (const char* codigo : {"DOC../../X", "DOC/X", "DOC\\X", ""})
    EXPECT_TRUE(NombreFicheroCarta(a, "VZKUTIL", codigo).isEmpty()) << codigo;
  // The database name also becomes part of the file name, so it is held to the same rule as the
  // code.
  EXPECT_TRUE(NombreFicheroCarta(a, "../EMP", "AA").isEmpty());
}

// ---- The window ----

class VentanaCartas : public ::testing::Test {
 protected:
  void SetUp() override {
    // The message log is reached through a global function and does not belong to the fixture. The
    // tests that count confirmations need it empty at the start.
    Mensajes().Limpiar();
    e.App().RutaDatos = e.Raiz() + "/DATOS/EMP1";
  }
  // Opens the editor on model "AA" of company 0001 and runs Accion in it;
  // a window still open afterwards is closed, saying yes to leaving.
  void Ejecutar(const std::function<void(TVentanaCartas&)>& Accion) {
    // The callback has to be registered before Execute, which returns only once the window has
    // closed.
    AlMostrarseModal([&](QWidget* w) {
      // Accion may close the window itself. The guarded pointer turns null if the widget is
      // destroyed, so the check below never touches a dead window.
      QPointer<QWidget> vivo(w);
      auto* v = static_cast<TVentanaCartas*>(w);
      abierto = true;
      titulo = v->windowTitle();
      fichero = v->NombreFichero;
      if (Accion) Accion(*v);
      if (vivo && vivo->isVisible()) {
        // The answer must be ready before close, because closing with unsaved changes asks at
        // once.
        Mensajes().Responder(true);
        v->close();
      }
    });
    TFormularioCartas f;
    f.BDatosCarta = "0001";
    f.CodigoCarta = "AA";
    f.NombreCarta = "Carta modelo 347";
    f.Execute();
  }
  TEmpresaPantalla e{mbLocal};
  // Set inside the callback. If the window never opened, the checks written in the callback would
  // not run and the test could pass without them.
  bool abierto = false;
  QString titulo;
  QString fichero;
};

TEST_F(VentanaCartas, UnCampoConGuionSeInsertaEnRojoYSeGrabaComoRtf) {
  QStringList campos;
  QStringList texto;
  Ejecutar([&](TVentanaCartas& v) {
    EXPECT_EQ(v.Campos->FicheroDataSet->RecordCount(), 20);
    v.Procesador->setFocus();
    Teclado::Teclear("Importe: ");
    v.Campos->setValor("IMP347_1T");
    // A code without "_" inserts nothing.
    v.Campos->setValor("EMPRESA");
    // The same code twice in a row.
    v.Campos->setValor("IMP347_1T");
    campos = CamposDe(*v.Procesador->document());
    texto << v.Procesador->toPlainText();
    EXPECT_TRUE(v.HayModificacion);
    // F1 saves and clears the modified mark, which is why the Escape that follows closes without a
    // question.
    Teclado::Pulsar(Qt::Key_F1);
    EXPECT_FALSE(v.HayModificacion);
    // Saved: leaving asks nothing.
    Teclado::Pulsar(Qt::Key_Escape);
    EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  });
  ASSERT_TRUE(abierto);
  EXPECT_EQ(titulo, "Generación de documentos. [AA] Carta modelo 347 (Base de datos: 0001)");
  EXPECT_EQ(fichero, RutaPlataforma(e.App().RutaDatos + "\\0001AA.RTF"));
  // Both insertions share one format and therefore one fragment, so a single entry holds the text
  // twice.
  EXPECT_EQ(campos, (QStringList{"IMP347_1T=[IMP347_1T][IMP347_1T]/#ff0000"}));
  EXPECT_EQ(texto, QStringList{"Importe: [IMP347_1T][IMP347_1T]"});
  QFile f(fichero);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray rtf = f.readAll();
  // RTF measures in twips, 1440 to the inch: 11906 by 16838 is an A4 page, and 880 is a side
  // margin of about 15.5 mm.
  EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl880\\margr880\\margt440\\margb440"));
  QTextDocument leido;
  ASSERT_TRUE(LeerRtf(rtf, leido));
  EXPECT_EQ(leido.toPlainText(), "Importe: [IMP347_1T][IMP347_1T]");
  // The field's code, text and colour must all survive the trip through the file, or reopening a
  // saved model would turn its fields into plain text.
  EXPECT_EQ(CamposDe(leido), campos);
}

TEST_F(VentanaCartas, InsertarDatoEligeElCampoEnLaVentanaDeConsulta) {
  QString texto;
  int filas = 0;
  Ejecutar([&](TVentanaCartas& v) {
    v.Procesador->setFocus();
    Teclado::Teclear("Total: ");
    // A second modal window opens inside the first. Its callback must be in place before the click
    // below, which does not return until the look-up closes.
    AlMostrarseModal([&](QWidget* w) {
      if (auto* t = w->findChild<QAbstractItemView*>()) filas = t->model()->rowCount();
      // In code order: IMP347, IMP347_1T, IMP347_2T.
      Teclado::Teclear("IMP347");
      // The typed text stops at IMP347, so two steps down select IMP347_2T.
      Teclado::Pulsar(Qt::Key_Down);
      Teclado::Pulsar(Qt::Key_Down);
      Teclado::Pulsar(Qt::Key_Return);
    });
    v.PanelBarraDatos->click();
    texto = v.Procesador->toPlainText();
    // Typing goes on after the field, in the text's own colour.
    v.Procesador->setFocus();
    Teclado::Teclear(" euros");
    // If the typing had inherited the field's format, the entry would read [IMP347_2T] euros in
    // red.
    EXPECT_EQ(CamposDe(*v.Procesador->document()), QStringList{"IMP347_2T=[IMP347_2T]/#ff0000"});
  });
  EXPECT_EQ(filas, 20);
  EXPECT_EQ(texto, "Total: [IMP347_2T]");
}

TEST_F(VentanaCartas, ElModeloGuardadoSeAbreSinMarcarseComoModificado) {
  QTextDocument d;
  QTextCursor c(&d);
  c.insertText("Estimado cliente ");
  InsertarCampoRtf(c, "NOM347");
  const QString ruta = RutaPlataforma(e.App().RutaDatos + "\\0001AA.RTF");
  // Opening a QFile for writing does not create missing folders.
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(EscribirRtf(d));
  f.close();
  QString leido;
  // Starts as true, so the check below passes only if the editor opened and reported no changes.
  bool modificado = true;
  Ejecutar([&](TVentanaCartas& v) {
    leido = v.Procesador->toPlainText();
    modificado = v.HayModificacion;
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_EQ(leido, "Estimado cliente [NOM347]");
  EXPECT_FALSE(modificado);
  // Closed without changes: no question.
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
}

TEST_F(VentanaCartas, SalirTrasTeclearPreguntaYNoDejaLaVentanaAbierta) {
  bool sigueAbierta = false;
  Ejecutar([&](TVentanaCartas& v) {
    v.Procesador->setFocus();
    Teclado::Teclear("x");
    // The first answer is no, so Escape must leave the window open. The second is yes and lets
    // close go through, which makes two confirmations in all.
    Mensajes().Responder(false);
    Teclado::Pulsar(Qt::Key_Escape);
    sigueAbierta = v.isVisible();
    Mensajes().Responder(true);
    v.close();
  });
  EXPECT_TRUE(sigueAbierta);
  const QList<TMensajeMostrado> c = Mensajes().Confirmaciones();
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c[0].linea1, "Se han realizado modificaciones en el documento que no han sido grabadas");
  EXPECT_EQ(c[0].linea2, "Confirme que desea salir sin grabar");
  // Not saved: the model was not created.
  EXPECT_FALSE(QFile::exists(fichero)) << fichero.toStdString();
}

TEST_F(VentanaCartas, UnaImagenElegidaSeInsertaDeUnaPulgada) {
  QTemporaryDir d;
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  const QString grafico = d.filePath("LOGO.JPG");
  ASSERT_TRUE(img.save(grafico, "JPG"));
  QSizeF tamano;
  Ejecutar([&](TVentanaCartas& v) {
    // The file dialog is a replaceable function, so the test supplies the path without opening a
    // native dialog.
    v.OpenDialog1 = [&] { return grafico; };
    v.PanelBarraImagen->click();
    for (QTextBlock b = v.Procesador->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
          const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
          tamano = QSizeF(f.width(), f.height());
        }
    EXPECT_TRUE(v.HayModificacion);
    // A file that is not a picture is refused.
    v.OpenDialog1 = [&] { return d.filePath("NOHAY.JPG"); };
    v.PanelBarraImagen->click();
  });
  // One inch is 96 units here, on both sides. The source is 40 by 20 pixels, so its proportions
  // are not kept.
  EXPECT_EQ(tamano, QSizeF(96, 96));
  // The failure is the first message logged, so the valid picture before it produced none.
  EXPECT_EQ(Mensajes().Textos().first(), "Error al cargar el gráfico '" + d.filePath("NOHAY.JPG") + "'|");
}

}  // namespace
