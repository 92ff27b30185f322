// The whole program, offscreen, on the local engine: on every screen whose
// run key lists, saves or writes for a date, a period or a year, the value
// typed into the field and the key pressed at once give the same output as
// the value typed, Tab and the key; a value the field refuses runs nothing
// and the field's message is the only window shown.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "controls/CampoTitulado.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "ledger/books/P21.h"
#include "ledger/books/P22.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/RibbonVZK.h"
#include "support/EjercicioCierre.h"
#include "support/LibroMinimo.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "support/programa/Modelo202Programa.h"
#include "support/widgets/Teclado.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "platform/rtl/Reloj.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "tax/informative/FormularioModelo347.h"
#include "tax/corporate/FormularioModelo202_2014.h"
#include "tax/vat/P270.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "accounting/RegistrosContables.h"
#include "data/BorrarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/closing/PantallaCierre.h"
#include "filing/P159.h"
#include "support/EjemploEstados.h"
#include "support/PdfPrueba.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/Entorno.h"
#include <QApplication>
#include <QToolButton>
#include <QComboBox>

#include "RemesasPagosPrueba.h"

namespace {

// What the run keys made: the previews' texts.
struct TSalidas {
  QStringList previews;
  // The output since the last call ("" for none), and forgets it.
  QString Tomar() {
    const QString r = previews.join('|');
    previews.clear();
    return r;
  }
};

// Two invoices issued in period 2024, of 11/01 and 12/01: bases 100,00 and
// 200,00 at 21 %.
void FacturasExpedidas2024() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  InsertarRegistroConCampos(415, {QStringLiteral("43000001")}, {"NOM", "TIP"}, {QStringLiteral("CLIENTE"), 1});
  InsertarRegistroConCampos(415, {QStringLiteral("40000001")}, {"NOM", "TIP"}, {QStringLiteral("PROVEEDOR"), 2});
  for (int n = 1; n <= 3; ++n) {
    const bool recibida = n == 3;
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(n)},
                              {"FEC", "FECFAC", "DES", "ASITIP", "TIPINT", "TIPFAC", "ORDEMI", "FAC", "CLIPRO",
                               "NOMCLI", "BIVA1", "PIVA1", "CIVA1", "TOTBAS", "TOTCUO", "TOTFAC", "DOB"},
                              {20240110 + n, 20240110 + n, QStringLiteral("FACTURA %1").arg(n), recibida ? 2 : 1,
                               1, 0, n, QStringLiteral("F-%1").arg(n),
                               QString::fromLatin1(recibida ? "40000001" : "43000001"),
                               QString::fromLatin1(recibida ? "PROVEEDOR" : "CLIENTE"), 100.0 * n, 21.0, 21.0 * n,
                               100.0 * n, 21.0 * n, 121.0 * n, QString()});
  }
  ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
}

void LibroMinimo() {
  EscribirLibroMinimo(InsertarEnPrograma);
  ParametrosLibroMinimo();
}

// The tiny ledger with an empty period "2016" beside its "2015".
void LibroMinimoDosPeriodos() {
  LibroMinimo();
  InsertarEnPrograma(20, {{"COD", "2016"}, {"NOM", "Ejercicio 2016"}, {"INI", 20160101}, {"FIN", 20161231}, {"MON", 2}});
}

// The account statement of 57000001 alone.
void ExtractoCaja(QWidget* Pantalla) {
  auto* f = qobject_cast<TF21*>(Pantalla);
  if (!f) return;
  f->SubcuentaInicial->setValor(QStringLiteral("57000001"));
  f->SubcuentaFinal->setValor(QStringLiteral("57000001"));
}

// Modelo 202 on 15/07/2015 with the corporate-tax returns of 2013 and
// 2014: the agency's files go to a folder of the test, the answer to every
// question is yes (calculate; the agency's page is opened on the scripted
// desktop).
QString CarpetaAgencia() { return QDir::temp().filePath(QStringLiteral("duvuro_tecla_202_%1").arg(QCoreApplication::applicationPid())); }

void Modelo202() {
  FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  QDir(CarpetaAgencia()).removeRecursively();
  QDir().mkpath(CarpetaAgencia());
  EmpresaModelo202(CarpetaAgencia());
  if (TAplicacion* a = ObtenerAplicacion()) {
    a->VersionPrograma = 15300;
    a->PDFReader = false;
  }
  Mensajes().Responder(true);
}

