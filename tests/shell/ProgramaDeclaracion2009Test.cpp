// The whole program, offscreen, with the demonstration company open on the
// local engine, the corporate tax in use and the worked company of the
// returns of 2009 and 2010 written into it: the menu's entry
// "Visualización de la declaración 2009" (and, on the same company moved
// one year, 2010's) opens the year's screen on its period; the calculation
// confirmed fills the statement, correction, settlement and identification
// boxes to the cent, F1 stores them, the window closes without a question
// and the reopened screen shows the stored return without asking. F5
// writes the 2009 file, F6 prints the 2009 draft.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "app/VisorPDF.h"
#include "corptax/Declaracion200.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EjemploImpuesto200.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

struct TCasoAno {
  int Ano;
  int Opcion;
  QStringList Casillas;  // "name=text" as the calculation shows them
};

TFDeclaracion200* Declaracion(int Ano) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TFDeclaracion200*>(w); f && f->isVisible() && f->Estado().Ejercicio == Ano) return f;
  return nullptr;
}

QStringList Casillas(TFDeclaracion200* f, const QStringList& Nombres) {
  QStringList r;
  for (const QString& n : Nombres) {
    const QString nombre = n.section(QLatin1Char('='), 0, 0);
    QWidget* w = f->Casilla(nombre);
    auto* l = qobject_cast<QLabel*>(w);
    r << nombre + '=' + (l ? l->text() : QStringLiteral("(no hay)"));
  }
  return r;
}

class ProgramaDeclaracion2009 : public ::testing::TestWithParam<TCasoAno> {};

