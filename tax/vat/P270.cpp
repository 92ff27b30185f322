/*
 * Runs the screen on which a VAT return is calculated, edited, saved and sent out as paper, file
 * or draft. Leaving the key fields makes Barra1 read a return: Barra1AntesdeLeer settles the
 * accounting year and the prorrata, and Barra1DespuesdeLeer shows a stored return or offers to
 * calculate a new one. A calculation puts its lines into the bar's detail, and
 * TraspasarLineasACasillas carries them into the boxes. Recalculations copy the fields into a
 * TCasillas303, change it with free functions and write it back. Saving runs Barra1AntesdeGrabar,
 * then Barra1OtrosProcesos inside the transaction, then Barra1DespuesdeGrabar, which produces the
 * outputs and reads the return again; these steps share GenerarAsiento, DatosGrabados and the
 * "Temporal" key.
 */
#include "tax/vat/P270.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/DireccionesAEAT.h"
#include "app/SalidasInformes.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "data/TransaccionAsiento.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "controls/Tabla.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/Referencias.h"
#include "data/TablasMemoria.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PaginaModelo.h"
#include "tax/PantallasModelos.h"
#include "tax/vat/AsientoPantallaLiquidacion.h"
#include "tax/vat/PaginaLineasLiquidacion.h"
#include "app/PasoPantalla.h"
#include "tax/data/vat/ArrendadoresLiquidacion303.h"
#include "tax/data/vat/AsientoLiquidacion303.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/vat/GrabacionLiquidacion303.h"
#include "tax/data/PeriodosDeclaracion.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

constexpr int kAncho = 821;
// The entry lies in a period or month locked meanwhile.
const char* const kPeriodoCerrado270 = "El periodo contable o el mes está cerrado";
// Boxes that hold a rate: the constructor gives them type Numero, while the rest are built as
// Importe.
const int kPorcentajes[] = {2, 5, 8, 17, 20, 23, 65};
// Boxes the calculation fills: not typed.
const int kCalculadas[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 45,
                           46, 64, 69, 71, 86, 88};
// Boxes that ActivarUltimoPeriodo opens and shuts with the period. 86 and 88 sit in the same range
// but are calculated, so they stay out of this list: enabling them would let the user type over a
// result.
const int kActividades[] = {80, 81, 82, 83, 84, 85, 87};

// Hasta is one past the last element, so the range comes straight from std::begin and std::end.
bool Contiene(const int* Desde, const int* Hasta, int n) { return std::find(Desde, Hasta, n) != Hasta; }
// The numbering has gaps: 47 to 58, 72, 73, 78 and 79 have no field, which leaves 72 fields out of
// 88 numbers. Loops from 1 to 88 must skip the gaps, as LeerCasillas and EscribirCasillas do by
// testing the pointer; a fixed list of boxes must not name one of them.
bool HayCasilla(int n) { return n >= 1 && n <= 88 && !(n >= 47 && n <= 58) && n != 72 && n != 73 && n != 78 && n != 79; }

// Compares in whole cents, so the residue of a floating-point sum does not count as an amount:
// 0.004 gives 0.4, rounded to 0, and is zero; 0.006 gives 0.6, rounded to 1, and is not. Negative
// amounts work the same way.
bool NoCero(double x) { return qRound64(x * 100) != 0; }
}  // namespace