void Modelo202Version(QWidget* Pantalla) {
  if (auto* f = qobject_cast<TFModelo202_2014*>(Pantalla)) f->AnoVersion = qMax(f->AnoVersion, 2015);
  Mensajes().Responder(true);
}

// The files written to the agency's folder, which is emptied.
QString FicherosAgencia() {
  QDir d(CarpetaAgencia());
  const QStringList r = d.entryList(QDir::Files, QDir::Name);
  for (const QString& f : r) d.remove(f);
  return r.join('|');
}

// The text of the PDF files the viewer was given, forgotten once read.
QString& TextoVisor() {
  static QString t;
  return t;
}

void CapturarVisor() {
  if (TAplicacion* a = ObtenerAplicacion()) a->PDFReader = false;
  EstablecerVisorPDF([](const TDatosVisorPDF& d) { TextoVisor() += TextoPdf(d.FicheroPDF); });
}

QString LeerVisor() { return std::exchange(TextoVisor(), QString()); }

// "Libros Electrónicos" of 2015 on the tiny ledger, on paper.
void LibrosMinimo() {
  LibroMinimo();
  TParametrosActual& p = ParametrosActual();
  p.PeriodoAnterior = QStringLiteral("2015");
  p.Deposito = true;
  p.Poblacion = QStringLiteral("Logroño");
  DatosPrincipal().AnoLibros = 2015;
  if (TF00* principal = F00()) CambiarFormatoLibros(*principal, 1);
  CapturarVisor();
}

// The general cover alone: the one page that carries the issue date.
void SoloPortadaGeneral(QWidget* Pantalla) {
  auto* f = qobject_cast<TF159*>(Pantalla);
  if (!f) return;
  for (TEntrada* e : {f->Renumerar, f->PortadaDiario, f->ResumenDiario, f->DiarioDetallado, f->DiarioResumido,
                      f->PortadaInventario, f->BalanceSumasySaldos, f->BalancesTrimestrales, f->BalanceSituacion,
                      f->PerdidasyGanancias, f->CambiosPatrimonio, f->FlujosEfectivo, f->ResumenInventario})
    e->setValor(QString());
  f->PortadaGeneral->setValor(QStringLiteral("*"));
}

// The statements' worked example posted and closed in EJ15 (bank 4.500,05
// at 31/05, 3.049,80 at 31/12), an empty EJ16 beside it, the official
// forms printed to PDF.
void BalancePyme() {
  ParametrosActual().DigitosPlan = 8;
  ParametrosActual().SerieAutomatica = QStringLiteral("ZZ");
  InsertarRegistroConCampos(20, {QStringLiteral("EJ15")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Ejercicio 2015"), 20150101, 20151231, 2});
  InsertarRegistroConCampos(20, {QStringLiteral("EJ16")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Ejercicio 2016"), 20160101, 20161231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("ZZ")}, {"NOM"}, {QStringLiteral("Cierre")});
  AsientosEjemploEstados(QStringLiteral("EJ15"));
  QString error;
  if (!GenerarCierreEjemploEstados(QStringLiteral("EJ15"), error)) ADD_FAILURE() << error.toStdString();
  ParametrosActual().SerieAutomatica.clear();
  BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 14)});
  for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
    if (d.Tipo == 14)
      InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                                {QString::fromLatin1(d.Cuentas)});
  ParametrosActual().PeriodoDefecto = QStringLiteral("EJ15");
  CapturarVisor();
}

struct CasoEjecutar {
  const char* nombre;
  int pantalla;
  const char* campo;     // the field's name
  const char* tecleado;  // the value typed
  const char* anterior;  // the value the field held before
  Qt::Key tecla;
  const char* rehusado;  // a value the field refuses
  const char* aviso;     // its message
  const char* marca;     // a text of the output for the value typed
  void (*preparar)();
  void (*ajustar)(QWidget* Pantalla);
  // The files or records the key made, forgotten once read; null when the
  // screen's output is its preview.
  QString (*leer)() = nullptr;
};

