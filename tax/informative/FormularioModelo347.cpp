/*
 * Adds further party fields, a strip of tab images and three option panels to the older screen,
 * and ties its outputs to the save. Reading a key shows the stored return or, for a new one,
 * offers the calculation, which fills the party lines held in the temporary detail of Barra1.
 * Saving takes those lines out, compacts them and loads them back before they are written. The
 * paper form and the agency file pass through GrabarYGenerar: it sets QueGenerar around the save,
 * and Barra1AntesdeGrabar answers by demanding an emission date and leaving the request in
 * PeticionGrabacion. The listing also saves first, while the letters only ask that the return is
 * already stored.
 */
#include "tax/informative/FormularioModelo347.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "data/Condiciones.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "tax/PantallasModelos.h"
#include "tax/informative/Pantallas347.h"
#include "tax/data/informative/CalculoModelo347.h"
#include "tax/data/informative/CartasModelo347.h"
#include "tax/data/PeriodosDeclaracion.h"

namespace {

// Index of the parties' page in Cuaderno: the constructor puts the new fields on it and the
// calculation returns to it.
constexpr int kPaginaDeclarados = 0;
constexpr int kAltoPestanas = 26;

// A check field holds "*" when marked; blanks around it are ignored, and an empty value counts as
// unmarked.
bool Marcado(const TEntrada* e) { return e->Valor().toString().trimmed() == QStringLiteral("*"); }

// An output panel at Left on the row of the key.
TPanelBarra* Panel(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Left) {
  return PanelSalidaModelo(Padre, Nombre, Titulo, Left, 56, 38);
}

// The first years the release generates the return for.
constexpr int kPrimerEjercicio = 2003;

}  // namespace

