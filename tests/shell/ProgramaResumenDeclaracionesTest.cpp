// The whole program, offscreen, with the demonstration company open on the
// local engine and linked to a fixture corporate-tax database of three
// companies (one saved with its quota and net amount to refund, one saved
// without a net amount, one not saved): "Resumen de declaraciones" (screen
// 214) opens from its ribbon button, proposes the year before today's, and
// its PDF button lists under options 1, 3, 6 and 7 the lines each option
// keeps, read from the PDF with pdftotext; the e-mail button opens the mail
// window with the listing's title as subject.

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/EnvioCorreo.h"
#include "controls/Entrada.h"
#include "corptax/P214.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/SociedadesPrueba.h"
#include "support/programa/EntornoPrograma.h"

namespace {

TEST(ProgramaResumenDeclaracionesTest, ListaCadaOpcionEnPdfYEnviaPorCorreo) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TSociedadesPrueba soc(entorno.Raiz, mbLocal);
  soc.Fila(1, {{"COD", 1}, {"NOM", "ALFA DEVUELVE SL"}});
  soc.Fila(1, {{"COD", 2}, {"NOM", "BETA SIN LIQUIDO SA"}});
  soc.Fila(1, {{"COD", 3}, {"NOM", "GAMMA SIN GRABAR SL"}});
  soc.Fila(30, {{"COD", 1}, {"ANO", 2014}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "-1.200,50"}});
  soc.Fila(30, {{"COD", 1}, {"ANO", 2014}, {"DAT", 2}, {"NOMCAS", "C0621"}, {"TEX", "-300,00"}});
  soc.Fila(30, {{"COD", 2}, {"ANO", 2014}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "800,00"}});
  soc.Fila(30, {{"COD", 3}, {"ANO", 2013}, {"DAT", 1}, {"NOMCAS", "C0599"}, {"TEX", "5,00"}});
  FijarReloj(QDateTime(QDate(2015, 3, 10), QTime(9, 0)));

  bool enCinta = false;
  int ano = 0;
  std::map<int, QString> textos;
  QStringList avisos;
  QString asunto;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TParametrosActual& p = ParametrosActual();
    p.Sociedades = true;
    p.BDDEVADA = QStringLiteral("SOC1");
    p.DiscoDEVADA.clear();
    p.TipoBdSOC = ObtenerAplicacion()->TipoBD;
    CambiarFormatoLibros(principal, p.FormatoLibros);
    enCinta = HabilitadaEnCinta(principal, 214);
    principal.Cinta()->ClickenOpcion(214);
    QCoreApplication::processEvents();
    QPointer<TF214> f = qobject_cast<TF214*>(principal.Pantalla(214));
    if (!f) {
      principal.close();
      return;
    }
    ano = f->Ejercicio->Valor().toInt();
    ObtenerAplicacion()->PDFReader = true;
    for (int opcion : {1, 3, 6, 7}) {
      f->Resultado->setValor(opcion);
      Escritorio().Limpiar();
      // Function 3, the PDF button of the bar.
      if (QToolButton* b = f->Barra1->Icono(3)) b->click();
      QCoreApplication::processEvents();
      const QString pdf = Escritorio().documentos.value(0);
      if (!pdf.isEmpty() && HayPdfATexto()) textos[opcion] = TextoPdf(pdf).simplified();
    }
    EstablecerDialogoCorreo([&](TDatosDialogoCorreo& d) {
      asunto = d.Asunto;
      return false;
    });
    f->Resultado->setValor(1);
    if (QToolButton* b = f->Barra1->Icono(5)) b->click();
    QCoreApplication::processEvents();
    EstablecerDialogoCorreo({});
    avisos = Mensajes().Textos();
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  FijarReloj(QDateTime());
  EXPECT_TRUE(enCinta);
  EXPECT_EQ(ano, 2014);
  EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
  EXPECT_EQ(asunto, QStringLiteral("Resumen de declaraciones Modelo 200. Ejercicio 2014"));
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ASSERT_EQ(textos.size(), 4u);
  const QString& todas = textos[1];
  EXPECT_TRUE(todas.contains(QStringLiteral("Resumen de declaraciones Modelo 200. Ejercicio 2014"))) << todas.toStdString();
  for (const char* t : {"Código", "Empresa", "Grabada", "Cuota", "Líquido"})
    EXPECT_TRUE(todas.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(todas.contains(QStringLiteral("ALFA DEVUELVE SL * -1.200,50 -300,00"))) << todas.toStdString();
  EXPECT_TRUE(todas.contains(QStringLiteral("BETA SIN LIQUIDO SA * 800,00 0,00"))) << todas.toStdString();
  // The company not saved: its name and nothing after it.
  const int gamma = todas.indexOf(QStringLiteral("GAMMA SIN GRABAR SL"));
  ASSERT_GE(gamma, 0);
  EXPECT_FALSE(todas.mid(gamma).contains(QLatin1Char('*'))) << todas.toStdString();
  const struct {
    int opcion;
    const char *subtitulo, *empresa;
  } filtros[] = {{3, "Cuota del ejercicio a devolver", "ALFA DEVUELVE SL"},
                 {6, "Declaraciones cuota cero", "BETA SIN LIQUIDO SA"},
                 {7, "Declaraciones no grabadas", "GAMMA SIN GRABAR SL"}};
  for (const auto& c : filtros) {
    const QString& t = textos[c.opcion];
    EXPECT_TRUE(t.contains(QString::fromUtf8(c.subtitulo))) << c.opcion << " " << t.toStdString();
    for (const char* e : {"ALFA DEVUELVE SL", "BETA SIN LIQUIDO SA", "GAMMA SIN GRABAR SL"})
      EXPECT_EQ(t.contains(QLatin1String(e)), QLatin1String(e) == QLatin1String(c.empresa))
          << c.opcion << " " << e << " " << t.toStdString();
  }
}

}  // namespace
