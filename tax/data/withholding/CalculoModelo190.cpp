#include "tax/data/withholding/CalculoModelo190.h"

#include <QHash>
#include <QSet>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "tax/data/FilasCalculo.h"

namespace {

constexpr int kAsientos = 6;
constexpr int kNIFComun = 45001;
// Tax ids asked of the common register in one statement.
constexpr int kNIFPorLectura = 100;

const QString kCampos = QStringLiteral(
    "TIPRET,BASRET,CUORET,CIFCLI,NOMCLI,GEN_415_CLIPRO,NIF_415_CLIPRO,NOM_415_CLIPRO,POS_415_CLIPRO,"
    "TIP_415_CLIPRO,SUBCLA_415_CLIPRO");

using columnas_consulta::LeerFilas;
using columnas_consulta::LeerTerceroFactura;
using columnas_consulta::ProvinciaPostal;

// Upper case, digits and letters only, at most nine characters.
QString NIF190(const QString& Texto) { return NormalizarTexto(Texto, 2, 14).trimmed().left(9); }

TFactura190 LeerFactura(TClientDataSet* q) {
  TFactura190 f;
  f.TipoRetencion = static_cast<int>(q->FieldByName(QStringLiteral("TIPRET"))->AsInteger());
  f.Base = q->FieldByName(QStringLiteral("BASRET"))->AsFloat();
  f.Cuota = q->FieldByName(QStringLiteral("CUORET"))->AsFloat();
  LeerTerceroFactura(q, f);
  f.PostalSubcuenta = static_cast<int>(q->FieldByName(QStringLiteral("POS_415_CLIPRO"))->AsInteger());
  f.Subclave = static_cast<int>(q->FieldByName(QStringLiteral("SUBCLA_415_CLIPRO"))->AsInteger());
  return f;
}

// The common register's postcodes for the tax ids, a few statements for
// all of them.
QHash<QString, int> PostalesComun(const QStringList& NIF) {
  QHash<QString, int> postales;
  for (qsizetype i = 0; i < NIF.size(); i += kNIFPorLectura)
    for (const TFilaDatos& f : LeerFilasFicheroCampos(kNIFComun, QStringLiteral("NIF"), QStringLiteral("NIF,POS"), 0,
                                                      FiltroNIFComun190(NIF.mid(i, kNIFPorLectura))))
      postales.insert(f.value(QStringLiteral("NIF")).toString().trimmed(), f.value(QStringLiteral("POS")).toInt());
  return postales;
}

}  // namespace

QString CamposModelo190() { return kCampos; }

TCadenaFiltro FiltroModelo190(int Ejercicio) {
  const QString fec = QStringLiteral("FEC"), tipret = QStringLiteral("TIPRET");
  return TCadenaFiltro{MayorIgual(fec, Ejercicio * 10000 + 101), MenorIgual(fec, Ejercicio * 10000 + 1231),
                       Igual(QStringLiteral("ASITIP"), 2),
                       Igual(tipret, 1) || Igual(tipret, 4) || Igual(tipret, 5),
                       TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql)};
}

TCadenaFiltro FiltroNIFComun190(const QStringList& NIF) {
  if (NIF.isEmpty()) return TCadenaFiltro{Igual(QStringLiteral("NIF"), QString())};
  TCondicion c = Igual(QStringLiteral("NIF"), NIF.first());
  for (qsizetype i = 1; i < NIF.size(); ++i) c = c || Igual(QStringLiteral("NIF"), NIF.at(i));
  return TCadenaFiltro{c};
}

TAcumulado190 AcumularModelo190(const QList<TFactura190>& Facturas, const TPostalesComun190& Comun) {
  TAcumulado190 r;
  // The common register's postcodes of the generic subaccounts' tax ids,
  // read once for all of them.
  QHash<QString, int> postales;
  if (Comun) {
    QStringList genericos;
    QSet<QString> vistos;
    for (const TFactura190& f : Facturas) {
      const QString nif = NIF190(f.CIFFactura);
      if (f.SubcuentaGenerica && !nif.isEmpty() && !vistos.contains(nif)) {
        vistos.insert(nif);
        genericos << nif;
      }
    }
    if (!genericos.isEmpty()) postales = Comun(genericos);
  }
  QHash<QString, int> indice;
  for (const TFactura190& f : Facturas) {
    TPerceptor190 datos;
    if (f.SubcuentaGenerica) {
      datos.NIF = NIF190(f.CIFFactura);
      datos.Nombre = f.NombreFactura;
      const auto p = postales.constFind(datos.NIF);
      datos.Provincia = p == postales.constEnd() ? 0 : ProvinciaPostal(*p);
      datos.Subclave = 0;
    } else {
      datos.NIF = NIF190(f.NIFSubcuenta);
      datos.Nombre = f.NombreSubcuenta;
      datos.Provincia = ProvinciaPostal(f.PostalSubcuenta);
      datos.Subclave = f.Subclave;
    }
    auto i = indice.constFind(datos.NIF);
    if (i == indice.constEnd()) {
      if (r.Perceptores.size() >= kMaximoPerceptores190) {
        r.Superado = true;
        break;
      }
      i = indice.insert(datos.NIF, static_cast<int>(r.Perceptores.size()));
      r.Perceptores << TPerceptor190();
    }
    TPerceptor190& p = r.Perceptores[*i];
    p.NIF = datos.NIF;
    p.Nombre = datos.Nombre;
    p.Provincia = datos.Provincia;
    p.Base = RedondearImporte(p.Base + f.Base);
    p.Retencion = RedondearImporte(p.Retencion + f.Cuota);
    p.Clave = f.TipoRetencion == 1 ? QStringLiteral("G") : QStringLiteral("H");
    p.Subclave = datos.Subclave;
  }
  return r;
}

QList<TPerceptor190> CalcularModelo190(int Ejercicio) {
  const QList<TFactura190> facturas = LeerFilas<TFactura190>(
      kAsientos, QStringLiteral("FEC,EJE,SER,COD"), kCampos, FiltroModelo190(Ejercicio), &LeerFactura);
  TPostalesComun190 comun;
  const TAplicacion* a = ObtenerAplicacion();
  if (a && a->HayVZKComun) comun = PostalesComun;
  const TAcumulado190 r = AcumularModelo190(facturas, comun);
  if (r.Superado) MensajeAviso(QStringLiteral("Se ha superado el máximo de 400 perceptores"));
  return r.Perceptores;
}
