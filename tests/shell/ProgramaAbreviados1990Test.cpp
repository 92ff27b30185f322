// The whole program, offscreen, on the demonstration company (local
// engine): the worked example posted and closed in period "2007", the
// abridged 1990-chart lines of its accounts, screens 102 "Pérdidas y
// ganancias" and 108 "Balance de Situación" opened from the ribbon; their
// boxes computed at the first activation, each report written as a PDF to
// the viewer (function 3), each screen saved as a picture.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/P102.h"
#include "statements/P108.h"
#include "support/EjemploEstados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"

namespace {

qint64 C(double v) { return std::llround(v * 100); }

// The worked example of 2007 with the definitions of kinds 3 and 4 the
// abridged statements read.
bool PrepararEjemplo(QString& Error) {
  if (!PrepararEjemplo1990({{3, 1, "60"}, {3, 2, "640"}, {3, 101, "70"}, {4, 10, "43"}, {4, 12, "*57"}, {4, 101, "100"},
                           {4, 106, "129,6,7"}, {4, 111, "40"}},
                          Error))
    return false;
  ParametrosActual().InicioDefecto = 20150101;
  ParametrosActual().FinalDefecto = 20151231;
  Mensajes().Limpiar();
  return true;
}

TEST(ProgramaAbreviados1990Test, PerdidasYGananciasDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QList<TDatosVisorPDF> visor;
  EstablecerVisorPDF([&visor](const TDatosVisorPDF& d) { visor << d; });
  const auto quitar = qScopeGuard([] { EstablecerVisorPDF({}); });
  QString error, titulo;
  bool abierta = false;
  QMap<QString, qint64> cajas;
  QStringList mensajes;
  int paginasPdf = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    if (!PrepararEjemplo(error)) return;
    if (!EnCinta(principal, 102)) return;
    auto* f = qobject_cast<TF102*>(principal.Pantalla(102));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    for (const char* c : {"Campo1Actual", "Campo2Actual", "Campo101Actual", "CampoA2Actual", "CampoIDebeActual",
                          "CampoVIDebeActual", "CampoVIHaberActual"})
      cajas.insert(QString::fromLatin1(c), C(f->Importe(QString::fromLatin1(c))));
    CapturarArtefacto(f, QStringLiteral("Pantalla102.png"));
    f->Barra1Funcion(3);
    if (!visor.isEmpty()) paginasPdf = PaginasPdf(visor.first().FicheroPDF);
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Pérdidas y ganancias"));
  EXPECT_EQ(cajas.value("Campo1Actual"), 121033);
  EXPECT_EQ(cajas.value("Campo2Actual"), 45025);
  EXPECT_EQ(cajas.value("Campo101Actual"), 200010);
  EXPECT_EQ(cajas.value("CampoA2Actual"), 45025);
  EXPECT_EQ(cajas.value("CampoIDebeActual"), 33952);
  EXPECT_EQ(cajas.value("CampoVIDebeActual"), 33952);
  EXPECT_EQ(cajas.value("CampoVIHaberActual"), 0);
  EXPECT_EQ(mensajes, QStringList());
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(paginasPdf, 1);
}

TEST(ProgramaAbreviados1990Test, BalanceDesdeLaCinta) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QList<TDatosVisorPDF> visor;
  EstablecerVisorPDF([&visor](const TDatosVisorPDF& d) { visor << d; });
  const auto quitar = qScopeGuard([] { EstablecerVisorPDF({}); });
  QString error, titulo;
  bool abierta = false;
  QMap<QString, qint64> cajas;
  QStringList mensajes;
  int paginasPdf = 0;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    if (!PrepararEjemplo(error)) return;
    if (!EnCinta(principal, 108)) return;
    auto* f = qobject_cast<TF108*>(principal.Pantalla(108));
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    for (const char* c : {"CampoDebeD3Actual", "CampoDebeD5Actual", "CampoTotalActivoActual", "CampoTotalPasivoActual"})
      cajas.insert(QString::fromLatin1(c), C(f->Importe(QString::fromLatin1(c))));
    CapturarArtefacto(f, QStringLiteral("Pantalla108.png"));
    f->Barra1Funcion(3);
    if (!visor.isEmpty()) paginasPdf = PaginasPdf(visor.first().FicheroPDF);
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Balance de Situación"));
  EXPECT_EQ(cajas.value("CampoDebeD3Actual"), 50005);
  EXPECT_EQ(cajas.value("CampoDebeD5Actual"), 304980);
  EXPECT_EQ(cajas.value("CampoTotalActivoActual"), 354985);
  EXPECT_EQ(cajas.value("CampoTotalPasivoActual"), 354985);
  EXPECT_EQ(mensajes, QStringList());
  ASSERT_EQ(visor.size(), 1);
  EXPECT_EQ(paginasPdf, 1);
}

}  // namespace
