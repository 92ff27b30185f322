// The whole program, offscreen, with the demonstration company open on the
// local engine and the corporate tax in use: the menu's option 299
// ("Visualización de la declaración 2010") opens screen 299 on the first
// period begun in 2010 showing its complementary return; a box typed on
// page 21 is saved with F1 into file 150, entries before labels, the window closes
// without a question, and F2 on the reopened screen deletes the
// complementary return and leaves the ordinary one.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <initializer_list>
#include <map>
#include <utility>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "corptax/P139.h"
#include "corptax/P209.h"
#include "corptax/P213.h"
#include "corptax/P239.h"
#include "corptax/P269.h"
#include "corptax/P299.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/DeclaracionPrograma.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

TF299* Declaracion() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF299*>(w); f && f->isVisible()) return f;
  return nullptr;
}

// The rows of a stored return, "DAT/NOMCAS=TEX" in DAT order.
QStringList Filas(int Fichero, const QString& Periodo) {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(Fichero, QStringLiteral("ANO,DAT"), QStringLiteral("DAT,NOMCAS,TEX"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), Periodo)}));
  for (c ? c->First() : void(); c && !c->Eof(); c->Next())
    r << QStringLiteral("%1/%2=%3")
             .arg(c->FieldByName(QStringLiteral("DAT"))->AsInteger())
             .arg(c->FieldByName(QStringLiteral("NOMCAS"))->AsString().trimmed(),
                  c->FieldByName(QStringLiteral("TEX"))->AsString());
  return r;
}

