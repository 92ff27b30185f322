#include "tax/data/withholding/CalculoModelo180.h"

#include <QHash>
#include <QPair>

#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "tax/data/FilasCalculo.h"

namespace {

constexpr int kAsientos = 6;

const QString kCampos = QStringLiteral(
    "CLIPRO,NOMCLI,CIFCLI,BASRET,PORRET,CUORET,NIF_415_CLIPRO,POS_415_CLIPRO,SIT_415_CLIPRO,REFCAT_415_CLIPRO,"
    "TIPVIA_415_CLIPRO,DIRVIA_415_CLIPRO,TIPNUM_415_CLIPRO,NUMVIA_415_CLIPRO,CALNUM_415_CLIPRO,BLO_415_CLIPRO,"
    "PORTAL_415_CLIPRO,ESCVIA_415_CLIPRO,PISVIA_415_CLIPRO,PUEVIA_415_CLIPRO,POSINM_415_CLIPRO,CODMUN_415_CLIPRO,"
    "COMPLE_415_CLIPRO,POBINM_415_CLIPRO,MUNI_415_CLIPRO,PROINM_415_CLIPRO");

using namespace columnas_consulta;

TFactura180 LeerFactura(TClientDataSet* q) {
  TFactura180 f;
  f.Subcuenta = Texto(q, "CLIPRO");
  LeerRetencionFactura(q, f, &TFactura180::Cuota);
  TInmueble180& i = f.Inmueble;
  i.Situacion = Entero(q, "SIT_415_CLIPRO");
  i.Catastral = Texto(q, "REFCAT_415_CLIPRO");
  i.TipoVia = Texto(q, "TIPVIA_415_CLIPRO");
  i.Domicilio = Texto(q, "DIRVIA_415_CLIPRO");
  i.Numeracion = Texto(q, "TIPNUM_415_CLIPRO");
  i.Numero = Texto(q, "NUMVIA_415_CLIPRO");
  i.Calificador = Texto(q, "CALNUM_415_CLIPRO");
  i.Bloque = Texto(q, "BLO_415_CLIPRO");
  i.Portal = Texto(q, "PORTAL_415_CLIPRO");
  i.Escalera = Texto(q, "ESCVIA_415_CLIPRO");
  i.Piso = Texto(q, "PISVIA_415_CLIPRO");
  i.Puerta = Texto(q, "PUEVIA_415_CLIPRO");
  i.Postal = Entero(q, "POSINM_415_CLIPRO");
  i.CodMunicipio = Entero(q, "CODMUN_415_CLIPRO");
  i.Complemento = Texto(q, "COMPLE_415_CLIPRO");
  i.Poblacion = Texto(q, "POBINM_415_CLIPRO");
  i.Municipio = Texto(q, "MUNI_415_CLIPRO");
  i.Provincia = Entero(q, "PROINM_415_CLIPRO");
  return f;
}

}  // namespace

QString CamposModelo180() { return kCampos; }

TCadenaFiltro FiltroModelo180(int Ejercicio) {
  const QString fec = QStringLiteral("FEC");
  return TCadenaFiltro{MayorIgual(fec, Ejercicio * 10000 + 101), MenorIgual(fec, Ejercicio * 10000 + 1231),
                       Igual(QStringLiteral("ASITIP"), 2), Igual(QStringLiteral("TIPRET"), 2),
                       TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql)};
}

TAcumulado180 AcumularModelo180(const QList<TFactura180>& Facturas) {
  TAcumulado180 r;
  QHash<QPair<QString, QString>, int> indice;
  for (const TFactura180& f : Facturas) {
    const bool conNIF = !f.NIFSubcuenta.isEmpty();
    const QString nif = conNIF ? f.NIFSubcuenta : f.CIFFactura;
    const QPair<QString, QString> clave(nif, f.Subcuenta);
    auto i = indice.constFind(clave);
    if (i == indice.constEnd()) {
      if (r.Lineas.size() >= kMaximoLineas180) {
        r.Superado = true;
        break;
      }
      i = indice.insert(clave, static_cast<int>(r.Lineas.size()));
      r.Lineas << TLinea180();
    }
    TLinea180& l = r.Lineas[*i];
    l.Subcuenta = f.Subcuenta;
    l.NIF = nif;
    l.Provincia = conNIF ? ProvinciaPostal(f.PostalSubcuenta) : 0;
    l.Nombre = f.NombreFactura;
    l.Porcentaje = f.Porcentaje;
    l.Base = RedondearImporte(l.Base + f.Base);
    l.Retencion = RedondearImporte(l.Retencion + f.Cuota);
    l.Inmueble = f.Inmueble;
  }
  return r;
}

QList<TLinea180> CalcularModelo180(int Ejercicio) {
  const TAcumulado180 r = AcumularModelo180(LeerFilas<TFactura180>(
      kAsientos, QStringLiteral("FEC,EJE,SER,COD"), kCampos, FiltroModelo180(Ejercicio), &LeerFactura));
  if (r.Superado) MensajeAviso(QStringLiteral("Se ha superado el máximo de 400 perceptores"));
  return r.Lineas;
}

TTotales180 CalcularTotales180(const QList<double>& Bases, const QList<double>& Retenciones) {
  TTotales180 t;
  t.Perceptores = static_cast<int>(Bases.size());
  for (double b : Bases) t.Base = RedondearImporte(t.Base + b);
  for (double r : Retenciones) t.Retenciones = RedondearImporte(t.Retenciones + r);
  return t;
}

double RetencionLinea180(double Base, double Porcentaje, double Retencion) {
  if (qRound64(Base * 100) == 0 || qRound64(Porcentaje * 100) == 0) return Retencion;
  return RedondearImporte(Base * Porcentaje / 100);
}
