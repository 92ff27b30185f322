// The company maintenance screen and its creation dialog, offscreen and by
// keyboard: what each way of closing the dialog hands to the screen, and
// the screen reading and saving the open company and its field rules.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "admin/LogoEmpresa.h"
#include "admin/P91.h"
#include "admin/P91Crear.h"
#include "admin/P91Socios.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "support/AplicacionInstalada.h"
#include "support/DialogosGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

struct TCasoCrear {
  const char* Nombre;
  int TipoBD;
  std::function<void(TF91Crear&)> Teclas;
  bool SinGrabar;
  int PlanDefecto;
  int CrearDigitos;
  const char* Mensaje;
  int OpcionFinal;
};

class F91CrearTest : public ::testing::TestWithParam<TCasoCrear> {};

TEST_P(F91CrearTest, LoQueEntregaAlCerrarse) {
  const TCasoCrear& c = GetParam();
  Mensajes().Limpiar();
  TEmpresaPantalla e(mbLocal);
  e.App().TipoBD = c.TipoBD;
  TF91Crear d;
  int opcion = -1;
  AlMostrarseModal([&](QWidget*) {
    c.Teclas(d);
    opcion = d.TipoCreacion->Ve();
    // Still open after a refusal: closed with Esc, as the close box does.
    if (d.isVisible()) Teclado::Pulsar(Qt::Key_Escape);
  });
  const TEleccionCreacion r = d.Ejecutar();
  EXPECT_EQ(r.SinGrabar, c.SinGrabar);
  EXPECT_EQ(r.PlanDefecto, c.PlanDefecto);
  EXPECT_EQ(r.CrearDigitos, c.CrearDigitos);
  EXPECT_EQ(Mensajes().Textos().join(";").toStdString(), c.Mensaje ? std::string(c.Mensaje) : std::string());
  EXPECT_EQ(d.OpcionSeleccionada, c.SinGrabar ? 0 : d.TipoCreacion->Ve());
  if (c.OpcionFinal) {
    EXPECT_EQ(opcion, c.OpcionFinal);
  }
}

