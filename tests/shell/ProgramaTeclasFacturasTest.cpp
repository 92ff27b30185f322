// The whole program, offscreen, with the demonstration company open on the
// local engine: the invoice registers (screens 7 and 8) opened from the
// ribbon and worked by the keyboard. Tab, from the operation date of a new
// invoice, reaches every VAT line, the withholding, the third party and,
// on the due dates' page, the due date's days; Shift+Tab walks back field
// by field. Ctrl+Page Up and Ctrl+Page Down, pressed in any field of the
// received register, turn the page and leave the invoice's kind as it
// was; received invoices of suppliers whose names are longer than the
// entry concept, passed through "Concepto Asiento" by Shift+Tab, are saved
// each with the concept built from its own number and supplier. With line
// 1 typed, the keys reach the other lines, the withholding and the total
// in the screen's order, and a three-rate invoice with a withholding typed
// by keys alone gives the figures worked by hand. The collection or
// payment line typed field by field keeps every field, and asks for its
// period only when the period is missing. A refused save for want of a
// third party leaves the focus, and the keys typed while its message
// shows, in "Tercero".

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposIVA.h"
#include "app/DatosPrincipal.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/MensajesVentana.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// A field by its own name or that of the named control it is part of.
QString NombreCampo(const QWidget* w) {
  for (const QWidget* c = w; c; c = c->parentWidget())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"))) return c->objectName();
  return QStringLiteral("(none)");
}

bool FocoEn(const QWidget* Campo) {
  const QWidget* f = QApplication::focusWidget();
  return f && Campo && (f == Campo || Campo->isAncestorOf(f));
}

void Teclear(TControlDatos* Campo, const QString& Texto) {
  Campo->Foco();
  if (!Texto.isEmpty()) Teclado::Teclear(Texto);
  Teclado::Salir();
}

void Atras() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }

// The period 2024 and series R of the received invoices.
void PeriodoYSerie() {
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  InsertarRegistroConCampos(4, {QStringLiteral("R")}, {"NOM"}, {QStringLiteral("Recibidas")});
  ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
}

// Screen Pantalla opened from the ribbon on period 2024 and series R, the
// new invoice Documento opened when it is not 0; null (the program closed)
// when the screen does not open.
TPantallaFacturas* AbrirFacturas(TF00& Principal, int Pantalla, int Documento) {
  Principal.Cinta()->ClickenOpcion(Pantalla);
  auto* f = qobject_cast<TPantallaFacturas*>(Principal.Pantalla(Pantalla));
  if (!f) {
    Principal.close();
    return nullptr;
  }
  Teclear(f->Ejercicio, QStringLiteral("2024"));
  Teclear(f->Serie, QStringLiteral("R"));
  if (Documento != 0) Teclear(f->Documento, QString::number(Documento));
  return f;
}

// ---- Tab and Shift+Tab ----

class ProgramaTabulacionFacturas : public ::testing::TestWithParam<int> {};

// A new invoice of a series whose entry concept is the user's (the number
// goes on to the concept), nothing typed: Tab from the operation date
// reaches the fields of every VAT line, the withholding's rate and the
// third party; on the due dates' page, from its first field, the due
// date's days.
TEST_P(ProgramaTabulacionFacturas, TabLlegaACadaLineaDeIVAALaRetencionAlTerceroYALosDias) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList recorrido, vencimientos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    const int tipo = GetParam() == 8 ? 2 : 1;
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("R")}, {"TIP", "CONCP"}, {tipo, 0});
    ParametrosActual().Vencimientos = true;
    TPantallaFacturas* f = AbrirFacturas(principal, GetParam(), 1);
    if (!f) return;
    f->Fecha->Foco();
    for (int i = 0; i < 60; ++i) {
      recorrido << NombreCampo(QApplication::focusWidget());
      Teclado::Salir();
    }
    f->Barra1Cuaderno(f->Lado().Recibida ? 4 : 3);
    for (int i = 0; i < 10; ++i) {
      vencimientos << NombreCampo(QApplication::focusWidget());
      Teclado::Salir();
    }
    f->Barra1Cuaderno(0);
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  QStringList faltan;
  for (const char* n : {"Concepto", "ClasificacionFactura", "BaseIVA1", "PorcentajeIVA1", "CuotaIVA1", "BaseIVA2",
                        "PorcentajeIVA2", "CuotaIVA2", "BaseIVA3", "PorcentajeIVA3", "CuotaIVA3", "BaseIVA4",
                        "PorcentajeIVA4", "CuotaIVA4", "TipoRetencion", "BaseRetencion", "PorcentajeRetencion",
                        "CuotaRetencion", "Total", "SubcuentaDetalle", "Tercero"})
    if (!recorrido.contains(QLatin1String(n))) faltan << QLatin1String(n);
  EXPECT_TRUE(faltan.isEmpty()) << "never reached: " << faltan.join(' ').toStdString()
                                << "\nTab: " << recorrido.join(' ').toStdString();
  // The screen's own jumps stand: the number goes on to the concept, the first
  // rate with no base to the total.
  const auto despues = [&recorrido](const char* a, const char* b) {
    const qsizetype i = recorrido.indexOf(QLatin1String(a));
    return i >= 0 && i + 1 < recorrido.size() && recorrido[i + 1] == QLatin1String(b);
  };
  EXPECT_TRUE(despues("NumeroFactura", "Concepto")) << recorrido.join(' ').toStdString();
  EXPECT_TRUE(despues("PorcentajeIVA1", "Total")) << recorrido.join(' ').toStdString();
  EXPECT_TRUE(vencimientos.mid(0, 3) == (QStringList{"CuentaVencimientos", "Tipo", "Dias"}))
      << vencimientos.join(' ').toStdString();
}