// The base constructor has to have built the notebook, the bars and the shared fields, because
// this one moves, hides and extends them straight away.
TFModelo347::TFModelo347(QWidget* Propietario) : TF52(Propietario) {
  setObjectName(QStringLiteral("F52"));
  setWindowTitle(QStringLiteral("Modelo 347"));
  FechaEnGrabacion = true;
  // The emission date is asked for by the outputs only (the save's check).
  Fecha->setObligatorio(false);

  // The company field: hidden, bound to no bar, always 1.
  Empresa = new TEntrada(this, this,
                         {.Name = QStringLiteral("Empresa"), .Left = 8, .Top = 40, .Tipo = Entero,
                          .LongitudEdit = 4, .Titulo = QStringLiteral("Empresa"), .Visible = false});
  // The output checks refuse a company of 0 and no bar fills this field, so the value has to be
  // given here.
  Empresa->setValor(1);
  // Hidden, but bound to bar 1: the date that Barra1AntesdeGrabar puts in it travels to GRA347
  // with the rest of the header.
  Grabado = new TEntrada(this, this,
                         {.Name = QStringLiteral("Grabado"), .Left = 8, .Top = 68, .Barra = 1,
                          .Field = QStringLiteral("GRA347"), .Tipo = TEntradaTipo::Fecha,
                          .Titulo = QStringLiteral("GRA347"), .Visible = false});

  // The party line's further data, below the older screen's rows.
  QWidget* declarados = Cuaderno->widget(kPaginaDeclarados);
  auto campo = [this, declarados](PropiedadesEntrada p) { return CampoLineaModelo(this, declarados, 2, p); };
  constexpr int f6 = 402, f7 = 430;
  NIFIntracomunitario = campo({.Name = QStringLiteral("NIFIntracomunitario"), .Left = 4, .Top = f6,
                               .Field = QStringLiteral("NIFINT"), .LongitudEdit = 17, .Mayusculas = true,
                               .Titulo = QStringLiteral("N.I.F. intracomunitario"), .TituloEsp = 150,
                               .EdicionWidth = 150});
  ImporteCaja = campo({.Name = QStringLiteral("ImporteCaja"), .Left = 340, .Top = f6,
                       .Field = QStringLiteral("IMPCAJ"), .Tipo = TEntradaTipo::Importe,
                       .Titulo = QStringLiteral("Operaciones criterio de caja"), .TituloEsp = 180,
                       .EdicionWidth = 100});
  IVACaja = campo({.Name = QStringLiteral("IVACaja"), .Left = 4, .Top = f7, .TipoEntrada = TeCheck,
                   .Field = QStringLiteral("IVACAJ"), .Titulo = QStringLiteral("Operaciones I.V.A. de caja"),
                   .TituloEsp = 175});
  SujetoPasivo = campo({.Name = QStringLiteral("SujetoPasivo"), .Left = 220, .Top = f7, .TipoEntrada = TeCheck,
                        .Field = QStringLiteral("SUJPAS"), .Titulo = QStringLiteral("Operación inv. sujeto pasivo"),
                        .TituloEsp = 185});
  RegimenAduanero = campo({.Name = QStringLiteral("RegimenAduanero"), .Left = 445, .Top = f7,
                           .TipoEntrada = TeCheck, .Field = QStringLiteral("REGADU"),
                           .Titulo = QStringLiteral("Régimen aduanero"), .TituloEsp = 120});
  // The line ends on its last mark now.
  EjercicioMetalico->setUltimoDetalle(false);
  // A field added after this one has to take the end-of-line flag over from it, as this one does
  // from EjercicioMetalico.
  RegimenAduanero->setUltimoDetalle(true);

  // The notebook's own tabs give way to a strip of tab images below it.
  Cuaderno->tabBar()->hide();
  // The window grows by the height of the strip, which is placed just under the notebook and is 4
  // pixels lower than the space gained (22 of 26).
  resize(width(), height() + kAltoPestanas);
  auto* tiras = new QWidget(this);
  tiras->setObjectName(QStringLiteral("PanelPestanas"));
  tiras->setGeometry(Cuaderno->x(), Cuaderno->geometry().bottom() + 3, 300, kAltoPestanas - 4);
  // Fills both label lists, so it comes before the first ActualizarPestanas. The titles follow the
  // page order of the notebook, since the number clicked goes unchanged to setCurrentIndex.
  CrearPestanas(tiras, {QStringLiteral("Declarados"), QStringLiteral("Inmuebles")}, 140,
                [this](int Pagina) { ClickenPestana(Pagina); }, PestanasON, PestanasOFF);
  // The page also changes from code, as when a calculation returns to the parties, so the strip
  // follows the notebook's signal and not just the clicks.
  connect(Cuaderno, &QTabWidget::currentChanged, this, [this](int) { ActualizarPestanas(); });
  ActualizarPestanas();

  IVACaja->OnChange = [this](QObject*) { IVACajaChange(); };
  Barra2->OnNuevo = [this](QObject*) { Barra2Nuevo(); };

  // The older screen's agency, listing and letter buttons give way to the
  // option panels.
  for (int b : {7, 9, 10})
    if (QToolButton* i = Barra1->Icono(b)) i->hide();
  PanelCartas = Panel(this, QStringLiteral("PanelCartas"), QStringLiteral("Cartas"), 400);
  PanelListado = Panel(this, QStringLiteral("PanelListado"), QStringLiteral("Listado"), 505);
  PanelListado->setTipoBarra(tbListados);
  // The flags are negative: false on the five of them leaves every output on offer, matching the
  // five functions 21 to 25 accepted below.
  PanelListado->NoPantalla = PanelListado->NoImpresora = PanelListado->NoPDF = PanelListado->NoExcel =
      PanelListado->NoMail = false;
  // Same left, top and height as at its creation, with the width fixed at 100: it ends at 605, 5
  // pixels before the file panel at 610.
  PanelListado->setGeometry(505, 56, 100, 38);
  PanelFichero = Panel(this, QStringLiteral("PanelFichero"), QStringLiteral("Fichero"), 610);
  PanelCartas->OnChequear = [this](QObject*, bool& NoSeguir) { PanelCartasChequear(NoSeguir); };
  PanelCartas->OnBotonPulsado = [this](QObject*, int) { PanelCartasBotonPulsado(); };
  PanelListado->OnChequear = [this](QObject*, bool& NoSeguir) { PanelListadoChequear(NoSeguir); };
  PanelListado->OnBotonPulsado = [this](QObject*, int Funcion) {
    if (Funcion >= 21 && Funcion <= 25) ListarDeclarados(Funcion);
  };
  PanelFichero->OnChequear = [this](QObject*, bool& NoSeguir) { PanelFicheroChequear(NoSeguir); };
  // The function number of the panel is not looked at: this panel has one output, the agency file,
  // which is Salida 3.
  PanelFichero->OnBotonPulsado = [this](QObject*, int) { GrabarYGenerar(3); };
}

TFModelo347::~TFModelo347() = default;

// Read from the current parameters at each call and not kept, so the answer follows the company
// last loaded by CargarEmpresaActual.
bool TFModelo347::ComPropietarios() { return ParametrosActual().TipoEmpresa == 8; }

