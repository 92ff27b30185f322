#include "accounting/LineasFactura.h"

#include <QVariant>

#include "accounting/CabeceraFactura.h"
#include "accounting/CalculoFacturas.h"
#include "accounting/ImportesFactura.h"
#include "common/CodigosIdentificacion.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/SiguienteCodigo.h"

namespace {

bool Recibida(int TipodeFactura) { return TipodeFactura == kFacturaRecibida; }

// No stored key holds the values' separator: a value with it finds nothing.
bool ValorClave(const QString& Valor) { return !Valor.contains(QChar(0x00FF)); }

using columnas::Texto;

}  // namespace

TCadenaFiltro FiltroLineasFactura(const QString& Periodo, const QString& Serie, int Documento) {
  return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo.trimmed()), Igual(QStringLiteral("SER"), Serie.trimmed()),
                       Igual(QStringLiteral("DOC"), Documento)};
}

// ---- Income or expense lines ----

QString TextoContrapartida(int Tipo, int TipodeFactura, const QString& Numero, const QString& Nombre,
                           const QString& ConceptoContrapartida) {
  switch (Tipo) {
    case 1:
      return Nombre;
    case 2:
      return (Recibida(TipodeFactura) ? QStringLiteral("S/Fra. Nº ") : QStringLiteral("N/Fra. Nº ")) + Numero;
    case 3:
      return TextoNumeroNombre(Numero, Nombre);
    case 4:
      return ConceptoContrapartida.contains(QLatin1Char('*')) ? TextoPlantilla(ConceptoContrapartida, Numero)
                                                              : ConceptoContrapartida;
    default:
      return QString();
  }
}

double ObjetivoContrapartidas(int TipodeFactura, double TotalBasesIVA, double Suplidos, double ImportePro) {
  return Recibida(TipodeFactura) ? RedondearImporte(TotalBasesIVA + Suplidos + ImportePro)
                                 : RedondearImporte(TotalBasesIVA + Suplidos);
}

double CalcularTotalCuentas(const QList<double>& Importes) {
  if (Importes.isEmpty()) return 0.0;
  double total = Importes.first();
  for (qsizetype i = 1; i < Importes.size(); ++i) total = RedondearImporte(total + Importes.at(i));
  return total;
}

double PropuestaContrapartida(int TipodeFactura, double TotalBasesIVA, double Suplidos, double ImportePro,
                              const QList<double>& Importes, int Linea) {
  QList<double> otros = Importes;
  if (Linea >= 0 && Linea < otros.size()) otros[Linea] = 0.0;
  const double s = CalcularTotalCuentas(otros);
  return Recibida(TipodeFactura) ? RedondearImporte(TotalBasesIVA - s + Suplidos + ImportePro)
                                 : RedondearImporte(TotalBasesIVA - s + Suplidos);
}

bool FaltaContrapartida(int TipodeFactura, double TotalCuentas, double TotalBasesIVA, double Suplidos,
                        double ImportePro) {
  const double cubierto = Recibida(TipodeFactura) ? RedondearImporte(TotalCuentas - Suplidos - ImportePro)
                                                  : RedondearImporte(TotalCuentas - Suplidos);
  return !IgualImporte(cubierto, TotalBasesIVA);
}

QList<TLineaContrapartida> LeerContrapartidasFactura(const QString& Periodo, const QString& Serie, int Documento) {
  QList<TLineaContrapartida> lineas;
  if (!ValorClave(Periodo) || !ValorClave(Serie)) return lineas;
  TConsultaAbierta q(AbrirConsulta(59, QStringLiteral("EJE,SER,DOC,LIN"), QStringLiteral("CTA,CON,IMP"), 0,
                                   FiltroLineasFactura(Periodo, Serie, Documento)));
  if (!q) return lineas;
  for (q->First(); !q->Eof(); q->Next())
    lineas.append({Texto(q.get(), "CTA"), Texto(q.get(), "CON"), q->FieldByName(QStringLiteral("IMP"))->AsFloat()});
  return lineas;
}

// ---- Due dates ----

int FechaBaseVencimientos(int FechaFactura, int Fecha) { return FechaFactura != 0 ? FechaFactura : Fecha; }

QList<double> RepartirVencimientos(double Total, int n) {
  QList<double> importes;
  if (n < 1) return importes;
  const double cada = RedondearImporte(Total / n);
  for (int i = 0; i < n - 1; ++i) importes.append(cada);
  importes.append(n == 1 ? Total : RedondearImporte(Total - (n - 1) * cada));
  return importes;
}

double CalcularTotalVencimientos(const QList<double>& Importes) {
  double total = 0.0;
  for (double i : Importes) total = RedondearImporte(total + i);
  return total;
}

// ---- Collection or payment lines ----

QString TextoConceptoCobro(int Tipo, int TipodeFactura, const QString& Numero, const QString& Nombre,
                           const QString& ConceptoCobroSerie, const QString& Actual) {
  switch (Tipo) {
    case 0:
    case 2:
      return (Recibida(TipodeFactura) ? QStringLiteral("Pago S/Fra. Nº ") : QStringLiteral("Cobro N/Fra. Nº ")) +
             Numero;
    case 1:
      return Nombre;
    case 3:
      return TextoNumeroNombre(Numero, Nombre);
    case 4:
      return ConceptoCobroSerie.contains(QLatin1Char('*')) ? TextoPlantilla(ConceptoCobroSerie, Numero)
                                                           : ConceptoCobroSerie;
    default:
      return Actual;
  }
}