TEST(ProgramaDeclaracion2010Test, SeAbreDesdeElMenuEnLaComplementariaGrabaYBorra) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool activa = false, abierta = false, reabierta = false;
  QString periodo, c0567;
  int tipo = 0, preguntasAlCerrar = -1;
  QStringList grabadas, ordinaria, complementariaBorrada;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("B10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(20, {QStringLiteral("A10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("2010-2011"), 20100701, 20110630, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("A10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("50,00"), QStringLiteral("C0567")});
    InsertarRegistroConCampos(150, {QStringLiteral("A10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("75,00"), QStringLiteral("C0567")});
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    activa = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(299);
    a->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> p = Declaracion();
    abierta = p != nullptr;
    if (p) {
      periodo = p->Periodo->Valor().toString().trimmed();
      tipo = p->Complementaria->Valor().toInt();
      c0567 = qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0567")))->Valor().toString();
      p->MostrarPagina(21);
      auto* c0634 = qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0634")));
      c0634->Foco();
      Teclado::Teclear(QStringLiteral("300"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      grabadas = Filas(150, QStringLiteral("A10"));
      Mensajes().Limpiar();
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      preguntasAlCerrar = static_cast<int>(Mensajes().Confirmaciones().size());
    }
    a->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> q = Declaracion();
    reabierta = q != nullptr;
    if (q) {
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F2);
      complementariaBorrada = Filas(150, QStringLiteral("A10"));
      ordinaria = Filas(140, QStringLiteral("A10"));
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(periodo, QStringLiteral("A10"));
  EXPECT_EQ(tipo, 2);
  EXPECT_EQ(c0567.toDouble(), 75.0);
  // The entries first, then the labels (the identification's among them).
  EXPECT_EQ(grabadas.mid(0, 2), (QStringList{"1/C0567=75,00", "2/C0634=300,00"}));
  EXPECT_EQ(grabadas.filter(QStringLiteral("/EtiDomiciliacion=Domiciliación")).size(), 1);
  EXPECT_EQ(preguntasAlCerrar, 0);
  EXPECT_TRUE(reabierta);
  EXPECT_TRUE(complementariaBorrada.isEmpty());
  EXPECT_EQ(ordinaria, QStringList{"1/C0567=50,00"});
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// F5 saves the return and writes the agency's file into the company's
// folder; the offer of the agency's page answered no.
TEST(ProgramaDeclaracion2010Test, F5GrabaYEscribeElFicheroDeLaAgencia) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  bool abierta = false, escrito = false;
  QStringList preguntas, grabadas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("B10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("B10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("50,00"), QStringLiteral("C0567")});
    ParametrosActual().Sociedades = true;
    ParametrosActual().RutaFicherosAEAT = dir.path() + QLatin1Char('/');
    ParametrosActual().CIF = QStringLiteral("B12345678");
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    a->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> p = Declaracion();
    abierta = p != nullptr;
    if (p) {
      Mensajes().Limpiar();
      Mensajes().Responder(false);
      Teclado::Pulsar(Qt::Key_F5);
      preguntas = Mensajes().Textos();
      grabadas = Filas(140, QStringLiteral("B10"));
      escrito = QFile::exists(dir.path() + QStringLiteral("/B1234567.200"));
      p->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(escrito);
  // The example's activity has no CNAE code, which page 1 asks for (the
  // CNAE-2009 code, Real Decreto 475/2007): the warning, then the file.
  EXPECT_EQ(preguntas, (QStringList{QStringLiteral("El código CNAE de la actividad no es válido|"),
                                    QStringLiteral("Se ha generado el fichero ") + dir.path() +
                                    QStringLiteral("/B1234567.200|¿ Desea acceder a la página Web de la Agencia "
                                                   "Tributaria ?")}));
  EXPECT_EQ(grabadas.value(0), QStringLiteral("1/C0567=50,00"));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company (characteristic 6, its account, the statements, the
// annexes and the payments), calculated on opening and written with F5 into
// the company's folder.
struct TEjemploFichero2010 {
  QByteArray fichero;
  QStringList textos;
  bool escrito = false;
};

TEjemploFichero2010 EscribirEjemplo2010(const QString& Carpeta) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  TEjemploFichero2010 r;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The program's version is written in the file's opening line.
    ObtenerAplicacion()->VersionPrograma = 15300;
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("20")}, {"IMP"}, {-60000.0});
    InsertarRegistroConCampos(143, {QStringLiteral("E10")}, {"AUM1"}, {10000.0});
    InsertarRegistroConCampos(169, {QStringLiteral("E10")}, {"RET", "PAG1", "PAG2", "PAG3"}, {1500.0, 5000.0, 5000.0, 5000.0});
    TParametrosActual& p = ParametrosActual();
    p.Sociedades = true;
    p.TipoPlan = 1;
    p.CaracteristicasSociedades = QStringLiteral("     *");
    p.CCC = QStringLiteral("21000418450200051332");
    p.ModalidadPagoAEAT = 0;
    p.CIF = QStringLiteral("B12345678");
    p.RutaFicherosAEAT = Carpeta;
    CambiarFormatoLibros(principal, p.FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    if (QPointer<TF299> f = Declaracion()) {
      Mensajes().Limpiar();
      Mensajes().Responder(false);
      Teclado::Pulsar(Qt::Key_F5);
      r.textos = Mensajes().Textos();
      QFile salida(Carpeta + QStringLiteral("B1234567.200"));
      r.escrito = salida.exists();
      if (salida.open(QIODevice::ReadOnly)) r.fichero = salida.readAll();
      f->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
  return r;
}

// The file of the worked company equals the golden record worked out from
// the agency's 2010 design, byte for byte (ISO-8859-1, CR LF after every
// line), and every line has the length the design gives its page.
TEST(ProgramaDeclaracion2010Test, ElFicheroDelEjemploEsElDorado) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const TEjemploFichero2010 r = EscribirEjemplo2010(dir.path() + QLatin1Char('/'));
  ASSERT_TRUE(r.escrito) << r.textos.join('\n').toStdString();
  const QByteArray dorado = LeerDorado(QStringLiteral("200-2010-ejemplo.fichero"));
  ASSERT_FALSE(dorado.isEmpty());
  EXPECT_EQ(DiferenciaConDorado(r.fichero, dorado), QString());
  const std::map<QByteArray, int> longitudes = {
      {"<T20002010", 945}, {"<T200001", 653}, {"<T200002", 1874}, {"<T200003", 836}, {"<T200004", 564},
      {"<T200005", 751},   {"<T200006", 445}, {"<T200007", 853},  {"<T200008", 513}, {"<T200009", 377},
      {"<T200010", 2281},  {"<T200011", 2060}, {"<T200012", 1550}, {"<T200013", 704}, {"<T200014", 785},
      {"<T200015", 2830},  {"<T200016", 2367}, {"<T200017", 2944}, {"<T200018", 1220}, {"<T200019", 920},
      {"<T200020", 1730},  {"<T200021", 810},  {"<T200022", 2282}, {"<T200DID", 333}, {"</T20002010", 18}};
  ASSERT_TRUE(r.fichero.endsWith("\r\n"));
  const QList<QByteArray> lineas = r.fichero.chopped(1).split('\n');
  ASSERT_GE(lineas.size(), 3);
  for (const QByteArray& l : lineas) {
    ASSERT_TRUE(l.endsWith('\r')) << l.left(12).toStdString();
    const QByteArray linea = l.chopped(1);
    const QByteArray etiqueta = linea.startsWith("<T20002010") ? linea.left(10)
                                : linea.startsWith("</T20002010") ? linea.left(11)
                                                                  : linea.left(8);
    const auto e = longitudes.find(etiqueta);
    ASSERT_NE(e, longitudes.end()) << linea.left(12).toStdString();
    EXPECT_EQ(linea.size(), e->second) << linea.left(12).toStdString();
  }
  EXPECT_TRUE(lineas.first().startsWith("<T20002010"));
  EXPECT_TRUE(lineas.last().startsWith("</T20002010"));
}

// A folder that does not exist: the question to change it, answered no,
// and no file.
TEST(ProgramaDeclaracion2010Test, UnaCarpetaQueNoExisteNoEscribeNada) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString carpeta = dir.path() + QStringLiteral("/falta/");
  const TEjemploFichero2010 r = EscribirEjemplo2010(carpeta);
  EXPECT_FALSE(r.escrito);
  EXPECT_FALSE(QFileInfo::exists(carpeta));
  EXPECT_EQ(r.textos.filter(QStringLiteral("Confirme si desea modificarla")),
            QStringList{QStringLiteral("La ruta para grabar el fichero no existe|Confirme si desea modificarla")});
  EXPECT_TRUE(r.textos.filter(QStringLiteral("Se ha generado")).isEmpty());
}

// A period with no stored return: the question answered yes calculates it
// from the saved profit and loss document and the annexes; F1 stores it
// and the reopened screen shows it as stored, without asking.
TEST(ProgramaDeclaracion2010Test, CalculaDesdeLosEstadosYLosAnexosYLoReabreGrabado) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList calculadas, reabiertas, preguntas;
  bool grabada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("20")}, {"IMP"}, {-60000.0});
    InsertarRegistroConCampos(143, {QStringLiteral("E10")}, {"AUM1"}, {10000.0});
    InsertarRegistroConCampos(169, {QStringLiteral("E10")}, {"RET", "PAG1"}, {1500.0, 5000.0});
    ParametrosActual().Sociedades = true;
    ParametrosActual().TipoPlan = 1;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    auto casillas = [](TF299* p) {
      QStringList r;
      for (const char* n : {"B0333", "B1301", "B0501", "B1303", "T1417", "B0550", "B0552", "C0595", "C0601", "C1003"})
        r << QString::fromLatin1(n) + '=' + qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)))->text();
      return r;
    };
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    if (QPointer<TF299> p = Declaracion()) {
      preguntas = Mensajes().Textos();
      calculadas = casillas(p);
      Teclado::Pulsar(Qt::Key_F1);
      grabada = ExistenCasillasGrabadas(140, QStringLiteral("E10"));
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Mensajes().Limpiar();
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    if (QPointer<TF299> q = Declaracion()) {
      reabiertas = casillas(q);
      preguntas << Mensajes().Textos();
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(preguntas,
            QStringList{"El impuesto de sociedades del ejercicio 2010 no está grabado|Confirme que desea calcularlo"});
  const QStringList esperadas = {"B0333=200.000,00", "B1301=60.000,00", "B0501=260.000,00", "B1303=10.000,00",
                                 "T1417=10.000,00",  "B0550=270.000,00", "B0552=270.000,00", "C0595=1.500,00",
                                 "C0601=5.000,00",   "C1003=1"};
  EXPECT_EQ(calculadas, esperadas);
  EXPECT_TRUE(grabada);
  EXPECT_EQ(reabiertas, esperadas);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company with characteristic 6 (rate 25) and its account:
// the calculated quota, then the openings of page 15 typed one after the
// other recompute the base, the quota, page 14 and the payment page; saved
// and reopened unchanged.
TEST(ProgramaDeclaracion2010Test, LasBasesNegativasTecleadasRecalculanLaLiquidacion) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList pasos, reabierta;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("20")}, {"IMP"}, {-60000.0});
    InsertarRegistroConCampos(143, {QStringLiteral("E10")}, {"AUM1"}, {10000.0});
    InsertarRegistroConCampos(169, {QStringLiteral("E10")}, {"RET", "PAG1", "PAG2", "PAG3"}, {1500.0, 5000.0, 5000.0, 5000.0});
    TParametrosActual& p = ParametrosActual();
    p.Sociedades = true;
    p.TipoPlan = 1;
    p.CaracteristicasSociedades = QStringLiteral("     *");
    p.CCC = QStringLiteral("21000418450200051332");
    p.ModalidadPagoAEAT = 0;
    CambiarFormatoLibros(principal, p.FormatoLibros);
    auto casillas = [](TF299* f) {
      QStringList r;
      for (const char* n : {"B0547", "B0552", "B0562", "C0621", "Banco2"})
        r << QString::fromLatin1(n) + '=' + qobject_cast<QLabel*>(f->Casilla(QString::fromLatin1(n)))->text();
      r << QStringLiteral("C1360=") + qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("C1360")))->Valor().toString();
      return r.join(' ');
    };
    auto teclear = [](TF299* f, const char* caja, const char* texto) {
      f->MostrarPagina(15);
      qobject_cast<TEntrada*>(f->Casilla(QString::fromLatin1(caja)))->Foco();
      Teclado::Teclear(QString::fromLatin1(texto));
      Teclado::Salir();
    };
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    if (QPointer<TF299> f = Declaracion()) {
      pasos << casillas(f);
      teclear(f, "C0640", "50000");
      pasos << casillas(f);
      teclear(f, "C0643", "30000");
      pasos << casillas(f);
      Teclado::Pulsar(Qt::Key_F1);
      f->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    if (QPointer<TF299> g = Declaracion()) {
      reabierta << casillas(g);
      g->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_EQ(pasos.size(), 3) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(pasos[0], QStringLiteral("B0547=0,00 B0552=270.000,00 B0562=74.989,88 C0621=58.489,88 "
                                     "Banco2=2100.0418.45.0200051332 C1360=*"));
  EXPECT_EQ(pasos[1], QStringLiteral("B0547=50.000,00 B0552=220.000,00 B0562=59.989,88 C0621=43.489,88 "
                                     "Banco2=2100.0418.45.0200051332 C1360=*"));
  EXPECT_EQ(pasos[2], QStringLiteral("B0547=80.000,00 B0552=190.000,00 B0562=50.989,88 C0621=34.489,88 "
                                     "Banco2=2100.0418.45.0200051332 C1360=*"));
  EXPECT_EQ(reabierta, QStringList{pasos[2]});
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company with the 2009 return stored: the calculation opens
// its tables from it and applies pages 16 and 17 within their limits;
// typing C0567 changes the share of page 17 from 35 to 50 per cent; the
// return is saved with those figures.
TEST(ProgramaDeclaracion2010Test, ElAnteriorYLasDeduccionesDeLasPaginas16Y17) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QString calculada, tecleada;
  QStringList grabadas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("P09")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2009"), 20090101, 20091231, 2});
    InsertarRegistroConCampos(20, {QStringLiteral("P10")}, {"NOM", "INI", "FIN", "MON", "ANT"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2, QStringLiteral("P09")});
    InsertarRegistroConCampos(410, {QStringLiteral("P10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    InsertarRegistroConCampos(410, {QStringLiteral("P10"), QStringLiteral("4"), QStringLiteral("20")}, {"IMP"}, {-60000.0});
    InsertarRegistroConCampos(143, {QStringLiteral("P10")}, {"AUM1"}, {10000.0});
    InsertarRegistroConCampos(169, {QStringLiteral("P10")}, {"RET", "PAG1", "PAG2", "PAG3"}, {1500.0, 5000.0, 5000.0, 5000.0});
    InsertarRegistroConCampos(166, {QStringLiteral("P10")}, {"LIM1", "LIM2", "DED1"}, {3000.0, 2000.0, 20000.0});
    int dat = 0;
    for (const auto& [nombre, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"C0645", "50.000,00"}, {"C0648", "30.000,00"}, {"C0837", "5.000,00"}, {"C0931", "2.000,00"}})
      InsertarRegistroConCampos(140, {QStringLiteral("P09"), QString::number(++dat)}, {"TEX", "NOMCAS"},
                                {QString::fromLatin1(texto), QString::fromLatin1(nombre)});
    TParametrosActual& p = ParametrosActual();
    p.Sociedades = true;
    p.TipoPlan = 1;
    p.CaracteristicasSociedades = QStringLiteral("     *");
    p.CCC = QStringLiteral("21000418450200051332");
    CambiarFormatoLibros(principal, p.FormatoLibros);
    auto casillas = [](TF299* f) {
      QStringList r;
      for (const char* n : {"B0547", "B0552", "B0562", "C0582", "C0836", "C0837", "C0585", "C0793", "C0794", "C0588",
                            "C0930", "C0565", "T14_2", "C0592", "C0599", "T14_3", "C0611", "C0621", "C1351"})
        r << QString::fromLatin1(n) + '=' + qobject_cast<QLabel*>(f->Casilla(QString::fromLatin1(n)))->text();
      return r.join(' ');
    };
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    if (QPointer<TF299> f = Declaracion()) {
      f->Periodo->setValor(QStringLiteral("P10"));
      f->PeriodoSalidaconCambio();
      calculada = casillas(f);
      f->MostrarPagina(14);
      qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("C0567")))->Foco();
      Teclado::Teclear(QStringLiteral("1000"));
      Teclado::Salir();
      tecleada = casillas(f);
      Teclado::Pulsar(Qt::Key_F1);
      grabadas = Filas(140, QStringLiteral("P10"));
      f->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(calculada,
            QStringLiteral("B0547=80.000,00 B0552=190.000,00 B0562=50.989,88 C0582=50.989,88 C0836=5.000,00 "
                           "C0837=0,00 C0585=5.000,00 C0793=17.846,46 C0794=2.153,54 C0588=17.846,46 C0930=2.000,00 "
                           "C0565=2.000,00 T14_2=24.846,46 C0592=26.143,42 C0599=24.643,42 T14_3=15.000,00 "
                           "C0611=9.643,42 C0621=9.643,42 C1351=9.643,42"));
  EXPECT_EQ(tecleada,
            QStringLiteral("B0547=80.000,00 B0552=190.000,00 B0562=50.989,88 C0582=49.989,88 C0836=5.000,00 "
                           "C0837=0,00 C0585=5.000,00 C0793=20.000,00 C0794= C0588=20.000,00 C0930=2.000,00 "
                           "C0565=2.000,00 T14_2=27.000,00 C0592=22.989,88 C0599=21.489,88 T14_3=15.000,00 "
                           "C0611=6.489,88 C0621=6.489,88 C1351=6.489,88"));
  EXPECT_TRUE(grabadas.contains(QStringLiteral("1/C0567=1.000,00"))) << grabadas.join(' ').toStdString();
  EXPECT_EQ(grabadas.filter(QStringLiteral("/C0621=6.489,88")).size(), 1);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company's return calculated; page 18's button opens the other
// annual data on the return's period; a result typed and saved there
// recalculates the return (page 18 shows it), marks it changed and closes
// the annex.
TEST(ProgramaDeclaracion2010Test, ElBotonDeLaPagina18AbreLosDatosAnualesYRecalcula) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QString antes, despues, periodoAnexo;
  bool abierto = false, cerrado = false, modificada = false;
  int paso = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    ParametrosActual().Sociedades = true;
    ParametrosActual().TipoPlan = 1;
    ParametrosActual().TipoEmpresa = 1;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> f = Declaracion();
    if (!f) return;
    f->MostrarPagina(18);
    antes = qobject_cast<QLabel*>(f->Casilla(QStringLiteral("C1650")))->text();
    if (auto* boton = f->findChild<QToolButton*>(QStringLiteral("Boton18"))) boton->click();
    QApplication::processEvents();
    QPointer<TF139> anexo = dynamic_cast<TF139*>(principal.Pantalla(139));
    abierto = anexo != nullptr;
    if (anexo) {
      periodoAnexo = anexo->Periodo->Valor().toString().trimmed();
      anexo->Resultado[1]->Foco();
      Teclado::Teclear(QStringLiteral("4321"));
      Teclado::Salir();
      anexo->Barra1->Icono(1)->click();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      cerrado = anexo.isNull() || !anexo->isVisible();
    }
    paso = DatosPrincipal().AnoSOCPaso;
    if (!f) return;
    despues = qobject_cast<QLabel*>(f->Casilla(QStringLiteral("C1650")))->text();
    modificada = f->Estado().ModeloModificado;
    f->Estado().ModeloModificado = false;
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierto) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(periodoAnexo, QStringLiteral("E10"));
  EXPECT_NE(antes, QStringLiteral("4.321,00"));
  EXPECT_EQ(despues, QStringLiteral("4.321,00"));
  EXPECT_TRUE(modificada);
  EXPECT_TRUE(cerrado);
  EXPECT_EQ(paso, 0);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The return saved; the deductions annex from the menu on the period: a
// saved change warns that the return is stored and shows the saved record
// again.
TEST(ProgramaDeclaracion2010Test, LasDeduccionesDesdeElMenuAvisanConLaDeclaracionGrabada) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList avisos;
  QString periodo;
  double importe = -1;
  int ancho2012 = 0;
  bool activa = false, abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(20, {QStringLiteral("E12")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2012"), 20120101, 20121231, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("E10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("50,00"), QStringLiteral("C0567")});
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    activa = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(213);
    a->EntrarenOpcion(213);
    QApplication::processEvents();
    QPointer<TF213> d = dynamic_cast<TF213*>(principal.Pantalla(213));
    abierta = d != nullptr;
    if (!d) return;
    d->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("E10"));
    Teclado::Salir();
    d->Deduccion[9]->Foco();
    Teclado::Teclear(QStringLiteral("1500"));
    Teclado::Salir();
    Mensajes().Limpiar();
    d->Barra1->Icono(1)->click();
    QApplication::processEvents();
    avisos = Mensajes().Textos();
    if (d) {
      periodo = d->Periodo->Valor().toString().trimmed();
      importe = d->Deduccion[9]->Valor().toDouble();
      // A 2012 period: the three columns, for the picture.
      d->Periodo->Foco();
      Teclado::Teclear(QStringLiteral("E12"));
      Teclado::Salir();
      ancho2012 = d->width();
      CapturarArtefacto(d, QStringLiteral("Pantalla213.png"));
      d->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(avisos, (QStringList{QStringLiteral(
                        "El Impuesto del ejercicio está grabado|Para aplicar los cambios deberá recalcular el Impuesto")}));
  EXPECT_EQ(periodo, QStringLiteral("E10"));
  EXPECT_EQ(importe, 1500.0);
  EXPECT_EQ(ancho2012, 1000);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company's return calculated; page 12's button opens the
// off-book adjustments on the return's period; the first increase changed
// to 12.000,00 and saved recalculates the return, marks it changed and
// closes the annex.
TEST(ProgramaDeclaracion2010Test, ElBotonDeLaPagina12AbreLosAjustesYRecalcula) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList despues;
  bool abierto = false, cerrado = false, modificada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("20")}, {"IMP"}, {-60000.0});
    InsertarRegistroConCampos(143, {QStringLiteral("E10")}, {"AUM1"}, {10000.0});
    ParametrosActual().Sociedades = true;
    ParametrosActual().TipoPlan = 1;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> f = Declaracion();
    if (!f) return;
    f->MostrarPagina(12);
    if (auto* boton = f->findChild<QToolButton*>(QStringLiteral("Boton12"))) boton->click();
    QApplication::processEvents();
    QPointer<TF239> anexo = dynamic_cast<TF239*>(principal.Pantalla(239));
    abierto = anexo != nullptr;
    if (anexo) {
      anexo->Aumentos[1]->Foco();
      Teclado::Teclear(QStringLiteral("12000"));
      Teclado::Salir();
      anexo->Barra1->Icono(1)->click();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      cerrado = anexo.isNull() || !anexo->isVisible();
    }
    if (!f) return;
    for (const char* n : {"B1303", "T1417", "B0550"})
      despues << QString::fromLatin1(n) + '=' + qobject_cast<QLabel*>(f->Casilla(QString::fromLatin1(n)))->text();
    modificada = f->Estado().ModeloModificado;
    f->Estado().ModeloModificado = false;
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierto) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(despues, (QStringList{"B1303=12.000,00", "T1417=12.000,00", "B0550=272.000,00"}));
  EXPECT_TRUE(modificada);
  EXPECT_TRUE(cerrado);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The return saved; the settlement data from the menu on the period: a
