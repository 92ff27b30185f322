// The issue of the annual accounts: the form year and names, the page
// total and the steps each row of the production order runs, as tables of
// cases; the saved documents, the closing data's format and the
// personalised documents on the local engine and Firebird; then, on the
// local engine, the page frame over the shipped project and the issue run
// with test steps that write small PDFs (checks, numbering, cancel, a part
// not written, the join, the stale part of an earlier issue, the deposit).

#include "filing/data/EmisionCuentas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "app/VisorPDF.h"
#include "common/FicheroAgencia.h"
#include "common/Mensajes.h"
#include "platform/report/ModeloInforme.h"
#include "platform/win/Rutas.h"
#include "support/AplicacionInstalada.h"
#include "support/BaseDatosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/ModoFicheros.h"
#include "support/PdfPrueba.h"

namespace {

// ---- Names ----

struct TCasoNombres {
  const char* Nombre;
  int Ano, Formato;
  const char* Banda;
  const char* Rave;
  const char* Carpeta;
};

class NombresCuentasTabla : public ::testing::TestWithParam<TCasoNombres> {};

TEST_P(NombresCuentasTabla, BandaProyectoYCarpeta) {
  const TCasoNombres& c = GetParam();
  EXPECT_EQ(AnoFormularioCuentas(c.Ano), QString::fromLatin1(c.Banda));
  EXPECT_EQ(RutaRaveCuentas(c.Ano, c.Formato), QString::fromLatin1(c.Rave));
  EXPECT_EQ(RutaFormatoCuentas(c.Ano, c.Formato), QString::fromLatin1(c.Carpeta));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombresCuentasTabla,
    ::testing::Values(TCasoNombres{"Pyme2008", 2008, 1, "2009", "CUENTAS2009PYME", "\\ZIDUDU\\CUENTAS\\2009\\Pyme\\"},
                      TCasoNombres{"Abreviado2009", 2009, 2, "2009", "CUENTAS2009ABREVIADO",
                                   "\\ZIDUDU\\CUENTAS\\2009\\Abreviado\\"},
                      TCasoNombres{"Pyme2010", 2010, 1, "2010", "CUENTAS2010PYME", "\\ZIDUDU\\CUENTAS\\2010\\Pyme\\"},
                      TCasoNombres{"Normal2012", 2012, 3, "2010", "CUENTAS2010NORMAL",
                                   "\\ZIDUDU\\CUENTAS\\2010\\Normal\\"},
                      TCasoNombres{"SinFormato2013", 2013, 0, "2013", "CUENTAS2013ABREVIADO",
                                   "\\ZIDUDU\\CUENTAS\\2013\\Abreviado\\"},
                      TCasoNombres{"Pyme2015", 2015, 1, "2013", "CUENTAS2013PYME", "\\ZIDUDU\\CUENTAS\\2013\\Pyme\\"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- The deposit's zip name ----

// The register's code padded to five digits, the NIF's letters and digits,
// the year in four digits and the digit 1 (Orden JUS/206/2009, annex II).
struct TCasoZip {
  const char* Nombre;
  const char* Registro;
  const char* Nif;
  int Ano;
  const char* Zip;
};
void PrintTo(const TCasoZip& c, std::ostream* os) { *os << c.Registro << " " << c.Nif << " " << c.Ano; }

class NombreZipTabla : public ::testing::TestWithParam<TCasoZip> {
 protected:
  void SetUp() override { antes = ParametrosActual(); }
  void TearDown() override { ParametrosActual() = antes; }
  TParametrosActual antes;
};

TEST_P(NombreZipTabla, RegistroDeCincoCifrasNifYAno) {
  const TCasoZip& c = GetParam();
  ParametrosActual().RegistroMercantil = QString::fromUtf8(c.Registro);
  ParametrosActual().CIF = QString::fromUtf8(c.Nif);
  TEmisionCuentas e;
  e.AnoInicio = c.Ano;
  EXPECT_EQ(NombreZipDeposito(e), QString::fromUtf8(c.Zip));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreZipTabla,
    ::testing::Values(TCasoZip{"UnaCifra", "1", "B12345678", 2013, "00001B1234567820131.ZIP"},
                      TCasoZip{"DosCifras", "28", "B12345678", 2013, "00028B1234567820131.ZIP"},
                      TCasoZip{"CuatroCifras", "4601", "A-28.000.001", 2015, "04601A2800000120151.ZIP"},
                      TCasoZip{"CincoCifras", "12345", " b12345678 ", 2020, "12345B1234567820201.ZIP"},
                      TCasoZip{"ConBlancos", " 7 ", "B12345678", 2013, "00007B1234567820131.ZIP"},
                      TCasoZip{"SinNif", "28", " ", 2013, ""}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- Page total ----

TEmisionCuentas TodoMarcado() {
  TEmisionCuentas e;
  e.Formato = 1;
  e.AnoInicio = 2013;
  e.Comparativo = true;
  e.PeriodoAnterior = QStringLiteral("2012");
  for (bool TEmisionCuentas::*m :
       {&TEmisionCuentas::Solicitud, &TEmisionCuentas::Portada, &TEmisionCuentas::Medioambiental,
        &TEmisionCuentas::Autocartera, &TEmisionCuentas::BalanceSituacion, &TEmisionCuentas::PerdidasyGanancias,
        &TEmisionCuentas::CambiosPatrimonio, &TEmisionCuentas::Memoria, &TEmisionCuentas::Anexo3,
        &TEmisionCuentas::Anexo5, &TEmisionCuentas::Anexo6, &TEmisionCuentas::Anexo7, &TEmisionCuentas::Anexo10,
        &TEmisionCuentas::Anexo12, &TEmisionCuentas::Anexo13, &TEmisionCuentas::Anexo14, &TEmisionCuentas::Anexo15,
        &TEmisionCuentas::Transicion, &TEmisionCuentas::Certificacion})
    e.*m = true;
  return e;
}

struct TCasoPaginas {
  const char* Nombre;
  std::function<void(TEmisionCuentas&)> Cambio;
  int Paginas;
};

class PaginasCuentasTabla : public ::testing::TestWithParam<TCasoPaginas> {};

TEST_P(PaginasCuentasTabla, PaginasNumeradas) {
  TEmisionCuentas e = TodoMarcado();
  if (GetParam().Cambio) GetParam().Cambio(e);
  EXPECT_EQ(ContarPaginasCuentas(e), GetParam().Paginas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginasCuentasTabla,
    ::testing::Values(
        // 1 + 1 + 3 + 1 + 5 + 6 + 1 + 1 + 2 + 1 + 1 + 5 + 2 + 1: annex 13
        // goes inside annex 12; request, cover, transition and
        // certification carry no number.
        TCasoPaginas{"PymeTodo2013", nullptr, 31},
        TCasoPaginas{"SoloAnexo13", [](TEmisionCuentas& e) { e.Anexo12 = false; }, 27},
        TCasoPaginas{"AbreviadoPatrimonioSiete", [](TEmisionCuentas& e) { e.Formato = 2; }, 33},
        TCasoPaginas{"SinPeriodoAnteriorAnexo12DeTres", [](TEmisionCuentas& e) { e.PeriodoAnterior.clear(); }, 29},
        TCasoPaginas{"SinComparativoAnexo12DeTres", [](TEmisionCuentas& e) { e.Comparativo = false; }, 29},
        TCasoPaginas{"Memoria2012DeCinco", [](TEmisionCuentas& e) { e.AnoInicio = 2012; }, 30},
        TCasoPaginas{"Nada",
                     [](TEmisionCuentas& e) {
                       e = TEmisionCuentas();
                       e.Solicitud = e.Portada = e.Transicion = e.Certificacion = true;
                     },
                     0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// ---- Steps of the production order ----

QStringList Pasos(const TEmisionCuentas& e) {
  QStringList r;
  for (const TFilaProduccion& f : TablaProduccionCuentas()) r << PasosFilaCuentas(e, f);
  return r;
}

TEST(ProduccionCuentas, DiecinueveFilasEnOrdenConSusFicheros) {
  const QList<TFilaProduccion>& t = TablaProduccionCuentas();
  ASSERT_EQ(t.size(), 19);
  QStringList ficheros;
  for (int i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].Orden, i + 1);
    ficheros << t[i].Ficheros;
  }
  // The order of the names is the order of the joined document.
  QStringList ordenados = ficheros;
  ordenados.sort();
  EXPECT_EQ(ficheros, ordenados);
  EXPECT_EQ(ficheros.size(), 20);
}

TEST(ProduccionCuentas, PapelPymeDe2013) {
  EXPECT_EQ(Pasos(TodoMarcado()),
            (QStringList{"GenerarSolicitud", "GenerarPortada", "GenerarMedioambiental", "GenerarAutocartera",
                         "GenerarBalancePyme", "GenerarPyGPyme", "GenerarPatrimonioPymeN", "GenerarMemoria",
                         "GenerarAnexo3", "GenerarAnexo5", "GenerarAnexo6", "GenerarAnexo7", "GenerarAnexo10",
                         "GenerarAnexo12", "GenerarAnexo14", "GenerarAnexo15", "GenerarHojaTransicion",
                         "GenerarCertificacion"}));
}

TEST(ProduccionCuentas, AbreviadoSinFormatoYAnosAnteriores) {
  TEmisionCuentas e = TodoMarcado();
  e.Formato = 0;
  const QStringList p2013 = Pasos(e);
  EXPECT_TRUE(p2013.contains("GenerarBalanceAbreviado"));
  EXPECT_EQ(p2013.mid(p2013.indexOf("GenerarPatrimonio01Abreviado"), 2),
            (QStringList{"GenerarPatrimonio01Abreviado", "GenerarPatrimonio02AbreviadoN"}));
  e.AnoInicio = 2012;
  EXPECT_TRUE(Pasos(e).contains("GenerarPatrimonio02Abreviado"));
  e.AnoInicio = 2009;
  EXPECT_TRUE(Pasos(e).contains("GenerarPortadaAbreviado"));
  e.Formato = 1;
  EXPECT_TRUE(Pasos(e).contains("GenerarPortadaPyme"));
  EXPECT_TRUE(Pasos(e).contains("GenerarPatrimonioPyme"));
}

TEST(ProduccionCuentas, DigitalSoloMemoriaYAnexos) {
  TEmisionCuentas e = TodoMarcado();
  e.FormatoPapel = 3;
  e.Anexo12 = false;
  EXPECT_EQ(Pasos(e), (QStringList{"GenerarMemoria", "GenerarAnexo3", "GenerarAnexo5", "GenerarAnexo6",
                                   "GenerarAnexo7", "GenerarAnexo10", "GenerarAnexo13", "GenerarAnexo14",
                                   "GenerarAnexo15"}));
}

// Each step's result is the stop flag: after a stop nothing more runs.
TEST(ProduccionCuentas, UnPasoQueParaDetieneLosSiguientes) {
  QStringList ejecutados;
  for (const QString& n : {QStringLiteral("GenerarMemoria"), QStringLiteral("GenerarAnexo3"),
                           QStringLiteral("GenerarAnexo5")})
    RegistrarPasoCuentas(n, [&ejecutados, n](TEmisionCuentas&) {
      ejecutados << n;
      return n == QLatin1String("GenerarAnexo3");
    });
  TEmisionCuentas e = TodoMarcado();
  e.FormatoPapel = 2;
  EXPECT_TRUE(EjecutarProduccionCuentas(e));
  EXPECT_EQ(ejecutados, (QStringList{"GenerarMemoria", "GenerarAnexo3"}));
  ejecutados.clear();
  EXPECT_TRUE(EjecutarProduccionCuentas(e, true));
  EXPECT_TRUE(ejecutados.isEmpty());
  // The program's own steps are back and the test's are gone: the first
  // of them that runs sees the cancel.
  ReiniciarPasosCuentas();
  Mensajes().CancelarProceso();
  AbrirMensajeProceso(QStringLiteral("Generando cuentas anuales"), true);
  EXPECT_TRUE(EjecutarProduccionCuentas(e));
  CerrarMensajeProceso();
  EXPECT_TRUE(ejecutados.isEmpty());
}

// ---- On an installation: saved documents, closing data, personalised
// documents ----

class EmisionCuentasMotor : public ::testing::TestWithParam<TMotorBD>, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    if (GetParam() == mbFirebird) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override { CerrarAplicacion(); }
  static void Casilla(const char* Periodo, int Doc, int Cas, double Imp) {
    TValoresAsiento().Importe("IMP", Imp).GrabarConClave(
        410, {QString::fromLatin1(Periodo), QString::number(Doc), QString::number(Cas)});
  }
};

TEST_P(EmisionCuentasMotor, DocumentosGrabadosYFormatoDelCierre) {
  Casilla("EJ14", 5, 1, 0.0);
  Casilla("EJ14", 24, 10, 0.0);
  Casilla("EJ14", 24, 11, 12.5);
  Casilla("2013", 7, 1, 3.0);
  EXPECT_TRUE(DocumentoGrabado(QStringLiteral("EJ14"), 5));
  EXPECT_FALSE(DocumentoGrabado(QStringLiteral("EJ14"), 5, true));
  EXPECT_TRUE(DocumentoGrabado(QStringLiteral("EJ14"), 24, true));
  EXPECT_FALSE(DocumentoGrabado(QStringLiteral("EJ14"), 7));
  EXPECT_FALSE(DocumentoGrabado(QStringLiteral("2013"), 5));

  const TFormatoCierre nada = LeerFormatoCierre(QStringLiteral("EJ14"));
  EXPECT_EQ(nada.Formato, 0);
  EXPECT_EQ(nada.Presentacion, 0);
  TValoresAsiento().Entero("FORCUE", 2).Entero("TIPPRE", 3).GrabarConClave(414, {QStringLiteral("EJ14")});
  const TFormatoCierre f = LeerFormatoCierre(QStringLiteral("EJ14"));
  EXPECT_EQ(f.Formato, 2);
  EXPECT_EQ(f.Presentacion, 3);
}

// The screens write the personalised documents under the period code; the
// issue finds them so, and still finds one named with the year.
TEST_P(EmisionCuentasMotor, DocumentoPersonalizadoPorCodigoYPorAno) {
  const QString carpeta = CarpetaDocumentosCuentas();
  ASSERT_FALSE(carpeta.isEmpty());
  if (GetParam() == mbLocal) {
    EXPECT_EQ(QDir(carpeta).canonicalPath(), QDir(RutaPlataforma(a->RutaDatos)).canonicalPath());
  } else {
    EXPECT_TRUE(QDir::cleanPath(carpeta).endsWith(QStringLiteral("DUVURO/DATOS")));
  }
  QDir().mkpath(carpeta);
  EXPECT_EQ(NombreDocumentoPersonalizado(true, QStringLiteral("EJ14")), a->BDatos + QStringLiteral("MEJ14.DOC"));
  EXPECT_FALSE(ExisteDocumentoPersonalizado(true, QStringLiteral("EJ14"), 2014));
  QFile m(QDir(carpeta).filePath(a->BDatos + QStringLiteral("MEJ14.DOC")));
  ASSERT_TRUE(m.open(QIODevice::WriteOnly));
  m.close();
  EXPECT_TRUE(ExisteDocumentoPersonalizado(true, QStringLiteral("EJ14"), 2014));
  EXPECT_FALSE(ExisteDocumentoPersonalizado(false, QStringLiteral("EJ14"), 2014));
  QFile c(QDir(carpeta).filePath(a->BDatos + QStringLiteral("c2014.doc")));
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  c.close();
  EXPECT_TRUE(ExisteDocumentoPersonalizado(false, QStringLiteral("EJ14"), 2014));
  // A code that is not a plain name counts as missing.
  EXPECT_TRUE(NombreDocumentoPersonalizado(true, QStringLiteral("../X")).isEmpty());
  EXPECT_FALSE(ExisteDocumentoPersonalizado(true, QStringLiteral("../X"), 0));
}

INSTANTIATE_TEST_SUITE_P(Motores, EmisionCuentasMotor, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

// ---- The frame and the issue, on the local engine ----

class EmisionCuentasIssue : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    DatosPrincipal().AnoCuentas = 2014;
    ParametrosActual().RegistroMercantil = QStringLiteral("00028");
    ParametrosActual().CIF = QStringLiteral("B12345678");
    ParametrosActual().Nombre = QStringLiteral("DISTRIBUCIONES DEL NORTE Y DEL SUR SOCIEDAD LIMITADA");
    EstablecerVisorPDF([this](const TDatosVisorPDF& d) { vistos << QFileInfo(d.FicheroPDF).fileName(); });
    e.Periodo = QStringLiteral("2013");
    e.Formato = 2;
    e.AnoInicio = 2013;
    e.Comparativo = true;
    PrepararRutasCuentas(e);
    ASSERT_FALSE(e.RutaPDF.isEmpty());
    Mensajes().Limpiar();
  }
  void TearDown() override {
    ReiniciarPasosCuentas();
    EstablecerDepositoCuentas(nullptr, nullptr);
    EstablecerVisorPDF(nullptr);
    ReiniciarInformesRave();
    CerrarAplicacion();
  }
  // A step that writes its part of Paginas numbered pages.
  void PasoPrueba(const QString& Paso, const QString& Fichero, int Paginas) {
    RegistrarPasoCuentas(Paso, [this, Paso, Fichero, Paginas](TEmisionCuentas& E) {
      if (IniciarPasoCuentas(QStringLiteral("Generando ") + Paso)) return true;
      pasos << Paso;
      numeros << E.NumeroPagina + 1;
      E.NumeroPagina += Paginas;
      EscribirPdfPrueba(FicheroParteCuentas(E, Fichero), Paginas);
      return false;
    });
  }
  QString Unido(const char* Nombre) const { return QDir(e.RutaPDF).filePath(QString::fromLatin1(Nombre)); }

  TEmisionCuentas e;
  QStringList pasos, vistos;
  QList<int> numeros;
};

// The frame over the shipped project: three pages of the balance sheet,
// numbered on, the company's items filled, written as one part.
TEST_F(EmisionCuentasIssue, MarcoDePaginasSobreElProyecto) {
  PonerFormatoCuentas(e);
  e.NumerarPaginas = true;
  e.TotalPaginas = 31;
  e.NumeroPagina = 4;
  for (int p = 1; p <= 3; ++p)
    PrepararPaginaCuentas(e, QStringLiteral("Balance"), p, QStringLiteral("BalanceAbr%1.JPG").arg(p), true);
  EXPECT_EQ(e.NumeroPagina, 7);
  TProyectoInforme* proyecto = ProyectoRaveActual();
  ASSERT_NE(proyecto, nullptr);
  TInformeDefinido* balance = proyecto->Informe(QStringLiteral("Balance"));
  ASSERT_NE(balance, nullptr);
  TElementoInforme* nif = balance->Pagina(QStringLiteral("Pagina3"))->Elemento(QStringLiteral("EtiNif"), TTipoElemento::Texto);
  ASSERT_NE(nif, nullptr);
  EXPECT_EQ(nif->Texto, QStringLiteral("B12345678"));
  TElementoInforme* nombre =
      balance->Pagina(QStringLiteral("Pagina1"))->Elemento(QStringLiteral("EtiNombre1"), TTipoElemento::Texto);
  ASSERT_NE(nombre, nullptr);
  EXPECT_EQ(nombre->Texto, QStringLiteral("DISTRIBUCIONES DEL NORTE"));
  EXPECT_FALSE(ImprimirPaginasCuentas(e, QStringLiteral("Balance"),
                                      {QStringLiteral("Pagina1"), QStringLiteral("Pagina2"), QStringLiteral("Pagina3")},
                                      QStringLiteral("LIBROC20")));
  EXPECT_EQ(PaginasPdf(FicheroParteCuentas(e, QStringLiteral("LIBROC20"))), 3);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

// A part that was not written stops the issue with the file-error message
// instead of being left silently out of the document.
TEST_F(EmisionCuentasIssue, ParteNoEscritaDetieneLaEmision) {
  e.FormatoPapel = 1;
  e.CambiosPatrimonio = true;
  e.Anexo3 = true;
  RegistrarPasoCuentas(QStringLiteral("GenerarPatrimonio01Abreviado"), [](TEmisionCuentas& E) {
    return ImprimirPaginasCuentas(E, QStringLiteral("PatNet01"), {QStringLiteral("Pagina1")},
                                  QStringLiteral("LIBROC40"));
  });
  PasoPrueba(QStringLiteral("GenerarPatrimonio02AbreviadoN"), QStringLiteral("LIBROC50"), 6);
  PasoPrueba(QStringLiteral("GenerarAnexo3"), QStringLiteral("LIBROC83"), 1);
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error al intentar generar el fichero|"});
  EXPECT_TRUE(pasos.isEmpty());
  EXPECT_TRUE(vistos.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Unido("LIBROS.PDF")));
}

// Paper, abridged 2013: part A and part B of the changes in equity numbered
// on from the previous step; a stale part of an earlier issue is deleted
// first and never reaches the joined document, which opens in the viewer.
TEST_F(EmisionCuentasIssue, PapelAbreviadoNumeradoYUnido) {
  e.FormatoPapel = 1;
  e.PerdidasyGanancias = true;
  e.CambiosPatrimonio = true;
  e.Anexo12 = true;
  e.Anexo13 = true;
  e.PeriodoAnterior = QStringLiteral("2012");
  EscribirPdfPrueba(FicheroParteCuentas(e, QStringLiteral("LIBROC99")), 4);
  PasoPrueba(QStringLiteral("GenerarPyGAbreviado"), QStringLiteral("LIBROC30"), 1);
  PasoPrueba(QStringLiteral("GenerarPatrimonio01Abreviado"), QStringLiteral("LIBROC40"), 1);
  PasoPrueba(QStringLiteral("GenerarPatrimonio02AbreviadoN"), QStringLiteral("LIBROC50"), 6);
  PasoPrueba(QStringLiteral("GenerarAnexo12"), QStringLiteral("LIBROC92"), 5);
  PasoPrueba(QStringLiteral("GenerarAnexo13"), QStringLiteral("LIBROC93"), 1);
  EXPECT_TRUE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(pasos, (QStringList{"GenerarPyGAbreviado", "GenerarPatrimonio01Abreviado",
                                "GenerarPatrimonio02AbreviadoN", "GenerarAnexo12"}));
  EXPECT_EQ(numeros, (QList<int>{1, 2, 3, 9}));
  EXPECT_EQ(e.TotalPaginas, 1 + 7 + 5);
  EXPECT_EQ(PaginasPdf(Unido("LIBROS.PDF")), 13);
  EXPECT_FALSE(QFileInfo::exists(FicheroParteCuentas(e, QStringLiteral("LIBROC99"))));
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos[0].texto, QStringLiteral("Generando cuentas anuales"));
  EXPECT_TRUE(Mensajes().procesos[0].botonCancelar);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_EQ(Mensajes().procesos[0].actualizaciones.last(), QStringLiteral("Generando documento PDF"));
}

TEST_F(EmisionCuentasIssue, CancelarEnElPrimerPaso) {
  e.FormatoPapel = 1;
  e.Solicitud = true;
  e.Memoria = true;
  PasoPrueba(QStringLiteral("GenerarSolicitud"), QStringLiteral("LIBROC05"), 1);
  PasoPrueba(QStringLiteral("GenerarMemoria"), QStringLiteral("LIBROC61"), 6);
  Mensajes().CancelarProceso();
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_TRUE(pasos.isEmpty());
  EXPECT_TRUE(vistos.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Unido("LIBROS.PDF")));
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_TRUE(Mensajes().procesos[0].cerrado);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

// The checks before anything is produced, each with its message and no
// progress window.
TEST_F(EmisionCuentasIssue, ComprobacionesPrevias) {
  e.AnoInicio = 2015;
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El programa no está actualizado para emitir el Depósito de Cuentas|del ejercicio 2015"});
  Mensajes().Limpiar();
  e.AnoInicio = 2013;
  e.FormatoPapel = 2;
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe indicar la ruta para generar los ficheros|"});
  Mensajes().Limpiar();
  // The company's NIF names the zip file (Orden JUS/206/2009, annex II):
  // without one the package is refused before anything is written.
  bool deposito = false;
  EstablecerDepositoCuentas([&](TEmisionCuentas&) { return deposito = true; }, nullptr);
  e.RutaLibros = raiz.Ruta(QStringLiteral("ZIP"));
  const QString nif = ParametrosActual().CIF;
  ParametrosActual().CIF = QStringLiteral(" - ");
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error al intentar generar el fichero|"});
  EXPECT_FALSE(deposito);
  ParametrosActual().CIF = nif;
  // A form year whose project is not installed.
  Mensajes().Limpiar();
  ASSERT_TRUE(QDir(raiz.Ruta(QStringLiteral("ZIDUDU/CUENTAS/2009"))).removeRecursively());
  e.Periodo = QStringLiteral("2009");
  e.FormatoPapel = 1;
  e.AnoInicio = 2009;
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan ficheros auxiliares para listar las cuentas anuales|"
                                             "Debe estar conectado a Internet para descargarlos"});
  EXPECT_TRUE(Mensajes().procesos.isEmpty());
}

TEST_F(EmisionCuentasIssue, RegistroMercantilQueFalta) {
  ParametrosActual().RegistroMercantil.clear();
  e.FormatoPapel = 1;
  e.BalanceSituacion = true;
  PasoPrueba(QStringLiteral("GenerarBalanceAbreviado"), QStringLiteral("LIBROC20"), 3);
  // Only statements ticked: no question.
  int pedidos = 0;
  EXPECT_TRUE(EmitirCuentasAnuales(e, [&] { ++pedidos; }));
  EXPECT_EQ(pedidos, 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  // With the notes: the message, the deposit data, and no issue while the
  // register stays empty.
  e.Memoria = true;
  EXPECT_FALSE(EmitirCuentasAnuales(e, [&] { ++pedidos; }));
  EXPECT_EQ(pedidos, 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No se ha definido el Registro Mercantil en los datos de la Empresa|"
                                             "Confirme para introducirlo"});
  // Typed in the deposit data: the issue goes on.
  Mensajes().Limpiar();
  EXPECT_TRUE(EmitirCuentasAnuales(e, [&] { ParametrosActual().RegistroMercantil = QStringLiteral("00001"); }));
  // The deposit-of-accounts program does not open the deposit data.
  ParametrosActual().RegistroMercantil.clear();
  a->Aplicacion = QStringLiteral("VEROVA");
  pedidos = 0;
  EXPECT_FALSE(EmitirCuentasAnuales(e, [&] { ++pedidos; }));
  EXPECT_EQ(pedidos, 0);
  a->Aplicacion = QStringLiteral("DUVURO");
}

// Digital: the deposit files first, then the notes and annexes joined into
// MEMORIA.pdf and packed; the success message names the zip file only when
// it was written.
TEST_F(EmisionCuentasIssue, DigitalMemoriaYPaquete) {
  e.FormatoPapel = 3;
  e.RutaLibros = raiz.Ruta(QStringLiteral("ZIP"));
  QDir().mkpath(e.RutaLibros);
  e.BalanceSituacion = true;
  e.Memoria = true;
  e.Anexo5 = true;
  PasoPrueba(QStringLiteral("GenerarBalanceAbreviado"), QStringLiteral("LIBROC20"), 3);
  PasoPrueba(QStringLiteral("GenerarMemoria"), QStringLiteral("LIBROC61"), 6);
  PasoPrueba(QStringLiteral("GenerarAnexo5"), QStringLiteral("LIBROC85"), 1);
  QStringList orden;
  int paginasMemoria = 0;
  EstablecerDepositoCuentas(
      [&](TEmisionCuentas&) {
        orden << QStringLiteral("deposito");
        return false;
      },
      [&](TEmisionCuentas& E) {
        orden << QStringLiteral("zip");
        paginasMemoria = PaginasPdf(QDir(E.RutaPDF).filePath(QStringLiteral("MEMORIA.pdf")));
        QFile z(FicheroZipCuentas(E));
        return z.open(QIODevice::WriteOnly) && z.write("PK") == 2;
      });
  EXPECT_TRUE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(orden, (QStringList{"deposito", "zip"}));
  EXPECT_EQ(pasos, (QStringList{"GenerarMemoria", "GenerarAnexo5"}));
  EXPECT_EQ(paginasMemoria, 7);
  EXPECT_TRUE(vistos.isEmpty());
  // Register 28, the NIF, the year and the free digit (Orden JUS/206/2009, annex II).
  const QString zip = raiz.Ruta(QStringLiteral("ZIP")) + QStringLiteral("/00028B1234567820131.ZIP");
  EXPECT_EQ(FicheroZipCuentas(e), zip);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El fichero con las cuentas anuales se ha generado correctamente en la ruta|" + zip});
}

// The deposit packed by the program: MEMORIA.pdf, joined by the PDF
// toolkit, is written as the deposit's other files are (the umask's mode)
// and goes into the zip with the same mode as they do, so that the files
// extracted on a shared folder are read from any account.
TEST_F(EmisionCuentasIssue, LaMemoriaDelPaqueteConElModoDeLosDemasFicheros) {
  const TMascaraPrueba mascara(022);
  e.FormatoPapel = 3;
  e.RutaLibros = raiz.Ruta(QStringLiteral("ZIP"));
  QDir().mkpath(e.RutaLibros);
  e.Memoria = true;
  PasoPrueba(QStringLiteral("GenerarMemoria"), QStringLiteral("LIBROC61"), 2);
  EstablecerDepositoCuentas(
      [](TEmisionCuentas& E) {
        for (const char* n : {"DEPOSITO.xml", "CUENTAS.xbrl"})
          GrabarBytesFichero(QDir(E.RutaPDF).filePath(QString::fromLatin1(n)), "<x/>");
        return false;
      },
      nullptr);
  EXPECT_TRUE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(ModoFichero(Unido("MEMORIA.pdf")), 0644);
  const QMap<QString, int> modos = ModosEntradasZip(FicheroZipCuentas(e));
  EXPECT_EQ(modos, (QMap<QString, int>{{"CUENTAS.xbrl", 0644}, {"DEPOSITO.xml", 0644}, {"MEMORIA.pdf", 0644}}));
}

TEST_F(EmisionCuentasIssue, DigitalSinMemoriaNiAnexosNoUneNiEmpaqueta) {
  e.FormatoPapel = 2;
  e.RutaLibros = raiz.Ruta(QStringLiteral("ZIP"));
  e.Solicitud = e.BalanceSituacion = true;
  PasoPrueba(QStringLiteral("GenerarBalanceAbreviado"), QStringLiteral("LIBROC20"), 3);
  bool zip = false;
  EstablecerDepositoCuentas([](TEmisionCuentas&) { return false; }, [&](TEmisionCuentas&) { return zip = true; });
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_TRUE(pasos.isEmpty());
  EXPECT_FALSE(zip);
  EXPECT_FALSE(QFileInfo::exists(Unido("MEMORIA.pdf")));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// A join that cannot run (the toolkit missing) says so rather than leave
// nothing opened and nothing said.
TEST_F(EmisionCuentasIssue, UnionQueFallaDaElMensaje) {
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("ORDENQPDF=") + raiz.Ruta(QStringLiteral("no/qpdf"))});
  e.FormatoPapel = 1;
  e.PerdidasyGanancias = true;
  PasoPrueba(QStringLiteral("GenerarPyGAbreviado"), QStringLiteral("LIBROC30"), 1);
  EXPECT_FALSE(EmitirCuentasAnuales(e, nullptr));
  EXPECT_EQ(pasos.size(), 1);
  EXPECT_TRUE(vistos.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se ha producido un error al intentar generar el fichero|"});
}

// The parts to join: every PDF whatever its case, by case-folded name,
// without the joined document or a file kept from an earlier issue.
TEST_F(EmisionCuentasIssue, PartesEnOrdenDeNombre) {
  for (const char* n : {"LIBROC61.PDF", "libroc30.pdf", "LIBROC05.PDF", "LIBROS.PDF", "VIEJO.PDF", "NOTAS.TXT"})
    EscribirPdfPrueba(QDir(e.RutaPDF).filePath(QString::fromLatin1(n)), 1);
  e.NoBorrados = {QStringLiteral("VIEJO.PDF")};
  QStringList nombres;
  for (const QString& f : PartesCuentas(e)) nombres << QFileInfo(f).fileName();
  EXPECT_EQ(nombres, (QStringList{"LIBROC05.PDF", "libroc30.pdf", "LIBROC61.PDF"}));
  e.NoBorrados.clear();
  VaciarRutaCuentas(e);
  EXPECT_TRUE(QDir(e.RutaPDF).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace
