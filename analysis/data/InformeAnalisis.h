#pragma once
// The printed accounting analysis: the report "AnalisisContable" of the
// program's report project, its nine pages, the items the analysis fills on
// each (the one list the filling and the definition's check both read),
// the balance picture in the report's units and the chart pictures'
// files.

#include <QList>
#include <QString>

#include "platform/report/ModeloInforme.h"

struct TCuadroBalance;

inline const QString kInformeAnalisis = QStringLiteral("AnalisisContable");
// "Pagina1,Pagina2,…,Pagina9".
QString PaginasInformeAnalisis();

struct TElementoAnalisis {
  int Pagina = 0;
  QString Nombre;
  TTipoElemento Tipo = TTipoElemento::Texto;
};
// Every item the analysis writes, page by page: the cover's texts and
// logo, the chart pictures "Grafica" 1 to 9, the masses, the working
// capital, the balance picture, each ratio's text and memo, the returns.
QList<TElementoAnalisis> ElementosInformeAnalisis();
// The items of one page.
QList<TElementoAnalisis> ElementosPaginaAnalisis(int Pagina);

// The chart of picture n (1 to 9) and the page that shows it.
int PaginaGraficaAnalisis(int Numero);
// The text and memo of ratio n (1 to 8) on pages 7 and 8: "EtiImporteLG"
// and "MemoLG" for ratio 1 … "EtiImporteAUT" and "MemoAUT" for ratio 8.
QString TextoRatioInforme(int Numero);
QString MemoRatioInforme(int Numero);

// The balance picture, a column 2 units tall: H(p) = Redondear(3, 2 x p /
// 100) for each whole percentage, the current assets and the current
// liabilities taking what is left of the column, and the working-capital
// box H(%AC) - H(%PC), hidden when below 0. Tops are from the column's top.
struct TCuadroInforme {
  double AltoActivoNoCorriente = 0;
  double ArribaActivoCorriente = 0;
  double AltoActivoCorriente = 0;
  double AltoPatrimonioNeto = 0;
  double ArribaPasivoNoCorriente = 0;
  double AltoPasivoNoCorriente = 0;
  double ArribaPasivoCorriente = 0;
  double AltoPasivoCorriente = 0;
  bool MargenVisible = false;
  double Margen = 0;
};
TCuadroInforme CuadroInforme(const TCuadroBalance& Cuadro);
// The column's height in our definition (mm): 2 units of the picture.
constexpr double AltoColumnaInformeAnalisis = 50.0;

// The picture file of chart n: the temporary folder, the company's code,
// "_G", n, ".png".
QString FicheroGraficaAnalisis(const QString& RutaTemporales, const QString& BDatos, int Numero);
