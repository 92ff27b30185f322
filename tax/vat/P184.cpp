/*
 * Edits the company's settlement settings, kept as a single record with key 1 in file 12. The bar
 * handles the key and the monthly returns mark, the fields that name a column; the others are
 * filled from ParametrosActual() after each read and written by GrabarParametrosLiquidaciones()
 * during the save. Once the save has committed, the parameters in memory are loaded again and then
 * the record is read again, in that order, so the screen shows what was stored. Another screen can
 * also open this one to have the agency folder set, which it asks for through PasoParametros.
 */
#include "tax/vat/P184.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "controls/OrdenTabulacion.h"
#include "recordbar/Barra.h"
#include "recordbar/FormularioCartas.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/vat/ParametrosLiquidaciones.h"

namespace {

// The bar's only button saves.
QStringList BotonesGrabar() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                  {QStringLiteral("Diskette*Grabar registro")});
}

// A check field holds "*" when ticked and an empty text when not; Marcado and Marca convert in the
// two directions and have to agree on that mark.
bool Marcado(const TEntrada* e) { return e->Valor().toString() == QLatin1String("*"); }
QString Marca(bool Valor) { return Valor ? QStringLiteral("*") : QString(); }

}  // namespace

TF184::TF184(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F184"));
  setWindowTitle(QStringLiteral("Parámetros Liquidaciones"));
  resize(560, 330);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // Hidden because the user never picks a record: the code sets the key to 1 itself.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("COD"),
                         .Tipo = Entero, .Titulo = QStringLiteral("Registro (siempre 1)"), .Visible = false});

  Grupo1 = new QGroupBox(QStringLiteral("Configuración de Liquidaciones"), this);
  Grupo1->setObjectName(QStringLiteral("Grupo1"));
  Grupo1->setGeometry(10, 48, 540, 168);
  TipoLiquidacion = new TEntrada(this, Grupo1,
                                 {.Name = QStringLiteral("TipoLiquidacion"), .Left = 10, .Top = 20, .Barra = 1,
                                  .TipoEntrada = TeCheck, .Field = QStringLiteral("MODMEN"),
                                  .Titulo = QStringLiteral("Declaraciones mensuales"), .TituloEsp = 200});
  TipoLiquidacion->setToolTip(QStringLiteral("Emisión mensual de modelos 110, 115 y 300"));
  // Without a Field the bar has no column to tie this entry to, nor the four settings that follow.
  // Each needs its line in both Barra1DespuesdeLeer() and Barra1OtrosProcesos(), or it would not
  // be shown or not be saved.
  IVAMensual = new TEntrada(this, Grupo1,
                            {.Name = QStringLiteral("IVAMensual"), .Left = 10, .Top = 46, .Barra = 1,
                             .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Devolución mensual I.V.A."),
                             .TituloEsp = 200});
  Internet = new TRuta(this, Grupo1,
                       {.Name = QStringLiteral("Internet"), .Left = 10, .Top = 72, .Barra = 1,
                        .Titulo = QStringLiteral("Ruta Grabación Ficheros AEAT"), .TituloEsp = 190,
                        .LongitudEdit = 40, .WidthEntrada = 280});
  TipoPresentacion = new TEntrada(
      this, Grupo1,
      {.Name = QStringLiteral("TipoPresentacion"), .Left = 10, .Top = 100, .Barra = 1, .TipoEntrada = TeOpciones,
       .Tipo = Entero, .Titulo = QStringLiteral("Tipo de presentación"), .TituloEsp = 200, .ComboWidth = 180,
       .Items = {QStringLiteral("Impreso"), QStringLiteral("Fichero")}});
  TipoPresentacion->setToolTip(QStringLiteral("Seleccione el tipo de presentación de las liquidaciones"));
  ModalidadPago = new TEntrada(this, Grupo1,
                               {.Name = QStringLiteral("ModalidadPago"), .Left = 10, .Top = 128, .Barra = 1,
                                .TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 10,
                                .Titulo = QStringLiteral("Modalidad de pago"), .TituloEsp = 200, .ComboWidth = 300});
  ModalidadPago->setToolTip(QStringLiteral("Seleccione la modalidad de pago de las liquidaciones"));

  NuevosApartados = new QGroupBox(QStringLiteral("Configuración de Documentos"), this);
  NuevosApartados->setObjectName(QStringLiteral("NuevosApartados"));
  NuevosApartados->setGeometry(10, 222, 540, 98);
  EtiquetaCarta347 = new QLabel(QStringLiteral("Carta modelo 347"), NuevosApartados);
  EtiquetaCarta347->setObjectName(QStringLiteral("EtiquetaCarta347"));
  EtiquetaCarta347->setGeometry(10, 20, 200, 20);
  // The order of the Items matters: SalidaModelo() takes 2 and 3 as the two custom letters, so an
  // option inserted before them would shift the meaning of the stored values.
  Carta347 = new TEntrada(this, NuevosApartados,
                          {.Name = QStringLiteral("Carta347"), .Left = 10, .Top = 44, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de modelo"),
                           .TituloEsp = 110, .ComboWidth = 260,
                           .Items = {QStringLiteral("Modelo estándar"),
                                     QStringLiteral("Modelo personalizado Base de datos"),
                                     QStringLiteral("Modelo personalizado general")}});
  Boton347 = new QPushButton(QStringLiteral("Editar carta"), NuevosApartados);
  Boton347->setObjectName(QStringLiteral("Boton347"));
  Boton347->setGeometry(400, 42, 120, 26);

  // Runs after the fields exist, because it takes the pointers Codigo and TipoLiquidacion; placed
  // next to the bar's creation it would be given fields not yet created.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 12,
                   .Botones = BotonesGrabar(),
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = TipoLiquidacion,
                   .NoBorrarMaestro = true,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Internet->OnSalidaconCambio = [this](QObject*) { InternetSalidaconCambio(); };
  ModalidadPago->OnSalidaconCambio = [this](QObject*) { ModalidadPagoSalidaconCambio(); };
  Carta347->OnSalidaconCambio = [this](QObject*) { SalidaModelo(); };
  connect(Boton347, &QPushButton::clicked, this, [this] { ClickenBoton(); });
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  PrimerPaso = false;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Activada() is read before the base class handles the event, since that handling may itself be
// the first activation, and PrimeraVez() already calls FormActivate(). Spontaneous shows, which
// come from the window system, as when a minimised window is restored, are left out.
void TF184::showEvent(QShowEvent* Evento) {
  // A later show runs the steps of every activation again.
  const bool repetir = !Evento->spontaneous() && Activada();
  TFormulario::showEvent(Evento);
  if (repetir) FormActivate();
}

