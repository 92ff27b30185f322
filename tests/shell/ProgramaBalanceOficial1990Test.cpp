// The whole program, offscreen, on the demonstration company (local
// engine): the worked example posted and closed in period "2007", the
// 1990-chart balance-sheet lines of its accounts, screen 38 "Balance de
// Situación Oficial" opened from the ribbon; both pages previewed with
// their amounts, printed to a PDF through the test's printer, and the
// template run on a .docx with marks split across runs; the screen and the
// two previews saved as pictures.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/SalidasInformes.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "listings/VentanaPreview.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/word/DocumentoWord.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/P38.h"
#include "support/DocumentoPrueba.h"
#include "support/EjemploEstados.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TEST(ProgramaBalanceOficial1990Test, ElEjemploDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  const QString artefactos = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(artefactos);
  const QString pdf = QDir(artefactos).filePath(QStringLiteral("Balance1990.pdf"));
  QFile::remove(pdf);
  QList<TPaginaMaquetada> impresas;
  EstablecerImpresoraInformes([&impresas](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
    impresas << p;
    return true;
  });
  Escritorio().Limpiar();
  const auto quitar = qScopeGuard([] {
    EstablecerImpresoraInformes({});
    Escritorio().Limpiar();
  });
  QString error, titulo, textoPlantilla;
  bool abierta = false;
  QMap<QString, QString> etiquetas;
  QStringList ventanas, mensajes, documentos;
  int paginasPdf = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    if (!PrepararEjemplo1990({{2, 209, "430"}, {2, 225, "*57"}, {2, 101, "100"}, {2, 112, "129,6,7"}, {2, 321, "400"}},
                             error))
      return;
    ParametrosActual().LibrosOficiales = 2;
    Mensajes().Limpiar();
    if (!EnCinta(principal, 38)) return;
    auto* f = qobject_cast<TF38*>(principal.Pantalla(38));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    f->Periodo->setValor(QStringLiteral("2007"));
    f->PeriodoSalidaconCambio();
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("Pantalla38.png"));

    // Function 1 by its key: each page in its own preview window.
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    for (int i = 0; i < f->Previsualizaciones.size(); ++i) {
      TVentanaPreview* v = f->Previsualizaciones[i];
      if (!v) continue;
      ventanas << v->windowTitle();
      for (const TPaginaBandas& p : v->Paginas())
        for (const TMarcaPagina& m : p.Marcas)
          if (m.Clase == TMarcaPagina::Texto && m.Nombre.startsWith(QLatin1String("Campo")) && !m.Cadena.isEmpty())
            etiquetas.insert(m.Nombre, m.Cadena);
      CapturarArtefacto(v, QStringLiteral("Balance1990Pagina%1.png").arg(i + 1));
      v->close();
    }
    // Function 2: the two pages, printed through the test's printer into
    // one PDF.
    // The previews closed, the main window is the active one again.
    QApplication::setActiveWindow(&principal);
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    QCoreApplication::processEvents();
    if (!impresas.isEmpty() && EscribirPdfInforme(impresas, pdf)) paginasPdf = PaginasPdf(pdf);

    // The template run on a .docx whose marks the word processor split.
    const QString plantilla = entorno.Raiz.Ruta(QStringLiteral("DUVURO/PLANTI/BALANCE.docx"));
    QDir().mkpath(QFileInfo(plantilla).absolutePath());
    EscribirFicheroPrueba(plantilla, DocxPrueba(ParrafoDocx({"*NOMEMP* al *F", "EC*"}) +
                                                ParrafoDocx({"Tesoreria *TESORE", "* capital *CAPITA*"})));
    InsertarRegistroConCampos(74, {QStringLiteral("BALANCE"), QStringLiteral("TESORE")}, {"NOM", "DEBHAB", "CTA1"},
                              {QString(), 1, QStringLiteral("*57,430")});
    InsertarRegistroConCampos(74, {QStringLiteral("BALANCE"), QStringLiteral("CAPITA")}, {"NOM", "DEBHAB", "CTA1", "CTA2"},
                              {QString(), 2, QStringLiteral("100,129,6,"), QStringLiteral("7,400")});
    f->Tipo->setValor(3);
    f->TipoSalidaconCambio();
    f->Fichero->setValor(QStringLiteral("BALANCE"));
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("Pantalla38Personalizado.png"));
    QApplication::setActiveWindow(&principal);
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    documentos = Escritorio().documentos;
    if (!documentos.isEmpty()) {
      TDocumentoWord d;
      if (d.Abrir(documentos.first())) textoPlantilla = d.Texto();
    }
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Balance de Situación Oficial"));
  EXPECT_EQ(ventanas, (QStringList{QStringLiteral("Previsualización del Informe"),
                                   QStringLiteral("Previsualización del Informe")}));
  EXPECT_EQ(etiquetas.value("Campo208Actual"), "500,05");
  EXPECT_EQ(etiquetas.value("CampoDebeD6Actual"), "3.049,80");
  EXPECT_EQ(etiquetas.value("CampoHaberA1Actual"), "3.000,00");
  EXPECT_EQ(etiquetas.value("CampoHaberA6Actual"), "339,52");
  EXPECT_EQ(etiquetas.value("Campo320Actual"), "210,33");
  EXPECT_EQ(etiquetas.value("CampoDebeActual"), "3.549,85");
  EXPECT_EQ(etiquetas.value("CampoHaberActual"), "3.549,85");
  EXPECT_EQ(etiquetas.value("CampoEjercicioDebeActual"), "2015");
  EXPECT_FALSE(etiquetas.contains("CampoDebeAnterior"));
  EXPECT_EQ(impresas.size(), 2);
  EXPECT_EQ(paginasPdf, 2);
  EXPECT_EQ(mensajes, QStringList());
  ASSERT_EQ(documentos.size(), 1);
  EXPECT_TRUE(textoPlantilla.endsWith(QStringLiteral(" al 31/12/2015\nTesoreria 3.549,85 capital 3.549,85")))
      << textoPlantilla.toStdString();
}

}  // namespace
