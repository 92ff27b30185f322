// The whole program, offscreen, with the demonstration company open on the
// local engine: "Creación de Remesas de pagos" (screen 47) from the menu
// takes two payments by their documents, refuses the listing before the
// first save, saves the remittance with its due dates marked, posts it
// with F9 (one entry per payment, the effects subaccount created) and
// prints it with F5, naming the bank and the supplier from the period's
// subaccount file; "Resumenes de Pagares" (screen 114) then lists its due
// dates and leaves out a remittance issued before the range given.

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <cmath>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/RemesasPagares.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "ledger/banking/P114.h"
#include "ledger/banking/P47.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

QString Artefacto(const QString& nombre) {
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  return QDir(carpeta).filePath(nombre);
}

void Capturar(QWidget* w, const QString& nombre) { w->grab().save(Artefacto(nombre)); }

QString Cuenta(const char* s) { return ExpandirCuenta(QString::fromLatin1(s), ParametrosActual().DigitosPlan); }

// On period 2024: the effects series and account of the parameters, the
// paying bank, the supplier, and entries A/15 and A/16 with their pending
// payments of 100,00 on 31/03/2024 and 200,00 on the same date.
void Preparar() {
  ModificarRegistro(12, QStringLiteral("1"), QStringLiteral("SEREFE,EFEPAG,MODPAG"),
                    QStringLiteral("AUT\u00ff401\u00ff1"));
  if (!LocalizarRegistro(4, QStringLiteral("AUT")))
    InsertarRegistroConCampos(4, {QStringLiteral("AUT")}, {"NOM"}, {QStringLiteral("Automática")});
  if (!LocalizarRegistro(4, QStringLiteral("A")))
    InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("Serie A")});
  InsertarRegistroConCampos(415, {Cuenta("5721")}, {"NOM", "GRU", "SUB", "CTA", "TIP"},
                            {QStringLiteral("Banco de pagos"), 5, 57, 572, 4});
  InsertarRegistroConCampos(415, {Cuenta("4001")}, {"NOM", "GRU", "SUB", "CTA", "TIP", "NIF", "POB"},
                            {QStringLiteral("Suministros Ñandú, S.A."), 4, 40, 400, 2, QStringLiteral("A11111119"),
                             QStringLiteral("Barcelona")});
  for (int doc : {15, 16}) {
    const QString d = QString::number(doc);
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QStringLiteral("A"), d}, {"FEC"}, {20240301});
    InsertarRegistroConCampos(27, {QStringLiteral("2024"), QStringLiteral("A"), d, QStringLiteral("1")},
                              {"TIP", "CLIPRO", "COBPAG", "VEN", "IMP", "FEC"},
                              {2, Cuenta("4001"), Cuenta("5721"), 20240331, doc == 15 ? 100.0 : 200.0, 20240301});
  }
}

void Escribir(TCampoTitulado* Campo, const QString& Texto) {
  Campo->Foco();
  QCoreApplication::processEvents();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

void Tecla(TF47* f, Qt::Key k) {
  f->Serie->Foco();
  QCoreApplication::processEvents();
  Teclado::Pulsar(k);
  QCoreApplication::processEvents();
}

// A payment of one due date, entered by its document; the empty date of
// row 2 ends it.
void PagoPorDocumento(TF47* f, const QString& Documento) {
  Escribir(f->Documentos[0], Documento);
  Escribir(f->Fechas[1], QString());
}

// "VAL|COBPAG|EJEREM|CODREM" of a due date.
QString Marcas(int Documento) {
  if (!LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("A"), Documento, 1)) return QStringLiteral("?");
  QStringList r;
  for (const char* c : {"VAL", "COBPAG", "EJEREM", "CODREM"}) r << ColumnaPrograma(27, c);
  return r.join('|');
}

class ProgramaRemesasPagaresTest : public ::testing::TestWithParam<TMotorBD> {};

