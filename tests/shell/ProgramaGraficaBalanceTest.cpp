// The whole program, offscreen, on the demonstration company (local
// engine): "Gráfica comparativa de Balance de situación" (203) opened from
// the menu over three periods, the middle one held in a second company's
// database EMP2 beside it (BDANT), and the demonstration company's own
// period 2024; the yearly comparison of the fixed assets with the amounts
// of both databases, the monthly one, and the line to PDF by F2, read back
// with pdftotext.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include "accounting/ParametrosEmpresa.h"
#include "analysis/P203.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/BorrarRegistros.h"
#include "platform/charts/Grafica.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/InformesInstalados.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/TablasCatalogo.h"
#include "support/programa/EntornoPrograma.h"
#include "support/widgets/Teclado.h"

namespace {

// Company EMP2 of the local engine holding period EJ30: fixed assets of
// 800,00 bought in March 2030.
void CrearEmpresa2(TRaizTemporal& Raiz) {
  const QString carpeta = Raiz.Ruta(QStringLiteral("DUVURO/DATOS/EMP2"));
  QDir().mkpath(carpeta);
  TConexionBD* c = ConexionLocal(carpeta, true);
  for (int f : {7, 415, 413})
    for (const QString& s :
         SentenciasCrearTablaFichero(mbLocal, QStringLiteral("EMP2%1").arg(f, 3, 10, QLatin1Char('0')),
                                     tablas_catalogo::ColumnasInstaladas(f), false))
      c->Ejecutar(s);
  c->Ejecutar(
      QStringLiteral("INSERT INTO EMP2007 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB, DOB, ASITIP) VALUES "
                     "('EJ30', 'A', 1, 1, 20300310, '210000000', 800, 0, '', 0), "
                     "('EJ30', 'A', 1, 2, 20300310, '100000000', 0, 800, '', 0)"));
}

void Apunte(int Lin, int Fec, const char* Cta, double Deb, double Hab) {
  InsertarRegistroConCampos(7, {QStringLiteral("EJ31"), QStringLiteral("A"), QStringLiteral("1"), QString::number(Lin)},
                            {"FEC", "CTA", "DEB", "HAB", "DOB", "ASITIP"},
                            {Fec, QString::fromLatin1(Cta), Deb, Hab, QString(), 0});
}

TEST(ProgramaGraficaBalance, TresPeriodosDosBasesYPdf) {
  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  CrearEmpresa2(entorno.Raiz);
  bool abierta = false;
  QStringList mensajes, anual, mensual;
  QString titulo, linea, pdf, texto;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    InstalarInformesPrograma(entorno.Raiz.Raiz());
    // Every balance-sheet account of the demonstration company's 2024
    // entries stays covered: groups 1 to 5 on A3, A17 and P4.
    BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), 14)});
    for (const auto& [num, ctas] : {std::pair{3, "21"}, {17, "57,1,2,3,4,5"}, {104, "10"}})
      InsertarRegistroConCampos(9, {QStringLiteral("14"), QString::number(num)}, {"CTAS"}, {QString::fromLatin1(ctas)});
    InsertarRegistroConCampos(20, {QStringLiteral("EJ31")}, {"NOM", "INI", "FIN", "MON"},
                              {QStringLiteral("Año 2031"), 20310101, 20311231, 2});
    InsertarRegistroConCampos(20, {QStringLiteral("EJ30")}, {"NOM", "INI", "FIN", "MON", "BDANT"},
                              {QStringLiteral("Año 2030"), 20300101, 20301231, 2, QStringLiteral("EMP2")});
    Apunte(1, 20310310, "210000000", 1234.56, 0);
    Apunte(2, 20310310, "100000000", 0, 1234.56);
    Apunte(3, 20310712, "211000000", 100, 0);
    Apunte(4, 20310712, "570000000", 0, 100);
    Mensajes().Limpiar();
    const bool elegida = ElegirMenu(principal, QStringLiteral("Gráfica comparativa de Balance de situación")) ||
                         EnCinta(principal, 203);
    auto* f = elegida ? qobject_cast<TF203*>(principal.Pantalla(203)) : nullptr;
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
    // "II. Inmovilizado material" typed (LIN 5 of the PYMES list).
    f->SeleccionPartida->setValor(QVariant());
    f->SeleccionPartida->Foco();
    Teclado::Teclear(QStringLiteral("5"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    linea = f->Grafica->Descripcion().Titulo;
    for (QLabel* l : f->Ano) anual << l->text();
    for (QLabel* l : f->Importe) anual << l->text();
    f->Comparativa->setValor(2);
    f->ComparativaSalidaconCambio();
    for (QLabel* l : f->MesImp) mensual << l->text();
    f->Comparativa->setValor(1);
    f->ComparativaSalidaconCambio();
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
  EXPECT_EQ(titulo, QStringLiteral("Gráfica comparativa de Balance de situación"));
  EXPECT_EQ(mensajes, QStringList());
  EXPECT_EQ(linea, QStringLiteral("II. Inmovilizado material"));
  EXPECT_EQ(anual.mid(0, 3), (QStringList{"EJ31", "EJ30", "2024"}));
  EXPECT_EQ(anual.mid(5, 2), (QStringList{"1.334,56", "800,00"}));
  ASSERT_EQ(mensual.size(), 13);
  EXPECT_EQ(mensual[2], QStringLiteral("1.234,56"));
  EXPECT_EQ(mensual[6], QStringLiteral("100,00"));
  EXPECT_EQ(mensual[12], QStringLiteral("1.334,56"));
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // The line over the three periods and its accounts 210 and 211.
  for (const char* t : {"Balance de Situación", "Del 1/1 al 31/12", "EJ31", "EJ30", "2024", "1.334,56", "800,00",
                        "1.234,56", "100,00"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

}  // namespace