// Shift+Tab from the income or expense line walks back through the amounts
// and the header, each field once, to the operation date: no two fields
// send the focus back and forth.
TEST_P(ProgramaTabulacionFacturas, MayusTabVuelveCampoACampoHastaLaFecha) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList recorrido;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    TPantallaFacturas* f = AbrirFacturas(principal, GetParam(), 1);
    if (!f) return;
    f->SubcuentaDetalle->Foco();
    for (int i = 0; i < 40 && !FocoEn(f->Fecha); ++i) {
      recorrido << NombreCampo(QApplication::focusWidget());
      Atras();
    }
    recorrido << NombreCampo(QApplication::focusWidget());
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(recorrido.isEmpty() ? QString() : recorrido.last(), QStringLiteral("Fecha"))
      << recorrido.join(' ').toStdString();
  EXPECT_EQ(recorrido.size(), QSet<QString>(recorrido.cbegin(), recorrido.cend()).size())
      << recorrido.join(' ').toStdString();
  for (const char* n : {"CuotaRetencion", "TipoRetencion", "CuotaIVA4", "BaseIVA2", "CuotaIVA1", "Total", "BaseIVA1"})
    EXPECT_TRUE(recorrido.contains(QLatin1String(n))) << n << ": " << recorrido.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaTabulacionFacturas, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 7 ? "Expedidas" : "Recibidas");
                         });

// ---- Page keys ----

// Every field of every page the received register offers, the invoice's
// kind set to one with options on both sides: Ctrl+Page Up and Ctrl+Page
// Down from it leave the kind as it was.
TEST(ProgramaTeclasFacturas, LasTeclasDePaginaDesdeCadaCampoDejanElTipoDeFactura) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList faltas;
  int pulsadas = 0;
  bool enTipo = false, paginaPasada = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    ParametrosActual().Analitica = true;
    ParametrosActual().Vencimientos = true;
    TPantallaFacturas* f = AbrirFacturas(principal, 8, 1);
    if (!f) return;
    for (int pagina = 0; pagina < f->Cuaderno->count(); ++pagina) {
      if (!f->PaginaDisponible(pagina)) continue;
      f->Barra1Cuaderno(pagina);
      QList<QPointer<TCampoTitulado>> campos;
      for (TCampoTitulado* c : f->findChildren<TCampoTitulado*>())
        if (c->isVisible() && c->isEnabled()) campos << c;
      for (const QPointer<TCampoTitulado>& c : campos) {
        for (const auto& [tecla, nombre] : {std::pair{Qt::Key_PageUp, "Ctrl+PageUp"},
                                            std::pair{Qt::Key_PageDown, "Ctrl+PageDown"}}) {
          if (!c) continue;
          f->Barra1Cuaderno(pagina);
          f->ClasificacionFactura->setVe(2);
          c->Foco();
          if (!FocoEn(c)) continue;
          const int antes = f->Cuaderno->currentIndex();
          Teclado::Pulsar(tecla, Qt::ControlModifier);
          ++pulsadas;
          if (c == f->ClasificacionFactura) {
            enTipo = true;
            paginaPasada = paginaPasada || f->Cuaderno->currentIndex() != antes;
          }
          if (f->ClasificacionFactura->Ve() != 2)
            faltas << QStringLiteral("%1 in %2 on page %3: the kind became %4")
                          .arg(QString::fromLatin1(nombre), NombreCampo(c))
                          .arg(pagina)
                          .arg(f->ClasificacionFactura->Ve());
        }
      }
    }
    f->Barra1Cuaderno(0);
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_GT(pulsadas, 20);
  EXPECT_TRUE(enTipo);
  // Ctrl+Page Down from the kind turns to the next page.
  EXPECT_TRUE(paginaPasada);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString();
}

// ---- The entry concept ----

