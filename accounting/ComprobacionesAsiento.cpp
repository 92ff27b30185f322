#include "accounting/ComprobacionesAsiento.h"

#include <QDir>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesFechas.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/ModificarRegistros.h"

namespace {

bool EsGastoIngreso(const QString& Subcuenta) {
  return Subcuenta.startsWith(QLatin1Char('6')) || Subcuenta.startsWith(QLatin1Char('7'));
}

QString Texto(const TFilaDatos& Fila, const char* Columna) {
  return Fila.value(QLatin1String(Columna)).toString().trimmed();
}

qlonglong Entero(const TFilaDatos& Fila, const char* Columna) {
  return Fila.value(QLatin1String(Columna)).toLongLong();
}

}  // namespace

double TotalGastosIngresos(const QList<TApunteComprobado>& Lineas) {
  double total = 0.0;
  for (const TApunteComprobado& l : Lineas)
    if (EsGastoIngreso(l.Subcuenta)) total = RedondearImporte(total + l.Debe - l.Haber);
  return total;
}

bool HayGastosIngresos(const QList<TApunteComprobado>& Lineas) {
  for (const TApunteComprobado& l : Lineas)
    if (EsGastoIngreso(l.Subcuenta)) return true;
  return false;
}

bool HayLineasIVA(const QList<TApunteComprobado>& Lineas) {
  for (const TApunteComprobado& l : Lineas)
    if (l.Subcuenta.startsWith(QLatin1String("472")) || l.Subcuenta.startsWith(QLatin1String("477"))) return true;
  return false;
}

bool ImportesDistintos(double A, double B) { return RedondearImporte(A - B) != 0.0; }

QStringList Contrapartidas(const QList<TApunteComprobado>& Lineas, const QStringList& Anteriores) {
  QString debe, haber;
  bool hayDebe = false, hayHaber = false;
  for (const TApunteComprobado& l : Lineas) {
    if (l.Debe != 0.0) {
      if (!hayDebe) {
        debe = l.Subcuenta;
        hayDebe = true;
      } else if (l.Subcuenta != debe) {
        debe = QStringLiteral(" ");
      }
    }
    if (l.Haber != 0.0) {
      if (!hayHaber) {
        haber = l.Subcuenta;
        hayHaber = true;
      } else if (l.Subcuenta != haber) {
        haber = QStringLiteral(" ");
      }
    }
  }
  QStringList contra;
  for (int i = 0; i < Lineas.size(); ++i) {
    const TApunteComprobado& l = Lineas.at(i);
    QString c = Anteriores.value(i);
    if (l.Debe != 0.0) c = haber.trimmed();
    if (l.Haber != 0.0) c = debe.trimmed();
    contra << c;
  }
  return contra;
}

bool MesBloqueado(const TArreglo<int, 1, 12>& Bloqueos, int Fecha, bool EsFactura) {
  const int mes = DescomponerFecha(Fecha).Mes;
  if (mes < 1 || mes > 12) return false;
  const int bloqueo = Bloqueos[mes];
  return bloqueo == 1 || (bloqueo == 2 && EsFactura);
}

bool MesBloqueado(const QString& Meses, int Fecha, bool EsFactura) {
  return MesBloqueado(MesesBloqueados(Meses), Fecha, EsFactura);
}

bool MesBloqueadoAsiento(const TPeriodosLeidos& Periodo, int Fecha, int TipoMovimiento) {
  return MesBloqueado(Periodo.MesBloqueado, Fecha, TipoMovimiento != 0);
}

QString TextoMesBloqueado(int Fecha) {
  return QStringLiteral("La modificación de datos del mes de ") + NombreMes(DescomponerFecha(Fecha).Mes, false) +
         QStringLiteral(" está bloqueada");
}

bool BuscarSubcuentaBloqueada(const QStringList& Subcuentas, int Fecha, QString& Subcuenta, int& FechaBloqueo) {
  for (const QString& cta : Subcuentas) {
    if (cta.trimmed().isEmpty()) continue;
    const QList<TFilaDatos> filas =
        LeerFilasFichero(451, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("CTA"), cta.trimmed())});
    if (filas.isEmpty()) continue;
    const int hasta = static_cast<int>(Entero(filas.first(), "FEC"));
    if (Fecha <= hasta) {
      Subcuenta = cta.trimmed();
      FechaBloqueo = hasta;
      return true;
    }
  }
  return false;
}

