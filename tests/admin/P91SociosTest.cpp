// The partners, activities and documents pages of the company screen and
// its card, offscreen and by keyboard, on the demonstration company.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/DocumentosEmpresa.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "admin/P55Digitalizacion.h"
#include "admin/P91.h"
#include "admin/P91D.h"
#include "admin/P91Documentos.h"
#include "admin/P91Socios.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "controls/VisorDocumento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/DialogosGuionados.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/EntradaEncolada.h"
#include "support/widgets/Teclado.h"

namespace {

class F91SociosTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override {
    EstablecerDialogoEscaneo({});
    EstablecerVisorPDF({});
    ReiniciarInformesRave();
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  QStringList Filas(const QString& Sql) {
    QStringList l;
    for (const QVariantList& f : Demo()->Ejecutar(Sql).Filas) {
      QStringList v;
      for (const QVariant& x : f) v << x.toString().trimmed();
      l << v.join('|');
    }
    return l;
  }
  void Escribir(TControlDatos* c, const QString& Texto) {
    c->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
};

// A partner typed on the page (the postcode gives its province code), a
// line without tax id that is not kept and an activity, saved with the
// company and read back when the screen opens again.
TEST_F(F91SociosTest, SociosYActividadesSeGrabanConLaEmpresa) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  ASSERT_TRUE(p->Cuaderno);
  EXPECT_EQ(p->Cuaderno->tabText(1), QStringLiteral("Socios y cargos"));
  p->Cuaderno->setCurrentIndex(1);
  TPaginaSociosF91* s = p->PaginaSocios;
  EXPECT_EQ(s->NumeroSocio->Valor().toInt(), 1);
  Escribir(s->NifSocio, QStringLiteral("12345678Z"));
  Escribir(s->Nombre, QStringLiteral("GARCIA LOPEZ, JUAN"));
  Escribir(s->PostalSocio, QStringLiteral("08001"));
  EXPECT_EQ(s->ProvinciaPais->Text(), QStringLiteral("08"));
  s->Socio->Casilla()->setFocus();
  Teclado::Pulsar(Qt::Key_Space);
  Teclado::Salir();
  // Leaving the dividend account keeps the partner's line: Tab goes on to
  // the label.
  s->Dividendo123->Foco();
  Teclado::Salir();
  EXPECT_EQ(s->NumeroSocio->Valor().toInt(), 1);
  EXPECT_TRUE(s->LetrasEtiqueta->isAncestorOf(QApplication::focusWidget()));
  // Tab from "Otros datos", the line's last stop, starts the next partner
  // at its tax id.
  s->BotonOtrosDatosSI->setFocus(Qt::TabFocusReason);
  Teclado::Salir();
  EXPECT_EQ(s->NumeroSocio->Valor().toInt(), 2);
  EXPECT_TRUE(s->NifSocio->isAncestorOf(QApplication::focusWidget()));
  Escribir(s->Nombre, QStringLiteral("SIN NIF"));
  EXPECT_EQ(s->FicheroSocios->RecordCount(), 1);

  EXPECT_EQ(s->CodigoActividad->Valor().toInt(), 1);
  Escribir(s->NombreActividad, QStringLiteral("COMERCIO AL POR MENOR"));
  s->CNAE93->Foco();
  Teclado::Salir();
  EXPECT_EQ(s->CodigoActividad->Valor().toInt(), 2);
  EXPECT_EQ(Mensajes().Textos(), QStringList());

  DatosPrincipal().Actividades = true;
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, NUM, NIF, NOMCOM, POS, PROPAI, SOCIO FROM DEMO033")).join('\n').toStdString(),
            "1|1|12345678Z|GARCIA LOPEZ, JUAN|8001|08|*");
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, NOM FROM DEMO049")), QStringList{"1|COMERCIO AL POR MENOR"});
  EXPECT_FALSE(DatosPrincipal().Actividades);
  p->close();
  QApplication::processEvents();

