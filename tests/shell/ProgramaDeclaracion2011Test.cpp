// The whole program, offscreen, with the demonstration company open on the
// local engine, the corporate tax in use and the worked company of the
// returns moved to 2011 (its 2010 return stored): the menu's entry
// "Visualización de la declaración 2011" opens screen 295 on the period of
// 2011; the calculation confirmed opens the negative bases from the 2010
// return; an applied amount typed in row 2 above what is left of the base
// is cut with its message; F1 stores the return, F5 writes the agency's
// file "<tax id>_2011.200" with each line of the 2011 design's length and
// F6 prints the 23 pages of the draft; pages 13 and 14 to the cent and
// F7's summary of 2011.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "corptax/P295.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/EjemploImpuesto200.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/DeclaracionPrograma.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

QString Texto(TF295* f, const char* Nombre) {
  QWidget* w = f->Casilla(QString::fromLatin1(Nombre));
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<TEntrada*>(w)) return e->Valor().toString();
  return QStringLiteral("(no hay)");
}

QStringList Casillas(TF295* f, std::initializer_list<const char*> Nombres) {
  QStringList r;
  for (const char* n : Nombres) r << QString::fromLatin1(n) + '=' + Texto(f, n);
  return r;
}

TEST(ProgramaDeclaracion2011Test, CalculaTecleaGrabaEscribeElFicheroEImprimeElBorrador) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString carpeta = dir.path() + QLatin1Char('/');
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool escrito = false, habilitada = false, grabada = false;
  QString periodo;
  QStringList preguntas, calculadas, aviso, tecleadas, fichero, borrador;
  QByteArray datos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    escrito = EscribirEjemploImpuesto200(2011);
    ParametrosActual().Sociedades = true;
    ParametrosActual().RutaFicherosAEAT = carpeta;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    habilitada = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(295);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    a->EntrarenOpcion(295);
    QApplication::processEvents();
    QPointer<TF295> f = DeclaracionVisible<TF295>();
    if (!f) {
      principal.close();
      return;
    }
    preguntas = Mensajes().Textos();
    periodo = f->Periodo->Valor().toString().trimmed();
    calculadas = Casillas(f, {"C0640", "C0641", "C0643", "C0644", "B0547", "B0552", "B0558", "B0562", "C0835"});
    // Row 2's applied box: 250,000.00 is above the 220,000.00 left, and
    // then above its opening.
    f->MostrarPagina(15);
    qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("C0644")))->Foco();
    Mensajes().Limpiar();
    Teclado::Teclear(QStringLiteral("250000"));
    Teclado::Salir();
    aviso = Mensajes().Textos();
    tecleadas = Casillas(f, {"C0644", "C0645", "B0547"});
    Teclado::Pulsar(Qt::Key_F1);
    grabada = ExistenCasillasGrabadas(140, QStringLiteral("2011"));
    Mensajes().Limpiar();
    Mensajes().Responder(false);
    Teclado::Pulsar(Qt::Key_F5);
    fichero = Mensajes().Textos();
    QFile salida(carpeta + QStringLiteral("B1234567_2011.200"));
    if (salida.open(QIODevice::ReadOnly)) datos = salida.readAll();
    borrador = ImprimirListado200(f, Qt::Key_F6, 1, QStringLiteral("Borrador2011_Pagina1.png"));
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(escrito);
  EXPECT_TRUE(habilitada);
  EXPECT_EQ(periodo, QStringLiteral("2011"));
  EXPECT_EQ(preguntas,
            QStringList{"El impuesto de sociedades del ejercicio 2011 no está grabado|Confirme que desea calcularlo"});
  // Rate 25 within the 2011 band of 300,000.00.
  EXPECT_EQ(calculadas.join(' ').toStdString(),
            "C0640=50000 C0641=50000 C0643=30000 C0644=30000 B0547=80.000,00 B0552=190.000,00 B0558=25,00 "
            "B0562=47.500,00 C0835=5000");
  EXPECT_EQ(aviso, QStringList{QStringLiteral("No se puede aplicar un importe superior al límite|")});
  EXPECT_EQ(tecleadas.join(' ').toStdString(), "C0644=30000 C0645=0,00 B0547=80.000,00");
  EXPECT_TRUE(grabada);
  // The example's activity has no CNAE code, which page 1 asks for (the
  // CNAE-2009 code, Real Decreto 475/2007): the warning, then the file.
  EXPECT_EQ(fichero, (QStringList{QStringLiteral("El código CNAE de la actividad no es válido|"),
                                  QStringLiteral("Se ha generado el fichero ") + carpeta +
                                      QStringLiteral("B1234567_2011.200|¿ Desea acceder a la página Web de la "
                                                     "Agencia Tributaria ?")}));
  // Each line as long as the 2011 design gives its page, CR LF after every
  // line, ISO-8859-1.
  ASSERT_FALSE(datos.isEmpty());
  const std::map<QByteArray, int> longitudes = {
      {"<T20002011", 945}, {"<T200001", 616}, {"<T200002", 1874}, {"<T200003", 836}, {"<T200004", 564},
      {"<T200005", 751},   {"<T200006", 445}, {"<T200007", 853},  {"<T200008", 513}, {"<T200009", 377},
      {"<T200010", 2281},  {"<T200011", 2060}, {"<T200012", 1516}, {"<T200013", 653}, {"<T200014", 785},
      {"<T200015", 2830},  {"<T200016", 2468}, {"<T200017", 2621}, {"<T200018", 1220}, {"<T200019", 920},
      {"<T200020", 1730},  {"<T200021", 810},  {"<T200022", 2282}, {"<T200DID", 287}, {"</T20002011", 18}};
  ASSERT_TRUE(datos.endsWith("\r\n"));
  const QList<QByteArray> lineas = datos.chopped(1).split('\n');
  QList<QByteArray> etiquetas;
  for (const QByteArray& l : lineas) {
    ASSERT_TRUE(l.endsWith('\r')) << l.left(12).toStdString();
    const QByteArray linea = l.chopped(1);
    const QByteArray etiqueta = linea.startsWith("<T20002011")    ? linea.left(10)
                                : linea.startsWith("</T20002011") ? linea.left(11)
                                                                  : linea.left(8);
    etiquetas << etiqueta;
    const auto e = longitudes.find(etiqueta);
    ASSERT_NE(e, longitudes.end()) << linea.left(12).toStdString();
    EXPECT_EQ(linea.size(), e->second) << linea.left(12).toStdString();
  }
  // The pages with amounts: page 15 (the negative bases) and page 16 (the
  // reinvestment carried from 2010) among them.
  EXPECT_TRUE(etiquetas.contains("<T200015"));
  EXPECT_TRUE(etiquetas.contains("<T200016"));
  // Page 1 from position 11: the period's dates and kind, then the CNAE
  // and the tax id.
  const QByteArray pagina1 = lineas.value(1);
  EXPECT_EQ(pagina1.mid(10, 17), QByteArray("20110101201112311"));
  EXPECT_TRUE(pagina1.contains("B12345674"));
  ASSERT_TRUE(HayPdfATexto());
  ASSERT_GE(borrador.size(), 23) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(borrador[0].contains(QStringLiteral("EJEMPLO, S.L.")));
  EXPECT_TRUE(borrador.join(QString()).contains(QStringLiteral("190.000,00")));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The same company calculated from the menu: pages 13 and 14 to the cent
