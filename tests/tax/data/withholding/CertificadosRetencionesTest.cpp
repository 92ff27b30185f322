// The withholding certificates over the shipped MODELOCERTIF definitions:
// every item a print routine sets exists, the output of each mode and of
// the copies, the pages miGrabarPDF saves, the document-management copy of
// the employees' certificate, and the values left empty or formatted.

#include <QFile>
#include <functional>
#include <ostream>
#include <vector>

#include "tax/data/SalidaFormulariosPrueba.h"
#include "data/Referencias.h"
#include "tax/data/withholding/CertificadosRetenciones.h"

namespace {

// A complete employee record, with every group of boxes filled, so that printing it touches all
// the items of the form. Tests that need an empty value clear that field afterwards.
RegistroCertificadoRetencionesTrabajadores Trabajador() {
  RegistroCertificadoRetencionesTrabajadores r;
  // Initialization comes first; done later it would undo the values that follow.
  InicializarCertificadoRetencionesTrabajadores(r);
  r.Empresa = 3;
  r.Trabajador = 17;
  r.Ano = 2014;
  r.Fecha = 20150120;
  r.NIFEmp = "B12345674";
  r.NombreEmp = "MUÑOZ & HIJOS, S.L.";
  r.NIFTra = "25296158E";
  r.NombreTra = "PEREZ GARCIA, MARIA";
  r.Poblacion = "Madrid";
  r.Representante = "Ana Pérez";
  // Each box gets a different amount, 1000.50 in the first and 8000.50 in the eighth, so a value
  // printed in the wrong item is noticed. The arrays are used from index 1.
  for (int n = 1; n <= 8; ++n) r.Casillas[n] = 1000.0 * n + 0.5;
  for (int k = 1; k <= 4; ++k) {
    // The arrears years are 2010 to 2013, all before the certificate's 2014.
    r.AnosAtrasos[k] = 2009 + k;
    r.ImporteAtrasos[k] = 100.0 * k;
    r.RetencionAtrasos[k] = 10.0 * k;
    r.ReduccionAtrasos[k] = 5.0 * k;
    r.GastosAtrasos[k] = 1.0 * k;
  }
  r.Dietas = 321.5;
  r.OtrosExentos = 45;
  return r;
}

// Sets the fields that the certificates of professionals, games, forestry uses and image have in
// common. It takes the record by value and hands it back, so the caller has to assign the result.
template <class R>
R Comunes190(R r) {
  r.Ano = 2014;
  r.Fecha = 20150120;
  r.NIFEmp = "B12345674";
  r.NombreEmp = "MUÑOZ & HIJOS, S.L.";
  r.NIFTra = "11111111H";
  r.NombreTra = "OBRAS SUR, S.L.";
  r.Poblacion = "Madrid";
  r.Representante = "Ana Pérez";
  return r;
}

RegistroCertificadoRetencionesProfesionales Profesional() {
  RegistroCertificadoRetencionesProfesionales r;
  InicializarCertificadoRetencionesProfesionales(r);
  r = Comunes190(r);
  // Every slot has its own amounts; the fifth, 5000, is the one the clean-page test later sets to
  // zero.
  for (int k = 1; k <= 5; ++k) {
    r.Importes[k] = 1000.0 * k;
    r.Retenciones[k] = 150.0 * k;
    r.Valoracion[k] = 10.0 * k;
    r.Efectuados[k] = 2.0 * k;
    r.Repercutidos[k] = 1.0 * k;
  }
  return r;
}

// Works for the two record types that share these five amount fields. R appears only in the return
// type, so each call has to name it.
template <class R>
R CincoImportes() {
  R r;
  r = Comunes190(r);
  r.Importe = 3000;
  r.Retenciones = 570;
  r.Valoracion = 20;
  r.Efectuados = 4;
  r.Repercutidos = 2;
  return r;
}

RegistroCertificadoRetencionesImagen Imagen() {
  RegistroCertificadoRetencionesImagen r;
  InicializarCertificadoRetencionesImagen(r);
  r = Comunes190(r);
  r.Dinerario = 5000;
  r.EnEspecie = 700;
  r.ACuenta = 133;
  return r;
}

// Serves the records of both the 180 and the 193, whose payer and perceptor fields have the same
// names. The date of filing is not here because its field differs: Fecha180 or Fecha193.
template <class R>
R Arrendamiento(R r) {
  r.Ano = 2014;
  r.Fecha = 20150120;
  r.NIFPer = "74003828V";
  r.NombrePer = "CLIENTE CUATRO";
  r.NIFPag = "B12345674";
  r.NombrePag = "MUÑOZ & HIJOS, S.L.";
  r.ViaPag = "CL";
  r.DomicilioPag = "MAYOR";
  r.NumeroPag = "1";
  r.EscaleraPag = "A";
  r.PisoPag = "2";
  r.PuertaPag = "B";
  r.TelefonoPag = "915551234";
  r.PoblacionPag = "MADRID";
  r.ProvinciaPag = "MADRID";
  // Held as a number, so the leading zero is lost here and must come back on paper as 08001.
  r.PostalPag = 8001;
  r.Poblacion = "Madrid";
  r.Representante = "Ana Pérez";
  r.Administracion = 9600;
  r.Dinerario = 12000;
  r.Retenciones = 2280;
  r.EnEspecie = 300;
  r.ACuenta = 57;
  return r;
}

RegistroCertificadoRetenciones180 Modelo180() {
  RegistroCertificadoRetenciones180 r;
  InicializarCertificadoRetenciones180(r);
  r = Arrendamiento(r);
  r.Fecha180 = 20150130;
  return r;
}

RegistroCertificadoRetenciones193 Modelo193() {
  RegistroCertificadoRetenciones193 r;
  InicializarCertificadoRetenciones193(r);
  r = Arrendamiento(r);
  r.Fecha193 = 20150130;
  return r;
}

// The folder of the PDFs that miGrabarPDF saves, set by the fixture.
QString& CarpetaPdf() {
  // A function-local static gives the fixture and the free function Con one shared path. The test
  // cases are built before any SetUp runs, so the folder has to be read when printing, not when
  // the case is created.
  static QString c;
  return c;
}

using TImprimir = std::function<void(TModosImpresion Modo, int Copias, const QString& Paginas)>;

// Joins a record and its print routine into one callable with the same signature for every
// certificate. R is deduced from both arguments, so a record cannot be paired with the routine of
// another type.
template <class R>
TImprimir Con(R Registro, void (*Imprimir)(R)) {
  return [Registro, Imprimir](TModosImpresion Modo, int Copias, const QString& Paginas) {
    // The captured record stays const and is copied at each call, so one mode's settings do not
    // carry over to the next.
    R r = Registro;
    r.ModoImpresion = Modo;
    r.Copias = Copias;
    r.PaginasGrabacion = Paginas;
    r.RutaGrabacion = CarpetaPdf();
    r.FicheroGrabacion = QStringLiteral("CERTIFICADO");
    Imprimir(r);
  };
}

// Gives the employees' routine, which has a second parameter, the one-parameter form that Con
// accepts, with the document-management copy switched off.
void ImprimirTrabajadorSinGestion(RegistroCertificadoRetencionesTrabajadores r) {
  ImprimirCertificadoRetencionesTrabajadores(r, false);
}

struct CasoCertificado {
  const char* Nombre;
  // The name of the report inside MODELOCERTIF, also used to look up its pages.
  const char* Informe;
  // A factory and not the callable itself, so the record is built inside the running test and not
  // while the cases are being registered.
  std::function<TImprimir()> Rutina;
};

// GoogleTest finds this by its name and argument type and prints the case's name; otherwise it
// would dump the bytes of the struct.
void PrintTo(const CasoCertificado& Caso, std::ostream* Salida) { *Salida << Caso.Nombre; }

std::vector<CasoCertificado> Casos() {
  return {
      {"Trabajadores", "C190_1", [] { return Con(Trabajador(), ImprimirTrabajadorSinGestion); }},
      {"Profesionales", "C190_2", [] { return Con(Profesional(), ImprimirCertificadoRetencionesProfesionales); }},
      {"Juegos", "C190_3",
       [] {
         return Con(CincoImportes<RegistroCertificadoRetencionesJuegos>(), ImprimirCertificadoRetencionesJuegos);
       }},
      {"Aprovechamientos", "C190_4",
       [] {
         return Con(CincoImportes<RegistroCertificadoRetencionesAprovechamientos>(),
                    ImprimirCertificadoRetencionesAprovechamientos);
       }},
      {"Imagen", "C190_5", [] { return Con(Imagen(), ImprimirCertificadoRetencionesImagen); }},
      {"Modelo180", "C180", [] { return Con(Modelo180(), ImprimirCertificadoRetenciones180); }},
      {"Modelo193", "C193", [] { return Con(Modelo193(), ImprimirCertificadoRetenciones193); }},
  };
}

class Certificados : public SalidaFormularios {
 protected:
  void SetUp() override {
    // The base fixture goes first, since the temporary root used in the next line is set up there.
    SalidaFormularios::SetUp();
    CarpetaPdf() = raiz.Ruta("PDFS");
    QDir().mkpath(CarpetaPdf());
  }
};

class CertificadoDefinido : public Certificados, public ::testing::WithParamInterface<CasoCertificado> {};

// Filled without output: every item the routine sets is in the shipped
// definition (a missing one would show "Error en la etiqueta '…'"), no
// "EtiBorrador" is written, and the page is drawn to a PNG for a person.
TEST_P(CertificadoDefinido, CadaElementoExisteYLaPaginaSeDibuja) {
  // miInicializar fills the form and stops, so the written items can be read with no print, viewer
  // or mail operation recorded.
  GetParam().Rutina()(miInicializar, 1, QString());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(Salidas().isEmpty());
  // Fatal, because first() on an empty list is undefined.
  ASSERT_FALSE(operaciones.isEmpty());
  EXPECT_EQ(operaciones.first().Operacion, 0);
  EXPECT_EQ(operaciones.first().Nombre, QString("MODELOCERTIF,") + GetParam().Informe);
  // "<ninguno>" is what Escrito answers when an item was never written, which differs from an item
  // written empty.
  EXPECT_EQ(Escrito("EtiBorrador"), "<ninguno>");
  // The fiscal year comes from Ano, 2014, while the signature's day, month and year are split from
  // Fecha: 20150120 gives 20, Enero and 2015.
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiEjercicio"), "2014");
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiNIFPagador"), "B12345674");
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiDia"), "20");
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiMes"), "Enero");
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiAno"), "2015");
  EXPECT_EQ(EnPagina(GetParam().Informe, "Pagina1", "EtiRepresentante"), "Ana Pérez");
  Dibujar(GetParam().Informe, "certificados", GetParam().Nombre);
}

// Zero and negative copies are both refused before the form is even opened, so no operation at all
// is recorded, not just no output.
TEST_P(CertificadoDefinido, SinCopiasNoHaceNada) {
  GetParam().Rutina()(miPantalla, 0, QString());
  GetParam().Rutina()(miImpresora, -1, QString());
  EXPECT_TRUE(operaciones.isEmpty());
  EXPECT_TRUE(impresas.isEmpty());
}

TEST_P(CertificadoDefinido, CadaModoSuSalida) {
  GetParam().Rutina()(miImpresora, 2, QString());
  GetParam().Rutina()(miPantalla, 1, QString());
  GetParam().Rutina()(miPDF, 1, QString());
  GetParam().Rutina()(miMail, 1, QString());
  const QList<TOperacionBorrador> s = Salidas();
  // Two printed copies plus one output for each of the other three modes make five. The check is
  // fatal because the entries are indexed next.
  ASSERT_EQ(s.size(), 5);
  // The outputs keep the order of the calls: two prints (3), the screen (5), the PDF (4) and the
  // mail.
  EXPECT_EQ(s[0].Operacion, 3);
  EXPECT_EQ(s[1].Operacion, 3);
  EXPECT_EQ(s[2].Operacion, 5);
  EXPECT_EQ(s[3].Operacion, 4);
  EXPECT_EQ(s[4].Operacion, kOperacionCorreo);
  EXPECT_EQ(s[4].Documento, "CertificadoRetenciones");
  for (const TOperacionBorrador& o : s) {
    EXPECT_EQ(o.Nombre, GetParam().Informe);
    EXPECT_EQ(o.Valor, "") << "the report's own pages";
  }
  // Two copies are sent as two prints of one copy each, not as one print asking for two.
  EXPECT_EQ(impresas, (QList<int>{1, 1}));
  EXPECT_EQ(visor.size(), 2);
  EXPECT_EQ(correos.size(), 1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// miGrabarPDF with no pages named saves the report's own pages.
TEST_P(CertificadoDefinido, GrabarPdfSinPaginasGuardaTodas) {
  GetParam().Rutina()(miGrabarPDF, 1, QString());
  ASSERT_EQ(Salidas().size(), 1);
  EXPECT_EQ(Salidas()[0].Operacion, 12);
  // Valor begins with the page list and a semicolon, so a leading ";" means that no page was
  // named.
  EXPECT_TRUE(Salidas()[0].Valor.startsWith(";")) << Salidas()[0].Valor.toStdString();
  EXPECT_TRUE(QFileInfo::exists(CarpetaPdf() + "/CERTIFICADO.PDF"));
  // Saving is silent: neither the viewer nor the printer receives anything.
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(impresas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Clases, CertificadoDefinido, ::testing::ValuesIn(Casos()),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Certificados, GrabarPdfConLasPaginasIndicadas) {
  RegistroCertificadoRetencionesProfesionales r = Profesional();
  r.ModoImpresion = miGrabarPDF;
  // Naming a page puts it before the semicolon, where the previous case had nothing.
  r.PaginasGrabacion = "Pagina1";
  r.RutaGrabacion = CarpetaPdf();
  r.FicheroGrabacion = "PROF";
  ImprimirCertificadoRetencionesProfesionales(r);
  ASSERT_EQ(Salidas().size(), 1);
  EXPECT_TRUE(Salidas()[0].Valor.startsWith("Pagina1;"));
  EXPECT_TRUE(QFileInfo::exists(CarpetaPdf() + "/PROF.PDF"));
}

// ------------------------------------------- the document-management copy

TEST_F(Certificados, NombreDeGestionDocumental) {
  // The name is built from the company code, company 3, fixed parts, the year 2014 and employee
  // 17. A company or employee of 0 is written as 0 and keeps its place, so the number of parts
  // does not change.
  EXPECT_EQ(NombreGesDocCertificadoTrabajador("EMP1", 3, 2014, 17), "EMP1_3_NOM_129_CERTIFICADOT_2014_0_17_0");
  EXPECT_EQ(NombreGesDocCertificadoTrabajador("EMP1", 0, 2014, 0), "EMP1_0_NOM_129_CERTIFICADOT_2014_0_0_0");
  // A company code that is not one gives no name, so nothing is written.
  for (const char* malo : {"", "../X", "1EMP", "EMP/1", "EMPRESA7", "emp1"})
    EXPECT_EQ(NombreGesDocCertificadoTrabajador(malo, 3, 2014, 17), "") << malo;
}

struct CasoGestion {
  const char* Nombre;
  // Copies sent to the printer; they do not decide whether the management copy is made.
  int Copias;
  // Passed as the routine's second argument.
  bool Gestion;
  int Impresas;  // certificates printed by the mode
  bool Pdf;      // one PDF in the document-management folder
};

class GestionDocumental : public Certificados, public ::testing::WithParamInterface<CasoGestion> {};

TEST_P(GestionDocumental, CopiasYCopiaDeGestion) {
  a->BDatos = "EMP1";
  a->RutaGesDocumental = raiz.Ruta("GESDOC") + "/";
  // The folder must exist beforehand for both the old note and the PDF to be written.
  QDir().mkpath(raiz.Ruta("GESDOC"));
  const QString nombre = "EMP1_3_NOM_129_CERTIFICADOT_2014_0_17_0";
  // An old note of the uploader for the same document goes first.
  QFile nota(raiz.Ruta("GESDOC/" + nombre + "PDF.TXT"));
  ASSERT_TRUE(nota.open(QIODevice::WriteOnly));
  nota.write("01/01/2015");
  // Closed before printing so that its content is on disk and no open handle gets in the way of
  // its removal.
  nota.close();
  RegistroCertificadoRetencionesTrabajadores r = Trabajador();
  r.ModoImpresion = miImpresora;
  r.Copias = GetParam().Copias;
  ImprimirCertificadoRetencionesTrabajadores(r, GetParam().Gestion);
  // The management copy must not be counted as a print: with one copy and the management copy on,
  // there is still one print.
  EXPECT_EQ(impresas.size(), GetParam().Impresas);
  const QStringList pdfs = QDir(raiz.Ruta("GESDOC")).entryList({"*.PDF"}, QDir::Files);
  if (GetParam().Pdf) {
    // Exactly one PDF under the expected name, whatever the number of copies, and the old note is
    // gone.
    EXPECT_EQ(pdfs, QStringList{nombre + ".PDF"});
    EXPECT_FALSE(QFileInfo::exists(nota.fileName()));
  } else {
    EXPECT_TRUE(pdfs.isEmpty());
    // With no new document the note still holds good, so it has to be left where it was.
    EXPECT_TRUE(QFileInfo::exists(nota.fileName()));
  }
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The first case matters most: with 0 copies nothing is printed, yet the management copy is still
// saved. The third is the reverse, two prints and no document.
INSTANTIATE_TEST_SUITE_P(Casos, GestionDocumental,
                         ::testing::Values(CasoGestion{"CeroCopiasConGestion", 0, true, 0, true},
                                           CasoGestion{"UnaCopiaConGestion", 1, true, 1, true},
                                           CasoGestion{"DosCopiasSinGestion", 2, false, 2, false},
                                           CasoGestion{"SinCopiasNiGestion", 0, false, 0, false}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// A company code that is not a valid one writes no document.
TEST_F(Certificados, GestionConCodigoNoValidoNoGuarda) {
  a->BDatos = "../X";
  a->RutaGesDocumental = raiz.Ruta("GESDOC") + "/";
  QDir().mkpath(raiz.Ruta("GESDOC"));
  RegistroCertificadoRetencionesTrabajadores r = Trabajador();
  // With no copies the print mode produces nothing, so any output recorded here could only come
  // from the management copy.
  r.Copias = 0;
  ImprimirCertificadoRetencionesTrabajadores(r, true);
  EXPECT_TRUE(Salidas().isEmpty());
  // Both the management folder and its parent are searched, because a name beginning with "../"
  // would resolve to the folder above.
  EXPECT_TRUE(QDir(raiz.Ruta("GESDOC")).entryList({"*.PDF"}, QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(raiz.Ruta("")).entryList({"*.PDF"}, QDir::Files).isEmpty());
}

// ------------------------------------------------------------ values

TEST_F(Certificados, AtrasosDeAnoCeroConservanElImporte) {
  RegistroCertificadoRetencionesTrabajadores r = Trabajador();
  r.ModoImpresion = miInicializar;
  // Only the year is cleared. The amount does not depend on it and must still be printed, with a
  // point for thousands and a comma for decimals.
  r.AnosAtrasos[2] = 0;
  r.ImporteAtrasos[2] = 1234.5;
  // A box at 0 is left blank, while its neighbour with 1000.5 prints as 1.000,50.
  r.Casillas[3] = 0;
  ImprimirCertificadoRetencionesTrabajadores(r, false);
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiAno2"), "");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiImporteAtrasos2"), "1.234,50");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiAno1"), "2010");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiCasilla1"), "1.000,50");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiCasilla3"), "");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiDietas"), "321,50");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiOtros"), "45,00");
  // "EtiAno" alone is the year of the signature.
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiAno"), "2015");
  EXPECT_EQ(EnPagina("C190_1", "Pagina1", "EtiNifPerceptor"), "25296158E");
}

TEST_F(Certificados, Modelo180SinFechaMuestraLaAdministracion) {
  RegistroCertificadoRetenciones180 r = Modelo180();
  r.ModoImpresion = miInicializar;
  // A date of 0 has to print as nothing, not as a date made of zeros, and the tax office is shown
  // all the same.
  r.Fecha180 = 0;
  ImprimirCertificadoRetenciones180(r);
  QString oficina;
  // The expected name is fetched by the same lookup, so the test does not depend on the wording of
  // the office list.
  NombreAdministracion(9600, oficina);
  EXPECT_EQ(EnPagina("C180", "Pagina1", "EtiFecha180"), "");
  // The office code is padded to five digits, 9600 to 09600, just as the postal code 8001 becomes
  // 08001.
  EXPECT_EQ(EnPagina("C180", "Pagina1", "EtiAdministracion"), "09600. " + oficina);
  EXPECT_EQ(EnPagina("C180", "Pagina1", "EtiPostal"), "08001");
  EXPECT_EQ(EnPagina("C180", "Pagina1", "EtiDinerario"), "12.000,00");
  EXPECT_EQ(EnPagina("C180", "Pagina1", "EtiNIFPagador"), "B12345674");
  EXPECT_EQ(EnPagina("C180", "Pagina1", "EtiNifPerceptor"), "74003828V");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());

  RegistroCertificadoRetenciones193 m193 = Modelo193();
  // The counterpart with a date: 20150130 is written as 30/01/2015.
  m193.ModoImpresion = miInicializar;
  ImprimirCertificadoRetenciones193(m193);
  EXPECT_EQ(EnPagina("C193", "Pagina1", "EtiFecha193"), "30/01/2015");
}

// An amount of 0 leaves its item empty in every kind; the address of the
// payer is written even when empty.
TEST_F(Certificados, ImporteCeroVacio) {
  RegistroCertificadoRetencionesImagen r = Imagen();
  r.ModoImpresion = miInicializar;
  r.EnEspecie = 0;
  ImprimirCertificadoRetencionesImagen(r);
  EXPECT_EQ(EnPagina("C190_5", "Pagina1", "EtiEnespecie"), "");
  EXPECT_EQ(EnPagina("C190_5", "Pagina1", "EtiDinerario"), "5.000,00");

  // The log is emptied so that Escrito looks only at the next certificate and not at the one just
  // filled.
  operaciones.clear();
  RegistroCertificadoRetencionesJuegos j = CincoImportes<RegistroCertificadoRetencionesJuegos>();
  j.ModoImpresion = miInicializar;
  j.Valoracion = 0;
  ImprimirCertificadoRetencionesJuegos(j);
  // A zero amount is skipped altogether: the routine issues no write for its item, so what is read
  // is "<ninguno>" and not an empty text.
  EXPECT_EQ(Escrito("EtiValoracion"), "<ninguno>");
  EXPECT_EQ(EnPagina("C190_3", "Pagina1", "EtiRetencion"), "570,00");

  operaciones.clear();
  RegistroCertificadoRetenciones193 m = Modelo193();
  m.ModoImpresion = miInicializar;
  m.Dinerario = 0;
  m.EscaleraPag.clear();
  ImprimirCertificadoRetenciones193(m);
  EXPECT_EQ(Escrito("EtiDinerario"), "<ninguno>");
  // The staircase was cleared too, but an address item is always written, so the answer is an
  // empty text. The contrast with the amount above is the point of this case.
  EXPECT_EQ(Escrito("EtiEscalera"), "");
}

// A certificate starts from a clean page: what the last one wrote is gone.
TEST_F(Certificados, CadaCertificadoLimpiaSuPagina) {
  RegistroCertificadoRetencionesProfesionales r = Profesional();
  r.ModoImpresion = miInicializar;
  ImprimirCertificadoRetencionesProfesionales(r);
  // Makes sure the item really held a value, without which the final check would prove nothing.
  EXPECT_EQ(EnPagina("C190_2", "Pagina1", "EtiImporte5"), "5.000,00");
  // A zero amount writes nothing to its item, so only the clearing of the page can remove the
  // 5.000,00 left by the first certificate. Without it, one person's amounts would show on the
  // next one's certificate.
  r.Importes[5] = 0;
  ImprimirCertificadoRetencionesProfesionales(r);
  EXPECT_EQ(EnPagina("C190_2", "Pagina1", "EtiImporte5"), "");
}

}  // namespace
