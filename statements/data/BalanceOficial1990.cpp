#include "statements/data/BalanceOficial1990.h"

namespace {

TMiembroEstado Construir() {
  TMiembroEstado m;
  m.Pantalla = 38;
  m.Documento = 0;
  m.Tipo = 2;
  m.TextoProgreso = QStringLiteral("Calculando Balance de Situación");
  m.Signo = TSignoEstado::PorLado;
  m.TipoAsientoExcluido = 5;
  m.ComprobacionBalance = true;
  m.ComprobacionFueraDeResultados = true;
  m.AyudaCuentaNoAsignada = QString();
  m.Lados = 4;
  m.SinContabilidad = TSinContabilidad::Nunca;
  m.EnlaceImpuesto = false;
  return m;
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
    total = Redondeo(total + it.value());
  }
  return t;
}
