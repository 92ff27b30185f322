/*
 * Builds the subaccount window, a main bar on file 5 with two hidden detail bars for balances and
 * movements, and handles their events. Leaving the code field may complete the code; the main bar
 * then has the detail data refilled for the current period before its read, and the upper levels
 * worked out after it. A save passes through three handlers: one notes what is being saved, one
 * creates the levels, and the last offers the screen that fits the kind. Ejercicio steers both
 * detail pages, so a change of period reads the subaccount again.
 */
#include "ledger/chart/P04.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

#include "accounting/PantallaOrigen.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Alinear.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "accounting/ClientesProveedores.h"
#include "accounting/MovimientosSubcuenta.h"
#include "accounting/NivelesPlan1990.h"
#include "ledger/chart/PantallasPlan.h"
#include "accounting/PlanCuentas2008.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"
#include "controls/OrdenTabulacion.h"

namespace {

constexpr int kFicheroSubcuentas = 5;

// The bar's own save, delete and new record (functions 1, 2 and 3), then
// the screen's functions 5, 7, 8 and 10.
QStringList BotonesSubcuentas() {
  // The empty entries of the second list hold places, so that a button's position is its function
  // number: "Documento" is the fifth entry and arrives in Barra1Funcion as 5, "Proceso" the tenth
  // and arrives as 10.
  return DescripcionBotones(
      {QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
      {QStringLiteral("Diskette*Grabar registro"), QStringLiteral("Borrado*Borrar registro"),
       QStringLiteral("Nuevo*Insertar nuevo registro"), QString(),
       QStringLiteral("Documento*Copiar título del plan de cuentas"), QString(),
       QStringLiteral("Anterior*Subcuenta anterior"), QStringLiteral("Siguiente*Subcuenta siguiente"), QString(),
       QStringLiteral("Proceso*Cambio de ejercicio")});
}

// Trimmed, so that a code made of blanks counts as empty in the checks of the handlers.
QString TextoCodigo(const TEntrada* Campo) { return Campo->Text().trimmed(); }

}  // namespace

TCadenaFiltro TF04::FiltroLineasSubcuenta(const QString& Codigo) {
  return TCadenaFiltro(Igual(QStringLiteral("CTA"), Codigo));
}

namespace {

// Any journal line of any period on the subaccount.
bool SubcuentaConLineas(const QString& Codigo) {
  // An empty code has no lines to look for, so no query is opened.
  if (Codigo.isEmpty()) return false;
  const TConsultaAbierta q(AbrirConsulta(7, QString(), QStringLiteral("CTA"), 0, TF04::FiltroLineasSubcuenta(Codigo)));
  // One row is enough for the answer, so the query is only tested for its end and not walked
  // through.
  return q && !q->Eof();
}

}  // namespace

// Keep the kinds in step with PantallaTipo: the question is asked whenever that gives a screen, so
// a kind added there alone would ask with an empty text.
QString TF04::PreguntaTipo(int Tipo) {
  switch (Tipo) {
    case 1: return QStringLiteral("¿Desea introducir el resto de los datos del Cliente?");
    case 2: return QStringLiteral("¿Desea introducir el resto de los datos del Proveedor?");
    case 3: return QStringLiteral("¿Desea crear la Ficha de Inmovilizado?");
    case 4: return QStringLiteral("¿Desea introducir el resto de los datos de la Cuenta Bancaria?");
    case 5: return QStringLiteral("¿Desea introducir el resto de los datos de la Cuenta de Existencias?");
    default: return QString();
  }
}

int TF04::PantallaTipo(int Tipo) {
  switch (Tipo) {
    // Customers and suppliers share screen 44 and differ only in the question asked.
    case 1:
    case 2: return 44;
    case 3: return 95;
    case 4: return 17;
    case 5: return 84;
    default: return 0;
  }
}

// The order matters: the controls are made first, then Aplicar hands their pointers to the bars,
// then the handlers are connected, and Loaded comes last. A bar applied before its fields and grid
// exist would be given null pointers.
TF04::TF04(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("F04"));
  setWindowTitle(QStringLiteral("Subcuentas"));
  setTag(4);

