/*
 * Runs the VAT settlement from key to agency file. Typing the period or the type builds the stored
 * key and starts a read; the checks before it leave the accounting year and the prorrata in
 * members, and a settlement not found is offered for calculation. The calculation fills the detail
 * lines, which are carried into the numbered boxes; later edits read the boxes into a plain
 * structure, recalculate and write them back. Saving decides beforehand whether an entry is
 * needed, posts it inside the transaction and leaves a snapshot for the file, which is written
 * once the save has succeeded.
 */
#include "tax/vat/P70.h"

#include <QDir>
#include <QLabel>
#include <QUrl>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/CuentasIVA.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DireccionesAEAT.h"
#include "app/Descargas.h"
#include "app/PasoPantalla.h"
#include "app/SalidasInformes.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/FormularioDocumentos.h"
#include "tax/PaginaModelo.h"
#include "listings/data/Informe.h"
#include "tax/PantallasModelos.h"
#include "tax/vat/AsientoPantallaLiquidacion.h"
#include "tax/vat/PaginaLineasLiquidacion.h"
#include "tax/data/vat/AsientoLiquidacion303.h"
#include "tax/data/vat/FicheroLiquidacion303.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "tax/data/vat/GrabacionLiquidacion303.h"

namespace {

constexpr int kAncho = 821;
// Boxes holding a rate instead of an amount: the middle box of each of the six three-box rows, 3 *
// row - 1, so 2, 5 and on to 17, plus box 39.
const int kPorcentajes[] = {2, 5, 8, 11, 14, 17, 39};

QStringList BotonesF70() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar datos de la liquidación"),
                        QStringLiteral("Borrado*Borrar liquidación"), QStringLiteral("Nuevo*Inicializar campos"),
                        QString(), QStringLiteral("Aeat*Imprimir modelo desde la página AEAT"),
                        QStringLiteral("Proceso*Generar fichero presentanción telemática"),
                        QStringLiteral("Documento*Borrador del documento")});
}
}  // namespace

