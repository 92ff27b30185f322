// The whole program, offscreen, on the demonstration company (local
// engine): the four definition screens of the 1990 chart's statements and
// the two drafts, each opened from the menu and saved as a picture. Screen
// 26 loads the shipped defaults and saves them into file 9, and a typed
// overlap gives its one message after the save; screen 72 lists a year's
// entries to a PDF; screen 32 turns to its second page.

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/BorradorEstado.h"
#include "statements/DefinicionEstado1990.h"
#include "statements/data/Definiciones1990.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// Chooses the ribbon's entry of the screen when it is there and enabled;
// whether it was.

TBarra* Barra(TFormulario* f) { return f ? f->findChild<TBarra*>(QStringLiteral("Barra1")) : nullptr; }

TEST(ProgramaEstados1990Test, LasSeisPantallasDesdeElMenu) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList& pdfs = Escritorio().documentos;
  pdfs.clear();
  const auto quitar = qScopeGuard([] {
    EstablecerPreviewListado({});
    Escritorio().documentos.clear();
  });

  QStringList abiertas, titulos, esperados, mensajesConflicto, mensajesDefecto, textosBalance;
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&previews](const TDatosReport& d) { previews << d; });
  QMap<int, QString> grabada, defecto;
  QString lineaDos, titulo, anteriorMarcado = QStringLiteral("?");
  QStringList mensajesAnterior;
  bool segundaPagina = false;
  int paginasPdf = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    if (TAplicacion* a = ObtenerAplicacion()) a->PDFReader = true;
    const struct {
      int numero;
      const char* menu;
    } pantallas[] = {{26, "Definición Pérdidas y Ganancias Normal"},
                     {32, "Definición Balance de Situación Normal"},
                     {61, "Definición Pérdidas y Ganancias Abreviado"},
                     {62, "Definición Balance de Situación Abreviado"},
                     {72, "Pérdidas y Ganancias (Borrador)"},
                     {73, "Balance de Situación (Formato borrador)"}};
    for (const auto& p : pantallas)
      if (EnCinta(principal, p.numero) && principal.Pantalla(p.numero)) {
        abiertas << QString::number(p.numero);
        titulos << principal.Pantalla(p.numero)->windowTitle();
        esperados << QString::fromUtf8(p.menu);
        QCoreApplication::processEvents();
        CapturarArtefacto(principal.Pantalla(p.numero), QStringLiteral("Pantalla%1.png").arg(p.numero));
      }

    // Screen 26: an overlap typed and saved gives its message; then the
    // defaults loaded over it and saved.
    if (auto* f = qobject_cast<TF26*>(principal.Pantalla(26))) {
      auto* uno = f->findChild<TEntrada*>(QStringLiteral("Cuentas1"));
      auto* dos = f->findChild<TEntrada*>(QStringLiteral("Cuentas2"));
      if (uno && dos) {
        uno->setText(QStringLiteral("600"));
        dos->setText(QStringLiteral("6000"));
        Mensajes().Limpiar();
        Barra(f)->Icono(1)->click();
        mensajesConflicto = Mensajes().Textos();
        lineaDos = LeerDefinicion1990(1).value(2);
      }
      Mensajes().Limpiar();
      Barra(f)->Icono(5)->click();
      Barra(f)->Icono(1)->click();
      mensajesDefecto = Mensajes().Textos();
      grabada = LeerDefinicion1990(1);
      defecto = LeerDefinicionDefecto1990(1);
    }
    if (auto* f = qobject_cast<TF32*>(principal.Pantalla(32))) {
      Barra(f)->Icono(5)->click();
      segundaPagina = f->Paginas.size() == 2 && !f->Paginas[0]->isVisible() && f->Paginas[1]->isVisible();
      QCoreApplication::processEvents();
      CapturarArtefacto(f, QStringLiteral("Pantalla32Pagina2.png"));
      Barra(f)->Icono(4)->click();
    }

    // Screen 72: a sale of the period to a PDF.
    const int digitos = ParametrosActual().DigitosPlan;
    const QString ventas = ExpandirCuenta(QStringLiteral("7001"), digitos);
    const QString caja = ExpandirCuenta(QStringLiteral("5701"), digitos);
    InsertarRegistroConCampos(20, {QStringLiteral("B24")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Borrador 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(415, {ventas}, {"NOM", "GRU", "SUB", "CTA"}, {QStringLiteral("VENTAS DEL BORRADOR"), 7, 70, 700});
    InsertarRegistroConCampos(7, {QStringLiteral("B24"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")},
                              {"FEC", "CTA", "DEB", "HAB"}, {20240210, caja, 1234.5, 0.0});
    InsertarRegistroConCampos(7, {QStringLiteral("B24"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2")},
                              {"FEC", "CTA", "DEB", "HAB"}, {20240210, ventas, 0.0, 1234.5});
    if (auto* f = qobject_cast<TF72*>(principal.Pantalla(72))) {
      f->Periodo->setValor(QStringLiteral("B24"));
      f->PeriodoSalidaconCambio();
      // The whole previous year only for a comparative listing.
      Mensajes().Limpiar();
      f->AnteriorCompleto->setText(QStringLiteral("*"));
      f->AnteriorCompletoChange();
      mensajesAnterior = Mensajes().Textos();
      anteriorMarcado = f->AnteriorCompleto->Text();
      Mensajes().Limpiar();
      Barra(f)->Icono(3)->click();
      if (!pdfs.isEmpty()) paginasPdf = PaginasPdf(pdfs.first());
      titulo = f->Informe ? f->Informe->Titulo : QString();
    }
    // Screen 73: the same entries' balance sheet to the screen.
    const QString nombreCaja = QStringLiteral("CAJA DEL BORRADOR");
    InsertarRegistroConCampos(415, {caja}, {"NOM", "GRU", "SUB", "CTA"}, {nombreCaja, 5, 57, 570});
    if (auto* f = qobject_cast<TF73*>(principal.Pantalla(73))) {
      f->Periodo->setValor(QStringLiteral("B24"));
      f->PeriodoSalidaconCambio();
      Barra(f)->Icono(1)->click();
      for (const TDatosReport& d : previews)
        for (const TPaginaBandas& p : d.Paginas) textosBalance << p.Textos();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_EQ(abiertas, (QStringList{"26", "32", "61", "62", "72", "73"}));
  EXPECT_EQ(titulos, esperados);
  EXPECT_EQ(mensajesConflicto,
            (QStringList{QStringLiteral("El grupo de Subcuentas 600 repetido en líneas 1 (Debe) y 2 (Debe)|")}));
  // The check warns after the save: the rows stay as typed.
  EXPECT_EQ(lineaDos, QStringLiteral("6000"));
  // The shipped defaults take no account twice; every line has its row.
  EXPECT_EQ(mensajesDefecto, QStringList());
  ASSERT_FALSE(defecto.isEmpty());
  EXPECT_EQ(grabada.size(), DisenoDefinicion1990(1).Numeros.size());
  for (auto it = defecto.cbegin(); it != defecto.cend(); ++it)
    EXPECT_EQ(grabada.value(it.key()), it.value()) << it.key();
  EXPECT_TRUE(segundaPagina);
  EXPECT_EQ(mensajesAnterior,
            (QStringList{QStringLiteral("No se puede seleccionar la opción si no se ha elegido listado comparativo|")}));
  EXPECT_EQ(anteriorMarcado.trimmed(), QString());
  ASSERT_EQ(pdfs.size(), 1);
  EXPECT_GE(paginasPdf, 1);
  EXPECT_EQ(titulo, QStringLiteral("Pérdidas y ganancias del 01/01/2024 al 31/12/2024"));
  // One row of the cash subaccount: its name and its debit, once.
  EXPECT_TRUE(textosBalance.contains(QStringLiteral("Balance de situación del 01/01/2024 al 31/12/2024")))
      << textosBalance.join('|').toStdString();
  EXPECT_EQ(textosBalance.count(QStringLiteral("CAJA DEL BORRADOR")), 1) << textosBalance.join('|').toStdString();
  EXPECT_GE(textosBalance.count(QStringLiteral("1.234,50")), 1) << textosBalance.join('|').toStdString();
}

}  // namespace
