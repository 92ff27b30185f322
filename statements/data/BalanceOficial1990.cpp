/*
 * Produces the engine member of the 1990 balance and the texts of its two printed pages.
 * EtiquetaLinea1990 is the key to the rest: a line without a label has no page, enters no total
 * and is not printed. TextosPagina1990 takes the amounts already computed, selects those of one
 * page and adds the grand totals on the second.
 */
#include "statements/data/BalanceOficial1990.h"

#include <cmath>

#include "common/FuncionesFechas.h"
#include "data/Importes.h"
#include "statements/data/AjustesMiembro.h"

namespace {

TMiembroEstado Construir() {
  return MiembroEstado1990(38, 2, "Calculando Balance de Situación", true);
}

}  // namespace

const TMiembroEstado& MiembroBalanceOficial1990() {
  static const TMiembroEstado m = Construir();
  return m;
}

QString EtiquetaLinea1990(int n) {
  auto campo = [](int k) { return QStringLiteral("Campo%1").arg(k); };
  const QString c = QStringLiteral("Campo");
  if (n == 1) return c + QStringLiteral("DebeA");
  if (n == 2) return c + QStringLiteral("DebeB1");
  if (n >= 3 && n <= 27) return campo(n - 2);
  if (n == 28 || n == 29) return c + QStringLiteral("DebeB%1").arg(n - 23);
  if (n == 30) return c + QStringLiteral("DebeC");
  if (n >= 101 && n <= 103) return c + QStringLiteral("HaberA%1").arg(n - 100);
  if (n >= 104 && n <= 111) return campo(n - 3);
  if (n >= 112 && n <= 114) return c + QStringLiteral("HaberA%1").arg(n - 106);
  if (n >= 115 && n <= 127) return campo(n - 6);
  if (n == 201) return c + QStringLiteral("DebeD1");
  if (n >= 202 && n <= 223) return campo(n - 1);
  if (n >= 224 && n <= 226) return c + QStringLiteral("DebeD%1").arg(n - 219);
  if (n >= 301 && n <= 309) return campo(n);
  if (n == 310) return c + QStringLiteral("HaberD6");
  if (n >= 311 && n <= 327) return campo(n - 1);
  if (n == 328 || n == 329) return c + QStringLiteral("HaberE%1").arg(n - 322);
  if (n == 330) return c + QStringLiteral("HaberF");
  return QString();
}

// The page is decided from the label first, so a line that is not printed gives 0 whatever its
// number.
int PaginaLinea1990(int Numero) {
  if (EtiquetaLinea1990(Numero).isEmpty()) return 0;
  return Numero < 200 ? 1 : 2;
}

TTotalesBalance1990 TotalesBalance1990(const QMap<int, double>& Importes, const TRedondeoEstado& Redondeo) {
  TTotalesBalance1990 t;
  for (auto it = Importes.cbegin(); it != Importes.cend(); ++it) {
    if (EtiquetaLinea1990(it.key()).isEmpty()) continue;
    const int lado = LadoLineaLibro(it.key()).Lado;
    double& total = (lado == 1 || lado == 3) ? t.Debe : t.Haber;
    // Rounding is applied after each line, not once at the end, so the total is always a rounded
    // figure.
    total = Redondeo(total + it.value());
  }
  return t;
}

// ConAnterior governs only the year heads. Previous amounts are printed whenever the map holds
// them, so the map should be empty when there is no previous period.
QMap<QString, QString> TextosPagina1990(int Pagina, const TCabeceraBalance1990& c, const QMap<int, double>& Actual,
                                        const QMap<int, double>& Anterior, const TRedondeoEstado& Redondeo) {
  QMap<QString, QString> r;
  auto importe = [&r](const QString& Etiqueta, double v) {
    // Amounts that round to zero cents get no entry: 0.004 is left out, 0.01 is printed.
    if (std::llround(v * 100) != 0) r.insert(Etiqueta, ImporteATexto(true, v));
  };
  r.insert(QStringLiteral("Titulo"), QStringLiteral("Balance al ") + FechaATexto(c.FechaFinal) +
                                         QStringLiteral(" (Página %1)").arg(Pagina));
  r.insert(QStringLiteral("Fecha"), c.FechaListado == 0 ? QString() : FechaATexto(c.FechaListado));
  r.insert(QStringLiteral("NombreEmpresa"), c.Empresa);
  r.insert(QStringLiteral("CIFEmpresa"), c.Cif);
  for (const char* l : {"CampoEjercicioDebeActual", "CampoEjercicioHaberActual"})
    r.insert(QString::fromLatin1(l), QString::number(c.AnoActual));
  if (c.ConAnterior)
    for (const char* l : {"CampoEjercicioDebeAnterior", "CampoEjercicioHaberAnterior"})
      r.insert(QString::fromLatin1(l), QString::number(c.AnoAnterior));
  // Lines of both periods are joined, so one with an amount only in the previous year is still
  // printed; its current amount reads as 0 and is skipped.
  QList<int> lineas = Actual.keys();
  for (int n : Anterior.keys())
    if (!lineas.contains(n)) lineas << n;
  std::sort(lineas.begin(), lineas.end());
  for (int n : lineas) {
    if (PaginaLinea1990(n) != Pagina) continue;
    const QString base = EtiquetaLinea1990(n);
    importe(base + QStringLiteral("Actual"), Actual.value(n));
    importe(base + QStringLiteral("Anterior"), Anterior.value(n));
  }
  if (Pagina == 2) {
    // The totals run over the whole maps, page 1 lines included, and not just the lines of this
    // page.
    const TTotalesBalance1990 a = TotalesBalance1990(Actual, Redondeo), p = TotalesBalance1990(Anterior, Redondeo);
    importe(QStringLiteral("CampoDebeActual"), a.Debe);
    importe(QStringLiteral("CampoDebeAnterior"), p.Debe);
    importe(QStringLiteral("CampoHaberActual"), a.Haber);
    importe(QStringLiteral("CampoHaberAnterior"), p.Haber);
  }
  return r;
}
