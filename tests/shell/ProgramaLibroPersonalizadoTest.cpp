// The whole program, offscreen, with the demonstration company open on the
// local engine: "Listado de planes de cuentas personalizados" (screen 186)
// opens from the menu, and button 1 fills a copy of a .docx book template
// with the company's data and the lines' totals of the period, then hands
// it to the desktop; the filled text is checked mark by mark.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "links/P186.h"
#include "platform/db/ConexionBD.h"
#include "platform/word/DocumentoWord.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/DocumentoPrueba.h"
#include "support/EscritorioGuionado.h"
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

bool AbrirDesdeMenu(TF00& Principal, int Numero) {
  QAction* entrada = EntradaDeLaPantalla(Principal.menuBar()->actions(), Numero);
  if (entrada && entrada->isEnabled()) {
    entrada->trigger();
    return true;
  }
  return EnCinta(Principal, Numero);
}

TEST(ProgramaLibroPersonalizado, ElBoton1RellenaLaPlantillaYLaMuestra) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  QStringList documentos, mensajes;
  QString texto;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const QString plantilla = entorno.Raiz.Ruta(QStringLiteral("DUVURO/PLANTI/BAL.docx"));
    QDir().mkpath(QFileInfo(plantilla).absolutePath());
    EscribirFicheroPrueba(plantilla,
                          DocxPrueba(ParrafoDocx({"*NOM", "EMP* ", "*FEC* *ACT*/*ANT*"}) +
                                     ParrafoDocx({"Clientes *CLI* [*CLI_A*] Caja *CAJ* Otro *XX*"})));
    const int d = ParametrosActual().DigitosPlan;
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    InsertarRegistroConCampos(452, {QStringLiteral("BAL")}, {"NOM", "TIPLIB", "PLANTI"},
                              {QStringLiteral("Balance"), 1, QStringLiteral("BAL.docx")});
    for (const auto& [eti, lado, cta] : std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"CLI", 1, "43"}, {"CAJ", 1, "*57"}, {"FON", 2, "1,7"}})
      InsertarRegistroConCampos(74, {QStringLiteral("BAL"), QString::fromLatin1(eti)}, {"NOM", "DEBHAB", "CTA1"},
                                {QString(), lado, QString::fromLatin1(cta)});
    TAccesoFichero apuntes;
    if (AccesoFichero(7, apuntes))
      apuntes.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + apuntes.NombreSQL() +
                                             QStringLiteral(" WHERE EJE = '2024'"));
    int lin = 0;
    for (const auto& [cta, deb, hab] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"430", 1210.5, 0}, {"570", 0, 300}, {"700", 0, 910.5}})
      TValoresAsiento()
          .Entero("FEC", 20240315)
          .Texto("CTA", ExpandirCuenta(QString::fromLatin1(cta) + QStringLiteral("1"), d))
          .Importe("DEB", deb)
          .Importe("HAB", hab)
          .GrabarConClave(7, {QStringLiteral("2024"), QStringLiteral("Z"), QStringLiteral("1"), QString::number(++lin)});
    abierta = AbrirDesdeMenu(principal, 186);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF186*>(principal.Pantalla(186));
    if (!f) return;
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("2024"));
    Teclado::Salir();
    // A change of book, like one of period, proposes the period's dates:
    // the book first, then the date.
    f->Fichero->Foco();
    Teclado::Teclear(QStringLiteral("BAL"));
    Teclado::Salir();
    f->FechaFinal->Foco();
    Teclado::Teclear(QStringLiteral("30/06/2024"));
    Teclado::Salir();
    Escritorio().Limpiar();
    Mensajes().Limpiar();
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    documentos = Escritorio().documentos;
    mensajes = Mensajes().Textos();
    if (!documentos.isEmpty()) {
      TDocumentoWord w;
      if (w.Abrir(documentos.first())) texto = w.Texto();
    }
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join('|').toStdString();
  ASSERT_EQ(documentos.size(), 1);
  EXPECT_TRUE(QFileInfo(documentos.first()).fileName().startsWith(QStringLiteral("BAL"))) << documentos.first().toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("30/06/2024 2024/0"))) << texto.toStdString();
  // 43: 1.210,50; "*57" at -300 adds nothing (empty); no previous period.
  EXPECT_TRUE(texto.contains(QStringLiteral("Clientes 1.210,50 [] Caja  Otro *XX*"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("*NOMEMP*"))) << texto.toStdString();
}

}  // namespace
