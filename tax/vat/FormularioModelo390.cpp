/*
 * Builds and runs the Modelo 390 entry screen for several programs, following the mode that
 * matches the running application. The constructor creates the key fields, nine page boards with
 * their cell fields, the record bar and the output panels, and binds the calculations as
 * callbacks. Once the bar has read a key, a stored return is loaded into the fields and a new one
 * is offered for calculation. Leaving a box that takes part in the totals copies the fields to a
 * box map, computes on it and writes the changes back. A save gathers the cells in SalidaGrabada,
 * and the outputs are produced from that copy once the save is done. Years up to 2013 are passed
 * to other screens and this one closes.
 */
#include "tax/vat/FormularioModelo390.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include "accounting/ParametrosEmpresa.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/PasoPantalla.h"
#include "app/SalidasInformes.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/ModificarRegistros.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/vat/CalculosModelo390.h"
#include "tax/vat/CalculosProgramas390.h"
#include "tax/vat/CamposModelo390.h"
#include "tax/PaginaModelo.h"
#include "tax/data/vat/CeldasModelo390.h"
#include "tax/PantallasModelos.h"

namespace {

constexpr auto* Serie = &SerieCampos390;

constexpr int kAncho = 780;
// The output panels' row, and the pages below it.
constexpr int kArribaPaneles = 96;
// The panels start at 96 and are 40 high, so they end at 136 and leave 4 pixels above the pages.
constexpr int kArribaPaginas = 140;

TPanelBarra* Panel(QWidget* Padre, const QString& Nombre, const QString& Titulo, int Left, TTipoBarra Tipo) {
  auto* p = new TPanelBarra(Padre, Padre);
  p->setObjectName(Nombre);
  p->setTitulo(Titulo);
  p->setTipoBarra(Tipo);
  p->setGeometry(Left, kArribaPaneles, 100, 40);
  return p;
}

// Computed boxes (disabled).
const QSet<int> kCalculadas{33,  34,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  64,
                            65,  74,  75,  79,  82,  83,  84,  86,  94,  108, 155, 172, 189, 512, 513, 520,
                            521, 597, 598, 666, 668, 670, 671, 679, 681, 683, 684, 740, 742, 744, 745, 753,
                            755, 757, 758, 999};
// Texto numbers shown as check boxes; the other Texto fields take up to 50 characters.
const QSet<int> kMarcas{1, 2, 22, 35, 61, 62, 63, 69, 70, 71, 82, 83, 85, 86, 87, 89, 90};
// Importe boxes whose exit triggers no calculation.
const QSet<int> kSinManejador{64, 65, 115, 116, 655, 656, 657, 906, 907, 908, 909, 927, 928, 929, 934};

bool Entre(int n, int a, int b) { return n >= a && n <= b; }

// The list is positional. The blanks up to 20 put the three named buttons at indexes 20, 21 and
// 22, and the second padding brings the list to 36 entries.
QStringList Botones390() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar Modelo") << QStringLiteral("Borrado*Borrar Modelo")
    << QStringLiteral("Nuevo*Nuevo Modelo");
  while (l.size() < 36) l.append(QString());
  return l;
}

// The modes keep these functions rather than their results, so the year is read when a screen is
// built and not when the static table is first filled.
int AnoVersion0() { return DatosPrincipal().AnoVersion0; }
int AnoVersion1() { return DatosPrincipal().AnoVersion1; }

}  // namespace

// The order matters: the first mode is also the one used when no Programa equals the running
// application.
const QList<TModoModelo390>& ModosModelo390() {
  static const QList<TModoModelo390> m{
      {QStringLiteral("DUVURO"), 481, 482, false, 184, &AnoVersion1},
      {QStringLiteral("VZKIMP"), 80, 82, true, 7, &AnoVersion0, 1, QStringLiteral("COMPLE"),
       QStringLiteral("COD(60/Código),COMPLE(400/Empresa),NIF(100/N.I.F.)")},
      {QStringLiteral("VZKEST"), 81, 82, true, 36, &AnoVersion1, 6, QStringLiteral("NOMCOM"),
       QStringLiteral("COD(60/Código),NOMCOM(400/Empresa),NIF(100/N.I.F.)")}};
  return m;
}