// Three received invoices of three suppliers whose names (49 characters)
// make a concept longer than its 40-character column, each number typed
// and "Concepto Asiento" passed through by Shift+Tab with nothing typed:
// each invoice is saved with the concept built from its own number and
// supplier, as the series says (number-name), within its column.
TEST(ProgramaTeclasFacturas, ElConceptoConstruidoPasadoConMayusTabNoSeRepiteEnLasSiguientes) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  const QStringList nombres = {QStringLiteral("ALFA MAYORISTA CENTRAL DE ALIMENTACION DE GALICIA"),
                               QStringLiteral("BETA MAYORISTA CENTRAL DE ALIMENTACION DE NAVARRA"),
                               QStringLiteral("GAMMA MAYORISTA CENTRAL DE ALIMENTACION DE CUENCA")};
  for (const QString& n : nombres) ASSERT_EQ(n.size(), 49) << n.toStdString();
  const QStringList numeros = {QStringLiteral("M-101"), QStringLiteral("M-102"), QStringLiteral("M-103")};
  QStringList conceptos, avisos, pasados;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    const int digitos = ParametrosActual().DigitosPlan;
    const QString gastos = ExpandirCuenta(QStringLiteral("6001"), digitos);
    InsertarRegistroConCampos(415, {gastos}, {"NOM", "GRU"}, {QStringLiteral("COMPRAS"), 6});
    QStringList proveedores;
    for (int i = 0; i < 3; ++i) {
      proveedores << ExpandirCuenta(QStringLiteral("400%1").arg(i + 1), digitos);
      InsertarRegistroConCampos(415, {proveedores.last()}, {"NOM", "TIP"}, {nombres[i], 2});
    }
    // The series builds the entry concept from the number and the name.
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("R")}, {"TIP", "CONCP"}, {2, 3});
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    CargarCuentasIVA(true);
    if (BuscarCuentaIVA(false, 1, 21.0).isEmpty()) {
      const QString sop = ExpandirCuenta(QStringLiteral("47221"), digitos);
      InsertarRegistroConCampos(401, {QStringLiteral("1"), QStringLiteral("91")}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                {3, 21.0, sop, sop});
      CargarCuentasIVA(true);
    }
    TPantallaFacturas* f = AbrirFacturas(principal, 8, 0);
    if (!f) return;
    for (int i = 0; i < 3; ++i) {
      Teclear(f->Documento, QString::number(i + 1));
      Teclear(f->Fecha, QStringLiteral("12/03/2024"));
      // The date goes on to the supplier, the supplier to the number.
      Teclado::Teclear(proveedores[i]);
      Teclado::Salir();
      Teclado::Teclear(numeros[i]);
      Teclado::Salir();
      // Back to the concept and through it, typing nothing.
      for (int k = 0; k < 8 && !FocoEn(f->Concepto); ++k) Atras();
      pasados << (FocoEn(f->Concepto) ? QStringLiteral("Concepto") : NombreCampo(QApplication::focusWidget()));
      Atras();
      f->ClasificacionFactura->setVe(1);
      f->BaseIVA[0]->setV(100.0);
      f->PorcentajeIVA[0]->setV(21.0);
      f->CuotaIVA[0]->setV(21.0);
      f->TotalBasesIVA->setV(100.0);
      f->TotalCuotas->setV(21.0);
      f->Total->setV(121.0);
      f->SubcuentaDetalle->setText(gastos);
      f->ImporteDetalle->setV(100.0);
      f->CalcularTotalCuentas();
      f->Tercero->setText(QStringLiteral("T1"));
      f->Fecha->Foco();
      Mensajes().Limpiar();
      Teclado::Pulsar(Qt::Key_F1);
      avisos << Mensajes().Textos();
    }
    for (const TFilaDatos& r :
         LeerFilasFichero(6, QStringLiteral("COD"), 0,
                          TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024")),
                                        Igual(QStringLiteral("SER"), QStringLiteral("R"))}))
      conceptos << r.value(QStringLiteral("DES")).toString().trimmed();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(pasados, QStringList(3, QStringLiteral("Concepto")));
  EXPECT_EQ(avisos, QStringList()) << avisos.join('\n').toStdString();
  QStringList esperados;
  for (int i = 0; i < 3; ++i) esperados << (numeros[i] + QLatin1Char('-') + nombres[i]).left(40).trimmed();
  EXPECT_EQ(conceptos.join('\n').toStdString(), esperados.join('\n').toStdString());
}

// ---- Line 1 typed: the other lines, the withholding and the total ----

// A customer (screen 7) or a supplier (screen 8) with no VAT tables, an
// entry concept built from its name (the number goes on to the first
// base), and an income or expense subaccount; with TablaIVA, the series
// proposes that VAT table's rate on every new invoice.
struct TTerceroFactura {
  QString Cuenta;
  QString Contrapartida;
};

