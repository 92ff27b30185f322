/*
 * Transfers one fixed-asset card from another company into the open one. Choosing an origin
 * attaches its files and points the bar and four look-ups at file numbers 8000 higher than the
 * open company's; reading a card then proposes a period and a new card number, and function 1
 * gathers the fields into one request for TraspasarFichaInmovilizado. The attached origin, its
 * code, its chart digits and its default period are state shared by the handlers and filled in by
 * OrigenSalidaconCambio, so that handler has to succeed before a card can be read and transferred.
 * The look-ups of the addition entry and of the depreciation stay on the open company's files
 * throughout.
 */
#include "ledger/closing/P101.h"

#include <QGroupBox>

#include "accounting/EmpresaOrigen.h"
#include "accounting/ImportacionInmovilizado.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "ledger/closing/CamposOrigen.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Active subaccounts only.
TCadenaFiltro FiltroActivas() { return TCadenaFiltro{"(NOACT<>'*' OR NOACT IS NULL)"_sql}; }

// Common layout of the look-ups inside the group boxes: key COD, description NOM, equal widths so
// that the boxes line up. Top is counted from the parent given in Padre, which is why values such
// as 20 and 46 repeat from one box to the next.
TEntradaConsulta* CampoCodigo(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const char* Titulo, int Top,
                              int Fichero, const QString& Grid, int Longitud) {
  // Titulo goes through fromUtf8 because titles carry accents, as in "Subcuenta Gasto/Dotación";
  // read as Latin-1 the "ó" would come out as two characters. Nombre is plain ASCII, so Latin-1 is
  // enough for it.
  return new TEntradaConsulta(Pantalla, Padre,
                              {.Name = QLatin1String(Nombre),
                               .Left = 10,
                               .Top = Top,
                               .FicheroSalida = Fichero,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = Grid,
                               .Mayusculas = true,
                               .LongitudEdit = Longitud,
                               .Titulo = QString::fromUtf8(Titulo),
                               .TituloEsp = 180,
                               .WidthEntrada = 90,
                               .WidthSalida = 170});
}

// Starts on file 415, the open company's subaccounts. For SubcuentaDestino the file is switched
// later, when an origin is attached; the other fields made here keep 415.
TEntradaConsulta* CampoSubcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const char* Titulo,
                                 int Top) {
  TEntradaConsulta* c = CampoCodigo(Pantalla, Padre, Nombre, Titulo, Top, 415,
                                    QStringLiteral("COD(90/Subcuenta),NOM(250/Descripción)"), 12);
  c->SQLGrid = FiltroActivas();
  return c;
}

// Used for both series. SerieOrigen is moved to file 8004 with the origin, while SerieDestino
// stays on file 4, so the two boxes can offer different lists.
TEntradaConsulta* CampoSerie(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, int Top) {
  TEntradaConsulta* c =
      CampoCodigo(Pantalla, Padre, Nombre, "Serie", Top, 4, QStringLiteral("COD(60/Serie),NOM(250/Descripción)"), 5);
  c->setObligatorio(true);
  return c;
}

}  // namespace