// The position in this list is the page number used by the code: board i takes entry i - 1. Panel
// 5A is therefore page 5, 5B is page 6, and the panels named 6, 7 and 8 are pages 7, 8 and 9.
// Inserting an entry shifts the numbers in Barra1Funcion and the loops that count to 9.
const QList<TPagina390>& Paginas390() {
  static const QList<TPagina390> p{
      {QStringLiteral("1"), Serie("Texto", {{1, 2}, {4, 33}, {35, 35}, {61, 63}, {69, 71}, {82, 90}}) +
                                Serie("Fecha", {{1, 3}})},
      {QStringLiteral("2"), Serie("Importe", {{1, 14}, {21, 36}, {41, 47}, {500, 505}, {545, 548}, {551, 552},
                                              {599, 602}, {643, 650}})},
      {QStringLiteral("3"), Serie("Importe", {{48, 53}, {190, 207}, {506, 521}, {555, 574}, {603, 622}})},
      {QStringLiteral("4"), Serie("Importe", {{54, 65}, {208, 225}, {522, 522}, {575, 598}, {623, 639}, {651, 652}})},
      {QStringLiteral("5A"), Serie("Texto", {{73, 74}}) + Serie("Importe", {{733, 758}}) + Serie("Numero", {{6, 23}})},
      {QStringLiteral("5B"), Serie("Texto", {{75, 81}}) + Serie("Importe", {{74, 83}, {659, 704}}) +
                                 Serie("Numero", {{24, 46}})},
      {QStringLiteral("6"), Serie("Importe", {{84, 86}, {92, 108}, {110, 110}, {112, 112}, {227, 228}, {524, 524},
                                              {653, 653}, {999, 999}}) +
                                Serie("Numero", {{1, 5}})},
      {QStringLiteral("7"), Serie("Texto", {{46, 50}, {55, 59}, {64, 68}}) +
                                Serie("Importe", {{109, 109}, {111, 111}, {113, 113}, {115, 116}, {230, 232},
                                                  {523, 523}, {654, 657}, {906, 909}, {927, 929}, {934, 934}}) +
                                Serie("Numero", {{47, 51}})},
      {QStringLiteral("8"), Serie("Importe", {{139, 189}, {640, 642}})},
  };
  return p;
}

