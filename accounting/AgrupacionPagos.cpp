#include "accounting/AgrupacionPagos.h"

#include <algorithm>

#include "accounting/Asientos.h"
#include "accounting/Vencimientos.h"
#include "common/Errores.h"
#include "data/BorrarRegistros.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"

const char* const kPeriodoAgrupacion = "0";
const char* const kSerieAgrupacion = kSerieGruposPagos;

namespace {

constexpr int kVencimientos = 27;

using columnas::Texto;
using columnas::Entero;
using columnas::Real;

QList<TPagoAgrupable> Leer(const QString& Orden, const TCadenaFiltro& Filtro) {
  QList<TPagoAgrupable> r;
  TConsultaAbierta q(AbrirConsulta(kVencimientos, Orden,
                                   QStringLiteral("EJE,SER,DOC,NUM,CLIPRO,TIPVEN,VEN,COBPAG,IMP,FEC_6_EJE_SER_DOC,"
                                                  "FAC_6_EJE_SER_DOC,NOM_415_CLIPRO,NOM_28_TIPVEN"),
                                   0, Filtro));
  if (!q) return r;
  for (q->First(); !q->Eof(); q->Next()) {
    TPagoAgrupable p;
    p.Periodo = Texto(q.get(), "EJE");
    p.Serie = Texto(q.get(), "SER");
    p.Documento = Entero(q.get(), "DOC");
    p.Numero = Entero(q.get(), "NUM");
    p.Proveedor = Texto(q.get(), "CLIPRO");
    p.TipoVencimiento = Texto(q.get(), "TIPVEN");
    p.Vencimiento = Entero(q.get(), "VEN");
    p.CuentaPago = Texto(q.get(), "COBPAG");
    p.Importe = RedondearImporte(Real(q.get(), "IMP"));
    p.FechaFactura = Entero(q.get(), "FEC_6_EJE_SER_DOC");
    p.Factura = Texto(q.get(), "FAC_6_EJE_SER_DOC");
    p.NombreProveedor = Texto(q.get(), "NOM_415_CLIPRO");
    p.NombreTipo = Texto(q.get(), "NOM_28_TIPVEN");
    r << p;
  }
  return r;
}

void Rangos(TCadenaFiltro& f, const QString& Columna, int Desde, int Hasta) {
  if (Desde != 0) f << MayorIgual(Columna, Desde);
  if (Hasta != 0) f << MenorIgual(Columna, Hasta);
}

QStringList Clave(const QString& Periodo, const QString& Serie, int Documento, int Numero) {
  return {Periodo, Serie, QString::number(Documento), QString::number(Numero)};
}

}  // namespace

QList<TPagoAgrupable> LocalizarVencimientos(const TSeleccionPagos& s) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("TIP"), 2);
  if (!s.Proveedor.isEmpty()) f << Igual(QStringLiteral("CLIPRO"), s.Proveedor);
  if (!s.Tipo.isEmpty()) f << Igual(QStringLiteral("TIPVEN"), s.Tipo);
  if (!s.Periodo.isEmpty()) f << Igual(QStringLiteral("EJE"), s.Periodo);
  if (!s.Serie.isEmpty()) f << Igual(QStringLiteral("SER"), s.Serie);
  Rangos(f, QStringLiteral("DOC"), s.DocumentoInicial, s.DocumentoFinal);
  Rangos(f, QStringLiteral("VEN"), s.FechaInicial, s.FechaFinal);
  if (s.Situacion == 2) f << TCondicion("(VAL='*' AND (LIS='' OR LIS IS NULL))"_sql);
  if (s.Situacion == 3) f << TCondicion("(VAL='*' AND LIS='*')"_sql);
  f << TCondicion("(AGR=0 OR AGR IS NULL)"_sql);
  return Leer(QStringLiteral("EJE,SER,DOC,NUM"), f);
}

