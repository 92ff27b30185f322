#include "accounting/ImportacionFacturas.h"

#include <QDate>
#include <QRegularExpression>

#include "common/CodigosPagina.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

constexpr int kFicheroDiseno = 58;

QString Linea(int Numero) { return QStringLiteral("Linea: ") + QString::number(Numero); }

int EnteroCampo(const char* Columna) {
  QVariant v;
  LeerCampo(kFicheroDiseno, QLatin1String(Columna), v);
  return v.toInt();
}

bool SoloDigitos(const QString& Texto) {
  for (QChar c : Texto)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return !Texto.isEmpty();
}

}  // namespace

const QList<TParCampos>& ParesDiseno() {
  static const QList<TParCampos> pares{
      {"FSER", "Serie", &TDisenoImportacion::Serie},
      {"FDOC", "Documento", &TDisenoImportacion::Documento},
      {"FFAC", "Nº Factura", &TDisenoImportacion::Factura},
      {"FFEC", "Fecha Fac.", &TDisenoImportacion::Fecha},
      {"FCTE", "Cta. Cliente", &TDisenoImportacion::Cuenta},
      {"FNCTE", "Nombre Cli.", &TDisenoImportacion::Nombre},
      {"FCCTE", "C.I.F.Cliente", &TDisenoImportacion::Cif},
      {"FBAS", "Base Imp. 1", &TDisenoImportacion::Base1},
      {"FPIVA", "% I.V.A. 1", &TDisenoImportacion::Porcentaje1},
      {"FIVA", "Imp. I.V.A. 1", &TDisenoImportacion::Cuota1},
      {"FBA", "Base Imp. 2", &TDisenoImportacion::Base2},
      {"FPIV", "% I.V.A. 2", &TDisenoImportacion::Porcentaje2},
      {"FIV", "Imp. I.V.A. 2", &TDisenoImportacion::Cuota2},
      {"FB", "Base Imp. 3", &TDisenoImportacion::Base3},
      {"FPI", "% I.V.A. 3", &TDisenoImportacion::Porcentaje3},
      {"FI", "Imp. I.V.A. 3", &TDisenoImportacion::Cuota3},
      {"FTOT", "Total Fac.", &TDisenoImportacion::Total},
      {"FING", "Cta. Ingresos", &TDisenoImportacion::CuentaIngresos},
      {"FCON", "Concepto", &TDisenoImportacion::Concepto},
  };
  return pares;
}

bool LeerDisenoImportacion(TDisenoImportacion& Diseno) {
  if (!LocalizarRegistro(kFicheroDiseno, 1)) return false;
  Diseno = TDisenoImportacion();
  for (const TParCampos& p : ParesDiseno()) {
    (Diseno.*p.Campo).Desde = EnteroCampo((QByteArray(p.Prefijo) + '1').constData());
    (Diseno.*p.Campo).Hasta = EnteroCampo((QByteArray(p.Prefijo) + '2').constData());
  }
  Diseno.Directorio = LeerTextoCampo(kFicheroDiseno, "DIR").trimmed();
  Diseno.Fichero = LeerTextoCampo(kFicheroDiseno, "FIC").trimmed();
  Diseno.Separador = LeerTextoCampo(kFicheroDiseno, "SEP").trimmed().left(1);
  return true;
}

QString CortarCampo(const QString& Linea, TPosicionesCampo Posiciones) {
  if (!Posiciones.Dado() || Posiciones.Hasta < Posiciones.Desde) return QString();
  return Linea.mid(Posiciones.Desde - 1, Posiciones.Hasta - Posiciones.Desde + 1);
}

int FechaImportacion(const QString& Texto) {
  QString dia, mes, ano;
  switch (Texto.size()) {
    case 6: {
      dia = Texto.mid(0, 2);
      mes = Texto.mid(2, 2);
      const QString yy = Texto.mid(4, 2);
      if (!SoloDigitos(yy)) return 0;
      ano = (yy.toInt() <= 30 ? QStringLiteral("20") : QStringLiteral("19")) + yy;
      break;
    }
    case 8:
      dia = Texto.mid(0, 2);
      mes = Texto.mid(2, 2);
      ano = Texto.mid(4, 4);
      break;
    case 10:
      dia = Texto.mid(0, 2);
      mes = Texto.mid(3, 2);
      ano = Texto.mid(6, 4);
      break;
    default:
      return 0;
  }
  if (!SoloDigitos(dia) || !SoloDigitos(mes) || !SoloDigitos(ano)) return 0;
  if (!QDate::isValid(ano.toInt(), mes.toInt(), dia.toInt())) return 0;
  return ano.toInt() * 10000 + mes.toInt() * 100 + dia.toInt();
}

