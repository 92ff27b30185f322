// The whole program, offscreen, with the demonstration company open on the
// local engine and the works program linked: "Facturas Recibidas" (screen
// 8) opened from the ribbon; a received invoice with two analytic lines
// and a works line typed and saved with F1, its rows checked; read back,
// its other data changed through the "Otros datos" dialog and written at
// once with "Grabar datos"; then a new invoice filled by "Copiar" from it
// and saved with F1, its rows checked (the source's analytic lines under
// the new number, no works line, no due date). Pictures of the screen are
// saved (test folder, artefactos/).

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/DatosPrincipal.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "ledger/invoices/DocumentoFactura.h"
#include "ledger/invoices/OtrosDatosFactura.h"
#include "ledger/invoices/P08H.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

// Each row of table Fichero that belongs to document 2024/R/Documento comes back as one string,
// its columns trimmed and joined by single spaces in the order of Columnas. Whole rows can then be
// compared as text, and an empty list means that the document has no rows in that table.
QStringList Filas(int Fichero, int Documento, const QStringList& Columnas) {
  QStringList r;
  // Table 6 holds the invoice's header, one row per document, so it is read with no order field.
  // The others hold numbered rows and are sorted by NUM (table 27) or LIN, which keeps the
  // expected lists in a fixed order.
  const bool detalle = Fichero != 6;
  const QString orden = Fichero == 27 ? QStringLiteral("NUM") : QStringLiteral("LIN");
  for (const TFilaDatos& f :
       LeerFilasFichero(Fichero, detalle ? orden : QString(), 0,
                        TCadenaFiltro{Igual(QStringLiteral("EJE"), QStringLiteral("2024")),
                                      Igual(QStringLiteral("SER"), QStringLiteral("R")),
                                      Igual(Fichero == 27 || Fichero == 59 ? QStringLiteral("DOC")
                                                                           : QStringLiteral("COD"),
                                            Documento)})) {
    QStringList c;
    for (const QString& n : Columnas) {
      const QVariant v = f.value(n);
      // Only values of type double are scaled, to whole hundredths: 600.0 gives "60000", while an
      // integer such as a term of 45 stays "45". Rounding to an integer keeps binary fractions out
      // of the comparison.
      c << (v.typeId() == QMetaType::Double ? QString::number(std::llround(v.toDouble() * 100.0))
                                            : v.toString().trimmed());
    }
    r << c.join(QLatin1Char(' '));
  }
  return r;
}

// The picture goes under artefactos/ of the current folder, created if needed, and Nombre carries
// the extension that sets its format. The result of saving is not checked, so a picture never
// decides the test.
void Foto(QWidget* w, const char* Nombre) {
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(Nombre)));
}