class ProgramaTeclaEjecutar : public ::testing::TestWithParam<CasoEjecutar> {
 protected:
  // Opens the screen of the case, then runs Trabajar on it with the field.
  void Ejecutar(const std::function<void(QWidget*, TCampoTitulado*)>& Trabajar) {
    const CasoEjecutar& c = GetParam();
    LeerCatalogoLibroMinimo();
    TEntornoPrograma entorno(mbLocal, 1280, 1024);
    EstablecerPreviewListado([this](const TDatosReport& d) {
      for (const TPaginaBandas& p : d.Paginas) salidas.previews << p.Textos();
    });
    entorno.Opciones.AlEntrar = [&](TF00& principal) {
      c.preparar();
      principal.Cinta()->ClickenOpcion(c.pantalla);
      QWidget* f = principal.Pantalla(c.pantalla);
      auto* campo = f ? f->findChild<TCampoTitulado*>(QString::fromLatin1(c.campo)) : nullptr;
      if (!campo) {
        ADD_FAILURE() << "screen " << c.pantalla << " or its field did not open\n"
                      << Mensajes().Textos().join('\n').toStdString();
        principal.close();
        return;
      }
      if (c.ajustar) c.ajustar(f);
      Mensajes().Limpiar();
      Trabajar(f, campo);
      principal.close();
    };
    EXPECT_EQ(entorno.Ejecutar(), 0);
    EstablecerPreviewListado({});
    EstablecerVisorPDF(nullptr);
    TextoVisor().clear();
    FijarReloj(MomentoPrueba());
  }

  // Types Texto into the field, with Tab after it or not, and presses the
  // case's key; the output it made.
  QString Teclear(TCampoTitulado* Campo, const char* Texto, bool ConTab) {
    Campo->Foco();
    Teclado::Teclear(QString::fromUtf8(Texto));
    if (ConTab) Teclado::Salir();
    const int antes = static_cast<int>(Mensajes().Textos().size());
    Teclado::Pulsar(GetParam().tecla);
    QCoreApplication::processEvents();
    QString r = salidas.Tomar();
    if (GetParam().leer) r += GetParam().leer();
    // What the key said goes with what it made.
    const QStringList avisos = Mensajes().Textos().mid(antes);
    if (!avisos.isEmpty()) r += QStringLiteral("#") + avisos.join('#');
    return r;
  }

  TSalidas salidas;
};

