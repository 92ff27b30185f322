/*
 * Builds the form for one period's yearly tax data and keeps its derived figures up to date. The
 * constructor lays out the entries, ties them to the record bar and hands the bar and the period
 * to the annex cycle. After that everything runs from handlers: a change of period shows or hides
 * groups, a change in an amount recalculates its totals, and a read that starts a new record fills
 * the form with a proposal. PrimeraVez picks the side panel from the company type, and each later
 * window activation runs the cycle again.
 */
#include "corptax/P139.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "corptax/CicloAnexo.h"
#include "corptax/data/OtrosDatosAnuales200.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The coordinates are relative to Padre, which as Qt parent also deletes the group, so callers
// keep a pointer only when they need the group later.
QGroupBox* Grupo(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Left, int Top, int Width,
                 int Height) {
  auto* g = new QGroupBox(Titulo, Padre);
  g->setObjectName(Nombre);
  g->setGeometry(Left, Top, Width, Height);
  return g;
}

// No layout manages these labels, so adjustSize gives each one the size of its own caption.
QLabel* Etiqueta(QWidget* Padre, const QString& Texto, int Left, int Top) {
  auto* l = new QLabel(Texto, Padre);
  l->move(Left, Top);
  l->adjustSize();
  return l;
}

// Captions of Aplicacion[1] to Aplicacion[7], read with index i - 1. The eighth box is the total
// and gets its caption in the constructor. The accented text is UTF-8, so it must go through
// QString::fromUtf8.
const char* const kAplicacion[7] = {"A reservas",
                                    "Intereses aportaciones al capital (Cooperativas)",
                                    "A dividendos",
                                    "A F.R.O. y F.E.P. (Cooperativas)",
                                    "A retornos cooperativos (Cooperativas)",
                                    "A remanente y otros",
                                    "A compensación pérdidas de ejercicios anteriores"};

// Form width when no side panel is shown: the left-hand groups end at 4 + 591 = 595 and the panels
// start at 600, so 599 cuts between them.
constexpr int kAncho = 599;

}  // namespace

