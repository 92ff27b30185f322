// The whole program, offscreen, with the demonstration company open on the
// local engine and the corporate tax in use: the menu's option 296
// ("Visualización de la declaración 2012") opens screen 296 on the period
// of 2012 with its stored return (the result and its account as a CCC); a
// bonus typed on page 14 recomputes the page, F1 stores the return's rows
// into file 140, and the balance button opens screen 80 on the return's
// period, handed over with the year 2012.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "controls/Entrada.h"
#include "corptax/P296.h"
#include "corptax/data/Diseno200.h"
#include "corptax/data/GrabacionCasillas200.h"
#include "data/Consultas.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "statements/EstadoDocumento.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

TF296* Declaracion() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<TF296*>(w); f && f->isVisible()) return f;
  return nullptr;
}

QString Etiqueta(TF296* p, const char* n) {
  auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
  return l ? l->text() : QStringLiteral("(no hay)");
}

// The stored rows of the period, "NOMCAS=TEX" in order.
QStringList FilasGrabadas() {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(140, QStringLiteral("ANO,DAT"), QStringLiteral("NOMCAS,TEX"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("ANO"), QStringLiteral("2012"))}));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r << c->FieldByName(QStringLiteral("NOMCAS"))->AsString().trimmed() + QLatin1Char('=') +
               c->FieldByName(QStringLiteral("TEX"))->AsString();
  return r;
}

TEST(ProgramaDeclaracion2012Test, SeAbreDesdeElMenuRecalculaGrabaYAbreElBalance) {
  TEntornoPrograma entorno(mbLocal);
  OlvidarDisenos200();
  bool activa = false, abierta = false, balanceAbierto = false;
  QString titulo, resultado, banco, t141, c0582, c0621, periodoBalance;
  QStringList filas;
  int anoPaso = -1, anoBalance = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InsertarRegistroConCampos(20, {QStringLiteral("2012")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2012"), 20120101, 20121231, 2});
    int dat = 0;
    for (const auto& [n, t] : {std::pair{"B0562", "10.000,00"}, std::pair{"C0582", "10.000,00"},
                               std::pair{"C0621", "-1.234,56"}})
      InsertarRegistroConCampos(140, {QStringLiteral("2012"), QString::number(++dat)}, {"TEX", "NOMCAS"},
                                {QString::fromLatin1(t), QString::fromLatin1(n)});
    ParametrosActual().CCC = QStringLiteral("21000418450200051332");
    ParametrosActual().Sociedades = true;
    CambiarFormatoLibros(principal, ParametrosActual().FormatoLibros);
    TAplicacion* a = ObtenerAplicacion();
    activa = a->MenuAcceso && a->MenuAcceso->OpcionHabilitada(296);
    a->EntrarenOpcion(296);
    QApplication::processEvents();
    QPointer<TF296> p = Declaracion();
    abierta = p != nullptr;
    if (!p) return;
    titulo = p->windowTitle();
    resultado = Etiqueta(p, "C0621");
    banco = Etiqueta(p, "Banco1");
    p->MostrarPagina(14);
    qobject_cast<TEntrada*>(p->Casilla(QStringLiteral("C0567")))->Foco();
    Teclado::Teclear(QStringLiteral("1250"));
    Teclado::Salir();
    t141 = Etiqueta(p, "T14_1");
    c0582 = Etiqueta(p, "C0582");
    c0621 = Etiqueta(p, "C0621");
    p->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    filas = FilasGrabadas();
    // The balance button: screen 80 on the return's period and year.
    if (auto* boton = p->findChild<QToolButton*>(QStringLiteral("BotonBalance"))) boton->click();
    anoPaso = DatosPrincipal().AnoSOCPaso;
    QApplication::processEvents();
    auto* balance = dynamic_cast<TFEstadoDocumento*>(principal.Pantalla(80));
    balanceAbierto = balance != nullptr;
    if (balance) {
      anoBalance = balance->AnoSOCPaso;
      periodoBalance = balance->Periodo->Valor().toString().trimmed();
      balance->close();
      QApplication::processEvents();
    }
    if (p) p->close();
    QApplication::processEvents();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(activa);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Visualización de la declaración 2012"));
  EXPECT_EQ(resultado, QStringLiteral("-1.234,56"));
  EXPECT_EQ(banco, QStringLiteral("2100.0418.45.0200051332"));
  EXPECT_EQ(t141, QStringLiteral("1.250,00"));
  EXPECT_EQ(c0582, QStringLiteral("8.750,00"));
  EXPECT_EQ(c0621, QStringLiteral("8.750,00"));
  EXPECT_TRUE(filas.contains(QStringLiteral("C0567=1.250,00"))) << filas.join(' ').toStdString();
  EXPECT_TRUE(filas.contains(QStringLiteral("C0582=8.750,00")));
  EXPECT_TRUE(filas.contains(QStringLiteral("T14_1=1.250,00")));
  EXPECT_TRUE(filas.contains(QStringLiteral("C0621=8.750,00")));
  EXPECT_TRUE(filas.filter(QStringLiteral("C1006=")).isEmpty());
  EXPECT_EQ(anoPaso, 2012);
  EXPECT_TRUE(balanceAbierto);
  EXPECT_EQ(anoBalance, 2012);
  EXPECT_EQ(periodoBalance, QStringLiteral("2012"));
  OlvidarDisenos200();
  DatosPrincipal().Reiniciar();
}

}  // namespace