TTerceroFactura TerceroSinTablas(int Pantalla, int TablaIVA = 0) {
  const int tipo = Pantalla == 8 ? 2 : 1;
  const int digitos = ParametrosActual().DigitosPlan;
  const TTerceroFactura t{ExpandirCuenta(tipo == 1 ? QStringLiteral("4301") : QStringLiteral("4001"), digitos),
                          ExpandirCuenta(tipo == 1 ? QStringLiteral("7001") : QStringLiteral("6001"), digitos)};
  InsertarRegistroConCampos(415, {t.Cuenta}, {"NOM", "TIP"}, {QStringLiteral("PARTE UNO"), tipo});
  InsertarRegistroConCampos(415, {t.Contrapartida}, {"NOM", "GRU"},
                            {QStringLiteral("CONTRAPARTIDA"), tipo == 1 ? 7 : 6});
  if (TablaIVA != 0)
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("R")}, {"TIP", "CONCP", "TIVA"},
                              {tipo, 1, TablaIVA});
  else
    InsertarRegistroConCampos(67, {QStringLiteral("1"), QStringLiteral("R")}, {"TIP", "CONCP"}, {tipo, 1});
  return t;
}

// The header typed by keys from the operation date: the date goes on to
// the party, the party to the number, the number to the first base.
void CabeceraPorTeclas(TPantallaFacturas* f, const TTerceroFactura& t) {
  Teclear(f->Fecha, QStringLiteral("12/03/2024"));
  Teclado::Teclear(t.Cuenta);
  Teclado::Salir();
  Teclado::Teclear(QStringLiteral("F-1"));
  Teclado::Salir();
}

// How the user goes on from line 1 once its rate has taken the quick road
// to the income or expense entry: back by Shift+Tab to the rate and on by
// Tab, or on by Tab round the whole screen.
enum class TCamino { AtrasYAdelante, Vuelta };

struct TCasoLinea1 {
  int Pantalla;
  TCamino Camino;
};

class ProgramaLinea1Tecleada : public ::testing::TestWithParam<TCasoLinea1> {};

// Line 1 typed (100 at 21 %): Tab from its rate still goes to the income
// or expense entry, and from there the keys reach the quota of line 1,
// lines 2 to 4, the withholding and the total, in the order the screen
// shows them; round the screen, the entry's concept and the invoice's kind
// too.
TEST_P(ProgramaLinea1Tecleada, LasTeclasLleganALasOtrasLineasALaRetencionYAlTotal) {
  const TCasoLinea1 caso = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString trasTipo;
  QStringList recorrido;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    const TTerceroFactura t = TerceroSinTablas(caso.Pantalla);
    TPantallaFacturas* f = AbrirFacturas(principal, caso.Pantalla, 1);
    if (!f) return;
    CabeceraPorTeclas(f, t);
    Teclado::Teclear(QStringLiteral("100"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("21"));
    Teclado::Salir();
    trasTipo = NombreCampo(QApplication::focusWidget());
    if (caso.Camino == TCamino::AtrasYAdelante) {
      Atras();
      recorrido << NombreCampo(QApplication::focusWidget());
    }
    for (int i = 0; i < 60; ++i) {
      Teclado::Salir();
      recorrido << NombreCampo(QApplication::focusWidget());
    }
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(trasTipo, QStringLiteral("SubcuentaDetalle"));
  // The amounts' fields as the screen shows them, one after the other.
  const QStringList importes = {"CuotaIVA1",     "BaseIVA2",      "PorcentajeIVA2",      "CuotaIVA2",
                                "BaseIVA3",      "PorcentajeIVA3", "CuotaIVA3",          "BaseIVA4",
                                "PorcentajeIVA4", "CuotaIVA4",    "TipoRetencion",       "BaseRetencion",
                                "PorcentajeRetencion", "CuotaRetencion", "Total",        "SubcuentaDetalle"};
  const qsizetype i = recorrido.indexOf(QStringLiteral("CuotaIVA1"));
  ASSERT_GE(i, 0) << recorrido.join(' ').toStdString();
  EXPECT_EQ(recorrido.mid(i, importes.size()), importes) << recorrido.join(' ').toStdString();
  if (caso.Camino == TCamino::AtrasYAdelante) {
    // Shift+Tab went back to the rate, and the first Tab on to its quota.
    EXPECT_EQ(recorrido.mid(0, 2), (QStringList{"PorcentajeIVA1", "CuotaIVA1"})) << recorrido.join(' ').toStdString();
  } else {
    for (const char* n : {"Concepto", "ClasificacionFactura"})
      EXPECT_TRUE(recorrido.mid(0, i).contains(QLatin1String(n))) << n << ": " << recorrido.join(' ').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, ProgramaLinea1Tecleada,
                         ::testing::Values(TCasoLinea1{7, TCamino::AtrasYAdelante}, TCasoLinea1{7, TCamino::Vuelta},
                                           TCasoLinea1{8, TCamino::AtrasYAdelante}, TCasoLinea1{8, TCamino::Vuelta}),
                         [](const ::testing::TestParamInfo<TCasoLinea1>& i) {
                           return std::string(i.param.Pantalla == 7 ? "Expedidas" : "Recibidas") +
                                  (i.param.Camino == TCamino::AtrasYAdelante ? "AtrasYAdelante" : "Vuelta");
                         });

class ProgramaTipoPropuesto : public ::testing::TestWithParam<int> {};

// The series proposes 21 % on every new invoice: line 1's base typed and
// Tab, and the proposed rate passed by Tab untouched, the quick road of
// the line just typed still goes to the income or expense entry, where the
// account typed by habit lands; the quota is line 1's at 21 %.
TEST_P(ProgramaTipoPropuesto, ElTipoPropuestoPasadoConTabVaALaCuentaDeIngresoOGasto) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString enTipo, trasTipo, cuenta, contrapartida;
  double propuesto = 0, cuota = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    TFilaTipoIVA general;
    general.TIP = 1;
    general.COD = 9;
    general.DES[0] = 20000101;
    general.TIVA[0] = 21.0;
    CargarTablasIVA({general});
    const TTerceroFactura t = TerceroSinTablas(GetParam(), general.COD);
    contrapartida = t.Contrapartida;
    TPantallaFacturas* f = AbrirFacturas(principal, GetParam(), 1);
    if (!f) return;
    propuesto = f->PorcentajeIVA[0]->V();
    CabeceraPorTeclas(f, t);
    Teclado::Teclear(QStringLiteral("100"));
    Teclado::Salir();
    enTipo = NombreCampo(QApplication::focusWidget());
    Teclado::Salir();
    trasTipo = NombreCampo(QApplication::focusWidget());
    Teclado::Teclear(t.Contrapartida);
    Teclado::Salir();
    cuenta = f->SubcuentaDetalle->Edicion->text().trimmed();
    cuota = f->CuotaIVA[0]->V();
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(propuesto, 21.0);
  EXPECT_EQ(enTipo.toStdString(), "PorcentajeIVA1");
  EXPECT_EQ(trasTipo.toStdString(), "SubcuentaDetalle");
  EXPECT_EQ(cuenta.toStdString(), contrapartida.toStdString());
  EXPECT_EQ(std::llround(cuota * 100), 2100);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaTipoPropuesto, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 7 ? "Expedidas" : "Recibidas");
                         });

