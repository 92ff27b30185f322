#include "accounting/ListadoFacturacion.h"

#include <QHash>
#include <cmath>

#include "accounting/CondicionesContables.h"
#include "accounting/LibrosDiario.h"
#include "common/NormalizacionCampos.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

namespace {

constexpr int kFicheroFacturas = 6;

// The rows of one query, by the column names asked for, from the engine
// directly or through the in-memory dataset on another path.
QList<QVariantList> LeerFilas(int Fichero, const QString& Orden, const QString& Campos, const TCadenaFiltro& Filtro) {
  const QStringList nombres = Campos.split(',');
  QList<QVariantList> filas;
  TResultadoSQL r;
  if (LeerConsultaDirecta(Fichero, Orden, Campos, 0, Filtro, r)) {
    QList<int> posiciones;
    for (const QString& n : nombres) posiciones << r.Columnas.indexOf(n);
    filas.reserve(r.Filas.size());
    for (const QVariantList& v : r.Filas) {
      QVariantList f;
      for (int p : posiciones) f << (p < 0 ? QVariant() : v.value(p));
      filas << f;
    }
    return filas;
  }
  const TConsultaAbierta c(AbrirConsulta(Fichero, Orden, Campos, 0, Filtro));
  if (!c) return filas;
  for (c->First(); !c->Eof(); c->Next()) {
    QVariantList f;
    for (const QString& n : nombres) f << c->FieldByName(n)->Value();
    filas << f;
  }
  return filas;
}

// Whole cents (whole units in pesetas, which carry no decimals).
qint64 Centimos(double Importe) { return std::llround(Importe * 100); }

}  // namespace

QString NIFFacturacion(const QString& NIF) { return NormalizarTexto(NIF, 2, 14).left(9).trimmed(); }

int TrimestreFacturacion(int Fecha) {
  const int mes = (Fecha / 100) % 100;
  if (mes < 1 || mes > 12) return 0;
  return (mes - 1) / 3;
}

QString TituloFacturacion(int TipoFacturas, int GrupoFacturas) {
  static const char* const expedidas[] = {". Operaciones interiores",
                                          ". Ent. intracomunitarias (Bienes)",
                                          ". Exportaciones",
                                          ". Bienes de inversión",
                                          ". Certificaciones",
                                          ". Inversión sujeto pasivo",
                                          ". Ent. intracomunitarias (Servicios)",
                                          ". Adq. intracomunitarias (Bienes)",
                                          ". Adq. intracomunitarias (Servicios)",
                                          ". Modificación de bases"};
  static const char* const recibidas[] = {". Operaciones interiores",
                                          ". Adq. intracomunitarias (Bienes)",
                                          ". Importaciones",
                                          ". Bienes de inversión",
                                          ". Certificaciones",
                                          ". Inversión sujeto pasivo",
                                          ". Adq. intracomunitarias (Servicios)",
                                          ". Adq. intracomunitarias (B.Inversión)",
                                          ". Importaciones (B.Inversión)",
                                          ". No incluir en declaración de I.V.A.",
                                          ". Compensación R.E.A.G.P.",
                                          ". Rectificación de deducciones"};
  QString t = QStringLiteral("Listado de facturación");
  if (GrupoFacturas <= 0) return t;
  if (TipoFacturas == 1) {
    if (GrupoFacturas <= 10) t += QString::fromUtf8(expedidas[GrupoFacturas - 1]);
  } else if (GrupoFacturas <= 12) {
    t += QString::fromUtf8(recibidas[GrupoFacturas - 1]);
  }
  return t;
}

TCadenaFiltro CondicionFacturasFacturacion(const TSeleccionFacturacion& s) {
  TCadenaFiltro f;
  f << MayorIgual(QStringLiteral("FEC"), s.FechaInicial) << MenorIgual(QStringLiteral("FEC"), s.FechaFinal)
    << Igual(QStringLiteral("ASITIP"), s.TipoFacturas);
  if (const auto d = CondicionDoble(s.Doble, TLecturaDoble::Pantalla)) f << *d;
  if (s.GrupoFacturas != 0) f << Igual(QStringLiteral("TIPFAC"), s.GrupoFacturas);
  if (s.Modelo347) {
    f << TCondicion("(TIPRET<=0 OR TIPRET=2 OR TIPRET=3 OR TIPRET IS NULL)"_sql)
      << TCondicion("((TIPFAC<>2 AND TIPFAC<>3 AND TIPFAC<>7) OR TIPFAC IS NULL)"_sql)
      << TCondicion("(NO347='' OR NO347=' ' OR NO347 IS NULL)"_sql);
  }
  return f;
}

TCadenaFiltro CondicionPartesFacturacion(const TSeleccionFacturacion& s) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("TIP"), s.TipoFacturas);
  if (!s.Subcuenta.trimmed().isEmpty()) f << Igual(QStringLiteral("COD"), s.Subcuenta.trimmed());
  return f;
}