// Both side panels are built for every company and only hidden later, so the handlers can read any
// entry without testing for null.
TF139::TF139(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F139"));
  setWindowTitle(QStringLiteral("Otros datos anuales"));
  resize(1210, 800);
  // Barra1 and Periodo are null until this call and are used through their pointers further down,
  // so the header has to come first.
  CrearCabeceraAnexo(this, Barra1, Periodo);
  Formato = new TEntrada(this, this,
                         {.Name = QStringLiteral("Formato"), .Left = 8, .Top = 76, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Field = QStringLiteral("FORCUE"), .Tipo = Entero,
                          .TabladeOpciones = 68, .Titulo = QStringLiteral("Formato de cuentas"), .TituloEsp = 130,
                          .ComboWidth = 190});

  // Makes an entry bound to one column of the record. Amounts, the default type, take 15
  // characters and every other type 10; a field that needs another length sets it afterwards, as
  // Socio does.
  const auto campo = [this](QWidget* Padre, const QString& Nombre, const char* Columna, const QString& Titulo,
                            int Left, int Top, int Espacio, TEntradaTipo Tipo = Importe, int Ancho = 110) {
    return new TEntrada(this, Padre,
                        {.Name = Nombre, .Left = Left, .Top = Top, .Barra = 1, .Field = QLatin1String(Columna),
                         .Tipo = Tipo, .LongitudEdit = Tipo == Importe ? 15 : 10, .Titulo = Titulo,
                         .TituloEsp = Espacio, .EdicionWidth = Ancho});
  };

  QGroupBox* personal = Grupo(this, QStringLiteral("GrupoPersonal"), QStringLiteral("Datos de personal"), 4, 104,
                              292, 52);
  Fijo = campo(personal, QStringLiteral("Fijo"), "FIJ", QStringLiteral("Fijo"), 8, 20, 40, Numero, 80);
  NoFijo = campo(personal, QStringLiteral("NoFijo"), "NOFIJ", QStringLiteral("No fijo"), 140, 20, 60, Numero, 80);
  QGroupBox* fechas = Grupo(this, QStringLiteral("GrupoFechas"), QStringLiteral("Inicio y cierre del ejercicio"),
                            300, 104, 295, 52);
  FechaInicio = campo(fechas, QStringLiteral("FechaInicio"), "FECINI", QStringLiteral("Fecha de Inicio"), 8, 20, 100,
                      Fecha, 80);
  FechaCierre = campo(fechas, QStringLiteral("FechaCierre"), "FECFIN", QStringLiteral("Fecha de cierre"), 8, 20, 0,
                      Fecha, 80);
  // The two dates cannot be typed; on a new record they come from the proposal in
  // Barra1DespuesdeLeer.
  FechaInicio->setEnabled(false);
  FechaCierre->setEnabled(false);
  // The closing date is created at the same spot as the start date. It loses its caption and moves
  // to 196, just right of the start date, which takes up 8 + 100 + 80 = 188.
  FechaCierre->setTitulo(QString());
  FechaCierre->move(196, 20);

  // Kept in a member because PeriodoSalidaconCambio shows or hides the whole group by year.
  GrupoFirma = Grupo(this, QStringLiteral("GrupoFirma"), QStringLiteral("Datos Firma"), 4, 160, 591, 78);
  Socio = campo(GrupoFirma, QStringLiteral("Socio"), "SOC", QStringLiteral(" Cargo"), 8, 20, 60, Entero, 50);
  // Overrides the 10 characters that campo gives to a whole number.
  Socio->setLongitudEdit(4);
  NIFFirmante = new TEntrada(this, GrupoFirma,
                             {.Name = QStringLiteral("NIFFirmante"), .Left = 200, .Top = 20, .Barra = 1,
                              .Field = QStringLiteral("NIFFIR"), .LongitudEdit = 14, .Mayusculas = true,
                              .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 50, .EdicionWidth = 120});
  NombreFirmante = new TEntrada(this, GrupoFirma,
                                {.Name = QStringLiteral("NombreFirmante"), .Left = 8, .Top = 46, .Barra = 1,
                                 .Field = QStringLiteral("NOMFIR"), .LongitudEdit = 40, .Mayusculas = true,
                                 .Titulo = QStringLiteral("Nombre"), .TituloEsp = 60, .EdicionWidth = 330});

  Entrada1 = campo(this, QStringLiteral("Entrada1"), "FECIMP", QStringLiteral("Fecha de firma"), 8, 244, 110, Fecha, 80);
  Entrada5 = campo(this, QStringLiteral("Entrada5"), "FECINR", QStringLiteral("Fecha I.R.N.R."), 300, 244, 110, Fecha,
                   80);

  // Four rows of 24 plus 28 for the frame make 124, so the group ends at 396 and the next one can
  // start at 400. Another row means moving everything below.
  QGroupBox* reparto = Grupo(this, QStringLiteral("GrupoReparto"), QStringLiteral("BASE DE REPARTO DE RESULTADOS"), 4,
                             272, 591, 4 * 24 + 28);
  const char* const resultados[4] = {"Pérdidas y ganancias", "Remanente", "Reservas", "Total"};
  // The object name and the column both come from the index: box 3 is Resultado3 on column RES3.
  // The temporary string behind c_str() lives until campo returns.
  for (int i = 1; i <= 4; ++i)
    Resultado[i] = campo(reparto, QStringLiteral("Resultado%1").arg(i), ("RES" + std::to_string(i)).c_str(),
                         QString::fromUtf8(resultados[i - 1]), 8, 20 + (i - 1) * 24, 380);
  // The total is not typed: Resultado1SalidaconCambio adds up the other three.
  Resultado[4]->setEnabled(false);
  QGroupBox* aplicacion = Grupo(this, QStringLiteral("GrupoAplicacion"), QStringLiteral("APLICACION DE RESULTADOS"), 4,
                                400, 591, 8 * 24 + 28);
  // kAplicacion has seven captions, so box 8 must take the literal "Total"; without that test the
  // index would run past the end of the array.
  for (int i = 1; i <= 8; ++i)
    Aplicacion[i] = campo(aplicacion, QStringLiteral("Aplicacion%1").arg(i), ("APL" + std::to_string(i)).c_str(),
                          i == 8 ? QStringLiteral("Total") : QString::fromUtf8(kAplicacion[i - 1]), 8,
                          20 + (i - 1) * 24, 380);
  Aplicacion[8]->setEnabled(false);

  QGroupBox* referencias = Grupo(this, QStringLiteral("GrupoReferencias"),
                                 QStringLiteral("Números de referencia (N.R.S.) "), 4, 624, 591, 52);
  // The two reference boxes differ only in name, column, caption and left position.
  const auto referencia = [this, referencias](const QString& Nombre, const char* Columna, const QString& Titulo,
                                              int Left) {
    return new TEntrada(this, referencias,
                        {.Name = Nombre, .Left = Left, .Top = 20, .Barra = 1, .Field = QLatin1String(Columna),
                         .LongitudEdit = 22, .Mayusculas = true, .Titulo = Titulo, .TituloEsp = 20,
                         .EdicionWidth = 240});
  };
  Entrada8 = referencia(QStringLiteral("Entrada8"), "REF1", QStringLiteral("1"), 8);
  Entrada9 = referencia(QStringLiteral("Entrada9"), "REF2", QStringLiteral("2"), 300);
  QGroupBox* volumen =
      Grupo(this, QStringLiteral("GrupoVolumen"),
            QStringLiteral("Volumen operaciones (12 meses anteriores fecha inicio periodo impositivo)"), 4, 680, 591, 52);
  Entrada6 = new TEntrada(this, volumen,
                          {.Name = QStringLiteral("Entrada6"), .Left = 8, .Top = 20, .Barra = 1,
                           .TipoEntrada = TeOpciones, .Field = QStringLiteral("VOLOPE"), .Tipo = Entero,
                           .TabladeOpciones = 69, .Titulo = QString(), .TituloEsp = 0, .ComboWidth = 575});
  QGroupBox* donativos = Grupo(this, QStringLiteral("GrupoDonativos"), QStringLiteral("Donativos"), 4, 736, 591, 52);
  Entrada7 = new TEntrada(this, donativos,
                          {.Name = QStringLiteral("Entrada7"), .Left = 8, .Top = 20, .Barra = 1,
                           .TipoEntrada = TeCheck, .Field = QStringLiteral("MECE"),
                           .Titulo = QStringLiteral("Actividades Mecenazgo"), .TituloEsp = 200});

  // The cooperatives' results: a row caption and the two columns.
  PanelCooperativas = Grupo(this, QStringLiteral("PanelCooperativas"), QStringLiteral("Cooperativas"), 600, 48, 604,
                            12 * 24 + 48);
  Etiqueta(PanelCooperativas, QStringLiteral("Resultados"), 8, 22);
  Etiqueta(PanelCooperativas, QStringLiteral("Cooperativos"), 330, 22);
  Etiqueta(PanelCooperativas, QStringLiteral("Extracooperativos"), 460, 22);
  // Counts the rows placed so far, so the order of the calls below is the order on screen. The
  // first row is at 44 and the twelfth at 44 + 11 * 24 = 308, inside the panel's height of 12 * 24
  // + 48 = 336.
  int fila = 0;
  // Adds a caption and up to two amounts, storing each new entry in the member whose address it
  // gets. A null address leaves that cell empty, and its name and column are then not used. The
  // label is returned for the caller that must hide the row later.
  const auto filaCooperativa = [&](const char* Titulo, TEntrada** Col1, const char* Nombre1, const char* Columna1,
                                   TEntrada** Col2, const char* Nombre2, const char* Columna2) {
    const int top = 44 + fila++ * 24;
    QLabel* l = Etiqueta(PanelCooperativas, QString::fromUtf8(Titulo), 8, top + 3);
    if (Col1) *Col1 = campo(PanelCooperativas, QLatin1String(Nombre1), Columna1, QString(), 330, top, 0);
    if (Col2) *Col2 = campo(PanelCooperativas, QLatin1String(Nombre2), Columna2, QString(), 460, top, 0);
    return l;
  };
  filaCooperativa("Ingresos computables", &Ingresos1, "Ingresos1", "ICCOP", &Ingresos2, "Ingresos2", "ICEXT");
  filaCooperativa("Gastos especificos", &GastosEs1, "GastosEs1", "GECOO", &GastosEs2, "GastosEs2", "GEEXT");
  filaCooperativa("Gastos generales imputados", &GastosGen1, "GastosGen1", "GGCOP", &GastosGen2, "GastosGen2",
                  "GGEXT");
  // The only row whose label is kept, because PeriodoSalidaconCambio hides it together with its
  // two boxes.
  TituloGastosFondo = filaCooperativa("Gastos Fondo Educación y Promoción", &GastosFondo1, "GastosFondo1", "GASFO1",
                                      &GastosFondo2, "GastosFondo2", "GASFO2");
  // This row has an amount only in the second column; the Canarias reserve below has one only in
  // the first.
  filaCooperativa("Incrementos y disminuciones", nullptr, "", "", &Variaciones2, "Variaciones2", "INYDIS");
  filaCooperativa("Resultado", &ResultadoCooperativas1, "ResultadoCooperativas1", "RESCOO", &ResultadoCooperativas2,
                  "ResultadoCooperativas2", "RESEXT");
  filaCooperativa("Aumentos (Ajustes positivos)", &Aumentos1, "Aumentos1", "AUMCOO", &Aumentos2, "Aumentos2",
                  "AUMEXT");
  filaCooperativa("Diminuciones (ajustes negativos)", &Disminuciones1, "Disminuciones1", "DISCOO", &Disminuciones2,
                  "Disminuciones2", "DISEXT");
  filaCooperativa("50 % Dotación obligatoria F.R.O.", &Dotaciones1, "Dotaciones1", "DOTCOO", &Dotaciones2,
                  "Dotaciones2", "DOTEXT");
  filaCooperativa("Reserva de inversiones en Canarias", &Reserva1, "Reserva1", "RESINV", nullptr, "", "");
  filaCooperativa("Factor de agotamiento", &Factor1, "Factor1", "FACCOO", &Factor2, "Factor2", "FACEXT");
  filaCooperativa("Base Imponible", &Base1, "Base1", "BICOO", &Base2, "Base2", "BIEXT");
  // Results of CalculoResultadosCooperativas, so they are shown but not typed.
  for (TEntrada* e : {ResultadoCooperativas1, ResultadoCooperativas2, Base1, Base2}) e->setEnabled(false);

  // Starts at 12 * 24 + 104 = 392, below the cooperatives' panel, which ends at 48 + 336 = 384. A
  // change in that panel's rows has to be carried over here.
  PanelUTE = Grupo(this, QStringLiteral("PanelUTE"), QStringLiteral("Unión Temporal de Empresas (U.T.E.)"), 600,
                   12 * 24 + 104, 604, 200);
  Entrada12 = campo(PanelUTE, QStringLiteral("Entrada12"), "BASBON", QStringLiteral("Base de las bonificaciones"), 8,
                    22, 440);
  Entrada13 = campo(PanelUTE, QStringLiteral("Entrada13"), "BASDEC",
                    QStringLiteral("Base deducciones para incentivar determinadas actividades"), 8, 48, 440);
  Entrada14 = campo(PanelUTE, QStringLiteral("Entrada14"), "RET", QStringLiteral("Retenciones e ingresos a cuenta"),
                    8, 74, 440);
  // A child of PanelUTE, so it is hidden and shown with it.
  QGroupBox* dividendos =
      Grupo(PanelUTE, QStringLiteral("GrupoDividendos"),
            QStringLiteral("Div.y Particip. en beneficios distribuidos con cargo a reservas "), 4, 100, 596, 88);
  Entrada15 = campo(dividendos, QStringLiteral("Entrada15"), "DIV1",
                    QStringLiteral("De ejercicios en que la sociedad no haya tributado en rég.esp."), 4, 24, 436);
  Entrada16 = campo(dividendos, QStringLiteral("Entrada16"), "DIV2",
                    QStringLiteral("De ejercicios en que la sociedad haya tributado en rég. esp."), 4, 52, 436);

  // Periodo and Fijo are passed by pointer as the key field and the focus field, so both must have
  // been created by now.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 456,
                   .Botones = BotonesRegistroAnexo(QStringLiteral("Grabar registro"), QStringLiteral("Borrar registro"),
                                                   QStringLiteral("Insertar nuevo registro")),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Fijo,
                   .Construir = true});
  // The cycle receives the same refresh that the period field runs on a change, so both routes
  // apply the same rules of visibility by year.
  ciclo_ = std::make_unique<TCicloAnexo>(this, Barra1, Periodo,
                                         TCicloAnexo::TVariante{.AvisaDesdeMenu = true, .ReleeDesdeMenu = false},
                                         [this] { PeriodoSalidaconCambio(); });
  ciclo_->ConectarBarra();
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Socio->OnSalidaconCambio = [this](QObject*) { SocioSalidaconCambio(); };
  // Only the boxes that are typed get a handler; the totals, 4 here and 8 below, are written by
  // those handlers and start no calculation of their own.
  for (int i = 1; i <= 3; ++i) Resultado[i]->OnSalidaconCambio = [this](QObject*) { Resultado1SalidaconCambio(); };
  for (int i = 1; i <= 7; ++i) Aplicacion[i]->OnSalidaconCambio = [this](QObject*) { Aplicacion1SalidaconCambio(); };
  // These are the 18 inputs that CalculoResultadosCooperativas reads. A new input has to be added
  // both here and there, or the results on screen would go stale when it changes.
  for (TEntrada* e : {Ingresos1, Ingresos2, GastosEs1, GastosEs2, GastosGen1, GastosGen2, GastosFondo1, GastosFondo2,
                      Variaciones2, Aumentos1, Aumentos2, Disminuciones1, Disminuciones2, Dotaciones1, Dotaciones2,
                      Reserva1, Factor1, Factor2})
    e->OnSalidaconCambio = [this](QObject*) { CalculoResultadosCooperativas(); };

  // FormCreate.
  OnShow = MostrarVentana;
  ciclo_->ConectarCierre();
  // Comes last, when every entry, handler and bar option is in place.
  Loaded();
}