TF101::TF101(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F101"));
  setWindowTitle(QStringLiteral("Importación de fichas de inmovilizado"));
  const TAplicacion* a = ObtenerAplicacion();
  // The grid starts at 470, so at the lower height of 459 it falls outside the window, while the
  // card number at 440 still shows. Without the application the lower height is taken.
  resize(520, a && a->Tamano1024 ? 620 : 459);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Origen = CampoEmpresaOrigen(this, this, "Origen", QStringLiteral("B.D. Origen"), 10, 44, 100,
                              QStringLiteral("DAT(50/B.Datos),EMP(300/Denominación)"));
  Destino = CampoEmpresaOrigen(this, this, "Destino", QStringLiteral("B.D. Destino"), 10, 70, 100,
                               QStringLiteral("DAT(50/B.Datos),EMP(300/Denominación)"));
  // The destination is always the open company, so the field just displays its code and cannot be
  // edited.
  Destino->setEnabled(false);
  // Key field of Barra1: its Field COD ties it to the bar's record. Its look-up file has to change
  // together with the bar's own, or the code typed would be searched in one company and read from
  // another.
  CodigoOrigen = new TEntradaConsulta(this, this,
                                      {.Name = QStringLiteral("CodigoOrigen"),
                                       .Left = 10,
                                       .Top = 100,
                                       .Barra = 1,
                                       .Field = QStringLiteral("COD"),
                                       .FicheroSalida = 55,
                                       .CampoEntrada1 = QStringLiteral("COD"),
                                       .CampoSalida1 = QStringLiteral("NOM"),
                                       .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
                                       .Tipo = ecEntero,
                                       .LongitudEdit = 5,
                                       .Titulo = QStringLiteral("Ficha a traspasar"),
                                       .TituloEsp = 100,
                                       .WidthEntrada = 60,
                                       .WidthSalida = 250});
  GrupoBaja = GrupoLedger(this, "GrupoBaja", QStringLiteral("Datos del asiento contable de la baja del elemento"), 8,
                          128, 504, 126);
  SubcuentaDestino = CampoSubcuenta(this, GrupoBaja, "SubcuentaDestino", "Subcuenta destino (debe)", 20);
  SerieOrigen = CampoSerie(this, GrupoBaja, "SerieOrigen", 46);
  Ejercicio = CampoCodigo(this, GrupoBaja, "Ejercicio", "Periodo contable", 72, 20,
                          QStringLiteral("COD(60/Ejercicio),NOM(250/Descripción)"), 5);
  // The leading :: is needed. Inside the constructor a bare Fecha names the member being assigned
  // here, not the entry type.
  Fecha = new TEntrada(this, GrupoBaja,
                       {.Name = QStringLiteral("Fecha"), .Left = 10, .Top = 98, .Tipo = ::Fecha,
                        .Titulo = QStringLiteral("Fecha asientos"), .TituloEsp = 180});
  GrupoAlta = GrupoLedger(this, "GrupoAlta", QStringLiteral("Datos del asiento contable del alta del elemento"), 8,
                          258, 504, 74);
  SerieDestino = CampoSerie(this, GrupoAlta, "SerieDestino", 20);
  SubcuentaOrigen = CampoSubcuenta(this, GrupoAlta, "SubcuentaOrigen", "Subcuenta origen (haber)", 46);
  GrupoAmortizacion = GrupoLedger(this, "GrupoAmortizacion", QStringLiteral("Datos amortización"), 8, 336, 504, 100);
  Amortizacion = CampoSubcuenta(this, GrupoAmortizacion, "Amortizacion", "Subcuenta Amortización Acumulada", 20);
  Dotacion = CampoSubcuenta(this, GrupoAmortizacion, "Dotacion", "Subcuenta Gasto/Dotación", 46);
  // Replaces the filter set by CampoSubcuenta with one that also asks for group 6. The parentheses
  // matter: AND binds tighter than OR, so without them a subaccount of group 2 with a null NOACT
  // would be listed too.
  Dotacion->SQLGrid = TCadenaFiltro{"GRU=6 AND (NOACT<>'*' OR NOACT IS NULL)"_sql};
  Inmovilizado = CampoSubcuenta(this, GrupoAmortizacion, "Inmovilizado", "Subcuenta Inmovilizado", 72);
  CodigoDestino = new TEntrada(this, this,
                               {.Name = QStringLiteral("CodigoDestino"), .Left = 10, .Top = 440, .Tipo = Entero,
                                .LongitudEdit = 5, .Titulo = QStringLiteral("Nº ficha"), .TituloEsp = 100,
                                .EdicionWidth = 60});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 470, .Width = 500, .Lineas = 6});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 60, Qt::AlignRight},
                      {QStringLiteral("NOM"), QStringLiteral("Descripción"), 400, Qt::AlignLeft}});
  if (TAplicacion* ap = ObtenerAplicacion()) Barra1->setAplicacion(ap);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 55,
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar importación")}),
                   .Grid = Tabla1,
                   .CampoClavePrimera = CodigoOrigen,
                   .CampoFoco = Fecha,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Origen->OnSalidaconCambio = [this](QObject*) { OrigenSalidaconCambio(); };
  CodigoDestino->OnSalidaconCambio = [this](QObject*) { CodigoDestinoSalidaconCambio(); };
  Fecha->OnSalidaconCambio = [this](QObject*) { FechaSalidaconCambio(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  // Subaccounts typed short: the origin's digits in the origin's field,
  // the open company's in the others.
  SubcuentaDestino->OnAntesdeLeer = [this](QObject*) {
    // DigitosOrigen is read through the screen at the moment the field is read, so a later change
    // of origin takes effect without connecting the handler again.
    SubcuentaDestino->setValor(CompletarSubcuenta(SubcuentaDestino->Valor().toString(), DigitosOrigen));
  };
  // The pointer c is captured by value, as the loop variable no longer exists when the handler
  // runs; a capture by reference would dangle.
  for (TEntradaConsulta* c : {Amortizacion, Dotacion, Inmovilizado, SubcuentaOrigen})
    c->OnAntesdeLeer = [c](QObject*) {
      c->setValor(CompletarSubcuenta(c->Valor().toString(), ParametrosActual().DigitosPlan));
    };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Defined here and not in the header because the header just forward-declares TEmpresaOrigen, and
// unique_ptr needs the complete type to delete it.
TF101::~TF101() = default;

// Starting state: no origin, the open company as destination, and the open company's chart digits
// as a stand-by until an origin supplies its own.
void TF101::PrimeraVez() {
  const TAplicacion* a = ObtenerAplicacion();
  BasedeDatosDestino = a ? a->BDatos.trimmed() : QString();
  BasedeDatosOrigen.clear();
  DigitosOrigen = ParametrosActual().DigitosPlan;
  Destino->setValor(BasedeDatosDestino);
  FiltrarEmpresaOrigen(Origen);
  // No card is listed until an origin is chosen.
  Barra1->AnadirFiltroTabla("COD = 0"_sql);
}

// Writes the two company fields from the members, which hold the codes in force, whatever the
// fields contain at that moment.
void TF101::MostrarBases() {
  Origen->setValor(BasedeDatosOrigen);
  Destino->setValor(BasedeDatosDestino);
}

// Detaches first and attaches afterwards, so each early return below leaves the screen with no
// origin and an empty card list. The members and file numbers move to the new company after Elegir
// has succeeded.
void TF101::OrigenSalidaconCambio() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  // The earlier origin's files are closed first, whatever follows, and
  // the bar and the origin's look-ups go back to the open company's files
  // until another origin is attached.
  origen.reset();
  BasedeDatosOrigen.clear();
  Barra1->setFichero(55);
  CodigoOrigen->FicheroSalida = 55;
  Ejercicio->FicheroSalida = 20;
  SerieOrigen->FicheroSalida = 4;
  SubcuentaDestino->FicheroSalida = 415;
  Barra1->AnadirFiltroTabla("COD = 0"_sql);
  const QString codigo = Origen->Valor().toString().trimmed();
  // Compared without regard to case, so "abc" is refused when the open company is "ABC". The field
  // is emptied and focused for another code.
  if (codigo.compare(BasedeDatosDestino, Qt::CaseInsensitive) == 0) {
    MensajeAviso(QStringLiteral("La base de datos origen y destino no pueden ser la misma"));
    Origen->setValor(QString());
    Barra1->Inicializar(false, false);
    Origen->Foco();
    return;
  }
  if (codigo.isEmpty()) {
    Barra1->Inicializar(false, false);
    return;
  }
  origen = std::make_unique<TEmpresaOrigen>(*a, FicherosOrigenTraspasoFicha());
  if (!origen->Elegir(codigo)) {
    // Called while the object still exists, since it is asked about the attempt that has just
    // failed; the reset has to come after it.
    origen->ComprobarAbierta();
    origen.reset();
    Barra1->Inicializar(false, false);
    return;
  }
  // Set once the company is attached and cleared at the top of this handler, so a code here goes
  // with an attached origin.
  BasedeDatosOrigen = codigo;
  DigitosOrigen = origen->DigitosOrigen();
  PeriodoOrigen.clear();
  // File 8020 is the origin's period file, so this query has to follow Elegir. The first period
  // whose DEF is "*" becomes the default; with no such row, or if the query does not open,
  // PeriodoOrigen stays empty.
  const TConsultaAbierta periodos(AbrirConsulta(8020, QStringLiteral("COD"), QStringLiteral("COD"), 0,
                                                TCadenaFiltro{Igual(QStringLiteral("DEF"), QStringLiteral("*"))}));
  if (periodos) {
    periodos->First();
    if (!periodos->Eof()) PeriodoOrigen = periodos->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
  }
  Barra1->AnadirFiltroTabla(""_sql);
  Barra1->setFichero(8055);
  CodigoOrigen->FicheroSalida = 8055;
  Ejercicio->FicheroSalida = 8020;
  SerieOrigen->FicheroSalida = 8004;
  SubcuentaDestino->FicheroSalida = 8415;
  Barra1->Inicializar(false, false);
  MostrarBases();
}

// Runs after the bar has read a card. The period comes from the origin, the new number from
// SiguienteFichaInmovilizado, and the focus goes to the date, which has no proposal.
void TF101::Barra1DespuesdeLeer() {
  MostrarBases();
  Ejercicio->setValor(PeriodoOrigen);
  CodigoDestino->setValor(SiguienteFichaInmovilizado());
  Fecha->Foco();
}

void TF101::CodigoDestinoSalidaconCambio() {
  const qlonglong codigo = CodigoDestino->Valor().toLongLong();
  // File 55 is the open company's cards even with an origin attached, whose cards are 8055, so the
  // number is checked where the new card will live. Zero means nothing typed and is not checked.
  if (codigo == 0 || !LocalizarRegistro(55, codigo)) return;
  MensajeAviso(QStringLiteral("El elemento indicado ya existe en la base de datos actual"));
  CodigoDestino->setValor(SiguienteFichaInmovilizado());
}

// Called on leaving either field and silent until both are filled, so the test happens on the
// second one whichever order is used. The limits are inclusive.
void TF101::ComprobarFechaPeriodo(bool DejadaFecha) {
  const QString periodo = Ejercicio->Valor().toString().trimmed();
  const int fecha = Fecha->Valor().toInt();
  if (periodo.isEmpty() || fecha == 0) return;
  // If the period is not found both stay null and count as 0, so a positive date fails the test
  // and the message appears.
  QVariant ini, fin;
  if (LocalizarRegistro(20, periodo)) {
    LeerCampo(20, QStringLiteral("INI"), ini);
    LeerCampo(20, QStringLiteral("FIN"), fin);
  }
  if (fecha >= ini.toLongLong() && fecha <= fin.toLongLong()) return;
  MensajeAviso(QStringLiteral("La fecha no está incluida en el ejercicio contable"));
  if (DejadaFecha) {
    Fecha->setValor(0);
    Fecha->Foco();
  } else {
    Ejercicio->setValor(QString());
    Ejercicio->Foco();
  }
}

void TF101::FechaSalidaconCambio() { ComprobarFechaPeriodo(true); }

void TF101::EjercicioSalidaconCambio() { ComprobarFechaPeriodo(false); }

// Collects the fields into a request, runs the transfer and clears the form. Text is trimmed so
// that blanks count as empty.
void TF101::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TPeticionTraspasoFicha p;
  p.CodigoOrigen = CodigoOrigen->Valor().toInt();
  p.Fecha = Fecha->Valor().toInt();
  p.Ejercicio = Ejercicio->Valor().toString().trimmed();
  p.SerieOrigen = SerieOrigen->Valor().toString().trimmed();
  p.SubcuentaDestino = SubcuentaDestino->Valor().toString().trimmed();
  p.SerieDestino = SerieDestino->Valor().toString().trimmed();
  p.SubcuentaOrigen = SubcuentaOrigen->Valor().toString().trimmed();
  p.Amortizacion = Amortizacion->Valor().toString().trimmed();
  p.Dotacion = Dotacion->Valor().toString().trimmed();
  p.Inmovilizado = Inmovilizado->Valor().toString().trimmed();
  p.CodigoDestino = CodigoDestino->Valor().toInt();
  // Without an origin attached the run names what is missing.
  TEmpresaOrigen ninguno(*a, {});
  const TResultadoTraspasoFicha r = TraspasarFichaInmovilizado(origen ? *origen : ninguno, p);
  // A transfer not done leaves the fields as typed, ready to be corrected and run again.
  if (!r.Hecho) return;
  // The origin stays attached and its field untouched, so another card of the same company can
  // follow at once.
  CodigoOrigen->setValor(0);
  Fecha->setValor(0);
  CodigoDestino->setValor(0);
  for (TEntradaConsulta* c : {Ejercicio, SerieOrigen, SubcuentaDestino, Inmovilizado, Amortizacion, Dotacion,
                              SerieDestino, SubcuentaOrigen})
    c->setValor(QString());
  CodigoOrigen->Foco();
}