void TFModelo347::PrimeraVez() {
  TF52::PrimeraVez();
  // Dates are whole numbers in the form yyyymmdd, so dividing by 10000 leaves the year: 20240115
  // gives 2024, and the return proposed is that of 2023.
  Ejercicio->setValor(DiaPropuestaDeclaracionEmpresa() / 10000 - 1);
  EjercicioSalidaconCambio();
  TipoDeclaracion->setValor(1);
  TipoDeclaracionSalidaconCambio();
  // Leaving the second key field is what starts the read, so both key values have to be set by
  // now.
  Barra1->SalidaCampoClave(2, TipoDeclaracion);
}

// An empty year counts as 0 and therefore hides the quarters too. ConCaja is passed as true only
// where the mark of the current line should count.
bool TFModelo347::TrimestresOcultos(bool ConCaja) const {
  return Ejercicio->Valor().toInt() < 2011 || ComPropietarios() || (ConCaja && Marcado(IVACaja));
}

// The fields are enabled even when they are being hidden, so visibility alone decides whether they
// can be used.
void TFModelo347::MostrarTrimestres(bool Ocultar) {
  for (TEntrada* e : {Importe1, Importe2, Importe3, Importe4, Sujetas1, Sujetas2, Sujetas3, Sujetas4}) {
    e->setEnabled(true);
    e->setVisible(!Ocultar);
  }
}

void TFModelo347::HabilitarTrimestres() { MostrarTrimestres(TrimestresOcultos(false)); }

void TFModelo347::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  // The limit falls between 2011 and 2012: 2011 keeps button 5 enabled and BAR6 on button 6, 2012
  // disables the first and puts BAR4 on the second.
  if (QToolButton* b = Barra1->Icono(5)) b->setEnabled(ano < 2012);
  Barra1->SacarGraficoIcono(6, ano < 2012 ? QStringLiteral("BAR6") : QStringLiteral("BAR4"));
  // With no year typed the quarters stay as they are; TrimestresOcultos would take the 0 for a
  // year before 2011 and hide them.
  if (ano != 0) HabilitarTrimestres();
}

void TFModelo347::IVACajaChange() { MostrarTrimestres(TrimestresOcultos(true)); }

// The cash mark is left out for a new line, so quarters hidden by a marked line come back when the
// year and the company allow them.
void TFModelo347::Barra2Nuevo() { MostrarTrimestres(TrimestresOcultos(false)); }

void TFModelo347::Barra2DespuesdeLeer() {
  const int pro = CampoProvincia->Valor().toInt();
  CampoPais->setVisible(pro == 0 || pro == 99);
  // The mark can differ from one line to the next, so the quarters are settled again for each line
  // read.
  IVACajaChange();
}

void TFModelo347::CampoProvinciaSalidaconCambio() {
  const int pro = CampoProvincia->Valor().toInt();
  const bool extranjero = pro == 0 || pro == 99;
  CampoPais->setVisible(extranjero);
  // For a province other than 0 or 99 the focus goes to the amounts: in 2010 to Importe, as the
  // quarters are hidden, and in 2011 to Importe1. With 0 or 99 it is not moved, so the country can
  // be typed.
  if (!extranjero) (Ejercicio->Valor().toInt() < 2011 ? Importe : Importe1)->setFocus();
}

void TFModelo347::Barra1DespuesdeLeer() {
  CargarEmpresaActual();
  const int ano = Ejercicio->Valor().toInt();
  // The company has to be loaded before this, because the condition reads its parameters: a
  // natural person in 2012 gives true, in 2013 false.
  IconosModelo347(Barra1, !ParametrosActual().EsSociedad && ano < 2013, ano, true);
  TipoDeclaracionSalidaconCambio();
  // A stored return stops here, so opening it never recalculates its lines.
  if (!Barra1->Insertar) return;
  // A return not yet saved; the company read again before the question.
  const int tipo = TipoDeclaracion->Valor().toInt();
  if (tipo != 2) CargarEmpresaActual();
  if (ConfirmarCalculo347(tipo)) CalcularModelo347();
  // Set even when the calculation is declined, so a new return starts with an emission date either
  // way.
  Fecha->setValor(FechaHoy());
}

