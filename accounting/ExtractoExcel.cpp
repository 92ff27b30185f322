/*
 * Exports the account statement to a spreadsheet in one ordered pass over the entry lines of file
 * 7. A writer object holds the workbook, the current sheet and the row cursor, while the driving
 * function detects changes of subaccount and counterpart, keeps the running sums and tells the
 * writer what to put down. The balances brought forward are calculated before the pass, so the
 * loop only looks them up. A refused sheet or row stops the pass but still hands over the
 * workbook, whereas a cancellation by the user discards it.
 */
#include "accounting/ExtractoExcel.h"

#include <QHash>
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

// Ninguno stands for a Tipo outside 1 to 3 without grouping: the sheet then gets its title but no
// headings, account rows or totals.
enum class TDiseno { Agrupado, Abreviado, Extendido, Ninguno };

// One heading column. An empty Titulo leaves the heading cell unwritten, and Izquierda sets an
// alignment on that heading cell alone, not on the column.
struct TColumnaCabecera {
  double Ancho;
  const char* Titulo;
  bool Izquierda;
};

// The run's working state, as the writer's local steps share it.
class TEscritorExtracto {
 public:
  TEscritorExtracto(TExcel& Excel, const TSeleccionExtracto& Seleccion, const TOpcionesExtractoExcel& Opciones)
      : excel(Excel), s(Seleccion), o(Opciones) {
    // Grouping takes precedence over Tipo. Type 3 shares the abridged layout with type 1; the
    // difference is made in the main loop, which writes no entry lines for it.
    diseno = o.Agrupar ? TDiseno::Agrupado
             : o.Tipo == 1 || o.Tipo == 3 ? TDiseno::Abreviado
             : o.Tipo == 2                ? TDiseno::Extendido
                                          : TDiseno::Ninguno;
    // The amounts sit at etiqueta + 1 to + 3 and the tick at + 4, so the extended layout, with its
    // extra voucher column, shifts them all by one: debit is column 7 instead of 6. The grouped
    // layout places its amounts in columns 5 and 6 directly.
    etiqueta = diseno == TDiseno::Extendido ? 6 : 5;
    // Last column covered by the horizontal rules; the narrow tick column to its right stays
    // outside them.
    ultima = diseno == TDiseno::Extendido ? 9 : diseno == TDiseno::Agrupado ? 6 : 8;
  }

  // Raised by Rehusar and tested by the caller, which must write nothing more once it is set.
  bool Parar = false;
  // Code to name, filled by the caller before the first account heading. A code that is not found
  // is printed without a name.
  QHash<QString, QString> Nombres;

  // Has to run before the first CrearHojaExtracto, which uses the workbook pointer without testing
  // it.
  void Libro() { libro = &excel.WorkBooksAdd(xlWBATWorksheet); }

  // Appends a worksheet named Nombre ("Sin definir" when empty) and
  // writes its title and headings; a refusal sets the stop flag and says
  // so.
  void CrearHojaExtracto(const QString& Nombre) {
    try {
      ++hojas;
      // The workbook is created with one worksheet, which the first call uses; only later calls
      // add another.
      if (hojas > 1) {
        libro->WorkSheetsAdd();
        libro->WorkSheets(hojas - 1).Move(libro->WorkSheets(hojas));
      }
      hoja = libro->WorkSheets(hojas);
      hoja.setName(Nombre.isEmpty() ? QStringLiteral("Sin definir") : Nombre);
      // The title goes in row 2 and the headings in row 4. The cursor restarts on each sheet, so
      // the first account heading lands in row 5.
      fila = 2;
      hoja.Cells(2, 1).Font().setSize(14);
      hoja.Cells(2, 1).Font().setBold(true);
      hoja.Cells(2, 1).setValue(o.Titulo);
      fila = 4;
      Cabecera();
    } catch (const ErrorHojaCalc&) {
      Rehusar();
    }
  }

  // A sheet refused (a sheet, a name or a row): the pass stops.
  void Rehusar() {
    // The progress message is closed before the warning appears, so the caller must not close it
    // again after a refusal.
    Parar = true;
    CerrarMensajeProceso();
    MensajeAviso(QStringLiteral("No es posible generar más pestañas en el fichero excel"),
                 QStringLiteral("Deberá realizar la exportación por tramos de cuentas"));
  }

  // Writes the code and name across A to D and, except when grouped, the balance brought forward
  // on the same row. The grouped layout has no balance column.
  void CabeceraSubcuenta(const QString& Cuenta, const TSaldoAnterior& a) {
    if (diseno == TDiseno::Ninguno) return;
    ++fila;
    const QString rango = QStringLiteral("A%1:D%1").arg(fila);
    hoja.Range(rango).setMergeCells(true);
    Regla(1, 4, xlEdgeTop);
    QString texto = Cuenta + QLatin1Char(' ');
    const auto n = Nombres.constFind(Cuenta);
    if (n != Nombres.constEnd()) texto += *n;
    hoja.Cells(fila, 1).setValue(texto);
    hoja.Cells(fila, 1).Font().setBold(true);
    if (diseno == TDiseno::Agrupado) return;
    hoja.Cells(fila, etiqueta).setValue(QStringLiteral("Saldo a ") + FechaATexto(s.FechaInicial) + QStringLiteral("..."));
    for (int c = etiqueta; c <= etiqueta + 3; ++c) hoja.Cells(fila, c).Font().setBold(true);
    Importes(a.Debe, a.Haber, a.Saldo);
  }

  void CabeceraContrapartida(const QString& Contra) {
    ++fila;
    hoja.Range(QStringLiteral("B%1:D%1").arg(fila)).setMergeCells(true);
    QString texto = Contra + QLatin1Char(' ');
    const auto n = Nombres.constFind(Contra);
    if (n != Nombres.constEnd()) texto += *n;
    hoja.Cells(fila, 2).setValue(texto);
    hoja.Cells(fila, 2).Font().setItalic(true);
  }

  void Linea(TDataSet* c, const QString& Documento, double Saldo) {
    ++fila;
    // A stored "0" means no tick and is shown as a blank cell; other values are copied as they
    // are.
    const QString tick = Texto(c, QStringLiteral("PUN")) == QLatin1String("0") ? QString() : Texto(c, QStringLiteral("PUN"));
    const double debe = Real(c, QStringLiteral("DEB"));
    const double haber = Real(c, QStringLiteral("HAB"));
    hoja.Cells(fila, 1).setValue(Texto(c, QStringLiteral("DOB")));
    // The leading apostrophe is the spreadsheet convention for literal text, which keeps the date
    // as formatted here instead of having it converted.
    hoja.Cells(fila, 2).setValue(QLatin1Char('\'') + FechaATexto(int(EnteroLargo(c, QStringLiteral("FEC")))));
    hoja.Cells(fila, 4).setValue(Texto(c, QStringLiteral("DES")));
    if (diseno == TDiseno::Agrupado) {
      hoja.Cells(fila, 3).setValue(Documento);
      Numero(5, debe);
      Numero(6, haber);
      hoja.Cells(fila, 7).setValue(tick);
      return;
    }
    // Kept as text because series and number are joined by a point: series 1 with number 10 gives
    // "1.10", which as a number would become 1.1.
    hoja.Cells(fila, 3).setValue(QLatin1Char('\'') + Documento);
    if (diseno == TDiseno::Extendido) hoja.Cells(fila, 5).setValue(Texto(c, QStringLiteral("JUS")));
    const QString contra = Texto(c, QStringLiteral("CONTRA"));
    const auto n = Nombres.constFind(contra);
    // The trim removes the separating space when the counterpart has no known name, or when both
    // code and name are empty.
    hoja.Cells(fila, etiqueta).setValue((contra + QLatin1Char(' ') + (n == Nombres.constEnd() ? QString() : *n)).trimmed());
    Importes(debe, haber, Saldo);
    hoja.Cells(fila, etiqueta + 4).setValue(tick);
  }

  // Grouped: a counterpart subtotal, a subaccount total or the grand
  // total, each with its rule above.
  void TotalAgrupado(double Debe, double Haber) {
    ++fila;
    Regla(1, 6, xlEdgeTop);
    Numero(5, Debe);
    Numero(6, Haber);
  }

  void TotalPeriodo(double Debe, double Haber, double Saldo) {
    ++fila;
    Regla(1, ultima, xlEdgeTop);
    hoja.Cells(fila, etiqueta).setValue(QStringLiteral("Total periodo..."));
    Importes(Debe, Haber, Saldo);
  }