int AjustarDocumentoPago(const TClaveAsientoPago& Propuesta, const TClaveAsientoPago& Factura,
                         const QList<TClaveAsientoPago>& Anteriores) {
  TClaveAsientoPago c{Propuesta.Periodo.trimmed(), Propuesta.Serie.trimmed(), Propuesta.Documento};
  const auto igual = [&c](const TClaveAsientoPago& o) {
    return o.Periodo.trimmed() == c.Periodo && o.Serie.trimmed() == c.Serie && o.Documento == c.Documento;
  };
  // Each pass moves the number on past every key it meets; the keys are
  // finite, so the walk ends.
  for (bool cambio = true; cambio;) {
    cambio = false;
    if (igual(Factura)) {
      ++c.Documento;
      cambio = true;
    }
    for (const TClaveAsientoPago& a : Anteriores)
      if (igual(a)) {
        ++c.Documento;
        cambio = true;
      }
  }
  return c.Documento;
}

int SiguienteDocumentoPago(const QString& Periodo, const QString& Serie) {
  const QString p = Periodo.trimmed();
  const QString s = Serie.trimmed();
  if (s.isEmpty() || !ValorClave(p) || !ValorClave(s)) return 0;
  QVariant siguiente;
  SiguienteCodigo(6, p + QChar(0x00FF) + s, siguiente);
  return siguiente.toInt();
}

int ProponerDocumentoPago(const QString& Periodo, const QString& Serie, const TClaveAsientoPago& Factura,
                          const QList<TClaveAsientoPago>& Anteriores) {
  const int siguiente = SiguienteDocumentoPago(Periodo, Serie);
  if (siguiente == 0) return 0;
  return AjustarDocumentoPago({Periodo, Serie, siguiente}, Factura, Anteriores);
}

double ImportePendientePago(double Total, const QList<double>& OtrosImportes) {
  double suma = 0.0;
  for (double i : OtrosImportes) suma = RedondearImporte(suma + i);
  return RedondearImporte(Total - suma);
}

double TotalPagos(const QList<TLineaPago>& Lineas) {
  double suma = 0.0;
  for (const TLineaPago& l : Lineas) suma = RedondearImporte(suma + l.Importe);
  return suma;
}

bool LineaPagoCompleta(const TLineaPago& l) {
  return !l.Periodo.trimmed().isEmpty() && !l.Serie.trimmed().isEmpty() && l.Documento != 0 &&
         !l.Subcuenta.trimmed().isEmpty() && l.Fecha != 0 && RedondearImporte(l.Importe) != 0.0;
}

bool PagoConOtrosDatos(const TLineaPago& l, int TipodeFactura) {
  return (!Recibida(TipodeFactura) && l.Metalico.trimmed() == QLatin1String("*")) || l.Medio != 0 ||
         !l.Descripcion.trimmed().isEmpty();
}

void VaciarLineaPago(TLineaPago& l) {
  const QString modificado = l.Modificado;
  l = TLineaPago{};
  l.Modificado = modificado;
}

bool ExisteAsientoPago(const QString& Periodo, const QString& Serie, int Documento) {
  if (!ValorClave(Periodo) || !ValorClave(Serie)) return false;
  return LocalizarRegistro3Claves(6, Periodo.trimmed(), Serie.trimmed(), Documento);
}

QList<TLineaPago> LeerPagosFactura(const QString& Periodo, const QString& Serie, int Documento, int TipodeFactura) {
  QList<TLineaPago> lineas;
  if (!ValorClave(Periodo) || !ValorClave(Serie)) return lineas;
  const bool emitida = !Recibida(TipodeFactura);
  const QString campos = emitida ? QStringLiteral("EJEPAG,SERPAG,DOCPAG,CTAPAG,FECPAG,CONPAG,IMPPAG,METPAG,MEDPAG,DESPAG")
                                 : QStringLiteral("EJEPAG,SERPAG,DOCPAG,CTAPAG,FECPAG,CONPAG,IMPPAG,MEDPAG,DESPAG");
  TConsultaAbierta q(
      AbrirConsulta(76, QStringLiteral("EJE,SER,DOC,LIN"), campos, 0, FiltroLineasFactura(Periodo, Serie, Documento)));
  if (!q) return lineas;
  for (q->First(); !q->Eof(); q->Next()) {
    TLineaPago l;
    l.Periodo = Texto(q.get(), "EJEPAG");
    l.Serie = Texto(q.get(), "SERPAG");
    l.Documento = static_cast<int>(q->FieldByName(QStringLiteral("DOCPAG"))->AsInteger());
    l.Subcuenta = Texto(q.get(), "CTAPAG");
    l.Fecha = static_cast<int>(q->FieldByName(QStringLiteral("FECPAG"))->AsInteger());
    l.Concepto = Texto(q.get(), "CONPAG");
    l.Importe = q->FieldByName(QStringLiteral("IMPPAG"))->AsFloat();
    if (emitida) l.Metalico = Texto(q.get(), "METPAG");
    l.Medio = static_cast<int>(q->FieldByName(QStringLiteral("MEDPAG"))->AsInteger());
    l.Descripcion = Texto(q.get(), "DESPAG");
    lineas.append(l);
  }
  return lineas;
}

bool IBANSubcuenta(const QString& Cuenta, QString& IBAN) {
  const QString c = Cuenta.trimmed();
  if (c.isEmpty() || !ValorClave(c) || !LocalizarRegistro(415, c)) return false;
  IBAN = CCCaIBAN(LeerTextoCampo(415, "CCC").trimmed(), false);
  return true;
}