TEST_P(ProgramaTeclaEjecutar, ElValorTecleadoYLaTeclaDanLoMismoQueConTabulador) {
  const CasoEjecutar& c = GetParam();
  if (c.leer == LeerVisor && !HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QString conTab, anterior, deGolpe;
  Ejecutar([&](QWidget*, TCampoTitulado* campo) {
    conTab = Teclear(campo, c.tecleado, true);
    anterior = Teclear(campo, c.anterior, true);
    deGolpe = Teclear(campo, c.tecleado, false);
  });
  EXPECT_TRUE(conTab.contains(QString::fromUtf8(c.marca))) << conTab.toStdString();
  EXPECT_NE(anterior, conTab);
  EXPECT_EQ(deGolpe.toStdString(), conTab.toStdString()) << "the value held before:\n" << anterior.toStdString();
}

TEST_P(ProgramaTeclaEjecutar, ElValorRehusadoNoEjecutaYDejaElAvisoDelCampo) {
  const CasoEjecutar& c = GetParam();
  if (!c.rehusado) GTEST_SKIP() << "the field refuses no value";
  QString salida;
  QStringList avisos;
  bool enElCampo = false;
  Ejecutar([&](QWidget*, TCampoTitulado* campo) {
    salida = Teclear(campo, c.rehusado, false);
    avisos = Mensajes().Textos();
    enElCampo = campo->isAncestorOf(QApplication::focusWidget());
  });
  EXPECT_EQ(salida.toStdString(), "#" + std::string(c.aviso));
  EXPECT_EQ(avisos.join('\n').toStdString(), std::string(c.aviso));
  EXPECT_TRUE(enElCampo);
}

constexpr const char* kFebrero = "El mes de Febrero tiene 28 días |";

INSTANTIATE_TEST_SUITE_P(
    Pantallas, ProgramaTeclaEjecutar,
    ::testing::Values(
        CasoEjecutar{"LibroDiario", 20, "NumeroFinal", "28022015", "31122015", Qt::Key_F1, "30022015", kFebrero,
                     "Libro de diario del 01/01/2015 al 28/02/2015", LibroMinimo, nullptr},
        CasoEjecutar{"SumasYSaldos", 107, "Hasta", "28022015", "31122015", Qt::Key_F1, "30022015", kFebrero,
                     "al 28/02/2015", LibroMinimo, nullptr},
        CasoEjecutar{"LibroDiarioPeriodo", 20, "Periodo", "2015", "2016", Qt::Key_F1, "2099",
                     "Periodo Contable inexistente|", "Libro de diario del 01/01/2015 al 31/12/2015",
                     LibroMinimoDosPeriodos, nullptr},
        CasoEjecutar{"SumasYSaldosPeriodo", 107, "Periodo", "2015", "2016", Qt::Key_F1, "2099",
                     "Periodo Contable inexistente|", "1.071,00", LibroMinimoDosPeriodos, nullptr},
        CasoEjecutar{"ExtractoDeCuenta", 21, "Fechafinal", "28022015", "31122015", Qt::Key_F1, "30022015", kFebrero,
                     "28/02/2015", LibroMinimo, ExtractoCaja},
        CasoEjecutar{"LibroIVA", 22, "Fechafinal", "11012024", "31122024", Qt::Key_F1, "30022024",
                     "El mes de Febrero tiene 29 días |", "F-1", FacturasExpedidas2024, nullptr},
        CasoEjecutar{"LibrosElectronicos", 159, "FechaEmision", "15032015", "01042015", Qt::Key_F1, "30022015",
                     kFebrero, "Logroño, 15 de Marzo de 2015", LibrosMinimo, SoloPortadaGeneral, LeerVisor},
        CasoEjecutar{"BalancePymeFecha", 80, "FechaFinal", "31052015", "31122015", Qt::Key_F6, "30022015", kFebrero,
                     "4.500,05", BalancePyme, nullptr, LeerVisor},
        CasoEjecutar{"BalancePymeEjercicio", 80, "Periodo", "EJ15", "EJ16", Qt::Key_F6, "2099",
                     "Ejercicio inexistente|", "3.049,80", BalancePyme, nullptr, LeerVisor}),
    [](const ::testing::TestParamInfo<CasoEjecutar>& i) { return std::string(i.param.nombre); });

// "Libro de I.V.A.": "Tipo de Facturas" moved to "Recibidas" by Down and F1
// pressed at once: the received invoice is listed under its own title.
TEST(ProgramaTeclaEjecutarLibroIVA, RecibidasElegidaConFlechaYTeclaSeListaConSuTitulo) {
  TSalidas salidas;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  EstablecerPreviewListado([&](const TDatosReport& d) {
    for (const TPaginaBandas& p : d.Paginas) salidas.previews << p.Textos();
  });
  QString libro;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FacturasExpedidas2024();
    principal.Cinta()->ClickenOpcion(22);
    auto* f = qobject_cast<TF22*>(principal.Pantalla(22));
    if (!f) {
      ADD_FAILURE() << "screen 22 did not open";
      principal.close();
      return;
    }
    f->TipoFacturas->Foco();
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    libro = salidas.Tomar();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerPreviewListado({});
  EXPECT_TRUE(libro.contains(QStringLiteral("Facturas Recibidas del 01/01/2024 al 31/12/2024"))) << libro.toStdString();
  EXPECT_FALSE(libro.contains(QStringLiteral("Expedidas"))) << libro.toStdString();
  EXPECT_TRUE(libro.contains(QStringLiteral("F-3"))) << libro.toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// "Generación de remesas de pagos": "Fecha Cargo" typed over the date it
// held and F8 pressed at once: the remittance is saved and its bank file
// dated with the date typed.
struct CasoRemesa {
  const char* nombre;
  int norma;
  const char* fecha;  // the charge date as the file writes it
};

class ProgramaTeclaEjecutarRemesa : public ::testing::TestWithParam<CasoRemesa> {};

TEST_P(ProgramaTeclaEjecutarRemesa, ElFicheroLlevaLaFechaDeCargoTecleada) {
  using namespace remesas_pagos;
  const CasoRemesa& c = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QTemporaryDir carpeta;
  QStringList avisos;
  QString cabecera;
  QByteArray fichero;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    ParametrosActual().RutaRemesasPagos = carpeta.path();
    TF146* f = AbrirRemesas(principal);
    if (!f) return;
    Escribir(f->Remesa, QStringLiteral("7"));
    Cabecera146(f);
    f->Norma->setValor(c.norma);
    f->NormaSalida();
    Tecla(f, Qt::Key_F5);
    Mensajes().Limpiar();
    f->FechaCargo->Foco();
    Teclado::Teclear(QStringLiteral("27032024"));
    Teclado::Pulsar(Qt::Key_F8);
    QCoreApplication::processEvents();
    avisos = Mensajes().Textos();
    cabecera = Cabecera(7);
    QFile leido(f->NombreFichero);
    if (leido.open(QIODevice::ReadOnly)) fichero = leido.readAll();
    f->close();
    QCoreApplication::processEvents();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(avisos.size(), 1) << avisos.join('\n').toStdString();
  EXPECT_TRUE(!avisos.isEmpty() && avisos.first().startsWith(QStringLiteral("Remesa generada correctamente|")))
      << avisos.join('\n').toStdString();
  EXPECT_EQ(cabecera, QStringLiteral("20240315|%1|1234.56|1|%2|20240327|AUT").arg(Cuenta("5721")).arg(c.norma));
  EXPECT_TRUE(fichero.contains(c.fecha)) << fichero.toStdString();
  EXPECT_FALSE(fichero.contains("20240320")) << fichero.toStdString();
  EXPECT_FALSE(fichero.contains("2024-03-20")) << fichero.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Normas, ProgramaTeclaEjecutarRemesa,
                         ::testing::Values(CasoRemesa{"Sepa_XML", 4, "<ReqdExctnDt>2024-03-27</ReqdExctnDt>"},
                                           CasoRemesa{"Sepa_TXT", 3, "20240327"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// "Modelo 347": 2015 typed over the year read (2014) and F1 pressed at
// once starts the return of 2015, as Tab does: its type is still to be
// given, so nothing is saved, and the save key says what it lacks; the
// screen goes on taking keys: the type chosen by keys and F1 save the
// return of 2015, and Escape closes the screen.
TEST(ProgramaTeclaEjecutarModelo347, ElEjercicioTecleadoYF1EmpiezaEseAnoYLaPantallaSigueConLasTeclas) {
  for (int f : {6, 415, 425, 426, 427}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"), {QStringLiteral("Contabilidad General,15.3.0,,")});
  QStringList mensajes, grabadasTrasF1, grabadas;
  int ejercicio = 0;
  bool cerrada = false;
  const auto guardadas = [] {
    QStringList r;
    const TConsultaAbierta c(
        AbrirConsulta(425, QStringLiteral("ANO,TIPDEC"), QStringLiteral("ANO,TIPDEC"), 0, TCadenaFiltro{}));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        r << c->FieldByName("ANO")->AsString().trimmed() + "|" + c->FieldByName("TIPDEC")->AsString().trimmed();
    return r;
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    InsertarEnPrograma(415, {{"COD", "43099991"}, {"NOM", "CLIENTE DEL 347"}, {"NIF", "B26636894"}, {"TIP", 1},
                             {"POS", 28001}, {"PAI", "ES"}});
    for (int n = 1; n <= 2; ++n)
      InsertarEnPrograma(6, {{"EJE", n == 1 ? "2014" : "2015"}, {"SER", "M347"}, {"COD", n}, {"ASI", n},
                             {"FEC", n == 1 ? 20140310 : 20150310}, {"DES", "Factura"}, {"ASITIP", 1}, {"DOB", " "},
                             {"CLIPRO", "43099991"}, {"TOTFAC", n == 1 ? 5000.0 : 7000.0}, {"NO347", ""},
                             {"TIPFAC", 1}, {"TIPRET", 0}});
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.EsSociedad = true;
    p.DevolucionMensual = false;
    Mensajes().Responder(true);  // calculate the new return
    principal.Cinta()->ClickenOpcion(52);
    auto* f = qobject_cast<TFModelo347*>(principal.Pantalla(52));
    if (!f) {
      ADD_FAILURE() << "screen 52 did not open";
      principal.close();
      return;
    }
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->Ejercicio->Foco();
    Teclado::Teclear(QStringLiteral("2015"));
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    grabadasTrasF1 = guardadas();
    ejercicio = f->Ejercicio->Valor().toInt();
    // "Declaración normal" chosen by keys, then F1.
    f->TipoDeclaracion->Foco();
    while (f->TipoDeclaracion->Valor().toInt() != 1 && f->TipoDeclaracion->ComboBox->currentIndex() < 1)
      Teclado::Pulsar(Qt::Key_Down);
    Teclado::Salir();
    QCoreApplication::processEvents();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    grabadas = guardadas();
    Mensajes().Responder(false);
    Teclado::Pulsar(Qt::Key_Escape);
    QCoreApplication::processEvents();
    cerrada = !principal.Pantalla(52) || !principal.Pantalla(52)->isVisible();
    principal.close();
    FijarReloj(QDateTime());
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  // The key still to be given is said (it once went unsaid, F1 doing
  // nothing at all).
  EXPECT_EQ(mensajes, QStringList{QStringLiteral("Faltan datos para grabar registro|")});
  EXPECT_EQ(grabadasTrasF1, QStringList());
  EXPECT_EQ(ejercicio, 2015);
  EXPECT_EQ(grabadas, QStringList{"2015|1"}) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(cerrada);
}

// Modelo 202 run by keys: 2014 typed over the year held and F6 pressed
// at once, then the period and the kind chosen by keys and F6. With
// AnoSinModelos, it is opened on 15/07/2027, a year the program makes no
// returns of, and F6 is first pressed on that year; otherwise it shows the
// return of 2015 2P.
struct TTecleo202 {
  int propuesto = 0;      // the year held when it opened
  QStringList rehusado;   // F6 on that year (with AnoSinModelos)
  QString trasF6;         // the agency's folder after 2014 and F6
  QStringList avisos;     // what that F6 said
  QString foco;           // the field it left the focus in
  QString final;          // the agency's folder after the period and F6
};

TTecleo202 Teclear202(bool AnoSinModelos) {
  for (int f : {12, 20, 140, 431}) tablas_catalogo::ColumnasInstaladas(f);
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TTecleo202 r;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Modelo202();
    if (AnoSinModelos) FijarReloj(QDateTime(QDate(2027, 7, 15), QTime(10, 0)));
    principal.Cinta()->ClickenOpcion(155);
    auto* f = qobject_cast<TFModelo202_2014*>(principal.Pantalla(155));
    if (!f) {
      ADD_FAILURE() << "screen 155 did not open";
      principal.close();
      return;
    }
    r.propuesto = f->Ejercicio->Valor().toInt();
    if (AnoSinModelos) {
      Mensajes().Limpiar();
      f->Ejercicio->Foco();
      Teclado::Pulsar(Qt::Key_F6);
      QCoreApplication::processEvents();
      r.rehusado = Mensajes().Textos();
      Mensajes().Limpiar();
      Mensajes().Responder(true);
    } else {
      Modelo202Version(f);
      Mensajes().Limpiar();
    }
    f->Ejercicio->Foco();
    Teclado::Teclear(QStringLiteral("2014"));
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    r.trasF6 = FicherosAgencia();
    r.avisos = Mensajes().Textos();
    if (f->Periodo->isAncestorOf(QApplication::focusWidget())) r.foco = f->Periodo->objectName();
    for (TEntrada* e : {f->Periodo, f->TipoDeclaracion}) {
      e->Foco();
      for (int i = 0; i < 3 && e->Valor().toInt() != 1; ++i) Teclado::Pulsar(Qt::Key_Down);
      Teclado::Salir();
      QCoreApplication::processEvents();
    }
    Teclado::Pulsar(Qt::Key_F6);
    QCoreApplication::processEvents();
    r.final = FicherosAgencia();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  QDir(CarpetaAgencia()).removeRecursively();
  return r;
}

// With the return of 2015 2P read, 2014 typed and F6 write no file of
// 2015: the year's exit starts the return of 2014, whose period is still
// to be given, which the save says with the focus on "Periodo"; the period
// chosen by keys and F6 write the file of 2014.
TEST(ProgramaTeclaEjecutarModelo202, ElEjercicioTecleadoYF6NoGeneraElAnoAnterior) {
  const TTecleo202 r = Teclear202(false);
  EXPECT_EQ(r.trasF6, QString());
  EXPECT_EQ(r.avisos, QStringList{QStringLiteral("Faltan datos para grabar registro|")});
  EXPECT_EQ(r.foco, QStringLiteral("Periodo"));
  EXPECT_EQ(r.final, QStringLiteral("DEMO_202_2014_1P.202")) << Mensajes().Textos().join('\n').toStdString();
}

// Opened in 2027, whose year F6 refuses: 2014 typed over it and F6 at once
// are not refused as 2027 is, and go on as above.
TEST(ProgramaTeclaEjecutarModelo202, ElEjercicioTecleadoYF6NoSeRehusaComoElAnoQueHabia) {
  const TTecleo202 r = Teclear202(true);
  EXPECT_EQ(r.propuesto, 2027);
  EXPECT_EQ(r.rehusado.join('\n').toStdString(), "El programa no permite generar modelos de ese ejercicio|");
  EXPECT_EQ(r.trasF6, QString());
  EXPECT_EQ(r.avisos.join('\n').toStdString(), "Faltan datos para grabar registro|");
  EXPECT_EQ(r.final, QStringLiteral("DEMO_202_2014_1P.202")) << Mensajes().Textos().join('\n').toStdString();
}

// "Liquidación de I.V.A." (303) opened on 15/07/2016 on 2016 2T: 2015
// typed over the year and F1 pressed at once do as 2015 typed, Tab and F1:
// the return of 2016 is not saved, and the quarter of 2015 is still to be
// given, which the save key says; the quarter and the kind chosen by keys
// and F1 then save the same return of 2015 2T, lines and amounts.
QString Modelo303(bool ConTab) {
  for (int f : {6, 20, 76, 401, 409, 440, 441, 451}) tablas_catalogo::ColumnasInstaladas(f);
  FijarReloj(QDateTime(QDate(2016, 7, 15), QTime(10, 0)));
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString r;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    for (const char* a : {"2015", "2016"})
      InsertarEnPrograma(20, {{"COD", a}, {"NOM", QStringLiteral("Año %1").arg(a)},
                              {"INI", QString::fromLatin1(a).toInt() * 10000 + 101},
                              {"FIN", QString::fromLatin1(a).toInt() * 10000 + 1231}, {"MON", 2}});
    for (const auto& [ser, cod, fec, asitip, base, cuo] :
         {std::tuple{"FE", 1, 20150410, 1, 1000.0, 210.0}, std::tuple{"FR", 1, 20150415, 2, 400.0, 84.0}})
      InsertarEnPrograma(6, {{"EJE", "2015"}, {"SER", ser}, {"COD", cod}, {"ASI", cod}, {"FEC", fec},
                             {"DES", "Factura"}, {"ASITIP", asitip}, {"DOB", ""}, {"TIPFAC", 1}, {"IMP2", 0},
                             {"BIVA1", base}, {"PIVA1", 21.0}, {"CIVA1", cuo}, {"BREC1", 0}, {"PREC1", 0},
                             {"CREC1", 0}});
    TParametrosActual& p = ParametrosActual();
    p.ModelosMensuales = p.DevolucionMensual = false;
    p.EsSociedad = true;
    p.SerieAutomatica = QStringLiteral("AUT");
    p.CuentaIVAAcreedor = QStringLiteral("47500000");
    p.CuentaIVADeudor = QStringLiteral("47000000");
    DatosEmpresaActual().ModalidadPagoAEAT = 1;
    DatosEmpresaActual().IBANHacienda = QStringLiteral("ES9121000418450200051332");
    BorrarRegistros(401, TCadenaFiltro());
    InsertarEnPrograma(401, {{"COD", 1}, {"NUM", 1}, {"TIP", 3}, {"POR", 21.0}, {"IVASOP", "47200021"},
                             {"IVAREP", "47700021"}});
    Mensajes().Responder(true);  // calculate the quarter proposed
    principal.Cinta()->ClickenOpcion(270);
    auto* f = qobject_cast<TF270*>(principal.Pantalla(270));
    if (!f) {
      ADD_FAILURE() << "screen 270 did not open";
      principal.close();
      return;
    }
    r = QString::number(f->Ejercicio->Valor().toInt());
    Mensajes().Limpiar();
    Mensajes().Responder(true);  // calculate the quarter typed
    f->Ejercicio->Foco();
    Teclado::Teclear(QStringLiteral("2015"));
    if (ConTab) Teclado::Salir();
    const auto estado = [&] {
      QString e = QStringLiteral(" %1/%2/%3:")
                      .arg(f->Ejercicio->Valor().toInt())
                      .arg(f->Periodo->Valor().toInt())
                      .arg(f->TipoDeclaracion->Valor().toInt());
      const TConsultaAbierta c(AbrirConsulta(440, QStringLiteral("ANO,PER,TIPDEC"), QStringLiteral("ANO,PER,TIPDEC"),
                                             0, TCadenaFiltro{}));
      if (c)
        for (c->First(); !c->Eof(); c->Next())
          e += QStringLiteral(" %1/%2/%3")
                   .arg(c->FieldByName(QStringLiteral("ANO"))->AsInteger())
                   .arg(c->FieldByName(QStringLiteral("PER"))->AsInteger())
                   .arg(c->FieldByName(QStringLiteral("TIPDEC"))->AsInteger());
      e += QStringLiteral(" lineas=%1 71=%2")
               .arg(f->Barra1->FicheroDetalle(1)->RecordCount())
               .arg(f->Casilla[71]->Valor().toDouble(), 0, 'f', 2);
      for (const QString& m : Mensajes().Textos()) e += QStringLiteral("#") + m;
      Mensajes().Limpiar();
      return e;
    };
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    r += estado();
    // The quarter and the kind of return, chosen by keys, and F1.
    Mensajes().Responder(true);  // calculate it
    for (const auto& [e, valor] : {std::pair{static_cast<TEntrada*>(f->Periodo), 2},
                                   std::pair{static_cast<TEntrada*>(f->TipoDeclaracion), 1}}) {
      e->Foco();
      for (int i = 0; i < 5 && e->Valor().toInt() != valor; ++i) Teclado::Pulsar(Qt::Key_Down);
      Teclado::Salir();
      QCoreApplication::processEvents();
    }
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    r += estado();
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(MomentoPrueba());
  return r;
}

TEST(ProgramaTeclaEjecutarModelo303, ElEjercicioTecleadoYF1GrabanLoMismoQueConTabulador) {
  const QString conTab = Modelo303(true);
  EXPECT_TRUE(conTab.contains(QStringLiteral("2015/2/1: 2015/2/1"))) << conTab.toStdString();
  EXPECT_EQ(Modelo303(false).toStdString(), conTab.toStdString());
}

// The closing screens, whose run key saves: the year typed and F1 pressed
// at once post the same entry, with the same questions and messages, as the
// year typed, Tab and F1; a year not in the company posts nothing and
// leaves the field's message. One run of the program for each way.
struct CasoCierre {
  const char* nombre;
  int pantalla;
  const char* serie;      // the period's columns naming the entry posted
  const char* documento;
};

QString ColumnaPeriodo(const char* Columna) {
  QVariant v;
  if (!LocalizarRegistro(20, QStringLiteral("EJ24"))) return {};
  LeerCampo(20, QString::fromLatin1(Columna), v);
  return v.toString().trimmed();
}

class ProgramaTeclaEjecutarCierre : public ::testing::TestWithParam<CasoCierre> {
 protected:
  // Types Tecleado into the period, with Tab after it or not, and presses
  // F1, every question answered yes but going on to the next screen; the
  // entry named in EJ24 and the messages shown, "#" before each.
  QString Ejecutar(const char* Tecleado, bool ConTab, bool* EnElCampo = nullptr) {
    const CasoCierre& c = GetParam();
    TEntornoPrograma entorno(mbLocal, 1280, 1024);
    QString r;
    entorno.Opciones.AlEntrar = [&](TF00& principal) {
      PrepararEjercicioCierre();
      principal.Cinta()->ClickenOpcion(c.pantalla);
      auto* f = qobject_cast<TPantallaCierre*>(principal.Pantalla(c.pantalla));
      if (!f) {
        ADD_FAILURE() << "screen " << c.pantalla << " did not open";
        principal.close();
        return;
      }
      Mensajes().Limpiar();
      Mensajes().Responder(true);   // calculate the entry
      Mensajes().Responder(false);  // not on to the next screen
      f->Periodo->Foco();
      Teclado::Teclear(QString::fromLatin1(Tecleado));
      if (ConTab) Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      QCoreApplication::processEvents();
      r = ColumnaPeriodo(c.serie) + QLatin1Char('/') + ColumnaPeriodo(c.documento);
      for (const QString& m : Mensajes().Textos()) r += QStringLiteral("#") + m;
      if (EnElCampo && principal.Pantalla(c.pantalla))
        *EnElCampo = f->Periodo->isAncestorOf(QApplication::focusWidget());
      ParametrosActual().SerieAutomatica.clear();
      principal.close();
    };
    EXPECT_EQ(entorno.Ejecutar(), 0);
    return r;
  }
};

TEST_P(ProgramaTeclaEjecutarCierre, ElEjercicioTecleadoYF1GrabanLoMismoQueConTabulador) {
  const QString conTab = Ejecutar("EJ24", true);
  EXPECT_TRUE(conTab.startsWith(QStringLiteral("AU/1"))) << conTab.toStdString();
  EXPECT_EQ(Ejecutar("EJ24", false).toStdString(), conTab.toStdString());
}

TEST_P(ProgramaTeclaEjecutarCierre, ElEjercicioInexistenteNoGrabaYDejaElAvisoDelCampo) {
  bool enElCampo = false;
  EXPECT_EQ(Ejecutar("EJ99", false, &enElCampo).toStdString(),
            "/0#Periodo contable inexistente|Puede crearlo en Plan de Cuentas > Ficheros > Periodos Contables");
  EXPECT_TRUE(enElCampo);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaTeclaEjecutarCierre,
                         ::testing::Values(CasoCierre{"Existencias", 77, "SEREXI", "DOCEXI"},
                                           CasoCierre{"PerdidasYGanancias", 29, "SERPER", "DOCPER"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
