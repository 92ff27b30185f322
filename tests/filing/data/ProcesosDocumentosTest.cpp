// The merge fields of the annual-accounts documents: the administrators'
// lists, the presentation paragraphs, the address and the amounts as the
// marks receive them, as tables of cases; what the merge reads of the
// company, the closing data and the partners on the local engine and
// Firebird; and a .docx template merged through the document session (a
// mark split across runs, the 255-character cut, a mark written by an
// earlier one).

#include "filing/data/ProcesosDocumentos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "data/ModificarRegistros.h"
#include "platform/word/DocumentoWord.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/DocumentoPrueba.h"

namespace {

struct TEnEuros {
  TEnEuros() : a(std::make_unique<TAplicacion>()) { a->Moneda = MoEuros; }
  std::unique_ptr<TAplicacion> a;
};

QString Campo(const QList<QPair<QString, QString>>& Campos, const char* Nombre) {
  for (const auto& [c, t] : Campos)
    if (c == QLatin1String(Nombre)) return t;
  return QStringLiteral("(no está)");
}

TSocioDocumento Socio(const char* Nombre, const char* Nif, bool Adm, bool Presi = false, bool Secre = false) {
  return {QString::fromLatin1(Nif), QString::fromLatin1(Nombre), Adm, Presi, Secre};
}

// ---- Administrators ----

struct TCasoFirmantes {
  const char* Nombre;
  QList<TSocioDocumento> Socios;
  const char* Nombres;
  const char* Nifs;
  const char* Presidente;
  const char* Secretario;
};

class FirmantesTabla : public ::testing::TestWithParam<TCasoFirmantes> {};

TEST_P(FirmantesTabla, ListasYCargos) {
  const TFirmantesDocumento f = FirmantesDocumento(GetParam().Socios);
  EXPECT_EQ(f.Nombres, QString::fromLatin1(GetParam().Nombres));
  EXPECT_EQ(f.Nifs, QString::fromLatin1(GetParam().Nifs));
  EXPECT_EQ(f.Presidente, QString::fromLatin1(GetParam().Presidente));
  EXPECT_EQ(f.Secretario, QString::fromLatin1(GetParam().Secretario));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FirmantesTabla,
    ::testing::Values(
        TCasoFirmantes{"Uno", {Socio("ANA", "1A", true, true)}, "ANA", "1A", "ANA", ""},
        TCasoFirmantes{"Dos", {Socio("ANA", "1A", true), Socio("LUIS", "2B", false, false, true), Socio("EVA", "3C", true)},
                       "ANA y EVA", "1A y 3C", "", "LUIS"},
        TCasoFirmantes{"Tres",
                       {Socio("ANA", "1A", true, true), Socio("EVA", "3C", true, false, true), Socio("JON", "4D", true),
                        Socio("PIA", "5E", false, true)},
                       "ANA, EVA y JON", "1A, 3C y 4D", "PIA", "EVA"},
        TCasoFirmantes{"Ninguno", {Socio("LUIS", "2B", false)}, "", "", "", ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The marks ----

TDatosDocumentoCuentas Datos() {
  TDatosDocumentoCuentas d;
  d.NombreEmpresa = QStringLiteral("DISTRIBUCIONES DEL NORTE SL");
  d.Domicilio = QStringLiteral("Mayor");
  d.Numero = QStringLiteral("5");
  d.TipoEmpresa = 1;
  d.FormaAdministracion = 1;
  d.FechaConstitucion = 20050301;
  d.CIF = QStringLiteral("B12345674");
  d.Tomo = 1200;
  d.Folio = 45;
  d.Paginas = 12;
  return d;
}

TEST(CamposDocumento, CuarentaYDosMarcasEnSuOrden) {
  const TEnEuros euros;
  const QList<QPair<QString, QString>> c = CamposDocumento(Datos(), 2014, 20150630);
  ASSERT_EQ(c.size(), 42);
  EXPECT_EQ(c.first(), (QPair<QString, QString>{"EJER", "2014"}));
  EXPECT_EQ(c[23].first, QStringLiteral("OBJETO"));
  EXPECT_EQ(c[34].first, QStringLiteral("PAR1"));
  EXPECT_EQ(c.last().first, QStringLiteral("CAS552"));
  EXPECT_EQ(Campo(c, "DIR"), QStringLiteral("Mayor 5 "));
  EXPECT_EQ(Campo(c, "TIPSOC"), QStringLiteral("Sociedad Limitada"));
  EXPECT_EQ(Campo(c, "FORADM"), QStringLiteral("administrador único"));
  EXPECT_EQ(Campo(c, "FECCON"), QStringLiteral("01/03/2005"));
  EXPECT_EQ(Campo(c, "FECHA"), QStringLiteral("30 de Junio de 2015"));
  EXPECT_EQ(Campo(c, "FECJUN"), QString());
  EXPECT_EQ(Campo(c, "TOMO"), QStringLiteral("1200"));
  EXPECT_EQ(Campo(c, "ARESLEG"), QStringLiteral("0,00"));
  EXPECT_EQ(Campo(c, "PAR1"), QStringLiteral("Que las cuentas anuales aprobadas se acompañan en las hojas anexas a esta "
                                             "certificacion y numeradas de la página 1 hasta la página 12."));
  EXPECT_EQ(Campo(c, "PAR2"), QString());
}

struct TCasoResultado {
  const char* Nombre;
  std::array<double, 5> Situacion;
  const char* Resul;
  const char* Pyg;
  const char* Cas547;
  const char* Cas552;
};

class ResultadoTabla : public ::testing::TestWithParam<TCasoResultado> {};

TEST_P(ResultadoTabla, MarcasDelResultado) {
  const TEnEuros euros;
  TDatosDocumentoCuentas d = Datos();
  d.Situacion = GetParam().Situacion;
  const QList<QPair<QString, QString>> c = CamposDocumento(d, 2014, 0);
  EXPECT_EQ(Campo(c, "RESUL"), QString::fromLatin1(GetParam().Resul));
  EXPECT_EQ(Campo(c, "PYG"), QString::fromLatin1(GetParam().Pyg));
  EXPECT_EQ(Campo(c, "CAS547"), QString::fromLatin1(GetParam().Cas547));
  EXPECT_EQ(Campo(c, "CAS552"), QString::fromLatin1(GetParam().Cas552));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ResultadoTabla,
    ::testing::Values(TCasoResultado{"Perdida", {-1500.5, 0, 0, 0, 0}, "1.500,50", "-1.500,50", "", "0,00"},
                      TCasoResultado{"Cero", {0, 0, 0, 0, 0}, "", "", "", "0,00"},
                      TCasoResultado{"Beneficio", {2340.1, 100, 0, 55.5, 2284.6}, "2.340,10", "2.340,10", "55,50",
                                     "2.284,60"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(CamposDocumento, ParrafosYTextosDeCodigos) {
  EXPECT_EQ(ParrafosPresentacionDocumento(3, 0).first.right(7), QStringLiteral(" código"));
  EXPECT_TRUE(ParrafosPresentacionDocumento(3, 0).second.startsWith(QStringLiteral("alfanumérico que se consigna")));
  EXPECT_TRUE(ParrafosPresentacionDocumento(2, 5).first.startsWith(QStringLiteral("Las Cuentas Anuales aprobadas son "
                                                                                   "las que se adjuntan en soporte")));
  EXPECT_TRUE(ParrafosPresentacionDocumento(2, 5).second.isEmpty());
  EXPECT_EQ(ParrafosPresentacionDocumento(0, 5), (QPair<QString, QString>{}));
  EXPECT_TRUE(FormaJuridicaDocumento(4).isEmpty());
  EXPECT_TRUE(FormaJuridicaDocumento(9).isEmpty());
  EXPECT_EQ(FormaJuridicaDocumento(8), QStringLiteral("Comunidad de propietarios"));
  EXPECT_EQ(FormaAdministracionDocumento(4), QStringLiteral("presidente del Consejo de Administración"));
  EXPECT_TRUE(FormaAdministracionDocumento(5).isEmpty());
  TDatosDocumentoCuentas d;
  d.Via = QStringLiteral("CL");
  d.Domicilio = QStringLiteral("Mayor");
  d.Numero = QStringLiteral("5");
  d.Piso = QStringLiteral("2");
  EXPECT_EQ(DireccionDocumento(d), QStringLiteral("CL Mayor 5 2 "));
}

// ---- The standard texts ----

TEST(TextosCertificacion, PerdidaPaginasYCierreDelPeriodo) {
  const TEnEuros euros;
  TDatosDocumentoCuentas d = Datos();
  d.Nombre = QStringLiteral("EMPRESA CERO SL");
  d.Poblacion = QStringLiteral("Soria");
  d.FormaAdministracionEmpresa = 1;
  d.Socios = {Socio("ANA", "1A", true, true), Socio("EVA", "3C", false, false, true)};
  d.Situacion[0] = -1250.5;
  d.FechaJunta = 20150625;
  QMap<QString, QString> t = TextosCertificacion(d, 2014, 1, 23, 20150630);
  EXPECT_TRUE(t.value("EtiPresentacion").startsWith(QStringLiteral("ANA en su calidad de administrador único de la "
                                                                   "sociedad EMPRESA CERO SL, con domicilio en ")));
  EXPECT_EQ(t.value("EtiTexto1"), QStringLiteral("1º - Que en fecha 25/06/2015 y en Soria se reunió su Junta General "
                                                 "con el CARÁCTER DE UNIVERSAL."));
  EXPECT_TRUE(t.value("EtiTexto2").endsWith(QStringLiteral("Presidente ANA y el Secretario de la Junta EVA.")));
  // A year from July to June is certified as closed on its own last day.
  EXPECT_EQ(t.value("EtiTexto3"),
            QStringLiteral("a) APROBAR LAS CUENTAS ANUALES correspondientes al ejercicio 2014 cerrado el 30/06/2015"));
  EXPECT_TRUE(t.value("EtiTexto4").endsWith(QStringLiteral("hasta la página 23.")));
  EXPECT_TRUE(t.value("EtiTexto6").endsWith(QStringLiteral("en Soria ,a .")));
  EXPECT_TRUE(t.value("EtiTexto7").contains(
      QStringLiteral("con un importe de 1.250,50€ en la cuenta de Pérdidas y Ganancias, se acuerda que el ")));
  EXPECT_TRUE(FaltanFechasCertificacion(d));
  d.Situacion[0] = 0;
  d.FormaAdministracionEmpresa = 5;
  t = TextosCertificacion(d, 2014, 4, 23, 0);
  EXPECT_FALSE(t.contains("EtiTexto7"));
  EXPECT_TRUE(t.value("EtiTexto4").isEmpty());
  EXPECT_TRUE(t.value("EtiPresentacion").startsWith(QStringLiteral("ANA de la sociedad")));
  EXPECT_TRUE(t.value("EtiTexto3").endsWith(QStringLiteral("cerrado el 31/12/2014")));
}

TEST(TextosMemoria, IdentificacionActividadYFondos) {
  const TEnEuros euros;
  TDatosDocumentoCuentas d = Datos();
  d.Nombre = QStringLiteral("EMPRESA CERO SL");
  d.TipoEmpresa = 4;
  d.NombreActividad = QStringLiteral("el comercio");
  d.Objeto = QStringLiteral("la venta\r\nde bienes   ");
  d.Participaciones = 500;
  d.Nominal = 6.01;
  const TTextosMemoria t = TextosMemoria(d, 2013, true);
  EXPECT_EQ(t.Presentacion, QStringLiteral("MEMORIA ANUAL DE LA SOCIEDAD EMPRESA CERO SL, CORRESPONDIENTE AL EJERCICIO 2013"));
  EXPECT_TRUE(t.Identificacion.contains(QStringLiteral(" es una sociedad bajo fórmula juridica de , que fue constituida "
                                                       "el 01/03/2005")));
  EXPECT_EQ(t.Actividad, QStringLiteral("Dicha sociedad tiene como actividad principal el comercio y tiene como objeto "
                                        "social: la ventade bienes."));
  EXPECT_TRUE(TextosMemoria(d, 2013, false).Actividad.contains(QStringLiteral("objeto social la venta")));
  EXPECT_TRUE(t.FondosPropios.contains(QStringLiteral("formado por 500 acciones")));
  EXPECT_TRUE(t.FondosPropios.contains(QStringLiteral("valor nominal de 6,01 euros.")));
}

// ---- What the merge reads, on both engines, and a template merged ----

class ProcesosDocumentosMotor : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
  }
  void TearDown() override { CerrarAplicacion(); }
  static void Socio(int Num, const char* Nombre, const char* Nif, const char* Adm, const char* Presi = "") {
    TValoresAsiento()
        .Texto("NOMCOM", QString::fromLatin1(Nombre))
        .Texto("NIF", QString::fromLatin1(Nif))
        .Texto("ADM", QString::fromLatin1(Adm))
        .Texto("PRESI", QString::fromLatin1(Presi))
        .GrabarConClave(33, {QStringLiteral("1"), QString::number(Num)});
  }
};

TEST_P(ProcesosDocumentosMotor, LeeEmpresaCierreYSocios) {
  TValoresAsiento()
      .Texto("NOMEMP", QStringLiteral("EMPRESA *NIF* SL"))
      .Texto("VIAEMP", QStringLiteral("AV"))
      .Texto("DOMEMP", QStringLiteral("de la Paz"))
      .Texto("NUMEMP", QStringLiteral("12"))
      .GrabarConClave(12, {QStringLiteral("1")});
  ASSERT_TRUE(ModificarRegistroMemo(12, QStringLiteral("1"), QStringLiteral("OBJSOC"), QString(300, QLatin1Char('x'))));
  // Without record 13 nor closing data: form 0, presentation 1, zeros.
  TDatosDocumentoCuentas d = LeerDatosDocumentoCuentas(QStringLiteral("2014"));
  EXPECT_EQ(d.NombreEmpresa, QStringLiteral("EMPRESA *NIF* SL"));
  EXPECT_EQ(d.FormaAdministracion, 0);
  EXPECT_EQ(d.Presentacion, 1);
  EXPECT_EQ(d.Paginas, 0);
  EXPECT_EQ(d.Objeto.size(), 300);
  EXPECT_EQ(DireccionDocumento(d), QStringLiteral("AV de la Paz 12 "));
  TValoresAsiento().Entero("DIG", 3).GrabarConClave(12, {QStringLiteral("13")});
  TValoresAsiento()
      .Entero("PAG", 23)
      .Entero("TIPPRE", 3)
      .Entero("FECJUN", 20150625)
      .Importe("SIT1", -250.75)
      .Importe("APL7", 12.5)
      .Importe("NOMI", 6.01)
      .Entero("PAR", 500)
      .GrabarConClave(414, {QStringLiteral("2014")});
  Socio(2, "EVA", "3C", "*", "*");
  Socio(1, "ANA", "1A", "*");
  Socio(3, "LUIS", "2B", "");
  d = LeerDatosDocumentoCuentas(QStringLiteral("2014"));
  EXPECT_EQ(d.FormaAdministracion, 3);
  EXPECT_EQ(d.Paginas, 23);
  EXPECT_EQ(d.Presentacion, 3);
  EXPECT_EQ(d.FechaJunta, 20150625);
  EXPECT_EQ(std::llround(d.Situacion[0] * 100), -25075);
  EXPECT_EQ(std::llround(d.Aplicacion[6] * 100), 1250);
  EXPECT_EQ(d.Participaciones, 500);
  const TFirmantesDocumento f = FirmantesDocumento(d.Socios);
  EXPECT_EQ(f.Nombres, QStringLiteral("ANA y EVA"));
  EXPECT_EQ(f.Presidente, QStringLiteral("EVA"));

  // A template with a mark split across runs, the purpose cut to 255 and
  // the tax id the name brought in replaced by its own mark.
  ParametrosActual().CIF = QStringLiteral("B99999999");
  const QString plantilla = raiz.Ruta(QStringLiteral("PLANTILLA.DOCX"));
  ASSERT_TRUE(EscribirFicheroPrueba(
      plantilla, DocxPrueba(ParrafoDocx({"La sociedad *NOM", "EMP* ", "de ", "*adMIN*"}) +
                            ParrafoDocx({"*OBJETO*"}) + ParrafoDocx({"*RESUL* *PYG* *FORADM* *PAR2*"}))));
  TWord w = AbrirWord();
  ASSERT_FALSE(AbrirDocumentoWord(w, plantilla));
  CamposDocumentoCuentas(w, QStringLiteral("2014"), 2014, 20150630);
  ASSERT_FALSE(GrabarDocumentoWord(w));
  CerrarWord(w);
  TDocumentoWord leido;
  ASSERT_TRUE(leido.Abrir(plantilla));
  const QStringList parrafos = leido.Texto().split(QLatin1Char('\n'));
  ASSERT_GE(parrafos.size(), 3);
  EXPECT_EQ(parrafos[0], QStringLiteral("La sociedad EMPRESA B99999999 SL de ANA y EVA"));
  EXPECT_EQ(parrafos[1], QString(255, QLatin1Char('x')));
  EXPECT_EQ(parrafos[2], QStringLiteral("250,75 -250,75 administradores mancomunados alfanumérico que se consigna en el "
                                        "certificado de la huella digital firmado, que como anexo se acompaña al "
                                        "presente, formando parte de él."));
}

// The template: the user's by name in the data folder of every engine,
// else the program's of the year band, format and sign of the result.
TEST_P(ProcesosDocumentosMotor, PlantillaDeCadaCaso) {
  const QString programa = QDir::cleanPath(raiz.Raiz()) + QStringLiteral("/ZIDUDU/CUENTAS/");
  const auto plantilla = [](bool Memoria, int Ano, bool Pyme, double Resultado, const char* Usuario = "") {
    return QDir::cleanPath(PlantillaDocumentoCuentas(Memoria, Ano, Pyme, Resultado, QString::fromLatin1(Usuario)));
  };
  EXPECT_EQ(plantilla(false, 2014, true, -100), programa + QStringLiteral("2013/Pyme/CERTIFPP.DOC"));
  EXPECT_EQ(plantilla(false, 2014, true, 0), programa + QStringLiteral("2013/Pyme/CERTIFPB.DOC"));
  EXPECT_EQ(plantilla(false, 2012, false, 5), programa + QStringLiteral("2010/Abreviado/CERTIFAB.DOC"));
  EXPECT_EQ(plantilla(false, 2009, false, -5), programa + QStringLiteral("2009/Abreviado/CERTIFAP.DOC"));
  EXPECT_EQ(plantilla(true, 2013, false, -5), programa + QStringLiteral("2013/Abreviado/MEMORIAA.DOC"));
  EXPECT_EQ(plantilla(true, 2010, true, 0), programa + QStringLiteral("2010/Pyme/MEMORIAP.DOC"));
  EXPECT_EQ(plantilla(false, 2014, true, -100, "MICERT"),
            QDir::cleanPath(CarpetaPlantillasUsuario()) + QStringLiteral("/MICERT.DOC"));
  EXPECT_TRUE(QDir::cleanPath(CarpetaPlantillasUsuario()).endsWith(QStringLiteral("DUVURO/DATOS")));
  // A name that is not a plain file name counts as missing.
  EXPECT_TRUE(PlantillaDocumentoCuentas(false, 2014, true, 0, QStringLiteral("../MICERT")).isEmpty());
  EXPECT_TRUE(PlantillaMemoriaUsuario().isEmpty());
  TValoresAsiento().Texto("SOPIV4", QStringLiteral("MIMEMO")).GrabarConClave(12, {QStringLiteral("14")});
  EXPECT_EQ(PlantillaMemoriaUsuario(), QStringLiteral("MIMEMO"));
}

// A document made from the template: every mark merged; no template, or
// a template the session cannot read, leaves no document behind.
TEST_P(ProcesosDocumentosMotor, GeneracionDesdeLaPlantilla) {
  TValoresAsiento().Texto("NOMEMP", QStringLiteral("EMPRESA CERO SL")).GrabarConClave(12, {QStringLiteral("1")});
  const QString plantilla = raiz.Ruta(QStringLiteral("PLANTILLAS/CERTIF.DOC"));
  QDir().mkpath(QFileInfo(plantilla).absolutePath());
  ASSERT_TRUE(EscribirFicheroPrueba(plantilla, DocxPrueba(ParrafoDocx({"*NOMEMP* ejercicio *EJER*, *CAS552*"}))));
  const QString destino = raiz.Ruta(QStringLiteral("DOCS/DEMOC2014.DOC"));
  QStringList pasos;
  EXPECT_EQ(GenerarDocumentoCuentas(false, plantilla, destino, QStringLiteral("2014"), 2014,
                                    [&](const QString& p) { pasos << p; }),
            TGeneracionDocumento::Generado);
  EXPECT_EQ(pasos, (QStringList{"Recogiendo fichero de plantilla", "Abriendo Documento Word",
                                "Generando campos del Documento", "Grabando Documento de Certificación"}));
  TDocumentoWord leido;
  ASSERT_TRUE(leido.Abrir(destino));
  EXPECT_EQ(leido.Texto().trimmed(), QStringLiteral("EMPRESA CERO SL ejercicio 2014, 0,00"));
  TDocumentoWord original;
  ASSERT_TRUE(original.Abrir(plantilla));
  EXPECT_TRUE(original.Texto().contains(QStringLiteral("*NOMEMP*")));
  QFile::remove(destino);
  EXPECT_EQ(GenerarDocumentoCuentas(false, raiz.Ruta(QStringLiteral("NOHAY.DOC")), destino, QStringLiteral("2014"), 2014),
            TGeneracionDocumento::SinPlantilla);
  EXPECT_FALSE(QFileInfo::exists(destino));
  ASSERT_TRUE(EscribirFicheroPrueba(plantilla, "no es un documento"));
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                {QStringLiteral("ORDENSOFFICE=") + raiz.Ruta(QStringLiteral("no/existe/soffice"))});
  EXPECT_EQ(GenerarDocumentoCuentas(true, plantilla, destino, QStringLiteral("2014"), 2014),
            TGeneracionDocumento::Error);
  EXPECT_FALSE(QFileInfo::exists(destino));
}

INSTANTIATE_TEST_SUITE_P(Motores, ProcesosDocumentosMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
