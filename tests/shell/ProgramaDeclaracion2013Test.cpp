// The whole program, offscreen, with the demonstration company open on the
// local engine and the corporate tax in use: the menu's option 289
// ("Declaración 2013") opens screen 289 on the period of 2013 with its stored return (the result and its bank text); a
// box typed on page 14 is saved with F1 into file 140, the window closes
// without a question, opens again showing it, and F2 deletes the period's
// return. A small company's return, not stored yet, is calculated in full
// from the menu, saved, read back as stored, and recalculated when screen
// 80, opened from its balance button, saves a change. The page selector's
// last item opens the pre-calculation page, stored in its own file.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "corptax/P289.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "tax/data/ModelosAgencia.h"
#include "data/InsertarRegistros.h"
#include "data/Consultas.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "statements/EstadoDocumento.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "app/VisorPDF.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/DeclaracionPrograma.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// Whether the user's menu holds option 289 enabled.
bool HayOpcion289() {
  TAplicacion* a = ObtenerAplicacion();
  return a && a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(289);
}

TEST(ProgramaDeclaracion2013Test, SeAbreDesdeElMenuGrabaReabreYBorra) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool activa = false, abierta = false, grabada = false, reabierta = false, borrada = false;
  QString resultado, banco, tecleada, texto;
  int preguntasAlCerrar = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2013")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2013"), 20130101, 20131231, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("2013"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("-1.234,56"), QStringLiteral("C0621")});
    ParametrosActual().CCC = QStringLiteral("21000418450200051332");
    // The company keeps its corporate tax here: the menus show the tab.
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    // The option of the user's menu, as the menu's click runs it.
    activa = HayOpcion289();
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> p = DeclaracionVisible<TF289>();
    abierta = p != nullptr;
    if (p) {
      resultado = Etiqueta(p, "C0621");
      banco = Etiqueta(p, "Banco1");
      p->MostrarPagina(14);
      auto* c0567 = qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0567")));
      c0567->Foco();
      Teclado::Teclear(QStringLiteral("1250"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F1);
      grabada = LeerCasillaGrabada(140, QStringLiteral("2013"), QStringLiteral("C0567"), texto);
      Mensajes().Limpiar();
      p->close();
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      preguntasAlCerrar = static_cast<int>(Mensajes().Confirmaciones().size());
    }
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> q = DeclaracionVisible<TF289>();
    reabierta = q != nullptr;
    if (q) {
      tecleada = qobject_cast<TEntrada*>(q->Casilla(QStringLiteral("C0567")))->Valor().toString();
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F2);
      borrada = !ExistenCasillasGrabadas(140, QStringLiteral("2013"));
      q->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  EXPECT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(resultado, QStringLiteral("-1.234,56"));
  EXPECT_EQ(banco, QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  EXPECT_TRUE(grabada);
  EXPECT_EQ(texto, QStringLiteral("1.250,00"));
  EXPECT_EQ(preguntasAlCerrar, 0);
  EXPECT_TRUE(reabierta);
  EXPECT_EQ(tecleada.toDouble(), 1250.0);
  EXPECT_TRUE(borrada);
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The stored 2013 return of a company with its parameters, opened from the
// menu: F5 saves it and writes the agency's file into the company's folder,
// named after the company and the period. Page 1 and the closing page are
// the lines the file's design gives for the record worked out by hand from
// the company, the period and the stored boxes; reopened on a complementary
// return, the name carries its "C".
TEST(ProgramaDeclaracion2013Test, F5EscribeElFicheroDeLaAgenciaEnLaCarpetaDeLaEmpresa) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  bool abierta = false;
  QString bdatos;
  QStringList preguntas, escritos, escritosComplementaria, lineas;
  TIdentificacionPrograma programa;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // Characteristics 1, 54 (never in the file) and 56.
    EmpresaFichero200(2013, carpeta.path(), {1, 54, 56}, 60,
                      {{"C0621", "-1.234,56"}, {"C1361", "1.000,00"}, {"C1362", "200,00"}, {"C1363", "300,00"},
                       {"C1345", "400,00"}, {"C1351", "-1.234,56"}, {"C1346", "*"}, {"C1347", "*"}, {"C1350", "*"},
                       {"C1353", "X"}});
    TParametrosActual& p = ParametrosActual();
    p.NombreRepresentante[2] = QStringLiteral("REPRESENTANTE DOS");
    p.NIFRepresentante[2] = QStringLiteral("87654321X");
    p.PoderRepresentante[2] = 20100315;
    CambiarFormatoLibros(principal, p.FormatoLibros);
    bdatos = ObtenerAplicacion()->BDatos;
    // The program that writes the file, whose version its opening line carries.
    programa = IdentificacionPrograma();
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> f = DeclaracionVisible<TF289>();
    abierta = f != nullptr;
    if (!f) return;
    Mensajes().Limpiar();
    Mensajes().Responder(false);  // the agency's page
    Teclado::Pulsar(Qt::Key_F5);
    preguntas = Mensajes().Textos();
    escritos = QDir(carpeta.path()).entryList(QDir::Files);
    if (!escritos.isEmpty()) lineas = LineasFichero(carpeta.filePath(escritos[0]));
    f->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A complementary return stored for the period: the screen opens on it.
    InsertarRegistroConCampos(150, {QStringLiteral("2013"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("-1.234,56"), QStringLiteral("C0621")});
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    if (QPointer<TF289> g = DeclaracionVisible<TF289>()) {
      Mensajes().Responder(false);
      Teclado::Pulsar(Qt::Key_F5);
      escritosComplementaria = QDir(carpeta.path()).entryList(QDir::Files, QDir::Name);
      g->close();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  const QString nombre = bdatos + QStringLiteral("_200_2013.200");
  EXPECT_EQ(escritos, QStringList{nombre});
  EXPECT_EQ(preguntas, QStringList{QStringLiteral("Ficheros generados: ") + carpeta.path() + QLatin1Char('/') + nombre +
                                   QStringLiteral("|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  EXPECT_EQ(escritosComplementaria, (QStringList{nombre, bdatos + QStringLiteral("_C200_2013.200")}));

  // The record as worked out by hand.
  RegistroModelo200_2013 r;
  InicializarModelo200_2013(r);
  r.FechaDesde = 20130101;
  r.FechaHasta = 20131231;
  r.TipoEjercicio = 1;
  r.CNAE = QStringLiteral("7412");
  r.NIF = QStringLiteral("B12345674");
  r.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  r.Telefono = QStringLiteral("912345678");
  for (int m = 1; m <= 64; ++m) r.Marcas[m] = m == 1 || m == 52 || m == 56 ? QStringLiteral("1") : QStringLiteral("0");
  r.TipoBalance = 3;  // the SME balance sheet, C0052
  r.TipoPyG = 3;
  r.Secretario = QStringLiteral("SECRETARIA GARCIA");
  r.NIFSecretario = QStringLiteral("12345678Z");
  r.NombreRepres[2] = QStringLiteral("REPRESENTANTE DOS");
  r.NIFRepres[2] = QStringLiteral("87654321X");
  r.FechaRepres[2] = 20100315;
  for (int i = 1; i <= 3; ++i) r.MarcasPagina18bis[i] = QStringLiteral("0");
  const double did[] = {1000, 200, 300, 400, -1234.56};
  for (int i = 1; i <= 5; ++i) r.ImportesPaginaDID[i] = did[i - 1];
  // Refund over payment when both are ticked; "I" for C1350; C1353 shown.
  r.LetrasPaginaDID[1] = QStringLiteral("D");
  r.LetrasPaginaDID[2] = QStringLiteral("I");
  r.LetrasPaginaDID[3] = QStringLiteral("1");
  // A refund: the company's account for it, not for a payment.
  r.BancoDevolucion = QStringLiteral("ES9121000418450200051332");
  // One sheet each of pages 2, 19 and 20, with their lists empty.
  r.NumeroPaginas2 = r.NumeroPaginas19 = r.NumeroPaginas20 = 1;
  const TFicheroModelo esperado = ConstruirFicheroModelo200_2013(r, programa);
  ASSERT_TRUE(esperado.Rechazos.isEmpty()) << esperado.Rechazos.join('\n').toStdString();
  for (const char* etiqueta : {"<T200010>", "<T200DID>"}) {
    const QString e = LineaQueEmpieza(esperado.Lineas, QString::fromLatin1(etiqueta));
    ASSERT_FALSE(e.isEmpty()) << etiqueta;
    EXPECT_EQ(LineaQueEmpieza(lineas, QString::fromLatin1(etiqueta)).toStdString(), e.toStdString()) << etiqueta;
  }
  EXPECT_EQ(lineas.value(0).toStdString(), esperado.Lineas.value(0).toStdString());
  EXPECT_EQ(lineas.value(lineas.size() - 1), QStringLiteral("</T200020130A0000>"));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The rows of the period's stored return in file 140.
int FilasGrabadas() {
  const TConsultaAbierta c(AbrirConsulta(140, QStringLiteral("ANO,DAT"), QStringLiteral("DAT"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), QStringLiteral("2013"))}));
  int n = 0;
  if (c)
    for (c->First(); !c->Eof(); c->Next()) ++n;
  return n;
}

// A small company's 2013 return, not stored yet: the saved profit and loss
// and balance sheet documents, the corrections, the annexes and the stored
// 2012 return whose pending amounts carry into it.
void DatosCalculo2013() {
  DatosCalculo200(2013,
                  {{"C0548", "100.000,00"}, {"C0645", "80.000,00"}, {"C0837", "30.000,00"}, {"C0944", "2.000,00"}},
                  true);
}

// That return from the menu: it is calculated after the question, to the cent; saved; opened again as
// stored; a bonus typed on page 14 and an applied negative base above
// its limit on page 15 recompute it before the save; its balance button
// opens screen 80, whose saved change
// recalculates the return, which then asks before closing.
TEST(ProgramaDeclaracion2013Test, SeCalculaEnteraGrabaYSeRecalculaDesdeElBalance) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QMap<QString, QString> calculada;
  QStringList preguntas, preguntasReabrir, preguntasCerrar;
  bool marca1360 = false, balanceAbierto = false;
  int filas = 0, filasEsperadas = -1;
  QString reabiertaC0621, b0135Antes, b0135Despues, grabadoC0644;
  QMap<QString, QString> tecleada;
  QStringList avisoLimite;
  bool modificada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    DatosCalculo2013();
    TParametrosActual& p = ParametrosActual();
    CambiarFormatoLibros(principal, p.FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    for (const auto& m : Mensajes().Confirmaciones()) preguntas << m.linea1 + QLatin1Char('|') + m.linea2;
    QPointer<TF289> f = DeclaracionVisible<TF289>();
    if (!f) return;
    for (const char* n : {"C0582", "C0585", "C0588", "C0565", "C0592", "C0599", "C0611", "C0621"})
      calculada.insert(QString::fromLatin1(n), Etiqueta(f, n));
    marca1360 = f->Casillas().Marcada(QStringLiteral("C1360"));
    // A bonus typed on page 14 recomputes the deductions and the result.
    f->MostrarPagina(14);
    qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("C0567")))->Foco();
    Teclado::Teclear(QStringLiteral("1250"));
    Teclado::Salir();
    for (const char* n : {"C0582", "C0585", "C0592", "C0621"})
      tecleada.insert(QString::fromLatin1(n), Etiqueta(f, n));
    // Row 2's applied negative base above the limit: corrected, once.
    f->MostrarPagina(15);
    Mensajes().Limpiar();
    qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("C0644")))->Foco();
    Teclado::Teclear(QStringLiteral("50000"));
    Teclado::Salir();
    avisoLimite = Mensajes().Textos();
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    LeerCasillaGrabada(140, QStringLiteral("2013"), QStringLiteral("C0644"), grabadoC0644);
    filas = FilasGrabadas();
    filasEsperadas = static_cast<int>(FilasCasillas200(f->Casillas()).size());
    f->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Mensajes().Limpiar();
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    for (const auto& m : Mensajes().Confirmaciones()) preguntasReabrir << m.linea1;
    QPointer<TF289> g = DeclaracionVisible<TF289>();
    if (!g) return;
    reabiertaC0621 = Etiqueta(g, "C0621");
    b0135Antes = Etiqueta(g, "B0135");
    // The balance button: screen 80 on the return's period; a changed line
    // saved there recalculates the return.
    if (auto* boton = g->findChild<QToolButton*>(QStringLiteral("BotonBalance"))) boton->click();
    QApplication::processEvents();
    auto* balance = dynamic_cast<TFEstadoDocumento*>(principal.Pantalla(80));
    balanceAbierto = balance != nullptr;
    if (balance) {
      if (TEntrada* linea = balance->Campo(QStringLiteral("CA19AC"))) {
        linea->Foco();
        Teclado::Teclear(QStringLiteral("5000"));
        Teclado::Salir();
      }
      // The balance no longer squares: the question says so, and the save
      // goes on.
      Mensajes().Responder(true);
      // The bar's save of the screen the button opened (the offscreen main
      // window leaves the button's screen inactive, so F1 would reach the
      // return).
      balance->Barra1Funcion(1);
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!g) return;
    b0135Despues = Etiqueta(g, "B0135");
    modificada = g->Estado().ModeloModificado;
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    g->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& m : Mensajes().Confirmaciones()) preguntasCerrar << m.linea1;
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(preguntas, QStringList{"El impuesto de sociedades del ejercicio 2013 no está grabado|Confirme que desea calcularlo"})
      << Mensajes().Textos().join('\n').toStdString();
  const std::pair<const char*, const char*> esperado[] = {
      {"C0582", "86.250,00"}, {"C0585", "21.562,50"}, {"C0588", "0,00"},      {"C0565", "2.000,00"},
      {"C0592", "62.687,50"}, {"C0599", "61.187,50"}, {"C0611", "31.187,50"}, {"C0621", "31.187,50"}};
  for (const auto& [n, t] : esperado) EXPECT_EQ(calculada.value(QString::fromLatin1(n)), QString::fromUtf8(t)) << n;
  EXPECT_TRUE(marca1360);
  const std::pair<const char*, const char*> conBonificacion[] = {
      {"C0582", "85.000,00"}, {"C0585", "21.250,00"}, {"C0592", "61.750,00"}, {"C0621", "30.250,00"}};
  for (const auto& [n, t] : conBonificacion) EXPECT_EQ(tecleada.value(QString::fromLatin1(n)), QString::fromUtf8(t)) << n;
  EXPECT_EQ(avisoLimite, QStringList{"No se puede aplicar un importe superior al límite|"});
  EXPECT_EQ(grabadoC0644, QStringLiteral("12.500,00"));
  EXPECT_GT(filas, 0);
  EXPECT_EQ(filas, filasEsperadas);
  EXPECT_TRUE(preguntasReabrir.isEmpty()) << preguntasReabrir.join('\n').toStdString();
  EXPECT_EQ(reabiertaC0621, QStringLiteral("30.250,00"));
  EXPECT_EQ(b0135Antes, QStringLiteral("4.321,00"));
  EXPECT_TRUE(balanceAbierto);
  EXPECT_EQ(b0135Despues, QStringLiteral("5.000,00"));
  EXPECT_TRUE(modificada);
  EXPECT_EQ(preguntasCerrar, QStringList{"Se han producido cambios en el impuesto que no han sido grabados"});
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}