// Covers coming back to a window that was never hidden, which brings no show event. If a show and
// an activation arrive together, the second call finds PasoParametros at 0 and returns.
bool TF184::event(QEvent* Evento) {
  const bool repetir = Evento->type() == QEvent::WindowActivate && Activada();
  const bool r = TFormulario::event(Evento);
  if (repetir) FormActivate();
  return r;
}

void TF184::PrimeraVez() {
  Codigo->setValor(1);
  // Stands in for the user leaving the key field, which makes the bar read record 1 and so leads
  // to Barra1DespuesdeLeer().
  Barra1->SalidaCampoClave(1, Codigo);
  PrimerPaso = true;
  FormActivate();
}

void TF184::FormActivate() {
  // Another screen opened this one to have the folder set.
  TParametrosActual& p = ParametrosActual();
  if (p.PasoParametros == 0) return;
  // Cleared before the focus is asked for, so one request moves the focus once and later
  // activations leave it where the user has it.
  p.PasoParametros = 0;
  // The screen that opened this one may still be moving its own focus (a
  // save's last steps read the record again and focus its field), which
  // would bring its window back over this one: the folder takes the focus
  // once those steps are over, and with it this window comes to the front.
  QTimer::singleShot(0, Internet, [campo = QPointer<TRuta>(Internet)] {
    // The QPointer turns null if the field is destroyed before the timer fires, as when the window
    // is closed at once.
    if (campo) campo->Foco();
  });
}