  void TotalEjercicio(double Debe, double Haber, double Saldo) {
    ++fila;
    hoja.Cells(fila, etiqueta).setValue(QStringLiteral("Total ejercicio..."));
    Importes(Debe, Haber, Saldo);
    Regla(1, ultima, xlEdgeBottom);
  }

  TDiseno diseno;
  // Row last written on the current sheet. Each writing step increments it first, so steps must be
  // called in the order their rows are to appear.
  int fila = 0;

 private:
  void Cabecera() {
    static const TColumnaCabecera agrupado[] = {{3, "", false},          {10, "Fecha", false},
                                                {12, "Documento", true}, {35, "Concepto", true},
                                                {12, "Debe", false},     {12, "Haber", false},
                                                {3, "", false}};
    static const TColumnaCabecera abreviado[] = {{3, "", false},           {10, "Fecha", false},
                                                 {12, "Documento", true},  {35, "Concepto", true},
                                                 {35, "Contrapartida", true}, {12, "Debe", false},
                                                 {12, "Haber", false},     {12, "Saldo", false},
                                                 {3, "", false}};
    static const TColumnaCabecera extendido[] = {
        {3, "", false},          {10, "Fecha", false},  {12, "Documento", true},     {35, "Concepto", true},
        {15, "Justificante", false}, {35, "Contrapartida", true}, {12, "Debe", false}, {12, "Haber", false},
        {12, "Saldo", false},    {3, "", false}};
    const TColumnaCabecera* columnas = nullptr;
    int n = 0, derecha = 0;
    switch (diseno) {
      case TDiseno::Agrupado: columnas = agrupado, n = 7, derecha = 5; break;
      case TDiseno::Abreviado: columnas = abreviado, n = 9, derecha = 6; break;
      case TDiseno::Extendido: columnas = extendido, n = 10, derecha = 7; break;
      case TDiseno::Ninguno: return;
    }
    for (int c = 1; c <= n; ++c) hoja.Columns(c).setColumnWidth(columnas[c - 1].Ancho);
    // The grouped layout has debit and credit only; the others add the running balance.
    const int amounts = diseno == TDiseno::Agrupado ? 2 : 3;
    for (int c = derecha; c < derecha + amounts; ++c) hoja.Columns(c).setHorizontalAlignment(4);
    for (int c = 1; c <= n; ++c) {
      if (*columnas[c - 1].Titulo) hoja.Cells(fila, c).setValue(QString::fromUtf8(columnas[c - 1].Titulo));
      if (columnas[c - 1].Izquierda) hoja.Cells(fila, c).setHorizontalAlignment(2);
      hoja.Cells(fila, c).Font().setBold(true);
    }
    Regla(1, ultima, xlEdgeBottom);
  }

  void Regla(int Desde, int Hasta, int Borde) {
    // Draws on the current row, so the cursor must already have moved: columns 1 to 4 with the
    // cursor at 5 give A5:D5.
    const TRangoExcel r = hoja.Range(LetraColumnaHoja(Desde) + QString::number(fila),
                                     LetraColumnaHoja(Hasta) + QString::number(fila));
    r.Borders(Borde).setLineStyle(xlContinuous);
    r.Borders(Borde).setWeight(xlMedium);
  }

  void Numero(int Columna, double Valor) {
    // A zero amount leaves the cell empty instead of showing 0.
    if (Valor != 0) hoja.Cells(fila, Columna).setValue(Valor);
  }

  // The three amount columns after the label column.
  void Importes(double Debe, double Haber, double Saldo) {
    Numero(etiqueta + 1, Debe);
    Numero(etiqueta + 2, Haber);
    Numero(etiqueta + 3, Saldo);
  }

  TExcel& excel;
  // The selection and the options are held by reference, so both must outlive the writer.
  const TSeleccionExtracto& s;
  const TOpcionesExtractoExcel& o;
  TLibroExcel* libro = nullptr;
  THojaExcel hoja;
  int hojas = 0;
  int etiqueta = 5;
  int ultima = 8;
};

}  // namespace

