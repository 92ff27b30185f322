// The whole program, offscreen, on the demonstration company (local
// engine): the worked example of 2013 and 2014 posted and closed, "Generación
// de Libros Electrónicos Oficiales" (screen 159) opened from the ribbon.
// First the electronic books with the renumbering and the detailed
// journal: the year's entries numbered in date order, the journal file of
// the folder read with pdftotext, one line naming it. Then the paper books
// with the summarised journal: LIBROS.PDF in the viewer after the
// reminder of the telematic presentation.
// The books of a year not closed made by the keyboard alone: Shift+Tab
// back to the year typed over the one proposed, Tab to "Renumerar
// asientos", Space, F1. A year with no design typed and F1 pressed in its
// field: refused, the folder as the run before left it.

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "filing/P159.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "statements/EstadoPaginas.h"
#include "support/EjemploEstados2014.h"
#include "support/LibrosPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// "kind:number" of the year's entries in the order of their numbers.
QStringList NumerosAsientos() {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(6, Q("ASI"), Q("ASI,ASITIP,FEC"), 0, TCadenaFiltro{Igual(Q("EJE"), Q("2014"))}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << QStringLiteral("%1:%2").arg(c->FieldByName(Q("ASITIP"))->AsInteger()).arg(c->FieldByName(Q("ASI"))->AsInteger());
  return r;
}

void Marcar(TEntrada* e, bool Valor) { e->setValor(Valor ? Q("*") : QString()); }

// Forgets the test's PDF viewer and closes the program when a test's steps
// end, however they end.
struct TCerrarLibros {
  TF00& p;
  ~TCerrarLibros() {
    EstablecerVisorPDF(nullptr);
    p.close();
  }
};

// The 2014 example company on an eight-digit chart, with its journal "A".
bool PrepararLibros2014(TAplicacion& a, QString& error) {
  ParametrosActual().DigitosPlan = 8;
  InsertarRegistroConCampos(4, {Q("A")}, {"NOM"}, {Q("General")});
  return PrepararEjemplo2014(a, error);
}

// The 2014 SME balance sheet and profit and loss saved from their screens,
// opened from the ribbon; false, with the reason, when one cannot be opened.
bool GrabarEstadosPyme(TF00& principal, QString& motivo) {
  for (int pantalla : {250, 251}) {
    if (!EnCinta(principal, pantalla)) {
      motivo = QStringLiteral("statement %1 not on the ribbon").arg(pantalla);
      return false;
    }
    auto* e = qobject_cast<TFEstadoPaginas*>(principal.Pantalla(pantalla));
    if (!e) {
      motivo = QStringLiteral("statement %1 did not open").arg(pantalla);
      return false;
    }
    QCoreApplication::processEvents();
    e->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    e->close();
    QCoreApplication::processEvents();
  }
  return true;
}

TEST(ProgramaLibrosElectronicosTest, ElectronicoYPapelDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QTemporaryDir carpeta;
  QString error, diario, textoDiario, textoLibros, libros;
  QStringList numeros, mensajesElectronico, mensajesPapel, vistos;
  bool abierta = false, cerradoOculto = false, flujosOculto = false, renumerarMarcado = false;
  bool nivelVisible = false, detalladoTrasResumido = true;
  int nivel = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TAplicacion& a = *ObtenerAplicacion();
    TParametrosActual& p = ParametrosActual();
    if (!PrepararLibros2014(a, error)) return;
    p.Deposito = true;
    p.PeriodoAnterior = Q("2014");
    p.RutaLibrosOficiales = carpeta.path();
    p.EMail = Q("empresa@example.org");
    DatosPrincipal().AnoLibros = 2014;
    CambiarFormatoLibros(principal, 1);
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      vistos << QFileInfo(d.FicheroPDF).fileName();
      if (HayPdfATexto()) textoLibros = TextoPdf(d.FicheroPDF);
    });
    Mensajes().Limpiar();
    if (!EnCinta(principal, 159)) return;
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    cerradoOculto = f->LabelCerrado->isHidden();
    flujosOculto = f->FlujosEfectivo->isHidden();
    renumerarMarcado = f->Renumerar->Valor().toString() == QLatin1String("*");

    // The electronic layout: the folder comes from the company.
    f->FormatoPapel->Foco();
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Salir();
    QCoreApplication::processEvents();
    // Only the journal's book.
    for (TEntrada* e : {f->BalanceSumasySaldos, f->BalancesTrimestrales, f->BalanceSituacion, f->PerdidasyGanancias,
                        f->CambiosPatrimonio})
      Marcar(e, false);
    f->FechaEmision->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajesElectronico = Mensajes().Textos();
    numeros = NumerosAsientos();
    diario = QDir(carpeta.path()).filePath(Q("DIARIO_") + a.BDatos.trimmed() + Q("_2014.PDF"));
    if (HayPdfATexto()) textoDiario = TextoPdf(diario);

    // The paper books with the summarised journal.
    Mensajes().Limpiar();
    f->FormatoPapel->Foco();
    Teclado::Pulsar(Qt::Key_Up);
    Teclado::Salir();
    if (auto* casilla = f->DiarioResumido->findChild<QCheckBox*>()) casilla->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
    QCoreApplication::processEvents();
    nivelVisible = f->Nivel->isVisibleTo(f);
    nivel = f->Nivel->Valor().toInt();
    detalladoTrasResumido = f->DiarioDetallado->Valor().toString() == QLatin1String("*");
    for (TEntrada* e : {f->Renumerar, f->PortadaGeneral, f->PortadaDiario, f->ResumenDiario, f->PortadaInventario,
                        f->ResumenInventario})
      Marcar(e, false);
    f->FechaEmision->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajesPapel = Mensajes().Textos();
    libros = QDir(f->Libros.RutaPDF).filePath(Q("LIBROS.PDF"));
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(cerradoOculto);
  EXPECT_TRUE(renumerarMarcado);
  EXPECT_TRUE(flujosOculto);
  // Opening 1, the four ordinary entries by date, profit and loss, closing.
  EXPECT_EQ(numeros, (QStringList{"3:1", "0:2", "0:3", "0:4", "0:5", "4:6", "5:7"}));
  EXPECT_EQ(mensajesElectronico, QStringList{Q("Ficheros generados: ") + QDir(carpeta.path()).filePath(QFileInfo(diario).fileName()) + Q("|")});
  EXPECT_TRUE(QFileInfo(diario).isFile());
  if (HayPdfATexto()) {
    EXPECT_TRUE(textoDiario.contains(Q("Libro de diario Ejercicio 2014"))) << textoDiario.toStdString();
    EXPECT_TRUE(textoDiario.contains(Q("1.210,00")));
    EXPECT_TRUE(textoDiario.contains(Q("605,00")));
  }
  EXPECT_TRUE(nivelVisible);
  EXPECT_EQ(nivel, 3);
  EXPECT_FALSE(detalladoTrasResumido);
  EXPECT_EQ(mensajesPapel,
            QStringList{Q("Le recordamos que la Ley 14/2013, de 27 de Septiembre, de apoyo a los emprendedores y su "
                          "internacionalización,|en su Artículo 18 establece la obligatoriedad de presentación "
                          "telemática de los Libros en el Registro Mercantil")});
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_GE(PaginasPdf(libros), 1);
  if (HayPdfATexto()) {
    EXPECT_TRUE(textoLibros.contains(Q("Libro de diario Ejercicio 2014"))) << textoLibros.toStdString();
    EXPECT_TRUE(textoLibros.contains(Q("Apertura")));
    EXPECT_TRUE(textoLibros.contains(Q("Cierre")));
  }
}

