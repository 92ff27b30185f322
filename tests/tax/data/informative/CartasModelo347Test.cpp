// The Modelo 347 letters: the letter of the template driver (runs of
// pages, the items and their formats, the modes), the party's address from
// its subaccount or the common register on both engines, the company's
// merge fields, the standard letter over the shipped definition and the
// personalised document merged and printed.

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "tax/data/SalidaFormulariosPrueba.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/InformesFastReport.h"
#include "data/Consultas.h"
#include "data/Tablas.h"
#include "platform/rtf/Rtf.h"
#include "support/ComunPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/TablasCatalogo.h"
#include "tax/data/informative/Carta347.h"
#include "tax/data/informative/CartasModelo347.h"
#include "tax/data/ModelosPDF.h"

namespace {

RegistroCarta347 Carta(const char* Pagina, TModosImpresion Modo = miGrabarPDF) {
  RegistroCarta347 r;
  InicializarCarta347(r);
  r.EmpresaNombre = "MUÑOZ & HIJOS, S.L.";
  r.EmpresaDireccion = "CL Mayor, 1";
  r.EmpresaPoblacion = "Burgos";
  r.EmpresaProvincia = "Burgos";
  r.Empresa = "SUMINISTROS ÑANDU, S.A.";
  r.Direccion = "Avda. Sur, 3";
  r.Poblacion = "08001 SEVILLA";
  r.Provincia = "Sevilla";
  r.Codigo = 125;
  r.Fecha = 20140228;
  r.Ejercicio = 2013;
  r.NIF = "A11111119";
  r.Importe = 12345.6;
  r.Importe2 = 12345.6;
  r.Firma = "Ana Pérez";
  r.ModoImpresion = Modo;
  r.PaginasGrabacion = Pagina;
  return r;
}

// The text an item of the template report holds now, by its full name.
QString EnCarta(const QString& Item) {
  for (const TPaginaInforme& p : InformeFastReport().Paginas)
    for (const TElementoInforme& e : p.Elementos)
      if (e.Nombre == Item) return e.Texto;
  return QStringLiteral("<ninguno>");
}

QStringList PaginasCarta() {
  QStringList r;
  for (const TPaginaFastReport& p : PaginasFastReport()) r << p.Pagina;
  return r;
}

class CartaModelo347 : public SalidaFormularios {
 protected:
  void TearDown() override {
    ReiniciarInformesFastReport();
    SalidaFormularios::TearDown();
  }
};

TEST_F(CartaModelo347, LosElementosDeLaCarta) {
  ImprimirCarta347(Carta("1"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(EnCarta("P1_EtiCuenta"), "CODIGO: 125");
  EXPECT_EQ(EnCarta("P1_EtiFecha"), "Burgos, 28 Febrero 2014");
  EXPECT_EQ(EnCarta("P1_EtiEjercicio"), "sido durante el ejercicio 2013 superior a 3.005,06 euros.");
  EXPECT_EQ(EnCarta("P1_EtiImporte"), "12.345,60 €");
  EXPECT_EQ(EnCarta("P1_EtiImporte1"), "0,00 €");
  EXPECT_EQ(EnCarta("P1_EtiImporte2"), "12.345,60 €");
  EXPECT_EQ(EnCarta("P1_EtiImporte4"), "0,00 €");
  EXPECT_EQ(EnCarta("P1_EtiEmpresa"), "SUMINISTROS ÑANDU, S.A.");
  EXPECT_EQ(EnCarta("P1_EtiPoblacion"), "08001 SEVILLA");
  EXPECT_EQ(EnCarta("P1_EtiFirma"), "Ana Pérez");
  // The page is drawn for a person to look at.
  const QList<TPaginaMaquetada> paginas = MaquetarInforme(InformeFastReport());
  ASSERT_EQ(paginas.size(), 1);
  const QString carpeta = QDir::current().absoluteFilePath("artefactos/cartas347");
  QDir().mkpath(carpeta);
  EXPECT_TRUE(ImagenPaginaInforme(paginas.first(), 100).save(carpeta + "/C347.png"));
}

TEST_F(CartaModelo347, SinCodigoLaCuentaQuedaVacia) {
  RegistroCarta347 r = Carta("1");
  r.Codigo = 0;
  ImprimirCarta347(r);
  EXPECT_EQ(EnCarta("P1_EtiCuenta"), "");
}

// A run of three letters saved together: three pages, none output.
TEST_F(CartaModelo347, UnaTandaDeTresPaginasSinSalida) {
  ImprimirCarta347(Carta("1"));
  RegistroCarta347 dos = Carta("2");
  dos.Empresa = "SEGUNDA";
  ImprimirCarta347(dos);
  RegistroCarta347 tres = Carta("3");
  tres.Empresa = "TERCERA";
  ImprimirCarta347(tres);
  EXPECT_EQ(PaginasCarta(), QStringList({"Pagina1", "Pagina2", "Pagina3"}));
  EXPECT_EQ(EnCarta("P1_EtiEmpresa"), "SUMINISTROS ÑANDU, S.A.");
  EXPECT_EQ(EnCarta("P2_EtiEmpresa"), "SEGUNDA");
  EXPECT_EQ(EnCarta("P3_EtiEmpresa"), "TERCERA");
  EXPECT_TRUE(visor.isEmpty());
  EXPECT_TRUE(impresas.isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // A new run starts from an empty report.
  ImprimirCarta347(Carta("1"));
  EXPECT_EQ(PaginasCarta(), QStringList({"Pagina1"}));
}

// Copias 0: nothing filled or output, but letter "1" still empties the
// report.
TEST_F(CartaModelo347, SinCopiasSoloVaciaElInforme) {
  ImprimirCarta347(Carta("1"));
  ImprimirCarta347(Carta("2"));
  RegistroCarta347 r = Carta("1");
  r.Copias = 0;
  ImprimirCarta347(r);
  EXPECT_TRUE(PaginasCarta().isEmpty());
  EXPECT_TRUE(InformeFastReport().Paginas.isEmpty());
}

TEST_F(CartaModelo347, CadaModoSuSalida) {
  ImprimirCarta347(Carta("1", miImpresora));
  EXPECT_EQ(impresas, QList<int>{1});
  ImprimirCarta347(Carta("1", miPantalla));
  ImprimirCarta347(Carta("1", miPDF));
  ASSERT_EQ(visor.size(), 2);
  EXPECT_EQ(QFileInfo(visor[0].FicheroPDF).fileName(), "TPDF.PDF");
  RegistroCarta347 m = Carta("1", miMail);
  m.eMail = "cliente@example.invalid";
  m.Asunto = "Modelo 347";
  ImprimirCarta347(m);
  ASSERT_EQ(correos.size(), 1);
  // The document "CartaModelo347", as the driver names its attachments.
  EXPECT_TRUE(QFileInfo(correos[0].Adjunto).fileName().startsWith("CartaModelo"));
  EXPECT_EQ(correos[0].Destinatarios, "cliente@example.invalid");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(CartaModelo347, SinPlantillaNoHaceNada) {
  QFile::remove(PlantillaCarta347());
  ASSERT_TRUE(PlantillaCarta347().isEmpty());
  ImprimirCarta347(Carta("1", miImpresora));
  EXPECT_TRUE(impresas.isEmpty());
  EXPECT_TRUE(PaginasCarta().isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// ------------------------------------------- the standard letter (Rave)

TEST_F(CartaModelo347, LaCartaEstandarSobreLaMismaDefinicion) {
  TParametrosActual& p = ParametrosActual();
  p.Nombre = "MUÑOZ & HIJOS, S.L.";
  p.Poblacion = "Madrid";
  p.PersonaContacto = "Ana Pérez";
  TCartaDeclarado347 c;
  c.NombreCliPro = "CLIENTE UNO, S.A.";
  c.NIFCliPro = "B26636894";
  c.Subcuenta = "43000001";
  c.ImporteCliPro = 4000;
  c.ImporteT3 = 4000;
  ImprimirCartaEstandar(c, 2014, "5 de Marzo de 2015", 4);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Escrito("EtiFecha"), "Madrid, 5 de Marzo de 2015");
  EXPECT_EQ(Escrito("EtiCuenta"), "43000001");
  EXPECT_EQ(Escrito("EtiEjercicio"), "sido durante el ejercicio 2014 superior a 3.005,06 euros.");
  EXPECT_EQ(Escrito("EtiImporte1"), "0,00 €");
  EXPECT_EQ(Escrito("EtiImporte3"), "4.000,00 €");
  EXPECT_EQ(Escrito("EtiFirma"), "Ana Pérez");
  ASSERT_EQ(Salidas().size(), 1);
  EXPECT_EQ(Salidas()[0].Operacion, 4);
  EXPECT_EQ(Salidas()[0].Nombre, "Carta347");
  EXPECT_EQ(visor.size(), 1);
  // Both letters fill the same items of one layout: every item written
  // here is one the template's page has.
  QStringList escritos;
  for (const TOperacionBorrador& o : operaciones)
    if (o.Operacion == 1) escritos << o.Nombre;
  ImprimirCarta347(Carta("1"));
  for (const QString& item : escritos) EXPECT_NE(EnCarta("P1_" + item), "<ninguno>") << item.toStdString();
  ParametrosActual().Reiniciar();
}

// ------------------------------------------- the personalised document

TEST_F(CartaModelo347, ElDocumentoPropioLlevaElNombreCortoDelPrograma) {
  const QString propio = DocumentoCarta347(0);
  EXPECT_EQ(QFileInfo(propio).fileName(), "CONAA.RTF");
  EXPECT_TRUE(QFileInfo::exists(propio)) << propio.toStdString();
  EXPECT_EQ(DocumentoCarta347(7), propio);
  a->BDatos = "EMP1";
  a->RutaDatos = raiz.Ruta("DUVURO/DATOS/EMP1");
  EXPECT_EQ(QFileInfo(DocumentoCarta347(2)).fileName(), "EMP1AA.RTF");
  EXPECT_EQ(QFileInfo(DocumentoCarta347(3)).fileName(), "___AA.RTF");
  a->BDatos = "../X";
  EXPECT_EQ(DocumentoCarta347(2), "");
}

TEST_F(CartaModelo347, CombinarCamposPorSuNombreExacto) {
  QTextDocument d;
  QTextCursor cursor(&d);
  cursor.insertText("A: ");
  InsertarCampoRtf(cursor, "NOM347");
  cursor.insertText(" B: ");
  InsertarCampoRtf(cursor, "nom347");
  cursor.insertText(" C: ");
  InsertarCampoRtf(cursor, "IMP347");
  CombinarCamposCarta(d, [](const QString& Campo, bool& Conocido) {
    Conocido = Campo == "NOM347" || Campo == "IMP347";
    return Campo == "NOM347" ? QStringLiteral("CLIENTE UNO") : QStringLiteral("1.000,00");
  });
  EXPECT_EQ(d.toPlainText(), "A: CLIENTE UNO B: [nom347] C: 1.000,00");
}

TEST_F(CartaModelo347, LaCartaPersonalizadaSeImprime) {
  TCartaDeclarado347 c;
  c.NombreCliPro = "CLIENTE UNO, S.A.";
  c.NIFCliPro = "B26636894";
  c.ImporteCliPro = 4000;
  QList<TPaginaMaquetada> hojas;
  EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
    hojas = p;
    return true;
  });
  EXPECT_TRUE(ImprimirCartaPersonalizada(c, 2014, "5 de Marzo de 2015", 0));
  ASSERT_EQ(hojas.size(), 1);
  ASSERT_EQ(hojas[0].Trazos.size(), 1);
  const QString html = hojas[0].Trazos[0].Cadena;
  EXPECT_TRUE(html.contains("CLIENTE UNO, S.A.")) << html.toStdString();
  EXPECT_TRUE(html.contains("4.000,00"));
  EXPECT_TRUE(html.contains("5 de Marzo de 2015"));
  EXPECT_FALSE(html.contains("[NOM347]"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// A missing document is said, naming it, and nothing is printed.
TEST_F(CartaModelo347, SinDocumentoSeDiceYNoSeImprime) {
  a->BDatos = "EMP1";
  a->RutaDatos = raiz.Ruta("DUVURO/DATOS/EMP1");
  TCartaDeclarado347 c;
  c.NombreCliPro = "CLIENTE UNO, S.A.";
  EXPECT_FALSE(ImprimirCartaPersonalizada(c, 2014, "5 de Marzo de 2015", 2));
  EXPECT_TRUE(impresas.isEmpty());
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_EQ(Mensajes().Textos()[0], "No se encuentra el documento de la carta del modelo 347|" +
                                        DocumentoCarta347(2));
}

// ------------------------------------------- on the engines

// The SQL Server path: the statements of the reads, every value bound.
TEST(CartasModelo347SQLServer, LasLecturasLiganSusValores) {
  TPeticionConsulta q;
  q.Forma = fcSQL;
  q.Tabla = QStringLiteral("EMP1426");
  q.Orden = QStringLiteral("ANO,TIPDEC,LIN");
  q.Campos = QLatin1String(kColumnasCartas347);
  q.Filtro = FiltroCartasDeclarados347(2014, 1, 3);
  TSentenciaConsulta s = ConstruirConsulta(q);
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("EMP1426"))) << s.SQL.toStdString();
  EXPECT_TRUE(s.SQL.contains(QStringLiteral("ORDER BY")));
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("2014"))) << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, QVariantList({2014, 1, 3}));
  q.Tabla = QStringLiteral("EMP1415");
  q.Orden = QStringLiteral("COD");
  q.Campos = QStringLiteral("COD,TIP,NIF,DIR,POS,POB,PRO");
  q.Filtro = FiltroSubcuentaCarta347("A", "A11111119' OR '1'='1");
  s = ConstruirConsulta(q);
  EXPECT_FALSE(s.SQL.contains(QStringLiteral("A11111119"))) << s.SQL.toStdString();
  EXPECT_EQ(s.Valores, QVariantList({2, "A11111119' OR '1'='1"}));
  q.Filtro = FiltroSubcuentaCarta347("B", "B1");
  EXPECT_EQ(ConstruirConsulta(q).Valores, QVariantList({1, "B1"}));
}

class CartasMotores : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    ParametrosActual().Reiniciar();
    for (int f : kFicheros) tablas_catalogo::ColumnasInstaladas(f);
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    e->App().RutaRaiz = "/VZK";
    for (int f : kFicheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    comun = std::make_unique<TComunPrueba>(e->App(), e->Raiz());
    comun->Conexion()->Ejecutar(SentenciaCrearTabla(
        GetParam(), QStringLiteral("VZK001"),
        {Definicion("NIF", ftString, 14), Definicion("NOMFIS", ftString, 40), Definicion("NOMCOM", ftString, 40),
         Definicion("DIR", ftString, 40), Definicion("POS", ftInteger), Definicion("POB", ftString, 30),
         Definicion("PRO", ftString, 25), Definicion("TEL", ftString, 15), Definicion("PAI", ftString, 3)},
        {"NIF"}));
    Mensajes().Limpiar();
    // A supplier and a customer with the same tax id; a customer whose
    // subaccount has no address; a party only in the common register.
    Subcuenta("40000123", "A11111119", 2, "Avda. Sur, 3", 8001, "SEVILLA", "Sevilla");
    Subcuenta("43000123", "A11111119", 1, "Calle Cliente, 9", 28001, "MADRID", "Madrid");
    Subcuenta("43000002", "J99216582", 1, "", 0, "", "");
    Comun("J99216582", "Rambla, 5", 8001, "BARCELONA", "Barcelona");
    Comun("74003828V", "Plaza, 1", 0, "SEVILLA", "Sevilla");
    Linea(1, "A", "A11111119", "SUMINISTROS NANDU, S.A.", 5000);
    Linea(2, "B", "A11111119", "SUMINISTROS NANDU, S.A.", 4000);
    Linea(3, "B", "J99216582", "CLIENTE DOS, S.L.", 3500);
    Linea(4, "B", "74003828V", "CLIENTE CUATRO", 3100);
    Linea(5, "B", "B99999999", "SIN DATOS", 3050);
    e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 2}, {"LIN", 1}, {"TIP", "B"}, {"NIF", "X"}, {"NOM", "OTRA"}});
  }
  void TearDown() override {
    for (int f : {45001}) e->App().CerrarFichero(f);
    comun.reset();
    e.reset();
    ParametrosActual().Reiniciar();
  }
  void Subcuenta(const char* Cod, const char* Nif, int Tip, const char* Dir, int Pos, const char* Pob,
                 const char* Pro) {
    e->Insertar(415, {{"COD", Cod}, {"NIF", Nif}, {"NOM", "X"}, {"TIP", Tip}, {"DIR", Dir}, {"POS", Pos},
                      {"POB", Pob}, {"PRO", Pro}});
  }
  void Comun(const char* Nif, const char* Dir, int Pos, const char* Pob, const char* Pro) {
    comun->Conexion()->Ejecutar(
        QStringLiteral("INSERT INTO VZK001 (NIF, NOMFIS, DIR, POS, POB, PRO) VALUES (?, ?, ?, ?, ?, ?)"),
        {Nif, "COMUN", Dir, Pos, Pob, Pro});
  }
  void Linea(int Lin, const char* Tip, const char* Nif, const char* Nom, double Imp) {
    e->Insertar(426, {{"ANO", 2014}, {"TIPDEC", 1}, {"LIN", Lin}, {"TIP", Tip}, {"NIF", Nif}, {"NOM", Nom},
                      {"IMP", Imp}, {"IMP1", Imp}, {"IMP2", 0.0}, {"IMP3", 0.0}, {"IMP4", 0.0}});
  }
  static QString Direccion(const TCartaDeclarado347& c) {
    return QStringList{c.Subcuenta, c.Direccion, c.PoblacionCli, c.ProvinciaCli}.join('|');
  }
  static constexpr int kFicheros[] = {12, 415, 426};
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TComunPrueba> comun;
};