void TFModelo347::CalcularModelo347() {
  // Both details are emptied before the calculation, so its lines do not mix with those of an
  // earlier one.
  Barra1->BorrarTemporal(1);
  Barra1->BorrarTemporal(2);
  // The :: is needed: inside the class the plain name finds this method, which takes no arguments,
  // and not the free function that calculates.
  const TResultadoCalculo347 r =
      ::CalcularModelo347(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), ComPropietarios());
  CargarDeclarados(r.Lineas);
  Cuaderno->setCurrentIndex(kPaginaDeclarados);
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) d->First();
  // The lines the two detail bars stood on were cleared above, so both are put on a new one.
  Barra2->NuevoDetalle(false);
  Barra3->NuevoDetalle(false);
  Fecha->setValor(FechaHoy());
}

void TFModelo347::Barra1AntesdeGrabar(bool& NoGrabar) {
  Grabado->setValor(FechaHoy());
  // Only an output needs the date: a plain save arrives with QueGenerar at 0 and passes. The
  // refusal returns before the lines are touched.
  if (QueGenerar != 0 && Fecha->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Falta indicar la fecha de emisión del modelo ") + QString::number(NumeroModelo));
    NoGrabar = true;
    Fecha->setFocus();
    return;
  }
  TVentanaProceso proceso(QStringLiteral("Ordenando registros por N.I.F."), false);
  // The lines are copied out, compacted in place according to the year and the type of company,
  // and loaded back, so what is written is the compacted set.
  QList<TLineaDeclarado347> l = LineasDeclarados();
  CompactarDeclarados(l, TOrdenDeclarados347{.Ejercicio = Ejercicio->Valor().toInt(),
                                             .ComPropietarios = ComPropietarios()});
  CargarDeclarados(l);
  // Taken last, while the screen still holds the return; a plain save leaves no request behind.
  if (QueGenerar != 0) PeticionGrabacion = PeticionFichero347(QueGenerar);
}

void TFModelo347::ActualizarPestanas() {
  ColocarPestanas(PestanasON, PestanasOFF, Cuaderno->currentIndex(), 0);
}

void TFModelo347::ClickenPestana(int Pagina) {
  Cuaderno->setCurrentIndex(Pagina);
  // Needed besides the signal: Qt does not emit currentChanged when the page clicked is already
  // the current one.
  ActualizarPestanas();
}

void TFModelo347::Barra1Funcion(int Funcion) {
  if (Funcion >= 21 && Funcion <= 25) {
    ListarDeclarados(Funcion);
    return;
  }
  if (Funcion != 5 && Funcion != 6) return;
  const int ano = Ejercicio->Valor().toInt();
  if (ano == 0 || TipoDeclaracion->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0) return;
  // Both ends are included: 2003 and AnoVersion pass, 2002 does not.
  if (ano < kPrimerEjercicio || ano > AnoVersion) {
    MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
    return;
  }
  // Turns the button into the output code: 5 gives 1, the printed form, and 6 gives 2, the PDF.
  GrabarYGenerar(Funcion - 4);
}

// NoSeguir is touched only to refuse; PanelCartasChequear works the other way round.
void TFModelo347::PanelFicheroChequear(bool& NoSeguir) {
  const int ano = Ejercicio->Valor().toInt();
  if (ano == 0 || Empresa->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Debe indicar el ejercicio y la empresa para generar el fichero"));
    NoSeguir = true;
  } else if (ano < kPrimerEjercicio || ano > AnoVersion) {
    MensajeAviso(QStringLiteral("El programa no permite generar modelos del ejercicio indicado"));
    NoSeguir = true;
  }
}

// No range of years is applied here, unlike for the agency file: the draft only lists stored
// lines.
void TFModelo347::PanelListadoChequear(bool& NoSeguir) {
  if (Ejercicio->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para generar el listado borrador"));
    NoSeguir = true;
  }
}

void TFModelo347::PanelCartasChequear(bool& NoSeguir) {
  // Starts as a refusal that only the last branch lifts, so a condition added to the chain refuses
  // unless it says otherwise.
  NoSeguir = true;
  if (Ejercicio->Valor().toInt() == 0 || Empresa->Valor().toInt() == 0) {
    MensajeAviso(QStringLiteral("Debe indicar el ejercicio y la empresa para generar las cartas del modelo"));
  } else if (Barra1->Insertar) {
    // The letters are produced from the key and a line number alone, with no save before them, so
    // the return has to exist in the files already.
    MensajeAviso(QStringLiteral("El modelo debe estar previamente grabado para generar las cartas"));
  } else if (!ComprobarDescarga(QStringLiteral("CERTIF3"))) {
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar las cartes"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  } else {
    NoSeguir = false;
  }
}

