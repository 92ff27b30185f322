#include "statements/ImpresionPlantilla.h"

#include <QStringList>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/InformesFastReport.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/EstadoDocumento.h"
#include "statements/ImpresionEstado.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

// The copies go and the report is left empty.
void VaciarInforme() {
  LiberarPaginasFastReport();
  ProcesarInformeFastReport(0, QString(), QString());
}

}  // namespace

TImpresionPlantilla ImpresionPlantillaIngresosGastos(const QString& Plantilla) {
  return {.Plantilla = Plantilla, .Paginas = 1, .FondoPorPagina = false, .SufijoPagina = false, .OperacionEmpresa = 1,
          .PaginaEuros = 0, .LongitudCasilla = 5, .ListaPaginas = false, .AnoAnteriorTras2008 = true};
}

void ImprimirPlantillaEstado(TFEstadoDocumento& Pantalla, const TImpresionPlantilla& Impresion) {
  const TMiembroEstado& m = Pantalla.Miembro();
  if (!ComprobarPaqueteEstado(m.Descarga)) return;
  const TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = a ? a->DiscoPrograma + a->RutaRaiz + m.CarpetaImpresion : m.CarpetaImpresion;
  const TImpresionPlantilla& d = Impresion;
  const TParametrosActual& p = ParametrosActual();
  const QStringList nombre = DividirTexto(p.Nombre, 25, 2);
  QStringList lista;
  bool completa = true;
  {
    TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ProcesarInformeFastReport(0, QString(), QString());
    for (int i = 1; i <= d.Paginas && completa; ++i) {
      const QString pagina = QStringLiteral("Pagina%1").arg(i);
      const QString sufijo = d.SufijoPagina ? QStringLiteral("_%1").arg(i) : QString();
      // A template that lacks a page of the form prints nothing.
      if (!ProcesarInformeFastReport(27, pagina, carpeta + d.Plantilla + QStringLiteral(".fr3"))) {
        completa = false;
        break;
      }
      ProcesarInformeFastReport(0, QString(), pagina);
      ProcesarInformeFastReport(
          2, d.FondoPorPagina ? QStringLiteral("Fondo_%1").arg(i) : QStringLiteral("Fondo"),
          carpeta + m.Fondo + (d.FondoPorPagina ? QString::number(i) : QString()) + QStringLiteral(".JPG"));
      ProcesarInformeFastReport(7, QStringLiteral("Eti"), QString());
      ProcesarInformeFastReport(7, QStringLiteral("EtiAno1") + sufijo, QString::number(Pantalla.AnoActual));
      // The previous year only where a previous exercise takes part.
      if (!Marcado(Pantalla.SoloActual) && Pantalla.ExisteAnterior &&
          (!d.AnoAnteriorTras2008 || Pantalla.AnoActual > 2008))
        ProcesarInformeFastReport(7, QStringLiteral("EtiAno2") + sufijo, QString::number(Pantalla.AnoAnterior));
      ProcesarInformeFastReport(d.OperacionEmpresa, QStringLiteral("EtiNif") + sufijo, p.CIF);
      ProcesarInformeFastReport(d.OperacionEmpresa, QStringLiteral("EtiNombre1") + sufijo, nombre.value(0));
      ProcesarInformeFastReport(d.OperacionEmpresa, QStringLiteral("EtiNombre2") + sufijo, nombre.value(1));
      if (d.EurosCadaPagina || i == d.PaginaEuros)
        ProcesarInformeFastReport(16, QStringLiteral("EtiEuros") + sufijo, QStringLiteral("X"));
      // Each memo of the page whose name ends in a box's name shows that
      // box: an amount not 0, a note not empty.
      QStringList casillas;
      if (const TPaginaInforme* hoja = InformeFastReport().Pagina(PaginaActualFastReport()))
        for (const TElementoInforme& e : hoja->Elementos)
          if ((e.Tipo == TTipoElemento::Memo || e.Tipo == TTipoElemento::Texto) &&
              e.Nombre.size() >= d.LongitudCasilla)
            casillas << e.Nombre.right(d.LongitudCasilla);
      for (const QString& casilla : casillas) {
        const TEntrada* c = Pantalla.Campo(casilla);
        if (!c) continue;
        if (casilla.endsWith(QLatin1String("NO"))) {
          if (!c->Text().isEmpty()) ProcesarInformeFastReport(16, QStringLiteral("Eti") + casilla, c->Text());
        } else if (std::llround(c->Valor().toDouble() * 100) != 0) {
          ProcesarInformeFastReport(16, QStringLiteral("Eti") + casilla, ImporteATexto(true, c->Valor().toDouble()));
        }
      }
      lista << pagina;
    }
  }
  if (!completa) {
    VaciarInforme();
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
    return;
  }
  const QString paginas = d.ListaPaginas ? lista.join(QLatin1Char(',')) : QString();
  switch (Pantalla.Formato) {
    case 2:
      ProcesarInformeFastReport(3, d.NombreInforme, paginas);
      VaciarInforme();
      break;
    case 3:
      ProcesarInformeFastReport(4, d.NombreInforme, paginas);
      VaciarInforme();
      break;
    case 4:
      EnviarInformeFastReportCorreo(CorreoEstado(d.NombreInforme, paginas,
                                                 m.NombrePdf + QString::number(Pantalla.AnoActual),
                                                 m.AsuntoCorreo + Pantalla.Periodo->Valor().toString().trimmed()));
      break;
    default:
      break;
  }
  // After an e-mail the copies stay until the next printing empties the
  // report.
}
