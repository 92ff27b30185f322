#include "statements/data/MiembrosListadoCooperativa.h"

#include <QMap>
#include <QSet>

#include "statements/data/BalanceNormalCooperativa.h"
#include "statements/data/PerdidasGananciasNormalCooperativa.h"

namespace {

TMiembroListado CrearBalanceNormalCooperativa() {
  TMiembroListado m;
  m.Pantalla = 276;
  m.Lados = 2;
  m.Caption = QStringLiteral("Balance de situación normal (Formato Oficial Detallado) [COOPERATIVA]");
  m.Tipo = 31;
  m.Lineas = 199;
  m.LineasLado = 99;
  m.Paso = 1058;
  m.NombreTitulo = QStringLiteral("Balance de Situación Normal");
  m.TituloAnual = QStringLiteral(". Periodo Contable ");
  m.TituloInforme = QStringLiteral("Balance de Situación");
  m.TituloInformeAnual = QStringLiteral("Balance normal Detallado");
  // The check: accounts above "0" and below group 6.
  m.RangoDesde = QStringLiteral("0");
  m.RangoHasta = QStringLiteral("600");
  m.TipoAsientoExcluido = 5;
  m.TextoProgreso = QStringLiteral("Calculando Balance de Situación");
  m.TextoCargando = QStringLiteral("Cargando datos auxiliares ...");
  m.TextoAsignando = QString();
  m.PasoTotales = false;
  m.VolcadoPorClave = true;
  m.RelecturaInmediata = true;
  m.MensajePeriodo = QStringLiteral("Deberá indicar el periodo contable");
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  m.NombreFicTemporal = QStringLiteral("FicListado_276");
  m.CamposFicTemporal = QStringLiteral("I_LIN*,S100_TEX1,R_IMP1,S100_TEX2,R_IMP2");
  m.NombreFicPartidas = QStringLiteral("FicPartidas_276");
  m.NombreFicTemporalCtas = QStringLiteral("FicTemporalCta_276");
  m.NombreFicInforme = QStringLiteral("FicInformeComparativo_276");
  // The lines and totals of the statement's table, side 2 as 100 + line.
  QSet<int> totales;
  for (int lado : {1, 2})
    for (const auto& [linea, componentes] : TotalesBalanceNormalCooperativa(lado)) {
      TTotalListado t{(lado - 1) * 100 + linea, {}};
      for (int c : componentes) t.Componentes << (lado - 1) * 100 + c;
      m.Totales << t;
      totales << t.Numero;
    }
  static const QSet<int> kBlancoAntes{32, 71, 125, 148, 177};
  for (int lado : {1, 2})
    for (const TLineaCooperativa& l : LineasBalanceNormalCooperativa(lado)) {
      TLineaListado linea;
      linea.Numero = (lado - 1) * 100 + l.Numero;
      linea.Texto = QString::fromUtf8(l.Texto);
      linea.Total = totales.contains(linea.Numero);
      if (kBlancoAntes.contains(linea.Numero)) linea.Antes = QStringList{QString()};
      m.Impresas << linea;
    }
  return m;
}

TMiembroListado CrearPerdidasNormalCooperativa() {
  TMiembroListado m;
  m.Pantalla = 277;
  m.Caption = QStringLiteral("Pérdidas y Ganancias Normal (Formato oficial detallado)");
  m.Tipo = 32;
  m.Lineas = 100;
  m.Paso = 23;
  m.NombreTitulo = QStringLiteral("Pérdidas y Ganancias Normal");
  m.TituloInforme = QStringLiteral("Pérdidas y Ganancias");
  m.TextoProgreso = QStringLiteral("Calculando Pérdidas y Ganancias");
  m.TextoCargando = QStringLiteral("Cargando datos auxiliares ...");
  m.TextoAsignando.clear();
  m.PasoTotales = false;
  m.EjercicioEnImportes = false;
  // The empty row after the last listed line is not written.
  m.SinUltimaFilaAnual = true;
  m.VolcadoPorClave = true;
  // Back from the definitions screen the period is loaded again as its
  // exit does.
  m.RecargaComoPeriodo = true;
  m.MensajePeriodo = QStringLiteral("Deberá indicar el periodo contable");
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón de configuración");
  m.NombreFicTemporal = QStringLiteral("FicListado_277");
  m.CamposFicTemporal = QStringLiteral("I_LIN*,S100_TEX1,R_IMP1,S100_TEX2,R_IMP2");
  m.NombreFicPartidas = QStringLiteral("FicPartidas_277");
  m.NombreFicTemporalCtas = QStringLiteral("FicTemporalCta_277");
  m.NombreFicInforme = QStringLiteral("FicInformeComparativo_277");
  m.PosicionImporteAnual = 750;
  m.DobleTotal = {{false, false, true}};
  // The extra rows before a listed line.
  const QMap<int, QStringList> antes = {
      {1, {QStringLiteral("A) OPERACIONES CONTINUADAS"), QString()}},
      {35, {QString()}},
      {56, {QString()}},
      {60, {QString(), QStringLiteral("B) OPERACIONES INTERRUMPIDAS")}},
      {61, {QString()}},
  };
  for (const TLineaCooperativa& l : LineasPerdidasGananciasNormalCooperativa()) {
    TLineaListado linea;
    linea.Numero = l.Numero;
    linea.Texto = QString::fromUtf8(l.Texto);
    linea.Total = l.Total;
    linea.Antes = antes.value(l.Numero);
    m.Impresas << linea;
  }
  for (const auto& [linea, componentes] : TotalesPerdidasGananciasNormalCooperativa())
    m.Totales << TTotalListado{linea, componentes};
  return m;
}

}  // namespace

const TMiembroListado& MiembroListadoPerdidasNormalCooperativa() {
  static const TMiembroListado m = CrearPerdidasNormalCooperativa();
  return m;
}

const TMiembroListado& MiembroListadoBalanceNormalCooperativa() {
  static const TMiembroListado m = CrearBalanceNormalCooperativa();
  return m;
}