  Cuaderno = new QTabWidget(this);
  Cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  // The page pointer is taken by reference, so each call sets the member as well as adding the
  // tab. The calls below must follow the order of the page enum, whose values serve as tab
  // indexes.
  auto pagina = [this](QWidget*& p, const char* nombre, const QString& titulo) {
    p = new QWidget(Cuaderno);
    p->setObjectName(QLatin1String(nombre));
    Cuaderno->addTab(p, titulo);
  };
  pagina(PaginaRelacion, "PaginaRelacion", QStringLiteral("Relación"));
  pagina(PaginaSaldos, "PaginaSaldos", QStringLiteral("Saldos"));
  pagina(PaginaMovimientos, "PaginaMovimientos", QStringLiteral("Movimientos"));
  // The detail bars are made before the subaccount bar, so that the keys
  // the last bar of a window receives (F4, F10) reach the subaccount bar.
  Barra2 = new TBarra(this, PaginaSaldos, {.Name = QStringLiteral("Barra2")});
  Barra3 = new TBarra(this, PaginaMovimientos, {.Name = QStringLiteral("Barra3")});
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);

  auto* fila1 = new QHBoxLayout;
  raiz->addLayout(fila1);
  // Only digits are accepted, since the code is later cut into numeric levels.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Caracteres = QStringLiteral("0123456789"),
                         .Field = QStringLiteral("COD"), .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"),
                         .TituloEsp = 75});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Barra = 1, .Field = QStringLiteral("NOM"),
                         .LongitudEdit = 50, .Obligatorio = true, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 85, .EdicionWidth = 360});
  fila1->addWidget(Codigo);
  fila1->addWidget(Nombre);
  fila1->addStretch();

  auto* fila2 = new QHBoxLayout;
  raiz->addLayout(fila2);
  Tipo = CampoTipoSubcuenta(this, this);
  // The leading :: picks the global NIF constant; the plain name would be the member being
  // assigned here.
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"), .Barra = 1, .Field = QStringLiteral("NIF"), .Tipo = ::NIF,
                      .LongitudEdit = 14, .Mayusculas = true, .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 50});
  Tercero = new TEntrada(this, this,
                         {.Name = QStringLiteral("Tercero"), .Barra = 1, .TipoEntrada = TeCheck,
                          .Field = QStringLiteral("CHETER"), .Titulo = QStringLiteral(" T"), .TituloEsp = 25});
  Tercero->setToolTip(QStringLiteral("Chequeo obligatorio de introducción de tercero"));
  fila2->addWidget(Tipo);
  fila2->addWidget(NIF);
  fila2->addWidget(Tercero);
  fila2->addStretch();

  // The levels above the code: saved with it, shown by their names.
  auto nivel = [this](const char* Nombre, const char* Columna) {
    // The field is hidden but tied to a column of the main bar. Inside this lambda Nombre is the
    // parameter, not the description field.
    return new TEntrada(this, this,
                        {.Name = QLatin1String(Nombre), .Barra = 1, .Field = QLatin1String(Columna), .Tipo = Entero,
                         .LongitudEdit = 11, .Titulo = QLatin1String(Nombre), .Visible = false});
  };
  Grupo = nivel("Grupo", "GRU");
  Subgrupo = nivel("Subgrupo", "SUB");
  Cuenta = nivel("Cuenta", "CTA");
  CuentaAuxiliar = nivel("CuentaAuxiliar", "CTAAUX");
  auto nombreNivel = [this](const char* Nombre, const QString& Titulo) {
    // These fields name no column: they are filled after each read, and their texts are used again
    // when the levels are created.
    return new TEntrada(this, this,
                        {.Name = QLatin1String(Nombre), .LongitudEdit = 50, .Titulo = Titulo, .TituloEsp = 120,
                         .EdicionWidth = 360, .Enabled = false});
  };
  NombreGrupo = nombreNivel("NombreGrupo", QStringLiteral("Grupo"));
  NombreSubgrupo = nombreNivel("NombreSubgrupo", QStringLiteral("Subgrupo"));
  NombreCuenta = nombreNivel("NombreCuenta", QStringLiteral("Cuenta"));
  NombreCuentaAuxiliar = nombreNivel("NombreCuentaAuxiliar", QStringLiteral("Cuenta auxiliar"));
  auto* niveles = new QVBoxLayout;
  raiz->addLayout(niveles);
  auto* tituloNiveles = new QLabel(QStringLiteral("Niveles inferiores"), this);
  tituloNiveles->setObjectName(QStringLiteral("EtiquetaNiveles"));
  niveles->addWidget(tituloNiveles);
  for (TEntrada* e : {NombreGrupo, NombreSubgrupo, NombreCuenta, NombreCuentaAuxiliar}) niveles->addWidget(e);

  raiz->addWidget(Cuaderno, 1);

  auto* relacion = new QVBoxLayout(PaginaRelacion);
  TablaSubcuentas = new TTabla(this, PaginaRelacion,
                               {.Name = QStringLiteral("TablaSubcuentas"), .Lineas = 12,
                                .Columnas = QStringLiteral("2,O5")});
  TablaSubcuentas->setColumns({{QStringLiteral("COD"), QStringLiteral("Subcuenta"), 110, Qt::AlignLeft},
                               {QStringLiteral("NOM"), QStringLiteral("Descripción"), 380, Qt::AlignLeft},
                               {QStringLiteral("TIP"), QStringLiteral("Tipo"), 120, Qt::AlignLeft},
                               {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 110, Qt::AlignLeft}});
  relacion->addWidget(TablaSubcuentas, 1);

  auto oculto = [this](QWidget* Pagina, const char* Nombre, int Barra, const char* Columna, TEntradaTipo Clase) {
    return CampoOcultoDetalle(this, Pagina, Nombre, Barra, Columna, Clase);
  };
  // The pages are laid out by the bars' alignment: the heading on top, the
  // bar at the left, the grid in the rest.
  EtiquetaSaldos = new QLabel(PaginaSaldos);
  EtiquetaSaldos->setObjectName(QStringLiteral("EtiquetaSaldos"));
  EtiquetaSaldos->resize(EtiquetaSaldos->width(), 20);
  EstablecerAlign(EtiquetaSaldos, alTop);
  // This field and Periodo form the key of Barra2, so they must exist before its Aplicar. The
  // number 2 ties them to that bar, as 3 ties the movement fields further down to Barra3.
  SubcuentaSaldos = oculto(PaginaSaldos, "SubcuentaSaldos", 2, "CTA", Texto);
  Periodo = oculto(PaginaSaldos, "Periodo", 2, "PER", Entero);
  TablaSaldos = new TTabla(this, PaginaSaldos,
                           {.Name = QStringLiteral("TablaSaldos"), .Lineas = 16,
                            .Columnas = QStringLiteral("2,M1,3,M1,4,M1,5,M1,6,M1")});
  TablaSaldos->setColumns(ColumnasSaldosSubcuenta(1));
  TablaSaldos->setColumnHidden(0, true);
  EstablecerAlign(TablaSaldos, alClient);

  EtiquetaApuntes = new QLabel(PaginaMovimientos);
  EtiquetaApuntes->setObjectName(QStringLiteral("EtiquetaApuntes"));
  EtiquetaApuntes->resize(EtiquetaApuntes->width(), 20);
  EstablecerAlign(EtiquetaApuntes, alTop);
  SubcuentaApuntes = oculto(PaginaMovimientos, "SubcuentaApuntes", 3, "CTA", Texto);
  LineaApuntes = oculto(PaginaMovimientos, "LineaApuntes", 3, "LIN", Entero);
  // This field and the three after it are not keys. They carry the columns that
  // Barra3DespuesdeLeer needs to open the entry of the chosen line.
  Serie = oculto(PaginaMovimientos, "Serie", 3, "SER", Texto);
  Documento = oculto(PaginaMovimientos, "Documento", 3, "COD", Entero);
  Introduccion = oculto(PaginaMovimientos, "Introduccion", 3, "TIPINT", Entero);
  TipoAsiento = oculto(PaginaMovimientos, "TipoAsiento", 3, "ASITIP", Entero);
  TablaApuntes = new TTabla(this, PaginaMovimientos,
                            {.Name = QStringLiteral("TablaApuntes"), .Lineas = 16,
                             .Columnas = QStringLiteral("1,F,5,M1,6,M1,7,M1")});
  TablaApuntes->setColumns(ColumnasMovimientosSubcuenta(1));
  TablaApuntes->setColumnHidden(0, true);
  EstablecerAlign(TablaApuntes, alClient);

  // The bars are linked both ways: Barra1 names the two detail bars here, and each of them names
  // Barra1 as its related bar.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kFicheroSubcuentas,
                   .Botones = BotonesSubcuentas(),
                   .BarraRelacionada1 = Barra2,
                   .BarraRelacionada2 = Barra3,
                   .Grid = TablaSubcuentas,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Construir = true});
  // The detail rows are worked out before each read of the subaccount and not typed here, hence
  // the empty function list and NoGrabarDetalle on both detail bars.
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = 88,
                   .Botones = BotonesFunciones({}),
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = TablaSaldos,
                   .CampoClavePrimera = SubcuentaSaldos,
                   .CampoClaveSegunda = Periodo,
                   .Pagina = PaginaSaldos,
                   .Construir = true,
                   .NoGrabarDetalle = true});
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"),
                   .Fichero = 87,
                   .Botones = BotonesFunciones({}),
                   .TipoBarra = Detalle2,
                   .BarraRelacionada1 = Barra1,
                   .Grid = TablaApuntes,
                   .CampoClavePrimera = SubcuentaApuntes,
                   .CampoClaveSegunda = LineaApuntes,
                   .Pagina = PaginaMovimientos,
                   .Construir = true,
                   .NoGrabarDetalle = true});
  // The detail bars are hidden but still needed: they tie the grids to their files, and Barra3
  // fires the handler that opens an entry.
  Barra2->setVisible(false);
  Barra3->setVisible(false);

  Barra1->OnFuncion = [this](QObject*, int f) { Barra1Funcion(f); };
  // Of the handlers that receive a flag, only the one for deleting passes it on. The read and save
  // handlers drop theirs, so they cannot stop the bar through it.
  Barra1->OnAntesdeLeer = [this](QObject*, bool&) { Barra1AntesdeLeer(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { Barra1AntesdeGrabar(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& no) { Barra1AntesdeBorrar(no); };
  Barra3->OnDespuesdeLeer = [this](QObject*) { Barra3DespuesdeLeer(); };
  Codigo->OnExit = [this](QObject*) { CodigoExit(); };
  NIF->OnSalidaconCambio = [this](QObject*) { NIFSalidaconCambio(); };

  // The fields and the bars keep the size their properties give them.
  for (TComponente* c : Components())
    if (auto* w = qobject_cast<QWidget*>(c->Objeto()); w && (qobject_cast<TEntrada*>(w) || qobject_cast<TBarra*>(w)))
      w->setMinimumSize(w->size());
  resize(820, AlturaVentana(0, false));

  // Tab follows the layout, not the order the controls were made in.
  OrdenarTabulacion(this);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF04::~TF04() {
  // The hand-over fields this screen may have set.
  TDatosPrincipal& paso = DatosPrincipal();
  paso.CuentaPaso.clear();
  paso.EjercicioPaso.clear();
  paso.SeriePaso.clear();
  paso.NumeroPaso = 0;
  paso.FichaPaso = 0;
}

// ---- Activation ----

void TF04::PrimeraVez() {
  // Messages and bar calls can let other events run, and the window may be destroyed meanwhile.
  // The guarded pointer turns null in that case, so it is tested before members are used again.
  QPointer<TF04> yo(this);
  const TParametrosActual& p = ParametrosActual();
  // Without a number of digits CodigoExit has no length to complete a code to, so the screen
  // warns, resets its bar and closes instead of opening half usable.
  if (p.DigitosPlan == 0) {
    MensajeAviso(QStringLiteral("No se ha indicado el número de dígitos del plan de cuentas"), QString());
    if (!yo) return;
    Barra1->Inicializar(false, false);
    if (!yo) return;
    Close();
    return;
  }
  // Set before PonerEtiquetas, which builds both headings from it.
  Ejercicio = p.PeriodoDefecto;
  PonerEtiquetas();
  // A chart with no auxiliary digits has no such level, so its name row is not shown.
  NombreCuentaAuxiliar->setVisible(p.DigitosAuxiliar != 0);
  Cuaderno->setCurrentIndex(kRelacion);
  Codigo->Foco();
}

// Both headings end up empty when there is no period, when it is not found in file 20 or when
// reading it fails, so the heading of an earlier period does not stay above other rows. A period
// 24 named Anual gives "SALDOS EJERCICIO 24 (Anual)".
void TF04::PonerEtiquetas() {
  QString saldos, apuntes;
  try {
    if (!Ejercicio.isEmpty() && LocalizarRegistro(20, Ejercicio)) {
      // LeerTextoCampo is given no key: it depends on LocalizarRegistro having just placed file 20
      // on this period.
      const QString sufijo = Ejercicio + QStringLiteral(" (") + LeerTextoCampo(20, "NOM") + QLatin1Char(')');
      saldos = QStringLiteral("SALDOS EJERCICIO ") + sufijo;
      apuntes = QStringLiteral("MOVIMIENTOS EJERCICIO ") + sufijo;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
  EtiquetaSaldos->setText(saldos);
  EtiquetaApuntes->setText(apuntes);
}

// ---- The subaccount ----

void TF04::CodigoExit() {
  const QString texto = TextoCodigo(Codigo);
  if (texto.isEmpty()) return;
  try {
    // DigitosPlan is not 0 here, as PrimeraVez closes the screen in that case.
    const QString nuevo = ProponerCodigoSubcuenta(texto, ParametrosActual().DigitosPlan, kFicheroSubcuentas);
    // Written back only when the proposal differs, so a code that needs no completing is left as
    // typed.
    if (nuevo != texto) Codigo->setText(nuevo);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

// Runs before the main bar's read so that the detail bars find the rows of this code and this
// period. A failure is reported, but the read of the subaccount itself is not cancelled.
void TF04::Barra1AntesdeLeer() {
  const QString codigo = TextoCodigo(Codigo);
  try {
    RellenarMovimientosSubcuenta(codigo, codigo, Ejercicio, kFicheroSubcuentas);
  } catch (const ErrorPrograma& e) {
    // The error may have come while the progress message was still up, so that is closed before
    // the warning appears.
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje(), QString());
  }
}

void TF04::Barra1DespuesdeLeer() {
  QPointer<TF04> yo(this);
  const QString codigo = TextoCodigo(Codigo);
  if (codigo.isEmpty()) return;
  const int digitosAuxiliar = ParametrosActual().DigitosAuxiliar;
  // The levels come from the code and not from stored columns, so a new subaccount gets them too.
  // Without an auxiliary level, 430000001 gives group 4, subgroup 43 and account 430.
  const TNivelesCodigo niveles = NivelesCodigo(codigo, digitosAuxiliar);
  const qint64 g = niveles.Grupo, s = niveles.Subgrupo, c = niveles.Cuenta, a = niveles.Auxiliar;
  Grupo->setValor(g);
  Subgrupo->setValor(s);
  Cuenta->setValor(c);
  // Without an auxiliary level the field is given an empty value and not a 0, which would look
  // like a code.
  CuentaAuxiliar->setValor(digitosAuxiliar != 0 ? QVariant(a) : QVariant());
  TNivelesNombres1990 n;
  try {
    n = NombresNiveles1990(g, s, c, a);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
    return;
  }
  // Falta tells which upper level is missing. The names are blanked, the bar is reset and the
  // focus goes back to the code, so that the user does not go on to save under a level that cannot
  // be named.
  if (n.Falta != 0) {
    for (TEntrada* e : {NombreGrupo, NombreSubgrupo, NombreCuenta, NombreCuentaAuxiliar}) e->setText(QString());
    MensajeAviso(MensajeNivelNoCreado(n.Falta), QString());
    if (!yo) return;
    Barra1->Inicializar(false, false);
    if (!yo) return;
    Codigo->Foco();
    return;
  }
  NombreGrupo->setText(n.Grupo);
  NombreSubgrupo->setText(n.Subgrupo);
  NombreCuenta->setText(n.Cuenta);
  NombreCuentaAuxiliar->setText(n.Auxiliar);
}

void TF04::Barra1AntesdeGrabar() {
  // Insertar and the kind are noted now because they describe the record on screen before it is
  // saved, and Barra1DespuesdeGrabar needs both to decide whether to ask its question.
  NuevaCuenta = Barra1->Insertar;
  TDatosPrincipal& paso = DatosPrincipal();
  // The code travels through the shared data, where Barra1DespuesdeGrabar reads it back and then
  // clears it. The 4 is this screen's own number, the same as its tag.
  paso.CuentaPaso = TextoCodigo(Codigo);
  paso.FichaPaso = 4;
  TipoCuenta = Tipo->Ve();
}

void TF04::Barra1OtrosProcesos() {
  // A level that cannot be written raises, so that the save rolls back.
  TNivelesNombres1990 nombres;
  // The names are taken from the screen, so this step relies on Barra1DespuesdeLeer having filled
  // them for the current code.
  nombres.Grupo = NombreGrupo->Text().trimmed();
  nombres.Subgrupo = NombreSubgrupo->Text().trimmed();
  nombres.Cuenta = NombreCuenta->Text().trimmed();
  // The hidden field holds no value when the chart has no auxiliary level, and 0 stands for that
  // in the call.
  const qint64 auxiliar = ParametrosActual().DigitosAuxiliar != 0 ? CuentaAuxiliar->Valor().toLongLong() : 0;
  CrearNiveles1990(Grupo->Valor().toLongLong(), Subgrupo->Valor().toLongLong(), Cuenta->Valor().toLongLong(),
                   auxiliar, nombres);
}

void TF04::Barra1DespuesdeGrabar() {
  QPointer<TF04> yo(this);
  TDatosPrincipal& paso = DatosPrincipal();
  // A copy, because the shared data can change while the question or the next screen is open, and
  // it is cleared below.
  const QString codigo = paso.CuentaPaso;
  const int pantalla = PantallaTipo(TipoCuenta);
  // All three conditions must hold, tested in this order, so the question appears only for a new
  // subaccount whose kind has a screen. A new one of kind 4 asks about the bank account and a Yes
  // opens screen 17; saving an existing one asks nothing.
  if (NuevaCuenta && pantalla != 0 && Confirmar(PreguntaTipo(TipoCuenta), QString(), true)) {
    if (!yo) return;
    if (TAplicacion* app = ObtenerAplicacion())
      app->EntrarenOpcion(pantalla, TPasoPantalla{.CuentaPaso = codigo, .FichaPaso = 4});
  }
  // Tested again whatever the answer was, since the window may have gone while the other screen
  // was opened. Its destructor has then already cleared the hand-over data, and NuevaCuenta no
  // longer exists.
  if (!yo) return;
  paso.CuentaPaso.clear();
  paso.FichaPaso = 0;
  NuevaCuenta = false;
}

void TF04::Barra1AntesdeBorrar(bool& NoBorrar) {
  try {
    // Journal lines do not forbid the deletion, they only make it ask. With no lines the question
    // is skipped and NoBorrar keeps the value the bar gave it.
    if (SubcuentaConLineas(TextoCodigo(Codigo)) &&
        !Confirmar(QStringLiteral("La Subcuenta interviene en alguno de los asientos grabados"),
                   QStringLiteral("Confirme si desea eliminarla"), false))
      NoBorrar = true;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
    // When the check fails it is not known whether the journal uses the subaccount, so the
    // deletion is refused.
    NoBorrar = true;
  }
}

// Connected to the event for leaving the field with a change, so a number left as it was is not
// checked again.
void TF04::NIFSalidaconCambio() {
  try {
    AceptarNIFRepetido({.NIF = NIF}, kFicheroSubcuentas, TextoCodigo(Codigo));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

void TF04::Barra1Funcion(int Funcion) {
  switch (Funcion) {
    case 5:
      // Copies the account name already shown for the level above, so without a code there is
      // nothing to take.
      if (!TextoCodigo(Codigo).isEmpty()) {
        Nombre->setText(NombreCuenta->Text().trimmed());
        // The text was set by the program and not typed, so the record is marked as changed for
        // the bar to treat it as an edit.
        Barra1->setHayModificacion(true);
      }
      break;
    case 7:
      SubcuentaVecina(false);
      break;
    case 8:
      SubcuentaVecina(true);
      break;
    case 10:
      CambioEjercicio();
      break;
    default:
      break;
  }
}

void TF04::SubcuentaVecina(bool Siguiente) {
  const QString codigo = TextoCodigo(Codigo);
  if (codigo.isEmpty()) return;
  try {
    const QString otro = CodigoVecino(kFicheroSubcuentas, codigo, Siguiente);
    // There is no neighbour at either end of the file, and the current subaccount then stays on
    // screen.
    if (otro.isEmpty()) return;
    Codigo->setText(otro);
    // Setting the text alone does not read the record. This repeats what the bar does on leaving
    // its key field, so the read handlers run as they do for a typed code.
    Barra1->SalidaCampoClave(1, Barra1);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

void TF04::CambioEjercicio() {
  QPointer<TF04> yo(this);
  try {
    QString otro = Ejercicio.isEmpty() ? QString() : CodigoVecino(20, Ejercicio, true);
    // The periods go round: with 22, 23 and 24 stored, starting from 23 gives 24 and then 22. A
    // screen without a period also starts at the first one.
    if (otro.isEmpty()) {
      // Past the last period: the first one in code order.
      const TConsultaAbierta q(AbrirConsulta(20, QStringLiteral("COD"), QStringLiteral("COD"), 0));
      otro = q && !q->Eof() ? q->FieldByName(QStringLiteral("COD"))->AsString().trimmed() : QString();
    }
    // File 20 holds no period at all, so the current state is kept.
    if (otro.isEmpty()) return;
    // Changed before the headings and the new read, since both work from this member.
    Ejercicio = otro;
    PonerEtiquetas();
    if (!TextoCodigo(Codigo).isEmpty()) {
      // Reading the subaccount again rebuilds the detail rows for the new period. The flag keeps
      // the user on the page being looked at, and its earlier value is put back afterwards,
      // whatever it was.
      const bool antes = Barra1->NoCambiarPagina;
      Barra1->NoCambiarPagina = true;
      Barra1->SalidaCampoClave(1, Barra1);
      // The read can show messages, during which the window may be closed, and Barra1 goes with
      // it.
      if (yo) Barra1->NoCambiarPagina = antes;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  }
}

// ---- A movement row chosen: its entry's screen ----

void TF04::Barra3DespuesdeLeer() {
  // The period comes from Ejercicio because the rows shown were filled for that period alone.
  // CambioEjercicio keeps the two in step by reading again after each change; without that, a line
  // could be looked up in the wrong period.
  AbrirPantallaOrigen(Ejercicio, Serie->Text().trimmed(), static_cast<int>(Documento->Ve()), Introduccion->Ve(),
                      TipoAsiento->Ve());
}
