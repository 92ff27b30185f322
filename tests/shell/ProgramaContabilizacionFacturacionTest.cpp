// The whole program, offscreen, with the demonstration company open on the
// local engine and linked to an invoicing database beside it:
// "Contabilización de Facturas y Remesas" (screen 24) opens from the menu,
// refuses the remittances while no remittance series is set, and F1 posts
// the pending invoices and remittances: the ledger's entries to the cent
// and the marks written back into the invoicing database row by row; a
// document refused is listed at the end. "Borrado enlace con facturación"
// (screen 190) lists the posted invoices, one is unticked and the links of
// the others cleared; screen 24 then posts those again as new entries.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "links/P190.h"
#include "links/P24.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/FacturacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

QAction* EntradaDeLaPantalla(const QList<QAction*>& Acciones, int Numero) {
  for (QAction* a : Acciones) {
    if (a->menu()) {
      if (QAction* h = EntradaDeLaPantalla(a->menu()->actions(), Numero)) return h;
    } else if (a->data().toInt() == Numero) {
      return a;
    }
  }
  return nullptr;
}

// The screen's entry of the menu bar, else of the ribbon, as the user
// chooses it; false when it is absent or disabled.
bool AbrirDesdeMenu(TF00& Principal, int Numero) {
  QAction* entrada = EntradaDeLaPantalla(Principal.menuBar()->actions(), Numero);
  if (entrada && entrada->isEnabled()) {
    entrada->trigger();
    return true;
  }
  return EnCinta(Principal, Numero);
}

// The lines of an entry as "account debit credit" in cents, sorted.
QStringList Asiento(const QString& Periodo, const QString& Serie, int Documento) {
  QStringList r;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(7, QStringLiteral("LIN"), QStringLiteral("EJE,SER,COD,LIN,CTA,DEB,HAB"),
                                                    0,
                                                    {Igual(QStringLiteral("EJE"), Periodo),
                                                     Igual(QStringLiteral("SER"), Serie),
                                                     Igual(QStringLiteral("COD"), Documento)}))
    r << QStringLiteral("%1 %2 %3 %4")
             .arg(f.value("LIN").toInt())
             .arg(f.value("CTA").toString().trimmed())
             .arg(std::llround(f.value("DEB").toDouble() * 100))
             .arg(std::llround(f.value("HAB").toDouble() * 100));
  return r;
}