TEST_P(ProgramaRemesasPagaresTest, LaRemesaSeCreaGrabaContabilizaEImprimeDesdeElMenu) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  bool abierta = false;
  QStringList antesDeGrabar, tras, impreso;
  QString primerPago, textoPago, marcas15, marcas16, pagos, asientos, efectos;
  int paginas = 0, trasGrabar = -1;
  bool abierta114 = false, pdf114 = false;
  QString visibles;
  QList<QStringList> vistas;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    QStringList t;
    for (const TPaginaBandas& p : d.Paginas) t << p.Textos();
    if (vistas.isEmpty()) pdf114 = EscribirPdfListado(d.Paginas, Artefacto(QStringLiteral("Resumen114.pdf")));
    vistas << t;
  });
  QString contabilizado;
  QStringList listados;
  bool pdf = false;
  EstablecerImpresoraListado([&](const TDatosReport& d, const QString&) {
    paginas = static_cast<int>(d.Paginas.size());
    for (const TPaginaBandas& p : d.Paginas) impreso << p.Textos();
    pdf = EscribirPdfListado(d.Paginas, Artefacto(QStringLiteral("Remesa47.pdf")));
    return true;
  });
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    principal.Cinta()->ClickenOpcion(47);
    auto* f = qobject_cast<TF47*>(principal.Pantalla(47));
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    Escribir(f->Ejercicio, QStringLiteral("2024"));
    Escribir(f->Numero, QStringLiteral("3"));
    Escribir(f->Serie, QStringLiteral("A"));
    Escribir(f->Emision, QStringLiteral("15/03/2024"));
    PagoPorDocumento(f, QStringLiteral("15"));
    PagoPorDocumento(f, QStringLiteral("16"));
    if (TClientDataSet* b = f->Barra1->FicheroDetalle(1); b && b->Active()) {
      b->First();
      primerPago = QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(b->FieldByName(QStringLiteral("PAG"))->AsInteger())
                       .arg(b->FieldByName(QStringLiteral("PRO"))->AsString().trimmed(),
                            b->FieldByName(QStringLiteral("BAN"))->AsString().trimmed())
                       .arg(b->FieldByName(QStringLiteral("NUMOFI"))->AsInteger())
                       .arg(b->FieldByName(QStringLiteral("CTRL"))->AsInteger());
      textoPago = b->FieldByName(QStringLiteral("TEX"))->AsString().trimmed();
    }
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F5);
    antesDeGrabar = Mensajes().Textos();
    Capturar(f, QStringLiteral("Pantalla47.png"));
    Mensajes().Limpiar();
    Tecla(f, Qt::Key_F1);
    marcas15 = Marcas(15);
    marcas16 = Marcas(16);
    QStringList p;
    for (int pag : {1, 2, 3})
      if (LocalizarRegistro3Claves(64, QStringLiteral("2024"), 3, pag))
        p << ColumnaPrograma(64, "TEX") + '|' + ColumnaPrograma(64, "TOT") + '|' + ColumnaPrograma(64, "NUMOFI") + '|' +
                 ColumnaPrograma(64, "CTRL");
    pagos = p.join(';');
    // The saved remittance read back by its number.
    trasGrabar = f->Numero->Ve();
    Escribir(f->Numero, QStringLiteral("3"));
    Tecla(f, Qt::Key_F9);
    if (TClientDataSet* b = f->Barra1->FicheroDetalle(1); b && b->Active()) {
      b->Last();
      contabilizado = b->FieldByName(QStringLiteral("SERCON"))->AsString().trimmed() + '|' +
                      QString::number(b->FieldByName(QStringLiteral("DOCCON"))->AsInteger());
    }
    QStringList a;
    for (int doc : {1, 2, 3})
      if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("AUT"), doc, 2))
        a << ColumnaPrograma(7, "CTA") + '|' + ColumnaPrograma(7, "HAB") + '|' + ColumnaPrograma(7, "DES");
    asientos = a.join(';');
    if (LocalizarRegistro(415, Cuenta("4001").replace(0, 3, QStringLiteral("401"))))
      efectos = ColumnaPrograma(415, "NOM") + '|' + ColumnaPrograma(415, "NIF");
    Tecla(f, Qt::Key_F5);
    // Model 1 prints nothing; the due dates are marked as listed all the same.
    Tecla(f, Qt::Key_F6);
    tras = Mensajes().Textos();
    for (int doc : {15, 16})
      if (LocalizarRegistro4Claves(27, QStringLiteral("2024"), QStringLiteral("A"), doc, 1))
        listados << ColumnaPrograma(27, "LIS");
    f->Barra1->setHayModificacion(false);
    f->close();
    QCoreApplication::processEvents();

    // The summaries of screen 114: the due dates, ungrouped, on the screen
    // (kept as a PDF); then the payments of the remittances issued from
    // April, none.
    principal.Cinta()->ClickenOpcion(114);
    auto* r = qobject_cast<TF114*>(principal.Pantalla(114));
    abierta114 = r != nullptr;
    if (r) {
      r->Tipo->setValor(2);
      r->TipoSalidaconCambio();
      r->Agrupacion->setValor(4);
      visibles = QStringLiteral("%1|%2").arg(r->GrupoVencimientos->isVisible()).arg(r->Orden->isVisible());
      Capturar(r, QStringLiteral("Pantalla114.png"));
      r->Barra1Funcion(1);
      r->Tipo->setValor(1);
      r->TipoSalidaconCambio();
      r->Agrupacion->setValor(1);
      r->Barra1Funcion(1);
      r->FechaEmisionInicial->setVf(20240401);
      r->Barra1Funcion(1);
      r->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerImpresoraListado({});
  EstablecerPreviewListado({});
  ASSERT_TRUE(abierta114);
  EXPECT_EQ(visibles, QStringLiteral("1|0"));
  ASSERT_EQ(vistas.size(), 3);
  EXPECT_TRUE(vistas[0].contains(QStringLiteral("2024.00003.1.1"))) << vistas[0].join('\n').toStdString();
  EXPECT_TRUE(vistas[0].contains(QStringLiteral("2024.00003.2.1"))) << vistas[0].join('\n').toStdString();
  EXPECT_TRUE(vistas[0].contains(QStringLiteral("A.16"))) << vistas[0].join('\n').toStdString();
  // The supplier's name is cut to its column ("Suministros Ñandú, S." in
  // the summary, "Suministros Ñandú," on the remittance), never wrapped over
  // the next row.
  EXPECT_TRUE(vistas[1].contains(QStringLiteral("Suministros Ñandú, S."))) << vistas[1].join('\n').toStdString();
  EXPECT_TRUE(vistas[1].contains(QStringLiteral("Banco de pagos"))) << vistas[1].join('\n').toStdString();
  // A remittance issued before the range prints no line.
  EXPECT_FALSE(vistas[2].contains(QStringLiteral("Suministros Ñandú, S."))) << vistas[2].join('\n').toStdString();
  EXPECT_TRUE(pdf114);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(primerPago, QStringLiteral("1|%1|%2|1|1").arg(Cuenta("4001"), Cuenta("5721")));
  EXPECT_EQ(textoPago, QStringLiteral("15"));
  EXPECT_EQ(antesDeGrabar, QStringList{QStringLiteral("La remesa de pagos debe estar previamente grabada|")});
  EXPECT_EQ(marcas15, QStringLiteral("*|%1|2024|3").arg(Cuenta("5721")));
  EXPECT_EQ(marcas16, QStringLiteral("*|%1|2024|3").arg(Cuenta("5721")));
  EXPECT_EQ(pagos, QStringLiteral("15|100|1|1;16|200|2|2"));
  EXPECT_EQ(trasGrabar, 4);
  const QString efecto = Cuenta("4001").replace(0, 3, QStringLiteral("401"));
  EXPECT_EQ(asientos, QStringLiteral("%1|100|Pagaré Nº 2024.3.1 31/03/2024;%1|200|Pagaré Nº 2024.3.2 31/03/2024")
                          .arg(efecto));
  // The remittance read again shows the posting of each payment.
  EXPECT_EQ(contabilizado, QStringLiteral("AUT|2"));
  EXPECT_EQ(efectos, QStringLiteral("Suministros Ñandú, S.A.|A11111119"));
  EXPECT_TRUE(tras.isEmpty()) << tras.join('\n').toStdString();
  EXPECT_EQ(listados, (QStringList{"*", "*"}));
  EXPECT_EQ(paginas, 1);
  EXPECT_TRUE(pdf);
  EXPECT_TRUE(impreso.contains(QStringLiteral("Remesa de pagos 2024. 3"))) << impreso.join('\n').toStdString();
  // Bank and supplier named from the period's subaccount file (415), not
  // from the 1990 chart's file 5, which holds neither.
  EXPECT_TRUE(impreso.contains(QStringLiteral("Banco de pagos"))) << impreso.join('\n').toStdString();
  EXPECT_TRUE(impreso.contains(QStringLiteral("Suministros Ñandú,"))) << impreso.join('\n').toStdString();
}