bool TipoIVAAnterior2012(const QList<double>& Porcentajes, int FechaFactura) {
  if (FechaFactura < 20120901) return false;
  for (double p : Porcentajes)
    if (p == 18.0 || p == 8.0) return true;
  return false;
}

QString OrigenAsiento(int TipoIntroduccion) {
  // The words are the program's own, never taken from the data.
  static const char* const kOrigenes[] = {"",
                                          "facturas",
                                          "tesorería",
                                          "apertura de ejercicio",
                                          "cierre de ejercicio",
                                          "pérdidas y ganancias",
                                          "regularización de existencias",
                                          "modelo 303",
                                          "amortizaciones",
                                          "traspaso de nóminas",
                                          "modelo 115",
                                          "modelo 111",
                                          "cierre grupos 8 y 9",
                                          "facturas"};
  if (TipoIntroduccion < 0 || TipoIntroduccion > 13) return QString();
  return QString::fromUtf8(kOrigenes[TipoIntroduccion]);
}

void DeshacerPunteo(const QString& Periodo, const QString& Serie, int Documento) {
  const QList<TFilaDatos> lineas =
      LeerFilasFichero(7, QStringLiteral("EJE,SER,COD,LIN"), 0,
                       TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Serie),
                                     Igual(QStringLiteral("COD"), Documento), Igual(QStringLiteral("LINPUN"), 1)});
  for (const TFilaDatos& linea : lineas) {
    const QList<TFilaDatos> pares = LeerFilasFichero(
        94, QStringLiteral("EJE,CTA,LIN"), 0,
        TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Serie),
                      Igual(QStringLiteral("DOC"), Documento), Igual(QStringLiteral("LINDET"), Entero(linea, "LIN")),
                      Mayor(QStringLiteral("LIN"), 100000)});
    for (const TFilaDatos& par : pares) {
      const QString cta = Texto(par, "CTA");
      const qlonglong grupo = Entero(par, "NUMPUN");
      const auto delGrupo = [&](bool Extracto) {
        return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("CTA"), cta),
                             Igual(QStringLiteral("NUMPUN"), grupo),
                             Extracto ? Menor(QStringLiteral("LIN"), 100000) : Mayor(QStringLiteral("LIN"), 100000)};
      };
      // The bank movements of the group are free again.
      ModificarRegistrosCondicion(94, QStringLiteral("PUN,NUMPUN"), QStringLiteral("ÿ0"), delGrupo(true));
      BorrarRegistros(94, TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("CTA"), cta),
                                        Igual(QStringLiteral("LIN"), Entero(par, "LIN"))});
      // The other journal lines of the group are no longer paired either.
      for (const TFilaDatos& otra : LeerFilasFichero(94, QStringLiteral("EJE,CTA,LIN"), 0, delGrupo(false))) {
        ModificarRegistrosCondicion(
            7, QStringLiteral("LINPUN"), QStringLiteral("0"),
            TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Texto(otra, "SER")),
                          Igual(QStringLiteral("COD"), Entero(otra, "DOC")),
                          Igual(QStringLiteral("LIN"), Entero(otra, "LINDET"))});
        BorrarRegistros(94, TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("CTA"), cta),
                                          Igual(QStringLiteral("LIN"), Entero(otra, "LIN"))});
      }
    }
    // The entry's own line is no longer paired either.
    ModificarRegistrosCondicion(7, QStringLiteral("LINPUN"), QStringLiteral("0"),
                                TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Serie),
                                              Igual(QStringLiteral("COD"), Documento),
                                              Igual(QStringLiteral("LIN"), Entero(linea, "LIN"))});
  }
}

QStringList DocumentosGuardadosAsiento(const QString& Carpeta, const QString& BaseDatos, const QString& Periodo,
                                       const QString& Serie, int Documento) {
  if (Carpeta.trimmed().isEmpty()) return {};
  const QString prefijo = QStringList{BaseDatos, Periodo, Serie, QString::number(Documento)}.join(QLatin1Char('_')) +
                          QLatin1Char('_');
  QStringList nombres;
  // Every file of the folder compared by name: nothing typed becomes a
  // pattern.
  for (const QString& n : QDir(Carpeta).entryList(QDir::Files, QDir::Name))
    if (n.startsWith(prefijo, Qt::CaseInsensitive) && !n.contains(QLatin1Char('/'))) nombres << n;
  return nombres;
}