class ProgramaTresTiposPorTeclas : public ::testing::TestWithParam<int> {};

// An invoice of three rates with a withholding, typed by keys alone: each
// line's rate takes the quick road to the income or expense entry,
// Shift+Tab goes back to it and Tab on to the next line; then the
// withholding, the total and the income or expense line. The figures are
// those worked by hand.
TEST_P(ProgramaTresTiposPorTeclas, LasCifrasSonLasDeLaCuentaAMano) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList campos, faltas;
  std::map<std::string, long long> cifras;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    const TTerceroFactura t = TerceroSinTablas(GetParam());
    TPantallaFacturas* f = AbrirFacturas(principal, GetParam(), 1);
    if (!f) return;
    CabeceraPorTeclas(f, t);
    // Each step: the field the focus must be on, the text typed into it
    // and the key pressed.
    struct TPaso {
      const char* campo;
      const char* texto;
      Qt::Key tecla;
    };
    const TPaso pasos[] = {{"BaseIVA1", "1234,56", Qt::Key_Tab},
                           {"PorcentajeIVA1", "21", Qt::Key_Tab},
                           {"SubcuentaDetalle", "", Qt::Key_Backtab},
                           {"PorcentajeIVA1", "", Qt::Key_Tab},
                           {"CuotaIVA1", "", Qt::Key_Tab},
                           {"BaseIVA2", "345,67", Qt::Key_Tab},
                           {"PorcentajeIVA2", "10", Qt::Key_Tab},
                           {"SubcuentaDetalle", "", Qt::Key_Backtab},
                           {"PorcentajeIVA2", "", Qt::Key_Tab},
                           {"CuotaIVA2", "", Qt::Key_Tab},
                           {"BaseIVA3", "89,01", Qt::Key_Tab},
                           {"PorcentajeIVA3", "4", Qt::Key_Tab},
                           {"SubcuentaDetalle", "", Qt::Key_Backtab},
                           {"PorcentajeIVA3", "", Qt::Key_Tab},
                           {"CuotaIVA3", "", Qt::Key_Tab},
                           {"BaseIVA4", "", Qt::Key_Tab},
                           {"PorcentajeIVA4", "", Qt::Key_Tab},
                           {"CuotaIVA4", "", Qt::Key_Tab},
                           // "Profesionales", chosen by its initial.
                           {"TipoRetencion", "P", Qt::Key_Tab},
                           {"BaseRetencion", "1669,24", Qt::Key_Tab},
                           {"PorcentajeRetencion", "15", Qt::Key_Tab},
                           {"CuotaRetencion", "", Qt::Key_Tab},
                           {"Total", "", Qt::Key_Tab},
                           {"SubcuentaDetalle", "", Qt::Key_unknown}};
    for (const TPaso& p : pasos) {
      const QString en = NombreCampo(QApplication::focusWidget());
      campos << en;
      if (en != QLatin1String(p.campo)) {
        faltas << QStringLiteral("%1 expected, focus on %2").arg(QLatin1String(p.campo), en);
        break;
      }
      if (*p.texto) Teclado::Teclear(QString::fromLatin1(p.texto));
      if (p.tecla != Qt::Key_unknown)
        Teclado::Pulsar(p.tecla, p.tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // The income or expense subaccount typed where the last Tab left the
    // focus proposes the bases' total as its amount.
    if (faltas.isEmpty()) {
      Teclado::Teclear(t.Contrapartida);
      Teclado::Salir();
    }
    const auto centimos = [](double v) { return std::llround(v * 100); };
    for (std::size_t k = 0; k < 3; ++k) {
      cifras["BaseIVA" + std::to_string(k + 1)] = centimos(f->BaseIVA[k]->V());
      cifras["CuotaIVA" + std::to_string(k + 1)] = centimos(f->CuotaIVA[k]->V());
    }
    cifras["TotalBasesIVA"] = centimos(f->TotalBasesIVA->V());
    cifras["TotalCuotas"] = centimos(f->TotalCuotas->V());
    cifras["BaseRetencion"] = centimos(f->BaseRetencion->V());
    cifras["CuotaRetencion"] = centimos(f->CuotaRetencion->V());
    cifras["Total"] = centimos(f->Total->V());
    cifras["ImporteDetalle"] = centimos(f->ImporteDetalle->V());
    cifras["ConTipoRetencion"] = f->TipoRetencion->Ve() != 0 ? 1 : 0;
    QCoreApplication::processEvents();
    CapturarArtefacto(f, QStringLiteral("FacturaTresTiposPorTeclas%1.png").arg(GetParam()));
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.join('\n').toStdString() << "\n" << campos.join(' ').toStdString();
  // By hand: 1.234,56 x 21 % = 259,2576 -> 259,26; 345,67 x 10 % =
  // 34,567 -> 34,57; 89,01 x 4 % = 3,5604 -> 3,56. Bases 1.234,56 +
  // 345,67 + 89,01 = 1.669,24; quotas 259,26 + 34,57 + 3,56 = 297,39.
  // Withholding 15 % of 1.669,24 = 250,386 -> 250,39. Total 1.669,24 +
  // 297,39 - 250,39 = 1.716,24; the income or expense line takes the
  // bases, 1.669,24.
  const std::map<std::string, long long> esperadas = {
      {"BaseIVA1", 123456},   {"BaseIVA2", 34567},       {"BaseIVA3", 8901},
      {"CuotaIVA1", 25926},   {"CuotaIVA2", 3457},       {"CuotaIVA3", 356},
      {"TotalBasesIVA", 166924}, {"TotalCuotas", 29739}, {"BaseRetencion", 166924},
      {"CuotaRetencion", 25039}, {"Total", 171624},      {"ImporteDetalle", 166924},
      {"ConTipoRetencion", 1}};
  for (const auto& [nombre, valor] : esperadas) EXPECT_EQ(cifras[nombre], valor) << nombre;
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaTresTiposPorTeclas, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 7 ? "Expedidas" : "Recibidas");
                         });