// Defined here and not in the header because unique_ptr needs the complete TCicloAnexo to delete
// it, and the header only declares that class.
TF139::~TF139() = default;

void TF139::PrimeraVez() {
  // The side groups by the kind of company; neither cuts the form to its
  // left-hand column.
  const int tipo = ParametrosActual().TipoEmpresa;
  // Type 3 shows the cooperatives' panel and type 6 the joint ventures' one, so at most one is
  // visible. For any other type the form narrows from 1210 to 599 and keeps its height.
  PanelCooperativas->setVisible(tipo == 3);
  PanelUTE->setVisible(tipo == 6);
  if (tipo != 3 && tipo != 6) resize(kAncho, height());
  ciclo_->Activar();
}

// Runs the cycle again when the window becomes active, once Activada() holds; PrimeraVez makes the
// first call. ciclo_ is empty until late in the constructor, hence the test. The event always goes
// on to the base class, which keeps its normal handling.
bool TF139::event(QEvent* Evento) {
  if (Evento->type() == QEvent::WindowActivate && Activada() && ciclo_) ciclo_->Activar();
  return TFormulario::event(Evento);
}

void TF139::PeriodoSalidaconCambio() {
  // The year is taken from PeriodoActual() only after this read succeeds. If it fails, the groups
  // stay as they were.
  if (!LeerPeriodo(Periodo->Valor().toString().trimmed())) return;
  const int ano = PeriodoActual().AnoInicial;
  // For 2009 both the fund expenses and the signatory are hidden, for 2010 to 2012 only the
  // signatory, and from 2013 neither. Only visibility changes: the values are not cleared, and the
  // cooperatives' calculation reads the fund boxes whether shown or not.
  GastosFondo1->setVisible(ano >= 2010);
  GastosFondo2->setVisible(ano >= 2010);
  TituloGastosFondo->setVisible(ano >= 2010);
  GrupoFirma->setVisible(ano >= 2013);
}

