#include "accounting/FichaInmovilizado.h"

#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "data/ColumnasConsulta.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"

namespace {

const QString kInforme = QStringLiteral("FichaInmovilizado");

using columnas::Texto;
using columnas::Real;
using columnas::EnteroLargo;

QString TextoOpcion(int Tabla, int n) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || n < 1 || n > 24) return QString();
  return a->Opciones[Tabla][n];
}

// The NOM of the record with that code, empty when there is none.
QString NombreDe(int Fichero, const QString& Codigo) {
  if (Codigo.isEmpty() || !LocalizarRegistro(Fichero, Codigo)) return QString();
  return LeerTextoCampo(Fichero, "NOM");
}

// "code. name"
QString CodigoNombre(const QString& Codigo, const QString& Nombre) { return Codigo + QStringLiteral(". ") + Nombre; }

QString ImporteNoCero(double Importe) { return Importe != 0.0 ? ImporteATexto(true, Importe) : QString(); }

void Anadir(QList<QPair<QString, QString>>& e, const QString& Nombre, const QString& Texto) {
  if (!Texto.isEmpty()) e.append({Nombre, Texto});
}

// Lines Desde to Hasta (from 1) of the charged lines on their items.
void Cargos(QList<QPair<QString, QString>>& e, const TDatosFichaInmovilizado& d, int Desde, int Hasta) {
  for (int i = Desde; i <= Hasta && i <= d.Cargos.size(); ++i) {
    const TCargoFicha& c = d.Cargos.at(i - 1);
    Anadir(e, QStringLiteral("EtiEjercicio%1").arg(i), TextoEjercicioFicha(c));
    Anadir(e, QStringLiteral("EtiImporte%1").arg(i), ImporteATexto(true, c.Importe));
    Anadir(e, QStringLiteral("EtiDocumento%1").arg(i), TextoDocumentoFicha(c));
  }
}

}  // namespace

bool LeerDatosFichaInmovilizado(int Codigo, int FicheroSubcuentas, TDatosFichaInmovilizado& d) {
  d = TDatosFichaInmovilizado();
  {
    const TConsultaAbierta c(AbrirConsulta(
        55, QStringLiteral("COD"),
        QStringLiteral("COD,NOM,CUEIN2,PROVEE,FECCOM,PRE,FACCOM,VALRES,VALSUE,TIP,TIPAMO,PERAMO,PORAMO,CUEAM2,CUEDO2,"
                       "AMOACU,RES,AMOFIS,FECVEN,PREVEN,FACVEN,TEXOBS,GRUEXP,SUBEXP,TABEXP"),
        0, TCadenaFiltro{Igual(QStringLiteral("COD"), Codigo)}));
    if (!c) return false;
    c->First();
    if (c->Eof()) return false;
    d.Codigo = int(EnteroLargo(c.get(), "COD"));
    d.Nombre = Texto(c.get(), "NOM");
    d.Subcuenta = Texto(c.get(), "CUEIN2");
    d.Proveedor = Texto(c.get(), "PROVEE");
    d.FechaCompra = int(EnteroLargo(c.get(), "FECCOM"));
    d.Precio = Real(c.get(), "PRE");
    d.Factura = Texto(c.get(), "FACCOM");
    d.ValorResidual = Real(c.get(), "VALRES");
    d.ValorSuelo = Real(c.get(), "VALSUE");
    d.Tipo = TextoOpcion(24, int(EnteroLargo(c.get(), "TIP")));
    d.Metodo = TextoOpcion(4, int(EnteroLargo(c.get(), "TIPAMO")));
    d.Periodicidad = TextoOpcion(14, int(EnteroLargo(c.get(), "PERAMO")));
    d.Porcentaje = Real(c.get(), "PORAMO");
    d.CuentaAmortizacion = Texto(c.get(), "CUEAM2");
    d.CuentaDotacion = Texto(c.get(), "CUEDO2");
    d.Acumulada = Real(c.get(), "AMOACU");
    d.Restante = Real(c.get(), "RES");
    d.Fiscal = Real(c.get(), "AMOFIS");
    d.FechaBaja = int(EnteroLargo(c.get(), "FECVEN"));
    d.ImporteVenta = Real(c.get(), "PREVEN");
    d.FacturaVenta = Texto(c.get(), "FACVEN");
    d.Observaciones = c->FieldByName(QStringLiteral("TEXOBS"))->AsString();
    d.GrupoExplotacion = Texto(c.get(), "GRUEXP");
    d.SubgrupoExplotacion = int(EnteroLargo(c.get(), "SUBEXP"));
    d.TablaReparto = Texto(c.get(), "TABEXP");
  }
  const TCadenaFiltro ficha{Igual(QStringLiteral("COD"), Codigo)};
  {
    const TConsultaAbierta c(AbrirConsulta(56, QStringLiteral("COD,CLA"), QStringLiteral("PER,MES,IMP,SER,DOC"), 0, ficha));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        d.Cargos << TCargoFicha{Texto(c.get(), "PER"), int(EnteroLargo(c.get(), "MES")), Real(c.get(), "IMP"),
                                Texto(c.get(), "SER"), EnteroLargo(c.get(), "DOC")};
  }
  {
    const TConsultaAbierta c(AbrirConsulta(157, QStringLiteral("COD,ANO"), QStringLiteral("ANO,IMP"), 0, ficha));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        d.Prevision << TAnoFicha{int(EnteroLargo(c.get(), "ANO")), Real(c.get(), "IMP"), 0.0};
  }
  {
    const TConsultaAbierta c(AbrirConsulta(57, QStringLiteral("COD,EJE"), QStringLiteral("EJE,IMP,AMOFIS"), 0, ficha));
    if (c)
      for (c->First(); !c->Eof(); c->Next())
        d.Libres << TAnoFicha{int(EnteroLargo(c.get(), "EJE")), Real(c.get(), "IMP"), Real(c.get(), "AMOFIS")};
  }
  d.NombreProveedor = NombreDe(FicheroSubcuentas, d.Proveedor);
  d.NombreCuentaAmortizacion = NombreDe(FicheroSubcuentas, d.CuentaAmortizacion);
  d.NombreCuentaDotacion = NombreDe(FicheroSubcuentas, d.CuentaDotacion);
  if (!d.GrupoExplotacion.isEmpty()) {
    d.NombreGrupo = NombreDe(443, d.GrupoExplotacion);
    if (d.SubgrupoExplotacion != 0 && LocalizarRegistro2Claves(447, d.GrupoExplotacion, d.SubgrupoExplotacion))
      d.NombreSubgrupo = LeerTextoCampo(447, "NOM");
  }
  d.NombreTabla = NombreDe(26, d.TablaReparto);
  return true;
}

