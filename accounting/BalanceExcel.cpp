/*
 * Writes a trial balance into a new Excel workbook, in one pass over the codes of the chosen
 * level. GenerarExcelBalance prepares the book, checks that its folder can be written, puts down
 * title and headings, then walks a query on the level's chart file while a TCalculoBalance works
 * out the amounts of each code. The row counter fila carries the position from the title to the
 * last line, so the parts have to be written from top to bottom.
 */
#include "accounting/BalanceExcel.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "accounting/CalculoBalance.h"
#include "accounting/ExcelLibros.h"
#include "common/Mensajes.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/xlsx/AutomatizacionExcel.h"

namespace {

const QString kAcumulados = QStringLiteral("     ________________Datos acumulados__________");
const QString kPeriodo = QStringLiteral("     ________________Datos del periodo__________");

// Reads from the record on which Fichero stands, so that record must have been located first.
QString NombreRegistro(int Fichero) {
  QVariant v;
  LeerCampo(Fichero, QStringLiteral("NOM"), v);
  return v.toString().trimmed();
}

// The folder the workbook goes to can take a file.
bool CarpetaEscribible(const QString& Carpeta) {
  if (!QDir().mkpath(Carpeta)) return false;
  return QFileInfo(Carpeta).isWritable();
}

}  // namespace

QString MensajeExcelNoInstalado() { return QStringLiteral("No está instalado el programa EXCEL en su ordenador"); }