// Copies the tax number and name of the chosen person into the signatory's boxes, which can still
// be edited. LeerCampo reads from the record just located, so the search must come first. With no
// match the boxes keep what they had; an empty code converts to 0 and is searched as such.
void TF139::SocioSalidaconCambio() {
  if (!LocalizarRegistro2Claves(33, 1, Socio->Valor().toInt())) return;
  QVariant nif, nombre;
  LeerCampo(33, QStringLiteral("NIF"), nif);
  LeerCampo(33, QStringLiteral("NOMCOM"), nombre);
  NIFFirmante->setValor(nif.toString().trimmed());
  NombreFirmante->setValor(nombre.toString().trimmed());
}

// The sum is rounded once, at the end, because adding doubles can leave a tail: 0.1 + 0.2 gives
// 0.30000000000000004. An empty box counts as 0.
void TF139::Resultado1SalidaconCambio() {
  Resultado[4]->setValor(RedondearImporte(Resultado[1]->Valor().toDouble() + Resultado[2]->Valor().toDouble() +
                                          Resultado[3]->Valor().toDouble()));
}

void TF139::Aplicacion1SalidaconCambio() {
  double total = 0;
  // Box 8 stays out of the sum because it holds the previous total. With 100 and 50 typed the
  // total is 150; adding box 8 as well would make it 300 on the next change.
  for (int i = 1; i <= 7; ++i) total += Aplicacion[i]->Valor().toDouble();
  Aplicacion[8]->setValor(RedondearImporte(total));
}

