/*
 * Writes the journal to an Excel workbook with a sheet for the opening, one for each month and one
 * for the closing. GenerarExcelDiario prepares the sheets, loads subaccount names and journal
 * lines into memory, then walks the selected documents in one query. HojaExcelDiario picks the
 * sheet of each document and EscribirLineasDiarioExcel writes its lines and totals. Each sheet
 * keeps its own last used row, since consecutive documents may belong to different sheets.
 */
#include "accounting/DiarioExcel.h"

#include <QHash>
#include <QList>
#include <QScopeGuard>

#include "accounting/ExcelLibros.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/xlsx/AutomatizacionExcel.h"

namespace {

using columnas::Texto;
using columnas::EnteroLargo;
using columnas::Real;

// "dd.mm.yyyy".
QString FechaPuntos(int Fecha) {
  // The date is a yyyymmdd integer: 20240307 gives day 7, month 3 and year 2024, padded to
  // "07.03.2024".
  return QStringLiteral("%1.%2.%3")
      .arg(Fecha % 100, 2, 10, QLatin1Char('0'))
      .arg(Fecha / 100 % 100, 2, 10, QLatin1Char('0'))
      .arg(Fecha / 10000, 4, 10, QLatin1Char('0'));
}

void PrepararHoja(const THojaExcel& h, const QString& Titulo) {
  h.Cells(2, 1).Font().setSize(14);
  h.Cells(2, 1).Font().setBold(true);
  h.Cells(2, 1).setValue(Titulo);
  static const double anchos[8] = {7, 10, 10, 12, 35, 35, 12, 12};
  for (int c = 1; c <= 8; ++c) h.Columns(c).setColumnWidth(anchos[c - 1]);
  h.Columns(QStringLiteral("G")).setHorizontalAlignment(4);
  h.Columns(QStringLiteral("H")).setHorizontalAlignment(4);
  h.Range(QStringLiteral("A4:J4")).Font().setBold(true);
  h.Range(QStringLiteral("A4:J4")).Font().setUnderline(true);
  static const char* const titulos[8] = {"Asiento", "Documento", "Fecha", "Subcuenta", "", "Concepto", "Debe", "Haber"};
  // The fifth column, which holds the subaccount name, has an empty title and its heading cell is
  // left untouched.
  for (int c = 1; c <= 8; ++c)
    if (*titulos[c - 1]) h.Cells(4, c).setValue(QString::fromLatin1(titulos[c - 1]));
  for (const int c : {1, 3, 7, 8}) h.Cells(4, c).setHorizontalAlignment(2);
}

}  // namespace

QStringList HojasExcelDiario() {
  // The order is tied to HojaExcelDiario, whose result indexes this list from 0: opening 0, months
  // 1 to 12, closing 13.
  return {QStringLiteral("Apertura"), QStringLiteral("Enero"),     QStringLiteral("Febrero"),
          QStringLiteral("Marzo"),    QStringLiteral("Abril"),     QStringLiteral("Mayo"),
          QStringLiteral("Junio"),    QStringLiteral("Julio"),     QStringLiteral("Agosto"),
          QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"),
          QStringLiteral("Diciembre"), QStringLiteral("Cierre")};
}

int HojaExcelDiario(int TipoAsiento, int Fecha) {
  // The entry type goes before the date, so an opening entry dated in January stays out of the
  // January sheet. For other types 20240307 / 100 % 100 gives 3, Marzo; a month outside 1 to 12 is
  // pulled to the nearest end so that the index stays valid.
  if (TipoAsiento == 3) return 0;
  if (TipoAsiento == 4 || TipoAsiento == 5) return 13;
  return qBound(1, Fecha / 100 % 100, 12);
}

TCadenaFiltro FiltroExcelDiario(const TSeleccionDiario& s) {
  TCadenaFiltro f;
  // The period is always a condition; the others are added only when the selection sets them.
  f << Igual(QStringLiteral("EJE"), s.Periodo);
  if (const auto c = CondicionSerieActividad(s.Serie, s.Actividad)) f << *c;
  if (const auto c = CondicionDoble(s.Doble, TLecturaDoble::Pantalla)) f << *c;
  if (!s.Justificante.isEmpty()) f << Igual(QStringLiteral("JUS"), s.Justificante);
  if (!s.Tercero.isEmpty()) f << Igual(QStringLiteral("TER"), s.Tercero);
  for (const TCondicion& c : CondicionesAcotacion(s.Acotacion, s.Inicial, s.Final)) f << c;
  return f;
}