// The statements of 2014 saved from their screens (the 2015 program, the
// SME group), 2014 the books' year and the deposit's; false with the
// reason when a save fails.
bool Estados2014Grabados(TF00& principal, QString& motivo) {
  TAplicacion& a = *ObtenerAplicacion();
  TParametrosActual& p = ParametrosActual();
  EscribirDefinicionesEjemplo(DefinicionesEjemplo2014());
  p.PeriodoDefecto = Q("2014");
  a.VersionPrograma = 15000;
  CambiarFormatoLibros(principal, 1);
  if (!GrabarEstadosPyme(principal, motivo)) return false;
  p.Deposito = true;
  p.PeriodoAnterior = Q("2014");
  p.FormatoLibros = 1;
  DatosPrincipal().AnoLibros = 2014;
  CambiarFormatoLibros(principal, 1);
  return true;
}

}  // namespace

// The paper books of 2014 with every cover and summary, the detailed
// journal, the trial balances of the year and its quarters at the
// subaccount level and the balance sheet and profit and loss, both saved
// from their screens first: LIBROS.PDF follows the page files' order and
// holds the trial balances' sums and the statements' figures.
TEST(ProgramaLibrosElectronicosTest, PapelConBalancesYEstados) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, texto, motivo;
  QStringList mensajes, vistos;
  bool balanceGrabado = false, pygGrabado = false, patrimonioSinGrabar = false;
  int paginas = -1;
  TLibrosOficiales libros;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    if (!PrepararLibros2014(*ObtenerAplicacion(), error)) return;
    if (!Estados2014Grabados(principal, motivo)) return;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      vistos << QFileInfo(d.FicheroPDF).fileName();
      paginas = PaginasPdf(d.FicheroPDF);
      if (HayPdfATexto()) texto = TextoPdf(d.FicheroPDF);
    });
    Mensajes().Limpiar();
    if (!EnCinta(principal, 159)) {
      motivo = QStringLiteral("books not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    QCoreApplication::processEvents();
    balanceGrabado = f->LabelBalance->isHidden() && f->BalanceSituacion->Valor().toString() == QLatin1String("*");
    pygGrabado = f->LabelPyg->isHidden() && f->PerdidasyGanancias->Valor().toString() == QLatin1String("*");
    patrimonioSinGrabar = !f->LabelPatrimonio->isHidden() && f->CambiosPatrimonio->Valor().toString().isEmpty();
    f->FechaEmision->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    libros = f->Libros;
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(motivo.isEmpty()) << motivo.toStdString();
  EXPECT_TRUE(balanceGrabado);
  EXPECT_TRUE(pygGrabado);
  EXPECT_TRUE(patrimonioSinGrabar);
  EXPECT_EQ(mensajes.size(), 1) << mensajes.join('\n').toStdString();
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_EQ(libros.PaginasBalance, 3);
  EXPECT_EQ(libros.PaginasPyG, 1);
  // Covers, journal, summaries, the five trial balances and the statements.
  EXPECT_EQ(paginas, 3 + libros.PaginasDiario + 2 + libros.PaginasSumasySaldos + libros.PaginasTrimestrales[0] +
                         libros.PaginasTrimestrales[1] + libros.PaginasTrimestrales[2] + libros.PaginasTrimestrales[3] +
                         3 + 1);
  if (!HayPdfATexto()) return;
  // The page files' order: covers, journal, its summary, the inventory's
  // cover, the year's trial balance, the quarters, the statements, the
  // inventory's summary.
  QList<qsizetype> posiciones;
  for (const char* t : {"LIBROS OFICIALES DE CONTABILIDAD", "LIBRO DIARIO", "Libro de diario Ejercicio 2014",
                        "HOJA DE RESUMEN DEL LIBRO DIARIO", "LIBRO DE INVENTARIOS Y CUENTAS ANUALES",
                        "Balance de sumas y saldos inventario Ejercicio 2014",
                        "Balance de sumas y saldos trimestre 1 Ejercicio 2014",
                        "Balance de sumas y saldos trimestre 4 Ejercicio 2014", "BALANCE DE SITUACIÓN PYMES",
                        "HOJA DE RESUMEN DEL LIBRO DE INVENTARIOS Y CUENTAS ANUALES"})
    posiciones << texto.indexOf(Q(t));
  EXPECT_FALSE(posiciones.contains(-1)) << texto.toStdString();
  EXPECT_TRUE(std::is_sorted(posiciones.begin(), posiciones.end())) << texto.toStdString();
  const QString anual = texto.mid(posiciones[5], posiciones[6] - posiciones[5]);
  // The year's sums of the bank (the opening and the collection; the
  // closing adds nothing) and of the sales, to the cent.
  EXPECT_TRUE(anual.contains(QRegularExpression(Q("572 +Bancos[^\n]* 2\\.510,00 +0,00 +2\\.510,00 +0,00"))))
      << anual.toStdString();
  EXPECT_TRUE(anual.contains(QRegularExpression(Q("700 +Ventas de mercaderías +0,00 +1\\.000,00 +0,00 +1\\.000,00"))))
      << anual.toStdString();
  // The statements' figures: total assets of the year and the last.
  EXPECT_TRUE(texto.contains(QRegularExpression(Q("TOTAL ACTIVO \\(A \\+ B\\) +10000 +2\\.510,00 +1\\.300,00"))));
  // The summary names the parts with pages, and only those.
  const QString resumen = texto.mid(posiciones[9]);
  for (const char* t : {"hojas del balance de comprobación de sumas y saldos del ejercicio",
                        "hojas del balance de comprobación de sumas y saldos del cuarto trimestre",
                        "hojas del balance de situación", "hojas de la cuenta de pérdidas y ganancias"})
    EXPECT_TRUE(resumen.contains(Q(t))) << t << "\n" << resumen.toStdString();
  EXPECT_FALSE(resumen.contains(Q("cambios en el patrimonio neto"))) << resumen.toStdString();
  EXPECT_TRUE(resumen.contains(QRegularExpression(Q("\\b3 +hojas del balance de situación")))) << resumen.toStdString();
}

// The electronic inventory book of 2014, the balance sheet and the profit
// and loss saved from their screens first: one file in the folder, named
// in the message, holding the trial balances of the year and its quarters
// (each total row the sum of its lines) and both statements, whose assets
// equal the equity and liabilities with the year's result in it.
TEST(ProgramaLibrosElectronicosTest, ElectronicoInventarioConEstados) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QTemporaryDir carpeta;
  QString error, motivo, texto, inventario;
  QStringList mensajes, vistos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TAplicacion& a = *ObtenerAplicacion();
    TParametrosActual& p = ParametrosActual();
    if (!PrepararLibros2014(a, error)) return;
    // The subaccounts the example posts to, in the year's chart: the trial
    // balance lists the chart.
    for (const char* cuenta : {"10000000", "11300000", "12900000", "40000001", "43000001", "47200000", "47700000",
                               "57200000", "60000000", "70000000"}) {
      const QString c = Q(cuenta);
      InsertarRegistroConCampos(415, {c}, {"NOM", "GRU", "SUB", "CTA"},
                                {Q("SUBCUENTA ") + c, c.left(1), c.left(2), c.left(3)});
    }
    p.RutaLibrosOficiales = carpeta.path();
    if (!Estados2014Grabados(principal, motivo)) return;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { vistos << QFileInfo(d.FicheroPDF).fileName(); });
    Mensajes().Limpiar();
    if (!EnCinta(principal, 159)) {
      motivo = QStringLiteral("books not on the ribbon");
      return;
    }
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    QCoreApplication::processEvents();
    f->FormatoPapel->Foco();
    Teclado::Pulsar(Qt::Key_Down);
    Teclado::Salir();
    QCoreApplication::processEvents();
    // The inventory book alone.
    for (TEntrada* e : {f->DiarioDetallado, f->DiarioResumido, f->CambiosPatrimonio}) Marcar(e, false);
    f->FechaEmision->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    inventario = QDir(carpeta.path()).filePath(Q("INVENTARIO_") + a.BDatos.trimmed() + Q("_2014.PDF"));
    if (HayPdfATexto()) texto = TextoPdf(inventario);
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(motivo.isEmpty()) << motivo.toStdString();
  EXPECT_EQ(mensajes, QStringList{Q("Ficheros generados: ") + inventario + Q("|")});
  EXPECT_TRUE(vistos.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(QDir(carpeta.path()).filePath(QFileInfo(inventario).fileName().replace(Q("INVENTARIO_"), Q("DIARIO_")))));
  ASSERT_TRUE(QFileInfo(inventario).isFile());
  if (!HayPdfATexto()) return;
  QList<qsizetype> posiciones;
  for (const char* t : {"Balance de sumas y saldos inventario Ejercicio 2014",
                        "Balance de sumas y saldos trimestre 1 Ejercicio 2014",
                        "Balance de sumas y saldos trimestre 4 Ejercicio 2014", "BALANCE DE SITUACIÓN PYMES"})
    posiciones << texto.indexOf(Q(t));
  EXPECT_FALSE(posiciones.contains(-1)) << texto.toStdString();
  EXPECT_TRUE(std::is_sorted(posiciones.begin(), posiciones.end())) << texto.toStdString();
  EXPECT_FALSE(texto.contains(Q("LIBRO DE INVENTARIOS Y CUENTAS ANUALES"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QRegularExpression(Q("TOTAL ACTIVO \\(A \\+ B\\) +10000 +2\\.510,00 +1\\.300,00"))));
  EXPECT_TRUE(texto.contains(
      QRegularExpression(Q("TOTAL PATRIMONIO NETO Y PASIVO \\(A \\+ B \\+ C\\) +30000 +2\\.510,00 +1\\.300,00"))));
  // Each trial balance's total row is the sum of its subaccount lines, to
  // the cent, and it balances.
  const auto centimos = [](QString t) {
    return std::llround(t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
  };
  QList<std::array<qint64, 4>> sumas, totales;
  std::array<qint64, 4> suma{};
  for (const QString& fila : texto.split(QLatin1Char('\n'))) {
    const QStringList c = fila.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (c.size() < 5) continue;
    const QStringList u = c.mid(c.size() - 4);
    if (!std::all_of(u.begin(), u.end(), [](const QString& x) { return x.contains(QRegularExpression(Q("^[0-9.]+,[0-9]{2}$"))); }))
      continue;
    if (c.first() == Q("Total")) {
      totales << std::array<qint64, 4>{centimos(u[0]), centimos(u[1]), centimos(u[2]), centimos(u[3])};
      sumas << suma;
      suma = {};
    } else if (c.first().contains(QRegularExpression(Q("^[0-9]{8}$")))) {
      for (int k = 0; k < 4; ++k) suma[k] += centimos(u[k]);
    }
  }
  ASSERT_EQ(totales.size(), 5) << texto.toStdString();
  EXPECT_EQ(totales, sumas);
  for (const auto& t : totales) {
    EXPECT_GT(t[0], 0);
    EXPECT_EQ(t[0], t[1]);
    EXPECT_EQ(t[2], t[3]);
  }
}

// A normal-format company of 2012, its balance sheet saved and the year not
// closed: the cash-flow tick shows (without its document, unticked), the
// renumbering starts unticked, and the paper books of the balance sheet
// alone are its five pages, with no reminder before 2013.
TEST(ProgramaLibrosElectronicosTest, NormalDe2012CincoPaginasDeBalance) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString texto;
  QStringList mensajes, vistos;
  bool abierta = false, flujosVisible = false, flujosMarcado = true, sinCerrar = false, renumerar = true;
  int paginas = -1, paginasBalance = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TParametrosActual& p = ParametrosActual();
    InsertarRegistroConCampos(20, {Q("E12")}, {"NOM", "INI", "FIN", "MON"}, {Q("Ejercicio 2012"), 20120101, 20121231, 2});
    InsertarRegistroConCampos(410, {Q("E12"), Q("8"), Q("12")}, {"IMP"}, {3049.8});
    InsertarRegistroConCampos(410, {Q("E12"), Q("8"), Q("4012")}, {"IMP"}, {55.0});
    p.Deposito = true;
    p.PeriodoAnterior = Q("E12");
    p.FormatoLibros = 3;
    DatosPrincipal().AnoLibros = 2014;
    CambiarFormatoLibros(principal, 3);
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      vistos << QFileInfo(d.FicheroPDF).fileName();
      paginas = PaginasPdf(d.FicheroPDF);
      if (HayPdfATexto()) texto = TextoPdf(d.FicheroPDF);
    });
    Mensajes().Limpiar();
    if (!EnCinta(principal, 159)) return;
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    flujosVisible = f->FlujosEfectivo->isVisibleTo(f) && f->LabelFlujos->isVisibleTo(f);
    flujosMarcado = f->FlujosEfectivo->Valor().toString() == QLatin1String("*");
    sinCerrar = f->LabelCerrado->isVisibleTo(f);
    renumerar = f->Renumerar->Valor().toString() == QLatin1String("*");
    for (TEntrada* e : {f->PortadaGeneral, f->PortadaDiario, f->ResumenDiario, f->DiarioDetallado, f->PortadaInventario,
                        f->BalanceSumasySaldos, f->BalancesTrimestrales, f->PerdidasyGanancias, f->CambiosPatrimonio,
                        f->ResumenInventario})
      Marcar(e, false);
    f->FechaEmision->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    paginasBalance = f->Libros.PaginasBalance;
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_TRUE(flujosVisible);
  EXPECT_FALSE(flujosMarcado);
  EXPECT_TRUE(sinCerrar);
  EXPECT_FALSE(renumerar);
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('\n').toStdString();
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_EQ(paginas, 5);
  EXPECT_EQ(paginasBalance, 5);
  if (HayPdfATexto()) { EXPECT_TRUE(texto.contains(Q("3.049,80"))) << texto.toStdString(); }
}