// Only gathers the inputs and shows the results; the arithmetic is in the free function
// CalcularResultadosCooperativas. The named initialisers must follow the order of the fields in
// its parameter struct. In the results, 1 is the cooperative column and 2 the extracooperative
// one.
void TF139::CalculoResultadosCooperativas() {
  const auto v = [](TEntrada* e) { return e->Valor().toDouble(); };
  const TResultadosCooperativa r = ::CalcularResultadosCooperativas(
      {.Ingresos1 = v(Ingresos1), .Ingresos2 = v(Ingresos2), .GastosEs1 = v(GastosEs1), .GastosEs2 = v(GastosEs2),
       .GastosGen1 = v(GastosGen1), .GastosGen2 = v(GastosGen2), .GastosFondo1 = v(GastosFondo1),
       .GastosFondo2 = v(GastosFondo2), .Variaciones2 = v(Variaciones2), .Aumentos1 = v(Aumentos1),
       .Aumentos2 = v(Aumentos2), .Disminuciones1 = v(Disminuciones1), .Disminuciones2 = v(Disminuciones2),
       .Dotaciones1 = v(Dotaciones1), .Dotaciones2 = v(Dotaciones2), .Reserva1 = v(Reserva1), .Factor1 = v(Factor1),
       .Factor2 = v(Factor2)});
  ResultadoCooperativas1->setValor(r.Resultado1);
  ResultadoCooperativas2->setValor(r.Resultado2);
  Base1->setValor(r.Base1);
  Base2->setValor(r.Base2);
}

