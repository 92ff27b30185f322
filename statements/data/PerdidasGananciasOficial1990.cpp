#include "statements/data/PerdidasGananciasOficial1990.h"

#include <cmath>

#include "common/FuncionesFechas.h"
#include "data/Importes.h"
#include "statements/data/AjustesMiembro.h"

namespace {

TMiembroEstado Construir() {
  return MiembroEstado1990(37, 1, "Calculando Cuenta de Pérdidas y Ganancias", false);
}

// The form line (1 to 16 of A, or 101 to 113 for B1 to B13) of a
// statement line; 0 for a line the form does not print.
int LineaFormulario(int n) {
  if (n == 1) return 1;
  if (n >= 2 && n <= 4) return 2;
  if (n == 5 || n == 6) return 3;
  if (n == 7) return 4;
  if (n >= 8 && n <= 10) return 5;
  if (n >= 11 && n <= 14) return 6;
  if (n >= 15 && n <= 18) return 7;
  if (n == 19) return 8;
  if (n == 20) return 9;
  if (n >= 21 && n <= 27) return n - 11;
  if (n >= 101 && n <= 103) return 101;
  if (n == 104) return 102;
  if (n == 105) return 103;
  if (n >= 106 && n <= 108) return 104;
  if (n >= 109 && n <= 111) return 105;
  if (n >= 112 && n <= 114) return 106;
  if (n >= 115 && n <= 118) return 107;
  if (n == 119) return 108;
  if (n >= 120 && n <= 124) return n - 11;
  return 0;
}

}  // namespace

const TMiembroEstado& MiembroPerdidasGananciasOficial1990() {
  static const TMiembroEstado m = Construir();
  return m;
}

bool LineaImpresaPyG1990(int Numero) { return LineaFormulario(Numero) != 0; }

TResultadosPyG1990 ResultadosPyG1990(const QMap<int, double>& Lineas, const TRedondeoEstado& R) {
  TResultadosPyG1990 r;
  for (auto it = Lineas.cbegin(); it != Lineas.cend(); ++it) {
    const int f = LineaFormulario(it.key());
    if (f == 0) continue;
    double& destino = f > 100 ? r.B[f - 100] : r.A[f];
    destino = R(destino + it.value());
  }
  auto suma = [&R](const double* v, int desde, int hasta) {
    double s = 0;
    for (int i = desde; i <= hasta; ++i) s = R(s + v[i]);
    return s;
  };
  auto positivo = [&R](double v) { return std::max(R(v), 0.0); };
  r.TotalA = suma(r.A, 1, 16);
  r.TotalB = suma(r.B, 1, 13);
  double* d = r.ResultadoDebe;
  double* h = r.ResultadoHaber;
  const double explotacion = suma(r.B, 1, 4) - suma(r.A, 1, 6);
  d[1] = positivo(explotacion);
  h[1] = positivo(-explotacion);
  const double financiero = suma(r.B, 5, 8) - suma(r.A, 7, 9);
  d[2] = positivo(financiero);
  h[2] = positivo(-financiero);
  d[3] = positivo(d[1] + d[2] - h[1] - h[2]);
  h[3] = positivo(h[1] + h[2] - d[1] - d[2]);
  const double extraordinario = suma(r.B, 9, 13) - suma(r.A, 10, 14);
  d[4] = positivo(extraordinario);
  h[4] = positivo(-extraordinario);
  d[5] = positivo(d[3] + d[4] - h[3] - h[4]);
  h[5] = positivo(h[3] + h[4] - d[3] - d[4]);
  const double x = d[5] > 0 ? d[5] : R(-h[5]);
  const double y = R(x - r.A[15] - r.A[16]);
  d[6] = y > 0 ? y : 0;
  h[6] = y > 0 ? 0 : R(-y);
  return r;
}

QMap<QString, QString> TextosPyG1990(const TCabeceraPyG1990& c, const QMap<int, double>& Actual,
                                     const QMap<int, double>& Anterior, const TRedondeoEstado& Redondeo) {
  QMap<QString, QString> t;
  auto importe = [&t](const QString& Etiqueta, double v) {
    if (std::llround(v * 100) != 0) t.insert(Etiqueta, ImporteATexto(true, v));
  };
  t.insert(QStringLiteral("Titulo"), QStringLiteral("Cuenta de Pérdidas y Ganancias al ") + FechaATexto(c.FechaFinal));
  t.insert(QStringLiteral("Fecha"), c.FechaListado == 0 ? QString() : FechaATexto(c.FechaListado));
  t.insert(QStringLiteral("NombreEmpresa"), c.Empresa);
  t.insert(QStringLiteral("CIFEmpresa"), c.Cif);
  t.insert(QStringLiteral("CampoEjercicioDebeActual"), c.Periodo);
  t.insert(QStringLiteral("CampoEjercicioHaberActual"), c.Periodo);
  if (!c.EjercicioAnterior.isEmpty()) {
    t.insert(QStringLiteral("CampoEjercicioDebeAnterior"), c.EjercicioAnterior);
    t.insert(QStringLiteral("CampoEjercicioHaberAnterior"), c.EjercicioAnterior);
  }
  static const char* const romanos[] = {"", "I", "II", "III", "IV", "V", "VI"};
  for (const auto& [columna, lineas] :
       {std::pair{QStringLiteral("Actual"), &Actual}, std::pair{QStringLiteral("Anterior"), &Anterior}}) {
    for (auto it = lineas->cbegin(); it != lineas->cend(); ++it)
      if (LineaImpresaPyG1990(it.key())) importe(QStringLiteral("Campo%1").arg(it.key()) + columna, it.value());
    const TResultadosPyG1990 r = ResultadosPyG1990(*lineas, Redondeo);
    importe(QStringLiteral("CampoA") + columna, r.TotalA);
    importe(QStringLiteral("CampoB") + columna, r.TotalB);
    for (int i = 1; i <= 6; ++i) {
      const QString romano = QString::fromLatin1(romanos[i]);
      importe(QStringLiteral("Campo") + romano + QStringLiteral("Debe") + columna, r.ResultadoDebe[i]);
      importe(QStringLiteral("Campo") + romano + QStringLiteral("Haber") + columna, r.ResultadoHaber[i]);
    }
  }
  return t;
}