TEST_P(ProgramaDeclaracion2009, CalculaElEjemploGrabaYLoReabreGrabado) {
  const TCasoAno& caso = GetParam();
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool escrito = false, habilitada = false, grabada = false;
  QString periodo;
  QStringList preguntas, calculadas, reabiertas;
  int preguntasAlCerrar = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    escrito = EscribirEjemploImpuesto200(caso.Ano);
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    habilitada = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(caso.Opcion);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    // The entry of the menu catalogue the main window opens.
    a->EntrarenOpcion(caso.Opcion);
    QApplication::processEvents();
    if (QPointer<TFDeclaracion200> p = Declaracion(caso.Ano)) {
      preguntas = Mensajes().Textos();
      periodo = p->Periodo->Valor().toString().trimmed();
      calculadas = Casillas(p, caso.Casillas);
      Teclado::Pulsar(Qt::Key_F1);
      grabada = ExistenCasillasGrabadas(140, QString::number(caso.Ano));
      Mensajes().Limpiar();
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      preguntasAlCerrar = static_cast<int>(Mensajes().Confirmaciones().size());
    }
    Mensajes().Limpiar();
    a->EntrarenOpcion(caso.Opcion);
    QApplication::processEvents();
    if (QPointer<TFDeclaracion200> q = Declaracion(caso.Ano)) {
      reabiertas = Casillas(q, caso.Casillas);
      preguntas << Mensajes().Textos();
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(escrito);
  EXPECT_TRUE(habilitada);
  EXPECT_EQ(periodo, QString::number(caso.Ano));
  EXPECT_EQ(preguntas,
            QStringList{QStringLiteral("El impuesto de sociedades del ejercicio %1 no está grabado|Confirme que desea "
                                       "calcularlo")
                            .arg(caso.Ano)});
  EXPECT_EQ(calculadas.join(' ').toStdString(), caso.Casillas.join(' ').toStdString());
  EXPECT_TRUE(grabada);
  EXPECT_EQ(preguntasAlCerrar, 0);
  EXPECT_EQ(reabiertas.join(' ').toStdString(), caso.Casillas.join(' ').toStdString());
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

INSTANTIATE_TEST_SUITE_P(
    Anos, ProgramaDeclaracion2009,
    ::testing::Values(
        TCasoAno{2009, 291,
                 {"B0329=200.000,00", "B0327=200.000,00", "B0331=200.000,00", "B1301=60.000,00", "B0501=260.000,00",
                  "B0209=1.500,00", "B1303=10.000,00", "B1401=1.000,00", "B1402=250,00", "T1417=11.000,00",
                  "T1418=250,00", "B0550=270.750,00", "B0547=80.000,00", "B0552=190.750,00", "C0595=1.500,00",
                  "C0601=5.000,00", "C1003=1", "C1010C=2010", "C0052=X", "C0055=X", "NIF_A_1=11111111H",
                  "Domicilio_A_1=Madrid", "SumaParticipaciones=25,00"}},
        TCasoAno{2010, 299,
                 {"B0333=200.000,00", "B0327=200.000,00", "B0335=200.000,00", "B1301=60.000,00", "B0501=260.000,00",
                  "B0209=1.500,00", "B1303=10.000,00", "T1417=10.000,00", "T1418=0,00", "B0550=270.000,00",
                  "B0547=80.000,00", "B0552=190.000,00", "C0595=1.500,00", "C0601=5.000,00", "C1003=1",
                  "C1010C=2011", "C0052=X", "C0055=X", "NIF_A_1=11111111H", "Domicilio_A_1=Madrid",
                  "SumaParticipaciones=25,00"}}),
    [](const auto& i) { return std::to_string(i.param.Ano); });

// F5 on the worked company of 2009: the return saved, the agency's file
// written into the company's folder equal to the golden record worked out
// from the 2009 design (ISO-8859-1, CR LF), each line of its page's length,
// and the offer of the agency's page (answered no) after it.
TEST(ProgramaDeclaracion2009Test, F5EscribeElFicheroDelEjemplo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString carpeta = dir.path() + QLatin1Char('/');
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList preguntas;
  QByteArray fichero;
  bool grabada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The program's version is written in the file's opening line.
    ObtenerAplicacion()->VersionPrograma = 15300;
    EscribirEjemploImpuesto200(2009);
    ParametrosActual().Sociedades = true;
    ParametrosActual().RutaFicherosAEAT = carpeta;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(291);
    QApplication::processEvents();
    if (QPointer<TFDeclaracion200> p = Declaracion(2009)) {
      Mensajes().Limpiar();
      Mensajes().Responder(false);
      Teclado::Pulsar(Qt::Key_F5);
      preguntas = Mensajes().Textos();
      grabada = ExistenCasillasGrabadas(140, QStringLiteral("2009"));
      QFile f(carpeta + QStringLiteral("B1234567.200"));
      if (f.open(QIODevice::ReadOnly)) fichero = f.readAll();
      p->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(grabada);
  // The example's activity has no CNAE code, which page 1 asks for (the
  // CNAE-2009 code, Real Decreto 475/2007): the warning, then the file.
  EXPECT_EQ(preguntas, (QStringList{QStringLiteral("El código CNAE de la actividad no es válido|"),
                                    QStringLiteral("Se ha generado el fichero ") + carpeta +
                                    QStringLiteral("B1234567.200|¿ Desea acceder a la página Web de la Agencia "
                                                   "Tributaria ?")}));
  ASSERT_FALSE(fichero.isEmpty());
  const QByteArray dorado = LeerDorado(QStringLiteral("200-2009-ejemplo.fichero"));
  ASSERT_FALSE(dorado.isEmpty());
  EXPECT_EQ(DiferenciaConDorado(fichero, dorado), QString());
  const std::map<QByteArray, int> longitudes = {
      {"<T20002009", 645}, {"<T200001", 651}, {"<T200002", 1874}, {"<T200003", 836}, {"<T200004", 564},
      {"<T200005", 751},   {"<T200006", 445}, {"<T200007", 853},  {"<T200008", 445}, {"<T200009", 377},
      {"<T200010", 2281},  {"<T200011", 2060}, {"<T200012", 1550}, {"<T200013", 755}, {"<T200014", 785},
      {"<T200015", 2775},  {"<T200016", 2249}, {"<T200017", 2536}, {"<T200018", 1220}, {"<T200019", 920},
      {"<T200020", 1662},  {"<T200021", 810},  {"<T200022", 2282}, {"<T200DID", 333}, {"</T20002009", 18}};
  ASSERT_TRUE(fichero.endsWith("\r\n"));
  for (const QByteArray& l : fichero.chopped(1).split('\n')) {
    ASSERT_TRUE(l.endsWith('\r')) << l.left(12).toStdString();
    const QByteArray linea = l.chopped(1);
    const QByteArray etiqueta = linea.startsWith("<T20002009")    ? linea.left(10)
                                : linea.startsWith("</T20002009") ? linea.left(11)
                                                                  : linea.left(8);
    const auto e = longitudes.find(etiqueta);
    ASSERT_NE(e, longitudes.end()) << linea.left(12).toStdString();
    EXPECT_EQ(linea.size(), e->second) << linea.left(12).toStdString();
  }
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// F6 on the worked company of 2009: the return saved and its 25 pages
// printed, the first with the company's name, the page of the profit and
// loss result with B0329's amount. The first page is kept as a picture.
TEST(ProgramaDeclaracion2009Test, F6ImprimeLasVeinticincoPaginasDelBorrador) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList borrador;
  QString resultado;
  bool grabada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirEjemploImpuesto200(2009);
    ParametrosActual().Sociedades = true;
    ParametrosActual().Nombre = QStringLiteral("SOCIEDAD DEL BORRADOR SL");
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(291);
    QApplication::processEvents();
    QPointer<TFDeclaracion200> p = Declaracion(2009);
    if (!p) return;
    if (auto* l = qobject_cast<QLabel*>(p->Casilla(QStringLiteral("B0329")))) resultado = l->text();
    ObtenerAplicacion()->PDFReader = false;
    const QString artefactos = QDir::current().filePath(QStringLiteral("artefactos"));
    QDir().mkpath(artefactos);
    QString pdf;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      pdf = d.FicheroPDF;
      PaginaPdfAPng(pdf, 1, QDir(artefactos).filePath(QStringLiteral("Borrador2009_Pagina1.png")));
    });
    p->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F6);
    EstablecerVisorPDF({});
    if (!pdf.isEmpty()) borrador = TextoPdf(pdf).split(QLatin1Char('\f'));
    grabada = ExistenCasillasGrabadas(140, QStringLiteral("2009"));
    p->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(grabada);
  EXPECT_EQ(resultado, QStringLiteral("200.000,00"));
  ASSERT_TRUE(HayPdfATexto());
  ASSERT_GE(borrador.size(), 25) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(borrador[0].contains(QStringLiteral("SOCIEDAD DEL BORRADOR SL")));
  EXPECT_TRUE(borrador[7].contains(QStringLiteral("200.000,00")));  // page 8, B0329
  EXPECT_FALSE(borrador[0].contains(QStringLiteral("200.000,00")));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
