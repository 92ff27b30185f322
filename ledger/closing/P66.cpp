/*
 * Gathers the limits of a deletion of entries, has them checked, asks for confirmation and deletes
 * while a progress window is shown. The same two limit fields hold dates or document numbers, and
 * Tipo decides which. TipoSalidaconCambio switches the fields and Barra1Funcion reads them with
 * the matching meaning, so both must agree that option 2 is by document.
 */
#include "ledger/closing/P66.h"

#include <QPointer>

#include "accounting/BorradoAsientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF66::TF66(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F66"));
  setWindowTitle(QStringLiteral("Borrado de Asientos"));
  resize(520, 230);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 10, .Top = 50, .TipoEntrada = TeOpciones, .Tipo = Entero,
                       .Titulo = QStringLiteral("Tipo de borrado"), .TituloEsp = 110, .ComboWidth = 160,
                       .Items = {QStringLiteral("Por fecha"), QStringLiteral("Por documento")}});
  Periodo = CampoPeriodoContableLedger(this, 0, 10, 78, 110);
  Serie = CampoSerieLedger(this, this,
                           {.Name = QStringLiteral("Serie"),
                            .Left = 10,
                            .Top = 106,
                            .Titulo = QStringLiteral("Serie"),
                            .TituloEsp = 110});
  Doble = new TEntrada(this, this,
                       {.Name = QStringLiteral("Doble"), .Left = 10, .Top = 134, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QString(), .TituloEsp = 110, .ComboWidth = 200,
                        .Items = {QStringLiteral("Todos los Documentos"), QStringLiteral("Documentos Normales"),
                                  QStringLiteral("Documentos D")}});
  Inicial = new TEntrada(this, this,
                         {.Name = QStringLiteral("Inicial"), .Left = 10, .Top = 162, .Tipo = Fecha,
                          .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 110});
  Final = new TEntrada(this, this,
                       {.Name = QStringLiteral("Final"), .Left = 260, .Top = 162, .Tipo = Fecha,
                        .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 90});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 1,
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar borrado")}),
                   .CampoFoco = Serie,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF66::PrimeraVez() {
  // The ledger choice is shown only with the AccesoaB parameter; Barra1Funcion tests the same
  // parameter again before using the value.
  Doble->setVisible(ParametrosActual().AccesoaB);
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  // Options count from 1, so this selects all documents, and the next line selects deletion by
  // date.
  Doble->setValor(1);
  Tipo->setValor(1);
  Serie->Foco();
}

// Turns the two limit fields from dates into document numbers or back. The old contents are
// cleared first, since a date kept as a number would make no sense as a document limit.
void TF66::TipoSalidaconCambio() {
  Inicial->setText(QString());
  Final->setText(QString());
  const bool documento = Tipo->Ve() == 2;
  Inicial->setTitulo(documento ? QStringLiteral("Doc. inicial") : QStringLiteral("Fecha inicial"));
  Final->setTitulo(documento ? QStringLiteral("Doc. final") : QStringLiteral("Fecha final"));
  Inicial->setTipo(documento ? Entero : Fecha);
  Final->setTipo(documento ? Entero : Fecha);
  Inicial->Foco();
}

// Builds the request, then goes through check, confirmation and deletion in that order. Each step
// can end the process, and nothing is deleted before the user has agreed.
void TF66::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TPeticionBorrado p;
  p.Periodo = Periodo->Valor().toString().trimmed();
  p.Serie = Serie->Valor().toString().trimmed();
  // With access, an unset choice of 0 is raised to 1 and 3 stays 3. Without access the hidden
  // field is ignored and 1 is used.
  p.Doble = ParametrosActual().AccesoaB ? qMax(1, Doble->Ve()) : 1;
  p.PorDocumento = Tipo->Ve() == 2;
  // Both limits are plain integers whatever the type; PorDocumento tells the deletion how to read
  // them.
  p.Inicial = Inicial->Ve();
  p.Final = Final->Ve();
  try {
    QString error1, error2;
    // Checked before the question, so the user is not asked to confirm a request that will be
    // refused.
    if (!ComprobarBorradoAsientos(p, error1, error2)) {
      MensajeAviso(error1, error2);
      return;
    }
    if (!Confirmar(QStringLiteral("¿Está seguro que desea borrar los documentos?"), QString(), false)) return;
    TResultadoBorrado r;
    {
      const TVentanaProceso ventana(QStringLiteral("Borrando Documentos"), true);
      // The callback passes each progress text to the window and returns its answer to
      // BorrarAsientos.
      r = BorrarAsientos(p, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); });
    }
    if (!r.Error1.isEmpty()) {
      MensajeAviso(r.Error1, r.Error2);
      return;
    }
    // Dejados counts documents that were left in place. The deletion itself did not report an
    // error, so this is a notice at the end.
    if (r.Dejados > 0)
      MensajeAviso(QString::fromUtf8(kDocumentosNoBorrados1), QString::fromUtf8(kDocumentosNoBorrados2));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