// (rate 25 within the band, the reinvestment carried from 2010, the
// activities within 35 per cent as LIM1 alone stays below a tenth of the
// quota, the donation carried), saved, and F7 printing the summary of 2011
// with its title and the subtracted boxes in parentheses.
TEST(ProgramaDeclaracion2011Test, LasPaginas13Y14YElResumen) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList pagina13, pagina14, resumen;
  bool grabada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    EscribirEjemploImpuesto200(2011);
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(295);
    QApplication::processEvents();
    QPointer<TF295> f = DeclaracionVisible<TF295>();
    if (!f) {
      principal.close();
      return;
    }
    f->MostrarPagina(13);
    pagina13 = Casillas(f, {"B0550", "B0547", "B0552", "B0558", "B0562"});
    f->MostrarPagina(14);
    pagina14 = Casillas(f, {"T14_1", "C0582", "C0585", "C0588", "C0565", "T14_2", "C0592", "C0595", "C0599", "T14_3",
                            "C0611", "C0621"});
    Teclado::Pulsar(Qt::Key_F1);
    grabada = ExistenCasillasGrabadas(140, QStringLiteral("2011"));
    resumen = ImprimirListado200(f, Qt::Key_F7, 1, QStringLiteral("Resumen2011.png"));
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(pagina13.join(' ').toStdString(),
            "B0550=270.000,00 B0547=80.000,00 B0552=190.000,00 B0558=25,00 B0562=47.500,00");
  EXPECT_EQ(pagina14.join(' ').toStdString(),
            "T14_1=0,00 C0582=47.500,00 C0585=5.000,00 C0588=16.625,00 C0565=2.000,00 T14_2=23.625,00 "
            "C0592=23.875,00 C0595=1.500,00 C0599=22.375,00 T14_3=15.000,00 C0611=7.375,00 C0621=7.375,00");
  EXPECT_TRUE(grabada);
  ASSERT_TRUE(HayPdfATexto());
  ASSERT_FALSE(resumen.isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  for (const char* t : {"IMPUESTO DE SOCIEDADES 2011", "(1.500,00)", "(15.000,00)", "(80.000,00)", "7.375,00"})
    EXPECT_TRUE(resumen[0].contains(QString::fromUtf8(t))) << t << '\n' << resumen[0].toStdString();
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