// The rows of one payment: a due date of another supplier is refused and
// its row cleared from the due-date number on; a document without entry
// and a missing due-date number clear the row; a due date before the
// issue date and one already remitted are asked about; a due date without
// entry is found under its own series.
TEST_P(ProgramaRemesasPagaresTest, LasFilasDeUnPagoYSusPreguntas) {
  TEntornoPrograma entorno(GetParam(), 1280, 1024);
  bool abierta = false;
  QStringList textos;
  QString fila2, fila3, fila4, texto, proveedor;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    Preparar();
    const auto vencimiento = [](const char* ser, int doc, const QString& pro, int ven, double imp,
                                const QString& ejerem = QString(), int codrem = 0) {
      const QString d = QString::number(doc);
      InsertarRegistroConCampos(6, {QStringLiteral("2024"), QString::fromLatin1(ser), d}, {"FEC"}, {20240301});
      InsertarRegistroConCampos(27, {QStringLiteral("2024"), QString::fromLatin1(ser), d, QStringLiteral("1")},
                                {"TIP", "CLIPRO", "COBPAG", "VEN", "IMP", "FEC", "EJEREM", "CODREM"},
                                {2, pro, Cuenta("5721"), ven, imp, 20240301, ejerem, codrem});
    };
    vencimiento("A", 17, Cuenta("4002"), 20240331, 70.0);
    vencimiento("A", 18, Cuenta("4001"), 20240301, 80.0);
    vencimiento("A", 19, Cuenta("4001"), 20240331, 90.0, QStringLiteral("2024"), 3);
    vencimiento("22222", 7, Cuenta("4001"), 20240331, 7.5);
    principal.Cinta()->ClickenOpcion(47);
    auto* f = qobject_cast<TF47*>(principal.Pantalla(47));
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    Escribir(f->Ejercicio, QStringLiteral("2024"));
    Escribir(f->Numero, QStringLiteral("5"));
    Escribir(f->Serie, QStringLiteral("A"));
    Escribir(f->Emision, QStringLiteral("15/03/2024"));
    Mensajes().Limpiar();
    Escribir(f->Documentos[0], QStringLiteral("15"));
    Escribir(f->Documentos[1], QStringLiteral("17"));
    Escribir(f->Documentos[1], QStringLiteral("99"));
    fila2 = QStringLiteral("%1|%2").arg(f->Documentos[1]->Ve()).arg(f->Vencimientos[1]->Ve());
    Mensajes().Responder(true);
    Escribir(f->Documentos[2], QStringLiteral("18"));
    fila3 = QStringLiteral("%1|%2|%3").arg(f->Vencimientos[2]->Ve()).arg(f->Fechas[2]->Vf()).arg(f->Importes[2]->V());
    // By its document a remitted due date is left for its number to be typed.
    Escribir(f->Documentos[3], QStringLiteral("19"));
    Mensajes().Responder(false);
    Escribir(f->Vencimientos[3], QStringLiteral("1"));
    Escribir(f->Vencimientos[3], QStringLiteral("2"));
    fila4 = QStringLiteral("%1|%2").arg(f->Vencimientos[3]->Ve()).arg(f->Fechas[3]->Vf());
    f->Ncs[4]->setText(QStringLiteral("*"));
    Escribir(f->Documentos[4], QStringLiteral("7"));
    textos = Mensajes().Textos();
    texto = f->Texto->Text().trimmed() + '|' + QString::number(f->Total->V());
    proveedor = f->Proveedor->Text().trimmed();
    f->Barra1->setHayModificacion(false);
    f->close();
    QCoreApplication::processEvents();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(textos,
            (QStringList{QStringLiteral("Los datos del vencimiento no coinciden con los de vencimientos anteriores|"),
                         QStringLiteral("Documento contable no codificado|"),
                         QStringLiteral("La fecha de vencimiento es menor que la fecha de emisión del pagaré|Confirme si "
                                        "desea incluir el vencimiento en esta remesa"),
                         QStringLiteral("El vencimiento está remesado en la remesa nº 2024.3|Confirme si desea volver a "
                                        "incluir el vencimiento en esta remesa"),
                         QStringLiteral("Vencimiento inexistente|")}));
  EXPECT_EQ(fila2, QStringLiteral("0|0"));
  EXPECT_EQ(fila3, QStringLiteral("1|20240301|80"));
  EXPECT_EQ(fila4, QStringLiteral("0|0"));
  EXPECT_EQ(texto, QStringLiteral("15/18/19/N.c.7|187.5"));
  EXPECT_EQ(proveedor, Cuenta("4001"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ProgramaRemesasPagaresTest, ::testing::Values(mbLocal), NombreMotor);

}  // namespace
