#include "accounting/PlanCuentas.h"

#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"

int FicheroSubcuentasPeriodo(int AnoInicial) {
  return AnoInicial >= 2008 ? FicheroSubcuentas2008 : FicheroSubcuentas1990;
}

int FicheroSubcuentasFecha(int Fecha) {
  return Fecha == 0 ? FicheroSubcuentas2008 : FicheroSubcuentasPeriodo(Fecha / 10000);
}

int FicheroSubcuentasPorContenido() {
  const TConsultaAbierta q(
      AbrirConsulta(FicheroSubcuentas2008, QStringLiteral("COD"), QStringLiteral("COD"), 0));
  return q && !q->Eof() ? FicheroSubcuentas2008 : FicheroSubcuentas1990;
}

namespace {

// The first n characters of the code as a number; 0 when the code is
// shorter or they are not all digits.
qint64 Prefijo(const QString& Codigo, int n) {
  if (n <= 0 || Codigo.size() < n) return 0;
  qint64 valor = 0;
  for (int i = 0; i < n; ++i) {
    const QChar c = Codigo.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    valor = valor * 10 + (c.unicode() - '0');
  }
  return valor;
}

}  // namespace

TNivelesCodigo NivelesCodigo(const QString& Codigo, int DigitosAuxiliar) {
  const QString codigo = Codigo.trimmed();
  TNivelesCodigo n;
  n.Grupo = Prefijo(codigo, 1);
  n.Subgrupo = Prefijo(codigo, 2);
  n.Cuenta = Prefijo(codigo, 3);
  // A code of more than 18 digits would not fit; no chart has one.
  n.Auxiliar = DigitosAuxiliar <= 18 ? Prefijo(codigo, DigitosAuxiliar) : 0;
  return n;
}
