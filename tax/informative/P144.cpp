/*
 * Builds and runs the screen of return 349, a header keyed by year, kind and period with operator
 * lines beneath it. Barra1 handles the header and Barra2 the lines, which wait in the temporary
 * detail of Barra1 until the save. Before a read the screen works out whether the previous month
 * is missing; after it, a new declaration is offered for calculation, with both months added
 * together if the user agrees. Every save takes the lines out, renumbers them and loads them back.
 * The file and the listing copy what they need from the screen before saving, and run only if the
 * save succeeds.
 */
#include "tax/informative/P144.h"

#include <QDate>
#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Condiciones.h"
#include "data/LocalizarRegistros.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/informative/CalculoModelo349.h"
#include "tax/data/informative/Fichero349.h"

namespace {

constexpr int kAncho = 760;
constexpr int kAlto = 560;
// File number of the headers, used by Barra1 and by the search for the previous month; kLineas
// serves Barra2 and the listing.
constexpr int kCabeceras = 432;
constexpr int kLineas = 433;
// Width kept for the line bar to the left of the grid: the grid starts at 8 + 39 = 47 and is 760 -
// 20 - 39 = 701 wide.
constexpr int kAnchoBarra = 39;

// The order has to match, value by value, the rows built in CargarLineas: thirteen names for
// thirteen values, with the earlier year (EJEDE) before the earlier period (PERDE).
const QString kColumnas = QStringLiteral("ANO,TIPDEC,PER,LIN,CODPAS,NIF,NOM,BASIMP,CLA,RECANT,BIDEC,EJEDE,PERDE");

QStringList BotonesF144() {
  // The place of a button in the second list is its function number: the file button is seventh
  // and Barra1Funcion answers to 7. The blank entries hold the places between, so removing one
  // would shift the buttons after it.
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("9*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar datos del modelo"),
                        QStringLiteral("Borrado*Borrar datos del modelo"),
                        QStringLiteral("Nuevo*Limpiar campos de la pantalla"), QString(), QString(), QString(),
                        QStringLiteral("BAR21*Generar fichero para presentación telemática"), QString(),
                        QStringLiteral("BAR43*Listado de Borrador")});
}

// The period options; the position of each is the stored PER.
QStringList OpcionesPeriodo() {
  // Positions count from 1: January is 1, December 12, the first quarter 14, the fourth 17 and the
  // annual option 19. Adding or removing an entry, dashes included, would change the meaning of
  // the periods already stored.
  return {QStringLiteral("01 - Enero"),      QStringLiteral("02 - Febrero"),    QStringLiteral("03 - Marzo"),
          QStringLiteral("04 - Abril"),      QStringLiteral("05 - Mayo"),       QStringLiteral("06 - Junio"),
          QStringLiteral("07 - Julio"),      QStringLiteral("08 - Agosto"),     QStringLiteral("09 - Septiembre"),
          QStringLiteral("10 - Octubre"),    QStringLiteral("11 - Noviembre"),  QStringLiteral("12 - Diciembre"),
          QStringLiteral("------------------"), QStringLiteral("1T - Trimestre 1"), QStringLiteral("2T - Trimestre 2"),
          QStringLiteral("3T - Trimestre 3"), QStringLiteral("4T - Trimestre 4"), QStringLiteral("-------------------"),
          QStringLiteral("OA - Anual")};
}

QStringList OpcionesClave() {
  // The position, 1 to 7, is what CLA stores, so the order has to agree with the letters that
  // LetraClave349 returns.
  return {QStringLiteral("E - Entregas intracomunitarias"),
          QStringLiteral("S - Prestación intracomunitaria de servicios"),
          QStringLiteral("A - Adquisiciones intracomunitarias"),
          QStringLiteral("I - Adquisición intracomunitaria de servicios"),
          QStringLiteral("T - Entregas en operaciones trianguales"),
          QStringLiteral("M - Entregas intracomunitarias art. 27.12º Ley I.V.A."),
          QStringLiteral("H - Entregas intracomunitarias art. 86.tres Ley I.V.A.")};
}

// The two rows of dashes in the period list can be chosen like any option but name no period.
bool Separador(int Periodo) { return Periodo == 13 || Periodo == 18; }

}  // namespace

