// The whole program, offscreen, on the demonstration company (local
// engine): screen 104 "Definición de libros oficiales" opened from the
// ribbon, two lines typed on "Pymes / Balance", saved with F1, found again
// after reopening, the tab's defaults restored with F5 and the screen saved
// as a picture; and opened from function 9 of screen 80 with only its
// statement's tab, the hand-over cleared afterwards, screen 80 computing
// with the changed lines when its period is chosen again.

#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/P104.h"
#include "statements/P67.h"
#include "statements/P80.h"
#include "statements/data/DefinicionesLibro.h"
#include "support/EjemploEstados.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

// The family and statement tabs shown.
QStringList Mostradas(const TF104& f) {
  QStringList r;
  for (int i = 0; i < f.CuadernoPrincipal->count(); ++i)
    if (f.CuadernoPrincipal->isTabVisible(i)) r << f.CuadernoPrincipal->widget(i)->objectName();
  for (QTabWidget* c : f.Cuadernos)
    for (int i = 0; i < c->count(); ++i)
      if (c->isTabVisible(i)) r << c->widget(i)->objectName();
  r.sort();
  return r;
}

TEST(ProgramaDefinicionesLibrosTest, DosLineasGrabadasYLosDefectos) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString titulo, linea2, linea3, defecto2, defecto3;
  QStringList mensajes, filas, esperadosDefecto, vistosDefecto;
  int tipo = 0;
  bool abierta = false, reabierta = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().FormatoLibros = 1;
    BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 14)});
    Mensajes().Limpiar();
    if (!EnCinta(principal, 104)) return;
    auto* f = qobject_cast<TF104*>(principal.Pantalla(104));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    tipo = f->TipoEnVista();
    f->Campo(QStringLiteral("Cuentas2"))->Foco();
    Teclado::Teclear(QStringLiteral("20,-280"));
    Teclado::Pulsar(Qt::Key_Tab);
    Teclado::Teclear(QStringLiteral("21"));
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    for (const TFilaDefinicion& d : LeerTipoLibro(14)) filas << QStringLiteral("%1=%2").arg(d.Numero).arg(d.Cuentas);
    f->Close();
    QCoreApplication::processEvents();
    if (!EnCinta(principal, 104)) return;
    auto* g = qobject_cast<TF104*>(principal.Pantalla(104));
    if (!g || g == f) return;
    reabierta = true;
    QCoreApplication::processEvents();
    linea2 = g->Campo(QStringLiteral("Cuentas2"))->Text();
    linea3 = g->Campo(QStringLiteral("Cuentas3"))->Text();
    // The tab's defaults, as the installation's table holds them.
    g->Campo(QStringLiteral("Cuentas2"))->Foco();
    Teclado::Pulsar(Qt::Key_F5);
    QCoreApplication::processEvents();
    for (const TFilaDefinicion& d : LeerDefectosLibro(1014))
      esperadosDefecto << QStringLiteral("%1=%2").arg(d.Numero).arg(d.Cuentas);
    for (int n : {2, 3, 4, 5, 6, 7, 9, 11, 17, 30, 104, 111, 140})
      if (!g->Campo(14, n)->Text().isEmpty())
        vistosDefecto << QStringLiteral("%1=%2").arg(n).arg(g->Campo(14, n)->Text());
    defecto2 = g->Campo(QStringLiteral("Cuentas2"))->Text();
    defecto3 = g->Campo(QStringLiteral("Cuentas3"))->Text();
    CapturarArtefacto(g, QStringLiteral("Pantalla104.png"));
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Definición de libros oficiales"));
  EXPECT_EQ(tipo, 14);
  EXPECT_EQ(mensajes, QStringList());
  EXPECT_EQ(filas, (QStringList{"2=20,-280", "3=21"}));
  ASSERT_TRUE(reabierta);
  EXPECT_EQ(linea2, QStringLiteral("20,-280"));
  EXPECT_EQ(linea3, QStringLiteral("21"));
  // Function 5 leaves the tab as table 907 gives it, the typed lines gone
  // unless a default holds them.
  ASSERT_FALSE(esperadosDefecto.isEmpty());
  for (const QString& v : vistosDefecto) EXPECT_TRUE(esperadosDefecto.contains(v)) << v.toStdString();
  EXPECT_TRUE(vistosDefecto.contains(QStringLiteral("111=129,6,7"))) << vistosDefecto.join(' ').toStdString();
  EXPECT_EQ(defecto2, QStringLiteral("20,280,290"));
  EXPECT_EQ(defecto3, QStringLiteral("21,23,281,291"));
}