TEST(ProgramaContabilizacionFacturacion, PostsInvoicesAndRemittancesFromTheMenu) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TFacturacionPrueba fac(entorno.Raiz, mbLocal);
  fac.SerieFacturas(QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("700"));
  fac.Cliente(12, QStringLiteral("CLIENTE DOCE SL"));
  fac.Cliente(13, QStringLiteral("CLIENTE TRECE SL"));
  fac.Factura(2024, "A", 1, 12, 20240310, 1000, 21, 210);
  fac.Factura(2024, "A", 2, 13, 20240312, 200, 21, 42);
  // Dated in a year with no period: refused and listed.
  fac.Factura(2030, "A", 1, 12, 20300110, 10, 21, 2.1);
  fac.Fila(5020, {{"COD", 1}, {"NOM", "BANCO"}, {"CONCTA", "5721"}});
  fac.Fila(5025, {{"COD", 3}, {"FEC", 20240315}, {"BAN", 1}, {"TOTAL", 150.0}, {"CONDOC", 0}});
  fac.Fila(5026, {{"COD", 3}, {"LIN", 1}, {"FAC", 1}, {"ANO", 2024}, {"SER", "A"}, {"CLI", 12}, {"IMP", 100.0}});
  fac.Fila(5026, {{"COD", 3}, {"LIN", 2}, {"FAC", 2}, {"ANO", 2024}, {"SER", "A"}, {"CLI", 13}, {"IMP", 50.0}});
  bool abierta = false, sinSerieDesmarcada = false, conSerieMarcada = false;
  QStringList sinSerie, avisos;
  QString bd, cuentaIVA, cliente12, cliente13, banco, ventas;
  QStringList factura1, factura2, remesa;
  QVariant doc1, doc2, docRemesa, doc2030, eje1, ser1;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    GrabarRegistroParametros(1, {QStringLiteral("BDGES")}, {fac.BD()});
    GrabarRegistroParametros(14, {QStringLiteral("TIPIVA")}, {QString::number(ObtenerAplicacion()->TipoBD)});
    GrabarRegistroParametros(20, {QStringLiteral("REPIV1")}, {QStringLiteral("*")});
    GrabarRegistroParametros(31, {QStringLiteral("SOPIV2")}, {QString()});
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    LeerParametrosEmpresa();
    TAplicacion& a = *ObtenerAplicacion();
    a.NumeroNudos = 0;
    a.ConstruirMenuAcceso(QString(), QString());
    a.ConstruirMenuUtilidades();
    principal.DesactivarOpciones();
    const int digitos = ParametrosActual().DigitosPlan;
    cliente12 = ExpandirCuenta(QStringLiteral("43012"), digitos);
    cliente13 = ExpandirCuenta(QStringLiteral("43013"), digitos);
    banco = ExpandirCuenta(QStringLiteral("5721"), digitos);
    ventas = ExpandirCuenta(QStringLiteral("700"), digitos);
    fac.Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET CONCTA = ?").arg(fac.Tabla(5020)), {banco});
    fac.Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET CTA = ?").arg(fac.Tabla(5014)), {ventas});
    abierta = AbrirDesdeMenu(principal, 24);
    QCoreApplication::processEvents();
    if (auto* f = qobject_cast<TF24*>(principal.Pantalla(24))) {
      bd = f->LabelBD->text();
      cuentaIVA = BuscarCuentaIVA(true, 1, 21.0);
      // No remittance series: the check is refused.
      Mensajes().Limpiar();
      // The bar of a process screen keeps Space for itself: ticked by
      // the mouse.
      QTest::mouseClick(f->Remesas->Casilla(), Qt::LeftButton);
      sinSerie = Mensajes().Textos();
      sinSerieDesmarcada = f->Remesas->Text().trimmed().isEmpty();
      // The series set: the next activation checks it.
      GrabarRegistroParametros(31, {QStringLiteral("SOPIV2")}, {QStringLiteral("R")});
      LeerParametrosEmpresa();
      f->FormActivate();
      conSerieMarcada = f->Remesas->Text() == QLatin1String("*");
      f->FechaFinal->Foco();
      Teclado::Teclear(QStringLiteral("31/12/2030"));
      Teclado::Salir();
      Mensajes().Limpiar();
      Mensajes().Responder(true);
      Teclado::Pulsar(Qt::Key_F1);
      avisos = Mensajes().Textos();
      f->close();
    }
    doc1 = fac.Valor(5012, QStringLiteral("CONDOC"), QStringLiteral("ANOFAC = 2024 AND COD = 1"), {});
    eje1 = fac.Valor(5012, QStringLiteral("CONEJE"), QStringLiteral("ANOFAC = 2024 AND COD = 1"), {});
    ser1 = fac.Valor(5012, QStringLiteral("CONSER"), QStringLiteral("ANOFAC = 2024 AND COD = 1"), {});
    doc2 = fac.Valor(5012, QStringLiteral("CONDOC"), QStringLiteral("ANOFAC = 2024 AND COD = 2"), {});
    doc2030 = fac.Valor(5012, QStringLiteral("CONDOC"), QStringLiteral("ANOFAC = 2030"), {});
    docRemesa = fac.Valor(5025, QStringLiteral("CONDOC"), QStringLiteral("COD = 3"), {});
    factura1 = Asiento(QStringLiteral("2024"), QStringLiteral("F"), doc1.toInt());
    factura2 = Asiento(QStringLiteral("2024"), QStringLiteral("F"), doc2.toInt());
    remesa = Asiento(QStringLiteral("2024"), QStringLiteral("R"), docRemesa.toInt());
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(bd, QStringLiteral("Base de datos: FAC1"));
  EXPECT_EQ(sinSerie, QStringList{QStringLiteral("No se pueden contabilizar las remesas porque no se ha indicado la "
                                                 "serie|Se deberá configurar en parámetros de enlace con facturación")});
  EXPECT_TRUE(sinSerieDesmarcada);
  EXPECT_TRUE(conSerieMarcada);
  ASSERT_FALSE(cuentaIVA.isEmpty());
  EXPECT_EQ(eje1.toString().trimmed(), "2024");
  EXPECT_EQ(ser1.toString().trimmed(), "F");
  ASSERT_GT(doc1.toInt(), 0);
  ASSERT_GT(doc2.toInt(), 0);
  EXPECT_NE(doc1.toInt(), doc2.toInt());
  EXPECT_EQ(doc2030.toInt(), 0);
  QStringList f1 = factura1, esperada1{QStringLiteral("%1 121000 0").arg(cliente12),
                                       QStringLiteral("%1 0 21000").arg(cuentaIVA),
                                       QStringLiteral("%1 0 100000").arg(ventas)};
  for (QString& l : f1) l = l.section(QLatin1Char(' '), 1);
  f1.sort();
  esperada1.sort();
  EXPECT_EQ(f1, esperada1) << factura1.join('|').toStdString();
  EXPECT_EQ(factura2.size(), 3);
  ASSERT_GT(docRemesa.toInt(), 0);
  EXPECT_EQ(remesa, (QStringList{QStringLiteral("1 %1 15000 0").arg(banco), QStringLiteral("2 %1 0 10000").arg(cliente12),
                                 QStringLiteral("3 %1 0 5000").arg(cliente13)}));
  ASSERT_EQ(avisos.size(), 1) << avisos.join('|').toStdString();
  EXPECT_TRUE(avisos.first().startsWith(
      QStringLiteral("No se han podido contabilizar los siguientes documentos|Factura A.1: ")))
      << avisos.first().toStdString();
}