// ---- The payment line, typed field by field ----

// The series "A" and a cash subaccount for the collection or payment
// line; the subaccount's code.
QString CajaConSerieA() {
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("Caja")});
  const QString cuenta = ExpandirCuenta(QStringLiteral("5701"), ParametrosActual().DigitosPlan);
  InsertarRegistroConCampos(5, {cuenta}, {"NOM", "TIP"}, {QStringLiteral("CAJA"), 4});
  InsertarRegistroConCampos(415, {cuenta}, {"NOM", "TIP"}, {QStringLiteral("CAJA"), 4});
  return cuenta;
}

// Whether the period is typed at its turn, or first passed empty.
struct TCasoPago {
  int Pantalla;
  bool PeriodoVacioPrimero;
};

class ProgramaLineaPagoPorTeclas : public ::testing::TestWithParam<TCasoPago> {};

// The collection or payment line typed with Tab in the screen's order (the
// subaccount, the date, the concept passed, the series, the period): every
// field keeps what was typed, the period proposes the document, and the
// period's message comes only when the period is passed empty, with the
// focus back on it.
TEST_P(ProgramaLineaPagoPorTeclas, NadaDeLoTecleadoSePierdeYElPeriodoSePideSoloSiFalta) {
  const TCasoPago caso = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString cuenta, subcuenta, serie, periodo, focoSerie, focoPeriodo, focoFinal, serieTrasAviso;
  int fecha = 0, documento = -1;
  QStringList avisosAntes, avisos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    cuenta = CajaConSerieA();
    TPantallaFacturas* f = AbrirFacturas(principal, caso.Pantalla, 1);
    if (!f) return;
    Mensajes().Limpiar();
    f->SubcuentaPago->Foco();
    Teclado::Teclear(cuenta);
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("15/03/2024"));
    Teclado::Salir();
    Teclado::Salir();
    focoSerie = NombreCampo(QApplication::focusWidget());
    Teclado::Teclear(QStringLiteral("A"));
    Teclado::Salir();
    focoPeriodo = NombreCampo(QApplication::focusWidget());
    avisosAntes = Mensajes().Textos();
    if (caso.PeriodoVacioPrimero) {
      Teclado::Salir();
      serieTrasAviso = f->SeriePago->Text().trimmed() + QLatin1Char('/') + NombreCampo(QApplication::focusWidget());
    }
    Teclado::Teclear(QStringLiteral("2024"));
    Teclado::Salir();
    focoFinal = NombreCampo(QApplication::focusWidget());
    subcuenta = f->SubcuentaPago->Text().trimmed();
    fecha = f->FechaPago->Vf();
    serie = f->SeriePago->Text().trimmed();
    periodo = f->PeriodoPago->Text().trimmed();
    documento = f->DocumentoPago->Ve();
    avisos = Mensajes().Textos();
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(focoSerie, QStringLiteral("SeriePago"));
  EXPECT_EQ(focoPeriodo, QStringLiteral("PeriodoPago"));
  // Nothing asked while the period's turn had not come.
  EXPECT_EQ(avisosAntes, QStringList()) << avisosAntes.join('\n').toStdString();
  const QString mensaje = caso.Pantalla == 8 ? QStringLiteral("Debe indicar el periodo contable del pago|")
                                             : QStringLiteral("Debe indicar el periodo contable del cobro|");
  if (caso.PeriodoVacioPrimero) {
    EXPECT_EQ(serieTrasAviso, QStringLiteral("A/PeriodoPago"));
    EXPECT_EQ(avisos, QStringList{mensaje}) << avisos.join('\n').toStdString();
  } else {
    EXPECT_EQ(avisos, QStringList()) << avisos.join('\n').toStdString();
  }
  EXPECT_EQ(subcuenta, cuenta);
  EXPECT_EQ(fecha, 20240315);
  EXPECT_EQ(serie, QStringLiteral("A"));
  EXPECT_EQ(periodo, QStringLiteral("2024"));
  // The first entry of period 2024 and series A.
  EXPECT_EQ(documento, 1);
  EXPECT_EQ(focoFinal, QStringLiteral("ImportePago"));
}