// The values come from the parameters in memory, not from the record just read, so those have to
// be up to date first. TipoLiquidacion is missing here because the bar fills it from MODMEN.
void TF184::Barra1DespuesdeLeer() {
  const TParametrosActual& p = ParametrosActual();
  IVAMensual->setValor(Marca(p.DevolucionMensual));
  Internet->setValor(p.RutaFicherosAEAT);
  ModalidadPago->setValor(p.ModalidadPagoAEAT);
  TipoPresentacion->setValor(p.TipoPresentacionAEAT);
  Carta347->setValor(p.Carta347);
}

// AvisoCarpetaAgencia() returns the text of the objection, or an empty text when the folder is
// accepted. A refused folder is erased, not put back to its former value, and the focus returns
// for another try.
void TF184::InternetSalidaconCambio() {
  const QString aviso = AvisoCarpetaAgencia(Internet->Valor().toString());
  if (aviso.isEmpty()) return;
  MensajeAviso(aviso);
  Internet->setValor(QString());
  Internet->Foco();
}

// The rule depends on two fields together: direct debit is refused when the presentation is on
// paper. The payment method goes back to 0 and the presentation type stays as chosen.
void TF184::ModalidadPagoSalidaconCambio() {
  if (!DomiciliacionNoPermitida(TipoPresentacion->Valor().toInt(), ModalidadPago->Valor().toInt())) return;
  MensajeAviso(QStringLiteral("No está permitida la domiciliación en la presentación en impreso"));
  ModalidadPago->setValor(0);
  ModalidadPago->Foco();
}

void TF184::SalidaModelo() {
  const int plantilla = Carta347->Valor().toInt();
  // Only the custom letters can be edited: 1, the standard one, hides the button, while 2 or 3
  // shows it.
  Boton347->setVisible(plantilla == 2 || plantilla == 3);
}

void TF184::Barra1OtrosProcesos() {
  // Inside the save's transaction: a failure undoes group 1 with them.
  GrabarParametrosLiquidaciones({Marcado(IVAMensual), Internet->Valor().toString(),
                                 TipoPresentacion->Valor().toInt(), ModalidadPago->Valor().toInt(),
                                 Carta347->Valor().toInt()});
}

void TF184::Barra1DespuesdeGrabar() {
  // Committed: every other screen sees the new settings from now on.
  try {
    LeerParametrosEmpresa();
  } catch (const ErrorPrograma& e) {
    // The record is already committed at this point, so a failed reload is reported and goes no
    // further; the steps below still run.
    MensajeAviso(e.Mensaje());
  }
  // Has to follow the reload: this read ends in Barra1DespuesdeLeer(), which would otherwise put
  // the old parameters back on the screen.
  Codigo->setValor(1);
  Barra1->SalidaCampoClave(1, Codigo);
}

// Opens the editor on the custom letter for model 347. When that letter has no file yet, it first
// offers to start from a copy of the standard document.
void TF184::ClickenBoton() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString prefijo = PrefijoCarta347(*a, Carta347->Valor().toInt());
  const QString codigo = QLatin1String(kCodigoCarta347);
  const QString carta = NombreFicheroCarta(*a, prefijo, codigo);
  const QString estandar = FicheroCartaEstandar347(*a);
  // The question comes last so that the user is asked only when there is something to decide: the
  // custom file has a name but does not exist, and the standard one does. Once the custom letter
  // exists it is never replaced from here.
  if (!carta.isEmpty() && !QFileInfo::exists(carta) && !estandar.isEmpty() && QFileInfo::exists(estandar) &&
      Confirmar(QStringLiteral("Se va a crear un documento personalizado"),
                QStringLiteral("¿Desea partir del documento estándar del programa?"), true)) {
    const QFileInfo origen(estandar);
    const QFileInfo destino(carta);
    // Any result but 0 is a failure. It only brings a warning, and the editor opens all the same,
    // as it does when the user declines the copy.
    if (CopiarFichero(origen.absolutePath(), origen.fileName(), destino.absolutePath(), true, destino.fileName()) != 0)
      MensajeAviso(QStringLiteral("No se ha podido copiar el documento estándar del programa"), carta);
  }
  TFormularioCartas editor;
  // The same prefix and code that gave the file name above, so that the editor works on the letter
  // just copied.
  editor.BDatosCarta = prefijo;
  editor.CodigoCarta = codigo;
  editor.NombreCarta = QStringLiteral("Carta modelo 347");
  editor.Execute(this);
}