QList<TLineaFacturacion> AcumularFacturacion(const QList<TFacturaListado>& Facturas,
                                             const QList<TParteListado>& Partes, const TSeleccionFacturacion& s,
                                             const std::function<bool(const QString&)>& Progreso) {
  QList<TLineaFacturacion> lineas;
  // The first line of each tax id, so that merging by tax id finds its
  // line without walking the others.
  QHash<QString, qsizetype> porNIF;
  const QString cifBuscado = NIFFacturacion(s.CIF);
  qsizetype i = 0;
  for (const TParteListado& parte : Partes) {
    const QString codigo = parte.Codigo.trimmed();
    const QString nif = NIFFacturacion(parte.NIF);
    if (Progreso && Progreso(codigo + ' ' + parte.Nombre.trimmed())) break;
    TLineaFacturacion suma;
    for (; i < Facturas.size(); ++i) {
      const TFacturaListado& f = Facturas.at(i);
      if (s.Modelo347 && f.Asitip == 2 && (f.Tipfac == 8 || f.Tipret == 2)) continue;
      const QString cliente = f.Cliente.trimmed();
      if (cliente > codigo) break;
      if (cliente < codigo) continue;
      const double importe = s.ConIVA ? RedondearImporte(f.Totfac + f.Cuoret) : f.Totbas;
      suma.IMP = RedondearImporte(suma.IMP + importe);
      double& t = suma.Trimestres[TrimestreFacturacion(f.Fecha)];
      t = RedondearImporte(t + importe);
    }
    if (Centimos(suma.IMP) == 0) continue;
    if (!cifBuscado.isEmpty() && nif != cifBuscado) continue;
    if (s.AgruparNIF && !nif.isEmpty()) {
      const auto hallada = porNIF.constFind(nif);
      if (hallada != porNIF.constEnd()) {
        TLineaFacturacion& l = lineas[*hallada];
        l.IMP = RedondearImporte(l.IMP + suma.IMP);
        for (int q = 0; q < 4; ++q) l.Trimestres[q] = RedondearImporte(l.Trimestres[q] + suma.Trimestres[q]);
        continue;
      }
      porNIF.insert(nif, lineas.size());
    }
    suma.CTA = codigo;
    suma.CIF = nif;
    lineas << suma;
  }
  return UmbralFacturacion(lineas, s.Importe);
}

QList<TLineaFacturacion> UmbralFacturacion(const QList<TLineaFacturacion>& Lineas, double Importe) {
  if (Centimos(Importe) == 0) return Lineas;
  QList<TLineaFacturacion> r;
  for (const TLineaFacturacion& l : Lineas)
    if (Centimos(l.IMP) > Centimos(Importe)) r << l;
  return r;
}

QString CamposFacturasFacturacion() {
  return QStringLiteral("CLIPRO,FEC,EJE,SER,TIPFAC,ASITIP,TIPRET,COD,TOTBAS,TOTFAC,CUORET");
}

QString OrdenFacturasFacturacion() { return QStringLiteral("CLIPRO,EJE,SER,COD"); }

QList<TFacturaListado> LeerFacturasFacturacion(const TSeleccionFacturacion& s) {
  QList<TFacturaListado> r;
  const QList<QVariantList> filas = LeerFilas(kFicheroFacturas, OrdenFacturasFacturacion(),
                                              CamposFacturasFacturacion(), CondicionFacturasFacturacion(s));
  r.reserve(filas.size());
  for (const QVariantList& v : filas)
    r.append({v.value(0).toString().trimmed(), v.value(1).toInt(), v.value(5).toInt(), v.value(4).toInt(),
              v.value(6).toInt(), v.value(8).toDouble(), v.value(9).toDouble(), v.value(10).toDouble()});
  return r;
}

QList<TParteListado> LeerPartesFacturacion(const TSeleccionFacturacion& s) {
  QList<TParteListado> r;
  const QList<QVariantList> filas = LeerFilas(s.FicheroSubcuentas, QStringLiteral("COD"),
                                              QStringLiteral("COD,NOM,NIF"), CondicionPartesFacturacion(s));
  r.reserve(filas.size());
  for (const QVariantList& v : filas)
    r.append({v.value(0).toString().trimmed(), v.value(1).toString(), v.value(2).toString()});
  return r;
}

QList<TLineaFacturacion> CalcularFacturacion(const TSeleccionFacturacion& s,
                                             const std::function<bool(const QString&)>& Progreso) {
  const QList<TFacturaListado> facturas = LeerFacturasFacturacion(s);
  const QList<TParteListado> partes = LeerPartesFacturacion(s);
  return AcumularFacturacion(facturas, partes, s, Progreso);
}

QString DefinicionInforme68() { return QStringLiteral("S12_CTA*,S14_CIF,R_IMP,R_IMP1,R_IMP2,R_IMP3,R_IMP4"); }

QStringList DisenoListadoFacturacion() {
  return {QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}1{9}1{13}5{14}NOM"),
          QStringLiteral("{1}1{4}CIF{5}N.I.F.{7}400{9}1"),
          QStringLiteral("{1}1{4}IMP1{5}1T{7}500{9}14"),
          QStringLiteral("{1}1{4}IMP2{5}2T{7}610{9}14"),
          QStringLiteral("{1}1{4}IMP3{5}3T{7}720{9}14"),
          QStringLiteral("{1}1{4}IMP4{5}4T{7}830{9}14"),
          QStringLiteral("{1}1{4}IMP{5}Importe{7}950{9}14{25}*")};
}

QString TextoDobleCabeceraFacturacion() {
  return QString(118, ' ') + QStringLiteral("----------------------- Datos Trimestrales -----------------------");
}
