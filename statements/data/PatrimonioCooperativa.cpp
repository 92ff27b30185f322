/*
 * Builds the two cooperative grids of changes in equity as data: captions, headings, balance rows,
 * formula steps, template names and pixel positions. FilasCooperativa numbers the rows of one
 * shared skeleton, with the form's movements put in twice, and each builder names rows by those
 * numbers in its balances and steps. A movement added or removed shifts the rows after it, and the
 * builder's numbers have to follow. Comun fills what both forms share.
 */
#include "statements/data/PatrimonioCooperativa.h"

#include "statements/data/CambiosPatrimonio2014.h"

namespace {

QString Txt(const char* Texto) { return QString::fromUtf8(Texto); }

// A row: typed unless Calculada; bold unless a numbered one; the caption
// rewritten with a year when TituloAno is given.
TFilaPatrimonio Fila(int Codigo, const char* Titulo, bool Calculada = false, const char* TituloAno = "",
                     int Desplazamiento = 0) {
  const QString t = Txt(Titulo);
  // Bold is decided by the caption's first character, so the leading spaces of the numbered
  // captions are part of the data: trimming them would turn those rows bold.
  return {Codigo, t, Txt(TituloAno), Desplazamiento, Calculada, !t.startsWith(QLatin1Char(' '))};
}

// A movement row of a year: its caption, and whether its boxes are
// computed only.
struct TMovimientoCooperativa {
  const char* Titulo;
  bool Calculada = false;
};

// The rows of the grid numbered from 1: A) to B), the movements of N-1,
// C) to D) (C) and D) with the form's own captions), the same movements of
// N, E).
QList<TFilaPatrimonio> FilasCooperativa(std::initializer_list<TMovimientoCooperativa> Movimientos, const char* TituloC,
                                        const char* TituloD) {
  QList<TFilaPatrimonio> r;
  auto fila = [&r](const char* Titulo, bool Calculada = false, const char* TituloAno = "", int Desplazamiento = 0) {
    // The number is the list size before the row is added plus one, so the order of the calls
    // below fixes the numbering.
    r << Fila(static_cast<int>(r.size()) + 1, Titulo, Calculada, TituloAno, Desplazamiento);
  };
  // Run once for each year. Six movements take rows 5 to 10 and 15 to 20; seven take rows 5 to 11
  // and 16 to 22.
  auto movimientos = [&] {
    for (const TMovimientoCooperativa& m : Movimientos) fila(m.Titulo, m.Calculada);
  };
  fila("A) SALDO FINAL EJERCICIO N-2", false, "A) SALDO FINAL EJERCICIO ", -2);
  fila("I. Ajustes cambios criterio N-2", false, "I. Ajustes cambios criterio ", -2);
  fila("II. Ajustes por errores N-2", false, "II. Ajustes por errores ", -2);
  fila("B) SALDO AJUSTADO INICIO N-1", false, "B) SALDO AJUSTADO INICIO ", -1);
  movimientos();
  fila(TituloC, false, "C) SALDO FINAL EJERCICIO ", -1);
  fila("I. Ajustes cambios criterio N-1", false, "I. Ajustes cambios criterio ", -1);
  fila("II. Ajustes por errores N-1", false, "II. Ajustes por errores ", -1);
  fila(TituloD, false, "D) SALDO AJUSTADO INICIO ", 0);
  movimientos();
  fila("E) SALDO FINAL EJERCICIO N", true, "E) SALDO FINAL EJERCICIO ", 0);
  return r;
}

QList<int> Rango(int Desde, int Hasta) {
  QList<int> r;
  for (int i = Desde; i <= Hasta; ++i) r << i;
  return r;
}

QStringList Encabezados(bool Pyme) {
  QStringList r{Txt("Capital suscrito"),       Txt("   Capital   (no exigido)"), Txt("Reservas"),
                Txt("Resultado Ej. anterior"), Txt("Otras aport. socios"),       Txt("Resultado ejercicio"),
                Txt("Ret. y rem. a cuenta"),   Txt("Fondos cap."),               Txt("Otros inst. patrimonio")};
  // This column comes after the sixth, so the result of the year stays in column 6 in both forms;
  // the headings number 12 with it and 11 without, matching m.Columnas.
  if (!Pyme) r << Txt("   Ajustes camb. valor");
  r << Txt("Subvencion   recibidas") << Txt("                       TOTAL");
  return r;
}

// What both forms share: the family, the result column, the 2014 grids'
// flow and the template printing.
void Comun(TMiembroPatrimonio& m) {
  m.Familia = TFamiliaCasillas::Rejilla4;
  m.ColumnaResultado = 6;
  m.Copias.clear();
  FlujoRejilla2014(m);
  m.ImpresionPlantilla = true;
  m.AnchoCasilla = 60;
  m.ArribaRejilla = 35;
  m.AltoFila = 21;
  m.IzquierdaColumna1 = 8;
  m.XColumna2 = 249;
}

TMiembroPatrimonio ConstruirAbreviado() {
  TMiembroPatrimonio m;
  m.Pantalla = 260;
  m.Caption = Txt("Estado cambios patrimonio formato abreviado");
  m.Documento = 34;
  m.Tipo = 27;
  m.Columnas = Rango(1, 12);
  m.ColumnaTotal = 12;
  m.Encabezados = Encabezados(false);
  m.Filas = FilasCooperativa({{"I. Ingresos y gastos reconocidos"},
                               {"II. Operaciones con socios", true},
                               {"     1. Aumentos de capital"},
                               {"     2. (-) Reducciones de capital"},
                               {"     3. Otras operaciones con socios"},
                               {"III. Otras variaciones patrimonio"}},
                              "C) SALDO FINAL EJERCICIO N-1", "D) SALDO AJUSTADO INICIO N");
  // The rows of A) to E). C) follows four opening rows and six movements, 4 + 6 + 1 = 11; E)
  // follows D) on 14 and six more, 14 + 6 + 1 = 21.
  m.Saldos = {1, 4, 11, 14, 21};
  m.ResultadoAnterior = 5;
  m.ResultadoActual = 15;
  m.VariacionesAnterior = 10;
  m.VariacionesActual = 20;
  // Each step begins with its result row and the rows that make it up. The order matters: row 6 is
  // formed from 7 to 9 before 11 takes it in, and 11 comes before 14. Rows 7 to 9 are not listed
  // for 11 because row 6 already carries them.
  m.Pasos = {{4, {1, 2, 3}, {1, 2, 3}, 1},  {6, {7, 8, 9}, {}, 0},
             {11, {4, 5, 6, 10}, Rango(1, 10), 0}, {14, {11, 12, 13}, Rango(1, 13), 11},
             {16, {17, 18, 19}, {}, 0},   {21, {14, 15, 16, 20}, {}, 0}};
  m.NumeroPaso = 18;
  m.ConfiguracionSoloInstalacionCero = true;
  m.Descarga = Txt("CUENTAS2015ABREVIADO");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2015\\ABREVIADOCOOPERATIVA\\");
  m.Informe = Txt("ECPN_B_ABREVIADO");
  m.Fondo = Txt("IECPN_B_ABREVIADO");
  m.NombrePdf = Txt("Cambios en el Patrimonio Neto Abreviado ");
  m.AsuntoCorreo = Txt("Cambios en el Patrimonio Neto Abreviado. Periodo Contable ");
  Comun(m);
  m.AnchoVentana = 925;
  m.AltoVentana = 570;
  m.AltoCabecera = 46;
  m.XTotal = 851;
  m.RejillaEnGrupo = true;
  return m;
}

TMiembroPatrimonio ConstruirPyme() {
  TMiembroPatrimonio m;
  m.Pantalla = 266;
  m.Caption = Txt("Estado cambios patrimonio formato pymes [COOPERATIVA]");
  m.Documento = 37;
  m.Tipo = 30;
  m.Columnas = Rango(1, 11);
  m.ColumnaTotal = 11;
  m.Encabezados = Encabezados(true);
  m.Filas = FilasCooperativa({{"I. Resultado de la cuenta de p. y g."},
                               {"II. Ingresos y gastos patrim. neto"},
                               {"III. Operaciones con socios ", true},
                               {"     1. Aumentos de capital"},
                               {"     2. ( - ) Reducciones de capital"},
                               {"     3. Otras operaciones"},
                               {"IV. Otras variaciones patrimonio"}},
                              "C) SALDO, FINAL DEL AÑO N-1", "D) SALDO AJUSTADO, INICIO N");
  // One movement more than in the abbreviated form: C) and D) move down one row, 11 to 12 and 14
  // to 15, and E) two, 21 to 23.
  m.Saldos = {1, 4, 12, 15, 23};
  m.ResultadoAnterior = 5;
  m.ResultadoActual = 16;
  m.VariacionesAnterior = 11;
  m.VariacionesActual = 22;
  // The operations with members are row 7, from 8 to 10, and row 18, from 19 to 21; each comes
  // before the closing balance that takes it in.
  m.Pasos = {{4, {1, 2, 3}, {1, 2, 3}, 1},     {7, {8, 9, 10}, {}, 0},
             {12, {4, 5, 6, 7, 11}, Rango(1, 11), 0}, {15, {12, 13, 14}, Rango(1, 14), 12},
             {18, {19, 20, 21}, {}, 0},       {23, {15, 16, 17, 18, 22}, {}, 0}};
  m.NumeroPaso = 21;
  m.Descarga = Txt("CUENTAS2015PYMECOOP");
  m.Carpeta = Txt("\\ZIDUDU\\CUENTAS\\2015\\PYMECOOPERATIVA\\");
  m.Informe = Txt("ECPN_B_PYME");
  m.Fondo = Txt("IECPN_B_PYME");
  m.NombrePdf = Txt("Cambios en el Patrimonio Neto de Pymes ");
  m.AsuntoCorreo = Txt("Cambios en el Patrimonio Neto de Pymes. Periodo Contable ");
  Comun(m);
  m.AnchoVentana = 869;
  m.AltoVentana = 596;
  m.AltoCabecera = 31;
  // One column fewer than the abbreviated grid, at 60 pixels a box: 851 - 60 = 791.
  m.XTotal = 791;
  return m;
}

}  // namespace

const TMiembroPatrimonio& MiembroPatrimonioAbreviadoCooperativa() {
  static const TMiembroPatrimonio m = ConstruirAbreviado();
  return m;
}

const TMiembroPatrimonio& MiembroPatrimonioPymeCooperativa() {
  static const TMiembroPatrimonio m = ConstruirPyme();
  return m;
}