QString TextoEjercicioFicha(const TCargoFicha& c) {
  QString t = c.Periodo;
  if (c.Mes != 0) t += QLatin1Char('/') + QString::number(c.Mes);
  return t;
}

QString TextoDocumentoFicha(const TCargoFicha& c) {
  QString t = c.Serie;
  if (c.Documento != 0) t += QLatin1Char('.') + QString::number(c.Documento);
  return t;
}

bool SinAnaliticaFicha(const TDatosFichaInmovilizado& d) {
  return d.GrupoExplotacion.isEmpty() && d.SubgrupoExplotacion == 0 && d.TablaReparto.isEmpty();
}

QList<QPair<QString, QString>> EtiquetasFichaInmovilizado(const TDatosFichaInmovilizado& d, int Pagina) {
  QList<QPair<QString, QString>> e;
  if (Pagina == 2) {
    Cargos(e, d, kCargosPaginaFicha + 1, 2 * kCargosPaginaFicha);
    return e;
  }
  Anadir(e, QStringLiteral("EtiFicha"),
         QString::number(d.Codigo) + QStringLiteral(". ") + d.Nombre + QStringLiteral(" - ") + d.Subcuenta);
  if (!d.Proveedor.isEmpty()) Anadir(e, QStringLiteral("EtiProveedor"), CodigoNombre(d.Proveedor, d.NombreProveedor));
  Anadir(e, QStringLiteral("EtiFechaCompra"), FechaATexto(d.FechaCompra));
  Anadir(e, QStringLiteral("EtiImporteCompra"), ImporteNoCero(d.Precio));
  Anadir(e, QStringLiteral("EtiFactura"), d.Factura);
  Anadir(e, QStringLiteral("EtiValorResidual"), ImporteNoCero(d.ValorResidual));
  Anadir(e, QStringLiteral("EtiValorSuelo"), ImporteNoCero(d.ValorSuelo));
  Anadir(e, QStringLiteral("EtiTipo"), d.Tipo);
  Anadir(e, QStringLiteral("EtiMetodoAmortizacion"), d.Metodo);
  Anadir(e, QStringLiteral("EtiPeriodicidad"), d.Periodicidad);
  if (d.Porcentaje != 0.0) Anadir(e, QStringLiteral("EtiPorcentaje"), FormatearNumeroMiles(d.Porcentaje));
  if (!d.CuentaAmortizacion.isEmpty())
    Anadir(e, QStringLiteral("EtiCuentaAmortizacion"), CodigoNombre(d.CuentaAmortizacion, d.NombreCuentaAmortizacion));
  if (!d.CuentaDotacion.isEmpty())
    Anadir(e, QStringLiteral("EtiCuentaDotacion"), CodigoNombre(d.CuentaDotacion, d.NombreCuentaDotacion));
  Anadir(e, QStringLiteral("EtiAmortizacionAcumulada"), ImporteNoCero(d.Acumulada));
  Anadir(e, QStringLiteral("EtiValorContable"), ImporteNoCero(d.Restante));
  Anadir(e, QStringLiteral("EtiAmortizacionFiscal"), ImporteNoCero(d.Fiscal));
  Anadir(e, QStringLiteral("EtiFechaBaja"), FechaATexto(d.FechaBaja));
  Anadir(e, QStringLiteral("EtiImporte"), ImporteNoCero(d.ImporteVenta));
  Anadir(e, QStringLiteral("EtiFacturaVenta"), d.FacturaVenta);
  Anadir(e, QStringLiteral("EtiObservaciones1"), CortarLineaTexto(d.Observaciones, 1, 125).trimmed());
  Anadir(e, QStringLiteral("EtiObservaciones2"), CortarLineaTexto(d.Observaciones, 126, 125).trimmed());
  if (!SinAnaliticaFicha(d)) {
    if (!d.GrupoExplotacion.isEmpty())
      Anadir(e, QStringLiteral("EtiGrupoExplotacion"), CodigoNombre(d.GrupoExplotacion, d.NombreGrupo));
    if (!d.GrupoExplotacion.isEmpty() && d.SubgrupoExplotacion != 0)
      Anadir(e, QStringLiteral("EtiSubgrupoExplotacion"),
             CodigoNombre(QString::number(d.SubgrupoExplotacion), d.NombreSubgrupo));
    if (!d.TablaReparto.isEmpty())
      Anadir(e, QStringLiteral("EtiTablaReparto"), CodigoNombre(d.TablaReparto, d.NombreTabla));
  }
  Cargos(e, d, 1, kCargosPaginaFicha);
  for (int j = 1; j <= kLineasAnoFicha && j <= d.Prevision.size(); ++j) {
    const TAnoFicha& l = d.Prevision.at(j - 1);
    Anadir(e, QStringLiteral("EtiEjercicioPrevision%1").arg(j), QString::number(l.Ano));
    Anadir(e, QStringLiteral("EtiImportePrevision%1").arg(j), ImporteATexto(true, l.Importe));
  }
  for (int j = 1; j <= kLineasAnoFicha && j <= d.Libres.size(); ++j) {
    const TAnoFicha& l = d.Libres.at(j - 1);
    if (l.Fiscal != 0.0) {
      Anadir(e, QStringLiteral("EtiEjercicioFiscal%1").arg(j), QString::number(l.Ano));
      Anadir(e, QStringLiteral("EtiImporteFiscal%1").arg(j), ImporteATexto(true, l.Fiscal));
    }
    if (l.Importe != 0.0) {
      Anadir(e, QStringLiteral("EtiEjercicioLibre%1").arg(j), QString::number(l.Ano));
      Anadir(e, QStringLiteral("EtiImporteLibre%1").arg(j), ImporteATexto(true, l.Importe));
    }
  }
  return e;
}