// The steps run inside AlEntrar, while the program is open, and only gather results into the
// locals captured by reference. The expectations come after Ejecutar has returned, so a failed one
// cannot leave the program open.
TEST(ProgramaFacturasRecibidasTest, ConAnaliticaYObraSeGrabaSeCambianSusOtrosDatosYSeCopiaEnOtra) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);

  bool abierta = false, leida = false, nueva = false, dialogo = false, copiaElegida = false;
  QString proveedor, gastos, iva21;
  QStringList avisosGrabar, cabecera, lineas, analitica, obras;
  QStringList avisosOtros, otrosDatos, avisosCopia, cabeceraCopia, lineasCopia, analiticaCopia, obrasCopia,
      vencimientosCopia, cabeceraOrigen;
  QString numeroCopiado, subcuentaCopiada;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // Accounts are given short and expanded to the digits of the company's plan. The expected rows
    // are built from these same variables, so they don't depend on that length.
    const int digitos = ParametrosActual().DigitosPlan;
    proveedor = ExpandirCuenta(QStringLiteral("4001"), digitos);
    gastos = ExpandirCuenta(QStringLiteral("6231"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(4, {QStringLiteral("R")}, {"NOM"}, {QStringLiteral("Recibidas")});
    InsertarRegistroConCampos(415, {proveedor}, {"NOM", "TIP"}, {QStringLiteral("PROVEEDOR UNO"), 2});
    InsertarRegistroConCampos(415, {gastos}, {"NOM", "GRU"}, {QStringLiteral("SERVICIOS"), 6});
    InsertarRegistroConCampos(71, {QStringLiteral("T1")}, {"NOM"}, {QStringLiteral("Tercero uno")});
    InsertarRegistroConCampos(443, {QStringLiteral("A01")}, {"NOM"}, {QStringLiteral("Taller")});
    InsertarRegistroConCampos(443, {QStringLiteral("A02")}, {"NOM"}, {QStringLiteral("Oficina")});
    CargarCuentasIVA(true);
    // The company may already have an account for input VAT at 21 %. If it has none, one is
    // written and the accounts are loaded again, so that the search below finds the new row.
    if (BuscarCuentaIVA(false, 1, 21.0).isEmpty()) {
      const QString sop = ExpandirCuenta(QStringLiteral("47221"), digitos);
      InsertarRegistroConCampos(401, {QStringLiteral("1"), QStringLiteral("91")}, {"TIP", "POR", "IVASOP", "IVAREP"},
                                {3, 21.0, sop, sop});
      CargarCuentasIVA(true);
    }
    // The account comes from the search and not from the literal above, as it may be one the
    // company already had.
    iva21 = BuscarCuentaIVA(false, 1, 21.0);
    // The parameters are set before the screen is opened, so that it opens with analytic lines and
    // works in use and without due dates.
    ParametrosActual().Analitica = true;
    ParametrosActual().AnaliticaFactura = true;
    ParametrosActual().Vencimientos = false;
    DatosPrincipal().EnlaceObras = true;

    principal.Cinta()->ClickenOpcion(8);
    TF08H* f = principal.findChild<TF08H*>();
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    // Typing and then leaving the field takes the value through the screen's own key handling. An
    // empty text only enters and leaves the field.
    const auto teclear = [](TControlDatos* c, const QString& t) {
      c->Foco();
      if (!t.isEmpty()) Teclado::Teclear(t);
      Teclado::Salir();
    };
    // R/1: 1.000,00 of services at 21 %, split between two groups, and
    // one works line of the whole base.
    teclear(f->Ejercicio, QStringLiteral("2024"));
    teclear(f->Serie, QStringLiteral("R"));
    teclear(f->Documento, QStringLiteral("1"));
    teclear(f->Fecha, QStringLiteral("12/03/2024"));
    f->Subcuenta->setText(proveedor);
    // The account was set directly, not typed, so its change handler is called by hand.
    f->SubcuentaSalidaconCambio(f->Subcuenta);
    f->NumeroFactura->setText(QStringLiteral("P-15"));
    f->Concepto->setText(QStringLiteral("S/Fra. Nº P-15"));
    f->FechaFactura->setVf(20240311);
    f->ClasificacionFactura->setVe(1);
    // 1.000,00 at 21 % gives a quota of 210,00 and a total of 1.210,00. All these amounts are set
    // directly, so what is tested here is the saving and not the calculation.
    f->BaseIVA[0]->setV(1000.0);
    f->PorcentajeIVA[0]->setV(21.0);
    f->CuotaIVA[0]->setV(210.0);
    f->TotalBasesIVA->setV(1000.0);
    f->TotalCuotas->setV(210.0);
    f->Total->setV(1210.0);
    f->SubcuentaDetalle->setText(gastos);
    f->ConceptoDetalle->setText(QStringLiteral("S/Fra. Nº P-15"));
    f->ImporteDetalle->setV(1000.0);
    f->CalcularTotalCuentas();
    f->Tercero->setText(QStringLiteral("T1"));
    // The two amounts, 600 and 400, add up to the base of 1.000,00.
    for (const auto& [lin, gru, imp] : {std::tuple{1, "A01", "600"}, std::tuple{2, "A02", "400"}}) {
      // A detail row's key is period, series, document and line joined by ÿ, for example
      // 2024ÿRÿ1ÿ2 for the second line.
      const QString clave = QStringLiteral("2024ÿRÿ1ÿ%1").arg(lin);
      f->Barra1->InsertarRegistroDetalle(1, clave);
      // The values are separated by ÿ too and must follow the order of the field list: GRU takes
      // A01, IMPDEB takes 600. IMPHAB is not given and is expected as 0.
      f->Barra1->AsignarCamposDetalle(1, clave, QStringLiteral("GRU,CTA,IMPDEB,DES"),
                                      QStringLiteral("%1ÿ%2ÿ%3ÿS/Fra. Nº P-15").arg(QString::fromLatin1(gru), gastos,
                                                                                   QString::fromLatin1(imp)));
    }
    const QString obra = QStringLiteral("2024ÿRÿ1ÿ1");
    f->Barra1->InsertarRegistroDetalle(3, obra);
    f->Barra1->AsignarCamposDetalle(3, obra, QStringLiteral("SOC,OBR,CTA,IMP,DES"),
                                    QStringLiteral("01ÿ7ÿ%1ÿ1000ÿS/Fra. Nº P-15").arg(gastos));
    // Detail rows were written through the bar, so both totals are computed here, before the save
    // compares them with the invoice.
    f->CalcularTotalAnalitica();
    f->CalcularTotalObras();
    // Emptied just before the save, so that avisosGrabar holds only what the save itself says.
    Mensajes().Limpiar();
    f->Fecha->Foco();
    Foto(f, "PantallaFacturasRecibidas.png");
    Teclado::Pulsar(Qt::Key_F1);
    avisosGrabar = Mensajes().Textos();
    cabecera = Filas(6, 1, {"ASITIP", "CLIPRO", "FAC", "TOTBAS", "TOTFAC", "PLA340"});
    lineas = Filas(7, 1, {"LIN", "CTA", "DEB", "HAB"});
    analitica = Filas(25, 1, {"LIN", "GRU", "CTA", "IMPDEB", "IMPHAB"});
    obras = Filas(78, 1, {"LIN", "SOC", "OBR", "CTA", "IMP"});

    // Read back; its other data changed through the dialog and written at
    // once.
    f->Documento->setVe(1);
    // The number was set without the keyboard, so leaving the key field is run by hand to look the
    // invoice up. Insertar then tells the outcome: false for the stored R/1, true further down for
    // R/2, which does not exist yet.
    f->Barra1->SalidaCampoClave(3, f->Barra1);
    leida = !f->Barra1->Insertar;
    Mensajes().Limpiar();
    // The handler must be in place before the click that opens the dialog, since it works the
    // dialog while it is shown.
    AlMostrarseModal([&](QWidget* v) {
      auto* d = dynamic_cast<TF08OtrosDatos*>(v);
      dialogo = d != nullptr;
      if (!d) return;
      d->Plazo340->Foco();
      // The field already holds a value, so it is selected whole and 45 replaces it instead of
      // being added to it.
      d->Plazo340->Edicion->selectAll();
      Teclado::Teclear(QStringLiteral("45"));
      Teclado::Salir();
      d->Descripcion340->Foco();
      Teclado::Teclear(QStringLiteral("MAQUINARIA"));
      Teclado::Salir();
      Foto(d, "OtrosDatosFacturaRecibida.png");
      d->Barra1Funcion(1);
    });
    f->BotonOtrosDatosNO->click();
    avisosOtros = Mensajes().Textos();
    // Read without pressing F1 on the screen, which shows that the dialog wrote the data itself.
    // FAC and TOTFAC are included to show that the rest of the header is kept.
    otrosDatos = Filas(6, 1, {"PLA340", "DES340", "FAC", "TOTFAC"});

    // R/2: a new invoice copied from R/1 and saved.
    QApplication::setActiveWindow(&principal);
    f->Documento->setVe(2);
    f->Barra1->SalidaCampoClave(3, f->Barra1);
    nueva = f->Barra1->Insertar;
    teclear(f->Fecha, QStringLiteral("20/03/2024"));
    Mensajes().Limpiar();
    AlMostrarseModal([&](QWidget* v) {
      auto* d = dynamic_cast<TF08B*>(v);
      // Any other window, or a list with no rows, is closed so that it does not hold up the run.
      // copiaElegida then stays false and the test fails on it.
      if (!d || !d->Tabla1->model() || d->Tabla1->model()->rowCount() < 1) {
        if (v) v->close();
        return;
      }
      copiaElegida = true;
      Foto(d, "CopiaDocumentoContable.png");
      d->Tabla1->setCurrentIndex(d->Tabla1->model()->index(0, 0));
      d->Tabla1->CellClick(0);
    });
    static_cast<QToolButton*>(f->PanelBarraCopiar)->click();
    // Read before P-16 is entered, to catch what the copy leaves: the supplier is carried over but
    // the invoice number is blank.
    numeroCopiado = f->NumeroFactura->Text();
    subcuentaCopiada = f->Subcuenta->Text().trimmed();
    f->NumeroFactura->setText(QStringLiteral("P-16"));
    f->Concepto->setText(QStringLiteral("S/Fra. Nº P-16"));
    Foto(f, "PantallaFacturasRecibidasCopia.png");
    f->Fecha->Foco();
    // The works page is left empty by a copy: the save asks, and goes on.
    Mensajes().Responder(true);
    Teclado::Pulsar(Qt::Key_F1);
    avisosCopia = Mensajes().Textos();
    cabeceraCopia = Filas(6, 2, {"ASITIP", "TER", "CLIPRO", "FAC", "FEC", "TOTBAS", "TOTFAC", "PLA340", "DES340"});
    lineasCopia = Filas(7, 2, {"LIN", "CTA", "DEB", "HAB"});
    analiticaCopia = Filas(25, 2, {"LIN", "GRU", "CTA", "IMPDEB", "IMPHAB"});
    obrasCopia = Filas(78, 2, {"LIN"});
    vencimientosCopia = Filas(27, 2, {"NUM"});
    // R/1 is read once more after R/2 is saved, to show that the copy left its source unchanged.
    cabeceraOrigen = Filas(6, 1, {"FAC", "PLA340"});
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(avisosGrabar, QStringList()) << avisosGrabar.join('\n').toStdString();
  // Amounts are in hundredths: 100000 is the base of 1.000,00 and 121000 the total of 1.210,00.
  // The last 0 is PLA340, before the dialog changes it.
  EXPECT_EQ(cabecera, (QStringList{"2 " + proveedor + " P-15 100000 121000 0"}));
  // The entry balances: 100000 of expense and 21000 of VAT in DEB against 121000 for the supplier
  // in HAB.
  EXPECT_EQ(lineas, (QStringList{"1 " + gastos + " 100000 0", "2 " + iva21 + " 21000 0", "3 " + proveedor + " 0 121000"}));
  EXPECT_EQ(analitica, (QStringList{"1 A01 " + gastos + " 60000 0", "2 A02 " + gastos + " 40000 0"}));
  EXPECT_EQ(obras, (QStringList{"1 01 7 " + gastos + " 100000"}));

  EXPECT_TRUE(leida);
  EXPECT_TRUE(dialogo);
  EXPECT_EQ(avisosOtros, QStringList()) << avisosOtros.join('\n').toStdString();
  EXPECT_EQ(otrosDatos, (QStringList{"45 MAQUINARIA P-15 121000"}));

  EXPECT_TRUE(nueva);
  EXPECT_TRUE(copiaElegida);
  EXPECT_EQ(numeroCopiado, QString());
  EXPECT_EQ(subcuentaCopiada, proveedor);
  // With no works line, 0 is assigned against a base of 1.000,00, so the save asks once. R/1 had
  // its whole base assigned and gave no message.
  EXPECT_EQ(avisosCopia,
            QStringList{"No coincide el importe de la factura con el asignado en obras|¿Desea continuar con la grabación?"})
      << avisosCopia.join('\n').toStdString();
  // The third party, the term of 45 and the description come from R/1, while the number P-16 and
  // the date 20240320 are the new invoice's own.
  EXPECT_EQ(cabeceraCopia, (QStringList{"2 T1 " + proveedor + " P-16 20240320 100000 121000 45 MAQUINARIA"}));
  EXPECT_EQ(lineasCopia,
            (QStringList{"1 " + gastos + " 100000 0", "2 " + iva21 + " 21000 0", "3 " + proveedor + " 0 121000"}));
  EXPECT_EQ(analiticaCopia, (QStringList{"1 A01 " + gastos + " 60000 0", "2 A02 " + gastos + " 40000 0"}));
  EXPECT_EQ(obrasCopia, QStringList());
  EXPECT_EQ(vencimientosCopia, QStringList());
  EXPECT_EQ(cabeceraOrigen, (QStringList{"P-15 45"}));
}

}  // namespace
