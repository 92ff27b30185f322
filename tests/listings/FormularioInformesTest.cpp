// The user report definitions: the file of 68 fields a line read and
// written back byte for byte (other programs' lines kept, the order by
// program and code), and the window "Informes generados" saving a report
// typed with the keyboard, showing only the running program's reports and
// offering "Listado" for saved reports only.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "listings/FormularioInformes.h"
#include "listings/data/DefinicionesInformes.h"
#include "platform/db/ClientDataSet.h"
#include "data/Configuracion.h"
#include "support/AplicacionPrueba.h"
#include "support/FicheroQueFalla.h"
#include "support/EmpresaPantalla.h"
#include "support/RaizTemporal.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// A company for the screens with its installation folders in a temporary
// root, where the definitions file is kept.
struct TEmpresaInformes {
  TEmpresaInformes() {
    SituarEnRaiz(e.App(), raiz);
    e.App().DiscoDatos = e.App().DiscoPrograma;
  }
  // Declared before the company, so the temporary folders are removed only after the company that
  // uses them is gone.
  TRaizTemporal raiz;
  TEmpresaPantalla e{mbLocal};
};

// The separator between fields. The file is UTF-8, so it takes two bytes there, and lines have to
// be compared as text or converted with toUtf8 first.
const QString Y = QString(QChar(0x00FF));

QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  // A missing file gives a text of its own, so a test expecting an empty file fails if the file
  // was never created.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

bool Escribir(const QString& Ruta, const QByteArray& Datos) {
  // The folder may not exist yet in the temporary root, and opening a file for writing does not
  // create it.
  QDir().mkpath(QFileInfo(Ruta).absolutePath());
  QFile f(Ruta);
  return f.open(QIODevice::WriteOnly) && f.write(Datos) == Datos.size();
}

// The line of a report with only its program, code and description:
// integers 0, texts empty.
QString LineaVacia(const QString& Apl, const QString& Cod, const QString& Nom) {
  // The fields go in the order of the record: nine here, forty in the four groups of ten, then
  // four groups of four and one of three, 68 in all. A field added to the definitions has to be
  // added here and in LineaLlena at the same place.
  QStringList c{Apl, Cod, Nom, "0", "", "0", "0", "0", ""};
  for (int i = 0; i < 10; ++i) c << "";   // CAM
  for (int i = 0; i < 10; ++i) c << "";   // DES
  for (int i = 0; i < 10; ++i) c << "0";  // POS
  for (int i = 0; i < 10; ++i) c << "";   // CAMREL
  c << "" << "" << "" << "";              // ORD GRUA TOTA TOT
  c << "" << "" << "" << "";              // CAMINC
  c << "0" << "0" << "0" << "0";          // COMP
  c << "" << "" << "" << "";              // VAL
  c << "0" << "0" << "0";                 // REL
  return c.join(Y);
}

// A full line with a value in every field.
QString LineaLlena(const QString& Apl, const QString& Cod) {
  QStringList c{Apl, Cod, "Ventas por cliente", "401", "VENTAS", "1", "2", "1", "FEC>20150101"};
  for (int i = 1; i <= 10; ++i) c << QStringLiteral("C%1").arg(i);
  for (int i = 1; i <= 10; ++i) c << QStringLiteral("Título %1").arg(i);
  for (int i = 1; i <= 10; ++i) c << QString::number(i * 10);
  for (int i = 1; i <= 10; ++i) c << (i == 3 ? QStringLiteral("NOM") : QString());
  // The flags are shorter than ten characters and some begin with blanks. They must come back
  // exactly so, since the file is compared byte by byte: neither padded nor trimmed.
  c << "**" << " *" << "  *" << "   *";
  c << "CTA" << "IMP" << "" << "";
  c << "1" << "3" << "0" << "0";
  c << "430" << "100,5" << "" << "";
  c << "1" << "0" << "0";
  return c.join(Y);
}

TEST(DefinicionesInformes, ElFicheroSeLeeYSeEscribeIgualConLasLineasDeOtrosProgramas) {
  TEmpresaInformes e;
  const QString fichero = FicheroDefinicionesInformes();
  ASSERT_FALSE(fichero.isEmpty());
  EXPECT_TRUE(fichero.endsWith("/DUVURO/DATOS/DUVUROIF.VZK")) << fichero.toStdString();
  // Already in order by program and code and with CRLF line ends, the form in which the file is
  // written. Only then can the output equal the input.
  const QByteArray bytes = (LineaLlena("DEVADA", "A1") + "\r\n" + LineaLlena("DUVURO", "R1") + "\r\n" +
                            LineaVacia("DUVURO", "R2", "Compras") + "\r\n")
                               .toUtf8();
  ASSERT_TRUE(Escribir(fichero, bytes));
  std::unique_ptr<TClientDataSet> d(CrearDefinicionesInformes());
  EXPECT_EQ(d->FieldDefs().size(), 68);
  ASSERT_TRUE(CargarDefinicionesInformes(d.get(), fichero));
  EXPECT_EQ(d->RecordCount(), 3);
  ASSERT_TRUE(GrabarDefinicionesInformes(d.get(), fichero));
  EXPECT_EQ(Bytes(fichero), bytes);
}