INSTANTIATE_TEST_SUITE_P(Casos, ProgramaLineaPagoPorTeclas,
                         ::testing::Values(TCasoPago{7, false}, TCasoPago{7, true}, TCasoPago{8, false},
                                           TCasoPago{8, true}),
                         [](const ::testing::TestParamInfo<TCasoPago>& i) {
                           return std::string(i.param.Pantalla == 7 ? "Expedidas" : "Recibidas") +
                                  (i.param.PeriodoVacioPrimero ? "PeriodoVacioPrimero" : "PeriodoASuTurno");
                         });

// F1 pressed on the collection or payment line before its period was
// reached: the invoice is not saved without the payment typed on it; the
// period is asked for, with the focus on it, and everything typed stays.
// The period typed then, F1 saves the invoice with its payment entry.
class ProgramaPagoSinPeriodo : public ::testing::TestWithParam<int> {};

TEST_P(ProgramaPagoSinPeriodo, LaFacturaNoSeGrabaSinElPagoTecleado) {
  const int pantalla = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString foco, serie, subcuenta;
  QStringList avisos, despues;
  int asientosAntes = -1, pagosDespues = -1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    const QString cuenta = CajaConSerieA();
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    const TTerceroFactura t = TerceroSinTablas(pantalla);
    TPantallaFacturas* f = AbrirFacturas(principal, pantalla, 1);
    if (!f) return;
    CabeceraPorTeclas(f, t);
    f->Tercero->setText(QStringLiteral("T1"));
    Teclado::Teclear(QStringLiteral("100"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("21"));
    Teclado::Salir();
    Teclado::Teclear(t.Contrapartida);
    Teclado::Salir();
    f->SubcuentaPago->Foco();
    Teclado::Teclear(cuenta);
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("15/03/2024"));
    Teclado::Salir();
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("A"));
    Mensajes().Limpiar();
    Teclado::Pulsar(Qt::Key_F1);
    avisos = Mensajes().Textos();
    foco = NombreCampo(QApplication::focusWidget());
    serie = f->SeriePago->Text().trimmed();
    subcuenta = f->SubcuentaPago->Text().trimmed();
    TConexionBD* c = ObtenerAplicacion()->BasedeDatos->Conexion();
    const QString asientos = ObtenerAplicacion()->BDatos + QStringLiteral("006");
    asientosAntes = c->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(asientos)).Filas.value(0).value(0).toInt();
    Teclado::Teclear(QStringLiteral("2024"));
    Mensajes().Limpiar();
    Mensajes().Responder(true);
    Teclado::Pulsar(Qt::Key_F1);
    despues = Mensajes().Textos();
    despues << NombreCampo(QApplication::focusWidget()) << f->PeriodoPago->Text() << QString::number(f->ImportePago->V());
    pagosDespues = c->Ejecutar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE SER = 'A'").arg(asientos))
                       .Filas.value(0)
                       .value(0)
                       .toInt();
    if (subcuenta != cuenta) subcuenta = QStringLiteral("lost: ") + subcuenta;
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  const QString mensaje = pantalla == 8 ? QStringLiteral("Debe indicar el periodo contable del pago|")
                                        : QStringLiteral("Debe indicar el periodo contable del cobro|");
  EXPECT_EQ(avisos, QStringList{mensaje}) << avisos.join('\n').toStdString();
  EXPECT_EQ(foco, QStringLiteral("PeriodoPago"));
  EXPECT_EQ(serie, QStringLiteral("A"));
  EXPECT_FALSE(subcuenta.startsWith(QStringLiteral("lost")));
  EXPECT_EQ(asientosAntes, 0);
  EXPECT_EQ(pagosDespues, 1) << despues.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaPagoSinPeriodo, ::testing::Values(7, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 7 ? "Expedidas" : "Recibidas");
                         });

