// The whole program, offscreen, with the demonstration company open on the
// local engine: "Exportacion Documentos gestion documental" (screen 181)
// opens from the menu and F1 copies the store's documents of the entries
// that have a line on the subaccount typed into the target folder, after
// emptying it; entry 1 never takes entry 10's documents; the folder is
// handed to the desktop. The search and the copy on their own: the
// distinct entries, the literal prefix and a failed copy never counted.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "accounting/Asientos.h"
#include "accounting/ExportacionDocumentos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "data/AccesoRegistros.h"
#include "data/InsertarRegistros.h"
#include "links/P181.h"
#include "platform/db/ConexionBD.h"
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

TEST(ProgramaExportacionDocumentos, CopiaLosDocumentosDeLosAsientosDeLaSubcuenta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  const QString almacen = entorno.Raiz.Ruta(QStringLiteral("GESTION"));
  const QString destino = entorno.Raiz.Ruta(QStringLiteral("EXPORTADOS"));
  QDir().mkpath(almacen);
  QDir().mkpath(destino);
  EscribirFicheroPrueba(destino + QStringLiteral("/viejo.txt"), "x");
  bool abierta = false;
  QStringList mensajes, copiados, escritorio;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    TAplicacion& a = *ObtenerAplicacion();
    const QString e = a.BDatos;
    for (const QString& n : {e + "_2024_A_1_factura.pdf", e + "_2024_A_1_albaran.pdf", e + "_2024_A_10_otra.pdf",
                             e + "_2024_A_2_recibo.pdf", QStringLiteral("OTRA_2024_A_1_ajeno.pdf")})
      EscribirFicheroPrueba(almacen + QLatin1Char('/') + n, n.toUtf8());
    ParametrosActual().RutaGestionDocumental = almacen;
    const int d = ParametrosActual().DigitosPlan;
    const QString x = ExpandirCuenta(QStringLiteral("5701"), d);
    const QString y = ExpandirCuenta(QStringLiteral("5702"), d);
    InsertarRegistroConCampos(415, {x}, {"NOM"}, {QStringLiteral("CAJA UNO")});
    InsertarRegistroConCampos(415, {y}, {"NOM"}, {QStringLiteral("CAJA DOS")});
    InsertarRegistroConCampos(20, {QStringLiteral("2024")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2024"), 20240101, 20241231, 2});
    for (const auto& [cod, lin, cta] : std::initializer_list<std::tuple<int, int, QString>>{
             {1, 1, x}, {1, 2, x}, {10, 1, y}, {2, 1, x}})
      TValoresAsiento().Entero("FEC", 20240301).Texto("CTA", cta).Importe("DEB", 1).GrabarConClave(
          7, {QStringLiteral("2024"), QStringLiteral("A"), QString::number(cod), QString::number(lin)});
    abierta = AbrirDesdeMenu(principal, 181);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<TF181*>(principal.Pantalla(181));
    if (!f) return;
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("2024"));
    Teclado::Salir();
    f->Subcuenta->Foco();
    Teclado::Teclear(x);
    Teclado::Salir();
    f->Ruta->Foco();
    Teclado::Teclear(destino);
    Teclado::Salir();
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    Mensajes().Responder(true);
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    mensajes = Mensajes().Textos();
    copiados = QDir(destino).entryList(QDir::Files, QDir::Name);
    escritorio = Escritorio().documentos;
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('|').toStdString();
  EXPECT_EQ(mensajes, (QStringList{QStringLiteral("¿Desea borrar todos los documentos de la carpeta de destino?|"),
                                   QStringLiteral("Se han exportado 3 documentos|a la ruta especificada")}));
  ASSERT_EQ(copiados.size(), 3) << copiados.join('|').toStdString();
  for (const QString& c : copiados) EXPECT_FALSE(c.contains(QStringLiteral("_10_")) || c == QStringLiteral("viejo.txt"));
  EXPECT_EQ(escritorio.size(), 1);
}

TEST(ExportacionDocumentos, UnaCopiaFallidaNoSeCuenta) {
  QTemporaryDir dir;
  const QString almacen = dir.filePath(QStringLiteral("a"));
  const QString destino = dir.filePath(QStringLiteral("b"));
  QDir().mkpath(almacen);
  QDir().mkpath(destino);
  EscribirFicheroPrueba(almacen + QStringLiteral("/E_2024_A_1_bien.pdf"), "1");
  EscribirFicheroPrueba(almacen + QStringLiteral("/E_2024_A_1_mal.pdf"), "2");
  // A folder where the copy must go: the copy of "mal" cannot replace it.
  QDir().mkpath(destino + QStringLiteral("/E_2024_A_1_mal.pdf"));
  QFile::setPermissions(destino + QStringLiteral("/E_2024_A_1_mal.pdf"), QFileDevice::ReadOwner);
  const TResultadoExportacion r = ExportarDocumentos(almacen, destino, QStringLiteral("E"), {{"2024", "A", 1}});
  EXPECT_EQ(r.Copiados, 1);
  EXPECT_EQ(r.Fallidos, QStringList{QStringLiteral("E_2024_A_1_mal.pdf")});
  // A series that could not be part of a plain name finds nothing.
  EXPECT_TRUE(DocumentosAsiento(almacen, QStringLiteral("E"), {"2024", "../A", 1}).isEmpty());
  QFile::setPermissions(destino + QStringLiteral("/E_2024_A_1_mal.pdf"),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