TEST(DefinicionesInformes, LineasCortasDesordenadasORepetidasQuedanEnOrdenYCompletas) {
  TEmpresaInformes e;
  const QString fichero = FicheroDefinicionesInformes();
  // LF line ends, a short line, a number that is not one, a repeated
  // report and an empty line.
  const QString corta = "DUVURO" + Y + "Z9" + Y + "Corta" + Y + "x";
  // The last line has no line end and must still be read. Of the two R2 lines the first one wins,
  // and AAAAAA moves to the front on writing.
  ASSERT_TRUE(Escribir(fichero, (LineaVacia("DUVURO", "R2", "Primera") + "\n\n" + corta + "\n" +
                                 LineaVacia("DUVURO", "R2", "Repetida") + "\n" + LineaVacia("AAAAAA", "R1", "Otra"))
                                    .toUtf8()));
  std::unique_ptr<TClientDataSet> d(CrearDefinicionesInformes());
  ASSERT_TRUE(CargarDefinicionesInformes(d.get(), fichero));
  ASSERT_TRUE(GrabarDefinicionesInformes(d.get(), fichero));
  EXPECT_EQ(QString::fromUtf8(Bytes(fichero)),
            LineaVacia("AAAAAA", "R1", "Otra") + "\r\n" + LineaVacia("DUVURO", "R2", "Primera") + "\r\n" +
                LineaVacia("DUVURO", "Z9", "Corta") + "\r\n");
}

TEST(DefinicionesInformes, UnaEscrituraQueFallaDejaElFicheroComoEstaba) {
  TEmpresaInformes e;
  const QString fichero = FicheroDefinicionesInformes();
  const QByteArray antes = (LineaVacia("DUVURO", "R1", "Antes") + "\r\n").toUtf8();
  ASSERT_TRUE(Escribir(fichero, antes));
  std::unique_ptr<TClientDataSet> d(CrearDefinicionesInformes());
  ASSERT_TRUE(CargarDefinicionesInformes(d.get(), fichero));
  // The change makes the new content differ from the old, so a partly written or replaced file
  // would show in the comparison.
  d->First();
  d->Edit();
  d->FieldByName("NOM")->setValue("Después");
  d->Post();
  // The disk fills up part of the way.
  EstablecerFabricaFicheroSeguro(
      [](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 40); });
  EXPECT_FALSE(GrabarDefinicionesInformes(d.get(), fichero));
  // The factory is shared by the whole program. Left in place, it would make the writes of later
  // tests fail.
  EstablecerFabricaFicheroSeguro(nullptr);
  EXPECT_EQ(Bytes(fichero), antes);
  // Hidden files are listed as well, so a half-written temporary file left beside the definitions
  // would be noticed.
  EXPECT_EQ(QDir(QFileInfo(fichero).absolutePath()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(fichero).fileName()});
}

// ---- The window ----

