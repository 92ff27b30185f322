/*
 * Runs the screen of a periodic withholding return, taking what varies between models from
 * Diferencias. The constructor builds fields, panels, form page and reports, and Terminar then
 * joins them to Barra1 and to their events. A save goes through Barra1AntesdeGrabar, which copies
 * the key and may refuse, Barra1OtrosProcesos, which writes inside the transaction, and
 * Barra1DespuesdeGrabar, which makes the outputs and reads the return back by the copied key.
 * ProcesoInternet tells that save to produce the file and NoSacarMensaje keeps it quiet; scope
 * guards restore both.
 */
#include "tax/withholding/FormularioRetenciones.h"

#include <QDir>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/PasoPantalla.h"
#include "app/SalidasInformes.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Referencias.h"
#include "data/TablasMemoria.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PaginaModelo.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/ListadosRetenciones.h"
#include "tax/data/PeriodosDeclaracion.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "app/DireccionesAEAT.h"
#include "common/ServiciosEscritorio.h"

namespace {

constexpr int kAncho = 780;
constexpr int kAltoPagina = 180;

// An empty list means no objection and gives false. Otherwise the first text is the message and
// the second its detail, value() giving an empty string when there is no second. Callers take true
// as a refusal.
bool Mostrar(const QStringList& m) {
  if (m.isEmpty()) return false;
  MensajeAviso(m.value(0), m.value(1));
  return true;
}

QString CodigoEmpresaAplicacion() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

}  // namespace

TFRetenciones::TFRetenciones(int Modelo, QWidget* Propietario)
    : TFormulario(Propietario), Diferencias(DiferenciasRetenciones(Modelo)), NumeroModelo(Modelo) {
  resize(kAncho, AlturaVentana(15, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioModelo(this);
  // The company field stays hidden and out of the bar: the open company.
  Empresa = new TEntrada(this, this,
                         {.Name = QStringLiteral("Empresa"), .Left = 150, .Top = 40, .Tipo = Entero,
                          .LongitudEdit = 4, .Titulo = QStringLiteral("Empresa"), .TituloEsp = 60,
                          .EdicionWidth = 50, .Enabled = false, .Visible = false});
  // The value has to be nonzero: InicializarPantalla and the panel checks read 0 as no company.
  // The code printed in the listings comes from the application's BDatos, not from this field.
  Empresa->setValor(1);
  Periodo = CampoPeriodoModelo(this);
  TipoDeclaracion = CampoTipoPeriodoModelo(this);
  // The handlers work with the option's position counted from 1: 1 Efectivo, 2 Adeudo en cuenta, 3
  // Domiciliación. The number goes to MODPAG, so reordering the items would change the meaning of
  // returns already saved.
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .Left = 8, .Top = 68, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Field = QStringLiteral("MODPAG"), .Tipo = Entero,
                            .Obligatorio = true, .Titulo = QStringLiteral("Forma de pago"), .TituloEsp = 130,
                            .ComboWidth = 170,
                            .Items = {QStringLiteral("Efectivo"), QStringLiteral("Adeudo en cuenta"),
                                      QStringLiteral("Domiciliación")}});
  NRC = CampoNRCModelo(this);
  Banco = CampoBancoModelo(this, 1);
  std::tie(IBAN, FechaEmision, EjercicioContable, Serie, Documento) = CamposPagoModelo(this).Todos();

  PanelModelo = PanelSalidaModelo(this, QStringLiteral("PanelModelo"), QStringLiteral("Impresión"), 410);
  PanelModelo->hide();
  PanelFichero = PanelSalidaModelo(this, QStringLiteral("PanelFichero"), QStringLiteral("Fichero"), 512);
  PanelBarra1 = PanelListadosModelo(this);
  PanelDiario = PanelSalidaModelo(this, QStringLiteral("PanelDiario"), QStringLiteral("Diario"), 716);
  PanelDiario->setGeometry(716, 122, 60, 40);
  // Stays hidden until Barra1DespuesdeLeer reads a saved return that has an accounting document.
  PanelDiario->hide();

  // The form's page, our own drawing of the published form; without it the
  // screen says so once and stays usable over a plain page.
  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  // The page takes the height left under the panels, but at least kAltoPagina: a window 600 high
  // gives 430, one 300 high gives 180.
  Desplazamiento->setGeometry(4, 166, kAncho - 8, qMax(kAltoPagina, height() - 170));
  Pagina = new TPaginaModelo;
  Pagina->setObjectName(QStringLiteral("Pagina1"));
  // setWidget hands the page to the scroll area, which deletes it; that is why it is created
  // without a parent.
  Desplazamiento->setWidget(Pagina);
  NoGraficos = !ComprobarDescargaModelo(Diferencias.CodigoDescarga);
  // Has to come before the labels and fields below, which ask the page for the box of their
  // element as they are created.
  if (!NoGraficos) Pagina->Cargar(DefinicionModelo(Diferencias.Carpeta), Diferencias.Informe, QStringLiteral("Pagina1"));
  Nif = RotuloPagina(QStringLiteral("Nif"), QStringLiteral("EtiNif"));
  Nombre = RotuloPagina(QStringLiteral("Nombre"), QStringLiteral("EtiNombre"));
  CCC = RotuloPagina(QStringLiteral("CCC"), QStringLiteral("EtiCCC"));
  EtiEjercicio = RotuloPagina(QStringLiteral("EtiEjercicio"), QStringLiteral("EtiEjercicio"));
  EtiPeriodo = RotuloPagina(QStringLiteral("EtiPeriodo"), QStringLiteral("EtiPeriodo"));
  EtiComplementaria = RotuloPagina(QStringLiteral("EtiComplementaria"), QStringLiteral("EtiComplementaria"));
  EtiEfectivo = RotuloPagina(QStringLiteral("EtiEfectivo"), QStringLiteral("EtiEfectivo"));
  EtiAdeudo = RotuloPagina(QStringLiteral("EtiAdeudo"), QStringLiteral("EtiAdeudo"));
  EtiNegativa = RotuloPagina(QStringLiteral("EtiNegativa"), QStringLiteral("EtiNegativa"));
  Justificante = CampoPagina(QStringLiteral("Justificante"), QStringLiteral("JUS"), QStringLiteral("EtiJustificante"),
                             static_cast<int>(TEntradaTipo::Texto));
  Justificante->setLongitudEdit(13);

  // The bank look-up reads the "Bancos" + model table while the screen
  // lives.
  FicheroBancos =
      AbrirBancosModelo(QStringLiteral("Bancos") + QString::number(NumeroModelo), Banco, NumFicheroBancos);
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Errores05");
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Nombre = QStringLiteral("Declaraciones");
  Informe2->Titulo = QStringLiteral("Declaraciones");
  Informe2->TipoLetra = QStringLiteral("Arial");
  Informe2->TamanoLetra = 8;
  Informe2->NoLineasTotal = true;
  Informe2->Cabecera = CabeceraResumenRetenciones(NumeroModelo);
  Informe3 = new TInforme(this);
  Informe3->setObjectName(QStringLiteral("Informe3"));
  Informe3->Nombre = QStringLiteral("Comprobacion");
  Informe3->Titulo = QStringLiteral("Listado de comprobación");
  Informe3->TipoLetra = QStringLiteral("Arial");
  Informe3->TamanoLetra = 7;
  Informe3->NoLineasTotal = true;
  Informe3->Cabecera = CabeceraComprobacionRetenciones();
}