// The same return calculated from the menu and printed: F6 stores it and
// prints the draft, whose first page carries the company's name and whose
// page of box 621 its result; F7 prints the summary, the withholdings of
// T14_5 between parentheses. The first page of each is kept as a picture.
TEST(ProgramaDeclaracion2013Test, F6ImprimeElBorradorYF7ElResumen) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList borrador, resumen;
  bool grabada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    DatosCalculo2013();
    ParametrosActual().Nombre = QStringLiteral("SOCIEDAD DEL BORRADOR SL");
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> f = DeclaracionVisible<TF289>();
    if (!f) return;
    borrador = ImprimirListado200(f, Qt::Key_F6, 1, QStringLiteral("Borrador2013_Pagina1.png"));
    grabada = ExistenCasillasGrabadas(140, QStringLiteral("2013"));
    resumen = ImprimirListado200(f, Qt::Key_F7, 1, QStringLiteral("Resumen2013.png"));
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(grabada);
  ASSERT_TRUE(HayPdfATexto());
  ASSERT_GE(borrador.size(), 24) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(borrador[0].contains(QStringLiteral("SOCIEDAD DEL BORRADOR SL")));
  EXPECT_TRUE(borrador[13].contains(QStringLiteral("31.187,50")));
  EXPECT_FALSE(borrador[0].contains(QStringLiteral("31.187,50")));
  ASSERT_FALSE(resumen.isEmpty());
  EXPECT_TRUE(resumen[0].contains(QStringLiteral("IMPUESTO DE SOCIEDADES 2013")));
  EXPECT_TRUE(resumen[0].contains(QStringLiteral("(1.500,00)"))) << resumen[0].toStdString();
  EXPECT_TRUE(resumen[0].contains(QStringLiteral("31.187,50")));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The draft of that return reads like the form: each box captioned as the
