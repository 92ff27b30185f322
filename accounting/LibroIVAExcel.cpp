#include "accounting/LibroIVAExcel.h"

#include <QDate>
#include <QScopeGuard>

#include "accounting/BalanceExcel.h"
#include "accounting/ExcelLibros.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/xlsx/AutomatizacionExcel.h"

#include <QDir>
#include <QFileInfo>

using namespace libro_iva;

namespace {

const QString kCamposLineas = QStringLiteral(
    "TXT1,TXT2,TXT3,TXT4,TXT5,TXT6,TXT7,TXT8,TXT9,TXT10,TXT11,TXT12,TXT13,TXT14,TXT15,TXT16,TXT17,TXT18,TXT19");
const QString kCamposResumen = QStringLiteral(
    "TIP11,TIT11,IMP11,IMP12,IMP13,IMP14,IMP15,IMP16,IMP17,TIP21,TIT21,IMP21,IMP22,IMP23,IMP24,IMP25,IMP26,IMP27,"
    "PINLIN");
const QString kFormatoImporte = QStringLiteral("#.##0,00;-#.##0,00;#");
const QString kFormatoFecha = QStringLiteral("mm/dd/aaaa");

TColumna Col(const char* Titulo, int Ancho, const char* Tipo, const char* Alineacion, const QString& Campo,
             bool Negrita = false) {
  TColumna c;
  c.Titulo = QString::fromUtf8(Titulo);
  c.Ancho = Ancho;
  c.Tipo = QLatin1String(Tipo);
  c.Alineacion = QLatin1String(Alineacion);
  c.Campo = Campo;
  c.Negrita = Negrita;
  return c;
}

QString Direccion(int Fila, int Columna) { return LetraColumna(Columna) + QString::number(Fila); }

// The block of amounts of one half ("1" left, "2" right) and its filler.
void BloqueImportes(TColumnas& c, const QString& Lado, int AnchoMitad, bool Recargo) {
  const int antes = c.NColumnasReales();
  const QString imp = QStringLiteral("IMP") + Lado;
  c.Anadir(Col("", 6, "T", "I", QStringLiteral("TIP") + Lado + QLatin1Char('1'), true));
  c.Anadir(Col("", 4, "I", "D", imp + QLatin1Char('1')));
  c.Anadir(Col("", 2, "N", "D", imp + QLatin1Char('2')));
  c.Anadir(Col("", 4, "I", "D", imp + QLatin1Char('3')));
  if (Recargo) {
    c.Anadir(Col("", 4, "I", "D", imp + QLatin1Char('4')));
    c.Anadir(Col("", 2, "N", "D", imp + QLatin1Char('5')));
    c.Anadir(Col("", 4, "I", "D", imp + QLatin1Char('6')));
  }
  c.Anadir(Col("", 4, "I", "D", imp + QLatin1Char('7')));
  const int bloque = c.NColumnasReales() - antes;
  if (AnchoMitad > bloque) c.Anadir(Col("", AnchoMitad - bloque, "T", "I", QString()));
}

// The date of a "dd/mm/yyyy" text; invalid when it is not one.
QDate FechaTexto(const QString& Texto) { return QDate::fromString(Texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

// The text as stored: the trailing blanks of the summary texts are theirs.
QString Campo(TDataSet* d, const QString& Nombre) {
  TField* f = d->FindField(Nombre);
  return f ? f->AsString() : QString();
}

bool CarpetaEscribible(const QString& Carpeta) { return QDir().mkpath(Carpeta) && QFileInfo(Carpeta).isWritable(); }

}  // namespace

int libro_iva::TColumnas::NColumnasReales() const {
  int n = 0;
  for (const TColumna& c : Columna) n += c.Ancho;
  return n;
}

TColumnas libro_iva::ColumnasDetalleLibroIVA(bool Recargo) {
  TColumnas c;
  c.Anadir(Col("Nº", 2, "T", "I", QStringLiteral("TXT1")));
  c.Anadir(Col("Documento", 3, "T", "I", QStringLiteral("TXT2")));
  c.Anadir(Col("Tipo", 2, "T", "I", QStringLiteral("TXT3")));
  c.Anadir(Col("Fecha", 3, "F", "I", QStringLiteral("TXT4")));
  c.Anadir(Col("Fecha cobro", 3, "F", "I", QStringLiteral("TXT19")));
  c.Anadir(Col("Nombre", 13, "T", "I", QStringLiteral("TXT5")));
  c.Anadir(Col("C.I.F.", 4, "T", "I", QStringLiteral("TXT6")));
  c.Anadir(Col("Factura", 4, "T", "I", QStringLiteral("TXT7")));
  c.Anadir(Col("Base Imponible", 4, "I", "D", QStringLiteral("TXT8")));
  c.Anadir(Col("% I.V.A.", 2, "N", "I", QStringLiteral("TXT9")));
  c.Anadir(Col("Cuota I.V.A.", 4, "I", "D", QStringLiteral("TXT10")));
  if (Recargo) {
    c.Anadir(Col("Base Recargo", 4, "I", "D", QStringLiteral("TXT11")));
    c.Anadir(Col("% Recargo", 2, "N", "I", QStringLiteral("TXT12")));
    c.Anadir(Col("Cuota Recargo", 4, "I", "D", QStringLiteral("TXT13")));
  }
  c.Anadir(Col("Total Factura", 4, "I", "D", QStringLiteral("TXT14")));
  c.Anadir(Col("Importe cobrado", 4, "I", "D", QStringLiteral("TXT15")));
  c.Anadir(Col("RECC", 2, "T", "I", QStringLiteral("TXT16")));
  c.Anadir(Col("Medio cobro", 5, "T", "I", QStringLiteral("TXT17")));
  c.Anadir(Col("Descripción", 6, "T", "I", QStringLiteral("TXT18")));
  return c;
}

TColumnasResumen libro_iva::DefinirColumnasResumen(int W, bool Recargo) {
  const int H = W / 2;
  TColumnasResumen r;
  r.Cabecera.Anadir(Col("", H, "T", "I", QStringLiteral("TIP11"), true));
  r.Cabecera.Anadir(Col("", W - H, "T", "I", QStringLiteral("TIP21"), true));
  r.CodigoTitulo.Anadir(Col("", 3, "T", "I", QStringLiteral("TIP11"), true));
  r.CodigoTitulo.Anadir(Col("", H - 3, "T", "I", QStringLiteral("TIT11"), true));
  r.CodigoTitulo.Anadir(Col("", 3, "T", "I", QStringLiteral("TIP21"), true));
  r.CodigoTitulo.Anadir(Col("", W - H - 3, "T", "I", QStringLiteral("TIT21"), true));
  BloqueImportes(r.Importes, QStringLiteral("1"), H, Recargo);
  BloqueImportes(r.Importes, QStringLiteral("2"), W - H, Recargo);
  return r;
}

QString LetraColumna(int Columna) {
  if (Columna < 1) return QString();
  if (Columna <= 26) return QString(QChar('A' + Columna - 1));
  // The first letter counts the whole 26s, one less on a multiple of 26.
  const int primera = Columna % 26 == 0 ? Columna / 26 - 1 : Columna / 26;
  const int segunda = Columna % 26 == 0 ? 26 : Columna % 26;
  return QString(QChar('A' + primera - 1)) + QChar('A' + segunda - 1);
}

bool EsSoloDigitos(const QString& Texto) {
  if (Texto.isEmpty()) return false;
  for (const QChar c : Texto)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

int EscribirColumna(THojaExcel& h, int Fila, int Primera, const TColumna& c, const QString& Texto) {
  const int ultima = Primera + c.Ancho - 1;
  const TRangoExcel celda = h.Cells(Fila, Primera);
  if (!c.Campo.isEmpty() && !Texto.isEmpty()) {
    if (c.Tipo == QLatin1String("T")) {
      // A text of digits alone keeps its zeros: it stays text.
      celda.setValue(EsSoloDigitos(Texto) ? QStringLiteral("'") + Texto : Texto);
    } else if (c.Tipo == QLatin1String("F")) {
      const QDate d = FechaTexto(Texto);
      if (d.isValid())
        celda.setValue(SerieFechaHoja(d));
      else
        celda.setValue(Texto);
    } else if (c.Tipo == QLatin1String("I")) {
      celda.setValue(TextoAReal(QString(Texto).remove(QLatin1Char('.'))));
    } else {
      celda.setValue(TextoAReal(Texto));
    }
  }
  const TRangoExcel tramo = h.Range(Direccion(Fila, Primera), Direccion(Fila, ultima));
  tramo.setHorizontalAlignment(c.Alineacion == QLatin1String("D") ? 4 : xlLeft);
  if (c.Negrita) celda.Font().setBold(true);
  if (c.Ancho > 1) tramo.setMergeCells(true);
  tramo.setNumberFormat(c.Tipo == QLatin1String("F")   ? kFormatoFecha
                        : c.Tipo == QLatin1String("I") ? kFormatoImporte
                                                       : QString());
  return ultima;
}

void EscribirLineaResumen(THojaExcel& h, int Fila, const TColumnasResumen& r, int W,
                          const QMap<QString, QString>& v) {
  int columna = 1;
  for (const QString& lado : {QStringLiteral("1"), QStringLiteral("2")}) {
    const QString tip = v.value(QStringLiteral("TIP") + lado + QLatin1Char('1'));
    const QString tit = v.value(QStringLiteral("TIT") + lado + QLatin1Char('1'));
    bool importes = false;
    for (int i = 1; i <= 7; ++i)
      if (!v.value(QStringLiteral("IMP") + lado + QString::number(i)).isEmpty()) importes = true;
    // A title without a code (the pro-rata and non-deductible rows) takes
    // the code-and-title layout, so that its text is not lost.
    const TColumnas& diseno = importes          ? r.Importes
                              : !tit.isEmpty()  ? r.CodigoTitulo
                              : !tip.isEmpty()  ? r.Cabecera
                                                : r.Importes;
    const int mitad = diseno.NColumnas() / 2;
    const int desde = lado == QLatin1String("1") ? 0 : mitad;
    const int hasta = lado == QLatin1String("1") ? mitad : diseno.NColumnas();
    for (int i = desde; i < hasta; ++i) {
      const TColumna& c = diseno.Columna.at(i);
      columna = EscribirColumna(h, Fila, columna, c, c.Campo.isEmpty() ? QString() : v.value(c.Campo)) + 1;
    }
  }
  if (v.value(QStringLiteral("PINLIN")) == QLatin1String("*")) {
    const TRangoExcel fila = h.Range(Direccion(Fila, 1), Direccion(Fila, std::max(W, columna - 1)));
    fila.Borders(xlEdgeTop).setLineStyle(xlContinuous);
    fila.Borders(xlEdgeTop).setWeight(xlMedium);
  }
}

bool GenerarExcelLibroIVA(TExcel& Excel, const QString& TituloListado, bool TotalesPorTrimestre, bool Recargo,
                          bool& Cortado) {
  Cortado = false;
  PrepararExcelLibro(Excel, QStringLiteral("LibroIVA"));
  if (!CarpetaEscribible(Excel.Carpeta)) {
    MensajeAviso(MensajeExcelNoInstalado());
    return false;
  }
  AbrirMensajeProceso(QStringLiteral("Generando hoja de cálculo con Libro de IVA"), true);
  auto cerrar = qScopeGuard([] { CerrarMensajeProceso(); });
  const TColumnas detalle = ColumnasDetalleLibroIVA(Recargo);
  const int W = detalle.NColumnasReales();
  // The book that cannot take another sheet: said, and the spreadsheet
  // closed.
  auto sinPestanas = [&] {
    cerrar.dismiss();
    CerrarMensajeProceso();
    MensajeAviso(QStringLiteral("No es posible generar más pestañas en el fichero excel"),
                 QStringLiteral("Deberá realizar la exportación por tramos"));
    Excel.Quit();
    return false;
  };
  THojaExcel h;
  try {
    TLibroExcel& libro = Excel.WorkBooksAdd(xlWBATWorksheet);
    h = libro.WorkSheets(1);
    h.setName(QStringLiteral("Datos"));
    h.Cells(2, 1).setValue(TituloListado);
    h.Cells(2, 1).Font().setSize(14);
    h.Cells(2, 1).Font().setBold(true);
    for (int c = 1; c <= W; ++c) h.Columns(c).setColumnWidth(3);
    int columna = 1;
    for (const TColumna& c : detalle.Columna) {
      h.Cells(4, columna).setValue(c.Titulo);
      h.Cells(4, columna).Font().setBold(true);
      if (c.Ancho > 1) h.Range(Direccion(4, columna), Direccion(4, columna + c.Ancho - 1)).setMergeCells(true);
      columna += c.Ancho;
    }
    const TRangoExcel cabecera = h.Range(QStringLiteral("A4"), Direccion(4, W));
    cabecera.Borders(xlEdgeBottom).setLineStyle(xlContinuous);
    cabecera.Borders(xlEdgeBottom).setWeight(xlMedium);
  } catch (const ErrorHojaCalc&) {
    return sinPestanas();
  }
  const TColumnasResumen resumen = DefinirColumnasResumen(W, Recargo);

  const TConsultaAbierta lineas(AbrirConsulta(458, QStringLiteral("TRI,CLAVE,LIN"), kCamposLineas, 0));
  const TConsultaAbierta resumenes(AbrirConsulta(459, QStringLiteral("TRI,LIN"), kCamposResumen, 0));
  const QStringList camposResumen = kCamposResumen.split(QLatin1Char(','));
  if (resumenes) resumenes->First();
  int fila = 4;
  // The summary rows of period group q, from where the last pass stopped.
  auto resumenTrimestre = [&](int q) {
    if (!resumenes) return;
    for (; !resumenes->Eof(); resumenes->Next()) {
      const int t = static_cast<int>(resumenes->FieldByName(QStringLiteral("TRI"))->AsInteger());
      if (t > q) break;
      if (t < q) continue;
      QMap<QString, QString> v;
      for (const QString& c : camposResumen) v.insert(c, Campo(resumenes.get(), c));
      EscribirLineaResumen(h, ++fila, resumen, W, v);
    }
  };
  try {
    bool primera = true;
    int actual = 0;
    if (lineas)
      for (lineas->First(); !lineas->Eof() && !Cortado; lineas->Next()) {
        Cortado = ActualizarMensajeProceso(QStringLiteral("Línea: ") + QString::number(fila));
        const int tri = static_cast<int>(lineas->FieldByName(QStringLiteral("TRI"))->AsInteger());
        const bool cambio = !primera && tri != actual;
        if (cambio) resumenTrimestre(actual);
        if ((primera || cambio) && TotalesPorTrimestre && tri < 5) {
          ++fila;
          h.Cells(fila, 1).setValue(QStringLiteral("%1º TRIMESTRE").arg(tri));
          h.Cells(fila, 1).setHorizontalAlignment(xlLeft);
          h.Cells(fila, 1).Font().setBold(true);
          const TRangoExcel banda = h.Range(Direccion(fila, 1), Direccion(fila, W));
          banda.setMergeCells(true);
          banda.Borders(xlEdgeBottom).setLineStyle(xlContinuous);
          banda.Borders(xlEdgeBottom).setWeight(xlMedium);
        }
        ++fila;
        int columna = 1;
        for (const TColumna& c : detalle.Columna)
          columna = EscribirColumna(h, fila, columna, c, Campo(lineas.get(), c.Campo)) + 1;
        actual = tri;
        primera = false;
      }
    // An empty detail file has no period group: the headings alone.
    if (!primera) resumenTrimestre(actual);
  } catch (const ErrorHojaCalc&) {
    return sinPestanas();
  }
  cerrar.dismiss();
  CerrarMensajeProceso();
  if (Cortado) {
    Excel.Quit();
    return false;
  }
  return MostrarExcelLibro(Excel);
}