// The invoicing link switched on in the company's parameters and the
// menus built again.
void Enlazar(TF00& Principal, const QString& BD) {
  GrabarRegistroParametros(1, {QStringLiteral("BDGES")}, {BD});
  GrabarRegistroParametros(14, {QStringLiteral("TIPIVA")}, {QString::number(ObtenerAplicacion()->TipoBD)});
  GrabarRegistroParametros(20, {QStringLiteral("REPIV1")}, {QStringLiteral("*")});
  GrabarRegistroParametros(31, {QStringLiteral("SOPIV2")}, {QStringLiteral("R")});
  InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
  LeerParametrosEmpresa();
  TAplicacion& a = *ObtenerAplicacion();
  a.NumeroNudos = 0;
  a.ConstruirMenuAcceso(QString(), QString());
  a.ConstruirMenuUtilidades();
  Principal.DesactivarOpciones();
}

// Screen 24 opened from the menu, F1 pressed and the screen closed.
bool Contabilizar(TF00& Principal) {
  if (!AbrirDesdeMenu(Principal, 24)) return false;
  QCoreApplication::processEvents();
  auto* f = qobject_cast<TF24*>(Principal.Pantalla(24));
  if (!f) return false;
  f->Facturas->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  f->close();
  // Freed now, as the event loop frees it, so that the menu opens a new
  // screen the next time.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return true;
}

QString Marca(TClientDataSet* Lista, int Lin) {
  for (Lista->First(); !Lista->Eof(); Lista->Next())
    if (Lista->FieldByName(QStringLiteral("LIN"))->AsInteger() == Lin)
      return Lista->FieldByName(QStringLiteral("INCLU"))->AsString().trimmed();
  return QStringLiteral("?");
}

