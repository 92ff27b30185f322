#pragma once
// The steps the whole-program tests of the 2014 and cooperative statement
// screens walk alike: the worked example of 2013 and 2014 posted and closed
// with the given definitions, the screen opened from its ribbon entry (the
// 2015 program, the case's books format), a key pressed on its period field,
// and function 6's PDF caught from the viewer and kept under artefactos.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "shell/P00.h"
#include "support/EjemploEstados2014.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

// The example company with eight-digit accounts, series A, the worked
// example posted and closed, and Definiciones written; false with Error
// when the example cannot be made.
inline bool PrepararEjemploEstados(const QList<TDefinicionEjemplo>& Definiciones, QString& Error) {
  ParametrosActual().DigitosPlan = 8;
  InsertarRegistroConCampos(4, {QStringLiteral("A")}, {"NOM"}, {QStringLiteral("General")});
  if (!PrepararEjemplo2014(*ObtenerAplicacion(), Error)) return false;
  EscribirDefinicionesEjemplo(Definiciones);
  return true;
}

// Period 2014 by default and the 2015 program in the books format Formato
// (the 2014 forms and the cooperatives' groups show from it on), then the
// screen opened from its ribbon entry; null with the reason in Motivo.
template <typename TPantalla>
TPantalla* AbrirEstadoDesdeCinta(TF00& principal, int Pantalla, int Formato, QString& Motivo) {
  ParametrosActual().PeriodoDefecto = QStringLiteral("2014");
  Mensajes().Limpiar();
  ObtenerAplicacion()->VersionPrograma = 15000;
  CambiarFormatoLibros(principal, Formato);
  if (!EnCinta(principal, Pantalla)) {
    Motivo = QStringLiteral("entry not on the ribbon");
    return nullptr;
  }
  auto* f = qobject_cast<TPantalla*>(principal.Pantalla(Pantalla));
  if (!f) Motivo = QStringLiteral("screen not open");
  return f;
}

// A key pressed with the focus on the screen's period field.
template <typename TPantalla>
void PulsarEnEstado(TPantalla* f, Qt::Key Tecla) {
  f->Periodo->Foco();
  Teclado::Pulsar(Tecla);
  QCoreApplication::processEvents();
}

// Function 6: the pages to a PDF in the viewer, kept as an artefact and
// read back with pdftotext where it is installed; the messages it gave.
template <typename TPantalla>
QStringList ImprimirPdfEstado(TPantalla* f, int Pantalla, QString& Pdf, QString& Texto) {
  Mensajes().Limpiar();
  ObtenerAplicacion()->PDFReader = false;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) { Pdf = d.FicheroPDF; });
  PulsarEnEstado(f, Qt::Key_F6);
  EstablecerVisorPDF({});
  const QStringList impreso = Mensajes().Textos();
  if (!Pdf.isEmpty()) {
    const QString copia = QDir::current().filePath(QStringLiteral("artefactos/Pantalla%1.pdf").arg(Pantalla));
    QFile::remove(copia);
    QFile::copy(Pdf, copia);
    if (HayPdfATexto()) Texto = TextoPdf(Pdf);
  }
  return impreso;
}