double ImporteImportacion(const QString& Texto, const QString& Separador) {
  const QString t = Texto.trimmed();
  const QString sep = Separador.isEmpty() ? QStringLiteral(",") : Separador.left(1);
  const QString s = QRegularExpression::escape(sep);
  static QHash<QString, QRegularExpression> formas;
  auto it = formas.find(sep);
  if (it == formas.end())
    it = formas.insert(sep, QRegularExpression(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(s)));
  if (!it->match(t).hasMatch()) return 0.0;
  QString c = t;
  c.replace(sep, QStringLiteral("."));
  bool ok = false;
  const double v = c.toDouble(&ok);  // QString::toDouble reads "." whatever the locale
  return ok ? v : 0.0;
}

TDefectosImportacion LeerDefectosImportacion() {
  TDefectosImportacion d;
  TConsultaAbierta q(AbrirConsulta(67, QStringLiteral("COD,SER"), QStringLiteral("SER,CTA"), 0,
                                   TCadenaFiltro{Igual(QStringLiteral("TIP"), 1), Igual(QStringLiteral("DEF"), QStringLiteral("*"))}));
  if (q && !q->Eof()) {
    d.SerieEmitidas = q->FieldByName(QStringLiteral("SER"))->AsString().trimmed();
    d.CuentaEmitidas = q->FieldByName(QStringLiteral("CTA"))->AsString().trimmed();
  }
  return d;
}

bool FacturaDeLinea(const TDisenoImportacion& Diseno, const TDefectosImportacion& Defectos, const QString& Texto,
                    int Numero, RegistroFactura& Factura, QString& Error1, QString& Error2) {
  InicializarRegistroFactura(Factura);
  Factura.Tipo = tfEmitida;
  Factura.Grupo = gfInterior;
  Factura.Anticipos = false;
  Factura.Doble = false;
  Factura.VienedeFacturas = false;
  auto fallo = [&](const char* Mensaje) {
    Error1 = QString::fromUtf8(Mensaje);
    Error2 = Linea(Numero);
    return false;
  };
  auto campo = [&](TPosicionesCampo p) { return CortarCampo(Texto, p).trimmed(); };
  auto importe = [&](TPosicionesCampo p) { return ImporteImportacion(CortarCampo(Texto, p), Diseno.Separador); };

  if (!Diseno.Fecha.Dado()) return fallo("Se debe indicar las posiciones de la Fecha");
  Factura.Fecha = FechaImportacion(CortarCampo(Texto, Diseno.Fecha));
  if (Factura.Fecha == 0) return fallo("Error al recoger la fecha de Factura");
  Factura.Serie = Diseno.Serie.Dado() ? campo(Diseno.Serie) : Defectos.SerieEmitidas;
  if (Diseno.Documento.Dado()) {
    const QString doc = campo(Diseno.Documento);
    bool ok = doc.isEmpty();
    Factura.Documento = doc.isEmpty() ? 0 : doc.toInt(&ok);
    if (!ok || Factura.Documento < 0) return fallo("Error al recoger el numero de documento");
  }
  if (Diseno.Factura.Dado()) Factura.Factura = campo(Diseno.Factura);
  if (Diseno.Concepto.Dado()) Factura.Concepto = campo(Diseno.Concepto);
  if (Diseno.Cuenta.Dado()) {
    Factura.CuentaCP = campo(Diseno.Cuenta);
    if (!Factura.CuentaCP.isEmpty() && LocalizarRegistro(415, Factura.CuentaCP)) {
      Factura.NombreCP = LeerTextoCampo(415, "NOM").trimmed();
      Factura.CifCP = LeerTextoCampo(415, "NIF").trimmed();
      Factura.ComercialCP = LeerTextoCampo(415, "NOMCOM").trimmed();
      Factura.DomicilioCP = LeerTextoCampo(415, "DIR").trimmed();
      QVariant v;
      LeerCampo(415, QStringLiteral("POS"), v);
      Factura.PostalCP = v.toInt();
      Factura.PoblacionCP = LeerTextoCampo(415, "POB").trimmed();
      Factura.ProvinciaCP = LeerTextoCampo(415, "PRO").trimmed();
      Factura.TelefonoCP = LeerTextoCampo(415, "TEL").trimmed();
    }
  }
  if (Diseno.Nombre.Dado()) Factura.NombreCP = campo(Diseno.Nombre);
  if (Diseno.Cif.Dado()) Factura.CifCP = campo(Diseno.Cif);
  Factura.SubcuentaGI[1] = Diseno.CuentaIngresos.Dado() ? campo(Diseno.CuentaIngresos) : Defectos.CuentaEmitidas;
  Factura.ConceptoGI[1] = Factura.Concepto;
  const TPosicionesCampo TDisenoImportacion::*bases[] = {&TDisenoImportacion::Base1, &TDisenoImportacion::Base2,
                                                         &TDisenoImportacion::Base3};
  const TPosicionesCampo TDisenoImportacion::*cuotas[] = {&TDisenoImportacion::Cuota1, &TDisenoImportacion::Cuota2,
                                                          &TDisenoImportacion::Cuota3};
  const TPosicionesCampo TDisenoImportacion::*porcentajes[] = {
      &TDisenoImportacion::Porcentaje1, &TDisenoImportacion::Porcentaje2, &TDisenoImportacion::Porcentaje3};
  double sumaBases = 0.0, suma = 0.0;
  for (int i = 0; i < 3; ++i) {
    if ((Diseno.*bases[i]).Dado()) Factura.BaseIVA[i + 1] = importe(Diseno.*bases[i]);
    if ((Diseno.*cuotas[i]).Dado()) Factura.CuotaIVA[i + 1] = importe(Diseno.*cuotas[i]);
    if ((Diseno.*porcentajes[i]).Dado()) Factura.PorcentajeIVA[i + 1] = importe(Diseno.*porcentajes[i]);
    sumaBases += Factura.BaseIVA[i + 1];
    suma += Factura.BaseIVA[i + 1] + Factura.CuotaIVA[i + 1];
  }
  Factura.ImporteGI[1] = RedondearImporte(sumaBases);
  Factura.Total = Diseno.Total.Dado() ? importe(Diseno.Total) : RedondearImporte(suma);
  return true;
}

