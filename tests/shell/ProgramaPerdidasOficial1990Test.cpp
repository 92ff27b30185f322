// The whole program, offscreen, on the demonstration company (local
// engine): the worked example posted and closed in period "2007", the
// 1990-chart profit-and-loss lines of its accounts, screen 37 "Pérdidas y
// Ganancias Oficial" opened from the ribbon; the form previewed with its
// amounts and results, printed to a PDF through the test's printer, and a
// .docx template run with an account row, a formula row and the company
// marks; the screen and the preview saved as pictures.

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
#include "statements/P37.h"
#include "support/DocumentoPrueba.h"
#include "support/EjemploEstados.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TEST(ProgramaPerdidasOficial1990Test, ElEjemploDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  const QString artefactos = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(artefactos);
  const QString pdf = QDir(artefactos).filePath(QStringLiteral("PyG1990.pdf"));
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
    if (!PrepararEjemplo1990({{1, 2, "600"}, {1, 5, "640"}, {1, 101, "700"}}, error)) return;
    ParametrosActual().LibrosOficiales = 2;
    Mensajes().Limpiar();
    if (!EnCinta(principal, 37)) return;
    auto* f = qobject_cast<TF37*>(principal.Pantalla(37));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    f->Periodo->setValor(QStringLiteral("2007"));
    f->PeriodoSalidaconCambio();
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("Pantalla37.png"));

    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    for (const QPointer<TVentanaPreview>& v : f->Previsualizaciones) {
      if (!v) continue;
      ventanas << v->windowTitle();
      for (const TPaginaBandas& p : v->Paginas())
        for (const TMarcaPagina& m : p.Marcas)
          if (m.Clase == TMarcaPagina::Texto && m.Nombre.startsWith(QLatin1String("Campo")) && !m.Cadena.isEmpty())
            etiquetas.insert(m.Nombre, m.Cadena);
      CapturarArtefacto(v, QStringLiteral("PyG1990Pagina1.png"));
      v->close();
    }
    // The previews closed, the main window is the active one again.
    QApplication::setActiveWindow(&principal);
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    QCoreApplication::processEvents();
    if (!impresas.isEmpty() && EscribirPdfInforme(impresas, pdf)) paginasPdf = PaginasPdf(pdf);

    const QString plantilla = entorno.Raiz.Ruta(QStringLiteral("DUVURO/PLANTI/PYG.docx"));
    QDir().mkpath(QFileInfo(plantilla).absolutePath());
    EscribirFicheroPrueba(plantilla, DocxPrueba(ParrafoDocx({"*NIFEMP* al *FEC*"}) +
                                                ParrafoDocx({"Ingresos *IN", "G* resultado *RES* [*RES_A*]"})));
    for (const auto& [eti, lado, cta] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"ING", 2, "7"}, {"GAS", 1, "6"}, {"RES", 2, "(ING-GAS)>0"}})
      InsertarRegistroConCampos(74, {QStringLiteral("PYG"), QString::fromLatin1(eti)}, {"NOM", "DEBHAB", "CTA1"},
                                {QString(), lado, QString::fromLatin1(cta)});
    f->Tipo->setValor(3);
    f->TipoSalidaconCambio();
    f->Fichero->setValor(QStringLiteral("PYG"));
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
  EXPECT_EQ(titulo, QStringLiteral("Pérdidas y Ganancias Oficial"));
  EXPECT_EQ(ventanas, QStringList{QStringLiteral("Previsualización del Informe")});
  EXPECT_EQ(etiquetas.value("Campo2Actual"), "1.210,33");
  EXPECT_EQ(etiquetas.value("Campo5Actual"), "450,25");
  EXPECT_EQ(etiquetas.value("Campo101Actual"), "2.000,10");
  EXPECT_EQ(etiquetas.value("CampoAActual"), "1.660,58");
  EXPECT_EQ(etiquetas.value("CampoBActual"), "2.000,10");
  for (const char* r : {"CampoIDebeActual", "CampoIIIDebeActual", "CampoVDebeActual", "CampoVIDebeActual"})
    EXPECT_EQ(etiquetas.value(QString::fromLatin1(r)), "339,52") << r;
  for (const char* r : {"CampoIHaberActual", "CampoIIHaberActual", "CampoIIIHaberActual", "CampoIVHaberActual",
                        "CampoVHaberActual", "CampoVIHaberActual"})
    EXPECT_FALSE(etiquetas.contains(QString::fromLatin1(r))) << r;
  EXPECT_EQ(etiquetas.value("CampoEjercicioDebeActual"), "2007");
  EXPECT_EQ(impresas.size(), 1);
  EXPECT_EQ(paginasPdf, 1);
  EXPECT_EQ(mensajes, QStringList());
  ASSERT_EQ(documentos.size(), 1);
  EXPECT_TRUE(textoPlantilla.endsWith(QStringLiteral(" al 31/12/2015\nIngresos 2.000,10 resultado 339,52 []")))
      << textoPlantilla.toStdString();
}

}  // namespace