class VentanaInformes : public ::testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    // Asked for only here, when the fixture's company already exists, so the path lies inside the
    // temporary root.
    fichero = FicheroDefinicionesInformes();
  }
  void Ejecutar(const std::function<void(TVentanaInformes&)>& Accion) {
    // Registered before Execute, which does not return until the window is closed. The action
    // therefore runs from inside that call.
    AlMostrarseModal([&](QWidget* w) {
      // The action may close the window itself. The guarded pointer turns null if the window is
      // destroyed, and Escape is sent only to one still open, so that Execute can return.
      QPointer<QWidget> vivo(w);
      auto* v = static_cast<TVentanaInformes*>(w);
      abierta = true;
      titulo = v->windowTitle();
      if (Accion) Accion(*v);
      if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioInformes f;
    f.Execute();
  }
  static void Teclear(TEntrada* Campo, const QString& Texto) {
    Campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  static QStringList Filas(TVentanaInformes& v) {
    QStringList r;
    for (int i = 0; i < v.Tabla1->model()->rowCount(); ++i)
      r << v.Tabla1->model()->index(i, 0).data().toString().trimmed();
    return r;
  }
  TEmpresaInformes e;
  QString fichero;
  bool abierta = false;
  QString titulo;
};

TEST_F(VentanaInformes, SinFicheroAbrirYCerrarDejanUnFicheroVacio) {
  ASSERT_FALSE(QFile::exists(fichero));
  // The folder goes too, so the window has to create both the folder and the file.
  QDir(QFileInfo(fichero).absolutePath()).removeRecursively();
  Ejecutar(nullptr);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(titulo, "Informes generados");
  EXPECT_TRUE(QFileInfo(QFileInfo(fichero).absolutePath()).isDir());
  EXPECT_EQ(Bytes(fichero), QByteArray());
}

TEST_F(VentanaInformes, UnInformeConCodigoYDescripcionSeGrabaEnUnaLineaDe68Campos) {
  const QString otra = LineaLlena("DEVADA", "R1");
  ASSERT_TRUE(Escribir(fichero, (otra + "\r\n").toUtf8()));
  QStringList filasAntes, filasDespues;
  // Both start with the opposite of the expected value, so the test fails if the action never
  // runs.
  bool listadoNuevo = true, listadoLeido = false;
  Ejecutar([&](TVentanaInformes& v) {
    filasAntes = Filas(v);
    // Typed in lower case and expected in the list and in the file as "VEN1".
    Teclear(v.Codigo, "ven1");
    // The code is new and nothing has been saved yet, so the button has to be hidden at this
    // point.
    listadoNuevo = v.BotonListado->isVisible();
    Teclear(v.Nombre, "Ventas");
    // F1 saves the report. Typing its code again afterwards reads it back as a saved one, which is
    // what brings up the button.
    Teclado::Pulsar(Qt::Key_F1);
    filasDespues = Filas(v);
    Teclear(v.Codigo, "VEN1");
    listadoLeido = v.BotonListado->isVisible();
  });
  // Another program's report is never listed.
  EXPECT_EQ(filasAntes, QStringList{});
  EXPECT_EQ(filasDespues, QStringList{"VEN1"});
  EXPECT_FALSE(listadoNuevo);
  EXPECT_TRUE(listadoLeido);
  const QString escrito = QString::fromUtf8(Bytes(fichero));
  // The line of the other program, never shown in the window, has to survive the save unchanged.
  EXPECT_EQ(escrito, otra + "\r\n" + LineaVacia("DUVURO", "VEN1", "Ventas") + "\r\n");
  EXPECT_EQ(LineaVacia("DUVURO", "VEN1", "Ventas").count(Y), 67);
}

TEST_F(VentanaInformes, ListadoGrabaElFicheroAntesDeAbrirElGenerador) {
  ASSERT_TRUE(Escribir(fichero, (LineaVacia("DUVURO", "R1", "Uno") + "\r\n").toUtf8()));
  QString pedido;
  QByteArray alAbrir;
  // The file is read at the moment the generator is called. Reading it after the window closes
  // would not show whether it had been written in time.
  GeneradorInformes() = [&](const QString& Codigo) {
    pedido = Codigo;
    alAbrir = Bytes(fichero);
  };
  Ejecutar([&](TVentanaInformes& v) {
    Teclear(v.Codigo, "R1");
    Teclear(v.Nombre, "Renombrado");
    Teclado::Pulsar(Qt::Key_F1);
    Teclear(v.Codigo, "R1");
    // A failed assertion leaves only this action, not the test. Ejecutar then closes the window,
    // and the checks below report the missing request.
    ASSERT_TRUE(v.BotonListado->isVisible());
    v.BotonListado->click();
  });
  // The hook is shared and its function refers to local variables of this test. It is emptied
  // before they go, and the next test relies on finding no generator.
  GeneradorInformes() = nullptr;
  EXPECT_EQ(pedido, "R1");
  EXPECT_EQ(QString::fromUtf8(alAbrir), LineaVacia("DUVURO", "R1", "Renombrado") + "\r\n");
}

TEST_F(VentanaInformes, SinGeneradorListadoLoDice) {
  ASSERT_TRUE(Escribir(fichero, (LineaVacia("DUVURO", "R1", "Uno") + "\r\n").toUtf8()));
  Ejecutar([&](TVentanaInformes& v) {
    Teclear(v.Codigo, "R1");
    v.BotonListado->click();
  });
  EXPECT_TRUE(Mensajes().Textos().contains("Opción no disponible|"));
}

TEST_F(VentanaInformes, BorrarUnInformeLoQuitaDelFichero) {
  ASSERT_TRUE(Escribir(fichero, (LineaVacia("DUVURO", "R1", "Uno") + "\r\n" + LineaVacia("DUVURO", "R2", "Dos") +
                                 "\r\n")
                                    .toUtf8()));
  QStringList filas;
  Ejecutar([&](TVentanaInformes& v) {
    Teclear(v.Codigo, "R1");
    // The answer is queued before F2, because the deletion asks for confirmation while the key is
    // being handled.
    Mensajes().Responder(true);
    Teclado::Pulsar(Qt::Key_F2);
    filas = Filas(v);
  });
  EXPECT_EQ(filas, QStringList{"R2"});
  EXPECT_EQ(QString::fromUtf8(Bytes(fichero)), LineaVacia("DUVURO", "R2", "Dos") + "\r\n");
}

}  // namespace