void TF139::Barra1DespuesdeLeer() {
  // Runs after a read by the bar, but only a new record gets the proposal; an existing one keeps
  // its stored values.
  if (!Barra1->Insertar) return;
  const TParametrosActual& par = ParametrosActual();
  const TPropuestaDatosAnuales p =
      ProponerDatosAnuales(Periodo->Valor().toString().trimmed(), par.FormatoLibros, par.TipoPlan);
  Formato->setValor(p.Formato);
  // The dates and the staff figures are optional in the proposal: one that is absent leaves its
  // box untouched instead of writing an empty value or a zero.
  if (p.FechaInicio) FechaInicio->setValor(*p.FechaInicio);
  if (p.FechaCierre) FechaCierre->setValor(*p.FechaCierre);
  if (p.Fijo) Fijo->setValor(*p.Fijo);
  if (p.NoFijo) NoFijo->setValor(*p.NoFijo);
  // The totals, Resultado[4] here and Aplicacion[8] below, are taken from the proposal as they
  // come, not added up again.
  for (int i : {1, 2, 3, 4}) Resultado[i]->setValor(p.Resultado[i]);
  // Boxes 2, 4 and 5 are skipped: they are the lines captioned for cooperatives and get no
  // proposed amount.
  for (int i : {1, 3, 6, 7, 8}) Aplicacion[i]->setValor(p.Aplicacion[i]);
  // The notice comes once the boxes are filled, so the user sees the proposal it refers to.
  if (p.Negativo)
    MensajeAviso(QStringLiteral("No se traspasará el importe de Pérdidas y Ganancias"), QStringLiteral("por ser negativo"));
  // The proposal counts as a change: closing asks, a save reaches the return.
  Barra1->setHayModificacion(true);
}