// The order matters: the pages are loaded before the fields, which take their place and size from
// the page's boxes, and the line fields exist before the bars and handlers that receive them. Tab
// order comes once the fields are in place, and Loaded() after the handlers are set.
TF270::TF270(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F270"));
  setWindowTitle(QStringLiteral("Liquidación de I.V.A."));
  resize(kAncho, AlturaVentana(15, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Ejercicio = CampoEjercicioModelo(this);
  Periodo = CampoPeriodoModelo(this);
  TipoDeclaracion = CampoTipoPeriodoModelo(this);
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .Left = 8, .Top = 68, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Field = QStringLiteral("MODPAG"), .Tipo = Entero,
                            .Obligatorio = true, .TabladeOpciones = 10, .Titulo = QStringLiteral("Modalidad de pago"),
                            .TituloEsp = 130, .ComboWidth = 170});
  NRC = CampoNRCModelo(this);
  Banco = CampoBancoModelo(this, 60);
  std::tie(IBAN, FechaEmision, EjercicioContable, Serie, Documento) = CamposPagoModelo(this).Todos();

  PanelModelo = PanelSalidaModelo(this, QStringLiteral("PanelModelo"), QStringLiteral("Impresión"), 410);
  PanelFichero = PanelSalidaModelo(this, QStringLiteral("PanelFichero"), QStringLiteral("Fichero"), 512);
  PanelBarra1 = PanelListadosModelo(this);
  PanelBarra1->OcultarOpcionConfigurable(2);
  PanelDiario = PanelSalidaModelo(this, QStringLiteral("PanelDiario"), QStringLiteral("Diario"), 716);
  // Stays hidden until Barra1DespuesdeLeer finds a stored return with a document number, as there
  // is no entry to open before that.
  PanelDiario->hide();

  const TCuadernoLiquidacion cuaderno =
      ConstruirCuadernoLiquidacion(this, 166, kAncho, QStringLiteral("PaginaModelo"));
  Cuaderno = cuaderno.Cuaderno;
  Desplazamiento = cuaderno.Desplazamiento;

  // "Modelo": the boxes over the form's first and last pages.
  Pagina = new TPaginaModelo;
  Pagina->setObjectName(QStringLiteral("Pagina1"));
  Pagina3 = new TPaginaModelo;
  Pagina3->setObjectName(QStringLiteral("Pagina3"));
  ApilarPaginasModelo(Desplazamiento, {Pagina, Pagina3});
  // Our own drawing of the form; without it the screen stays usable over
  // blank pages.
  NoGraficos = !ComprobarDescargaModelo(QStringLiteral("303_15"));
  if (!NoGraficos) {
    const QString fichero = DefinicionModelo(QStringLiteral("MODELO303_15"));
    Pagina->Cargar(fichero, QStringLiteral("Modelo303_14"), QStringLiteral("Pagina1"));
    Pagina3->Cargar(fichero, QStringLiteral("Modelo303_14"), QStringLiteral("Pagina3"));
  }
  // Each field on its item's box, on the page that has it; a field whose
  // box no page has stays hidden (plain pages).
  auto caja = [this](const QString& Elemento, TPaginaModelo*& Hoja) {
    // Looks on the first page, then on the last. When neither has the item, Hoja is left at
    // Pagina3 with an empty rectangle: the field is still created there, hidden, so code that uses
    // its pointer or its column keeps working without the drawing.
    Hoja = Pagina;
    QRect c = Pagina->Caja(Elemento);
    if (c.isEmpty()) {
      Hoja = Pagina3;
      c = Pagina3->Caja(Elemento);
    }
    return c;
  };
  auto campo = [&](const QString& Nombre, const QString& Columna, const QString& Elemento, TEntradaTipo Clase,
                   TTipoEntrada Entrada = TeEdit) {
    TPaginaModelo* hoja = nullptr;
    const QRect c = caja(Elemento, hoja);
    // The box gives the place, but the edit is at least 40 wide: a box 25 wide gets 40, one 90
    // wide gets 90. An empty rectangle also ends up at 40.
    auto* e = new TEntrada(this, hoja,
                           {.Name = Nombre, .Left = c.left(), .Top = c.top(), .Barra = 1, .TipoEntrada = Entrada,
                            .Field = Columna, .Tipo = Clase, .Titulo = QString(), .TituloEsp = 0,
                            .EdicionWidth = qMax(c.width(), 40)});
    if (c.isEmpty()) e->setVisible(false);
    return e;
  };
  for (int i = 1; i <= 88; ++i) {
    if (!HayCasilla(i)) continue;
    const bool porcentaje = Contiene(std::begin(kPorcentajes), std::end(kPorcentajes), i);
    Casilla[i] = campo(QStringLiteral("Casilla%1").arg(i), QStringLiteral("CAS%1").arg(i),
                       QStringLiteral("EtiCasilla%1").arg(i), porcentaje ? TEntradaTipo::Numero : TEntradaTipo::Importe);
    if (Contiene(std::begin(kCalculadas), std::end(kCalculadas), i)) Casilla[i]->setEnabled(false);
  }
  for (int i = 1; i <= 17; ++i)
    Marca[i] = campo(QStringLiteral("Marca%1").arg(i), QStringLiteral("MAR%1").arg(i),
                     QStringLiteral("EtiMarca%1").arg(i), TEntradaTipo::Texto, TeCheck);
  FechaConcurso = campo(QStringLiteral("FechaConcurso"), QStringLiteral("FECCON"), QStringLiteral("EtiFechaConcurso"), Fecha);
  ACompensar = campo(QStringLiteral("ACompensar"), QStringLiteral("IMPCOM"), QStringLiteral("EtiACompensar"), Importe);
  AIngresar = campo(QStringLiteral("AIngresar"), QStringLiteral("IMPING"), QStringLiteral("EtiAIngresar"), Importe);
  AIngresar->setEnabled(false);
  ADevolver = campo(QStringLiteral("ADevolver"), QStringLiteral("IMPDEV"), QStringLiteral("EtiADevolver"), Importe);
  ADevolver->setEnabled(false);
  SinActividad = campo(QStringLiteral("SinActividad"), QStringLiteral("SINACT"), QStringLiteral("EtiSinActividad"),
                       TEntradaTipo::Texto, TeCheck);
  SinActividad->setToolTip(QStringLiteral("Sin Actividad"));
  Justificante = campo(QStringLiteral("Justificante"), QStringLiteral("JUS"), QStringLiteral("EtiJustificante"), TEntradaTipo::Texto);
  Justificante->setLongitudEdit(13);
  for (int i = 1; i <= 6; ++i) {
    Texto[i] = campo(QStringLiteral("Texto%1").arg(i), QStringLiteral("TEX%1").arg(i),
                     QStringLiteral("EtiActividad%1").arg(i), TEntradaTipo::Texto);
    Texto[i]->setLongitudEdit(50);
    Clave[i] = campo(QStringLiteral("Clave%1").arg(i), QStringLiteral("CLA%1").arg(i),
                     QStringLiteral("EtiClave%1").arg(i), TEntradaTipo::Texto);
    Clave[i]->setLongitudEdit(1);
    Epigrafe[i] = campo(QStringLiteral("Epigrafe%1").arg(i), QStringLiteral("EPI%1").arg(i),
                        QStringLiteral("EtiEpigrafe%1").arg(i), TEntradaTipo::Texto);
    Epigrafe[i]->setLongitudEdit(5);
  }
  std::tie(Nif, Nombre, EtiEjercicio, EtiPeriodo) = RotulosCabeceraModelo(Pagina);
  CCC = RotuloModelo(Pagina3, QStringLiteral("CCC"), Pagina3->Caja(QStringLiteral("EtiIBANAIngresar")));
  CCC2 = RotuloModelo(Pagina3, QStringLiteral("CCC2"), Pagina3->Caja(QStringLiteral("EtiIBANADevolver")));
  EtiComplementaria = RotuloCajaModelo(Pagina3, QStringLiteral("EtiComplementaria"));

  // "Liquidación": the lines, the regularisation and the received total.
  const TPaginaLineasLiquidacion lineas = ConstruirLineasLiquidacion(
      this, cuaderno.Liquidacion, Cuaderno, true, QStringLiteral("Base"), QStringLiteral("    No deducible"));
  // Assigns just that base of the screen, so the members it declares now point at the fields built
  // above and the other members are left alone. TipoDetalle is copied apart.
  static_cast<TCamposLineaLiquidacion&>(*this) = lineas;
  TipoDetalle = lineas.TipoDetalle;
  // Only the prorratas of 10 and 21 show, one under the other.
  ConstruirProrratasLiquidacion(
      this, lineas.Hoja,
      [](int i) {
        // i is a position in kTiposProrratas, not the type itself. Type 10 goes at 240 and type 21
        // at 268; the hidden ones share 240, where their overlap does not show.
        const bool visible = kTiposProrratas[i] == 10 || kTiposProrratas[i] == 21;
        return std::pair{visible ? (kTiposProrratas[i] == 10 ? 240 : 268) : 240, visible};
      },
      296, false, *this);
  AplicarBarrasLiquidacion(Barra1, 440, BotonesPeriodoModelo(), {Ejercicio, Periodo, TipoDeclaracion}, FormaPago,
                           lineas, 441);

  // The bank look-up reads the "Bancos303" table while the screen lives.
  FicheroBancos = AbrirBancosModelo(QStringLiteral("Bancos303"), Banco, NumFicheroBancos);

  ConectarPantallaLiquidacion(this, lineas);
  BorradorSoloEnListados(Barra1);
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  PanelDiario->OnBotonPulsado = [this](QObject*, int) { PanelDiarioBotonPulsado(); };
  PanelModelo->OnChequear = [this](QObject*, bool& NoSeguir) { PanelModeloChequear(NoSeguir); };
  PanelModelo->OnBotonPulsado = [this](QObject*, int) { PanelModeloBotonPulsado(); };
  PanelFichero->OnChequear = [this](QObject*, bool& NoSeguir) { PanelFicheroChequear(NoSeguir); };
  PanelFichero->OnBotonPulsado = [this](QObject*, int) { PanelFicheroBotonPulsado(); };
  PanelBarra1->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra1Chequear(NoSeguir); };
  PanelBarra1->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra1BotonPulsado(Funcion); };
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Errores");
  Informe3 = new TInforme(this);
  Informe3->setObjectName(QStringLiteral("Informe3"));
  Informe3->Nombre = QStringLiteral("Declaraciones");
  Informe3->Titulo = QStringLiteral("Declaraciones");
  Informe3->TipoLetra = QStringLiteral("Arial");
  Informe3->TamanoLetra = 8;
  Informe3->NoLineasTotal = true;
  Informe3->Cabecera = CabeceraResumen303();
  Barra1->OnNuevo = [this](QObject*) { PrepararPantalla(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { PrepararPantalla(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  Banco->OnSalidaconCambio = [this](QObject*) { BancoSalidaconCambio(); };
  for (int c : {1, 2}) Casilla[c]->OnSalidaconCambio = [this](QObject*) { Salida1(); };
  for (int c : {3, 6, 9, 10, 11, 12, 13, 15, 18, 21, 24, 25, 26, 29, 31, 33, 35, 37, 39, 41, 42, 43, 65, 66, 67, 68,
                69, 70, 76, 77})
    Casilla[c]->OnSalidaconCambio = [this](QObject*) { CalculoModelo(); };
  Casilla[44]->OnSalidaconCambio = [this](QObject*) { Casilla44SalidaconCambio(); };
  for (int c = 80; c <= 88; ++c) Casilla[c]->OnSalidaconCambio = [this](QObject*) { CalculoActividades(); };

  // Tab walks the boxes as they stand on the form, not in the order of the
  // return's boxes.
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
  OrdenarTabulacion(this);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  Desplazamiento->verticalScrollBar()->setValue(0);
}

// Pairs with AbrirBancosModelo in the constructor and hands back the same table, field and number,
// so the table is let go with the screen that opened it.
TF270::~TF270() { CerrarBancosModelo(FicheroBancos, Banco, NumFicheroBancos); }

// Asked again of the company's parameters at each call instead of being kept. The period list, the
// period's dates, the last period and the year limit of the outputs depend on it.
bool TF270::Mensual() const {
  return DeclaranteMensualIVA(ParametrosActual().ModelosMensuales, ParametrosActual().DevolucionMensual);
}

// Barra1AntesdeLeer, ActivarUltimoPeriodo and the move to the next period compare with this value,
// so they agree on which period closes the year.
int TF270::UltimoPeriodo() const { return UltimoPeriodoDeclaracion(Mensual()); }

void TF270::ConstruirBancos() { AnadirCuentaHacienda(FicheroBancos); }

// The period's options depend on Mensual(), so they are set before a period is proposed. The key
// is filled by code, and PeriodoSalidaconCambio is then called by hand to do what leaving the
// field does, reading the return included. VisibilidadPanelModelo has to come after
// PrepararPantalla, which hides that panel, and after the year is set, because it tests the year.
void TF270::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  Periodo->setItems(OpcionesPeriodoModelo(Mensual()));
  Periodo->Loaded();
  ConstruirBancos();
  PrepararPantalla();
  TPeriodoPropuesto propuesto = PeriodoPropuesto(DiaPropuestaDeclaracionEmpresa(), Mensual());
  // The proposed year goes through EjercicioPasoLiquidacion, whose answer replaces it; the
  // proposed period is kept as it was.
  propuesto.Ejercicio = EjercicioPasoLiquidacion(propuesto.Ejercicio);
  Ejercicio->setValor(propuesto.Ejercicio);
  EtiEjercicio->setText(QString::number(propuesto.Ejercicio));
  Periodo->setValor(propuesto.Periodo);
  PeriodoSalidaconCambio();
  VisibilidadPanelModelo();
  CargarCuentasIVALiquidacion();
  Cuaderno->setCurrentIndex(0);
}

// Runs on opening, on a new return and after a delete. The labels are cleared first and written
// again from the key fields when these are above 0, so an empty key leaves no text of the previous
// return. Icon 4, the recalculation, goes off here and comes back when a stored return is read.
void TF270::PrepararPantalla() {
  for (QLabel* l : {EtiEjercicio, EtiPeriodo, EtiComplementaria, CCC, CCC2}) l->clear();
  Desplazamiento->verticalScrollBar()->setValue(0);
  const int ano = Ejercicio->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  if (ano > 0) EtiEjercicio->setText(QString::number(ano));
  if (per > 0) EtiPeriodo->setText(TextoPeriodoDeclaracion(per, Mensual()));
  Nif->setText(ParametrosActual().CIF);
  Nombre->setText(ParametrosActual().Nombre);
  PanelModelo->hide();
  Barra1->DesactivarIcono(4);
}

// The paper output needs three things at once: a filer that is not a company, a year from 2013 on
// and quarterly filing. A monthly filer does not see the panel whatever the year.
void TF270::VisibilidadPanelModelo() {
  PanelModelo->setVisible(!ParametrosActual().EsSociedad && Ejercicio->Valor().toInt() >= 2013 && !Mensual());
}

// Years up to 2013 belong to another screen: 2013 leaves, 2014 stays, and 0 counts as blank and
// stays. The year is left in AnoPaso303 before option 70 is opened, so it is there for the screen
// that opens; this one then closes and touches nothing else.
void TF270::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  if (ano != 0 && ano <= 2013) {
    ParametrosActual().AnoPaso303 = ano;
    if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(70);
    close();
    return;
  }
  EtiEjercicio->setText(ano ? QString::number(ano) : QString());
  VisibilidadPanelModelo();
}

// The activity data, mark 17 and the boxes of kActividades can be typed just in the period that
// closes the year. Code that sets the period itself has to call this, as LeerClave does.
void TF270::ActivarUltimoPeriodo() {
  const bool ultimo = Periodo->Valor().toInt() == UltimoPeriodo();
  for (int i = 1; i <= 6; ++i)
    for (TEntrada* e : {Texto[i], Clave[i], Epigrafe[i]}) e->setEnabled(ultimo);
  Marca[17]->setEnabled(ultimo);
  for (int c : kActividades) Casilla[c]->setEnabled(ultimo);
}

// A new period starts from the ordinary return: the type goes back to 1 and the bar is told that
// its third key field has been left, which makes it read. LeerClave exists for the cases where the
// type must be kept.
void TF270::PeriodoSalidaconCambio() {
  EtiPeriodo->setText(TextoPeriodoDeclaracion(Periodo->Valor().toInt(), Mensual()));
  ActivarUltimoPeriodo();
  TipoDeclaracion->setValor(1);
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

// Type 1 is the ordinary return and a higher one is complementary. Box 70 and Justificante refer
// to the earlier return, so they are closed for type 1.
void TF270::TipoDeclaracionSalidaconCambio() {
  const bool complementaria = TipoDeclaracion->Valor().toInt() > 1;
  Casilla[70]->setEnabled(complementaria);
  Justificante->setEnabled(complementaria);
  EtiComplementaria->setText(complementaria ? QStringLiteral("X") : QString());
}

// CCC stands beside the amount to pay and CCC2 beside the refund. An account is shown for payment
// forms 2 and 3, and then just beside an amount that is not zero in cents, so with both amounts at
// zero neither label has text.
void TF270::RotulosCuenta() {
  const int forma = FormaPago->Valor().toInt();
  const QString cuenta = CCCaIBAN(ParametrosActual().CCC, true);
  CCC->setText((forma == 2 || forma == 3) && NoCero(ValorDe(AIngresar)) ? cuenta : QString());
  CCC2->setText((forma == 2 || forma == 3) && NoCero(ValorDe(ADevolver)) ? cuenta : QString());
}

// Form 1 uses no bank: the bank field is hidden and set to 0, and the IBAN and both labels are
// emptied so that none of them is saved with the return. Other forms show the bank, and NRC
// appears for form 2 alone.
void TF270::FormaPagoSalidaconCambio() {
  const int forma = FormaPago->Valor().toInt();
  const QString cuenta = CCCaIBAN(DatosEmpresaActual().IBANHacienda, true);
  CCC->setText((forma == 2 || forma == 3) && NoCero(ValorDe(AIngresar)) ? cuenta : QString());
  if ((forma == 2 || forma == 3) && NoCero(ValorDe(ADevolver))) {
    CCC2->setText(cuenta);
    CCC->clear();
  } else {
    CCC2->clear();
  }
  NRC->setVisible(false);
  if (forma != 1) {
    Banco->setVisible(true);
    // Proposes bank 1 when none has been chosen; a bank already picked is respected. The handler
    // is called by hand after setValor because it is what fills the IBAN and the labels.
    if (FicheroBancos && FicheroBancos->RecordCount() > 0 && Banco->Valor().toInt() == 0) {
      Banco->setValor(1);
      BancoSalidaconCambio();
    }
    NRC->setVisible(forma == 2);
  } else {
    Banco->setVisible(false);
    Banco->setValor(0);
    CCC->clear();
    CCC2->clear();
    IBAN->setValor(QString());
  }
}

// The labels are emptied before the search, so code 0 or an unknown one leaves no account of the
// previous bank: the field returns to 0 and the IBAN is blanked. When Locate succeeds it leaves
// the table on that bank's row, which is the row the FieldByName calls below read.
void TF270::BancoSalidaconCambio() {
  CCC->clear();
  CCC2->clear();
  const int codigo = Banco->Valor().toInt();
  if (!FicheroBancos || codigo == 0 || !FicheroBancos->Locate(QStringLiteral("COD"), codigo)) {
    Banco->setValor(0);
    IBAN->setValor(QString());
    return;
  }
  const QString cuenta = FicheroBancos->FieldByName(QStringLiteral("CCC"))->AsString();
  if (NoCero(ValorDe(AIngresar))) CCC->setText(cuenta);
  if (NoCero(ValorDe(ADevolver))) CCC2->setText(cuenta);
  IBAN->setValor(FicheroBancos->FieldByName(QStringLiteral("IBAN"))->AsString());
}

// An N.R.C. goes with payment form 2. A blank one is accepted with any form; text typed under
// another form is handed to RechazarNRC.
void TF270::NRCSalidaconCambio() {
  if (NRC->Text().trimmed().isEmpty() || FormaPago->Valor().toInt() == 2) return;
  RechazarNRC(NRC);
}

// The :: calls the free function of the same name, not this method again. It works on a copy of
// the boxes, and just the two amounts it settles go back to the screen, so the rest of the form is
// not rewritten.
void TF270::ACompensarSalidaconCambio() {
  TCasillas303 c = LeerCasillas();
  ::ACompensarSalidaconCambio(c);
  ACompensar->setValor(c.ACompensar);
  ADevolver->setValor(c.ADevolver);
  if (NoCero(c.ADevolver)) CCC2->setText(CCCaIBAN(ParametrosActual().CCC, true));
  else CCC2->clear();
}

// ---- The record cycle ----

void TF270::Barra1AntesdeLeer(bool& NoLeer) {
  // The accounting year is the one that contains the last day of the period: for quarter 2, 30
  // June. A failed search shows its own message and leaves EjeCon empty, which then ends in the
  // refusal below. LeerPeriodo must succeed before the prorrata is worked out, since that starts
  // from PeriodoActual().
  const int ano = Ejercicio->Valor().toInt();
  const int periodo = Periodo->Valor().toInt();
  EjeCon.clear();
  try {
    EjeCon = EjercicioContableDelDia(UltimoDiaPeriodoDeclaracion(ano, periodo, Mensual()));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  if (EjeCon.isEmpty() || !LeerPeriodo(EjeCon)) {
    MensajeAviso(QStringLiteral("No se ha creado ningún ejercicio contable en donde esté incluido el periodo"));
    NoLeer = true;
    Periodo->Foco();
    return;
  }
  // The prorrata depends on whether this period closes the year. The same value later decides how
  // the lines pass into the boxes, and here it also picks the column title: "Prorrata" when there
  // is a prorrata type, "No deducible" when it is 0.
  Prorrata = ProrrataLiquidacionDelPeriodo(PeriodoActual(), periodo == UltimoPeriodo());
  TitularNoDeducibleLineas(ProrrataSoportado, Tabla1, Prorrata.TipoProrrata != 0, QStringLiteral("       Prorrata"),
                           QStringLiteral("    No deducible"));
}

// Barra1->Insertar tells the two paths apart: a key without a stored return gets its defaults and,
// if accepted, a calculation; a stored return keeps its figures and just has its bank and entry
// panel brought up. What follows the branches applies to both.
void TF270::Barra1DespuesdeLeer() {
  const auto [ano, periodo, tipo] = ClaveModelo(Ejercicio, Periodo, TipoDeclaracion);
  FechaInicial = PrimerDiaPeriodoDeclaracion(ano, periodo, Mensual());
  FechaFinal = UltimoDiaPeriodoDeclaracion(ano, periodo, Mensual());
  EtiPeriodo->setText(TextoPeriodoDeclaracion(periodo, Mensual()));
  // Filled when blank only: a stored return keeps the accounting year it was saved with, because
  // that year, with the series and document, identifies its entry when it is opened or deleted.
  if (EjercicioContable->Text().trimmed().isEmpty()) EjercicioContable->setValor(EjeCon);
  const TParametrosActual& p = ParametrosActual();
  if (Barra1->Insertar) {
    const int modo = DatosEmpresaActual().ModalidadPagoAEAT;
    // 0 means the company has set no payment form, and form 3 is proposed; a value such as 2 is
    // taken as it is.
    FormaPago->setValor(modo == 0 ? 3 : modo);
    if ((FormaPago->Valor().toInt() == 2 || FormaPago->Valor().toInt() == 3) && FicheroBancos &&
        FicheroBancos->RecordCount() > 0) {
      Banco->setValor(1);
      BancoSalidaconCambio();
    }
    // With NoSacarMensaje on, the question is not asked and the calculation goes ahead. LeerClave
    // relies on this when it moves to a period that has not been saved or recalculates one.
    const bool calcular =
        NoSacarMensaje ||
        Confirmar(QStringLiteral("El modelo 303 no está grabado"), QStringLiteral("¿Desea realizar el cálculo?"), true);
    if (calcular) {
      // An asterisk is a ticked mark. Marks 1 and 2 are the two answers to one question, as are 9
      // and 10, so one of each pair is set: without monthly refund, mark 2; with the cash
      // criterion, mark 9.
      Marca[p.DevolucionMensual ? 1 : 2]->setValor(QStringLiteral("*"));
      for (int m : {4, 6, 8}) Marca[m]->setValor(QStringLiteral("*"));
      Marca[p.CriterioCaja ? 9 : 10]->setValor(QStringLiteral("*"));
      try {
        // The last quarter of a company that only lets property.
        if (!Mensual() && periodo == 4) {
          TCasillas303 c = LeerCasillas();
          TActividad303 huecos[6];
          // The slots count from 0 and the fields from 1, so slot 0 fills Texto1, Clave1 and
          // Epigrafe1. When the function answers false, neither the fields nor the boxes are
          // touched.
          if (InformacionArrendadores303(ano, c, huecos)) {
            for (int i = 1; i <= 6; ++i) {
              Texto[i]->setValor(huecos[i - 1].Texto);
              Clave[i]->setValor(huecos[i - 1].Clave);
              Epigrafe[i]->setValor(huecos[i - 1].Epigrafe);
            }
            EscribirCasillas(c);
          }
        }
        // The first period has nothing before it, so the check of the earlier returns is skipped.
        // From the second on, its answer decides whether both the amounts and the lines are asked
        // for accumulated.
        const bool acumulado = periodo > 1 && OrdinariasAnterioresCompletas303(ano, periodo);
        CalcularLiquidacionIVA(acumulado, acumulado);
        if (tipo == 2) {
          const TConsultaAbierta ordinaria(AbrirConsulta(
              440, QStringLiteral("ANO,PER,TIPDEC"), QStringLiteral("ANO,PER,TIPDEC,CAS71,IMPCOM"), 0,
              TCadenaFiltro{Igual(QStringLiteral("ANO"), ano), Igual(QStringLiteral("PER"), periodo),
                            Igual(QStringLiteral("TIPDEC"), 1)}));
          if (ordinaria) ordinaria->First();
          if (ordinaria && !ordinaria->Eof() && !NoCero(ordinaria->FieldByName(QStringLiteral("IMPCOM"))->AsFloat())) {
            Casilla[70]->setValor(ordinaria->FieldByName(QStringLiteral("CAS71"))->AsFloat());
            CalculoModelo();
          }
        }
      } catch (const ErrorPrograma& e) {
        // An error does not abandon the return: what was filled before it stays on screen as a new
        // record, and the issue date is still set.
        MensajeAviso(e.Mensaje());
      }
      FechaEmision->setValor(FechaHoy());
    }
  } else {
    // The bank's code is found again through the saved IBAN. If that IBAN is not in the table, the
    // saved IBAN is kept, because calling the handler without a match would blank it.
    const QString iban = IBAN->Text().trimmed();
    if (!iban.isEmpty() && FicheroBancos &&
        FicheroBancos->Locate(QStringLiteral("IBAN"), iban)) {
      Banco->setValor(FicheroBancos->FieldByName(QStringLiteral("COD"))->AsInteger());
      BancoSalidaconCambio();
    }
    PanelDiario->setVisible(Documento->Valor().toInt() != 0);
  }
  // Comes after the bank handler, which also writes these labels, so the texts set here are the
  // ones that stand.
  RotulosCuenta();
  const bool complementaria = tipo == 2;
  EtiComplementaria->setText(complementaria ? QStringLiteral("X") : QString());
  Justificante->setVisible(complementaria);
  // Icon 4 recalculates by deleting the stored return and reading its key again, so it has sense
  // just for one already saved.
  Barra1->Insertar ? Barra1->DesactivarIcono(4) : Barra1->ActivarIcono(4);
}

// The checks that can still stop the save before the transaction starts, in order: accounting
// blocks, entry parameters, lines against the boxes, and the prorrata account. The first refusal
// ends them, and an ErrorPrograma becomes a refusal too. It also leaves ready what the later steps
// need: Serie303, GenerarAsiento, the key and CambiosGrabados.
void TF270::Barra1AntesdeGrabar(bool& NoGrabar) {
  AvisoComplementaria = false;
  // The single = is an assignment, not a comparison: when MostrarAvisoModelo answers true,
  // NoGrabar is set and the whole expression is true, so the caller returns. When it answers
  // false, && stops there and NoGrabar is not touched.
  auto rehusar = [&](const QStringList& m) { return MostrarAvisoModelo(m) && (NoGrabar = true); };
  try {
    if (rehusar(ComprobarBloqueos303(EjercicioContable->Text(), FechaFinal))) return;
    const TParametrosAsiento303 parametros = ParametrosAsientoLiquidacion();
    Serie303 = parametros.SerieAutomatica.trimmed();
    const TCasillas303 c = LeerCasillas();
    if (rehusar(ComprobarParametros303(parametros, c.Casilla[71]))) return;
    // A period whose rates do not fit the form is never saved as if whole.
    const TContexto303 x = Contexto();
    // The transfer runs on a copy whose figures are thrown away: just its success matters here,
    // and the boxes on screen keep what the user has left in them.
    TCasillas303 prueba = c;
    QString error;
    if (!::TraspasarLineasACasillas(LineasDeBarra(), Prorrata.TipoProrrata, ImporteProrratas, x, prueba, error)) {
      rehusar({error});
      return;
    }
    // For an ordinary return the lines and boxes decide whether there is an entry. For a
    // complementary one this stays true until Barra1OtrosProcesos turns it off, which is also how
    // that step knows it has to raise the notice.
    GenerarAsiento = true;
    if (TipoDeclaracion->Valor().toInt() <= 1)
      GenerarAsiento = GenerarAsientoLiquidacion(
          ResultadoAsientoEsperado(LineasDeBarra(), Prorrata.TipoProrrata, c.Casilla[67]), c);
    if (rehusar(ComprobarCuentaProrrata303(parametros, ProrrataAsiento303(UltimoCalculo)))) return;
  } catch (const ErrorPrograma& e) {
    rehusar({e.Mensaje()});
  }
  // The key is noted now because Barra1DespuesdeGrabar reads the return again with it. A blank
  // type counts as 1. HayModificacion is asked before the save, while there are still pending
  // changes to tell of.
  EjercicioTemporal = Ejercicio->Valor().toInt();
  PeriodoTemporal = Periodo->Valor().toInt();
  TipoTemporal = qMax(1, TipoDeclaracion->Valor().toInt());
  CambiosGrabados = Barra1->HayModificacion();
}

// Inside the save's transaction, after the return and its lines: the
// settlement entry. A refusal (ErrorRechazo) rolls the whole save back and
// the bar shows why.
void TF270::Barra1OtrosProcesos() {
  const int tipo = qMax(1, TipoDeclaracion->Valor().toInt());
  // A complementary return makes no entry. The notice is just flagged here and shown by
  // Barra1DespuesdeGrabar, so no message waits for the user with the transaction open.
  if (tipo == 2 && GenerarAsiento) {
    AvisoComplementaria = true;
    GenerarAsiento = false;
  }
  TDatosAsiento303 d = DatosAsientoLiquidacion(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), Mensual(),
                                               EjercicioContable->Text(), FechaFinal, Prorrata, Serie303);
  d.TipoDeclaracion = tipo;
  ContabilizarLiquidacion303(d, GenerarAsiento);
  TipoTemporal = tipo;
  DatosGrabados = DatosFichero();
}

void TF270::PanelDiarioBotonPulsado() {
  AbrirAsientoPaso(EjercicioContable->Text().trimmed(), Serie->Text().trimmed(), Documento->Valor().toInt());
}

// Runs once the save is committed, so a failed output no longer undoes the return: its error is
// shown and the screen goes on. The last step reads the same key again, which brings the stored
// return back to the screen.
void TF270::Barra1DespuesdeGrabar() {
  if (AvisoComplementaria) {
    AvisoComplementaria = false;
    MensajeAviso(QStringLiteral("La declaración complementaria no genera asiento contable"));
  }
  if (!NoSacarMensaje) MensajeAviso(QStringLiteral("El modelo se ha grabado correctamente"));
  // Committed: the outputs run now, from the return as stored, and the day
  // of the panel's output goes in by its own update once they have ended.
  const TDatosFichero303 d = DatosGrabados;
  // The two flags are raised by the output panels' buttons for as long as their save lasts. With
  // neither, this is a plain save: if it changed something, the recorded outputs are erased, since
  // they belonged to the earlier figures; an unchanged save leaves them.
  if (ProcesoListado || ProcesoInternet) {
    const TSalida303 salida = ProcesoListado ? sdListado : sdFichero;
    bool hecho = false;
    try {
      hecho = GenerarFichero303(d);
    } catch (const std::exception& e) {
      CerrarMensajeProceso();
      MensajeAviso(MensajeExcepcion(e));
    }
    // The date is 0 unless the output finished without errors, so a failed attempt is not recorded
    // as done today.
    AnotarSalida303(d.Ejercicio, d.Periodo, d.TipoDeclaracion, salida, hecho ? FechaHoy() : 0);
  } else if (CambiosGrabados) {
    BorrarSalidas303(d.Ejercicio, d.Periodo, d.TipoDeclaracion);
  }
  CambiosGrabados = false;
  LeerClave(EjercicioTemporal, PeriodoTemporal, TipoTemporal);
}

// Copies the screen and the company's parameters into a plain structure, so the output step works
// without the fields. Arrays count from 1, as the fields do, and a mark is true when its value is
// the asterisk.
TDatosFichero303 TF270::DatosFichero() const {
  const TParametrosActual& p = ParametrosActual();
  TDatosFichero303 d;
  d.Carpeta = p.RutaFicherosAEAT.trimmed();
  if (TAplicacion* a = ObtenerAplicacion()) d.Empresa = a->BDatos;
  d.Ejercicio = Ejercicio->Valor().toInt();
  d.Periodo = Periodo->Valor().toInt();
  d.TipoDeclaracion = qMax(1, TipoDeclaracion->Valor().toInt());
  d.Mensual = Mensual();
  d.FormaPago = FormaPago->Valor().toInt();
  d.Casillas = LeerCasillas();
  for (int i = 1; i <= 17; ++i) d.Marcas[i] = Marca[i]->Valor().toString() == QLatin1String("*");
  d.FechaConcurso = FechaConcurso->Valor().toInt();
  for (int i = 1; i <= 6; ++i) {
    d.Claves[i] = Clave[i]->Text().trimmed();
    d.Epigrafes[i] = Epigrafe[i]->Text().trimmed();
  }
  d.Justificante = Justificante->Text().trimmed();
  d.NRC = NRC->Text().trimmed();
  d.FechaEmision = FechaEmision->Valor().toInt();
  d.CIF = p.CIF;
  d.NombreEmpresa = p.Nombre;
  d.TipoEmpresa = p.TipoEmpresa;
  d.CCC = p.CCC;
  d.LetrasEtiqueta = p.LetrasEtiqueta;
  d.CodigoAdministracion = p.CodigoAdministracion;
  return d;
}

namespace {

// The last year the release generates the models of a filer for.
int UltimoEjercicioModelos(bool Mensual) {
  const TDatosPrincipal& d = DatosPrincipal();
  return Mensual ? d.AnoVersion2 : d.AnoVersion3;
}

}  // namespace

// Reports the first reason found and no more. The year limit goes first, then the missing key
// data, and last payment form 3, direct debit, which paper does not admit and the file does.
void TF270::PanelModeloChequear(bool& NoSeguir) {
  if (Ejercicio->Valor().toInt() > UltimoEjercicioModelos(Mensual())) {
    MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
    NoSeguir = true;
  } else if (Ejercicio->Valor().toInt() == 0 || Periodo->Valor().toInt() == 0 ||
             TipoDeclaracion->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar modelo"));
    NoSeguir = true;
  } else if (FormaPago->Valor().toInt() == 3) {
    MensajeAviso(QStringLiteral("El documento en papel no permite domiciliación"));
    NoSeguir = true;
  }
}

void TF270::PanelFicheroChequear(bool& NoSeguir) {
  if (Ejercicio->Valor().toInt() > UltimoEjercicioModelos(Mensual())) {
    MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
    NoSeguir = true;
  } else if (Ejercicio->Valor().toInt() == 0 || Periodo->Valor().toInt() == 0 ||
             TipoDeclaracion->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar fichero"));
    NoSeguir = true;
  }
}

// The output happens inside Grabacion, through Barra1DespuesdeGrabar, which looks at these two
// flags. The rollbacks put them back when the method ends, by an exception as well, so a later
// plain save produces no output. Setting the other flag to false keeps the two outputs apart.
void TF270::PanelModeloBotonPulsado() {
  const QScopedValueRollback<bool> listado(ProcesoListado, true);
  const QScopedValueRollback<bool> internet(ProcesoInternet, false);
  Barra1->Grabacion();
}

void TF270::PanelFicheroBotonPulsado() {
  // Just a reminder: the save and the file go ahead without the code.
  if (FormaPago->Valor().toInt() == 2 && NRC->Text().trimmed().isEmpty())
    MensajeAviso(QStringLiteral("Recuerde que necesita un código N.R.C. para realizar el envío del fichero"));
  const QScopedValueRollback<bool> internet(ProcesoInternet, true);
  const QScopedValueRollback<bool> listado(ProcesoListado, false);
  Barra1->Grabacion();
}

void TF270::PanelBarra1Chequear(bool& NoSeguir) {
  if (Ejercicio->Valor().toInt() == 0 || Periodo->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar listado"));
    NoSeguir = true;
  }
}

// The panel's button 21 stands for function 7, the draft; the other numbers are the bar's own.
void TF270::PanelBarra1BotonPulsado(int Funcion) { Barra1Funcion(Funcion == 21 ? 7 : Funcion); }

// Answers true when the output was produced without errors, and the caller records the day on that
// basis. On paper an error stops everything; a file may be written with errors, and then the
// process goes on but the answer is still false.
bool TF270::GenerarFichero303(const TDatosFichero303& Datos) {
  const bool papel = ProcesoListado;
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  TDatosFichero303 d = Datos;
  // The user may have changed the folder in the check just above, while Datos was taken during the
  // save, so the folder is read again.
  d.Carpeta = ParametrosActual().RutaFicherosAEAT.trimmed();
  AbrirMensajeProceso(QStringLiteral("Generando modelo 303"), false);
  const RegistroModelo303_2014 r = RegistroFichero303(d);
  const TFicheroModelo f = ConstruirModelo303_2014(r, IdentificacionPrograma());
  CerrarMensajeProceso();
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  if (papel) {
    // The paper pre-declaration never goes on with errors.
    if (!sinErrores) {
      // Joins both lists without repeats, errors first: with errors A and B and rejections B and
      // C, the listing shows A, B, C.
      QStringList textos = f.Errores;
      for (const QString& t : f.Rechazos)
        if (!textos.contains(t)) textos << t;
      ListarErroresGeneracion(*Informe1, QStringLiteral("303"), textos);
      return false;
    }
    if (!EscribirFicheroModelo(f, r.RutaInternet, r.NombreFichero)) return false;
  } else if (!GrabarFicheroModeloConErrores(*Informe1, QStringLiteral("303"), f, r.RutaInternet, r.NombreFichero)) {
    return false;
  }
  // The N.R.C. file is an extra for the returns that carry one. Its name is kept, and shown in the
  // question below, only when its line came out with content.
  QString nrc;
  if (LlevaFicheroNRC303(d)) {
    RegistroModeloNRC n = RegistroNRC303(d);
    GenerarLineaNRC(n);
    if (!n.LineaModelo.isEmpty()) nrc = n.NombreFichero;
  }
  // For paper the web page is the next step, so it is opened after a notice; for a file the user
  // is asked and may decline.
  bool abrir = true;
  if (papel)
    MensajeAviso(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria para generar"),
                 QStringLiteral("la predeclaración para su presentación en papel"));
  else
    abrir = Confirmar(QStringLiteral("Ficheros generados: ") + r.RutaInternet + r.NombreFichero +
                          (nrc.isEmpty() ? QString() : QStringLiteral(" y ") + nrc),
                      QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true);
  if (abrir) {
    // The address's template decides whether it carries the path, which
    // goes percent-encoded; only a secure address is opened, and through
    // the desktop, never a shell.
    const QString direccion = ObtenerUrlAEAT(d.Ejercicio, 30314, r.RutaInternet + r.NombreFichero, papel);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return sinErrores;
}

// Prints from the stored return, not from the fields, under the "Temporal" key: the caller must
// have saved first. If the return cannot be read, nothing is printed.
void TF270::LeerModelo303() {
  const TParametrosActual& p = ParametrosActual();
  RegistroBorrador303_2014 r;
  if (!LeerBorrador303(EjercicioTemporal, PeriodoTemporal, TipoTemporal, Mensual(), p.CIF, p.Nombre, p.CCC, r))
    return;
  ImprimirBorrador303_2014(r);
}

void TF270::ListarResumen303() {
  const int ano = Ejercicio->Valor().toInt();
  std::unique_ptr<TClientDataSet> tabla(
      CrearTablaMemoria(QStringLiteral("Listado1_303"), QString::fromLatin1(kDefinicionResumen303)));
  tabla->CreateDataSet();
  for (const TFilaResumen303& f : FilasResumen303(ano, Mensual())) {
    tabla->Insert();
    // Values are assigned by position, so their order must follow the columns of
    // kDefinicionResumen303; a column added there needs its value in the same place here.
    const QVariantList valores{f.Linea, f.TipoDeclaracion, f.Periodo, f.NombreTipo,
                               f.AIngresar, f.FechaListado, f.FechaFichero};
    for (int c = 0; c < valores.size(); ++c) tabla->FijarValorCampo(c, valores.at(c));
    tabla->Post();
  }
  Informe3->Inicializar();
  Informe3->FicheroDataSet = tabla.get();
  Informe3->Titulo = TituloResumen303(ano);
  Informe3->EMail = Mail;
  Informe3->Asunto = Asunto;
  Informe3->Listar(10, QStringLiteral("TIPDEC,LIN"));
  // The report holds a plain pointer to a table that is destroyed when this method ends, so it is
  // cleared to avoid leaving Informe3 pointing at freed memory.
  Informe3->FicheroDataSet = nullptr;
}

// Applies the same blocks as the save. An error while checking them also stops the delete, because
// the state of the period is then unknown.
void TF270::Barra1AntesdeBorrar(bool& NoBorrar) {
  try {
    const QStringList m = ComprobarBloqueos303(EjercicioContable->Text(), FechaFinal);
    if (!m.isEmpty()) {
      MensajeAviso(m.value(0), m.value(1));
      NoBorrar = true;
      return;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    NoBorrar = true;
  }
}

// Inside the delete's transaction: the settlement's entry goes with the
// return, or neither goes.
void TF270::Barra1AntesdeEliminar() {
  // A return without series or document has no entry, and the delete goes on. BorrarAsiento
  // answering true means the entry was not deleted, and the exception then undoes the delete of
  // the return as well.
  if (Serie->Text().trimmed().isEmpty() || Documento->Valor().toInt() == 0) return;
  if (BorrarAsiento(true, EjercicioContable->Text().trimmed(), Serie->Text().trimmed(), Documento->Valor().toInt(),
                    false))
    throw ErrorRechazo(QString::fromUtf8(kPeriodoCerrado270), QString());
}

// Goes to a given return by code, doing by hand what the key fields' handlers do but keeping the
// type it is given. Messages are silenced meanwhile, so a key that is not stored is calculated
// without asking; the guard restores the previous setting on leaving.
void TF270::LeerClave(int Ano, int Per, int Tipo) {
  const QScopedValueRollback<bool> guarda(NoSacarMensaje, true);
  Ejercicio->setValor(Ano);
  Periodo->setValor(Per);
  EtiPeriodo->setText(TextoPeriodoDeclaracion(Per, Mensual()));
  ActivarUltimoPeriodo();
  TipoDeclaracion->setValor(Tipo);
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

// Serves the bar's buttons and, through PanelBarra1BotonPulsado, the listings panel: 4
// recalculates, 5 and 6 go to the period before and after, 7 saves and prints the draft, and 23
// lists the year's returns. The key is copied at the start because reading another return changes
// the fields.
void TF270::Barra1Funcion(int Funcion) {
  const auto [ano, periodo, tipo] = ClaveModelo(Ejercicio, Periodo, TipoDeclaracion);
  if (Funcion == 4) {
    if (!ConfirmarRecalculoModelo(Barra1)) return;
    try {
      const QString periodoContable = EjercicioContable->Text().trimmed();
      const QString serie = Serie->Text().trimmed();
      const int documento = Documento->Valor().toInt();
      if (!periodoContable.isEmpty() && !serie.isEmpty() && documento != 0) {
        const TParametrosActual& p = ParametrosActual();
        const QStringList m = ComprobarRecalculo303(periodoContable, FechaFinal, {p.CuentaIVAAcreedor, p.CuentaIVADeudor});
        if (!m.isEmpty()) {
          MensajeAviso(m.value(0), m.value(1));
          return;
        }
      }
      // The entry and the return in one transaction: a refused commit
      // leaves both as they were.
      // Run again whole on a conflict with another workstation.
      bool cerrado = false;
      // Run again whole on a conflict with another workstation.
      GrabarRegistroEntero(TFicheroTransaccion{440}, [&] {
        // The block may run more than once, so cerrado is assigned afresh in each run and keeps
        // nothing of an earlier attempt. With no entry, && skips BorrarAsiento and just the return
        // is deleted; with an entry that cannot be deleted, the block gives up before touching the
        // return.
        cerrado = !periodoContable.isEmpty() && !serie.isEmpty() && documento != 0 &&
                  BorrarAsiento(true, periodoContable, serie, documento, false);
        if (cerrado) return false;
        BorrarModelo303(ano, periodo, tipo);
        return true;
      });
      if (cerrado) {
        MensajeAviso(QString::fromUtf8(kPeriodoCerrado270));
        return;
      }
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
      return;
    }
    // This is the recalculation itself: the return no longer exists, so reading its key takes the
    // path of a new one, and LeerClave makes it calculate without asking.
    LeerClave(ano, periodo, tipo);
  } else if (Funcion == 5) {
    // Moving between periods stays within the year: nothing happens at period 1 going back or at
    // the last one going forward. The destination is the ordinary return, even from a
    // complementary one.
    if (periodo > 1) LeerClave(ano, periodo - 1, 1);
  } else if (Funcion == 6) {
    if (periodo >= 1 && periodo < UltimoPeriodo()) LeerClave(ano, periodo + 1, 1);
  } else if (Funcion == 7) {
    // With both flags down, the save below writes no file. The draft is printed from the stored
    // return, so a save that does not go through ends here without printing.
    ProcesoListado = ProcesoInternet = false;
    EjercicioTemporal = ano;
    PeriodoTemporal = periodo;
    TipoTemporal = tipo;
    const QScopedValueRollback<bool> guarda(NoSacarMensaje, true);
    if (!Barra1->Grabacion()) return;
    Formato = 3;
    LeerModelo303();
  } else if (Funcion == 23) {
    // The company's address of the parameters: the company record's own
    // one is not loaded.
    Mail = ParametrosActual().EMail;
    Asunto = QStringLiteral("Modelo 303 ejercicio ") + QString::number(ano);
    ListarResumen303();
  }
}

// With true, the quota is first worked out again from base and rate; with false it is left as it
// stands, so a quota entered by hand is respected. In both cases the boxes are then refreshed from
// the lines.
void TF270::LineaSalidaconCambio(bool RecalcularCuota) {
  if (RecalcularCuota) RecalcularCuotaLinea(BaseRepercutido, PorcentajeRepercutido, CuotaRepercutido);
  TraspasarLineasACasillas();
}

// ---- The calculation and the boxes ----

TContexto303 TF270::Contexto() const {
  return {Periodo->Valor().toInt(), Mensual(), ParametrosActual().DevolucionMensual};
}

// Numbers without a field keep the value that a new TCasillas303 gives them. With EscribirCasillas
// it forms the pair through which the calculations pass: read, change the copy, write back.
TCasillas303 TF270::LeerCasillas() const {
  TCasillas303 c;
  for (int i = 1; i <= 88; ++i)
    if (Casilla[i]) c.Casilla[i] = ValorDe(Casilla[i]);
  LeerResultado(c);
  c.AIngresar = ValorDe(AIngresar);
  return c;
}

void TF270::EscribirCasillas(const TCasillas303& c) {
  for (int i = 1; i <= 88; ++i)
    if (Casilla[i]) Casilla[i]->setValor(c.Casilla[i]);
  EscribirResultado(c);
  AIngresar->setValor(c.AIngresar);
  // The company's account beside the amount to pay or to refund.
  const QString cuenta = CCCaIBAN(ParametrosActual().CCC, true);
  CCC->setText(NoCero(c.AIngresar) ? cuenta : QString());
  CCC2->setText(NoCero(c.ADevolver) ? cuenta : QString());
}

// Takes the lines from the bar's detail table, where CalcularLiquidacionIVA has put the new ones,
// so the boxes can follow them before anything is saved.
QList<TLineaLiquidacion> TF270::LineasDeBarra() const { return LineasLiquidacionDe(Barra1->FicheroDetalle(1)); }

// Asks the free function of the same name for the figures and spreads them over the screen: lines
// to the detail, some boxes and marks directly, and the rest through TraspasarLineasACasillas at
// the end. On an error the progress message is closed and the exception goes on to the caller,
// with no line added.
void TF270::CalcularLiquidacionIVA(bool Acumulado, bool AcumuladoLineas) {
  TPeticion303 q;
  q.Ejercicio = Ejercicio->Valor().toInt();
  q.Periodo = Periodo->Valor().toInt();
  q.TipoDeclaracion = qMax(1, TipoDeclaracion->Valor().toInt());
  q.FechaInicial = PrimerDiaPeriodoDeclaracion(q.Ejercicio, q.Periodo, Mensual());
  q.FechaFinal = UltimoDiaPeriodoDeclaracion(q.Ejercicio, q.Periodo, Mensual());
  q.ModelosMensuales = ParametrosActual().ModelosMensuales;
  q.Prorrata = Prorrata;
  q.Acumulado = Acumulado;
  q.AcumuladoLineas = AcumuladoLineas;
  AbrirMensajeProceso(QStringLiteral("Calculando Liquidación de I.V.A."), false);
  try {
    UltimoCalculo = ::CalcularLiquidacionIVA(q);
  } catch (...) {
    CerrarMensajeProceso();
    throw;
  }
  const TResultado303& r = UltimoCalculo;
  // TraspasarLineasACasillas works with ImporteProrratas, so the copy must be made before it runs.
  // They are kept apart from UltimoCalculo because box 44 can change them later, while
  // Barra1AntesdeGrabar still looks at the calculation.
  std::copy(std::begin(r.ImporteProrratas), std::end(r.ImporteProrratas), std::begin(ImporteProrratas));
  HayCriterioCaja = r.HayCriterioCaja;
  TResultadoSQL filas;
  filas.Columnas = {QStringLiteral("EJE"),    QStringLiteral("PER"),    QStringLiteral("TIPDEC"),
                    QStringLiteral("LIN"),    QStringLiteral("TIPIVA"), QStringLiteral("TIPFAC"),
                    QStringLiteral("POR"),    QStringLiteral("BAS"),    QStringLiteral("CUO"),
                    QStringLiteral("PRO")};
  // Lines are numbered from 1, so three of them get LIN 1, 2 and 3. The values below follow the
  // order of filas.Columnas and must change along with it.
  int lin = 0;
  for (const TLineaLiquidacion& l : r.Lineas)
    filas.Filas << QVariantList{q.Ejercicio, q.Periodo, q.TipoDeclaracion, ++lin, l.TipoIVA, l.TipoFactura,
                                l.Porcentaje, l.Base, l.Cuota, l.Prorrata};
  if (!filas.Filas.isEmpty()) Barra1->AnadirLineasDetalle(1, filas);
  Barra2->NuevoDetalle(false);
  CerrarMensajeProceso();
  // Set before the transfer, which starts from the boxes as they are on screen; afterwards, its
  // totals would have been made without this amount.
  Casilla[67]->setValor(r.Casilla67);
  for (int n : kCasillasInformativas303) Casilla[n]->setValor(r.Casilla(n));
  // Marks 11 and 12 exclude each other, so both are written: a recalculation may change the
  // answer, and the old mark must go.
  Marca[11]->setValor(r.HayCriterioCaja ? QStringLiteral("*") : QString());
  Marca[12]->setValor(r.HayCriterioCaja ? QString() : QStringLiteral("*"));
  TraspasarLineasACasillas();
}

// Works on a copy and writes it to the screen just on success; when the lines do not fit the form,
// the reason is shown and the boxes stay as they were.
bool TF270::TraspasarLineasACasillas() {
  TCasillas303 c = LeerCasillas();
  QString error;
  if (!::TraspasarLineasACasillas(LineasDeBarra(), Prorrata.TipoProrrata, ImporteProrratas, Contexto(), c, error)) {
    MensajeAviso(error);
    return false;
  }
  EscribirCasillas(c);
  return true;
}

void TF270::CalculoModelo() { RecalcularCasillas(this, [this](auto& c) { ::CalculoModelo(c, Contexto()); }); }

void TF270::CalculoActividades() { RecalcularCasillas(this, [](auto& c) { ::CalculoActividades(c); }); }

// Box 3 is box 1 at the rate of box 2: 1000.00 at 21 gives 1000 × 21 / 100 = 210.00. It is written
// first because CalculoModelo reads the boxes from the screen.
void TF270::Salida1() {
  Casilla[3]->setValor(RedondearImporte(ValorDe(Casilla[1]) * ValorDe(Casilla[2]) / 100.0));
  CalculoModelo();
}

void TF270::Casilla44SalidaconCambio() {
  TCasillas303 c = LeerCasillas();
  ::Casilla44SalidaconCambio(c, Contexto());
  // The seven amounts settled from box 44 are kept, because the next transfer of lines starts from
  // ImporteProrratas and would otherwise bring the earlier ones back.
  for (int i = 0; i < 7; ++i) ImporteProrratas[i] = c.Prorratas[i];
  EscribirCasillas(c);
}