TLineasDiarioExcel LeerLineasDiarioExcel(const TCadenaFiltro& Filtro) {
  TLineasDiarioExcel r;
  // LIN closes the order so that each document's lines are appended in line order. The map key is
  // series and number without the period, so Filtro must keep to one period or documents of two
  // years would be joined.
  const TConsultaAbierta c(
      AbrirConsulta(7, QStringLiteral("EJE,SER,COD,LIN"), QStringLiteral("CTA,DES,DEB,HAB"), 0, Filtro));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      TLineaDiarioExcel l;
      l.Cuenta = Texto(c.get(), QStringLiteral("CTA"));
      l.Concepto = Texto(c.get(), QStringLiteral("DES"));
      l.Debe = Real(c.get(), QStringLiteral("DEB"));
      l.Haber = Real(c.get(), QStringLiteral("HAB"));
      r[{Texto(c.get(), QStringLiteral("SER")), EnteroLargo(c.get(), QStringLiteral("COD"))}].append(l);
    }
  return r;
}

// Fila comes in as the last used row and goes out as the totals row. Columna is the subaccount's
// column; name, concept, debit and credit take the four after it.
void EscribirLineasDiarioExcel(const THojaExcel& h, int& Fila, int Columna, const QList<TLineaDiarioExcel>& Lineas,
                               const QHash<QString, QString>& Nombres, bool ConFormato) {
  const int debe = Columna + 3, haber = Columna + 4;
  // Fila is captured by reference, so each call formats the row being written at that moment.
  const auto importes = [&] {
    if (!ConFormato) return;
    h.Cells(Fila, debe).setNumberFormat(QStringLiteral("#,00"));
    h.Cells(Fila, haber).setNumberFormat(QStringLiteral("#,00"));
  };
  double sumaDebe = 0, sumaHaber = 0;
  for (const TLineaDiarioExcel& a : Lineas) {
    ++Fila;
    importes();
    h.Cells(Fila, Columna).setValue(a.Cuenta);
    h.Cells(Fila, Columna + 1).setValue(Nombres.value(a.Cuenta));
    h.Cells(Fila, Columna + 2).setValue(a.Concepto);
    // A zero amount leaves its cell empty, so a line shows only the side it posts to.
    if (a.Debe != 0) h.Cells(Fila, debe).setValue(a.Debe);
    if (a.Haber != 0) h.Cells(Fila, haber).setValue(a.Haber);
    // Rounding at each addition keeps binary fractions from piling up in the totals over many
    // lines.
    sumaDebe = RedondearImporte(sumaDebe + a.Debe);
    sumaHaber = RedondearImporte(sumaHaber + a.Haber);
  }
  ++Fila;
  importes();
  h.Cells(Fila, debe).Font().setBold(true);
  h.Cells(Fila, haber).Font().setBold(true);
  h.Cells(Fila, Columna + 2).setValue(QString(38, QLatin1Char('-')));
  h.Cells(Fila, debe).setValue(sumaDebe);
  h.Cells(Fila, haber).setValue(sumaHaber);
}

