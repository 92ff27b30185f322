#include "statements/EstadoCooperativa.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesFastReport.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/ImpresionEstado.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

}  // namespace

TFEstadoCooperativa::TFEstadoCooperativa(const TMiembroEstado& Miembro, const TDisposicionPaginas& Disposicion,
                                         const TImpresionPlantilla& Impresion, QWidget* Propietario)
    : TFEstadoPaginas(Miembro, Disposicion, Propietario), impresion_(Impresion) {
  // A changed note is a change of the document, so that a save keeps it.
  for (TEntrada* c : CamposNota()) c->OnSalidaconCambio = [this](QObject*) { ModificadaAnterior = true; };
  // A new activity reads its series and the dates again.
  Actividad->OnSalidaconCambio = [this](QObject*) { Recalcular(); };
}

bool TFEstadoCooperativa::AbiertoDesdeImpuesto() { return DatosPrincipal().AnoSOCPaso != 0; }

void TFEstadoCooperativa::PrimeraVez() {
  TFEstadoPaginas::PrimeraVez();
  if (SinContabilidad()) {
    // The bar's ninth button is the one put out without the ledger: it is
    // blank, and the definitions stay on function 13.
    Barra1->DesactivarIcono(9);
    Barra1->ActivarIcono(13);
  }
}

void TFEstadoCooperativa::Barra1Funcion(int Funcion) {
  if (Paginas->Funcion(Funcion)) return;
  const bool vacio = Periodo->Valor().toString().trimmed().isEmpty();
  auto primeraPagina = [this] {
    Paginas->MostrarPagina(1, QString());
    Paginas->Contenedor->verticalScrollBar()->setValue(0);
  };
  switch (Funcion) {
    case 1:
      if (vacio || !ComprobarBalance()) return;
      if (ModificadaAnterior) {
        if (!GrabarDocumento()) return;
        MostrarBorrarDocumento(Barra1, true);
      }
      if (!AbiertoDesdeImpuesto()) MensajeAviso(QStringLiteral("El documento ha quedado grabado"));
      Periodo->Foco();
      primeraPagina();
      return;
    case 2:
      if (vacio) return;
      if (!Confirmar(Miembro().ConfirmacionBorrado, QString(), false)) return;
      try {
        TDocumentoCuentasAnuales::Borrar(Periodo->Valor().toString().trimmed(), Documento);
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
        return;
      }
      MostrarBorrarDocumento(Barra1, false);
      if (AvisoAntesDeVaciar && !AbiertoDesdeImpuesto())
        MensajeAviso(QStringLiteral("El documento ha quedado borrado"));
      LimpiarImportes();
      if (!AvisoAntesDeVaciar && !AbiertoDesdeImpuesto())
        MensajeAviso(QStringLiteral("El documento ha quedado borrado"));
      Periodo->setValor(QString());
      Periodo->Foco();
      primeraPagina();
      return;
    case 5:
    case 6:
    case 7:
      if (vacio || !ComprobarBalance()) return;
      Formato = Funcion - 3;
      ListarModelo();
      Periodo->Foco();
      return;
    case 13: {
      Periodo->setValor(QString());
      LimpiarImportes();
      TPasoPantalla paso;
      paso.NumeroPaso = Miembro().Paso;
      if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
      return;
    }
    default:
      return;
  }
}

void TFEstadoCooperativa::ListarModelo() {
  const TMiembroEstado& m = Miembro();
  if (!ComprobarPaqueteEstado(m.Descarga)) return;
  const TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = a ? a->DiscoPrograma + a->RutaRaiz + m.CarpetaImpresion : m.CarpetaImpresion;
  const TImpresionPlantilla& d = impresion_;
  const TParametrosActual& p = ParametrosActual();
  const QStringList nombre = DividirTexto(p.Nombre, 25, 2);
  QStringList lista;
  {
    TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ProcesarInformeFastReport(0, QString(), QString());
    for (int i = 1; i <= d.Paginas; ++i) {
      const QString pagina = QStringLiteral("Pagina%1").arg(i);
      const QString sufijo = d.SufijoPagina ? QStringLiteral("_%1").arg(i) : QString();
      ProcesarInformeFastReport(27, pagina, carpeta + d.Plantilla + QStringLiteral(".fr3"));
      ProcesarInformeFastReport(0, QString(), pagina);
      ProcesarInformeFastReport(
          2, d.FondoPorPagina ? QStringLiteral("Fondo_%1").arg(i) : QStringLiteral("Fondo"),
          carpeta + m.Fondo + (d.FondoPorPagina ? QString::number(i) : QString()) + QStringLiteral(".JPG"));
      ProcesarInformeFastReport(7, QStringLiteral("Eti"), QString());
      ProcesarInformeFastReport(7, QStringLiteral("EtiAno1") + sufijo, QString::number(AnoActual));
      // The previous year only where a previous exercise takes part.
      if (!Marcado(SoloActual) && ExisteAnterior && (!d.AnoAnteriorTras2008 || AnoActual > 2008))
        ProcesarInformeFastReport(7, QStringLiteral("EtiAno2") + sufijo, QString::number(AnoAnterior));
      ProcesarInformeFastReport(d.OperacionEmpresa, QStringLiteral("EtiNif") + sufijo, p.CIF);
      ProcesarInformeFastReport(d.OperacionEmpresa, QStringLiteral("EtiNombre1") + sufijo, nombre.value(0));
      ProcesarInformeFastReport(d.OperacionEmpresa, QStringLiteral("EtiNombre2") + sufijo, nombre.value(1));
      if (i == d.PaginaEuros) ProcesarInformeFastReport(16, QStringLiteral("EtiEuros") + sufijo, QStringLiteral("X"));
      // Each memo of the page whose name ends in a box's name shows that
      // box: an amount not 0, a note not empty.
      QStringList casillas;
      if (const TPaginaInforme* hoja = InformeFastReport().Pagina(PaginaActualFastReport()))
        for (const TElementoInforme& e : hoja->Elementos)
          if ((e.Tipo == TTipoElemento::Memo || e.Tipo == TTipoElemento::Texto) &&
              e.Nombre.size() >= d.LongitudCasilla)
            casillas << e.Nombre.right(d.LongitudCasilla);
      for (const QString& casilla : casillas) {
        const TEntrada* c = Campo(casilla);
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
  const QString paginas = d.ListaPaginas ? lista.join(QLatin1Char(',')) : QString();
  switch (Formato) {
    case 2:
      ProcesarInformeFastReport(3, d.NombreInforme, paginas);
      break;
    case 3:
      ProcesarInformeFastReport(4, d.NombreInforme, paginas);
      break;
    case 4: {
      TDatosCorreoInforme c;
      c.Informe = d.NombreInforme;
      c.Paginas = paginas;
      c.Documento = m.NombrePdf + QString::number(AnoActual);
      c.Asunto = m.AsuntoCorreo + Periodo->Valor().toString().trimmed();
      c.Direccion = p.EMail;
      c.Dialogo = true;
      EnviarInformeFastReportCorreo(c);
      break;
    }
    default:
      break;
  }
  // The copies go and the report is left empty.
  LiberarPaginasFastReport();
  ProcesarInformeFastReport(0, QString(), QString());
}