// Called once every field of the screen exists, since the bar is applied and the fields' events
// are connected here.
void TFRetenciones::Terminar() {
  // The order of the key fields counts: TipoDeclaracion is the third, which is the 3 passed to
  // SalidaCampoClave elsewhere.
  AplicarBarraModelo(Barra1, Diferencias.Fichero, BotonesPeriodoModelo(), {Ejercicio, Periodo, TipoDeclaracion},
                     FormaPago);
  // The shared wiring goes first, so the assignments below prevail wherever both set the same
  // event.
  ConectarModeloPeriodico(this);
  BorradorSoloEnListados(Barra1);
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnAntesdeEliminar = [this](QObject*) { Barra1AntesdeEliminar(); };
  Barra1->OnNuevo = [this](QObject*) { InicializarPantalla(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { InicializarPantalla(); };
  PanelFichero->OnChequear = [this](QObject*, bool& NoSeguir) { PanelFicheroChequear(NoSeguir); };
  PanelFichero->OnBotonPulsado = [this](QObject*, int) { PanelFicheroBotonPulsado(); };
  PanelBarra1->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra1Chequear(NoSeguir); };
  PanelBarra1->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra1BotonPulsado(Funcion); };
  PanelDiario->OnBotonPulsado = [this](QObject*, int) { PanelDiarioBotonPulsado(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  Banco->OnSalidaconCambio = [this](QObject*) { BancoSalidaconCambio(); };
  NRC->OnSalidaconCambio = [this](QObject*) { NRCSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  Desplazamiento->verticalScrollBar()->setValue(0);
}

// Runs before Qt deletes the child widgets, so Banco is still alive when its table is closed.
TFRetenciones::~TFRetenciones() { CerrarBancosModelo(FicheroBancos, Banco, NumFicheroBancos); }

// An element without a box on the page still gets its field, hidden but bound to its column, so
// callers can use the pointer without a null test. Narrow boxes are widened: one of 25 gives an
// edit of 40.
TEntrada* TFRetenciones::CampoPagina(const QString& Nombre, const QString& Columna, const QString& Elemento, int Clase) {
  const QRect c = Pagina->Caja(Elemento);
  auto* e = new TEntrada(this, Pagina,
                         {.Name = Nombre, .Left = c.left(), .Top = c.top(), .Barra = 1, .Field = Columna,
                          .Tipo = static_cast<TEntradaTipo>(Clase), .Titulo = QString(), .TituloEsp = 0,
                          .EdicionWidth = qMax(c.width(), 40)});
  if (c.isEmpty()) e->setVisible(false);
  return e;
}

// As with CampoPagina, a missing element gives a hidden label rather than a null pointer, so the
// texts can be set whether or not the page was loaded.
QLabel* TFRetenciones::RotuloPagina(const QString& Nombre, const QString& Elemento) {
  const QRect c = Pagina->Caja(Elemento);
  auto* l = new QLabel(Pagina);
  l->setObjectName(Nombre);
  l->setGeometry(c.isEmpty() ? QRect(0, 0, 1, 1) : c);
  if (c.isEmpty()) l->hide();
  return l;
}

// Asked of the current company each time and not stored, so UltimoPeriodo and FinPeriodo follow a
// change of company data.
bool TFRetenciones::Mensual() const { return DatosEmpresaActual().DeclaracionMensual; }

int TFRetenciones::UltimoPeriodo() const { return UltimoPeriodoDeclaracion(Mensual()); }

int TFRetenciones::FinPeriodo() const {
  return FinPeriodoRetenciones(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), Mensual());
}

void TFRetenciones::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  InicializarPantalla();
  // The year alone is used from this proposal. EmpresaSalidaconCambio works out the period again
  // once it has loaded the company, and it needs the year already in place because it ends by
  // leaving the last key field.
  const TPeriodoPropuesto propuesto = PeriodoPropuesto(DiaPropuestaDeclaracionEmpresa(), DatosEmpresaActual().DeclaracionMensual);
  Ejercicio->setValor(propuesto.Ejercicio);
  EjercicioSalidaconCambio();
  EmpresaSalidaconCambio();
}

void TFRetenciones::EmpresaSalidaconCambio() {
  CargarEmpresaActual();
  const bool mensual = Mensual();
  // Monthly and quarterly companies have different options, so the list is replaced before a
  // period is chosen from it.
  Periodo->setItems(OpcionesPeriodoModelo(mensual));
  Periodo->Loaded();
  Periodo->setValor(PeriodoPropuesto(DiaPropuestaDeclaracionEmpresa(), mensual).Periodo);
  CargarBancos();
  EtiPeriodo->setText(TextoPeriodoDeclaracion(Periodo->Valor().toInt(), mensual));
  TipoDeclaracion->setValor(1);
  TipoDeclaracionSalidaconCambio();
  // Acts as if the user had left the third key field, which makes the bar look for the return with
  // this key.
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

// Empties the look-up table row by row and fills it again, so loading the company twice does not
// duplicate accounts. Without a table there is nothing to do.
void TFRetenciones::CargarBancos() {
  if (!FicheroBancos) return;
  while (FicheroBancos->RecordCount() > 0) {
    FicheroBancos->First();
    FicheroBancos->Delete();
  }
  AnadirCuentaHacienda(FicheroBancos);
}

// Wipes the labels and then writes back what the key and the company still on screen can give; a
// year or period of 0 leaves its label blank.
void TFRetenciones::InicializarPantalla() {
  Desplazamiento->verticalScrollBar()->setValue(0);
  for (QLabel* l : {Nif, Nombre, CCC, EtiEjercicio, EtiPeriodo, EtiComplementaria, EtiEfectivo, EtiAdeudo, EtiNegativa})
    l->clear();
  const int ano = Ejercicio->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  if (ano != 0) EtiEjercicio->setText(QString::number(ano));
  if (per != 0) EtiPeriodo->setText(TextoPeriodoDeclaracion(per, Mensual()));
  if (Empresa->Valor().toInt() != 0) {
    Nif->setText(DatosEmpresaActual().NIF);
    Nombre->setText(DatosEmpresaActual().Nombre);
  }
  PanelModelo->hide();
  // Recalculate, previous period and next period stay off until Barra1DespuesdeLeer has read a key
  // and decides which of them apply.
  for (int b : {4, 5, 6}) Barra1->DesactivarIcono(b);
}

void TFRetenciones::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  if (ano != 0) EtiEjercicio->setText(QString::number(ano));
}

// A new period starts again from type 1 and triggers a read, so a complementary return has to be
// chosen anew in each period.
void TFRetenciones::PeriodoSalidaconCambio() {
  EtiPeriodo->setText(TextoPeriodoDeclaracion(Periodo->Valor().toInt(), Mensual()));
  TipoDeclaracion->setValor(1);
  TipoDeclaracionSalidaconCambio();
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

void TFRetenciones::TipoDeclaracionSalidaconCambio() {
  // Any value other than 1 counts as complementary, 0 included.
  const bool complementaria = TipoDeclaracion->Valor().toInt() != 1;
  EtiComplementaria->setText(complementaria ? QStringLiteral("X") : QString());
  Justificante->setEnabled(complementaria);
  // The box is found by its component name, so CasillaADeducir 7 would look for Casilla7. If no
  // such field exists, or it is not a TEntrada, the step is skipped.
  if (auto* deducir = dynamic_cast<TEntrada*>(FindComponent(QStringLiteral("Casilla%1").arg(Diferencias.CasillaADeducir))))
    deducir->setEnabled(complementaria);
}

// Starts from a blank state and puts back what each method needs. Method 1 marks Efectivo and
// drops bank and IBAN; 2 shows bank and NRC and marks Adeudo; 3 shows the bank alone.
void TFRetenciones::FormaPagoSalidaconCambio() {
  NRC->setVisible(false);
  EtiEfectivo->clear();
  EtiAdeudo->clear();
  const int forma = FormaPago->Valor().toInt();
  if (forma == 1) {
    Banco->setVisible(false);
    Banco->setValor(0);
    CCC->clear();
    IBAN->setValor(QString());
    EtiEfectivo->setText(QStringLiteral("X"));
    return;
  }
  Banco->setVisible(true);
  // The first account is proposed only when none is chosen, so a bank picked by the user or found
  // from a saved IBAN is kept.
  if (FicheroBancos && FicheroBancos->RecordCount() > 0 && Banco->Valor().toInt() == 0) {
    Banco->setValor(1);
    BancoSalidaconCambio();
  }
  if (forma == 2) {
    NRC->setVisible(true);
    EtiAdeudo->setText(QStringLiteral("X"));
  }
}

// Copies the account of the chosen bank to the label and the IBAN field. A code of 0, or one not
// in the table, clears all three, so no IBAN from an earlier choice is left behind.
void TFRetenciones::BancoSalidaconCambio() {
  const int codigo = Banco->Valor().toInt();
  if (!FicheroBancos || codigo == 0 || !FicheroBancos->Locate(QStringLiteral("COD"), codigo)) {
    Banco->setValor(0);
    IBAN->setValor(QString());
    CCC->clear();
    return;
  }
  CCC->setText(FicheroBancos->FieldByName(QStringLiteral("CCC"))->AsString());
  IBAN->setValor(FicheroBancos->FieldByName(QStringLiteral("IBAN"))->AsString());
}

// An NRC is turned down under methods 1 and 3; under 2, the one that shows the field, it is
// accepted here without further checks.
void TFRetenciones::NRCSalidaconCambio() {
  const int forma = FormaPago->Valor().toInt();
  if (NRC->Text().trimmed().isEmpty() || (forma != 1 && forma != 3)) return;
  RechazarNRC(NRC);
}

void TFRetenciones::MarcaNegativa() {
  // The test is made in whole cents to avoid comparing doubles: 0.004 rounds to 0 and gets the X,
  // 0.01 becomes 1 and does not. The mark therefore stands for a result of zero. CasillaI must
  // exist before the first read.
  EtiNegativa->setText(std::llround(CasillaI->Valor().toDouble() * 100.0) == 0 ? QStringLiteral("X") : QString());
}

// Runs after every look-up of a key. Insertar tells that no return is saved for it, so payment
// method, bank and figures are proposed; otherwise the stored values stand and the screen is
// completed around them.
void TFRetenciones::Barra1DespuesdeLeer() {
  PanelModelo->hide();
  PanelDiario->hide();
  if (Barra1->Insertar) {
    const int modo = DatosEmpresaActual().ModalidadPagoAEAT;
    // A company with no payment mode set, 0, is proposed method 3.
    FormaPago->setValor(modo == 0 ? 3 : modo);
    const int forma = FormaPago->Valor().toInt();
    if ((forma == 2 || forma == 3) && FicheroBancos && FicheroBancos->RecordCount() > 0) {
      Banco->setValor(1);
      BancoSalidaconCambio();
    }
    // While NoSacarMensaje is set the calculation goes ahead without asking. LeerClave relies on
    // this when it reads a key on the program's behalf.
    const bool calcular = NoSacarMensaje || Confirmar(QStringLiteral("El modelo ") + QString::number(NumeroModelo) +
                                                          QStringLiteral(" no está grabado"),
                                                      QStringLiteral("¿Desea realizar el cálculo?"), true);
    if (calcular) {
      try {
        // A program error in the calculation is told and the screen carries on, so the user can
        // still fill in the return by hand.
        Calcular();
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
      }
    }
    MarcaNegativa();
  } else {
    const QString iban = IBAN->Text().trimmed();
    // The bank is selected by the saved IBAN, not by a saved code, because the look-up table is
    // refilled each time the company is loaded.
    if (!iban.isEmpty() && FicheroBancos && FicheroBancos->Locate(QStringLiteral("IBAN"), iban)) {
      Banco->setValor(FicheroBancos->FieldByName(QStringLiteral("COD"))->AsInteger());
      BancoSalidaconCambio();
    }
    if (Documento->Valor().toInt() != 0) PanelDiario->show();
  }
  // Today's date fills a gap; a date already saved is respected.
  if (FechaEmision->Valor().toInt() == 0) FechaEmision->setValor(FechaHoy());
  Nif->setText(DatosEmpresaActual().NIF);
  Nombre->setText(DatosEmpresaActual().Nombre);
  RotulosEmpresa();
  // Must come after the bank has been set above. Run earlier, it would find Banco at 0, propose
  // account 1 and overwrite the IBAN just read.
  FormaPagoSalidaconCambio();
  MarcaNegativa();
  const int periodo = Periodo->Valor().toInt();
  // Recalculating needs a saved return, and the period buttons stop at both ends: with 4 as last
  // period, 1 disables button 5, 4 disables button 6, and 2 or 3 leave both on.
  Barra1->Insertar ? Barra1->DesactivarIcono(4) : Barra1->ActivarIcono(4);
  periodo <= 1 ? Barra1->DesactivarIcono(5) : Barra1->ActivarIcono(5);
  periodo >= UltimoPeriodo() ? Barra1->DesactivarIcono(6) : Barra1->ActivarIcono(6);
}

// The parameters are read once per screen. The flag is set after the read, so a read that throws
// is tried again the next time.
void TFRetenciones::LeerParametrosModelo() {
  if (LeidoDatosConta) return;
  Parametros = LeerParametrosRetenciones(NumeroModelo);
  LeidoDatosConta = true;
}

void TFRetenciones::Barra1AntesdeGrabar(bool& NoGrabar) {
  // The later steps of the save work from these copies, because the fields on screen may no longer
  // hold this key once the bar has written it. An empty type is stored as 1.
  EjercicioTemporal = Ejercicio->Valor().toInt();
  PeriodoTemporal = Periodo->Valor().toInt();
  TipoDecTemporal = qMax(1, TipoDeclaracion->Valor().toInt());
  EmpresaTemporal = Empresa->Valor().toInt();
  // Noted before the write, while the bar can still tell whether there is anything new;
  // Barra1OtrosProcesos depends on it.
  CambiosGrabados = Barra1->HayModificacion() || Barra1->Insertar;
  if (!Diferencias.ComprobarGrabar) return;
  try {
    LeerParametrosModelo();
    // The check fills EjeContable, which the payment entry uses later in the same save, so a value
    // from an earlier save must not remain.
    EjeContable.clear();
    if (Mostrar(ComprobarGrabacionRetenciones(NumeroModelo, Parametros, FinPeriodo(), EjeContable))) NoGrabar = true;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    // If the check itself fails, the save is refused too, rather than going ahead unchecked.
    NoGrabar = true;
  }
}

// Earlier outputs are removed when the saved data changed, but not in the save that produces the
// file, which records its own result afterwards. Nothing is caught here, so a failure reaches the
// bar while its transaction is still open.
void TFRetenciones::Barra1OtrosProcesos() {
  // Inside the save's transaction: what is written here goes with the
  // return or not at all. The outputs wait for the commit.
  if (!ProcesoInternet && CambiosGrabados)
    BorrarSalidasRetenciones(NumeroModelo, EjercicioTemporal, PeriodoTemporal, TipoDecTemporal);
  // No payment account in the parameters means no entry is made, even for a model that posts to
  // the accounts.
  if (Diferencias.Contabiliza && !Parametros.CuentaPago.trimmed().isEmpty()) {
    TPagoRetenciones p;
    p.Modelo = NumeroModelo;
    p.Ejercicio = EjercicioTemporal;
    p.Periodo = PeriodoTemporal;
    p.TipoDeclaracion = TipoDecTemporal;
    p.Mensual = Mensual();
    p.EjeContable = EjeContable;
    p.Parametros = Parametros;
    ContabilizarPagoRetenciones(p);
  }
}

// The key passes to local variables first, so the final read does not depend on the Temporal
// members staying the same while the outputs run.
void TFRetenciones::Barra1DespuesdeGrabar() {
  // Committed: the outputs asked for by this save. A failed output leaves
  // the saved return as it is.
  const int ano = EjercicioTemporal, per = PeriodoTemporal, tipo = TipoDecTemporal;
  if (ProcesoInternet) {
    bool hecho = false;
    try {
      // Generating and noting have separate handlers: if the file fails, hecho stays false and the
      // note is still written, with date 0 instead of today's.
      hecho = GenerarFichero();
    } catch (const std::exception& e) {
      // A throw inside ConstruirEnProceso skips its own closing call, so the progress message is
      // closed here before the error is shown.
      CerrarMensajeProceso();
      MensajeAviso(MensajeExcepcion(e));
    }
    try {
      AnotarFicheroRetenciones(NumeroModelo, ano, per, tipo, hecho ? FechaHoy() : 0);
    } catch (const std::exception& e) {
      MensajeAviso(MensajeExcepcion(e));
    }
  }
  if (TAplicacion* a = ObtenerAplicacion(); a && a->SubiraWeb) {
    // Format 6 applies to this upload alone; the guard brings back the previous Formato even if
    // the draft throws.
    const QScopedValueRollback<int> formato(Formato, 6);
    try {
      EmitirBorrador();
    } catch (const std::exception& e) {
      MensajeAviso(MensajeExcepcion(e));
    }
  }
  if (!NoSacarMensaje) MensajeAviso(QStringLiteral("El modelo se ha grabado correctamente"));
  // Reads the return just saved again, so the screen shows it as stored and its buttons are
  // brought up to date.
  LeerClave(ano, per, tipo);
}

// Puts a key on screen and reads it without questions. The guard restores the earlier value of
// NoSacarMensaje, not simply false, so a caller that had already silenced the screen stays silent.
void TFRetenciones::LeerClave(int Ano, int Per, int Tipo) {
  const QScopedValueRollback<bool> guarda(NoSacarMensaje, true);
  Ejercicio->setValor(Ano);
  Periodo->setValor(Per);
  EtiPeriodo->setText(TextoPeriodoDeclaracion(Per, Mensual()));
  TipoDeclaracion->setValor(Tipo);
  TipoDeclaracionSalidaconCambio();
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

void TFRetenciones::Barra1AntesdeBorrar(bool& NoBorrar) {
  const QString ejecon = EjercicioContable->Text().trimmed();
  // A return lacking any of the three parts of its accounting entry has nothing to check in the
  // accounts and can be deleted straight away.
  if (ejecon.isEmpty() || Serie->Text().trimmed().isEmpty() || Documento->Valor().toInt() == 0) return;
  try {
    LeerParametrosModelo();
    if (Mostrar(ComprobarBorradoRetenciones(NumeroModelo, Parametros, ejecon, FinPeriodo()))) NoBorrar = true;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    // As with saving, a check that cannot be completed blocks the deletion.
    NoBorrar = true;
  }
}

void TFRetenciones::Barra1AntesdeEliminar() {
  // Inside the delete's transaction: the entry the stored return names
  // goes with it, or neither does.
  BorrarPagoDeclaracionRetenciones(NumeroModelo, Ejercicio->Valor().toInt(), Periodo->Valor().toInt(),
                                   qMax(1, TipoDeclaracion->Valor().toInt()));
}

// Carries out the bar's functions and those the panels pass on. The key is taken once at the start
// because several branches save, delete or change the period and then still need the original one.
void TFRetenciones::Barra1Funcion(int Funcion) {
  const auto [ano, periodo, tipo] = ClaveModelo(Ejercicio, Periodo, TipoDeclaracion);
  if (Funcion == 4) {
    if (!ConfirmarRecalculoModelo(Barra1)) return;
    try {
      const QString ejecon = EjercicioContable->Text().trimmed();
      // The same check as in Barra1AntesdeBorrar, repeated because this branch deletes the return
      // directly and not through the bar.
      if (!ejecon.isEmpty() && !Serie->Text().trimmed().isEmpty() && Documento->Valor().toInt() != 0) {
        LeerParametrosModelo();
        if (Mostrar(ComprobarBorradoRetenciones(NumeroModelo, Parametros, ejecon, FinPeriodo()))) return;
      }
      BorrarDeclaracionRetenciones(NumeroModelo, ano, periodo, tipo);
    } catch (const ErrorRechazo& e) {
      MensajeAviso(e.Mensaje(), e.Mensaje2());
      return;
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return;
    }
    // The return is gone, so this read finds none and Barra1DespuesdeLeer calculates it afresh,
    // without asking because LeerClave silences the question.
    LeerClave(ano, periodo, tipo);
  } else if (Funcion == 5) {
    // The limits are tested again here and do not rely on the buttons being disabled. Moving from
    // 3 gives 2 and reads that period with type 1.
    if (periodo > 1) {
      Periodo->setValor(periodo - 1);
      PeriodoSalidaconCambio();
    }
  } else if (Funcion == 6) {
    if (periodo >= 1 && periodo < UltimoPeriodo()) {
      Periodo->setValor(periodo + 1);
      PeriodoSalidaconCambio();
    }
  } else if (Funcion == 7) {
    EjercicioTemporal = ano;
    PeriodoTemporal = periodo;
    TipoDecTemporal = tipo;
    EmpresaTemporal = Empresa->Valor().toInt();
    // The draft needs a saved return, but this save must neither announce itself nor generate the
    // file, hence both guards.
    const QScopedValueRollback<bool> guarda(NoSacarMensaje, true);
    const QScopedValueRollback<bool> internet(ProcesoInternet, false);
    if (!Barra1->Grabacion()) return;
    Formato = 3;
    // The company record's own e-mail is never filled; the parameters'
    // is the company's address.
    Mail = ParametrosActual().EMail;
    Asunto = AsuntoBorradorRetenciones(NumeroModelo, periodo, Mensual(), ano, tipo);
    // Set a second time because the save in between writes these members in Barra1AntesdeGrabar;
    // the draft must be for the key the user asked for.
    EjercicioTemporal = ano;
    PeriodoTemporal = periodo;
    TipoDecTemporal = tipo;
    EmitirBorrador();
  } else if (Funcion == 22) {
    ListadoComprobacion();
  } else if (Funcion == 23) {
    ResumenDeclaraciones();
  } else if (Funcion == 9) {
    // Just a reminder: the process goes on without the NRC.
    if (FormaPago->Valor().toInt() == 2 && NRC->Text().trimmed().isEmpty())
      MensajeAviso(QStringLiteral("Recuerde que necesita un código N.R.C. para realizar el envío del fichero"));
    // The file is not made here but in Barra1DespuesdeGrabar, which sees ProcesoInternet set. A
    // refused save therefore produces no file, and the result of Grabacion needs no test.
    const QScopedValueRollback<bool> internet(ProcesoInternet, true);
    const QScopedValueRollback<bool> guarda(NoSacarMensaje, true);
    Barra1->Grabacion();
  }
}

void TFRetenciones::PanelFicheroChequear(bool& NoSeguir) {
  const int ano = Ejercicio->Valor().toInt();
  // Monthly and quarterly companies have separate limits. The limit year itself is accepted and
  // the following one refused.
  const int limite = Mensual() ? AnoVersionMensual : AnoVersionTrimestral;
  if (ano > limite) {
    MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
    NoSeguir = true;
  } else if (ano == 0 || Periodo->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar fichero"));
    NoSeguir = true;
  }
}

void TFRetenciones::PanelFicheroBotonPulsado() { Barra1Funcion(9); }

void TFRetenciones::PanelBarra1Chequear(bool& NoSeguir) {
  if (Ejercicio->Valor().toInt() == 0 || Periodo->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar listado"));
    NoSeguir = true;
  }
}

// The panel's 21 is the bar's draft function, 7; the listings 22 and 23 keep their number.
void TFRetenciones::PanelBarra1BotonPulsado(int Funcion) { Barra1Funcion(Funcion == 21 ? 7 : Funcion); }

// Collects the rows for the period under a progress message, which is closed on both the error
// path and the normal one before anything else is shown.
void TFRetenciones::ListadoComprobacion() {
  const int ano = Ejercicio->Valor().toInt();
  const int periodo = Periodo->Valor().toInt();
  CargarEmpresaActual();
  QList<TFilaComprobacionRetenciones> filas;
  AbrirMensajeProceso(QStringLiteral("Generando listado de comprobación"), false);
  try {
    filas = FilasComprobacionRetenciones(NumeroModelo, ano, periodo, Mensual());
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
    return;
  }
  CerrarMensajeProceso();
  const std::unique_ptr<TClientDataSet> tabla(
      TablaComprobacionRetenciones(NumeroModelo, filas, CodigoEmpresaAplicacion(), DatosEmpresaActual().Nombre));
  Informe3->Inicializar();
  // The report borrows the table, which belongs to the unique_ptr of this method.
  Informe3->FicheroDataSet = tabla.get();
  Informe3->Titulo = TituloComprobacionRetenciones(NumeroModelo, ano, periodo, Mensual());
  Informe3->Listar(10, QStringLiteral("EMP,LIN"));
  // Detached before the table is destroyed at the end of the method, so the report keeps no
  // dangling pointer for its next use.
  Informe3->FicheroDataSet = nullptr;
}

// Lists the declarations of the whole year, not just the period on screen. The table is lent to
// the report and withdrawn as in ListadoComprobacion.
void TFRetenciones::ResumenDeclaraciones() {
  const int ano = Ejercicio->Valor().toInt();
  CargarEmpresaActual();
  QList<TFilaResumenRetenciones> filas;
  try {
    filas = FilasResumenRetenciones(NumeroModelo, ano, Mensual());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  const std::unique_ptr<TClientDataSet> tabla(
      TablaResumenRetenciones(NumeroModelo, filas, CodigoEmpresaAplicacion(), DatosEmpresaActual().Nombre));
  Informe2->Inicializar();
  Informe2->FicheroDataSet = tabla.get();
  Informe2->Titulo = TituloResumenRetenciones(NumeroModelo, ano);
  Informe2->Listar(10, QStringLiteral("EMP,TIPDEC,LIN"));
  Informe2->FicheroDataSet = nullptr;
}

void TFRetenciones::PanelDiarioBotonPulsado() {
  AbrirAsientoPaso(EjercicioContable->Text().trimmed(), Serie->Text().trimmed(), Documento->Valor().toInt());
}

QString TFRetenciones::BaseDatosAplicacion() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

bool TFRetenciones::ComprobarCarpetaFichero() {
  CargarEmpresaActual();
  return ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea indicarla"));
}

// If Construir throws, the message stays open and the exception goes up; the handler in
// Barra1DespuesdeGrabar closes it.
TFicheroModelo TFRetenciones::ConstruirEnProceso(int Modelo, const std::function<TFicheroModelo()>& Construir) {
  AbrirMensajeProceso(QStringLiteral("Generando modelo ") + QString::number(Modelo), false);
  const TFicheroModelo f = Construir();
  CerrarMensajeProceso();
  return f;
}

// Writes the file, adds the NRC line if one is supplied and offers the tax agency's page. True
// means written with no errors or rejections; a file the user chose to write in spite of errors
// still returns false.
bool TFRetenciones::EntregarFichero(int Modelo, int Ejercicio, const TFicheroModelo& f,
                                    const TDeclaranteAutoliquidacion& r,
                                    const std::function<RegistroModeloNRC()>& LineaNRC) {
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  // The file reaches the folder only once the user goes on past the
  // errors: a no leaves the folder as it was.
  if (!GrabarFicheroModeloConErrores(*Informe1, QString::number(Modelo), f, r.RutaInternet, r.NombreFichero))
    return false;
  QString nrc;
  // An empty function means that the return carries no NRC. The second file is named in the
  // message only if GenerarLineaNRC produced a line.
  if (LineaNRC) {
    RegistroModeloNRC n = LineaNRC();
    GenerarLineaNRC(n);
    if (!n.LineaModelo.isEmpty()) nrc = n.NombreFichero;
  }
  const QString ruta = QDir(r.RutaInternet).filePath(r.NombreFichero);
  if (Confirmar(QStringLiteral("Ficheros generados: ") + ruta + (nrc.isEmpty() ? QString() : QStringLiteral(" y ") + nrc),
                QStringLiteral("¿Desea acceder a la página Web de la Agencia Tributaria?"), true)) {
    const QString direccion = ObtenerUrlAEAT(Ejercicio, Modelo, ruta, false);
    // An empty address, or one that does not start with https, is not opened, and the result of
    // the method stays the same.
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return sinErrores;
}

// Depends on the chosen bank and not on the label's text, so a draft without a bank carries no
// account.
QString TFRetenciones::CuentaBorrador() const {
  return Banco->Valor().toInt() != 0 ? CCC->text() : QString();
}

QString TFRetenciones::RutaGesDocumental() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->RutaGesDocumental : QString();
}

// Builds the document's name from the database, the model and the key on screen, counting an empty
// type as 1, as the save does, so that both refer to the same return.
QString TFRetenciones::FicheroGesDocumental(int Modelo) const {
  return NombreGesDocRetenciones(BaseDatosAplicacion(), Modelo, Ejercicio->Valor().toInt(), Periodo->Valor().toInt(),
                                 qMax(1, TipoDeclaracion->Valor().toInt()));
}