  auto* q = new TF91;
  ASSERT_TRUE(MostrarActiva(q));
  EXPECT_EQ(q->PaginaSocios->FicheroSocios->RecordCount(), 1);
  EXPECT_EQ(q->PaginaSocios->FicheroActividades->RecordCount(), 1);
  EXPECT_EQ(q->PaginaSocios->NumeroSocio->Valor().toInt(), 2);
  // A second activity: the main window learns there is more than one.
  q->Cuaderno->setCurrentIndex(1);
  Escribir(q->PaginaSocios->NombreActividad, QStringLiteral("ASESORIA"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD FROM DEMO049 ORDER BY COD")), (QStringList{"1", "2"}));
  EXPECT_TRUE(DatosPrincipal().Actividades);
  q->close();
}

// The partner's other data, edited in their dialog, go into the partner's
// row and are saved with the company: each field of the dialog mirrors the
// screen's hidden control of the same name.
TEST_F(F91SociosTest, LosOtrosDatosDelSocioSeGrabanConLaEmpresa) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->Cuaderno->setCurrentIndex(1);
  TPaginaSociosF91* s = p->PaginaSocios;
  Escribir(s->NifSocio, QStringLiteral("12345678Z"));
  Escribir(s->Nombre, QStringLiteral("GARCIA LOPEZ, JUAN"));
  bool abierto = false;
  AlMostrarseModal([&](QWidget* w) {
    auto* d = dynamic_cast<TF91D*>(w);
    abierto = d != nullptr;
    if (!d) {
      if (w) w->close();
      return;
    }
    for (TEntrada* e : {d->RepresentanteMenor, d->PersonaJuridica, d->SocioUTE, d->AgrupacionUTE,
                        d->DeduccionVivienda, d->AdministradorNoResidente})
      e->setText(QStringLiteral("*"));
    d->Notaria->setText(QStringLiteral("NOTARIA UNO"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonOtrosDatosSIClick();
  EXPECT_TRUE(abierto);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_TRUE(MostrarActiva(p));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas(QStringLiteral("SELECT NIF, REPMEN, PERJUR, SOCUTE, AGRUTE, DEDVIV, ADMNOR, NOTAR FROM DEMO033")),
            QStringList{"12345678Z|*|*|*|*|*|*|NOTARIA UNO"});
  p->close();
}

// The 400 euro deduction's base: refused without the mark, and above
// 12.000 € with it (the mark then cleared).
TEST_F(F91SociosTest, BaseDeLaDeduccionDe400) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  TPaginaSociosF91* s = p->PaginaSocios;
  s->Importe400->setValor(5000.0);
  s->Importe400->OnSalidaconCambio(s->Importe400);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar primero que desea aplicar esa deducción|"});
  EXPECT_DOUBLE_EQ(s->Importe400->Valor().toDouble(), 0.0);
  Mensajes().Limpiar();
  s->Aplicar400->setText(QStringLiteral("*"));
  s->Importe400->setValor(12000.0);
  s->Importe400->OnSalidaconCambio(s->Importe400);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_DOUBLE_EQ(s->Importe400->Valor().toDouble(), 12000.0);
  s->Importe400->setValor(12000.01);
  s->Importe400->OnSalidaconCambio(s->Importe400);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La base imponible máxima para aplicar la deducción es de 12.000 € anuales|"});
  EXPECT_EQ(s->Aplicar400->Text(), QString());
  EXPECT_DOUBLE_EQ(s->Importe400->Valor().toDouble(), 0.0);
  p->close();
}

// The card button shows the company's card as a PDF; a code not in the
// list is refused.
TEST_F(F91SociosTest, FichaDeLaEmpresa) {
  QString pdf;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->BotonFichaEmpresa->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == "%PDF-");
  pdf.clear();
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("NOESTA"));
  Teclado::Salir();
  p->BotonFichaEmpresa->click();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Deberá seleccionar una Empresa|"});
  EXPECT_TRUE(pdf.isEmpty());
  p->close();
}

// With document management on: a ".jpeg" imported for a new document is
// shown as a picture and zoomed, a row without a file deleted leaves the
// list at once, and saving stores the file and the description.
TEST_F(F91SociosTest, DocumentosDeLaEmpresa) {
  const QString documentos = raiz.Ruta(QStringLiteral("GESTION"));
  QDir().mkpath(documentos);
  QDir().mkpath(RutaPlataforma(a->RutaTemporales));
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().EmpresasDig = true;
  ParametrosActual().RutaGestionDocumental = documentos + '/';
  const QString origen = raiz.Ruta(QStringLiteral("escritura.jpeg"));
  QImage imagen(50, 70, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  ASSERT_TRUE(imagen.save(origen, "JPG"));

  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  ASSERT_TRUE(p->Cuaderno->isTabVisible(2));
  p->Cuaderno->setCurrentIndex(2);
  TPaginaDocumentosF91* d = p->PaginaDocumentos;
  d->DialogoAbrir = [&] { return origen; };
  EXPECT_EQ(d->NumeroDocumento->Valor().toInt(), 1);
  Escribir(d->NombreDocumento, QStringLiteral("ESCRITURA"));
  d->Barra6Funcion(2);
  const QString nombre = QStringLiteral("DEMO_CON_205_DOCUMENTO_DEMO_0_1.JPEG");
  EXPECT_EQ(d->NombreFichero->Text(), nombre);
  EXPECT_EQ(d->Extension, QStringLiteral(".JPEG"));
  EXPECT_EQ(d->Visor->Tipo(), TVisorDocumento::Imagen);
  // The zoom steps of the picture, in and out from each place.
  struct TPaso {
    int Desde, Mas, Menos;
  };
  for (const TPaso& z : {TPaso{40, 50, 40}, TPaso{30, 40, 40}, TPaso{90, 100, 80}, TPaso{100, 140, 90},
                         TPaso{140, 180, 100}, TPaso{300, 340, 260}, TPaso{340, 340, 300}}) {
    d->Visor->ZoomActual = z.Desde;
    d->Barra6Funcion(7);
    EXPECT_EQ(d->Visor->ZoomActual, z.Mas) << z.Desde;
    d->Visor->ZoomActual = z.Desde;
    d->Barra6Funcion(6);
    EXPECT_EQ(d->Visor->ZoomActual, z.Menos) << z.Desde;
  }
  d->Visor->ZoomActual = 100;
  d->Barra6Funcion(7);
  EXPECT_EQ(d->Visor->ZoomActual, 140);
  // Rounded up, from 258 wide and 364 high at 100 %.
  EXPECT_EQ(d->Visor->TamanoImagen(), QSize(362, 510));

  d->Barra5->OnFuncion(d->Barra5, 2);
  EXPECT_EQ(d->NumeroDocumento->Valor().toInt(), 2);
  Escribir(d->NombreDocumento, QStringLiteral("SIN FICHERO"));
  EXPECT_EQ(d->FicheroBarra5->RecordCount(), 2);
  d->Barra5->OnFuncion(d->Barra5, 1);
  EXPECT_EQ(d->FicheroBarra5->RecordCount(), 1);
  // A button that needs a document, with none.
  d->Barra6Funcion(3);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar un documento previamente|"});
  Mensajes().Limpiar();

  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, NUM, NOM FROM DEMO457")), QStringList{"DEMO|1|ESCRITURA"});
  EXPECT_TRUE(QFileInfo::exists(QDir(documentos).filePath(nombre)));
  p->close();
}

// "Escanear" runs the scanning window for the company screen, and the
// scan it leaves in the temporaries folder becomes the document's file,
// stored with the company.
TEST_F(F91SociosTest, UnDocumentoEscaneadoSeGuardaConLaEmpresa) {
  const QString documentos = raiz.Ruta(QStringLiteral("GESTION"));
  const QString temporales = RutaPlataforma(a->RutaTemporales);
  QDir().mkpath(documentos);
  QDir().mkpath(temporales);
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().EmpresasDig = true;
  ParametrosActual().RutaGestionDocumental = documentos + '/';
  ParametrosActual().NumeroEscaner = 1;
  QList<int> tipos;
  EstablecerDialogoEscaneo([&](int Tipo) {
    tipos << Tipo;
    QFile f(QDir(temporales).filePath(QStringLiteral("FTEMP5.PDF")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write("%PDF-1.4\n%%EOF\n");
    DatosPrincipal().FicheroTempDigitalizacion = QStringLiteral("FTEMP5.PDF");
    return true;
  });

  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->Cuaderno->setCurrentIndex(2);
  TPaginaDocumentosF91* d = p->PaginaDocumentos;
  Escribir(d->NombreDocumento, QStringLiteral("PODERES"));
  d->Barra6Funcion(1);
  EXPECT_EQ(tipos, QList<int>{5});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QString nombre = QStringLiteral("DEMO_CON_205_DOCUMENTO_DEMO_0_1.PDF");
  EXPECT_EQ(d->NombreFichero->Text(), nombre);
  EXPECT_EQ(d->ModificadoGrafico->Text(), QStringLiteral("*"));
  EXPECT_FALSE(QFileInfo::exists(QDir(temporales).filePath(QStringLiteral("FTEMP5.PDF"))));

  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Filas(QStringLiteral("SELECT COD, NUM, NOM FROM DEMO457")), QStringList{"DEMO|1|PODERES"});
  EXPECT_TRUE(QFileInfo::exists(QDir(documentos).filePath(nombre)));
  p->close();
}

// Document management on but no documents folder: the digitisation
// parameters are offered at the first activation; left without a folder,
// the page is hidden.
TEST_F(F91SociosTest, SinCarpetaDeDocumentosSeOfrecenLosParametros) {
  ParametrosActual().Digitalizacion = true;
  ParametrosActual().EmpresasDig = true;
  bool ofrecidos = false;
  AlMostrarseModal([&](QWidget* w) {
    auto* d = dynamic_cast<TF55Digitalizacion*>(w);
    ofrecidos = d && d->FichaOrigen == 91;
    if (w) w->close();
  });
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  EXPECT_TRUE(ofrecidos);
  EXPECT_FALSE(p->Cuaderno->isTabVisible(2));
  p->close();
}

// Without document management the documents page is not offered.
TEST_F(F91SociosTest, SinGestionDocumentalNoHayPaginaDeDocumentos) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  EXPECT_FALSE(p->Cuaderno->isTabVisible(2));
  p->close();
}

// The partners page turned to with Ctrl+PgDown and "Valor nominal" clicked
// at once, its amount typed on: the page's own focus moves (the first
// field of the page, the partner's line read from the grid) never take the
// keys from the field clicked, queued at once or one after another, on the
// page's first showing or with a partner already in the grid.
struct TCasoFoco {
  const char* Nombre;
  bool DeGolpe;
  bool ConSocio;
};
class F91SociosFocoTest : public F91SociosTest, public ::testing::WithParamInterface<TCasoFoco> {};

TEST_P(F91SociosFocoTest, ElCampoPulsadoTrasCambiarDePaginaRecibeLoTecleado) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  TPaginaSociosF91* s = p->PaginaSocios;
  if (GetParam().ConSocio) {
    p->Cuaderno->setCurrentIndex(1);
    Escribir(s->NifSocio, QStringLiteral("12345678Z"));
    Escribir(s->Nombre, QStringLiteral("GARCIA LOPEZ, JUAN"));
    s->BotonOtrosDatosSI->setFocus(Qt::TabFocusReason);
    Teclado::Salir();
    ASSERT_EQ(s->FicheroSocios->RecordCount(), 1);
    p->Cuaderno->setCurrentIndex(0);
  }
  p->RazonSocial->Foco();
  const int numero = s->NumeroSocio->Valor().toInt();
  TEntradaEncolada entrada;
  entrada.Pulsar(Qt::Key_PageDown, Qt::ControlModifier);
  entrada.Clic(s->SocioNominal->Edicion);
  entrada.Teclear(QStringLiteral("1500"));
  entrada.Pulsar(Qt::Key_Tab);
  entrada.Teclear(QStringLiteral("01022014"));
  GetParam().DeGolpe ? entrada.Enviar() : entrada.EnviarUnoAUno();
  QApplication::processEvents();
  EXPECT_EQ(p->Cuaderno->currentIndex(), 1);
  EXPECT_EQ(s->NumeroSocio->Valor().toInt(), numero);
  EXPECT_DOUBLE_EQ(s->SocioNominal->Valor().toDouble(), 1500.0);
  EXPECT_EQ(s->NifSocio->Text().trimmed(), QString());
  EXPECT_TRUE(s->SocioAdquisicion->Contiene(QApplication::focusWidget()));
  EXPECT_EQ(s->SocioAdquisicion->Edicion->text().remove('/'), QStringLiteral("01022014"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  p->close();
}

INSTANTIATE_TEST_SUITE_P(Entrega, F91SociosFocoTest,
                         ::testing::Values(TCasoFoco{"DeGolpe", true, false}, TCasoFoco{"UnaAUna", false, false},
                                           TCasoFoco{"DeGolpeConSocio", true, true},
                                           TCasoFoco{"UnaAUnaConSocio", false, true}),
                         [](const ::testing::TestParamInfo<TCasoFoco>& i) { return std::string(i.param.Nombre); });

}  // namespace

namespace {

// An activity typed by keyboard in its fields' order on the page "Socios y
// cargos" (number, type, epigraph left empty, C.N.A.E., C.N.A.E. 93 left
// empty, "Actividad"), its last field left with Tab or with Enter: the
// line is kept whole from its last field, the grid lists it, no other line
// is made, and the next line starts on its number.
struct TCasoActividad {
  const char* Nombre;
  Qt::Key Fin;
};
class F91ActividadesTest : public F91SociosTest, public ::testing::WithParamInterface<TCasoActividad> {};

TEST_P(F91ActividadesTest, LaLineaSeGuardaEnteraDesdeSuUltimoCampo) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->Cuaderno->setCurrentIndex(1);
  TPaginaSociosF91* s = p->PaginaSocios;
  s->CodigoActividad->Foco();
  Teclado::Teclear(QStringLiteral("1"));
  Teclado::Salir();
  // The type's initial chooses it; Tab goes on to the epigraph, left empty.
  Teclado::Teclear(QStringLiteral("E"));
  Teclado::Salir();
  Teclado::Salir();
  Teclado::Teclear(QStringLiteral("4752"));
  Teclado::Salir();
  Teclado::Salir();
  EXPECT_TRUE(s->NombreActividad->Contiene(QApplication::focusWidget()));
  Teclado::Teclear(QStringLiteral("COMERCIO AL POR MENOR"));
  Teclado::Pulsar(GetParam().Fin);
  QApplication::processEvents();

  QStringList filas;
  TClientDataSet* d = s->FicheroActividades;
  for (d->First(); !d->Eof(); d->Next()) {
    QStringList c;
    for (const char* n : {"COD", "TIP", "EPI", "CNAE", "CNAE93", "NOM"}) c << d->FieldByName(QLatin1String(n))->AsString().trimmed();
    filas << c.join('|');
  }
  EXPECT_EQ(filas, QStringList{"1|1||4752||COMERCIO AL POR MENOR"});
  ASSERT_EQ(s->Tabla2->model()->rowCount(), 1);
  QStringList grid;
  for (int k = 0; k < s->Tabla2->model()->columnCount(); ++k)
    grid << s->Tabla2->model()->index(0, k).data().toString().trimmed();
  EXPECT_EQ(grid.join('|'), QStringLiteral("1|Empresarial||4752|"));
  EXPECT_EQ(s->CodigoActividad->Valor().toInt(), 2);
  EXPECT_TRUE(s->CodigoActividad->Contiene(QApplication::focusWidget()));
  EXPECT_EQ(s->NombreActividad->Text().trimmed(), QString());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  p->close();
}

INSTANTIATE_TEST_SUITE_P(Teclas, F91ActividadesTest,
                         ::testing::Values(TCasoActividad{"Tabulador", Qt::Key_Tab}, TCasoActividad{"Intro", Qt::Key_Return}),
                         [](const ::testing::TestParamInfo<TCasoActividad>& i) { return std::string(i.param.Nombre); });

// The activities stored with the company are in the grid when the screen
// opens, and a line deleted leaves it at once.
TEST_F(F91SociosTest, ElGridDeActividadesSigueALaLista) {
  for (const char* sql : {"INSERT INTO DEMO049 (COD, TIP, CNAE, NOM) VALUES (1, 1, '4752', 'COMERCIO')",
                          "INSERT INTO DEMO049 (COD, TIP, CNAE, NOM) VALUES (2, 2, '6920', 'ASESORIA')"})
    Demo()->Ejecutar(QLatin1String(sql));
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->Cuaderno->setCurrentIndex(1);
  TPaginaSociosF91* s = p->PaginaSocios;
  const auto grid = [s] {
    QStringList r;
    for (int f = 0; f < s->Tabla2->model()->rowCount(); ++f)
      r << s->Tabla2->model()->index(f, 0).data().toString().trimmed() + '|' +
               s->Tabla2->model()->index(f, 1).data().toString().trimmed();
    return r;
  };
  EXPECT_EQ(grid(), (QStringList{"1|Empresarial", "2|Profesional"}));
  EXPECT_EQ(s->CodigoActividad->Valor().toInt(), 3);
  Escribir(s->CodigoActividad, QStringLiteral("1"));
  s->Barra4->OnFuncion(s->Barra4, 2);
  EXPECT_EQ(s->FicheroActividades->RecordCount(), 1);
  EXPECT_EQ(grid(), QStringList{"2|Profesional"});
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  p->close();
}

}  // namespace