TEST(ProgramaContabilizacionFacturacion, ClearsTheLinksOfTheTickedInvoices) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  TFacturacionPrueba fac(entorno.Raiz, mbLocal);
  fac.SerieFacturas(QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("700"));
  fac.Cliente(12, QStringLiteral("CLIENTE DOCE SL"));
  for (int n = 1; n <= 3; ++n) fac.Factura(2024, "A", n, 12, 20240310 + n, 100 * n, 21, 21 * n);
  bool abierta = false, tipoConservado = false, segunda = false;
  QStringList avisosSegunda;
  int filas = -1, filasTrasNo = -1, filasTras = -1;
  QString marcas, marcaDosVeces, columna, invertidas;
  QStringList avisos;
  QList<int> antes, despues;
  const auto documentos = [&] {
    QList<int> r;
    for (int n = 1; n <= 3; ++n)
      r << fac.Valor(5012, QStringLiteral("CONDOC"), QStringLiteral("COD = ?"), {n}).toInt();
    return r;
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Enlazar(principal, fac.BD());
    fac.Conexion()->Ejecutar(QStringLiteral("UPDATE %1 SET CTA = ?").arg(fac.Tabla(5014)),
                             {ExpandirCuenta(QStringLiteral("700"), ParametrosActual().DigitosPlan)});
    Contabilizar(principal);
    antes = documentos();
    abierta = AbrirDesdeMenu(principal, 190);
    QCoreApplication::processEvents();
    if (auto* f = qobject_cast<TF190*>(principal.Pantalla(190))) {
      f->Ano->Foco();
      Teclado::Teclear(QStringLiteral("2024"));
      Teclado::Salir();
      Teclado::Pulsar(Qt::Key_F5);
      filas = f->FicBarra->RecordCount();
      for (int lin = 1; lin <= 3; ++lin) marcas += Marca(f->FicBarra, lin);
      columna = f->Tabla1->Columna(2).Titulo;
      // A pick of row 2 (the bar reads it) unticks it; twice leaves it as
      // it was; once more unticks it.
      const auto clic = [f](int lin) {
        f->Linea->setValor(lin);
        f->Barra1->SalidaCampoClave(1, f->Barra1);
        f->Ano->Foco();
      };
      clic(2);
      clic(2);
      marcaDosVeces = Marca(f->FicBarra, 2);
      clic(2);
      // F6 inverts every tick, twice.
      Teclado::Pulsar(Qt::Key_F6);
      for (int lin = 1; lin <= 3; ++lin) invertidas += Marca(f->FicBarra, lin) + QLatin1Char('|');
      Teclado::Pulsar(Qt::Key_F6);
      // Another document type with the list loaded, answered no: list and
      // type kept.
      Mensajes().Limpiar();
      Mensajes().Responder(false);
      f->TipoDocumento->setValor(2);
      f->TipoDocumentoSalidaconCambio();
      tipoConservado = f->TipoDocumento->Ve() == 1;
      filasTrasNo = f->FicBarra->RecordCount();
      CapturarArtefacto(f, QStringLiteral("Pantalla190.png"));
      Mensajes().Limpiar();
      Mensajes().Responder(true);
      f->Ano->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      avisos = Mensajes().Textos();
      filasTras = f->FicBarra->RecordCount();
      Mensajes().Limpiar();
      f->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Mensajes().Limpiar();
    segunda = Contabilizar(principal);
    avisosSegunda = Mensajes().Textos();
    despues = documentos();
    Mensajes().Responder(true);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  ASSERT_EQ(antes.size(), 3);
  for (int d : antes) EXPECT_GT(d, 0);
  EXPECT_EQ(filas, 3);
  EXPECT_EQ(marcas, "***");
  EXPECT_EQ(columna, QStringLiteral("Nº Factura"));
  EXPECT_EQ(marcaDosVeces, "*");
  EXPECT_EQ(invertidas, "|*||");
  EXPECT_TRUE(tipoConservado);
  EXPECT_EQ(filasTrasNo, 3);
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Confirma BORRAR EL ENLACE CON CONTABILIDAD| de las Facturas Emitidas de "
                                               "Facturación")});
  EXPECT_EQ(filasTras, 0);
  EXPECT_TRUE(segunda);
  EXPECT_TRUE(avisosSegunda.isEmpty()) << avisosSegunda.join('|').toStdString();
  // The unticked invoice keeps its entry; the others are posted again as
  // new entries.
  ASSERT_EQ(despues.size(), 3);
  EXPECT_EQ(despues[1], antes[1]);
  for (int i : {0, 2}) {
    EXPECT_GT(despues[i], antes[2]) << i;
  }
  EXPECT_NE(despues[0], despues[2]);
}

}  // namespace