// screen captions it ("Casilla 00552" beside the taxable base of page 13),
// the company's NIF in the heads of pages 13 and 14, and no word of any
// page a box's or a field's internal name.
TEST(ProgramaDeclaracion2013Test, ElBorradorLlevaLosRotulosDeLaPantallaYElNIF) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QStringList borrador;
  QSet<QString> internos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    DatosCalculo2013();
    ParametrosActual().CIF = QStringLiteral("B12345674");
    ParametrosActual().Nombre = QStringLiteral("SOCIEDAD DEL BORRADOR SL");
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    QString error;
    if (const TDiseno200* d = Diseno200(2013, error))
      for (const TDefinicionCasilla200& c : d->Casillas) internos << c.Nombre;
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> f = DeclaracionVisible<TF289>();
    if (!f) return;
    borrador = ImprimirListado200(f, Qt::Key_F6, 13, QString());
    f->close();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(HayPdfATexto());
  ASSERT_GE(borrador.size(), 24) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_FALSE(internos.isEmpty());
  EXPECT_TRUE(borrador[12].contains(QStringLiteral("Casilla 00552"))) << borrador[12].toStdString();
  EXPECT_TRUE(borrador[12].contains(QStringLiteral("B12345674")));
  EXPECT_TRUE(borrador[13].contains(QStringLiteral("B12345674")));
  EXPECT_TRUE(borrador[13].contains(QStringLiteral("SOCIEDAD DEL BORRADOR SL")));
  static const QRegularExpression casilla(QStringLiteral("^([BCPT]\\d{4}[A-Z]?|T\\d+_\\d+)$"));
  static const QRegularExpression blancos(QStringLiteral("\\s+"));
  for (int i = 0; i < borrador.size(); ++i)
    for (const QString& w : borrador[i].split(blancos, Qt::SkipEmptyParts))
      EXPECT_FALSE(casilla.match(w).hasMatch() || internos.contains(w)) << "page " << i + 1 << ": " << w.toStdString();
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

