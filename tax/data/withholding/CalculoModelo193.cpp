#include "tax/data/withholding/CalculoModelo193.h"

#include <QHash>
#include <cmath>

#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "tax/data/FilasCalculo.h"
#include "tax/data/withholding/Retenciones111y123.h"

namespace {

constexpr int kAsientos = 6;
constexpr int kSocios = 33;
constexpr int kLineasAsiento = 7;

using namespace columnas_consulta;

const QString kCamposFacturas =
    QStringLiteral("CLIPRO,NOMCLI,CIFCLI,BASRET,PORRET,CUORET,NIF_415_CLIPRO,POS_415_CLIPRO");

}  // namespace

QString CamposModelo193() { return kCamposFacturas; }

TCadenaFiltro FiltroModelo193(int Ejercicio) {
  return TCadenaFiltro{MayorIgual(QStringLiteral("FEC"), Ejercicio * 10000 + 101),
                       MenorIgual(QStringLiteral("FEC"), Ejercicio * 10000 + 1231), Igual(QStringLiteral("ASITIP"), 2),
                       Igual(QStringLiteral("TIPRET"), 6), TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL)"_sql)};
}

double PorcentajeSocio193(double Base, double Retencion) {
  if (std::llround(Base * 100.0) == 0) return kPorcentajeSocios193;
  return RedondearImporte(Retencion / Base * 100.0);
}

TResultado193 AcumularModelo193(const QList<TFactura193>& Facturas, const QList<TSocio193>& Socios,
                                const QString& CuentaRetencion, const QList<TLineaDividendo>& Lineas) {
  TResultado193 r;
  QHash<QString, qsizetype> indice;
  for (const TFactura193& f : Facturas) {
    const QString nif = f.NIFSubcuenta.trimmed().isEmpty() ? f.CIFFactura : f.NIFSubcuenta.trimmed();
    auto i = indice.constFind(nif);
    if (i == indice.constEnd()) {
      if (r.Lineas.size() >= kMaximoPerceptores193) {
        r.Excedido = true;
        break;
      }
      TPerceptor193 p;
      p.NIF = nif;
      p.Clave = 3;
      p.Naturaleza = 4;
      i = indice.insert(nif, r.Lineas.size());
      r.Lineas << p;
    }
    TPerceptor193& p = r.Lineas[*i];
    p.Nombre = f.NombreFactura;
    // No subaccount (or none found) gives postcode 0, province 0.
    p.Provincia = ProvinciaPostal(f.PostalSubcuenta);
    p.Porcentaje = f.Porcentaje;
    p.Base = RedondearImporte(p.Base + f.Base);
    p.Retencion = RedondearImporte(p.Retencion + f.Retencion);
  }

  // The partners' sums in one pass over the journal lines.
  struct TSumas {
    double Dividendos = 0.0, Retenido = 0.0;
  };
  QHash<QString, TSumas> sumas;
  for (const TSocio193& s : Socios) sumas.insert(s.Cuenta.trimmed(), TSumas());
  const QString retencion = CuentaRetencion.trimmed();
  for (const TLineaDividendo& l : Lineas) {
    const QString cta = l.Cuenta.trimmed();
    if (auto i = sumas.find(cta); i != sumas.end()) i->Dividendos = RedondearImporte(i->Dividendos + l.Debe);
    if (cta == retencion)
      if (auto i = sumas.find(l.Contrapartida.trimmed()); i != sumas.end())
        i->Retenido = RedondearImporte(i->Retenido + l.Haber);
  }
  for (const TSocio193& s : Socios) {
    if (r.Lineas.size() >= kMaximoPerceptores193) {
      r.Excedido = true;
      break;
    }
    const TSumas t = sumas.value(s.Cuenta.trimmed());
    TPerceptor193 p;
    p.NIF = s.NIF;
    p.Nombre = s.Nombre;
    p.Provincia = ProvinciaPostal(s.Postal);
    p.Base = t.Dividendos;
    p.Retencion = t.Retenido;
    p.Porcentaje = PorcentajeSocio193(t.Dividendos, t.Retenido);
    p.Clave = 1;
    p.Naturaleza = 2;
    r.Lineas << p;
  }
  int n = 0;
  for (TPerceptor193& p : r.Lineas) p.Linea = ++n;
  return r;
}

TResultado193 CalcularModelo193(int Ejercicio, const QString& CuentaDividendosSocios) {
  const QList<TFactura193> facturas = LeerFilas<TFactura193>(
      kAsientos, QStringLiteral("FEC,EJE,SER,COD"), kCamposFacturas, FiltroModelo193(Ejercicio),
      [](TClientDataSet* q) {
        TFactura193 f;
        LeerRetencionFactura(q, f, &TFactura193::Retencion);
        return f;
      });
  QList<TSocio193> socios;
  QList<TLineaDividendo> lineas;
  const QString retencion = CuentaDividendosSocios.trimmed();
  if (!retencion.isEmpty()) {
    {
      const TConsultaAbierta c(AbrirConsulta(
          kSocios, QStringLiteral("COD,NUM"), QStringLiteral("COD,NUM,DIVPAG,NIF,NOMCOM,POS"), 0,
          TCadenaFiltro{TCondicion("COD=1"_sql), TCondicion("(DIVPAG<>'' AND DIVPAG IS NOT NULL)"_sql)}));
      if (c)
        for (c->First(); !c->Eof(); c->Next()) {
          const QString cuenta = Texto(c.get(), "DIVPAG");
          if (cuenta.isEmpty()) continue;
          socios << TSocio193{cuenta, Texto(c.get(), "NIF"), Texto(c.get(), "NOMCOM"), Entero(c.get(), "POS")};
        }
    }
    if (!socios.isEmpty()) {
      QStringList cuentas;
      for (const TSocio193& s : socios)
        if (!cuentas.contains(s.Cuenta)) cuentas << s.Cuenta;
      const TRangoRetenciones ano{Ejercicio * 10000 + 101, Ejercicio * 10000 + 1231};
      const TConsultaAbierta c(AbrirConsulta(kLineasAsiento, QStringLiteral("FEC,EJE,SER,COD,LIN"),
                                             QStringLiteral("FEC,EJE,SER,COD,LIN,CTA,DEB,HAB,CONTRA"), 0,
                                             FiltroDividendos(ano, cuentas, retencion)));
      if (c)
        for (c->First(); !c->Eof(); c->Next())
          lineas << TLineaDividendo{Texto(c.get(), "CTA"), Texto(c.get(), "CONTRA"), Real(c.get(), "DEB"),
                                    Real(c.get(), "HAB")};
    }
  }
  TResultado193 r = AcumularModelo193(facturas, socios, retencion, lineas);
  if (r.Excedido) MensajeAviso(QStringLiteral("Se ha superado el máximo de 400 perceptores"));
  return r;
}