void Opcion(TF91Crear& d, int Veces) {
  for (int i = 0; i < Veces; ++i) {
    d.TipoCreacion->Foco();
    Teclado::Pulsar(Qt::Key_Down);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, F91CrearTest,
    ::testing::Values(
        TCasoCrear{"CerradoSinElegir", 1, [](TF91Crear&) { Teclado::Pulsar(Qt::Key_Escape); }, true, 0, 0, nullptr, 0},
        TCasoCrear{"EnBlancoPlanGeneral", 1,
                   [](TF91Crear& d) {
                     Opcion(d, 2);
                     d.TipoPlan->Foco();
                     Teclado::Pulsar(Qt::Key_Down);
                     Teclado::Salir();
                     d.Digitos->Foco();
                     Teclado::Teclear(QStringLiteral("9"));
                     Teclado::Salir();
                     Teclado::Pulsar(Qt::Key_F1);
                   },
                   false, 12, 9, nullptr, 0},
        // Return goes field by field, and on the last one accepts.
        TCasoCrear{"IntroHastaElUltimoCampoAcepta", 1,
                   [](TF91Crear& d) {
                     d.Digitos->Foco();
                     Teclado::Teclear(QStringLiteral("9"));
                     Teclado::Pulsar(Qt::Key_Return);
                     EXPECT_TRUE(d.Auxiliar->isAncestorOf(QApplication::focusWidget()));
                     Teclado::Teclear(QStringLiteral("5"));
                     Teclado::Pulsar(Qt::Key_Return);
                   },
                   false, 1, 9, nullptr, 0},
        TCasoCrear{"IntroEnElBotonAcepta", 1,
                   [](TF91Crear& d) {
                     d.Digitos->Foco();
                     Teclado::Teclear(QStringLiteral("8"));
                     Teclado::Salir();
                     d.BotonAcceso->setFocus();
                     Teclado::Pulsar(Qt::Key_Return);
                   },
                   false, 1, 8, nullptr, 0},
        TCasoCrear{"CopiaEnInterBase", 12,
                   [](TF91Crear& d) { Opcion(d, 1); }, true, 0, 0,
                   "Opción temporalmente deshabilitada|Utilice el panel de control para crear la contabilidad", 1},
        TCasoCrear{"SinDigitos", 1,
                   [](TF91Crear& d) {
                     d.Digitos->Foco();
                     Teclado::Pulsar(Qt::Key_F1);
                     EXPECT_EQ(QApplication::focusWidget() && d.Digitos->isAncestorOf(QApplication::focusWidget()),
                               true);
                   },
                   true, 0, 0, "El tipo de Plan de Cuentas y el número de dígitos es obligatorio|", 0},
        TCasoCrear{"CopiaSinContabilidad", 1,
                   [](TF91Crear& d) {
                     Opcion(d, 1);
                     Teclado::Pulsar(Qt::Key_F1);
                   },
                   true, 0, 0, "Debe indicar la contabilidad de la que desea hacer la copia|", 2}),
    [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace

// ---- The screen on the demonstration company of a fresh installation ----

namespace {

class F91Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override {
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  QString Linea(const QString& Codigo) {
    for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
      if (l.startsWith(QStringLiteral("BD") + Codigo + '=')) return l.mid(Codigo.size() + 3);
    return QStringLiteral("(ninguna)");
  }
};

// The name shown joins NOMEMP and FISEMP and is saved whole; what the
// screen does not show (the digits, the deposit-only mark) stays.
TEST_F(F91Test, LaEmpresaAbiertaSeLeeYSeGrabaEntera) {
  Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, NOMEMP, FISEMP, CIFEMP, DIG, DIGAUX) "
                                  "VALUES (1, 'PEREZ SL', 'UNIPERSONAL', 'B12345674', 9, 0)"));
  Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, DIGAUX) VALUES (15, 2)"));
  Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, REPIV1) VALUES (18, '*')"));
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  EXPECT_EQ(p->Codigo->Text(), QStringLiteral("DEMO"));
  EXPECT_EQ(p->RazonSocial->Text(), QStringLiteral("PEREZ SL, UNIPERSONAL"));
  EXPECT_EQ(p->TipoPlan->Ve(), 2);
  p->Telefono->Foco();
  Teclado::Teclear(QStringLiteral("910000000"));
  Teclado::Salir();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const TResultadoSQL r =
      Demo()->Ejecutar(QStringLiteral("SELECT NOMEMP, FISEMP, DIG, TELEMP FROM DEMO012 WHERE COD = 1"));
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toString(), QStringLiteral("PEREZ SL, UNIPERSONAL"));
  EXPECT_EQ(r.Filas[0][1].toString().trimmed(), QString());
  EXPECT_EQ(r.Filas[0][2].toInt(), 9);
  EXPECT_EQ(r.Filas[0][3].toString(), QStringLiteral("910000000"));
  EXPECT_EQ(Demo()->Ejecutar(QStringLiteral("SELECT REPIV1 FROM DEMO012 WHERE COD = 18")).Filas.value(0).value(0).toString(),
            QStringLiteral("*"));
  const QStringList items = Linea(QStringLiteral("DEMO")).split(QChar(0x00FF));
  EXPECT_EQ(items.value(0), QStringLiteral("PEREZ SL, UNIPERSONAL"));
  EXPECT_EQ(items.value(5), QStringLiteral("B12345674"));
  EXPECT_EQ(items.value(9), QString());
  EXPECT_FALSE(ventana.terminada);
  p->close();
}