// saved change warns that the return is stored and shows the record again.
TEST(ProgramaDeclaracion2010Test, LaLiquidacionDesdeElMenuAvisaConLaDeclaracionGrabada) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList avisos;
  QString periodo;
  double retenciones = -1;
  bool abierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("E10"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("50,00"), QStringLiteral("C0567")});
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    ObtenerAplicacion()->EntrarenOpcion(269);
    QApplication::processEvents();
    QPointer<TF269> d = dynamic_cast<TF269*>(principal.Pantalla(269));
    abierta = d != nullptr;
    if (!d) return;
    d->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("E10"));
    Teclado::Salir();
    d->Retenciones->Foco();
    Teclado::Teclear(QStringLiteral("1500"));
    Teclado::Salir();
    Mensajes().Limpiar();
    d->Barra1->Icono(1)->click();
    QApplication::processEvents();
    avisos = Mensajes().Textos();
    if (d) {
      periodo = d->Periodo->Valor().toString().trimmed();
      retenciones = d->Retenciones->Valor().toDouble();
      d->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(avisos, (QStringList{QStringLiteral(
                        "El Impuesto del ejercicio está grabado|Para aplicar los cambios deberá recalcular el Impuesto")}));
  EXPECT_EQ(periodo, QStringLiteral("E10"));
  EXPECT_EQ(retenciones, 1500.0);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company's return calculated; page 19's button opens the tax
// havens' operations on the return's period; a line typed and saved, the
// annex closed: the return is read again and page 19 shows the line. Opened
// again and closed without a save, the return is left as it is.
TEST(ProgramaDeclaracion2010Test, ElBotonDeLaPagina19AbreLosParaisosYRecalculaAlCerrar) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QString entidad;
  bool abierto = false, modificada = false, modificadaSinGrabar = true;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    ParametrosActual().Sociedades = true;
    ParametrosActual().TipoPlan = 1;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> f = Declaracion();
    if (!f) return;
    const auto abrir = [&]() -> QPointer<TF209> {
      f->MostrarPagina(19);
      if (auto* boton = f->findChild<QToolButton*>(QStringLiteral("Boton19_1"))) boton->click();
      QApplication::processEvents();
      return dynamic_cast<TF209*>(principal.Pantalla(209));
    };
    QPointer<TF209> anexo = abrir();
    abierto = anexo != nullptr;
    if (!anexo) return;
    for (const auto& [campo, texto] : std::initializer_list<std::pair<TEntrada*, const char*>>{
             {anexo->Descripcion, "Compra de servicios"}, {anexo->Entidad, "OFFSHORE LTD"}, {anexo->Importe, "900"}}) {
      campo->Foco();
      Teclado::Teclear(QString::fromLatin1(texto));
      Teclado::Salir();
    }
    anexo->Barra1->Icono(1)->click();
    QApplication::processEvents();
    anexo->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!f) return;
    entidad = qobject_cast<QLabel*>(f->Casilla(QStringLiteral("Entidad_C1_1")))->text();
    modificada = f->Estado().ModeloModificado;
    f->Estado().ModeloModificado = false;
    anexo = abrir();
    if (anexo) anexo->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!f) return;
    modificadaSinGrabar = f->Estado().ModeloModificado;
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(abierto) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(entidad, QStringLiteral("OFFSHORE LTD"));
  EXPECT_TRUE(modificada);
  EXPECT_FALSE(modificadaSinGrabar);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The worked company from the menu: F6 prints the 25 pages of the draft