// The bars are created bare at the start and configured with Aplicar near the end, because their
// properties point to fields, a grid and another bar that have to exist by then.
TF144::TF144(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F144"));
  setWindowTitle(QStringLiteral("Modelo 349"));
  setTag(144);
  resize(kAncho, kAlto);

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = kLineas;
  Informe1->Titulo = QStringLiteral("Datos 349");
  // The clave is the sixth column here, and EscribirClaveListado recognises it by that number;
  // moving it means changing both.
  Informe1->Cabecera = {QStringLiteral("{1}1{4}LIN{5}Línea{7}1{9}2"), QStringLiteral("{1}1{4}CODPAS{5}Pais{7}50{9}1"),
                        QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}90{9}1"), QStringLiteral("{1}1{4}NOM{5}Nombre{7}200{9}1"),
                        QStringLiteral("{1}1{4}BASIMP{5}Importe{7}470{9}14{25}*"),
                        QStringLiteral("{1}1{4}CLA{5}Clave{7}570{9}1")};
  // Has no file of its own: it is handed to EntregarFichero349 to list the errors found while the
  // file is made.
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Titulo = QStringLiteral("Errores producidos en el Modelo 349");
  Informe2->Cabecera = {QStringLiteral("{1}1{4}TEX{5}Error{7}1{9}1")};
  // The two handlers work as a pair through TipoClave: the first keeps the letter of the row, the
  // second puts it in the text printed.
  Informe1->OnChequeoLinea = [this](bool&) { LeerClaveListado(); };
  Informe1->OnListaLinea = [this](QObject* Control, QString& Texto) { EscribirClaveListado(Control, Texto); };

  // The line bar first, so that the keys the last bar of a window gets
  // reach the declaration's bar.
  auto* sitio = new QWidget(this);
  sitio->setGeometry(4, 130, kAnchoBarra, 206);
  Barra2 = new TBarra(this, sitio, {.Name = QStringLiteral("Barra2")});
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Ano = new TEntrada(this, this,
                     {.Name = QStringLiteral("Ano"), .Left = 8, .Top = 40, .Barra = 1, .Field = QStringLiteral("ANO"),
                      .Tipo = Entero, .LongitudEdit = 4, .Obligatorio = true, .Titulo = QStringLiteral("Año"),
                      .TituloEsp = 35, .EdicionWidth = 50});
  TipoDeclaracion = CampoTipoDeclaracionModelo(this, 110);
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 460, .Top = 40, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Field = QStringLiteral("PER"), .Tipo = Entero,
                          .Obligatorio = true, .Titulo = QStringLiteral("Periodo"), .TituloEsp = 55,
                          .ComboWidth = 160, .Items = OpcionesPeriodo()});
  Fecha = CampoFechaEmisionModelo(this, 8, 70, false);
  DeclaracionAnterior = CampoAnteriorModelo(this, QStringLiteral("DeclaracionAnterior"), 230, 70);
  // Starts hidden; Barra1AntesdeLeer shows it for the periods where a change of periodicity can
  // arise.
  Periodicidad = new TEntrada(this, this,
                              {.Name = QStringLiteral("Periodicidad"), .Left = 540, .Top = 70, .Barra = 1,
                               .TipoEntrada = TeCheck, .Field = QStringLiteral("CAMPER"),
                               .Titulo = QStringLiteral("Cambio de periodicidad"), .TituloEsp = 160,
                               .Visible = false});

  // The lines.
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 8 + kAnchoBarra, .Top = 130,
                       .Width = kAncho - 20 - kAnchoBarra, .Lineas = 10, .Columnas = QStringLiteral("5,X")});
  Tabla1->setColumns({{QStringLiteral("LIN"), QStringLiteral("Línea"), 50, Qt::AlignRight},
                      {QStringLiteral("CODPAS"), QStringLiteral("País"), 40, Qt::AlignLeft},
                      {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 120, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre"), 250, Qt::AlignLeft},
                      {QStringLiteral("BASIMP"), QStringLiteral("B. Imponible"), 110, Qt::AlignRight},
                      {QStringLiteral("CLA"), QStringLiteral("Clave"), 45, Qt::AlignLeft},
                      {QStringLiteral("RECANT"), QStringLiteral("Rect."), 40, Qt::AlignLeft}});
  // CLA holds a number, and this handler swaps it for its letter in the grid.
  Tabla1->OnEscritura = [this](const TColumna& c, QString& v) { Tabla1Escritura(c, v); };

  auto campo = [this](QWidget* Padre, PropiedadesEntrada p) { return CampoLineaModelo(this, Padre, 2, p); };
  auto oculto = [this](const char* Nombre, const char* Columna) {
    return ClaveLineaModelo(this, this, 2, Nombre, Columna, 350);
  };
  // The hidden fields form the key of a line: the first three repeat the year, kind and period of
  // the header, and the line number completes it.
  AnoLinea = oculto("AnoLinea", "ANO");
  TipoLinea = oculto("TipoLinea", "TIPDEC");
  PeriodoLinea = oculto("PeriodoLinea", "PER");
  Linea = oculto("Linea", "LIN");
  constexpr int f1 = 356, f2 = 386, f3 = 416;
  // The code typed is looked up by PAIFIS in file 912, and the name found there is shown beside
  // it.
  Pais = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Pais"), .Left = 8, .Top = f1, .Barra = 2, .Field = QStringLiteral("CODPAS"),
       .TipodeBarra = Detalle, .Obligatorio = true, .FicheroSalida = 912, .CampoEntrada1 = QStringLiteral("PAIFIS"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("PAIFIS(40/País),NOM(300/Nombre)"),
       .Tipo = ecTexto, .Mayusculas = true, .LongitudEdit = 2, .Titulo = QStringLiteral("País"), .TituloEsp = 35,
       .WidthEntrada = 35, .WidthSalida = 150});
  NIF = campo(this, {.Name = QStringLiteral("NIF"), .Left = 290, .Top = f1, .Field = QStringLiteral("NIF"),
                     .LongitudEdit = 14, .Mayusculas = true, .Obligatorio = true,
                     .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 40, .EdicionWidth = 115});
  Nombre = campo(this, {.Name = QStringLiteral("Nombre"), .Left = 455, .Top = f1, .Field = QStringLiteral("NOM"),
                        .LongitudEdit = 40, .Mayusculas = true, .Obligatorio = true,
                        .Titulo = QStringLiteral("Nombre"), .TituloEsp = 55, .EdicionWidth = 240});
  BaseImponible = campo(this, {.Name = QStringLiteral("BaseImponible"), .Left = 8, .Top = f2,
                               .Field = QStringLiteral("BASIMP"), .Tipo = TEntradaTipo::Importe,
                               .Titulo = QStringLiteral("Base Imponible"), .TituloEsp = 100, .EdicionWidth = 110});
  // An options field of integer type: the value kept is the position in the list, not the letter.
  Clave = campo(this, {.Name = QStringLiteral("Clave"), .Left = 260, .Top = f2, .TipoEntrada = TeOpciones,
                       .Field = QStringLiteral("CLA"), .Tipo = Entero, .Obligatorio = true,
                       .Titulo = QStringLiteral("Clave"), .TituloEsp = 45, .ComboWidth = 370,
                       .Items = OpcionesClave()});
  Rectificacion = campo(this, {.Name = QStringLiteral("Rectificacion"), .Left = 8, .Top = f3,
                               .TipoEntrada = TeCheck, .Field = QStringLiteral("RECANT"),
                               .Titulo = QStringLiteral("Línea de rectificación"), .TituloEsp = 150,
                               .UltimoDetalle = true});
  // The three fields about the earlier declaration are children of this box, so showing or hiding
  // the box does the same to all of them.
  GrupoAnterior = new QGroupBox(QStringLiteral("Datos de la declaración anterior "), this);
  GrupoAnterior->setObjectName(QStringLiteral("GrupoAnterior"));
  GrupoAnterior->setGeometry(8, f3 + 30, kAncho - 16, 62);
  BaseDeclarada = campo(GrupoAnterior, {.Name = QStringLiteral("BaseDeclarada"), .Left = 8, .Top = 24,
                                        .Field = QStringLiteral("BIDEC"), .Tipo = TEntradaTipo::Importe,
                                        .Titulo = QStringLiteral("Base imponible"), .TituloEsp = 100,
                                        .EdicionWidth = 110});
  // Uses the same list as the header's period, so PERDE and PER share one numbering.
  PeriodoDeclarado = campo(GrupoAnterior, {.Name = QStringLiteral("PeriodoDeclarado"), .Left = 250, .Top = 24,
                                           .TipoEntrada = TeOpciones, .Field = QStringLiteral("PERDE"),
                                           .Tipo = Entero, .Titulo = QStringLiteral("Periodo"), .TituloEsp = 55,
                                           .ComboWidth = 160, .Items = OpcionesPeriodo()});
  EjercicioDeclarado = campo(GrupoAnterior, {.Name = QStringLiteral("EjercicioDeclarado"), .Left = 510, .Top = 24,
                                             .Field = QStringLiteral("EJEDE"), .Tipo = Entero, .LongitudEdit = 4,
                                             .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 65,
                                             .EdicionWidth = 50});
  // Hidden until a line marked as a rectification is read or the mark is set.
  GrupoAnterior->setVisible(false);

  // Each bar names the other as its related bar, and both send the focus to Pais, the first field
  // typed in a line.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kCabeceras,
                   .Botones = BotonesF144(),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ano,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoClaveTercera = Periodo,
                   .CampoFoco = Pais,
                   .Construir = true});
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Fichero = kLineas,
                   .Botones = BotonesLineasModelo(),
                   .TipoBarra = Detalle1,
                   .BarraRelacionada1 = Barra1,
                   .Grid = Tabla1,
                   .CampoClavePrimera = AnoLinea,
                   .CampoClaveSegunda = TipoLinea,
                   .CampoClaveTercera = PeriodoLinea,
                   .CampoClaveCuarta = Linea,
                   .CampoFoco = Pais,
                   .Ultimo = true,
                   .Construir = true});

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnAntesdeLeer = [this](QObject*, bool&) { Barra1AntesdeLeer(); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool&) { Barra1AntesdeGrabar(); };
  Barra1->OnComprobarListado = [this](QObject*, bool& SiListar) { Barra1ComprobarListado(SiListar); };
  // Saving, deleting or starting a new record leaves no marked line in the entry fields, so these
  // events hide the box without looking at the mark; reading a line or changing the mark does look
  // at it.
  Barra1->OnDespuesdeGrabar = [this](QObject*) { OcultarAnterior(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { OcultarAnterior(); };
  Barra1->OnNuevo = [this](QObject*) { OcultarAnterior(); };
  Barra2->OnDespuesdeBorrar = [this](QObject*) { OcultarAnterior(); };
  Barra2->OnNuevo = [this](QObject*) { OcultarAnterior(); };
  Barra2->OnDespuesdeLeer = [this](QObject*) { MostrarAnterior(); };
  Rectificacion->OnChange = [this](QObject*) { MostrarAnterior(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF144::~TF144() = default;

void TF144::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // Proposes the current year: 20240115 / 10000 gives 2024.
  Ano->setValor(FechaHoy() / 10000);
  TipoDeclaracion->setValor(1);
  // Year and kind are already proposed, so the period is the one part of the key left to give.
  Periodo->setFocus();
  PrimerPaso = true;
}

void TF144::TipoDeclaracionSalidaconCambio() {
  // The number of the earlier declaration has no use in kind 1, the one proposed on opening, so it
  // shows only for the others.
  DeclaracionAnterior->setVisible(TipoDeclaracion->Valor().toInt() != 1);
}

void TF144::Barra1AntesdeLeer() {
  // Both are reset before the early return; otherwise the answer worked out for an earlier key
  // would reach Barra1DespuesdeLeer.
  Periodicidad->setVisible(false);
  NoExisteAnterior = false;
  const int per = Periodo->Valor().toInt();
  // Only kind 1 and the second month of each quarter go on: February, May, August and November.
  if (TipoDeclaracion->Valor().toInt() != 1 || (per != 2 && per != 5 && per != 8 && per != 11)) return;
  Periodicidad->setVisible(true);
  // For May (5) it looks for April (4) of the same year in kind 1. The smallest period that
  // arrives here is 2, so the search never has to go back to another year.
  NoExisteAnterior = !LocalizarRegistro3Claves(kCabeceras, Ano->Valor().toInt(), 1, per - 1);
}

void TF144::Barra1DespuesdeLeer() {
  TipoDeclaracionSalidaconCambio();
  OcultarAnterior();
  // A stored declaration keeps its lines: the calculation is offered only for a new one.
  if (!Barra1->Insertar) return;
  // A declaration not yet saved.
  if (!ConfirmarCalculoModelo(349, TipoDeclaracion->Valor().toInt())) return;
  bool acumular = false;
  // Asked only when the previous month was found missing. The answer sets or clears the mark and
  // also decides the calculation, so the two cannot disagree.
  if (NoExisteAnterior) {
    acumular = Confirmar(QStringLiteral("El modelo del periodo anterior no está grabado"),
                         QStringLiteral("Confirme si desea acumular los dos periodos y realizar cambio de periodicidad"),
                         true);
    Periodicidad->setValor(acumular ? QStringLiteral("*") : QString());
  }
  // With May on the screen, April missing and the user agreeing, the calculation receives period 5
  // and true.
  CalcularModelo349(acumular);
}

void TF144::CalcularModelo349(bool Acumular) {
  try {
    // The :: reaches the free function; the method of the same name hides it here. The result is
    // complete before CargarLineas runs, so an error in the calculation leaves the lines on the
    // screen untouched.
    const QList<TLineaOperador349> l =
        ::CalcularModelo349(Ano->Valor().toInt(), Periodo->Valor().toInt(), Acumular);
    CargarLineas(l);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    // Leaves without changing the emission date, which is set only after a calculation that
    // worked.
    return;
  }
  // The detail may be missing or closed, so both are checked before moving to its first row.
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) d->First();
  Barra2->NuevoDetalle(true);
  Fecha->setValor(FechaHoy());
}

// Builds a fresh list from the rows waiting in the detail of Barra1; changing it alters nothing on
// the screen until CargarLineas puts it back.
QList<TLineaOperador349> TF144::Lineas() const {
  QList<TLineaOperador349> r;
  RecorrerLineasModelo(Barra1, [&r](const TFilaLineasModelo& f) {
    r << LineaOperador349DeFila(f);
  });
  return r;
}

void TF144::CargarLineas(const QList<TLineaOperador349>& Lineas) {
  // Cleared before the test for an empty list, so loading no lines empties the detail instead of
  // keeping the old ones.
  Barra1->BorrarTemporal(1);
  if (Lineas.isEmpty()) return;
  TResultadoSQL filas;
  filas.Columnas = kColumnas.split(QLatin1Char(','));
  // The key comes from the header fields and not from the lines, so every row loaded belongs to
  // the declaration on the screen.
  const int ano = Ano->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  for (const TLineaOperador349& l : Lineas)
    filas.Filas << QVariantList{ano,
                                tipo,
                                per,
                                l.Linea,
                                l.Pais,
                                l.NIF,
                                l.Nombre,
                                l.BaseImponible,
                                l.Clave,
                                l.Rectificacion ? QStringLiteral("*") : QString(),
                                l.BaseDeclarada,
                                l.EjercicioDeclarado,
                                l.PeriodoDeclarado};
  // The rows are added in a single call once the whole set is built.
  Barra1->AnadirLineasDetalle(1, filas);
}

// Runs on every save, those started by the file and the listing included, so the outputs find the
// lines already renumbered.
void TF144::Barra1AntesdeGrabar() {
  TVentanaProceso proceso(QStringLiteral("Reordenando registros"), false);
  QList<TLineaOperador349> l = Lineas();
  // Works on the list in place; the lines reach the save only because CargarLineas loads them
  // again below.
  RenumerarModelo349(l);
  CargarLineas(l);
}

// Only ever sets SiListar to false, so the caller has to pass it in as true. A period of 13 or 18,
// the rows of dashes, is refused like an empty one.
void TF144::Barra1ComprobarListado(bool& SiListar) {
  const int per = Periodo->Valor().toInt();
  if (Ano->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0 || per == 0 || Separador(per))
    SiListar = false;
}

void TF144::Barra1Funcion(int Funcion) {
  // These are the listing outputs, the same range as in the 347 screen; of the rest only 7, the
  // file, does anything.
  if (Funcion >= 21 && Funcion <= 25) {
    ListarLineas(Funcion);
    return;
  }
  if (Funcion == 7) GenerarFichero349();
}

void TF144::GenerarFichero349() {
  const int ano = Ano->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  if (ano == 0 || per == 0) {
    // The key still to be given is said, as the save says it.
    Barra1->AvisarClaveIncompleta();
    return;
  }
  // A row of dashes counts as no period, and the output ends without a message.
  if (Separador(per)) return;
  // Both limits are included: 2007 passes, 2006 is refused.
  if (ano < 2007 || ano > DatosPrincipal().AnoVersion2) {
    MensajeAviso(QStringLiteral("No se puede generar el fichero del ejercicio indicado"));
    return;
  }
  // The declaration's key and data as saved: the bar may start a new
  // record once it has written them.
  TPeticionFichero349 p;
  p.Ejercicio = ano;
  p.TipoDeclaracion = TipoDeclaracion->Valor().toInt();
  p.Periodo = per;
  p.Anterior = DeclaracionAnterior->Text().trimmed();
  // Taken from the check on the screen, where "*" means marked; calculating with both months added
  // together marks it too.
  p.CambioPeriodo = Periodicidad->Valor().toString().trimmed() == QStringLiteral("*");
  if (TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  // If the save does not go through there is no file, and the request already filled in is simply
  // dropped.
  if (!GrabarConMarca(Barra1, SiGenerarFichero)) return;
  // The file is written from the declaration as committed.
  try {
    // Informe2 goes along for the errors found in the lines, while an ErrorPrograma ends in a
    // message.
    EntregarFichero349(p, *Informe2);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

QString TF144::TituloListado(int Ejercicio, int per) {
  QString t = QStringLiteral("Datos Modelo 349. Ejercicio ") + QString::number(Ejercicio) + QStringLiteral(". ");
  static const char* const trimestres[] = {"Periodo 1T (Primer trimestre)", "Periodo 2T (Segundo trimestre)",
                                           "Periodo 3T (Tercer trimestre)", "Periodo 4T (Cuarto trimestre)"};
  // The month name is taken from the options list: for 3, the entry at index 2 is "03 - Marzo",
  // and mid(5) drops the five characters before "Marzo".
  if (per >= 1 && per <= 12)
    t += QStringLiteral("Periodo ") + TextoPeriodo349(per) + QStringLiteral(" (") +
         OpcionesPeriodo().at(per - 1).mid(5) + QLatin1Char(')');
  else if (per >= 14 && per <= 17)
    t += QString::fromLatin1(trimestres[per - 14]);
  else if (per == kPeriodoAnual349)
    t += QStringLiteral("Periodo OA (Anual)");
  // A period outside the three cases, such as 13 or 18, adds nothing, and the title ends after the
  // year.
  return t;
}

void TF144::ListarLineas(int Salida) {
  const int ano = Ano->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  // Has to start as true, because the check below only ever turns it to false.
  bool lista = true;
  Barra1ComprobarListado(lista);
  if (!lista) return;
  // The key as typed: the save may leave the bar on a new record.
  if (!Barra1->Grabacion()) return;
  Informe1->Inicializar();
  Informe1->Titulo = TituloListado(ano, per);
  // Only function 24, the mail output, needs the company's address.
  if (Salida == 24) Informe1->EMail = ParametrosActual().EMail;
  // Uses the copies taken before the save, so the listing keeps to the declaration just saved even
  // if the screen has moved on.
  Informe1->Filtrado = TCadenaFiltro{Igual(QStringLiteral("ANO"), ano), Igual(QStringLiteral("TIPDEC"), tipo),
                                     Igual(QStringLiteral("PER"), per)};
  try {
    Informe1->Listar(Salida, QStringLiteral("ANO,TIPDEC,PER,LIN"));
  } catch (const std::exception& e) {
    MensajeAviso(QString::fromLocal8Bit(e.what()));
  }
}

void TF144::OcultarAnterior() { GrupoAnterior->setVisible(false); }

// Serves both the reading of a line and a change of the mark, so the box follows the value in the
// field whichever way it got there.
void TF144::MostrarAnterior() {
  GrupoAnterior->setVisible(Rectificacion->Valor().toString().trimmed() == QStringLiteral("*"));
}

void TF144::Tabla1Escritura(const TColumna& Columna, QString& Valor) {
  // The handler is called for the other columns too, and their text has to pass unchanged.
  if (Columna.FieldName != QStringLiteral("CLA")) return;
  bool numero = false;
  const int clave = Valor.trimmed().toInt(&numero);
  // Only a whole number from 1 to 7 is replaced: 3 becomes the letter for 3, while 0, an empty
  // cell or text that is already a letter stays as it is.
  if (numero && clave >= 1 && clave <= 7) Valor = LetraClave349(clave);
}

void TF144::LeerClaveListado() {
  // Cleared first, so that without a dataset the column prints empty and not the letter of the row
  // before.
  TipoClave.clear();
  if (TDataSet* d = Informe1->DatosListado())
    TipoClave = LetraClave349(static_cast<int>(d->FieldByName(QStringLiteral("CLA"))->AsInteger()));
}

void TF144::EscribirClaveListado(QObject* Control, QString& Texto) {
  // 6 is the place of CLA in the heading of Informe1; texts sent by the other columns are left
  // alone.
  if (EtiquetaEmisor(Control) == 6) Texto = TipoClave;
}