TEST(ProgramaDefinicionesLibrosTest, DesdeLaFuncionNueveDelBalancePyme) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error;
  QStringList mostradas;
  int pasoDespues = -1;
  qint64 antes16 = -1, antes17 = -1, despues16 = -1, despues17 = -1, total = -1;
  bool abierta = false, definicion = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().SerieAutomatica = QStringLiteral("ZZ");
    InsertarRegistroConCampos(20, {QStringLiteral("EJ15")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Ejercicio 2015"), 20150101, 20151231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("ZZ")}, {"NOM"}, {QStringLiteral("Cierre")});
    AsientosEjemploEstados(QStringLiteral("EJ15"));
    if (!GenerarCierreEjemploEstados(QStringLiteral("EJ15"), error)) return;
    BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 14)});
    for (const TDefinicionEjemplo& d : DefinicionesEjemploEstados())
      if (d.Tipo == 14)
        InsertarRegistroConCampos(9, {QString::number(d.Tipo), QString::number(d.Numero)}, {"CTAS"},
                                  {QString::fromLatin1(d.Cuentas)});
    ParametrosActual().PeriodoDefecto = QStringLiteral("EJ15");
    Mensajes().Limpiar();
    if (!EnCinta(principal, 80)) return;
    auto* f = qobject_cast<TF80*>(principal.Pantalla(80));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    antes16 = C(f->Importe(QStringLiteral("CA16AC")));
    antes17 = C(f->Importe(QStringLiteral("CA17AC")));
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F9);
    QCoreApplication::processEvents();
    pasoDespues = DatosPrincipal().NumeroPaso;
    auto* d = qobject_cast<TF104*>(principal.Pantalla(104));
    if (!d) return;
    definicion = true;
    mostradas = Mostradas(*d);
    // The cash moves from line 17 to line 16.
    d->Campo(QStringLiteral("Cuentas17"))->setText(QString());
    d->Campo(QStringLiteral("Cuentas16"))->Foco();
    Teclado::Teclear(QStringLiteral("*572"));
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    d->Close();
    QCoreApplication::processEvents();
    f->Periodo->setValor(QStringLiteral("EJ15"));
    f->CargarPeriodo();
    QCoreApplication::processEvents();
    despues16 = C(f->Importe(QStringLiteral("CA16AC")));
    despues17 = C(f->Importe(QStringLiteral("CA17AC")));
    total = C(f->Importe(QStringLiteral("CA18AC")));
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_TRUE(definicion) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(mostradas, (QStringList{"PaginaBalancePymes", "PaginaPyme"}));
  EXPECT_EQ(pasoDespues, 0);
  EXPECT_EQ(antes16, 0);
  EXPECT_EQ(antes17, 304980);
  EXPECT_EQ(despues16, 304980);
  EXPECT_EQ(despues17, 0);
  EXPECT_EQ(total, 354985);
}

// The shipped defaults restored on screen 104 for the PYME balance sheet
// and profit and loss and saved, then the worked example computed by
// screens 80 and 67 with them.
TEST(ProgramaDefinicionesLibrosTest, ElEjemploConLosDefectosInstalados) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error;
  QMap<QString, qint64> balance, perdidas;
  QStringList mensajes;
  bool abiertas = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().FormatoLibros = 1;
    ParametrosActual().SerieAutomatica = QStringLiteral("ZZ");
    InsertarRegistroConCampos(20, {QStringLiteral("EJ15")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Ejercicio 2015"), 20150101, 20151231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("ZZ")}, {"NOM"}, {QStringLiteral("Cierre")});
    AsientosEjemploEstados(QStringLiteral("EJ15"));
    if (!GenerarCierreEjemploEstados(QStringLiteral("EJ15"), error)) return;
    ParametrosActual().PeriodoDefecto = QStringLiteral("EJ15");
    Mensajes().Limpiar();
    if (!EnCinta(principal, 104)) return;
    auto* d = qobject_cast<TF104*>(principal.Pantalla(104));
    if (!d) return;
    QCoreApplication::processEvents();
    d->Campo(QStringLiteral("Cuentas2"))->Foco();
    Teclado::Pulsar(Qt::Key_F5);
    d->Cuadernos.value(QStringLiteral("CuadernoPymes"))->setCurrentWidget(d->Pagina(QStringLiteral("PaginaPyGPymes")));
    d->Campo(QStringLiteral("PyGPyme1"))->Foco();
    Teclado::Pulsar(Qt::Key_F5);
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    d->Close();
    QCoreApplication::processEvents();
    if (!EnCinta(principal, 80)) return;
    auto* f = qobject_cast<TF80*>(principal.Pantalla(80));
    if (!EnCinta(principal, 67)) return;
    auto* g = qobject_cast<TF67*>(principal.Pantalla(67));
    if (!f || !g) return;
    abiertas = true;
    QCoreApplication::processEvents();
    for (const char* c : {"CA11AC", "CA17AC", "CA18AC", "CP04AC", "CP11AC", "CP31AC", "CP34AC"})
      balance.insert(QString::fromLatin1(c), C(f->Importe(QString::fromLatin1(c))));
    for (const char* c : {"C01AC", "C04AC", "C06AC", "C21AC"})
      perdidas.insert(QString::fromLatin1(c), C(g->Importe(QString::fromLatin1(c))));
    ParametrosActual().SerieAutomatica.clear();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abiertas) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(mensajes, QStringList());
  EXPECT_EQ(balance, (QMap<QString, qint64>{{"CA11AC", 50005}, {"CA17AC", 304980}, {"CA18AC", 354985},
                                            {"CP04AC", 300000}, {"CP11AC", 33952}, {"CP31AC", 21033},
                                            {"CP34AC", 354985}}));
  EXPECT_EQ(perdidas, (QMap<QString, qint64>{{"C01AC", 200010}, {"C04AC", -121033}, {"C06AC", -45025},
                                             {"C21AC", 33952}}));
}

}  // namespace