// with the calculated base and the company's name, F7 the pre-calculation
// with the withholdings between brackets; both from what they stored.
TEST(ProgramaDeclaracion2010Test, F6ImprimeElBorradorYF7ElPrecalculo) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList borrador, precalculo;
  bool grabada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("E10")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2010"), 20100101, 20101231, 2});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("21")}, {"IMP"}, {200000.0});
    InsertarRegistroConCampos(410, {QStringLiteral("E10"), QStringLiteral("4"), QStringLiteral("20")}, {"IMP"}, {-60000.0});
    InsertarRegistroConCampos(143, {QStringLiteral("E10")}, {"AUM1"}, {10000.0});
    InsertarRegistroConCampos(169, {QStringLiteral("E10")}, {"RET", "PAG1"}, {1500.0, 5000.0});
    ParametrosActual().Sociedades = true;
    ParametrosActual().TipoPlan = 1;
    ParametrosActual().Nombre = QStringLiteral("SOCIEDAD DEL BORRADOR SL");
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(299);
    QApplication::processEvents();
    QPointer<TF299> f = Declaracion();
    if (!f) return;
    borrador = ImprimirListado200(f, Qt::Key_F6, 1, QStringLiteral("Borrador2010_Pagina1.png"));
    grabada = ExistenCasillasGrabadas(140, QStringLiteral("E10"));
    precalculo = ImprimirListado200(f, Qt::Key_F7, 1, QString());
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(grabada);
  ASSERT_TRUE(HayPdfATexto());
  ASSERT_GE(borrador.size(), 25) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(borrador[0].contains(QStringLiteral("SOCIEDAD DEL BORRADOR SL")));
  EXPECT_TRUE(borrador.join(QString()).contains(QStringLiteral("270.000,00")));
  ASSERT_FALSE(precalculo.isEmpty());
  EXPECT_TRUE(precalculo[0].contains(QStringLiteral("IMPUESTO DE SOCIEDADES 2010")));
  EXPECT_TRUE(precalculo[0].contains(QStringLiteral("(1.500,00)"))) << precalculo[0].toStdString();
  EXPECT_TRUE(precalculo[0].contains(QStringLiteral("270.000,00")));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
