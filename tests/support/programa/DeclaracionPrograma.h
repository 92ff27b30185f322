#pragma once
// What the whole-program tests of the corporate-tax returns share: the
// year's return screen found open, a label's text, the worked small company
// of a year and its previous return, the company and stored boxes of the
// agency-file tests, the lines of a written file, and the text pages of a
// listing the bar prints (one page kept as a picture for a person to look
// at).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/VisorPDF.h"
#include "corptax/Declaracion200.h"
#include "data/InsertarRegistros.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "support/PdfPrueba.h"
#include "support/widgets/Teclado.h"

using TFilasCasillas = std::initializer_list<std::pair<const char*, const char*>>;

// The return screen of kind T shown, or null.
template <class T>
T* DeclaracionVisible() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* f = dynamic_cast<T*>(w); f && f->isVisible()) return f;
  return nullptr;
}

inline QString Etiqueta(TFDeclaracion200* p, const char* n) {
  auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
  return l ? l->text() : QStringLiteral("(no hay)");
}

// Stored rows "name, text" of the return of period Periodo in file 140.
inline void GrabarCasillasPrograma(const QString& Periodo, TFilasCasillas Filas) {
  int dat = 0;
  for (const auto& [n, t] : Filas)
    InsertarRegistroConCampos(140, {Periodo, QString::number(++dat)}, {"TEX", "NOMCAS"},
                              {QString::fromLatin1(t), QString::fromLatin1(n)});
}

// A small company's return of year Ano, not stored yet: its period (after
// the year before's), the saved profit and loss (with Balance a balance
// sheet line too), the corrections, the annexes and the stored return of
// the year before, whose rows Anterior carry into it.
inline void DatosCalculo200(int Ano, TFilasCasillas Anterior, bool Balance) {
  const QString ano = QString::number(Ano), previo = QString::number(Ano - 1);
  InsertarRegistroConCampos(20, {previo}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año ") + previo, (Ano - 1) * 10000 + 101, (Ano - 1) * 10000 + 1231, 2});
  InsertarRegistroConCampos(20, {ano}, {"NOM", "INI", "FIN", "MON", "ANT"},
                            {QStringLiteral("Año ") + ano, Ano * 10000 + 101, Ano * 10000 + 1231, 2, previo});
  QString error;
  TDocumentoCuentasAnuales::Grabar(ano, 4, {{21, false, 350000, QString()}, {20, false, -87500, QString()}}, error);
  if (Balance) TDocumentoCuentasAnuales::Grabar(ano, 5, {{19, false, 4321, QString()}}, error);
  InsertarRegistroConCampos(143, {ano}, {"AUM1"}, {12500.0});
  InsertarRegistroConCampos(166, {ano}, {"LIM1", "LIM3", "DED1"}, {3000.0, 2000.0, 10000.0});
  InsertarRegistroConCampos(169, {ano}, {"RET", "PAG1", "PAG2", "PAG3"}, {1500.0, 10000.0, 10000.0, 10000.0});
  InsertarRegistroConCampos(456, {ano}, {"VOLOPE"}, {4});
  GrabarCasillasPrograma(previo, Anterior);
  TParametrosActual& p = ParametrosActual();
  p.CCC = QStringLiteral("21000418450200051332");
  p.Sociedades = true;
  p.TipoEmpresa = 1;
  p.CaracteristicasSociedades[5] = QLatin1Char('*');
}

// The company of the agency-file tests with its period of year Ano, the
// folder for the agency's files and the characteristics Marcas (in a text
// of Largo positions), and its stored return's rows Filas.
inline void EmpresaFichero200(int Ano, const QString& Carpeta, std::initializer_list<int> Marcas, int Largo,
                              TFilasCasillas Filas) {
  const QString ano = QString::number(Ano);
  InsertarRegistroConCampos(20, {ano}, {"NOM", "INI", "FIN", "MON"},
                            {QStringLiteral("Año ") + ano, Ano * 10000 + 101, Ano * 10000 + 1231, 2});
  GrabarCasillasPrograma(ano, Filas);
  TParametrosActual& p = ParametrosActual();
  p.Sociedades = true;
  p.TipoPlan = 1;
  p.CCC = QStringLiteral("21000418450200051332");
  p.RutaFicherosAEAT = Carpeta + QLatin1Char('/');
  p.CIF = QStringLiteral("B12345674");
  p.Nombre = QStringLiteral("EMPRESA DE PRUEBA SL");
  p.Telefono = QStringLiteral("912345678");
  p.CNAE93Actividad = QStringLiteral("7412");
  p.NombreSecretario = QStringLiteral("SECRETARIA GARCIA");
  p.NIFSecretario = QStringLiteral("12345678Z");
  p.CaracteristicasSociedades = QString(Largo, QLatin1Char(' '));
  for (int m : Marcas) p.CaracteristicasSociedades[m - 1] = QLatin1Char('*');
}

// The lines of a written file, without their CR LF.
inline QStringList LineasFichero(const QString& Ruta) {
  QFile f(Ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

inline QString LineaQueEmpieza(const QStringList& Lineas, const QString& Etiqueta) {
  for (const QString& l : Lineas)
    if (l.startsWith(Etiqueta)) return l;
  return QString();
}

// The key Tecla pressed from the period of the return screen f: the text of
// each page of the PDF it shows (none shown, an empty list), its page
// Pagina kept as artefactos/Png when Png is given.
inline QStringList ImprimirListado200(TFDeclaracion200* f, Qt::Key Tecla, int Pagina, const QString& Png) {
  ObtenerAplicacion()->PDFReader = false;
  const QString artefactos = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(artefactos);
  QString pdf;
  EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
    pdf = d.FicheroPDF;
    if (!Png.isEmpty()) PaginaPdfAPng(pdf, Pagina, QDir(artefactos).filePath(Png));
  });
  f->Periodo->Foco();
  Teclado::Pulsar(Tecla);
  EstablecerVisorPDF({});
  return pdf.isEmpty() ? QStringList() : TextoPdf(pdf).split(QLatin1Char('\f'));
}