// The company data are all on the "Datos Empresa" page, shown there: the
// screen itself holds only its bar and the page tabs.
TEST_F(F91Test, LosDatosDeLaEmpresaEstanEnSuPagina) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  QStringList fuera;
  for (QObject* o : p->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden() && w != p->Barra1 &&
                                              w->objectName() != QLatin1String("Cuaderno"))
      fuera << w->objectName();
  EXPECT_EQ(fuera, QStringList());
  for (TEntrada* e : {p->Codigo, p->RazonSocial, p->NIF, p->TipoEmpresa, p->BajaEmpresa, p->Domicilio,
                      p->DirEscalera, p->Telefono}) {
    SCOPED_TRACE(e->objectName().toStdString());
    EXPECT_EQ(e->parentWidget()->objectName(), QStringLiteral("PaginaDatosEmpresa"));
    EXPECT_TRUE(e->isVisible());
  }
  p->close();
}

TEST_F(F91Test, ReglasDelCodigoYDelNombre) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("1ABC"));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El código de la empresa debe comenzar con una letra|"});
  EXPECT_EQ(p->Codigo->Text(), QString());
  Mensajes().Limpiar();
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("EMP9"));
  Teclado::Salir();
  p->NIF->Foco();
  Teclado::Teclear(QStringLiteral("12345678Z"));
  Teclado::Salir();
  p->RazonSocial->Foco();
  Teclado::Teclear(QStringLiteral("JUAN GARCIA"));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"Formato de nombre incorrecto|El formato debe ser <Apellidos, Nombre>"});
  EXPECT_EQ(p->RazonSocial->Text(), QString());
  Mensajes().Limpiar();
  Teclado::Teclear(QStringLiteral("GARCIA, JUAN"));
  Teclado::Salir();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  p->Barra1->setHayModificacion(false);
  p->close();
}

// The listing of the companies: the registry's rows in code order, with
// the columns of "Listado91", as the data of Informe1 ("Contabilidades").
TEST_F(F91Test, ElListadoDeEmpresasLleva921) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  ASSERT_TRUE(p->Barra1->Listado1());
  p->Barra1ComprobarListado();
  ASSERT_EQ(p->Informe1->FicheroDataSet, p->FicheroListado);
  EXPECT_EQ(p->Informe1->Titulo, QStringLiteral("Contabilidades"));
  ASSERT_GE(p->FicheroListado->RecordCount(), 1);
  p->FicheroListado->First();
  EXPECT_EQ(p->FicheroListado->FieldByName(QStringLiteral("COD"))->AsString().trimmed(), QStringLiteral("DEMO"));
  EXPECT_FALSE(p->FicheroListado->FieldByName(QStringLiteral("NOM"))->AsString().trimmed().isEmpty());
  // A second run starts the list again.
  const int filas = p->FicheroListado->RecordCount();
  p->Barra1ComprobarListado();
  EXPECT_EQ(p->FicheroListado->RecordCount(), filas);
  p->close();
}

// The three filter buttons: a company "de baja" is listed under "No
// activas" and "Todas" only, the others under "Activas" and "Todas".
TEST_F(F91Test, LosFiltrosDeActivasYNoActivas) {
  QStringList lineas = raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK"));
  lineas << QStringLiteral("BDBAJA=") +
                QStringList{"Baja, S.L.", "", "0", "", "", "", "", "0", "", "", "0", "*"}.join(QChar(0x00FF));
  raiz.Escribir(QStringLiteral("DUVURO/DUVURO.VZK"), lineas);
  a->CerrarFichero(921);
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  const auto codigos = [p] {
    QStringList l;
    for (p->FicheroTabla->First(); !p->FicheroTabla->Eof(); p->FicheroTabla->Next())
      l << p->FicheroTabla->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
    l.sort();
    return l;
  };
  EXPECT_TRUE(p->Activas->isChecked());
  EXPECT_EQ(codigos(), QStringList{"DEMO"});
  p->NoActivas->click();
  EXPECT_EQ(codigos(), QStringList{"BAJA"});
  p->ActivasNoActivas->click();
  EXPECT_EQ(codigos(), (QStringList{"BAJA", "DEMO"}));
  p->Activas->click();
  EXPECT_EQ(codigos(), QStringList{"DEMO"});
  p->close();
}