TF70::TF70(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F70"));
  setWindowTitle(QStringLiteral("Liquidación de I.V.A."));
  resize(kAncho, AlturaVentana(15, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Ejercicio = new TEntrada(this, this,
                           {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 40, .Barra = 1,
                            .Field = QStringLiteral("ANO"), .Tipo = Entero, .LongitudEdit = 4, .Obligatorio = true,
                            .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 90, .EdicionWidth = 50});
  // What the user types, 1 to 12 or 1 to 4. It is not stored; the field that follows carries the
  // value of the record.
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 200, .Top = 40, .Tipo = Entero,
                          .LongitudEdit = 2, .Obligatorio = true, .Titulo = QStringLiteral("Periodo"),
                          .TituloEsp = 70, .EdicionWidth = 30, .NoGrabar = true});
  // Hidden half of the record key. An ordinary settlement stores the period as typed and a
  // complementary one adds 100, so period 3 is kept as 3 or as 103 and both can exist in the same
  // year.
  PeriodoFichero = new TEntrada(this, this,
                                {.Name = QStringLiteral("PeriodoFichero"), .Left = 330, .Top = 40, .Barra = 1,
                                 .Field = QStringLiteral("PER"), .Tipo = Entero, .LongitudEdit = 3,
                                 .Obligatorio = true, .Titulo = QStringLiteral("Periodo"), .Visible = false});
  // Option 1 is ordinary and option 2 complementary; the handlers compare with these numbers.
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 330, .Top = 40, .Barra = 1,
                       .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPDEC"), .Tipo = Entero,
                       .Obligatorio = true, .Titulo = QStringLiteral("Tipo declaración"), .TituloEsp = 120,
                       .ComboWidth = 150, .Items = {QStringLiteral("Ordinaria"), QStringLiteral("Complementaria")}});
  // Both dates are worked out from the year and the period after each read, so they are neither
  // typed nor saved.
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 8, .Top = 68, .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 90, .EdicionWidth = 90,
                               .NoGrabar = true, .Enabled = false});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 220, .Top = 68, .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 80, .EdicionWidth = 90,
                             .NoGrabar = true, .Enabled = false});
  FechaEmision = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaEmision"), .Left = 420, .Top = 68, .Barra = 1,
                               .Field = QStringLiteral("FECEMI"), .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha Emisión"), .TituloEsp = 100, .EdicionWidth = 90});
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .Left = 8, .Top = 96, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Field = QStringLiteral("MODPAG"), .Tipo = Entero,
                            .Obligatorio = true, .TabladeOpciones = 10, .Titulo = QStringLiteral("Modalidad de pago"),
                            .TituloEsp = 130, .ComboWidth = 170});
  NRC = new TEntrada(this, this,
                     {.Name = QStringLiteral("NRC"), .Left = 420, .Top = 96, .Barra = 1, .Field = QStringLiteral("NRC"),
                      .LongitudEdit = 22, .Mayusculas = true, .Titulo = QStringLiteral("N.R.C."), .TituloEsp = 60,
                      .EdicionWidth = 200});
  // Series, document and accounting year together locate the settlement's accounting entry. They
  // are closed to typing, and the "?" button opens the entry from them.
  Serie = new TEntrada(this, this,
                       {.Name = QStringLiteral("Serie"), .Left = 8, .Top = 124, .Barra = 1, .Field = QStringLiteral("SER"),
                        .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"), .TituloEsp = 50, .EdicionWidth = 60,
                        .Enabled = false});
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 140, .Top = 124, .Barra = 1,
                            .Field = QStringLiteral("DOC"), .Tipo = Entero, .LongitudEdit = 5,
                            .Titulo = QStringLiteral("Documento"), .TituloEsp = 80, .EdicionWidth = 70,
                            .Enabled = false});
  EjercicioContable = new TEntrada(this, this,
                                   {.Name = QStringLiteral("EjercicioContable"), .Left = 310, .Top = 124, .Barra = 1,
                                    .Field = QStringLiteral("EJECON"), .LongitudEdit = 5,
                                    .Titulo = QStringLiteral("Periodo"), .TituloEsp = 60, .EdicionWidth = 60,
                                    .Enabled = false});
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Errores70");
  Informe1->Aplicacion = ObtenerAplicacion();

  BotonGrafico1 = new QToolButton(this);
  BotonGrafico1->setObjectName(QStringLiteral("BotonGrafico1"));
  BotonGrafico1->setText(QStringLiteral("?"));
  BotonGrafico1->setToolTip(QStringLiteral("Contabilización"));
  BotonGrafico1->setGeometry(445, 124, 24, 22);

  const TCuadernoLiquidacion cuaderno =
      ConstruirCuadernoLiquidacion(this, 152, kAncho, QStringLiteral("PaginaModelo1"));
  Cuaderno = cuaderno.Cuaderno;
  Desplazamiento = cuaderno.Desplazamiento;

  // "Modelo": the boxes over the form's page.
  Pagina = new TPaginaModelo;
  // The scroll area takes ownership of the page, which was created without a parent.
  Desplazamiento->setWidget(Pagina);
  // The resources of the form; without them the screen closes on opening.
  NoGraficos = !ComprobarDescargaModelo(QStringLiteral("303"));
  // When the page cannot be loaded the rest of the screen is still built, so the bar and the
  // handlers find their fields; the closing waits for PrimeraVez.
  if (!NoGraficos)
    Pagina->Cargar(DefinicionModelo(QStringLiteral("MODELO303")), QStringLiteral("Modelo303"), QStringLiteral("Pagina1"));
  // Places a field over the page element of that name, at least 40 wide so that it can be typed
  // in.
  auto campo = [this](const QString& Nombre, const QString& Columna, const QString& Elemento, TEntradaTipo Clase) {
    const QRect caja = Pagina->Caja(Elemento);
    auto* e = new TEntrada(this, Pagina,
                           {.Name = Nombre, .Left = caja.left(), .Top = caja.top(), .Barra = 1, .Field = Columna,
                            .Tipo = Clase, .Titulo = QString(), .TituloEsp = 0,
                            .EdicionWidth = qMax(caja.width(), 40)});
    // An element absent from the page gives an empty rectangle. Its field is still created, bound
    // to its column, but hidden.
    if (caja.isEmpty()) e->setVisible(false);
    return e;
  };
  // The mark stands above the boxes: made first, Tab reaches it first.
  {
    const QRect caja = Pagina->Caja(QStringLiteral("EtiSinActividad"));
    SinActividad = new TEntrada(this, Pagina,
                                {.Name = QStringLiteral("SinActividad"), .Left = caja.left(), .Top = caja.top(),
                                 .Barra = 1, .TipoEntrada = TeCheck, .Field = QStringLiteral("SINACT"),
                                 .Titulo = QString(), .TituloEsp = 0});
    SinActividad->setToolTip(QStringLiteral("Sin Actividad"));
  }
  for (int i = 1; i <= 48; ++i) {
    // Chooses between a plain number for rates and an amount for the rest.
    const bool porcentaje = std::find(std::begin(kPorcentajes), std::end(kPorcentajes), i) != std::end(kPorcentajes);
    // Box n is stored in column CASn and sits at position n - 1 of the list: box 41 is
    // Casilla[40]. The calculation structures count from 1 instead, so the two indexes must not be
    // mixed.
    Casilla << campo(QStringLiteral("Casilla%1").arg(i), QStringLiteral("CAS%1").arg(i),
                     QStringLiteral("EtiCasilla%1").arg(i), porcentaje ? TEntradaTipo::Numero : TEntradaTipo::Importe);
  }
  ACompensar = campo(QStringLiteral("ACompensar"), QStringLiteral("IMPCOM"), QStringLiteral("EtiACompensar"), Importe);
  CasillaI = campo(QStringLiteral("CasillaI"), QStringLiteral("IMPING"), QStringLiteral("EtiAIngresar"), Importe);
  ADevolver = campo(QStringLiteral("ADevolver"), QStringLiteral("DEV"), QStringLiteral("EtiADevolver"), Importe);
  Justificante = campo(QStringLiteral("Justificante"), QStringLiteral("JUS"), QStringLiteral("EtiJustificante"), Texto);
  Justificante->setLongitudEdit(13);
  // The order of the four labels has to match what the helper returns, since they share one type
  // and a swap would compile.
  std::tie(Nif, Nombre, EtiEjercicio, EtiPeriodo) = RotulosCabeceraModelo(Pagina);
  FechaPie = RotuloModelo(Pagina, QStringLiteral("FechaPie"), Pagina->Caja(QStringLiteral("EtiLugarFecha")));
  CCC = RotuloModelo(Pagina, QStringLiteral("CCC"), Pagina->Caja(QStringLiteral("EtiCCC")));
  CCC2 = RotuloModelo(Pagina, QStringLiteral("CCC2"), Pagina->Caja(QStringLiteral("EtiCCCDevolver")));
  EtiSi = RotuloCajaModelo(Pagina, QStringLiteral("EtiSi"));
  EtiNo = RotuloCajaModelo(Pagina, QStringLiteral("EtiNo"));
  EtiComplementaria = RotuloCajaModelo(Pagina, QStringLiteral("EtiComplementaria"));

  // "Liquidación": the lines, the regularisation and the received total,
  // scrolled on a short screen.
  const TPaginaLineasLiquidacion lineas = ConstruirLineasLiquidacion(
      this, cuaderno.Liquidacion, Cuaderno, false, QStringLiteral("Base imponible"), QStringLiteral("No deducible"));
  // Copies just the shared group of field pointers into this form, so that its own handlers can
  // use the line fields built by the helper.
  static_cast<TCamposLineaLiquidacion&>(*this) = lineas;
  // Every prorrata shows, one under the other, and the total under them.
  ConstruirProrratasLiquidacion(
      this, lineas.Hoja, [](int i) { return std::pair{240 + 24 * i, true}; }, 240 + 24 * 7, true, *this);
  // The key is the year with the hidden period, not the visible one; otherwise an ordinary and a
  // complementary settlement would share a record.
  AplicarBarrasLiquidacion(Barra1, 409, BotonesF70(), {Ejercicio, PeriodoFichero}, FechaEmision, lineas, 408);

  ConectarPantallaLiquidacion(this, lineas);
  // A save and a delete end as a new record does, ready for another period.
  Barra1->OnNuevo = [this](QObject*) { Barra1Nuevo(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1Nuevo(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1Nuevo(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  FechaEmision->OnSalidaconCambio = [this](QObject*) { FechaEmisionSalidaconCambio(); };
  QObject::connect(BotonGrafico1, &QToolButton::clicked, this, [this] { BotonGrafico1Click(); });
  // Boxes that feed the totals directly. Among them are the third boxes of the six rows, 3 to 18;
  // the bases and rates of those rows, and boxes 36 and 41, have handlers of their own below.
  for (int c : {3, 6, 9, 12, 15, 18, 20, 23, 25, 27, 29, 31, 33, 34, 35, 38, 39, 40, 47})
    Casilla[c - 1]->OnSalidaconCambio = [this](QObject*) { CalculoModelo(); };
  // Position 40 is box 41. The prorrata fields share its handler because they take part in the
  // same recalculation.
  Casilla[40]->OnSalidaconCambio = [this](QObject*) { Casilla41SalidaconCambio(); };
  for (TEntrada* p : CasillaProrratas) p->OnSalidaconCambio = [this](QObject*) { Casilla41SalidaconCambio(); };
  // Position 35 is box 36.
  Casilla[35]->OnSalidaconCambio = [this](QObject*) { Casilla36SalidaconCambio(); };
  // Base and rate of each row: row 2 covers boxes 4 and 5, row 6 covers 16 and 17. The row number
  // is captured by value because the loop variable is gone when the handler runs.
  for (int fila = 1; fila <= 6; ++fila)
    for (int c : {3 * fila - 2, 3 * fila - 1}) Casilla[c - 1]->OnSalidaconCambio = [this, fila](QObject*) { SalidaFila(fila); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Starts the page at its top, whatever the construction before it did to the scroll position.
  Desplazamiento->verticalScrollBar()->setValue(0);
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Either setting makes the periods monthly. DevMensual is loaded in PrimeraVez, so the answer
// holds from then on.
bool TF70::Mensual() const { return ParametrosActual().ModelosMensuales || DevMensual; }

void TF70::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // Decided in the constructor; the closing happens here, before any field is filled.
  if (NoGraficos) {
    close();
    return;
  }
  TParametrosActual& p = ParametrosActual();
  // The labels on the page are not bound to columns, so they are emptied by hand before the
  // company's data goes in.
  for (QLabel* l : {EtiEjercicio, EtiPeriodo, EtiComplementaria, EtiSi, EtiNo, CCC, CCC2}) l->clear();
  Nif->setText(p.CIF);
  Nombre->setText(p.Nombre);
  FechaPie->setText(p.Poblacion);
  // Shown again by Barra1DespuesdeLeer for a complementary settlement.
  Justificante->setVisible(false);
  // Set ahead of the first use of Mensual(), which depends on it.
  DevMensual = p.DevolucionMensual;
  (DevMensual ? EtiSi : EtiNo)->setText(QStringLiteral("X"));
  const int ano = EjercicioPasoLiquidacion(p.AnoDefecto);
  Ejercicio->setValor(ano);
  EtiEjercicio->setText(QString::number(ano));
  // Comes after the year is set, because the permission depends on it.
  ActivarBoton5();
  CargarCuentasIVALiquidacion();
  Cuaderno->setCurrentIndex(0);
  // The year is already filled in, so typing starts at the period.
  Periodo->Foco();
}

// Has to be called again whenever the year changes, as one of the three conditions is the year on
// screen.
void TF70::ActivarBoton5() {
  const bool si = ImpresionAgenciaPermitida(ParametrosActual().EsSociedad, ParametrosActual().ModelosMensuales,
                                            Ejercicio->Valor().toInt());
  si ? Barra1->ActivarIcono(5) : Barra1->DesactivarIcono(5);
}

// Years before 2014 stay on this screen, and a zero year blanks its label. From 2014 on, the work
// passes to option 270 and this screen closes.
void TF70::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  if (ano < 2014) {
    EtiEjercicio->setText(ano ? QString::number(ano) : QString());
    ActivarBoton5();
    return;
  }
  // Stored before the option is opened, so that the year is already there when its screen starts.
  ParametrosActual().AnoPaso303 = ano;
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(270);
  close();
}

// Typing a period goes back to the ordinary type, so the key is the bare period: 2 gives 2.
void TF70::PeriodoSalidaconCambio() {
  TipoAnterior = 1;
  // Kept aside because the read that follows can change the fields; Barra1DespuesdeLeer puts the
  // period and the type back from these members.
  PeriodoAnterior = Periodo->Valor().toInt();
  PeriodoFichero->setValor(PeriodoAnterior);
  // The key field was set by code, so the bar is told by hand that the second key field has been
  // left; this is what starts the read.
  Barra1->SalidaCampoClave(2, PeriodoFichero);
}

void TF70::TipoSalidaconCambio() {
  // No option chosen counts as ordinary.
  TipoAnterior = qMax(1, Tipo->Valor().toInt());
  PeriodoAnterior = Periodo->Valor().toInt();
  // Period 4 with the complementary type becomes 104, and back to 4 when the type returns to
  // ordinary.
  PeriodoFichero->setValor(PeriodoAnterior + (TipoAnterior == 2 ? 100 : 0));
  Barra1->SalidaCampoClave(2, PeriodoFichero);
}

// Refuses the read unless the period is valid and falls in an existing accounting year. On the way
// it sets EjeCon and Prorrata, which the calculation and the save use later.
void TF70::Barra1AntesdeLeer(bool& NoLeer) {
  const int ano = Ejercicio->Valor().toInt();
  const int periodo = Periodo->Valor().toInt();
  auto rehusar = [&](const QString& Texto) {
    MensajeAviso(Texto);
    NoLeer = true;
    // The focus passes through the year first, so the period is entered anew even if it already
    // had the focus.
    Ejercicio->Foco();
    Periodo->Foco();
  };
  if (!PeriodoLiquidacionValido(periodo, Mensual())) {
    rehusar(QStringLiteral("Periodo incorrecto"));
    return;
  }
  // The accounting year is looked up by the last day of the period: the second quarter goes by 30
  // June.
  const int dia = UltimoDiaPeriodoLiquidacion(ano, periodo, Mensual());
  try {
    EjeCon = EjercicioContableDelDia(dia);
  } catch (const ErrorPrograma& e) {
    rehusar(e.Mensaje());
    return;
  }
  // An empty code is not looked up. The accounting period has to be loaded before the prorrata
  // below is worked out from PeriodoActual().
  if (EjeCon.isEmpty() || !LeerPeriodo(EjeCon)) {
    MensajeAviso(QStringLiteral("No se ha creado ningún ejercicio contable en donde esté incluido el periodo"));
    NoLeer = true;
    Periodo->Foco();
    return;
  }
  // The last argument marks the closing period of the year, month 12 or quarter 4.
  Prorrata = ProrrataLiquidacionDelPeriodo(PeriodoActual(), periodo == (Mensual() ? 12 : 4));
  // The same column means a prorrata or a non-deductible amount, depending on whether a prorrata
  // type applies, so its titles follow each read.
  TitularNoDeducibleLineas(ProrrataSoportado, Tabla1, Prorrata.TipoProrrata != 0, QStringLiteral("Prorrata"),
                           QStringLiteral("No deducible"));
}

void TF70::Barra1DespuesdeLeer() {
  const int ano = Ejercicio->Valor().toInt();
  // The visible period is not stored, so no read brings it; it is restored together with the type.
  Periodo->setValor(PeriodoAnterior);
  Tipo->setValor(TipoAnterior);
  FechaInicial->setValor(PrimerDiaPeriodoLiquidacion(ano, PeriodoAnterior, Mensual()));
  FechaFinal->setValor(UltimoDiaPeriodoLiquidacion(ano, PeriodoAnterior, Mensual()));
  // Period 3 shows as "03" when monthly and as "3T" when quarterly.
  EtiPeriodo->setText(Mensual() ? QStringLiteral("%1").arg(PeriodoAnterior, 2, 10, QLatin1Char('0'))
                                : QStringLiteral("%1T").arg(PeriodoAnterior));
  // A stored settlement keeps the accounting year it was saved with; just an empty one takes the
  // year found before the read.
  if (EjercicioContable->Text().trimmed().isEmpty()) EjercicioContable->setValor(EjeCon);
  // True when the read found no settlement for the key.
  if (Barra1->Insertar) {
    if (Confirmar(QStringLiteral("El modelo del periodo indicado no está calculado"),
                  QStringLiteral("¿Desea realizar el cálculo?"), true)) {
      bool acumulado = false;
      try {
        // One answer drives both switches of the calculation. It sits inside the try because this
        // check can fail too, and then nothing is calculated.
        acumulado = CabecerasAnterioresCompletas(ano, PeriodoAnterior);
        CalcularLiquidacionIVA(acumulado, acumulado);
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
      }
      // Outside the try, so a calculation that ends in a message still leaves today's date.
      FechaEmision->setValor(FechaHoy());
    }
    // Applies to a new settlement whether or not the calculation was accepted.
    FormaPago->setValor(ParametrosActual().ModalidadPagoAEAT);
  }
  // Has to follow the default payment form above, since the account captions depend on it.
  CaptionsPago();
  FechaPie->setText(FechaEnLetra(FechaEmision->Valor().toInt()));
  const bool complementaria = TipoAnterior == 2;
  EtiComplementaria->setText(complementaria ? QStringLiteral("X") : QString());
  Justificante->setVisible(complementaria);
}

// ---- Saving and deleting: the settlement entry ----

QList<TLineaLiquidacion> TF70::LineasDeBarra() const { return LineasLiquidacionDe(Barra1->FicheroDetalle(1)); }

// The checks of a save, in their order; the closed period and the locked
// month read fresh from file 20.
void TF70::Barra1AntesdeGrabar(bool& NoGrabar) {
  // True means refused. The single equals sign is intended: once the notice has been shown, the
  // assignment blocks the save and gives the true that makes the caller leave.
  auto rehusar = [&](const QStringList& m) { return MostrarAvisoModelo(m) && (NoGrabar = true); };
  try {
    const int fechaFinal = FechaFinal->Valor().toInt();
    if (rehusar(ComprobarBloqueos303(EjercicioContable->Text(), fechaFinal))) return;
    const TParametrosAsiento303 parametros = ParametrosAsientoLiquidacion();
    // Kept in a member because Barra1OtrosProcesos needs it later, inside the transaction.
    Serie303 = parametros.SerieAutomatica.trimmed();
    const TCasillasLiquidacion c = LeerCasillas();
    // This structure counts from 1, so index 48 is box 48 itself.
    if (rehusar(ComprobarParametros303(parametros, c.Casilla[48]))) return;
    // The result expected from the lines and boxes 41 and 36, set against the amounts to pay,
    // return or carry forward to decide whether an entry is generated. The decision is taken here
    // and carried out once the settlement is stored.
    const double esperado =
        ResultadoAsientoEsperado409(LineasDeBarra(), Prorrata.TipoProrrata, c.Casilla[41], c.Casilla[36]);
    TCasillas303 resultado;
    resultado.AIngresar = c.ImporteIngresar;
    resultado.ADevolver = c.ADevolver;
    resultado.ACompensar = c.ACompensar;
    GenerarAsiento = GenerarAsientoLiquidacion(esperado, resultado);
    // Adds the prorrata of at most the first three VAT rows and three surcharge rows, rounding at
    // each step so that no fractions of a cent build up; empty lists give zero. The total decides
    // on the check of its account.
    double prorrata = 0;
    for (const QList<TFilaTipoRecibido>* filas : {&ProrrataIVA, &ProrrataRecargo})
      for (int i = 0; i < filas->size() && i < 3; ++i) prorrata = RedondearImporte(prorrata + filas->at(i).Prorrata);
    if (rehusar(ComprobarCuentaProrrata303(parametros, prorrata))) return;
  } catch (const ErrorPrograma& e) {
    // An error in any of the checks blocks the save in the same way as a failed check.
    rehusar({e.Mensaje()});
  }
}

// Inside the save's transaction, after the settlement and its lines: the
// entry. A refusal (ErrorRechazo) rolls the whole save back and the bar
// shows why.
void TF70::Barra1OtrosProcesos() {
  // The plain period goes in here, together with the monthly flag; the complementary mark is not
  // part of it.
  const TDatosAsiento303 d =
      DatosAsientoLiquidacion(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), Mensual(),
                              EjercicioContable->Text(), FechaFinal->Valor().toInt(), Prorrata, Serie303);
  // Identified by the stored period, so the entry of 103 is kept apart from that of 3. Nothing is
  // caught here: an exception has to reach the bar for the transaction to be undone.
  ContabilizarLiquidacion409(d, PeriodoFichero->Valor().toInt(), GenerarAsiento);
  // What the agency file needs is taken as it is stored; the file itself
  // is written once the save has committed.
  if (ProcesoListado || ProcesoInternet) Fichero303 = DatosFichero303();
}

// Applies the same lock checks as a save. An empty list is the one way to let the delete go on; a
// notice or an error falls through to the refusal at the end.
void TF70::Barra1AntesdeBorrar(bool& NoBorrar) {
  try {
    const QStringList m = ComprobarBloqueos303(EjercicioContable->Text(), FechaFinal->Valor().toInt());
    if (m.isEmpty()) return;
    MensajeAviso(m.value(0), m.value(1));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  NoBorrar = true;
}

// Inside the delete's transaction: the entry goes with the settlement.
void TF70::Barra1AntesdeEliminar() {
  // The stored period is used, so deleting complementary 103 leaves the entry of ordinary 3 alone.
  BorrarAsientoLiquidacion409(Ejercicio->Valor().toInt(), PeriodoFichero->Valor().toInt());
}

// These texts are set by code and not bound to columns, so a new record has to clear them here.
void TF70::LimpiarCaptions() {
  EtiPeriodo->clear();
  FechaPie->clear();
  EtiComplementaria->clear();
  Justificante->setVisible(false);
}

void TF70::Barra1Nuevo() {
  LimpiarCaptions();
  Desplazamiento->verticalScrollBar()->setValue(0);
  Periodo->Foco();
}

void TF70::FechaEmisionSalidaconCambio() { FechaPie->setText(FechaEnLetra(FechaEmision->Valor().toInt())); }

// Shows the bank account next to the amount to pay or, failing that, the amount to return, and
// just for payment forms 2 and 3.
void TF70::CaptionsPago() {
  const int forma = FormaPago->Valor().toInt();
  const QString cuenta = IBANaCCC(ParametrosActual().CCC, true);
  // Both are cleared before the early return, so a change to another form removes an account
  // already shown.
  CCC->clear();
  CCC2->clear();
  if (forma != 2 && forma != 3) return;
  // Compared in whole cents, so a residue such as 0.004 counts as zero. An amount to pay takes
  // precedence over one to return.
  if (qRound64(ValorDe(CasillaI) * 100) != 0) CCC->setText(cuenta);
  else if (qRound64(ValorDe(ADevolver) * 100) != 0) CCC2->setText(cuenta);
}

void TF70::FormaPagoSalidaconCambio() { CaptionsPago(); }

// Forms 1 and 3 do not take the code, so one typed there is explained and removed; an empty code
// passes in silence.
void TF70::NRCSalidaconCambio() {
  const int forma = FormaPago->Valor().toInt();
  if (NRC->Text().trimmed().isEmpty() || (forma != 1 && forma != 3)) return;
  MensajeAviso(QStringLiteral("Sólo es necesario el código N.R.C. para envíos de fichero con"),
               QStringLiteral("modalidad de pago 'Adeudo en cuenta'"));
  NRC->setText(QString());
}

// Splits a negative result between carrying forward and returning, which exclude each other. With
// box 48 at -250.00, typing 250.00 to carry forward sets the return to zero, while leaving it at
// zero sets a return of 250.00.
void TF70::ACompensarSalidaconCambio() {
  const double c48 = ValorDe(Casilla[47]);
  // A result of zero or more has nothing to carry forward, so the amount typed is dropped.
  if (qRound64(c48 * 100) >= 0) {
    ACompensar->setValor(0.0);
    return;
  }
  if (qRound64(ValorDe(ACompensar) * 100) > 0) {
    ADevolver->setValor(0.0);
    CCC2->clear();
  } else {
    ACompensar->setValor(0.0);
    // The sign is turned because the return is held as a positive amount.
    ADevolver->setValor(RedondearImporte(-c48));
    CCC2->setText(IBANaCCC(ParametrosActual().CCC, true));
  }
}

void TF70::BotonGrafico1Click() {
  AbrirAsientoPaso(EjercicioContable->Text().trimmed(), Serie->Text().trimmed(), Documento->Valor().toInt());
}

// Function 5 produces the paper form through the agency's page, 6 the file for electronic filing
// and 7 the draft. Each of them saves the settlement first and stops if the save does not go
// through.
void TF70::Barra1Funcion(int Funcion) {
  const int ano = Ejercicio->Valor().toInt();
  const bool datos = ano != 0 && Periodo->Valor().toInt() != 0;
  if (Funcion == 5 || Funcion == 6) {
    const TDatosPrincipal& d = DatosPrincipal();
    // The last year allowed differs between monthly and quarterly filers; the draft is not limited
    // by it.
    if (ano > (Mensual() ? d.AnoVersion2 : d.AnoVersion3)) {
      MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
      return;
    }
  }
  if (Funcion == 5) {
    if (FormaPago->Valor().toInt() == 3) {
      MensajeAviso(QStringLiteral("El documento en papel no permite domiciliación"));
      return;
    }
    if (!datos) return;
    // Raised before the save, because Barra1OtrosProcesos takes the snapshot for the file just
    // when one of the two flags is set.
    ProcesoListado = true;
    // Drops any snapshot left from before, so the file can come from this save alone.
    Fichero303.reset();
    // The file is written only once the save has committed.
    if (Barra1->Grabacion()) GenerarFichero303();
    // Lowered again so that an ordinary save later on takes no snapshot.
    ProcesoListado = ProcesoInternet = false;
  } else if (Funcion == 6) {
    if (!datos) return;
    // A reminder and not a refusal: the file is generated without the code too.
    if (FormaPago->Valor().toInt() == 2 && NRC->Text().trimmed().isEmpty())
      MensajeAviso(QStringLiteral("Recuerde que necesita un código N.R.C. para realizar el envío del fichero"));
    ProcesoInternet = true;
    Fichero303.reset();
    if (Barra1->Grabacion()) GenerarFichero303();
    ProcesoListado = ProcesoInternet = false;
  } else if (Funcion == 7) {
    if (!datos) return;
    ProcesoListado = ProcesoInternet = false;
    // The key is taken before the save, since a save ends by preparing the screen for a new
    // record; the draft is then read back by these values.
    EjercicioTemporal = ano;
    PeriodoTemporal = PeriodoFichero->Valor().toInt();
    if (!Barra1->Grabacion()) return;
    TFormularioDocumentos d;
    d.Mail = ParametrosActual().EMail;
    d.Asunto = AsuntoBorrador303(PeriodoTemporal, Mensual(), EjercicioTemporal);
    // Cancelling here gives up the draft, but the settlement is already saved.
    if (!d.Execute()) return;
    Formato = d.TipoSalida;
    Mail = d.Mail;
    Asunto = d.Asunto;
    Mensaje = d.Mensaje;
    PrepararBorrador303();
  }
}

// Builds the draft from the stored settlement under the key kept by function 7, with company data
// and delivery options added. Returns false when there is nothing to print or an error was shown.
bool TF70::PrepararBorrador303() {
  const TParametrosActual& p = ParametrosActual();
  TDatosBorrador303 d;
  d.CIF = p.CIF;
  d.NombreEmpresa = p.Nombre;
  d.Poblacion = p.Poblacion;
  d.Cuenta = p.CCC;
  d.Mensual = Mensual();
  // Read from the mark on the page, which PrimeraVez sets from the monthly refund setting.
  d.RegDevolucion = EtiSi->text() == QLatin1String("X");
  d.TipoSalida = Formato;
  d.Mail = Mail;
  d.Asunto = Asunto;
  d.Mensaje = Mensaje;
  RegistroBorrador303 r;
  try {
    if (!RellenarBorrador303(EjercicioTemporal, PeriodoTemporal, d, r)) return false;
    ImprimirBorrador303(r);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
  return true;
}

// Copies what the file needs out of the screen while the save is under way, so that later changes
// to the fields do not reach the file.
TDatosFicheroLiquidacion303 TF70::DatosFichero303() const {
  const TParametrosActual& p = ParametrosActual();
  TDatosFicheroLiquidacion303 d;
  d.Internet = ProcesoInternet;
  if (TAplicacion* a = ObtenerAplicacion()) d.Empresa = a->BDatos;
  d.DevMensual = DevMensual;
  d.Ejercicio = Ejercicio->Valor().toInt();
  // The plain period; the complementary condition travels in its own flag below, not as the added
  // 100.
  d.Periodo = Periodo->Valor().toInt();
  d.Mensual = Mensual();
  d.CIF = p.CIF;
  d.NombreEmpresa = p.Nombre;
  d.TipoEmpresa = p.TipoEmpresa;
  d.Poblacion = p.Poblacion;
  d.Cuenta = p.CCC;
  d.Casillas = LeerCasillas();
  d.FechaEmision = FechaEmision->Valor().toInt();
  d.Complementaria = Tipo->Valor().toInt() == 2;
  d.Justificante = Justificante->Text().trimmed();
  d.ModoPago = FormaPago->Valor().toInt();
  d.Letras = p.LetrasEtiqueta;
  d.Administracion = p.CodigoAdministracion;
  d.NRC = NRC->Text();
  return d;
}

// Writes the file from the snapshot of the save just done; without one there is nothing to write.
bool TF70::GenerarFichero303() {
  if (!Fichero303) return false;
  TDatosFicheroLiquidacion303 d = *Fichero303;
  // Consumed at once, so that one save cannot give two files, even when a later step fails.
  Fichero303.reset();
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea indicarla"))) return false;
  // Read after the check above, which may have let the user fill in the folder.
  d.Carpeta = RutaPlataforma(ParametrosActual().RutaFicherosAEAT.trimmed());
  // The leading colons pick the free function; without them the call would resolve to this method.
  if (!::GenerarFichero303(*Informe1, d)) return false;
  if (!d.Internet) {
    // The paper pre-filing goes on at the agency's page with the file.
    const QString ruta = QDir(d.Carpeta).filePath(NombreFichero303(d.Empresa, d.Periodo, d.Ejercicio));
    // The file's full path, with the platform's own separators, takes part in the address.
    const QString url = ObtenerUrlAEAT(d.Ejercicio, 303, QDir::toNativeSeparators(ruta), false);
    // An empty address or one that is not https is reported as unavailable and not opened.
    if (url.isEmpty() || QUrl(url).scheme() != QLatin1String("https"))
      MensajeAviso(QStringLiteral("Opción no disponible"));
    else
      AbrirDireccionEscritorio(url);
  }
  return true;
}

void TF70::LineaSalidaconCambio(bool RecalcularCuota) {
  // Asked for when a change has to be carried into the line's quota; otherwise the quota stays as
  // it is. The boxes are refreshed in both cases.
  if (RecalcularCuota) RecalcularCuotaLinea(BaseRepercutido, PorcentajeRepercutido, CuotaRepercutido);
  TraspasarLineasACasillas();
}

// ---- The calculation and the boxes ----

TContextoResultado TF70::Contexto() const {
  return {Periodo->Valor().toInt(), ParametrosActual().ModelosMensuales, DevMensual};
}

TCasillasLiquidacion TF70::LeerCasillas() const {
  TCasillasLiquidacion c;
  // Joins the two countings: position i - 1 of the screen list goes to index i of the structure.
  for (int i = 1; i <= 48; ++i) c.Casilla[i] = ValorDe(Casilla[i - 1]);
  LeerResultado(c);
  // The amount to pay has a field of its own on this form, so it is read apart from the shared
  // result.
  c.ImporteIngresar = ValorDe(CasillaI);
  return c;
}

// The reverse of LeerCasillas: whatever one of them reads, the other has to write, or a
// recalculation would lose it.
void TF70::EscribirCasillas(const TCasillasLiquidacion& c) {
  for (int i = 1; i <= 48; ++i) Casilla[i - 1]->setValor(c.Casilla[i]);
  EscribirResultado(c);
  CasillaI->setValor(c.ImporteIngresar);
  // Called once the amounts are on screen, as it reads them. It also clears both captions, so it
  // has to come before the account is set below.
  CaptionsPago();
  // The account shows beside the amount to pay or to return, whatever the
  // payment form, as the result sets it.
  const QString cuenta = IBANaCCC(ParametrosActual().CCC, true);
  if (qRound64(c.ImporteIngresar * 100) != 0) CCC->setText(cuenta);
  if (qRound64(c.ADevolver * 100) != 0) CCC2->setText(cuenta);
}

// Gathers the key, dates and prorrata, runs the calculation and puts the outcome on screen. Errors
// are passed on to the caller, which shows them.
void TF70::CalcularLiquidacionIVA(bool ConCabeceras, bool ConLineas) {
  TPeticionLiquidacionIVA q;
  q.Ejercicio = Ejercicio->Valor().toInt();
  q.Periodo = Periodo->Valor().toInt();
  q.FechaInicial = PrimerDiaPeriodoLiquidacion(q.Ejercicio, q.Periodo, Mensual());
  q.FechaFinal = UltimoDiaPeriodoLiquidacion(q.Ejercicio, q.Periodo, Mensual());
  // Comes from the checks before the read, so a calculation without that read would lack both this
  // and the prorrata.
  q.EjercicioContable = EjeCon;
  q.ModelosMensuales = ParametrosActual().ModelosMensuales;
  q.DevolucionMensual = DevMensual;
  q.Prorrata = Prorrata;
  q.ConCabeceras = ConCabeceras;
  q.ConLineas = ConLineas;
  AbrirMensajeProceso(QStringLiteral("Calculando Liquidación de I.V.A."), false);
  TResultadoLiquidacionIVA r;
  try {
    r = ::CalcularLiquidacionIVA(q);
  } catch (...) {
    // Closes the progress message for any exception and lets it continue on its way.
    CerrarMensajeProceso();
    throw;
  }
  // Kept in members because they are needed after this call: the transfer to the boxes uses the
  // amounts and the checks of a save add up the rows.
  std::copy(std::begin(r.ImporteProrratas), std::end(r.ImporteProrratas), std::begin(ImporteProrratas));
  ProrrataIVA = r.FilasIVA;
  ProrrataRecargo = r.FilasRecargo;
  TResultadoSQL filas;
  // The values of each row below follow this order of columns.
  filas.Columnas = {QStringLiteral("EJE"), QStringLiteral("PER"), QStringLiteral("LIN"), QStringLiteral("TIPIVA"),
                    QStringLiteral("TIPFAC"), QStringLiteral("POR"), QStringLiteral("BAS"), QStringLiteral("CUO"),
                    QStringLiteral("PRO")};
  // The lines carry the stored period, with its 100 when complementary, to belong to the same
  // record as the header. The calculation itself was asked for with the plain period.
  const int per = PeriodoFichero->Valor().toInt();
  int lin = 0;
  for (const TLineaLiquidacion& l : r.Lineas)
    filas.Filas << QVariantList{q.Ejercicio, per, ++lin, l.TipoIVA, l.TipoFactura, l.Porcentaje, l.Base, l.Cuota,
                                l.Prorrata};
  // A period without movements adds no lines.
  if (!filas.Filas.isEmpty()) Barra1->AnadirLineasDetalle(1, filas);
  Barra2->NuevoDetalle(false);
  CerrarMensajeProceso();
  // Boxes 41 to 44 do not come from the lines. They go on screen before the transfer, which starts
  // by reading the boxes back and would otherwise work with the old values.
  Casilla[40]->setValor(r.Casilla41);
  Casilla[41]->setValor(r.Casilla42);
  Casilla[42]->setValor(r.Casilla43);
  Casilla[43]->setValor(r.Casilla44);
  TraspasarLineasACasillas();
}

// Carries the detail lines into the boxes. The current boxes are read first, so those the lines do
// not touch keep their values.
void TF70::TraspasarLineasACasillas() {
  const QList<TLineaLiquidacion> lineas = LineasDeBarra();
  TCasillasLiquidacion c = LeerCasillas();
  QString error;
  // On failure the message is shown and nothing is written, so the boxes stay as they were.
  if (!::TraspasarLineasACasillas(lineas, Prorrata.TipoProrrata, ImporteProrratas, Contexto(), c, error)) {
    MensajeAviso(error);
    return;
  }
  EscribirCasillas(c);
}

// The lambda takes its argument as auto so that the shared helper decides the structure it passes.
// The colons reach the free calculation and keep this method from calling itself.
void TF70::CalculoModelo() { RecalcularCasillas(this, [this](auto& c) { ::CalculoModelo(c, Contexto()); }); }

void TF70::Casilla41SalidaconCambio() {
  RecalcularCasillas(this, [this](auto& c) { ::Casilla41SalidaconCambio(c, Contexto()); });
}

void TF70::Casilla36SalidaconCambio() {
  RecalcularCasillas(this, [this](auto& c) { ::Casilla36SalidaconCambio(c, Contexto()); });
}

// Rows count from 1 to 6, each with three boxes: row 2 is made of boxes 4, 5 and 6. The full set
// is written back because the totals change with the row.
void TF70::SalidaFila(int Fila) {
  TCasillasLiquidacion c = LeerCasillas();
  SalidaFilaCasillas(c, Fila, Contexto());
  EscribirCasillas(c);
}
