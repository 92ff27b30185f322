/*
 * Turns page, picture and ratio numbers into the item names of the printed report and lists those
 * items in one place. ElementosInformeAnalisis builds its list with the same page and naming
 * functions that callers can use, so a ratio's item name is written once. CuadroInforme works
 * apart from the list, converting whole percentages into heights and tops. No state is kept
 * between calls.
 */
#include "analysis/data/InformeAnalisis.h"

#include <QDir>

#include "analysis/data/MasasAnalisis.h"
#include "common/FuncionesNumeros.h"
#include "platform/win/Rutas.h"

namespace {

// The position is the ratio number less one, so ratio 5 reads "RET". TextoRatioInforme and
// MemoRatioInforme index it directly and need a number from 1 to 8.
const char* const kSufijosRatios[] = {"LG", "T", "D", "G", "RET", "RECP", "F", "AUT"};

double H(int Porcentaje) { return Redondear(3, 2.0 * Porcentaje / 100.0); }

}  // namespace

QString PaginasInformeAnalisis() {
  QStringList p;
  for (int i = 1; i <= 9; ++i) p << QStringLiteral("Pagina%1").arg(i);
  return p.join(QLatin1Char(','));
}

int PaginaGraficaAnalisis(int Numero) {
  if (Numero <= 2) return 4;
  if (Numero <= 5) return 5;
  if (Numero <= 7) return 6;
  return 9;
}

QString TextoRatioInforme(int Numero) {
  return QStringLiteral("EtiImporte") + QLatin1String(kSufijosRatios[Numero - 1]);
}

QString MemoRatioInforme(int Numero) { return QStringLiteral("Memo") + QLatin1String(kSufijosRatios[Numero - 1]); }

QList<TElementoAnalisis> ElementosInformeAnalisis() {
  QList<TElementoAnalisis> e;
  const auto texto = [&e](int p, const QString& n) { e.append({p, n, TTipoElemento::Texto}); };
  const auto memo = [&e](int p, const QString& n) { e.append({p, n, TTipoElemento::Memo}); };
  texto(1, QStringLiteral("EtiNombreEmpresa"));
  texto(1, QStringLiteral("EtiEjercicio"));
  texto(1, QStringLiteral("EtiFecha"));
  e.append({1, QStringLiteral("LOGO"), TTipoElemento::ImagenJPEG});
  for (int n = 1; n <= 9; ++n)
    e.append({PaginaGraficaAnalisis(n), QStringLiteral("Grafica%1").arg(n), TTipoElemento::ImagenBMP});
  for (const char* m : {"EtiImporteANC", "EtiImporteAC", "EtiImportePN", "EtiImportePNC", "EtiImportePC",
                        "EtiDatosEjercicio", "EtiFMDatos"})
    texto(4, QLatin1String(m));
  memo(4, QStringLiteral("MemoFMExplicacion"));
  for (const char* r : {"GraficoActivoNoCorriente", "GraficoActivoCorriente", "GraficoPatrimonioNeto",
                        "GraficoPasivoNoCorriente", "GraficoPasivoCorriente", "CuadroMargendeManiobra"})
    e.append({4, QLatin1String(r), TTipoElemento::Rectangulo});
  for (int n = 1; n <= 8; ++n) {
    texto(n <= 4 ? 7 : 8, TextoRatioInforme(n));
    memo(n <= 4 ? 7 : 8, MemoRatioInforme(n));
  }
  texto(9, QStringLiteral("EtiImporteRE"));
  memo(9, QStringLiteral("MemoRE"));
  texto(9, QStringLiteral("EtiImporteRF"));
  memo(9, QStringLiteral("MemoRF"));
  return e;
}

// Filters a newly built full list and keeps its order; pages 2 and 3 hold no items and give an
// empty list.
QList<TElementoAnalisis> ElementosPaginaAnalisis(int Pagina) {
  QList<TElementoAnalisis> r;
  for (const TElementoAnalisis& e : ElementosInformeAnalisis())
    if (e.Pagina == Pagina) r << e;
  return r;
}

TCuadroInforme CuadroInforme(const TCuadroBalance& c) {
  TCuadroInforme q;
  q.AltoActivoNoCorriente = H(c.ActivoNoCorriente);
  q.ArribaActivoCorriente = q.AltoActivoNoCorriente;
  // The last block of each column takes the remainder, so the blocks add up to 2 units. With 35 %
  // fixed assets, 40 % equity and 25 % long-term debt, the heights are 0.7 and 1.3 on one side and
  // 0.8, 0.5 and 0.7 on the other.
  q.AltoActivoCorriente = Redondear(3, 2 - q.AltoActivoNoCorriente);
  q.AltoPatrimonioNeto = H(c.PatrimonioNeto);
  q.ArribaPasivoNoCorriente = q.AltoPatrimonioNeto;
  q.AltoPasivoNoCorriente = H(c.PasivoNoCorriente);
  q.ArribaPasivoCorriente = Redondear(3, q.AltoPatrimonioNeto + q.AltoPasivoNoCorriente);
  q.AltoPasivoCorriente = Redondear(3, 2 - q.AltoPatrimonioNeto - q.AltoPasivoNoCorriente);
  // Taken from the percentages and not from the block heights: 65 against 35 gives 1.3 - 0.7 =
  // 0.6.
  const double margen = Redondear(3, H(c.ActivoCorriente) - H(c.PasivoCorriente));
  q.MargenVisible = margen >= 0;
  q.Margen = q.MargenVisible ? margen : 0;
  return q;
}

QString FicheroGraficaAnalisis(const QString& RutaTemporales, const QString& BDatos, int Numero) {
  return QDir(RutaPlataforma(RutaTemporales)).filePath(BDatos + QStringLiteral("_G%1.png").arg(Numero));
}