QStringList LineasFichero(const QByteArray& Contenido) {
  QString texto = DecodificarTexto(Contenido, TCodigoPagina::Windows1252);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (texto.isEmpty()) return {};
  if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  return texto.split(QLatin1Char('\n'));
}

TResultadoImportacion ImportarFacturas(const QStringList& Lineas, const TDisenoImportacion& Diseno,
                                       const TDefectosImportacion& Defectos, const std::function<void(int)>& Progreso) {
  TResultadoImportacion r;
  for (const QString& texto : Lineas) {
    const int numero = ++r.Lineas;
    if (Progreso) Progreso(numero);
    RegistroFactura f;
    if (!FacturaDeLinea(Diseno, Defectos, texto, numero, f, r.Error1, r.Error2)) return r;
    try {
      if (ContabilizarFactura(true, f) == 0)
        ++r.Contabilizadas;
      else
        r.Rechazadas.append({numero, f.Factura, f.TextoIncidencias});
    } catch (const ErrorPrograma& e) {
      // An engine error is no refusal of this invoice: the import stops.
      r.Error1 = e.Mensaje();
      r.Error2 = Linea(numero);
      return r;
    }
  }
  return r;
}

QString TextoRechazadas(const QList<TFacturaRechazada>& Rechazadas) {
  QStringList l;
  l << (Rechazadas.size() == 1 ? QStringLiteral("No se ha contabilizado 1 factura del fichero:")
                               : QStringLiteral("No se han contabilizado %1 facturas del fichero:").arg(Rechazadas.size()));
  for (const TFacturaRechazada& r : Rechazadas) {
    QString t = Linea(r.Linea);
    if (!r.Factura.isEmpty()) t += QStringLiteral("  Factura: ") + r.Factura;
    t += QStringLiteral("  ") + (r.Incidencia.isEmpty() ? QStringLiteral("Factura no contabilizada") : r.Incidencia);
    l << t;
  }
  return l.join(QLatin1Char('\n'));
}