void TFModelo347::PanelCartasBotonPulsado() {
  // 0 stands for every line. With a party's name on the screen only that party's letter is
  // printed, without asking.
  int linea = 0;
  if (!Nombre->Text().trimmed().isEmpty()) {
    linea = LineaDeclarado->Valor().toInt();
  } else if (!Confirmar(QStringLiteral("Confirme que desea imprimir todas las cartas"), QString(), false)) {
    return;
  }
  ImprimirCartasContabilidad(linea);
}

void TFModelo347::ImprimirCartasContabilidad(int Linea) {
  try {
    ::EmitirCartas347(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), Linea);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

bool TFModelo347::GrabarYGenerar(int Salida) {
  // The bar may start a new record once it has written the return: the
  // output takes the key and data as they go to the save, once it has left
  // the field being typed (Barra1AntesdeGrabar, which every save passes).
  PeticionGrabacion.reset();
  QueGenerar = Salida;
  // The guard runs on every way out, a refused save or an exception included. Without it a later
  // plain save would still demand the date and leave a request. It also runs after the output, so
  // the request passed by reference below stays alive meanwhile.
  const auto fin = qScopeGuard([this] {
    QueGenerar = 0;
    PeticionGrabacion.reset();
  });
  if (!Barra1->Grabacion()) return false;
  if (PeticionGrabacion) GenerarFichero347(*PeticionGrabacion);
  // True means that the return was saved; errors of the output are shown by GenerarFichero347 and
  // do not change the result.
  return true;
}

TPeticionFichero347 TFModelo347::PeticionFichero347(int Salida) const {
  TPeticionFichero347 p;
  p.Ejercicio = Ejercicio->Valor().toInt();
  p.TipoDeclaracion = TipoDeclaracion->Valor().toInt();
  p.Fecha = Fecha->Valor().toInt();
  p.Anterior = DeclaracionAnterior->Text().trimmed();
  p.Salida = Salida;
  p.ComPropietarios = ComPropietarios();
  p.ErroresSinClave = true;
  if (const TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  return p;
}

void TFModelo347::GenerarFichero347(const TPeticionFichero347& Peticion) {
  CargarEmpresaActual();
  // Stays false if the output throws before reporting success, and the stored date is then set to
  // 0.
  bool hecho = false;
  try {
    EntregarFichero347(Peticion, *Informe3, &hecho);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // A separate try, so that the result is noted even when the output has failed: a file delivered
  // on 15 March 2024 notes 20240315, a failed one 0.
  try {
    AnotarSalida347(Peticion.Ejercicio, Peticion.TipoDeclaracion, Peticion.Salida, hecho ? FechaHoy() : 0);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFModelo347::ListarDeclarados(int Salida) {
  // Year and kind are copied before the save because the bar may have moved to a new record by the
  // time the title and the filter are built.
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  if (ano == 0 || tipo == 0) return;
  // Saved first; the listing reads the stored lines of the key it had.
  if (!Barra1->Grabacion()) return;
  CargarEmpresaActual();
  const TParametrosActual& par = ParametrosActual();
  Informe1->Inicializar();
  Informe1->TamanoLetra = 6;
  Informe1->DobleCabecera = true;
  Informe1->TextoDobleCabecera = DobleCabecera347();
  Informe1->Titulo = QStringLiteral("Modelo ") + QString::number(NumeroModelo) + QStringLiteral(". ") +
                     QString::number(ano) + QStringLiteral(". ") + par.Nombre;
  Informe1->Linea1 = tipo == 2   ? QStringLiteral("Declaración complementaria")
                     : tipo == 3 ? QStringLiteral("Declaración sustitutiva")
                                 : QStringLiteral("Declaración normal");
  // Function 24 is the mail output, the only one that needs an address.
  if (Salida == 24) Informe1->EMail = par.EMail;
  Informe1->Filtrado = TCadenaFiltro{Igual(QStringLiteral("ANO"), ano), Igual(QStringLiteral("TIPDEC"), tipo)};
  try {
    // Sorted by TIP and then by tax id inside the return, not by line number.
    Informe1->Listar(Salida, QStringLiteral("ANO,TIPDEC,TIP,NIF"));
  } catch (const std::exception& e) {
    MensajeAviso(QString::fromLocal8Bit(e.what()));
  }
}
