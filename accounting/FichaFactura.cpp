#include "accounting/FichaFactura.h"

#include <memory>

#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/report/ModeloInforme.h"

namespace {

const QString kInforme = QStringLiteral("FichaFactura");
const QString kTablaLineas = QStringLiteral("FicTempAsiento");

double Real(const TFilaDatos& f, const char* Columna) {
  const QVariant v = f.value(QString::fromLatin1(Columna));
  return v.isNull() ? 0.0 : v.toDouble();
}
int Entero(const TFilaDatos& f, const char* Columna) { return f.value(QString::fromLatin1(Columna)).toInt(); }
QString Texto(const TFilaDatos& f, const char* Columna) {
  return f.value(QString::fromLatin1(Columna)).toString().trimmed();
}
QString Importe(double v) { return ImporteATexto(true, RedondearImporte(v)); }

TCadenaFiltro FiltroFactura(const QString& Ejercicio, const QString& Serie, int Documento) {
  return {Igual(QStringLiteral("EJE"), Ejercicio), Igual(QStringLiteral("SER"), Serie),
          Igual(QStringLiteral("COD"), Documento)};
}

QString TextoOpcion(int Tabla, int n) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || n < 1 || n > 24) return QString();
  return a->Opciones[Tabla][n];
}

const QStringList kColumnasCabecera = {
    "ASITIP", "FEC",   "FECFAC", "FAC",   "CIFCLI", "CLIPRO", "NOMCLI", "OBS1",   "BIVA1",  "BIVA2",  "BIVA3",
    "BIVA4",  "PIVA1", "PIVA2",  "PIVA3", "PIVA4",  "CIVA1",  "CIVA2",  "CIVA3",  "CIVA4",  "PREC1",  "PREC2",
    "PREC3",  "PREC4", "CREC1",  "CREC2", "CREC3",  "CREC4",  "TIPRET", "BASRET", "PORRET", "CUORET", "TOTFAC",
    "DEB",    "HAB"};

}  // namespace

QList<QVariantList> FilasFichaFactura(const QList<TFilaDatos>& Lineas, double& TotalDebe, double& TotalHaber) {
  QList<QVariantList> filas;
  TotalDebe = 0.0;
  TotalHaber = 0.0;
  int n = 0;
  for (const TFilaDatos& l : Lineas) {
    const double debe = Real(l, "DEB");
    const double haber = Real(l, "HAB");
    filas.append({++n, Texto(l, "CTA") + QLatin1Char(' ') + Texto(l, "NOM_415_CTA"),
                  debe != 0.0 ? Importe(debe) : QString(), haber != 0.0 ? Importe(haber) : QString()});
    TotalDebe = RedondearImporte(TotalDebe + debe);
    TotalHaber = RedondearImporte(TotalHaber + haber);
  }
  return filas;
}

QList<QPair<QString, QString>> EtiquetasFichaFactura(const QString& Ejercicio, const QString& Serie, int Documento,
                                                    const TFilaDatos& h, double TotalDebe, double TotalHaber) {
  QList<QPair<QString, QString>> r;
  const auto poner = [&r](const QString& Nombre, const QString& Valor) { r.append({Nombre, Valor}); };
  const int tipo = Entero(h, "ASITIP");
  if (tipo == 1 || tipo == 2) {
    poner(QStringLiteral("EtiTituloFicha"),
          tipo == 1 ? QStringLiteral("FICHA FACTURA EXPEDIDA") : QStringLiteral("FICHA FACTURA RECIBIDA"));
    poner(QStringLiteral("EtiTitCtaClienteProveedor"),
          tipo == 1 ? QStringLiteral("SUBCUENTA CLIENTE") : QStringLiteral("SUBCUENTA PROVEEDOR"));
  }
  const QString documento =
      QStringLiteral("DOCUMENTO: ") + Ejercicio + QLatin1Char('.') + Serie + QLatin1Char('.') + QString::number(Documento);
  poner(QStringLiteral("EtiDocumento"), documento);
  poner(QStringLiteral("EtiDocumento2"), documento);
  poner(QStringLiteral("EtiFechaOperacion"), FechaATexto(Entero(h, "FEC")));
  poner(QStringLiteral("EtiFechaExpedicion"), FechaATexto(Entero(h, "FECFAC")));
  poner(QStringLiteral("EtiNFactura"), Texto(h, "FAC"));
  poner(QStringLiteral("EtiNIF"), Texto(h, "CIFCLI"));
  poner(QStringLiteral("EtiCtaClienteProveedor"), Texto(h, "CLIPRO") + QLatin1Char(' ') + Texto(h, "NOMCLI"));
  for (int i = 1; i <= 4; ++i) {
    const QString n = QString::number(i);
    const QByteArray b = ("BIVA" + n).toLatin1(), p = ("PIVA" + n).toLatin1(), c = ("CIVA" + n).toLatin1(),
                     pr = ("PREC" + n).toLatin1(), cr = ("CREC" + n).toLatin1();
    const double base = Real(h, b.constData());
    if (base == 0.0) continue;
    poner(QStringLiteral("EtiBase") + n, Importe(base));
    if (const double v = Real(h, p.constData()); v != 0.0) poner(QStringLiteral("EtiPorIVA") + n, FormatearNumeroMiles(v));
    if (const double v = Real(h, c.constData()); v != 0.0) poner(QStringLiteral("EtiCuotaIVA") + n, Importe(v));
    if (const double v = Real(h, pr.constData()); v != 0.0) poner(QStringLiteral("EtiPorRE") + n, FormatearNumeroMiles(v));
    if (const double v = Real(h, cr.constData()); v != 0.0) poner(QStringLiteral("EtiCuotaRE") + n, Importe(v));
  }
  if (const int tipret = Entero(h, "TIPRET"); tipret != 0) {
    poner(QStringLiteral("EtiTitRetencion"), QStringLiteral("RETENCION"));
    poner(QStringLiteral("EtiTitBaseRet"), QStringLiteral("BASE RETENCION"));
    poner(QStringLiteral("EtiTitPorRet"), QStringLiteral("%"));
    poner(QStringLiteral("EtiTitCuotaRet"), QStringLiteral("CUOTA"));
    poner(QStringLiteral("EtiTitTipoRet"), QStringLiteral("TIPO RETENCION"));
    poner(QStringLiteral("EtiTipoRetencion"), TextoOpcion(8, tipret));
    if (const double v = Real(h, "BASRET"); v != 0.0) poner(QStringLiteral("EtiBaseRetencion"), Importe(v));
    if (const double v = Real(h, "PORRET"); v != 0.0) poner(QStringLiteral("EtiPorRetencion"), FormatearNumeroMiles(v));
    if (const double v = Real(h, "CUORET"); v != 0.0) poner(QStringLiteral("EtiCuotaRetencion"), Importe(v));
  }
  if (const double v = Real(h, "TOTFAC"); v != 0.0) poner(QStringLiteral("EtiTotalFactura"), Importe(v));
  if (Real(h, "DEB") != 0.0) poner(QStringLiteral("EtiTotalDEBE"), Importe(TotalDebe));
  if (Real(h, "HAB") != 0.0) poner(QStringLiteral("EtiTotalHABER"), Importe(TotalHaber));
  return r;
}