namespace {

// "code:number" of the year's entries in order of their codes.
QStringList CodigosYNumeros() {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(6, Q("COD"), Q("COD,ASI"), 0, TCadenaFiltro{Igual(Q("EJE"), Q("2014"))}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << QStringLiteral("%1:%2").arg(c->FieldByName(Q("COD"))->AsInteger()).arg(c->FieldByName(Q("ASI"))->AsInteger());
  return r;
}

// Presses Tab (with Modificadores) until Destino has the focus, at most
// once round any screen; whether it got there.
bool TabHasta(const QWidget* Destino, Qt::KeyboardModifiers Modificadores) {
  for (int n = 0; n < 40; ++n) {
    if (Destino && Teclado::Foco() == Destino) return true;
    Teclado::Pulsar(Qt::Key_Tab, Modificadores);
    QCoreApplication::processEvents();
  }
  return false;
}

TEST(ProgramaLibrosElectronicosTest, LibrosDeUnEjercicioAbiertoSoloConTeclado) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString texto, libros, tecleado;
  QStringList mensajes, vistos, numeros;
  bool abierta = false, renumerarAntes = true, renumerarAlcanzado = false, renumerarDespues = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TParametrosActual& p = ParametrosActual();
    TValoresAsiento().Texto("NOM", Q("Ejercicio 2013")).Entero("INI", 20130101).Entero("FIN", 20131231).Entero("MON", 2).GrabarConClave(20, {Q("2013")});
    // 2014 has no closing entry: the year is open.
    TValoresAsiento()
        .Texto("NOM", Q("Ejercicio 2014"))
        .Entero("INI", 20140101)
        .Entero("FIN", 20141231)
        .Entero("MON", 2)
        .Texto("ANT", Q("2013"))
        .Texto("SERAPE", Q("A"))
        .Entero("DOCAPE", 1)
        .GrabarConClave(20, {Q("2014")});
    for (const auto& [cta, nom] : {std::pair{"57200001", "BANCO NORTE"}, std::pair{"70000000", "VENTAS MERCADERIAS"}})
      TValoresAsiento().Texto("NOM", Q(nom)).GrabarConClave(415, {Q(cta)});
    // Entry 3 was posted after entry 2 but is dated before it.
    AsientoLibros2014("A", 1, 20140101, 3, "", 1, "Apertura banco", 3000);
    AsientoLibros2014("A", 2, 20140310, 0, "", 2, "Venta contado marzo", 1200.5);
    AsientoLibros2014("A", 3, 20140205, 0, "", 3, "Venta contado febrero", 80);
    p.Deposito = true;
    p.PeriodoAnterior = Q("2013");
    DatosPrincipal().AnoLibros = 2014;
    CambiarFormatoLibros(principal, 1);
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      vistos << QFileInfo(d.FicheroPDF).fileName();
      if (HayPdfATexto()) texto = TextoPdf(d.FicheroPDF);
    });
    Mensajes().Limpiar();
    if (!EnCinta(principal, 159)) return;
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    // The screen opens at the issue date: Shift+Tab back to the year, typed
    // over the one proposed, then Tab on to the renumbering.
    if (!TabHasta(f->Periodo->findChild<QLineEdit*>(), Qt::ShiftModifier)) return;
    Teclado::Teclear(Q("2014"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    tecleado = f->Periodo->Valor().toString();
    renumerarAntes = f->Renumerar->Valor().toString() == QLatin1String("*");
    renumerarAlcanzado = TabHasta(f->Renumerar->Casilla(), Qt::NoModifier);
    if (!renumerarAlcanzado) return;
    Teclado::Pulsar(Qt::Key_Space);
    QCoreApplication::processEvents();
    renumerarDespues = f->Renumerar->Valor().toString() == QLatin1String("*");
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    numeros = CodigosYNumeros();
    libros = QDir(f->Libros.RutaPDF).filePath(Q("LIBROS.PDF"));
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(tecleado, Q("2014"));
  EXPECT_FALSE(renumerarAntes);
  ASSERT_TRUE(renumerarAlcanzado);
  EXPECT_TRUE(renumerarDespues);
  // Only the reminder of the telematic presentation: no refusal.
  EXPECT_EQ(mensajes,
            QStringList{Q("Le recordamos que la Ley 14/2013, de 27 de Septiembre, de apoyo a los emprendedores y su "
                          "internacionalización,|en su Artículo 18 establece la obligatoriedad de presentación "
                          "telemática de los Libros en el Registro Mercantil")});
  // Numbered in date order: the February entry second.
  EXPECT_EQ(numeros, (QStringList{"1:1", "2:3", "3:2"}));
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_GE(PaginasPdf(libros), 1);
  if (HayPdfATexto()) {
    EXPECT_TRUE(texto.contains(Q("Libro de diario Ejercicio 2014"))) << texto.toStdString();
    EXPECT_LT(texto.indexOf(Q("Venta contado febrero")), texto.indexOf(Q("Venta contado marzo"))) << texto.toStdString();
  }
}

// Books for a year the program has no design for, its code typed and F1
// pressed in the field, are refused for that year (never run for the year
// read before it), and the refusal leaves the books' folder as the run
// before left it: LIBROS.PDF there, byte for byte.
TEST(ProgramaLibrosElectronicosTest, UnEjercicioSinDisenoSeRechazaYDejaLaCarpeta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList mensajes, vistos, antes, despues;
  bool abierta = false;
  const auto contenido = [](const QString& Carpeta) {
    QStringList r;
    for (const QFileInfo& f : QDir(Carpeta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
      QFile x(f.absoluteFilePath());
      r << f.fileName() + Q(" ") + (x.open(QIODevice::ReadOnly) ? QString::number(qHash(x.readAll())) : Q("?"));
    }
    return r;
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TParametrosActual& p = ParametrosActual();
    for (const int ano : {2014, 2027})
      TValoresAsiento()
          .Texto("NOM", QStringLiteral("Ejercicio %1").arg(ano))
          .Entero("INI", ano * 10000 + 101)
          .Entero("FIN", ano * 10000 + 1231)
          .Entero("MON", 2)
          .GrabarConClave(20, {QString::number(ano)});
    AsientoLibros2014("A", 1, 20140101, 3, "", 1, "Apertura banco", 3000);
    p.Deposito = true;
    p.PeriodoAnterior = Q("2014");
    DatosPrincipal().AnoLibros = 2014;
    CambiarFormatoLibros(principal, 1);
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { vistos << QFileInfo(d.FicheroPDF).fileName(); });
    if (!EnCinta(principal, 159)) return;
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    antes = contenido(f->Libros.RutaPDF);
    Mensajes().Limpiar();
    if (!TabHasta(f->Periodo->findChild<QLineEdit*>(), Qt::ShiftModifier)) return;
    Teclado::Teclear(Q("2027"));
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    despues = contenido(f->Libros.RutaPDF);
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_TRUE(antes.join(' ').contains(Q("LIBROS.PDF "))) << antes.join('\n').toStdString();
  EXPECT_EQ(mensajes, QStringList{Q("El programa no está actualizado para emitir la Legalización de Libros|del "
                                    "ejercicio 2027")});
  EXPECT_EQ(despues.join('\n').toStdString(), antes.join('\n').toStdString());
}

}  // namespace