// A company whose record names the corporate-tax database, in a company
// without the corporate-tax link yet: saving writes record 20 with the
// link on.
TEST_F(F91Test, LaBaseDeSociedadesEnciendeElEnlace) {
  ASSERT_FALSE(ParametrosActual().EnlaceSociedades);
  Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, CONDOB) VALUES (15, 'SOC1')"));
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  ASSERT_EQ(p->Codigo->Text(), QStringLiteral("DEMO"));
  p->Barra1->setHayModificacion(true);
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Demo()->Ejecutar(QStringLiteral("SELECT SOPIV4 FROM DEMO012 WHERE COD = 20")).Filas.value(0).value(0).toString(),
            QStringLiteral("*"));
  p->close();
}

// The logo: a picture chosen is copied into the data folder as the code
// and "_L" with its extension when the company is saved, replacing the
// other form; "Borrar gráfico" deletes both forms at once.
TEST_F(F91Test, ElLogotipoSeCopiaAlGrabarYSeBorraEntero) {
  QTemporaryDir origen;
  const auto imagen = [&origen](const char* nombre) {
    QImage i(8, 8, QImage::Format_RGB32);
    i.fill(Qt::red);
    const QString f = origen.filePath(QLatin1String(nombre));
    EXPECT_TRUE(i.save(f, QFileInfo(f).suffix().toUpper() == QLatin1String("BMP") ? "BMP" : "JPG"));
    return f;
  };
  const QString jpg = imagen("logo.jpg");
  const QString bmp = imagen("otro.bmp");
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  ASSERT_EQ(p->Codigo->Text(), QStringLiteral("DEMO"));
  const QDir datos(a->RutaDatos);
  QString elegido = jpg;
  p->Logo->DialogoAbrir = [&elegido] { return elegido; };
  p->Logo->ElegirArchivo();
  EXPECT_TRUE(p->Logo->HayImagen());
  EXPECT_FALSE(datos.exists(QStringLiteral("DEMO_L.JPG")));
  p->Barra1->setHayModificacion(true);
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(datos.exists(QStringLiteral("DEMO_L.JPG")));
  // A BMP chosen later, with the company read again, takes its place.
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("DEMO"));
  Teclado::Salir();
  ASSERT_FALSE(p->Barra1->Insertar);
  EXPECT_TRUE(p->Logo->HayImagen());
  elegido = bmp;
  p->Logo->ElegirArchivo();
  p->Barra1->setHayModificacion(true);
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(datos.exists(QStringLiteral("DEMO_L.BMP")));
  EXPECT_FALSE(datos.exists(QStringLiteral("DEMO_L.JPG")));
  // Read again, it shows; deleted, neither form stays.
  p->Logo->Cargar(a->RutaDatos, QStringLiteral("DEMO"));
  EXPECT_TRUE(p->Logo->HayImagen());
  QFile::copy(jpg, datos.filePath(QStringLiteral("DEMO_L.JPG")));
  p->Logo->BorrarGrafico();
  EXPECT_FALSE(p->Logo->HayImagen());
  EXPECT_FALSE(datos.exists(QStringLiteral("DEMO_L.JPG")));
  EXPECT_FALSE(datos.exists(QStringLiteral("DEMO_L.BMP")));
  // Any other kind of file is not copied.
  elegido = origen.filePath(QStringLiteral("texto.txt"));
  QFile t(elegido);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("x");
  t.close();
  p->Logo->ElegirArchivo();
  p->Barra1->setHayModificacion(true);
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(datos.entryList({QStringLiteral("DEMO_L*")}).isEmpty());
  p->close();
}

// The same installation with the family's common database.
class F91ComunTest : public F91Test {
 protected:
  void SetUp() override {
    QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
    F91Test::SetUp();
  }
};