bool PrepararFichaFactura(const QString& Ejercicio, const QString& Serie, int Documento) {
  // 1.
  const TCadenaFiltro filtro = FiltroFactura(Ejercicio.trimmed(), Serie.trimmed(), Documento);
  const QList<TFilaDatos> cabecera =
      LeerFilasFicheroCampos(6, QStringLiteral("EJE,SER,COD"), kColumnasCabecera.join(QLatin1Char(',')), 0, filtro);
  if (cabecera.isEmpty()) return false;
  const TFilaDatos& h = cabecera.first();
  // 2 and 3.
  AbrirMensajeProceso(QStringLiteral("Cargando Datos..."), false);
  struct TCerrar {
    ~TCerrar() { CerrarMensajeProceso(); }
  } cerrar;
  std::unique_ptr<TClientDataSet> tabla(CrearTablaMemoria(kTablaLineas, QString::fromLatin1(kCamposFichaAsiento)));
  tabla->CreateDataSet();
  ActualizarMensajeProceso(QStringLiteral("Cargando Asiento..."));
  double debe = 0.0, haber = 0.0;
  const QList<QVariantList> filas = FilasFichaFactura(
      LeerFilasFicheroCampos(7, QStringLiteral("LIN"), QStringLiteral("CTA,DEB,HAB,NOM_415_CTA"), 0, filtro), debe,
      haber);
  for (const QVariantList& f : filas) {
    tabla->Append();
    for (int i = 0; i < f.size() && i < tabla->FieldDefs().size(); ++i)
      tabla->FieldByName(tabla->FieldDefs().at(i).Name)->setValue(f.at(i));
    tabla->Post();
  }
  // 4 to 6.
  ProcesarInformeRave(0, kInforme, QString());
  TProyectoInforme* proyecto = ProyectoRaveActual();
  TInformeDefinido* definido = proyecto ? proyecto->Informe(kInforme) : nullptr;
  TPaginaInforme* pagina = definido ? definido->Pagina(QStringLiteral("Pagina1")) : nullptr;
  if (!pagina) {
    ReiniciarInformesRave();
    return false;
  }
  ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
  for (const auto& [nombre, texto] :
       EtiquetasFichaFactura(Ejercicio.trimmed(), Serie.trimmed(), Documento, h, debe, haber))
    ProcesarInformeRave(1, nombre, texto);
  ProcesarInformeRave(11, QStringLiteral("Observaciones"), Texto(h, "OBS1"));
  // 7: the lines table takes the rows, without their numbers.
  TElementoInforme* t = pagina->Elemento(kTablaLineas, TTipoElemento::Tabla);
  if (!t) {
    MensajeAviso(QStringLiteral("Error en la tabla '") + kTablaLineas + QLatin1Char('\''));
    ReiniciarInformesRave();
    return false;
  }
  t->Filas.clear();
  for (tabla->First(); !tabla->Eof(); tabla->Next()) {
    QVariantList fila;
    for (int i = 1; i < tabla->FieldDefs().size(); ++i)
      fila << tabla->FieldByName(tabla->FieldDefs().at(i).Name)->AsString();
    t->Filas << fila;
  }
  // 8: the table goes with this scope.
  return true;
}

void ImprimirFichaFactura(const QString& Ejercicio, const QString& Serie, int Documento) {
  if (PrepararFichaFactura(Ejercicio, Serie, Documento)) ProcesarInformeRave(4, kInforme, QString());
}
