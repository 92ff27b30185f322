// The journal book screen on the tiny ledger: the defaults of its first
// activation, the titles of each range, the series a document range
// needs, and the listing previewed entry by entry with its totals.

#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/P20.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "recordbar/EntradaConsulta.h"
#include "support/ImprimirQt.h"
#include "support/AnoTrabajo.h"
#include "support/LibroMinimo.h"
#include "support/MaquetaPaginas.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/PantallaLibroPrueba.h"
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

void ReiniciarEstado() { ReiniciarEstadoLibro(); }

class F20Diario : public TPantallaLibroPrueba<TF20> {
 protected:
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }

};

TEST_F(F20Diario, LaPrimeraActivacionProponeElPeriodoYSuTitulo) {
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), "2015");
  EXPECT_EQ(p->NumeroInicial->Valor().toInt(), 20150101);
  EXPECT_EQ(p->NumeroFinal->Valor().toInt(), 20151231);
  EXPECT_EQ(p->Acotacion->Valor().toInt(), 1);
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(p->Letra->Valor().toInt(), 4);
  EXPECT_EQ(p->Numero->Text().trimmed(), "*");
  EXPECT_EQ(p->FicheroSubcuentas, 415);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Libro de diario del 01/01/2015 al 31/12/2015");
  // An unknown period changes nothing.
  p->Periodo->setValor(QStringLiteral("1999"));
  p->CambiarPeriodoDiario();
  EXPECT_EQ(p->NumeroInicial->Valor().toInt(), 20150101);
}

TEST_F(F20Diario, UnRangoPorDocumentoPideLaSerie) {
  p->Acotacion->setValor(2);
  p->AcotacionSalidaconCambio();
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 2);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Libro de diario Ejercicio 2015 (Serie: )");
  p->NumeroInicial->setValor(2);
  p->NumeroInicialSalidaconCambio(p->NumeroInicial);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Debe indicar la Serie|"}));
  EXPECT_EQ(p->NumeroInicial->Valor().toInt(), 0);
  p->Serie->setValor(QStringLiteral("A"));
  p->NumeroInicial->setValor(2);
  p->NumeroFinal->setValor(3);
  p->NumeroInicialSalidaconCambio(p->NumeroFinal);
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Libro de diario del documento 2 al 3 (Serie: A)");
  p->Acotacion->setValor(3);
  p->AcotacionSalidaconCambio();
  EXPECT_FALSE(p->Serie->isVisible());
  EXPECT_EQ(p->Numero->Text().trimmed(), "");
  p->NumeroInicial->setValor(2);
  p->NumeroFinal->setValor(3);
  p->AsignarTituloDiario();
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Libro de diario del asiento 2 al 3");
}

TEST_F(F20Diario, ElListadoPorFechaMuestraCadaAsientoYSusTotales) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QStringList t = Textos();
  EXPECT_TRUE(t.contains("A.2")) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains("15/02/2015"));
  EXPECT_TRUE(t.contains("121,00"));
  EXPECT_TRUE(t.contains("100,00"));
  EXPECT_TRUE(t.contains("21,00"));
  EXPECT_TRUE(t.contains("2.413,00"));
  EXPECT_FALSE(t.contains("2.463,00"));
  // The second set's entry is not listed.
  EXPECT_FALSE(t.contains("A.6"));
  EXPECT_FALSE(t.join('|').contains("registros"));
  bool nombre = false;
  for (const QString& s : t) nombre = nombre || s.contains("Cliente A");
  EXPECT_TRUE(nombre);

  p->TotalizarApuntes->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  EXPECT_TRUE(Textos().join('|').contains("Total (14 registros)")) << Textos().join('|').toStdString();
}

TEST_F(F20Diario, SinNumeroDeDocumentoLaCeldaQuedaVacia) {
  p->Numero->setText(QString());
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_FALSE(Textos().contains("A.2"));
  EXPECT_TRUE(Textos().contains("15/02/2015"));
}