// A new company's tax id found in the family's common companies file: on
// yes its data come into the screen, the common type 4 as the screen's 5,
// its activity as activity 1 and its representative as partner 1.
TEST_F(F91ComunTest, UnNIFDelFicheroGeneralRecogeSusDatos) {
  ASSERT_TRUE(a->HayVZKComun);
  a->NumeroProgramas = 2;
  TConexionBD* comun = ConexionLocal(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
  comun->Ejecutar(QStringLiteral(
      "INSERT INTO VZK009 (NIF, NOM, TIPEMP, TIPVIA, DOMVIA, NUMVIA, POS, POB, PRO, TEL, TIPACT, EPIACT, NOMACT, "
      "REPNIF, REPNOM) VALUES ('B12345674', 'PEREZ SL', 4, 'CL', 'MAYOR', '12', 28001, 'MADRID', 'MADRID', "
      "'910000000', 2, '501.1', 'CONSTRUCCION', '12345678Z', 'GARCIA, JUAN')"));
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("EMP9"));
  Teclado::Salir();
  ASSERT_TRUE(p->Barra1->Insertar);
  Mensajes().Responder(true);
  p->NIF->Foco();
  Teclado::Teclear(QStringLiteral("B12345674"));
  Teclado::Salir();
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Textos().value(0),
            QStringLiteral("La empresa existe en el fichero general de Empresas|Confirme si desea recoger todos los datos"));
  EXPECT_EQ(p->RazonSocial->Text().trimmed(), QStringLiteral("PEREZ SL"));
  EXPECT_EQ(p->TipoEmpresa->Ve(), 5);
  EXPECT_EQ(p->Domicilio->Text().trimmed(), QStringLiteral("MAYOR"));
  EXPECT_EQ(p->Postal->Ve(), 28001);
  EXPECT_EQ(p->Poblacion->Text().trimmed(), QStringLiteral("MADRID"));
  EXPECT_EQ(p->Telefono->Text().trimmed(), QStringLiteral("910000000"));
  TClientDataSet* actividades = p->PaginaSocios->FicheroActividades;
  ASSERT_TRUE(actividades->Locate(QStringLiteral("COD"), 1));
  EXPECT_EQ(actividades->FieldByName(QStringLiteral("EPI"))->AsString().trimmed(), QStringLiteral("501.1"));
  TClientDataSet* socios = p->PaginaSocios->FicheroSocios;
  ASSERT_TRUE(socios->Locate(QStringLiteral("NUM"), 1));
  EXPECT_EQ(socios->FieldByName(QStringLiteral("NIF"))->AsString().trimmed(), QStringLiteral("12345678Z"));
  EXPECT_EQ(socios->FieldByName(QStringLiteral("REP"))->AsString(), QStringLiteral("*"));
  // With a single program of the family nothing is asked.
  Mensajes().Limpiar();
  a->NumeroProgramas = 1;
  for (const char* nif : {"A00000000", "B12345674"}) {
    p->NIF->Foco();
    Teclado::Teclear(QString::fromLatin1(nif));
    Teclado::Salir();
  }
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  p->Barra1->setHayModificacion(false);
  p->close();
}

// The postcode gives its town from the common postcode file; a town typed
// for a postcode is stored there for the next time.
TEST_F(F91ComunTest, ElCodigoPostalDaLaPoblacionYLaPoblacionSeGuarda) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  const auto escribir = [](TEntrada* Campo, const char* Texto) {
    Campo->Foco();
    Teclado::Teclear(QString::fromUtf8(Texto));
    Teclado::Salir();
  };
  escribir(p->Postal, "28001");
  escribir(p->Poblacion, "MADRID");
  TConexionBD* comun = ConexionLocal(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
  const TResultadoSQL r = comun->Ejecutar(QStringLiteral("SELECT NOM FROM VZK005 WHERE COD = 28001"));
  ASSERT_EQ(r.Filas.size(), 1);
  EXPECT_EQ(r.Filas[0][0].toString().trimmed(), QStringLiteral("MADRID"));
  escribir(p->Poblacion, "OTRA");
  escribir(p->Postal, "08001");
  EXPECT_EQ(p->Poblacion->Text().trimmed(), QString());
  escribir(p->Postal, "28001");
  EXPECT_EQ(p->Poblacion->Text().trimmed(), QStringLiteral("OTRA"));
  p->Barra1->setHayModificacion(false);
  p->close();
}

}  // namespace
