#include "accounting/BorradoEnlaceFacturacion.h"

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "data/BorrarRegistros.h"
#include "data/TransaccionAsiento.h"

namespace {

QString Texto(const TFilaDatos& f, const char* c) { return f.value(QString::fromLatin1(c)).toString().trimmed(); }
int Entero(const TFilaDatos& f, const char* c) { return f.value(QString::fromLatin1(c)).toInt(); }

void Rango(TCadenaFiltro& f, const char* Columna, int Desde, int Hasta) {
  if (Desde != 0) f.Anadir(MayorIgual(QString::fromLatin1(Columna), Desde));
  if (Hasta != 0) f.Anadir(MenorIgual(QString::fromLatin1(Columna), Hasta));
}

QString ClaveAsiento(const TFilaDatos& f) {
  return Texto(f, "CONEJE") + QLatin1Char('.') + Texto(f, "CONSER") + QLatin1Char('.') +
         QString::number(Entero(f, "CONDOC"));
}

TCadenaFiltro ClaveFactura(int Ano, const QString& Serie, int Numero) {
  return {Igual(QStringLiteral("ANOFAC"), Ano), Igual(QStringLiteral("SER"), Serie),
          Igual(QStringLiteral("COD"), Numero)};
}

}  // namespace

QString TDocumentoEnlazado::Documento() const {
  if (Tipo == 2) return QString::number(Numero);
  return QString::number(Ano) + QLatin1Char('.') + Serie + QLatin1Char('.') + QString::number(Numero);
}

TCadenaFiltro CondicionesFacturasEnlazadas(const TSeleccionEnlaces& s) {
  TCadenaFiltro f{Mayor(QStringLiteral("CONDOC"), 0)};
  if (s.Ano != 0) f.Anadir(Igual(QStringLiteral("ANOFAC"), s.Ano));
  if (!s.Serie.trimmed().isEmpty()) f.Anadir(Igual(QStringLiteral("SER"), s.Serie.trimmed()));
  if (s.TipoBorrado == 2)
    Rango(f, "COD", s.CodigoInicial, s.CodigoFinal);
  else
    Rango(f, "FECHA", s.FechaInicial, s.FechaFinal);
  return f;
}

TCadenaFiltro CondicionesRemesasEnlazadas(const TSeleccionEnlaces& s) {
  TCadenaFiltro f{Mayor(QStringLiteral("CONDOC"), 0)};
  Rango(f, "COD", s.CodigoInicial, s.CodigoFinal);
  return f;
}

QList<TDocumentoEnlazado> BuscarDocumentosEnlazados(const TSeleccionEnlaces& s,
                                                    const std::function<bool(const TDocumentoEnlazado&)>& Avance) {
  QList<TDocumentoEnlazado> r;
  const bool facturas = s.TipoDocumento != 2;
  const QList<TFilaDatos> filas =
      facturas ? LeerFilasFicheroCampos(5012, QStringLiteral("ANOFAC,SER,COD"),
                                        QStringLiteral("ANOFAC,SER,COD,FECHA,NOMCLI,CONSER,CONEJE,CONDOC,BOR,TOTAL"), 0,
                                        CondicionesFacturasEnlazadas(s))
               : LeerFilasFicheroCampos(5025, QStringLiteral("COD"),
                                        QStringLiteral("COD,FEC,CONEJE,CONSER,CONDOC,BOR"), 0,
                                        CondicionesRemesasEnlazadas(s));
  for (const TFilaDatos& f : filas) {
    TDocumentoEnlazado d;
    d.Tipo = facturas ? 1 : 2;
    d.Numero = Entero(f, "COD");
    d.Asiento = ClaveAsiento(f);
    d.Borrado = Texto(f, "BOR") == QLatin1String("*");
    if (facturas) {
      d.Ano = Entero(f, "ANOFAC");
      d.Serie = Texto(f, "SER");
      d.Fecha = Entero(f, "FECHA");
      d.Nombre = Texto(f, "NOMCLI");
      d.Total = f.value(QStringLiteral("TOTAL")).toDouble();
    } else {
      d.Fecha = Entero(f, "FEC");
    }
    r << d;
    if (Avance && Avance(d)) break;
  }
  return r;
}

void BorrarEnlaces(const QList<TDocumentoEnlazado>& Documentos,
                   const std::function<void(const TDocumentoEnlazado&)>& Avance) {
  TransaccionAsiento facturacion(TFicheroTransaccion{5012});
  for (const TDocumentoEnlazado& d : Documentos) {
    if (Avance) Avance(d);
    TValoresAsiento v;
    v.Texto("CONEJE", QString()).Texto("CONSER", QString()).Entero("CONDOC", 0);
    if (d.Tipo == 2) {
      v.Grabar(5025, {QString::number(d.Numero)});
      if (d.Borrado) BorrarRemesaFacturacion(d.Numero);
    } else {
      v.Grabar(5012, {QString::number(d.Ano), d.Serie, QString::number(d.Numero)});
      if (d.Borrado) BorrarFacturaFacturacion(d.Ano, d.Serie, d.Numero);
    }
  }
  facturacion.Confirmar();
}

void BorrarFacturaFacturacion(int Ano, const QString& Serie, int Numero) {
  for (int f : {5012, 5013, 5015}) BorrarRegistros(f, ClaveFactura(Ano, Serie, Numero));
}

void BorrarRemesaFacturacion(int Numero) {
  BorrarRegistros(5026, Igual(QStringLiteral("COD"), Numero));
  BorrarRegistros(5025, Igual(QStringLiteral("COD"), Numero));
}