bool GenerarExcelDiario(TExcel& Excel, const TSeleccionDiario& s, const QString& Titulo, int FicheroSubcuentas) {
  QString orden, campos;
  // The loop below reads SER, COD, ASI, FEC and ASITIP, so each case must supply them all between
  // orden and campos; case 3 gets ASI from the order columns.
  switch (s.Ordenacion) {
    case 2:
      orden = QStringLiteral("EJE,SER,COD");
      campos = QStringLiteral("ASI,FEC,ASITIP");
      break;
    case 3:
      orden = QStringLiteral("EJE,ASI,SER,COD");
      campos = QStringLiteral("FEC,ASITIP");
      break;
    default:
      orden = QStringLiteral("EJE,FEC,SER,COD");
      campos = QStringLiteral("ASI,FEC,ASITIP");
      break;
  }
  PrepararExcelLibro(Excel, QStringLiteral("Libro de Diario"));
  AbrirMensajeProceso(QStringLiteral("Generando hoja de cálculo con Libro de Diario"), true);
  // Closes the progress window if an exception leaves the function before one of the dismiss
  // calls.
  auto cerrar = qScopeGuard([] { CerrarMensajeProceso(); });

  TLibroExcel& libro = Excel.WorkBooksAdd(xlWBATWorksheet);
  const QStringList nombres = HojasExcelDiario();
  QList<THojaExcel> hojas;
  QList<int> filas;
  try {
    // The workbook starts with one sheet, so the count from 1 adds only the thirteen still
    // lacking.
    for (int n = 1; n < nombres.size(); ++n) libro.WorkSheetsAdd();
    for (int n = 1; n <= nombres.size(); ++n) {
      THojaExcel h = libro.WorkSheets(n);
      h.setName(nombres[n - 1]);
      PrepararHoja(h, Titulo);
      hojas << h;
      // Row 4 holds the headings, so the first document of each sheet starts on row 5.
      filas << 4;
    }
  } catch (const ErrorHojaCalc& e) {
    cerrar.dismiss();
    AbandonarExcelLibro(Excel, e);
    return false;
  }

  // The subaccount names and the period's lines, each read once.
  QHash<QString, QString> nombresCuenta;
  {
    const TConsultaAbierta c(AbrirConsulta(FicheroSubcuentas == 5 ? 5 : 415, QStringLiteral("COD"),
                                           QStringLiteral("NOM"), 0));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        nombresCuenta.insert(Texto(c.get(), QStringLiteral("COD")), Texto(c.get(), QStringLiteral("NOM")));
  }
  // Wider than the document filter: series, activity and range are left to the query on file 6.
  // Lines of documents not selected are loaded but never looked up.
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.Periodo);
  if (!s.Tercero.isEmpty()) f << Igual(QStringLiteral("TER"), s.Tercero);
  if (!s.Justificante.isEmpty()) f << Igual(QStringLiteral("JUS"), s.Justificante);
  const TLineasDiarioExcel lineas = LeerLineasDiarioExcel(f);

  const bool lleno = LlenarExcelLibro(Excel, [&] {
    const TConsultaAbierta c(AbrirConsulta(6, orden, campos, 0, FiltroExcelDiario(s)));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        const QString serie = Texto(c.get(), QStringLiteral("SER"));
        const qlonglong documento = EnteroLargo(c.get(), QStringLiteral("COD"));
        const int fecha = int(EnteroLargo(c.get(), QStringLiteral("FEC")));
        const int k = HojaExcelDiario(int(EnteroLargo(c.get(), QStringLiteral("ASITIP"))), fecha);
        // A cancel stops here; what is written stays.
        if (ActualizarMensajeProceso(QStringLiteral("Documento ") + serie + QLatin1Char('.') +
                                     QString::number(documento) + QStringLiteral(". ") + FechaATexto(fecha)))
          break;
        const auto l = lineas.constFind({serie, documento});
        // A document with no lines under this filter is passed over before its sheet's row moves,
        // so it leaves no gap.
        if (l == lineas.constEnd() || l->isEmpty()) continue;
        const THojaExcel& h = hojas[k];
        // A reference, so the advance is kept for this sheet's next document. With two lines and
        // fila at 4, the document's heading goes on row 5, its lines on 6 and 7, the totals on 8
        // and the blank row is 9; the next document starts on 10.
        int& fila = filas[k];
        ++fila;
        h.Cells(fila, 1).setValue(EnteroLargo(c.get(), QStringLiteral("ASI")));
        h.Cells(fila, 2).setValue(serie + QLatin1Char('_') + QString::number(documento));
        h.Cells(fila, 3).setValue(FechaPuntos(fecha));
        h.Range(QStringLiteral("A%1:C%1").arg(fila)).Font().setBold(true);
        EscribirLineasDiarioExcel(h, fila, 4, *l, nombresCuenta, true);
        ++fila;
        // The empty row must fit the sheet too.
        h.Cells(fila, 1);
      }
  });
  cerrar.dismiss();
  if (!lleno) return false;
  return MostrarExcelLibro(Excel);
}