QString PaginasFichaInmovilizado(const TDatosFichaInmovilizado& d) {
  return d.Cargos.size() > kCargosPaginaFicha ? QStringLiteral("Pagina1,Pagina2") : QStringLiteral("Pagina1");
}

bool PrepararFichaInmovilizado(const TDatosFichaInmovilizado& d) {
  ProcesarInformeRave(0, kInforme, QStringLiteral("Pagina1"));
  if (!ProyectoRaveActual()) return false;
  ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
  if (SinAnaliticaFicha(d)) {
    for (const char* t : {"TituloGrupo", "TituloSubgrupo", "TituloTabla"})
      ProcesarInformeRave(1, QLatin1String(t), QString());
    ProcesarInformeRave(8, QStringLiteral("CuadroExplotacion"), QStringLiteral("0"));
  }
  for (const auto& [nombre, texto] : EtiquetasFichaInmovilizado(d, 1)) ProcesarInformeRave(1, nombre, texto);
  if (d.Cargos.size() > kCargosPaginaFicha) {
    ProcesarInformeRave(0, kInforme, QStringLiteral("Pagina2"));
    if (!ProyectoRaveActual()) return false;
    ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
    for (const auto& [nombre, texto] : EtiquetasFichaInmovilizado(d, 2)) ProcesarInformeRave(1, nombre, texto);
  }
  return true;
}

void ImprimirFichaInmovilizado(int Codigo, int FicheroSubcuentas) {
  TDatosFichaInmovilizado d;
  try {
    if (!LeerDatosFichaInmovilizado(Codigo, FicheroSubcuentas, d)) return;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  if (!PrepararFichaInmovilizado(d)) return;
  ProcesarInformeRave(4, kInforme, PaginasFichaInmovilizado(d));
}