// CTA comes first in every order, and CONTRA second when grouping, because the main loop detects a
// new account or counterpart by comparing with the previous line. Any Ordenacion other than 2
// sorts by date within them.
QString OrdenExcelExtracto(bool Agrupar, int Ordenacion) {
  const bool porFecha = Ordenacion != 2;
  if (Agrupar) return porFecha ? QStringLiteral("CTA,CONTRA,FEC,SER,COD,LIN,EJE") : QStringLiteral("CTA,CONTRA,SER,COD,LIN,EJE");
  return porFecha ? QStringLiteral("CTA,FEC,SER,COD,LIN,EJE") : QStringLiteral("CTA,SER,COD,LIN,EJE");
}

// Returns false when the user cancels; otherwise the result is that of showing the workbook,
// including one cut short by a refusal.
bool GenerarExcelExtracto(TExcel& Excel, const TSeleccionExtracto& s, const TPeriodoExtracto& Periodo,
                          const TOpcionesExtractoExcel& o) {
  bool noSeguir = false;
  PrepararExcelLibro(Excel, QStringLiteral("Extracto"));
  AbrirMensajeProceso(QStringLiteral("Generando hoja de cálculo con Extracto"), true);
  // Closes the progress message on any exit, exceptions included, until it is dismissed further
  // down.
  auto cerrar = qScopeGuard([] { CerrarMensajeProceso(); });
  TEscritorExtracto w(Excel, s, o);
  w.Libro();
  // With one sheet per subaccount, none is created here: each is made when the loop reaches an
  // account that is to be printed.
  if (!o.PaginaSubcuenta) w.CrearHojaExtracto(QStringLiteral("Extracto"));

  // The names of the subaccounts and counterparts, read once.
  {
    const TConsultaAbierta c(AbrirConsulta(o.FicheroSubcuentas == 5 ? 5 : 415, QStringLiteral("COD"),
                                           QStringLiteral("NOM"), 0));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        w.Nombres.insert(Texto(c.get(), QStringLiteral("COD")), Texto(c.get(), QStringLiteral("NOM")));
  }
  const TSaldosAnteriores saldos = CalcularSaldoAnterior(s, Periodo);
  // Balance of the account being processed. The closing lambda reads it by reference, so it may be
  // replaced only after the previous account has been closed.
  TSaldoAnterior a;

  // A single space serves as "no previous value", so that an empty counterpart on an account's
  // first line still counts as a change.
  QString cuentaAnterior = QStringLiteral(" ");
  QString contraAnterior = QStringLiteral(" ");
  double debePeriodo = 0, haberPeriodo = 0, saldoPeriodo = 0;
  double debeGrupo = 0, haberGrupo = 0;
  double debeTotal = 0, haberTotal = 0, saldoTotal = 0;
  double saldo = 0;
  const bool agrupado = w.diseno == TDiseno::Agrupado;
  auto cerrarSubcuenta = [&] {
    // Nothing is written for an account without accumulated amounts. This also covers the first
    // change of account, when there is no previous one and perhaps no sheet yet.
    if (debeGrupo == 0 && haberGrupo == 0 && debePeriodo == 0 && haberPeriodo == 0 && saldoPeriodo == 0) return;
    if (agrupado) {
      w.TotalAgrupado(debeGrupo, haberGrupo);
      w.TotalAgrupado(debePeriodo, haberPeriodo);
    } else if (w.diseno != TDiseno::Ninguno) {
      w.TotalPeriodo(debePeriodo, haberPeriodo, saldoPeriodo);
      // The year's total is the period plus the balance brought forward: 30 debit, 10 credit and
      // 20 balance over 100, 40 and 60 give 130, 50 and 80.
      w.TotalEjercicio(RedondearImporte(debePeriodo + a.Debe), RedondearImporte(haberPeriodo + a.Haber),
                       RedondearImporte(saldoPeriodo + a.Saldo));
    }
  };

  try {
    const TConsultaAbierta c(AbrirConsulta(
        7, OrdenExcelExtracto(o.Agrupar, o.Ordenacion),
        QStringLiteral("CONTRA,FEC,DOB,DES,DEB,HAB,PUN,ASI,ASITIP,JUS"), 0, FiltroListadoExtracto(s)));
    if (c)
      for (c->First(); !c->Eof() && !w.Parar && !noSeguir; c->Next()) {
        const QString cuenta = Texto(c.get(), QStringLiteral("CTA"));
        const QString contra = Texto(c.get(), QStringLiteral("CONTRA"));
        // A true result records the cancellation; the current line is still processed and the loop
        // condition then ends the pass.
        noSeguir = ActualizarMensajeProceso(
            o.PaginaSubcuenta ? QStringLiteral("Cuenta: %1, Línea: %2").arg(cuenta).arg(w.fila)
                              : QStringLiteral("Línea: %1").arg(w.fila));
        if (cuenta != cuentaAnterior) {
          // Closing comes before the sums are reset and the balance replaced, since the totals of
          // the previous account need both.
          cerrarSubcuenta();
          debePeriodo = haberPeriodo = saldoPeriodo = 0;
          a = saldos.Cuenta(cuenta);
          saldo = a.Saldo;
          if (!a.NoSacarCuenta) {
            if (o.PaginaSubcuenta) w.CrearHojaExtracto(cuenta);
            if (!w.Parar) w.CabeceraSubcuenta(cuenta, a);
          }
          cuentaAnterior = cuenta;
          contraAnterior = QStringLiteral(" ");
          debeGrupo = haberGrupo = 0;
        }
        // Lines of an account left out are skipped before any addition, so they do not reach the
        // grand total either.
        if (a.NoSacarCuenta || w.Parar) continue;
        if (contra != contraAnterior) {
          if (agrupado) {
            // After a change of account the group sums are already zero, so the subtotal written
            // on closing is not repeated here.
            if (debeGrupo != 0 || haberGrupo != 0) w.TotalAgrupado(debeGrupo, haberGrupo);
            w.CabeceraContrapartida(contra);
          }
          contraAnterior = contra;
          debeGrupo = haberGrupo = 0;
        }
        const int fecha = int(EnteroLargo(c.get(), QStringLiteral("FEC")));
        // A rejected line is neither written nor added to any total, so an opening already
        // included in the balance brought forward is not counted twice.
        if (!ImprimeLineaExtracto(a, int(EnteroLargo(c.get(), QStringLiteral("ASITIP"))), fecha, s.FechaInicial,
                                  s.TipoPunteo))
          continue;
        const QString documento =
            o.Asiento ? QString::number(EnteroLargo(c.get(), QStringLiteral("ASI")))
                      : Texto(c.get(), QStringLiteral("SER")) + QLatin1Char('.') +
                            QString::number(EnteroLargo(c.get(), QStringLiteral("COD")));
        const double debe = Real(c.get(), QStringLiteral("DEB"));
        const double haber = Real(c.get(), QStringLiteral("HAB"));
        const double neto = RedondearImporte(debe - haber);
        debePeriodo = RedondearImporte(debePeriodo + debe);
        debeGrupo = RedondearImporte(debeGrupo + debe);
        debeTotal = RedondearImporte(debeTotal + debe);
        haberPeriodo = RedondearImporte(haberPeriodo + haber);
        haberGrupo = RedondearImporte(haberGrupo + haber);
        haberTotal = RedondearImporte(haberTotal + haber);
        saldoPeriodo = RedondearImporte(saldoPeriodo + neto);
        saldoTotal = RedondearImporte(saldoTotal + neto);
        // The running balance starts from the balance brought forward, while saldoPeriodo starts
        // from zero: with 60 brought forward and a net of 20 they become 80 and 20.
        saldo = RedondearImporte(saldo + neto);
        // Type 3 without grouping gets here with its sums updated but writes no line, leaving
        // account headings and totals only.
        if (agrupado || o.Tipo == 1 || o.Tipo == 2) w.Linea(c.get(), documento, saldo);
      }
    if (!w.Parar && !noSeguir) {
      // The last account has no following change to close it. After a cancellation or a refusal
      // its totals are not written.
      cerrarSubcuenta();
      if (agrupado && (debeTotal != 0 || haberTotal != 0 || saldoTotal != 0)) w.TotalAgrupado(debeTotal, haberTotal);
    }
  } catch (const ErrorHojaCalc&) {
    // A row past the sheet's end: stopped as a refused sheet.
    cerrar.dismiss();
    w.Rehusar();
  }
  // After a refusal Rehusar has already closed the progress message, so the guard is only
  // dismissed.
  if (!w.Parar) {
    cerrar.dismiss();
    CerrarMensajeProceso();
  } else {
    cerrar.dismiss();
  }
  if (noSeguir) {
    // Neither shown nor kept.
    Excel.Quit();
    return false;
  }
  return MostrarExcelLibro(Excel);
}
