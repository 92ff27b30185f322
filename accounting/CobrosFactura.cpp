#include "accounting/CobrosFactura.h"

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/ModificarRegistros.h"

namespace {

constexpr int kTipoIntroduccionCobro = 13;

QString Texto(const TFilaDatos& Fila, const char* Columna) {
  return Fila.value(QLatin1String(Columna)).toString().trimmed();
}

qlonglong Entero(const TFilaDatos& Fila, const char* Columna) {
  const QVariant v = Fila.value(QLatin1String(Columna));
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toLongLong();
  return v.toLongLong();
}

void DeshacerPunteoAsiento(const QString& P, const QString& S, int D) {
  const QList<TFilaDatos> lineas =
      LeerFilasFichero(7, QStringLiteral("EJE,SER,COD,LIN"), 0,
                       TCadenaFiltro{Igual(QStringLiteral("EJE"), P), Igual(QStringLiteral("SER"), S),
                                     Igual(QStringLiteral("COD"), D), Igual(QStringLiteral("LINPUN"), 1)});
  for (const TFilaDatos& linea : lineas) {
    const QList<TFilaDatos> ledger = LeerFilasFichero(
        94, QStringLiteral("EJE,CTA,LIN"), 0,
        TCadenaFiltro{Igual(QStringLiteral("EJE"), P), Igual(QStringLiteral("SER"), S), Igual(QStringLiteral("DOC"), D),
                      Igual(QStringLiteral("LINDET"), Entero(linea, "LIN")), Mayor(QStringLiteral("LIN"), 100000)});
    for (const TFilaDatos& par : ledger) {
      const QString cta = Texto(par, "CTA");
      const qlonglong grupo = Entero(par, "NUMPUN");
      const auto delGrupo = [&](bool Extracto) {
        return TCadenaFiltro{Igual(QStringLiteral("EJE"), P), Igual(QStringLiteral("CTA"), cta),
                             Igual(QStringLiteral("NUMPUN"), grupo),
                             Extracto ? Menor(QStringLiteral("LIN"), 100000) : Mayor(QStringLiteral("LIN"), 100000)};
      };
      // A group already dissolved through another line is not found again.
      if (grupo == 0) continue;
      ModificarRegistrosCondicion(94, QStringLiteral("PUN,NUMPUN"), QStringLiteral("ÿ0"), delGrupo(true));
      for (const TFilaDatos& otra : LeerFilasFichero(94, QStringLiteral("EJE,CTA,LIN"), 0, delGrupo(false))) {
        ModificarRegistrosCondicion(
            7, QStringLiteral("LINPUN"), QStringLiteral("0"),
            TCadenaFiltro{Igual(QStringLiteral("EJE"), P), Igual(QStringLiteral("SER"), Texto(otra, "SER")),
                          Igual(QStringLiteral("COD"), Entero(otra, "DOC")),
                          Igual(QStringLiteral("LIN"), Entero(otra, "LINDET"))});
        BorrarRegistros(94, TCadenaFiltro{Igual(QStringLiteral("EJE"), P), Igual(QStringLiteral("CTA"), cta),
                                          Igual(QStringLiteral("LIN"), Entero(otra, "LIN"))});
      }
    }
  }
}

// The entry is there and was generated from an invoice's collection line.
bool EsAsientoCobro(const TClaveAsientoCobro& Clave) {
  if (Clave.Periodo.isEmpty() || Clave.Serie.isEmpty()) return false;
  const QList<TFilaDatos> cabecera = LeerFilasFichero(
      6, QString(), 0,
      TCadenaFiltro{Igual(QStringLiteral("EJE"), Clave.Periodo), Igual(QStringLiteral("SER"), Clave.Serie),
                    Igual(QStringLiteral("COD"), Clave.Documento)});
  return !cabecera.isEmpty() && Entero(cabecera.first(), "TIPINT") == kTipoIntroduccionCobro;
}

}  // namespace

void DeshacerPunteoFactura(const QString& Periodo, const QString& Serie, int Documento,
                           const QList<TClaveAsientoCobro>& Cobros) {
  DeshacerPunteoAsiento(Periodo, Serie, Documento);
  for (const TClaveAsientoCobro& c : Cobros)
    if (EsAsientoCobro(c)) DeshacerPunteoAsiento(c.Periodo, c.Serie, c.Documento);
}

bool BorrarAsientoCobro(const TClaveAsientoCobro& Clave) {
  if (!EsAsientoCobro(Clave)) return false;
  BorrarAsiento(true, Clave.Periodo, Clave.Serie, Clave.Documento, false);
  return true;
}

int GrabarAsientoCobro(TAsientoCobro& c) {
  RegistroMaestro m;
  m.Periodo = c.Periodo;
  m.Serie = c.Serie;
  m.Documento = c.Documento;
  m.NumeroPropuesto = c.Documento != 0;
  m.Fecha = c.Fecha;
  m.Concepto = c.Concepto;
  m.Importe = c.Importe;
  m.Doble = c.Doble;
  m.Tipo = 0;
  m.TipoIntroduccion = kTipoIntroduccionCobro;
  if (const int r = GrabarAsiento(true, m)) {
    c.TextoIncidencias = m.TextoIncidencias;
    return r;
  }
  c.Periodo = m.Periodo;
  c.Documento = m.Documento;
  const auto linea = [&](int n, const QString& cuenta, const QString& contra, bool debe) {
    RegistroDetalle d;
    d.Periodo = m.Periodo;
    d.Serie = m.Serie;
    d.Documento = m.Documento;
    d.Linea = n;
    d.Fecha = c.Fecha;
    d.Cuenta = cuenta;
    d.Concepto = c.Concepto;
    (debe ? d.Debe : d.Haber) = c.Importe;
    d.Contra = contra;
    d.Doble = c.Doble;
    if (n == 1) d.Tercero = c.Tercero;
    GrabarApunte(true, m, d);
  };
  // Issued: the cash subaccount receives; received: the supplier is paid.
  const QString primera = c.Emitida ? c.SubcuentaCobro : c.CuentaCP;
  const QString segunda = c.Emitida ? c.CuentaCP : c.SubcuentaCobro;
  linea(1, primera, segunda, true);
  linea(2, segunda, primera, false);
  return 0;
}
