// The whole program, offscreen, on the demonstration company (local
// engine): "Generación de la memoria" (screen 170) opened from the ribbon
// and worked by keyboard for a period whose code is not its year. F1 in
// the standard format shows the notes' six pages in the scripted viewer;
// the personalised format, chosen in its list, asks and makes the period's
// document from the template (the program's, or the user's named in the
// company's deposit data), hands it to the desktop, and F1 later only
// reopens it; delete keeps it on the default answer and removes it on yes.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "filing/P170.h"
#include "filing/data/ProcesosDocumentos.h"
#include "platform/word/DocumentoWord.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/DocumentoPrueba.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/DepositoPrograma.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

struct TCasoMemoria {
  const char* Nombre;
  const char* PlantillaUsuario;  // SOPIV4 of the deposit data; empty: none
  const char* Texto;             // what the generated document says
};

class ProgramaMemoriaTest : public ::testing::TestWithParam<TCasoMemoria> {};

TEST_P(ProgramaMemoriaTest, EstandarPersonalizadaYBorradoDesdeLaCinta) {
  const TCasoMemoria& k = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false, trasNo = false, trasSi = true, formatoReabierto = false;
  int paginas = -1;
  QString pdf, textoPdf, documento, textoDocumento;
  QStringList mensajes, preguntas, abiertos, reapertura, borrado;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCierrePrograma cerrar{principal};
    TAplicacion& a = *ObtenerAplicacion();
    TParametrosActual& p = ParametrosActual();
    ActivarDeposito(principal);
    p.PeriodoAnterior.clear();
    p.FormatoLibros = 1;
    p.Nombre = QStringLiteral("DEMOSTRACION SL");
    if (DatosPrincipal().AnoCuentas < 2014) DatosPrincipal().AnoCuentas = 2014;
    InsertarRegistroConCampos(20, {QStringLiteral("EJ14")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Ejercicio 2014"), 20140101, 20141231, 2});
    TValoresAsiento()
        .Entero("FORCUE", 1)
        .Entero("FECJUN", 20150625)
        .Entero("FECEMI", 20150626)
        .Entero("FECFOR", 20150320)
        .Importe("SIT1", 800.0)
        .GrabarConClave(414, {QStringLiteral("EJ14")});
    TValoresAsiento().Texto("NOMEMP", QStringLiteral("DEMOSTRACION SL")).GrabarConClave(12, {QStringLiteral("1")});
    if (*k.PlantillaUsuario) {
      TValoresAsiento().Texto("SOPIV4", QString::fromLatin1(k.PlantillaUsuario)).GrabarConClave(12, {QStringLiteral("14")});
      QDir().mkpath(CarpetaPlantillasUsuario());
      if (!EscribirFicheroPrueba(
              QDir(CarpetaPlantillasUsuario()).filePath(QString::fromLatin1(k.PlantillaUsuario) + QStringLiteral(".DOC")),
              DocxPrueba(ParrafoDocx({"Memoria propia de *NOM", "EMP* del ejercicio *EJER*"}))))
        return;
    }
    a.PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    if (!EnCinta(principal, 170)) return;
    auto* f = qobject_cast<TF170*>(principal.Pantalla(170));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    const auto periodo = [&] {
      f->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("EJ14"));
      Teclado::Salir();
      f->Periodo->Foco();
    };
    periodo();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    paginas = PaginasPdf(pdf);
    if (!pdf.isEmpty() && HayPdfATexto()) textoPdf = TextoPdf(pdf);
    mensajes = Mensajes().Textos();
    // The personalised format, chosen in its list: asked, then made.
    Mensajes().Limpiar();
    f->Formato->Foco();
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Salir();
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    preguntas = Mensajes().Textos();
    documento = f->DocumentoGenerado();
    TDocumentoWord d;
    if (d.Abrir(documento)) textoDocumento = d.Texto();
    abiertos = Escritorio().documentos;
    // Once made, F1 only reopens it.
    Mensajes().Limpiar();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    reapertura = Mensajes().Textos();
    // Delete: "no" is the default answer; the period is emptied either way.
    Mensajes().Limpiar();
    Teclado::Pulsar(Qt::Key_F5);
    QCoreApplication::processEvents();
    borrado = Mensajes().Textos();
    trasNo = QFileInfo::exists(documento);
    periodo();
    formatoReabierto = f->Formato->Valor().toInt() == 2;
    Mensajes().Responder(true);
    Teclado::Pulsar(Qt::Key_F5);
    QCoreApplication::processEvents();
    trasSi = QFileInfo::exists(documento);
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_FALSE(pdf.isEmpty()) << mensajes.join('\n').toStdString();
  EXPECT_EQ(paginas, 6);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  EXPECT_EQ(preguntas, QStringList{"No esta generado el documento de memoria del ejercicio|"
                                   "¿Desea generarlo a partir de la plantilla asignada?"});
  EXPECT_TRUE(QFileInfo(documento).fileName().endsWith(QStringLiteral("MEJ14.DOC"))) << documento.toStdString();
  EXPECT_EQ(abiertos, QStringList{documento});
  EXPECT_TRUE(textoDocumento.contains(QString::fromUtf8(k.Texto))) << textoDocumento.toStdString();
  EXPECT_FALSE(textoDocumento.contains(QRegularExpression(QStringLiteral("\\*[A-Z0-9]+\\*")))) << textoDocumento.toStdString();
  EXPECT_EQ(reapertura, QStringList{"El programa accederá al documento de memoria ya generado|"});
  EXPECT_EQ(borrado, QStringList{"Confirme que desea borrar el documento de memoria existente|"});
  EXPECT_TRUE(trasNo);
  EXPECT_TRUE(formatoReabierto);
  EXPECT_FALSE(trasSi);
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QStringLiteral("MEMORIA ANUAL DE LA SOCIEDAD DEMOSTRACION SL"))) << textoPdf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Plantillas, ProgramaMemoriaTest,
    ::testing::Values(TCasoMemoria{"DelPrograma", "", "MEMORIA PYMES DEL EJERCICIO 2014"},
                      TCasoMemoria{"DelUsuario", "MIMEM", "Memoria propia de DEMOSTRACION SL del ejercicio 2014"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