// The pre-calculation page from the page selector: calculated after the
// question from the saved profit and loss, a bonus typed there recomputes
// the adjusted tax and the result, F1 stores into file 160 (file 140
// untouched), F7 prints its listing and closing after a change asks.
TEST(ProgramaDeclaracion2013Test, ElPrecalculoDesdeElSelectorGrabaEnSuFichero) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  QString p0335, p0582, p0621, grabado, listado;
  bool en140 = true;
  QStringList preguntasCerrar;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2013")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2013"), 20130101, 20131231, 2});
    InsertarRegistroConCampos(140, {QStringLiteral("2013"), QStringLiteral("1")}, {"TEX", "NOMCAS"},
                              {QStringLiteral("-1.234,56"), QStringLiteral("C0621")});
    QString error;
    TDocumentoCuentasAnuales::Grabar(QStringLiteral("2013"), 4, {{21, false, 100000, QString()}}, error);
    TParametrosActual& p = ParametrosActual();
    p.Sociedades = true;
    p.TipoEmpresa = 1;
    p.CaracteristicasSociedades[5] = QLatin1Char('*');
    CambiarFormatoLibros(principal, p.FormatoLibros);
    ObtenerAplicacion()->EntrarenOpcion(289);
    QApplication::processEvents();
    QPointer<TF289> f = DeclaracionVisible<TF289>();
    if (!f) return;
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->NumeroPagina->setValor(f->NumeroPagina->Items().size());
    f->NumeroPaginaSalidaconCambio();
    auto texto = [&](const char* n) {
      return qobject_cast<TEntrada*>(f->Casilla(QString::fromLatin1(n)))->Valor().toString();
    };
    p0335 = texto("P0335");
    qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("P0567")))->Foco();
    Teclado::Teclear(QStringLiteral("1250"));
    Teclado::Salir();
    p0582 = texto("P0582");
    p0621 = Etiqueta(f, "C0621");
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    LeerCasillaGrabada(160, QStringLiteral("2013"), QStringLiteral("P0567"), grabado);
    QString c0621;
    en140 = LeerCasillaGrabada(140, QStringLiteral("2013"), QStringLiteral("C0621"), c0621) &&
            c0621 == QStringLiteral("-1.234,56") && FilasGrabadas() == 1;
    CapturarArtefacto(f, QStringLiteral("Precalculo2013.png"));
    // F7: the pre-calculation listing, on the summary page of 2012.
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { listado = TextoPdf(d.FicheroPDF); });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F7);
    EstablecerVisorPDF({});
    qobject_cast<TEntrada*>(f->Casilla(QStringLiteral("P0567")))->Foco();
    Teclado::Teclear(QStringLiteral("1"));
    Teclado::Salir();
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    f->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& m : Mensajes().Confirmaciones()) preguntasCerrar << m.linea1;
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(p0335.toDouble(), 100000.0);
  EXPECT_EQ(p0582.toDouble(), 23750.0);
  EXPECT_EQ(p0621, QStringLiteral("23.750,00"));
  EXPECT_EQ(grabado, QStringLiteral("1.250,00"));
  EXPECT_TRUE(en140);
  ASSERT_TRUE(HayPdfATexto());
  EXPECT_TRUE(listado.contains(QStringLiteral("PRECÁLCULO IMPUESTO DE SOCIEDADES 2013"))) << listado.toStdString();
  EXPECT_TRUE(listado.contains(QStringLiteral("23.750,00")));
  EXPECT_EQ(preguntasCerrar, QStringList{"Se han producido cambios en el impuesto que no han sido grabados"});
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
