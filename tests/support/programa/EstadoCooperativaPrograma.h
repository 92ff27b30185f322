#pragma once
// The walk the whole-program tests of the cooperatives' statement screens
// share: the worked example of 2013 and 2014 posted and closed with the
// given definitions, the screen opened from its ribbon entry (the 2015
// program, the case's books format), under the catalogue's title, its
// boxes checked to the cent, the document saved by F1 and read row by row,
// printed to PDF by F6 (read back with pdftotext); a picture of each page
// and the PDF kept under artefactos.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/EjemploEstados2014.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/EstadoEjemploPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

struct TCasoEstadoCooperativa {
  int pantalla;
  const char* titulo;
  int documento;
  int paginas;
  // The books format whose group holds the entry.
  int formato;
  std::vector<std::pair<const char*, qint64>> casillas;
  QStringList filas;
  // A figure the PDF of function 6 holds.
  const char* enPdf;
};

template <typename TPantalla>
void RecorrerEstadoCooperativa(const TCasoEstadoCooperativa& c, const QList<TDefinicionEjemplo>& Definiciones) {
  const auto C = [](double v) { return static_cast<qint64>(std::llround(v * 100)); };

  TEntornoPrograma entorno(mbLocal, 1920, 1080);
  QString error, titulo, motivo, pdf, textoPdf;
  QMap<QString, qint64> casillas;
  QStringList grabado, impreso, filas;
  bool abierta = false;
  const auto recorrido = [&](TF00& principal) {
    if (!PrepararEjemploEstados(Definiciones, error)) return;
    auto* f = AbrirEstadoDesdeCinta<TPantalla>(principal, c.pantalla, c.formato, motivo);
    if (!f) return;
    abierta = true;
    titulo = f->windowTitle();
    QCoreApplication::processEvents();
    for (const auto& [campo, centimos] : c.casillas)
      casillas.insert(QString::fromLatin1(campo), C(f->Importe(QString::fromLatin1(campo))));
    for (int pagina = 1; pagina <= c.paginas; ++pagina) {
      CapturarArtefacto(f, QStringLiteral("Pantalla%1_%2.png").arg(c.pantalla).arg(pagina));
      PulsarEnEstado(f, Qt::Key_PageDown);
    }
    PulsarEnEstado(f, Qt::Key_F1);
    grabado = Mensajes().Textos();
    for (const TFilaDocumento& d :
         TDocumentoCuentasAnuales::Leer(QStringLiteral("2014"), c.documento, f->Miembro().Familia))
      filas << QStringLiteral("%1=%2").arg(d.Casilla).arg(C(d.Importe));
    impreso = ImprimirPdfEstado(f, c.pantalla, pdf, textoPdf);
  };
  // Every way out closes the program, so that a failure never hangs it.
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    recorrido(principal);
    principal.close();
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_TRUE(abierta) << motivo.toStdString() << " " << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
  for (const auto& [campo, centimos] : c.casillas) EXPECT_EQ(casillas.value(QString::fromLatin1(campo)), centimos) << campo;
  EXPECT_EQ(grabado, QStringList{"El documento ha quedado grabado|"});
  EXPECT_EQ(filas, c.filas);
  EXPECT_EQ(impreso, QStringList());
  ASSERT_FALSE(pdf.isEmpty());
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_TRUE(textoPdf.contains(QString::fromUtf8(c.enPdf))) << textoPdf.toStdString();
}