// The page of the first text mark that reads Texto (from 1; 0: none).
int PaginaDe(const TDatosReport& d, const QString& Texto) {
  for (const TPaginaBandas& p : d.Paginas)
    if (p.Textos().contains(Texto)) return p.Numero;
  return 0;
}

TEST_F(F20Diario, NuevaPaginaCadaMes) {
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(PaginaDe(previews.last(), "A.2"), PaginaDe(previews.last(), "A.1"));
  EXPECT_EQ(PaginaDe(previews.last(), "A.3"), PaginaDe(previews.last(), "A.1"));
  p->PaginaMes->setText(QStringLiteral("*"));
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  const TDatosReport& d = previews.last();
  const int enero = PaginaDe(d, "A.1");
  ASSERT_GT(enero, 0);
  // February's first entry starts a page, March's another; both December
  // entries share one.
  EXPECT_EQ(PaginaDe(d, "A.2"), enero + 1);
  EXPECT_EQ(PaginaDe(d, "A.3"), enero + 2);
  EXPECT_EQ(PaginaDe(d, "A.5"), PaginaDe(d, "A.4"));
  EXPECT_EQ(PaginaDe(d, "A.4"), enero + 3);
}

TEST_F(F20Diario, UnaCancelacionEnLaLecturaAbreLaConsultaConLoLeido) {
  Mensajes().PulsarCancelarEn(2);
  int filas = -1;
  AlMostrarseModal([&](QWidget*) {
    if (p->FicheroDiario->Fichero()) filas = p->FicheroDiario->Fichero()->RecordCount();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Barra1Funcion(6);
  EXPECT_EQ(filas, 1);
  ASSERT_EQ(Mensajes().procesos.size(), 1);
  EXPECT_EQ(Mensajes().procesos.first().texto, "Leyendo diario");
  EXPECT_EQ(Mensajes().procesos.first().actualizaciones.first(), "2015.A.1  01/01/2015");
  EXPECT_TRUE(p->FicheroDiario->Abierto());
  // The next run replaces the dataset.
  AlMostrarseModal([&](QWidget*) {
    filas = p->FicheroDiario->Fichero()->RecordCount();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->Barra1Funcion(6);
  EXPECT_EQ(filas, 5);
}

TEST_F(F20Diario, FormatoMatricialEscribeElTextoEnLugarDelListado) {
  DividirRaiz(e->Raiz(), e->App().DiscoLocal, e->App().RutaRaiz);
  p->Borrador->setText(QStringLiteral("*"));
  p->Barra1Funcion(2);
  EXPECT_TRUE(previews.isEmpty());
  QFile texto(RutaPlataforma(e->App().DiscoLocal + e->App().RutaRaiz + QStringLiteral("\\TEMP.TXT")));
  ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
  const QList<QByteArray> lineas = texto.readAll().split('\n');
  EXPECT_EQ(lineas.first(), QByteArray("\x1b" "ELIBRO DE DIARIO DEL 01/01/2015 AL 31/12/2015\x1b" "F\r"));
  // Fourteen lines of the ordinary set, each entry with its heading.
  int apuntes = 0, cabeceras = 0;
  for (const QByteArray& l : lineas) {
    bool cuenta = false;
    l.left(8).toLongLong(&cuenta);
    if (cuenta) ++apuntes;
    if (l.startsWith("--- ")) ++cabeceras;
  }
  EXPECT_EQ(apuntes, 14);
  EXPECT_EQ(cabeceras, 5);
  // Only the printer button prints text: the preview still lists.
  p->Barra1Funcion(1);
  EXPECT_EQ(previews.size(), 1);
}

TEST_F(F20Diario, UnaActividadSinSeriesNoListaNada) {
  p->Actividad->setValor(3);
  p->Barra1Funcion(1);
  EXPECT_FALSE(Textos().contains("121,00"));
}

}  // namespace

namespace {

// The journal of the working year's first block and of 60 blocks (34 and
// 2,040 entries): the same statements, whatever the number of entries.
class F20Volumen : public ::testing::Test {
 protected:
  int Sentencias(int Bloques) {
    LeerCatalogoAnoTrabajo();
    ReiniciarEstado();
    auto e = std::make_unique<TEmpresaPantalla>(mbLocal);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    CrearAnoTrabajo(*e, {.Bloques = Bloques, .Subcuentas = 60, .Terceros = 20});
    int paginas = 0;
    EstablecerPreviewListado([&](const TDatosReport& d) { paginas = d.Paginas.size(); });
    auto p = std::make_unique<TF20>();
    EXPECT_TRUE(MostrarActiva(p.get()));
    p->Barra1Funcion(1);  // the files are opened on the first run
    const int antes = e->Conexion()->SentenciasEjecutadas;
    p->Barra1Funcion(1);
    const int n = e->Conexion()->SentenciasEjecutadas - antes;
    EXPECT_GT(paginas, Bloques);
    EstablecerPreviewListado({});
    p.reset();
    e.reset();
    ReiniciarEstado();
    return n;
  }
};

TEST_F(F20Volumen, LasSentenciasNoCrecenConLosAsientos) { EXPECT_EQ(Sentencias(1), Sentencias(60)); }

// The journal of 20 blocks of the working year (2,000 lines) laid out as
// it was laid out when the listing's layout was made faster: every item's
// text and place, compared through the digest of the whole layout (the
// layout itself is written beside the test when it differs).
TEST_F(F20Volumen, ElDiarioDeDosMilApuntesSeMaquetaComoAntes) {
  LeerCatalogoAnoTrabajo();
  ReiniciarEstado();
  auto e = std::make_unique<TEmpresaPantalla>(mbLocal);
  e->App().Moneda = MoEuros;
  e->App().AnchuraPantalla = 1920;
  e->App().AlturaPantalla = 1080;
  CrearAnoTrabajo(*e, {.Bloques = 20, .Subcuentas = 60, .Terceros = 20});
  QList<TPaginaBandas> paginas;
  EstablecerPreviewListado([&](const TDatosReport& d) { paginas = d.Paginas; });
  auto p = std::make_unique<TF20>();
  ASSERT_TRUE(MostrarActiva(p.get()));
  p->Barra1Funcion(1);
  EstablecerPreviewListado({});
  const QString maqueta = MaquetaPaginas(paginas);
  const QByteArray huella = QCryptographicHash::hash(maqueta.toUtf8(), QCryptographicHash::Sha256).toHex();
  EXPECT_EQ(paginas.size(), 64);
  // The digest of the layout as the slower layout made it, but for the
  // texts that fit their cells on one line, now marked not to wrap (the
  // device's measure, a hair wider, broke "A.4" into "A." over "4" on the
  // next row).
  const QByteArray antes = "f80ca0cbb7baa48883382bad87d644f87e791a9b0afbe7111b06d4c93ce3d09a";
  EXPECT_EQ(huella.toStdString(), antes.toStdString());
  if (huella != antes) {
    QFile f(QStringLiteral("MaquetaDiario2000.txt"));
    if (f.open(QIODevice::WriteOnly)) f.write(maqueta.toUtf8());
  }
  // The same pages written to a PDF read back as the same text.
  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath(QStringLiteral("Diario.pdf"));
  ASSERT_TRUE(EscribirPdfListado(paginas, pdf));
  QProcess lector;
  lector.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(lector.waitForFinished(60000));
  ASSERT_EQ(lector.exitCode(), 0);
  const QByteArray texto = lector.readAllStandardOutput();
  EXPECT_EQ(QCryptographicHash::hash(texto, QCryptographicHash::Sha256).toHex().toStdString(),
            "f455af6b2775d3538aef3f818ff1a709017524fc5fd46dc7c8a0151c3eb34cfe");
  p.reset();
  e.reset();
  ReiniciarEstado();
}

}  // namespace
