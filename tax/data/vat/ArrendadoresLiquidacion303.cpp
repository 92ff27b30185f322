#include "tax/data/vat/ArrendadoresLiquidacion303.h"

#include "accounting/CondicionesContables.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"

namespace {

void Sumar(double& Suma, double Valor) { Suma = RedondearImporte(Suma + Valor); }

QVariant Valor(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)); }
qint64 Entero(const TFilaDatos& f, const char* Columna) {
  const QVariant v = Valor(f, Columna);
  return v.typeId() == QMetaType::QString ? TextoAEntero(v.toString().trimmed()) : v.toLongLong();
}
double Real(const TFilaDatos& f, const char* Columna) {
  const QVariant v = Valor(f, Columna);
  return v.typeId() == QMetaType::QString ? TextoAReal(v.toString().trimmed()) : v.toDouble();
}

}  // namespace

bool ActividadesArrendador303(const QList<TActividadEmpresa303>& Actividades, const TNombreEpigrafe& Nombre,
                              TActividad303 (&Huecos)[6]) {
  if (Actividades.isEmpty()) return false;
  TActividad303 huecos[6];
  int n = 0;
  for (const TActividadEmpresa303& a : Actividades) {
    const QString normal = NormalizarTexto(a.Epigrafe, 3, 4);
    if (normal != QLatin1String("8611") && normal != QLatin1String("8612")) return false;
    TActividad303& h = huecos[n < 6 ? n : 5];
    if (n < 6) ++n;
    if (normal == QLatin1String("8612")) {
      h.Clave = QStringLiteral("3");
    } else if (a.Tipo == 1) {
      h.Clave = QStringLiteral("1");
    } else if (a.Tipo == 2 || a.Tipo == 3) {
      h.Clave = QStringLiteral("2");
    } else if (a.Tipo == 4) {
      h.Clave = QStringLiteral("4");
    }
    h.Epigrafe = h.Clave == QLatin1String("4") ? QString() : a.Epigrafe;
    h.Texto = Nombre ? Nombre(a.Tipo, a.Epigrafe) : QString();
  }
  for (int i = 0; i < 6; ++i) Huecos[i] = huecos[i];
  return true;
}

void VolumenesArrendador303(const QList<TFacturaVolumen303>& Facturas, TCasillas303& Casillas) {
  auto& k = Casillas.Casilla;
  k[80] = k[81] = k[82] = k[84] = k[87] = 0;
  for (const TFacturaVolumen303& f : Facturas) {
    switch (f.TipoFactura) {
      case 0:
      case 1:
      case 4:
      case 5:
      case 9: Sumar(k[f.CriterioCaja ? 81 : 80], f.TotalBase); break;
      case 2:
      case 3: Sumar(k[82], f.TotalBase); break;
      case 6:
      case 7: Sumar(k[84], f.TotalBase); break;
      default: break;
    }
    if (f.TipoFactura == 4) Sumar(k[87], f.TotalBase);
  }
  CalculoActividades(Casillas);
}

TCadenaFiltro FiltroVolumenesArrendador303(int Ejercicio) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), Ejercicio * 10000 + 101),
                       MenorIgual(QStringLiteral("FEC"), Ejercicio * 10000 + 1231), TCondicion(CondicionSinDoble),
                       Igual(QStringLiteral("ASITIP"), 1)};
}

QString NombreEpigrafe918(int Tipo, const QString& Epigrafe) {
  if (!LocalizarRegistro2Claves(918, Tipo, Epigrafe)) return QString();
  return LeerTextoCampo(918, "NOM").trimmed();
}

bool InformacionArrendadores303(int Ejercicio, TCasillas303& Casillas, TActividad303 (&Huecos)[6],
                                const TNombreEpigrafe& Nombre) {
  QList<TActividadEmpresa303> actividades;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(49, QStringLiteral("COD"), QStringLiteral("COD,TIP,EPI"), 0,
                                                    TCadenaFiltro()))
    actividades << TActividadEmpresa303{static_cast<int>(Entero(f, "TIP")), Valor(f, "EPI").toString().trimmed()};
  TActividad303 huecos[6];
  if (!ActividadesArrendador303(actividades, Nombre ? Nombre : TNombreEpigrafe(&NombreEpigrafe918), huecos))
    return false;
  QList<TFacturaVolumen303> facturas;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(
           6, QStringLiteral("EJE,SER,COD"), QStringLiteral("EJE,SER,COD,TIPFAC,TOTBAS,SUB2"), 0,
           FiltroVolumenesArrendador303(Ejercicio)))
    facturas << TFacturaVolumen303{static_cast<int>(Entero(f, "TIPFAC")), Real(f, "TOTBAS"),
                                   Valor(f, "SUB2").toString().trimmed() == QLatin1String("*")};
  for (int i = 0; i < 6; ++i) Huecos[i] = huecos[i];
  VolumenesArrendador303(facturas, Casillas);
  return true;
}
