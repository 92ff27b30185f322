#include "accounting/PlanCuentas.h"

#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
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

namespace {

// NOM of the record the last look-up of Fichero found, trimmed.
QString NombreLeido(int Fichero) {
  QVariant nombre;
  LeerCampo(Fichero, QStringLiteral("NOM"), nombre);
  return nombre.toString().trimmed();
}

}  // namespace

QString TituloCuentaDeSubcuenta(int FicheroCuentas, int Lista, const QString& Codigo) {
  const QString codigo = Codigo.trimmed();
  // An account is shorter than its subaccount.
  for (qsizetype n = codigo.size() - 1; n >= 3; --n) {
    const qint64 cuenta = Prefijo(codigo, static_cast<int>(n));
    if (cuenta == 0 || !LocalizarRegistro(FicheroCuentas, cuenta)) continue;
    const QString nombre = NombreLeido(FicheroCuentas);
    if (!nombre.isEmpty()) return nombre;
  }
  const qint64 cuenta = Prefijo(codigo, 3);
  if (cuenta == 0 || !LocalizarRegistro2Claves(907, Lista, cuenta)) return QString();
  return NombreLeido(907);
}