bool GenerarExcelBalance(TExcel& Excel, const TSeleccionBalance& Seleccion, const TFicherosPlan& Ficheros,
                         const QString& Titulo) {
  PrepararExcelLibro(Excel, QStringLiteral("Balance"));
  // The check creates the folder when it is missing; failing here leaves no workbook and no
  // progress window behind.
  if (!CarpetaEscribible(Excel.Carpeta)) {
    MensajeAviso(MensajeExcelNoInstalado());
    return false;
  }
  TSeleccionBalance s = Seleccion;
  // The grouping boxes play no part in the workbook.
  s.Agrupacion = {{false, false, false, false}};
  // Tipo 1 fills two blocks: the period in columns 4 to 7 and the cumulative amounts in 8 to 11.
  // Tipo 2 and 3 have one block, in columns 4 to 7.
  const bool periodo = s.Tipo == 1 || s.Tipo == 3;
  const bool dosBloques = s.Tipo == 1;

  AbrirMensajeProceso(QStringLiteral("Generando hoja de cálculo Excel"), false);
  auto cerrar = qScopeGuard([] { CerrarMensajeProceso(); });
  TLibroExcel& libro = Excel.WorkBooksAdd(xlWBATWorksheet);
  THojaExcel h = libro.WorkSheets(1);
  h.setName(QStringLiteral("Datos"));
  h = libro.WorkSheets(QStringLiteral("Datos"));
  h.Columns(1).setColumnWidth(12);
  h.Columns(2).setColumnWidth(50);
  for (int c = 3; c <= 11; ++c) h.Columns(c).setColumnWidth(12);

  int fila = 1;
  h.Cells(1, 1).Font().setSize(14);
  h.Cells(1, 1).Font().setBold(true);
  h.Cells(1, 1).setValue(Titulo);
  fila = 1;
  // The analytic lines push the rest down. Without a group the block row is 3, the headings 5 and
  // the first code 7; with group and subgroup they are 6, 8 and 10. A record that is not found
  // leaves its label with an empty name.
  if (!s.GrupoAnalitica.isEmpty()) {
    fila = 3;
    const QString nombre = LocalizarRegistro(443, s.GrupoAnalitica) ? NombreRegistro(443) : QString();
    h.Cells(fila, 1).setValue(QStringLiteral("Grupo analítica: ") + nombre);
    h.Cells(fila, 1).Font().setBold(true);
    if (s.SubgrupoAnalitica != 0) {
      ++fila;
      const QString sub =
          LocalizarRegistro2Claves(447, s.GrupoAnalitica, s.SubgrupoAnalitica) ? NombreRegistro(447) : QString();
      h.Cells(fila, 1).setValue(QStringLiteral("Subgrupo analítica: ") + sub);
      h.Cells(fila, 1).Font().setBold(true);
    }
  }
  // The block row.
  fila += 2;
  h.Cells(fila, 4).setValue(periodo ? kPeriodo : kAcumulados);
  if (dosBloques) h.Cells(fila, 8).setValue(kAcumulados);
  h.Cells(fila, 4).Font().setBold(true);
  h.Cells(fila, 8).Font().setBold(true);
  // The heading row.
  fila += 2;
  static const char* const niveles[5] = {"Grupo", "Subgrupo", "Cuenta", "Auxiliar", "Subcuenta"};
  // A level out of range is brought to the nearest one, 0 to 1 and 9 to 5, so the table is not
  // read past its ends.
  h.Cells(fila, 1).setValue(QString::fromLatin1(niveles[qBound(1, s.Nivel, 5) - 1]));
  if (s.ColumnaSaldoInicial) h.Cells(fila, 3).setValue(QStringLiteral("Saldo inicial"));
  const QStringList titulos{QStringLiteral("     Debe"), QStringLiteral("     Haber"), QStringLiteral("    Deudor"),
                            QStringLiteral("   Acreedor")};
  for (int k = 0; k < 4; ++k) h.Cells(fila, 4 + k).setValue(titulos[k]);
  if (dosBloques) {
    const QStringList segundos{QStringLiteral("     Debe"), QStringLiteral("     Haber"),
                               QStringLiteral("    Deudor"), QStringLiteral("  Acreedor")};
    for (int k = 0; k < 4; ++k) h.Cells(fila, 8 + k).setValue(segundos[k]);
  }
  h.Cells(fila, 1).Font().setBold(true);
  h.Range(QStringLiteral("C%1:K%1").arg(fila)).Font().setBold(true);
  // One empty row, then the codes.
  ++fila;

  TCalculoBalance calculo;
  calculo.Iniciar(s);
  // Declared after calculo, so Terminar runs while the object still exists, also when an exception
  // leaves the function.
  auto terminar = qScopeGuard([&calculo] { calculo.Terminar(); });
  const int ficheros[5] = {Ficheros.Grupos, Ficheros.Subgrupos, Ficheros.Cuentas, Ficheros.Auxiliares,
                           Ficheros.Subcuentas};
  const int nivel = qBound(1, s.Nivel, 5);
  TCadenaFiltro f;
  // A last code of 0 means no upper limit: 400 and 0 ask for COD from 400 onwards.
  auto rango = [&f](int Primero, int Ultimo) {
    f << MayorIgual(QStringLiteral("COD"), Primero);
    if (Ultimo != 0) f << MenorIgual(QStringLiteral("COD"), Ultimo);
  };
  switch (nivel) {
    case 2: rango(s.SubgrupoInicial, s.SubgrupoFinal); break;
    case 3: rango(s.CuentaInicial, s.CuentaFinal); break;
    case 4: rango(s.AuxiliarInicial, s.AuxiliarFinal); break;
    case 5:
      // No first subaccount: every code is above it.
      if (!s.SubcuentaInicial.isEmpty()) f << MayorIgual(QStringLiteral("COD"), s.SubcuentaInicial);
      if (!s.SubcuentaFinal.isEmpty()) f << MenorIgual(QStringLiteral("COD"), s.SubcuentaFinal);
      break;
    // Level 1 has no range of its own, so its groups are listed without a filter.
    default: break;
  }
  const bool lleno = LlenarExcelLibro(Excel, [&] {
    // Subaccounts with movements and no record are listed too.
    TConsultaAbierta c(nivel == 5 ? SubcuentasConHuerfanas(s, Ficheros.Subcuentas, f) : nullptr);
    // Levels 1 to 4 arrive here with a null query, and so does level 5 when its special query
    // gives none.
    if (!c) c.Cambiar(AbrirConsulta(ficheros[nivel - 1], QStringLiteral("COD"), QStringLiteral("NOM"), 0, f));
    if (c)
      for (c->First(); !c->Eof(); c->Next()) {
        const QString codigo = c->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
        const QString nombre = c->FieldByName(QStringLiteral("NOM"))->AsString().trimmed();
        // Must come before Importes, which is read below for this same code.
        const bool movimientos = calculo.MovimientosLinea(codigo);
        ActualizarMensajeProceso(codigo + QStringLiteral(". ") + nombre);
        if (!movimientos) continue;
        const TImportesBalance& i = calculo.Importes();
        ++fila;
        // Codes of levels 1 to 4 are written as numbers and subaccounts as text, as their range
        // limits are text too.
        if (nivel < 5)
          h.Cells(fila, 1).setValue(c->FieldByName(QStringLiteral("COD"))->AsInteger());
        else
          h.Cells(fila, 1).setValue(codigo);
        h.Cells(fila, 2).setValue(nombre);
        if (s.ColumnaSaldoInicial) h.Cells(fila, 3).setValue(i.Apertura);
        // Zero amounts leave the cell empty, unlike the opening balance, which is written even
        // when it is 0.
        auto bloque = [&](int Columna, double Debe, double Haber, double Deudor, double Acreedor) {
          const double v[4] = {Debe, Haber, Deudor, Acreedor};
          for (int k = 0; k < 4; ++k)
            if (v[k] != 0) h.Cells(fila, Columna + k).setValue(v[k]);
        };
        if (periodo)
          bloque(4, i.DebePeriodo, i.HaberPeriodo, i.SaldoPerDeudor, i.SaldoPerAcreedor);
        else
          bloque(4, i.DebeAcumulado, i.HaberAcumulado, i.SaldoAcuDeudor, i.SaldoAcuAcreedor);
        if (dosBloques) bloque(8, i.DebeAcumulado, i.HaberAcumulado, i.SaldoAcuDeudor, i.SaldoAcuAcreedor);
      }
  });
  // The guard serves for exceptions during the writing; past this point it no longer closes the
  // progress window.
  cerrar.dismiss();
  if (!lleno) return false;
  if (Excel.setVisible(true)) return true;
  MensajeAviso(MensajeExcelNoInstalado());
  return false;
}
