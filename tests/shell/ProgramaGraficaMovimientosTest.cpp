// The whole program, offscreen, on the demonstration company (local
// engine): "Gráfica comparativa de Movimientos mensuales" (204) opened from
// the menu over two periods of its own; a code typed at level "Cuenta",
// the yearly and the monthly comparison, keys 11 and 10, and the chart to
// PDF by F2, read back with pdftotext.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "accounting/ParametrosEmpresa.h"
#include "analysis/P204.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "platform/charts/Grafica.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/InformesInstalados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

void Apunte(const char* Eje, int Cod, int Lin, int Fec, const char* Cta, double Deb, double Hab) {
  InsertarRegistroConCampos(7, {QString::fromLatin1(Eje), QStringLiteral("A"), QString::number(Cod), QString::number(Lin)},
                            {"FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
                            {Fec, QString::fromLatin1(Cta), Deb, Hab, QString(), 0});
}

TEST(ProgramaGraficaMovimientos, CodigoTecleadoTeclasYPdf) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  bool abierta = false;
  QStringList mensajes, anual, mensual, codigos;
  QString titulo, pdf, texto;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InstalarInformesPrograma(entorno.Raiz.Raiz());
    InsertarRegistroConCampos(20, {QStringLiteral("EJ31")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2031"), 20310101, 20311231, 2});
    InsertarRegistroConCampos(20, {QStringLiteral("EJ30")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2030"), 20300101, 20301231, 2});
    Apunte("EJ31", 1, 1, 20310310, "570000000", 1234.56, 0);
    Apunte("EJ31", 1, 2, 20310310, "700000000", 0, 1234.56);
    Apunte("EJ30", 1, 1, 20300510, "570000000", 800, 0);
    Apunte("EJ30", 1, 2, 20300510, "700000000", 0, 800);
    Mensajes().Limpiar();
    const bool elegida = ElegirMenu(principal, QStringLiteral("Gráfica comparativa de Movimientos mensuales")) ||
                         EnCinta(principal, 204);
    auto* f = elegida ? qobject_cast<TF204*>(principal.Pantalla(204)) : nullptr;
    if (!f) {
      principal.close();
      return;
    }
    abierta = true;
    titulo = f->windowTitle();
    f->Periodo->setValor(QString());
    f->Periodo->Foco();
    Teclado::Teclear(QStringLiteral("EJ31"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    f->CodigoCuenta->setValor(QVariant());
    f->CodigoCuenta->Foco();
    Teclado::Teclear(QStringLiteral("700"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    for (QLabel* l : f->Ano) anual << l->text();
    for (QLabel* l : f->Importe) anual << l->text();
    f->Comparativa->setValor(2);
    f->ComparativaSalidaconCambio();
    for (QLabel* l : f->MesImp) mensual << l->text();
    f->Comparativa->setValor(1);
    f->ComparativaSalidaconCambio();
    f->Barra1Funcion(10);
    codigos << f->CodCuenta;
    f->Barra1Funcion(11);
    codigos << f->CodCuenta;
    ObtenerAplicacion()->PDFReader = false;
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { pdf = d.FicheroPDF; });
    f->Periodo->Foco();
    Teclado::Pulsar(Qt::Key_F2);
    QCoreApplication::processEvents();
    EstablecerVisorPDF({});
    if (!pdf.isEmpty() && HayPdfATexto()) texto = TextoPdf(pdf);
    mensajes = Mensajes().Textos();
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QStringLiteral("Gráfica comparativa de Movimientos mensuales"));
  EXPECT_EQ(mensajes, QStringList());
  EXPECT_EQ(anual.mid(0, 2), (QStringList{"EJ31", "EJ30"}));
  EXPECT_EQ(anual.mid(5, 2), (QStringList{"1.234,56", "800,00"}));
  ASSERT_EQ(mensual.size(), 13);
  EXPECT_EQ(mensual[2], QStringLiteral("1.234,56"));
  EXPECT_EQ(mensual[12], QStringLiteral("1.234,56"));
  ASSERT_EQ(codigos.size(), 2);
  // The demonstration company's own postings of 2024 count too: 10 lands
  // on an earlier code with movements and 11 goes forward again.
  EXPECT_LT(codigos[0].toInt(), 700);
  EXPECT_GT(codigos[1].toInt(), codigos[0].toInt());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  for (const char* t : {"Movimientos", "Del 1/1 al 31/12", "EJ31", "EJ30", "1.234,56", "800,00"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

}  // namespace