// ---- The third party's message ----

// Where F1 is pressed: in the first base just typed over, or in its rate
// reached by Tab (whose quick road then goes to the income or expense
// entry).
struct TCasoTercero {
  int Pantalla;
  bool EnElTipo;
};

class ProgramaFaltaTercero : public ::testing::TestWithParam<TCasoTercero> {};

// F1 on an invoice with no third party, the program's own message window
// shown: "No se ha introducido el tercero"; a "1" typed while it shows and
// Enter land in "Tercero", which has the focus afterwards, and the income
// or expense subaccount keeps what it held.
TEST_P(ProgramaFaltaTercero, TrasElAvisoElFocoYLoTecleadoVanAlTercero) {
  const TCasoTercero caso = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString contrapartida, subcuentaDetalle, tercero, foco;
  QStringList vistos;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PeriodoYSerie();
    const TTerceroFactura t = TerceroSinTablas(caso.Pantalla);
    contrapartida = t.Contrapartida;
    TPantallaFacturas* f = AbrirFacturas(principal, caso.Pantalla, 1);
    if (!f) return;
    CabeceraPorTeclas(f, t);
    Teclado::Teclear(QStringLiteral("100"));
    Teclado::Salir();
    Teclado::Teclear(QStringLiteral("21"));
    Teclado::Salir();
    Teclado::Teclear(t.Contrapartida);
    Teclado::Salir();
    // A new base typed, and F1 there or in the rate after it.
    f->BaseIVA[0]->Foco();
    Teclado::Teclear(QStringLiteral("200"));
    if (caso.EnElTipo) Teclado::Salir();
    TMensajesVentana ventanas;
    TServicioMensajes* guionados = ServicioMensajes();
    EstablecerServicioMensajes(&ventanas);
    auto* vigia = new QTimer(&principal);
    QObject::connect(vigia, &QTimer::timeout, vigia, [&vistos] {
      QWidget* v = QApplication::activeModalWidget();
      const QLabel* l = v ? v->findChild<QLabel*>(QStringLiteral("EtiquetaMensaje1")) : nullptr;
      if (!l) return;
      vistos << l->text();
      QTest::keyClicks(v, QStringLiteral("1"));
      QTest::keyClick(v, Qt::Key_Return);
    });
    vigia->start(0);
    Teclado::Pulsar(Qt::Key_F1);
    vigia->stop();
    EstablecerServicioMensajes(guionados);
    // The window's focus, which it gives back once it is active again
    // after the message's window.
    foco = NombreCampo(f->window()->focusWidget());
    tercero = f->Tercero->Edicion->text().trimmed();
    subcuentaDetalle = f->SubcuentaDetalle->Edicion->text().trimmed();
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(vistos, QStringList{QStringLiteral("No se ha introducido el tercero")}) << vistos.join('\n').toStdString();
  EXPECT_EQ(foco.toStdString(), "Tercero");
  EXPECT_EQ(tercero.toStdString(), "1");
  EXPECT_EQ(subcuentaDetalle.toStdString(), contrapartida.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Casos, ProgramaFaltaTercero,
                         ::testing::Values(TCasoTercero{7, false}, TCasoTercero{7, true}, TCasoTercero{8, false},
                                           TCasoTercero{8, true}),
                         [](const ::testing::TestParamInfo<TCasoTercero>& i) {
                           return std::string(i.param.Pantalla == 7 ? "Expedidas" : "Recibidas") +
                                  (i.param.EnElTipo ? "F1EnElTipo" : "F1EnLaBase");
                         });

}  // namespace