TEST_P(CartasMotores, LaDireccionDeLaSubcuentaODelRegistroComun) {
  const QList<TCartaDeclarado347> c = CartasDeclarados347(2014, 1, 0);
  ASSERT_EQ(c.size(), 5);
  // Key A takes the supplier (type 2), key B the customer (type 1).
  EXPECT_EQ(Direccion(c[0]), "40000123|Avda. Sur, 3|08001 SEVILLA|Sevilla");
  EXPECT_EQ(Direccion(c[1]), "43000123|Calle Cliente, 9|28001 MADRID|Madrid");
  // An empty address, town and province come from the common register.
  EXPECT_EQ(Direccion(c[2]), "43000002|Rambla, 5|08001 BARCELONA|Barcelona");
  // Postcode 0: the town alone.
  EXPECT_EQ(Direccion(c[3]), "|Plaza, 1|SEVILLA|Sevilla");
  EXPECT_EQ(Direccion(c[4]), "|||");
  EXPECT_EQ(c[0].NombreCliPro, "SUMINISTROS NANDU, S.A.");
  EXPECT_DOUBLE_EQ(c[0].ImporteCliPro, 5000);
  EXPECT_DOUBLE_EQ(c[0].ImporteT1, 5000);
  // One line by its number.
  const QList<TCartaDeclarado347> una = CartasDeclarados347(2014, 1, 3);
  ASSERT_EQ(una.size(), 1);
  EXPECT_EQ(una[0].NIFCliPro, "J99216582");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_P(CartasMotores, SinRegistroComunSoloLaSubcuenta) {
  e->App().HayVZKComun = false;
  const QList<TCartaDeclarado347> c = CartasDeclarados347(2014, 1, 0);
  ASSERT_EQ(c.size(), 5);
  EXPECT_EQ(Direccion(c[2]), "43000002|||");
  EXPECT_EQ(Direccion(c[3]), "|||");
}

struct CasoEmpresa {
  const char* Nombre;
  const char* Fiscal;
  const char* Numero;
  int Postal;
  const char* Empresa;
  const char* Direccion;
  const char* CodigoPostal;
};

TEST_P(CartasMotores, LosCamposDeLaEmpresa) {
  const CasoEmpresa casos[] = {
      {"ConNombreFiscal", "PEREZ GARCIA", "12", 8001, "PEREZ GARCIA MUÑOZ & HIJOS, S.L.", "CL Mayor, 12",
       "08001. MADRID"},
      {"SinNombreFiscal", "", "", 0, "MUÑOZ & HIJOS, S.L.", "CL Mayor", "MADRID"},
  };
  for (const CasoEmpresa& k : casos) {
    e->Conexion()->Ejecutar("DELETE FROM " + TEmpresaPantalla::Tabla(12));
    e->Insertar(12, {{"COD", 1}, {"FISEMP", k.Fiscal}, {"NOMEMP", "MUÑOZ & HIJOS, S.L."}, {"VIAEMP", "CL"},
                     {"DOMEMP", "Mayor"}, {"NUMEMP", k.Numero}, {"POSEMP", k.Postal}, {"POBEMP", "MADRID"},
                     {"PROEMP", "Madrid"}, {"CIFEMP", "B12345674"}, {"PERCON", "Ana Pérez"}});
    EXPECT_EQ(CamposEmpresaCarta347("EMPRESA"), k.Empresa) << k.Nombre;
    EXPECT_EQ(CamposEmpresaCarta347("DIRECCION"), k.Direccion) << k.Nombre;
    EXPECT_EQ(CamposEmpresaCarta347("CP_POBLACION"), k.CodigoPostal) << k.Nombre;
    EXPECT_EQ(CamposEmpresaCarta347("POBLACION"), "MADRID");
    EXPECT_EQ(CamposEmpresaCarta347("PROVINCIA"), "Madrid");
    EXPECT_EQ(CamposEmpresaCarta347("CIF"), "B12345674");
    EXPECT_EQ(CamposEmpresaCarta347("REPRESENTANTE"), "Ana Pérez");
  }
  bool conocido = true;
  EXPECT_EQ(CamposEmpresaCarta347("empresa", &conocido), "");
  EXPECT_FALSE(conocido);
  // The party's fields first, then the company's.
  TCartaDeclarado347 c;
  c.NombreCliPro = "CLIENTE UNO";
  c.ImporteT4 = 1234.5;
  EXPECT_EQ(CamposCarta347(c, 2014, "5 de Marzo de 2015", "NOM347"), "CLIENTE UNO");
  EXPECT_EQ(CamposCarta347(c, 2014, "5 de Marzo de 2015", "IMP347_4T"), "1.234,50");
  EXPECT_EQ(CamposCarta347(c, 2014, "5 de Marzo de 2015", "EJER347"), "2014");
  EXPECT_EQ(CamposCarta347(c, 2014, "5 de Marzo de 2015", "FEC347"), "5 de Marzo de 2015");
  EXPECT_EQ(CamposCarta347(c, 2014, "5 de Marzo de 2015", "CIF"), "B12345674");
}

INSTANTIATE_TEST_SUITE_P(Motores, CartasMotores, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
