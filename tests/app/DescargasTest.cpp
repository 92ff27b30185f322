// Reference files and download packages: what is in place is not fetched;
// a package comes from a local HTTP server, is checked against its
// checksum and unpacked only into its own folder.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <memory>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/ServiciosWeb.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/ServidorHTTPPrueba.h"
#include "support/VentanaFTPGuionada.h"
#include "support/ZipPrueba.h"

namespace {

// Expected text of the unpacking error as the message recorder returns it. The bar stays in the
// string with nothing after it; the legislation failure further down has text on both sides of its
// bar.
const QString kError = QStringLiteral("Se ha producido un error al descomprimir el fichero descargado|");

// Hashes exactly the bytes the server will hand out and writes the sum as the list expects it: the
// prefix "SHA256:" followed by 64 upper-case hexadecimal digits.
QString Suma(const QByteArray& bytes) {
  return QStringLiteral("SHA256:") +
         QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper());
}

// Each test gets its own folder tree, HTTP server, scripted window and application. Members are
// destroyed in reverse order, so the application goes first and the folder it works on goes last.
class Descargas : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    // Both disks are the same here, so program files and downloaded files can be looked up under
    // the one temporary root.
    a->DiscoLocal = a->DiscoPrograma;
    a->IPDescargas = servidor.Direccion();
    // This flag is global and outlives a test. It is reset both before and after each one, so a
    // test that turns it on cannot change the next.
    DescargaSinVentana = false;
  }
  void TearDown() override { DescargaSinVentana = false; }
  // The download list of the program with these lines.
  void Lista(const QStringList& lineas, const QString& nombre = QStringLiteral("CONN017.TXT")) {
    // The default name is the list that belongs to DUVURO, the program the fixture starts.
    raiz.Escribir("VZKUTIL/FICHEROS/" + nombre, lineas);
  }
  // A package served as "//descargas//<zip>.zip", listed under its code.
  void Paquete(const QString& codigo, const QString& zip, const QString& ruta, const QStringList& ficheros,
               const QByteArray& bytes, const QString& suma = QString()) {
    // The doubled slashes belong to the path: tests compare the recorded requests with this same
    // text.
    servidor.Servir("//descargas//" + zip.toUtf8() + ".zip", bytes);
    // For P1 with two files the line reads "P1,P1ZIP,A\B,2,X.TXT,Y.TXT,SHA256:...". The count
    // tells how many of the following fields are file names, and the sum comes after them. A null
    // sum means "calculate the right one", while an empty but non-null sum is written as it is,
    // leaving the line ending in a comma.
    Lista({QStringLiteral("# lista de prueba"), QStringLiteral("%1,%2,%3,%4,%5,%6")
                                                    .arg(codigo, zip, ruta)
                                                    .arg(ficheros.size())
                                                    .arg(ficheros.join(','), suma.isNull() ? Suma(bytes) : suma)});
  }
  QByteArray Leer(const QString& fragmento) { return raiz.Bytes(fragmento); }
  // Hidden files count as well, so any leftover file shows up; subfolders are not looked at.
  QStringList Temporales() {
    return QDir(raiz.Ruta("DUVURO/TEMP")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  TRaizTemporal raiz;
  TServidorFicherosPrueba servidor;
  TVentanaFTPGuionada ventana;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(Descargas, LoQueYaEstaNoSeDescargaSalvoQueSeFuerce) {
  const QByteArray zip = ZipPrueba({{"X.TXT", "nuevo x"}, {"y.txt", "nuevo y"}});
  // The list says Y.TXT while the zip holds y.txt, so the match between the two cannot depend on
  // case either.
  Paquete("P1", "P1ZIP", "A\\B", {"X.TXT", "Y.TXT"}, zip);
  // Found whatever the case of the names.
  raiz.Escribir("a/B/x.txt", {"viejo"});
  raiz.Escribir("a/B/Y.TXT", {"viejo"});
  EXPECT_TRUE(ComprobarDescarga("P1"));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
  EXPECT_EQ(ventana.Creadas, 0);

  // The second argument forces the download although both files are present, which the check just
  // above was satisfied with.
  EXPECT_TRUE(ObtenerFicherosDescarga("P1", true));
  EXPECT_EQ(servidor.Rutas(), QList<QByteArray>{"//descargas//P1ZIP.zip"});
  // Written with the names the package gives.
  EXPECT_EQ(Leer("A/B/X.TXT"), "nuevo x");
  EXPECT_TRUE(Temporales().isEmpty());
  EXPECT_EQ(Mensajes().procesos.size(), 1);
  // value(0) returns a default entry if nothing was recorded, so a missing progress window fails
  // these checks without ending the run.
  EXPECT_EQ(Mensajes().procesos.value(0).texto, "Descomprimiendo fichero de actualizacion");
  EXPECT_FALSE(Mensajes().procesos.value(0).botonCancelar);
  EXPECT_TRUE(Mensajes().procesos.value(0).cerrado);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Descargas, UnaRutaDeTresNivelesCreaSusCarpetasAntesDeDescomprimir) {
  // None of the three levels exists beforehand, and SUB comes only from the entry name inside the
  // zip, so both kinds of folder have to be created.
  Paquete("P2", "P2", "N1\\N2\\N3", {"F.TXT", "SUB/G.TXT"}, ZipPrueba({{"F.TXT", "f"}, {"SUB/G.TXT", "g"}}));
  EXPECT_TRUE(ComprobarDescarga("P2"));
  EXPECT_EQ(Leer("N1/N2/N3/F.TXT"), "f");
  EXPECT_EQ(Leer("N1/N2/N3/SUB/G.TXT"), "g");
}

TEST_F(Descargas, LaCarpetaDelPrograma) {
  // $PROGRAMA stands for the program's own folder, DUVURO here. Another name after the dollar sign
  // is refused, as the rejected lines below show.
  Paquete("P3", "P3", "$PROGRAMA", {"MANUAL.PDF"}, ZipPrueba({{"MANUAL.PDF", "%PDF"}}));
  EXPECT_TRUE(ComprobarDescarga("P3"));
  EXPECT_EQ(Leer("DUVURO/MANUAL.PDF"), "%PDF");
}

TEST_F(Descargas, UnCodigoQueNoEstaEnLaListaNoPideNada) {
  Paquete("P1", "P1", "A", {"X.TXT"}, ZipPrueba({{"X.TXT", "x"}}));
  EXPECT_FALSE(ComprobarDescarga("P9"));
  // Forcing does not help: without a line for the code there is no zip name to ask for.
  EXPECT_FALSE(ObtenerFicherosDescarga("P9", true));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
}

TEST_F(Descargas, SinListaPropiaSeLeeLaComun) {
  Paquete("P1", "P1", "A", {"X.TXT"}, ZipPrueba({{"X.TXT", "x"}}));
  // Only the name of the list changes, from the program's own to the common one, so the package
  // has to be found through the second.
  QFile::rename(raiz.Ruta("VZKUTIL/FICHEROS/CONN017.TXT"), raiz.Ruta("VZKUTIL/FICHEROS/FICN017.TXT"));
  EXPECT_TRUE(ComprobarDescarga("P1"));
  EXPECT_EQ(Leer("A/X.TXT"), "x");
}

struct TCasoSuma {
  const char* caso;
  const char* suma;  // nullptr: the right one
};

class SumaQueNoCoincide : public Descargas, public ::testing::WithParamInterface<TCasoSuma> {};

TEST_P(SumaQueNoCoincide, NoSeDescomprimeYSeBorra) {
  // fromLatin1 of "" gives an empty string that is not null, so the SinSuma case really writes a
  // line without a sum instead of having the right one calculated.
  Paquete("P1", "P1", "A", {"X.TXT"}, ZipPrueba({{"X.TXT", "x"}}), QString::fromLatin1(GetParam().suma));
  EXPECT_FALSE(ComprobarDescarga("P1"));
  // The sum can only be checked once the zip has arrived, so one request is expected. The refusal
  // comes before unpacking: no progress window, no file in A, and the temporary copy is deleted.
  EXPECT_EQ(servidor.Rutas().size(), 1);
  EXPECT_FALSE(QFile::exists(raiz.Ruta("A/X.TXT")));
  EXPECT_TRUE(Temporales().isEmpty());
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sumas, SumaQueNoCoincide,
    ::testing::Values(TCasoSuma{"OtroContenido",
                                "SHA256:0000000000000000000000000000000000000000000000000000000000000000"},
                      TCasoSuma{"SinSuma", ""}, TCasoSuma{"Incompleta", "SHA256:abc"}),
    [](const ::testing::TestParamInfo<TCasoSuma>& i) { return std::string(i.param.caso); });

TEST_F(Descargas, UnZipDanadoSinVentanaNoMuestraNadaYNoDaFallo) {
  // The sum is calculated over these same damaged bytes, so the package passes that check and the
  // failure happens while unpacking.
  const QByteArray danado("PK esto no es un zip");
  servidor.Servir("//descargas//ROTO.zip", danado);
  Lista({"ROTO,ROTO,A,1,X.TXT," + Suma(danado)});
  DescargaSinVentana = true;
  // The result has the opposite sense to ComprobarDescarga: true means the download failed. Here
  // the zip arrived and only unpacking went wrong, so it is false, and a caller learns of the
  // missing files by checking them afterwards.
  EXPECT_FALSE(DescargarFicheroZip("ROTO", raiz.Ruta("A"), "A"));
  EXPECT_EQ(ventana.Mostradas, 0);
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_TRUE(Temporales().isEmpty());
  // The package's files are still missing.
  EXPECT_FALSE(ComprobarDescarga("ROTO"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  // The same call with windows allowed now reports the failure: one progress window and one error
  // message.
  DescargaSinVentana = false;
  EXPECT_FALSE(DescargarFicheroZip("ROTO", raiz.Ruta("A"), "A"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{kError});
  EXPECT_EQ(Mensajes().procesos.size(), 1);
}

TEST_F(Descargas, UnaEntradaQueSaleDeSuCarpetaRechazaElPaquete) {
  // From A, "../../FUERA.TXT" climbs past the root, so the file is looked for both in the root and
  // in its parent. The good entry X.TXT comes first and still must not be written: one bad entry
  // rejects the whole package.
  Paquete("P1", "P1", "A", {"X.TXT"}, ZipPrueba({{"X.TXT", "x"}, {"../../FUERA.TXT", "fuera"}}));
  EXPECT_FALSE(ComprobarDescarga("P1"));
  EXPECT_FALSE(QFile::exists(raiz.Ruta("A/X.TXT")));
  EXPECT_FALSE(QFile::exists(raiz.Ruta("FUERA.TXT")));
  EXPECT_FALSE(QFile::exists(QDir(raiz.Raiz()).filePath("../FUERA.TXT")));
  EXPECT_EQ(Mensajes().Textos(), QStringList{kError});
}

struct TCasoLinea {
  const char* caso;
  const char* linea;
};

class LineaRechazada : public Descargas, public ::testing::WithParamInterface<TCasoLinea> {};

TEST_P(LineaRechazada, NoSePideNada) {
  Lista({QString::fromUtf8(GetParam().linea)});
  // The download is forced, so the result does not depend on which files exist. The line itself
  // must be refused before anything is requested.
  EXPECT_FALSE(ObtenerFicherosDescarga("P1", true));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
}

// Each line breaks one rule on paths. "A\..\.." goes down one level and up two, ending above its
// starting point; the others use an absolute path, a file name that climbs, an unknown dollar name
// and a zip name with a folder in it.
INSTANTIATE_TEST_SUITE_P(
    Lineas, LineaRechazada,
    ::testing::Values(TCasoLinea{"RutaQueSube", "P1,P1,A\\..\\..,1,X.TXT"},
                      TCasoLinea{"RutaAbsoluta", "P1,P1,\\etc,1,X.TXT"},
                      TCasoLinea{"FicheroQueSube", "P1,P1,A,1,..\\X.TXT"},
                      TCasoLinea{"OtraRutaConDolar", "P1,P1,$OTRA,1,X.TXT"},
                      TCasoLinea{"ZipConCarpeta", "P1,../P1,A,1,X.TXT"}),
    [](const ::testing::TestParamInfo<TCasoLinea>& i) { return std::string(i.param.caso); });

TEST_F(Descargas, ElFicheroSesentaYUnoNoCuenta) {
  QStringList nombres;
  for (int i = 1; i <= 61; ++i) nombres << QStringLiteral("F%1.TXT").arg(i);
  Lista({QStringLiteral("P1,P1,A,61,") + nombres.join(',')});
  // Creates F1.TXT to F60.TXT and leaves F61.TXT out. The check still succeeds with nothing
  // requested, so names beyond the sixtieth are ignored even when the count says 61.
  for (int i = 0; i < 60; ++i) raiz.Escribir("A/" + nombres.at(i), {"x"});
  EXPECT_TRUE(ComprobarDescarga("P1"));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
}

TEST_F(Descargas, SinDireccionNoSeDescargaNada) {
  Paquete("P1", "P1", "A", {"X.TXT"}, ZipPrueba({{"X.TXT", "x"}}));
  a->IPDescargas.clear();
  // The file is missing and there is no address to fetch it from, so the check fails without
  // creating a window. The direct call below returns true, its value for a failed download.
  EXPECT_FALSE(ComprobarDescarga("P1"));
  EXPECT_TRUE(DescargarFicheroZip("P1", raiz.Ruta("A"), "A"));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
  EXPECT_EQ(ventana.Creadas, 0);
}

TEST_F(Descargas, UnaDescargaQueFallaDaFallo) {
  Lista({"P1,NOHAY,A,1,X.TXT,SHA256:0000000000000000000000000000000000000000000000000000000000000000"});
  EXPECT_FALSE(ComprobarDescarga("P1"));
  EXPECT_TRUE(DescargarFicheroZip("NOHAY", raiz.Ruta("A"), "A"));
  // One request from each of the two calls: the server was asked both times and had no such zip.
  // The failure leaves no partial file and shows no message, so only the return value tells of it.
  EXPECT_EQ(servidor.Rutas().size(), 2);
  EXPECT_TRUE(Temporales().isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The utilities service of a hosted installation: only the download
// packages answer.
class ServicioDescargas : public IServicioUtiles {
 public:
  QList<RegistroUtiles> Paquetes;
  // Every code asked for, in order, including those that are not found.
  QStringList Pedidos;
  // Spaces are trimmed only for the comparison; the fields are handed over as stored, so the
  // caller has to cope with " P1 " or "REMOTO ". When no record matches, d is left untouched and
  // the result is false.
  bool GetDatoDescargas(const QString& codigo, DatoDescarga& d) override {
    Pedidos << codigo;
    for (const RegistroUtiles& p : Paquetes) {
      if (p.value("Codigo").toString().trimmed() != codigo) continue;
      d.Codigo = p.value("Codigo").toString();
      d.NombreZip = p.value("NombreZip").toString();
      d.Ruta = p.value("Ruta").toString();
      d.NumeroFicheros = p.value("NumeroFicheros").toInt();
      d.Ficheros = p.value("Ficheros").toString();
      return true;
    }
    return false;
  }
  QList<RegistroUtiles> GetContratos() override { return {}; }
  QList<RegistroUtiles> GetCodigosOcupacion() override { return {}; }
  QList<RegistroUtiles> GetDatosPartesAccidente() override { return {}; }
  QList<RegistroUtiles> GetDatosFichero909() override { return {}; }
  QList<RegistroUtiles> GetTablasCNAE() override { return {}; }
  QList<RegistroUtiles> GetDatosAnuales(int) override { return {}; }
  QList<RegistroUtiles> GetDatosContables() override { return {}; }
  QList<RegistroUtiles> GetDatosEstimaciones() override { return {}; }
  QList<RegistroUtiles> GetDatosFichero911() override { return {}; }
  QList<RegistroUtiles> GetDatosFichero912() override { return {}; }
  QList<RegistroUtiles> GetDatosFichero913() override { return {}; }
  QList<RegistroUtiles> GetDatosFichero914() override { return {}; }
  QList<RegistroUtiles> GetDatosActividades() override { return {}; }
  QList<RegistroUtiles> GetDatosActividadesByTipoActividad(int, int) override { return {}; }
  QList<RegistroUtiles> GetDatosFichero919() override { return {}; }
  QList<RegistroUtiles> GetTiposDeVia() override { return {}; }
  QList<RegistroUtiles> GetDatosFichero923(const QString&, int, int) override { return {}; }
};

TEST_F(Descargas, EnModoAlojadoElPaqueteLoDaElServicio) {
  const QByteArray zip = ZipPrueba({{"X.TXT", "x"}, {"Y.TXT", "y"}});
  servidor.Servir("//descargas//REMOTO.zip", zip);
  auto servicio = std::make_shared<ServicioDescargas>();
  // The padded code and zip name check that spaces are removed before the request, since the
  // server only knows REMOTO.zip. Ficheros ends with the sum, just like the tail of a line in the
  // text list.
  servicio->Paquetes << RegistroUtiles{{"Codigo", " P1 "}, {"NombreZip", "REMOTO "}, {"Ruta", "A\\B"},
                                       {"NumeroFicheros", "2"}, {"Ficheros", "X.TXT,Y.TXT," + Suma(zip)}};
  // The factory is global and its lambda shares ownership of the service. It has to be cleared
  // before the test ends, or later tests would still get this one.
  EstablecerServicioUtiles([servicio](bool, const QString&) { return servicio; });
  // The local list is not read.
  Lista({"P1,OTRO,C,1,Z.TXT"});
  // This switches the lookup from the text list to the service.
  a->VersionRemota = true;
  EXPECT_TRUE(ComprobarDescarga("P1"));
  EXPECT_FALSE(ComprobarDescarga("P2"));
  EstablecerServicioUtiles({});
  EXPECT_EQ(servicio->Pedidos, (QStringList{"P1", "P2"}));
  EXPECT_EQ(Leer("A/B/Y.TXT"), "y");
  // Without the service there is no package.
  EXPECT_FALSE(ComprobarDescarga("P1"));
}

// The legislation files.
TEST_F(Descargas, LegislacionDelProgramaEnSusCarpetas) {
  const QStringList ficheros = FicherosLegislacion("DUVURO");
  ASSERT_EQ(ficheros.size(), 17);
  // Each file has its own name as content, so a file written under another's name would be
  // noticed.
  for (const QString& f : ficheros) servidor.Servir("//datoslegislacion//" + f.toUtf8(), "contenido " + f.toUtf8());
  // False means that nothing failed, the opposite of ComprobarDescarga.
  EXPECT_FALSE(InstalarFicherosLegislacion("DUVURO"));
  EXPECT_EQ(servidor.Rutas().size(), 17);
  EXPECT_EQ(servidor.Rutas().first(), "//datoslegislacion//FICN008.TXT");
  // The program's own file goes to its CONFIG folder, while the numbered tables go to the shared
  // VZKUTIL/FICHEROS.
  EXPECT_EQ(Leer("DUVURO/CONFIG/DUVURO_A.VZK"), "contenido DUVURO_A.VZK");
  EXPECT_EQ(Leer("VZKUTIL/FICHEROS/CONN001.TXT"), "contenido CONN001.TXT");
  EXPECT_EQ(Leer("VZKUTIL/FICHEROS/FICN018.TXT"), "contenido FICN018.TXT");
  EXPECT_FALSE(QFile::exists(raiz.Ruta("VZKUTIL/FICHEROS/DUVURO_A.VZK")));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Descargas, UnaLegislacionQueFallaLoDice) {
  // CONN003.TXT is missing on the server; the files already in place stay.
  raiz.Escribir("VZKUTIL/FICHEROS/CONN003.TXT", {"anterior"});
  for (const QString& f : FicherosLegislacion("DUVURO"))
    if (f != "CONN003.TXT") servidor.Servir("//datoslegislacion//" + f.toUtf8(), "x");
  // True reports the failure. The installation is not all or nothing: CONN002.TXT is replaced,
  // while CONN003.TXT keeps its old content because no new copy arrived.
  EXPECT_TRUE(InstalarFicherosLegislacion("DUVURO"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se puede realizar la instalación de los ficheros|Compruebe que ningún otro puesto de "
                        "trabajo está realizando el mismo proceso"});
  EXPECT_EQ(raiz.Leer("VZKUTIL/FICHEROS/CONN003.TXT"), QStringList{"anterior"});
  EXPECT_EQ(raiz.Bytes("VZKUTIL/FICHEROS/CONN002.TXT"), "x");
  EXPECT_TRUE(Temporales().isEmpty());
}

TEST_F(Descargas, UnProgramaDesconocidoNoPideNada) {
  EXPECT_TRUE(FicherosLegislacion("OTRO").isEmpty());
  // An empty list of files is not a failure, so the result is false and no window is created.
  EXPECT_FALSE(InstalarFicherosLegislacion("OTRO"));
  EXPECT_TRUE(servidor.Rutas().isEmpty());
  EXPECT_EQ(ventana.Creadas, 0);
}

struct TCasoPrograma {
  const char* programa;
  int ficheros;
  const char* lista;
};

// Does not use the Descargas fixture: both functions are called with just a program name, with no
// application or folder tree set up.
class Programas : public ::testing::TestWithParam<TCasoPrograma> {};

TEST_P(Programas, FicherosYLista) {
  const TCasoPrograma c = GetParam();
  const QStringList f = FicherosLegislacion(c.programa);
  EXPECT_EQ(f.size(), c.ficheros);
  // Programs without legislation files have no first name to compare; calling first() on an empty
  // list is not allowed.
  if (c.ficheros > 0) {
    EXPECT_EQ(f.first(), "FICN008.TXT");
    EXPECT_EQ(f.value(8), "FICN018.TXT");
  }
  EXPECT_EQ(ListaDescargas(c.programa), c.lista);
}

// A program can have no legislation files and still have a download list, as the last three cases
// show.
INSTANTIATE_TEST_SUITE_P(Programas, Programas,
                         ::testing::Values(TCasoPrograma{"DUVUVU", 30, "NOMN017.TXT"},
                                           TCasoPrograma{"VZKEST", 15, "ESTN017.TXT"},
                                           TCasoPrograma{"DUVURO", 17, "CONN017.TXT"},
                                           TCasoPrograma{"VZKIMP", 11, "FICN017.TXT"},
                                           TCasoPrograma{"VZKCUE", 0, "CONN017.TXT"},
                                           TCasoPrograma{"VZKSOD", 0, "CONN017.TXT"},
                                           TCasoPrograma{"DEVADA", 0, "FICN017.TXT"}),
                         [](const ::testing::TestParamInfo<TCasoPrograma>& i) {
                           return std::string(i.param.programa);
                         });

// The shipped list finds the shipped new-company defaults.
TEST(DescargasInstaladas, LosValoresInicialesEstanInstalados) {
  TRaizTemporal raiz;
  // The installation is copied before the application is created. There is no test server in this
  // test, so the checks rely on the files already being in place.
  raiz.CopiarInstalacion();
  std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  EXPECT_TRUE(ComprobarDescarga("FICCONUTIL"));
  // The VAT book's auxiliary files.
  EXPECT_TRUE(ComprobarDescarga("IVACON"));
  // DEVADA reads FICN017.TXT where DUVURO reads CONN017.TXT, so the same package is now looked up
  // through the common list.
  a->Aplicacion = QStringLiteral("DEVADA");
  EXPECT_TRUE(ComprobarDescarga("FICCONUTIL"));
}

}  // namespace
