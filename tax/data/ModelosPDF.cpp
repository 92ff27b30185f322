#include "tax/data/ModelosPDF.h"

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"

namespace {

TFilaDatos RegistroEmpresa() {
  const QList<TFilaDatos> filas = LeerFilasFicheroCampos(
      12, QStringLiteral("COD"), QStringLiteral("COD,FISEMP,NOMEMP,VIAEMP,DOMEMP,NUMEMP,POSEMP,POBEMP,PROEMP,CIFEMP,PERCON"),
      0, TCadenaFiltro{Igual(QStringLiteral("COD"), 1)});
  return filas.isEmpty() ? TFilaDatos() : filas.first();
}

QString Texto(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)).toString().trimmed(); }

}  // namespace

QString PoblacionConPostal(int Postal, const QString& Poblacion, const QString& Separador) {
  if (Postal == 0) return Poblacion;
  return EnteroATexto(Postal, 5) + Separador + Poblacion;
}

QString CamposEmpresaCarta347(const QString& Campo, bool* Conocido) {
  static const QStringList campos = {QStringLiteral("EMPRESA"),   QStringLiteral("DIRECCION"),
                                     QStringLiteral("CP_POBLACION"), QStringLiteral("POBLACION"),
                                     QStringLiteral("PROVINCIA"), QStringLiteral("CIF"),
                                     QStringLiteral("REPRESENTANTE")};
  const bool conocido = campos.contains(Campo);
  if (Conocido) *Conocido = conocido;
  if (!conocido) return QString();
  const TFilaDatos f = RegistroEmpresa();
  if (Campo == QLatin1String("EMPRESA")) {
    const QString fiscal = Texto(f, "FISEMP");
    return fiscal.isEmpty() ? Texto(f, "NOMEMP") : fiscal + QLatin1Char(' ') + Texto(f, "NOMEMP");
  }
  if (Campo == QLatin1String("DIRECCION")) {
    QString d = Texto(f, "VIAEMP") + QLatin1Char(' ') + Texto(f, "DOMEMP");
    if (!Texto(f, "NUMEMP").isEmpty()) d += QStringLiteral(", ") + Texto(f, "NUMEMP");
    return d;
  }
  if (Campo == QLatin1String("CP_POBLACION"))
    return PoblacionConPostal(f.value(QStringLiteral("POSEMP")).toInt(), Texto(f, "POBEMP"), QStringLiteral(". "));
  if (Campo == QLatin1String("POBLACION")) return Texto(f, "POBEMP");
  if (Campo == QLatin1String("PROVINCIA")) return Texto(f, "PROEMP");
  if (Campo == QLatin1String("CIF")) return Texto(f, "CIFEMP");
  return Texto(f, "PERCON");
}
