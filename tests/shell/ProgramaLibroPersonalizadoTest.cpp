// The whole program, offscreen, with the demonstration company open on the
// local engine: "Listado de planes de cuentas personalizados" (screen 186)
// opens from the menu, and button 1 fills a copy of a .docx book template
// with the company's data and the lines' totals of the period, then hands
// it to the desktop; the filled text is checked mark by mark. Printing or
// a PDF without a converter, and an account no line covers, are refused
// with no copy left behind.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <tuple>
#include <vector>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "links/P186.h"
#include "platform/db/ConexionBD.h"
#include "platform/win/Rutas.h"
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

// The template BAL.docx, period 2024 and book BAL (clients 43, cash *57,
// funds 1 and 7) with three postings of March 2024; with Extra, one more
// on an account of group 2 that no line covers.
void PrepararLibro(TEntornoPrograma& Entorno, bool Extra) {
  const QString plantilla = Entorno.Raiz.Ruta(QStringLiteral("DUVURO/PLANTI/BAL.docx"));
  QDir().mkpath(QFileInfo(plantilla).absolutePath());
  EscribirFicheroPrueba(plantilla, DocxPrueba(ParrafoDocx({"*NOM", "EMP* ", "*FEC* *ACT*/*ANT*"}) +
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
  std::vector<std::tuple<const char*, double, double>> lineas{{"430", 1210.5, 0}, {"570", 0, 300}, {"700", 0, 910.5}};
  if (Extra) lineas.emplace_back("210", 5, 0);
  for (const auto& [cta, deb, hab] : lineas)
    TValoresAsiento()
        .Entero("FEC", 20240315)
        .Texto("CTA", ExpandirCuenta(QString::fromLatin1(cta) + QStringLiteral("1"), d))
        .Importe("DEB", deb)
        .Importe("HAB", hab)
        .GrabarConClave(7, {QStringLiteral("2024"), QStringLiteral("Z"), QStringLiteral("1"), QString::number(++lin)});
}

// Period 2024, book BAL and "A la fecha" 30/06/2024 typed, then the key of
// the button pressed.
void PedirLibro(TF186* f, Qt::Key Tecla) {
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
  Teclado::Pulsar(Tecla);
  QCoreApplication::processEvents();
}

TEST(ProgramaLibroPersonalizado, ElBoton1RellenaLaPlantillaYLaMuestra) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  bool abierta = false;
  QStringList documentos, mensajes;
  QString texto;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PrepararLibro(entorno, false);
    abierta = AbrirDesdeMenu(principal, 186);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF186*>(principal.Pantalla(186));
    if (!f) return;
    PedirLibro(f, Qt::Key_F1);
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

// A refusal tells why and leaves no copy of the template behind: printing
// or a PDF without a converter, and a posted account that no line covers.
struct TCasoRechazo {
  const char* Nombre;
  Qt::Key Tecla;
  bool CuentaSinApartado;
  const char* Mensaje;  // the message and its second line, joined by "|"
};

class ProgramaLibroRechazo : public ::testing::TestWithParam<TCasoRechazo> {};

TEST_P(ProgramaLibroRechazo, AvisaYNoDejaCopia) {
  const TCasoRechazo& k = GetParam();
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                        {QStringLiteral("ORDENSOFFICE=") + entorno.Raiz.Ruta(QStringLiteral("no/existe/soffice"))});
  bool abierta = false;
  QStringList documentos, mensajes, copias;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    PrepararLibro(entorno, k.CuentaSinApartado);
    abierta = AbrirDesdeMenu(principal, 186);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF186*>(principal.Pantalla(186));
    if (!f) return;
    PedirLibro(f, k.Tecla);
    documentos = Escritorio().documentos;
    mensajes = Mensajes().Textos();
    copias = QDir(RutaPlataforma(ObtenerAplicacion()->RutaTemporales))
                 .entryList({QStringLiteral("BAL*")}, QDir::Files);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta);
  EXPECT_EQ(mensajes.join(QLatin1Char('|')).toStdString(), std::string(k.Mensaje));
  EXPECT_TRUE(documentos.isEmpty()) << documentos.join('|').toStdString();
  EXPECT_TRUE(copias.isEmpty()) << copias.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProgramaLibroRechazo,
    ::testing::Values(
        TCasoRechazo{"ImprimirSinConversor", Qt::Key_F2, false,
                     "Para realizar este proceso es necesario el procesador de textos WORD|"},
        TCasoRechazo{"PdfSinConversor", Qt::Key_F3, false,
                     "Para realizar este proceso es necesario el procesador de textos WORD|"},
        TCasoRechazo{"CuentaSinApartado", Qt::Key_F1, true,
                     "La cuenta 210000001 no está asignada a ningún apartado del Libro Oficial|"}),
    [](const ::testing::TestParamInfo<TCasoRechazo>& i) { return std::string(i.param.Nombre); });

}  // namespace