QList<TPagoAgrupable> LocalizarAgrupaciones(const TSeleccionPagos& s) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("TIP"), kTipoAgrupacion);
  if (!s.Proveedor.isEmpty()) f << Igual(QStringLiteral("CLIPRO"), s.Proveedor);
  Rangos(f, QStringLiteral("NUM"), s.DocumentoInicial, s.DocumentoFinal);
  Rangos(f, QStringLiteral("VEN"), s.FechaInicial, s.FechaFinal);
  return Leer(QStringLiteral("NUM"), f);
}

QList<TPagoAgrupable> RecibosAgrupados(int Numero) {
  return Leer(QStringLiteral("EJE,SER,DOC,NUM"), TCadenaFiltro(Igual(QStringLiteral("AGR"), Numero)));
}

QList<TRegistros> FormarGrupos(const QList<QPair<int, TPagoAgrupable>>& Marcados) {
  QList<TRegistros> grupos;
  for (const auto& [linea, p] : Marcados) {
    auto it = std::find_if(grupos.begin(), grupos.end(), [&p](const TRegistros& g) {
      return g.Proveedor == p.Proveedor && g.CuentaBanco == p.CuentaPago && g.Vencimiento == p.Vencimiento &&
             g.TipoPago == p.TipoVencimiento;
    });
    if (it == grupos.end()) {
      TRegistros g;
      g.Proveedor = p.Proveedor;
      g.CuentaBanco = p.CuentaPago;
      g.Vencimiento = p.Vencimiento;
      g.TipoPago = p.TipoVencimiento;
      grupos << g;
      it = grupos.end() - 1;
    }
    ++it->NumeroRecibos;
    it->ImporteTotal = RedondearImporte(it->ImporteTotal + p.Importe);
    it->Detalles << TRegistrosDetalle{linea, p.Periodo, p.Serie, p.Documento, p.Numero, p.Importe, p.Factura,
                                      p.FechaFactura};
  }
  return grupos;
}

int GrabarAgrupacion(const TRegistros& Grupo) {
  const QString periodo = QString::fromLatin1(kPeriodoAgrupacion);
  const QString serie = QString::fromLatin1(kSerieAgrupacion);
  for (int intento = 0;; ++intento) {
    try {
      TransaccionAsiento transaccion(TFicheroTransaccion{kVencimientos});
      QVariant siguiente;
      SiguienteCodigo(kVencimientos, periodo + QChar(0x00FF) + serie + QChar(0x00FF) + QString::number(kDocumentoAgrupacion),
                      siguiente);
      int numero = qMax(1, siguiente.toInt());
      while (LocalizarRegistro4Claves(kVencimientos, periodo, serie, kDocumentoAgrupacion, numero)) ++numero;
      // The whole record in one insert, refused when the key is there.
      TValoresAsiento()
          .Texto("CLIPRO", Grupo.Proveedor)
          .Entero("VEN", Grupo.Vencimiento)
          .Importe("IMP", Grupo.ImporteTotal)
          .Entero("TIP", kTipoAgrupacion)
          .Texto("COBPAG", Grupo.CuentaBanco)
          .Texto("TIPVEN", Grupo.TipoPago)
          .GrabarConClave(kVencimientos, Clave(periodo, serie, kDocumentoAgrupacion, numero), true);
      for (const TRegistrosDetalle& d : Grupo.Detalles)
        TValoresAsiento().Entero("AGR", numero).Grabar(kVencimientos, Clave(d.Periodo, d.Serie, d.Documento, d.Recibo));
      transaccion.Confirmar();
      return numero;
    } catch (const ErrorBaseDatos&) {
      // Another workstation took the number: the group again, on the next.
      if (intento >= 4) throw;
    }
  }
}

void LiberarAgrupacion(int Numero) {
  if (Numero <= 0) return;
  TransaccionAsiento transaccion(TFicheroTransaccion{kVencimientos});
  ModificarRegistrosCondicion(kVencimientos, QStringLiteral("AGR"), QStringLiteral("0"),
                              TCadenaFiltro(Igual(QStringLiteral("AGR"), Numero)));
  BorrarRegistro4Claves(kVencimientos, QString::fromLatin1(kPeriodoAgrupacion), QString::fromLatin1(kSerieAgrupacion),
                        kDocumentoAgrupacion, Numero);
  transaccion.Confirmar();
}