// The order of construction matters. The mode is settled first because the company field, the
// bar's file and the calculations depend on it; the key fields exist before the bar is given them,
// and the boards before the labels placed on page 1.
TFModelo390::TFModelo390(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("FModelo390"));
  setWindowTitle(QStringLiteral("Modelo 390"));
  resize(kAncho, AlturaVentana(15, false));
  TAplicacion* a = ObtenerAplicacion();
  if (a) a->Moneda = MoEuros;
  for (const TModoModelo390& m : ModosModelo390())
    if (a && m.Programa == a->Aplicacion) Modo = m;
  if (Modo.Programa.isEmpty()) Modo = ModosModelo390().first();
  // The highest year that Barra1DespuesdeLeer accepts. Without a function in the mode it is 0, and
  // any year is then refused.
  AnoVersion = Modo.AnoVersion ? Modo.AnoVersion() : 0;

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioModelo(this);
  TipoDeclaracion = new TEntrada(this, this,
                                 {.Name = QStringLiteral("TipoDeclaracion"), .Left = 150, .Top = 40, .Barra = 1,
                                  .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPDEC"), .Tipo = Entero,
                                  .Titulo = QStringLiteral("Tipo declaración"), .TituloEsp = 110, .ComboWidth = 130,
                                  .Items = {QStringLiteral("Ordinaria"), QStringLiteral("Sustitutiva")}});
  // In this program the company is the database itself: hidden, unbound,
  // 1. The other programs key the return by company, looked up on their
  // company file where this program has its emission date, which moves to
  // the second line.
  const bool contable = ProgramaContable();
  if (contable) {
    Empresa = new TEntrada(this, this,
                           {.Name = QStringLiteral("Empresa"), .Left = 700, .Top = 4, .Tipo = Entero,
                            .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 40, .Enabled = false,
                            .Visible = false});
    Empresa->setValor(1);
  } else {
    // Only one of Empresa and EmpresaConsulta is created. CodigoEmpresa and the panel checks look
    // at which pointer is set, so a change that creates both would alter the company they use.
    EmpresaConsulta = new TEntradaConsulta(
        this, this,
        {.Name = QStringLiteral("Empresa"), .Left = 400, .Top = 40, .Barra = 1, .Field = QStringLiteral("EMP"),
         .FicheroSalida = Modo.FicheroEmpresa, .CampoEntrada1 = QStringLiteral("COD"),
         .CampoSalida1 = Modo.NombreEmpresa, .CamposGrid = Modo.RejillaEmpresa, .Tipo = ecEntero,
         .LongitudEdit = 5, .Titulo = QStringLiteral("Empresa"), .TituloEsp = 60, .WidthSalida = 200});
    if (a && a->EmpresaEST != 0) EmpresaConsulta->setEnabled(false);
  }
  Emision = new TEntrada(this, this,
                         {.Name = QStringLiteral("Emision"), .Left = contable ? 400 : 8, .Top = contable ? 40 : 68, .Barra = 1,
                          .Field = QStringLiteral("FECEMI"), .Tipo = Fecha, .Titulo = QStringLiteral("Fecha Emisión"),
                          .TituloEsp = 90, .EdicionWidth = 90});
  // Stays hidden until the declaration type is above 1, since only then is there an earlier
  // declaration to quote.
  Anterior = new TEntrada(this, this,
                          {.Name = QStringLiteral("Anterior"), .Left = 400, .Top = 68, .Barra = 1,
                           .Caracteres = QStringLiteral("0123456789"), .Field = QStringLiteral("DECANT"),
                           .LongitudEdit = 13, .Titulo = QStringLiteral("Número declaración anterior"),
                           .TituloEsp = 170, .EdicionWidth = 120, .Visible = false});

  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  Desplazamiento->setGeometry(0, kArribaPaginas, kAncho, height() - kArribaPaginas);
  auto* hojas = new QWidget;
  hojas->setObjectName(QStringLiteral("Hojas"));
  auto* capas = new QVBoxLayout(hojas);
  capas->setContentsMargins(0, 0, 0, 0);
  // A failed download does not stop the screen from opening: fichero stays empty, the boards load
  // no drawing, and the fields are laid out in plain rows.
  NoGraficos = !ComprobarDescarga(QStringLiteral("390_15"));
  QString fichero;
  if (NoGraficos)
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para acceder al modelo"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  else
    fichero = BuscarSinMayusculas(RaizInformes(), QStringLiteral("ZIDUDU/MODELOS/MODELO390_15/MODELO390_15.JSON"));
  for (int i = 1; i <= 9; ++i) {
    const TPagina390& p = Paginas390()[i - 1];
    auto* t = new TPaginaModelo;
    t->setObjectName(QStringLiteral("TableroPagina") + p.Panel);
    if (!fichero.isEmpty()) t->Cargar(fichero, QStringLiteral("Pantalla390"), QStringLiteral("P390_") + p.Panel);
    capas->addWidget(t);
    Tablero[i] = t;
    // Counted for each board, so the rows of unplaced fields start again at the top of each page.
    int libre = 0;
    for (const QString& nombre : p.Campos) {
      TClaveCelda390 k;
      ClaveCampo390(nombre, k);
      QRect c = t->Caja(QStringLiteral("Eti") + nombre);
      // Without the drawing, the fields in rows of their own.
      if (c.isEmpty()) {
        // Seven fields to a row. The ninth one has libre 8, so column 1 and row 1, and lands at 8
        // + 108 = 116, 60 + 30 = 90. Starting at 60 leaves room for the labels of page 1, whose
        // fallback places end at 52.
        c = QRect(8 + (libre % 7) * 108, 60 + (libre / 7) * 30, 100, 24);
        ++libre;
      }
      PropiedadesEntrada e{.Name = nombre, .Left = c.left(), .Top = c.top(), .Barra = 1, .Titulo = QString(),
                           .TituloEsp = 0, .EdicionWidth = qMax(c.width(), 40)};
      const int n = k.Numero;
      if (k.Tipo == tcImporte390) {
        e.Tipo = Importe;
        // A disabled box still holds its value: it is read into the box map and saved as a cell
        // like the others.
        e.Enabled = !kCalculadas.contains(n);
      } else if (k.Tipo == tcNumero390) {
        e.Tipo = Numero;
        e.LongitudEdit = 6;
      } else if (k.Tipo == tcFecha390) {
        e.Tipo = Fecha;
      } else if (kMarcas.contains(n)) {
        e.TipoEntrada = TeCheck;
      } else {
        e.LongitudEdit = 50;
      }
      auto* campo = new TEntrada(this, t, e);
      // The handlers of the totals, as the form binds them.
      const bool siempre = (k.Tipo == tcImporte390 && (Entre(n, 74, 83) || Entre(n, 685, 704))) ||
                           (k.Tipo == tcTexto390 && Entre(n, 77, 81)) || (k.Tipo == tcNumero390 && Entre(n, 42, 46));
      // These fields recompute on each exit, even when their value did not change. The branches
      // below react only to a change.
      if (siempre) {
        campo->OnSalida = [this](QObject*) { CalcularTotales(); };
      } else if (k.Tipo == tcImporte390 && n == 653) {
        // The order of the branches decides here. Boxes 653 and 654 and those of the page 6
        // calculation would also pass the general Importe test further down, and would then run
        // only CalcularTotales.
        campo->OnSalidaconCambio = [this](QObject*) { Calculo653(); };
      } else if (k.Tipo == tcImporte390 && n == 654) {
        campo->OnSalidaconCambio = [this](QObject*) { Calculo654(); };
      } else if (k.Tipo == tcImporte390 && (Entre(n, 99, 108) || n == 110 || n == 112 || n == 227 || n == 228)) {
        campo->OnSalidaconCambio = [this](QObject*) { CalculosPagina6(); };
      } else if ((k.Tipo == tcImporte390 && !kSinManejador.contains(n)) ||
                 (k.Tipo == tcNumero390 && (Entre(n, 1, 5) || Entre(n, 20, 23) || n == 31 || n == 32 || n == 40 ||
                                            n == 41))) {
        // The Numero fields outside these ranges, 6 to 19, 24 to 30, 33 to 39 and 47 to 51, have
        // no handler, so leaving them recomputes nothing.
        campo->OnSalidaconCambio = [this](QObject*) { CalcularTotales(); };
      }
    }
  }
  Desplazamiento->setWidget(hojas);
  // Nombre is the name of the box in the drawing without its Eti prefix. When the board has no
  // such box, the label goes to x 560 at the given height. The full name is set afterwards by the
  // caller.
  auto rotulo = [this](const QString& Nombre, int Top) {
    auto* l = new QLabel(Tablero[1]);
    l->setObjectName(Nombre);
    const QRect c = Tablero[1]->Caja(QStringLiteral("Eti") + Nombre);
    l->setGeometry(c.isEmpty() ? QRect(560, Top, 200, 16) : c);
    return l;
  };
  EtiEjercicio = rotulo(QStringLiteral("Ejercicio"), 4);
  EtiEjercicio->setObjectName(QStringLiteral("EtiEjercicio"));
  EtiSustitutiva = rotulo(QStringLiteral("Sustitutiva"), 20);
  EtiSustitutiva->setObjectName(QStringLiteral("EtiSustitutiva"));
  EtiAnterior = rotulo(QStringLiteral("Anterior"), 36);
  EtiAnterior->setObjectName(QStringLiteral("EtiAnterior"));

  // In the program without a company in the key, EmpresaConsulta is null here and the key is just
  // year and type.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = Modo.FicheroCabecera,
                   .Botones = Botones390(),
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoClaveTercera = EmpresaConsulta,
                   .CampoFoco = Emision,
                   .Construir = true});
  // Hidden until a return has been read, because its visibility depends on the declarant.
  PanelModelo = Panel(this, QStringLiteral("PanelModelo"), QStringLiteral("Impresión"), 470, tbSinBarra);
  PanelModelo->hide();
  PanelFichero = Panel(this, QStringLiteral("PanelFichero"), QStringLiteral("Fichero"), 572, tbSinBarra);
  PanelBorrador = Panel(this, QStringLiteral("PanelBorrador"), QStringLiteral("Borrador"), 674, tbListados);
  PanelBorrador->NoPantalla = false;
  PanelBorrador->NoImpresora = false;
  PanelBorrador->NoPDF = false;
  PanelBorrador->NoMail = false;
  PanelModelo->OnChequear = [this](QObject*, bool& NoSeguir) { PanelModeloChequear(NoSeguir); };
  PanelModelo->OnBotonPulsado = [this](QObject*, int) { PanelModeloBotonPulsado(); };
  PanelFichero->OnChequear = [this](QObject*, bool& NoSeguir) { PanelFicheroChequear(NoSeguir); };
  PanelFichero->OnBotonPulsado = [this](QObject*, int) { PanelFicheroBotonPulsado(); };
  PanelBorrador->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBorradorChequear(NoSeguir); };
  PanelBorrador->OnBotonPulsado = [this](QObject*, int) { PanelBorradorBotonPulsado(); };
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Informe de errores");
  Informe1->Aplicacion = ObtenerAplicacion();

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // The installers set the calculation steps on the screen. Barra1DespuesdeLeer tests each step
  // before calling it, so a program can leave out those it does not have.
  if (contable)
    InstalarCalculosModelo390(*this);
  else
    InstalarCalculosProgramas390(*this);
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  // Type and company are noted before the save because the screen is cleared and the return read
  // again with them afterwards. A blank type counts as 1, the ordinary declaration.
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) {
    TipoDecTemporal = qMax(1, TipoDeclaracion->Valor().toInt());
    EmpresaTemporal = CodigoEmpresa();
  };
  // The same two values are noted before a deletion, where Barra1AntesdeEliminar uses them to find
  // the cells.
  Barra1->OnAntesdeBorrar = [this](QObject*, bool&) {
    TipoDecTemporal = qMax(1, TipoDeclaracion->Valor().toInt());
    EmpresaTemporal = CodigoEmpresa();
  };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeEliminar = [this](QObject*) { Barra1AntesdeEliminar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { InicializarPantalla(); };
  Barra1->OnNuevo = [this](QObject*) { InicializarPantalla(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  Anterior->OnSalidaconCambio = [this](QObject*) { EtiAnterior->setText(Anterior->Text()); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  MostrarPagina(1);
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Gives null when no entry field has that name, so the result has to be tested before use.
TEntrada* TFModelo390::Campo(const QString& Nombre) const { return findChild<TEntrada*>(Nombre); }

// True when the company is not part of the key. The cell store, the keys, the loading of the
// company and the draft printing are chosen by this test.
bool TFModelo390::ProgramaContable() const { return !Modo.EmpresaEnClave; }

int TFModelo390::CodigoEmpresa() const {
  if (EmpresaConsulta) return EmpresaConsulta->Valor().toInt();
  return 1;
}

TAlmacenCeldas390 TFModelo390::Almacen() const {
  if (ProgramaContable()) return AlmacenCeldas390_2014();
  return AlmacenCeldasProgramas390(Modo.FicheroCeldas);
}

// Year, type and, where the company is in the key, its code: {2015, 1} in this program and {2015,
// 1, 23} for company 23 in the others. Reading, saving and deleting build their key here, so they
// reach the same cells.
QVariantList TFModelo390::ClaveCeldas(int Tipo, int Codigo) const {
  QVariantList k{Ejercicio->Valor().toInt(), Tipo};
  if (!ProgramaContable()) k << Codigo;
  return k;
}

void TFModelo390::PrimeraVez() {
  InicializarPantalla();
  TDatosPrincipal& d = DatosPrincipal();
  // The date is a number that starts with the year, so 20150310 / 10000 - 1 gives 2014, the year
  // before the current one.
  int ano = FechaHoy() / 10000 - 1;
  // A year handed over by another screen takes the place of the default. It is set back to 0 so
  // that it serves for one opening only.
  if (d.Modelo390Paso != 0) {
    ano = d.Modelo390Paso;
    d.Modelo390Paso = 0;
  }
  Ejercicio->setValor(ano);
  EjercicioSalidaconCambio();
  // The year may belong to another screen, in which case this one has just been closed and must
  // not go on to read a return.
  if (cerrando) return;
  TipoDeclaracion->setValor(1);
  TipoDeclaracionSalidaconCambio();
  if (ProgramaContable()) {
    // Simulates leaving the last key field, the second here and the third in the programs with a
    // company. Without a chosen company nothing is read, and the focus waits on the company field
    // instead.
    Barra1->SalidaCampoClave(2, this);
    return;
  }
  // The company chosen in the program, when there is one.
  const int empresa = ParametrosActual().EmpresaActual;
  if (empresa != 0) {
    EmpresaConsulta->setValor(empresa);
    Barra1->SalidaCampoClave(3, this);
  } else {
    EmpresaConsulta->Foco();
  }
}

// Chooses the screen by year. For 2011 it opens 136, passes the year in Modelo390Paso and closes
// this screen. From 2014 on no other screen applies and only the year label is refreshed.
void TFModelo390::EjercicioSalidaconCambio() {
  const int y = Ejercicio->Valor().toInt();
  int pantalla = 0;
  // A cleared year hands nothing over.
  if (y > 0 && y <= 2008) pantalla = 134;
  if (y == 2009) pantalla = 135;
  if (y == 2010 || y == 2011) pantalla = 136;
  if (y == 2012 || y == 2013) pantalla = 138;
  if (pantalla == 0) {
    EtiEjercicio->setText(y > 0 ? QString::number(y) : QString());
    return;
  }
  // Set before closing, because PrimeraVez looks at it right after calling this method.
  cerrando = true;
  if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(pantalla, TPasoPantalla{.Modelo390Paso = y});
  close();
}

// Keeps the parts that depend on the type in step: the earlier declaration's number, the X on page
// 1 and the Texto2 mark. The label of the earlier number is emptied in both cases and filled again
// when Anterior changes.
void TFModelo390::TipoDeclaracionSalidaconCambio() {
  const bool sustitutiva = TipoDeclaracion->Valor().toInt() > 1;
  Anterior->setVisible(sustitutiva);
  EtiSustitutiva->setText(sustitutiva ? QStringLiteral("X") : QString());
  EtiAnterior->clear();
  if (TEntrada* t = Campo(QStringLiteral("Texto2"))) t->setEnabled(sustitutiva);
}

// Runs after the bar has read the header. A stored return only gets its cells back and is not
// recalculated, so amounts changed by hand survive. A new one is calculated if the user agrees; a
// refusal leaves it uncalculated.
void TFModelo390::Barra1DespuesdeLeer() {
  const int ano = Ejercicio->Valor().toInt();
  if (ano <= 0) return;
  if (ano > AnoVersion) {
    MensajeAviso(QStringLiteral("El programa no permite emitir el modelo 390 del ejercicio indicado"));
    // A year beyond the limit is cleared and the focus returns to it, so the user cannot go on
    // with that key.
    Ejercicio->setValor(0);
    Ejercicio->Foco();
    return;
  }
  try {
    // The other programs load the chosen company's record themselves.
    if (ProgramaContable()) CargarEmpresaActual();
    // Comes before the stored cells are loaded, so on a saved return the stored values replace
    // what this step wrote in the same fields.
    if (CalcularIdentificacion) CalcularIdentificacion(*this);
    // The printed form is for a natural person: the company the return is
    // of (the open one, loaded above, or the one chosen in the program).
    PanelModelo->setVisible(!DatosEmpresaActual().EsSociedad);
    if (!Barra1->Insertar) {
      CeldasACampos390(this, LeerCeldas390(Almacen(), ClaveCeldas(qMax(1, TipoDeclaracion->Valor().toInt()),
                                                                  CodigoEmpresa())));
      return;
    }
    // The exemption changes only the text of the question. An exempt company can still have its
    // return calculated.
    const bool exenta = Exenta ? Exenta(*this) : ExentaModelo390(EpigrafesActividades390());
    Mensaje = exenta
                  ? QStringLiteral("La empresa, por la actividad que desarrolla, está exenta de presentar el modelo 390")
                  : QStringLiteral("El modelo 390 no está calculado");
    if (!Confirmar(Mensaje, QStringLiteral("¿Desea realizar el cálculo?"), true)) return;
    // The steps run in a fixed order on the same fields, and the page 7 step only when
    // ProrrataFinal is not 0 once the accounting step is over. An ErrorPrograma in one step skips
    // the later ones and the emission date, but what the earlier steps wrote stays on the screen.
    if (CalculosPagina1) CalculosPagina1(*this);
    if (CalculoContabilidad) CalculoContabilidad(*this);
    if (ProrrataFinal != 0 && CalculosPagina7) CalculosPagina7(*this);
    if (CalculoEstimacion) CalculoEstimacion(*this);
    if (CalculoImpuestos) CalculoImpuestos(*this);
    Emision->setValor(FechaHoy());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFModelo390::Barra1OtrosProcesos() {
  // Inside the bar's save: the cells and the stamps go with the header.
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = qMax(1, TipoDeclaracion->Valor().toInt());
  // Starts from a fresh value so that nothing of a previous output remains. The draft is printed
  // after the screen has been cleared and read again, so it takes its year, type and company from
  // this copy and not from the fields.
  SalidaGrabada = TDatosSalida390();
  SalidaGrabada.Internet = ProcesoInternet;
  SalidaGrabada.Ano = ano;
  SalidaGrabada.TipoDeclaracion = tipo;
  SalidaGrabada.Anterior = Anterior->Text();
  SalidaGrabada.FechaEmision = Emision->Valor().toInt();
  SalidaGrabada.Celdas = CeldasDeCampos390(this);
  if (!ProgramaContable()) {
    // The other programs name the file and stamp the header by company,
    // and set the folder on their own parameters screen.
    SalidaGrabada.Programa = Modo.Programa;
    SalidaGrabada.Empresa = CodigoEmpresa();
    // The mode is captured by value, so the callback does not depend on this screen still existing
    // when it is called.
    SalidaGrabada.AbrirParametros = [m = Modo] { AbrirParametrosModelo390(m); };
  }
  GrabarCeldas390(Almacen(), ClaveCeldas(tipo, CodigoEmpresa()), SalidaGrabada.Celdas);
  // The parts of the header's key are joined by character 0x00FF: year 2015, type 1 and company 23
  // give three parts in that order, and this program stops after the second.
  QString clave = QString::number(ano) + QChar(0x00FF) + QString::number(tipo);
  if (!ProgramaContable()) clave += QChar(0x00FF) + QString::number(CodigoEmpresa());
  // A save that changed something sets both output dates back to 0, since an earlier output no
  // longer matches the return. Saves started by the form or file panel skip this, because the
  // stamp after the save deals with those dates.
  if (!ProcesoListado && !ProcesoInternet && Barra1->HayModificacion())
    ModificarRegistro(Modo.FicheroCabecera, clave, QStringLiteral("FECLIS,FECFIC"),
                      QStringLiteral("0") + QChar(0x00FF) + QStringLiteral("0"));
}

void TFModelo390::Barra1DespuesdeGrabar() {
  // Once committed: the output a panel asked for, and its stamp by an
  // update of its own; a failed output never undoes the saved return.
  if (ProcesoListado || ProcesoInternet) {
    const bool generado = GenerarFicheroXML();
    // Called after a failed generation too, with generado false, so the stamping function learns
    // the result in both cases.
    SellarSalida390_2014(Modo.FicheroCabecera, SalidaGrabada.Ano, SalidaGrabada.TipoDeclaracion,
                         SalidaGrabada.Internet, generado, SalidaGrabada.Empresa);
  }
  const int ano = Ejercicio->Valor().toInt();
  // Silenced for the saves that a panel starts, where the save is only a step towards the output.
  if (!NoSacarMensaje) MensajeAviso(QStringLiteral("El modelo se ha grabado correctamente"));
  InicializarPantalla();
  // The saved return read again.
  if (ano > 0) Ejercicio->setValor(ano);
  // The key is restored from the values noted before the save, and leaving the last key field then
  // makes the bar read the return back.
  TipoDeclaracion->setValor(TipoDecTemporal);
  if (ProgramaContable()) {
    Barra1->SalidaCampoClave(2, this);
    return;
  }
  EmpresaConsulta->setValor(EmpresaTemporal);
  Barra1->SalidaCampoClave(3, this);
}

// Uses the key noted when the deletion began, not what the key fields hold at this point.
void TFModelo390::Barra1AntesdeEliminar() {
  BorrarCeldas390(Almacen(), ClaveCeldas(TipoDecTemporal, EmpresaTemporal));
}

// Each row gives the current page, the page to go to and the field that takes the focus. Functions
// 10 and 31 go back, 11 and 34 forward. From page 4, forward leads to page 7 and Importe85 in this
// program, but to page 5 and Texto73 in the others. At the first or last page no row matches and
// nothing happens.
void TFModelo390::Barra1Funcion(int Funcion) {
  struct TPaso {
    int Desde, Hacia;
    const char* Foco;
  };
  // This program never shows pages 5 and 6; the other programs do.
  static const TPaso atras[] = {{2, 1, "Texto4"},     {3, 2, "Importe1"},   {4, 3, "Importe190"},
                                {7, 4, "Importe208"}, {8, 7, "Importe85"},  {9, 8, "Importe230"}};
  static const TPaso adelante[] = {{1, 2, "Importe1"},  {2, 3, "Importe190"}, {3, 4, "Importe208"},
                                   {4, 7, "Importe85"}, {7, 8, "Importe230"}, {8, 9, "Importe139"}};
  static const TPaso atrasOtros[] = {{2, 1, "Texto4"},     {3, 2, "Importe1"}, {4, 3, "Importe190"},
                                     {5, 4, "Importe208"}, {6, 5, "Texto73"},  {7, 6, "Texto75"},
                                     {8, 7, "Importe85"},  {9, 8, "Importe230"}};
  static const TPaso adelanteOtros[] = {{1, 2, "Importe1"},  {2, 3, "Importe190"}, {3, 4, "Importe208"},
                                        {4, 5, "Texto73"},   {5, 6, "Texto75"},    {6, 7, "Importe85"},
                                        {7, 8, "Importe230"}, {8, 9, "Importe139"}};
  const bool contable = ProgramaContable();
  auto ir = [this](const auto& Tabla) {
    for (const TPaso& p : Tabla)
      if (p.Desde == Pagina) {
        MostrarPagina(p.Hacia);
        if (TEntrada* e = Campo(QLatin1String(p.Foco))) e->Foco();
        // The return is needed because MostrarPagina changes Pagina. Without it, going forward
        // from page 1 would match the row for page 2 next, and the loop would run on to page 9.
        return;
      }
  };
  if (Funcion == 10 || Funcion == 31) contable ? ir(atras) : ir(atrasOtros);
  if (Funcion == 11 || Funcion == 34) contable ? ir(adelante) : ir(adelanteOtros);
}

// Reads the whole screen into a box map, computes there and writes back, so the calculation never
// sees a half-updated screen. The three methods below follow the same pattern.
void TFModelo390::CalcularTotales() {
  TCasillas390 k = CasillasDeCampos390(this);
  CalcularTotales390_2014(k, MoEuros);
  CasillasACampos390(this, k);
}

// This calculation and those of boxes 653 and 654 also receive Prorratas, which the screen keeps
// between calls; the general totals do not use it.
void TFModelo390::CalculosPagina6() {
  TCasillas390 k = CasillasDeCampos390(this);
  CalculosPagina6_390(k, Prorratas, MoEuros);
  CasillasACampos390(this, k);
}

void TFModelo390::Calculo653() {
  TCasillas390 k = CasillasDeCampos390(this);
  Calculo653_390(k, Prorratas, MoEuros);
  CasillasACampos390(this, k);
}

void TFModelo390::Calculo654() {
  TCasillas390 k = CasillasDeCampos390(this);
  Calculo654_390(k, Prorratas, MoEuros);
  CasillasACampos390(this, k);
}

// Leaves one board visible and records its number, on which Barra1Funcion bases the next move. The
// container is resized because the boards can differ in height, and the scroll goes back to the
// top so that a page does not open at the position of the previous one.
void TFModelo390::MostrarPagina(int Numero) {
  for (int i = 1; i <= 9; ++i) Tablero[i]->setVisible(i == Numero);
  Pagina = Numero;
  if (Desplazamiento->widget()) Desplazamiento->widget()->adjustSize();
  Desplazamiento->verticalScrollBar()->setValue(0);
}

// The printed form requires the same data as the file.
void TFModelo390::PanelModeloChequear(bool& NoSeguir) {
  PanelFicheroChequear(NoSeguir);
}

// In this program Empresa was set to 1 when the screen was built, so the company test matters in
// the others, where none may have been chosen. NoSeguir tells the panel to stop.
void TFModelo390::PanelFicheroChequear(bool& NoSeguir) {
  const int empresa = Empresa ? Empresa->Valor().toInt() : CodigoEmpresa();
  if (Ejercicio->Valor().toInt() != 0 && TipoDeclaracion->Valor().toInt() != 0 && empresa != 0)
    return;
  MensajeAviso(QStringLiteral("Faltan datos para generar modelo"));
  NoSeguir = true;
}

void TFModelo390::PanelBorradorChequear(bool& NoSeguir) {
  const int empresa = Empresa ? Empresa->Valor().toInt() : CodigoEmpresa();
  if (Ejercicio->Valor().toInt() != 0 && TipoDeclaracion->Valor().toInt() != 0 && empresa != 0)
    return;
  MensajeAviso(QStringLiteral("Faltan datos para generar el borrador del modelo"));
  NoSeguir = true;
}

// The flags act as arguments to the save: Barra1OtrosProcesos and Barra1DespuesdeGrabar read them
// while Grabacion runs. They must be set before it and cleared after it, or the next ordinary save
// would also produce an output and show no message.
void TFModelo390::PanelModeloBotonPulsado() {
  ProcesoListado = true;
  ProcesoInternet = false;
  NoSacarMensaje = true;
  Barra1->Grabacion();
  ProcesoListado = ProcesoInternet = NoSacarMensaje = false;
}

// Differs from the printed form only in ProcesoInternet, which travels in SalidaGrabada.Internet.
void TFModelo390::PanelFicheroBotonPulsado() {
  ProcesoListado = false;
  ProcesoInternet = true;
  NoSacarMensaje = true;
  Barra1->Grabacion();
  ProcesoListado = ProcesoInternet = NoSacarMensaje = false;
}

// With both output flags off, the save neither generates the file nor stamps the header. The draft
// follows only when Grabacion succeeds, because it prints the return that has just been saved.
void TFModelo390::PanelBorradorBotonPulsado() {
  ProcesoListado = ProcesoInternet = false;
  NoSacarMensaje = true;
  if (Barra1->Grabacion()) {
    // The other programs hold the chosen company's record already.
    if (ProgramaContable()) CargarEmpresaActual();
    // The draft is always a PDF document, whatever output was chosen.
    Formato = 3;
    ImprimirBorrador();
  }
  NoSacarMensaje = false;
}

// By now the return is saved, so an ErrorPrograma becomes a message and a false result instead of
// reaching the bar.
bool TFModelo390::GenerarFicheroXML() {
  try {
    return GenerarFicheroXML390_2014(*Informe1, SalidaGrabada);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
}

// Only the file names and the key are passed, not the cells on the screen.
void TFModelo390::ImprimirBorrador() {
  try {
    if (ProgramaContable())
      ImprimirBorradorGuardado390_2014(Modo.FicheroCabecera, SalidaGrabada.Ano, SalidaGrabada.TipoDeclaracion);
    else
      ImprimirBorradorProgramas390_2014(Modo.Programa, Modo.FicheroCabecera, Modo.FicheroCeldas, SalidaGrabada.Ano,
                                        SalidaGrabada.TipoDeclaracion, SalidaGrabada.Empresa);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Empties the cell fields but not the key fields, whose names do not follow the cell naming rule.
// The labels that depend on the key are therefore filled again from year and type. Used for the
// first opening, a new return, after a deletion and before a saved return is read back.
void TFModelo390::InicializarPantalla() {
  for (QLabel* l : findChildren<QLabel*>())
    if (l->objectName().startsWith(QLatin1String("Acr"))) l->clear();
  LimpiarCampos390(this);
  PanelModelo->hide();
  const int ano = Ejercicio->Valor().toInt();
  EtiEjercicio->setText(ano != 0 ? QString::number(ano) : QString());
  if (TipoDeclaracion->Valor().toInt() == 2) {
    EtiSustitutiva->setText(QStringLiteral("X"));
    EtiAnterior->setText(Anterior->Text());
  }
  MostrarPagina(1);
}
