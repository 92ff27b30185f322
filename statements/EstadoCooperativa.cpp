#include "statements/EstadoCooperativa.h"

#include <QScrollArea>
#include <QScrollBar>

#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/PaginasImagen.h"
#include "statements/data/DocumentoCuentasAnuales.h"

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
      if (!BorrarDocumentoConfirmado(Miembro().ConfirmacionBorrado, Periodo->Valor().toString().trimmed(), Documento))
        return;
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
    case 13:
      AbrirDefinicionesPaginas();
      return;
    default:
      return;
  }
}

void TFEstadoCooperativa::ListarModelo() { ImprimirPlantillaEstado(*this, impresion_); }
